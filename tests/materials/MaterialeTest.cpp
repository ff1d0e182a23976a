/*
 * Tests the material element through its 1272-byte binary record, byte by byte, along with the
 * reading of every older record version and of the legacy layout. It also covers the corrections
 * and defaults a load applies, the defaults under each design code and unit system, the phi
 * factor, and the editing windows. kReali, kInteri and kByte give each field's offset in the
 * current record. immagine builds the expected record from these tables, and recordVersione and
 * corpoPrecedente cut it to an older version. The MaterialeTest fixture writes the bytes to a file
 * and loads them, and EditorProva scripts the windows through installaEditorMateriale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "foundations/FormuleCls.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "materials/EditorMateriale.h"
#include "materials/DialogoMateriale.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "tests/materials/SupportoMateriali.h"
#include "tests/support/TestEnv.h"

namespace {

using VM = ValoriMateriale;

// The current layout, offset by offset.
struct CampoReale {
    // Offset of a double field, stored as a pointer to member so that one table drives both
    // building the image and comparing loaded values.
    std::size_t offset;
    double VM::*campo;
};
// E appears twice, at 193 and 269, because the record stores the one member in both places.
// Offsets no table lists are written elsewhere in immagine or stay zero.
const CampoReale kReali[] = {
    {93, &VM::Rck},
    {109, &VM::coeN},
    {117, &VM::tensAmmCls},
    {125, &VM::tensAmmAcc},
    {133, &VM::tensAmmStaffe},
    {145, &VM::dimTr},
    {153, &VM::tauTorTA},
    {161, &VM::percTor},
    {169, &VM::fyk},
    {177, &VM::Es},
    {185, &VM::fyks},
    {193, &VM::E},
    {201, &VM::poisson},
    {209, &VM::alfaTermico},
    {217, &VM::pesoSpecifico},
    {225, &VM::G},
    {237, &VM::epsCu},
    {245, &VM::epsC0},
    {253, &VM::epsSu},
    {261, &VM::Rcm},
    {269, &VM::E},
    {277, &VM::fck},
    {285, &VM::fcd},
    {293, &VM::fctk},
    {301, &VM::fctd},
    {309, &VM::fctm},
    {317, &VM::fcfm},
    {325, &VM::f2},
    {333, &VM::fyd},
    {341, &VM::fbd},
    {349, &VM::K},
    {357, &VM::fyds},
    {365, &VM::tauC0},
    {373, &VM::tauC1},
    {389, &VM::fcm},
    {397, &VM::gammaC},
    {405, &VM::gammaS},
    {463, &VM::esponenteParabola},
    {472, &VM::beta1},
    {480, &VM::phiTrazione},
    {488, &VM::phiStaffe},
    {496, &VM::phiSpirale},
    {504, &VM::phiTaglioTorsione},
    {512, &VM::epsTy},
    {520, &VM::epsTt},
    {532, &VM::lambdaCls},
    {541, &VM::alfaRidFc},
    {838, &VM::E2},
    {846, &VM::poisson2},
    {854, &VM::alfaTermico2},
    {862, &VM::G2},
    {870, &VM::E3},
    {878, &VM::poisson3},
    {886, &VM::alfaTermico3},
    {894, &VM::G3},
    {906, &VM::angoloMateriale},
    {1166, &VM::legnoE90},
    {1190, &VM::legnoDensita},
};
// Same pairing for int32 fields.
struct CampoIntero {
    std::size_t offset;
    std::int32_t VM::*campo;
};
const CampoIntero kInteri[] = {
    {89, &VM::tipo},
    {141, &VM::ridTens},
    {233, &VM::GDiverso},
    {381, &VM::classeCls},
    {385, &VM::tipoAcciaioBarr},
    {413, &VM::leggeCls},
    {417, &VM::leggeAcciaio},
    {528, &VM::fctSpecificato},
    {902, &VM::tipoOrtotropia},
    {998, &VM::legnoParametro},
    {1248, &VM::tipoAcciaioTg},
};
// Same pairing for one-byte fields.
struct CampoByte {
    std::size_t offset;
    std::uint8_t VM::*campo;
};
const CampoByte kByte[] = {
    {421, &VM::calcAutoCls},    {422, &VM::calcAutoAcciaio},   {471, &VM::limiteDefCompressione},
    {540, &VM::limiteRadiceFc}, {837, &VM::verTensSempreParz}, {1214, &VM::legnoOpzione1},
    {1247, &VM::legnoOpzione2},
};

// End of the record of each version (the current layout cut short).
std::size_t fineRecord(int versione) {
    // Record length of each version, where the current layout is cut; 136 and 137 both end at 914.
    // An unlisted version gives 0, which is an empty record.
    struct Fine {
        int versione;
        std::size_t fine;
    };
    const Fine fini[] = {{123, 237},  {124, 365},  {125, 381},  {126, 385}, {127, 389}, {128, 397},
                         {129, 413},  {130, 528},  {131, 541},  {132, 549}, {133, 837}, {134, 838},
                         {135, 906},  {136, 914},  {137, 914},  {138, 938}, {139, 994}, {140, 998},
                         {141, 1215}, {142, 1247}, {143, 1248}, {144, 1272}};
    for (const auto& f : fini)
        if (f.versione == versione) return f.fine;
    return 0;
}

template <class T>
void metti(std::vector<unsigned char>& img, std::size_t offset, T v) {
    // Copies the value in the machine's byte order; the version bytes the first test spells out
    // require this order to be little-endian.
    std::memcpy(img.data() + offset, &v, sizeof v);
}

void mettiTesto(std::vector<unsigned char>& img, std::size_t offset, const std::string& s, std::size_t n) {
    // Copies at most n bytes and no terminator. The image is zero-filled, so a shorter text ends
    // in zeros and a longer one is cut.
    std::memcpy(img.data() + offset, s.data(), std::min(s.size(), n));
}

// The record of a material as the layout table places it.
std::vector<unsigned char> immagine(const Materiale& m) {
    // Version 144 at offset 0, the name (29 bytes) at 4, the ID at 34, the description (50 bytes)
    // at 38 and the spare 44.0 at 101; fields no writer places stay zero.
    std::vector<unsigned char> img(1272, 0);
    metti<std::int32_t>(img, 0, 144);
    mettiTesto(img, 4, m.nome, 29);
    metti<std::int32_t>(img, 34, m.ID_El);
    mettiTesto(img, 38, m.descrizione, 50);
    metti(img, 101, 44.0);
    for (const auto& c : kReali) metti(img, c.offset, m.*c.campo);
    for (const auto& c : kInteri) metti(img, c.offset, m.*c.campo);
    for (const auto& c : kByte) metti(img, c.offset, m.*c.campo);
    mettiTesto(img, 423, m.nomeAltroCls, 20);
    mettiTesto(img, 443, m.nomeAltroAcciaioBarre, 20);
    // Four tables of nine doubles, table after table, from 549 up to 837.
    for (std::size_t t = 0; t < 4; ++t)
        for (std::size_t i = 0; i < 9; ++i) metti(img, 549 + 8 * (9 * t + i), m.tabelle[t][i]);
    // The file holds a, b, a/b, but parametri139 holds a, a/b, b, so file slot 1 takes member 2
    // and file slot 2 takes member 1.
    const std::size_t ordine139[] = {0, 2, 1, 3, 4, 5, 6};  // a, b, a/b, c, c/d, d, e
    for (std::size_t i = 0; i < 7; ++i) metti(img, 938 + 8 * i, m.parametri139[ordine139[i]]);
    metti(img, 994, static_cast<std::int32_t>(m.colore));
    mettiTesto(img, 1002, m.legnoClasse, 99);
    for (std::size_t i = 0; i < 6; ++i) metti(img, 1102 + 8 * i, m.legnoResistenze[i]);
    metti(img, 1206, m.legnoValori[0]);
    // legnoValori[0] sits apart at 1206; the other four follow at 1215, 1223, 1231 and 1239.
    for (std::size_t i = 1; i < 5; ++i) metti(img, 1215 + 8 * (i - 1), m.legnoValori[i]);
    mettiTesto(img, 1252, m.nomeAltroAcciaioStaffe, 20);
    return img;
}

// Every field a value of its own, so that a field written at the wrong place shows.
void valoriDistinti(Materiale& m) {
    // Each double first gets 1000 plus its offset plus 0.25 (Rck becomes 1093.25), so a field read
    // from the wrong place shows.
    for (const auto& c : kReali) m.*c.campo = 1000.0 + static_cast<double>(c.offset) + 0.25;
    // The fields the material window shows lie within its ranges, each at
    // its own share of the range, since the reader holds a material to them.
    const auto& campi = campiMateriale(true);
    for (std::size_t i = 0; i < campi.size(); ++i) {
        const CampoMateriale& c = campi[i];
        // For n fields, quota runs from 0.05 + 0.8/(n+1) up to 0.05 + 0.8n/(n+1). Every value lies
        // within 5% to 85% of its shown range, and no two share a share.
        const double quota = 0.05 + 0.8 * static_cast<double>(i + 1) / static_cast<double>(campi.size() + 1);
        m.*c.campo = valoreInterno(c, minimoMostrato(c) + quota * (massimoMostrato(c) - minimoMostrato(c)));
    }
    for (const auto& c : kInteri) m.*c.campo = static_cast<std::int32_t>(c.offset);
    // Byte fields keep only the low eight bits of their offset, so 421 gives 165.
    for (const auto& c : kByte) m.*c.campo = static_cast<std::uint8_t>(c.offset & 0xFF);
    for (std::size_t t = 0; t < 4; ++t)
        for (std::size_t i = 0; i < 9; ++i) m.tabelle[t][i] = 5000.0 + static_cast<double>(9 * t + i);
    for (std::size_t i = 0; i < 7; ++i) m.parametri139[i] = 100.0 + static_cast<double>(i);
    for (std::size_t i = 0; i < 6; ++i) m.legnoResistenze[i] = 200.0 + static_cast<double>(i);
    for (std::size_t i = 0; i < 5; ++i) m.legnoValori[i] = 300.0 + static_cast<double>(i);
    m.descrizione = "Pilastri piano terra";
    m.colore = 0x00123456;
    m.nomeAltroCls = "Cls speciale";
    m.nomeAltroAcciaioBarre = "Barre speciali";
    m.nomeAltroAcciaioStaffe = "Staffe speciali";
    m.legnoClasse = "GL24h";
}

// Prefixes the current-layout tag that the archive writes before each record.
std::vector<unsigned char> conTag(const std::vector<unsigned char>& record) {
    Byte b;
    b.f32(123456.0f);
    b.b.insert(b.b.end(), record.begin(), record.end());
    return b.b;
}

// A current record of an older version: the layout cut at that version's end.
std::vector<unsigned char> recordVersione(const Materiale& m, int versione) {
    // Puts the older version number in the first word and cuts the record at that version's end,
    // so fields added later are absent.
    auto img = immagine(m);
    metti<std::int32_t>(img, 0, versione);
    img.resize(fineRecord(versione));
    return img;
}

// A legacy body: version, description, then the current layout from offset 89 as far as the version reaches.
std::vector<unsigned char> corpoPrecedente(const Materiale& m, int versione) {
    // After the version, the legacy body carries only the description, in 51 bytes, where the
    // current record has name, ID and a 50-byte description. From offset 89 the two layouts agree
    // up to the version's end.
    const auto img = immagine(m);
    Byte b;
    b.i32(versione).testo(m.descrizione, 51);
    b.b.insert(b.b.end(), img.begin() + 89, img.begin() + static_cast<std::ptrdiff_t>(fineRecord(versione)));
    return b.b;
}

std::vector<unsigned char> conTagPrecedente(const std::string& nome,
                                            const std::vector<unsigned char>& corpo) {
    Byte b;
    // Legacy tag 1234.0, the name in 13 bytes, ID 5 and 20 zero bytes, followed by the body.
    b.f32(1234.0f).testo(nome, 13).i32(5).zeri(20);
    b.b.insert(b.b.end(), corpo.begin(), corpo.end());
    return b.b;
}

class MaterialeTest : public ::testing::Test {
  protected:
    TestCartella cartella;
    RisponditoreTest risponditore;
    UnitaProva unita{1};
    FrameMateriali frame{2};

    // The test folder becomes the job's work folder before each test.
    void SetUp() override { frame.cartellaLavoro = cartella.percorso(); }

    // Writes the bytes to a.mtr and loads it into g, replacing its contents. It then finds the
    // material by name without regard to case, or returns null when the load kept no such element.
    Materiale* carica(GestMateriali& g, const std::vector<unsigned char>& byte, const std::string& nome) {
        scriviByteFile(cartella.file("a.mtr"), byte);
        g.caricaArchivio(cartella.file("a.mtr"));
        return g.cercaMateriale(nome);
    }
};

// Base keeps its defaults with a fixed colour, and Speciale gets distinct values. The saved file
// must equal both images with their tags, load back to equal data, and save again to identical
// bytes.
TEST_F(MaterialeTest, ArchiveOfTwoMaterialsMatchesTheLayoutByteForByte) {
    ArchivioMateriali g(&frame);
    auto* base = static_cast<Materiale*>(g.getNewPoint());
    base->nome = "Base";
    base->colore = 0x00020304;
    g.inserisci(base);
    auto* speciale = static_cast<Materiale*>(g.getNewPoint());
    valoriDistinti(*speciale);
    speciale->nome = "Speciale";
    g.inserisci(speciale);
    ASSERT_EQ(g.salvaArchivio(cartella.file("a.mtr")), 1);

    auto atteso = conTag(immagine(*base));
    const auto secondo = conTag(immagine(*speciale));
    atteso.insert(atteso.end(), secondo.begin(), secondo.end());
    const auto scritto = leggiByteFile(cartella.file("a.mtr"));
    ASSERT_EQ(scritto.size(), 2u * 1276u);  // tag and record per material
    EXPECT_EQ(scritto, atteso);
    // version 144 and the spare 44.0 after Rck, spelled out
    EXPECT_EQ(std::vector<unsigned char>(scritto.begin() + 4, scritto.begin() + 8),
              (std::vector<unsigned char>{0x90, 0, 0, 0}));
    EXPECT_EQ(std::vector<unsigned char>(scritto.begin() + 4 + 101, scritto.begin() + 4 + 109),
              (std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 0x46, 0x40}));

    ArchivioMateriali letto(&frame);
    EXPECT_EQ(letto.caricaArchivio(cartella.file("a.mtr")), -1);
    ASSERT_EQ(letto.numeroElementi, 2);
    EXPECT_TRUE(letto.cercaMateriale("speciale")->stessiDati(*speciale));
    EXPECT_TRUE(letto.cercaMateriale("BASE")->stessiDati(*base));
    ASSERT_EQ(letto.salvaArchivio(cartella.file("b.mtr")), 1);
    EXPECT_EQ(leggiByteFile(cartella.file("b.mtr")), scritto);
    EXPECT_TRUE(risponditore.boxes.empty());
}

// A 25-character nomeAltroCls is cut to 20 bytes in the file, at offsets 423 to 442, and comes
// back cut.
TEST_F(MaterialeTest, CustomNamesKeepTheirFirst20Bytes) {
    ArchivioMateriali g(&frame);
    auto* m = static_cast<Materiale*>(g.getNewPoint());
    m->nome = "Lungo";
    m->nomeAltroCls = "abcdefghijklmnopqrstuvwxy";  // 25 characters
    g.inserisci(m);
    ASSERT_EQ(g.salvaArchivio(cartella.file("a.mtr")), 1);
    const auto b = leggiByteFile(cartella.file("a.mtr"));
    EXPECT_EQ(std::string(b.begin() + 4 + 423, b.begin() + 4 + 443), "abcdefghijklmnopqrst");
    ArchivioMateriali letto(&frame);
    letto.caricaArchivio(cartella.file("a.mtr"));
    EXPECT_EQ(letto.cercaMateriale("Lungo")->nomeAltroCls, "abcdefghijklmnopqrst");
}

// Each version reads the fields its record reaches and leaves later ones at their defaults.
// angoloMateriale (906) is read from 136, parametri139 (938) from 139, the colour (994) from 140,
// legnoClasse and legnoValori[0] from 141, legnoValori[4] (1239) from 142 and legnoOpzione2 (1247)
// from 143.
TEST_F(MaterialeTest, CurrentRecordVersionGates) {
    ArchivioMateriali g(&frame);
    Materiale fonte(&g);
    valoriDistinti(fonte);
    fonte.nome = "Vecchio";
    const Materiale predefinito(&g);
    for (int v : {136, 138, 139, 140, 141, 142, 143}) {
        SCOPED_TRACE(v);
        const Materiale* m = carica(g, conTag(recordVersione(fonte, v)), "Vecchio");
        ASSERT_NE(m, nullptr);
        EXPECT_DOUBLE_EQ(m->angoloMateriale, fonte.angoloMateriale);
        EXPECT_EQ(m->parametri139, v >= 139 ? fonte.parametri139 : predefinito.parametri139);
        EXPECT_EQ(m->colore == fonte.colore, v >= 140);
        EXPECT_EQ(m->legnoClasse, v >= 141 ? fonte.legnoClasse : "");
        EXPECT_DOUBLE_EQ(m->legnoValori[0], v >= 141 ? fonte.legnoValori[0] : 0.0);
        EXPECT_DOUBLE_EQ(m->legnoValori[4], v >= 142 ? fonte.legnoValori[4] : 0.0);
        EXPECT_EQ(m->legnoOpzione2, v >= 143 ? fonte.legnoOpzione2 : 0);
        // Before 144 the stirrups are B450C whatever the record stores.
        EXPECT_EQ(m->tipoAcciaioTg, kB450C);
        // fyks and fyds are derived again from B450C, and fyds is divided by the gammaS read from
        // the record.
        EXPECT_DOUBLE_EQ(m->fyks, calcFykDaTipoAcc(kB450C));
        EXPECT_DOUBLE_EQ(m->fyds, calcFykDaTipoAcc(kB450C) / fonte.gammaS);
        EXPECT_EQ(m->nomeAltroAcciaioStaffe, "");
    }
    EXPECT_TRUE(risponditore.boxes.empty());
}

// Only version 136 read with unitaTecniche 0 has its concrete stresses multiplied by k. Version
// 137, or technical units, leave them as stored. Only the correction marks the job modified.
TEST_F(MaterialeTest, Version136StressesAreCorrectedOnlyInSIUnits) {
    ArchivioMateriali g(&frame);
    Materiale fonte(&g);
    valoriDistinti(fonte);
    fonte.nome = "Vecchio";
    const double k = 1.019367991845056;
    struct Caso {
        int tecniche;
        int versione;
        bool corretto;
    };
    for (const Caso c : {Caso{1, 136, false}, Caso{0, 136, true}, Caso{0, 137, false}}) {
        SCOPED_TRACE(c.tecniche * 1000 + c.versione);
        // unitaTecniche is global and is set before each load, since the correction depends on it
        // at read time.
        unitaTecniche = c.tecniche;
        frame.modificato = 0;
        const Materiale* m = carica(g, conTag(recordVersione(fonte, c.versione)), "Vecchio");
        const double f = c.corretto ? k : 1.0;
        for (double VM::*campo :
             {&VM::Rck, &VM::Rcm, &VM::E, &VM::G, &VM::fck, &VM::fcm, &VM::fcd, &VM::fctk, &VM::fctd,
              &VM::fctm, &VM::fcfm, &VM::f2, &VM::fbd, &VM::tensAmmCls, &VM::tauC0, &VM::tauC1})
            EXPECT_DOUBLE_EQ(m->*campo, fonte.*campo * f);
        EXPECT_DOUBLE_EQ(m->fyk, fonte.fyk);  // steel is not corrected
        EXPECT_DOUBLE_EQ(m->tensAmmAcc, fonte.tensAmmAcc);
        EXPECT_EQ(frame.modificato, c.corretto ? 1 : 0);
    }
}

// The record is cut at 600 bytes. alfaRidFc (541..548) and tabelle[0][0] (549..556) are read, but
// tabelle[3][8] at 829 and everything after keep their defaults. The material is still kept, and
// the cut is reported as damage.
TEST_F(MaterialeTest, RecordCutShortYieldsTheMaterialWithDefaultsBeyondTheCut) {
    ArchivioMateriali g(&frame);
    Materiale fonte(&g);
    valoriDistinti(fonte);
    fonte.nome = "Tagliato";
    const Materiale predefinito(&g);
    auto byte = conTag(immagine(fonte));
    byte.resize(4 + 600);  // inside the tables
    const Materiale* m = carica(g, byte, "Tagliato");
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(m->alfaRidFc, fonte.alfaRidFc);          // at 541, read
    EXPECT_DOUBLE_EQ(m->tabelle[0][0], fonte.tabelle[0][0]);  // at 549, read
    EXPECT_DOUBLE_EQ(m->tabelle[3][8], predefinito.tabelle[3][8]);
    EXPECT_DOUBLE_EQ(m->E2, predefinito.E2);
    EXPECT_EQ(m->tipoOrtotropia, predefinito.tipoOrtotropia);
    EXPECT_TRUE(risponditore.mostrata(11405));  // the damage is reported
}

// A version 136 legacy body ends at 914, so every field before that offset must come back,
// together with the description and the tables.
TEST_F(MaterialeTest, LegacyBodyAtVersion136ReadsEveryField) {
    ArchivioMateriali g(&frame);
    Materiale fonte(&g);
    valoriDistinti(fonte);
    const Materiale* m = carica(g, conTagPrecedente("Antico", corpoPrecedente(fonte, 136)), "Antico");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->descrizione, fonte.descrizione);
    for (const auto& c : kReali)
        if (c.offset < 914) {
            EXPECT_DOUBLE_EQ(m->*c.campo, fonte.*c.campo) << c.offset;
        }
    for (const auto& c : kInteri)
        if (c.offset < 914) {
            EXPECT_EQ(m->*c.campo, fonte.*c.campo) << c.offset;
        }
    EXPECT_EQ(m->tabelle, fonte.tabelle);
    EXPECT_EQ(m->nomeAltroCls, fonte.nomeAltroCls);
    // The job keeps its code and is not touched.
    EXPECT_EQ(frame.opzioni.norma, 2);
    EXPECT_EQ(frame.modificato, 0);
}

// At 129 the body ends at 413, so gammaC at 397 is read. Fields from leggeCls on take the defaults
// of an ACI 318-08 job, and the bars read as B450C become kGrado40. The orthotropic values copy E
// and G, and the job keeps its code without being marked modified.
TEST_F(MaterialeTest, LegacyBodyAtVersion129UnderAnAmericanCodeGetsTheLaterDefaults) {
    frame.codice = kNormaACI318_08;
    ArchivioMateriali g(&frame);
    Materiale fonte(&g);
    valoriDistinti(fonte);
    fonte.tipoAcciaioBarr = kB450C;
    fonte.fck = daMPa(40.0);
    const Materiale* m = carica(g, conTagPrecedente("Antico", corpoPrecedente(fonte, 129)), "Antico");
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(m->gammaC, fonte.gammaC);  // read at 129
    EXPECT_EQ(m->leggeCls, 0);
    EXPECT_EQ(m->leggeAcciaio, 0);
    EXPECT_EQ(m->limiteDefCompressione, 0);
    EXPECT_EQ(m->tipoAcciaioBarr, kGrado40);
    EXPECT_DOUBLE_EQ(m->esponenteParabola, 2.0);
    EXPECT_DOUBLE_EQ(m->alfaRidFc, 0.85);
    EXPECT_NEAR(m->beta1, 0.85 - 0.05 * 12.0 / 7.0, 1e-9);  // f'c 40 MPa, ACI 318-08 22.2.2.4.3
    EXPECT_DOUBLE_EQ(m->phiSpirale, 0.75);
    EXPECT_DOUBLE_EQ(m->epsTt, 0.005);
    EXPECT_DOUBLE_EQ(m->lambdaCls, 1.0);
    EXPECT_EQ(m->limiteRadiceFc, 1);
    for (const auto& t : m->tabelle)
        for (double v : t) EXPECT_DOUBLE_EQ(v, 0.0);
    EXPECT_EQ(m->verTensSempreParz, 1);
    EXPECT_EQ(m->tipoOrtotropia, 0);
    EXPECT_DOUBLE_EQ(m->E2, m->E);
    EXPECT_DOUBLE_EQ(m->G3, m->G);
    EXPECT_DOUBLE_EQ(m->angoloMateriale, 0.0);
    EXPECT_EQ(frame.opzioni.norma, kNormaACI318_08);
    EXPECT_EQ(frame.modificato, 0);
}

// Before 129 the job itself moves from NTC 2005 to NTC 2008 and is marked modified. The material
// is rebuilt from Rck 350 with the new code's factors: gammaC 1.6 becomes 1.5, and both steels
// become B450C.
TEST_F(MaterialeTest, LegacyBodyBefore129MovesTheJobToNTC2008AndRecomputes) {
    frame.codice = kNormaNTC2005;
    ArchivioMateriali g(&frame);
    Materiale fonte(&g);
    fonte.Rck = 350.0;
    fonte.Rcm = 350.0;
    fonte.gammaC = 1.6;
    const Materiale* m = carica(g, conTagPrecedente("Antico", corpoPrecedente(fonte, 123)), "Antico");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(frame.opzioni.norma, kNormaNTC2008);
    EXPECT_EQ(frame.modificato, 1);
    EXPECT_EQ(m->classeCls, 2530);
    EXPECT_DOUBLE_EQ(m->gammaC, 1.5);
    EXPECT_DOUBLE_EQ(m->gammaS, 1.15);
    EXPECT_EQ(m->tipoAcciaioBarr, kB450C);
    EXPECT_EQ(m->tipoAcciaioTg, kB450C);
    // hand calc, NTC 2008 11.2.10.1, technical units: fck = 0.83 * 350 = 290.5 kg/cm2,
    // fcd = 0.85 * 290.5 / 1.5 = 164.617
    EXPECT_NEAR(m->fck, 290.5, 1e-9);
    EXPECT_NEAR(m->fcd, 164.6167, 1e-4);
    // tauC1 is Rck / 12, as with the default material, where 300 / 12 = 25.
    EXPECT_DOUBLE_EQ(m->tauC1, 350.0 / 12.0);
}

// copiaDatiElemento takes all data but leaves name and ID. stessiDati compares exactly, so adding
// 1e-9 to fcd makes the two differ.
TEST_F(MaterialeTest, CopyTakesEverythingButNameAndId) {
    ArchivioMateriali g(&frame);
    Materiale fonte(&g);
    valoriDistinti(fonte);
    fonte.nome = "Fonte";
    fonte.ID_El = 4;
    Materiale copia(&g);
    copia.nome = "Copia";
    copia.ID_El = 9;
    ASSERT_EQ(copia.copiaDatiElemento(fonte), 1);
    EXPECT_TRUE(copia.stessiDati(fonte));
    EXPECT_DOUBLE_EQ(copia.gammaC, fonte.gammaC);
    EXPECT_DOUBLE_EQ(copia.phiSpirale, fonte.phiSpirale);
    EXPECT_EQ(copia.nomeAltroAcciaioStaffe, fonte.nomeAltroAcciaioStaffe);
    EXPECT_EQ(copia.nome, "Copia");
    EXPECT_EQ(copia.ID_El, 9);
    copia.fcd += 1e-9;
    EXPECT_FALSE(copia.stessiDati(fonte));
}

// Default material under NTC 2008 (code 2), Rck 30 MPa. The code derives fck
// from Rck (fck = 0.83 Rck, NTC 2008 11.2.10.1), so fck is 24.9 MPa, not the
// 25 MPa of the class name.
TEST_F(MaterialeTest, DefaultsUnderNTC2008InTechnicalUnitsMatchHandCalculation) {
    ArchivioMateriali g(&frame);
    const Materiale m(&g);
    EXPECT_DOUBLE_EQ(m.Rck, 300.0);  // 30 MPa with the rounded factor 10
    EXPECT_EQ(m.classeCls, 2530);
    EXPECT_NEAR(m.fck, 249.0, 1e-9);                 // 0.83 * 300
    EXPECT_NEAR(m.fcm, 329.0, 1e-9);                 // (24.9 + 8) * 10
    EXPECT_NEAR(m.fcd, 141.1, 1e-9);                 // 0.85 * 249 / 1.5
    EXPECT_NEAR(m.E, 314471.61, 0.01);               // 10 * 22000 * 3.29^0.3
    EXPECT_NEAR(m.fctm, 25.581, 1e-3);               // 10 * 0.3 * 24.9^(2/3)
    EXPECT_NEAR(m.fctk, 0.7 * m.fctm, 1e-12);        // 17.907
    EXPECT_NEAR(m.fctd, 0.7 * m.fctm / 1.5, 1e-12);  // 11.938
    EXPECT_NEAR(m.fbd, 2.25 * m.fctk / 1.5, 1e-12);  // 26.86
    EXPECT_DOUBLE_EQ(m.f2, m.fcd);
    EXPECT_DOUBLE_EQ(m.epsCu, 0.0035);
    EXPECT_DOUBLE_EQ(m.epsC0, 0.002);
    EXPECT_DOUBLE_EQ(m.coeN, 15.0);
    EXPECT_NEAR(m.fyk, 4587.156, 1e-3);         // 450 MPa * 10.19368
    EXPECT_NEAR(m.fyd, 4587.156 / 1.15, 1e-3);  // 3988.83
    EXPECT_DOUBLE_EQ(m.Es, 2100000.0);
    EXPECT_DOUBLE_EQ(m.epsSu, 0.0675);  // B450C under NTC 2008
    EXPECT_DOUBLE_EQ(m.K, 1.15);
    EXPECT_DOUBLE_EQ(m.tensAmmCls, 93.75);  // 0.3125 * 300
    EXPECT_DOUBLE_EQ(m.tauC1, 25.0);        // 300 / 12
    EXPECT_DOUBLE_EQ(m.tensAmmAcc, 2600.0);
    EXPECT_DOUBLE_EQ(m.pesoSpecifico, 2500.0);
    EXPECT_DOUBLE_EQ(m.poisson, 0.2);
    EXPECT_DOUBLE_EQ(m.alfaTermico, 1e-5);
    EXPECT_DOUBLE_EQ(m.E2, m.E);
    EXPECT_DOUBLE_EQ(m.alfaTermico3, m.alfaTermico);
    EXPECT_EQ(m.tipoAcciaioBarr, kB450C);
    EXPECT_EQ(m.tipoAcciaioTg, kB450C);
    EXPECT_EQ(m.leggeCls, 1);
    EXPECT_EQ(m.verTensSempreParz, 1);
    EXPECT_DOUBLE_EQ(m.parametri139[1], 5.0);   // a / b
    EXPECT_DOUBLE_EQ(m.parametri139[4], 15.0);  // c / d
}

// With unitaTecniche 0 set before the material is built, the defaults come out in SI units;
// inMPaSI turns them into MPa for comparison with the same hand values.
TEST_F(MaterialeTest, DefaultsUnderNTC2008InSIUnitsMatchHandCalculation) {
    unitaTecniche = 0;
    ArchivioMateriali g(&frame);
    const Materiale m(&g);
    EXPECT_NEAR(inMPaSI(m.Rck), 30.0, 1e-9);
    EXPECT_NEAR(inMPaSI(m.fck), 24.9, 1e-9);               // 0.83 * 30
    EXPECT_NEAR(inMPaSI(m.fcd), 0.85 * 24.9 / 1.5, 1e-9);  // 14.11 MPa
    EXPECT_NEAR(inMPaSI(m.fcm), 32.9, 1e-9);
    EXPECT_NEAR(inMPaSI(m.E), 31447.16, 0.01);        // 22000 * (32.9 / 10)^0.3
    EXPECT_NEAR(inMPaSI(m.fctm), 2.5581, 1e-4);       // 0.3 * 24.9^(2/3)
    EXPECT_NEAR(inMPaSI(m.fyd), 450.0 / 1.15, 1e-9);  // 391.30 MPa
    EXPECT_NEAR(inMPaSI(m.Es), 206000.0, 1e-6);
    EXPECT_NEAR(m.pesoSpecifico, 25000.0 * 0.1019367991845056, 1e-9);
}

// Under ACI 318-08 the default bars are kGrado40 and the stirrups kGrado60, and epsTy is derived
// from the bars' fy.
TEST_F(MaterialeTest, CalcPhiUnderACI31808) {
    frame.codice = kNormaACI318_08;
    ArchivioMateriali g(&frame);
    const Materiale m(&g);
    EXPECT_EQ(m.tipoAcciaioBarr, kGrado40);
    EXPECT_EQ(m.tipoAcciaioTg, kGrado60);  // the grade of the 420 MPa stirrup default
    EXPECT_NEAR(inMPaSI(m.fyks), 420.0, 1e-9);
    // epsTy = fy / Es = 280 / 200000 (ACI 318-08 10.3.3)
    ASSERT_NEAR(m.epsTy, 0.0014, 1e-12);
    struct Caso {
        double eps;
        int tipo;
        double phi;
    };
    // ACI 318-08 9.3.2: 0.90 tension-controlled, 0.65 tied, 0.75 spiral, linear between,
    // rising with the strain (R9.3.2: phi = 0.65 + 0.25 (et - ety) / (0.005 - ety)); the
    // middle of the transition (0.0032) cannot tell the direction, 0.002 and 0.0045 can:
    // 0.65 + 0.25 x 0.0006 / 0.0036 = 0.691667, 0.75 + 0.15 x 0.0031 / 0.0036 = 0.879167.
    const Caso casi[] = {{0.005, 0, 0.9},
                         {0.01, 1, 0.9},
                         {0.0014, 0, 0.65},
                         {0.001, 0, 0.65},
                         {0.0014, 1, 0.75},
                         {0.0032, 0, 0.775},
                         {0.0032, 1, 0.825},
                         {0.002, 0, 0.65 + 0.25 * 0.0006 / 0.0036},
                         {0.0045, 1, 0.75 + 0.15 * 0.0031 / 0.0036}};
    // Type 0 is tied and 1 is spiral. The transition runs from epsTy 0.0014 to 0.005, so at 0.0032
    // the fraction is 0.0018 / 0.0036 = 0.5, giving 0.65 + 0.125 = 0.775 for tied and 0.75 + 0.075
    // = 0.825 for spiral.
    for (const auto& c : casi) EXPECT_NEAR(m.calcPhi(c.eps, c.tipo), c.phi, 1e-12) << c.eps << " " << c.tipo;
}

// The code is read when a Materiale is built, so changing frame.codice between constructions gives
// each code's defaults from the same archive.
TEST_F(MaterialeTest, PhiSpiralIs070OutsideACI31808) {
    frame.codice = kNormaACI318_05;
    ArchivioMateriali g(&frame);
    const Materiale m(&g);
    EXPECT_DOUBLE_EQ(m.phiSpirale, 0.70);
    frame.codice = kNormaCIRSOC201;
    EXPECT_EQ(Materiale(&g).tipoAcciaioBarr, kADN420);
    frame.codice = kNormaNCh430;
    EXPECT_EQ(Materiale(&g).tipoAcciaioBarr, kA44_28H);
}

// With kAcciaioUtente the stirrup steel's name is the custom text, not a standard grade.
TEST_F(MaterialeTest, SteelNames) {
    ArchivioMateriali g(&frame);
    Materiale m(&g);
    EXPECT_EQ(m.nomeAcciaioBarre(), "B450C");
    m.tipoAcciaioTg = kAcciaioUtente;
    m.nomeAltroAcciaioStaffe = "Inox";
    EXPECT_EQ(m.nomeAcciaioStaffe(), "Inox");
}

// Scripted windows: the name window types a name and a description, the
// material window answers from a queue.
class EditorProva : public EditorMateriale {
  public:
    // Installs itself as the editor and puts back the one it replaced when destroyed, so no test
    // leaves it installed.
    EditorProva() : precedente(installaEditorMateriale(this)) {}
    ~EditorProva() override { installaEditorMateriale(precedente); }
    // Counts calls, types the name Nuovo and the description Fondazioni, and answers rispostaNome.
    int nomeDescrizione(Materiale& m, bool, std::string& nome) override {
        ++richiesteNome;
        nome = "Nuovo";
        m.descrizione = "Fondazioni";
        return rispostaNome;
    }
    // Records the code it is given, enters fck 123 and answers with the next queued reply, so the
    // queue needs one reply for each call.
    int dialogoMateriale(Materiale& m, int codice) override {
        codici.push_back(codice);
        m.fck = 123.0;
        const int r = risposte.front();
        risposte.erase(risposte.begin());
        return r;
    }
    int rispostaNome = kRisultatoOk;
    int richiesteNome = 0;
    std::vector<int> risposte;
    std::vector<int> codici;

  private:
    EditorMateriale* precedente;
};

// Regression: the defaults of a new material emptied the description that
// the user had just entered in the name window.
TEST_F(MaterialeTest, EditingANewMaterialKeepsItsDescriptionAndGoesBackOnRequest) {
    // Going back from the material window reopens the name window. That makes two name requests
    // and two material windows, both with code 2, ending in Ok. The description typed in the name
    // window and the entered fck survive a new material's defaults.
    EditorProva editor;
    editor.risposte = {kRisultatoIndietro, kRisultatoOk};
    ArchivioMateriali g(&frame);
    Materiale m(&g);
    std::string nome;
    EXPECT_EQ(m.inputPropElemento(0, nome, true), kRisultatoOk);
    EXPECT_EQ(editor.richiesteNome, 2);
    EXPECT_EQ(editor.codici, (std::vector<int>{2, 2}));
    EXPECT_EQ(nome, "Nuovo");
    EXPECT_EQ(m.descrizione, "Fondazioni");
    EXPECT_DOUBLE_EQ(m.fck, 123.0);

    // Cancel in the name window returns at once, before any material window opens.
    editor.rispostaNome = kRisultatoAnnulla;
    EXPECT_EQ(m.inputPropElemento(1, nome, false), kRisultatoAnnulla);
    EXPECT_EQ(editor.codici.size(), 2u);

    editor.rispostaNome = kRisultatoOk;
    // Timber opens no material window; only the name window runs.
    m.tipo = 2;  // timber: no editor of its own
    EXPECT_EQ(m.inputPropElemento(1, nome, false), kRisultatoOk);
    EXPECT_EQ(editor.codici.size(), 2u);
}

// With no editor installed, both the name window and the material window count as cancelled.
TEST_F(MaterialeTest, WithoutEditorEveryWindowCountsAsCancelled) {
    ArchivioMateriali g(&frame);
    Materiale m(&g);
    std::string nome;
    EXPECT_EQ(m.inputPropElemento(0, nome, true), kRisultatoAnnulla);
    EXPECT_EQ(m.apriDialogoMateriale(), kRisultatoAnnulla);
}

}  // namespace

namespace {

// Regression: going back from the material window to the name window and
// forward again gave a new material its defaults a second time, over what
// the user had accepted.
TEST_F(MaterialeTest, TheBackButtonKeepsWhatTheUserAccepted) {
    // Controllo wraps the scripted editor and counts material windows in passo. At the second
    // window it checks that fck still holds the 123 entered in the first round rather than fresh
    // defaults.
    EditorProva editor;
    editor.risposte = {kRisultatoIndietro, kRisultatoOk};
    ArchivioMateriali g(&frame);
    Materiale m(&g);
    m.fck = 0.0;
    std::string nome;
    int passo = 0;
    struct Controllo : EditorMateriale {
        EditorProva* base;
        int* passo;
        int nomeDescrizione(Materiale& mm, bool e, std::string& n) override { return base->nomeDescrizione(mm, e, n); }
        int dialogoMateriale(Materiale& mm, int c) override {
            if ((*passo)++ == 1) { EXPECT_DOUBLE_EQ(mm.fck, 123.0); }  // the first round's entry is still there
            return base->dialogoMateriale(mm, c);
        }
    } controllo;
    controllo.base = &editor;
    controllo.passo = &passo;
    EditorMateriale* prima = installaEditorMateriale(&controllo);
    EXPECT_EQ(m.inputPropElemento(0, nome, true), kRisultatoOk);
    installaEditorMateriale(prima);
    EXPECT_EQ(passo, 2);
}

}  // namespace
