#include "Form5.h"

#include "core/Assets.h"

namespace vx {

namespace {
const SlotPlace place{};
const SlotPlace* const kSlot = &place;
} // namespace

Form5::Form5(Game& game) : StandInScene(game, "Form5", QStringLiteral("La maison de mère-grand"), 10980, kSlot) {
    ImgChain.load(assets::kChainsaw);
    ImgChain.hide();
    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();
    ImgLoup.load(assets::kWolfRight);
}

} // namespace vx
