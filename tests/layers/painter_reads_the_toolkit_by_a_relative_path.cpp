// Builds and passes the check of the walls: a relative path is no fault in
// itself, and the painter links the toolkit.
#include "../../toolkit/Form.h"
#include "frontend/painter/Painter.h"
