// Builds, but must fail the check of the walls: core reads a scene's header,
// by a relative path with a "./" on the way.
#include "core/Game.h"
#include "./../../scenes/opening/Form1.h"
