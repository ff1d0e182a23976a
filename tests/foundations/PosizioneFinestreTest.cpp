/*
 * Checks how dialogs and resizable windows are placed on a screen area from places stored in
 * quarvo.ini. Dialogs share the DIMDLG section, which holds the top, left and width of the last
 * dialog, and calcolaPosizioneDialogo derives a new place from it for a given height and width.
 * Windows have a section of their own, with a state, read and written through the StatoFinestra
 * functions. correggiPosizioneFinestra fixes each axis on its own, resetting an axis that does not
 * fit to a default size centred on the area.
 */
#include <gtest/gtest.h>

#include "foundations/PosizioneFinestre.h"
#include "foundations/FileIni.h"
#include "tests/support/TestEnv.h"

namespace {

// An area with its corner at 0,0; the window defaults derived from it are 702 high and 1440 wide.
const DimensioniSchermo kSchermo{1920, 1080};

TEST(PosizioneFinestre, FirstDialogOpensAtTop95AgainstTheRightEdge) {
    TestCartella t;
    int top = 0, left = 0;
    // With nothing stored, the dialog sits 95 below the area's top with its right edge on the
    // area's right edge: 1920 - 300 = 1620.
    calcolaPosizioneDialogo(top, left, 200, 300, kSchermo);
    EXPECT_EQ(top, 95);
    EXPECT_EQ(left, 1620);
}

// The three strings are stored as written under DIMDLG, then a dialog of altezza by larghezza is
// placed and compared with the expected top and left.
struct CasoDialogo {
    const char* nome;
    const char* top;
    const char* left;
    const char* width;
    int altezza, larghezza;
    int topAtteso, leftAtteso;
};

TEST(PosizioneFinestre, DialogPlacementTable) {
    // A top above the area becomes 95 below its top, and a left before the area becomes its left
    // edge. A dialog past the bottom or right is pushed back in: 1000 + 200 > 1080 gives 880, and
    // 1800 + 300 > 1920 gives 1620. Values beyond an int still land on the area.
    const CasoDialogo casi[] = {
        // right half: keeps the right edge 1500 + 400 of the dialog that stored the place
        {"right edge kept", "100", "1500", "400", 200, 300, 100, 1600},
        // left half: the left edge is kept
        {"left half", "100", "200", "400", 200, 300, 100, 200},
        {"past the bottom", "1000", "200", "300", 200, 300, 880, 200},
        {"negative", "-4", "-30", "300", 200, 300, 95, 0},
        {"past the right", "10", "1800", "", 200, 300, 10, 1620},
        {"absurd values", "2147483647", "-2147483647", "99999999999", 200, 300, 880, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // A fresh TestCartella for each case, so the ini written by one case is not read by the
        // next.
        TestCartella t;
        FileIni ini("quarvo.ini");
        ini.scriviStringa("DIMDLG", "top", c.top);
        ini.scriviStringa("DIMDLG", "left", c.left);
        ini.scriviStringa("DIMDLG", "width", c.width);
        int top = 0, left = 0;
        calcolaPosizioneDialogo(top, left, c.altezza, c.larghezza, kSchermo);
        EXPECT_EQ(top, c.topAtteso);
        EXPECT_EQ(left, c.leftAtteso);
    }
}

TEST(PosizioneFinestre, DialogPositionIsWrittenToTheSharedSection) {
    TestCartella t;
    // The arguments are top, left and width, in that order, as the reads below show.
    scriviPosizioneDialogo(12, 34, 56);
    FileIni ini("quarvo.ini");
    EXPECT_EQ(ini.leggiIntero("DIMDLG", "top", 0), 12);
    EXPECT_EQ(ini.leggiIntero("DIMDLG", "left", 0), 34);
    EXPECT_EQ(ini.leggiIntero("DIMDLG", "width", 0), 56);
}

TEST(PosizioneFinestre, MissingWindowPositionIsCentredAtDefaultSize) {
    TestCartella t;
    int top = 0, left = 0, h = 0, w = 0;
    // No DLGSOLL section exists, so both axes take their defaults.
    leggiPosizioneFinestra(top, left, h, w, "DLGSOLL", kSchermo);
    // 65 % of 1080 = 702, (1080 - 702) / 2 = 189; 75 % of 1920 = 1440, (1920 - 1440) / 2 = 240
    EXPECT_EQ(h, 702);
    EXPECT_EQ(top, 189);
    EXPECT_EQ(w, 1440);
    EXPECT_EQ(left, 240);
}

TEST(PosizioneFinestre, WindowPositionCorrections) {
    struct Caso {
        const char* nome;
        int top, left, h, w;
        int topAtteso, leftAtteso, hAtteso, wAtteso;
    };
    // Each axis is fixed alone. A top of -1, a bottom at 700 + 500 = 1200 > 1080 or a height of -1
    // reset only height and top, to 702 centred at 189. A right edge at 1500 + 600 = 2100 > 1920
    // resets only width and left, to 1440 centred at 240.
    const Caso casi[] = {
        {"fits", 10, 20, 500, 600, 10, 20, 500, 600},
        {"top -1", -1, 20, 500, 600, 189, 20, 702, 600},
        {"past the right edge", 10, 1500, 500, 600, 10, 240, 500, 1440},
        {"past the bottom", 700, 20, 500, 600, 189, 20, 702, 600},
        {"no height", 10, 20, -1, 600, 189, 20, 702, 600},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        int top = c.top, left = c.left, h = c.h, w = c.w;
        correggiPosizioneFinestra(top, left, h, w, kSchermo);
        EXPECT_EQ(top, c.topAtteso);
        EXPECT_EQ(left, c.leftAtteso);
        EXPECT_EQ(h, c.hAtteso);
        EXPECT_EQ(w, c.wAtteso);
    }
}

TEST(PosizioneFinestre, MaximisedWindowKeepsItsLastNormalPlace) {
    TestCartella t;
    scriviStatoFinestra(10, 20, 500, 600, StatoFinestra::Normale, "DlgVediDominio");
    scriviStatoFinestra(0, 0, 1080, 1920, StatoFinestra::Massimizzata, "DlgVediDominio");
    // The maximised write keeps the place of the earlier normal write and changes only Winstato,
    // to 2; lines end in CRLF and the height key is spelled heigh.
    const auto byte = leggiByteFile(t.file("quarvo.ini"));
    EXPECT_EQ(std::string(byte.begin(), byte.end()),
              "[DlgVediDominio]\r\nWinstato=2\r\ntop=10\r\nleft=20\r\nheigh=500\r\nwidth=600\r\n");

    int top = -7, left = -7, h = -7, w = -7, stato = StatoFinestra::Normale;
    leggiStatoFinestra(top, left, h, w, stato, "DlgVediDominio", kSchermo);
    EXPECT_EQ(stato, StatoFinestra::Massimizzata);
    EXPECT_EQ(top, -7);  // not read for a maximised window

    scriviStatoFinestra(30, 40, 300, 400, StatoFinestra::Normale, "DlgVediDominio");
    leggiStatoFinestra(top, left, h, w, stato, "DlgVediDominio", kSchermo);
    EXPECT_EQ(stato, StatoFinestra::Normale);
    EXPECT_EQ(top, 30);
    EXPECT_EQ(left, 40);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(w, 400);
}

TEST(PosizioneFinestre, MissingStateKeepsTheCurrentOne) {
    TestCartella t;
    int top = 1, left = 2, h = 3, w = 4, stato = StatoFinestra::Massimizzata;
    // With no section for the name, the state and place passed in are left as they are.
    leggiStatoFinestra(top, left, h, w, stato, "MaterialDimWArch3", kSchermo);
    EXPECT_EQ(stato, StatoFinestra::Massimizzata);
    EXPECT_EQ(top, 1);
}


// The screen of the main window may lie right of another one and below a
// panel: the area's corner is its origin, and every dialog and window lands
// wholly on it, also from a place stored on the other screen.
TEST(PosizioneFinestre, PlacementOnTheAreaOfTheMainWindowsScreen) {
    // An area 1280 wide and 997 high with its corner at x 1920, y 27, as the expected values below
    // show.
    const DimensioniSchermo secondo{1280, 997, 1920, 27};
    // Worked values: a first run puts the left at 1920 + 1280 - 300 = 2900. A kept right edge of
    // 2700 + 400 = 3100 gives 3100 - 300 = 2800. A top of 10 lies above the area's top at 27, so
    // it becomes 27 + 95.
    const CasoDialogo casi[] = {
        {"first run", "", "", "", 200, 300, 27 + 95, 1920 + 1280 - 300},
        {"stored on the other screen", "100", "100", "300", 200, 300, 100, 1920},
        {"past the bottom", "1000", "2000", "300", 200, 300, 27 + 997 - 200, 2000},
        {"right edge kept", "100", "2700", "400", 200, 300, 100, 2800},
        {"above the panel", "10", "2000", "300", 200, 300, 27 + 95, 2000},
        // Taller than the area: its top on the area's top edge.
        {"taller than the screen", "", "", "", 1200, 300, 27, 1920 + 1280 - 300},
        // Wider than the room the kept right edge leaves: its left edge on the area.
        {"wider than the screen", "100", "2200", "50", 200, 1500, 100, 1920},
    };
    for (const CasoDialogo& c : casi) {
        SCOPED_TRACE(c.nome);
        TestCartella t;
        FileIni ini("quarvo.ini");
        // An empty string leaves its key unwritten, as on a first run.
        if (*c.top) ini.scriviStringa("DIMDLG", "top", c.top);
        if (*c.left) ini.scriviStringa("DIMDLG", "left", c.left);
        if (*c.width) ini.scriviStringa("DIMDLG", "width", c.width);
        int top = 0, left = 0;
        calcolaPosizioneDialogo(top, left, c.altezza, c.larghezza, secondo);
        EXPECT_EQ(top, c.topAtteso);
        EXPECT_EQ(left, c.leftAtteso);
    }
    // A window stored on the other screen opens centred on this one.
    int top = 10, left = 100, h = 500, w = 600;
    correggiPosizioneFinestra(top, left, h, w, secondo);
    // Top 10 lies above the area's top at 27, so the vertical axis is reset: 27 + 349 / 2 = 201.
    // Left 100 lies before the area, so the width becomes 960, centred at 1920 + 160 = 2080.
    EXPECT_EQ(top, 27 + (997 - 648) / 2);  // above the area: 65 % of 997 = 648, centred
    EXPECT_EQ(h, 648);
    EXPECT_EQ(w, 960);  // 75 % of 1280
    EXPECT_EQ(left, 1920 + (1280 - 960) / 2);
    // This place fits: the bottom 600 is within 1024 and the right edge 2600 within 3200, so
    // nothing moves.
    top = 100, left = 2000, h = 500, w = 600;
    correggiPosizioneFinestra(top, left, h, w, secondo);
    EXPECT_EQ(top, 100);
    EXPECT_EQ(left, 2000);
}

}  // namespace
