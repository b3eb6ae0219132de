// The straw house: the arrival played on the virtual clock, the 12-ms breath
// bar and its rests, the breath table, the countdown arrest, the fall, the
// dynamite, the first pig and the exits.
#include "PigsPlay.h"
#include "scenes/hare_tortoise/Form8.h"
#include "scenes/WindowList.h"

using namespace vx;

class Form10Test : public PigsTest {
protected:
    Form10& f() { return paille(); }
};

// The arrival runs phase by phase at the intervals each phase sets, one block a tick.
TEST_F(Form10Test, ArrivalSequenceOnTheClock) {
    arriveAtStrawHouse();
    d.advance(100);
    EXPECT_TRUE(f().ImgLoup.Visible());
    EXPECT_EQ(f().ImgLoup.Left(), -3000);
    EXPECT_EQ(f().Secondes, 40);
    EXPECT_EQ(f().Phase, Form10::Marche);
    d.advance(1700);
    EXPECT_EQ(f().ImgLoup.Left(), 2100);
    EXPECT_EQ(f().ImgArbre.Top(), 1680);
    d.advance(100); // the tree slides down 50 twips every 50 ms
    EXPECT_EQ(f().ImgArbre.Top(), 1730);
    d.advance(450);
    EXPECT_EQ(f().ImgArbre.Top(), 2180);
    EXPECT_EQ(f().Phase, Form10::Retournement);
    d.advance(50); // the pigs turn to the wolf
    EXPECT_EQ(f().ImgCochon1.picture(), f().ImgCochon1g.picture());
    EXPECT_EQ(f().ImgCochon2.picture(), f().ImgCochon2g.picture());
    EXPECT_EQ(f().ImgCochon3.picture(), f().ImgCochon3g.picture());
    d.advance(999);
    EXPECT_FALSE(f().EtiAH.Visible());
    d.advance(1); // "AHH !!" for two seconds
    EXPECT_TRUE(f().EtiAH.Visible());
    EXPECT_TRUE(f().Lgn3.Visible() && f().Lgn4.Visible() && f().Lgn5.Visible());
    d.advance(2000);
    EXPECT_FALSE(f().EtiAH.Visible());
    EXPECT_EQ(f().ImgCochon2.picture(), f().ImgCochon2d.picture());
    EXPECT_EQ(f().ImgCochon1.Top(), 4675);
    // The second pig is gone after 18 ticks but goes on running until the third is gone.
    d.advance(1800);
    EXPECT_FALSE(f().ImgCochon2.Visible());
    EXPECT_TRUE(f().ImgCochon3.Visible());
    d.advance(500);
    EXPECT_EQ(f().Phase, Form10::Moquerie);
    EXPECT_FALSE(f().ImgCochon1.Visible());
    EXPECT_EQ(f().ImgCochon1.Top(), 3525);
    EXPECT_EQ(f().ImgCochon2.Left(), 5505 + 24 * 300);
    d.advance(1000);
    EXPECT_TRUE(f().EtiTexte.Visible());
    EXPECT_TRUE(f().Lgn6.Visible());
    EXPECT_FALSE(f().EtiPorte.Enabled());
    d.advance(2000);
    EXPECT_FALSE(f().EtiTexte.Visible());
    EXPECT_TRUE(f().EtiPorte.Enabled());
    EXPECT_EQ(f().Phase, Form10::AttentePorte);
    EXPECT_EQ(boxCount(), 0);
}

// The door walks the wolf to it from either side; at the door come the rules,
// the gauges and a disabled SOUFFLER, and neither slot nor map while the game is on.
TEST_F(Form10Test, DoorWalksTheWolfThereAndShowsTheRules) {
    arriveAtStrawHouse();
    game().window<Form8>().ImgMap.show();
    f().ImgMap.show(); // the map found at the sign puzzle
    d.advance(10700);
    d.key(Key::Right, 60); // from the right of the door
    ASSERT_EQ(f().ImgLoup.Left(), 8100);
    d.click(f().EtiPorte);
    EXPECT_EQ(f().Phase, Form10::MarcheAGauche);
    ASSERT_TRUE(advanceUntil([&] { return f().Phase == Form10::ALaPorte; }, 5000));
    EXPECT_EQ(f().ImgLoup.Left(), 6600);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupgauche.picture());
    EXPECT_FALSE(f().EtiPorte.Enabled());
    d.key(Key::Left); // the wolf stays at the door
    EXPECT_EQ(f().ImgLoup.Left(), 6600);
    d.advance(500);
    for (Control* c :
        std::initializer_list<Control*>{&f().EtiReglements, &f().EtiTexte2, &f().EtiIci, &f().EtiBleu,
            &f().EtiVert, &f().EtiMauve, &f().EtiRouge, &f().EtiSouffle, &f().EtiMaison, &f().CmdSouffler})
        EXPECT_TRUE(c->Visible()) << c->name().toStdString();
    for (Control* c :
        std::initializer_list<Control*>{&f().ImgMap, &f().EtiObjets, &f().EtiBoite, &f().ImgObjet})
        EXPECT_FALSE(c->Visible()) << c->name().toStdString();
    EXPECT_FALSE(f().CmdSouffler.Enabled());
    EXPECT_EQ(f().EtiBleu.Width(), 15);
    EXPECT_EQ(f().EtiMauve.Width(), 4500);
}

TEST_F(Form10Test, DoorFromTheLeftStopsAt6700) {
    strawRules();
    EXPECT_EQ(f().ImgLoup.Left(), 6700);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupgauche.picture());
}

// The bar sweeps 215 … 4415 every 12 ms, arms the breath on the tick after a
// full sweep, then rests 1000 to 3999 ms at 15 with SOUFFLER disabled.
TEST_F(Form10Test, BreathBarSweepsEvery12MsAndRests) {
    strawRules();
    d.click(f().EtiIci);
    EXPECT_FALSE(f().EtiReglements.Visible());
    EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("40"));
    ASSERT_TRUE(advanceUntil([&] { return f().EtiBleu.Width() == 215; }, 1000));
    EXPECT_TRUE(f().CmdSouffler.Enabled());
    for (int sweep = 0; sweep < 4; ++sweep) {
        SCOPED_TRACE(sweep);
        std::vector<std::int64_t> at{d.nowMs()};
        int width = f().EtiBleu.Width();
        ASSERT_EQ(width, 215);
        while (width < 4415) {
            d.advance(1);
            if (f().EtiBleu.Width() != width) {
                ASSERT_EQ(f().EtiBleu.Width(), width + 200);
                width = f().EtiBleu.Width();
                at.push_back(d.nowMs());
            }
        }
        ASSERT_EQ(at.size(), 22u);
        for (std::size_t i = 1; i < at.size(); ++i)
            EXPECT_EQ(at[i] - at[i - 1], 12);
        EXPECT_EQ(bool(f().SoufflePret), sweep > 0); // armed by the sweep before only
        d.advance(12);
        EXPECT_TRUE(f().SoufflePret);
        EXPECT_EQ(f().EtiBleu.Width(), 15);
        EXPECT_FALSE(f().CmdSouffler.Enabled());
        const std::int64_t restFrom = d.nowMs();
        ASSERT_TRUE(advanceUntil([&] { return f().EtiBleu.Width() == 215; }, 4100));
        const std::int64_t rest = d.nowMs() - restFrom;
        EXPECT_GE(rest, 1000);
        EXPECT_LE(rest, 3999);
    }
}

// The breath table: a press lowers the strength only when the house has at least
// the strength the breath needs; otherwise the house falls (the table is not monotone).
struct BreathCase {
    int bar;
    int strength;
    int after; // -1: the house falls
};
class Form10BreathTest : public Form10Test, public ::testing::WithParamInterface<BreathCase> {};

TEST_P(Form10BreathTest, PressFollowsTheBreathTable) {
    const BreathCase c = GetParam();
    strawRules();
    d.click(f().EtiIci);
    ASSERT_TRUE(advanceUntil([&] { return bool(f().SoufflePret); }, 6000));
    f().EtiMauve.setWidth(c.strength); // the house worn down by earlier breaths
    ASSERT_TRUE(advanceUntil([&] { return f().EtiBleu.Width() == c.bar; }, 6000));
    d.click(f().CmdSouffler);
    EXPECT_FALSE(f().SoufflePret);
    if (c.after >= 0) {
        EXPECT_EQ(f().EtiMauve.Width(), c.after);
        EXPECT_EQ(f().Phase, Form10::Souffle);
        EXPECT_FALSE(f().CmdSouffler.Enabled());
    } else {
        EXPECT_EQ(f().EtiMauve.Width(), c.strength);
        EXPECT_EQ(f().Phase, Form10::Chute);
        EXPECT_FALSE(f().MinDécompte.Enabled()); // the countdown ends with the last breath
    }
}

INSTANTIATE_TEST_SUITE_P(Form10, Form10BreathTest,
    ::testing::Values(BreathCase{215, 210, -1}, BreathCase{215, 240, 210}, BreathCase{215, 215, 185},
        BreathCase{415, 60, 0}, BreathCase{415, 30, -1}, BreathCase{2215, 330, 0}, BreathCase{2215, 300, -1},
        BreathCase{4415, 4500, 3840}, BreathCase{4415, 660, 0}, BreathCase{4415, 630, -1},
        BreathCase{215, 0, -1}, BreathCase{415, 0, -1}));

// The first sweep after the start cannot lower the house; the second press in a
// sweep changes nothing; any mouse button blows.
TEST_F(Form10Test, OnlyOneArmedPressPerSweep) {
    strawRules();
    d.click(f().EtiIci);
    ASSERT_TRUE(advanceUntil([&] { return f().EtiBleu.Width() == 4415; }, 1000));
    d.click(f().CmdSouffler);
    EXPECT_EQ(f().EtiMauve.Width(), 4500);
    ASSERT_TRUE(advanceUntil([&] { return f().EtiBleu.Width() == 2215 && f().CmdSouffler.Enabled(); }, 6000));
    const int x = f().CmdSouffler.Left() + 100, y = f().CmdSouffler.Top() + 100;
    d.pressAt(f(), x, y, MouseButton::Right);
    EXPECT_EQ(f().EtiMauve.Width(), 4500 - 330);
    EXPECT_FALSE(f().CmdSouffler.Enabled());
    d.advance(12); // the bar goes on and the button comes back, but the breath is spent
    EXPECT_TRUE(f().CmdSouffler.Enabled());
    d.click(f().CmdSouffler);
    EXPECT_EQ(f().EtiMauve.Width(), 4500 - 330);
}

// Full breaths bring the house down: the pig shows 400 twips higher, the slot and
// the map come back (the map only if the meadow has it), the dynamite may be taken.
TEST_F(Form10Test, HouseFallsAfterFullBreaths) {
    game().window<Form8>().ImgMap.show();
    blowStrawHouseDown();
    const BoxRecord& box = lastBox();
    EXPECT_EQ(box.title, QStringLiteral("FÉLICITATION"));
    EXPECT_EQ(box.text,
        QStringLiteral(
            "Vous avez réussi a détruire la maison en paille.  Vous pouvez maintenant manger le cochon."));
    EXPECT_EQ(box.style, 80);
    EXPECT_FALSE(f().ImgMaison.Visible());
    EXPECT_TRUE(f().ImgCochon1.Visible());
    EXPECT_TRUE(f().ImgCochon1.Enabled());
    EXPECT_EQ(f().ImgCochon1.Top(), 3525 - 400);
    EXPECT_FALSE(f().MinDécompte.Enabled());
    EXPECT_EQ(f().EtiMauve.Width(), 540);
    for (Control* c :
        std::initializer_list<Control*>{&f().ImgMap, &f().EtiObjets, &f().EtiBoite, &f().ImgObjet})
        EXPECT_TRUE(c->Visible()) << c->name().toStdString();
    for (Control* c : std::initializer_list<Control*>{&f().EtiBleu, &f().EtiVert, &f().EtiMauve,
             &f().EtiRouge, &f().EtiSouffle, &f().EtiMaison, &f().CmdSouffler, &f().EtiDécompte})
        EXPECT_FALSE(c->Visible()) << c->name().toStdString();
    EXPECT_TRUE(f().EtiDynamite.Enabled());
    EXPECT_EQ(game().Module1.Vie, 10);
    d.advance(60000); // no arrest comes after the fall
    EXPECT_EQ(game().Module1.Vie, 10);
    EXPECT_EQ(boxCount(), 1);
}

TEST_F(Form10Test, MapStaysHiddenWithoutTheMeadowsMap) {
    blowStrawHouseDown();
    EXPECT_FALSE(f().ImgMap.Visible());
    EXPECT_TRUE(f().ImgObjet.Visible());
}

// A breath that topples the house 9 ms before the countdown's arrest tick, the
// bar's next tick due after it: the
// countdown ends with that breath, so no life is lost and the house stays down.
TEST_F(Form10Test, ToppleJustBeforeTheArrestCostsNoLife) {
    strawRules();
    game().seedRandom(68); // rests that put a sweep under the arrest tick
    const std::int64_t start = d.nowMs();
    d.click(f().EtiIci);
    d.advance(int(start + 42000 - 9 - d.nowMs()));
    ASSERT_EQ(f().EtatDecompte, Form10::Ecoule);
    ASSERT_EQ(f().EtiBleu.Width(), 415); // the bar has just ticked
    ASSERT_TRUE(f().SoufflePret && f().CmdSouffler.Enabled());
    f().EtiMauve.setWidth(0); // worn down by earlier breaths
    d.click(f().CmdSouffler);
    EXPECT_EQ(f().Phase, Form10::Chute);
    d.host().answer(MsgResult::Ok);
    d.advance(2000);
    EXPECT_EQ(game().Module1.Vie, 10);
    EXPECT_EQ(f().Phase, Form10::MaisonTombee);
    EXPECT_FALSE(f().ImgMaison.Visible());
    EXPECT_EQ(boxCount(), 1);
    EXPECT_EQ(lastBox().title, QStringLiteral("FÉLICITATION"));
}

// The countdown: 39 down to 0, the arrest two ticks after 0, one life on every
// badge, and the game set up again on the same scene, full strength, breath kept.
TEST_F(Form10Test, CountdownArrestResetsTheGame) {
    strawRules();
    const std::int64_t start = d.nowMs();
    d.click(f().EtiIci);
    d.advance(1000);
    EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("39"));
    souffleA(4415);
    ASSERT_EQ(f().EtiMauve.Width(), 3840);
    d.advance(int(start + 40000 - d.nowMs()));
    EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("0"));
    d.advance(1999);
    EXPECT_EQ(boxCount(), 0);
    d.host().answer(MsgResult::Ok);
    d.advance(1); // 42 s after the start
    EXPECT_EQ(lastBox().title, QStringLiteral("Vous êtes mort..."));
    EXPECT_EQ(lastBox().text,
        QStringLiteral("Vous n'avez pas réussit à détruire la maison en paille.  La Police vous a arrêté."));
    EXPECT_EQ(game().Module1.Vie, 9);
    for (int n : game().sceneNumbers())
        EXPECT_EQ(game().scene(n).livesLabel().Caption(), QStringLiteral("9")) << n;
    EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("40"));
    EXPECT_TRUE(f().EtiReglements.Visible() && f().EtiIci.Visible() && f().EtiTexte2.Visible());
    EXPECT_FALSE(f().MinAni.Enabled());
    EXPECT_FALSE(f().MinDécompte.Enabled());
    EXPECT_EQ(f().EtiBleu.Width(), 15);
    EXPECT_EQ(f().EtiMauve.Width(), 4500);
    EXPECT_FALSE(f().CmdSouffler.Enabled());
    EXPECT_EQ(f().Phase, Form10::Souffle);
    EXPECT_EQ(game().activeForm(), &f());
    d.advance(60000); // nothing runs until the player starts again
    EXPECT_EQ(boxCount(), 1);
    d.click(f().EtiIci);
    EXPECT_TRUE(f().MinAni.Enabled());
    EXPECT_TRUE(f().MinDécompte.Enabled());
    EXPECT_FALSE(f().EtiReglements.Visible());
}

// Walking: still during the game; the right edge warns until the house is down,
// then asks while the pig stands; no exit on the left.
TEST_F(Form10Test, RightEdgeBeforeAndAfterTheFall) {
    arriveAtStrawHouse();
    d.advance(5000);
    d.key(Key::Right); // the pigs are still running: the wolf waits
    EXPECT_EQ(f().ImgLoup.Left(), 2100);
    d.advance(5700);
    d.key(Key::Left, 5);
    EXPECT_EQ(f().ImgLoup.Left(), 1900);
    d.key(Key::Right, 84);
    ASSERT_EQ(f().ImgLoup.Left(), 10300);
    d.key(Key::Right);
    ASSERT_EQ(f().ImgLoup.Left(), 10400);
    d.host().answer(MsgResult::Ok);
    d.key(Key::Right);
    EXPECT_EQ(lastBox().title, QStringLiteral("AVERTISSEMENT"));
    EXPECT_EQ(lastBox().text,
        QStringLiteral("Vous n'avez pas encore manger le cochon.  Vous devez le manger avant de passer."));
    EXPECT_EQ(f().ImgLoup.Left(), 10400);
    EXPECT_EQ(game().activeForm(), &f());
}

TEST_F(Form10Test, LeavingWithThePigStandingAsksFirst) {
    blowStrawHouseDown();
    d.key(Key::Right, 37);
    ASSERT_EQ(f().ImgLoup.Left(), 10400);
    d.host().answer(MsgResult::No);
    d.key(Key::Right);
    EXPECT_EQ(lastBox().style, MsgStyle::YesNo + MsgStyle::Critical);
    EXPECT_EQ(
        lastBox().text, QStringLiteral("Vous n'avez pas manger le cochon, mais vous avez détruit la maison.  "
                                       "Voulez-vous passer quand même?"));
    EXPECT_EQ(game().activeForm(), &f());
    d.host().answer(MsgResult::Yes);
    d.key(Key::Right);
    EXPECT_EQ(game().activeForm(), &bois());
    EXPECT_FALSE(f().Visible());
    EXPECT_FALSE(f().MinAni.Enabled());
    EXPECT_TRUE(bois().MinAni.Enabled());
    EXPECT_TRUE(f().ImgCochon1.Visible());
}

// The pig is eaten wherever the wolf stands; then the right edge leads on at once.
TEST_F(Form10Test, EatenPigLetsTheWolfThrough) {
    blowStrawHouseDown();
    d.click(f().ImgCochon1);
    EXPECT_FALSE(f().ImgCochon1.Visible());
    d.key(Key::Right, 38);
    EXPECT_EQ(game().activeForm(), &bois());
    EXPECT_EQ(d.host().shows("Form11"), 1);
}

// The dynamite is taken only with the wolf strictly between 3000 and 5000; the
// hot spot's hand says so.
TEST_F(Form10Test, DynamiteTakenOnlyWithinReach) {
    blowStrawHouseDown();
    ASSERT_EQ(f().ImgLoup.Left(), 6700);
    d.key(Key::Left, 17);
    ASSERT_EQ(f().ImgLoup.Left(), 5000);
    d.moveTo(f().EtiDynamite);
    EXPECT_EQ(f().EtiDynamite.cursor().picture, f().ImgMain1.picture());
    d.click(f().EtiDynamite);
    EXPECT_EQ(game().Module1.ObjDynamite, 0);
    EXPECT_TRUE(f().ImgDynamite.Visible());
    d.key(Key::Left);
    d.moveTo(f().EtiDynamite);
    EXPECT_EQ(f().EtiDynamite.cursor().picture, f().ImgMain2.picture());
    d.click(f().EtiDynamite);
    EXPECT_EQ(game().Module1.ObjDynamite, 1);
    EXPECT_FALSE(f().ImgDynamite.Visible());
    EXPECT_FALSE(f().EtiDynamite.Enabled());
    d.key(Key::Left, 19);
    EXPECT_EQ(f().ImgLoup.Left(), 3000);
}

// The wolf standing before the door: a click on the door beside him, where his
// picture is not drawn, knocks as anywhere else on it, and the pointer there
// shows the door's own cursor.
TEST_F(Form10Test, TheDoorBesideTheWolfTakesTheClick) {
    arriveAtStrawHouse();
    d.advance(10700);
    while (f().ImgLoup.Left() + f().ImgLoup.Width() < f().EtiPorte.Left() + f().EtiPorte.Width())
        d.key(Key::Right);
    const QPoint beside = besideTheWolf(f().ImgLoup, f().EtiPorte);
    ASSERT_GE(beside.x(), 0) << "the wolf stands clear of the door";
    ASSERT_TRUE(f().EtiPorte.Enabled());
    EXPECT_EQ(f().cursorAt(beside.x(), beside.y()), f().EtiPorte.cursor());
    d.clickAt(f(), beside.x(), beside.y());
    EXPECT_EQ(f().Phase, Form10::MarcheADroite); // he walks to the door, from its left
}
