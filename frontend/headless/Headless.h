// The display-less front end: a virtual clock that jumps from due time to due
// time, scripted boxes, and a driver that plays the game as a player would —
// through hit-testing, key presses and the passing of time.
#pragma once

#include "core/Game.h"
#include "toolkit/Services.h"
#include "toolkit/Types.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace vx {

class Control;
class Form;

class VirtualClock : public Clock {
public:
    std::int64_t nowUs() override { return now_; }
    QTime timeOfDay() override { return base_.addMSecs(int((now_ / 1000) % 86400000)); }
    std::uint64_t entropy() override {
        return 0x9E3779B97F4A7C15ull * std::uint64_t(++draws_) + std::uint64_t(now_);
    }
    void setNowUs(std::int64_t t) { now_ = std::max(now_, t); }
    void setTimeOfDay(QTime t) { base_ = t.addMSecs(-int((now_ / 1000) % 86400000)); }

private:
    std::int64_t now_ = 0;
    std::int64_t draws_ = 0;
    QTime base_ = QTime(12, 0, 0);
};

struct BoxRecord {
    QString text;
    int style = 0;
    QString title;
    bool input = false;
    // What the box gave back, once answered: the button's number, or the text typed.
    QString answer = {};
};

class HeadlessHost : public Dialogs, public WindowSystem {
public:
    explicit HeadlessHost(VirtualClock& clock) : clock_(clock) {}
    // Boxes: each box the game opens takes the next scripted answer. A box with
    // no answer scripted is a fault of the test: it is recorded and reported.
    void answer(int result);
    void answerInput(const QString& text);
    std::function<void(const BoxRecord&)> onUnexpectedBox;
    // Every action of the player, as a line of the screenshot tool's script
    // (see Driver::record).
    std::function<void(const QString&)> journal;
    std::function<void(const BoxRecord&)> onBox;      // every box, as it opens
    std::function<void(const BoxRecord&)> onAnswered; // every box, as it closes
    const std::vector<BoxRecord>& boxes() const { return boxes_; }
    int beeps() const { return beeps_; }
    // Wherever a real event loop would paint the windows: after each turn of
    // events and timers, at each pause, as a box opens.
    std::function<void()> onTurn;
    void turn() {
        if (onTurn) onTurn();
    }

    int messageBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    void beep() override { ++beeps_; }

    void windowShown(Form& f) override;
    void windowHidden(Form&) override {}
    void windowActivated(Form&) override {}
    void windowDirty(Form&) override { ++repaints_; }
    void windowDestroyed(Form&) override {}
    void scheduleChanged() override {}
    void yieldOnce() override;
    // The wait takes no time of the machine: the virtual clock jumps to its end.
    void waitUntilUs(std::int64_t t) override {
        turn();
        clock_.setNowUs(t);
    }
    void programEnded() override { ended_ = true; }

    // Events that arrive while a handler runs: handled at its next yield, or
    // after it returns.
    void post(std::function<void()> event) { pending_.push_back(std::move(event)); }
    void runPending();
    bool ended() const { return ended_; }
    int repaints() const { return repaints_; }
    int shows(const QString& formName) const;
    void attach(Game* g) { game_ = g; }

private:
    int answered(int result);
    QString answered(const QString& text);
    struct Answer {
        int result;
        QString text;
    };
    VirtualClock& clock_;
    std::deque<Answer> answers_;
    std::vector<BoxRecord> boxes_;
    std::deque<std::function<void()>> pending_;
    std::vector<QString> shown_;
    Game* game_ = nullptr;
    int beeps_ = 0;
    int repaints_ = 0;
    bool ended_ = false;
};

class Driver {
public:
    explicit Driver(std::uint64_t seed = 1);
    ~Driver();

    Game& game() { return *game_; }
    HeadlessHost& host() { return host_; }
    VirtualClock& clock() { return clock_; }

    void start(); // the introduction
    // Skips the introduction at once: the usual start for scene tests.
    void startAtHouse();
    // Lets game time pass: every timer that falls due runs at its due time.
    void advance(int ms);
    std::int64_t nowMs() { return clock_.nowUs() / 1000; }
    void key(int code, int times = 1);
    void click(Control& c);              // at the centre of the control, through hit-testing
    void clickAt(Form& f, int x, int y); // window twips
    // A press and release of another button than the left one: MouseDown only.
    void pressAt(Form& f, int x, int y, MouseButton button);
    void moveTo(Control& c);
    void moveAt(Form& f, int x, int y);
    void drag(Control& from, Control& to); // press on one, release on the other
    void dragAt(Form& f, int x1, int y1, int x2, int y2);
    // The window a name designates: Intro, Form1 … Form14, Boite.
    Form* form(const QString& name);
    void setTimeOfDay(QTime t);

    // From now on, every action above and every scripted answer is also written
    // to `lines` as the screenshot tool's script command that does the same, so
    // that a played session can be replayed by the tool. note() adds a comment.
    void record(std::function<void(const QString&)> lines);
    void note(const QString& comment);

private:
    void journal(const QString& line);
    static QString nameOf(const Control& c);
    bool quiet_ = false; // an action made of another: journalled once
    void settle();       // an event loop's turn: pending events, then due timers
    VirtualClock clock_;
    HeadlessHost host_{clock_};
    std::unique_ptr<Game> game_;
};

} // namespace vx
