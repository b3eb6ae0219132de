#include "Form11.h"

namespace vx {

namespace {
const SlotPlace place{10095, 6960, 10095, 10095, 375};
const SlotPlace* const kSlot = &place;
} // namespace

Form11::Form11(Game& game) : StandInScene(game, "Form11", QStringLiteral("Maison en bois"), 10995, kSlot) {}

} // namespace vx
