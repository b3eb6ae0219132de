// The beep heard through the sound server, on its worker: the system beep when
// the server takes no beep, the server asked again at the next, the game's end
// never held up by a server that does not answer, a burst heard as two beeps at
// most, Ctrl+M silencing both, and a tone that neither clicks nor clips; a
// gauge's blips heard at once or dropped, never late.
#include "frontend/qt/Sound.h"
#include "core/Game.h"
#include "frontend/qt/QtFrontEnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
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

// A beep no sound server takes is the system's, on the game's thread; the next
// beep asks the server again, and is heard once the server is back.
TEST(Sound, AFailedStreamIsTriedAgainAtTheNextBeep) {
    Heard heard;
    std::atomic<bool> serverThere{false};
    std::atomic<int> asked{0};
    Beeper beeper(
        [&](const std::vector<std::int16_t>&, int) {
            ++asked;
            if (!serverThere) return false;
            ++heard.played;
            return true;
        },
        [&] { ++heard.systemBeeps; });
    const auto beepAndSettle = [&] {
        beeper.beep();
        beeper.waitIdle();
        settle();
    };
    beepAndSettle();
    EXPECT_EQ(heard.systemBeeps, 1);
    beepAndSettle();
    EXPECT_EQ(asked, 2) << "the server was not asked again";
    EXPECT_EQ(heard.systemBeeps, 2);
    serverThere = true; // the sound server came back
    beepAndSettle();
    EXPECT_EQ(heard.played, 1);
    EXPECT_EQ(heard.systemBeeps, 2);
}

// The game ends at once while a beep is stuck in a sound server that never
// answers: the front end goes without waiting for the beep's thread, which
// keeps what it uses and ends with the program.
TEST(Sound, TheGameEndsAtOnceWhileTheSoundServerHangs) {
    struct Stuck {
        std::mutex m;
        std::condition_variable cv;
        bool entered = false, released = false, returned = false;
    };
    auto stuck = std::make_shared<Stuck>();
    auto fe = std::make_unique<QtFrontEnd>([](QtFrontEnd& f) { return std::make_unique<Game>(f, f, f, 1); });
    fe->setBeeper(std::make_unique<Beeper>(
        [stuck](const std::vector<std::int16_t>&, int) {
            std::unique_lock lock(stuck->m);
            stuck->entered = true;
            stuck->cv.notify_all();
            // Never answers while the test runs; let go after 10 s at most, so
            // that a front end waiting for it fails the test instead of hanging it.
            stuck->cv.wait_for(lock, std::chrono::seconds(10), [&] { return stuck->released; });
            stuck->returned = true;
            return false;
        },
        [] {}));
    fe->start();
    Game& game = static_cast<Game&>(fe->runtime());
    game.dispatch([&] { game.beep(); });
    {
        std::unique_lock lock(stuck->m);
        stuck->cv.wait(lock, [&] { return stuck->entered; });
    }
    FormWidget* w = fe->widgetFor(*game.activeForm());
    ASSERT_NE(w, nullptr);
    w->close(); // the introduction's close box: the game ends
    settle();
    ASSERT_TRUE(game.ended());
    fe.reset(); // what the program does as it ends
    std::lock_guard lock(stuck->m);
    EXPECT_FALSE(stuck->returned) << "the game waited for the sound server";
    stuck->released = true;
    stuck->cv.notify_all();
}

// The stream is made ready on the worker before the first beep, without a
// sound; a server missing then costs no system beep, and the first beep still
// asks the server.
TEST(Sound, TheStreamIsReadyBeforeTheFirstBeep) {
    for (const bool serverThere : {true, false}) {
        Heard heard;
        std::mutex m;
        std::vector<std::size_t> calls; // the samples asked for, call by call
        Beeper beeper(
            [&](const std::vector<std::int16_t>& samples, int) {
                std::lock_guard lock(m);
                calls.push_back(samples.size());
                return serverThere;
            },
            [&] { ++heard.systemBeeps; });
        beeper.prepare();
        beeper.waitIdle();
        settle();
        {
            std::lock_guard lock(m);
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0], 0u) << "made ready with nothing to play";
        }
        EXPECT_EQ(heard.systemBeeps, 0);
        beeper.beep();
        beeper.waitIdle();
        settle();
        std::lock_guard lock(m);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[1], Beeper::tone().size());
        EXPECT_EQ(heard.systemBeeps, serverThere ? 0 : 1);
    }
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
    fe.blip({880, 10, true}); // the gauge's blips are muted too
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

// A sound server that lags drops the gauge's blips rather than play them
// late: a blip asked while another plays waits alone (a newer one replaces
// it), and one the worker cannot start within its own length is never heard.
TEST(Sound, ASlowSoundServerDropsStaleBlips) {
    std::mutex m;
    std::condition_variable cv;
    bool hold = false;
    int started = 0;
    std::vector<std::size_t> played; // the blips heard, by their samples
    std::atomic<int> nowMs{0};
    Beeper beeper(
        [&](const std::vector<std::int16_t>& samples, int) {
            std::unique_lock lock(m);
            ++started;
            cv.notify_all();
            cv.wait(lock, [&] { return !hold; }); // the server is slow until let go
            played.push_back(samples.size());
            return true;
        },
        [] {}, [&] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(nowMs.load())); });
    const auto size = [](int ms) { return Beeper::blipTone({880, ms, false}).size(); };
    const auto playingOne = [&](int count) {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return started == count; });
    };
    const auto letGo = [&] {
        {
            std::lock_guard lock(m);
            hold = false;
        }
        cv.notify_all();
        beeper.waitIdle();
    };
    struct Case {
        const char* what;
        int waitedMs;                  // how long the slow server held the worker
        std::vector<std::size_t> heard; // besides the one that held it
    };
    // While one 10 ms blip plays, a 20 ms one is asked, then a 30 ms one.
    const Case cases[] = {
        {"in time: the newest heard", 25, {size(30)}},
        {"too late: nothing more heard", 31, {}},
    };
    int dropped = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            std::lock_guard lock(m);
            hold = true;
            played.clear();
        }
        const int began = started;
        beeper.blip({880, 10, false});
        playingOne(began + 1);
        beeper.blip({880, 20, false});
        beeper.blip({880, 30, false});
        nowMs += c.waitedMs;
        letGo();
        std::vector<std::size_t> expected{size(10)};
        expected.insert(expected.end(), c.heard.begin(), c.heard.end());
        std::lock_guard lock(m);
        EXPECT_EQ(played, expected);
        dropped += 2 - int(c.heard.size());
        EXPECT_EQ(beeper.blipsDropped(), dropped);
    }
}

// The blips start and end in silence, stay clear of clipping, and last what
// they were asked to; the moment to act, when long enough, is split in two.
TEST(Sound, BlipsNeitherClickNorClipAndTheMarkIsSplit) {
    struct Case {
        Dialogs::Blip blip;
        bool split;
    };
    const Case cases[] = {{{200, 8, false}, false}, {{880, 20, false}, false}, {{1320, 8, true}, false},
        {{1320, 20, true}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blip.pitchHz + c.blip.lengthMs * 10000 + c.blip.mark * 1000000);
        const std::vector<std::int16_t> t = Beeper::blipTone(c.blip, 44100);
        ASSERT_EQ(t.size(), std::size_t(44100 * c.blip.lengthMs / 1000));
        EXPECT_LT(std::abs(t.front()), 200);
        EXPECT_LT(std::abs(t.back()), 200);
        int peak = 0;
        for (std::int16_t s : t)
            peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 6000);
        EXPECT_LT(peak, 30000);
        // The middle fifth: silent in a split blip, sounding in another.
        int middle = 0;
        for (std::size_t i = t.size() * 2 / 5 + 2; i < t.size() * 3 / 5 - 2; ++i)
            middle = std::max(middle, std::abs(int(t[i])));
        if (c.split)
            EXPECT_EQ(middle, 0);
        else
            EXPECT_GT(middle, 3000);
    }
}
