// The one list of the game's windows. Everything that needs to know which
// windows there are derives from it: the windows the game creates
// (scenes/Windows.cpp), the typed access to them (game.window<Form8>()),
// Game::scene(n), the names the test driver and the test bench understand, the
// scenes that carry the object slot, the lives badges, the random sessions of
// the stress runner and the tests' fixtures. Core takes the list at run time
// and names no window of it: only what uses a window by its class includes
// this header.
//
// One row a window: X(number, class, kind, slot)
//   number    its place in the list, counted from 0 (checked below as the
//             program is compiled); the scenes' badges and the object slot go
//             in this order, and a scene's number is the one in its name (Form8)
//   class     the window's class, whose header lies somewhere under scenes/ or
//             objectbox/
//   kind      Intro (the first window shown), Scene, Door or Box
//   slot      Slot if its table declares the object slot, NoSlot otherwise;
//             checked against the table when the scene is made
#pragma once

#include "core/Game.h"

#include <iterator>
#include <utility>

#define VORAXIADE_WINDOWS(X)                                                                         \
    X(0, Intro, Intro, NoSlot)                                                                       \
    X(1, Form1, Scene, Slot)                                                                         \
    X(2, Form2, Scene, Slot)                                                                         \
    X(3, Form3, Scene, Slot)                                                                         \
    X(4, Form4, Scene, Slot)                                                                         \
    X(5, Form5, Scene, Slot)                                                                         \
    X(6, Form6, Scene, Slot)                                                                         \
    X(7, Form7, Scene, Slot)                                                                         \
    X(8, Form8, Scene, Slot)                                                                         \
    X(9, Form9, Scene, NoSlot)                                                                       \
    X(10, Form10, Scene, Slot)                                                                       \
    X(11, Form11, Scene, Slot)                                                                       \
    X(12, Form12, Scene, Slot)                                                                       \
    X(13, Form13, Scene, NoSlot)                                                                     \
    X(14, Form14, Door, NoSlot)                                                                      \
    X(15, Boite, Box, NoSlot)                                                                        \
    /* a new window's row goes above this line, numbered after the last */

namespace vx {

// Each window's class, and its number: game.window<Form8>() is window 8.
#define VORAXIADE_WINDOW_NUMBER(number, Class, kind, slot)                                           \
    class Class;                                                                                     \
    template <> struct WindowNumber<Class> {                                                         \
        static constexpr int value = number;                                                         \
    };
VORAXIADE_WINDOWS(VORAXIADE_WINDOW_NUMBER)
#undef VORAXIADE_WINDOW_NUMBER

namespace windowlist {
// The rows' numbers are their places: 0, 1, 2 … in the list's order.
#define VORAXIADE_WINDOW_NUMBER_OF(number, Class, kind, slot) number,
constexpr int kNumbers[] = {VORAXIADE_WINDOWS(VORAXIADE_WINDOW_NUMBER_OF)};
#undef VORAXIADE_WINDOW_NUMBER_OF
template <std::size_t... Place> constexpr bool numberedInOrder(std::index_sequence<Place...>) {
    return ((kNumbers[Place] == int(Place)) && ...);
}
static_assert(numberedInOrder(std::make_index_sequence<std::size(kNumbers)>{}),
    "the list of windows must number its rows 0, 1, 2 … in order");
} // namespace windowlist

// How many windows the list holds.
constexpr int kWindowCount = int(std::size(windowlist::kNumbers));

// The windows by number, named after their class: WindowNo::Form8, WindowNo::Boite.
namespace WindowNo {
#define VORAXIADE_WINDOW_NO(number, Class, kind, slot) inline constexpr int Class = number;
VORAXIADE_WINDOWS(VORAXIADE_WINDOW_NO)
#undef VORAXIADE_WINDOW_NO
} // namespace WindowNo

// The game's own windows, in the list's order (made in scenes/Windows.cpp).
const WindowList& gameWindows();

} // namespace vx
