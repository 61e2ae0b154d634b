#!/usr/bin/env bash
# Builds the Debian package from a build with CPack (as `make package` does
# from the release build), checks its dependencies and contents, and plays
# the game unpacked from it through a scenario file.
#   debian_package.sh BUILD_DIR SCENARIO.play
set -euo pipefail

build=$(realpath "$1")
scenario=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/crust-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "debian_package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
debs=("$work"/out/crust-courier_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no crust-courier .deb"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-dejavu-core fonts-lato fonts-league-spartan ca-certificates libcurl4 libopenal1 libsdl2-2.0-0 libsqlite3-0; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = crust-courier ] || fail "wrong package name"

contents=$(dpkg-deb -c "$deb")
for file in usr/bin/crust-courier usr/share/crust-courier/clips/MenuMusic.wav \
            usr/share/applications/crust-courier.desktop usr/share/icons/hicolor/48x48/apps/crust-courier.png; do
  grep -q " \./$file\$" <<<"$contents" || fail "$file is not in the package"
done

dpkg-deb -x "$deb" "$work/root"
cd "$work/root"
env -u CRUST_COURIER_DATA ./usr/bin/crust-courier --headless --script "$scenario"
