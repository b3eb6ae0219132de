// The race against the tortoise: the gauge's run-up and stride, the strides'
// lengths, the tortoise's pace and her win, the loss and its reset, the wolf's
// win, eating her, and walking home to the front door.
#include "scenes/hare_tortoise/Form13.h"
#include "GameFixture.h"
#include "TortoisePlay.h"
#include "objectbox/Boite.h"
#include "scenes/forest/Form2.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Form14.h"
#include "scenes/pigs/Form12.h"
#include "scenes/WindowList.h"

using namespace vx;

namespace {
const QString kMort = QStringLiteral("Vous êtes mort...");

// From the house to the race as a player gets there: the tree at the forest
// entrance gone, the hat on, facing the tortoise, her talk to its end.
void enterRaceOn(Driver& d) {
    disguisedBeforeTheTortoise(d);
    Game& game = d.game();
    d.click(game.window<Form1>().EtiTortue);
    d.advance(1200 + 50 + 3 * 3000);
    ASSERT_EQ(game.activeForm(), &game.window<Form13>());
}

} // namespace

class Form13Test : public GameTest {
protected:
    Form13& f() { return game().window<Form13>(); }
    Form1& maison() { return game().window<Form1>(); }

    void enterRace() { enterRaceOn(d); }
    // The rules read, the race starts.
    void startRace() {
        enterRace();
        d.click(f().EtiIci);
        ASSERT_TRUE(f().MinTortue.Enabled());
    }
    void stride(int runUp, int shrink) { strideOn(d, runUp, shrink); }
    // The best stride of a later run-up (from 0): taken at 3000, released at 800.
    void bestStride() { stride(15, 11); }
    // Runs the race to the wolf's win, answering the box.
    void winRace() {
        startRace();
        stride(15, 11); // the first run-up starts at 15: taken at 3015, released at 815
        for (int k = 0; k < 13; ++k)
            bestStride();
        ASSERT_EQ(f().ImgLoup.Left(), 285 + 14 * 600);
    }
    int bande() { return f().EtiBande.Width(); }
};

// The talk at the house ends in the race, the rules shown, nothing running; the
// space bar does nothing before the start, and the start hides the rules.
TEST_F(Form13Test, TheTalkLeadsToTheRulesAndTheStartHidesThem) {
    enterRace();
    EXPECT_FALSE(maison().Visible());
    EXPECT_TRUE(f().EtiReglements.Visible());
    EXPECT_TRUE(f().EtiTexte2.Visible());
    EXPECT_TRUE(f().EtiIci.Visible());
    EXPECT_NE(f().ImgLoup.picture(), f().ImgLoupdroit.picture()); // still in the rabbit ears
    d.key(Key::Space);
    d.key(Key::Right);
    d.advance(1000);
    EXPECT_FALSE(f().MinBarre.Enabled());
    EXPECT_EQ(bande(), 15);
    EXPECT_EQ(f().ImgLoup.Left(), 285);
    EXPECT_EQ(f().ImgTortue.Left(), 375);
    d.click(f().EtiIci);
    EXPECT_FALSE(f().EtiReglements.Visible());
    EXPECT_FALSE(f().EtiTexte2.Visible());
    EXPECT_FALSE(f().EtiIci.Visible());
    EXPECT_TRUE(f().MinTortue.Enabled());
    EXPECT_FALSE(f().MinBarre.Enabled());
}

// The run-up: 200 twips every 10 ms, the zone by the ordered tests. The first
// race's bar starts 15 twips wide; past 5499 it vanishes, and every later
// run-up starts from 0.
TEST_F(Form13Test, RunUpZones) {
    startRace();
    struct Case {
        int tick, width, zone;
    };
    const Case premiere[] = {{1, 215, 3}, {12, 2415, 3}, {13, 2615, 2}, {14, 2815, 2}, {15, 3015, 1},
        {20, 4015, 1}, {21, 4215, 2}, {23, 4615, 2}, {24, 4815, 4}, {27, 5415, 4}};
    const Case suivante[] = {{1, 200, 3}, {12, 2400, 3}, {13, 2600, 2}, {14, 2800, 2}, {15, 3000, 1},
        {20, 4000, 1}, {21, 4200, 2}, {23, 4600, 2}, {24, 4800, 4}, {27, 5400, 4}};
    for (const auto* table : {premiere, suivante}) {
        d.key(Key::Space);
        int tick = 0;
        for (int i = 0; i < 10; ++i) {
            const Case& c = table[i];
            d.advance(10 * (c.tick - tick));
            tick = c.tick;
            EXPECT_EQ(bande(), c.width) << c.tick;
            EXPECT_EQ(f().Zone, c.zone) << c.width;
            EXPECT_EQ(f().Elan, 0);
        }
        d.advance(10); // 5615 or 5600: off the scale
        EXPECT_EQ(bande(), 0);
        EXPECT_EQ(f().Zone, 0);
        EXPECT_FALSE(f().MinBarre.Enabled());
        d.advance(100);
        EXPECT_EQ(bande(), 0); // stays gone until the next press
    }
}

// The strides by the zone the run-up was taken in and the zone of the release,
// each from a fresh race (whose run-up starts at 15): lengths in multiples of
// 150, the gauge empty and stopped after each.
TEST_F(Form13Test, StrideLengths) {
    struct Case {
        int runUp;  // ticks: width 15 + 200 × runUp when taken
        int shrink; // ticks of the bar coming back before the release
        int elan, stride;
    } cases[] = {
        {15, 11, 5, 600}, {15, 9, 6, 450}, {15, 1, 7, 300},    // yellow run-up (3015)
        {13, 9, 8, 450}, {13, 8, 9, 300}, {13, 1, 10, 150},    // orange, short (2615)
        {21, 17, 8, 450}, {21, 16, 9, 300}, {21, 14, 10, 150}, // orange, long (4215)
        {5, 1, 11, 0}, {12, 6, 11, 0}, {12, 1, 11, 0},         // red, too short (1015, 2415)
        {25, 21, 12, 300}, {25, 20, 13, 150}, {25, 18, 14, 0}, // red, too long (5015)
    };
    for (const Case& c : cases) {
        Driver dd;
        enterRaceOn(dd);
        Form13& r = dd.game().window<Form13>();
        dd.click(r.EtiIci);
        dd.key(Key::Space);
        dd.advance(10 * c.runUp);
        dd.key(Key::Space);
        dd.advance(10 + 25 * (c.shrink - 1));
        EXPECT_EQ(r.Zone, c.elan) << c.runUp << "/" << c.shrink;
        dd.key(Key::Space);
        EXPECT_EQ(r.ImgLoup.Left(), 285 + c.stride) << c.runUp << "/" << c.shrink;
        EXPECT_EQ(r.EtiBande.Width(), 0);
        EXPECT_EQ(r.Elan, 0);
        EXPECT_EQ(r.Zone, 0);
        EXPECT_FALSE(r.MinBarre.Enabled());
    }
}

// Once the run-up is taken the bar comes back 200 twips a tick, the first tick
// still 10 ms after the last, the others 25 ms apart; left alone it runs out
// and vanishes with no stride, and the next press starts a run-up from 0.
TEST_F(Form13Test, TheBarComesBackSlowerAndRunsOut) {
    startRace();
    d.key(Key::Space);
    d.advance(150);
    d.key(Key::Space); // taken at 3015, yellow
    EXPECT_EQ(f().Elan, 1);
    d.advance(10);
    EXPECT_EQ(bande(), 2815);
    EXPECT_EQ(f().MinBarre.Interval(), 25);
    d.advance(24);
    EXPECT_EQ(bande(), 2815);
    d.advance(1);
    EXPECT_EQ(bande(), 2615);
    d.advance(25 * 12);
    EXPECT_EQ(bande(), 215);
    EXPECT_EQ(f().Zone, 5);
    d.advance(25); // 15: run out
    EXPECT_EQ(bande(), 0);
    EXPECT_EQ(f().Elan, 0);
    EXPECT_FALSE(f().MinBarre.Enabled());
    EXPECT_EQ(f().MinBarre.Interval(), 10);
    EXPECT_EQ(f().ImgLoup.Left(), 285);
    d.key(Key::Space);
    d.advance(10);
    EXPECT_EQ(bande(), 200);
}

// Two presses before the gauge's first tick take nothing: the run-up goes on.
TEST_F(Form13Test, TwoQuickPressesTakeNothing) {
    startRace();
    d.key(Key::Space, 2);
    EXPECT_EQ(f().Elan, 0);
    d.advance(10);
    EXPECT_EQ(bande(), 215);
    EXPECT_EQ(f().Elan, 0);
    EXPECT_EQ(f().Zone, 3);
}

// The tortoise crawls 75 twips every 250 ms and gets there at her 112th tick:
// the wolf dies, everything is set up again whatever phase the gauge was in,
// and the next race begins with a fresh run-up.
TEST_F(Form13Test, TheTortoiseWinsAtHer112thTick) {
    startRace();
    const int boxes = boxCount();
    d.advance(250);
    EXPECT_EQ(f().ImgTortue.Left(), 450);
    d.advance(250 * 110 - 10 * 17);
    d.key(Key::Space);
    d.advance(150);
    d.key(Key::Space); // run-up taken, the bar coming back
    d.advance(20);
    ASSERT_EQ(f().Elan, 1);
    EXPECT_EQ(f().ImgTortue.Left(), 375 + 111 * 75); // 8700: not past it yet
    EXPECT_EQ(boxCount(), boxes);
    d.host().answer(MsgResult::Ok);
    QString badgeAtBox;
    d.host().onBox = [&](const BoxRecord&) { badgeAtBox = f().EtiVie.Caption(); };
    d.advance(250);
    d.host().onBox = nullptr;
    EXPECT_EQ(badgeAtBox, QStringLiteral("10")); // the box, then the life
    EXPECT_EQ(lastBox().title, kMort);
    EXPECT_EQ(lastBox().text,
        QStringLiteral("La tortue vous a battu. Vous vous suicider à cause de votre défaite."));
    EXPECT_EQ(game().Module1.Vie, 9);
    for (int n : game().sceneNumbers())
        EXPECT_EQ(game().scene(n).livesLabel().Caption(), QStringLiteral("9")) << n;
    EXPECT_EQ(f().ImgTortue.Left(), 375);
    EXPECT_EQ(f().ImgLoup.Left(), 285);
    EXPECT_EQ(bande(), 0);
    EXPECT_EQ(f().Elan, 0);
    EXPECT_EQ(f().Zone, 0);
    EXPECT_FALSE(f().MinBarre.Enabled());
    EXPECT_FALSE(f().MinTortue.Enabled());
    EXPECT_TRUE(f().EtiReglements.Visible());
    EXPECT_TRUE(f().EtiIci.Visible());
    EXPECT_TRUE(f().EtiTexte2.Visible());
    EXPECT_EQ(game().activeForm(), &f());
    // The keys do nothing until the start is clicked again.
    d.key(Key::Space);
    EXPECT_FALSE(f().MinBarre.Enabled());
    d.click(f().EtiIci);
    d.key(Key::Space);
    d.advance(10);
    EXPECT_EQ(bande(), 200);
}

// With one life left, a loss shows 0 on every badge and keeps the wolf on the
// race; a second shows -1; the first activation after that ends the game.
TEST_F(Form13Test, LosingTheLastLivesEndsTheGameAtTheNextActivation) {
    enterRace();
    game().setVie(1);
    for (const char* attendu : {"0", "-1"}) {
        d.click(f().EtiIci);
        d.host().answer(MsgResult::Ok);
        d.advance(250 * 112);
        EXPECT_EQ(lastBox().title, kMort);
        for (int n : game().sceneNumbers())
            EXPECT_EQ(game().scene(n).livesLabel().Caption(), QString::fromLatin1(attendu)) << n;
        EXPECT_EQ(game().activeForm(), &f());
        EXPECT_FALSE(game().ended());
    }
    // The wolf can still win the race and walk home; the house's activation ends the game.
    d.click(f().EtiIci);
    d.host().answer(MsgResult::Ok);
    for (int k = 0; k < 14; ++k)
        bestStride();
    ASSERT_EQ(f().Fini, Form13::Gagnee);
    d.advance(7 * 250);
    d.click(f().ImgTortue);
    d.key(Key::Right, 17);
    EXPECT_FALSE(game().ended());
    d.host().answer(MsgResult::Ok);
    d.key(Key::Right);
    EXPECT_EQ(lastBox().title, QStringLiteral("JEU TERMINÉ"));
    EXPECT_TRUE(game().ended());
}

// Every stride is a multiple of 150: at 8535 the wolf has not won (the mark is
// strictly past 8600), a stride of 0 there changes nothing, and the next
// stride of any length wins.
TEST_F(Form13Test, TheMarkIsStrictlyPast8600) {
    startRace();
    const int boxes = boxCount();
    stride(15, 11); // 885
    for (int k = 0; k < 12; ++k)
        bestStride(); // 8085
    stride(15, 9);    // +450: 8535
    ASSERT_EQ(f().ImgLoup.Left(), 8535);
    EXPECT_EQ(f().Fini, Form13::EnCourse);
    stride(5, 1); // too short: no stride
    EXPECT_EQ(f().ImgLoup.Left(), 8535);
    EXPECT_EQ(f().Fini, Form13::EnCourse);
    EXPECT_EQ(boxCount(), boxes);
    d.host().answer(MsgResult::Ok);
    stride(13, 1); // the shortest stride, 150
    EXPECT_EQ(f().ImgLoup.Left(), 8685);
    EXPECT_EQ(lastBox().title, QStringLiteral("FÉLICITATION"));
    EXPECT_EQ(f().Fini, Form13::Gagnee);
}

// The win: the box, the ears thrown away, the gauge gone, the tortoise steps up
// to the wolf 100 twips every 250 ms for 7 ticks, and only then do the arrows
// walk him; he cannot leave her uneaten, and a click eats her.
TEST_F(Form13Test, WinningEatingAndTheWarningAtTheRightEdge) {
    d.host().answer(MsgResult::Ok);
    winRace();
    EXPECT_EQ(lastBox().text,
        QStringLiteral(
            "Vous avez réussi à gagner la course contre la tortue.  Vous pouvez maintenant la manger. "
            "Je crois que maintenant, vous n'avez plus besoin de vos oreilles de lapin..."));
    EXPECT_EQ(f().Fini, Form13::Gagnee);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupdroit.picture());
    EXPECT_TRUE(f().ImgTortue.Enabled());
    EXPECT_FALSE(f().MinBarre.Enabled());
    for (Label* l : {&f().EtiOrange1, &f().EtiOrange2, &f().EtiOrange3, &f().EtiRouge1, &f().EtiRouge2,
             &f().EtiJaune, &f().EtiJaune2, &f().EtiBande, &f().EtiFond})
        EXPECT_FALSE(l->Visible()) << l->name().toStdString();
    const int top = f().ImgTortue.Top();
    for (int k = 1; k <= 7; ++k) {
        d.key(Key::Right);
        d.key(Key::Space);
        EXPECT_EQ(f().ImgLoup.Left(), 8685) << k; // the arrows wait for her
        d.advance(250);
        EXPECT_EQ(f().ImgTortue.Top(), top - 100 * k);
    }
    EXPECT_EQ(f().ImgTortue.Top(), 5300);
    EXPECT_FALSE(f().MinTortue.Enabled());
    const int boxes = boxCount();
    d.advance(30000);
    EXPECT_EQ(f().ImgTortue.Top(), 5300);
    EXPECT_EQ(boxCount(), boxes); // she no longer races: no death comes

    d.key(Key::Left);
    EXPECT_EQ(f().ImgLoup.Left(), 8585);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupgauche.picture());
    d.key(Key::Right, 18);
    EXPECT_EQ(f().ImgLoup.Left(), 10385);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupdroit.picture());
    for (int k = 0; k < 2; ++k) {
        d.host().answer(MsgResult::Ok);
        d.key(Key::Right);
        EXPECT_EQ(lastBox().title, QStringLiteral("AVERTISSEMENT"));
        EXPECT_EQ(lastBox().text,
            QStringLiteral("Vous n'avez pas manger la tortue.  Vous devez la manger avant de passer."));
        EXPECT_TRUE(f().Visible());
    }
    EXPECT_EQ(boxCount(), boxes + 2);
    d.click(f().ImgTortue); // from anywhere on the scene
    EXPECT_FALSE(f().ImgTortue.Visible());
}

// Walking left after the race stops at the left edge.
TEST_F(Form13Test, WalkingLeftStopsAtTheEdge) {
    d.host().answer(MsgResult::Ok);
    winRace();
    d.advance(7 * 250);
    d.key(Key::Left, 100);
    EXPECT_EQ(f().ImgLoup.Left(), 185);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupgauche.picture());
}

// The tortoise eaten, the wolf walks home: at 2500 in his house, facing right,
// without the hat, the house's tortoise gone; the front door is now his to open
// once the third pig has been eaten too.
TEST_F(Form13Test, WalkingHomeToTheFrontDoor) {
    d.host().answer(MsgResult::Ok);
    winRace();
    d.advance(7 * 250);
    d.click(f().ImgTortue);
    d.key(Key::Right, 17);
    d.key(Key::Right);
    EXPECT_FALSE(f().Visible());
    EXPECT_EQ(game().activeForm(), &maison());
    EXPECT_EQ(maison().ImgLoup.Left(), 2500);
    EXPECT_EQ(maison().ImgLoup.Top(), 4440);
    EXPECT_EQ(maison().ImgLoup.picture(), maison().ImgLoupdroit.picture());
    EXPECT_EQ(game().Module1.ChapeauMis, 0);
    EXPECT_FALSE(maison().ImgTortue.Visible());
    EXPECT_FALSE(maison().EtiTortue.Visible());
    // Without the hat and without the tortoise: plain pictures, the wider left limit.
    d.key(Key::Left, 3);
    EXPECT_EQ(maison().ImgLoup.Left(), 2400);
    EXPECT_EQ(maison().ImgLoup.picture(), maison().ImgLoupgauche.picture());
    d.key(Key::Right, 27); // 5100: at the door
    EXPECT_EQ(maison().ImgLoup.picture(), maison().ImgLoupdroit.picture());
    d.host().answer(MsgResult::Ok);
    d.click(maison().EtiPorte); // the third pig is still about
    EXPECT_EQ(lastBox().title, QStringLiteral("AVERTISSEMENT"));
    EXPECT_FALSE(game().exists(WindowNo::Form14));
    game().window<Form12>().ImgCochon3.hide(); // eaten in the brick house
    d.click(maison().EtiPorte);
    EXPECT_TRUE(game().window<Form14>().Visible());
}
