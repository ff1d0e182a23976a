#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiCad.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The construction drawing as a site reads it: the job saved, opened again,
// calculated by the calculation command, and the section of the DXF it wrote
// read back. Every corner bar lies inside the bend of its stirrup, every tie
// goes round the bars it ties, and no stirrup or tie line runs through a bar.

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTolleranza = 0.02;  // cm: the DXF holds the figures as floats

struct Finestra : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

struct Punto {
    double x, y;
};
double distanza(Punto a, Punto b) { return std::hypot(b.x - a.x, b.y - a.y); }
double distanzaDaSegmento(Punto p, Punto a, Punto b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return distanza(p, {a.x + t * dx, a.y + t * dy});
}
// The arc's points, counter-clockwise from angle1 to angle2 (degrees), one a
// tenth of a degree.
std::vector<Punto> puntiArco(const DL_ArcData& a) {
    double fine = a.angle2;
    while (fine < a.angle1) fine += 360.0;
    std::vector<Punto> p;
    for (double g = a.angle1; g <= fine + 1e-9; g += 0.1)
        p.push_back({a.cx + a.radius * std::cos(g * kPi / 180.0), a.cy + a.radius * std::sin(g * kPi / 180.0)});
    return p;
}

struct Barra {
    Punto c;
    double r;
};

// The section's corner bars: at each convex corner of the outline, touching
// the stirrup's inner face (cover c from both sides), of diameter d (mm).
std::vector<PuntoSez> barreAgliSpigoli(const FormaSez& f, double c, double d) {
    std::vector<PuntoSez> b;
    const int n = f.numLati;
    const double delta = c + 0.05 * d;
    for (int k = 0; k < n; ++k) {
        const PuntoSez p = f.vertici[(k + n - 1) % n], v = f.vertici[k], s = f.vertici[(k + 1) % n];
        const double a1 = std::atan2(v.y - p.y, v.x - p.x), a2 = std::atan2(s.y - v.y, s.x - v.x);
        double svolta = a2 - a1;  // clockwise outline: a convex corner turns right
        while (svolta > kPi) svolta -= 2 * kPi;
        while (svolta <= -kPi) svolta += 2 * kPi;
        if (svolta >= -1e-9) continue;
        const double interno = kPi + svolta;  // inside angle
        // Inward bisector: the direction of the next side turned right by half the inside angle.
        const double dir = a2 - interno / 2.0;
        const double l = delta / std::sin(interno / 2.0);
        b.push_back({v.x + l * std::cos(dir), v.y + l * std::sin(dir)});
    }
    return b;
}

struct Caso {
    const char* nome;
    std::function<void(Quarvo2Base&)> prepara;
    // Every bend of the section (stirrup corners and tie hooks) holds a bar.
    bool ogniPiegaHaUnaBarra = false;
    // Bars that are not at a corner (say the middle bars a tie takes).
    int barreNonAgliSpigoli = 0;
    // When above 0: the half side of the outer stirrup's axis, a square about
    // the origin, which nothing of the section's stirrups and ties passes.
    double assePerimetrale = 0.0;
};

void barre(Quarvo2Base& w, const std::vector<PuntoSez>& p, double diametro) {
    w.ferri->numFerri = int(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        w.ferri->posizioni[i] = p[i];
        w.ferri->aree[i] = kPi * diametro * diametro / 400.0;
    }
}

void forma(Quarvo2Base& w, int tipo, std::function<void(FormaSez&)> misure) {
    FormaSez& f = *w.formaSez;
    f.tipoForma = tipo;
    f.valoriDefault();
    misure(f);
    ASSERT_EQ(generaForma(f, false), 1);
}

const Caso kCasi[] = {
    {"rettangolo",
     [](Quarvo2Base& w) {
         forma(w, TipoForma::Rettangolare, [](FormaSez& f) { f.base = 30, f.altezza = 50; });
         barre(w, barreAgliSpigoli(*w.formaSez, w.datiArma->copriferro, 16), 16);
     },
     true},
    {"pilastro con legature",
     [](Quarvo2Base& w) {
         forma(w, TipoForma::Rettangolare, [](FormaSez& f) { f.base = 40, f.altezza = 40; });
         std::vector<PuntoSez> p = barreAgliSpigoli(*w.formaSez, w.datiArma->copriferro, 12);
         const double m = 20 - w.datiArma->copriferro - 0.6;
         for (const PuntoSez q : {PuntoSez{0, -m}, PuntoSez{0, m}, PuntoSez{-m, 0}, PuntoSez{m, 0}}) p.push_back(q);
         barre(w, p, 12);
         DatiArma& a = *w.datiArma;
         a.nStaffeBase = 1;
         a.nStaffeAlt = 1;
         a.nSpillBase = 1;
         a.nSpillAlt = 1;
     },
     true, 4, 20 - (2.8 - 0.4)},
    {"T",
     [](Quarvo2Base& w) {
         forma(w, TipoForma::SezT, [](FormaSez& f) { f.base = 30, f.altezza = 60, f.spessore = 12, f.baseSup = 80; });
         std::vector<PuntoSez> p = barreAgliSpigoli(*w.formaSez, w.datiArma->copriferro, 16);
         barre(w, p, 16);
         w.datiArma->nSpillBase = 1;
     }},
    {"T rovescia",
     [](Quarvo2Base& w) {
         forma(w, TipoForma::TRovescia, [](FormaSez& f) { f.base = 40, f.altezza = 60, f.spessore = 15, f.baseSup = 20, f.baseInf = 20, f.spessore2 = 0; });
         barre(w, barreAgliSpigoli(*w.formaSez, w.datiArma->copriferro, 16), 16);
     }},
    {"L",
     [](Quarvo2Base& w) {
         forma(w, TipoForma::SezL, [](FormaSez& f) { f.base = 30, f.altezza = 60, f.baseInf = 45, f.spessore2 = 15; });
         barre(w, barreAgliSpigoli(*w.formaSez, w.datiArma->copriferro, 16), 16);
     }},
    {"cerchio",
     [](Quarvo2Base& w) {
         forma(w, TipoForma::Circolare, [](FormaSez& f) { f.base = 25; });
         const double r = 25 - w.datiArma->copriferro - 0.8;
         std::vector<PuntoSez> p;
         for (int i = 0; i < 8; ++i) p.push_back({r * std::cos(i * kPi / 4), r * std::sin(i * kPi / 4)});
         barre(w, p, 16);
     },
     false, 8},
};

struct StradaStaffeAttornoBarre : ::testing::TestWithParam<Caso> {
    TestCartella t;
    RisponditoreTest r;
    Finestra w;
    Finestra l;
    int metodo = metodoCalcolo;
    void TearDown() override { metodoCalcolo = metodo; }
};

TEST_P(StradaStaffeAttornoBarre, BendsHoldTheBarsAndNoLineCrossesOne) {
    const Caso& caso = GetParam();
    metodoCalcolo = 1;
    preparaLavoroTrave(w, t.percorso());
    caso.prepara(w);
    w.sollSlu->numComb = 1;
    w.sollSlu->n[0] = 10000.0;
    w.sollSlu->mx[0] = -5000.0;
    w.sollSlu->my[0] = 0.0;
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());
    ASSERT_EQ(riapriLavoro(w, l), 1);
    l.impostaAmbiente();
    r.rispostaPredefinita = Id::No;
    l.datiCad->creaSempreDxf = 1;
    l.datiCad->disegnaStaffe = 1;
    l.progettoBarre = 0;
    l.progettoStaffe = 0;
    r.risposte = {Id::Yes};
    ASSERT_EQ(eseguiCalcolo(l), 1);
    const std::string dxf = l.cartellaLavoro + l.nomeLavoro + ".dxf";
    LetturaDxf x;
    ASSERT_TRUE(x.leggi(dxf));
    EXPECT_TRUE(r.erroriInterni.empty());

    // The section: the outline's extents (its lines, or its circle).
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    const auto allarga = [&](double px, double py) {
        x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
    };
    for (std::size_t i = 0; i < x.linee.size(); ++i)
        if (x.layerLinee[i] == "CLS") allarga(x.linee[i].x1, x.linee[i].y1), allarga(x.linee[i].x2, x.linee[i].y2);
    for (std::size_t i = 0; i < x.cerchi.size(); ++i)
        if (x.layerCerchi[i] == "CLS") {
            const DL_CircleData& c = x.cerchi[i];
            allarga(c.cx - c.radius, c.cy - c.radius), allarga(c.cx + c.radius, c.cy + c.radius);
        }
    ASSERT_LT(x0, x1);
    const auto nellaSezione = [&](Punto p) {
        return p.x >= x0 - kTolleranza && p.x <= x1 + kTolleranza && p.y >= y0 - kTolleranza && p.y <= y1 + kTolleranza;
    };
    std::vector<Barra> b;
    for (std::size_t i = 0; i < x.cerchi.size(); ++i)
        if (x.layerCerchi[i] == "BARRE") b.push_back({{x.cerchi[i].cx, x.cerchi[i].cy}, x.cerchi[i].radius});
    ASSERT_EQ(int(b.size()), l.ferri->numFerri);
    const double ds = 0.1 * l.datiArma->diamStaffe;

    // Stirrups and ties in the section (their details stand right of it).
    struct Tratto {
        Punto a, b;
    };
    std::vector<Tratto> tratti;
    std::vector<DL_ArcData> pieghe;
    for (std::size_t i = 0; i < x.linee.size(); ++i) {
        const DL_LineData& d = x.linee[i];
        if (x.layerLinee[i] == "STAFFE" && nellaSezione({d.x1, d.y1}) && nellaSezione({d.x2, d.y2}))
            tratti.push_back({{d.x1, d.y1}, {d.x2, d.y2}});
    }
    for (std::size_t i = 0; i < x.archi.size(); ++i)
        if (x.layerArchi[i] == "STAFFE" && nellaSezione({x.archi[i].cx, x.archi[i].cy})) pieghe.push_back(x.archi[i]);
    ASSERT_FALSE(tratti.empty());

    // No line or bend runs through a bar: the stirrup's axis stays half its
    // diameter off the bar's surface.
    for (const Barra& s : b) {
        const double minimo = s.r + ds / 2 - kTolleranza;
        for (const Tratto& q : tratti)
            EXPECT_GE(distanzaDaSegmento(s.c, q.a, q.b), minimo)
                << "line (" << q.a.x << ", " << q.a.y << ")-(" << q.b.x << ", " << q.b.y << ") through the bar at ("
                << s.c.x << ", " << s.c.y << ")";
        for (const DL_ArcData& a : pieghe) {
            double d = 1e9;
            for (const Punto p : puntiArco(a)) d = std::min(d, distanza(s.c, p));
            EXPECT_GE(d, minimo) << "bend centred at (" << a.cx << ", " << a.cy << ") R " << a.radius
                                 << " through the bar at (" << s.c.x << ", " << s.c.y << ")";
        }
    }
    if (caso.assePerimetrale > 0.0) {
        ASSERT_DOUBLE_EQ(l.datiArma->copriferro, 2.8);
        ASSERT_DOUBLE_EQ(ds, 0.8);
        const double limite = caso.assePerimetrale + kTolleranza;
        for (const Tratto& q : tratti)
            for (const Punto p : {q.a, q.b})
                EXPECT_TRUE(std::fabs(p.x) <= limite && std::fabs(p.y) <= limite)
                    << "(" << p.x << ", " << p.y << ") outside the stirrup";
        for (const DL_ArcData& a : pieghe)
            for (const Punto p : puntiArco(a))
                if (!(std::fabs(p.x) <= limite && std::fabs(p.y) <= limite)) {
                    ADD_FAILURE() << "bend centred at (" << a.cx << ", " << a.cy << ") R " << a.radius
                                  << " outside the stirrup at (" << p.x << ", " << p.y << ")";
                    break;
                }
    }
    // Every corner bar inside a bend (the corner bars are the first ones).
    const auto dentro = [&](const Barra& s, const DL_ArcData& a) {
        return distanza(s.c, {a.cx, a.cy}) + s.r <= a.radius - ds / 2 + kTolleranza;
    };
    if (!pieghe.empty())
        for (std::size_t i = 0; i + caso.barreNonAgliSpigoli < b.size(); ++i)
            EXPECT_TRUE(std::any_of(pieghe.begin(), pieghe.end(), [&](const DL_ArcData& a) { return dentro(b[i], a); }))
                << "corner bar at (" << b[i].c.x << ", " << b[i].c.y << ") in no bend";
    // Where every bend holds a bar (stirrup corners and tie hooks), each does.
    if (caso.ogniPiegaHaUnaBarra)
        for (const DL_ArcData& a : pieghe)
            EXPECT_TRUE(std::any_of(b.begin(), b.end(), [&](const Barra& s) { return dentro(s, a); }))
                << "bend centred at (" << a.cx << ", " << a.cy << ") R " << a.radius << " holds no bar";
}

INSTANTIATE_TEST_SUITE_P(Forme, StradaStaffeAttornoBarre, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             std::string n = i.param.nome;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

}  // namespace
