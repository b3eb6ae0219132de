// La maison de mère-grand — not built yet: the window stands in with its furniture and the
// controls other scenes already use.
#pragma once

#include "scenes/StandIn.h"

namespace vx {

class Form5 : public StandInScene {
public:
    explicit Form5(Game& game);
    Timer MinFleche{*this, "MinFleche", 100, false};
    Image ImgChain{*this, "ImgChain", 0, 0, 840, 645};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 0, 0, 1635, 2190};
    Image ImgLoup{*this, "ImgLoup", 0, 3600, 1635, 2190};
};

} // namespace vx
