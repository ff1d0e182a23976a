// Folders and job names with accented letters, as the user picks and types
// them in the real folder chooser and name box: the job lands in the folder
// chosen, under the name typed, both written on disk as the user named them.
#include <gtest/gtest.h>

#include <QApplication>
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
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/TestEnv.h"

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

// Types the text on the widget key by key, accented letters included (the
// key of a Latin-1 letter is its capital's code).
void digita(QWidget* w, const QString& testo) {
    for (const QChar c : testo) {
        const auto tasto = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, w, tasto, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, tasto, QString(c), Qt::NoModifier);
    }
}

// The names in a folder, as the file system holds them.
std::vector<std::string> nomiIn(const std::string& cartella) {
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(cartella)) nomi.push_back(e.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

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
