// Builds, but must fail the check of the walls: the toolkit reads the story by
// its absolute path, given by the build as a macro (tests/CMakeLists.txt).
#include STORY_HEADER
#include "toolkit/Form.h"
