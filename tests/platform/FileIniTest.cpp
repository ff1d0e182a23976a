/*
 * Writes to and reads from an INI file through FileIni, checking that section and key names match
 * regardless of case, that an empty value replaces an old one, and the exact bytes left on disk.
 */
#include <gtest/gtest.h>

#include "platform/FileIni.h"
#include "tests/support/TestEnv.h"

namespace {

TEST(FileIni, WritesAndReadsCaseInsensitively) {
    TestCartella t;
    FileIni ini("quarvo2.ini");
    // A bare file name resolves to the same path as the test folder's file of that name.
    EXPECT_EQ(ini.percorso(), t.file("quarvo2.ini"));
    EXPECT_EQ(ini.leggiStringa("PARAMWINMAIN", "par", "nessuno"), "nessuno");
    ASSERT_TRUE(ini.scriviStringa("PARAMWINMAIN", "par", "/home/u/lavoro.qvo"));
    ASSERT_TRUE(ini.scriviIntero("DIMWIN", "top", 12));
    EXPECT_EQ(ini.leggiStringa("paramwinmain", "PAR"), "/home/u/lavoro.qvo");
    EXPECT_EQ(ini.leggiIntero("dimwin", "Top", 0), 12);
    // An empty value replaces the old one.
    ASSERT_TRUE(ini.scriviStringa("PARAMWINMAIN", "par", ""));
    EXPECT_EQ(ini.leggiStringa("PARAMWINMAIN", "par", "x"), "");
    const auto bytes = leggiByteFile(ini.percorso());
    const std::string testo(bytes.begin(), bytes.end());
    // Sections keep the order in which they were first written, keys keep the case they were
    // written with, every line ends in CRLF, and the emptied key stays as "par=".
    EXPECT_EQ(testo, "[PARAMWINMAIN]\r\npar=\r\n[DIMWIN]\r\ntop=12\r\n");
}

TEST(FileIni, KeysStayInTheirSection) {
    TestCartella t;
    FileIni ini(t.file("a.ini"));
    ini.scriviStringa("A", "k", "1");
    ini.scriviStringa("B", "k", "2");
    ini.scriviStringa("A", "j", "3");
    EXPECT_EQ(ini.leggiStringa("A", "k"), "1");
    EXPECT_EQ(ini.leggiStringa("B", "k"), "2");
    EXPECT_EQ(ini.leggiStringa("A", "j"), "3");
    EXPECT_EQ(ini.leggiStringa("B", "j", "-"), "-");
    // The lowercase name still removes section "A", and only that section.
    ini.cancellaSezione("a");
    EXPECT_EQ(ini.leggiStringa("A", "k", "-"), "-");
    EXPECT_EQ(ini.leggiStringa("B", "k"), "2");
}

}  // namespace
