#include "Form13.h"

namespace vx {

namespace {
const SlotPlace* const kSlot = nullptr;
} // namespace

Form13::Form13(Game& game) : StandInScene(game, "Form13", QStringLiteral("Course contre la tortue"), 10980, kSlot) {}

} // namespace vx
