#!/usr/bin/env bash
# Optional: installs what is missing (the usual packages and clang), builds
# Quarvo with clang in build-asan/ under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test (GUI tests under Xvfb), then
# each fuzz target for a fixed number of inputs (scripts/fuzz.sh).
# Any sanitizer report ends its test with a failure; a failed step does not
# stop the next, and the command ends by naming each step's outcome.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test scripts/packages-sanitizers.txt
jobs=$(nproc 2>/dev/null || echo 2)
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all"
# The checks see every test run and the manual printed at build time.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1:suppressions=$PWD/scripts/sanitizers/asan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizers/lsan.supp:print_suppressions=0"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DQUARVO_BUILD_BENCH=OFF -DQUARVO_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-asan -j"$jobs"
if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$' && [[ $(id -u) -eq 0 ]]; then
  localedef -i it_IT -f UTF-8 it_IT.UTF-8 >/dev/null 2>&1 || true
fi
cd build-asan
export LC_ALL=C.UTF-8
# Mesa unloads its software driver (dri/swrast_dri.so, the one Xvfb offers)
# when the last GL window closes: what the driver still holds from its own
# globals is then reported as leaked from an unknown module, which no
# suppression can name. Loaded ahead, the driver stays until the end and
# lsan.supp sees whose memory it is.
mesa=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n1 || true)
# Every step runs, whatever an earlier one found: the window tests, the
# other tests and the fuzz targets. The command then names how each ended and
# fails when any failed. As in the test command, a window test that fails is
# run once more and fails only when it fails again (scripts/ctest-ripetuti.sh).
esiti=()
rc=0
passo() {
  local nome=$1
  shift
  local esito=0
  "$@" || esito=$?
  if [[ $esito -eq 0 ]]; then
    esiti+=("$nome: passed")
  else
    esiti+=("$nome: FAILED ($esito)")
    rc=1
  fi
}
rm -f Testing/finestre-riassunto.txt
passo "window tests under openbox" env ${mesa:+LD_PRELOAD="$mesa"} \
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  bash ../scripts/with-window-manager.sh bash ../scripts/ctest-ripetuti.sh Testing/finestre.log \
  --output-on-failure --timeout 600 -L gestore_finestre
passo "other tests" env ${mesa:+LD_PRELOAD="$mesa"} \
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$jobs" --timeout 600 -LE gestore_finestre
cd ..
passo "fuzz targets" bash scripts/fuzz.sh build-asan
echo "Sanitizer command:"
printf '  %s\n' "${esiti[@]}"
if [[ -s build-asan/Testing/finestre-riassunto.txt ]]; then
  echo "Under the window manager:"
  cat build-asan/Testing/finestre-riassunto.txt
fi
exit "$rc"
