// Timers on one clock. Due timers run in a fixed order: the order in which
// they were created (windows in creation order, then each window's controls in
// its table order). A timer's handler is never re-entered; a tick that falls due
// while it runs is dropped. Lateness has two causes, treated apart:
// - the game was busy (a long handler, a box, a wait): the late timer fires once
//   and starts a fresh period, never a burst;
// - the game was idle and the machine woke it late: the timer keeps its phase
//   and the due times missed follow at once, one per pass, so that a 10-ms timer
//   still delivers its ticks; beyond kCatchUpLimitUs it starts afresh instead.
// A tick that changed nothing at all (no property, no variable, no timer) and
// read neither the clock, the random source nor the player is idle: its timer
// sleeps, costing nothing, until something changes anywhere, then takes up its
// period where it would stand had it ticked all along. No timer has to ask for
// this, so none can lose a tick by it. A tick that changed nothing and read
// nothing from outside but the time of day (to the second, or coarser) sleeps
// the same way, and wakes by itself at its first due time in the next second:
// the ticks in between would read the same time and do the same nothing.
// A timer its window declares to keep to itself (Timer::keepsToItsWindow)
// does not wake the machine while its window is hidden, but once a second at
// most: its ticks wait, and run in a row, in the order of their due times, as
// soon as any other code of the game is about to run (catchUp). Nothing ran
// in between, so each reads and leaves what it would have on time. What its
// ticks change wakes the sleeping timers of its own window only: no other
// window's reads it.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace vx {

class Clock;
class Form;
class Runtime;
class Timer;

class Scheduler {
public:
    Scheduler(Runtime& runtime, Clock& clock) : runtime_(runtime), clock_(clock) {}
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
    // Intervals under this many ms run at it: "as often as useful" without
    // waking the machine a thousand times a second.
    static constexpr int kMinIntervalMs = 10;
    static std::int64_t periodUs(int intervalMs);
    static constexpr std::int64_t kCatchUpLimitUs = 150'000;
    // How much later than due a hidden window's timer may tick, with another
    // timer's wake-up rather than one of its own (see nextWakeUs).
    static constexpr std::int64_t kHiddenSlackUs = 100'000;
    // How long the ticks of a timer unseen while hidden may wait.
    static constexpr std::int64_t kUnseenWaitUs = 1'000'000;
    // Game code ran from `from` to `until`: ticks that fell due meanwhile fell
    // due while the game was busy.
    void busy(std::int64_t from, std::int64_t until) {
        busyFrom_ = from;
        busyUntil_ = until;
    }

    void add(Timer* t);
    void remove(Timer* t);
    void restart(Timer& t); // a new period starts now
    // The earliest due time of a timer that can tick now, or kNever.
    std::int64_t nextDueUs() const;
    // Runs every timer that is due; returns how many ran.
    int runDue();
    // Before other code of the game runs at `now`: the ticks that timers
    // unseen while hidden let wait, due before then, each at its due time.
    void catchUp(std::int64_t now);
    // The due time of the tick that catches up now, or -1: what it changes
    // was changed then.
    std::int64_t catchingUpAtUs() const { return catchingUpAt_; }
    // While suspended (a box is open, a wait is running) no timer ticks.
    void suspend();
    // shiftDueTimes: push every due time back by the time spent suspended, so
    // that reading a box costs no game time.
    void resume(bool shiftDueTimes);
    bool suspended() const { return suspendDepth_ > 0; }
    // Game time stood still for that long (the player's pause): every due time
    // moves on by it, so that each timer is due as long after as it was before.
    void shiftDueTimes(std::int64_t byUs);
    void setHalted(bool h) { halted_ = h; }
    // Something changed: sleeping timers take up their period again. `since` is
    // when the code that changed it began to run.
    // A sleeping timer that keeps to its window is woken only by a change of
    // that window (`where`), or of what belongs to no window (nullptr).
    void wakeSleepers(std::int64_t since, const Form* where = nullptr);
    int sleeping() const { return sleeping_; }
    // Timers asleep until the time of day's second changes take up their period
    // now, as sleepers do at a change: before a box or a wait (during which the
    // time of day goes on while no timer ticks), or when the time of day jumped
    // (the clock set).
    void wakeTimeReaders(std::int64_t since);
    void timeOfDayChanged();
    // When the machine must next wake for the timers on a real clock: the
    // earliest due time, or for a hidden window's timer up to `hiddenSlackUs`
    // (less than its period) later, so that it shares the wake-up of another
    // timer due by then. Put off, a timer keeps its phase and its ticks,
    // as when the machine wakes it late; a shown window's is never put off.
    // A timer unseen while hidden waits up to kUnseenWaitUs, its ticks kept.
    std::int64_t nextWakeUs(std::int64_t hiddenSlackUs) const;

private:
    struct Pass;
    // Runs the tick of timers_[i] in a pass at `now`; true if it read from
    // outside (the clock, the random source, the player).
    bool tick(std::size_t i, std::int64_t now);
    static bool unseen(const Timer& t);
    void sleep(Timer& t);
    void sleepUntilTheSecondChanges(Timer& t);
    void wake(Timer& t);
    void wakeFrom(std::int64_t since, bool onlyTimeReaders, const Form* where = nullptr);
    static std::int64_t dueOf(const Timer& t);
    Runtime& runtime_;
    Clock& clock_;
    std::vector<Timer*> timers_;
    int suspendDepth_ = 0;
    std::int64_t suspendedAt_ = 0;
    bool halted_ = false;
    std::int64_t busyFrom_ = 0;
    std::int64_t busyUntil_ = 0;
    int sleeping_ = 0;
    int nextOrder_ = 0;        // a timer's place in the order is never given twice
    int currentOrder_ = -1;    // the place of the timer whose tick runs now, or -1
    std::int64_t passNow_ = 0; // when the pass that runs it began
    std::int64_t catchingUpAt_ = -1;
    const Timer* ticking_ = nullptr; // the timer whose tick runs now (the innermost)
    int passDepth_ = 0;        // passes running, nested in ticks that yield
    bool holes_ = false;       // timers gone during a pass, to take out after it
};

} // namespace vx
