// The object slot of the eleven scenes: the object in hand and, by its frame's
// colour, whether it is idle or in use. One state, mirrored on all eleven.
#pragma once

#include "core/Picture.h"
#include "core/Types.h"

namespace vx {

class Game;
class Scene;

constexpr VbColor kSlotIdle = 0x000000C0u;  // dark red
constexpr VbColor kSlotInUse = 0x0000C000u; // green

enum class Objet { Allumeur, Chain, Chapeau, Dynamite };

namespace objectslot {
// The picture the box gives scene n's slot for the object: the scene's own copy
// where it tests that object, else the box's own picture.
Picture pictureFor(Game& game, int sceneNo, Objet o);
// Puts the object (or nothing) in hand on the eleven scenes, idle.
void choose(Game& game, const Objet* o);
// The in-use rule: the scene's slot shows the very picture the box gives it for
// the object and the frame is green. A look-alike never passes.
bool enService(Scene& scene, Objet o);

void EtiObjets_Click(Scene& scene);
void ImgObjet_Click(Scene& scene);
} // namespace objectslot

} // namespace vx
