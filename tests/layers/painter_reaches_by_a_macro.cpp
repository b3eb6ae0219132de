// Builds, but must fail the check of the walls: the painter reads the story,
// by a relative path a macro spells.
#include "frontend/painter/Painter.h"
#define REACH "../../core/Story.h"
#include REACH
