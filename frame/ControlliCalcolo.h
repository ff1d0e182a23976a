#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "drawings/DisSez.h"

class Quarvo2Base;
struct RifiutoLegature;
struct ValoriArma;

// What the checks are made for: their messages say which was not done.
enum class ScopoControllo { Calcolo, Disegno, Risultati, Distinta };

// Checks of the material and of the method before a calculation or a domain view.

// The job's material exists (10386 otherwise), holds no value its window
// refuses (32267 naming the material, the field, its value and the range)
// and, when its gammaC is the value of the other code family, the user
// confirms it (10423).
bool controllaMateriale(Quarvo2Base& w);
// The job's own material is missing from the archive (the job reader put
// the default one in its place, 11407) and the material in its place holds
// a value its window refuses: the job's material is named as missing
// (32697 where stored results are of it, as the results' outputs say it;
// 10386 otherwise), not a value of a material the job did not choose, and
// the result is false. True, with nothing said, in every other case.
bool controllaMaterialeSostituito(Quarvo2Base& w);
// Allowable stresses only with code 0 and without the 2003 ordinance in a
// seismic zone (20162); with codes 2 and 3 in a seismic zone, the concrete
// class (10424) and the steel (10425) are confirmed when below the code's.
// Returns r unless a check fails or the user answers No.
bool controlliMetodoENorma(Quarvo2Base& w, bool r);
// Every number the calculation takes from the job (loads of the four sets,
// bars, vertices, options and rules, the material) is finite; otherwise an
// error box (29504) names the data and the result is false.
bool controllaValoriFiniti(Quarvo2Base& w, ScopoControllo scopo = ScopoControllo::Calcolo);

// What a calculation, a domain view or the drawings of the section can take:
// an outline that is a closed polygon (at least three sides, its outer contour
// and its whole list closing on the first vertex within 0.1 cm, an outer
// contour of non-zero area; 30541 otherwise), and coordinates, dimensions,
// lengths, diameters, bar areas and loads within the bounds of a real section,
// and the rules within the ranges of the rules window (30540, naming the data,
// the value, the bar or the combination and column, and the bound), whose list
// has no side of no length,
// no spike of no area and the vertex count of its shape (30785, naming the
// vertices). Checked before any calculation, so that no strip count, memory
// size or integer conversion grows without limit.
// Then the ties of the reinforcement rules (controllaLegature).
bool controllaContornoELimiti(Quarvo2Base& w, ScopoControllo scopo = ScopoControllo::Calcolo);
// The name of a load set (0 ultimate, 1 rare, 2 frequent, 3 quasi-permanent)
// as the loads window's tab shows it.
std::string nomeInsiemeSoll(std::size_t k);
// The bars and the loads of the job beyond the bounds of a section, as the
// messages name them (the bar and its values, the set, the combination and
// the column, and each bound), separated by "; "; empty when all are within.
// The job reader and the import of a DOS project say them when they open a
// job that holds them, which the checks before a calculation then refuse.
std::string datiOltreLimiti(Quarvo2Base& w);
// The transverse reinforcement of the rules as a whole is what the rules
// window takes (difettoTrasversale): otherwise an error box (32265) says what
// is missing. Checked before every calculation.
bool controllaTrasversale(Quarvo2Base& w);
// The ties the rules ask along each dimension of the outline (by count, by
// distance or by the seismic rule) are no more than one dimension takes
// (kMaxLegatureLato); otherwise an error box (31971) names the rule, the
// count and the bound.
bool controllaLegature(Quarvo2Base& w, ScopoControllo scopo = ScopoControllo::Calcolo);
// The same count for rules being entered (the rules window's OK): the ties
// the given rules ask by their own count or distance on the job's outline,
// refused (31981) with the field, its value, the count, the dimension and the
// bound. The seismic rule, which those fields do not set, is left to the
// check before a run, and so is an outline that check refuses first.
RifiutoLegature legatureNonPosabili(Quarvo2Base& w, const ValoriArma& regole);
// The ties laid round no pair of bars of their own, as the messages name
// them: each tie by its number in its row, the rule of its row (the field of
// the reinforcement rules that asks it) and its bars, separated by "; ".
std::string elencoLegatureSenzaCoppia(Quarvo2Base& w, const std::vector<DisSez::LegaturaPosata>& legature,
                                      std::size_t massimo = 8);
// Every bar's circle lies wholly inside the concrete, neither outside the
// outline nor in a hole; otherwise an error box (30786) names the bars by
// number and position. Checked before every calculation and design.
bool controllaBarreNelCalcestruzzo(Quarvo2Base& w, ScopoControllo scopo = ScopoControllo::Calcolo);
// No two bars overlap (their circles meet by more than a touch): the steel of
// one place would count twice. Otherwise an error box (31931) names each pair
// by number and position. Checked wherever the bars in the concrete are.
bool controllaBarreSovrapposte(Quarvo2Base& w, ScopoControllo scopo = ScopoControllo::Calcolo);
// The cover leaves concrete inside the stirrups of the outline; otherwise an
// error box (31941) names the cover and the largest the section allows.
// Checked before every calculation and design.
bool controllaCopriferro(Quarvo2Base& w);
// The checks of the job's data that a calculation makes, before the
// construction drawing or the bar schedule draws the section from its
// results: finite values, outline and bounds, bars in the concrete and not
// overlapping.
bool controllaDatiDisegno(Quarvo2Base& w);
// The same checks before stored results are shown or written (the report,
// the results window): results tied to the data do not make the data
// calculable, since a job received from elsewhere can carry matching stamps.
bool controllaDatiRisultati(Quarvo2Base& w);
// The same checks before the bar schedule of the Results menu, said as the
// schedule not made ("Distinta non eseguita").
bool controllaDatiDistinta(Quarvo2Base& w);
