#include <algorithm>
#include <cmath>

#include "engine/BarreBordi.h"
#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "model/DatiLavoro.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "reports/ConfrontoStampato.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "reports/RigheSl.h"

// The amount of longitudinal steel in the limit-state part for the Italian
// codes: beams with the edge-bar rules of the seismic codes, and columns.

namespace {

constexpr int kMsgBarreInsufficienti = 20099;
constexpr int kMsgArmaturaAssente = 21187;
constexpr int kMsgNonEseguitaDi = 21188;  // "%s: verifica non eseguita"
// A beam that no combination bends or stretches: nothing of its steel amount checked.
constexpr int kEsitoCompressa = 10;
constexpr int kEsitoTroppa = -2;
constexpr int kEsitoDiametro = -3;
constexpr int kEsitoNumeroBarre = -4;
constexpr int kEsitoBordi = -24;
// The edges' steel ratios, printed to millionths.
constexpr int kDecimaliRapporti = 6;
constexpr double kGrande = 1e6;
constexpr double kQuotaMassima = 0.04;
constexpr double kQuotaMinimaDM96 = 0.0015;
constexpr double kQuotaMinima = 0.003;
constexpr double kQuotaMinimaSismica = 0.01;
constexpr double kQuotaMassimaDM96 = 0.06;
constexpr double kQuotaNNTC = 0.10;
constexpr double kQuotaNDM96 = 0.15;
constexpr char kNegative[] = "*** VERIFICHE NEGATIVE ****";
constexpr char kPositive[] = "VERIFICHE POSITIVE";

bool codiceNTC(int norma) {
    return norma == 2 || norma == 3;
}

bool regoleNuove(int normSism) {
    return normSism == 1 || normSism == 2 || normSism == 7;
}

// The line that says what the least tensile steel holds: each combination
// that bends a tension zone into the beam, against its own minimum, with the
// bars on the tension side; and the combination that governs.
constexpr int kMsgArmaturaTesaMinima = 32120;

// "Aft=a cm2 > label=b cm2", the relation as the printed figures bear it out.
std::string rigaConfronto(const char* prima, const char* etichetta, const ConfrontoStampato& c) {
    return std::string(prima) + "Aft=" + c.valore + " cm\xB2 " + c.relazione + " " + etichetta + "=" + c.limite +
           " cm\xB2";
}

}  // namespace

using namespace RigheSl;

bool OutSezRtfS::regoleSismicheTravi() const {
    return datiOpzioni &&
           ::regoleSismicheTravi(datiOpzioni->tipoAnalisi, datiOpzioni->normSism, datiOpzioni->cir65);
}

bool OutSezRtfS::regoleSismicheBordi() const {
    if (!datiOpzioni) return false;
    const DatiOpzioni& o = *datiOpzioni;
    return regoleNuove(o.normSism) || (o.tipoAnalisi != 0 && o.normSism == 0 && o.cir65 != 0);
}

int OutSezRtfS::verificaArmaturaLong(FileRtf& f, double afTot) {
    RisulSez2& r = *risultati;
    const int norma = datiOpzioni ? datiOpzioni->norma : 0;
    // A beam without bars is written whatever its state: it has no steel to pass.
    const bool senzaBarre = !(afTot > 0.0);
    if (r.trave) {
        // Each block of a beam ends with its own verdict: the amounts with
        // theirs, the edge bars line by line. The amounts block says the
        // checks the run made: the least tensile steel of the combination
        // that governs it (when one bends a tension zone into the beam), the
        // largest steel of codes 2 and 3 (unless no combination bends or
        // stretches the beam); an amount that failed is shown with its values.
        const bool quantitaFallita = r.esitoArmLong <= 0 && r.esitoArmLong != kEsitoBordi;
        const bool massimaVerificata = codiceNTC(norma) && r.esitoArmLong != kEsitoCompressa;
        if (r.combFless != 0 && (senzaBarre || quantitaFallita || r.conArmMinima || massimaVerificata))
            armaturaTrave(f, afTot);
        const int tipo = formaSez ? formaSez->tipoForma : 0;
        if (regoleSismicheTravi() && tipo != TipoForma::Circolare && tipo != TipoForma::CircolareCava)
            bordiTrave(f);
    } else {
        armaturaPilastro(f, afTot);
        if (r.esitoArmLong > 0)
            f.scrivi(1, "%s", kPositive);
        else
            rigaRossa(f, 1, kNegative);
    }
    if (!r.trave && codiceNTC(norma)) {
        const bool sismica = datiOpzioni && datiOpzioni->tipoAnalisi != 0;
        if (r.esitoInterasse == 1) {
            f.scrivi(2, sismica ? "Interasse tra le barre sufficiente (<= 25 cm)   VERIFICA POSITIVA"
                                : "Interasse tra le barre sufficiente (<= 30 cm)   VERIFICA POSITIVA");
        } else {
            f.scrivi(2, sismica ? "Interasse tra le barre eccessiva (> 25 cm) "
                                : "Interasse tra le barre eccessiva (> 30 cm) ");
            marcaNegativa(f, 0);
        }
    }
    return 1;
}

void OutSezRtfS::armaturaTrave(FileRtf& f, double afTot) {
    const RisulSez2& r = *risultati;
    const bool ntc = codiceNTC(datiOpzioni ? datiOpzioni->norma : 0);
    const int e = r.esitoArmLong;
    f.scrivi(2, "VERIFICA QUANTITA' ARMATURA LONGITUDINALE (AfTot=%.2f cm\xB2;  AreaCls=%.2f cm\xB2)", afTot,
             r.areaCls);
    if (!(afTot > 0.0)) {
        rigaRossa(f, 1, msg(kMsgArmaturaAssente));
        rigaRossa(f, 1, kNegative);
        return;
    }
    if (r.conArmMinima) minimoTrave(f, ntc);
    if (ntc) massimoTrave(f);
    if (e > 0 || e == kEsitoBordi)
        f.scrivi(1, "%s", kPositive);
    else
        rigaRossa(f, 1, kNegative);
}

// Both numbers of one combination: its tension reinforcement and its own
// minimum; a minimum it meets is written in full, one it misses only where it falls short.
void OutSezRtfS::minimoTrave(FileRtf& f, bool ntc) {
    const RisulSez2& r = *risultati;
    const double aft = r.afTesaGov;
    const std::string prima = formattaC("Armatura tesa (comb. %d): ", r.combAfTesa);
    if (!ntc) {
        f.scrivi(1, "%s", rigaConfronto(prima.c_str(), "0.0015\x95" "AreaCls",
                                        confrontoMinimo(aft, kQuotaMinimaDM96 * r.areaCls)).c_str());
    } else {
        const bool manca = aft < std::max(r.afMinTesa1, r.afMinTesa2);
        if (!manca || aft < r.afMinTesa1)
            f.scrivi(1, "%s", rigaConfronto(prima.c_str(), "0.26\x95" "fctm\x95" "bt\x95" "d/fyk",
                                            confrontoMinimo(aft, r.afMinTesa1)).c_str());
        if (!manca || aft < r.afMinTesa2)
            f.scrivi(1, "%s", rigaConfronto("", "0.0013\x95" "bt\x95" "d", confrontoMinimo(aft, r.afMinTesa2)).c_str());
        f.scrivi(1, "con: bt=%.2f cm; d=%.2f cm", r.bt, r.dUtile);
    }
    f.scrivi(1, msg(kMsgArmaturaTesaMinima).c_str(), r.combAfTesa);
}

// Each of the tensile and the compressed steel at most 0.04 Ac.
void OutSezRtfS::massimoTrave(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const double massima = kQuotaMassima * r.areaCls;
    const bool compressa = r.combAfComprMax != 0 && r.afComprMax > -kGrande;
    if (r.esitoArmLong == kEsitoTroppa) {
        if (r.afTesaMax > massima) {
            const ConfrontoStampato c = confrontoMassimo(r.afTesaMax, massima);
            // Named as the satisfied line names it: the tensile bars of the
            // combination by their strain, not the least steel's Aft.
            f.scrivi(1, "Aftesa max (comb. %d)=%s cm\xB2 %s 0.04\x95" "AreaCls=%s cm\xB2", r.combAfTesaMax,
                     c.valore.c_str(), c.relazione.c_str(), c.limite.c_str());
        }
        if (compressa && r.afComprMax > massima) {
            const ConfrontoStampato c = confrontoMassimo(r.afComprMax, massima);
            f.scrivi(1, "Armatura compressa (comb. %d):  Afc=%s cm\xB2;  %s 0.04\x95" "AreaCls=%s cm\xB2",
                     r.combAfComprMax, c.valore.c_str(), c.relazione.c_str(), c.limite.c_str());
        }
        return;
    }
    const ConfrontoStampato c = confrontoMassimo(compressa ? std::max(r.afTesaMax, r.afComprMax) : r.afTesaMax, massima);
    if (compressa)
        f.scrivi(1, "Aftesa max (comb. %d)=%.2f cm\xB2 e Afcompr max (comb. %d)=%.2f cm\xB2 %s 0.04\x95" "AreaCls=%s cm\xB2",
                 r.combAfTesaMax, r.afTesaMax, r.combAfComprMax, r.afComprMax, c.relazione.c_str(), c.limite.c_str());
    else
        f.scrivi(1, "Aftesa max (comb. %d)=%.2f cm\xB2 %s 0.04\x95" "AreaCls=%s cm\xB2", r.combAfTesaMax, r.afTesaMax,
                 c.relazione.c_str(), c.limite.c_str());
}

void OutSezRtfS::bordiTrave(FileRtf& f) {
    RisulSez2& r = *risultati;
    const DatiOpzioni& o = *datiOpzioni;
    const bool ntc = codiceNTC(o.norma);
    f.scrivi(2, "VERIFICA QUANTITA' ARMATURA LONG. NEI BORDI SUPERIORE ED INFERIORE");
    if (r.combFless != 0) {
        const Materiale* mat = materialeRisultati();
        f.scrivi(1, "Area cls=%.2f cm\xB2, fyk=%.2f MPa", r.areaCls, inMPaSI(mat ? mat->fyk : 0.0));
        if (r.conFlessione == 0) {
            // No combination bends the beam: the ratios were not checked.
            f.scrivi(1, "%s",
                     formattaC(msg(kMsgNonEseguitaDi).c_str(),
                               "Rapporti d'armatura dei bordi (nessuna combinazione con momento flettente)")
                         .c_str());
        } else {
            rapportiDeiBordi(f);
        }
    }
    // The bars the calculation found along each edge (the job's bars are
    // those of the results, which belong to the job data).
    const BarreBordi b = barreBordi();
    if (r.dueBarreBordi) {
        f.scrivi(1, "Barre \xD8 >= %.0fmm nel bordo superiore: %d; nel bordo inferiore: %d (almeno %d per bordo)",
                 b.diametroMinimo, b.superiori, b.inferiori, BarreBordi::kBarrePerBordo);
        f.scrivi(1, "%s", msg(kMsgPositiva).c_str());
    } else {
        f.scrivi(1,
                 ntc ? "Non sono presenti almeno due barre \xD8 >= 14mm nei bordi superiore od inferiore."
                     : "Non sono presenti almeno due barre \xD8 >= 12mm nei bordi superiore od inferiore.");
        f.scrivi(1, "Barre \xD8 >= %.0fmm nel bordo superiore: %d; nel bordo inferiore: %d  ", b.diametroMinimo,
                 b.superiori, b.inferiori);
        marcaNegativa(f, 0);
        if (r.esitoArmLong > 0) r.esitoArmLong = kEsitoBordi;
    }
}

// The seismic steel ratios of the edges (NTC 2008 and 2018 7.4.6.2.1, the
// D.M. 1996 rules): the bars of each edge, and each edge in tension in turn
// against its limits, on the ratios printed; a line short of one carries the
// negative mark. The verdict is the run's (RisulSez2::condDuttilita), the
// ratios those of the same bars by the same rule.
void OutSezRtfS::rapportiDeiBordi(FileRtf& f) {
    RisulSez2& r = *risultati;
    const DatiOpzioni& o = *datiOpzioni;
    const bool nuove = regoleNuove(o.normSism);
    const bool fondazione = nuove && o.tipoTrave == 1;
    const Materiale* mat = materialeRisultati();
    const BarreBordi b = barreBordi();
    const RapportiBordi p = rapportiBordi(b, r.areaCls, inMPaSI(mat ? mat->fyk : 0.0), nuove, fondazione,
                                          codiceNTC(o.norma), o.posSez == 1);
    f.scrivi(1, "Bordo superiore: Af=%.2f cm\xB2; \xA5r=Af/Acls=%.6f", b.areaSuperiore, p.rhoSuperiore);
    f.scrivi(1, "Bordo inferiore: Af=%.2f cm\xB2; \xA5r=Af/Acls=%.6f", b.areaInferiore, p.rhoInferiore);
    // The limits named before their formula: a formula that opens with a
    // number ("1.4/fyk") would read as that number.
    const char* minimo = fondazione ? "\xA5rmin=max(0.002,1.4/fyk)" : "\xA5rmin=1.4/fyk";
    const char* quota = o.posSez == 1 ? "0.5\x95\xA5r" : "0.25\x95\xA5r";
    for (const bool superiore : {true, false}) {
        const double rho = superiore ? p.rhoSuperiore : p.rhoInferiore;
        const double comp = superiore ? p.rhoInferiore : p.rhoSuperiore;
        std::string riga = superiore ? "Bordo superiore teso:" : "Bordo inferiore teso:";
        const auto confronto = [&riga](const char* nome, const ConfrontoStampato& c, const char* limite) {
            riga += formattaC(" %s=%s %s %s=%s;", nome, c.valore.c_str(), c.relazione.c_str(), limite,
                              c.limite.c_str());
        };
        // Without the steel's fyk (no material) its limits are not known.
        if (p.minimo > 0.0) confronto("\xA5r", confrontoMinimo(rho, p.minimo, kDecimaliRapporti), minimo);
        bool soddisfatta = superiore ? p.minimoSuperiore() : p.minimoInferiore();
        if (p.margine > 0.0) {
            confronto("\xA5r", confrontoMassimo(rho, comp + p.margine, kDecimaliRapporti),
                      "\xA5rcomp + 3.5/fyk");
            soddisfatta = soddisfatta && p.margineRispettato(superiore);
        }
        if (p.quotaCompr > 0.0) {
            confronto("\xA5rcomp", confrontoMinimo(comp, p.quotaCompr * rho, kDecimaliRapporti), quota);
            soddisfatta = soddisfatta && p.quotaRispettata(superiore);
        }
        if (p.massimo > 0.0) {
            confronto("\xA5r", confrontoMassimo(rho, p.massimo, kDecimaliRapporti), "\xA5rmax=7/fyk");
            soddisfatta = soddisfatta && p.massimoRispettato(superiore);
        }
        if (riga.back() != ';') continue;
        riga.pop_back();  // the last clause's ';'
        f.scrivi(1, "%s ", riga.c_str());
        if (!soddisfatta) marcaNegativa(f, 0);
    }
    const bool tutte = r.condDuttilita[0] && r.condDuttilita[1] && r.condDuttilita[2] && r.condDuttilita[3];
    if (!tutte) {
        r.esitoArmLong = kEsitoBordi;
        return;
    }
    const char* t = "Verifiche positive:  1.4/fyk < \xA5r < \xA5rcomp + 3.5/fyk;";
    if (!nuove)
        t = "Verifiche positive:  1.4/fyk < \xA5r < 7/fyk.";
    else if (fondazione)
        t = "Verifiche positive:  max(0.002,1.4/fyk) < \xA5r < \xA5rcomp + 3.5/fyk.";
    else if (codiceNTC(o.norma))
        t = o.posSez == 1
                ? "Verifiche positive:  1.4/fyk < \xA5r < \xA5rcomp + 3.5/fyk;  \xA5rcomp>\xA5r/2;"
                : "Verifiche positive:  1.4/fyk < \xA5r < \xA5rcomp + 3.5/fyk;  \xA5rcomp>0.25\x95\xA5r;";
    f.scrivi(1, "%s", t);
}

BarreBordi OutSezRtfS::barreBordi() const {
    if (!formaSez || !ferri || !datiArma || !datiOpzioni) return {};
    const auto nv = static_cast<std::size_t>(std::clamp<int>(formaSez->numVertici, 0, int(formaSez->vertici.size())));
    const auto nf = static_cast<std::size_t>(std::clamp<int>(
        ferri->numFerri, 0, int(std::min(ferri->posizioni.size(), ferri->aree.size()))));
    return contaBarreBordi(std::span<const PuntoSez>(formaSez->vertici.data(), nv),
                           std::span<const PuntoSez>(ferri->posizioni.data(), nf),
                           std::span<const double>(ferri->aree.data(), nf), datiArma->copriferro,
                           datiArma->diamStaffe, datiOpzioni->norma);
}

void OutSezRtfS::armaturaPilastro(FileRtf& f, double afTot) {
    const RisulSez2& r = *risultati;
    const double area = r.areaCls;
    f.scrivi(2, "VERIFICA QUANTITA' ARMATURA LONGIT. (AfTot=%.2f cm\xB2;  Acls=%.2f cm\xB2; Nsd=%.2f %s)",
             afTot, area, forzaUtenteBase(0.0 - r.nSdMax), umForzaBase);
    if (r.combFless != 0) {
        const Materiale* mat = materialeRisultati();
        const double fyd = mat ? mat->fyd : 0.0;
        const double n = std::fabs(r.nSdMax);
        const auto quota = [fyd, n](double k) { return fyd > 0 ? k * n / fyd : 0.0; };
        const bool sismica = datiOpzioni && datiOpzioni->tipoAnalisi != 0;
        if (codiceNTC(datiOpzioni ? datiOpzioni->norma : 0)) {
            f.scrivi(1,
                     sismica ? "0.10\x95"
                               "NEd/fyd=%.2f cm\xB2;  Acls\x95"
                               "0.01=%.2f cm\xB2; Acls\x95"
                               "0.04=%.2f cm\xB2; "
                             : "0.10\x95"
                               "NEd/fyd=%.2f cm\xB2;  Acls\x95"
                               "0.003=%.2f cm\xB2; Acls\x95"
                               "0.04=%.2f cm\xB2; ",
                     quota(kQuotaNNTC), (sismica ? kQuotaMinimaSismica : kQuotaMinima) * area,
                     kQuotaMassima * area);
        } else if (regoleSismicheBordi()) {
            f.scrivi(1,
                     "Acls\x95"
                     "0.01=%.2f cm\xB2; Acls\x95"
                     "0.04=%.2f cm\xB2; 0.15\x95"
                     "Nsd/fyd=%.2f cm\xB2",
                     kQuotaMinimaSismica * area, kQuotaMassima * area, quota(kQuotaNDM96));
        } else {
            f.scrivi(1,
                     "Acls\x95"
                     "0.003=%.2f cm\xB2; Acls\x95"
                     "0.06=%.2f cm\xB2; 0.15\x95"
                     "Nsd/fyd=%.2f cm\xB2",
                     kQuotaMinima * area, kQuotaMassimaDM96 * area, quota(kQuotaNDM96));
        }
    }
    if (r.esitoArmLong == kEsitoNumeroBarre) f.scrivi(1, "%s", msg(kMsgBarreInsufficienti).c_str());
    if (r.esitoArmLong == kEsitoDiametro) f.scrivi(1, "Diametro barre insufficiente: \xD8 < 12 mm");
}
