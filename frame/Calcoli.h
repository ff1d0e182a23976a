#pragma once

#include <functional>
#include <vector>

#include "engine/AzioniVisualizzatore.h"
#include "engine/PuntoDominio.h"

class CalcSl;
struct CurvaMomCurv;
class Quarvo2Base;
class RisulSez2;
struct LavoroCalcolo;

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

// The domain viewer's run: the meridians of the reference system (0 about
// the centroid, 1 principal axes, 2 about the origin) at numMeridiani + 1
// angles into griglia, counted in puntiDominio, the four principal directions
// into grigliaAux (both sized by the caller: rows of 6 puntiPerCampo + 1
// points), the acting moments into azioni; "risult2.ris" written. 1; 0 when
// the grids cannot take the request; -1 as eseguiCalcoloVisualizzatore.
int eseguiCalcoloDominio(Quarvo2Base& w, int sistema, int numMeridiani, int puntiPerCampo, int& puntiDominio,
                         GrigliaPunti& griglia, GrigliaPunti& grigliaAux, AzioniVisualizzatore& azioni);
// The moment-curvature viewer's run: the preparation of the calculation
// (every combination's resistance along its load ray into the results
// record) and, into `curve` when given, the moment-curvature curve of every
// ultimate combination at its own axial force (CalcSl::curvaMomCurv); the
// grids and puntiDominio are not written; the acting moments and
// "risult2.ris" as for the domain. 1; -1 as eseguiCalcoloVisualizzatore
// (curve then empty).
int eseguiCalcoloMomCurv(Quarvo2Base& w, int sistema, int puntiPerCampo, int& puntiDominio,
                         GrigliaPunti& griglia, GrigliaPunti& grigliaAux, AzioniVisualizzatore& azioni,
                         std::vector<CurvaMomCurv>* curve = nullptr);

// The job's objects as the calculation constructors take them, with the
// results going to `risultati`.
LavoroCalcolo lavoroDi(Quarvo2Base& w, RisulSez2& risultati);

// The results, the calculation report and the construction drawing in turn.
int risultatiInSuccessione(Quarvo2Base& w);

// Messages of a run.
constexpr int kChiaveAttendereCalcolo = 20138;
constexpr int kChiaveNonConverge = 20126;
constexpr int kChiaveInadattaTaglio = 20127;
// The seismic limit of a column's compression, nu = NEd / (Ac fcd), exceeded.
constexpr int kChiaveInadattaSforzoSismico = 31740;
// A design that asks to resize the section: its bars are not kept.
constexpr int kChiaveProgettoAnnullato = 32160;
// A design whose bars would stand closer than the least clear distance: its
// bars are not kept.
constexpr int kChiaveProgettoInterferro = 32180;
constexpr int kChiaveVediRisultati = 20116;
constexpr int kChiaveEquilibrioImpossibile = 20157;
