#pragma once

#include <QString>
#include <string>

// Paths and file names cross between Qt and the core as the file system
// names them (UTF-8 bytes in the core), never through the text conversion of
// Testo.h (Windows-1252).
QString qsPercorso(const std::string& percorso);
std::string cpPercorso(const QString& percorso);
