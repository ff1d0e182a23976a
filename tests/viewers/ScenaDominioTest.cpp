// The domain viewer's four scenes as lists of primitives, on a synthetic
// domain of revolution: what each display option adds, where the points lie,
// and the check lines and markers of the combinations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "foundations/Unita.h"
#include "frame/Quarvo2Base.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/SupportoDominio.h"
#include "viewers/VistaDominio.h"

namespace {

constexpr int kMeridiani = 4;
constexpr int kPuntiPerCampo = 2;  // 13 points a meridian
constexpr int kPuntiMeridiano = 6 * kPuntiPerCampo + 1;
constexpr Colore kRosso = 0x0000FF;
constexpr Colore kVerde = 0x008000;

bool vicini(const Punto3D& a, const Punto3D& b) {
    return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9 && std::fabs(a.z - b.z) < 1e-9;
}

struct ScenaDominioTest : VistaSintetica {

    void SetUp() override {
        v.impostazioniDefault();
        v.numMeridiani = kMeridiani;
        v.puntiPerCampo = kPuntiPerCampo;
        riempiDominioRivoluzione(w.dominio, kMeridiani, kPuntiPerCampo);
        w.puntiDominio = (kMeridiani + 1) * kPuntiMeridiano;
        v.nrd = -4000.0;
        v.azioniPresenti = 1;
        aggiungi(-2000.0, 3e4, 0.0);   // 0: inside, on the Mx axis
        aggiungi(-1000.0, 2e5, 0.0);   // 1: outside, on the Mx axis
        aggiungi(-3000.0, 0.0, 5e4);   // 2: inside, My = 0.5 t*m: off the N-Mx plane
        aggiungi(1500.0, 1e4, 0.0);    // 3: tension beyond pure tension, no check line
        ASSERT_EQ(v.classificaCombinazioni(), 1);
    }
    void aggiungi(double n, double mx, double my) {
        VerificaCombinazione c;
        c.nS = n;
        c.mxS = mx;
        c.myS = my;
        v.combinazioni.push_back(c);
    }
    Punto3D vista(double mx, double my, double n) const {
        return {GrigliaDominio::mxDaInterno(mx), GrigliaDominio::myDaInterno(my),
                GrigliaDominio::nDaInterno(n) / v.rapportoMN};
    }
    Punto3D puntoS(int i) const {
        const auto& c = v.combinazioni[static_cast<std::size_t>(i)];
        return vista(c.mxS, c.myS, c.nS);
    }
    Punto3D puntoR(int i) const {
        const auto& c = v.combinazioni[static_cast<std::size_t>(i)];
        return vista(c.mxR, c.myR, c.nR);
    }
    static bool stessoElemento(const ElementoScena& a, const ElementoScena& b) {
        return a.tipo == b.tipo && a.tipoLinea == b.tipoLinea && a.spessore == b.spessore &&
               a.colore == b.colore && a.a == b.a && a.b == b.b && a.misura == b.misura && a.dx == b.dx &&
               a.dy == b.dy && a.testo == b.testo && a.polilinea == b.polilinea;
    }
    static int conta(const ScenaDominio& s, const std::function<bool(const ElementoScena&)>& f) {
        return static_cast<int>(std::count_if(s.elementi.begin(), s.elementi.end(), f));
    }
    static int punti(const ScenaDominio& s, double dimensione, Colore c) {
        return conta(s, [&](const ElementoScena& e) {
            return e.tipo == PrimitivaScena::Punto && e.misura == dimensione && e.colore == c;
        });
    }
    static int linee(const ScenaDominio& s, Colore c) {
        return conta(s, [&](const ElementoScena& e) { return e.tipo == PrimitivaScena::Linea && e.colore == c; });
    }
    static bool haLinea(const ScenaDominio& s, const Punto3D& a, const Punto3D& b, Colore c) {
        return conta(s, [&](const ElementoScena& e) {
                   return e.tipo == PrimitivaScena::Linea && e.colore == c && vicini(e.a, a) && vicini(e.b, b);
               }) > 0;
    }
};

// The 3-D scene: every grid point, the field boundaries, the meridians and
// the Nrd outline with its spokes, each following its own option.
TEST_F(ScenaDominioTest, ThreeDSceneFollowsTheGridAndTheOptions) {
    v.tipoDominio = 0;
    v.vediPunti = 1;
    v.vediValori = 0;
    ScenaDominio s = v.costruisciScena(false);
    ASSERT_FALSE(s.elementi.empty());
    EXPECT_EQ(s.elementi.front().tipo, PrimitivaScena::Assi);
    EXPECT_EQ(s.assi.nomi[0], "Mxi");
    EXPECT_EQ(s.assi.nomi[2], "N");
    EXPECT_DOUBLE_EQ(s.assi.scalaAssi[2], 1.0 / v.rapportoMN);
    const int righe = kMeridiani + 1;
    EXPECT_EQ(punti(s, 3, kRosso), righe * kPuntiMeridiano);
    EXPECT_EQ(punti(s, 5, v.coloreCampi), righe * 7);
    EXPECT_EQ(linee(s, v.coloreMeridiani), righe * (kPuntiMeridiano - 1));
    const int spicchi = static_cast<int>(v.curvaNrd.size()) - 1;
    EXPECT_EQ(linee(s, v.colorePianoNrd), 2 * spicchi);
    // The first point of the second meridian at its display place, N over the ratio.
    double mx, my, n;
    w.dominio.puntoDominio(1, 0, mx, my, n);
    std::vector<Punto3D> rossi;
    for (const ElementoScena& e : s.elementi)
        if (e.tipo == PrimitivaScena::Punto && e.misura == 3) rossi.push_back(e.a);
    ASSERT_EQ(rossi.size(), static_cast<std::size_t>(righe * kPuntiMeridiano));
    EXPECT_TRUE(vicini(rossi[kPuntiMeridiano], {mx, my, n / v.rapportoMN}));
    // Without values a boundary shows its index; the first point of a meridian "0" at (5, 0).
    const auto etichette = [&](const std::string& t, double dy) {
        return conta(s, [&](const ElementoScena& e) {
            return e.tipo == PrimitivaScena::TestoOffset && s.testo(e) == t && e.dx == 5 && e.dy == dy;
        });
    };
    EXPECT_EQ(etichette("0", 0), righe);
    EXPECT_EQ(etichette("3", 10), righe);
    EXPECT_EQ(etichette("6", 10), righe);

    // Each option off takes its element away.
    struct Caso {
        std::uint8_t VistaDominio::*opzione;
        std::function<int(const ScenaDominio&)> misura;
    };
    const Caso casi[] = {
        {&VistaDominio::vediPunti, [](const ScenaDominio& x) { return punti(x, 3, kRosso); }},
        {&VistaDominio::vediCampi, [&](const ScenaDominio& x) { return punti(x, 5, v.coloreCampi); }},
        {&VistaDominio::vediMeridiani, [&](const ScenaDominio& x) { return linee(x, v.coloreMeridiani); }},
        {&VistaDominio::vediPianoNrd, [&](const ScenaDominio& x) { return linee(x, v.colorePianoNrd); }},
        {&VistaDominio::vediSfere,
         [](const ScenaDominio& x) {
             return conta(x, [](const ElementoScena& e) { return e.tipo == PrimitivaScena::Sfera; });
         }},
    };
    for (const Caso& c : casi) {
        EXPECT_GT(c.misura(v.costruisciScena(false)), 0);
        v.*c.opzione = 0;
        EXPECT_EQ(c.misura(v.costruisciScena(false)), 0);
        v.*c.opzione = 1;
    }
}

TEST_F(ScenaDominioTest, ValueLabelsCarryTheAxisLabels) {
    v.tipoDominio = 0;
    v.vediValori = 1;
    v.sistemaRiferimento = 0;
    const ScenaDominio s = v.costruisciScena(false);
    double mx, my, n;
    w.dominio.puntoDominio(0, 3 * kPuntiPerCampo, mx, my, n);  // the widest point, Mx = -1 t*m
    char atteso[120];
    std::snprintf(atteso, sizeof atteso, "(3) Mxg=%.2f; Myg=%.2f; N=%.2f", mx, my, n);
    EXPECT_STREQ(atteso, "(3) Mxg=-1.00; Myg=0.00; N=2.00");
    // The first meridian and the last, which repeats it.
    EXPECT_EQ(conta(s, [&](const ElementoScena& e) { return s.testo(e) == atteso && e.dy == 10; }), 2);
}

// In the cuts the rays from the origin go to boundaries 1 to 5 only.
TEST_F(ScenaDominioTest, CutsDrawRaysForInnerBoundariesOnly) {
    v.vediVerifiche = 0;
    v.vediSfere = 0;
    for (int tipo : {2, 3}) {
        v.tipoDominio = tipo;
        const ScenaDominio s = v.costruisciScena(false);
        EXPECT_EQ(s.assi.piano, tipo - 1);
        EXPECT_EQ(punti(s, 6, v.coloreCampi), 2 * 7);
        const int raggi = conta(s, [&](const ElementoScena& e) {
            return e.tipo == PrimitivaScena::Linea && e.colore == v.coloreCampi && vicini(e.a, {});
        });
        EXPECT_EQ(raggi, 2 * 5) << tipo;
        // The first point of each row starts no line.
        EXPECT_EQ(linee(s, v.coloreMeridiani), 2 * (kPuntiMeridiano - 1));
        // The domain axis, red dash-dot width 2.
        EXPECT_EQ(conta(s, [](const ElementoScena& e) {
                      return e.tipo == PrimitivaScena::Linea && e.tipoLinea == 3 && e.spessore == 2;
                  }),
                  2);
    }
}

// A verified combination: green S -> R and red from the axis at the height of
// S to S; a failed one: red R -> S and green from the axis at the height of R to R.
TEST_F(ScenaDominioTest, CheckLinesShowTheVerdict) {
    v.tipoDominio = 0;
    v.vediSfere = 0;
    ASSERT_TRUE(v.verificata(v.combinazioni[0]));
    ASSERT_FALSE(v.verificata(v.combinazioni[1]));
    const ScenaDominio s = v.costruisciScena(false);
    const auto& a = v.combinazioni[0];
    const auto& b = v.combinazioni[1];
    EXPECT_TRUE(haLinea(s, puntoS(0), puntoR(0), kVerde));
    EXPECT_TRUE(haLinea(s, vista(a.centroMx, a.centroMy, a.nS), puntoS(0), kRosso));
    EXPECT_FALSE(haLinea(s, puntoR(0), puntoS(0), kRosso));
    EXPECT_TRUE(haLinea(s, puntoR(1), puntoS(1), kRosso));
    EXPECT_TRUE(haLinea(s, vista(b.centroMx, b.centroMy, b.nR), puntoR(1), kVerde));
    EXPECT_FALSE(haLinea(s, puntoS(1), puntoR(1), kVerde));
    // Markers: a circle around S in the verdict colour, its label "S1" in red.
    EXPECT_EQ(conta(s, [&](const ElementoScena& e) {
                  return e.tipo == PrimitivaScena::CerchioPixel && vicini(e.a, puntoS(1)) && e.colore == kRosso;
              }),
              1);
    EXPECT_EQ(conta(s, [&](const ElementoScena& e) { return s.testo(e) == "S1" && e.colore == kRosso; }), 1);
    // The tension combination draws no check line; as the current one, a red line from the origin to S.
    EXPECT_FALSE(haLinea(s, {}, puntoS(3), kRosso));
    v.combCorrente = 3;
    EXPECT_TRUE(haLinea(v.costruisciScena(false), {}, puntoS(3), kRosso));
    // Only the current combination when not all are shown.
    v.vediTutteVerifiche = 0;
    EXPECT_FALSE(haLinea(v.costruisciScena(false), puntoR(1), puntoS(1), kRosso));
}

// Another current combination set on a built scene gives the scene built
// for it, element by element, or is refused: every domain type with spheres
// or markers, with or without the eccentricities, the checks and the points,
// from each combination to each other (combination 3 has no check line: it
// draws one from the origin while current, so a change to or from it is
// built; so is one to or from the last).
TEST_F(ScenaDominioTest, AnotherCombinationOnTheBuiltSceneIsTheSceneBuiltForIt) {
    aggiungi(-2500.0, 2e4, 1e4);  // 4: inside, after the one without a check line
    ASSERT_EQ(v.classificaCombinazioni(), 1);
    struct Caso {
        int tipo;
        std::uint8_t sfere, eccentricita, verifiche, tutte, punti;
    };
    const Caso casi[] = {{0, 1, 1, 1, 1, 0}, {0, 0, 0, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 0, 1, 0, 1, 1},
                         {2, 0, 1, 1, 1, 0}, {3, 1, 0, 1, 1, 1}, {0, 1, 1, 1, 0, 0}};
    int cambiate = 0;
    for (const Caso& c : casi) {
        v.tipoDominio = c.tipo;
        v.vediPunti = c.punti;
        v.vediSfere = c.sfere;
        v.vediEccentricita = c.eccentricita;
        v.vediVerifiche = c.verifiche;
        v.vediTutteVerifiche = c.tutte;
        const int n = static_cast<int>(v.combinazioni.size());
        for (int da = 0; da < n; ++da)
            for (int a = 0; a < n; ++a) {
                SCOPED_TRACE(testing::Message() << "type " << c.tipo << " from " << da << " to " << a);
                v.combCorrente = a;
                const ScenaDominio attesa = v.costruisciScena(false);
                const double nPiano = v.nPiano;
                v.combCorrente = da;
                ScenaDominio s = v.costruisciScena(false);
                const bool rifiutata =
                    (c.verifiche && (da == 3 || a == 3)) || !c.tutte || da == n - 1 || a == n - 1;
                if (!v.cambiaCombinazione(s, a)) {
                    EXPECT_TRUE(rifiutata && da != a);
                    EXPECT_EQ(v.combCorrente, da);
                    continue;
                }
                cambiate += da != a;
                EXPECT_EQ(v.combCorrente, a);
                EXPECT_EQ(v.nPiano, nPiano);
                ASSERT_EQ(s.elementi.size(), attesa.elementi.size());
                EXPECT_EQ(s.testi, attesa.testi);
                EXPECT_EQ(s.posizioneLettura, attesa.posizioneLettura);
                for (std::size_t k = 0; k < s.elementi.size(); ++k)
                    EXPECT_TRUE(stessoElemento(s.elementi[k], attesa.elementi[k])) << "element " << k;
            }
    }
    EXPECT_GT(cambiate, 10);
}

// |My| >= 0.00001 keeps a combination's sphere out of the N-Mx cut; its
// markers still show while |My| < 1.
TEST_F(ScenaDominioTest, SpheresAndMarkersOfTheNMxCut) {
    v.tipoDominio = 2;
    const auto sfere = [&](const ScenaDominio& s, int i) {
        return conta(s, [&](const ElementoScena& e) {
            return e.tipo == PrimitivaScena::Sfera && vicini(e.a, puntoS(i));
        });
    };
    ScenaDominio s = v.costruisciScena(false);
    EXPECT_EQ(sfere(s, 0), 1);
    EXPECT_EQ(sfere(s, 2), 0);
    const double* e = v.estremiDominio;
    const double estensione = std::max({e[0], e[2], std::fabs(e[1]), std::fabs(e[3]), e[4] / v.rapportoMN,
                                        std::fabs(e[5]) / v.rapportoMN});
    const auto sfera = std::find_if(s.elementi.begin(), s.elementi.end(),
                                    [](const ElementoScena& x) { return x.tipo == PrimitivaScena::Sfera; });
    EXPECT_DOUBLE_EQ(sfera->misura, estensione / 60.0);
    v.vediSfere = 0;
    s = v.costruisciScena(false);
    EXPECT_EQ(conta(s, [&](const ElementoScena& x) {
                  return x.tipo == PrimitivaScena::CerchioPixel && vicini(x.a, puntoS(2));
              }),
              1);
    v.tipoDominio = 3;  // in the N-My cut the Mx combinations are out
    s = v.costruisciScena(false);
    EXPECT_EQ(conta(s, [&](const ElementoScena& x) {
                  return x.tipo == PrimitivaScena::CerchioPixel && vicini(x.a, puntoS(1));
              }),
              0);
}

// The constant-N curves: always in the Mx-My view, in 3-D only with their
// option; the eccentricity limits only for compressed combinations of type 1 or 8.
TEST_F(ScenaDominioTest, CurvesAndEccentricityLimits) {
    v.vediCurveNCost = 0;
    v.eccMinMx = 1.0;
    v.eccMinMy = 2.0;
    int lati = 0;
    for (const auto& c : v.combinazioni) lati += std::max(static_cast<int>(c.curvaNS.size()) - 1, 0);
    ASSERT_GT(lati, 0);
    v.tipoDominio = 1;
    ScenaDominio s = v.costruisciScena(false);
    EXPECT_EQ(linee(s, v.coloreCurveNCost), lati);
    EXPECT_EQ(linee(s, v.coloreEccentricita), 3 * 8);  // combinations 0, 1, 2; not the tension one
    // a = |nS| * 1 cm for combination 0: the limit line at |Mx| = 2000 kg*cm.
    const double ex = std::fabs(GrigliaDominio::mxDaInterno(2000.0));
    EXPECT_EQ(conta(s, [&](const ElementoScena& e) {
                  return e.colore == v.coloreEccentricita && std::fabs(e.a.x - ex) < 1e-12 &&
                         std::fabs(e.b.x - ex) < 1e-12;
              }),
              2);
    v.tipoDominio = 0;
    EXPECT_EQ(linee(v.costruisciScena(false), v.coloreCurveNCost), 0);
    v.vediEccentricita = 0;
    v.tipoDominio = 1;
    EXPECT_EQ(linee(v.costruisciScena(false), v.coloreEccentricita), 0);
    // The points of the Mx-My view keep N whole.
    v.vediPunti = 1;
    s = v.costruisciScena(false);
    const auto& c0 = v.combinazioni[0];
    const Punto3D p{GrigliaDominio::mxDaInterno(c0.curvaNS[1].x), GrigliaDominio::myDaInterno(c0.curvaNS[1].y),
                    GrigliaDominio::nDaInterno(c0.curvaNS[1].z)};
    EXPECT_GT(conta(s, [&](const ElementoScena& e) {
                  return e.tipo == PrimitivaScena::Punto && e.misura == 4 && vicini(e.a, p);
              }),
              0);  // at least once (a grid point on the plane is found by both its segments)
    EXPECT_EQ(v.nPiano, c0.nS);
}

// Without per-combination data the Mx-My view shows the axes alone.
TEST_F(ScenaDominioTest, WithoutActionsOnlyTheDomain) {
    v.azioniPresenti = 0;
    v.tipoDominio = 1;
    ScenaDominio s = v.costruisciScena(false);
    ASSERT_EQ(s.elementi.size(), 1u);
    EXPECT_EQ(s.elementi.front().tipo, PrimitivaScena::Assi);
    EXPECT_EQ(v.nPiano, 0.0);
    v.tipoDominio = 0;
    s = v.costruisciScena(false);
    EXPECT_EQ(conta(s, [](const ElementoScena& e) {
                  return e.tipo == PrimitivaScena::Sfera || e.tipo == PrimitivaScena::CerchioPixel;
              }),
              0);
    // The readout point only while the readout shows.
    EXPECT_EQ(punti(v.costruisciScena(true), 8, 0x800080), 1);
    EXPECT_EQ(punti(s, 8, 0x800080), 0);
}

TEST(EIntero, OnlyWholeValues) {
    EXPECT_TRUE(eIntero(3.0));
    EXPECT_TRUE(eIntero(0.0));
    EXPECT_FALSE(eIntero(2.5));
    EXPECT_FALSE(eIntero(1.0 / 3.0));
}

}  // namespace

// That file is taken as it is, and each of the four scenes draws at most
// kMassimoPassiGriglia steps of the axes' grid along a half-axis (the set
// step of 0.1 over 10^7 would be a hundred million lines with their
// numbers), at the least multiple of the step that keeps within it; the
// defaults' steps are drawn as they are set.
TEST_F(ScenaDominioTest, SettingsAtTheEndsOfTheirRangesKeepTheAxesGridDrawable) {
    TestCartella t;
    const ImpostazioniDominio estreme = impostazioniEstreme(t.file("Dati_cfg_dominio.qv2"));
    ASSERT_TRUE(estreme.scriviImpostazioni());
    ASSERT_EQ(std::filesystem::file_size(estreme.fileImpostazioni), ImpostazioniDominio::kByteFile);
    v.fileImpostazioni = estreme.fileImpostazioni;
    v.caricaImpostazioni();
    EXPECT_TRUE(static_cast<const ImpostazioniDominio&>(v) == estreme)
        << "a value within its range was changed";
    for (int tipo = 0; tipo <= 3; ++tipo) {
        SCOPED_TRACE(tipo);
        v.tipoDominio = tipo;
        const ScenaDominio s = v.costruisciScena(false);
        const double passiM = s.assi.limitiAssi[1] / s.assi.passoGriglia[0];
        const double passiN = s.assi.limitiAssi[5] / s.assi.passoGriglia[2];
        EXPECT_LE(passiM, kMassimoPassiGriglia * (1.0 + 1e-12));
        EXPECT_GT(passiM, kMassimoPassiGriglia / 5.0);  // no coarser than it needs
        EXPECT_LE(passiN, kMassimoPassiGriglia * (1.0 + 1e-12));
        EXPECT_GT(passiN, kMassimoPassiGriglia / 5.0);
        EXPECT_EQ(s.assi.passoGriglia[1], s.assi.passoGriglia[0]);
    }
    v.impostazioniDefault();
    const ScenaDominio s = v.costruisciScena(false);
    EXPECT_DOUBLE_EQ(s.assi.passoGriglia[0], forzaUtenteBase(v.passoM));
    EXPECT_DOUBLE_EQ(s.assi.passoGriglia[2], forzaUtenteBase(v.passoN));
}

// Many combinations on a fine grid: the constant-N curves made on several
// threads give the scene made on one, element by element, with each
// combination's run of lines where the single thread puts it.
TEST_F(ScenaDominioTest, SceneBuiltOnThreadsIsTheSceneBuiltOnOne) {
    constexpr int kFini = 200;
    constexpr int kPunti = 4;
    v.numMeridiani = kFini;
    v.puntiPerCampo = kPunti;
    riempiDominioRivoluzione(w.dominio, kFini, kPunti);
    w.puntiDominio = (kFini + 1) * (6 * kPunti + 1);
    v.combinazioni.clear();
    // N across the whole range and beyond both ends (curves of no step among them).
    for (int i = 0; i < 3000; ++i) aggiungi(1500.0 - 7000.0 * (i % 97) / 96.0, 1e3 * (i % 13), 2e3 * (i % 7));
    ASSERT_EQ(v.classificaCombinazioni(), 1);
    const auto uguali = [](const ScenaDominio& a, const ScenaDominio& b) {
        if (a.elementi.size() != b.elementi.size()) return testing::AssertionFailure() << "sizes differ";
        for (std::size_t k = 0; k < a.elementi.size(); ++k) {
            if (!stessoElemento(a.elementi[k], b.elementi[k]))
                return testing::AssertionFailure() << "element " << k;
        }
        if (a.trattiCombinazioni.size() != b.trattiCombinazioni.size())
            return testing::AssertionFailure() << "runs of combinations differ in number";
        for (std::size_t k = 0; k < a.trattiCombinazioni.size(); ++k) {
            const auto& x = a.trattiCombinazioni[k];
            const auto& y = b.trattiCombinazioni[k];
            if (x.combinazione != y.combinazione || x.da != y.da || x.a != y.a)
                return testing::AssertionFailure() << "run of combinations " << k;
        }
        if (a.testi != b.testi || a.posizioneLettura != b.posizioneLettura ||
            a.combinazione != b.combinazione)
            return testing::AssertionFailure() << "texts or places differ";
        return testing::AssertionSuccess();
    };
    struct Caso {
        int tipo, corrente;
        std::uint8_t curve, tutte, eccentricita;
    };
    // The points of the Mx-My view follow the curves in the pen the last one
    // left, unless the eccentricity lines come between.
    const Caso casi[] = {
        {1, 1500, 1, 1, 1}, {1, 2999, 1, 1, 0}, {0, 2999, 1, 1, 1}, {0, 0, 0, 1, 1}, {1, 42, 1, 0, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "type " << c.tipo << ", current " << c.corrente);
        v.tipoDominio = c.tipo;
        v.combCorrente = c.corrente;
        v.vediCurveNCost = c.curve;
        v.vediTutteVerifiche = c.tutte;
        v.vediEccentricita = c.eccentricita;
        v.vediPunti = 1;
        ScenaDominio uno;
        v.costruisciScena(uno, false, 1);
        const auto lineeCurve =
            std::count_if(uno.elementi.begin(), uno.elementi.end(), [&](const ElementoScena& e) {
                return e.tipo == PrimitivaScena::Linea && e.colore == v.coloreCurveNCost;
            });
        if (c.tipo == 1 && c.tutte) { EXPECT_GT(lineeCurve, 200000); }  // pieces enough for every thread
        if (c.tipo == 1 && !c.eccentricita) {
            const int ultima = c.tutte ? 2999 : c.corrente;
            EXPECT_EQ(std::count_if(uno.elementi.begin(), uno.elementi.end(),
                                    [&](const ElementoScena& e) {
                                        return e.tipo == PrimitivaScena::Punto &&
                                               e.spessore != (ultima == c.corrente ? 2 : 1);
                                    }),
                      0);
        }
        for (const std::size_t fili : {2, 3, 8}) {
            SCOPED_TRACE(testing::Message() << fili << " threads");
            ScenaDominio piu;
            v.costruisciScena(piu, false, fili);
            EXPECT_TRUE(uguali(uno, piu));
        }
    }
}
