// Builds, but must fail the check of the walls: the painter reads the story,
// by a relative path behind a comment.
#include "frontend/painter/Painter.h"
#include /* reach */ "../../core/Story.h"
