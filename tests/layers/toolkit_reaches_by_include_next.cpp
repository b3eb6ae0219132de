// Builds, but must fail the check of the walls: the toolkit reads the story by
// #include_next, from a system include folder (tests/CMakeLists.txt), whose
// headers a dependency file written with -MMD would leave out.
#include <Story.h>
#include "toolkit/Form.h"
