#!/usr/bin/env bash
# The promotion demo: serves demo/promo on 127.0.0.1 (a free port) and plays
# the game with settings that point the promotion feed, three slots and the
# rating feed at it, on a scratch save, so the menu's slots fill and the
# rating panel shows. Usage: scripts/promo-demo.sh BUILD_DIR [game arguments]
set -euo pipefail

build=${1:?usage: promo-demo.sh BUILD_DIR [game arguments]}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d -t crust-promo-demo.XXXXXX)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

"$build/tests/crust-promo-server" "$root/demo/promo" --port-file "$scratch/port" &
server_pid=$!
for _ in $(seq 100); do
  [ -s "$scratch/port" ] && break
  kill -0 "$server_pid" 2>/dev/null || { echo "promo-demo: the server did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$scratch/port" ] || { echo "promo-demo: the server gave no port" >&2; exit 1; }
origin="http://127.0.0.1:$(cat "$scratch/port")"

cat > "$scratch/settings.toml" <<TOML
[promo]
feed_url = "$origin/feed.plist"

[[promo.slots]]
name = "Demo one"
text_url = "$origin/links/1.txt"
image_url = "$origin/banners/1.png"

[[promo.slots]]
name = "Demo two"
text_url = "$origin/links/2.txt"
image_url = "$origin/banners/2.png"

[[promo.slots]]
name = "Demo three"
text_url = "$origin/links/3.txt"
image_url = "$origin/banners/3.png"

[rating]
feed_url = "$origin/rating.plist"
TOML

echo "promo-demo: backend at $origin, settings in $scratch/settings.toml"
"$build/crust-courier" --data-dir "$scratch/save" --settings "$scratch/settings.toml" "$@"
