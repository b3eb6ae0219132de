// The object slot of the scenes that have it: the object in hand and, by its
// frame's colour, whether it is idle or in use. One state, mirrored on all.
#pragma once

#include "core/Scene.h"
#include "toolkit/Picture.h"

namespace vx::objectslot {
// The picture the box gives a scene's slot for the object: the scene's own copy
// where it keeps one, else the box's own picture.
Picture pictureFor(Scene& scene, Objet o);
// Puts the object (or nothing) in hand on every slot, idle.
void choose(Game& game, const Objet* o);
// The in-use rule: the scene's slot shows the very picture the box gives it for
// the object and the frame is green. A look-alike never passes.
bool enService(Scene& scene, Objet o);

void EtiObjets_Click(Scene& scene);
void ImgObjet_Click(Scene& scene);
} // namespace vx::objectslot
