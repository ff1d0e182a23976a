#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests nor the
# benchmarks) and starts it as scripts/launch.sh does. Arguments go to the
# program.
#
# On a built checkout where nothing changed the program starts at once: the
# packages are not asked for again while the system's package database and
# the package list are older than the mark of the last complete check, and
# the build is not configured again while no file of the source tree (a
# folder whose files came or went included) is newer than the mark of the
# last build and the build type asked (BUILD_TYPE, Release by default) is the
# one the mark holds. Anything newer, another type, or a mark missing takes
# the whole way: the program is built, and the PDF manual only where it is
# missing or older than its sources.
set -euo pipefail
cartella="${BASH_SOURCE[0]%/*}"
[ "$cartella" != "${BASH_SOURCE[0]}" ] || cartella=.
cd "$cartella/.."
segno_pacchetti=build/.pacchetti-presenti
segno_costruzione=build/.quarvo-costruito
stato_pacchetti=/var/lib/dpkg/status
tipo="${BUILD_TYPE:-Release}"

aggiornato() {  # true when mark $1 exists and nothing it stands for is newer
    [[ -x build/quarvo && -f "$1" ]] || return 1
    [[ "$1" == "$segno_pacchetti" ]] && {
        [[ ! "$stato_pacchetti" -nt "$1" && ! scripts/install-deps.sh -nt "$1" ]]
        return
    }
    local costruito=""
    read -r costruito < "$1" || true
    [[ "$costruito" == "$tipo" ]] || return 1
    [[ -z "$(find . \( -path ./build -o -path ./.git \) -prune -o -newer "$1" -print -quit)" ]]
}

if ! aggiornato "$segno_pacchetti" || ! aggiornato "$segno_costruzione"; then
    # The marks take the time the build starts, so that a file changed while
    # it ran is newer than them.
    mkdir -p build
    printf '%s\n' "$tipo" > build/.segno-nuovo
    # The PDF manual of the Help menu is printed again only when it is
    # missing or its pages or the tool that prints them changed; a change of
    # the program alone does not wait for it.
    manuale=build/share/quarvo/man_qvo_pdf.pdf
    obiettivi=(quarvo)
    if [[ ! -f "$manuale" || -n "$(find resources/guida tools/ManualePdf.cpp -newer "$manuale" -print -quit 2>/dev/null)" ]]; then
        obiettivi+=(quarvo_manuale_pdf)
    fi
    bash scripts/build.sh "${obiettivi[@]}"
    cp -p build/.segno-nuovo "$segno_pacchetti"
    mv build/.segno-nuovo "$segno_costruzione"
fi
exec bash scripts/launch.sh "$@"
