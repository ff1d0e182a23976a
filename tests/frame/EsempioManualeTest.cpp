// The worked example of the manual: the 30 x 50 beam of the chapter
// "Un esempio svolto", verified by hand here as the chapter does it, against
// the report the calculation writes for the same job and against the numbers
// the chapter prints, so that the example cannot drift from the program.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "foundations/Globali.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "frame/SorgentiGuida.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "model/Ferri.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"

namespace {

// The job of the example: 30 x 50, C25/30 and B450C (the default material),
// NTC 2018, a beam; 3 bars of 16 mm at the bottom and 2 at the top, centres
// 4 cm from the faces; stirrups of 8 mm, two legs, every 20 cm; one ultimate
// combination Mx = 10 t*m with the bottom in tension and Ty = 8 t, one rare
// combination of 7 t*m; constant-N method.
void preparaEsempio(Quarvo2Base& w, const std::string& cartella) {
    preparaLavoroTrave(w, cartella);
    w.metodoSL = 0;
    w.datiOpzioni->norma = kNormaNTC2018;
    w.datiOpzioni->elemCostr = 1;
    const double area = std::numbers::pi * 16.0 * 16.0 / 400.0;
    const PuntoSez barre[] = {{-11, -21}, {0, -21}, {11, -21}, {-11, 21}, {11, 21}};
    w.ferri->numFerri = 5;
    for (std::size_t i = 0; i < 5; ++i) {
        w.ferri->posizioni[i] = barre[i];
        w.ferri->aree[i] = area;
    }
    DatiArma& a = *w.datiArma;
    a.insStaffe = 1;
    a.insPiegati = 0;
    a.diamStaffe = 8.0;
    a.passoStaffe = 20.0;
    // The sets hold kg and kg*m; a negative Mx stretches the bottom.
    constexpr double kg = 9.81;
    w.sollSlu->numComb = 1;
    w.sollSlu->n[0] = 0.0;
    w.sollSlu->mx[0] = -100000.0 / kg;
    w.sollSlu->ty[0] = 80000.0 / kg;
    const std::pair<DatiSoll*, double> esercizio[] = {
        {w.sollRare.get(), 70000.0}, {w.sollFreq.get(), 60000.0}, {w.sollQPerm.get(), 50000.0}};
    for (const auto& [set, m] : esercizio) {
        set->numComb = 1;
        set->mx[0] = -m / kg;
    }
    w.segnaModificato();
}

std::string testoRelazione(const std::string& rtf) {
    // The text of an RTF file without its control words, enough to read numbers.
    std::string t;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            std::size_t j = i + 1;
            if (j < rtf.size() && (rtf[j] == '\\' || rtf[j] == '{' || rtf[j] == '}')) {
                t += rtf[j];
                i = j;
                continue;
            }
            if (j < rtf.size() && rtf[j] == '\'') {
                i = j + 2;
                t += '?';
                continue;
            }
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
            while (j < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[j])) || rtf[j] == '-')) ++j;
            if (j < rtf.size() && rtf[j] == ' ') ++j;
            const std::string parola = rtf.substr(i + 1, j - i - 1);
            if (parola.rfind("par", 0) == 0 || parola.rfind("cell", 0) == 0 || parola.rfind("row", 0) == 0) t += '\n';
            i = j - 1;
            continue;
        }
        if (c == '{' || c == '}' || c == '\r' || c == '\n') continue;
        t += c;
    }
    return t;
}

// The number that follows a label in a text; NaN when the label is missing.
double numeroDopo(const std::string& testo, const std::string& etichetta, std::size_t da = 0) {
    const std::size_t p = testo.find(etichetta, da);
    if (p == std::string::npos) return std::nan("");
    return std::strtod(testo.c_str() + p + etichetta.size(), nullptr);
}

// The hand calculation of the chapter (NTC 2018, C25/30, B450C), in N and mm.
struct CalcoloAMano {
    static constexpr double b = 300.0, h = 500.0, d = 460.0, dp = 40.0;
    const double as = 3.0 * std::numbers::pi * 16.0 * 16.0 / 4.0;
    const double asp = 2.0 * std::numbers::pi * 16.0 * 16.0 / 4.0;
    // NTC 2018 11.2.10.1 and 4.1.2.1.1.1: fck = 0.83 Rck, fcd = 0.85 fck / 1.5.
    const double fck = 0.83 * 30.0, fcd = 0.85 * fck / 1.5, fyd = 450.0 / 1.15, es = 206000.0;
    // 4.1.2.1.2.1: parabola-rectangle, 2 and 3.5 per mille; 4.1.2.1.2.2 and
    // 11.3.2.1: B450C, k = 1.15, eps_uk = 7.5 %.
    const double ecu = 0.0035, ec2 = 0.002, k = 1.15, euk = 0.075;
    // Resultant and depth of the parabola-rectangle block at ecu.
    const double beta = 1.0 - ec2 / (3.0 * ecu);
    const double kappa = (6.0 * ecu * ecu - 4.0 * ecu * ec2 + ec2 * ec2) / (4.0 * ecu * (3.0 * ecu - ec2));
    double x = 0, epsS = 0, epsSp = 0, sigmaS = 0, sigmaSp = 0, mrd = 0;
    // Serviceability: cracked section, n = 15, in cm.
    double xe = 0, j = 0;

    CalcoloAMano() {
        // Equilibrium times x: a x^2 + bb x + c = 0.
        const double hard = fyd * (k - 1.0) / euk;
        const double a = beta * b * fcd;
        const double bb = asp * es * ecu - as * fyd + as * hard * ecu;
        const double c = -asp * es * ecu * dp - as * hard * ecu * d;
        x = (-bb + std::sqrt(bb * bb - 4.0 * a * c)) / (2.0 * a);
        epsS = ecu * (d - x) / x;
        epsSp = ecu * (x - dp) / x;
        sigmaS = fyd + hard * epsS;
        sigmaSp = es * epsSp;
        mrd = a * x * (h / 2.0 - kappa * x) + asp * sigmaSp * (h / 2.0 - dp) + as * sigmaS * (d - h / 2.0);
        const double n = 15.0, bc = 30.0, dc = 46.0, dpc = 4.0, asc = as / 100.0, aspc = asp / 100.0;
        const double p = n * (asc + aspc), q = -n * (aspc * dpc + asc * dc);
        xe = (-p + std::sqrt(p * p - 4.0 * (bc / 2.0) * q)) / bc;
        j = bc * xe * xe * xe / 3.0 + n * aspc * (xe - dpc) * (xe - dpc) + n * asc * (dc - xe) * (dc - xe);
    }
    // Stresses in N/mm2 under a moment in kN*m.
    double sigmaC(double m) const { return m * 1e5 * xe / j / 100.0; }
    double sigmaAcc(double m) const { return 15.0 * m * 1e5 * (46.0 - xe) / j / 100.0; }
    // NTC 2018 4.1.2.3.5.2 with cot theta = 2.5, vertical stirrups 2 x 8 mm / 200 mm (N).
    double vrcd() const { return 0.9 * d * b * 0.5 * fcd * 2.5 / (1.0 + 2.5 * 2.5); }
    double vrsd() const { return 0.9 * d * (2.0 * std::numbers::pi * 16.0 / 200.0) * fyd * 2.5; }
};

std::string f2(const char* formato, double v) {
    char s[64];
    std::snprintf(s, sizeof s, formato, v);
    return s;
}

}  // namespace

// The report of the example job agrees with the hand calculation: the
// resisting moment within 0.05 % (the program integrates the block by strips),
// the stresses and the shear resistances to their printed figures.
TEST(EsempioManuale, TheReportAgreesWithTheHandCalculation) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::Ok;
    const int metodo = metodoCalcolo;
    metodoCalcolo = 1;
    Quarvo2Base w;
    preparaEsempio(w, t.percorso());
    ASSERT_TRUE(w.salvaLavoro());
    Quarvo2Base l;
    ASSERT_EQ(riapriLavoro(w, l), 1);
    l.partiRelazione.fill(1);
    ASSERT_EQ(eseguiCalcolo(l), 1);
    metodoCalcolo = metodo;
    const std::string testo = testoRelazione(leggiTestoFile(l.cartellaLavoro + "Relaz.rtf"));
    const CalcoloAMano m;

    EXPECT_NEAR(numeroDopo(testo, "MxiR="), m.mrd / 1000.0, 5e-4 * m.mrd / 1000.0) << testo;
    EXPECT_NEAR(numeroDopo(testo, "MR/MS ="), m.mrd / 1e8, 5e-4);
    const std::size_t rara = testo.find("Comb. rara n.ro 1");
    EXPECT_NEAR(numeroDopo(testo, "Tens. cls=", rara), m.sigmaC(70.0), 0.006);
    EXPECT_NEAR(numeroDopo(testo, "Tens. acciaio=", rara), -m.sigmaAcc(70.0), 0.006);
    const std::size_t qp = testo.find("Comb. q. per. n.ro 1: Tens. cls");
    EXPECT_NEAR(numeroDopo(testo, "Tens. cls=", qp), m.sigmaC(50.0), 0.006);
    const std::size_t vrcd = testo.find("VRcd=");
    EXPECT_NEAR(numeroDopo(testo, ") = ", vrcd), m.vrcd(), 0.01);
    const std::size_t vrsd = testo.find("VRsd=");
    EXPECT_NEAR(numeroDopo(testo, ") = ", vrsd), m.vrsd(), 0.01);
}

// The chapter prints the hand calculation's numbers as the test works them out.
TEST(EsempioManuale, TheChapterPrintsTheHandCalculation) {
    const std::string* capitolo = sorgenteGuida("manuale/03-esempio");
    ASSERT_NE(capitolo, nullptr);
    const CalcoloAMano m;
    const std::string attesi[] = {
        f2("fcd = 0.85 · fck / 1.5 = %.2f N/mm²", m.fcd),
        f2("β = 1 − εc2 / (3 · εcu) = %.4f", m.beta),
        f2("= %.4f", m.kappa),
        f2("x = %.2f mm", m.x),
        f2("(x/d = %.3f)", m.x / m.d),
        f2("εs = %.2f ‰", m.epsS * 1000.0),
        f2("σs = %.2f N/mm²", m.sigmaS),
        f2("εs' = %.2f ‰", m.epsSp * 1000.0),
        f2("σs' = %.2f N/mm²", m.sigmaSp),
        f2("= %.2f kN·m", m.mrd / 1e6),
        f2("MRd / MEd = %.2f / 100", m.mrd / 1e6) + f2(" = %.3f", m.mrd / 1e8),
        f2("x = %.2f cm", m.xe),
        f2("= %.0f cm⁴", m.j),
        f2("σc = M·x/J = %.2f N/mm²", m.sigmaC(70.0)),
        f2("σs = n·M·(d − x)/J = %.2f N/mm²", m.sigmaAcc(70.0)),
        f2("σc = %.2f N/mm² < 0.45·fck", m.sigmaC(50.0)),
        f2("= %.2f kN", m.vrcd() / 1000.0),
        f2("= %.2f kN", m.vrsd() / 1000.0),
    };
    for (const std::string& a : attesi) EXPECT_NE(capitolo->find(a), std::string::npos) << a;
}
