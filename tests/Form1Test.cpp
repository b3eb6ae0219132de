// The wolf's house: walking, the door, the tortoise's talk, the hat.
#include "scenes/opening/Form1.h"
#include "GameFixture.h"
#include "objectbox/Boite.h"
#include "scenes/forest/Form2.h"
#include "scenes/hare_tortoise/Form13.h"
#include "scenes/opening/Form14.h"
#include "scenes/pigs/Form12.h"
#include "scenes/WindowList.h"

using namespace vx;

class Form1Test : public GameTest {
protected:
    void SetUp() override { d.startAtHouse(); }
    Form1& f() { return game().window<Form1>(); }
    // Puts the hat in use on the house's slot, as the player would.
    void hatInUse() {
        game().Module1.ObjChapeau = 1;
        d.click(f().EtiObjets);
        d.click(game().window<Boite>().ImgChapeau);
        d.click(f().ImgObjet);
    }
    void treeGone() { game().window<Form2>().ImgArbre.hide(); }
};

// The wolf starts at 5160, 4440 with his own picture, neither facing picture.
TEST_F(Form1Test, StartPosition) {
    EXPECT_EQ(f().ImgLoup.Left(), 5160);
    EXPECT_EQ(f().ImgLoup.Top(), 4440);
    EXPECT_NE(f().ImgLoup.picture(), f().ImgLoupdroit.picture());
    EXPECT_NE(f().ImgLoup.picture(), f().ImgLoupgauche.picture());
}

// Walking left stops at 3560 with the tortoise there, at 2400 without.
TEST_F(Form1Test, LeftLimits) {
    d.key(Key::Left, 30);
    EXPECT_EQ(f().ImgLoup.Left(), 3560);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupgauche.picture());
    f().ImgTortue.hide();
    f().ImgLoup.setLeft(2500);
    d.key(Key::Left, 5);
    EXPECT_EQ(f().ImgLoup.Left(), 2400);
}

// Right at 10320 or more leaves for the forest entrance, at -1080 there.
TEST_F(Form1Test, RightEdgeLeadsToTheForestEntrance) {
    d.key(Key::Right, 51);
    EXPECT_EQ(f().ImgLoup.Left(), 10260);
    EXPECT_TRUE(f().Visible());
    d.key(Key::Right);
    EXPECT_EQ(f().ImgLoup.Left(), 10360);
    d.key(Key::Right);
    EXPECT_FALSE(f().Visible());
    EXPECT_TRUE(game().window<Form2>().Visible());
    EXPECT_EQ(game().window<Form2>().ImgLoup.Left(), -1080);
    EXPECT_EQ(game().activeForm(), &game().window<Form2>());
}

// The door works strictly between 5000 and 7000; with the tortoise or the
// third pig still about it only warns.
TEST_F(Form1Test, DoorRangeAndWarning) {
    struct Case {
        int left;
        bool acts;
    } cases[] = {{5000, false}, {5100, true}, {6900, true}, {7000, false}};
    for (const Case& c : cases) {
        f().ImgLoup.setLeft(c.left);
        const int before = boxCount();
        if (c.acts) d.host().answer(MsgResult::Ok);
        d.click(f().EtiPorte);
        EXPECT_EQ(boxCount() - before, c.acts ? 1 : 0) << c.left;
        d.moveTo(f().EtiPorte);
        EXPECT_EQ(f().EtiPorte.cursor().picture, c.acts ? f().ImgMain2.picture() : f().ImgMain1.picture());
    }
    EXPECT_EQ(lastBox().title, QStringLiteral("AVERTISSEMENT"));
    EXPECT_EQ(
        lastBox().text, QStringLiteral("Vous n'avez pas tout manger les personnages dans votre village.  "
                                       "Vous ne pouvez pas entrer chez vous."));
    // Tortoise gone but the third pig uneaten: still the warning.
    f().ImgTortue.hide();
    f().ImgLoup.setLeft(5160);
    d.host().answer(MsgResult::Ok);
    d.click(f().EtiPorte);
    EXPECT_FALSE(game().exists(14));
    // Both eaten: the door window opens, the house stays behind it.
    game().window<Form12>().ImgCochon3.hide();
    d.click(f().EtiPorte);
    EXPECT_TRUE(game().window<Form14>().Visible());
    EXPECT_TRUE(f().Visible());
}

// Early in the game the tortoise asks to be left alone; a second click closes
// the bubble; facing right or too far, clicks do nothing.
TEST_F(Form1Test, TortoiseBubbleWhileTheTreeStands) {
    d.click(f().EtiTortue); // facing his own picture: nothing
    d.advance(2000);
    EXPECT_FALSE(f().FmeBulle4.Visible());
    d.key(Key::Left, 16); // 3560, facing left, near
    d.click(f().EtiTortue);
    EXPECT_FALSE(f().FmeBulle4.Visible()); // no oval at once
    d.advance(300);
    EXPECT_TRUE(f().FmeBulle4.Visible());
    d.advance(600);
    EXPECT_TRUE(f().FmeBulle2.Visible());
    EXPECT_FALSE(f().FmeBulle.Visible());
    d.advance(300);
    EXPECT_TRUE(f().FmeBulle.Visible());
    EXPECT_TRUE(f().EtiTexte.Visible());
    EXPECT_EQ(f().EtiTexte.Caption(), QStringLiteral("Laisse-moi tranquille!  J'attend quelqu'un..."));
    EXPECT_FALSE(f().MinBulles.Enabled());
    d.click(f().EtiTortue);
    EXPECT_FALSE(f().FmeBulle.Visible());
    EXPECT_FALSE(f().EtiTexte.Visible());
    EXPECT_EQ(f().TortueParle, 0);
}

// Walking right closes the bubble at once.
TEST_F(Form1Test, WalkingRightClosesTheBubble) {
    d.key(Key::Left, 16);
    d.click(f().EtiTortue);
    d.advance(1200);
    ASSERT_TRUE(f().FmeBulle.Visible());
    d.key(Key::Right);
    EXPECT_FALSE(f().FmeBulle.Visible());
    EXPECT_FALSE(f().FmeBulle4.Visible());
    EXPECT_EQ(f().TortueParle, 0);
}

// Once the tree is gone, without the hat: three lines 3 s apart, then the
// bubble closes; the keys are ignored meanwhile; it can be played again.
TEST_F(Form1Test, TortoiseAsksAboutTheHareOnceTheTreeIsGone) {
    treeGone();
    d.key(Key::Left, 16);
    d.click(f().EtiTortue);
    d.advance(1200); // bubble complete, state 1 set
    EXPECT_EQ(f().EtapeTortue, Form1::VuLeLievre);
    d.advance(50);
    EXPECT_EQ(f().EtiTexte.Caption(), QStringLiteral("Est-ce que vous avez vu le lièvre?"));
    const int left = f().ImgLoup.Left();
    d.key(Key::Right);
    EXPECT_EQ(f().ImgLoup.Left(), left); // keys ignored while she talks
    d.advance(3000);
    EXPECT_EQ(f().EtiTexte.Caption(), QStringLiteral("Parce que je dois courser avec lui..."));
    d.advance(3000);
    EXPECT_EQ(f().EtiTexte.Caption(), QStringLiteral("Où peut-il être?"));
    d.advance(3000);
    EXPECT_FALSE(f().FmeBulle.Visible());
    EXPECT_EQ(f().EtapeTortue, Form1::Muette);
    d.key(Key::Left);
    EXPECT_EQ(f().ImgLoup.Left(), left); // already at the limit, but handled
    d.click(f().EtiTortue);
    d.advance(1200);
    EXPECT_TRUE(f().FmeBulle.Visible()); // again
}

// With the hat on and the tree gone the tortoise takes him for the hare and
// leads him to the race; she leaves the house for good.
TEST_F(Form1Test, WithTheHatTheTortoiseLeadsToTheRace) {
    treeGone();
    hatInUse();
    d.key(Key::Left, 16);
    d.host().answer(MsgResult::Ok);
    d.click(f().ImgLoup);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupcg.picture());
    EXPECT_EQ(game().Module1.ChapeauMis, 1);
    EXPECT_FALSE(f().ImgLoup.Enabled());
    d.click(f().EtiTortue);
    d.advance(1200);
    EXPECT_EQ(f().EtapeTortue, Form1::Enfin);
    d.advance(50);
    EXPECT_EQ(f().EtiTexte.Caption(), QStringLiteral("Bon, enfin! Vous êtes là vous..."));
    d.advance(3000);
    EXPECT_EQ(f().EtiTexte.Caption(), QStringLiteral("Allons-y immédiatement."));
    d.advance(3000);
    EXPECT_FALSE(f().FmeBulle.Visible());
    d.advance(3000);
    EXPECT_FALSE(f().Visible());
    EXPECT_TRUE(game().window<Form13>().Visible());
    EXPECT_FALSE(f().ImgTortue.Visible());
    EXPECT_FALSE(f().EtiTortue.Enabled());
    EXPECT_FALSE(f().MinAni.Enabled());
}

// With the hat and the tree standing, the bubble cannot be closed by a click.
TEST_F(Form1Test, HatWithTheTreeStandingKeepsTheBubble) {
    hatInUse();
    d.key(Key::Left, 16);
    d.host().answer(MsgResult::Ok);
    d.click(f().ImgLoup);
    d.click(f().EtiTortue);
    d.advance(1200);
    ASSERT_TRUE(f().EtiTexte.Visible());
    d.click(f().EtiTortue);
    d.advance(1200);
    EXPECT_TRUE(f().FmeBulle.Visible());
}

// Clicking with the hat again while states 5 to 7 run restarts the bubble,
// and at its end the talk goes back to state 5.
TEST_F(Form1Test, HatClickDuringTheRaceTalkStartsItAgain) {
    treeGone();
    hatInUse();
    d.key(Key::Left, 16);
    d.host().answer(MsgResult::Ok);
    d.click(f().ImgLoup);
    d.click(f().EtiTortue);
    d.advance(1250 + 3000); // state 6 -> 7 at this tick
    EXPECT_EQ(f().EtapeTortue, Form1::FinBulle);
    d.click(f().EtiTortue);
    d.advance(1200);
    EXPECT_EQ(f().EtapeTortue, Form1::Enfin);
}

// Putting the hat on before any arrow key: the flag and the message, and the
// hat shows at the next key.
TEST_F(Form1Test, HatBeforeAnyKeyShowsAtTheNextKey) {
    hatInUse();
    d.host().answer(MsgResult::Ok);
    d.click(f().ImgLoup);
    EXPECT_EQ(lastBox().title, QStringLiteral("FÉLICITATION!"));
    EXPECT_EQ(lastBox().text, QStringLiteral("Vous avez mis le chapeau de lapin."));
    EXPECT_EQ(game().Module1.ChapeauMis, 1);
    EXPECT_NE(f().ImgLoup.picture(), f().ImgLoupcd.picture());
    d.key(Key::Right);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupcd.picture());
    d.key(Key::Left);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupcg.picture());
}

// The hat is put on only with the house's own copy in the slot and a green
// frame: a red frame, or the box's look-alike picture, does nothing.
TEST_F(Form1Test, HatOnlyWithTheHousesOwnCopyInUse) {
    game().Module1.ObjChapeau = 1;
    d.click(f().EtiObjets);
    d.click(game().window<Boite>().ImgChapeau);
    d.click(f().ImgLoup); // frame red
    EXPECT_EQ(game().Module1.ChapeauMis, 0);
    f().ImgObjet.setPicture(game().window<Boite>().ImgChapeau.picture()); // the look-alike
    f().EtiBoite.setBackColor(0x0000C000_bgr);
    d.click(f().ImgLoup);
    EXPECT_EQ(game().Module1.ChapeauMis, 0);
    EXPECT_EQ(boxCount(), 0);
}

// The wolf's cursor: the pointing hand only once the tree is gone and the
// tortoise is still there.
TEST_F(Form1Test, WolfCursor) {
    d.moveTo(f().ImgLoup);
    EXPECT_EQ(f().ImgLoup.cursor().picture, f().ImgMain1.picture());
    treeGone();
    d.moveTo(f().ImgLoup);
    EXPECT_EQ(f().ImgLoup.cursor().picture, f().ImgMain2.picture());
}
