#include "Form5.h"

#include "core/Assets.h"

namespace vx {

Form5::Form5(Game& game) : Scene(game, 5, QStringLiteral("La maison de mère-grand"), 10980) {
    // A calm ground colour stands in for the painted background.
    setBackColor(0x0047AD78u);
    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();
    ImgLoup.load(assets::kWolfRight);
    ImgArbre.load(QStringLiteral(":/assets/form2/tree.svg"));
    ImgArbre.hide();
}

} // namespace vx
