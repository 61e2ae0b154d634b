#!/usr/bin/env bash
# The window through what it must survive: SIGTERM and SIGINT (logged, quit,
# ended by the signal) and the display going away under it (logged, saved
# progress checkpointed, exit 0). None may hang.
#   desktop_faults.sh CRUST_COURIER WORK_DIR
set -uo pipefail
game=$(realpath "$1") work=$2
if ! command -v Xvfb >/dev/null; then
  echo "desktop_faults.sh skipped: Xvfb is not installed (scripts/install-deps.sh installs xvfb)"
  exit 77
fi
export LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# The same list of the GL and sound libraries' own races as the other window tests.
export TSAN_OPTIONS="${TSAN_OPTIONS:+$TSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/tsan-desktop.supp"
rm -rf "$work"
mkdir -p "$work"
failed=0

# A display of its own, so that it can be taken away: its number on stdout.
start_display() {
  Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp 2>/dev/null >"$work/display" &
  xvfb=$!
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
  display=:$(head -n 1 "$work/display")
}

# case NAME ACTION EXPECTED_STATUS LOG_LINE: ACTION is a signal name or "display".
case_run() {
  local name=$1 action=$2 expected=$3 line=$4 dir=$work/$1
  start_display
  DISPLAY=$display timeout 120 "$game" --data-dir "$dir" -v >"$work/$name.out" 2>"$work/$name.err" &
  local pid=$!
  for _ in $(seq 600); do grep -q "first frame shown" "$work/$name.out" && break; sleep 0.1; done
  sleep 0.5
  if [[ $action == display ]]; then kill "$xvfb"; else kill -"$action" "$pid"; fi
  wait "$pid"
  local status=$?
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  if [[ $status -ne $expected ]]; then
    echo "$name: exit status $status, not $expected$([[ $status -eq 124 ]] && echo ' (it hung)')"
    failed=1
  elif ! grep -qF "$line" "$dir/crust-courier.log"; then
    echo "$name: no log line \"$line\""
    failed=1
  else
    echo "$name: logged, exit status $status"
    return
  fi
  tail -n 5 "$work/$name.out" "$work/$name.err" "$dir/crust-courier.log"
}

case_run window-term TERM 143 "Received SIGTERM: quitting; saved progress is up to date"
case_run window-int INT 130 "Received SIGINT: quitting; saved progress is up to date"
case_run display-lost display 0 "The display went away under the window; saved progress is checkpointed"
exit $failed
