#include "Scheduler.h"

#include "Control.h"
#include "Form.h"
#include "Runtime.h"
#include "Services.h"

#include <algorithm>

namespace vx {

std::int64_t Scheduler::periodUs(int intervalMs) {
    return std::int64_t(std::max(intervalMs, kMinIntervalMs)) * 1000;
}

void Scheduler::add(Timer* t) {
    t->order = nextOrder_++;
    timers_.push_back(t);
    if (t->Enabled()) restart(*t);
}

// A timer that goes while a pass runs (its window destroyed by a tick) leaves a
// hole in its place, so that the pass goes on over the same places and never
// touches it again; the holes go once the outermost pass is over.
void Scheduler::remove(Timer* t) {
    const auto it = std::find(timers_.begin(), timers_.end(), t);
    if (it == timers_.end()) return;
    if (t->asleep) --sleeping_;
    if (passDepth_ > 0) {
        *it = nullptr;
        holes_ = true;
    } else {
        timers_.erase(it);
    }
}

void Scheduler::restart(Timer& t) {
    wake(t);
    t.dueUs = clock_.nowUs() + periodUs(t.Interval());
}

void Scheduler::sleep(Timer& t) {
    if (t.asleep) return;
    t.asleep = true;
    t.wakeUs = kNever;
    ++sleeping_;
}

void Scheduler::wake(Timer& t) {
    if (!t.asleep) return;
    t.asleep = false;
    t.wakeUs = kNever;
    --sleeping_;
}

void Scheduler::sleepUntilTheSecondChanges(Timer& t) {
    // The time of day goes on with the clock: the second read changes when as
    // many milliseconds have passed as were left of it.
    const std::int64_t now = clock_.nowUs();
    const std::int64_t change = (now / 1000 + (1000 - clock_.timeOfDay().msec())) * 1000;
    const std::int64_t period = periodUs(t.Interval());
    std::int64_t wakeAt = t.dueUs;
    if (wakeAt < change) wakeAt += (change - wakeAt + period - 1) / period * period;
    if (wakeAt == t.dueUs) return; // its next tick may see the new second already
    sleep(t);
    t.wakeUs = wakeAt;
}

// A timer that counts: awake, or asleep until a time of its own.
std::int64_t Scheduler::dueOf(const Timer& t) {
    if (!t.Enabled() || t.running || t.Interval() <= 0) return kNever;
    return t.asleep ? t.wakeUs : t.dueUs;
}

std::int64_t Scheduler::nextDueUs() const {
    if (halted_ || suspendDepth_ > 0) return kNever;
    std::int64_t best = kNever;
    for (const Timer* t : timers_)
        if (t) best = std::min(best, dueOf(*t));
    return best;
}

bool Scheduler::unseen(const Timer& t) {
    return t.keepsToItsWindow && !t.form().Visible();
}

std::int64_t Scheduler::nextWakeUs(std::int64_t hiddenSlackUs) const {
    if (halted_ || suspendDepth_ > 0) return kNever;
    // The latest moment every timer can wait for: its due time, put off by
    // less than a period for a hidden window's (never a tick lost or merged),
    // by up to kUnseenWaitUs for one unseen while hidden (its ticks wait).
    std::int64_t bound = kNever;
    bool boundByUnseen = false;
    for (const Timer* t : timers_) {
        const std::int64_t due = t ? dueOf(*t) : kNever;
        if (due == kNever) continue;
        const bool waits = unseen(*t);
        std::int64_t slack = 0;
        if (waits)
            slack = kUnseenWaitUs;
        else if (!t->form().Visible())
            slack = std::min(hiddenSlackUs, periodUs(t->Interval()) - 1000);
        if (due + slack < bound) {
            bound = due + slack;
            boundByUnseen = waits;
        }
    }
    if (bound == kNever || boundByUnseen) return bound;
    // The wake-up comes at the last due time by then: all due by it run
    // together (the unseen ones' ticks wait for it, whenever it is).
    std::int64_t wakeAt = 0;
    for (const Timer* t : timers_) {
        const std::int64_t due = t && !unseen(*t) ? dueOf(*t) : kNever;
        if (due <= bound) wakeAt = std::max(wakeAt, due);
    }
    return wakeAt;
}

void Scheduler::timeOfDayChanged() {
    // Its ticks up to now would have read the time as it was.
    wakeTimeReaders(clock_.nowUs() + 1);
}

// Keeps the timers' places while passes run, and takes out the holes left
// by timers gone meanwhile once the outermost is over.
struct Scheduler::Pass {
    Scheduler& s;
    explicit Pass(Scheduler& scheduler) : s(scheduler) { ++s.passDepth_; }
    ~Pass() {
        if (--s.passDepth_ == 0 && s.holes_) {
            std::erase(s.timers_, nullptr);
            s.holes_ = false;
        }
    }
};

int Scheduler::runDue() {
    if (halted_ || suspendDepth_ > 0) return 0;
    const std::int64_t now = clock_.nowUs();
    int ran = 0;
    Pass pass{*this};
    // Index loop: a handler may create windows, which adds timers at the end,
    // and destroy them, which leaves holes (see remove).
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (halted_ || suspendDepth_ > 0) break;
        if (!timers_[i] || dueOf(*timers_[i]) > now) continue;
        tick(i, now);
        ++ran;
    }
    return ran;
}

void Scheduler::catchUp(std::int64_t now) {
    if (halted_ || suspendDepth_ > 0 || catchingUpAt_ >= 0) return;
    Pass pass{*this};
    while (!halted_ && suspendDepth_ == 0) {
        // The earliest tick that waited (the first in the order at a tie).
        std::size_t first = timers_.size();
        std::int64_t firstDue = now;
        for (std::size_t i = 0; i < timers_.size(); ++i) {
            const Timer* t = timers_[i];
            if (!t || !unseen(*t)) continue;
            const std::int64_t due = dueOf(*t);
            if (due < firstDue) first = i, firstDue = due;
        }
        if (first == timers_.size()) break;
        // Due while the game was busy, it would have run once as it ended.
        const std::int64_t at = firstDue >= busyFrom_ && firstDue < busyUntil_ ? busyUntil_ : firstDue;
        struct CatchingUp {
            std::int64_t& at;
            ~CatchingUp() { at = -1; }
        } catching{catchingUpAt_};
        catchingUpAt_ = at;
        Timer* t = timers_[first];
        // Its tick read from outside after all: it waits no more.
        if (tick(first, at) && timers_[first] == t) t->keepsToItsWindow = false;
    }
}

bool Scheduler::tick(std::size_t i, std::int64_t now) {
    Timer* t = timers_[i];
    if (t->asleep) {
        // Its sleep is over: the second it read has changed.
        t->dueUs = t->wakeUs;
        wake(*t);
    }
    const std::int64_t period = periodUs(t->Interval());
    std::int64_t next = t->dueUs + period;
    if (next <= now) {
        const bool fellDueWhileBusy = t->dueUs >= busyFrom_ && t->dueUs < busyUntil_;
        const bool wokenLate = !fellDueWhileBusy && now - t->dueUs <= kCatchUpLimitUs;
        if (!wokenLate) next = now + period; // never a burst after busy time
    }
    t->dueUs = next;
    // Whatever the tick does, the pass's state comes back as it was; the
    // timer itself only if it is still there.
    struct Running {
        Scheduler& s;
        std::size_t place;
        Timer* t;
        int outerOrder;
        std::int64_t outerNow;
        const Timer* outerTicking;
        ~Running() {
            if (s.timers_[place] == t) t->running = false;
            s.currentOrder_ = outerOrder;
            s.passNow_ = outerNow;
            s.ticking_ = outerTicking;
        }
    } guard{*this, i, t, currentOrder_, passNow_, ticking_};
    t->running = true;
    ticking_ = t;
    currentOrder_ = t->order;
    passNow_ = now;
    const std::uint64_t before = runtime_.generation();
    runtime_.takeOutsideInput();
    runtime_.takeTimeOfDayRead();
    if (t->Tick) t->Tick();
    if (timers_[i] != t) return false; // its window went during its tick
    // Its next tick would do the same nothing: it sleeps until something
    // changes, or until the second it read changes. (Stopping it or setting
    // its interval is a change too; a tick nested in another's yield leaves
    // the outer one flagged by the yield.)
    const bool readTheTime = runtime_.takeTimeOfDayRead();
    const bool readOutside = runtime_.takeOutsideInput();
    if (runtime_.generation() == before && !readOutside) {
        if (readTheTime)
            sleepUntilTheSecondChanges(*t);
        else
            sleep(*t);
    }
    return readOutside;
}

void Scheduler::suspend() {
    if (suspendDepth_++ == 0) suspendedAt_ = clock_.nowUs();
}

void Scheduler::resume(bool shiftDueTimes) {
    if (suspendDepth_ == 0) return;
    if (--suspendDepth_ > 0) return;
    if (shiftDueTimes) {
        const std::int64_t spent = clock_.nowUs() - suspendedAt_;
        for (Timer* t : timers_)
            if (t) t->dueUs += spent;
    }
}

void Scheduler::shiftDueTimes(std::int64_t byUs) {
    for (Timer* t : timers_) {
        if (!t) continue;
        t->dueUs += byUs;
        if (t->wakeUs != kNever) t->wakeUs += byUs;
    }
    // What ran before keeps its place in time: busy as it was, and a box or a
    // wait that holds the timers counts its own time only.
    busyFrom_ += byUs;
    busyUntil_ += byUs;
    suspendedAt_ += byUs;
    passNow_ += byUs;
}

void Scheduler::wakeSleepers(std::int64_t since, const Form* where) {
    wakeFrom(since, false, where);
}

void Scheduler::wakeTimeReaders(std::int64_t since) {
    wakeFrom(since, true);
}

void Scheduler::wakeFrom(std::int64_t since, bool onlyTimeReaders, const Form* where) {
    if (sleeping_ == 0) return;
    // A change made by a timer that keeps to its window concerns that window only.
    const Form* only = ticking_ && ticking_->keepsToItsWindow ? &ticking_->form() : nullptr;
    for (Timer* t : timers_) {
        if (!t || !t->asleep || (onlyTimeReaders && t->wakeUs == kNever)) continue;
        if (only && &t->form() != only) continue;
        // One that keeps to its window reads nothing of another.
        if (where && t->keepsToItsWindow && &t->form() != where) continue;
        const std::int64_t wakeAt = t->wakeUs;
        wake(*t);
        // Asleep, it ticked on its grid and did nothing each time; the first tick
        // to see the change is the first due at or after the code that made it
        // began (if that fell while the code ran, it fires once, late, as any
        // timer would). Within a pass, a timer before the one that made the
        // change has already had its tick of this pass.
        const std::int64_t period = periodUs(t->Interval());
        if (t->dueUs < since) t->dueUs += (since - t->dueUs + period - 1) / period * period;
        t->dueUs = std::min(t->dueUs, wakeAt); // asleep until a second that has come
        if (currentOrder_ >= 0 && t->order < currentOrder_ && t->dueUs <= passNow_) t->dueUs += period;
    }
}

} // namespace vx
