/*
 * Names, converts and checks the loads of a DatiSoll set in the terms of the loads window.
 * colonneDi lines up the set's vectors as the six window columns, leaving shear and torsion null
 * when the set lacks them. azioneFuoriLimite scans that layout combination by combination and
 * column by column; descriviAzioneFuoriLimite repeats the scan, then turns the found value into a
 * message through azioneMostrata and unitaAzioniMostrate. Every shown value depends on the global
 * setting sollecitazioniK.
 */
#include "model/AzioniFuoriLimite.h"

#include <algorithm>
#include <cmath>

#include "foundations/FormatoNumeri.h"
#include "foundations/LimitiSezione.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"

namespace {

// Codes above this are the American family.
constexpr int kSogliaNormeAmericane = 70;
// Indices in colonneDi's order: Mx takes the sign flip, Mt counts as a moment.
constexpr int kColMx = 1;
constexpr int kColMt = 5;

// Names of N, Mx, My, Tx, Ty by the axes of the loads (1 principal, 2 geometric, 3 centroidal).
const char* const kNomiItaliani[3][5] = {
    {"Ni", "Mxi", "Myi", "Txi", "Tyi"}, {"N", "Mx", "My", "Tx", "Ty"}, {"Ng", "Mxg", "Myg", "Txg", "Tyg"}};
const char* const kNomiAmericani[3][5] = {{"Niu", "Mxiu", "Myiu", "Vxiu", "Vyiu"},
                                          {"Nu", "Mxu", "Myu", "Vxu", "Vyu"},
                                          {"Ngu", "Mxgu", "Mygu", "Vxgu", "Vygu"}};

constexpr int kChiaveLimiteAzioni = 30546;
constexpr int kChiaveAzioneFuoriLimite = 32261;

// Moments are Mx, My and Mt; their unit gains " x m" in the description.
bool momento(int colonna) { return colonna == 1 || colonna == 2 || colonna == kColMt; }

// The columns a set has, in the order of the window (absent ones null).
std::array<const std::vector<double>*, kColonneAzioni> colonneDi(const DatiSoll& s) {
    // Same order as the name tables plus Mt, so a column index from the scan picks both value and
    // heading.
    return {&s.n, &s.mx, &s.my, s.conTaglio ? &s.tx : nullptr, s.conTaglio ? &s.ty : nullptr,
            s.conTorsione ? &s.mt : nullptr};
}

}  // namespace

std::array<const char*, kColonneAzioni> nomiColonneAzioni(int norma, int sollNote) {
    const bool americana = norma > kSogliaNormeAmericane;
    // A sollNote outside 1 to 3, e.g. 0, falls back to the middle row of names.
    const int assi = sollNote >= 1 && sollNote <= 3 ? sollNote - 1 : 1;
    const char* const* nomi = americana ? kNomiAmericani[assi] : kNomiItaliani[assi];
    // The sixth heading is outside the tables and depends on the code family only.
    return {nomi[0], nomi[1], nomi[2], nomi[3], nomi[4], americana ? "Tu" : "Mt"};
}

double azioneMostrata(double interno, int colonna) {
    // Only Mx is negated: an internal Mx of 5 is shown as -5 before the unit conversion.
    const double segno = colonna == kColMx ? -1.0 : 1.0;
    const double u = forzaUtenteBase(segno * interno);
    return sollecitazioniK == 1 ? u * kTPerKg : u;
}

const char* unitaAzioniMostrate() { return sollecitazioniK == 1 ? umForza : umForzaBase; }

std::string testoLimiteAzioni() {
    // The bound gets the same conversion as the values, so the message quotes it in the shown
    // unit; number and unit go in twice.
    const double limite = forzaUtenteBase(kLimiteAzione) * (sollecitazioniK == 1 ? kTPerKg : 1.0);
    const std::string n = testoPotenzaDieci(limite);
    const char* unita = unitaAzioniMostrate();
    return leggiMessaggio(kChiaveLimiteAzioni, n.c_str(), unita, n.c_str(), unita);
}

bool azioneFuoriLimite(const DatiSoll& s, int& combinazione, int& colonna) {
    // A negative count scans nothing and a count above the capacity stops there; vectors shorter
    // than that are skipped index by index below.
    const int n = std::clamp(s.numComb, 0, s.capacita);
    const auto colonne = colonneDi(s);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < kColonneAzioni; ++c) {
            const auto* v = colonne[static_cast<std::size_t>(c)];
            if (!v || static_cast<std::size_t>(i) >= v->size()) continue;
            // A value exactly at the bound passes; NaN fails the comparison and is reported.
            if (std::fabs((*v)[static_cast<std::size_t>(i)]) <= kLimiteAzione) continue;
            // Combination is counted from 1: index 2 is reported as 3.
            combinazione = i + 1;
            colonna = c;
            return true;
        }
    return false;
}

std::string descriviAzioneFuoriLimite(const DatiSoll& s, const std::string& nomeInsieme, int norma, int sollNote) {
    int combinazione = 0, colonna = 0;
    if (!azioneFuoriLimite(s, combinazione, colonna)) return {};
    const auto colonne = colonneDi(s);
    // The column found is non-null and holds this index, since the scan stops only on such a
    // value.
    const double v = (*colonne[static_cast<std::size_t>(colonna)])[static_cast<std::size_t>(combinazione - 1)];
    const std::string unita = std::string(unitaAzioniMostrate()) + (momento(colonna) ? " x m" : "");
    // %.15g prints up to 15 significant digits, so 1000000001 appears in full instead of in
    // exponent form.
    const std::string valore = formattaC("%.15g %s", azioneMostrata(v, colonna), unita.c_str());
    return leggiMessaggio(kChiaveAzioneFuoriLimite, nomeInsieme.c_str(), combinazione,
                          nomiColonneAzioni(norma, sollNote)[static_cast<std::size_t>(colonna)], valore.c_str());
}
