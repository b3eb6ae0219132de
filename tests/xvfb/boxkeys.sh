#!/usr/bin/env bash
# A box is read before the keys answer it, on a real X server (Xvfb, with a
# window manager), the game driven by xdotool as a player would: past the
# introduction, out of the house, along the road to the forest's path; Return
# held down (the X server repeating it) while the arrow is clicked, then the
# space bar hammered: the forest's Yes/No box stays open through all of it.
# Once the keys have been still a moment, Return answers "Oui" and the forest
# comes.
#   tests/xvfb/boxkeys.sh path/to/voraxiade
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop or xwininfo is missing.
set -euo pipefail
game=$(realpath "$1")
for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done

# A key held down must not outlive the test.
before_teardown() { xdotool keyup Return 2>/dev/null; }
source "$(dirname "$0")/desktop.sh"

"$game" >/dev/null 2>&1 &
pids+=($!)

to_the_house >/dev/null
entree=$(to_the_path)
sleep 0.5

# Return held down while the arrow (4320,1800 570 × 1215 twips) is clicked.
read -r x y < <(origin "$entree")
xdotool keydown Return
xdotool mousemove $((x + 307)) $((y + 160)) click 1
window AVERTISSEMENT >/dev/null || fail "the arrow's box never opened"
sleep 1.5 # the server repeats the held key all along
shown AVERTISSEMENT || fail "the held Return answered the box"
xdotool keyup Return
echo "ok: Return held down as the box opened does not answer it"

# The space bar hammered, as in the tortoise race.
xdotool key --delay 120 space space space space space space
shown AVERTISSEMENT || fail "the hammered space bar answered the box"
echo "ok: the space bar hammered does not answer it"

# Still a moment: Return now answers "Oui", and the forest comes.
sleep 0.8
box=$(window AVERTISSEMENT)
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
window "La forêt" >/dev/null || fail "Return did not answer \"Oui\" once the keys were still"
echo "ok: once the keys have been still, Return answers \"Oui\" and the forest shows"
