#!/usr/bin/env bash
# Installs what is missing (the real clients of the tests included), builds
# the program and the tests (not the benchmarks) and runs every test (GUI
# tests under Xvfb, those about the window manager under openbox).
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
# The tests of what a window manager does to the program's windows (label
# gestore_finestre) run first, on a display of their own under a small one,
# openbox, as a user's desktop has; then every other test but clang's syntax
# check of the sources (label sintassi_clang), which CI runs after this
# command (.ci/run). Both runs are
# made; either failing fails the command.
# -noreset: the virtual display stays as it is when its last client leaves
# (between GUI test programs); otherwise it resets, and a program connecting
# in that moment can lose its connection.
# A window test hangs on the timing of a real window manager on a shared
# display (a frame placed late, the keyboard taken by another client): one
# that fails is run once more, and fails the command only if it fails
# again (scripts/ctest-ripetuti.sh). Every first failure stays in the
# output and in Testing/finestre.log, and the tests that failed a first run,
# and those that failed both, are named again at the very end, where the
# last lines are read.
rc=0
rm -f Testing/finestre-riassunto.txt
set +e
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  bash ../scripts/with-window-manager.sh bash ../scripts/ctest-ripetuti.sh Testing/finestre.log \
  --output-on-failure --timeout 300 -L gestore_finestre
wm_rc=$?
set -e
if [[ $wm_rc -ne 0 ]]; then rc=$wm_rc; fi
riassunto_wm=$(cat Testing/finestre-riassunto.txt 2>/dev/null || true)
if [[ $wm_rc -ne 0 && -z $riassunto_wm ]]; then
  riassunto_wm="The window tests' run ended with $wm_rc before ctest named any test (see Testing/finestre.log)."
fi
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --output-on-failure -j"$jobs" --timeout 300 -LE 'gestore_finestre|sintassi_clang' || rc=$?
if [[ -n $riassunto_wm ]]; then
  echo "Under the window manager:"
  echo "$riassunto_wm"
fi
exit "$rc"
