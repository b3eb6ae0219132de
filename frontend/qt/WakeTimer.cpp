/*
 * Wraps a Linux timerfd on the monotonic clock in a QSocketNotifier. armAt sets an absolute expiry
 * in microseconds. The notifier reports the descriptor readable on the event loop, and fired reads
 * the expiry count before calling the callback once. stop disarms the timer and drains any expiry
 * already pending.
 */
#include "WakeTimer.h"

#include <QSocketNotifier>
#include <QtGlobal>
#include <cerrno>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace vx {

WakeTimer::WakeTimer(std::function<void()> fire) : fire_(std::move(fire)) {
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) qFatal("no timer from the system (timerfd_create: %d)", errno);
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { fired(); });
}

WakeTimer::~WakeTimer() {
    notifier_.reset();
    if (fd_ >= 0) ::close(fd_);
}

std::int64_t WakeTimer::monotonicUs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000 + ts.tv_nsec / 1000;
}

void WakeTimer::armAt(std::int64_t at) {
    itimerspec spec{};
    // An instant of zero disarms the timer: one already passed fires at once.
    at = std::max<std::int64_t>(at, 1);
    // The microseconds are split back into seconds and nanoseconds: at = 3000250 gives 3 s and
    // 250000 ns.
    spec.it_value.tv_sec = time_t(at / 1'000'000);
    spec.it_value.tv_nsec = long(at % 1'000'000) * 1000;
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &spec, nullptr);
    armed_ = true;
}

void WakeTimer::stop() {
    if (!armed_) return;
    const itimerspec off{};
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &off, nullptr);
    armed_ = false;
    std::uint64_t n = 0;
    [[maybe_unused]] const auto r = ::read(fd_, &n, sizeof n); // a wake-up already due goes too
}

void WakeTimer::fired() {
    std::uint64_t n = 0;
    if (::read(fd_, &n, sizeof n) != sizeof n) return; // disarmed meanwhile
    armed_ = false;
    fire_();
}

} // namespace vx
