#!/usr/bin/env bash
# A scenario played in the game's window under Xvfb, every frame drawn: the
# journey from the splash through the main menu to a completed mission
# (tests/scenarios/desktop_journey.play, which also plays headless as an
# ordinary scenario test). Its screenshots at the main menu and in the level
# must be drawn frames (crust-shot-check: enough colours, no colour covering
# most of the picture) with the UI in them (the screenshot line counts the
# canvases' triangles). The PNGs and the run's output stay in WORK_DIR.
#   desktop_journey.sh CRUST_COURIER SHOT_CHECK SCENARIO WORK_DIR [SHOT...]
# SHOT: the screenshots to check, by name without .png (by default the
# journey's main-menu, level and level-complete).
set -euo pipefail
game=$(realpath "$1") check=$(realpath "$2") scenario=$(realpath "$3") work=$4
shift 4
shots=("$@")
((${#shots[@]})) || shots=(main-menu level level-complete)
name=$(basename "$scenario" .play)
source "$(dirname "$0")/desktop_env.sh"

rm -rf "$work"
mkdir -p "$work"
cd "$work"  # the scenario's screenshot paths are relative to the working directory
"${xvfb[@]}" "$game" --window --script "$scenario" -v 2>stderr.log | tee journey.log

min_ui_triangles=20
for shot in "${shots[@]}"; do
  line=$(grep "^screenshot $shot.png (" journey.log) || {
    echo "$name: no screenshot line for $shot.png"
    exit 1
  }
  triangles=$(sed -E 's/.* ([0-9]+) UI triangles\)$/\1/' <<<"$line")
  if ((triangles < min_ui_triangles)); then
    echo "$name: $shot.png shows $triangles UI triangles, wanted at least $min_ui_triangles"
    exit 1
  fi
  "$check" "$shot.png" 64 0.9
done
