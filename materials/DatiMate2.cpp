/*
 * Keeps the job's material as a name in the materials archive, loading it from and saving it to a
 * defaults file in the program folder and reading it from job data. Construction registers the
 * object with the archive and runs inizializza; destruction unregisters it only if the archive
 * still points here. On reading, a name the archive lacks is first tried in its corrected form and
 * then replaced by the default material's name. The warning and nomePrecedente are kept only
 * outside the defaults load. The compatibility block is written as zeros with two markers and
 * skipped part by part on reading.
 */
#include "materials/DatiMate2.h"

#include "foundations/Cartelle.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "materials/GestMateriali.h"

namespace {

const char* const kNomeFileDefault = "materiali";
const char* const kEstDefault = ".def";
constexpr int kChiaveMaterialeMancante = 11407;

// The compatibility block: a fixed head with the first marker, then the
// second marker (the version of the layout) and the parts each version added.
constexpr std::size_t kOffsetPrimoMarcatore = 124;
constexpr std::size_t kFinePrimaParte = 168;
constexpr std::size_t kSecondaParte = 240;
constexpr std::int32_t kPrimoMarcatore = 125;
constexpr std::int32_t kSecondoMarcatore = 142;
struct ParteBlocco {
    std::int32_t versione;
    std::size_t byte;
};
constexpr ParteBlocco kPartiBlocco[] = {{127, 16}, {131, 46}, {132, 8}, {133, 4}, {134, 1}, {135, 8},
                                        {136, 48}, {138, 12}, {139, 1}, {140, 8}, {141, 1}};

}  // namespace

DatiMate2::DatiMate2(ServiziProgramma* proprietario, GestMateriali* materiali)
    : BaseFile(proprietario), principale(proprietario), materiali(materiali) {
    if (materiali) materiali->sceltaLavoro = this;
    inizializza();
}

DatiMate2::~DatiMate2() {
    if (materiali && materiali->sceltaLavoro == this) materiali->sceltaLavoro = nullptr;
}

std::string DatiMate2::cartellaDefault() const {
    return principale ? principale->cartellaDelProgramma() : cartellaProgrammaPredefinita();
}

void DatiMate2::inizializza() {
    nomePrecedente.clear();
    // leggendoDefault is true only while caricaDef runs, so a leggi reached from it neither warns
    // nor fills nomePrecedente.
    leggendoDefault = true;
    const int r = caricaDef(cartellaDefault(), kNomeFileDefault, kEstDefault);
    leggendoDefault = false;
    if (r != 1) nomeMateriale = GestMateriali::nomeMaterialeDefault();
}

bool DatiMate2::salvaDefault() {
    return salvaDef(cartellaDefault(), kNomeFileDefault, kEstDefault);
}

int DatiMate2::scrivi(FileBinario& f) {
    f.scriviInt32(kVersioneDatiMate);
    f.scriviTesto(nomeMateriale, kLarghezzaNomeMateriale);
    return 1;
}

int DatiMate2::leggi(FileBinario& f) {
    // The version that scrivi writes is skipped, not checked.
    f.salta(sizeof(std::int32_t));
    f.leggiTesto(nomeMateriale, kLarghezzaNomeMateriale);
    nomePrecedente.clear();
    // A name the rule of names refused in the archive is the material under
    // its corrected name.
    if (materiali && !materiali->cercaPerNome(nomeMateriale)) {
        const std::string corretto = materiali->nomeDopoCorrezione(nomeMateriale);
        if (materiali->cercaPerNome(corretto)) nomeMateriale = corretto;
    }
    if (materiali && !materiali->cercaPerNome(nomeMateriale)) {
        const std::string nomeDefault = GestMateriali::nomeMaterialeDefault();
        if (!leggendoDefault && !nomeMateriale.empty())
            avviso(kChiaveMaterialeMancante, nomeMateriale.c_str(), nomeDefault.c_str());
        if (!leggendoDefault) nomePrecedente = nomeMateriale;
        nomeMateriale = nomeDefault;
    }
    return 1;
}

void DatiMate2::scriviBloccoPrec(FileBinario& f) {
    f.scriviZeri(kOffsetPrimoMarcatore);
    f.scriviInt32(kPrimoMarcatore);
    // 168 - 124 - 4 = 40 zeros, so the second marker lands at byte 168; the last run is 565 - 168
    // - 4 = 393 zeros, giving 565 bytes in all.
    f.scriviZeri(kFinePrimaParte - kOffsetPrimoMarcatore - sizeof(std::int32_t));
    f.scriviInt32(kSecondoMarcatore);
    f.scriviZeri(kDimensioneBloccoPrec - kFinePrimaParte - sizeof(std::int32_t));
}

int DatiMate2::leggiBloccoPrec(FileBinario& f) {
    f.salta(kOffsetPrimoMarcatore);
    std::int32_t marcatore = 0;
    f.leggiInt32(marcatore);
    f.salta(kFinePrimaParte - kOffsetPrimoMarcatore - sizeof(std::int32_t));
    // Without the first marker only these first 168 bytes are consumed.
    if (marcatore != kPrimoMarcatore) return 1;
    std::int32_t versione = 0;
    f.leggiInt32(versione);
    f.salta(kSecondaParte);
    // A part is skipped only when the layout version is at least the one that added it, and the
    // loop stops at the first newer part. With the 142 that scriviBloccoPrec writes, every part
    // goes: 172 + 240 + 153 = 565 bytes.
    for (const ParteBlocco& p : kPartiBlocco) {
        if (versione < p.versione) break;
        f.salta(p.byte);
    }
    return 1;
}
