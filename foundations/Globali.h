#pragma once

// Program-wide identity values, set once by the entry point.

// Language edition: 0 Italian, 1 Spanish, any other value English.
extern int edizione;
// Number of this program among those served by the generic frame.
extern int idProgramma;
// Data version written at the head of the program's files.
extern const float versioneDati;

#include <string>

// Title of the application in every edition (window titles).
constexpr const char* kTitoloApplicazione = "Quarvo";
// Short program name of the edition ("Quarvo").
extern std::string nomeProgramma;
// Support mailbox used by the error report's mail link.
extern std::string emailSupporto;
// Host name of the maker's web site (printed in the report title block and
// the drawing legend when it is a real address).
extern std::string hostWeb;
// Whether a web host or a mailbox of the maker is set: not empty, and not
// under a domain kept for examples and placeholders (".invalid", ".example",
// ".test", "localhost"). An address that is not set is never offered.
bool indirizzoImpostato(const std::string& indirizzo);
// Version numbers of the program: major, minor, release, build.
extern int versioneProgramma[4];
// Release date of this build: day, month, year.
extern int dataRilascio[3];
// Settings ini file of the edition ("quarvo.ini").
extern std::string fileIni;
// The last write of the job data file succeeded.
extern unsigned char datiSalvati;
// Calculation method: 0 allowable stresses, 1 limit states.
extern int metodoCalcolo;
// Version word of the last job data file read.
extern float versioneDatiLetta;
// The version words a job data file of this program, an older or a newer one
// may hold; another number is no job data file at all.
constexpr float kVersioneDatiMinima = 1.0f;
constexpr float kVersioneDatiMassima = 100.0f;
// Currency of the prices (at most 15 characters typed).
extern std::string valuta;
// Text font of the OpenGL scenes: face, size in points and StileCarattere set.
extern std::string fontOGLNome;
extern int fontOGLDim;
extern unsigned fontOGLStile;
