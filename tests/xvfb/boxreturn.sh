#!/usr/bin/env bash
# Each box answers the first Return the player presses once it is read, on a
# real X server (Xvfb, with a window manager), driven by xdotool as a player
# would, one instant press each time (down and up at once, as a quick finger):
# 1. the forest entrance's box, answered "Oui" by Return, brings the forest;
#    the wolf steps back out, and the arrow's box opens again: round after
#    round, one Return answers it (the Return that answered the one before was
#    let go while the keyboard passed from the closed box to the forest, and
#    went to the window manager: it must not count as held);
# 2. the hare's two questions, asked one after the other: Return answers the
#    first, and one Return the second, round after round.
#   tests/xvfb/boxreturn.sh path/to/voraxiade path/to/voraxiade_at_window
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop or xwininfo is missing.
set -euo pipefail
game=$(realpath "$1")
at_window=$(realpath "$2")
for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
source "$(dirname "$0")/desktop.sh"

rounds=8
# The player reads a box before answering it: the box takes no key in its
# first moments (0.4 s), and this is the player's reading, not a wait for the
# game.
read_box() { sleep 0.8; }
gone() { ! shown "$1"; }

# --- 1. the forest entrance's box, round after round --------------------------
"$game" >/dev/null 2>&1 &
game_pid=$!
pids+=($game_pid)
to_the_house >/dev/null
entree=$(to_the_path)
for round in $(seq "$rounds"); do
  # The arrow (4320,1800 570 × 1215 twips), clicked until its box opens: it
  # shows once the wolf stands in front of the path.
  read -r x y < <(origin "$entree")
  open_arrow_box() {
    shown AVERTISSEMENT || xdotool mousemove $((x + 307)) $((y + 160)) click 1
    shown AVERTISSEMENT
  }
  until_ok open_arrow_box || fail "round $round: the arrow's box never opened"
  read_box
  xdotool key Return
  until_ok shown "La forêt" ||
    fail "round $round: one Return did not answer the forest's box (it took Return as held)"
  forest=$(window "La forêt")
  # One step down: out of the forest, back at the entrance, in front of the path.
  xdotool windowactivate --sync "$forest" 2>/dev/null || true
  xdotool key Down
  until_ok shown "L'entrée de la forêt" || fail "round $round: the wolf did not step back out of the forest"
done
echo "ok: $rounds times in a row, one Return answers the box after the one that brought the forest"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true

# --- 2. the hare's two questions, round after round ---------------------------
"$at_window" Form8 >/dev/null 2>&1 &
pids+=($!)
meadow=$(window "Rencontre avec le lièvre") || fail "the meadow never showed"
xdotool windowactivate --sync "$meadow" 2>/dev/null || true
# Close to the hare (from -30 to past 3600 twips).
xdotool key --delay 15 $(printf 'Right %.0s' $(seq 40))
question="QUESTION DU LIÈVRE..."
for round in $(seq "$rounds"); do
  # The hare (5625,4170 630 × 1905 twips), clicked until he asks: after a
  # wrong answer he calls the wolf a liar, and listens again a moment later.
  read -r x y < <(origin "$meadow")
  ask() {
    shown "$question" || xdotool mousemove $((x + 396)) $((y + 341)) click 1
    shown "$question"
  }
  until_ok ask || fail "round $round: the hare never asked the time"
  first=$(window "$question")
  read_box
  # The hours typed as a player types them, a figure twice ("22": the second
  # press of a key let go a moment before is the player's, not a repeat), then
  # one Return.
  xdotool type --delay 40 22
  xdotool key Return # the hours
  second_asked() {
    local id
    id=$(xdotool search --onlyvisible --name "^$question\$" | head -1)
    [ -n "$id" ] && [ "$id" != "$first" ]
  }
  until_ok second_asked || fail "round $round: Return did not answer the hare's first question"
  read_box
  xdotool key Return # the minutes
  until_ok gone "$question" ||
    fail "round $round: one Return did not answer the hare's second question (it took Return as held)"
done
echo "ok: $rounds times in a row, \"22\" and one Return answer the hare's first question and one Return the second"
