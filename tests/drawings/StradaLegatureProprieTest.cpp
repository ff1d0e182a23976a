#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiCad.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The ties of the rules as a site reads them: a 30 x 60 beam (cover 2.8 cm,
// 8 mm stirrups) saved, opened again and verified by the calculation command,
// then risult.ris, Relaz.rtf, Distinta.rtf and "<job>.dxf" read back. The legs
// the shear check counts, the ties the drawing lays and the ties the schedule
// lists are one number: a tie needs two bars of its own, and ties that find
// none are said with their rule and their bars, no results written.

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kChiaveCalcoloLegature = 32460;
constexpr int kChiaveLegatureV = 32467;
constexpr int kChiaveSpilloneSuLegatura = 32656;
constexpr double kTolleranza = 0.02;  // cm: the DXF holds the figures as floats
constexpr double kRaggio = 1.0;       // cm, the 20 mm bars

struct Finestra : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

struct Punto {
    double x, y;
};

struct Esito {
    bool rifiutato = false;
    bool detto = false;  // the V's ties without bars said by the drawing
    std::string spillone;  // the V's bottom pin left out on a tie's bars, as said
    std::string box;
    bool risultati = false;
    std::vector<std::pair<Punto, Punto>> legature;  // bodies in the section: the bars' centres
    std::vector<std::pair<Punto, Punto>> corpi;     // every line tangent to two bars: the bars' centres
    std::vector<int> pezzi;                         // the schedule's tie marks
    std::string relazione;
};

// The beam with 20 mm bars at the centres given and `legature` ties each way
// (minimum number), 2000 kg*m sagging and 5000 kg of shear, verified; or the
// section `sezione` makes, with its own bars, and `legature` ties along its
// flanges.
Esito verifica(const std::vector<PuntoSez>& barre, int legature,
               const std::function<void(Quarvo2Base&)>& sezione = nullptr) {
    Esito e;
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    const int metodo = metodoCalcolo;
    metodoCalcolo = 1;
    Finestra w;
    preparaLavoroTrave(w, t.percorso());
    FormaSez& f = *w.formaSez;
    f.tipoForma = TipoForma::Rettangolare;
    f.base = 30;
    f.altezza = 60;
    generaRettangolo(f);
    barreDate(w, barre, 20);
    DatiArma& a = *w.datiArma;
    a.copriferro = 2.8;
    a.diamStaffe = 8;
    a.nStaffeBase = a.nStaffeAlt = 1;
    a.nSpillBase = a.nSpillAlt = legature;
    a.metSpi = 0;
    if (sezione) {
        sezione(w);
        a.nSpillBase = a.nSpillAlt = 0;
        a.nSpillLargAli = legature;
    }
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 0.0;
    s.mx[0] = -2000.0;
    s.ty[0] = 5000.0;
    w.segnaModificato();
    EXPECT_TRUE(w.salvaLavoro());
    Finestra l;
    EXPECT_EQ(riapriLavoro(w, l), 1);
    l.impostaAmbiente();
    l.datiCad->creaSempreDxf = 1;
    l.datiCad->disegnaStaffe = 1;
    l.progettoBarre = 0;
    l.progettoStaffe = 0;
    l.partiRelazione.fill(1);
    EXPECT_EQ(eseguiCalcolo(l), 1);
    metodoCalcolo = metodo;
    e.rifiutato = r.mostrata(kChiaveCalcoloLegature);
    for (const auto& b : r.boxes)
        if (b.chiave == kChiaveCalcoloLegature || b.chiave == kChiaveLegatureV) e.box = utf8DaCp1252(b.testo);
    e.detto = r.mostrata(kChiaveLegatureV);
    for (const auto& b : r.boxes)
        if (b.chiave == kChiaveSpilloneSuLegatura) e.spillone = utf8DaCp1252(b.testo);
    RisulSez2 ris;
    e.risultati = ris.caricaDef(l.cartellaLavoro, "risult", "ris") == 1;
    if (!e.risultati) return e;

    LetturaDxf x;
    EXPECT_TRUE(x.leggi(l.cartellaLavoro + l.nomeLavoro + ".dxf"));
    std::vector<Punto> centri;
    for (std::size_t i = 0; i < x.cerchi.size(); ++i)
        if (x.layerCerchi[i] == "BARRE") centri.push_back({x.cerchi[i].cx, x.cerchi[i].cy});
    // A tie's body is tangent to its two bars: each end a bar radius plus
    // half the tie (0.4 cm) from a bar's centre; so are the stirrup's sides,
    // from corner bar to corner bar, which no tie of these bars joins. The
    // details stand right of the section (x > 15).
    const double rho = kRaggio + 0.4;
    const auto suFerro = [&](double px, double py, Punto& c) {
        for (const Punto q : centri)
            if (std::fabs(std::hypot(px - q.x, py - q.y) - rho) < kTolleranza) {
                c = q;
                return true;
            }
        return false;
    };
    for (std::size_t i = 0; i < x.linee.size(); ++i) {
        const DL_LineData& d = x.linee[i];
        if (x.layerLinee[i] != "STAFFE") continue;
        Punto a{}, b{};
        // The details stand apart from the bars: a line tangent to two is in the section.
        if (suFerro(d.x1, d.y1, a) && suFerro(d.x2, d.y2, b) && std::hypot(a.x - b.x, a.y - b.y) > kTolleranza)
            e.corpi.push_back({a, b});
        if (std::max(std::fabs(d.x1), std::fabs(d.x2)) > 15.0) continue;
        const auto spigolo = [](Punto p) { return std::fabs(std::fabs(p.x) - 11.2) + std::fabs(std::fabs(p.y) - 26.2) < kTolleranza; };
        if (std::hypot(d.x2 - d.x1, d.y2 - d.y1) > 15.0 && suFerro(d.x1, d.y1, a) && suFerro(d.x2, d.y2, b) &&
            !(spigolo(a) && spigolo(b)))
            e.legature.push_back({a, b});
    }
    const auto byte = leggiByteFile(l.cartellaLavoro + "Distinta.rtf");
    const std::vector<RunLetto> run = leggiRtf(std::string(byte.begin(), byte.end())).run;
    for (const RunLetto& q : run) {
        int pezzi = 0;
        if (std::sscanf(q.testo.c_str(), "Legat. (x %d", &pezzi) == 1) e.pezzi.push_back(pezzi);
    }
    RelazioneLetta rel;
    rel.leggi(l.cartellaLavoro + "Relaz.rtf");
    e.relazione = rel.testo;
    return e;
}

// No two of the ties' bodies round one pair of bars.
void nessunaSuUnaCoppia(const std::vector<std::pair<Punto, Punto>>& corpi) {
    for (std::size_t i = 0; i < corpi.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const auto& [a, b] = corpi[i];
            const auto& [c, d] = corpi[j];
            const bool stessa = std::hypot(a.x - c.x, a.y - c.y) + std::hypot(b.x - d.x, b.y - d.y) < kTolleranza ||
                                std::hypot(a.x - d.x, a.y - d.y) + std::hypot(b.x - c.x, b.y - c.y) < kTolleranza;
            EXPECT_FALSE(stessa) << "ties " << i << " and " << j << " on one pair";
        }
}

// The four corner bars of the beam, 20 mm at the cover: +-(15 - 2.8 - 1.0) =
// +-11.2 and +-(30 - 2.8 - 1.0) = +-26.2.
std::vector<PuntoSez> angoli() { return {{-11.2, -26.2}, {-11.2, 26.2}, {11.2, 26.2}, {11.2, -26.2}}; }

// Three ties each way on the corner bars alone: the ties across the base
// stand at x = -15 + 3.8 + k (30 - 7.6) / 4 = -5.6, 0, 5.6, the nearest bars
// to each end are the left pair, either pair, the right pair: two ties on one
// pair (one line in the drawing), every tie on the stirrup's legs. The shear
// check counted 2 + 3 = 5 legs ("Staffe:1Ø8 5 br."), the detail showed two
// figures under "x 3" and the schedule 3. Now the run is refused, naming the
// rule and the bars, and writes no results.
TEST(StradaLegatureProprie, TiesOnTheCornerBarsAloneAreRefused) {
    const Esito e = verifica(angoli(), 3);
    EXPECT_TRUE(e.rifiutato);
    EXPECT_FALSE(e.risultati);
    EXPECT_NE(e.box.find("«Numero legature minimo lungo la base dell'anima»"), std::string::npos) << e.box;
    EXPECT_NE(e.box.find("«Numero legature minimo lungo l'altezza dell'anima»"), std::string::npos) << e.box;
    // The second tie across the base, at x = 0, on the left pair the first took.
    EXPECT_NE(e.box.find("legatura 2 di «Numero legature minimo lungo la base dell'anima» attorno alle barre n. 1 "
                         "(x = -11.2, y = -26.2) e n. 2 (x = -11.2, y = 26.2), già legate da un'altra legatura"),
              std::string::npos)
        << e.box;
}

// The same rules on a beam whose sides hold a bar for every tie: 5 bars at
// the bottom and at the top, x = -11.2, -5.6, 0, 5.6, 11.2 (5.6 apart, 3.6
// cm clear), under the three ties across the base; 3 bars on each side at
// the heights of the three ties across the height, y = -26.2 + k (52.4) / 4
// = -13.1, 0, 13.1. Each tie goes round a pair of its own: the drawing
// lays six, the schedule lists 3 and 3, the shear check counts 2 + 3 = 5
// legs each way.
TEST(StradaLegatureProprie, TiesWithBarsOfTheirOwnAreOneNumberEverywhere) {
    std::vector<PuntoSez> barre;
    for (const double x : {-11.2, -5.6, 0.0, 5.6, 11.2}) barre.push_back({x, -26.2}), barre.push_back({x, 26.2});
    for (const double y : {-13.1, 0.0, 13.1}) barre.push_back({-11.2, y}), barre.push_back({11.2, y});
    const Esito e = verifica(barre, 3);
    EXPECT_FALSE(e.rifiutato) << e.box;
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(e.legature.size(), 6u);
    nessunaSuUnaCoppia(e.legature);
    EXPECT_EQ(e.pezzi, (std::vector<int>{3, 3}));
    // "Staffe a 90°  1Ø8 a 5 br. ogni 25.00 cm": 2 legs of the stirrup and 3 ties.
    EXPECT_NE(e.relazione.find(" a 5 br. ogni "), std::string::npos) << e.relazione.substr(0, 2000);
}

// A V (flanges 60 x 15 and 50 x 12 at 45 degrees) whose two bars in each
// flange stand on the flange's middle line, with one tie asked across each
// flange: the bar nearest to the tie's end on the inner face is the one
// nearest to its end on the outer face, so the tie goes round one bar. The
// row dropped it without a word (the shear check counts no tie of a V, so the
// run is not refused); now the drawing says it, naming the rule and the bar,
// and neither the drawing nor the schedule holds it.
TEST(StradaLegatureProprie, TheVsTiesWithoutTwoBarsAreSaid) {
    const Esito e = verifica({}, 1, sezioneVUnaBarraAlFondo);
    EXPECT_FALSE(e.rifiutato);
    ASSERT_TRUE(e.risultati);
    EXPECT_TRUE(e.detto);
    EXPECT_NE(e.box.find("legatura 1 di «Numero legature minimo lungo l'ala» con entrambe le estremità sulla barra n. "),
              std::string::npos)
        << e.box;
    EXPECT_TRUE(e.pezzi.empty());
}

// A V of two flanges 15 cm thick (60 and 50 cm long, 45 degrees) with one
// pair of bars across each flange (4.8 and 10.2 cm from the outer face, 35
// cm along the left flange and 30 along the right one) and two ties asked
// along each flange. Both ties of a row find the flange's one pair nearest
// to their ends: the drawing laid the second on the first (one line in the
// section) while the schedule listed "x 2" twice. Now the second is neither
// drawn nor scheduled, and the drawing says it with the pair it lies on;
// so is the bottom pin, whose nearest bars are the right flange's pair.
void sezioneVUnaCoppiaPerAla(Quarvo2Base& w) {
    formaV45(*w.formaSez, 15);
    // Along the left flange (-cos 45, sin 45), across it (sin 45, cos 45);
    // along the right one (cos 45, sin 45), across it (-sin 45, cos 45).
    const double c = std::cos(kPi / 4);
    const auto sinistra = [c](double lungo, double attraverso) {
        return PuntoSez{c * (attraverso - lungo), c * (attraverso + lungo)};
    };
    const auto destra = [c](double lungo, double attraverso) {
        return PuntoSez{c * (lungo - attraverso), c * (lungo + attraverso)};
    };
    barreDate(w, {sinistra(35, 4.8), sinistra(35, 10.2), destra(30, 4.8), destra(30, 10.2)}, 20);
}

TEST(StradaLegatureProprie, TheVsTieOnAnotherTiesPairIsNeitherDrawnNorScheduled) {
    const Esito e = verifica({}, 2, sezioneVUnaCoppiaPerAla);
    EXPECT_FALSE(e.rifiutato);
    ASSERT_TRUE(e.risultati);
    // One body across each flange in the section, none on the pair of another.
    EXPECT_EQ(e.corpi.size(), 2u);
    nessunaSuUnaCoppia(e.corpi);
    // The two rows' marks: one tie each, as drawn. The bottom pin joins the
    // bars nearest to the inner corner and to the bottom, the right flange's
    // pair, which its tie holds: it is left out too, and said.
    EXPECT_EQ(e.pezzi, (std::vector<int>{1, 1}));
    EXPECT_NE(e.spillone.find("già legate da una legatura delle ali"), std::string::npos) << e.spillone;
    EXPECT_TRUE(e.detto);
    EXPECT_NE(e.box.find("legatura 2 di «Numero legature minimo lungo l'ala» attorno alle barre n. 1 "), std::string::npos)
        << e.box;
    EXPECT_NE(e.box.find("sulle barre di un'altra legatura non è disegnata né computata nella distinta"),
              std::string::npos)
        << e.box;
}

}  // namespace
