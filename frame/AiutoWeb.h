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

// The PDF manual of the Help menu: the first readable of the program folder,
// "../share/quarvo" from the executable's folder (installed) and
// "share/quarvo" in it (the build folder); the program folder's path when
// there is none.
std::string percorsoManualePdf(const std::string& cartellaProgramma);

// Whether the address that a Help item (by its tag) opens is set: the maker's
// site and mailbox are not while they lie in a reserved domain (".invalid"),
// the social pages while their address is empty. An item whose address is not
// set is not offered. Tags that open no address are always true.
bool indirizzoAiutoImpostato(int tag);

// Whole days since 30 December 1899 of a calendar date.
double giornoDaData(int anno, int mese, int giorno);
// Today's day number (local time).
double giornoOggi();
