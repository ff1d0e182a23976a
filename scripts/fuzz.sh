#!/usr/bin/env bash
# Runs the libFuzzer targets of a build made with QUARVO_FUZZ=ON (the
# sanitizer command's build-asan/): seeds written from the tests' jobs and inputs, then
# each target for a fixed number of inputs. Any finding (a sanitizer report,
# a crash, a leak, an input slower than the timeout) fails the run, once
# every target has run, and leaves the input in <build>/fuzz/.
#   scripts/fuzz.sh [build folder] [inputs per target]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
runs=${2:-${QUARVO_FUZZ_RUNS:-1000}}
cartella="$build/fuzz"
# The targets' program and job folders live in memory where it can: every
# open of a job forces the last-job file to the disk, which a disk under
# load makes the slowest part of each input.
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
rm -rf "$cartella/semi" "$cartella/corpus"
mkdir -p "$cartella/semi" "$cartella/corpus"
"$build/tests/fuzz/semi_fuzz" "$cartella/semi"
# Every target runs, whatever another found; the run then names the targets
# with a finding and fails.
trovati=()
for bersaglio in lavoro risultati numeri dominio; do
  mkdir -p "$cartella/corpus/$bersaglio"
  echo "fuzz_$bersaglio: $runs inputs"
  "$build/tests/fuzz/fuzz_$bersaglio" -runs="$runs" -seed=1 -timeout=60 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$cartella/${bersaglio}-" \
    "$cartella/corpus/$bersaglio" "$cartella/semi/$bersaglio" || trovati+=("fuzz_$bersaglio")
done
if [[ ${#trovati[@]} -gt 0 ]]; then
  echo "Targets with a finding (inputs in $cartella/): ${trovati[*]}"
  exit 1
fi
echo "Every target ran its $runs inputs without a finding."
