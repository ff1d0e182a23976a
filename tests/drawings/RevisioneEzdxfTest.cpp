// Version-2000 files opened by an independent reader, ezdxf (Debian's
// python3-ezdxf): its recover step and its auditor must find nothing to
// report and nothing to repair, and must keep every entity. Skipped only
// when no Python with ezdxf is installed (a failure in CI).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "drawings/FDCDxf_dxflib.h"
#include "drawings/LayerOGL.h"
#include "tests/support/ClientiReali.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr int kSenzaEzdxf = 77;

// Reads the file with ezdxf's recover, audits the document, and prints every
// problem found ("PROBLEMA ..."), then one line per model-space entity:
// type and layer, for a dimension also its style, its block and the types
// in the block. Exits 1 on any problem, kSenzaEzdxf without ezdxf.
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
for e in doc.modelspace():
    riga = "%s %s" % (e.dxftype(), e.dxf.layer)
    if e.dxftype() == "DIMENSION":
        blocco = doc.blocks.get(e.dxf.geometry)
        tipi = " ".join(x.dxftype() for x in blocco) if blocco is not None else "nessun blocco"
        riga += " %s %s: %s" % (e.dxf.dimstyle, e.dxf.geometry, tipi)
    print(riga)
sys.exit(1 if problemi else 0)
)";

struct Esito {
    bool eseguito = false;  // an interpreter with ezdxf ran
    int codice = -1;
    std::string uscita;
};

// Runs the check with one interpreter; its output and exit code.
Esito esegui(const char* interprete, const std::string& file) {
    Esito e;
    int tubo[2];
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
    char buffer[4096];
    for (ssize_t n; (n = ::read(tubo[0], buffer, sizeof buffer)) > 0;) e.uscita.append(buffer, n);
    ::close(tubo[0]);
    int stato = 0;
    if (::waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato)) return e;
    e.codice = WEXITSTATUS(stato);
    e.eseguito = e.codice != kSenzaEzdxf;
    return e;
}

// Debian's interpreter first (the package installs there), then the one on the path.
Esito revisione(const std::string& file) {
    Esito e;
    for (const char* interprete : {"/usr/bin/python3", "python3"}) {
        e = esegui(interprete, file);
        if (e.eseguito) break;
    }
    return e;
}

std::vector<std::string> righe(const std::string& testo) {
    std::vector<std::string> r;
    std::istringstream in(testo);
    for (std::string riga; std::getline(in, riga);) r.push_back(riga);
    return r;
}

// Layers, every entity kind and both dimension styles, one of them with
// coincident points (no direction: its text alone).
void disegnoCompleto(FDCDxf_dxflib& w) {
    w.linea2D(0, 0, 30, 0);
    w.impostaLayer("CLS");
    w.linea(0, 0, 0, 30, 60, 5);
    w.arco(0, 0, 0, 90, 10);
    w.punto(15, 30, 0, "BARRE");
    w.cerchio2D(5, 5, 0.8, "BARRE");
    w.cerchio(25, 5, 1, 0.8, "BARRE");
    w.cubo(0, 0, 0, 2, "BARRE");
    w.impostaLayer("QUOTE");
    w.impostaTesto(2.5);
    w.testo(15, -5, "30", 0);
    w.testoGiustificato(-5, 30, "@16 L=250", 90, FDCDxf_dxflib::kDestra);
    w.testoGiustificato(0, -10, "A", 0, FDCDxf_dxflib::kSinistra);
    w.quota(0, 0, 30, 0, 0, -3, 15, -3, "30", 1, 1);
    w.quota(30, 60, 0, 0, 40, 50, 20, 35, "", 1, 0);
    w.quota(0, 0, 0, 60, -3, 0, -3, 30, "non scritto", 0, 0);
    w.quota(5, 5, 5, 5, 5, 8, 5, 8, "0", 0, 1);
}

TEST(RevisioneEzdxf, Version2000FileOpensWithoutAuditErrors) {
    for (int estremi : {1, 2}) {
        TestCartella c;
        RisponditoreTest r;
        {
            GestLayersOGL layers{nullptr, nullptr};
            layers.nuovoLayer("CLS", 0x0000FF, 1, LayerOGL::kContinua, 2);
            layers.nuovoLayer("BARRE", 0xFF0000, 5, LayerOGL::kTratteggiata, 1);
            layers.nuovoLayer("QUOTE", 0x00FF00, 3, LayerOGL::kTrattoPunto, 1);
            layers.nuovoLayer("PUNTI", 0x808080, 8, LayerOGL::kPunti, 1);
            FDCDxf_dxflib w(c.file("disegno").c_str(), 2000.0f, estremi, estremi, &layers);
            disegnoCompleto(w);
            ASSERT_TRUE(w.chiudi());
        }
        ASSERT_TRUE(r.boxes.empty());
        const Esito e = revisione(c.file("disegno.dxf"));
        RICHIEDI_CLIENTE(e.eseguito, "Python 3 with ezdxf");
        EXPECT_EQ(e.codice, 0) << e.uscita;

        std::vector<std::string> attese = {"LINE 0",      "LINE CLS",     "ARC CLS",
                                           "POINT BARRE", "CIRCLE BARRE", "CIRCLE BARRE"};
        attese.insert(attese.end(), 12, "LINE BARRE");
        const std::string linee = "LINE LINE LINE INSERT INSERT TEXT";  // extension lines, line, arrows, text
        attese.insert(attese.end(),
                      {"TEXT QUOTE", "TEXT QUOTE", "TEXT QUOTE", "DIMENSION QUOTE Standard *D1: " + linee,
                       "DIMENSION QUOTE Standard *D2: " + linee, "DIMENSION QUOTE Standard2 *D3: TEXT",
                       "DIMENSION QUOTE Standard2 *D4: TEXT"});
        EXPECT_EQ(righe(e.uscita), attese) << "ends " << estremi;
    }
}

}  // namespace
