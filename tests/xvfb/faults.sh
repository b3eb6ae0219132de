#!/usr/bin/env bash
# The real game on a real X server (Xvfb, with a window manager) through what a
# desktop can do to it, each case with its exit status and its time to exit:
# - SIGTERM, SIGINT, SIGHUP: the game ends by the signal, at once;
# - the X server killed under it: it says the connection to the X server was
#   lost, and exits with 1;
# - the speech service killed, hung (stopped) or absent after V, and the sound
#   server killed, hung (a socket that takes the connection and never answers)
#   or absent: the game goes on, and its close box still ends it with 0 at once;
#   a speech service the game started (at V) ends on its own once the game is
#   gone;
# - a read-only HOME: the game plays and ends as usual;
# - a scale factor it cannot show (negative, zero, not finite, tiny, huge, or
#   the screen's own scale too small): one
#   sentence, exit status 2, no window ever shown; one it can show starts it.
# Every wait is for a condition, with a generous limit.
#   tests/xvfb/faults.sh path/to/voraxiade
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop, xwininfo or python3 is
# missing; the speech cases are skipped without speech-dispatcher.
set -euo pipefail
game=$(realpath "$1")
for tool in Xvfb openbox xdotool xprop xwininfo python3; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
# The speech service the game starts itself is no child of this script: it
# must not outlive the test whatever happens.
spawned=
before_teardown() { [ -z "$spawned" ] || kill -KILL "$spawned" 2>/dev/null || true; }
source "$(dirname "$0")/desktop.sh"
home=$tmp/home
mkdir -p "$home" "$tmp/run"
chmod 700 "$tmp/run"
export HOME=$home XDG_RUNTIME_DIR=$tmp/run
# No sound server unless a case gives one.
export PULSE_SERVER=unix:$tmp/no-sound.sock
unset SPEECHD_ADDRESS
# Under the sanitizers, a leak's stack is followed through the C library by its
# unwind tables: the speech client library builds its messages with vasprintf,
# and the quick unwinder, lost in the C library, would hide that the text a
# killed service left unsent is the library's own (tests/lsan.supp names it).
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0; fi
game_log=$tmp/game.out

# Starts the game in the background with these extra environment settings;
# its id in $game_pid, what it says in $tmp/game.out.
run_game() {
  # As from a terminal or a launcher: SIGINT not ignored, as a background job of
  # a script would have it.
  env --default-signal=INT "$@" "$game" >"$game_log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
}
# Waits (at most $1 s) for the game to end; its status in $status, the time it
# took in $took (tenths of a second).
ends_within() {
  local limit=$(($1 * 10)) t=0
  while kill -0 "$game_pid" 2>/dev/null; do
    t=$((t + 1))
    [ "$t" -le "$limit" ] || return 1
    sleep 0.1
  done
  status=0
  wait "$game_pid" || status=$?
  took=$t
}
expect_end() { # what, limit in s, status expected
  ends_within "$2" || fail "$1: the game was still running after $2 s: $(head -c 600 "$tmp/game.out")"
  [ "$status" = "$3" ] || fail "$1: exit status $status, not $3: $(head -c 600 "$tmp/game.out")"
  echo "ok: $1: exit status $status after $((took / 10)).$((took % 10)) s"
}
still_running() { kill -0 "$game_pid" 2>/dev/null || fail "$1: the game ended: $(head -c 600 "$tmp/game.out")"; }
# The house's close box, as the window manager sends it.
close_house() { xdotool windowactivate --sync "$1" 2>/dev/null || true; xdotool key alt+F4; }

# --- signals ----------------------------------------------------------------
for sig in TERM INT HUP; do
  run_game
  to_the_house >/dev/null
  kill -s "$sig" "$game_pid"
  expect_end "SIG$sig at the house" 60 $((128 + $(kill -l "$sig")))
done

# --- the close box, with no sound server at all --------------------------------
run_game
house=$(to_the_house)
close_house "$house"
expect_end "the close box, no sound server" 60 0

# --- a read-only HOME ----------------------------------------------------------
mkdir -p "$tmp/ro-home"
chmod 555 "$tmp/ro-home"
run_game HOME="$tmp/ro-home" XDG_CONFIG_HOME= XDG_CACHE_HOME= XDG_DATA_HOME=
house=$(to_the_house)
close_house "$house"
expect_end "a read-only HOME" 60 0

# --- the sound server hung or gone -------------------------------------------------
# A socket that takes the game's connection and never answers it, or one whose
# server ends as soon as the game connects.
sound_server() { # socket, hang|die
  python3 - "$1" "$2" <<'PY' &
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1]); s.listen(8)
kept = []
while True:
    c, _ = s.accept()
    open(sys.argv[1] + ".taken", "w").close()
    if sys.argv[2] == "die":
        sys.exit(0)
    kept.append(c)
PY
  pids+=($!)
  until_ok test -S "$1" || fail "the sound server's socket did not come"
}
for how in hang die; do
  sound_server "$tmp/sound-$how.sock" "$how"
  run_game PULSE_SERVER="unix:$tmp/sound-$how.sock"
  house=$(to_the_house)
  until_ok test -e "$tmp/sound-$how.sock.taken" || fail "the game never reached the sound server ($how)"
  still_running "the sound server ($how)"
  close_house "$house"
  expect_end "the close box, the sound server ${how/die/gone}" 60 0
done

# --- the X server killed --------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display2" 2>/dev/null &
xvfb2=$!
pids+=("$xvfb2")
until_ok_for 60 test -s "$tmp/display2" || fail "a second Xvfb did not start"
display2=":$(cat "$tmp/display2")"
run_game DISPLAY="$display2"
until_ok_for 60 env DISPLAY="$display2" xdotool search --onlyvisible --name '^Introduction$' ||
  fail "the introduction never showed on the second X server"
kill -KILL "$xvfb2"
expect_end "the X server killed" 60 1
grep -q "the connection to the X server (DISPLAY is \"$display2\") was lost" "$tmp/game.out" ||
  fail "the lost X server was not said: $(cat "$tmp/game.out")"
echo "ok: the lost X server is said as such"

# --- scale factors --------------------------------------------------------------
for factor in -1 0 nan inf 1e-9 100 8; do
  run_game QT_SCALE_FACTOR="$factor"
  expect_end "QT_SCALE_FACTOR=$factor" 60 2
  [ "$(grep -c . "$tmp/game.out" | tr -d ' ')" -le 2 ] || fail "QT_SCALE_FACTOR=$factor: more than its sentence: $(head -c 600 "$tmp/game.out")"
  grep -q "QT_SCALE_FACTOR" "$tmp/game.out" || fail "QT_SCALE_FACTOR=$factor: no sentence: $(cat "$tmp/game.out")"
  shown Introduction && fail "QT_SCALE_FACTOR=$factor: a window showed"
done
run_game QT_SCREEN_SCALE_FACTORS=1e-6
expect_end "QT_SCREEN_SCALE_FACTORS=1e-6" 60 2
shown Introduction && fail "QT_SCREEN_SCALE_FACTORS=1e-6: a window showed"
echo "ok: every scale the game cannot show is refused in one sentence"
run_game QT_SCALE_FACTOR=2
window Introduction >/dev/null || fail "QT_SCALE_FACTOR=2: the introduction never showed: $(cat "$tmp/game.out")"
kill -TERM "$game_pid"
expect_end "QT_SCALE_FACTOR=2 shows the introduction, then SIGTERM" 60 143

# --- the speech service ---------------------------------------------------------
if ! command -v speech-dispatcher >/dev/null || [ ! -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
  ! ldconfig -p | grep 'libspeechd\.so\.2 ' >/dev/null; then
  echo "skipped: the speech cases (no speech-dispatcher, its generic module or its client library)"
  exit 0
fi
# A service that writes down what it is asked to say, read by the game's V. The
# same configuration serves the service the game starts itself, found in HOME.
said=$tmp/said.txt
conf=$home/.config/speech-dispatcher
mkdir -p "$conf/modules"
cat >"$conf/speechd.conf" <<CONF
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
DefaultLanguage "fr"
AudioOutputMethod "libao"
CONF
cat >"$conf/modules/recorder.conf" <<CONF
GenericExecuteSynth "printf 'said %s\\\\n' \\'\$DATA\\' >> $said"
GenericLanguage "fr" "fr" "utf-8"
AddVoice "fr" "MALE1" "fr"
CONF
said_something() { [ -s "$said" ]; }
notice_gone() { ! shown "Lecture à voix haute"; }
answer_notice() { # window id: Return until it closes (a box takes no key in its first moments)
  local tries=60
  while shown "Lecture à voix haute"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "the notice never closed"
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    xdotool key Return
    until_ok_for 1 notice_gone || true
  done
}
speech_service() { # socket
  # A pid file of its own: a service the game started itself (as its first
  # window came up, in an earlier case) may still hold the desktop's.
  speech-dispatcher -s -t 0 -C "$conf" -L "$tmp" -c unix_socket -S "$1" -P "$1.pid" >"$tmp/speechd.out" 2>&1 &
  speechd_pid=$!
  pids+=("$speechd_pid")
  until_ok test -S "$1" || fail "speech-dispatcher did not start: $(cat "$tmp/speechd.out")"
}
for how in KILL STOP; do
  rm -f "$said"
  speech_service "$tmp/speechd-$how.sock"
  run_game SPEECHD_ADDRESS="unix_socket:$tmp/speechd-$how.sock"
  house=$(to_the_house)
  xdotool key v
  until_ok said_something || fail "V: the service was not asked to say anything"
  kill -s "$how" "$speechd_pid"
  xdotool key v # reading off, then on again: asks the service once more
  xdotool key v
  still_running "the speech service (SIG$how)"
  # Killed and not back, or hung past the time a text may wait: the player is
  # told once, with one box, and answers it.
  notice=$(window "Lecture à voix haute") || fail "the speech service (SIG$how): the player was never told"
  answer_notice "$notice"
  still_running "the speech service (SIG$how), the notice answered"
  close_house "$house"
  expect_end "the close box, the speech service $([ "$how" = KILL ] && echo killed || echo hung)" 60 0
  [ "$how" = STOP ] && kill -KILL "$speechd_pid" 2>/dev/null
done
run_game SPEECHD_ADDRESS="unix_socket:$tmp/nobody.sock"
house=$(to_the_house)
xdotool key v
window "Lecture à voix haute" >/dev/null || fail "no speech service: V told the player nothing"
still_running "no speech service"
kill -TERM "$game_pid"
expect_end "no speech service, then SIGTERM" 60 143

# The service the game starts itself as its first window comes up, on the
# desktop's own socket, which V speaks through: once the game is gone, the
# service ends by its own rule (a few seconds without a client).
rm -f "$said"
run_game
house=$(to_the_house)
xdotool key v
until_ok said_something || fail "V: the service the game started was not asked to say anything"
# The newest: those the earlier cases' games started may not have ended yet.
spawned=$(pgrep -n -u "$(id -u)" -f "speech-dispatcher.*$tmp/run/") || fail "no speech service was started"
close_house "$house"
expect_end "the close box, V spoken through the speech service the game started" 60 0
gone() { ! kill -0 "$spawned" 2>/dev/null; }
for _ in 1 2 3 4; do gone && break; until_ok gone || true; done
gone || { kill -KILL "$spawned"; fail "the speech service the game started outlived it by a minute"; }
echo "ok: the speech service the game started ended on its own after the game"
