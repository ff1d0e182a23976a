#include <algorithm>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Unita.h"
#include "model/DatiLavoro.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "reports/RigheSl.h"

// The axial limits of the limit-state part for the Italian codes: the
// largest compression with the limits of the seismic ductility classes, and
// the largest tension. Axial forces are printed compression positive.

namespace {

constexpr double kFattoreAssente = 10000.0;
// NTC 2008 7.4.4.2.2.1: NEd <= 0.65 fcd Ac (low ductility) or 0.55 fcd Ac (high).
constexpr double kQuotaCDB = 0.65;
constexpr double kQuotaCDA = 0.55;

}  // namespace

using namespace RigheSl;

namespace {

// The verdict line of an axial check, with the negative mark when it fails.
void rigaEsitoAssiale(FileRtf& f, bool positiva, const char* testoPositivo, const char* testoNegativo,
                      int comb, double ns, double nr) {
    f.scrivi(1, positiva ? testoPositivo : testoNegativo, comb, ns, nr, umForzaBase);
    if (!positiva) marcaNegativa(f, 0);
}

}  // namespace

// N of the 1-based combination of the ultimate set in user units. The report
// reads the job's loads as the user entered them (the run has put them back),
// so N is already compression positive.
double OutSezRtfS::nCombUtente(int comb) const {
    if (!sollSlu || comb < 1 || comb > sollSlu->numComb || comb > int(sollSlu->n.size())) return 0.0;
    return forzaUtenteBase(sollSlu->n[static_cast<std::size_t>(comb - 1)]);
}

// The factor line of an axial check, when it governs over bending.
void OutSezRtfS::fattoreAssiale(FileRtf& f, const char* azioni, double fattore) {
    if (!(fattore < risultati->fattSicurezza)) return;
    f.scrivi(2, "Fattore di sicurezza SLU per le azioni di %s : Resistenza/Sollecitazione = %7.4f", azioni,
             fattore);
    if (fattore >= 1.0) {
        f.scrivi(0, "   > 1");
        f.scrivi(1, "%s", msg(kMsgPositiva).c_str());
    } else {
        f.scrivi(0, "   < 1");
        marcaNegativa(f, 1);
    }
}

int OutSezRtfS::verificaNMax(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const int comb = r.combNMax;
    const double ns = nCombUtente(comb);
    const double nrd = forzaUtenteBase(-r.nRd);
    rigaEsitoAssiale(f, r.esitoNMax > 0, "Comb. n.ro: %d; NS=%.2f < Nrd=%.2f %s       VERIFICA POSITIVA",
                     "Comb. n.ro: %d; NS=%.2f > Nrd=%.2f %s ", comb, ns, nrd);
    double fattore = ns > 0 ? nrd / ns : kFattoreAssente;
    const int norma = datiOpzioni ? datiOpzioni->norma : 0;
    if (datiOpzioni && datiOpzioni->tipoAnalisi != 0 && (norma == 2 || norma == 3)) {
        const bool bassa = datiOpzioni->classDutt == 1;
        const Materiale* mat = materialeRisultati();
        const double nLim =
            forzaUtenteBase((bassa ? kQuotaCDB : kQuotaCDA) * r.areaCls * (mat ? mat->fcd : 0.0));
        f.scrivi(2, bassa ? "VERIFICA AZIONE ASSIALE MASSIMA STRUTTURA IN ZONA SISMICA CLASSE CD \"B\""
                          : "VERIFICA AZIONE ASSIALE MASSIMA STRUTTURA IN ZONA SISMICA CLASSE CD \"A\"");
        // The verdict is the run's (every combination against the limit);
        // the line shows it on the most compressed one.
        if (r.esitoSforzoSismico < 1) {
            f.scrivi(1,
                     bassa ? "Comb. n.ro: %d; NS=%.2f > Nrd=0.65\x95"
                             "Acls\x95"
                             "fcd =%.2f %s "
                           : "Comb. n.ro: %d; NS=%.2f > Nrd=0.55\x95"
                             "Acls\x95"
                             "fcd =%.2f %s  ",
                     comb, ns, nLim, umForzaBase);
            marcaNegativa(f, 0);
        } else {
            f.scrivi(1,
                     bassa ? "Comb. n.ro: %d; NS=%.2f < Nrd=0.65\x95"
                             "Acls\x95"
                             "fcd =%.2f %s      VERIFICA POSITIVA"
                           : "Comb. n.ro: %d; NS=%.2f < Nrd=0.55\x95"
                             "Acls\x95"
                             "fcd =%.2f %s      VERIFICA POSITIVA",
                     comb, ns, nLim, umForzaBase);
        }
        fattore = std::min(fattore, ns > 0 ? nLim / ns : kFattoreAssente);
    }
    fattoreAssiale(f, "compressione", fattore);
    return 1;
}

int OutSezRtfS::verificaNTrazione(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const int comb = r.combNTraz;
    const double ns = nCombUtente(comb);
    const double nrt = forzaUtenteBase(-r.nRt);
    rigaEsitoAssiale(f, r.esitoNTrazione > 0, "Comb. n.ro: %d; NS=%.2f > Nrt=%.2f %s       VERIFICA POSITIVA",
                     "Comb. n.ro: %d; NS=%.2f < NRt=%.2f %s ", comb, ns, nrt);
    // The pure tension the bars carry at the ultimate strain, by the steel
    // law the calculation took: with hardening it exceeds Af fyd.
    if (const Materiale* m = materialeRisultati()) {
        double af = 0;
        if (ferri)
            for (int i = 0; i < ferri->numFerri && i < int(ferri->aree.size()); ++i)
                af += ferri->aree[static_cast<std::size_t>(i)];
        const double afFyd = forzaUtenteBase(af * m->fyd);
        if (m->K > 1)
            f.scrivi(1,
                     "NRt con il legame dell'acciaio bilineare incrudente (k=%.2f, \xA5" "esu=%.4f); "
                     "Af\x95" "fyd=%.2f %s",
                     m->K, m->epsSu, afFyd, umForzaBase);
        else
            f.scrivi(1, "NRt con il legame dell'acciaio elastico-perfettamente plastico: NRt=Af\x95" "fyd=%.2f %s",
                     afFyd, umForzaBase);
    }
    fattoreAssiale(f, "trazione", ns < 0 ? nrt / ns : kFattoreAssente);
    return 1;
}

// The heading of the largest tension stood alone under the American codes:
// the line says the check the calculation made, Pu against the tensile
// strength Nn,t it stored (nRt), with its verdict.
void OutSezRtfS::verificaNTrazioneAci(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const int comb = r.combNTraz;
    rigaEsitoAssiale(f, r.esitoNTrazione > 0, "Comb. n.ro: %d; Pu=%.2f > Nn,t=%.2f %s       VERIFICA POSITIVA",
                     "Comb. n.ro: %d; Pu=%.2f < Nn,t=%.2f %s ", comb, nCombUtente(comb), forzaUtenteBase(-r.nRt));
}
