#pragma once

#include <string>

// The names that change with the language edition.
struct RigaEdizione {
    const char* estLavoro;      // job file extension
    const char* estDati;        // data extension
    const char* fileIni;        // settings ini file
    const char* nomeProgramma;  // short program name
    const char* splash;         // splash picture
};

const RigaEdizione& rigaEdizione(int edizione);

// Title of the application and full title of the edition.
constexpr const char* kTitoloApplicazione = "Quarvo";
constexpr const char* kTitoloEdizione = "Quarvo per Windows";
// Ini file that hands the command-line argument to the main window.
constexpr const char* kFileIniParametri = "quarvo2.ini";
constexpr const char* kSezioneParametri = "PARAMWINMAIN";
constexpr const char* kChiaveParametro = "par";
