#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/Normativa.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/reports/StradaSezione.h"

// The steel ratios of a seismic beam's edges (NTC 2008 7.4.6.2.1: rho <=
// rho,comp + 3.5/fyk; rho,comp >= rho/4 outside the critical zone) say the
// verdict of the ratios the report prints above them, for a designed layout
// too. Found by the consistency sweep (tests/rassegna, rows 10 and 59).

namespace {

class StradaRapportiBordi : public StradaSezione {
  protected:
    // The first number after a text of the report's edge block.
    double dopo(const std::string& chiave) const {
        const auto blocco = testo.find("NEI BORDI SUPERIORE ED INFERIORE");
        const auto p = testo.find(chiave, blocco);
        EXPECT_NE(p, std::string::npos) << chiave << "\n" << testo;
        return p == std::string::npos ? 0.0 : std::strtod(testo.c_str() + p + chiave.size(), nullptr);
    }
};

}  // namespace

// The design of an L beam (web 22, height 64, flange 64 x 20; cover 3.62 cm,
// stirrups of 8 mm at 20 cm; C25/30, B450C, NTC 2008 with seismic analysis,
// outside the critical zone) under Mx = 9 522 kg m, Tx = -26 419 kg and
// Mt = -8 824 kg m lays its bars with its own layout (the struts of the
// torsion then fail, TEd/TRcd = 1.154, and the run asks to resize), and
// prints Af,comp = 40.84 cm2 and Af = 60.22 cm2 on Ac = 2 248 cm2: rho =
// 60.22/2248 = 0.026790 > rho,comp + 3.5/fyk = 0.018168 + 3.5/450 = 0.025946.
// The report said "Verifiche positive: 1.4/fyk < r < rcomp + 3.5/fyk"
// beneath them, because its compressed side held as much steel as its
// tensioned side in the layout; now the ratios fail as printed.
TEST_F(StradaRapportiBordi, TheDesignedLayoutsRatiosSayTheVerdictOfTheirNumbers) {
    norma = kNormaNTC2008;
    ritocco = [](Quarvo2Base& w) {
        w.datiOpzioni->tipoAnalisi = 1;
        w.datiOpzioni->normSism = kSismNTC2008;
        w.datiArma->copriferro = 3.62;
        w.datiArma->diamStaffe = 8;
        w.datiArma->passoStaffe = 20;
    };
    const auto elle = [](FormaSez& f) {
        f.tipoForma = TipoForma::SezL;
        f.base = 22;
        f.altezza = 64;
        f.baseInf = 64;
        f.spessore2 = 20;
        generaSezL(f);
    };
    const std::vector<Barra> barre{{4, 4, 16}, {18, 60, 16}, {4, 60, 16}, {60, 4, 16}, {60, 16, 16}};
    preparaForma(elle, 1, barre, {{0, 9522, 0, -26419, 0, -8824}});
    r.rispostaPredefinita = Id::Yes;
    calcola(1, 0);
    const double fyk = dopo("fyk=");
    const double rhoC = dopo("rcomp=");
    const double rho = dopo("Armatura tesa     : Af=") / dopo("Area cls=");
    EXPECT_NEAR(fyk, 450.0, 1e-9);
    EXPECT_NEAR(rho, dopo("; r="), 3e-6);  // Af printed to 0.01 cm2
    // The case stresses the rule: rho beyond rho,comp + 3.5/fyk.
    const bool regola = rho <= rhoC + 3.5 / fyk + 1e-6 && rhoC >= 0.25 * rho - 1e-6;
    EXPECT_FALSE(regola) << testo;
    EXPECT_EQ(contiene("Verifiche positive:  1.4/fyk < r < rcomp + 3.5/fyk"), regola) << testo;
    EXPECT_EQ(contiene("1.4/fyk < r < rcomp + 3.5/fyk. *** VERIFICA NEGATIVA ***"), !regola) << testo;
    EXPECT_EQ(ris.condDuttilita[0], regola ? 1 : 0);
}
