#!/usr/bin/env bash
# make soak: the release build through 1,000 kills of a writer of saved
# progress, the autoplay bot for 10 hours of game time headless, and for 10
# minutes in the window under Xvfb (skipped without xvfb-run). Each prints
# its figures; the exit status is 1 when any of them found a fault.
#   SOAK_KILLS, SOAK_GAME_SECONDS and SOAK_WINDOW_SECONDS change the lengths.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
status=0

echo "== kill test: ${SOAK_KILLS:-1000} kills"
"$build/tests/crust-kill-test" --writer "$build/tests/crust-kill-writer" --kills "${SOAK_KILLS:-1000}" \
  --seed "$RANDOM" --dir "$build/soak-kills" || status=1

echo "== headless: the autoplay bot for ${SOAK_GAME_SECONDS:-36000} s of game time"
"$build/crust-courier" --headless --autoplay --soak "${SOAK_GAME_SECONDS:-36000}" --data-dir "$build/soak-headless" \
  || status=1

echo "== window: the autoplay bot for ${SOAK_WINDOW_SECONDS:-600} s under Xvfb"
if command -v xvfb-run >/dev/null; then
  LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1280x720x24" \
    "$build/crust-courier" --autoplay --soak-window "${SOAK_WINDOW_SECONDS:-600}" --data-dir "$build/soak-window" \
    || status=1
else
  echo "skipped: xvfb-run is not installed (scripts/install-deps.sh installs xvfb)"
fi
exit $status
