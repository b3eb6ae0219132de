// Maison en paille — not built yet: the window stands in with its furniture and the
// controls other scenes already use.
#pragma once

#include "scenes/StandIn.h"

namespace vx {

class Form10 : public StandInScene {
public:
    explicit Form10(Game& game);
};

} // namespace vx
