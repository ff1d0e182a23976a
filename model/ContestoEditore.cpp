/*
 * Reads the job's records and calls the window's services for the graphic editors, each through a
 * pointer that may be null: readers return null, 0 or an empty folder, and steps do nothing, when
 * it is.
 */
#include "model/ContestoEditore.h"

#include "foundations/ServiziProgramma.h"
#include "model/DatiLavoro.h"
#include "model/DatiOpzioni.h"

Ferri* ContestoEditore::ferri() const {
    return lavoro ? lavoro->ferri : nullptr;
}

int ContestoEditore::codiceNormativa() const {
    return lavoro && lavoro->datiOpzioni ? lavoro->datiOpzioni->norma : 0;
}

const std::string& ContestoEditore::cartellaLavoro() const {
    // A static empty string, so the returned reference stays valid after the call when there is no
    // job.
    static const std::string nessuna;
    return lavoro ? lavoro->cartella() : nessuna;
}

std::string* ContestoEditore::cartellaImport() const {
    return lavoro && lavoro->impostazioni ? &lavoro->impostazioni->cartellaImport : nullptr;
}

void ContestoEditore::ridisegna() const {
    if (servizi) servizi->ridisegna();
}

void ContestoEditore::segnaModificato() const {
    if (servizi) servizi->segnaModificato();
}

void ContestoEditore::aiutoContesto(int contesto) const {
    if (servizi) servizi->aiutoContesto(contesto);
}

void ContestoEditore::impostaModoRidisegno(int modo) const {
    if (modoRidisegno) *modoRidisegno = modo;
}
