#pragma once

#include <array>
#include <string>

#include "model/DatiSoll.h"

// The loads of a set against the bound the calculation takes
// (kLimiteAzione): the loads window, both imports, the job reader and the
// checks before a calculation name a value beyond it by its combination and
// its column, as the loads window heads them.

// Columns of a load set, as the loads window numbers them (N is 1).
constexpr int kColonneAzioni = 6;

// The headings of N, Mx, My, Tx, Ty and Mt in the loads window, by the
// code family (codes above 70 are the American ones) and the axes the loads
// are given in (sollNote 1 principal, 2 geometric, 3 centroidal).
std::array<const char*, kColonneAzioni> nomiColonneAzioni(int norma, int sollNote);

// A value of a set's columns as the loads window shows it: in the user's
// base unit (kg or N) times the display factor of the setting
// `sollecitazioniK` (t or kN), Mx with the window's sign.
double azioneMostrata(double interno, int colonna);
// The unit the window shows forces in ("Kg", "N", "Ton", "kN"); moments add " x m".
const char* unitaAzioniMostrate();
// The bound of the loads in the units they are shown in: "forze al massimo
// 10^9 Kg e momenti al massimo 10^9 Kg x m in valore assoluto".
std::string testoLimiteAzioni();

// The first value of the set's columns beyond the bound, or not finite:
// combination (from 1) and column (0 N ... 5 Mt); false when all are within.
bool azioneFuoriLimite(const DatiSoll& s, int& combinazione, int& colonna);

// The first value beyond the bound as the messages name it: "Stati limite
// ultimi: combinazione 3, N = 1000000001 Kg"; empty when all are within.
// nomeInsieme is the set's name as the loads window's tab shows it.
std::string descriviAzioneFuoriLimite(const DatiSoll& s, const std::string& nomeInsieme, int norma, int sollNote);
