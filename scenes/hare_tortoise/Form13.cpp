#include "Form13.h"

namespace vx {

Form13::Form13(Game& game) : Scene(game, 13, QStringLiteral("Course contre la tortue"), 10980) {
    // A calm ground colour stands in for the painted background.
    setBackColor(0x0047AD78u);
}

} // namespace vx
