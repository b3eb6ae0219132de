#include "Form6.h"

namespace vx {

namespace {
const SlotPlace place{10080, 6945};
const SlotPlace* const kSlot = &place;
} // namespace

Form6::Form6(Game& game) : StandInScene(game, "Form6", QStringLiteral("Chambre #1 de mère-grand"), 10995, kSlot) {}

} // namespace vx
