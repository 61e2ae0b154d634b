#!/usr/bin/env bash
# The game in its window under Xvfb: after the splash, at the main menu, and
# in the first mission's city it must show drawn frames, judged from the
# saved PNGs by crust-shot-check. The PNGs stay in WORK_DIR as artefacts.
#   desktop_screenshot.sh CRUST_COURIER SHOT_CHECK WORK_DIR
set -euo pipefail
game=$1 check=$2 work=$3

if ! command -v xvfb-run >/dev/null; then
  echo "desktop.screenshot skipped: xvfb-run is not installed (scripts/install-deps.sh installs xvfb)"
  exit 77
fi

rm -rf "$work"
mkdir -p "$work"
# Mesa's software rasteriser, as on a CI machine without a GPU; OpenAL
# plays into its null device, so a machine without sound still opens one.
export LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null
# Under AddressSanitizer, leaks stay unchecked in this one process: Mesa's
# drivers are unloaded before the exit-time check, so their allocations cannot
# be told from ours. Memory errors are still caught; the headless tests check
# the game's own leaks.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# Under ThreadSanitizer, races inside the uninstrumented sound and GL
# libraries are theirs, not ours (the list says which).
export TSAN_OPTIONS="suppressions=$(dirname "$0")/tsan-desktop.supp${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --screenshot "$work/main-menu.png" --seconds 6 --data-dir "$work/save" -v
"$check" "$work/main-menu.png" 64 0.9
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --screenshot "$work/level.png" --scene _GamePlay --seconds 2 --data-dir "$work/save"
"$check" "$work/level.png" 64 0.9
