#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "foundations/ColoriSchermo.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FDC.h"
#include "tests/support/ServiziProva.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/foundations/TelaProva.h"
#include "tests/support/TestEnv.h"

namespace {

// A 400 x 400 pixel device on the window -20 ... 20 cm: 10 pixels a cm, the
// origin at pixel (200, 200).
struct Disegno {
    Disegno() : tela(400, 400), fdc(nullptr, &tela, -20, 20, 20, -20), forma(&prog, "", "") {
        forma.fdc = &fdc;
        ferri = std::make_unique<Ferri>(&forma, &copriferro, &diamMaggiori, &vedi, &vedi, &vedi);
        coloreNumFerri = 0x0000FF;
        coloreSfondo = 0xFFFFFF;
    }
    // Bars by centre and diameter (mm).
    void barre(std::initializer_list<std::array<double, 3>> b) {
        ferri->numFerri = 0;
        for (const auto& x : b) {
            ferri->posizioni[ferri->numFerri] = {x[0], x[1]};
            ferri->aree[ferri->numFerri++] = areaDaDiametro(x[2]);
        }
    }
    TestCartella t;
    ServiziProva prog;
    TelaProva tela;
    FDC fdc;
    FormaSez forma;
    double copriferro = 2.8;
    int diamMaggiori = 2;
    unsigned char vedi = 0;
    std::unique_ptr<Ferri> ferri;
};

TEST(FerriDisegno, BarsAreCirclesOfTheirRadiusAndEmptySlotsAreSkipped) {
    Disegno d;
    // 20 mm: r = 1 cm = 10 px at (10, 0) -> pixel (300, 200); 12.7 mm: r = 0.635 cm,
    // 6.35 px drawn as 6 at (-5, 5) -> pixel (150, 150); area 0: nothing.
    d.barre({{10, 0, 20}, {-5, 5, 12.7}, {3, 3, 0}});
    d.tela.impostaColorePennello(0x00FF00);
    d.ferri->disegna(0x808000);
    ASSERT_EQ(d.tela.ellissi.size(), 2u);
    EXPECT_EQ(d.tela.ellissi[0].box, (RettangoloPixel{290, 190, 310, 210}));
    EXPECT_EQ(d.tela.ellissi[1].box, (RettangoloPixel{144, 144, 156, 156}));
    EXPECT_EQ(d.tela.ellissi[0].penna, 0x808000u);
    EXPECT_EQ(d.tela.ellissi[0].pennello, 0x00FF00u);

    // In the background colour the brush takes it too (the bars are erased).
    d.tela.azzera();
    d.ferri->disegna(coloreSfondo);
    EXPECT_EQ(d.tela.ellissi[1].pennello, 0xFFFFFFu);
}

TEST(FerriDisegno, EmptyListDrawsNothing) {
    Disegno d;
    d.ferri->disegna(0x808000);
    d.ferri->disegnaNumeri();
    d.ferri->disegnaDiametri();
    d.ferri->disegnaCoordinate();
    EXPECT_TRUE(d.tela.ellissi.empty());
    EXPECT_TRUE(d.tela.scritte.empty());
}

TEST(FerriDisegno, LabelsStandAboveAndBelowEachBarInTheBarNumberColour) {
    Disegno d;
    sistemaDiametri = SistemaDiametri::Millimetri;
    d.barre({{10, 0, 20}, {-5, 5, 12.7}});
    d.fdc.impostaColoreTesto(0x123456);
    d.ferri->disegnaNumeri();
    d.ferri->disegnaDiametri();
    d.ferri->disegnaCoordinate();
    const std::string fi = "\xD8";  // the diameter sign in Windows-1252
    EXPECT_EQ(d.tela.testi(),
              (std::vector<std::string>{"1", "2", fi + "20", fi + "12.7", "10.0", "0.0", "-5.0", "5.0"}));
    const auto& s = d.tela.scritte;
    // Number just above bar 1 (y + r = 1 cm), diameter just below (y - r),
    // coordinates 13 and 23 pixels below that.
    EXPECT_EQ(s[0].punto, (PuntoPixel{300, 190}));
    EXPECT_EQ(s[0].allineamento, AllineaTesto::Centro | AllineaTesto::Basso);
    EXPECT_EQ(s[2].punto, (PuntoPixel{300, 210}));
    EXPECT_EQ(s[2].allineamento, AllineaTesto::Centro | AllineaTesto::Alto);
    EXPECT_EQ(s[4].punto, (PuntoPixel{300, 223}));
    EXPECT_EQ(s[5].punto, (PuntoPixel{300, 233}));
    for (const auto& scritta : s) EXPECT_EQ(scritta.colore, 0x0000FFu);
    EXPECT_EQ(d.fdc.coloreTesto(), 0x123456u);
}

TEST(FerriDisegno, DiametersFollowTheDesignationSystem) {
    Disegno d;
    d.barre({{10, 0, 20}, {-5, 5, 12.7}});
    struct Caso {
        int sistema;
        std::vector<std::string> attesi;
    };
    // 20 mm is nearest to 19.05 (#6, #19); 12.7 mm is #4, #13.
    for (const Caso& c :
         {Caso{SistemaDiametri::Imperial, {"#6", "#4"}}, Caso{SistemaDiametri::SoftMetric, {"#19", "#13"}}}) {
        sistemaDiametri = c.sistema;
        d.tela.azzera();
        d.ferri->disegnaDiametri();
        EXPECT_EQ(d.tela.testi(), c.attesi) << c.sistema;
    }
    sistemaDiametri = SistemaDiametri::Millimetri;
}

TEST(FerriDisegno, NumbersFollowTheListOrder) {
    Disegno d;
    d.barre({{0, 0, 16}, {5, 0, 16}, {10, 0, 16}});
    // The second bar removed: the former third is bar 2.
    d.ferri->posizioni[1] = d.ferri->posizioni[2];
    d.ferri->numFerri = 2;
    d.ferri->disegnaNumeri();
    ASSERT_EQ(d.tela.testi(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(d.tela.scritte[1].punto.x, 300);
}

// Seven bars of 14 mm 2.5 cm apart, as a report picture draws them with its
// larger font (lines of 20 pixels, characters of 12): each label "\xD814" is
// 36 pixels wide where the bars stand 25 apart, and the number, diameter and
// coordinate labels of neighbouring bars would cover each other. Every label
// is written, none overlaps another, each moved one is joined to its bar by a
// leader line, and the first bar keeps its labels at their own places.
TEST(FerriDisegno, LabelsOfCloseBarsNeverOverlap) {
    Disegno d;
    sistemaDiametri = SistemaDiametri::Millimetri;
    d.tela.cellaFont = 20;
    d.tela.mediaFont = 12;
    d.barre({{-7.5, -10, 14}, {-5, -10, 14}, {-2.5, -10, 14}, {0, -10, 14}, {2.5, -10, 14}, {5, -10, 14},
             {7.5, -10, 14}});
    d.ferri->disegnaEtichette(true, true, true);
    const auto& s = d.tela.scritte;
    ASSERT_EQ(s.size(), 7u * 4u);
    std::vector<RettangoloPixel> box;
    for (const auto& scritta : s) {
        const int w = 12 * static_cast<int>(scritta.testo.size()), h = 20, x = scritta.punto.x, y = scritta.punto.y;
        ASSERT_TRUE(scritta.allineamento & AllineaTesto::Centro);
        const int alto = (scritta.allineamento & AllineaTesto::Basso) ? y - h : y;
        box.push_back({x - w / 2, alto, x + w / 2, alto + h});
    }
    for (std::size_t i = 0; i < box.size(); ++i)
        for (std::size_t j = i + 1; j < box.size(); ++j) {
            const RettangoloPixel& a = box[i];
            const RettangoloPixel& b = box[j];
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                << "'" << s[i].testo << "' at " << s[i].punto.x << "," << s[i].punto.y << " covers '" << s[j].testo
                << "' at " << s[j].punto.x << "," << s[j].punto.y;
        }
    const std::string fi = "\xD8";
    const std::vector<std::string> testi = d.tela.testi();
    EXPECT_EQ(std::count(testi.begin(), testi.end(), fi + "14"), 7);
    // Bar 1 at pixel (125, 300), radius 7 px: number above, diameter below.
    EXPECT_EQ(s[0].punto, (PuntoPixel{125, 293}));
    EXPECT_EQ(s[7].punto, (PuntoPixel{125, 307}));
    EXPECT_FALSE(d.tela.tratti.empty());  // the leaders of the moved labels
    for (const auto& t : d.tela.tratti) EXPECT_EQ(t.colore, 0x0000FFu);
}

struct CasoVista {
    const char* nome;
    std::vector<std::array<double, 3>> barre;
    int modo;
    bool conVertici;
    FinestraMondo attesa;  // xMin, yMax, xMax, yMin
};

TEST(FerriDisegno, FittingTheViewToTheBars) {
    const FinestraMondo iniziale{-20, 20, 20, -20};
    const std::vector<CasoVista> casi = {
        {"no bars", {}, 1, true, iniziale},
        {"bars being edited", {{100, 50, 16}}, 3, true, iniziale},
        {"bars inside the window", {{-15, -15, 16}, {15, 15, 16}}, 1, true, iniziale},
        // ranges 100 and 50, margin 10: x -10 ... 110 sets the scale 400 / 120;
        // y is centred on 25 with the same half height 60.
        {"bars outside", {{0, 0, 16}, {100, 50, 16}}, 1, true, {-10, 85, 110, -35}},
        // +-60 and a margin of 12.
        {"one centre", {{50, 50, 16}, {50, 50, 20}}, 1, true, {-72, 72, 72, -72}},
        {"no outline", {{1, 1, 16}, {5, 2, 16}}, 1, false, {-72, 72, 72, -72}},
    };
    for (const auto& c : casi) {
        Disegno d;
        ASSERT_GT(d.forma.numVertici, 0);
        if (!c.conVertici) d.forma.numVertici = 0;
        d.ferri->numFerri = 0;
        for (const auto& b : c.barre) {
            d.ferri->posizioni[d.ferri->numFerri] = {b[0], b[1]};
            d.ferri->aree[d.ferri->numFerri++] = areaDaDiametro(b[2]);
        }
        d.ferri->adattaVista(&d.fdc, c.modo);
        EXPECT_NEAR(d.fdc.finestra.xMin, c.attesa.xMin, 1e-9) << c.nome;
        EXPECT_NEAR(d.fdc.finestra.xMax, c.attesa.xMax, 1e-9) << c.nome;
        EXPECT_NEAR(d.fdc.finestra.yMin, c.attesa.yMin, 1e-9) << c.nome;
        EXPECT_NEAR(d.fdc.finestra.yMax, c.attesa.yMax, 1e-9) << c.nome;
    }
}

}  // namespace
