// A scene made as the README's recipe makes one, for the tests only: its
// header (this table), its source, and its row (in the tests' list of windows,
// after the game's own: its number is the first the game leaves free, and its
// window's name follows, Form16 today). It is never shown in the game, and its
// class has a name no recipe suggests, so that a scene added by the recipe
// links beside it.
#pragma once

#include "core/Furniture.h"
#include "scenes/WindowList.h"

namespace vx {

class SceneEssai : public Scene {
public:
    static constexpr int kNumber = kWindowCount;
    explicit SceneEssai(Game& game);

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
