#pragma once

#include <functional>

class CalcSl;
class Quarvo2Base;

// The one road from a calculation command to stored results: the checks, the
// load-set snapshot, the conversion of the loads into the engine's
// convention, the calculation object, the results file "risult.ris", the
// loads restored, the reports and the offer to show the results.
//
// 0 when the checks refused (nothing changed); 1 otherwise, whether or not
// the calculation succeeded. Whatever happens, the loads are on return
// exactly as the user entered them.
int eseguiCalcolo(Quarvo2Base& w);

// The run of a result viewer: limit states, bars verified, only the ultimate
// set converted, no checks; `calcolo` does the viewer's computation on the
// limit-state object and its result is returned. The results go to
// "risult2.ris" whatever the outcome. Returns -1 when the job's material is
// missing (said) or the snapshot of the loads could not be written (nothing ran).
int eseguiCalcoloVisualizzatore(Quarvo2Base& w, const std::function<int(CalcSl&)>& calcolo);

// The results, the calculation report and the construction drawing in turn.
int risultatiInSuccessione(Quarvo2Base& w);

// Set by every calculation command: the bar design warns about the bar
// placement at most once while it is set.
extern unsigned char avvisoDisposizioneBarre;

// Messages of a run.
constexpr int kChiaveAttendereCalcolo = 20138;
constexpr int kChiaveNonConverge = 20126;
constexpr int kChiaveInadattaTaglio = 20127;
constexpr int kChiaveVediRisultati = 20116;
constexpr int kChiaveEquilibrioImpossibile = 20157;
