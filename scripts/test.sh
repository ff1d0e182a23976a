#!/usr/bin/env bash
# Installs what is missing (the real clients of the tests included), builds
# the program and the tests (not the benchmarks) and runs every test (GUI
# tests under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
bash scripts/build.sh --no-bench
jobs=$(nproc 2>/dev/null || echo 2)
# The locale tests check that an Italian locale never changes the numbers the
# program writes; they need that locale (they skip without it).
if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$' && [[ $(id -u) -eq 0 ]]; then
  localedef -i it_IT -f UTF-8 it_IT.UTF-8 >/dev/null 2>&1 || true
fi
cd build
export LC_ALL=C.UTF-8
# -noreset: the virtual display stays as it is when its last client leaves
# (between GUI test programs); otherwise it resets, and a program connecting
# in that moment can lose its connection.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$jobs" --timeout 300
