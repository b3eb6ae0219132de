#!/usr/bin/env bash
# The game read aloud by Debian's own voice: speech-dispatcher with its espeak-ng
# module, on a real X server (Xvfb, with a window manager), driven by xdotool.
#  - The first V is heard within 300 ms: from the key to the first sound the
#    service hands to its audio output, read in the service's own log (its
#    timestamps to the microsecond). A busy machine may hold up one run (the
#    tests of this suite share the cores), so the game is started three times,
#    each on a service that has never spoken, and the quickest first V counts:
#    a game that waits on the service's list of voices (seconds) fails all three.
#  - The service killed, then started again on the same socket: the next text
#    (V's notice that reading is off) is said by the service that came back.
#  - No service running: the game starts the desktop's own as its first window
#    is up, and the first V is heard within 300 ms all the same (best of three
#    games, each starting its own). That service killed, the next text starts
#    another, and is said there.
#   tests/xvfb/voice.sh path/to/voraxiade
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop, xwininfo,
# speech-dispatcher, its espeak-ng module or its client library is missing.
set -euo pipefail
game=$(realpath "$1")
for tool in Xvfb openbox xdotool xprop xwininfo speech-dispatcher; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
module=/usr/lib/speech-dispatcher-modules/sd_espeak-ng
[ -x "$module" ] || { echo "skipped: no $module (speech-dispatcher-espeak-ng)"; exit 77; }
ldconfig -p | grep 'libspeechd\.so\.2 ' >/dev/null || { echo "skipped: no libspeechd.so.2 (libspeechd2)"; exit 77; }

source "$(dirname "$0")/desktop.sh"

# The longest a first V may take, and how many games try it.
limit_ms=300
runs=3

export HOME=$tmp XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$tmp/speechd" "$tmp/run"
chmod 700 "$tmp/run"
# The espeak-ng module as Debian sets it up; the sound goes to libao, which
# opens on a machine with no sound server (the samples are handed to it all
# the same, and the log says so).
cat >"$tmp/speechd/speechd.conf" <<CONF
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "fr"
AudioOutputMethod "libao"
CONF
# The same for the service the game starts itself, found in HOME, with its
# log to the microsecond.
mkdir -p "$tmp/.config/speech-dispatcher"
{ echo "LogLevel 5"; cat "$tmp/speechd/speechd.conf"; } >"$tmp/.config/speech-dispatcher/speechd.conf"
sock=$tmp/speechd.sock
log= # the running service's log
speechd_pid=
speech_service() { # a fresh service, with a log of its own
  log=$tmp/log$1/speech-dispatcher.log
  mkdir -p "$tmp/log$1"
  rm -f "$sock"
  speech-dispatcher -s -t 0 -C "$tmp/speechd" -L "$tmp/log$1" -l 5 -c unix_socket -S "$sock" -P "$tmp/speechd.pid" \
    >"$tmp/speechd$1.out" 2>&1 &
  speechd_pid=$!
  pids+=("$speechd_pid")
  until_ok_for 60 test -S "$sock" || fail "speech-dispatcher did not start: $(cat "$tmp/speechd$1.out")"
}
# A line of the service's log, "[Mon Dec 14 00:17:52 2026 : 170799] speechd: …",
# as microseconds since the epoch.
log_us() {
  local stamp
  stamp=$(sed -n 's/^\[\(.*\) : \([0-9]*\)\].*/\1|\2/p' <<<"$1")
  echo $(($(date -d "${stamp%|*}" +%s) * 1000000 + 10#${stamp#*|}))
}
first_sound() { grep -m1 'Sending [0-9]* samples to audio' "$log"; }
# What the service was asked to say (the text as it reached it).
was_asked() { grep -F -- "DATA:|$1" "$log" >/dev/null; }

click_in() { # window id, x, y (its own pixels)
  local x y
  read -r x y < <(origin "$1")
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
}
to_the_house() { # past the introduction ("Passer l'intro...", 22,299 194 × 21 px)
  local intro house
  intro=$(window Introduction) || fail "the introduction never showed"
  click_in "$intro" 119 309
  house=$(window "Maison du Krogmar") || fail "the house never showed"
  xdotool windowactivate --sync "$house" 2>/dev/null || true
  echo "$house"
}

# --- the first V, three times ----------------------------------------------------
best=
for run in $(seq "$runs"); do
  speech_service "$run"
  SPEECHD_ADDRESS=unix_socket:$sock "$game" >/dev/null 2>&1 &
  game_pid=$!
  pids+=($game_pid)
  house=$(to_the_house)
  pressed=$(($(date +%s%N) / 1000))
  xdotool key v
  until_ok_for 60 first_sound || fail "run $run: V was never heard: $(tail -5 "$log")"
  heard=$(log_us "$(first_sound)")
  delay_ms=$(((heard - pressed) / 1000))
  was_asked "Lecture à voix haute activée." || fail "run $run: the first sound was not V's notice"
  echo "run $run: the first V heard ${delay_ms} ms after the key"
  if [ -z "$best" ] || [ "$delay_ms" -lt "$best" ]; then best=$delay_ms; fi
  [ "$run" = "$runs" ] && break # the last game goes on below
  kill "$game_pid"
  kill "$speechd_pid"
  wait "$game_pid" "$speechd_pid" 2>/dev/null || true
done
[ "$best" -le "$limit_ms" ] || fail "the first V was heard ${best} ms after the key at best, over ${limit_ms} ms"
echo "ok: the first V heard within ${limit_ms} ms (${best} ms at best of ${runs})"

# --- the service killed, and back -------------------------------------------------
{ kill -KILL "$speechd_pid" && wait "$speechd_pid"; } 2>/dev/null || true
speech_service back
xdotool windowactivate --sync "$house" 2>/dev/null || true
xdotool key v
until_ok_for 60 was_asked "Lecture à voix haute désactivée." ||
  fail "after the service came back, the next text was not said: $(grep -F 'DATA:|' "$log" | tail -3)"
kill -0 "$game_pid" || fail "the game did not go on"
shown "Lecture à voix haute" && fail "the service came back, yet the player was told it cannot read"
echo "ok: the service killed and started again, the next text is said by it"
kill "$game_pid"
{ kill "$speechd_pid" && wait "$speechd_pid"; } 2>/dev/null || true

# --- the desktop's own service, started by the game -------------------------------
own_log=$tmp/run/speech-dispatcher/log/speech-dispatcher.log
own_service() { pgrep -u "$(id -u)" -f "speech-dispatcher.*$tmp/run/" | head -1; }
own_gone() { [ -z "$(own_service)" ]; }
own_running() { ! own_gone; }
end_own_service() { # by its process id, and its log with it
  local pid
  pid=$(own_service) || true
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  until_ok own_gone || fail "the service the game started did not end"
  rm -rf "$tmp/run/speech-dispatcher"
}
log=$own_log
best=
for run in $(seq "$runs"); do
  rm -f "$sock"
  "$game" >/dev/null 2>&1 &
  game_pid=$!
  pids+=($game_pid)
  house=$(to_the_house)
  until_ok_for 60 own_running || fail "run $run: the game started no speech service"
  # Reached once it is up: the game's connection in its log.
  until_ok_for 60 grep -q "voraxiade" "$log" || fail "run $run: the game did not reach the service it started"
  pressed=$(($(date +%s%N) / 1000))
  xdotool key v
  until_ok_for 60 first_sound || fail "run $run: V was never heard from the service the game started"
  heard=$(log_us "$(first_sound)")
  delay_ms=$(((heard - pressed) / 1000))
  echo "run $run, the service the game started: the first V heard ${delay_ms} ms after the key"
  if [ -z "$best" ] || [ "$delay_ms" -lt "$best" ]; then best=$delay_ms; fi
  [ "$run" = "$runs" ] && break
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  end_own_service
done
[ "$best" -le "$limit_ms" ] ||
  fail "the service the game started, the first V was heard ${best} ms after the key at best, over ${limit_ms} ms"
echo "ok: the service the game started, the first V heard within ${limit_ms} ms (${best} ms at best of ${runs})"

# Killed: the next text starts another service, and is said there.
pid=$(own_service)
{ kill -KILL "$pid" && wait "$pid"; } 2>/dev/null || true
until_ok own_gone || fail "the service the game started did not die"
rm -rf "$tmp/run/speech-dispatcher/log"
xdotool windowactivate --sync "$house" 2>/dev/null || true
xdotool key v # reading off: said
until_ok_for 60 was_asked "Lecture à voix haute désactivée." ||
  fail "the service killed, the next text did not start another that said it"
shown "Lecture à voix haute" && fail "the player was told the game cannot read"
echo "ok: the service the game started killed, the next text starts another and is said there"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
end_own_service
