#include "model/DatiPrez.h"

#include "frame/ProgGenBase.h"

DatiPrez::DatiPrez(ProgGenBase* proprietario) : BaseFile(proprietario) {
    inizializza();
}

int DatiPrez::inizializza() {
    if (caricaDef(proprietario->cartellaProgramma, kFileDefPrez, kEstDef) == 1) return 1;
    static_cast<ValoriPrez&>(*this) = ValoriPrez{};
    return salvaDefault() ? 1 : 0;
}

bool DatiPrez::salvaDefault() {
    return salvaDef(proprietario->cartellaProgramma, kFileDefPrez, kEstDef);
}

int DatiPrez::scrivi(FileBinario& f) {
    f.scriviFloat64(prezzoCls);
    f.scriviFloat64(prezzoBarre);
    f.scriviFloat64(prezzoStaffe);
    f.scriviFloat64(prezzoCasseri);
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
