// The runtime's time: the player's pause, the waits a handler asks for, the
// game's time beside the clock's, the time of day and the random source.
#include "Runtime.h"

#include "Form.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace vx {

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
    // The player who listens hears the game stop and go on.
    if (reading_ && speech_ && !noSpeechTold_)
        speech_->say(paused_ ? QCoreApplication::translate("Lecture", "pause")
                             : QCoreApplication::translate("Lecture", "reprise"));
}

std::int64_t Runtime::gameTimeUs() {
    const std::int64_t now = clock_.nowUs();
    return now - pausedForUs_ - (paused_ ? now - pausedAtUs_ : 0);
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

} // namespace vx
