#!/usr/bin/env bash
# The game read aloud through a real speech service, on a real X server (Xvfb,
# with a window manager), driven by xdotool as a player would. speech-dispatcher
# runs on its own socket with an output module that writes down what it is
# asked to say instead of saying it, taking a second over each piece. Past the introduction, V: reading is on;
# the door's warning box, opened before that is done, cuts it short and is read
# (title, text, button); "OBJETS" opens the
# object box, whose title is read; V again: reading is off, and the door's box
# says nothing more; V over the door's box turns the reading off, then on, and
# the box is read again. Then the game again with no service to reach: V tells the
# player once, with one box, and a second V shows none.
#   tests/xvfb/speech.sh path/to/voraxiade
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop, xwininfo,
# speech-dispatcher, its client library or its generic output module is missing.
set -euo pipefail
game=$(realpath "$1")
for tool in Xvfb openbox xdotool xprop xwininfo speech-dispatcher; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
generic=/usr/lib/speech-dispatcher-modules/sd_generic
[ -x "$generic" ] || { echo "skipped: no $generic"; exit 77; }
ldconfig -p | grep 'libspeechd\.so\.2 ' >/dev/null || { echo "skipped: no libspeechd.so.2 (libspeechd2)"; exit 77; }

source "$(dirname "$0")/desktop.sh"

# --- the speech service, writing down what it is asked to say ----------------
# The module writes down each piece of text as it starts saying it, and "done"
# a second later if it was not cut short. It writes the text down itself, but
# the service still opens an audio output as it starts: libao's, which opens on
# a machine with no sound server.
said=$tmp/said.txt
mkdir -p "$tmp/speechd/modules" "$tmp/log" "$tmp/run"
chmod 700 "$tmp/run"
cat >"$tmp/speechd/speechd.conf" <<CONF
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
DefaultLanguage "fr"
AudioOutputMethod "libao"
CONF
cat >"$tmp/speechd/modules/recorder.conf" <<CONF
GenericExecuteSynth "printf 'said %s\\\\n' \\'\$DATA\\' >> $said; sleep 1; echo done >> $said"
GenericLanguage "fr" "fr" "utf-8"
AddVoice "fr" "MALE1" "fr"
CONF
export HOME=$tmp XDG_RUNTIME_DIR=$tmp/run
speech-dispatcher -s -t 0 -C "$tmp/speechd" -L "$tmp/log" -l 4 -c unix_socket -S "$tmp/speechd.sock" -P "$tmp/speechd.pid" \
  >"$tmp/speechd.out" 2>&1 &
pids+=($!)
until_ok test -S "$tmp/speechd.sock" || fail "speech-dispatcher did not start: $(cat "$tmp/speechd.out")"

# What it was asked to say, as one line: the module says a text in pieces.
heard() { [ -f "$said" ] && sed -n 's/^said //p' "$said" | tr '\n' ' ' | tr -s ' ' || true; }
heard_has() { heard | grep -qF -- "$1"; }
expect_said() { # text, what it is
  until_ok heard_has "$1" || fail "$2 was not said: heard \"$(heard)\""
  echo "ok: $2 was said"
}

# Presses a key on a box until it closes, for at most a minute: a box takes no
# key in its first moments, so a press may come too early, and a player who
# sees the box stay presses again a moment later (a box takes a key pressed
# again at once for one hammered, and waits on).
not_shown() { ! shown "$1"; }
answer_box() { # title, key
  local tries=60 id
  while shown "$1"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    id=$(xdotool search --onlyvisible --name "^$1\$" | head -1) || continue
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool key "$2"
    until_ok_for 1 not_shown "$1" || true
  done
}
# --- reading on, a box, the object box, reading off --------------------------
SPEECHD_ADDRESS=unix_socket:$tmp/speechd.sock "$game" >/dev/null 2>&1 &
game_pid=$!
pids+=($game_pid)
house=$(to_the_house)
xdotool key v
expect_said "Lecture à voix haute activée." "V's notice that reading is on"

# The door (6120,2490 765 × 1410 twips), the wolf in front of it: the tortoise
# still in the village, the warning box.
click_in "$house" 433 213
window AVERTISSEMENT >/dev/null || fail "the door's box never opened"
expect_said "AVERTISSEMENT. Vous n'avez pas tout manger les personnages dans votre village. Vous ne pouvez pas entrer chez vous. OK" \
  "the door's box (title, text, button)"
# The notice was cut short by the box: no "done" between them.
grep -A1 -F "said Lecture à voix haute activée." "$said" | tail -1 | grep -q "^said AVERTISSEMENT" ||
  fail "the box did not cut the notice short: $(tr '\n' '|' <"$said")"
echo "ok: the box's text cut V's notice short"
answer_box AVERTISSEMENT Return || fail "Return did not close the box"

# "OBJETS" (10080,7680 735 × 375 twips): the object box, its title read.
click_in "$house" 696 524
box=$(window "Boîte d'objets") || fail "OBJETS did not open the object box"
expect_said "Boîte d'objets" "the object box's title"
xdotool windowclose "$box"
until_ok bash -c "! xdotool search --onlyvisible --name \"^Boîte d'objets\$\"" || fail "the object box did not close"

xdotool windowactivate --sync "$house" 2>/dev/null || true
xdotool key v
expect_said "Lecture à voix haute désactivée." "V's notice that reading is off"
before=$(heard)
click_in "$house" 433 213
window AVERTISSEMENT >/dev/null || fail "the door's box never opened again"
answer_box AVERTISSEMENT Return || fail "Return did not close the box"
# Reading on again: its notice is said next, and nothing came before it.
xdotool windowactivate --sync "$house" 2>/dev/null || true
xdotool key v
expect_said "désactivée. Lecture à voix haute activée." "V's notice that reading is on again"
[ "$(heard)" = "${before}Lecture à voix haute activée. " ] ||
  fail "reading off, the box was still read: heard \"$(heard)\""
echo "ok: reading off, the box says nothing"

# V over a box: off, the box falls silent; on again, the box is read again.
before=$(heard)
since() { local h; h=$(heard); echo "${h#"$before"}"; }
since_has() { since | grep -qF -- "$1"; }
click_in "$house" 433 213
box=$(window AVERTISSEMENT) || fail "the door's box never opened a third time"
until_ok since_has "AVERTISSEMENT" || fail "the door's box was not read: heard \"$(since)\""
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key v
until_ok since_has "Lecture à voix haute désactivée." || fail "V over the box did not turn the reading off"
xdotool key v
until_ok since_has "désactivée. Lecture à voix haute activée. AVERTISSEMENT" ||
  fail "V over the box did not read it again: heard \"$(since)\""
shown AVERTISSEMENT || fail "V closed the box"
echo "ok: V over a box turns the reading off, then on, reading the box again"
answer_box AVERTISSEMENT Return || fail "Return did not close the box"
kill "$game_pid"

# --- no service: one box, once -----------------------------------------------
SPEECHD_ADDRESS=unix_socket:$tmp/nobody.sock "$game" >/dev/null 2>&1 &
game_pid=$!
pids+=($game_pid)
house=$(to_the_house)
xdotool key v
notice=$(window "Lecture à voix haute") || fail "no service, V told the player nothing"
echo "ok: no service, V tells the player with a box"
answer_box "Lecture à voix haute" Return || fail "the notice did not close"
xdotool windowactivate --sync "$house" 2>/dev/null || true
xdotool key v v
# Keys are taken in turn: once "OBJETS" has opened the object box, both V were.
click_in "$house" 696 524
window "Boîte d'objets" >/dev/null || fail "OBJETS did not open the object box"
shown "Lecture à voix haute" && fail "V showed the notice a second time"
kill -0 "$game_pid" || fail "the game did not go on"
echo "ok: a second V shows no box, and the game goes on"
