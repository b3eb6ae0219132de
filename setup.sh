#!/usr/bin/env bash
# Sets up a Debian 12 machine for Voraxiade and builds it.
#   ./setup.sh play   install what is missing, build, start the game
#   ./setup.sh test   install what is missing, build, run the whole test suite
#                     headless, then again built with AddressSanitizer and
#                     UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-averia-sans-gwf fonts-cherrybomb fonts-inter fonts-liberation2 fonts-paratype
  fonts-texgyre fonts-leckerli-one fonts-league-spartan fonts-comic-neue
  fonts-klaudia-berenika fonts-quicksand
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
build() { # dir, extra cmake args…
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

case "${1:-play}" in
  play)
    build build
    exec ./build/voraxiade
    ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    build build
    (cd build && ctest --output-on-failure -j"$jobs")
    build build-sanitize -DVORAXIADE_SANITIZE=ON -DVORAXIADE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    (cd build-sanitize && ctest --output-on-failure -j"$jobs")
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
