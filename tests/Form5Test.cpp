// Grandmother's house: walking against the logs and the tree, the door and its
// question, the arrow back to the forest entrance, cutting the logs, the way
// east to the hare's meadow.
#include "scenes/grandmother/Form5.h"
#include "GameFixture.h"
#include "objectbox/Boite.h"
#include "objectbox/ObjectSlot.h"
#include "scenes/forest/Form2.h"
#include "scenes/forest/Form4.h"
#include "scenes/grandmother/Form6.h"
#include "scenes/hare_tortoise/Form8.h"
#include "scenes/opening/Form1.h"
#include "scenes/WindowList.h"

using namespace vx;

class Form5Test : public GameTest {
protected:
    Form5& f() { return game().window<Form5>(); }
    // The wolf comes out of the forest by its top edge, as the forest hands him over.
    void arriveFromForest() {
        d.startAtHouse();
        game().window<Form1>().hide();
        f().MinFleche.start();
        f().ImgLoup.setLeft(-1080);
        f().show();
        ASSERT_EQ(game().activeForm(), &f());
    }
    // Walks to Left = target with the arrow keys, from wherever he stands.
    void walkTo(int target) {
        while (f().ImgLoup.Left() < target)
            d.key(Key::Right);
        while (f().ImgLoup.Left() > target)
            d.key(Key::Left);
    }
};

// Every step is 100 twips at Top 4200; the logs stop him at 7680, the left edge
// takes him back to the top of the forest.
TEST_F(Form5Test, WalkingAgainstTheLogsAndOutByTheLeft) {
    arriveFromForest();
    d.key(Key::Right);
    EXPECT_EQ(f().ImgLoup.Left(), -980);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupdroit.picture());
    walkTo(7680);
    d.key(Key::Right, 5);
    EXPECT_EQ(f().ImgLoup.Left(), 7720); // the step from 7620 was the last
    EXPECT_EQ(f().ImgLoup.Top(), 4200);
    d.key(Key::Left);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupgauche.picture());
    walkTo(-1080);
    ASSERT_EQ(f().ImgLoup.Left(), -1080);
    d.key(Key::Left);
    EXPECT_FALSE(f().Visible());
    EXPECT_TRUE(game().window<Form4>().Visible());
    EXPECT_EQ(game().window<Form4>().ImgLoup.Top(), -240);
    EXPECT_FALSE(f().MinFleche.Enabled());
}

// The hot spots follow the position before each step: the wood only for a right
// step that starts strictly between 7380 and 7780, the door strictly between
// 3840 and 4680; any left step disables the wood.
TEST_F(Form5Test, HotSpotsFollowTheStepsStart) {
    arriveFromForest();
    struct Case {
        int from;
        int key;
        bool door;
        bool wood;
    };
    const Case cases[] = {
        {3820, Key::Right, false, false},
        {3920, Key::Right, true, false},
        {4620, Key::Right, true, false},
        {4720, Key::Right, false, false},
        {4620, Key::Left, true, false},
        {7320, Key::Right, false, false},
        {7420, Key::Right, false, true},
        {7620, Key::Left, false, false},
        {7660, Key::Right, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        f().EtiBois.setEnabled(c.key == Key::Left); // a left step must take it away
        f().ImgLoup.setLeft(c.from);
        d.key(c.key);
        EXPECT_EQ(f().EtiPorte.Enabled(), c.door);
        EXPECT_EQ(f().EtiBois.Enabled(), c.wood);
    }
}

// Above the branch of the path the arrow runs frames 1-2-3-4-5-4-3-2, each with
// its own size and the top-left corner kept; out of range it goes at once and
// comes back at frame 1.
TEST_F(Form5Test, ArrowCyclesWithEachFramesOwnSize) {
    arriveFromForest();
    walkTo(2620);
    d.advance(100);
    EXPECT_FALSE(f().ImgFleche.Visible());
    d.key(Key::Right); // 2720
    const int heights[] = {1110, 975, 885, 780, 705, 780, 885, 975};
    const int widths[] = {540, 540, 540, 540, 570, 540, 540, 540};
    const Image* frames[] = {&f().ImgFleche1, &f().ImgFleche2, &f().ImgFleche3, &f().ImgFleche4,
        &f().ImgFleche5, &f().ImgFleche4, &f().ImgFleche3, &f().ImgFleche2};
    for (int tick = 0; tick < 11; ++tick) {
        SCOPED_TRACE(tick);
        d.advance(100);
        ASSERT_TRUE(f().ImgFleche.Visible());
        EXPECT_EQ(f().ImgFleche.picture(), frames[tick % 8]->picture());
        EXPECT_EQ(f().ImgFleche.Height(), heights[tick % 8]);
        EXPECT_EQ(f().ImgFleche.Width(), widths[tick % 8]);
        EXPECT_EQ(f().ImgFleche.Left(), 3960);
        EXPECT_EQ(f().ImgFleche.Top(), 6840);
    }
    walkTo(4020);
    d.advance(100);
    EXPECT_FALSE(f().ImgFleche.Visible());
    EXPECT_EQ(f().EtapeFleche, 0);
    d.key(Key::Left); // 3920
    d.advance(100);
    EXPECT_EQ(f().ImgFleche.picture(), f().ImgFleche1.picture());

    // The arrow asks first; No keeps him here, Yes takes him to the forest entrance.
    d.host().answer(MsgResult::No);
    d.click(f().ImgFleche);
    EXPECT_EQ(lastBox().text, QStringLiteral("Voulez-vous vraiment sortir de la forêt"));
    EXPECT_EQ(lastBox().title, QStringLiteral("AVERTISSEMENT"));
    EXPECT_EQ(lastBox().style, MsgStyle::YesNo + MsgStyle::Critical);
    EXPECT_TRUE(f().Visible());
    d.host().answer(MsgResult::Yes);
    d.click(f().ImgFleche);
    EXPECT_TRUE(game().window<Form2>().Visible());
    EXPECT_FALSE(f().Visible());
    EXPECT_FALSE(f().MinFleche.Enabled());
    EXPECT_FALSE(f().ImgFleche.Visible());
}

// The door asks while grandmother's story has not been lived through: No changes
// nothing and asks again; Yes restarts the story in bedroom one. Once the wolf
// has left by the side door the door opens at once and the story keeps its step.
TEST_F(Form5Test, TheDoorAndItsQuestion) {
    arriveFromForest();
    walkTo(4120); // the step from 4020 enabled the door
    ASSERT_TRUE(f().EtiPorte.Enabled());
    game().Module1.Etape = histoire::Comptine; // a story left half-way by an earlier visit
    d.host().answer(MsgResult::No);
    d.click(f().EtiPorte);
    EXPECT_EQ(lastBox().text, QStringLiteral("Voulez-vous entrer dans la maison de mère-grand?"));
    EXPECT_TRUE(f().Visible());
    EXPECT_EQ(game().Module1.Etape, histoire::Comptine);
    d.host().answer(MsgResult::Yes);
    d.click(f().EtiPorte);
    EXPECT_EQ(boxCount(), 2);
    Form6& chambre = game().window<Form6>();
    EXPECT_TRUE(chambre.Visible());
    EXPECT_FALSE(f().Visible());
    EXPECT_EQ(game().Module1.Etape, histoire::LoupEntre);
    EXPECT_EQ(chambre.ImgLoup.Left(), 840);
    EXPECT_EQ(chambre.ImgLoup.picture(), f().ImgLoupdroit.picture());
    EXPECT_TRUE(chambre.MinAnimation.Enabled());
    EXPECT_FALSE(f().MinFleche.Enabled());

    // Later, with the story over: no question, Etape kept.
    chambre.hide();
    f().show();
    game().Module1.DejaVisite = 1;
    game().Module1.Etape = histoire::HistoireFinie;
    d.click(f().EtiPorte);
    EXPECT_EQ(boxCount(), 2);
    EXPECT_TRUE(chambre.Visible());
    EXPECT_EQ(game().Module1.Etape, histoire::HistoireFinie);
}

// The logs fall only to Form5's own chain-saw in use (green frame); then the way
// east is open as far as the meadow, until the hare race puts the tree there.
TEST_F(Form5Test, TheChainSawCutsTheLogsAndOpensTheWayEast) {
    arriveFromForest();
    walkTo(7520);
    ASSERT_TRUE(f().EtiBois.Enabled());
    d.click(f().EtiBois); // empty hands
    EXPECT_TRUE(f().ImgGrosbois.Visible());

    game().Module1.ObjChain = 1;
    d.click(f().EtiObjets);
    d.click(game().window<Boite>().ImgChain); // chosen, the frame still red
    ASSERT_EQ(f().ImgObjet.picture(), f().ImgChain.picture());
    d.click(f().EtiBois);
    EXPECT_TRUE(f().ImgGrosbois.Visible());
    EXPECT_EQ(boxCount(), 0);

    // The wood's hot spot lies over the top of the slot, which the player still
    // reaches anywhere: a click in its middle.
    ASSERT_TRUE(f().EtiBois.hitTest(f().ImgObjet.absLeft() + f().ImgObjet.Width() / 2,
        f().ImgObjet.absTop() + f().ImgObjet.Height() / 2));
    d.click(f().ImgObjet); // in use
    ASSERT_TRUE(objectslot::enService(f(), Objet::Chain));
    d.host().answer(MsgResult::Ok);
    d.click(f().EtiBois);
    EXPECT_FALSE(f().ImgGrosbois.Visible());
    EXPECT_TRUE(f().ImgBois.Visible());
    EXPECT_EQ(lastBox().text,
        QStringLiteral("Vous avez fait un passage avec votre chain-saw en coupant tout le bois."));
    EXPECT_EQ(lastBox().title, QStringLiteral("FÉLICITATION!"));
    EXPECT_EQ(lastBox().style, MsgStyle::OkOnly);

    walkTo(10320);
    d.key(Key::Right);
    EXPECT_TRUE(game().window<Form8>().Visible());
    EXPECT_FALSE(f().Visible());
    EXPECT_EQ(f().ImgLoup.Left(), 10320); // he comes back where he left
    EXPECT_FALSE(f().MinFleche.Enabled());

    // Back from the meadow after the race began: the tree bars the way again.
    game().window<Form8>().hide();
    f().show();
    f().ImgArbre.show();
    d.key(Key::Left, 30);
    d.key(Key::Right, 40);
    EXPECT_EQ(f().ImgLoup.Left(), 7720);
    EXPECT_TRUE(f().Visible());
}
