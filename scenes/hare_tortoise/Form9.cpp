#include "Form9.h"

namespace vx {

Form9::Form9(Game& game) : Scene(game, 9, QStringLiteral("Course contre le lièvre"), 10980) {
    // A calm ground colour stands in for the painted background.
    setBackColor(0x0047AD78u);
}

} // namespace vx
