// The toolkit model: the rules every scene relies on, checked on a test window.
#include "GameFixture.h"
#include "core/Furniture.h"
#include "testing/SamplerForm.h"
#include "toolkit/Text.h"
#include "toolkit/Var.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using namespace vx;

namespace {

class Toolkit : public GameTest {
protected:
    // A window with a few controls stacked over each other, shown and active.
    struct Stack : Form {
        explicit Stack(Game& g) : Form(g, "Stack", QStringLiteral("Pile"), 3000, 3000) {
            top.setTransparent(true);
            disabled.setEnabled(false);
            for (Control* c : std::initializer_list<Control*>{&top, &disabled, &below, &image})
                c->Click = [this, c] { clicks.push_back(c->name()); };
        }
        Label top{*this, "top", 0, 0, 1000, 1000};
        Label disabled{*this, "disabled", 1000, 0, 1000, 1000};
        Line line{*this, "line", 2000, 0, 3000, 1000};
        Shape shape{*this, "shape", Shape::Kind::Rectangle, 2000, 0, 1000, 1000};
        Label below{*this, "below", 0, 0, 3000, 1000};
        Image image{*this, "image", 0, 1500, 900, 900};
        std::vector<QString> clicks;
    };
};

} // namespace

// The first control created is on top; a transparent label still catches the
// mouse; disabled controls, lines and shapes let it through to what lies below.
TEST_F(Toolkit, HitTestingFollowsCreationOrderAndSkipsWhatTakesNoMouse) {
    Stack s(game());
    s.show();
    struct Case {
        int x, y;
        const char* expected;
    } cases[] = {{500, 500, "top"}, {1500, 500, "below"}, {2500, 500, "below"}, {450, 1900, "image"}};
    for (const Case& c : cases) {
        s.clicks.clear();
        d.clickAt(s, c.x, c.y);
        ASSERT_EQ(s.clicks.size(), 1u) << c.expected;
        EXPECT_EQ(s.clicks.front(), QLatin1String(c.expected));
    }
    s.top.hide();
    s.clicks.clear();
    d.clickAt(s, 500, 500);
    ASSERT_EQ(s.clicks.size(), 1u);
    EXPECT_EQ(s.clicks.front(), QLatin1String("below"));
}

// A click needs the press and the release over the same control.
TEST_F(Toolkit, ClickNeedsPressAndReleaseOnTheSameControl) {
    Stack s(game());
    s.show();
    game().mousePress(s, 500, 500);
    game().mouseRelease(s, 500, 1900);
    EXPECT_TRUE(s.clicks.empty());
}

// Pictures are compared by identity: two loads of one asset are two pictures.
TEST_F(Toolkit, PictureIdentityIsTheHandleNeverThePixels) {
    Stack s(game());
    Image a{s, "a"}, b{s, "b"};
    a.load(assets::kWolfRight);
    b.load(assets::kWolfRight);
    EXPECT_NE(a.picture(), b.picture());
    b.setPicture(a.picture());
    EXPECT_EQ(a.picture(), b.picture());
    EXPECT_EQ(Picture(), Picture());
    EXPECT_NE(a.picture(), Picture());
    // An image takes its picture's natural size unless stretched.
    EXPECT_EQ(a.Width(), 109 * 15);
    EXPECT_EQ(a.Height(), 146 * 15);
    Image st{s, "st", 0, 0, 900, 900};
    st.setStretch(true);
    st.load(assets::kWolfRight);
    EXPECT_EQ(st.Width(), 900);
}

// A timer's handler is never re-entered; a tick due meanwhile is dropped.
TEST_F(Toolkit, TimerHandlerIsNeverReentered) {
    Stack s(game());
    Timer t{s, "t", 100, true};
    int depth = 0, maxDepth = 0, ticks = 0;
    t.Tick = [&] {
        ++ticks;
        maxDepth = std::max(maxDepth, ++depth);
        d.clock().setNowUs(d.clock().nowUs() + 250'000); // a long handler…
        game().doEvents();                               // …that yields
        --depth;
    };
    d.advance(1000);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_GT(ticks, 0);
}

// Enabling a running timer keeps its period; setting the interval restarts it.
TEST_F(Toolkit, EnablingARunningTimerKeepsItsPeriod) {
    Stack s(game());
    Timer t{s, "t", 100, true};
    std::vector<std::int64_t> at;
    t.Tick = [&] { at.push_back(d.nowMs()); };
    d.advance(50);
    t.setEnabled(true);
    d.advance(60);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0], 100);
    d.advance(40); // now 150
    t.setInterval(100);
    d.advance(120);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[1], 250);
}

// A late timer fires once, never in a burst, then starts a fresh period.
TEST_F(Toolkit, LateTimerFiresOnceNotInABurst) {
    Stack s(game());
    Timer slow{s, "slow", 1000, true};
    Timer fast{s, "fast", 10, true};
    Var<int> fastTicks{game()};                                           // a tick that counts is not idle
    slow.Tick = [&] { d.clock().setNowUs(d.clock().nowUs() + 500'000); }; // a half-second handler
    fast.Tick = [&] { ++fastTicks; };
    d.advance(999);
    const int before = fastTicks;
    d.advance(1); // both due at 1000: fast ticks on time, after slow moved the clock to 1500
    EXPECT_EQ(fastTicks - before, 1);
    d.advance(0); // the ticks due at 1010 … 1500 come as one late tick
    EXPECT_EQ(fastTicks - before, 2);
    d.advance(9); // and a fresh period starts from it
    EXPECT_EQ(fastTicks - before, 2);
    d.advance(1);
    EXPECT_EQ(fastTicks - before, 3);
}

// When the machine wakes the idle game late, the timer keeps its phase and the
// due times it missed follow at once; far too late, it starts afresh.
TEST_F(Toolkit, LateWakeUpCatchesUpTheMissedTicks) {
    Stack s(game());
    Timer t{s, "t", 10, true};
    Var<int> ticks{game()};
    t.Tick = [&] { ++ticks; };
    d.advance(100);
    ASSERT_EQ(ticks, 10);
    d.clock().setNowUs(d.clock().nowUs() + 45'000); // woken at 145 instead of 110
    for (int pass = 0; pass < 10; ++pass)
        game().runTimers();
    EXPECT_EQ(ticks, 14); // 110, 120, 130, 140: the grid is kept
    d.advance(5);
    EXPECT_EQ(ticks, 15); // 150, on time again
    d.clock().setNowUs(d.clock().nowUs() + 1'000'000);
    for (int pass = 0; pass < 10; ++pass)
        game().runTimers();
    EXPECT_EQ(ticks, 16); // a second late: once, then a fresh period
}

// A tick that changes nothing sleeps its timer until something changes, then
// the timer takes up its period where it would stand had it ticked all along.
TEST_F(Toolkit, IdleTimerSleepsUntilSomethingChanges) {
    Stack s(game());
    s.show();
    Timer follow{s, "follow", 100, true};
    std::vector<std::int64_t> at;
    follow.Tick = [&] {
        at.push_back(d.nowMs());
        s.top.setLeft(s.image.Left()); // follows the image, changes nothing otherwise
    };
    d.advance(1000);
    EXPECT_EQ(at.size(), 1u); // one look, nothing to do, asleep
    EXPECT_EQ(game().scheduler().nextDueUs(), Scheduler::kNever);
    d.advance(250);      // 1250
    d.moveAt(s, 10, 10); // input that changes nothing wakes nothing
    EXPECT_EQ(game().scheduler().nextDueUs(), Scheduler::kNever);
    s.image.Click = [&] { s.image.setLeft(500); };
    d.click(s.image); // a change: it looks again at its next period, 1300
    d.advance(100);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at.back(), 1300);
    EXPECT_EQ(s.top.Left(), 500);
    d.advance(1000);
    EXPECT_EQ(at.size(), 3u); // 1400: nothing changed, asleep again
}

// A sleeping timer sees a change made in a pass at its next due time: one that
// comes before the changing timer in the fixed order has already had its tick
// of that pass, one that comes after has it now.
TEST_F(Toolkit, SleepersWakeInTheOrderOfThePass) {
    Stack s(game());
    std::vector<QString> seen;
    Timer before{s, "before", 100, true,
        [&] { seen.push_back(QStringLiteral("before@%1=%2").arg(d.nowMs()).arg(s.image.Left())); }};
    Timer changer{s, "changer", 500, true, [&] { s.image.setLeft(s.image.Left() + 1); }};
    Timer after{s, "after", 100, true,
        [&] { seen.push_back(QStringLiteral("after@%1=%2").arg(d.nowMs()).arg(s.image.Left())); }};
    d.advance(600);
    const QStringList expected = {"before@100=0", "after@100=0", "before@600=1", "after@500=1"};
    // "before" ticks at 500 before the change and sleeps; it sees the change at
    // 600. "after" ticks at 500 after it, in the same pass.
    QStringList got(seen.begin(), seen.end());
    std::sort(got.begin(), got.end());
    QStringList want = expected;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got.join(QLatin1Char(' ')).toStdString(), want.join(QLatin1Char(' ')).toStdString());
}

// Only a tick that changes nothing at all sleeps: one that moves a window's
// variable, reads the random source, or ticks in a hidden window with something
// to do, never loses a tick; nor does one reading the time of day while
// something else changes at every tick.
TEST_F(Toolkit, TicksThatDoSomethingNeverSleep) {
    Stack s(game());
    Var<std::uint8_t> compte{game()};
    Timer counter{s, "counter", 100, true, [&] { ++compte; }}; // s is hidden
    int clockReads = 0, draws = 0;
    Timer clock{s, "clock", 100, true, [&] {
                    game().timeLong();
                    ++clockReads;
                }};
    Timer dice{s, "dice", 100, true, [&] {
                   game().rnd();
                   ++draws;
               }};
    d.advance(1000);
    EXPECT_EQ(int(compte), 10);
    EXPECT_EQ(clockReads, 10);
    EXPECT_EQ(draws, 10);
    // A byte wraps as a byte does.
    compte = 255;
    ++compte;
    EXPECT_EQ(int(compte), 0);
}

// A tick that changed nothing but read the time of day sleeps until the second
// it read changes, then takes up its period: every look at the window still
// shows what ticking all along would show, the clock set by hand included.
TEST_F(Toolkit, ATickThatOnlyReadsTheTimeSleepsUntilTheSecondChanges) {
    Stack s(game());
    s.show();
    d.setTimeOfDay(QTime(9, 0, 0, 450));
    int ticks = 0;
    Timer clock{s, "clock", 100, true, [&] {
                    ++ticks;
                    s.top.setCaption(game().timeLong());
                }};
    for (int step = 1; step <= 30; ++step) {
        d.advance(100); // a tick falls due at the end of each step
        ASSERT_EQ(s.top.Caption(), game().timeLong()) << "after " << step * 100 << " ms";
        if (step == 12) d.setTimeOfDay(QTime(17, 45, 30, 20));
    }
    // A tick that changes the caption, then one that sees the same second and
    // sleeps, in each second: not thirty.
    EXPECT_LE(ticks, 10);
    EXPECT_GE(ticks, 6);
    // Something changes: it looks at its next due time, on its grid.
    const int before = ticks;
    s.image.Click = [&] { s.image.setLeft(s.image.Left() + 15); };
    d.click(s.image);
    d.advance(100);
    EXPECT_EQ(ticks, before + 1);
    // Time read with the random source is no sleep: each tick draws anew.
    int draws = 0;
    Timer dice{s, "dice", 100, true, [&] {
                   game().timeLong();
                   game().rnd();
                   ++draws;
               }};
    d.advance(1000);
    EXPECT_EQ(draws, 10);
}

// A hidden window's timer may wait, less than its period, for another due by
// then, so that the machine wakes once for both; the headless clock still runs
// each at its due time, and a shown window's timer is never put off.
TEST_F(Toolkit, HiddenWindowsTimersDueTogetherShareAWakeUp) {
    Stack s(game()); // hidden
    const auto step = [&s] { s.top.setLeft(s.top.Left() + 15); };
    Timer a{s, "a", 100, true, step};
    d.advance(30);
    Timer b{s, "b", 100, true, step};
    Timer fast{s, "fast", 10, false, step};
    const std::int64_t aDue = a.dueUs, bDue = b.dueUs;
    ASSERT_EQ(bDue - aDue, 30'000);
    Scheduler& sch = game().scheduler();
    EXPECT_EQ(sch.nextDueUs(), aDue);
    EXPECT_EQ(sch.nextWakeUs(50'000), bDue);
    EXPECT_EQ(sch.nextWakeUs(20'000), aDue) << "b is not due by then";
    // However large the slack, a hidden timer waits less than its period: a
    // wakes with b, not with its own next tick.
    EXPECT_EQ(sch.nextWakeUs(200'000), bDue);
    fast.start(); // due in 10 ms: may wait 9 at most, and wakes alone
    EXPECT_EQ(sch.nextWakeUs(50'000), fast.dueUs);
    fast.stop();
    s.show();
    EXPECT_EQ(sch.nextWakeUs(50'000), aDue);
    s.hide();
    // Ticks are never lost: each ran once a period, in game time.
    int ticksA = 0, ticksB = 0;
    a.Tick = [&] { ++ticksA, step(); };
    b.Tick = [&] { ++ticksB, step(); };
    d.advance(1000);
    EXPECT_EQ(ticksA, 10);
    EXPECT_EQ(ticksB, 10);
}

// Timers a hidden window declares unseen (an arrow pulsing where nobody looks)
// wake the machine once a second at most; their ticks wait and run in turn,
// by due time, before anything else of the game runs. Played as the program
// wakes and played with every tick on time, the game goes the same way: the
// same ticks in the same order, the same state seen by every handler, a long
// handler's ticks folded into one as ever.
TEST_F(Toolkit, UnseenTicksOfAHiddenWindowWaitAndRunInTurn) {
    struct Play {
        std::vector<std::string> log; // each tick and each handler, with what it saw
        int wakeUps = 0;
    };
    const auto play = [](bool asTheProgramWakes) {
        Driver d;
        Play p;
        Stack s(d.game()); // hidden
        Var<int> seen{d.game()};
        const auto pulse = [&](Label& l) {
            return [&] {
                l.setLeft(l.Left() + 15);
                p.log.push_back(l.name().toStdString() + std::to_string(l.Left()));
            };
        };
        Timer a{s, "a", 100, true, pulse(s.top)};
        a.keepsToItsWindow = true;
        d.advance(30);
        Timer b{s, "b", 70, true, pulse(s.below)};
        b.keepsToItsWindow = true;
        Scheduler& sch = d.game().scheduler();
        // What a handler sees of the hidden window.
        const auto look = [&](const char* who) {
            d.game().dispatch([&] {
                seen = s.top.Left() + s.below.Left();
                p.log.push_back(who + std::to_string(seen));
            });
        };
        const auto runTo = [&](std::int64_t until) {
            for (;;) {
                const std::int64_t next = asTheProgramWakes ? sch.nextWakeUs(100'000) : sch.nextDueUs();
                if (next > until) break;
                d.clock().setNowUs(next);
                d.game().runTimers();
                ++p.wakeUps;
            }
            d.clock().setNowUs(until);
        };
        runTo(1'005'000);
        look("click");
        // A handler busy for 450 ms: the ticks due meanwhile come once, after it.
        d.game().dispatch([&] { d.clock().setNowUs(d.clock().nowUs() + 450'000); });
        runTo(2'350'000);
        look("key");
        runTo(3'000'000);
        look("close");
        return p;
    };
    const Play onTime = play(false), asTheProgram = play(true);
    EXPECT_EQ(asTheProgram.log, onTime.log);
    EXPECT_GT(onTime.wakeUps, 50);
    EXPECT_LE(asTheProgram.wakeUps, 4);
}

// What a timer that keeps to its window changes wakes the timers asleep in
// that window, not those of another, which do not look at it.
TEST_F(Toolkit, ATimerThatKeepsToItsWindowWakesOnlyThatWindowsSleepers) {
    Stack s(game()), other(game());
    s.show();
    int mine = 0, theirs = 0;
    Timer pulse{s, "pulse", 100, true, [&] { s.top.setLeft(s.top.Left() + 15); }};
    pulse.keepsToItsWindow = true;
    Timer idleHere{s, "idleHere", 100, true, [&] { ++mine; }};
    Timer idleThere{other, "idleThere", 100, true, [&] { ++theirs; }};
    d.advance(1000);
    EXPECT_EQ(theirs, 1) << "asleep after its first, idle tick";
    EXPECT_EQ(mine, 10) << "woken by each pulse";
    // Asleep, one that keeps to its window is woken by a change of that window
    // or of a variable, not by another window's.
    int aside = 0;
    Timer keeper{other, "keeper", 100, true, [&] { ++aside; }};
    keeper.keepsToItsWindow = true;
    Timer mover{s, "mover", 100, true, [&] { s.below.setLeft(s.below.Left() + 15); }};
    d.advance(1000);
    EXPECT_EQ(aside, 1) << "asleep after its first tick, and left asleep by the other window's mover";
    game().dispatch([&] { other.top.setLeft(15); });
    d.advance(1000);
    EXPECT_EQ(aside, 2) << "its own window changed";
    Var<int> shared{game()};
    game().dispatch([&] { shared = 1; });
    d.advance(1000);
    EXPECT_EQ(aside, 3) << "a variable belongs to no window";
}

// Shown, an unseen timer waits no more; and one whose tick reads from outside
// after all (the random source here) is no longer taken for unseen.
TEST_F(Toolkit, UnseenTimersRunOnTimeWhenShownOrWhenTheyReadFromOutside) {
    Stack s(game()); // hidden
    Timer a{s, "a", 100, true, [&] { s.top.setLeft(s.top.Left() + 15); }};
    a.keepsToItsWindow = true;
    Scheduler& sch = game().scheduler();
    EXPECT_EQ(sch.nextWakeUs(100'000), a.dueUs + Scheduler::kUnseenWaitUs);
    s.show();
    EXPECT_EQ(sch.nextWakeUs(100'000), a.dueUs);
    s.hide();
    a.Tick = [&] {
        s.top.setLeft(s.top.Left() + 15);
        if (s.top.Left() > 30) game().rnd();
    };
    d.clock().setNowUs(a.dueUs + 400'000);
    game().runTimers();
    EXPECT_FALSE(a.keepsToItsWindow);
    EXPECT_EQ(sch.nextWakeUs(100'000), a.dueUs);
}

// A tick may destroy timers, its own included (a window that goes): the pass
// goes on with every other due timer, once each, and a timer made afterwards
// takes a place in the order that no other holds.
TEST_F(Toolkit, TimersMayGoDuringAPass) {
    Stack s(game());
    Var<std::uint8_t> ticks{game()};
    std::unique_ptr<Timer> second, self;
    int thirdTicks = 0;
    Timer first{s, "first", 100, true, [&] {
                    ++ticks;
                    second.reset();
                }};
    second = std::make_unique<Timer>(s, "second", 100, true, [&] { ++ticks; });
    self = std::make_unique<Timer>(s, "self", 100, true, [&] {
        ++ticks;
        self.reset();
    });
    Timer third{s, "third", 100, true, [&] {
                    ++ticks;
                    ++thirdTicks;
                }};
    d.advance(100);
    EXPECT_EQ(int(ticks), 3); // first, self and third; second went before its turn
    EXPECT_EQ(thirdTicks, 1);
    EXPECT_EQ(self, nullptr);
    Timer later{s, "later", 100, true, [&] { ++ticks; }};
    for (const Timer* t : {&first, &third})
        EXPECT_LT(t->order, later.order) << t->name().toStdString();
    d.advance(100);
    EXPECT_EQ(thirdTicks, 2);
}

// A control that goes leaves its window: the window no longer lists it, and
// a press held on it ends on nothing.
TEST_F(Toolkit, AControlLeavesItsWindowAsItGoes) {
    Stack s(game());
    s.show();
    auto extra = std::make_unique<Label>(s, "extra", 0, 2600, 3000, 400);
    int clicks = 0;
    extra->Click = [&] { ++clicks; };
    const Control* gone = extra.get();
    game().mousePress(s, 100, 2700);
    extra.reset();
    EXPECT_EQ(std::count(s.controls().begin(), s.controls().end(), gone), 0);
    EXPECT_EQ(s.hitTest(100, 2700), nullptr);
    game().mouseRelease(s, 100, 2700);
    EXPECT_EQ(clicks, 0);
}

// The pulsing arrow loads its frames as it is made: declared before them in a
// table, it stops the program naming the window, rather than load pictures
// into controls not made yet.
TEST_F(Toolkit, APulsingArrowDeclaredBeforeItsFramesFailsLoudly) {
    struct Backwards : Form {
        explicit Backwards(Game& g) : Form(g, "Backwards", QStringLiteral("À l'envers"), 3000, 3000) {}
        PulsingArrow Fleche{*this, ImgFleche,
            {&ImgFleche1, &ImgFleche2, &ImgFleche3, &ImgFleche4, &ImgFleche5},
            QStringLiteral(":/assets/form2/fleche%1.svg")};
        Image ImgFleche1{*this, "ImgFleche1", 0, 0, 100, 100};
        Image ImgFleche2{*this, "ImgFleche2", 0, 0, 100, 100};
        Image ImgFleche3{*this, "ImgFleche3", 0, 0, 100, 100};
        Image ImgFleche4{*this, "ImgFleche4", 0, 0, 100, 100};
        Image ImgFleche5{*this, "ImgFleche5", 0, 0, 100, 100};
        Image ImgFleche{*this, "ImgFleche", 0, 0, 100, 100};
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Backwards{game()}, "Backwards: the pulsing arrow is declared before its pictures");
}

// Game timers do not tick while a box is open, and reading it costs no time.
TEST_F(Toolkit, NoTickWhileABoxIsOpen) {
    Stack s(game());
    s.show();
    Timer t{s, "t", 100, true};
    std::vector<std::int64_t> at;
    t.Tick = [&] { at.push_back(d.nowMs()); };
    s.image.Click = [&] {
        game().msgBox(QStringLiteral("Lisez-moi"), MsgStyle::OkOnly, QStringLiteral("Titre"));
    };
    d.host().onBox = [&](const BoxRecord&) {
        d.clock().setNowUs(d.clock().nowUs() + 5'000'000); // five seconds of reading
        game().runTimers();                                // the event loop turns meanwhile
    };
    d.host().answer(MsgResult::Ok);
    d.advance(50);
    d.click(s.image);
    EXPECT_TRUE(at.empty());
    d.advance(60);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0], 5100); // the period went on where it stood when the box opened
}

// Pause yields once (a pending event runs nested), then handles nothing until
// the time is up; timers due meanwhile tick once afterwards.
TEST_F(Toolkit, PauseYieldsOnceThenHandlesNothing) {
    Stack s(game());
    s.show();
    Timer t{s, "t", 100, true};
    int ticks = 0;
    t.Tick = [&] { ++ticks; };
    std::vector<QString> order;
    s.image.Click = [&] {
        d.host().post([&] { order.push_back(QStringLiteral("pending")); });
        game().pause(2.0f);
        order.push_back(QStringLiteral("after"));
    };
    d.advance(10);
    const auto start = d.nowMs();
    d.click(s.image);
    EXPECT_EQ(d.nowMs() - start, 2000);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], QLatin1String("pending"));
    EXPECT_LE(ticks, 1); // at most the one late tick, after the wait
}

// The wait is measured on a monotonic clock, so it ends across midnight.
TEST_F(Toolkit, PauseEndsAcrossMidnight) {
    Stack s(game());
    s.show();
    d.clock().setTimeOfDay(QTime(23, 59, 59, 500));
    bool done = false;
    s.image.Click = [&] {
        game().pause(2.0f);
        done = true;
    };
    d.click(s.image);
    EXPECT_TRUE(done);
    EXPECT_LT(game().secondsSinceMidnight(), 5.0); // the day clock wrapped meanwhile
}

// A close box pressed during a pause's wait is held and carried out as the wait
// ends, never dropped: a scene's ends the game there, and the handler that
// paused goes no further; a small window's just closes it, and the handler goes on.
TEST_F(Toolkit, CloseDuringAPauseIsCarriedOutAsTheWaitEnds) {
    struct Small : Form { // a window whose close box only closes it, as the object box's
        explicit Small(Game& g) : Form(g, "Small", QStringLiteral("Petite"), 1500, 1500) {}
        void closeRequested() override { hide(); }
    };
    struct Case {
        bool scene;         // the scene's close box, or the small window's
        bool handlerGoesOn; // the rest of the paused handler runs
        bool ended;
    } cases[] = {{true, false, true}, {false, true, false}};
    for (const Case& c : cases) {
        Driver drv;
        Stack s(drv.game());
        Small small(drv.game());
        s.show();
        small.show();
        Form& closed = c.scene ? static_cast<Form&>(s) : small;
        Timer t{s, "t", 100, true};
        int ticksAfterEnd = 0;
        t.Tick = [&] {
            if (drv.game().ended()) ++ticksAfterEnd;
        };
        bool handlerWentOn = false, closedDuringWait = false, shownWhenWaitEnded = false;
        drv.host().onTurn = [&] {
            // A turn with the timers held is the wait itself, not the yield before it.
            if (!drv.game().scheduler().suspended() || closedDuringWait) return;
            closedDuringWait = true;
            drv.game().closeRequested(closed);
            EXPECT_TRUE(closed.Visible()) << "carried out during the wait";
        };
        s.image.Click = [&] {
            drv.game().pause(2.0f);
            shownWhenWaitEnded = closed.Visible();
            handlerWentOn = true;
        };
        const auto start = drv.nowMs();
        drv.click(s.image);
        drv.host().onTurn = nullptr;
        EXPECT_TRUE(closedDuringWait);
        EXPECT_EQ(drv.nowMs() - start, 2000) << "the wait ran its whole time";
        EXPECT_EQ(handlerWentOn, c.handlerGoesOn) << (c.scene ? "scene" : "small window");
        EXPECT_EQ(drv.game().ended(), c.ended);
        if (!c.ended) {
            EXPECT_FALSE(closed.Visible());
        }
        if (c.handlerGoesOn) {
            EXPECT_FALSE(shownWhenWaitEnded);
        }
        drv.advance(500);
        EXPECT_EQ(ticksAfterEnd, 0);
    }
}

// After the closing box no game code runs: not the rest of the handler, not a
// handler that yielded before it.
TEST_F(Toolkit, EndingStopsAllGameCode) {
    Stack s(game());
    s.show();
    bool outerContinued = false, innerContinued = false;
    s.image.Click = [&] {
        d.host().post([&] {
            game().VerifierVie(); // no lives: the closing box, then the end
            innerContinued = true;
        });
        game().doEvents();
        outerContinued = true;
    };
    d.host().answer(MsgResult::Ok);
    d.click(s.image);
    EXPECT_TRUE(game().ended());
    EXPECT_TRUE(d.host().ended());
    EXPECT_FALSE(innerContinued);
    EXPECT_FALSE(outerContinued);
    EXPECT_EQ(lastBox().title, QStringLiteral("JEU TERMINÉ"));
    // Nothing more is handled.
    int ticks = 0;
    Timer t{s, "t", 10, true};
    t.Tick = [&] { ++ticks; };
    d.advance(100);
    d.key(Key::Left);
    EXPECT_EQ(ticks, 0);
}

// During a drag no control hears the mouse; the drop goes to the control under
// the release point with the dragged control as source; no click follows.
TEST_F(Toolkit, DragAndDropDeliversTheSourceToTheTarget) {
    Stack s(game());
    s.show();
    s.image.setDragMode(Image::DragMode::Automatic);
    int moves = 0;
    s.below.MouseMove = [&](int, int) { ++moves; };
    Control* dropped = nullptr;
    s.below.DragDrop = [&](Control& src) { dropped = &src; };
    d.dragAt(s, 450, 1900, 2500, 500);
    EXPECT_EQ(dropped, &s.image);
    EXPECT_EQ(moves, 0);
    EXPECT_TRUE(s.clicks.empty());
}

// A picture that does nothing with a click (the wolf standing before a door)
// lets it through to the control beneath, where he is drawn as well as through
// his transparent pixels, and the cursor there is that control's. One that
// hears only the pointer's moves hears them where it shows, and still lets
// clicks through. A picture with a click, a press or a drop of its own, or one
// that is dragged, keeps its whole rectangle, as does every other kind of
// control.
TEST_F(Toolkit, APictureThatDoesNothingWithAClickLetsItThrough) {
    struct Scene : Form {
        explicit Scene(Game& g) : Form(g, "Pict", QStringLiteral("Pict"), 6000, 6000) {
            loup.load(assets::kWolfRight);
            porte.setTransparent(true);
            porte.Click = [this] { ++clicsPorte; };
            porte.MouseMove = [this](int, int) { ++mouvementsPorte; };
            porte.setCursor(Cursor::crosshair());
        }
        Image loup{*this, "loup", 0, 0, 0, 0};
        Label porte{*this, "porte", 0, 0, 6000, 6000};
        int clicsPorte = 0;
        int mouvementsPorte = 0;
    } s(game());
    s.show();
    const Asset* a = s.loup.picture().asset();
    ASSERT_NE(a, nullptr);
    // A pixel of the wolf's rectangle where he is not drawn, and one where he is.
    QPoint clear(-1, -1), solid(-1, -1);
    for (int y = 0; y < a->size().height(); ++y)
        for (int x = 0; x < a->size().width(); ++x)
            (a->showsAt(x, y) ? solid : clear) = QPoint(x, y);
    ASSERT_GE(clear.x(), 0);
    ASSERT_GE(solid.x(), 0);
    const auto tw = [](QPoint px) { return QPoint(toTwips(px.x()) + 7, toTwips(px.y()) + 7); };
    const QPoint beside = tw(clear), on = tw(solid);
    for (const QPoint& p : {beside, on}) {
        EXPECT_EQ(s.hitTest(p.x(), p.y()), &s.porte);
        EXPECT_EQ(s.cursorAt(p.x(), p.y()).kind, Cursor::Kind::Crosshair);
        const int moves = s.mouvementsPorte;
        d.moveAt(s, p.x(), p.y());
        EXPECT_EQ(s.mouvementsPorte, moves + 1);
        d.clickAt(s, p.x(), p.y());
    }
    EXPECT_EQ(s.clicsPorte, 2);
    // Hearing the pointer's moves only: they reach him where he shows, and
    // clicks still go through; stretched, the same pixels are twice as far.
    int mouvementsLoup = 0;
    s.loup.MouseMove = [&](int, int) { ++mouvementsLoup; };
    s.loup.setStretch(true);
    s.loup.setGeometry(0, 0, s.loup.Width() * 2, s.loup.Height() * 2);
    const int moves = s.mouvementsPorte;
    d.moveAt(s, on.x() * 2, on.y() * 2);
    d.moveAt(s, beside.x() * 2, beside.y() * 2);
    EXPECT_EQ(mouvementsLoup, 1);
    EXPECT_EQ(s.mouvementsPorte, moves + 1);
    d.clickAt(s, on.x() * 2, on.y() * 2);
    EXPECT_EQ(s.clicsPorte, 3);
    EXPECT_EQ(s.cursorAt(on.x() * 2, on.y() * 2).kind, Cursor::Kind::Crosshair);
    s.loup.MouseMove = nullptr;
    // Acting on a click, a press or a drop, or dragged: his whole rectangle.
    struct Handler {
        const char* what;
        std::function<void(Image&)> give;
    } handlers[] = {
        {"click", [](Image& i) { i.Click = [] {}; }},
        {"press", [](Image& i) { i.MouseDown = [](MouseButton, int, int) {}; }},
        {"drop", [](Image& i) { i.DragDrop = [](Control&) {}; }},
        {"dragged", [](Image& i) { i.setDragMode(Image::DragMode::Automatic); }},
    };
    for (const Handler& h : handlers) {
        SCOPED_TRACE(h.what);
        h.give(s.loup);
        EXPECT_EQ(s.hitTest(beside.x() * 2, beside.y() * 2), &s.loup);
        EXPECT_EQ(s.hitTest(on.x() * 2, on.y() * 2), &s.loup);
        s.loup.Click = nullptr;
        s.loup.MouseDown = nullptr;
        s.loup.DragDrop = nullptr;
        s.loup.setDragMode(Image::DragMode::Manual);
        EXPECT_EQ(s.hitTest(on.x() * 2, on.y() * 2), &s.porte);
    }
}

// Where a picture shows is kept for as long as the picture, for the pointer's
// every move; its pixels are not: once no window draws them and newer ones fill
// the budget, they go, and the picture still answers the same.
TEST_F(Toolkit, WhereAPictureShowsOutlivesItsPixels) {
    const ScopedRasterBudget none(0); // beyond what windows hold, only the raster drawn last stays
    AssetStore store;
    const auto wolf = store.asset(assets::kWolfRight);
    const QSize size = wolf->size();
    std::vector<bool> shows;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            shows.push_back(wolf->showsAt(x, y));
    ASSERT_NE(std::count(shows.begin(), shows.end(), true), 0);
    ASSERT_NE(std::count(shows.begin(), shows.end(), false), 0);
    const Raster hat = store.asset(assets::kHat)->raster(QSize(10, 10)); // drawn last
    EXPECT_EQ(Asset::rasterBytes(), std::size_t(hat->sizeInBytes())) << "the wolf's pixels are still kept";
    std::size_t i = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            ASSERT_EQ(wolf->showsAt(x, y), bool(shows[i++])) << x << ", " << y;
    EXPECT_EQ(Asset::rasterBytes(), std::size_t(hat->sizeInBytes())) << "asking rendered the wolf again";
}

// A control ranked for the mouse (the object slot, "OBJETS") takes it over its
// whole rectangle even under a control created before it; of two ranked, the
// higher rank first; hidden, it takes nothing.
TEST_F(Toolkit, ARankedControlIsReachedUnderAnyOther) {
    Stack s(game());
    s.show();
    struct Case {
        int belowRank, imageRank;
        int x, y;
        const char* expected;
    } cases[] = {
        {0, 0, 500, 500, "top"},
        {1, 0, 500, 500, "below"},
        {1, 0, 450, 1500, "image"},
        {1, 2, 450, 900, "image"},
        {2, 1, 450, 900, "below"},
    };
    s.image.setTop(800); // over the bottom of "below"
    for (const Case& c : cases) {
        s.below.setMouseRank(c.belowRank);
        s.image.setMouseRank(c.imageRank);
        s.clicks.clear();
        d.clickAt(s, c.x, c.y);
        EXPECT_EQ(s.clicks, std::vector<QString>{QLatin1String(c.expected)}) << c.belowRank << c.imageRank;
    }
    s.below.setMouseRank(1);
    s.below.hide();
    s.clicks.clear();
    d.clickAt(s, 500, 500);
    EXPECT_EQ(s.clicks, std::vector<QString>{QStringLiteral("top")});
}

// An option button raises Click only when it becomes selected, and clears the
// others of its group.
TEST_F(Toolkit, OptionButtonsClickOnlyWhenSelected) {
    SamplerForm f(game());
    f.show();
    int clicks = 0;
    f.Opt1.Click = [&] { ++clicks; };
    f.Opt2.Click = [&] { ++clicks; };
    d.click(f.Opt1); // already selected
    EXPECT_EQ(clicks, 0);
    d.click(f.Opt2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(f.Opt2.Value());
    EXPECT_FALSE(f.Opt1.Value());
}

// A scroll bar steps by its arrows, stays in range and says when it changes.
TEST_F(Toolkit, ScrollBarStepsWithinRange) {
    SamplerForm f(game());
    f.show();
    int changes = 0;
    f.Dfv.Change = [&] { ++changes; };
    const int x = f.Dfv.Left() + 100;
    const int downArrow = f.Dfv.Top() + f.Dfv.Height() - 50;
    for (int i = 0; i < 12; ++i)
        d.clickAt(f, x, downArrow);
    EXPECT_EQ(f.Dfv.Value(), 10);
    EXPECT_EQ(changes, 7); // from 3 to 10, then nothing
    d.clickAt(f, x, f.Dfv.Top() + 50);
    EXPECT_EQ(f.Dfv.Value(), 9);
}

// Setting a property to the value it has costs no repaint.
TEST_F(Toolkit, UnchangedValuesDoNotRepaint) {
    Stack s(game());
    s.show();
    s.clearDirty();
    const int before = d.host().repaints();
    s.top.setCaption(QString());
    s.top.setLeft(0);
    s.image.setVisible(true);
    s.disabled.setEnabled(false);
    EXPECT_EQ(d.host().repaints(), before);
    EXPECT_FALSE(s.dirty());
    s.top.setCaption(QStringLiteral("x"));
    EXPECT_TRUE(s.dirty());
}

// The leading number of a text, whatever the text.
TEST(LeadingNumber, TakesSignDigitsAndOnePointOnly) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"10", 10},
        {"  7", 7},
        {"-3", -3},
        {"+4", 4},
        {"3.5.1", 3.5},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"0", 0},
        {"1 2", 1},
        {"٣", 0},
        {"5e3", 5},
        {"\t9", 9},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
    const double huge = leadingNumber(QString(5000, QLatin1Char('9')));
    EXPECT_TRUE(std::isfinite(huge));
    EXPECT_TRUE(std::isfinite(leadingNumber(QStringLiteral("-") + QString(400, QLatin1Char('9')))));
}

// System colours take the classic defaults; scene colours are blue-green-red.
TEST(Colours, ClassicValues) {
    EXPECT_EQ(toQColor(0x000000FF_bgr), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0x0000C000_bgr), QColor(0, 192, 0));
    EXPECT_EQ(toQColor(SysColor::HighlightText), QColor(255, 255, 255));
    EXPECT_EQ(toQColor(SysColor::MenuText), QColor(0, 0, 0));
    EXPECT_EQ(toQColor(SysColor::Highlight), QColor(0, 0, 0x80));
    EXPECT_EQ(qbColor(12), 0x000000FF_bgr);
    EXPECT_EQ(qbColor(99), qbColor(15));
}

// Random numbers lie in [0, 1), repeat for a seed, and a reseed changes them.
TEST_F(Toolkit, RandomSource) {
    game().seedRandom(42);
    const double a = game().rnd();
    game().seedRandom(42);
    EXPECT_EQ(game().rnd(), a);
    for (int i = 0; i < 1000; ++i) {
        const double r = game().rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    game().randomize();
    const double b = game().rnd();
    game().randomize();
    EXPECT_NE(game().rnd(), b);
}

// Time of day in the forms the scenes read.
TEST_F(Toolkit, TimeOfDay) {
    d.clock().setTimeOfDay(QTime(7, 5, 9));
    EXPECT_EQ(game().hh(), QStringLiteral("07"));
    EXPECT_EQ(game().nn(), QStringLiteral("05"));
    EXPECT_EQ(game().timeLong(), QStringLiteral("07:05:09"));
}
