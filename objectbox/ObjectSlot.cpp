/*
 * Keeps the object slot the same on every scene that has one. choose sets each slot's picture and
 * resets every frame to idle. ImgObjet_Click flips all frames together between idle and in use.
 * enService compares a scene's slot against the picture pictureFor gives.
 */
#include "ObjectSlot.h"

#include "Boite.h"

namespace vx::objectslot {

Picture pictureFor(Scene& scene, Objet o) {
    if (const Image* own = scene.ownCopy(o)) return own->picture();
    return Boite::of(scene.game()).image(o).picture();
}

void choose(Game& game, const Objet* o) {
    const std::vector<Scene*> scenes = game.slotScenes();
    for (Scene* s : scenes)
        s->slotImage().setPicture(o ? pictureFor(*s, *o) : Picture());
    for (Scene* s : scenes)
        s->slotFrame().setBackColor(kSlotIdle);
}

bool enService(Scene& scene, Objet o) {
    return scene.hasSlot() && scene.slotImage().picture() == pictureFor(scene, o) &&
           scene.slotFrame().BackColor() == kSlotInUse;
}

void EtiObjets_Click(Scene& scene) {
    Boite::of(scene.game()).show();
}

void ImgObjet_Click(Scene& scene) {
    const bool idle = scene.slotFrame().BackColor() == kSlotIdle;
    if (idle && scene.slotImage().picture().isNull()) return; // an empty slot has nothing to use
    // The toggle is decided from the clicked scene's frame alone and then copied to all slot
    // scenes.
    const BgrColor next = idle ? kSlotInUse : kSlotIdle;
    for (Scene* s : scene.game().slotScenes())
        s->slotFrame().setBackColor(next);
}

} // namespace vx::objectslot
