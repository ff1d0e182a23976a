#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/CalcSl.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "tests/engine/LavoroProva.h"

// The limit-state design loop against a scripted verification: which rule
// adds steel where, its counters and flags, the envelope step and the end of
// the design.

namespace {

using Copione = std::function<void(RisulSez2&, CalcSl&)>;

// The verification and the adding operations of the loop, scripted: each
// verification applies the next step of the script to a fresh record (or
// leaves every check satisfied once the script is over); each addition is
// written down ("S1", "S2", "S4" by strategy, "L<side>", "T" for every side) and
// changes one bar a little, as a real quantum would.
class CicloScritto : public CalcSl {
  public:
    using CalcSl::CalcSl;
    std::vector<Copione> copione;
    std::vector<int> ritorni;  // results of the verifications (1 once they are over)
    std::vector<std::string> aggiunte;
    std::vector<int> combinazioniViste;  // ULS count seen by each verification
    std::vector<DatiSoll> carichiVisti;
    int esitoAggiunta = 1;
    int armInfTaglio = 1, tranciamento = 1;
    int verifiche = 0;

    int verificaProgetto() override {
        const auto k = static_cast<std::size_t>(verifiche++);
        risultati->reimposta();
        campoRottura = 1;
        combinazioniViste.push_back(sollSlu->numComb);
        carichiVisti.push_back(*sollSlu);
        if (k < copione.size()) copione[k](*risultati, *this);
        return k < ritorni.size() ? ritorni[k] : 1;
    }
    int aggiungiFerriStrategia(int strategia, int& lato) override {
        if (strategia != 1 && strategia != 2 && strategia != kStrategiaArmMinima) return 1;
        lato = strategia;
        return annota("S" + std::to_string(strategia));
    }
    int aggiungiSuLato(int lato) override { return annota("L" + std::to_string(lato)); }
    int aggiungiSuTuttiLati() override { return annota("T"); }
    int verifArmInfTaglio() override { return armInfTaglio; }
    int verifTranciamento() override { return tranciamento; }

  private:
    int annota(const std::string& cosa) {
        aggiunte.push_back(cosa);
        if (*numFerri > 0) areeFerri[0] += 1e-3;
        return esitoAggiunta;
    }
};

std::vector<std::string> ripeti(std::initializer_list<std::pair<const char*, int>> pezzi) {
    std::vector<std::string> v;
    for (const auto& [cosa, volte] : pezzi) v.insert(v.end(), static_cast<std::size_t>(volte), cosa);
    return v;
}

class CicloProgetto : public ::testing::Test {
  protected:
    CicloProgetto() {
        job.opzioni.norma = kNormaDM96;  // no bar-spacing rule of columns in the loop
        job.opzioni.elemCostr = 1;
        job.materiale(kNormaDM96, 300.0, 2530, kFeB44k);
        job.arma.copriferro = 3.0;
        job.arma.numDiametri = 5;
        job.arma.diametri = {12, 14, 16, 18, 20};
        job.arma.diamReggiStaffe = 12.0;
        job.ferri.numFerri = 0;
        job.ferriRettangolo(2, 16.0, 4.0);
        job.combinazione(-10000.0, 1000000.0, 0.0);
    }
    std::unique_ptr<CicloScritto> ciclo() {
        const LavoroCalcolo l = job.lavoro();
        return std::make_unique<CicloScritto>(parametriCalcComm(l), parametriCalcSl(l));
    }
    // The same step n times.
    static std::vector<Copione> volte(int n, const Copione& c) { return std::vector<Copione>(std::size_t(n), c); }
    LavoroProva job;
};

// Bending failures by strain field: field 2 reinforces the most tensioned side
// at most 7 times in a row, the eighth the most compressed side, and the
// counter starts again; field 1 always the tensioned side, field 3 always the
// compressed side.
TEST_F(CicloProgetto, BendingFailureByStrainField) {
    struct Caso {
        const char* nome;
        int campo, volte;
        std::vector<std::string> attese;
    };
    const Caso casi[] = {
        {"field 2", 2, 17, ripeti({{"S1", 7}, {"S2", 1}, {"S1", 7}, {"S2", 1}, {"S1", 1}})},
        {"field 1", 1, 9, ripeti({{"S1", 9}})},
        {"field 3", 3, 9, ripeti({{"S2", 9}})},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        auto c = ciclo();
        const int campo = k.campo;
        c->copione = volte(k.volte, [campo](RisulSez2& r, CalcSl& s) {
            r.esitoTensioni = 0;
            s.campoRottura = campo;
        });
        EXPECT_EQ(c->cicloProgetto(), 1);
        EXPECT_EQ(c->aggiunte, k.attese);
        EXPECT_EQ(c->verifiche, k.volte + 1);
    }
}

// The rules in their order: the first that applies wins and ends the iteration.
TEST_F(CicloProgetto, RuleOrder) {
    struct Caso {
        const char* nome;
        int elemCostr;
        Copione passo;
        std::string attesa;
    };
    const Caso casi[] = {
        {"compressed side weaker than the tensioned one, before the beam minimum", 1,
         [](RisulSez2& r, CalcSl&) {
             r.comprInferioreTesa = 1;
             r.esitoArmMinTrave = -1;
         },
         "S2"},
        {"net tensile strain of the American family", 1, [](RisulSez2& r, CalcSl&) { r.esitoEpsT = 0; }, "S2"},
        // on the tension side of the combination short of its own least
        // steel, which need not be the one that governs the bending
        {"beam minimum before a bending failure in field 3", 1,
         [](RisulSez2& r, CalcSl& s) {
             r.esitoArmMinTrave = -1;
             r.esitoTensioni = 0;
             s.campoRottura = 3;
         },
         "S4"},
        {"axially loaded column short of steel: every side", 0,
         [](RisulSez2& r, CalcSl&) {
             r.conFlessione = 0;
             r.esitoArmLong = -1;
         },
         "T"},
        {"axially loaded column failing in compression: every side", 0,
         [](RisulSez2& r, CalcSl&) {
             r.conFlessione = 0;
             r.esitoTensioni = 0;
         },
         "T"},
        {"beam without shear reinforcement failing in shear", 1,
         [](RisulSez2& r, CalcSl& s) {
             s.nonArmaTg = 1;
             r.esitoTaglioSenzaArm = 0;
         },
         "S1"},
        {"ductility", 1, [](RisulSez2& r, CalcSl&) { r.esitoDuttilita = 0; }, "S2"},
        {"beam short of steel", 1, [](RisulSez2& r, CalcSl&) { r.esitoArmLong = -1; }, "S1"},
        {"concrete stress before steel stress", 1,
         [](RisulSez2& r, CalcSl&) {
             r.esitoSleClsQp = 0;
             r.esitoFessFreq = 0;
         },
         "S2"},
        {"crack width", 1, [](RisulSez2& r, CalcSl&) { r.esitoFessRara = 0; }, "S1"},
        {"serviceability before the member steel", 1, [](RisulSez2& r, CalcSl&) { r.esitoSleAccRara = 0; }, "S1"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        job.opzioni.elemCostr = k.elemCostr;
        auto c = ciclo();
        // The member steel would ask for bars too, but it comes last; both
        // pass from the second verification on.
        c->armInfTaglio = c->tranciamento = 0;
        CicloScritto* p = c.get();
        c->copione = {k.passo, [p](RisulSez2&, CalcSl&) { p->armInfTaglio = p->tranciamento = 1; }};
        EXPECT_EQ(c->cicloProgetto(), 1);
        EXPECT_EQ(c->aggiunte, std::vector<std::string>{k.attesa});
    }
}

// The member steel of the Italian codes comes last: the bottom steel of a
// seismic beam on the bottom first side (the top one for a foundation beam),
// then the bar shearing on every side. The American family does not look.
TEST_F(CicloProgetto, MemberSteelComesLast) {
    struct Caso {
        const char* nome;
        int norma, tipoTrave, armInf, tranc;
        std::vector<std::string> attese;
    };
    const Caso casi[] = {
        {"bottom steel, beam in elevation", kNormaDM96, 0, 0, 0, {"L4"}},
        {"bottom steel, foundation beam", kNormaNTC2008, 1, 0, 1, {"L2"}},
        {"bar shearing", kNormaNTC2018, 0, 1, 0, {"T"}},
        {"American family", kNormaACI318_08, 0, 0, 0, {}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        job.opzioni.norma = k.norma;
        job.opzioni.tipoTrave = k.tipoTrave;
        auto c = ciclo();
        c->copione = {[](RisulSez2& r, CalcSl&) {
            r.latoIniziale1 = 4;
            r.latoIniziale2 = 2;
        }};
        const int armInf = k.armInf, tranc = k.tranc;
        // The member checks fail once, then pass.
        c->armInfTaglio = armInf;
        c->tranciamento = tranc;
        c->copione.push_back([&c](RisulSez2&, CalcSl&) {
            c->armInfTaglio = 1;
            c->tranciamento = 1;
        });
        EXPECT_EQ(c->cicloProgetto(), 1);
        EXPECT_EQ(c->aggiunte, k.attese);
    }
}

// A column under bending whose only failing check is the axial compression
// limit alternates the most compressed and the most tensioned side; one short
// of steel alternates the same way through its own flag.
TEST_F(CicloProgetto, AxialAndColumnAlternation) {
    job.opzioni.elemCostr = 0;
    for (int quale = 0; quale < 2; ++quale) {
        SCOPED_TRACE(quale == 0 ? "axial limit" : "steel short");
        auto c = ciclo();
        c->copione = volte(5, [quale](RisulSez2& r, CalcSl&) {
            r.conFlessione = 1;
            (quale == 0 ? r.esitoNMax : r.esitoArmLong) = quale == 0 ? 0 : -1;
        });
        EXPECT_EQ(c->cicloProgetto(), 1);
        EXPECT_EQ(c->aggiunte, (std::vector<std::string>{"S2", "S1", "S2", "S1", "S2"}));
    }
}

// A verification that cannot complete counts as a bending failure in field 1
// up to five times; the sixth ends the design. Maximum steel exceeded ends it
// at once.
TEST_F(CicloProgetto, FailedVerifications) {
    auto c = ciclo();
    c->ritorni.assign(10, 0);
    EXPECT_EQ(c->cicloProgetto(), 0);
    EXPECT_EQ(c->verifiche, 6);
    EXPECT_EQ(c->aggiunte, ripeti({{"S1", 5}}));

    // Four failures then success: the design goes on and converges.
    c = ciclo();
    c->ritorni = {0, 0, 0, 0, 1};
    c->copione = volte(3, [](RisulSez2&, CalcSl& s) { s.campoRottura = 3; });
    EXPECT_EQ(c->cicloProgetto(), 1);
    EXPECT_EQ(c->aggiunte, ripeti({{"S1", 4}}));

    c = ciclo();
    c->ritorni = {0};
    c->copione = {[](RisulSez2& r, CalcSl&) { r.esitoArmLong = -2; }};
    EXPECT_EQ(c->cicloProgetto(), 0);
    EXPECT_TRUE(c->aggiunte.empty());
}

// An adding operation that can place nothing more ends the loop with its result.
TEST_F(CicloProgetto, AFailedAdditionEndsTheLoop) {
    for (int esito : {0, -1}) {
        auto c = ciclo();
        c->copione = volte(5, [](RisulSez2& r, CalcSl&) { r.esitoTensioni = 0; });
        c->esitoAggiunta = esito;
        EXPECT_EQ(c->cicloProgetto(), esito);
        EXPECT_EQ(c->verifiche, 1);
    }
}

// A verification that keeps asking for steel while every quantum changes the
// bars ends at the iteration limit, not converged.
TEST_F(CicloProgetto, IterationLimit) {
    auto c = ciclo();
    c->copione = volte(CalcSl::kMaxIterazioniProgetto + 50, [](RisulSez2& r, CalcSl&) { r.esitoTensioni = 0; });
    EXPECT_EQ(c->cicloProgetto(), 0);
    EXPECT_EQ(c->verifiche, CalcSl::kMaxIterazioniProgetto);
    EXPECT_EQ(static_cast<int>(c->aggiunte.size()), CalcSl::kMaxIterazioniProgetto);

    // The whole design gives 0 too, with no marker.
    auto d = ciclo();
    d->copione = volte(3 * CalcSl::kMaxIterazioniProgetto, [](RisulSez2& r, CalcSl&) { r.esitoTensioni = 0; });
    EXPECT_EQ(d->progettaArmatura(), 0);
}

// Eleven combinations: the first loop sees the six envelope rows (smallest
// and largest N, Mx, My, in that order, the first of equal values, a
// combination chosen twice when it is extreme twice, shears and torsion
// carried along), the second all eleven; the set is then as it was, byte for
// byte. Ten combinations run one loop on all of them.
TEST_F(CicloProgetto, EnvelopeRowsAndTheRestoredLoadSet) {
    job.slu.numComb = 0;
    // N, Mx, My, Tx, Ty, Mt (engine convention)
    const double righe[11][6] = {
        {-5000, 100, 0, 1, 2, 3},      {-90000, 300, -50, 4, 5, 6},  {-20000, 900000, 10, 7, 8, 9},
        {-90000, 0, 0, 10, 11, 12},    {3000, -400000, 0, 13, 14, 15}, {-1000, 10, 700000, 16, 17, 18},
        {-2000, 900000, -700000, 19, 20, 21}, {0, 0, 0.0005, 22, 23, 24}, {-7000, 5, 5, 25, 26, 27},
        {-8000, 6, 6, 28, 29, 30},     {-6000, 7, 7, 31, 32, 0.1},
    };
    for (const auto& k : righe) job.combinazione(k[0], k[1], k[2], k[3], k[4], k[5]);
    auto c = ciclo();
    const DatiSoll prima = *c->sollSlu;
    c->copione = {[](RisulSez2& r, CalcSl&) { r.esitoTensioni = 0; }};
    ASSERT_EQ(c->progettaArmatura(), 1);
    ASSERT_GE(c->combinazioniViste.size(), 3u);
    // The envelope loop: one failing verification, then converged; the full loop after it.
    EXPECT_EQ(c->combinazioniViste[0], 6);
    EXPECT_EQ(c->combinazioniViste[1], 6);
    EXPECT_EQ(c->combinazioniViste[2], 11);
    // smallest N: row 2 (first of -90000); largest N: row 5; smallest Mx: row 5;
    // largest Mx: row 3 (first of 900000); smallest My: row 7; largest My: row 6.
    const int scelte[6] = {1, 4, 4, 2, 6, 5};
    const DatiSoll& inviluppo = c->carichiVisti[0];
    for (std::size_t riga = 0; riga < 6; ++riga) {
        SCOPED_TRACE(riga);
        const auto k = static_cast<std::size_t>(scelte[riga]);
        EXPECT_EQ(inviluppo.n[riga], prima.n[k]);
        EXPECT_EQ(inviluppo.mx[riga], prima.mx[k]);
        EXPECT_EQ(inviluppo.my[riga], prima.my[k]);
        EXPECT_EQ(inviluppo.tx[riga], prima.tx[k]);
        EXPECT_EQ(inviluppo.ty[riga], prima.ty[k]);
        EXPECT_EQ(inviluppo.mt[riga], prima.mt[k]);
        EXPECT_EQ(inviluppo.mt[riga], righe[k][5]);
    }
    const DatiSoll& dopo = *c->sollSlu;
    EXPECT_EQ(dopo.numComb, 11);
    for (auto [a, b] : {std::pair{&dopo.n, &prima.n}, {&dopo.mx, &prima.mx}, {&dopo.my, &prima.my},
                        {&dopo.tx, &prima.tx}, {&dopo.ty, &prima.ty}, {&dopo.mt, &prima.mt}}) {
        ASSERT_EQ(a->size(), b->size());
        EXPECT_EQ(std::memcmp(a->data(), b->data(), a->size() * sizeof(double)), 0);
    }

    // Ten of them: one loop on all ten.
    job.slu.numComb = 10;
    auto d = ciclo();
    ASSERT_EQ(d->progettaArmatura(), 1);
    ASSERT_EQ(d->combinazioniViste.size(), 1u);
    EXPECT_EQ(d->combinazioniViste[0], 10);
}

// A hundred combinations: after the envelope the loop verifies every
// combination, then the envelope rows with the weakest combinations that
// verification found, in the set's order, and every combination again once
// the rows ask for nothing. Rows that pass end nothing: the design ends only
// on a verification of every combination that asks for nothing, and the set
// is then as it was.
TEST_F(CicloProgetto, RowsBetweenVerificationsOfEveryCombination) {
    job.slu.numComb = 0;
    job.combinazioniSparse(100, -150000.0, 100000.0, 2000000.0, 800000.0);
    auto c = ciclo();
    const DatiSoll prima = *c->sollSlu;
    // The only combinations with a resistance-to-action ratio, the weakest first.
    const std::vector<int> deboli{70, 40, 80, 50, 60};
    const Copione passa = [](RisulSez2&, CalcSl&) {};
    const Copione manca = [](RisulSez2& r, CalcSl&) { r.esitoTensioni = 0; };
    const Copione rapporti = [deboli](RisulSez2& r, CalcSl&) {
        r.esitoTensioni = 0;
        for (std::size_t j = 0; j < deboli.size(); ++j) {
            const auto k = static_cast<std::size_t>(deboli[j]);
            r.tipoVerificaComb[k] = 1;
            r.moduloRComb[k] = 0.5 + 0.1 * static_cast<double>(j);
            r.moduloSComb[k] = 1.0;
        }
    };
    // Envelope; all; rows, rows; all, short again; rows; all.
    c->copione = {passa, rapporti, manca, passa, manca, passa, passa};
    ASSERT_EQ(c->progettaArmatura(), 1);
    EXPECT_EQ(c->aggiunte, ripeti({{"S1", 3}}));
    // The envelope's rows, each once, and the weak ones, in the set's order.
    std::vector<std::size_t> attese;
    for (int riga = 0; riga < 6; ++riga)
        for (std::size_t k = 0; k < 100; ++k)
            if (prima.n[k] == c->carichiVisti[0].n[static_cast<std::size_t>(riga)]) attese.push_back(k);
    for (int k : deboli) attese.push_back(static_cast<std::size_t>(k));
    std::sort(attese.begin(), attese.end());
    attese.erase(std::unique(attese.begin(), attese.end()), attese.end());
    const int r = static_cast<int>(attese.size());
    EXPECT_EQ(c->combinazioniViste, (std::vector<int>{6, 100, r, r, 100, r, 100}));
    EXPECT_EQ(c->verificheComplete, 3);
    ASSERT_EQ(c->carichiVisti.size(), 7u);
    for (std::size_t riga = 0; riga < attese.size(); ++riga) {
        SCOPED_TRACE(riga);
        for (auto v : {&DatiSoll::n, &DatiSoll::mx, &DatiSoll::my})
            EXPECT_EQ((c->carichiVisti[2].*v)[riga], (prima.*v)[attese[riga]]);
    }
    const DatiSoll& dopo = *c->sollSlu;
    EXPECT_EQ(dopo.numComb, 100);
    for (auto [a, b] : {std::pair{&dopo.n, &prima.n}, {&dopo.mx, &prima.mx}, {&dopo.my, &prima.my},
                        {&dopo.tx, &prima.tx}, {&dopo.ty, &prima.ty}, {&dopo.mt, &prima.mt}})
        EXPECT_EQ(*a, *b);
}

// A design that stops on the rows leaves the results of every combination:
// here the steel limit stops the envelope step, on the sides and again on
// every side, and a shear strut that fails on a combination beyond the
// envelope asks for a larger section.
TEST_F(CicloProgetto, ADesignStoppedOnTheRowsEndsOnEveryCombination) {
    namespace fs = std::filesystem;
    const fs::path prima = fs::current_path();
    const fs::path avvio = fs::path(job.cartella.percorso()) / "avvio";
    fs::create_directories(avvio);
    fs::current_path(avvio);
    const fs::path segno = fs::path(job.programma.cartellaProgramma) / "ridimens.ver";
    fs::remove(segno);
    job.slu.numComb = 0;
    job.combinazioniSparse(100, -150000.0, 100000.0, 2000000.0, 800000.0);
    auto c = ciclo();
    c->copione = volte(4, [](RisulSez2& r, CalcSl& s) {
        r.esitoArmLong = -2;
        if (s.sollSlu->numComb == 100) r.esitoTaglio = -2;
    });
    c->ritorni = {0, 0, 0, 0};
    EXPECT_EQ(c->progettaArmatura(), -1);
    EXPECT_EQ(c->regolaProgetto, CalcSl::RegolaProgetto::TuttiILati);
    EXPECT_EQ(c->combinazioniViste, (std::vector<int>{6, 100, 6, 100}));
    EXPECT_TRUE(fs::exists(segno));
    EXPECT_TRUE(fs::is_empty(avvio));
    fs::current_path(prima);
}

// A rectangle whose sides reach the steel limit starts again growing every
// side; a circle does not: its quanta went all round it already, and the
// loop would only repeat itself (with 35 quanta at once, before).
TEST_F(CicloProgetto, ACircleAtTheSteelLimitDoesNotStartAgainOnEverySide) {
    for (const bool cerchio : {false, true}) {
        SCOPED_TRACE(cerchio);
        job.ferri.numFerri = 0;
        if (cerchio) job.cerchio(20);
        auto c = ciclo();
        c->ritorni = {0, 0};
        c->copione = volte(2, [](RisulSez2& r, CalcSl&) { r.esitoArmLong = -2; });
        EXPECT_EQ(c->progettaArmatura(), 0);
        EXPECT_EQ(c->regolaProgetto, cerchio ? CalcSl::RegolaProgetto::Lati : CalcSl::RegolaProgetto::TuttiILati);
        EXPECT_EQ(c->verifiche, cerchio ? 1 : 2);
    }
}

// Nothing to design: negligible actions lay the minimum only; eleven
// combinations with shear and torsion only run no loop either.
TEST_F(CicloProgetto, NothingToDesign) {
    for (int n : {3, 11}) {
        SCOPED_TRACE(n);
        job.slu.numComb = 0;
        for (int i = 0; i < n; ++i)
            job.combinazione(0.0005, 0.0, -0.0005, n == 11 ? 500.0 : 0.0, 0.0, n == 11 ? 100.0 : 0.0);
        auto c = ciclo();
        EXPECT_EQ(c->progettaArmatura(), 1);
        EXPECT_EQ(c->verifiche, 0);
        EXPECT_GT(job.ferri.numFerri, 0);
    }
}

// A design whose shear strut fails asks for a larger section: -1 whatever the
// loop gave, and the empty marker "ridimens.ver" in the program folder,
// never in the folder the run was started from.
TEST_F(CicloProgetto, ResizeLeavesTheMarker) {
    namespace fs = std::filesystem;
    const fs::path prima = fs::current_path();
    const fs::path avvio = fs::path(job.cartella.percorso()) / "avvio";
    fs::create_directories(avvio);
    fs::current_path(avvio);
    const fs::path segno = fs::path(job.programma.cartellaProgramma) / "ridimens.ver";
    struct Caso {
        const char* nome;
        Copione passo;
        std::vector<int> ritorni;
        int atteso;
    };
    const Caso casi[] = {
        {"converged, shear strut", [](RisulSez2& r, CalcSl&) { r.esitoTaglio = -2; }, {}, -1},
        {"converged, seismic axial load", [](RisulSez2& r, CalcSl&) { r.esitoSforzoSismico = 0; }, {}, -1},
        {"not converged, torsion strut",
         [](RisulSez2& r, CalcSl&) {
             r.esitoTorsione = -3;
             r.esitoArmLong = -2;
         },
         {0},
         -1},
        {"shear reinforcement short only", [](RisulSez2& r, CalcSl&) { r.esitoTaglio = -1; }, {}, 1},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        fs::remove(segno);
        auto c = ciclo();
        c->copione = {k.passo};
        c->ritorni = k.ritorni;
        // The last verification keeps the outcome (the script's step is the only one).
        c->copione.push_back(k.passo);
        c->copione.push_back(k.passo);
        EXPECT_EQ(c->progettaArmatura(), k.atteso);
        EXPECT_EQ(fs::exists(segno), k.atteso == -1);
        if (k.atteso == -1) { EXPECT_EQ(fs::file_size(segno), 0u); }
        EXPECT_TRUE(fs::is_empty(avvio));
    }
    fs::current_path(prima);
}

}  // namespace
