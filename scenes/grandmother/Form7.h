// Chambre #2 de mère-grand — its story is not told yet: the window stands in with its furniture and
// the controls other scenes already use.
#pragma once

#include "core/Furniture.h"

namespace vx {

class Form7 : public Scene {
public:
    explicit Form7(Game& game);

    LivesLabel EtiVie{*this};
    BadgeStroke Line1{*this, "Line1", BadgeStroke::Rising};
    BadgeStroke Line2{*this, "Line2", BadgeStroke::Falling};
    WolfHead ImgTete{*this};
    SlotImage ImgObjet{*this, 10080, 6945};
    SlotFrame EtiBoite{*this, 10095};
    ObjetsLabel EtiObjets{*this};
    MapBadge ImgMap{*this};
};

} // namespace vx
