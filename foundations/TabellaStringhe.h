#pragma once

#include <string>

// The string table of the edition: integer key -> text (Windows-1252 bytes).
// It is compiled into the program from resources/strings/*.tsv.

// Text of a key; the empty text when the key is absent.
const std::string& caricaStringa(int chiave);

// Replaces (or, with an empty text, blanks) the text of a key for the rest of
// the run. Used by tests to reach the missing-key paths.
void impostaStringa(int chiave, const std::string& testo);
