#include "drawings/EsecSez.h"

#include "foundations/NonDisponibile.h"

int EsecBase::vediEsecutivo(EsecBase*, int) {
    funzioneNonDisponibile();
    return 1;
}

void EsecBase::esportaDxf() { funzioneNonDisponibile(); }
void EsecBase::anteprima() { funzioneNonDisponibile(); }
void EsecBase::fineAnteprima() {}
void EsecBase::stampaDisegno() { funzioneNonDisponibile(); }
void EsecBase::chiudiEsecutivo() {}
void EsecBase::rotazioneOrigine() { funzioneNonDisponibile(); }
void EsecBase::impostaStampante() { funzioneNonDisponibile(); }
