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

// The path given in the Save dialog with the spaces at both ends of the file
// name left out, before the extension when it has `estensione` ("Trave .qvo"
// is "Trave.qvo"): a file system keeps them, and the job would carry a name
// the user does not see. Empty when nothing but spaces was given.
std::string nomeLavoroSenzaSpazi(const std::string& percorso, const std::string& estensione);

// The job's name as the core's Windows-1252 text, for legends, reports and boxes.
std::string nomeLavoroTesto(const ProgGenBase& lavoro);
