// The domain viewer's settings file "Dati_cfg_dominio.qv2": defaults, the
// byte layout, the version gate, damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>

#include "foundations/FileBinario.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/TestEnv.h"
#include "viewers/ImpostazioniDominio.h"

namespace fs = std::filesystem;

namespace {

struct ImpostazioniDominioTest : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    ImpostaUnita unita{kUnitaTecniche};
    ImpostazioniDominio s;
    void SetUp() override { s.fileImpostazioni = t.file("Dati_cfg_dominio.qv2"); }
    std::vector<unsigned char> bytes() const { return leggiByteFile(s.fileImpostazioni); }
};

template <class T>
T campo(const std::vector<unsigned char>& b, std::size_t offset) {
    T v;
    std::memcpy(&v, b.data() + offset, sizeof v);
    return v;
}

template <class T>
void scriviCampo(std::vector<unsigned char>& b, std::size_t offset, T v) {
    std::memcpy(b.data() + offset, &v, sizeof v);
}

TEST_F(ImpostazioniDominioTest, NoFileGivesTheDefaultsAndWritesTheFile) {
    s.numMeridiani = 7;
    s.coloreSfondo = 0;
    s.caricaImpostazioni();
    EXPECT_EQ(s.numMeridiani, 100);
    EXPECT_EQ(s.puntiPerCampo, 40);
    EXPECT_EQ(s.coloreSfondo, 0xFFFFFFu);
    EXPECT_EQ(s.tipoDominio, 0);
    EXPECT_EQ(s.sistemaRiferimento, 1);
    EXPECT_EQ(s.passoM, 100.0);
    EXPECT_EQ(s.limiteN, 3500.0);
    EXPECT_EQ(s.vediEtichetta, 1);
    EXPECT_EQ(s.vediSupEccentricita, 0);
    const auto b = bytes();
    ASSERT_EQ(b.size(), 146u);
    EXPECT_EQ(campo<std::int32_t>(b, 0), 106);
    EXPECT_EQ(campo<std::int32_t>(b, 44), 100);
    EXPECT_EQ(campo<std::int16_t>(b, 144), 12);
    EXPECT_TRUE(r.boxes.empty());
}

// The four forces are typed in the user's unit: in SI 100 kN*m and so on,
// kept in t*m.
TEST_F(ImpostazioniDominioTest, DefaultForcesInSIAreKiloNewtons) {
    ImpostaUnita si{kUnitaSI};
    s.impostazioniDefault();
    EXPECT_NEAR(s.passoM, 100.0 / 9.81, 1e-9);
    EXPECT_NEAR(s.passoN, 200.0 / 9.81, 1e-9);
    EXPECT_NEAR(s.limiteM, 1000.0 / 9.81, 1e-9);
    EXPECT_NEAR(s.limiteN, 3500.0 / 9.81, 1e-9);
}

TEST_F(ImpostazioniDominioTest, LayoutFieldByField) {
    s.impostazioniDefault();
    s.coloreAssi = 0x010203;
    s.tipoDominio = 2;
    s.sistemaRiferimento = 0;
    s.coloreCampi = 0x0A0B0C;
    s.numMeridiani = 50;
    s.puntiPerCampo = 20;
    s.passoM = 12.5;
    s.rapportoMN = 7.25;
    s.vediPunti = 1;
    s.verificheInRelazione = 1;
    s.limiteM = 333.0;
    s.limiteN = 444.0;
    s.vediNumeriGriglia = 0;
    s.vediSupEccentricita = 1;
    ASSERT_TRUE(s.scriviImpostazioni());
    const auto b = bytes();
    ASSERT_EQ(b.size(), 146u);
    EXPECT_EQ(campo<std::int32_t>(b, 8), 0x010203);
    EXPECT_EQ(campo<std::int32_t>(b, 20), 2);
    EXPECT_EQ(campo<std::int32_t>(b, 24), 0);
    EXPECT_EQ(campo<std::int32_t>(b, 40), 0x0A0B0C);
    EXPECT_EQ(campo<std::int32_t>(b, 44), 50);
    // puntiPerCampo and rapportoMN are each followed by three copies.
    for (std::size_t o : {48u, 52u, 56u, 60u}) EXPECT_EQ(campo<std::int32_t>(b, o), 20) << o;
    EXPECT_EQ(campo<double>(b, 64), 12.5);
    for (std::size_t o : {80u, 88u, 96u, 104u}) EXPECT_EQ(campo<double>(b, o), 7.25) << o;
    EXPECT_EQ(b[112], 1);  // vediPunti
    EXPECT_EQ(b[121], 1);  // verificheInRelazione
    EXPECT_EQ(campo<double>(b, 122), 333.0);
    EXPECT_EQ(campo<double>(b, 130), 444.0);
    EXPECT_EQ(b[138], 0);  // vediNumeriGriglia
    EXPECT_EQ(b[143], 1);  // vediSupEccentricita
}

TEST_F(ImpostazioniDominioTest, RoundTripKeepsEveryMember) {
    s.impostazioniDefault();
    s.impostaColori(ImpostazioniDominio::coloriPredefiniti(true));
    s.tipoDominio = 3;
    s.sistemaRiferimento = 0;
    s.numMeridiani = 50;
    s.puntiPerCampo = 20;
    s.passoM = 11;
    s.passoN = 22;
    s.rapportoMN = 3.5;
    s.limiteM = 44;
    s.limiteN = 55;
    std::uint8_t* flags[] = {&s.vediPunti,      &s.vediValori,        &s.vediEtichetta,     &s.vediCampi,
                             &s.vediVerifiche,  &s.vediGriglia,       &s.vediNumeriGriglia, &s.vediMeridiani,
                             &s.vediSuperficie, &s.vediSfere,         &s.vediCurveNCost,    &s.vediPianoNrd,
                             &s.vediTutteVerifiche, &s.vediEccentricita, &s.vediSupEccentricita,
                             &s.verificheInRelazione};
    for (auto* f : flags) *f = static_cast<std::uint8_t>(1 - *f);
    ASSERT_TRUE(s.scriviImpostazioni());

    ImpostazioniDominio l;
    l.fileImpostazioni = s.fileImpostazioni;
    l.impostazioniDefault();
    ASSERT_EQ(l.leggiImpostazioni(), 1);
    EXPECT_EQ(l.colori(), s.colori());
    EXPECT_EQ(l.tipoDominio, 3);
    EXPECT_EQ(l.sistemaRiferimento, 0);
    EXPECT_EQ(l.numMeridiani, 50);
    EXPECT_EQ(l.puntiPerCampo, 20);
    EXPECT_EQ(l.passoM, 11);
    EXPECT_EQ(l.passoN, 22);
    EXPECT_EQ(l.rapportoMN, 3.5);
    EXPECT_EQ(l.limiteM, 44);
    EXPECT_EQ(l.limiteN, 55);
    std::uint8_t* letti[] = {&l.vediPunti,      &l.vediValori,        &l.vediEtichetta,     &l.vediCampi,
                             &l.vediVerifiche,  &l.vediGriglia,       &l.vediNumeriGriglia, &l.vediMeridiani,
                             &l.vediSuperficie, &l.vediSfere,         &l.vediCurveNCost,    &l.vediPianoNrd,
                             &l.vediTutteVerifiche, &l.vediEccentricita, &l.vediSupEccentricita,
                             &l.verificheInRelazione};
    for (std::size_t i = 0; i < std::size(flags); ++i) EXPECT_EQ(*letti[i], *flags[i]) << i;

    // The viewer opening on this file keeps it and writes it back unchanged.
    const auto prima = bytes();
    l.caricaImpostazioni();
    EXPECT_EQ(l.numMeridiani, 50);
    EXPECT_EQ(bytes(), prima);
}

// A file of version 105 has no vediSupEccentricita: it is read without that
// byte, stays valid, and is rewritten in the current format.
TEST_F(ImpostazioniDominioTest, Version105FileIsValidWithoutTheLastByte) {
    s.impostazioniDefault();
    s.numMeridiani = 50;
    ASSERT_TRUE(s.scriviImpostazioni());
    auto b = bytes();
    scriviCampo<std::int32_t>(b, 0, 105);
    b.erase(b.begin() + 143);  // the byte before the trailer
    ASSERT_EQ(b.size(), 145u);
    scriviByteFile(s.fileImpostazioni, b);

    ImpostazioniDominio l;
    l.fileImpostazioni = s.fileImpostazioni;
    l.impostazioniDefault();
    l.vediSupEccentricita = 0;
    EXPECT_EQ(l.leggiImpostazioni(), 1);
    EXPECT_EQ(l.numMeridiani, 50);
    EXPECT_EQ(l.vediSupEccentricita, 0);
    l.caricaImpostazioni();
    EXPECT_EQ(bytes().size(), 146u);
    EXPECT_EQ(campo<std::int32_t>(bytes(), 0), 106);
}

// A file whose trailer is missing or not 12 is invalid: the viewer takes the
// defaults and replaces the file.
TEST_F(ImpostazioniDominioTest, InvalidTrailerGivesTheDefaults) {
    s.impostazioniDefault();
    s.numMeridiani = 50;
    ASSERT_TRUE(s.scriviImpostazioni());
    auto sbagliato = bytes();
    scriviCampo<std::int16_t>(sbagliato, 144, 13);
    auto corto = bytes();
    corto.resize(120);
    for (const auto& b : {sbagliato, corto}) {
        scriviByteFile(s.fileImpostazioni, b);
        ImpostazioniDominio l;
        l.fileImpostazioni = s.fileImpostazioni;
        EXPECT_EQ(l.leggiImpostazioni(), 0);
        l.caricaImpostazioni();
        EXPECT_EQ(l.numMeridiani, 100);
        EXPECT_EQ(bytes().size(), 146u);
        EXPECT_EQ(campo<std::int32_t>(bytes(), 44), 100);
    }
}

// A file the viewer did not write: a repeated copy that differs from the
// field before it, a switch holding a byte other than 0 and 1. It is read as
// invalid, like one without its trailer: the viewer takes the defaults and
// writes its own file. Before, the last copy and any byte but 0 were taken.
TEST_F(ImpostazioniDominioTest, AFileTheViewerDidNotWriteGivesTheDefaults) {
    s.impostazioniDefault();
    s.numMeridiani = 50;
    ASSERT_TRUE(s.scriviImpostazioni());
    const auto valido = bytes();
    const struct {
        const char* nome;
        std::function<void(std::vector<unsigned char>&)> guasta;
    } casi[] = {
        {"points per field, last copy 256", [](auto& b) { scriviCampo<std::int32_t>(b, 60, 256); }},
        {"points per field, first copy 4", [](auto& b) { scriviCampo<std::int32_t>(b, 52, 4); }},
        {"scale ratio, second copy 5.5", [](auto& b) { scriviCampo<double>(b, 96, 5.5); }},
        {"points shown, 233", [](auto& b) { b[112] = 233; }},
        {"eccentricity surface, 2", [](auto& b) { b[143] = 2; }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto b = valido;
        c.guasta(b);
        scriviByteFile(s.fileImpostazioni, b);
        ImpostazioniDominio l;
        l.fileImpostazioni = s.fileImpostazioni;
        EXPECT_EQ(l.leggiImpostazioni(), 0);
        l.caricaImpostazioni();
        ImpostazioniDominio predefinite;
        predefinite.impostazioniDefault();
        predefinite.fileImpostazioni = l.fileImpostazioni;
        EXPECT_TRUE(l == predefinite);
        EXPECT_EQ(campo<std::int32_t>(bytes(), 44), 100);
        scriviByteFile(s.fileImpostazioni, valido);  // the file as the viewer wrote it reads back whole
        EXPECT_EQ(l.leggiImpostazioni(), 1);
        EXPECT_EQ(l.numMeridiani, 50);
    }
}

// A settings file far larger than the record (60 GB, sparse: all zeros, or
// the valid record of another user followed by zeros) is refused from its
// size with one message that names it, and the defaults are taken. Before,
// the zeros gave the defaults without a word and the valid head was read.
// It is written over only when the user says Yes to the question that names
// it (it was replaced by the 146 bytes of the defaults without a word); a No
// holds until the program ends, and the refusal is said once however often
// the viewers read the file.
TEST_F(ImpostazioniDominioTest, AnOversizeFileIsRefusedFromItsSizeNamingItAndKeptUnlessTheUserSaysYes) {
    constexpr std::uintmax_t kSessantaGiga = 60'000'000'000ull;
    s.impostazioniDefault();
    s.numMeridiani = 50;
    ASSERT_TRUE(s.scriviImpostazioni());
    const auto valido = bytes();
    int n = 0;
    for (const auto& testa : {std::vector<unsigned char>{}, valido})
        for (const int risposta : {Id::No, Id::Yes}) {
            SCOPED_TRACE(std::to_string(testa.size()) + (risposta == Id::Yes ? " Yes" : " No"));
            // Each case on a file of its own: the program remembers a No and a refusal said.
            const std::string file = t.file("Dati_cfg_dominio" + std::to_string(++n) + ".qv2");
            scriviByteFile(file, testa);
            fs::resize_file(file, kSessantaGiga);
            r.boxes.clear();
            r.rispostaPredefinita = risposta;
            ImpostazioniDominio l;
            l.fileImpostazioni = file;
            l.caricaImpostazioni();
            EXPECT_EQ(l.numMeridiani, 100);
            ASSERT_EQ(r.boxes.size(), 2u);
            EXPECT_EQ(r.boxes[0].chiave, 30640);
            EXPECT_NE(r.boxes[0].testo.find(file), std::string::npos) << r.boxes[0].testo;
            EXPECT_EQ(r.boxes[1].chiave, 32781);
            EXPECT_EQ(r.boxes[1].testo, "Il file " + file +
                                            " non \xE8 stato letto: scrivendovi le impostazioni se ne perde tutto il "
                                            "contenuto. Vuoi sovrascriverlo?");
            if (risposta == Id::Yes) {
                EXPECT_EQ(leggiByteFile(file).size(), 146u);  // the defaults written in its place
                continue;
            }
            EXPECT_EQ(fs::file_size(file), kSessantaGiga);
            // A change of a setting and a second viewer: no word, the file kept.
            r.boxes.clear();
            l.vediPunti = 1;
            EXPECT_FALSE(l.scriviImpostazioni());
            ImpostazioniDominio altra;
            altra.fileImpostazioni = file;
            altra.caricaImpostazioni();
            EXPECT_EQ(altra.numMeridiani, 100);
            EXPECT_TRUE(r.boxes.empty());
            EXPECT_EQ(fs::file_size(file), kSessantaGiga);
        }
}

// Values a damaged file may hold go back to their defaults one by one; the
// others are kept.
TEST_F(ImpostazioniDominioTest, DamagedValuesFallBackToTheirDefaults) {
    struct Caso {
        const char* nome;
        void (*guasta)(ImpostazioniDominio&);
        bool (*corretto)(const ImpostazioniDominio&);
    };
    const Caso casi[] = {
        {"0 meridians", [](ImpostazioniDominio& d) { d.numMeridiani = 0; },
         [](const ImpostazioniDominio& d) { return d.numMeridiani == 100; }},
        {"huge meridians", [](ImpostazioniDominio& d) { d.numMeridiani = 2000000000; },
         [](const ImpostazioniDominio& d) { return d.numMeridiani == 100; }},
        {"0 points", [](ImpostazioniDominio& d) { d.puntiPerCampo = 0; },
         [](const ImpostazioniDominio& d) { return d.puntiPerCampo == 40; }},
        {"negative points", [](ImpostazioniDominio& d) { d.puntiPerCampo = -5; },
         [](const ImpostazioniDominio& d) { return d.puntiPerCampo == 40; }},
        {"ratio 0", [](ImpostazioniDominio& d) { d.rapportoMN = 0; },
         [](const ImpostazioniDominio& d) { return d.rapportoMN == 5.0; }},
        {"ratio NaN", [](ImpostazioniDominio& d) { d.rapportoMN = std::nan(""); },
         [](const ImpostazioniDominio& d) { return d.rapportoMN == 5.0; }},
        {"step 0", [](ImpostazioniDominio& d) { d.passoM = 0; },
         [](const ImpostazioniDominio& d) { return d.passoM == 100.0; }},
        {"step infinite", [](ImpostazioniDominio& d) { d.passoN = INFINITY; },
         [](const ImpostazioniDominio& d) { return d.passoN == 200.0; }},
        {"limit negative", [](ImpostazioniDominio& d) { d.limiteM = -1; },
         [](const ImpostazioniDominio& d) { return d.limiteM == 1000.0; }},
        {"limit huge", [](ImpostazioniDominio& d) { d.limiteN = 1e300; },
         [](const ImpostazioniDominio& d) { return d.limiteN == 3500.0; }},
        {"domain type 7", [](ImpostazioniDominio& d) { d.tipoDominio = 7; },
         [](const ImpostazioniDominio& d) { return d.tipoDominio == 0; }},
        {"axis system -1", [](ImpostazioniDominio& d) { d.sistemaRiferimento = -1; },
         [](const ImpostazioniDominio& d) { return d.sistemaRiferimento == 1; }},
        {"axis system 5", [](ImpostazioniDominio& d) { d.sistemaRiferimento = 5; },
         [](const ImpostazioniDominio& d) { return d.sistemaRiferimento == 1; }},
    };
    for (const Caso& c : casi) {
        s.impostazioniDefault();
        s.puntiPerCampo = s.puntiPerCampo == 40 ? 30 : s.puntiPerCampo;  // a kept value
        s.coloreSfondo = 0x123456;
        c.guasta(s);
        ASSERT_TRUE(s.scriviImpostazioni());
        ImpostazioniDominio l;
        l.fileImpostazioni = s.fileImpostazioni;
        l.caricaImpostazioni();
        EXPECT_TRUE(c.corretto(l)) << c.nome;
        EXPECT_EQ(l.coloreSfondo, 0x123456u) << c.nome;
        if (std::string(c.nome).find("points") == std::string::npos) {
            EXPECT_EQ(l.puntiPerCampo, 30) << c.nome;
        }
    }
    // The extremes the dialog accepts are kept.
    s.impostazioniDefault();
    s.numMeridiani = 1;
    s.puntiPerCampo = 1000;
    s.rapportoMN = 0.1;
    s.passoM = 0.1;
    s.limiteN = 10000000.0;
    EXPECT_FALSE(s.correggiValori());
}

TEST_F(ImpostazioniDominioTest, UnwritableFileIsSaid) {
    s.fileImpostazioni = t.file("manca/Dati_cfg_dominio.qv2");
    EXPECT_FALSE(s.scriviImpostazioni());
    EXPECT_TRUE(r.mostrata(10317));
}

TEST_F(ImpostazioniDominioTest, ColourPresets) {
    const auto bianco = ImpostazioniDominio::coloriPredefiniti(false);
    ImpostazioniDominio d;
    d.impostazioniDefault();
    EXPECT_EQ(d.colori(), bianco);  // the white preset equals the defaults
    const auto nero = ImpostazioniDominio::coloriPredefiniti(true);
    EXPECT_EQ(nero.sfondo, 0x000000u);
    EXPECT_EQ(nero.assi, 0xAAAA00u);
    EXPECT_EQ(nero.superficie, 0x808080u);
    EXPECT_EQ(nero.curveNCost, 0xFFFF00u);
    EXPECT_EQ(nero.meridiani, 0xC0C0C0u);
    EXPECT_EQ(nero.pianoNrd, 0xFF00FFu);
}

}  // namespace
