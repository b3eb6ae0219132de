// The steps of grandmother's story, the shared Module1.Etape, a type of their
// own: the story moves by name (`Etape = histoire::Habille`). The numbers are
// the ones the game stores; bedroom one's MinAnimation moves the story on, its
// two conversations and bedroom two move it too, and the door outside starts it
// again.
#pragma once

#include <cstdint>

namespace vx::histoire {

enum class Etape : std::uint8_t {
    LoupEntre = 0,       // the wolf walks in
    MereGrandParle = 1,  // grandmother's bubble starts to build up
    Interrogatoire = 2,  // her questions, answered through the options
    VersMereGrand = 3,   // the wolf walks up to her
    RideauMereGrand = 4, // the curtain closes over the two of them
    LitVide = 5,         // the curtain opens on an empty bedside
    ChaperonEntendu = 6, // he hears Little Red Riding Hood coming
    DebutChasse = 7,     // the clothes hunt starts, and its countdown
    Chasse = 8,          // the hunt: the wolf walks, in either bedroom
    Habille = 9,         // dressed: the curtain closes
    LoupAuLit = 10,      // the curtain opens on the wolf in bed, her at the door
    RideauOte = 11,      // the curtain is taken away
    ChaperonEntre = 12,  // she walks in
    ChaperonParle = 13,  // her bubble builds up
    Comptine = 14,       // her rhyme, answered through the options
    VersLeLit = 15,      // she walks up to the bed
    RideauChaperon = 16, // the curtain closes over the two of them
    ChainSawAuSol = 17,  // the curtain opens: she is eaten, her chain-saw on the floor
    DernierRideau = 18,  // the curtain is taken away, the countdown over for good
    HistoireFinie = 19,  // the story is over: the wolf walks free
};
using enum Etape;

} // namespace vx::histoire
