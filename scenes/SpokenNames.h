// The names reading aloud gives the game's hot spots, pictures and objects,
// in the game's language: the runtime asks them of the focus it comes onto.
#pragma once

#include "toolkit/Control.h"
#include "toolkit/Form.h"

#include <QString>

namespace vx {

// Empty where the control shows its own words or the game gives it no name.
QString spokenNameOf(const Control& c);

} // namespace vx
