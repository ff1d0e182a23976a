/*
 * Tests the materials archive ArchivioMateriali on top of the ProvaMateriali fixture, which
 * supplies materiali, the job frame, the test folder, the message recorder and aggiungi for named
 * materials. The tests check the archive's texts and library paths, and the default material. They
 * also check seeding the user library from LibDefault.mtr and the backup copy. Two more areas are
 * the guard that keeps the job's material from deletion and carries its renames, and the grid the
 * archive fills.
 */
#include <gtest/gtest.h>

#include "foundations/Globali.h"
#include "foundations/UtilFile.h"
#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "materials/GrigliaArchivio.h"
#include "materials/Materiale.h"
#include "tests/materials/SupportoMateriali.h"
#include "tests/support/TestEnv.h"

namespace {

using GestMaterialiTest = ProvaMateriali;

// The library files sit under Library in the test folder, and the backup copy sits in the folder
// itself.
TEST_F(GestMaterialiTest, ArchiveTexts) {
    EXPECT_EQ(materiali.estensione, "mtr");
    EXPECT_EQ(materiali.titolo, "Archivio Materiali");
    EXPECT_EQ(materiali.nomeSingolare, "materiale");
    EXPECT_EQ(materiali.nomePlurale, "materiali");
    EXPECT_EQ(materiali.didascaliaNuovo, "&Nuovo");
    EXPECT_EQ(materiali.chiaveFinestra, "MaterialDimWArch3");
    EXPECT_EQ(materiali.contestoAiuto, 122);
    EXPECT_EQ(materiali.ordinatoPerNome, 1);
    EXPECT_EQ(materiali.percorsoArchivioLibreria(), cartella.file("Library/dati.mtr"));
    EXPECT_EQ(materiali.percorsoLibreriaDefault(), cartella.file("Library/LibDefault.mtr"));
    EXPECT_EQ(materiali.percorsoCopiaPrec(), cartella.file("ArchivioPrec.mtr"));
}

// Two calls add a single default material, placed by name between A25 and Z40, with classeCls
// 2530, and the job is not marked modified.
TEST_F(GestMaterialiTest, DefaultMaterialIsAddedOnceInNameOrder) {
    aggiungi("A25");
    aggiungi("Z40");
    materiali.creaMaterialeDefault();
    materiali.creaMaterialeDefault();
    EXPECT_EQ(materiali.numeroElementi, 3);
    const auto nomi = materiali.nomiElementi();
    EXPECT_EQ(nomi, (std::vector<std::string>{"A25", "C25/30_B450C", "Z40"}));
    const Materiale* d = materiali.cercaMateriale("c25/30_b450c");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(materiali.cercaPerID(d->ID_El), d);
    EXPECT_EQ(d->classeCls, 2530);
    EXPECT_EQ(frame.modificato, 0);  // the job is not marked modified
    // An archive holding the name in other letters gets no second one.
    ArchivioMateriali altro(&frame);
    auto* m = static_cast<Materiale*>(altro.getNewPoint());
    m->nome = "c25/30_b450c";
    altro.inserisci(m);
    altro.creaMaterialeDefault();
    EXPECT_EQ(altro.numeroElementi, 1);
}

// preparaLibreria writes LibDefault.mtr as one material of 1276 bytes, a 4-byte tag and a
// 1272-byte record, and copies it as the archive.
TEST_F(GestMaterialiTest, LibraryIsSeededOnceAndKeptAfterwards) {
    ASSERT_EQ(materiali.preparaLibreria(), 1);
    const auto libreria = leggiByteFile(materiali.percorsoLibreriaDefault());
    ASSERT_EQ(libreria.size(), 1276u);
    EXPECT_EQ(leggiByteFile(materiali.percorsoArchivioLibreria()), libreria);
    materiali.caricaArchivio(materiali.percorsoArchivioLibreria());
    ASSERT_NE(materiali.cercaPerNome("C25/30_B450C"), nullptr);
    aggiungi("Mio");
    ASSERT_EQ(materiali.salvaArchivio(materiali.percorsoArchivioLibreria()), 1);
    // Once the archive exists, a second call keeps it: the added material survives, and the
    // default library stays byte for byte the same.
    ASSERT_EQ(materiali.preparaLibreria(), 1);
    materiali.caricaArchivio(materiali.percorsoArchivioLibreria());
    EXPECT_EQ(materiali.numeroElementi, 2);
    EXPECT_EQ(leggiByteFile(materiali.percorsoLibreriaDefault()), libreria);
}

// Regression: the library is copied into the archive with copiaFile, which
// reported an empty library as a failed copy.
TEST_F(GestMaterialiTest, EmptyLibraryIsCopiedIntoTheArchive) {
    // An existing but empty LibDefault.mtr must still be copied, leaving an empty archive file and
    // returning 1.
    ASSERT_GE(creaCartella(materiali.proprietario->cartellaDellaLibreria()), 0);
    scriviByteFile(materiali.percorsoLibreriaDefault(), {});
    EXPECT_EQ(materiali.preparaLibreria(), 1);
    ASSERT_TRUE(esisteFile(materiali.percorsoArchivioLibreria()));
    EXPECT_TRUE(leggiByteFile(materiali.percorsoArchivioLibreria()).empty());
}

// Restoring returns -1, the load's code, even before any copy exists. With a copy holding Uno,
// adding Due and restoring leaves only Uno.
TEST_F(GestMaterialiTest, BackupCopyRestoresTheArchive) {
    EXPECT_EQ(materiali.ripristinaCopiaPrec(), -1);
    aggiungi("Uno");
    ASSERT_EQ(materiali.salvaCopiaPrec(), 1);
    aggiungi("Due");
    EXPECT_EQ(materiali.ripristinaCopiaPrec(), -1);
    EXPECT_EQ(materiali.nomiElementi(), std::vector<std::string>{"Uno"});
}

// Regression: deleting or renaming the job's material left the job naming a
// material that no longer existed, and the next load silently switched it to
// the default material.
TEST_F(GestMaterialiTest, JobMaterialCannotBeDeletedAndFollowsARename) {
    // DatiMate2 names the job's material, matched without regard to case. consentiModifica refuses
    // to delete that material or the default one and allows any other deletion.
    DatiMate2 scelta(&frame, &materiali);
    aggiungi("Pilastri");
    aggiungi("Travi");
    materiali.creaMaterialeDefault();
    scelta.nomeMateriale = "pilastri";
    EXPECT_FALSE(materiali.consentiModifica("Pilastri", kModificaElimina, ""));
    EXPECT_FALSE(materiali.consentiModifica("C25/30_B450C", kModificaElimina, ""));
    EXPECT_TRUE(materiali.consentiModifica("Travi", kModificaElimina, ""));

    // Renaming another material leaves the job alone; renaming the job's material updates the
    // job's name, shows a message and marks the job modified.
    EXPECT_TRUE(materiali.consentiModifica("Travi", kModificaRinomina, "Solette"));
    EXPECT_EQ(scelta.nomeMateriale, "pilastri");
    EXPECT_TRUE(risponditore.boxes.empty());

    EXPECT_TRUE(materiali.consentiModifica("Pilastri", kModificaRinomina, "Colonne"));
    EXPECT_EQ(scelta.nomeMateriale, "Colonne");
    EXPECT_TRUE(risponditore.mostrata(11408));
    EXPECT_EQ(frame.modificato, 1);
}

// metodoCalcolo is global and chooses the last two columns: with 1 they show fck and fyk, with 0
// tensAmmCls and tensAmmAcc. The test restores it at the end.
TEST_F(GestMaterialiTest, GridShowsEveryMaterialAndRenumbers) {
    const int metodo = metodoCalcolo;
    metodoCalcolo = 1;
    aggiungi("B");
    aggiungi("A")->descrizione = "Travi";
    ASSERT_TRUE(materiali.eliminaPerNome("B"));
    aggiungi("C");
    GrigliaArchivio g;
    // Filling the grid also renumbers IDs: after B (ID 1) is deleted, A and C become 1 and 2, and
    // idMassimo drops to 2.
    materiali.riempiGriglia(g);
    EXPECT_EQ(g.colonne, 12);
    EXPECT_EQ(g.righe, 3);
    EXPECT_EQ(g.cella(0, 0), "<P align=\"center\"> <FONT face=\"Arial\" color=\"clred\">Nome</FONT></P>");
    EXPECT_EQ(g.cella(6, 0),
              "<P align=\"center\"> <FONT face=\"Symbol\" color=\"clred\">a</FONT><Br><FONT face=\"Arial\" "
              "color=\"clred\">(1/\xB0"
              "C)</FONT></P>");
    EXPECT_EQ(g.cella(10, 0),
              "<P align=\"center\"> <FONT face=\"Arial\" color=\"clred\">fck</FONT><Br> <FONT face=\"Arial\" "
              "color=\"clred\">(Kg/cm\xB2)</FONT></P>");
    // The default material as text: E to one decimal, poisson to three places, G as a formula, and
    // fck 249.00, which is 0.83 times Rck 300.
    const std::vector<std::string> riga = {"A",     "Travi",  "314471.6", "0.200", "E/2(1+v)", "2500.0",
                                           "1e-05", "C25/30", "300.0",    "B450C", "249.00",   " 4587.16"};
    for (int c = 0; c < 12; ++c) EXPECT_EQ(g.cella(c, 1), riga[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(g.cella(0, 2), "C");
    EXPECT_EQ(materiali.cercaPerID(1)->nome, "A");
    EXPECT_EQ(materiali.cercaPerID(2)->nome, "C");
    EXPECT_EQ(materiali.idMassimo, 2);

    metodoCalcolo = 0;
    materiali.riempiGriglia(g);
    EXPECT_EQ(g.cella(10, 1), " 93.75");  // 0.3125 * Rck 300
    EXPECT_EQ(g.cella(11, 1), " 2600.00");
    metodoCalcolo = metodo;
}

// An empty archive still gets one blank row after the header row.
TEST_F(GestMaterialiTest, EmptyArchiveGridHasOneRowBesidesTheHeaders) {
    GrigliaArchivio g;
    materiali.riempiGriglia(g);
    EXPECT_EQ(g.righe, 2);
    EXPECT_EQ(g.cella(0, 1), "");
}

}  // namespace
