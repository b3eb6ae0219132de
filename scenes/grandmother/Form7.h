// Chambre #2 de mère-grand — not built yet: the window stands in with its furniture and the
// controls other scenes already use.
#pragma once

#include "scenes/StandIn.h"

namespace vx {

class Form7 : public StandInScene {
public:
    explicit Form7(Game& game);
};

} // namespace vx
