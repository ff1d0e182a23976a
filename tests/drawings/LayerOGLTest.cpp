/*
 * Tests for GestLayersOGL: adding layers, setting a line type by layer name, reporting an unknown
 * name, cutting long names, the DXF name of each line type code, and emptying the list. No test
 * passes a real device to the list. Any message raised during a test is collected in the
 * RisponditoreTest's boxes, so a test can check whether one was shown and what it said.
 */
#include <gtest/gtest.h>

#include "drawings/LayerOGL.h"
#include "tests/support/TestEnv.h"

namespace {

// The two layers differ only in case, and only the first in list order takes the new type, so the
// name lookup ignores case and stops at the first match.
TEST(LayerOGL, LineTypeIsSetOnTheFirstLayerOfThatNameWhateverTheCase) {
    RisponditoreTest r;
    GestLayersOGL layers(nullptr, nullptr);
    // The last argument is stored as spessore and the one after the colour as coloreDxf, as the
    // checks below show.
    LayerOGL* primo = layers.nuovoLayer("BARRE", 0xFF0000, 5, LayerOGL::kContinua, 2);
    LayerOGL* secondo = layers.nuovoLayer("barre", 0x00FF00, 3, LayerOGL::kContinua, 1);
    layers.impostaTipoLinea("barre", LayerOGL::kTratteggiata);
    EXPECT_EQ(primo->tipoLinea, LayerOGL::kTratteggiata);
    EXPECT_EQ(secondo->tipoLinea, LayerOGL::kContinua);
    EXPECT_TRUE(r.boxes.empty());
    // Values are stored as given, in list order.
    EXPECT_EQ(layers.numeroElementi(), 2);
    EXPECT_EQ(layers.primo, primo);
    EXPECT_EQ(primo->colore, 0xFF0000u);
    EXPECT_EQ(primo->coloreDxf, 5);
    EXPECT_EQ(primo->spessore, 2);
    EXPECT_EQ(primo->riservato, 0);
}

// An unknown name raises exactly one message, with the list's kChiaveLayerInesistente key and the
// name in its text, and leaves every layer untouched.
TEST(LayerOGL, UnknownNameIsReportedAndNothingChanges) {
    RisponditoreTest r;
    GestLayersOGL layers(nullptr, nullptr);
    LayerOGL* l = layers.nuovoLayer("CLS", 0, 1, LayerOGL::kPunti, 1);
    layers.impostaTipoLinea("STAFFE", LayerOGL::kTrattoPunto);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, GestLayersOGL::kChiaveLayerInesistente);
    EXPECT_NE(r.boxes[0].testo.find("STAFFE"), std::string::npos);
    EXPECT_EQ(l->tipoLinea, LayerOGL::kPunti);
}

// The name field holds 31 characters: a longer name is cut, never copied past it.
TEST(LayerOGL, NameOf31CharactersIsKeptLongerNamesAreCut) {
    GestLayersOGL layers(nullptr, nullptr);
    const std::string n31(31, 'A');
    EXPECT_EQ(layers.nuovoLayer(n31, 0, 1, 0, 1)->nome, n31);
    // 31 'A's plus nine more letters: only the first 31 characters are kept.
    EXPECT_EQ(layers.nuovoLayer(n31 + "BCDEFGHIJ", 0, 1, 0, 1)->nome, n31);
}

TEST(LayerOGL, DxfNameOfTheLineType) {
    // Codes 0 to 3 each have their own name; any other code, such as 4 or 255, falls back to
    // CONTINUOUS.
    const std::pair<std::uint8_t, const char*> casi[] = {
        {0, "CONTINUOUS"}, {1, "DASHED"}, {2, "DOT"}, {3, "DASHDOT"}, {4, "CONTINUOUS"}, {255, "CONTINUOUS"}};
    for (const auto& [tipo, nome] : casi) EXPECT_STREQ(LayerOGL::nomeTipoLinea(tipo), nome) << int(tipo);
}

TEST(LayerOGL, EmptyingTheListDeletesEveryLayer) {
    GestLayersOGL layers(nullptr, nullptr);
    for (int i = 0; i < 3; ++i) layers.nuovoLayer("L" + std::to_string(i), 0, 1, 0, 1);
    layers.svuota();
    EXPECT_TRUE(layers.vuota());
}

}  // namespace
