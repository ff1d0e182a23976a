#include <gtest/gtest.h>

#include <string>

#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The automatic design of square columns under compression and bending on the
// user's road: an NTC 2018 job saved and opened through the job reader, the
// calculation command with the bar design, the results file and the report it
// wrote, then the job saved with its designed bars, opened again and verified.

namespace {

struct Caso {
    double lato, nKN, mxKNm, myKNm;
    double areaMassima;  // cm2
    bool tuttiILati;     // laid by growing every side, once the sides alone reached the steel limit
};

class StradaProgettoPilastri : public ::testing::TestWithParam<Caso> {
  protected:
    // Runs the calculation command on l; the results file it wrote.
    RisulSez2 calcola(Quarvo2Base& l, int progetto) {
        l.progettoBarre = progetto;
        l.progettoStaffe = 1;
        l.partiRelazione.fill(1);
        r.boxes.clear();
        EXPECT_EQ(eseguiCalcolo(l), 1);
        EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
        RisulSez2 ris;
        EXPECT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        return ris;
    }
    std::string relazione(const Quarvo2Base& l) {
        return testoRelazione(l.cartellaLavoro + "Relaz.rtf");
    }
    TestCartella t;
    RisponditoreTest r;
};

// The designs converge, the bars they lay resist (safety factor at least 1 in
// the results, in the report and in a fresh verification after the job was
// saved and opened again), and the steel stays far from the 4 % limit: the
// uniaxial 40 x 40 under 1500 kN and 150 kN m gets less than 20 cm2 where a
// hand design with the interaction charts of a symmetric square section
// (C25/30, B450C, d'/h = 0.1: nu = 0.66, mu = 0.165, omega about 0.22) asks
// about 14 cm2.
TEST_P(StradaProgettoPilastri, TheDesignConvergesAndTheBarsResist) {
    const Caso c = GetParam();
    r.rispostaPredefinita = Id::No;
    metodoCalcolo = 1;
    Quarvo2Base w;
    preparaLavoroTrave(w, t.percorso());
    w.datiOpzioni->norma = kNormaNTC2018;
    w.datiOpzioni->normSism = 0;
    w.datiOpzioni->tipoAnalisi = 0;
    w.datiOpzioni->elemCostr = 0;
    w.formaSez->base = c.lato;
    w.formaSez->altezza = c.lato;
    generaRettangolo(*w.formaSez);
    w.ferri->numFerri = 0;  // the beam's bars would lie outside the square: the design lays its own
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    s.n[0] = c.nKN * kg;
    s.mx[0] = c.mxKNm * kg;
    s.my[0] = c.myKNm * kg;
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());
    Quarvo2Base l;
    ASSERT_EQ(riapriLavoro(w, l), 1);

    const RisulSez2 progetto = calcola(l, 1);
    EXPECT_GE(progetto.fattSicurezza, 1.0);
    EXPECT_EQ(progetto.esitoTensioni, 1);
    double area = 0.0;
    for (int i = 0; i < l.ferri->numFerri; ++i) area += l.ferri->aree[static_cast<std::size_t>(i)];
    EXPECT_LE(area, c.areaMassima);
    EXPECT_LT(area, 0.04 * c.lato * c.lato);
    const std::string testo = relazione(l);
    EXPECT_NE(testo.find(formattaC("MR/MS = %.4f", progetto.fattSicurezza)), std::string::npos) << testo;
    // The report says which rule laid the bars, as the run stored it.
    EXPECT_NE(testo.find("progettata dal programma"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("in proporzione su tutti i lati") != std::string::npos, c.tuttiILati) << testo;
    EXPECT_EQ(testo.find("sui lati indicati dal campo") != std::string::npos, !c.tuttiILati) << testo;

    l.segnaModificato();
    ASSERT_TRUE(l.salvaLavoro());
    Quarvo2Base dopo;
    ASSERT_EQ(riapriLavoro(l, dopo), 1);
    ASSERT_EQ(dopo.ferri->numFerri, l.ferri->numFerri);
    const RisulSez2 verifica = calcola(dopo, 0);
    EXPECT_GE(verifica.fattSicurezza, 1.0);
    EXPECT_EQ(verifica.esitoTensioni, 1);
    // A verification of the bars as they stand claims no design.
    EXPECT_EQ(relazione(dopo).find("progettata dal programma"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Pilastri, StradaProgettoPilastri,
                         ::testing::Values(Caso{40, 1500, 150, 80, 45.0, false}, Caso{30, 1000, 60, 30, 36.0, false},
                                           Caso{40, 2500, 100, 50, 25.0, false},
                                           Caso{40, 1500, 150, 0, 20.0, false},
                                           Caso{40, 2000, 150, 80, 36.0, true}));

}  // namespace
