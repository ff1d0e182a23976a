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

// The job's name as the core's Windows-1252 text, for legends, reports and boxes.
std::string nomeLavoroTesto(const ProgGenBase& lavoro);
