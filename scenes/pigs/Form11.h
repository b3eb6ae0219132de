// Maison en bois — not built yet: the window stands in with its furniture and the
// controls other scenes already use.
#pragma once

#include "scenes/StandIn.h"

namespace vx {

class Form11 : public StandInScene {
public:
    explicit Form11(Game& game);
};

} // namespace vx
