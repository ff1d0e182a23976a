/*
 * Reads the project and configuration files of the DOS program from their binary layout. Fields
 * are taken in file order through FileBinario, skipped stretches are given as byte counts, and
 * each count is checked against its maximum before anything is sized from it. Each reader fills a
 * local copy and hands it to the caller only when the whole read succeeded. The results are
 * EsitoDos values: NonDos for a file that is not one, Rifiutato after a message, and Letto on
 * success.
 */
#include "model/ProgettoDos.h"

#include <dirent.h>
#include <strings.h>

#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/Messaggi.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/UtilFile.h"
#include "model/ControlloContorno.h"
#include "model/ControlloConteggio.h"
#include "model/DatiArma.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"

namespace {

constexpr float kMarcatoreDos = 0.0f;
constexpr double kSpesMinDos = 10.0;
constexpr int kChiaveFileNonAperto = 10318;
constexpr int kChiaveFerriNonValidi = 21610;
constexpr int kChiaveCombinazioniNonValide = 21611;
constexpr int kChiaveDiametriNonValidi = 21612;
constexpr std::size_t kColonneUltimo = 6;
constexpr std::size_t kColonneServizio = 3;
// Names which, with the job extension appended, nomeRiservatoDos sets apart; the configuration
// file is among them.
constexpr const char* const kNomiRiservati[] = {"Dati_cfg", "Prec_nom", "Stru_cfg"};
constexpr const char* kNomeConfig = "Dati_cfg";

// Steel values of the DOS program and their grades.
struct AcciaioDos {
    double valore;
    std::int32_t tipo;
};
constexpr AcciaioDos kAcciaiDos[] = {{22.0, kFeB22k}, {32.0, kFeB32k}, {38.0, kFeB38k}, {44.0, kFeB44k}};

// Skipped fields of the project file, in bytes.
constexpr std::size_t kSaltoTesta = 2 * 2;
constexpr std::size_t kSaltoMateriale = 4 * 2;  // the DOS shear-modulus flag and three words
constexpr std::size_t kSaltoDopoG = 3 * 8;
constexpr std::size_t kSaltoDopoOpzioni = 4 * 2 + 4 * 8;
constexpr std::size_t kSaltoStaffe = 4 * 8 + 4 * 2;
constexpr std::size_t kSaltoCoda = 2 * 8;
// Skipped head of the configuration file: 2 float32, 2 char[80], int16,
// char[9], 9 int16, 4 float64, 5 int16.
constexpr std::size_t kSaltoConfig = 2 * 4 + 2 * 80 + 2 + 9 + 9 * 2 + 4 * 8 + 5 * 2;

std::string nomeConEstensione(const std::string& percorso) {
    const auto barra = percorso.find_last_of('/');
    // Only '/' separates folders here.
    return barra == std::string::npos ? percorso : percorso.substr(barra + 1);
}

std::string senzaBarraFinale(std::string cartella) {
    if (!cartella.empty() && cartella.back() == '/') cartella.pop_back();
    return cartella;
}

// The entry of a folder whose name equals nome ignoring case; empty when none.
std::string trovaSenzaCase(const std::string& cartella, const std::string& nome) {
    // An empty folder means the current one; the found name is appended to cartella as given, with
    // no separator added.
    DIR* d = ::opendir(cartella.empty() ? "." : cartella.c_str());
    if (!d) return {};
    std::string trovato;
    while (const dirent* e = ::readdir(d)) {
        // The first match in directory order wins.
        if (::strcasecmp(e->d_name, nome.c_str()) == 0) {
            trovato = cartella + e->d_name;
            break;
        }
    }
    ::closedir(d);
    return trovato;
}

// Reads a count (int16) into n: 1 valid, 0 the file ended, -1 refused after a message.
int conteggio(FileBinario& f, std::int32_t massimo, int chiave, std::int32_t& n) {
    // The int16 is stored before the check, so n holds the raw value even when refused.
    n = f.int16();
    if (!f.buono()) return 0;
    return controllaConteggio(f, n, massimo, chiave) ? 1 : -1;
}

// A load set: its count, then `colonne` columns of count values each.
int leggiInsieme(FileBinario& f, std::size_t colonne, InsiemeDos& s) {
    const int esito = conteggio(f, kMaxCombinazioni, kChiaveCombinazioniNonValide, s.numComb);
    if (esito <= 0) return esito;
    // Every column is sized to the count, including those the file does not carry; only the first
    // `colonne` are read and the rest stay 0.
    for (std::size_t c = 0; c < s.colonne.size(); ++c) s.colonne[c].assign(static_cast<std::size_t>(s.numComb), 0.0);
    for (std::size_t c = 0; c < colonne; ++c)
        for (double& v : s.colonne[c]) v = f.float64();
    return f.buono() ? 1 : 0;
}

void leggiMateriale(FileBinario& f, MaterialeDos& m) {
    m.Rck = f.float64();
    m.poisson = f.float64();
    // The steel value is stored as the grade it maps to, not as the raw number.
    m.tipoAcciaioBarr = tipoAcciaioDos(f.float64());
    for (double* v : {&m.coeN, &m.tensAmmCls, &m.tensAmmAcc, &m.tensAmmStaffe, &m.gammaC, &m.epsCu, &m.epsC0,
                      &m.fyk, &m.Es, &m.gammaS, &m.epsSu, &m.fyks})
        *v = f.float64();
    f.salta(kSaltoMateriale);
    m.G = f.float64();
    f.salta(kSaltoDopoG);
}

void leggiOpzioni(FileBinario& f, ProgettoDos& p) {
    // Four int16 options, then three float64 stored in the order r2, r4, r3.
    for (std::int32_t* v : {&p.elemCostr, &p.posSez, &p.carConc, &p.r1}) *v = f.int16();
    p.r2 = f.float64();
    p.r4 = f.float64();
    p.r3 = f.float64();
    f.salta(kSaltoDopoOpzioni);
}

// The reinforcement rules; -1 refused, 0 the file ended, 1 read.
int leggiArma(FileBinario& f, ProgettoDos& p) {
    const int esito = conteggio(f, kMaxDiametriDisponibili, kChiaveDiametriNonValidi, p.numDiametri);
    if (esito <= 0) return esito;
    // Every slot of p.diametri is read, not only numDiametri of them.
    for (double& d : p.diametri) d = f.float64();
    p.copriferro = f.float64();
    p.distMinBarreLat = f.float64();
    p.diamMaggiori = f.int16();
    p.diamStaffe = f.float64();
    p.diamReggiStaffe = f.float64();
    f.salta(kSaltoStaffe);
    p.spessMinStaffe = f.float64();
    p.spesMinBarre = f.float64();
    f.salta(kSaltoCoda);
    return f.buono() ? 1 : 0;
}

int leggiCorpo(FileBinario& f, ProgettoDos& p) {
    f.salta(kSaltoTesta);
    std::int32_t n = 0;
    int esito = conteggio(f, kMaxFerri, kChiaveFerriNonValidi, n);
    if (esito <= 0) return esito;
    // Positions and areas are two arrays of n each, all x-y pairs first.
    p.posizioni.resize(static_cast<std::size_t>(n));
    p.aree.resize(static_cast<std::size_t>(n));
    for (PuntoSez& q : p.posizioni) {
        q.x = f.float64();
        q.y = f.float64();
    }
    for (double& a : p.aree) a = f.float64();
    // The outline's reader has reported counts out of range; otherwise the file ended.
    if (!FormaSez::leggiDati(f, p.forma, true)) return contiFormaCoerenti(p.forma.numVertici, p.forma.numLati) ? 0 : -1;
    // A non-positive or NaN minimum thickness becomes kSpesMinDos.
    if (!(p.forma.spesMin > 0.0)) p.forma.spesMin = kSpesMinDos;
    // An unknown type keeps its vertices as a generic outline, as when a job is read.
    if (p.forma.tipoForma < TipoForma::Generica || p.forma.tipoForma > TipoForma::TRovescia) {
        p.forma.tipoForma = TipoForma::Generica;
        avvisaFuoriCampo(f, nomeCampo(kEtichettaTipoForma));
    }
    for (std::size_t s = 0; s < p.soll.size(); ++s) {
        // The first load set has six columns, the others three.
        esito = leggiInsieme(f, s == 0 ? kColonneUltimo : kColonneServizio, p.soll[s]);
        if (esito <= 0) return esito;
    }
    leggiMateriale(f, p.materiale);
    leggiOpzioni(f, p);
    // Material and options return nothing; only leggiArma's result reports an early end.
    return leggiArma(f, p);
}

}  // namespace

// Values are compared exactly; any value not in the table gives kB450C.
std::int32_t tipoAcciaioDos(double acciaio) {
    for (const AcciaioDos& a : kAcciaiDos)
        if (acciaio == a.valore) return a.tipo;
    return kB450C;
}

bool nomeRiservatoDos(const std::string& percorso, const std::string& estLavoro) {
    const std::string nome = nomeConEstensione(percorso);
    for (const char* riservato : kNomiRiservati)
        if (::strcasecmp(nome.c_str(), (std::string(riservato) + estLavoro).c_str()) == 0) return true;
    return false;
}

std::string percorsoConfigDos(const std::string& percorsoProgetto, const std::string& estLavoro) {
    // The configuration sits one folder above the project's: the trailing '/' is removed so that
    // cartellaFile climbs one more level.
    const std::string sopra = cartellaFile(senzaBarraFinale(cartellaFile(percorsoProgetto)));
    const std::string nome = kNomeConfig + estLavoro;
    const std::string esatto = sopra + nome;
    if (esisteFile(esatto)) return esatto;
    const std::string trovato = trovaSenzaCase(sopra, nome);
    // Falls back to the exact path even when no file exists there, so leggiConfigDos then returns
    // NonDos on opening.
    return trovato.empty() ? esatto : trovato;
}

int leggiProgettoDos(const std::string& percorso, const std::string& estLavoro, ProgettoDos& p) {
    if (nomeRiservatoDos(percorso, estLavoro)) return EsitoDos::NonDos;
    FileBinario f;
    if (!f.apriLettura(percorso)) {
        errore(kChiaveFileNonAperto, testoDaPercorso(percorso).c_str());
        return EsitoDos::Rifiutato;
    }
    float marcatore = 1.0f;
    // A file too short for the marker, or whose first float32 is not the DOS marker, is not a DOS
    // project.
    if (!f.leggiFloat32(marcatore) || marcatore != kMarcatoreDos) return EsitoDos::NonDos;
    // Every number must be finite, as in the program's own job file: a job
    // imported with a NaN could be saved but never opened again.
    f.richiediValoriFiniti();
    ProgettoDos letto;
    const int esito = leggiCorpo(f, letto);
    // A non-finite value rejects the file whatever leggiCorpo returned.
    if (f.valoreNonFinito()) {
        segnalaValoreNonFinito(f);
        return EsitoDos::Rifiutato;
    }
    if (esito < 0) return EsitoDos::Rifiutato;
    // An early end is taken as a file of another kind, not as an error.
    if (esito == 0) return EsitoDos::NonDos;
    // The outline takes the bounds of the job file's.
    if (!contornoLetto(letto.forma, percorso)) return EsitoDos::Rifiutato;
    // p is overwritten only on success.
    p = std::move(letto);
    return EsitoDos::Letto;
}

int leggiConfigDos(const std::string& percorso, ConfigDos& c) {
    FileBinario f;
    if (!f.apriLettura(percorso)) return EsitoDos::NonDos;
    f.richiediValoriFiniti();
    ConfigDos letto;
    // Only a few configuration fields are kept; the two-byte gaps between them are skipped fields.
    f.salta(kSaltoConfig);
    letto.sollNote = f.int16();
    letto.flagArmInf = f.int16();
    letto.flagEccAgg = f.int16();
    letto.flagTrasDiag = f.int16();
    f.salta(2);
    letto.ambiente = f.int16();
    letto.sensibArma = f.int16();
    f.salta(2);
    letto.rappMNLim = f.float64();
    // As with the project, a non-finite value is reported before the end-of-file test.
    if (f.valoreNonFinito()) {
        segnalaValoreNonFinito(f);
        return EsitoDos::Rifiutato;
    }
    if (!f.buono()) return EsitoDos::NonDos;
    c = letto;
    return EsitoDos::Letto;
}
