/*
 * Builds a placeholder scene 8235 twips high with a lives badge, and only when a slot placement is
 * given, the object slot and map badge at that placement's columns.
 */
#include "StandIn.h"

namespace vx {

StandInScene::StandInScene(Game& game, QString name, QString caption, int widthTwips, const SlotPlace* slot)
    : Scene(game, std::move(name), std::move(caption), widthTwips, 8235) {
    // A calm ground colour stands in for the painted background.
    setBackColor(0x0047AD78u);
    furnishBadge(EtiVie, ImgTete);
    // With no slot, ImgObjet, EtiBoite, EtiObjets and ImgMap stay null, so callers must check them
    // before use.
    if (!slot) return;
    ImgObjet = std::make_unique<Image>(*this, "ImgObjet", slot->objetLeft, slot->objetTop, 735, 735);
    EtiBoite = std::make_unique<Label>(*this, "EtiBoite", slot->boiteLeft, 6960, 735, 735);
    EtiObjets = std::make_unique<Label>(*this, "EtiObjets", slot->objetsLeft, 7680, 735, 375);
    ImgMap = std::make_unique<Image>(*this, "ImgMap", slot->mapLeft, 7320, 675, 675);
    furnishSlot(*ImgObjet, *EtiBoite, *EtiObjets);
    furnishMap(*ImgMap);
}

} // namespace vx
