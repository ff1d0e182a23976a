// The moment-curvature diagram gives the section's moments: about the point
// where the job gives its loads, in each combination's plane of bending. The
// job saved and opened through the job reader, the viewer's run, its panel
// and its text export read back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/MomentoCurvatura.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/SupportoDominio.h"
#include "viewers/VistaMomCurv.h"

namespace {

// A 30 x 60 rectangle with four bars of 20 mm at the bottom and two of 12 mm
// at the top, 4 cm inside the faces, moved by (dx, dy) from the origin of
// the outline's axes; one combination N = 100 t of compression, Mx = -15 t*m
// (bottom in tension) given about the centroid (sollNote 3) or about the
// origin (2). Under a uniform strain the bars' unequal areas put the
// domain's axis point off the centroid (MxA not 0), so a moment measured
// from it is not the section's.
struct Caso {
    double dx, dy;
    int sollNote;
};

class StradaMomCurvRiferimento : public ::testing::TestWithParam<Caso> {
  protected:
    void SetUp() override {
        r.rispostaPredefinita = Id::No;
        metodo = metodoCalcolo;
        metodoCalcolo = 1;
        const Caso c = GetParam();
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->sollNote = c.sollNote;
        FormaSez& f = *w.formaSez;
        f.base = 30;
        f.altezza = 60;
        generaRettangolo(f);
        for (int i = 0; i <= f.numVertici; ++i) {
            f.vertici[static_cast<std::size_t>(i)].x += c.dx;
            f.vertici[static_cast<std::size_t>(i)].y += c.dy;
        }
        const double a20 = 3.14159265358979, a12 = 1.13097335529233;
        const PuntoSez barre[] = {{-11, -26}, {-11.0 / 3, -26}, {11.0 / 3, -26}, {11, -26}, {-11, 26}, {11, 26}};
        w.ferri->numFerri = 6;
        for (std::size_t i = 0; i < 6; ++i) {
            w.ferri->posizioni[i] = {barre[i].x + c.dx, barre[i].y + c.dy};
            w.ferri->aree[i] = i < 4 ? a20 : a12;
        }
        // About the origin, the same action has Mx_O = Mx_G - N yG (kg*m, N
        // compression positive): the job gives the moment where it gives it.
        aggiungiCombinazione(*w.sollSlu, 100000, -15000, 0);
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
    }
    void TearDown() override { metodoCalcolo = metodo; }

    int metodo = 0;
    TestCartella t;
    RisponditoreTest r;
    ImpostaUnita unita{kUnitaTecniche};  // t and t*m
    Quarvo2Base w;
    FinestraDominio l;
};

TEST_P(StradaMomCurvRiferimento, TheDiagramGivesTheSectionsMomentsAboutTheJobsPoint) {
    VistaMomCurv v(l.contestoVisualizzatori());
    v.caricaImpostazioni();
    ASSERT_EQ(v.costruisciCurve(), 1);
    ASSERT_EQ(v.curve.size(), 1u);
    const CurvaMomCurv& c = v.curve[0];
    ASSERT_EQ(c.esito, EsitoCurva::Completa);
    // The axis point is well off the centroid: over 0.5 t*m.
    ASSERT_GT(std::fabs(c.mxA), 50000.0);
    const PannelloCombinazione p = v.pannelloCombinazione(0);
    const Caso k = GetParam();
    if (k.sollNote == 3 || (k.dx == 0 && k.dy == 0)) {
        // About the centroid the action is Mx = -15 t*m and the plane of
        // bending is that of Mx (phi = pi): MS is the moment as entered,
        // 15.00, not |MS - MxA| (11.58 here).
        EXPECT_EQ(p.s, "15.00");
        EXPECT_NE(formattaC("%.2f", c.mSAsse() * 1e-5), "15.00");
    } else {
        // About the origin the job gives Mx = -15 t*m; about the centroid
        // (15, 30) that action is Mx = -15 + 100 x 0.30 = 15, My = -100 x
        // 0.15 = -15 t*m, so the plane of bending from the axis point is
        // oblique: MS is the entered moment in that plane, -15 cos(phi).
        EXPECT_EQ(p.s, formattaC("%.2f", -15.0 * std::cos(c.phi)));
    }
    // Every point's M is its own moment in the plane of bending (x, the
    // plane of Mx: phi = pi) about the centroid, which is where the job's
    // moments are given when they are centroidal or the outline is centred.
    if (k.sollNote == 3 || (k.dx == 0 && k.dy == 0)) {
        for (const PuntoMomCurv& q : c.punti) EXPECT_NEAR(q.m, -q.mx, 1e-6 * std::fabs(q.mx) + 1e-6);
    }
    // The ultimate moment shown, and the verification's R/S from the axis point.
    const PuntoMomCurv& u = c.punti.back();
    EXPECT_EQ(p.mxR, formattaC("%.2f", u.m * 1e-5));
    EXPECT_EQ(p.rSuS, formattaC("%.4f", std::hypot(u.mx - c.mxA, u.my - c.myA) / c.mSAsse()));
    // The text export: the ultimate point's M as the panel gives it.
    const std::string testo = v.testoTabella();
    EXPECT_NE(testo.find(formattaC("%-14.4f", u.m * 1e-5)), std::string::npos) << testo;
}

INSTANTIATE_TEST_SUITE_P(Riferimenti, StradaMomCurvRiferimento,
                         ::testing::Values(Caso{0, 0, 2}, Caso{15, 30, 3}, Caso{15, 30, 2}));

}  // namespace
