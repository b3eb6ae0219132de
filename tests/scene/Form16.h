// A scene made by the README's recipe, for the tests only: its header (this
// table), its source, and its row (in the tests' list of windows, after the
// game's own). It is never shown in the game.
#pragma once

#include "core/Furniture.h"

namespace vx {

class Form16 : public Scene {
public:
    explicit Form16(Game& game);

    Hand ImgMain2{*this, "ImgMain2", 1905, 7575, Hand::Pointing};
    Hand ImgMain1{*this, "ImgMain1", 1320, 7575, Hand::Open};
    Label EtiPorte{*this, "EtiPorte", 6000, 4200, 900, 900, {.Click = [this] { EtiPorte_Click(); }}};
    Image ImgLoup{*this, "ImgLoup", 2000, 3870, 1635, 2190};
    WolfHead ImgTete{*this};
    BadgeStroke Line1{*this, "Line1", BadgeStroke::Falling};
    BadgeStroke Line2{*this, "Line2", BadgeStroke::Rising};
    LivesLabel EtiVie{*this};
    ObjetsLabel EtiObjets{*this};
    SlotImage ImgObjet{*this};
    MapBadge ImgMap{*this};
    SlotFrame EtiBoite{*this};

    void EtiPorte_Click();
    void Form_KeyDown(int keyCode) override;
};

} // namespace vx
