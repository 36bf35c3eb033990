#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ (or $BUILD_DIR) and runs
# every target at once for the given number of seconds (default 60). Each
# starts from its seed corpus in fuzz/corpus/<target>; what it finds besides
# goes to the build folder, never into the repository. Exits non-zero when a
# target reports a finding.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="${BUILD_DIR:-$root/build-fuzz}"
targets=(settings statistics learning_lookup learning_merge highscore)

bash "$root/scripts/setup.sh" fuzz
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKOLVARA_FUZZ=ON -DKOLVARA_QT=OFF -DKOLVARA_BENCH=OFF -DKOLVARA_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

# The targets work in folders of their own under the build folder.
export TMPDIR="$build/tmp"
mkdir -p "$TMPDIR"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$t/" \
    "$build/corpus/$t" "$root/fuzz/corpus/$t" >"$build/findings/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs="$(grep -m1 'stat::number_of_executed_units' "$build/findings/$t.log" | awk '{print $2}')"
    cov="$(grep -Eo 'cov: [0-9]+' "$build/findings/$t.log" | tail -1)"
    echo "$t: no finding in ${seconds}s, ${runs:-?} runs, ${cov:-cov: ?}"
  else
    status=1
    echo "$t: FINDING, see $build/findings/$t.log and $build/findings/$t/"
    grep -m5 -E 'ERROR|check failed|runtime error|SUMMARY' "$build/findings/$t.log" || true
  fi
done
exit "$status"
