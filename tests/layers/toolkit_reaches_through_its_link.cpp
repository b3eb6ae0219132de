// Builds, but must fail the check of the walls: the toolkit reads the story,
// through the link to its own folder that its include root holds.
#include <toolkit/../core/Story.h>
#include "toolkit/Form.h"
