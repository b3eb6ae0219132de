// A fresh game on the headless driver for each test. A box the test did not
// script fails the test.
#pragma once

#include "core/Game.h"
#include "frontend/headless/Headless.h"

#include <array>
#include <gtest/gtest.h>

namespace vx {

// The scenes that carry the object slot and the map badge.
inline constexpr std::array<int, 11> kSlotScenes = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        d.host().onUnexpectedBox = [](const BoxRecord& b) {
            ADD_FAILURE() << "unexpected box: " << b.title.toStdString() << " — " << b.text.toStdString();
        };
    }
    Game& game() { return d.game(); }
    // The last box shown, for checking its text and title.
    const BoxRecord& lastBox() {
        static const BoxRecord none;
        return d.host().boxes().empty() ? none : d.host().boxes().back();
    }
    int boxCount() { return int(d.host().boxes().size()); }
    Driver d;
};

} // namespace vx
