// The benchmark program run as a child, to be measured from outside by its
// parent (or by tools/perf.py): one scene of the game animating, or a bare
// window, in a process of its own.
//
//   voraxiade_bench --child=MODE
//
// MODE is one of
//   intro, arrow, bedroom, hare, tortoise  the game's Qt front end in that state
//   bare:MS       a 732 × 549 window repainting its whole picture every MS ms
//   first         the bare introduction window, shown until the process is killed
//
// Every mode but `first` prints "ready" on standard output once its window is
// painted and has animated for a second. It then waits for one line on standard
// input, "report T0 T1" (CLOCK_MONOTONIC, ns), answers "timer_wakeups N" (the
// passes of its timers that fell between T0 and T1: the wake-ups its timers
// asked for) and exits.
#pragma once

#include <QString>

namespace vx::bench {

int runChild(const QString& mode);

} // namespace vx::bench
