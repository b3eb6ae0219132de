// The game's own windows, made from the one list of windows (scenes/WindowList.h):
// a row there and the scene's header under scenes/ are all this file needs, as
// it includes every header of the scenes (a list the build makes).
#include "objectbox/Boite.h"
#include "scenes/SpokenNames.h"
#include "scenes/WindowList.h"
#include "voraxiade_scene_headers.h"

namespace vx {

const WindowList& gameWindows() {
    static const WindowList list = {
#define VORAXIADE_WINDOW_ROW(number, Class, kind, slot)                                            \
    windowRow<Class>(number, QStringLiteral(#Class), WindowKind::kind, slot),
        VORAXIADE_WINDOWS(VORAXIADE_WINDOW_ROW)
#undef VORAXIADE_WINDOW_ROW
    };
    return list;
}

Game::Game(Clock& clock, Dialogs& dialogs, WindowSystem& windows, std::uint64_t randomSeed)
    : Game(clock, dialogs, windows, gameWindows(), randomSeed) {
    setControlNames(spokenNameOf);
}

} // namespace vx
