#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "materials/Materiale.h"
#include "model/PuntoSez.h"
#include "tests/reports/StradaSezione.h"

// A job and its mirror image on the user's road: the job saved and opened
// through the job reader, the calculation command, then risult.ris and
// Relaz.rtf read back. The shear across the plane of the bending runs along
// the neutral axis, which compresses neither edge it meets more than the
// other: its effective depth, the tensile bars' distance from the compressed
// edge, is the larger of its two, whichever way the section is drawn, as for
// a shear without bending.

namespace {

// The 30 x 50 beam with phi16 at y = +-21, the left ones at x = -8 and the
// right ones at x = +11 (and one more in the middle of the bottom), mirrored
// when asked: bars and Tx change sides.
// Mx = 5 t m bends it in its plane; Tx = 39 t across the plane, Ty = 0.5 t in
// it. Along x: d = 15 + 11 = 26 cm from the left edge (15 + 8 = 23 from the
// right one), bw = 50 cm; in the plane d = 25 + 21 = 46 cm, bw = 30 cm.
// The struts are shared (V* = Tx + Ty (50 d) / (30 x 46)) against VRcd,max =
// 0.9 d bw 0.5 fcd / 2 (alpha c = 1 without axial force): 292.5 fcd on d =
// 26, where V* = 39 471 kg holds (fcd = 143.83 kg/cm2: 42 071 kg); on d =
// 23, 258.75 fcd = 37 217 kg, which V* = 39 417 kg exceeds. The stirrups are
// designed, so the strut alone gives the verdict.
class StradaTaglioRiflesso : public StradaSezione {
  protected:
    void calcola(double segno) {
        std::vector<Barra> barre;
        for (const PuntoSez p : {PuntoSez{-8, -21}, {0, -21}, {11, -21}, {-8, 21}, {11, 21}})
            barre.push_back({segno * p.x, p.y, 16.0});
        prepara(30, 50, 1, barre, {{0, 5000, 0, segno * 39000, 500, 0}});
        StradaSezione::calcola(0, 1);
    }
    // The text of the report from `da` up to the next "=>": a line's numbers.
    std::string dopo(const std::string& da) const {
        const std::size_t p = testo.find(da);
        if (p == std::string::npos) return {};
        return testo.substr(p, testo.find("=>", p) - p);
    }
};

TEST_F(StradaTaglioRiflesso, AMirroredBeamGetsTheSameShearCheck) {
    struct Letto {
        double d, bw, vResCls;
        int esito;
        std::string bielle;
    };
    Letto letti[2];
    for (const double segno : {1.0, -1.0}) {
        SCOPED_TRACE(segno > 0 ? "as drawn" : "mirrored");
        calcola(segno);
        const double fcd = l.materialeLavoro()->fcd;
        EXPECT_EQ(ris.combTaglio, 1);
        EXPECT_NEAR(ris.dTaglio, 26.0, 1e-6);
        EXPECT_NEAR(ris.bw, 50.0, 1e-6);
        EXPECT_NEAR(ris.dTaglioAltra, 46.0, 1e-6);
        EXPECT_NEAR(ris.vResCls, 0.9 * 26.0 * 50.0 * 0.5 * fcd / 2.0, 1e-6);
        EXPECT_EQ(ris.esitoTaglio, 1);
        EXPECT_TRUE(contiene("): d=26.00 cm; bw=50.00 cm (")) << testo;
        EXPECT_TRUE(contiene("(direzione ortogonale): d=46.00 cm; bw=30.00 cm (")) << testo;
        const std::string bielle = dopo("V*/VRcd=");
        EXPECT_FALSE(bielle.empty());
        EXPECT_EQ(testo.find("SEZIONE NON ADATTA"), std::string::npos);
        letti[segno > 0 ? 0 : 1] = {ris.dTaglio, ris.bw, ris.vResCls, ris.esitoTaglio, bielle};
    }
    EXPECT_DOUBLE_EQ(letti[0].d, letti[1].d);
    EXPECT_DOUBLE_EQ(letti[0].vResCls, letti[1].vResCls);
    EXPECT_EQ(letti[0].esito, letti[1].esito);
    EXPECT_EQ(letti[0].bielle, letti[1].bielle);
}

}  // namespace
