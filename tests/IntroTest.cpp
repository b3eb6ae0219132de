// The introduction on the virtual clock: the text sequence, the wolf's walk,
// the credit line, the hand-over to the wolf's house and the skip label.
#include "scenes/opening/Intro.h"
#include "GameFixture.h"
#include "scenes/opening/Form1.h"
#include "scenes/WindowList.h"

using namespace vx;

namespace {

struct TextAt {
    int ms;
    const char* caption;
    double points; // negative: not checked
};

struct WolfAt {
    int tick; // MinLoup's ticks, counted from 1 (one every 100 ms)
    Intro::Promenade phase;
    int left;
    int top;
    enum { Own, Left, Down, Up } picture;
};

} // namespace

class IntroTest : public GameTest {
protected:
    Intro& intro() { return game().window<Intro>(); }
    // Lets the clock run up to an instant counted from the start of the game.
    void runTo(int ms) { d.advance(ms - int(d.nowMs())); }
    // A click on the skip label that arrives while a handler runs: it is handled
    // at that handler's next yield.
    void postSkipClick() {
        d.host().post([this] {
            Label& skip = intro().EtiPasser;
            const int x = skip.absLeft() + skip.Width() / 2, y = skip.absTop() + skip.Height() / 2;
            game().mouseMove(intro(), x, y);
            game().mousePress(intro(), x, y);
            game().mouseRelease(intro(), x, y);
        });
    }
};

// The lines come at 4, 8, 12 and 16 s and the title at 20 s, each growing from 1 point.
TEST_F(IntroTest, LinesAndTitleFollowTheTimeline) {
    d.start();
    const TextAt timeline[] = {
        {3999, "", -1}, // before the first line: nothing written yet
        {4000, "Vous êtes un loup...", 1},
        {4100, "Vous êtes un loup...", 2},
        {7999, "Vous êtes un loup...", 40},
        {8000, "Vous avez faim...", 1},
        {11999, "Vous avez faim...", 40},
        {12000, "Vous êtes prêt à n'importe quoi...", 1},
        {16000, "Alors, préparez vous à jouer à...", 1},
        {19999, "Alors, préparez vous à jouer à...", 40},
        {20000, "VORAXIADE", 1},
        {20100, "VORAXIADE", 4}, // the title grows by 3 points a tick
        {21900, "VORAXIADE", 58},
    };
    for (const TextAt& at : timeline) {
        runTo(at.ms);
        SCOPED_TRACE(at.ms);
        EXPECT_EQ(intro().EtiTexte.Caption(), QString::fromUtf8(at.caption));
        if (at.points > 0) {
            EXPECT_DOUBLE_EQ(intro().EtiTexte.font().points, at.points);
        }
    }
    EXPECT_FALSE(intro().MinTexte.Enabled()); // the title is the last line
    EXPECT_EQ(intro().EtapeTexte, Intro::Titre);
    EXPECT_TRUE(intro().Visible());
    EXPECT_EQ(d.host().shows("Form1"), 0);
}

// The wolf turns back at tick 58, drops from above at tick 115, climbs at 152 and stops at 194.
TEST_F(IntroTest, WolfWalksThroughItsFourPhases) {
    d.start();
    Intro& w = intro();
    const Picture own = w.ImgLoup.picture();
    ASSERT_NE(own, w.ImgLoupgauche.picture());
    const WolfAt walk[] = {
        {1, Intro::VaADroite, -1700, 2600, WolfAt::Own},
        {57, Intro::VaADroite, 15100, 2600, WolfAt::Own},
        {58, Intro::VaAGauche, 14800, 500, WolfAt::Left}, // turns and takes his first step back in the same tick
        {114, Intro::VaAGauche, -2000, 500, WolfAt::Left},
        {115, Intro::Descend, 5000, -150, WolfAt::Down},
        {151, Intro::Descend, 5000, 5250, WolfAt::Down},
        {152, Intro::Remonte, 8000, 5100, WolfAt::Up},
        {193, Intro::Remonte, 8000, -1050, WolfAt::Up},
        {194, Intro::Remonte, 8000, -1050, WolfAt::Up},
        {199, Intro::Remonte, 8000, -1050, WolfAt::Up},
    };
    for (const WolfAt& at : walk) {
        runTo(at.tick * 100);
        SCOPED_TRACE(at.tick);
        EXPECT_EQ(w.EtapeLoup, at.phase);
        EXPECT_EQ(w.ImgLoup.Left(), at.left);
        EXPECT_EQ(w.ImgLoup.Top(), at.top);
        const Picture expected[] = {
            own, w.ImgLoupgauche.picture(), w.ImgLoupb.picture(), w.ImgLouph.picture()};
        EXPECT_EQ(w.ImgLoup.picture(), expected[at.picture]);
        EXPECT_EQ(w.MinLoup.Enabled(), at.tick < 194);
    }
    // The small wolf seen from above takes the size of its picture.
    EXPECT_EQ(w.ImgLoup.Width(), 810);
    EXPECT_EQ(w.ImgLoup.Height(), 660);
}

// The credit line slides in 300 twips a tick during the title and never goes left of 7800.
TEST_F(IntroTest, CreditLineStopsAt7800) {
    d.start();
    runTo(20000);
    EXPECT_EQ(intro().EtiNom.Left(), 13500);
    int moves = 0;
    for (int ms = 20100; ms <= 21900; ms += 100) {
        const int before = intro().EtiNom.Left();
        runTo(ms);
        moves += intro().EtiNom.Left() != before;
        EXPECT_GE(intro().EtiNom.Left(), 7800) << ms;
    }
    EXPECT_EQ(moves, 19);
    EXPECT_EQ(intro().EtiNom.Left(), 7800);
    d.advance(10000); // through the hold and the hand-over
    EXPECT_EQ(intro().EtiNom.Left(), 7800);
}

// Without a skip the house comes once, after the title's 2-second hold, about 24 s in.
TEST_F(IntroTest, HouseIsShownOnceAfterTheHold) {
    d.start();
    runTo(21999);
    EXPECT_EQ(d.host().shows("Form1"), 0);
    EXPECT_FALSE(game().exists(1));
    d.advance(1); // the tick that finds the title above 55 points holds it for 2 s
    EXPECT_EQ(d.nowMs(), 24000);
    EXPECT_EQ(d.host().shows("Form1"), 1);
    EXPECT_EQ(game().activeForm(), &game().window<Form1>());
    EXPECT_FALSE(intro().Visible());
    EXPECT_FALSE(intro().MinGrosseur.Enabled());
    EXPECT_EQ(game().Module1.Vie, 10);
    // The hand-over tick still grows the hidden title once.
    EXPECT_DOUBLE_EQ(intro().EtiTexte.font().points, 61);
    d.advance(30000);
    EXPECT_EQ(d.host().shows("Form1"), 1);
    EXPECT_FALSE(intro().Visible());
}

// Skipping before the first line creates and shows the house at once and stops everything.
TEST_F(IntroTest, SkipBeforeTheFirstLine) {
    d.start();
    d.advance(1000);
    EXPECT_FALSE(game().exists(1));
    d.moveTo(intro().EtiPasser);
    EXPECT_EQ(intro().EtiPasser.cursor(), Cursor::custom(intro().ImgMain2.picture()));
    const int wolfLeft = intro().ImgLoup.Left();
    d.click(intro().EtiPasser);
    EXPECT_TRUE(game().exists(1));
    EXPECT_EQ(d.host().shows("Form1"), 1);
    EXPECT_EQ(game().activeForm(), &game().window<Form1>());
    EXPECT_FALSE(intro().Visible());
    EXPECT_FALSE(intro().MinLoup.Enabled());
    EXPECT_FALSE(intro().MinGrosseur.Enabled());
    EXPECT_FALSE(intro().MinTexte.Enabled());
    d.advance(30000);
    EXPECT_EQ(intro().EtiTexte.Caption(), QString());
    EXPECT_EQ(intro().ImgLoup.Left(), wolfLeft);
    EXPECT_EQ(d.host().shows("Form1"), 1);
    EXPECT_FALSE(intro().Visible());
}

// Skipping while the title grows freezes it at its current size and the window never returns.
TEST_F(IntroTest, SkipDuringTheTitleStopsItsGrowth) {
    d.start();
    runTo(21000);
    ASSERT_DOUBLE_EQ(intro().EtiTexte.font().points, 31);
    ASSERT_EQ(intro().EtiNom.Left(), 10500);
    d.click(intro().EtiPasser);
    d.advance(10000);
    EXPECT_DOUBLE_EQ(intro().EtiTexte.font().points, 31);
    EXPECT_EQ(intro().EtiNom.Left(), 10500);
    EXPECT_FALSE(intro().Visible());
    EXPECT_EQ(d.host().shows("Form1"), 1);
    EXPECT_EQ(game().activeForm(), &game().window<Form1>());
}

// A skip handled inside the text timer's yield is followed by the rest of that tick on the hidden window.
TEST_F(IntroTest, SkipInsideTheTextTickStillSetsTheLine) {
    d.start();
    runTo(3999);
    postSkipClick();
    d.advance(1);
    EXPECT_FALSE(intro().Visible());
    EXPECT_EQ(d.host().shows("Form1"), 1);
    EXPECT_EQ(intro().EtiTexte.Caption(), QStringLiteral("Vous êtes un loup..."));
    EXPECT_TRUE(intro().MinGrosseur.Enabled()); // started again by the rest of the tick
    EXPECT_FALSE(intro().MinTexte.Enabled());
    // The hidden line grows until it passes 65 points, then its timer stops.
    d.advance(6500);
    EXPECT_DOUBLE_EQ(intro().EtiTexte.font().points, 66);
    EXPECT_FALSE(intro().MinGrosseur.Enabled());
    d.advance(20000);
    EXPECT_DOUBLE_EQ(intro().EtiTexte.font().points, 66);
    EXPECT_EQ(intro().EtiTexte.Caption(), QStringLiteral("Vous êtes un loup..."));
    EXPECT_FALSE(intro().Visible());
    EXPECT_EQ(d.host().shows("Form1"), 1);
}

// A skip that arrives as the hold begins is handled before the wait; the house is shown again after it.
TEST_F(IntroTest, SkipAsTheHoldBeginsShowsTheHouseAgain) {
    d.start();
    runTo(21999);
    postSkipClick();
    d.advance(1);
    EXPECT_EQ(d.nowMs(), 24000); // the hold still ran its two seconds
    EXPECT_EQ(d.host().shows("Form1"), 2);
    EXPECT_EQ(game().activeForm(), &game().window<Form1>());
    EXPECT_TRUE(game().window<Form1>().Visible());
    EXPECT_FALSE(intro().Visible());
    d.advance(10000);
    EXPECT_EQ(d.host().shows("Form1"), 2);
}
