#include "tests/rassegna/GeneratoreRassegna.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <random>
#include <span>
#include <sstream>

#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "frame/Quarvo2Base.h"
#include "frame/RuotaSezione.h"
#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/BarreDiffuse.h"

namespace {

constexpr int kNumeroForme = static_cast<int>(FormaRassegna::Numero);
// Periods of the kinds, prime to each other and to the shapes' 15: any 60
// consecutive rows take every shape under every code.
constexpr int kPeriodoNorme = 4;
constexpr int kPeriodoProgetto = 7;
constexpr int kPeriodoMetodo = 11;
constexpr int kPeriodoElemento = 13;

// The strengths the loads are scaled on: a concrete of fcd about 14 MPa and
// steel of fyd about 390 MPa (kg/cm2). The scale only makes the loads of the
// right size for the section; the run uses the job's material.
constexpr double kFcdStima = 141.7;
constexpr double kFydStima = 3913.0;
constexpr double kCmPerM = 100.0;
// The lever arm of the bars as a share of the section's depth.
constexpr double kBraccioStima = 0.8;

using Generatore = std::mt19937;

double tra(Generatore& g, double a, double b) {
    std::uniform_real_distribution<double> d(a, b);
    return d(g);
}

int intero(Generatore& g, int a, int b) {
    std::uniform_int_distribution<int> d(a, b);
    return d(g);
}

bool moneta(Generatore& g, double p) {
    std::bernoulli_distribution d(p);
    return d(g);
}

double segno(Generatore& g) {
    return moneta(g, 0.5) ? 1.0 : -1.0;
}

// One ultimate combination: with or without axial force, moments with the
// one or the other side in tension, shear along either axis in either sense,
// torsion none, below the neglect threshold or above it.
RigaRassegna::Combinazione combinazione(Generatore& g, bool pilastro) {
    RigaRassegna::Combinazione c;
    const int assiale = intero(g, 0, 5);  // 0, 1 none; 2..4 compression; 5 tension
    const double compressione = pilastro ? tra(g, 0.05, 0.65) : tra(g, 0.02, 0.25);
    const double trazione = tra(g, 0.02, 0.12);
    if (assiale >= 2 && assiale <= 4) c.n = compressione;
    if (assiale == 5) c.n = -trazione;
    const double sx = segno(g);
    const double mx = tra(g, 0.1, 1.4);
    c.mx = sx * mx;
    const bool deviata = moneta(g, 0.3);
    const double sy = segno(g);
    const double my = tra(g, 0.1, 0.7);
    if (deviata) c.my = sy * my;
    const int taglio = intero(g, 0, 4);  // 0 none, 1 Ty, 2 Tx, 3, 4 both
    const double stx = segno(g);
    const double sty = segno(g);
    const double vx = tra(g, 0.05, 0.9);
    const double vy = tra(g, 0.05, 0.9);
    if (taglio == 1 || taglio >= 3) c.ty = sty * vy;
    if (taglio == 2 || taglio >= 3) c.tx = stx * vx * (taglio == 4 ? 0.3 : 1.0);
    const int torsione = intero(g, 0, 2);  // 0 none, 1 below the threshold, 2 above
    const double st = segno(g);
    const double sotto = tra(g, 0.02, 0.1);
    const double sopra = tra(g, 0.3, 1.1);
    if (torsione == 1) c.mt = st * sotto;
    if (torsione == 2) c.mt = st * sopra;
    // A torsion below the threshold beside a shear that loads the struts
    // near their strength: the torsion the struts still take.
    const double forte = tra(g, 0.6, 1.0);
    if (torsione == 1 && taglio == 1) c.ty = sty * forte;
    return c;
}

// The second stage of a row from kPrimoSemeVarianti on: the variations,
// drawn from a generator of their own after the row's job is drawn.
constexpr std::uint32_t kMescolaVarianti = 0x9e3779b9u;
constexpr std::uint32_t kMescolaEsercizio = 0x85ebca6bu;
constexpr int kCentinaio = 100;
// The sign of the job's Mx that stretches the bottom face.
constexpr double kSegnoMxInferioreTeso = -1.0;
constexpr int kNormaRigaTesa = 3;
// The rules' lists of available diameters the rows take (mm, ascending).
const std::vector<double> kListeDiametri[] = {{}, {20}, {10, 12}, {14, 18, 22, 26}, {16, 20, 25, 28, 32}};
// Concrete classes (fck * 100 + Rck, MPa) and the steel grades of the codes.
constexpr int kClassiCls[] = {2025, 2530, 2835, 3240, 3545, 4050};
constexpr int kAcciaiNtc[] = {kB450A, kB450C};
constexpr int kAcciaiDm96[] = {kFeB38k, kFeB44k, kB450C};
// The torsion's neglect shares the rows take (%): the material's, none
// neglected, a large one, never stored.
constexpr double kQuoteTorsione[] = {-1.0, 0.0, 30.0, 100.0};

void varianti(RigaRassegna& r) {
    Generatore g(r.seme ^ kMescolaVarianti);
    RigaRassegna::Varianti& v = r.var;
    v.attive = true;
    // A rectangular beam with one row of bars in simple bending under NTC
    // 2018, whose factor has a closed form.
    const bool unaRiga = moneta(g, 0.12);
    const double mx = tra(g, 0.5, 1.5);
    const double ty = tra(g, 0.1, 0.9);
    if (unaRiga) {
        v.unaRigaTesa = true;
        r.forma = static_cast<int>(FormaRassegna::Rettangolo);
        r.norma = kNormaRigaTesa;
        r.metodoCalcolo = 1;
        r.progetto = false;
        r.elemento = 1;
        r.sismica = false;
        RigaRassegna::Combinazione c;
        c.mx = kSegnoMxInferioreTeso * mx;
        c.ty = ty;
        r.combinazioni = {c};
    }
    const int lista = intero(g, 0, static_cast<int>(std::size(kListeDiametri)) - 1);
    v.diametri = kListeDiametri[lista];
    const bool critica = moneta(g, 0.4);
    v.posSez = critica ? 1 : 3;
    const bool alta = moneta(g, 0.4);
    v.classDutt = alta ? 0 : 1;
    const int trasversale = intero(g, 0, 9);  // 0, 1 bent bars; 2 none; else stirrups
    const double piegati = tra(g, 20.0, 60.0);
    if (trasversale <= 1) v.percPiegati = std::round(piegati);
    v.senzaArmTrasv = trasversale == 2;
    const int torsione = intero(g, 0, static_cast<int>(std::size(kQuoteTorsione)) - 1);
    v.percTor = kQuoteTorsione[torsione];
    const int eccentricita = intero(g, 0, 3);  // 0 as by default, 1 every element, 2 added, 3 not checked
    v.verifEcc = eccentricita != 3;
    v.verifEccSoloPil = eccentricita == 0 || eccentricita == 2;
    v.eccAggiunta = eccentricita == 2;
    v.materiale = intero(g, 0, 2);
    const int classe = intero(g, 0, static_cast<int>(std::size(kClassiCls)) - 1);
    v.classeCls = kClassiCls[classe];
    const int acciaioNtc = intero(g, 0, static_cast<int>(std::size(kAcciaiNtc)) - 1);
    const int acciaioDm = intero(g, 0, static_cast<int>(std::size(kAcciaiDm96)) - 1);
    v.acciaio = r.norma >= 2 ? kAcciaiNtc[acciaioNtc] : kAcciaiDm96[acciaioDm];
    const double fcd = tra(g, 0.8, 1.1);
    const double fyd = tra(g, 0.85, 1.0);
    if (v.materiale == 2) v.fattoreFcd = fcd, v.fattoreFyd = fyd;
    if (unaRiga) {
        v.verifEcc = false;
        v.eccAggiunta = false;
        v.percPiegati = 0;
        v.senzaArmTrasv = false;
    }
    v.esercizioPropri = moneta(g, 0.5);
    // A seismic column, one combination's compression beyond the limit
    // (0.55 or 0.65 fcd Ac) beside the eccentricity check.
    const bool oltre = moneta(g, 0.15);
    const double compressione = tra(g, 0.7, 0.95);
    if (oltre && r.norma >= 2 && !unaRiga) {
        v.oltreLimiteSismico = true;
        v.verifEcc = true;
        r.metodoCalcolo = 1;
        r.sismica = true;
        r.elemento = 0;
        r.combinazioni.front().n = compressione;
    }
    if (r.seme < kPrimoSemeSimmetrici || unaRiga) return;
    r.progetto = true;
    if (r.seme >= kPrimoSemeInsiemiSpeculari) {
        // The serviceability sets follow the ultimate one, mirrors included.
        v.insiemiSpeculari = true;
        v.esercizioPropri = false;
        std::vector<RigaRassegna::Combinazione> insieme;
        for (const RigaRassegna::Combinazione& c : r.combinazioni) {
            insieme.push_back(c);
            insieme.push_back({c.n, c.mx, -c.my, -c.tx, c.ty, -c.mt});
            insieme.push_back({c.n, -c.mx, c.my, c.tx, -c.ty, -c.mt});
            insieme.push_back({c.n, -c.mx, -c.my, -c.tx, -c.ty, c.mt});
        }
        r.combinazioni = insieme;
        return;
    }
    v.carichiSimmetrici = true;
    for (RigaRassegna::Combinazione& c : r.combinazioni) c.my = c.tx = c.mt = 0;
}

}  // namespace

const char* nomeForma(int forma) {
    static const char* const nomi[kNumeroForme] = {
        "rettangolo", "scatolare", "cerchio", "corona", "poligono", "poligono cavo", "trapezio", "T",
        "doppio T",   "C",         "L",       "V",      "T rovescia", "T come contorno generico",
        "poligono generico"};
    return forma >= 0 && forma < kNumeroForme ? nomi[forma] : "?";
}

RigaRassegna rigaDaSeme(std::uint32_t seme) {
    RigaRassegna r;
    r.seme = seme;
    const auto i = static_cast<int>(seme % 1000003u);
    r.forma = i % kNumeroForme;
    r.norma = i % kPeriodoNorme;
    r.progetto = i % kPeriodoProgetto == 3 || i % kPeriodoProgetto == 6;
    r.metodoCalcolo = i % kPeriodoMetodo == 5 ? 0 : 1;
    const FormaRassegna f = static_cast<FormaRassegna>(r.forma);
    const bool tonda = f == FormaRassegna::Cerchio || f == FormaRassegna::Corona || f == FormaRassegna::Poligono ||
                       f == FormaRassegna::PoligonoCavo;
    r.elemento = tonda ? (i % kPeriodoElemento < 9 ? 0 : 1) : (i % kPeriodoElemento < 5 ? 0 : 1);
    Generatore g(seme);
    const int metodoSL = intero(g, 0, 3);
    r.metodoSL = metodoSL == 0 ? 0 : 1;
    const bool sismica = moneta(g, 0.25);
    r.sismica = sismica && r.norma >= 2;
    const int diametro = intero(g, 0, 4);
    r.diametro = 12.0 + 2.0 * diametro;
    r.barreLato = intero(g, 0, 3);
    r.copriferro = tra(g, 2.5, 4.0);
    const bool staffe10 = moneta(g, 0.3);
    r.diamStaffe = staffe10 ? 10 : 8;
    const int passo = intero(g, 2, 5);
    r.passoStaffe = 5.0 * passo;
    const int numero = intero(g, 1, 3);
    for (int k = 0; k < numero; ++k) r.combinazioni.push_back(combinazione(g, r.elemento == 0));
    if (seme >= kPrimoSemeVarianti) varianti(r);
    return r;
}

std::string descrizioneRiga(const RigaRassegna& r) {
    std::ostringstream s;
    s << "seme " << r.seme << ": " << nomeForma(r.forma) << ", norma " << r.norma << ", "
      << (r.metodoCalcolo == 1 ? (r.metodoSL == 1 ? "S.L. M/N costante" : "S.L. N costante") : "T.A.") << ", "
      << (r.progetto ? "progetto" : "verifica") << ", " << (r.elemento == 1 ? "trave" : "pilastro")
      << (r.sismica ? ", sismica" : "") << ", barre " << formattaC("%.0f", r.diametro) << " mm (" << r.barreLato
      << " per lato), copriferro " << formattaC("%.2f", r.copriferro) << ", staffe "
      << formattaC("%.0f/%.0f", r.diamStaffe, r.passoStaffe);
    if (!r.var.attive) return s.str();
    const RigaRassegna::Varianti& v = r.var;
    s << "; diametri {";
    for (std::size_t k = 0; k < v.diametri.size(); ++k) s << (k ? "," : "") << formattaC("%.0f", v.diametri[k]);
    s << (v.diametri.empty() ? "predefiniti}" : "}") << (v.posSez == 1 ? ", zona critica" : "")
      << (v.classDutt == 0 ? ", CD alta" : "") << (v.percPiegati > 0 ? formattaC(", piegati %.0f%%", v.percPiegati) : "")
      << (v.senzaArmTrasv ? ", senza armatura a taglio" : "")
      << (v.percTor >= 0 ? formattaC(", torsione trascurabile sotto %.0f%%", v.percTor) : "")
      << (v.verifEcc ? (v.verifEccSoloPil ? ", ecc. minima nei pilastri" : ", ecc. minima ovunque") : ", ecc. minima no")
      << (v.eccAggiunta ? " aggiunta" : "");
    if (v.materiale > 0)
        s << ", materiale " << v.classeCls << " acciaio " << v.acciaio
          << (v.materiale == 2 ? formattaC(" (fcd x%.3f, fyd x%.3f)", v.fattoreFcd, v.fattoreFyd) : "");
    s << (v.esercizioPropri ? ", esercizio proprio" : "") << (v.oltreLimiteSismico ? ", N oltre il limite sismico" : "")
      << (v.unaRigaTesa ? ", una riga tesa" : "") << (v.carichiSimmetrici ? ", carichi simmetrici" : "")
      << (v.insiemiSpeculari ? ", insiemi speculari" : "");
    return s.str();
}

namespace {

// The outline of the shape with sizes drawn from the generator.
void contorno(FormaRassegna f, Generatore& g, FormaSez& s) {
    const double a = tra(g, 0.0, 1.0);
    const double b = tra(g, 0.0, 1.0);
    const double c = tra(g, 0.0, 1.0);
    const double d = tra(g, 0.0, 1.0);
    const auto lin = [](double x, double lo, double hi) { return std::round(lo + x * (hi - lo)); };
    s.rotazione = 0;
    switch (f) {
        case FormaRassegna::Rettangolo:
            s.tipoForma = TipoForma::Rettangolare;
            s.base = lin(a, 25, 50);
            s.altezza = lin(b, 40, 80);
            break;
        case FormaRassegna::Scatolare:
            s.tipoForma = TipoForma::RettangolareCava;
            s.base = lin(a, 50, 90);
            s.altezza = lin(b, 60, 110);
            s.spessore = lin(c, 12, 20);
            s.spessore2 = lin(d, 12, 20);
            break;
        case FormaRassegna::Cerchio:
            s.tipoForma = TipoForma::Circolare;
            s.base = lin(a, 20, 40);
            break;
        case FormaRassegna::Corona:
            s.tipoForma = TipoForma::CircolareCava;
            s.base = lin(a, 35, 55);
            s.spessore = lin(b, 12, 18);
            break;
        case FormaRassegna::Poligono:
            s.tipoForma = TipoForma::Poligonale;
            s.numLati = c < 0.5 ? 6 : 8;
            s.base = lin(a, 20, 30);
            break;
        case FormaRassegna::PoligonoCavo:
            s.tipoForma = TipoForma::PoligonaleCava;
            s.numLati = c < 0.5 ? 6 : 8;
            s.base = lin(a, 35, 45);
            s.spessore = lin(b, 14, 18);
            break;
        case FormaRassegna::Trapezio:
            s.tipoForma = TipoForma::Trapezoidale;
            s.baseSup = lin(a, 35, 60);
            s.baseInf = lin(b, 25, 40);
            s.altezza = lin(c, 45, 75);
            break;
        case FormaRassegna::Tee:
        case FormaRassegna::TeeGenerica:
            s.tipoForma = TipoForma::SezT;
            s.base = lin(a, 25, 40);
            s.altezza = lin(b, 50, 80);
            s.baseSup = lin(c, 70, 130);
            s.spessore = lin(d, 8, 20);
            break;
        case FormaRassegna::DoppioTee:
            s.tipoForma = TipoForma::SezI;
            s.base = lin(a, 20, 30);
            s.altezza = lin(b, 60, 100);
            s.baseSup = lin(c, 50, 90);
            s.baseInf = lin(c, 40, 70);
            s.spessore = lin(d, 10, 18);
            s.spessore2 = lin(a, 10, 18);
            break;
        case FormaRassegna::SezC:
            s.tipoForma = TipoForma::SezC;
            s.base = lin(a, 18, 25);
            s.altezza = lin(b, 60, 80);
            s.baseInf = lin(c, 45, 60);
            s.spessore2 = lin(d, 14, 18);
            break;
        case FormaRassegna::SezL:
            s.tipoForma = TipoForma::SezL;
            s.base = lin(a, 20, 30);
            s.altezza = lin(b, 50, 70);
            s.baseInf = lin(c, 45, 65);
            s.spessore2 = lin(d, 16, 22);
            break;
        case FormaRassegna::SezV:
            s.tipoForma = TipoForma::SezV;
            s.inclinazione = lin(a, 30, 50);
            s.altezza = lin(b, 60, 80);
            s.base = lin(c, 22, 28);
            s.baseInf = lin(b, 60, 80);
            s.spessore2 = lin(c, 22, 28);
            break;
        case FormaRassegna::TRovescia:
            s.tipoForma = TipoForma::TRovescia;
            s.base = lin(a, 25, 35);
            s.altezza = lin(b, 60, 80);
            s.spessore = lin(c, 18, 25);
            s.baseSup = lin(d, 20, 30);
            s.baseInf = lin(d, 20, 30);
            s.spessore2 = 0;
            break;
        case FormaRassegna::PoligonoGenerico:
            s.tipoForma = TipoForma::SezL;
            s.base = lin(a, 25, 35);
            s.altezza = lin(b, 50, 70);
            s.baseInf = lin(c, 50, 70);
            s.spessore2 = lin(d, 18, 25);
            break;
        case FormaRassegna::Numero:
            break;
    }
    aggiornaForma(s, false);
    // The same section given as its vertices.
    if (f == FormaRassegna::TeeGenerica || f == FormaRassegna::PoligonoGenerico) s.tipoForma = TipoForma::Generica;
}

// The bars the bar tool "Barre diffuse" lays, as the user lays them: a bar
// at every corner of the cover line and `barreLato` between the corners of
// each side, or `barreLato` + 6 round a circle, all of one diameter, the
// cover to the stirrup's outside plus the stirrup (to the bar's face). The
// tool leaves out a place closer to a bar than the least clear distance.
void barre(const RigaRassegna& r, Quarvo2Base& w) {
    Ferri& fe = *w.ferri;
    const FormaSez& s = *w.formaSez;
    fe.numFerri = 0;
    const bool tonda = s.tipoForma == TipoForma::Circolare || s.tipoForma == TipoForma::CircolareCava;
    BarreDiffuse dialogo;
    dialogo.copriferro = r.copriferro + r.diamStaffe / 10.0;
    dialogo.numero = tonda ? r.barreLato + 6.0 : double(r.barreLato);
    dialogo.diametro = r.diametro;
    fe.dialoghi = &dialogo;
    fe.inserisciDiffusi();
    fe.dialoghi = nullptr;
}

struct Stime {
    double area = 0, perimetro = 0, altezza = 0, larghezza = 0, areaFerri = 0;
};

Stime stime(const Quarvo2Base& w) {
    const FormaSez& s = *w.formaSez;
    Stime e;
    double area = 0, xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
    const int n = s.numVertici;
    for (int i = 0; i + 1 < n; ++i) {
        const PuntoSez p = s.vertici[static_cast<std::size_t>(i)], q = s.vertici[static_cast<std::size_t>(i + 1)];
        area += p.x * q.y - q.x * p.y;
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    }
    for (int i = 0; i < s.numLati && i + 1 < n; ++i) {
        const PuntoSez p = s.vertici[static_cast<std::size_t>(i)], q = s.vertici[static_cast<std::size_t>(i + 1)];
        e.perimetro += std::hypot(q.x - p.x, q.y - p.y);
    }
    e.area = std::fabs(area) / 2;
    e.altezza = yMax - yMin;
    e.larghezza = xMax - xMin;
    for (int i = 0; i < w.ferri->numFerri; ++i) e.areaFerri += w.ferri->aree[static_cast<std::size_t>(i)];
    return e;
}

std::string nomeMaterialeRiga(const RigaRassegna& r) {
    return "Rassegna " + std::to_string(r.seme);
}

void carichi(const RigaRassegna& r, Quarvo2Base& w) {
    const Stime e = stime(w);
    // Centred compression, bending with half the bars in tension, the struts
    // of the shear at 45 degrees and of the torsion of a wall A / u thick.
    const double nUnita = kFcdStima * e.area + kFydStima * e.areaFerri;
    const double mxUnita = 0.5 * e.areaFerri * kFydStima * kBraccioStima * e.altezza / kCmPerM;
    const double myUnita = 0.5 * e.areaFerri * kFydStima * kBraccioStima * e.larghezza / kCmPerM;
    const double vUnita = 0.25 * kFcdStima * 0.5 * e.area;
    const double parete = e.perimetro > 0 ? e.area / e.perimetro : 0;
    const double tUnita = 0.5 * kFcdStima * e.area * parete / kCmPerM;
    DatiSoll& u = *w.sollSlu;
    u.numComb = 0;
    for (const RigaRassegna::Combinazione& c : r.combinazioni) {
        const auto i = static_cast<std::size_t>(u.numComb++);
        u.n[i] = std::round(c.n * nUnita);
        u.mx[i] = std::round(c.mx * mxUnita);
        u.my[i] = std::round(c.my * myUnita);
        u.tx[i] = std::round(c.tx * vUnita);
        u.ty[i] = std::round(c.ty * vUnita);
        u.mt[i] = std::round(c.mt * tUnita);
    }
    // Serviceability: the same actions, smaller.
    const struct {
        DatiSoll* s;
        double k;
    } esercizio[] = {{w.sollRare.get(), 1 / 1.4}, {w.sollFreq.get(), 1 / 1.6}, {w.sollQPerm.get(), 1 / 1.9}};
    for (const auto& [s, k] : esercizio) {
        s->numComb = u.numComb;
        for (std::size_t i = 0; i < static_cast<std::size_t>(u.numComb); ++i) {
            s->n[i] = std::round(u.n[i] * k);
            s->mx[i] = std::round(u.mx[i] * k);
            s->my[i] = std::round(u.my[i] * k);
        }
    }
    if (!r.var.esercizioPropri) return;
    // Serviceability loads of their own: each set its own count of
    // combinations, each one an axial force and moments of its own, of the
    // ultimate ones' size, either sign (a hogging rare load beside sagging
    // ultimate ones).
    Generatore g(r.seme ^ kMescolaEsercizio);
    for (const auto& [s, k] : esercizio) {
        const int numero = intero(g, 1, 3);
        s->numComb = numero;
        for (std::size_t i = 0; i < static_cast<std::size_t>(numero); ++i) {
            const double n = tra(g, -0.05, r.elemento == 0 ? 0.5 : 0.15);
            const double mx = tra(g, -0.9, 0.9);
            const bool deviata = moneta(g, 0.3);
            const double my = tra(g, -0.5, 0.5);
            s->n[i] = std::round(n * k * nUnita);
            s->mx[i] = std::round(mx * k * mxUnita);
            s->my[i] = deviata && !r.var.carichiSimmetrici ? std::round(my * k * myUnita) : 0.0;
        }
    }
}

// The rules, options and material a row of the second stage varies.
void regoleEOpzioni(const RigaRassegna& r, Quarvo2Base& w) {
    const RigaRassegna::Varianti& v = r.var;
    DatiArma& a = *w.datiArma;
    if (!v.diametri.empty()) {
        a.numDiametri = static_cast<int>(v.diametri.size());
        for (std::size_t k = 0; k < v.diametri.size(); ++k) a.diametri[k] = v.diametri[k];
    }
    if (v.percPiegati > 0) {
        a.insPiegati = 1;
        a.percPiegati = v.percPiegati;
        a.percStaffe = 100.0 - v.percPiegati;
        a.passoPiegati = r.passoStaffe;
    }
    a.nonArmaTg = v.senzaArmTrasv ? 1 : 0;
    DatiOpzioni& o = *w.datiOpzioni;
    o.posSez = v.posSez;
    o.classDutt = v.classDutt;
    o.verifEcc = v.verifEcc ? 1 : 0;
    o.verifEccSoloPil = v.verifEccSoloPil ? 1 : 0;
    o.flagEccAgg = v.eccAggiunta ? 1 : 0;
    if (v.materiale == 0 && v.percTor < 0) return;
    // A material of the archive of its own, named by the seed, the job's choice.
    Materiale* m = w.materiali->cercaMateriale(nomeMaterialeRiga(r));
    if (m == nullptr) {
        m = static_cast<Materiale*>(w.materiali->getNewPoint());
        m->nome = nomeMaterialeRiga(r);
        w.materiali->inserisci(m);
    }
    m->impostaDatiDefault();
    if (v.materiale > 0) {
        m->classeCls = v.classeCls;
        m->Rck = m->Rcm = daMPa(v.classeCls % kCentinaio);
        m->tipoAcciaioBarr = m->tipoAcciaioTg = v.acciaio;
        m->fyk = calcFykDaTipoAcc(v.acciaio);
        m->ricalcolaDaNormativa();
    }
    // The user's own design strengths: no code derives them.
    m->fcd *= v.fattoreFcd;
    m->f2 *= v.fattoreFcd;
    m->fyd *= v.fattoreFyd;
    if (v.percTor >= 0) m->percTor = v.percTor;
    w.materiali->salvaArchivio(w.percorsoArchivioMateriali());
    w.datiMate->nomeMateriale = m->nome;
}

// One row of bars along the bottom face (the rectangle's tension side under
// a positive Mx), none elsewhere: a section whose bending has a closed form.
void rigaInferiore(const RigaRassegna& r, Quarvo2Base& w) {
    Ferri& fe = *w.ferri;
    const FormaSez& s = *w.formaSez;
    const double y = -s.altezza / 2 + r.copriferro + r.diamStaffe / 10.0 + r.diametro / 20.0;
    const double x = s.base / 2 - r.copriferro - r.diamStaffe / 10.0 - r.diametro / 20.0;
    const int n = 2 + r.barreLato;
    fe.numFerri = n;
    const double area = std::numbers::pi * r.diametro * r.diametro / 400.0;
    for (int i = 0; i < n; ++i) {
        fe.posizioni[static_cast<std::size_t>(i)] = {-x + 2 * x * i / (n - 1), y};
        fe.aree[static_cast<std::size_t>(i)] = area;
    }
}

}  // namespace

void preparaLavoroRassegna(const RigaRassegna& r, Quarvo2Base& w, const std::string& cartella) {
    w.cartellaLavoro = cartella + "Rassegna.lav/";
    w.fileLavoro = cartella + "Rassegna.qvo";
    w.nomeLavoro = "Rassegna";
    w.creaOggettiLavoro();
    w.inizializzaLavoro();
    std::filesystem::create_directories(w.cartellaLavoro);
    w.metodoSL = r.metodoSL;
    DatiOpzioni& o = *w.datiOpzioni;
    o.norma = r.norma;
    o.elemCostr = r.elemento;
    o.sollNote = 3;
    o.tipoAnalisi = r.sismica ? 1 : 0;
    o.normSism = r.norma == 3 ? kSismNTC2018 : r.norma == 2 ? kSismNTC2008 : kSismDM96;
    DatiArma& a = *w.datiArma;
    a.copriferro = r.copriferro;
    a.diamStaffe = r.diamStaffe;
    a.passoStaffe = r.passoStaffe;
    Generatore g(r.seme ^ 0x5eedu);
    contorno(static_cast<FormaRassegna>(r.forma), g, *w.formaSez);
    if (r.var.insiemiSpeculari && w.formaSez->tipoForma == TipoForma::SezL) {
        // Equal legs: the L is its own mirror across its diagonal.
        w.formaSez->baseInf = w.formaSez->altezza;
        w.formaSez->spessore2 = w.formaSez->base;
        aggiornaForma(*w.formaSez, false);
    }
    if (r.var.unaRigaTesa)
        rigaInferiore(r, w);
    else
        barre(r, w);
    carichi(r, w);
    if (r.var.attive) regoleEOpzioni(r, w);
}

const char* nomeGemello(Gemello g) {
    switch (g) {
        case Gemello::Specchiato: return "specchiato";
        case Gemello::Ruotato: return "ruotato di 90 gradi";
        case Gemello::Raddoppiato: return "con carichi doppi";
        default: return "nessuno";
    }
}

Gemello gemelloDellaRiga(const RigaRassegna& r) {
    constexpr std::uint32_t kPeriodoGemelli = 3;
    // The L's rows fall on one seed of three (the shapes' period is a
    // multiple of it): its twin across its diagonal where its legs are equal.
    if (r.var.insiemiSpeculari && static_cast<FormaRassegna>(r.forma) == FormaRassegna::SezL)
        return Gemello::Specchiato;
    switch (r.seme % kPeriodoGemelli) {
        case 0: return Gemello::Specchiato;
        case 1: return Gemello::Ruotato;
        default: break;
    }
    // The factor at constant M/N, or of loads without axial force, halves.
    bool assiale = false;
    for (const RigaRassegna::Combinazione& c : r.combinazioni) assiale = assiale || c.n != 0.0;
    if (r.progetto || r.metodoCalcolo != 1 || (r.metodoSL == 0 && assiale)) return Gemello::Nessuno;
    return Gemello::Raddoppiato;
}

namespace {

constexpr double kTolleranzaVertici = 1e-6;

// The outline is its own mirror across x = 0.
bool contornoSimmetrico(const FormaSez& s) {
    const auto n = static_cast<std::size_t>(std::max(0, s.numVertici));
    for (std::size_t i = 0; i < n; ++i) {
        bool trovato = false;
        for (std::size_t j = 0; j < n && !trovato; ++j)
            trovato = std::fabs(s.vertici[j].x + s.vertici[i].x) < kTolleranzaVertici &&
                      std::fabs(s.vertici[j].y - s.vertici[i].y) < kTolleranzaVertici;
        if (!trovato) return false;
    }
    return true;
}

void perInsieme(Quarvo2Base& w, const std::function<void(DatiSoll&, std::size_t)>& f) {
    for (DatiSoll* s : {w.sollSlu.get(), w.sollRare.get(), w.sollFreq.get(), w.sollQPerm.get()})
        for (std::size_t i = 0; i < static_cast<std::size_t>(s->numComb); ++i) f(*s, i);
}

// The extremes of the outer contour's vertices.
struct Estremi {
    double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
};
Estremi estremi(const FormaSez& s) {
    Estremi e;
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(0, s.numVertici)); ++i) {
        e.xMin = std::min(e.xMin, s.vertici[i].x), e.xMax = std::max(e.xMax, s.vertici[i].x);
        e.yMin = std::min(e.yMin, s.vertici[i].y), e.yMax = std::max(e.yMax, s.vertici[i].y);
    }
    return e;
}

// A C is its own mirror across its horizontal centre line: the bars cross
// it, Mx, Ty and Mt change sign.
bool specchiaC(Quarvo2Base& w) {
    const Estremi e = estremi(*w.formaSez);
    Ferri& fe = *w.ferri;
    for (int i = 0; i < fe.numFerri; ++i) {
        PuntoSez& p = fe.posizioni[static_cast<std::size_t>(i)];
        p.y = e.yMin + e.yMax - p.y;
    }
    perInsieme(w, [](DatiSoll& d, std::size_t i) {
        d.mx[i] = -d.mx[i];
        d.ty[i] = -d.ty[i];
        d.mt[i] = -d.mt[i];
    });
    return true;
}

// An L of equal legs is its own mirror across its diagonal through the outer
// corner: the bars cross it, the moments turn as an axial vector, (Mx, My)
// to (-My, -Mx), the shears as a vector, (Tx, Ty) to (Ty, Tx), Mt changes sign.
bool specchiaElle(Quarvo2Base& w) {
    const FormaSez& s = *w.formaSez;
    if (std::fabs(s.baseInf - s.altezza) > kTolleranzaVertici || std::fabs(s.spessore2 - s.base) > kTolleranzaVertici)
        return false;
    const Estremi e = estremi(s);
    Ferri& fe = *w.ferri;
    for (int i = 0; i < fe.numFerri; ++i) {
        PuntoSez& p = fe.posizioni[static_cast<std::size_t>(i)];
        p = {e.xMin + p.y - e.yMin, e.yMin + p.x - e.xMin};
    }
    perInsieme(w, [](DatiSoll& d, std::size_t i) {
        const double mx = d.mx[i], tx = d.tx[i];
        d.mx[i] = -d.my[i];
        d.my[i] = -mx;
        d.tx[i] = d.ty[i];
        d.ty[i] = tx;
        d.mt[i] = -d.mt[i];
    });
    return true;
}

}  // namespace

bool trasformaInGemello(Gemello g, Quarvo2Base& w) {
    FormaSez& s = *w.formaSez;
    Ferri& fe = *w.ferri;
    switch (g) {
        case Gemello::Specchiato: {
            if (s.tipoForma == TipoForma::Generica) {
                // Mirrored and run the other way, so that the outline stays clockwise.
                const auto n = static_cast<std::size_t>(s.numVertici);
                for (std::size_t i = 0; i < n; ++i) s.vertici[i].x = -s.vertici[i].x;
                std::reverse(s.vertici.begin(), s.vertici.begin() + static_cast<long>(n));
            } else if (s.tipoForma == TipoForma::SezC) {
                return specchiaC(w);
            } else if (s.tipoForma == TipoForma::SezL) {
                return specchiaElle(w);
            } else if (!contornoSimmetrico(s)) {
                return false;
            }
            for (int i = 0; i < fe.numFerri; ++i) fe.posizioni[static_cast<std::size_t>(i)].x *= -1;
            perInsieme(w, [](DatiSoll& d, std::size_t i) {
                d.my[i] = -d.my[i];
                d.tx[i] = -d.tx[i];
                d.mt[i] = -d.mt[i];
            });
            return true;
        }
        case Gemello::Ruotato:
            ruotaSezione(w, 90.0);
            perInsieme(w, [](DatiSoll& d, std::size_t i) {
                const double mx = d.mx[i], my = d.my[i], tx = d.tx[i], ty = d.ty[i];
                d.mx[i] = -kSegnoRotazioneMomenti * my;
                d.my[i] = kSegnoRotazioneMomenti * mx;
                d.tx[i] = -ty;
                d.ty[i] = tx;
            });
            return true;
        case Gemello::Raddoppiato:
            perInsieme(w, [](DatiSoll& d, std::size_t i) {
                for (auto* v : {&d.n, &d.mx, &d.my, &d.tx, &d.ty, &d.mt}) (*v)[i] *= 2;
            });
            return true;
        default: return false;
    }
}

std::string carichiLavoro(const Quarvo2Base& w) {
    const DatiSoll& u = *w.sollSlu;
    std::ostringstream s;
    for (std::size_t i = 0; i < static_cast<std::size_t>(u.numComb); ++i)
        s << "  comb. " << i + 1 << ": N=" << u.n[i] << " Mx=" << u.mx[i] << " My=" << u.my[i] << " Tx=" << u.tx[i]
          << " Ty=" << u.ty[i] << " Mt=" << u.mt[i] << "\n";
    return s.str();
}
