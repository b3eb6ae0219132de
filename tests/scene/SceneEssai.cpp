#include "SceneEssai.h"

#include "core/Assets.h"

namespace vx {

SceneEssai::SceneEssai(Game& game) : Scene(game, kNumber, QStringLiteral("Scène d'essai"), 10980) {
    loadPicture(QStringLiteral(":/assets/common/meadow.svg"));
    ImgLoup.load(assets::kWolfRight);
}

// The door takes a life, as a trial lost would.
void SceneEssai::EtiPorte_Click() {
    game().perdreUneVie(QStringLiteral("Perdu."), QStringLiteral("ESSAI"));
}

void SceneEssai::Form_KeyDown(int keyCode) {
    if (keyCode == Key::Right) stepWolf(ImgLoup, ImgLoup, 100);
}

} // namespace vx
