#include "Form16.h"

#include "core/Assets.h"

namespace vx {

Form16::Form16(Game& game) : Scene(game, 16, QStringLiteral("Scène d'essai"), 10980) {
    loadPicture(QStringLiteral(":/assets/common/meadow.svg"));
    ImgLoup.load(assets::kWolfRight);
}

// The door takes a life, as a trial lost would.
void Form16::EtiPorte_Click() {
    game().perdreUneVie(QStringLiteral("Perdu."), QStringLiteral("ESSAI"));
}

void Form16::Form_KeyDown(int keyCode) {
    if (keyCode == Key::Right) stepWolf(ImgLoup, ImgLoup, 100);
}

} // namespace vx
