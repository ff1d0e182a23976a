// Folders and job names with accented letters, as the user picks and types
// them in the real folder chooser and name box: the job lands in the folder
// chosen, under the name typed, both written on disk as the user named them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "foundations/Dialoghi.h"
#include "foundations/gui/TDlgSelezDir.h"
#include "model/gui/DialoghiInput.h"
#include "tests/frame/gui/SalvaConNome.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/CopioneModale.h"

namespace fs = std::filesystem;

namespace {

// The main window whose Open dialog answers the archive; the folder chooser
// and the name box are the real ones.
class FinestraArchivio : public FinestraProva {
  public:
    bool dialogoApri(const RichiestaFile& r, std::string& scelto) override {
        registro.push_back("apri:" + r.titolo);
        scelto = archivio;
        return true;
    }
    std::string archivio;
};

// "Utilità -> Apri lavoro archiviato…" with the archive of "Archivio ù"; the
// user browses to "Città" (which holds a job of that name already), answers
// No to overwriting it, reads the archive's name in the name box and types
// "Copia è". The job opens from "Città/Copia è.qvo", UTF-8 as typed, and no
// other folder or file appears beside them.
TEST(StradaCartelleAccentate, AnArchiveOpensIntoTheAccentedFolderUnderTheAccentedNameTyped) {
    TestCartella t;
    RisponditoreTest r;
    FinestraArchivio w;
    ASSERT_TRUE(w.nuovoLavoroSalvato(t.file("Archivio ù.qvo")));
    w.percorsoSalva = t.file("Archivio ù.zip");
    ASSERT_TRUE(w.archiviaLavoro());
    w.archivio = t.file("Archivio ù.zip");
    const std::string citta = t.file("Città/");
    fs::create_directories(citta + "Archivio ù.lav");
    const std::vector<std::string> primaDiAprire = nomiIn(t.percorso());

    QString nomeMostrato;
    UtenteFerri u(w);
    u.quando([] { return UtenteFerri::dialogo<TDlgSelezDir>() != nullptr; },
             [&] {
                 TDlgSelezDir& d = *UtenteFerri::dialogo<TDlgSelezDir>();
                 d.impostaCartella(t.percorso());
                 // Into "Città" by keys: its first letters, then Enter.
                 d.DirectoryListBox1->setFocus();
                 digita(d.DirectoryListBox1, QStringLiteral("Citt"));
                 ASSERT_NE(d.DirectoryListBox1->currentItem(), nullptr);
                 QTest::keyClick(d.DirectoryListBox1, Qt::Key_Return);
                 EXPECT_EQ(d.Label4->text(), QString::fromUtf8(t.file("Città").c_str()));
                 QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
             });
    u.quando([] { return UtenteFerri::dialogo<TDlgInputNome>() != nullptr; },
             [&] {
                 TDlgInputNome& d = *UtenteFerri::dialogo<TDlgInputNome>();
                 nomeMostrato = d.Edit1->text();
                 // Into the field (the window may not be active on a display
                 // shared with other tests: the keys go to the field itself).
                 QTest::mouseClick(d.Edit1, Qt::LeftButton);
                 ASSERT_EQ(d.focusWidget(), d.Edit1);
                 d.Edit1->selectAll();
                 digita(d.Edit1, QStringLiteral("Copia è"));
                 QTest::keyClick(d.Edit1, Qt::Key_Return);
             });
    r.boxes.clear();
    r.risposte = {Id::No};  // the job of that name in "Città" is not overwritten
    EXPECT_TRUE(w.apriArchivioLavoro());
    EXPECT_TRUE(u.finito());
    EXPECT_EQ(nomeMostrato, QStringLiteral("Archivio ù"));

    EXPECT_EQ(w.fileLavoro, t.file("Città/Copia è.qvo"));
    EXPECT_EQ(nomiIn(t.percorso()), primaDiAprire);
    EXPECT_EQ(nomiIn(citta), (std::vector<std::string>{"Archivio ù.lav", "Copia è.lav", "Copia è.qvo"}));
    EXPECT_TRUE(fs::exists(citta + "Copia è.lav/dati.qv2"));
    // Only the question answered No.
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 10431);
    // The job read back from there holds what was archived.
    w.chiudiLavoro();
    const std::string lavoro = t.file("Città/Copia è.qvo");
    w.apriLavoro(&lavoro);
    ASSERT_EQ(w.fileLavoro, lavoro);
    EXPECT_EQ(w.sollSlu->n[0], 20000.0);
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("Copia è"))) << w.windowTitle().toStdString();
}

}  // namespace

// Names typed with a dot of their own ("Ponte v1.5", "Ponte v1.6") in the
// real Save dialog: each becomes its own job, "<name>.qvo" with its own work
// folder beside it. The dot used to be taken for the extension: the file
// stayed without ".qvo", out of the Open dialog's list, and both jobs
// shared "Ponte v1.lav", the second save writing its data over the first's.
TEST(StradaCartelleAccentate, ANameWithADotOfItsOwnIsAJobOfItsOwn) {
    TestCartella t;
    RisponditoreTest r;
    const std::string cartella = t.file("Viadotto è/");
    fs::create_directories(cartella);
    FinestraSalvaVera w;
    w.avvia();
    w.premi("ToolButtonNew");
    datiLavoroNuovo(w);
    w.sollSlu->n[0] = 15000.0;
    salvaCome(w, "MnFileSave", cartella, QStringLiteral("Ponte v1.5"));
    EXPECT_EQ(w.fileLavoro, cartella + "Ponte v1.5.qvo");
    w.sollSlu->n[0] = 35000.0;
    w.segnaModificato();
    salvaCome(w, "MnFileSaveAs", cartella, QStringLiteral("Ponte v1.6"));
    EXPECT_EQ(w.fileLavoro, cartella + "Ponte v1.6.qvo");
    EXPECT_EQ(nomiIn(cartella), (std::vector<std::string>{"Ponte v1.5.lav", "Ponte v1.5.qvo", "Ponte v1.6.lav",
                                                         "Ponte v1.6.qvo"}));

    // The first job, opened through the real open, holds its own load.
    const std::string primo = cartella + "Ponte v1.5.qvo";
    w.chiudiLavoro();
    w.apriLavoro(&primo);
    ASSERT_EQ(w.fileLavoro, primo);
    EXPECT_EQ(w.sollSlu->n[0], 15000.0);
}

// A name typed with spaces at its ends in the real Save dialog is the job's
// name without them: "Trave " was saved as "Trave .qvo" beside "Trave .lav",
// a name that differs from the one the user reads in the caption.
TEST(StradaCartelleAccentate, SpacesAtTheEndsOfANameTypedAreLeftOut) {
    TestCartella t;
    RisponditoreTest r;
    const std::string cartella = t.file("Telai/");
    fs::create_directories(cartella);
    FinestraSalvaVera w;
    w.avvia();
    w.premi("ToolButtonNew");
    datiLavoroNuovo(w);
    salvaCome(w, "MnFileSave", cartella, QStringLiteral("Trave "));
    EXPECT_EQ(w.fileLavoro, cartella + "Trave.qvo");
    EXPECT_EQ(nomiIn(cartella), (std::vector<std::string>{"Trave.lav", "Trave.qvo"}));
    const std::string altra = t.file("Pilastri/");
    fs::create_directories(altra);
    w.segnaModificato();
    salvaCome(w, "MnFileSaveAs", altra, QStringLiteral("  Pilastro P1  .qvo"));
    EXPECT_EQ(w.fileLavoro, altra + "Pilastro P1.qvo");
    EXPECT_EQ(nomiIn(altra), (std::vector<std::string>{"Pilastro P1.lav", "Pilastro P1.qvo"}));
    EXPECT_TRUE(r.boxes.empty());
}
