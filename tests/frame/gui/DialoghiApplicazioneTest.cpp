// The small application dialogs (notice box, About box, job information),
// the print layout dialog, the default printer's page and the grid columns.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/StampantePredefinita.h"
#include "foundations/gui/TDlgQuadro.h"
#include "foundations/gui/TDlgSelezDir.h"
#include "model/DatiCad.h"
#include "frame/ProgGenBase.h"
#include "frame/gui/TAboutBox2.h"
#include "frame/gui/TDlgDatiCreazLavoro.h"
#include "frame/gui/TDlgRotOrig.h"
#include "platform/gui/GrigliaStringhe.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/Testo.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// ---------------------------------------------------------------- notice box

// The box is as wide as its text's characters at the average width, plus 100 pixels.
TEST(TDlgQuadro, WidthFollowsTheNumberOfCharacters) {
    // The box has no parent and is reused for three message keys, so each mostraMessaggio call
    // must size it afresh from its new text rather than keep the width of the previous one.
    TDlgQuadro q(nullptr);
    // The expected width is the label's character count times this average plus 100; with an
    // average of 7 pixels, a 30-character text gives 30 * 7 + 100 = 310.
    const int media = QFontMetrics(q.font()).averageCharWidth();
    for (int chiave : {20138, 20137, 10297}) {
        q.mostraMessaggio(chiave, 0);
        // The count is taken from the label after the call, so the width is checked against the
        // text actually shown.
        const int caratteri = static_cast<int>(q.Label1->text().size());
        EXPECT_EQ(q.Label1->text(), qs(testoMessaggio(chiave)));
        EXPECT_EQ(q.width(), caratteri * media + 100) << chiave;
        EXPECT_TRUE(q.isVisible());  // until the caller hides it
    }
    // The label is set directly and then mostra is called, so the width rule belongs to mostra
    // itself and not only to loading a message key.
    q.Label1->setText(QString(30, 'x'));
    q.mostra(0);
    EXPECT_EQ(q.width(), 30 * media + 100);
    // mostra also takes the window title from the message catalogue.
    EXPECT_EQ(q.windowTitle(), qs(testoMessaggio(20108)));
    // It is hidden by hand because the box stays visible after each show, as the loop asserts.
    q.hide();
}

// ---------------------------------------------------------------- About box

TEST(TAboutBox2, ShowsVersionAddressAndMailbox) {
    const int versione[4] = {2, 7, 1, 13};
    // The four version parts are joined by dots, then two spaces, "Build" and the last part, then
    // day/month/year without leading zeros.
    EXPECT_EQ(testoVersioneAbout(versione, 5, 11, 2026), "Versione: 2.7.1  Build 13 - 5/11/2026");
    TAboutBox2 a;
    EXPECT_EQ(a.windowTitle(), "Informazioni sul programma");
    EXPECT_EQ(a.indirizzoWeb(), "http://" + qs(hostWeb));
    EXPECT_EQ(a.LabelEMail->text(), qs(emailSupporto));
    EXPECT_EQ(a.linkEMail(), "mailto:" + qs(emailSupporto) + "?subject=info");
    // Only the prefix is compared; the release date after the dash is checked through its year on
    // the next line.
    EXPECT_TRUE(a.LabelVers->text().startsWith(
        QString("Versione: %1.%2.%3  Build %4 - ")
            .arg(versioneProgramma[0])
            .arg(versioneProgramma[1])
            .arg(versioneProgramma[2])
            .arg(versioneProgramma[3])));
    EXPECT_TRUE(a.Label3->text().contains(QString::number(dataRilascio[2])));
    // The release date array holds day, month and year at indexes 0, 1 and 2. These lines only
    // keep each part within a plausible range.
    EXPECT_GE(dataRilascio[2], 2024);
    EXPECT_GE(dataRilascio[1], 1);
    EXPECT_LE(dataRilascio[1], 12);
    EXPECT_GE(dataRilascio[0], 1);
    EXPECT_LE(dataRilascio[0], 31);
    // Hover colours.
    auto colore = [](const QLabel* l) { return l->palette().color(QPalette::WindowText); };
    // Each highlighted label turns red and the other turns blue; nullptr turns both blue, so at
    // most one label is red at a time.
    a.evidenzia(a.LabelURL);
    EXPECT_EQ(colore(a.LabelURL), QColor(Qt::red));
    EXPECT_EQ(colore(a.LabelEMail), QColor(Qt::blue));
    a.evidenzia(a.LabelEMail);
    EXPECT_EQ(colore(a.LabelURL), QColor(Qt::blue));
    EXPECT_EQ(colore(a.LabelEMail), QColor(Qt::red));
    a.evidenzia(nullptr);
    EXPECT_EQ(colore(a.LabelURL), QColor(Qt::blue));
    EXPECT_EQ(colore(a.LabelEMail), QColor(Qt::blue));
}

// ---------------------------------------------------------------- job information

TEST(TDlgDatiCreazLavoro, LinesOnTheLastSave) {
    // A save timestamp is year, month, day, hour, minute and second. The version has four parts,
    // and the last one is the build that decides the form of the second line.
    struct Caso {
        std::array<int, 6> salvataggio;
        std::array<int, 4> versione;
        const char* quando;
        const char* conVersione;
    };
    // An all-zero timestamp yields only the "created before" line. A timestamp with a negative day
    // yields two empty lines.
    const Caso casi[] = {
        {{2025, 12, 31, 9, 0, 59}, {3, 1, 0, 2}, "Ultima modifica: 31/12/2025 - 9:00:59",
         "Con la versione 3.1.0  Build 2 - 7/6/2025"},
        // A build below 2: the executable's date alone.
        {{2025, 1, 2, 23, 59, 0}, {3, 1, 0, 1}, "Ultima modifica: 2/1/2025 - 23:59:00",
         "Con la versione del 7/6/2025"},
        {{0, 0, 0, 0, 0, 0}, {3, 1, 0, 9}, "Lavoro creato prima del 6/10/2003", ""},
        {{2025, 1, -1, 0, 0, 0}, {3, 1, 0, 9}, "", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quando);
        // A fresh job for each case, so nothing carries over from the previous one.
        ProgGenBase l;
        l.dataSalvataggio = c.salvataggio;
        l.versioneLavoro = c.versione;
        // Unlike the save timestamp, the executable's date runs day, month, year; it appears in
        // the version line.
        l.dataProgrammaLavoro = {7, 6, 2025};
        // The free function is checked first, then the dialog's labels, which must show exactly
        // the same two lines.
        const RigheUltimoSalvataggio r = righeUltimoSalvataggio(l);
        EXPECT_EQ(r.quando, c.quando);
        EXPECT_EQ(r.versione, c.conVersione);
        TDlgDatiCreazLavoro d(nullptr, l);
        EXPECT_EQ(d.Label1->text(), c.quando);
        EXPECT_EQ(d.Label2->text(), c.conVersione);
    }
}

TEST(TDlgDatiCreazLavoro, FieldsAndTheirLimits) {
    ProgGenBase l;
    // 120 characters, more than the field accepts, so the truncation on loading is visible.
    l.autore = std::string(120, 'a');
    l.note = "riga 1\nriga 2";
    TDlgDatiCreazLavoro d(nullptr, l);
    EXPECT_EQ(d.windowTitle(), "Informazioni sul lavoro corrente");
    // The author holds no more than the job record keeps (100 bytes with the
    // terminator): a 100th character would be lost at the save.
    EXPECT_EQ(d.EditAutore->maxLength(), 99);
    // Only 99 of the 120 characters reach the edit field and come back from autore().
    EXPECT_EQ(d.autore(), std::string(99, 'a'));
    EXPECT_EQ(d.note(), "riga 1\nriga 2");
    // The notes hold no more than the job record keeps.
    d.Memo1->setPlainText(QString(1200, 'n'));
    // 1200 characters are typed and note() returns 999 of them.
    EXPECT_EQ(d.note().size(), 999u);
}

// A job whose author only changed letter case is changed (the old box dropped
// such an edit without a word).
TEST(TDlgDatiCreazLavoro, CommandMarksTheJobOnlyWhenSomethingChanged) {
    // This override stands in for the interactive dialog so modificaInfoLavoro runs without one;
    // ok set to false plays the part of a cancelled dialog.
    struct Lavoro : ProgGenBase {
        std::string nuovoAutore, nuoveNote;
        bool ok = true;
        bool dialogoInfoLavoro(std::string& a, std::string& n) override {
            if (!ok) return false;
            a = nuovoAutore;
            n = nuoveNote;
            return true;
        }
    };
    struct Caso {
        const char* autore;
        const char* note;
        bool ok;
        bool modificato;
    };
    // Identical values leave the job unmodified. A change of letter case alone, in the author or
    // in the notes, marks it, so the comparison is case-sensitive. A cancel leaves it unmarked
    // even though the values differ.
    const Caso casi[] = {
        {"Rossi", "note", true, false}, {"ROSSI", "note", true, true}, {"Rossi", "Note", true, true},
        {"Bianchi", "note", true, true}, {"Bianchi", "altre", false, false},
    };
    TestCartella t;
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.autore) + "/" + c.note);
        Lavoro l;
        l.autore = "Rossi";
        l.note = "note";
        l.nuovoAutore = c.autore;
        l.nuoveNote = c.note;
        l.ok = c.ok;
        // The command returns 1 in every case, cancel included, so only the modified flag and the
        // author tell the outcomes apart.
        EXPECT_EQ(l.modificaInfoLavoro(), 1);
        EXPECT_EQ(l.modificato != 0, c.modificato);
        EXPECT_EQ(l.autore, c.ok ? c.autore : "Rossi");
    }
}

// ---------------------------------------------------------------- print layout

TEST(TDlgRotOrig, ControlsShowTheOptionsAndOkGivesThemBack) {
    // Mode 1 is origin by coordinates and mode 0 is centred, as the radio checks below show. The
    // rotation is an index from 0 to 3.
    struct Caso {
        int modo, rotazione, x, y;
        unsigned char colori, tipoFont;
        const char* font;
    };
    // The printer's list is deliberately unsorted; the dialog must sort it, which puts "Arial"
    // first.
    const QStringList fontStampante = {"Liberation Sans", "DejaVu Serif", "Arial", "Courier"};
    // The first case stores "arial" in lower case to exercise the case-insensitive selection;
    // 60000 is the widest value that fits the five-character field.
    const Caso casi[] = {
        {0, 0, 0, 50, 1, 1, "arial"},
        {1, 1, 120, 3000, 0, 0, "Courier"},
        {1, 2, 60000, 0, 1, 1, "DejaVu Serif"},
        {0, 3, 5, 5, 0, 1, "Liberation Sans"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.rotazione);
        DatiCad d(nullptr, 1);
        d.modoOrigine = c.modo;
        d.rotazione = c.rotazione;
        d.origineX = c.x;
        d.origineY = c.y;
        d.stampaColori = c.colori;
        d.tipoFont = c.tipoFont;
        d.nomeFont = c.font;
        TDlgRotOrig dlg(nullptr, &d, fontStampante);
        EXPECT_EQ(dlg.windowTitle(), "Opzioni stampa diretta");
        EXPECT_EQ(dlg.RadioButtonCoo->isChecked(), c.modo == 1);
        EXPECT_EQ(dlg.RadioButtonCen->isChecked(), c.modo == 0);
        // The coordinate fields and their labels are enabled only in mode 1.
        EXPECT_EQ(dlg.EditX->isEnabled(), c.modo == 1);
        EXPECT_EQ(dlg.LabelY->isEnabled(), c.modo == 1);
        EXPECT_EQ(dlg.RadioGroupRot->indice(), c.rotazione);
        EXPECT_EQ(dlg.EditX->text(), QString::number(c.x));
        EXPECT_EQ(dlg.EditY->text(), QString::number(c.y));
        EXPECT_EQ(dlg.EditX->maxLength(), 5);
        EXPECT_EQ(dlg.CheckBoxColori->isChecked(), c.colori != 0);
        EXPECT_EQ(dlg.RadioButtonWindow->isChecked(), c.tipoFont == 1);
        // The font list is enabled only for font type 1.
        EXPECT_EQ(dlg.FontName->isEnabled(), c.tipoFont == 1);
        // The list is sorted and the stored font selected, letter case aside.
        EXPECT_EQ(dlg.FontName->itemText(0), "Arial");
        EXPECT_EQ(dlg.FontName->currentText().compare(c.font, Qt::CaseInsensitive), 0);
        // The sample label is drawn in the selected font.
        EXPECT_EQ(dlg.Label2->font().family(), dlg.FontName->currentText());
        // Every choice turned the other way, then read back.
        (c.modo == 1 ? dlg.RadioButtonCen : dlg.RadioButtonCoo)->click();
        // The rotation advances by one modulo 4, so 3 wraps to 0.
        dlg.RadioGroupRot->impostaIndice((c.rotazione + 1) % 4);
        dlg.EditX->setText("777");
        dlg.CheckBoxColori->setChecked(c.colori == 0);
        (c.tipoFont == 1 ? dlg.RadioButtonGrafico : dlg.RadioButtonWindow)->click();
        // Once the list is sorted, index 1 is "Courier" in every case, which is why nomeFont is
        // expected to be "Courier" whatever font was stored.
        dlg.FontName->setCurrentIndex(1);
        // leggiDati writes the controls back into d. EditY was left untouched, so it must return
        // c.y unchanged.
        dlg.leggiDati();
        EXPECT_EQ(d.modoOrigine, 1 - c.modo);
        EXPECT_EQ(d.rotazione, (c.rotazione + 1) % 4);
        EXPECT_EQ(d.origineX, 777);
        EXPECT_EQ(d.origineY, c.y);
        EXPECT_EQ(d.stampaColori, c.colori ? 0 : 1);
        EXPECT_EQ(d.tipoFont, c.tipoFont ? 0 : 1);
        EXPECT_EQ(d.nomeFont, "Courier");
    }
}

TEST(TDlgRotOrig, OriginIsTakenAsTypedWithinItsFiveCharacters) {
    DatiCad d(nullptr, 1);
    d.modoOrigine = 1;
    TDlgRotOrig dlg(nullptr, &d, {"Arial"});
    dlg.EditX->clear();
    // Six characters are typed key by key, but the five-character limit drops the sixth, leaving
    // "70000".
    QTest::keyClicks(dlg.EditX, "700001");
    EXPECT_EQ(dlg.EditX->text(), "70000");
    dlg.EditY->setText("abc");
    // Text that is not a number in EditY is read as 0.
    dlg.leggiDati();
    EXPECT_EQ(d.origineX, 70000);
    EXPECT_EQ(d.origineY, 0);
}

// A font the printer does not offer (the system draws it with a substitute)
// is listed among the others and selected; an OK keeps the stored name (the
// old dialog wrote an empty selection over it).
TEST(TDlgRotOrig, FontNotOfferedIsListedSelectedAndKept) {
    // The test runs once with printer fonts and once with none. With an empty printer list at
    // least two entries are still expected, so the dialog adds at least one entry besides the
    // stored name.
    for (const QStringList& fontStampante : {QStringList{"Liberation Sans", "DejaVu Serif"}, QStringList{}}) {
        DatiCad d(nullptr, 1);
        d.nomeFont = "Carattere Inesistente XYZ";
        TDlgRotOrig dlg(nullptr, &d, fontStampante);
        EXPECT_EQ(dlg.FontName->currentText(), "Carattere Inesistente XYZ");
        // The lower bound counts the printer fonts plus the stored name plus at least one more
        // entry.
        EXPECT_GE(dlg.FontName->count(), fontStampante.isEmpty() ? 2 : 3);
        dlg.leggiDati();
        EXPECT_EQ(d.nomeFont, "Carattere Inesistente XYZ");
    }
}

TEST(TDlgRotOrig, CancelChangesNothingAndHelpOpensItsContext) {
    TestCartella t;
    struct Finestra : ProgGenBase {
        void aiutoContesto(int c) override { contesti.push_back(c); }
        std::vector<int> contesti;
    } f;
    DatiCad d(&f, 1);
    // A copy taken beforehand; after the cancel, the data must compare equal to it.
    const DatiCad prima = d;
    // nelModale must be set up before the call that opens the modal dialog; its callback then runs
    // inside that dialog's loop.
    nelModale([] {
        auto* dlg = qobject_cast<TDlgRotOrig*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        // The button and F1 must both request the same help context, which gives two entries of
        // 135.
        dlg->ButtonHelp->click();
        QTest::keyClick(dlg, Qt::Key_F1);
        dlg->RadioGroupRot->impostaIndice(2);
        dlg->RadioButtonCoo->click();
        dlg->ButtonCancel->click();
    });
    // The function returns 2 when the dialog is cancelled. The rotation and mode changes made
    // before Cancel must not reach d.
    EXPECT_EQ(inputRotazioneOrigine(d, nullptr), 2);
    EXPECT_TRUE(d == prima);
    EXPECT_EQ(f.contesti, (std::vector<int>{135, 135}));
}

// ---------------------------------------------------------------- printer page

// The printable area that the page layout reads, from a PDF printer with an
// A4 page and 10 mm margins.
TEST(StampantePredefinita, PrintableAreaOfAPdfPage) {
    QTemporaryDir cartella;
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(cartella.filePath("pagina.pdf"));
    // At 600 dpi the A4 page less 10 mm on each side leaves 190 by 277 mm, and landscape swaps the
    // two.
    stampante.setResolution(600);
    for (const auto orientamento : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        stampante.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientamento, QMarginsF(10, 10, 10, 10),
                                            QPageLayout::Millimeter));
        const AreaStampa a = areaStampa(stampante);
        const bool verticale = orientamento == QPageLayout::Portrait;
        EXPECT_EQ(a.larghezzaMm, verticale ? 190 : 277);
        EXPECT_EQ(a.altezzaMm, verticale ? 277 : 190);
        // 600 dots per inch: 190 mm = 4488 dots, 277 mm = 6543 dots; the PDF
        // page counts its margins in whole points (1 point = 8.3 dots).
        EXPECT_NEAR(a.larghezzaPx, verticale ? 4488 : 6543, 9);
        EXPECT_NEAR(a.altezzaPx, verticale ? 6543 : 4488, 9);
    }
    // The page prints: a frame of the printable area ends up in a real PDF file.
    {
        // Painting starts the PDF, and the painter's destruction at the end of the block finishes
        // the file, so it is read only after the block.
        QPainter p(&stampante);
        ASSERT_TRUE(p.isActive());
        const AreaStampa a = areaStampa(stampante);
        p.drawRect(0, 0, a.larghezzaPx - 1, a.altezzaPx - 1);
    }
    std::ifstream in(cartella.filePath("pagina.pdf").toStdString(), std::ios::binary);
    const std::string pdf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The file must begin with the PDF header.
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    // The last layout set in the loop was landscape, so the media box is 842 by 595 points.
    EXPECT_NE(pdf.find("/MediaBox [0 0 842.000000 595.000000]"), std::string::npos) << pdf.substr(0, 2000);  // A4 landscape
}

// The default printer is whatever the system names; without one there is no device.
TEST(StampantePredefinita, DeviceOnlyWhenTheSystemHasADefaultPrinter) {
    // The result is null when the system names no default printer, and the test is skipped.
    const std::unique_ptr<QPrinter> p = dcStampantePredefinita();
    if (!p) GTEST_SKIP() << "no default printer on this system";
    EXPECT_TRUE(p->isValid());
    const AreaStampa a = areaStampa(*p);
    EXPECT_GT(a.larghezzaMm, 0);
    EXPECT_GT(a.larghezzaPx, 0);
}

// ---------------------------------------------------------------- folder chooser

TEST(TDlgSelezDir, WalksTheFoldersAndGivesTheChosenOne) {
    TestCartella t;
    // Archivi gets one subfolder and two zip files, and Backup is a second top-level folder, so
    // both lists have known contents.
    std::filesystem::create_directories(t.file("Archivi/Vecchi"));
    std::filesystem::create_directories(t.file("Backup"));
    std::ofstream(t.file("Archivi/trave.zip")) << "x";
    std::ofstream(t.file("Archivi/pilastro.zip")) << "x";
    TDlgSelezDir d(nullptr);
    EXPECT_EQ(d.windowTitle(), "Seleziona la cartella");
    EXPECT_EQ(d.Label3->text(), "Cercare, selezionare la cartella e premere OK.");
    d.impostaCartella(t.percorso());
    EXPECT_EQ(d.cartella(), t.percorso());
    auto testi = [](const QListWidget* l) {
        QStringList v;
        for (int i = 0; i < l->count(); ++i) v << l->item(i)->text();
        return v;
    };
    // The folder list starts with ".." and then the subfolders in order; files are listed apart.
    EXPECT_EQ(testi(d.DirectoryListBox1), (QStringList{"..", "Archivi", "Backup"}));
    // The handler is called with the item directly, as a selection would. Entering Archivi gives
    // cartella() with a trailing separator, while Label4 shows the path without one.
    d.DirectoryListBox1Change(d.DirectoryListBox1->item(1));
    EXPECT_EQ(d.cartella(), t.file("Archivi/"));
    EXPECT_EQ(d.Label4->text(), QString::fromStdString(t.file("Archivi")));
    EXPECT_EQ(testi(d.DirectoryListBox1), (QStringList{"..", "Vecchi"}));
    EXPECT_EQ(testi(d.FileListBox1), (QStringList{"pilastro.zip", "trave.zip"}));
    // The ".." item at index 0 leads back to the starting folder.
    d.DirectoryListBox1Change(d.DirectoryListBox1->item(0));
    EXPECT_EQ(d.cartella(), t.percorso());
    // A folder that does not exist changes nothing.
    d.impostaCartella(t.file("nessuna"));
    EXPECT_EQ(d.cartella(), t.percorso());
}

// ---------------------------------------------------------------- grid columns

TEST(GrigliaStringhe, ColumnFitsItsWidestTextFromTheFirstRow) {
    GrigliaStringhe g(3);
    // Row 0 holds the heading; rows 1 to 3 hold data.
    g.impostaNumRighe(4);
    g.impostaCella(1, 0, "Intestazione molto lunga della colonna");
    g.impostaCella(1, 1, "corto");
    // The font tags are not measured; only the text between them counts.
    g.impostaCella(1, 2, "<FONT color=\"clRed\">un testo piuttosto lungo</FONT>");
    g.impostaCella(1, 3, "medio testo");
    const QFontMetrics m = g.fontMetrics();
    // Starting from row 1 leaves the heading out. The width is the widest text in rows 1 to 3 plus
    // 12 pixels of padding.
    g.adattaLarghezzaColonna(1, 1);
    EXPECT_EQ(g.columnWidth(1), m.horizontalAdvance("un testo piuttosto lungo") + 12);
    // From the heading row on, the heading counts too.
    g.adattaLarghezzaColonna(1, 0);
    // Starting from row 0, the heading is measured with the header's own font metrics and the
    // wider of the two widths wins.
    EXPECT_EQ(g.columnWidth(1),
              std::max(g.horizontalHeader()->fontMetrics().horizontalAdvance("Intestazione molto lunga della colonna"),
                       m.horizontalAdvance("un testo piuttosto lungo")) +
                  12);
    // An empty column is 12 pixels wide; a column beyond the grid is left alone.
    g.adattaLarghezzaColonna(2, 1);
    // Column 2 has no text, so its width is the 12-pixel padding alone.
    EXPECT_EQ(g.columnWidth(2), 12);
    // Column 7 lies beyond the grid's three columns; nothing is expected except that the call
    // returns.
    g.adattaLarghezzaColonna(7, 1);
}

}  // namespace
