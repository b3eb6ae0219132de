// Must not build: the painter paints any window and names none.
#include "frontend/painter/Painter.h"
#include "scenes/opening/Form1.h"
