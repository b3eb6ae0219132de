#!/usr/bin/env bash
# A click on the wolf where he stands drawn over the brick house's door knocks
# at the door, on a real X server (Xvfb, with a window manager), driven by
# xdotool as a player would: his picture does nothing with a click and lets it
# through. The wolf walks to the right edge (the house tells him he may not
# leave yet: he is there, and free to walk), back left over the door, and the
# click on his belly brings the door's answer.
#   tests/xvfb/doorclick.sh path/to/voraxiade_at_window
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop or xwininfo is missing.
set -euo pipefail
at_window=$(realpath "$1")
for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
source "$(dirname "$0")/desktop.sh"

gone() { ! shown "$1"; }

# The brick house as the wood house hands over to it: the wolf comes in, the
# pig runs into his house, the wolf may walk.
"$at_window" Form12 MinAni >/dev/null 2>&1 &
pids+=($!)
house=$(window "Maison en briques") || fail "the brick house never showed"
xdotool windowactivate --sync "$house" 2>/dev/null || true
# Right until the edge's warning: the wolf stands at 10400 twips.
walk_to_the_edge() {
  shown AVERTISSEMENT || xdotool key --delay 30 $(printf 'Right %.0s' $(seq 10))
  shown AVERTISSEMENT
}
until_ok walk_to_the_edge || fail "the wolf never reached the right edge"
sleep 0.8 # the player reads the box
xdotool key Return
until_ok gone AVERTISSEMENT || fail "Return did not answer the edge's warning"
xdotool windowactivate --sync "$house" 2>/dev/null || true
# 59 steps left: at 4500 twips, his body over the door (4995,3075 1005 × 1875).
xdotool key --delay 30 $(printf 'Left %.0s' $(seq 59))
# His belly, drawn over the door (357,305 in the scene's pixels), clicked until
# the door answers (it takes clicks once the pig has taunted the wolf).
read -r x y < <(origin "$house")
knock() {
  shown AVERTISSEMENT || xdotool mousemove $((x + 357)) $((y + 305)) click 1
  shown AVERTISSEMENT
}
until_ok knock || fail "a click on the wolf drawn over the door did not reach the door"
echo "ok: a click on the wolf drawn over the brick house's door knocks at the door"
