#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiCad.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/drawings/SezioneDxf.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/BarreUguali.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The bars a design lays, as a site builds them: the job saved, opened again
// through the job reader, designed by the calculation command ("Progetto"),
// then the job's bars, the results file, the report and the construction
// drawing's DXF read back. Every bar keeps the rules' cover (2.8 cm, clear,
// to the bar) from every face of the concrete, the bars along a side lie on
// one row, and no stirrup or tie of the drawing runs through a bar.

namespace {

constexpr double kCopriferro = 2.8;  // the rules' cover (cm), to the bar's surface
constexpr int kChiaveTroppeBarreLato = 20159;
constexpr double kEsatto = 1e-6;     // cm
// The least clear distance between bars of the rules (2 cm) and of the
// Italian codes (one diameter, at least 2 cm: the designs' bars are 20 mm at most).
constexpr double kInterferro = 2.0;

struct Finestra : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

double raggio(double area) { return std::sqrt(area / std::numbers::pi); }

double distanzaDaSegmento(PuntoSez p, PuntoSez a, PuntoSez b) {
    return distanzaDaSegmentoDxf({p.x, p.y}, {a.x, a.y}, {b.x, b.y});
}

// The faces of the outline: every side but the bridges that join a hole to
// the outer contour (each run once each way).
std::vector<std::pair<PuntoSez, PuntoSez>> facce(const FormaSez& f) {
    const auto stesso = [](PuntoSez a, PuntoSez b) { return std::hypot(a.x - b.x, a.y - b.y) < kEsatto; };
    std::vector<std::pair<PuntoSez, PuntoSez>> v;
    for (int k = 0; k + 1 < f.numVertici; ++k) {
        const PuntoSez a = f.vertici[k], b = f.vertici[k + 1];
        bool ponte = false;
        for (int j = 0; j + 1 < f.numVertici; ++j)
            ponte = ponte || (j != k && stesso(f.vertici[j], b) && stesso(f.vertici[j + 1], a));
        if (!ponte) v.push_back({a, b});
    }
    return v;
}

// The least clear cover of a bar: to the nearest face, or for a circle and a
// ring to the circles they stand for (their polygons are the calculation's).
double copriferroNetto(const FormaSez& f, PuntoSez p, double r) {
    if (f.tipoForma == TipoForma::Circolare || f.tipoForma == TipoForma::CircolareCava) {
        const double dc = std::hypot(p.x, p.y);
        double c = f.base - dc - r;
        if (f.tipoForma == TipoForma::CircolareCava) c = std::min(c, dc - r - (f.base - f.spessore));
        return c;
    }
    double c = 1e9;
    for (const auto& [a, b] : facce(f)) c = std::min(c, distanzaDaSegmento(p, a, b) - r);
    return c;
}

// What is wrong with the bars of a design: a bar nearer a face than the
// cover, or nearer another bar than the least clear distance; along a
// side, a bar of the first row (its surface within 1 cm of the cover)
// neither at the cover nor on the straight line of two other bars
// of that row no smaller than it (the row through the corner bars, which a
// smaller bar between them keeps).
std::vector<std::string> difettiBarre(const FormaSez& f, const Ferri& b, double c) {
    std::vector<std::string> v;
    const auto nome = [&](int i) {
        std::ostringstream s;
        s << "bar " << i + 1 << " (" << b.posizioni[i].x << ", " << b.posizioni[i].y << ") of "
          << 20.0 * raggio(b.aree[i]) << " mm";
        return s.str();
    };
    for (int i = 0; i < b.numFerri; ++i) {
        const double netto = copriferroNetto(f, b.posizioni[i], raggio(b.aree[i]));
        if (netto < c - kEsatto) v.push_back(nome(i) + ": clear cover " + std::to_string(netto));
        for (int j = 0; j < i; ++j) {
            const PuntoSez p = b.posizioni[i], q = b.posizioni[j];
            const double libero = std::hypot(p.x - q.x, p.y - q.y) - raggio(b.aree[i]) - raggio(b.aree[j]);
            if (libero < kInterferro - kEsatto) v.push_back(nome(i) + ": " + std::to_string(libero) + " cm clear of " + nome(j));
        }
    }
    if (f.tipoForma == TipoForma::Circolare || f.tipoForma == TipoForma::CircolareCava) return v;
    for (int k = 0; k < f.numLati; ++k) {
        const PuntoSez a = f.vertici[k], e = f.vertici[k + 1];
        const double l = std::hypot(e.x - a.x, e.y - a.y);
        const PuntoSez u{(e.x - a.x) / l, (e.y - a.y) / l};
        std::vector<int> fila;
        for (int i = 0; i < b.numFerri; ++i) {
            const PuntoSez q{b.posizioni[i].x - a.x, b.posizioni[i].y - a.y};
            const double t = q.x * u.x + q.y * u.y, netto = q.x * u.y - q.y * u.x - raggio(b.aree[i]);
            if (t >= -kEsatto && t <= l + kEsatto && netto - c > -kEsatto && netto - c < 1.0) fila.push_back(i);
        }
        const auto allineati = [&](int i, int j, int m) {
            const PuntoSez p = b.posizioni[i], q = b.posizioni[j], s = b.posizioni[m];
            return std::fabs((q.x - p.x) * (s.y - p.y) - (q.y - p.y) * (s.x - p.x)) / std::hypot(q.x - p.x, q.y - p.y) <
                   kEsatto;
        };
        for (int i : fila) {
            const PuntoSez q{b.posizioni[i].x - a.x, b.posizioni[i].y - a.y};
            if (std::fabs(q.x * u.y - q.y * u.x - raggio(b.aree[i]) - c) < kEsatto) continue;
            bool inRiga = false;
            for (int j : fila)
                for (int m : fila)
                    inRiga = inRiga || (j != i && m != i && j != m && b.aree[j] >= b.aree[i] - 1e-9 &&
                                        b.aree[m] >= b.aree[i] - 1e-9 && allineati(j, m, i));
            if (!inRiga) v.push_back(nome(i) + " off the row of side " + std::to_string(k + 1));
        }
    }
    return v;
}

// A job of one ultimate combination (kN and kN*m, compression positive),
// saved, opened again in l and designed by the calculation command under the
// code and method given; the DXF of the drawing is written. The boxes shown
// are in r.
struct Progetto {
    TestCartella t;
    RisponditoreTest r;
    Finestra l;
    int metodo = metodoCalcolo;
    // The bar data of the job, changed before it is saved.
    std::function<void(DatiArma&)> datiArma = [](DatiArma&) {};
    // Further ultimate combinations (N, Mx, My, Ty in kN and kN*m) after the first.
    std::vector<std::array<double, 4>> altre;
    ~Progetto() { metodoCalcolo = metodo; }

    // The job holds the bars given before the design (none by default); a
    // design that cannot be made (riuscito false) is said so.
    void esegui(const std::function<void(FormaSez&)>& forma, int elemento, int norma, int metodoScelto, double nKN,
                double mxKN, double myKN, double tyKN, const std::vector<PuntoSez>& barre20 = {},
                bool riuscito = true) {
        metodoCalcolo = metodoScelto;
        Finestra w;
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->norma = norma;
        w.datiOpzioni->elemCostr = elemento;
        forma(*w.formaSez);
        datiArma(*w.datiArma);
        barreDate(w, barre20, 20);
        const double kg = 1000.0 * kKgPerN;  // kN -> kg
        DatiSoll& s = *w.sollSlu;
        s.numComb = 1;
        s.n[0] = nKN * kg;
        s.mx[0] = mxKN * kg;
        s.my[0] = myKN * kg;
        s.ty[0] = tyKN * kg;
        for (const auto& [nA, mxA, myA, tyA] : altre) {
            const int i = s.numComb++;
            s.n[i] = nA * kg, s.mx[i] = mxA * kg, s.my[i] = myA * kg, s.ty[i] = tyA * kg;
        }
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        ASSERT_DOUBLE_EQ(l.datiArma->copriferro, kCopriferro);
        l.impostaAmbiente();
        l.datiCad->creaSempreDxf = 1;
        l.datiCad->disegnaStaffe = 1;
        l.progettoBarre = 1;
        l.progettoStaffe = 1;
        l.partiRelazione.fill(1);
        r.rispostaPredefinita = Id::No;  // no results window afterwards
        // Under the D.M. 1996 and the NTC 2005 the material's gammaC differs
        // from the code's: go on.
        if (norma == kNormaDM96 || norma == kNormaNTC2005) r.risposte = {Id::Yes};
        ASSERT_EQ(eseguiCalcolo(l), 1);
        // A design that fails says why in one error box: its own reason, or
        // "non converge" when it has none.
        const auto errori = std::count_if(r.boxes.begin(), r.boxes.end(), [](const auto& b) {
            return (b.flags & Mb::IconMask) == Mb::IconHand || b.chiave == kChiaveNonConverge;
        });
        ASSERT_EQ(errori > 0, !riuscito);
        if (!riuscito) {
            ASSERT_EQ(errori, 1);
        }
        if (riuscito) { ASSERT_GT(l.ferri->numFerri, 0); }
    }

    // The drawing's bars are the job's, and no stirrup or tie runs through one.
    void controllaDisegno() {
        LetturaDxf x;
        ASSERT_TRUE(x.leggi(l.cartellaLavoro + l.nomeLavoro + ".dxf"));
        const SezioneDxf s(x);
        ASSERT_EQ(int(s.barre.size()), l.ferri->numFerri);
        // The drawing stands the section's lowest, leftmost extents where it
        // places them: the job's coordinates are moved by as much.
        const FormaSez& f = *l.formaSez;
        double xMin = 1e9, yMin = 1e9;
        for (int k = 0; k < f.numVertici; ++k) xMin = std::min(xMin, f.vertici[k].x), yMin = std::min(yMin, f.vertici[k].y);
        if (f.tipoForma == TipoForma::Circolare || f.tipoForma == TipoForma::CircolareCava) xMin = yMin = -f.base;
        for (int i = 0; i < l.ferri->numFerri; ++i) {
            const PuntoSez p{l.ferri->posizioni[i].x - xMin + s.x0, l.ferri->posizioni[i].y - yMin + s.y0};
            EXPECT_TRUE(std::any_of(s.barre.begin(), s.barre.end(), [&](const SezioneDxf::Barra& b) {
                return distanzaDxf(b.c, {p.x, p.y}) < kTolleranzaDxf &&
                       std::fabs(b.r - raggio(l.ferri->aree[i])) < kTolleranzaDxf;
            })) << "bar " << i + 1 << " (" << p.x << ", " << p.y << ") not in the drawing";
        }
        // The hooks' bends and tails are laid where the stirrup's shape puts
        // them, whatever bars stand there: the legs are looked at.
        for (const std::string& a : s.attraversamenti(0.1 * l.datiArma->diamStaffe, true)) ADD_FAILURE() << a;
    }
};

void rettangolo(FormaSez& f, double b, double h) {
    f.tipoForma = TipoForma::Rettangolare;
    f.base = b;
    f.altezza = h;
    generaRettangolo(f);
}

// A box 60 x 100 with 15 cm walls.
void cassone(FormaSez& f) {
    f.tipoForma = TipoForma::RettangolareCava;
    f.base = 60, f.altezza = 100, f.spessore = 15;
    generaRettangoloCavo(f);
}

// A generic pentagon, clockwise.
void pentagono(FormaSez& f) {
    f.tipoForma = TipoForma::Generica;
    const PuntoSez v[] = {{-20, -30}, {-25, 20}, {0, 35}, {25, 20}, {20, -30}, {-20, -30}};
    f.numVertici = 6;
    f.numLati = 5;
    for (int i = 0; i < 6; ++i) f.vertici[i] = v[i];
}

struct Caso {
    const char* nome;
    std::function<void(FormaSez&)> forma;
    int elemento;                 // 1 beam, 0 column
    double n, mx, my, ty;         // kN, kN*m
    // The loads of the allowable stresses, as a share of these: the rules
    // hold no more bars on these sides.
    double quotaTA = 1.0;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

const Caso kCasi[] = {
    {"rettangolo", [](FormaSez& f) { rettangolo(f, 30, 60); }, 1, 0, -250, 0, 100},
    // Under the allowable stresses at half the loads: at 0.6 the design laid
    // 105.9 cm2, beyond the 6 % of 1600 cm2 (96 cm2), and now gives up there.
    {"pilastro", [](FormaSez& f) { rettangolo(f, 40, 40); }, 0, 2000, 150, 80, 0, 0.5},
    {"T_in_campata", formaTee, 1, 0, -200, 0, 50},
    {"T_all_appoggio", formaTee, 1, 0, 300, 0, 50},
    {"T_pilastro", formaTee, 0, 2000, -200, 100, 50},
    {"I",
     [](FormaSez& f) {
         f.tipoForma = TipoForma::SezI;
         f.base = 30, f.altezza = 80, f.baseSup = 80, f.baseInf = 80, f.spessore = 15, f.spessore2 = 15;
         generaSezI(f);
     },
     1, 0, -500, 0, 100},
    {"I_pilastro",
     [](FormaSez& f) {
         f.tipoForma = TipoForma::SezI;
         f.base = 30, f.altezza = 80, f.baseSup = 80, f.baseInf = 60, f.spessore = 15, f.spessore2 = 20;
         generaSezI(f);
     },
     0, 3000, 400, 100, 100, 0.6},
    {"L",
     [](FormaSez& f) {
         f.tipoForma = TipoForma::SezL;
         f.base = 30, f.altezza = 60, f.baseInf = 45, f.spessore2 = 15;
         generaSezL(f);
     },
     1, 0, -200, 0, 50, 0.6},
    {"cassone", cassone, 1, 0, -1000, 0, 200},
    {"C",
     [](FormaSez& f) {
         f.tipoForma = TipoForma::SezC;
         f.base = 20, f.altezza = 80, f.baseInf = 50, f.spessore = 15, f.spessore2 = 15;
         generaSezC(f);
     },
     1, 0, -300, 0, 80, 0.6},
    {"cerchio",
     [](FormaSez& f) {
         f.tipoForma = TipoForma::Circolare;
         f.base = 25;
         generaCerchio(f);
     },
     0, 1500, 100, 50, 0},
    {"corona",
     [](FormaSez& f) {
         f.tipoForma = TipoForma::CircolareCava;
         f.base = 30, f.spessore = 10;
         generaCorona(f);
     },
     0, 1500, 100, 50, 0},
    {"poligono", pentagono, 0, 1500, 100, 50, 0},
    {"esagono",
     [](FormaSez& f) {
         f.tipoForma = TipoForma::Poligonale;
         f.numLati = 6, f.base = 25;
         generaPoligono(f);
     },
     1, 0, -150, 0, 50},
    {"trapezio",
     [](FormaSez& f) {
         f.tipoForma = TipoForma::Trapezoidale;
         f.base = 60, f.baseSup = 30, f.altezza = 50;
         generaTrapezio(f);
     },
     1, 0, -200, 0, 60},
};

// Each Italian code in limit states, and the D.M. 1996 in allowable stresses.
struct Norma {
    int codice;
    int metodo;
};
constexpr Norma kNorme[] = {{kNormaDM96, 1}, {kNormaNTC2005, 1}, {kNormaNTC2008, 1}, {kNormaNTC2018, 1},
                            {kNormaDM96, 0}};

class StradaProgettoSulleRighe : public ::testing::TestWithParam<Caso> {};

// The report's negative marks that follow no line of the size rules.
int negativeOltreLeDimensioni(const std::string& testo) {
    const std::string marca = "VERIFICA NEGATIVA";
    int n = 0;
    for (std::size_t i = testo.find(marca); i != std::string::npos; i = testo.find(marca, i + 1)) {
        const std::string prima = testo.substr(i > 160 ? i - 160 : 0, std::min<std::size_t>(i, 160));
        if (prima.find("La dimensione minima della sezione (") == std::string::npos &&
            prima.find("Rapporto lato minimo/lato massimo (") == std::string::npos)
            ++n;
    }
    return n;
}

// Every shape, every Italian code and both methods: the designed bars keep
// the cover and lie on their rows in the job, the results file describes
// them, and the drawing holds them with its stirrups clear of them. A
// corner bar grown to 20 mm stood where a stirrup position worked out for
// the least diameter (12 mm) had moved it, 0.4 cm off its cover, and the
// bar of a stirrup's corner at the top of a tee's web lay on the web's row
// only, 0.2 cm above the top row.
TEST_P(StradaProgettoSulleRighe, DesignedBarsKeepTheCoverOnTheirRows) {
    const Caso& caso = GetParam();
    for (const Norma norma : kNorme) {
        SCOPED_TRACE("code " + std::to_string(norma.codice) + (norma.metodo == 1 ? " limit states" : " allowable"));
        Progetto p;
        const double q = norma.metodo == 0 ? caso.quotaTA : 1.0;
        ASSERT_NO_FATAL_FAILURE(p.esegui(caso.forma, caso.elemento, norma.codice, norma.metodo, q * caso.n,
                                         q * caso.mx, q * caso.my, q * caso.ty));
        for (const std::string& d : difettiBarre(*p.l.formaSez, *p.l.ferri, kCopriferro)) ADD_FAILURE() << d;
        RisulSez2 ris;
        ASSERT_EQ(ris.caricaDef(p.l.cartellaLavoro, "risult", "ris"), 1);
        EXPECT_EQ(ris.numFerriTens, p.l.ferri->numFerri);
        // The design ends with a section that passes every check it makes,
        // but the seismic rules on the section's sizes, which no bar meets
        // (a column's part thinner than 25 cm under the NTC rules).
        RelazioneLetta rel;
        rel.leggi(p.l.cartellaLavoro + "Relaz.rtf");
        EXPECT_EQ(negativeOltreLeDimensioni(rel.testo), 0) << rel.testo;
        EXPECT_TRUE(!rel.contiene("ALCUNE VERIFICHE SONO NEGATIVE") ||
                    rel.contiene("La dimensione minima della sezione (") ||
                    rel.contiene("Rapporto lato minimo/lato massimo ("))
            << rel.testo;
        p.controllaDisegno();
    }
}

INSTANTIATE_TEST_SUITE_P(Forme, StradaProgettoSulleRighe, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// The tee of the review (web 30, height 60, flange 100 x 15, cover 2.8 cm)
// designed under NTC 2018 for a sagging 200 kN m and 50 kN of shear: the
// bottom corner bars grow to 20 mm and stand at the cover of their own
// diameter from both faces, x = +-(15 - 2.8 - 1.0) = +-11.20 and y = -30 +
// 2.8 + 1.0 = -26.20 (the stirrup position of a 12 mm bar had moved them to
// y = -26.60, 2.40 cm clear); the middle bar, 18 mm, on their row at -26.20.
// The holders of the web stirrup's top corners, 10 mm, on the top row
// through the 12 mm flange corners, y = 30 - 2.8 - 0.6 = 26.60, and on the
// web's row, x = +-(15 - 2.8 - 0.5) = +-11.70. The report's bar table
// prints the same places, and the drawing's bottom stirrup leg, its axis at
// -30 + 2.8 - 0.8 / 2 = -27.60, passes under the corner bars' surface
// (-27.20) by half its diameter.
TEST(StradaProgettoRighe, TheTeesCornerBarsStandAtTheCoverOfTheirOwnDiameter) {
    Progetto p;
    ASSERT_NO_FATAL_FAILURE(p.esegui(formaTee, 1, kNormaNTC2018, 1, 0, -200, 0, 50));
    const Ferri& f = *p.l.ferri;
    const auto barra = [&](double x, double y) {
        for (int i = 0; i < f.numFerri; ++i)
            if (std::hypot(f.posizioni[i].x - x, f.posizioni[i].y - y) < kEsatto) return i;
        return -1;
    };
    for (const double x : {-11.2, 11.2}) {
        const int i = barra(x, -26.2);
        ASSERT_GE(i, 0) << "no corner bar at (" << x << ", -26.2)";
        EXPECT_NEAR(20.0 * raggio(f.aree[i]), 20.0, 1e-9);
    }
    const int medio = barra(0.0, -26.2);
    ASSERT_GE(medio, 0);
    EXPECT_NEAR(20.0 * raggio(f.aree[medio]), 18.0, 1e-9);
    for (const double x : {-11.7, 11.7}) {
        const int i = barra(x, 26.6);
        ASSERT_GE(i, 0) << "no holder at (" << x << ", 26.6)";
        EXPECT_NEAR(20.0 * raggio(f.aree[i]), 10.0, 1e-9);
    }
    EXPECT_TRUE(difettiBarre(*p.l.formaSez, f, kCopriferro).empty());

    RelazioneLetta rel;
    rel.leggi(p.l.cartellaLavoro + "Relaz.rtf");
    const std::size_t tabella = rel.testo.find("BARRE LONGITUDINALI:");
    ASSERT_NE(tabella, std::string::npos);
    const std::string barre = rel.testo.substr(tabella);
    EXPECT_NE(barre.find("-11.20-26.2020.00"), std::string::npos) << barre.substr(0, 400);
    EXPECT_NE(barre.find("11.20-26.2020.00"), std::string::npos);
    EXPECT_EQ(barre.find("-26.60"), std::string::npos);

    LetturaDxf x;
    ASSERT_TRUE(x.leggi(p.l.cartellaLavoro + p.l.nomeLavoro + ".dxf"));
    const SezioneDxf s(x);
    bool gambaInferiore = false;
    for (std::size_t i = 0; i < s.tratti.size(); ++i) {
        const SezioneDxf::Tratto& t = s.tratti[i];
        if (s.gamba(i) && std::fabs(t.a.y + 27.6) < kTolleranzaDxf && std::fabs(t.b.y + 27.6) < kTolleranzaDxf)
            gambaInferiore = true;
    }
    EXPECT_TRUE(gambaInferiore);
    EXPECT_TRUE(s.attraversamenti(0.1 * p.l.datiArma->diamStaffe, true).empty());
}

// A hollow column 60 x 100 with 15 cm walls under the D.M. 1996 in allowable
// stresses, N = 4000 kN, Mx = 300 and My = 100 kN m: the steel of its short
// sides asks three rows of 20 mm bars, and the third, 2 x (2 + 2) = 8 cm
// inside the first (-46.20 + 8 = -38.20), would stand 3.20 - 1.0 = 2.20 cm
// from the hole's face (y = -35), under the cover. No row closer to a face
// than the cover is laid: the design says the side cannot take its bars, and
// the job keeps the bars it had.
TEST(StradaProgettoRighe, NoRowIsLaidNearerTheHoleThanTheCover) {
    Progetto p;
    // The job's own bars: four of 20 mm at the corners.
    const std::vector<PuntoSez> angoli{{-26.2, -46.2}, {-26.2, 46.2}, {26.2, 46.2}, {26.2, -46.2}};
    ASSERT_NO_FATAL_FAILURE(p.esegui(cassone, 0, kNormaDM96, 0, 4000, 300, 100, 0, angoli, false));
    EXPECT_TRUE(p.r.mostrata(kChiaveTroppeBarreLato));
    // That is the reason: no "non converge" after it.
    EXPECT_FALSE(p.r.mostrata(kChiaveNonConverge));
    EXPECT_TRUE(stesseBarre(*p.l.ferri, angoli, std::vector<double>(4, std::numbers::pi)));
    RisulSez2 ris;
    EXPECT_NE(ris.caricaDef(p.l.cartellaLavoro, "risult", "ris"), 1);
}

// The rows of a side stand the least clear distance apart, not the bar
// data's row distance when that is less. With a row distance of 1 cm the
// beam 30 x 60 (cover 2.8 cm) under 450 kN m (270 in allowable stresses)
// lays its bottom steel of 20 mm in two rows: the first at y = -30 + 2.8 +
// 1.0 = -26.20, the second at -26.20 + (1.0 + 2.0) = -23.20, 3.00 - 2.0 =
// 1.0 cm clear of it, under the codes' 2 cm (and the bar's 20 mm): the
// design said so and laid nothing. Now the second row stands at -26.20 +
// (2.0 + 2.0) = -22.20, 2.0 cm clear. Every Italian code in limit states
// and the D.M. 1996 in allowable stresses.
TEST(StradaProgettoRighe, RowsStandTheLeastClearDistanceApart) {
    for (const Norma norma : kNorme) {
        SCOPED_TRACE("code " + std::to_string(norma.codice) + (norma.metodo == 1 ? " limit states" : " allowable"));
        Progetto p;
        p.datiArma = [](DatiArma& a) { a.distMinBarreStrati = 1.0; };
        const double quota = norma.metodo == 0 ? 0.6 : 1.0;
        ASSERT_NO_FATAL_FAILURE(p.esegui([](FormaSez& f) { rettangolo(f, 30, 60); }, 1, norma.codice, norma.metodo, 0,
                                         -450 * quota, 0, 100 * quota));
        ASSERT_DOUBLE_EQ(p.l.datiArma->distMinBarreStrati, 1.0);
        const Ferri& f = *p.l.ferri;
        int secondaRiga = 0;
        for (int i = 0; i < f.numFerri; ++i) secondaRiga += std::fabs(f.posizioni[i].y + 22.2) < kEsatto;
        EXPECT_GE(secondaRiga, 2);
        for (const std::string& d : difettiBarre(*p.l.formaSez, f, kCopriferro)) ADD_FAILURE() << d;
    }
}

// An I column 23/94 whose bottom flange, 62 x 10, is too thin for the bars
// its stirrups hold (cover 2.8 cm, NTC 2005, N = 2365 kN, Mx = -360 kN m),
// designed symmetric (its outline and loads are): the side bar of 18 mm
// moved to the web stirrup's corner stands on the web's row, x =
// -(11.5 - 2.8 - 0.9) = -7.80, and on the row of the flange's top face,
// y = -37 - 2.8 - 0.9 = -40.70; the bottom row's 16 mm bar below it, x =
// -7.90, y = -47 + 2.8 + 0.8 = -43.40: centres sqrt(0.10^2 + 2.70^2) = 2.70
// apart, 2.70 - (1.8 + 1.6) / 2 = 1.00 cm clear, under the least 2 cm; the
// same on the right. No layout of that flange keeps both: the design says
// so with the bars it would have laid, the job keeps the bars it had, and
// no results are written.
TEST(StradaProgettoRighe, ADesignThatCannotKeepTheClearDistanceSaysSo) {
    Progetto p;
    const std::vector<PuntoSez> angoli{{-26.0, 42.0}, {26.0, 42.0}, {26.0, -42.0}, {-26.0, -42.0}};
    ASSERT_NO_FATAL_FAILURE(p.esegui(
        [](FormaSez& f) {
            f.tipoForma = TipoForma::SezI;
            f.base = 23, f.altezza = 94, f.baseSup = 80, f.spessore = 14, f.baseInf = 62, f.spessore2 = 10;
            generaSezI(f);
        },
        0, kNormaNTC2005, 1, 2365, -360, 0, 0, angoli, false));
    ASSERT_TRUE(p.r.mostrata(kChiaveProgettoInterferro));
    const auto box = std::find_if(p.r.boxes.begin(), p.r.boxes.end(),
                                  [](const auto& b) { return b.chiave == kChiaveProgettoInterferro; });
    EXPECT_NE(box->testo.find("n. 10 e n. 18 a 1.0 cm netti (minimo 2.0 cm), n. 15 e n. 17 a 1.0 cm netti"),
              std::string::npos)
        << box->testo;
    // The whole message, its closing sentence included.
    const std::string chiusura = "Le barre della sezione restano quelle di prima del calcolo e non \xE8 stato scritto "
                                 "alcun risultato.";
    EXPECT_EQ(box->testo.substr(box->testo.size() - std::min(box->testo.size(), chiusura.size())), chiusura);
    EXPECT_FALSE(p.r.mostrata(kChiaveNonConverge));
    EXPECT_TRUE(stesseBarre(*p.l.ferri, angoli, std::vector<double>(4, std::numbers::pi)));
    RisulSez2 ris;
    EXPECT_NE(ris.caricaDef(p.l.cartellaLavoro, "risult", "ris"), 1);
}

// The tee of the review (web 30, height 60, flange 100 x 15, cover 2.8 cm)
// with the rules' diameters {20} alone, under Mx of -220 and +90 kN m
// (sagging and hogging), NTC 2018. The web stirrup's top corners were worked
// out for 20 mm bars: from the bottom corner's inset, y = -30 + 2.8 + 1.0 =
// -26.20, up the web by 60 - 2 x 2.8 - 1 = 53.40, to y = 27.20, on the cover
// line and 1.0 cm above the flange's row (30 - 2.8 - 1.0 = 26.20), beyond the
// 1 cm within which a bar takes a row: the 10 mm holders stood on the web's
// row alone, (+-11.70, 27.20), 30 - 27.20 - 0.5 = 2.30 cm clear of the top
// face. Now they stand on the flange's row too, (+-(15 - 2.8 - 0.5) = +-11.70,
// 26.20), 3.30 cm clear; the report's bar table and the drawing hold them
// there, and every bar keeps the cover.
TEST(StradaProgettoRighe, TheStirrupHoldersKeepTheCoverWithTheLargestBarsOnly) {
    Progetto p;
    p.datiArma = [](DatiArma& a) {
        a.numDiametri = 1;
        a.diametri[0] = 20.0;
    };
    p.altre = {{0, 90, 0, 50}};
    ASSERT_NO_FATAL_FAILURE(p.esegui(formaTee, 1, kNormaNTC2018, 1, 0, -220, 0, 50));
    const Ferri& f = *p.l.ferri;
    for (const double x : {-11.7, 11.7}) {
        int trovato = -1;
        for (int i = 0; i < f.numFerri; ++i)
            if (std::hypot(f.posizioni[i].x - x, f.posizioni[i].y - 26.2) < kEsatto) trovato = i;
        ASSERT_GE(trovato, 0) << "no holder at (" << x << ", 26.2)";
        EXPECT_NEAR(20.0 * raggio(f.aree[trovato]), 10.0, 1e-9);
    }
    for (const std::string& d : difettiBarre(*p.l.formaSez, f, kCopriferro)) ADD_FAILURE() << d;
    RelazioneLetta rel;
    rel.leggi(p.l.cartellaLavoro + "Relaz.rtf");
    const std::size_t tabella = rel.testo.find("BARRE LONGITUDINALI:");
    ASSERT_NE(tabella, std::string::npos);
    const std::string barre = rel.testo.substr(tabella);
    EXPECT_NE(barre.find("-11.7026.2010.00"), std::string::npos) << barre.substr(0, 400);
    EXPECT_EQ(barre.find("27.20"), std::string::npos);
    p.controllaDisegno();
}

// Bar j mirrors bar i about x = 0: the same diameter at (-x, y).
bool barreSpeculari(const Ferri& f, std::string& difetto) {
    for (int i = 0; i < f.numFerri; ++i) {
        bool trovato = false;
        for (int j = 0; j < f.numFerri && !trovato; ++j)
            trovato = std::fabs(f.posizioni[j].x + f.posizioni[i].x) < kEsatto &&
                      std::fabs(f.posizioni[j].y - f.posizioni[i].y) < kEsatto && std::fabs(f.aree[j] - f.aree[i]) < 1e-9;
        if (!trovato) {
            std::ostringstream s;
            s << "bar " << i + 1 << " (" << f.posizioni[i].x << ", " << f.posizioni[i].y << ") of "
              << 20.0 * raggio(f.aree[i]) << " mm has no mirror";
            difetto = s.str();
            return false;
        }
    }
    return true;
}

// A section symmetric about its vertical axis under loads without My or Tx,
// the rules' symmetry options off: the design is symmetric, in both methods.
// The design added each quantum on the side next to the vertex of largest
// strain, the first of two equal ones: the tee column (N 2000 kN, Mx -200 kN
// m, limit states) ended with two 18 mm bars on the left web face and three
// of 20 mm on the right, 18 and 20 mm in its two bottom corners, two bars
// under the left flange and three under the right. Now every bar has its
// mirror, in the job, in the results and in the drawing.
TEST(StradaProgettoRighe, ASymmetricJobGetsASymmetricDesign) {
    const Caso casi[] = {kCasi[4], kCasi[2], kCasi[3], kCasi[5], kCasi[0], kCasi[1]};
    for (const Caso& caso : casi) {
        for (const int metodo : {1, 0}) {
            SCOPED_TRACE(std::string(caso.nome) + (metodo == 1 ? " limit states" : " allowable"));
            // Without My: the column "pilastro" keeps its Mx alone.
            Progetto p;
            const double q = metodo == 0 ? caso.quotaTA : 1.0;
            ASSERT_NO_FATAL_FAILURE(p.esegui(caso.forma, caso.elemento, kNormaNTC2018, metodo, q * caso.n,
                                             q * caso.mx, 0.0, q * caso.ty));
            std::string difetto;
            EXPECT_TRUE(barreSpeculari(*p.l.ferri, difetto)) << difetto;
            RisulSez2 ris;
            ASSERT_EQ(ris.caricaDef(p.l.cartellaLavoro, "risult", "ris"), 1);
            EXPECT_EQ(ris.numFerriTens, p.l.ferri->numFerri);
            p.controllaDisegno();
        }
    }
}

}  // namespace

