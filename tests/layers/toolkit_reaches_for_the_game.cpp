// Must not build: the toolkit knows nothing of the game.
#include "core/Game.h"
#include "toolkit/Form.h"
