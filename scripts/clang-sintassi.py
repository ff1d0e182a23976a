#!/usr/bin/env python3
"""Compiles with clang, syntax only, every source a gcc build compiles (its
compile_commands.json) and the fuzz targets, which only the clang build of
scripts/test-sanitizers.sh makes: a line gcc takes and clang refuses fails
the test run, not the sanitizer command later. Errors only: the warnings are
the gcc build's. A source that passed is not checked again while its
command, its text and every header the gcc build read for it (as Ninja
keeps them) stay as they were (the list of those in
BUILD_DIR/clang-sintassi.json).
Usage: clang-sintassi.py BUILD_DIR SOURCE_DIR"""

import hashlib
import json
import os
import shlex
import shutil
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

# Arguments of a compile command that name its outputs, each with its value.
CON_VALORE = {"-o", "-MT", "-MF", "-MQ"}
# Arguments of a compile command that make outputs.
SENZA_VALORE = {"-c", "-MD", "-MMD"}


def argomenti(voce):
    return voce["arguments"] if "arguments" in voce else shlex.split(voce["command"])


def solo_sintassi(clang, voce, sorgente):
    """The compile command of `voce` for `sorgente` turned into clang's
    syntax check: the same defines, include folders and language flags."""
    args = argomenti(voce)[1:]
    comando = [clang, "-fsyntax-only", "-w", "-Qunused-arguments"]
    salta = False
    for a in args:
        if salta:
            salta = False
        elif a in CON_VALORE:
            salta = True
        elif a in SENZA_VALORE or a == voce["file"] or a.endswith(os.path.basename(voce["file"])):
            pass
        else:
            comando.append(a)
    comando.append(sorgente)
    return voce["directory"], sorgente, comando


def dipendenze_ninja(build):
    """The files each output of a Ninja build read when it was last built, as
    Ninja keeps them (it reads the compiler's dependency files and drops
    them): {output: [files]}; empty for another generator."""
    if not os.path.exists(os.path.join(build, "build.ninja")):
        return {}
    uscita = subprocess.run(["ninja", "-C", build, "-t", "deps"], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True).stdout
    dipendenze, corrente = {}, None
    for riga in uscita.splitlines():
        if riga and not riga[0].isspace():
            nome, _, stato = riga.partition(": #deps")
            corrente = [] if "(VALID)" in stato else None
            if corrente is not None:
                dipendenze[nome] = corrente
        elif riga.strip() and corrente is not None:
            corrente.append(os.path.join(build, riga.strip()))
    return dipendenze


def file_dipendenze(voce, dipendenze):
    """The files the build read for `voce`, or None when not known."""
    args = argomenti(voce)
    if "-o" not in args:
        return None
    return dipendenze.get(args[args.index("-o") + 1])


def impronta(lavoro, dipendenze, stato_file, versione):
    """What a check of `lavoro` depends on: clang, the command, and the size
    and time of every file it reads; None when a file is missing."""
    h = hashlib.sha256(versione.encode())
    h.update("\0".join(lavoro[2]).encode())
    for percorso in [lavoro[1]] + (dipendenze or []):
        if percorso not in stato_file:
            try:
                st = os.stat(percorso)
                stato_file[percorso] = f"{percorso}:{st.st_size}:{st.st_mtime_ns}"
            except OSError:
                stato_file[percorso] = None
        if stato_file[percorso] is None:
            return None
        h.update(stato_file[percorso].encode())
    return h.hexdigest()


def controlla(lavoro):
    cartella, sorgente, comando = lavoro
    esito = subprocess.run(comando, cwd=cartella, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return sorgente, esito.returncode, esito.stdout


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, radice = (os.path.abspath(a) for a in sys.argv[1:])
    clang = shutil.which("clang++")
    if not clang:
        print("clang++ not found: scripts/install-deps.sh --test installs it", file=sys.stderr)
        return 1
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        voci = json.load(f)
    dipendenze = dipendenze_ninja(build)
    # A source the build has not generated yet (a target not built) is left
    # to the build that makes it.
    mancanti = [v for v in voci if not os.path.exists(v["file"])]
    voci = [v for v in voci if os.path.exists(v["file"])]
    lavori = [(solo_sintassi(clang, v, v["file"]), file_dipendenze(v, dipendenze)) for v in voci]
    # The fuzz targets with the flags of the tests' support library, which
    # they link; their headers are not known: they are always checked.
    supporto = next((v for v in voci if "/tests/support/" in v["file"]), None)
    cartella_fuzz = os.path.join(radice, "tests", "fuzz")
    if supporto and os.path.isdir(cartella_fuzz):
        for nome in sorted(os.listdir(cartella_fuzz)):
            if nome.endswith(".cpp"):
                lavori.append((solo_sintassi(clang, supporto, os.path.join(cartella_fuzz, nome)), None))
    versione = clang + subprocess.run([clang, "--version"], stdout=subprocess.PIPE, text=True).stdout
    percorso_passati = os.path.join(build, "clang-sintassi.json")
    try:
        with open(percorso_passati, encoding="utf-8") as f:
            passati = set(json.load(f))
    except (OSError, ValueError):
        passati = set()
    stato_file = {}
    impronte = {}
    da_fare = []
    for lavoro, dipendenze in lavori:
        chiave = impronta(lavoro, dipendenze, stato_file, versione) if dipendenze is not None else None
        impronte[lavoro[1]] = chiave
        if chiave is None or chiave not in passati:
            da_fare.append(lavoro)
    inizio = time.monotonic()
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as esecutore:
        esiti = list(esecutore.map(controlla, da_fare))
    rifiutati = [e for e in esiti if e[1] != 0]
    for sorgente, _, uscita in rifiutati:
        print(f"--- clang refuses {sorgente}:\n{uscita}")
    ora_passati = {impronte[s] for s, codice, _ in esiti if codice == 0 and impronte[s]}
    ora_passati |= {impronte[l[1]] for l, _ in lavori if impronte[l[1]] in passati}
    with open(percorso_passati, "w", encoding="utf-8") as f:
        json.dump(sorted(ora_passati), f)
    print(f"clang syntax check: {len(lavori)} sources, {len(da_fare)} checked "
          f"(the others passed unchanged), {len(rifiutati)} refused, {time.monotonic() - inizio:.0f} s"
          + (f"; {len(mancanti)} not generated yet, left out" if mancanti else ""))
    return 1 if rifiutati else 0


if __name__ == "__main__":
    sys.exit(main())
