#!/usr/bin/env bash
# The start script builds the program alone and installs no test client; the
# test script installs the real clients of the tests and builds every target
# but the benchmarks. The scripts run in a copy of the scripts folder with cmake, the
# package query and the display wrapper replaced by recorders, and a stand-in
# program in build/.
set -euo pipefail
sorgente="$1"
tmp=$(mktemp -d)
# What the stand-ins record is kept outside the copy, whose files the run
# command looks at.
fuori=$(mktemp -d)
registro="$fuori/registro"
trap 'rm -rf "$tmp" "$fuori"' EXIT
mkdir -p "$tmp/scripts" "$tmp/build" "$tmp/bin"
cp "$sorgente"/scripts/*.sh "$tmp/scripts/"

registratore() {  # name, output
    printf '#!/usr/bin/env bash\necho "$(basename "$0") $*" >> "%s"\n%s\n' "$registro" "${2:-}" > "$tmp/bin/$1"
    chmod +x "$tmp/bin/$1"
}
registratore cmake
registratore xvfb-run
registratore dpkg-query "printf 'install ok installed'"
registratore locale "echo it_IT.utf8"
# The stand-in program records its arguments and what its environment says
# of glibc's heap.
cat > "$tmp/build/quarvo" <<FINE
#!/usr/bin/env bash
echo "quarvo \$*" >> "$registro"
echo "ambiente \${GLIBC_TUNABLES-(nessuno)} \${QUARVO_GLIBC_TUNABLES_UTENTE-(nessuno)}" >> "$registro"
FINE
chmod +x "$tmp/build/quarvo"

fallito=0
controlla() {  # description, command...
    local descrizione="$1"
    shift
    if ! "$@"; then echo "FAILED: $descrizione"; fallito=1; fi
}
contiene() { [[ "$1" == *"$2"* ]]; }
nonContiene() { [[ "$1" != *"$2"* ]]; }

# A checkout whose PDF manual is printed already and older than nothing.
mkdir -p "$tmp/build/share/quarvo" "$tmp/resources/guida/pagine" "$tmp/tools"
echo "pagina" > "$tmp/resources/guida/pagine/p.md"
echo "// strumento" > "$tmp/tools/ManualePdf.cpp"
sleep 0.01
manuale="$tmp/build/share/quarvo/man_qvo_pdf.pdf"
echo "%PDF" > "$manuale"
PATH="$tmp/bin:$PATH" bash "$tmp/scripts/run.sh" --prova > /dev/null
costruzione=$(grep '^cmake --build' "$registro" || true)
echo "run.sh: $costruzione"
controlla "run.sh builds the quarvo target" contiene "$costruzione" "--target quarvo"
controlla "run.sh builds that target alone" test "$(grep -o -- '--target' <<< "$costruzione" | wc -l)" -eq 1
controlla "run.sh starts the program with its arguments" grep -q '^quarvo --prova$' "$registro"
controlla "run.sh leaves LibreOffice out" nonContiene "$(cat "$registro")" "libreoffice"
controlla "run.sh leaves the display out" nonContiene "$(cat "$registro")" "xvfb"
controlla "run.sh installs the font that stands for Arial" grep -q "^dpkg-query .* fonts-liberation2\$" "$registro"

# The program started by the run command is given what it would give itself
# by starting a second time (the heap in large pages where the kernel gives
# them on request, the user's own value kept aside to be put back), so it
# starts once; with the user's own choice of it, or where the kernel gives
# them always or never, its environment is the user's.
pagine=$(cat /sys/kernel/mm/transparent_hugepage/enabled 2>/dev/null || true)
ambiente() {  # the user's GLIBC_TUNABLES ("-": unset); prints what the program got
    rm -f "$registro"
    if [ "$1" = "-" ]; then
        (unset GLIBC_TUNABLES; PATH="$tmp/bin:$PATH" bash "$tmp/scripts/run.sh" > /dev/null)
    else
        GLIBC_TUNABLES="$1" PATH="$tmp/bin:$PATH" bash "$tmp/scripts/run.sh" > /dev/null
    fi
    grep '^ambiente ' "$registro" | sed 's/^ambiente //'
}
if [[ "$pagine" == *"[madvise]"* ]]; then
    controlla "run.sh asks for large pages" \
        test "$(ambiente -)" = "glibc.malloc.hugetlb=1 ="
    controlla "run.sh adds large pages to the user's settings" \
        test "$(ambiente glibc.malloc.arena_max=2)" = \
        "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1 =glibc.malloc.arena_max=2"
else
    controlla "run.sh leaves the heap as the kernel has it" test "$(ambiente -)" = "(nessuno) (nessuno)"
fi
controlla "run.sh keeps the user's own choice of large pages" \
    test "$(ambiente glibc.malloc.hugetlb=0)" = "glibc.malloc.hugetlb=0 (nessuno)"

# On a built checkout where nothing changed the run command starts the
# program at once: no package query, no configure, no build. A source file
# changed, a file added to a folder or the package list changed take the
# whole way again, once.
percorsoRun() {  # prints what the run command asked for
    rm -f "$registro"
    PATH="$tmp/bin:$PATH" bash "$tmp/scripts/run.sh" > /dev/null
    cat "$registro"
}
mkdir -p "$tmp/engine"
echo "// sorgente" > "$tmp/engine/Prova.cpp"
percorsoRun > /dev/null
sleep 0.01
invariato=$(percorsoRun)
controlla "run.sh starts a built, unchanged checkout at once" \
    test "$(grep -c '^cmake\|^dpkg-query' <<< "$invariato")" -eq 0
controlla "run.sh still starts the program then" grep -q '^quarvo' <<< "$invariato"
sleep 0.01
touch "$tmp/engine/Prova.cpp"
controlla "run.sh builds again after a source changed" grep -q '^cmake --build' <<< "$(percorsoRun)"
controlla "run.sh starts at once after that build" test "$(grep -c '^cmake' <<< "$(percorsoRun)")" -eq 0
sleep 0.01
echo "// nuovo" > "$tmp/engine/Nuovo.cpp"
controlla "run.sh configures again after a file was added" grep -q '^cmake -S' <<< "$(percorsoRun)"
sleep 0.01
touch "$tmp/scripts/install-deps.sh"
controlla "run.sh asks for the packages again after their list changed" grep -q '^dpkg-query' <<< "$(percorsoRun)"
sleep 0.01
percorsoRun > /dev/null
controlla "run.sh builds again when another build type is asked" \
    grep -q '^cmake -S .*-DCMAKE_BUILD_TYPE=Debug' <<< "$(BUILD_TYPE=Debug percorsoRun)"
controlla "run.sh builds again when the default type is asked after it" \
    grep -q '^cmake -S .*-DCMAKE_BUILD_TYPE=Release' <<< "$(percorsoRun)"
rm -f "$tmp/build/.quarvo-costruito"
controlla "run.sh builds when its mark is missing" grep -q '^cmake --build' <<< "$(percorsoRun)"

# The PDF manual is printed again when it is missing or a page of it or its
# tool changed, never for a change of the program alone.
sleep 0.01
touch "$tmp/engine/Prova.cpp"
controlla "run.sh leaves the manual alone after a program source changed" \
    bash -c "! grep -q quarvo_manuale_pdf <<< \"\$1\"" _ "$(percorsoRun)"
rm -f "$manuale"
touch "$tmp/engine/Prova.cpp"
controlla "run.sh prints the manual when it is missing" \
    grep -q '^cmake --build .*--target quarvo .*--target quarvo_manuale_pdf' <<< "$(percorsoRun)"
echo "%PDF" > "$manuale"
for sorgente_manuale in resources/guida/pagine/p.md tools/ManualePdf.cpp; do
    sleep 0.01
    touch "$tmp/$sorgente_manuale"
    controlla "run.sh prints the manual again after $sorgente_manuale changed" \
        grep -q '^cmake --build .*--target quarvo_manuale_pdf' <<< "$(percorsoRun)"
    echo "%PDF" > "$manuale"
done

# In the real build the program does not wait for the manual: nothing the
# program target needs is the PDF or the tool that prints it.
costruzione_reale="${2:-}"
if [[ -f "$costruzione_reale/build.ninja" ]]; then
    ingressi=$(ninja -C "$costruzione_reale" -t inputs quarvo)
    controlla "the program's build needs neither the manual nor its printer" \
        bash -c "! grep -q 'man_qvo_pdf\|quarvo_manuale' <<< \"\$1\"" _ "$ingressi"
fi

rm -f "$registro"
PATH="$tmp/bin:$PATH" bash "$tmp/scripts/test.sh" > /dev/null
costruzione=$(grep '^cmake --build' "$registro" || true)
echo "test.sh: $costruzione"
controlla "test.sh builds" contiene "$costruzione" "--build"
controlla "test.sh builds every target" nonContiene "$costruzione" "--target"
controlla "test.sh leaves the benchmarks out" contiene "$(grep '^cmake -S' "$registro")" "-DQUARVO_BUILD_BENCH=OFF"
controlla "test.sh runs the tests" grep -q '^xvfb-run .* ctest .*-LE gestore_finestre' "$registro"
controlla "test.sh leaves clang's syntax check to CI" \
    grep -q '^xvfb-run .* ctest .*-LE [^ ]*sintassi_clang' "$registro"
controlla "test.sh runs the window manager's tests under one" \
    grep -q '^xvfb-run .*with-window-manager.sh bash .*ctest-ripetuti.sh .*-L gestore_finestre' "$registro"
for p in libreoffice-writer-nogui libreoffice-calc-nogui python3-ezdxf librecad xvfb openbox x11-utils \
    fonts-liberation2; do
    controlla "test.sh installs $p" grep -q "^dpkg-query .* $p\$" "$registro"
done

exit $fallito
