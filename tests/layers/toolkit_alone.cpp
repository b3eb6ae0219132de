// Builds and passes the check of the walls: the toolkit's own headers are all it needs.
#include "toolkit/Form.h"
#include "toolkit/Runtime.h"
