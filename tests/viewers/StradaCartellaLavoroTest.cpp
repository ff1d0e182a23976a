#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "frame/Calcoli.h"
#include "tests/frame/LavoroRicevuto.h"
#include "viewers/VistaDominio.h"
#include "viewers/VistaMomCurv.h"

// On the road: the beam saved and in use, with a folder or a named pipe in
// its work folder under the name "dati.az_" (the name the calculation once
// gave a copy of the loads). The calculation keeps its copy of the loads in
// memory and reads and writes nothing under that name: it runs and writes its
// results, and every later command (report, results view, construction
// drawing, bar schedule, domain viewer, moment-curvature viewer) shows them,
// with no box; the folder or the pipe stays as it was.

namespace fs = std::filesystem;

namespace {

constexpr int kChiaveVediRisultati = 20116;  // "Calcoli eseguiti. Vuoi vedere i risultati?"

// The texts of the boxes shown since the last clear, one a line.
std::string testiMostrati(const RisponditoreTest& r) {
    std::string t;
    for (const auto& b : r.boxes) t += std::to_string(b.chiave) + ": " + b.testo + "\n";
    return t;
}

using StradaCartellaLavoro = LavoroRicevuto;

TEST_F(StradaCartellaLavoro, AFolderOrAPipeUnderTheOldNameOfTheLoadsCopyStopsNoCommand) {
    const std::string nome = w.cartellaLavoro + "dati.az_";
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "pipe" : "cartella");
        fs::remove_all(nome);
        if (pipe)
            ASSERT_EQ(::mkfifo(nome.c_str(), 0600), 0);
        else
            ASSERT_TRUE(fs::create_directory(nome));
        const auto comandi = comandiRisultati();
        const double mx = w.sollSlu->mx[0];

        r.boxes.clear();
        ASSERT_EQ(eseguiCalcolo(w), 1);
        // The one box: the question that offers the results.
        ASSERT_EQ(r.boxes.size(), 1u) << testiMostrati(r);
        EXPECT_EQ(r.boxes[0].testo, "Calcoli eseguiti. Vuoi vedere i risultati?");
        EXPECT_EQ(r.boxes[0].chiave, kChiaveVediRisultati);
        EXPECT_TRUE(fs::is_regular_file(w.cartellaLavoro + "risult.ris"));
        EXPECT_EQ(w.sollSlu->mx[0], mx);  // the loads as the user gave them

        for (const auto& [comando, esegui] : comandi) {
            SCOPED_TRACE(comando);
            r.boxes.clear();
            EXPECT_NE(esegui(), 0);
            EXPECT_EQ(testiMostrati(r), "");
        }
        EXPECT_TRUE(finestraMostrata);

        r.boxes.clear();
        VistaDominio dominio(w.contestoVisualizzatori());
        dominio.caricaImpostazioni();
        dominio.allocaDominio();
        EXPECT_EQ(dominio.costruisciDominio(), 1);
        EXPECT_FALSE(dominio.costruisciScena(false).elementi.empty());
        EXPECT_EQ(testiMostrati(r), "");

        VistaMomCurv curve(w.contestoVisualizzatori());
        curve.caricaImpostazioni();
        EXPECT_EQ(curve.costruisciCurve(), 1);
        EXPECT_FALSE(curve.curve.empty());
        EXPECT_EQ(testiMostrati(r), "");
        EXPECT_EQ(w.sollSlu->mx[0], mx);

        EXPECT_TRUE(pipe ? fs::is_fifo(nome) : fs::is_directory(nome));
        finestraMostrata = false;
    }
}

}  // namespace
