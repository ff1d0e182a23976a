/*
 * Keeps the settings for importing rows of N, Mx, My, Tx, Ty and Mt: the position of each quantity
 * and the force and length units of the incoming values. They are saved as eight 32-bit integers,
 * in a fixed order, in the program folder. Reading falls back to the defaults whenever the file is
 * missing, short or invalid. convertiUnita brings an imported row into the user's units, and
 * postoImport decides where imported rows go.
 */
#include "model/ImportSoll.h"

#include <algorithm>

#include "foundations/Cartelle.h"
#include "foundations/FileBinario.h"
#include "foundations/Unita.h"

namespace {

constexpr int kUnitaForzaMassima = UnitaForzaImport::T;
constexpr int kUnitaLunghezzaMassima = UnitaLunghezzaImport::Cm;
// 1 daN in N.
constexpr double kNPerDaN = 10.0;

// Factor from the file's force unit to the user's base unit.
double fattoreForza(int unitaForze, int tecniche) {
    // With tecniche the kg is the base unit, so newton-based units are divided by kNPerKg;
    // otherwise the newton is the base unit, and kg-based units are multiplied by kNPerKg. The
    // base unit itself falls to default with factor 1.
    if (tecniche) {
        switch (unitaForze) {
            case UnitaForzaImport::N: return 1.0 / kNPerKg;
            case UnitaForzaImport::DaN: return kNPerDaN / kNPerKg;
            case UnitaForzaImport::KN: return kKgPerT / kNPerKg;  // 1 kN = 1000 N
            case UnitaForzaImport::T: return kKgPerT;
            default: return 1.0;
        }
    }
    switch (unitaForze) {
        case UnitaForzaImport::DaN: return kNPerDaN;
        case UnitaForzaImport::KN: return kKgPerT;  // 1 kN = 1000 N
        case UnitaForzaImport::Kg: return kNPerKg;
        case UnitaForzaImport::T: return kKgPerT * kNPerKg;
        default: return 1.0;
    }
}

}  // namespace

std::array<int, kQuantitaImport> ImpostazioniImportSoll::posizioni() const {
    return {posN, posMx, posMy, posTx, posTy, posMt};
}

void ImpostazioniImportSoll::impostaPosizioni(const std::array<int, kQuantitaImport>& p) {
    posN = p[0];
    posMx = p[1];
    posMy = p[2];
    posTx = p[3];
    posTy = p[4];
    posMt = p[5];
}

bool ImpostazioniImportSoll::valide() const {
    std::array<bool, kQuantitaImport> usata{};
    // Each position must lie in 0 .. kQuantitaImport - 1 and appear only once, so no position
    // feeds two quantities.
    for (int p : posizioni()) {
        if (p < 0 || p >= kQuantitaImport || usata[static_cast<std::size_t>(p)]) return false;
        usata[static_cast<std::size_t>(p)] = true;
    }
    return unitaForze >= 0 && unitaForze <= kUnitaForzaMassima && unitaLunghezze >= 0 &&
           unitaLunghezze <= kUnitaLunghezzaMassima;
}

ImpostazioniImportSoll ImpostazioniImportSoll::predefinite(int tecniche) {
    ImpostazioniImportSoll imp;
    imp.unitaForze = tecniche ? UnitaForzaImport::Kg : UnitaForzaImport::N;
    return imp;
}

ImpostazioniImportSoll leggiImpostazioniImportSoll(const std::string& cartellaProgramma, int tecniche) {
    const ImpostazioniImportSoll predefinite = ImpostazioniImportSoll::predefinite(tecniche);
    FileBinario f;
    if (!f.apriLettura(unisciPercorso(cartellaProgramma, kFileImpostazioniImportSoll))) return predefinite;
    ImpostazioniImportSoll imp;
    // Fields are read in the order scriviImpostazioniImportSoll writes them, and any failure
    // returns the defaults whole rather than a mix of read and default values.
    for (std::int32_t* campo : {&imp.posN, &imp.posMx, &imp.posMy, &imp.posTx, &imp.posTy, &imp.posMt,
                                &imp.unitaForze, &imp.unitaLunghezze})
        f.leggiInt32(*campo);
    // A short or damaged file would put a quantity nowhere or twice.
    if (!f.buono() || !imp.valide()) return predefinite;
    return imp;
}

bool scriviImpostazioniImportSoll(const std::string& cartellaProgramma, const ImpostazioniImportSoll& imp) {
    FileBinario f;
    if (!f.apriScrittura(unisciPercorso(cartellaProgramma, kFileImpostazioniImportSoll))) return false;
    for (std::int32_t campo : {imp.posN, imp.posMx, imp.posMy, imp.posTx, imp.posTy, imp.posMt, imp.unitaForze,
                               imp.unitaLunghezze})
        f.scriviInt32(campo);
    return f.chiudi();
}

void convertiUnita(int unitaForze, int unitaLunghezze, RigaSoll& riga, int tecniche) {
    // Entries 1, 2 and 5 carry a length, so only they take kMPerCm for cm input; the force factor
    // then scales every entry.
    if (unitaLunghezze == UnitaLunghezzaImport::Cm)
        for (std::size_t momento : {1u, 2u, 5u}) riga[momento] *= kMPerCm;
    const double fattore = fattoreForza(unitaForze, tecniche);
    for (double& v : riga) v *= fattore;
}

// A negative last row counts as 0 and a negative n as none; rows go in after the last filled one,
// up to kMaxRigheImport. With ultimaPiena = 10, n = 5, righeLibere = 3 and room under the cap,
// rows 11 to 15 are filled, taglio is false and numRighe is 10 + 5 + 3 + 1 = 19.
PostoImport postoImport(int ultimaPiena, long long n, int righeLibere) {
    PostoImport p;
    const int ultima = std::max(ultimaPiena, 0);
    p.primaRiga = ultima + 1;
    // The room and the request are compared as long long, so a large n cannot overflow before the
    // count, at most the room, is narrowed to int.
    const long long posti = std::max(kMaxRigheImport - ultima, 0);
    const long long richieste = std::max(n, 0LL);
    p.righe = static_cast<int>(std::min(richieste, posti));
    p.taglio = richieste > posti;
    p.numRighe = std::max(ultima, ultima + p.righe) + righeLibere + 1;
    return p;
}
