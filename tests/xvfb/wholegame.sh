#!/usr/bin/env bash
# The whole game played on a real X server (Xvfb, with a window manager) from
# the recorded play-through, through real clicks, keys and drags, from the
# introduction to the closing message; the races and the pigs' houses played by
# watching what the game shows (see realplay.py).
#   tests/xvfb/wholegame.sh path/to/voraxiade path/to/voraxiade-shot path/to/playthrough.script [--full-screen]
# Plays in the desktop's language (LANGUAGE); --full-screen plays it full screen
# (F11 at the introduction). Exits 77 (skipped) when Xvfb, openbox, xdotool,
# xprop, xwininfo, python3 or the X test extension's library (libXtst) is missing.
set -euo pipefail
game=$(realpath "$1")
bench=$(realpath "$2")
script=$(realpath "$3")
shift 3
for tool in Xvfb openbox xdotool xprop xwininfo python3; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
# The whole list read before it is searched: grep -q would leave at the first
# match, and under pipefail the list cut short would read as no library.
grep -q 'libXtst\.so\.6 ' <<<"$(ldconfig -p 2>/dev/null)" || { echo "skipped: no libXtst.so.6"; exit 77; }
language=${LANGUAGE:-fr}
source "$(dirname "$0")/desktop.sh"
export LANGUAGE=$language TMPDIR=$tmp
python3 "$(dirname "$0")/realplay.py" "$game" "$bench" "$script" "$@"
