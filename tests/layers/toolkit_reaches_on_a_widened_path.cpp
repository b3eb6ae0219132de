// Builds, but must fail the check of the walls: the toolkit reads the story,
// the top of the tree added to its include path (tests/CMakeLists.txt).
#include <core/Story.h>
#include "toolkit/Form.h"
