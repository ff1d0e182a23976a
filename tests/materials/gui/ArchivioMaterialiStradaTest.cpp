#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "engine/MomentoCurvatura.h"
#include "frame/Calcoli.h"
#include "foundations/ClasseCls.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "materials/gui/TDlgArchiviNew.h"
#include "materials/gui/TDlgDatiMateriali.h"
#include "materials/gui/TDlgMatCaSlTa.h"
#include "materials/gui/TDlgNomeDescElem.h"
#include "model/gui/DialoghiInput.h"
#include "model/DatiOpzioni.h"
#include "platform/gui/GrigliaStringhe.h"
#include "reports/gui/TDlgOutTens.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/CopioneModale.h"

namespace {

using Copione = CopioneModale;

bool grigliaHa(QWidget* w, const char* nome) {
    auto* d = dynamic_cast<TDlgArchiviNew*>(w);
    if (!d) return false;
    for (int r = 1; r < d->AdvStringGrid1->numRighe(); ++r)
        if (d->nomeRiga(r) == nome) return true;
    return false;
}

// A new job under the code, verified by the limit states with the bars and
// stirrups as given, the whole report written in the job's folder.
void avviaLavoroNuovo(FinestraProva& w, int codice) {
    w.avvia();
    w.datiOpzioni->norma = codice;
    metodoCalcolo = 1;
    w.progettoBarre = 0;
    w.progettoStaffe = 0;
    std::filesystem::create_directories(w.cartellaLavoro);
    w.tipoEditor = 0;
    w.percorsoEditor.clear();
    w.partiRelazione.fill(1);
    w.calcoloVero = true;
    datiLavoroNuovo(w);
}

std::string testoFile(const std::string& percorso) {
    const auto b = leggiByteFile(percorso);
    return std::string(b.begin(), b.end());
}

// A new user creates the material "C32/40_B450C" in the archive from the
// Data menu's materials window, assigns it to the job and runs the
// calculation: the job verifies with the new material's values.
TEST(ArchivioMaterialiStrada, ANewMaterialIsCreatedAssignedAndVerified) {
    TestCartella t;
    MetodoSalvato metodo;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::Yes;  // update Rck, recompute, see the results
    FinestraProva w;
    avviaLavoroNuovo(w, kNormaNTC2008);
    const std::string nome = "C32/40_B450C";
    ASSERT_EQ(w.materiali->cercaPerNome(nome), nullptr);

    const int posizioneC32 = 5;  // in the list of NTC 2008
    bool classeScelta = false;
    Copione copione({
        {di<TDlgDatiMateriali>, [](QWidget* d) { static_cast<TDlgDatiMateriali*>(d)->ButtonArcMat->click(); }},
        {di<TDlgArchiviNew>,
         [](QWidget* d) {
             auto* a = static_cast<TDlgArchiviNew*>(d);
             EXPECT_FALSE(a->ButtonApriArch->isVisible());  // opened from the material choice
             a->AdvStringGrid1->clearSelection();
             a->ButtonNew->click();
         }},
        {di<TDlgNomeDescElem>,
         [nome](QWidget* d) {
             auto* n = static_cast<TDlgNomeDescElem*>(d);
             n->EditNome->setText(QString::fromStdString(nome));
             n->EditDescr->setText("Travi di piano");
             n->ButtonOk->click();
         }},
        {di<TDlgMatCaSlTa_NTC2008>,
         [&classeScelta, posizioneC32](QWidget* d) {
             auto* m = static_cast<TDlgMatCaSlTa_NTC2008*>(d);
             EXPECT_EQ(m->ComboBoxClaCls->itemText(posizioneC32), "C32/40");
             m->ComboBoxClaCls->setCurrentIndex(posizioneC32);  // Yes to 10429 and to 10427
             classeScelta = m->edit("EditRck")->text() == QString::number(tensioneUtente(daMPa(40.0)), 'f', 2);
             m->ButtonOk->click();
         }},
        {[nome](QWidget* d) { return grigliaHa(d, nome.c_str()); },
         [](QWidget* d) { static_cast<TDlgArchiviNew*>(d)->ButtonChiudi->click(); }},
        {di<TDlgDatiMateriali>,
         [nome](QWidget* d) {
             auto* s = static_cast<TDlgDatiMateriali*>(d);
             EXPECT_GE(s->ComboBoxMatPli->findText(QString::fromStdString(nome)), 0);
             s->ComboBoxMatPli->setEditText(QString::fromStdString(nome));
             s->ButtonOk->click();
         }},
    });
    ASSERT_EQ(inputDatiMateriali(*w.datiMate, &w), 1);
    ASSERT_TRUE(copione.finito()) << copione.eseguiti();
    EXPECT_TRUE(classeScelta);
    EXPECT_TRUE(r.mostrata(10429));
    EXPECT_TRUE(r.mostrata(10427));
    EXPECT_FALSE(r.mostrata(11048));  // the code's own values

    ASSERT_EQ(w.datiMate->nomeMateriale, nome);
    const Materiale* m = w.materiali->cercaMateriale(nome);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->classeCls, 3240);
    EXPECT_EQ(m->descrizione, "Travi di piano");
    // NTC 2008 4.1.2.1.1: fck = 0.83 Rck = 33.2 MPa, fcd = 0.85 fck / 1.5.
    const double fck = daMPa(0.83 * 40.0);
    const double fcd = 0.85 * fck / 1.5;
    EXPECT_NEAR(m->Rck, daMPa(40.0), 1e-9);
    EXPECT_NEAR(m->fck, fck, 1e-9);
    EXPECT_NEAR(m->fcd, fcd, 1e-9);

    // The calculation: the results window is closed as it comes up.
    r.boxes.clear();
    Copione risultati({{di<TDlgOutTens>, [](QWidget* d) { static_cast<QDialog*>(d)->accept(); }}});
    ASSERT_EQ(w.eseguiCalcolo(), 1);
    EXPECT_FALSE(r.mostrata(10386));
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    ASSERT_FALSE(rtf.empty());
    EXPECT_NE(rtf.find("C32/40"), std::string::npos);
    const std::string valori = formattaC("fck=%.2f; fcd=%.2f;", tensioneUtente(fck), tensioneUtente(fcd));
    EXPECT_NE(rtf.find(valori), std::string::npos) << valori;
    // Not the values of the material the job started with.
    const double fckDefault = daMPa(0.83 * 30.0);
    EXPECT_EQ(rtf.find(formattaC("fck=%.2f;", tensioneUtente(fckDefault))), std::string::npos);
}

// The job's material edited by hand in its window (a design strength that
// no code gives): the calculation verifies with the value the user accepted,
// under the job's code and after a change of code alike.
TEST(ArchivioMaterialiStrada, AMaterialEditedByHandVerifiesWithTheEditedValues) {
    TestCartella t;
    MetodoSalvato metodo;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::Yes;
    FinestraProva w;
    avviaLavoroNuovo(w, kNormaNTC2008);
    const std::string nome = w.datiMate->nomeMateriale;
    ASSERT_EQ(nome, "C25/30_B450C");
    const double fcdScritto = tensioneUtente(daMPa(12.0));

    Copione copione({
        {di<TDlgDatiMateriali>, [](QWidget* d) { static_cast<TDlgDatiMateriali*>(d)->ButtonArcMat->click(); }},
        {di<TDlgArchiviNew>,
         [nome](QWidget* d) {
             auto* a = static_cast<TDlgArchiviNew*>(d);
             for (int riga = 1; riga < a->AdvStringGrid1->numRighe(); ++riga)
                 if (a->nomeRiga(riga) == nome) a->AdvStringGrid1->setCurrentCell(riga - 1, 0);
             a->ButtonMod->click();
         }},
        {di<TDlgNomeDescElem>, [](QWidget* d) { static_cast<TDlgNomeDescElem*>(d)->ButtonOk->click(); }},
        {di<TDlgMatCaSlTa_NTC2008>,
         [fcdScritto](QWidget* d) {
             auto* m = static_cast<TDlgMatCaSlTa_NTC2008*>(d);
             m->edit("EditFcd")->setText(QString::number(fcdScritto, 'f', 2));
             m->ButtonOk->click();
         }},
        {di<TDlgArchiviNew>, [](QWidget* d) { static_cast<TDlgArchiviNew*>(d)->ButtonChiudi->click(); }},
        {di<TDlgDatiMateriali>, [](QWidget* d) { static_cast<TDlgDatiMateriali*>(d)->ButtonOk->click(); }},
    });
    ASSERT_EQ(inputDatiMateriali(*w.datiMate, &w), 1);
    ASSERT_TRUE(copione.finito()) << copione.eseguiti();
    const Materiale* m = w.materiali->cercaMateriale(nome);
    ASSERT_NE(m, nullptr);
    ASSERT_NEAR(tensioneUtente(m->fcd), fcdScritto, 1e-9);
    const double fck = m->fck;

    for (int codice : {kNormaNTC2008, kNormaDM96}) {
        SCOPED_TRACE(codice);
        w.datiOpzioni->norma = codice;
        Copione risultati({{di<TDlgOutTens>, [](QWidget* d) { static_cast<QDialog*>(d)->accept(); }}});
        ASSERT_EQ(w.eseguiCalcolo(), 1);
        EXPECT_NEAR(tensioneUtente(m->fcd), fcdScritto, 1e-9);
        const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
        const std::string valori = formattaC("fck=%.2f; fcd=%.2f;", tensioneUtente(fck), fcdScritto);
        EXPECT_NE(rtf.find(valori), std::string::npos) << valori;
    }
}

// A strain of the concrete or bar law typed as zero (or left empty) in the
// job's material: the window names the field and keeps the material, and the
// calculation then runs with the material as it was, under the NTC and the
// allowable-stress codes alike. A zero ultimate bar strain let through ended
// the NTC calculation in an internal error on a NaN plane.
TEST(ArchivioMaterialiStrada, AZeroStrainOfTheLawsIsRefusedByTheMaterialWindow) {
    struct Caso {
        const char* campo;
        const char* testo;
        const char* didascalia;
    };
    const Caso casi[] = {{"EditEpsSu", "0", "Deformazione massima dell'armatura tesa"},
                         {"EditEpsCu", "0", "Deformaz. massima per flessione"},
                         {"EditEpsC0", "", "Deformaz. massima per compressione semplice"}};
    for (const int codice : {kNormaNTC2008, kNormaDM96})
        for (const Caso& caso : casi) {
            SCOPED_TRACE(std::string(caso.campo) + " " + std::to_string(codice));
            TestCartella t;
            MetodoSalvato metodo;
            RisponditoreTest r;
            r.rispostaPredefinita = Id::Yes;
            FinestraProva w;
            avviaLavoroNuovo(w, codice);
            const std::string nome = w.datiMate->nomeMateriale;
            const ValoriMateriale prima = *w.materiali->cercaMateriale(nome);
            std::string rifiuto;
            bool restaAperta = false;

            Copione copione({
                {di<TDlgDatiMateriali>,
                 [](QWidget* d) { static_cast<TDlgDatiMateriali*>(d)->ButtonArcMat->click(); }},
                {di<TDlgArchiviNew>,
                 [nome](QWidget* d) {
                     auto* a = static_cast<TDlgArchiviNew*>(d);
                     a->selezionaNomi({nome});
                     a->ButtonMod->click();
                 }},
                {di<TDlgNomeDescElem>, [](QWidget* d) { static_cast<TDlgNomeDescElem*>(d)->ButtonOk->click(); }},
                {[](QWidget* d) { return dynamic_cast<TDlgMatCaSlTa_TU*>(d) != nullptr; },
                 [&](QWidget* d) {
                     auto* m = static_cast<TDlgMatCaSlTa_TU*>(d);
                     m->edit(caso.campo)->setText(caso.testo);
                     r.boxes.clear();
                     m->ButtonOk->click();
                     if (!r.boxes.empty()) rifiuto = r.boxes.back().testo;
                     restaAperta = m->isVisible();
                     if (restaAperta) m->ButtonCancel->click();
                 }},
                {di<TDlgArchiviNew>, [](QWidget* d) { static_cast<TDlgArchiviNew*>(d)->ButtonChiudi->click(); }},
                {di<TDlgDatiMateriali>, [](QWidget* d) { static_cast<TDlgDatiMateriali*>(d)->ButtonOk->click(); }},
            });
            ASSERT_EQ(inputDatiMateriali(*w.datiMate, &w), 1);
            ASSERT_TRUE(copione.finito()) << copione.eseguiti();
            EXPECT_TRUE(restaAperta);
            EXPECT_NE(rifiuto.find(caso.didascalia), std::string::npos) << rifiuto;
            EXPECT_NE(rifiuto.find("il valore non pu\xf2 essere zero."), std::string::npos) << rifiuto;
            const Materiale* m = w.materiali->cercaMateriale(nome);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->epsSu, prima.epsSu);
            EXPECT_EQ(m->epsCu, prima.epsCu);
            EXPECT_EQ(m->epsC0, prima.epsC0);

            r.boxes.clear();
            Copione risultati({{di<TDlgOutTens>, [](QWidget* d) { static_cast<QDialog*>(d)->accept(); }}});
            ASSERT_EQ(w.eseguiCalcolo(), 1);
            EXPECT_TRUE(r.erroriInterni.empty()) << r.erroriInterni.front().testo;
            EXPECT_FALSE(r.mostrata(20157));  // equilibrium impossible
        }
}

// A material that already holds a strain of the laws as 0 (from an archive or
// a job of another version: the window refuses it) stops the limit-state run
// and the viewers' run with the material and the field named, and writes no
// results; a zero ultimate bar strain ended the run in an internal error. The
// allowable stresses, which take none of these strains, still run.
TEST(ArchivioMaterialiStrada, AStoredZeroStrainOfTheLawsStopsTheLimitStateRunsNamingTheField) {
    struct Caso {
        double ValoriMateriale::*campo;
        const char* didascalia;
    };
    const Caso casi[] = {
        {&ValoriMateriale::epsSu, "\"Deformazione massima dell'armatura tesa (valore assoluto)\""},
        {&ValoriMateriale::epsCu, "\"Deformaz. massima per flessione semplice o composta (v.a.)\""},
        {&ValoriMateriale::epsC0, "\"Deformaz. massima per compressione semplice (val. ass.)\""}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.didascalia);
        TestCartella t;
        MetodoSalvato metodo;
        RisponditoreTest r;
        r.rispostaPredefinita = Id::Yes;
        FinestraProva w;
        avviaLavoroNuovo(w, kNormaNTC2008);
        Materiale* m = w.materialeLavoro();
        ASSERT_NE(m, nullptr);
        m->*caso.campo = 0.0;
        const std::string nome = "'" + w.datiMate->nomeMateriale + "'";
        const auto detto = [&](const char* dove) {
            SCOPED_TRACE(dove);
            ASSERT_FALSE(r.boxes.empty());
            const std::string& testo = r.boxes.back().testo;
            EXPECT_NE(testo.find(nome), std::string::npos) << testo;
            EXPECT_NE(testo.find(caso.didascalia), std::string::npos) << testo;
            EXPECT_NE(testo.find("nulla o negativa"), std::string::npos) << testo;
            EXPECT_TRUE(r.erroriInterni.empty()) << r.erroriInterni.front().testo;
        };

        // A run that went on would end in windows of results: closed, so
        // that it fails on what it said instead of waiting on them.
        Copione chiudi(std::vector<Copione::Passo>(
            4, Copione::Passo{[](QWidget*) { return true; }, [](QWidget* d) { d->close(); }}));
        EXPECT_EQ(w.eseguiCalcolo(), 0);
        detto("calcolo");
        EXPECT_FALSE(std::filesystem::exists(w.cartellaLavoro + "/risult.ris"));

        r.boxes.clear();
        int punti = 0;
        GrigliaPunti griglia, grigliaAux;
        AzioniVisualizzatore azioni;
        std::vector<CurvaMomCurv> curve;
        EXPECT_EQ(eseguiCalcoloMomCurv(w, 0, 10, punti, griglia, grigliaAux, azioni, &curve), -1);
        detto("momento-curvatura");
        EXPECT_TRUE(curve.empty());

        r.boxes.clear();
        metodoCalcolo = 0;
        Copione risultati({{di<TDlgOutTens>, [](QWidget* d) { static_cast<QDialog*>(d)->accept(); }}});
        EXPECT_EQ(w.eseguiCalcolo(), 1);
        EXPECT_FALSE(r.mostrata(32030));
        EXPECT_TRUE(r.erroriInterni.empty()) << r.erroriInterni.front().testo;
        EXPECT_TRUE(std::filesystem::exists(w.cartellaLavoro + "/risult.ris"));
    }
}

// The job's material renamed in the archive opened from the material choice:
// the job follows the rename whether the choice is then accepted or
// cancelled, the calculation finds the material, and the job opens again
// with it.
TEST(ArchivioMaterialiStrada, TheJobFollowsARenameOfItsMaterial) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Annulla");
        TestCartella t;
        MetodoSalvato metodo;
        RisponditoreTest r;
        r.rispostaPredefinita = Id::Yes;
        FinestraProva w;
        w.avvia();
        w.datiOpzioni->norma = kNormaNTC2008;
        metodoCalcolo = 1;
        w.progettoBarre = 0;
        w.progettoStaffe = 0;
        w.tipoEditor = 0;
        w.percorsoEditor.clear();
        w.calcoloVero = true;
        const std::string lavoro = t.file("Trave.qvo");
        w.percorsoSalva = lavoro;
        datiLavoroNuovo(w);
        w.premi("MnFileSave");
        ASSERT_EQ(w.fileLavoro, lavoro);
        const std::string vecchio = w.datiMate->nomeMateriale;
        const std::string nuovo = "C25/30 Travi";
        QString mostrato;

        Copione copione({
            {di<TDlgDatiMateriali>, [](QWidget* d) { static_cast<TDlgDatiMateriali*>(d)->ButtonArcMat->click(); }},
            {di<TDlgArchiviNew>,
             [vecchio](QWidget* d) {
                 auto* a = static_cast<TDlgArchiviNew*>(d);
                 a->selezionaNomi({vecchio});
                 a->ButtonModNome->click();
             }},
            {di<TDlgInputNome>,
             [nuovo](QWidget* d) {
                 auto* n = static_cast<TDlgInputNome*>(d);
                 n->Edit1->setText(QString::fromStdString(nuovo));
                 n->ButtonOk->click();
             }},
            {[nuovo](QWidget* d) { return grigliaHa(d, nuovo.c_str()); },
             [](QWidget* d) { static_cast<TDlgArchiviNew*>(d)->ButtonChiudi->click(); }},
            {di<TDlgDatiMateriali>,
             [ok, &mostrato](QWidget* d) {
                 auto* s = static_cast<TDlgDatiMateriali*>(d);
                 mostrato = s->ComboBoxMatPli->currentText();
                 (ok ? s->ButtonOk : s->ButtonCancel)->click();
             }},
        });
        EXPECT_EQ(inputDatiMateriali(*w.datiMate, &w), ok ? 1 : 2);
        ASSERT_TRUE(copione.finito()) << copione.eseguiti();
        EXPECT_TRUE(r.mostrata(11408));
        EXPECT_EQ(mostrato, QString::fromStdString(nuovo));
        EXPECT_EQ(w.datiMate->nomeMateriale, nuovo);
        ASSERT_NE(w.materiali->cercaMateriale(nuovo), nullptr);
        EXPECT_TRUE(w.controllaModificato());

        r.boxes.clear();
        Copione risultati({{di<TDlgOutTens>, [](QWidget* d) { static_cast<QDialog*>(d)->accept(); }}});
        EXPECT_EQ(w.eseguiCalcolo(), 1);
        EXPECT_FALSE(r.mostrata(10386));

        w.premi("MnFileSave");
        w.chiudiLavoro();
        w.apriLavoro(&lavoro);
        ASSERT_EQ(w.fileLavoro, lavoro);
        EXPECT_EQ(w.datiMate->nomeMateriale, nuovo);
    }
}

// A material whose name the name window refuses ("Cls €", in an archive
// written by hand or by another program) passed the archive's reader as it
// was. The next start reads the archive by the window's rule: the material
// is "Cls _", said once, and the job that chose it opens with it, its values
// and description kept, never with the default material.
TEST(ArchivioMaterialiStrada, ANameTheWindowRefusesIsCorrectedAndTheJobKeepsItsMaterial) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::Yes;
    const std::string lavoro = t.file("Trave.qvo");
    const std::string descrizione = "Calcestruzzo della trave";
    {
        FinestraProva w;
        w.avvia();
        w.percorsoSalva = lavoro;
        datiLavoroNuovo(w);
        Materiale* m = w.materiali->cercaMateriale(w.datiMate->nomeMateriale);
        ASSERT_NE(m, nullptr);
        m->nome = "Cls \x80";
        m->descrizione = descrizione;
        w.datiMate->nomeMateriale = m->nome;
        w.premi("MnFileSave");
        ASSERT_EQ(w.fileLavoro, lavoro);
    }
    r.boxes.clear();
    FinestraProva w;
    w.avvia();
    w.apriLavoro(&lavoro);
    ASSERT_EQ(w.fileLavoro, lavoro);
    EXPECT_TRUE(r.mostrata(32401));
    EXPECT_FALSE(r.mostrata(11407));
    EXPECT_EQ(w.datiMate->nomeMateriale, "Cls _");
    const Materiale* m = w.materiali->cercaMateriale("Cls _");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->descrizione, descrizione);
    for (const std::string& n : w.materiali->nomiElementi()) EXPECT_TRUE(nomeElementoValido(n)) << n;
}

}  // namespace
