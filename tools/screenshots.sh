#!/usr/bin/env bash
# Regenerates the README's screenshots: each tools/screenshots/NAME.txt is a
# scripted play for voraxiade-shot (its options, one per line) that ends on the
# window to show; the picture goes to docs/screenshots/NAME.png (the leading
# number, which only orders the scripts, dropped).
#   tools/screenshots.sh [build dir, default build]
# A script that does not reach its window is reported and the others go on;
# the exit status says whether any failed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shot=$build/voraxiade-shot
[ -x "$shot" ] || { echo "no $shot: build the game first (./setup.sh test, or cmake --build $build)" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen
mkdir -p docs/screenshots
failed=0
for script in tools/screenshots/*.txt; do
  name=$(basename "$script" .txt)
  name=${name#*-}
  out=docs/screenshots/$name.png
  # The tool's last line names the window it rendered: the one the script is for.
  # The pictures show the game as written, in French, whatever the desktop speaks.
  if log=$("$shot" --lang fr --script "$script" --out "$out" 2>&1) &&
     shown=$(tail -1 <<<"$log" | awk '{print tolower($2)}') && [ "$shown" = "$name" ]; then
    echo "$out"
  else
    rm -f "$out"
    echo "FAILED $script:" >&2
    sed 's/^/  /' <<<"$log" >&2
    failed=1
  fi
done
exit $failed
