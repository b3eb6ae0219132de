// Must not build: the toolkit knows nothing of the game.
#include "toolkit/Form.h"
#include "core/Game.h"
