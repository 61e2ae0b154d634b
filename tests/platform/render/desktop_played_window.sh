#!/usr/bin/env bash
# The game played in its window under Xvfb, its output going to a file: the
# verbose lines must be in the file while the game still runs (a file's
# output is otherwise held until exit), and Xvfb, which has no vsync, must
# get the frame cap at the default 60 frames a second.
#   desktop_played_window.sh CRUST_COURIER WORK_DIR
set -euo pipefail
game=$(realpath "$1") work=$2
source "$(dirname "$0")/desktop_env.sh"

rm -rf "$work"
mkdir -p "$work"
# The game's pid goes to a file so that exactly it is stopped afterwards;
# timeout ends a run that hangs.
"${xvfb[@]}" bash -c 'echo $$ >"$0/game.pid"; exec timeout 120 "$1" --data-dir "$0/save" -v' \
  "$work" "$game" >"$work/out.log" 2>"$work/stderr.log" &
runner=$!
found=""
for _ in $(seq 600); do
  if grep -q "first frame shown" "$work/out.log"; then
    found=yes
    break
  fi
  kill -0 "$runner" 2>/dev/null || break
  sleep 0.1
done
running=no
if [[ -s $work/game.pid ]] && kill -0 "$(cat "$work/game.pid")" 2>/dev/null; then running=yes; fi
[[ -s $work/game.pid ]] && kill -TERM "$(cat "$work/game.pid")" 2>/dev/null || true
wait "$runner" || true

if [[ -z $found ]]; then
  echo "desktop.played-window: no first-frame line in the output while the game ran"
  cat "$work/out.log" "$work/stderr.log"
  exit 1
fi
if [[ $running != yes ]]; then
  echo "desktop.played-window: the game had stopped before its first-frame line was read"
  exit 1
fi
grep -q "no vsync, frames capped at 60 a second" "$work/out.log" || {
  echo "desktop.played-window: Xvfb's window is not capped at 60 frames a second"
  cat "$work/out.log"
  exit 1
}
echo "desktop.played-window: the verbose lines came while the game ran, capped at 60"
