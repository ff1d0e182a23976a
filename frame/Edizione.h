#pragma once

#include <string>

#include "foundations/Globali.h"

// The names that change with the language edition.
struct RigaEdizione {
    const char* estLavoro;      // job file extension
    const char* estDati;        // data extension
    const char* fileIni;        // settings ini file
    const char* nomeProgramma;  // short program name
    const char* splash;         // splash picture
};

const RigaEdizione& rigaEdizione(int edizione);

// Full title of the edition (the title of the application is kTitoloApplicazione).
constexpr const char* kTitoloEdizione = "Quarvo per Windows";
// Ini file that hands the command-line argument to the main window.
constexpr const char* kFileIniParametri = "quarvo2.ini";
constexpr const char* kSezioneParametri = "PARAMWINMAIN";
constexpr const char* kChiaveParametro = "par";
