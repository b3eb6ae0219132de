// The clothes hunt's countdown, one second of it in one bedroom. Both rooms
// count down the same Decompte, each with its own phase and display; only the
// room the wolf is in has its timer running.
#pragma once

#include "core/Cues.h"
#include "core/Game.h"
#include "toolkit/Control.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>

namespace vx::chasse {

// Each room's EtatDecompte.
enum class Minuterie : std::uint8_t {
    Compte = 0,  // counting down, one second a tick
    Ecoule = 2,  // run out: the next tick is the wolf's death
    Termine = 3, // the story is over: bedroom one's countdown never counts again
};
using enum Minuterie;

// One tick: counting (Compte) shows the next second, or, at 0, marks the time
// as run out and ends the tick; the tick after that (Ecoule) is the wolf's
// death, which the room then plays out with the rest of its own list. Both
// rooms' timers are stopped and the death's box and lost life have come when
// this returns true.
inline bool secondeDeChasse(Game& game, Var<Minuterie>& etat, Label& affichage, Timer& ici, Timer& autre) {
    Module1State& m = game.Module1;
    if (etat == Compte) {
        if (m.Decompte == 0) {
            etat = Ecoule; // he dies at the next tick
            return false;
        }
        m.Decompte -= 1;
        affichage.setCaption(QString::number(m.Decompte));
        cues::sayCountdown(game, m.Decompte);
    }
    if (etat != Ecoule) return false;
    ici.stop();
    autre.stop();
    game.perdreUneVie(QCoreApplication::translate("Chasse",
                          "Vous n'avez pas tout trouvé les vêtements.  Le chaperon rouge vous a tué."),
        QCoreApplication::translate("Chasse", "Vous êtes mort..."));
    return true;
}

} // namespace vx::chasse
