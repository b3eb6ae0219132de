// Must not build: the Qt front end shows any window and knows nothing of the game.
#include "frontend/qt/QtFrontEnd.h"
#include "core/Game.h"
