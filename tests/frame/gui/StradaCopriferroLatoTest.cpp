#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/gui/DialoghiFerriQt.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/TestEnv.h"

// On the road: a hollow square of 60 with 9 cm walls saved and opened
// again, the bar editor's "Inserimento nel lato" on the top side with three
// bars of 20 mm at 3.85 cm, typed in its dialog. Those bars would stand
// 9 - 3.85 - 2 x 1.0 = 3.15 cm from the hole: the tool lays none and the box
// says which bar and which face; the job saved again holds no bars. At
// 3.0 cm (4.0 cm from the hole) it lays them, and "Riordina lato" at 3.85
// leaves them where they are, saying so.

namespace {

constexpr int kChiaveBarraOltreCopriferro = 32526;
constexpr int kChiaveLatoOltreCopriferro = 32645;

// The side whose two ends are both at the top of the outline (1-based).
int latoSuperiore(const FormaSez& f) {
    double y = -1e9;
    for (int k = 0; k < f.numVertici; ++k) y = std::max(y, f.vertici[std::size_t(k)].y);
    for (int k = 1; k <= f.numLati; ++k)
        if (std::abs(f.vertici[std::size_t(k - 1)].y - y) < 1e-9 && std::abs(f.vertici[std::size_t(k)].y - y) < 1e-9)
            return k;
    return 0;
}

// Types a field of the side tool's dialogs.
void scrivi(QLineEdit* e, const std::string& testo) {
    UtenteFerri::digita(e, testo.c_str());
}

// A bar tool's button pressed with its dialog filled in as given and
// confirmed: no bar may be laid; the texts of the boxes shown, one a line.
template <class D>
std::string usaStrumento(FinestraProva& w, RisponditoreTest& r, QWidget* pulsante,
                         std::function<void(D&)> compila) {
    r.boxes.clear();
    UtenteFerri u(w);
    u.rispondi<D>(compila);
    QTest::mouseClick(pulsante, Qt::LeftButton);
    EXPECT_TRUE(u.finito());
    EXPECT_FALSE(u.scaduto);
    EXPECT_EQ(w.ferri->numFerri, 0);
    std::string testi;
    for (const auto& b : r.boxes) testi += b.testo + "\n";
    return testi;
}

// A new job of the outline `forma` gives, without bars, saved, closed and
// opened again as the user does.
void sezioneSalvataERiaperta(FinestraProva& w, const std::string& lavoro,
                             const std::function<void(FormaSez&)>& forma) {
    w.sezioneVera = false;
    w.resize(900, 700);
    ASSERT_TRUE(w.nuovoLavoroSalvato(lavoro));
    forma(*w.formaSez);
    ASSERT_EQ(aggiornaForma(*w.formaSez, false), 1);
    w.ferri->numFerri = 0;
    w.segnaModificato();
    w.premi("MnFileSave");
    w.chiudiLavoro();
    w.apriLavoro(&lavoro);
    ASSERT_EQ(w.fileLavoro, lavoro);
}

}  // namespace

TEST(StradaCopriferroLato, TheSideToolsRefuseACoverTheWallBehindDoesNotLeave) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    const std::string lavoro = t.file("Scatolare.qvo");
    ASSERT_NO_FATAL_FAILURE(sezioneSalvataERiaperta(w, lavoro, [](FormaSez& f) {
        impostaTipoForma(f, TipoForma::RettangolareCava);
        f.base = f.altezza = 60;
        f.spessore = f.spessore2 = 9;
    }));
    ASSERT_EQ(w.formaSez->tipoForma, TipoForma::RettangolareCava);
    const int lato = latoSuperiore(*w.formaSez);
    ASSERT_GT(lato, 0);

    EditorFerriProva barre(w);
    const auto inserisci = [&](const char* copriferro) {
        w.premi("MnDatiFerri");
        QApplication::processEvents();
        ASSERT_TRUE(barre.dlg.isVisible());
        UtenteFerri u(w);
        u.rispondi<TDlgInsFerLato>([&](TDlgInsFerLato& d) {
            scrivi(d.Edit1, std::to_string(lato));
            scrivi(d.Edit2, copriferro);
            d.ComboBoxDiam1->setCurrentText("20");
            scrivi(d.Edit3, "20");
            scrivi(d.Edit4, "3");
            scrivi(d.Edit6, "0");
        });
        QTest::mouseClick(barre.dlg.BitBtnInsLato, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
        EXPECT_FALSE(u.scaduto);
    };

    inserisci("3.85");
    ASSERT_TRUE(r.mostrata(kChiaveBarraOltreCopriferro));
    std::string testo = r.boxes.back().testo;
    EXPECT_NE(testo.find("dal bordo del foro"), std::string::npos) << testo;
    EXPECT_NE(testo.find("resterebbe a 3.15 cm"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Nessuna barra \xE8 stata inserita"), std::string::npos) << testo;
    EXPECT_EQ(w.ferri->numFerri, 0);
    QTest::mouseClick(barre.dlg.ButtonOk, Qt::LeftButton);
    w.premi("MnFileSave");
    w.chiudiLavoro();
    w.apriLavoro(&lavoro);
    EXPECT_EQ(w.ferri->numFerri, 0);

    inserisci("3");
    ASSERT_EQ(w.ferri->numFerri, 3);
    const std::vector<PuntoSez> laid(w.ferri->posizioni.begin(), w.ferri->posizioni.begin() + 3);
    for (const PuntoSez& p : laid) EXPECT_NEAR(p.y, 30.0 - 3.0 - 1.0, 1e-6);
    {
        UtenteFerri u(w);
        u.rispondi<TDlgOrdFerLato>([&](TDlgOrdFerLato& d) {
            scrivi(d.Edit1, std::to_string(lato));
            scrivi(d.Edit2, "3.85");
        });
        QTest::mouseClick(barre.dlg.BitBtnRior, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
    }
    ASSERT_TRUE(r.mostrata(kChiaveLatoOltreCopriferro));
    testo = r.boxes.back().testo;
    EXPECT_NE(testo.find("dal bordo del foro"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Le barre del lato restano dove erano"), std::string::npos) << testo;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(w.ferri->posizioni[std::size_t(k)], laid[std::size_t(k)]) << k;
    QTest::mouseClick(barre.dlg.ButtonOk, Qt::LeftButton);
    w.premi("MnFileSave");
    w.chiudiLavoro();
    w.apriLavoro(&lavoro);
    ASSERT_EQ(w.ferri->numFerri, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(w.ferri->posizioni[std::size_t(k)].x, laid[std::size_t(k)].x, 1e-6) << k;
        EXPECT_NEAR(w.ferri->posizioni[std::size_t(k)].y, laid[std::size_t(k)].y, 1e-6) << k;
    }
}

// On the road: an I 60 high with a 9 cm web and 40 x 12 flanges saved and
// opened again; the vertex, spread and side tools each typed 20 mm bars at
// 3.85 cm of cover. The web would need 2 x (3.85 + 1.0) = 9.7 cm: each tool
// lays no bar and gives the one true reason, the same box. Before, the vertex
// tool laid ten bars and refused two at the web for "-1.3 cm" of clear
// distance, where the two other tools named the thin web.
TEST(StradaCopriferroLato, EveryToolGivesTheThinWebOfAnIAsItsOneReason) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    const std::string lavoro = t.file("Trave_I.qvo");
    ASSERT_NO_FATAL_FAILURE(sezioneSalvataERiaperta(w, lavoro, [](FormaSez& f) {
        impostaTipoForma(f, TipoForma::SezI);
        f.base = 9;
        f.altezza = 60;
        f.baseSup = f.baseInf = 40;
        f.spessore = f.spessore2 = 12;
    }));
    ASSERT_EQ(w.formaSez->tipoForma, TipoForma::SezI);
    // The web's left face: the side whose ends both lie at x = -4.5.
    int latoAnima = 0;
    for (int k = 1; k <= w.formaSez->numLati && latoAnima == 0; ++k)
        if (std::abs(w.formaSez->vertici[std::size_t(k - 1)].x + 4.5) < 1e-9 &&
            std::abs(w.formaSez->vertici[std::size_t(k)].x + 4.5) < 1e-9)
            latoAnima = k;
    ASSERT_GT(latoAnima, 0);

    EditorFerriProva barre(w);
    w.premi("MnDatiFerri");
    QApplication::processEvents();
    ASSERT_TRUE(barre.dlg.isVisible());
    const std::string vertici = usaStrumento<TDlgDiamEdit>(w, r, barre.dlg.BitBtnVert, [](TDlgDiamEdit& d) {
        scrivi(d.EditDiam, "20");
        scrivi(d.EditNum, "3.85");
    });
    const std::string diffuse = usaStrumento<TDlgInsFerrDiff>(w, r, barre.dlg.BitBtnDiff, [](TDlgInsFerrDiff& d) {
        scrivi(d.EditCopri, "3.85");
        scrivi(d.EditNumFe, "2");
        scrivi(d.EditDiam, "20");
    });
    const std::string lato = usaStrumento<TDlgInsFerLato>(w, r, barre.dlg.BitBtnInsLato, [&](TDlgInsFerLato& d) {
        scrivi(d.Edit1, std::to_string(latoAnima));
        scrivi(d.Edit2, "3.85");
        d.ComboBoxDiam1->setCurrentText("20");
        scrivi(d.Edit3, "20");
        scrivi(d.Edit4, "3");
        scrivi(d.Edit6, "0");
    });
    for (const std::string& testo : {vertici, diffuse, lato}) {
        SCOPED_TRACE(testo);
        EXPECT_EQ(testo.rfind("Copriferro non valido per barre \xD8" "20: con 3.85 cm una barra posta in", 0), 0u);
        EXPECT_NE(testo.find("la parte della sezione l\xEC \xE8 pi\xF9 sottile di 9.7 cm"), std::string::npos);
        EXPECT_NE(testo.find("Nessuna barra \xE8 stata inserita."), std::string::npos);
        EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 1);  // one box
        EXPECT_EQ(testo.find("netti"), std::string::npos);
    }
    QTest::mouseClick(barre.dlg.ButtonOk, Qt::LeftButton);
    w.premi("MnFileSave");
    w.chiudiLavoro();
    w.apriLavoro(&lavoro);
    EXPECT_EQ(w.ferri->numFerri, 0);
}
