// The race against the tortoise played as a player plays it.
#pragma once

#include "testing/Driver.h"

namespace vx {

// One stride: a press starts the run-up, a second press after `runUp` ticks of
// 10 ms takes it, a third after `shrink` ticks of the bar coming back (the first
// 10 ms after the take, then 25 ms apart) releases it.
inline void strideOn(Driver& d, int runUp, int shrink) {
    d.key(Key::Space);
    d.advance(10 * runUp);
    d.key(Key::Space);
    d.advance(10 + 25 * (shrink - 1));
    d.key(Key::Space);
}

} // namespace vx
