/*
 * Builds the values a calculation object receives from the driver's job. The job's objects pass by
 * address and are not owned, the bar count and bar arrays point into the job's Ferri, and the
 * reinforcement rules and options are copied so that a run may change its own copy.
 */
#include "engine/ParametriCalcolo.h"

#include "model/Ferri.h"

ParametriCalcComm parametriCalcComm(const LavoroCalcolo& l) {
    ParametriCalcComm p;
    p.fdc = l.fdc;
    p.cartellaRisultati = l.cartellaRisultati;
    p.cartellaProgramma = l.cartellaProgramma;
    p.materiale = l.materiale;
    p.numFerri = &l.ferri->numFerri;
    // l.ferri, l.arma and l.opzioni are dereferenced, so a job must have all three set.
    p.posFerri = l.ferri->posizioni.data();
    p.areeFerri = l.ferri->aree.data();
    p.formaSez = l.forma;
    p.sollSlu = l.sollSlu;
    p.risultati = l.risultati;
    // Assigning through the base references copies only those parts, leaving the run values at the
    // defaults of ParametriCalcComm.
    static_cast<ValoriArma&>(p) = *l.arma;
    static_cast<ValoriOpzioni&>(p) = *l.opzioni;
    return p;
}

ParametriCalcSl parametriCalcSl(const LavoroCalcolo& l) {
    ParametriCalcSl p;
    p.sollRare = l.sollRare;
    p.sollFreq = l.sollFreq;
    p.sollQPerm = l.sollQPerm;
    p.metodoSL = l.metodoSL;
    return p;
}
