// Course contre le lièvre — not built yet: the window stands in with its furniture and the
// controls other scenes already use.
#pragma once

#include "scenes/StandIn.h"

namespace vx {

class Form9 : public StandInScene {
public:
    explicit Form9(Game& game);
};

} // namespace vx
