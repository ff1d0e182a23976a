#pragma once

#include <string>

#include "foundations/UtilFile.h"

// Program-wide report settings, written by the configuration reader and the
// settings dialogs and read by the report writers.

// Report fonts and colours, indexed 0 body text, 1 titles, 2 tables,
// 3 table headings (4: the fixed-pitch font, not stored).
constexpr int kNumFontRelazione = 5;
extern std::string fontRelNome[kNumFontRelazione];
extern int fontRelDim[kNumFontRelazione];
extern unsigned fontRelStile[kNumFontRelazione];  // StileCarattere set
// Font colours 0 to 3 as above, 4 table-heading background, 5 table background.
constexpr int kNumColoriRelazione = 6;
extern Colore coloriRel[kNumColoriRelazione];
constexpr int kColoreSfondoIntestazioni = 4;
constexpr int kColoreSfondoTabelle = 5;
extern Colore coloreLineeTab;          // table lines
extern unsigned char tabelleCentrate;  // 1: tables centred on the page

// Page layout handed to the report emitter.
extern int primaPagina;                   // first page number
extern int righePerPagina;                // 1000: no page ends
extern unsigned char inserisciNumPagina;  // 1: page ends with numbers
extern int margineNumPagina;              // footer indent
extern int margineSinistro;               // left margin

// Report parts printed, 0 to 8: title block, data, load combinations,
// verifications, vertex table, bar table, neutral-axis intersections,
// ultimate summary, serviceability tables.
constexpr int kNumPartiRelazione = 9;
extern unsigned char partiRelazione[kNumPartiRelazione];
// Header lines of the title block (80 characters each).
constexpr int kNumRigheIntestazione = 4;
extern std::string intestazione[kNumRigheIntestazione];

// Report fonts and colours back to their defaults.
void defaultStampa();
// Page layout back to its defaults.
void defaultPaginaRelazione();
