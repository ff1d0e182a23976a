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
#include "tests/drawings/CalcoloDalFile.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/drawings/SezioneDxf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The web stirrups of the flanged shapes with bars laid along the whole
// cover line, as the bar tools lay them: bars in the flanges right where a
// full-height web stirrup's legs run. The job saved, opened again, calculated
// by the calculation command, and the section of the DXF it wrote read back:
// no stirrup runs through a bar, and what no stirrup holds is said, naming
// the bars.

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kChiaveBarreFuoriStaffe = 32625;
constexpr int kChiaveStaffeAnimaNonPosate = 32626;
constexpr int kChiaveBarreAttraversate = 32627;
constexpr double kDiametro = 16.0;  // mm

struct Finestra : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

// The outline's extents.
struct Estremi {
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    double xc() const { return (x0 + x1) / 2; }
};

Estremi estremi(const FormaSez& f) {
    Estremi e;
    for (int i = 0; i < f.numVertici; ++i) {
        const PuntoSez& v = f.vertici[std::size_t(i)];
        e.x0 = std::min(e.x0, v.x), e.x1 = std::max(e.x1, v.x), e.y0 = std::min(e.y0, v.y), e.y1 = std::max(e.y1, v.y);
    }
    return e;
}

struct Contesto {
    Estremi e;
    double delta;  // a bar's centre from the faces it is set against: c + ds + bar radius
    double gamba;  // the full-height web stirrup's legs from the web's centre line: b/2 - c + ds/2
};

struct Caso {
    const char* nome;
    int tipo;
    std::function<void(FormaSez&)> misure;
    std::function<std::vector<PuntoSez>(const FormaSez&, const Contesto&)> barre;
    // The messages the drawing must show (each once), none of the others.
    std::vector<int> detti;
    // The bars each message names (their positions in the list, from 1).
    std::vector<int> barreDette;
    // The web stirrups are laid (mark 1 of the schedule).
    bool animaPosata = true;
};

// Both sides of x = xc, at height y.
void coppia(std::vector<PuntoSez>& b, double xc, double dx, double y) {
    b.push_back({xc - dx, y});
    b.push_back({xc + dx, y});
}

const Caso kCasi[] = {
    // Foot bars under the web where the legs of a full-height web stirrup run:
    // the web's stirrup closes round the foot's upper bars instead.
    {"T rovescia",
     TipoForma::TRovescia,
     [](FormaSez& f) { f.base = 31, f.altezza = 78, f.spessore = 23, f.baseSup = 28, f.baseInf = 28, f.spessore2 = 0; },
     [](const FormaSez& f, const Contesto& k) {
         std::vector<PuntoSez> b;
         const double xc = k.e.xc(), piede = k.e.y0 + f.spessore;
         coppia(b, xc, f.base / 2 - k.delta, k.e.y1 - k.delta);       // top of the web
         coppia(b, xc, f.base / 2 - k.delta, piede - k.delta);        // the foot's upper row, under the web
         coppia(b, xc, (k.e.x1 - k.e.x0) / 2 - k.delta, piede - k.delta);
         coppia(b, xc, (k.e.x1 - k.e.x0) / 2 - k.delta, k.e.y0 + k.delta);
         coppia(b, xc, k.gamba, k.e.y0 + k.delta);                    // on the legs' line
         return b;
     },
     {},
     {}},
    // A web with a flange on its right only: the web's right leg runs down
    // through the foot, on a bar of its bottom row.
    {"T rovescia ala destra",
     TipoForma::TRovescia,
     [](FormaSez& f) { f.base = 31, f.altezza = 78, f.spessore = 23, f.baseSup = 0, f.baseInf = 28, f.spessore2 = 0; },
     [](const FormaSez& f, const Contesto& k) {
         std::vector<PuntoSez> b;
         const double xw = k.e.x0 + f.base / 2, piede = k.e.y0 + f.spessore;
         coppia(b, xw, f.base / 2 - k.delta, k.e.y1 - k.delta);
         b.push_back({xw - (f.base / 2 - k.delta), k.e.y0 + k.delta});
         b.push_back({xw + (f.base / 2 - k.delta), piede - k.delta});
         b.push_back({k.e.x1 - k.delta, piede - k.delta});
         b.push_back({k.e.x1 - k.delta, k.e.y0 + k.delta});
         b.push_back({xw + k.gamba, k.e.y0 + k.delta});
         return b;
     },
     {},
     {}},
    // The same at both ends of an I.
    {"doppio T",
     TipoForma::SezI,
     [](FormaSez& f) { f.base = 27, f.altezza = 93, f.spessore = 12, f.baseSup = 89, f.spessore2 = 16, f.baseInf = 70; },
     [](const FormaSez& f, const Contesto& k) {
         std::vector<PuntoSez> b;
         const double xc = k.e.xc();
         coppia(b, xc, f.base / 2 - k.delta, k.e.y1 - f.spessore + k.delta);  // the flange's row next to the web
         coppia(b, xc, f.baseSup / 2 - k.delta, k.e.y1 - k.delta);
         coppia(b, xc, k.gamba, k.e.y1 - k.delta);  // top flange, on the legs' line
         coppia(b, xc, f.base / 2 - k.delta, k.e.y0 + f.spessore2 - k.delta);
         coppia(b, xc, f.baseInf / 2 - k.delta, k.e.y0 + k.delta);
         coppia(b, xc, k.gamba, k.e.y0 + k.delta);  // bottom flange, on the legs' line
         return b;
     },
     {},
     {}},
    // A flange thinner than the least thickness for stirrups gets none: its
    // bars are held by no stirrup, and the drawing says which.
    {"T ala sottile",
     TipoForma::SezT,
     [](FormaSez& f) { f.base = 36, f.altezza = 52, f.spessore = 9, f.baseSup = 115; },
     [](const FormaSez& f, const Contesto& k) {
         std::vector<PuntoSez> b;
         const double xc = k.e.xc();
         coppia(b, xc, (k.e.x1 - k.e.x0) / 2 - k.delta, k.e.y1 - f.spessore / 2);  // bars 1, 2: flange ends
         coppia(b, xc, f.base / 2 - k.delta, k.e.y1 - k.delta);
         coppia(b, xc, f.base / 2 - k.delta, k.e.y0 + k.delta);
         return b;
     },
     {kChiaveBarreFuoriStaffe},
     {1, 2}},
};

// The job of a case saved, opened again through the real open and
// calculated by the calculation command; its bars.
struct StradaStaffeAnimaLavoro : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    Finestra w;
    Finestra l;
    int metodo = metodoCalcolo;
    double ds = 0.0;
    void TearDown() override { metodoCalcolo = metodo; }
    std::vector<PuntoSez> calcola(const Caso& caso) {
        metodoCalcolo = 1;
        preparaLavoroTrave(w, t.percorso());
        FormaSez& f = *w.formaSez;
        f.tipoForma = caso.tipo;
        f.valoriDefault();
        caso.misure(f);
        EXPECT_EQ(generaForma(f, false), 1);
        const double c = w.datiArma->copriferro;
        ds = 0.1 * w.datiArma->diamStaffe;
        const Contesto k{estremi(f), c + ds + 0.05 * kDiametro, f.base / 2 - c + ds / 2};
        const std::vector<PuntoSez> p = caso.barre(f, k);
        w.ferri->numFerri = int(p.size());
        for (std::size_t i = 0; i < p.size(); ++i) {
            w.ferri->posizioni[i] = p[i];
            w.ferri->aree[i] = kPi * kDiametro * kDiametro / 400.0;
        }
        w.sollSlu->numComb = 1;
        w.sollSlu->n[0] = 10000.0;
        w.sollSlu->mx[0] = -5000.0;
        w.sollSlu->my[0] = 0.0;
        w.datiCad->disegnaStaffe = 1;
        r.rispostaPredefinita = Id::No;
        calcolaDalFile(w, l, 0);
        return p;
    }
};

struct StradaStaffeAnima : StradaStaffeAnimaLavoro, ::testing::WithParamInterface<Caso> {};

TEST_P(StradaStaffeAnima, NoStirrupThroughABarAndUnheldBarsAreSaid) {
    const Caso& caso = GetParam();
    const std::vector<PuntoSez> p = calcola(caso);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(r.erroriInterni.empty());
    LetturaDxf x;
    ASSERT_TRUE(x.leggi(l.cartellaLavoro + l.nomeLavoro + ".dxf"));
    const SezioneDxf sezione(x);
    ASSERT_EQ(int(sezione.barre.size()), int(p.size()));

    // No stirrup leg or bend runs through a bar.
    for (const std::string& a : sezione.attraversamenti(ds, true)) ADD_FAILURE() << a;
    // The messages, each naming the bars it is about.
    for (const int chiave : {kChiaveBarreFuoriStaffe, kChiaveStaffeAnimaNonPosate, kChiaveBarreAttraversate}) {
        const bool atteso = std::find(caso.detti.begin(), caso.detti.end(), chiave) != caso.detti.end();
        const auto n = std::count_if(r.boxes.begin(), r.boxes.end(), [&](const auto& b) { return b.chiave == chiave; });
        EXPECT_EQ(n, atteso ? 1 : 0) << "message " << chiave;
        if (!atteso) continue;
        for (const auto& b : r.boxes)
            if (b.chiave == chiave)
                for (const int i : caso.barreDette) {
                    const std::string barra = "n. " + std::to_string(i) + " (";
                    EXPECT_NE(b.testo.find(barra), std::string::npos) << b.testo;
                }
    }
    // The schedule lists the web stirrups exactly when they are drawn.
    EXPECT_EQ(l.distintaBarre.pezzi1[0] > 0, caso.animaPosata);
}

INSTANTIATE_TEST_SUITE_P(Forme, StradaStaffeAnima, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             std::string n = i.param.nome;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// A bar of the web itself on the legs' line: no web stirrup holds the web's
// bars clear of it, and the drawing could lay none. The shear check would
// count the legs of stirrups the drawing and the schedule cannot have: the
// calculation is refused naming that bar, not a flange bar on the same line
// that only the full height runs through, and no results are written.
TEST_F(StradaStaffeAnimaLavoro, WebStirrupsNoHeightKeepsClearOfTheBarsRefuseTheCalculation) {
    const Caso caso =
    {"T barra sulla gamba",
     TipoForma::SezT,
     [](FormaSez& f) { f.base = 30, f.altezza = 60, f.spessore = 12, f.baseSup = 80; },
     [](const FormaSez& f, const Contesto& k) {
         std::vector<PuntoSez> b;
         const double xc = k.e.xc();
         b.push_back({xc + k.gamba, (k.e.y0 + k.e.y1) / 2 - 10.0});  // bar 1: on the right leg
         coppia(b, xc, f.base / 2 - k.delta, k.e.y1 - k.delta);
         coppia(b, xc, f.base / 2 - k.delta, k.e.y0 + k.delta);
         // bar 6: at the flange's top on the same line, in the way of the
         // full height only: drawn back round bar 7, the flange's row next
         // to the web, the web stirrups stop short of it
         b.push_back({xc + k.gamba, k.e.y1 - k.delta});
         b.push_back({xc, k.e.y1 - f.spessore + k.delta});
         return b;
     },
     {},
     {},
     false};
    calcola(caso);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(r.mostrata(32649));
    const std::string& testo = r.boxes.back().testo;
    EXPECT_NE(testo.find("Calcolo non eseguito"), std::string::npos) << testo;
    EXPECT_NE(testo.find("n. 1 ("), std::string::npos) << testo;
    EXPECT_EQ(testo.find("n. 6 ("), std::string::npos) << "a bar no drawn-back height meets: " << testo;
    EXPECT_FALSE(r.mostrata(kChiaveStaffeAnimaNonPosate));
    EXPECT_FALSE(std::filesystem::exists(l.cartellaLavoro + "risult.ris"));
    EXPECT_FALSE(std::filesystem::exists(l.cartellaLavoro + l.nomeLavoro + ".dxf"));
}

}  // namespace
