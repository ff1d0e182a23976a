#include "tests/rassegna/FormuleRassegna.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>

#include "foundations/FormatoNumeri.h"
#include "foundations/Unita.h"
#include "model/FormaSez.h"
#include "tests/rassegna/LetturaRassegna.h"

namespace {

// NTC 2008 and 2018 give the same formulas (NTC 2018 4.1.2.3.5.2, 4.1.2.3.6 and
// [4.1.45] of 4.1.6.1.1).
constexpr int kNtc2008 = 2;
// The report prints forces in kg to two decimals and the formulas' inputs
// to two or four: a value computed again agrees to this share.
constexpr double kTolleranzaRelativa = 2e-3;
// The bending strength of the integration against the printed one. The
// engine's hardening line is fyd + (k - 1) fyd eps / euk beyond yield, the
// code's fyd + (k - 1) fyd (eps - eyd) / (euk - eyd): up to 0.4 % of fyd
// higher near yield, which gave strengths 0.14 - 0.28 % above the code's
// on these rows. The strips' error is far below either.
constexpr double kTolleranzaMomento = 5e-3;
// The report's units under SI: lengths in cm, stresses in N/mm2, forces
// in N: cm2 x N/mm2 = 100 N; cm3 x N/mm2 = 1 N*m.
constexpr double kNPerCm2MPa = 100.0;
// The job holds its loads in kg whatever the units shown.
constexpr double kNPerKg = 1.0 / kKgPerN;
// The steel's design ultimate strain is 0.9 of its characteristic one
// (NTC 2018 4.1.2.1.2.2).
constexpr double kQuotaEpsUd = 0.9;
// The largest fck (MPa) of the first formula of fctm (C50/60).
constexpr double kFckMassimaFctmA = 50.0;
// Strips of the compressed concrete in the integration.
constexpr int kStrisce = 4000;
constexpr int kIterazioni = 200;

void viola(std::vector<Violazione>& v, const std::string& regola, const std::string& dettaglio) {
    v.push_back({regola, dettaglio});
}

// The comparisons each rule made since the program started.
std::map<std::string, int>& confronti() {
    static std::map<std::string, int> c;
    return c;
}

bool vicini(double a, double b, double relativa) {
    const bool si = std::fabs(a - b) <= relativa * std::max(std::fabs(a), std::fabs(b)) + 0.01;
    // QUARVO_RASSEGNA_FORMULE=1 prints each value computed again beside the program's.
    if (std::getenv("QUARVO_RASSEGNA_FORMULE")) std::cout << "formula: " << a << " contro " << b << (si ? "" : "  ***") << "\n";
    return si;
}

// NTC 2018 4.1.2.3.5.2: the factor of the struts under a mean compression scp.
double alfaC(double scp, double fcd) {
    if (scp <= 0) return 1.0;
    if (scp < 0.25 * fcd) return 1.0 + scp / fcd;
    if (scp <= 0.5 * fcd) return 1.25;
    return 2.5 * (1.0 - scp / fcd);
}

// The numbers on the line holding `chiave`, after it, as (name, value) pairs "name=value".
std::optional<double> campo(const std::string& riga, const std::string& nome) {
    const auto p = riga.find(nome);
    if (p == std::string::npos) return std::nullopt;
    std::size_t d = 0;
    const auto n = numeroIniziale(riga.substr(p + nome.size()), d);
    return n ? std::optional<double>(n->valore) : std::nullopt;
}

// The value of "cot(...)=" on a line (the angle's letter as the report's
// reader gives it).
std::optional<double> campoCot(const std::string& riga) {
    const auto p = riga.find("cot(");
    const auto q = p == std::string::npos ? p : riga.find(")=", p);
    if (q == std::string::npos) return std::nullopt;
    std::size_t d = 0;
    const auto n = numeroIniziale(riga.substr(q + 2), d);
    return n ? std::optional<double>(n->valore) : std::nullopt;
}

// The value a formula line ends with: the number after its last "= ".
std::optional<double> risultato(const std::string& riga) {
    const auto p = riga.rfind("= ");
    const auto q = riga.rfind(")=");
    const auto dove = p == std::string::npos ? q : q == std::string::npos ? p : std::max(p, q);
    if (dove == std::string::npos) return std::nullopt;
    std::size_t d = 0;
    const auto n = numeroIniziale(riga.substr(dove + 2), d);
    return n ? std::optional<double>(n->valore) : std::nullopt;
}

std::optional<std::size_t> rigaCon(const EsitoCalcolo& e, const std::string& t, std::size_t da = 0) {
    for (std::size_t i = da; i < e.relazione.size(); ++i)
        if (e.relazione[i].testo.find(t) != std::string::npos) return i;
    return std::nullopt;
}

struct Rettangolo {
    double b = 0, h = 0;
};

// VRcd and VRsd of a rectangle with vertical stirrups (NTC 2018
// 4.1.2.3.5.2): VRcd = 0.9 d bw ac fcd' cot / (1 + cot^2), fcd' = 0.5 fcd;
// VRsd = 0.9 d Asw/s fyds cot. bw is the side across the shear, ac from
// the mean compression of the strut's combination; Asw/s from the rules'
// stirrups (two legs of a rectangle) as given.
void taglio(const RigaRassegna& riga, const EsitoCalcolo& e, Rettangolo s, double fcd, std::vector<Violazione>& v) {
    const auto iVRcd = rigaCon(e, "VRcd= 0.9");
    // The strut's line: "VEd=...; d=...; bw=..., ac=..., cot(q)=...".
    std::optional<std::size_t> iVEd;
    for (std::size_t k = 0; k < e.relazione.size() && !iVEd; ++k) {
        const std::string& t = e.relazione[k].testo;
        if (t.rfind("VEd=", t.find_first_not_of(' ')) != std::string::npos && t.find("; bw=") != std::string::npos &&
            campoCot(t).has_value())
            iVEd = k;
    }
    const auto iComb = rigaCon(e, "Puntone compresso: governa la comb. n.ro ");
    if (!iVRcd || !iVEd || !iComb) return;
    const std::string& r = e.relazione[*iVEd].testo;
    const auto d = campo(r, "; d="), bw = campo(r, "; bw="), ac = campo(r, "ac="), cot = campoCot(r);
    const auto vRcd = risultato(e.relazione[*iVRcd].testo);
    const auto comb = campo(e.relazione[*iComb].testo, "comb. n.ro ");
    if (!d || !bw || !ac || !cot || !vRcd || !comb) return;
    const auto k = static_cast<std::size_t>(*comb) - 1;
    if (k >= e.slu.size()) return;
    const EsitoCalcolo::Carico& c = e.slu[k];
    // The side across the shear: the base under Ty alone, the height under Tx alone.
    const bool lungoY = std::fabs(c.tx) < 0.5, lungoX = std::fabs(c.ty) < 0.5;
    if (lungoY == lungoX) return;
    const double atteso = lungoY ? s.b : s.h;
    if (!vicini(*bw, atteso, 1e-4))
        viola(v, "formula: bw del taglio", formattaC("bw=%.2f cm, il lato %s misura %.2f cm", *bw,
                                                     lungoY ? "di base" : "di altezza", atteso));
    const double a = alfaC(c.n * kNPerKg / (s.b * s.h * kNPerCm2MPa), fcd);
    // fcd is printed to two decimals: ac moves by 2.5 scp / fcd^2 x 0.005 at most.
    constexpr double kTolleranzaAlfaC = 1e-3;
    if (std::fabs(a - *ac) > kTolleranzaAlfaC)
        viola(v, "formula: alfa c del taglio (4.1.2.3.5.2)",
              formattaC("comb. %d: N=%.0f kg su %.0f cm2, fcd=%.2f: alfa c=%.4f, stampato %.4f", int(*comb), c.n,
                        s.b * s.h, fcd, a, *ac));
    ++confronti()[kRegolaVRcd];
    const double vRcdMano = 0.9 * *d * atteso * a * 0.5 * fcd * *cot / (1 + *cot * *cot) * kNPerCm2MPa;
    if (!vicini(vRcdMano, *vRcd, kTolleranzaRelativa))
        viola(v, kRegolaVRcd,
              formattaC("0.9 d bw ac 0.5 fcd cot/(1+cot2) = 0.9*%.2f*%.2f*%.4f*0.5*%.2f*%.4f/(1+%.4f^2) = %.2f, "
                        "stampato %.2f",
                        *d, atteso, a, fcd, *cot, *cot, vRcdMano, *vRcd));
    // The stirrups as the rules give them: not designed, no bent bars, some.
    const bool staffeDate = !riga.progetto && riga.seme % 3 != 1 && riga.var.percPiegati <= 0 && !riga.var.senzaArmTrasv;
    const auto iVRsd = rigaCon(e, "VRsd= 0.9");
    const auto fyds = valoreDopo(e, "fyds=");
    if (!staffeDate || !iVRsd || !fyds) return;
    // The stirrups' own check, when another combination governs it.
    double dS = *d, cotS = *cot;
    if (const auto altra = rigaCon(e, "Armatura a taglio, comb. n.ro ")) {
        const std::string& q = e.relazione[*altra].testo;
        const auto d2 = campo(q, "; d="), c2 = campoCot(q);
        if (!d2 || !c2) return;
        dS = *d2, cotS = *c2;
    }
    const auto vRsd = risultato(e.relazione[*iVRsd].testo);
    if (!vRsd) return;
    // The legs the check counts (two of a stirrup, more where the rules add
    // ties), as the line of the stirrups verified says them.
    const auto iStaffe = rigaCon(e, " br. ogni ");
    if (!iStaffe) return;
    const auto legs = campo(e.relazione[*iStaffe].testo, std::string(formattaC("f%.0f a ", riga.diamStaffe)));
    if (!legs) return;
    const double aswS = *legs * std::numbers::pi * std::pow(riga.diamStaffe / 20.0, 2) / riga.passoStaffe;
    ++confronti()[kRegolaVRsd];
    const double vRsdMano = 0.9 * dS * aswS * *fyds * cotS * kNPerCm2MPa;
    if (!vicini(vRsdMano, *vRsd, kTolleranzaRelativa))
        viola(v, kRegolaVRsd,
              formattaC("0.9 d Asw/s fyds cot = 0.9*%.2f*%.4f*%.2f*%.4f = %.2f, stampato %.2f", dS, aswS, *fyds, cotS,
                        vRsdMano, *vRsd));
}

// TRcd of a full rectangle (NTC 2018 4.1.2.3.6): 2 A t fcd' cot / (1 + cot^2),
// fcd' = 0.5 fcd, t = Ac / u but not less than twice the distance c of the
// longitudinal bars' centres from the faces, A the area within the wall's
// mean line, (b - t)(h - t).
void torsione(const EsitoCalcolo& e, Rettangolo s, double fcd, std::vector<Violazione>& v) {
    const auto i = rigaCon(e, "TRcd=2\x95" "A\x95t\x95" "0.5\x95" "fcd\x95" "cot(");
    if (!i || *i + 1 >= e.relazione.size()) return;
    const auto tRcd = risultato(e.relazione[*i].testo);
    const std::string& q = e.relazione[*i + 1].testo;
    // At 45 degrees when the struts fail even there.
    const auto cot = q.find("cot(45)=1") != std::string::npos ? std::optional<double>(1.0) : campoCot(q);
    if (!tRcd || !cot) return;
    // c: the bars' centres from the faces, as the bars stand (a design's at
    // the cover and their radius, the bar tool's past the stirrup too).
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const PuntoSez& p : e.dopo.contorno) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    double c = std::min(s.b, s.h);
    for (const PuntoSez& p : e.dopo.barre) c = std::min({c, p.x - x0, x1 - p.x, p.y - y0, y1 - p.y});
    const double t = std::max(s.b * s.h / (2 * (s.b + s.h)), 2 * c);
    const double area = (s.b - t) * (s.h - t);
    ++confronti()[kRegolaTRcd];
    const double mano = 2 * area * t * 0.5 * fcd * *cot / (1 + *cot * *cot) * kNPerCm2MPa;
    if (!vicini(mano, *tRcd, kTolleranzaRelativa))
        viola(v, kRegolaTRcd,
              formattaC("c=%.2f cm, t=max(Ac/u, 2c)=%.4f cm, A=(b-t)(h-t)=%.2f cm2: 2 A t 0.5 fcd cot/(1+cot2) = "
                        "%.2f, stampato %.2f (%s)",
                        c, t, area, mano, *tRcd, q.c_str()));
}

// The least steel of a beam (NTC 2018 [4.1.45]) and the bending strength
// of a rectangle with one row of bars at depth d in simple bending.
void unaRiga(const RigaRassegna& riga, const EsitoCalcolo& e, Rettangolo s, std::vector<Violazione>& v) {
    const double d = s.h - riga.copriferro - riga.diamStaffe / 10.0 - riga.diametro / 20.0;
    double as = 0;
    for (double a : e.dopo.aree) as += a;
    const auto fctm = valoreDopo(e, "fctm=");
    const auto fyk = valoreDopo(e, "fyk=");
    const auto fck = valoreDopo(e, "fck=");
    if (fctm && fyk && fck) {
        // fctm in MPa: 0.30 fck^(2/3) up to C50/60 (NTC 2018 [11.2.3a]),
        // 2.12 ln(1 + fcm / 10) above, fcm = fck + 8 ([11.2.3b], [11.2.2]).
        const double fctmMano = *fck <= kFckMassimaFctmA ? 0.30 * std::pow(*fck, 2.0 / 3.0)
                                                         : 2.12 * std::log(1.0 + (*fck + 8.0) / 10.0);
        if (!vicini(fctmMano, *fctm, kTolleranzaRelativa))
            viola(v, "formula: fctm [11.2.3a-b]", formattaC("fck=%.2f: fctm=%.2f, stampato %.2f", *fck, fctmMano, *fctm));
        const double minimo = std::max(0.26 * fctmMano / *fyk, 0.0013) * s.b * d;
        const auto stampato = valoreDopo(e, "0.26\x95" "fctm\x95" "bt\x95" "d/fyk=");
        const auto bt = valoreDopo(e, "con: bt=");
        const auto dStampato = valoreDopo(e, "cm; d=");
        if (stampato) ++confronti()[kRegolaMinima];
        if (stampato && !vicini(0.26 * fctmMano / *fyk * s.b * d, *stampato, kTolleranzaRelativa))
            viola(v, kRegolaMinima,
                  formattaC("0.26 fctm bt d/fyk = 0.26*%.2f*%.2f*%.2f/%.2f = %.2f cm2, stampato %.2f (minimo %.2f)",
                            fctmMano, s.b, d, *fyk, 0.26 * fctmMano / *fyk * s.b * d, *stampato, minimo));
        if (bt && dStampato && (!vicini(*bt, s.b, 1e-4) || !vicini(*dStampato, d, 1e-3)))
            viola(v, "formula: bt e d dell'armatura minima",
                  formattaC("bt=%.2f, d=%.2f stampati; la base %.2f, la riga a d=%.2f", *bt, *dStampato, s.b, d));
    }
    MaterialeMano m;
    // The strength of the parabola-rectangle, f2 (fcd unless the user gave his own).
    const auto f2 = valoreDopo(e, "f2=");
    if (!f2) return;
    m.fcd = *f2;
    const auto fyd = valoreDopo(e, "fyd=");
    const auto es = valoreDopo(e, "Es=");
    const auto esu = valoreDopo(e, "esu=");
    const auto k = valoreDopo(e, ";  k=");
    const auto ecu = valoreDopo(e, "ecu2=");
    const auto ec2 = valoreDopo(e, "ec2=");
    // The strength about the principal axes (the stronger one is x only where the section is taller than wide).
    const auto mxiR = valoreDopo(e, "MxiR=");
    const auto myiR = valoreDopo(e, "MyiR=");
    if (!fyd || !es || !esu || !k || !ecu || !ec2 || !mxiR || !myiR) return;
    m.fyd = *fyd, m.es = *es, m.esu = *esu, m.k = *k, m.ecu = *ecu, m.ec2 = *ec2;
    const double mRd = momentoResistenteUnaRiga(s.b, s.h, d, as, m);
    const double stampato = std::hypot(*mxiR, *myiR);
    ++confronti()[kRegolaMRd];
    if (!vicini(mRd, stampato, kTolleranzaMomento))
        viola(v, kRegolaMRd,
              formattaC("b=%.2f h=%.2f d=%.2f As=%.3f cm2, fcd=%.2f fyd=%.2f k=%.2f esu=%.4f: MRd=%.0f N*m a mano, "
                        "MR=%.0f stampato",
                        s.b, s.h, d, as, m.fcd, m.fyd, m.k, m.esu, mRd, stampato));
}

}  // namespace

std::map<std::string, int> confrontiFormule() { return confronti(); }

double momentoResistenteUnaRiga(double b, double h, double d, double as, const MaterialeMano& m) {
    (void)h;
    const double eyd = m.fyd / m.es;
    const double euk = m.esu / kQuotaEpsUd;
    const auto acciaio = [&](double eps) {
        if (eps <= eyd) return m.es * eps;
        return m.fyd + (m.k - 1) * m.fyd * (eps - eyd) / (euk - eyd);
    };
    const auto cls = [&](double eps) {
        if (eps >= m.ec2) return m.fcd;
        const double r = 1 - eps / m.ec2;
        return m.fcd * (1 - r * r);
    };
    // The strains at failure with the neutral axis at x: the concrete at ecu
    // unless the steel would pass esu first.
    const auto stato = [&](double x, double& ec, double& es) {
        ec = m.ecu;
        es = m.ecu * (d - x) / x;
        if (es > m.esu) {
            es = m.esu;
            ec = m.esu * x / (d - x);
        }
    };
    // Compression of the concrete and its moment about the bars.
    const auto concrete = [&](double x, double ec, double& forza, double& momento) {
        forza = 0, momento = 0;
        const double dy = x / kStrisce;
        for (int i = 0; i < kStrisce; ++i) {
            const double y = (i + 0.5) * dy;  // from the neutral axis up
            const double f = cls(ec * y / x) * b * dy;
            forza += f;
            momento += f * (d - (x - y));
        }
    };
    double lo = 1e-6 * d, hi = d * (1 - 1e-9);
    for (int it = 0; it < kIterazioni; ++it) {
        const double x = (lo + hi) / 2;
        double ec = 0, es = 0, c = 0, mc = 0;
        stato(x, ec, es);
        concrete(x, ec, c, mc);
        if (c > as * acciaio(es))
            hi = x;
        else
            lo = x;
    }
    double ec = 0, es = 0, c = 0, mc = 0;
    stato(lo, ec, es);
    concrete(lo, ec, c, mc);
    return mc;
}

void verificaFormule(const RigaRassegna& riga, const EsitoCalcolo& e, std::vector<Violazione>& v) {
    if (!e.risultatiScritti || e.metodoCalcolo != 1 || e.norma < kNtc2008 || e.prima.tipoForma != TipoForma::Rettangolare)
        return;
    const Rettangolo s{e.prima.base, e.prima.altezza};
    // Stresses in N/mm2 (SI units), as the formulas above take them.
    std::size_t dove = 0;
    const auto fcd = valoreDopo(e, "; fcd=", 0, &dove);
    if (!fcd || e.relazione[dove].testo.find("(in N/mm") == std::string::npos) return;
    taglio(riga, e, s, *fcd, v);
    torsione(e, s, *fcd, v);
    if (riga.var.unaRigaTesa) unaRiga(riga, e, s, v);
}
