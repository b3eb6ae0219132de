// The game's beep, heard: a short tone played through the desktop's sound
// server on a worker thread, so a beep never holds up the game. The system beep
// is silent on most desktops today, and the sign puzzle and the conversations
// speak through it. Without a sound server the system beep stands in.
#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vx {

class Beeper {
public:
    // Plays mono 16-bit samples at the given rate and returns once they are
    // heard; false when no sound server can take them. Runs on the worker.
    using Play = std::function<bool(const std::vector<std::int16_t>& samples, int rate)>;

    static constexpr int kRate = 44100;
    // The beep itself: a soft bell-like tone, faded in and out so it never clicks.
    static std::vector<std::int16_t> tone(int rate = kRate);
    // The sound server's simple playback library, looked for when first used.
    static Play soundServer();

    // systemBeep runs on the thread that made the beeper.
    explicit Beeper(Play play = soundServer(), std::function<void()> systemBeep = {});
    ~Beeper();
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;

    void beep();
    // Returns once every beep asked for has been played or handed back.
    void waitIdle();

private:
    void run();
    Play play_;
    std::function<void()> systemBeep_;
    QObject home_;                           // the thread systemBeep runs on
    std::atomic<bool> serverMissing_{false}; // then the system beep, at once
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    int pending_ = 0;
    bool playing_ = false;
    bool stop_ = false;
    std::thread worker_;
};

} // namespace vx
