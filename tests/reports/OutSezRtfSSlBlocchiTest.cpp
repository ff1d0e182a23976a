#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <numbers>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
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
    // The run's terms of shear and torsion together (none: results that did not keep them).
    RisulSez2::TaglioETorsione taglioETorsione;
    void SetUp() override {
        preparaLavoroRelazione(q, cartella);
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
        rel.scelta.progettoStaffe = q.progettoStaffe;  // the run's choice, as set
        rel.scelta.taglioETorsione = taglioETorsione;
        rel.tensCMax = tensCMax;
        rel.tensCMin = -0.0035;
        FileRtf f = fileProva(doc, cartella);
        const int e = (rel.*blocco)(f);
        if (esito) *esito = e;
        std::vector<std::string> out;
        for (const auto& x : righe(doc))
            if (!x.testo.empty()) out.push_back(x.testo + "|" + std::to_string(x.stili.back()));
        return out;
    }

    const UnitaRelazione unita;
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
             r.vMinTaglio = 0.05, r.vRd1 = 9000, r.vRd2 = 8000;
         },
         1,
         {"Verifica dell'armatura longitudinale per elementi senza armatura trasversale a taglio.|0",
          "VEd=12000.00 Kg; d=45.00 cm; bw=30.00 cm; rL=0.0045; k=1.6667, sCP=4.5000, Vmin=5.0000 Kg/cm\xB2|0",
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
          "VRcd(q=45\xB0)= 0.90\x95" "d\x95" "bw\x95" "ac\x95" "fcd\x95" "0.5\x95(cot(90.00\xB0)+cot(45\xB0))/(1+ cot(45\xB0)\xB2) = 9000.00 Kg.|0",
          "Verifica cls d'anima per q=45\xB0 : VEd > VRcd  *** SEZIONE NON ADATTA ***|4",
          "Per nessun valore di q ammesso la sezione potr\xE0 verificare    *** VERIFICA NEGATIVA ***|4"}},
        // A design that adopted no stirrups checked none: the block says so
        // and asks at least 0.15 bw of a beam, never a VRsd of that steel.
        {"codes 2, 3, designing a beam that laid no stirrups: at least 0.15 bw asked", 3,
         [](RisulSez2& r, Quarvo2Base& q) {
             q.progettoStaffe = 1;
             r.aswProg = 2.0, r.alfaC = 1, r.cotTeta = 2.5, r.vRcd = 50000, r.combStaffe = 2, r.bwStaffe = 30;
             r.rappResTaglio = 1e6;  // no stirrups adopted: none compared
         },
         1,
         {"VEd=12000.00 Kg; d=45.00 cm; bw=30.00 cm, ac=1.0000, cot(q)=2.5000|0",
          "VRcd= 0.9\x95" "bw\x95" "d\x95" "ac\x95" "fcd\x95" "0.5\x95(cot(90\xB0)+cot(q))/(1+ cot(q)\xB2) = 50000.00 Kg|0",
          "Puntone compresso: governa la comb. n.ro 2;  VEd/VRcd= 12000.00/50000.00= 0.240|0",
          "Armatura a taglio: verifica non eseguita, perch\xE9 il progetto delle staffe \xE8 stato abbandonato: "
          "nessun passo determinato dal calcolo; "
          "nessuna staffa \xE8 stata confrontata con il taglio. Armatura richiesta dal taglio, non disposta: "
          "Asw/s=4.50 cm\xB2/m (comb. n.ro 2).|0"}},
        {"codes 2, 3, verifying the given stirrups", 3,
         [](RisulSez2& r, Quarvo2Base&) {
             r.vEd = 45000, r.alfaC = 1, r.cotTeta = 2.5, r.vRcd = 50000;
             r.combStaffe = 2, r.rappResTaglio = 39829.49 / 45000;  // the calculation's least VRsd / VEd
             r.vSdStaffe = r.vEd, r.dStaffe = r.dTaglio, r.cotTetaStaffe = r.cotTeta, r.vRsdStaffe = 39829.49;
         },
         1,
         {"Armatura da verificare: Staffe a 90\xB0   1f8 a 2 br. ogni 10.00 cm  => Asw/s=10.05 cm\xB2/m|0",
          "VEd=45000.00 Kg; d=45.00 cm; bw=30.00 cm, ac=1.0000, cot(q)=2.5000|0",
          "VRcd= 0.9\x95" "bw\x95" "d\x95" "ac\x95" "fcd\x95" "0.5\x95(cot(90\xB0)+cot(q))/(1+ cot(q)\xB2) = 50000.00 Kg|0",
          "VRsd= 0.9\x95" "d\x95(Asw/s)\x95" "fyd_st\x95( cot(90\xB0) + cot(q))\x95sin(90\xB0) = 39829.49 Kg|0",
          "Puntone compresso: governa la comb. n.ro 2;  VEd/VRcd= 45000.00/50000.00= 0.900|0",
          "Armatura a taglio: governa la comb. n.ro 2;  VEd/VRsd= 45000.00/39829.49= 1.130|0",
          "VEd > min(VRsd, VRcd);   45000.00 > min(39829.49, 50000.00)    =>  *** VERIFICA NEGATIVA ***|4"}},
        {"codes 2, 3, bent bars: angle, count, diameter of the smallest bar, pitch and Asb/s", 3,
         [](RisulSez2& r, Quarvo2Base& q) {
             q.datiArma->insStaffe = 0, q.datiArma->insPiegati = 1, q.datiArma->inclinPiegati = 45;
             q.datiArma->numBracciPiegati = 2, q.datiArma->passoPiegati = 20;
             q.ferri->numFerri = 2, q.ferri->aree[0] = 3.14159265358979, q.ferri->aree[1] = 4.90873852123405;
             r.alfaC = 1, r.cotTeta = 1, r.vRcd = 50000;
         },
         1,
         {"Armatura da verificare: |0",
          "Piegati a 45\xB0   2f20 ogni 20.00 cm  => Asb/s=31.42 cm\xB2/m|0",
          "VEd=12000.00 Kg; d=45.00 cm; bw=30.00 cm, ac=1.0000, cot(q)=1.0000|0",
          "VRcd= 0.9\x95" "bw\x95" "d\x95" "ac\x95" "fcd\x95" "0.5\x95(cot(45\xB0)+cot(q))/(1+ cot(q)\xB2) = 50000.00 Kg|0",
          // bent bars of the smallest bar, 20 mm: 2 x 3.1416 x 100 / 20 = 31.42 cm2/m;
          // 0.9 x 45 x 0.31416 x 3913 x (1 + 1) x sin 45 = 70409.25 kg; no stirrups
          "VRsd= 0.9\x95" "d\x95(Asw/s)\x95" "fyd_st\x95( cot(90\xB0) + cot(q))\x95sin(90\xB0) + 0.9\x95" "d\x95(Asb/s)\x95"
          "fyd\x95( cot(45\xB0) + cot(q))\x95sin(45\xB0) = 0.00 + 70409.25 = 70409.25 Kg|0",
          "Puntone compresso: governa la comb. n.ro 2;  VEd/VRcd= 12000.00/50000.00= 0.240|0",
          "VEd <= min(VRsd, VRcd);   12000.00 <= min(70409.25, 50000.00)    =>  VERIFICA POSITIVA|0"}},
        {"codes 2, 3, neither stirrups nor bent bars: nothing to verify with", 3,
         [](RisulSez2& r, Quarvo2Base& q) {
             q.datiArma->insStaffe = 0;
             r.alfaC = 1, r.cotTeta = 1, r.vRcd = 50000, r.combStaffe = 2, r.rappResTaglio = 0;
             r.vSdStaffe = r.vEd, r.dStaffe = r.dTaglio, r.cotTetaStaffe = r.cotTeta;
         },
         1,
         {"Armatura da verificare: |0", "VEd=12000.00 Kg; d=45.00 cm; bw=30.00 cm, ac=1.0000, cot(q)=1.0000|0",
          "VRcd= 0.9\x95" "bw\x95" "d\x95" "ac\x95" "fcd\x95" "0.5\x95(cot(0\xB0)+cot(q))/(1+ cot(q)\xB2) = 50000.00 Kg|0",
          "VRsd= 0.9\x95" "d\x95(Asw/s)\x95" "fyd_st\x95( cot(0\xB0) + cot(q))\x95sin(0\xB0) = 0.00 Kg|0",
          "Puntone compresso: governa la comb. n.ro 2;  VEd/VRcd= 12000.00/50000.00= 0.240|0",
          "VEd > min(VRsd, VRcd);   12000.00 > min(0.00, 50000.00)    =>  *** VERIFICA NEGATIVA ***|4"}},
        {"NTC 2008 seismic beam: largest and smallest shear", 2,
         [](RisulSez2& r, Quarvo2Base& q) {
             q.progettoStaffe = 1;
             q.datiOpzioni->tipoAnalisi = 1, q.datiOpzioni->classDutt = 0, q.datiOpzioni->posSez = 1;
             q.datiOpzioni->tipoTrave = 0;
             r.aswProg = 5, r.alfaC = 1, r.cotTeta = 1, r.vRcd = 50000, r.vMax = 12000, r.vMin = -9000;
             r.rappVminVmax = -0.75, r.vR1 = 20000, r.combStaffe = 2, r.rappResTaglio = 7923.82 / 12000;
             r.vSdStaffe = r.vEd, r.dStaffe = r.dTaglio, r.cotTetaStaffe = r.cotTeta, r.vRsdStaffe = 7923.82;
         },
         1,
         {"VEd=12000.00 Kg; d=45.00 cm; bw=30.00 cm, ac=1.0000, cot(q)=1.0000, Asw/s progettata=5.00 cm\xB2/m|0",
          "posto cot(q)=1 in quanto in zona critica di trave in elevazione e classe di duttilit\xE0 \"A\"|0",
          "VRcd= 0.9\x95" "bw\x95" "d\x95" "ac\x95" "fcd\x95" "0.5\x95(cot(90\xB0)+cot(q))/(1+ cot(q)\xB2) = 50000.00 Kg|0",
          "VRsd= 0.9\x95" "d\x95(Asw/s)\x95" "fyd_st\x95( cot(90\xB0) + cot(q))\x95sin(90\xB0) = 7923.82 Kg|0",
          "Puntone compresso: governa la comb. n.ro 2;  VEd/VRcd= 12000.00/50000.00= 0.240|0",
          "Armatura a taglio: governa la comb. n.ro 2;  VEd/VRsd= 12000.00/7923.82= 1.514|0",
          "VEd > min(VRsd, VRcd);   12000.00 > min(7923.82, 50000.00)    =>  *** VERIFICA NEGATIVA ***|4",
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
// of the stirrups given and TRld = 2 A AL fyd / (um cot(theta)) (NTC 2018
// 4.1.39, 4.1.40): A = 800, stirrups of 8 mm at 10 cm, one leg As/s = 100 x
// 0.5027 / 10 = 5.03 cm2/m, cot = 2 give 2 x 800 x 0.05027 x 3913 x 2 =
// 629404.27 kg cm (the required 2 cm2/m would give TEd, whatever the
// stirrups); the perimeter bars there are, AL = 6 (4 the least), um = 120 give
// 2 x 800 x 6 x 3913 / 240 = 156520.00 kg cm (the least AL would give TEd).
// At 100 cm, As/s = 0.50 cm2/m and TRsd = 62940.43 < TEd: negative; with
// AL = 3 < 4, TRld = 78260.00 < TEd: negative, alone or with TRsd. Then the
// strut failures, at 45 degrees and at the governing angle, stop the part.
TEST_F(OutSezRtfSSlBlocchiTest, TorsionSatisfiedAndStrutFailures) {
    RisulSez2 r;
    r.combTorsione = 1, r.tSd = 90000, r.tRcd = 200000, r.tRcd45 = 180000, r.areaTors = 800, r.tTors = 7.5;
    r.cotTetaTors = 2, r.perimTors = 120, r.alMin = 4, r.alPerimetrale = 6, r.asTorsione = 2;
    q.datiOpzioni->norma = 3;
    int esito = -1;
    EXPECT_EQ(scrivi(r, &Blocchi::verificaTorsione, &esito),
              (std::vector<std::string>{
                  "VERIFICA TORSIONE  (fcd=141.00 Kg/cm\xB2)|0",
                  "comb.: 1; TEd=90000.00 Kgcm;  governa la torsione con TEd/TRcd= 0.450|0",
                  "TRcd=2\x95" "A\x95t\x95" "0.5\x95" "fcd\x95" "cot(q)/(1+ cot(q)\xB2)=200000.00 Kgcm|0",
                  "con: A=800.00 cm\xB2; t=7.5000 cm; cot(q)=2.000000, um=120.0000 cm|0",
                  "Area ferri longitudinali perimetrali minima AL=4.00 cm\xB2|0",
                  "Area ferri longitudinali perimetrali adottata AL=6.00 cm\xB2|0",
                  "Staffe di progetto  (As/s)=2.00 cm\xB2/m|0",
                  "Staffe inserite 1f8 ogni 10.00 cm, un braccio: (As/s)=5.03 cm\xB2/m|0",
                  "TRsd=2\x95" "A\x95(As/s)\x95" "fyd_st\x95" "cot(q)=629404.27 Kgcm|0",
                  "TRld=2\x95" "A\x95" "AL\x95" "fyd/(um\x95" "cot(q))=156520.00 Kgcm|0",
                  "Verifica: TEd < min(TRcd, TRsd, TRld)     VERIFICA POSITIVA|0"}));
    EXPECT_EQ(esito, 1);
    ASSERT_DOUBLE_EQ(q.datiArma->passoStaffe, 10);
    q.datiArma->passoStaffe = 100;
    r.esitoTorsione = RisulSez2::kTorsioneStaffeScarse;  // as the run stores the stirrups short
    const auto scarse = scrivi(r, &Blocchi::verificaTorsione, &esito);
    ASSERT_FALSE(scarse.empty());
    EXPECT_EQ(scarse.back(), "Verifica: TEd > TRsd;   90000.00 > 62940.43 Kgcm    =>  *** VERIFICA NEGATIVA ***|4");
    r.alPerimetrale = 3;
    const auto entrambe = scrivi(r, &Blocchi::verificaTorsione, &esito);
    ASSERT_FALSE(entrambe.empty());
    EXPECT_EQ(entrambe.back(),
              "Verifica: TEd > min(TRsd, TRld);   90000.00 > min(62940.43, 78260.00) Kgcm    =>  *** VERIFICA NEGATIVA "
              "***|4");
    q.datiArma->passoStaffe = 10;
    r.esitoTorsione = 1;
    const auto barre = scrivi(r, &Blocchi::verificaTorsione, &esito);
    EXPECT_EQ(esito, 1);
    ASSERT_FALSE(barre.empty());
    EXPECT_EQ(barre.back(), "Verifica: TEd > TRld;   90000.00 > 78260.00 Kgcm    =>  *** VERIFICA NEGATIVA ***|4");
    r.alPerimetrale = 6;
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
                                        "VSdu: taglio sulle bielle; per un taglio in due componenti "
                                        "V*=V+V2\x95(bw\x95" "d)/(bw2\x95" "d2)|0",
                                        "comb.: 3; VSdu=6000.00; VRdu=20000.00; TSdu=50000.00; TRdu=100000.00|0",
                                        "VSdu/VRdu + TSdu/TRdu = 0.8000  <= 1       VERIFICA POSITIVA|0"}));
    q.datiOpzioni->norma = 3;
    r.esitoTaglioTorsione = -3, r.vSdTT = 16000;  // 0.5 + 0.8
    EXPECT_EQ(scrivi(r, &Blocchi::verificaTaglioTorsione).back(),
              "TEd/TRcd + VEd/VRcd  = 1.3000  > 1  *** VERIFICA NEGATIVA ***|4");
    q.datiOpzioni->norma = 1;
    r.esitoTaglioTorsione = 1, r.vRdTT = 0;
    EXPECT_EQ(scrivi(r, &Blocchi::verificaTaglioTorsione).back(),
              "VSdu/VRdu + TSdu/TRdu: non calcolabile (resistenza nulla)|0");
    q.datiOpzioni->norma = 2;
    r.esitoTaglioTorsione = -3;
    EXPECT_EQ(scrivi(r, &Blocchi::verificaTaglioTorsione).back(),
              "TEd/TRcd + VEd/VRcd: non calcolabile (resistenza nulla)*** VERIFICA NEGATIVA ***|4");
}

// Given stirrups short of the shear (the calculation's least ratio of their
// resistance to the shear below 1) keep the verdict from "all satisfied",
// though the strut check (esitoTaglio) passed.
TEST_F(OutSezRtfSSlBlocchiTest, AShortShearResistanceKeepsTheVerdictFromAllSatisfied) {
    q.datiOpzioni->norma = 3;
    q.datiOpzioni->normSism = 0;
    RisulSez2 r = taglio();
    r.metodo = 1, r.trave = 1, r.esitoDiamStaffe = 1;
    r.vEd = 45000, r.alfaC = 1, r.cotTeta = 2.5, r.vRcd = 50000;  // VRsd 39829.49 kg
    r.combStaffe = 2, r.rappResTaglio = 39829.49 / 45000;
    doc.pulisci();
    Blocchi rel(q);
    *rel.risultati = r;
    rel.scelta.progettoStaffe = q.progettoStaffe;  // the run's choice, as set
    rel.tensCMax = 0.001, rel.tensCMin = -0.0035;
    rel.tutteVerificate = 1;
    FileRtf f = fileProva(doc, cartella);
    rel.outRelSl(f);
    const auto rr = righe(doc);
    EXPECT_EQ(cerca(rr, "ooooooooooooooooooooo"), nullptr);
    const Riga* v = cerca(rr, "*********************    ALCUNE VERIFICHE SONO NEGATIVE");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->stili.back(), StileRel::Rosso);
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

namespace {

// Crack results of the three kinds: frequent 2, quasi-permanent 3, rare 4,
// every width within every limit.
RisulSez2 fessure() {
    RisulSez2 r;
    r.combFessFreq = 2, r.combFessQp = 3, r.combFessRara = 4;
    r.esitoFessFreq = r.esitoFessQp = r.esitoFessRara = 1;
    r.wkFreq = 0.05, r.wkQp = 0.07, r.wkRara = 0.09;
    r.tensMinFreq = -5, r.tensMinQp = -3, r.tensMinRara = -8;
    // srm = 2 (c + s / 10) + k2 k3 phi / rho with the bars' clear cover c =
    // 3.2 cm: 2 (3.2 + 1.1) + 0.4 x 0.125 x 1.6 x 517.7 / 6.03 = 15.468325.
    r.fessFreq = {15.468325, 0.0011, 517.7, 6.03, 1.6, 11, -5, -2800};
    r.coeffFessFreq = {0.4f, 0.125f, 1.0f, 0.5f};
    r.zetaFreq = 0.81;
    return r;
}

std::string wkPositivo(double wk, int n, double w) {
    return formattaC("wk=1.7\x95srm\x95" "esm=%.4f mm < w%d=%.1f mm\t\t  VERIFICA POSITIVA|0", wk, n, w);
}

}  // namespace

// The two crack checks by environment, sensitivity of the reinforcement and
// code: each kind's stress line, then its verdict against its limit (w1, w2,
// w3 of 0.1, 0.2, 0.4 mm for codes 0, 1 and 0.2, 0.3, 0.4 mm for codes 2, 3).
TEST_F(OutSezRtfSSlBlocchiTest, CrackCheckSelectionByEnvironmentSensitivityAndCode) {
    const std::string freq = "Comb. freq. n.ro 2", qp = "Comb. q. per. n.ro 3", rara = "Comb. Rare. n.ro 4";
    const std::string decompressione = "Tens. min. cls > 0              VERIFICA POSITIVA|0";
    struct Caso {
        int ambiente, sensibile, norma;
        std::vector<std::string> attese;
    };
    const Caso casi[] = {
        {0, 1, 3, {freq, wkPositivo(0.05, 2, 0.3), qp, wkPositivo(0.07, 1, 0.2)}},
        {0, 0, 0, {freq, wkPositivo(0.05, 3, 0.4), qp, wkPositivo(0.07, 2, 0.2)}},
        {1, 1, 2, {freq, wkPositivo(0.05, 1, 0.2), qp, decompressione}},
        {1, 0, 1, {freq, wkPositivo(0.05, 2, 0.2), qp, wkPositivo(0.07, 1, 0.1)}},
        {2, 1, 0, {rara, wkPositivo(0.09, 1, 0.1), freq, decompressione}},
        {2, 0, 1, {rara, wkPositivo(0.09, 2, 0.2), freq, wkPositivo(0.05, 1, 0.1)}},
        // 1.2 fctk = 21.6: the frequent combination 2 has a moment
        // The new codes hold the frequent combination to fctm / 1.2, the limit the calculation took.
        {2, 1, 3, {freq, "Tens. min. cls > -fctm/1.2=-21.67 Kg/cm\xB2             VERIFICA POSITIVA|0", qp, decompressione}},
        {2, 0, 2, {freq, wkPositivo(0.05, 1, 0.2), qp, wkPositivo(0.07, 1, 0.2)}},
    };
    q.sollFreq->numComb = 2;
    q.sollFreq->mx[1] = 500;
    for (const auto& c : casi) {
        SCOPED_TRACE(formattaC("environment %d, sensitive %d, code %d", c.ambiente, c.sensibile, c.norma));
        q.datiOpzioni->ambiente = c.ambiente;
        q.datiOpzioni->sensibArma = c.sensibile;
        q.datiOpzioni->norma = c.norma;
        const auto lette = scrivi(fessure(), &Blocchi::verificheSle);
        ASSERT_FALSE(lette.empty());
        EXPECT_EQ(lette.front(), "VERIFICHE S.L.E.: FESSURAZIONE|0");
        std::vector<std::string> scelte;
        for (const auto& l : lette)
            if (l.rfind("Comb.", 0) == 0)
                scelte.push_back(l.substr(0, l.find(':')));
            else if (l.rfind("wk=", 0) == 0 || l.rfind("Tens. min. cls", 0) == 0)
                scelte.push_back(l);
        EXPECT_EQ(scelte, c.attese);
    }
}

// The crack details and the legend are written only for a width above 0; a
// negative width line carries its trailing text and the red mark; the
// tensile strengths depend on the moment of the kind's combination. The cover
// printed is the one the spacing took, the bars' 3.20 cm, not the rules' 2.80.
TEST_F(OutSezRtfSSlBlocchiTest, CrackDetailsLegendAndNegativeLines) {
    q.datiOpzioni->ambiente = 0, q.datiOpzioni->sensibArma = 0, q.datiOpzioni->norma = 0;
    q.datiArma->copriferro = 2.8;
    RisulSez2 r = fessure();
    r.esitoFessFreq = 0;
    r.wkFreq = 0.45;
    r.wkQp = 0;
    q.sollFreq->numComb = 2;
    q.sollFreq->mx[1] = 500;
    // fcfm 31, fctm 26: the frequent combination bends, the quasi-permanent one does not.
    EXPECT_EQ(scrivi(r, &Blocchi::verificheSle),
              (std::vector<std::string>{
                  "VERIFICHE S.L.E.: FESSURAZIONE|0",
                  "Comb. freq. n.ro 2: Tens. min. cls= -5.00 Kg/cm\xB2; fc=fcfm=-31.00 Kg/cm\xB2, fcfk=-21.70 Kg/cm\xB2|0",
                  "c=3.20 cm; Aceff=517.70 cm\xB2; As=6.03 cm\xB2; r=As/Aceff=0.011648; s=11.00 cm|0",
                  "f=1.60 cm; k2=0.4000; k3=0.1250;  srm=15.4683 cm; z=0.81000|0",
                  "st=-5.00 Kg/cm\xB2; ss=-2800.00 Kg/cm\xB2; b1=1.00; b2=0.50; esm=0.001100|0",
                  "wk=1.7\x95srm\x95" "esm=0.4500 mm > w3=0.4 mm\t*** VERIFICA NEGATIVA ***|4",
                  "Comb. q. per. n.ro 3: Tens. min. cls= -3.00 Kg/cm\xB2; fc=fctm=-26.00 Kg/cm\xB2, fctk=-18.20 Kg/cm\xB2|0",
                  "wk=1.7\x95srm\x95" "esm=0.0000 mm < w2=0.2 mm\t\t  VERIFICA POSITIVA|0",
                  "posto (per gli altri simboli vedere la normativa):|0",
                  "z = 1-b1\x95" "b2\x95(fc/st)\xB2|0",
                  "st: tensione max di trazione nel conglomerato con sezione|0",
                  "interamente reagente e resistente a trazione|0",
                  "c: copriferro netto della barra tesa di riferimento, come posta|0"}));
    // No width anywhere: no details, no legend; with a frequent combination
    // only, the quasi-permanent set prints no line of a combination "0"...
    r = fessure();
    r.wkFreq = r.wkQp = r.wkRara = 0;
    r.combFessQp = 0;
    const auto lette = scrivi(r, &Blocchi::verificheSle);
    EXPECT_EQ(lette.size(), 4u);
    for (const auto& l : lette) EXPECT_EQ(l.find("n.ro 0"), std::string::npos) << l;
    // ... and no verdict for a set that was not evaluated.
    EXPECT_EQ(lette[3], "SLE Fessuraz. cls (comb. quasi permanenti): verifica non eseguita|0");
    for (const auto& l : lette) EXPECT_EQ(l.find("posto"), std::string::npos);
}

// The stresses: the factors of codes 0, 1 in a very aggressive environment
// (0.5, 0.7, 0.4 of the strengths); a steel stress beyond its limit makes the
// block red, the lines themselves carry no mark.
TEST_F(OutSezRtfSSlBlocchiTest, ServiceabilityStresses) {
    q.datiOpzioni->ambiente = 2, q.datiOpzioni->norma = 1;
    RisulSez2 r;
    r.combSleClsRara = 1, r.combSleAccRara = 1, r.combSleClsQp = 2;
    r.tensClsRara = 80, r.tensAccRara = -3200, r.tensClsQp = 60;
    r.esitoSleClsRara = 1, r.esitoSleAccRara = 0, r.esitoSleClsQp = 1;
    EXPECT_EQ(scrivi(r, &Blocchi::verificheSle),
              (std::vector<std::string>{"VERIFICHE S.L.E.: TENSIONI  (fck = 250.00 Kg/cm\xB2)|0",
                                        "Comb. rara n.ro 1: Tens. cls= 80.00 < 0.50\x95" "fck = 125.00 Kg/cm\xB2|0",
                                        "Comb. rara n.ro 1: Tens. acciaio= -3200.00 < -0.70\x95" "fyk = -3150.00 Kg/cm\xB2|0",
                                        "Comb. q. per. n.ro 2: Tens. cls= 60.00 < 0.40\x95" "fck = 100.00 Kg/cm\xB2|0",
                                        "*** VERIFICHE NEGATIVE *****|4"}));
    q.datiOpzioni->norma = 3;
    r.esitoSleAccRara = 1, r.tensAccRara = -3000;
    const auto ntc = scrivi(r, &Blocchi::verificheSle);
    EXPECT_EQ(ntc[1], "Comb. rara n.ro 1: Tens. cls= 80.00 < 0.60\x95" "fck = 150.00 Kg/cm\xB2|0");
    EXPECT_EQ(ntc[2], "Comb. rara n.ro 1: Tens. acciaio= -3000.00 > -0.80\x95" "fyk = -3600.00 Kg/cm\xB2|0");
    EXPECT_EQ(ntc.back(), "VERIFICHE POSITIVE|0");
    // A check failed while its printed value holds failed on combinations
    // without an elastic solution: the line names the stresses they leave
    // unchecked (the results window lists those checks alone as failed).
    r.esitoSleClsQp = 0;
    const std::string nonRisolte = "Combinazioni il cui stato tensionale elastico non ha soluzione (%s): non "
                                   "verificate   *** VERIFICA NEGATIVA ***|4";
    EXPECT_EQ(scrivi(r, &Blocchi::verificheSle)[4], formattaC(nonRisolte.c_str(), "tens. cls q. per."));
    r.esitoSleAccRara = 0;
    EXPECT_EQ(scrivi(r, &Blocchi::verificheSle)[4],
              formattaC(nonRisolte.c_str(), "tens. acciaio rara, tens. cls q. per."));
}

namespace {

// The stirrup design of a 30 x 50 beam, d = 45 cm, two legs of 8 mm.
RisulSez2 staffe() {
    RisulSez2 r;
    r.trave = 1, r.nBracci = 2, r.combStaffe = 1, r.vSdStaffe = 10000, r.dStaffe = 45, r.bwStaffe = 30;
    r.deltaStaffe = 1, r.dTaglio = 45, r.bw = 30, r.passoStaffe = 20, r.cotTeta = r.cotTetaStaffe = 2.5;
    return r;
}

}  // namespace

// The pitch of codes 0, 1 (D.M. 9/1/1996 4.2.2.3.2): Vcd = 0.6 fctd bw d delta
// = 0.6 x 10 x 30 x 45 = 8100 kg, Vwd = 1900 kg raised to 0.5 VSdu = 5000 kg,
// Asw/s = 5000 x 100 / (3740 x 0.9 x 45) = 3.30 cm2/m, s = 2 x 100 x 0.50265 /
// 3.301 = 30.45 cm; beams Ast = 0.10 (1 + 0.15 d/bw) bw = 3.675 cm2/m, s =
// 100.53 / 3.675 = 27.36 cm; 0.8 d = 36 cm. With fatigue Vcd = 0 and Vwd =
// VSdu: Asw/s = 6.60 cm2/m, s = 15.23 cm.
TEST_F(OutSezRtfSSlBlocchiTest, PitchOfTheOlderCodes) {
    q.datiOpzioni->norma = 0, q.datiOpzioni->posSez = 3, q.datiOpzioni->carConc = 0;
    q.datiOpzioni->considFatica = 0;
    q.materialeLavoro()->fctd = 10, q.materialeLavoro()->fyds = 3740;
    const std::vector<std::string> testa = {
        "VERIFICA PASSO STAFFE. (N.ro bracci: NL=2, Area singola staffa: A1s=0.5027 cm\xB2)|0",
        "N.B. I bracci considerati sono quelli delle staffe e le legature dell'anima aventi l'angolo,|0",
        "con l'asse ort. all'asse neutro, inferiore a 45 gradi|0",
        "Area staffe per il taglio (Comb. n.ro 1) (fctd=10.00 Kg/cm\xB2; fydSt=3740.00 Kg/cm\xB2)|0",
        "VSdu=10000.00 Kg; d=45.00 cm; bw=30.00 cm, d=1.0000|0"};
    auto attese = testa;
    for (const char* s : {"Vcd= 0.60\x95" "fctd\x95" "bw\x95" "d\x95" "d=8100.00 Kg;   Vwd=VSdu-Vcd=1900.00 Kg|0",
                          "Essendo Vwd<0.5\x95VSdu si assume: Vwd=0.5\x95VSdu=5000.00 Kg|0",
                          "da Vwd=Asw\x95" "fydSt\x95" "0.9\x95" "d/s si ottiene: Asw/s=3.30 cm\xB2/m|0",
                          "s= 100\x95Nb\x95" "A1s/Asw= 100\x95" "2\x95" "0.5027/3.30= 30.45 cm|0",
                          "Per le travi: Ast=0.10\x95(1+0.15\x95" "d/bw)\x95" "bw = 3.68 cm\xB2/m|0",
                          "s<= Nb\x95" "A1s/Ast= 27.36 cm|0", "s<= 0.8\x95h utile= 0.8\x95 45.00 = 36.00 cm|0",
                          "s<= 33.3 cm|0"})
        attese.push_back(s);
    // The shear steel the calculation stored for the pitch.
    const auto conAvS = [](double avS) {
        RisulSez2 r = staffe();
        r.avS = avS;
        return r;
    };
    int esito = 0;
    EXPECT_EQ(scrivi(conAvS(500000.0 / 151470.0), &Blocchi::passoStaffe, &esito), attese);
    EXPECT_EQ(esito, 1);

    q.datiOpzioni->considFatica = 1;
    attese = testa;
    for (const char* s : {"Vcd=0 in quanto per la fatica si considerano solo le staffe|0",
                          "Vwd=VSdu-Vcd=10000.00 Kg|0",
                          "da Vwd=Asw\x95" "fydSt\x95" "0.9\x95" "d/s si ottiene: Asw/s=6.60 cm\xB2/m|0",
                          "s= 100\x95Nb\x95" "A1s/Asw= 100\x95" "2\x95" "0.5027/6.60= 15.23 cm|0"})
        attese.push_back(s);
    const auto fatica = scrivi(conAvS(1000000.0 / 151470.0), &Blocchi::passoStaffe);
    EXPECT_EQ(std::vector<std::string>(fatica.begin(), fatica.begin() + 9), attese);

    // The calculation found no depth of its shear check: it applied no 0.8 d
    // limit, and the report prints none (it used to print 0.8 times the
    // section's effective depth, a limit the pitch never had).
    q.datiOpzioni->considFatica = 0;
    RisulSez2 r = staffe();
    r.combStaffe = 0, r.dTaglio = 0, r.hUtile = 40;
    const auto senzaD = scrivi(r, &Blocchi::passoStaffe);
    for (const auto& l : senzaD) EXPECT_EQ(l.find("0.8\x95h utile"), std::string::npos) << l;
    EXPECT_EQ(senzaD.back(), "s<= 33.3 cm|0");

    // The end of a seismic beam of high ductility (Ordinance 3274), then a
    // column away from the ends, which the seismic detailing still holds to
    // half its smaller side.
    q.datiOpzioni->posSez = 1, q.datiOpzioni->normSism = 1, q.datiOpzioni->classDutt = 0;
    r = staffe();
    r.combStaffe = 0, r.diamMinLong = 1.6, r.lMin = 30;
    const auto estremo = scrivi(r, &Blocchi::passoStaffe);
    EXPECT_EQ(std::vector<std::string>(estremo.end() - 4, estremo.end()),
              (std::vector<std::string>{"s<= 12\x95\xD8min= 12\x95" "1.60= 19.20 cm|0", "s<= 15 cm|0",
                                        "s<= Hutile/4=45.00/4=11.25 cm|0", "s<= 6\x95\xD8min= 6\x95" "1.60=9.60 cm|0"}));
    q.datiOpzioni->posSez = 3;
    r.trave = 0;
    const auto pilastro = scrivi(r, &Blocchi::passoStaffe);
    EXPECT_EQ(std::vector<std::string>(pilastro.end() - 3, pilastro.end()),
              (std::vector<std::string>{"s<= 25 cm|0", "s<= 15\x95\xD8min= 15\x95" "1.60= 24.00 cm|0",
                                        "s<= Lmin/2=30.00/2=15.00 cm|0"}));
}

// The beam limits of codes 2, 3 with the width and depth the calculation
// used: the web width of the stirrup combination (not the shear check's,
// which may be a chord across a corner), or the shape's when it found none
// (a circle of radius r: bw = 2 r and h = 2 r - 4, the calculation's own;
// the report printed h = 2 r - 3, a limit the pitch never had).
TEST_F(OutSezRtfSSlBlocchiTest, PitchOfTheNtcCodesUsesTheCalculationsWidthAndDepth) {
    q.datiOpzioni->norma = 3, q.datiOpzioni->posSez = 3;
    struct Caso {
        const char* nome;
        int forma;
        double bw, d;
        std::vector<std::string> attese;
    };
    const Caso casi[] = {
        {"the stirrup combination's", TipoForma::Rettangolare, 30, 45,
         {"Area staffe necessari al taglio (Comb. n.ro 1) (fydSt=3913.00 Kg/cm\xB2)|0",
          "VEd=10000.00 Kg;  d=45.00 cm; bw=30.00 cm, cot(q)=2.5000|0",
          "da VEd=0.9\x95" "d\x95(Asw/s)\x95" "fydSt\x95" "cot(q)  si ottiene: Asw/s=2.52 cm\xB2/m|0",
          "Area minima per le travi: Ast=0.15\x95" "bw = 0.15\x95" "30.00 = 4.50 cm\xB2/m|0", "s= Nb\x95" "A1s/Ast= 22.34 cm|0",
          "s= 0.8\x95h utile= 0.8\x95 45.00 = 36.00 cm|0",
          "(bw: larghezza d'anima della comb. n.ro 1, di progetto delle staffe)|0", "s= 33.3 cm|0"}},
        {"a circle of radius 20", TipoForma::Circolare, 0, 0,
         {"Area minina per le travi: Ast=0.15\x95" "bw = 0.15\x95" "40.00 = 6.00 cm\xB2/m|0", "s= Nb\x95" "A1s/Ast= 16.76 cm|0",
          "s= 0.8\x95h utile= 0.8\x95 36.00 = 28.80 cm|0", "s= 33.3 cm|0"}},
        {"a rectangle 20 x 50 without effective depth", TipoForma::Rettangolare, 0, 0,
         {"Area minima per le travi: Ast=0.15\x95" "bw = 0.15\x95" "20.00 = 3.00 cm\xB2/m|0", "s= Nb\x95" "A1s/Ast= 33.51 cm|0",
          "s= 0.8\x95h utile= 0.8\x95 47.00 = 37.60 cm|0", "(bw: lato minore della sezione)|0", "s= 33.3 cm|0"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        q.formaSez->tipoForma = c.forma;
        q.formaSez->base = 20;
        q.formaSez->altezza = 50;
        RisulSez2 r = staffe();
        // The shear check's width, a chord, is not the one of the minimum.
        r.combStaffe = c.bw > 0 ? 1 : 0, r.bwStaffe = c.bw, r.bw = 12, r.dTaglio = c.d;
        const auto lette = scrivi(r, &Blocchi::passoStaffeNtc);
        ASSERT_GE(lette.size(), 4u);
        EXPECT_EQ(lette[0], "VERIFICHE PASSO STAFFE. a 90\xB0 (N.ro bracci: Nb=2, Area sing.: A1s=0.5027 cm\xB2)|0");
        EXPECT_EQ(std::vector<std::string>(lette.begin() + 3, lette.end()), c.attese);
    }
    // Neither stirrups nor bent bars: an empty kind, angle 0, no note.
    q.datiArma->insStaffe = 0;
    const auto nessuna = scrivi(staffe(), &Blocchi::passoStaffeNtc);
    EXPECT_EQ(nessuna[0], "VERIFICHE PASSO . a 0\xB0 (N.ro bracci: Nb=2, Area sing.: A1s=0.5027 cm\xB2)|0");
    EXPECT_EQ(nessuna[1].rfind("Area staffe necessari al taglio (Comb. n.ro 1)", 0), 0u) << nessuna[1];
}

// A seismic column in its critical zone (NTC 2018 7.4.6.2.2): Lmin/2 and 8
// bar diameters for low ductility, Lmin/3 and 6 for high, and the confinement
// Ast/s = c fcd bst / fyd (c = 0.08 or 0.12): 24 x 141 x 0.08 / 3913 =
// 0.0692 cm2/cm, s = 2 x 0.50265 / 0.0692 = 14.53 cm; with 0.12, 9.69 cm.
TEST_F(OutSezRtfSSlBlocchiTest, PitchOfASeismicColumn) {
    q.datiOpzioni->norma = 3, q.datiOpzioni->posSez = 1, q.datiOpzioni->tipoAnalisi = 1;
    q.formaSez->tipoForma = TipoForma::Rettangolare;
    RisulSez2 r = staffe();
    r.trave = 0, r.combStaffe = 0, r.lMin = 30, r.diamMinLong = 1.6, r.bst = 24;
    const std::vector<std::string> comuni = {"s= 25 cm|0", "s= 12\x95\xD8min= 12\x95" "1.60= 19.20 cm|0"};
    struct Caso {
        int classe;
        std::vector<std::string> attese;
    };
    const Caso casi[] = {
        {1,
         {"s= Lmin/2=30.00/2=15.00 cm  (sez. in zona critica, CD \"B\")|0", "s= 8\x95\xD8min= 8\x95" "1.60=12.80 cm|0",
          "s= 17.5 cm|0", "Staffe formula (7.4.28) con bst=24.00:   Ast/s=0.08\x95" "fcd\x95" "bst/fydSt = 0.07 cm\xB2/cm|0",
          "s= Nb\x95" "A1s/Ast= 14.53 cm|0"}},
        {0,
         {"s= Lmin/3=30.00/3=10.00 cm  (sez. in zona critica, CD \"A\")|0", "s= 6\x95\xD8min= 6\x95" "1.60=9.60 cm|0",
          "s= 12.5 cm|0", "Staffe formula (7.4.28) con bst=24.00:   Ast/s=0.12\x95" "fcd\x95" "bst/fydSt = 0.10 cm\xB2/cm|0",
          "s= Nb\x95" "A1s/Ast= 9.69 cm|0"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.classe);
        q.datiOpzioni->classDutt = c.classe;
        auto attese = comuni;
        attese.insert(attese.end(), c.attese.begin(), c.attese.end());
        const auto lette = scrivi(r, &Blocchi::passoStaffeNtc);
        ASSERT_GE(lette.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(lette.begin() + 3, lette.end()), attese);
    }
}

// The steel for shear and torsion together is given with the legs it is on.
// The check that asks the most on each leg crosses two legs (d = 26 cm,
// VSdu = 10193.70 kg): VSdu / (fydSt 0.9 d) = 10193.70 x 100 / (3913 x 0.9 x
// 26) = 11.13 cm2/m, with 2 x 0.51 of the torsion 12.15 cm2/m on its two
// legs; the stirrups keep four, 4 / 2 x 12.15 = 24.30 cm2/m, s = 100 x 4 x
// 0.5027 / 24.30 = 8.27 cm. Results that did not keep the check's terms
// give the steel alone, on the stirrups' legs, never a sum of terms it is not.
TEST_F(OutSezRtfSSlBlocchiTest, TheSteelForShearAndTorsionIsGivenOnTheLegsItIsOn) {
    q.datiOpzioni->norma = 1, q.datiOpzioni->posSez = 3, q.datiOpzioni->carConc = 0;
    RisulSez2 r = staffe();
    r.nBracci = 4, r.combTorsione = 1, r.asTorsione = 0.51, r.combTaglioTorsione = 1;
    r.combStaffeTaglioTorsione = 1, r.asTaglioTorsione = 24.30;
    const double propria = 10193.70 * 100 / (3913 * 0.9 * 26) + 2 * 0.51;
    taglioETorsione = {0, 1, 2, 10193.70, 26, 1, 10193.70 * 100 / (3913 * 0.9 * 26), 0.51};
    const auto trova = [](const std::vector<std::string>& righe, const std::string& inizio) {
        for (const auto& x : righe)
            if (x.rfind(inizio, 0) == 0) return x;
        return std::string();
    };
    const auto lette = scrivi(r, &Blocchi::passoStaffe);
    EXPECT_NEAR(propria, 12.15, 0.005);
    EXPECT_EQ(trova(lette, "Area staffe per Tg e Tor"), "Area staffe per Tg e Tor (Comb. n.ro 1): VSdu=10193.70 Kg; d=26.00 cm|0");
    EXPECT_EQ(trova(lette, "Asw= VSdu"),
              "Asw= VSdu/(fydSt\x95" "0.9\x95" "d) + 2\x95" "Ast/s= 11.13 + 2\x95" "0.51= 12.15 cm\xB2/m su 2 bracci|0");
    EXPECT_EQ(trova(lette, "su Nb="), "su Nb=4 bracci: Asw Tg e Tor= 4/2\x95" "12.15= 24.30 cm\xB2/m|0");
    EXPECT_EQ(trova(lette, "s= 100"), "s= 100\x95Nb\x95" "A1s/Asw= 100\x95" "4\x95" "0.5027/24.30= 8.27 cm|0");
    // Without the terms.
    taglioETorsione = {};
    q.datiOpzioni->norma = 3;
    const auto senza = scrivi(r, &Blocchi::passoStaffeNtc);
    EXPECT_EQ(trova(senza, "Area staffe per Tg e Tor"), "Area staffe per Tg e Tor (Comb. n.ro 1): Asw=24.30 cm\xB2/m su 4 bracci|0");
    EXPECT_EQ(trova(senza, "su Nb="), "");
}
