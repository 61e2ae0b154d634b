#!/usr/bin/env bash
# The city's harbour in the game's window under Xvfb
# (tests/scenarios/desktop_waterfront.play): with the mirror on, the sea
# where the warehouses across the basin are mirrored differs from the sea on
# the same row that mirrors the sky; with it off the two look alike. The PNGs
# stay in WORK_DIR.
#   desktop_waterfront.sh CRUST_COURIER SHOT_CHECK SCENARIO WORK_DIR
set -euo pipefail
game=$(realpath "$1") check=$(realpath "$2") scenario=$(realpath "$3") work=$4
source "$(dirname "$0")/desktop_env.sh"

rm -rf "$work"
mkdir -p "$work"
cd "$work"
"${xvfb[@]}" "$game" --window --script "$scenario" -v 2>stderr.log | tee waterfront.log
# Fractions of the picture: a warehouse's mirror image, and sea mirroring sky.
image=(0.71 0.325) water=(0.80 0.325)
"$check" --apart quay-mirror.png "${image[@]}" "${water[@]}" 60
"$check" --alike quay-plain.png "${image[@]}" "${water[@]}" 25
