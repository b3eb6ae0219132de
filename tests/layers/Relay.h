// A header of the probes' own that reads the story: whoever includes it reads
// it too.
#pragma once

#include "../../core/Story.h"
