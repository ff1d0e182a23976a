// A verification that stops at a combination leaves the ones after it
// unverified: on the user's road (the job saved and opened through the real
// open, "Verifica tutto S.L." run from the menu, the results file and the
// report it wrote read back, both viewers opened from the results menu) the
// domain and the moment-curvature viewers say the same of them as the
// calculation: not verified, no ratio, and no summary line green over them.
//
// The beam 30 x 60 of a new job, 2 bars of 18 mm at the top and 2 of 16 mm
// at the bottom (centres 4 cm from the faces), concrete C20/25, three
// ultimate combinations given in N and N m (N positive in compression):
//   1: N 800 000, Mx 120 000, My 30 000, Tx 3 000 000
//   2: N 300 000, Mx -150 000, My -40 000, Tx 60 000
//   3: N -100 000, Mx 60 000, Tx 20 000
// The shear of combination 1 (3000 kN) is far beyond what the web struts of
// a 30 x 60 section give (b d fcd / 2 is some 300 kN): the loop stops there,
// and combinations 2 and 3 are never verified.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/Cp1252.h"
#include "materials/DialogoMateriale.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/gui/SupportoVisualizzatori.h"
#include "viewers/gui/TDlgVediDominio2.h"
#include "viewers/gui/TDlgVediMomCurv.h"

namespace {

constexpr double kG = 9.80665;  // N per kg
constexpr int kPosizioneC20_25 = 2;
constexpr const char* kNonTutte = "Comb. non tutte verificate: calcolo interrotto";

// What one viewer's window shows of every combination and of the whole.
struct Lettura {
    std::vector<std::string> verdetti, rapporti;
    std::vector<bool> verdettiRossi;
    std::string totali, verificaNrd;
    bool totaliRosso = false, nrdVerde = false;
    std::string relazione;  // the joined text of the viewer's report
};

bool rosso(const QLabel* l) {
    const QColor c = l->palette().color(QPalette::WindowText);
    return c.red() > c.green();
}
bool verde(const QLabel* l) {
    const QColor c = l->palette().color(QPalette::WindowText);
    return c.green() > c.red();
}
std::string testo(const QLabel* l) { return cp1252DaUtf8(l->text().toStdString()); }

// Opens the viewer of that item from the results menu and reads its panel,
// going through the combinations with its "next" button, its summary and
// the report its command writes; false when it never showed.
template <class Vista>
bool leggiVisualizzatore(FinestraProva& w, const char* voce, Lettura& l) {
    return nelVisualizzatoreDalMenu<Vista>(w, voce, [&l](Vista& v) {
        const int n = v.ComboBoxCombi->count();
        for (int i = 0; i < n; ++i) {
            if (i > 0) QTest::mouseClick(v.SpeedButtonCombiDes, Qt::LeftButton);
            EXPECT_EQ(v.ComboBoxCombi->currentIndex(), i);
            l.verdetti.push_back(testo(v.LabelVerifComb));
            l.verdettiRossi.push_back(rosso(v.LabelVerifComb));
            l.rapporti.push_back(cp1252DaUtf8(v.EditRsuS->text().toStdString()));
        }
        l.totali = v.LabelVerCombTotali->isVisible() ? testo(v.LabelVerCombTotali) : "";
        l.totaliRosso = rosso(v.LabelVerCombTotali);
        l.verificaNrd = testo(v.LabelVerifNrd);
        l.nrdVerde = verde(v.LabelVerifNrd);
        if (v.scriviRelazione() == 1) l.relazione = testoRelazione(v.percorsoRelazione());
    });
}

TEST(StradaCalcoloInterrottoVisualizzatori, NeitherViewerGivesAVerdictTheRunNeverReached) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window after the run
    const std::string lavoro = t.file("Trave.qvo");
    FinestraProva w;
    w.calcoloVero = true;
    ASSERT_TRUE(w.nuovoLavoroSalvato(lavoro));
    w.creaFileSegnale(ImpostazioniDominio::kFileSegnaleMouse);
    const auto area = [](double diametro) { return 3.14159265358979 * diametro * diametro / 400.0; };
    w.ferri->numFerri = 4;
    w.ferri->posizioni = {{-11.0, 26.0}, {11.0, 26.0}, {-11.0, -26.0}, {11.0, -26.0}};
    w.ferri->aree = {area(18.0), area(18.0), area(16.0), area(16.0)};
    DatiSoll& s = *w.sollSlu;
    s.numComb = 0;
    aggiungiCombinazione(s, 800000 / kG, 120000 / kG, 30000 / kG, 3000000 / kG);
    aggiungiCombinazione(s, 300000 / kG, -150000 / kG, -40000 / kG, 60000 / kG);
    aggiungiCombinazione(s, -100000 / kG, 60000 / kG, 0, 20000 / kG);
    // The job's concrete C20/25, through the material window's own steps.
    Materiale* mat = w.materialeLavoro();
    ASSERT_NE(mat, nullptr);
    Materiale copia(w.materiali.get());
    copia.copiaDatiElemento(*mat);
    copia.nome = mat->nome;
    const int norma = w.datiOpzioni->norma;
    r.risposte = {Id::Yes, Id::Yes};
    ASSERT_EQ(cambioClasse(copia, norma, kPosizioneC20_25), Aggiorna::Tutto);
    ASSERT_TRUE(accettaMateriale(copia, *mat, norma, true));
    r.risposte.clear();
    ASSERT_TRUE(w.salvaERiapri(lavoro));
    ASSERT_EQ(w.sollSlu->numComb, 3);

    metodoCalcolo = 1;
    w.abilitaComandiMetodo();
    w.progettoBarre = 0;
    w.progettoStaffe = 0;
    w.premi("MnCalcVerTuttoSl");
    // The stored result: the loop stopped at combination 1.
    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    ASSERT_EQ(ris.combInterruzione(), 1);
    ASSERT_FALSE(ris.combNonRaggiunta(0));
    ASSERT_TRUE(ris.combNonRaggiunta(1));
    ASSERT_TRUE(ris.combNonRaggiunta(2));
    // The calculation's report says so.
    const std::string relazione = testoRelazione(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(relazione.find("Comb. n.ro 2 - 3: verifiche SLU non eseguite"), std::string::npos);

    Lettura dominio, momCurv;
    ASSERT_TRUE(leggiVisualizzatore<TDlgVediDominio2>(w, "MnRisulVediDomin", dominio));
    ASSERT_TRUE(leggiVisualizzatore<TDlgVediMomCurv>(w, "MnRisulVediMomCurv", momCurv));
    for (const Lettura* l : {&dominio, &momCurv}) {
        SCOPED_TRACE(l == &dominio ? "dominio" : "momento-curvatura");
        ASSERT_EQ(l->verdetti.size(), 3u);
        for (int i = 1; i < 3; ++i) {
            EXPECT_EQ(l->verdetti[static_cast<std::size_t>(i)],
                      "Comb. " + std::to_string(i + 1) + ": non verificata, calcolo interrotto prima");
            EXPECT_TRUE(l->verdettiRossi[static_cast<std::size_t>(i)]);
            EXPECT_EQ(l->rapporti[static_cast<std::size_t>(i)], "--");
        }
        // Whatever combination 1 gives, nothing is said green of all three.
        EXPECT_EQ(l->totali, kNonTutte);
        EXPECT_TRUE(l->totaliRosso);
        EXPECT_FALSE(l->nrdVerde) << l->verificaNrd;
        // The report names the combinations not verified and closes red.
        EXPECT_NE(l->relazione.find("non verificat"), std::string::npos);
        EXPECT_EQ(l->relazione.find("Verifica Positiva"), std::string::npos);
    }
    // The two viewers agree with each other on every line of the panel.
    EXPECT_EQ(dominio.verdetti, momCurv.verdetti);
    EXPECT_EQ(dominio.verificaNrd, momCurv.verificaNrd);
    EXPECT_NE(momCurv.relazione.find(kNonTutte), std::string::npos);
    EXPECT_NE(momCurv.relazione.find("Comb. 2: non verificata, calcolo interrotto prima"), std::string::npos);
    EXPECT_NE(momCurv.relazione.find("Comb. 3: non verificata, calcolo interrotto prima"), std::string::npos);
}

}  // namespace
