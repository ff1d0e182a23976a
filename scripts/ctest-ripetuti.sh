#!/usr/bin/env bash
# Usage: ctest-ripetuti.sh LOG [ctest arguments...]
#
# Runs ctest in the current build folder with the arguments given, a test
# that fails being run once more (--repeat until-pass:2): only one that fails
# both runs fails the command. Everything ctest prints goes to the terminal
# and to LOG. The last lines (in LOG too) name every test that failed a first
# run, then those that failed both, so that a test that fails now and then
# stays in sight when the command passes; those lines alone are also written
# to LOG's name with "-riassunto.txt" in place of ".log", for the caller to
# repeat at its own end.
#
# ctest prints a first run's failure with its counter in front
# ("2/65 Test #2: name ....***Failed") and the run again without it
# ("    Test #2: name ....***Failed"); both are read.
set -uo pipefail
log="$1"
shift
mkdir -p "$(dirname "$log")" Testing/Temporary
riassunto="${log%.log}-riassunto.txt"
rm -f Testing/Temporary/LastTestsFailed.log "$riassunto"
ctest --repeat until-pass:2 "$@" 2>&1 | tee "$log"
rc=${PIPESTATUS[0]}

# The attempts of each test in order, as "name failed|passed".
esiti=$(grep -a -E '^ *([0-9]+/[0-9]+ +)?Test +#[0-9]+: ' "$log" |
    sed -E 's/^ *([0-9]+\/[0-9]+ +)?Test +#[0-9]+: ([^ ]+) .*/\2 &/' |
    awk '{ print $1, (/\*\*\*/ ? "failed" : "passed") }')
# A test whose first attempt failed; a test none of whose attempts passed.
primo_fallito=$(awk '!($1 in visto) { visto[$1] = 1; if ($2 == "failed") print $1 }' <<< "$esiti")
sempre_fallito=$(awk '$2 == "passed" { passato[$1] = 1 } $2 == "failed" { fallito[$1] = 1 }
    END { for (t in fallito) if (!(t in passato)) print t }' <<< "$esiti" | sort)
{
    if [[ -n "$primo_fallito" ]]; then
        echo "Tests that failed a first run and were run again:"
        echo "$primo_fallito"
    fi
    if [[ -n "$sempre_fallito" ]]; then
        echo "Tests that failed both runs (their output is above):"
        echo "$sempre_fallito"
    elif [[ $rc -ne 0 ]]; then
        echo "ctest ended with $rc and named no failed test:"
        cat Testing/Temporary/LastTestsFailed.log 2>/dev/null || echo "(no list of failed tests)"
    fi
} | tee -a "$log" "$riassunto"
exit "$rc"
