#include "Form12.h"

#include "core/Assets.h"

namespace vx {

namespace {
const SlotPlace place{10110, 6975, 10095, 10095, 375};
const SlotPlace* const kSlot = &place;
} // namespace

Form12::Form12(Game& game) : StandInScene(game, "Form12", QStringLiteral("Maison en briques"), 10995, kSlot) {
    ImgAllumeur.load(assets::kLighter);
    ImgAllumeur.hide();
    ImgDynamite.load(assets::kDynamite);
    ImgDynamite.hide();
    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();
    ImgLoup.load(assets::kWolfRight);
}

} // namespace vx
