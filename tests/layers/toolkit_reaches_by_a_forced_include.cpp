// Builds, but must fail the check of the walls: the toolkit reads the story,
// forced in by -include on its command line (tests/CMakeLists.txt), never
// named in the source.
#include "toolkit/Form.h"
