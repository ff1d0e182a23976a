// The domain viewer's panel texts, summary labels, navigation and pointer
// readout, computed on hand-made checks and a domain of revolution. Technical
// units: N in t (kg / 1000, compression positive), moments in t*m
// (kg*cm / 1e5, Mx with its sign changed).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewers/SupportoDominio.h"

namespace {

constexpr std::uint32_t kVerde = 0x008000;
constexpr std::uint32_t kRosso = 0x0000FF;

VerificaCombinazione verifica(int tipo, double nS, double mxS, double myS, double r, double s) {
    VerificaCombinazione c;
    c.tipoVerifica = tipo;
    c.nS = nS;
    c.mxS = mxS;
    c.myS = myS;
    c.resistenza = r;
    c.sollecitazione = s;
    return c;
}

struct PannelloDominioTest : VistaSintetica {
    void SetUp() override {
        v.azioniPresenti = 1;
        v.nrd = -500000.0;
    }
};

TEST_F(PannelloDominioTest, PanelTextsAndColoursPerCase) {
    struct Caso {
        const char* nome;
        VerificaCombinazione c;
        std::string tipo, nS, mxS, myS, r, s, rSuS;
        TestoPannello verdetto;
    };
    VerificaCombinazione raggio = verifica(kVerificaRaggio, -20000.0, 0.0, 500000.0, 1e6, 5e5);
    raggio.nR = -20000.0;
    raggio.myR = 1e6;
    const Caso casi[] = {
        // R and S of the ray are moments: 1e6 kg*cm = 10 t*m.
        {"ray inside", raggio, "Tipo verif.: presso o tenso-flessione", "20.00", "0.00", "5.00", "10.00", "5.00",
         "2.0000", {"Comb. 2: Verifica Positiva: R/S>1", kVerde}},
        // Nothing acts: no ratio, and nothing said verified.
        {"null actions", verifica(kVerificaNulla, 0, 0, 0, 1.0, 1.0), "Tipo verif.: azioni nulle", "0.00", "0.00",
         "0.00", "0.00", "0.00", "--", {"Comb. 2: azioni nulle", kVerde}},
        // Compression beyond Nrd: R and S are forces, 500/600 = 0.8333.
        {"compression", verifica(kVerificaCompressione, -600000.0, 0, 0, -500000.0, -600000.0), "Tipo verif.: Nrd/NS",
         "600.00", "0.00", "0.00", "500.00", "600.00", "0.8333", {"Comb. 2: Verifica Negativa: R/S<1", kRosso}},
        // Tension beyond pure tension: 30/40.
        {"tension", verifica(kVerificaTrazione, 40000.0, 0, 0, -30000.0, -40000.0), "Tipo verif.: (NrT max)/NS",
         "-40.00", "0.00", "0.00", "30.00", "40.00", "0.7500", {"Comb. 2: Verifica Negativa: R/S<1", kRosso}},
        // No crossing: nothing to name, every resistance field zero.
        {"no crossing", verifica(kVerificaNonRiuscita, -20000.0, 100000.0, 0, 0, 0), "", "20.00", "-1.00", "0.00",
         "0.00", "0.00", "0.00", {"Comb. non verificabile.", kRosso}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        v.combinazioni = {VerificaCombinazione{}, c.c};
        v.combinazioni[0].tipoVerifica = kVerificaNulla;  // type 9 left over from another combination
        const PannelloCombinazione p = v.pannelloCombinazione(1);
        ASSERT_TRUE(p.mostra);
        EXPECT_EQ(p.tipo, c.tipo);
        EXPECT_EQ(p.nS, c.nS);
        EXPECT_EQ(p.mxS, c.mxS);
        EXPECT_EQ(p.myS, c.myS);
        EXPECT_EQ(p.r, c.r);
        EXPECT_EQ(p.s, c.s);
        EXPECT_EQ(p.rSuS, c.rSuS);
        EXPECT_EQ(p.verifica.testo, c.verdetto.testo);
        EXPECT_EQ(p.verifica.colore, c.verdetto.colore);
        EXPECT_EQ(p.eccentricita.testo, "");
    }
    // R/S just below 1 but within the tolerance passes, with ">".
    v.combinazioni = {verifica(kVerificaRaggio, -1.0, 0, 1.0, 0.999995, 1.0)};
    EXPECT_EQ(v.pannelloCombinazione(0).verifica.testo, "Comb. 1: Verifica Positiva: R/S>1");
    // Nothing to show without actions or for a combination that does not exist.
    EXPECT_FALSE(v.pannelloCombinazione(1).mostra);
    v.azioniPresenti = 0;
    EXPECT_FALSE(v.pannelloCombinazione(0).mostra);
}

TEST_F(PannelloDominioTest, EccentricityLines) {
    v.verificaEccAttiva = 1;
    v.eccMinMy = 2.0;
    v.eccMinMx = 2.0;
    VerificaCombinazione c = verifica(kVerificaRaggio, -20000.0, 0, 500000.0, 1e6, 5e5);
    c.eccMy = 1.0;
    c.eccMx = 3.0;
    c.eccOk = 0;
    v.combinazioni = {c};
    PannelloCombinazione p = v.pannelloCombinazione(0);
    EXPECT_EQ(p.eccentricita.testo, "Eccentr. MyiS/NS=1.00 < 2.00 cm");
    EXPECT_EQ(p.eccentricita.colore, kRosso);
    EXPECT_EQ(p.eccentricita2.testo, "Eccentr. MxiS/NS=3.00 > 2.00 cm");
    EXPECT_EQ(p.eccentricita2.colore, kVerde);
    v.combinazioni[0].eccOk = 1;
    v.combinazioni[0].eccMy = 2.5;
    p = v.pannelloCombinazione(0);
    EXPECT_EQ(p.eccentricita.testo, "Eccentr. MyiS/NS=2.50 > 2.00 cm");
    // A tensioned combination is not evaluated: no eccentricity lines.
    v.combinazioni[0].nS = 1000.0;
    EXPECT_EQ(v.pannelloCombinazione(0).eccentricita.testo, "");
}

TEST(NavigazioneDominio, WrapsAtBothEnds) {
    struct Caso {
        int i, n, precedente, successiva;
    } casi[] = {{0, 3, 2, 1}, {1, 3, 0, 2}, {2, 3, 1, 0}, {0, 1, 0, 0}};
    for (const Caso& c : casi) {
        EXPECT_EQ(VistaDominio::combinazionePrecedente(c.i, c.n), c.precedente) << c.i << "/" << c.n;
        EXPECT_EQ(VistaDominio::combinazioneSuccessiva(c.i, c.n), c.successiva) << c.i << "/" << c.n;
    }
}

TEST_F(PannelloDominioTest, SummaryLabels) {
    // Ratios 2, 0.5 and 0.5: the first of the equal minima is named.
    v.combinazioni = {verifica(kVerificaRaggio, -250000.0, 0, 1, 2, 1), verifica(kVerificaRaggio, -100000.0, 0, 1, 1, 2),
                      verifica(kVerificaRaggio, -10000.0, 0, 1, 1, 2)};
    RiepilogoDominio r = v.riepilogo();
    EXPECT_TRUE(r.totaliVisibile);
    EXPECT_EQ(r.totali.testo, "Comb. pi\xF9 gravosa: 2;  R/S=0.5000 < 1");
    EXPECT_EQ(r.totali.colore, kRosso);
    EXPECT_EQ(r.nrd, "500.00");
    // Nrd/N: 2, 5 and 50; the least names combination 1.
    EXPECT_EQ(r.verificaNrd.testo, "Comb. pi\xF9 gravosa: 1; Nrd/N=2.00 > 1");
    EXPECT_EQ(r.verificaNrd.colore, kVerde);

    v.combinazioni[1].resistenza = 2;
    v.combinazioni[2].resistenza = 2;
    v.combinazioni[0].resistenza = 1;
    v.combinazioni[0].sollecitazione = 1;
    r = v.riepilogo();
    EXPECT_EQ(r.totali.testo, "Comb. pi\xF9 gravosa: 1;  R/S=1.0000 = 1");
    EXPECT_EQ(r.totali.colore, kVerde);

    // A failed eccentricity outranks a positive R/S.
    v.verificaEccAttiva = 1;
    v.combinazioni[0].eccOk = 0;
    v.combinazioni[0].eccMy = 1.0;
    v.combinazioni[0].eccMx = 4.0;
    v.combinazioni[2].eccOk = 0;
    v.combinazioni[2].eccMy = 3.0;
    v.combinazioni[2].eccMx = 0.5;
    r = v.riepilogo();
    // The least eccMy is combination 1, so the least eccMx names it.
    EXPECT_EQ(r.totali.testo, "Eccentricita Comb. 3");
    EXPECT_EQ(r.totali.colore, kRosso);

    // Nothing verifiable.
    for (auto& c : v.combinazioni) c.sollecitazione = 0;
    EXPECT_EQ(v.riepilogo().totali.testo, "Comb. non verificabili");

    // No compressed combination: the axial label names nobody.
    for (auto& c : v.combinazioni) c.nS = 1000.0;
    r = v.riepilogo();
    EXPECT_EQ(r.verificaNrd.testo, "");

    // One combination: no summary line, the Nrd label still filled.
    v.combinazioni = {verifica(kVerificaRaggio, -1000000.0, 0, 1, 1, 2)};
    r = v.riepilogo();
    EXPECT_FALSE(r.totaliVisibile);
    EXPECT_EQ(r.verificaNrd.testo, "Comb. pi\xF9 gravosa: 1; Nrd/N=0.50 < 1");
    EXPECT_EQ(r.verificaNrd.colore, kRosso);
}

// The projection of the tests: a pixel per display unit, Mx to the right and
// N / ratio upward (the plane of the N-Mx view).
bool proiezioneXZ(void*, const Punto3D& p, double& x, double& y) {
    x = 100.0 + p.x;
    y = 100.0 + p.z;
    return true;
}

TEST_F(PannelloDominioTest, ReadoutFindsTheNearestPointAndItsField) {
    // Tension at N = 1 t, compression at N = -5 t in display units (N sign
    // changed), widest radius 1 t*m; two points per field.
    riempiDominioRivoluzione(w.dominio, 4, 2, 1000.0, -5000.0, 1e5);
    v.rapportoMN = 1.0;
    v.impostaEtichetteAssi();
    const std::string mx = v.etichettaMx, my = v.etichettaMy;
    v.tipoDominio = 2;
    // The pure-compression point, the last of its row, counts in field 6.
    LetturaDominio l = v.leggiPunto(100.0, 105.0, proiezioneXZ, nullptr);
    ASSERT_TRUE(l.trovata);
    EXPECT_EQ(l.indice, 12);
    EXPECT_EQ(l.testo, "Campo 6;" + mx + "= 0.00, " + my + "= 0.00, N= 5.00");
    // The first point, pure tension, is in field 1.
    l = v.leggiPunto(100.0, 98.5, proiezioneXZ, nullptr);
    ASSERT_TRUE(l.trovata);
    EXPECT_EQ(l.indice, 0);
    EXPECT_EQ(l.testo, "Campo 1;" + mx + "= 0.00, " + my + "= 0.00, N= -1.00");
    // 10 pixels or more away: nothing.
    EXPECT_FALSE(v.leggiPunto(100.0, 115.0, proiezioneXZ, nullptr).trovata);

    // The Mx-My type reads the constant-N curve of the current combination
    // without a field, N being the section's.
    v.tipoDominio = 1;
    VerificaCombinazione c = verifica(kVerificaRaggio, -2000.0, 0, 1, 1, 1);
    c.curvaNS = {{0, 0, -2000.0}, {-2000000.0, 0, -2000.0}, {-4000000.0, 0, -2000.0}};
    v.combinazioni = {c};
    v.combCorrente = 0;
    v.nPiano = -2000.0;
    l = v.leggiPunto(121.0, 102.0, proiezioneXZ, nullptr);
    ASSERT_TRUE(l.trovata);
    EXPECT_EQ(l.indice, 1);
    EXPECT_EQ(l.testo, mx + "= 20.00, " + my + "= 0.00, N= 2.00");
    // The first point of the curve is not a candidate.
    EXPECT_FALSE(v.leggiPunto(100.0, 102.0, proiezioneXZ, nullptr).trovata);

    // Status bar: the N-My view shows Mx as 0 and N = z x ratio.
    v.tipoDominio = 3;
    v.rapportoMN = 5.0;
    EXPECT_EQ(v.testoCoordinate(7.0, 3.0, 2.0), mx + "= 0.00, " + my + "= 3.00, N= 10.00");
}

}  // namespace

namespace {

// The report row of one combination: Nrd -500 t, pure tension at 100 t (raw
// kg, tension positive).
struct RigaRelazioneTest : VistaSintetica {
    void SetUp() override {
        v.azioniPresenti = 1;
        v.nrd = -500000.0;
        v.puntoTrazione.z = 100000.0;
    }
    std::vector<std::string> riga(const VerificaCombinazione& c, bool& verificata) {
        v.combinazioni = {c};
        std::vector<std::vector<std::string>> testi(3, std::vector<std::string>(14));
        int r = 2;
        verificata = v.rigaVerifica(testi, r, 0, 2);
        EXPECT_EQ(r, 3);
        return testi[2];
    }
};

TEST_F(RigaRelazioneTest, FactorLetterAndMark) {
    struct Caso {
        const char* nome;
        VerificaCombinazione c;
        bool ecc;
        std::string r, s, sic, lettera, segno;
    };
    VerificaCombinazione ecc = verifica(kVerificaRaggio, -1000.0, 0, 1, 1.5, 1.0);
    ecc.eccOk = 0;
    const Caso casi[] = {
        {"null", verifica(kVerificaNulla, 0, 0, 0, 1.0, 1.0), false, "0.00", "0.00", "--", "0", ""},
        {"no crossing", verifica(kVerificaNonRiuscita, -1000.0, 1, 0, 0, 0), false, "--", "--", "0.0", "?", "*"},
        // R/S 2 but Nrd/NS = 500/400 = 1.25 is less favourable.
        {"compression", verifica(kVerificaRaggio, -400000.0, 0, 1, 2e5, 1e5), false, "2.00", "1.00", "1.2500", "C", ""},
        // R/S 3 but NT/NS = 100/50 = 2.
        {"tension", verifica(kVerificaRaggio, 50000.0, 0, 1, 3e5, 1e5), false, "3.00", "1.00", "2.0000", "T", ""},
        {"large factor", verifica(kVerificaRaggio, -1000.0, 0, 1, 1.2e7, 1e5), false, "120.00", "1.00", "120.00", "N",
         ""},
        {"compression beyond Nrd", verifica(kVerificaCompressione, -600000.0, 0, 0, -500000.0, -600000.0), false,
         "500.00", "600.00", "0.8333", "C", "*"},
        {"eccentricity", ecc, true, "0.00", "0.00", "1.5000", "E", "*"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        v.verificaEccAttiva = c.ecc ? 1 : 0;
        bool ok = false;
        const std::vector<std::string> t = riga(c.c, ok);
        EXPECT_EQ(t[0], "1");
        EXPECT_EQ(t[9], c.r);
        EXPECT_EQ(t[10], c.s);
        EXPECT_EQ(t[11], c.sic);
        EXPECT_EQ(t[12], c.lettera);
        EXPECT_EQ(t[13], c.segno);
        EXPECT_EQ(ok, c.segno.empty());
    }
    bool ok = false;
    EXPECT_EQ(riga(verifica(kVerificaNonRiuscita, -1000.0, 1, 0, 0, 0), ok)[4], "--");
    EXPECT_EQ(riga(verifica(kVerificaCompressione, -600000.0, 0, 0, -500000.0, -600000.0), ok)[7], "0.0");
}

}  // namespace
