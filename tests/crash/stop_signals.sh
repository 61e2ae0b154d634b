#!/usr/bin/env bash
# SIGTERM and SIGINT during a headless run and during autoplay: the game
# logs the signal, quits as the player would (saved progress up to date) and
# ends by that signal (exit status 128+N), without hanging.
#   stop_signals.sh CRUST_COURIER WORK_DIR
set -uo pipefail
game=$(realpath "$1") work=$2
rm -rf "$work"
mkdir -p "$work"
failed=0

# run NAME SIGNAL ARGS...: starts the game, waits for its log to fill, signals it.
run() {
  local name=$1 signal=$2
  shift 2
  local dir=$work/$name
  timeout 120 "$game" "$@" --data-dir "$dir" >"$work/$name.out" 2>"$work/$name.err" &
  local pid=$!
  for _ in $(seq 300); do
    [[ -s $dir/crust-courier.log ]] && grep -q "paused:False" "$dir/crust-courier.log" && break
    sleep 0.1
  done
  sleep 0.5
  kill -"$signal" "$pid"
  wait "$pid"
  local status=$? expected=$((128 + $(kill -l "$signal")))
  if [[ $status -ne $expected ]]; then
    echo "$name: exit status $status after SIG$signal, not $expected$([[ $status -eq 124 ]] && echo ' (it hung)')"
    failed=1
  elif ! grep -q "Received SIG$signal: quitting; saved progress is up to date" "$dir/crust-courier.log"; then
    echo "$name: no log line for SIG$signal"
    failed=1
  else
    echo "$name: SIG$signal logged, quit, exit status $status"
  fi
  [[ $failed -eq 0 ]] || tail -n 5 "$work/$name.out" "$work/$name.err" "$dir/crust-courier.log"
}

run headless-term TERM --headless --seconds 100000000
run headless-int INT --headless --seconds 100000000
run autoplay-term TERM --autoplay
exit $failed
