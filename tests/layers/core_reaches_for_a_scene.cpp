// Must not build: the game's core (and the object box) knows no scene.
#include "core/Game.h"
#include "scenes/opening/Form1.h"
