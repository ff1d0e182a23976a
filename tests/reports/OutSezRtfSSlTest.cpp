#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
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

namespace {

class OutSezRtfSSlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        preparaLavoroRelazione(q, cartella);
        q.partiRelazione.fill(1);
        q.datiOpzioni->norma = 3;
        q.datiOpzioni->flagEccAgg = 0;
        q.datiOpzioni->flagTrasDiag = 0;
        q.formaSez->tipoForma = TipoForma::Rettangolare;
        q.formaSez->base = 30;
        q.formaSez->altezza = 50;
        generaRettangolo(*q.formaSez);
        q.ferri->numFerri = 2;
        q.ferri->posizioni[0] = {-11, -21};
        q.ferri->posizioni[1] = {11, 21};
        q.ferri->aree[0] = q.ferri->aree[1] = std::numbers::pi * 16.0 * 16.0 / 400.0;
        impostaStiliOspite(doc);
    }
    // Writes the limit-state part for a record filled by hand.
    std::vector<Riga> scrivi(RelazioneSl& rel, const RisulSez2& r, int tutte) {
        *rel.risultati = r;
        rel.scelta.progettoStaffe = q.progettoStaffe;  // the run's choice, as set
        rel.tensCMax = 0.001;
        rel.tensCMin = -0.0035;
        rel.tensFMax = 0.01;
        rel.tensFMin = -0.002;
        rel.tutteVerificate = tutte;
        FileRtf f = fileProva(doc, cartella);
        rel.outRelSl(f);
        return righe(doc);
    }
    std::vector<const ParagrafoDoc*> tabelle() const { return ::tabelle(doc); }
    // Writes the limit-state summary for a record filled by hand, with the
    // checks the run would have said were not performed.
    void scriviRiepilogo(const RisulSez2& r, std::vector<int> nonEseguite = {}) {
        RelazioneSl rel(q);
        *rel.risultati = r;
        rel.scelta.progettoStaffe = q.progettoStaffe;  // the run's choice, as set
        rel.nonEseguite = std::move(nonEseguite);
        FileRtf f = fileProva(doc, cartella);
        rel.riepilogoSlu(f);
    }

    const UnitaRelazione unita;
    TestCartella cartella;
    RisponditoreTest risponditore;
    Quarvo2Base q;
    DocumentoRtf doc;
};

}  // namespace

TEST_F(OutSezRtfSSlTest, SatisfiedBendingAtConstantN) {
    RisulSez2 r;
    r.metodo = 1;
    r.combFless = 1;
    r.nS = r.nR = -100000;  // 100 t in compression
    r.mxiS = -2000000;      // kg*cm: printed 20000 kg*m, sign reversed
    r.mxiR = -3000000;
    r.mxi0 = 500000;
    r.mnCostante = 0;
    // hand calc: MR = |-3e6 - 5e5| = 3.5e6 kg*cm = 35000 kg*m, MS = |-2e6 - 5e5| = 25000 kg*m, 1.4
    r.fattSicurezza = 1.4;
    RelazioneSl rel(q);
    const auto rr = scrivi(rel, r, 1);
    const std::string attese[] = {
        "Deformazioni a rottura (valore positivo se di accorciamento)",
        "Sezione parzializzata",
        "NS=100000.00; MxiS=20000.00; MyiS=0.00; TxiS=0.00; TyiS=0.00",
        "Ecc. aggiuntiva minima considerata: nessuna",
        "NR=100000.00; MxiR= 30000.00; MyiR=     0.00",
        "Mxi0=-5000.00, Myi0=0.00 - Punto base nel grafico Mxi-Myi sul piano NS=cost.",
        "Fattore di sicurezza ad N costante: MR/MS = 1.4000   > 1",
        "VERIFICA POSITIVA",
    };
    for (const auto& a : attese) EXPECT_NE(cerca(rr, a), nullptr) << a;
    const Riga* mr = cerca(rr, "MR=((MxiR-Mxi0)");
    ASSERT_NE(mr, nullptr);
    EXPECT_NE(mr->testo.find("=35000.00;"), std::string::npos) << mr->testo;
    EXPECT_NE(mr->testo.find("=25000.00"), std::string::npos) << mr->testo;
    EXPECT_EQ(cerca(rr, "*** VERIFICA NEGATIVA"), nullptr);
    const Riga* verdetto = cerca(rr, "ooooooooooooooooooooo    VERIFICHE TUTTE POSITIVE");
    ASSERT_NE(verdetto, nullptr);
    EXPECT_EQ(verdetto->stili.back(), StileRel::Verde);
    // The vertex table (four vertices, the closing repeat left out) and the bar table.
    const auto t = tabelle();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->nome, "epsil");
    EXPECT_EQ(t[0]->tabella->numRighe(), 6);
    EXPECT_EQ(t[1]->nome, "coo");
    EXPECT_EQ(t[1]->tabella->numRighe(), 4);
    EXPECT_EQ(t[1]->tabella->numColonne(), 5);
}

TEST_F(OutSezRtfSSlTest, FailedBendingAtConstantEccentricityIsMarkedRed) {
    RisulSez2 r;
    r.metodo = 1;
    r.combFless = 2;
    r.mnCostante = 1;
    r.nS = -30000;
    r.mxiS = -3000000;
    r.myiS = 400000;
    r.nR = -24000;
    r.mxiR = -2400000;
    r.myiR = 320000;
    r.fattSicurezza = 0.8;
    RelazioneSl rel(q);
    q.partiRelazione[ParteRelazione::TabellaVertici] = 0;
    q.ferri->numFerri = 0;
    const auto rr = scrivi(rel, r, 0);
    // hand calc: R = sqrt(24000^2 + 24000^2 + 3200^2) = 34089.30; S = sqrt(30000^2 + 30000^2 + 4000^2) =
    // 42611.03
    const Riga* rs = cerca(rr, "R=(NR");
    ASSERT_NE(rs, nullptr);
    EXPECT_NE(rs->testo.find("=34091.64; S="), std::string::npos) << rs->testo;
    EXPECT_NE(rs->testo.find("=42614.55"), std::string::npos) << rs->testo;
    const Riga* fs = cerca(rr, "Fattore di sicurezza ad eccentici");
    ASSERT_NE(fs, nullptr);
    EXPECT_NE(fs->testo.find(": R/S = 0.8000   < 1"), std::string::npos) << fs->testo;
    const Riga* neg = cerca(rr, "*** VERIFICA NEGATIVA ***");
    ASSERT_NE(neg, nullptr);
    EXPECT_EQ(neg->stili.back(), StileRel::Rosso);
    const Riga* verdetto = cerca(rr, "*********************    ALCUNE VERIFICHE SONO NEGATIVE");
    ASSERT_NE(verdetto, nullptr);
    EXPECT_EQ(verdetto->stili.back(), StileRel::Rosso);
    EXPECT_TRUE(tabelle().empty());
}

TEST_F(OutSezRtfSSlTest, ModifiedMomentsWithShiftAndAdditionalEccentricity) {
    RisulSez2 r;
    r.metodo = 1;
    r.combFless = 1;
    r.nS = r.nR = -50000;
    r.mxiS = -100000;  // small: the eccentricity moment governs about xi
    r.myiS = 0;
    r.tyiS = 10000;
    r.dyTrasl = 46;
    r.eccMinX = 2;
    r.eccMinY = 2;
    r.fattSicurezza = 2;
    q.datiOpzioni->norma = 1;
    q.datiOpzioni->flagEccAgg = 1;
    q.datiOpzioni->verifEccSoloPil = 0;
    q.datiOpzioni->flagTrasDiag = 1;
    RelazioneSl rel(q);
    const auto rr = scrivi(rel, r, 1);
    // hand calc: shift 10000 * 46 * 0.9 = 414000 kg*cm with the sign of MxiS -> -514000;
    // eccentricity 50000 * 2 = 100000 smaller; about yi the eccentricity 100000 (sign 1 at 0) governs.
    EXPECT_NE(cerca(rr, "Per cui i momenti diventano:  MxiS=5140.00 Kgm;  MyiS=1000.00 Kgm"), nullptr);
    EXPECT_NE(cerca(rr, "Ecc. aggiuntiva minima considerata: eccxi=2.00 cm; eccyi=2.00 cm"), nullptr);
}

TEST_F(OutSezRtfSSlTest, SectionStateAndEccentricityChecks) {
    RisulSez2 r;
    r.metodo = 1;
    r.combFless = 1;
    r.fattSicurezza = 1;
    r.conVerificaEcc = 1;
    r.eccentricitaOk = 0;
    r.hXi = 30;
    r.hYi = 60;
    r.eccMinX = 2;
    r.eccMinY = 2;
    r.nComb = 3;
    r.eccXiComb = {5, 3, 3};  // the first of equal smallest values wins
    r.eccYiComb = {1.5, 4, 6};
    q.datiOpzioni->norma = 1;  // NTC 2005: limits H/30
    q.datiOpzioni->normSism = 0;
    RelazioneSl rel(q);
    rel.vettoriLetti = true;
    auto rr = scrivi(rel, r, 0);
    EXPECT_NE(cerca(rr, "comb. 2  eccxi=MyiS/NS: 3.00 cm  >= max(Hxi/30, 2)=2.00 cm"), nullptr);
    const Riga* y = cerca(rr, "comb. 1  eccyi=MxiS/NS: 1.50 cm  < max(Hyi/30, 2)=2.00 cm");
    ASSERT_NE(y, nullptr);
    EXPECT_NE(y->testo.find("*** VERIFICA NEGATIVA ***"), std::string::npos);
    // Without the per-combination values the block says they are missing, never a placeholder.
    doc.pulisci();
    RelazioneSl senzaVettori(q);
    rr = scrivi(senzaVettori, r, 0);
    const Riga* mancanti = cerca(rr, "Risultati mancanti. Eseguire i calcoli.");
    ASSERT_NE(mancanti, nullptr);
    EXPECT_EQ(mancanti->stili.back(), StileRel::Rosso);
    EXPECT_EQ(cerca(rr, "comb. "), nullptr);
    // Combinations in tension are not checked: no line for them, no verdict.
    doc.pulisci();
    r.eccentricitaOk = 1;
    r.eccXiComb = r.eccYiComb = {1e6, 1e6, 1e6};
    rr = scrivi(rel, r, 0);
    EXPECT_EQ(cerca(rr, "comb. "), nullptr);
    const auto titolo = std::find_if(
        rr.begin(), rr.end(), [](const Riga& x) { return x.testo.rfind("Verifiche eccentricit", 0) == 0; });
    ASSERT_NE(titolo, rr.end());
    ASSERT_NE(titolo + 1, rr.end());
    EXPECT_NE((titolo + 1)->testo, "VERIFICA POSITIVA");
    doc.pulisci();
    rel.tensCMax = -0.001;
    RelazioneSl compressa(q);
    *compressa.risultati = r;
    compressa.tensCMax = -0.0001;
    compressa.tensCMin = -0.0035;
    FileRtf f = fileProva(doc, cartella);
    compressa.outRelSl(f);
    EXPECT_NE(cerca(righe(doc), "Sezione tutta compressa"), nullptr);
}

// A job verified by the engine: the report prints the governing safety factor.
TEST_F(OutSezRtfSSlTest, EndToEndReportShowsTheEngineSafetyFactor) {
    Quarvo2Base w;
    preparaLavoroTrave(w, cartella.percorso());
    metodoCalcolo = 1;
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 20000;   // kg, compression positive
    s.mx[0] = 40000;  // kg*m, beyond the resistance
    s.my[0] = 0;
    risponditore.rispostaPredefinita = Id::No;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    RisulSez2 motore;
    ASSERT_EQ(motore.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    ASSERT_EQ(motore.combFless, 1);

    w.partiRelazione.fill(0);
    w.partiRelazione[ParteRelazione::Verifiche] = 1;
    RelazioneSl rel(w);
    ASSERT_EQ(rel.outRelazione(0), 1);
    const std::string testo = testoRelazione(w.cartellaLavoro + "Relaz.rtf");
    const std::string atteso = formattaC(": R/S = %.4f   < 1", motore.fattSicurezza);
    EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
    // The engine works along the load ray: the ratio is the one of the printed lengths R and S.
    EXPECT_NE(testo.find(
                  formattaC("=%.2f; S=", moduloVettore2D(forzaUtenteBase(motore.nR), motore.mxiR * kMPerCm))),
              std::string::npos);
    EXPECT_EQ(motore.mnCostante, 1);

    // The whole report, every part chosen: the summary closes it with the failed combination.
    w.partiRelazione.fill(1);
    OutSezRtfS intera(w.lavoro, &w, &w, w.esecSez.get(), &w.modoVista, &w.tipoEditor);
    ASSERT_EQ(intera.outRelazione(0), 1);
    const std::string testoIntero = testoRelazione(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(testoIntero.find(atteso), std::string::npos);
    EXPECT_NE(
        testoIntero.find("*** Non tutte le combinazioni sono verificate a sforzo normale e flessione SLU"),
        std::string::npos);
    EXPECT_NE(testo.find("*** VERIFICA NEGATIVA ***"), std::string::npos);
    EXPECT_LT(motore.fattSicurezza, 1.0);
}

namespace {

std::string cella(const TabellaRtf& t, int riga, int colonna) {
    std::string s;
    for (const auto& p : t.cella(riga, colonna).paragrafi)
        for (const auto& run : p.testi) s += run.testo;
    return s;
}

// The per-combination vectors of a record for count combinations.
void vettori(RisulSez2& r, int count) {
    r.nComb = count;
    for (auto* v : {&r.sicComb, &r.mnCostComb, &r.nSComb, &r.mxiSComb, &r.myiSComb, &r.nRComb, &r.mxiRComb,
                    &r.myiRComb, &r.moduloRComb, &r.moduloSComb, &r.nRDomComb, &r.afTesaComb, &r.afComprComb})
        v->assign(count, 0.0);
    r.tipoVerificaComb.assign(count, 1);
    r.eccOkComb.assign(count, 1);
}

}  // namespace

TEST_F(OutSezRtfSSlTest, SummaryOfTheUltimateCombinations) {
    RisulSez2 r;
    r.metodo = 1;
    r.combFless = 1;
    r.nLimite = -100000;
    r.nRd = -100000;
    r.nRt = 40000;
    r.conVerificaEcc = 1;
    vettori(r, 7);
    const double nS[] = {-10000, -10000, -125000, 0, -10000, -10000, -10000};
    const double sic[] = {1.5, 1.2, 1.5, 150, -1e5, 0.5, 0.7};
    for (int i = 0; i < 7; ++i) {
        r.nSComb[i] = nS[i];
        r.sicComb[i] = sic[i];
        r.mxiSComb[i] = -500000;  // 5000 kg*m
        r.nRComb[i] = nS[i];
        r.afTesaComb[i] = 6.03;
    }
    r.eccOkComb[1] = 0;
    r.mnCostComb[3] = 1;
    r.tipoVerificaComb[5] = 4;  // null actions
    r.tipoVerificaComb[6] = 3;  // compression beyond the resistance
    r.moduloRComb[6] = 90000;
    r.moduloSComb[6] = 120000;
    q.sollSlu->numComb = 7;
    scriviRiepilogo(r);
    const auto t = tabelle();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]->nome, "3");
    EXPECT_EQ(t[1]->nome, "1");
    ASSERT_EQ(t[2]->nome, "2");
    const TabellaRtf& tab = *t[2]->tabella;
    ASSERT_EQ(tab.numRighe(), 10);
    EXPECT_EQ(cella(tab, 1, 1), "(Kg)");
    EXPECT_EQ(cella(tab, 1, 2), "(Kgm)");
    struct Atteso {
        const char *ns, *ms, *fattore, *tipo, *verdetto;
    };
    const Atteso attesi[] = {
        {"10000", "5000", "1.5000", "N", " "},   // satisfied
        {"10000", "5000", "1.2000", "E", "*"},   // eccentricity below the minimum
        {"125000", "5000", "0.8000", "C", "*"},  // hand calc: Nlim / N = 100000 / 125000
        {"0", "5000", "   150", "M", " "},       // no decimals beyond 99
        {"10000", "5000", "0.0000", "N", "N"},   // not converged
        {"0", "0", "--", "0", ""},               // null actions: no factor
        {"10000", "5000", "0.7500", "C", "*"},   // hand calc: 90000 / 120000
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cella(tab, i + 2, 0), std::to_string(i + 1));
        EXPECT_EQ(cella(tab, i + 2, 1), attesi[i].ns);
        EXPECT_EQ(cella(tab, i + 2, 2), attesi[i].ms);
        EXPECT_EQ(cella(tab, i + 2, 9), attesi[i].fattore);
        EXPECT_EQ(cella(tab, i + 2, 10), attesi[i].tipo);
        EXPECT_EQ(cella(tab, i + 2, 11), attesi[i].verdetto);
    }
    // The steel of the compressed combination is all in compression.
    EXPECT_EQ(cella(tab, 8, 7), "0.00");
    EXPECT_EQ(cella(tab, 8, 8), "4.02");  // hand calc: two bars of 16 mm, 2 x 2.01 cm2
    const auto& chiusura = tab.cella(9, 0).paragrafi.at(0).testi.at(0);
    EXPECT_EQ(chiusura.stile, StileRel::Rosso);
    EXPECT_EQ(chiusura.testo,
              "*** Non tutte le combinazioni sono verificate a sforzo normale e flessione SLU");
    EXPECT_EQ(tab.cella(9, 0).colonneUnite, 12);
}

TEST_F(OutSezRtfSSlTest, SummaryAllVerifiedInLargeUnits) {
    RisulSez2 r;
    r.metodo = 1;
    r.combFless = 1;
    r.nLimite = -1e6;
    vettori(r, 1);
    r.nSComb[0] = -20000;
    r.sicComb[0] = 1.1;
    r.mxiSComb[0] = -2e8;  // 2e6 kg*m: beyond 1e6, the table switches to t
    q.sollSlu->numComb = 1;
    scriviRiepilogo(r);
    const auto t = tabelle();
    ASSERT_EQ(t.size(), 3u);
    const TabellaRtf& tab = *t[2]->tabella;
    EXPECT_EQ(cella(tab, 1, 1), "(Ton)");
    EXPECT_EQ(cella(tab, 1, 2), "(Tonm)");
    EXPECT_EQ(cella(tab, 2, 1), "20.00");
    EXPECT_EQ(cella(tab, 2, 2), "2000.00");
    const auto& chiusura = tab.cella(3, 0).paragrafi.at(0).testi.at(0);
    EXPECT_EQ(chiusura.stile, StileRel::Verde);
    EXPECT_EQ(chiusura.testo, "Tutte le combinazioni sono verificate a sforzo normale e flessione SLU");
}

namespace {

// A writer whose reinforcement-amount block can end the limit-state part.
struct RelazioneArresto : RelazioneSl {
    using RelazioneSl::RelazioneSl;
    int verificaArmaturaLong(FileRtf& f, double afTot) override {
        f.scrivi(1, "armatura %.2f", afTot);
        return 0;
    }
};

// The writer with the torsion and stirrup-pitch blocks silent (they have tests
// of their own), for the blocks around them.
struct RelazioneBrevi : RelazioneSl {
    using RelazioneSl::RelazioneSl;
    int verificaTorsione(FileRtf&) override { return 1; }
    int passoStaffe(FileRtf&) override { return 1; }
    int passoStaffeNtc(FileRtf&) override { return 1; }
};

// Every check of the record satisfied and no block asked for.
RisulSez2 recordNeutro() {
    RisulSez2 r;
    r.metodo = 1;
    r.esitoDiamStaffe = 1;
    r.trave = 1;  // a beam without bending check: no reinforcement-amount block
    return r;
}

// The lines the blocks wrote, each with its last run's style after '|',
// without the empty lines and the closing verdict.
std::vector<std::string> righeBlocchi(const std::vector<Riga>& rr) {
    std::vector<std::string> lette;
    for (const auto& x : rr)
        if (!x.testo.empty() && x.testo.rfind("oooo", 0) != 0 && x.testo.rfind("****", 0) != 0)
            lette.push_back(x.testo + "|" + std::to_string(x.stili.back()));
    return lette;
}

}  // namespace

TEST_F(OutSezRtfSSlTest, ShortBlocksOfTheLimitStatePart) {
    struct Caso {
        const char* nome;
        std::function<void(RisulSez2&)> prepara;
        int norma;
        std::vector<std::string> righeAttese;  // each with its last run's style after '|'
    };
    const Caso casi[] = {
        {"stirrup diameter too small",
         [](RisulSez2& r) { r.esitoDiamStaffe = 0, r.diamStaffeMin = 6; },
         3,
         {"ds<6.00 mm => Diametro delle staffe insufficiente. *** VERIFICA NEGATIVA ***|4"}},
        {"bottom steel short: the bar shearing follows",
         [](RisulSez2& r) {
             r.combTranciamento = 2, r.conArmInfTaglio = 1, r.esitoArmInfTaglio = 0, r.vSu = 12000,
             r.afInf = 3, r.afTaglioRichiesta = 3.5, r.esitoTranciamento = 1, r.tauMaxTr = 4000;
         },
         3,
         {"VERIFICA ARMATURA INFERIORE A TAGLIO|0",
          "Comb. N.: 2; Vsu=12000.00 Kg;  Af inf=3.0000 cm\xB2  <  Vsu/fyd=3.5000 cm\xB2|0",
          "*** VERIFICA NEGATIVA ***|4", "VERIFICA TRANCIAMENTO BARRE|0",
          // no material in the job: fyd 0; the Greek tau is a run of its own
          "Comb. N.: 2; Vsu=12000.00 Kg; tmaxTr=Vsu/Af=4000.0000 < fyd=0.0000 Kg/cm\xB2 |0",
          "VERIFICA POSITIVA|0"}},
        {"bottom steel enough: no bar shearing",
         [](RisulSez2& r) {
             r.combTranciamento = 1, r.conArmInfTaglio = 1, r.esitoArmInfTaglio = 1, r.vSu = 12000,
             r.afInf = 4, r.afTaglioRichiesta = 3.5;
         },
         3,
         {"VERIFICA ARMATURA INFERIORE A TAGLIO|0",
          "Comb. N.: 1; Vsu=12000.00 Kg;  Af inf=4.0000 cm\xB2  > Vsu/fyd=3.5000 cm\xB2|0",
          "VERIFICA POSITIVA|0"}},
        {"torsion steel short",
         [](RisulSez2& r) { r.combTorsione = 1, r.alMin = 5.5, r.alPerimetrale = 4, r.esitoArmTorsione = -4; },
         3,
         {"Area ferri long. perimetrali necessaria a torsione: Asl=5.50 cm\xB2|0",
          "Area adottata insufficiente   *** VERIFICA NEGATIVA ***|4"}},
        // Results that kept no arrangement of the bars: the stored outcome.
        {"a corner without a bar, stored alone",
         [](RisulSez2& r) { r.combTorsione = 1, r.alMin = 5.5, r.alPerimetrale = 6, r.esitoArmTorsione = -6; },
         3,
         {"Area ferri long. perimetrali necessaria a torsione: Asl=5.50 cm\xB2|0",
          "E' necessaria almeno una barra per vertice  *** VERIFICA NEGATIVA ***|4"}},
        {"inserted pitch equal to the admissible one",
         [](RisulSez2& r) { r.passoStaffe = 25; },
         3,
         {"Passo inserito 25.00 <= s min=25.00     VERIFICA POSITIVA|0"}},
        {"inserted pitch beyond the admissible one",
         [](RisulSez2& r) { r.passoStaffe = 20, r.esitoPassoStaffe = 0; },
         1,
         {"Passo inserito 25.00 > s min=20.00   *** VERIFICA NEGATIVA ***|4"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        doc.pulisci();
        RisulSez2 r = recordNeutro();
        c.prepara(r);
        q.datiOpzioni->norma = c.norma;
        q.datiArma->passoStaffe = 25;
        q.datiOpzioni->normSism = 0;  // no edge-bar block
        q.progettoStaffe = 0;
        RelazioneBrevi rel(q);
        EXPECT_EQ(righeBlocchi(scrivi(rel, r, 1)), c.righeAttese);
    }
}

// In the bar-size systems too, given stirrups are checked against the
// calculated pitch: never said adopted at a pitch the job does not have.
// Designed stirrups are adopted at the calculated pitch with their size number.
TEST_F(OutSezRtfSSlTest, GivenStirrupsInBarSizesAreCheckedNotAdopted) {
    struct Caso {
        const char* nome;
        int sistema, progetto;
        double passo;  // calculated pitch (cm); 25 cm given
        std::vector<std::string> righeAttese;
    };
    const Caso casi[] = {
        {"inch-pound, given beyond the calculated", 1, 0, 20,
         {"Passo inserito 25.00 > s min=20.00   *** VERIFICA NEGATIVA ***|4"}},
        {"soft metric, given within the calculated", 2, 0, 30,
         {"Passo inserito 25.00 <= s min=30.00     VERIFICA POSITIVA|0"}},
        {"inch-pound, designed", 1, 1, 20,
         {"Armatura staffe adottata: As=0.00 cm\xB2/m  ->  1#3 a 0 bracci ogni 20.00 cm|0"}},
    };
    const int sistemaPrima = sistemaDiametri;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        doc.pulisci();
        sistemaDiametri = c.sistema;
        RisulSez2 r = recordNeutro();
        r.passoStaffe = c.passo;
        r.esitoPassoStaffe = c.progetto == 0 && c.passo < 25 ? 0 : 1;  // the calculation's verdict
        q.datiOpzioni->norma = 3;
        q.datiOpzioni->normSism = 0;
        q.datiArma->passoStaffe = 25;
        q.datiArma->diamStaffe = 10;  // nearest to the #3 bar (3/8 in = 9.525 mm)
        q.progettoStaffe = c.progetto;
        RelazioneBrevi rel(q);
        EXPECT_EQ(righeBlocchi(scrivi(rel, r, 1)), c.righeAttese);
    }
    sistemaDiametri = sistemaPrima;
}

// A block that finds the section unfit leaves out the stirrups adopted for
// it, never the final verdict.
TEST_F(OutSezRtfSSlTest, ABlockThatStopsLeavesOutTheStirrupsButNotTheVerdict) {
    RisulSez2 r = recordNeutro();
    r.passoStaffe = 20;
    r.esitoArmLong = -2;  // the steel the block stops on
    q.datiArma->passoStaffe = 25;
    q.progettoStaffe = 0;
    RelazioneArresto rel(q);
    const auto rr = scrivi(rel, r, 0);
    ASSERT_FALSE(rr.empty());
    EXPECT_EQ(rr[0].testo, "armatura 4.02");  // hand calc: two bars of 16 mm, 2 x 2.01 cm2
    EXPECT_EQ(cerca(rr, "Passo inserito"), nullptr);
    EXPECT_TRUE(std::any_of(rr.begin(), rr.end(), [](const Riga& x) {
        return x.testo.find("ALCUNE VERIFICHE SONO NEGATIVE") != std::string::npos;
    }));
    EXPECT_TRUE(tabelle().empty());  // no bending check: no strains to tabulate
}

TEST_F(OutSezRtfSSlTest, StirrupsOfAnUnknownCodeAreReportedAndLeftOut) {
    RisulSez2 r = recordNeutro();
    r.passoStaffe = 20;
    q.datiOpzioni->norma = 35;
    RelazioneSl rel(q);
    const auto rr = scrivi(rel, r, 1);
    EXPECT_EQ(cerca(rr, "Passo inserito"), nullptr);
    ASSERT_EQ(risponditore.erroriInterni.size(), 1u);
    EXPECT_EQ(risponditore.erroriInterni[0].testo, "if OutSezRtfS::outRelSl()");
}

TEST_F(OutSezRtfSSlTest, AmericanBendingAtConstantNWithNullAxialForce) {
    RisulSez2 r = recordNeutro();
    r.combFless = 1;
    r.nS = -0.05;  // below 0.1: Pn is printed as Pu
    r.nR = -5000;
    r.mxiS = -1000000;
    r.mxiR = -900000;
    r.fattSicurezza = 0.9;
    q.datiOpzioni->norma = 108;
    RelazioneSl rel(q);
    const auto rr = scrivi(rel, r, 0);
    const std::string attese[] = {
        "Deformazione massima acciaio : ef = -0.01000 mm/mm",
        "Pu=0.05; Mxiu=10000.00; Myiu=0.00; Vxiu=0.00; Vyiu=0.00",
        "Pn=0.05; Mxin=9000.00; Myin=0.00",
        // hand calc: |(-9e5, 0)| = 9000 kg*m, |(-1e6, 0)| = 10000 kg*m
        "Mn=((Mxin-Mxi0)\xB2+(Myin-Myi0)\xB2)\xBD=9000.00 Kgm;  "
        "Mu=((Mxiu-Mxi0)\xB2+(Myiu-Myi0)\xB2)\xBD=10000.00 Kgm",
        "Fattore di sicurezza ad N costante: (\xD8\x95Mn)/Mu = 0.9000   < 1",
    };
    for (const auto& a : attese) EXPECT_NE(cerca(rr, a), nullptr) << a;
    const Riga* neg = cerca(rr, "*** VERIFICA NEGATIVA ***");
    ASSERT_NE(neg, nullptr);
    EXPECT_EQ(neg->stili.back(), StileRel::Rosso);
    EXPECT_DOUBLE_EQ(rel.risultati->nR, -0.05);
}

TEST_F(OutSezRtfSSlTest, StrainTablesOfVerticesAndBars) {
    struct Caso {
        int sistema;
        const char *nome, *intestazione, *diametro;
    };
    // 16 mm is nearest to the #5 bar (5/8 in = 15.875 mm) and to the soft-metric #16.
    const Caso casi[] = {{0, "coo", "diametro(mm)", "16.00"},
                         {1, "sig", "dimensione (Diam. mm)", "#5 (16.000)"},
                         {2, "ris", "dimensione (Diam. mm)", "#16 (16.000)"}};
    const int sistemaPrima = sistemaDiametri;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        doc.pulisci();
        sistemaDiametri = c.sistema;
        RisulSez2 r = recordNeutro();
        r.combFless = 1;  // the strains are those of the governing combination
        r.epsVertici[0] = -0.0035;
        r.epsBarre[1] = 0.0125;
        RelazioneSl rel(q);
        scrivi(rel, r, 1);
        const auto t = tabelle();
        ASSERT_EQ(t.size(), 2u);
        const TabellaRtf& v = *t[0]->tabella;
        EXPECT_EQ(cella(v, 0, 0), "VERTICI SEZIONE:");
        EXPECT_EQ(v.cella(0, 0).colonneUnite, 4);
        EXPECT_EQ(cella(v, 2, 0), "1");
        EXPECT_EQ(cella(v, 2, 1), formattaC("%.2f", q.formaSez->vertici[0].x));
        EXPECT_EQ(cella(v, 2, 3), "3.50");  // shortening printed positive, per thousand
        const TabellaRtf& b = *t[1]->tabella;
        EXPECT_EQ(t[1]->nome, c.nome);
        EXPECT_EQ(cella(b, 1, 3), c.intestazione);
        EXPECT_EQ(cella(b, 3, 0), "2");
        EXPECT_EQ(cella(b, 3, 1), "11.00");
        EXPECT_EQ(cella(b, 3, 2), "21.00");
        EXPECT_EQ(cella(b, 3, 3), c.diametro);
        EXPECT_EQ(cella(b, 3, 4), "-12.50");
    }
    sistemaDiametri = sistemaPrima;
}

// A results file holds what it holds: resisting and acting moments far
// beyond what a calculation writes (1.6e265 kg*cm, read back from a file)
// print the lengths R and S of the constant-eccentricity line, in the
// Italian and the American codes, instead of an internal-error box and a
// length of 0. Hand calc: R = |(NR, MxiR/100, MyiR/100)| = 1.2e263 kg,
// S = |(NS, MxiS/100, MyiS/100)| = 1.6e263 kg.
TEST_F(OutSezRtfSSlTest, StoredMomentsBeyondTheBoundOfALengthPrintTheirRAndS) {
    for (const int norma : {3, 108}) {
        SCOPED_TRACE(norma);
        doc.pulisci();
        risponditore.erroriInterni.clear();
        RisulSez2 r = recordNeutro();
        r.combFless = 1;
        r.mnCostante = 1;
        r.nS = -30000;
        r.mxiS = -1.6e265;
        r.nR = -24000;
        r.mxiR = -1.2e265;
        r.fattSicurezza = 0.75;
        q.datiOpzioni->norma = norma;
        RelazioneSl rel(q);
        const auto rr = scrivi(rel, r, 0);
        for (const auto& e : risponditore.erroriInterni) ADD_FAILURE() << e.testo;
        const Riga* riga = cerca(rr, norma == 3 ? "R=(NR" : "Rn=(Pn");
        ASSERT_NE(riga, nullptr);
        EXPECT_NE(riga->testo.find(formattaC("=%.2f;", forzaUtenteBase(1.2e263))), std::string::npos)
            << riga->testo;
        EXPECT_NE(riga->testo.find(formattaC("=%.2f", forzaUtenteBase(1.6e263))), std::string::npos)
            << riga->testo;
    }
}

TEST_F(OutSezRtfSSlTest, PureBendingRatioLinesAtConstantEccentricity) {
    struct Caso {
        double mx, my;
        const char* atteso;
    };
    const Caso casi[] = {
        {-1000000, 0, ": MxiR/MxiS = 1.2500"},  // the acting moment is the denominator
        {0, 1000000, ": MyiR/MyiS = 1.2500"},
        {0, 0, ": NR/NS = 1.2500"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.atteso);
        doc.pulisci();
        RisulSez2 r = recordNeutro();
        r.combFless = 1;
        r.mnCostante = 1;
        r.mxiS = c.mx;
        r.myiS = c.my;
        r.mxiR = c.mx * 1.25;
        r.myiR = c.my * 1.25;
        r.fattSicurezza = 1.25;
        RelazioneSl rel(q);
        const auto rr = scrivi(rel, r, 1);
        const Riga* riga = cerca(rr, "Fattore di sicurezza ad eccentici");
        ASSERT_NE(riga, nullptr);
        EXPECT_NE(riga->testo.find(c.atteso), std::string::npos) << riga->testo;
    }
}

// The axial blocks of the Italian codes. The report reads N from the job's
// ultimate set as the user entered it (compression positive): NS = N,
// Nrd = -nRd, Nrt = -nRt; the factor line only when the axial factor is below
// the bending factor. Seismic limits by hand, NTC 2008 7.4.4.2.2.1 with
// Ac = 30 x 50 = 1500 cm2 and fcd = 141.5 kg/cm2:
//   low ductility  0.65 Ac fcd = 0.65 * 1500 * 141.5 = 137962.5 kg
//   high ductility 0.55 Ac fcd = 0.55 * 1500 * 141.5 = 116737.5 kg
TEST_F(OutSezRtfSSlTest, AxialLimitBlocks) {
    struct Caso {
        const char* nome;
        std::function<void(RisulSez2&)> prepara;
        double n;  // N of combination 1 as stored in the job (kg, compression positive)
        int tipoAnalisi;
        int classDutt;
        std::vector<std::string> righeAttese;
    };
    const Caso casi[] = {
        {"compression within Nrd: factor 200000 / 50000 = 4 above the bending factor, no factor line",
         [](RisulSez2& r) { r.combNMax = 1, r.nRd = -200000, r.esitoNMax = 1, r.fattSicurezza = 1.5; },
         50000,
         0,
         1,
         {"VERIFICA AZIONE ASSIALE MASSIMA|0",
          "Comb. n.ro: 1; NS=50000.00 < Nrd=200000.00 Kg       VERIFICA POSITIVA|0"}},
        {"compression beyond Nrd: factor 200000 / 250000 = 0.8",
         [](RisulSez2& r) { r.combNMax = 1, r.nRd = -200000, r.esitoNMax = 0, r.fattSicurezza = 1.5; },
         250000,
         0,
         1,
         {"VERIFICA AZIONE ASSIALE MASSIMA|0",
          "Comb. n.ro: 1; NS=250000.00 > Nrd=200000.00 Kg *** VERIFICA NEGATIVA ***|4",
          "Fattore di sicurezza SLU per le azioni di compressione : Resistenza/Sollecitazione =  0.8000   < 1|0",
          "*** VERIFICA NEGATIVA ***|4"}},
        {"tension within Nrt: factor -100000 / -50000 = 2",
         [](RisulSez2& r) { r.combNTraz = 1, r.nRt = 100000, r.esitoNTrazione = 1, r.fattSicurezza = 3; },
         -50000,
         0,
         1,
         {"VERIFICA AZIONE MASSIMA DI TRAZIONE|0",
          "Comb. n.ro: 1; NS=-50000.00 > Nrt=-100000.00 Kg       VERIFICA POSITIVA|0",
          // Af fyd of the fixture's bars and material: the hardening law's NRt exceeds it
          "NRt con il legame dell'acciaio bilineare incrudente (k=1.15, esu=0.0675); Af\x95" "fyd=16040.04 Kg|0",
          "Fattore di sicurezza SLU per le azioni di trazione : Resistenza/Sollecitazione =  2.0000   > 1|0",
          "VERIFICA POSITIVA|0"}},
        {"tension beyond Nrt: factor 100000 / 150000 = 0.67 above the bending factor 0.5",
         [](RisulSez2& r) { r.combNTraz = 1, r.nRt = 100000, r.esitoNTrazione = 0, r.fattSicurezza = 0.5; },
         -150000,
         0,
         1,
         {"VERIFICA AZIONE MASSIMA DI TRAZIONE|0",
          "Comb. n.ro: 1; NS=-150000.00 < NRt=-100000.00 Kg *** VERIFICA NEGATIVA ***|4",
          "NRt con il legame dell'acciaio bilineare incrudente (k=1.15, esu=0.0675); Af\x95" "fyd=16040.04 Kg|0",}},
        {"seismic low ductility: 160000 kg beyond 137962.5 kg, factor 137962.5 / 160000 = 0.8623",
         [](RisulSez2& r) {
             r.combNMax = 1, r.nRd = -200000, r.esitoNMax = 1, r.esitoSforzoSismico = 0,
             r.fattSicurezza = 1.5;
         },
         160000,
         1,
         1,
         {"VERIFICA AZIONE ASSIALE MASSIMA|0",
          "Comb. n.ro: 1; NS=160000.00 < Nrd=200000.00 Kg       VERIFICA POSITIVA|0",
          "VERIFICA AZIONE ASSIALE MASSIMA STRUTTURA IN ZONA SISMICA CLASSE CD \"B\"|0",
          "Comb. n.ro: 1; NS=160000.00 > Nrd=0.65\x95"
          "Acls\x95"
          "fcd =137962.50 Kg *** VERIFICA NEGATIVA ***|4",
          "Fattore di sicurezza SLU per le azioni di compressione : Resistenza/Sollecitazione =  0.8623   < 1|0",
          "*** VERIFICA NEGATIVA ***|4"}},
        {"seismic high ductility: 100000 kg within 116737.5 kg, factor 116737.5 / 100000 = 1.1674",
         [](RisulSez2& r) { r.combNMax = 1, r.nRd = -200000, r.esitoNMax = 1, r.fattSicurezza = 1.5; },
         100000,
         1,
         0,
         {"VERIFICA AZIONE ASSIALE MASSIMA|0",
          "Comb. n.ro: 1; NS=100000.00 < Nrd=200000.00 Kg       VERIFICA POSITIVA|0",
          "VERIFICA AZIONE ASSIALE MASSIMA STRUTTURA IN ZONA SISMICA CLASSE CD \"A\"|0",
          "Comb. n.ro: 1; NS=100000.00 < Nrd=0.55\x95"
          "Acls\x95"
          "fcd =116737.50 Kg      VERIFICA POSITIVA|0",
          "Fattore di sicurezza SLU per le azioni di compressione : Resistenza/Sollecitazione =  1.1674   > 1|0",
          "VERIFICA POSITIVA|0"}},
    };
    q.materiali->creaMaterialeDefault();
    q.datiMate->nomeMateriale = GestMateriali::nomeMaterialeDefault();
    q.materialeLavoro()->fcd = 141.5;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        doc.pulisci();
        RisulSez2 r = recordNeutro();
        r.areaCls = 1500;
        c.prepara(r);
        q.datiOpzioni->norma = 3;
        q.datiOpzioni->tipoAnalisi = c.tipoAnalisi;
        q.datiOpzioni->classDutt = c.classDutt;
        q.datiOpzioni->cir65 = 0;
        q.sollSlu->numComb = 1;
        q.sollSlu->n[0] = c.n;
        q.datiArma->passoStaffe = 25;
        q.datiOpzioni->normSism = 0;  // no edge-bar block
        q.progettoStaffe = 0;
        r.passoStaffe = 25;
        RelazioneBrevi rel(q);
        const auto rr = scrivi(rel, r, 1);
        std::vector<std::string> lette;
        for (const auto& x : rr)
            if (!x.testo.empty() && x.testo.rfind("oooo", 0) != 0 && x.testo.rfind("Passo", 0) != 0)
                lette.push_back(x.testo + "|" + std::to_string(x.stili.back()));
        EXPECT_EQ(lette, c.righeAttese);
    }
}

namespace {

// The calculation command on the job as the user gives it (every report part
// chosen, No to "show the results"), then the report the run wrote.
std::string relazioneDelCalcolo(Quarvo2Base& w, RisponditoreTest& risponditore) {
    w.partiRelazione.fill(1);
    metodoCalcolo = 1;
    w.progettoBarre = 0;
    risponditore.rispostaPredefinita = Id::No;
    EXPECT_EQ(eseguiCalcolo(w), 1);
    EXPECT_FALSE(risponditore.mostrata(kChiaveNonConverge));
    return testoRelazione(w.cartellaLavoro + "Relaz.rtf");
}

}  // namespace

// A seismic column of high ductility under N = 0.6 fcd Ac: beyond the limit
// 0.55 fcd Ac (NTC 2008 7.4.4.2.2.1), within Nrd. The report of the run says
// so with N as the user gave it (it read "NS=-... < ... VERIFICA POSITIVA").
TEST_F(OutSezRtfSSlTest, SeismicAxialLimitOnTheCalculationRoad) {
    Quarvo2Base w;
    preparaLavoroTrave(w, cartella.percorso());
    w.datiOpzioni->norma = 3;
    w.datiOpzioni->elemCostr = 0;
    w.datiOpzioni->tipoAnalisi = 1;
    w.datiOpzioni->classDutt = 0;
    const double fcd = w.materialeLavoro()->fcd;
    const double ac = 30.0 * 50.0;
    const double ns = 0.6 * fcd * ac;
    const double nLim = 0.55 * fcd * ac;
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = ns;  // kg, compression positive
    s.mx[0] = s.my[0] = 0;
    const std::string testo = relazioneDelCalcolo(w, risponditore);
    EXPECT_NE(testo.find(formattaC("Comb. n.ro: 1; NS=%.2f < Nrd=", ns)), std::string::npos) << testo;
    EXPECT_NE(testo.find(formattaC("Comb. n.ro: 1; NS=%.2f > Nrd=0.55", ns)), std::string::npos) << testo;
    EXPECT_NE(testo.find(formattaC("fcd =%.2f Kg  *** VERIFICA NEGATIVA ***", nLim)), std::string::npos)
        << testo;
    EXPECT_NE(testo.find(formattaC("Resistenza/Sollecitazione = %7.4f   < 1", 0.55 / 0.6)), std::string::npos)
        << testo;
    EXPECT_EQ(testo.find("10000.0000"), std::string::npos);
    EXPECT_EQ(testo.find("VERIFICHE TUTTE POSITIVE"), std::string::npos);
}

// The minimum eccentricity on the calculation road, by code. NTC 2008 (0.05 H,
// at least 2 cm): Hyi = 50 cm gives 2.5 cm, Hxi = 30 cm gives max(1.5, 2) =
// 2 cm. The combination N = 20 t, Mx = 0.4 t*m, My = 1 t*m has eccyi = 40000
// / 20000 = 2 cm < 2.5 cm (failed) and eccxi = 100000 / 20000 = 5 cm. The
// block read "comb. 0 ... 1000000.00 cm" and hid the failure. NTC 2018 takes
// the free length over 200 (at least 2 cm): HLx = 600 cm gives 3 cm, HLy =
// 300 cm gives 2 cm; the line said "max(0.05*Hxi, 2)" under the seismic rules
// whatever the calculation used. NTC 2005 takes H / 30: 1.67 and 1 cm, so 2.
TEST_F(OutSezRtfSSlTest, MinimumEccentricityOnTheCalculationRoad) {
    struct Caso {
        int norma, normSism;
        double eccX, eccY;
        const char* rigaX;
        const char* rigaY;
        bool yNegativa;
    };
    const Caso casi[] = {
        {2, 2, 2.0, 2.5, "comb. 1  eccxi=MyiS/NS: 5.00 cm  >= max(0.05*Hxi, 2)=2.00 cm",
         "comb. 1  eccyi=MxiS/NS: 2.00 cm  < max(0.05*Hyi, 2)=2.50 cm*** VERIFICA NEGATIVA ***", true},
        {2, 0, 2.0, 2.5, "comb. 1  eccxi=MyiS/NS: 5.00 cm  >= max(0.05*Hxi, 2)=2.00 cm",
         "comb. 1  eccyi=MxiS/NS: 2.00 cm  < max(0.05*Hyi, 2)=2.50 cm*** VERIFICA NEGATIVA ***", true},
        {3, 2, 3.0, 2.0, "comb. 1  eccxi=MyiS/NS: 5.00 cm  >= max(0.005*HLx, 2)=3.00 cm (HLx=600.00 cm)",
         "comb. 1  eccyi=MxiS/NS: 2.00 cm  >= max(0.005*HLy, 2)=2.00 cm (HLy=300.00 cm)", false},
        {1, 0, 2.0, 2.0, "comb. 1  eccxi=MyiS/NS: 5.00 cm  >= max(Hxi/30, 2)=2.00 cm",
         "comb. 1  eccyi=MxiS/NS: 2.00 cm  >= max(Hyi/30, 2)=2.00 cm", false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << "code " << k.norma << " seismic " << k.normSism);
        TestCartella t;
        Quarvo2Base w;
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->norma = k.norma;
        w.datiOpzioni->normSism = k.normSism;
        w.datiOpzioni->verifEcc = 1;
        w.datiOpzioni->flagEccAgg = 0;
        w.datiOpzioni->lungLiberaInflessX = 600.0;
        w.datiOpzioni->lungLiberaInflessY = 300.0;
        DatiSoll& s = *w.sollSlu;
        s.numComb = 1;
        s.n[0] = 20000;  // kg, compression positive
        s.mx[0] = 400;   // kg*m
        s.my[0] = 1000;
        if (k.norma < 2) risponditore.risposte = {Id::Yes};  // go on with the material's gammaC
        const std::string testo = relazioneDelCalcolo(w, risponditore);
        RisulSez2 motore;
        ASSERT_EQ(motore.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
        EXPECT_NEAR(motore.eccMinX, k.eccX, 1e-9);
        EXPECT_NEAR(motore.eccMinY, k.eccY, 1e-9);
        EXPECT_EQ(motore.eccentricitaOk, k.yNegativa ? 0 : 1);
        EXPECT_NE(testo.find(k.rigaX), std::string::npos) << testo;
        EXPECT_NE(testo.find(k.rigaY), std::string::npos) << testo;
        EXPECT_EQ(testo.find("1000000.00"), std::string::npos);
        EXPECT_EQ(testo.find("comb. 0 "), std::string::npos);
        if (k.yNegativa) {
            EXPECT_EQ(testo.find("VERIFICHE TUTTE POSITIVE"), std::string::npos);
        }
    }
}

// A beam without bars under N = 50 t, Mx = 6 t*m (e = 12 cm > h/6: a part of
// the section in tension) has no tensile steel: the steel checks fail. They
// read "Aft=0.00 cm2 > 0.26 fctm bt d/fyk=1000000.00 cm2 ... VERIFICHE
// POSITIVE", the placeholders of the minimum comparing equal.
TEST_F(OutSezRtfSSlTest, BeamWithoutBarsFailsTheSteelChecksOnTheCalculationRoad) {
    for (const int norma : {3, 0}) {
        SCOPED_TRACE(norma);
        Quarvo2Base w;
        preparaLavoroTrave(w, cartella.percorso());
        w.ferri->numFerri = 0;
        w.datiOpzioni->norma = norma;
        w.datiOpzioni->elemCostr = 1;
        w.datiOpzioni->tipoAnalisi = 1;  // the edge bars of seismic beams apply
        DatiSoll& s = *w.sollSlu;
        s.numComb = 1;
        s.n[0] = 50000;  // kg, compression positive
        s.mx[0] = 6000;  // kg*m
        s.my[0] = 0;
        risponditore.boxes.clear();
        // D.M. 1996 asks whether to keep the material's safety factor: yes.
        if (norma == 0) risponditore.risposte.push_back(Id::Yes);
        const std::string testo = relazioneDelCalcolo(w, risponditore);
        RisulSez2 motore;
        ASSERT_EQ(motore.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
        ASSERT_EQ(motore.combFless, 1);
        EXPECT_EQ(motore.esitoArmLong, -1);
        EXPECT_EQ(motore.dueBarreBordi, 0);
        EXPECT_NE(testo.find("Armatura longitudinale assente"), std::string::npos) << testo;
        EXPECT_NE(testo.find("*** VERIFICHE NEGATIVE ****"), std::string::npos);
        EXPECT_EQ(testo.find("VERIFICHE POSITIVE"), std::string::npos) << testo;
        EXPECT_EQ(testo.find("1000000.00"), std::string::npos) << testo;
        EXPECT_EQ(testo.find("VERIFICHE TUTTE POSITIVE"), std::string::npos);
    }
}

namespace {

struct RelazioneArmatura : RelazioneSl {
    using OutSezRtfS::verificaArmaturaLong;
    using RelazioneSl::RelazioneSl;
};

}  // namespace

// The reinforcement-amount block, Ac = 1500 cm2 (30 x 50): beams against the
// minimum 0.26 fctm bt d / fyk, 0.0013 bt d and the maximum 0.04 Ac = 60 cm2
// (NTC 2008 4.1.6.1.1), D.M. 1996 beams against 0.0015 Ac = 2.25 cm2, columns
// against 0.10 NEd / fyd, 0.003 Ac = 4.5 cm2, 0.04 Ac (NTC 2008 4.1.6.1.2).
TEST_F(OutSezRtfSSlTest, ReinforcementAmountBlock) {
    struct Caso {
        const char* nome;
        std::function<void(RisulSez2&, DatiOpzioni&)> prepara;
        std::vector<std::string> righeAttese;
        int esitoDopo;
    };
    const auto trave = [](RisulSez2& r, DatiOpzioni& o) {
        o.norma = 3, o.normSism = 0, o.tipoAnalisi = 0;
        r.trave = 1, r.combFless = 2, r.conArmMinima = 1, r.areaCls = 1500, r.combAfTesa = 2, r.afTesa = 6.03;
        r.afTesaGov = 6.03;
        r.afMinTesa1 = 2.01, r.afMinTesa2 = 1.76, r.bt = 30, r.dUtile = 45.2, r.combAfTesaMax = 1;
        r.afTesaMax = 8.04, r.combAfComprMax = 2, r.afComprMax = 4.02, r.esitoArmLong = 1;
    };
    // The lines of a satisfied NTC beam before the verdicts: the tension
    // reinforcement of the combination that governs the least steel against
    // its own two minimums, then the largest steel.
    const std::string kGoverna =
        "Aft: barre oltre l'asse baricentrico parallelo all'asse neutro, dal lato teso; ogni combinazione con "
        "zona tesa ha il proprio minimo (governa la comb. 2)|0";
    const std::string kIntestazione =
        "VERIFICA QUANTITA' ARMATURA LONGITUDINALE (AfTot=4.02 cm\xB2;  AreaCls=1500.00 cm\xB2)|0";
    const std::string kMassima =
        "Aftesa max (comb. 1)=8.04 cm\xB2 e Afcompr max (comb. 2)=4.02 cm\xB2 < 0.04\x95"
        "AreaCls=60.00 cm\xB2|0";
    const std::vector<std::string> kMinimaNtc = {
        "Armatura tesa (comb. 2): Aft=6.03 cm\xB2 > 0.26\x95"
        "fctm\x95"
        "bt\x95"
        "d/fyk=2.01 cm\xB2|0",
        "Aft=6.03 cm\xB2 > 0.0013\x95"
        "bt\x95"
        "d=1.76 cm\xB2|0",
        "con: bt=30.00 cm; d=45.20 cm|0", kGoverna};
    const std::vector<std::string> kTraveNtc = {kIntestazione, kMinimaNtc[0], kMinimaNtc[1], kMinimaNtc[2],
                                                kMinimaNtc[3], kMassima};
    const auto conRighe = [](std::vector<std::string> righe, std::initializer_list<std::string> altre) {
        righe.insert(righe.end(), altre);
        return righe;
    };
    const Caso casi[] = {
        {"NTC beam satisfied", trave, conRighe(kTraveNtc, {"VERIFICHE POSITIVE|0"}), 1},
        {"edge-bar failure of an earlier report: the amounts block says its own verdict",
         [&trave](RisulSez2& r, DatiOpzioni& o) {
             trave(r, o);
             r.esitoArmLong = -24;
         },
         conRighe(kTraveNtc, {"VERIFICHE POSITIVE|0"}), -24},
        // Only the minimum it falls short of is written, with the combination's own numbers.
        {"NTC beam below the first minimum",
         [&trave](RisulSez2& r, DatiOpzioni& o) {
             trave(r, o);
             r.afTesaGov = 1.9, r.esitoArmLong = -1;
         },
         {kIntestazione,
          "Armatura tesa (comb. 2): Aft=1.90 cm\xB2 < 0.26\x95"
          "fctm\x95"
          "bt\x95"
          "d/fyk=2.01 cm\xB2|0",
          "con: bt=30.00 cm; d=45.20 cm|0", kGoverna, kMassima, "*** VERIFICHE NEGATIVE ****|4"},
         -1},
        // A shortfall within the last printed digit is written with the
        // digits that show it; a reinforcement equal to its minimum meets it.
        {"NTC beam short of its minimum by less than a hundredth",
         [&trave](RisulSez2& r, DatiOpzioni& o) {
             trave(r, o);
             r.afTesaGov = 2.0104, r.afMinTesa1 = 2.0127, r.esitoArmLong = -1;
         },
         {kIntestazione,
          "Armatura tesa (comb. 2): Aft=2.010 cm\xB2 < 0.26\x95"
          "fctm\x95"
          "bt\x95"
          "d/fyk=2.013 cm\xB2|0",
          "con: bt=30.00 cm; d=45.20 cm|0", kGoverna, kMassima, "*** VERIFICHE NEGATIVE ****|4"},
         -1},
        {"NTC beam at its minimum",
         [&trave](RisulSez2& r, DatiOpzioni& o) {
             trave(r, o);
             r.afTesaGov = 2.01;
         },
         {kIntestazione,
          "Armatura tesa (comb. 2): Aft=2.01 cm\xB2 >= 0.26\x95"
          "fctm\x95"
          "bt\x95"
          "d/fyk=2.01 cm\xB2|0",
          "Aft=2.01 cm\xB2 > 0.0013\x95"
          "bt\x95"
          "d=1.76 cm\xB2|0",
          "con: bt=30.00 cm; d=45.20 cm|0", kGoverna, kMassima, "VERIFICHE POSITIVE|0"},
         1},
        {"NTC beam over the maximum in tension",
         [&trave](RisulSez2& r, DatiOpzioni& o) {
             trave(r, o);
             r.afTesaMax = 64, r.esitoArmLong = -2;
         },
         {kIntestazione, kMinimaNtc[0], kMinimaNtc[1], kMinimaNtc[2], kMinimaNtc[3],
          "Aftesa max (comb. 1)=64.00 cm\xB2 > 0.04\x95"
          "AreaCls=60.00 cm\xB2|0",
          "*** VERIFICHE NEGATIVE ****|4"},
         -2},
        {"D.M. 1996 beam satisfied",
         [&trave](RisulSez2& r, DatiOpzioni& o) {
             trave(r, o);
             o.norma = 0;
         },
         {kIntestazione,
          "Armatura tesa (comb. 2): Aft=6.03 cm\xB2 > 0.0015\x95"
          "AreaCls=2.25 cm\xB2|0",
          kGoverna, "VERIFICHE POSITIVE|0"},
         1},
        // The bars of the job: one of 16 mm at the top (2.0106 cm2, rho =
        // 0.0013404), one of 25 mm at the bottom (4.9087 cm2, rho =
        // 0.0032725); no material, so no limit in fyk. With the bottom in
        // tension rho,comp = 0.0013404 < 0.5 x 0.0032725 = 0.0016362.
        {"NTC seismic beam: compressed steel below rho / 2 in the critical zone, no edge bars",
         [&trave, this](RisulSez2& r, DatiOpzioni& o) {
             trave(r, o);
             o.normSism = 2, o.tipoAnalisi = 1, o.posSez = 1, o.tipoTrave = 0;
             r.afCompr = 3, r.rhoCompr = 0.002, r.condDuttilita = {0, 1, 1, 1}, r.dueBarreBordi = 0;
             q.ferri->aree[0] = std::numbers::pi * 25.0 * 25.0 / 400.0;
         },
         conRighe(
             kTraveNtc,
             {"VERIFICHE POSITIVE|0", "VERIFICA QUANTITA' ARMATURA LONG. NEI BORDI SUPERIORE ED INFERIORE|0",
              "Area cls=1500.00 cm\xB2, fyk=0.00 MPa|0",
              "Bordo superiore: Af=2.01 cm\xB2; r=Af/Acls=0.001340|0",
              "Bordo inferiore: Af=4.91 cm\xB2; r=Af/Acls=0.003272|0",
              "Bordo superiore teso: rcomp=0.003272 > 0.5\x95r=0.000670 |0",
              "Bordo inferiore teso: rcomp=0.001340 < 0.5\x95r=0.001636 *** VERIFICA NEGATIVA ***|4",
              "Non sono presenti almeno due barre \xD8 >= 14mm nei bordi superiore od inferiore.|0",
              "Barre \xD8 >= 14mm nel bordo superiore: 1; nel bordo inferiore: 1  *** VERIFICA NEGATIVA "
              "***|4"}),
         -24},
        {"NTC column satisfied, spacing within 30 cm",
         [](RisulSez2& r, DatiOpzioni& o) {
             o.norma = 3, o.tipoAnalisi = 0;
             r.trave = 0, r.combFless = 1, r.areaCls = 1500, r.nSdMax = -50000, r.esitoArmLong = 1,
             r.esitoInterasse = 1;
         },
         {"VERIFICA QUANTITA' ARMATURA LONGIT. (AfTot=4.02 cm\xB2;  Acls=1500.00 cm\xB2; Nsd=50000.00 Kg)|0",
          // no material in the job: fyd 0, the axial share is shown as 0
          "0.10\x95"
          "NEd/fyd=0.00 cm\xB2;  Acls\x95"
          "0.003=4.50 cm\xB2; Acls\x95"
          "0.04=60.00 cm\xB2; |0",
          "VERIFICHE POSITIVE|0", "Interasse tra le barre sufficiente (<= 30 cm)   VERIFICA POSITIVA|0"},
         1},
        {"seismic NTC column with too few bars and too wide a spacing",
         [](RisulSez2& r, DatiOpzioni& o) {
             o.norma = 2, o.tipoAnalisi = 1;
             r.trave = 0, r.combFless = 1, r.areaCls = 1500, r.nSdMax = -50000, r.esitoArmLong = -4,
             r.esitoInterasse = -4;
         },
         {"VERIFICA QUANTITA' ARMATURA LONGIT. (AfTot=4.02 cm\xB2;  Acls=1500.00 cm\xB2; Nsd=50000.00 Kg)|0",
          "0.10\x95"
          "NEd/fyd=0.00 cm\xB2;  Acls\x95"
          "0.01=15.00 cm\xB2; Acls\x95"
          "0.04=60.00 cm\xB2; |0",
          "Numero barre insufficiente per il pilastro|0", "*** VERIFICHE NEGATIVE ****|4",
          "Interasse tra le barre eccessiva (> 25 cm) *** VERIFICA NEGATIVA ***|4"},
         -4},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        doc.pulisci();
        RelazioneArmatura rel(q);
        RisulSez2& r = *rel.risultati;
        r.conFlessione = 1;  // a combination bends the section
        c.prepara(r, *q.datiOpzioni);
        rel.tensCMax = 0.01;
        rel.tensCMin = -0.0035;
        FileRtf f = fileProva(doc, cartella);
        EXPECT_EQ(rel.verificaArmaturaLong(f, 2 * std::numbers::pi * 16.0 * 16.0 / 400.0), 1);
        std::vector<std::string> lette;
        for (const auto& x : righe(doc))
            if (!x.testo.empty()) lette.push_back(x.testo + "|" + std::to_string(x.stili.back()));
        EXPECT_EQ(lette, c.righeAttese);
        EXPECT_EQ(r.esitoArmLong, c.esitoDopo);
    }
}

// A beam that every combination leaves wholly compressed is held to no
// least tensile steel (the run marks none, conArmMinima 0) and prints no
// reinforcement-amount lines, but the edge-bar block of the seismic codes
// still comes (D.M. 1996 rules: 7 / fyk).
TEST_F(OutSezRtfSSlTest, CompressedBeamPrintsOnlyTheEdgeBars) {
    RelazioneArmatura rel(q);
    RisulSez2& r = *rel.risultati;
    q.datiOpzioni->norma = 1;
    q.datiOpzioni->normSism = 0;
    q.datiOpzioni->tipoAnalisi = 1;
    q.datiOpzioni->cir65 = 1;
    r.trave = 1, r.combFless = 1, r.conArmMinima = 0, r.areaCls = 1500, r.esitoArmLong = 1;
    r.afTesa = r.afTesaMax = 6, r.condDuttilita = {1, 1, 1, 1}, r.dueBarreBordi = 1, r.conFlessione = 1;
    // Two bars at each edge, as the calculation found them.
    q.ferri->numFerri = 4;
    q.ferri->posizioni[2] = {11, -21};
    q.ferri->posizioni[3] = {-11, 21};
    q.ferri->aree[2] = q.ferri->aree[3] = q.ferri->aree[0];
    rel.tensCMax = -0.0005;
    rel.tensCMin = -0.0035;
    FileRtf f = fileProva(doc, cartella);
    EXPECT_EQ(rel.verificaArmaturaLong(f, 6), 1);
    std::vector<std::string> lette;
    for (const auto& x : righe(doc))
        if (!x.testo.empty()) lette.push_back(x.testo + "|" + std::to_string(x.stili.back()));
    const std::vector<std::string> attese = {
        "VERIFICA QUANTITA' ARMATURA LONG. NEI BORDI SUPERIORE ED INFERIORE|0",
        "Area cls=1500.00 cm\xB2, fyk=0.00 MPa|0",
        // Two bars of 16 mm at each edge, 4.0212 cm2: rho = 0.0026808; no
        // material, so no limit in fyk to hold them to.
        "Bordo superiore: Af=4.02 cm\xB2; r=Af/Acls=0.002681|0",
        "Bordo inferiore: Af=4.02 cm\xB2; r=Af/Acls=0.002681|0",
        "Verifiche positive:  1.4/fyk < r < 7/fyk.|0",
        "Barre \xD8 >= 12mm nel bordo superiore: 2; nel bordo inferiore: 2 (almeno 2 per bordo)|0",
        "VERIFICA POSITIVA|0"};
    EXPECT_EQ(lette, attese);
}

// The edge bars of a seismic beam: the block says what the calculation found,
// satisfied with the bars along each edge (14 mm under codes 2 and 3, 12 mm
// under the others) or failed, and the check is never among those not carried
// out. Without the seismic rules or the job's seismic analysis, or for a round
// section or a column, there is no such check and nothing names it.
TEST_F(OutSezRtfSSlTest, EdgeBarsOfASeismicBeamAreReportedWhereTheyApply) {
    const struct {
        const char* nome;
        int norma, normSism, analisi, trave, tipoForma;
        std::uint8_t dueBarre;
        int chiave;  // 0: not listed as not carried out
    } casi[] = {
        {"NTC seismic beam", 3, 2, 1, 1, TipoForma::Rettangolare, 1, 21136},
        {"older seismic rules, 12 mm", 1, 1, 1, 1, TipoForma::Rettangolare, 1, 21135},
        {"no seismic rules", 3, 0, 0, 1, TipoForma::Rettangolare, 1, 0},
        {"NTC beam without seismic analysis", 3, 2, 0, 1, TipoForma::Rettangolare, 1, 0},
        {"column", 3, 2, 1, 0, TipoForma::Rettangolare, 1, 0},
        {"circle", 3, 2, 1, 1, TipoForma::Circolare, 1, 0},
        {"bars missing: found missing", 3, 2, 1, 1, TipoForma::Rettangolare, 0, 21136},
    };
    // Two bars of 16 mm at each edge, as the calculation found them when it passed.
    q.ferri->numFerri = 4;
    q.ferri->posizioni[2] = {11, -21};
    q.ferri->posizioni[3] = {-11, 21};
    q.ferri->aree[2] = q.ferri->aree[3] = q.ferri->aree[0];
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        doc.pulisci();
        q.datiOpzioni->norma = c.norma;
        q.datiOpzioni->normSism = c.normSism;
        q.datiOpzioni->tipoAnalisi = c.analisi;
        q.formaSez->tipoForma = c.tipoForma;
        RisulSez2 r;
        r.metodo = 1, r.trave = c.trave, r.combFless = 1, r.areaCls = 1500, r.esitoArmLong = 1;
        r.afTesa = r.afTesaMax = 6, r.condDuttilita = {1, 1, 1, 1}, r.dueBarreBordi = c.dueBarre;
        RelazioneSl rel(q);
        *rel.risultati = r;
        rel.scelta.progettoStaffe = q.progettoStaffe;  // the run's choice, as set
        rel.esitoVerifiche();
        EXPECT_FALSE(rel.nonEseguita(21136) || rel.nonEseguita(21135));
        EXPECT_EQ(rel.barreBordiApplicabili(), c.chiave != 0);
        if (c.chiave != 0) {
            EXPECT_EQ(rel.chiaveBarreBordi(), c.chiave);
        }
        const auto rr = scrivi(rel, r, rel.tutteVerificate);
        bool trovate = false, nonEseguita = false, mancanti = false;
        for (const auto& x : rr) {
            trovate = trovate || x.testo.find("nel bordo superiore: 2; nel bordo inferiore: 2") != std::string::npos;
            mancanti = mancanti || x.testo.rfind("Non sono presenti", 0) == 0;
            nonEseguita = nonEseguita || x.testo.find("nei bordi: verifica non eseguita") != std::string::npos;
        }
        EXPECT_FALSE(nonEseguita);
        EXPECT_EQ(trovate, c.chiave != 0);
        EXPECT_EQ(mancanti, c.chiave != 0 && c.dueBarre == 0);
        if (c.chiave != 0 && c.dueBarre == 0) {
            EXPECT_EQ(rel.risultati->esitoArmLong, -24);
            EXPECT_EQ(cerca(rr, "ooooooooooooooooooooo    VERIFICHE TUTTE POSITIVE    oooooooooooooooooo"),
                      nullptr);
        }
    }
    q.formaSez->tipoForma = TipoForma::Rettangolare;
}

// A check not carried out is written as such, one line each, and the verdict
// is never "all satisfied": nothing failed but not everything was checked.
TEST_F(OutSezRtfSSlTest, ChecksNotPerformedAreWrittenAndKeepTheVerdictFromAllSatisfied) {
    struct Caso {
        const char* nome;
        std::vector<int> nonEseguite;
        int tutte;
        std::string verdetto;
        int stile;
    };
    const Caso casi[] = {
        {"every check carried out and satisfied",
         {},
         1,
         "ooooooooooooooooooooo    VERIFICHE TUTTE POSITIVE    oooooooooooooooooo",
         StileRel::Verde},
        {"shear and serviceability not carried out",
         {21142, 21156},
         1,
         "=====================    LE VERIFICHE ESEGUITE SONO POSITIVE, ALCUNE NON SONO STATE ESEGUITE    "
         "==================",
         StileRel::Normale},
        {"a check failed besides",
         {21142},
         0,
         "*********************    ALCUNE VERIFICHE SONO NEGATIVE    ******************",
         StileRel::Rosso},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        doc.pulisci();
        q.datiOpzioni->normSism = 0;  // no edge-bar block
        RelazioneSl rel(q);
        rel.nonEseguite = c.nonEseguite;
        const auto rr = scrivi(rel, recordNeutro(), c.tutte);
        std::vector<std::string> nonEseguite;
        for (const auto& x : rr)
            if (x.testo.find(": verifica non eseguita") != std::string::npos) nonEseguite.push_back(x.testo);
        std::vector<std::string> attese;
        for (int k : c.nonEseguite)
            attese.push_back(testoMessaggio(k) + std::string(": verifica non eseguita"));
        EXPECT_EQ(nonEseguite, attese);
        const Riga* v = cerca(rr, c.verdetto);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->stili.back(), c.stile);
    }
    // The summary of the ultimate combinations lists the ultimate ones only.
    doc.pulisci();
    RisulSez2 r;
    r.metodo = 1;
    vettori(r, 1);
    q.sollSlu->numComb = 1;
    scriviRiepilogo(r, {21133, 21142, 21156, 21148, 21157});
    std::vector<std::string> righeSummary;
    for (const auto& x : righe(doc))
        if (x.testo.find(": verifica non eseguita") != std::string::npos) righeSummary.push_back(x.testo);
    EXPECT_EQ(righeSummary, (std::vector<std::string>{"Duttilit\xE0: verifica non eseguita",
                                                      "SLU Taglio: verifica non eseguita"}));
}

// A combination whose factor did not converge is not verified: with every
// other combination satisfied the summary still closes in red (it used to
// count only the factors below 1 and called the run all verified).
TEST_F(OutSezRtfSSlTest, SummaryCountsAnUnconvergedCombinationAsNotVerified) {
    RisulSez2 r;
    r.metodo = 1;
    r.combFless = 1;
    r.nLimite = -1e6;
    r.nRt = 1e6;
    vettori(r, 2);
    for (int i = 0; i < 2; ++i) {
        r.nSComb[i] = -20000;
        r.mxiSComb[i] = -500000;
        r.nRComb[i] = -30000;
    }
    r.sicComb[0] = 1.5;
    r.sicComb[1] = -1e5;  // no converged factor
    q.sollSlu->numComb = 2;
    scriviRiepilogo(r);
    const auto t = tabelle();
    ASSERT_EQ(t.size(), 3u);
    const TabellaRtf& tab = *t[2]->tabella;
    EXPECT_EQ(cella(tab, 2, 11), " ");
    EXPECT_EQ(cella(tab, 3, 9), "0.0000");
    EXPECT_EQ(cella(tab, 3, 11), "N");
    const auto& chiusura = tab.cella(4, 0).paragrafi.at(0).testi.at(0);
    EXPECT_EQ(chiusura.stile, StileRel::Rosso);
    EXPECT_EQ(chiusura.testo,
              "*** Non tutte le combinazioni sono verificate a sforzo normale e flessione SLU");
}
