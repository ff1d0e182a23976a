#include <algorithm>
#include <cmath>

#include "engine/RisulSez2.h"
#include "engine/TaglioComune.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"

// The checks of the limit-state verification that this version does not
// carry out yet. Each one that applies to the job is said to be not
// performed, in the report, in the summary and in the results window, and
// none of them counts as satisfied. When a check is built its entry goes.

namespace {

constexpr int kMetodoStatiLimite = 1;
// Labels of the results window, also used by the report lines.
constexpr int kDuttilita = 21133;
constexpr int kTaglio = 21142;
constexpr int kTorsione = 21143;
constexpr int kTaglioTorsione = 21145;
constexpr int kSleTensioniCls = 21156;
constexpr int kSleTensioniAcciaio = 21148;
constexpr int kSleFessurazione = 21157;
constexpr int kEccentricita = 21159;
constexpr int kBarreBordi14 = 21136;        // "Almeno 2 Fi >= 14 nei bordi"
constexpr int kBarreBordi12 = 21135;        // "Almeno 2 Fi >= 12 nei bordi"
constexpr int kFormatoNonEseguita = 21188;  // "%s: verifica non eseguita"
// Ultimate checks (the serviceability ones are not listed in the summary of the ultimate combinations).
constexpr int kChiaviSlu[] = {kDuttilita, kTaglio, kTorsione, kTaglioTorsione};
// Every check either list may hold, in the order of the report.
constexpr int kOrdine[] = {kDuttilita,       kTaglio,         kTorsione,
                           kTaglioTorsione,  kSleTensioniCls, kSleTensioniAcciaio,
                           kSleFessurazione};
// A torsion below this (kg*m, as the user gives it) is not checked, as in the verification loop.
constexpr double kTorsioneMinima = 0.01;
// The serviceability checks run for the codes up to this one.
constexpr int kUltimaNormaSle = 70;

// A shear below this (kg) is not checked, as in the verification loop.
constexpr double kTaglioMinimo = 1.0;

bool conTaglio(const DatiSoll& s) {
    const int n = std::min({s.numComb, int(s.tx.size()), int(s.ty.size())});
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (std::hypot(s.tx[k], s.ty[k]) >= kTaglioMinimo) return true;
    }
    return false;
}

// The types of an ultimate combination beyond the axial limits (tension
// beyond NRt, compression beyond NRd or the seismic limit): the loop gives
// it no bending factor and checks no shear or torsion for it.
constexpr int kTipoTrazione = 2;
constexpr int kTipoCompressione = 3;

bool conTorsione(const DatiSoll& s) {
    const int n = std::min<int>(s.numComb, int(s.mt.size()));
    for (int i = 0; i < n; ++i)
        if (std::fabs(s.mt[static_cast<std::size_t>(i)]) > kTorsioneMinima) return true;
    return false;
}

}  // namespace

void OutSezRtfS::elencaNonEseguite() {
    nonEseguite.clear();
    nonEseguiteComb.clear();
    fessurazioneDettaNelBlocco = false;
    const RisulSez2& r = *risultati;
    if (r.metodo != kMetodoStatiLimite) return;
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    const bool italiana = norma < kSogliaNormeAmericane;
    // The x/d check of the older codes, on the governing combination: not
    // performed while the calculation does not give x/d.
    if ((norma == kNormaDM96 || norma == kNormaNTC2005) && r.combFless != 0 && !duttilitaCalcolata())
        nonEseguite.push_back(kDuttilita);
    // Shear and torsion are checked for every combination by the calculation
    // of the Italian codes when the loads carry them; the report writes their
    // blocks. The American family writes a block for the governing
    // combination the calculation stored. Other codes do not check them here.
    const bool calcolati = norma >= kNormaDM96 && norma <= kNormaNTC2018;
    const bool americana = norma > kSogliaNormeAmericane;
    const bool taglioScritto = americana && sollSlu && sollSlu->conTaglio && r.combTaglio != 0;
    const bool torsioneScritta = americana && sollSlu && sollSlu->conTorsione && r.combTorsione != 0;
    if (!(calcolati && sollSlu && sollSlu->conTaglio) && !taglioScritto && sollSlu && sollSlu->numComb > 0)
        nonEseguite.push_back(kTaglio);
    if (!calcolati && !torsioneScritta && sollSlu && sollSlu->conTorsione && conTorsione(*sollSlu)) {
        nonEseguite.push_back(kTorsione);
        if (italiana) nonEseguite.push_back(kTaglioTorsione);
    }
    // A section without bars has no effective depth: its shear, and with it
    // the interaction with the torsion, are not checked.
    const bool senzaBarre = !ferri || ferri->numFerri <= 0;
    if (calcolati && senzaBarre && sollSlu && sollSlu->conTaglio && conTaglio(*sollSlu)) {
        nonEseguite.push_back(kTaglio);
        if (sollSlu->conTorsione && conTorsione(*sollSlu)) nonEseguite.push_back(kTaglioTorsione);
    }
    // A check the run never reached (a design stopped before it, at the
    // seismic axial limit or by a bending the steel could not repair): the
    // loads carry it, the section has bars, yet the run stored no combination
    // of it, nor a torsion it found negligible.
    if (calcolati && !senzaBarre && sollSlu) {
        const bool taglio = sollSlu->conTaglio && conTaglio(*sollSlu);
        const bool torsione = sollSlu->conTorsione && conTorsione(*sollSlu);
        const bool taglioMancante = taglio && r.combTaglio == 0;
        const bool torsioneMancante = torsione && r.combTorsione == 0 && scelta.torsioneTrascurata.comb == 0;
        if (taglioMancante) aggiungiNonEseguita(kTaglio);
        if (torsioneMancante) aggiungiNonEseguita(kTorsione);
        // The struts take every torsion with its shear, one neglected for
        // the steel too: without the shear there was no interaction.
        if ((taglioMancante && torsione) || (torsioneMancante && taglio))
            aggiungiNonEseguita(kTaglioTorsione);
    }
    // Shear reinforcement the shear asked and no check compared with it (a
    // stirrup design given up): the struts were checked, the steel was not.
    if ((calcolati || americana) && taglio::armaturaTaglioNonVerificata(r)) aggiungiNonEseguita(kTaglio);
    elencaNonEseguiteComb(calcolati || americana, italiana);
    if (norma <= kUltimaNormaSle) {
        bool eseguite[3] = {false, false, false};
        sleEseguite(eseguite[0], eseguite[1], eseguite[2]);
        int k = 0;
        for (int chiave : {kSleTensioniCls, kSleTensioniAcciaio, kSleFessurazione})
            if (!eseguite[k++]) nonEseguite.push_back(chiave);
    }
}

// The shear, torsion and interaction of each combination beyond the axial
// limits that carries them (controllati: the code checks them in the
// loop), unless the check is already said not performed as a whole.
void OutSezRtfS::elencaNonEseguiteComb(bool controllati, bool italiana) {
    const RisulSez2& r = *risultati;
    if (!controllati || !sollSlu || !ferri || ferri->numFerri <= 0) return;
    const DatiSoll& s = *sollSlu;
    const int n = std::min({s.numComb, int(s.tx.size()), int(s.ty.size()), int(s.mt.size()),
                            int(r.tipoVerificaComb.size())});
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int tipo = int(r.tipoVerificaComb[k]);
        if (tipo != kTipoTrazione && tipo != kTipoCompressione) continue;
        const bool taglio = s.conTaglio && std::hypot(s.tx[k], s.ty[k]) >= kTaglioMinimo;
        const bool torsione = s.conTorsione && std::fabs(s.mt[k]) > kTorsioneMinima;
        const auto aggiungi = [&](bool applicabile, int chiave) {
            if (applicabile && !nonEseguita(chiave)) nonEseguiteComb.emplace_back(chiave, i + 1);
        };
        aggiungi(taglio, kTaglio);
        aggiungi(torsione, kTorsione);
        aggiungi(italiana && taglio && torsione, kTaglioTorsione);
        // The least eccentricity of a compressed combination, where the
        // member takes the check: the run stopped before it.
        aggiungi(italiana && tipo == kTipoCompressione && r.conVerificaEcc != 0, kEccentricita);
    }
}

bool OutSezRtfS::nonEseguitaInComb(int chiave) const {
    return std::any_of(nonEseguiteComb.begin(), nonEseguiteComb.end(),
                       [chiave](const std::pair<int, int>& c) { return c.first == chiave; });
}

std::vector<std::string> OutSezRtfS::testiNonEseguiteComb() const {
    std::vector<std::string> testi;
    const RisulSez2& r = *risultati;
    for (const auto& [chiave, comb] : nonEseguiteComb) {
        // A compression the section resists, stopped at the seismic rules'
        // limit of the ductility class, is said as such.
        const auto k = static_cast<std::size_t>(comb - 1);
        const bool sismico = k < r.tipoVerificaComb.size() && k < r.nSComb.size() &&
                             r.tipoVerificaComb[k] == kTipoCompressione && r.nSComb[k] >= r.nRd;
        const std::string nome =
            std::string(testoMessaggio(chiave)) +
            formattaC(sismico ? " (comb. n.ro %d, sforzo normale oltre il limite delle regole sismiche per la "
                                "classe di duttilit\xE0)"
                              : " (comb. n.ro %d, sforzo normale oltre i limiti della sezione)",
                      comb);
        testi.push_back(leggiMessaggio(kFormatoNonEseguita, nome.c_str()));
    }
    return testi;
}

// A serviceability check was carried out when the sets it reads were
// evaluated (their governing combinations are recorded; for the cracks, the
// two kinds the environment asks for), or when it failed.
// It was not when the sets were missing or empty, when the code has no such
// check, or when the environment or the sensitivity of the reinforcement was
// not valid (the verdict was not given).
void OutSezRtfS::sleEseguite(bool& tensioniCls, bool& tensioniAcciaio, bool& fessurazione) const {
    const RisulSez2& r = *risultati;
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    tensioniCls = tensioniAcciaio = fessurazione = false;
    if (norma < kNormaDM96 || norma > kNormaNTC2018) return;
    tensioniCls =
        r.esitoSleClsRara == 0 || r.esitoSleClsQp == 0 || (r.combSleClsRara != 0 && r.combSleClsQp != 0);
    tensioniAcciaio = r.esitoSleAccRara == 0 || r.combSleAccRara != 0;
    const int ambiente = datiOpzioni ? datiOpzioni->ambiente : 0;
    const int sensibilita = datiOpzioni ? datiOpzioni->sensibArma : 0;
    if (ambiente < 0 || ambiente > 2 || sensibilita < 0 || sensibilita > 1) return;
    fessurazione = r.esitoFessFreq == 0 || r.esitoFessQp == 0 || r.esitoFessRara == 0 || fessureValutate();
}

// The two bars of the least diameter at the top and bottom edges of a beam
// under the seismic rules (a limit-state run performs the check there).
bool OutSezRtfS::barreBordiApplicabili() const {
    const RisulSez2& r = *risultati;
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    const int tipo = formaSez ? formaSez->tipoForma : 0;
    return r.metodo == kMetodoStatiLimite && norma < kSogliaNormeAmericane && r.trave != 0 &&
           regoleSismicheTravi() && tipo != TipoForma::Circolare && tipo != TipoForma::CircolareCava;
}

int OutSezRtfS::chiaveBarreBordi() const {
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    return norma == kNormaNTC2008 || norma == kNormaNTC2018 ? kBarreBordi14 : kBarreBordi12;
}

int OutSezRtfS::ultimaCombinazione() const {
    return sollSlu ? sollSlu->numComb : risultati->nComb;
}

int OutSezRtfS::combInterruzione() const {
    const int stop = risultati ? risultati->combInterruzione() : 0;
    return stop > 0 && stop < ultimaCombinazione() ? stop : 0;
}

std::vector<std::string> OutSezRtfS::testiInterruzione() const {
    const int stop = combInterruzione();
    if (stop == 0) return {};
    const int ultima = ultimaCombinazione();
    return {formattaC("Calcolo interrotto alla comb. n.ro %d: verifica a taglio, SEZIONE NON ADATTA", stop),
            stop + 1 == ultima
                ? formattaC("Comb. n.ro %d: verifiche SLU non eseguite", ultima)
                : formattaC("Comb. n.ro %d - %d: verifiche SLU non eseguite", stop + 1, ultima)};
}

void OutSezRtfS::righeInterruzione(FileRtf& f, int aCapo) {
    for (const std::string& riga : testiInterruzione()) {
        f.scrivi(aCapo, "%s", riga.c_str());
        aCapo = 1;
    }
}

void OutSezRtfS::rigaNonEseguita(FileRtf& f, int aCapo, int chiave, const char* parte) {
    const std::string nome = parte ? std::string(testoMessaggio(chiave)) + " (" + parte + ")"
                                   : std::string(testoMessaggio(chiave));
    f.scrivi(aCapo, "%s", leggiMessaggio(kFormatoNonEseguita, nome.c_str()).c_str());
}

void OutSezRtfS::aggiungiNonEseguita(int chiave) {
    if (!nonEseguita(chiave)) nonEseguite.push_back(chiave);
}

bool OutSezRtfS::nonEseguita(int chiave) const {
    return std::find(nonEseguite.begin(), nonEseguite.end(), chiave) != nonEseguite.end();
}

void OutSezRtfS::righeNonEseguite(FileRtf& f, bool soloSlu) {
    int aCapo = 2;
    // In the order of the checks.
    std::vector<int> righe = nonEseguite;
    const auto posto = [](int chiave) {
        return std::find(std::begin(kOrdine), std::end(kOrdine), chiave) - std::begin(kOrdine);
    };
    std::stable_sort(righe.begin(), righe.end(), [&](int a, int b) { return posto(a) < posto(b); });
    for (int chiave : righe) {
        if (soloSlu &&
            std::find(std::begin(kChiaviSlu), std::end(kChiaviSlu), chiave) == std::end(kChiaviSlu))
            continue;
        // The crack block already said which kind it could not evaluate.
        if (chiave == kSleFessurazione && fessurazioneDettaNelBlocco) continue;
        const bool soloArmatura = chiave == kTaglio && taglio::armaturaTaglioNonVerificata(*risultati) &&
                                  risultati->combTaglio != 0;
        rigaNonEseguita(f, aCapo, chiave, soloArmatura ? "armatura a taglio" : nullptr);
        aCapo = 1;
    }
    for (const std::string& riga : testiNonEseguiteComb()) {
        f.scrivi(aCapo, "%s", riga.c_str());
        aCapo = 1;
    }
}
