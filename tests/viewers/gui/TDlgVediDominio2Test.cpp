// The domain viewer's window under Xvfb: opened on a verified job it builds
// the domain, checks the combinations and shows the domain on its OpenGL
// panel; the axis system and the domain type; the display-options dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Calcoli.h"
#include "foundations/Globali.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/SupportoDominio.h"
#include "viewers/gui/TDlgParamVisibDom.h"
#include "viewers/gui/TDlgVediDominio2.h"

namespace fs = std::filesystem;

namespace {

using Finestra = FinestraDominio;

// The "Trave" job with three combinations, verified by the calculation,
// saved and opened again as the user opens it.
struct VediDominio : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    ImpostaUnita unita{kUnitaTecniche};
    Quarvo2Base w;
    Finestra l;

    void SetUp() override {
        r.rispostaPredefinita = Id::No;
        metodoCalcolo = 1;
        preparaLavoroTrave(w, t.percorso());
        aggiungiCombinazione(*w.sollSlu, 20000, 8000, 0);   // inside
        aggiungiCombinazione(*w.sollSlu, 20000, 40000, 0);  // outside
        aggiungiCombinazione(*w.sollSlu, 100000, 2000, 3000);
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        ASSERT_EQ(eseguiCalcolo(l), 1);
        r.boxes.clear();
    }
    static bool mostra(TDlgVediDominio2& v) {
        if (v.OpenGLLumoPanel1 == nullptr) return false;
        v.show();
        if (!QTest::qWaitForWindowExposed(&v)) return false;
        for (int i = 0; i < 20 && !v.OpenGLLumoPanel1->contestoPronto(); ++i) QTest::qWait(10);
        QApplication::processEvents();
        return v.OpenGLLumoPanel1->contestoPronto();
    }
};

int pixelDelColore(const QImage& img, Colore c) {
    const QRgb atteso = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (atteso & 0xFFFFFF)) ++n;
    return n;
}

TEST_F(VediDominio, OpensOnAVerifiedJobAndShowsTheDomain) {
    TDlgVediDominio2 v(&l, nullptr);
    ASSERT_TRUE(mostra(v)) << "no OpenGL context under this display";
    // The settings file, written at the first opening.
    EXPECT_EQ(fs::file_size(l.cartellaProgramma + "Dati_cfg_dominio.qv2"), 146u);
    EXPECT_EQ(v.numMeridiani, 100);
    EXPECT_EQ(v.sistemaRiferimento, 1);
    EXPECT_EQ(v.RadioGroupSistema->indice(), 1);
    EXPECT_EQ(v.RadioGroupTipoDom->indice(), 0);
    EXPECT_EQ(l.costruzioni, 1);
    EXPECT_TRUE(r.boxes.empty());
    // Grids allocated and every combination checked.
    EXPECT_EQ(l.dominio.righeDominio, 100);
    ASSERT_EQ(v.combinazioni.size(), 3u);
    EXPECT_EQ(v.combinazioni[0].tipoVerifica, kVerificaRaggio);
    EXPECT_GT(v.combinazioni[0].resistenza / v.combinazioni[0].sollecitazione, 1.0);
    EXPECT_LT(v.combinazioni[1].resistenza / v.combinazioni[1].sollecitazione, 1.0);
    EXPECT_EQ(v.ComboBoxCombi->count(), 3);
    EXPECT_TRUE(v.GroupBoxSinComb->isVisibleTo(&v));
    EXPECT_EQ(v.LabelNrd->text(), QStringLiteral("Nrd (Ton):"));
    EXPECT_EQ(v.LabelMxS->text(), QStringLiteral("MxiS (Tonm):"));
    EXPECT_TRUE(v.fdc->vista.ruotaConMouse);

    // The frame: the background with the domain's meridians over it.
    v.OpenGLLumoPanel1->update();
    QApplication::processEvents();
    const QImage img = v.OpenGLLumoPanel1->grabFramebuffer();
    ASSERT_FALSE(img.isNull());
    const int sfondo = pixelDelColore(img, v.coloreSfondo);
    const int meridiani = pixelDelColore(img, v.coloreMeridiani);
    EXPECT_GT(sfondo, img.width() * img.height() / 4);
    // The domain fills a good part of the panel, not a speck in a corner.
    EXPECT_GT(meridiani, 2000);
    int xMin = img.width(), xMax = 0;
    const QRgb grigio = qRgb(0x80, 0x80, 0x80);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (grigio & 0xFFFFFF)) {
                xMin = std::min(xMin, x);
                xMax = std::max(xMax, x);
            }
    EXPECT_GT(xMax - xMin, img.width() / 3);
    if (const char* f = std::getenv("QUARVO_SALVA_FRAME")) img.save(QString::fromLocal8Bit(f));
    v.close();
}

TEST_F(VediDominio, AxisSystemChangeRebuildsAndWritesTheSettings) {
    TDlgVediDominio2 v(&l, nullptr);
    ASSERT_TRUE(mostra(v));
    ASSERT_EQ(l.costruzioni, 1);
    // The item already selected: nothing happens.
    v.RadioGroupSistema->voce(1)->click();
    EXPECT_EQ(l.costruzioni, 1);
    fs::remove(v.fileImpostazioni);
    v.RadioGroupSistema->voce(0)->click();
    EXPECT_EQ(v.sistemaRiferimento, 0);
    EXPECT_EQ(l.costruzioni, 2);
    EXPECT_EQ(v.LabelMxS->text(), QStringLiteral("MxgS (Tonm):"));
    ImpostazioniDominio letto;
    letto.fileImpostazioni = v.fileImpostazioni;
    ASSERT_EQ(letto.leggiImpostazioni(), 1);
    EXPECT_EQ(letto.sistemaRiferimento, 0);
    EXPECT_EQ(v.combinazioni.size(), 3u);
    EXPECT_EQ(v.combinazioni[0].tipoVerifica, kVerificaRaggio);
    v.close();
}

TEST_F(VediDominio, DomainTypesSetTheView) {
    TDlgVediDominio2 v(&l, nullptr);
    ASSERT_TRUE(mostra(v));
    struct Caso {
        int tipo;
        float rx, ry, rz;
        bool ruota;
    };
    // Mx-N and My-N views have fixed rotations; plan and 3-D follow the presets.
    const Caso casi[] = {{2, -90, 90, 180, false}, {3, 0, 90, 0, false}, {1, 0, 0, 0, false}, {0, -45, 0, -25, true}};
    for (const Caso& c : casi) {
        v.RadioGroupTipoDom->voce(c.tipo)->click();
        EXPECT_EQ(v.tipoDominio, c.tipo);
        EXPECT_EQ(v.fdc->vista.rotazione[0], c.rx) << c.tipo;
        EXPECT_EQ(v.fdc->vista.rotazione[1], c.ry) << c.tipo;
        EXPECT_EQ(v.fdc->vista.rotazione[2], c.rz) << c.tipo;
        EXPECT_EQ(v.fdc->vista.ruotaConMouse, c.ruota) << c.tipo;
        ImpostazioniDominio letto;
        letto.fileImpostazioni = v.fileImpostazioni;
        ASSERT_EQ(letto.leggiImpostazioni(), 1);
        EXPECT_EQ(letto.tipoDominio, c.tipo);
    }
    v.close();
}

// The display-options dialog: every field checked, the counts refuse 0.
TEST_F(VediDominio, OptionsDialogChecksItsFields) {
    TDlgVediDominio2 v(&l, nullptr);
    ASSERT_TRUE(mostra(v));
    struct Caso {
        QLineEdit* TDlgParamVisibDom::*campo;
        const char* testo;
        bool accettato;
    };
    const Caso casi[] = {
        {&TDlgParamVisibDom::EditNumMeridiani, "0", false},   {&TDlgParamVisibDom::EditNumMeridiani, "1001", false},
        {&TDlgParamVisibDom::EditNumMeridiani, "1000", true}, {&TDlgParamVisibDom::EditSuddCampi, "0", false},
        {&TDlgParamVisibDom::EditSuddCampi, "1", true},       {&TDlgParamVisibDom::EditRappMN, "0.05", false},
        {&TDlgParamVisibDom::EditRappMN, "0,5", false},       {&TDlgParamVisibDom::EditPassoM, "0.0", false},
        {&TDlgParamVisibDom::EditLimiteN, "0", false},        {&TDlgParamVisibDom::EditLimiteN, "9999999", true},
    };
    for (const Caso& c : casi) {
        r.boxes.clear();
        TDlgParamVisibDom d(&v);
        (d.*c.campo)->setText(QString::fromLatin1(c.testo));
        d.accept();
        EXPECT_EQ(d.result(), c.accettato ? 1 : 0) << c.testo;
        EXPECT_EQ(r.boxes.empty(), c.accettato) << c.testo;
    }
    EXPECT_EQ(v.limiteN, 9999999.0);
    EXPECT_EQ(v.puntiPerCampo, 1);
    v.close();
}

// Through the viewer's options command: Cancel changes nothing; OK with new
// counts writes the settings and rebuilds the domain with them.
TEST_F(VediDominio, OptionsOkRebuildsWithTheNewCounts) {
    TDlgVediDominio2 v(&l, nullptr);
    ASSERT_TRUE(mostra(v));
    const auto rispondi = [&](bool ok) {
        QTimer::singleShot(0, [ok] {
            auto* d = dynamic_cast<TDlgParamVisibDom*>(QApplication::activeModalWidget());
            if (d == nullptr) return;
            d->EditNumMeridiani->setText(QStringLiteral("20"));
            d->EditSuddCampi->setText(QStringLiteral("10"));
            d->ButtonPredNeroClick();
            if (ok)
                d->accept();
            else
                d->reject();
        });
    };
    rispondi(false);
    EXPECT_FALSE(v.opzioniVisualizzazione());
    EXPECT_EQ(v.numMeridiani, 100);
    EXPECT_EQ(v.coloreSfondo, 0xFFFFFFu);
    EXPECT_EQ(l.costruzioni, 1);
    rispondi(true);
    EXPECT_TRUE(v.opzioniVisualizzazione());
    EXPECT_EQ(v.numMeridiani, 20);
    EXPECT_EQ(v.coloreSfondo, 0x000000u);
    EXPECT_EQ(l.costruzioni, 2);
    EXPECT_EQ(l.dominio.righeDominio, 20);
    EXPECT_EQ(l.dominio.colonneDominio, 10);
    ImpostazioniDominio letto;
    letto.fileImpostazioni = v.fileImpostazioni;
    ASSERT_EQ(letto.leggiImpostazioni(), 1);
    EXPECT_EQ(letto.numMeridiani, 20);
    EXPECT_EQ(letto.coloreSfondo, 0x000000u);
    v.close();
}

// In SI units the dialog shows the steps in kN and stores them in t.
TEST_F(VediDominio, OptionsDialogInSIUnits) {
    TDlgVediDominio2 v(&l, nullptr);
    ASSERT_TRUE(mostra(v));
    ImpostaUnita si{kUnitaSI};
    v.passoM = 10.0;
    TDlgParamVisibDom d(&v);
    EXPECT_EQ(d.EditPassoM->text(), QStringLiteral("98.1"));
    d.EditPassoM->setText(QStringLiteral("981"));
    d.accept();
    ASSERT_EQ(d.result(), 1);
    EXPECT_NEAR(v.passoM, 100.0, 1e-9);
    v.close();
}

}  // namespace
