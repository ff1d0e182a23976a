#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/frame/gui/FinestraProva.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LetturaPng.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMassimoRelazione = 200 * 1024;  // bytes

std::vector<std::uint8_t> daEsadecimale(const std::string& hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(std::uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// A new job verified from the menu, as a user does it: the report that the
// calculation writes holds the section picture as a compressed PNG of the
// very pixels the window drew, and stays small.
TEST(ImmagineRelazione, TheCalculationReportHoldsTheSectionPictureCompressed) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window at the end
    FinestraProva w;
    w.calcoloVero = true;
    w.percorsoSalva = t.file("Trave.qvo");
    w.resize(800, 600);
    w.avvia();
    w.premi("ToolButtonNew");
    datiLavoroNuovo(w);
    w.metodoSL = 1;
    metodoCalcolo = 1;
    w.partiRelazione.fill(1);
    w.abilitaComandiMetodo();
    w.premi("MnCalcVerTuttoSl");

    const std::string relazione = w.cartellaLavoro + "Relaz.rtf";
    ASSERT_TRUE(fs::exists(relazione));
    EXPECT_LT(fs::file_size(relazione), kMassimoRelazione);
    const auto b = leggiByteFile(relazione);
    const RtfLetto l = leggiRtf(std::string(b.begin(), b.end()));
    ASSERT_EQ(l.immagini.size(), 1u);
    const std::string tipo = "pngblip:";
    ASSERT_EQ(l.immagini[0].rfind(tipo, 0), 0u);
    const PngLetto png = leggiPng(daEsadecimale(l.immagini[0].substr(tipo.size())));
    ASSERT_TRUE(png.valido);

    // The picture the window drew for the report, pixel for pixel.
    const QImage disegno = QImage(QString::fromStdString(w.cartellaProgramma + "imgSezione.bmp"))
                               .convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(disegno.isNull());
    ASSERT_EQ(png.larghezza, 750);
    ASSERT_EQ(png.larghezza, disegno.width());
    ASSERT_EQ(png.altezza, disegno.height());
    long diversi = 0;
    for (int y = 0; y < disegno.height(); ++y) {
        const uchar* riga = disegno.constScanLine(y);
        diversi += std::memcmp(riga, &png.rgb[std::size_t(y) * 750 * 3], 750 * 3) != 0;
    }
    EXPECT_EQ(diversi, 0);
    // The section is drawn: the picture is not a blank page.
    long nonBianchi = 0;
    for (std::uint8_t c : png.rgb) nonBianchi += c != 255;
    EXPECT_GT(nonBianchi, 1000);
}

}  // namespace
