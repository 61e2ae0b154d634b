#!/usr/bin/env bash
# Installs a build into a temporary root, checks what was laid out, and plays
# the installed game there through a scenario file.
#   installed_game.sh BUILD_DIR SCENARIO.play
set -euo pipefail

build=$1
scenario=$(realpath "$2")
root=$(mktemp -d "${TMPDIR:-/tmp}/crust-install.XXXXXX")
trap 'rm -rf "$root"' EXIT
prefix=$root/usr

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "installed_game: $*" >&2; exit 1; }
# A PNG's width and height, from its header.
png_size() {
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(( b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3] ))x$(( b[4] << 24 | b[5] << 16 | b[6] << 8 | b[7] ))"
}

for file in bin/crust-courier share/crust-courier/clips/MenuMusic.wav share/crust-courier/clips/MenuMusic.key \
            share/applications/crust-courier.desktop; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/crust-courier.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon"), not ${size}x${size}"
done
desktop-file-validate "$prefix/share/applications/crust-courier.desktop"

# From inside the temporary root, with no override, the build tree is nowhere
# in sight: the game can only find what was installed.
cd "$root"
env -u CRUST_COURIER_DATA "$prefix/bin/crust-courier" --headless --script "$scenario"
