// Builds, but must fail the check of the walls: the toolkit reads the story,
// two headers down.
#include "Relay.h"
#include "toolkit/Form.h"
