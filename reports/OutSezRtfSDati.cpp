/*
 * Writes the data part of the calculation report: parteDati puts the section picture first, then
 * the job's options, the materials and the shape of the section with its bars and cover. Every
 * piece writes through FileRtf::scrivi, whose first argument is the count of line feeds before the
 * text (0 goes on with the current line), and takes its labels from message keys. The material
 * printed is materialeRisultati(), the one stored with the loaded results, so the data describe
 * the run and not the archive as it stands now. Stresses go through tensioneUtente into the user's
 * unit, named by umTensione beside them. The options and materials pieces read risultati without a
 * check, so the results must be loaded before this part is written.
 */
#include <cctype>
#include <numeric>

#include "engine/RisulSez2.h"
#include "foundations/ClasseCls.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "model/DatiLavoro.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"

// The data of the job in the calculation report: options, materials and the
// shape of the section.

namespace {

// The method value of results from a limit-state run; any other stored value is treated as
// allowable stresses here.
constexpr int kMetodoStatiLimite = 1;
// The texts siNo prints for true and false.
constexpr int kChiaveSi = 21294;
constexpr int kChiaveNo = 21295;
// "Designed bars: %s"; the rule of each design at this key plus its number.
constexpr int kChiaveBarreProgettate = 30560;
// "Copriferro staffe : cs = ..." with what each cover is measured to.
constexpr int kChiaveCopriferroStaffe = 32540;
// posSez value of a critical section; any other value selects the non-critical label.
constexpr int kPosizioneCritica = 1;
// sensibArma value of reinforcement sensitive to corrosion; any other value prints the other
// label.
constexpr int kSensibili = 1;
// ridTens values of a 30% and a 10% reduction of the allowable concrete stress; any other value
// means no reduction.
constexpr int kRidTens30 = 1;
constexpr int kRidTens10 = 2;
// The multipliers of tensAmmCls for those reductions, the complements of the reported percentages.
constexpr double kRidTensFattore30 = 0.7;
constexpr double kRidTensFattore10 = 0.9;
constexpr double kPercRiduz30 = 30.0;
constexpr double kPercRiduz10 = 10.0;
// The allowable stress in simple compression is 0.7 of the reduced allowable stress.
constexpr double kFattoreComprSemplice = 0.7;
// A least transverse dimension below 25 cm lowers that stress by 3% for each cm short: dimTr 20 cm
// takes off 15%.
constexpr double kDimTrSenzaRiduzione = 25.0;  // cm
constexpr double kRiduzionePerCm = 0.03;
// The largest epsSu the note of the seismic column asks for when the steel hardens.
constexpr double kEpsSuPilastroSismico = 0.01;
// The values of sistemaDiametri: each one picks how the stirrup diameter is written at the end of
// datiForma.
constexpr int kSistemaMetrico = 0;
constexpr int kSistemaImperial = 1;
constexpr int kSistemaSoftMetric = 2;

// The key's text as it stands, and without its accelerator.
std::string testo(int chiave) {
    return testoMessaggio(chiave);
}
std::string senzaAcc(int chiave) {
    return togliAcceleratore(testoMessaggio(chiave));
}
const char* siNo(bool si) {
    return testoMessaggio(si ? kChiaveSi : kChiaveNo);
}

// A label key followed by a blank, then a value key as it stands.
void etichettaValore(FileRtf& f, int aCapo, int etichetta, int valore) {
    // The label comes after aCapo line feeds; the value follows on the same line with no separator
    // after it, so the caller adds any.
    f.scrivi(aCapo, "%s ", testo(etichetta).c_str());
    f.scrivi(0, "%s", testo(valore).c_str());
}
// A label key, "Si" or "No" and "; ".
void etichettaSiNo(FileRtf& f, int aCapo, int etichetta, bool si) {
    f.scrivi(aCapo, "%s ", testo(etichetta).c_str());
    f.scrivi(0, "%s", siNo(si));
    f.scrivi(0, "; ");
}

// NTC 2008 and 2018 take their own labels for the section position and the environment.
bool codiceRecente(int norma) {
    return norma == kNormaNTC2008 || norma == kNormaNTC2018;
}

// The label key of each code's name; 0 for any other code, and then no name is printed.
int chiaveNomeNormativa(int norma) {
    switch (norma) {
        case kNormaDM96:
            return 20810;
        case kNormaNTC2005:
            return 20811;
        case kNormaNTC2008:
            return 20812;
        case kNormaNTC2018:
            return 20813;
        case kNormaEurocodice2:
            return 20814;
        case kNormaACI318_08:
            return 20825;
        case kNormaACI318_05:
            return 20826;
        case kNormaCIRSOC201:
            return 20827;
        case kNormaNCh430:
            return 20828;
        default:
            return 0;
    }
}

// Each char is cast to unsigned char before toupper, because a negative char value is undefined
// input for it.
std::string maiuscolo(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Stored stresses are converted to the user's unit, the one umTensione names in the same line.
double tens(double v) {
    return tensioneUtente(v);
}

}  // namespace

// The picture comes only when the window has installed the callback; without it the report has no
// picture and no gap for one.
void OutSezRtfS::immagineSez(FileRtf& f) {
    if (preparaImmagineSez) f.inserisciImmagine(preparaImmagineSez(), ParRel::Centro);
}

// The order of the data part: picture, options, materials, shape.
void OutSezRtfS::parteDati(FileRtf& f) {
    immagineSez(f);
    datiOpzioniRel(f);
    datiMateriali(f);
    datiForma(f);
}

// Nothing is written without options; the method comes from the loaded results, not from the
// options.
void OutSezRtfS::datiOpzioniRel(FileRtf& f) {
    if (!datiOpzioni) return;
    const DatiOpzioni& o = *datiOpzioni;
    const RisulSez2& r = *risultati;
    const bool sl = r.metodo == kMetodoStatiLimite;
    f.scrivi(2, "%s: ", maiuscolo(testo(20752)).c_str());
    // The codes up to the American threshold print the method (limit states or allowable stresses)
    // before the code; the others start with the code.
    if (o.norma <= kSogliaNormeAmericane) {
        f.scrivi(1, "%s: ", testo(10505).c_str());
        f.scrivi(0, "%s", senzaAcc(sl ? 10506 : 10507).c_str());
        f.scrivi(0, "; %s: ", testo(20809).c_str());
    } else {
        f.scrivi(1, "%s: ", testo(20809).c_str());
    }
    // An unknown code leaves the name out and only the ";" is written.
    if (const int chiave = chiaveNomeNormativa(o.norma)) f.scrivi(0, "%s", senzaAcc(chiave).c_str());
    f.scrivi(0, ";");

    f.scrivi(1, "%s ", testo(21279).c_str());
    // A nonzero tipoAnalisi writes key 21281 and, under DM96 or NTC 2005, the seismic rule (with
    // cir65 when it is not Ordinanza 3274); zero writes key 21280.
    if (o.tipoAnalisi) {
        f.scrivi(0, "%s", testo(21281).c_str());
        if (o.norma == kNormaDM96 || o.norma == kNormaNTC2005) {
            f.scrivi(0, "%s ", testo(21275).c_str());
            if (o.normSism == kSismOrdinanza3274) {
                f.scrivi(0, "%s", testo(21276).c_str());
            } else {
                f.scrivi(0, "D.M. 16/1/1996; ");
                f.scrivi(0, "%s ", testo(21277).c_str());
                f.scrivi(0, "%s", siNo(o.cir65));
                f.scrivi(0, ";");
            }
        }
        // The ductility class is written only under Ordinanza 3274 or the NTC seismic rules: a
        // nonzero classDutt prints B, zero prints A.
        if (o.normSism == kSismOrdinanza3274 || o.normSism == kSismNTC2008 || o.normSism == kSismNTC2018) {
            f.scrivi(0, "%s ", testo(21278).c_str());
            f.scrivi(0, "%s", o.classDutt ? "B;" : "A;");
        }
    } else {
        f.scrivi(0, "%s", testo(21280).c_str());
    }

    // Only elemCostr 1 has a qualifier, chosen by tipoTrave; any other value gets key 21286 alone.
    if (o.elemCostr == 1) {
        // the member kind is followed by its qualifier: keep them apart
        f.scrivi(1, "%s ", testo(21282).c_str());
        f.scrivi(0, "%s ", testo(21283).c_str());
        f.scrivi(0, "%s", testo(o.tipoTrave ? 21285 : 21284).c_str());
    } else {
        etichettaValore(f, 1, 21282, 21286);
    }
    // The position's label pair depends on the code: NTC keys 21290/21291, the others 21288/21289.
    const bool critica = o.posSez == kPosizioneCritica;
    if (codiceRecente(o.norma))
        etichettaValore(f, 0, 21287, critica ? 21290 : 21291);
    else
        etichettaValore(f, 0, 21287, critica ? 21288 : 21289);
    f.scrivi(0, "%s ", testo(21293).c_str());
    f.scrivi(0, "%s", siNo(o.carConc));
    // This line appears only for a seismic analysis under DM96 seismic rules with cir65; its value
    // follows the results' trave flag, not the options.
    if (o.tipoAnalisi && o.normSism == kSismDM96 && o.cir65)
        etichettaValore(f, 1, 21296, r.trave == 1 ? 21297 : 21286);
    etichettaSiNo(f, 1, 21298, o.flagArmInf);

    // Limit-state options: eccentricities, diagonal transfer, shear reinforcement, fatigue and the
    // environment, whose ambiente 0 and 1 take their own labels and any other value the third.
    if (sl) {
        etichettaSiNo(f, 0, 21299, o.flagEccAgg);
        etichettaSiNo(f, 0, 21300, o.verifEcc);
        etichettaSiNo(f, 1, 21301, o.verifEccSoloPil);
        etichettaSiNo(f, 1, 21302, o.flagTrasDiag);
        // Without datiArma this reads as No.
        etichettaSiNo(f, 0, 21303, datiArma && datiArma->nonArmaTg);
        etichettaSiNo(f, 0, 21304, o.considFatica);
        if (codiceRecente(o.norma))
            etichettaValore(f, 1, 21305, o.ambiente == 0 ? 21306 : o.ambiente == 1 ? 21307 : 21308);
        else
            etichettaValore(f, 1, 21309, o.ambiente == 0 ? 21310 : o.ambiente == 1 ? 21311 : 21312);
        f.scrivi(0, " ");
        etichettaValore(f, 0, 21313, o.sensibArma == kSensibili ? 21314 : 21315);
    } else {
        f.scrivi(1, "%s ", testo(21316).c_str());
        const Materiale* m = materialeRisultati();
        const int rid = m ? m->ridTens : 0;
        f.scrivi(0, "%s", rid == kRidTens30 ? "30%;" : rid == kRidTens10 ? "10%;" : testo(21317).c_str());
    }
    // Only NTC 2018 prints the free bending lengths; one format key is filled once with X and once
    // with Y.
    if (o.norma == kNormaNTC2018) {
        const std::string fmt = senzaAcc(20779);
        f.scrivi(1, "%s ", formattaC(fmt.c_str(), "X", "x").c_str());
        f.scrivi(0, "%.2f", o.lungLiberaInflessX);
        f.scrivi(1, "%s ", formattaC(fmt.c_str(), "Y", "y").c_str());
        f.scrivi(0, "%.2f", o.lungLiberaInflessY);
    }
}

// The heading is written even without a material; the rest needs one. Without options the code
// defaults to DM96. NTC and EC2 print the class, DM96 and NTC 2005 print Rcm, the others
// (American) print fc', alfa and fc* with the law chosen by leggeCls.
void OutSezRtfS::datiMateriali(FileRtf& f) {
    f.scrivi(2, "%s", testo(21318).c_str());
    const Materiale* m = materialeRisultati();
    if (!m) return;  // no material of that name in the archive
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    const bool sl = risultati->metodo == kMetodoStatiLimite;
    const std::string cls = testo(21319);
    if (codiceRecente(norma) || norma == kNormaEurocodice2) {
        f.scrivi(1, "%s: %s;  Rck=%.2f; Ec= %.2f; %s;  %cgc: %0.2f", cls.c_str(),
                 testoClasseCls(m->classeCls).c_str(), tens(m->Rck), tens(m->E), umTensione, kMarcaGreca,
                 m->gammaC);
    } else if (norma == kNormaDM96 || norma == kNormaNTC2005) {
        f.scrivi(1, "%s: Rck=%.2f; Rcm= %.2f; Ec= %.2f; %s; %cgc: %0.2f", cls.c_str(), tens(m->Rck),
                 tens(m->Rcm), tens(m->E), umTensione, kMarcaGreca, m->gammaC);
    } else {
        f.scrivi(1,
                 "%s: fc'=%.2f; %ca=%.4f; fc*=%ca\x95"
                 "fc'= %.2f; Ec= %.2f; %s",
                 cls.c_str(), tens(m->fck), kMarcaGreca, m->alfaRidFc, kMarcaGreca, tens(m->fcd), tens(m->E),
                 umTensione);
        f.scrivi(1, "%s: ", testo(21320).c_str());
        if (m->leggeCls)
            f.scrivi(0, "%s; %cecu=%.5f; %cec2=%.5f; exp parab: %.2f", testo(21322).c_str(), kMarcaGreca,
                     m->epsCu, kMarcaGreca, m->epsC0, m->esponenteParabola);
        else
            f.scrivi(0, "%s;  %cb1=%.5f; %cecu=%.5f", testo(21321).c_str(), kMarcaGreca, m->beta1,
                     kMarcaGreca, m->epsCu);
    }
    // The second half follows the method of the results and then the code: allowable stresses,
    // limit states of the Italian and European codes, or the American ones.
    if (!sl)
        materialeTa(f, *m);
    else if (norma <= kSogliaNormeAmericane)
        materialeSl(f, *m);
    else
        materialeSlAci(f, *m);
}

// The design strengths of concrete and steel, then the stress-strain graphs the calculation took.
void OutSezRtfS::materialeSl(FileRtf& f, const Materiale& m) {
    const DatiOpzioni* o = datiOpzioni;
    f.scrivi(1, "fck=%.2f; fcd=%.2f; fctk=%.2f; fctd=%.2f; fctm=%.2f; fcfm=%.2f; (in %s)", tens(m.fck),
             tens(m.fcd), tens(m.fctk), tens(m.fctd), tens(m.fctm), tens(m.fcfm), umTensione);
    f.scrivi(1, "Grafico tensioni/deformazioni cls: f2=%.2f %s; %cecu2=%.4f; %cec2=%.4f", tens(m.f2),
             umTensione, kMarcaGreca, m.epsCu, kMarcaGreca, m.epsC0);
    const std::string acciaio = nomeTipoAcciaio(m.tipoAcciaioBarr, m.nomeAltroAcciaioBarre, m.fyk);
    f.scrivi(1, "Acciaio barre:  %s;     %cgs : %0.2f", acciaio.c_str(), kMarcaGreca, m.gammaS);
    f.scrivi(1, "fyk=%.2f; fyd=%.2f; fbd=%.2f; Es=%.2f; (in %s);", tens(m.fyk), tens(m.fyd), tens(m.fbd),
             tens(m.Es), umTensione);
    // The law the calculation takes: hardening from fyd to k fyd when k > 1.
    f.scrivi(1, "Grafico tensioni/deformazioni acciaio: %s; %cesu=%.4f;  k=%.2f",
             m.K > 1 ? "bilineare incrudente" : "elastico-perfettamente plastico", kMarcaGreca, m.epsSu, m.K);
    // Only a note: for a column (elemCostr 0) in a seismic analysis under NTC with hardening steel
    // and epsSu above 0.01; the value used stays as stored.
    if (m.K > 1 && m.epsSu > kEpsSuPilastroSismico && o && o->elemCostr == 0 && o->tipoAnalisi &&
        codiceRecente(o->norma))
        f.scrivi(1,
                 o->norma == kNormaNTC2008
                     ? "N.B. Essendo la sezione di un pilastro in zona sismica e k>1, dovrebbe essere %cesu=0.01 "
                       "(p. 4.4.4.2 NTC 2008)"
                     : "N.B. Essendo la sezione di un pilastro in zona sismica e k>1, dovrebbe essere %cesu=0.01 "
                       "(NTC 2018)",
                 kMarcaGreca);
    // Key 10945 is lowered so it continues the sentence started by key 10944; the answer is the
    // material's verTensSempreParz flag.
    std::string trascura = testo(10945);
    for (char& c : trascura) c = char(std::tolower(static_cast<unsigned char>(c)));
    f.scrivi(1, "%s", testo(10944).c_str());
    f.scrivi(0, " ");
    f.scrivi(0, "%s", trascura.c_str());
    f.scrivi(0, "%s", m.verTensSempreParz ? ": Si" : ": No");
    f.scrivi(1, "Acciaio staffe: fyks=%.2f, fyds=%.2f (in %s)", tens(m.fyks), tens(m.fyds), umTensione);
    f.scrivi(1,
             "Percent. torsione limite (TorSoll/TorRes)\x95"
             "100=%.2f %%",
             m.percTor);
}

// fy (printed from fyd) appears for a listed steel or a named user steel; a user steel with no
// name gets only Es and epsSu.
void OutSezRtfS::materialeSlAci(FileRtf& f, const Materiale& m) {
    const std::string acciaio = nomeTipoAcciaio(m.tipoAcciaioBarr, m.nomeAltroAcciaioBarre, m.fyk);
    if (m.tipoAcciaioBarr != kAcciaioUtente || !m.nomeAltroAcciaioBarre.empty())
        f.scrivi(1, "%s %s; fy=%.2f %s; Es=%.2f %s; %cesu=%.4f", testo(21323).c_str(), acciaio.c_str(),
                 tens(m.fyd), umTensione, tens(m.Es), umTensione, kMarcaGreca, m.epsSu);
    else
        f.scrivi(1, "%s %s; Es=%.2f %s; %cesu=%.4f", testo(21323).c_str(), acciaio.c_str(), tens(m.Es),
                 umTensione, kMarcaGreca, m.epsSu);
    f.scrivi(1, "%s: ", testo(21324).c_str());
    // With leggeAcciaio set, K comes from the material; otherwise the law of key 21325 is written
    // with K fixed at 1.0.
    if (m.leggeAcciaio)
        f.scrivi(0, "%s;  K=fu/fy= %.2f", testo(21326).c_str(), m.K);
    else
        f.scrivi(0, "%s;  K=fu/fy= 1.0", testo(21325).c_str());
    f.scrivi(1, "%s fyt=%.2f %s", testo(21327).c_str(), tens(m.fyds), umTensione);
    f.scrivi(1, "%s ", testo(10937).c_str());
    // The phi factors print with two decimals; the two strain limits, marked fine, print with six.
    const struct {
        int chiave;
        double valore;
        bool fine;
    } fattori[] = {{10938, m.phiTrazione, false}, {10939, m.phiSpirale, false},
                   {10940, m.phiStaffe, false},   {10941, m.phiTaglioTorsione, false},
                   {10942, m.epsTy, true},        {10943, m.epsTt, true}};
    for (const auto& v : fattori)
        if (v.fine)
            f.scrivi(1, "%s %.6f", senzaAcc(v.chiave).c_str(), v.valore);
        else
            f.scrivi(1, "%s %.2f", senzaAcc(v.chiave).c_str(), v.valore);
}

// The allowable values are computed again first, so the reduced lines match materialeRisultati;
// those lines appear only when a reduction is set.
void OutSezRtfS::materialeTa(FileRtf& f, const Materiale& m) {
    tensioniAmmissibili();
    const std::string acciaio = nomeTipoAcciaio(m.tipoAcciaioBarr, m.nomeAltroAcciaioBarre, m.fyk);
    f.scrivi(1, "Tipo acciaio barre: %s", acciaio.c_str());
    f.scrivi(1, "%cgs : %0.2f", kMarcaGreca, m.gammaS);
    f.scrivi(1, "Coefficiente di omogeneizzazione Ea/Ec : n = %.2f", m.coeN);
    f.scrivi(1, "Tensione ammissibile cls : %csc amm. = %.2f  %s", kMarcaGreca, tens(m.tensAmmCls),
             umTensione);
    if (m.ridTens == kRidTens30 || m.ridTens == kRidTens10) {
        f.scrivi(1, "Percentuale di riduz. per travi a T o solette:  = %8.2f", percRiduz);
        f.scrivi(1, "Tens. amm. ridotta utilizzata ...: %csc amm. = %8.2f %s", kMarcaGreca,
                 tens(tensAmmClsRid), umTensione);
    }
    f.scrivi(1, "Tens. amm. per compres. semplice:   %csc rid = %8.2f %s", kMarcaGreca, tens(tensAmmCompr),
             umTensione);
    f.scrivi(1, "Tensione ammissibile acciaio : %csf amm. = %8.2f %s", kMarcaGreca, tens(m.tensAmmAcc),
             umTensione);
    f.scrivi(1, "Tensione amm. acciaio staffe : %csfs amm.= %8.2f %s", kMarcaGreca, tens(m.tensAmmStaffe),
             umTensione);
    f.scrivi(1, "Dimensione trasversale minima : s = %8.2f  cm", m.dimTr);
    f.scrivi(1, "Tensione limite per torsione :%ct= %8.4f %s", kMarcaGreca, tens(m.tauTorTA), umTensione);
}

void OutSezRtfS::tensioniAmmissibili() {
    tensAmmClsRid = tensAmmCompr = percRiduz = 0;
    const Materiale* m = materialeRisultati();
    if (!m) return;
    const double fattore = m->ridTens == kRidTens30   ? kRidTensFattore30
                           : m->ridTens == kRidTens10 ? kRidTensFattore10
                                                      : 1.0;
    tensAmmClsRid = m->tensAmmCls * fattore;
    tensAmmCompr = kFattoreComprSemplice * tensAmmClsRid;
    if (m->dimTr < kDimTrSenzaRiduzione)
        tensAmmCompr *= 1.0 - (kDimTrSenzaRiduzione - m->dimTr) * kRiduzionePerCm;
    percRiduz = m->ridTens == kRidTens30 ? kPercRiduz30 : m->ridTens == kRidTens10 ? kPercRiduz10 : 0.0;
}

// Nothing is written without a shape. rot records whether a rotation line follows: the generic and
// circular shapes and any unlisted type have none.
void OutSezRtfS::datiForma(FileRtf& f) {
    if (!formaSez) return;
    const FormaSez& s = *formaSez;
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    f.scrivi(2, "%s: ", testo(21328).c_str());
    const auto e = [](int chiave) { return senzaAcc(chiave); };
    bool rot = true;
    switch (s.tipoForma) {
        case TipoForma::Generica:
            f.scrivi(0, "%s", testo(11078).c_str());
            // The generic shape prints the inscribed diameter under the Italian and European
            // codes, the least thickness spesMin under the American ones.
            if (norma <= kSogliaNormeAmericane)
                f.scrivi(1, "%s d = %.2f cm;", e(11190).c_str(), s.diamInscritto);
            else
                f.scrivi(1, "%s d = %.2f cm;", e(11191).c_str(), s.spesMin);
            rot = false;
            break;
        case TipoForma::Rettangolare:
            f.scrivi(0, "%s", testo(11079).c_str());
            f.scrivi(1, "%s B = %.2f cm;  %s H = %.2f cm  ", e(11103).c_str(), s.base, e(11104).c_str(),
                     s.altezza);
            break;
        case TipoForma::RettangolareCava:
            f.scrivi(0, "%s", testo(11080).c_str());
            f.scrivi(1, "%s B=%.2f cm; %s H=%.2f cm; %s: s=%.2f cm", e(11103).c_str(), s.base,
                     e(11104).c_str(), s.altezza, e(11122).c_str(), s.spessore);
            break;
        case TipoForma::Circolare:
            f.scrivi(0, "%s", testo(11081).c_str());
            // The circle's radius is held in base.
            f.scrivi(1, "%s : R = %8.2f cm", e(11164).c_str(), s.base);
            rot = false;
            break;
        case TipoForma::CircolareCava:
            f.scrivi(0, "%s", testo(11082).c_str());
            f.scrivi(1, "%s: R=%.2f cm; %s: s=%.2f cm", e(11164).c_str(), s.base, e(11122).c_str(),
                     s.spessore);
            rot = false;
            break;
        case TipoForma::Poligonale:
            f.scrivi(0, "%s", testo(11083).c_str());
            // The polygon's side count is in numLati and its side length in base.
            f.scrivi(1, "%s: NL = %d; %s: L=%.2f", e(11165).c_str(), s.numLati, e(21335).c_str(), s.base);
            break;
        case TipoForma::PoligonaleCava:
            f.scrivi(0, "%s", testo(11084).c_str());
            f.scrivi(1, "%s: NL=%d; %s: L=%.2f cm; %s: s=%.2f cm", e(11165).c_str(), s.numLati,
                     e(21335).c_str(), s.base, e(11122).c_str(), s.spessore);
            break;
        case TipoForma::Trapezoidale:
            f.scrivi(0, "%s", testo(11085).c_str());
            f.scrivi(1, "%s: Bs=%.2f cm; %s: Bi=%.2f cm; %s: H=%.2f cm", e(21337).c_str(), s.baseSup,
                     e(21338).c_str(), s.baseInf, e(11104).c_str(), s.altezza);
            break;
        case TipoForma::SezT:
        case TipoForma::SezI:
            f.scrivi(0, "%s", testo(s.tipoForma == TipoForma::SezT ? 11086 : 11087).c_str());
            f.scrivi(1, "%s: Ba=%.2f cm; %s: H=%.2f cm", e(11166).c_str(), s.base, e(11167).c_str(),
                     s.altezza);
            f.scrivi(1, "%s: Hs=%.2f cm; %s: Bs=%.2f cm",
                     e(s.tipoForma == TipoForma::SezT ? 21336 : 21344).c_str(), s.spessore, e(21337).c_str(),
                     s.baseSup);
            if (s.tipoForma == TipoForma::SezI)
                f.scrivi(1, "%s: Hi=%.2f cm; %s: Bi=%.2f cm", e(21345).c_str(), s.spessore2, e(21338).c_str(),
                         s.baseInf);
            break;
        case TipoForma::SezC:
        case TipoForma::SezL: {
            const bool c = s.tipoForma == TipoForma::SezC;
            f.scrivi(0, "%s", testo(c ? 11088 : 11089).c_str());
            f.scrivi(1, "%s: Ba = %.2f cm; %s: H=%.2f cm", e(11166).c_str(), s.base, e(11167).c_str(),
                     s.altezza);
            f.scrivi(1, "%s: ba = %.2f cm; %s: sa=%.2f cm", e(c ? 21346 : 21348).c_str(), s.baseInf,
                     e(c ? 21347 : 21349).c_str(), s.spessore2);
            break;
        }
        // The V reuses the shape's fields: altezza and base for one leg, baseInf and spessore2 for
        // the other, and the inclinazione in the unit of key 21334.
        case TipoForma::SezV:
            f.scrivi(0, "%s", testo(11090).c_str());
            f.scrivi(1, "%s: Ls = %.2f cm; %s: Ss=%.2f cm", e(21350).c_str(), s.altezza, e(21352).c_str(),
                     s.base);
            f.scrivi(1, "%s: Ld = %.2f cm; %s: Sd=%.2f cm", e(21351).c_str(), s.baseInf, e(21353).c_str(),
                     s.spessore2);
            f.scrivi(1, "%s: Incl = %.2f %s", e(21354).c_str(), s.inclinazione, testo(21334).c_str());
            break;
        case TipoForma::TRovescia:
            f.scrivi(0, "%s", testo(11091).c_str());
            f.scrivi(1, "%s: b=%.2f cm; %s: H=%.2f cm", e(21339).c_str(), s.base, e(11167).c_str(),
                     s.altezza);
            f.scrivi(1, "%s: hb=%.2f cm; %s: hi=%.2f cm", e(21340).c_str(), s.spessore, e(21341).c_str(),
                     s.spessore2);
            f.scrivi(1, "%s: As=%.2f cm; %s: Ad=%.2f cm", e(21342).c_str(), s.baseSup, e(21343).c_str(),
                     s.baseInf);
            break;
        default:
            rot = false;
            break;
    }
    if (rot) f.scrivi(1, "%s: rot = %.2f %s", e(11105).c_str(), s.rotazione, testo(21334).c_str());

    // Bar area: the first numFerri areas, bounded by the size of aree so a larger count reads no
    // further; 0 without bars.
    double areaFerri = 0;
    if (ferri)
        for (int i = 0; i < ferri->numFerri && i < int(ferri->aree.size()); ++i) areaFerri += ferri->aree[i];
    f.scrivi(1, "%s", formattaC(testo(20039).c_str(), areaFerri).c_str());
    // Designed bars: the rule that laid them, as the run stored it.
    if (scelta.regolaBarre != SceltaCalcolo::kBarreDisegnate)
        f.scrivi(1, "%s", formattaC(testo(kChiaveBarreProgettate).c_str(),
                                    testo(kChiaveBarreProgettate + scelta.regolaBarre).c_str())
                              .c_str());
    // Without datiArma the part ends after the area and the design rule; the cover and the
    // stirrups need it.
    if (!datiArma) return;
    f.scrivi(1, "%s", formattaC(testo(20040).c_str(), datiArma->copriferro).c_str());
    // ds is in mm (kCmPerMm). A cover of 3 cm and 8 mm stirrups give a stirrup cover of 2.2 cm,
    // written only when stirrups are inserted, shear reinforcement is not excluded and ds is
    // positive.
    const double ds = datiArma->diamStaffe;
    // The cover is measured to the longitudinal bars' surface; the stirrups
    // wrap them, so their own cover is less by their diameter.
    if (!datiArma->nonArmaTg && datiArma->insStaffe && ds > 0.0)
        f.scrivi(1, "%s", formattaC(testo(kChiaveCopriferroStaffe).c_str(),
                                    datiArma->copriferro - ds * kCmPerMm).c_str());
    // Metric prints the stirrup diameter as given; imperial and soft metric print the number of
    // the nearest standard diameter; any other system prints no diameter.
    if (sistemaDiametri == kSistemaMetrico)
        f.scrivi(1, "%s", formattaC(testo(20041).c_str(), testoDiametro(ds).c_str()).c_str());
    else if (sistemaDiametri == kSistemaImperial)
        f.scrivi(1, "%s",
                 formattaC(testo(20042).c_str(), numeroImperial(diametroStandardVicino(ds))).c_str());
    else if (sistemaDiametri == kSistemaSoftMetric)
        f.scrivi(1, "%s",
                 formattaC(testo(20043).c_str(), numeroSoftMetric(diametroStandardVicino(ds))).c_str());
}
