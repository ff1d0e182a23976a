#pragma once

#include <string>

// LibreOffice as the real reader of the reports: absent on a machine
// without it, where the tests that need it are skipped.
bool libreOfficePresente();

// Converts a file with LibreOffice (headless, a profile of its own in the
// output folder) to the format of that extension ("fodt", "html") in the
// output folder; the converted file's path, empty when the conversion failed.
std::string convertiConLibreOffice(const std::string& file, const std::string& estensione,
                                   const std::string& cartellaUscita);
