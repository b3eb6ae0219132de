#include "ObjectSlot.h"

#include "Boite.h"
#include "core/Game.h"
#include "core/Scene.h"
#include "scenes/grandmother/Form5.h"
#include "scenes/opening/Form1.h"
#include "scenes/pigs/Form12.h"

namespace vx::objectslot {

Picture pictureFor(Game& game, int sceneNo, Objet o) {
    Boite& box = game.boite();
    switch (o) {
    case Objet::Allumeur:
        return sceneNo == 12 ? game.form12().ImgAllumeur.picture() : box.ImgAllumeur.picture();
    case Objet::Chain:
        return sceneNo == 5 ? game.form5().ImgChain.picture() : box.ImgChain.picture();
    case Objet::Chapeau:
        return sceneNo == 1 ? game.form1().ImgChapeau.picture() : box.ImgChapeau.picture();
    case Objet::Dynamite:
        return sceneNo == 12 ? game.form12().ImgDynamite.picture() : box.ImgDynamite.picture();
    }
    return {};
}

void choose(Game& game, const Objet* o) {
    for (int n : Game::kSlotScenes)
        game.scene(n).slotImage()->setPicture(o ? pictureFor(game, n, *o) : Picture());
    for (int n : Game::kSlotScenes) game.scene(n).slotFrame()->setBackColor(kSlotIdle);
}

bool enService(Scene& scene, Objet o) {
    const int n = scene.name().mid(4).toInt();
    return scene.slotImage() && scene.slotImage()->picture() == pictureFor(scene.game(), n, o) &&
           scene.slotFrame()->BackColor() == kSlotInUse;
}

void EtiObjets_Click(Scene& scene) { scene.game().boite().show(); }

void ImgObjet_Click(Scene& scene) {
    VbColor next;
    if (scene.slotFrame()->BackColor() == kSlotIdle) {
        if (scene.slotImage()->picture().isNull()) return; // an empty slot has nothing to use
        next = kSlotInUse;
    } else {
        next = kSlotIdle;
    }
    Game& game = scene.game();
    for (int n : Game::kSlotScenes) game.scene(n).slotFrame()->setBackColor(next);
}

} // namespace vx::objectslot
