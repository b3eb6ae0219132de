// The runtime's boxes and beep: a box blocks the handler that opened it, and
// the game's time stands still while the player reads it.
#include "Runtime.h"

#include <QCoreApplication>

namespace vx {

// A box blocks the handler that opened it; the timers wait with it, and the
// time spent reading costs the player nothing.
template <class F> auto Runtime::withBoxOpen(F&& open) {
    if (ended_) throw ProgramEnded{};
    noteOutsideInput();
    scheduler_.wakeTimeReaders(changeStartUs());
    scheduler_.suspend();
    struct Resume {
        Scheduler& s;
        int& boxes;
        ~Resume() {
            --boxes;
            s.resume(true);
        }
    };
    ++boxesOpen_;
    Resume resume{scheduler_, boxesOpen_};
    auto answer = open();
    noteOutsideInput();
    // The program may have ended while the box was open (a window closed behind it).
    if (ended_) throw ProgramEnded{};
    return answer;
}

// A box is read as it opens: its title, its text, then the words of its
// buttons, as the front end writes them.
int Runtime::msgBox(const QString& text, int style, const QString& title) {
    if (reading_ && !ended_) {
        QStringList box{title, text};
        if ((style & 7) == MsgStyle::YesNo)
            box << QCoreApplication::translate("Lecture", "Oui")
                << QCoreApplication::translate("Lecture", "Non");
        else
            box << QCoreApplication::translate("Lecture", "OK");
        readAloudNow(box);
    }
    return withBoxOpen([&] { return dialogs_.messageBox(text, style, title); });
}

QString Runtime::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    if (reading_ && !ended_)
        readAloudNow({title, prompt, QCoreApplication::translate("Lecture", "OK"),
            QCoreApplication::translate("Lecture", "Annuler")});
    return withBoxOpen([&] { return dialogs_.inputBox(prompt, title, defaultText); });
}

void Runtime::beep() {
    noteOutsideInput(); // a sound is an effect of its own: a beeping tick is not idle
    dialogs_.beep();
}

} // namespace vx
