#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/frame/LavoroGrande.h"

namespace fs = std::filesystem;

namespace {

constexpr int kChiaveDatiNonValidi = 10400;

// The largest job the layout allows (1000 bars, 5000 combinations in each
// load set, every outline slot) is saved and opens; a data file one byte
// longer than the largest the layout allows, or a sparse file of 60 GB, is
// refused from its size before it is read (no memory taken, no wait), with a
// message that names it, and the job in use stays.
TEST_F(LavoroGrande, AFileLargerThanAnyJobIsRefusedUnread) {
    salvaIlPiuGrande();
    const std::uintmax_t massimo = dimensioneMassimaFileDati();
    ASSERT_LE(fs::file_size(dati), massimo);
    const std::string lavoro = w.fileLavoro;

    const std::string alLimite = copiaLunga("AlLimite", massimo);
    r.boxes.clear();
    EXPECT_TRUE(apri(alLimite));
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(w.ferri->numFerri, kMaxFerri);
    EXPECT_EQ(w.sollQPerm->numComb, kMaxCombinazioni);
    ASSERT_TRUE(apri(lavoro));

    for (const std::uintmax_t n : {massimo + 1, std::uintmax_t{60} << 30}) {
        SCOPED_TRACE(n);
        const std::string troppo = copiaLunga("Troppo", n);
        r.boxes.clear();
        const auto inizio = std::chrono::steady_clock::now();
        EXPECT_FALSE(apri(troppo));
        EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(2));
        ASSERT_TRUE(r.mostrata(kChiaveFileTroppoGrande));
        EXPECT_NE(r.boxes[0].testo.find("Troppo.lav/dati.qv2"), std::string::npos) << r.boxes[0].testo;
        EXPECT_NE(r.boxes[0].testo.find(std::to_string(n)), std::string::npos) << r.boxes[0].testo;
        // One box: the size, then that the job in use stays.
        EXPECT_FALSE(r.mostrata(kChiaveDatiNonValidi));
        EXPECT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(w.fileLavoro, lavoro);
        EXPECT_EQ(w.ferri->numFerri, kMaxFerri);
    }
}

}  // namespace
