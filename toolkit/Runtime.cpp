#include "Runtime.h"

#include "Form.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace vx {

Runtime::Runtime(Clock& clock, Dialogs& dialogs, WindowSystem& windows, std::uint64_t randomSeed)
    : clock_(clock), dialogs_(dialogs), windows_(windows), scheduler_(*this, clock), random_(randomSeed) {}

Runtime::~Runtime() {
    setSpeech(nullptr); // an answer still on its way finds nobody
    halt();
}

void Runtime::halt() {
    ended_ = true;
    scheduler_.setHalted(true);
}

void Runtime::formCreated(Form& f) {
    forms_.push_back(&f);
}

void Runtime::formDestroyed(Form& f) {
    std::erase(forms_, &f);
    std::erase(activated_, &f);
    std::erase(heldCloses_, &f);
    if (active_ == &f) active_ = nullptr;
    windows_.windowDestroyed(f);
}

void Runtime::controlGone(const Control& c) {
    // The option under the pointer may go before its window does: its window's
    // controls go first, as members of the scene.
    if (pointedOption_ == &c) pointedOption_ = nullptr;
}

// --- windows ---------------------------------------------------------------

void Runtime::show(Form& f) {
    if (ended_) return;
    f.setVisibleFlag(true);
    windows_.windowShown(f);
    if (reading_) toSay_ << f.Caption(); // where the player is now
    f.everShown = true;
    timersChanged();
    activate(f);
}

void Runtime::hide(Form& f) {
    if (!f.Visible()) return;
    f.setVisibleFlag(false);
    windows_.windowHidden(f);
    timersChanged();
    if (active_ != &f) return;
    // The window it covered takes the keys back, as when the player closes the
    // object box or the door over a scene.
    active_ = nullptr;
    std::erase(activated_, &f);
    for (auto it = activated_.rbegin(); it != activated_.rend(); ++it) {
        if ((*it)->Visible()) {
            Form& next = **it;
            windows_.windowActivated(next);
            activate(next);
            return;
        }
    }
}

void Runtime::activate(Form& f) {
    if (active_ == &f || !f.Visible()) return;
    active_ = &f;
    std::erase(activated_, &f);
    activated_.push_back(&f);
    f.Form_Activate();
}

// --- dispatch --------------------------------------------------------------

void Runtime::dispatch(const std::function<void()>& fn) {
    if (ended_) return;
    const std::int64_t start = clock_.nowUs();
    if (dispatchDepth_++ == 0) dispatchStartUs_ = start;
    try {
        // What waited to run unseen runs first, as it would have on time.
        scheduler_.catchUp(start);
        fn();
        if (dispatchDepth_ == 1) {
            readAloudNow();
            if (noSpeechPending_ && boxesOpen_ == 0 && !waiting_) tellNoSpeech();
        }
    } catch (const ProgramEnded&) {
        // The program has ended: the handler that ended it does not go on.
    }
    --dispatchDepth_;
    if (ended_) return;
    scheduler_.busy(start, clock_.nowUs());
    timersChanged();
}

bool Runtime::isProgramKey(int keyCode) {
    return keyCode == Key::P || keyCode == Key::Pause || keyCode == Key::V;
}

void Runtime::programKey(int keyCode) {
    if (keyCode == Key::P || keyCode == Key::Pause) togglePause();
    // V is the program's whatever window has the keys (no scene takes it), in
    // a pause too.
    if (keyCode == Key::V) dispatch([&] { toggleReading(); });
}

void Runtime::keyDown(int keyCode) {
    if (ended_) return;
    if (isProgramKey(keyCode)) {
        programKey(keyCode);
        return;
    }
    if (paused_) return;
    dispatch([&] {
        if (active_) active_->Form_KeyDown(keyCode);
    });
}

void Runtime::togglePause() {
    if (ended_ || boxesOpen_ > 0) return;
    const std::int64_t now = clock_.nowUs();
    paused_ = !paused_;
    if (paused_) {
        pausedAtUs_ = now;
        // The time of day goes on meanwhile: timers asleep until its second
        // changes look again once the game goes on.
        scheduler_.wakeTimeReaders(changeStartUs());
        scheduler_.suspend();
    } else {
        // Every timer is due as long after the pause as it was due after its
        // beginning: no tick lost, none doubled.
        pausedForUs_ += now - pausedAtUs_;
        scheduler_.shiftDueTimes(now - pausedAtUs_);
        scheduler_.resume(false);
    }
    for (Form* f : forms_) {
        // A press or a drag under way is let go: nothing of it reaches the game.
        if (paused_) f->cancelPointer();
        f->repaintWhole(); // the veil comes over every window, or goes
    }
    if (waiting_) windows_.interruptWait();
    timersChanged();
}

std::int64_t Runtime::gameTimeUs() {
    const std::int64_t now = clock_.nowUs();
    return now - pausedForUs_ - (paused_ ? now - pausedAtUs_ : 0);
}

void Runtime::mousePress(Form& f, int x, int y, MouseButton button) {
    if (paused_) return;
    dispatch([&] {
        if (!f.Visible()) return;
        activate(f); // a window the player clicks into becomes active
        if (ended_ || !f.Visible()) return;
        f.mousePress(x, y, button);
    });
}

void Runtime::mouseRelease(Form& f, int x, int y) {
    if (paused_) return;
    dispatch([&] {
        if (f.Visible()) f.mouseRelease(x, y);
    });
}

void Runtime::mouseMove(Form& f, int x, int y) {
    if (paused_) return;
    dispatch([&] {
        if (!f.Visible()) return;
        f.mouseMove(x, y);
        if (!reading_ || ended_ || !f.Visible()) return;
        // An option's caption is read as the pointer comes to rest on it, once
        // until it leaves.
        const Control* c = f.dragSource() ? nullptr : f.hitTest(x, y);
        if (c && c->kind() != ControlKind::OptionButton) c = nullptr;
        if (c == pointedOption_) return;
        pointedOption_ = c;
        if (c) toSay_ << static_cast<const OptionButton*>(c)->Caption();
    });
}

void Runtime::closeRequested(Form& f) {
    if (waiting_) {
        if (std::find(heldCloses_.begin(), heldCloses_.end(), &f) == heldCloses_.end())
            heldCloses_.push_back(&f);
        // A wait held by the pause carries it out at once (see pause).
        if (paused_) windows_.interruptWait();
        return;
    }
    dispatch([&] { f.closeRequested(); });
}

void Runtime::carryOutHeldCloses() {
    while (!heldCloses_.empty()) {
        Form* f = heldCloses_.front();
        heldCloses_.erase(heldCloses_.begin());
        f->closeRequested(); // a scene's ends the game: the paused handler goes no further
    }
}

void Runtime::windowActivatedBySystem(Form& f) {
    if (paused_) return; // the keys stay where they were until the game goes on
    dispatch([&] { activate(f); });
}

void Runtime::runTimers() {
    dispatch([&] { scheduler_.runDue(); });
}

// --- services --------------------------------------------------------------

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

void Runtime::doEvents() {
    if (ended_) throw ProgramEnded{};
    readAloudNow(); // what the player sees now, before the game goes on
    noteOutsideInput();
    windows_.yieldOnce();
    noteOutsideInput(); // what ran meanwhile may have taken the flag
    // An end reached inside the yield unwinds the handler that yielded too.
    if (ended_) throw ProgramEnded{};
}

void Runtime::pause(float seconds) {
    // Measured in game time: the player's pause holds the wait where it stands.
    const std::int64_t end = gameTimeUs() + std::llround(double(std::max(0.0f, seconds)) * 1e6);
    doEvents();
    readAloudNow();
    scheduler_.wakeTimeReaders(changeStartUs());
    scheduler_.suspend();
    waiting_ = true;
    for (;;) {
        if (paused_) {
            windows_.waitUntilUs(Scheduler::kNever); // until P again, or a close box
            // A close box while paused acts as always: a scene's ends the game
            // here, the object box's or the door's closes it.
            if (!heldCloses_.empty()) {
                try {
                    carryOutHeldCloses();
                } catch (const ProgramEnded&) {
                    waiting_ = false;
                    scheduler_.resume(false);
                    throw;
                }
            }
            continue;
        }
        const std::int64_t left = end - gameTimeUs();
        if (left <= 0) break;
        windows_.waitUntilUs(clock_.nowUs() + left);
    }
    waiting_ = false;
    scheduler_.resume(false);
    windows_.waitOver();
    noteOutsideInput();
    carryOutHeldCloses();
}

double Runtime::rnd() {
    noteOutsideInput();
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}
void Runtime::randomize() {
    noteOutsideInput();
    random_.seed(clock_.entropy());
}
void Runtime::seedRandom(std::uint64_t seed) {
    random_.seed(seed);
}

double Runtime::secondsSinceMidnight() {
    noteOutsideInput();
    return clock_.timeOfDay().msecsSinceStartOfDay() / 1000.0;
}
QString Runtime::timeLong() {
    timeOfDayRead_ = true;
    return clock_.timeOfDay().toString(QStringLiteral("HH:mm:ss"));
}
QString Runtime::hh() {
    timeOfDayRead_ = true;
    return clock_.timeOfDay().toString(QStringLiteral("HH"));
}
QString Runtime::nn() {
    timeOfDayRead_ = true;
    return clock_.timeOfDay().toString(QStringLiteral("mm"));
}

void Runtime::end() {
    if (!ended_) {
        ended_ = true;
        scheduler_.setHalted(true);
        active_ = nullptr;
        // The last box was read and answered: the voice ends with the game.
        if (reading_ && speech_) speech_->stop();
        windows_.programEnded();
    }
    throw ProgramEnded{};
}

void Runtime::stateChanged(const Form* where) {
    ++generation_;
    scheduler_.wakeSleepers(changeStartUs(), where);
}

// --- reading aloud -----------------------------------------------------------

namespace {

// Pieces read one after the other, each ended as a sentence so that the voice
// pauses between them.
QString asSentences(const QStringList& pieces) {
    QString out;
    for (const QString& piece : pieces) {
        const QString p = piece.simplified();
        if (p.isEmpty()) continue;
        if (!out.isEmpty()) {
            if (!QStringLiteral(".!?:;\u2026").contains(out.back())) out += QLatin1Char('.');
            out += QLatin1Char(' ');
        }
        out += p;
    }
    return out;
}

} // namespace

void Runtime::setSpeech(Speech* speech) {
    if (speech_) speech_->onAnswer = nullptr;
    speech_ = speech;
    if (speech_) speech_->onAnswer = [this](bool available) { speechAnswered(available); };
}

void Runtime::toggleReading() {
    if (noSpeechTold_) return; // the player knows: V does nothing more
    reading_ = !reading_;
    toSay_.clear();
    pointedOption_ = nullptr;
    const bool unavailable = !speech_ || speech_->availability() == Speech::Availability::Unavailable;
    if (unavailable) {
        tellNoSpeech();
        return;
    }
    if (!reading_) {
        // Said, then nothing more.
        speech_->say(QCoreApplication::translate("Lecture", "Lecture à voix haute désactivée."));
        return;
    }
    // What shows already is not read again: only what comes from now on.
    linesThatAppeared();
    speech_->say(QCoreApplication::translate("Lecture", "Lecture à voix haute activée."));
}

void Runtime::readAloudAdded(Label& l) {
    readAloud_.push_back(&l);
}

void Runtime::readAloudGone(Label& l) {
    std::erase(readAloud_, &l);
}

QStringList Runtime::linesThatAppeared() {
    struct Line {
        int top, left;
        QString text;
    };
    std::vector<Line> lines;
    for (Label* l : readAloud_) {
        const bool shown = l->form().Visible() && l->shownInWindow() && !l->Caption().trimmed().isEmpty();
        if (shown && (!l->heardShown || l->heardCaption != l->Caption()))
            lines.push_back({l->absTop(), l->absLeft(), l->Caption()});
        l->heardShown = shown;
        l->heardCaption = shown ? l->Caption() : QString();
    }
    std::stable_sort(lines.begin(), lines.end(),
        [](const Line& a, const Line& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
    QStringList out;
    for (Line& l : lines)
        out << std::move(l.text);
    return out;
}

void Runtime::readAloudNow(const QStringList& box) {
    if (!reading_ || !speech_ || noSpeechTold_) return;
    QStringList pieces = std::exchange(toSay_, {});
    pieces << linesThatAppeared() << box;
    const QString text = asSentences(pieces);
    if (!text.isEmpty()) speech_->say(text);
}

void Runtime::speechAnswered(bool available) {
    if (available || noSpeechTold_) return;
    noSpeechPending_ = true;
    // Told between two pieces of game code, never over a box or during a wait.
    if (dispatchDepth_ == 0 && boxesOpen_ == 0 && !waiting_) dispatch([] {});
}

void Runtime::tellNoSpeech() {
    noSpeechTold_ = true;
    noSpeechPending_ = false;
    reading_ = false;
    msgBox(QCoreApplication::translate("Lecture",
               "La lecture à voix haute n'est pas possible : aucun service de synthèse vocale ne répond "
               "sur cet ordinateur. Le jeu continue sans elle."),
        MsgStyle::Information, QCoreApplication::translate("Lecture", "Lecture à voix haute"));
}

void Runtime::formDirty(Form& f) {
    windows_.windowDirty(f);
}

} // namespace vx
