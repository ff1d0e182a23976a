/*
 * Checks the DatiCad defaults, then saves changed values with salvaDef and loads them into a fresh
 * object, where caricaDef returns 1. The two objects must compare equal, and a changed rotazione
 * then breaks that equality.
 */
#include <gtest/gtest.h>

#include "model/DatiCad.h"
#include "tests/support/TestEnv.h"

namespace {

TEST(DatiCad, DefaultsAndRoundTrip) {
    TestCartella t;
    DatiCad d(nullptr, 1);
    EXPECT_EQ(d.coloriDxf, (std::array<int, 6>{1, 5, 9, 4, 3, 7}));
    EXPECT_EQ(d.coloriSchermo[0], 0x0000FF);
    EXPECT_EQ(d.nomeFont, "Arial");
    EXPECT_EQ(d.origineY, 50);
    EXPECT_TRUE(d.percorsoCad.empty());  // the desktop's application opens DXF files
    d.scala = 50.0f;
    d.percorsoCad = "/usr/bin/librecad";
    d.coloriSchermo[5] = 0x123456;
    ASSERT_TRUE(d.salvaDef(t.percorso(), "cad", "def"));
    DatiCad l(nullptr, 1);
    ASSERT_EQ(l.caricaDef(t.percorso(), "cad", "def"), 1);
    EXPECT_TRUE(l == d);
    l.rotazione = 2;
    EXPECT_FALSE(l == d);
}

}  // namespace
