/*
 * Tests the material window's logic without the window itself. They cover the ordered field tables
 * with their ranges and unit conversion, the steel-grade and concrete-class lists, and the class
 * and grade changes with their recompute questions. They also cover the confirmation texts, the
 * acceptance sequence, whether a run re-derives a material for the job's code, and range checks
 * with correction. The fixture adds archive materials derived from a chosen code and edits
 * detached copies, so acceptance can be compared against the original. Scripted answers in the
 * responder drive each Yes/No question, and boxes are looked up by key.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundations/Dialoghi.h"
#include "foundations/Normativa.h"
#include "foundations/TensioniAmmissibili.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "materials/DialogoMateriale.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "tests/materials/SupportoMateriali.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/TestEnv.h"

namespace {

class DialogoMaterialeTest : public ProvaMateriali {
  protected:
    // A material of the archive with the defaults of a code.
    Materiale& nuovo(int codice) {
        // The frame's code is set before valoriDaNormativa so the new material's defaults follow
        // the requested code.
        frame.codice = codice;
        // The name is M plus the current count, so each call gets a fresh name, e.g. M2 when the
        // archive already holds two materials.
        Materiale* m = aggiungi("M" + std::to_string(materiali.numeroElementi));
        m->valoriDaNormativa();
        return *m;
    }
    // Builds a detached copy that is not added to the archive, playing the window's working copy.
    // Name and element data are copied so acceptance and ugualeMateriale can compare it with the
    // original.
    std::unique_ptr<Materiale> copia(const Materiale& m) {
        auto c = std::make_unique<Materiale>(&materiali);
        c->nome = m.nome;
        c->copiaDatiElemento(m);
        return c;
    }
    int conteggio(int chiave) const {
        return static_cast<int>(std::count_if(risponditore.boxes.begin(), risponditore.boxes.end(),
                                              [chiave](const auto& b) { return b.chiave == chiave; }));
    }
    // Returns the first box with the key, or nullptr. Callers check mostrata first, so nullptr is
    // not dereferenced.
    const RisponditoreTest::Box* box(int chiave) const {
        for (const auto& b : risponditore.boxes)
            if (b.chiave == chiave) return &b;
        return nullptr;
    }
};

// Finds a field by edit name in one window's table. An unknown name fails the test but returns an
// empty static field so the test can go on.
const CampoMateriale& campo(bool ntc, const std::string& nome) {
    for (const CampoMateriale& c : campiMateriale(ntc))
        if (nome == c.nomeEdit) return c;
    static const CampoMateriale nessuno{};
    ADD_FAILURE() << nome;
    return nessuno;
}

TEST_F(DialogoMaterialeTest, TheEditsInTheOrderOfTheChecks) {
    const auto& g = campiMateriale(false);
    const auto& n = campiMateriale(true);
    // The NTC table has one field more, EditFcm, and EditGi moves from position 5 to 3.
    ASSERT_EQ(g.size(), 35u);
    ASSERT_EQ(n.size(), 36u);
    EXPECT_STREQ(g.front().nomeEdit, "EditPoi");
    EXPECT_STREQ(g[3].nomeEdit, "EditGammaC");
    EXPECT_STREQ(g[5].nomeEdit, "EditGi");
    EXPECT_STREQ(n[3].nomeEdit, "EditGi");
    EXPECT_STREQ(n[10].nomeEdit, "EditFcm");
    EXPECT_STREQ(g.back().nomeEdit, "EditTauTorTA");
    for (const auto& c : g) EXPECT_STRNE(c.nomeEdit, "EditFcm");
}

// Stresses in the user's unit, with the ranges marked internal converted like
// the values; the other ranges hold as typed whatever the unit system.
TEST_F(DialogoMaterialeTest, FieldsInTechnicalUnitsAndInSI) {
    const struct {
        int tecniche;
        double rckMin, rckMax, decimaliTor;
    } casi[] = {{1, 50.0, 10000.0, 2}, {0, 4.905, 981.0, 4}};
    for (const auto& caso : casi) {
        UnitaProva u(caso.tecniche);
        const CampoMateriale& rck = campo(false, "EditRck");
        EXPECT_NEAR(minimoMostrato(rck), caso.rckMin, 1e-9);
        EXPECT_NEAR(massimoMostrato(rck), caso.rckMax, 1e-9);
        const CampoMateriale& e = campo(false, "EditE");
        // EditE's range is not converted, so it reads the same in both systems.
        EXPECT_DOUBLE_EQ(minimoMostrato(e), 0.1);
        EXPECT_DOUBLE_EQ(massimoMostrato(e), 10000000.0);
        EXPECT_EQ(decimaliCampo(campo(false, "EditTauTorTA")), caso.decimaliTor);
        EXPECT_EQ(decimaliCampo(campo(true, "EditCoeN")), 0);
        // Rck 300 kg/cm2 shown as 300 or as 29.43 MPa, and read back.
        EXPECT_NEAR(valoreMostrato(rck, 300.0), caso.tecniche ? 300.0 : 29.43, 1e-9);
        EXPECT_NEAR(valoreInterno(rck, valoreMostrato(rck, 300.0)), 300.0, 1e-9);
        const CampoMateriale& ps = campo(false, "EditPS");
        // In SI the test builds the internal weight from 25000 typed units, so the displayed value
        // must read 25000 again.
        const double peso = caso.tecniche ? 2500.0 : daKNSI(25000.0);
        EXPECT_NEAR(valoreMostrato(ps, peso), caso.tecniche ? 2500.0 : 25000.0, 1e-9);
        EXPECT_NEAR(valoreInterno(ps, valoreMostrato(ps, peso)), peso, 1e-9);
        const CampoMateriale& poi = campo(false, "EditPoi");
        EXPECT_DOUBLE_EQ(valoreMostrato(poi, 0.2), 0.2);
        // EditPoi has no unit: it is shown as stored, with an upper bound of 0.4999.
        EXPECT_DOUBLE_EQ(massimoMostrato(poi), 0.4999);
    }
}

TEST_F(DialogoMaterialeTest, SteelListsAndClassLists) {
    EXPECT_STREQ(nomeVoceAcciaio(0), "FeB 22K");
    EXPECT_STREQ(nomeVoceAcciaio(5), "B450C");
    EXPECT_EQ(posizioneAcciaio(kB450C), 5);
    EXPECT_EQ(posizioneAcciaio(kAcciaioUtente), 6);
    // A grade missing from the list gives position -1, and position -1 maps back to grade -1.
    EXPECT_EQ(posizioneAcciaio(kGrado60), -1);
    EXPECT_EQ(gradoAcciaio(6), kAcciaioUtente);
    EXPECT_EQ(gradoAcciaio(-1), -1);

    // kNormaNTC2018 lists 12 classes and kNormaNTC2008 11. Because 3037 exists only in the 2018
    // list, 3240 sits at 6 there and at 5 in the 2008 list. The older and American codes have no
    // class list.
    const auto& c3 = classiCls(kNormaNTC2018);
    ASSERT_EQ(c3.size(), 12u);
    EXPECT_STREQ(c3[5].testo, "C30/37");
    EXPECT_EQ(c3[5].classe, 3037);
    const auto& c2 = classiCls(kNormaNTC2008);
    ASSERT_EQ(c2.size(), 11u);
    EXPECT_EQ(posizioneClasse(kNormaNTC2008, 3037), -1);
    EXPECT_EQ(posizioneClasse(kNormaNTC2008, 3240), 5);
    EXPECT_EQ(posizioneClasse(kNormaNTC2018, 3240), 6);
    EXPECT_STREQ(c2.back().testo, "C55/67");
    EXPECT_TRUE(classiCls(kNormaDM96).empty());
    EXPECT_TRUE(classiCls(kNormaACI318_05).empty());
}

TEST_F(DialogoMaterialeTest, ClassChangeSetsRckAndRcmAndRecomputesOnRequest) {
    Materiale& m = nuovo(kNormaNTC2018);
    auto c = copia(m);
    // Answers are consumed in order. The first allows setting Rck and Rcm from the class, the
    // second recomputes everything else. Yes/No gives Campo, Yes/Yes gives Tutto, and No gives
    // Niente.
    risponditore.risposte = {Id::Yes, Id::No};
    EXPECT_EQ(cambioClasse(*c, kNormaNTC2018, 5), Aggiorna::Campo);
    EXPECT_EQ(c->classeCls, 3037);
    EXPECT_DOUBLE_EQ(c->Rck, 370.0);  // 37 MPa as 370.00 in technical units
    EXPECT_DOUBLE_EQ(c->Rcm, 370.0);
    EXPECT_DOUBLE_EQ(c->fck, m.fck);  // everything else kept

    risponditore.risposte = {Id::Yes, Id::Yes};
    EXPECT_EQ(cambioClasse(*c, kNormaNTC2018, 6), Aggiorna::Tutto);
    EXPECT_EQ(c->classeCls, 3240);
    // With both answers Yes, fck is re-derived from the new Rck of 400: 0.83 × 400 = 332.
    EXPECT_DOUBLE_EQ(c->fck, 0.83 * 400.0);

    // No: nothing now; a typed text that is no entry keeps the class.
    risponditore.risposte = {Id::No};
    EXPECT_EQ(cambioClasse(*c, kNormaNTC2018, 0), Aggiorna::Niente);
    EXPECT_EQ(c->classeCls, 3240);
    risponditore.risposte = {Id::Yes, Id::No};
    // Index -1 keeps class 3240, and the Yes still resets Rck to that class's 400.
    EXPECT_EQ(cambioClasse(*c, kNormaNTC2018, -1), Aggiorna::Campo);
    EXPECT_EQ(c->classeCls, 3240);
    EXPECT_DOUBLE_EQ(c->Rck, 400.0);
    // Each of the four calls asked question 10429 exactly once.
    EXPECT_EQ(conteggio(10429), 4);
}

TEST_F(DialogoMaterialeTest, SteelGradeChange) {
    Materiale& m = nuovo(kNormaNTC2008);
    auto c = copia(m);
    risponditore.risposte = {Id::No};
    EXPECT_EQ(cambioAcciaio(*c, false, kB450A, kNormaNTC2008, "x"), Aggiorna::Niente);
    EXPECT_EQ(c->tipoAcciaioBarr, kB450C);

    risponditore.risposte = {Id::Yes, Id::No};
    // The grade and its fyk are set while fyd is left as derived, since only the first question
    // was answered Yes.
    EXPECT_EQ(cambioAcciaio(*c, false, kFeB44k, kNormaNTC2008, "x"), Aggiorna::Campo);
    EXPECT_EQ(c->tipoAcciaioBarr, kFeB44k);
    EXPECT_DOUBLE_EQ(c->fyk, calcFykDaTipoAcc(kFeB44k));
    EXPECT_DOUBLE_EQ(c->fyd, m.fyd);  // kept

    risponditore.risposte = {Id::Yes, Id::Yes};
    // Passing true changes the stirrup grade tipoAcciaioTg instead of the bar grade. The second
    // Yes re-derives fyd as fyk / gammaS.
    EXPECT_EQ(cambioAcciaio(*c, true, kB450A, kNormaNTC2008, "x"), Aggiorna::Tutto);
    EXPECT_EQ(c->tipoAcciaioTg, kB450A);
    EXPECT_DOUBLE_EQ(c->fyd, c->fyk / c->gammaS);

    risponditore.risposte = {Id::Yes};
    // Position 6 selects the user grade: the grade is set but nothing is recomputed, and box 10428
    // is shown instead.
    EXPECT_EQ(cambioAcciaio(*c, true, 6, kNormaNTC2008, "x"), Aggiorna::Niente);
    EXPECT_EQ(c->tipoAcciaioTg, kAcciaioUtente);
    EXPECT_TRUE(risponditore.mostrata(10428));

    risponditore.risposte = {Id::Yes};
    // A position of -1 is reported as an internal error carrying the caller text passed in.
    EXPECT_EQ(cambioAcciaio(*c, false, -1, kNormaNTC2008, "TDlgMatCaSlTa_TU::ComboBoxTipoAcciaioChange()"),
              Aggiorna::Niente);
    ASSERT_FALSE(risponditore.erroriInterni.empty());
    EXPECT_EQ(risponditore.erroriInterni.back().testo, "TDlgMatCaSlTa_TU::ComboBoxTipoAcciaioChange()");
}

TEST_F(DialogoMaterialeTest, RecomputeConfirmationTexts) {
    Materiale& m = nuovo(kNormaNTC2008);
    m.Rck = m.Rcm = 300.0;
    // Under NTC the second line omits Rcm and uses semicolons throughout. Under kNormaDM96 it
    // includes Rcm and separates the factors with commas. A code with no entry in the third line's
    // name table yields "!!!Errore.".
    const TestiCalcDaNorm n = testiCalcDaNorm(m, kNormaNTC2008);
    EXPECT_EQ(n.titolo, "Calcola da Normativa");
    EXPECT_EQ(n.riga2, "Rck=300.00; B450C; Kg/cm\xB2; gammaC=1.50; gammaS=1.15");
    EXPECT_EQ(n.riga3, "secondo la normativa: Norme tecniche 2008.");
    const TestiCalcDaNorm d = testiCalcDaNorm(m, kNormaDM96);
    EXPECT_EQ(d.riga2, "Rck=300.00; Rcm=300.00; B450C; Kg/cm\xB2, gammaC=1.50, gammaS=1.15");
    EXPECT_EQ(d.riga3, "secondo la normativa: D.M. 9/1/1996.");
    EXPECT_EQ(testiCalcDaNorm(m, kNormaACI318_05).riga3, "secondo la normativa: !!!Errore.");
    EXPECT_EQ(nomeNormativaConferma(kNormaEurocodice2), "Eurocodici");
    EXPECT_EQ(nomeNormativaConferma(kNormaNTC2018), "Norme tecniche 2018");
}

// Acceptance: the gammaC question by window and code, then the comparison
// with the code's values, then the copy back.
TEST_F(DialogoMaterialeTest, AcceptanceDecisionTable) {
    // Each row gives the window kind, the code, the entered gammaC, the answer to 10423, whether
    // 10423 must appear, and a piece of its text. It also says whether acceptance closes the
    // window. The expected texts show the code's gammaC as 1.60 for the older codes and 1.50 for
    // NTC2008 and NTC2018. The ACI row is never asked.
    const struct {
        bool ntc;
        int codice;
        double gammaC;
        int risposta;  // to 10423
        bool chiesta;
        const char* argomenti;
        bool chiude;
    } casi[] = {
        {false, kNormaDM96, 1.5, Id::No, true, "gammaC=1.50 (Dati materiali) \xE8 diverso da quello previsto dalla normativa adottata (1.60)", false},
        {false, kNormaDM96, 1.5, Id::Yes, true, "(1.60)", true},
        {false, kNormaNTC2005, 1.5, Id::No, true, "(1.60)", false},
        {false, kNormaDM96, 1.6, Id::No, false, "", true},
        {false, kNormaACI318_05, 1.5, Id::No, false, "", true},
        {true, kNormaNTC2008, 1.6, Id::No, true, "gammaC=1.60 (Dati materiali) \xE8 diverso da quello previsto dalla normativa adottata (1.50)", false},
        {true, kNormaNTC2018, 1.6, Id::Yes, true, "(1.50)", true},
        {true, kNormaNTC2008, 1.5, Id::No, false, "", true},
    };
    for (const auto& caso : casi) {
        risponditore.boxes.clear();
        Materiale& m = nuovo(caso.codice);
        auto c = copia(m);
        c->gammaC = caso.gammaC;
        // Setting fck and the two allowable stresses to the code's own values leaves the gammaC
        // question as the only thing that can stop acceptance.
        c->fck = 0.83 * c->Rck;  // the code's own values: no comparison message
        c->tensAmmCls = calcTensCls(c->Rck, caso.codice);
        c->tensAmmAcc = calcTensAcc(c->tipoAcciaioBarr, c->fyk, c->Rck, caso.codice);
        risponditore.risposte = {caso.risposta};
        // Any question beyond the scripted answer is answered Yes.
        risponditore.rispostaPredefinita = Id::Yes;
        EXPECT_EQ(accettaMateriale(*c, m, caso.codice, caso.ntc), caso.chiude) << caso.codice << caso.gammaC;
        ASSERT_EQ(risponditore.mostrata(10423), caso.chiesta) << caso.codice << caso.gammaC;
        if (caso.chiesta) { EXPECT_NE(box(10423)->testo.find(caso.argomenti), std::string::npos) << box(10423)->testo; }
        EXPECT_FALSE(risponditore.mostrata(11048));
        // The copy back happens only when the window closes, so a closing row must carry the
        // entered gammaC into the original.
        if (caso.chiude) { EXPECT_EQ(m.gammaC, caso.gammaC); }
        if (!caso.chiude && caso.gammaC != 1.5) { EXPECT_NE(m.gammaC, caso.gammaC); }
    }
}

TEST_F(DialogoMaterialeTest, ComparisonWithTheCodesValuesPassesAtOnePercent) {
    const struct {
        double fattoreFck;
        bool messaggio;
    } casi[] = {{1.0, false}, {1.009, false}, {1.011, true}, {0.98, true}};
    for (const auto& caso : casi) {
        risponditore.boxes.clear();
        Materiale& m = nuovo(kNormaNTC2008);
        auto c = copia(m);
        c->fck = 0.83 * c->Rck * caso.fattoreFck;
        risponditore.risposte = {Id::No};
        EXPECT_EQ(accettaMateriale(*c, m, kNormaNTC2008, true), !caso.messaggio) << caso.fattoreFck;
        ASSERT_EQ(risponditore.mostrata(11048), caso.messaggio) << caso.fattoreFck;
        if (!caso.messaggio) continue;
        const std::string& t = box(11048)->testo;
        // All four pairs, each with the entered value, the code's and the unit.
        EXPECT_NE(t.find("Tensione ammissibile calcestruzzo="), std::string::npos);
        EXPECT_NE(t.find("Tensione ammissibile acciaio="), std::string::npos);
        // The message lists every pair, including unchanged ones like fyk, each with the code's
        // value and the unit shown.
        EXPECT_NE(t.find("fyk=4587.16 (Normativa: 4587.16 Kg/cm\xB2)"), std::string::npos) << t;
        EXPECT_NE(t.find("Vuoi continuare con i valori inseriti?"), std::string::npos);
        EXPECT_EQ(box(11048)->flags, Mb::IconQuestion | Mb::YesNo);
    }
}

TEST_F(DialogoMaterialeTest, AcceptanceCopiesBackOnlyAChangedMaterial) {
    Materiale& m = nuovo(kNormaNTC2008);
    m.nomeAltroCls = "Mio";
    frame.modificato = 0;
    auto c = copia(m);
    c->nomeAltroCls = "MIO";  // custom names compare without regard to case
    EXPECT_TRUE(accettaMateriale(*c, m, kNormaNTC2008, true));
    // No difference means nothing is copied and the frame's modified flag stays 0.
    EXPECT_EQ(frame.modificato, 0);
    EXPECT_EQ(m.nomeAltroCls, "Mio");
    EXPECT_TRUE(risponditore.mostrata(20131));  // K 1.15 and epsSu 0.0675 of B450C: said, never blocking

    // A real change is copied back and marks the frame modified, after which the two materials
    // compare equal. descrizione is part of that comparison.
    c->verTensSempreParz = 0;
    EXPECT_TRUE(accettaMateriale(*c, m, kNormaNTC2008, true));
    EXPECT_EQ(frame.modificato, 1);
    EXPECT_EQ(m.verTensSempreParz, 0);
    EXPECT_TRUE(ugualeMateriale(*c, m));
    c->descrizione = "Altra";
    EXPECT_FALSE(ugualeMateriale(*c, m));
}

// The calculation re-derives only what a code derived: a material created
// from one code takes the values of the job's code (its partial factors
// among them), while a material with the user's own values keeps them.
TEST_F(DialogoMaterialeTest, TheRunRederivesOnlyAMaterialDerivedFromACode) {
    Materiale& derivato = nuovo(kNormaNTC2008);
    // valoriDellaNorma holds only for the code the material was derived from.
    EXPECT_TRUE(derivato.valoriDellaNorma(kNormaNTC2008));
    EXPECT_FALSE(derivato.valoriDellaNorma(kNormaDM96));
    // valoriPerNormaLavoro re-derives for the job's code and returns true. Under kNormaDM96 it
    // gives fcd = fck / 1.6 and epsSu 0.01, and back under kNormaNTC2008 it gives 0.85 fck / 1.5
    // and 0.0675.
    EXPECT_TRUE(derivato.valoriPerNormaLavoro(kNormaDM96));
    EXPECT_DOUBLE_EQ(derivato.fcd, derivato.fck / 1.6);  // D.M. 9/1/1996: gammaC 1.6
    EXPECT_DOUBLE_EQ(derivato.epsSu, 0.01);
    EXPECT_TRUE(derivato.valoriPerNormaLavoro(kNormaNTC2008));
    EXPECT_DOUBLE_EQ(derivato.fcd, 0.85 * derivato.fck / 1.5);
    EXPECT_DOUBLE_EQ(derivato.epsSu, 0.0675);

    Materiale& proprio = nuovo(kNormaNTC2008);
    proprio.fcd = 150.0;
    proprio.epsSu = 0.05;
    // A snapshot of the value base proves that none of the four codes alters a material holding
    // user values.
    const ValoriMateriale prima = proprio;
    for (int codice : {kNormaDM96, kNormaNTC2005, kNormaNTC2008, kNormaNTC2018}) {
        EXPECT_FALSE(proprio.valoriPerNormaLavoro(codice)) << codice;
        EXPECT_TRUE(static_cast<const ValoriMateriale&>(proprio) == prima) << codice;
    }
    // A user-defined steel grade, another kind, a code without values: kept.
    Materiale& utente = nuovo(kNormaNTC2008);
    utente.tipoAcciaioBarr = kAcciaioUtente;
    EXPECT_FALSE(utente.valoriPerNormaLavoro(kNormaDM96));
    Materiale& altro = nuovo(kNormaNTC2008);
    altro.tipo = 2;
    EXPECT_FALSE(altro.valoriPerNormaLavoro(kNormaDM96));
    Materiale& ec = nuovo(kNormaNTC2008);
    EXPECT_FALSE(ec.valoriPerNormaLavoro(kNormaEurocodice2));
    // All of these refusals are silent: none is reported as an internal error.
    EXPECT_TRUE(risponditore.erroriInterni.empty());
}

}  // namespace

namespace {

// The bounds that the archive reader and the checks before a calculation
// hold a material to are its window's: under the Italian codes the default
// material of the code lies within every field's range (so every field is
// held), in either unit system; a value the window refuses is named with its
// range in the units shown, and replaced by the code's own value. The
// American codes leave fbd, fcfm, fctm and the bent-bar stress at 0, which
// the window refuses: those are not held (their code gives them no value).
TEST_F(DialogoMaterialeTest, AMaterialIsHeldToItsWindowsRanges) {
    for (int tecniche : {kUnitaTecniche, kUnitaSI}) {
        UnitaProva unita(tecniche);
        for (int codice : {kNormaDM96, kNormaNTC2005, kNormaNTC2008, kNormaNTC2018}) {
            SCOPED_TRACE(std::to_string(codice) + (tecniche ? " tecniche" : " SI"));
            const Materiale& m = nuovo(codice);
            // Codes from kNormaNTC2008 on use the NTC window's table, the others the general one.
            for (const CampoMateriale& c : campiMateriale(codice >= kNormaNTC2008)) {
                const double v = valoreMostrato(c, m.*c.campo);
                EXPECT_TRUE(v >= minimoMostrato(c) && v <= massimoMostrato(c)) << c.nomeEdit << " = " << v;
            }
            auto guasto = copia(m);
            guasto->fcd = -14.0;  // kg/cm2: -1.3734 N/mm2 (x 0.0981)
            // The message gives the value and the range in the units shown. The correction
            // replaces the field with the code's value from m and returns a short label, after
            // which the check finds nothing.
            const std::string testo = campoMaterialeFuoriLimite(*guasto, m);
            EXPECT_EQ(testo, tecniche ? "Fcd = -14; valori ammessi da 5 a 10000 Kg/cm\xB2"
                                      : "Fcd = -1.3734; valori ammessi da 0.4905 a 981 N/mm\xB2");
            EXPECT_EQ(correggiMaterialeFuoriLimite(*guasto, m),
                      tecniche ? "Fcd (5 - 10000 Kg/cm\xB2)" : "Fcd (0.4905 - 981 N/mm\xB2)");
            EXPECT_EQ(guasto->fcd, m.fcd);
            EXPECT_EQ(campoMaterialeFuoriLimite(*guasto, m), "");
        }
        // The ACI default leaves fbd at 0. Because such fields are not held, the default passes,
        // yet an out-of-range fyd is still named when compared with a fresh default.
        Materiale& aci = nuovo(kNormaACI318_08);
        EXPECT_EQ(aci.fbd, 0.0);
        EXPECT_EQ(campoMaterialeFuoriLimite(aci, aci), "");
        aci.fyd = 1e9;
        EXPECT_NE(campoMaterialeFuoriLimite(aci, *copia(nuovo(kNormaACI318_08))).find("Fyd = "), std::string::npos);
    }
}

}  // namespace
