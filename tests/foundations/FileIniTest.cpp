#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "foundations/FileIni.h"
#include "tests/support/TestEnv.h"

namespace {

TEST(FileIni, WritesAndReadsCaseInsensitively) {
    TestCartella t;
    FileIni ini("quarvo2.ini");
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
    ini.cancellaSezione("a");
    EXPECT_EQ(ini.leggiStringa("A", "k", "-"), "-");
    EXPECT_EQ(ini.leggiStringa("B", "k"), "2");
}

}  // namespace

namespace {

// Regression: values were trimmed when read but written verbatim, so a path
// with blanks at an end read back different, and a value with a line break
// wrote lines of its own (a job path "x.qvo\n[DIMWIN]\nWinstato=2" given on
// the command line injected a section).
TEST(FileIni, ValuesReadBackExactlyAsWritten) {
    TestCartella t;
    FileIni ini("quarvo.ini");
    const std::string valori[] = {
        "/home/u/lavoro.qvo",
        "  /home/u/con spazi.qvo  ",
        "\t/tab.qvo",
        "a=b=c",
        "=",
        "\"tra virgolette\"",
        "'apici'",
        "\"",
        "\"solo in testa",
        " ",
        "",
        "x=\"y\"",
    };
    for (const auto& v : valori) {
        SCOPED_TRACE("[" + v + "]");
        ASSERT_TRUE(ini.scriviStringa("PARAMWINMAIN", "par", v));
        EXPECT_EQ(ini.leggiStringa("PARAMWINMAIN", "par", "-"), v);
        // A second key after it is unaffected.
        ASSERT_TRUE(ini.scriviIntero("PARAMWINMAIN", "dopo", 7));
        EXPECT_EQ(ini.leggiIntero("PARAMWINMAIN", "dopo", 0), 7);
    }
}

TEST(FileIni, ValuesWrittenByHandFollowTheFileRule) {
    TestCartella t;
    {
        std::FILE* f = std::fopen(t.file("a.ini").c_str(), "wb");
        std::fputs("[S]\r\na =  valore con spazi  \r\nb=\"  tra virgolette  \"\r\nc='x'\r\nd=a=b\r\n", f);
        std::fclose(f);
    }
    FileIni ini(t.file("a.ini"));
    EXPECT_EQ(ini.leggiStringa("s", "a"), "valore con spazi");
    EXPECT_EQ(ini.leggiStringa("s", "b"), "  tra virgolette  ");
    EXPECT_EQ(ini.leggiStringa("s", "c"), "x");
    EXPECT_EQ(ini.leggiStringa("s", "d"), "a=b");
}

TEST(FileIni, LineBreaksAreRefusedAndInjectNothing) {
    TestCartella t;
    FileIni ini("quarvo.ini");
    ASSERT_TRUE(ini.scriviStringa("PARAMWINMAIN", "par", "/prima.qvo"));
    ASSERT_TRUE(ini.scriviIntero("DIMWIN", "Winstato", 0));
    const auto prima = leggiByteFile(ini.percorso());
    const std::string rifiutati[] = {"x.qvo\n[DIMWIN]\nWinstato=2", "x.qvo\r\nWinstato=2", "a\rb",
                                     std::string("a\0b", 3)};
    for (const auto& v : rifiutati) {
        EXPECT_FALSE(ini.scriviStringa("PARAMWINMAIN", "par", v));
        EXPECT_FALSE(ini.scriviStringa("PARAM\nWINMAIN", "par", "v"));
        EXPECT_FALSE(ini.scriviStringa("PARAMWINMAIN", "p\nar", "v"));
    }
    EXPECT_FALSE(ini.scriviStringa("PARAMWINMAIN", "p=ar", "v"));
    EXPECT_EQ(leggiByteFile(ini.percorso()), prima);
    EXPECT_EQ(ini.leggiIntero("DIMWIN", "Winstato", -1), 0);
    EXPECT_EQ(ini.leggiStringa("PARAMWINMAIN", "par"), "/prima.qvo");
}

// Regression: the save went through the fixed "<file>.tmp", which two running
// programs shared. Each save now has a temporary file of its own, and none
// is left behind.
TEST(FileIni, SavesLeaveNoTemporaryFile) {
    TestCartella t;
    FileIni ini("quarvo.ini");
    // A fixed-name temporary file of an older save is not the one used.
    scriviByteFile(ini.percorso() + ".tmp", {'[', 'X', ']'});
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(ini.scriviIntero("DIMWIN", "Winstato", i));
    EXPECT_EQ(ini.leggiIntero("DIMWIN", "Winstato", -1), 19);
    int file = 0;
    for (const auto& e : std::filesystem::directory_iterator(t.percorso())) {
        ++file;
        EXPECT_TRUE(e.path().filename() == "quarvo.ini" || e.path().filename() == "quarvo.ini.tmp")
            << e.path();
    }
    EXPECT_EQ(file, 2);
    EXPECT_EQ(leggiByteFile(ini.percorso() + ".tmp"), (std::vector<unsigned char>{'[', 'X', ']'}));
    // A folder that cannot take a file: the save fails and says so.
    FileIni altrove(t.file("manca/dentro/un/file/") + "x.ini");
    std::FILE* f = std::fopen(t.file("manca").c_str(), "wb");
    std::fclose(f);
    EXPECT_FALSE(altrove.scriviIntero("S", "k", 1));
}

}  // namespace
