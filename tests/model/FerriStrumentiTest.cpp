#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <deque>
#include <functional>

#include "foundations/DiametriBarre.h"
#include "foundations/FDC.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "frame/ProgGenBase.h"
#include "model/ControlloContorno.h"
#include "model/DatiArma.h"
#include "model/DialoghiFerri.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/Interferro.h"
#include "frame/SorgentiGuida.h"
#include "tests/foundations/PiattaformaProva.h"
#include "tests/foundations/TelaProva.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr int kChiaveBarreNonInserite = 32200;
constexpr int kChiaveBarraTroppoVicina = 32202;
constexpr int kChiaveLatoTroppoVicine = 32205;

// The user of the tools' dialogs: each answer is taken in turn; with none
// left, the dialog is cancelled. What each dialog was shown is kept.
class DialoghiProva : public DialoghiFerri {
  public:
    template <class T>
    using Risposta = std::function<int(T&)>;

    int diamEdit(DiamEdit& v) override { return rispondi(v, diam, mostratiDiam); }
    int insFerrDiff(InsFerrDiff& v) override { return rispondi(v, diff, mostratiDiff); }
    int insFerLato(InsFerLato& v) override { return rispondi(v, lato, mostratiLato); }
    int ordFerLato(OrdFerLato& v) override { return rispondi(v, ordina, mostratiOrdina); }
    int insFerCirconf(InsFerCirconf& v) override { return rispondi(v, cerchio, mostratiCerchio); }

    std::deque<Risposta<DiamEdit>> diam;
    std::deque<Risposta<InsFerrDiff>> diff;
    std::deque<Risposta<InsFerLato>> lato;
    std::deque<Risposta<OrdFerLato>> ordina;
    std::deque<Risposta<InsFerCirconf>> cerchio;
    std::vector<DiamEdit> mostratiDiam;
    std::vector<InsFerrDiff> mostratiDiff;
    std::vector<InsFerLato> mostratiLato;
    std::vector<OrdFerLato> mostratiOrdina;
    std::vector<InsFerCirconf> mostratiCerchio;

  private:
    template <class T>
    static int rispondi(T& v, std::deque<Risposta<T>>& risposte, std::vector<T>& mostrati) {
        mostrati.push_back(v);
        if (risposte.empty()) return 0;
        auto r = std::move(risposte.front());
        risposte.pop_front();
        return r(v);
    }
};

// A window that counts its repaints.
struct FinestraConta : ProgGenBase {
    void ridisegna() override { ++ridisegni; }
    int ridisegni = 0;
};

// The job's bar list on a 30 x 50 rectangle, the main window's device
// (-40 ... 40 cm) with its input scripted, and the tools' dialogs scripted.
struct Banco {
    Banco() : tela(400, 400), fdc(&finestra, &tela, -40, 40, 40, -40), forma(&finestra, "", "") {
        fdc.soloXY = 1;
        fdc.piattaformaInput = &p;
        forma.fdc = &fdc;
        forma.base = 30;
        forma.altezza = 50;
        forma.tipoForma = TipoForma::Rettangolare;
        generaForma(forma);
        ferri = std::make_unique<Ferri>(&forma, &copriferro, &diamMaggiori, &vediNum, &vediDiam, &vediCoord);
        ferri->dialoghi = &d;
        ferri->iniziaModifica();
        azzeraValoriStrumentiLato();
    }
    void metti(double x, double y, double diametro) {
        ferri->posizioni[ferri->numFerri] = {x, y};
        ferri->aree[ferri->numFerri] = areaDaDiametro(diametro);
        ++ferri->numFerri;
    }
    // The user types a position in the position prompt.
    void posizione(double x, double y) {
        p.poi([this, x, y] { p.posizione.invio(x, y); });
    }
    void nodo(int n) {
        p.poi([this, n] { p.punto.invio(n); });
    }
    double diametro(int k) const { return diametroDaArea(ferri->aree[k]); }

    TestCartella t;
    RisponditoreTest r;
    FinestraConta finestra;
    TelaProva tela;
    FDC fdc;
    PiattaformaProva p;
    FormaSez forma;
    DialoghiProva d;
    double copriferro = 3.0;
    int diamMaggiori = 2;
    unsigned char vediNum = 0, vediDiam = 0, vediCoord = 0;
    std::unique_ptr<Ferri> ferri;
};

auto ok(double diametro, double numero) {
    return [=](DialoghiFerri::DiamEdit& v) {
        v.diametro = diametro;
        v.numero = numero;
        return 1;
    };
}

void vicino(PuntoSez p, double x, double y, double tol = 1e-6) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

TEST(FerriStrumenti, SingleBarsWithCoverZeroGoExactlyWhereGivenAndTheSamePointTwiceEnds) {
    Banco b;
    b.d.diam.push_back(ok(20.0, 0.0));
    b.posizione(1.0, 2.0);
    b.posizione(1.1, 2.0);  // 0.1 cm away: does not end, but overlaps the first bar
    b.posizione(1.0, 2.0);  // the last bar placed again: the tool ends
    b.posizione(-5.0, -5.0);
    b.ferri->inserisciSingolo();
    ASSERT_EQ(b.ferri->numFerri, 1);
    EXPECT_TRUE(b.r.mostrata(kChiaveBarraTroppoVicina));
    vicino(b.ferri->posizioni[0], 1.0, 2.0);
    EXPECT_EQ(b.ferri->numPuntiCopriferro, 0);
    EXPECT_EQ(b.p.passi.size(), 1u);  // the last position was never asked
    ASSERT_EQ(b.d.mostratiDiam.size(), 1u);
    EXPECT_EQ(b.d.mostratiDiam[0].titolo, "Nuovo ferro");
    EXPECT_EQ(b.d.mostratiDiam[0].prompt, "Ferro N.ro 1:");
    EXPECT_EQ(b.d.mostratiDiam[0].diametro, 12.0);
    EXPECT_EQ(b.d.mostratiDiam[0].numero, 3.0);
    EXPECT_EQ(b.p.posizione.testi.msg2, "Inserire la posizione");
}

TEST(FerriStrumenti, SingleBarsSnapToTheCoverLine) {
    Banco b;
    b.d.diam.push_back(ok(20.0, 3.0));
    b.posizione(-10.0, 20.0);  // 1 cm from the cover line at x = -11: within 4 r
    b.posizione(0.0, 0.0);     // far from it: stays
    b.ferri->inserisciSingolo();
    ASSERT_EQ(b.ferri->numFerri, 2);
    vicino(b.ferri->posizioni[0], -11.0, 20.0);
    vicino(b.ferri->posizioni[1], 0.0, 0.0);
}

// The single-bar tools keep the least clear distance: the larger diameter,
// 2 cm and the rules' distance. Two 20 mm bars: 2 cm clear, centres 4 cm
// apart, is accepted, 0.01 closer refused, the message naming the bar, the
// clear distance and the least; with the rules asking 3 cm, centres 5 cm
// apart. Between 12 mm bars 2 cm governs (centres 3.2 apart); between a
// 12 and a 30 mm bar, the 30 mm (centres 0.6 + 1.5 + 3 = 5.1 apart).
TEST(FerriStrumenti, LeastClearDistanceOfTheSingleBarTools) {
    struct Caso {
        double diametroPosato, diametroNuovo, distanzaRegole, interasseMinimo;
    };
    for (const Caso c : {Caso{20.0, 20.0, 2.0, 4.0}, Caso{20.0, 20.0, 3.0, 5.0}, Caso{12.0, 12.0, 2.0, 3.2},
                         Caso{12.0, 30.0, 2.0, 5.1}, Caso{30.0, 12.0, 0.0, 5.1}}) {
        SCOPED_TRACE(c.distanzaRegole);
        Banco b;
        ValoriArma regole;
        regole.distMinBarreLat = regole.distMinBarreStrati = c.distanzaRegole;
        b.ferri->regole = &regole;
        b.metti(0, 0, c.diametroPosato);
        const double d = 0.1 * c.diametroNuovo;
        EXPECT_EQ(b.ferri->controllaDistanza(c.interasseMinimo, 0.0, d, -1), 1);
        EXPECT_FALSE(b.r.mostrata(kChiaveBarraTroppoVicina));
        EXPECT_EQ(b.ferri->controllaDistanza(c.interasseMinimo - 0.01, 0.0, d, -1), 0);
        ASSERT_TRUE(b.r.mostrata(kChiaveBarraTroppoVicina));
        const double netta = c.interasseMinimo - 0.01 - (0.1 * c.diametroPosato + d) / 2;
        const double minima = std::max({0.1 * c.diametroPosato, d, 2.0, c.distanzaRegole});
        // 0.01 short of the least: with one decimal both would read the
        // same ("2.0 ... 2.0"), so the two are printed with two.
        EXPECT_EQ(b.r.boxes.back().testo,
                  formattaC("Barra non inserita: resterebbe a %.2f cm netti dalla barra n. 1, meno della distanza "
                            "netta minima di %.2f cm (il diametro maggiore, 2 cm e la distanza minima dei Dati "
                            "armatura).",
                            netta, minima));
        // The moved bar is excluded from its own test.
        EXPECT_EQ(b.ferri->controllaDistanza(0.0, 0.0, d, 1), 1);
    }
    // As the user reads it.
    Banco b;
    b.metti(0, 0, 16.0);
    EXPECT_EQ(b.ferri->controllaDistanza(2.0, 0.0, 1.6, -1), 0);
    EXPECT_EQ(b.r.boxes.back().testo,
              "Barra non inserita: resterebbe a 0.4 cm netti dalla barra n. 1, meno della distanza netta minima "
              "di 2.0 cm (il diametro maggiore, 2 cm e la distanza minima dei Dati armatura).");
}

TEST(FerriStrumenti, ModifyKeepsTheNewDiameterWhenThePositionIsCancelled) {
    Banco b;
    b.metti(0, 0, 20.0);
    b.metti(5, 5, 20.0);
    b.nodo(1);
    b.d.diam.push_back(ok(16.0, 0.0));
    b.p.poi([&b] { b.p.posizione.annulla = 1; });
    b.ferri->modifica();
    EXPECT_NEAR(b.diametro(0), 16.0, 1e-9);
    vicino(b.ferri->posizioni[0], 0, 0);
    EXPECT_EQ(b.d.mostratiDiam[0].prompt, "Ferro N.ro 1:");
    // Moving a bar onto its own place is accepted.
    b.nodo(2);
    b.d.diam.push_back(ok(20.0, 0.0));
    b.posizione(5.0, 5.0);
    b.ferri->modifica();
    vicino(b.ferri->posizioni[1], 5, 5);
    EXPECT_FALSE(b.r.mostrata(kChiaveBarraTroppoVicina));
}

TEST(FerriStrumenti, DeleteOneAndDeleteAll) {
    Banco b;
    b.metti(0, 0, 20.0);
    b.metti(5, 5, 16.0);
    b.metti(-5, -5, 12.0);
    b.nodo(2);
    b.p.poi([&b] { b.p.punto.annulla = 1; });
    b.ferri->elimina();
    ASSERT_EQ(b.ferri->numFerri, 2);
    vicino(b.ferri->posizioni[1], -5, -5);
    EXPECT_NEAR(b.diametro(1), 12.0, 1e-9);
    b.r.risposte.push_back(Id::No);
    b.ferri->eliminaTutti();
    EXPECT_EQ(b.ferri->numFerri, 2);
    b.r.risposte.push_back(Id::Yes);
    b.ferri->eliminaTutti();
    EXPECT_EQ(b.ferri->numFerri, 0);
    EXPECT_EQ(b.ferri->aree[0], 0.0);
    EXPECT_TRUE(b.r.mostrata(20117));
    // The question as the user reads it.
    ASSERT_FALSE(b.r.boxes.empty());
    EXPECT_EQ(b.r.boxes.back().testo, "Vuoi veramente eliminare tutte le barre della sezione?");
}

TEST(FerriStrumenti, VerticesAndSpreadGiveFourCornersAndTwoPerSide) {
    Banco b;
    b.d.diam.push_back(ok(16.0, 3.0));
    b.ferri->inserisciVertici();
    ASSERT_EQ(b.ferri->numFerri, 4);
    EXPECT_EQ(b.d.mostratiDiam[0].modo, 1);
    // The dialog asks for a diameter and a cover: its prompt says so.
    EXPECT_EQ(b.d.mostratiDiam[0].prompt, "Inserire diametro e copriferro");
    // Corners of the cover line (+-12, +-22) moved in by the radius 0.8, from
    // the top right clockwise (the cover line starts at the top left).
    vicino(b.ferri->posizioni[0], 11.2, 21.2);
    vicino(b.ferri->posizioni[3], -11.2, 21.2);
    // Spread with 2: the corners are taken, two more on each side.
    b.d.diff.push_back([](DialoghiFerri::InsFerrDiff&) { return 1; });
    b.ferri->inserisciDiffusi();
    EXPECT_EQ(b.d.mostratiDiff[0].numero, 2.0);
    EXPECT_NEAR(b.d.mostratiDiff[0].diametro, 16.0, 1e-9);
    ASSERT_EQ(b.ferri->numFerri, 12);
    // The corners already held their bars: no bar was left out.
    EXPECT_FALSE(b.r.mostrata(kChiaveBarreNonInserite));
    // Cover 0 places no vertex bar.
    b.d.diam.push_back(ok(16.0, 0.0));
    b.ferri->inserisciVertici();
    EXPECT_EQ(b.ferri->numFerri, 12);
}

TEST(FerriStrumenti, SpreadOnACircularSection) {
    Banco b;
    impostaTipoForma(b.forma, TipoForma::Circolare);
    b.forma.base = 30;
    generaForma(b.forma);
    b.d.diff.push_back([](DialoghiFerri::InsFerrDiff& v) {
        v.numero = 6;
        v.diametro = 20;
        v.copriferro = 3;
        return 1;
    });
    b.ferri->inserisciDiffusi();
    ASSERT_EQ(b.ferri->numFerri, 6);
    vicino(b.ferri->posizioni[0], 0, 26);
    vicino(b.ferri->posizioni[1], 26 * std::sin(M_PI / 3), 26 * std::cos(M_PI / 3));
    EXPECT_NEAR(b.diametro(5), 20.0, 1e-9);
}

TEST(FerriStrumenti, AlignedBarsAndItsEndConditions) {
    Banco b;
    b.metti(0, 0, 16.0);
    b.ferri->inserisciAllineati();  // one bar only
    EXPECT_TRUE(b.r.mostrata(20153));
    EXPECT_TRUE(b.d.mostratiDiam.empty());
    b.metti(20, 0, 16.0);
    b.d.diam.push_back(ok(16.0, 3.0));
    b.nodo(1);
    b.nodo(2);
    b.d.diam.push_back(ok(16.0, 3.0));
    b.nodo(1);
    b.nodo(1);  // the same bar twice: message and end
    b.ferri->inserisciAllineati();
    ASSERT_EQ(b.ferri->numFerri, 5);
    vicino(b.ferri->posizioni[2], 5, 0);
    vicino(b.ferri->posizioni[3], 10, 0);
    vicino(b.ferri->posizioni[4], 15, 0);
    EXPECT_TRUE(b.r.mostrata(20154));
    EXPECT_EQ(b.d.mostratiDiam.size(), 2u);
    EXPECT_EQ(b.p.punto.testi.msg1, "Selezionare il secondo ferro");
}

// The list holds 1000 bars: at 999 an alignment of 3 appends one and says so.
TEST(FerriStrumenti, AtTheRoomOfTheListALayoutAppendsWhatFitsAndSaysSo) {
    Banco b;
    for (int k = 0; k < 999; ++k) b.metti(k * 0.01, 100.0 + k, 8.0);
    b.ferri->posizioni[0] = {0, 0};
    b.ferri->posizioni[1] = {20, 0};
    b.d.diam.push_back(ok(16.0, 3.0));
    b.nodo(1);
    b.nodo(2);
    b.ferri->inserisciAllineati();
    EXPECT_EQ(b.ferri->numFerri, 1000);
    vicino(b.ferri->posizioni[999], 5, 0);
    EXPECT_TRUE(b.r.mostrata(20155));
    // Nothing more goes in, and the single-bar tool says so too.
    b.r.boxes.clear();
    b.d.diam.push_back(ok(16.0, 0.0));
    b.posizione(-30, -30);
    b.ferri->inserisciSingolo();
    EXPECT_EQ(b.ferri->numFerri, 1000);
    EXPECT_TRUE(b.r.mostrata(20155));
}

TEST(FerriStrumenti, CircleToolRepeatsUntilANumberOfOneOrLess) {
    Banco b;
    b.d.cerchio.push_back([](DialoghiFerri::InsFerCirconf& v) {
        v.raggio = 10;
        v.numero = 4;
        v.diametro = 16;
        return 1;
    });
    b.d.cerchio.push_back([](DialoghiFerri::InsFerCirconf& v) {
        v.numero = 1;
        return 1;
    });
    b.ferri->inserisciCirconferenza();
    ASSERT_EQ(b.ferri->numFerri, 4);
    vicino(b.ferri->posizioni[0], 10, 0);
    vicino(b.ferri->posizioni[3], 0, 10);
    // The second showing kept the values of the first.
    ASSERT_EQ(b.d.mostratiCerchio.size(), 2u);
    EXPECT_EQ(b.d.mostratiCerchio[0].diametro, 12.0);
    EXPECT_EQ(b.d.mostratiCerchio[1].raggio, 10.0);
    EXPECT_EQ(b.d.mostratiCerchio[1].numero, 4.0);
}

TEST(FerriStrumenti, CircleToolWithNumberZeroEndsWithoutBars) {
    Banco b;
    b.d.cerchio.push_back([](DialoghiFerri::InsFerCirconf& v) {
        v.raggio = 10;
        v.numero = 0;
        return 1;
    });
    b.ferri->inserisciCirconferenza();
    EXPECT_EQ(b.ferri->numFerri, 0);
    EXPECT_EQ(b.d.mostratiCerchio.size(), 1u);
}

auto lato(int n, double d1, int n1, double d2, int n2) {
    return [=](DialoghiFerri::InsFerLato& v) {
        v.lato = n;
        v.diametro1 = d1;
        v.numero1 = n1;
        v.diametro2 = d2;
        v.numero2 = n2;
        return 1;
    };
}

TEST(FerriStrumenti, SideToolSwapsTheGroupsAndRemembersItsValues) {
    Banco b;
    b.d.lato.push_back(lato(2, 20.0, 1, 14.0, 2));
    b.ferri->inserisciLato();
    ASSERT_EQ(b.ferri->numFerri, 3);
    // First use: the last side, 12 and 14 mm, counts 0, spacing 2, band 10, larger outside.
    const auto& primo = b.d.mostratiLato[0];
    EXPECT_EQ(primo.lato, 4);
    EXPECT_EQ(primo.diametro1, 12.0);
    EXPECT_EQ(primo.diametro2, 14.0);
    EXPECT_EQ(primo.numero1, 0);
    EXPECT_EQ(primo.distanzaMinima, 2.0);
    EXPECT_EQ(primo.fascia, 10.0);
    EXPECT_EQ(primo.esterni, 1);
    // Swapped: the 14 mm group first (appended 14, 14, 20); laid out largest
    // first, the 20 mm bar at the start of the top side and a 14 at its end.
    EXPECT_NEAR(b.diametro(0), 20.0, 1e-9);
    EXPECT_NEAR(b.diametro(2), 14.0, 1e-9);
    vicino(b.ferri->posizioni[0], -11.0, 21.0);
    vicino(b.ferri->posizioni[2], 11.3, 21.3);
    // Second use: the values just confirmed.
    b.ferri->inserisciLato();
    ASSERT_EQ(b.d.mostratiLato.size(), 2u);
    EXPECT_EQ(b.d.mostratiLato[1].lato, 2);
    EXPECT_EQ(b.d.mostratiLato[1].diametro1, 20.0);
    EXPECT_EQ(b.d.mostratiLato[1].numero2, 2);
    // The re-order tool keeps its own values.
    b.ferri->riordinaLato();
    EXPECT_EQ(b.d.mostratiOrdina[0].lato, 4);
}

TEST(FerriStrumenti, SideToolWritesTheLargerDiameterRule) {
    Banco b;
    b.d.lato.push_back([](DialoghiFerri::InsFerLato& v) {
        v.lato = 2;
        v.numero1 = 3;
        v.esterni = 0;
        return 1;
    });
    b.ferri->inserisciLato();
    EXPECT_EQ(b.diamMaggiori, 1);
    EXPECT_EQ(b.ferri->numFerri, 3);
}

// A failed side layout used to leave the new bars piled on the side's first vertex.
TEST(FerriStrumenti, AFailedSideLayoutRemovesTheProvisionalBars) {
    Banco b;
    b.metti(0, 0, 16.0);
    b.forma.vertici[2] = b.forma.vertici[1];  // side 2 has no length
    b.d.lato.push_back(lato(2, 12.0, 2, 14.0, 1));
    b.ferri->inserisciLato();
    EXPECT_EQ(b.ferri->numFerri, 1);
    EXPECT_EQ(b.ferri->aree[1], 0.0);
    EXPECT_FALSE(b.r.erroriInterni.empty());
}

TEST(FerriStrumenti, ASideLayoutThatDoesNotFitInTheListAppendsNothing) {
    Banco b;
    for (int k = 0; k < 999; ++k) b.metti(k * 0.01, 100.0 + k, 8.0);
    b.d.lato.push_back(lato(2, 12.0, 2, 14.0, 1));
    b.ferri->inserisciLato();
    EXPECT_EQ(b.ferri->numFerri, 999);
    EXPECT_TRUE(b.r.mostrata(20155));
}

// Every bar tool that lays several bars tests each against the bars of before
// and those it has just laid: it leaves out a bar closer to another than the
// least clear distance (one diameter and 2 cm) and says which; the side
// tool, whose layout is one, lays none of them.
// The layouts that would lay bars closer than the least clear distance:
// each tool, and the box that names the bars it left out.
struct CasoRavvicinate {
    const char* nome;
    std::function<void(Banco&)> usa;
    int chiave = kChiaveBarreNonInserite;
};
std::vector<CasoRavvicinate> casiRavvicinate() {
    return {
        // 20 bars of 16 mm between two bars 10 cm apart: 0.48 cm apart.
        {"allineate",
         [](Banco& b) {
             b.metti(-5, 0, 16.0);
             b.metti(5, 0, 16.0);
             b.d.diam.push_back(ok(16.0, 20.0));
             b.nodo(1);
             b.nodo(2);
             b.ferri->inserisciAllineati();
         }},
        // 40 bars of 16 mm on a circle of radius 5: 0.79 cm apart.
        {"circonferenza",
         [](Banco& b) {
             b.d.cerchio.push_back([](DialoghiFerri::InsFerCirconf& v) {
                 v.raggio = 5;
                 v.numero = 40;
                 v.diametro = 16;
                 return 1;
             });
             b.ferri->inserisciCirconferenza();
         }},
        // 60 bars of 20 mm spread round a circular section of radius 20.
        {"diffuse su cerchio",
         [](Banco& b) {
             impostaTipoForma(b.forma, TipoForma::Circolare);
             b.forma.base = 20;
             generaForma(b.forma);
             b.d.diff.push_back([](DialoghiFerri::InsFerrDiff& v) {
                 v.numero = 60;
                 v.diametro = 20;
                 v.copriferro = 3;
                 return 1;
             });
             b.ferri->inserisciDiffusi();
         }},
        // 30 bars of 16 mm on each side of the rectangle's cover line.
        {"diffuse",
         [](Banco& b) {
             b.d.diff.push_back([](DialoghiFerri::InsFerrDiff& v) {
                 v.numero = 30;
                 v.diametro = 16;
                 return 1;
             });
             b.ferri->inserisciDiffusi();
         }},
        // 14 bars of 25 mm along the 30 cm top side, in two rows.
        {"lato",
         [](Banco& b) {
             b.d.lato.push_back(lato(2, 25.0, 7, 25.0, 7));
             b.ferri->inserisciLato();
         },
         kChiaveLatoTroppoVicine},
    };
}

TEST(FerriStrumenti, NoLayoutToolLaysABarCloserThanTheLeastClearDistance) {
    for (const CasoRavvicinate& c : casiRavvicinate()) {
        SCOPED_TRACE(c.nome);
        Banco b;
        c.usa(b);
        const auto coppie = barreRavvicinate(b.ferri->posizioni, b.ferri->aree, b.ferri->numFerri, 0.0);
        EXPECT_TRUE(coppie.empty()) << elencoBarreRavvicinate(coppie);
        EXPECT_TRUE(b.r.mostrata(c.chiave));
        if (c.chiave == kChiaveLatoTroppoVicine)
            EXPECT_EQ(b.ferri->numFerri, 0);
        else
            EXPECT_GT(b.ferri->numFerri, 0);
    }
}

// Every list of bars a tool left out is shown whole, however long: the
// sentence closes after the twelfth bar with how many more there are ("e
// altre N."), and each clear distance reads apart from the least it falls
// short of. Before, the text was cut at 499 characters inside the fourth or
// fifth bar.
TEST(FerriStrumenti, AListOfBarsLeftOutIsShownWholeWithHowManyMore) {
    for (const CasoRavvicinate& c : casiRavvicinate()) {
        SCOPED_TRACE(c.nome);
        Banco b;
        c.usa(b);
        ASSERT_TRUE(b.r.mostrata(c.chiave));
        const auto box = std::find_if(b.r.boxes.begin(), b.r.boxes.end(),
                                      [&](const auto& x) { return x.chiave == c.chiave; });
        const std::string& testo = box->testo;
        EXPECT_GT(testo.size(), 499u);
        const std::size_t altre = testo.rfind(" e altre ");
        ASSERT_NE(altre, std::string::npos) << testo;
        const std::string coda = testo.substr(altre + 9);
        EXPECT_GT(std::stoi(coda), 0) << testo;
        EXPECT_EQ(coda.back(), '.') << testo;
        EXPECT_EQ(coda.find_first_not_of("0123456789"), coda.size() - 1) << testo;
        // Twelve bars named, each clear distance apart from its least.
        int nominate = 0;
        for (std::size_t k = testo.find(" cm netti"); k != std::string::npos; k = testo.find(" cm netti", k + 1)) {
            ++nominate;
            const std::string netta = testo.substr(testo.rfind(' ', k - 1) + 1, k - testo.rfind(' ', k - 1) - 1);
            const std::size_t m = testo.find("(minimo ", k) + 8;
            const std::string minima = testo.substr(m, testo.find(" cm)", m) - m);
            EXPECT_NE(netta, minima) << testo;
            EXPECT_LT(std::stod(netta), std::stod(minima)) << testo;
        }
        EXPECT_EQ(nominate, 12) << testo;
    }
}

// A side layout that would put two bars in one place is not kept: the bars
// appended are removed, those already there stay where they were, and the
// user is told. The re-order tool likewise keeps the bars as they were.
TEST(FerriStrumenti, ASideLayoutThatOverlapsIsRefusedAndUndone) {
    Banco b;
    b.metti(-11.0, 21.0, 16.0);
    b.d.lato.push_back(lato(2, 25.0, 7, 25.0, 7));
    b.ferri->inserisciLato();
    EXPECT_EQ(b.ferri->numFerri, 1);
    vicino(b.ferri->posizioni[0], -11.0, 21.0);
    EXPECT_TRUE(b.r.mostrata(kChiaveLatoTroppoVicine));
    // Twenty bars of 25 mm laid by hand in four rows of five below the top
    // side, re-ordered along it: two rows cannot hold them, so they stay.
    Banco c;
    for (int k = 0; k < 20; ++k) c.metti(-12.0 + (k % 5) * 6.0, 22.0 - (k / 5) * 3.0, 25.0);
    ASSERT_TRUE(barreSovrapposte(*c.ferri).empty());
    const std::vector<PuntoSez> prima(c.ferri->posizioni.begin(), c.ferri->posizioni.begin() + 20);
    c.d.ordina.push_back([](DialoghiFerri::OrdFerLato& v) {
        v.lato = 2;
        v.fascia = 13;
        return 1;
    });
    c.ferri->riordinaLato();
    EXPECT_TRUE(c.r.mostrata(kChiaveLatoTroppoVicine));
    for (int k = 0; k < 20; ++k) EXPECT_EQ(c.ferri->posizioni[std::size_t(k)], prima[std::size_t(k)]) << k;
}

// A bar made thicker in the modify tool where it would meet its neighbour
// keeps its old diameter, whether the new place is cancelled or refused.
TEST(FerriStrumenti, ModifyRefusesADiameterThatWouldMeetANeighbour) {
    Banco b;
    b.metti(0, 0, 16.0);
    b.metti(2.0, 0, 16.0);  // touching: 0.8 + 0.8 < 2
    b.nodo(1);
    b.d.diam.push_back(ok(32.0, 0.0));  // 1.6 + 0.8 > 2
    b.p.poi([&b] { b.p.posizione.annulla = 1; });
    b.ferri->modifica();
    EXPECT_NEAR(b.diametro(0), 16.0, 1e-9);
    EXPECT_TRUE(b.r.mostrata(kChiaveBarraTroppoVicina));
    // A new place on the neighbour: refused, the bar stays with 16 mm.
    b.r.boxes.clear();
    b.nodo(1);
    b.d.diam.push_back(ok(32.0, 0.0));
    b.posizione(2.5, 0.0);
    b.ferri->modifica();
    EXPECT_NEAR(b.diametro(0), 16.0, 1e-9);
    vicino(b.ferri->posizioni[0], 0, 0);
    EXPECT_TRUE(b.r.mostrata(kChiaveBarraTroppoVicina));
    EXPECT_TRUE(barreSovrapposte(*b.ferri).empty());
}

// A tee whose flange is 10 cm thick, cover 3.2, 16 mm bars at the vertices:
// the line of the bar surfaces runs 3.2 inside each face, so the two corners
// at each tip of the flange are 10 - 6.4 = 3.6 apart and their bars' centres
// 3.6 - 1.6 = 2.0 apart, 0.4 cm clear, less than the least 2 cm: each tip
// takes one bar midway between its corners, no bar is left out. A bar of
// before 2 cm from a corner's place (0.4 cm clear) leaves that corner out,
// and the box names it.
TEST(FerriStrumenti, TheVertexToolLeavesOutABarTooCloseAndSaysWhich) {
    Banco b;
    impostaTipoForma(b.forma, TipoForma::SezT);
    b.forma.base = 30;
    b.forma.baseSup = 80;
    b.forma.altezza = 60;
    b.forma.spessore = 10;
    generaForma(b.forma);
    // The bottom corners' bars stand at x = +-(15 - 4), y = -30 + 4.
    b.metti(-11.0, -24.0, 16.0);
    b.d.diam.push_back(ok(16.0, 3.2));
    b.ferri->inserisciVertici();
    EXPECT_EQ(b.ferri->numFerri, 1 + 5);
    const auto coppie = barreRavvicinate(b.ferri->posizioni, b.ferri->aree, b.ferri->numFerri, 2.0);
    EXPECT_TRUE(coppie.empty()) << elencoBarreRavvicinate(coppie);
    ASSERT_TRUE(b.r.mostrata(kChiaveBarreNonInserite));
    const std::string& testo = b.r.boxes.back().testo;
    EXPECT_NE(testo.find("a 0.4 cm netti dalla barra n. 1"), std::string::npos) << testo;
    EXPECT_NE(testo.find("(minimo 2.0 cm)"), std::string::npos) << testo;
    EXPECT_NE(testo.find("\xD8" "16 in (x = -11.0"), std::string::npos) << testo;
    // The tip bars lie at x = +-(40 - 3.2 - 0.8) = +-36, midway up the flange.
    int tip = 0;
    for (int k = 0; k < b.ferri->numFerri; ++k) {
        const PuntoSez p = b.ferri->posizioni[std::size_t(k)];
        if (std::fabs(std::fabs(p.x) - 36.0) > 1e-6) continue;
        ++tip;
        EXPECT_NEAR(p.y, 30.0 - 5.0, 1e-9);
    }
    EXPECT_EQ(tip, 2);
}

// An outline kept counter-clockwise (the question offering to turn it
// answered No): the tools take the contour's direction into account and lay
// the same bars, inside the concrete, as on the outline given clockwise.
TEST(FerriStrumenti, ToolsOnACounterClockwiseOutlineLayTheBarsInside) {
    const auto posa = [](bool antiorario, std::function<void(Banco&)> usa) {
        Banco b;
        if (antiorario) {
            std::reverse(b.forma.vertici.begin(), b.forma.vertici.begin() + b.forma.numVertici);
            b.r.rispostaPredefinita = Id::No;
            EXPECT_LT(b.forma.controllaVerso(), 0.0);  // answered No: kept as it is
            EXPECT_TRUE(b.r.mostrata(kChiaveVersoAntiorario));
        }
        usa(b);
        EXPECT_TRUE(barreFuoriDalCalcestruzzo(b.forma, *b.ferri).empty());
        std::vector<PuntoSez> p(b.ferri->posizioni.begin(), b.ferri->posizioni.begin() + b.ferri->numFerri);
        std::sort(p.begin(), p.end(), [](PuntoSez a, PuntoSez c) { return a.x != c.x ? a.x < c.x : a.y < c.y; });
        return p;
    };
    const std::vector<std::pair<const char*, std::function<void(Banco&)>>> strumenti = {
        {"vertici",
         [](Banco& b) {
             b.d.diam.push_back(ok(16.0, 3.0));
             b.ferri->inserisciVertici();
         }},
        {"diffuse",
         [](Banco& b) {
             b.d.diff.push_back([](DialoghiFerri::InsFerrDiff& v) {
                 v.copriferro = 3.0;
                 v.diametro = 16.0;
                 return 1;
             });
             b.ferri->inserisciDiffusi();
         }},
        // Side 2 of the clockwise outline (the top) is side 4 - 2 + 1 = 3 of
        // the reversed one: the same side, the same three bars.
        {"lato",
         [](Banco& b) {
             // Reversed, the list runs from the bottom left to the bottom right.
             const bool antiorario = b.forma.vertici[1].x > b.forma.vertici[0].x;
             b.d.lato.push_back(lato(antiorario ? 3 : 2, 16.0, 3, 16.0, 0));
             b.ferri->inserisciLato();
         }},
    };
    for (const auto& [nome, usa] : strumenti) {
        SCOPED_TRACE(nome);
        const std::vector<PuntoSez> orario = posa(false, usa);
        const std::vector<PuntoSez> antiorario = posa(true, usa);
        ASSERT_FALSE(orario.empty());
        ASSERT_EQ(antiorario.size(), orario.size());
        for (std::size_t k = 0; k < orario.size(); ++k) vicino(antiorario[k], orario[k].x, orario[k].y);
    }
}

// A tool's cover is bounded by the section as the rules window bounds it:
// on a 30 x 60 rectangle (inscribed radius 15) 20 cm is refused naming 14.9;
// 14.5 leaves no line of 16 mm bar centres (14.5 + 0.8 > 15) and is refused
// naming 14.1; 4 is taken. Nothing is laid on a refused cover.
TEST(FerriStrumenti, ATooLargeCoverIsRefusedByEveryTool) {
    struct Caso {
        double copriferro;
        int chiave;
        const char* massimo;
    };
    const auto usa = [](Banco& b, int strumento, double c) {
        switch (strumento) {
            case 0:
                b.d.diam.push_back(ok(16.0, c));
                b.ferri->inserisciVertici();
                break;
            case 1:
                b.d.diff.push_back([c](DialoghiFerri::InsFerrDiff& v) {
                    v.copriferro = c;
                    v.diametro = 16.0;
                    return 1;
                });
                b.ferri->inserisciDiffusi();
                break;
            default:
                b.d.lato.push_back([c](DialoghiFerri::InsFerLato& v) {
                    v.lato = 2;
                    v.copriferro = c;
                    v.diametro1 = 16.0;
                    v.numero1 = 4;
                    return 1;
                });
                b.ferri->inserisciLato();
        }
    };
    for (int strumento = 0; strumento < 3; ++strumento)
        for (const Caso c : {Caso{20.0, 31940, "14.9 cm"}, Caso{14.5, 32207, "14.1 cm"}, Caso{4.0, 0, ""}}) {
            SCOPED_TRACE(std::to_string(strumento) + " " + std::to_string(c.copriferro));
            Banco b;
            b.forma.altezza = 60;
            generaForma(b.forma);
            usa(b, strumento, c.copriferro);
            if (c.chiave == 0) {
                EXPECT_GT(b.ferri->numFerri, 0);
                EXPECT_TRUE(barreFuoriDalCalcestruzzo(b.forma, *b.ferri).empty());
                continue;
            }
            EXPECT_EQ(b.ferri->numFerri, 0);
            ASSERT_TRUE(b.r.mostrata(c.chiave));
            EXPECT_NE(b.r.boxes.back().testo.find(c.massimo), std::string::npos) << b.r.boxes.back().testo;
            // The dialog's own check is the tool's.
            ASSERT_FALSE(b.d.mostratiDiam.empty() && b.d.mostratiDiff.empty() && b.d.mostratiLato.empty());
        }
}

TEST(FerriStrumenti, EditingSavesAndRestoresSnapAndNumbers) {
    Banco b;
    b.ferri->terminaModifica();
    b.fdc.passoSnap = 0.5;
    b.vediNum = 0;
    ASSERT_EQ(b.ferri->iniziaModifica(), 1);
    EXPECT_EQ(b.fdc.passoSnap, 1.0);
    EXPECT_EQ(b.vediNum, 1);
    EXPECT_EQ(b.ferri->copriferro, 3.0);
    b.metti(0, 0, 16);
    b.ferri->commutaDiametri();
    b.ferri->terminaModifica();
    EXPECT_EQ(b.fdc.passoSnap, 0.5);
    EXPECT_EQ(b.vediNum, 0);
    EXPECT_EQ(b.vediDiam, 1);  // the diameters keep the last toggle
    // No outline: editing does not start.
    b.forma.numVertici = 0;
    EXPECT_EQ(b.ferri->iniziaModifica(), 0);
    EXPECT_TRUE(b.r.mostrata(20151));
}

}  // namespace

namespace {

// A number written right after a label in a text; NaN when the label is absent.
double numeroDopo(const std::string& testo, const std::string& etichetta) {
    const std::size_t p = testo.find(etichetta);
    if (p == std::string::npos) return std::nan("");
    return std::strtod(testo.c_str() + p + etichetta.size(), nullptr);
}

}  // namespace

// The manual's first chapter, followed with the real bar tools on its 30 x 50
// section, lays the bars of the worked example of chapter 3: "Inserimento
// nei vertici" with the cover and diameter chapter 1 gives (the cover is to
// the bar's surface), then one bar of that diameter in the middle of the
// bottom side by "Inserimento nel lato". Chapter 3 puts the centres 4 cm
// from the faces: d = 50 - 4 = 46 cm, d' = 4 cm.
TEST(FerriStrumenti, ChapterOneOfTheManualLaysTheBarsOfTheWorkedExample) {
    const std::string* primo = sorgenteGuida("manuale/01-per-iniziare");
    const std::string* esempio = sorgenteGuida("manuale/03-esempio");
    ASSERT_NE(primo, nullptr);
    ASSERT_NE(esempio, nullptr);
    const double c = numeroDopo(*primo, "\"Inserimento nei vertici\" con copriferro ");
    const double diametro = numeroDopo(*primo, "cm e diametro ");
    ASSERT_TRUE(std::isfinite(c) && std::isfinite(diametro)) << *primo;
    const double centro = numeroDopo(*esempio, "centri a ");
    const double d = numeroDopo(*esempio, "dai lembi: d = ");
    ASSERT_EQ(centro, 4.0) << *esempio;
    ASSERT_EQ(d, 46.0) << *esempio;

    Banco b;  // the 30 x 50 rectangle of the chapter
    b.d.diam.push_back(ok(diametro, c));
    b.ferri->inserisciVertici();
    ASSERT_EQ(b.ferri->numFerri, 4);
    int inferiore = 0;  // the bottom side, y = -25
    for (int k = 1; k <= b.forma.numLati; ++k)
        if (b.forma.vertici[k - 1].y == -25 && b.forma.vertici[k].y == -25) inferiore = k;
    ASSERT_GT(inferiore, 0);
    b.d.lato.push_back(lato(inferiore, diametro, 1, diametro, 0));
    b.ferri->inserisciLato();
    EXPECT_EQ(b.d.mostratiLato.at(0).copriferro, c);  // the side tool offers the same cover
    ASSERT_EQ(b.ferri->numFerri, 5);
    int sotto = 0;
    double yMin = 0;
    for (int i = 0; i < 5; ++i) {
        const PuntoSez p = b.ferri->posizioni[i];
        EXPECT_NEAR(b.diametro(i), diametro, 1e-9);
        // Every centre 4 cm inside the top or bottom face.
        EXPECT_NEAR(std::fabs(p.y), 25 - centro, 1e-9) << i;
        if (p.y < 0) ++sotto;
        yMin = std::min(yMin, p.y);
        if (std::fabs(p.x) > 1) {
            EXPECT_NEAR(std::fabs(p.x), 15 - centro, 1e-9) << i;
        }
    }
    EXPECT_EQ(sotto, 3);  // 3 phi 16 at the bottom, 2 at the top
    EXPECT_NEAR(25 - yMin, d, 1e-9);  // from the top face to the bottom bars
}

// A cover the widest place holds may not fit a thinner part: on a tee whose
// flange is 9 cm thick, bars of 20 mm at 3.85 cm of cover put their centres
// 4.85 cm inside each face, 9.7 cm > 9 across the flange, where the lines of
// its two faces cross. The tools laid the flange's bars on the crossed line
// (a slanting row 3.15 cm from the top face, 0.7 cm inside the cover given)
// and said nothing; now they refuse the cover naming the thickness, and lay
// nothing. At 3.0 cm (8.0 cm < 9) the flange takes its row. Every shape of
// the section editor takes the tools at their usual cover (3 cm, 16 mm).
TEST(FerriStrumenti, ACoverThatDoesNotFitAThinFlangeIsRefused) {
    const auto tee = [](FormaSez& f) {
        impostaTipoForma(f, TipoForma::SezT);
        f.base = 30;
        f.altezza = 60;
        f.baseSup = 100;
        f.spessore = 9;
        generaForma(f);
    };
    struct Caso {
        double copriferro;
        bool rifiutato;
    };
    for (int strumento : {0, 1})
        for (const Caso c : {Caso{3.85, true}, Caso{3.0, false}}) {
            SCOPED_TRACE(std::to_string(strumento) + " " + std::to_string(c.copriferro));
            Banco b;
            tee(b.forma);
            if (strumento == 0) {
                b.d.diam.push_back(ok(20.0, c.copriferro));
                b.ferri->inserisciVertici();
            } else {
                b.d.diff.push_back([c](DialoghiFerri::InsFerrDiff& v) {
                    v.copriferro = c.copriferro;
                    v.diametro = 20.0;
                    return 1;
                });
                b.ferri->inserisciDiffusi();
            }
            EXPECT_EQ(b.r.mostrata(32181), c.rifiutato);
            if (c.rifiutato) {
                EXPECT_EQ(b.ferri->numFerri, 0);
                EXPECT_NE(b.r.boxes.back().testo.find("pi\xF9 sottili di 9.7 cm"), std::string::npos)
                    << b.r.boxes.back().testo;
                continue;
            }
            ASSERT_GT(b.ferri->numFerri, 0);
            // Every bar keeps the cover given plus its radius from the faces.
            for (int k = 0; k < b.ferri->numFerri; ++k) {
                const PuntoSez p = b.ferri->posizioni[static_cast<std::size_t>(k)];
                EXPECT_TRUE(barraNelCalcestruzzo(b.forma, p, c.copriferro + 1.0 - 1e-6)) << p.x << " " << p.y;
            }
        }
    for (int tipo = TipoForma::Rettangolare; tipo <= TipoForma::TRovescia; ++tipo) {
        SCOPED_TRACE(tipo);
        Banco b;
        ASSERT_EQ(impostaTipoForma(b.forma, tipo), 1);
        b.d.diam.push_back(ok(16.0, 3.0));
        b.ferri->inserisciVertici();
        EXPECT_FALSE(b.r.mostrata(32181));
        EXPECT_GT(b.ferri->numFerri, 0);
    }
}

namespace {

// The faces of a section as its parameters give them, measured apart from
// the program's own geometry: the segments of the outer contour and of the
// hole (the generators write the hole after the outer contour and its
// bridge), or the two circles of a circle or a ring, round the origin.
struct FacceSezione {
    std::vector<std::pair<PuntoSez, PuntoSez>> esterne, foro;
    double raggioEsterno = 0.0, raggioForo = 0.0;  // circles and rings

    explicit FacceSezione(const FormaSez& f) {
        if (f.tipoForma == TipoForma::Circolare || f.tipoForma == TipoForma::CircolareCava) {
            raggioEsterno = f.base;
            if (f.tipoForma == TipoForma::CircolareCava) raggioForo = f.base - f.spessore;
            return;
        }
        for (int i = 0; i < f.numLati; ++i) esterne.emplace_back(f.vertici[i], f.vertici[i + 1]);
        for (int i = f.numLati + 1; i + 1 < f.numVertici - 1; ++i) foro.emplace_back(f.vertici[i], f.vertici[i + 1]);
    }

    static double distanza(PuntoSez p, PuntoSez a, PuntoSez b) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
    }
    // Crossings of a ray to the right: odd inside the contour.
    static bool dentro(PuntoSez p, const std::vector<std::pair<PuntoSez, PuntoSez>>& lati) {
        bool d = false;
        for (const auto& [a, b] : lati)
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) d = !d;
        return d;
    }
    // The clear cover of a bar (centre, radius) from the outer faces and
    // from the hole's; below 0 for a centre on the wrong side.
    std::pair<double, double> copriferri(PuntoSez p, double r) const {
        if (raggioEsterno > 0.0) {
            const double rho = std::hypot(p.x, p.y);
            return {raggioEsterno - rho - r, raggioForo > 0.0 ? rho - raggioForo - r : 1e9};
        }
        double e = 1e9, h = 1e9;
        for (const auto& [a, b] : esterne) e = std::min(e, distanza(p, a, b));
        for (const auto& [a, b] : foro) h = std::min(h, distanza(p, a, b));
        if (!dentro(p, esterne)) e = -e;
        if (!foro.empty() && dentro(p, foro)) h = -h;
        return {e - r, h - r};
    }
};

// Thin parts of 9 cm: a hollow square of 60, the web of a C and of an I.
void quadratoCavo(FormaSez& f) {
    impostaTipoForma(f, TipoForma::RettangolareCava);
    f.base = f.altezza = 60;
    f.spessore = f.spessore2 = 9;
}

void sezC(FormaSez& f) {
    impostaTipoForma(f, TipoForma::SezC);
    f.base = 9;
    f.altezza = 60;
    f.baseInf = 40;
    f.spessore2 = 12;
}

void sezI(FormaSez& f) {
    impostaTipoForma(f, TipoForma::SezI);
    f.base = 9;
    f.altezza = 60;
    f.baseSup = f.baseInf = 40;
    f.spessore = f.spessore2 = 12;
}

}  // namespace

// Every bar the vertex and spread tools lay keeps the cover given from every
// face, the holes' included, or the tool lays nothing and says which part
// does not hold it. The cover line follows the outer faces only, and the
// check of thin parts looked at the crossing of its sides: on a ring of
// radius 60 with a 9 cm wall, bars of 20 mm at 3.85 cm of cover were laid
// 3.1 cm from the hole (the vertex tool laid 35 of them); so on a hollow
// square's and a hollow octagon's walls and on the webs of a C and an I, all
// without a word. Where the part holds the cover (a hollow square's corners,
// every shape at 3 cm with 16 mm bars) the bars are laid, each measured here.
TEST(FerriStrumenti, EveryBarTheLayoutToolsLayKeepsTheCoverFromEveryFaceHolesIncluded) {
    const auto anello = [](FormaSez& f) {
        impostaTipoForma(f, TipoForma::CircolareCava);
        f.base = 60;
        f.spessore = 9;
    };
    const auto ottagonoCavo = [](FormaSez& f) {
        impostaTipoForma(f, TipoForma::PoligonaleCava);
        f.numLati = 8;
        f.base = 25;
        f.spessore = 9;
    };
    enum Strumento { Vertici, Diffuse };
    const struct Caso {
        const char* nome;
        std::function<void(FormaSez&)> forma;
        Strumento strumento;
        double copriferro, diametro;
        bool rifiutato;
        const char* faccia;  // the face the box names
    } casi[] = {
        {"anello", anello, Vertici, 3.85, 20, true, "dal bordo del foro"},
        {"anello", anello, Diffuse, 3.85, 20, true, "dal bordo del foro"},
        {"anello", anello, Vertici, 3.0, 16, false, ""},
        {"anello", anello, Diffuse, 3.0, 16, false, ""},
        {"quadrato cavo", quadratoCavo, Diffuse, 3.85, 20, true, "dal bordo del foro"},
        {"quadrato cavo", quadratoCavo, Vertici, 3.85, 20, false, ""},
        {"quadrato cavo", quadratoCavo, Diffuse, 3.0, 16, false, ""},
        {"ottagono cavo", ottagonoCavo, Vertici, 3.85, 20, true, "dal bordo del foro"},
        {"ottagono cavo", ottagonoCavo, Diffuse, 3.85, 20, true, "dal bordo del foro"},
        {"ottagono cavo", ottagonoCavo, Diffuse, 3.0, 16, false, ""},
        {"C", sezC, Vertici, 3.85, 20, true, ""},
        {"C", sezC, Diffuse, 3.85, 20, true, ""},
        {"C", sezC, Diffuse, 3.0, 16, false, ""},
        {"I", sezI, Diffuse, 3.85, 20, true, ""},
        {"I", sezI, Vertici, 3.85, 20, true, ""},
        {"I", sezI, Vertici, 3.0, 16, false, ""},
        {"I", sezI, Diffuse, 3.0, 16, false, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + (c.strumento == Vertici ? " vertici " : " diffuse ") +
                     std::to_string(c.copriferro));
        Banco b;
        c.forma(b.forma);
        ASSERT_EQ(generaForma(b.forma), 1);
        b.ferri->iniziaModifica();
        if (c.strumento == Vertici) {
            b.d.diam.push_back(ok(c.diametro, c.copriferro));
            b.ferri->inserisciVertici();
        } else {
            // Two bars a side; a ring's count is all its bars.
            const double numero = b.forma.tipoForma == TipoForma::CircolareCava ? 8 : 2;
            b.d.diff.push_back([&c, numero](DialoghiFerri::InsFerrDiff& v) {
                v.copriferro = c.copriferro;
                v.diametro = c.diametro;
                v.numero = numero;
                return 1;
            });
            b.ferri->inserisciDiffusi();
        }
        if (c.rifiutato) {
            EXPECT_EQ(b.ferri->numFerri, 0) << (b.r.boxes.empty() ? std::string("nessun box") : b.r.boxes.back().testo);
            ASSERT_TRUE(b.r.mostrata(32526) || b.r.mostrata(32181));
            const std::string& testo = b.r.boxes.back().testo;
            EXPECT_NE(testo.find(c.faccia), std::string::npos) << testo;
            if (b.r.mostrata(32526)) {
                EXPECT_NE(testo.find("Nessuna barra \xE8 stata inserita"), std::string::npos);
            }
            continue;
        }
        EXPECT_FALSE(b.r.mostrata(32526));
        EXPECT_FALSE(b.r.mostrata(32181));
        ASSERT_GT(b.ferri->numFerri, 3);
        const FacceSezione facce(b.forma);
        for (int k = 0; k < b.ferri->numFerri; ++k) {
            const PuntoSez p = b.ferri->posizioni[k];
            const auto [esterno, foro] = facce.copriferri(p, c.diametro / 20.0);
            EXPECT_GE(esterno, c.copriferro - 1e-6) << k << ": " << p.x << " " << p.y;
            EXPECT_GE(foro, c.copriferro - 1e-6) << k << ": " << p.x << " " << p.y;
        }
    }
}

// The side of the outline (1-based, from vertex k - 1 to vertex k) whose
// two ends both satisfy `su`, or 0.
int latoDove(const FormaSez& f, const std::function<bool(PuntoSez)>& su) {
    for (int k = 1; k <= f.numLati; ++k)
        if (su(f.vertici[std::size_t(k - 1)]) && su(f.vertici[std::size_t(k)])) return k;
    return 0;
}

// The tools that lay bars along a side, or put a side's bars in order, keep
// the cover from every face too: the side's cover line does not see the
// face behind a thin wall or web. On a hollow square of 60 with 9 cm walls,
// three bars of 20 mm at 3.85 cm on the top side stood 9 - 2 x 1.0 - 3.85 =
// 3.15 cm from the hole; on the 9 cm webs of a C and an I the same from the
// web's other face. Refused, naming the bar and the face, with nothing laid
// or moved; at 3 cm (4.0 cm clear of the hole) the bars are laid.
TEST(FerriStrumenti, TheSideToolsKeepTheCoverFromEveryFaceHolesIncluded) {
    // The outer top face, and a web's face: the longest vertical side.
    const auto sopra = [](const FormaSez& f) {
        double y = -1e9;
        for (int k = 0; k < f.numVertici; ++k) y = std::max(y, f.vertici[std::size_t(k)].y);
        return latoDove(f, [y](PuntoSez p) { return std::fabs(p.y - y) < 1e-9; });
    };
    const auto anima = [](const FormaSez& f) {
        int migliore = 0;
        double lunghezza = 0;
        for (int k = 1; k <= f.numLati; ++k) {
            const PuntoSez a = f.vertici[std::size_t(k - 1)], b = f.vertici[std::size_t(k)];
            if (std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) > lunghezza)
                migliore = k, lunghezza = std::fabs(a.y - b.y);
        }
        return migliore;
    };
    const struct Caso {
        const char* nome;
        std::function<void(FormaSez&)> forma;
        std::function<int(const FormaSez&)> lato;
        double copriferro, diametro;
        const char* faccia;  // the face the box names; empty: laid
    } casi[] = {
        {"quadrato cavo", quadratoCavo, sopra, 3.85, 20, "dal bordo del foro"},
        {"quadrato cavo", quadratoCavo, sopra, 3.0, 20, ""},
        {"C", sezC, anima, 3.85, 20, "dal bordo della sezione"},
        {"C", sezC, anima, 3.0, 16, ""},
        {"I", sezI, anima, 3.85, 20, "dal bordo della sezione"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.copriferro));
        Banco b;
        c.forma(b.forma);
        ASSERT_EQ(generaForma(b.forma), 1);
        b.ferri->iniziaModifica();
        const int n = c.lato(b.forma);
        ASSERT_GT(n, 0);
        b.d.lato.push_back([&c, n](DialoghiFerri::InsFerLato& v) {
            v.lato = n;
            v.copriferro = c.copriferro;
            v.diametro1 = v.diametro2 = c.diametro;
            v.numero1 = 3;
            v.numero2 = 0;
            return 1;
        });
        b.ferri->inserisciLato();
        if (*c.faccia) {
            EXPECT_EQ(b.ferri->numFerri, 0);
            ASSERT_TRUE(b.r.mostrata(32526));
            const std::string& testo = b.r.boxes.back().testo;
            EXPECT_NE(testo.find(c.faccia), std::string::npos) << testo;
            EXPECT_NE(testo.find("Nessuna barra \xE8 stata inserita"), std::string::npos) << testo;
            continue;
        }
        EXPECT_FALSE(b.r.mostrata(32526));
        ASSERT_EQ(b.ferri->numFerri, 3);
        const FacceSezione facce(b.forma);
        for (int k = 0; k < b.ferri->numFerri; ++k) {
            const auto [esterno, foro] = facce.copriferri(b.ferri->posizioni[k], c.diametro / 20.0);
            EXPECT_GE(std::min(esterno, foro), c.copriferro - 1e-6) << k;
        }
        if (b.forma.tipoForma != TipoForma::RettangolareCava) continue;
        // The same bars put in order at 3.85 cm would stand 3.15 cm from the
        // hole: they stay where they were, and the box says so.
        const std::vector<PuntoSez> prima(b.ferri->posizioni.begin(), b.ferri->posizioni.begin() + 3);
        b.d.ordina.push_back([n](DialoghiFerri::OrdFerLato& v) {
            v.lato = n;
            v.copriferro = 3.85;
            return 1;
        });
        b.ferri->riordinaLato();
        ASSERT_TRUE(b.r.mostrata(32645));
        const std::string& testo = b.r.boxes.back().testo;
        EXPECT_NE(testo.find("dal bordo del foro"), std::string::npos) << testo;
        EXPECT_NE(testo.find("Le barre del lato restano dove erano"), std::string::npos) << testo;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(b.ferri->posizioni[std::size_t(k)], prima[std::size_t(k)]) << k;
    }
}

// Every shape of the section editor, as it opens, takes both tools at the
// usual covers with 16 mm bars, each bar keeping its cover.
TEST(FerriStrumenti, EveryShapeAsItOpensTakesTheLayoutToolsAtTheUsualCovers) {
    for (int tipo = TipoForma::Rettangolare; tipo <= TipoForma::TRovescia; ++tipo)
        for (const double copriferro : {3.0, 4.0})
            for (const bool vertici : {true, false}) {
                SCOPED_TRACE(std::to_string(tipo) + " " + std::to_string(copriferro) + (vertici ? " v" : " d"));
                Banco b;
                ASSERT_EQ(impostaTipoForma(b.forma, tipo), 1);
                if (vertici) {
                    b.d.diam.push_back(ok(16.0, copriferro));
                    b.ferri->inserisciVertici();
                } else {
                    b.d.diff.push_back([copriferro](DialoghiFerri::InsFerrDiff& v) {
                        v.copriferro = copriferro;
                        v.diametro = 16.0;
                        v.numero = 1;
                        return 1;
                    });
                    b.ferri->inserisciDiffusi();
                }
                EXPECT_FALSE(b.r.mostrata(32526));
                EXPECT_FALSE(b.r.mostrata(32181));
                EXPECT_GT(b.ferri->numFerri, 0);
                const FacceSezione facce(b.forma);
                for (int k = 0; k < b.ferri->numFerri; ++k) {
                    const auto [esterno, foro] = facce.copriferri(b.ferri->posizioni[k], 0.8);
                    EXPECT_GE(std::min(esterno, foro), copriferro - 1e-6) << k;
                }
            }
}

// On a tee the vertex tool lays one bar at each flange tip where the tip is
// too thin for two, midway up the tip, the same on both sides: the walk laid
// the left one at the lower corner and the right one at the upper (y 18.6
// and 20.6 with 16 mm bars at 3.2 cm), which tilted the neutral axis of a
// symmetric beam. Every bar has its mirror image.
TEST(FerriStrumenti, TheVertexToolLaysTheBarsOfASymmetricTeeSymmetric) {
    Banco b;
    ASSERT_EQ(impostaTipoForma(b.forma, TipoForma::SezT), 1);
    b.ferri->iniziaModifica();
    b.d.diam.push_back(ok(16.0, 3.2));
    b.ferri->inserisciVertici();
    const int n = b.ferri->numFerri;
    ASSERT_GE(n, 4);
    double xMax = 0;
    for (int k = 0; k < n; ++k) xMax = std::max(xMax, std::fabs(b.ferri->posizioni[k].x));
    std::vector<double> yPunte;
    for (int k = 0; k < n; ++k) {
        const PuntoSez p = b.ferri->posizioni[k];
        if (std::fabs(std::fabs(p.x) - xMax) < 1e-6) yPunte.push_back(p.y);
        int specchio = 0;
        for (int j = 0; j < n; ++j)
            if (std::fabs(b.ferri->posizioni[j].x + p.x) < 1e-6 && std::fabs(b.ferri->posizioni[j].y - p.y) < 1e-6)
                ++specchio;
        EXPECT_EQ(specchio, 1) << p.x << " " << p.y;
    }
    ASSERT_EQ(yPunte.size(), 2u);
    EXPECT_NEAR(yPunte[0], yPunte[1], 1e-9);
    // Each keeps the cover from the flange's two faces.
    const FacceSezione facce(b.forma);
    for (int k = 0; k < n; ++k) EXPECT_GE(facce.copriferri(b.ferri->posizioni[k], 0.8).first, 3.2 - 1e-6);
}
