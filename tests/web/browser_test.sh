#!/usr/bin/env bash
# The page (build/web) in the machine's headless Chromium: splash, main menu
# and, after a touch on Play, the mode screen, each screenshot judged by
# crust-shot-check as the desktop tests judge theirs; then saved progress
# comes back after a reload.
#   browser_test.sh WEB_DIR SHOT_CHECK WORK_DIR
# Exits 77 (skipped, said on one line) where Chromium or the page is missing;
# CRUST_CHROMIUM names another Chromium than the one on PATH.
set -euo pipefail
web=$1 check=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)

chromium=${CRUST_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
if [ -z "$chromium" ]; then
  echo "SKIPPED: no chromium on PATH (scripts/install-deps.sh installs Debian's; or set CRUST_CHROMIUM)"
  exit 77
fi
if [ ! -f "$web/index.html" ] || [ ! -f "$web/crust-courier.wasm" ]; then
  echo "SKIPPED: no page in $web (make web builds it)"
  exit 77
fi

mkdir -p "$work"
rm -f "$work"/*.png "$work/timings.json"
# playwright-core drives the machine's Chromium; it is fetched once from npm
# into the work folder and downloads no browser of its own.
if [ ! -d "$work/node_modules/playwright-core" ]; then
  cp "$here/browser/package.json" "$work/"
  (cd "$work" && npm install --no-audit --no-fund --silent >npm.log 2>&1) || {
    echo "npm install of playwright-core failed:"
    cat "$work/npm.log"
    exit 1
  }
fi
NODE_PATH=$work/node_modules node "$here/browser/page_test.js" "$web" "$work" "$chromium"
"$check" "$work/splash.png" 16 0.97
"$check" "$work/main-menu.png" 64 0.9
"$check" "$work/modes.png" 64 0.9
# The mode screen's Missions card sits where the menu shows its blue
# backdrop: dark like the header bar there only once Play has been touched.
"$check" --apart "$work/main-menu.png" 0.445 0.72 0.30 0.18 40
"$check" --alike "$work/modes.png" 0.445 0.72 0.30 0.18 40
