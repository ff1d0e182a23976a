/*
 * Turns the section outline and its bars by the same angle about the origin, adds it to the stored
 * rotation, marks the job modified and redraws.
 */
#include "frame/RuotaSezione.h"

#include "frame/Quarvo2Base.h"
#include "model/CampiForma.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"

void ruotaSezione(Quarvo2Base& w, double gradi) {
    if (!w.formaSez || w.formaSez->numVertici == 0) return;
    w.formaSez->rotazione = rotazioneSommata(w.formaSez->rotazione, gradi);
    w.formaSez->ruota(gradi);
    if (w.ferri) w.ferri->ruota(gradi);
    w.segnaModificato();
    w.modoRidisegno = 2;
    w.ridisegna();
}
