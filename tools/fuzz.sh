#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a bounded time.
#   tools/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
# Seeds come from the examples and the test data; findings are written to build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is not installed (apt-get install clang); nothing to do"
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAVNO_FUZZ=ON -DKAVNO_WERROR=OFF -DKAVNO_BUILD_TESTS=OFF -DKAVNO_BUILD_BENCHMARKS=OFF \
  -DKAVNO_BUILD_GUI=OFF >/dev/null
cmake --build build-fuzz --target fuzz_engine_input fuzz_plot_data fuzz_column_stream fuzz_project_file

seed() {  # seed corpus of one target
  local dir="build-fuzz/corpus/$1"; shift
  mkdir -p "$dir"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$dir/"; done
  echo "$dir"
}
run() {
  local target="$1" corpus="$2"
  echo "== $target for ${seconds}s"
  # A whole run of a large legal project takes seconds under the sanitizers: allow 60 s.
  "build-fuzz/tests/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=60 -report_slow_units=60 -rss_limit_mb=2048 \
    -artifact_prefix="build-fuzz/findings/$target-" -print_final_stats=1 > "build-fuzz/$target.log" 2>&1 || true
  tail -n 8 "build-fuzz/$target.log"
}
rm -rf build-fuzz/findings
mkdir -p build-fuzz/findings
run fuzz_engine_input "$(seed engine examples/*.kvd tests/data/echo/*.kvd tests/data/runs/*.kvd tests/data/rockruns/*.kvd)"
run fuzz_project_file "$(seed project examples/*.kvd tests/data/echo/*.kvd)"
run fuzz_plot_data "$(seed plot tests/data/runs/*.kvp tests/data/*.kvp)"
run fuzz_column_stream "$(seed col app/project/*.col)"
# Crashes, time-outs, leaks and memory exhaustion are findings; a slow-unit note is not (the
# sanitizers make a legal run dozens of times slower than the real program).
if compgen -G "build-fuzz/findings/crash-*" >/dev/null || compgen -G "build-fuzz/findings/*-crash-*" >/dev/null ||
   compgen -G "build-fuzz/findings/*-timeout-*" >/dev/null || compgen -G "build-fuzz/findings/*-leak-*" >/dev/null ||
   compgen -G "build-fuzz/findings/*-oom-*" >/dev/null; then
  echo "fuzz.sh: findings in build-fuzz/findings/"; exit 1
fi
echo "fuzz.sh: no findings"
