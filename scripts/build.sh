#!/usr/bin/env bash
# Configures and builds Quarvo in build/ (after installing what is missing).
# Without arguments every target is built (program, tests, benchmarks); the
# arguments, when given, name the only targets to build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$jobs" "${targets[@]}"
