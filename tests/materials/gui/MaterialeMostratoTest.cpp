#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>

#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/TabellaStringhe.h"
#include "materials/DatiMate2.h"
#include "materials/DialogoMateriale.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "materials/gui/TDlgArchiviNew.h"
#include "platform/gui/GrigliaStringhe.h"
#include "materials/gui/TDlgDatiMateriali.h"
#include "materials/gui/TDlgMatCaSlTa.h"
#include "materials/gui/TDlgNomeDescElem.h"
#include "foundations/gui/Testo.h"
#include "model/DatiOpzioni.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/CopioneModale.h"
#include "tests/support/gui/BoxReale.h"

namespace {

using Copione = CopioneModale;

// The button's own click, as the other window tests of the materials press
// them (a mouse event is placed by the shared display's windows).
void clic(QPushButton* b) {
    b->click();
}

// The user selects the whole text of the edit and types over it.
void scrivi(QLineEdit* e, const QString& testo) {
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, testo);
}

enum class Via { CalcolaAnnulla, OkNo };

struct Percorso {
    const char* descrizione;
    int codice;
    const char* edit;
    const char* diverso;   // typed first
    Via via;               // how the working copy gets it
    int chiaveDomanda;     // the box answered No on the OK route (0: none)
};

// The material of the job edited in its window: a value typed, taken into the
// working copy by a route that leaves the window open (a recomputation
// confirmed with Annulla, an acceptance answered No), then typed back as it
// was shown. OK stores what the window shows: no question about the value
// no longer shown, and the archive written with the job holds the value the
// window opened with.
TEST(MaterialeMostrato, OkStoresWhatTheFieldsShowAfterEveryRouteThatLeavesTheWindowOpen) {
    const Percorso percorsi[] = {
        {"NTC 2008, Rck, Calcola da Normativa then Annulla", kNormaNTC2008, "EditRck", "45.00", Via::CalcolaAnnulla, 0},
        {"NTC 2008, gammaC 1.6, OK then No to 10423", kNormaNTC2008, "EditGammaC", "1.60", Via::OkNo, 10423},
        {"NTC 2008, Rck, OK then No to the comparison", kNormaNTC2008, "EditRck", "45.00", Via::OkNo, 11048},
        {"NTC 2018, fyk, OK then No to the comparison", kNormaNTC2018, "EditFyk", "5000.00", Via::OkNo, 11048},
        {"D.M. 96, gammaC 1.5, OK then No to 10423", kNormaDM96, "EditGammaC", "1.50", Via::OkNo, 10423},
        {"D.M. 96, Rck, Calcola da Normativa then Annulla", kNormaDM96, "EditRck", "450.00", Via::CalcolaAnnulla, 0},
    };
    for (const Percorso& p : percorsi) {
        SCOPED_TRACE(p.descrizione);
        TestCartella t;
        MetodoSalvato metodo;
        FinestraProva w;
        w.avvia();
        BoxReale box(&w);
        w.datiOpzioni->norma = p.codice;
        metodoCalcolo = 1;
        const std::string lavoro = t.file("Trave.qvo");
        w.percorsoSalva = lavoro;
        datiLavoroNuovo(w);
        w.premi("MnFileSave");
        ASSERT_EQ(w.fileLavoro, lavoro);
        const std::string nome = w.datiMate->nomeMateriale;
        Materiale* prima = w.materiali->cercaMateriale(nome);
        ASSERT_NE(prima, nullptr);
        // The material as its code gives it: an untouched OK asks nothing.
        if (p.codice == kNormaDM96) {
            prima->gammaC = 1.6;
            prima->valoriDaNormativa();
            w.premi("MnFileSave");
        }
        Materiale originale(nullptr);
        originale.copiaDatiElemento(*prima);

        QString mostrato;
        QString mostratoAllaFine;
        std::vector<Copione::Passo> passi = {
            {di<TDlgDatiMateriali>, [](QWidget* d) { clic(static_cast<TDlgDatiMateriali*>(d)->ButtonArcMat); }},
            {di<TDlgArchiviNew>,
             [nome](QWidget* d) {
                 auto* a = static_cast<TDlgArchiviNew*>(d);
                 a->selezionaNomi({nome});
                 clic(a->ButtonMod);
             }},
            {di<TDlgNomeDescElem>, [](QWidget* d) { clic(static_cast<TDlgNomeDescElem*>(d)->ButtonOk); }},
            {di<TDlgMatCaSlTa_TU>,
             [&p, &mostrato](QWidget* d) {
                 auto* m = static_cast<TDlgMatCaSlTa_TU*>(d);
                 mostrato = m->edit(p.edit)->text();
                 scrivi(m->edit(p.edit), p.diverso);
                 clic(p.via == Via::CalcolaAnnulla ? m->ButtonNorm : m->ButtonOk);
             }},
        };
        if (p.via == Via::CalcolaAnnulla)
            passi.push_back({di<TDlgCalcDaNorm>, [](QWidget* d) { clic(static_cast<TDlgCalcDaNorm*>(d)->ButtonCancel); }});
        passi.push_back({di<TDlgMatCaSlTa_TU>, [&p, &mostrato, &mostratoAllaFine](QWidget* d) {
                             auto* m = static_cast<TDlgMatCaSlTa_TU*>(d);
                             scrivi(m->edit(p.edit), mostrato);
                             mostratoAllaFine = m->edit(p.edit)->text();
                             clic(m->ButtonOk);
                         }});
        passi.push_back({di<TDlgArchiviNew>, [](QWidget* d) { clic(static_cast<TDlgArchiviNew*>(d)->ButtonChiudi); }});
        passi.push_back({di<TDlgDatiMateriali>, [](QWidget* d) { clic(static_cast<TDlgDatiMateriali*>(d)->ButtonOk); }});
        Copione copione(passi);
        // A step that never comes fails the test instead of leaving it waiting.
        QTimer guardia;
        guardia.setSingleShot(true);
        QObject::connect(&guardia, &QTimer::timeout, [&copione] {
            ADD_FAILURE() << "stopped after step " << copione.eseguiti() << " in "
                          << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className()
                                                                : "no window");
            for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i) {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(2);
                QApplication::processEvents();
            }
        });
        guardia.start(60000);
        // No, from the keyboard. Under the 2008 and 2018 norms a comparison
        // comes after the notice on the hardening steel of seismic columns
        // (OK is its only answer), which takes the first key.
        if (p.via == Via::OkNo) box.tasti = {Qt::Key_Escape};
        if (p.via == Via::OkNo && p.chiaveDomanda == 11048) box.tasti = {Qt::Key_Escape, Qt::Key_Escape};
        const auto visti = box.cattura([&] { inputDatiMateriali(*w.datiMate, &w); });
        ASSERT_TRUE(copione.finito()) << copione.eseguiti();
        EXPECT_EQ(mostratoAllaFine, mostrato);

        // The question of the first acceptance only, never one about a value no longer shown.
        const QString gammaC = "gammaC=";
        const QString confronto = qs(caricaStringa(11048)).left(20);
        int domande = 0;
        std::string testi;
        for (const auto& v : visti) {
            if (v.testo.contains(gammaC) || v.testo.contains(confronto)) ++domande;
            testi += v.testo.toStdString() + "\n";
        }
        EXPECT_EQ(domande, p.chiaveDomanda != 0 ? 1 : 0) << testi;

        w.premi("MnFileSave");
        GestMateriali letto(&w);
        letto.caricaArchivio(w.percorsoArchivioMateriali());
        const Materiale* salvato = letto.cercaMateriale(nome);
        ASSERT_NE(salvato, nullptr);
        EXPECT_TRUE(ugualeMateriale(*salvato, originale))
            << "Rck " << salvato->Rck << " / " << originale.Rck << ", gammaC " << salvato->gammaC << " / "
            << originale.gammaC << ", fyk " << salvato->fyk << " / " << originale.fyk;
    }
}

// The archive opens with the row it frames selected: "Modifica" pressed
// first thing opens that material, not an empty new one.
TEST(MaterialeMostrato, TheArchiveOpensWithTheFramedRowSelected) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    int corrente = -1;
    std::vector<int> selezionate;
    std::string primo;
    QString nomeAperto;
    Copione copione({
        {di<TDlgDatiMateriali>, [](QWidget* d) { clic(static_cast<TDlgDatiMateriali*>(d)->ButtonArcMat); }},
        {di<TDlgArchiviNew>,
         [&](QWidget* d) {
             auto* a = static_cast<TDlgArchiviNew*>(d);
             corrente = a->AdvStringGrid1->currentRow() + 1;
             selezionate = a->AdvStringGrid1->righeSelezionate(0);
             primo = cp(a->AdvStringGrid1->cella(0, 1));
             clic(a->ButtonMod);
         }},
        {di<TDlgNomeDescElem>,
         [&](QWidget* d) {
             auto* n = static_cast<TDlgNomeDescElem*>(d);
             nomeAperto = n->EditNome->text();
             clic(n->ButtonCancel);
         }},
        {di<TDlgArchiviNew>, [](QWidget* d) { clic(static_cast<TDlgArchiviNew*>(d)->ButtonCancel); }},
        {di<TDlgDatiMateriali>, [](QWidget* d) { static_cast<QDialog*>(d)->reject(); }},
    });
    inputDatiMateriali(*w.datiMate, &w);
    ASSERT_TRUE(copione.finito()) << copione.eseguiti();
    EXPECT_EQ(corrente, 1);
    EXPECT_EQ(selezionate, std::vector<int>{1});
    ASSERT_FALSE(primo.empty());
    EXPECT_EQ(nomeAperto, qs(primo));
}

}  // namespace
