// Must not build: the headless front end runs any game and knows no window.
#include "frontend/headless/Headless.h"
#include "scenes/opening/Intro.h"
