#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/CampiForma.h"
#include "model/ControlloContorno.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/ServiziProva.h"
#include "tests/support/TestEnv.h"

// The dimensions of a parametric outline read from a file are held to the
// ranges of the section editor's fields: a value no field takes refuses the
// outline (30784) naming the field, the value and the range; one the field
// takes, at the edges included, passes.

namespace {

constexpr int kChiaveContornoNonValido = 30784;

struct Caso {
    const char* nome;
    int tipo;
    void (*cambia)(FormaSez&);  // after the outline is generated
    const char* difetto;         // empty when the outline passes
};

const Caso kCasi[] = {
    {"rectangle, Base beyond 10000", TipoForma::Rettangolare, [](FormaSez& f) { f.base = 2621440; },
     "Base vale 2621440, fuori dall'intervallo (0.01 \xF7 10000.00)"},
    {"rectangle, Base at 10000", TipoForma::Rettangolare, [](FormaSez& f) { f.base = 10000; }, ""},
    {"rectangle, Base at 0.01", TipoForma::Rettangolare, [](FormaSez& f) { f.base = 0.01; }, ""},
    {"rectangle, Base below 0.01", TipoForma::Rettangolare, [](FormaSez& f) { f.base = 0.005; },
     "Base vale 0.005, fuori"},
    {"circle, NaN radius", TipoForma::Circolare, [](FormaSez& f) { f.base = std::numeric_limits<double>::quiet_NaN(); },
     "Raggio vale nan, fuori"},
    {"polygon, side 0", TipoForma::Poligonale, [](FormaSez& f) { f.base = 0; }, "Lato (<0 raggio) vale 0, fuori"},
    {"polygon, circumradius -20", TipoForma::Poligonale, [](FormaSez& f) { f.base = -20; }, ""},
    {"polygon, 150 sides", TipoForma::Poligonale,
     [](FormaSez& f) {
         f.numLati = 150;
         generaForma(f, false);
     },
     "Numero lati vale 150, fuori dall'intervallo (3 \xF7 100)"},
    {"hollow polygon, 98 sides", TipoForma::PoligonaleCava,
     [](FormaSez& f) {
         f.numLati = 98;
         generaForma(f, false);
     },
     ""},
    {"V, inclination 301", TipoForma::SezV, [](FormaSez& f) { f.inclinazione = 301; }, "Inclin. ali vale 301"},
    {"inverted tee, no haunch and no flanges", TipoForma::TRovescia,
     [](FormaSez& f) { f.spessore2 = f.baseSup = f.baseInf = 0; }, ""},
    {"inverted tee, negative flange", TipoForma::TRovescia, [](FormaSez& f) { f.baseSup = -1; },
     "Larg. ala sin. vale -1"},
    {"I, lower flange thickness beyond 10000", TipoForma::SezI, [](FormaSez& f) { f.spessore2 = 1e6; },
     "Spess. ala inf.(cm) vale 1000000"},
    // The rotation, of any outline, takes the range of its field and of the
    // rotate command (read from a file, within a hundred turns it is first
    // brought within one).
    {"rectangle, rotation 40000", TipoForma::Rettangolare, [](FormaSez& f) { f.rotazione = 40000; },
     "Rotazione vale 40000, fuori dall'intervallo (-360.00 \xF7 360.00)"},
    {"rectangle, rotation -360", TipoForma::Rettangolare, [](FormaSez& f) { f.rotazione = -360; }, ""},
    {"circle, NaN rotation", TipoForma::Circolare,
     [](FormaSez& f) { f.rotazione = std::numeric_limits<double>::quiet_NaN(); }, "Rotazione vale nan"},
    {"generic, rotation 1e300", TipoForma::Generica, [](FormaSez& f) { f.rotazione = 1e300; },
     "Rotazione vale 1e+300"},
    // The generic outline is its vertex list: its dimensions generate nothing.
    {"generic, any Base", TipoForma::Generica, [](FormaSez& f) { f.base = -5; }, ""},
};

}  // namespace

TEST(CampiForma, ADimensionNoFieldTakesRefusesTheOutlineNamingIt) {
    TestCartella cartella;
    ServiziProva frame;
    for (const Caso& c : kCasi) {
        SCOPED_TRACE(c.nome);
        RisponditoreTest r;
        FormaSez f{&frame, "", "sez"};
        ASSERT_EQ(impostaTipoForma(f, c.tipo == TipoForma::Generica ? TipoForma::Rettangolare : c.tipo), 1);
        f.tipoForma = c.tipo;
        c.cambia(f);
        // The outline of the dimensions, as the editor leaves it.
        aggiornaForma(f, false);
        const std::string difetto = difettoDimensioniForma(f);
        EXPECT_EQ(contornoLetto(f, "dati.qv2"), difetto.empty());
        if (std::string(c.difetto).empty()) {
            EXPECT_EQ(difetto, "");
            EXPECT_TRUE(r.boxes.empty());
            continue;
        }
        EXPECT_EQ(difetto.rfind(c.difetto, 0), 0u) << difetto;
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].chiave, kChiaveContornoNonValido);
        EXPECT_NE(r.boxes[0].testo.find(difetto), std::string::npos) << r.boxes[0].testo;
    }
}
