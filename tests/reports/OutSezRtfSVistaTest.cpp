#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"
#include "foundations/Globali.h"
#include "foundations/Matem.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "reports/OutSezRtfS.h"
#include "tests/foundations/TelaProva.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/support/RisultatiProva.h"

namespace fs = std::filesystem;

namespace {

// A main window with a recording canvas; the results window paints the
// overlay once, as the real one does through the window's repaint.
struct FinestraVista : Quarvo2Base {
    TelaProva tela{600, 600};
    std::unique_ptr<FDC> dispositivo;
    std::vector<int> modiRidisegno;
    void ridisegna() override { modiRidisegno.push_back(modoVista); }
};

constexpr int kChiaveRisultatiMancanti = 10343;
constexpr Colore kVerdeChiaro = 0x00FF00;
constexpr Colore kMagenta = 0xFF00FF;

struct VistaRisultati : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    FinestraVista w;

    // 30 x 50 rectangle centred on the origin, 8 bars of 16 mm: 3 at the top,
    // 3 at the bottom, 1 on each side; one limit-state combination.
    void SetUp() override {
        r.rispostaPredefinita = Id::No;
        metodoCalcolo = 1;
        preparaLavoroTrave(w, t.percorso());
        w.dispositivo = std::make_unique<FDC>(&w, &w.tela, -60.0, -60.0, 60.0, 60.0);
        w.fdc = w.dispositivo.get();
        w.formaSez->fdc = w.fdc;
        w.ferri->fdc = w.fdc;
    }
    ~VistaRisultati() override {
        w.formaSez->fdc = nullptr;
        w.ferri->fdc = nullptr;
        w.fdc = nullptr;
    }
    PuntoPixel pixel(double x, double y) const {
        PuntoPixel p;
        w.fdc->pianoAPixel(x, y, p.x, p.y);
        return p;
    }
    // Runs the command; the results window paints the overlay once.
    void vedi() {
        w.outSez->mostraFinestraRisultati = [this] {
            EXPECT_EQ(w.modoVista, 3);
            w.tela.azzera();
            w.outSez->disegnaRisultati(w.fdc);
        };
        w.modoVista = 1;
        w.outSez->vediRisultati();
    }
    const TelaProva::Ellisse* ellisseIn(PuntoPixel c, Colore pennello, int stile) const {
        for (const auto& e : w.tela.ellissi)
            if (e.pennello == pennello && e.stilePennello == stile &&
                std::abs((e.box.left + e.box.right) / 2 - c.x) <= 1 &&
                std::abs((e.box.top + e.box.bottom) / 2 - c.y) <= 1)
                return &e;
        return nullptr;
    }
};

TEST_F(VistaRisultati, BendingVerificationDrawsAxisHatchAndExtremes) {
    // N = 20 t compression, Mx = 8 t*m: one side shortened, the other stretched.
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 20000;
    s.mx[0] = 8000;
    s.my[0] = 0;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    w.modiRidisegno.clear();

    vedi();
    EXPECT_EQ(w.modiRidisegno, (std::vector<int>{3, 1}));
    EXPECT_EQ(w.modoVista, 1);
    const RisulSez2& res = *w.outSez->risultati;
    ASSERT_EQ(res.metodo, 1);
    ASSERT_EQ(res.combFless, 1);
    ASSERT_GE(res.nPuntiAsse, 2);
    ASSERT_LT(res.nPuntiAsse, 1000);
    // The engine's convention: a positive Mx shortens the bottom fibre.
    ASSERT_LT(res.epsVertici[0], 0.0);  // vertex 0 is (-15, -25)

    // The neutral axis: a stroke in the outline's colour between the pixels
    // of its first and last crossing.
    const int n = res.nPuntiAsse;
    const PuntoPixel a0 = pixel(res.xPuntiAsse[0], res.yPuntiAsse[0]);
    const PuntoPixel a1 = pixel(res.xPuntiAsse[n - 1], res.yPuntiAsse[n - 1]);
    bool asse = false;
    for (const auto& tr : w.tela.tratti)
        if (tr.colore == coloreLineeSez && std::abs(tr.da.x - a0.x) <= 1 && std::abs(tr.da.y - a0.y) <= 1 &&
            std::abs(tr.a.x - a1.x) <= 1 && std::abs(tr.a.y - a1.y) <= 1)
            asse = true;
    EXPECT_TRUE(asse);
    // Pure bending about x with compression: the axis is horizontal, inside the section.
    EXPECT_NEAR(res.yPuntiAsse[0], res.yPuntiAsse[n - 1], 1e-6);
    const double yAsse = res.yPuntiAsse[0];
    EXPECT_GT(yAsse, -25.0);
    EXPECT_LT(yAsse, 25.0);

    // The hatch lies inside the outline, below the axis (the shortened side).
    int tratteggio = 0;
    for (const auto& tr : w.tela.tratti) {
        if (tr.colore != coloreCremisi()) continue;
        ++tratteggio;
        double x, y;
        w.fdc->pixelAVista((tr.da.x + tr.a.x) / 2, (tr.da.y + tr.a.y) / 2, x, y);
        EXPECT_LT(y, yAsse + 0.5);
        EXPECT_GT(y, -25.5);
        EXPECT_LT(std::fabs(x), 15.5);
    }
    EXPECT_GT(tratteggio, 10);

    // Limit states: the most shortened bars (bottom row) bright green, the
    // most stretched (top row) magenta, of radius 16 mm / 20 = 0.8 cm in pixels.
    const int raggio = std::max(4, static_cast<int>(0.8 * w.fdc->scala));
    for (double x : {-11.0, 0.0, 11.0}) {
        const auto* alto = ellisseIn(pixel(x, -21), kVerdeChiaro, StilePennello::Pieno);
        ASSERT_NE(alto, nullptr) << x;
        EXPECT_EQ(alto->penna, coloreFerri);
        EXPECT_EQ((alto->box.right - alto->box.left) / 2, raggio);
        EXPECT_NE(ellisseIn(pixel(x, 21), kMagenta, StilePennello::Pieno), nullptr) << x;
    }
    // Side bars are at neither extreme.
    EXPECT_EQ(ellisseIn(pixel(-11, 0), kVerdeChiaro, StilePennello::Pieno), nullptr);
    EXPECT_EQ(ellisseIn(pixel(-11, 0), kMagenta, StilePennello::Pieno), nullptr);
    // The two bottom corners are ringed (8 pixels, clear brush), the top ones not.
    for (double x : {-15.0, 15.0}) {
        bool anello = false, sotto = false;
        const PuntoPixel p = pixel(x, -25), q = pixel(x, 25);
        for (const auto& e : w.tela.ellissi) {
            if (e.penna != kVerdeChiaro || e.stilePennello != StilePennello::Vuoto) continue;
            if (e.box == RettangoloPixel{p.x - 8, p.y - 8, p.x + 8, p.y + 8}) anello = true;
            if (e.box == RettangoloPixel{q.x - 8, q.y - 8, q.x + 8, q.y + 8}) sotto = true;
        }
        EXPECT_TRUE(anello) << x;
        EXPECT_FALSE(sotto) << x;
    }
}

TEST_F(VistaRisultati, MissingResultsLeaveTheViewAlone) {
    w.modoVista = 1;
    bool mostrata = false;
    w.outSez->mostraFinestraRisultati = [&] { mostrata = true; };
    w.outSez->vediRisultati();
    EXPECT_TRUE(r.mostrata(kChiaveRisultatiMancanti));
    EXPECT_FALSE(mostrata);
    EXPECT_TRUE(w.modiRidisegno.empty());
    EXPECT_EQ(w.modoVista, 1);
    EXPECT_TRUE(w.tela.tratti.empty());
    EXPECT_TRUE(w.tela.ellissi.empty());
}

TEST_F(VistaRisultati, NoNeutralAxisDrawsNoLineAndHatchesTheWholeOutline) {
    RisulSez2 res;
    res.metodo = 0;  // allowable stresses: compression positive
    res.combFless = 1;
    res.nPuntiAsse = 0;  // no crossing: the whole section is compressed
    res.numVerticiTens = w.formaSez->numVertici;
    res.epsVertici.assign(static_cast<std::size_t>(res.numVerticiTens), 50.0);
    res.numFerriTens = 8;
    res.epsBarre.assign(8, 700.0);  // all bars alike
    ASSERT_TRUE(res.salvaDef(w.cartellaLavoro, "risult", "ris"));
    ASSERT_TRUE(registraRisultatiProva(w));
    vedi();
    ASSERT_FALSE(r.mostrata(kChiaveRisultatiMancanti));
    int tratteggio = 0;
    double yMin = 1e9, yMax = -1e9;
    int contorno = 0;
    for (const auto& tr : w.tela.tratti) {
        if (tr.colore == coloreLineeSez) ++contorno;
        if (tr.colore != coloreCremisi()) continue;
        ++tratteggio;
        double x, y;
        w.fdc->pixelAVista((tr.da.x + tr.a.x) / 2, (tr.da.y + tr.a.y) / 2, x, y);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    // Only the sides of the outline: no neutral axis.
    EXPECT_EQ(contorno, w.formaSez->numVertici - 1);
    EXPECT_GT(tratteggio, 10);
    EXPECT_LT(yMin, -20.0);
    EXPECT_GT(yMax, 20.0);
    // All bars alike: only the minimum's markers, in the soft green of compression.
    int piene = 0;
    for (const auto& e : w.tela.ellissi)
        if (e.stilePennello == StilePennello::Pieno) {
            ++piene;
            EXPECT_EQ(e.pennello, coloreVerde());
        }
    EXPECT_EQ(piene, 8);
}

TEST_F(VistaRisultati, SectionShortenedEverywhereStillRingsItsMostShortenedVertex) {
    RisulSez2 res;
    res.metodo = 1;  // limit states: shortening negative
    res.combFless = 1;
    res.numVerticiTens = w.formaSez->numVertici;
    for (int i = 0; i < res.numVerticiTens; ++i)
        res.epsVertici[i] = w.formaSez->vertici[i].y < 0 ? -0.0035 : -0.001;
    res.numFerriTens = 8;
    for (int i = 0; i < 8; ++i) res.epsBarre[i] = -0.002;
    ASSERT_TRUE(res.salvaDef(w.cartellaLavoro, "risult", "ris"));
    ASSERT_TRUE(registraRisultatiProva(w));
    vedi();
    int anelli = 0;
    for (const auto& e : w.tela.ellissi)
        if (e.penna == kVerdeChiaro && e.stilePennello == StilePennello::Vuoto) {
            ++anelli;
            double x, y;
            w.fdc->pixelAVista((e.box.left + e.box.right) / 2, (e.box.top + e.box.bottom) / 2, x, y);
            EXPECT_NEAR(y, -25.0, 0.5);
        }
    EXPECT_EQ(anelli, 2);  // the two bottom corners
}

TEST(DifferenzaPercentuale, RelativeToTheLargerMagnitude) {
    struct Caso {
        double a, b, atteso;
    } casi[] = {
        {0.0, 1e-6, 0.0},       // both negligible
        {1.0, 1.00005, 0.005},  // |a - b| / 1.00005 * 100
        {-2.0, 2.0, 200.0},     // 4 / 2 * 100
        {10.0, 5.0, 50.0},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(differenzaPercentuale(c.a, c.b), c.atteso, 1e-4) << c.a << " " << c.b;
}

}  // namespace
