// The one list of windows: a scene added by the recipe (its header, its source
// and its row) is made, reached and played with no other edit.
#include "GameFixture.h"
#include "objectbox/Boite.h"
#include "scene/Form16.h"
#include "scenes/opening/Form1.h"

using namespace vx;

namespace {

WindowList withTestScene(WindowSlot slot = Slot) {
    WindowList list = gameWindows();
    list.push_back(windowRow<Form16>(16, QStringLiteral("Form16"), WindowKind::Scene, slot));
    return list;
}

} // namespace

TEST(WindowList, ASceneAddedByTheRecipeIsPartOfTheGame) {
    Driver d(withTestScene(), 1);
    d.host().onUnexpectedBox = [](const BoxRecord& b) {
        ADD_FAILURE() << "unexpected box: " << b.text.toStdString();
    };
    d.startAtHouse();
    Game& game = d.game();
    // The house's ten lives reach its badge with every other one.
    ASSERT_TRUE(game.exists(16));
    auto& scene = static_cast<Form16&>(game.scene(16));
    EXPECT_EQ(scene.EtiVie.Caption(), QStringLiteral("10"));
    EXPECT_EQ(d.form(QStringLiteral("Form16")), &scene);
    EXPECT_EQ(game.slotScenes().back(), &scene);

    // Shown as after its entry, it is walked, opens the box, and takes a life
    // from every badge.
    game.dispatch([&] {
        game.form1().hide();
        scene.show();
    });
    EXPECT_EQ(game.activeForm(), &scene);
    const int left = scene.ImgLoup.Left();
    d.key(Key::Right);
    EXPECT_EQ(scene.ImgLoup.Left(), left + 100);
    d.click(scene.EtiObjets);
    EXPECT_EQ(game.activeForm(), &game.boite());
    d.clickAt(scene, 100, 100);
    d.host().answer(MsgResult::Ok);
    d.click(scene.EtiPorte);
    EXPECT_EQ(d.host().boxes().back().title, QStringLiteral("ESSAI"));
    EXPECT_EQ(scene.EtiVie.Caption(), QStringLiteral("9"));
    EXPECT_EQ(game.form1().EtiVie.Caption(), QStringLiteral("9"));
}

// A row that does not match its window stops the program at the window's
// making, naming both.
TEST(WindowList, ARowThatDoesNotMatchItsWindowFailsLoudly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            WindowList list = gameWindows();
            list.push_back(windowRow<Form16>(16, QStringLiteral("Form17"), WindowKind::Scene, Slot));
            Driver d(list, 1);
            d.game().window(16);
        },
        "Window 16 of the list is Form17, but its class names itself Form16");
    EXPECT_DEATH(
        {
            Driver d(withTestScene(NoSlot), 1);
            d.game().window(16);
        },
        "Form16: the list of windows and its table disagree on the object slot");
    EXPECT_DEATH(
        {
            WindowList list = gameWindows();
            list.push_back(windowRow<Form16>(17, QStringLiteral("Form16"), WindowKind::Scene, Slot));
            Driver d(list, 1);
        },
        "The list of windows has Form16 as window 17 in place 16");
}
