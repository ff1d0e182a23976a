// The engine's files of a beam under many combinations, byte for byte: at
// constant M/N the shear, the torsion and the least steel read the ultimate
// state under the acting axial force, searched by a working copy of the run
// for every combination, and where the least eccentricity raises an axis
// without moment (every compressed combination of the column with one
// moment) working copies try both its sides. The run keeps one copy from
// one search to the next. Whatever the searches before it, each one must
// start from the run's own state: the stamps below were taken from the
// files of these jobs as the engine wrote them with a new copy every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/Globali.h"
#include "foundations/Impronta.h"
#include "foundations/Normativa.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"

namespace {

// 30 ultimate combinations of the beam (kg and kg*m, compression positive):
// tension and compression, both moments either way, shear in either
// direction or none, torsion on some, one null combination.
void caricaCombinazioni(DatiSoll& s) {
    constexpr int kUltime = 30;
    for (int i = 0; i < kUltime; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.n[k] = 120000.0 * i / kUltime - 30000.0;
        s.mx[k] = 12000.0 * ((i * 7 % 11) / 5.0 - 1.0);
        s.my[k] = 3000.0 * ((i * 5 % 9) / 4.0 - 1.0);
        s.tx[k] = i % 3 == 0 ? 3000.0 + 120.0 * i : 0.0;
        s.ty[k] = i % 4 == 1 ? 8000.0 - 150.0 * i : 0.0;
        s.mt[k] = i % 5 == 2 ? 700.0 : 0.0;
    }
    const auto nulla = std::size_t{11};
    s.n[nulla] = s.mx[nulla] = s.my[nulla] = s.tx[nulla] = s.ty[nulla] = s.mt[nulla] = 0.0;
    s.numComb = kUltime;
}

struct FileAtteso {
    const char* nome;
    std::size_t byte;
    std::uint64_t impronta;
};

struct Caso {
    const char* nome;
    int norma;
    int progetto;  // 1: the bars designed, then verified by the same run
    std::vector<FileAtteso> file;
    bool pilastroUnMomento = false;  // the member a column, no moment My
};

class StradaFileRisultatiInvariati : public ::testing::TestWithParam<Caso> {};

}  // namespace

// The job saved, opened again through the job reader and calculated by the
// calculation command at constant M/N with the eccentricity checks on; the
// files it wrote keep every byte.
TEST_P(StradaFileRisultatiInvariati, TheFilesOfTheRunKeepEveryByte) {
    const Caso& c = GetParam();
    const ImpostaUnita unita(kUnitaSI, 0, 0);
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window afterwards
    const Ripristina<int> metodo(metodoCalcolo, 1);
    Quarvo2Base w;
    preparaLavoroTrave(w, t.percorso());
    w.datiOpzioni->norma = c.norma;
    w.datiOpzioni->verifEcc = 1;
    caricaCombinazioni(*w.sollSlu);
    if (c.pilastroUnMomento) {
        w.datiOpzioni->elemCostr = 0;
        std::fill(w.sollSlu->my.begin(), w.sollSlu->my.end(), 0.0);
    }
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());
    Quarvo2Base l;
    ASSERT_EQ(riapriLavoro(w, l), 1);
    l.metodoSL = 1;
    l.progettoBarre = c.progetto;
    l.partiRelazione.fill(1);
    ASSERT_EQ(eseguiCalcolo(l), 1);
    for (const FileAtteso& f : c.file) {
        SCOPED_TRACE(f.nome);
        const std::string dati = leggiTestoFile(l.cartellaLavoro + f.nome);
        EXPECT_EQ(dati.size(), f.byte);
        EXPECT_EQ(continuaImpronta(kImprontaVuota, dati), f.impronta);
    }
}

// A verification writes the results record, the per-combination vectors
// and the report; a design the record of its closing verification, the
// report and the bar schedule of the bars it laid.
INSTANTIATE_TEST_SUITE_P(
    Codici, StradaFileRisultatiInvariati,
    ::testing::Values(Caso{"NTC2018Verifica",
                           kNormaNTC2018,
                           0,
                           {{"risult.ris", 2257, 12278362878677180049ull},
                            {"VettRisult.ris", 8794, 8818422962813725480ull},
                            {"Relaz.rtf", 161274, 6468331354926574281ull}}},
                      Caso{"NTC2008Verifica",
                           kNormaNTC2008,
                           0,
                           {{"risult.ris", 2257, 16145898573171579093ull},
                            {"VettRisult.ris", 8794, 8818422962813725480ull},
                            {"Relaz.rtf", 160765, 8881675806106725334ull}}},
                      Caso{"NTC2018Progetto",
                           kNormaNTC2018,
                           1,
                           {{"risult.ris", 2249, 9957261531050349704ull},
                            {"Relaz.rtf", 160850, 3699527285416865458ull},
                            {"Distinta.rtf", 13758, 10472470358616040149ull}}},
                      Caso{"NTC2008Progetto",
                           kNormaNTC2008,
                           1,
                           {{"risult.ris", 2249, 15393671150994581964ull},
                            {"Relaz.rtf", 160341, 13474448341858361047ull},
                            {"Distinta.rtf", 13758, 10472470358616040149ull}}},
                      Caso{"NTC2018PilastroUnMomentoVerifica",
                           kNormaNTC2018,
                           0,
                           {{"risult.ris", 2257, 14705783656986132131ull},
                            {"VettRisult.ris", 8794, 5320810001735935909ull},
                            {"Relaz.rtf", 163117, 2087506464635545681ull}},
                           true},
                      Caso{"NTC2018PilastroUnMomentoProgetto",
                           kNormaNTC2018,
                           1,
                           {{"risult.ris", 2257, 14665324069380812213ull},
                            {"Relaz.rtf", 163702, 15812539554467176740ull},
                            {"Distinta.rtf", 15362, 2986122027959220454ull}},
                           true}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });
