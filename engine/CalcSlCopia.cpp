// A working copy of a run for the search of one combination: a search on
// another method, or with another side of the least eccentricity, whose
// state and results stay the copy's. What grows with the combinations (the
// per-combination vectors of the run and of its results record) and the
// design's tables of the sides are lent to the copy rather than copied: a
// copy made for every combination would otherwise copy all of them each
// time, and the run would grow as the square of its combinations.
#include "engine/CalcSlCopia.h"

#include <memory>
#include <utility>

void CalcSl::ScortaDiLavoro::Prestiti::scambia(CalcSl& c) {
    valComb.swap(c.valComb);
    versiEccComb.swap(c.versiEccComb);
    tabLato.swap(c.tabLato);
    tabLato2.swap(c.tabLato2);
    posFerriProg.swap(c.posFerriProg);
    posLegature.swap(c.posLegature);
    std::swap(rare, c.rareCalc);
    std::swap(freq, c.freqCalc);
    std::swap(qPerm, c.qPermCalc);
    if (!reticolo) return;
    for (auto [mio, suo] : {std::pair{&retN, &c.retN}, {&retMx, &c.retMx}, {&retMy, &c.retMy}, {&retA, &c.retA},
                            {&retB, &c.retB}, {&retN0, &c.retN0}, {&retMx0, &c.retMx0}, {&retMy0, &c.retMy0},
                            {&chiaveRet, &c.chiaveRet}, {&chiaveNuova, &c.chiaveNuova}})
        mio->swap(*suo);
    retFatto.swap(c.retFatto);
    retAttraversate.swap(c.retAttraversate);
}

void CalcSl::ScortaDiLavoro::Propri::scambia(CalcSl& c) {
    std::swap(sezione, c.sezione);
    tabelleGiro.swap(c.tabelleGiro);
}

CalcSl::ScortaDiLavoro& CalcSl::scortaDiLavoro() {
    if (!scortaCopie.scorta) scortaCopie.scorta = std::make_shared<ScortaDiLavoro>();
    return *scortaCopie.scorta;
}

CalcSl::CopiaDiLavoro::CopiaDiLavoro(CalcSl& origine, int i, bool senzaRaggio, ScortaDiLavoro& scorta)
    : scorta(scorta), origine(origine), k(static_cast<std::size_t>(i)) {
    presta(senzaRaggio);
}

void CalcSl::CopiaDiLavoro::presta(bool senzaRaggio) {
    origine.risultati->rigaComb(k, scorta.riga);
    // The record without its per-combination vectors, which go to the copy's.
    origine.risultati->scambiaVettoriComb(scorta.vettori);
    scorta.risultati = *origine.risultati;
    origine.risultati->scambiaVettoriComb(scorta.vettori);
    scorta.risultati.scambiaVettoriComb(*origine.risultati);
    ScortaDiLavoro::Prestiti& prestiti = scorta.prestiti;
    prestiti.reticolo = senzaRaggio;
    prestiti.scambia(origine);
    if (k < prestiti.valComb.size()) valore = prestiti.valComb[k];
    if (k < prestiti.versiEccComb.size()) verso = prestiti.versiEccComb[k];
    if (scorta.copia) {
        CalcSl& copia = *scorta.copia;
        scorta.propriCopia.scambia(copia);
        scorta.propriRun.scambia(origine);
        copia = origine;
        scorta.propriRun.scambia(origine);
        scorta.propriCopia.scambia(copia);
        copia.sezione.allinea(origine.sezione);
    } else {
        scorta.copia.reset(new CalcSl(origine));
    }
    prestiti.scambia(*scorta.copia);
    scorta.copia->risultati = &scorta.risultati;
}

// Everything lent goes back, and row k as it was before the copy's search.
CalcSl::CopiaDiLavoro::~CopiaDiLavoro() {
    scorta.risultati.scriviRigaComb(k, scorta.riga);
    origine.risultati->scambiaVettoriComb(scorta.risultati);
    scorta.prestiti.scambia(*scorta.copia);
    scorta.prestiti.scambia(origine);
    if (valore && k < origine.valComb.size()) origine.valComb[k] = *valore;
    if (verso && k < origine.versiEccComb.size()) origine.versiEccComb[k] = *verso;
}
