// A scene's state is written by its name: written as a number, it does not
// build. STATE_AS_NUMBER picks the one line below that a newcomer might write
// with a number; without it every line writes the names and the file builds
// (the control), so that each probe fails for its number and nothing else.
#include "core/Game.h"
#include "core/Story.h"
#include "scenes/pigs/Form10.h"

#ifndef STATE_AS_NUMBER
#define STATE_AS_NUMBER 0
#endif

namespace vx {

int readTheStates(Form10& house, Game& game) {
    int seen = 0;
    switch (house.Phase) {
#if STATE_AS_NUMBER == 1
    case 0: // a case label
#else
    case Form10::Arrivee:
#endif
        ++seen;
        break;
    default:
        break;
    }
#if STATE_AS_NUMBER == 2
    if (house.Phase == 13) ++seen; // compared with a number
#else
    if (house.Phase == Form10::MaisonTombee) ++seen;
#endif
#if STATE_AS_NUMBER == 3
    if (11 == house.Phase) ++seen; // the number first
#else
    if (Form10::Souffle == house.Phase) ++seen;
#endif
#if STATE_AS_NUMBER == 4
    if (house.Phase > 10) ++seen; // ordered against a number
#else
    if (house.Phase > Form10::ALaPorte) ++seen;
#endif
#if STATE_AS_NUMBER == 5
    house.Phase = 3; // assigned a number
#else
    house.Phase = Form10::Cri;
#endif
#if STATE_AS_NUMBER == 6
    ++house.Phase; // counted on to the next step
#else
    house.Phase = Form10::Fuite;
#endif
#if STATE_AS_NUMBER == 7
    const int phase = house.Phase; // kept as a number
#else
    const Form10::Sequence phase = house.Phase;
#endif
    switch (phase) {
#if STATE_AS_NUMBER == 8
    case 4: // a case label, on the state kept aside
#else
    case Form10::Fuite:
#endif
        ++seen;
        break;
    default:
        break;
    }
#if STATE_AS_NUMBER == 9
    switch (static_cast<int>(house.Phase)) { // switched on as a number
    case 0:
        ++seen;
        break;
    default:
        break;
    }
#endif
#if STATE_AS_NUMBER == 10
    if (house.EtatDecompte == 2) ++seen; // another state of the scene
#else
    if (house.EtatDecompte == Form10::Ecoule) ++seen;
#endif
#if STATE_AS_NUMBER == 11
    if (game.Module1.Etape >= 19) ++seen; // the shared story step
#else
    if (game.Module1.Etape >= histoire::HistoireFinie) ++seen;
#endif
#if STATE_AS_NUMBER == 12
    game.Module1.Etape = histoire::Habille + 1; // the step after, by adding one
#else
    game.Module1.Etape = histoire::LoupAuLit;
#endif
    return seen;
}

} // namespace vx
