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

// Report page settings of the configuration.
extern int righePerPagina;
extern int margineNumPagina;
extern unsigned char inserisciNumPagina;
extern int primaPagina;
extern int margineSinistro;

// The report parts and header lines are the job's settings (model/DatiLavoro.h).

// Report fonts and colours back to their defaults.
void defaultStampa();
