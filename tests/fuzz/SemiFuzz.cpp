// Writes the seed inputs of the fuzz targets from the tests' own jobs:
//   semi_fuzz <job folder> <results folder>
// The job seeds are the data files of the beam of the calculation tests with
// each outline type and with the largest lists; the results seeds are the
// files of its calculation in limit states and in allowable stresses, in the
// layout FuzzRisultati reads.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "foundations/Globali.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/fuzz/AmbienteFuzz.h"
#include "tests/support/LavoroTrave.h"

namespace fs = std::filesystem;

namespace {

std::string leggi(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void scrivi(const std::string& percorso, const std::string& dati) {
    std::ofstream(percorso, std::ios::binary | std::ios::trunc) << dati;
}

bool semeLavoro(Quarvo2Base& w, const std::string& uscita, const std::string& nome) {
    w.segnaModificato();
    if (!w.salvaLavoro()) return false;
    scrivi(uscita + nome, leggi(w.cartellaLavoro + "dati.qv2"));
    return true;
}

bool semeRisultati(Quarvo2Base& w, const std::string& uscita, const std::string& nome) {
    if (eseguiCalcolo(w) != 1) return false;
    const std::string risult = leggi(w.cartellaLavoro + "risult.ris");
    const std::string vettori = leggi(w.cartellaLavoro + "VettRisult.ris");
    const auto n = static_cast<std::uint32_t>(risult.size());
    std::string seme(4, '\0');
    std::memcpy(seme.data(), &n, 4);
    scrivi(uscita + nome, seme + risult + vettori);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "uso: semi_fuzz <cartella lavori> <cartella risultati>\n";
        return 2;
    }
    const std::string lavori = std::string(argv[1]) + "/", risultati = std::string(argv[2]) + "/";
    fs::create_directories(lavori);
    fs::create_directories(risultati);
    AmbienteFuzz ambiente;
    bool ok = true;
    {
        Quarvo2Base w;
        w.cartellaProgramma = ambiente.cartella();
        preparaLavoroTrave(w, ambiente.cartella());
        w.sollSlu->numComb = 1;
        w.sollSlu->n[0] = 20000;
        w.sollSlu->mx[0] = 8000;
        ok = semeLavoro(w, lavori, "trave") && ok;
        metodoCalcolo = 1;
        ok = semeRisultati(w, risultati, "trave_sl") && ok;
        metodoCalcolo = 0;
        ok = semeRisultati(w, risultati, "trave_ta") && ok;
        metodoCalcolo = 1;
        for (int tipo = TipoForma::Generica; tipo <= TipoForma::SezV; ++tipo) {
            if (impostaTipoForma(*w.formaSez, tipo) != 1) continue;
            ok = semeLavoro(w, lavori, "forma" + std::to_string(tipo)) && ok;
        }
        w.ferri->numFerri = kMaxFerri;
        for (int i = 0; i < kMaxFerri; ++i) {
            w.ferri->posizioni[i] = {-10.0 + 0.02 * i, 0.0};
            w.ferri->aree[i] = 0.01;
        }
        ok = semeLavoro(w, lavori, "mille_barre") && ok;
    }
    if (!ok) std::cerr << "semi_fuzz: un seme non è stato scritto\n";
    return ok ? 0 : 1;
}
