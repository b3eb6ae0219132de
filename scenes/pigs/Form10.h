// Maison en paille — its story is not told yet: the window stands in with its furniture and
// the controls other scenes already use.
#pragma once

#include "core/Furniture.h"

namespace vx {

class Form10 : public Scene {
public:
    explicit Form10(Game& game);

    LivesLabel EtiVie{*this};
    BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
    BadgeStroke Lgn1{*this, "Lgn1", BadgeStroke::Falling};
    WolfHead ImgTete{*this};
    SlotImage ImgObjet{*this, 10095};
    SlotFrame EtiBoite{*this, 10095};
    ObjetsLabel EtiObjets{*this, 10095};
    MapBadge ImgMap{*this, 375};
    // The wolf's arrival, started by the hare race when the hare is eaten.
    Timer MinAni{*this, "MinAni", 100, false};
};

} // namespace vx
