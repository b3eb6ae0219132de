// The beep heard through the sound server, on its worker: the system beep when
// there is no server, a burst heard as two beeps at most, Ctrl+M silencing both,
// and a tone that neither clicks nor clips.
#include "frontend/qt/Sound.h"
#include "core/Game.h"
#include "frontend/qt/QtFrontEnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <atomic>
#include <gtest/gtest.h>
#include <latch>

using namespace vx;

namespace {

// What reached the speakers and the system beep.
struct Heard {
    std::atomic<int> played{0};
    int systemBeeps = 0;
};

std::unique_ptr<Beeper> beeperFor(Heard& heard, bool serverThere) {
    return std::make_unique<Beeper>(
        [&heard, serverThere](const std::vector<std::int16_t>& samples, int) {
            if (!serverThere || samples.empty()) return false;
            ++heard.played;
            return true;
        },
        [&heard] { ++heard.systemBeeps; });
}

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

// No sound server: the first beep is the system's, on the game's thread, and
// so is every later one, without asking the worker again.
TEST(Sound, WithoutASoundServerTheSystemBeeps) {
    Heard heard;
    auto beeper = beeperFor(heard, false);
    beeper->beep();
    beeper->waitIdle();
    settle();
    EXPECT_EQ(heard.systemBeeps, 1);
    beeper->beep();
    EXPECT_EQ(heard.systemBeeps, 2); // at once: the server is known to be missing
    EXPECT_EQ(heard.played, 0);
}

// Ten beeps while the first still sounds are heard as two, never as a queue
// that goes on after the game has moved on.
TEST(Sound, ABurstIsHeardAsTwoBeepsAtMost) {
    Heard heard;
    std::latch release(1);
    std::atomic<bool> started{false};
    Beeper beeper(
        [&](const std::vector<std::int16_t>&, int) {
            started = true;
            release.wait();
            ++heard.played;
            return true;
        },
        [&] { ++heard.systemBeeps; });
    beeper.beep();
    while (!started)
        std::this_thread::yield(); // the first one is playing
    for (int i = 0; i < 9; ++i)
        beeper.beep();
    release.count_down();
    beeper.waitIdle();
    EXPECT_EQ(heard.played, 2);
    EXPECT_EQ(heard.systemBeeps, 0);
}

// Ctrl+M silences the game's beeps and brings them back; it never reaches the
// game as a key.
TEST(Sound, CtrlMMutesAndUnmutes) {
    QtFrontEnd fe([](QtFrontEnd& f) { return std::make_unique<Game>(f, f, f, 1); });
    Heard heard;
    std::unique_ptr<Beeper> beeper = beeperFor(heard, true);
    Beeper& player = *beeper;
    fe.setBeeper(std::move(beeper));
    QWidget target;
    auto ctrlM = [&] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier);
        return QApplication::sendEvent(&target, &e) && e.isAccepted();
    };
    fe.beep();
    EXPECT_TRUE(ctrlM());
    EXPECT_TRUE(fe.muted());
    fe.beep();
    EXPECT_TRUE(ctrlM());
    EXPECT_FALSE(fe.muted());
    fe.beep();
    player.waitIdle();
    EXPECT_EQ(heard.played, 2);
}

// The tone starts and ends in silence (no click), stays clear of clipping, and
// is short enough not to cover the next beep.
TEST(Sound, ToneNeitherClicksNorClips) {
    const std::vector<std::int16_t> t = Beeper::tone(44100);
    ASSERT_GT(t.size(), 44100u / 20);
    EXPECT_LE(t.size(), 44100u / 4);
    EXPECT_LT(std::abs(t.front()), 200);
    EXPECT_LT(std::abs(t.back()), 200);
    int peak = 0;
    for (std::int16_t s : t)
        peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 30000);
}
