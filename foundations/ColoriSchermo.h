#pragma once

#include "foundations/UtilFile.h"

// Program-wide screen colours (Windows colour values); the configuration sets them.
extern Colore coloreSfondo;      // background of the main window's drawing
extern Colore coloreAssi;        // axes, ticks and grid of the drawing
extern Colore coloreLineeSez;    // section outline
extern Colore coloreLatiSez;     // side-length dimensions of the outline
extern Colore coloreNumVertici;  // vertex numbers
extern Colore coloreFerri;       // bars
extern Colore coloreNumFerri;    // bar numbers
extern Colore coloreSfondoCad;   // background of the construction drawings
extern Colore coloreExtra1;      // kept in the configuration, otherwise unused
extern Colore coloreExtra2;
extern Colore coloreExtra3;

// The screen colours back to their defaults.
void impostaColoriSchermo();
