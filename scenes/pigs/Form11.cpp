#include "Form11.h"

namespace vx {

Form11::Form11(Game& game) : Scene(game, 11, QStringLiteral("Maison en bois"), 10995) {
    // A calm ground colour stands in for the painted background.
    setBackColor(0x0047AD78u);
}

} // namespace vx
