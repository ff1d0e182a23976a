#include "materials/Materiale.h"

#include <algorithm>
#include <iterator>

#include "foundations/Normativa.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/TipiAcciaio.h"
#include "materials/DialogoMateriale.h"
#include "materials/EditorMateriale.h"
#include "materials/GestElemBase2.h"
#include "materials/GestMateriali.h"
#include "model/DatiOpzioni.h"

namespace {

constexpr int kMembroSpirale = 1;

}  // namespace

Materiale::Materiale(GestElemBase2* gestore) : ElemArcBaseNew(gestore) {
    impostaDatiDefault();
}

DatiOpzioni* Materiale::opzioniLavoro() const {
    const auto* archivio = dynamic_cast<const GestMateriali*>(gestore);
    return archivio ? archivio->opzioni : nullptr;
}

int Materiale::codice() const {
    const DatiOpzioni* opzioni = opzioniLavoro();
    return opzioni ? opzioni->norma : kNormaDM96;
}

void Materiale::segnaModificato() const {
    if (gestore && gestore->proprietario) gestore->proprietario->segnaModificato();
}

int Materiale::copiaDatiElemento(const ElemBase2& altro) {
    const auto* m = dynamic_cast<const Materiale*>(&altro);
    if (!m) return 0;
    static_cast<ValoriMateriale&>(*this) = *m;
    descrizione = m->descrizione;
    colore = m->colore;
    return 1;
}

// The defaults of a material under the job's code: the values that code
// gives, within the windows' ranges, which a value read outside them takes.
std::string Materiale::correggiFuoriCampo() {
    // Only the kinds the code windows edit: the others carry values of their own.
    constexpr int kTipiCemento[] = {0, 6, 7};
    if (std::find(std::begin(kTipiCemento), std::end(kTipiCemento), tipo) == std::end(kTipiCemento)) return {};
    const Materiale delCodice(gestore);
    return correggiMaterialeFuoriLimite(*this, delCodice);
}

bool Materiale::stessiDati(const Materiale& altro) const {
    return descrizione == altro.descrizione && colore == altro.colore &&
           static_cast<const ValoriMateriale&>(*this) == static_cast<const ValoriMateriale&>(altro);
}

double Materiale::calcPhi(double epsT, int tipoMembro) const {
    if (epsT >= epsTt) return phiTrazione;
    const double phiC = tipoMembro == kMembroSpirale ? phiSpirale : phiStaffe;
    if (epsT <= epsTy) return phiC;
    return phiTrazione - (phiTrazione - phiC) * (epsTt - epsT) / (epsTt - epsTy);
}

std::string Materiale::nomeAcciaioBarre() const {
    return nomeTipoAcciaio(tipoAcciaioBarr, nomeAltroAcciaioBarre, fyk);
}

std::string Materiale::nomeAcciaioStaffe() const {
    return nomeTipoAcciaio(tipoAcciaioTg, nomeAltroAcciaioStaffe, fyks);
}

// --- editing -----------------------------------------------------------------

int Materiale::apriDialogoMateriale() {
    EditorMateriale* ed = editorMateriale();
    return ed ? ed->dialogoMateriale(*this, codice()) : kRisultatoAnnulla;
}

int Materiale::inputPropElemento(int esistente, std::string& nomeElemento, bool nomeModificabile) {
    EditorMateriale* ed = editorMateriale();
    // A new material gets its defaults once: after the back button the
    // material holds what the user accepted in the material window.
    bool conDefault = !esistente;
    for (;;) {
        const int r = ed ? ed->nomeDescrizione(*this, nomeModificabile, nomeElemento) : kRisultatoAnnulla;
        if (r != kRisultatoOk) return r;
        if (tipo != 0 && tipo != 6 && tipo != 7) return kRisultatoOk;
        if (conDefault) {
            // The description just entered survives the defaults.
            const std::string d = descrizione;
            impostaDatiDefault();
            descrizione = d;
            conDefault = false;
        }
        const int rm = apriDialogoMateriale();
        if (rm != kRisultatoIndietro) return rm;
    }
}
