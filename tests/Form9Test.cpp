// The race against the hare: the rules panel and the start, the streaming trees,
// the hare's moves, the hits, the countdown, the catch and the escape.
#include "scenes/hare_tortoise/Form9.h"
#include "GameFixture.h"
#include "scenes/grandmother/Form5.h"
#include "scenes/hare_tortoise/Form8.h"
#include "scenes/opening/Form1.h"
#include "scenes/pigs/Form10.h"
#include "scenes/WindowList.h"

#include <QTime>
#include <set>

using namespace vx;

class Form9Test : public GameTest {
protected:
    Form9& f() { return game().window<Form9>(); }
    // The meadow hands over once the hare has run off; the race waits behind its rules.
    void arrive() {
        d.startAtHouse();
        game().window<Form1>().hide();
        f().show();
        ASSERT_EQ(game().activeForm(), &f());
    }
    void start() {
        arrive();
        d.click(f().EtiIci);
        ASSERT_TRUE(f().MinTemps.Enabled());
    }
    void hit(int times = 1) {
        for (int i = 0; i < times; ++i)
            d.click(f().ImgLapin);
    }
    // Time passes until the hare has escaped and the loss box has been answered.
    void loseRace() {
        d.host().answer(MsgResult::Ok);
        const int before = boxCount();
        for (int guard = 0; guard < 1000 && boxCount() == before; ++guard)
            d.advance(100);
        ASSERT_EQ(boxCount(), before + 1);
    }
    std::array<int, 6> treeTops() {
        return {
            f().Img1.Top(), f().Img2.Top(), f().Img3.Top(), f().Img4.Top(), f().Img5.Top(), f().Img6.Top()};
    }
    void expectSetUp() {
        EXPECT_TRUE(f().EtiReglements.Visible());
        EXPECT_TRUE(f().EtiTexte.Visible());
        EXPECT_TRUE(f().EtiIci.Visible());
        EXPECT_EQ(f().EtiMauve.Width(), 4501);
        EXPECT_EQ(f().ImgLoup.Top(), 9000);
        EXPECT_EQ(f().Temps, 30);
        EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("30"));
        EXPECT_EQ(f().Attrape, 0);
        EXPECT_EQ(f().Poursuite, Form9::VersLeLievre);
        EXPECT_EQ(f().EtatDecompte, Form9::Compte);
        EXPECT_EQ(f().ImgLapin.Left(), 4995);
        EXPECT_EQ(f().ImgLapin.Top(), 4500);
        for (Timer* t : {&f().MinTemps, &f().MinLoup, &f().MinLapin, &f().MinArbre})
            EXPECT_FALSE(t->Enabled()) << t->name().toStdString();
    }
};

// Before the start the rules cover the hare: a click there reaches the rules, not him.
TEST_F(Form9Test, RulesHideTheHareUntilTheStart) {
    arrive();
    expectSetUp();
    EXPECT_EQ(f().EtiLapin.Caption(), QStringLiteral("Énergie restante du lièvre"));
    hit(3);
    EXPECT_EQ(f().EtiMauve.Width(), 4501);
    EXPECT_FALSE(game().window<Form5>().ImgArbre.Visible());
    d.advance(5000); // nothing runs before the start
    EXPECT_EQ(f().Img1.Top(), -30);
    EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("30"));
}

// The start: the rules go, trees, hare and countdown run, grandmother's right edge
// is closed by its tree for good, and the window takes the crosshair.
TEST_F(Form9Test, StartRunsTheRaceAndClosesTheWayBack) {
    start();
    EXPECT_TRUE(f().MinArbre.Enabled());
    EXPECT_TRUE(f().MinLapin.Enabled());
    EXPECT_FALSE(f().EtiIci.Visible());
    EXPECT_FALSE(f().EtiReglements.Visible());
    EXPECT_FALSE(f().EtiTexte.Visible());
    EXPECT_TRUE(game().window<Form5>().ImgArbre.Visible());
    EXPECT_EQ(f().cursor(), Cursor::crosshair());
    hit();
    EXPECT_EQ(f().EtiMauve.Width(), 4201);
}

// Every tree tests its wrap before it moves: past 8000 it goes to -2000, then all move 200 down.
TEST_F(Form9Test, TreesStreamAndWrap) {
    start();
    d.advance(75);
    EXPECT_EQ(treeTops(), (std::array<int, 6>{170, 3485, 6755, 185, 3560, 6755}));
    d.advance(75 * 7);
    EXPECT_EQ(f().Img3.Top(), 8155);
    EXPECT_EQ(f().Img6.Top(), 8155);
    d.advance(75);
    EXPECT_EQ(f().Img3.Top(), -1800);
    EXPECT_EQ(f().Img6.Top(), -1800);
    EXPECT_EQ(f().Img1.Top(), -30 + 9 * 200);
}

struct MoveCase {
    int left, top;           // where the hare stands
    int leftAfter, topAfter; // where the corrections send him, whatever was drawn
};
inline void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << "hare at " << c.left << ", " << c.top;
}

class Form9MoveTest : public Form9Test, public ::testing::WithParamInterface<MoveCase> {};

// Near an edge of the road the hare is sent back; a later test replaces an earlier one.
TEST_P(Form9MoveTest, CorrectionsKeepTheHareOnTheRoad) {
    const MoveCase& c = GetParam();
    start();
    f().ImgLapin.move(c.left, c.top);
    d.advance(100);
    EXPECT_EQ(f().ImgLapin.Left(), c.leftAfter);
    EXPECT_EQ(f().ImgLapin.Top(), c.topAfter);
}

INSTANTIATE_TEST_SUITE_P(Form9, Form9MoveTest,
    ::testing::Values(MoveCase{6800, 2000, 6300, 2000}, MoveCase{3200, 2000, 3700, 2000},
        MoveCase{5000, 4400, 5000, 3900}, MoveCase{5000, 700, 5000, 1200}, MoveCase{6800, 4400, 6800, 3900},
        MoveCase{3200, 700, 3200, 1200}, MoveCase{6800, 700, 6800, 1200}, MoveCase{3200, 4400, 3200, 3900},
        MoveCase{4995, 4500, 4995, 4000}));

// Left free, the hare makes each of the eight moves, drawn afresh each tick, and never leaves the road.
TEST_F(Form9Test, HareDartsEveryWayAndStaysOnTheRoad) {
    start();
    std::set<std::pair<int, int>> moves;
    for (int k = 0; k < 290; ++k) {
        const int l = f().ImgLapin.Left(), t = f().ImgLapin.Top();
        d.advance(100);
        const int dl = f().ImgLapin.Left() - l, dt = f().ImgLapin.Top() - t;
        const bool free = l <= 6700 && l >= 3290 && t <= 4300 && t >= 800;
        if (free) moves.insert({dl, dt});
        ASSERT_TRUE(f().ImgLapin.Left() >= 2790 && f().ImgLapin.Left() <= 7200) << f().ImgLapin.Left();
        ASSERT_TRUE(f().ImgLapin.Top() >= 300 && f().ImgLapin.Top() <= 4800) << f().ImgLapin.Top();
    }
    const std::set<std::pair<int, int>> all = {
        {500, 0}, {-500, 0}, {0, 500}, {0, -500}, {250, 250}, {-250, 250}, {250, -250}, {-250, -250}};
    EXPECT_EQ(moves, all);
}

// Fourteen hits leave 301 twips and the race goes on; the fifteenth catches the
// hare: everything stops, the wolf lines up under him, and more hits do nothing.
TEST_F(Form9Test, FifteenHitsCatchTheHare) {
    start();
    hit(14);
    EXPECT_EQ(f().EtiMauve.Width(), 301);
    EXPECT_EQ(f().Attrape, 0);
    EXPECT_TRUE(f().MinTemps.Enabled());
    hit();
    EXPECT_EQ(f().EtiMauve.Width(), 1);
    EXPECT_EQ(f().Attrape, 1);
    EXPECT_FALSE(f().MinTemps.Enabled());
    EXPECT_FALSE(f().MinArbre.Enabled());
    EXPECT_FALSE(f().MinLapin.Enabled());
    EXPECT_TRUE(f().MinLoup.Enabled());
    EXPECT_EQ(f().ImgLoup.Left(), f().ImgLapin.Left());
    hit();
    EXPECT_EQ(f().EtiMauve.Width(), 1);
}

// Caught: the wolf runs up 300 a tick, eats the hare as he passes him, waits two
// seconds, runs off the top, and the straw house begins.
TEST_F(Form9Test, CaughtHareIsEatenAndTheStrawHouseBegins) {
    start();
    d.advance(1000);
    hit(15);
    const int hareTop = f().ImgLapin.Top();
    int ticks = 0;
    while (f().ImgLapin.Visible() && ticks < 100) {
        d.advance(100);
        ++ticks;
        if (f().ImgLapin.Visible()) {
            ASSERT_GE(f().ImgLoup.Top(), hareTop);
        }
    }
    ASSERT_FALSE(f().ImgLapin.Visible());
    EXPECT_EQ(f().Poursuite, Form9::VersLaPaille);
    EXPECT_LT(f().ImgLoup.Top(), hareTop - 300); // the same tick ran on after the pause
    EXPECT_EQ(game().activeForm(), &f());
    for (int guard = 0; guard < 100 && f().Visible(); ++guard)
        d.advance(100);
    EXPECT_LT(f().ImgLoup.Top(), -1000);
    EXPECT_FALSE(f().MinLoup.Enabled());
    EXPECT_TRUE(game().window<Form10>().MinAni.Enabled());
    EXPECT_EQ(game().activeForm(), &game().window<Form10>());
    EXPECT_FALSE(d.host().ended());
    EXPECT_EQ(game().Module1.Vie, 10);
}

// One step a second from 30 to 0; the 31st tick marks the time up, the 32nd starts the escape.
TEST_F(Form9Test, CountdownThenTheEscapeOnThe32ndTick) {
    start();
    for (int s = 29; s >= 0; --s) {
        d.advance(1000);
        ASSERT_EQ(f().EtiDécompte.Caption(), QString::number(s));
    }
    EXPECT_EQ(f().EtatDecompte, Form9::Compte);
    d.advance(1000);
    EXPECT_EQ(f().EtatDecompte, Form9::Ecoule);
    EXPECT_FALSE(f().MinLoup.Enabled());
    EXPECT_TRUE(f().MinLapin.Enabled());
    d.advance(1000);
    EXPECT_EQ(f().Poursuite, Form9::LievreSauve);
    EXPECT_TRUE(f().MinLoup.Enabled());
    const int top = f().ImgLapin.Top();
    d.advance(100);
    EXPECT_EQ(f().ImgLapin.Top(), top - 600);
    EXPECT_FALSE(f().MinLapin.Enabled());
    EXPECT_FALSE(f().MinArbre.Enabled());
}

// Between the count's 0 and the escape the race still runs, and a catch then wins it.
TEST_F(Form9Test, CatchAfterZeroStillWins) {
    start();
    d.advance(31'000);
    ASSERT_EQ(f().EtatDecompte, Form9::Ecoule);
    ASSERT_TRUE(f().MinLapin.Enabled());
    hit(15);
    for (int guard = 0; guard < 200 && f().Visible(); ++guard)
        d.advance(100);
    EXPECT_EQ(game().activeForm(), &game().window<Form10>());
    EXPECT_EQ(boxCount(), 0);
}

// The escape: the box (information and stop asked at once), one life less on every
// badge, the race set up again on the same scene; the trees stay where they stopped.
TEST_F(Form9Test, EscapeLosesALifeAndSetsTheRaceUpAgain) {
    start();
    d.advance(32'100); // the escape's first step stops the trees
    ASSERT_FALSE(f().MinArbre.Enabled());
    const auto trees = treeTops();
    loseRace();
    EXPECT_EQ(
        lastBox().text, QStringLiteral("Le lièvre s'est sauvé.  Vous n'avez plus de force dans vos jambes."));
    EXPECT_EQ(lastBox().title, QStringLiteral("Vous êtes mort..."));
    EXPECT_EQ(lastBox().style, 80);
    EXPECT_EQ(game().Module1.Vie, 9);
    for (int n : game().sceneNumbers())
        EXPECT_EQ(game().scene(n).livesLabel().Caption(), QStringLiteral("9")) << "Form" << n;
    expectSetUp();
    EXPECT_EQ(treeTops(), trees);
    EXPECT_EQ(f().cursor(), Cursor::crosshair());
    EXPECT_TRUE(f().ImgLapin.Visible());
    EXPECT_EQ(game().activeForm(), &f());
    // Played again, it can be won.
    d.click(f().EtiIci);
    hit(15);
    for (int guard = 0; guard < 200 && f().Visible(); ++guard)
        d.advance(100);
    EXPECT_EQ(game().activeForm(), &game().window<Form10>());
}

// Once the escape runs, hits still drain the bar; a fifteenth stops the countdown
// but not the escape, the race is lost all the same, and the reset makes the hare catchable.
TEST_F(Form9Test, FifteenthHitDuringTheEscapeStillLoses) {
    start();
    d.advance(32'000);
    ASSERT_EQ(f().Poursuite, Form9::LievreSauve);
    hit(15);
    EXPECT_EQ(f().Attrape, 1);
    EXPECT_FALSE(f().MinTemps.Enabled());
    EXPECT_TRUE(f().MinLoup.Enabled());
    loseRace();
    EXPECT_EQ(game().Module1.Vie, 9);
    expectSetUp();
    d.click(f().EtiIci);
    hit();
    EXPECT_EQ(f().EtiMauve.Width(), 4201);
}

// Deaths here keep the player on the race, down to 0 and -1; the game ends at the
// next scene shown, which is the straw house once the race is won.
TEST_F(Form9Test, LastLivesAreLostHereTheGameEndsAtTheNextScene) {
    arrive();
    game().setVie(1);
    for (const char* shown : {"0", "-1"}) {
        d.click(f().EtiIci);
        d.advance(32'000);
        loseRace();
        EXPECT_EQ(game().scene(5).livesLabel().Caption(), QString::fromLatin1(shown));
        EXPECT_FALSE(d.host().ended());
        EXPECT_EQ(game().activeForm(), &f());
    }
    d.host().answer(MsgResult::Ok);
    d.click(f().EtiIci);
    hit(15);
    for (int guard = 0; guard < 200 && !d.host().ended(); ++guard)
        d.advance(100);
    EXPECT_TRUE(d.host().ended());
    EXPECT_EQ(lastBox().title, QStringLiteral("JEU TERMINÉ"));
}

// From the meadow to the straw house as a player: walk up to the hare, tell him
// the time, watch him run, then catch him in the race.
TEST_F(Form9Test, FromTheMeadowThroughTheRace) {
    d.startAtHouse();
    Form8& pre = game().window<Form8>();
    game().window<Form1>().hide();
    pre.show(); // as grandmother's right edge does
    d.clock().setTimeOfDay(QTime(21, 45, 10));
    d.key(Key::Right, 38);
    d.host().answerInput(QStringLiteral("21"));
    d.host().answerInput(QStringLiteral("45"));
    d.click(pre.ImgLapin);
    for (int guard = 0; guard < 200 && game().activeForm() != &f(); ++guard)
        d.advance(100);
    ASSERT_EQ(game().activeForm(), &f());
    d.click(f().EtiIci);
    d.advance(3000);
    hit(15);
    for (int guard = 0; guard < 200 && game().activeForm() != &game().window<Form10>(); ++guard)
        d.advance(100);
    EXPECT_EQ(game().activeForm(), &game().window<Form10>());
    EXPECT_TRUE(game().window<Form10>().MinAni.Enabled());
    EXPECT_TRUE(game().window<Form5>().ImgArbre.Visible());
    EXPECT_EQ(boxCount(), 2);
}
