#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "frame/Calcoli.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The drawing the calculation command writes for the beam job, compared with
// the bytes written before the file was kept in memory and written in one
// piece: everything after the header section (by its length and an FNV-1a
// hash) and the header's handle seed. The frame here has not loaded its
// layer names: the drawing takes the usual ones, and the file is the one the
// program's window (names from the string table) writes byte for byte.
namespace {

std::uint64_t fnv1a(const std::string& t) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : t) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

TEST(StradaDxfByte, IlDisegnoDelComandoHaGliStessiByte) {
    TestCartella cartella;
    RisponditoreTest risposte;
    risposte.rispostaPredefinita = Id::No;  // no results window afterwards
    const int metodo = metodoCalcolo;
    metodoCalcolo = 1;
    Quarvo2Base w;
    preparaLavoroTrave(w, cartella.percorso());
    w.sollSlu->numComb = 1;
    w.sollSlu->n[0] = 20000.0;
    w.sollSlu->mx[0] = 8000.0;
    const int esito = eseguiCalcolo(w);
    metodoCalcolo = metodo;
    ASSERT_EQ(esito, 1);
    const auto b = leggiByteFile(cartella.percorso() + "Trave.lav/Trave.dxf");
    const std::string dxf(b.begin(), b.end());
    const std::size_t fineIntestazione = dxf.find("\n  0\nENDSEC\n");
    ASSERT_NE(fineIntestazione, std::string::npos);
    const std::string resto = dxf.substr(fineIntestazione + 1);
    // Four outline dimensions, each with its text written out ("  1\n60\n").
    // The stirrup's hook dimension spans the length it reads (half the bend
    // and the tail), not the tail alone.
    EXPECT_EQ(resto.size(), 29401u);
    EXPECT_EQ(fnv1a(resto), 1390406612767967946ULL);
    EXPECT_NE(dxf.find("$HANDSEED\n  5\n115D2\n"), std::string::npos);
}

}  // namespace
