// Rencontre avec le lièvre — not built yet: the window stands in with its furniture and the
// controls other scenes already use.
#pragma once

#include "scenes/StandIn.h"

namespace vx {

class Form8 : public StandInScene {
public:
    explicit Form8(Game& game);
};

} // namespace vx
