#!/usr/bin/env bash
# The window tests' runner (scripts/ctest-ripetuti.sh) on a small ctest
# project of three tests: one passes, one fails its first run only, one
# fails both. Both failing ones are named in the last lines and in the log;
# only the one that fails both fails the command.
set -euo pipefail
sorgente="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fallito=0
controlla() {  # description, command...
    local descrizione="$1"
    shift
    if ! "$@"; then echo "FAILED: $descrizione"; fallito=1; fi
}

progetto() {  # folder, test names...: a ctest project of those tests
    local cartella="$1"
    shift
    mkdir -p "$cartella"
    {
        echo 'cmake_minimum_required(VERSION 3.21)'
        echo 'project(prova NONE)'
        echo 'enable_testing()'
        for t in "$@"; do
            case "$t" in
            passa) echo 'add_test(NAME passa COMMAND true)' ;;
            una_volta) echo 'add_test(NAME una_volta COMMAND bash -c "test -f segno || { touch segno; exit 1; }")' ;;
            sempre) echo 'add_test(NAME sempre COMMAND false)' ;;
            esac
        done
        # More tests than nine, so that ctest pads its counter as in a real run.
        for i in $(seq 10); do echo "add_test(NAME altro_$i COMMAND true)"; done
    } > "$cartella/CMakeLists.txt"
    cmake -S "$cartella" -B "$cartella/b" > /dev/null
}

esegui() {  # folder: runs the runner there; prints its last lines, returns its exit code
    (cd "$1/b" && bash "$sorgente/scripts/ctest-ripetuti.sh" Testing/finestre.log --output-on-failure > uscita.txt)
}

progetto "$tmp/tre" passa una_volta sempre
rc=0
esegui "$tmp/tre" || rc=$?
coda=$(tail -n 5 "$tmp/tre/b/uscita.txt")
log=$(cat "$tmp/tre/b/Testing/finestre.log")
echo "$coda"
controlla "a test failing both runs fails the command" test "$rc" -ne 0
controlla "the last lines name the test that failed once" grep -qx una_volta <<< "$coda"
controlla "the last lines name the test that failed both runs" grep -qx sempre <<< "$coda"
controlla "the last lines say which failed both" \
    test "$(sed -n '/failed both runs/,$p' <<< "$coda" | tail -n +2)" = sempre
controlla "the log names the test that failed once" grep -qx una_volta <<< "$log"
controlla "the passing test is not named" bash -c "! grep -qx passa <<< \"\$1\"" _ "$coda"

progetto "$tmp/due" passa una_volta
rc=0
esegui "$tmp/due" || rc=$?
coda=$(tail -n 3 "$tmp/due/b/uscita.txt")
controlla "a test passing its second run leaves the command passing" test "$rc" -eq 0
controlla "it is named all the same" grep -qx una_volta <<< "$coda"
controlla "no test is said to fail both runs" bash -c "! grep -q 'failed both' <<< \"\$1\"" _ "$coda"

exit $fallito
