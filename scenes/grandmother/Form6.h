// Chambre #1 de mère-grand — its story is not told yet: the window stands in with its furniture and
// the controls other scenes already use.
#pragma once

#include "core/Furniture.h"

namespace vx {

class Form6 : public Scene {
public:
    explicit Form6(Game& game);

    LivesLabel EtiVie{*this};
    BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
    BadgeStroke Lgn1{*this, "Lgn1", BadgeStroke::Falling};
    WolfHead ImgTete{*this};
    SlotImage ImgObjet{*this, 10080, 6945};
    SlotFrame EtiBoite{*this};
    ObjetsLabel EtiObjets{*this};
    MapBadge ImgMap{*this};
};

} // namespace vx
