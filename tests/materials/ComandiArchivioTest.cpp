/*
 * Tests the material archive's commands against a fixture archive of Alfa, Gamma and the default
 * material. Each test builds a ComandiArchivio on that archive, and building it writes a backup.
 * The scripted editor and responder take one queued answer per window, and a spent queue acts as
 * Cancel. The inherited risponditore answers message boxes and records them. Tests check both the
 * archive's contents and order, and which boxes, by key, were shown.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>

#include "foundations/Dialoghi.h"
#include "foundations/FileBinario.h"
#include "materials/ComandiArchivio.h"
#include "materials/DatiMate2.h"
#include "materials/EditorMateriale.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "tests/materials/SupportoMateriali.h"
#include "tests/support/TestEnv.h"

namespace {

// The material windows scripted: the name window takes the next name of its
// queue (none: Cancel), the material window runs the next step of its queue
// on the material and gives that step's result.
class EditorCopione : public EditorMateriale {
  public:
    // Installs itself as the material editor and keeps the one it replaced, which the destructor
    // puts back, so no test leaves the scripted editor installed.
    EditorCopione() : precedente(installaEditorMateriale(this)) {}
    ~EditorCopione() override { installaEditorMateriale(precedente); }
    // Each call records whether the name was editable. An empty queue or a nullopt entry returns
    // Cancel. A queued name is written back only when editable, so a non-editable call keeps the
    // material's own name.
    int nomeDescrizione(Materiale&, bool modificabile, std::string& nome) override {
        nomiModificabili.push_back(modificabile);
        if (nomi.empty()) return kRisultatoAnnulla;
        const std::optional<std::string> n = nomi.front();
        nomi.pop_front();
        if (!n) return kRisultatoAnnulla;
        if (modificabile) nome = *n;
        return kRisultatoOk;
    }
    // Counts every opening; each queued step edits the material and picks the window's result, and
    // with no step left the window cancels.
    int dialogoMateriale(Materiale& m, int) override {
        ++finestreMateriale;
        if (passi.empty()) return kRisultatoAnnulla;
        auto passo = passi.front();
        passi.pop_front();
        return passo(m);
    }
    std::deque<std::optional<std::string>> nomi;
    std::deque<std::function<int(Materiale&)>> passi;
    std::vector<bool> nomiModificabili;
    int finestreMateriale = 0;

  private:
    // The editor installed before this one, restored on destruction.
    EditorMateriale* precedente;
};

// The archive window's own questions scripted.
class RispondenteCopione : public RispondenteArchivio {
  public:
    // Records the proposed name before answering, so tests can check what the window suggested; an
    // empty queue or nullopt means the user cancelled.
    bool inputNome(std::string& nome) override {
        proposti.push_back(nome);
        if (nomi.empty()) return false;
        const std::optional<std::string> n = nomi.front();
        nomi.pop_front();
        if (!n) return false;
        nome = *n;
        return true;
    }
    // The title key is recorded even when the queue is empty and the dialog cancels.
    bool scegliFile(Scelta, int chiaveTitolo, std::string& percorso) override {
        titoli.push_back(chiaveTitolo);
        if (file.empty()) return false;
        percorso = file.front();
        file.pop_front();
        return true;
    }
    // Records the names offered and returns the queued selection with risultatoImportazione; the
    // default 1 lets the import proceed, and the import test below uses 2 to close the window
    // without importing.
    int finestraImportazione(GestElemArcBaseNew& temporaneo, const std::string&,
                             std::vector<std::string>& selezionati) override {
        // The import window runs the commands on the temporary archive, as
        // the real window does, with its own backup.
        ComandiArchivio finestra(temporaneo, *this, true);
        nomiImportazione = temporaneo.nomiElementi();
        selezionati = daImportare;
        return risultatoImportazione;
    }
    std::deque<std::optional<std::string>> nomi;
    std::deque<std::string> file;
    std::vector<std::string> proposti;
    std::vector<int> titoli;
    std::vector<std::string> nomiImportazione;
    std::vector<std::string> daImportare;
    int risultatoImportazione = 1;
};

// Step helper: sets fck as a user would type it and gives back the window result to return.
int conFck(Materiale& m, double fck, int risultato) {
    m.fck = fck;
    return risultato;
}

class ComandiArchivioTest : public ProvaMateriali {
  protected:
    // Archive at start, in list order: Alfa (fck 111), the default C25/30_B450C, Gamma (fck 333);
    // modificato is reset so each test sees only its own changes.
    ComandiArchivioTest() {
        materiali.creaMaterialeDefault();
        a = aggiungi("Alfa");
        a->fck = 111.0;
        aggiungi("Gamma")->fck = 333.0;
        frame.modificato = 0;
    }
    std::vector<std::string> nomi() const { return materiali.nomiElementi(); }
    double fck(const std::string& nome) const {
        const Materiale* m = materiali.cercaMateriale(nome);
        // -1 marks a missing material and differs from every fck the tests set.
        return m ? m->fck : -1.0;
    }
    // An archive file of the names given, each with its fck.
    std::string archivioFile(const std::string& nome, const std::vector<std::pair<std::string, double>>& el) {
        // A separate archive, so the file holds only the listed elements and none of the
        // fixture's.
        ArchivioMateriali g(&frame);
        for (const auto& [n, v] : el) {
            auto* m = static_cast<Materiale*>(g.getNewPoint());
            m->nome = n;
            m->fck = v;
            g.inserisci(m);
        }
        const std::string p = cartella.file(nome);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_EQ(g.salvaArchivio(p), 1);
        return p;
    }

    EditorCopione editor;
    RispondenteCopione rispondente;
    Materiale* a = nullptr;
};

TEST_F(ComandiArchivioTest, OpeningWritesTheBackupAndClosingDeletesIt) {
    std::string copia;
    {
        ComandiArchivio c(materiali, rispondente);
        copia = c.percorsoCopia();
        EXPECT_EQ(copia, cartella.file("ArchivioPrec.mtr"));
        EXPECT_EQ(leggiByteFile(copia).size(), 3u * 1276u);
    }
    // Destroying the commands deletes the backup, so it lasts as long as the command object.
    EXPECT_FALSE(esisteFile(copia));
}

TEST_F(ComandiArchivioTest, NewMaterialGoesAfterTheSelectedRowOrInNameOrder) {
    ComandiArchivio c(materiali, rispondente);
    editor.nomi = {"C32/40_B450C"};
    editor.passi = {[](Materiale& m) { return conFck(m, 332.0, kRisultatoOk); }};
    // With no row selected the new material goes in name order: C32/40_B450C lands between
    // C25/30_B450C and Gamma.
    ASSERT_TRUE(c.nuovo(""));
    EXPECT_EQ(nomi(), (std::vector<std::string>{"Alfa", "C25/30_B450C", "C32/40_B450C", "Gamma"}));
    EXPECT_DOUBLE_EQ(fck("C32/40_B450C"), 332.0);
    EXPECT_EQ(editor.nomiModificabili, std::vector<bool>{true});
    EXPECT_EQ(frame.modificato, 1);

    editor.nomi = {"Beta"};
    editor.passi = {[](Materiale&) { return kRisultatoOk; }};
    // The selected row Gamma is last, so Beta goes right after it at the end rather than in name
    // order.
    ASSERT_TRUE(c.nuovo("Gamma"));
    EXPECT_EQ(nomi().back(), "Beta");

    // Cancel in the name window or in the material window adds nothing.
    editor.nomi = {std::nullopt};
    EXPECT_FALSE(c.nuovo(""));
    editor.nomi = {"Delta"};
    editor.passi = {[](Materiale&) { return kRisultatoAnnulla; }};
    EXPECT_FALSE(c.nuovo(""));
    // Five: the fixture's three plus C32/40_B450C and Beta; neither cancelled attempt added
    // anything.
    EXPECT_EQ(materiali.numeroElementi, 5);
    EXPECT_EQ(materiali.cercaPerNome("Delta"), nullptr);
}

// Regression: after No to "the name exists, overwrite?" the editor opened
// again with the defaults over what the user had entered.
TEST_F(ComandiArchivioTest, NewOntoAnExistingNameAsksAndKeepsTheEntriesOnNo) {
    ComandiArchivio c(materiali, rispondente);
    // First No to overwriting, then Yes; both names differ from Alfa only in letter case, so both
    // match it.
    risponditore.risposte = {Id::No, Id::Yes};
    editor.nomi = {"alfa", "ALFA"};
    editor.passi = {[](Materiale& m) { return conFck(m, 500.0, kRisultatoOk); },
                    [](Materiale& m) {
                        EXPECT_DOUBLE_EQ(m.fck, 500.0);  // the entries of the first round
                        return kRisultatoOk;
                    }};
    ASSERT_TRUE(c.nuovo(""));
    // One such box for each of the two names tried.
    EXPECT_EQ(std::count_if(risponditore.boxes.begin(), risponditore.boxes.end(),
                            [](const auto& b) { return b.chiave == 10376; }),
              2);
    // ALFA replaces Alfa in its place in the list and keeps the fck 500 typed in the first round.
    EXPECT_EQ(nomi(), (std::vector<std::string>{"ALFA", "C25/30_B450C", "Gamma"}));
    EXPECT_DOUBLE_EQ(fck("ALFA"), 500.0);
}

TEST_F(ComandiArchivioTest, ModifyEditsTheSelectedMaterialAndWithoutSelectionCreatesOne) {
    ComandiArchivio c(materiali, rispondente);
    editor.nomi = {"ignored"};
    editor.passi = {[](Materiale& m) { return conFck(m, 222.0, kRisultatoOk); }};
    // Modify shows the name as not editable, so the queued name is never applied.
    ASSERT_TRUE(c.modifica("Alfa"));
    EXPECT_DOUBLE_EQ(fck("Alfa"), 222.0);
    EXPECT_EQ(editor.nomiModificabili, std::vector<bool>{false});
    EXPECT_EQ(materiali.nomeCorrente, "Alfa");

    editor.nomi = {"Nuovo"};
    editor.passi = {[](Materiale&) { return kRisultatoOk; }};
    // With nothing selected Modify creates the element, taking the queued name.
    ASSERT_TRUE(c.modifica(""));
    EXPECT_NE(materiali.cercaPerNome("Nuovo"), nullptr);
}

TEST_F(ComandiArchivioTest, DuplicatePlacesTheCopyBelowItsSourceAndCancelRemovesIt) {
    ComandiArchivio c(materiali, rispondente);
    rispondente.nomi = {"Beta"};
    editor.nomi = {"x"};
    editor.passi = {[](Materiale&) { return kRisultatoOk; }};
    // The copy takes Alfa's data (fck 111) and goes right below its source; the name window is
    // first offered the source's name.
    ASSERT_TRUE(c.duplica("Alfa"));
    EXPECT_EQ(nomi(), (std::vector<std::string>{"Alfa", "Beta", "C25/30_B450C", "Gamma"}));
    EXPECT_DOUBLE_EQ(fck("Beta"), 111.0);
    EXPECT_EQ(rispondente.proposti.front(), "Alfa");

    rispondente.nomi = {"Zeta"};
    editor.nomi = {std::nullopt};
    // Cancelling the editor removes the copy, leaving four elements.
    EXPECT_FALSE(c.duplica("Alfa"));
    EXPECT_EQ(materiali.cercaPerNome("Zeta"), nullptr);
    EXPECT_EQ(materiali.numeroElementi, 4);
}

// Regression: duplicating onto an existing name (confirmed) and then
// cancelling the editor deleted the existing material; duplicating onto the
// source's own name in other letters deleted the source.
TEST_F(ComandiArchivioTest, DuplicateOntoAnExistingNameThenCancelKeepsTheExistingMaterial) {
    ComandiArchivio c(materiali, rispondente);
    risponditore.rispostaPredefinita = Id::Yes;  // overwrite Gamma
    rispondente.nomi = {"gamma"};
    editor.nomi = {std::nullopt};
    // Cancelling after the confirmed overwrite must leave Gamma with its own fck 333.
    EXPECT_FALSE(c.duplica("Alfa"));
    ASSERT_NE(materiali.cercaPerNome("Gamma"), nullptr);
    EXPECT_DOUBLE_EQ(fck("Gamma"), 333.0);

    // ALFA differs from the source only in letter case, so box 10417 appears, as for the taken
    // name in Export, and the queued nullopt then cancels.
    rispondente.nomi = {"ALFA", std::nullopt};
    EXPECT_FALSE(c.duplica("Alfa"));
    EXPECT_TRUE(risponditore.mostrata(10417));
    ASSERT_NE(materiali.cercaPerNome("Alfa"), nullptr);
    EXPECT_DOUBLE_EQ(fck("Alfa"), 111.0);
    EXPECT_EQ(materiali.numeroElementi, 3);

    // Accepted, the duplicate replaces the existing material's data.
    rispondente.nomi = {"Gamma"};
    editor.nomi = {"x"};
    editor.passi = {[](Materiale& m) { return conFck(m, 444.0, kRisultatoOk); }};
    ASSERT_TRUE(c.duplica("Alfa"));
    EXPECT_DOUBLE_EQ(fck("Gamma"), 444.0);
    EXPECT_DOUBLE_EQ(fck("Alfa"), 111.0);
}

TEST_F(ComandiArchivioTest, RenameKeepsPositionAndDataAndAsksFirst) {
    ComandiArchivio c(materiali, rispondente);
    risponditore.risposte = {Id::No};
    // A No here ends the rename before any name is asked, so nothing was proposed.
    EXPECT_FALSE(c.rinomina("Alfa"));
    EXPECT_TRUE(risponditore.mostrata(10422));
    EXPECT_TRUE(rispondente.proposti.empty());

    rispondente.nomi = {"Beta"};
    // Beta keeps Alfa's data and its list position.
    ASSERT_TRUE(c.rinomina("Alfa"));
    EXPECT_EQ(nomi(), (std::vector<std::string>{"Beta", "C25/30_B450C", "Gamma"}));
    EXPECT_DOUBLE_EQ(fck("Beta"), 111.0);

    // Only the letter case: renamed in place, nothing asked about overwriting.
    rispondente.nomi = {"BETA"};
    ASSERT_TRUE(c.rinomina("Beta"));
    EXPECT_EQ(nomi().front(), "BETA");
    EXPECT_FALSE(risponditore.mostrata(10416));
}

// Regression: renaming the job's material left the job naming a material
// that no longer existed, and undoing the window's changes did so again.
TEST_F(ComandiArchivioTest, RenamingTheJobsMaterialCarriesTheNewNameIntoTheJob) {
    DatiMate2 scelta(&frame, &materiali);
    scelta.nomeMateriale = "Alfa";
    ComandiArchivio c(materiali, rispondente);
    rispondente.nomi = {"Alfa nuovo"};
    // The job's DatiMate2 follows the rename, and box 11408 is shown.
    ASSERT_TRUE(c.rinomina("Alfa"));
    EXPECT_EQ(scelta.nomeMateriale, "Alfa nuovo");
    EXPECT_TRUE(risponditore.mostrata(11408));
    ASSERT_NE(materiali.cercaMateriale(scelta.nomeMateriale), nullptr);

    // Undo restores the archive from the backup and puts the job's name back to Alfa.
    ASSERT_TRUE(c.annullaModifiche());
    EXPECT_EQ(scelta.nomeMateriale, "Alfa");
    EXPECT_NE(materiali.cercaMateriale(scelta.nomeMateriale), nullptr);

    // The default material renamed: the archive gets it again.
    rispondente.nomi = {"Mio"};
    // Renaming the default material leaves Mio, and the archive gets C25/30_B450C back as well.
    ASSERT_TRUE(c.rinomina("C25/30_B450C"));
    EXPECT_NE(materiali.cercaPerNome("Mio"), nullptr);
    EXPECT_NE(materiali.cercaPerNome("C25/30_B450C"), nullptr);
}

// Regression: the job's material and the default material could be deleted.
TEST_F(ComandiArchivioTest, DeleteAsksOnceAndKeepsTheJobsAndTheDefaultMaterial) {
    DatiMate2 scelta(&frame, &materiali);
    // Lower-case gamma still protects Gamma, so the job's material is matched regardless of letter
    // case.
    scelta.nomeMateriale = "gamma";
    aggiungi("Beta");
    aggiungi("Delta");
    ComandiArchivio c(materiali, rispondente);
    risponditore.risposte = {Id::No};
    // The one confirmation refused deletes nothing: still five elements.
    EXPECT_FALSE(c.elimina({"Alfa"}));
    EXPECT_EQ(materiali.numeroElementi, 5);

    // Of five selected, the default material and the job's Gamma survive; boxes 10419 and 10420
    // each appear twice.
    ASSERT_TRUE(c.elimina({"Alfa", "Beta", "C25/30_B450C", "Delta", "Gamma"}));
    EXPECT_EQ(std::count_if(risponditore.boxes.begin(), risponditore.boxes.end(),
                            [](const auto& b) { return b.chiave == 10419; }),
              2);
    EXPECT_EQ(nomi(), (std::vector<std::string>{"C25/30_B450C", "Gamma"}));
    EXPECT_EQ(std::count_if(risponditore.boxes.begin(), risponditore.boxes.end(),
                            [](const auto& b) { return b.chiave == 10420; }),
              2);
    // An empty selection deletes nothing and returns false.
    EXPECT_FALSE(c.elimina({}));
}

TEST_F(ComandiArchivioTest, MoveExchangesNeighboursAndFollowsTheElement) {
    ComandiArchivio c(materiali, rispondente);
    // Positions are 1-based: the first moved up or the last moved down stays put, and its position
    // is returned unchanged.
    EXPECT_EQ(c.sposta(1, true), 1);
    EXPECT_EQ(c.sposta(3, false), 3);
    // Alfa moved down from 1 swaps with C25/30_B450C; the returned value is the element's new
    // position, 2.
    EXPECT_EQ(c.sposta(1, false), 2);
    EXPECT_EQ(nomi(), (std::vector<std::string>{"C25/30_B450C", "Alfa", "Gamma"}));
    // Gamma moved up from 3 swaps with Alfa and lands at 2; data travel with the element, as
    // Alfa's fck shows.
    EXPECT_EQ(c.sposta(3, true), 2);
    EXPECT_EQ(nomi(), (std::vector<std::string>{"C25/30_B450C", "Gamma", "Alfa"}));
    EXPECT_DOUBLE_EQ(fck("Alfa"), 111.0);
}

TEST_F(ComandiArchivioTest, ExportCopiesTheSelectedMaterialsAskingANewNameForATakenOne) {
    // The target file already holds its own Alfa (fck 101) and Omega.
    const std::string p = archivioFile("altro.mtr", {{"Alfa", 101.0}, {"Omega", 102.0}});
    ComandiArchivio c(materiali, rispondente);
    rispondente.file = {p};
    rispondente.nomi = {"Alfa bis"};
    // Alfa clashes with the file's Alfa, so a new name is asked and the copy is stored as Alfa
    // bis, while the file's Alfa keeps 101.
    ASSERT_TRUE(c.esporta({"Alfa", "Gamma"}));
    EXPECT_TRUE(risponditore.mostrata(10417));
    ArchivioMateriali letto(&frame);
    letto.caricaArchivio(p);
    EXPECT_EQ(letto.nomiElementi(), (std::vector<std::string>{"Alfa", "Alfa bis", "Gamma", "Omega"}));
    EXPECT_DOUBLE_EQ(letto.cercaMateriale("Alfa")->fck, 101.0);
    EXPECT_DOUBLE_EQ(letto.cercaMateriale("Alfa bis")->fck, 111.0);
    EXPECT_DOUBLE_EQ(letto.cercaMateriale("Gamma")->fck, 333.0);
    EXPECT_EQ(rispondente.titoli, std::vector<int>{11363});
}

// Regression: export and import wrote back an archive file that had been
// read only in part, losing every element after the damage.
TEST_F(ComandiArchivioTest, ImportAndExportNeverRewriteAnArchiveNotReadWhole) {
    const std::string p = archivioFile("rotto.mtr", {{"Uno", 101.0}, {"Due", 102.0}});
    auto byte = leggiByteFile(p);
    // A damaged element after the two: neither tag, and no body to read.
    byte.insert(byte.end(), {0x01, 0x02, 0x03, 0x04, 0, 0, 0, 0, 0, 0});
    scriviByteFile(p, byte);
    // Bytes after the damage, to show that neither command rewrites the file.
    const auto prima = leggiByteFile(p);

    ComandiArchivio c(materiali, rispondente);
    rispondente.file = {p, p};
    // Export refuses a file it could not read whole and leaves it byte for byte unchanged.
    EXPECT_FALSE(c.esporta({"Alfa"}));
    EXPECT_EQ(leggiByteFile(p), prima);

    rispondente.daImportare = {"Uno"};
    // Import still offers the elements read before the damage and brings in Uno with box 11405
    // shown, yet writes nothing back.
    ASSERT_TRUE(c.importa());
    EXPECT_TRUE(risponditore.mostrata(11405));
    EXPECT_EQ(rispondente.nomiImportazione, (std::vector<std::string>{"Due", "Uno"}));
    EXPECT_NE(materiali.cercaPerNome("Uno"), nullptr);
    EXPECT_EQ(leggiByteFile(p), prima);
    EXPECT_FALSE(risponditore.mostrata(11406));  // never even asked
}

TEST_F(ComandiArchivioTest, ImportSkipsARefusedNameAndUndoRestoresTheArchiveBeforeIt) {
    const std::string p = archivioFile("fonte.mtr", {{"Alfa", 9.0}, {"Kappa", 10.0}, {"Lambda", 11.0}});
    const auto primaFonte = leggiByteFile(p);
    ComandiArchivio c(materiali, rispondente);
    // Backup as written at construction, before any import, for the check below.
    const auto copiaPrima = leggiByteFile(c.percorsoCopia());
    rispondente.file = {p};
    rispondente.daImportare = {"Alfa", "Kappa"};
    rispondente.nomi = {std::nullopt};  // no new name for Alfa: skipped
    ASSERT_TRUE(c.importa());
    EXPECT_TRUE(risponditore.mostrata(10417));
    // Kappa joins in name order; Alfa keeps the archive's own fck 111, not the source's 9.
    EXPECT_EQ(nomi(), (std::vector<std::string>{"Alfa", "C25/30_B450C", "Gamma", "Kappa"}));
    EXPECT_DOUBLE_EQ(fck("Alfa"), 111.0);
    EXPECT_DOUBLE_EQ(fck("Kappa"), 10.0);
    EXPECT_EQ(frame.modificato, 1);
    // The source, read whole, is written back unchanged; the window's backup is untouched.
    EXPECT_EQ(leggiByteFile(p), primaFonte);
    EXPECT_EQ(leggiByteFile(c.percorsoCopia()), copiaPrima);

    // Undo returns to the backup written when the commands were built, so Kappa is gone.
    ASSERT_TRUE(c.annullaModifiche());
    EXPECT_EQ(nomi(), (std::vector<std::string>{"Alfa", "C25/30_B450C", "Gamma"}));
    EXPECT_EQ(materiali.cercaPerNome("Kappa"), nullptr);

    // The import window closed without importing: nothing comes in.
    rispondente.file = {p};
    rispondente.risultatoImportazione = 2;
    EXPECT_FALSE(c.importa());
    EXPECT_EQ(materiali.numeroElementi, 3);
}

TEST_F(ComandiArchivioTest, OpenSaveAsAndDefaultLibrary) {
    const std::string p = archivioFile("aperto.mtr", {{"Solo", 5.0}});
    std::filesystem::create_directories(cartella.file("Library"));
    ComandiArchivio c(materiali, rispondente);
    const std::string salvato = cartella.file("salvato.mtr");
    rispondente.file = {salvato};
    // Save As writes the whole three-material archive to the chosen file.
    c.salvaConNome();
    EXPECT_EQ(leggiByteFile(salvato).size(), 3u * 1276u);

    c.salvaPredefinito();
    // Saving as default writes the same bytes to the default library file, without a file dialog.
    EXPECT_EQ(leggiByteFile(materiali.percorsoLibreriaDefault()), leggiByteFile(salvato));

    rispondente.file = {cartella.file("manca.mtr"), p};
    // A missing file is refused and leaves the archive as it was; the second queued path then
    // opens.
    EXPECT_FALSE(c.apriArchivio());
    EXPECT_EQ(materiali.numeroElementi, 3);
    ASSERT_TRUE(c.apriArchivio());
    // The other archive's materials, and the default material always.
    EXPECT_EQ(nomi(), (std::vector<std::string>{"C25/30_B450C", "Solo"}));
    // One title key per file dialog: Save As, then the two Open attempts.
    EXPECT_EQ(rispondente.titoli, (std::vector<int>{11364, 11363, 11363}));
}

// Names of new elements: letters (accented ones of the code page too),
// digits, '_', space and '/', at most 29;
// the message of a refused name lists exactly those characters.
TEST_F(ComandiArchivioTest, NameRules) {
    ComandiArchivio c(materiali, rispondente);
    // Twenty-nine characters pass and thirty fail; the name with a byte above 127 checks an
    // accented letter of the code page.
    const struct {
        const char* nome;
        bool valido;
    } casi[] = {{"C25/30 B450C", true}, {"abc_XYZ 09/", true},     {"C30-37_B450C", false},
                {"", false},            {"Per\xF2", true},            {"12345678901234567890123456789", true},
                {"123456789012345678901234567890", false}, {"C25.30", false},
                {"C25\\30", false}};
    for (const auto& caso : casi) {
        // Clears the previous case's boxes, so mostrata(10340) reflects this case alone.
        risponditore.boxes.clear();
        rispondente.nomi = {std::string(caso.nome)};
        // Starts as x, so a refused name can be seen not to be written back.
        std::string nome = "x";
        EXPECT_EQ(c.chiediNome(nome, materiali), caso.valido) << caso.nome;
        EXPECT_EQ(risponditore.mostrata(10340), !caso.valido) << caso.nome;
        if (!caso.valido && !risponditore.boxes.empty()) {
            const std::string& testo = risponditore.boxes.back().testo;
            EXPECT_NE(testo.find("A-Z"), std::string::npos) << testo;
            EXPECT_NE(testo.find("0-9"), std::string::npos) << testo;
            EXPECT_NE(testo.find("_, /"), std::string::npos) << testo;
            EXPECT_EQ(testo.find(" - "), std::string::npos) << testo;  // no hyphen among them
            EXPECT_NE(testo.find("spazio"), std::string::npos) << testo;
        }
        EXPECT_EQ(nome, caso.valido ? std::string(caso.nome) : std::string("x"));
    }
    // A name that exists: No asks again, Yes takes it.
    risponditore.risposte = {Id::No, Id::Yes};
    rispondente.nomi = {"gamma", "GAMMA"};
    std::string nome;
    // The first No refuses gamma, then Yes accepts GAMMA, and the name keeps that spelling.
    EXPECT_TRUE(c.chiediNome(nome, materiali));
    EXPECT_EQ(nome, "GAMMA");
}

}  // namespace
