#!/usr/bin/env bash
# Builds and runs the libFuzzer targets of tests/fuzz (clang, ASan+UBSan, in
# build/fuzz). Skipped, with one line, where clang++ is missing.
#   scripts/fuzz.sh quick [SECONDS]  replay every corpus, then fuzz each target SECONDS (default 3)
#   scripts/fuzz.sh run SECONDS      fuzz each target SECONDS; report executions and findings
# Names after SECONDS pick targets (default: every one).
# New inputs go to build/fuzz/work/<name>; crashes, leaks and time-outs to
# build/fuzz/findings/<name>/. Exit 1 when anything was found.
set -uo pipefail

mode=${1:-quick}
seconds=${2:-3}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
jobs=${JOBS:-$(nproc)}

CXX_FUZZ=${CXX_FUZZ:-clang++}
if ! command -v "$CXX_FUZZ" >/dev/null; then
  echo "fuzz: $CXX_FUZZ not found; the fuzz targets are skipped (scripts/install-deps.sh installs clang)"
  exit 0
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Two runs at once share the tree: one builds while the other waits.
mkdir -p "$build"
exec {lock}>"$build/.build-lock"
flock "$lock"
cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$CXX_FUZZ" "${launcher[@]}" >/dev/null || exit 1
cmake --build "$build" -j "$jobs" >/dev/null || { cmake --build "$build" -j 1; exit 1; }
flock -u "$lock"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
findings_total=0

# fuzz NAME SECONDS: prints "NAME: N executions (R/s), F findings".
fuzz() {
  local name=$1 time=$2 corpus=$root/tests/fuzz/corpus/$1
  local work=$build/work/$name findings=$build/findings/$name log=$build/logs/$name.log
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  local seeds=()
  [ -d "$corpus" ] && seeds=("$corpus")
  local before
  before=$(find "$findings" -type f | wc -l)
  local dict=()
  [ -f "$root/tests/fuzz/$name.dict" ] && dict=(-dict="$root/tests/fuzz/$name.dict")
  "$build/${name}_fuzz" -max_total_time="$time" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" "${dict[@]}" "$work" "${seeds[@]}" >"$log" 2>&1
  local status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  local found=$(($(find "$findings" -type f | wc -l) - before))
  [ "$status" -ne 0 ] && [ "$found" -eq 0 ] && found=1
  findings_total=$((findings_total + found))
  echo "$name: ${runs:-0} executions in ${time} s ($(( ${runs:-0} / time ))/s), $found findings"
  [ "$found" -gt 0 ] && { echo "  see $log and $findings/"; tail -n 30 "$log" | sed 's/^/  | /'; }
}

# replay NAME: every corpus entry once.
replay() {
  local name=$1 corpus=$root/tests/fuzz/corpus/$1 log=$build/logs/$1.replay.log
  mkdir -p "$(dirname "$log")"
  if [ ! -d "$corpus" ]; then
    echo "$name: no seed corpus in tests/fuzz/corpus/$name"
    return
  fi
  if ! "$build/${name}_fuzz" -runs=0 "$corpus" >"$log" 2>&1; then
    echo "$name: a corpus entry fails; see $log"
    tail -n 30 "$log" | sed 's/^/  | /'
    findings_total=$((findings_total + 1))
    return
  fi
  echo "$name: corpus of $(find "$corpus" -type f | wc -l) entries replayed"
}

mapfile -t targets <"$build/fuzz-targets.txt"
[ $# -gt 2 ] && targets=("${@:3}")
for name in "${targets[@]}"; do
  [ "$mode" = quick ] && replay "$name"
  fuzz "$name" "$seconds"
done
echo "fuzz: ${#targets[@]} targets, $findings_total findings"
[ "$findings_total" -eq 0 ]
