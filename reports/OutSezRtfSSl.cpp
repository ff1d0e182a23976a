#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "model/DatiLavoro.h"
#include "model/DatiOpzioni.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "reports/RigheSl.h"
#include "reports/TabellaRtf.h"

// The limit-state part of the report: the frame of the blocks, the bending
// block of the Italian codes, the verdict and the strain tables.

namespace {

constexpr int kMsgDeformazioni = 21379;
constexpr int kMsgParzializzata = 21389;
constexpr int kMsgTuttaCompressa = 21390;
constexpr int kMsgTuttaTesa = 21391;
constexpr int kMsgEpsCls = 20033;
constexpr int kMsgEpsAccMax = 20034;
constexpr int kMsgEpsAccMin = 20035;
constexpr int kMsgSollecitanti = 20037;
constexpr int kMsgResistenti = 20038;
constexpr int kMsgTuttePositive = 21382;
constexpr int kMsgAlcuneNegative = 21383;
constexpr int kMsgNonTutteEseguite = 21190;
constexpr int kMsgVertici = 21384;
constexpr int kMsgBarre = 21385;
constexpr int kMsgDiametro = 21387;
constexpr int kMsgDimensione = 21388;
constexpr int kMsgNCostante = 21392;
constexpr int kMsgEccCostante = 21393;
constexpr int kMsgPuntoBase = 21394;
constexpr int kMsgNMax = 20054;
constexpr int kMsgNTrazione = 20055;
constexpr int kMsgRisultatiMancanti = 10343;
// "Nessuna combinazione compressa: ... verifica non eseguita".
constexpr int kMsgEccentricitaNonEseguita = 32320;
// The per-combination values unread: "... il file %s %s ...".
constexpr int kMsgEccentricitaSenzaVettori = 32445;
// A compressed combination beyond the axial limits: the run stopped it there,
// before its eccentricity.
constexpr int kMsgEccentricitaOltreAssiale = 32420;
// No combination the run reached before it stopped was compressed.
constexpr int kMsgEccentricitaInterrotta = 32421;
// The kind of a combination the run stopped beyond the compression limits.
constexpr int kTipoOltreCompressione = 3;
// A failed eccentricity: the loads' own, and the option that adds it.
constexpr int kMsgEccentricitaDelleAzioni = 32481;
// The combinations after the one a stopped run ended at: never checked.
constexpr int kMsgEccentricitaNonRaggiunte = 32610;

constexpr int kPrimaNormaAci = 71;             // the American bending block from this code on
constexpr int kCalcoloMillesimi = 1000;        // strains printed per thousand
constexpr double kValoreSignificativo = 0.01;  // smaller actions count as absent
constexpr double kBraccioTraslazione = 0.9;    // lever arm of the shift, as a share of d
constexpr int kElementoPilastro = 0;
constexpr double kEccIniziale = 1e6;
// The factor the calculation stores for a combination without a resisting state.
constexpr double kSicurezzaNonTrovata = -1e5;
constexpr double kTolleranzaNonTrovata = 0.5;

constexpr int kLarghezzaTabVertici = 50;
constexpr int kLarghezzaTabBarre = 80;
constexpr int kLarghezzaColonnaPrima = 15;
constexpr int kLarghezzaColonna = 21;

}  // namespace

using namespace RigheSl;

void OutSezRtfS::outRelSl(FileRtf& f) {
    // A block that finds the section unfit ends the ultimate blocks after
    // it, never what the run made apart from them, nor the verdict.
    blocchiSl(f);
    righeInterruzione(f, 2);
    righeNonEseguite(f, false);
    verdettoFinale(f);
    const auto& parti = lavoro.impostazioni->partiRelazione;
    const int tipo = formaSez ? formaSez->tipoForma : 0;
    // The strains of the governing combination; none without one.
    const bool stato = risultati->combFless != 0;
    if (stato && parti[ParteRelazione::TabellaVertici] && tipo != TipoForma::Circolare &&
        tipo != TipoForma::CircolareCava)
        tabellaVertici(f);
    if (stato && parti[ParteRelazione::TabellaBarre] && ferri && ferri->numFerri > 0) tabellaBarre(f);
}

// The verification blocks in their order; false when one of them found the
// section unfit, which leaves out the stirrups adopted for it. The
// serviceability checks, made apart from the ultimate ones, are written
// whatever these found.
bool OutSezRtfS::blocchiSl(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    const bool adatta = blocchiSlu(f);
    if (norma < kSogliaNormeAmericane) verificheSle(f);
    if (adatta && r.passoStaffe != 0) {
        int esito = 0;
        if (norma == kNormaDM96 || norma == kNormaNTC2005)
            esito = passoStaffe(f);
        else if (norma == kNormaNTC2008 || norma == kNormaNTC2018)
            esito = passoStaffeNtc(f);
        else if (norma >= kPrimaNormaAci)
            esito = passoStaffeAci(f);
        else
            segnalaErrore(0, "if OutSezRtfS::outRelSl()");
        if (esito) staffeAdottate(f);
    }
    return adatta;
}

// The ultimate blocks, bending to the longitudinal torsion steel; false when
// one of them ends them. Web struts that fail the shear do not hide the
// torsion the run checked with it.
bool OutSezRtfS::blocchiSlu(FileRtf& f) {
    RisulSez2& r = *risultati;
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    const bool italiana = norma < kSogliaNormeAmericane;
    if (r.combFless != 0) {
        f.scrivi(2, "%s", msg(kMsgDeformazioni).c_str());
        int chiave = kMsgTuttaTesa;
        if (tensCMax > 0 && tensCMin < 0)
            chiave = kMsgParzializzata;
        else if (tensCMax < 0 && tensCMin < 0)
            chiave = kMsgTuttaCompressa;
        f.scrivi(1, "%s", msg(chiave).c_str());
        if (!(norma >= kPrimaNormaAci ? verificaFlessioneAci(f) : verificaFlessione(f))) return false;
        if (italiana) verificaDuttilita(f);
    }
    senzaStatoResistente(f);
    if (r.combNMax != 0) {
        f.scrivi(2, "%s", msg(kMsgNMax).c_str());
        if (!(italiana ? verificaNMax(f) : verificaNMaxAci(f))) return false;
    }
    if (r.combNTraz != 0) {
        f.scrivi(2, "%s", msg(kMsgNTrazione).c_str());
        if (italiana) {
            if (!verificaNTrazione(f)) return false;
        } else {
            verificaNTrazioneAci(f);
        }
    }
    if (r.combEpsT != 0) verificaEpsTAci(f);
    if (r.conVerificaEcc) verificaEccentricita(f);
    double afTot = 0;
    if (ferri)
        for (int i = 0; i < ferri->numFerri && i < int(ferri->aree.size()); ++i) afTot += ferri->aree[i];
    if (!(italiana ? verificaArmaturaLong(f, afTot) : verificaArmaturaAci(f, afTot))) return false;
    interferroBarre(f);
    diametroStaffe(f);
    armaturaInferioreTranciamento(f);
    const bool taglioAdatto =
        r.combTaglio == 0 || (norma < kPrimaNormaAci ? verificaTaglio(f) : verificaTaglioAci(f)) != 0;
    torsioneSenzaFerri(f);
    torsioneTrascurata(f);
    if (r.combTorsione != 0) {
        if (italiana) {
            if (verificaTorsione(f) == 0) return false;
        } else if (!verificaTorsioneAci(f)) {
            return false;
        }
    }
    // The struts take every torsion with its shear, one neglected for the
    // steel too: the interaction is written whenever the run made it.
    if (italiana && r.combTaglioTorsione != 0 && !verificaTaglioTorsione(f)) return false;
    armaturaTorsione(f);
    return taglioAdatto;
}

// The combinations for which the calculation found no resisting state: said,
// each with its number, and never with a strain plane.
void OutSezRtfS::senzaStatoResistente(FileRtf& f) {
    const RisulSez2& r = *risultati;
    if (!vettoriLetti || r.esitoTensioni > 0) return;
    const int n = std::min<int>(r.nComb, int(r.sicComb.size()));
    bool titolo = false;
    for (int i = 0; i < n; ++i) {
        if (std::fabs(r.sicComb[static_cast<std::size_t>(i)] - kSicurezzaNonTrovata) > kTolleranzaNonTrovata) continue;
        if (!titolo && r.combFless == 0) f.scrivi(2, "VERIFICA PRESSO-TENSOFLESSIONE");
        titolo = true;
        rigaRossa(f, 1,
                  formattaC("Comb. n.ro %d: nessuno stato resistente, nessun piano di deformazione equilibra le "
                            "azioni   *** VERIFICA NEGATIVA ***",
                            i + 1));
    }
}

int OutSezRtfS::verificaFlessione(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const DatiOpzioni* op = datiOpzioni;
    const int norma = op ? op->norma : kNormaDM96;
    const char* millesimi = "/ 1000";
    f.scrivi(1, "%s",
             formattaC(testoMessaggio(kMsgEpsCls), tensCMin * -kCalcoloMillesimi, millesimi).c_str());
    f.scrivi(1, "%s",
             formattaC(testoMessaggio(kMsgEpsAccMax), tensFMax * -kCalcoloMillesimi, millesimi).c_str());
    f.scrivi(1, "%s",
             formattaC(testoMessaggio(kMsgEpsAccMin), tensFMin * -kCalcoloMillesimi, millesimi).c_str());

    f.scrivi(2, "%s", formattaC(testoMessaggio(kMsgSollecitanti), umForzaBase, umForzaBase).c_str());
    f.scrivi(1, "NS=%.2f; MxiS=%.2f; MyiS=%.2f; TxiS=%.2f; TyiS=%.2f", forzaUtenteBase(-r.nS),
             momentoUtente(-r.mxiS), momentoUtente(r.myiS), forzaUtenteBase(r.txiS), forzaUtenteBase(r.tyiS));

    const bool eccAgg = eccentricitaMinimaApplicata();
    if (eccAgg && eccentricitaMinimaDelProgetto())
        f.scrivi(1, "Ecc. aggiuntiva minima considerata dal progetto (verifica delle eccentricit\xE0): eccxi=%.2f cm; "
                 "eccyi=%.2f cm ",
                 r.eccMinX, r.eccMinY);
    else if (eccAgg)
        f.scrivi(1, "Ecc. aggiuntiva minima considerata: eccxi=%.2f cm; eccyi=%.2f cm ", r.eccMinX,
                 r.eccMinY);
    else
        f.scrivi(1, "Ecc. aggiuntiva minima considerata: nessuna");
    const bool ntc = norma == kNormaNTC2008 || norma == kNormaNTC2018;
    const bool traslazione = op && op->flagTrasDiag;
    if (traslazione) {
        if (ntc) {
            f.scrivi(1,
                     "Trasl. diagr. momenti flett.: M=T\x95(0.9\x95"
                     "d\x95(cot(\xA5q) - cot(90)))/2");
            f.scrivi(1, "con:  dx=%.2f cm, dy=%.2f cm, cot(\xA5q)=%.2f", r.dxTrasl, r.dyTrasl, r.cotTrasl);
        } else {
            f.scrivi(1,
                     "Traslaz. diagr. momenti flett.: M=T\x95"
                     "0.9\x95"
                     "d; dx=%.2f cm, dy=%.2f cm",
                     r.dxTrasl, r.dyTrasl);
        }
    }

    double mxS = r.mxiS;
    double myS = r.myiS;
    if (traslazione || eccAgg) {
        const double sx = segno(r.mxiS);
        const double sy = segno(r.myiS);
        const double nAss = std::fabs(r.nS);
        const double ex = eccAgg ? nAss * sx * r.eccMinY : 0.0;
        const double ey = eccAgg ? nAss * sy * r.eccMinX : 0.0;
        const double fattore = ntc ? kBraccioTraslazione * r.cotTrasl / 2 : kBraccioTraslazione;
        mxS = r.mxiS + sx * std::fabs(r.tyiS) * r.dyTrasl * fattore;
        myS = r.myiS + sy * std::fabs(r.txiS) * r.dxTrasl * fattore;
        if (std::fabs(ex) > std::fabs(mxS)) mxS = ex;
        if (std::fabs(ey) > std::fabs(myS)) myS = ey;
        f.scrivi(1, "Per cui i momenti diventano:  MxiS=%.2f %sm;  MyiS=%.2f %sm", momentoUtente(-mxS),
                 umForzaBase, momentoUtente(myS), umForzaBase);
    }

    f.scrivi(2, "%s", formattaC(testoMessaggio(kMsgResistenti), umForzaBase, umForzaBase).c_str());
    f.scrivi(1, "NR=%8.2f; MxiR= %8.2f; MyiR= %8.2f", forzaUtenteBase(-r.nR), momentoUtente(-r.mxiR),
             momentoUtente(r.myiR));

    const bool momenti = lunghezzaAzioni(mxS, myS) >= kValoreSignificativo ||
                         lunghezzaAzioni(r.mxiR, r.myiR) >= kValoreSignificativo;
    const bool conN = std::fabs(r.nS) >= kValoreSignificativo || std::fabs(r.nR) >= kValoreSignificativo;
    const bool conMx = std::fabs(mxS) >= kValoreSignificativo || std::fabs(r.mxiR) >= kValoreSignificativo;
    const bool conMy = std::fabs(myS) >= kValoreSignificativo || std::fabs(r.myiR) >= kValoreSignificativo;
    const double fs = r.fattSicurezza;
    if (r.mnCostante) {
        const std::string t = msg(kMsgEccCostante);
        if (momenti && conN) {
            f.scrivi(2, "R=(NR\xB2+MxiR\xB2+MyiR\xB2)\xBD=%.2f; S=(NS\xB2+MxiS\xB2+MyiS\xB2)\xBD=%.2f",
                     forzaUtenteBase(lunghezzaAzioni(r.mxiR * kMPerCm, r.myiR * kMPerCm, r.nR)),
                     forzaUtenteBase(lunghezzaAzioni(mxS * kMPerCm, myS * kMPerCm, r.nS)));
            f.scrivi(1, "%s: R/S = %.4f", t.c_str(), fs);
        } else if (momenti && !conMx) {
            f.scrivi(2, "%s: MyiR/MyiS = %.4f", t.c_str(), fs);
        } else if (momenti && conMy) {
            f.scrivi(2, "Mn=(Mxin\xB2+Myin\xB2)\xBD=%.2f; Mu=(Mxiu\xB2+Myiu\xB2)\xBD=%.2f",
                     momentoUtente(lunghezzaAzioni(r.mxiR, r.myiR)),
                     momentoUtente(lunghezzaAzioni(mxS, myS)));
            f.scrivi(1, "%s: MR/MS = %.4f", t.c_str(), fs);
        } else if (momenti) {
            // The ratio of the resisting to the acting moment about xi.
            f.scrivi(2, "%s: MxiR/MxiS = %.4f", t.c_str(), fs);
        } else {
            f.scrivi(2, "%s: NR/NS = %.4f", t.c_str(), fs);
        }
    } else {
        const std::string t = msg(kMsgNCostante);
        if (momenti) {
            f.scrivi(2, "Mxi0=%.2f, Myi0=%.2f - %s NS=cost.", momentoUtente(-r.mxi0), momentoUtente(r.myi0),
                     msg(kMsgPuntoBase).c_str());
            f.scrivi(1,
                     "MR=((MxiR-Mxi0)\xB2+(MyiR-Myi0)\xB2)\xBD=%.2f;  "
                     "MS=((MxiS-Mxi0)\xB2+(MyiS-Myi0)\xB2)\xBD=%.2f",
                     momentoUtente(lunghezzaAzioni(r.mxiR - r.mxi0, r.myiR - r.myi0)),
                     momentoUtente(lunghezzaAzioni(mxS - r.mxi0, myS - r.myi0)));
            f.scrivi(1, "%s: MR/MS = %.4f", t.c_str(), fs);
        } else {
            f.scrivi(2, "%s: NR/NS = %.4f", t.c_str(), fs);
        }
    }
    if (fs >= 1) {
        f.scrivi(0, "   > 1");
        f.scrivi(1, "    VERIFICA POSITIVA");
    } else {
        f.scrivi(0, "   < 1");
        marcaNegativa(f, 1);
    }
    return 1;
}

// A design of the bars under the eccentricity check took the minimum
// eccentricities (whatever the options' own switch says): the check's
// combination moments are then at least those.
bool OutSezRtfS::eccentricitaMinimaDelProgetto() const {
    return scelta.regolaBarre != SceltaCalcolo::kBarreDisegnate && risultati->conVerificaEcc != 0;
}

bool OutSezRtfS::eccentricitaMinimaApplicata() const {
    const DatiOpzioni* op = datiOpzioni;
    const bool opzione = op && op->flagEccAgg && (!op->verifEccSoloPil || op->elemCostr == kElementoPilastro);
    return opzione || eccentricitaMinimaDelProgetto();
}

void OutSezRtfS::verificaEccentricita(FileRtf& f) {
    const RisulSez2& r = *risultati;
    f.scrivi(2,
             "Verifiche eccentricit\xE0 lungo direzioni principali d'inerzia (Altezze sezione: Hxi=%.2f cm; "
             "Hyi=%.2f cm)",
             r.hXi, r.hYi);
    // The rule the calculation applied, by the job's code: 0.05 H under NTC
    // 2008, the free length over 200 under NTC 2018, H / 30 otherwise.
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    const auto limite = [&](const char* asse, const char* libera, double hl, double valore) {
        if (norma == kNormaNTC2008) return formattaC("max(0.05*H%s, 2)=%.2f cm", asse, valore);
        if (norma == kNormaNTC2018)
            return formattaC("max(0.005*HL%s, 2)=%.2f cm (HL%s=%.2f cm)", libera, valore, libera, hl);
        return formattaC("max(H%s/30, 2)=%.2f cm", asse, valore);
    };
    const std::string limX = limite("xi", "x", datiOpzioni ? datiOpzioni->lungLiberaInflessX : 0.0, r.eccMinX);
    const std::string limY = limite("yi", "y", datiOpzioni ? datiOpzioni->lungLiberaInflessY : 0.0, r.eccMinY);
    // Without the per-combination values there is nothing true to print:
    // the line says which file kept them away and why.
    if (!vettoriLetti) {
        rigaRossa(f, 1,
                  motivoVettori.empty() ? msg(kMsgRisultatiMancanti)
                                        : leggiMessaggio(kMsgEccentricitaSenzaVettori, kNomeVettori,
                                                         motivoVettori.c_str()));
        return;
    }
    // The combinations the loop reached (a stopped loop never checked the others).
    int raggiunte = 0;
    while (raggiunte < r.nComb && !r.combNonRaggiunta(raggiunte)) ++raggiunte;
    // One axis: every combination below the limit, each on its line with the
    // negative mark; when none is, the least eccentric one. An axis is
    // written only when some combination was checked on it (a combination in
    // tension has no eccentricity to check).
    bool scritta = false;
    const auto asse = [&](const std::vector<double>& ecc, double limite, const char* nome,
                          const std::string& testo) {
        const int n = std::min(raggiunte, int(ecc.size()));
        double minimo = kEccIniziale;
        int comb = 0;
        bool negativa = false;
        for (int i = 0; i < n; ++i) {
            if (ecc[i] < minimo) minimo = ecc[i], comb = i + 1;
            if (!RisulSez2::sottoEccMinima(ecc[i], limite)) continue;
            f.scrivi(1, "comb. %d  %s: %.2f cm  < %s", i + 1, nome, ecc[i], testo.c_str());
            marcaNegativa(f, 0);
            negativa = true;
        }
        if (comb == 0) return;
        scritta = true;
        if (!negativa) f.scrivi(1, "comb. %d  %s: %.2f cm  >= %s", comb, nome, minimo, testo.c_str());
    };
    asse(r.eccXiComb, r.eccMinX, "eccxi=MyiS/NS", limX);
    asse(r.eccYiComb, r.eccMinY, "eccyi=MxiS/NS", limY);
    // The compressed combinations the run stopped at the axial limits: their
    // eccentricity was never evaluated.
    bool oltreAssiale = false;
    for (int i = 0; i < std::min(raggiunte, int(r.tipoVerificaComb.size())); ++i) {
        if (r.tipoVerificaComb[std::size_t(i)] != kTipoOltreCompressione) continue;
        f.scrivi(1, "%s", leggiMessaggio(kMsgEccentricitaOltreAssiale, i + 1).c_str());
        oltreAssiale = true;
    }
    // Nothing checked: the heading says why nothing follows, a stopped loop
    // having left the other combinations unverified.
    const int interruzione = combInterruzione();
    if (!scritta && !oltreAssiale) {
        f.scrivi(1, "%s", msg(interruzione != 0 ? kMsgEccentricitaInterrotta : kMsgEccentricitaNonEseguita).c_str());
        return;
    }
    // The combinations a stopped loop never reached were not checked.
    if (interruzione != 0)
        f.scrivi(1, "%s", leggiMessaggio(kMsgEccentricitaNonRaggiunte, interruzione + 1, interruzione).c_str());
    // A failed check names the option that adds the least eccentricity; a
    // combination stopped at the axial limits or never reached leaves no
    // positive verdict.
    if (!r.eccentricitaOk)
        f.scrivi(
            1, "%s",
            leggiMessaggio(kMsgEccentricitaDelleAzioni, testoOpzioneEccAggiuntiva(norma).c_str()).c_str());
    else if (!oltreAssiale && interruzione == 0)
        f.scrivi(1, "%s", msg(kMsgPositiva).c_str());
}

bool OutSezRtfS::eccentricitaVerificata() const {
    const RisulSez2& r = *risultati;
    if (!r.conVerificaEcc) return false;
    // Results read without their vectors: as the results file says.
    if (!vettoriLetti) return true;
    // A combination in tension keeps no eccentricity: it was not checked.
    for (int i = 0; i < r.nComb && !r.combNonRaggiunta(i); ++i)
        if ((i < int(r.eccXiComb.size()) && r.eccXiComb[i] < kEccIniziale) ||
            (i < int(r.eccYiComb.size()) && r.eccYiComb[i] < kEccIniziale))
            return true;
    return false;
}

void OutSezRtfS::verdettoFinale(FileRtf& f) {
    if (tutteVerificate && nonEseguite.empty()) {
        f.testoVerde();
        f.scrivi(2, "ooooooooooooooooooooo    %s    oooooooooooooooooo", msg(kMsgTuttePositive).c_str());
    } else if (tutteVerificate) {
        // Nothing failed, but not everything was checked: neither green nor red.
        f.scrivi(2, "=====================    %s    ==================", msg(kMsgNonTutteEseguite).c_str());
    } else {
        f.testoRosso();
        f.scrivi(2, "*********************    %s    ******************", msg(kMsgAlcuneNegative).c_str());
    }
    f.testoNormale();
}

void OutSezRtfS::tabellaVertici(FileRtf& f) {
    const RisulSez2& r = *risultati;
    // The closing repeat of the first vertex is not listed.
    const int n = std::max(0, std::min<int>(formaSez->numVertici - 1, int(r.epsVertici.size())));
    const int righe = n + 2, colonne = 4;
    f.scrivi(1, " ");
    MatriceTesti testi = FileRtf::creaMatrice(righe, colonne);
    testi[0][0] = msg(kMsgVertici);
    testi[1] = {"Nv", "X (cm)", "Y (cm)",
                "\xA5"
                "ec x1000"};
    for (int i = 0; i < n; ++i) {
        const auto& v = formaSez->vertici[i];
        testi[i + 2] = {formattaC("%d", i + 1), formattaC("%.2f", v.x), formattaC("%.2f", v.y),
                        formattaC("%.2f", r.epsVertici[i] * -kCalcoloMillesimi)};
    }
    const std::vector<int> larghezze{kLarghezzaColonnaPrima, kLarghezzaColonna, kLarghezzaColonna,
                                     kLarghezzaColonna};
    tabellaCentrata(f, testi, righe, colonne, kLarghezzaTabVertici, larghezze, "epsil");
}

void OutSezRtfS::tabellaBarre(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const int n = std::min<int>(ferri->numFerri, int(std::min(r.epsBarre.size(), ferri->aree.size())));
    const int righe = n + 2, colonne = 5;
    f.scrivi(1, " ");
    MatriceTesti testi = FileRtf::creaMatrice(righe, colonne);
    testi[0][0] = msg(kMsgBarre);
    const bool millimetri = sistemaDiametri == 0;
    const std::string quarta = millimetri ? formattaC("%s(mm)", msg(kMsgDiametro).c_str())
                                          : formattaC("%s (Diam. mm)", msg(kMsgDimensione).c_str());
    testi[1] = {"Nf", "X (cm)", "Y (cm)", quarta,
                "\xA5"
                "ef x1000"};
    for (int i = 0; i < n; ++i) {
        const auto& p = ferri->posizioni[i];
        const double d = diametroDaArea(ferri->aree[i]);
        std::string cella = formattaC("%.2f", d);
        if (!millimetri) {
            const double standard = diametroStandardVicino(d);
            const int numero = sistemaDiametri == 1 ? numeroImperial(standard) : numeroSoftMetric(standard);
            cella = formattaC("%s (%.3f)", formattaC("#%d", numero).c_str(), d);
        }
        testi[i + 2] = {formattaC("%d", i + 1), formattaC("%.2f", p.x), formattaC("%.2f", p.y), cella,
                        formattaC("%.2f", r.epsBarre[i] * -kCalcoloMillesimi)};
    }
    const std::vector<int> larghezze{kLarghezzaColonnaPrima, kLarghezzaColonna, kLarghezzaColonna,
                                     kLarghezzaColonna, kLarghezzaColonna};
    const char* nome = millimetri ? "coo" : (sistemaDiametri == 1 ? "sig" : "ris");
    tabellaCentrata(f, testi, righe, colonne, kLarghezzaTabBarre, larghezze, nome);
}
