// The player's pause (P, or the Pause key): game time stands still — every
// timer, countdown and wait, the introduction too — and takes up exactly where
// it stood; meanwhile nothing but the program's keys and the close boxes acts,
// and nothing is kept for afterwards; every window shows the veil.
#include "GrandmotherPlay.h"
#include "PigsPlay.h"
#include "TortoisePlay.h"
#include "frontend/painter/Painter.h"
#include "scenes/forest/Form2.h"
#include "scenes/hare_tortoise/Form13.h"
#include "scenes/hare_tortoise/Form9.h"
#include "scenes/opening/Intro.h"
#include "scenes/WindowList.h"

#include <QImage>
#include <functional>
#include <set>

using namespace vx;

namespace {

// A window of the test's own, with a button, a label and its own keys.
struct Board : Form {
    explicit Board(Runtime& r, QString name = QStringLiteral("Board"))
        : Form(r, std::move(name), QStringLiteral("Planche"), 3000, 3000) {
        label.Click = [this] { clicks.push_back(QStringLiteral("label")); };
        label.MouseMove = [this](int, int) { ++moves; };
        button.Click = [this] { clicks.push_back(QStringLiteral("button")); };
    }
    void Form_KeyDown(int keyCode) override { keys.push_back(keyCode); }
    Label label{*this, "label", 0, 0, 1000, 1000};
    CommandButton button{*this, "button", 1500, 0, 1000, 1000};
    std::vector<QString> clicks;
    std::vector<int> keys;
    int moves = 0;
};

// A small window whose close box only closes it, as the object box's does.
struct Small : Form {
    explicit Small(Runtime& r) : Form(r, QStringLiteral("Small"), QStringLiteral("Petite"), 1500, 1500) {}
    void closeRequested() override { hide(); }
};

// What a window shows and runs: every control's place, size, showing, caption
// and changes, its timers; the lives, the hunt's count, the active window.
// Controls moved by chance (the hare, reseeded from the clock) are left out.
QString snapshot(Game& game, const Form& f, const std::set<QString>& leftOut = {}) {
    QString s = game.activeForm() ? game.activeForm()->name() : QStringLiteral("-");
    s += QStringLiteral(" vie %1 decompte %2\n").arg(int(game.Module1.Vie)).arg(int(game.Module1.Decompte));
    for (const Control* c : f.controls()) {
        if (leftOut.count(c->name())) continue;
        s += QStringLiteral("%1(%2)").arg(c->name()).arg(c->Index());
        if (c->kind() == ControlKind::Timer) {
            const auto* t = static_cast<const Timer*>(c);
            s += QStringLiteral(" timer %1 %2\n").arg(t->Enabled()).arg(t->Interval());
            continue;
        }
        s += QStringLiteral(" %1,%2 %3x%4 %5 v%6")
                 .arg(c->Left())
                 .arg(c->Top())
                 .arg(c->Width())
                 .arg(c->Height())
                 .arg(c->shownInWindow())
                 .arg(c->paintVersion());
        if (c->kind() == ControlKind::Label) s += QLatin1Char(' ') + static_cast<const Label*>(c)->Caption();
        s += QLatin1Char('\n');
    }
    return s;
}

// One play of the game on a driver of its own, through the scene tests' steps.
struct Play : PigsTest {
    void TestBody() override {}
    using PigsTest::briques;
    using PigsTest::d;
    using PigsTest::game;

    // Every state the trial's window went through, at the game time it came,
    // and every box; from the moment it is started.
    std::vector<std::pair<std::int64_t, QString>> trace;
    void record(const Form& f, std::set<QString> leftOut) {
        trace.emplace_back(game().gameTimeUs(), snapshot(game(), f, leftOut));
        d.host().onTurn = [this, &f, leftOut] {
            const QString now = snapshot(game(), f, leftOut);
            if (trace.empty() || trace.back().second != now) trace.emplace_back(game().gameTimeUs(), now);
        };
        d.host().onBox = [this](const BoxRecord& b) {
            trace.emplace_back(
                game().gameTimeUs(), QStringLiteral("box ") + b.title + QLatin1Char(' ') + b.text);
        };
    }

    // The trials, each started as a player starts it.
    void huntInBedroomTwo() {
        using namespace grandmother;
        d.startAtHouse();
        game().window<Form1>().hide();
        game().window<Form5>().show();
        enterHouse(d);
        passInterrogation(d);
        walkTo(d, game().window<Form6>().ImgLoup, 3540);
        ASSERT_TRUE(game().window<Form6>().EtiPorte.Enabled());
        d.click(game().window<Form6>().EtiPorte);
        ASSERT_EQ(game().activeForm(), &game().window<Form7>());
    }
    void hareRace() {
        d.startAtHouse();
        game().window<Form1>().hide();
        game().window<Form9>().show();
        d.click(game().window<Form9>().EtiIci);
        ASSERT_TRUE(game().window<Form9>().MinTemps.Enabled());
    }
    void strawHouse() {
        strawRules();
        d.click(paille().EtiIci);
        ASSERT_TRUE(paille().MinDécompte.Enabled());
    }
    void woodHouse() {
        arriveAtWoodHouse();
        woodRules();
        d.click(bois().EtiIci);
        ASSERT_TRUE(bois().MinDécompte.Enabled());
    }
    // The race started and the wolf's first run-up under way.
    void tortoiseRace() {
        disguisedBeforeTheTortoise(d);
        d.click(game().window<Form1>().EtiTortue);
        d.advance(1200 + 50 + 3 * 3000);
        ASSERT_EQ(game().activeForm(), &game().window<Form13>());
        d.click(game().window<Form13>().EtiIci);
        d.key(Key::Space);
        ASSERT_TRUE(game().window<Form13>().MinBarre.Enabled());
    }
    void introduction() { d.start(); }
    // The brick house's dynamite lit, the explosion about to begin.
    void explosionAhead() {
        game().Module1.ObjDynamite = 1;
        game().Module1.ObjAllumeur = 1;
        arriveAtBrickHouse();
        d.advance(9000);
        ASSERT_EQ(briques().Phase, Form12::AttenteDynamite);
        inHand(briques(), game().window<Boite>().ImgDynamite);
        d.host().answer(MsgResult::Ok);
        d.click(briques().EtiPorte);
        inHand(briques(), game().window<Boite>().ImgAllumeur);
        d.host().answer(MsgResult::Ok);
        d.click(briques().ImgDynamite);
        ASSERT_TRUE(advanceUntil([&] { return briques().Phase == Form12::Explosion; }, 5000));
    }

    // Everything the player might do to the window: every shown control
    // clicked, the pointer moved over it and dragged from it, every key of the game.
    void tryEverything(Form& f) {
        std::vector<Control*> shown;
        for (Control* c : f.controls())
            if (c->kind() != ControlKind::Timer && c->shownInWindow()) shown.push_back(c);
        for (Control* c : shown) {
            d.moveTo(*c);
            d.click(*c);
            d.drag(*c, *shown.front());
            d.pressAt(f, c->absLeft() + c->Width() / 2, c->absTop() + c->Height() / 2, MouseButton::Right);
        }
        for (const int k : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, 13, 27, 65})
            d.key(k, 3);
    }
};

constexpr int kPauseMs = 61'337; // a long pause, not a whole number of ticks of any timer

// The paused play went through the same states at the same game times.
void expectSameTrace(const Play& plain, const Play& paused) {
    ASSERT_GT(plain.trace.size(), 3u);
    ASSERT_EQ(paused.trace.size(), plain.trace.size());
    for (std::size_t i = 0; i < plain.trace.size(); ++i) {
        ASSERT_EQ(paused.trace[i].first, plain.trace[i].first) << "state " << i << " came at another time";
        ASSERT_EQ(paused.trace[i].second.toStdString(), plain.trace[i].second.toStdString()) << "state " << i;
    }
}

} // namespace

// Each timed trial paused part-way: while paused nothing moves and nothing the
// player does is taken; it then plays out exactly as it would have without the
// pause, state for state at the same game time — no second lost, no tick
// skipped or doubled — its end included.
TEST(Pause, EveryTimedTrialTakesUpExactlyWhereItStood) {
    struct Case {
        const char* trial;
        void (Play::*start)();
        std::function<Form&(Game&)> window;
        int pauseAtMs; // after the start
        int restMs;    // played after the pause, in game time
        std::set<QString> leftOut;
    };
    const Case cases[] = {
        {"the hunt in bedroom two", &Play::huntInBedroomTwo, [](Game& g) -> Form& { return g.window<Form7>(); },
            2'450, 30'000, {}},
        {"the hare race", &Play::hareRace, [](Game& g) -> Form& { return g.window<Form9>(); }, 10'030, 20'500,
            {QStringLiteral("ImgLapin")}},
        {"the straw house", &Play::strawHouse, [](Game& g) -> Form& { return g.window<Form10>(); }, 12'345, 32'000,
            {}},
        {"the wood house", &Play::woodHouse, [](Game& g) -> Form& { return g.window<Form11>(); }, 7'005, 16'000, {}},
        {"the tortoise race", &Play::tortoiseRace, [](Game& g) -> Form& { return g.window<Form13>(); }, 1'234, 32'000,
            {}},
        {"the introduction", &Play::introduction, [](Game& g) -> Form& { return g.window<Intro>(); }, 2'550, 30'000,
            {}},
    };
    for (const Case& c : cases)
        [&] {
            SCOPED_TRACE(c.trial);
            Play plain, paused;
            for (Play* p : {&plain, &paused}) {
                (p->*c.start)();
                p->d.advance(c.pauseAtMs);
                for (int i = 0; i < 4; ++i)
                    p->d.host().answer(MsgResult::Ok); // the loss's boxes
                p->record(c.window(p->game()), c.leftOut);
            }
            Form& f = c.window(paused.game());
            const QString before = snapshot(paused.game(), f, c.leftOut);
            const int boxes = int(paused.d.host().boxes().size());
            paused.d.key(Key::P);
            ASSERT_TRUE(paused.game().paused());
            paused.tryEverything(f);
            paused.d.advance(kPauseMs);
            EXPECT_EQ(snapshot(paused.game(), f, c.leftOut), before) << "something moved while paused";
            EXPECT_EQ(int(paused.d.host().boxes().size()), boxes);
            paused.d.key(Key::P);
            EXPECT_FALSE(paused.game().paused());
            plain.d.advance(c.restMs);
            paused.d.advance(c.restMs);
            EXPECT_EQ(paused.d.nowMs() - plain.d.nowMs(), kPauseMs);
            EXPECT_EQ(paused.game().gameTimeUs(), plain.game().gameTimeUs());
            expectSameTrace(plain, paused);
        }();
}

// The explosion's 400 waits of 0.01 s: P pressed during one of them (or at the
// yield before it) holds that wait where it stands, with its spark shown, until
// P again; the explosion then goes on and ends at the same game time as
// without the pause. No key reaches the game meanwhile. A close box during the
// held wait ends the game there.
TEST(Pause, TheExplosionsWaitStandsStillUntilPAgain) {
    enum How { AtTheWait, AtTheYield, ClosedWhilePaused };
    struct Case {
        const char* how;
        How at;
    } cases[] = {{"P during a wait", AtTheWait}, {"P at the yield before a wait", AtTheYield},
        {"the close box during the held wait", ClosedWhilePaused}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Play plain, paused;
        for (Play* p : {&plain, &paused}) {
            p->explosionAhead();
            Form12& f = p->briques();
            // The number of sparks at each game time it changes.
            p->d.host().onTurn = [p, &f] {
                const QString n = QString::number(f.dots().size());
                if (p->trace.empty() || p->trace.back().second != n)
                    p->trace.emplace_back(p->game().gameTimeUs(), n);
            };
        }
        Game& game = paused.game();
        Form12& f = paused.briques();
        bool pressed = false, resumed = false, closed = false;
        std::size_t sparksWhenPaused = 0;
        auto outer = paused.d.host().onTurn;
        paused.d.host().onTurn = [&] {
            outer();
            if (!pressed && game.waiting() && f.dots().size() == 150) {
                pressed = true;
                if (c.at == AtTheYield)
                    paused.d.host().post([&] { game.keyDown(Key::P); }); // taken at the next yield
                else
                    game.keyDown(Key::P); // taken at once
                return;
            }
            if (resumed || closed || !game.paused() || !game.waiting()) return;
            // The held wait: the player goes away a long while and comes back.
            sparksWhenPaused = f.dots().size();
            game.keyDown(Key::Left);
            game.mousePress(f, 6000, 3000);
            game.mouseRelease(f, 6000, 3000);
            paused.d.clock().setNowUs(paused.d.clock().nowUs() + std::int64_t(kPauseMs) * 1000);
            if (c.at == ClosedWhilePaused) {
                closed = true;
                game.closeRequested(f); // carried out at once, the wait held
                return;
            }
            resumed = true;
            game.keyDown(Key::P);
        };
        plain.d.advance(2000);
        paused.d.advance(2000);
        ASSERT_TRUE(pressed);
        EXPECT_EQ(sparksWhenPaused, c.at == AtTheYield ? 151u : 150u);
        if (c.at == ClosedWhilePaused) {
            EXPECT_TRUE(game.ended());
            EXPECT_TRUE(paused.d.host().ended());
            EXPECT_EQ(f.dots().size(), 150u) << "the explosion went on after the close box";
            continue;
        }
        ASSERT_TRUE(resumed);
        EXPECT_FALSE(game.paused());
        EXPECT_EQ(game.activeForm(), &game.window<Form2>());
        EXPECT_EQ(plain.game().activeForm(), &plain.game().window<Form2>());
        EXPECT_EQ(paused.d.nowMs() - plain.d.nowMs(), kPauseMs);
        EXPECT_EQ(game.gameTimeUs(), plain.game().gameTimeUs());
        expectSameTrace(plain, paused); // each spark at the same game time
    }
}

// A timer due 40 ms after the pause began is due 40 ms after it ends, and keeps
// its period; the Pause key does as P; the time of day goes on meanwhile.
TEST(Pause, ATimerIsDueAsLongAfterThePauseAsBefore) {
    for (const int key : {Key::P, Key::Pause}) {
        Driver d;
        Board b(d.game());
        b.show();
        Timer t{b, "t", 100, true};
        std::vector<std::int64_t> at;
        t.Tick = [&] {
            at.push_back(d.nowMs());
            d.game().noteOutsideInput(); // a tick that counts: it never sleeps
        };
        d.advance(160); // ticked at 100; due at 200
        const double dayBefore = d.game().secondsSinceMidnight();
        d.key(key);
        EXPECT_TRUE(d.game().paused());
        d.advance(5000);
        EXPECT_EQ(at.size(), 1u);
        EXPECT_NEAR(d.game().secondsSinceMidnight() - dayBefore, 5.0, 1e-9) << "the time of day goes on";
        d.key(key);
        EXPECT_FALSE(d.game().paused());
        d.advance(39);
        EXPECT_EQ(at.size(), 1u);
        d.advance(1);
        d.advance(100);
        EXPECT_EQ(at, (std::vector<std::int64_t>{100, 5200, 5300}));
    }
}

// While paused no click, move, drag or key of the game reaches a window, and
// none is kept for afterwards; a button pressed as the pause began is let go
// with no click; the program's keys still act.
TEST(Pause, OnlyTheProgramsKeysActWhilePaused) {
    EXPECT_TRUE(Runtime::isProgramKey(Key::P));
    EXPECT_TRUE(Runtime::isProgramKey(Key::Pause));
    EXPECT_FALSE(Runtime::isProgramKey(Key::Left));
    Driver d;
    Board b(d.game());
    b.show();
    d.game().mousePress(b, 2000, 500); // the button held down…
    EXPECT_TRUE(b.button.pressed());
    d.key(Key::P);
    EXPECT_FALSE(b.button.pressed()) << "…let go as the pause began";
    d.game().mouseRelease(b, 2000, 500);
    d.click(b.label);
    d.click(b.button);
    d.moveTo(b.label);
    d.drag(b.label, b.button);
    for (const int k : {Key::Left, Key::Space, 13, 27, 65, 86})
        d.key(k);
    EXPECT_TRUE(b.clicks.empty());
    EXPECT_TRUE(b.keys.empty());
    EXPECT_EQ(b.moves, 0);
    d.key(Key::P);
    d.advance(100);
    EXPECT_TRUE(b.clicks.empty()) << "nothing was kept for afterwards";
    EXPECT_TRUE(b.keys.empty());
    EXPECT_EQ(b.moves, 0);
    d.click(b.label);
    d.key(Key::Left);
    EXPECT_EQ(b.clicks, std::vector<QString>{QStringLiteral("label")});
    EXPECT_EQ(b.keys, std::vector<int>{Key::Left});
}

// While a box is open P does nothing: the box has the keys, and game time is
// held by the box already.
TEST(Pause, PDoesNothingWhileABoxIsOpen) {
    Driver d;
    Board b(d.game());
    b.show();
    b.label.Click = [&] {
        d.game().msgBox(QStringLiteral("Lisez-moi"), MsgStyle::OkOnly, QStringLiteral("Titre"));
    };
    d.host().onBox = [&](const BoxRecord&) { d.game().keyDown(Key::P); };
    d.host().answer(MsgResult::Ok);
    d.click(b.label);
    EXPECT_EQ(d.host().boxes().size(), 1u);
    EXPECT_FALSE(d.game().paused());
}

// A close box while paused acts as always, in a wait or not: a scene's ends the
// game, a small window's just closes it and the game stays paused.
TEST(Pause, CloseBoxesActWhilePaused) {
    struct Case {
        bool scene;
        bool inAWait;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene ? "scene" : "small window") + (c.inAWait ? ", in a wait" : ""));
        Driver d;
        Game& game = d.game();
        Board b(game);
        Small small(game);
        b.show();
        small.show();
        Form& closed = c.scene ? static_cast<Form&>(b) : small;
        bool waitEnded = false, closedSeen = false;
        if (c.inAWait) {
            b.label.Click = [&] {
                game.pause(2.0f);
                waitEnded = true;
            };
            d.host().onTurn = [&] {
                if (!game.waiting()) return;
                if (!game.paused() && !closedSeen) {
                    game.keyDown(Key::P);
                    return;
                }
                if (!game.paused()) return;
                if (!closedSeen) {
                    closedSeen = true;
                    game.closeRequested(closed); // carried out at once, the wait held
                    return;
                }
                EXPECT_FALSE(c.scene || small.Visible()) << "the small window closed while the wait was held";
                game.keyDown(Key::P); // the game goes on
            };
            d.click(b.label);
            EXPECT_TRUE(closedSeen);
            EXPECT_EQ(waitEnded, !c.scene) << "the waiting handler goes on only if the game did";
        } else {
            d.key(Key::P);
            game.closeRequested(closed);
        }
        EXPECT_EQ(game.ended(), c.scene);
        if (!c.scene) {
            EXPECT_FALSE(small.Visible());
            EXPECT_EQ(game.paused(), !c.inAWait);
        }
    }
}

// The veil comes over every shown window and goes, each time drawn whole: a
// window drawn again only where it changed shows the very pixels of it drawn
// afresh; a spark added under the veil is drawn under it.
TEST(Pause, TheVeilComesAndGoesWhole) {
    Driver d;
    d.startAtHouse();
    Form1& house = d.game().window<Form1>();
    PartialCanvas canvas;
    canvas.look(house);
    const QImage plain = renderForm(house);
    d.key(Key::P);
    const QRect whole(QPoint(0, 0), house.clientSizePx());
    EXPECT_EQ(canvas.look(house), QRegion(whole));
    const QImage veiled = renderForm(house);
    EXPECT_EQ(canvas.image(), veiled);
    EXPECT_NE(veiled, plain);
    // Darker all over, the scene still seen through it.
    const QPoint corner(5, 540);
    EXPECT_LT(qGray(veiled.pixel(corner)), qGray(plain.pixel(corner)));
    EXPECT_GT(qGray(veiled.pixel(corner)), 0);
    house.pset(3000, 3000, 20, qbColor(12));
    canvas.look(house);
    EXPECT_EQ(canvas.image(), renderForm(house));
    d.key(Key::P);
    EXPECT_EQ(canvas.look(house), QRegion(whole));
    EXPECT_EQ(canvas.image(), renderForm(house));
}
