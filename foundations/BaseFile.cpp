/*
 * Builds a record file's path and saves or loads a data object through it. On disk the subclass's
 * body sits between a float32 data version and an int16 trailer. Loads from disk and from bytes in
 * memory both go through leggiRecord, and a load that yields 0 deletes the file.
 */
#include "foundations/FileBinario.h"
#include "foundations/BaseFile.h"

#include <cstdio>

#include "foundations/Cartelle.h"
#include "foundations/Cp1252.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"

std::string percorsoRecord(const std::string& cartella, const std::string& nome, const std::string& estensione) {
    std::string p = unisciPercorso(cartella, nome);
    // A '.' is added only when the extension lacks one, so "dat" and ".dat" both give name.dat; an
    // empty extension adds nothing.
    if (!estensione.empty() && estensione.front() != '.') p += '.';
    return p + estensione;
}

bool cartellaAssoluta(const std::string& cartella) { return !cartella.empty() && cartella.front() == '/'; }

bool BaseFile::salvaDef(const std::string& cartella, const std::string& nome, const std::string& estensione,
                        int /*flag*/) {
    const std::string percorso = percorsoRecord(cartella, nome, estensione);
    FileBinario f;
    // The stamp is cleared first, so a failed or durable save keeps no stamp from an earlier
    // write.
    improntaSalvata.reset();
    bool ok = f.apriScrittura(percorso, tipoScrittura());
    if (ok) {
        f.scriviFloat32(versioneDati);
        scrivi(f);
        f.scriviInt16(kTrailerRecord);
        ok = f.chiudi();
    }
    if (ok && tipoScrittura() == ScritturaFile::DiLavoro) improntaSalvata = f.improntaScritta();
    if (!ok) segnalaFileNonScritto(percorso);
    return ok;
}

int BaseFile::leggiRecord(FileBinario& f) {
    if (soloValoriFiniti()) f.richiediValoriFiniti();
    float versione = 0;
    // The version read is neither checked nor passed on; leggi reads the body straight after it.
    f.leggiFloat32(versione);
    leggi(f);
    std::int16_t trailer = 0;
    // The result is 1 when an int16 trailer could be read after the body; its value is not
    // compared with kTrailerRecord.
    const int risultato = f.leggiInt16(trailer) ? 1 : 0;
    segnalaValoreNonFinito(f);
    f.chiudi();
    return risultato;
}

int BaseFile::caricaDef(const std::string& cartella, const std::string& nome, const std::string& estensione,
                        int /*flag*/) {
    const std::string percorso = percorsoRecord(cartella, nome, estensione);
    FileBinario f;
    const int risultato = f.apriLettura(percorso, dimensioneMassima()) ? leggiRecord(f) : 0;
    // A file that could not be opened or read up to its trailer is removed from disk.
    if (risultato == 0) std::remove(percorso.c_str());
    return risultato;
}

int BaseFile::caricaDefDaByte(const std::string& cartella, const std::string& nome, const std::string& estensione,
                              std::string_view dati) {
    const std::string percorso = percorsoRecord(cartella, nome, estensione);
    FileBinario f;
    const int risultato = f.apriLetturaMemoria(dati, percorso) ? leggiRecord(f) : 0;
    if (risultato == 0) std::remove(percorso.c_str());
    return risultato;
}
