// Writes the seed inputs of the fuzz targets, one folder each:
//   semi_fuzz <seeds folder>
// lavoro: the data files of the beam of the calculation tests with each
// outline type, with the largest lists and with ties no side holds; risultati: the files of its
// calculation in limit states and in allowable stresses, in the layout
// FuzzRisultati reads, and the allowable-stress files with a moment of
// 1.6e265 kg*cm (a length of a vector the report once refused with an
// internal error); numeri: typed numbers, among them the doubled sign
// "+-8" that was once read as -8, and the import files of vertices and loads
// of the tests; dominio: the viewer's settings file with the defaults and
// with every value at the end of its range (146 bytes, the file that once
// made the scene draw a hundred million grid lines).
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "engine/RisulSez2.h"
#include "foundations/Globali.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/fuzz/AmbienteFuzz.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/viewers/SupportoDominio.h"
#include "viewers/ImpostazioniDominio.h"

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

// The results files of the work folder in the layout FuzzRisultati reads.
void scriviSemeRisultati(const Quarvo2Base& w, const std::string& uscita, const std::string& nome) {
    const std::string risult = leggi(w.cartellaLavoro + "risult.ris");
    const std::string vettori = leggi(w.cartellaLavoro + "VettRisult.ris");
    const auto n = static_cast<std::uint32_t>(risult.size());
    std::string seme(4, '\0');
    std::memcpy(seme.data(), &n, 4);
    scrivi(uscita + nome, seme + risult + vettori);
}

bool semeRisultati(Quarvo2Base& w, const std::string& uscita, const std::string& nome) {
    if (eseguiCalcolo(w) != 1) return false;
    scriviSemeRisultati(w, uscita, nome);
    return true;
}

// The results of the last run with a moment far beyond what a calculation
// writes, the rest as it wrote them.
bool semeMomentoEnorme(Quarvo2Base& w, const std::string& uscita, const std::string& nome) {
    RisulSez2 r;
    if (r.caricaDef(w.cartellaLavoro, "risult", "ris") != 1) return false;
    r.myiS = -1.61223e265;
    if (!r.salvaDef(w.cartellaLavoro, "risult", "ris")) return false;
    scriviSemeRisultati(w, uscita, nome);
    return true;
}

// The typed texts and import files of the number reader.
void semiNumeri(const std::string& uscita) {
    const std::pair<const char*, const char*> semi[] = {
        {"piu_meno_8", "+-8"},
        {"piu_8", "+8"},
        {"esponente", "-3.5e2"},
        {"virgola", "1,5"},
        {"carichi_segno_doppio", "1 2 3\n+-8 2 3\n"},
        {"combinazioni_csp", "3 numeri\r\n2\r\n1 2 3 99\r\n4 5 6\r\n1 righe\r\n7 8 9\r\n0\r\n1\r\n10 11 12"},
        {"vertici", "0 0\r\n30 0\r\n30 60\r\n0 60\r\n"},
    };
    for (const auto& [nome, testo] : semi) scrivi(uscita + nome, testo);
}

// The domain settings as the viewer writes them, in the units the target reads them in.
bool semiDominio(const std::string& uscita) {
    ImpostaUnita unita{kUnitaTecniche};
    ImpostazioniDominio predefinite;
    predefinite.impostazioniDefault();
    predefinite.fileImpostazioni = uscita + "predefinite";
    const ImpostazioniDominio estreme = impostazioniEstreme(uscita + "estreme");
    return predefinite.scriviImpostazioni() && estreme.scriviImpostazioni() &&
           fs::file_size(estreme.fileImpostazioni) == ImpostazioniDominio::kByteFile;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "uso: semi_fuzz <cartella dei semi>\n";
        return 2;
    }
    const std::string semi = std::string(argv[1]) + "/";
    const std::string lavori = semi + "lavoro/", risultati = semi + "risultati/";
    for (const char* bersaglio : {"lavoro", "risultati", "numeri", "dominio"})
        fs::create_directories(semi + bersaglio);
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
        // Ties no side holds, by count and by distance (a tie every 0.25 cm).
        const ValoriArma regole = *w.datiArma;
        w.datiArma->nSpillBase = 300;
        ok = semeLavoro(w, lavori, "legature_300") && ok;
        w.datiArma->metSpi = 1;
        w.datiArma->distSpillAlt = 0.25;
        ok = semeLavoro(w, lavori, "legature_distanza") && ok;
        static_cast<ValoriArma&>(*w.datiArma) = regole;
        metodoCalcolo = 1;
        ok = semeRisultati(w, risultati, "trave_sl") && ok;
        metodoCalcolo = 0;
        ok = semeRisultati(w, risultati, "trave_ta") && ok;
        ok = semeMomentoEnorme(w, risultati, "momento_enorme_ta") && ok;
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
    semiNumeri(semi + "numeri/");
    ok = semiDominio(semi + "dominio/") && ok;
    if (!ok) std::cerr << "semi_fuzz: un seme non è stato scritto\n";
    return ok ? 0 : 1;
}
