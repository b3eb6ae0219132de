#include "Form8.h"

namespace vx {

Form8::Form8(Game& game) : Scene(game, 8, QStringLiteral("Rencontre avec le lièvre"), 10980) {
    // A calm ground colour stands in for the painted background.
    setBackColor(0x0047AD78u);
}

} // namespace vx
