#include "Form6.h"

namespace vx {

Form6::Form6(Game& game) : Scene(game, 6, QStringLiteral("Chambre #1 de mère-grand"), 10995) {
    // A calm ground colour stands in for the painted background.
    setBackColor(0x0047AD78u);
}

} // namespace vx
