#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <iostream>
#include <regex>

#include "frame/Calcoli.h"
#include "engine/ImprontaRisultati.h"
#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/NonDisponibile.h"
#include "foundations/Unita.h"
#include "model/DatiArma.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/DatiOpzioni.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "platform/ArchivioZip.h"
#include "reports/OutSezRtfS.h"
#include "reports/gui/TDlgOutTens.h"
#include "materials/Materiale.h"
#include "foundations/Normativa.h"
#include "tests/support/LavoroTrave.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/frame/gui/FinestraRisultatiLetta.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AltroSchermo.h"
#include "tests/support/gui/GestoreFinestre.h"

namespace {

// A 30 x 60 section with four bars of 20 mm under N = 10 t, Mx = 5 t*m and
// a shear of 500 t that no section of that size carries, to be verified by
// the real calculation.
void preparaSezioneTaglio(FinestraProva& w) {
    ASSERT_EQ(w.formaSez->tipoForma, TipoForma::Rettangolare);  // 30 x 60 about the origin
    std::filesystem::create_directories(w.cartellaLavoro);
    w.tipoEditor = 0;
    w.percorsoEditor.clear();
    w.partiRelazione.fill(1);
    w.calcoloVero = true;
    w.ferri->numFerri = 4;
    w.ferri->posizioni.assign(4, {-11.0, -26.0});
    w.ferri->posizioni[1] = {11.0, -26.0};
    w.ferri->posizioni[2] = {11.0, 26.0};
    w.ferri->posizioni[3] = {-11.0, 26.0};
    w.ferri->aree.assign(4, std::numbers::pi);  // 20 mm
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 10000;  // kg, compression positive
    s.mx[0] = 5000;  // kg*m
    s.my[0] = 0;
    s.tx[0] = 0;
    s.ty[0] = 500000;  // kg
    s.mt[0] = 0;
    metodoCalcolo = 1;
    w.progettoBarre = 0;
    w.progettoStaffe = 0;
}

// The main window on the job above, for the real calculation.
class StradaRisultati : public ::testing::Test {
  protected:
    void SetUp() override {
        w.avvia();
        preparaSezioneTaglio(w);
    }
    // The real calculation with its results window read, and the record it stored.
    void calcolaConFinestra(RisultatiLetti& letta, RisulSez2& letti) {
        leggiFinestraRisultati(letta, w, r);
        ASSERT_EQ(w.eseguiCalcolo(), 1);
        ASSERT_TRUE(letta.mostrata);
        ASSERT_EQ(letti.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    }
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    FinestraProva w;
};

std::string testoFile(const std::string& percorso) {
    const auto b = leggiByteFile(percorso);
    return std::string(b.begin(), b.end());
}

}  // namespace

// "Calcoli eseguiti. Vuoi vedere i risultati?" -> Yes: the results over the
// section with the results window first, then the report, then the
// construction drawing's window. The road used to open
// only the report. The window sizes itself to its longest line (a fixed 158
// pixels cut "Valori > 0 -> accorciamento"). The 500 t of shear crush the
// struts of the 30 x 60 section (VRcd,max = 0.9 d bw 0.5 fcd / 2, some 54 t):
// the results file and the window say the shear failed; the report writes the
// shear block with the section unsuitable, in red, leaves out the stirrups
// adopted for it and closes with the negative verdict: it never calls the
// section verified.
TEST_F(StradaRisultati, AfterTheCalculationTheResultsComeFirstThenTheReport) {
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    leggiFinestraRisultati(letta, w, r);
    ASSERT_EQ(w.eseguiCalcolo(), 1);
    ASSERT_FALSE(r.mostrata(kChiaveNonConverge));
    ASSERT_TRUE(r.mostrata(kChiaveVediRisultati));

    ASSERT_TRUE(letta.mostrata);
    EXPECT_EQ(letta.modoVista, 3);
    // The report was not opened yet while the window was up; it came after.
    const std::string relazione = "desktop:" + w.cartellaLavoro + "Relaz.rtf";
    std::vector<std::string> primaDellaFinestra(w.registro.begin(), w.registro.begin() + letta.registroPrima);
    EXPECT_EQ(std::count(primaDellaFinestra.begin(), primaDellaFinestra.end(), relazione), 0);
    EXPECT_EQ(std::count(w.registro.begin(), w.registro.end(), relazione), 1);
    // The construction drawing's window last.
    EXPECT_EQ(w.registro.back(), "esecutivo");
    EXPECT_FALSE(r.mostrata(kChiaveNonDisponibile));
    EXPECT_EQ(w.modoVista, 1);

    // The results file of the run.
    RisulSez2 letti;
    ASSERT_EQ(letti.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_EQ(letti.combTaglio, 1);
    EXPECT_NEAR(letti.vEd, 500000.0, 1e-6);
    EXPECT_EQ(letti.esitoTaglio, -3);
    EXPECT_GT(letti.vResCls, 0.0);
    EXPECT_LT(letti.vResCls, 100000.0);
    EXPECT_EQ(letti.passoStaffe, 0.0);  // no stirrups for crushed struts

    // The window: nothing cut, the shear failed in red and never green.
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    EXPECT_TRUE(letta.tagliate.empty()) << letta.tagliate.front().toStdString();
    EXPECT_TRUE(ha(letta, "Valori > 0 -> accorciamento", Qt::black));
    EXPECT_TRUE(ha(letta, "SLU Taglio", rosso));
    EXPECT_FALSE(ha(letta, "SLU Taglio", verde));
    EXPECT_FALSE(ha(letta, "SLU Taglio", Qt::black));
    EXPECT_TRUE(ha(letta, "VERIFICHE NON ESEGUITE:", Qt::black));
    EXPECT_FALSE(ha(letta, "SLE Tensioni cls", verde));

    // The report of the run: the shear block with the failure, then the
    // negative verdict; the only combination was reached, so no stop is said.
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(rtf.find("VERIFICHE TAGLIO comb. n.ro: 1;"), std::string::npos);
    EXPECT_NE(rtf.find("*** SEZIONE NON ADATTA ***"), std::string::npos);
    EXPECT_EQ(rtf.find("SLU Taglio: verifica non eseguita"), std::string::npos);
    EXPECT_EQ(rtf.find("VERIFICHE S.L.E."), std::string::npos);  // no serviceability combinations
    EXPECT_EQ(rtf.find("Calcolo interrotto"), std::string::npos);
    EXPECT_NE(rtf.find("ALCUNE VERIFICHE SONO NEGATIVE"), std::string::npos);
    EXPECT_EQ(rtf.find("VERIFICHE TUTTE POSITIVE"), std::string::npos);
    EXPECT_EQ(rtf.find("LE VERIFICHE ESEGUITE SONO POSITIVE"), std::string::npos);
}

// A second combination after the one whose struts fail is never verified:
// the window says where the run stopped and which combination it left, under
// the checks not performed, and shows none of the loop's checks satisfied
// (the bending of combination 1 passes, but not all combinations were
// checked); the report says the same lines and closes red.
TEST_F(StradaRisultati, TheWindowSaysTheCombinationsAStopLeftUnverified) {
    DatiSoll& s = *w.sollSlu;
    s.numComb = 2;
    s.n[1] = 10000;  // kg
    s.mx[1] = 3000;  // kg*m
    s.my[1] = 0;
    s.tx[1] = s.ty[1] = s.mt[1] = 0;
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    RisulSez2 letti;
    ASSERT_NO_FATAL_FAILURE(calcolaConFinestra(letta, letti));
    EXPECT_EQ(letti.esitoTaglio, -3);
    EXPECT_EQ(letti.combInterruzione(), 1);
    EXPECT_GE(letti.fattSicurezza, 1.0);  // combination 1 resists its bending
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    EXPECT_TRUE(letta.tagliate.empty()) << letta.tagliate.front().toStdString();
    EXPECT_TRUE(ha(letta, "VERIFICHE NON ESEGUITE:", Qt::black));
    EXPECT_TRUE(
        ha(letta, "Calcolo interrotto alla comb. n.ro 1: verifica a taglio, SEZIONE NON ADATTA", Qt::black));
    EXPECT_TRUE(ha(letta, "Comb. n.ro 2: verifiche SLU non eseguite", Qt::black));
    EXPECT_TRUE(ha(letta, "SLU Taglio", rosso));
    EXPECT_FALSE(ha(letta, "SLU Pressoflessione", verde));
    EXPECT_FALSE(ha(letta, "Compressione max (NRd)", verde));
    EXPECT_FALSE(ha(letta, "Trazione max (NRt)", verde));
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(rtf.find("Calcolo interrotto alla comb. n.ro 1: verifica a taglio, SEZIONE NON ADATTA"),
              std::string::npos);
    EXPECT_NE(rtf.find("Comb. n.ro 2: verifiche SLU non eseguite"), std::string::npos);
    EXPECT_NE(rtf.find("ALCUNE VERIFICHE SONO NEGATIVE"), std::string::npos);
}

// Two combinations with shear, the second beyond the axial limits (N 500 t
// against NRd = fcd Ac + fyd As = 141.1 x 1 800 + 3 913 x 12.57 = 303 000
// kg): it gets no bending factor and no shear check, the first is checked.
// The window lists that combination's shear under the checks not performed,
// as the report does, and never shows the shear satisfied.
TEST_F(StradaRisultati, TheShearOfACombinationBeyondTheAxialLimitIsSaidNotPerformed) {
    DatiSoll& s = *w.sollSlu;
    s.ty[0] = 10000;  // kg
    s.numComb = 2;
    s.n[1] = 500000;  // kg
    s.mx[1] = 1000;   // kg*m
    s.my[1] = 0;
    s.tx[1] = s.mt[1] = 0;
    s.ty[1] = 10000;  // kg
    w.datiArma->passoStaffe = 10.0;
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    RisulSez2 letti;
    calcolaConFinestra(letta, letti);
    EXPECT_EQ(letti.esitoNMax, 0);
    EXPECT_EQ(letti.combTaglio, 1);
    EXPECT_EQ(letti.esitoTaglio, 1);
    const char* riga =
        "SLU Taglio (comb. n.ro 2, sforzo normale oltre i limiti della sezione): verifica non eseguita";
    EXPECT_TRUE(ha(letta, "VERIFICHE NON ESEGUITE:", Qt::black));
    EXPECT_EQ(std::count_if(letta.righe.begin(), letta.righe.end(), [&](const auto& l) { return l.first == riga; }),
              1);
    EXPECT_TRUE(ha(letta, riga, Qt::black));
    EXPECT_FALSE(ha(letta, "SLU Taglio", QColor(0, 128, 0)));
    EXPECT_TRUE(ha(letta, "Compressione max (NRd)", QColor(255, 0, 0)));
    EXPECT_TRUE(letta.tagliate.empty()) << letta.tagliate.front().toStdString();
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(rtf.find(riga), std::string::npos);
    EXPECT_EQ(rtf.find("SLU Taglio: verifica non eseguita"), std::string::npos);
}

// The same section under a shear its stirrups carry: the shear is green in
// the window and satisfied in the report, which says the checks carried out
// are positive and one (the edge bars) was not performed.
TEST_F(StradaRisultati, AShearTheSectionCarriesIsShownSatisfied) {
    w.sollSlu->ty[0] = 10000;  // kg
    w.datiArma->passoStaffe = 10.0;
    w.datiOpzioni->tipoAnalisi = 1;  // seismic analysis: the edge bars of beams apply
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    RisulSez2 letti;
    ASSERT_NO_FATAL_FAILURE(calcolaConFinestra(letta, letti));
    EXPECT_EQ(letti.esitoTaglio, 1);
    EXPECT_EQ(letti.esitoPassoStaffe, 1);
    EXPECT_GE(letti.fattSicurezza, 1.0);
    EXPECT_TRUE(ha(letta, "SLU Taglio", QColor(0, 128, 0)));
    EXPECT_FALSE(ha(letta, "SLU Taglio", QColor(255, 0, 0)));
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_EQ(rtf.find("SLU Taglio: verifica non eseguita"), std::string::npos);
    EXPECT_NE(rtf.find("VEd <= min(VRsd, VRcd);"), std::string::npos);
    // The two bars of 20 mm at each edge satisfy the seismic rule of beams (the
    // job's code asks for it): performed, and said with the bars found.
    EXPECT_EQ(rtf.find("nei bordi: verifica non eseguita"), std::string::npos);
    EXPECT_NE(rtf.find("nel bordo superiore: 2; nel bordo inferiore: 2 (almeno 2 per bordo)"), std::string::npos);
    EXPECT_TRUE(ha(letta, "Almeno 2 Fi >= 14 nei bordi", QColor(0, 128, 0)));
    EXPECT_EQ(rtf.find("VERIFICHE TUTTE POSITIVE"), std::string::npos);
    EXPECT_NE(rtf.find("LE VERIFICHE ESEGUITE SONO POSITIVE, ALCUNE NON SONO STATE ESEGUITE"),
              std::string::npos);
}

// "In successione" from the Results menu takes the same road.
TEST_F(StradaRisultati, ResultsInSuccessionShowTheWindowThenTheReport) {
    r.rispostaPredefinita = Id::No;
    ASSERT_EQ(w.eseguiCalcolo(), 1);
    w.registro.clear();
    r.boxes.clear();
    RisultatiLetti letta;
    leggiFinestraRisultati(letta, w, r);
    w.premi("MnRisulInSucc");
    ASSERT_TRUE(letta.mostrata);
    EXPECT_EQ(letta.registroPrima, 0u);
    // The report, then the construction drawing's window.
    EXPECT_EQ(w.registro, (std::vector<std::string>{"desktop:" + w.cartellaLavoro + "Relaz.rtf", "esecutivo"}));
    EXPECT_TRUE(r.boxes.empty());
}

// With rare, frequent and quasi-permanent combinations the serviceability
// checks are carried out: the window shows their outcome (here satisfied, in
// green) and no longer lists them as not performed; the report writes them
// after the failed shear and does not list them as not performed either.
TEST_F(StradaRisultati, ServiceabilityOutcomesReachTheWindow) {
    for (DatiSoll* s : {w.sollRare.get(), w.sollFreq.get(), w.sollQPerm.get()}) {
        s->numComb = 1;
        s->n[0] = 10000;  // kg, compression positive
        s->mx[0] = 2000;  // kg*m
        s->my[0] = 0;
    }
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    leggiFinestraRisultati(letta, w, r);
    ASSERT_EQ(w.eseguiCalcolo(), 1);
    ASSERT_TRUE(letta.mostrata);
    const QColor verde(0, 128, 0);
    for (const char* riga : {"SLE Tensioni cls", "SLE Tens. acciaio", "SLE Fessuraz. cls"}) {
        SCOPED_TRACE(riga);
        EXPECT_TRUE(ha(letta, riga, verde));
        EXPECT_FALSE(ha(letta, riga, Qt::black));
    }
    EXPECT_TRUE(ha(letta, "SLU Taglio", QColor(255, 0, 0)));              // the fixture's 500 t
    // A job without seismic analysis: the seismic edge-bar rule of beams does not apply.
    EXPECT_FALSE(ha(letta, "Almeno 2 Fi >= 14 nei bordi", verde));
    EXPECT_FALSE(ha(letta, "Almeno 2 Fi >= 14 nei bordi", QColor(255, 0, 0)));

    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_EQ(rtf.find("SLE Tensioni cls: verifica non eseguita"), std::string::npos);
    EXPECT_NE(rtf.find("*** SEZIONE NON ADATTA ***"), std::string::npos);
    EXPECT_GT(rtf.find("VERIFICHE S.L.E.: TENSIONI"), rtf.find("*** SEZIONE NON ADATTA ***"));
    EXPECT_NE(rtf.find("VERIFICHE S.L.E.: TENSIONI"), std::string::npos);
    EXPECT_EQ(rtf.find("VERIFICHE TUTTE POSITIVE"), std::string::npos);
}

// "Verifiche T.A." of the same section: the window shows the allowable-stress
// outcomes as the run found them. The 500 t of shear put tau far above
// tau_c1 (red), the normal stresses of N = 10 t and 5 t*m pass (green); the
// report writes the shear block unsuitable, in red, leaves out the stirrups
// and closes with the negative verdict.
TEST_F(StradaRisultati, AllowableStressOutcomesReachTheWindow) {
    metodoCalcolo = 0;
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    leggiFinestraRisultati(letta, w, r);
    ASSERT_EQ(w.eseguiCalcolo(), 1);
    ASSERT_FALSE(r.mostrata(kChiaveNonConverge));
    ASSERT_TRUE(letta.mostrata);
    RisulSez2 letti;
    ASSERT_EQ(letti.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_EQ(letti.metodo, 0);
    EXPECT_EQ(letti.esitoTaglio, -2);
    EXPECT_EQ(letti.esitoTensioni, 1);
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    EXPECT_TRUE(ha(letta, "Tau_Tg > Tau_C1", rosso));
    EXPECT_TRUE(ha(letta, "VERIFICHE NEGATIVE:", rosso));
    EXPECT_TRUE(ha(letta, "Tensioni normali", verde));
    EXPECT_FALSE(ha(letta, "Taglio", verde));
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(rtf.find("*** SEZIONE NON ADATTA ***"), std::string::npos);
    EXPECT_NE(rtf.find("*** VERIFICHE NEGATIVE *****"), std::string::npos);
    EXPECT_EQ(rtf.find("VERIFICHE SONO TUTTE POSITIVE"), std::string::npos);
    EXPECT_NE(rtf.find("LE VERIFICHE NON SONO TUTTE POSITIVE"), std::string::npos);
}

// The schedule command of the results menu after a calculation: it writes
// "Distinta.rtf" with the bars and the stirrups of the run and hands it to
// the desktop, with no message on the way.
TEST_F(StradaRisultati, ScheduleCommandWritesAndOpensTheSchedule) {
    w.sollSlu->ty[0] = 10000;  // kg
    w.datiArma->passoStaffe = 10.0;
    r.rispostaPredefinita = Id::No;
    ASSERT_EQ(w.eseguiCalcolo(), 1);
    const std::string percorso = w.cartellaLavoro + "Distinta.rtf";
    std::filesystem::remove(percorso);
    w.registro.clear();
    r.boxes.clear();
    w.premi("MnRisulDistinta");
    EXPECT_EQ(w.registro, std::vector<std::string>{"desktop:" + percorso});
    EXPECT_TRUE(r.boxes.empty());
    const std::string rtf = testoFile(percorso);
    EXPECT_NE(rtf.find("Barre longitudinali:"), std::string::npos);
    EXPECT_NE(rtf.find("Staffe (x 1  ogni 10.0 cm):"), std::string::npos);
    EXPECT_NE(rtf.find("Costo totale della sezione per metro lineare"), std::string::npos);
}

namespace {

// A job saved with the built-in 30 x 60 rectangle, five bars of 16 mm (three
// at the bottom, two at the top, centres 4 cm from the faces), stirrups of
// 8 mm every 25 cm, N = 10 t, Mx = 5 t*m and a shear of 30 t; closed and
// opened again through the real open, as the user finds it.
void lavoroCinqueBarre(FinestraProva& w, const std::string& lavoro) {
    w.calcoloVero = true;
    w.percorsoSalva = lavoro;
    w.partiRelazione.fill(1);
    w.avvia();
    w.tipoEditor = 0;
    w.percorsoEditor.clear();
    w.premi("ToolButtonNew");
    ASSERT_EQ(w.formaSez->tipoForma, TipoForma::Rettangolare);
    const double area = std::numbers::pi * 0.8 * 0.8;  // 16 mm
    const PuntoSez barre[] = {{-11, -26}, {0, -26}, {11, -26}, {-11, 26}, {11, 26}};
    w.ferri->numFerri = 5;
    for (std::size_t i = 0; i < 5; ++i) {
        w.ferri->posizioni[i] = barre[i];
        w.ferri->aree[i] = area;
    }
    w.datiArma->diamStaffe = 8;
    w.datiArma->passoStaffe = 25;
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 10000;   // kg, compression positive
    s.mx[0] = 5000;   // kg*m
    s.ty[0] = 30000;  // kg
    ASSERT_TRUE(w.salvaERiapri(lavoro));
    ASSERT_EQ(w.ferri->numFerri, 5);
}

// "Progetto T.A." of the saved job (D.M. 1996, no seismic analysis) under a
// shear of 15 t, which the section's concrete takes with stirrups (tau =
// 15 000 / (0.9 x 56 x 30) = 9.9 kg/cm2, under tau c1 = 18.3; the 30 t of
// the job, 19.8, ask to resize it and the design is given up): the design
// lays its own bars, writes its results and marks the job modified.
void progettoTensioniAmmissibili(FinestraProva& w, RisponditoreTest& r) {
    w.datiOpzioni->norma = 0;
    w.datiOpzioni->tipoAnalisi = 0;
    w.sollSlu->ty[0] = 15000;  // kg
    w.premi("MnFileSave");
    metodoCalcolo = 0;
    w.abilitaComandiMetodo();
    r.rispostaPredefinita = Id::No;  // no results window after the run
    r.risposte = {Id::Yes, Id::Yes};  // the design replaces the bars; the code's gammaC is kept
    w.premi("MnCalcProgTuttoTA");
    std::string boxes;
    for (const auto& b : r.boxes) boxes += std::to_string(b.chiave) + " " + b.testo + "; ";
    ASSERT_FALSE(r.mostrata(kChiaveNonConverge)) << boxes;
    ASSERT_TRUE(r.mostrata(kChiaveVediRisultati)) << boxes;
    ASSERT_TRUE(std::filesystem::exists(w.cartellaLavoro + "risult.ris"));
    ASSERT_TRUE(w.controllaModificato());
    // While the job holds the designed bars the results are its own.
    RisulSez2 letti;
    ASSERT_TRUE(caricaRisultatiLavoro(w.lavoro, letti));
}

// After a restart on the saved job: the results of the discarded design are
// absent to every command that shows them, whose files are still in the
// folder; and the job's archive does not carry them.
void risultatiAssenti(FinestraProva& w, RisponditoreTest& r, const TestCartella& t, const std::string& lavoro) {
    ASSERT_EQ(w.fileLavoro, lavoro);
    ASSERT_EQ(w.ferri->numFerri, 5);
    EXPECT_TRUE(std::filesystem::exists(w.cartellaLavoro + "risult.ris"));
    for (const char* comando : {"MnRisulVediRis", "MnRisulRelaz", "MnRisulDistinta"}) {
        SCOPED_TRACE(comando);
        r.boxes.clear();
        w.registro.clear();
        w.premi(comando);
        EXPECT_TRUE(r.mostrata(10343));  // results missing: a calculation is asked for
        EXPECT_TRUE(w.registro.empty());  // nothing opened, the old report neither
        EXPECT_EQ(w.modoVista, 1);
    }
    w.percorsoSalva = t.file("Archivio.zip");
    w.premi("MnUtilZippa");
    EstrazioneZip estrazione;
    std::filesystem::create_directories(t.file("estratto/"));
    ASSERT_TRUE(estraiZipPiatto(t.file("Archivio.zip"), t.file("estratto/"), estrazione)) << estrazione.motivo;
    EXPECT_TRUE(std::filesystem::exists(t.file("estratto/dati.qv2")));
    for (const char* nome : {"risult.ris", "VettRisult.ris", "risult.imp"})
        EXPECT_FALSE(std::filesystem::exists(t.file("estratto/") + nome)) << nome;
}

}  // namespace

// Open a saved job, run "Progetto T.A.", then the program ends without
// saving: quit answering No to saving, or killed (the design's results were
// written, its data never saved, and the running marker stays, so the job is
// opened through the real open). Started again on the saved five-bar section,
// the results, the report and the schedule of the discarded design are not
// shown over it (they were).
static void progettoScartato(bool ucciso) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    const std::string lavoro = t.file("Trave.qvo");
    std::string segnale;
    {
        FinestraProva w;
        lavoroCinqueBarre(w, lavoro);
        progettoTensioniAmmissibili(w, r);
        segnale = w.cartellaProgramma + "chiusura.ok";
        if (!ucciso) {
            r.boxes.clear();
            r.risposte = {Id::No};  // "Salvare le modifiche?" -> No
            ASSERT_TRUE(w.close());
            ASSERT_TRUE(r.mostrata(10396));
        }
    }
    if (ucciso) scriviByteFile(segnale, {});  // a killed program leaves its running marker
    FinestraProva w;
    w.calcoloVero = true;
    w.avvia();
    if (ucciso) {
        ASSERT_NE(w.fileLavoro, lavoro);  // not reopened after an unclean end
        w.apriLavoro(&lavoro);
    }
    risultatiAssenti(w, r, t, lavoro);
}

TEST(StradaRisultatiLavoro, DiscardedDesignIsNotShownAfterRestart) {
    progettoScartato(false);
}

TEST(StradaRisultatiLavoro, DiscardedDesignIsNotShownAfterAKill) {
    progettoScartato(true);
}

// "Verifica tutto S.L." checks the given pitch of 25 cm at constant N and
// fails it. After a restart, in a window whose switches say "design the
// stirrups" and "constant eccentricity", the report, the schedule and the
// results window still say what the run did: the report written again is
// the same as the first, the schedule lays the stirrups every 25 cm, the
// window labels the factor "ad N costante". Saved results of saved data are
// shown after the restart.
TEST(StradaRisultatiLavoro, ReportAfterRestartSaysWhatTheRunDid) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    const std::string lavoro = t.file("Trave.qvo");
    std::string relazione, distinta;
    {
        FinestraProva w;
        lavoroCinqueBarre(w, lavoro);
        w.metodoSL = 0;
        metodoCalcolo = 1;
        w.abilitaComandiMetodo();
        r.rispostaPredefinita = Id::No;
        w.premi("MnCalcVerTuttoSl");
        ASSERT_FALSE(r.mostrata(kChiaveNonConverge));
        ASSERT_TRUE(r.mostrata(kChiaveVediRisultati));
        ASSERT_FALSE(w.controllaModificato());
        relazione = testoFile(w.cartellaLavoro + "Relaz.rtf");
        distinta = testoFile(w.cartellaLavoro + "Distinta.rtf");
    }
    ASSERT_NE(relazione.find("VERIFICHE PASSO STAFFE."), std::string::npos);
    ASSERT_NE(relazione.find("Passo inserito 25.00 > s min="), std::string::npos);
    ASSERT_NE(distinta.find("ogni 25.0 cm"), std::string::npos);

    FinestraProva w;
    w.calcoloVero = true;
    w.avvia();
    w.tipoEditor = 0;  // the desktop's editor, scripted
    w.percorsoEditor.clear();
    ASSERT_EQ(w.fileLavoro, lavoro);
    w.progettoStaffe = 1;
    w.metodoSL = 1;
    r.boxes.clear();
    std::filesystem::remove(w.cartellaLavoro + "Relaz.rtf");
    std::filesystem::remove(w.cartellaLavoro + "Distinta.rtf");
    w.premi("MnRisulRelaz");
    w.premi("MnRisulDistinta");
    EXPECT_FALSE(r.mostrata(10343));
    const std::string dopo = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_EQ(dopo.find("PROGETTO PASSO STAFFE"), std::string::npos);
    EXPECT_EQ(dopo, relazione);
    EXPECT_EQ(testoFile(w.cartellaLavoro + "Distinta.rtf"), distinta);

    RisultatiLetti letta;
    leggiFinestraRisultati(letta, w, r);
    w.premi("MnRisulVediRis");
    ASSERT_TRUE(letta.mostrata);
    EXPECT_TRUE(ha(letta, "ad N costante:", Qt::black));
    EXPECT_FALSE(ha(letta, "ad eccentr. M/N=costante:", Qt::black));
    bool passo = false;
    for (const auto& [testo, colore] : letta.righe) passo = passo || testo.endsWith("/25.0 cm");
    EXPECT_TRUE(passo);
}

// A section without bars under compression and shear: the shear has no
// effective depth and is not checked; the window and the report say so, and
// no torsion failure is made up for a job without torsion.
TEST_F(StradaRisultati, ShearOfASectionWithoutBarsIsSaidNotPerformed) {
    w.ferri->numFerri = 0;
    w.sollSlu->n[0] = 50000;  // kg, compression the concrete alone carries
    w.sollSlu->mx[0] = 0;
    w.sollSlu->ty[0] = 10000;  // kg
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    leggiFinestraRisultati(letta, w, r);
    ASSERT_EQ(w.eseguiCalcolo(), 1);
    ASSERT_FALSE(r.mostrata(kChiaveNonConverge));
    ASSERT_TRUE(letta.mostrata);
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    EXPECT_TRUE(ha(letta, "VERIFICHE NON ESEGUITE:", Qt::black));
    EXPECT_TRUE(ha(letta, "SLU Taglio", Qt::black));
    EXPECT_FALSE(ha(letta, "SLU Taglio", verde));
    EXPECT_FALSE(ha(letta, "Torsione", rosso));
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(rtf.find("SLU Taglio: verifica non eseguita"), std::string::npos);
    EXPECT_EQ(rtf.find("VERIFICHE TUTTE POSITIVE"), std::string::npos);
}

// A torsion below the code's share of TRcd is neglected by the calculation:
// the report says so with the value and the threshold, and does not call
// torsion verified.
TEST_F(StradaRisultati, NeglectedTorsionIsSaidWithItsThreshold) {
    w.sollSlu->ty[0] = 10000;  // kg
    w.sollSlu->mt[0] = 50;     // kg*m: 0.5 kN*m on a 30 x 60 section
    w.datiArma->passoStaffe = 10.0;
    r.rispostaPredefinita = Id::No;
    ASSERT_EQ(w.eseguiCalcolo(), 1);
    RisulSez2 letti;
    ASSERT_EQ(letti.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    ASSERT_EQ(letti.combTorsione, 0);
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    const auto riga = rtf.find("comb.: 1; TEd=");
    ASSERT_NE(riga, std::string::npos);
    const std::string resto = rtf.substr(riga, 200);
    EXPECT_NE(resto.find("TRcd="), std::string::npos) << resto;
    EXPECT_NE(resto.find("torsione trascurata"), std::string::npos) << resto;
}

// With the neutral axis inclined, the shear block says along which
// directions its depths and widths are taken; with a horizontal axis it says
// nothing more. Here the shear (3, 10 t) is oblique to the sides of the 30 x
// 60 section: it is split along them, 3 t across the 60 cm face and 10 t
// across the 30 cm web, each with its own depth and width, both named.
TEST_F(StradaRisultati, TheShearBlockOfAnObliqueShearNamesBothFaces) {
    w.sollSlu->ty[0] = 10000;  // kg
    w.datiArma->passoStaffe = 10.0;
    r.rispostaPredefinita = Id::No;
    ASSERT_EQ(w.eseguiCalcolo(), 1);
    const char* direzione = "d e bw lungo la direzione del taglio (";
    EXPECT_EQ(testoFile(w.cartellaLavoro + "Relaz.rtf").find(direzione), std::string::npos);
    EXPECT_EQ(testoFile(w.cartellaLavoro + "Relaz.rtf").find("d e bw ortogonali"), std::string::npos);
    EXPECT_EQ(testoFile(w.cartellaLavoro + "Relaz.rtf").find("Taglio obliquo"), std::string::npos);

    w.sollSlu->my[0] = 3000;  // kg*m
    w.sollSlu->tx[0] = 3000;  // kg
    ASSERT_EQ(w.eseguiCalcolo(), 1);
    RisulSez2 letti;
    ASSERT_EQ(letti.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    // The two components are the 3 and 10 t of the combination, one on each face.
    EXPECT_NEAR(std::min(letti.vEd, letti.vTaglioAltra), 3000, 1e-6);
    EXPECT_NEAR(std::max(letti.vEd, letti.vTaglioAltra), 10000, 1e-6);
    EXPECT_NEAR(std::min(letti.bw, letti.bwTaglioAltra), 30, 1e-9);
    EXPECT_NEAR(std::max(letti.bw, letti.bwTaglioAltra), 60, 1e-9);
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(rtf.find("Taglio obliquo: due componenti"), std::string::npos);
    EXPECT_NE(rtf.find("bw=60.00 cm (lato della sezione ortogonale al taglio)"), std::string::npos);
    EXPECT_NE(rtf.find("bw=30.00 cm (lato della sezione ortogonale al taglio)"), std::string::npos);
    EXPECT_NE(rtf.find("Bielle comuni alle due componenti"), std::string::npos);
}

// The section under 30 t of shear with its 8 mm stirrups at 25 cm: they
// resist VRsd = 0.9 d (Asw/s) fyd cot(theta) = 0.9 x 56 x 0.0402 x 3990 x 2.5
// = some 20 t (NTC 2018 4.1.2.3.5.2), less than the action. The calculation
// stores that verdict once: the results window shows the shear in red and the
// report's shear block is red, never green in one and red in the other.
TEST_F(StradaRisultati, AShearBeyondTheStirrupsIsOneVerdictInWindowAndReport) {
    w.sollSlu->ty[0] = 30000;  // kg
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    RisulSez2 letti;
    ASSERT_NO_FATAL_FAILURE(calcolaConFinestra(letta, letti));
    ASSERT_GT(letti.vRsdStaffe, 0.0);
    EXPECT_LT(letti.vRsdStaffe, 30000.0);
    EXPECT_NEAR(letti.rappResTaglio, letti.vRsdStaffe / 30000.0, 1e-9);
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    EXPECT_TRUE(ha(letta, "SLU Taglio", rosso));
    EXPECT_FALSE(ha(letta, "SLU Taglio", verde));
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(rtf.find("VEd > min(VRsd, VRcd);"), std::string::npos);
    EXPECT_EQ(rtf.find("VEd <= min(VRsd, VRcd);"), std::string::npos);
    EXPECT_EQ(rtf.find("VERIFICHE TUTTE POSITIVE"), std::string::npos);
}

// The 30 x 60 beam without shear reinforcement under 40 t of tension, 1 t*m
// and 5 t of shear: sigma cp = NEd / Ac = -392400 / 180000 = -2.18 MPa takes
// 0.15 * 2.18 * 300 * 560 = 55 kN from VRd1 = 0.5086 * 300 * 560 = 85 kN
// (k = 1.598, rho l = 12.57 / (30 * 56), fck = 24.90), leaving 30 kN against
// 49 kN. The window shows the check of the member without shear
// reinforcement failed, as the report does, never satisfied.
TEST_F(StradaRisultati, ATensionWithoutShearReinforcementIsOneVerdictInWindowAndReport) {
    w.datiArma->nonArmaTg = 1;
    DatiSoll& s = *w.sollSlu;
    s.n[0] = -40000;
    s.mx[0] = 1000;
    s.ty[0] = 5000;
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    RisulSez2 letti;
    ASSERT_NO_FATAL_FAILURE(calcolaConFinestra(letta, letti));
    EXPECT_EQ(letti.esitoTaglioSenzaArm, 0);
    EXPECT_NEAR(letti.vRd1 * 9.81, 30500.0, 1000.0);
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    EXPECT_TRUE(ha(letta, "Arm. long. a taglio", rosso));
    EXPECT_FALSE(ha(letta, "Arm. long. a taglio", verde));
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(rtf.find("VEd > max(VRd1, VRd2)"), std::string::npos);
    EXPECT_EQ(rtf.find("VEd < max(VRd1, VRd2)"), std::string::npos);
}

// A column of the same section with four bars of 32 mm and four of 36 mm,
// 72.88 cm2 > 0.04 * 1800 = 72 cm2 (NTC 2018 4.1.6.1.2): the verification
// goes to its end, the window shows the largest steel failed in red and the
// report says the amount negative; no box says the calculation did not
// converge.
TEST_F(StradaRisultati, ColumnSteelBeyondTheLargestIsOneVerdictInWindowAndReport) {
    w.datiOpzioni->elemCostr = 0;
    w.ferri->numFerri = 8;
    w.ferri->posizioni = {{-11, -26}, {0, -26}, {11, -26}, {11, 0}, {11, 26}, {0, 26}, {-11, 26}, {-11, 0}};
    w.ferri->aree.assign(8, std::numbers::pi * 3.2 * 3.2 / 4);
    for (int i : {1, 3, 5, 7}) w.ferri->aree[static_cast<std::size_t>(i)] = std::numbers::pi * 3.6 * 3.6 / 4;
    DatiSoll& s = *w.sollSlu;
    s.n[0] = 100000;
    s.mx[0] = 1000;
    s.ty[0] = 0;
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    RisulSez2 letti;
    ASSERT_NO_FATAL_FAILURE(calcolaConFinestra(letta, letti));
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
    EXPECT_EQ(letti.esitoArmLong, -2);
    const QColor rosso(255, 0, 0);
    EXPECT_TRUE(ha(letta, "Armat. long. massima", rosso));
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(rtf.find("0.04=72.00"), std::string::npos);
    EXPECT_NE(rtf.find("*** VERIFICHE NEGATIVE ****"), std::string::npos);
}

// The 30 x 60 section as a column with the eccentricity check of a new job
// (columns only, no minimum eccentricity asked), designed under N = 200 t
// and Mx = 12 t m alone, then its very bars verified ("Verifica tutto
// S.L."): My / N = 0 is below the least eccentricity max(0.005 l0, 2) =
// 2.00 cm (NTC 2018, no free length given) in the loads as entered, which no
// bar changes. Both runs show the eccentricity red in the results window and
// close the report negative, naming the option that adds the eccentricity;
// the design took it into its bending (My = 2.00 x 200 t = 4 t m) and says
// so. The design showed it green and closed positive, the verification of
// its bars red and negative.
TEST_F(StradaRisultati, ADesignedColumnAndItsVerificationSayOneEccentricityVerdict) {
    w.datiOpzioni->norma = kNormaNTC2018;
    w.datiOpzioni->elemCostr = 0;
    w.datiOpzioni->verifEcc = 1;
    w.datiOpzioni->verifEccSoloPil = 1;
    w.datiOpzioni->flagEccAgg = 0;
    w.datiOpzioni->lungLiberaInflessX = w.datiOpzioni->lungLiberaInflessY = 0;
    DatiSoll& s = *w.sollSlu;
    s.n[0] = 200000;  // kg
    s.mx[0] = 12000;  // kg*m
    s.ty[0] = 0;
    r.rispostaPredefinita = Id::Yes;
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    for (const int progetto : {1, 0}) {
        SCOPED_TRACE(progetto ? "design" : "verification of the designed bars");
        w.progettoBarre = progetto;
        w.progettoStaffe = progetto;
        RisultatiLetti letta;
        RisulSez2 letti;
        ASSERT_NO_FATAL_FAILURE(calcolaConFinestra(letta, letti));
        EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
        ASSERT_EQ(letti.conVerificaEcc, 1);
        EXPECT_NEAR(letti.eccMinX, 2.0, 1e-9);
        EXPECT_GE(letti.fattSicurezza, 1.0);
        EXPECT_EQ(letti.eccentricitaOk, 0);
        EXPECT_TRUE(ha(letta, "Eccentricià M/N", rosso));
        EXPECT_FALSE(ha(letta, "Eccentricià M/N", verde));
        const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
        EXPECT_EQ(rtf.find("Ecc. aggiuntiva minima considerata dal progetto") != std::string::npos,
                  progetto == 1);
        EXPECT_NE(rtf.find("eccxi=MyiS/NS: 0.00 cm  < "), std::string::npos);
        EXPECT_NE(rtf.find("la porta alla minima l'opzione di calcolo \"1) Considera l"), std::string::npos);
        EXPECT_NE(rtf.find("ALCUNE VERIFICHE SONO NEGATIVE"), std::string::npos);
        EXPECT_EQ(rtf.find("SONO POSITIVE"), std::string::npos);
    }
}

// A shear of 40 t each way on the 30 x 60 beam is carried by its two faces,
// 40 t across the 60 cm face (d = 26 cm) and 40 t across the 30 cm web (d =
// 56 cm): each face's strut alone holds at 45 degrees (VRcd = 0.9 d bw
// alpha c 0.5 fcd / 2, about 500 kN for either, against 392 kN), but the two
// share the concrete, V* = 392 x (1 + 1560 / 1680) = 756 kN on the first:
// the struts fail. Stirrups of 12 mm at 5 cm (45.2 cm2/m) would carry each
// face's own shear. The calculation stores that verdict once: the results
// window shows the shear in red and the report's joint line is red.
TEST_F(StradaRisultati, TheJointStrutCheckIsOneVerdictInWindowAndReport) {
    w.sollSlu->tx[0] = 40000;  // kg
    w.sollSlu->ty[0] = 40000;
    w.datiArma->diamStaffe = 12;
    w.datiArma->passoStaffe = 5.0;
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    RisulSez2 letti;
    ASSERT_NO_FATAL_FAILURE(calcolaConFinestra(letta, letti));
    ASSERT_GT(letti.vTaglioAltra, 0.0);
    EXPECT_LT(letti.vEd, letti.vResCls);  // the face alone holds
    EXPECT_GT(letti.taglioSulleBielle(), letti.vResCls);
    EXPECT_EQ(letti.esitoTaglio, -3);
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    EXPECT_TRUE(ha(letta, "SLU Taglio", rosso));
    EXPECT_FALSE(ha(letta, "SLU Taglio", verde));
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(rtf.find("V* > VRcd  *** SEZIONE NON ADATTA ***"), std::string::npos);
    EXPECT_NE(rtf.find("> 1    =>  "), std::string::npos);
    EXPECT_EQ(rtf.find("<= 1    =>  VERIFICA POSITIVA"), std::string::npos);
    EXPECT_EQ(rtf.find("VERIFICHE TUTTE POSITIVE"), std::string::npos);
}

// The same beam under ACI 318-08 (fc' = 280 kg/cm2, sqrt(fc') = 5.2410 MPa,
// phi = 0.75) with 30 t each way: the web 30 cm wide, d = 56 cm, B = 168000
// mm2, and the 60 cm face, d = 26 cm, B = 156000 mm2. Under Pu = 10 t,
// (11-4) Vc = 0.17 (1 + Nu / (14 Ag)) sqrt(fc') bw d with Nu / Ag = 0.5450
// MPa: 15852.2 and 14719.9 kg; Vs,max = 0.66 sqrt(fc') bw d = 59237.6 and
// 55006.4 kg (11.4.7.9). Each face alone holds (Vs = 40000 - 15852.2 =
// 24147.8 and 25280.1 kg), but both load the same web: 294300 / 168000 +
// 294300 / 156000 = 3.638 MPa > 0.75 (0.17 x 1.0389 + 0.66) x 5.2410 = 3.289
// MPa, i.e. on the web V* = 30000 (1 + 1680 / 1560) = 62307.7 kg and Vs* =
// V* / 0.75 - 15852.2 = 67224.8 > 59237.6 kg. The results window and the
// report read the one verdict the run stored.
TEST_F(StradaRisultati, TheAmericanJointSectionLimitIsOneVerdictInWindowAndReport) {
    w.datiOpzioni->norma = kNormaACI318_08;
    w.datiOpzioni->formGenCorte = 0;
    materialeAci(*w.materialeLavoro());
    w.sollSlu->tx[0] = 30000;  // kg
    w.sollSlu->ty[0] = 30000;
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    RisulSez2 letti;
    ASSERT_NO_FATAL_FAILURE(calcolaConFinestra(letta, letti));
    ASSERT_GT(letti.vTaglioAltra, 0.0);
    const bool web = std::fabs(letti.bw - 30) < 1e-9;
    EXPECT_NEAR(letti.vResCls, web ? 15852.2 : 14719.9, 0.1);
    EXPECT_NEAR(letti.vSMax, web ? 59237.6 : 55006.4, 0.1);
    EXPECT_LT(letti.vS, letti.vSMax);  // the face alone holds
    EXPECT_NEAR(letti.taglioSulleBielle() / 0.75 - letti.vResCls, web ? 67224.8 : 62423.0, 0.1);
    EXPECT_EQ(letti.esitoTaglio, -3);
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    EXPECT_TRUE(ha(letta, "SLU Taglio", rosso));
    EXPECT_FALSE(ha(letta, "SLU Taglio", verde));
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(rtf.find("Bielle comuni alle due componenti: V*=Vu+V2"), std::string::npos);
    EXPECT_NE(rtf.find("=>  *****  SEZIONE NON ADATTA  *****"), std::string::npos);
    EXPECT_EQ(rtf.find("Vs*=V*/"), rtf.rfind("Vs*=V*/"));  // one joint line
    EXPECT_EQ(rtf.find("VERIFICHE TUTTE POSITIVE"), std::string::npos);
}

namespace {

// The text of a report as a reader sees it, with its runs and their colour.
RtfLetto relazioneLetta(const std::string& percorso) {
    return leggiRtf(testoFile(percorso));
}

std::string testoDi(const RtfLetto& letto) {
    std::string t;
    for (const auto& run : letto.run) t += run.testo;
    return t;
}

// The section as a 30 x 60 beam under Mx = 15 t m and 25 t of shear, its
// shear taken by bent bars at 45 degrees, two per pitch, and by vertical
// stirrups of 8 mm when the caller sets them in the rules returned.
DatiArma& preparaTravePiegati(FinestraProva& w) {
    w.datiOpzioni->elemCostr = 1;  // a beam
    DatiSoll& s = *w.sollSlu;
    s.n[0] = 0;
    s.mx[0] = 15000;  // kg*m
    s.ty[0] = 25000;  // kg
    DatiArma& a = *w.datiArma;
    a.insPiegati = 1;
    a.inclinStaffe = 90;
    a.inclinPiegati = 45;
    a.numBracciPiegati = 2;
    a.diamStaffe = 8;
    return a;
}

// Saves the job and opens it again through the real open, then runs the
// limit-state command `comando` from the menu, reading the results window.
void calcolaDalMenu(FinestraProva& w, RisponditoreTest& r, const std::string& lavoro, const char* comando,
                    RisultatiLetti& letta) {
    ASSERT_TRUE(w.salvaERiapri(lavoro));
    w.metodoSL = 1;
    w.abilitaComandiMetodo();
    r.rispostaPredefinita = Id::Yes;  // replace the bars; see the results
    leggiFinestraRisultati(letta, w, r);
    w.premi(comando);
    ASSERT_FALSE(r.mostrata(kChiaveNonConverge));
    ASSERT_TRUE(letta.mostrata);
}

// The verification command of the method from the menu (calcolaDalMenu),
// and the results record it wrote.
void verificaDalMenu(FinestraProva& w, RisponditoreTest& r, const std::string& lavoro, int metodo,
                     RisultatiLetti& letta, RisulSez2& ris) {
    metodoCalcolo = metodo;
    ASSERT_NO_FATAL_FAILURE(
        calcolaDalMenu(w, r, lavoro, metodo == 1 ? "MnCalcVerTuttoSl" : "MnCalcVerTuttoTa", letta));
    ASSERT_EQ(ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    ASSERT_EQ(ris.metodo, metodo);
}

double areaMinima(const Ferri& f) {
    double a = 1e9;
    for (int i = 0; i < f.numFerri; ++i) a = std::min(a, f.aree[std::size_t(i)]);
    return a;
}

}  // namespace

// A 30 x 60 beam (NTC 2018, C25/30, B450C) under Mx = 15 t m and a shear of
// 25 t (245.25 kN), its shear taken half by vertical stirrups of 8 mm on two
// legs, half by bent bars at 45 degrees (two per pitch), saved and opened
// again through the real open, then "Progetta armatura S.L.". The design
// adopts stirrups and bent bars, and the shear after the design is checked
// with them, by the formula of inclined reinforcement (NTC 2018 4.1.2.3.5.2):
//   VRsd = 0.9 d (Asw/s) fyd (cot a + cot theta) sin a
//        + 0.9 d (Asb/s) fyd (cot b + cot theta) sin b.
// By hand: d = 60 - 2.8 - 1.0 = 56.20 cm (the design's bottom bars, of 20
// mm: the fewest that carry the steel), cot theta = 2.5 (the strut at 2.5
// holds), fyd = 450 / 1.15 = 391.30 N/mm2. The stirrups are laid at the beam
// minimum 0.15 bw = 4.50 cm2/m, s = 2 x 50.27 / 4.50 = 22.34 cm, kept by the
// job as 22.3 cm and checked there: Asw/s = 100.53 / 22.3 = 4.508 cm2/m,
// VRsd,st = 0.9 x 562 mm x 0.4508 mm2/mm x 391.30 x 2.5 = 223.06 kN (222.66
// at the 22.34 cm computed).
// They carry more than their half, and the bent bars (of the smallest bar,
// 12 mm, two at a time) take the rest of the design, 245.25 - 222.66 = 22.59 kN:
// Asb/s = 22586 / (0.9 x 562 x 391.30 x 0.7071 x (1 + 2.5)) = 0.0461 mm2/mm,
// p = 2 x 113.1 / 0.0461 = 4906 mm, sparser than the 99 cm the rules take:
// they are laid at 99 cm, Asb/s = 2 x 113.1 / 990 = 0.2285 mm2/mm,
// VRsd,b = 0.9 x 562 x 0.2285 x 391.30 x 0.7071 x 3.5 = 111.92 kN, and
// VRsd = 223.06 + 111.92 = 334.98 kN >= VEd. The results file, the report
// and the results window say that one verdict.
TEST_F(StradaRisultati, TheShearAfterADesignWithBentBarsIsCheckedWithTheAdoptedBars) {
    const std::string lavoro = t.file("Trave.qvo");
    w.percorsoSalva = lavoro;
    DatiArma& a = preparaTravePiegati(w);
    a.insStaffe = 1;
    a.percStaffe = 50;
    a.percPiegati = 50;
    RisultatiLetti letta;
    ASSERT_NO_FATAL_FAILURE(calcolaDalMenu(w, r, lavoro, "MnCalcProgTuttoSl", letta));
    ASSERT_EQ(w.datiArma->insPiegati, 1);

    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    ASSERT_EQ(ris.combStaffe, 1);
    const double amin = areaMinima(*w.ferri);
    ASSERT_NEAR(amin, std::numbers::pi * 0.36, 1e-9) << "bars of 12 mm";
    EXPECT_NEAR(ris.dStaffe, 56.20, 1e-6);
    EXPECT_NEAR(ris.cotTeta, 2.5, 1e-12);
    const double fyd = 450.0 / 1.15 * kKgPerN * 100;  // kg/cm2
    const double a1 = std::numbers::pi * 0.16;  // one leg of 8 mm, cm2
    const double asw = 2 * 100 * a1 / 22.3;     // at the kept pitch, above the beam minimum 0.15 x 30, cm2/m
    const double vst = 0.9 * 56.20 * asw / 100 * fyd * 2.5;  // kg
    const double passoPiegati = 99.0;
    const double asb = 2 * 100 * amin / passoPiegati;
    const double vb = 0.9 * 56.20 * asb / 100 * fyd * std::sin(std::numbers::pi / 4) * (1 + 2.5);
    EXPECT_NEAR(ris.passoStaffe, 2 * 100 * a1 / (0.15 * 30), 1e-9);
    EXPECT_DOUBLE_EQ(ris.passoStaffeProgettato(), 22.3);
    EXPECT_DOUBLE_EQ(ris.passoPiegati, passoPiegati);
    EXPECT_NEAR(forzaUtenteBase(vst), 223063.49, 0.01);  // N
    EXPECT_NEAR(forzaUtenteBase(vb), 111916.40, 0.01);   // N
    EXPECT_NEAR(ris.vRsdStaffe, vst, 1e-6 * vst);
    EXPECT_NEAR(ris.vRsdPiegati, vb, 1e-6 * vb);
    EXPECT_NEAR(ris.rappResTaglio, (vst + vb) / 25000, 1e-9);
    EXPECT_FALSE(ris.taglioArmaturaInsufficiente());

    const RtfLetto rel = relazioneLetta(w.cartellaLavoro + "Relaz.rtf");
    const std::string testo = testoDi(rel);
    const auto contiene = [&](const std::string& x) { return testo.find(x) != std::string::npos; };
    // The pitch the job keeps (22.3 cm), which the check used, the computed one beside it.
    EXPECT_TRUE(contiene(formattaC(
        "Armatura adottata: Staffe a 90\xB0   1f8 a 2 br. ogni 22.30 cm (calcolato %.2f cm)  => Asw/s=%.2f cm\xB2/m",
        22.34, asw)))
        << testo;
    EXPECT_TRUE(contiene(formattaC("Piegati a 45\xB0   2f12 ogni %.2f cm  => Asb/s=%.2f cm\xB2/m", passoPiegati, asb)))
        << testo;
    EXPECT_TRUE(contiene(formattaC("= %.2f + %.2f = %.2f N", forzaUtenteBase(vst), forzaUtenteBase(vb),
                                   forzaUtenteBase(vst) + forzaUtenteBase(vb))))
        << testo;
    EXPECT_TRUE(contiene("VEd <= min(VRsd, VRcd);   245250.00 <= min(")) << testo;
    EXPECT_FALSE(contiene("VEd > min(VRsd, VRcd)")) << testo;
    EXPECT_FALSE(contiene("Asw/s progettata")) << testo;
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    EXPECT_TRUE(ha(letta, "SLU Taglio", verde));
    EXPECT_FALSE(ha(letta, "SLU Taglio", rosso));
}

// Given stirrups and bent bars verified under NTC 2018: the report's shear
// block shows both as the calculation takes them (the bent bars of the
// smallest longitudinal bar, at their own angle, pitch and count, with fyd)
// and adds their resistances to the sum the calculation stored; under the
// codes of 1996 and 2005, which check no resistance of the given stirrups
// (only the struts and the pitch), the shear is not failed for want of one.
// The 30 x 60 section's four bars of 20 mm; 8 mm stirrups on two legs at
// 25 cm and two bent bars at 45 degrees every 50 cm, under 20 t of shear.
TEST_F(StradaRisultati, GivenStirrupsAndBentBarsAreOneVerdictInReportAndWindow) {
    w.sollSlu->ty[0] = 20000;  // kg
    DatiArma& a = *w.datiArma;
    a.insStaffe = 1;
    a.insPiegati = 1;
    a.percStaffe = 50;
    a.percPiegati = 50;
    a.inclinPiegati = 45;
    a.numBracciPiegati = 2;
    a.passoStaffe = 25;
    a.passoPiegati = 50;
    r.rispostaPredefinita = Id::Yes;
    struct Caso {
        int norma;
        bool resistenza;  // the code checks the resistance of the given reinforcement
    };
    for (const Caso c : {Caso{3, true}, Caso{0, false}, Caso{1, false}}) {
        SCOPED_TRACE(c.norma);
        w.datiOpzioni->norma = c.norma;
        RisultatiLetti letta;
        leggiFinestraRisultati(letta, w, r);
        ASSERT_EQ(w.eseguiCalcolo(), 1);
        ASSERT_TRUE(letta.mostrata);
        RisulSez2 ris;
        ASSERT_EQ(ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
        const QColor rosso(255, 0, 0), verde(0, 128, 0);
        EXPECT_EQ(ha(letta, "SLU Taglio", verde), !ris.taglioArmaturaInsufficiente());
        EXPECT_EQ(ha(letta, "SLU Taglio", rosso), ris.taglioArmaturaInsufficiente());
        const std::string testo = testoDi(relazioneLetta(w.cartellaLavoro + "Relaz.rtf"));
        if (!c.resistenza) {
            EXPECT_FALSE(ris.taglioArmaturaInsufficiente());
            EXPECT_TRUE(ha(letta, "SLU Taglio", verde));
            continue;
        }
        // By hand (NTC 2018 4.1.2.3.5.2), fyd = 391.30 N/mm2: stirrups 2 x
        // 50.27 mm2 / 250 mm = 0.402 mm2/mm; bent bars 2 x 314.16 / 500 =
        // 1.257 mm2/mm, at cot 45 = 1 and sin 45 = 0.7071.
        const double fyd = 450.0 / 1.15 * kKgPerN * 100;  // kg/cm2
        const double asw = 2 * 100 * std::numbers::pi * 0.16 / 25, asb = 2 * 100 * std::numbers::pi / 50;
        const double cot = ris.cotTeta, d = ris.dTaglio;
        const double vst = 0.9 * d * asw / 100 * fyd * cot;
        const double vb = 0.9 * d * asb / 100 * fyd * (1 + cot) * std::sin(std::numbers::pi / 4);
        EXPECT_NEAR(ris.vRsdStaffe, vst, 1e-6 * vst);
        EXPECT_NEAR(ris.vRsdPiegati, vb, 1e-6 * vb);
        EXPECT_NEAR(ris.rappResTaglio, (vst + vb) / 20000, 1e-9);
        EXPECT_NE(testo.find(formattaC("Piegati a 45\xB0   2f20 ogni 50.00 cm  => Asb/s=%.2f cm\xB2/m", asb)),
                  std::string::npos)
            << testo;
        EXPECT_NE(testo.find(formattaC("= %.2f + %.2f = %.2f N", forzaUtenteBase(vst), forzaUtenteBase(vb),
                                       forzaUtenteBase(vst) + forzaUtenteBase(vb))),
                  std::string::npos)
            << testo;
        EXPECT_NE(testo.find(ris.taglioArmaturaInsufficiente() ? "VEd > min(VRsd, VRcd)" : "VEd <= min(VRsd, VRcd)"),
                  std::string::npos)
            << testo;
    }
}

// The 30 x 60 beam of the test above (NTC 2018, C25/30, B450C, Mx = 15 t m,
// 25 t = 245.25 kN of shear), its shear taken by bent bars at 45 degrees, two
// per pitch, of the smallest bar (12 mm): "Progetta armatura S.L." adopts a
// bent-bar pitch, the job keeps it in tenths of a centimetre, rounded down
// (more steel, never less), through the real save and open, and "Verifica
// S.L." right after checks that pitch and says the design's verdict. The
// rules accept pitches up to 99 cm: a design never adopts a sparser one.
// By hand (NTC 2018 4.1.2.3.5.2), d = 56.20 cm (bottom bars of 20 mm), cot
// theta = 2.5, fyd = 391.30 N/mm2, per term VRsd = 0.9 d (As/s) fyd (cot a +
// cot theta) sin a:
// - bent bars alone: Asb/s = 245250 / (0.9 x 562 x 391.30 x 0.7071 x 3.5) =
//   0.5007 mm2/mm, s = 2 x 113.10 / 0.5007 = 451.8 mm, kept as 45.1 cm:
//   VRsd,b = 0.9 x 562 x (226.19 / 451) x 391.30 x 3.5 x 0.7071 = 245.67 kN
//   (the given 99 cm would resist 111.92 kN < 245.25 kN: a failure that the
//   design never adopted);
// - stirrups at the beam minimum and bent bars half and half: the stirrups,
//   Asw/s = 0.15 bw = 4.50 cm2/m at 22.34 cm (kept as 22.3 cm, 223.06 kN),
//   carry all but 22.59 kN, for which the bent bars would be 490.6 cm apart:
//   they are laid at 99 cm, VRsd,b = 111.92 kN, in place of the given 25 cm.
TEST_F(StradaRisultati, TheVerificationAfterADesignChecksTheDesignedBentBars) {
    struct Caso {
        const char* nome;
        std::uint8_t insStaffe;
        double percStaffe, percPiegati, passoDato;
        double passoProgettato;  // cm, as the design adopts it (before the tenths)
        double vRsdPiegati;      // N, of the pitch the job keeps
    };
    const double fyd = 450.0 / 1.15 * kKgPerN * 100;  // kg/cm2
    const double d = 56.20, cot = 2.5, sin45 = std::sin(std::numbers::pi / 4);
    const double amin = std::numbers::pi * 0.36;  // 12 mm, cm2
    const double a1 = std::numbers::pi * 0.16;    // one leg of 8 mm, cm2
    const auto resistenza = [&](double as, double cotA, double sinA) {  // kg, as in cm2/m
        return 0.9 * d * as / 100 * fyd * (cotA + cot) * sinA;
    };
    const double asbSoli = 25000.0 * 100 / (0.9 * d * fyd * sin45 * (1 + cot));
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    for (const Caso c : {Caso{"bent bars alone", 0, 0, 100, 99, 2 * 100 * amin / asbSoli, 245670.14},
                         Caso{"stirrups and bent bars", 1, 50, 50, 25, 99.0, 111916.40}}) {
        SCOPED_TRACE(c.nome);
        const std::string lavoro = t.file("Trave.qvo");
        w.percorsoSalva = lavoro;
        DatiArma& a = preparaTravePiegati(w);
        a.insStaffe = c.insStaffe;
        a.percStaffe = c.percStaffe;
        a.percPiegati = c.percPiegati;
        a.passoStaffe = 25;
        a.passoPiegati = c.passoDato;
        RisultatiLetti progetto;
        ASSERT_NO_FATAL_FAILURE(calcolaDalMenu(w, r, lavoro, "MnCalcProgTuttoSl", progetto));
        RisulSez2 progettati;
        ASSERT_EQ(progettati.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
        ASSERT_NEAR(progettati.dStaffe, d, 1e-6);
        ASSERT_NEAR(progettati.cotTeta, cot, 1e-12);
        ASSERT_NEAR(areaMinima(*w.ferri), amin, 1e-9) << "bars of 12 mm";
        EXPECT_NEAR(progettati.passoPiegati, c.passoProgettato, 1e-6 * c.passoProgettato);
        EXPECT_FALSE(progettati.taglioArmaturaInsufficiente());
        EXPECT_TRUE(ha(progetto, "SLU Taglio", verde));

        // The job keeps the designed pitches, in tenths rounded down.
        const double passo = std::floor(c.passoProgettato * 10 + 1e-7) / 10;
        const double passoStaffe = std::floor(progettati.passoStaffe * 10 + 1e-7) / 10;
        EXPECT_DOUBLE_EQ(w.datiArma->passoPiegati, passo);
        RisultatiLetti verifica;
        ASSERT_NO_FATAL_FAILURE(calcolaDalMenu(w, r, lavoro, "MnCalcVerTuttoSl", verifica));
        EXPECT_DOUBLE_EQ(w.datiArma->passoPiegati, passo) << "as the job file holds it";
        RisulSez2 ris;
        ASSERT_EQ(ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
        const double asb = 2 * 100 * amin / passo;
        const double asw = c.insStaffe != 0 ? 2 * 100 * a1 / passoStaffe : 0.0;
        const double vst = resistenza(asw, 0, 1), vb = resistenza(asb, 1, sin45);
        EXPECT_NEAR(forzaUtenteBase(vb), c.vRsdPiegati, 0.01);
        if (c.insStaffe != 0) {
            EXPECT_NEAR(forzaUtenteBase(vst), 223063.49, 0.01);
        }
        EXPECT_NEAR(ris.vRsdStaffe, vst, 1e-6 * (vst + 1));
        EXPECT_NEAR(ris.vRsdPiegati, vb, 1e-6 * vb);
        EXPECT_NEAR(ris.rappResTaglio, (vst + vb) / 25000, 1e-9);
        EXPECT_GE(ris.rappResTaglio, 1.0);
        EXPECT_FALSE(ris.taglioArmaturaInsufficiente());
        const std::string testo = testoDi(relazioneLetta(w.cartellaLavoro + "Relaz.rtf"));
        EXPECT_NE(testo.find(formattaC("Piegati a 45\xB0   2f12 ogni %.2f cm  => Asb/s=%.2f cm\xB2/m", passo, asb)),
                  std::string::npos)
            << testo;
        EXPECT_NE(testo.find("VEd <= min(VRsd, VRcd);   245250.00 <= min("), std::string::npos) << testo;
        EXPECT_EQ(testo.find("VEd > min(VRsd, VRcd)"), std::string::npos) << testo;
        EXPECT_TRUE(ha(verifica, "SLU Taglio", verde));
        EXPECT_FALSE(ha(verifica, "SLU Taglio", rosso));
    }
}

// The longitudinal torsion bars are one verdict in the report's torsion line,
// the results file and the results window. The 30 x 60 section with six bars
// 4 cm inside the faces (the corners and mid-height of the sides), N = 10 t,
// Mx = 2 t m, Mt = 2.5 t m (24.52 kN m), no shear, stirrups of 8 mm at 10 cm,
// saved, opened again and verified from the menu. By hand (NTC 2018
// 4.1.2.3.6): t = max(1800 / 180, 2 x 4) = 10 cm, Omega = 20 x 50 = 1000 cm2,
// um = 140 cm; cot theta = 2.5 (TRcd(2.5) = 1000 x 10 x 14.11 x 2.5 / 7.25 =
// 48.7 kN m); fyd = 4587 / 1.15 = 3988.7 kg/cm2 (450 MPa); the least AL =
// 250000 x 140 x 2.5 / (2 x 1000 x 3988.7) = 10.97 cm2.
//  - bars of 20 mm: AL = 18.85 cm2, TRld = 2 x 1000 x 18.85 x 3988.7 / (140 x
//    2.5) = 429630 kg cm = 42.15 kN m (g = 9.81) > 24.52: positive, "Torsione"
//    green;
//  - bars of 12 mm: AL = 6.79 cm2, TRld = 154670 kg cm = 15.17 kN m < 24.52: the line is red
//    and names TRld, the file holds -4, the window shows "Torsione" in red.
TEST_F(StradaRisultati, TheTorsionBarsAreOneVerdictInReportFileAndWindow) {
    struct Caso {
        const char* nome;
        double diametro, trld;  // mm, kN m
        bool positiva;
    };
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    const double kn = 1000.0 * kKgPerN;  // kN -> kg
    for (const Caso& c : {Caso{"bars of 20 mm", 20, 42.15, true}, Caso{"bars of 12 mm", 12, 15.17, false}}) {
        SCOPED_TRACE(c.nome);
        const std::string lavoro = t.file("Trave.qvo");
        w.percorsoSalva = lavoro;
        const double a = std::numbers::pi * c.diametro * c.diametro / 400.0;
        w.ferri->numFerri = 6;
        w.ferri->posizioni = {{-11, -26}, {11, -26}, {11, 26}, {-11, 26}, {-11, 0}, {11, 0}};
        w.ferri->aree.assign(6, a);
        DatiSoll& s = *w.sollSlu;
        s.mx[0] = 2000;  // kg*m
        s.ty[0] = 0;
        s.mt[0] = 2500;  // kg*m
        w.datiArma->passoStaffe = 10.0;
        RisultatiLetti letta;
        ASSERT_NO_FATAL_FAILURE(calcolaDalMenu(w, r, lavoro, "MnCalcVerTuttoSl", letta));
        RisulSez2 ris;
        ASSERT_EQ(ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
        ASSERT_EQ(ris.combTorsione, 1);
        ASSERT_NEAR(ris.areaTors, 1000.0, 1e-6);
        ASSERT_NEAR(ris.cotTetaTors, 2.5, 1e-12);
        EXPECT_NEAR(ris.alMin, 10.97, 0.005);
        EXPECT_NEAR(ris.alPerimetrale, 6 * a, 1e-9);
        const double tRld = 2 * ris.areaTors * 3988.7 * ris.alPerimetrale / (ris.perimTors * ris.cotTetaTors);
        EXPECT_NEAR(tRld / kn / 100, c.trld, 0.005);
        const RtfLetto rtf = relazioneLetta(w.cartellaLavoro + "Relaz.rtf");
        const std::string testo = testoDi(rtf);
        const bool rigaNegativa = testo.find("Verifica: TEd > TRld;") != std::string::npos;
        const bool rigaPositiva =
            testo.find("Verifica: TEd < min(TRcd, TRsd, TRld)     VERIFICA POSITIVA") != std::string::npos;
        EXPECT_EQ(rigaPositiva, c.positiva) << testo;
        EXPECT_EQ(rigaNegativa, !c.positiva) << testo;
        EXPECT_EQ(ris.esitoArmTorsione, c.positiva ? 1 : -4);
        EXPECT_EQ(ha(letta, "Torsione", verde), c.positiva);
        EXPECT_EQ(ha(letta, "Torsione", rosso), !c.positiva);
        if (!c.positiva) {
            for (const auto& run : rtf.run)
                if (run.testo.find("Verifica: TEd > TRld;") != std::string::npos) { EXPECT_EQ(run.rosso, 255); }
        }
    }
}

// Allowable stresses, a bent section in torsion whose six bars of 20 mm
// (no more than 35 cm apart) have the perimeter area the torsion needs (Mt p / (2 Omega sigma amm.)),
// while their stress from the bending and the torsion exceeds the allowable
// one. The window and the report give that one verdict: the torsion failed
// by the stress of its bars; neither calls their area insufficient.
TEST_F(StradaRisultati, TorsionBarsOverstressedAreOneVerdictInWindowAndReport) {
    metodoCalcolo = 0;
    w.ferri->numFerri = 6;
    w.ferri->posizioni = {{-11, -26}, {11, -26}, {11, 26}, {-11, 26}, {-11, 0}, {11, 0}};
    w.ferri->aree.assign(6, std::numbers::pi);  // 20 mm
    w.sollSlu->n[0] = 0;
    w.sollSlu->mx[0] = 8000;  // kg*m
    w.sollSlu->ty[0] = 0;
    w.sollSlu->mt[0] = 2500;  // kg*m
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    RisulSez2 letti;
    ASSERT_NO_FATAL_FAILURE(calcolaConFinestra(letta, letti));
    ASSERT_EQ(letti.metodo, 0);
    ASSERT_EQ(letti.esitoArmTorsione, -4);
    EXPECT_GE(letti.alPerimetrale, letti.alMin);
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    EXPECT_TRUE(ha(letta, "Torsione", rosso));
    EXPECT_FALSE(ha(letta, "Tor: area barre insuff.", rosso));
    EXPECT_FALSE(ha(letta, "Torsione", verde));
    const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_EQ(rtf.find("Area adottata insufficiente"), std::string::npos);
    EXPECT_NE(rtf.find("tensione nelle barre superiore a"), std::string::npos);
    EXPECT_NE(rtf.find("LE VERIFICHE NON SONO TUTTE POSITIVE"), std::string::npos);
}

// How the longitudinal torsion bars stand along the perimeter is one verdict
// in the results file, the report and the results window, in limit states
// (NTC 2018) and in allowable stresses, each job saved, opened again and
// verified from the menu:
//  - a 25 x 30 beam with bars of 20 mm at three corners only (4 cm inside
//    the faces) under Mt = 3 kN m: the corner (12.5; -15) holds no bar. The
//    report's line "E' necessaria almeno una barra per vertice" was stored
//    nowhere: the banner said positive and the window showed the torsion
//    green;
//  - a 30 x 70 beam with three bars of 20 mm at the top and three at the
//    bottom under Mt = 15 kN m: bars 6 (11; 31) and 3 (11; -31) stand 62 cm
//    apart along the right side, more than 35 cm.
TEST_F(StradaRisultati, TheTorsionBarsArrangementIsOneVerdictInWindowAndReport) {
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    const double kn = 1000.0 * kKgPerN;  // kN -> kg
    struct Caso {
        const char* nome;
        double b, h;
        std::vector<PuntoSez> barre;
        double mt;  // kN m
        int esito;
        const char *riga, *rigaTa;
    };
    const std::vector<Caso> casi{
        {"a corner without a bar", 25, 30, {{-8.5, -11}, {-8.5, 11}, {8.5, 11}}, 3, -6,
         "E' necessaria almeno una barra per vertice: nessuna barra al vertice (12.50; -15.00) cm",
         "Tor: barre nei vertici"},
        {"bars too far apart", 30, 70, {{-11, -31}, {0, -31}, {11, -31}, {-11, 31}, {0, 31}, {11, 31}}, 15, -5,
         "Distanza tra le barre eccessiva: barre n. 6 e n. 3 distanti 62.00 cm > 35.00 cm",
         "Tor: dist. barre > 35 cm"},
    };
    for (const Caso& c : casi)
        for (int metodo : {1, 0}) {
            SCOPED_TRACE(std::string(c.nome) + (metodo == 1 ? ", limit states" : ", allowable stresses"));
            const std::string lavoro = t.file("Trave.qvo");
            w.percorsoSalva = lavoro;
            FormaSez& f = *w.formaSez;
            f.base = c.b;
            f.altezza = c.h;
            generaRettangolo(f);
            w.ferri->numFerri = static_cast<int>(c.barre.size());
            w.ferri->posizioni = c.barre;
            w.ferri->aree.assign(c.barre.size(), std::numbers::pi);  // 20 mm
            DatiSoll& s = *w.sollSlu;
            s.n[0] = s.mx[0] = s.ty[0] = 0;
            s.mt[0] = c.mt * kn;  // kg*m
            RisultatiLetti letta;
            RisulSez2 ris;
            ASSERT_NO_FATAL_FAILURE(verificaDalMenu(w, r, lavoro, metodo, letta, ris));
            ASSERT_EQ(ris.combTorsione, 1);
            EXPECT_EQ(ris.esitoArmTorsione, c.esito);
            const std::string rtf = testoDi(relazioneLetta(w.cartellaLavoro + "Relaz.rtf"));
            EXPECT_NE(rtf.find(c.riga), std::string::npos) << rtf;
            EXPECT_EQ(rtf.find("LE VERIFICHE ESEGUITE SONO POSITIVE"), std::string::npos) << rtf;
            EXPECT_TRUE(ha(letta, "VERIFICHE NEGATIVE:", rosso));
            if (metodo == 1) {
                EXPECT_TRUE(ha(letta, "Torsione", rosso));
            } else {
                EXPECT_TRUE(ha(letta, c.rigaTa, rosso));
            }
            EXPECT_FALSE(ha(letta, "Torsione", verde));
        }
}

// A torsion below the material's share of TRcd spares its own steel, not its
// struts (NTC 2018 4.1.2.3.7): the hollow box 60 x 100 with 15 cm walls,
// bars 4 cm inside the faces (ten of 20 mm along the top and the bottom, six
// of 16 mm along the sides), stirrups of 10 mm at 10 cm, under N = 4000 kN,
// Mx = 300 kN m and Mt = 60 kN m, saved, opened again and verified from the
// menu. By hand (C25/30, fcd = 14.11 MPa): sigma cp = 10.256 MPa, alpha c =
// 2.5 (1 - 0.7269) = 0.6828; K = 0.9 x 960 x 300 x 0.6828 x 7.055 = 1248.6
// kN; W = 2 Omega t 0.5 fcd = 3825 x 15 x 1.411 = 809.6 kN m:
//  - Ty = 600 kN: the shear alone holds at cot theta = 1.3278 (VRcd = 600
//    kN); TRcd = 809.6 x 1.3278 / 2.7631 = 389.0 kN m, 20 % of it 77.8 > 60:
//    no torsion steel; 60 / 389.0 + 600 / 600 = 1.1542 > 1 (1.109 at cot
//    theta = 1). The window showed "SLU Taglio" and nothing of the
//    interaction, the report called the section verified;
//  - Ty = 500 kN: both hold at cot theta = 1.3853, the sum 1.
// The window shows the interaction the run made, red or green, as the
// results file and the report's block do.
TEST_F(StradaRisultati, ANeglectedTorsionOnTheStrutsIsOneVerdictInWindowAndReport) {
    const double kn = 1000.0 * kKgPerN;  // kN -> kg
    const std::string lavoro = t.file("Scatolare.qvo");
    w.percorsoSalva = lavoro;
    w.datiOpzioni->norma = kNormaNTC2018;
    FormaSez& f = *w.formaSez;
    f.tipoForma = TipoForma::RettangolareCava;
    f.base = 60;
    f.altezza = 100;
    f.spessore = f.spessore2 = 15;
    generaRettangoloCavo(f);
    Ferri& b = *w.ferri;
    b.numFerri = 0;
    b.posizioni.clear();
    b.aree.clear();
    const auto barra = [&b](double x, double y, double diametro) {
        b.posizioni.push_back({x, y});
        b.aree.push_back(std::numbers::pi * diametro * diametro / 400.0);
        ++b.numFerri;
    };
    for (double x : {-26.0, -13.0, 0.0, 13.0, 26.0})
        for (double y : {-46.0, 46.0}) barra(x, y, 20);
    for (double x : {-26.0, 26.0})
        for (double y : {-23.0, 0.0, 23.0}) barra(x, y, 16);
    w.datiArma->diamStaffe = 10;
    w.datiArma->passoStaffe = 10.0;
    struct Caso {
        double ty;  // kN
        double somma;
        bool regge;
    };
    for (const Caso c : {Caso{600, 1.1542, false}, Caso{500, 1.0, true}}) {
        SCOPED_TRACE(c.ty);
        DatiSoll& s = *w.sollSlu;
        s.n[0] = 4000 * kn;
        s.mx[0] = 300 * kn;  // kg*m
        s.ty[0] = c.ty * kn;
        s.mt[0] = 60 * kn;  // kg*m
        RisultatiLetti letta;
        ASSERT_NO_FATAL_FAILURE(calcolaDalMenu(w, r, lavoro, "MnCalcVerTuttoSl", letta));
        RisulSez2 ris;
        ASSERT_EQ(ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
        EXPECT_EQ(ris.esitoTaglio, 1);
        EXPECT_EQ(ris.combTorsione, 0);
        ASSERT_EQ(ris.combTaglioTorsione, 1);
        EXPECT_NEAR(ris.rappTaglioTors, c.somma, 5e-5);
        EXPECT_EQ(ris.esitoTaglioTorsione, c.regge ? 1 : -3);
        const QColor rosso(255, 0, 0), verde(0, 128, 0);
        EXPECT_EQ(ha(letta, "SLU Taglio+Tors", rosso), !c.regge);
        EXPECT_EQ(ha(letta, "SLU Taglio+Tors", verde), c.regge);
        EXPECT_TRUE(ha(letta, "SLU Taglio", verde));
        const std::string rtf = testoFile(w.cartellaLavoro + "Relaz.rtf");
        const char* somma =
            c.regge ? "TEd/TRcd + VEd/VRcd = %.4f  <= 1       VERIFICA POSITIVA" : "TEd/TRcd + VEd/VRcd  = %.4f  > 1";
        EXPECT_NE(rtf.find(formattaC(somma, ris.rappTaglioTors)), std::string::npos);
        EXPECT_NE(rtf.find("torsione trascurata per le armature, non per le bielle"), std::string::npos);
        if (!c.regge) {
            EXPECT_TRUE(ha(letta, "VERIFICHE NEGATIVE:", rosso));
            EXPECT_NE(rtf.find("ALCUNE VERIFICHE SONO NEGATIVE"), std::string::npos);
            EXPECT_EQ(rtf.find("VERIFICHE TUTTE POSITIVE"), std::string::npos);
        }
    }
}

// Each combination of a beam against its own least tensile steel (NTC 2018
// [4.1.45]): the tee of web 30, height 60 and flange 160 x 10, three bars of
// 20 mm at the bottom and two of 16 mm in the flange (4.02 cm2). The second
// combination stretches the flange: its bt is at least (160 x 10 + 30 x 50)
// / 60 = 51.67 cm, d = 56 cm, so it asks at least 0.26 x 2.565 / 450 x 51.67
// x 56 = 4.29 cm2 of its flange bars. The record, the report and the window
// give that one verdict: the least steel failed, by that combination.
TEST_F(StradaRisultati, EachCombinationsLeastSteelIsOneVerdictInWindowAndReport) {
    constexpr double kKgPerKN = 1000.0 / 9.81;
    formaTeeAla(*w.formaSez, 160, 10);
    w.datiOpzioni->elemCostr = 1;
    w.ferri->numFerri = 5;
    w.ferri->posizioni = {{-11, -26}, {0, -26}, {11, -26}, {-50, 26}, {50, 26}};
    w.ferri->aree = {std::numbers::pi, std::numbers::pi, std::numbers::pi, std::numbers::pi * 0.64,
                     std::numbers::pi * 0.64};
    DatiSoll& s = *w.sollSlu;
    s.numComb = 2;
    // kg and kg*m; a negative Mx stretches the bottom.
    s.n[0] = 0, s.mx[0] = -150 * kKgPerKN, s.my[0] = 0, s.tx[0] = 0, s.ty[0] = 50 * kKgPerKN, s.mt[0] = 0;
    s.n[1] = 150 * kKgPerKN, s.mx[1] = 60 * kKgPerKN, s.my[1] = 0, s.tx[1] = 0, s.ty[1] = 20 * kKgPerKN, s.mt[1] = 0;
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    RisulSez2 letti;
    ASSERT_NO_FATAL_FAILURE(calcolaConFinestra(letta, letti));
    EXPECT_EQ(letti.esitoArmLong, -1);
    EXPECT_EQ(letti.combAfTesa, 2);
    EXPECT_NEAR(letti.afTesaGov, 2 * std::numbers::pi * 0.64, 1e-9);
    EXPECT_GT(letti.afMinTesa1, 4.28);
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    EXPECT_TRUE(ha(letta, "Armat. long. minima", rosso));
    EXPECT_FALSE(ha(letta, "Armatura longit.", verde));
    const std::string rtf = testoRelazione(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(rtf.find(formattaC("Armatura tesa (comb. 2): Aft=4.02 cm\xB2 < 0.26\x95" "fctm\x95" "bt\x95"
                                 "d/fyk=%.2f cm\xB2",
                                 letti.afMinTesa1)),
              std::string::npos)
        << rtf;
    EXPECT_NE(rtf.find("(governa la comb. 2)"), std::string::npos);
    EXPECT_NE(rtf.find("*** VERIFICHE NEGATIVE ****"), std::string::npos);
    EXPECT_NE(rtf.find("ALCUNE VERIFICHE SONO NEGATIVE"), std::string::npos);
}

// The axial limits, each outcome under its own label, red or green, never
// both (NTC 2018, the 30 x 60 section with four bars of 20 mm as a column:
// Ac = 1800 cm2, fcd = 0.85 x 25 / 1.5 = 14.17 MPa = 144.4 kg/cm2 as the job's
// material rounds it; NRd = 0.8 fcd Ac + As fyd, about 257 t).
// - A seismic column of high ductility under N = 172 t: below NRd, but
//   nu = N / (fcd Ac) = 172 000 / (144.4 x 1800) = 0.66 > 0.55 (7.4.4.2.2.1):
//   the seismic limit red, the compression against NRd green.
// - Without seismic analysis, N = 400 t beyond NRd in one combination and a
//   tension of 20 t (below NRt = As fyd = 12.57 x 3913 = 49 t) in another: the
//   compression red, the tension green, no seismic line.
TEST_F(StradaRisultati, EachAxialLimitIsOneLabelInTheWindow) {
    struct Caso {
        const char* nome;
        int tipoAnalisi;
        std::vector<std::pair<double, double>> combinazioni;  // N (kg, compression positive), Mx (kg*m)
        std::vector<std::pair<const char*, bool>> righe;      // label, satisfied
        std::vector<const char*> assenti;
        std::array<int, 3> esiti;  // esitoNMax, esitoNTrazione, esitoSforzoSismico of the record
    };
    const Caso casi[] = {
        {"seismic limit",
         1,
         {{172000, 1000}},
         {{"Compressione max (NRd)", true}, {"Compressione sismica", false}},
         {"Trazione max (NRt)"},
         {1, 1, 0}},
        {"compression beyond NRd, tension within NRt",
         0,
         {{400000, 1000}, {-20000, 1000}},
         {{"Compressione max (NRd)", false}, {"Trazione max (NRt)", true}},
         {"Compressione sismica"},
         {0, 1, 1}},
    };
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        w.datiOpzioni->norma = kNormaNTC2018;
        w.datiOpzioni->elemCostr = 0;
        w.datiOpzioni->tipoAnalisi = c.tipoAnalisi;
        w.datiOpzioni->classDutt = 0;
        DatiSoll& s = *w.sollSlu;
        s.numComb = 0;
        for (const auto& [n, mx] : c.combinazioni) {
            const auto k = static_cast<std::size_t>(s.numComb++);
            s.n[k] = n, s.mx[k] = mx, s.my[k] = 0, s.tx[k] = 0, s.ty[k] = 0, s.mt[k] = 0;
        }
        w.segnaModificato();
        r.rispostaPredefinita = Id::Yes;
        RisultatiLetti letta;
        RisulSez2 letti;
        ASSERT_NO_FATAL_FAILURE(calcolaConFinestra(letta, letti));
        EXPECT_EQ(letti.esitoNMax, c.esiti[0]);
        EXPECT_EQ(letti.esitoNTrazione, c.esiti[1]);
        EXPECT_EQ(letti.esitoSforzoSismico, c.esiti[2]);
        for (const auto& [etichetta, soddisfatta] : c.righe) {
            EXPECT_EQ(ha(letta, etichetta, verde), soddisfatta) << etichetta;
            EXPECT_EQ(ha(letta, etichetta, rosso), !soddisfatta) << etichetta;
        }
        for (const char* etichetta : c.assenti) {
            EXPECT_FALSE(ha(letta, etichetta, verde)) << etichetta;
            EXPECT_FALSE(ha(letta, etichetta, rosso)) << etichetta;
        }
        // No line of the window both red and green.
        for (const auto& [testo, colore] : letta.righe)
            if (colore == rosso) { EXPECT_FALSE(ha(letta, testo.toStdString().c_str(), verde)) << testo.toStdString(); }
        EXPECT_TRUE(letta.tagliate.empty()) << letta.tagliate.front().toStdString();
        // The report gives each limit the same verdict.
        const std::string rtf = testoRelazione(w.cartellaLavoro + "Relaz.rtf");
        const bool nrd = c.esiti[0] > 0, sismica = c.esiti[2] > 0;
        EXPECT_EQ(std::regex_search(rtf, std::regex("NS=[0-9.]+ < Nrd=[0-9.]+ N +VERIFICA POSITIVA")), nrd) << rtf;
        EXPECT_EQ(std::regex_search(rtf, std::regex("NS=[0-9.]+ > Nrd=[0-9.]+ N")), !nrd) << rtf;
        EXPECT_EQ(rtf.find("> Nrd=0.55\x95" "Acls\x95" "fcd") != std::string::npos, !sismica) << rtf;
        if (c.tipoAnalisi != 0) {
            EXPECT_EQ(rtf.find("< Nrd=0.55\x95" "Acls\x95" "fcd") != std::string::npos, sismica) << rtf;
        }
    }
}

// A beam that no combination holds to the least tensile steel: under the
// D.M. 1996 a combination mainly in compression is not held (the 30 x 60
// section under 150 t and 1 t m: e = M / N = 0.67 cm, below the options'
// 1000 cm), and the decree sets a beam no largest steel. The report writes
// no steel-amount block and the window shows no steel amount satisfied (it
// showed "Armatura longit." green for a check not made).
TEST_F(StradaRisultati, ABeamHeldToNoLeastSteelShowsNoSteelAmountSatisfied) {
    w.datiOpzioni->norma = kNormaDM96;
    w.datiOpzioni->elemCostr = 1;
    DatiSoll& s = *w.sollSlu;
    s.n[0] = 150000, s.mx[0] = 1000, s.ty[0] = 0;  // kg, kg*m
    r.rispostaPredefinita = Id::Yes;
    RisultatiLetti letta;
    RisulSez2 letti;
    ASSERT_NO_FATAL_FAILURE(calcolaConFinestra(letta, letti));
    EXPECT_EQ(letti.conArmMinima, 0);
    EXPECT_GT(letti.esitoArmLong, 0);
    EXPECT_FALSE(ha(letta, "Armatura longit.", QColor(0, 128, 0)));
    EXPECT_FALSE(ha(letta, "Armat. long. minima", QColor(255, 0, 0)));
    const std::string rtf = testoRelazione(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_EQ(rtf.find("VERIFICA QUANTITA' ARMATURA LONGITUDINALE"), std::string::npos);
}

// The rules a seismic section's sizes must meet (NTC 2008 7.4.6.1: a column's
// least side 25 cm, a beam 20 cm wide and b / h >= 0.25) and the stirrups'
// largest pitch are failed checks no bar changes; the banner counts them
// under either method. The results window of the allowable stresses listed
// neither: the banner said "LE VERIFICHE NON SONO TUTTE POSITIVE" over no
// failed check, and the window's "Tensioni normali" stood green beside the
// report's failed size line. Each job is saved, opened again and verified
// from the menu; the report, the results file and the window say one thing.
TEST_F(StradaRisultati, TheSectionSizeRulesAndThePitchAreOneVerdictInWindowAndReport) {
    const QColor rosso(255, 0, 0);
    struct Caso {
        const char* nome;
        int elemento;  // 0 column, 1 beam
        double b, h, passo, ty;          // cm, cm, cm, kg
        std::vector<const char*> righe;  // the report's failed lines
        const char* etichetta;           // the window's failed label
        std::vector<int> metodi{1, 0};
    };
    const std::vector<Caso> casi{
        {"column 20 x 40", 0, 20, 40, 10, 2000, {"La dimensione minima della sezione (20.00 cm) < 25 cm: "},
         "Dimensioni sezione"},
        {"beam 15 x 70", 1, 15, 70, 10, 2000,
         {"Larghezza della trave (15.00 cm) < 20 cm: ", "Rapporto b/h (15.00/70.00) < 0.25: "},
         "Dimensioni sezione"},
                // The limit states' largest pitch of the stirrups given.
        {"beam 30 x 60, stirrups at 60 cm", 1, 30, 60, 60, 8000, {}, "Passo staffe", {1}},
    };
    for (const Caso& c : casi)
        for (int metodo : c.metodi) {
            SCOPED_TRACE(std::string(c.nome) + (metodo == 1 ? ", limit states" : ", allowable stresses"));
            const std::string lavoro = t.file("Sezione.qvo");
            w.percorsoSalva = lavoro;
            DatiOpzioni& o = *w.datiOpzioni;
            o.norma = kNormaNTC2008;
            o.normSism = kSismNTC2008;
            o.elemCostr = c.elemento;
            FormaSez& f = *w.formaSez;
            f.base = c.b;
            f.altezza = c.h;
            generaRettangolo(f);
            // Four bars of 20 mm, 4 cm inside the faces.
            const double x = c.b / 2 - 4, y = c.h / 2 - 4;
            w.ferri->numFerri = 4;
            w.ferri->posizioni = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
            w.ferri->aree.assign(4, std::numbers::pi);
            w.datiArma->diamStaffe = 8;
            w.datiArma->passoStaffe = c.passo;
            DatiSoll& s = *w.sollSlu;
            s.n[0] = 5000;   // kg
            s.mx[0] = 1000;  // kg*m
            s.ty[0] = c.ty;
            RisultatiLetti letta;
            RisulSez2 ris;
            ASSERT_NO_FATAL_FAILURE(verificaDalMenu(w, r, lavoro, metodo, letta, ris));
            const bool dimensioni = !c.righe.empty();
            EXPECT_EQ(ris.esitoDimPilastro == 0 || ris.esitoBaseTrave == 0 || ris.esitoRappTrave == 0, dimensioni);
            EXPECT_EQ(ris.esitoPassoStaffe == 0, !dimensioni);
            const std::string rtf = testoDi(relazioneLetta(w.cartellaLavoro + "Relaz.rtf"));
            for (const char* riga : c.righe)
                EXPECT_NE(rtf.find(std::string(riga) + "*** VERIFICA NEGATIVA ***"), std::string::npos) << riga;
            if (!dimensioni) { EXPECT_TRUE(std::regex_search(rtf, std::regex("Passo inserito 60.00 > [^\n]*NEGATIVA"))); }
            EXPECT_EQ(rtf.find("SONO POSITIVE"), std::string::npos) << rtf;
            EXPECT_TRUE(ha(letta, "VERIFICHE NEGATIVE:", rosso));
            EXPECT_TRUE(ha(letta, c.etichetta, rosso));
        }
}

// The edge steel ratios of a seismic beam (NTC 2018 7.4.6.2.1) are checked on
// the combinations that bend it: under an axial force alone none is, and the
// block said "Verifiche positive:  1.4/fyk < r < rcomp + 3.5/fyk" over its own
// r = 0.000000. The 30 x 60 beam with four bars of 20 mm under N = 50 kN
// alone: the block says the ratios were not checked.
TEST_F(StradaRisultati, EdgeRatiosNoCombinationBendsAreSaidNotChecked) {
    const std::string lavoro = t.file("Trave.qvo");
    w.percorsoSalva = lavoro;
    DatiOpzioni& o = *w.datiOpzioni;
    o.norma = kNormaNTC2018;
    o.normSism = kSismNTC2018;
    o.tipoAnalisi = 1;
    o.elemCostr = 1;
    DatiSoll& s = *w.sollSlu;
    s.n[0] = 5000;  // kg
    s.mx[0] = s.ty[0] = 0;
    RisultatiLetti letta;
    RisulSez2 ris;
    ASSERT_NO_FATAL_FAILURE(verificaDalMenu(w, r, lavoro, 1, letta, ris));
    ASSERT_EQ(ris.conFlessione, 0);
    const std::string rtf = testoDi(relazioneLetta(w.cartellaLavoro + "Relaz.rtf"));
    ASSERT_NE(rtf.find("VERIFICA QUANTITA' ARMATURA LONG. NEI BORDI"), std::string::npos) << rtf;
    EXPECT_EQ(rtf.find("Verifiche positive:"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("Rapporti d'armatura dei bordi (nessuna combinazione con momento flettente): verifica non "
                       "eseguita"),
              std::string::npos)
        << rtf;
}

// The results window keeps its width whatever its lines say: after a run
// whose shear of a combination beyond the axial limit is listed as not
// performed in one long line, the window is as wide as after a run with
// short lines only (it widened from 200 to 557 pixels and covered the right
// part of the section drawing); the long line wraps under itself, and every
// line is whole and inside the window. Under the window manager, on both
// screen sizes.
TEST_F(StradaRisultati, TheWindowKeepsItsWidthAndWrapsALongLine) {
    RICHIEDI_GESTORE_FINESTRE();
    r.rispostaPredefinita = Id::Yes;
    DatiSoll& s = *w.sollSlu;
    s.ty[0] = 10000;  // kg: the struts hold
    w.datiArma->passoStaffe = 10.0;
    RisultatiLetti corte;
    RisulSez2 letti;
    ASSERT_NO_FATAL_FAILURE(calcolaConFinestra(corte, letti));
    EXPECT_FALSE(corte.aCapo);

    s.numComb = 2;
    s.n[1] = 500000;  // kg, beyond NRd
    s.mx[1] = 1000;   // kg*m
    s.my[1] = 0;
    s.tx[1] = s.mt[1] = 0;
    s.ty[1] = 10000;  // kg
    RisultatiLetti lunghe;
    ASSERT_NO_FATAL_FAILURE(calcolaConFinestra(lunghe, letti));
    EXPECT_TRUE(ha(lunghe,
                   "SLU Taglio (comb. n.ro 2, sforzo normale oltre i limiti della sezione): verifica non eseguita",
                   Qt::black));
    EXPECT_TRUE(lunghe.aCapo);
    EXPECT_EQ(lunghe.larghezza, corte.larghezza);
    for (const RisultatiLetti* l : {&corte, &lunghe}) {
        EXPECT_TRUE(l->tagliate.empty()) << l->tagliate.front().toStdString();
        EXPECT_TRUE(l->righeDentro);
    }
    ancheSullAltroSchermo();
}
