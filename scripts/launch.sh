#!/usr/bin/env bash
# Starts the built program (build/quarvo) with its arguments, as the run
# command does once it has built it. glibc puts the program's heap in large
# pages (which spares the windows that build hundreds of megabytes a page
# fault per 4 kB) only when its environment says so before the program
# starts; started otherwise, the program starts itself a second time to have
# it. Here the program is given at once what that second start would be
# given: where the kernel gives large pages on request and the user's
# GLIBC_TUNABLES says nothing of them, the setting added to the user's
# value, and the user's own value, after a mark, in
# QUARVO_GLIBC_TUNABLES_UTENTE, which the program puts back for the
# programs it starts.
set -euo pipefail
# The folder of this script without starting a program for it (the start is timed).
cartella="${BASH_SOURCE[0]%/*}"
[ "$cartella" != "${BASH_SOURCE[0]}" ] || cartella=.
programma="$cartella/../build/quarvo"
pagine=""
if [ -r /sys/kernel/mm/transparent_hugepage/enabled ]; then
  read -r pagine < /sys/kernel/mm/transparent_hugepage/enabled || true
fi
if [[ "$pagine" == *"[madvise]"* && "${GLIBC_TUNABLES:-}" != *glibc.malloc.hugetlb* ]]; then
  export QUARVO_GLIBC_TUNABLES_UTENTE="=${GLIBC_TUNABLES:-}"
  export GLIBC_TUNABLES="${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1"
fi
exec "$programma" "$@"
