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
#include "tests/drawings/SezioneDxf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The construction drawing as a site reads it: the job saved, opened again,
// calculated by the calculation command, and the section of the DXF it wrote
// read back. Every corner bar lies inside the bend of its stirrup, every tie
// goes round the bars it ties, and no stirrup or tie line runs through a bar.

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTolleranza = kTolleranzaDxf;

struct Finestra : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

using Punto = PuntoDxf;
using Barra = SezioneDxf::Barra;
double distanza(Punto a, Punto b) { return distanzaDxf(a, b); }
std::vector<Punto> puntiArco(const DL_ArcData& a) { return puntiArcoDxf(a); }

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

    const SezioneDxf sezione(x);
    ASSERT_LT(sezione.x0, sezione.x1);
    const std::vector<Barra>& b = sezione.barre;
    ASSERT_EQ(int(b.size()), l.ferri->numFerri);
    const double ds = 0.1 * l.datiArma->diamStaffe;
    const auto& tratti = sezione.tratti;
    const auto& pieghe = sezione.pieghe;
    ASSERT_FALSE(tratti.empty());

    // No line or bend runs through a bar: the stirrup's axis stays half its
    // diameter off the bar's surface.
    for (const std::string& a : sezione.attraversamenti(ds)) ADD_FAILURE() << a;
    if (caso.assePerimetrale > 0.0) {
        ASSERT_DOUBLE_EQ(l.datiArma->copriferro, 2.8);
        ASSERT_DOUBLE_EQ(ds, 0.8);
        const double limite = caso.assePerimetrale + kTolleranza;
        for (const SezioneDxf::Tratto& q : tratti)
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
    if (!pieghe.empty()) {
        for (std::size_t i = 0; i + caso.barreNonAgliSpigoli < b.size(); ++i)
            EXPECT_TRUE(std::any_of(pieghe.begin(), pieghe.end(), [&](const DL_ArcData& a) { return dentro(b[i], a); }))
                << "corner bar at (" << b[i].c.x << ", " << b[i].c.y << ") in no bend";
    }
    // Where every bend holds a bar (stirrup corners and tie hooks), each does.
    if (caso.ogniPiegaHaUnaBarra) {
        for (const DL_ArcData& a : pieghe)
            EXPECT_TRUE(std::any_of(b.begin(), b.end(), [&](const Barra& s) { return dentro(s, a); }))
                << "bend centred at (" << a.cx << ", " << a.cy << ") R " << a.radius << " holds no bar";
    }
}

INSTANTIATE_TEST_SUITE_P(Forme, StradaStaffeAttornoBarre, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             std::string n = i.param.nome;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

}  // namespace
