/*
 * Tests the American-family limit-state report blocks, each run alone on a results record filled
 * by hand and checked against the text it writes. SetUp builds a working model with a default
 * material, a 30 x 50 rectangle and 8 mm stirrups. scrivi then sets the code number, clears the
 * document, copies the record into a fresh BlocchiAci and runs one Blocco. It keeps the record as
 * the block left it in dopo, and returns each non-empty paragraph with the style of its last run.
 * Tests compare whole outputs, ordered runs of lines through inSequenza, or table cells read
 * through tabelle and cella. Changes made to q persist between scrivi calls within one test; only
 * the document is cleared each time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>
#include <vector>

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
#include "reports/TabellaRtf.h"
#include "tests/reports/RelazioneSlProva.h"
#include "tests/support/TestEnv.h"

// The blocks of the limit-state report for the American family, each written
// alone for a results record filled by hand, in technical units (kg, cm) so
// that the printed values are those of the record. Codes 200 and 300 write the
// constants of the formulas as fractions, 105 and 108 as decimals. Lines are
// compared with the style of their last run after '|' (0 normal, 4 red); the
// Greek-letter mark does not show in the text.

namespace {

// Inherits the RelazioneSl constructors and lists the OutSezRtfS blocks in the struct's public
// section, so a Blocco can call any of them directly on a report built from the fixture's model.
struct BlocchiAci : RelazioneSl {
    using RelazioneSl::RelazioneSl;
    using OutSezRtfS::passoStaffeAci;
    using OutSezRtfS::riepilogoSluAci;
    using OutSezRtfS::verificaArmaturaAci;
    using OutSezRtfS::verificaEpsTAci;
    using OutSezRtfS::verificaNMaxAci;
    using OutSezRtfS::verificaTaglioAci;
    using OutSezRtfS::verificaTorsioneAci;
};

using Blocco = std::function<int(BlocchiAci&, FileRtf&)>;

// Holds one model, document and test folder per test. Every block runs against this shared state,
// so a test that changes q, for example the shape or the options, affects all later scrivi calls
// in that test.
class OutSezRtfSSlAciTest : public ::testing::Test {
  protected:
    // The steps run in order: the work area must be prepared before the default material can be
    // created, and the material must be selected by name before materialeLavoro() is dereferenced.
    void SetUp() override {
        preparaLavoroRelazione(q, cartella);
        q.materiali->creaMaterialeDefault();
        q.datiMate->nomeMateriale = GestMateriali::nomeMaterialeDefault();
        Materiale& m = *q.materialeLavoro();
        // Values in kg/cm2: fck 280 appears as fc'=280.00 in every heading and fyd 4200 as fyt and
        // fy. phi 0.75 for shear and torsion gives the phi Vc / 2 = 4500 kg threshold of the
        // steel-share cases.
        m.fck = 280.0, m.fyd = 4200.0, m.fyds = 4200.0, m.phiTaglioTorsione = 0.75, m.fctSpecificato = 0;
        // These are the phi printed by the largest-axial-load block: 0.65 for a tied column and
        // 0.75 once the spiral option is set.
        m.phiStaffe = 0.65, m.phiSpirale = 0.75;
        q.formaSez->tipoForma = TipoForma::Rettangolare;
        q.formaSez->base = 30;
        q.formaSez->altezza = 50;
        // Generates the outline only after base and height are set, so the polygon is the 30 x 50
        // one. The fallback test relies on this for bw = min(30, 50) and d = 50 - 3.
        generaRettangolo(*q.formaSez);
        // An 8 mm stirrup gives A1s = pi x 4 x 4 = 50.2655 mm2 in the pitch heading and dbs = 0.80
        // cm in the column tie limits.
        q.datiArma->diamStaffe = 8;
        // 0 selects the simplified concrete-share formulas. The concrete-share test sets it to 1
        // per case for the detailed ones.
        q.datiOpzioni->formGenCorte = 0;
        q.datiOpzioni->redisTors = 0;
        // Applies the host styles to the document, so the style numbers read back in scrivi (0
        // normal, 4 red) are those the expected lines carry.
        impostaStiliOspite(doc);
    }
    // Runs one block and returns its text. The code number goes into the options before the block
    // runs, and the document is cleared first, so each call sees only its own output. The optional
    // esito receives the block's return value.
    std::vector<std::string> scrivi(int norma, const RisulSez2& r, const Blocco& blocco, int* esito = nullptr) {
        q.datiOpzioni->norma = norma;
        // Without clearing, lines from an earlier call in the same test would precede the new ones
        // and shift out[0] and out[1].
        doc.pulisci();
        // A new report is made for each call, so nothing computed by an earlier block carries over
        // except what is stored in q.
        BlocchiAci rel(q);
        *rel.risultati = r;
        rel.scelta.progettoStaffe = q.progettoStaffe;  // the run's choice, as set
        // Both strain limits are fixed for every block: tensCMax comes from the fixture field
        // (0.001 unless a test changes it), and tensCMin is always -0.003.
        rel.tensCMax = tensCMax;
        rel.tensCMin = -0.003;
        FileRtf f = fileProva(doc, cartella);
        const int e = blocco(rel, f);
        if (esito) *esito = e;
        // Blocks can write back into the results, for instance the completed bwStaffe and dStaffe.
        // dopo keeps that record for tests that check it after the call.
        dopo = *rel.risultati;
        std::vector<std::string> out;
        for (const auto& x : righe(doc))
            if (!x.testo.empty()) out.push_back(x.testo + "|" + std::to_string(x.stili.back()));
        return out;
    }
    // The global qualifier is needed because this member has the same name as the free function
    // and would otherwise hide it.
    std::vector<const ParagrafoDoc*> tabelle() const { return ::tabelle(doc); }

    const UnitaRelazione unita;
    TestCartella cartella;
    RisponditoreTest risponditore;
    Quarvo2Base q;
    DocumentoRtf doc;
    RisulSez2 dopo;
    // Default upper strain limit, copied into every report by scrivi.
    double tensCMax = 0.001;
};

// The lines attese appear in this order, one after the other.
::testing::AssertionResult inSequenza(const std::vector<std::string>& righe, const std::vector<std::string>& attese) {
    // Slides a window of attese.size() lines over righe. Writing the bound as i + size <=
    // righe.size() keeps the unsigned arithmetic from wrapping when attese is longer, in which
    // case no window fits and the check fails. An empty attese matches at i = 0.
    for (std::size_t i = 0; i + attese.size() <= righe.size(); ++i)
        if (std::equal(attese.begin(), attese.end(), righe.begin() + static_cast<long>(i)))
            return ::testing::AssertionSuccess();
    // On failure every produced line is listed, one per row, so a mismatch shows the whole block.
    std::string tutto;
    for (const auto& r : righe) tutto += r + "\n";
    return ::testing::AssertionFailure() << "not found in:\n" << tutto;
}

// Each Blocco wraps one member so scrivi can run any block and pass on its return value as the
// esito.
const Blocco taglioAci = [](BlocchiAci& b, FileRtf& f) { return b.verificaTaglioAci(f); };
const Blocco torsioneAci = [](BlocchiAci& b, FileRtf& f) { return b.verificaTorsioneAci(f); };
const Blocco passoAci = [](BlocchiAci& b, FileRtf& f) { return b.passoStaffeAci(f); };

// The governing shear of the 30 x 50 beam, d = 46 cm.
RisulSez2 taglio() {
    // Quantities are in cm and kg; the block prints lengths in mm. So dTaglio 46 appears as
    // d=460.00 mm, bw 30 as 300.00 mm and areaCls 1500 cm2 as Ag=150000.00 mm2. vResCls 12000 is
    // the Vc printed by every concrete-share case unless vCAlt replaces it.
    RisulSez2 r;
    r.metodo = 1;
    r.combTaglio = 1;
    r.vEd = 20000;
    r.dTaglio = 46;
    r.bw = 30;
    r.hTaglio = 50;
    r.rhoL = 0.0073;
    r.radFc = 53.42;
    r.lambdaCls = 1;
    r.areaCls = 1500;
    r.vResCls = 12000;
    // vS 14000 lies below vSMax 48000, so the default record takes the branch that reports Av/s
    // instead of an unsuitable section.
    r.vS = 14000;
    r.vSMax = 48000;
    r.dStaffe = 46;
    r.bwStaffe = 30;
    r.combStaffe = 1;
    r.esitoTaglio = 1;
    return r;
}

}  // namespace

// The concrete share by code and formula: fractions for 200 and 300,
// decimals for 105 and 108; each branch of the axial force.
TEST_F(OutSezRtfSSlAciTest, ShearConcreteShareInFractionalAndDecimalForm) {
    // Each case pairs a code number and the choice of detailed formulas with an edit to the base
    // record and the lines expected in order.
    struct Caso {
        const char* nome;
        int norma;
        bool dettagliate;
        std::function<void(RisulSez2&)> prepara;
        std::vector<std::string> attese;
    };
    // nUTaglio -50000 is printed as Nu=50000.00 "in compressione", so a negative value is
    // compression here. Mu 1e6 kg cm appears as 10000000.00 kg mm and mMTaglio 2e5 as
    // Mm=2000000.00. vCAlt 15000 above vC1 12000 drives the capped-by-Vc1 case.
    const auto compressione = [](RisulSez2& r) {
        r.nUTaglio = -50000, r.mUTaglio = 1e6, r.mMTaglio = 2e5, r.vCAlt = 15000, r.vC1 = 12000;
    };
    // Codes 108 and 105 print decimal constants and 200 and 300 fractional ones. The cases cover
    // no axial force, compression and tension, in both the simplified and detailed forms.
    const Caso casi[] = {
        {"simplified without N, decimals", 108, false, [](RisulSez2&) {},
         {"Vc= l\x95" "0.17\x95(fc')\xBD\x95" "bw\x95" "d=12000.00 Kg.|0"}},
        {"simplified without N, fractions", 200, false, [](RisulSez2&) {},
         {"Vc= l\x95(fc')\xBD\x95" "bw\x95" "d/6=12000.00 Kg.|0"}},
        {"simplified in compression, fractions", 300, false, [](RisulSez2& r) { r.nUTaglio = -50000; },
         {"Nu in compressione: Nu=50000.00 Kg;  Ag=150000.00 mm\xB2|0",
          "Vc= l\x95(1+ Nu/(14\x95" "Ag))\x95(fc')\xBD\x95" "bw\x95" "d/6=12000.00 Kg.|0"}},
        {"simplified in compression, decimals", 105, false, [](RisulSez2& r) { r.nUTaglio = -50000; },
         {"Nu in compressione: Nu=50000.00 Kg;  Ag=150000.00 mm\xB2|0",
          "Vc= 0.17\x95l\x95(1+ Nu/(14\x95" "Ag))\x95(fc')\xBD\x95" "bw\x95" "d=12000.00 Kg.|0"}},
        {"tension beyond the concrete, decimals", 105, true,
         [](RisulSez2& r) { r.nUTaglio = 10000, r.vCAlt = -500; },
         {"Nu in trazione: Nu=-10000.00 Kg;  Ag=150000.00 mm\xB2|0",
          "Vc= 0.17\x95l\x95(1+ 0.29\x95Nu/Ag)\x95(fc')\xBD\x95" "bw\x95" "d=-500.00 Kg.|0", "Vc<0    =>   Vc=0|0"}},
        {"tension, fractions", 200, false, [](RisulSez2& r) { r.nUTaglio = 10000, r.vCAlt = 9000; },
         {"Nu in trazione: Nu=-10000.00 Kg;  Ag=150000.00 mm\xB2|0",
          "Vc= l\x95(1+ 0.30\x95Nu/Ag)\x95(fc')\xBD\x95" "bw\x95" "d/6=9000.00 Kg.|0"}},
        {"detailed without N, fractions", 200, true, [](RisulSez2& r) { r.mUTaglio = 1e6; },
         {"Nu=0.00 Kg;  Mu=10000000.00 Kg\x95mm|0",
          "Vc=min( l\x95(fc')\xBD + 120\x95rw\x95Vu\x95" "d/Mu)\x95" "bw\x95" "d/7,  0.30\x95(fc')\xBD\x95" "bw\x95"
          "d ) =12000.00 Kg.|0"}},
        {"detailed without N, decimals", 108, true, [](RisulSez2& r) { r.mUTaglio = 1e6; },
         {"Nu=0.00 Kg;  Mu=10000000.00 Kg\x95mm|0",
          "Vc=min( l\x95" "0.16\x95(fc')\xBD + 17\x95rw\x95Vu\x95" "d/Mu)\x95" "bw\x95" "d,  0.29\x95(fc')\xBD\x95"
          "bw\x95" "d ) =12000.00 Kg.|0"}},
        {"detailed compression, Mm > 0, capped by Vc1, decimals", 108, true, compressione,
         {"Nu in compressione: Nu=50000.00 Kg;  Mu=10000000.00 Kg\x95mm;  Ag=150000.00 mm\xB2|0",
          "Mm=Mu-Nu\x95(4\x95h-d)/8=2000000.00 Kg\x95mm. > 0|0",
          "Vc= (0.16\x95l\x95(fc')\xBD + 17\x95rw\x95Vu\x95" "d/Mm)\x95" "bw\x95" "d =15000.00 Kg.|0",
          "Vc > Vc1=0.29\x95l\x95(fc')\xBD\x95" "bw\x95" "d\x95(1+0.29\x95Nu/Ag)\xBD=12000.00 Kg.   => Vc=Vc1|0"}},
        {"detailed compression, Mm > 0, below Vc1, fractions", 200, true,
         [&](RisulSez2& r) { compressione(r), r.vCAlt = 11000; },
         {"Mm=Mu-Nu\x95(4\x95h-d)/8=2000000.00 Kg\x95mm. > 0|0",
          "Vc= (l\x95(fc')\xBD + 120\x95rw\x95Vu\x95" "d/Mm)\x95" "bw\x95" "d/7 =11000.00 Kg.|0",
          "Vc < 0.3\x95l\x95(fc')\xBD\x95" "bw\x95" "d\x95(1+0.3\x95Nu/Ag)\xBD=12000.00 Kg.|0"}},
        {"detailed compression, Mm < 0: Vc = Vc1, decimals", 108, true, [&](RisulSez2& r) { compressione(r), r.mMTaglio = -2e5; },
         {"Mm=Mu-Nu\x95(4\x95h-d)/8=-2000000.00 Kg\x95mm. < 0|0",
          "Vc=0.29\x95l\x95(fc')\xBD\x95" "bw\x95" "d\x95(1+0.29\x95Nu/Ag)\xBD=12000.00 Kg.|0"}},
        {"detailed compression, Mm < 0: Vc = Vc1, fractions", 200, true, [&](RisulSez2& r) { compressione(r), r.mMTaglio = -2e5; },
         {"Mm=Mu-Nu\x95(4\x95h-d)/8=-2000000.00 Kg\x95mm. < 0|0",
          "Vc=0.3\x95l\x95(fc')\xBD\x95" "bw\x95" "d\x95(1+0.3\x95Nu/Ag)\xBD=12000.00 Kg.|0"}},
    };
    // Every case starts from a fresh taglio() record because the preparers change it. formGenCorte
    // is set before scrivi, since the block reads the option while writing.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        q.datiOpzioni->formGenCorte = c.dettagliate ? 1 : 0;
        RisulSez2 r = taglio();
        c.prepara(r);
        int esito = -1;
        const auto out = scrivi(c.norma, r, taglioAci, &esito);
        // The block returns 1 for every case here, including the one where the concrete share
        // comes out negative and is set to zero.
        EXPECT_EQ(esito, 1);
        ASSERT_GE(out.size(), 2u);
        // The heading and data lines come only from fields no preparer touches, so they are the
        // same for every case.
        EXPECT_EQ(out[0], "VERIFICA TAGLIO (fc'=280.00 Kg/cm\xB2, (fc')\xBD =53.42 Kg/cm\xB2, l=1.0000)|0");
        EXPECT_EQ(out[1], "comb.: 1; Vu=20000.00 Kg; d=460.00 mm; bw=300.00 mm; h=500.00 mm; rw=0.0073|0");
        EXPECT_TRUE(inSequenza(out, c.attese));
    }
}

// The steel share: beyond the strut limit (red), within it with Av/s, and
// the three ways of needing no shear steel.
TEST_F(OutSezRtfSSlAciTest, ShearSteelShareAndItsLimit) {
    // The cases compare only the closing lines of the shear block, so the concrete-share lines
    // before them are not checked here.
    struct Caso {
        const char* nome;
        int norma;
        std::function<void(RisulSez2&)> prepara;
        std::vector<std::string> attese;  // the closing lines
    };
    // vS follows Vu / phi - Vc: 5000 / 0.75 - 12000 = -5333 and 4000 / 0.75 - 12000 = -6667, with
    // Vu compared to phi Vc / 2 = 4500. esitoTaglio -3 selects the red outcome, and
    // armTaglioNonNec picks between "not needed" and the minimum steel.
    const Caso casi[] = {
        {"beyond Vs,max, decimals", 108, [](RisulSez2& r) { r.vS = 60000, r.esitoTaglio = -3; },
         {"Vs=Vu/\xD8-Vc=60000.00 Kg|0",
          "Vs  >  0.66\x95(fc')\xBD\x95" "bw\x95" "d=48000.00 Kg    =>  *****  SEZIONE NON ADATTA  *****|0",
          "*** VERIFICA NEGATIVA ***|4"}},
        {"beyond Vs,max, fractions", 200, [](RisulSez2& r) { r.vS = 60000, r.esitoTaglio = -3; },
         {"Vs=Vu/\xD8-Vc=60000.00 Kg|0",
          "Vs  >  (2/3)\x95(fc')\xBD\x95" "bw\x95" "d=48000.00 Kg    =>  **** SEZIONE NON ADATTA ****|0",
          "*** VERIFICA NEGATIVA ***|4"}},
        // Av/s = 14000 x 100 / (46 x 4200) = 7.246 cm2/m.
        {"within Vs,max", 300, [](RisulSez2&) {},
         {"Vu > \xD8\x95Vc  - Area staffe per il taglio (Comb. n.ro 1) (fyt=4200.00 Kg/cm\xB2)|0",
          "Vs=Vu/\xD8-Vc=14000.00 Kg;  d=460.00 mm; bw=300.00 mm|0",
          "Vs  <  (2/3)\x95(fc')\xBD\x95" "bw\x95" "d=48000.00 Kg    =>   VERIFICA POSITIVA |0",
          "da Vs=Av\x95" "fyt\x95" "d/s  si ottiene: (Av/s)=0.725 mm\xB2/mm=7.25 cm\xB2/m|0"}},
        // phi Vc / 2 = 0.75 x 12000 / 2 = 4500 kg.
        {"above phi Vc / 2: the minimum", 108, [](RisulSez2& r) { r.vEd = 5000, r.vS = -5333; },
         {"Vu > \xD8\x95Vc/2=4500.00 Kg  &  Vu < \xD8\x95Vc   =>  (Av/s)=0  Si inserisce solo l'armatura minima a "
          "taglio|0"}},
        {"below phi Vc / 2: not needed", 108, [](RisulSez2& r) { r.vEd = 4000, r.vS = -6667, r.armTaglioNonNec = 1; },
         {"Vu  <  \xD8\x95Vc/2=4500.00 Kg    =>   (Av/s)=0  Armatura a taglio non necessaria  |0"}},
        {"Vu = 0, not needed", 108, [](RisulSez2& r) { r.vEd = 0, r.vS = -12000, r.armTaglioNonNec = 1; },
         {"Vu=0   =>  (Av/s)=0.0f cm\xB2/m  Armatura a taglio non necessaria|0"}},
        {"Vu = 0, reinforced always", 108, [](RisulSez2& r) { r.vEd = 0, r.vS = -12000, r.armTaglioNonNec = 0; },
         {"Vu=0   =>  (Av/s)=0.0f cm\xB2/m  Si inserisce solo l'armatura minima a taglio|0"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        RisulSez2 r = taglio();
        c.prepara(r);
        const auto out = scrivi(c.norma, r, taglioAci);
        ASSERT_GE(out.size(), c.attese.size());
        // The tail of the output is copied into its own vector. The ASSERT before it ensures there
        // are at least as many lines as expected, so the start iterator stays inside out.
        const std::vector<std::string> fine(out.end() - static_cast<long>(c.attese.size()), out.end());
        EXPECT_EQ(fine, c.attese);
    }
}

namespace {

// The governing torsion of the beam: Tu = 1.5 t m above Tcr/4.
RisulSez2 torsione() {
    // Units are cm and kg. tSd 150000 kg cm is Tu=1500000.00 kg mm, tCr4 46767.7 is 467677.00,
    // tuRed 100000 is 1000000.00, aOh 1083.36 cm2 is 108336.00 mm2 and pH 137.6 cm is 1376.00 mm.
    // asTorsione 2.59 cm2/m is printed as 0.259 mm2/mm.
    RisulSez2 r;
    r.metodo = 1;
    r.combTorsione = 1;
    r.tSd = 150000;
    r.nBracci = 2;
    r.radFc = 53.42;
    r.lambdaCls = 1;
    r.aCp = 1500;
    r.pCp = 160;
    r.areaCls = 1500;
    r.tCr4 = 46767.7;
    r.tuRed = 100000;
    // With torsion taken into account and esitoTorsione 1, the default record reaches the stirrup
    // and longitudinal-bar lines. The neglected cases clear this flag.
    r.torsioneConsiderata = 1;
    r.vUTors = 8000;
    r.bwTors = 30;
    r.dTors = 46;
    r.aOh = 1083.36;
    r.pH = 137.6;
    r.vCTors = 12000;
    r.sezionePiena = 1;
    r.tensTors = 1.16;
    r.tensLimTors = 3.26;
    r.esitoTorsione = 1;
    r.asTorsione = 2.59;
    r.atS2 = 1.27;
    r.atS3 = 1.18;
    r.aL = 3.56;
    r.aLMin = 4.46;
    return r;
}

}  // namespace

// Neglected, failed (solid, thin and thick hollow) and satisfied torsion,
// with the redistributed torsion and the axial term by code.
TEST_F(OutSezRtfSSlAciTest, TorsionBlockByCodeAndSection) {
    // Shared start of the strut-check data line. The thin hollow case appends the wall thickness,
    // bTors 5 cm printed as t=50.00 mm, before the closing bracket.
    const std::string dati = "(Vu=8000.00 Kg; bw=300.00 mm; d=460.00 mm; Aoh=108336.00 mm\xB2; ph=1376.00 mm, Vc=12000.00 Kg";
    struct Caso {
        const char* nome;
        int norma;
        bool ridistribuzione;
        std::function<void(RisulSez2&)> prepara;
        int esito;
        std::vector<std::string> attese;
    };
    // The expected esito is 1 for neglected and satisfied torsion and 0 when the struts fail
    // (esitoTorsione -3). The redistributed cases also show the axial term, whose form depends on
    // the code number.
    const Caso casi[] = {
        {"neglected, decimals", 108, false, [](RisulSez2& r) { r.torsioneConsiderata = 0; }, 1,
         {"comb.: 1; Tu=1500000.00 Kg\x95mm;|0",
          "Nu=0.00 Kg; Acp=150000.00 mm\xB2; Pcp=1600.00 mm; Ag=150000.00 mm\xB2|0",
          "Tcr/4=0.083\x95\xD8\x95l\x95(fc')\xBD\x95" "Acp\xB2/Pcp=467677.00 Kg\x95mm;|0",
          "Tu < Tcr/4  =>  Gli effetti della torsione vengono trascurati|0"}},
        // Nu positive in compression, as the formulas read it.
        {"redistributed with axial force, fractions", 200, true,
         [](RisulSez2& r) { r.torsioneConsiderata = 0, r.nUTors = -50000; }, 1,
         {"comb.: 1; Tu=1500000.00 Kg\x95mm;  Tu red=(1/3)\x95\xD8\x95l\x95(fc')\xBD\x95(Acp\xB2/Pcp)\x95"
          "(1+3\x95Nu/(Ag\x95l\x95(fc')\xBD))\xBD=1000000.00 Kg\x95mm|0",
          "Nu=50000.00 Kg; Acp=150000.00 mm\xB2; Pcp=1600.00 mm; Ag=150000.00 mm\xB2|0",
          "Tcr/4=(1/12)\x95\xD8\x95l\x95(fc')\xBD\x95(Acp\xB2/Pcp)\x95(1+3\x95Nu/(Ag\x95l\x95(fc')\xBD))\xBD=467677.00 "
          "Kg\x95mm|0",
          "Tu red < Tcr/4  =>  Gli effetti della torsione vengono trascurati|0"}},
        {"redistributed with axial force, decimals", 105, true, [](RisulSez2& r) { r.nUTors = -50000; }, 1,
         {"comb.: 1; Tu=1500000.00 Kg\x95mm;  Tu red=0.33\x95\xD8\x95l\x95(fc')\xBD\x95(Acp\xB2/Pcp)\x95"
          "(1+Nu/(0.33\x95" "Ag\x95l\x95(fc')\xBD))\xBD=1000000.00 Kg\x95mm|0"}},
        {"solid section beyond the limit", 108, false, [](RisulSez2& r) { r.esitoTorsione = -3, r.tensTors = 3.5; },
         0,
         {dati + ")|0",
          "( (Vu/(bw\x95" "d))\xB2 + (Tu\x95ph/(1.7\x95" "Aoh\xB2))\xB2 )\xBD=3.50   >  \xD8 \x95(Vc/(bw\x95"
          "d) + 0.66\x95(f'c)\xBD)=3.26|0",
          "Verifica bielle cls compresse:   *** VERIFICA NEGATIVA *** - SEZIONE DA RIDIMENSIONARE|4"}},
        {"thin hollow section beyond the limit", 200, false,
         [](RisulSez2& r) { r.esitoTorsione = -3, r.tensTors = 3.5, r.sezionePiena = 0, r.bTors = 5; }, 0,
         {dati + ";  t=50.00 mm)|0",
          "Vu/(bw\x95" "d) + Tu/(1.7\x95t\x95" "Aoh)=3.50  >  \xD8 \x95(Vc/(bw\x95" "d) + (2/3)\x95(f'c)\xBD)=3.26|0",
          "Verifica bielle cls compresse:   *** VERIFICA NEGATIVA *** - SEZIONE DA RIDIMENSIONARE|4"}},
        // 1.16 and 3.26 MPa are 11.82 and 33.23 kg/cm2.
        {"thick hollow section, satisfied, decimals", 108, false, [](RisulSez2& r) { r.sezionePiena = 0; }, 1,
         {dati + ")|0",
          "Vu/(bw\x95" "d) + Tu\x95ph/(1.7\x95" "Aoh\xB2)=11.82 Kg/cm\xB2  <  \xD8 \x95(Vc/(bw\x95"
          "d) + 0.66\x95(f'c)\xBD)=33.23 Kg/cm\xB2|0",
          "Verifica bielle cls compresse:   VERIFICA POSITIVA|0", "Armatura staffe:|0",
          "(At/s)'=Tu/(2\x95\xD8\x95" "Aoh\x95" "0.85\x95" "fyt\x95" "cot(45\xB0))=0.259 mm\xB2/mm=2.59 cm\xB2/m|0",
          "(At/s)''= ( 0.35\x95" "bw/fyt - Av/s)/NL=0.127 mm\xB2/mm=1.27 cm\xB2/m|0",
          "(At/s)'''= ( 0.062\x95(f'c)\xBD\x95" "bw/fyt - Av/s)/NL=0.118 mm\xB2/mm=1.18 cm\xB2/m|0",
          "(At/s)=max((At/s)', (At/s)'', (At/s)''')=0.259 mm\xB2/mm=2.59 cm\xB2/m|0",
          "Armatura longitudinale addizionale:|0",
          "Al=(At/s)'\x95(fyt/fy)\x95ph\x95" "cot\xB2(45\xB0)=356.00 mm\xB2=3.56 cm\xB2|0",
          "Al,min=0.42\x95(f'c)\xBD\x95" "Acp/fy - max(At/s, 0.175\x95" "bw/fyt)\x95ph\x95" "fyt/fy=446.00 mm\xB2=4.46 "
          "cm\xB2|0"}},
        {"solid section, satisfied, fractions", 300, false, [](RisulSez2&) {}, 1,
         {"( (Vu/(bw\x95" "d))\xB2 + (Tu\x95ph/(1.7\x95" "Aoh\xB2))\xB2 )\xBD=11.82 Kg/cm\xB2   <  \xD8 \x95(Vc/(bw\x95"
          "d) + (2/3)\x95(f'c)\xBD)=33.23 Kg/cm\xB2|0",
          "Verifica bielle cls compresse:   VERIFICA POSITIVA|0", "Armatura staffe:|0",
          "(At/s)'=Tu/(2\x95\xD8\x95" "Aoh\x95" "0.85\x95" "fyt\x95" "cot(45\xB0))=0.259 mm\xB2/mm=2.59 cm\xB2/m|0",
          "(At/s)''= ( 0.33\x95" "bw/fyt - Av/s)/NL=0.127 mm\xB2/mm=1.27 cm\xB2/m|0",
          "(At/s)'''= ( (1/16)\x95(f'c)\xBD\x95" "bw/fyt - Av/s)/NL=0.118 mm\xB2/mm=1.18 cm\xB2/m|0",
          "(At/s)=max((At/s)', (At/s)'', (At/s)''')=0.259 mm\xB2/mm=2.59 cm\xB2/m|0",
          "Armatura longitudinale addizionale:|0",
          "Al=(At/s)'\x95(fyt/fy)\x95ph\x95" "cot\xB2(45\xB0)=356.00 mm\xB2=3.56 cm\xB2|0",
          "Al,min=(5/12)\x95(f'c)\xBD\x95" "Acp/fy - max(At/s, (1/6)\x95" "bw/fyt)\x95ph\x95" "fyt/fy=446.00 mm\xB2=4.46 "
          "cm\xB2|0"}},
    };
    // redisTors is set before each run because it changes the first data line to include Tu red.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        q.datiOpzioni->redisTors = c.ridistribuzione ? 1 : 0;
        RisulSez2 r = torsione();
        c.prepara(r);
        int esito = -1;
        const auto out = scrivi(c.norma, r, torsioneAci, &esito);
        EXPECT_EQ(esito, c.esito);
        ASSERT_FALSE(out.empty());
        // NL=2 comes from nBracci, and the material values from SetUp, so this heading is the same
        // in every case.
        EXPECT_EQ(out[0],
                  "VERIFICA TORSIONE (fc'=280.00 Kg/cm\xB2, (fc')\xBD =53.42 Kg/cm\xB2, l=1.0000, N.ro bracci: NL=2)|0");
        EXPECT_TRUE(inSequenza(out, c.attese));
    }
}

namespace {

// The stirrup design of a beam that needs shear steel: Av/s = 7.33 cm2/m.
RisulSez2 staffe() {
    // Starts from the governing shear record and marks it as a beam that needs shear steel. With
    // avS 7.33 cm2/m and two legs of 50.2655 mm2 the pitch is s = 2 x 100 x 0.50265 / 7.33 = 13.72
    // cm.
    RisulSez2 r = taglio();
    r.trave = 1;
    r.armTaglioNonNec = 0;
    r.nBracci = 2;
    r.avS = 7.33;
    r.passoStaffe = 13.72;
    r.hUtile = 46;
    r.lMin = 30;
    r.diamMinLong = 1.6;
    // All three torsion outcomes are set to 1 by a chained assignment, so the pitch block is not
    // cut short by a failed check.
    r.esitoTorsione = r.esitoArmTorsione = r.esitoTaglioTorsione = 1;
    return r;
}

}  // namespace

// The pitch limits by code: smax 60 (40 for code 200) halved beyond
// 0.33 sqrt(fc') bw d, the torsion limits, and the column ties of 16 bar
// diameters (12 for code 200). 0.33 x 53.42 x 30 x 46 = 24327.47 kg.
TEST_F(OutSezRtfSSlAciTest, StirrupPitchLimitsByCode) {
    // vS 14000 from the base record is below 24327.47 kg, giving d/2 = 23.00 cm. A vS of 30000
    // exceeds it and gives d/4 = 11.50 cm, with the upper limit halved to 30 cm, or to 20 cm for
    // code 200.
    const std::string d2 = "s<= d/2= 46.00/2 = 23.00 cm    (Vs<0.33\x95(fc')\xBD\x95" "bw\x95" "d=24327.47 Kg)|0";
    const std::string d4 = "s<= d/4= 46.00/4 = 11.50 cm    (Vs>0.33\x95(fc')\xBD\x95" "bw\x95" "d=24327.47 Kg)|0";
    struct Caso {
        const char* nome;
        int norma;
        std::function<void(RisulSez2&, Quarvo2Base&)> prepara;
        std::vector<std::string> attese;
    };
    // In the torsion case the required steel becomes 0.733 + 0.259 x 2 legs = 1.251 mm2/mm, so s =
    // 100 x 2 x 0.50265 / 12.51 = 8.04 cm. ph / 8 is 137.6 / 8 = 17.20 cm. Column limits: 16 x
    // 1.60 = 25.60 cm, 12 x 1.60 = 19.20 cm and 48 x 0.80 = 38.40 cm.
    const Caso casi[] = {
        // sqrt(fc') = 5.2405 MPa, fyt = 412.02 MPa, bw = 300 mm:
        // 0.062 x 5.2405 x 300 / 412.02 = 0.237, 0.35 x 300 / 412.02 = 0.255 mm2/mm;
        // s = 2 x 100 x 0.50265 / 7.33 = 13.72 cm.
        {"beam, decimals, 60 cm", 108, [](RisulSez2&, Quarvo2Base&) {},
         {"Avs=max((Av/s), 0.062\x95(fc')\xBD\x95" "bw/fyt, 0.35\x95" "bw/fyt)=max(0.733,0.237,0.255)=0.733 "
          "mm\xB2/mm=7.33 cm\xB2/m|0",
          "s= 100\x95NL\x95" "A1s/Avs= 13.72 cm|0", d2, "s<= 60.00 cm|0"}},
        // 5.2405 x 0.625 x 300 / 412.02 = 0.238, 300 x 3.3 / 412.02 = 0.240 mm2/mm.
        {"beam, fractions, 40 cm", 200, [](RisulSez2&, Quarvo2Base&) {},
         {"Avs=max((Av/s), (fc')\xBD\x95" "bw/(16\x95" "fyt), 0.33\x95" "bw/fyt)=max(0.733,0.238,0.240)=0.733 "
          "mm\xB2/mm= 7.33 cm\xB2/m|0",
          "s= 100\x95NL\x95" "A1s/Avs= 13.72 cm|0", d2, "s<= 40.00 cm|0"}},
        {"beam, code 300 keeps 60 cm", 300, [](RisulSez2&, Quarvo2Base&) {}, {d2, "s<= 60.00 cm|0"}},
        {"halved beyond 0.33 sqrt(fc') bw d, decimals", 108, [](RisulSez2& r, Quarvo2Base&) { r.vS = 30000; },
         {d4, "s<= 30.00 cm|0"}},
        {"halved, code 200", 200, [](RisulSez2& r, Quarvo2Base&) { r.vS = 30000; }, {d4, "s<= 20.00 cm|0"}},
        {"torsion steel: ph / 8 and 30 cm", 108,
         [](RisulSez2& r, Quarvo2Base&) {
             // The torsion results are added to the stirrup record, so the block sums Av/s and
             // At/s per leg and adds the ph / 8 and 30 cm limits.
             r.combTorsione = 1, r.asTorsione = 2.59, r.atS2 = 1.27, r.atS3 = 1.18, r.torsioneConsiderata = 1;
             r.pH = 137.6;
         },
         {"(Avs+Ats)=max((Av/s)+(At/s)\x95NL, 0.062\x95(fc')\xBD\x95" "bw/fyt, 0.35\x95"
          "bw/fyt)=max(1.251,0.237,0.255)=1.251 mm\xB2/mm=12.51 cm\xB2/m|0",
          "s= 100\x95NL\x95" "A1s/(Avs+Ats)= 8.04 cm|0", d2, "s<= 60.00 cm|0", "s<= ph/8=17.20 cm|0",
          "s<= 30 cm|0"}},
        // A column that needs no stirrups for shear: only its tie limits.
        {"column, decimals: 16 db and 48 dbs", 108,
         [](RisulSez2& r, Quarvo2Base&) { r.trave = 0, r.armTaglioNonNec = 1, r.combTaglio = 0; },
         {"con l'asse ortogonale all'asse neutro, inferiore a 45\xB0.|0", "s<= 16\x95" "db=16\x95" "1.60=25.60 cm|0",
          "s<= 48\x95" "dbs=48\x95" "0.80=38.40 cm|0", "s<= Lmin=30.00 cm|0"}},
        {"column, code 200: 12 db and 48 dbe", 200,
         [](RisulSez2& r, Quarvo2Base&) { r.trave = 0, r.armTaglioNonNec = 1, r.combTaglio = 0; },
         {"con l'asse ortogonale all'asse neutro, inferiore a 45\xB0.|0", "s<= 12\x95" "db=12\x95" "1.60=19.20 cm|0",
          "s<= 48\x95" "dbe=48\x95" "0.80=38.40 cm|0", "s<= Lmin=30.00 cm|0"}},
        {"circular column, code 300: 16 db, 48 dbe and the radius", 300,
         [](RisulSez2& r, Quarvo2Base& q) {
             // A column that needs no shear stirrups and has no shear combination. Its block lists
             // only the tie-spacing limits.
             r.trave = 0, r.armTaglioNonNec = 1, r.combTaglio = 0;
             // The preparer receives q so it can switch the shape to circular; base 20 is then
             // printed as the radius limit R = 20.00 cm.
             q.formaSez->tipoForma = TipoForma::Circolare, q.formaSez->base = 20;
         },
         {"s<= 16\x95" "db=16\x95" "1.60=25.60 cm|0", "s<= 48\x95" "dbe=48\x95" "0.80=38.40 cm|0",
          "s<= R =20.00 cm|0"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The circular case leaves its shape in q, so the shape is reset before every case.
        q.formaSez->tipoForma = TipoForma::Rettangolare;
        RisulSez2 r = staffe();
        c.prepara(r, q);
        int esito = -1;
        const auto out = scrivi(c.norma, r, passoAci, &esito);
        EXPECT_EQ(esito, 1);
        ASSERT_GE(out.size(), 3u);
        EXPECT_EQ(out[0], "VERIFICA PASSO STAFFE. (N.ro bracci: NL=2, Area singola staffa: A1s=50.2655 mm\xB2)|0");
        EXPECT_TRUE(inSequenza(out, c.attese));
        // Column cases must print no line containing the required-steel term, only the tie limits.
        if (r.trave == 0) {
            for (const auto& riga : out) EXPECT_EQ(riga.find("Avs"), std::string::npos) << riga;
        }
    }
}

// No stirrup lines when the struts fail or a beam needs no stirrups; a
// failure of the longitudinal torsion bars leaves the block as it is.
TEST_F(OutSezRtfSSlAciTest, NoStirrupBlockWithoutDesign) {
    // Each preparer, failed shear struts, failed torsion struts or a beam with no shear steel
    // needed, makes the pitch block write nothing and return 0.
    const std::function<void(RisulSez2&)> casi[] = {
        [](RisulSez2& r) { r.esitoTaglio = -3; },
        [](RisulSez2& r) { r.esitoTorsione = -3; },
        [](RisulSez2& r) { r.armTaglioNonNec = 1; },
    };
    // The counter only labels the failing preparer in the trace.
    int i = 0;
    for (const auto& prepara : casi) {
        SCOPED_TRACE(i++);
        RisulSez2 r = staffe();
        prepara(r);
        int esito = -1;
        EXPECT_TRUE(scrivi(108, r, passoAci, &esito).empty());
        EXPECT_EQ(esito, 0);
    }
    // Keeps the full output of the unchanged record as the reference for the loop below.
    RisulSez2 r = staffe();
    const auto intero = scrivi(108, r, passoAci);
    // The same record is reused and only esitoArmTorsione changes. Each of these three values must
    // give exactly the reference lines and esito 1.
    for (int e : {-4, -5, -6}) {
        r.esitoArmTorsione = e;
        int esito = -1;
        EXPECT_EQ(scrivi(108, r, passoAci, &esito), intero) << e;
        EXPECT_EQ(esito, 1) << e;
    }
}

// A missing web width and depth are completed as the calculation completes
// them: by the shape, else the calculation's fixed 20 cm with a line that says so.
TEST_F(OutSezRtfSSlAciTest, MissingWidthAndDepthTakeTheCalculationsFallback) {
    struct Caso {
        int tipo;
        double hUtile;
        double bw, d;
        bool righe;
    };
    // Rectangle with hUtile 0: bw = min(30, 50) = 30 and d = 50 - 3 = 47. With hUtile 44, d takes
    // that value. A generic shape falls back to 20 cm for both, with the warning lines, unless
    // hUtile supplies d.
    const Caso casi[] = {
        {TipoForma::Rettangolare, 0, 30, 47, false},  // min(b, h), h - 3
        {TipoForma::Rettangolare, 44, 30, 44, false},
        {TipoForma::Generica, 0, 20, 20, true},
        {TipoForma::Generica, 44, 20, 44, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.hUtile);
        q.formaSez->tipoForma = c.tipo;
        RisulSez2 r = staffe();
        // Both values are cleared so the pitch block has to complete them itself. Its results are
        // read back from dopo.
        r.bwStaffe = r.dStaffe = 0;
        r.hUtile = c.hUtile;
        const auto out = scrivi(108, r, passoAci);
        EXPECT_DOUBLE_EQ(dopo.bwStaffe, c.bw);
        EXPECT_DOUBLE_EQ(dopo.dStaffe, c.d);
        // The bw warning appears whenever the shape gives no width. The depth warning appears only
        // when hUtile is also zero.
        const bool bw = inSequenza(out, {"Non \xE8 stato possibile calcolare bw. Aggiungere un piccolo momento in "
                                         "direzione del taglio|0"});
        const bool d = inSequenza(out, {"Non \xE8 stato possibile calcolare l'altezza utile. Aggiungere un piccolo "
                                        "momento in direzione del taglio|0"});
        EXPECT_EQ(bw, c.righe);
        EXPECT_EQ(d, c.righe && c.hUtile == 0);
    }
}

namespace {

// Concatenates every run of every paragraph in the cell, so cells split into several runs compare
// as one string.
std::string cella(const TabellaRtf& t, int riga, int colonna) {
    std::string s;
    for (const auto& p : t.cella(riga, colonna).paragrafi)
        for (const auto& run : p.testi) s += run.testo;
    return s;
}

// A record of count ultimate combinations with their vectors.
RisulSez2 riepilogo(int count) {
    // Every per-combination vector is sized to count before the loop writes into it by index.
    // Signed values are printed as magnitudes: mxiSComb -500000 kg cm is 5000 kg m, mxiRComb
    // -1000000 is 10000, and nRd -200000 gives NRd=200000 in the legend.
    RisulSez2 r;
    r.metodo = 1;
    r.combFless = 1;
    r.nRd = -200000;
    r.nComb = count;
    for (auto* v : {&r.sicComb, &r.mnCostComb, &r.nSComb, &r.mxiSComb, &r.myiSComb, &r.nRComb, &r.mxiRComb,
                    &r.myiRComb, &r.afTesaComb, &r.afComprComb, &r.phiComb})
        v->assign(count, 0.0);
    for (int i = 0; i < count; ++i) {
        r.nSComb[i] = -10000;
        r.mxiSComb[i] = -500000;  // 5000 kg*m
        r.nRComb[i] = -10000;
        r.mxiRComb[i] = -1000000;
        r.phiComb[i] = 0.9;
        r.afTesaComb[i] = 6.03;
        r.afComprComb[i] = 2.01;
    }
    return r;
}

// The wrapper returns 1 to fit the Blocco signature. The summary is checked through the tables it
// writes, not through a returned result.
const Blocco riepilogoAci = [](BlocchiAci& b, FileRtf& f) {
    b.riepilogoSluAci(f);
    return 1;
};

}  // namespace

// The rows of the summary: a satisfied and a failed combination, the axial
// factor when it is the lower (phi Pn,max / Pu: the largest axial load holds
// phi already), no decimals beyond 99, a combination that did not converge
// (its actions, no resistances, "0.000", "N") and one without actions (no row).
TEST_F(OutSezRtfSSlAciTest, SummaryRowRules) {
    // Six combinations, each factor chosen to reach one row rule. -1e5 marks the one that did not
    // converge (printed "0.000", V "N"), and 150 is printed with no decimals. Combination 5 has no
    // actions and produces no row, so the rows read 1, 2, 3, 4, 6.
    RisulSez2 r = riepilogo(6);
    const double sic[] = {1.5, 0.8, 2.0, -1e5, 3.0, 150};
    for (int i = 0; i < 6; ++i) r.sicComb[i] = sic[i];
    r.nSComb[2] = -150000;  // 200000 / 150000 = 1.33 < 2
    r.phiComb[2] = 0.65;
    r.nSComb[4] = 0, r.mxiSComb[4] = 0;  // no actions
    r.mnCostComb[5] = 1;
    r.nSComb[5] = -1000;  // 200000 / 1000 = 200 > 150
    // The number of load combinations in the model matches the record's six.
    q.sollSlu->numComb = 6;
    scrivi(108, r, riepilogoAci);
    const auto t = tabelle();
    // The first table holds the title line, the second the legend and the third, named "2", the
    // summary rows.
    ASSERT_EQ(t.size(), 3u);
    ASSERT_EQ(t[2]->nome, "2");
    const TabellaRtf& tab = *t[2]->tabella;
    ASSERT_EQ(tab.numColonne(), 13);
    ASSERT_EQ(tab.numRighe(), 8);  // two headings, five rows, the closing row
    const std::vector<std::string> intestazione{"cb",   "Nu",   "Mxiu", "Myiu", "Nn", "Mxin", "Myin",
                                                "\xD8", "sic.", "Aft",  "Afc",  "T",  "V"};
    const std::vector<std::string> unita{"n.ro", "(Kg)", "(Kgm)", "(Kgm)", "(Kg)", "(Kgm)", "(Kgm)",
                                         "",     "",     "(cm\xB2)", "(cm\xB2)", "", ""};
    for (int j = 0; j < 13; ++j) {
        EXPECT_EQ(cella(tab, 0, j), intestazione[j]);
        EXPECT_EQ(cella(tab, 1, j), unita[j]);
    }
    // Row 3 shows the axial factor 1.33 with T "C", because it is below the stored 2.0. Row 2 is
    // flagged "*" for its factor 0.80. Row 6 has mnCostComb set and shows T "M"; its axial ratio
    // of 200 stays above 150, so the factor 150 is kept.
    const std::vector<std::vector<std::string>> attese{
        {"1", "10000", "5000", "0", "10000", "10000", "0", "0.90", " 1.50", "6.03", "2.01", "N", " "},
        {"2", "10000", "5000", "0", "10000", "10000", "0", "0.90", " 0.80", "6.03", "2.01", "N", "*"},
        {"3", "150000", "5000", "0", "10000", "10000", "0", "0.65", " 1.33", "6.03", "2.01", "C", " "},
        {"4", "10000", "5000", "0", "0", "0", "0", "0.90", "0.000", "6.03", "2.01", " ", "N"},
        {"6", "1000", "5000", "0", "10000", "10000", "0", "0.90", "  150", "6.03", "2.01", "M", " "},
    };
    for (std::size_t i = 0; i < attese.size(); ++i)
        for (int j = 0; j < 13; ++j) {
            // The trace names row and column, so one wrong cell is easy to find among the 65
            // checked.
            SCOPED_TRACE(testing::Message() << i << " " << j);
            EXPECT_EQ(cella(tab, int(i) + 2, j), attese[i][static_cast<std::size_t>(j)]);
        }
    // Combination 2 fails, so the closing row is written in red.
    const auto& chiusura = tab.cella(7, 0).paragrafi.at(0).testi.at(0);
    EXPECT_EQ(chiusura.stile, StileRel::Rosso);
    EXPECT_EQ(chiusura.testo, "*** Non tutte le combinazioni sono verificate a sforzo normale e flessione SLU");
    // The closing row is a single cell merged across all 13 columns.
    EXPECT_EQ(tab.cella(7, 0).colonneUnite, 13);
    // The legend: every line has its text, the largest axial load in it.
    std::string legenda;
    for (const auto& p : t[1]->tabella->cella(0, 0).paragrafi)
        for (const auto& run : p.testi) legenda += run.testo;
    // The legend must contain no placeholder text; the largest axial load appears in it as
    // NRd=200000.
    EXPECT_EQ(legenda.find("Not Assigned"), std::string::npos) << legenda;
    EXPECT_NE(legenda.find("Nn, Mxin, Myin: azioni resistenti"), std::string::npos) << legenda;
    EXPECT_NE(legenda.find("(NRd=200000  Kg)"), std::string::npos) << legenda;
    EXPECT_NE(cella(*t[0]->tabella, 0, 0).find("Fattore di sicurezza per sforzo normale e flessione"),
              std::string::npos);
}

// Every other combination satisfied, one not converged: the closing row is
// red, a combination without a factor is not verified. With the forces in tonnes the summary prints two decimals, and the legend
// the same unit.
TEST_F(OutSezRtfSSlAciTest, SummaryInTonnesAndRedWhenOneDidNotConverge) {
    // One satisfied combination and one that did not converge, which makes the closing row red.
    RisulSez2 r = riepilogo(2);
    r.sicComb[0] = 1.5;
    r.sicComb[1] = -1e5;
    q.sollSlu->numComb = 2;
    // sollecitazioniK is shared state outside the fixture. It is saved, set to 1 for tonnes during
    // this single call, and restored right after, so the other tests keep kg.
    const int prima = sollecitazioniK;
    sollecitazioniK = 1;
    scrivi(200, r, riepilogoAci);
    sollecitazioniK = prima;
    const auto t = tabelle();
    ASSERT_EQ(t.size(), 3u);
    const TabellaRtf& tab = *t[2]->tabella;
    ASSERT_EQ(tab.numRighe(), 5);
    EXPECT_EQ(cella(tab, 1, 1), "(Ton)");
    EXPECT_EQ(cella(tab, 1, 2), "(Tonm)");
    // 10000 kg becomes 10.00 Ton and 5000 kg m becomes 5.00 Ton m, with two decimals in tonnes.
    EXPECT_EQ(cella(tab, 2, 1), "10.00");
    EXPECT_EQ(cella(tab, 2, 2), "5.00");
    EXPECT_EQ(cella(tab, 3, 1), "10.00");
    // The row of the non-converged combination keeps its actions but prints 0.00 for the
    // resistance and "N" in the last column.
    EXPECT_EQ(cella(tab, 3, 4), "0.00");
    EXPECT_EQ(cella(tab, 3, 12), "N");
    const auto& chiusura = tab.cella(4, 0).paragrafi.at(0).testi.at(0);
    EXPECT_EQ(chiusura.stile, StileRel::Rosso);
    EXPECT_EQ(chiusura.testo, "*** Non tutte le combinazioni sono verificate a sforzo normale e flessione SLU");
    std::string legenda;
    for (const auto& p : t[1]->tabella->cella(0, 0).paragrafi)
        for (const auto& run : p.testi) legenda += run.testo;
    EXPECT_NE(legenda.find("(NRd=200.00 Ton)"), std::string::npos) << legenda;
}

// Without a bending check (combFless 0) no combination has a factor,
// whatever is stored: every row is "N" and the closing row is red.
TEST_F(OutSezRtfSSlAciTest, SummaryWithoutBendingCheckIsNotVerified) {
    // combFless 0 means no bending check: both rows print factor 0.000 and "N", although sicComb
    // holds 0.5 and 1.5.
    RisulSez2 r = riepilogo(2);
    r.combFless = 0;
    r.sicComb[0] = 0.5;
    r.sicComb[1] = 1.5;
    q.sollSlu->numComb = 2;
    scrivi(108, r, riepilogoAci);
    const auto t = tabelle();
    ASSERT_EQ(t.size(), 3u);
    const TabellaRtf& tab = *t[2]->tabella;
    ASSERT_EQ(tab.numRighe(), 5);
    for (int riga : {2, 3}) {
        EXPECT_EQ(cella(tab, riga, 8), "0.000");
        EXPECT_EQ(cella(tab, riga, 12), "N");
    }
    EXPECT_EQ(tab.cella(4, 0).paragrafi.at(0).testi.at(0).stile, StileRel::Rosso);
}

// The column steel limits at their edges (1 % and 8 % of Ag count as
// within), the beam minimum of the combination that governs it, and no
// block for a beam that no combination held to it (every one left it
// entirely compressed).
TEST_F(OutSezRtfSSlAciTest, LongitudinalReinforcementLimits) {
    // With Ag 1500 cm2 the column limits are 1 % = 15 cm2 and 8 % = 120 cm2. Passing exactly 15
    // and exactly 120 checks that both edges count as within.
    const Blocco armatura15 = [](BlocchiAci& b, FileRtf& f) { return b.verificaArmaturaAci(f, 15.0); };
    const Blocco armatura120 = [](BlocchiAci& b, FileRtf& f) { return b.verificaArmaturaAci(f, 120.0); };
    RisulSez2 r;
    r.metodo = 1;
    r.trave = 0;
    r.combFless = 1;
    r.areaCls = 1500;
    r.esitoArmLong = 1;
    EXPECT_EQ(scrivi(108, r, armatura15),
              (std::vector<std::string>{"VERIFICA ARMATURA LONGITUDINALE: (Ast=15.00 cm\xB2;  Ag=1500.00 cm\xB2)|0",
                                        "Ast > Ast,min=Ag\x95" "0.01=15.00 cm\xB2;    Ast < Ast,max=Ag\x95"
                                        "0.08=120.00 cm\xB2|0",
                                        "VERIFICA POSITIVA|0"}));
    // esitoArmLong -3 adds the insufficient bar diameter line (below 12 mm) and the red negative
    // outcome, while both area checks still pass.
    r.esitoArmLong = -3;
    const auto out = scrivi(108, r, armatura120);
    EXPECT_TRUE(inSequenza(out, {"Ast > Ast,min=Ag\x95" "0.01=15.00 cm\xB2;    Ast < Ast,max=Ag\x95" "0.08=120.00 cm\xB2|0",
                                 "Diametro barre insufficiente: \xD8 < 12.00 mm|0", "*** VERIFICA NEGATIVA ***|4"}));
    // A beam: As against max(0.25 sqrt(fc') bw d / fy, 1.4 bw d / fy), in mm2.
    r.trave = 1;
    // afTesaGov 4.02 cm2 is printed as 402.00 mm2 and compared with max(4.4, 4.6) = 4.6 cm2 =
    // 460.00 mm2. combAfTesa 2 names the governing combination.
    r.bt = 30, r.dUtile = 46, r.afTesaGov = 4.02, r.afMinTesa1 = 4.4, r.afMinTesa2 = 4.6, r.combAfTesa = 2;
    r.conArmMinima = 1, r.esitoArmLong = -1;
    EXPECT_TRUE(inSequenza(scrivi(108, r, armatura15),
                           {"VERIFICA ARMATURA LONGITUDINALE: (bw=300.00 mm; d=460.00 mm)|0",
                            "Armatura tesa (comb. 2): As=402.00 mm\xB2 < max(0.25\x95(fc')\xBD\x95" "bw\x95"
                            "d/fy, 1.4\x95" "bw\x95" "d/fy)=460.00 mm\xB2|0",
                            "*** VERIFICA NEGATIVA ***|4"}));
    r.esitoArmLong = 1;
    // At 460 mm2 the steel equals the minimum and is reported as meeting it (>=).
    r.afTesaGov = 4.6;
    EXPECT_TRUE(inSequenza(scrivi(108, r, armatura15),
                           {"Armatura tesa (comb. 2): As=460.00 mm\xB2 >= max(0.25\x95(fc')\xBD\x95" "bw\x95"
                            "d/fy, 1.4\x95" "bw\x95" "d/fy)=460.00 mm\xB2|0",
                            "VERIFICA POSITIVA|0"}));
    // Without a combination that requires the minimum, the beam gets no block at all.
    r.conArmMinima = 0;
    EXPECT_TRUE(scrivi(108, r, armatura15).empty());
    // A beam without bars has no tensile steel to compare: the block says the
    // steel is missing (it compared 0 with a requirement of no bar depth).
    const Blocco armatura0 = [](BlocchiAci& b, FileRtf& f) { return b.verificaArmaturaAci(f, 0.0); };
    // The block prints the Ast and Ag heading and a red "missing steel" line, with no comparison
    // line, even though trave is still 1.
    r.esitoArmLong = -1, r.conArmMinima = 1, r.afTesaGov = 0, r.afMinTesa1 = r.afMinTesa2 = 1e6;
    EXPECT_EQ(scrivi(108, r, armatura0),
              (std::vector<std::string>{"VERIFICA ARMATURA LONGITUDINALE: (Ast=0.00 cm\xB2;  Ag=1500.00 cm\xB2)|0",
                                        "Armatura longitudinale assente|4", "*** VERIFICA NEGATIVA ***|4"}));
}

// The largest axial load (tied and spiral columns) and the net tensile strain.
TEST_F(OutSezRtfSSlAciTest, MaximumAxialLoadAndNetTensileStrain) {
    // Two bars of 10 cm2 give Ast = 20.00 cm2, and the first load combination supplies Pu.
    q.ferri->numFerri = 2;
    q.ferri->aree[0] = q.ferri->aree[1] = 10.0;
    q.sollSlu->numComb = 1;
    q.sollSlu->n[0] = 250000;  // Pu, compression positive
    RisulSez2 r;
    r.metodo = 1;
    r.combNMax = 1;
    r.areaCls = 1500;
    // nRd -200000 is printed as phi Pn,max = 200000 kg. The safety factor line reads 200000 /
    // 250000 = 0.8000, not the stored fattSicurezza 1.5.
    r.nRd = -200000;
    r.esitoNMax = 0;
    r.fattSicurezza = 1.5;
    const Blocco nMax = [](BlocchiAci& b, FileRtf& f) { return b.verificaNMaxAci(f); };
    EXPECT_EQ(scrivi(108, r, nMax),
              (std::vector<std::string>{
                  "Comb. n.ro: 1; \xD8=0.65; Ag=1500.00 cm\xB2, Ast=20.00 cm\xB2, fc'=280.00 Kg/cm\xB2; fy=4200.00 Kg/cm\xB2|0",
                  "Pu=250000.00  >  \xD8\x95Pn,max=0.80\x95\xD8\x95[0.85\x95" "fc'\x95(Ag-Ast) + Ast\x95"
                  "fy]=200000.00 Kg   => *** VERIFICA NEGATIVA ***|4",
                  "Fattore di sicurezza per le azioni di compressione : (\xD8\x95Pn)/Pu=  0.8000   < 1|0",
                  "*** VERIFICA NEGATIVA ***|4"}));
    // The spiral option changes the printed phi to 0.75 and the coefficient to 0.85. Pu 100000 is
    // below 200000, so no factor line follows.
    q.datiOpzioni->opzioneCalcolo = 1;  // spiral
    q.sollSlu->n[0] = 100000;
    r.esitoNMax = 1;
    EXPECT_EQ(scrivi(108, r, nMax),
              (std::vector<std::string>{
                  "Comb. n.ro: 1; \xD8=0.75; Ag=1500.00 cm\xB2, Ast=20.00 cm\xB2, fc'=280.00 Kg/cm\xB2; fy=4200.00 Kg/cm\xB2|0",
                  "Pu=100000.00  <  \xD8\x95Pn,max=0.85\x95\xD8\x95[0.85\x95" "fc'\x95(Ag-Ast) + Ast\x95"
                  "fy]=200000.00 Kg   =>  VERIFICA POSITIVA|0"}));

    // With esitoEpsT 0 and conDeformAcciaio unset the strain block writes nothing. Once the flag
    // is set it prints the check, and 0.00350 < 0.004 is reported as negative.
    const Blocco epsT = [](BlocchiAci& b, FileRtf& f) { return b.verificaEpsTAci(f); };
    r.combEpsT = 1;
    r.epsTMax = 0.0035;
    r.esitoEpsT = 0;
    EXPECT_TRUE(scrivi(108, r, epsT).empty());  // the check was not made
    r.conDeformAcciaio = 1;
    // 0.10 x 280 x 1500 = 42000 kg.
    EXPECT_EQ(scrivi(108, r, epsT),
              (std::vector<std::string>{"VERIFICA PER ELEMENTI INFLESSI O CON Pu<0.10\x95" "fc'\x95" "Ag=42000.00 Kg|0",
                                        "Comb. nro 1;  Pu=100000.00 Kg;   et=-ef=0.00350 < 0.004 mm/mm|0",
                                        "*** VERIFICA NEGATIVA ***|4"}));
}
