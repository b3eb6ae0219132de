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
// V pressed while it is open reads it again (reading on) or silences it (off);
// once it is answered, what it was saying stops with it.
int Runtime::msgBox(const QString& text, int style, const QString& title) {
    QStringList box{title, text};
    if ((style & 7) == MsgStyle::YesNo)
        box << QCoreApplication::translate("Lecture", "Oui") << QCoreApplication::translate("Lecture", "Non");
    else
        box << QCoreApplication::translate("Lecture", "OK");
    if (reading_ && !ended_) readAloudNow(box);
    const QStringList under = std::exchange(openBox_, box);
    const int answer = withBoxOpen([&] { return dialogs_.messageBox(text, style, title); });
    openBox_ = under;
    if (reading_ && speech_) speech_->stop();
    return answer;
}

QString Runtime::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    const QStringList box{title, prompt, QCoreApplication::translate("Lecture", "OK"),
        QCoreApplication::translate("Lecture", "Annuler")};
    if (reading_ && !ended_) readAloudNow(box);
    const QStringList under = std::exchange(openBox_, box);
    QString answer = withBoxOpen([&] { return dialogs_.inputBox(prompt, title, defaultText); });
    openBox_ = under;
    if (reading_ && speech_) speech_->stop();
    return answer;
}

void Runtime::beep() {
    noteOutsideInput(); // a sound is an effect of its own: a beeping tick is not idle
    dialogs_.beep();
}

} // namespace vx
