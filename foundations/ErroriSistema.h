#pragma once

#include <string>

// The Italian text of a system error (an errno value), for the messages that
// name why a file could not be read or written. Every common error has its
// own text; any other is named by its number.
std::string testoErroreSistema(int codice);
