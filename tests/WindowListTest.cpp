// The one list of windows: a scene added by the recipe (its header, its source
// and its row) is made, reached and played with no other edit.
#include "GameFixture.h"
#include "objectbox/Boite.h"
#include "scene/SceneEssai.h"
#include "scenes/opening/Form1.h"
#include "scenes/WindowList.h"

using namespace vx;

namespace {

// The test scene's place, first after the game's own windows, and the name
// its window takes from it.
constexpr int kEssai = SceneEssai::kNumber;
const QString essaiName = QStringLiteral("Form%1").arg(kEssai);

WindowList withTestScene(WindowSlot slot = Slot) {
    WindowList list = gameWindows();
    list.push_back(windowRow<SceneEssai>(kEssai, essaiName, WindowKind::Scene, slot));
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
    ASSERT_EQ(int(gameWindows().size()), kEssai);
    ASSERT_TRUE(game.exists(kEssai));
    auto& scene = static_cast<SceneEssai&>(game.scene(kEssai));
    EXPECT_EQ(scene.EtiVie.Caption(), QStringLiteral("10"));
    EXPECT_EQ(d.form(essaiName), &scene);
    EXPECT_EQ(game.slotScenes().back(), &scene);

    // Shown as after its entry, it is walked, opens the box, and takes a life
    // from every badge.
    game.dispatch([&] {
        game.window<Form1>().hide();
        scene.show();
    });
    EXPECT_EQ(game.activeForm(), &scene);
    const int left = scene.ImgLoup.Left();
    d.key(Key::Right);
    EXPECT_EQ(scene.ImgLoup.Left(), left + 100);
    d.click(scene.EtiObjets);
    EXPECT_EQ(game.activeForm(), &game.window<Boite>());
    d.clickAt(scene, 100, 100);
    d.host().answer(MsgResult::Ok);
    d.click(scene.EtiPorte);
    EXPECT_EQ(d.host().boxes().back().title, QStringLiteral("ESSAI"));
    EXPECT_EQ(scene.EtiVie.Caption(), QStringLiteral("9"));
    EXPECT_EQ(game.window<Form1>().EtiVie.Caption(), QStringLiteral("9"));
}

// A row that does not match its window stops the program at the window's
// making, naming both.
TEST(WindowList, ARowThatDoesNotMatchItsWindowFailsLoudly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            WindowList list = gameWindows();
            list.push_back(windowRow<SceneEssai>(kEssai, QStringLiteral("Autre"), WindowKind::Scene, Slot));
            Driver d(list, 1);
            d.game().window(kEssai);
        },
        qPrintable(QStringLiteral("Window %1 of the list is Autre, but its class names itself %2")
                       .arg(kEssai)
                       .arg(essaiName)));
    EXPECT_DEATH(
        {
            Driver d(withTestScene(NoSlot), 1);
            d.game().window(kEssai);
        },
        qPrintable(essaiName + QStringLiteral(": the list of windows and its table disagree on the object slot")));
    EXPECT_DEATH(
        {
            WindowList list = gameWindows();
            list.push_back(windowRow<SceneEssai>(kEssai + 1, essaiName, WindowKind::Scene, Slot));
            Driver d(list, 1);
        },
        qPrintable(QStringLiteral("The list of windows has %1 as window %2 in place %3")
                       .arg(essaiName)
                       .arg(kEssai + 1)
                       .arg(kEssai)));
}
