#!/usr/bin/env bash
# The page's figures (bench/web/page_figures.js) with playwright-core fetched
# once from npm into build/web-bench; `make web` first.
#   bench/web/page_figures.sh [RUNS]
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$repo/build/web-bench
chromium=${CRUST_CHROMIUM:-$(command -v chromium || true)}
[ -n "$chromium" ] || { echo "page_figures: no chromium on PATH (or set CRUST_CHROMIUM)" >&2; exit 1; }
[ -f "$repo/build/web/crust-courier.wasm" ] || { echo "page_figures: no page in build/web (make web)" >&2; exit 1; }
mkdir -p "$work"
if [ ! -d "$work/node_modules/playwright-core" ]; then
  cp "$repo/tests/web/browser/package.json" "$work/"
  (cd "$work" && npm install --no-audit --no-fund --silent)
fi
NODE_PATH=$work/node_modules node "$repo/bench/web/page_figures.js" "$repo/build/web" "$chromium" "${1:-3}"
