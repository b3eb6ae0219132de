// The race against the tortoise played as a player plays it.
#pragma once

#include "objectbox/Boite.h"
#include "scenes/forest/Form2.h"
#include "scenes/opening/Form1.h"
#include "testing/Driver.h"
#include "scenes/WindowList.h"

namespace vx {

// One stride: a press starts the run-up, a second press after `runUp` ticks of
// 10 ms takes it, a third after `shrink` ticks of the bar coming back (the first
// 10 ms after the take, then 25 ms apart) releases it.
inline void strideOn(Driver& d, int runUp, int shrink) {
    d.key(Key::Space);
    d.advance(10 * runUp);
    d.key(Key::Space);
    d.advance(10 + 25 * (shrink - 1));
    d.key(Key::Space);
}

// From the house to the tortoise as a player gets there once the hare has been
// met: the tree at the forest entrance gone, the hat taken and put to use from
// the object box, the wolf walked to the tortoise with the rabbit's ears on.
// Her talk starts with a click on her.
inline void disguisedBeforeTheTortoise(Driver& d) {
    d.startAtHouse();
    Game& game = d.game();
    Form1& maison = game.window<Form1>();
    game.window<Form2>().ImgArbre.hide();
    game.Module1.ObjChapeau = 1;
    d.click(maison.EtiObjets);
    d.click(game.window<Boite>().ImgChapeau);
    d.click(maison.ImgObjet);
    d.key(Key::Left, 16);
    d.host().answer(MsgResult::Ok);
    d.click(maison.ImgLoup);
}

} // namespace vx
