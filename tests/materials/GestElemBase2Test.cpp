/*
 * Tests the generic element archive through a minimal element kind, ElemProva, and its archive
 * ArchivioProva. The areas covered are ordering by name or by ID, ID assignment and the ID index,
 * deletion and moving, and the binary file format. Records are built byte by byte with Byte and
 * corrente and written with scriviByteFile. They are loaded with caricaArchivio and checked
 * through the archive's order, its lookups and the messages that RisponditoreTest captures. A load
 * replaces the archive's contents and returns -1 when it runs to the end, or 0 when a damaged
 * element stops it; a save returns 1 or 0. Name rules and colour ranges of single elements close
 * the file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "tests/support/ServiziProva.h"
#include "foundations/FileBinario.h"
#include "materials/GestElemBase2.h"
#include "tests/materials/SupportoMateriali.h"
#include "tests/support/TestEnv.h"

namespace {

// A small archive kind: a version word, the name, the ID and one value.
class ElemProva : public ElemBase2 {
  public:
    using ElemBase2::ElemBase2;
    // Written and read as one int32 after the ID; the legacy reader also takes it, treating a
    // negative value as unreadable.
    std::int32_t valore = 0;

    // The cast assumes the other element is an ElemProva too; name and ID stay with this element,
    // so a copy never moves an element in the archive's order or index.
    int copiaDatiElemento(const ElemBase2& altro) override {
        const auto& a = static_cast<const ElemProva&>(altro);
        valore = a.valore;
        descrizione = a.descrizione;
        colore = a.colore;
        return 1;
    }
    // Writes the body that follows the tag: a version word 1, the name padded to
    // kLarghezzaNomeElemento bytes, the ID and the value. The record test requires this to equal
    // corrente's bytes, so the name takes 30 bytes there.
    int scriviDatiElementoVar(FileBinario& f) override {
        f.scriviInt32(1);
        f.scriviTesto(nome, kLarghezzaNomeElemento);
        f.scriviInt32(ID_El);
        f.scriviInt32(valore);
        return 1;
    }
    int leggiDatiElementoVar(FileBinario& f) override {
        // Skips the version word without checking it; the reads must mirror scriviDatiElementoVar
        // field for field, or every later field shifts.
        f.salta(4);
        f.leggiTesto(nome, kLarghezzaNomeElemento);
        f.leggiInt32(ID_El);
        f.leggiInt32(valore);
        return 1;
    }
    // Legacy body: the value; a negative value marks a body that cannot be read.
    int leggiDatiElementoVar(FileBinario& f, CorpoPrecedente) override {
        f.leggiInt32(valore);
        // Returning 0 is what makes the load treat the element as damage and stop, as the legacy
        // damage test expects.
        return valore >= 0 ? 1 : 0;
    }
    // Returns 1 unconditionally, so no deletion in these tests is refused by the element itself.
    int preEliminazione() override { return 1; }
};

// Archive of ElemProva elements. The constructor chooses name order (the default) or ID order, and
// the extension gives the default file dati.prv in the work folder.
class ArchivioProva : public GestElemBase2 {
  public:
    explicit ArchivioProva(ServiziProgramma* p = nullptr, bool perNome = true) : GestElemBase2(p) {
        // Set before any insertion. With 1 inserisci places by name and a load renumbers IDs; with
        // 0 the stored ID decides the place.
        ordinatoPerNome = perNome ? 1 : 0;
        estensione = "prv";
    }
    // The base class cannot supply this: GestElemBase2's own version returns null and reports an
    // internal error.
    ElemBase2* getNewPoint() override { return new ElemProva(this); }

    // Builds an unlinked element that the caller owns until inserisci accepts it, which is why the
    // test deletes a refused one. With the default ID 0, a name-ordered archive gives the next ID
    // itself.
    ElemProva* nuovo(const std::string& nome, int valore, int id = 0) {
        auto* e = new ElemProva(this);
        e->nome = nome;
        e->valore = valore;
        e->ID_El = id;
        return e;
    }
    // Positions are 1-based: at(1) is the first element in order, as the moving test shows.
    ElemProva* at(int pos) { return static_cast<ElemProva*>(elementoInPosizione(pos)); }
    // Names in archive order joined by commas, e.g. "Alfa,beta,Gamma", so that order is checked in
    // one comparison.
    std::string ordine() const {
        std::string s;
        for (const auto& n : nomiElementi()) s += (s.empty() ? "" : ",") + n;
        return s;
    }
};

// A current record of the test kind, tag included.
void corrente(Byte& b, const std::string& nome, int id, int valore) {
    // The float tag 123456.0f marks the current layout; what follows is exactly what
    // ElemProva::scriviDatiElementoVar writes, with the name in 30 bytes.
    b.f32(123456.0f).i32(1).testo(nome, 30).i32(id).i32(valore);
}

// IDs follow insertion, not position: beta is inserted third, so its ID is 3 although it sits
// second. IDs 0 and one past idMassimo find nothing, and lookup by name ignores case.
TEST(GestElemBase2, InsertionByNameIgnoresCaseAndGivesIdsInTurn) {
    ArchivioProva a;
    a.inserisci(a.nuovo("Alfa", 1));
    a.inserisci(a.nuovo("Gamma", 3));
    a.inserisci(a.nuovo("beta", 2));
    EXPECT_EQ(a.ordine(), "Alfa,beta,Gamma");
    EXPECT_EQ(a.numeroElementi, 3);
    EXPECT_EQ(a.idMassimo, 3);
    EXPECT_EQ(a.cercaPerID(3), a.cercaPerNome("BETA"));
    EXPECT_EQ(a.cercaPerID(1)->nome, "Alfa");
    EXPECT_EQ(a.cercaPerID(0), nullptr);
    EXPECT_EQ(a.cercaPerID(4), nullptr);
    EXPECT_EQ(a.cercaPerNome("delta"), nullptr);
}

// Names equal but for case are kept as two elements. The later one is placed before the earlier,
// and cercaPerNome returns the first match, so "Alfa" finds ALFA with value 2.
TEST(GestElemBase2, EqualNamesInOtherCaseGoFirstAndLookupFindsTheFirst) {
    ArchivioProva a;
    a.inserisci(a.nuovo("alfa", 1));
    a.inserisci(a.nuovo("ALFA", 2));
    EXPECT_EQ(a.ordine(), "ALFA,alfa");
    EXPECT_EQ(static_cast<ElemProva*>(a.cercaPerNome("Alfa"))->valore, 2);
}

// inserisciDopo finds its anchor without regard to case ("a" finds A) and appends at the tail when
// the anchor is missing. IDs still go in turn: A 1, C 2, Z 3, B 4.
TEST(GestElemBase2, InsertAfterANamedElementOrAtTheTail) {
    ArchivioProva a;
    a.inserisci(a.nuovo("A", 1));
    a.inserisci(a.nuovo("C", 3));
    a.inserisciDopo(a.nuovo("Z", 9), "a");
    a.inserisciDopo(a.nuovo("B", 2), "nessuno");
    EXPECT_EQ(a.ordine(), "A,Z,C,B");
    EXPECT_EQ(a.cercaPerID(4)->nome, "B");
}

// In ID order the stored ID decides the place (3 before 7) and idMassimo is the largest. An ID of
// 0 is refused with 0, and the element stays with the caller.
TEST(GestElemBase2, InsertionByIdKeepsIdOrderAndRefusesIdZero) {
    TestCartella t;
    RisponditoreTest r;
    ArchivioProva a(nullptr, false);
    EXPECT_EQ(a.inserisci(a.nuovo("b", 2, 7)), 1);
    EXPECT_EQ(a.inserisci(a.nuovo("a", 1, 3)), 1);
    auto* rifiutato = a.nuovo("z", 0, 0);
    EXPECT_EQ(a.inserisci(rifiutato), 0);
    delete rifiutato;
    EXPECT_EQ(a.ordine(), "a,b");
    EXPECT_EQ(a.idMassimo, 7);
    EXPECT_EQ(a.cercaPerID(7)->nome, "b");
    EXPECT_TRUE(r.erroriInterni.empty());  // reported only while calculations are traced

    // Creating calcoliInProgress.txt in the test folder turns the report on, so this second
    // refusal, with ID -1, is recorded with the method's name.
    scriviByteFile(t.file("calcoliInProgress.txt"), {});
    auto* ancora = a.nuovo("z", 0, -1);
    EXPECT_EQ(a.insertElID(ancora), 0);
    delete ancora;
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_EQ(r.erroriInterni[0].testo, "node->ID_El<=0 GestElemBase2::insertElID");
}

// 130 insertions make the ID index grow several times. Every ID must still be found, and the
// capacity may exceed the count by at most two kPassoIndice steps.
TEST(GestElemBase2, IndexGrowsInStepsAndFindsEveryElement) {
    ArchivioProva a;
    for (int i = 0; i < 130; ++i) a.inserisci(a.nuovo("n" + std::to_string(1000 + i), i));
    EXPECT_GE(a.capacitaIndice, 130);
    EXPECT_LE(a.capacitaIndice, 130 + 2 * GestElemBase2::kPassoIndice);
    for (int id = 1; id <= 130; ++id) {
        ElemBase2* e = a.cercaPerID(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->ID_El, id);
    }
}

// Deletion by name is case-exact, unlike lookup. Emptying the archive resets idMassimo to -1 and
// primo to null, so the next element gets ID 1 again.
TEST(GestElemBase2, DeletingTheOnlyElementLeavesNoHighestId) {
    ArchivioProva a;
    a.inserisci(a.nuovo("Solo", 1));
    EXPECT_FALSE(a.eliminaPerNome("SOLO"));  // deletion by name is exact
    EXPECT_TRUE(a.eliminaPerNome("Solo"));
    EXPECT_EQ(a.idMassimo, -1);
    EXPECT_EQ(a.numeroElementi, 0);
    EXPECT_EQ(a.cercaPerID(1), nullptr);
    EXPECT_EQ(a.primo, nullptr);
    a.inserisci(a.nuovo("Nuovo", 2));
    EXPECT_EQ(a.cercaPerID(1)->nome, "Nuovo");
}

// Regression: after a deletion a new element took the ID of one still linked,
// and the older element could no longer be found by its ID.
TEST(GestElemBase2, NewElementsNeverShareAnIdAfterADeletion) {
    // With A, B and C holding IDs 1 to 3, deleting A must not let D take ID 3. D gets 4, and C is
    // still found by 3. Deleting null returns false.
    ArchivioProva a;
    a.inserisci(a.nuovo("A", 1));
    a.inserisci(a.nuovo("B", 2));
    a.inserisci(a.nuovo("C", 3));
    ASSERT_TRUE(a.eliminaPerNome("A"));
    a.inserisci(a.nuovo("D", 4));
    EXPECT_EQ(a.cercaPerID(3)->nome, "C");
    EXPECT_EQ(a.cercaPerID(4)->nome, "D");
    EXPECT_FALSE(a.eliminaElemento(nullptr));
}

// Moves out of range do nothing: up from the first, down from the last, and position 0. A move
// swaps the contents of two neighbours while each position keeps its ID. After spostaGiu(1) the
// first position holds B's value 2 with ID 1, and the index points to it.
TEST(GestElemBase2, MovingExchangesContentsAndKeepsIds) {
    ArchivioProva a;
    a.inserisci(a.nuovo("A", 1));
    a.inserisci(a.nuovo("B", 2));
    a.inserisci(a.nuovo("C", 3));
    a.spostaSu(1);
    a.spostaGiu(3);
    a.spostaGiu(0);
    EXPECT_EQ(a.ordine(), "A,B,C");
    a.spostaGiu(1);
    EXPECT_EQ(a.ordine(), "B,A,C");
    EXPECT_EQ(a.at(1)->valore, 2);
    EXPECT_EQ(a.at(1)->ID_El, 1);
    EXPECT_EQ(a.cercaPerID(1), a.at(1));
    a.spostaSu(3);
    EXPECT_EQ(a.ordine(), "B,C,A");
    EXPECT_EQ(a.at(3)->valore, 1);
    EXPECT_EQ(a.at(3)->ID_El, 3);
}

// Records are written back to back in name order (Due before Uno), each a tag plus a body, with no
// header or separator. A good save shows no message.
TEST(GestElemBase2, WritesTaggedRecordsBackToBack) {
    TestCartella t;
    RisponditoreTest r;
    ArchivioProva a;
    a.inserisci(a.nuovo("Uno", 11));
    a.inserisci(a.nuovo("Due", 22));
    ASSERT_EQ(a.salvaArchivio(t.file("arch.prv")), 1);
    Byte atteso;
    corrente(atteso, "Due", 2, 22);
    corrente(atteso, "Uno", 1, 11);
    const auto scritto = leggiByteFile(t.file("arch.prv"));
    EXPECT_EQ(scritto, atteso.b);
    ASSERT_GE(scritto.size(), 4u);
    // The tag is checked as raw bytes as well, so its byte order in the file is pinned down.
    EXPECT_EQ(std::vector<unsigned char>(scritto.begin(), scritto.begin() + 4),
              (std::vector<unsigned char>{0x00, 0x20, 0xF1, 0x47}));
    EXPECT_TRUE(r.boxes.empty());
}

// A stored ID of 42 becomes 1 in a name-ordered archive, which renumbers on load, but is kept in
// an ID-ordered one.
TEST(GestElemBase2, ArchiveOrderedByNameRenumbersAndIdArchiveKeepsStoredIds) {
    TestCartella t;
    Byte b;
    corrente(b, "Unico", 42, 5);
    scriviByteFile(t.file("a.prv"), b.b);
    ArchivioProva perNome;
    EXPECT_EQ(perNome.caricaArchivio(t.file("a.prv")), -1);
    ASSERT_EQ(perNome.numeroElementi, 1);
    EXPECT_EQ(perNome.primo->ID_El, 1);
    ArchivioProva perId(nullptr, false);
    EXPECT_EQ(perId.caricaArchivio(t.file("a.prv")), -1);
    EXPECT_EQ(perId.cercaPerID(42)->nome, "Unico");
}

// A missing file still returns -1 and leaves the archive empty, so a load drops the old elements
// first. One to three stray bytes after the last record, too few for a tag, end the load quietly.
TEST(GestElemBase2, EmptyShortAndMissingFilesEndTheLoad) {
    TestCartella t;
    RisponditoreTest r;
    ArchivioProva a;
    a.inserisci(a.nuovo("Vecchio", 1));
    EXPECT_EQ(a.caricaArchivio(t.file("manca.prv")), -1);
    EXPECT_EQ(a.numeroElementi, 0);
    for (std::size_t resto : {0u, 1u, 2u, 3u}) {
        Byte b;
        corrente(b, "Primo", 1, 1);
        b.b.insert(b.b.end(), resto, 0x20);
        scriviByteFile(t.file("a.prv"), b.b);
        EXPECT_EQ(a.caricaArchivio(t.file("a.prv")), -1) << resto;
        EXPECT_EQ(a.ordine(), "Primo");
    }
    EXPECT_TRUE(r.boxes.empty());
}

// Three layouts can mix in one file: the current tag, the legacy tag 1234.0, and the oldest layout
// without a tag, which starts with a zero word. The oldest layout's second word is the body, read
// by the legacy reader as the value (7 for Bi). All are loaded into one name order.
TEST(GestElemBase2, ReadsCurrentLegacyAndOldestLayoutsInNameOrder) {
    TestCartella t;
    RisponditoreTest r;
    Byte b;
    corrente(b, "Zeta", 1, 26);
    corrente(b, "alfa", 2, 1);
    // tag 1234.0: name of 13, ID, five spare words, legacy body
    b.f32(1234.0f).testo("Emme", 13).i32(9).i32(0).i32(0).i32(0).i32(0).i32(0).i32(13);
    // oldest layout: 4 bytes, body, ID, spare, name of 13, marker 123, one word, trailer 1
    b.i32(0).i32(7).i32(4).i32(0).testo("Bi", 13).i32(123).i32(0).i16(1);
    // marker other than 123: two words follow
    b.i32(0).i32(8).i32(5).i32(0).testo("Ci", 13).i32(0).i32(0).i32(0).i16(1);
    scriviByteFile(t.file("a.prv"), b.b);
    ArchivioProva a;
    EXPECT_EQ(a.caricaArchivio(t.file("a.prv")), -1);
    EXPECT_EQ(a.ordine(), "alfa,Bi,Ci,Emme,Zeta");
    EXPECT_EQ(static_cast<ElemProva*>(a.cercaPerNome("emme"))->valore, 13);
    EXPECT_EQ(static_cast<ElemProva*>(a.cercaPerNome("bi"))->valore, 7);
    EXPECT_TRUE(r.boxes.empty());
}

// A name the name window refuses ("C25€", "C30-37", a control character,
// none at all) came in through the archive file as it was. Now every name of
// the file follows the one rule: a refused name is corrected ("C25€" is
// "C25_"), made unique (a "C25_" of the file keeps its own name), said in one
// message naming the file, and remembered for the jobs that name it.
TEST(GestElemBase2, NamesTheRuleRefusesAreCorrectedOnLoad) {
    // The refused byte of "C25\x80" becomes '_', giving C25_, which the file's next element
    // already holds, so "_2" is appended to make C25__2. The C25_ of the file keeps its own name.
    // The valid name with an accented letter passes unchanged and is not listed.
    TestCartella t;
    RisponditoreTest r;
    Byte b;
    corrente(b, "C25\x80", 1, 1);
    corrente(b, "C25_", 2, 2);
    corrente(b, "C30-37 B450C", 3, 3);
    corrente(b, "A\nB", 4, 4);
    corrente(b, "", 5, 5);
    corrente(b, "C25/30 \xE8", 6, 6);
    scriviByteFile(t.file("a.prv"), b.b);
    ArchivioProva a;
    EXPECT_EQ(a.caricaArchivio(t.file("a.prv")), -1);
    // Every loaded name must pass the same rule as the name window.
    for (const std::string& n : a.nomiElementi()) EXPECT_TRUE(nomeElementoValido(n)) << n;
    const struct {
        const char* nome;
        int valore;
    } attesi[] = {{"C25__2", 1}, {"C25_", 2}, {"C30_37 B450C", 3}, {"A_B", 4}, {"_", 5}, {"C25/30 \xE8", 6}};
    EXPECT_EQ(a.numeroElementi, 6);
    for (const auto& c : attesi) {
        const auto* e = static_cast<ElemProva*>(a.cercaPerNome(c.nome));
        ASSERT_NE(e, nullptr) << c.nome;
        EXPECT_EQ(e->valore, c.valore) << c.nome;
    }
    // One message for the whole file names the file and lists each correction in file order. The
    // newline of A\nB is shown as '?'.
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 32401);
    EXPECT_NE(r.boxes[0].testo.find(t.file("a.prv")), std::string::npos) << r.boxes[0].testo;
    EXPECT_NE(r.boxes[0].testo.find("'C25\x80' diventa 'C25__2'; 'C30-37 B450C' diventa 'C30_37 B450C'; "
                                    "'A?B' diventa 'A_B'; '' diventa '_'"),
              std::string::npos)
        << r.boxes[0].testo;
    // For names of the file this gives the name chosen on load; for any other name it gives the
    // plain correction.
    EXPECT_EQ(a.nomeDopoCorrezione("C25\x80"), "C25__2");
    EXPECT_EQ(a.nomeDopoCorrezione("C25_"), "C25_");
    EXPECT_EQ(a.nomeDopoCorrezione("Altro\x80"), "Altro_");

    // Written back, the file holds the corrected names: read again, nothing to say.
    ASSERT_EQ(a.salvaArchivio(t.file("a.prv")), 1);
    r.boxes.clear();
    ArchivioProva b2;
    EXPECT_EQ(b2.caricaArchivio(t.file("a.prv")), -1);
    EXPECT_EQ(b2.ordine(), a.ordine());
    EXPECT_TRUE(r.boxes.empty());
}

// Many refused names: the message names the first twelve corrections,
// counts the others and keeps its closing sentence; every element is
// loaded under its corrected name.
TEST(GestElemBase2, ALongListOfCorrectedNamesIsShortenedAndTheMessageEndsWhole) {
    // Fourteen refused names: the message lists M0 to M11 and sums up M12 and M13 as "e altre 2.",
    // yet keeps its closing sentence.
    TestCartella t;
    RisponditoreTest r;
    Byte b;
    constexpr int kRifiutati = 14;
    for (int i = 0; i < kRifiutati; ++i) corrente(b, "M" + std::to_string(i) + "\x80", i + 1, i + 1);
    scriviByteFile(t.file("a.prv"), b.b);
    ArchivioProva a;
    EXPECT_EQ(a.caricaArchivio(t.file("a.prv")), -1);
    EXPECT_EQ(a.numeroElementi, kRifiutati);
    for (int i = 0; i < kRifiutati; ++i) EXPECT_NE(a.cercaPerNome("M" + std::to_string(i) + "_"), nullptr) << i;
    ASSERT_EQ(r.boxes.size(), 1u);
    const std::string& testo = r.boxes[0].testo;
    EXPECT_NE(testo.find("'M11\x80' diventa 'M11_' e altre 2."), std::string::npos) << testo;
    EXPECT_EQ(testo.find("M12"), std::string::npos) << testo;
    EXPECT_TRUE(testo.ends_with("li trovano con il nuovo nome.")) << testo;
}

// Regression: a damaged element ended the load silently, and the next save
// wrote the shortened archive over the file, losing every later element.
TEST(GestElemBase2, DamagedElementInTheMiddleIsReportedAndTheFileKeptUnlessAllowed) {
    // A damaged oldest-layout record, with trailer 9 where 1 is expected, ends the load with 0.
    // Only the elements before it are kept, and a damage message is shown.
    TestCartella t;
    RisponditoreTest r;
    Byte b;
    corrente(b, "Primo", 1, 1);
    b.i32(0).i32(8).i32(5).i32(0).testo("Rotto", 13).i32(123).i32(0).i16(9);  // wrong trailer
    corrente(b, "Terzo", 3, 3);
    scriviByteFile(t.file("a.prv"), b.b);
    ArchivioProva a;
    EXPECT_EQ(a.caricaArchivio(t.file("a.prv")), 0);
    EXPECT_EQ(a.ordine(), "Primo");
    ASSERT_TRUE(r.mostrata(11405));

    // Saving over the file that a damaged load came from asks first. Answering No returns 0 and
    // leaves the file's bytes as they were, so Terzo is not lost.
    r.risposte = {Id::No};
    EXPECT_EQ(a.salvaArchivio(t.file("a.prv")), 0);
    EXPECT_TRUE(r.mostrata(11406));
    EXPECT_EQ(leggiByteFile(t.file("a.prv")), b.b);

    // Another file is written without asking.
    r.boxes.clear();
    // The guard holds for the damaged file only.
    EXPECT_EQ(a.salvaArchivio(t.file("altro.prv")), 1);
    EXPECT_TRUE(r.boxes.empty());

    // Yes overwrites the file and lifts the guard, so later saves to it do not ask again.
    r.risposte = {Id::Yes};
    EXPECT_EQ(a.salvaArchivio(t.file("a.prv")), 1);
    EXPECT_NE(leggiByteFile(t.file("a.prv")), b.b);
    r.boxes.clear();
    EXPECT_EQ(a.salvaArchivio(t.file("a.prv")), 1);  // asked once only
    EXPECT_TRUE(r.boxes.empty());
}

// A legacy body whose reader returns 0 counts as damage: the load returns 0, keeps no element and
// shows the damage message.
TEST(GestElemBase2, LegacyBodyThatCannotBeReadIsDamage) {
    TestCartella t;
    RisponditoreTest r;
    Byte b;
    b.f32(1234.0f).testo("Emme", 13).i32(9).i32(0).i32(0).i32(0).i32(0).i32(0).i32(-1);
    scriviByteFile(t.file("a.prv"), b.b);
    ArchivioProva a;
    EXPECT_EQ(a.caricaArchivio(t.file("a.prv")), 0);
    EXPECT_EQ(a.numeroElementi, 0);
    EXPECT_TRUE(r.mostrata(11405));
}

// The path's folder does not exist, so the save fails with 0 and a message, and the elements in
// memory stay.
TEST(GestElemBase2, UnwritableFileIsReportedAndNothingChanges) {
    TestCartella t;
    RisponditoreTest r;
    ArchivioProva a;
    a.inserisci(a.nuovo("Uno", 1));
    EXPECT_EQ(a.salvaArchivio(t.file("manca/a.prv")), 0);
    EXPECT_TRUE(r.mostrata(10317));
    EXPECT_EQ(a.numeroElementi, 1);
}

// Without a path, save and load use dati plus the archive's extension in the program's work
// folder.
TEST(GestElemBase2, DefaultPathIsInTheWorkFolder) {
    TestCartella t;
    ServiziProva p;
    p.cartellaLavoro = t.percorso();
    ArchivioProva a(&p);
    a.inserisci(a.nuovo("Uno", 1));
    ASSERT_EQ(a.salvaArchivio(), 1);
    EXPECT_FALSE(leggiByteFile(t.file("dati.prv")).empty());
    EXPECT_EQ(a.caricaArchivio(), -1);
    EXPECT_EQ(a.ordine(), "Uno");
}

// The base classes cannot create, write or read an element. Each call reports an internal error
// naming its method and returns null, -1 or 0.
TEST(GestElemBase2, BaseOperationsReportTheirNames) {
    RisponditoreTest r;
    GestElemBase2 g(nullptr);
    EXPECT_EQ(g.getNewPoint(), nullptr);
    ElemBase2 e(&g);
    FileBinario f;
    EXPECT_EQ(e.scriviDatiElementoVar(f), -1);
    EXPECT_EQ(e.leggiDatiElementoVar(f, corpoPrecedente), 0);
    ASSERT_EQ(r.erroriInterni.size(), 3u);
    EXPECT_EQ(r.erroriInterni[0].testo, "Virtual function called: getNewPoint");
    EXPECT_EQ(r.erroriInterni[1].testo, "Virtual function called: scriviDatiElementoVar");
    EXPECT_EQ(r.erroriInterni[2].testo, "Virtual function called: leggiDatiElementoVar");
}

// Each of 200 fresh elements must have every low byte of its colour within 2..251 and a zero top
// byte.
TEST(ElemBase2, ColourComponentsLieBetween2And251) {
    for (int i = 0; i < 200; ++i) {
        ElemBase2 e(nullptr);
        for (int s : {0, 8, 16}) {
            const unsigned c = (e.colore >> s) & 0xFF;
            EXPECT_GE(c, 2u);
            EXPECT_LE(c, 251u);
        }
        EXPECT_EQ(e.colore >> 24, 0u);
    }
}

// A name takes at most 29 bytes. Letters, digits, space, slash and underscore pass, as do the code
// page's accented letters. Hyphen, period, backslash, colon and the listed signs are refused.
TEST(ElemBase2, NameRules) {
    struct Caso {
        const char* nome;
        bool valido;
    };
    const Caso casi[] = {
        {"C25/30 B450C", true},
        {"C25/30_B450C", true},
        {"abcdefghijklmnopqrstuvwxyz012", true},    // 29 characters
        {"abcdefghijklmnopqrstuvwxyz0123", false},  // 30
        {"", false},
        {"C30-37_B450C", false},  // a hyphen is refused
        {"C25-30", false},
        {"C25.30", false},
        {"C25\\30", false},  // a path separator
        {"C25:30", false},
        // The code page's accented letters, one byte each; not its signs.
        {"\xE8l", true},
        {"Calcestruzzo \xE8 Per\xF2 \xC0\x8A\x9C\xFF", true},
        {"2\xD7" "3", false},  // times
        {"2\xF7" "3", false},  // divided by
        {"m\xB2", false},   // superscript two
        {"C25\x80", false},  // the euro sign
    };
    for (const auto& c : casi) EXPECT_EQ(nomeElementoValido(c.nome), c.valido) << c.nome;
    // The embedded NUL counts, so the check needs the whole std::string length and not a C string.
    EXPECT_FALSE(nomeElementoValido(std::string("C25\0x", 5)));
    // The correction of a name read from a file follows the same rule.
    for (const auto& c : casi) {
        // Correction turns each refused byte into '_' and cuts the name to 29 bytes; a valid name
        // comes back unchanged.
        const std::string corretto = nomeElementoCorretto(c.nome);
        EXPECT_TRUE(nomeElementoValido(corretto)) << c.nome;
        if (c.valido) {
            EXPECT_EQ(corretto, c.nome);
        }
    }
    EXPECT_EQ(nomeElementoCorretto("C25\x80"), "C25_");
    EXPECT_EQ(nomeElementoCorretto("2\xD7" "3"), "2_3");
    EXPECT_EQ(nomeElementoCorretto(std::string("C25\0x", 5)), "C25_x");
    EXPECT_EQ(nomeElementoCorretto("abcdefghijklmnopqrstuvwxyz0123"), "abcdefghijklmnopqrstuvwxyz012");
    EXPECT_TRUE(nomiUguali("C25/30_b450c", "C25/30_B450C"));
    // Accented letters compare without regard to case too; the ASCII order stays.
    EXPECT_TRUE(nomiUguali("Per\xF2", "PER\xD2"));
    // '_' sorts before 'a', so letters are compared in lower case; in upper case 'A' would come
    // before '_'. A prefix sorts first, so alf comes before ALFA.
    EXPECT_LT(confrontaNomi("a_b", "aab"), 0);
    EXPECT_LT(confrontaNomi("alfa", "Beta"), 0);
    EXPECT_GT(confrontaNomi("Beta", "alfa"), 0);
    EXPECT_LT(confrontaNomi("alf", "ALFA"), 0);
}

}  // namespace
