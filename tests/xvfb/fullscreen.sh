#!/usr/bin/env bash
# The game on a real X server (Xvfb, 1280 × 1024, with a window manager), driven
# by xdotool as a player would: the introduction at a scale factor of 2 lands on
# the screen; F11 fills the screen with the scene between black bars; a click on
# the scaled "Passer l'intro..." reaches it; the house comes full screen too;
# Alt+Enter brings its window back at its own size; round trips leave the
# window where it stood.
#   tests/xvfb/fullscreen.sh path/to/voraxiade
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop, xwininfo, xwd or
# ImageMagick's convert is missing.
set -euo pipefail
game=$(realpath "$1")
for tool in Xvfb openbox xdotool xprop xwininfo xwd convert; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done

source "$(dirname "$0")/desktop.sh"

geometry() { # id → "x y width height" on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width/{w=$NF} /^ *Height/{h=$NF} END{print x, y, w, h}'
}
has_size() { # id width height
  read -r _ _ w h < <(geometry "$1")
  [ "$w" = "$2" ] && [ "$h" = "$3" ]
}
pixel() { # x y → the screen's colour there, as "r,g,b"
  xwd -root -silent | convert xwd:- -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

# 1. At a scale factor of 2 the introduction (794 × 332) would be 1588 pixels
#    wide: it is fitted to the screen.
QT_SCALE_FACTOR=2 "$game" >/dev/null 2>&1 &
pid=$!
pids+=($pid)
intro=$(window Introduction) || fail "the introduction never showed"
read -r x y w h < <(geometry "$intro")
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] ||
  fail "introduction at scale 2 off the screen: $x $y $w $h"
echo "ok: the introduction at scale 2 fits the screen ($w × $h at $x,$y)"
kill "$pid"
wait "$pid" 2>/dev/null || true

# 2. Full screen with F11.
"$game" >/dev/null 2>&1 &
pids+=($!)
intro=$(window Introduction) || fail "the introduction never showed"
xdotool windowactivate --sync "$intro" 2>/dev/null || true
xdotool key F11
until_ok has_size "$intro" 1280 1024 || fail "F11 did not fill the screen: $(geometry "$intro")"
echo "ok: F11 fills the screen"

# 3. "Passer l'intro..." (22,299 194 × 21 px in the scene) clicked where it is
#    drawn: the house comes, full screen as well.
xdotool mousemove 192 743 click 1
house=$(window "Maison du Krogmar") || fail "the click on the scaled label did not reach it"
until_ok has_size "$house" 1280 1024 || fail "the house is not full screen: $(geometry "$house")"
# Scaled by 1280/732 to 960 px high: bars of 32 px above and below.
scene_drawn() { [ "$(pixel 640 512)" != "0,0,0" ]; }
until_ok scene_drawn || fail "the house is not drawn"
[ "$(pixel 640 10)" = "0,0,0" ] || fail "no black bar above the scene: $(pixel 640 10)"
[ "$(pixel 640 1014)" = "0,0,0" ] || fail "no black bar below the scene: $(pixel 640 1014)"
[ "$(pixel 640 40)" != "0,0,0" ] || fail "the scene does not reach its top edge"
echo "ok: a click on the scaled scene reaches the game; the house comes full screen, between bars"

# 4. Alt+Enter: back in a window at the scene's own size.
xdotool windowactivate --sync "$house" 2>/dev/null || true
xdotool key alt+Return
until_ok has_size "$house" 732 549 || fail "Alt+Enter did not bring the window back: $(geometry "$house")"
# It came while the game was full screen: back at its own place, its title bar
# on the screen, not in the screen's corner.
read -r _ hy _ _ < <(xwininfo -id "$house" -frame | awk '/Absolute upper-left Y/{print 0, $NF, 0, 0}')
read -r hx cy _ _ < <(geometry "$house")
[ "$hx" -gt 0 ] && [ "$hy" -ge 0 ] && [ "$cy" -gt 0 ] || fail "the house came back at the screen's corner: $(geometry "$house")"
echo "ok: Alt+Enter brings the window back at 732 × 549, at its own place"

# 5. Round trips through full screen leave the window where it stands, to the
#    pixel: each once put it back a title bar higher, until the title bar was
#    above the screen and the window could no longer be moved.
at_place() { # id x y
  read -r x y _ _ < <(geometry "$1")
  [ "$x" = "$2" ] && [ "$y" = "$3" ]
}
read -r x0 y0 _ _ < <(geometry "$house")
for trip in 1 2 3; do
  xdotool windowactivate --sync "$house" 2>/dev/null || true
  xdotool key F11
  until_ok has_size "$house" 1280 1024 || fail "round trip $trip: F11 did not fill the screen"
  xdotool windowactivate --sync "$house" 2>/dev/null || true
  xdotool key F11
  until_ok has_size "$house" 732 549 || fail "round trip $trip: F11 did not bring the window back"
  until_ok at_place "$house" "$x0" "$y0" ||
    fail "round trip $trip moved the window from $x0,$y0 to $(geometry "$house")"
done
echo "ok: three round trips through full screen leave the window at $x0,$y0"
