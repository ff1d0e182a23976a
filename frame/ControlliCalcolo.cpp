#include "frame/ControlliCalcolo.h"

#include <cmath>

#include "foundations/ClasseCls.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/TipiAcciaio.h"
#include "frame/Quarvo2Base.h"
#include "materials/DatiMate2.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"

namespace {

constexpr int kChiaveMaterialeMancante = 10386;
constexpr int kChiaveGammaC = 10423;
constexpr int kChiaveClasseCls = 10424;
constexpr int kChiaveAcciaio = 10425;
constexpr int kChiaveTensioniAmmissibili = 20162;
constexpr double kGammaCNtc = 1.5;   // codes 2 and 3
constexpr double kGammaCDm = 1.6;    // codes 0 and 1
constexpr double kToleranzaGammaC = 1e-9;
constexpr int kClasseMinimaSismica = 2025;  // C20/25
constexpr int kAcciaioB450C = 5;

bool normaNtc(int norma) { return norma == 2 || norma == 3; }

bool uguale(double a, double b) { return std::fabs(a - b) < kToleranzaGammaC; }

}  // namespace

bool controllaMateriale(Quarvo2Base& w) {
    const Materiale* m = w.materialeLavoro();
    if (!m) {
        errore(kChiaveMaterialeMancante, w.datiMate ? w.datiMate->nomeMateriale.c_str() : "");
        return false;
    }
    const int c = w.codiceNormativa();
    const bool altraFamiglia = (uguale(m->gammaC, kGammaCDm) && normaNtc(c)) ||
                               (uguale(m->gammaC, kGammaCNtc) && (c == 0 || c == 1));
    if (!altraFamiglia) return true;
    return domanda(kChiaveGammaC, m->gammaC, normaNtc(c) ? kGammaCNtc : kGammaCDm) == Id::Yes;
}

bool controlliMetodoENorma(Quarvo2Base& w, bool r) {
    const DatiOpzioni& o = *w.datiOpzioni;
    if (metodoCalcolo == 0 && o.tipoAnalisi == 1 && (o.normSism != 0 || o.norma != 0)) {
        errore(kChiaveTensioniAmmissibili);
        r = false;
    }
    const Materiale* m = w.materialeLavoro();
    if (!m || !normaNtc(o.norma) || o.tipoAnalisi != 1) return r;
    if (m->classeCls < kClasseMinimaSismica &&
        domanda(kChiaveClasseCls, testoClasseCls(m->classeCls).c_str(), "C20/25") != Id::Yes)
        r = false;
    if (m->tipoAcciaioBarr != kAcciaioB450C &&
        domanda(kChiaveAcciaio, nomeTipoAcciaio(m->tipoAcciaioBarr, m->nomeAcciaioBarre(), m->fyk).c_str(),
                "B450C") != Id::Yes)
        r = false;
    return r;
}
