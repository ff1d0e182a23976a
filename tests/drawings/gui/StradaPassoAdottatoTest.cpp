#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "model/DatiArma.h"
#include "model/DatiCad.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "reports/gui/TDlgOutTens.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/TestEnv.h"

// One stirrup pitch everywhere: a pitch the calculation designs is kept by
// the job in tenths of a centimetre, rounded down (never past the limit it
// came from), and the results window, the report's adopted line, the bar
// schedule and the construction drawing all show that pitch. The job is
// saved and opened again through the real open, the calculation command is
// run with the results window answered Yes, and the window's lines, the
// report, the schedule and the DXF the run wrote are read back.

namespace {

// The text lines of the results window when it opens; then it is closed.
void leggiFinestra(std::vector<std::string>& righe, FinestraProva& w) {
    auto* attesa = new QTimer(&w);
    attesa->setInterval(5);
    QObject::connect(attesa, &QTimer::timeout, [&righe, attesa] {
        auto* d = dynamic_cast<TDlgOutTens*>(QApplication::activeModalWidget());
        if (d == nullptr) return;
        attesa->stop();
        attesa->deleteLater();
        (void)QTest::qWaitForWindowExposed(d);
        for (QLabel* l : d->righe) righe.push_back(l->text().toStdString());
        d->accept();
    });
    attesa->start();
}

std::string testoRtf(const std::string& percorso) {
    const auto b = leggiByteFile(percorso);
    std::string t;
    for (const auto& run : leggiRtf(std::string(b.begin(), b.end())).run) t += run.testo;
    return t;
}

class StradaPassoAdottato : public ::testing::Test {
  protected:
    void SetUp() override { w.avvia(); }

    // A 40 x 40 column with a bar of the diameter (mm) at each corner, 16 cm
    // from the axes, under N = 100 t and Mx = 5 t*m; stirrups of 8 mm, 135
    // degree hooks; the drawing written as DXF by every run. Saved, opened
    // again, calculated by the command with the given method.
    void calcola(int metodo, double diametro, int norma) {
        w.datiOpzioni->elemCostr = 0;
        w.formaSez->base = 40;
        w.formaSez->altezza = 40;
        generaRettangolo(*w.formaSez);
        w.ferri->numFerri = 4;
        w.ferri->posizioni.assign(4, {-16.0, -16.0});
        w.ferri->posizioni[1] = {16.0, -16.0};
        w.ferri->posizioni[2] = {16.0, 16.0};
        w.ferri->posizioni[3] = {-16.0, 16.0};
        w.ferri->aree.assign(4, std::numbers::pi * diametro * diametro / 400.0);
        w.datiArma->diamStaffe = 8;
        w.datiArma->uncino = 0;
        w.datiCad->creaSempreDxf = 1;
        DatiSoll& s = *w.sollSlu;
        s.numComb = 1;
        s.n[0] = 100000;  // kg, compression positive
        s.mx[0] = 5000;   // kg*m
        s.my[0] = s.tx[0] = s.ty[0] = s.mt[0] = 0;
        esegui(metodo, norma);
    }
    // The job as set, under the code, saved, opened again and calculated by
    // the command with the method, the results window read.
    void esegui(int metodo, int norma) {
        std::filesystem::create_directories(w.cartellaLavoro);
        w.tipoEditor = 0;
        w.percorsoEditor.clear();
        w.partiRelazione.fill(1);
        w.calcoloVero = true;
        w.datiOpzioni->norma = norma;
        w.datiOpzioni->tipoAnalisi = 0;
        const std::string lavoro = t.percorso() + "Pilastro.qvo";
        w.percorsoSalva = lavoro;
        ASSERT_TRUE(w.salvaERiapri(lavoro));
        metodoCalcolo = metodo;
        w.progettoBarre = 0;
        w.progettoStaffe = 1;
        r.rispostaPredefinita = Id::Yes;  // see the results
        leggiFinestra(finestra, w);
        ASSERT_EQ(w.eseguiCalcolo(), 1);
        ASSERT_EQ(ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
        relazione = testoRtf(w.cartellaLavoro + "Relaz.rtf");
        std::filesystem::remove(w.cartellaLavoro + "Distinta.rtf");
        w.premi("MnRisulDistinta");
        distinta = testoRtf(w.cartellaLavoro + "Distinta.rtf");
        ASSERT_TRUE(dxf.leggi(w.cartellaLavoro + w.nomeLavoro + ".dxf"));
    }
    bool finestraHa(const std::string& s) const {
        for (const auto& riga : finestra)
            if (riga.find(s) != std::string::npos) return true;
        return false;
    }
    std::string testoRighe() const {
        std::string t;
        for (const auto& riga : finestra) t += riga + "\n";
        return t;
    }
    bool dxfHa(const std::string& s) const {
        for (const auto& d : dxf.testi)
            if (d.text == s) return true;
        for (const auto& d : dxf.quote)
            if (d.text == s) return true;
        return false;
    }

    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    FinestraProva w;
    std::vector<std::string> finestra;
    std::string relazione, distinta;
    LetturaDxf dxf;
    RisulSez2 ris;
};

}  // namespace

// Limit states, NTC 2018: bars of 14.4 mm give the column limit 12 phi =
// 17.28 cm (4.1.6.1.2), which the job keeps as 17.2 cm; to the nearest tenth
// it would read 17.3 cm, beyond the limit.
TEST_F(StradaPassoAdottato, LimitStatesShowTheKeptPitchEverywhere) {
    calcola(1, 14.4, kNormaNTC2018);
    ASSERT_NEAR(ris.passoStaffe, 17.28, 1e-9);
    const int nb = ris.nBracci;
    EXPECT_TRUE(finestraHa(formattaC(" %d br./17.2 cm", nb))) << testoRighe();
    EXPECT_FALSE(finestraHa("br./17.3 cm"));
    // The adopted line: the kept pitch and its steel, 100 x nb x 0.503 / 17.2.
    const double as = nb * 100 * std::numbers::pi * 0.64 / 4 / 17.2;
    EXPECT_NE(relazione.find(formattaC("As=%.2f cm\xB2/m  ->  1\xD8" "8 a %d bracci ogni 17.20 cm", as, nb)),
              std::string::npos)
        << relazione;
    EXPECT_EQ(relazione.find("ogni 17.28 cm"), std::string::npos);
    EXPECT_NE(distinta.find("ogni 17.2 cm"), std::string::npos) << distinta;
    EXPECT_TRUE(dxfHa("St. %%c8/17.2 cm"));
}

// Allowable stresses under D.M. 1996 with the job's seismic details: the
// column's largest pitch is 10 phi, 10 x 1.418 = 14.18 cm for bars of 14.18
// mm; kept 14.1 cm (14.2 to the nearest tenth).
TEST_F(StradaPassoAdottato, AllowableStressesShowTheKeptPitchEverywhere) {
    r.risposte = {Id::Yes};  // keep the material's gammaC under D.M. 1996
    calcola(0, 14.18, kNormaDM96);
    ASSERT_NEAR(ris.passoStaffe, 14.18, 1e-9);
    const int nb = ris.nBracci;
    EXPECT_TRUE(finestraHa(formattaC(" %d br./14.1 cm", nb))) << testoRighe();
    EXPECT_FALSE(finestraHa("br./14.2 cm"));
    // 100 x nb x 0.503 / 14.1
    const double as = nb * 100 * std::numbers::pi * 0.64 / 4 / 14.1;
    EXPECT_NE(relazione.find(formattaC("As=%.2f cm\xB2/m  =>  1 \xD8 8 a %d bracci ogni 14.1 cm", as, nb)),
              std::string::npos)
        << relazione;
    EXPECT_EQ(relazione.find("ogni 14.2 cm"), std::string::npos);
    EXPECT_NE(distinta.find("ogni 14.1 cm"), std::string::npos) << distinta;
    EXPECT_TRUE(dxfHa("St. %%c8/14.1 cm"));
}

// Allowable stresses, D.M. 1996: the beam 30 x 70 with 3 phi20 at the top and
// bottom faces only, under Mx 60 kN m, Ty 60 kN and Mt 8 kN m. Its torsion bars
// are 62 cm apart along the sides, over 35 cm, and fail; the stirrups are
// designed all the same (16.26 cm, kept 16.2: the hand values are in
// tests/drawings/StradaStaffeTorsioneTest.cpp) and the results window, the
// report, the schedule and the drawing show them.
TEST_F(StradaPassoAdottato, AllowableStressStirrupsAreShownWhenTheTorsionBarsFail) {
    r.risposte = {Id::Yes};  // keep the material's gammaC under D.M. 1996
    w.datiOpzioni->elemCostr = 1;
    w.formaSez->base = 30;
    w.formaSez->altezza = 70;
    generaRettangolo(*w.formaSez);
    w.ferri->numFerri = 6;
    w.ferri->posizioni.assign(6, {0.0, 0.0});
    w.ferri->aree.assign(6, std::numbers::pi);  // 20 mm
    for (std::size_t i = 0; i < 6; ++i) w.ferri->posizioni[i] = {-11.0 + 11.0 * double(i % 3), i < 3 ? -31.0 : 31.0};
    w.datiArma->diamStaffe = 8;
    w.datiCad->creaSempreDxf = 1;
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = s.my[0] = s.tx[0] = 0;
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    s.mx[0] = -60 * kg;
    s.ty[0] = 60 * kg;
    s.mt[0] = 8 * kg;
    esegui(0, kNormaDM96);
    ASSERT_EQ(ris.esitoArmTorsione, -5);
    ASSERT_NEAR(ris.passoStaffe, 16.26, 0.01);
    EXPECT_TRUE(finestraHa(formattaC(" %d br./16.2 cm", ris.nBracci))) << testoRighe();
    EXPECT_NE(relazione.find("bracci ogni 16.2 cm"), std::string::npos) << relazione;
    EXPECT_NE(distinta.find("ogni 16.2 cm"), std::string::npos) << distinta;
    EXPECT_TRUE(dxfHa("St. %%c8/16.2 cm"));
}

// The hooks of the 8 mm stirrups with 135 degree bends count trunc(r 3 pi/8 +
// 10 ds) = trunc(2.4 x 1.178 + 8) = 10 cm each; their dimension in the DXF
// reads "10" and measures 10 cm (the drawing's unit), not the 8 cm tail
// alone.
TEST_F(StradaPassoAdottato, AHooksDimensionMeasuresWhatItReads) {
    calcola(1, 14.4, kNormaNTC2018);
    ASSERT_EQ(dxf.quote.size(), dxf.quoteAllineate.size());
    int ganci = 0;
    for (std::size_t i = 0; i < dxf.quote.size(); ++i) {
        if (dxf.quote[i].text != "10") continue;
        const auto& a = dxf.quoteAllineate[i];
        EXPECT_NEAR(std::hypot(a.epx2 - a.epx1, a.epy2 - a.epy1), 10.0, 1e-4);
        ++ganci;
    }
    EXPECT_GE(ganci, 1);  // the end hook of each detailed stirrup
}
