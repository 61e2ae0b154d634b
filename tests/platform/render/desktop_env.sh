# Sourced by the desktop tests: the window under Xvfb on Mesa's software
# renderer, as on a CI machine without a GPU. Exits 77 (skipped) where
# xvfb-run is missing. Sets `xvfb` to the command prefix that opens a screen.
if ! command -v xvfb-run >/dev/null; then
  echo "$(basename "$0") skipped: xvfb-run is not installed (scripts/install-deps.sh installs xvfb)"
  exit 77
fi
# OpenAL plays into its null device, so a machine without sound still opens one.
export LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null
# Under AddressSanitizer, leaks stay unchecked in these processes: Mesa's
# drivers are unloaded before the exit-time check, so their allocations cannot
# be told from ours. Memory errors are still caught; the headless tests check
# the game's own leaks.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# Under ThreadSanitizer, races inside the uninstrumented sound and GL
# libraries are theirs, not ours (the list says which).
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The last suppressions= wins, so this list goes after any the caller set.
export TSAN_OPTIONS="${TSAN_OPTIONS:+$TSAN_OPTIONS:}suppressions=$here/tsan-desktop.supp"
xvfb=(xvfb-run -a -s "-screen 0 1280x720x24")
