#!/usr/bin/env bash
# The README tells how to install, run and test with two commands, which
# exist; the pages it links exist; and every text its list of limits quotes
# is one the program writes or shows.
set -euo pipefail
radice="$1"
leggimi="$radice/README.md"

fallito=0
controlla() {  # description, command...
    local descrizione="$1"
    shift
    if ! "$@"; then echo "FAILED: $descrizione"; fallito=1; fi
}

# The indented command lines of the install section, in order.
comandi=$(awk '/^## /{sezione=$0; next} sezione ~ /^## Install/ && /^    [^ ]/{sub(/^    /, ""); print}' "$leggimi")
echo "commands: $(tr '\n' ' ' <<< "$comandi")"
controlla "the install section gives the run and the test command, and no other" \
    test "$comandi" = $'./scripts/run.sh\n./scripts/test.sh'
while read -r comando; do
    [ -n "$comando" ] || continue
    controlla "$comando exists" test -f "$radice/${comando#./}"
done <<< "$comandi"

# Every page of docs/ it links, and the heading a link names after "#".
ancora() {  # page, anchor: a heading of the page reads as the anchor
    grep '^#' "$1" | sed 's/^#* *//' | tr '[:upper:]' '[:lower:]' | sed 's/[^a-z0-9 -]//g; s/ /-/g' |
        grep -qx -- "$2"
}
while read -r collegamento; do
    [ -n "$collegamento" ] || continue
    pagina="${collegamento%%#*}"
    controlla "linked page $pagina exists" test -f "$radice/$pagina"
    if [[ "$collegamento" == *#* && -f "$radice/$pagina" ]]; then
        controlla "linked heading $collegamento exists" ancora "$radice/$pagina" "${collegamento#*#}"
    fi
done < <(grep -o '](docs/[^)]*)' "$leggimi" | sed 's/^](//; s/)$//' | sort -u)

# The README is read in a few minutes: the long account of what the program
# does lives in the page it links.
controlla "the README stays short" test "$(wc -l < "$leggimi")" -le 300

# The quoted texts of the limits: messages and file names of the program.
limiti=$(awk '/^## /{sezione=$0; next} sezione ~ /^## What it does not do/' "$leggimi" | tr '\n' ' ' |
    sed 's/  */ /g')
controlla "the list of limits is there" test -n "$limiti"
while read -r citato; do
    [ -n "$citato" ] || continue
    controlla "the program has the quoted text $citato" \
        grep -rqF --include='*.cpp' --include='*.h' --include='*.tsv' -- "$citato" \
        "$radice/resources" "$radice/reports" "$radice/viewers" "$radice/frame" "$radice/foundations" \
        "$radice/engine" "$radice/drawings" "$radice/model" "$radice/materials"
done < <(grep -o '"[^"]*"' <<< "$limiti" | sed 's/^"//; s/"$//' | sort -u)

# The manual's chapter of limits says in Italian what the README's list says:
# one item for each of the README's.
voci_leggimi=$(awk '/^## /{sezione=$0; next} sezione ~ /^## What it does not do/' "$leggimi" | grep -c '^- \*\*')
voci_manuale=$(grep -c '^- \*\*' "$radice/resources/guida/manuale/05-limiti.md")
controlla "the manual lists as many limits as the README ($voci_manuale and $voci_leggimi)" \
    test "$voci_manuale" -eq "$voci_leggimi"

exit "$fallito"
