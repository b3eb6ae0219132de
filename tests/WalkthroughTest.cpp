// The game played as a player would, from the introduction as far as the story
// is told: the forest entrance, the sign puzzle, the hat in the forest, the way
// out to grandmother's house, grandmother's story and the chain-saw, the logs
// and the way east to the hare's meadow.
#include "GameFixture.h"
#include "GrandmotherPlay.h"

#include "objectbox/Boite.h"
#include "objectbox/ObjectSlot.h"
#include "scenes/forest/Form2.h"
#include "scenes/forest/Form3.h"
#include "scenes/forest/Form4.h"
#include "scenes/grandmother/Form5.h"
#include "scenes/hare_tortoise/Form8.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Intro.h"
#include <cstdlib>

using namespace vx;

class Walkthrough : public GameTest {};

TEST_F(Walkthrough, FromTheIntroductionToTheHaresMeadow) {
    // The introduction plays to its end and hands over to the wolf's house.
    d.start();
    d.advance(25000);
    Form1& house = game().form1();
    ASSERT_TRUE(house.Visible());
    EXPECT_FALSE(game().intro().Visible());
    EXPECT_EQ(house.EtiVie.Caption(), QStringLiteral("10"));

    // Out of the house by the right edge, along the road to the sign.
    d.key(Key::Right, 53);
    Form2& entree = game().form2();
    ASSERT_TRUE(entree.Visible());
    d.key(Key::Right, 90); // up against the tree
    EXPECT_EQ(entree.ImgLoup.Left(), 6620);
    d.moveTo(entree.EtiPencarte);
    EXPECT_EQ(entree.EtiPencarte.cursor().picture, entree.ImgMain2.picture());
    d.click(entree.EtiPencarte);

    // The sign puzzle: every tile dragged into its own cell.
    Form3& pencarte = game().form3();
    ASSERT_TRUE(pencarte.Visible());
    for (int k = 0; k < 9; ++k) {
        d.moveTo(pencarte.ImgTuile(k));
        d.drag(pencarte.ImgTuile(k), pencarte.ImgBonne(k));
    }
    d.click(pencarte.EtiBouton);
    EXPECT_EQ(pencarte.EtiTexte.Caption(), QStringLiteral("CORRECT"));
    EXPECT_EQ(d.host().beeps(), 1);
    d.click(pencarte.CmdQuitter);
    ASSERT_TRUE(entree.Visible());
    EXPECT_TRUE(entree.ImgPencarte.Visible());
    EXPECT_TRUE(entree.ImgMap.Visible());

    // Back to the path; the arrow pulses; into the forest.
    d.key(Key::Left, 30); // 3620
    d.advance(100);
    ASSERT_TRUE(entree.ImgFleche.Visible());
    d.host().answer(MsgResult::Yes);
    d.click(entree.ImgFleche);
    Form4& foret = game().form4();
    ASSERT_TRUE(foret.Visible());

    // A left exit leads to the clearing with the hat; it is taken in the middle.
    // Walks out by one edge as a player would: first along the road to the
    // crossroads, then straight on until the forest changes.
    auto walk = [&](int key) {
        const bool vertical = key == Key::Up || key == Key::Down;
        for (int i = 0; i < 200; ++i) {
            const int pos = vertical ? foret.ImgLoup.Left() : foret.ImgLoup.Top();
            const int mid = vertical ? 4800 : 3800;
            if (std::abs(pos - mid) < 100) break;
            d.key(vertical ? (pos < mid ? Key::Right : Key::Left) : (pos < mid ? Key::Down : Key::Up));
        }
        const Form* before = game().activeForm();
        for (int i = 0; i < 200 && game().activeForm() == before; ++i) {
            const int c = foret.Chemin;
            d.key(key);
            if (foret.Chemin != c) break;
        }
    };
    d.key(Key::Up, 40); // to the middle of the crossroads (Top 3800)
    walk(Key::Left);
    EXPECT_EQ(foret.Chemin, -1);
    while (foret.ImgLoup.Left() > 4800)
        d.key(Key::Left);
    d.advance(20);
    EXPECT_TRUE(foret.ImgChapeau.Visible());
    EXPECT_TRUE(foret.EtiChapeau.Enabled());
    d.click(foret.EtiChapeau);
    EXPECT_EQ(game().Module1.ObjChapeau, 1);
    EXPECT_FALSE(foret.ImgChapeau.Visible());

    // The hat is now in the box, and can be put in hand.
    d.click(foret.EtiObjets);
    ASSERT_TRUE(game().boite().ImgChapeau.Visible());
    d.click(game().boite().ImgChapeau);
    d.clickAt(foret, 5000, 5000);
    d.click(foret.ImgObjet);
    EXPECT_TRUE(objectslot::enService(house, Objet::Chapeau));

    // Out of the clearing by the right edge: the count starts again from 0.
    walk(Key::Right);
    EXPECT_EQ(foret.Chemin, 0);
    // The route of the map: right, up, up, left, down, left, up, up.
    for (int key : {Key::Right, Key::Up, Key::Up, Key::Left, Key::Down, Key::Left, Key::Up, Key::Up})
        walk(key);
    Form5& mereGrand = game().form5();
    EXPECT_TRUE(mereGrand.Visible());
    EXPECT_FALSE(foret.Visible());
    EXPECT_EQ(mereGrand.ImgLoup.Left(), -1080);
    EXPECT_TRUE(mereGrand.MinFleche.Enabled());
    EXPECT_TRUE(mereGrand.ImgMap.Visible());
    EXPECT_EQ(game().Module1.Vie, 10);

    // Grandmother's house: in by the door, her questions, the clothes hunt across
    // the two bedrooms, the rhyme.
    grandmother::enterHouse(d);
    grandmother::passInterrogation(d);
    grandmother::huntClothes(d);
    grandmother::answerRhyme(d);
    Form6& chambre = game().form6();
    EXPECT_EQ(game().Module1.Vie, 10);

    // Her chain-saw from the floor, then out by the side door.
    grandmother::walkTo(d, chambre.ImgLoup, 7900);
    d.moveTo(chambre.EtiChain);
    d.click(chambre.EtiChain);
    EXPECT_EQ(game().Module1.ObjChain, 1);
    grandmother::walkTo(d, chambre.ImgLoup, 900);
    ASSERT_TRUE(chambre.EtiPorte2.Enabled());
    d.click(chambre.EtiPorte2);
    ASSERT_TRUE(mereGrand.Visible());
    EXPECT_EQ(game().Module1.DejaVisite, 1);

    // The chain-saw in hand and in use; the logs cut; east to the meadow.
    d.click(mereGrand.EtiObjets);
    d.click(game().boite().ImgChain);
    d.clickAt(mereGrand, 5000, 1000);
    d.click(mereGrand.ImgObjet);
    EXPECT_TRUE(objectslot::enService(mereGrand, Objet::Chain));
    grandmother::walkTo(d, mereGrand.ImgLoup, 7720);
    ASSERT_TRUE(mereGrand.EtiBois.Enabled());
    d.host().answer(MsgResult::Ok);
    d.click(mereGrand.EtiBois);
    EXPECT_EQ(lastBox().title, QStringLiteral("FÉLICITATION!"));
    grandmother::walkTo(d, mereGrand.ImgLoup, 10320);
    d.key(Key::Right);
    EXPECT_TRUE(game().form8().Visible());
    EXPECT_FALSE(mereGrand.Visible());
}

// Every life lost where it costs least — the wrong first answer to grandmother —
// and the game ends on "JEU TERMINÉ" as the wolf is thrown out the tenth time.
TEST_F(Walkthrough, LosingEveryLifeEndsTheGame) {
    d.startAtHouse();
    game().form1().hide();
    Form5& mereGrand = game().form5();
    mereGrand.ImgLoup.setLeft(-1080);
    mereGrand.MinFleche.start();
    mereGrand.show(); // as the forest hands him over
    Form6& chambre = game().form6();
    for (int vie = 10; vie >= 1; --vie) {
        SCOPED_TRACE(vie);
        grandmother::enterHouse(d);
        d.advance(3400 + 2000 + 10);
        ASSERT_EQ(chambre.EtiTexte.Caption(), QStringLiteral("Qui es-tu?"));
        d.host().answer(MsgResult::Ok); // thrown out
        if (vie == 1) d.host().answer(MsgResult::Ok); // the end of the game
        d.click(chambre.Opt1);
        EXPECT_EQ(game().Module1.Vie, vie - 1);
        if (vie > 1) {
            ASSERT_TRUE(mereGrand.Visible());
            EXPECT_EQ(mereGrand.EtiVie.Caption(), QString::number(vie - 1));
        }
    }
    EXPECT_EQ(lastBox().title, QStringLiteral("JEU TERMINÉ"));
    EXPECT_EQ(lastBox().text,
        QStringLiteral("Vous n'avez malheureusment plus de vie...  Vous devez recommencer le jeu."));
    EXPECT_TRUE(game().ended());
    EXPECT_TRUE(d.host().ended());
}
