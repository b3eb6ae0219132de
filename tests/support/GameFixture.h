// A fresh game on the headless driver for each test. A box the test did not
// script fails the test.
#pragma once

#include "core/Game.h"
#include "testing/Driver.h"
#include "toolkit/Picture.h"
#include "scenes/WindowList.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <type_traits>
#include <vector>

namespace vx {

// A state, or a variable, in a failed check: the number the game stores.
template <class E>
requires std::is_enum_v<E>
void PrintTo(const E& state, std::ostream* os) {
    *os << +stateNumber(state);
}
template <class T> void PrintTo(const Var<T>& v, std::ostream* os) {
    ::testing::internal::UniversalPrint(v.value(), os);
}
// A colour as written, 0x00BBGGRR.
inline void PrintTo(BgrColor c, std::ostream* os) {
    *os << "0x" << QString::number(c.value(), 16).rightJustified(8, QLatin1Char('0')).toUpper().toStdString();
}

// The scenes that carry the object slot and the map badge, as the list of
// windows says.
inline std::vector<int> slotSceneNumbers() {
    std::vector<int> numbers;
    for (const WindowRow& row : gameWindows())
        if (row.kind == WindowKind::Scene && row.slot) numbers.push_back(row.number);
    return numbers;
}

// The rasters kept beyond what windows hold, set for a test and put back after.
struct ScopedRasterBudget {
    explicit ScopedRasterBudget(std::size_t bytes) { Asset::setRasterBudget(bytes); }
    ~ScopedRasterBudget() { Asset::setRasterBudget(was); }
    ScopedRasterBudget(const ScopedRasterBudget&) = delete;
    ScopedRasterBudget& operator=(const ScopedRasterBudget&) = delete;
    std::size_t was = Asset::rasterBudget(); // read before the constructor sets it
};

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
