/*
 * Finds the job's material by its chosen name; null without an archive, a choice or a match.
 */
#include "materials/MaterialeLavoro.h"

#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "model/DatiLavoro.h"

Materiale* materialeLavoro(const DatiLavoro& lavoro) {
    if (!lavoro.materiali || !lavoro.datiMate) return nullptr;
    return lavoro.materiali->cercaMateriale(lavoro.datiMate->nomeMateriale);
}
