#include "drawings/EsecSez.h"

#include "foundations/NonDisponibile.h"
#include "frame/ProgGenBase.h"

int EsecBase::vediEsecutivo(EsecBase*, int) {
    funzioneNonDisponibile();
    return 1;
}

void EsecBase::esportaDxf() { funzioneNonDisponibile(); }
void EsecBase::anteprima() { funzioneNonDisponibile(); }
void EsecBase::fineAnteprima() {}
void EsecBase::stampaDisegno() { funzioneNonDisponibile(); }
void EsecBase::chiudiEsecutivo() {}
void EsecBase::rotazioneOrigine() {
    if (!finestraRotazioneOrigine || !datiCad) {
        funzioneNonDisponibile();
        return;
    }
    if (finestraRotazioneOrigine(*datiCad) != 1) return;
    if (proprietario) proprietario->scriviConfig();
    // The drawing follows the new layout when it is next generated.
}
void EsecBase::impostaStampante() { funzioneNonDisponibile(); }
