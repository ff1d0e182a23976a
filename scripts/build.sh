#!/usr/bin/env bash
# Configures and builds Quarvo in build/ (after installing what is missing).
# Without arguments every target is built (program, tests, benchmarks); the
# arguments, when given, name the only targets to build. "--no-bench" leaves
# the benchmarks out of the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=ON
targets=()
for a in "$@"; do
  if [[ "$a" == "--no-bench" ]]; then bench=OFF; else targets+=(--target "$a"); fi
done
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" -DQUARVO_BUILD_BENCH="$bench"
cmake --build build -j"$jobs" "${targets[@]}"
