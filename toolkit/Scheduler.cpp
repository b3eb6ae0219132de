#include "Scheduler.h"

#include "Control.h"
#include "Runtime.h"
#include "Services.h"

#include <algorithm>

namespace vx {

std::int64_t Scheduler::periodUs(int intervalMs) {
    return std::int64_t(std::max(intervalMs, kMinIntervalMs)) * 1000;
}

void Scheduler::add(Timer* t) {
    t->order = int(timers_.size());
    timers_.push_back(t);
    if (t->Enabled()) restart(*t);
}

void Scheduler::remove(Timer* t) {
    if (t->asleep) --sleeping_;
    std::erase(timers_, t);
}

void Scheduler::restart(Timer& t) {
    if (t.asleep) {
        t.asleep = false;
        --sleeping_;
    }
    t.dueUs = clock_.nowUs() + periodUs(t.Interval());
}

void Scheduler::sleep(Timer& t) {
    if (t.asleep) return;
    t.asleep = true;
    ++sleeping_;
}

std::int64_t Scheduler::nextDueUs() const {
    if (halted_ || suspendDepth_ > 0) return kNever;
    std::int64_t best = kNever;
    for (const Timer* t : timers_) {
        if (!t->Enabled() || t->running || t->asleep || t->Interval() <= 0) continue;
        best = std::min(best, t->dueUs);
    }
    return best;
}

int Scheduler::runDue() {
    if (halted_ || suspendDepth_ > 0) return 0;
    const std::int64_t now = clock_.nowUs();
    int ran = 0;
    // Index loop: a handler may create windows, which adds timers at the end.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer* t = timers_[i];
        if (halted_ || suspendDepth_ > 0) break;
        if (!t->Enabled() || t->running || t->asleep || t->Interval() <= 0) continue;
        if (t->dueUs > now) continue;
        const std::int64_t period = periodUs(t->Interval());
        std::int64_t next = t->dueUs + period;
        if (next <= now) {
            const bool fellDueWhileBusy = t->dueUs >= busyFrom_ && t->dueUs < busyUntil_;
            const bool wokenLate = !fellDueWhileBusy && now - t->dueUs <= kCatchUpLimitUs;
            if (!wokenLate) next = now + period; // never a burst after busy time
        }
        t->dueUs = next;
        struct Running {
            Scheduler& s;
            Timer* t;
            const Timer* outer;
            std::int64_t outerNow;
            ~Running() {
                t->running = false;
                s.current_ = outer;
                s.passNow_ = outerNow;
            }
        } guard{*this, t, current_, passNow_};
        t->running = true;
        current_ = t;
        passNow_ = now;
        ++ran;
        const std::uint64_t before = runtime_.generation();
        runtime_.takeOutsideInput();
        if (t->Tick) t->Tick();
        // Its next tick would do the same nothing: it sleeps until something
        // changes. (Stopping it or setting its interval is a change too; a tick
        // nested in another's yield leaves the outer one flagged by the yield.)
        if (runtime_.generation() == before && !runtime_.takeOutsideInput()) sleep(*t);
    }
    return ran;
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
            t->dueUs += spent;
    }
}

void Scheduler::wakeSleepers(std::int64_t since) {
    if (sleeping_ == 0) return;
    for (Timer* t : timers_) {
        if (!t->asleep) continue;
        t->asleep = false;
        --sleeping_;
        // Asleep, it ticked on its grid and did nothing each time; the first tick
        // to see the change is the first due at or after the code that made it
        // began (if that fell while the code ran, it fires once, late, as any
        // timer would). Within a pass, a timer before the one that made the
        // change has already had its tick of this pass.
        const std::int64_t period = periodUs(t->Interval());
        if (t->dueUs < since) t->dueUs += (since - t->dueUs + period - 1) / period * period;
        if (current_ && t->order < current_->order && t->dueUs <= passNow_) t->dueUs += period;
    }
}

} // namespace vx
