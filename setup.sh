#!/usr/bin/env bash
# Sets up a Debian 12 machine for Voraxiade and builds it.
#   ./setup.sh play   install what is missing, build, start the game
#   ./setup.sh test   install what is missing, build, run the whole test suite
#                     headless, then again built with AddressSanitizer and
#                     UndefinedBehaviorSanitizer; then build the Debian package
#                     and check it with lintian, appstreamcli and
#                     desktop-file-validate
#   ./setup.sh package  install what is missing, build the Debian package
#                     build/voraxiade_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")"
command=${1:-play}

packages=(
  cmake g++ make pkg-config dpkg-dev file
  qt6-base-dev qt6-svg-dev libgl-dev qt6-l10n-tools
  libgtest-dev libbenchmark-dev
  fonts-averia-sans-gwf fonts-cherrybomb fonts-inter fonts-liberation2 fonts-paratype
  fonts-texgyre fonts-leckerli-one fonts-league-spartan fonts-comic-neue
  fonts-klaudia-berenika fonts-quicksand
)
# Python and git for the test that follows the recipe for a new scene in a
# copy of the tree; the distribution's own checks of the package, and an X
# server with a window manager for the full-screen test; the French locale, where the tests check
# that numbers still read with a decimal point, and the English one, whose
# desktop the game speaks English on; the desktop's speech service, its
# espeak-ng voice and its client library, which the game reading aloud talks to.
[ "$command" = test ] && packages+=(python3 git lintian appstream desktop-file-utils
  xvfb openbox xdotool x11-utils x11-apps imagemagick locales
  speech-dispatcher speech-dispatcher-espeak-ng libspeechd2)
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

# Builds the package in build/ and prints its path.
package() {
  build build >&2
  (cd build && rm -f ./*.deb && cpack -G DEB >&2)
  ls build/*.deb
}

# The package passes lintian, and its desktop entry and AppStream file their
# validators, without a single remark.
check_package() {
  local deb=$1 root
  root=$(mktemp -d)
  trap 'rm -rf "$root"' RETURN
  local allow_root=()
  [ "$(id -u)" -eq 0 ] && allow_root=(--allow-root)
  lintian "${allow_root[@]}" --fail-on error,warning "$deb"
  dpkg-deb -x "$deb" "$root"
  appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
  desktop-file-validate "$root"/usr/share/applications/*.desktop
  echo "Package checked: $deb"
}

case "$command" in
  play)
    build build
    exec ./build/voraxiade
    ;;
  test)
    for l in fr_FR en_US; do
      if ! locale -a 2>/dev/null | grep -qix "$l.utf-\?8"; then
        sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo localedef -i "$l" -f UTF-8 "$l.UTF-8"
      fi
    done
    export QT_QPA_PLATFORM=offscreen
    build build
    (cd build && ctest --output-on-failure -j"$jobs")
    build build-sanitize -DVORAXIADE_SANITIZE=ON -DVORAXIADE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    (cd build-sanitize && ctest --output-on-failure -j"$jobs")
    deb=$(package)
    check_package "$deb"
    ;;
  package)
    package
    ;;
  *)
    echo "usage: $0 play|test|package" >&2
    exit 2
    ;;
esac
