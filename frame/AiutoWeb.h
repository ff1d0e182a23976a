#pragma once

#include <string>

// The maker's web pages with their campaign query, and the day numbers of the
// update reminder.

// The page address followed by the campaign query: source "Quarvo", medium
// "Reg" and the four-digit year of the executable's file date, the term and
// the content given, and the maker's campaign label.
std::string linkWeb(const std::string& pagina, int annoEseguibile, const std::string& termine,
                    const std::string& contenuto);

// The address of a page of the maker's site given as a path.
std::string paginaSito(const std::string& percorso);

// Whole days since 30 December 1899 of a calendar date.
double giornoDaData(int anno, int mese, int giorno);
// Today's day number (local time).
double giornoOggi();
