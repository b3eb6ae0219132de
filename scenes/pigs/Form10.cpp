#include "Form10.h"

namespace vx {

namespace {
const SlotPlace place{10095, 6960, 10095, 10095, 375};
const SlotPlace* const kSlot = &place;
} // namespace

Form10::Form10(Game& game) : StandInScene(game, "Form10", QStringLiteral("Maison en paille"), 10995, kSlot) {}

} // namespace vx
