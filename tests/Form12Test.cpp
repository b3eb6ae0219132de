// The brick house: the arrival, the dynamite laid and lit only with this scene's
// own pictures in use, the run-off, the explosion (its dots, its length, where it
// ends), the third pig and the exits; and the three houses played from the straw
// house's arrival to the forest entrance.
#include "PigsPlay.h"
#include "frontend/painter/Painter.h"
#include "scenes/forest/Form2.h"
#include "scenes/WindowList.h"

#include <QImage>
#include <set>

using namespace vx;

namespace {

// A window of the test's own whose timer looks at the brick house whenever the
// game yields, as the explosion does between two dots.
class Probe : public Form {
public:
    explicit Probe(Runtime& r) : Form(r, QStringLiteral("Probe"), QStringLiteral("Probe"), 1500, 1500) {}
    std::function<void()> look;
    Timer MinRegard{*this, "MinRegard", 1, true, [this] { look(); }};
};

} // namespace

class Form12Test : public PigsTest {
protected:
    Form12& f() { return briques(); }
    void bothObjectsTaken() {
        game().Module1.ObjDynamite = 1; // taken at the straw house
        game().Module1.ObjAllumeur = 1; // taken at the wood house
    }
    void atTheDoor() {
        arriveAtBrickHouse();
        d.advance(9000);
        ASSERT_EQ(f().Phase, Form12::AttenteDynamite);
    }
    void layDynamite() {
        inHand(f(), game().window<Boite>().ImgDynamite);
        d.host().answer(MsgResult::Ok);
        d.click(f().EtiPorte);
        ASSERT_TRUE(f().ImgDynamite.Visible());
    }
    void light() {
        inHand(f(), game().window<Boite>().ImgAllumeur);
        d.host().answer(MsgResult::Ok);
        d.click(f().ImgDynamite);
        ASSERT_EQ(f().Phase, Form12::Meche);
    }
};

// The arrival: the pig turns, cries, runs up into his house in 11 ticks; the taunt; the door.
TEST_F(Form12Test, ArrivalSequenceOnTheClock) {
    arriveAtBrickHouse();
    d.advance(100);
    EXPECT_TRUE(f().ImgLoup.Visible());
    EXPECT_EQ(f().ImgLoup.Left(), -3000);
    d.advance(1800);
    EXPECT_EQ(f().ImgLoup.Left(), 2100);
    EXPECT_EQ(f().Phase, Form12::Retournement);
    d.advance(100);
    EXPECT_EQ(f().ImgCochon3.picture(), f().ImgCochon3g.picture());
    d.advance(1000);
    EXPECT_TRUE(f().EtiAH.Visible() && f().Lgn3.Visible());
    d.advance(2000);
    EXPECT_FALSE(f().EtiAH.Visible());
    EXPECT_EQ(f().ImgCochon3.picture(), f().ImgCochon3d.picture());
    EXPECT_EQ(f().ImgCochon3.Top(), 4395);
    d.advance(1000);
    EXPECT_FALSE(f().ImgCochon3.Visible());
    EXPECT_EQ(f().ImgCochon3.Top(), 3795);
    EXPECT_EQ(f().Phase, Form12::Moquerie);
    d.advance(1000);
    EXPECT_TRUE(f().EtiTexte.Visible() && f().Lgn6.Visible());
    d.advance(2000);
    EXPECT_FALSE(f().EtiTexte.Visible());
    EXPECT_TRUE(f().EtiPorte.Enabled());
    EXPECT_EQ(f().Phase, Form12::AttenteDynamite);
}

// The door takes the dynamite only when this scene's own dynamite is in use.
TEST_F(Form12Test, DoorWithoutTheDynamiteInUseWarns) {
    bothObjectsTaken();
    atTheDoor();
    const QString warning = QStringLiteral("Vous n'avez pas assez de souffle pour détruire cette maison.");
    // Nothing in hand.
    d.host().answer(MsgResult::Ok);
    d.click(f().EtiPorte);
    EXPECT_EQ(lastBox().text, warning);
    // The dynamite in hand but idle.
    d.click(f().EtiObjets);
    d.click(game().window<Boite>().ImgDynamite);
    d.host().answer(MsgResult::Ok);
    d.click(f().EtiPorte);
    EXPECT_EQ(lastBox().text, warning);
    EXPECT_EQ(lastBox().title, QStringLiteral("AVERTISSEMENT"));
    // The lighter in use.
    inHand(f(), game().window<Boite>().ImgAllumeur);
    d.host().answer(MsgResult::Ok);
    d.click(f().EtiPorte);
    EXPECT_EQ(lastBox().text, warning);
    // The box's own dynamite picture looks the same but is not this scene's.
    f().ImgObjet.setPicture(game().window<Boite>().ImgDynamite.picture());
    d.host().answer(MsgResult::Ok);
    d.click(f().EtiPorte);
    EXPECT_EQ(lastBox().text, warning);
    EXPECT_FALSE(f().ImgDynamite.Visible());
    EXPECT_TRUE(f().EtiPorte.Enabled());
}

// Laid with the dynamite in use; lit only with the lighter in use; then the wolf runs off.
TEST_F(Form12Test, DynamiteLaidThenLit) {
    bothObjectsTaken();
    atTheDoor();
    layDynamite();
    EXPECT_EQ(lastBox().title, QStringLiteral("FÉLICITATION!"));
    EXPECT_EQ(lastBox().text, QStringLiteral("Vous avez déposé une dynamite sur le bord de la porte."));
    EXPECT_FALSE(f().EtiPorte.Enabled());
    d.click(f().ImgDynamite); // the dynamite still in hand: nothing
    EXPECT_EQ(boxCount(), 1);
    EXPECT_EQ(f().Phase, Form12::AttenteDynamite);
    light();
    EXPECT_EQ(lastBox().text, QStringLiteral("Vous venez d'allumer la dynamite."));
    EXPECT_FALSE(f().ImgDynamite.Visible());
    EXPECT_TRUE(f().ImgDynAllu.Visible());
    d.key(Key::Left); // the wolf runs, he does not walk
    EXPECT_EQ(f().ImgLoup.Left(), 2100);
    d.advance(100);
    EXPECT_EQ(f().ImgLoup.Left(), 2400);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupdroit.picture());
    ASSERT_TRUE(advanceUntil([&] { return f().Phase == Form12::Explosion; }, 5000));
    EXPECT_EQ(f().ImgLoup.Left(), 12000 + 300);
}

// The wolf standing over the laid dynamite and before the door: the dynamite
// beside his legs is lit by a click there, as anywhere else on it.
TEST_F(Form12Test, TheDynamiteUnderTheWolfIsLitBesideHim) {
    bothObjectsTaken();
    atTheDoor();
    layDynamite();
    // He steps over it.
    Image& loup = f().ImgLoup;
    Image& dynamite = f().ImgDynamite;
    for (int i = 0; i < 40 && loup.absLeft() + 200 > dynamite.absLeft(); ++i)
        d.key(Key::Left);
    for (int i = 0; i < 40 && besideTheWolf(loup, dynamite).x() < 0; ++i)
        d.key(Key::Right);
    const QPoint beside = besideTheWolf(loup, dynamite);
    ASSERT_GE(beside.x(), 0) << "the wolf never stood over the dynamite";
    inHand(f(), game().window<Boite>().ImgAllumeur);
    d.host().answer(MsgResult::Ok);
    d.clickAt(f(), beside.x(), beside.y());
    EXPECT_EQ(f().Phase, Form12::Meche);
    EXPECT_EQ(lastBox().text, QStringLiteral("Vous venez d'allumer la dynamite."));
}

// The explosion: 400 dots of 15 to 34 px in colours 4, 12 and 14 drawn one by
// one over the house, each after a reseed and a 0.01 s pause, then the forest
// entrance without its tree and the wolf at 10500 facing left.
TEST_F(Form12Test, ExplosionDrawsItsDotsThenEndsAtTheForestEntrance) {
    bothObjectsTaken();
    atTheDoor();
    layDynamite();
    light();
    ASSERT_TRUE(advanceUntil([&] { return f().Phase == Form12::Explosion; }, 5000));
    std::vector<std::size_t> counts;
    std::vector<Form::Dot> dots;
    bool lastDotOnTop = true;
    Probe probe(game());
    probe.look = [&] {
        if (!f().Visible() || f().dots().empty()) return;
        if (counts.empty() || counts.back() != f().dots().size()) counts.push_back(f().dots().size());
        dots = f().dots();
        if (counts.size() == 200) {
            // Half-way: the last dot shows over the house and everything else:
            // at its centre the flame of its heart (or its ember), which neither
            // the bricks nor another spark's red or yellow edge are.
            const Form::Dot& last = dots.back();
            const QImage shot = renderForm(f());
            const QColor centre = shot.pixelColor(last.x / 15, last.y / 15);
            lastDotOnTop = centre.red() >= 250 && centre.green() >= 120 && centre.blue() >= 25;
        }
    };
    d.advance(1999);
    EXPECT_TRUE(f().ImgDynAllu.Visible());
    d.advance(1);
    ASSERT_EQ(dots.size(), 400u);
    EXPECT_EQ(counts.size(), 400u); // one dot at each yield
    EXPECT_TRUE(lastDotOnTop);
    std::set<BgrColor> colours;
    std::set<int> widths;
    for (const Form::Dot& dot : dots) {
        EXPECT_GE(dot.widthPx, 15);
        EXPECT_LE(dot.widthPx, 34);
        EXPECT_GE(dot.x, 3100);
        EXPECT_LE(dot.x, 7599);
        EXPECT_GE(dot.y, 300);
        EXPECT_LE(dot.y, 5299);
        colours.insert(dot.color);
        widths.insert(dot.widthPx);
    }
    EXPECT_EQ(colours, (std::set<BgrColor>{qbColor(4), qbColor(12), qbColor(14)}));
    EXPECT_GT(widths.size(), 15u); // a fresh draw each time, not one size
    Form2& entree = game().window<Form2>();
    EXPECT_EQ(game().activeForm(), &entree);
    EXPECT_FALSE(f().Visible());
    EXPECT_TRUE(f().dots().empty());
    EXPECT_FALSE(entree.ImgArbre.Visible());
    EXPECT_EQ(entree.ImgLoup.Left(), 10500);
    EXPECT_EQ(entree.ImgLoup.picture(), entree.ImgLoupgauche.picture());
    EXPECT_FALSE(f().ImgMaison.Visible());
    EXPECT_FALSE(f().ImgDynBoom.Visible());
    EXPECT_TRUE(f().ImgCochon3.Visible());
    EXPECT_TRUE(f().ImgCochon3.Enabled());
    EXPECT_EQ(f().ImgCochon3.Top(), 3300);
    EXPECT_EQ(f().Phase, Form12::MaisonTombee);
}

// The explosion takes at least its 400 pauses of 0.01 s.
TEST_F(Form12Test, ExplosionLastsAtLeastFourSeconds) {
    bothObjectsTaken();
    atTheDoor();
    layDynamite();
    light();
    ASSERT_TRUE(advanceUntil([&] { return f().Phase == Form12::Explosion; }, 5000));
    d.advance(1999);
    const std::int64_t from = d.nowMs();
    d.advance(1);
    ASSERT_EQ(game().activeForm(), &game().window<Form2>());
    EXPECT_GE(d.nowMs() - from, 4000);
}

// Back from the forest entrance at 10500: the pig is eaten wherever the wolf
// stands, and leaving then enables the wolf of the wolf's house.
TEST_F(Form12Test, EatingThePigThenLeavingEnablesTheHousesWolf) {
    bothObjectsTaken();
    atTheDoor();
    layDynamite();
    light();
    game().window<Form1>().ImgLoup.setEnabled(false); // the hat was put on at home
    ASSERT_TRUE(advanceUntil([&] { return game().activeForm() == &game().window<Form2>(); }, 8000));
    d.key(Key::Right);
    ASSERT_EQ(game().activeForm(), &f());
    EXPECT_EQ(f().ImgLoup.Left(), 10500);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupgauche.picture());
    d.click(f().ImgCochon3);
    EXPECT_FALSE(f().ImgCochon3.Visible());
    EXPECT_EQ(f().Phase, Form12::CochonMange);
    EXPECT_FALSE(game().window<Form1>().ImgLoup.Enabled());
    d.key(Key::Right);
    EXPECT_EQ(game().activeForm(), &game().window<Form2>());
    EXPECT_FALSE(f().Visible());
    EXPECT_TRUE(game().window<Form1>().ImgLoup.Enabled());
    EXPECT_EQ(game().window<Form2>().ImgLoup.picture(), game().window<Form2>().ImgLoupgauche.picture());
    EXPECT_EQ(boxCount(), 2);
}

// Leaving with the pig standing asks first; Yes leaves him there and the wolf of
// the wolf's house stays as it was.
TEST_F(Form12Test, LeavingWithThePigStandingAsksFirst) {
    bothObjectsTaken();
    atTheDoor();
    layDynamite();
    light();
    game().window<Form1>().ImgLoup.setEnabled(false); // the hat was put on at home
    ASSERT_TRUE(advanceUntil([&] { return game().activeForm() == &game().window<Form2>(); }, 8000));
    d.key(Key::Right);
    d.host().answer(MsgResult::No);
    d.key(Key::Right);
    EXPECT_EQ(lastBox().style, MsgStyle::YesNo + MsgStyle::Critical);
    EXPECT_EQ(
        lastBox().text, QStringLiteral("Vous n'avez pas manger le cochon, mais vous avez détruit la maison.  "
                                       "Voulez-vous passer quand même?"));
    EXPECT_EQ(game().activeForm(), &f());
    d.host().answer(MsgResult::Yes);
    d.key(Key::Right);
    EXPECT_EQ(game().activeForm(), &game().window<Form2>());
    EXPECT_TRUE(f().ImgCochon3.Visible());
    EXPECT_FALSE(game().window<Form1>().ImgLoup.Enabled());
    EXPECT_EQ(game().window<Form2>().ImgLoup.Left(), 10500);
}

// Before the explosion the right edge is closed; the left edge goes back to the
// wood house and freezes the arrival until the wolf comes back through it.
TEST_F(Form12Test, EdgesBeforeTheExplosion) {
    // The wood house played to its end, its pig eaten, and on to the bricks.
    arriveAtWoodHouse();
    woodRules();
    d.click(bois().EtiIci);
    d.host().answer(MsgResult::Ok);
    pressAsked(40);
    ASSERT_EQ(bois().Phase, Form11::MaisonTombee);
    d.key(Key::Left, 18);
    d.click(bois().ImgCochon2);
    ASSERT_FALSE(bois().ImgCochon2.Visible());
    d.key(Key::Right, 56);
    ASSERT_EQ(game().activeForm(), &f());
    d.advance(7000); // the taunt
    ASSERT_EQ(f().Phase, Form12::PorteOuverte);
    d.key(Key::Right, 82);
    ASSERT_EQ(f().ImgLoup.Left(), 10300);
    d.key(Key::Right);
    d.host().answer(MsgResult::Ok);
    d.key(Key::Right);
    EXPECT_EQ(lastBox().text,
        QStringLiteral("Vous n'avez pas encore manger le troisième cochon. Vous ne pouvez pas passer."));
    EXPECT_EQ(game().activeForm(), &f());
    d.key(Key::Left, 122);
    ASSERT_EQ(f().ImgLoup.Left(), -1800);
    d.key(Key::Left);
    EXPECT_EQ(game().activeForm(), &bois());
    EXPECT_FALSE(f().MinAni.Enabled());
    EXPECT_FALSE(bois().MinAni.Enabled());
    d.advance(5000);
    EXPECT_EQ(f().Phase, Form12::PorteOuverte);
    d.key(Key::Right);
    EXPECT_EQ(game().activeForm(), &f());
    EXPECT_TRUE(f().MinAni.Enabled());
    d.advance(2000);
    EXPECT_EQ(f().Phase, Form12::AttenteDynamite);
}

// The three houses as a player plays them, from the straw house's arrival to the
// explosion and the forest entrance.
TEST_F(Form12Test, FromTheStrawHouseToTheForestEntrance) {
    blowStrawHouseDown();
    d.key(Key::Left, 36);
    d.click(paille().EtiDynamite);
    ASSERT_EQ(game().Module1.ObjDynamite, 1);
    d.click(paille().ImgCochon1);
    d.key(Key::Right, 74);
    ASSERT_EQ(game().activeForm(), &bois());

    d.advance(10600);
    d.click(bois().EtiPorte);
    ASSERT_TRUE(advanceUntil([&] { return bois().EtiReglements.Visible(); }, 5000));
    d.click(bois().EtiIci);
    d.host().answer(MsgResult::Ok);
    pressAsked(40);
    ASSERT_EQ(bois().Phase, Form11::MaisonTombee);
    d.key(Key::Left, 18);
    d.click(bois().EtiAllumeur);
    ASSERT_EQ(game().Module1.ObjAllumeur, 1);
    d.click(bois().ImgCochon2);
    d.key(Key::Right, 56);
    ASSERT_EQ(game().activeForm(), &f());

    d.advance(9000);
    layDynamite();
    light();
    ASSERT_TRUE(advanceUntil([&] { return game().activeForm() == &game().window<Form2>(); }, 10000));
    EXPECT_FALSE(game().window<Form2>().ImgArbre.Visible());
    EXPECT_EQ(game().window<Form2>().ImgLoup.Left(), 10500);
    EXPECT_EQ(game().Module1.Vie, 10);
}
