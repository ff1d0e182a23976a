#pragma once

#include <QString>
#include <string>

// Crossing between the core's Windows-1252 text and QString.
QString qs(const std::string& cp1252);
QString qs(const char* cp1252);
std::string cp(const QString& testo);
