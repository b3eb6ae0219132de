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
exit $failed
