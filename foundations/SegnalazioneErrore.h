#pragma once

#include <string>

// Mail link with which the internal-error box reports an error to the maker:
// the edition's template with the support mailbox, the program name, the
// version text and the message inserted (each percent-encoded where it would
// break the link).
std::string linkSegnalazioneErrore(int edizione, const std::string& email, const std::string& programma,
                                   const std::string& versione, const std::string& messaggio);

// "Ver.%d.%d.%d.%d" of the program-wide version numbers.
std::string testoVersione(const int versione[4]);
