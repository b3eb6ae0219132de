// No sequence of clicks, keys, drags or passing time crashes the game or leaves
// it running with no window.
#include "GameFixture.h"
#include "toolkit/Form.h"

#include <random>

using namespace vx;

class Robustness : public GameTest {};

// Seeded random input on the whole game from the introduction, answering every
// box at random: the game never crashes, and while it runs a window is shown.
TEST_F(Robustness, RandomInputNeverCrashes) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Driver drv(seed);
        std::mt19937 rng(std::uint32_t(seed) * 7919u);
        drv.host().onUnexpectedBox = {};
        drv.host().onBox = [&](const BoxRecord&) {
            const int answers[] = {MsgResult::Ok, MsgResult::Yes, MsgResult::No};
            drv.host().answer(answers[rng() % 3]);
        };
        drv.start();
        int steps = 0;
        const int keys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, 65, 13};
        for (int step = 0; step < 3000 && !drv.game().ended(); ++step) {
            ++steps;
            Form* f = drv.game().activeForm();
            std::vector<Form*> shown;
            for (Form* w : drv.game().forms())
                if (w->Visible()) shown.push_back(w);
            ASSERT_FALSE(shown.empty()) << "seed " << seed << " step " << step;
            Form* target = shown[rng() % shown.size()];
            const int x = int(rng() % std::uint32_t(target->clientWidth() + 600)) - 300;
            const int y = int(rng() % std::uint32_t(target->clientHeight() + 600)) - 300;
            switch (rng() % 8) {
            case 0:
            case 1:
                drv.key(keys[rng() % 7], 1 + int(rng() % 30));
                break;
            case 2:
                drv.clickAt(*target, x, y);
                break;
            case 3:
                drv.moveAt(*target, x, y);
                break;
            case 4:
                drv.dragAt(*target, x, y, int(rng() % 11000), int(rng() % 8200));
                break;
            case 5:
                drv.advance(int(rng() % 3000));
                break;
            case 6:
                // The box and the door may be closed at any time; a scene's close
                // box ends the game, so it comes only at the very end.
                if (f && (f->name() == QLatin1String("Boite") || f->name() == QLatin1String("Form14") ||
                             step > 2990))
                    drv.game().closeRequested(*f);
                break;
            default:
                drv.clickAt(*target, x, y);
                break;
            }
        }
        // Game over is a story event (lives run out); otherwise the run lasts.
        EXPECT_TRUE(steps > 2900 || drv.game().ended()) << steps;
        if (drv.game().ended()) {
            EXPECT_TRUE(drv.host().ended());
        }
    }
}
