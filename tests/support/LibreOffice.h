#pragma once

#include <string>
#include <vector>

#include "tests/support/ClientiReali.h"

// LibreOffice as the real reader of the reports and spreadsheets: its tests
// start with RICHIEDI_CLIENTE(libreOfficePresente(), "LibreOffice").
bool libreOfficePresente();

// Converts a file with LibreOffice (headless, a profile of its own in the
// output folder) to the format of that extension ("fodt", "html") in the
// output folder; the converted file's path, empty when the conversion failed.
std::string convertiConLibreOffice(const std::string& file, const std::string& estensione,
                                   const std::string& cartellaUscita);

// The UTF-8 text with every run of blanks, line ends and typographic spaces
// folded into one space: a converted document wraps its lines where its
// writer likes and keeps runs of blanks in its own way.
std::string spaziUniti(const std::string& testo);

// Converts many files in one LibreOffice process (a start costs seconds, a
// file a fraction of one). The format may carry its filter ("txt:Text
// (encoded):UTF8"); the converted files are named after the files with the
// format's extension. False when LibreOffice could not be run or failed.
bool convertiTuttiConLibreOffice(const std::vector<std::string>& file, const std::string& formato,
                                 const std::string& cartellaUscita);
