// The forest entrance: walking along the road, the way home, the pulsing arrow
// into the forest, the sign and the road to the brick house.
#include "scenes/forest/Form2.h"
#include "GameFixture.h"
#include "scenes/forest/Form3.h"
#include "scenes/forest/Form4.h"
#include "scenes/opening/Form1.h"
#include "scenes/pigs/Form12.h"
#include "scenes/WindowList.h"

using namespace vx;

class Form2Test : public GameTest {
protected:
    Form2& f() { return game().window<Form2>(); }
    // From the start in the house, the wolf walks out by the house's right edge
    // and stands at the left edge of the road.
    void arriveFromHouse() {
        d.startAtHouse();
        d.key(Key::Right, 52);
        ASSERT_EQ(game().activeForm(), &game().window<Form1>());
        d.key(Key::Right);
        ASSERT_EQ(game().activeForm(), &f());
        ASSERT_FALSE(game().window<Form1>().Visible());
        ASSERT_EQ(f().ImgLoup.Left(), -1080);
        ASSERT_EQ(f().ImgLoup.Top(), 3360);
    }
    // The wolf as the brick house hands him back: facing left at the road's right end.
    void backFromBrickHouse() {
        d.startAtHouse();
        f().ImgArbre.hide(); // the explosion took the tree away
        f().ImgLoup.setPicture(f().ImgLoupgauche.picture());
        f().ImgLoup.setLeft(10500);
        game().window<Form1>().hide();
        f().show();
    }
    void standAt(int left) {
        d.startAtHouse();
        game().window<Form1>().hide();
        f().show();
        f().ImgLoup.setLeft(left);
    }
};

// With the tree standing, the wolf walks in steps of 100 from -1080 and stops against it at 6620.
TEST_F(Form2Test, TreeStopsTheWolfAt6620) {
    arriveFromHouse();
    d.key(Key::Right);
    EXPECT_EQ(f().ImgLoup.Left(), -980);
    EXPECT_EQ(f().ImgLoup.Top(), 3360);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupdroit.picture());
    d.key(Key::Right, 76);
    EXPECT_EQ(f().ImgLoup.Left(), 6620);
    d.key(Key::Right, 10);
    EXPECT_EQ(f().ImgLoup.Left(), 6620);
    EXPECT_EQ(game().activeForm(), &f());
    EXPECT_EQ(d.host().shows("Form12"), 0);
    d.key(Key::Up);
    d.key(Key::Down);
    EXPECT_EQ(f().ImgLoup.Left(), 6620);
    EXPECT_EQ(f().ImgLoup.Top(), 3360);
}

// At -1080 a single left press goes home; from -980 it first walks to -1080.
TEST_F(Form2Test, LeftEdgeLeadsHome) {
    arriveFromHouse();
    d.key(Key::Right);
    d.key(Key::Left);
    EXPECT_EQ(f().ImgLoup.Left(), -1080);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupgauche.picture());
    EXPECT_EQ(game().activeForm(), &f());
    const int houseWolf = game().window<Form1>().ImgLoup.Left();
    d.key(Key::Left);
    EXPECT_EQ(game().activeForm(), &game().window<Form1>());
    EXPECT_TRUE(game().window<Form1>().Visible());
    EXPECT_FALSE(f().Visible());
    EXPECT_EQ(d.host().shows("Form1"), 2);
    EXPECT_EQ(f().ImgLoup.Left(), -1080);
    EXPECT_EQ(game().window<Form1>().ImgLoup.Left(), houseWolf); // he finds the house as he left it
}

struct ArrowCase {
    int left;
    bool shown;
};
inline void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << "Left " << c.left;
}
class Form2ArrowTest : public Form2Test, public ::testing::WithParamInterface<ArrowCase> {};

// The arrow shows only while 3000 < Left < 4200, both bounds strict.
TEST_P(Form2ArrowTest, ArrowShowsOnlyInFrontOfThePath) {
    standAt(GetParam().left);
    d.advance(100);
    EXPECT_EQ(f().ImgFleche.Visible(), GetParam().shown);
    if (!GetParam().shown) {
        EXPECT_EQ(f().EtapeFleche, 0);
    }
}
INSTANTIATE_TEST_SUITE_P(Form2, Form2ArrowTest,
    ::testing::Values(ArrowCase{2920, false}, ArrowCase{3000, false}, ArrowCase{3020, true},
        ArrowCase{3100, true}, ArrowCase{4100, true}, ArrowCase{4120, true}, ArrowCase{4200, false},
        ArrowCase{4220, false}));

// In front of the path the arrow runs eight frames a cycle, one every 100 ms.
TEST_F(Form2Test, ArrowCyclesThroughEightFrames) {
    arriveFromHouse();
    d.key(Key::Right, 40);
    d.advance(100);
    EXPECT_FALSE(f().ImgFleche.Visible()); // 2920: not yet in front of the path
    d.key(Key::Right);
    ASSERT_EQ(f().ImgLoup.Left(), 3020);
    const int heights[] = {1485, 1350, 1215, 1110, 960, 1110, 1215, 1350};
    const Image* frames[] = {&f().ImgFleche1, &f().ImgFleche2, &f().ImgFleche3, &f().ImgFleche4,
        &f().ImgFleche5, &f().ImgFleche4, &f().ImgFleche3, &f().ImgFleche2};
    for (int tick = 0; tick < 16; ++tick) {
        d.advance(100);
        SCOPED_TRACE(tick);
        EXPECT_TRUE(f().ImgFleche.Visible());
        EXPECT_EQ(f().ImgFleche.picture(), frames[tick % 8]->picture());
        EXPECT_EQ(f().ImgFleche.Height(), heights[tick % 8]);
        EXPECT_EQ(f().ImgFleche.Left(), 4320);
        EXPECT_EQ(f().ImgFleche.Top(), 1800);
    }
}

// Walking away in the middle of a cycle hides the arrow; the next cycle starts at frame 1.
TEST_F(Form2Test, ArrowRestartsAtFrameOneAfterWalkingAway) {
    arriveFromHouse();
    d.key(Key::Right, 52);
    ASSERT_EQ(f().ImgLoup.Left(), 4120);
    d.advance(300);
    ASSERT_EQ(f().ImgFleche.picture(), f().ImgFleche3.picture());
    d.key(Key::Right);
    d.advance(100);
    EXPECT_FALSE(f().ImgFleche.Visible()); // 4220
    d.key(Key::Left);
    d.advance(100);
    EXPECT_TRUE(f().ImgFleche.Visible());
    EXPECT_EQ(f().ImgFleche.picture(), f().ImgFleche1.picture());
    EXPECT_EQ(f().ImgFleche.Height(), 1485);
}

// Answering No to the forest question leaves everything as it was; the arrow keeps pulsing.
TEST_F(Form2Test, ForestQuestionNoStaysAtTheEntrance) {
    arriveFromHouse();
    d.key(Key::Right, 41);
    d.advance(100);
    ASSERT_TRUE(f().ImgFleche.Visible());
    d.host().answer(MsgResult::No);
    d.click(f().ImgFleche);
    ASSERT_EQ(boxCount(), 1);
    EXPECT_EQ(lastBox().text, QStringLiteral("Voulez-vous vraiment aller dans la forêt?"));
    EXPECT_EQ(lastBox().title, QStringLiteral("AVERTISSEMENT"));
    EXPECT_EQ(lastBox().style, MsgStyle::YesNo + MsgStyle::Critical);
    EXPECT_EQ(game().activeForm(), &f());
    EXPECT_FALSE(game().window<Form4>().Visible());
    EXPECT_EQ(d.host().shows("Form4"), 0);
    EXPECT_EQ(f().ImgLoup.Left(), 3020);
    d.advance(100);
    EXPECT_TRUE(f().ImgFleche.Visible());
    EXPECT_EQ(f().ImgFleche.picture(), f().ImgFleche2.picture());
}

// Answering Yes enters the forest at the bottom of its vertical road.
TEST_F(Form2Test, ForestQuestionYesEntersTheForest) {
    arriveFromHouse();
    d.key(Key::Right, 41);
    d.advance(100);
    d.host().answer(MsgResult::Yes);
    d.click(f().ImgFleche);
    Form4& foret = game().window<Form4>();
    EXPECT_EQ(d.host().shows("Form4"), 1);
    EXPECT_EQ(game().activeForm(), &foret);
    EXPECT_FALSE(f().Visible());
    EXPECT_EQ(foret.ImgLoup.Top(), 7800);
    EXPECT_EQ(foret.ImgLoup.Left(), 4800);
    EXPECT_EQ(f().ImgLoup.Left(), 3020); // he will stand here when he comes back
    // The arrow's timer goes on behind the forest.
    d.advance(100);
    EXPECT_TRUE(f().ImgFleche.Visible());
}

// A hidden arrow cannot be clicked: no question is asked.
TEST_F(Form2Test, HiddenArrowAsksNothing) {
    arriveFromHouse();
    d.advance(100);
    ASSERT_FALSE(f().ImgFleche.Visible());
    d.click(f().ImgFleche);
    EXPECT_EQ(boxCount(), 0);
    EXPECT_EQ(game().activeForm(), &f());
}

struct SignCase {
    int left;
    bool inReach;
};
inline void PrintTo(const SignCase& c, std::ostream* os) {
    *os << "Left " << c.left;
}
class Form2SignTest : public Form2Test, public ::testing::WithParamInterface<SignCase> {};

// The sign answers only while 5400 < Left < 6650, for both the cursor and the click.
TEST_P(Form2SignTest, SignInReachOnlyStrictlyInside) {
    standAt(GetParam().left);
    d.moveTo(f().EtiPencarte);
    const Image& hand = GetParam().inReach ? f().ImgMain2 : f().ImgMain1;
    EXPECT_EQ(f().EtiPencarte.cursor(), Cursor::custom(hand.picture()));
    // The label lies above the wolf, so the click reaches it even over him.
    d.click(f().EtiPencarte);
    EXPECT_EQ(game().window<Form3>().Visible(), GetParam().inReach);
    EXPECT_EQ(f().Visible(), !GetParam().inReach);
    EXPECT_EQ(game().activeForm(), GetParam().inReach ? static_cast<Form*>(&game().window<Form3>()) : &f());
}
INSTANTIATE_TEST_SUITE_P(Form2, Form2SignTest,
    ::testing::Values(SignCase{5320, false}, SignCase{5400, false}, SignCase{5401, true},
        SignCase{5420, true}, SignCase{6620, true}, SignCase{6649, true}, SignCase{6650, false},
        SignCase{6700, false}));

// Coming back from the brick house, the sign opens at 5500 but not at 5400.
TEST_F(Form2Test, SignFromTheRightSide) {
    backFromBrickHouse();
    d.key(Key::Left, 39);
    ASSERT_EQ(f().ImgLoup.Left(), 6600);
    d.key(Key::Left, 11);
    ASSERT_EQ(f().ImgLoup.Left(), 5500);
    d.click(f().EtiPencarte);
    ASSERT_TRUE(game().window<Form3>().Visible());
    d.click(game().window<Form3>().CmdQuitter);
    ASSERT_EQ(game().activeForm(), &f());
    d.key(Key::Left);
    ASSERT_EQ(f().ImgLoup.Left(), 5400);
    d.click(f().EtiPencarte);
    EXPECT_EQ(d.host().shows("Form3"), 1);
    EXPECT_EQ(game().activeForm(), &f());
}

// Once the tree is gone the road goes on to 10520 and the next press leads to the brick house.
TEST_F(Form2Test, RightEdgeLeadsToTheBrickHouseOnceTheTreeIsGone) {
    arriveFromHouse();
    d.key(Key::Right, 77);
    ASSERT_EQ(f().ImgLoup.Left(), 6620);
    f().ImgArbre.hide();
    d.key(Key::Right, 39);
    EXPECT_EQ(f().ImgLoup.Left(), 10520);
    EXPECT_EQ(game().activeForm(), &f());
    EXPECT_EQ(d.host().shows("Form12"), 0);
    d.key(Key::Right);
    Form12& briques = game().window<Form12>();
    EXPECT_EQ(d.host().shows("Form12"), 1);
    EXPECT_EQ(game().activeForm(), &briques);
    EXPECT_FALSE(f().Visible());
    EXPECT_EQ(briques.ImgLoup.Left(), 10500);
    EXPECT_EQ(briques.ImgLoup.picture(), briques.ImgLoupgauche.picture());
}

// Back from the brick house at 10500, one right press returns there.
TEST_F(Form2Test, OnePressRightReturnsToTheBrickHouse) {
    backFromBrickHouse();
    d.key(Key::Right);
    EXPECT_EQ(game().activeForm(), &game().window<Form12>());
    EXPECT_EQ(d.host().shows("Form12"), 1);
    EXPECT_FALSE(f().Visible());
}
