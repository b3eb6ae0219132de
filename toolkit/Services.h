// What the runtime needs from the machine, as small interfaces: the Qt front end
// and the headless one each implement them.
#pragma once

#include <QString>
#include <QTime>
#include <cstdint>
#include <functional>

namespace vx {

class Form;

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic time in microseconds; never jumps, never wraps at midnight.
    virtual std::int64_t nowUs() = 0;
    // Time of day on the wall clock.
    virtual QTime timeOfDay() = 0;
    // A value for reseeding the random source; differs between calls ms apart.
    virtual std::uint64_t entropy() = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Returns 1 (OK), 6 (Yes) or 7 (No).
    virtual int messageBox(const QString& text, int style, const QString& title) = 0;
    // Returns the text typed, empty on Cancel.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    virtual void beep() = 0;
    // A short tone that lets the ear follow a gauge: played at once, or not at
    // all (a blip heard late tells of a bar that has moved on).
    struct Blip {
        int pitchHz = 0;
        int lengthMs = 0;
        bool mark = false; // the gauge's moment to act: a brighter, split tone
        bool operator==(const Blip&) const = default;
    };
    virtual void blip(const Blip& b) = 0;
};

// The desktop's speech service, reading the game aloud. Saying never blocks the
// game: the service may start at the first text and talk on its own time.
class Speech {
public:
    virtual ~Speech() = default;
    // Says a text, cutting short whatever is being said.
    virtual void say(const QString& text) = 0;
    // Falls silent.
    virtual void stop() = 0;
    // Whether the service can speak. It may not know before it is first used;
    // then it tells `onAnswer` once it does, on the game's own thread, between
    // two pieces of game code.
    enum class Availability { Unknown, Available, Unavailable };
    virtual Availability availability() const = 0;
    std::function<void(bool available)> onAnswer;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    virtual void windowShown(Form& f) = 0; // visible, raised, with the keyboard
    virtual void windowHidden(Form& f) = 0;
    // The game handed the keys to this window (the one a hidden window covered).
    virtual void windowActivated(Form& f) = 0;
    virtual void windowDirty(Form& f) = 0;     // something visible changed
    virtual void scheduleChanged() = 0;        // the earliest timer may have moved
    virtual void windowDestroyed(Form& f) = 0; // its on-screen window goes with it
    virtual void yieldOnce() = 0;              // handle the pending events once
    // Blocks until the clock reaches t (a monotonic time; never, for a wait held
    // by the player's pause), handling no input and no timer; windows may still
    // repaint what they show. A close box pressed meanwhile goes to
    // Runtime::closeRequested at once: the runtime holds it. The keys of the
    // program (Runtime::isProgramKey) go to Runtime::keyDown at once too.
    virtual void waitUntilUs(std::int64_t t) = 0;
    // The runtime has something to look at before the wait goes on (the pause
    // begun or ended, a close box while paused): waitUntilUs returns now.
    virtual void interruptWait() = 0;
    // The whole wait is over: what the player did meanwhile may be handled.
    virtual void waitOver() {}
    virtual void programEnded() = 0; // after the closing box: quit
};

} // namespace vx
