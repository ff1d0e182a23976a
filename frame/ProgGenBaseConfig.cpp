/*
 * Keeps the frame's settings in a binary configuration file. configDefault resets them,
 * scriviConfig writes them after a float version and an int32 layout number, and leggiConfig reads
 * them back in the same field order. The program's own fields sit between interoRiservato and
 * numBackup through scriviConfigProgramma and leggiConfigProgramma, so those two must stay in
 * step. A closing int16 marker shows that the file was read to its end.
 */
#include "foundations/BaseFile.h"
#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/Messaggi.h"
#include "foundations/SovrascritturaFile.h"
#include "frame/ProgGenBase.h"
#include "reports/ImpostazioniRelazione.h"

// The frame's part of the configuration file, with the report page settings.

float versioneConfig = 5.3f;

namespace {

// The layout number written now: the reader reads numBackup only from layouts above 124 and resets
// tipoEditor to 3 for layouts below 126.
constexpr int kVersioneConfigFrame = 126;
constexpr std::int16_t kTrailerConfig = 12;

}  // namespace

void ProgGenBase::configDefault() {
    percorsoEditor.clear();
    testoRiservato.clear();
    dirFileLavoro.clear();
    righePerPagina = 64;
    margineNumPagina = 47;
    inserisciNumPagina = 0;
    primaPagina = 1;
    margineSinistro = 3;
    tipoEditor = 3;
    interoRiservato = 0;
    numBackup = 10;
}

bool ProgGenBase::scriviConfig() {
    // When sovrascritturaConsentita refuses the file for kMassimoFileConfig, nothing is written
    // and no message is given.
    if (!sovrascritturaConsentita(fileConfig, kMassimoFileConfig)) return false;
    FileBinario f;
    bool ok = f.apriScrittura(fileConfig);
    if (ok) {
        f.scriviFloat32(versioneConfig);
        f.scriviInt32(kVersioneConfigFrame);
        scriviPercorsoProgramma(f, percorsoEditor);
        f.scriviTesto(testoRiservato, kLarghezzaPercorso);
        f.scriviTesto(dirFileLavoro, kLarghezzaPercorso);
        f.scriviInt32(righePerPagina);
        f.scriviInt32(margineNumPagina);
        f.scriviByte(inserisciNumPagina);
        f.scriviInt32(primaPagina);
        f.scriviInt32(margineSinistro);
        f.scriviInt32(tipoEditor);
        f.scriviInt32(interoRiservato);
        scriviConfigProgramma(f);
        f.scriviInt32(numBackup);
        f.scriviInt16(kTrailerConfig);
        ok = f.chiudi();
    }
    // A failure to open and a failure to close both end here with the same message.
    if (!ok) segnalaFileNonScritto(fileConfig);
    return ok;
}

bool ProgGenBase::leggiConfig() {
    FileBinario f;
    if (!f.apriLettura(fileConfig, kMassimoFileConfig)) return false;
    float v = 0;
    // A file of another version is refused before any setting is replaced.
    if (!f.leggiFloat32(v) || v != versioneConfig) return false;
    // No check follows the int32 reads; the closing marker is the only test that the file held
    // every field.
    const std::int32_t versione = f.int32();
    f.leggiTesto(percorsoEditor, kLarghezzaPercorso);
    f.leggiTesto(testoRiservato, kLarghezzaPercorso);
    f.leggiTesto(dirFileLavoro, kLarghezzaPercorso);
    righePerPagina = f.int32();
    margineNumPagina = f.int32();
    f.leggiByte(inserisciNumPagina);
    primaPagina = f.int32();
    margineSinistro = f.int32();
    tipoEditor = f.int32();
    interoRiservato = f.int32();
    leggiConfigProgramma(f);
    // A layout of 124 or older holds no backup count, and numBackup keeps its value.
    if (versione > 124) numBackup = f.int32();
    if (versione < 126) tipoEditor = 3;
    std::int16_t trailer = 0;
    // The settings are already replaced when the marker is missing or wrong.
    return f.leggiInt16(trailer) && trailer == kTrailerConfig;
}
