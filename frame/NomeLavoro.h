#pragma once

#include <string>

class ProgGenBase;

// Paths and the job's name (ProgGenBase::nomeLavoro) are held as the file
// system names them (UTF-8 bytes). The name is also the title of the job's
// drawings and reports, all written in Windows-1252.

// True when the code page holds the name of the job file whole; otherwise the
// refusal is said (key kChiaveNomeNonRappresentabile) and false.
bool nomeLavoroAmmesso(const std::string& percorsoFile);
constexpr int kChiaveNomeNonRappresentabile = 30530;
// A name of spaces only, given in the Save dialog.
constexpr int kChiaveNomeDiSoliSpazi = 32230;

// A name given for a job, with the blanks at both ends of the file name left
// out, on both sides of the extension when it has `estensione` ("Trave .qvo "
// is "Trave.qvo"): a file system keeps them, and the job would carry a name
// the user does not see. Blanks are spaces, tabs and the other ASCII blanks,
// the no-break space and the other spaces of Unicode (UTF-8). Empty when
// nothing but blanks was given.
std::string nomeLavoroSenzaSpazi(const std::string& percorso, const std::string& estensione);
// The job file of a name given for a job: without the blanks at its ends and
// with `estensione` when it has not got it ("Ponte v1.5" is "Ponte v1.5.qvo",
// a job of its own). Empty when nothing but blanks was given.
std::string fileLavoroDaNome(const std::string& percorso, const std::string& estensione);
constexpr int kChiaveSovrascriviLavoro = 32400;
// The question before a job of that name on disk is replaced (the key's
// text, given the job's name; default No); true on Yes.
bool sovrascritturaLavoroConsentita(const std::string& fileLavoro, int chiave = kChiaveSovrascriviLavoro);

// The job's name as the core's Windows-1252 text, for legends, reports and boxes.
std::string nomeLavoroTesto(const ProgGenBase& lavoro);
