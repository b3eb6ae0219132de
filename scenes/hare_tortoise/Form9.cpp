#include "Form9.h"

namespace vx {

namespace {
const SlotPlace* const kSlot = nullptr;
} // namespace

Form9::Form9(Game& game) : StandInScene(game, "Form9", QStringLiteral("Course contre le lièvre"), 10980, kSlot) {}

} // namespace vx
