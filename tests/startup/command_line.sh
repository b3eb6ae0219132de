#!/usr/bin/env bash
# The program's command line and its first words, as a player or a packager
# meets them: --help and --version answer (even with no display) and exit 0; an
# unknown option is named and exits 2 before any window; a platform plugin that
# is not installed is named as such, never taken for a missing display.
#   tests/startup/command_line.sh path/to/voraxiade
set -uo pipefail
game=$1
failed=0
# name | environment | arguments | status | text expected in the output | text that must not be there
cases=(
  "help|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|--help|0|Usage: voraxiade|"
  "short help|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|-h|0|--version  show the version|"
  "version|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|--version|0|voraxiade [0-9]|"
  "unknown option|QT_QPA_PLATFORM=offscreen|--fullscreen|2|unknown option: --fullscreen|"
  "stray argument|QT_QPA_PLATFORM=offscreen|save.dat|2|unknown option: save.dat|"
  "Qt's own option|QT_QPA_PLATFORM=offscreen|-platform nosuchplugin|1|platform plugin \"nosuchplugin\" is not installed|"
  "plugin not installed|DISPLAY=:0 WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=nosuchplugin||1|platform plugin \"nosuchplugin\" is not installed|no graphical display"
  # A scale the game cannot show is refused before any window, in the
  # player's language (the offscreen screen is 800 × 800).
  "negative scale|QT_QPA_PLATFORM=offscreen LANGUAGE=fr QT_SCALE_FACTOR=-1||2|QT_SCALE_FACTOR vaut « -1 », une échelle que le jeu ne peut pas afficher : donnez-lui un nombre de 0,25 à 16|Painter"
  "zero scale|QT_QPA_PLATFORM=offscreen LANGUAGE=fr QT_SCALE_FACTOR=0||2|QT_SCALE_FACTOR vaut « 0 »|Painter"
  "nan scale|QT_QPA_PLATFORM=offscreen LANGUAGE=fr QT_SCALE_FACTOR=nan||2|QT_SCALE_FACTOR vaut « nan »|Painter"
  "infinite scale|QT_QPA_PLATFORM=offscreen LANGUAGE=fr QT_SCALE_FACTOR=-inf||2|QT_SCALE_FACTOR vaut « -inf »|Painter"
  "tiny scale|QT_QPA_PLATFORM=offscreen LANGUAGE=fr QT_SCALE_FACTOR=1e-9||2|QT_SCALE_FACTOR vaut « 1e-9 »|Painter"
  "huge scale|QT_QPA_PLATFORM=offscreen LANGUAGE=fr QT_SCALE_FACTOR=100||2|QT_SCALE_FACTOR vaut « 100 »|X11"
  "scale, in English|QT_QPA_PLATFORM=offscreen LANGUAGE=en QT_SCALE_FACTOR=-1||2|QT_SCALE_FACTOR is “-1”, a scale the game cannot show: give it a number from 0.25 to 16, or remove it.|vaut"
  "screen too small at that scale|QT_QPA_PLATFORM=offscreen LANGUAGE=fr QT_SCALE_FACTOR=3||2|À l'échelle 3, l'écran n'a de place que pour 267 × 267 points, moins que les 320 × 240|Painter"
  "tiny scale of the screen|QT_QPA_PLATFORM=offscreen LANGUAGE=fr QT_SCREEN_SCALE_FACTORS=1e-6||2|À l'échelle 1E-06, les fenêtres du jeu seraient trop petites pour être vues : choisissez une échelle d'au moins 0,25|Painter"
  "screen too small, in English|QT_QPA_PLATFORM=offscreen LANGUAGE=en QT_SCALE_FACTOR=2.6||2|At a scale of 2.6 the screen has room for only 308 × 308 points, less than the 320 × 240|échelle"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name envs args status expect forbid <<<"$c"
  # shellcheck disable=SC2086
  out=$(env $envs timeout 20 "$game" $args 2>&1)
  code=$?
  if [ "$code" != "$status" ]; then
    echo "FAIL: $name: exit $code, not $status: $out"; failed=1; continue
  fi
  if ! grep -q -e "$expect" <<<"$out"; then
    echo "FAIL: $name: no '$expect' in: $out"; failed=1; continue
  fi
  if [ -n "$forbid" ] && grep -q -e "$forbid" <<<"$out"; then
    echo "FAIL: $name: '$forbid' in: $out"; failed=1; continue
  fi
  echo "ok: $name"
done
# A scale the game can show starts it (or one Qt does not read: a text that is
# no number): the game is still running, its window up, when timeout stops it.
for factor in 0.25 2.5 abc; do
  out=$(env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$factor timeout 5 "$game" 2>&1)
  code=$?
  if [ "$code" != 124 ]; then
    echo "FAIL: scale $factor: exit $code, not still running: $out"; failed=1; continue
  fi
  echo "ok: scale $factor starts"
done
exit $failed
