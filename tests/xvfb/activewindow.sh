#!/usr/bin/env bash
# The window the game means is active and takes the keys at every moment a
# player meets, on a real X server (Xvfb) under openbox, driven by xdotool as
# a player would and read with `xdotool getactivewindow`: at start (the
# introduction), after each hide and show (the house, the forest entrance,
# the forest and back), when a box opens, after each box (answered Oui, Non,
# a choice in the object box, its close box), full screen and back, and the
# keys then reach it.
#   tests/xvfb/activewindow.sh path/to/voraxiade
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop or xwininfo is missing.
set -euo pipefail
game=$(realpath "$1")
for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
source "$(dirname "$0")/desktop.sh"

active_title() {
  local id
  id=$(xdotool getactivewindow 2>/dev/null) || { echo "(none)"; return; }
  xdotool getwindowname "$id" 2>/dev/null || echo "(none)"
}
is_active() { [ "$(active_title)" = "$1" ]; }
expect_active() { # title, the moment
  until_ok is_active "$1" || fail "$2: \"$(active_title)\" is active, not \"$1\""
  echo "ok: $2: \"$1\" is active"
}
gone() { ! shown "$1"; }

"$game" >/dev/null 2>&1 &
pids+=($!)
intro=$(window Introduction) || fail "the introduction never showed"
expect_active Introduction "at start"
# "Passer l'intro..." (22,299 194 × 21 px in the introduction).
click_in "$intro" 119 309
house=$(window "Maison du Krogmar") || fail "the house never showed"
expect_active "Maison du Krogmar" "the introduction skipped"

# The object box: "OBJETS" (the scene's lower right), nothing chosen in it
# ("EtiRien", 1110,3570 540 × 525 twips), and a click back on the house; the
# box again, then its close box (Alt+F4).
read -r x y < <(origin "$house")
xdotool mousemove $((x + 697)) $((y + 515)) click 1
boite=$(window "Boîte d'objets") || fail "\"OBJETS\" did not open the object box"
expect_active "Boîte d'objets" "the object box opened"
read -r bx by < <(origin "$boite")
xdotool mousemove $((bx + 92)) $((by + 255)) click 1
expect_active "Boîte d'objets" "nothing chosen in the object box"
xdotool mousemove $((x + 40)) $((y + 120)) click 1
expect_active "Maison du Krogmar" "a click on the house beside the object box"
xdotool mousemove $((x + 697)) $((y + 515)) click 1
boite=$(window "Boîte d'objets") || fail "\"OBJETS\" did not open the object box again"
expect_active "Boîte d'objets" "the object box opened again"
xdotool key alt+F4
until_ok gone "Boîte d'objets" || fail "the object box's close box did not close it"
expect_active "Maison du Krogmar" "the object box closed by its close box"

# Full screen (F11) and back, the object box opened and closed meanwhile.
xdotool key F11
expect_active "Maison du Krogmar" "the house full screen"
xdotool mousemove 1219 932 click 1 # "OBJETS" (697,515 in the scene, scaled by 1280/732 below a 32-pixel bar)
boite=$(window "Boîte d'objets") || fail "\"OBJETS\" did not open the object box full screen"
expect_active "Boîte d'objets" "the object box opened full screen"
xdotool key F11
expect_active "Boîte d'objets" "the object box kept the keys as the house left full screen"
xdotool key alt+F4
until_ok gone "Boîte d'objets" || fail "the object box's close box did not close it"
expect_active "Maison du Krogmar" "the object box closed, back in a window"

# Keys reach the house: the wolf walks out to the forest entrance.
xdotool key --delay 15 $(printf 'Right %.0s' $(seq 53))
entree=$(window "L'entrée de la forêt") || fail "the keys did not reach the house after the object box"
expect_active "L'entrée de la forêt" "the house left for the forest entrance"
xdotool key --delay 15 $(printf 'Right %.0s' $(seq 90)) $(printf 'Left %.0s' $(seq 30))
read -r x y < <(origin "$entree")
open_arrow_box() {
  shown AVERTISSEMENT || xdotool mousemove $((x + 307)) $((y + 160)) click 1
  shown AVERTISSEMENT
}
for round in 1 2 3; do
  until_ok open_arrow_box || fail "round $round: the arrow's box never opened"
  expect_active AVERTISSEMENT "round $round: the forest's box opened"
  sleep 0.8 # the player reads the box
  xdotool key Return # "Oui"
  window "La forêt" >/dev/null || fail "round $round: Return did not answer the forest's box"
  expect_active "La forêt" "round $round: the box answered, the forest shown"
  xdotool key Down # out of the forest again
  window "L'entrée de la forêt" >/dev/null || fail "round $round: the keys did not reach the forest"
  expect_active "L'entrée de la forêt" "round $round: back at the entrance"
  until_ok open_arrow_box || fail "round $round: the arrow's box never opened again"
  sleep 0.8
  xdotool key Escape # "Non"
  until_ok gone AVERTISSEMENT || fail "round $round: Escape did not answer the forest's box"
  expect_active "L'entrée de la forêt" "round $round: the box answered Non"
done
