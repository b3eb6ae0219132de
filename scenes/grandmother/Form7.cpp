#include "Form7.h"

namespace vx {

namespace {
const SlotPlace place{10080, 6945, 10095};
const SlotPlace* const kSlot = &place;
} // namespace

Form7::Form7(Game& game) : StandInScene(game, "Form7", QStringLiteral("Chambre #2 de mère-grand"), 10980, kSlot) {}

} // namespace vx
