/*
 * Reads a DXF file back with ezdxf by running an embedded Python script in a child interpreter,
 * then sorts the lines it printed into problems, layer names and entity lines. `esegui` forks,
 * execs one interpreter with the script and the file, and collects stdout and stderr together
 * through one pipe. `revisioneEzdxf` tries two interpreters in turn and keeps the first that ran.
 * `layerEntita` takes the second field of an entity line.
 */
#include "tests/drawings/RevisioneEzdxf.h"

#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

namespace {

// Both the script, when ezdxf cannot be imported, and the child, when exec fails, exit with this
// code, so either case reads as "not run".
constexpr int kSenzaEzdxf = 77;

// Prints every problem found ("PROBLEMA ..."), every layer of the table
// ("TABELLA <name>"), then one line per model-space entity. Exits 1 on any
// problem, kSenzaEzdxf without ezdxf.
constexpr char kRevisione[] = R"(
import sys
try:
    from ezdxf import recover
except ImportError:
    sys.exit(77)
doc, auditor = recover.readfile(sys.argv[1])
problemi = ["recover %s: %s" % (e.code, e.message) for e in auditor.errors + auditor.fixes]
verifica = doc.audit()
problemi += ["audit %s: %s" % (e.code, e.message) for e in verifica.errors + verifica.fixes]
for p in problemi:
    print("PROBLEMA", p)
for l in doc.layers:
    if l.dxf.name != "Defpoints":
        print("TABELLA", l.dxf.name)
for e in doc.modelspace():
    riga = "%s %s" % (e.dxftype(), e.dxf.layer)
    if e.dxftype() == "DIMENSION":
        blocco = doc.blocks.get(e.dxf.geometry)
        tipi = " ".join(x.dxftype() for x in blocco) if blocco is not None else "nessun blocco"
        riga += " %s %s: %s" % (e.dxf.dimstyle, e.dxf.geometry, tipi)
    print(riga)
sys.exit(1 if problemi else 0)
)";

// Runs the check with one interpreter; its output and exit code.
RevisioneEzdxf esegui(const char* interprete, const std::string& file) {
    RevisioneEzdxf e;
    int tubo[2];
    // If the pipe or the fork fails, `e` comes back with `eseguito` false and `codice` -1, and the
    // caller tries the next interpreter.
    if (::pipe(tubo) != 0) return e;
    const pid_t figlio = ::fork();
    if (figlio < 0) return e;
    if (figlio == 0) {
        ::dup2(tubo[1], STDOUT_FILENO);
        ::dup2(tubo[1], STDERR_FILENO);
        ::close(tubo[0]);
        ::close(tubo[1]);
        ::execlp(interprete, interprete, "-c", kRevisione, file.c_str(), static_cast<char*>(nullptr));
        ::_exit(kSenzaEzdxf);  // no such interpreter
    }
    ::close(tubo[1]);
    // The parent has already closed its write end, so `read` reaches end of file once the child
    // exits. Reading everything before `waitpid` keeps a child with a lot of output from blocking
    // on a full pipe.
    char buffer[4096];
    for (ssize_t n; (n = ::read(tubo[0], buffer, sizeof buffer)) > 0;) e.uscita.append(buffer, n);
    ::close(tubo[0]);
    int stato = 0;
    // A child killed by a signal, or a failed wait, leaves `codice` at -1 and `eseguito` false.
    if (::waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato)) return e;
    e.codice = WEXITSTATUS(stato);
    e.eseguito = e.codice != kSenzaEzdxf;
    return e;
}

}  // namespace

RevisioneEzdxf revisioneEzdxf(const std::string& file) {
    RevisioneEzdxf e;
    // A path with a slash is run as given, while plain "python3" is looked up on PATH. If neither
    // runs, `e` keeps the second attempt.
    for (const char* interprete : {"/usr/bin/python3", "python3"}) {
        e = esegui(interprete, file);
        if (e.eseguito) break;
    }
    std::istringstream in(e.uscita);
    for (std::string riga; std::getline(in, riga);) {
        // Each prefix test is `rfind` at position 0. `substr(9)` and `substr(8)` drop "PROBLEMA "
        // and "TABELLA " with their space.
        if (riga.rfind("PROBLEMA ", 0) == 0)
            e.problemi.push_back(riga.substr(9));
        else if (riga.rfind("TABELLA ", 0) == 0)
            e.tabella.push_back(riga.substr(8));
        else
            e.entita.push_back(riga);
    }
    return e;
}

// Returns the second space-separated field. For "LINE CLS", `inizio` is 4 and `fine` is npos,
// giving "CLS". For "DIMENSION QUOTE Standard …" it gives "QUOTE". A line with no space gives an
// empty string.
std::string layerEntita(const std::string& riga) {
    const std::size_t inizio = riga.find(' ');
    if (inizio == std::string::npos) return {};
    const std::size_t fine = riga.find(' ', inizio + 1);
    return riga.substr(inizio + 1, fine == std::string::npos ? std::string::npos : fine - inizio - 1);
}
