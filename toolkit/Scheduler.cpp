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
        if (!t || !t->Enabled() || t->running || t->asleep || t->Interval() <= 0) continue;
        best = std::min(best, t->dueUs);
    }
    return best;
}

int Scheduler::runDue() {
    if (halted_ || suspendDepth_ > 0) return 0;
    const std::int64_t now = clock_.nowUs();
    int ran = 0;
    struct Pass {
        Scheduler& s;
        explicit Pass(Scheduler& scheduler) : s(scheduler) { ++s.passDepth_; }
        ~Pass() {
            if (--s.passDepth_ == 0 && s.holes_) {
                std::erase(s.timers_, nullptr);
                s.holes_ = false;
            }
        }
    } pass{*this};
    // Index loop: a handler may create windows, which adds timers at the end,
    // and destroy them, which leaves holes (see remove).
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer* t = timers_[i];
        if (halted_ || suspendDepth_ > 0) break;
        if (!t || !t->Enabled() || t->running || t->asleep || t->Interval() <= 0) continue;
        if (t->dueUs > now) continue;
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
            ~Running() {
                if (s.timers_[place] == t) t->running = false;
                s.currentOrder_ = outerOrder;
                s.passNow_ = outerNow;
            }
        } guard{*this, i, t, currentOrder_, passNow_};
        t->running = true;
        currentOrder_ = t->order;
        passNow_ = now;
        ++ran;
        const std::uint64_t before = runtime_.generation();
        runtime_.takeOutsideInput();
        if (t->Tick) t->Tick();
        if (timers_[i] != t) continue; // its window went during its tick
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
            if (t) t->dueUs += spent;
    }
}

void Scheduler::wakeSleepers(std::int64_t since) {
    if (sleeping_ == 0) return;
    for (Timer* t : timers_) {
        if (!t || !t->asleep) continue;
        t->asleep = false;
        --sleeping_;
        // Asleep, it ticked on its grid and did nothing each time; the first tick
        // to see the change is the first due at or after the code that made it
        // began (if that fell while the code ran, it fires once, late, as any
        // timer would). Within a pass, a timer before the one that made the
        // change has already had its tick of this pass.
        const std::int64_t period = periodUs(t->Interval());
        if (t->dueUs < since) t->dueUs += (since - t->dueUs + period - 1) / period * period;
        if (currentOrder_ >= 0 && t->order < currentOrder_ && t->dueUs <= passNow_) t->dueUs += period;
    }
}

} // namespace vx
