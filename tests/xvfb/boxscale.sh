#!/usr/bin/env bash
# A box is drawn at the scale of the scene it is asked from, on a real X server
# (Xvfb, 1280 × 1024, under openbox), driven by xdotool as a player would: the
# forest's box over the entrance in its window; full screen (the scene scaled
# by 1280/732), the same box with its text and buttons as much larger, centred
# on the scene; F11 with
# the box open brings both back to their own size, the box centred on the
# scene's window, and F11 again both full screen.
#   tests/xvfb/boxscale.sh path/to/voraxiade
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop or xwininfo is missing.
set -euo pipefail
game=$(realpath "$1")
for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
source "$(dirname "$0")/desktop.sh"

geometry() { # id → "x y width height" on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width/{w=$NF} /^ *Height/{h=$NF} END{print x, y, w, h}'
}
gone() { ! shown "$1"; }
# id, width and height at 1x, the least and the most it may have grown (×1000),
# the centre it should have: the box about as large, centred there (within
# 40 px). Its text and buttons grow with the scene; the desktop keeps a box
# at most 500 px wide, its text then on more lines, so it grows less in width
# and more in height than the scene.
box_at() {
  local x y w h
  read -r x y w h < <(geometry "$1")
  ((w * 1000 >= $2 * $4 && w * 1000 <= $2 * $5 && h * 1000 >= $3 * $4 && h * 1000 <= $3 * $5)) || return 1
  ((x + w / 2 - $6 <= 40 && $6 - x - w / 2 <= 40 && y + h / 2 - $7 <= 40 && $7 - y - h / 2 <= 40))
}
centre_of() { # id → "x y", the centre of its picture
  local x y w h
  read -r x y w h < <(geometry "$1")
  echo $((x + w / 2)) $((y + h / 2))
}

"$game" >/dev/null 2>&1 &
pids+=($!)
to_the_house >/dev/null
entree=$(to_the_path)

# In its window: the box's own size. The arrow is at 307,160 in the scene.
read -r x y < <(origin "$entree")
open_arrow_box() { # x y on the screen
  shown AVERTISSEMENT || xdotool mousemove "$1" "$2" click 1
  shown AVERTISSEMENT
}
until_ok open_arrow_box $((x + 307)) $((y + 160)) || fail "the arrow's box never opened"
box=$(window AVERTISSEMENT)
read -r _ _ w1 h1 < <(geometry "$box")
read -r _ _ sw sh < <(geometry "$entree")
echo "ok: the forest's box in a window: $w1 × $h1"
sleep 0.8 # the player reads the box
xdotool key Escape # "Non"
until_ok gone AVERTISSEMENT || fail "Escape did not answer the forest's box"

# Full screen: the scene scaled by 1280/732, between bars of 32 px.
xdotool windowactivate --sync "$entree" 2>/dev/null || true
xdotool key F11
full() { read -r _ _ w h < <(geometry "$entree"); [ "$w" = 1280 ] && [ "$h" = 1024 ]; }
until_ok full || fail "F11 did not fill the screen"
until_ok open_arrow_box $((307 * 1280 / sw)) $((512 + (160 - sh / 2) * 1280 / sw)) || fail "the arrow's box never opened full screen"
box=$(window AVERTISSEMENT)
until_ok box_at "$box" "$w1" "$h1" 1300 2000 640 512 ||
  fail "the box full screen is not drawn at the scene's scale, centred on it: $(geometry "$box") (in a window: $w1 × $h1)"
echo "ok: full screen, the box is $(geometry "$box" | cut -d' ' -f3,4) and centred on the scene"

# F11 with the box open: back in a window, the box at its own size over it.
xdotool key F11
windowed() { read -r _ _ w h < <(geometry "$entree"); [ "$w" = "$sw" ] && [ "$h" = "$sh" ]; }
until_ok windowed || fail "F11 with the box open did not bring the scene back in its window"
box_over_window() { box_at "$box" "$w1" "$h1" 950 1050 $(centre_of "$entree"); }
until_ok box_over_window ||
  fail "the box did not follow its scene back: $(geometry "$box") over $(geometry "$entree")"
echo "ok: F11 with the box open: both back at their own size, the box centred on the scene"
xdotool key F11
until_ok full || fail "F11 with the box open did not fill the screen"
until_ok box_at "$box" "$w1" "$h1" 1300 2000 640 512 || fail "the box did not follow its scene full screen: $(geometry "$box")"
echo "ok: F11 again: both full screen"
shown AVERTISSEMENT || fail "F11 answered the box"
