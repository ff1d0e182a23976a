/*
 * Stores and loads the four unit prices as one fixed-length binary record, and takes its defaults
 * from a default-constructed ValoriPrez.
 */
#include "model/DatiPrez.h"

DatiPrez::DatiPrez(ServiziProgramma* proprietario) : BaseFileDef(proprietario, kFileDefPrez) {
    inizializza();
}

void DatiPrez::valoriDefault() {
    static_cast<ValoriPrez&>(*this) = ValoriPrez{};
}

int DatiPrez::scrivi(FileBinario& f) {
    f.scriviFloat64(prezzoCls);
    f.scriviFloat64(prezzoBarre);
    f.scriviFloat64(prezzoStaffe);
    f.scriviFloat64(prezzoCasseri);
    // 4 * 4 + 8 * 4 = 48 zero bytes after the 32 bytes of prices make the 80-byte record; leggi
    // skips the same count, so both stay in step.
    f.scriviZeri(4 * kRiservatiInt32Prez + 8 * kRiservatiFloat64Prez);
    return 1;
}

int DatiPrez::leggi(FileBinario& f) {
    f.leggiFloat64(prezzoCls);
    f.leggiFloat64(prezzoBarre);
    f.leggiFloat64(prezzoStaffe);
    f.leggiFloat64(prezzoCasseri);
    f.salta(4 * kRiservatiInt32Prez + 8 * kRiservatiFloat64Prez);
    return 1;
}
