#!/usr/bin/env bash
# The game in its window under Xvfb: after the splash, at the main menu, and
# in the first mission's city it must show drawn frames, judged from the
# saved PNGs by crust-shot-check. The PNGs stay in WORK_DIR as artefacts.
#   desktop_screenshot.sh CRUST_COURIER SHOT_CHECK WORK_DIR
set -euo pipefail
game=$1 check=$2 work=$3
source "$(dirname "$0")/desktop_env.sh"

rm -rf "$work"
mkdir -p "$work"
"${xvfb[@]}" "$game" --screenshot "$work/main-menu.png" --seconds 6 --data-dir "$work/save" -v
"$check" "$work/main-menu.png" 64 0.9
"${xvfb[@]}" "$game" --screenshot "$work/level.png" --scene _GamePlay --seconds 2 --data-dir "$work/save"
"$check" "$work/level.png" 64 0.9
