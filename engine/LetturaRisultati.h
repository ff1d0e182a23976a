#pragma once

#include <string>

class RisulSez2;
struct SceltaCalcolo;

// How the report writer reads the job's results: a results file counts only
// when it belongs to the job's data as they are now, which the program that
// holds the data decides (it alone can take the stamp of a save).
class LetturaRisultati {
public:
    virtual ~LetturaRisultati() = default;
    // "risult.ris" of the work folder into the record, the run's choices in
    // scelta; false, and the record as it was, when it is not the job's. With
    // vettori, limit-state results also take "VettRisult.ris" when it is the
    // job's (*vettori says whether it was read).
    // *rifiutoDetto: the results file was refused with its own message (too
    // large), which the caller does not follow with "results missing".
    // *motivoVettori: why limit-state results went without "VettRisult.ris"
    // (caricaRisultatiLavoro), empty when it was read.
    virtual bool caricaRisultatiDelLavoro(RisulSez2& r, SceltaCalcolo* scelta, bool* vettori,
                                          bool* rifiutoDetto = nullptr, std::string* motivoVettori = nullptr) = 0;
};
