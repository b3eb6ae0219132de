// The benchmark program run as a child, to be measured from outside by its
// parent (or by tools/perf.py): one scene of the game animating, or a bare
// window, in a process of its own.
//
//   voraxiade_bench --child=MODE
//
// MODE is one of
//   intro, arrow, bedroom, hare, tortoise  the game's Qt front end in that state
//   bare:MS       a 732 × 549 window repainting its whole picture every MS ms
//                 (bare:0: the same window still, the reference of idle)
//   first         the bare introduction window, shown until the process is killed
//   tour          every scene shown in turn, its memory printed as it goes
//   play          the recorded play-through (tests/playthrough.script) played
//                 through the real front end on a virtual clock, every window
//                 painted after each step and at each pause of the game, boxes
//                 answered as the script says: prints "exit N WINDOW rss_mb X"
//                 as it leaves each window, "peak_mb X", and whether it reached
//                 the closing message (exit status 0 if it did, 1 if not)
//   play:exits    where the play leaves its windows, found off screen at once
//   play:idle=N   the play up to the moment it leaves its Nth window, then the
//                 game's timers on the real clock as in the program, nothing
//                 done by the player: says "leaving WINDOW at T ms, WINDOWS
//                 shown", then behaves as the animating modes below
// A mode ending in ":full" (a scene, bare, tour, play, play:idle) is the same
// full screen.
//
// Every mode but `first`, `tour`, `play` and `play:exits` prints "ready" on
// standard output once its window is painted and has animated for a second. It
// then waits for one line on standard input, "report T0 T1" (CLOCK_MONOTONIC,
// ns), answers "timer_wakeups N" (the passes of its timers that fell between T0
// and T1: the wake-ups its timers asked for; the `play:idle=N` mode adds
// "paints M", the paints of the game's windows meanwhile) and exits.
#pragma once

#include <QString>

namespace vx::bench {

int runChild(const QString& mode);

} // namespace vx::bench
