#!/usr/bin/env bash
# The boxes ask the window manager for a close button alone, on a real X server
# (Xvfb) under openbox, as xprop reads them: the forest's message box and the
# object box are dialogs kept over the scene they come from (transient for
# it), with neither a minimise nor a maximise button nor a resizing edge in
# their hints, and the window manager lets neither be maximised or resized.
# Openbox offers to minimise any window but a menu or a toolbar: a box
# minimised takes its scene along, so that it is never lost behind it.
#   tests/xvfb/boxhints.sh path/to/voraxiade
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop or xwininfo is missing.
set -euo pipefail
game=$(realpath "$1")
for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
source "$(dirname "$0")/desktop.sh"

managed() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q ACTION_CLOSE; }
# id, id of the scene it stands over, what it is
check_box() {
  local id=$1 scene=$2 what=$3 type transient motif actions
  until_ok managed "$id" || fail "$what: the window manager never took it"
  type=$(xprop -id "$id" _NET_WM_WINDOW_TYPE)
  [[ "$type" == *"= _NET_WM_WINDOW_TYPE_DIALOG"* ]] || fail "$what is not a dialog: $type"
  transient=$(xprop -id "$id" WM_TRANSIENT_FOR)
  [[ "$transient" == *"# $(printf '0x%x' "$scene")" ]] || fail "$what is not kept over its scene: $transient"
  # Flags, functions, decorations: neither "all" nor minimise (functions 0x8,
  # decorations 0x20) nor maximise (0x10, 0x40).
  motif=$(xprop -id "$id" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
  read -r flags functions decorations _ <<<"$motif"
  (((flags & 3) == 3)) || fail "$what asks nothing of the window manager's buttons: $motif"
  (((functions & 0x19) == 0)) || fail "$what asks for minimise or maximise: functions $functions"
  (((decorations & 0x61) == 0)) || fail "$what asks for minimise or maximise buttons: decorations $decorations"
  actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
  [[ "$actions" != *MAXIMIZE* && "$actions" != *RESIZE* ]] || fail "$what may be maximised or resized: $actions"
  echo "ok: $what is a dialog over its scene with a close button alone"
}

"$game" >/dev/null 2>&1 &
pids+=($!)
to_the_house >/dev/null
entree=$(to_the_path)

# The forest's message box: the arrow (4320,1800 570 × 1215 twips), clicked
# until its box opens.
read -r x y < <(origin "$entree")
open_arrow_box() {
  shown AVERTISSEMENT || xdotool mousemove $((x + 307)) $((y + 160)) click 1
  shown AVERTISSEMENT
}
until_ok open_arrow_box || fail "the arrow's box never opened"
check_box "$(window AVERTISSEMENT)" "$entree" "the forest's message box"
sleep 0.8 # the player reads the box
xdotool key Escape # "Non"
gone() { ! shown "$1"; }
until_ok gone AVERTISSEMENT || fail "Escape did not answer the forest's box"

# The object box: "OBJETS" (10080,7000, at the scene's lower right).
read -r x y < <(origin "$entree")
xdotool mousemove $((x + 697)) $((y + 515)) click 1
boite=$(window "Boîte d'objets") || fail "\"OBJETS\" did not open the object box"
check_box "$boite" "$entree" "the object box"

# Minimised, the box takes its scene along.
hidden() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
xdotool windowminimize "$boite"
until_ok hidden "$boite" || fail "the object box could not be minimised"
until_ok hidden "$entree" || fail "the object box was minimised without its scene: lost behind it"
echo "ok: the object box minimised takes its scene along"
