// The settings as a user changes them: through the Options menu and the
// dialogs of the main window, written, and found again, in force, when the
// program starts the next time.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDockWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"
#include "foundations/Globali.h"
#include "foundations/Unita.h"
#include "foundations/gui/PaintBox.h"
#include "engine/RisulSez2.h"
#include "frame/CommonQvoDrv.h"
#include "model/DatiCad.h"
#include "frame/gui/TDlgConfQvoDrv.h"
#include "frame/gui/TDlgDatiCad.h"
#include "frame/gui/TDlgDatiCreazLavoro.h"
#include "foundations/gui/TdlgPianIns2D.h"
#include "frame/gui/TDlgOpziStamRel.h"
#include "frame/gui/TDlgParamVisib.h"
#include "frame/gui/TDlgRotOrig.h"
#include "platform/gui/GruppoRadio.h"
#include "reports/ImpostazioniRelazione.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// The settings as the program starts them, put back after the test.
struct ImpostazioniRipristinate {
    ~ImpostazioniRipristinate() {
        Quarvo2Base c;
        c.configDefault();
        etichettaMPa = 0;
        sollecitazioniK = 0;
        impostaEtichetteUnita();
    }
};

// A configuration written as the program writes it, so that the start asks nothing.
void scriviConfigurazionePredefinita(const TestCartella& t) {
    Quarvo2Base c;
    PaintBox superficie;
    FDC dispositivo(&c, &superficie.tela(), -20, 20, 20, -20);
    c.fdc = &dispositivo;
    c.datiCad = std::make_unique<DatiCad>(&c, 1);
    c.fileConfig = t.file("Dati_cfg.qv2");
    c.configDefault();
    ASSERT_TRUE(c.scriviConfig());
    c.fdc = nullptr;
}

// Runs `azione` on the modal dialog of class T once it is open.
template <class T>
void sulDialogo(QObject* contesto, std::function<void(T*)> azione) {
    auto* attesa = new QTimer(contesto);
    attesa->setInterval(5);
    QObject::connect(attesa, &QTimer::timeout, [attesa, azione] {
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!d) return;
        attesa->stop();
        attesa->deleteLater();
        azione(d);
    });
    attesa->start();
}

TEST(StradaImpostazioni, GeneralSettingsHoldAfterARestartAndRuleTheCommands) {
    TestCartella t;
    RisponditoreTest r;
    ImpostazioniRipristinate ripristino;
    scriviConfigurazionePredefinita(t);
    {
        FinestraProva w;
        w.impostazioniVere = true;
        w.avvia();
        ASSERT_EQ(metodoCalcolo, 1);
        EXPECT_FALSE(w.voce("MnCalcVerTuttoTa")->isEnabled());
        sulDialogo<TDlgConfQvoDrv>(&w, [](TDlgConfQvoDrv* d) {
            d->RadioGroupUnita->voce(0)->click();   // kg
            d->RadioGroupMetodo->voce(1)->click();  // allowable stresses
            d->EditSalvAut->setText("5");
            d->ButtonOk->click();
        });
        w.premi("MnOpziConf");
        EXPECT_EQ(w.registro, std::vector<std::string>{"editore:ImpostazioniGenerali"});
        // In force at once: the commands of the method, the unit labels, the autosave.
        EXPECT_TRUE(w.voce("MnCalcVerTuttoTa")->isEnabled());
        EXPECT_FALSE(w.voce("MnCalcVerTuttoSl")->isEnabled());
        EXPECT_EQ(std::string(umForzaBase), "Kg");
        EXPECT_EQ(w.TimerBackup->interval(), 5 * 60000);
        EXPECT_TRUE(w.TimerBackup->isActive());
        w.close();
    }
    unitaTecniche = 0;
    metodoCalcolo = 1;
    impostaEtichetteUnita();
    {
        FinestraProva w;
        w.avvia();
        EXPECT_EQ(unitaTecniche, 1);
        EXPECT_EQ(metodoCalcolo, 0);
        EXPECT_EQ(std::string(umForzaBase), "Kg");
        EXPECT_TRUE(w.voce("MnCalcVerTuttoTa")->isEnabled());
        EXPECT_FALSE(w.voce("MnCalcVerTuttoSl")->isEnabled());
        // The autosave interval is not stored: every start has 10 minutes.
        EXPECT_EQ(w.minutiAutosave, 10);
        EXPECT_EQ(w.TimerBackup->interval(), 10 * 60000);
        w.close();
    }
    EXPECT_TRUE(r.boxes.empty());
}

TEST(StradaImpostazioni, DisplaySettingsHoldAfterARestartAndDrawTheSection) {
    TestCartella t;
    RisponditoreTest r;
    ImpostazioniRipristinate ripristino;
    scriviConfigurazionePredefinita(t);
    {
        FinestraProva w;
        w.impostazioniVere = true;
        w.avvia();
        sulDialogo<TDlgParamVisib>(&w, [](TDlgParamVisib* d) {
            d->ButtonPredNero->click();
            d->CheckBoxVediNumBarre->setChecked(false);
            d->RadioVisPan->impostaIndice(0);  // hide the panel
            d->ButtonOk->click();
        });
        w.vediNumBarre = 1;
        w.premi("ToolButtonParamVisib");
        EXPECT_EQ(w.vediNumBarre, 0);
        EXPECT_TRUE(w.PanelLato->isHidden());
        w.close();
    }
    impostaColoriSchermo();
    {
        FinestraProva w;
        w.avvia();
        EXPECT_EQ(w.vediNumBarre, 0);
        EXPECT_EQ(coloreSfondo, 0u);
        EXPECT_EQ(coloreFerri, 0xFFFF00u);
        EXPECT_TRUE(w.PanelLato->isHidden());
        // The section is drawn on the black background.
        w.ridisegna();
        w.PaintBox1->repaint();
        QApplication::processEvents();
        EXPECT_EQ(w.PaintBox1->coloreSfondo(), 0u);
        w.close();
    }
    EXPECT_TRUE(r.boxes.empty());
}

// The header line chosen in the report options is in the report that the
// next start's calculation writes.
TEST(StradaImpostazioni, ReportHeaderHoldsAfterARestartAndIsInTheReport) {
    TestCartella t;
    RisponditoreTest r;
    MetodoSalvato m;
    ImpostazioniRipristinate ripristino;
    scriviConfigurazionePredefinita(t);
    {
        FinestraProva w;
        w.impostazioniVere = true;
        w.avvia();
        sulDialogo<TDlgOpziStamRel>(&w, [](TDlgOpziStamRel* d) {
            d->EditRig[0]->setText("STUDIO TECNICO BIANCHI");
            d->Button1->click();
            d->ButtonOk->click();
        });
        w.premi("MnOpziRel");
        w.close();
    }
    {
        FinestraProva w;
        w.avvia();
        EXPECT_EQ(w.intestazione[0], "STUDIO TECNICO BIANCHI");
        fs::create_directories(w.cartellaLavoro);
        datiLavoroNuovo(w);
        w.tipoEditor = 0;
        w.percorsoEditor.clear();
        w.calcoloVero = true;
        metodoCalcolo = 1;
        w.progettoBarre = 0;
        w.progettoStaffe = 0;
        r.rispostaPredefinita = Id::No;  // no results view
        ASSERT_EQ(w.eseguiCalcolo(), 1);
        const std::string relazione = w.cartellaLavoro + "Relaz.rtf";
        ASSERT_TRUE(fs::exists(relazione));
        std::ifstream in(relazione, std::ios::binary);
        const std::string rtf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_NE(rtf.find("STUDIO TECNICO BIANCHI"), std::string::npos);
        w.close();
    }
}

// The print layout command (991) edits the drawing options and writes them.
TEST(StradaImpostazioni, PrintLayoutHoldsAfterARestart) {
    TestCartella t;
    RisponditoreTest r;
    ImpostazioniRipristinate ripristino;
    scriviConfigurazionePredefinita(t);
    {
        FinestraProva w;
        w.avvia();
        sulDialogo<TDlgRotOrig>(&w, [](TDlgRotOrig* d) {
            EXPECT_FALSE(d->EditX->isEnabled());  // centred: no coordinates
            d->RadioButtonCoo->click();
            EXPECT_TRUE(d->EditX->isEnabled());
            d->EditX->setText("120");
            d->EditY->setText("35");
            d->RadioGroupRot->voce(3)->click();
            d->CheckBoxColori->setChecked(false);
            d->RadioButtonGrafico->click();
            EXPECT_FALSE(d->FontName->isEnabled());
            d->ButtonOk->click();
        });
        w.comandi->eseguiMenuEsec(991);
        EXPECT_EQ(w.datiCad->rotazione, 3);
        w.close();
    }
    {
        FinestraProva w;
        w.avvia();
        EXPECT_EQ(w.datiCad->rotazione, 3);
        EXPECT_EQ(w.datiCad->modoOrigine, 1);
        EXPECT_EQ(w.datiCad->origineX, 120);
        EXPECT_EQ(w.datiCad->origineY, 35);
        EXPECT_EQ(w.datiCad->stampaColori, 0);
        EXPECT_EQ(w.datiCad->tipoFont, 0);
        EXPECT_EQ(w.datiCad->nomeFont, "Arial");  // not offered here, kept
        w.close();
    }
    EXPECT_TRUE(r.boxes.empty());
}

// OK in the drawing options and in the grid dialog without a change keeps
// every stored value exactly, however many decimals the fields show; a field
// the user changed still takes what was typed.
TEST(StradaImpostazioni, OkWithoutAChangeKeepsTheExactValues) {
    TestCartella t;
    RisponditoreTest r;
    ImpostazioniRipristinate ripristino;
    scriviConfigurazionePredefinita(t);
    const FinestraMondo limiti{-12.345, 33.3333, 47.125, -0.0625};
    {
        FinestraProva w;
        w.opzioniDisegnoVere = true;
        w.avvia();
        w.datiCad->altezzaTestoQuote = 2.125f;
        w.datiCad->scala = 12.345f;
        w.datiCad->versioneDxf = 2004.125f;
        w.fdc->passoGriglia = 0.0625;
        w.fdc->passoSnap = 0.0125;
        w.fdc->limitiGriglia = limiti;
        for (int volta = 0; volta < 2; ++volta) {
            sulDialogo<TDlgDatiCad>(&w, [](TDlgDatiCad* d) {
                EXPECT_EQ(d->EditTxtQuo->text(), "2.12");  // shown rounded
                d->ButtonOk->click();
            });
            w.premi("MnOpziCad");
            sulDialogo<TdlgPianIns2D>(&w, [](TdlgPianIns2D* d) {
                EXPECT_EQ(d->EditPassoSnap->text(), "0.013");
                d->ButtonOk->click();
            });
            w.premi("MnOpziGrid");
        }
        EXPECT_EQ(w.datiCad->altezzaTestoQuote, 2.125f);
        EXPECT_EQ(w.datiCad->scala, 12.345f);
        EXPECT_EQ(w.datiCad->versioneDxf, 2004.125f);
        EXPECT_EQ(w.fdc->passoGriglia, 0.0625);
        EXPECT_EQ(w.fdc->passoSnap, 0.0125);
        EXPECT_EQ(w.fdc->limitiGriglia.xMin, limiti.xMin);
        EXPECT_EQ(w.fdc->limitiGriglia.yMax, limiti.yMax);
        EXPECT_EQ(w.fdc->limitiGriglia.xMax, limiti.xMax);
        EXPECT_EQ(w.fdc->limitiGriglia.yMin, limiti.yMin);
        // A field that was changed takes the number typed.
        sulDialogo<TDlgDatiCad>(&w, [](TDlgDatiCad* d) {
            d->EditScala->setText("50");
            d->ButtonOk->click();
        });
        w.premi("MnOpziCad");
        sulDialogo<TdlgPianIns2D>(&w, [](TdlgPianIns2D* d) {
            d->EditPassoGri->setText("0.5");
            d->ButtonOk->click();
        });
        w.premi("MnOpziGrid");
        EXPECT_EQ(w.datiCad->scala, 50.0f);
        EXPECT_EQ(w.datiCad->altezzaTestoQuote, 2.125f);
        EXPECT_EQ(w.fdc->passoGriglia, 0.5);
        EXPECT_EQ(w.fdc->passoSnap, 0.0125);
        w.close();
    }
    {
        FinestraProva w;
        w.avvia();
        EXPECT_EQ(w.datiCad->altezzaTestoQuote, 2.125f);
        EXPECT_EQ(w.datiCad->scala, 50.0f);
        w.close();
    }
    EXPECT_TRUE(r.boxes.empty());
}

// The job information from the Data menu: a change of the author, even of its
// letter case alone, is taken and marks the job modified; Cancel takes nothing.
TEST(StradaImpostazioni, JobInformationTakesTheAuthorAsTyped) {
    TestCartella t;
    RisponditoreTest r;
    scriviConfigurazionePredefinita(t);
    FinestraProva w;
    w.infoVera = true;
    w.avvia();
    w.autore = "ing. rossi";
    w.note = "prima riga";
    w.dataSalvataggio = {2024, 3, 9, 14, 5, 7};
    w.versioneLavoro = {1, 2, 3, 45};
    w.dataProgrammaLavoro = {1, 2, 2024};
    const std::pair<QString, bool> casi[] = {{"ing. rossi", false}, {"Ing. Rossi", true}};
    for (const auto& [autore, modificato] : casi) {
        SCOPED_TRACE(autore.toStdString());
        w.cancellaModificato();
        sulDialogo<TDlgDatiCreazLavoro>(&w, [autore = autore](TDlgDatiCreazLavoro* d) {
            EXPECT_EQ(d->Label1->text(), "Ultima modifica: 9/3/2024 - 14:05:07");
            EXPECT_EQ(d->Label2->text(), "Con la versione 1.2.3  Build 45 - 1/2/2024");
            d->EditAutore->setText(autore);
            d->ButtonOk->click();
        });
        w.premi("MnDatiCreazLavoro");
        EXPECT_EQ(w.autore, autore.toStdString());
        EXPECT_EQ(w.controllaModificato(), modificato);
    }
    w.cancellaModificato();
    sulDialogo<TDlgDatiCreazLavoro>(&w, [](TDlgDatiCreazLavoro* d) {
        d->EditAutore->setText("altro");
        d->ButtonCancel->click();
    });
    w.premi("MnDatiCreazLavoro");
    EXPECT_EQ(w.autore, "Ing. Rossi");
    EXPECT_FALSE(w.controllaModificato());
}

// The job's author and notes are no calculation data: changed alone after a
// calculation, they leave its results, which the report then reads, also
// after the job is saved and opened again.
TEST(StradaImpostazioni, EditingOnlyTheJobInformationKeepsTheResults) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window at the end of the calculation
    FinestraProva w;
    w.calcoloVero = true;
    w.infoVera = true;
    const std::string lavoro = t.file("Trave.qvo");
    ASSERT_TRUE(w.nuovoLavoroSalvato(lavoro));
    w.premi("MnCalcVerTuttoSl");
    const std::string risultati = w.cartellaLavoro + "risult.ris";
    ASSERT_TRUE(fs::exists(risultati));
    sulDialogo<TDlgDatiCreazLavoro>(&w, [](TDlgDatiCreazLavoro* d) {
        d->EditAutore->setFocus();
        QTest::keyClicks(d->EditAutore, "Ing. Bianchi");
        d->Memo1->setFocus();
        QTest::keyClicks(d->Memo1, "trave di bordo");
        d->ButtonOk->click();
    });
    w.premi("MnDatiCreazLavoro");
    EXPECT_EQ(w.autore, "Ing. Bianchi");
    EXPECT_TRUE(w.controllaModificato());
    EXPECT_TRUE(fs::exists(risultati));
    w.premi("MnFileSave");
    w.chiudiLavoro();
    w.apriLavoro(&lavoro);
    ASSERT_EQ(w.fileLavoro, lavoro);
    EXPECT_EQ(w.autore, "Ing. Bianchi");
    EXPECT_EQ(w.note, "trave di bordo");
    // What the report, the results window and the viewers read.
    r.boxes.clear();
    RisulSez2 letti;
    EXPECT_TRUE(w.caricaRisultatiDelLavoro(letti, nullptr, nullptr));
    EXPECT_TRUE(r.boxes.empty());
}

}  // namespace
