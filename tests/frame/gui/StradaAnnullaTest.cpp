#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <optional>

#include "model/DatiArma.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "platform/ArchivioZip.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

// What the user cancelled is neither kept in memory nor written by the
// autosave that ticked while the editor was open: the job's data file and
// its numbered backup keep what the job held before.

namespace {

// The backups of the job, in their folder.
std::vector<std::string> backup(const FinestraProva& w) {
    std::vector<std::string> zip;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(w.cartellaLavoro + "Backup/", ec)) zip.push_back(e.path().string());
    std::sort(zip.begin(), zip.end());
    return zip;
}

// The job's data file inside a backup.
std::vector<unsigned char> datiNelBackup(const std::string& zip, const std::string& cartella) {
    EstrazioneZip e;
    if (!estraiZipPiatto(zip, cartella, e)) return {};
    return leggiByteFile(cartella + "/dati.qv2");
}

// A titled job saved with the 30 x 60 rectangle and four bars, then a change
// not saved yet (the load): the autosave has something to save.
struct LavoroSalvato {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    std::string lavoro = t.file("Pilastro.qvo");
    std::vector<unsigned char> datiSalvati;

    explicit LavoroSalvato(bool barre) {
        w.percorsoSalva = lavoro;
        w.sezioneVera = !barre;
        w.resize(900, 700);
        w.avvia();
        w.premi("ToolButtonNew");
        datiLavoroNuovo(w);
        w.premi("MnFileSave");
        EXPECT_EQ(w.fileLavoro, lavoro);
        w.sollSlu->n[0] = 25000.0;
        w.segnaModificato();
        datiSalvati = leggiByteFile(w.cartellaLavoro + "dati.qv2");
        EXPECT_FALSE(datiSalvati.empty());
    }

    // The tick while the editor is open writes nothing; after the editor is
    // closed the autosave comes by itself and saves the job as it is then.
    void autosaveDopoChiusura(const std::function<void()>& chiudi) {
        const std::size_t prima = backup(w).size();
        w.TimerBackupTimer();
        EXPECT_EQ(leggiByteFile(w.cartellaLavoro + "dati.qv2"), datiSalvati);
        EXPECT_EQ(backup(w).size(), prima);
        EXPECT_TRUE(w.controllaModificato());
        chiudi();
        QTRY_VERIFY_WITH_TIMEOUT(backup(w).size() == prima + 1, 5000);
        EXPECT_FALSE(w.controllaModificato());
        const auto dati = leggiByteFile(w.cartellaLavoro + "dati.qv2");
        EXPECT_NE(dati, datiSalvati);  // the load is saved
        EXPECT_EQ(datiNelBackup(backup(w).back(), t.file("estratto")), dati);
    }

    // The job as a new run finds it on disk.
    void riapri() {
        w.chiudiLavoro();
        w.apriLavoro(&lavoro);
        ASSERT_EQ(w.fileLavoro, lavoro);
        EXPECT_EQ(w.sollSlu->n[0], 25000.0);
    }
};

TEST(StradaAnnulla, SectionEditorCancelledAfterAnAutosaveTickKeepsTheDimensionsOnDisk) {
    LavoroSalvato l(false);
    FinestraProva& w = l.w;
    TDlgInputDatiSez sezione(&w);
    const Ripristina<TDlgInputDatiSez*> condivisa(DlgInputDatiSez, &sezione);

    w.premi("ToolbuttonDatiForma");
    QApplication::processEvents();
    ASSERT_TRUE(sezione.isVisible());
    // Base 50, leaving the field: the outline in memory is 50 x 60 while the editor is open.
    UtenteFerri::digita(sezione.Edit[0], "50");
    emit sezione.Edit[0]->editingFinished();
    ASSERT_EQ(w.formaSez->base, 50.0);

    l.autosaveDopoChiusura([&] { QTest::mouseClick(sezione.ButtonCancel, Qt::LeftButton); });
    EXPECT_FALSE(sezione.isVisible());
    EXPECT_EQ(w.formaSez->base, 30.0);
    l.riapri();
    EXPECT_EQ(w.formaSez->base, 30.0);
    EXPECT_EQ(w.formaSez->altezza, 60.0);
}

// The close box of the main window while the section or bar editor is open:
// the job in memory holds what the editor shows, not confirmed yet, and the
// question "save the changes?" would write it. As the File menu's Exit,
// disabled meanwhile, the close waits for the editor's OK or Cancel; the
// editor comes to the front. After its Cancel the program closes and saves
// the load changed before, never what the editor held.
TEST(StradaAnnulla, TheProgramClosesOnlyOnceTheEditorHasEnded) {
    for (const bool barre : {false, true}) {
        SCOPED_TRACE(barre ? "bars" : "section");
        LavoroSalvato l(barre);
        FinestraProva& w = l.w;
        TDlgInputDatiSez sezione(&w);
        const Ripristina<TDlgInputDatiSez*> condivisa(DlgInputDatiSez, &sezione);
        std::optional<EditorFerriProva> editorBarre;
        QDialog* editore = &sezione;
        if (barre) {
            editorBarre.emplace(w);
            editore = &editorBarre->dlg;
            w.premi("MnDatiFerri");
            QApplication::processEvents();
            ASSERT_TRUE(editore->isVisible());
            l.r.risposte = {Id::Yes};  // "Elimina tutte"
            QTest::mouseClick(editorBarre->dlg.BitBtnElimT, Qt::LeftButton);
            ASSERT_EQ(w.ferri->numFerri, 0);
        } else {
            w.premi("ToolbuttonDatiForma");
            QApplication::processEvents();
            ASSERT_TRUE(editore->isVisible());
            UtenteFerri::digita(sezione.Edit[0], "50");
            emit sezione.Edit[0]->editingFinished();
            ASSERT_EQ(w.formaSez->base, 50.0);
        }

        l.r.risposte = {Id::Yes};  // "Dati modificati. Vuoi salvare le modifiche?", should it come
        const std::size_t boxPrima = l.r.boxes.size();
        EXPECT_FALSE(w.close());
        EXPECT_EQ(l.r.boxes.size(), boxPrima);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(editore->isVisible());
        EXPECT_EQ(leggiByteFile(w.cartellaLavoro + "dati.qv2"), l.datiSalvati);

        QTest::mouseClick(barre ? editorBarre->dlg.ButtonCancel : sezione.ButtonCancel, Qt::LeftButton);
        EXPECT_FALSE(editore->isVisible());
        EXPECT_TRUE(w.close());
        EXPECT_TRUE(l.r.mostrata(10396));

        FinestraProva riaperta;
        riaperta.apriLavoro(&l.lavoro);
        ASSERT_EQ(riaperta.fileLavoro, l.lavoro);
        EXPECT_EQ(riaperta.sollSlu->n[0], 25000.0);
        EXPECT_EQ(riaperta.formaSez->base, 30.0);
        EXPECT_EQ(riaperta.formaSez->altezza, 60.0);
        EXPECT_EQ(riaperta.ferri->numFerri, 4);
    }
}

TEST(StradaAnnulla, BarEditorCancelledAfterAnAutosaveTickKeepsTheBarsOnDisk) {
    LavoroSalvato l(true);
    FinestraProva& w = l.w;
    EditorFerriProva barre(w);
    w.premi("MnDatiFerri");
    QApplication::processEvents();
    ASSERT_TRUE(barre.dlg.isVisible());
    // "Elimina tutte", answered Yes: no bars in memory while the editor is open.
    l.r.risposte = {Id::Yes};
    QTest::mouseClick(barre.dlg.BitBtnElimT, Qt::LeftButton);
    ASSERT_EQ(w.ferri->numFerri, 0);

    l.autosaveDopoChiusura([&] { QTest::mouseClick(barre.dlg.ButtonCancel, Qt::LeftButton); });
    EXPECT_FALSE(barre.dlg.isVisible());
    EXPECT_EQ(w.ferri->numFerri, 4);
    l.riapri();
    EXPECT_EQ(w.ferri->numFerri, 4);
}

// A dialog of the Data menu holds its changes until OK: the tick waits for it too.
TEST(StradaAnnulla, AutosaveWaitsForAModalDialog) {
    LavoroSalvato l(true);
    FinestraProva& w = l.w;
    QDialog d(&w);
    d.setModal(true);
    d.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &d);
    l.autosaveDopoChiusura([&] { d.reject(); });
}

// "Inserimento nel lato" and "Riordina lato" set the rule of the larger
// diameters (inside or outside): Cancel puts it back, OK marks the job
// modified and the rule is saved with it.
TEST(StradaAnnulla, SideToolsChangeTheLargerDiametersRuleOnlyOnOk) {
    LavoroSalvato l(true);
    FinestraProva& w = l.w;
    w.premi("MnFileSave");
    ASSERT_FALSE(w.controllaModificato());
    EditorFerriProva barre(w);
    const int prima = w.datiArma->diamMaggiori;
    const int altra = prima == 1 ? 2 : 1;
    // Item 0 "Interni" is the rule's 1, item 1 "Esterni" its 2.
    const int voceAltra = altra == 1 ? 0 : 1;

    struct Strumento {
        const char* nome;
        QPushButton* TDlgInputFerri::*pulsante;
    };
    for (const Strumento s : {Strumento{"Inserimento nel lato", &TDlgInputFerri::BitBtnInsLato},
                              Strumento{"Riordina lato", &TDlgInputFerri::BitBtnRior}}) {
        SCOPED_TRACE(s.nome);
        auto usaStrumento = [&] {
            UtenteFerri u(w);
            const bool inserisci = s.pulsante == &TDlgInputFerri::BitBtnInsLato;
            if (inserisci)
                u.rispondi<TDlgInsFerLato>([&](TDlgInsFerLato& d) { d.RadioGroup1->impostaIndice(voceAltra); });
            else
                u.rispondi<TDlgOrdFerLato>([&](TDlgOrdFerLato& d) { d.RadioGroup1->impostaIndice(voceAltra); });
            QTest::mouseClick(barre.dlg.*s.pulsante, Qt::LeftButton);
            EXPECT_TRUE(u.finito());
            EXPECT_FALSE(u.scaduto);
            EXPECT_EQ(w.datiArma->diamMaggiori, altra);
        };

        w.premi("MnDatiFerri");
        QApplication::processEvents();
        ASSERT_TRUE(barre.dlg.isVisible());
        usaStrumento();
        QTest::mouseClick(barre.dlg.ButtonCancel, Qt::LeftButton);
        EXPECT_EQ(w.datiArma->diamMaggiori, prima);
        EXPECT_FALSE(w.controllaModificato());

        w.premi("MnDatiFerri");
        QApplication::processEvents();
        usaStrumento();
        QTest::mouseClick(barre.dlg.BitBtnAnn, Qt::LeftButton);
        EXPECT_EQ(w.datiArma->diamMaggiori, prima);
        usaStrumento();
        QTest::mouseClick(barre.dlg.ButtonOk, Qt::LeftButton);
        EXPECT_EQ(w.datiArma->diamMaggiori, altra);
        EXPECT_TRUE(w.controllaModificato());
        w.premi("MnFileSave");
        w.chiudiLavoro();
        w.apriLavoro(&l.lavoro);
        EXPECT_EQ(w.datiArma->diamMaggiori, altra);
        // Back to the first rule for the next tool.
        w.datiArma->diamMaggiori = prima;
        w.segnaModificato();
        w.premi("MnFileSave");
    }
}

}  // namespace
