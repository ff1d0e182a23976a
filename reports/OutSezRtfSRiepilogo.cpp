/*
 * Writes the closing summary of the ultimate combinations: a title on a silver one-cell table, a
 * one-cell legend, then a table with one row per combination and a closing merged row that is red
 * when any combination fails and green otherwise, followed by the interruption lines and the
 * ultimate checks not performed. The Italian codes build their rows with rigaRiepilogo and the
 * American family with rigaRiepilogoAci; both read the per-combination vectors of the run record,
 * giving 0 past each vector's end. rigaRiepilogo also writes back into that record the steel areas
 * and the factor of a combination beyond the axial limits. All values switch to the large units
 * with 2 decimals when the K units are chosen or when any moment is large.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "model/DatiLavoro.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "reports/TabellaUnaCella.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "reports/RigheSl.h"
#include "reports/TabellaRtf.h"

// The closing summary of the ultimate combinations: the Italian codes and
// the American family, each in its own table.

namespace {

// senzaFattore accepts values within 1.0 of this, so -99999.5 also counts as having no factor.
constexpr double kSenzaFattore = -1e5;  // no converged factor for the combination
constexpr double kTolleranzaSenzaFattore = 1.0;
// It is compared with momento, the user force unit times metres.
constexpr double kSogliaGrandi = 1e6;  // a moment beyond this switches to the large units
// A factor of 0.999995 is verified, although 0.9999 is not.
constexpr double kFattoreVerificato = 0.99999;
// A factor above 99 is shown without decimals.
constexpr double kFattoreSenzaDecimali = 99;
constexpr double kLimiteSismicoAssente = -1e30;  // below any compression resistance
constexpr double kQuotaSismicaBassa = 0.55;
constexpr double kQuotaSismicaAlta = 0.65;
constexpr unsigned kColoreTitolo = 12632256;  // silver
constexpr int kLarghezzaPiena = 100;
// Column counts of the Italian and ACI tables; in both the type column comes just before the
// verdict.
constexpr int kColonne = 12;
constexpr int kColonneAci = 13;
constexpr double kAzioneNulla = 0.1;  // user units: smaller actions leave no row
constexpr int kMsgTitoloAci = 20070;
constexpr int kMsgLegendaAzioni = 20071;
constexpr int kMsgLegendaResistenti = 29880;
constexpr int kMsgLegendaPhi = 29881;
constexpr int kMsgLegendaFattore = 29882;
constexpr int kMsgLegendaArmature = 29883;
constexpr int kMsgLegendaTipo = 20076;
constexpr int kMsgLegendaCompressione = 20077;
constexpr int kMsgLegendaVerifiche = 20078;
constexpr int kMsgLegendaNonConverge = 20079;
constexpr int kMsgNonTutteAci = 20080;
constexpr int kMsgTutteAci = 20081;

// The values of tipoVerificaComb as the summary reads them; any value not listed keeps the row's
// default type.
enum TipoVerifica {
    NCostante = 1,
    Trazione = 2,
    Compressione = 3,
    AzioniNulle = 4,
    CompressioneSismica = 6,
    TrazioneLimite = 7,
    CompressioneLimite = 8
};

bool senzaFattore(double s) {
    return std::fabs(s - kSenzaFattore) < kTolleranzaSenzaFattore;
}

// Converts kg·cm to the user force unit times metres.
double momento(double kgCm) {
    return forzaUtenteBase(kgCm) * kMPerCm;
}

// A number with the given decimals; a value that rounds to zero shows no sign.
std::string numero(int decimali, double v) {
    return fissoC(v, decimali);
}

// An empty line and the title of the summary on its silver one-cell table.
void titoloRiepilogo(FileRtf& f, const std::string& testo) {
    // Three tables make up the summary: the title named "3", the legend "1" and the combinations
    // "2".
    f.scrivi(2, " ");
    auto titolo = tabellaUnaCella(f);
    titolo->cella(0, 0).sfondo = kColoreTitolo;
    titolo->cella(0, 0).aggiungiNL(testo, StileRel::IntestTabelle, ParRel::Centro);
    f.documento->aggiungiTabella("3", std::move(titolo));
}

// The closing row of the table of the combinations: one merged cell, red
// when some combination is not satisfied, else green.
void chiudiRiepilogo(FileRtf& f, std::unique_ptr<TabellaRtf> tabella, bool nonVerificate, const std::string& rosso,
                     const std::string& verde) {
    // The last row of the table is the closing row; its cell is cleared, given the verdict, then
    // merged across all columns.
    const int righe = tabella->numRighe(), colonne = tabella->numColonne();
    CellaRtf& esito = tabella->cella(righe - 1, 0);
    esito.cancella();
    if (nonVerificate)
        esito.aggiungiNL(rosso, StileRel::Rosso, ParRel::Centro);
    else
        esito.aggiungiNL(verde, StileRel::Verde, ParRel::Centro);
    tabella->unisciCelle(righe - 1, 0, colonne, 1);
    f.documento->aggiungiTabella("2", std::move(tabella));
}

// The table of the combinations (the rows filled, every column centred, two
// heading rows) closed by one merged row: red when some combination is not
// satisfied, else green. The text matrix is freed.
void tabellaRiepilogo(FileRtf& f, MatriceTesti& testi, int righe, const std::vector<int>& larghezze,
                      bool nonVerificate, const std::string& rosso, const std::string& verde) {
    // Every row of testi, the closing one included, is filled, and the closing row is then
    // overwritten by chiudiRiepilogo.
    const int colonne = static_cast<int>(larghezze.size());
    auto tabella = std::make_unique<TabellaRtf>(righe, colonne);
    std::vector<int> allineamenti(colonne, ParRel::Centro);
    f.riempiTabella(*tabella, righe, colonne, kLarghezzaPiena, larghezze, 1, &allineamenti, testi, 0, 1);
    chiudiRiepilogo(f, std::move(tabella), nonVerificate, rosso, verde);
    // testi is freed only after the table holds its texts.
    FileRtf::liberaMatrice(righe, testi, &allineamenti, nullptr);
}

constexpr const char* kNonRaggiunta = "I";  // verdict of a combination the stopped loop never reached
constexpr const char* kNessunValore = "--";

// The verdict letter of the combinations a stopped loop left unverified.
void legendaInterruzione(CellaRtf& c, int stop) {
    // stop is 0 unless the loop stopped before the last combination, in which case no letter is
    // explained.
    if (stop > 0)
        c.aggiungi(
            formattaC(", con una %s se non \xE8 stata verificata perch\xE9 il calcolo si \xE8 interrotto "
                      "alla comb. n.ro %d",
                      kNonRaggiunta, stop),
            StileRel::Tabelle);
}

// The row of a combination the stopped loop never reached: what acts on it
// and nothing the calculation did not find.
void rigaNonRaggiunta(std::vector<std::string>& riga, int i, int colonne, const std::string& ns,
                      const std::string& msx, const std::string& msy, int colonnaTipo) {
    // Every cell starts as "--"; then come the number, the three actions, a "-" in the type column
    // and the unreached verdict in the last column.
    riga.assign(static_cast<std::size_t>(colonne), kNessunValore);
    riga[0] = std::to_string(i + 1);
    riga[1] = ns;
    riga[2] = msx;
    riga[3] = msy;
    riga[static_cast<std::size_t>(colonnaTipo)] = "-";
    riga[static_cast<std::size_t>(colonne - 1)] = kNonRaggiunta;
}

}  // namespace

// True when any combination within numComb has an acting or resisting moment about either axis
// beyond kSogliaGrandi; vectors shorter than numComb are read only as far as they go.
bool OutSezRtfS::sollecitazioniGrandi() const {
    const RisulSez2& r = *risultati;
    const int n = sollSlu ? sollSlu->numComb : 0;
    auto grande = [](const std::vector<double>& v, int i) {
        return i < int(v.size()) && std::fabs(momento(v[i])) > kSogliaGrandi;
    };
    for (int i = 0; i < n; ++i)
        if (grande(r.mxiSComb, i) || grande(r.myiSComb, i) || grande(r.mxiRComb, i) || grande(r.myiRComb, i))
            return true;
    return false;
}

// The Italian summary: each combination row is built in testi's third row and copied into the
// table row that belongs to it.
void OutSezRtfS::riepilogoSlu(FileRtf& f) {
    RisulSez2& r = *risultati;
    const Materiale* mat = materialeRisultati();
    const bool grandi = sollecitazioniK || sollecitazioniGrandi();
    const double scala = grandi ? kTPerKg : 1.0;
    const int dec = grandi ? 2 : 0;
    const char* umF = grandi ? umForza : umForzaBase;
    titoloRiepilogo(f, "Fattore di sicurezza SLU per sforzo normale e flessione per tutte le combinazioni");

    auto legenda = tabellaUnaCella(f);
    CellaRtf& c = legenda->cella(0, 0);
    const int st = StileRel::Tabelle;
    c.aggiungiNL("NSi, MSxi, MSyi: azioni sollecitanti rispetto agli assi principali di inerzia", st,
                 ParRel::Sinistra);
    c.aggiungiNL("NRi, MRxi, MRyi: azioni resistenti      ''     ''           ''           ''", st,
                 ParRel::Sinistra);
    c.aggiungiNL("sic.: fattore Resistenza/Sollecitazione a pressoflessione (o per la compressione assiale) SLU",
                 st, ParRel::Sinistra);
    c.aggiungiNL("Aft, Afc: armatura in zona tesa e compressa a pressoflessione", st, ParRel::Sinistra);
    c.aggiungiNL("TV: tipo verifica  N = pressofles. ad N costante; M = pressofles. ad M/N costante;", st,
                 ParRel::Sinistra);
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    // The seismic compression limit applies only to a seismic analysis under NTC 2008 or 2018 with
    // a material known.
    const bool sismica =
        datiOpzioni && datiOpzioni->tipoAnalisi && (norma == kNormaNTC2008 || norma == kNormaNTC2018) && mat;
    const double quota = datiOpzioni && datiOpzioni->classDutt ? kQuotaSismicaAlta : kQuotaSismicaBassa;
    // Compression is negative. Example: fcd 141.7 kg/cm², Acls 900 cm² and quota 0.55 give ns of
    // about -70141.5 kg; when that is above nRd, the weaker compression, the legend shows it in
    // place of nRd.
    const double ns = sismica ? -mat->fcd * r.areaCls * quota : kLimiteSismicoAssente;
    if (ns > r.nRd) {
        // The limit is negated so that a compression prints as positive.
        const std::string valore = formattaC("%.*f %3s)", dec, forzaUtenteBase(-ns) * scala, umF);
        c.aggiungi(formattaC(", C = NS>Nrd o il fattore NRd/NS risulta piu' sfavorevole (NRd=fcd\x95"
                             "Acls\x95%4s=%-17s",
                             quota == kQuotaSismicaAlta ? "0.65" : "0.55", valore.c_str()),
                   st);
    } else {
        const std::string valore = formattaC("%.*f %3s)", dec, forzaUtenteBase(-r.nRd) * scala, umF);
        c.aggiungi(
            formattaC(" C = NS>Nrd o il fattore NRd/NS risulta piu' sfavorevole (NRd= %-12s", valore.c_str()),
            st);
    }
    const std::string valoreT = formattaC("%.*f %3s)", dec, forzaUtenteBase(-r.nRt) * scala, umF);
    c.aggiungi(
        formattaC("; T = NS<Nrt o il fattore NRt/NS risulta piu' sfavorevole (NRt= %-12s", valoreT.c_str()),
        st);
    c.aggiungi(
        "; E = l'eccentricit\xE0 della sollecitazione \xE8 inferiore al minimo imposto dalla normativa", st);
    c.aggiungi("; ? = Sezione non verificabile", st);
    c.aggiungi("; 0 = Azioni nulle", st);
    c.aggiungiNL("V : verifiche - con un asterisco viene indicata la sezione non verificata", st,
                 ParRel::Sinistra);
    c.aggiungi(", con un N se la combinazione non converge", st);
    legendaInterruzione(c, combInterruzione());
    f.documento->aggiungiTabella("1", std::move(legenda));

    // numComb is never read as negative; without a load set there are no rows.
    const int n = std::max(sollSlu ? sollSlu->numComb : 0, 0);
    // The two heading rows, then every combination's row made in the third
    // row and written into the table: the table has a row for each
    // combination and the closing row.
    MatriceTesti testi = FileRtf::creaMatrice(3, kColonne);
    testi[0] = {"cb", "NSi", "MSxi", "MSyi", "NRi", "MRxi", "MRyi", "Aft", "Afc", "sic.", "TV", "V"};
    const std::string uf = formattaC("(%s)", umF);
    const std::string um = formattaC("(%sm)", umF);
    testi[1] = {"n.ro", uf, um, um, uf, um, um, "(cm\xB2)", "(cm\xB2)", "", "", ""};
    // The table has two heading rows, one row per combination and the closing row.
    const int righe = n + 3;
    auto tabella = std::make_unique<TabellaRtf>(righe, kColonne);
    const std::vector<int> allineamenti(kColonne, ParRel::Centro);
    // Only the two heading rows are filled here; the widths add up to 100.
    f.riempiTabella(*tabella, 2, kColonne, kLarghezzaPiena, {7, 11, 11, 11, 11, 11, 11, 7, 7, 7, 3, 3}, 1,
                    &allineamenti, testi, 0, 1);
    bool nonVerificate = false;
    for (int i = 0; i < n; ++i) {
        // riga is reset each time, so rigaRiepilogo always writes row 2 and its increment is
        // discarded.
        int riga = 2;
        if (rigaRiepilogo(testi, riga, r, i, dec, scala)) nonVerificate = true;
        for (int c = 0; c < kColonne; ++c)
            tabella->scriviTesto(2 + i, c, testi[2][std::size_t(c)], StileRel::Tabelle, ParRel::Centro);
    }
    // The closing row's cells are given empty text before chiudiRiepilogo clears and merges them.
    for (int c = 0; c < kColonne; ++c) tabella->scriviTesto(righe - 1, c, "", StileRel::Tabelle, ParRel::Centro);
    chiudiRiepilogo(f, std::move(tabella), nonVerificate,
                    "*** Non tutte le combinazioni sono verificate a sforzo normale e flessione SLU",
                    "Tutte le combinazioni sono verificate a sforzo normale e flessione SLU");
    // After the table come the lines of the stopped loop, then only the ultimate checks not
    // performed.
    righeInterruzione(f, 2);
    righeNonEseguite(f, true);
}

// Returns true when the combination is not verified. Defaults: no factor, type "-" and verdict "N"
// for a combination that did not converge.
bool OutSezRtfS::rigaRiepilogo(std::vector<std::vector<std::string>>& testi, int& riga, RisulSez2& r, int i,
                               int decimali, double scala) {
    // A combination beyond the stored vectors has nothing to show.
    auto val = [i](const auto& v) { return i < int(v.size()) ? double(v[i]) : 0.0; };
    std::string fattore = "0.0000", tipo = "-", verdetto = "N";
    // A combination without a converged factor is not verified either.
    bool fallita = true;
    // The signs are reversed for N and Mx but not for My, so a stored compression (negative)
    // prints as positive.
    double ns = -forzaUtenteBase(val(r.nSComb));
    double msx = -momento(val(r.mxiSComb));
    double msy = momento(val(r.myiSComb));
    double nr = 0, mrx = 0, mry = 0;
    // at is the sum of the first numFerri bar areas, clamped to the areas stored; it is 0 without
    // bars.
    const double at =
        ferri ? std::accumulate(
                    ferri->aree.begin(),
                    ferri->aree.begin() + std::clamp<int>(ferri->numFerri, 0, int(ferri->aree.size())), 0.0)
              : 0.0;
    const bool conVettori =
        i < int(r.sicComb.size()) && i < int(r.afTesaComb.size()) && i < int(r.afComprComb.size());
    // A combination the stopped loop never reached counts as not verified.
    if (r.combNonRaggiunta(i)) {
        rigaNonRaggiunta(testi[riga], i, kColonne, numero(decimali, ns * scala),
                         numero(decimali, msx * scala), numero(decimali, msy * scala), kColonne - 2);
        ++riga;
        return true;
    }
    // The ratio of resisting to acting modulus, with 4 decimals in a width of 6; 0 when the acting
    // modulus is 0.
    auto rapportoModuli = [&] {
        const double s = val(r.moduloSComb);
        return fissoC(std::fabs(s) > 0 ? val(r.moduloRComb) / s : 0.0, 4, 6);
    };
    switch (int(val(r.tipoVerificaComb))) {
        case NCostante:
            tipo = "N";
            break;
        case Trazione:
        // Beyond the axial limits no bending was checked: the factor is the modulus ratio, and the
        // verdict is always failed.
        case Compressione: {
            const bool trazione = int(val(r.tipoVerificaComb)) == Trazione;
            tipo = trazione ? "T" : "C";
            fattore = rapportoModuli();
            nr = -forzaUtenteBase(val(r.nRDomComb));
            verdetto = "*";
            // All the steel is written back as tensile for T or as compressed for C, and sicComb
            // takes the no-factor mark so that the bending block below skips this combination.
            if (conVettori) {
                r.afTesaComb[i] = trazione ? at : 0.0;
                r.afComprComb[i] = trazione ? 0.0 : at;
                r.sicComb[i] = kSenzaFattore;
            }
            break;
        }
        // No actions: the row shows zeros and no verdict, and it does not count as failed.
        case AzioniNulle:
            tipo = "0";
            // Nothing acts: there is no ratio of resistance to action.
            fattore = "--";
            ns = msx = msy = 0;
            verdetto = "";
            fallita = false;
            if (conVettori) {
                r.afTesaComb[i] = r.afComprComb[i] = 0;
                r.sicComb[i] = kSenzaFattore;
            }
            break;
        // These types only set the type letter; the factor comes from the block below when it
        // applies.
        case CompressioneSismica:
        case CompressioneLimite:
            tipo = "C";
            break;
        case TrazioneLimite:
            tipo = "T";
            break;
        default:
            break;
    }
    // Only a combination with a converged bending factor gets resisting actions and a verdict.
    if (r.combFless != 0 && conVettori && !senzaFattore(r.sicComb[i])) {
        nr = -forzaUtenteBase(val(r.nRComb));
        mrx = -momento(val(r.mxiRComb));
        mry = momento(val(r.myiRComb));
        double s = r.sicComb[i];
        if (int(val(r.tipoVerificaComb)) == NCostante) tipo = val(r.mnCostComb) != 0 ? "M" : "N";
        const double nsComb = val(r.nSComb);
        // The axial factor replaces the bending one when it is smaller. Example: nLimite -1000
        // against a load of -1250 gives 0.8, which is below a bending factor of 1.3, so the type
        // becomes C and the factor 0.8. A tension uses nRt in the same way.
        if (nsComb < 0) {
            const double fa = r.nLimite / nsComb;
            if (fa < s) tipo = "C", s = fa;
        } else if (nsComb > 0) {
            const double ft = r.nRt / nsComb;
            if (ft < s) tipo = "T", s = ft;
        }
        fattore = s > kFattoreSenzaDecimali ? fissoC(s, 0, 6) : fissoC(s, 4, 6);
        fallita = s < kFattoreVerificato;
        verdetto = fallita ? "*" : " ";
        // A factor that passes still fails with type E when the eccentricity check applies and the
        // combination's eccOkComb is 0.
        if (!fallita && r.conVerificaEcc && !val(r.eccOkComb)) tipo = "E", verdetto = "*", fallita = true;
    }
    testi[riga] = {std::to_string(i + 1),
                   numero(decimali, ns * scala),
                   numero(decimali, msx * scala),
                   numero(decimali, msy * scala),
                   numero(decimali, nr * scala),
                   numero(decimali, mrx * scala),
                   numero(decimali, mry * scala),
                   fissoC(val(r.afTesaComb), 2),
                   fissoC(val(r.afComprComb), 2),
                   fattore,
                   tipo,
                   verdetto};
    ++riga;
    return fallita;
}

// The ACI summary: its texts come from message keys, and the rows are written consecutively, so a
// skipped combination leaves no row.
void OutSezRtfS::riepilogoSluAci(FileRtf& f) {
    RisulSez2& r = *risultati;
    const bool grandi = sollecitazioniK || sollecitazioniGrandi();
    const double scala = grandi ? kTPerKg : 1.0;
    const int dec = grandi ? 2 : 0;
    const char* umF = grandi ? umForza : umForzaBase;
    titoloRiepilogo(f, testoMessaggio(kMsgTitoloAci));

    auto legenda = tabellaUnaCella(f);
    CellaRtf& c = legenda->cella(0, 0);
    const int st = StileRel::Tabelle;
    for (int chiave : {kMsgLegendaAzioni, kMsgLegendaResistenti, kMsgLegendaPhi, kMsgLegendaFattore,
                       kMsgLegendaArmature, kMsgLegendaTipo})
        c.aggiungiNL(testoMessaggio(chiave), st, ParRel::Sinistra);
    c.aggiungi(testoMessaggio(kMsgLegendaCompressione), st);
    c.aggiungi(formattaC("%.*f %3s)", dec, forzaUtenteBase(-r.nRd) * scala, umF), st);
    // A combination beyond the tension the section carries is typed T in its row.
    const int n = sollSlu ? sollSlu->numComb : 0;
    bool trazioni = false;
    // The T line of the legend appears only when a combination that was reached has the Trazione
    // type.
    for (int i = 0; i < n && i < int(r.tipoVerificaComb.size()); ++i)
        trazioni = trazioni || (int(r.tipoVerificaComb[i]) == Trazione && !r.combNonRaggiunta(i));
    if (trazioni)
        c.aggiungi(formattaC(", T = Nu oltre la resistenza a trazione (Nn=%.*f %3s)", dec,
                             forzaUtenteBase(-r.nRt) * scala, umF),
                   st);
    c.aggiungiNL(testoMessaggio(kMsgLegendaVerifiche), st, ParRel::Sinistra);
    c.aggiungi(testoMessaggio(kMsgLegendaNonConverge), st);
    legendaInterruzione(c, combInterruzione());
    f.documento->aggiungiTabella("1", std::move(legenda));

    // n + 3 rows are allocated, but only riga + 1 of them reach the table.
    MatriceTesti testi = FileRtf::creaMatrice(n + 3, kColonneAci);
    testi[0] = {"cb", "Nu", "Mxiu", "Myiu", "Nn", "Mxin", "Myin", "\xD8", "sic.", "Aft", "Afc", "T", "V"};
    // Technical units show Ton/Kg, otherwise kN/N, large or base according to grandi.
    const char* uf = grandi ? (unitaTecniche ? "(Ton)" : "(kN)") : (unitaTecniche ? "(Kg)" : "(N)");
    const char* um = grandi ? (unitaTecniche ? "(Tonm)" : "(kNm)") : (unitaTecniche ? "(Kgm)" : "(Nm)");
    testi[1] = {"n.ro", uf, um, um, uf, um, um, "", "", "(cm\xB2)", "(cm\xB2)", "", ""};
    int riga = 2;
    bool nonVerificate = false;
    for (int i = 0; i < n; ++i)
        if (rigaRiepilogoAci(testi, riga, r, i, dec, scala)) nonVerificate = true;

    // The widths add up to 100; the last row is the closing row.
    tabellaRiepilogo(f, testi, riga + 1, {6, 10, 10, 10, 10, 10, 10, 6, 6, 8, 8, 3, 3}, nonVerificate,
                     testoMessaggio(kMsgNonTutteAci), testoMessaggio(kMsgTutteAci));
    righeInterruzione(f, 2);
    righeNonEseguite(f, true);
}

bool OutSezRtfS::rigaRiepilogoAci(std::vector<std::vector<std::string>>& testi, int& riga, RisulSez2& r, int i,
                                  int decimali, double scala) {
    auto val = [i](const auto& v) { return i < int(v.size()) ? double(v[i]) : 0.0; };
    // Without a bending check (combFless 0) no combination has a factor.
    const bool conFattore = r.combFless != 0 && i < int(r.sicComb.size()) && !senzaFattore(r.sicComb[i]);
    // The actions are the combination's loads, shown also when no factor was found.
    const double nu = -forzaUtenteBase(val(r.nSComb));
    const double mxu = -momento(val(r.mxiSComb));
    const double myu = momento(val(r.myiSComb));
    if (r.combNonRaggiunta(i)) {
        rigaNonRaggiunta(testi[riga], i, kColonneAci, numero(decimali, nu * scala),
                         numero(decimali, mxu * scala), numero(decimali, myu * scala), kColonneAci - 2);
        ++riga;
        return true;
    }
    double nn = 0, mxn = 0, myn = 0;
    // Without a factor and within the axial limits the row keeps "0.000", verdict "N", and counts
    // as failed.
    std::string fattore = "0.000", tipo = " ", verdetto = "N", phi = fissoC(val(r.phiComb), 2);
    // A combination without a converged factor is not verified either.
    bool fallita = true;
    const int tipoComb = int(val(r.tipoVerificaComb));
    // Beyond the axial limits the factor has 2 decimals in a width of 5, phi shows "-", and the
    // row always fails.
    if (tipoComb == Trazione || tipoComb == Compressione) {
        // Beyond the axial limits (phi Pn,max, or the tension the bars
        // carry): no bending was checked; the factor is the axial one, the
        // limit over the load, as the report's axial block says it.
        const double sComb = val(r.moduloSComb);
        nn = -forzaUtenteBase(val(r.nRDomComb));
        fattore = fissoC(std::fabs(sComb) > 0 ? val(r.moduloRComb) / sComb : 0.0, 2, 5);
        tipo = tipoComb == Trazione ? "T" : "C";
        phi = "-";
        verdetto = "*";
    } else if (conFattore) {
        // A converged combination without actions leaves no row.
        if (std::fabs(nu) <= kAzioneNulla && std::fabs(mxu) <= kAzioneNulla && std::fabs(myu) <= kAzioneNulla)
            return false;
        nn = -forzaUtenteBase(val(r.nRComb));
        mxn = -momento(val(r.mxiRComb));
        myn = momento(val(r.myiRComb));
        double s = r.sicComb[i];
        // The axial factor: the largest axial load phi Pn,max (which holds
        // phi already) over Pu.
        const double nComb = val(r.nSComb);
        const double fa = RigheSl::fattoreAssialeAci(-r.nRd, -nComb);
        // The axial factor replaces the bending factor only when it is smaller. Example: s 1.4
        // with fa 1.1 gives type C and factor 1.10.
        if (fa >= s) {
            tipo = val(r.mnCostComb) != 0 ? "M" : "N";
        } else {
            tipo = "C";
            s = fa;
        }
        fattore = s > kFattoreSenzaDecimali ? fissoC(s, 0, 5) : fissoC(s, 2, 5);
        // The ACI rows pass at exactly 1 or more, with no tolerance below it.
        fallita = s < 1;
        verdetto = fallita ? "*" : " ";
    }
    testi[riga] = {std::to_string(i + 1),
                   numero(decimali, nu * scala),
                   numero(decimali, mxu * scala),
                   numero(decimali, myu * scala),
                   numero(decimali, nn * scala),
                   numero(decimali, mxn * scala),
                   numero(decimali, myn * scala),
                   phi,
                   fattore,
                   fissoC(val(r.afTesaComb), 2),
                   fissoC(val(r.afComprComb), 2),
                   tipo,
                   verdetto};
    ++riga;
    return fallita;
}
