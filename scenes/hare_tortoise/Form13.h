// Course contre la tortue — not built yet: the window stands in with its furniture and the
// controls other scenes already use.
#pragma once

#include "scenes/StandIn.h"

namespace vx {

class Form13 : public StandInScene {
public:
    explicit Form13(Game& game);
};

} // namespace vx
