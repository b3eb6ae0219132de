// What the straw and wood houses share once their pigs are in: the taunt over
// the house, the door that may be knocked at, and the wolf's walk to it.
#pragma once

namespace vx::cochons {

// One tick of the house's sequence in phases 5 to 9; false in any other phase,
// which the house plays itself. One block a tick, as everywhere in the houses.
template <class Maison> bool versLaPorte(Maison& m) {
    switch (int(m.Phase)) {
    case 5: // the taunt over the house
        m.EtiTexte.show();
        m.Lgn6.show();
        m.MinAni.setInterval(2000);
        m.Phase = 6;
        return true;
    case 6: // the door may be knocked at
        m.EtiTexte.hide();
        m.Lgn6.hide();
        m.EtiPorte.setEnabled(true);
        m.MinAni.setInterval(50);
        m.Phase = 7;
        return true;
    case 7: // waiting for a click on the door
        return true;
    case 8: // walking right to the door
        m.marcher(m.ImgLoupdroit, 100);
        if (m.ImgLoup.Left() > 6650) m.arriverALaPorte();
        return true;
    case 9: // walking left to the door
        m.marcher(m.ImgLoupgauche, -100);
        if (m.ImgLoup.Left() < 6660) m.arriverALaPorte();
        return true;
    default:
        return false;
    }
}

} // namespace vx::cochons
