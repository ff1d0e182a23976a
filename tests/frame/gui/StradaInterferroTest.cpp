#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ImprontaRisultati.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "frame/gui/FormeCondivise.h"
#include "model/ControlloContorno.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/Interferro.h"
#include "model/gui/TDlgInputFerri.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/frame/gui/FinestraRisultatiLetta.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/TestEnv.h"

// Bars at a buildable distance, on the user's road: the bar tools of the
// real bar editor, driven by clicks and typed values, never lay a bar closer
// to another than the least clear distance (the larger diameter, 2 cm and
// the distance of "Dati armatura"), leave it out and say which; they lay
// their bars inside an outline kept counter-clockwise; and their cover is
// bounded by the section as the rules window bounds it. A job that holds
// bars closer than that (received, or written by an older program) is
// verified, and the report, the results window and the verdict say the same
// failed detailing check from the one record of the run.

namespace {

constexpr int kChiaveBarreNonInserite = 32200;
constexpr int kChiaveCopriferroTroppoGrande = 31940;
constexpr int kChiaveCopriferroBarre = 32207;

std::string testoDi(const RisponditoreTest& r, int chiave) {
    for (const auto& b : r.boxes)
        if (b.chiave == chiave) return b.testo;
    return {};
}

std::string righe(const RisultatiLetti& l) {
    std::string t;
    for (const auto& [testo, colore] : l.righe) t += testo.toStdString() + " (" + colore.name().toStdString() + ")\n";
    return t;
}

// A new job (the 30 x 60 rectangle), one load, the real bar editor.
struct Strada {
    Strada() : barre(w) {
        w.calcoloVero = true;
        w.resize(900, 700);
        w.avvia();
        w.premi("ToolButtonNew");
        w.sollSlu->numComb = 1;
        w.sollSlu->n[0] = 20000.0;
        w.sollSlu->mx[0] = 5000.0;
        w.progettoBarre = 0;
        r.rispostaPredefinita = Id::No;  // no results window
        r.boxes.clear();
    }
    void apriEditoreBarre() {
        w.premi("MnDatiFerri");
        QApplication::processEvents();
        ASSERT_TRUE(barre.dlg.isVisible());
    }
    // "Inserimento nei vertici": the diameter and each cover typed in turn,
    // OK pressed after each; the tool must take the last one.
    void barreNeiVertici(const char* diametro, std::vector<const char*> coperture) {
        UtenteFerri u(w);
        for (const char* c : coperture)
            u.rispondi<TDlgDiamEdit>([diametro, c](TDlgDiamEdit& d) {
                UtenteFerri::digita(d.EditDiam, diametro);
                UtenteFerri::digita(d.EditNum, c);
            });
        QTest::mouseClick(barre.dlg.BitBtnVert, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
        EXPECT_FALSE(u.scaduto);
    }
    std::vector<CoppiaRavvicinata> ravvicinate() const {
        const Ferri& f = *w.ferri;
        return barreRavvicinate(f.posizioni, f.aree, f.numFerri, distanzaRegoleInterferro(*w.datiArma));
    }

    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    EditorFerriProva barre;
};

// A tee with a flange 10 cm thick, cover 3.2, 16 mm bars at the vertices:
// at each tip of the flange the two corners' bars would stand 10 - 2 x 3.2
// - 1.6 = 2.0 cm apart, 0.4 cm clear. The tool lays one bar midway between
// them at each tip, both tips at one height (it laid the first corner of its
// walk, the lower one at the left tip and the upper one at the right, which
// tilted the neutral axis of the symmetric beam), and leaves nothing out;
// the verification that follows finds no bars too close.
TEST(StradaInterferro, TheVertexToolLaysOneBarMidwayAtEachTipOfAThinFlange) {
    Strada s;
    FormaSez& f = *s.w.formaSez;
    impostaTipoForma(f, TipoForma::SezT);
    f.base = 30.0;
    f.baseSup = 80.0;
    f.altezza = 60.0;
    f.spessore = 10.0;
    aggiornaForma(f, false);
    ASSERT_NO_FATAL_FAILURE(s.apriEditoreBarre());
    s.barreNeiVertici("16", {"3.2"});
    EXPECT_EQ(s.w.ferri->numFerri, 6);
    EXPECT_TRUE(s.ravvicinate().empty()) << elencoBarreRavvicinate(s.ravvicinate());
    EXPECT_TRUE(testoDi(s.r, kChiaveBarreNonInserite).empty());
    std::vector<PuntoSez> punte;
    for (int k = 0; k < s.w.ferri->numFerri; ++k)
        if (std::fabs(std::fabs(s.w.ferri->posizioni[std::size_t(k)].x) - 36.0) < 1e-6)
            punte.push_back(s.w.ferri->posizioni[std::size_t(k)]);
    ASSERT_EQ(punte.size(), 2u);
    EXPECT_NEAR(punte[0].y, punte[1].y, 1e-9);
    // Midway up the flange: 5 cm below its top face.
    double alto = -1e9;
    for (int i = 0; i < f.numVertici; ++i) alto = std::max(alto, f.vertici[std::size_t(i)].y);
    EXPECT_NEAR(punte[0].y, alto - 5.0, 1e-9);
    QTest::mouseClick(s.barre.dlg.ButtonOk, Qt::LeftButton);
    ASSERT_FALSE(s.barre.dlg.isVisible());

    MetodoSalvato m;
    s.w.metodoSL = 1;
    metodoCalcolo = 1;
    s.w.abilitaComandiMetodo();
    s.w.premi("MnCalcVerTuttoSl");
    ImprontaRisultati record;
    ASSERT_TRUE(record.leggi(s.w.cartellaLavoro));
    ASSERT_NE(record.voce("risult.ris"), nullptr);
    EXPECT_EQ(record.voce("risult.ris")->scelta.numBarreRavvicinate, 0);
}

// A tool's cover larger than the section allows: on the 30 x 60 rectangle
// (inscribed radius 15) 20 cm leaves no concrete inside the stirrups, and
// the vertex dialog stays open saying the largest, 14.9 cm, as the rules
// window does; 14.5 leaves no line of 16 mm bar centres (14.5 + 0.8 > 15),
// the largest for them being 14.1; 4 cm is taken and lays four bars inside,
// in the order of the corners. Before, 20 cm turned the cover line inside
// out and laid four bars 9.4 cm from the faces, numbered in reverse.
TEST(StradaInterferro, TheToolsCoverIsBoundedByTheSection) {
    Strada s;
    ASSERT_NO_FATAL_FAILURE(s.apriEditoreBarre());
    s.barreNeiVertici("16", {"20", "14.5", "4"});
    EXPECT_EQ(testoDi(s.r, kChiaveCopriferroTroppoGrande), leggiMessaggio(kChiaveCopriferroTroppoGrande, 20.0, 14.9));
    EXPECT_NE(testoDi(s.r, kChiaveCopriferroTroppoGrande).find("14.9 cm"), std::string::npos);
    EXPECT_EQ(testoDi(s.r, kChiaveCopriferroBarre),
              "Copriferro non valido per barre \xD8" "16: con 14.5 cm la linea dei centri delle barre non resta "
              "dentro la sezione. Il copriferro massimo per questo diametro \xE8 14.1 cm.");
    const Ferri& f = *s.w.ferri;
    ASSERT_EQ(f.numFerri, 4);
    EXPECT_TRUE(barreFuoriDalCalcestruzzo(*s.w.formaSez, f).empty());
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(std::fabs(f.posizioni[std::size_t(k)].x), 15.0 - 4.8, 1e-9) << k;
        EXPECT_NEAR(std::fabs(f.posizioni[std::size_t(k)].y), 30.0 - 4.8, 1e-9) << k;
    }
    // From the top right clockwise, as on any section.
    EXPECT_GT(f.posizioni[0].x, 0.0);
    EXPECT_GT(f.posizioni[0].y, 0.0);
}

// A job whose outline runs counter-clockwise (the question offering to turn
// it answered No), saved and opened again: the vertex and spread tools lay
// their bars inside the concrete, where they lay them on the same outline
// given clockwise. Before, every bar went outside.
TEST(StradaInterferro, TheToolsLayTheBarsInsideAnOutlineKeptCounterClockwise) {
    Strada s;
    FormaSez& f = *s.w.formaSez;
    std::reverse(f.vertici.begin(), f.vertici.begin() + f.numVertici);
    s.r.rispostaPredefinita = Id::No;
    ASSERT_LT(f.controllaVerso(), 0.0);
    const std::string lavoro = s.t.file("Antiorario.qvo");
    s.w.percorsoSalva = lavoro;
    ASSERT_TRUE(s.w.salvaERiapri(lavoro));
    ASSERT_GT(s.w.formaSez->vertici[1].x, s.w.formaSez->vertici[0].x) << "turned when saved or read";
    ASSERT_NO_FATAL_FAILURE(s.apriEditoreBarre());
    s.barreNeiVertici("16", {"4"});
    const Ferri& fe = *s.w.ferri;
    ASSERT_EQ(fe.numFerri, 4);
    EXPECT_TRUE(barreFuoriDalCalcestruzzo(*s.w.formaSez, fe).empty());
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(std::fabs(fe.posizioni[std::size_t(k)].x), 10.2, 1e-9) << k;
    // Spread, two more on each side: twelve bars, none outside, none too close.
    UtenteFerri u(s.w);
    u.rispondi<TDlgInsFerrDiff>([](TDlgInsFerrDiff& d) {
        UtenteFerri::digita(d.EditCopri, "4");
        UtenteFerri::digita(d.EditNumFe, "2");
        UtenteFerri::digita(d.EditDiam, "16");
    });
    QTest::mouseClick(s.barre.dlg.BitBtnDiff, Qt::LeftButton);
    EXPECT_TRUE(u.finito());
    EXPECT_EQ(fe.numFerri, 12);
    EXPECT_TRUE(barreFuoriDalCalcestruzzo(*s.w.formaSez, fe).empty());
    EXPECT_TRUE(s.ravvicinate().empty()) << elencoBarreRavvicinate(s.ravvicinate());
}

// The verification of a job whose bars 1 and 5 stand 2.0 cm apart (16 mm:
// 0.4 cm clear, less than the least 2 cm), saved and opened again: in every
// code family and method the run goes on to its results; the record of the
// run holds the pair, the report writes the failed check naming it and
// closes with the negative verdict, the results window lists it in red
// under the negative heading. The same job without bar 5 is not failed.
struct Famiglia {
    const char* nome;
    int norma;
    bool tensioniAmmissibili;
};

class StradaInterferroVerifica : public ::testing::TestWithParam<Famiglia> {};

TEST_P(StradaInterferroVerifica, BarsTooCloseAreAFailedDetailingCheckOfTheOneVerdict) {
    const Famiglia& c = GetParam();
    for (const bool ravvicinata : {true, false}) {
        SCOPED_TRACE(ravvicinata ? "bar 5 at 2.0 cm from bar 1" : "without bar 5");
        Strada s;
        MetodoSalvato m;
        Ferri& f = *s.w.ferri;
        f.numFerri = ravvicinata ? 5 : 4;
        f.posizioni.assign(f.posizioni.size(), PuntoSez{});
        f.posizioni[0] = {-11.0, -26.0};
        f.posizioni[1] = {11.0, -26.0};
        f.posizioni[2] = {11.0, 26.0};
        f.posizioni[3] = {-11.0, 26.0};
        f.posizioni[4] = {-11.0, -24.0};
        for (int k = 0; k < f.numFerri; ++k) f.aree[std::size_t(k)] = areaDaDiametro(16.0);
        s.w.datiOpzioni->norma = c.norma;
        s.w.datiArma->passoStaffe = 15.0;  // within every code's largest pitch
        const std::string lavoro = s.t.file("Interferro.qvo");
        s.w.percorsoSalva = lavoro;
        ASSERT_TRUE(s.w.salvaERiapri(lavoro));
        ASSERT_EQ(s.w.ferri->numFerri, f.numFerri);

        s.w.metodoSL = c.tensioniAmmissibili ? 0 : 1;
        metodoCalcolo = s.w.metodoSL;
        s.w.abilitaComandiMetodo();
        s.w.tipoEditor = 0;
        s.w.percorsoEditor.clear();
        s.w.partiRelazione.fill(1);
        s.r.rispostaPredefinita = Id::Yes;  // the results window, then the report
        RisultatiLetti letta;
        leggiFinestraRisultati(letta, s.w, s.r);
        s.w.premi(c.tensioniAmmissibili ? "MnCalcVerTuttoTa" : "MnCalcVerTuttoSl");
        ASSERT_TRUE(letta.mostrata);

        // The stored outcome.
        ImprontaRisultati record;
        ASSERT_TRUE(record.leggi(s.w.cartellaLavoro));
        ASSERT_NE(record.voce("risult.ris"), nullptr);
        const SceltaCalcolo& scelta = record.voce("risult.ris")->scelta;
        // The report and the window.
        const auto b = leggiByteFile(s.w.cartellaLavoro + "Relaz.rtf");
        const std::string rtf(b.begin(), b.end());
        const QColor rosso(255, 0, 0);
        const bool rigaRossa = ha(letta, "Interferro tra le barre insufficiente", rosso);
        const bool negative = ha(letta, "VERIFICHE NEGATIVE:", rosso);
        const char* chiusuraNegativa =
            c.tensioniAmmissibili ? "LE VERIFICHE NON SONO TUTTE POSITIVE" : "ALCUNE VERIFICHE SONO NEGATIVE";
        if (!ravvicinata) {
            EXPECT_EQ(scelta.numBarreRavvicinate, 0);
            EXPECT_EQ(rtf.find("VERIFICA INTERFERRO"), std::string::npos);
            EXPECT_FALSE(rigaRossa);
            EXPECT_EQ(rtf.find(chiusuraNegativa), std::string::npos) << "the job fails for another reason";
            EXPECT_FALSE(negative) << righe(letta);
            continue;
        }
        ASSERT_EQ(scelta.numBarreRavvicinate, 1);
        ASSERT_EQ(scelta.barreRavvicinate.size(), 1u);
        EXPECT_EQ(scelta.barreRavvicinate[0].a, 0);
        EXPECT_EQ(scelta.barreRavvicinate[0].b, 4);
        EXPECT_NEAR(scelta.barreRavvicinate[0].netta, 0.4, 1e-9);
        EXPECT_NEAR(scelta.barreRavvicinate[0].minima, 2.0, 1e-9);
        EXPECT_NE(rtf.find("VERIFICA INTERFERRO"), std::string::npos);
        EXPECT_NE(rtf.find("n. 1 e n. 5 a 0.4 cm netti (minimo 2.0 cm)"), std::string::npos);
        EXPECT_NE(rtf.find(chiusuraNegativa), std::string::npos);
        EXPECT_EQ(rtf.find(c.tensioniAmmissibili ? "LE VERIFICHE SONO TUTTE POSITIVE" : "VERIFICHE TUTTE POSITIVE"),
                  std::string::npos);
        EXPECT_TRUE(rigaRossa);
        EXPECT_TRUE(negative);
        EXPECT_TRUE(letta.tagliate.empty()) << letta.tagliate.front().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Norme, StradaInterferroVerifica,
                         ::testing::Values(Famiglia{"DM96_tensioni_ammissibili", kNormaDM96, true},
                                           Famiglia{"DM96", kNormaDM96, false},
                                           Famiglia{"NTC2005", kNormaNTC2005, false},
                                           Famiglia{"NTC2008", kNormaNTC2008, false},
                                           Famiglia{"NTC2018", kNormaNTC2018, false}),
                         [](const ::testing::TestParamInfo<Famiglia>& i) { return std::string(i.param.nome); });

}  // namespace
