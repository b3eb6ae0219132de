// The forest: four-way walking on the two roads, the wrap-around exits counted
// by Chemin, the one route out to grandmother's house, and the rabbit hat.
#include "scenes/forest/Form4.h"
#include "GameFixture.h"
#include "scenes/forest/Form2.h"
#include "scenes/grandmother/Form5.h"
#include "scenes/WindowList.h"

using namespace vx;

class Form4Test : public GameTest {
protected:
    Form4& f() { return game().window<Form4>(); }
    // From the house to the path at the forest entrance, then in by the arrow.
    void enterForest() {
        d.startAtHouse();
        d.key(Key::Right, 53 + 41);
        ASSERT_EQ(game().window<Form2>().ImgLoup.Left(), 3020);
        d.advance(100);
        d.host().answer(MsgResult::Yes);
        d.click(game().window<Form2>().ImgFleche);
        ASSERT_EQ(game().activeForm(), &f());
        ASSERT_EQ(f().ImgLoup.Left(), 4800);
        ASSERT_EQ(f().ImgLoup.Top(), 7800);
    }
    void place(int left, int top) {
        f().ImgLoup.setLeft(left);
        f().ImgLoup.setTop(top);
    }
};

// Pressing down at the forest's entry throws the wolf back out to where he stood at the entrance.
TEST_F(Form4Test, DownAtTheEntryLeadsBackOut) {
    enterForest();
    d.key(Key::Down);
    EXPECT_EQ(game().activeForm(), &game().window<Form2>());
    EXPECT_FALSE(f().Visible());
    EXPECT_EQ(d.host().shows("Form2"), 2);
    EXPECT_EQ(game().window<Form2>().ImgLoup.Left(), 3020);
    EXPECT_EQ(f().ImgLoup.Top(), -240);
    EXPECT_EQ(f().ImgLoup.Left(), 4800);
    EXPECT_EQ(f().Chemin, Form4::Depart);
}

// Going back in keeps the wolf's Left and picture from when he last left the forest.
TEST_F(Form4Test, ReenteringKeepsLeftAndPicture) {
    enterForest();
    d.key(Key::Right, 5);
    ASSERT_EQ(f().ImgLoup.Left(), 5300);
    d.key(Key::Down);
    ASSERT_EQ(game().activeForm(), &game().window<Form2>());
    d.advance(100);
    d.host().answer(MsgResult::Yes);
    d.click(game().window<Form2>().ImgFleche);
    ASSERT_EQ(game().activeForm(), &f());
    EXPECT_EQ(f().ImgLoup.Left(), 5300);
    EXPECT_EQ(f().ImgLoup.Top(), 7800);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupbas.picture());
}

struct RouteCase {
    Form4::Route before;
    int key;
    Form4::Route after;
    const char* shown; // the window the exit leads to, or none
};
inline void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << "Chemin " << int(stateNumber(c.before)) << ", key " << c.key;
}

class Form4RouteTest : public Form4Test, public ::testing::WithParamInterface<RouteCase> {};

// Each exit moves Chemin along the route table; down and the last up lead out of the forest.
TEST_P(Form4RouteTest, ExitFollowsTheRouteTable) {
    const RouteCase& c = GetParam();
    enterForest();
    // Next to the edge the key leaves by, on the road that leads there.
    struct Edge {
        int key, left, top, leftAfter, topAfter;
    };
    const Edge edges[] = {
        {Key::Up, 4800, -240, 4800, 7800},
        {Key::Down, 4800, 7800, 4800, -240},
        {Key::Right, 10680, 3600, -240, 3600},
        {Key::Left, -240, 3600, 10680, 3600},
    };
    const Edge* e = nullptr;
    for (const Edge& edge : edges)
        if (edge.key == c.key) e = &edge;
    ASSERT_NE(e, nullptr);
    place(e->left, e->top);
    f().Chemin = c.before;
    const int form2Shows = d.host().shows("Form2"), form5Shows = d.host().shows("Form5");
    d.key(c.key);
    EXPECT_EQ(f().Chemin, c.after);
    EXPECT_EQ(f().ImgLoup.Left(), e->leftAfter);
    EXPECT_EQ(f().ImgLoup.Top(), e->topAfter);
    const QString shown = QString::fromLatin1(c.shown);
    EXPECT_EQ(d.host().shows("Form2") - form2Shows, shown == QLatin1String("Form2") ? 1 : 0);
    EXPECT_EQ(d.host().shows("Form5") - form5Shows, shown == QLatin1String("Form5") ? 1 : 0);
    if (shown.isEmpty()) {
        EXPECT_EQ(game().activeForm(), &f());
        EXPECT_TRUE(f().Visible());
    } else {
        EXPECT_EQ(game().activeForm(), d.form(shown));
        EXPECT_FALSE(f().Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(Form4, Form4RouteTest,
    ::testing::Values(RouteCase{Form4::Depart, Key::Up, Form4::Depart, ""},
        RouteCase{Form4::Depart, Key::Down, Form4::Depart, "Form2"},
        RouteCase{Form4::Depart, Key::Right, Form4::Droite1, ""},
        RouteCase{Form4::Depart, Key::Left, Form4::Clairiere, ""},
        RouteCase{Form4::Clairiere, Key::Up, Form4::Depart, ""},
        RouteCase{Form4::Clairiere, Key::Down, Form4::Depart, "Form2"},
        RouteCase{Form4::Clairiere, Key::Right, Form4::Depart, ""},
        RouteCase{Form4::Clairiere, Key::Left, Form4::Clairiere, ""},
        RouteCase{Form4::Droite1, Key::Up, Form4::Haut1, ""},
        RouteCase{Form4::Droite1, Key::Down, Form4::Depart, "Form2"},
        RouteCase{Form4::Droite1, Key::Right, Form4::Depart, ""},
        RouteCase{Form4::Droite1, Key::Left, Form4::Clairiere, ""},
        RouteCase{Form4::Haut1, Key::Up, Form4::Haut2, ""},
        RouteCase{Form4::Haut1, Key::Down, Form4::Depart, "Form2"},
        RouteCase{Form4::Haut1, Key::Right, Form4::Depart, ""},
        RouteCase{Form4::Haut1, Key::Left, Form4::Clairiere, ""},
        RouteCase{Form4::Haut2, Key::Up, Form4::Depart, ""},
        RouteCase{Form4::Haut2, Key::Down, Form4::Depart, "Form2"},
        RouteCase{Form4::Haut2, Key::Right, Form4::Depart, ""},
        RouteCase{Form4::Haut2, Key::Left, Form4::Gauche1, ""},
        RouteCase{Form4::Gauche1, Key::Up, Form4::Depart, ""},
        RouteCase{Form4::Gauche1, Key::Down, Form4::Bas1, ""},
        RouteCase{Form4::Gauche1, Key::Right, Form4::Depart, ""},
        RouteCase{Form4::Gauche1, Key::Left, Form4::Clairiere, ""},
        RouteCase{Form4::Bas1, Key::Up, Form4::Depart, ""},
        RouteCase{Form4::Bas1, Key::Down, Form4::Depart, "Form2"},
        RouteCase{Form4::Bas1, Key::Right, Form4::Depart, ""},
        RouteCase{Form4::Bas1, Key::Left, Form4::Gauche2, ""},
        RouteCase{Form4::Gauche2, Key::Up, Form4::Haut3, ""},
        RouteCase{Form4::Gauche2, Key::Down, Form4::Depart, "Form2"},
        RouteCase{Form4::Gauche2, Key::Right, Form4::Depart, ""},
        RouteCase{Form4::Gauche2, Key::Left, Form4::Clairiere, ""},
        RouteCase{Form4::Haut3, Key::Up, Form4::Haut3, "Form5"},
        RouteCase{Form4::Haut3, Key::Down, Form4::Depart, "Form2"},
        RouteCase{Form4::Haut3, Key::Right, Form4::Depart, ""},
        RouteCase{Form4::Haut3, Key::Left, Form4::Clairiere, ""}));

// Right, up, up, left, down, left, up, up, walked key by key, leads to grandmother's house.
TEST_F(Form4Test, WalkingTheRouteLeadsToGrandmother) {
    enterForest();
    struct Leg {
        int toRoadKey, toRoadPresses; // onto the road that leads to the edge
        int exitKey, exitPresses;     // the last press crosses the edge
        Form4::Route avant;           // the route until he crosses the edge
        Form4::Route chemin;          // and once he has
    };
    const Leg legs[] = {
        {Key::Up, 40, Key::Right, 59, Form4::Depart,
            Form4::Droite1}, // from (4800, 7800) to the crossroads, out on the right
        {Key::Right, 50, Key::Up, 41, Form4::Droite1,
            Form4::Haut1}, // from (-240, 3800) to Left 4760, out at the top
        {Key::Up, 0, Key::Up, 81, Form4::Haut1, Form4::Haut2},      // straight up the vertical road again
        {Key::Up, 40, Key::Left, 51, Form4::Haut2, Form4::Gauche1}, // to the crossroads, out on the left
        {Key::Left, 59, Key::Down, 41, Form4::Gauche1,
            Form4::Bas1}, // from 10680 to Left 4780, out at the bottom
        {Key::Down, 40, Key::Left, 51, Form4::Bas1,
            Form4::Gauche2}, // from -240 to the crossroads, out on the left
        {Key::Left, 59, Key::Up, 41, Form4::Gauche2, Form4::Haut3}, // back to Left 4780, out at the top
    };
    for (const Leg& leg : legs) {
        SCOPED_TRACE(int(stateNumber(leg.chemin)));
        d.key(leg.toRoadKey, leg.toRoadPresses);
        d.key(leg.exitKey, leg.exitPresses - 1);
        EXPECT_EQ(f().Chemin, leg.avant); // not across the edge yet
        d.key(leg.exitKey);
        EXPECT_EQ(f().Chemin, leg.chemin);
        ASSERT_EQ(game().activeForm(), &f());
    }
    EXPECT_EQ(d.host().shows("Form2"), 1); // never thrown out on the way
    EXPECT_EQ(f().ImgLoup.Top(), 7800);
    ASSERT_FALSE(game().window<Form5>().MinFleche.Enabled());
    d.key(Key::Up, 80);
    EXPECT_EQ(game().activeForm(), &f());
    d.key(Key::Up);
    Form5& mereGrand = game().window<Form5>();
    EXPECT_EQ(game().activeForm(), &mereGrand);
    EXPECT_EQ(d.host().shows("Form5"), 1);
    EXPECT_FALSE(f().Visible());
    EXPECT_EQ(mereGrand.ImgLoup.Left(), -1080);
    EXPECT_TRUE(mereGrand.MinFleche.Enabled());
    EXPECT_EQ(f().Chemin, Form4::Haut3);
}

struct WalkCase {
    int left, top;
    int key, presses;
    int leftAfter, topAfter;
    bool endsBlocked; // one more press changes nothing, not even the picture
};
inline void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << "(" << c.left << ", " << c.top << "), key " << c.key << " x" << c.presses;
}

class Form4WalkTest : public Form4Test, public ::testing::WithParamInterface<WalkCase> {};

// The wolf walks only on the two roads; a refused step keeps his place and his picture.
TEST_P(Form4WalkTest, WolfStaysOnTheRoads) {
    const WalkCase& c = GetParam();
    enterForest();
    place(c.left, c.top);
    d.key(c.key, c.presses);
    EXPECT_EQ(f().ImgLoup.Left(), c.leftAfter);
    EXPECT_EQ(f().ImgLoup.Top(), c.topAfter);
    if (c.endsBlocked) {
        const Picture before = f().ImgLoup.picture();
        d.key(c.key);
        EXPECT_EQ(f().ImgLoup.Left(), c.leftAfter);
        EXPECT_EQ(f().ImgLoup.Top(), c.topAfter);
        EXPECT_EQ(f().ImgLoup.picture(), before);
    }
    EXPECT_EQ(game().activeForm(), &f());
    EXPECT_EQ(f().Chemin, Form4::Depart);
}

INSTANTIATE_TEST_SUITE_P(Form4, Form4WalkTest,
    ::testing::Values(WalkCase{4800, 7800, Key::Right, 20, 5800, 7800, true}, // below the crossroads
        WalkCase{4800, 7800, Key::Left, 20, 4200, 7800, true},
        WalkCase{4800, 1000, Key::Right, 20, 5800, 1000, true}, // above it
        WalkCase{4800, 1000, Key::Left, 20, 4200, 1000, true},
        WalkCase{1000, 3800, Key::Up, 20, 1000, 2800, true}, // beside it
        WalkCase{1000, 3800, Key::Down, 20, 1000, 4500, true},
        WalkCase{9000, 3800, Key::Up, 20, 9000, 2800, true},
        WalkCase{9000, 3800, Key::Down, 20, 9000, 4500, true},
        WalkCase{5880, 7000, Key::Down, 1, 5880, 7100, false}, // edges of the vertical road
        WalkCase{5900, 7000, Key::Down, 1, 5900, 7000, true},
        WalkCase{4080, 1000, Key::Up, 1, 4080, 900, false},
        WalkCase{4070, 1000, Key::Up, 1, 4070, 1000, true},
        WalkCase{6000, 2800, Key::Right, 1, 6100, 2800, false}, // edges of the horizontal road
        WalkCase{6000, 2760, Key::Right, 1, 6000, 2760, true},
        WalkCase{3000, 4500, Key::Left, 1, 2900, 4500, false},
        WalkCase{3000, 4560, Key::Left, 1, 3000, 4560, true},
        WalkCase{4800, 3800, Key::Space, 1, 4800, 3800, true})); // other keys do nothing

// The first left exit from the start shows the hat; in the middle the wolf takes it, and it never comes back.
TEST_F(Form4Test, HatInTheClearing) {
    enterForest();
    d.key(Key::Up, 40);
    d.key(Key::Left, 51);
    ASSERT_EQ(f().Chemin, Form4::Clairiere);
    ASSERT_EQ(f().ImgLoup.Left(), 10680);
    d.advance(10);
    EXPECT_TRUE(f().ImgChapeau.Visible());
    EXPECT_FALSE(f().EtiChapeau.Enabled()); // the wolf is far from the middle
    d.click(f().EtiChapeau);
    EXPECT_EQ(game().Module1.ObjChapeau, 0);
    d.key(Key::Left, 58);
    ASSERT_EQ(f().ImgLoup.Left(), 4880);
    d.advance(10);
    EXPECT_TRUE(f().EtiChapeau.Enabled());
    d.click(f().EtiChapeau);
    EXPECT_EQ(game().Module1.ObjChapeau, 1);
    EXPECT_FALSE(f().ImgChapeau.Visible());
    EXPECT_FALSE(f().EtiChapeau.Enabled());
    EXPECT_FALSE(f().MinChapeau.Enabled());
    // Back in the clearing by another left exit: no hat, no hot spot.
    d.key(Key::Left, 52);
    ASSERT_EQ(f().Chemin, Form4::Clairiere);
    d.key(Key::Left, 58);
    ASSERT_EQ(f().ImgLoup.Left(), 4880);
    d.advance(500);
    EXPECT_FALSE(f().ImgChapeau.Visible());
    EXPECT_FALSE(f().EtiChapeau.Enabled());
}

// Any exit other than a left one leaves the clearing, and the hat goes with it.
TEST_F(Form4Test, HatOnlyInTheClearing) {
    enterForest();
    f().Chemin = Form4::Clairiere;
    place(10680, 3600);
    d.advance(10);
    ASSERT_TRUE(f().ImgChapeau.Visible());
    d.key(Key::Right);
    ASSERT_EQ(f().Chemin, Form4::Depart);
    d.advance(10);
    EXPECT_FALSE(f().ImgChapeau.Visible());
}

struct HotSpotCase {
    int left, top;
    bool enabled;
};
inline void PrintTo(const HotSpotCase& c, std::ostream* os) {
    *os << "(" << c.left << ", " << c.top << ")";
}

class Form4HotSpotTest : public Form4Test, public ::testing::WithParamInterface<HotSpotCase> {};

// The hot spot answers only in the middle of the crossroads, whether the hat is shown or not.
TEST_P(Form4HotSpotTest, HatTakenOnlyFromTheMiddle) {
    const HotSpotCase& c = GetParam();
    enterForest();
    ASSERT_EQ(f().Chemin, Form4::Depart); // the hat is not shown
    place(c.left, c.top);
    d.advance(10);
    EXPECT_EQ(f().EtiChapeau.Enabled(), c.enabled);
    EXPECT_FALSE(f().ImgChapeau.Visible());
    d.click(f().EtiChapeau);
    EXPECT_EQ(game().Module1.ObjChapeau, c.enabled ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Form4, Form4HotSpotTest,
    ::testing::Values(HotSpotCase{4800, 3800, true}, HotSpotCase{3975, 3800, false},
        HotSpotCase{3976, 3800, true}, HotSpotCase{5744, 3800, true}, HotSpotCase{5745, 3800, false},
        HotSpotCase{4800, 2985, false}, HotSpotCase{4800, 2986, true}, HotSpotCase{4800, 4589, true},
        HotSpotCase{4800, 4590, false}, HotSpotCase{4800, 7800, false}));
