// Writes the seed inputs of the fuzz targets, one folder each:
//   semi_fuzz <seeds folder>
// lavoro: the data files of the beam of the calculation tests with each
// outline type, with the largest lists, with ties no side holds and with the
// rules, loads and bars no window takes; risultati: the files of its
// calculation in limit states and in allowable stresses, in the layout
// FuzzRisultati reads, and the allowable-stress files with a moment of
// 1.6e265 kg*cm (a length of a vector the report once refused with an
// internal error); numeri: typed numbers, among them the doubled sign
// "+-8" that was once read as -8, the import files of vertices and loads
// of the tests and those that were once misread ("12,5", ",5", "0x10", counts
// "nan" and "1e400", loads beyond their bound); dominio: the viewer's settings file with the defaults and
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

// Jobs holding what no window takes: the rules, loads and bars of the
// reviewer's hostile jobs, one each, the beam as it was after each.
bool semiOstili(Quarvo2Base& w, const std::string& uscita) {
    struct Seme {
        const char* nome;
        void (*guasta)(Quarvo2Base&);
    };
    const Seme semi[] = {
        {"passo_staffe_negativo", [](Quarvo2Base& q) { q.datiArma->passoStaffe = -25; }},
        {"passo_staffe_1e-300", [](Quarvo2Base& q) { q.datiArma->passoStaffe = 1e-300; }},
        {"passo_staffe_10000_1", [](Quarvo2Base& q) { q.datiArma->passoStaffe = 10000.1; }},
        {"passo_piegati_negativo",
         [](Quarvo2Base& q) {
             q.datiArma->insPiegati = 1;
             q.datiArma->percStaffe = q.datiArma->percPiegati = 50;
             q.datiArma->passoPiegati = -25;
         }},
        {"inclinazione_0", [](Quarvo2Base& q) { q.datiArma->inclinStaffe = 0; }},
        {"inclinazione_200", [](Quarvo2Base& q) { q.datiArma->inclinPiegati = 200; }},
        {"percentuali_60_30",
         [](Quarvo2Base& q) {
             q.datiArma->insPiegati = 1;
             q.datiArma->percStaffe = 60;
             q.datiArma->percPiegati = 30;
         }},
        {"distanza_barre_10000_1", [](Quarvo2Base& q) { q.datiArma->distMinBarreLat = 10000.1; }},
        {"diametro_100_1", [](Quarvo2Base& q) { q.datiArma->diametri[0] = 100.1; }},
        {"azione_oltre_limite", [](Quarvo2Base& q) { q.sollSlu->n[0] = 1000000001.0; }},
        {"azione_rara_oltre_limite",
         [](Quarvo2Base& q) {
             q.sollRare->numComb = 1;
             q.sollRare->n[0] = 1000000001.0;
         }},
        {"barra_oltre_limite", [](Quarvo2Base& q) { q.ferri->posizioni[0].x = 10000.1; }},
        {"area_oltre_limite", [](Quarvo2Base& q) { q.ferri->aree[0] = 1000.1; }},
    };
    // A shear, so that the run checks the stirrups and the bent bars.
    w.sollSlu->ty[0] = 5000.0;
    bool ok = true;
    for (const Seme& s : semi) {
        const ValoriArma regole = *w.datiArma;
        const auto ferri = w.ferri->posizioni;
        const auto aree = w.ferri->aree;
        const int rare = w.sollRare->numComb;
        const double n = w.sollSlu->n[0];
        s.guasta(w);
        ok = semeLavoro(w, uscita, s.nome) && ok;
        static_cast<ValoriArma&>(*w.datiArma) = regole;
        w.ferri->posizioni = ferri;
        w.ferri->aree = aree;
        w.sollRare->numComb = rare;
        w.sollSlu->n[0] = n;
    }
    w.sollSlu->ty[0] = 0.0;
    return ok;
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
        // Values that the imports once split or read as something else.
        {"vertici_virgola", "0 0\r\n-12,5 25,0\r\n"},
        {"vertici_virgola_iniziale", ",5 0\n"},
        {"vertici_esadecimale", "0x10 0\n"},
        {"csp_virgola", "6\r\n1\r\n12,5 2 3 4 5 6\r\n"},
        {"csp_virgola_iniziale", "6\r\n1\r\n,5 2 3 4 5 6\r\n"},
        {"csp_esadecimale", "6\r\n1\r\n0x10 2 3 4 5 6\r\n"},
        {"csp_conto_nan", "nan\r\n1\r\n1 2 3\r\n"},
        {"csp_conto_1e400", "3\r\n1e400\r\n1 2 3\r\n"},
        {"carichi_oltre_limite", "1 2 3\n1e10 0 0\n"},
        {"csp_oltre_limite", "3\n1\n0 -1000000001 0\n"},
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
        ok = semiOstili(w, lavori) && ok;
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
