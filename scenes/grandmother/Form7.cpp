#include "Form7.h"

namespace vx {

Form7::Form7(Game& game) : Scene(game, 7, QStringLiteral("Chambre #2 de mère-grand"), 10980) {
    // A calm ground colour stands in for the painted background.
    setBackColor(0x0047AD78u);
}

} // namespace vx
