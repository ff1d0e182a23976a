// Amount of longitudinal steel of the member after all combinations: the
// column limits and the minimum and maximum tensile steel of beams.
#include <algorithm>
#include <cmath>

#include "engine/BarreBordi.h"
#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "engine/RoutinePunti.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "materials/Materiale.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "model/LarghezzaSezione.h"

namespace {

constexpr double kGrande = 1e6;
// Actions within these count as null (kg*cm, kg).
constexpr double kMomentoNullo = 1.0;
constexpr double kTrazioneNulla = 0.1;
// The bars along the edges of a seismic beam fall short of the rule.
constexpr std::int32_t kEsitoBarreBordi = -24;
// Beam steel of the older codes: at least 0.15 % of the concrete (D.M. 1996 5.3.1).
constexpr double kQuotaMinimaTrave = 0.0015;
// Beam steel of codes 2 and 3: at most 4 % in tension and in compression (NTC 2008 4.1.6.1.1).
constexpr double kQuotaMassimaTrave = 0.04;
// Column steel (NTC 2008 4.1.6.1.2, 7.4.6.2.2; D.M. 1996 5.3.4; ACI 318 10.9.1).
constexpr double kQuotaNNTC = 0.10;
constexpr double kQuotaNDM96 = 0.15;
constexpr double kQuotaMinimaPilastro = 0.003;
constexpr double kQuotaMinimaPilastroSismico = 0.01;
constexpr double kQuotaMassimaPilastroNTC = 0.04;
constexpr double kQuotaMassimaPilastroDM96 = 0.06;
constexpr double kQuotaMinimaPilastroACI = 0.01;
constexpr double kQuotaMassimaPilastroACI = 0.08;
constexpr double kDiametroMinimoPilastro = 12.0;  // mm
constexpr int kBarreMinimePilastro = 4;
constexpr int kBarreMinimePilastroTondo = 6;

bool codiceNTC(int norma) {
    return norma == kNormaNTC2008 || norma == kNormaNTC2018;
}

// A beam without bars has no tensile steel at all: the minimum is not met
// whatever the actions (its requirement cannot even be measured without a bar
// depth).
int traveSenzaBarre(RisulSez2& r) {
    r.conArmMinima = 1;
    r.afTesa = r.afCompr = r.afTesaMax = r.afComprMax = 0.0;
    r.esitoArmLong = -1;
    r.esitoArmMinTrave = -1;
    return r.esitoArmLong;
}

}  // namespace

int CalcSl::verifArmaLongPilas() {
    const RisulSez2& r = *risultati;
    const double ac = r.areaCls;
    const double nSd = std::fabs(r.nSdMax);
    double asN = 0.0, asMin = 0.0, asMax = 0.0;
    if (codiceNTC(norma)) {
        asN = kQuotaNNTC * nSd / materiale->fyd;
        asMin = (tipoAnalisi != 0 ? kQuotaMinimaPilastroSismico : kQuotaMinimaPilastro) * ac;
        asMax = kQuotaMassimaPilastroNTC * ac;
    } else if (norma == kNormaDM96 || norma == kNormaNTC2005) {
        const bool sismico = dettagliSismici();
        asN = kQuotaNDM96 * nSd / materiale->fyd;
        asMin = (sismico ? kQuotaMinimaPilastroSismico : kQuotaMinimaPilastro) * ac;
        asMax = (sismico ? kQuotaMassimaPilastroNTC : kQuotaMassimaPilastroDM96) * ac;
    } else if (norma > kSogliaNormeAmericane) {
        asMin = kQuotaMinimaPilastroACI * ac;
        asMax = kQuotaMassimaPilastroACI * ac;
    } else {
        segnalaErrore(0, "CalcSl::verifArmaLongPilas()");
    }
    const int n = std::max(*numFerri, 0);
    double as = 0.0;
    double areaMinima = kGrande;
    for (int j = 0; j < n; ++j) {
        as += areeFerri[j];
        areaMinima = std::min(areaMinima, areeFerri[j]);
    }
    int esito = 1;
    if (as < asN || as < asMin) {
        esito = -1;
    } else if (as > asMax) {
        esito = -2;
        armaturaOltreMassima = as;
        armaturaMassima = asMax;
    }
    if ((norma < kSogliaNormeAmericane || norma == kNormaCIRSOC201) && n > 0 &&
        diametroDaArea(areaMinima) < kDiametroMinimoPilastro)
        esito = -3;
    if (formaTonda(tipoForma)) {
        if (norma < kSogliaNormeAmericane && n < kBarreMinimePilastroTondo) esito = -4;
    } else if (n < kBarreMinimePilastro) {
        esito = -4;
    }
    return esito;
}

int CalcSl::verifArmaTrave() {
    RisulSez2& r = *risultati;
    if (*numFerri <= 0) return traveSenzaBarre(r);
    const bool ntc = codiceNTC(norma);
    const double ac = r.areaCls;
    // No combination bends a tension zone into the beam, and the governing
    // one neither bends nor stretches it: a compressed beam, nothing to hold.
    if (armMinimaGov.comb == 0 && std::hypot(r.mxiS, r.myiS) <= kMomentoNullo && r.nS <= kTrazioneNulla) {
        r.esitoArmLong = 10;
        return r.esitoArmLong;
    }
    registraArmaturaMinima();
    // Each of the tensile and the compressed steel at most 0.04 Ac, the
    // tensile one also where no combination compressed a bar (a tie).
    if (ntc && (r.afTesaMax > kQuotaMassimaTrave * ac || r.afComprMax > kQuotaMassimaTrave * ac)) {
        r.esitoArmLong = -2;
        armaturaOltreMassima = std::max(r.afTesaMax, r.afComprMax);
        armaturaMassima = kQuotaMassimaTrave * ac;
    }
    return r.esitoArmLong;
}

void verificaBarreBordiTrave(CalcSl& c) {
    RisulSez2& r = *c.risultati;
    if (r.trave != 1 || c.norma >= kSogliaNormeAmericane || !c.regoleSismicheTravi() || formaTonda(c.tipoForma))
        return;
    const BarreBordi b = c.barreDeiBordi();
    r.dueBarreBordi = b.soddisfatta() ? 1 : 0;
    if (b.soddisfatta()) return;
    if (r.esitoArmLong > 0) r.esitoArmLong = kEsitoBarreBordi;
    c.segnaBordoCarente(b.superiori < b.inferiori);
}

int CalcSl::verifArmaTraveACI() {
    RisulSez2& r = *risultati;
    if (*numFerri <= 0) return traveSenzaBarre(r);
    registraArmaturaMinima();
    return r.esitoArmLong;
}

// --- least tensile steel of beams, combination by combination ---

namespace {

// NTC 2018 4.1.6.1.1 [4.1.45], EN 1992-1-1 9.2.1.1 (9.1N):
// As,min = max(0.26 fctm / fyk bt d, 0.0013 bt d).
constexpr double kCoeffFctm = 0.26;
constexpr double kQuotaMinimaBtD = 0.0013;
// ACI 318 10.5.1 / 9.6.1.2: As,min = max(0.25 sqrt(f'c) / fy, 1.4 / fy) bw d (MPa).
constexpr double kCoeffRadiceFc = 0.25;
constexpr double kCoeffFy = 1.4;
constexpr int kStrisceMinime = 5;
constexpr double kLarghezzaMinimaBt = 0.01;  // cm
constexpr double kLarghezzaNulla = 5.0;      // cm, an empty strip of the web search
constexpr double kVariazioneAnima = 0.1;
constexpr double kLarghezzaMinimaAnima = 1.0;  // cm
// A strain at an outline point within this is no stretching: the section
// stays wholly compressed.
constexpr double kDeformazioneNulla = 1e-9;
// A bar within this of the axis through the centroid (cm) lies on neither side.
constexpr double kDistanzaAsseBaricentrico = 1e-6;

int numeroStrisce(double altezza) {
    const int n = static_cast<int>(std::min(std::trunc(altezza), 1e6));
    return n > 0 ? n : kStrisceMinime;
}

}  // namespace

// Outline and bars of the section in axes through origine turned by theta.
void CalcSl::geometriaRuotata(PuntoSez origine, double theta, std::vector<PuntoSez>& contorno,
                              std::vector<PuntoSez>& barre) const {
    const int nf = std::max(*numFerri, 0);
    contorno.resize(static_cast<std::size_t>(numVertici));
    barre.resize(static_cast<std::size_t>(nf));
    coordinateRuotateVettore(numVertici, vertici, origine.x, origine.y, theta, contorno.data());
    coordinateRuotateVettore(nf, posFerri, origine.x, origine.y, theta, barre.data());
}

// The rule is about the tension reinforcement of a member in bending: the
// bars of the half of the section beyond the axis through the centroid
// parallel to the neutral axis, on the stretched side. A combination that
// leaves every outline point shortened has no tension zone to hold.
CalcSl::StatoDiRottura CalcSl::statoDellaRicerca() const {
    return {asseNeutro, inclinazione, epsVertici};
}

bool CalcSl::areaBarreLatoTeso(const StatoDiRottura& u, double& area) const {
    area = 0.0;
    const RisulSez2& r = *risultati;
    const double a = u.asse.a, b = u.asse.b;
    const double q = std::hypot(a, b);
    const int nv = std::min(numVertici, static_cast<int>(u.epsVertici.size()));
    if (!(q > 0.0) || !std::isfinite(q) || nv < 1) return false;
    const auto inizio = u.epsVertici.begin();
    const auto [piuCorto, piuTeso] = std::minmax_element(inizio, inizio + nv);
    if (!(*piuTeso > kDeformazioneNulla)) return false;
    // The normal of the neutral axis, turned towards the stretched side.
    const PuntoSez t = vertici[piuTeso - inizio], c = vertici[piuCorto - inizio];
    const double verso = a * (t.x - c.x) + b * (t.y - c.y);
    if (!(std::fabs(verso) > 0.0)) return false;
    const double segno = verso > 0.0 ? 1.0 : -1.0;
    const double nx = segno * a / q, ny = segno * b / q;
    for (int j = 0; j < std::max(*numFerri, 0); ++j)
        if (nx * (posFerri[j].x - r.xgCls) + ny * (posFerri[j].y - r.ygCls) > kDistanzaAsseBaricentrico)
            area += areeFerri[j];
    return true;
}

void CalcSl::armMinimaTraveComb(int i, const StatoDiRottura& u) {
    const RisulSez2& r = *risultati;
    double tesa = 0.0;
    if (!areaBarreLatoTeso(u, tesa)) return;
    ArmaturaMinimaComb m;
    if (codiceNTC(norma)) {
        m = armMinimaTraviNTC(u);
    } else if (norma > kSogliaNormeAmericane) {
        m = armMinimaTraviACI(u);
    } else if (norma == kNormaDM96 || norma == kNormaNTC2005) {
        // The older codes hold a beam mainly in compression to no least steel.
        const auto k = static_cast<std::size_t>(i);
        const double n = sollSlu->n[k], mom = std::hypot(sollSlu->mx[k], sollSlu->my[k]);
        if (mom > kMomentoNullo && n < 0.0 && n / mom <= -1.0 / rappMNLim) return;
        m.as1 = kQuotaMinimaTrave * r.areaCls;
    } else {
        return;
    }
    // No measurable tension zone: nothing to hold.
    if (!(m.minimo() > 0.0)) return;
    m.comb = i + 1;
    m.tesa = tesa;
    // The least reinforcement to requirement governs; the first of equals.
    const ArmaturaMinimaComb& g = armMinimaGov;
    if (g.comb != 0 && !(m.tesa * g.minimo() < g.tesa * m.minimo())) return;
    armMinimaGov = m;
    const int nv = std::min(numVertici, static_cast<int>(u.epsVertici.size()));
    epsVerticiArmMinima.assign(u.epsVertici.begin(), u.epsVertici.begin() + std::max(nv, 0));
}

void CalcSl::registraArmaturaMinima() {
    RisulSez2& r = *risultati;
    const ArmaturaMinimaComb& g = armMinimaGov;
    if (g.comb == 0) return;
    r.conArmMinima = 1;
    r.combAfTesa = g.comb;
    r.afTesaGov = g.tesa;
    r.afMinTesa1 = g.as1;
    r.afMinTesa2 = g.as2;
    r.bt = g.larghezza;
    r.dUtile = g.d;
    if (g.tesa < g.minimo()) {
        r.esitoArmLong = -1;
        r.esitoArmMinTrave = -1;
        r.afMinTrave = g.minimo();
    }
}

CalcSl::ArmaturaMinimaComb CalcSl::armMinimaTraviNTC(const StatoDiRottura& u) const {
    const RisulSez2& r = *risultati;
    const double a = u.asse.a, b = u.asse.b, c = u.asse.c;
    const double q = a * a + b * b;
    if (!(q > 0.0) || !std::isfinite(q)) return {};
    // O: the point of the neutral axis nearest the centroid (any point of it
    // gives the same width and depth in the turned axes).
    const double s = (a * r.xgCls + b * r.ygCls + c) / q;
    const PuntoSez o{r.xgCls - s * a, r.ygCls - s * b};
    std::vector<PuntoSez> contorno, barre;
    geometriaRuotata(o, u.inclinazione, contorno, barre);
    const EstremiY e = calcEstremiY(numVertici, contorno, barre);
    const double d = e.yMax - e.yMinFerri;
    double bt = 0.0;
    if (e.yMin <= 0.0) {
        const int strisce = numeroStrisce(std::fabs(e.yMin));
        const double h = std::fabs(e.yMin) / strisce;
        double somma = 0.0;
        int conte = 0;
        for (int j = 0; j < strisce; ++j) {
            const double y = e.yMin + (j + 0.5) * h;
            if (y >= 0.0) break;
            const double w = calcB(numVertici, contorno, y).b;
            if (w <= kLarghezzaMinimaBt) continue;
            somma += w;
            ++conte;
        }
        bt = conte > 0 ? somma / conte : 0.0;
    }
    ArmaturaMinimaComb m;
    m.as1 = kCoeffFctm * materiale->fctm * bt * d / materiale->fyk;
    m.as2 = kQuotaMinimaBtD * bt * d;
    m.larghezza = bt;
    m.d = d;
    return m;
}

CalcSl::ArmaturaMinimaComb CalcSl::armMinimaTraviACI(const StatoDiRottura& u) const {
    const RisulSez2& r = *risultati;
    std::vector<PuntoSez> contorno, barre;
    geometriaRuotata({r.xgCls, r.ygCls}, u.inclinazione, contorno, barre);
    const EstremiY e = calcEstremiY(numVertici, contorno, barre);
    const double yb = e.yMinFerri, ybt = e.yMaxFerri;
    const double d = e.yMax - yb;
    const int strisce = numeroStrisce(ybt - yb);
    const double h = (ybt - yb) / strisce;
    double bw = kGrande, wPrec = 0.0;
    for (int j = 0; j < strisce; ++j) {
        double w = calcB(numVertici, contorno, yb + (j + 0.5) * h).b;
        double variazione = 1.0;
        if (w > 0.0)
            variazione = std::fabs(wPrec - w) / w;
        else
            w = kLarghezzaNulla;
        if ((j == 0 || variazione <= kVariazioneAnima) && w < bw && std::fabs(w) > kLarghezzaMinimaAnima)
            bw = w;
        wPrec = w;
    }
    if (bw >= kGrande) bw = 0.0;
    const double fc = inMPaSI(materiale->fck), fy = inMPaSI(materiale->fyd);
    if (!(fy > 0.0)) return {};
    ArmaturaMinimaComb m;
    m.as1 = kCoeffRadiceFc * std::sqrt(std::max(fc, 0.0)) * bw * d / fy;
    m.as2 = kCoeffFy * bw * d / fy;
    m.larghezza = bw;
    m.d = d;
    return m;
}

// --- steel ratios of beams and the sides of the extreme strains ---

namespace {

// Without seismic rules the compressed steel is compared below 20 % of the tensile one.
constexpr double kQuotaComprNonSismica = 0.2;
constexpr int kSideV = 13;

bool regoleNuove(int normSism) {
    return normSism == 1 || normSism == 2 || normSism == 7;
}

}  // namespace

bool CalcSl::comprMenoDiTesa() const {
    const int lc = latoPiuCompresso(), lt = latoPiuTeso();
    const int n = static_cast<int>(areaArmLato.size());
    if (lc < 1 || lt < 1 || lc > n || lt > n) return false;
    return areaArmLato[static_cast<std::size_t>(lc - 1)] < areaArmLato[static_cast<std::size_t>(lt - 1)];
}

BarreBordi CalcSl::barreDeiBordi() const {
    const auto n = static_cast<std::size_t>(std::max(*numFerri, 0));
    return contaBarreBordi(
        std::span<const PuntoSez>(vertici, static_cast<std::size_t>(std::max(numVertici, 0))),
        std::span<const PuntoSez>(posFerri, n), std::span<const double>(areeFerri, n), copriferro, diamStaffe,
        norma);
}

// The side a design grows for an edge: the bottom or the top first side.
void CalcSl::segnaBordoCarente(bool superiore) {
    RisulSez2& r = *risultati;
    const int lato = superiore ? r.latoIniziale2 : r.latoIniziale1;
    if (latoBordoCarente == 0 && lato >= 1 && lato <= numLati) latoBordoCarente = lato;
}

void CalcSl::verificaPercentualiTravi() {
    RisulSez2& r = *risultati;
    if (formaTonda(tipoForma) || !(r.areaCls > 0.0)) return;
    const bool sismica = regoleSismicheTravi();
    const bool nuove = sismica && regoleNuove(normSism);
    const double ac = r.areaCls;
    const double rhoT = r.afTesaMax / ac;
    const bool comprNota = r.afCompr < kGrande;
    r.rhoCompr = comprNota ? r.afCompr / ac : 0.0;
    if (!sismica) {
        if (r.rhoCompr < kQuotaComprNonSismica * rhoT && r.rhoCompr > 0.0 && r.trave == 0 &&
            comprMenoDiTesa())
            r.comprInferioreTesa = 1;
        return;
    }
    // NTC 2008 and 2018 7.4.6.2.1 (and the D.M. 1996 seismic rules): the
    // ratios of the bars on each edge, each edge in tension in turn, whatever
    // the combinations stretch; the steel a design lacks goes to the edge
    // whose ratio is short, the weaker one.
    const BarreBordi b = barreDeiBordi();
    const RapportiBordi p =
        rapportiBordi(b, ac, inMPaSI(materiale->fyk), nuove, tipoTrave == 1, codiceNTC(norma), posSez == 1);
    const bool superioreDebole = p.rhoSuperiore < p.rhoInferiore;
    if (!p.duttilita()) {
        r.condDuttilita[0] = 0;
        // More steel on the stronger edge only raises the ratios against it;
        // a ratio beyond 7 / fyk is not repaired by steel.
        if (p.margine > 0.0 || p.quotaCompr > 0.0) {
            r.comprInferioreTesa = 1;
            segnaBordoCarente(superioreDebole);
        }
    }
    if (!p.minimi()) {
        r.condDuttilita[1] = 0;
        segnaBordoCarente(p.minimoSuperiore() ? false : p.minimoInferiore() ? true : superioreDebole);
    }
}

// The side next to outline point m of the extreme strain: the neighbour of m
// whose strain comes second (piuTeso: the larger; otherwise the smaller).
int CalcSl::latoEstremo(bool piuTeso, const std::vector<double>& e) const {
    const int nl = numLati;
    if (nl < 2 || static_cast<int>(e.size()) <= nl) return 1;
    const auto eps = [&e](int j) { return e[static_cast<std::size_t>(j)]; };
    // a before b: true when the strain at b comes at least as far as that at a.
    const auto primaDi = [&](int a, int b) { return piuTeso ? eps(a) <= eps(b) : eps(a) >= eps(b); };
    int m = 0;
    for (int j = 1; j <= nl; ++j)
        if (piuTeso ? eps(j) > eps(m) : eps(j) < eps(m)) m = j;
    if (tipoForma == kSideV) {
        switch (m) {
            case 0:
            case 6:
                return primaDi(1, nl - 1) ? nl : 1;
            case 1:
                return 1;
            case 2:
                return 3;
            case 3:
                return primaDi(4, 2) ? 4 : 3;
            case 4:
                return 4;
            case 5:
                return 6;
            default:
                break;
        }
    }
    if (m == 0 || m == nl) return primaDi(1, nl - 1) ? nl : 1;
    return primaDi(m - 1, m + 1) ? m + 1 : m;
}

int CalcSl::latoPiuTeso() const {
    return latoEstremo(true, risultati->epsVertici);
}

int CalcSl::latoPiuCompresso() const {
    return latoEstremo(false, risultati->epsVertici);
}

int CalcSl::latoTesoArmMinima() const {
    return epsVerticiArmMinima.empty() ? latoPiuTeso() : latoEstremo(true, epsVerticiArmMinima);
}

// --- bar areas near two sides ---

namespace {

// Reach of a side: at least 20 cm, or a quarter of the depth.
constexpr double kPortataMinima = 20.0;
constexpr double kQuotaPortata = 0.25;
// Bars within this of a side's ends along it still count (cm).
constexpr double kMarginiLato = 0.5;
// End points closer than this (cm) coincide.
constexpr double kVerticiCoincidenti = 1e-9;
// Distances from two sides closer than this (cm) are equal.
constexpr double kDistanzeUguali = 1e-9;

struct LatoFerri {
    PuntoSez inizio;
    double lunghezza = 0.0;
    double angolo = 0.0;
    Retta retta;
};

// Distance of the bar from the side, or -1 when it is not near it.
double distanzaDalLato(const LatoFerri& l, PuntoSez p, double portata) {
    const double u = coordinateRuotate(p, l.inizio, l.angolo).x;
    const double e = std::fabs(distanzaPuntoRettaCoef(p, l.retta));
    if (u > -kMarginiLato && u < l.lunghezza + kMarginiLato && e < portata) return e;
    return -1.0;
}

}  // namespace

int CalcSl::areaFerriLati(int lato1, int lato2, double& area1, double& area2) {
    area1 = area2 = 0.0;
    if (lato1 < 1 || lato2 < 1 || lato1 >= numVertici || lato2 >= numVertici) return 0;
    LatoFerri lati[2];
    const int numeri[2] = {lato1, lato2};
    for (int k = 0; k < 2; ++k) {
        const PuntoSez a = vertici[numeri[k] - 1], b = vertici[numeri[k]];
        const double dx = b.x - a.x, dy = b.y - a.y;
        if (std::fabs(dx) < kVerticiCoincidenti && std::fabs(dy) < kVerticiCoincidenti) {
            erroreFormato("Profilo con vertici coincidenti");
            return 0;
        }
        lati[k] = {a, std::hypot(dx, dy), std::atan2(dy, dx), rettaPerDuePunti(a, b)};
    }
    double yMin = 0.0, yMax = 0.0;
    const int nr = std::min(numVertici, static_cast<int>(contornoRuotato.size()));
    for (int i = 0; i < nr; ++i) {
        const double y = contornoRuotato[static_cast<std::size_t>(i)].y;
        yMin = i == 0 ? y : std::min(yMin, y);
        yMax = i == 0 ? y : std::max(yMax, y);
    }
    const double portata = std::max(kPortataMinima, kQuotaPortata * (yMax - yMin));
    for (int j = 0; j < std::max(*numFerri, 0); ++j) {
        const double e1 = distanzaDalLato(lati[0], posFerri[j], portata);
        const double e2 = distanzaDalLato(lati[1], posFerri[j], portata);
        if (e1 >= 0.0 && (e2 < 0.0 || e1 < e2 - kDistanzeUguali))
            area1 += areeFerri[j];
        else if (e2 >= 0.0 && (e1 < 0.0 || e2 < e1 - kDistanzeUguali))
            area2 += areeFerri[j];
    }
    return 1;
}
