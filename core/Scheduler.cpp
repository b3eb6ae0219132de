/*
 * Runs the game's timers off one clock. add registers them in creation order, nextDueUs tells the
 * front end when to wake, and runDue fires each due timer in list order. Pollers, which are timers
 * tied to a form, are skipped while that form is hidden or while their last tick changed nothing.
 * Any ordinary tick or the form being shown wakes them again on their own period grid. suspend and
 * resume nest, and halted_ stops everything.
 */
#include "Scheduler.h"

#include "Control.h"
#include "Form.h"
#include "Services.h"

#include <algorithm>

namespace vx {

// An interval below kMinIntervalMs is raised to it before the ms-to-µs conversion; an interval at
// or above the minimum, say 250, gives 250000.
std::int64_t Scheduler::periodUs(int intervalMs) {
    return std::int64_t(std::max(intervalMs, kMinIntervalMs)) * 1000;
}

void Scheduler::add(Timer* t) {
    // order is the timer's index at insertion; a disabled timer is given no due time here.
    t->order = int(timers_.size());
    timers_.push_back(t);
    if (t->Enabled()) restart(*t);
}

void Scheduler::remove(Timer* t) { std::erase(timers_, t); }

void Scheduler::restart(Timer& t) { t.dueUs = clock_.nowUs() + periodUs(t.Interval()); }

std::int64_t Scheduler::nextDueUs() const {
    if (halted_ || suspendDepth_ > 0) return kNever;
    std::int64_t best = kNever;
    for (const Timer* t : timers_) {
        // Must skip the same timers runDue skips, or the front end would wake for a timer that
        // then does not run.
        if (!t->Enabled() || t->running || t->Interval() <= 0) continue;
        if (t->poller && (t->dormant || !t->form().Visible())) continue;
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
        if (!t->Enabled() || t->running || t->Interval() <= 0) continue;
        if (t->poller && (t->dormant || !t->form().Visible())) continue;
        if (t->dueUs > now) continue;
        const std::int64_t period = periodUs(t->Interval());
        std::int64_t next = t->dueUs + period;
        // A timer more than one period behind keeps its grid, and fires again on the next pass,
        // only if it fell due outside the busy span and is at most kCatchUpLimitUs late; otherwise
        // it restarts one period from now. Period 100 ms, due 1000, now 1250: next stays 1100 if
        // allowed, else 1350.
        if (next <= now) {
            const bool fellDueWhileBusy = t->dueUs >= busyFrom_ && t->dueUs < busyUntil_;
            const bool wokenLate = !fellDueWhileBusy && now - t->dueUs <= kCatchUpLimitUs;
            if (!wokenLate) next = now + period; // never a burst after busy time
        }
        t->dueUs = next;
        // The guard clears running even if Tick throws; while set, running stops a handler that
        // re-enters runDue from ticking this timer again.
        struct Running {
            Timer* t;
            ~Running() { t->running = false; }
        } guard{t};
        t->running = true;
        ++ran;
        if (!t->poller) {
            wakePollers(); // what this tick changes, the pollers see in this same pass
            if (t->Tick) t->Tick();
            continue;
        }
        const std::uint64_t changesBefore = t->form().changes();
        if (t->Tick) t->Tick();
        // A tick that left the form's change count as it was puts the poller to sleep until
        // wakePollers or windowShown.
        t->dormant = t->form().changes() == changesBefore;
    }
    return ran;
}

void Scheduler::suspend() {
    // Only the outermost suspend records its start, and only the resume that closes it can shift
    // due times.
    if (suspendDepth_++ == 0) suspendedAt_ = clock_.nowUs();
}

void Scheduler::resume(bool shiftDueTimes) {
    if (suspendDepth_ == 0) return;
    if (--suspendDepth_ > 0) return;
    if (shiftDueTimes) {
        const std::int64_t spent = clock_.nowUs() - suspendedAt_;
        for (Timer* t : timers_) t->dueUs += spent;
    }
}

// A poller that slept takes up its period where it would stand had it ticked
// all along: its ticks meanwhile would have changed nothing.
namespace {
void catchUpGrid(Timer& t, std::int64_t now) {
    if (t.dueUs >= now) return;
    const std::int64_t period = Scheduler::periodUs(t.Interval());
    // Rounds up to the first grid point at or after now: due 1000, period 300, now 1700 gives
    // (700+299)/300 = 3 periods, so due 1900.
    t.dueUs += (now - t.dueUs + period - 1) / period * period;
}
} // namespace

void Scheduler::windowShown(const void* form) {
    const std::int64_t now = clock_.nowUs();
    for (Timer* t : timers_)
        if (t->poller && &t->form() == form) catchUpGrid(*t, now);
}

void Scheduler::wakePollers() {
    const std::int64_t now = clock_.nowUs();
    for (Timer* t : timers_) {
        if (!t->poller || !t->dormant) continue;
        t->dormant = false;
        catchUpGrid(*t, now);
    }
}

} // namespace vx
