#include "Form8.h"

namespace vx {

namespace {
const SlotPlace place{};
const SlotPlace* const kSlot = &place;
} // namespace

Form8::Form8(Game& game) : StandInScene(game, "Form8", QStringLiteral("Rencontre avec le lièvre"), 10980, kSlot) {}

} // namespace vx
