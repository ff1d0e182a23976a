// The moment-curvature viewer as the user reaches it: a job saved, closed and
// opened again through the real open; the results command with tag 508 runs
// the moment-curvature calculation and opens the window, which shows every
// combination on its load ray with the factor an independent integration of
// the section gives; the panel and its navigation; the commands of the
// window (the options dialog behind 1502, the spreadsheet not available, the
// DXF and text exports and the report under the domain's names); the placement shared with the
// domain viewer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <string>

#include "engine/CalcSl.h"
#include "foundations/NonDisponibile.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "materials/Materiale.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "platform/gui/GestoreBarre.h"
#include "tests/engine/FibreIndipendenti.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/SupportoDominio.h"
#include "platform/gui/GruppoRadio.h"
#include "viewers/gui/TDlgParamVisibDom.h"
#include "viewers/gui/TDlgVediDominio2.h"
#include "viewers/gui/TDlgVediMomCurv.h"

namespace fs = std::filesystem;

namespace {

// Pixels of a colour 0x00BBGGRR in the picture.
int pixelDelColore(const QImage& img, Colore c) {
    const QRgb atteso = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == atteso) ++n;
    return n;
}

struct Visto {
    bool aperta = false;
    bool pannelloVisibile = false;
    std::size_t raggi = 0;
    RaggioCombinazione primo;
    std::string rSuS1, verifica1, verifica2, verificaDopoGiro, totali;
    int indiceDopoGiro = -1;
    bool frame = false;
    int pixelRaggi = 0, pixelOltreR = 0;
    bool nonDisponibilePrima = false;
    bool dialogoOpzioni = false;
    bool dxfDopoOpzioni = false;
    bool nonDisponibileDxf = false;
    bool nonDisponibileExcel = false;
    QRect geometria;
};

TEST(VediMomCurv, Command508OnAnOpenedJobShowsEveryFactorAlongItsLoadRay) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // neither the results nor the export folder are opened
    const std::string lavoro = t.file("Pilastro.qvo");
    FinestraProva w;
    w.percorsoSalva = lavoro;
    w.avvia();
    w.premi("ToolButtonNew");
    datiLavoroNuovo(w);  // 30 x 60, 4 phi20; N = 20 t, Mx = 10 t*m
    DatiSoll& s = *w.sollSlu;
    s.numComb = 2;
    s.n[1] = 20000.0;
    s.mx[1] = 40000.0;  // far beyond the section's moment
    s.my[1] = 5000.0;
    w.segnaModificato();
    w.premi("MnFileSave");
    ASSERT_EQ(w.fileLavoro, lavoro);
    w.chiudiLavoro();
    w.apriLavoro(&lavoro);
    ASSERT_EQ(w.fileLavoro, lavoro);
    ASSERT_EQ(w.sollSlu->numComb, 2);
    metodoCalcolo = 0;  // the viewer computes by limit states whatever the method
    r.boxes.clear();

    Visto visto;
    auto* attesa = new QTimer(&w);
    attesa->setInterval(5);
    QObject::connect(attesa, &QTimer::timeout, [&] {
        auto* v = dynamic_cast<TDlgVediMomCurv*>(QApplication::activeModalWidget());
        if (v == nullptr || !v->isVisible()) return;
        attesa->stop();
        visto.aperta = true;
        visto.nonDisponibilePrima = r.mostrata(kChiaveNonDisponibile);
        visto.pannelloVisibile = v->GroupBoxSinComb->isVisible();
        visto.raggi = v->raggi.size();
        if (!v->raggi.empty()) visto.primo = v->raggi[0];
        visto.rSuS1 = v->EditRsuS->text().toStdString();
        visto.verifica1 = v->LabelVerifComb->text().toStdString();
        visto.totali = v->LabelVerCombTotali->text().toStdString();
        v->SpeedButtonCombiDes->click();
        visto.verifica2 = v->LabelVerifComb->text().toStdString();
        v->SpeedButtonCombiDes->click();  // past the last: back to the first
        visto.indiceDopoGiro = v->ComboBoxCombi->currentIndex();
        visto.verificaDopoGiro = v->LabelVerifComb->text().toStdString();
        if (v->OpenGLLumoPanel1 != nullptr) {
            QApplication::processEvents();
            const QImage img = v->OpenGLLumoPanel1->grabFramebuffer();
            visto.frame = !img.isNull();
            visto.pixelRaggi = pixelDelColore(img, v->coloreCurveNCost);
            visto.pixelOltreR = pixelDelColore(img, 0x0000FF);
        }
        // 1502: the display options, closed with Cancel.
        QTimer::singleShot(50, [&visto] {
            if (auto* d = dynamic_cast<TDlgParamVisibDom*>(QApplication::activeModalWidget())) {
                visto.dialogoOpzioni = true;
                d->reject();
            }
        });
        v->BarreStrumenti2->voce("MnOpzioniGraf")->trigger();
        visto.dxfDopoOpzioni = fs::exists(w.cartellaLavoro + "Dominio_3D.dxf");
        v->BarreStrumenti2->voce("MnCreaDxf")->trigger();
        visto.nonDisponibileDxf = r.mostrata(kChiaveNonDisponibile);
        // 1514: the domain's spreadsheet has no counterpart here.
        v->BarreStrumenti2->voce("MnEsportaExcell")->trigger();
        visto.nonDisponibileExcel = r.mostrata(kChiaveNonDisponibile);
        v->BarreStrumenti2->voce("MnEsportaTesto")->trigger();
        v->BarreStrumenti2->voce("MnStampaRelazione")->trigger();
        visto.geometria = v->geometry();
        v->close();
    });
    attesa->start();
    w.premi("MnRisulVediMomCurv");
    ASSERT_TRUE(visto.aperta);
    EXPECT_FALSE(visto.nonDisponibilePrima);  // no longer "not available"
    EXPECT_FALSE(r.mostrata(VistaMomCurv::kChiaveCalcoloNonEseguito));
    EXPECT_FALSE(r.mostrata(VistaMomCurv::kChiaveRisultatiMancanti));
    EXPECT_TRUE(visto.pannelloVisibile);
    ASSERT_EQ(visto.raggi, 2u);
    ASSERT_EQ(visto.primo.esito, CalcSl::kRaggioRisolto);

    // The factor shown for combination 1, against the section integrated here.
    ASSERT_NE(w.materialeLavoro(), nullptr);
    const FibreIndipendenti fibre(w.formaSez->vertici.data(), w.formaSez->numVertici, w.ferri->posizioni.data(),
                                  w.ferri->aree.data(), w.ferri->numFerri, leggiFibreDi(*w.materialeLavoro()), 0.5);
    const double atteso = fibre.fattore(visto.primo.nS, visto.primo.mxS, visto.primo.myS);
    ASSERT_GT(atteso, 1.0);
    EXPECT_NEAR(std::stod(visto.rSuS1), atteso, atteso * 1e-3);
    EXPECT_EQ(visto.verifica1, "Comb. 1: Verifica Positiva: R/S>1");
    EXPECT_EQ(visto.verifica2, "Comb. 2: Verifica Negativa: R/S<1");
    EXPECT_EQ(visto.indiceDopoGiro, 0);
    EXPECT_EQ(visto.verificaDopoGiro, visto.verifica1);
    EXPECT_EQ(visto.totali.rfind("Comb. pi", 0), 0u);
    EXPECT_NE(visto.totali.find(": 2;"), std::string::npos) << visto.totali;
    // Both rays drawn, and the part of ray 2 beyond its resistance in red.
    EXPECT_TRUE(visto.frame);
    EXPECT_GT(visto.pixelRaggi, 20);
    EXPECT_GT(visto.pixelOltreR, 200);  // far more than the 6-pixel S mark

    // 1502 is the options dialog and writes no drawing.
    EXPECT_TRUE(visto.dialogoOpzioni);
    EXPECT_FALSE(visto.dxfDopoOpzioni);
    EXPECT_FALSE(visto.nonDisponibileDxf);
    EXPECT_TRUE(visto.nonDisponibileExcel);
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "Dominio_3D.dxf"));
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "Dominio_NMy.dxf"));
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "Dominio_3D.txt"));
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "Dominio.rtf"));
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "risult2.ris"));
    EXPECT_TRUE(fs::exists(w.cartellaProgramma + "Dati_cfg_dominio.qv2"));
    // No domain grid was made, and the method stays limit states.
    EXPECT_EQ(w.dominio.righeDominio, -1);
    EXPECT_EQ(metodoCalcolo, 1);
    // The window's placement, where the domain viewer opens too.
    int top = 0, left = 0, altezza = 0, larghezza = 0;
    leggiPosizioneFinestra(top, left, altezza, larghezza, "DlgVediDominio");
    EXPECT_EQ(altezza, visto.geometria.height());
    EXPECT_EQ(larghezza, visto.geometria.width());
}

// Shows a viewer and waits for its OpenGL context; false without one.
bool mostra(FormVisualizzatore& v) {
    if (v.OpenGLLumoPanel1 == nullptr) return false;
    v.show();
    if (!QTest::qWaitForWindowExposed(&v)) return false;
    for (int i = 0; i < 20 && !v.OpenGLLumoPanel1->contestoPronto(); ++i) QTest::qWait(10);
    QApplication::processEvents();
    return v.OpenGLLumoPanel1->contestoPronto();
}

// What one viewer leaves, the other opens with: the domain type, the axis
// system, the display switches, the window's place; and the mouse hint once
// for both.
TEST(VediMomCurv, SettingsPlacementAndHintPassBetweenTheViewers) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    ImpostaUnita unita{kUnitaTecniche};
    MetodoSalvato m;
    metodoCalcolo = 1;
    Quarvo2Base salvato;
    FinestraDominio l;
    preparaLavoroTrave(salvato, t.percorso());
    aggiungiCombinazione(*salvato.sollSlu, 20000, 8000, 0);
    salvato.segnaModificato();
    ASSERT_TRUE(salvato.salvaLavoro());
    ASSERT_EQ(riapriLavoro(salvato, l), 1);

    QRect posto;
    {
        TDlgVediDominio2 d(&l, nullptr);
        ASSERT_TRUE(mostra(d)) << "no OpenGL context under this display";
        d.RadioGroupTipoDom->voce(2)->click();
        d.RadioGroupSistema->voce(0)->click();
        d.ToolButtonVediOpzioniClick(1508);  // grid off
        d.Timer1Timer();                     // the mouse hint, once
        d.setGeometry(40, 50, 900, 700);
        QApplication::processEvents();
        posto = d.geometry();
        d.close();
    }
    ASSERT_TRUE(r.mostrata(10438));
    r.boxes.clear();
    {
        TDlgVediMomCurv v(&l, nullptr);
        ASSERT_TRUE(mostra(v));
        EXPECT_EQ(v.tipoDominio, 2);
        EXPECT_EQ(v.RadioGroupTipoDom->indice(), 2);
        EXPECT_EQ(v.sistemaRiferimento, 0);
        EXPECT_EQ(v.RadioGroupSistema->indice(), 0);
        EXPECT_EQ(v.vediGriglia, 0);
        EXPECT_EQ(v.geometry().size(), posto.size());
        ASSERT_TRUE(v.risultatiValidi);
        EXPECT_EQ(std::string(v.etichettaMx), "Mxg");
        v.Timer1Timer();
        EXPECT_FALSE(r.mostrata(10438));  // already shown by the domain viewer
        // And back: the moment-curvature viewer's choices reach the domain viewer.
        v.RadioGroupTipoDom->voce(3)->click();
        v.ToolButtonVediOpzioniClick(1508);
        v.setGeometry(60, 70, 880, 690);
        QApplication::processEvents();
        posto = v.geometry();
        v.close();
    }
    TDlgVediDominio2 d(&l, nullptr);
    ASSERT_TRUE(mostra(d));
    EXPECT_EQ(d.tipoDominio, 3);
    EXPECT_EQ(d.vediGriglia, 1);
    EXPECT_EQ(d.geometry().size(), posto.size());
    d.close();
}

}  // namespace
