// The display-less front end: a virtual clock that jumps from due time to due
// time and scripted boxes. It runs any runtime and knows no window of the game;
// the driver that plays the game over it is in testing/.
#pragma once

#include "toolkit/Runtime.h"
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

// A text the game said aloud, and when (virtual time).
struct Utterance {
    std::int64_t atMs;
    QString text;
    bool operator==(const Utterance&) const = default;
};

// A gauge's blip the game played, and when (virtual time).
struct BlipHeard {
    std::int64_t atMs;
    Dialogs::Blip blip;
};

class HeadlessHost : public Dialogs, public WindowSystem, public Speech {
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
    const std::vector<BlipHeard>& blips() const { return blips_; }
    // Wherever a real event loop would paint the windows: after each turn of
    // events and timers, at each pause, as a box opens.
    std::function<void()> onTurn;
    void turn() {
        if (onTurn) onTurn();
    }

    int messageBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    void beep() override { ++beeps_; }
    void blip(const Blip& b) override { blips_.push_back({clock_.nowUs() / 1000, b}); }

    void windowShown(Form& f) override;
    void windowHidden(Form&) override {}
    void windowActivated(Form&) override {}
    void windowDirty(Form&) override { ++repaints_; }
    void windowDestroyed(Form&) override {}
    void scheduleChanged() override {}
    void yieldOnce() override;
    // The wait takes no time of the machine: the virtual clock jumps to its end.
    // A wait the player's pause holds lasts until the test presses P again at
    // its turn (onTurn); a test that leaves it there has the game wait forever.
    void waitUntilUs(std::int64_t t) override;
    void interruptWait() override { waitInterrupted_ = true; }
    void programEnded() override { ended_ = true; }

    // Speech: a service that records what it is asked to say. It works unless
    // the test says otherwise; a service that is `knownAtOnce` answers whether
    // it works before it is used, another only after its first text, as a
    // real one does once it has started.
    void setSpeechService(bool works, bool knownAtOnce);
    void say(const QString& text) override;
    void stop() override { ++speechStops_; }
    Availability availability() const override;
    const std::vector<Utterance>& utterances() const { return utterances_; }
    int speechStops() const { return speechStops_; }

    // Events that arrive while a handler runs: handled at its next yield, or
    // after it returns.
    void post(std::function<void()> event) { pending_.push_back(std::move(event)); }
    void runPending();
    bool ended() const { return ended_; }
    int repaints() const { return repaints_; }
    int shows(const QString& formName) const;
    void attach(Runtime* r) { runtime_ = r; }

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
    Runtime* runtime_ = nullptr;
    int beeps_ = 0;
    std::vector<BlipHeard> blips_;
    int repaints_ = 0;
    bool speechWorks_ = true;
    bool speechKnown_ = true;
    std::vector<Utterance> utterances_;
    int speechStops_ = 0;
    bool ended_ = false;
    bool waitInterrupted_ = false;
};

} // namespace vx
