#include "engine/ParametriCalcolo.h"

#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/Ferri.h"

namespace {

void regole(const ValoriArma& a, ParametriCalcComm& p) {
    p.numDiametri = a.numDiametri;
    p.diametri = a.diametri.data();
    p.diamReggiStaffe = a.diamReggiStaffe;
    p.diamMaggiori = a.diamMaggiori;
    p.copriferro = a.copriferro;
    p.distMinBarreLat = a.distMinBarreLat;
    p.distMinBarreStrati = a.distMinBarreStrati;
    p.nStaffeBase = a.nStaffeBase;
    p.nStaffeAlt = a.nStaffeAlt;
    p.nStaffeLargAli = a.nStaffeLargAli;
    p.nStaffeSpesAli = a.nStaffeSpesAli;
    p.nLegatureBase = a.nSpillBase;
    p.nLegatureAlt = a.nSpillAlt;
    p.nLegatureLargAli = a.nSpillLargAli;
    p.nLegatureSpesAli = a.nSpillSpesAli;
    p.staffeNonSovrapposte = a.dispStaffe;
    p.uncino180 = a.uncino;
    p.metodoLegature = a.metSpi;
    p.distMaxLegBase = a.distSpillBase;
    p.distMaxLegAlt = a.distSpillAlt;
    p.distMaxLegLargAli = a.distSpillLargAli;
    p.distMaxLegSpesAli = a.distSpillSpesAli;
    p.distMinReggiLeg = a.distMinRSpi;
    p.spessMinStaffe = a.spessMinStaffe;
    p.latoMinConBarre = a.spesMinBarre;
    p.simmX = a.armSimmX;
    p.simmY = a.armSimmY;
    p.ferriUguali = a.armUguale;
    p.simmSoloPilastri = a.simmSoloPilas;
    p.senzaArmTrasv = a.nonArmaTg;
    p.diamStaffe = a.diamStaffe;
    p.passoStaffe = a.passoStaffe;
    p.passoPiegati = a.passoPiegati;
    p.inclinStaffe = a.inclinStaffe;
    p.inclinPiegati = a.inclinPiegati;
    p.percStaffe = a.percStaffe;
    p.percPiegati = a.percPiegati;
    p.nBracciPiegati = a.numBracciPiegati;
    p.insStaffe = a.insStaffe;
    p.insPiegati = a.insPiegati;
}

void opzioni(const ValoriOpzioni& o, ParametriCalcComm& p) {
    p.norma = o.norma;
    p.elemCostr = o.elemCostr;
    p.tipoTrave = o.tipoTrave;
    p.posSez = o.posSez;
    p.carConc = o.carConc;
    p.flagArmInf = o.flagArmInf;
    p.tipoAnalisi = o.tipoAnalisi;
    p.normSism = o.normSism;
    p.cir65 = o.cir65;
    p.classDutt = o.classDutt;
    p.opzioneNrd = o.opzioneCalcolo;
    p.rappMNLim = o.rappMNLim;
}

}  // namespace

ParametriCalcComm parametriCalcComm(const LavoroCalcolo& l) {
    ParametriCalcComm p;
    p.fdc = l.fdc;
    p.cartellaRisultati = l.cartellaRisultati;
    p.materiale = l.materiale;
    p.numFerri = &l.ferri->numFerri;
    p.posFerri = l.ferri->posizioni.data();
    p.areeFerri = l.ferri->aree.data();
    p.formaSez = l.forma;
    p.sollSlu = l.sollSlu;
    p.risultati = l.risultati;
    regole(*l.arma, p);
    opzioni(*l.opzioni, p);
    return p;
}

ParametriCalcSl parametriCalcSl(const LavoroCalcolo& l) {
    const ValoriOpzioni& o = *l.opzioni;
    ParametriCalcSl p;
    p.sollRare = l.sollRare;
    p.sollFreq = l.sollFreq;
    p.sollQPerm = l.sollQPerm;
    p.flagEccAgg = o.flagEccAgg;
    p.verifEcc = o.verifEcc;
    p.verifEccSoloPil = o.verifEccSoloPil;
    p.flagTrasDiag = o.flagTrasDiag;
    p.lungLiberaInflessX = o.lungLiberaInflessX;
    p.lungLiberaInflessY = o.lungLiberaInflessY;
    p.armaSempreTg = o.armaSempreTg;
    p.soloStaffeTaglio = o.considFatica;
    p.metodoSL = l.metodoSL;
    p.ambiente = o.ambiente;
    p.sensibArma = o.sensibArma;
    p.formGenCorte = o.formGenCorte;
    p.redisTors = o.redisTors;
    return p;
}
