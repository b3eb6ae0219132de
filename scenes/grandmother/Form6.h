// Chambre #1 de mère-grand — not built yet: the window stands in with its furniture and the
// controls other scenes already use.
#pragma once

#include "scenes/StandIn.h"

namespace vx {

class Form6 : public StandInScene {
public:
    explicit Form6(Game& game);
};

} // namespace vx
