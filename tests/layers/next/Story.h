// A header of the same name as the story's, earlier on the include path, that
// hands on to the next one found: the story's own.
#include_next <Story.h>
