/*
 * Registers the two results files with the job as a run would, reducing the stirrup choice to 0 or
 * 1.
 */
#include "tests/support/RisultatiProva.h"

#include "engine/ImprontaRisultati.h"
#include "frame/Quarvo2Base.h"

bool registraRisultatiProva(Quarvo2Base& q) {
    SceltaCalcolo scelta;
    scelta.progettoStaffe = q.progettoStaffe != 0 ? 1 : 0;
    return registraRisultati(q.lavoro, {"risult.ris", "VettRisult.ris"}, scelta);
}
