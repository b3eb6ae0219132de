// The wood house: the arrival on the virtual clock, the arrow game's right keys,
// faults and countdown, the fall, the lighter, the second pig and both exits.
#include "PigsPlay.h"
#include "scenes/hare_tortoise/Form8.h"
#include "scenes/WindowList.h"

#include <set>

using namespace vx;

class Form11Test : public PigsTest {
protected:
    Form11& f() { return bois(); }
    int marks() {
        int n = 0;
        for (Label* m : {&f().EtiF1, &f().EtiF2, &f().EtiF3, &f().EtiF4, &f().EtiF5})
            n += m->Visible();
        return n;
    }
    int greenBoxes() {
        int n = 0;
        for (Label* b : {&f().EtiGauche, &f().EtiBas, &f().EtiDroite})
            n += b->BackColor() == kSlotInUse;
        return n;
    }
    void startGame() {
        arriveAtWoodHouse();
        woodRules();
        d.click(f().EtiIci);
        ASSERT_EQ(f().Phase, Form11::Fleches);
    }
};

// The arrival: the two pigs turn, cry, the second runs up into his house (27
// ticks, ending at 2895) while the third runs off; the taunt; the door.
TEST_F(Form11Test, ArrivalSequenceOnTheClock) {
    arriveAtWoodHouse();
    EXPECT_EQ(f().Restant, 40);
    EXPECT_EQ(f().EtiCoup.Caption(), QStringLiteral("40"));
    EXPECT_EQ(f().Secondes, 20);
    EXPECT_EQ(f().Cible, Form11::Gauche);
    d.advance(1900);
    EXPECT_EQ(f().ImgLoup.Left(), 2100);
    d.advance(100);
    EXPECT_EQ(f().ImgCochon2.picture(), f().ImgCochon2g.picture());
    EXPECT_EQ(f().ImgCochon3.picture(), f().ImgCochon3g.picture());
    d.advance(1000);
    EXPECT_TRUE(f().EtiAH.Visible() && f().Lgn3.Visible() && f().Lgn4.Visible());
    d.advance(2000);
    EXPECT_FALSE(f().EtiAH.Visible());
    EXPECT_EQ(f().ImgCochon2.picture(), f().ImgCochon2d.picture());
    d.advance(2500);
    EXPECT_EQ(f().Phase, Form11::Fuite);
    EXPECT_FALSE(f().ImgCochon2.Visible());
    EXPECT_TRUE(f().ImgCochon3.Visible());
    d.advance(100);
    EXPECT_EQ(f().Phase, Form11::Moquerie);
    EXPECT_EQ(f().ImgCochon2.Top(), 2895);
    d.advance(1000);
    EXPECT_TRUE(f().EtiTexte.Visible() && f().Lgn6.Visible());
    d.advance(2000);
    EXPECT_EQ(f().Phase, Form11::AttentePorte);
    EXPECT_TRUE(f().EtiPorte.Enabled());
}

// At the door: the rules, both boards, the countdown showing 20, no slot or map.
TEST_F(Form11Test, DoorShowsTheRulesAndTheBoards) {
    arriveAtWoodHouse();
    game().window<Form8>().ImgMap.show();
    f().ImgMap.show();
    woodRules();
    EXPECT_EQ(f().ImgLoup.Left(), 6700);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupgauche.picture());
    for (Control* c : std::initializer_list<Control*>{&f().EtiReglements, &f().EtiTexte2, &f().EtiIci,
             &f().Cdr1, &f().Cdr2, &f().EtiDécompte, &f().EtiBas, &f().EtiGauche, &f().EtiDroite, &f().ImgBas,
             &f().ImgDroite, &f().ImgGauche})
        EXPECT_TRUE(c->Visible()) << c->name().toStdString();
    for (Control* c :
        std::initializer_list<Control*>{&f().ImgMap, &f().EtiObjets, &f().EtiBoite, &f().ImgObjet})
        EXPECT_FALSE(c->Visible()) << c->name().toStdString();
    EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("20"));
    EXPECT_EQ(greenBoxes(), 0);
    d.key(Key::Left); // the keys do nothing while the rules show
    EXPECT_EQ(marks(), 0);
    EXPECT_EQ(f().ImgLoup.Left(), 6700);
}

// A right key lights a new direction and counts down; a wrong arrow is a fault;
// the up arrow is neither.
TEST_F(Form11Test, KeysScoreOrCountAsFaults) {
    startGame();
    EXPECT_EQ(greenBoxes(), 1);
    EXPECT_EQ(f().Cible, asked() == Key::Left   ? Form11::Gauche
                         : asked() == Key::Down ? Form11::Bas
                                                : Form11::Droite);
    pressAsked(3);
    EXPECT_EQ(f().Restant, 37);
    EXPECT_EQ(f().EtiCoup.Caption(), QStringLiteral("37"));
    EXPECT_EQ(greenBoxes(), 1);
    EXPECT_EQ(marks(), 0);
    d.key(Key::Up, 5);
    EXPECT_EQ(f().Restant, 37);
    EXPECT_EQ(marks(), 0);
    d.key(wrong());
    d.key(wrong());
    EXPECT_TRUE(f().EtiF1.Visible() && f().EtiF2.Visible());
    EXPECT_FALSE(f().EtiF3.Visible());
    EXPECT_EQ(f().Restant, 37);
    d.key(Key::Space);
    EXPECT_EQ(marks(), 2);
}

// Over many right keys each of the three directions is asked.
TEST_F(Form11Test, EveryDirectionIsAsked) {
    startGame();
    std::set<int> seen;
    for (int i = 0; i < 30; ++i) {
        seen.insert(asked());
        pressAsked(1);
    }
    EXPECT_EQ(seen, (std::set<int>{Key::Left, Key::Down, Key::Right}));
}

// Four faults and the forty right keys still bring the house down; the second
// pig shows 400 twips higher, the lighter may be taken, the boards go.
TEST_F(Form11Test, FortyRightKeysBringTheHouseDown) {
    game().window<Form8>().ImgMap.show();
    startGame();
    d.key(wrong(), 4);
    ASSERT_EQ(marks(), 4);
    pressAsked(39);
    EXPECT_EQ(boxCount(), 0);
    d.host().answer(MsgResult::Ok);
    pressAsked(1);
    EXPECT_EQ(lastBox().title, QStringLiteral("FÉLICITATION"));
    EXPECT_EQ(lastBox().text,
        QStringLiteral("Vous avez détruit la maison en bois.  Vous pouvez maintenant manger le "
                       "deuxième cochon."));
    EXPECT_EQ(lastBox().style, 0);
    EXPECT_EQ(f().Phase, Form11::MaisonTombee);
    EXPECT_FALSE(f().ImgMaison.Visible());
    EXPECT_TRUE(f().ImgCochon2.Visible() && f().ImgCochon2.Enabled());
    EXPECT_EQ(f().ImgCochon2.Top(), 2895 - 400);
    EXPECT_FALSE(f().MinDécompte.Enabled());
    EXPECT_TRUE(f().EtiAllumeur.Enabled());
    for (Control* c : std::initializer_list<Control*>{&f().EtiBas, &f().EtiGauche, &f().EtiDroite, &f().Cdr1,
             &f().EtiDécompte, &f().Cdr2, &f().ImgBas, &f().ImgGauche, &f().ImgDroite})
        EXPECT_FALSE(c->Visible()) << c->name().toStdString();
    EXPECT_FALSE(f().EtiF1.shownInWindow()); // the marks go with their frame
    for (Control* c :
        std::initializer_list<Control*>{&f().ImgMap, &f().EtiObjets, &f().EtiBoite, &f().ImgObjet})
        EXPECT_TRUE(c->Visible()) << c->name().toStdString();
    d.advance(30000);
    EXPECT_EQ(game().Module1.Vie, 10);
    EXPECT_EQ(boxCount(), 1);
}

// The fifth fault: the arrest, the marks cleared, 20 and 40 again, the rules, one
// life; the next game lights only the newly asked box.
TEST_F(Form11Test, FifthFaultArrestsTheWolf) {
    startGame();
    pressAsked(5);
    d.key(wrong(), 4);
    ASSERT_EQ(marks(), 4);
    d.advance(3000);
    d.host().answer(MsgResult::Ok);
    QString badgeAtBox;
    d.host().onBox = [&](const BoxRecord&) { badgeAtBox = f().EtiVie.Caption(); };
    d.key(wrong());
    d.host().onBox = nullptr;
    EXPECT_EQ(badgeAtBox, QStringLiteral("10")); // the box, then the life
    EXPECT_EQ(lastBox().title, QStringLiteral("Vous êtes mort..."));
    EXPECT_EQ(lastBox().text,
        QStringLiteral("Vous n'avez plus de force dans vos poumons. La Police vous a arrêter, "
                       "car vous n'avez pas pu vous sauver."));
    EXPECT_EQ(game().Module1.Vie, 9);
    for (int n : game().sceneNumbers())
        EXPECT_EQ(game().scene(n).livesLabel().Caption(), QStringLiteral("9")) << n;
    EXPECT_EQ(marks(), 0);
    EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("20"));
    EXPECT_EQ(f().EtiCoup.Caption(), QStringLiteral("40"));
    EXPECT_EQ(f().Restant, 40);
    EXPECT_TRUE(f().EtiReglements.Visible() && f().EtiIci.Visible() && f().EtiTexte2.Visible());
    EXPECT_EQ(greenBoxes(), 0);
    EXPECT_FALSE(f().MinDécompte.Enabled());
    EXPECT_EQ(f().Phase, Form11::Fleches);
    d.key(wrong()); // nothing while the rules show
    EXPECT_EQ(marks(), 0);
    d.advance(60000);
    EXPECT_EQ(boxCount(), 1);
    d.click(f().EtiIci);
    EXPECT_EQ(greenBoxes(), 1);
    EXPECT_TRUE(f().MinDécompte.Enabled());
}

// Without a key the countdown shows 19 … 0 and arrests the wolf 22 s after the start.
TEST_F(Form11Test, CountdownArrestsTheWolf) {
    startGame();
    const std::int64_t start = d.nowMs();
    d.advance(1000);
    EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("19"));
    d.key(wrong(), 2);
    d.advance(19000);
    EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("0"));
    d.advance(int(start + 22000 - 1 - d.nowMs()));
    EXPECT_EQ(boxCount(), 0);
    d.host().answer(MsgResult::Ok);
    QString badgeAtBox;
    d.host().onBox = [&](const BoxRecord&) { badgeAtBox = f().EtiVie.Caption(); };
    d.advance(1);
    d.host().onBox = nullptr;
    EXPECT_EQ(badgeAtBox, QStringLiteral("10")); // the box, then the life
    EXPECT_EQ(lastBox().title, QStringLiteral("Vous êtes mort..."));
    EXPECT_EQ(lastBox().text,
        QStringLiteral("Vous n'avez pas réussit à détruire la maison en bois.  La Police vous a arrêté."));
    EXPECT_EQ(game().Module1.Vie, 9);
    EXPECT_EQ(marks(), 0);
    EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("20"));
    EXPECT_TRUE(f().EtiReglements.Visible());
    d.advance(60000);
    EXPECT_EQ(boxCount(), 1);
}

// The right edge warns before the fall; after it, asks while the second pig
// stands; Yes goes on to the brick house and starts its sequence.
TEST_F(Form11Test, RightEdgeLeadsToTheBrickHouse) {
    arriveAtWoodHouse();
    d.advance(10600);
    d.key(Key::Right, 83);
    ASSERT_EQ(f().ImgLoup.Left(), 10400);
    d.host().answer(MsgResult::Ok);
    d.key(Key::Right);
    EXPECT_EQ(lastBox().text,
        QStringLiteral("Vous n'avez pas encore manger le cochon.  Vous devez le manger avant de passer."));
    EXPECT_EQ(game().activeForm(), &f());
}

TEST_F(Form11Test, LeavingAfterTheFall) {
    startGame();
    d.host().answer(MsgResult::Ok);
    pressAsked(40);
    ASSERT_EQ(f().Phase, Form11::MaisonTombee);
    d.key(Key::Right, 37);
    ASSERT_EQ(f().ImgLoup.Left(), 10400);
    d.host().answer(MsgResult::No);
    d.key(Key::Right);
    EXPECT_EQ(lastBox().style, MsgStyle::YesNo + MsgStyle::Critical);
    EXPECT_EQ(game().activeForm(), &f());
    d.click(f().ImgCochon2);
    EXPECT_FALSE(f().ImgCochon2.Visible());
    d.key(Key::Right);
    EXPECT_EQ(game().activeForm(), &briques());
    EXPECT_FALSE(f().Visible());
    EXPECT_FALSE(f().MinAni.Enabled());
    EXPECT_TRUE(briques().MinAni.Enabled());
}

// From the taunt on the wolf may walk back to the straw house, which does not
// start its own sequence again; coming back from there, this one goes on.
TEST_F(Form11Test, LeftEdgeBackToTheStrawHouseAndOn) {
    blowStrawHouseDown();
    d.click(paille().ImgCochon1);
    d.key(Key::Right, 37);
    ASSERT_EQ(paille().ImgLoup.Left(), 10400);
    d.key(Key::Right);
    ASSERT_EQ(game().activeForm(), &f());
    d.advance(8600); // the taunt
    ASSERT_EQ(f().Phase, Form11::PorteOuverte);
    d.key(Key::Left, 39);
    ASSERT_EQ(f().ImgLoup.Left(), -1800);
    d.key(Key::Left);
    EXPECT_EQ(game().activeForm(), &paille());
    EXPECT_FALSE(f().Visible());
    EXPECT_FALSE(f().MinAni.Enabled());
    EXPECT_FALSE(paille().MinAni.Enabled());
    EXPECT_EQ(paille().ImgLoup.Left(), 10400); // where he stood when he left
    d.advance(5000);
    EXPECT_EQ(f().Phase, Form11::PorteOuverte); // frozen
    EXPECT_FALSE(f().EtiPorte.Enabled());
    d.key(Key::Right);
    EXPECT_EQ(game().activeForm(), &f());
    EXPECT_EQ(f().ImgLoup.Left(), -1800);
    d.advance(2000);
    EXPECT_EQ(f().Phase, Form11::AttentePorte);
    EXPECT_TRUE(f().EtiPorte.Enabled());
}

// The lighter is taken only with the wolf strictly between 3000 and 5000.
TEST_F(Form11Test, LighterTakenOnlyWithinReach) {
    startGame();
    d.host().answer(MsgResult::Ok);
    pressAsked(40);
    d.key(Key::Left, 17);
    ASSERT_EQ(f().ImgLoup.Left(), 5000);
    d.moveTo(f().EtiAllumeur);
    EXPECT_EQ(f().EtiAllumeur.cursor().picture, f().ImgMain1.picture());
    d.click(f().EtiAllumeur);
    EXPECT_EQ(game().Module1.ObjAllumeur, 0);
    d.key(Key::Left);
    d.moveTo(f().EtiAllumeur);
    EXPECT_EQ(f().EtiAllumeur.cursor().picture, f().ImgMain2.picture());
    d.click(f().EtiAllumeur);
    EXPECT_EQ(game().Module1.ObjAllumeur, 1);
    EXPECT_FALSE(f().ImgAllumeur.Visible());
    EXPECT_FALSE(f().EtiAllumeur.Enabled());
}
