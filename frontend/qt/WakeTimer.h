// A wake-up at a given instant of the monotonic clock, to the microsecond: the
// game's timers tick when they are due, not at the next whole millisecond after.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace vx {

class WakeTimer : public QObject {
public:
    explicit WakeTimer(std::function<void()> fire);
    ~WakeTimer() override;
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;
    // Fires once at that instant of monotonicUs(), or as soon as possible if
    // it has passed; a new instant replaces the one armed.
    void armAt(std::int64_t monotonicUs);
    void stop();
    bool isActive() const { return armed_; }
    static std::int64_t monotonicUs();

private:
    void fired();
    int fd_ = -1;
    bool armed_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> fire_;
};

} // namespace vx
