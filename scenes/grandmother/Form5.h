// La maison de mère-grand — its story is not told yet: the window stands in with its furniture and
// the controls other scenes already use.
#pragma once

#include "core/Furniture.h"

namespace vx {

class Form5 : public Scene {
public:
    explicit Form5(Game& game);

    LivesLabel EtiVie{*this};
    BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
    BadgeStroke Line1{*this, "Line1", BadgeStroke::Falling};
    WolfHead ImgTete{*this};
    SlotImage ImgObjet{*this};
    SlotFrame EtiBoite{*this};
    ObjetsLabel EtiObjets{*this};
    MapBadge ImgMap{*this};
    Timer MinFleche{*this, "MinFleche", 100, false};
    // The tree that closes the right edge once the hare race has started.
    Image ImgArbre{*this, "ImgArbre", 8790, 2580, 2520, 4065};
    OwnObject ImgChain{*this, "ImgChain", Objet::Chain, 0, 0, 840, 645};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 0, 0, 1635, 2190};
    Image ImgLoup{*this, "ImgLoup", 0, 3600, 1635, 2190};
};

} // namespace vx
