// The game's beep, heard: a short tone played through the desktop's sound
// server on a worker thread, so a beep never holds up the game. The system beep
// is silent on most desktops today, and the sign puzzle and the conversations
// speak through it. A beep the sound server does not take is the system's; the
// server is asked again at the next one.
#pragma once

#include "toolkit/Services.h"

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace vx {

class Beeper {
public:
    // Plays mono 16-bit samples at the given rate and returns once they are
    // heard; false when no sound server can take them. Runs on the worker. No
    // samples: only make ready to play (open the stream).
    using Play = std::function<bool(const std::vector<std::int16_t>& samples, int rate)>;

    // The clock the blips are timed by; tests give their own.
    using Now = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr int kRate = 44100;
    // The beep itself: a soft bell-like tone, faded in and out so it never clicks.
    static std::vector<std::int16_t> tone(int rate = kRate);
    // The sound server's simple playback library, looked for when first used:
    // one stream with a small buffer, opened at the first beep and kept.
    static Play soundServer();
    // A gauge's blip: a pure tone at its pitch, or, for the moment to act, a
    // brighter one (odd harmonics) split in two when it is long enough to be
    // heard so; faded in and out, so a run of blips never clicks.
    static std::vector<std::int16_t> blipTone(const Dialogs::Blip& b, int rate = kRate);

    // systemBeep runs on the thread that made the beeper.
    explicit Beeper(Play play = soundServer(), std::function<void()> systemBeep = {},
        Now now = std::chrono::steady_clock::now);
    // Returns at once, even while the worker is stuck in a sound server that
    // does not answer: the worker is left to end with the program.
    ~Beeper();
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;

    void beep();
    // A blip is heard at once or not at all: one asked while the worker is
    // busy replaces any other still waiting, and one the worker cannot start
    // within its own length is dropped, for the bar it told of has moved on.
    // A blip the sound server does not take is not the system's beep.
    void blip(const Dialogs::Blip& b);
    // The blips dropped so far as late.
    int blipsDropped() const;
    // Opens the sound server's stream on the worker now, ahead of the first
    // beep: a new stream is heard only from the server's next turn, which on
    // an idle server comes a second or two later.
    void prepare();
    // Returns once every beep asked for has been played or handed back, and
    // the stream made ready if asked for.
    void waitIdle();

private:
    struct Worker; // what the worker shares with the beeper, and keeps if left behind
    static void run(std::shared_ptr<Worker> w);
    std::shared_ptr<Worker> worker_;
    QObject home_; // the thread systemBeep runs on
    std::thread thread_;
};

} // namespace vx
