# The desktop the scripts of this folder play on: a real X server (Xvfb,
# 1280 × 1024) with a window manager (openbox), torn down when the script
# ends. Sourced by them; a script may define before_teardown to run first.
tmp=$(mktemp -d)
pids=()
cleanup() {
  if declare -F before_teardown >/dev/null; then before_teardown || true; fi
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Until a command succeeds, for at most 15 s.
until_ok() { until_ok_for 15 "$@"; }
# The same for at most that many seconds.
until_ok_for() {
  local tries=$(($1 * 10))
  shift
  until "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
pids+=($!)
# The server and the window manager may be slow to come on a loaded machine.
until_ok_for 60 test -s "$tmp/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$tmp/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
# Openbox names itself early in its start-up, and a window mapped before it is
# done is never managed (a game's first window would never show): a probe
# window, mapped again until openbox manages it, says it is done. A loaded
# machine may take long.
wm_manages() {
  local probe tries=20
  xmessage -geometry +0+0 "window manager probe" >/dev/null 2>&1 &
  probe=$!
  until xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q 'window id # 0x'; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || break
    sleep 0.1
  done
  kill "$probe" 2>/dev/null
  wait "$probe" 2>/dev/null
  [ "$tries" -gt 0 ]
}
until_ok_for 60 wm_ready || fail "no window manager"
command -v xmessage >/dev/null || fail "no xmessage (x11-utils) to see the window manager ready"
until_ok_for 60 wm_manages || fail "the window manager manages no window"
no_client() { ! xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q 'window id # 0x'; }
until_ok no_client || fail "the window manager's probe window did not go"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# A French desktop: the scripts find the game's windows by their French titles.
export LANGUAGE=fr

# The game's windows, found by their titles.
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# A window may take long to come on a loaded machine (a program starting beside
# sanitizer builds): up to a minute.
window() { # name → id of the shown window with that title
  until_ok_for 60 shown "$1" || return 1
  xdotool search --onlyvisible --name "^$1\$" | head -1
}
origin() { # id → "x y", the top left of its picture on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}
click_in() { # window id, x, y (its own pixels)
  local x y
  read -r x y < <(origin "$1")
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
}

# The game just started, past its introduction by a click on "Passer
# l'intro..." (22,299 194 × 21 px), to the house, made active: → the house's
# id. A script that keeps the game's output in $game_log has its start shown
# when the introduction never comes.
to_the_house() {
  local intro house
  intro=$(window Introduction) ||
    fail "the introduction never showed${game_log:+: $(head -c 600 "$game_log" 2>/dev/null)}"
  click_in "$intro" 119 309
  house=$(window "Maison du Krogmar") || fail "the house never showed"
  xdotool windowactivate --sync "$house" 2>/dev/null || true
  echo "$house"
}

# From the house, along the road to the forest entrance, up against its tree
# and back in front of the path, where the arrow shows: → the entrance's id.
to_the_path() {
  local entree
  xdotool key --delay 15 $(printf 'Right %.0s' $(seq 53))
  entree=$(window "L'entrée de la forêt") || fail "the right edge of the house did not lead to the forest entrance"
  xdotool key --delay 15 $(printf 'Right %.0s' $(seq 90)) $(printf 'Left %.0s' $(seq 30))
  echo "$entree"
}
