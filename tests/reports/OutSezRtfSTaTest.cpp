#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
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
#include "reports/DocumentoRtf.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "tests/reports/RelazioneSlProva.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The allowable-stress part of the report: the lines written for records
// filled by hand, and the report of a job calculated on the user's road.

namespace {

// The expected lines as the document holds them: the Greek marker only
// switches the font of the letter after it.
std::string greca(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '\xA5'), s.end());
    return s;
}

std::vector<std::string> greche(std::vector<std::string> v) {
    for (auto& s : v) s = greca(s);
    return v;
}

struct RelazioneTa : RelazioneSl {
    using RelazioneSl::RelazioneSl;
    using OutSezRtfS::outRelTa;
};

class OutSezRtfSTaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        preparaLavoroRelazione(q, cartella);
        q.partiRelazione.fill(1);
        q.datiOpzioni->norma = 1;
        q.datiOpzioni->normSism = 0;
        q.datiOpzioni->tipoAnalisi = 0;
        q.datiOpzioni->cir65 = 0;
        q.datiOpzioni->posSez = 3;
        q.datiOpzioni->carConc = 0;
        q.formaSez->tipoForma = TipoForma::Rettangolare;
        q.formaSez->base = 30;
        q.formaSez->altezza = 50;
        generaRettangolo(*q.formaSez);
        q.ferri->numFerri = 4;
        q.ferri->posizioni[0] = {-11, -21};
        q.ferri->posizioni[1] = {11, -21};
        q.ferri->posizioni[2] = {11, 21};
        q.ferri->posizioni[3] = {-11, 21};
        for (int i = 0; i < 4; ++i) q.ferri->aree[i] = std::numbers::pi * 16.0 * 16.0 / 400.0;
        q.datiArma->diamStaffe = 8;
        impostaStiliOspite(doc);
        q.materiali->creaMaterialeDefault();
        q.datiMate->nomeMateriale = GestMateriali::nomeMaterialeDefault();
        m = q.materialeLavoro();
        m->tauC0 = 6;
        m->tauC1 = 18;
        m->tensAmmAcc = 2600;
        m->tensAmmStaffe = 2200;
    }
    // A beam whose checks are all satisfied: bending, shear and stirrups.
    static RisulSez2 travePositiva() {
        RisulSez2 r;
        r.metodo = 0;
        r.trave = 1;
        r.combFless = 1;
        r.esitoTensioni = 1;
        r.conArmMinima = 1;
        r.areaCls = 1500;
        r.esitoArmLong = 1;
        r.combAfTesa = 1;
        r.afTesa = 4.02;
        r.esitoDiamStaffe = 1;
        r.combTaglio = 1;
        r.tauMax = 4;
        r.vEd = 8000;
        r.sTauMax = 3000;
        r.bTauMax = 30;
        r.inerziaTaglio = 200000;
        r.sBaricentro = 5000;
        r.combStaffe = 1;
        r.forzaStaffeMax = 8800;
        r.bForzaStaffe = 30;
        r.rappTensTau = 0.5;
        r.esitoTaglio = 1;
        r.passoStaffe = 20;
        r.nBracci = 2;
        r.asStaffe = 5.03;
        r.hUtile = 46;
        r.diamMinLong = 1.6;
        r.epsVertici = {-20, -20, 80, 80};
        r.epsBarre = {-1500, -1500, 600, 600};
        return r;
    }
    std::vector<Riga> scrivi(RelazioneTa& rel, const RisulSez2& r, int tutte, double cMax = 80,
                             double cMin = -20) {
        *rel.risultati = r;
        rel.tensCMax = cMax;
        rel.tensCMin = cMin;
        rel.tensFMax = 600;
        rel.tensFMin = -1500;
        rel.tensAmmCompr = 70;
        rel.tutteVerificate = tutte;
        FileRtf f = fileProva(doc, cartella);
        rel.outRelTa(f);
        return righe(doc);
    }
    static std::vector<std::string> testi(const std::vector<Riga>& rr) {
        std::vector<std::string> t;
        for (const auto& r : rr)
            if (!r.testo.empty()) t.push_back(r.testo);
        return t;
    }
    int tabelle() const {
        int n = 0;
        for (const auto& p : doc.elencoParagrafi()) n += p.tipo == ParagrafoDoc::Tipo::Tabella;
        return n;
    }

    const UnitaRelazione unita;
    TestCartella cartella;
    RisponditoreTest risponditore;
    Quarvo2Base q;
    DocumentoRtf doc;
    Materiale* m = nullptr;
};

// The whole text of a satisfied beam, kg and cm. Hand values: b* = 4 * 30 /
// 6 = 20 cm; h* = 200000 / 5000 = 40 cm; A1s of 8 mm = 0.5027 cm2; the
// 0.8 h pitch 36.8 cm.
TEST_F(OutSezRtfSTaTest, GoldenTextOfASatisfiedBeam) {
    RelazioneTa rel(q);
    const auto t = testi(scrivi(rel, travePositiva(), 1));
    const std::vector<std::string> atteso{
        "Tensioni (segno positivo se di compressione). Sezione parzializzata",
        "Tensione massima cls : \xA5sc =  80.0000  Kg/cm\xB2",
        "Tensione minima acciaio : \xA5sf = -1500.0000 Kg/cm\xB2",
        "Tensione massima acciaio : \xA5sf'= 600.0000 Kg/cm\xB2",
        "Valori tutti inferiori a quelli ammissibili: VERIFICA POSITIVA",
        "VERIFICA QUANTITA' ARMATURA LONGITUDINALE (AfTot=8.04 cm\xB2;  Acls=1500.00 cm\xB2)",
        "Armatura tesa (comb. 1): Aft=4.02 cm\xB2 > 0.0015\x95" "AreaCls=2.25 cm\xB2",
        "Aft: barre oltre l'asse baricentrico parallelo all'asse neutro, dal lato teso; ogni combinazione con "
        "zona tesa ha il proprio minimo (governa la comb. 1)",
        "VERIFICHE POSITIVE",  // once: the block's one verdict
        "VERIFICHE TAGLIO",
        "Comb. N.ro: 1; \xA5tmax=Taglio\x95Sn_\xA5tmax/(Jb\x95" "c_\xA5tmax)=4.0000 Kg/cm\xB2",
        "Taglio=8000.00 Kg; Sn_\xA5tmax=3000.00 cm\xB3; c_\xA5tmax=30.00 cm ",
        "Jb=200000.00 cm^4; Sn_baric=5000.00 cm\xB3; h*=Jb/Sn_baric=40.00 cm;",
        "\xA5" "b* =c_\xA5tmax\x95\xA5tmax/\xA5tc0=20.00 cm",
        "Comb. N.ro: 1; Scorr=8800.00 Kg/m; corda=30.00 cm; tg\xD8=0.5000",
        "con:",
        "Jb: mom. d'in. della sezione reag. risp. all'asse baric. parall. all'asse neutro;",
        "Sn_baric: mom. statico della sezione reag. risp. all'asse baric. parall. all'a.n.;",
        "Sn_\xA5tmax: mom. statico della parte di sezione reag. compresa tra il lembo compresso",
        "e la corda risp. all'asse baric. parall. all'a.n., quando si ha \xA5tmax;",
        "c_\xA5tmax: corda intersecante la sezione quando si ha \xA5tmax;",
        "\xA5" "b*: larghezza corrispondente a \xA5t=\xA5tc0; p. 5.3.2. D.M. 1992;",
        "h*: braccio della coppia interna.",
        "\xA5tmax < \xA5tc1=18.0000 Kg/cm\xB2:  VERIFICA POSITIVA",
        "Area staffe minima e passo staffe max (bracci: Nb=2, A1s=0.5027 cm\xB2)",
        "N.B. I bracci considerati sono quelli delle staffe e le legature dell'anima aventi l'angolo,",
        "con l'asse ort. all'asse neutro, inferiore a 45 gradi",
        "Poiche' \xA5tmax=4.0000 < \xA5tc0=6.0000 Kg/cm\xB2 si utilizza solo l'armatura minima.",
        "Per le travi: Ast2>= 0.1 \x95 \xA5" "b* = 2.00 cm\xB2/m",
        "p= 100\x95Nb\x95" "A1s/Ast2= 50.27 cm",
        "p= 0.8\x95h utile= 0.8\x95" "46.00 = 36.80 cm",
        "p= 33.3 cm",
        "Armatura staffe adottata: As=5.03 cm\xB2/m  =>  1 \xD8 8 a 2 bracci ogni 20.0 cm",
        "oooooooooooooooooooo   LE VERIFICHE SONO TUTTE POSITIVE   ooooooooooooooooo",
    };
    EXPECT_EQ(t, greche(atteso));
    EXPECT_EQ(tabelle(), 2);
}

// A column: the steel ratios of the column and its bar-count failure, and the
// column pitches of an end section under the strict seismic rules.
TEST_F(OutSezRtfSTaTest, GoldenTextOfAColumnWithTooFewBars) {
    q.datiOpzioni->posSez = 1;
    q.datiOpzioni->normSism = 0;
    q.datiOpzioni->tipoAnalisi = 1;
    q.datiOpzioni->cir65 = 1;
    RisulSez2 r = travePositiva();
    r.trave = 0;
    r.combTaglio = 0;
    r.esitoTaglio = 1;
    r.nCompMax = 70000;
    r.esitoArmLong = -4;
    r.lMin = 30;
    RelazioneTa rel(q);
    const auto rr = scrivi(rel, r, 0);
    const auto t = testi(rr);
    const std::vector<std::string> atteso{
        "Tensioni (segno positivo se di compressione). Sezione parzializzata",
        "Tensione massima cls : \xA5sc =  80.0000  Kg/cm\xB2",
        "Tensione minima acciaio : \xA5sf = -1500.0000 Kg/cm\xB2",
        "Tensione massima acciaio : \xA5sf'= 600.0000 Kg/cm\xB2",
        "Valori tutti inferiori a quelli ammissibili: VERIFICA POSITIVA",
        "VERIFICA QUANTITA' ARMATURA LONGIT. (AfTot=8.04 cm\xB2;  Acls=1500.00 cm\xB2, Nmax=70000.00 Kg)",
        "Acls\x95" "0.003=4.50 cm\xB2; Acls\x95" "0.06=90.00 cm\xB2; 0.008\x95Nmax/\xA5sc rid=8.00 cm\xB2",
        "Numero barre insufficiente per il pilastro",
        "*** VERIFICHE NEGATIVE ****",
        "Area staffe minima e passo staffe max (bracci: Nb=2, A1s=0.5027 cm\xB2)",
        "N.B. I bracci considerati sono quelli delle staffe e le legature dell'anima aventi l'angolo,",
        "con l'asse ort. all'asse neutro, inferiore a 45 gradi",
        "Poiche' \xA5tmax=4.0000 < \xA5tc0=6.0000 Kg/cm\xB2 si utilizza solo l'armatura minima.",
        "p= 25 cm",
        "p= 15\x95\xD8min= 15\x95" "1.60= 24.00 cm",
        "p= 12\x95\xD8min= 12\x95" "1.60= 19.20 cm",
        "p= 15 cm",
        "p= Lmin/4=30.00/4=7.50 cm",
        "p= 6\x95\xD8min= 6\x95" "1.60=9.60 cm",
        "Armatura staffe adottata: As=5.03 cm\xB2/m  =>  1 \xD8 8 a 2 bracci ogni 20.0 cm",
        "********************   LE VERIFICHE NON SONO TUTTE POSITIVE   ***************",
    };
    EXPECT_EQ(t, greche(atteso));
    const Riga* neg = cerca(rr, "*** VERIFICHE NEGATIVE ****");
    ASSERT_NE(neg, nullptr);
}

// Shear beyond tau_c1 (-2) writes both red lines, -3 only the second; both
// leave out the stirrups adopted for the unfit section, never the negative
// verdict and the tables.
TEST_F(OutSezRtfSTaTest, ShearFailuresLeaveOutTheStirrupsNotTheVerdict) {
    struct Caso {
        int esito;
        bool nonAdatta;
    };
    for (const Caso c : {Caso{-2, true}, Caso{-3, false}}) {
        doc.pulisci();
        RisulSez2 r = travePositiva();
        r.esitoTaglio = c.esito;
        r.tauMax = 20;
        RelazioneTa rel(q);
        const auto t = testi(scrivi(rel, r, 0));
        const bool na = std::find(t.begin(), t.end(), greca("\xA5tmax > \xA5tc1=18.0000 Kg/cm\xB2: *** SEZIONE NON ADATTA ***")) !=
                        t.end();
        EXPECT_EQ(na, c.nonAdatta) << c.esito;
        EXPECT_NE(std::find(t.begin(), t.end(), "*** VERIFICHE NEGATIVE *****"), t.end()) << c.esito;
        EXPECT_EQ(t.back(), "********************   LE VERIFICHE NON SONO TUTTE POSITIVE   ***************")
            << c.esito;
        EXPECT_EQ(std::count_if(t.begin(), t.end(),
                                [](const std::string& x) { return x.rfind("Area staffe minima", 0) == 0; }),
                  0);
        EXPECT_GT(tabelle(), 0);
    }
}

// Torsion beyond tau_c1 leaves out what builds on it after its red line:
// the negative verdict and the tables follow. Fewer bars than
// sides and the area and spacing failures of the torsion steel are said in
// red, and the stirrups the run designed all the same follow them, then the
// negative verdict and the tables.
TEST_F(OutSezRtfSTaTest, TorsionFailuresLeaveOutWhatBuildsOnThem) {
    RisulSez2 base = travePositiva();
    base.combTaglio = 0;
    base.combTorsione = 1;
    base.tSd = 300000;
    base.tauTors = 20;
    {
        RisulSez2 r = base;
        r.esitoTorsione = -2;
        RelazioneTa rel(q);
        const auto t = testi(scrivi(rel, r, 0));
        const auto rossa = std::find(t.begin(), t.end(), greca("\xA5tmax >\xA5tc1=18.0000 Kg/cm\xB2: "));
        ASSERT_NE(rossa, t.end());
        ASSERT_LT(rossa + 1, t.end());
        EXPECT_EQ(rossa[1], "***** VERIFICA NEGATIVE *****");
        // The torsion moment of the record, 300000 kg cm, as 3000 kg m.
        const auto mt = std::find_if(t.begin(), t.end(),
                                     [](const std::string& s) { return s.rfind("Comb. N.ro: 1; Mt=", 0) == 0; });
        ASSERT_NE(mt, t.end());
        EXPECT_EQ(mt->substr(0, 30), "Comb. N.ro: 1; Mt=3000.00 Kgm;");
        EXPECT_EQ(t.back(), "********************   LE VERIFICHE NON SONO TUTTE POSITIVE   ***************");
        EXPECT_GT(tabelle(), 0);
    }
    struct Caso {
        int esito;
        int barre;
        const char* riga;
    };
    // Results that kept no arrangement of the bars: the stored outcome.
    for (const Caso c : {Caso{-4, 4, "Area adottata insufficiente "},
                         Caso{-5, 4, "Distanza tra le barre eccessiva (> 35 cm) "},
                         Caso{-6, 3, "E' necessaria almeno una barra per vertice "}}) {
        doc.pulisci();
        q.ferri->numFerri = c.barre;
        RisulSez2 r = base;
        r.tauTors = 3;
        r.esitoTorsione = 1;
        r.esitoArmTorsione = c.esito;
        r.alMin = 3.5;
        RelazioneTa rel(q);
        const auto t = testi(scrivi(rel, r, 0));
        const auto asl =
            std::find(t.begin(), t.end(), "Area ferri long. perimetrali necessaria a torsione: Asl=3.50 cm\xB2");
        ASSERT_NE(asl, t.end()) << c.riga;
        ASSERT_LT(asl + 1, t.end());
        EXPECT_EQ(*(asl + 1), std::string(c.riga) + "*** VERIFICA NEGATIVA ***");
        ASSERT_LT(asl + 2, t.end());
        EXPECT_EQ(asl[2].rfind("Area staffe minima e passo staffe max", 0), 0u) << asl[2];
        EXPECT_EQ(t[t.size() - 2], "Armatura staffe adottata: As=5.03 cm\xB2/m  =>  1 \xD8 8 a 2 bracci ogni 20.0 cm");
        EXPECT_EQ(t.back(), "********************   LE VERIFICHE NON SONO TUTTE POSITIVE   ***************");
        EXPECT_EQ(tabelle(), 2);
    }
}

// The stirrups when tau exceeds tau_c0 with shear and torsion: Ast' =
// 8800 / 2200 = 4 cm2/m for all legs, Ast'' = 2 cm2/m for each of the two
// legs of the closed stirrup, the total 4 + 2 x 2 = 8 and the pitch
// 100 * 2 * 0.5027 / 8 = 12.57 cm (the calculation's own); the beam pitches of an end section under
// the strict seismic rules and the torsion minimum 0.15 * 25 = 3.75 cm2/m.
TEST_F(OutSezRtfSTaTest, StirrupPitchLines) {
    q.datiOpzioni->posSez = 1;
    q.datiOpzioni->normSism = 1;
    q.datiOpzioni->classDutt = 0;
    RisulSez2 r = travePositiva();
    r.tauMax = 8;
    r.combTorsione = 1;
    r.esitoTorsione = 1;
    r.esitoArmTorsione = 1;
    r.tauTors = 2;
    r.combTaglioTorsione = 1;
    r.esitoTaglioTorsione = 1;
    r.tauTotTT = 10;
    r.asTorsione = 2;
    r.bTors = 25;
    r.perimTors = 140;
    RelazioneTa rel(q);
    const auto t = testi(scrivi(rel, r, 1));
    const auto dopo = std::find(t.begin(), t.end(), "con l'asse ort. all'asse neutro, inferiore a 45 gradi");
    ASSERT_NE(dopo, t.end());
    const std::vector<std::string> atteso{
        "Poiche' \xA5tmax=10.0000 > \xA5tc0=6.0000:",
        "Per il taglio: Ast'=Scorr/\xA5sfs amm.=4.00 cm\xB2/m",
        "Per la torsione (un braccio): Ast''=100\x95Mt/(2\x95\xA5W\x95\xA5sfs)=2.00 cm\xB2/m",
        "per 2 bracci: 2\x95" "Ast''=4.00 cm\xB2/m",
        "Tot.:     Ast  =Ast' + 2\x95" "Ast''=4.00 + 2\x95" "2.00=8.00 cm\xB2/m",
        "p= 100\x95Nb\x95" "A1s/Ast= 100\x95" "2\x95" "0.5027/8.00= 12.57 cm",
        "Per le travi: Ast2>= 0.1 \x95 \xA5" "b* = 4.00 cm\xB2/m",
        "p= 100\x95Nb\x95" "A1s/Ast2= 25.13 cm",
        "p= 0.8\x95h utile= 0.8\x95" "46.00 = 36.80 cm",
        "p= 33.3 cm",
        "p= 12\x95\xD8min= 12\x95" "1.60=19.20 cm",
        "p= 15 cm",
        "p= Hutile/4=46.00/4=11.50 cm",
        "p= 6\x95\xD8min= 6\x95" "1.60=9.60 cm",
        "Area minima torsione   Ast3=0.15\x95" "b =3.75 cm\xB2/m",
        "p= 2\x95" "100\x95" "A1s/Ast3= 26.81 cm",
        "p= 20 cm",
        "p= 140.00/8= 17.50 cm",
        "Armatura staffe adottata: As=5.03 cm\xB2/m  =>  1 \xD8 8 a 2 bracci ogni 20.0 cm",
    };
    EXPECT_EQ(std::vector<std::string>(dopo + 1, dopo + 1 + long(atteso.size())), greche(atteso));
}

// An end section without the seismic rules: the 12 \xD8min pitch only.
TEST_F(OutSezRtfSTaTest, EndSectionWithoutSeismicRules) {
    q.datiOpzioni->posSez = 1;
    RelazioneTa rel(q);
    const auto t = testi(scrivi(rel, travePositiva(), 1));
    const auto p33 = std::find(t.begin(), t.end(), "p= 33.3 cm");
    ASSERT_NE(p33, t.end());
    EXPECT_EQ(*(p33 + 1), greca("p= 12\x95\xD8min= 12\x95" "1.60=19.20 cm"));
    EXPECT_EQ(std::find(t.begin(), t.end(), "p= 15 cm"), t.end());
}

// A section compressed everywhere, and one whose smallest stress is exactly 0.
TEST_F(OutSezRtfSTaTest, CompressedEverywhereAndZeroMinimum) {
    RelazioneTa rel(q);
    auto t = testi(scrivi(rel, travePositiva(), 1, 80, 10));
    EXPECT_EQ(t[0], "Tensioni (segno positivo se di compressione). Sezione tutta compressa");
    EXPECT_EQ(t[2], greca("Tensione minima cls : \xA5sc'=  10.0000 Kg/cm\xB2"));
    // The run checked the beam's tensile steel: the block says the check
    // with its verdict, never the verdict alone.
    EXPECT_EQ(t[6].rfind("VERIFICA QUANTITA' ARMATURA LONGITUDINALE", 0), 0u) << t[6];
    EXPECT_EQ(t[9], "VERIFICHE POSITIVE");
    EXPECT_EQ(std::count(t.begin(), t.end(), "VERIFICHE POSITIVE"), 1);
    // A check the run did not make has neither block nor verdict.
    doc.pulisci();
    RisulSez2 senzaVerifica = travePositiva();
    senzaVerifica.conArmMinima = 0;
    t = testi(scrivi(rel, senzaVerifica, 1, 80, 10));
    EXPECT_EQ(std::count(t.begin(), t.end(), "VERIFICHE POSITIVE"), 0);
    doc.pulisci();
    t = testi(scrivi(rel, travePositiva(), 1, 80, 0));
    EXPECT_EQ(t[0], "Tensioni (segno positivo se di compressione). Sezione tutta tesa");
    EXPECT_EQ(t[2], greca("Tensione minima cls : \xA5sc'=   0.0000 Kg/cm\xB2"));
}

// The job on the user's road: saved, opened through the job reader, the
// calculation run with the allowable-stress method and "Relaz.rtf" read back.
class StradaRelazioneTa : public ::testing::Test, protected RelazioneLetta {
  protected:
    void calcola(double ty) {
        r.rispostaPredefinita = Id::No;
        metodoCalcolo = 0;
        Quarvo2Base w;
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->norma = 3;
        w.datiOpzioni->normSism = 0;
        w.datiOpzioni->tipoAnalisi = 0;
        w.datiArma->passoStaffe = 20;
        auto& s = *w.sollSlu;
        s.n[0] = 10000;
        s.mx[0] = 5000;
        s.my[0] = 0;
        s.tx[0] = 0;
        s.ty[0] = ty;
        s.mt[0] = 0;
        s.numComb = 1;
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.metodoSL = 0;
        l.progettoBarre = 0;
        l.progettoStaffe = 0;
        l.partiRelazione.fill(1);
        const int eseguito = eseguiCalcolo(l);
        ASSERT_EQ(eseguito, 1);
        ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        ASSERT_EQ(ris.metodo, 0);
        const auto b0 = leggiByteFile(l.cartellaLavoro + "Relaz.rtf");
        ASSERT_FALSE(b0.empty());
        leggi(l.cartellaLavoro + "Relaz.rtf");
    }

    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base l;
    RisulSez2 ris;
};

}  // namespace

// The stresses, the shear and the stirrups printed are those of the results
// file; the verdict agrees with the stored outcomes.
TEST_F(StradaRelazioneTa, TheReportCarriesTheStoredResults) {
    calcola(3000);
    const double cMax = *std::max_element(ris.epsVertici.begin(), ris.epsVertici.end());
    const int nb = l.ferri->numFerri;
    const double fMin = *std::min_element(ris.epsBarre.begin(), ris.epsBarre.begin() + nb);
    const double fMax = *std::max_element(ris.epsBarre.begin(), ris.epsBarre.begin() + nb);
    EXPECT_TRUE(contiene(greca(formattaC("Tensione massima cls : \xA5sc = %8.4f  %s", tensioneUtente(cMax), umTensione))))
        << testo;
    EXPECT_TRUE(contiene(greca(formattaC("Tensione minima acciaio : \xA5sf = %8.4f %s", tensioneUtenteBase(fMin), umTensione))));
    EXPECT_TRUE(contiene(greca(formattaC("Tensione massima acciaio : \xA5sf'= %8.4f %s", tensioneUtenteBase(fMax), umTensione))));
    ASSERT_NE(ris.combTaglio, 0);
    EXPECT_TRUE(contiene(greca(formattaC("Comb. N.ro: %d; \xA5tmax=Taglio\x95Sn_\xA5tmax/(Jb\x95" "c_\xA5tmax)=%.4f %s", ris.combTaglio,
                                   tensioneUtente(ris.tauMax), umTensione))));
    EXPECT_TRUE(contiene(greca(formattaC("Taglio=%.2f %s; Sn_\xA5tmax=%.2f cm\xB3", forzaUtenteBase(ris.vEd), umForzaBase,
                                   ris.sTauMax))));
    ASSERT_NE(ris.passoStaffe, 0);
    EXPECT_TRUE(contiene(formattaC("Armatura staffe adottata: As=%.2f cm\xB2/m  =>  1 \xD8 %.0f a %d bracci ogni %.1f cm",
                                   ris.asStaffe, l.datiArma->diamStaffe, ris.nBracci, ris.passoStaffe)));
    EXPECT_FALSE(contiene("gli esiti sono nella finestra dei risultati"));
    const bool tutte = ris.esitoTensioni > 0 && ris.esitoArmLong > 0 && ris.esitoTaglio >= -1;
    EXPECT_EQ(contiene("LE VERIFICHE SONO TUTTE POSITIVE"), tutte && contiene("VERIFICHE POSITIVE"));
    EXPECT_TRUE(contiene("LE VERIFICHE SONO TUTTE POSITIVE") || contiene("LE VERIFICHE NON SONO TUTTE POSITIVE") ||
                contiene("verifiche non eseguite"));
    EXPECT_TRUE(contiene("VERTICI SEZIONE:"));
}

// A shear far beyond tau_c1: the shear block says the section unfit, in
// red; the stirrups adopted for it are left out, the negative verdict and the
// tables are written.
TEST_F(StradaRelazioneTa, AShearBeyondTauC1EndsWithTheNegativeVerdict) {
    calcola(500000);
    ASSERT_EQ(ris.esitoTaglio, -2);
    EXPECT_TRUE(contiene("*** SEZIONE NON ADATTA ***")) << testo;
    EXPECT_TRUE(contiene("*** VERIFICHE NEGATIVE *****"));
    EXPECT_FALSE(contiene("LE VERIFICHE SONO TUTTE POSITIVE"));
    EXPECT_TRUE(contiene("LE VERIFICHE NON SONO TUTTE POSITIVE"));
    EXPECT_FALSE(contiene("Area staffe minima e passo staffe max"));
    EXPECT_TRUE(contiene("VERTICI SEZIONE:"));
}
