// Maison en briques — not built yet: the window stands in with its furniture and the
// controls other scenes already use.
#pragma once

#include "scenes/StandIn.h"

namespace vx {

class Form12 : public StandInScene {
public:
    explicit Form12(Game& game);
    Image ImgCochon3{*this, "ImgCochon3", 6000, 4200, 1200, 1500};
    Image ImgAllumeur{*this, "ImgAllumeur", 0, 0, 480, 480};
    Image ImgDynamite{*this, "ImgDynamite", 0, 0, 480, 480};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 0, 0, 1635, 2190};
    Image ImgLoup{*this, "ImgLoup", 10500, 3600, 1635, 2190};
};

} // namespace vx
