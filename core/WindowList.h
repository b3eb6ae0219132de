// The one list of the game's windows. Everything that needs to know which
// windows there are derives from it: Game's accessors (form8(), boite() …),
// Game::scene(n), the windows the game creates (scenes/Windows.cpp), the names
// the test driver and the test bench understand, the scenes that carry the
// object slot, the lives badges, the random sessions of the stress runner and
// the tests' fixtures.
//
// One row a window: X(number, class, accessor, kind, slot)
//   number    its place in the list; the scenes' badges and the object slot go
//             in this order, and a scene's number is the one in its name (Form8)
//   class     the window's class, whose header lies somewhere under scenes/ or
//             objectbox/
//   accessor  Game's member that returns it, created on first touch
//   kind      Intro (the first window shown), Scene, Door or Box
//   slot      Slot if its table declares the object slot, NoSlot otherwise;
//             checked against the table when the scene is made
#pragma once

#define VORAXIADE_WINDOWS(X)                                                                         \
    X(0, Intro, intro, Intro, NoSlot)                                                                \
    X(1, Form1, form1, Scene, Slot)                                                                  \
    X(2, Form2, form2, Scene, Slot)                                                                  \
    X(3, Form3, form3, Scene, Slot)                                                                  \
    X(4, Form4, form4, Scene, Slot)                                                                  \
    X(5, Form5, form5, Scene, Slot)                                                                  \
    X(6, Form6, form6, Scene, Slot)                                                                  \
    X(7, Form7, form7, Scene, Slot)                                                                  \
    X(8, Form8, form8, Scene, Slot)                                                                  \
    X(9, Form9, form9, Scene, NoSlot)                                                                \
    X(10, Form10, form10, Scene, Slot)                                                               \
    X(11, Form11, form11, Scene, Slot)                                                               \
    X(12, Form12, form12, Scene, Slot)                                                               \
    X(13, Form13, form13, Scene, NoSlot)                                                             \
    X(14, Form14, form14, Door, NoSlot)                                                              \
    X(15, Boite, boite, Box, NoSlot)
