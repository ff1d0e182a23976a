#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "model/CampiForma.h"
#include "model/ContornoDimensioni.h"
#include "model/ControlloContorno.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/ServiziProva.h"
#include "tests/support/TestEnv.h"

// The outline a job stores against the one its stored dimensions generate:
// the moves of the program (a translation, turns, a centring, the clockwise
// turn of a calculation) and the other way round keep the two in agreement; a dimension changed within its field's range alone does not,
// and the reader refuses the outline naming the dimensions.

namespace {

constexpr int kChiaveContornoNonValido = 30784;

// Every parametric shape type, with the polygons' side counts.
struct Forma {
    int tipo;
    int lati;  // the polygons' side count, 0 for the others
};
const Forma kForme[] = {
    {TipoForma::Rettangolare, 0}, {TipoForma::RettangolareCava, 0}, {TipoForma::Circolare, 0},
    {TipoForma::CircolareCava, 0}, {TipoForma::Poligonale, 7},      {TipoForma::PoligonaleCava, 6},
    {TipoForma::Trapezoidale, 0}, {TipoForma::SezT, 0},             {TipoForma::SezI, 0},
    {TipoForma::SezC, 0},         {TipoForma::SezL, 0},             {TipoForma::SezV, 0},
    {TipoForma::TRovescia, 0},
};

struct Banco {
    TestCartella t;
    ServiziProva frame;
    RisponditoreTest r;

    // The shape as the editor leaves it: its built-in dimensions, turned by 30 degrees.
    void genera(FormaSez& f, const Forma& forma) {
        ASSERT_EQ(impostaTipoForma(f, forma.tipo), 1);
        if (forma.lati > 0) f.numLati = forma.lati;
        f.rotazione = 30.0;
        ASSERT_EQ(aggiornaForma(f, false), 1);
    }
};

// What the rotate command does (frame/RuotaSezione.cpp, the processing window).
void ruota(FormaSez& f, double gradi) {
    f.ruota(gradi);
    f.rotazione = rotazioneSommata(f.rotazione, gradi);
}

void trasla(FormaSez& f, double dx, double dy) {
    for (int i = 0; i < f.numVertici; ++i) {
        f.vertici[std::size_t(i)].x += dx;
        f.vertici[std::size_t(i)].y += dy;
    }
}

}  // namespace

TEST(ContornoDimensioni, AnOutlineMovedAndTurnedByTheProgramAgreesWithItsDimensions) {
    Banco b;
    for (const Forma& forma : kForme) {
        SCOPED_TRACE(forma.tipo);
        FormaSez f{&b.frame, "", "sez"};
        b.genera(f, forma);
        EXPECT_EQ(difettoContornoDimensioni(f), "");
        trasla(f, 12.5, -7.25);
        ruota(f, 200.0);
        ruota(f, 200.0);  // 430 degrees in all: the rotation 70
        EXPECT_NEAR(f.rotazione, 70.0, 1e-9);
        EXPECT_EQ(difettoContornoDimensioni(f), "");
        f.centraSuBaricentro();
        rendiContornoOrario(f);
        ruota(f, -359.5);
        trasla(f, -4000.0, 3000.0);
        EXPECT_EQ(difettoContornoDimensioni(f), "");
        // Run the other way round it is the same section, as a job may hold it.
        invertiVerso(f);
        EXPECT_EQ(difettoContornoDimensioni(f), "");
        // A file's rounding of its vertices is no disagreement.
        f.vertici[1].x += 1e-4;
        EXPECT_EQ(difettoContornoDimensioni(f), "");
        EXPECT_TRUE(contornoLetto(f, "dati.qv2"));
        EXPECT_TRUE(b.r.boxes.empty());
    }
}

// A V whose flanges lean by 89 degrees is generated counter-clockwise; a
// calculation turns its outline clockwise, and the job saved after it holds
// the list the other way round.
TEST(ContornoDimensioni, AnOutlineACalculationTurnedClockwiseAgreesWithItsDimensions) {
    Banco b;
    for (const double inclinazione : {89.0, 269.0}) {
        SCOPED_TRACE(inclinazione);
        FormaSez f{&b.frame, "", "sez"};
        b.genera(f, {TipoForma::SezV, 0});
        f.inclinazione = inclinazione;
        ASSERT_EQ(aggiornaForma(f, false), 1);
        ASSERT_TRUE(rendiContornoOrario(f));
        EXPECT_EQ(difettoContornoDimensioni(f), "");
        f.altezza *= 1.25;
        EXPECT_NE(difettoContornoDimensioni(f), "");
    }
}

// Each dimension of each shape, a quarter larger within its field's range
// while the outline stays: the job would draw and calculate the outline and
// show the dimension, the two disagreeing without a word.
TEST(ContornoDimensioni, ADimensionChangedWithinItsRangeRefusesTheOutlineNamingTheDimensions) {
    Banco b;
    for (const Forma& forma : kForme) {
        FormaSez generata{&b.frame, "", "sez"};
        b.genera(generata, forma);
        for (const CampoForma& c : campiForma(forma.tipo)) {
            const std::string nome = nomeCampo(c.chiave);
            SCOPED_TRACE(std::to_string(forma.tipo) + " " + nome);
            FormaSez f{&b.frame, "", "sez"};
            f.copia(generata);
            const double prima = f.*c.membro;
            f.*c.membro = prima > 0.0 ? prima * 1.25 : 2.0;
            ASSERT_EQ(difettoDimensioniForma(f), "");  // within the range
            b.r.boxes.clear();
            EXPECT_FALSE(contornoLetto(f, "dati.qv2"));
            ASSERT_EQ(b.r.boxes.size(), 1u);
            EXPECT_EQ(b.r.boxes[0].chiave, kChiaveContornoNonValido);
            const std::string& detto = b.r.boxes[0].testo;
            EXPECT_NE(detto.find("il contorno salvato non \xE8 quello che generano le dimensioni salvate con esso ("),
                      std::string::npos)
                << detto;
            EXPECT_NE(detto.find(nome + " = " + formattaC("%.15g", f.*c.membro)), std::string::npos) << detto;
        }
    }
}

// Any turn of the outline is taken, whatever the rotation stored: a
// circle's generator does not turn it, and a job made from a DOS project
// holds the project's rotation beside an outline it is not known to have
// turned. The rotation is held to its field's range only.
TEST(ContornoDimensioni, AnyTurnOfTheOutlineIsTakenWhateverTheRotation) {
    Banco b;
    const struct {
        const char* nome;
        Forma forma;
        double giro;       // a further turn of the outline, the rotation kept
        double rotazione;  // stored instead of the 30 degrees of the outline
    } casi[] = {
        {"rectangle turned 17 degrees more", {TipoForma::Rettangolare, 0}, 17.0, 30.0},
        {"rectangle, rotation 12 (a DOS project)", {TipoForma::Rettangolare, 0}, 0.0, 12.0},
        {"I, rotation 0", {TipoForma::SezI, 0}, 0.0, 0.0},
        {"circle, 45 degrees", {TipoForma::Circolare, 0}, 17.0, 45.0},
        {"ring, -10 degrees", {TipoForma::CircolareCava, 0}, 17.0, -10.0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        FormaSez f{&b.frame, "", "sez"};
        b.genera(f, c.forma);
        f.ruota(c.giro);
        f.rotazione = c.rotazione;
        EXPECT_EQ(difettoContornoDimensioni(f), "");
        // A dimension changed with it is still seen.
        f.*campiForma(c.forma.tipo).front().membro *= 1.25;
        EXPECT_NE(difettoContornoDimensioni(f), "");
    }
}

TEST(ContornoDimensioni, AFurtherTurnKeepsTheRotationWithinTheFieldsRange) {
    const struct {
        double rotazione, gradi, somma;
    } casi[] = {
        {200, 200, 40}, {-200, -200, -40}, {360, 10, 10}, {10, 20, 30}, {350, 10, 0}, {-360, 360, 0}, {0, -360, -0.0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.rotazione) + " + " + std::to_string(c.gradi));
        EXPECT_NEAR(rotazioneSommata(c.rotazione, c.gradi), c.somma, 1e-12);
    }
}

// A rotation read from a file: what an earlier rotate command stored beyond a
// full turn is the same angle within one; a value no command made stays as
// read, for the range check to refuse.
TEST(ContornoDimensioni, ARotationReadBeyondAFullTurnIsTheSameAngleWithinOne) {
    const struct {
        double letta, tenuta;
    } casi[] = {
        {400, 40}, {-725, -5}, {720, 0}, {36000, 0}, {30, 30}, {-360, -0.0}, {36000.5, 36000.5}, {-1e6, -1e6},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.letta);
        EXPECT_NEAR(rotazioneLetta(c.letta), c.tenuta, 1e-9);
    }
    EXPECT_TRUE(std::isnan(rotazioneLetta(std::numeric_limits<double>::quiet_NaN())));
}
