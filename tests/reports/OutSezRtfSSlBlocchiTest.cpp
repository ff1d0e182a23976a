#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <numbers>

#include "engine/RisulSez2.h"
#include "foundations/Unita.h"
#include "frame/Quarvo2Base.h"
#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "reports/DocumentoOspite.h"
#include "tests/reports/RelazioneSlProva.h"
#include "tests/support/TestEnv.h"

// The shear, torsion, interaction, ductility, serviceability and stirrup
// pitch blocks of the limit-state report, each written alone for a results
// record filled by hand, in technical units (kg, cm) so that the printed
// values are those of the record. Lines are compared with the style of their
// last run after '|' (0 normal, 4 red).

namespace {

struct Blocchi : RelazioneSl {
    using RelazioneSl::RelazioneSl;
    using OutSezRtfS::passoStaffe;
    using OutSezRtfS::passoStaffeNtc;
    using OutSezRtfS::verificaDuttilita;
    using OutSezRtfS::verificaTaglio;
    using OutSezRtfS::verificaTaglioTorsione;
    using OutSezRtfS::verificaTorsione;
    using OutSezRtfS::verificheSle;
};

using Blocco = int (Blocchi::*)(FileRtf&);

class OutSezRtfSSlBlocchiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        unitaTecniche = 1;
        impostaEtichetteUnita();
        q.cartellaProgramma = cartella.percorso();
        q.creaOggettiLavoro();
        q.cartellaLavoro = cartella.file("lavoro.lav/");
        std::filesystem::create_directories(q.cartellaLavoro);
        q.materiali->creaMaterialeDefault();
        q.datiMate->nomeMateriale = GestMateriali::nomeMaterialeDefault();
        Materiale& m = *q.materialeLavoro();
        m.fcd = 141.0, m.fctd = 12.0, m.fck = 250.0, m.fyd = 3913.0, m.fyds = 3913.0, m.fyk = 4500.0;
        m.fctm = 26.0, m.fcfm = 31.0, m.fctk = 18.0, m.epsCu = 0.0035;
        q.datiArma->diamStaffe = 8;
        q.datiArma->passoStaffe = 10;
        q.datiArma->insStaffe = 1;
        q.datiArma->insPiegati = 0;
        q.datiArma->inclinStaffe = 90;
        q.datiArma->nonArmaTg = 0;
        q.datiOpzioni->tipoAnalisi = 0;
        q.datiOpzioni->elemCostr = 1;
        q.progettoStaffe = 0;
        impostaStiliOspite(doc);
    }
    // Writes one block; its lines, and the block's result in esito.
    std::vector<std::string> scrivi(const RisulSez2& r, Blocco blocco, int* esito = nullptr) {
        doc.pulisci();
        Blocchi rel(q);
        *rel.risultati = r;
        rel.tensCMax = tensCMax;
        rel.tensCMin = -0.0035;
        FileRtf f(&doc, cartella.file("r.rtf"), 1, kRigheSenzaPagine, 1, 1, 0, 47, 80, 3);
        const int e = (rel.*blocco)(f);
        if (esito) *esito = e;
        std::vector<std::string> out;
        for (const auto& x : righe(doc))
            if (!x.testo.empty()) out.push_back(x.testo + "|" + std::to_string(x.stili.back()));
        return out;
    }

    TestCartella cartella;
    RisponditoreTest risponditore;
    Quarvo2Base q;
    DocumentoRtf doc;
    double tensCMax = 0.001;  // a partialised section
};

// The governing shear of a 30 x 50 beam, d = 45 cm.
RisulSez2 taglio() {
    RisulSez2 r;
    r.metodo = 1;
    r.combTaglio = 2;
    r.vEd = 12000;
    r.dTaglio = 45;
    r.bw = 30;
    r.nBracci = 2;
    r.esitoTaglio = 1;
    r.esitoTaglioSenzaArm = 1;
    return r;
}

}  // namespace

// Every branch of the shear block. VRsd of the given stirrups is
// 0.9 d (Asw/s) fyd (cot(alpha) + cot(theta)) sin(alpha) (NTC 2018 4.1.27):
// two legs of 8 mm (0.50265 cm2) every 10 cm give Asw/s = 10.053 cm2/m, and
// with cot(theta) = 2.5, alpha = 90 degrees, 0.9 x 45 x 0.10053 x 3913 x 2.5 =
// 39829.49 kg.
TEST_F(OutSezRtfSSlBlocchiTest, ShearBlockByCodeReinforcementAndDesign) {
    const std::string titolo2 = "VERIFICHE TAGLIO comb. n.ro: 2; (fcd=141.0000, fctd=12.00, fck=250.00 in Kg/cm\xB2)|0";
    struct Caso {
        const char* nome;
        int norma;
        std::function<void(RisulSez2&, Quarvo2Base&)> prepara;
        int esito;
        std::vector<std::string> attese;  // after the title
    };
    const Caso casi[] = {
        {"codes 0, 1 without shear reinforcement, satisfied", 0,
         [](RisulSez2& r, Quarvo2Base& q) {
             q.datiArma->nonArmaTg = 1;
             r.rhoL = 0.0045, r.deltaTaglio = 1, r.rTaglio = 1.2, r.vRd0 = 15000;
         },
         1,
         {"Verifica dell'armatura longitudinale per elementi senza armatura trasversale a taglio.|0",
          "VSdu=12000.00 Kg; d=45.00 cm; bw=30.00 cm; rL=0.0045; d=1.0000, r=1.2000|0",
          "VSdu < 0.25\x95" "fctd\x95r\x95(1+50\x95rL)\x95" "bw\x95" "d\x95" "d = 15000.00 Kg   =>  VERIFICA POSITIVA|0"}},
        {"codes 0, 1 without reinforcement, failed in tension (delta 0)", 1,
         [](RisulSez2& r, Quarvo2Base& q) {
             q.datiArma->nonArmaTg = 1;
             r.esitoTaglioSenzaArm = 0, r.rhoL = 0.0045, r.deltaTaglio = 0, r.rTaglio = 1.2, r.vRd0 = 0;
         },
         1,
         {"Verifica dell'armatura longitudinale per elementi senza armatura trasversale a taglio.|0",
          "VSdu=12000.00 Kg; d=45.00 cm; bw=30.00 cm; rL=0.0045; d=0.0000, r=1.2000|0",
          "VSdu > 0.25\x95" "fctd\x95r\x95(1+50\x95rL)\x95" "bw\x95" "d\x95" "d = 0.00 Kg|0",
          "La sezione senza armature trasversali non \xE8 adatta a resistere a sforzi di trazione|0",
          "*** VERIFICA NEGATIVA ***|4"}},
        {"codes 2, 3 with no stirrup legs: the member without shear reinforcement, failed", 3,
         [](RisulSez2& r, Quarvo2Base&) {
             r.nBracci = 0, r.esitoTaglioSenzaArm = 0, r.rhoL = 0.0045, r.kTaglio = 1.6667, r.tensMediaCp = 4.5,
             r.vMinTaglio = 5000, r.vRd1 = 9000, r.vRd2 = 8000;
         },
         1,
         {"Verifica dell'armatura longitudinale per elementi senza armatura trasversale a taglio.|0",
          "VEd=12000.00 Kg; d=45.00 cm; bw=30.00 cm; rL=0.0045; k=1.6667, sCP=4.5000, Vmin=5000.0000|0",
          "VRd1=(0.18\x95k\x95(100\x95rL\x95" "fck)^(1/3)/gC  +  0.15\x95sCP)\x95" "bw\x95" "d = 9000.00 Kg|0",
          "VRd2=( Vmin  +  0.15\x95sCP)\x95" "bw\x95" "d = 8000.00 Kg|0",
          "VEd > max(VRd1, VRd2)  => *** VERIFICA NEGATIVA ***|4"}},
        {"codes 0, 1 with stirrups, within the struts", 0,
         [](RisulSez2& r, Quarvo2Base&) { r.vResCls = 57105; },
         1,
         {"VSdu=12000.00 Kg; d=45.00 cm; bw=30.00 cm|0",
          "VSdu  <  0.30\x95" "fcd\x95" "bw\x95" "d = 57105.00 Kg  =>  VERIFICA POSITIVA|0"}},
        {"codes 0, 1, struts crushed: unsuitable, the part stops", 0,
         [](RisulSez2& r, Quarvo2Base&) { r.esitoTaglio = -3, r.vResCls = 5000; },
         0,
         {"VSdu=12000.00 Kg; d=45.00 cm; bw=30.00 cm|0",
          "VSdu  >  0.30\x95" "fcd\x95" "bw\x95" "d = 5000.00 Kg. *** SEZIONE NON ADATTA ***|0",
          "*** VERIFICHE NEGATIVE *****|4"}},
        {"codes 0, 1, failed otherwise: red and the part stops", 1,
         [](RisulSez2& r, Quarvo2Base&) { r.esitoTaglio = -2; },
         0,
         {"VSdu=12000.00 Kg; d=45.00 cm; bw=30.00 cm|0", "*** VERIFICHE NEGATIVE *****|4"}},
        {"codes 2, 3, struts crushed at 45 degrees", 2,
         [](RisulSez2& r, Quarvo2Base&) { r.esitoTaglio = -3, r.alfaC = 1, r.vResCls = 9000; },
         0,
         {"VEd=12000.00 Kg; d=45.00 cm; bw=30.00 cm, ac=1.0000,  q=45\xB0, cot(45\xB0)=1|0",
          "VRcd(q=45\xB0)= 0.90\x95" "d\x95" "bw\x95" "fcd\x95" "0.5\x95(cot(90.00\xB0)+cot(45\xB0)/(1+ cot(45\xB0)\xB2)) = 9000.00 Kg.|0",
          "Verifica cls d'anima per q=45\xB0 : VEd > VRcd  *** SEZIONE NON ADATTA ***|4",
          "Per nessun valore di q ammesso la sezione potr\xE0 verificare    *** VERIFICA NEGATIVA ***|4"}},
        {"codes 2, 3, designing a beam: at least 0.15 bw", 3,
         [](RisulSez2& r, Quarvo2Base& q) {
             q.progettoStaffe = 1;
             r.aswProg = 2.0, r.alfaC = 1, r.cotTeta = 2.5, r.vRcd = 50000;
         },
         1,
         {"VEd=12000.00 Kg; d=45.00 cm; bw=30.00 cm, ac=1.0000, cot(q)=2.5000, Asw/s progettata=4.50 cm\xB2/m|0",
          "VRcd= 0.9\x95" "bw\x95" "d\x95" "ac\x95" "fcd\x95" "0.5\x95(cot(90\xB0)+cot(q)/(1+ cot(q)\xB2)) = 50000.00 Kg|0",
          // 0.9 x 45 x 0.045 x 3913 x 2.5
          "VRsd= 0.9\x95" "d\x95(Asw/s)\x95" "fyd_st\x95( cot(90\xB0) + cot(q))\x95sin(90\xB0) = 17828.61 Kg|0",
          "VEd < min(VRsd, VRcd);   12000.00 < min(50000.00, 17828.61)    =>  VERIFICA POSITIVA|0"}},
        {"codes 2, 3, verifying the given stirrups", 3,
         [](RisulSez2& r, Quarvo2Base&) { r.vEd = 45000, r.alfaC = 1, r.cotTeta = 2.5, r.vRcd = 50000; },
         1,
         {"Armatura da verificare: Staffe a 90\xB0   1f8 a 2 br. ogni 10.00 cm  => Asw/s=10.05 cm\xB2/m|0",
          "VEd=45000.00 Kg; d=45.00 cm; bw=30.00 cm, ac=1.0000, cot(q)=2.5000|0",
          "VRcd= 0.9\x95" "bw\x95" "d\x95" "ac\x95" "fcd\x95" "0.5\x95(cot(90\xB0)+cot(q)/(1+ cot(q)\xB2)) = 50000.00 Kg|0",
          "VRsd= 0.9\x95" "d\x95(Asw/s)\x95" "fyd_st\x95( cot(90\xB0) + cot(q))\x95sin(90\xB0) = 39829.49 Kg|0",
          "VEd > min(VRsd, VRcd);   45000.00 > min(50000.00, 39829.49)    =>  *** VERIFICA NEGATIVA ***|4"}},
        {"codes 2, 3, bent bars: angle, diameter, pitch and Asw/s", 3,
         [](RisulSez2& r, Quarvo2Base& q) {
             q.datiArma->insStaffe = 0, q.datiArma->insPiegati = 1, q.datiArma->inclinPiegati = 45;
             r.alfaC = 1, r.cotTeta = 1, r.vRcd = 50000;
         },
         1,
         {"Armatura da verificare: Piegati a 45\xB0   1f8 a ogni 10.00 cm  => Asw/s=10.05 cm\xB2/m|0",
          "VEd=12000.00 Kg; d=45.00 cm; bw=30.00 cm, ac=1.0000, cot(q)=1.0000|0",
          "VRcd= 0.9\x95" "bw\x95" "d\x95" "ac\x95" "fcd\x95" "0.5\x95(cot(45\xB0)+cot(q)/(1+ cot(q)\xB2)) = 50000.00 Kg|0",
          // 0.9 x 45 x 0.10053 x 3913 x (1 + 1) x sin 45
          "VRsd= 0.9\x95" "d\x95(Asw/s)\x95" "fyd_st\x95( cot(45\xB0) + cot(q))\x95sin(45\xB0) = 22530.96 Kg|0",
          "VEd < min(VRsd, VRcd);   12000.00 < min(50000.00, 22530.96)    =>  VERIFICA POSITIVA|0"}},
        {"codes 2, 3, neither stirrups nor bent bars: nothing to verify with", 3,
         [](RisulSez2& r, Quarvo2Base& q) {
             q.datiArma->insStaffe = 0;
             r.alfaC = 1, r.cotTeta = 1, r.vRcd = 50000;
         },
         1,
         {"Armatura da verificare: |0", "VEd=12000.00 Kg; d=45.00 cm; bw=30.00 cm, ac=1.0000, cot(q)=1.0000|0",
          "VRcd= 0.9\x95" "bw\x95" "d\x95" "ac\x95" "fcd\x95" "0.5\x95(cot(0\xB0)+cot(q)/(1+ cot(q)\xB2)) = 50000.00 Kg|0",
          "VRsd= 0.9\x95" "d\x95(Asw/s)\x95" "fyd_st\x95( cot(0\xB0) + cot(q))\x95sin(0\xB0) = 0.00 Kg|0",
          "VEd > min(VRsd, VRcd);   12000.00 > min(50000.00, 0.00)    =>  *** VERIFICA NEGATIVA ***|4"}},
        {"NTC 2008 seismic beam: largest and smallest shear", 2,
         [](RisulSez2& r, Quarvo2Base& q) {
             q.progettoStaffe = 1;
             q.datiOpzioni->tipoAnalisi = 1, q.datiOpzioni->classDutt = 0, q.datiOpzioni->posSez = 1;
             q.datiOpzioni->tipoTrave = 0;
             r.aswProg = 5, r.alfaC = 1, r.cotTeta = 1, r.vRcd = 50000, r.vMax = 12000, r.vMin = -9000;
             r.rappVminVmax = -0.75, r.vR1 = 20000;
         },
         1,
         {"VEd=12000.00 Kg; d=45.00 cm; bw=30.00 cm, ac=1.0000, cot(q)=1.0000, Asw/s progettata=5.00 cm\xB2/m|0",
          "posto cot(q)=1 in quanto in zona critica di trave in elevazione e classe di duttilit\xE0 ''A''|0",
          "VRcd= 0.9\x95" "bw\x95" "d\x95" "ac\x95" "fcd\x95" "0.5\x95(cot(90\xB0)+cot(q)/(1+ cot(q)\xB2)) = 50000.00 Kg|0",
          "VRsd= 0.9\x95" "d\x95(Asw/s)\x95" "fyd_st\x95( cot(90\xB0) + cot(q))\x95sin(90\xB0) = 7923.82 Kg|0",
          "VEd > min(VRsd, VRcd);   12000.00 > min(50000.00, 7923.82)    =>  *** VERIFICA NEGATIVA ***|4",
          "Verifica taglio massimo e minimo (p. 7.4.4.1.2.2 NTC 2008)|0", "Vmax= 12000.00; Vmin= -9000.00  Kg|0",
          "Vmin/Vmax= -0.75;  Vr1=(2-|Vmin/Vmax|)\x95" "fctd\x95" "bw\x95" "d= 20000.00 Kg|0",
          "Non \xE8 necessario disporre due ordini di armature diagonali a 45 gradi.|0"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        q.datiOpzioni->norma = c.norma;
        RisulSez2 r = taglio();
        c.prepara(r, q);
        int esito = -1;
        auto lette = scrivi(r, &Blocchi::verificaTaglio, &esito);
        EXPECT_EQ(esito, c.esito);
        ASSERT_FALSE(lette.empty());
        EXPECT_EQ(lette.front(), titolo2);
        lette.erase(lette.begin());
        EXPECT_EQ(lette, c.attese);
    }
}

// Torsion of codes 2 and 3: satisfied, with TRsd = 2 A (As/s) fyd cot(theta)
// and TRld = 2 A AL fyd / (um cot(theta)) (NTC 2018 4.1.39, 4.1.40): A = 800,
// As/s = 2, cot = 2 give 2 x 800 x 0.02 x 3913 x 2 = 250432 kg cm; AL = 4,
// um = 120 give 2 x 800 x 4 x 3913 / 240 = 104346.67 kg cm. Then the strut
// failures, at 45 degrees and at the governing angle, stop the part.
TEST_F(OutSezRtfSSlBlocchiTest, TorsionSatisfiedAndStrutFailures) {
    RisulSez2 r;
    r.combTorsione = 1, r.tSd = 90000, r.tRcd = 200000, r.tRcd45 = 180000, r.areaTors = 800, r.tTors = 7.5;
    r.cotTetaTors = 2, r.perimTors = 120, r.alMin = 4, r.asTorsione = 2;
    q.datiOpzioni->norma = 3;
    int esito = -1;
    EXPECT_EQ(scrivi(r, &Blocchi::verificaTorsione, &esito),
              (std::vector<std::string>{
                  "VERIFICA TORSIONE  (fcd=141.00 Kg/cm\xB2)|0", "comb.: 1; TEd=90000.00 Kgcm;|0",
                  "TRcd=2\x95" "A\x95t\x95" "0.5\x95" "fcd\x95" "cot(q)/(1+ cot(q)\xB2)=200000.00 Kgcm|0",
                  "con: A=800.00 cm\xB2; t=7.5000 cm; cot(q)=2.000000, um=120.0000 cm|0",
                  "Area ferri longitudinali perimetrali minima AL=4.00 cm\xB2|0",
                  "Staffe di progetto  (As/s)=2.00 cm\xB2/m|0",
                  "TRsd=2\x95" "A\x95(As/s)\x95" "fyd_st\x95" "cot(q)=250432.00 Kgcm|0",
                  "TRld=2\x95" "A\x95" "AL\x95" "fyd/(um\x95" "cot(q))=104346.67 Kgcm|0",
                  "Verifica: TEd < min(TRcd, TRsd, TRld)     VERIFICA POSITIVA|0"}));
    EXPECT_EQ(esito, 1);
    r.esitoTorsione = -3;
    r.tSd = 190000;  // beyond TRcd at 45 degrees
    const auto a45 = scrivi(r, &Blocchi::verificaTorsione, &esito);
    EXPECT_EQ(esito, 0);
    ASSERT_EQ(a45.size(), 6u);
    EXPECT_EQ(a45[2], "TRcd=2\x95" "A\x95t\x95" "0.5\x95" "fcd\x95" "cot(45)/(1+ cot(45)\xB2)=180000.00 Kgcm|0");
    EXPECT_EQ(a45[3], "con: A=800.00 cm\xB2; t=7.5000 cm; cot(45)=1.|0");
    EXPECT_EQ(a45[4], "Verifica bielle cls per =45\xB0 : TEd > TRcd   *** SEZIONE NON ADATTA ***|4");
    EXPECT_EQ(a45[5],
              "Per nessun valore di q ammesso la sezione potr\xE0 verificare    ***** VERIFICHE NEGATIVE - SEZIONE DA "
              "RIDIMENSIONARE*****|4");
    r.tSd = 170000;  // within TRcd at 45 degrees, beyond the governing one
    const auto generale = scrivi(r, &Blocchi::verificaTorsione, &esito);
    EXPECT_EQ(esito, 0);
    EXPECT_EQ(generale.back(),
              "Verifica bielle cls compresse: TEd > TRcd  ****** VERIFICA NEGATIVA - SEZIONE DA RIDIMENSIONARE "
              "******|4");
    EXPECT_EQ(generale[3], "con: A=800.00 cm\xB2; t=7.5000 cm; cot(q)=2.000000.|0");
    // Codes 0, 1: the struts fail.
    q.datiOpzioni->norma = 0;
    r.hsTors = 7.5, r.deTors = 40, r.bTors = 30;
    const auto vecchi = scrivi(r, &Blocchi::verificaTorsione, &esito);
    EXPECT_EQ(esito, 0);
    EXPECT_EQ(vecchi.back(),
              "Verifica bielle cls: TSdu > TRc   ****** VERIFICA NEGATIVA, SEZIONE DA RIDIMENSIONARE ******|4");
}

// The interaction: its sum from the stored values; none when no combination
// is stored; a null resistance says the sum cannot be computed.
TEST_F(OutSezRtfSSlBlocchiTest, ShearAndTorsionInteraction) {
    RisulSez2 r;
    EXPECT_TRUE(scrivi(r, &Blocchi::verificaTaglioTorsione).empty());
    r.combTaglioTorsione = 3, r.vSdTT = 6000, r.vRdTT = 20000, r.tSdTT = 50000, r.tRdTT = 100000;
    q.datiOpzioni->norma = 0;
    // 50000 / 100000 + 6000 / 20000 = 0.8
    EXPECT_EQ(scrivi(r, &Blocchi::verificaTaglioTorsione),
              (std::vector<std::string>{"VERIFICA TAGLIO + TORSIONE  (Kg e Kgcm)|0",
                                        "comb.: 3; VSdu=6000.00; VRdu=20000.00; TSdu=50000.00; TRdu=100000.00|0",
                                        "VSdu/VRdu + TSdu/TRdu = 0.8000  < 1       VERIFICA POSITIVA|0"}));
    q.datiOpzioni->norma = 3;
    r.esitoTaglioTorsione = -3, r.vSdTT = 16000;  // 0.5 + 0.8
    EXPECT_EQ(scrivi(r, &Blocchi::verificaTaglioTorsione).back(),
              "TEd/TRcd + VEd/VRcd  = 1.3000  > 1  *** VERIFICA NEGATIVA ***|4");
    q.datiOpzioni->norma = 1;
    r.esitoTaglioTorsione = 1, r.vRdTT = 0;
    EXPECT_EQ(scrivi(r, &Blocchi::verificaTaglioTorsione).back(),
              "VSdu/VRdu + TSdu/TRdu: non calcolabile (resistenza nulla)|0");
}

// Ductility of codes 0, 1: delta = 1.25 x/d + 0.44 (0.56 above fck 350),
// between 0.75 and 1, against x/d 0.45 (0.35 above fck 350); only for a
// section mainly in bending (M/N above 1000 cm). Codes 2, 3: the delta of a
// beam. Not written when x/d was not found.
TEST_F(OutSezRtfSSlBlocchiTest, DuctilityTable) {
    struct Caso {
        const char* nome;
        int norma;
        double fck, xd, mx, n;
        int esito;
        std::vector<std::string> attese;
    };
    const Caso casi[] = {
        {"fck 350: 0.44 and 0.45, delta raised to 0.75", 0, 350, 0.2, 8000, 100, 1,
         {"VERIFICA DUTTILITA' PER SEZIONE PREVALENTEMENTE INFLESSA (fck= 350.00 Kg/cm\xB2)|0",
          "x/d = 0.2000 < 0.4500  (d = 0.7500)        VERIFICA POSITIVA|0"}},
        {"fck above 350: 0.56 and 0.35", 1, 351, 0.3, 8000, 100, 1,
         {"VERIFICA DUTTILITA' PER SEZIONE PREVALENTEMENTE INFLESSA (fck= 351.00 Kg/cm\xB2)|0",
          "x/d = 0.3000 < 0.3500  (d = 0.9350)        VERIFICA POSITIVA|0"}},
        {"failed, delta capped at 1", 0, 300, 0.5, 8000, 100, 0,
         {"VERIFICA DUTTILITA' PER SEZIONE PREVALENTEMENTE INFLESSA (fck= 300.00 Kg/cm\xB2)|0",
          "x/d = 0.5000 > 0.4500  (d = 1.0000)  *** VERIFICA NEGATIVA ***|4"}},
        {"M = 0: not needed", 0, 300, 0.2, 0, 100, 1,
         {"Duttilita': x/d = 0.2000 (d = 0.7500). Verifica non necessaria|0",
          "(Sez. non prevalentemente inflessa: M/N < 1000.00 cm)|0"}},
        {"M/N below the limit: not needed", 0, 300, 0.2, 800, 100000, 1,
         {"Duttilita': x/d = 0.2000 (d = 0.7500). Verifica non necessaria|0",
          "(Sez. non prevalentemente inflessa: M/N < 1000.00 cm)|0"}},
        // (0.0014 / 0.0035 + 0.6) x 1.25 x 0.3 + 0.44
        {"codes 2, 3: delta of the beam", 3, 300, 0.3, 8000, 100, 1,
         {"VALORI DI d (x/d= 0.3000)|0", "d = 0.44 + 1.25\x95(0.6 + 0.0014/ecu)\x95x/d  = 0.8150|0"}},
        {"x/d not found: nothing claimed", 0, 300, 0.0, 8000, 100, 1, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        q.datiOpzioni->norma = c.norma;
        q.datiOpzioni->rappMNLim = 1000;
        q.materialeLavoro()->fck = c.fck;
        q.sollSlu->numComb = 1;
        q.sollSlu->mx[0] = c.mx, q.sollSlu->my[0] = 0, q.sollSlu->n[0] = c.n;
        RisulSez2 r;
        r.combFless = 1, r.xSuD = c.xd, r.esitoDuttilita = c.esito, r.trave = 1;
        EXPECT_EQ(scrivi(r, &Blocchi::verificaDuttilita), c.attese);
    }
    // A section not partialised has no ductility block.
    tensCMax = -0.001;
    RisulSez2 r;
    r.combFless = 1, r.xSuD = 0.2, r.esitoDuttilita = 1;
    q.datiOpzioni->norma = 0;
    EXPECT_TRUE(scrivi(r, &Blocchi::verificaDuttilita).empty());
}

// The ductility of codes 0 and 1 is listed as not performed until the run
// gives x/d, and then no longer.
TEST_F(OutSezRtfSSlBlocchiTest, DuctilityNotPerformedWithoutXd) {
    q.datiOpzioni->norma = 0;
    q.sollSlu->numComb = 1;
    Blocchi rel(q);
    rel.risultati->metodo = 1;
    rel.risultati->combFless = 1;
    rel.esitoVerifiche();
    EXPECT_TRUE(rel.nonEseguita(21133));
    rel.risultati->xSuD = 0.25;
    rel.esitoVerifiche();
    EXPECT_FALSE(rel.nonEseguita(21133));
}
