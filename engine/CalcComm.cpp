/*
 * Builds the calculation base of one run from the job's parameters and settles what every later
 * check reads. The constructor takes the outline's fields from formaSez, sizes the per-side tables
 * and, for shapes that are not round, lays out the design scheme, the ties and the tie-holders,
 * and picks the first top and bottom sides. After that it fixes the element type, the diameters
 * and the seismic geometry. This order is needed because impostaDiametri, diametroReggiStaffe and
 * geometriaSismica all read the risultati->trave that aggiornaElemCostr writes. The remaining
 * methods report why a design gave up and find the shortest and the longest side.
 */
#include "engine/CalcComm.h"
#include "engine/ContoLegature.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/RisulSez2.h"
#include "foundations/FileBinario.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "materials/Materiale.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"

namespace {

// Column without a stirrup-holder diameter of at least 12 mm.
constexpr int kChiaveDiametroPilastri = 20161;
// Least stirrup-holder diameter of columns, and of seismic beams (mm).
constexpr double kDiamMinReggiPilastri = 12.0;
constexpr double kDiamMinReggiTraviSismiche = 14.0;
// Least stirrup diameter (mm), and that of columns under the older seismic rules.
constexpr double kDiamMinStaffe = 6.0;
constexpr double kDiamMinStaffePilastriSismici = 8.0;
// Axial force (share of Ac Rck) beyond which a beam counts as a column, and the
// factor of the limit-state loads.
constexpr double kQuotaAssialeTrave = 0.05;
constexpr double kFattoreCarichiSlu = 1.5;
// Seismic geometry of columns and beams (cm and ratios).
constexpr double kLatoMinPilastroNTC = 25.0;
constexpr double kLatoMinPilastro = 30.0;
constexpr double kRapportoLatiPilastro = 0.30;
constexpr double kBaseMinTrave = 20.0;
constexpr double kRapportoTrave = 0.25;
// Two side ends closer than this are the same point (bridge sides of holes).
constexpr double kTolleranzaPonte = 0.1;
constexpr double kLatoIniziale = 1e6;
// Initial point of the side tables of the design.
constexpr PuntoSez kPuntoTabLato{-1e6, 0.0};

bool codiceNTC(int norma) {
    return norma == kNormaNTC2008 || norma == kNormaNTC2018;
}

bool vicini(const PuntoSez& a, const PuntoSez& b) {
    return std::hypot(a.x - b.x, a.y - b.y) < kTolleranzaPonte;
}

}  // namespace

CalcComm::CalcComm(const ParametriCalcComm& p)
    : ParametriCalcComm(p),
      numVertici(p.formaSez->numVertici),
      vertici(p.formaSez->vertici.data()),
      tipoForma(p.formaSez->tipoForma),
      sottoTipo(p.formaSez->sottoTipo),
      numLati(p.formaSez->numLati),
      base(p.formaSez->base) {
    // One value per ultimate combination; a negative count gives an empty vector.
    valComb.assign(static_cast<std::size_t>(std::max(sollSlu->numComb, 0)), 0.0);
    risultati->legatureSismiche = 0;
    latoConFerri.assign(kMaxLati, 0);
    nFerriLato.assign(kMaxLati, 0);
    std::array<PuntoSez, kPosizioniLegature> legature{};
    std::fill_n(legature.begin(), kLegatureVuote, PuntoSez{kLegaturaVuota, kLegaturaVuota});
    posLegature.assign(kMaxLati, legature);
    // Round shapes get empty design positions for all kMaxLati sides and skip the side tables,
    // ties and holders; areaArmLato keeps at least one entry even when numLati is 0.
    if (formaTonda(tipoForma)) {
        // The other shapes get their table, one row a side, from schemaProgetto.
        PosizioniLato vuote;
        vuote.fill({kPosizioneVuota, kPosizioneVuota});
        posFerriProg.assign(kMaxLati, vuote);
        aggiornaElemCostr();
        areaArmLato.assign(static_cast<std::size_t>(std::max(numLati, 1)), 0.0);
    } else {
        preparaTabelleLati();
        schemaProgetto();
        aggiornaElemCostr();
        numeroLegature();
        posizionaReggiSpilloni(*this);
        // A side given by the job (not -1) wins over the one computed.
        risultati->latoIniziale2 = latoSupDato != -1 ? latoSupDato : latoSuperiore();
        risultati->latoIniziale1 = latoInfDato != -1 ? latoInfDato : latoInferiore();
    }
    impostaDiametri();
    geometriaSismica();
}

void CalcComm::lasciaSegnoRidimensiona() const {
    if (!cartellaProgramma.empty()) creaFileVuoto((std::filesystem::path(cartellaProgramma) / "ridimens.ver").string());
}

void CalcComm::diciOltreArmaturaMassima() const {
    // A design that would need more longitudinal steel than the code's
    // largest amount, and the member named in it.
    constexpr int kChiaveOltreArmaturaMassima = 32646;
    constexpr int kChiaveTrave = 32647;
    constexpr int kChiavePilastro = 32648;
    const RisulSez2& r = *risultati;
    // The arguments are the steel reached, the largest amount and that amount as a percentage of
    // the concrete area; 20 cm2 over 1000 cm2 gives 2.0.
    errore(kChiaveOltreArmaturaMassima, testoMessaggio(r.trave == 1 ? kChiaveTrave : kChiavePilastro),
           armaturaOltreMassima, armaturaMassima, 100.0 * armaturaMassima / r.areaCls);
}

void CalcComm::preparaTabelleLati() {
    // A negative side count gives empty tables; estremiLato holds one more entry than there are
    // sides.
    const auto n = static_cast<std::size_t>(std::max(numLati, 0));
    tabLato.assign(n, std::vector<PuntoSez>(kPuntiTabLato, kPuntoTabLato));
    tabLato2.assign(n, std::vector<double>(kPuntiTabLato, 0.0));
    estremiLato.assign(n + 1, PuntoSez{});
    areaArmLato.assign(n, 0.0);
    areaArmLato2.assign(n, 0.0);
    valLato3.assign(n, 0.0);
}

void CalcComm::schemaProgetto() {
    const StaffeProgetto staffe{nStaffeBase, nStaffeAlt, nStaffeLargAli, nStaffeSpesAli};
    latoConFerri = latiConFerri(*formaSez);
    ferriPerLato(*formaSez, spessMinStaffe, dispStaffe, staffe, nFerriLato);
    posizioniFerriProgetto(
        *formaSez, copriferro,
        std::span<const double>(diametri.data(), static_cast<std::size_t>(std::max(numDiametri, 0))),
        diamReggiStaffe, dispStaffe, spessMinStaffe, nFerriLato, staffe, posFerriProg);
}

bool CalcComm::dettagliSismici() const {
    return ::dettagliSismici(*this);
}

bool CalcComm::regoleSismicheTravi() const {
    return dettagliSismici() && ::regoleSismicheTravi(tipoAnalisi, normSism, cir65);
}

void CalcComm::aggiornaElemCostr() {
    risultati->trave = elemCostr;
    // When travePerLegature agrees with elemCostr, the given type stands. Otherwise any
    // combination with |N| above 0.05 Ac Rck (times 1.5 when metodoCalcolo is 1) turns the member
    // into a column (trave 0). For example, Ac 1200 and Rck 30 give 1800, or 2700 with the factor.
    if (travePerLegature(*this) == elemCostr) return;
    const double f = metodoCalcolo == 1 ? kFattoreCarichiSlu : 1.0;
    const double limite = kQuotaAssialeTrave * formaSez->calcArea() * materiale->Rck * f;
    for (int i = 0; i < sollSlu->numComb; ++i) {
        if (std::fabs(sollSlu->n[static_cast<std::size_t>(i)]) > limite) {
            risultati->trave = 0;
            return;
        }
    }
}

double CalcComm::primoDiametroAlmeno(double d) const {
    // Scans the list in its own order and returns the first entry that reaches d; 0 tells callers
    // nothing qualified.
    for (int i = 0; i < numDiametri; ++i)
        if (diametri[i] >= d) return diametri[i];
    return 0.0;
}

void CalcComm::impostaDiametri() {
    diamMinStaffe = kDiamMinStaffe;
    // Seismic columns keep 6 mm under NTC 2008 and 2018 and need 8 mm under the older rules.
    if (dettagliSismici() && risultati->trave == 0)
        diamMinStaffe = codiceNTC(norma) ? kDiamMinStaffe : kDiamMinStaffePilastriSismici;
    // The stirrup-holder diameter never exceeds the first listed diameter.
    if (numDiametri > 0 && diamReggiStaffe > diametri[0]) diamReggiStaffe = diametri[0];
    diametroReggiStaffe();
}

void CalcComm::diametroReggiStaffe() {
    const double primo = numDiametri > 0 ? diametri[0] : 0.0;
    // A column's holder below 12 mm is raised to the first listed diameter of at least 12. When
    // none exists, message 20161 is raised and 12 mm is used anyway.
    if (risultati->trave == 0) {
        if (diamReggiStaffe < kDiamMinReggiPilastri) {
            diamReggiStaffe = primoDiametroAlmeno(kDiamMinReggiPilastri);
            if (diamReggiStaffe <= 0.0) {
                errore(kChiaveDiametroPilastri);
                diamReggiStaffe = kDiamMinReggiPilastri;
            }
        }
        diamMinPilastri = diamMinPilastriAdottato = diamReggiStaffe;
        return;
    }
    // A zero holder takes the first listed diameter. Only a beam (trave 1) with seismic details
    // then has its adopted diameter raised, to the first listed of at least 14 mm (NTC with
    // seismic analysis) or 12 mm, else the first listed. For example, with 10, 12 and 16 under NTC
    // it becomes 16.
    if (diamReggiStaffe <= 0.0) diamReggiStaffe = primo;
    diamMinPilastri = diamMinPilastriAdottato = diamReggiStaffe;
    if (risultati->trave != 1) return;
    const double minimo =
        codiceNTC(norma) && tipoAnalisi != 0 ? kDiamMinReggiTraviSismiche : kDiamMinReggiPilastri;
    double soglia = primoDiametroAlmeno(minimo);
    if (soglia <= 0.0) soglia = primo;
    if (dettagliSismici() && diamMinPilastriAdottato < soglia) diamMinPilastriAdottato = soglia;
}

void CalcComm::geometriaSismica() {
    RisulSez2& r = *risultati;
    // Every outcome starts as passing, so runs without seismic details, and shapes the rules skip,
    // report success; lMin and lMax are still filled.
    r.esitoDimPilastro = r.esitoRappLatiPilastro = r.eccentricitaOk = 1;
    r.esitoBaseTrave = r.esitoRappTrave = 1;
    latoMinMax();
    if (!dettagliSismici()) return;
    if (r.trave == 0) {
        // normSism 2 or 7 checks only the 25 cm side. The others also need lMin/lMax of at least
        // 0.30, so 30 by 110 gives 0.27 and fails.
        if (normSism == 2 || normSism == 7) {
            if (r.lMin < kLatoMinPilastroNTC) r.esitoDimPilastro = 0;
        } else {
            if (r.lMin < kLatoMinPilastro) r.esitoDimPilastro = 0;
            if (r.lMin / r.lMax < kRapportoLatiPilastro) r.esitoRappLatiPilastro = 0;
        }
        return;
    }
    static constexpr int kFormeTrave[] = {TipoForma::Rettangolare, TipoForma::RettangolareCava,
                                          TipoForma::SezT,         TipoForma::SezI,
                                          TipoForma::SezC,         TipoForma::SezL};
    // Only beams (trave 1) of the listed shapes are checked. A width of 30 over a depth of 130
    // gives 0.23, below 0.25, and fails.
    if (r.trave != 1 ||
        std::find(std::begin(kFormeTrave), std::end(kFormeTrave), tipoForma) == std::end(kFormeTrave))
        return;
    r.baseTrave = formaSez->base;
    if (r.baseTrave < kBaseMinTrave) r.esitoBaseTrave = 0;
    r.altezzaTrave = formaSez->altezza;
    if (r.baseTrave / r.altezzaTrave < kRapportoTrave) r.esitoRappTrave = 0;
}

void CalcComm::latoMinMax() {
    RisulSez2& r = *risultati;
    if (formaTonda(tipoForma)) {
        // Both extremes are set to twice base; the loop below is skipped.
        r.lMin = r.lMax = 2.0 * formaSez->base;
        return;
    }
    // Seeds that the first real side replaces; if every side is a bridge they stay at ±1e6.
    r.lMin = kLatoIniziale;
    r.lMax = -kLatoIniziale;
    // numVertici counts the closing repeat, so k runs over the sides from vertices k-1 to k.
    for (int k = 1; k < numVertici; ++k) {
        const PuntoSez& a = vertici[k - 1];
        const PuntoSez& b = vertici[k];
        bool ponte = false;
        // A side is skipped when another side joins the same two points, within 0.1 cm and in
        // either direction: the bridge into a hole that the outline walks twice.
        for (int j = 1; j < numVertici && !ponte; ++j) {
            if (j == k) continue;
            const PuntoSez& c = vertici[j - 1];
            const PuntoSez& d = vertici[j];
            ponte = (vicini(a, c) && vicini(b, d)) || (vicini(a, d) && vicini(b, c));
        }
        if (ponte) continue;
        const double l = std::hypot(b.x - a.x, b.y - a.y);
        r.lMin = std::min(r.lMin, l);
        r.lMax = std::max(r.lMax, l);
    }
}

bool formaTonda(int tipoForma) {
    return tipoForma == TipoForma::Circolare || tipoForma == TipoForma::CircolareCava;
}
