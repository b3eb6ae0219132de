#include "Form10.h"

namespace vx {

Form10::Form10(Game& game) : Scene(game, 10, QStringLiteral("Maison en paille"), 10995) {
    // A calm ground colour stands in for the painted background.
    setBackColor(0x0047AD78u);
}

} // namespace vx
