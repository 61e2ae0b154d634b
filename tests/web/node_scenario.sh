#!/usr/bin/env bash
# One scenario file played by the WebAssembly build under Node and by the
# native runner: the two must print the same lines and exit alike.
#   node_scenario.sh NATIVE_GAME WEB_MODULE DATA_DIR FILE
# Exits 77 (skipped, said on one line) where Node or the web module is missing.
set -uo pipefail
native=$1 module=$2 data=$3 scenario=$4

if ! command -v node >/dev/null; then
  echo "SKIPPED: node is not installed (scripts/install-deps.sh)"
  exit 77
fi
if [ ! -f "$module" ]; then
  echo "SKIPPED: no web build at $module (make web-test builds it)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$native" --headless --script "$scenario" >"$work/native.out" 2>"$work/native.err"
native_code=$?
# The web build finds the baked clips through the override the native one
# finds from its own path.
CRUST_COURIER_DATA=$data node "$module" --headless --script "$scenario" >"$work/web.out" 2>"$work/web.err"
web_code=$?

cat "$work/web.out"
if [ "$web_code" -ne "$native_code" ] || ! cmp -s "$work/native.out" "$work/web.out"; then
  echo "web and native differ (exit $web_code, natively $native_code):"
  diff -u --label native --label web "$work/native.out" "$work/web.out"
  echo "--- the web run's log (last lines):"
  tail -n 20 "$work/web.err"
  exit 1
fi
exit "$web_code"
