#include "Form12.h"

#include "core/Assets.h"

namespace vx {

Form12::Form12(Game& game) : Scene(game, 12, QStringLiteral("Maison en briques"), 10995) {
    // A calm ground colour stands in for the painted background.
    setBackColor(0x0047AD78u);
    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();
    ImgLoup.load(assets::kWolfRight);
}

} // namespace vx
