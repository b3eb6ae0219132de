// Maison en briques — its story is not told yet: the window stands in with its furniture and
// the controls other scenes already use.
#pragma once

#include "core/Furniture.h"

namespace vx {

class Form12 : public Scene {
public:
    explicit Form12(Game& game);

    LivesLabel EtiVie{*this};
    BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
    BadgeStroke Lgn1{*this, "Lgn1", BadgeStroke::Falling};
    WolfHead ImgTete{*this};
    SlotImage ImgObjet{*this, 10110, 6975};
    SlotFrame EtiBoite{*this, 10095};
    ObjetsLabel EtiObjets{*this, 10095};
    MapBadge ImgMap{*this, 375};
    Image ImgCochon3{*this, "ImgCochon3", 6000, 4200, 1200, 1500};
    OwnObject ImgAllumeur{*this, "ImgAllumeur", Objet::Allumeur, 0, 0, 480, 480};
    OwnObject ImgDynamite{*this, "ImgDynamite", Objet::Dynamite, 0, 0, 480, 480};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 0, 0, 1635, 2190};
    Image ImgLoup{*this, "ImgLoup", 10500, 3600, 1635, 2190};
};

} // namespace vx
