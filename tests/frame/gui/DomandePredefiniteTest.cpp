/*
 * Checks that every question that deletes, overwrites or discards data has the answer that keeps
 * it as its default. Each case saves a new job, runs its own setup, raises the question on a real
 * message box that presses Enter, and then reads the data back. FinestraScelta lets the Open
 * dialog answer a chosen path, and Caso bundles each case's setup, question and check. The second
 * test presses Enter on the modal choice of which loads to empty.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "materials/gui/TDlgArchiviNew.h"
#include "model/DatiOpzioni.h"
#include "model/FormaSez.h"
#include "model/gui/TDlgSollec2.h"
#include "platform/gui/GrigliaStringhe.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/BoxReale.h"

namespace fs = std::filesystem;

namespace {

// The main window whose Open dialog answers a chosen path.
class FinestraScelta : public FinestraProva {
  public:
    // Records the title like the base window does, but answers with scelta; an empty scelta
    // returns false, which acts as Cancel.
    bool dialogoApri(const RichiestaFile& r, std::string& scelto) override {
        registro.push_back("apri:" + r.titolo);
        scelto = scelta;
        return !scelta.empty();
    }
    std::string scelta;
};

// prepara may be empty and is then skipped; chiedi must raise exactly one question; datiIntatti
// returns true only when nothing was lost.
struct Caso {
    const char* nome;
    bool siPredefinito;  // the question whose Yes keeps the data (save the changes)
    std::function<void(FinestraScelta&, TestCartella&)> prepara;
    std::function<void(FinestraScelta&)> chiedi;
    std::function<bool(FinestraScelta&)> datiIntatti;
};

// Every question whose Yes deletes, overwrites or discards data has the
// answer that keeps it as its default: Enter pressed on the real box at once
// loses nothing.
TEST(DomandePredefinite, EnterOnEveryQuestionThatDeletesKeepsTheData) {
    const Caso casi[] = {
        {"delete a job (Utility > Elimina lavoro)", false,
         [](FinestraScelta& w, TestCartella& t) {
             // A second job beside the one in use.
             fs::copy_file(t.file("Trave.qvo"), t.file("Altro.qvo"));
             // The job folder is copied recursively beside the file, so a deletion would have both
             // a file and a folder to remove.
             fs::copy(t.file("Trave.lav"), t.file("Altro.lav"), fs::copy_options::recursive);
             w.scelta = t.file("Altro.qvo");
         },
         [](FinestraScelta& w) { w.premi("MnUtilElim"); },
         [](FinestraScelta& w) {
             // Drops the four-character ".qvo" suffix, so "…/Altro.qvo" becomes
             // "…/Altro.lav/dati.qv2", the data file inside the folder copied above.
             const std::string lav = w.scelta.substr(0, w.scelta.size() - 4) + ".lav/dati.qv2";
             return fs::exists(w.scelta) && fs::file_size(lav) > 0;
         }},
        {"delete every vertex of the outline", false, {},
         [](FinestraScelta& w) { w.formaSez->eliminaTuttiVertici(); },
         [](FinestraScelta& w) { return w.formaSez->numVertici > 0; }},
        {"delete every bar", false, {}, [](FinestraScelta& w) { w.ferri->eliminaTutti(); },
         [](FinestraScelta& w) { return w.ferri->numFerri == 4; }},
        {"let the design replace the bars (Calcoli > Progetto)", false,
         [](FinestraScelta& w, TestCartella&) {
             // This turns the replacement question on, and the register is cleared so the check
             // only sees what this command records.
             w.chiediSostituzioneBarre = 1;
             w.registro.clear();
         },
         [](FinestraScelta& w) { w.premi("MnCalcProgTuttoSl"); },
         [](FinestraScelta& w) {
             // A recorded "calcolo:" entry means the design ran; with none, the four bars from
             // datiLavoroNuovo must still be there.
             for (const std::string& r : w.registro)
                 if (r.rfind("calcolo:", 0) == 0) return false;
             return w.ferri->numFerri == 4;
         }},
        {"overwrite an archive read in part", false,
         [](FinestraScelta& w, TestCartella& t) {
             // A one-byte file is listed as a damaged archive; the check compares its bytes, so
             // any write by salvaArchivio would show.
             scriviByteFile(t.file("Parziale.mtr"), {'x'});
             w.materiali->archiviDanneggiati.push_back(t.file("Parziale.mtr"));
         },
         [](FinestraScelta& w) { w.materiali->salvaArchivio(w.materiali->archiviDanneggiati.back()); },
         [](FinestraScelta& w) {
             return leggiByteFile(w.materiali->archiviDanneggiati.back()) == std::vector<unsigned char>{'x'};
         }},
        {"delete archive elements", false,
         [](FinestraScelta& w, TestCartella&) {
             // Adds a copy of the current material named "Copia", so the deletion targets an
             // element that exists only for this case.
             auto* copia = static_cast<Materiale*>(w.materiali->getNewPoint());
             copia->copiaDatiElemento(*w.materiali->cercaMateriale(w.datiMate->nomeMateriale));
             copia->nome = "Copia";
             w.materiali->inserisci(copia);
         },
         [](FinestraScelta& w) {
             TDlgArchiviNew a(w.materiali.get(), 1);
             a.show();
             a.riempiGriglia();
             a.selezionaNomi({"Copia"});
             QTest::mouseClick(a.ButtonElim, Qt::LeftButton);
         },
         [](FinestraScelta& w) { return w.materiali->cercaPerNome("Copia") != nullptr; }},
        {"empty the allowable-stress loads", false, {},
         [](FinestraScelta& w) {
             // Only the ultimate-limit loads are passed; deleting all of them and confirming with
             // OK must still leave one combination.
             TDlgSollec2 d(&w, *w.datiOpzioni, w.sollSlu.get(), nullptr, nullptr, nullptr, 1);
             d.show();
             QTest::mouseClick(d.ButtonElTut, Qt::LeftButton);
             QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
         },
         [](FinestraScelta& w) { return w.sollSlu->numComb == 1; }},
        {"delete the selected combinations", false, {},
         [](FinestraScelta& w) {
             TDlgSollec2 d(&w, *w.datiOpzioni, w.sollSlu.get(), w.sollRare.get(), w.sollFreq.get(),
                           w.sollQPerm.get(), 0);
             d.show();
             // Selects a cell in the first row of the first grid, so the single delete has a
             // combination to remove.
             d.Griglia[0]->item(0, 1)->setSelected(true);
             QTest::mouseClick(d.ButtonElSing, Qt::LeftButton);
             QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
         },
         [](FinestraScelta& w) { return w.sollSlu->numComb == 1; }},
        {"close a changed job (save the changes?)", true,
         [](FinestraScelta& w, TestCartella&) {
             // Three bars, marked as modified: the check reopens the saved file, so only a Yes at
             // closing leaves three bars there.
             w.ferri->numFerri = 3;
             w.segnaModificato();
         },
         [](FinestraScelta& w) { w.chiudiLavoro(); },
         [](FinestraScelta& w) {
             // Read back from the file.
             w.ferri->numFerri = 0;
             const std::string lavoro = w.fileLavoro;
             w.apriLavoro(&lavoro);
             return w.ferri->numFerri == 3;
         }},
    };
    // Each case gets its own folder and window, and MetodoSalvato restores the program-wide method
    // when the iteration ends.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TestCartella t;
        MetodoSalvato metodo;
        metodoCalcolo = 1;
        FinestraScelta w;
        w.avvia();
        // The job is first saved as Trave.qvo, so fileLavoro names a real file that the cases can
        // copy or reopen.
        const std::string lavoro = t.file("Trave.qvo");
        w.percorsoSalva = lavoro;
        datiLavoroNuovo(w);
        w.premi("MnFileSave");
        ASSERT_EQ(w.fileLavoro, lavoro);
        if (c.prepara) c.prepara(w, t);

        BoxReale box(&w);
        box.tasti = {Qt::Key_Return};
        // cattura runs the action and returns every box that appeared; more or fewer than one
        // fails the case.
        const auto visti = box.cattura([&] { c.chiedi(w); });
        ASSERT_EQ(visti.size(), 1u);
        EXPECT_TRUE(visti[0].inPrimoPiano);
        QString predefinito = visti[0].predefinito;
        // Removes the shortcut marker, so "&Sì" becomes "Sì", which starts with "S".
        predefinito.remove('&');
        const bool si = predefinito.startsWith("S") || predefinito == "Yes";  // Italian or untranslated
        EXPECT_EQ(si, c.siPredefinito) << predefinito.toStdString();
        EXPECT_TRUE(si || predefinito == "No") << predefinito.toStdString();
        // An answer equal to the default shows that Enter chose the default button.
        EXPECT_EQ(visti[0].risposta, visti[0].predefinito) << "Enter pressed " << visti[0].risposta.toStdString();
        EXPECT_TRUE(c.datiIntatti(w));
    }
}

// The choice between the current set and all four: Enter keeps them.
TEST(DomandePredefinite, EnterOnTheChoiceOfWhichLoadsToEmptyKeepsThem) {
    TestCartella t;
    FinestraProva w;
    w.avvia();
    datiLavoroNuovo(w);
    TDlgSollec2 d(&w, *w.datiOpzioni, w.sollSlu.get(), w.sollRare.get(), w.sollFreq.get(), w.sollQPerm.get(), 0);
    d.show();
    bool premuto = false;
    // The timer fires while the click's modal choice is open and presses Return on it; if no modal
    // widget is active, premuto stays false and the test fails.
    QTimer::singleShot(50, [&premuto] {
        QWidget* scelta = QApplication::activeModalWidget();
        if (scelta == nullptr) return;
        QTest::keyClick(scelta, Qt::Key_Return);
        premuto = true;
    });
    QTest::mouseClick(d.ButtonElTut, Qt::LeftButton);
    EXPECT_TRUE(premuto);
    QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
    // Enter kept the loads, so the single combination from datiLavoroNuovo remains.
    EXPECT_EQ(w.sollSlu->numComb, 1);
}

}  // namespace
