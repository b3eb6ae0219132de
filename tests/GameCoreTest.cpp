// The game's core: start-up order, lives and their display, the end of the game.
#include "GameFixture.h"
#include "core/Furniture.h"
#include "objectbox/Boite.h"
#include "scenes/forest/Form2.h"
#include "scenes/hare_tortoise/Form13.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Form14.h"
#include "scenes/opening/Intro.h"
#include "scenes/WindowList.h"

using namespace vx;

class GameCore : public GameTest {};

// The program starts on the introduction alone; the wolf's house, created at
// its end, creates the twelve other scenes in order and writes 10 on every badge.
TEST_F(GameCore, StartUpOrder) {
    d.start();
    const WindowList& list = game().windowList();
    EXPECT_TRUE(game().exists(0));
    for (std::size_t n = 1; n < list.size(); ++n)
        EXPECT_FALSE(game().exists(int(n))) << n;
    d.click(game().window<Intro>().EtiPasser);
    // Past the introduction, every scene is made, in the list's order, and
    // none of the windows the player opens himself (the door, the box).
    std::vector<QString> order;
    for (Form* f : game().forms())
        order.push_back(f->name());
    std::vector<QString> expected;
    for (const WindowRow& row : list)
        if (row.kind == WindowKind::Intro || row.kind == WindowKind::Scene) expected.push_back(row.name);
    EXPECT_EQ(order, expected);
    for (int n : game().sceneNumbers())
        EXPECT_EQ(game().scene(n).livesLabel().Caption(), QStringLiteral("10")) << n;
    EXPECT_EQ(game().activeForm(), &game().window<Form1>());
    EXPECT_EQ(boxCount(), 0); // ten lives: the first check shows nothing
    for (int n : game().sceneNumbers())
        EXPECT_EQ(game().scene(n).Visible(), n == WindowNo::Form1) << n;
}

// A death shows at once on every badge; the game ends only at the next scene
// activation, with "JEU TERMINÉ".
TEST_F(GameCore, LivesReachZeroThenTheNextActivationEndsTheGame) {
    d.startAtHouse();
    game().setVie(0);
    for (int n : game().sceneNumbers())
        EXPECT_EQ(game().scene(n).livesLabel().Caption(), QStringLiteral("0"));
    game().setVie(-1);
    EXPECT_EQ(game().window<Form13>().livesLabel().Caption(), QStringLiteral("-1"));
    EXPECT_FALSE(game().ended());
    d.host().answer(MsgResult::Ok);
    d.key(Key::Right, 53); // walks out to the forest entrance, which becomes active
    EXPECT_TRUE(game().ended());
    EXPECT_EQ(lastBox().title, QStringLiteral("JEU TERMINÉ"));
    EXPECT_EQ(lastBox().text,
        QStringLiteral("Vous n'avez malheureusment plus de vie...  Vous devez recommencer le jeu."));
}

// The box and the door never run the lives check.
TEST_F(GameCore, BoxAndDoorRunNoLivesCheck) {
    d.startAtHouse();
    game().setVie(0);
    game().window<Boite>().show();
    game().window<Form14>().show();
    EXPECT_FALSE(game().ended());
    EXPECT_EQ(boxCount(), 0);
}

// Closing a box raises no Activate: with no life left, the house's own box
// closes without the game-over check running.
TEST_F(GameCore, ClosingAMessageBoxRaisesNoActivate) {
    d.startAtHouse();
    game().Module1.Vie = 0;
    d.host().answer(MsgResult::Ok);
    d.click(game().window<Form1>().EtiPorte); // "AVERTISSEMENT": the tortoise is still there
    EXPECT_EQ(boxCount(), 1);
    EXPECT_FALSE(game().ended());
}

// Clicking into another game window makes it active, which runs its check.
TEST_F(GameCore, ClickingIntoASceneActivatesIt) {
    d.startAtHouse();
    Form1& house = game().window<Form1>();
    d.click(house.EtiObjets);
    EXPECT_EQ(game().activeForm(), &game().window<Boite>());
    d.clickAt(house, 100, 100);
    EXPECT_EQ(game().activeForm(), &house);
}

// Closing the box over a scene hands the keys back to the scene, which becomes
// active again (and runs its check).
TEST_F(GameCore, ClosingTheBoxGivesTheKeysBackToTheScene) {
    d.startAtHouse();
    Form1& house = game().window<Form1>();
    d.click(house.EtiObjets);
    d.key(Key::Left);
    EXPECT_EQ(house.ImgLoup.Left(), 5160); // the box has the keys
    game().closeRequested(game().window<Boite>());
    EXPECT_EQ(game().activeForm(), &house);
    d.key(Key::Left);
    EXPECT_EQ(house.ImgLoup.Left(), 5060);
}

// A scene's close box quits the game; the box's and the door's only close them.
TEST_F(GameCore, CloseBoxes) {
    d.startAtHouse();
    game().window<Boite>().show();
    game().closeRequested(game().window<Boite>());
    EXPECT_FALSE(game().window<Boite>().Visible());
    game().window<Form14>().show();
    game().window<Form14>().Dfv2.setValue(7);
    game().closeRequested(game().window<Form14>());
    EXPECT_FALSE(game().window<Form14>().Visible());
    // The door is only put away: opened again, its wheels are where they were.
    game().window<Form14>().show();
    EXPECT_EQ(game().window<Form14>().Dfv2.Value(), 7);
    EXPECT_EQ(game().window<Form14>().Eti2.Caption(), QStringLiteral("7"));
    game().closeRequested(game().window<Form14>());
    EXPECT_FALSE(game().ended());
    game().closeRequested(game().window<Form1>());
    EXPECT_TRUE(game().ended());
    EXPECT_TRUE(d.host().ended());
}

// Every window's controls lie inside the window, but for the few that stand
// outside on purpose; every picture and cursor they name has a size.
TEST_F(GameCore, EveryWindowIsWellFormed) {
    // Controls that lie partly or wholly outside their window by design.
    const QStringList outsideOnPurpose = {
        QStringLiteral("Intro.EtiTexte"), // reaches past both sides so that its centre is the window's
        QStringLiteral("Intro.EtiNom"),   // slides in from the right
        QStringLiteral("Intro.ImgLoup"),  // walks in from the left
        QStringLiteral("Form4.ImgLoup"),  // comes into the forest by its bottom edge
        QStringLiteral("Form5.ImgArbre"),      // the tree and the logs run past the right edge,
        QStringLiteral("Form5.ImgGrosbois"),   // where the path leaves the picture
        QStringLiteral("Form6.FmeRectangle"),  // the curtain grows from above the top-left corner
        QStringLiteral("Form6.ImgBonnet"),     // the pillow at the very right of the room
        QStringLiteral("Form7.FmeRectangle"),  // the curtain, as in bedroom one
        QStringLiteral("Form7.ImgChandail"),   // the rug and the sweater lie on the bottom edge
        QStringLiteral("Form7.ImgTapis"),
        QStringLiteral("Form7.ImgLoup"),       // comes in by the left edge
        // The race: the hidden holders of the wolf's pictures stand above the
        // top edge, and the green block at the left edge reaches past it.
        QStringLiteral("Form13.ImgLoupdroit"),
        QStringLiteral("Form13.ImgLoupgauche"),
        QStringLiteral("Form13.Shape1"),
        QStringLiteral("Form8.ImgLoup"),  // starts at the meadow's left edge
        QStringLiteral("Form9.ImgLoup"),  // waits below the race until the catch
        QStringLiteral("Form9.Img1"),     // the trees stream past the top and bottom edges
        QStringLiteral("Form9.Img3"),
        QStringLiteral("Form9.Img4"),
        QStringLiteral("Form9.Img6"),
        QStringLiteral("Form12.ImgLoup"),      // walks in from the left edge, or back by the right one
        QStringLiteral("Form10.ImgArbre"),     // the straw house's tree leans in from the left edge
        QStringLiteral("Form10.ImgLoupdroit"), // picture stores laid below the window
        QStringLiteral("Form10.ImgLoupgauche"),
        QStringLiteral("Form11.ImgCochon3g"), // picture stores laid past the right edge
        QStringLiteral("Form12.ImgCochon3g"),
        QStringLiteral("Form11.ImgLoup"), // waits off the left edge for the wolf to arrive
    };
    d.startAtHouse();
    game().window<Boite>();
    game().window<Form14>();
    QStringList outside;
    for (Form* f : game().forms()) {
        EXPECT_FALSE(f->Caption().isEmpty()) << f->name().toStdString();
        if (!f->picture().isNull() && dynamic_cast<Scene*>(f)) {
            // A scene's painted background is 732 or 733 by 549 pixels.
            const QSize bg = f->picture().sizePx();
            EXPECT_TRUE(bg == QSize(732, 549) || bg == QSize(733, 549)) << f->name().toStdString();
        }
        const QRect window(0, 0, f->clientWidth(), f->clientHeight());
        for (Control* c : f->controls()) {
            if (c->kind() == ControlKind::Timer) continue;
            const QString name = f->name() + QLatin1Char('.') + c->name();
            const QRect r(c->absLeft(), c->absTop(), std::max(1, c->Width()), std::max(1, c->Height()));
            if (!window.contains(r)) outside << name;
            if (auto* img = dynamic_cast<Image*>(c); img && !img->picture().isNull()) {
                EXPECT_TRUE(img->picture().sizePx().isValid()) << name.toStdString();
            }
            if (c->cursor().kind == Cursor::Kind::Custom) {
                EXPECT_TRUE(c->cursor().picture.sizePx().isValid()) << name.toStdString();
            }
        }
    }
    outside.removeDuplicates();
    outside.sort();
    QStringList expected = outsideOnPurpose;
    expected.sort();
    EXPECT_EQ(
        outside.join(QStringLiteral(", ")).toStdString(), expected.join(QStringLiteral(", ")).toStdString());
}

// Impossible states stop the program with a message naming the fault, rather
// than carry on with another window or a picture that draws nothing.
TEST_F(GameCore, ImpossibleStatesFailLoudly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    d.startAtHouse();
    EXPECT_DEATH(game().scene(0), "window 0 is not a scene");
    EXPECT_DEATH(game().scene(14), "window 14 is not a scene");
    EXPECT_DEATH(game().assets().load(QStringLiteral(":/assets/form1/no_such_picture.svg")),
        "no picture at :/assets/form1/no_such_picture.svg");
    EXPECT_DEATH(game().scene(9).slotImage(), "Form9 has no object slot");
    // A scene whose table forgot a piece of its furniture.
    struct SansTete : Scene {
        explicit SansTete(Game& g) : Scene(g, 13, QStringLiteral("Sans tête"), 10980) {}
        LivesLabel EtiVie{*this};
        BadgeStroke Line1{*this, "Line1", BadgeStroke::Rising};
        BadgeStroke Line2{*this, "Line2", BadgeStroke::Falling};
        SlotImage ImgObjet{*this};
        SlotFrame EtiBoite{*this};
        ObjetsLabel EtiObjets{*this};
    };
    EXPECT_DEATH(SansTete(game()).checkFurniture(), "Form13: the wolf's head ImgTete is missing");
    struct SansCarte : Scene {
        explicit SansCarte(Game& g) : Scene(g, 12, QStringLiteral("Sans carte"), 10980) {}
        LivesLabel EtiVie{*this};
        BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
        BadgeStroke Lgn1{*this, "Lgn1", BadgeStroke::Falling};
        WolfHead ImgTete{*this};
        SlotImage ImgObjet{*this};
        SlotFrame EtiBoite{*this};
        ObjetsLabel EtiObjets{*this};
    };
    EXPECT_DEATH(SansCarte(game()).checkFurniture(), "Form12: a piece of the object slot");
}

// A death: its box first, then one life less on every badge; the game goes on
// until the next scene activation.
TEST_F(GameCore, ADeathShowsItsBoxThenTakesALifeOnEveryBadge) {
    d.startAtHouse();
    std::int32_t vieDuringBox = 0;
    d.host().onBox = [&](const BoxRecord&) { vieDuringBox = game().Module1.Vie; };
    d.host().answer(MsgResult::Ok);
    game().dispatch([&] {
        game().perdreUneVie(
            QStringLiteral("Vous êtes mort..."), QStringLiteral("Vous êtes mort..."), 16 + 64);
    });
    EXPECT_EQ(vieDuringBox, 10);
    EXPECT_EQ(lastBox().style, 80);
    for (int n : game().sceneNumbers())
        EXPECT_EQ(game().scene(n).livesLabel().Caption(), QStringLiteral("9")) << n;
    EXPECT_FALSE(game().ended());
}
