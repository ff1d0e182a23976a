/*
 * Writes the opening parts of the section report through the FileRtf emitter: the title with the
 * job name and header lines, the concrete area, centroid and inertias of the shape, the
 * load-combination tables, the bending verification heading with the reacting section and the
 * neutral-axis plane, the seismic dimension limits, and the table of the neutral-axis crossings.
 * Every part reads the run record through risultati, which must be set before any part is called,
 * while the options, the shape and the load sets may be null and then fall back to defaults. Each
 * table is built in a TabellaRtf and handed to the document under a name.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "model/DatiLavoro.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "model/GeometriaContorno.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"

// Title block, geometry of the masses, load-combination tables, verification
// heading and the neutral-axis crossings of the calculation report.

namespace {

// Message keys of the report texts, read through testoMessaggio.
constexpr int kChiaveSezione = 21274;
constexpr int kChiaveMasse = 21355;
constexpr int kChiaveArea = 21356;
constexpr int kChiaveBaricentro = 21357;
constexpr int kChiaveInerzie = 21358;
constexpr int kChiaveInerziePrincipali = 21359;
constexpr int kChiaveAngoloPrincipale = 21360;
constexpr int kChiaveCombinazioni = 21361;
constexpr int kChiaveAzioneNormale = 21362;
constexpr int kChiaveAssiPrincipali = 21363;
constexpr int kChiaveAssiGeometrici = 21364;
constexpr int kChiaveAssiBaricentrici = 21365;
constexpr int kChiaveTabellaSlu = 21366;
constexpr int kChiaveTabellaTa = 21367;
constexpr int kChiaveRare = 21368;
constexpr int kChiaveFrequenti = 21369;
constexpr int kChiaveQuasiPermanenti = 21370;
constexpr int kChiaveVerificaFlessione = 21371;
constexpr int kChiaveAreaReagente = 21372;
constexpr int kChiaveStaticiReagente = 21373;
constexpr int kChiaveInerzieReagente = 21374;
constexpr int kChiaveBaricentroReagente = 21375;
constexpr int kChiaveEccentricita = 21376;
constexpr int kChiaveAsseNeutro = 21377;
constexpr int kChiaveAngoloAsseNeutro = 20032;
constexpr int kChiaveVerificaNegativa = 20044;
constexpr int kChiaveIntersezioni = 21378;

// kMetodoStatiLimite is compared with the run's metodo, and the three kSoll values with the
// options' sollNote to pick the axes heading.
constexpr int kMetodoStatiLimite = 1;
constexpr int kSollAssiPrincipali = 1;
constexpr int kSollAssiGeometrici = 2;
constexpr int kSollAssiBaricentrici = 3;
constexpr int kDecimaliK = 2;  // loads in t or kN
constexpr int kDecimaliBase = 0;
constexpr double kDeltaTensioniAsse = 0.001;  // below it the plane has no neutral axis to print
constexpr double kForzaNulla = 1e-9;          // kg
// A value of nPuntiAsse for which parteIntersezioni writes nothing.
constexpr int kNessunaIntersezione = 1000;    // crossings not computed

// The key's text as it stands ('%' unchanged).
std::string testo(int chiave) {
    return testoMessaggio(chiave);
}

// Writes "%s" with the key text used as the format of the values.
template <typename... A>
std::string testoFormato(int chiave, A... valori) {
    // The key text is the printf format here, so the values passed must match the conversions it
    // holds.
    return formattaC(testo(chiave).c_str(), valori...);
}

// The verdict text goes on the current line (aCapo 0) in red, and the style is set back to normal
// so that the next lines are not red.
void marcaNegativa(FileRtf& f) {
    f.testoRosso();
    f.scrivi(0, "%s", testo(kChiaveVerificaNegativa).c_str());
    f.testoNormale();
}

// One load table: header row merged, column titles, one row per combination.
void tabellaCarichi(FileRtf& f, DocumentoRtf& documento, const char* nome, const std::string& titolo,
                    const std::vector<std::string>& colonne, const std::vector<std::vector<double>>& valori,
                    int numComb, int larghezza, const std::vector<int>& larghezze) {
    // valori holds one vector per column after the first, so column c reads valori[c - 1]; column
    // 0 is the combination number.
    const int nc = int(colonne.size());
    // Example: numComb 5 with an mt vector of 3 entries gives 3 combination rows.
    for (const auto& v : valori) numComb = std::min(numComb, int(v.size()));  // never past the columns
    numComb = std::max(numComb, 0);
    // Two heading rows come before the combinations: the merged title and the column names.
    const int righe = numComb + 2;
    // The two heading rows through the report's table filling, the rows of
    // the combinations written straight into their cells.
    MatriceTesti testi = FileRtf::creaMatrice(2, nc);
    testi[0][0] = formattaC("%s:", titolo.c_str());
    for (int c = 0; c < nc; ++c) testi[1][c] = colonne[c];
    auto tabella = std::make_unique<TabellaRtf>(righe, nc);
    const auto allineamenti = FileRtf::creaAllineamenti(nc);
    // Only the two heading rows are filled from testi; the combination rows are written cell by
    // cell below.
    f.riempiTabella(*tabella, 2, nc, larghezza, larghezze, 1, &allineamenti, testi, 0, 1);
    // In the K units each value from forzaUtenteBase is scaled by kTPerKg and shown with 2
    // decimals, otherwise it is shown unscaled with none.
    const double scala = sollecitazioniK ? kTPerKg : 1.0;
    const int decimali = sollecitazioniK ? kDecimaliK : kDecimaliBase;
    for (int i = 0; i < numComb; ++i) {
        // Combination rows start at row 2 and are numbered from 1.
        tabella->scriviTesto(i + 2, 0, std::to_string(i + 1), StileRel::Tabelle, allineamenti[0]);
        for (int c = 1; c < nc; ++c)
            tabella->scriviTesto(i + 2, c, fissoC(forzaUtenteBase(valori[c - 1][i]) * scala, decimali),
                                 StileRel::Tabelle, allineamenti[std::size_t(c)]);
    }
    // The title cell of row 0 is merged across all nc columns.
    tabella->unisciCelle(0, 0, nc, 1);
    // The document takes ownership of the table under the given name.
    documento.aggiungiTabella(nome, std::move(tabella));
}

// The Mx columns print the stored moment with its sign reversed, the same convention the closing
// summary uses (msx = -momento).
std::vector<double> opposti(const std::vector<double>& v) {
    std::vector<double> o(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) o[i] = -v[i];
    return o;
}

}  // namespace

// The title joins the key text and the job's name; the settings' header lines fill info in order,
// and slots beyond them stay empty.
void OutSezRtfS::parteTitolo(FileRtf& f) {
    const std::string titolo =
        formattaC("%s: %s", testo(kChiaveSezione).c_str(), lavoro.nomeTesto().c_str());
    std::string info[kRigheInfoTitolo];
    const auto& intestazione = lavoro.impostazioni->intestazione;
    for (std::size_t i = 0; i < intestazione.size(); ++i) info[i] = intestazione[i];
    f.titoloInfo(titolo, info, 100, 1);
}

void OutSezRtfS::parteMasse(FileRtf& f) {
    const RisulSez2& r = *risultati;
    f.scrivi(2, "%s", testo(kChiaveMasse).c_str());
    f.scrivi(1, "%s: Acls = %8.2f cm\xB2;  %s: XgCls = %.2f cm;  YgCls = %.2f cm", testo(kChiaveArea).c_str(),
             r.areaCls, testo(kChiaveBaricentro).c_str(), r.xgCls, r.ygCls);
    // Without a shape the inertias keep the values of a default-constructed InerzieSez.
    InerzieSez in;
    if (formaSez) in = calcInerzie(formaSez->vertici.data(), formaSez->numVertici);
    f.scrivi(1, "%s: Jx = %8.2f cm^4;  Jy = %.2f cm^4;   Jxy = %.2f cm^4;", testo(kChiaveInerzie).c_str(),
             in.Ix, in.Iy, in.Ixy);
    f.scrivi(1, "%s: Jcsi = %.2f cm^4;  Jeta = %.2f cm^4;", testo(kChiaveInerziePrincipali).c_str(), in.Ixi,
             in.Ieta);
    f.scrivi(1, "%s: %cq = %.2f rad;", testo(kChiaveAngoloPrincipale).c_str(), kMarcaGreca,
             in.alfa + 0.0);  // + 0.0: no "-0.00"
}

void OutSezRtfS::parteCombinazioni(FileRtf& f) {
    // With no options the DM96 code is assumed, both here and in the seismic checks.
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    const bool sl = risultati->metodo == kMetodoStatiLimite;
    f.scrivi(2, "%s:", testo(kChiaveCombinazioni).c_str());
    f.scrivi(1, "%s.", testo(kChiaveAzioneNormale).c_str());
    const char* um = sollecitazioniK ? umForza : umForzaBase;
    // A sollNote of 0, or any value outside the three axes kinds, writes no axes line.
    switch (datiOpzioni ? datiOpzioni->sollNote : 0) {
        case kSollAssiPrincipali:
            f.scrivi(1, "%s (%s, %sm).", testo(kChiaveAssiPrincipali).c_str(), um, um);
            break;
        case kSollAssiGeometrici:
            f.scrivi(1, "%s x e y (%s, %sm).", testo(kChiaveAssiGeometrici).c_str(), um, um);
            break;
        case kSollAssiBaricentrici:
            f.scrivi(1, "%s (%s, %sm).", testo(kChiaveAssiBaricentrici).c_str(), um, um);
            break;
        default:
            break;
    }
    f.scrivi(1, " ");
    if (sollSlu) {
        // The codes above the threshold label the columns Nu, Mxu, and so on; the table title
        // depends on whether the run used the limit-state method.
        const bool americana = norma > kSogliaNormeAmericane;
        const std::vector<std::string> colonne =
            americana ? std::vector<std::string>{"comb", "Nu", "Mxu", "Vxu", "Myu", "Vyu", "Tu"}
                      : std::vector<std::string>{"comb", "N", "Mx", "Vx", "My", "Vy", "Mt"};
        const DatiSoll& s = *sollSlu;
        // The columns are N, Mx reversed, Tx, My, Ty, Mt, with widths that add up to 100.
        tabellaCarichi(f, *documento, "slu", testo(sl ? kChiaveTabellaSlu : kChiaveTabellaTa), colonne,
                       {s.n, opposti(s.mx), s.tx, s.my, s.ty, s.mt}, s.numComb, 100,
                       {10, 15, 15, 15, 15, 15, 15});
    }
    // The serviceability tables appear only for a limit-state run under a code below the American
    // threshold.
    if (!sl || norma >= kSogliaNormeAmericane) return;
    // Each serviceability set with its key and table name; a set that is missing or has no
    // combination is skipped.
    const struct {
        DatiSoll* soll;
        int chiave;
        const char* nome;
    } sle[] = {{sollRare, kChiaveRare, "slrsre"},
               {sollFreq, kChiaveFrequenti, "slfreq"},
               {sollQPerm, kChiaveQuasiPermanenti, "slqper"}};
    for (const auto& e : sle) {
        if (!e.soll || e.soll->numComb < 1) continue;
        f.scrivi(1, " ");
        // A serviceability table shows only N, Mx reversed and My, in a table 55 wide.
        tabellaCarichi(f, *documento, e.nome, testo(e.chiave), {"comb", "N", "Mx", "My"},
                       {e.soll->n, opposti(e.soll->mx), e.soll->my}, e.soll->numComb, 55, {10, 30, 30, 30});
    }
}

void OutSezRtfS::parteVerifiche(FileRtf& f) {
    const RisulSez2& r = *risultati;
    // combFless is the number of the governing bending combination; 0 means no bending check, so
    // no heading is written.
    if (r.combFless != 0) {
        f.scrivi(2, "%s %d):", testo(kChiaveVerificaFlessione).c_str(), r.combFless);
        // The reacting-section properties are printed only for a method other than limit states.
        if (r.metodo != kMetodoStatiLimite) sezioneReagente(f);
        // The plane and the neutral axis are printed only when the highest and lowest concrete
        // stresses differ by more than 0.001.
        if (std::fabs(tensCMax - tensCMin) > kDeltaTensioniAsse) {
            const auto& p = r.coeffPiano;
            f.scrivi(1, "%s :", testo(kChiaveAsseNeutro).c_str());
            f.scrivi(0, " a=%f; b=%f; c=%f", p[0], p[1], p[2]);
            // The angle is the direction of (a, b) less 90 degrees. Example: a = 0, b = 1 gives
            // atan2 = 90 degrees and an angle of 0; a = 1, b = 0 gives -90.
            const double angolo = (std::atan2(p[1], p[0]) - std::numbers::pi / 2) * 180.0 / std::numbers::pi;
            f.scrivi(1, "%s", testoFormato(kChiaveAngoloAsseNeutro, angolo).c_str());
        }
    }
    // The seismic limits are written whether or not the bending heading was.
    limitiSismici(f);
}

void OutSezRtfS::sezioneReagente(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const auto& c = r.caratReagente;  // A, Sx, Sy, Ixx, Iyy, Ixy
    f.scrivi(1, "%s : Ar = %8.2f cm\xB2", testo(kChiaveAreaReagente).c_str(), c[0]);
    f.scrivi(1, "%s : Sx = %8.2f, Sy = %8.2f", testo(kChiaveStaticiReagente).c_str(), c[1], c[2]);
    f.scrivi(1, "%s : Jx=%8.2f  , Jy=%8.2f", testo(kChiaveInerzieReagente).c_str(), c[3], c[4]);
    f.scrivi(1, "                                         : Jxy=%8.2f", c[5]);
    // A reacting section of no area has no centroid: print it at the origin.
    const double xg = std::fabs(c[0]) > kAreaTrascurabile ? c[2] / c[0] : 0.0;
    const double yg = std::fabs(c[0]) > kAreaTrascurabile ? c[1] / c[0] : 0.0;
    f.scrivi(1, "%s Br : Xgr = %8.2f cm; Ygr = %6.2f cm", testo(kChiaveBaricentroReagente).c_str(), xg, yg);
    if (std::fabs(r.nS) > kForzaNulla) {
        // The moment lunghezzaAzioni combines from mxiS and myiS is divided by nS, so the
        // eccentricity takes the sign of nS; with |nS| at or below 1e-9 kg the line is omitted.
        const double ecc = lunghezzaAzioni(r.mxiS, r.myiS) / r.nS;
        f.scrivi(1, "%s Bcls : Ecc = %8.2f cm", testo(kChiaveEccentricita).c_str(), ecc);
    }
}

void OutSezRtfS::limitiSismici(FileRtf& f) {
    if (!datiOpzioni) return;
    const RisulSez2& r = *risultati;
    const int ns = datiOpzioni->normSism;
    const bool nuove = ns == kSismNTC2008 || ns == kSismNTC2018;
    // Seismic rules apply for Ordinance 3274, NTC 2008 and NTC 2018, or for DM96 only when both
    // tipoAnalisi and cir65 are set.
    const bool sismica = ns == kSismOrdinanza3274 || nuove ||
                         (datiOpzioni->tipoAnalisi && datiOpzioni->cir65 && ns == kSismDM96);
    if (!sismica) return;
    // trave 0 means a column, checked on its least dimension and side ratio; otherwise a beam,
    // checked on width and b/h. An esito of 0 marks the check as failed.
    if (r.trave == 0) {
        if (r.esitoDimPilastro == 0) {
            if (nuove)
                f.scrivi(2, "La dimensione minima della sezione (%.2f cm) < 25 cm: ", r.lMin);
            else
                f.scrivi(2, "La dimensione minima della sezione (%.2f cm) < 30 cm: ", r.lMin);
            marcaNegativa(f);
        }
        // An unknown shape counts as generic, so the side ratio is checked for it.
        const int tipo = formaSez ? formaSez->tipoForma : TipoForma::Generica;
        const bool tonda = tipo == TipoForma::Circolare || tipo == TipoForma::CircolareCava;
        // The side-ratio check applies only under the older codes and never to circular or hollow
        // circular shapes.
        if (!nuove && !tonda && r.esitoRappLatiPilastro == 0) {
            f.scrivi(2, "Rapporto lato minimo/lato massimo (%.2f/%.2f) < 0.30: ", r.lMin, r.lMax);
            marcaNegativa(f);
        }
    } else {
        if (r.esitoBaseTrave == 0) {
            f.scrivi(2, "Larghezza della trave (%.2f cm) < 20 cm: ", r.baseTrave);
            marcaNegativa(f);
        }
        if (r.esitoRappTrave == 0) {
            f.scrivi(2, "Rapporto b/h (%.2f/%.2f) < 0.25: ", r.baseTrave, r.altezzaTrave);
            marcaNegativa(f);
        }
    }
}

void OutSezRtfS::parteIntersezioni(FileRtf& f) {
    const RisulSez2& r = *risultati;
    // Crossings exist only when the plane changes sign over the section (tensCMax > 0 and tensCMin
    // < 0) and the run computed them.
    if (!(tensCMax > 0 && tensCMin < 0) || r.nPuntiAsse == kNessunaIntersezione) return;
    // The count is bounded by the shorter of the stored coordinate vectors; a count of 0 writes a
    // table with its headings only.
    const int n = std::min<int>(r.nPuntiAsse, int(std::min(r.xPuntiAsse.size(), r.yPuntiAsse.size())));
    if (n < 0) return;
    f.scrivi(1, " ");
    const int righe = n + 2;
    MatriceTesti testi = FileRtf::creaMatrice(righe, 3);
    testi[0][0] = formattaC("%s:", testo(kChiaveIntersezioni).c_str());
    testi[1] = {"Ni", "X (cm)", "Y (cm)"};
    for (int i = 0; i < n; ++i)
        testi[i + 2] = {formattaC("%d", i + 1), formattaC("%.2f", r.xPuntiAsse[i]),
                        formattaC("%.2f", r.yPuntiAsse[i])};
    auto tabella = std::make_unique<TabellaRtf>(righe, 3);
    const auto allineamenti = FileRtf::creaAllineamenti(3);
    // Here riempiTabella fills every row, 20 + 40 + 40 wide in a table 60 wide.
    f.riempiTabella(*tabella, righe, 3, 60, {20, 40, 40}, 1, &allineamenti, testi, 0, 1);
    // The title cell of row 0 is merged across the three columns.
    tabella->unisciCelle(0, 0, 3, 1);
    documento->aggiungiTabella("intanp", std::move(tabella));
}
