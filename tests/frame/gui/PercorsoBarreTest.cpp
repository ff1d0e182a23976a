#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "foundations/DiametriBarre.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

std::string testoFile(const std::string& percorso) {
    const auto b = leggiByteFile(percorso);
    return std::string(b.begin(), b.end());
}

// The way a new user reinforces a section: a new job, the rectangle made
// 30 x 50 in the section editor, then in the bar editor a bar of 16 mm at
// every corner of the cover line (the rules' 2.8 cm) and two more on each
// side spread between them, a load, save, the limit-state verification and
// the report with the bars in its table.
TEST(PercorsoBarre, NewJobRectangleBarsWithTheToolsSavedVerifiedAndReported) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window at the end
    const std::string lavoro = t.file("Pilastro.qvo");
    FinestraProva w;
    TDlgInputDatiSez sezione(&w);
    const Ripristina<TDlgInputDatiSez*> condivisa(DlgInputDatiSez, &sezione);
    EditorFerriProva barre(w);
    w.sezioneVera = true;
    w.calcoloVero = true;
    w.percorsoSalva = lavoro;
    w.partiRelazione.fill(1);
    w.resize(900, 700);
    w.avvia();
    w.premi("ToolButtonNew");

    // The section: 30 x 50.
    w.premi("ToolbuttonDatiForma");
    QApplication::processEvents();
    ASSERT_TRUE(sezione.isVisible());
    UtenteFerri::digita(sezione.Edit[1], "50");
    emit sezione.Edit[1]->editingFinished();
    QTest::mouseClick(sezione.ButtonOk, Qt::LeftButton);
    ASSERT_FALSE(sezione.isVisible());
    ASSERT_EQ(w.formaSez->tipoForma, TipoForma::Rettangolare);
    ASSERT_EQ(w.formaSez->base, 30.0);
    ASSERT_EQ(w.formaSez->altezza, 50.0);

    // The bars.
    w.premi("MnDatiFerri");
    QApplication::processEvents();
    ASSERT_TRUE(barre.dlg.isVisible());
    {
        UtenteFerri u(w);
        u.rispondi<TDlgDiamEdit>([](TDlgDiamEdit& d) {
            EXPECT_EQ(d.windowTitle(), "Barre nei vertici");
            EXPECT_EQ(d.EditNum->text(), "2.80");
            UtenteFerri::digita(d.EditDiam, "16");
        });
        QTest::mouseClick(barre.dlg.BitBtnVert, Qt::LeftButton);
        ASSERT_EQ(w.ferri->numFerri, 4);
        u.rispondi<TDlgInsFerrDiff>([](TDlgInsFerrDiff& d) {
            EXPECT_EQ(d.EditNumFe->text(), "2.0");
            EXPECT_EQ(d.EditDiam->text(), "16.000");
        });
        QTest::mouseClick(barre.dlg.BitBtnDiff, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
        EXPECT_FALSE(u.scaduto);
    }
    ASSERT_EQ(w.ferri->numFerri, 12);
    QTest::mouseClick(barre.dlg.ButtonOk, Qt::LeftButton);
    ASSERT_FALSE(barre.dlg.isVisible());
    EXPECT_TRUE(w.controllaModificato());

    // One combination: N = 20 t of compression, Mx = 10 t m (kg, kg m).
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 20000.0;
    s.mx[0] = 10000.0;
    w.premi("MnFileSave");
    ASSERT_EQ(w.fileLavoro, lavoro);
    EXPECT_FALSE(w.controllaModificato());

    w.metodoSL = 1;
    metodoCalcolo = 1;
    w.abilitaComandiMetodo();
    w.premi("MnCalcVerTuttoSl");
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "risult.ris"));
    EXPECT_TRUE(r.mostrata(20116));
    // Corner bars at 15 - 2.8 - 0.8 = 11.4 and 25 - 3.6 = 21.4 from the axes,
    // the side bars of the long sides at thirds of 2 x 21.4.
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    for (const char* cella : {"11.40", "-11.40", "21.40", "-21.40", "7.13", "-7.13"})
        EXPECT_NE(rtf.find(cella), std::string::npos) << cella;
    EXPECT_NE(rtf.find("16.00"), std::string::npos);
    for (const auto& b : r.boxes) EXPECT_TRUE(b.chiave == 20116) << b.chiave << " " << b.testo;

    // The saved job holds the bars.
    w.chiudiLavoro();
    w.apriLavoro(&lavoro);
    EXPECT_EQ(w.ferri->numFerri, 12);
}

}  // namespace
