#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests nor the
# benchmarks) and starts it as scripts/launch.sh does. Arguments go to the
# program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh quarvo
exec bash scripts/launch.sh "$@"
