// The load-ray factor of a section met for the first time, and met again with
// the same grid of ultimate planes: recorded factors of a spread of sections
// and loads (convex and with holes, round, without bars, two laws of the
// concrete; tension and compression, one moment and two, inside and outside
// the domain), and the same factors whatever was asked before.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "engine/CalcSl.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "tests/engine/LavoroProva.h"

namespace {

struct CasoSezione {
    const char* nome;
    void (*prepara)(LavoroProva&);
    int combinazioni;
    double nMin, ampiezzaN, mxMax, myMax;
    std::vector<double> attesi;
    // In place of the spread, when given: (N, Mx, My).
    std::vector<std::array<double, 3>> azioni = {};
};

void rettangolo(LavoroProva& l) {
    l.ferriRettangolo(3, 16.0, 4.0);
}
void rettangoloFerriSotto(LavoroProva& l) {
    for (double x : {-10.0, 0.0, 10.0}) l.ferro(x, -20.0, 20.0);
    l.ferro(-11.0, 21.0, 12.0);
}
void tForata(LavoroProva& l) {
    l.sezioneTForata();
}
void cerchio(LavoroProva& l) {
    l.cerchio(25.0);
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4.0;
        l.ferro(20.2 * std::cos(a), 20.2 * std::sin(a), 16.0);
    }
}
void cavo(LavoroProva& l) {
    l.rettangoloCavo(40.0, 60.0, 10.0);
    l.ferriRettangolo(3, 20.0, 3.0);
    l.ferriSuiLati(2, 16.0, 3.0);
}
void senzaFerri(LavoroProva&) {}
void quadratoAci(LavoroProva& l) {
    l.materialeAci();
    l.mat.phiTrazione = 0.9;
    l.mat.phiStaffe = 0.65;
    l.mat.phiSpirale = 0.75;
    l.mat.epsTy = 0.002;
    l.mat.epsTt = 0.005;
    l.rettangolo(40.0, 40.0);
    for (double x : {-15.0, 15.0})
        for (double y : {-15.0, 15.0}) l.ferro(x, y, 20.0);
}

std::vector<CasoSezione> casi() {
    return {
        {"rettangolo",
         rettangolo,
         24,
         -250000.0,
         290000.0,
         2.0e6,
         1.0e6,
         {0.73583451287860235, 0.77378205753709095, 2.0438833498630524,  0.67004717107615053,
          0.44699711349051974, 1.04446517568815,    0.70183039917446066, 3.5111367804356948,
          1.270852557089668,   0.74981237799700917, 0.92135548102782128, 0.94282721720370766,
          0.81663993645631738, 0.96635903077108365, 2.2499646758990841,  0.78525987950356302,
          1.3816486492235416,  1.8087204645260917,  1.3554481555219491,  1.4160787535405104,
          0.93027494883388073, 1.0110953986461888,  1.0055222495445615,  0.90089449480052874}},
        {"rettangolo Mx",
         rettangolo,
         10,
         -250000.0,
         290000.0,
         2.0e6,
         0.0,
         {0.73928424231580536, 1.3684325692106725, 2.2337749196026961, 0.75979067306882397,
          0.46667779600306519, 1.8762081567352529, 1.0587913976687, 3.5111385077975736, 1.4217355590691501,
          0.87636754773542347}},
        {"rettangolo My",
         rettangolo,
         10,
         -250000.0,
         290000.0,
         0.0,
         1.2e6,
         {1.023806547009849, 1.1340850987740578, 2.0229379529768932, 1.5444919480436732, 0.73308928669012996,
          0.95924976643476756, 0.88228788993658969, 4.5176880736972826, 1.2536241829307342,
          0.8871806545695774}},
        {"ferri sotto",
         rettangoloFerriSotto,
         16,
         -200000.0,
         230000.0,
         1.5e6,
         1.0e6,
         {0.77609456259248466, 0.5602610470763284, 2.3582951263835876, 0.94017093115540595,
          0.80349230065244492, 1.0141595240079144, 0.75146488853220417, 3.6388005532144367,
          1.3273589403333939, 0.75528605759057987, 0.99481510055428224, 1.003230654158161, 1.0850219194276909,
          1.3808113841854952, 2.8029626450667826, 1.0401972655998357}},
        {"T forata",
         tForata,
         24,
         -300000.0,
         340000.0,
         4.0e6,
         2.0e6,
         {0.66568431143287643, 0.45261738458913281, 0.96366493513640361, 2.3295367739377695,
          0.83942143225563393, 0.76836016550126196, 0.3546159388057839,  2.3562034530457243,
          0.72327851912574403, 0.74632434463927166, 1.1958612957249788,  0.50120057093538239,
          0.38077716628211755, 0.45191316636689316, 1.0369040060680095,  0.36391879475689287,
          0.63489648633782936, 1.0474883661132455,  1.3831449463718444,  0.91137983402414735,
          0.43550729087622042, 0.47183239032119806, 0.47104318411316876, 0.79808633032594267}},
        {"cerchio",
         cerchio,
         16,
         -300000.0,
         340000.0,
         3.0e6,
         3.0e6,
         {0.64034129289930786, 0.51589180075880581, 1.9495007272567351, 0.45588707216274121,
          0.37578326787281313, 0.74329767931000701, 0.50139174745951276, 3.1769670696988843,
          1.2106726733801525, 0.62647074080388021, 0.70932717356242203, 0.73664423400301482,
          0.76603447103975553, 0.75769584395844702, 1.7688371263509206, 0.66230330503578649}},
        {"cavo",
         cavo,
         16,
         -400000.0,
         460000.0,
         5.0e6,
         3.0e6,
         {0.5498538037769708, 0.64182902753852478, 1.5604667044081906, 0.62229393510420994,
          0.50848314528076421, 0.81421225257798524, 0.54259614562366898, 2.6093448178443444,
          0.97205856469937879, 0.5617308099588213, 0.67368063862091598, 0.71354913189655889,
          0.62221561816698157, 0.70772038193400866, 1.6742621380148544, 0.58599803915470483}},
        {"senza ferri",
         senzaFerri,
         10,
         -250000.0,
         240000.0,
         1.5e6,
         0.8e6,
         {0.63873244498680604, 0.64855926138842057, 1.4421139302319781, 0.22625072381579478, -1,
          0.92122758679773797, 0.61323892416167025, 2.0416411143068181, 1.0101165336463418,
          0.66084783869790298}},
        // Rays whose crossing with the grid lies off the blocks the coarse
        // grid puts them through.
        {"ferri sotto, raggi scostati",
         rettangoloFerriSotto,
         8,
         0.0,
         0.0,
         0.0,
         0.0,
         {0.35106656734590896, 0.76224955464733224, 0.78292302496447219, 0.26288312920968337,
          0.46346115631410878, 0.26862571516346823, 0.27510240164245686, 0.56544452859014771},
         {{7779.272794723511, -600029.1109085083, -1179793.8346862793},
          {-191129.87637519836, 2662773.013114929, -138913.39302062988},
          {29040.516018867493, -305071.5923309326, 239359.85565185547},
          {7369.5772886276245, -135403.27548980713, -1537880.6591033936},
          {14914.321899414062, -1317502.1409988403, -852725.5058288574},
          {-25942.27969646454, -798883.0804824829, -1943524.1222381592},
          {14215.707778930664, -1136431.2171936035, -1489680.7670593262},
          {-172349.63178634644, 1538642.0488357544, -1349982.9769134521}}},
        {"T forata, raggi scostati",
         tForata,
         3,
         0.0,
         0.0,
         0.0,
         0.0,
         {8.2543046462893148, 1.0250863719296937, 1.0199950982564634},
         {{-40823.92692565918, -1395559.4301223755, 105515.95687866211},
          {51839.47801589966, 2401772.618293762, 344246.86431884766},
          {23687.36743927002, -1679422.6169586182, 1892241.7163848877}}},
        {"quadrato ACI",
         quadratoAci,
         12,
         -300000.0,
         330000.0,
         2.0e6,
         2.0e6,
         {0.63127650604836327, 0.61160114256852149, 1.6709876363706133, 0.60358765587312735,
          0.39299262797763845, 0.79939642205786088, 0.51409644682228817, 2.7271395429252649,
          1.0696204474516362, 0.59596557906405434, 0.75066130415250343, 0.75828270637241779}},
    };
}

double fattore(CalcSl& c, int i) {
    double theta = 0.0;
    std::uint8_t nulli = 0, trovato = 0;
    const double f = c.calcResistenzaDeviata(i, theta, nulli, trovato);
    return trovato == 0 ? -1.0 : f;
}

// The factors of combinations [da, a) of the case, run as a job of their own:
// each within 1e-6 of the recorded one, and the same to the bit when asked
// again in the reverse order, with the grid as the first round left it.
std::vector<double> confronta(const CasoSezione& caso, LavoroProva& job,
                              const std::vector<std::array<double, 3>>& azioni, int da, int a) {
    SCOPED_TRACE(std::string(caso.nome) + " " + std::to_string(da) + ".." + std::to_string(a));
    job.slu.numComb = 0;
    for (int i = da; i < a; ++i) {
        const auto& s = azioni[static_cast<std::size_t>(i)];
        job.combinazione(s[0], s[1], s[2]);
    }
    const LavoroCalcolo l = job.lavoro();
    CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
    std::vector<double> primo;
    for (int i = 0; i < a - da; ++i) {
        const double atteso = caso.attesi[static_cast<std::size_t>(da + i)];
        primo.push_back(fattore(c, i));
        EXPECT_NEAR(primo.back(), atteso, std::fabs(atteso) * 1e-6) << da + i;
    }
    for (int i = a - da - 1; i >= 0; --i)
        EXPECT_EQ(fattore(c, i), primo[static_cast<std::size_t>(i)]) << da + i;
    return primo;
}

}  // namespace

// Factors recorded from the search over the whole grid worked out at once. A
// few combinations at a time, on a section met for the first time (the grid
// then worked out where the rays cross it), then all of the case together
// (the larger cases work the whole grid out), then the first few again: the
// same to the bit as on the section met for the first time.
TEST(CalcSlReticoloTest, FactorsOfSectionsMetForTheFirstTimeStayAsRecorded) {
    constexpr int kPerVolta = 5;
    for (const CasoSezione& caso : casi()) {
        LavoroProva job;
        caso.prepara(job);
        if (caso.azioni.empty())
            job.combinazioniSparse(caso.combinazioni, caso.nMin, caso.ampiezzaN, caso.mxMax, caso.myMax);
        for (const auto& a : caso.azioni) job.combinazione(a[0], a[1], a[2]);
        const int numero = job.slu.numComb;
        ASSERT_EQ(caso.attesi.size(), static_cast<std::size_t>(numero));
        std::vector<std::array<double, 3>> azioni;
        for (int i = 0; i < numero; ++i) {
            const auto k = static_cast<std::size_t>(i);
            azioni.push_back({job.slu.n[k], job.slu.mx[k], job.slu.my[k]});
        }
        const std::vector<double> primi = confronta(caso, job, azioni, 0, std::min(kPerVolta, numero));
        for (int da = kPerVolta; da < numero; da += kPerVolta)
            confronta(caso, job, azioni, da, std::min(da + kPerVolta, numero));
        confronta(caso, job, azioni, 0, numero);
        // The first few again, with the grid the others have left.
        EXPECT_EQ(confronta(caso, job, azioni, 0, std::min(kPerVolta, numero)), primi) << caso.nome;
    }
}
