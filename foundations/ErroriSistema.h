#pragma once

#include <exception>
#include <string>

// The Italian text of a system error (an errno value), for the messages that
// name why a file could not be read or written. Every common error has its
// own text; any other is named by its number.
std::string testoErroreSistema(int codice);

// The Italian text of an exception, for a message that says why a command
// stopped: the library's own text (what()) is English and names nothing the
// user knows. A system error is named by testoErroreSistema.
std::string testoEccezione(const std::exception& e);
