#!/usr/bin/env bash
# The water scene in the game's window under Xvfb (tests/scenarios/desktop_water.play):
# with the reflection on, the water where the beacon's mirror image falls
# (below the shore line, under the beacon) differs from open water on the same
# row; with it off the two look alike. The PNGs stay in WORK_DIR.
#   desktop_water.sh CRUST_COURIER SHOT_CHECK SCENARIO WORK_DIR
set -euo pipefail
game=$(realpath "$1") check=$(realpath "$2") scenario=$(realpath "$3") work=$4
source "$(dirname "$0")/desktop_env.sh"

rm -rf "$work"
mkdir -p "$work"
cd "$work"
"${xvfb[@]}" "$game" --window --script "$scenario" -v 2>stderr.log | tee water.log
# Fractions of the picture: the beacon's mirror image, and open water beside it.
image=(0.496 0.63) water=(0.88 0.63)
"$check" --apart water-mirror.png "${image[@]}" "${water[@]}" 60
"$check" --alike water-plain.png "${image[@]}" "${water[@]}" 25
