// A working copy of a run for the search of one combination: a search on
// another method, or with another side of the least eccentricity, whose
// state and results stay the copy's. What grows with the combinations (the
// per-combination vectors of the run and of its results record) and the
// design's tables of the sides are lent to the copy rather than copied: a
// copy made for every combination would otherwise copy all of them each
// time, and the run would grow as the square of its combinations.
#include "engine/CalcSlCopia.h"

#include <utility>

CalcSl::CopiaDiLavoro::Prestiti::Prestiti(CalcSl& c, bool conReticolo) : reticolo(conReticolo) {
    scambia(c);
}

void CalcSl::CopiaDiLavoro::Prestiti::scambia(CalcSl& c) {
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

RisulSez2 CalcSl::CopiaDiLavoro::senzaVettori(RisulSez2& r, RisulSez2& vettori) {
    r.scambiaVettoriComb(vettori);
    return r;
}

CalcSl CalcSl::CopiaDiLavoro::senzaPrestiti(const CalcSl& c) {
    return c;
}

CalcSl::CopiaDiLavoro::CopiaDiLavoro(CalcSl& origine, int i, bool senzaRaggio)
    : origine(origine),
      k(static_cast<std::size_t>(i)),
      riga(origine.risultati->rigaComb(k)),
      risultati(senzaVettori(*origine.risultati, vettori)),
      prestiti(origine, senzaRaggio),
      copia(senzaPrestiti(origine)) {
    if (k < prestiti.valComb.size()) valore = prestiti.valComb[k];
    if (k < prestiti.versiEccComb.size()) verso = prestiti.versiEccComb[k];
    risultati.scambiaVettoriComb(vettori);
    prestiti.scambia(copia);
    copia.risultati = &risultati;
}

// Everything lent goes back, and row k as it was before the copy's search.
CalcSl::CopiaDiLavoro::~CopiaDiLavoro() {
    risultati.scriviRigaComb(k, riga);
    origine.risultati->scambiaVettoriComb(risultati);
    prestiti.scambia(copia);
    prestiti.scambia(origine);
    if (valore && k < origine.valComb.size()) origine.valComb[k] = *valore;
    if (verso && k < origine.versiEccComb.size()) origine.versiEccComb[k] = *verso;
}
