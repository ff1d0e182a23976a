/*
 * Turns the job's file-system name into text for display.
 */
#include "model/DatiLavoro.h"

#include "foundations/Cp1252.h"

std::string DatiLavoro::nomeTesto() const { return nomeLavoro ? testoDaPercorso(*nomeLavoro) : std::string(); }
