#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "drawings/Disegno.h"
#include "drawings/EsecSez.h"
#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "frame/RuotaSezione.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/NonDisponibile.h"
#include "foundations/Normativa.h"
#include "frame/Quarvo2Base.h"
#include "materials/DatiMate2.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/DatiPrez.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "reports/OutSezRtfS.h"
#include "tests/reports/FinestraDesktop.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/TestEnv.h"
#include "tests/support/RisultatiProva.h"

namespace {

using Righe = std::vector<std::vector<std::string>>;

// Weight of one metre of a bar of d mm in kg, from its area and steel of
// 7.85 kg/dm3: 8 mm 0.395, 16 mm 1.578 (the unit weights of the bar tables).
double kgAlMetro(double d) {
    return std::numbers::pi * d * d / 400.0 * 100.0 * 7.85e-3;
}

using FinestraProva = FinestraDesktop;

// A construction drawing that leaves the quantities it is given, as the
// drawing of the job would, and counts its generations.
struct DisegnoFisso : EsecSez {
    DisegnoFisso(Quarvo2Base& q, const Quarvo2Base::DistintaBarre& d)
        : EsecSez(&q, q.lavoro, q.disegno.get(), nullptr), q(q), d(d) {}
    int esegui() override {
        ++generazioni;
        q.distintaBarre = d;
        return 1;
    }
    Quarvo2Base& q;
    Quarvo2Base::DistintaBarre d;
    int generazioni = 0;
};

// The schedule table of the file: from its header row ("Quant.") while the
// rows keep its eight cells.
Righe tabellaDistinta(const std::vector<RigaRtf>& righe) {
    Righe out;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i].celle.size() != 8 || righe[i].celle[1] != "Quant.") continue;
        for (std::size_t j = i; j < righe.size() && righe[j].celle.size() == 8; ++j) out.push_back(righe[j].celle);
        break;
    }
    return out;
}

// The cells of the one-row table whose first cell starts with that text.
std::vector<std::string> rigaCon(const std::vector<RigaRtf>& righe, const std::string& inizio) {
    for (const RigaRtf& r : righe)
        if (!r.celle.empty() && r.celle[0].starts_with(inizio)) return r.celle;
    return {};
}

// Makes a folder unwritable for this process, root included (the immutable
// flag), and gives it back at the end.
class CartellaSolaLettura {
  public:
    explicit CartellaSolaLettura(const std::string& cartella) : cartella(cartella) {
        ::chmod(cartella.c_str(), 0555);
        if (::geteuid() == 0) immutabile(true);
    }
    ~CartellaSolaLettura() {
        immutabile(false);
        ::chmod(cartella.c_str(), 0755);
    }
    // True when a file cannot be created in it.
    bool efficace() const {
        const std::string prova = cartella + "prova";
        const int fd = ::open(prova.c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0) return true;
        ::close(fd);
        ::unlink(prova.c_str());
        return false;
    }

  private:
    void immutabile(bool si) {
        const int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flag = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flag) == 0) {
            flag = si ? (flag | FS_IMMUTABLE_FL) : (flag & ~FS_IMMUTABLE_FL);
            (void)::ioctl(fd, FS_IOC_SETFLAGS, &flag);
        }
        ::close(fd);
    }
    std::string cartella;
};

// A 30 x 50 rectangle with 8 bars of 16 mm, the results of a limit-state
// run (section area 1500 cm2) and a drawing whose quantities the test sets.
class DistintaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        q.cartellaProgramma = cartella.percorso();
        q.creaOggettiLavoro();
        q.inizializzaLavoro();
        q.cartellaLavoro = cartella.file("lavoro.lav/");
        q.nomeLavoro = "Trave";
        std::filesystem::create_directories(q.cartellaLavoro);
        q.tipoEditor = 2;
        q.percorsoEditor.clear();
        FormaSez& f = *q.formaSez;
        f.tipoForma = TipoForma::Rettangolare;
        f.base = 30;
        f.altezza = 50;
        generaRettangolo(f);
        barre(std::vector<double>(8, 16.0));
        *static_cast<ValoriPrez*>(q.datiPrez.get()) = {};
        risultati.metodo = 1;
        risultati.areaCls = 1500;
        risultati.passoStaffe = 25;
        disegno = new DisegnoFisso(q, {});
        q.esecSez.reset(disegno);
        q.outSez->esecSez = disegno;
    }
    void barre(const std::vector<double>& diametri) {
        q.ferri->numFerri = int(diametri.size());
        for (std::size_t i = 0; i < diametri.size(); ++i) {
            // Inside the 30 x 50 concrete, 4 cm apart: the schedule checks the
            // job's data as the calculation does.
            q.ferri->posizioni[i] = {-12.0 + 4.0 * double(i % 7), -20.0 + 8.0 * double(i / 7)};
            q.ferri->aree[i] = areaDaDiametro(diametri[i]);
        }
    }
    void prezzi(double cls, double barre, double staffe, double casseri) {
        *static_cast<ValoriPrez*>(q.datiPrez.get()) = {cls, barre, staffe, casseri};
    }
    // Writes the results and the schedule; the rows of the file's tables.
    std::vector<RigaRtf> scrivi() {
        EXPECT_TRUE(risultati.salvaDef(q.cartellaLavoro, "risult", "ris"));
        EXPECT_TRUE(registraRisultatiProva(q));
        EXPECT_EQ(q.outSez->outDistinta(), 1);
        return righeTabelle(testo());
    }
    std::string testo() const {
        const auto b = leggiByteFile(q.cartellaLavoro + "Distinta.rtf");
        return std::string(b.begin(), b.end());
    }

    TestCartella cartella;
    RisponditoreTest risponditore;
    ImpostaUnita unita{kUnitaTecniche};
    FinestraProva q;
    RisulSez2 risultati;
    DisegnoFisso* disegno = nullptr;
};

const std::vector<std::string> kIntestazione0{"", "Quant.", "Diam.", "Lungh.", "Lungh.", "Lungh.", "Peso", "Costo"};
const std::vector<std::string> kIntestazione1{"", "al ml", "", "sing.", "tot.", "al ml", "al ml", "al ml"};
const std::vector<std::string> kIntestazione2{"", "", "(mm)", "(cm)", "(cm)", "(cm)", "(Kg)", "(\x80)"};

}  // namespace

// Bars join the first group within 1 mm, which keeps its first bar's
// diameter; the groups come out in ascending diameter, each bar counted in
// the group it joined; past 20 groups a bar is left out and counted.
TEST(RaggruppaDiametri, GroupsInOrderAndAtMostTwenty) {
    std::vector<double> ventuno;
    for (int d = 30; d >= 10; --d) ventuno.push_back(d);  // 21 distinct, the 10 mm found last
    std::vector<GruppoDiametro> venti;
    for (int d = 11; d <= 30; ++d) venti.push_back({double(d), 1});
    struct Caso {
        const char* nome;
        std::vector<double> diametri;
        std::vector<GruppoDiametro> gruppi;
        int escluse;
    };
    const Caso casi[] = {
        {"16 first: one group of 16", {16, 16.5}, {{16, 2}}, 0},
        {"16.5 first: one group of 16.5", {16.5, 16}, {{16.5, 2}}, 0},
        {"ascending whatever the bar order", {20, 12, 16, 12, 20, 20}, {{12, 2}, {16, 1}, {20, 3}}, 0},
        {"a bar stays in the group it joined", {16.5, 15.6, 15.0}, {{15.0, 1}, {16.5, 2}}, 0},
        {"exactly 1 mm apart: two groups", {16, 17}, {{16, 1}, {17, 1}}, 0},
        {"21 diameters: the first 20 found", ventuno, venti, 1},
        {"no bars", {}, {}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const GruppiDiametri g = raggruppaDiametri(c.diametri);
        EXPECT_EQ(g.gruppi, c.gruppi);
        EXPECT_EQ(g.escluse, c.escluse);
    }
}

// The header rows, the bar row of 8 x 16 mm (1.578 kg/m each: 12.6 kg per
// metre) and the stirrup example: a mark of 2 pieces of 150 cm every 25 cm
// gives 8.00 pieces per metre, 300 cm per position and 1200 cm per metre;
// 8 mm stirrups weigh 0.395 kg/m, so 12 m weigh 4.74 kg.
TEST_F(DistintaTest, BarsAndStirrupsOfOneMetre) {
    q.progettoStaffe = 1;  // the designed pitch of the results
    q.datiArma->passoStaffe = 10;
    q.datiArma->diamStaffe = 8;
    prezzi(0, 1.2, 1.5, 0);
    disegno->d.pezzi1 = {2, 0, 0, 0};
    disegno->d.lunghezza1 = {150, 0, 0, 0};
    disegno->d.pezzi2 = {0, 3, 0, 0};
    disegno->d.lunghezza2 = {0, 40, 0, 0};
    const Righe t = tabellaDistinta(scrivi());
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0], kIntestazione0);
    EXPECT_EQ(t[1], kIntestazione1);
    EXPECT_EQ(t[2], kIntestazione2);
    const double pesoBarre = 8 * kgAlMetro(16);
    EXPECT_NEAR(pesoBarre, 12.627, 0.001);
    EXPECT_EQ(t[3], (std::vector<std::string>{"Barre longitudinali:", "8", "16", "100", "", "", "12.6",
                                              formattaC("%.2f", pesoBarre * 1.2)}));
    const double pesoStaffe = 12.0 * kgAlMetro(8);
    EXPECT_NEAR(pesoStaffe, 4.735, 0.001);
    EXPECT_EQ(t[4], (std::vector<std::string>{"Staffe (x 2  ogni 25.0 cm):", "8.00", "8", "150", "300", "1200",
                                              "4.7", formattaC("%.2f", pesoStaffe * 1.5)}));
    // Ties: 3 pieces of 40 cm, 12 per metre, 4.8 m.
    const double pesoLegature = 4.8 * kgAlMetro(8);
    EXPECT_EQ(t[5], (std::vector<std::string>{"Legat. (x 3  ogni 25.0 cm):", "12.00", "8", "40", "120", "480",
                                              formattaC("%.1f", pesoLegature),
                                              formattaC("%.2f", pesoLegature * 1.5)}));
    EXPECT_EQ(disegno->generazioni, 1);
}

// Without a stirrup design the pitch is the rules' own, and given stirrups
// are scheduled as the drawing draws them whatever their check (pitch 0 in
// the results: the calculation could not check them): one stirrup of 10 mm,
// 160 cm, at 20 cm is 5 a metre, 8 m, 4.9 kg. A member without transverse
// reinforcement schedules none, as it draws none.
TEST_F(DistintaTest, GivenStirrupsAreScheduledAsDrawnAtTheRulesPitchWhateverTheirCheck) {
    q.progettoStaffe = 0;
    q.datiArma->passoStaffe = 20;
    q.datiArma->diamStaffe = 10;
    disegno->d.pezzi1 = {1, 0, 0, 0};
    disegno->d.lunghezza1 = {160, 0, 0, 0};
    for (const double passoRisultati : {risultati.passoStaffe, 0.0}) {
        SCOPED_TRACE(passoRisultati);
        risultati.passoStaffe = passoRisultati;
        const Righe t = tabellaDistinta(scrivi());
        ASSERT_EQ(t.size(), 5u);
        EXPECT_EQ(t[4][0], "Staffe (x 1  ogni 20.0 cm):");
        EXPECT_EQ(t[4][1], "5.00");
        EXPECT_EQ(t[4][2], "10");
        EXPECT_EQ(t[4][5], "800");
        EXPECT_EQ(t[4][6], formattaC("%.1f", 8.0 * kgAlMetro(10)));  // 4.9 kg
    }
    q.datiArma->nonArmaTg = 1;
    EXPECT_EQ(tabellaDistinta(scrivi()).size(), 4u);
}

// A design of the stirrups that laid none (pitch 0): no stirrup or tie rows,
// whatever the drawing holds, and the steel total is the bars alone.
TEST_F(DistintaTest, NoStirrupResultNoStirrupRows) {
    q.progettoStaffe = 1;
    risultati.passoStaffe = 0;
    prezzi(0, 2, 3, 0);
    disegno->d.pezzi1 = {2, 0, 0, 0};
    disegno->d.lunghezza1 = {150, 0, 0, 0};
    const auto righe = scrivi();
    EXPECT_EQ(tabellaDistinta(righe).size(), 4u);
    const double peso = 8 * kgAlMetro(16);
    EXPECT_EQ(rigaCon(righe, "Totale acciaio"),
              (std::vector<std::string>{"Totale acciaio", formattaC("%.1f", peso), formattaC("%.2f", peso * 2)}));
}


// Concrete of 1500 cm2 is 0.15 m3 per metre, the formwork of the 160 cm
// perimeter 1.60 m2; with every price set each cost is its quantity times
// its price and the total adds steel, concrete and formwork.
TEST_F(DistintaTest, ConcreteFormworkAndTotalsWithPrices) {
    q.progettoStaffe = 1;
    q.datiArma->diamStaffe = 8;
    prezzi(120, 1.2, 1.5, 25);
    disegno->d.pezzi1 = {2, 0, 0, 0};
    disegno->d.lunghezza1 = {150, 0, 0, 0};
    const auto righe = scrivi();
    const double pesoBarre = 8 * kgAlMetro(16), pesoStaffe = 12.0 * kgAlMetro(8);
    const double costoAcciaio = pesoBarre * 1.2 + pesoStaffe * 1.5;
    EXPECT_EQ(rigaCon(righe, "Totale acciaio"),
              (std::vector<std::string>{"Totale acciaio", formattaC("%.1f", pesoBarre + pesoStaffe),
                                        formattaC("%.2f", costoAcciaio)}));
    EXPECT_EQ(rigaCon(righe, "Volume"),
              (std::vector<std::string>{"Volume del calcestruzzo:  V = 0.15 mc/ml", "18.00"}));
    EXPECT_EQ(rigaCon(righe, "Superficie"),
              (std::vector<std::string>{"Superficie casseratura (perimetro sezione\x95"
                                        "1 m):  S =   1.60 mq/ml",
                                        "40.00"}));
    EXPECT_EQ(rigaCon(righe, "Costo totale"),
              (std::vector<std::string>{"Costo totale della sezione per metro lineare (\x80):",
                                        formattaC("%.2f", costoAcciaio + 18.0 + 40.0)}));
    // The widths: steel total 80/10/10, the others 90/10 of the full table.
    const auto larghezze = [&](const std::string& inizio) {
        for (const RigaRtf& r : righe)
            if (!r.celle.empty() && r.celle[0].starts_with(inizio)) return r.bordi;
        return std::vector<long>{};
    };
    const auto tot = larghezze("Totale acciaio");
    ASSERT_EQ(tot.size(), 3u);
    EXPECT_NEAR(double(tot[0]) / double(tot[2]), 0.8, 0.002);
    const auto vol = larghezze("Volume");
    ASSERT_EQ(vol.size(), 2u);
    EXPECT_NEAR(double(vol[0]) / double(vol[1]), 0.9, 0.002);
}

// With all prices 0 every cost cell shows 0.00.
TEST_F(DistintaTest, ZeroPricesGiveZeroCosts) {
    q.progettoStaffe = 1;
    disegno->d.pezzi1 = {2, 0, 0, 0};
    disegno->d.lunghezza1 = {150, 0, 0, 0};
    const auto righe = scrivi();
    const Righe t = tabellaDistinta(righe);
    ASSERT_EQ(t.size(), 5u);
    for (std::size_t i = 3; i < t.size(); ++i) EXPECT_EQ(t[i][7], "0.00") << i;
    for (const char* inizio : {"Totale acciaio", "Volume", "Superficie", "Costo totale"})
        EXPECT_EQ(rigaCon(righe, inizio).back(), "0.00") << inizio;
}

// The steel line names the bars' steel by fyk (limit states) or by its
// allowable stress (a Greek sigma), and the concrete line its Rck labelled as
// such, in the user's units: the default material C25/30 with B450C holds fyk
// 450 MPa as 450 / 0.0981 = 4587 kg/cm2 and Rck 30 MPa as 300 kg/cm2 (the
// factor 10 of the code formulas in technical units), 29 MPa in SI. Under an
// American code the concrete is named by its cylinder strength f'c.
TEST_F(DistintaTest, SteelAndConcreteOfTheMaterial) {
    const Materiale* m = q.materialeLavoro();
    ASSERT_NE(m, nullptr);
    auto righe = scrivi();
    EXPECT_EQ(rigaCon(righe, "Armature."),
              std::vector<std::string>{"Armature.  Tipo acciaio : fyk = 4587 Kg/cm\xB2  (B450C) "});
    EXPECT_EQ(rigaCon(righe, "Tipo calcestruzzo"), std::vector<std::string>{"Tipo calcestruzzo : Rck=300 Kg/cm\xB2"});
    {
        ImpostaUnita si{kUnitaSI};
        righe = scrivi();
        EXPECT_EQ(rigaCon(righe, "Armature."),
                  std::vector<std::string>{"Armature.  Tipo acciaio : fyk = 450 MPa  (B450C) "});
        EXPECT_EQ(rigaCon(righe, "Tipo calcestruzzo"), std::vector<std::string>{"Tipo calcestruzzo : Rck=29 MPa"});
    }
    {
        const int norma = q.datiOpzioni->norma;
        const double fck = m->fck;
        q.datiOpzioni->norma = kNormaACI318_08;
        q.materialeLavoro()->fck = 280.0;
        righe = scrivi();
        EXPECT_EQ(rigaCon(righe, "Tipo calcestruzzo"), std::vector<std::string>{"Tipo calcestruzzo : fc'=280 Kg/cm\xB2"});
        q.datiOpzioni->norma = norma;
        q.materialeLavoro()->fck = fck;
    }
    risultati.metodo = 0;
    righe = scrivi();
    // The reader sees the sigma's Symbol-font fallback byte "s".
    EXPECT_EQ(rigaCon(righe, "Armature."),
              std::vector<std::string>{formattaC("Armature.  Tipo acciaio : ss = %.0f Kg/cm\xB2  (B450C) ",
                                                 m->tensAmmAcc)});
    EXPECT_NE(testo().find("\\u963"), std::string::npos);
}

// Without the job's material the steel is not named and the concrete type
// is left out; the quantities are still there.
TEST_F(DistintaTest, MissingMaterialIsSaid) {
    q.datiMate->nomeMateriale = "Nessuno";
    ASSERT_EQ(q.materialeLavoro(), nullptr);
    const auto righe = scrivi();
    EXPECT_EQ(rigaCon(righe, "Materiale"),
              std::vector<std::string>{"Materiale della sezione non trovato nell'archivio: acciaio e calcestruzzo "
                                       "non indicati."});
    EXPECT_TRUE(rigaCon(righe, "Armature.").empty());
    EXPECT_TRUE(rigaCon(righe, "Tipo calcestruzzo").empty());
    EXPECT_EQ(rigaCon(righe, "Volume").size(), 2u);
    EXPECT_EQ(tabellaDistinta(righe).size(), 4u);
}

// A bar of 16.5 mm first makes a group of 16.5 mm, printed as such, whose
// weight is that of 16.5 mm bars (2.138 cm2: 1.679 kg/m), not of 16 mm.
// Bars of US sizes weigh as their diameter: #5 is 15.875 mm, 1.554 kg/m.
TEST_F(DistintaTest, GroupDiameterWeighsAsItIs) {
    barre({16.5, 16});
    auto t = tabellaDistinta(scrivi());
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[3][1], "2");
    EXPECT_EQ(t[3][2], "16.5");
    EXPECT_EQ(t[3][6], "3.4");  // 2 x 1.679; 16 mm would give 3.2

    const int sistemaPrima = sistemaDiametri;
    sistemaDiametri = SistemaDiametri::Imperial;
    barre({15.875, 15.875, 15.875, 15.875});
    t = tabellaDistinta(scrivi());
    sistemaDiametri = sistemaPrima;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0][2], "Dim.");
    EXPECT_EQ(t[2][2], "(#)");
    EXPECT_EQ(t[3][2], "5");
    EXPECT_EQ(t[3][6], "6.2");  // 4 x 1.554; 15 mm would give 5.5
}

// Bars beyond the 20 diameters are left out of the schedule, and the
// schedule says so under its table, so its totals never look complete.
TEST_F(DistintaTest, BarsLeftOutAreSaid) {
    std::vector<double> ventuno;
    for (int d = 10; d <= 30; ++d) ventuno.push_back(d);
    barre(ventuno);
    const auto righe = scrivi();
    const Righe t = tabellaDistinta(righe);
    ASSERT_EQ(t.size(), 3u + 20u);
    EXPECT_EQ(t[3][2], "10");
    EXPECT_EQ(t.back()[2], "29");  // the 30 mm bar, found last, is the one left out
    std::string letto;
    for (const auto& run : leggiRtf(testo()).run)
        if (run.rosso == 255) letto += run.testo + ";";
    EXPECT_EQ(letto, "Barre longitudinali non computate nella distinta (oltre 20 diametri diversi): 1;");
}

TEST_F(DistintaTest, NothingNotCountedNoRedLine) {
    const auto righe = scrivi();
    for (const auto& run : leggiRtf(testo()).run) EXPECT_NE(run.rosso, 255) << run.testo;
}

// Without results: 10343, no file, no drawing generated, nothing opened.
TEST_F(DistintaTest, MissingResultsWriteNothing) {
    EXPECT_EQ(q.outSez->outDistinta(), 0);
    EXPECT_TRUE(risponditore.mostrata(10343));
    EXPECT_FALSE(esisteFile(q.cartellaLavoro + "Distinta.rtf"));
    EXPECT_EQ(disegno->generazioni, 0);
    q.outSez->vediDistinta();
    EXPECT_TRUE(q.aperti.empty());
    EXPECT_FALSE(risponditore.mostrata(kChiaveNonDisponibile));
}

// A work folder that cannot be written: 10317 with the path, 0, no file,
// and the command opens nothing.
TEST_F(DistintaTest, ReadOnlyFolderGivesFailureAndNoFile) {
    ASSERT_TRUE(risultati.salvaDef(q.cartellaLavoro, "risult", "ris"));
    ASSERT_TRUE(registraRisultatiProva(q));
    CartellaSolaLettura solaLettura(q.cartellaLavoro);
    if (!solaLettura.efficace()) GTEST_SKIP() << "the folder cannot be made read-only here";
    EXPECT_EQ(q.outSez->outDistinta(), 0);
    ASSERT_TRUE(risponditore.mostrata(10317));
    EXPECT_FALSE(esisteFile(q.cartellaLavoro + "Distinta.rtf"));
    q.outSez->vediDistinta();
    EXPECT_TRUE(q.aperti.empty());
}

// The command writes the schedule and opens it in the chosen editor: the
// desktop's, or the program's own without waiting for it.
TEST_F(DistintaTest, CommandOpensTheScheduleInTheChosenEditor) {
    ASSERT_TRUE(risultati.salvaDef(q.cartellaLavoro, "risult", "ris"));
    ASSERT_TRUE(registraRisultatiProva(q));
    q.outSez->vediDistinta();
    const std::string percorso = q.cartellaLavoro + "Distinta.rtf";
    EXPECT_EQ(q.aperti, std::vector<std::string>{percorso});
    EXPECT_TRUE(esisteFile(percorso));
    q.tipoEditor = 3;
    std::vector<std::pair<std::string, bool>> interni;
    q.outSez->apriEditorRelazione = [&](const std::string& p, bool modale) { interni.emplace_back(p, modale); };
    q.outSez->vediDistinta();
    EXPECT_EQ(interni, (std::vector<std::pair<std::string, bool>>{{percorso, false}}));
    EXPECT_EQ(q.aperti.size(), 1u);
}

namespace {

// The main window of the road: no notices or repaints, the files it hands to
// the desktop recorded.
struct FinestraStrada : FinestraProva {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

}  // namespace

// On the user's road: the beam saved, opened again through the job reader,
// verified by the calculation command under a shear that asks for stirrups,
// then the schedule command.
class StradaDistinta : public ::testing::Test {
  protected:
    void SetUp() override {
        metodoCalcolo = 1;
        preparaLavoroTrave(w, t.percorso());
        w.sollSlu->numComb = 1;
        w.sollSlu->n[0] = 0.0;
        w.sollSlu->mx[0] = -5000.0;  // kg*m, bottom in tension
        w.sollSlu->ty[0] = 5000.0;   // kg
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.impostaAmbiente();
        l.progettoBarre = 0;
        l.progettoStaffe = 0;
        l.tipoEditor = 2;
        l.percorsoEditor.clear();
        *static_cast<ValoriPrez*>(l.datiPrez.get()) = {100, 1, 1, 20};
        r.rispostaPredefinita = Id::No;  // no results window afterwards
        ASSERT_EQ(eseguiCalcolo(l), 1);
        RisulSez2 risultati;
        ASSERT_EQ(risultati.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        ASSERT_NE(risultati.passoStaffe, 0.0);
        // The calculation wrote the schedule; the command writes it again and opens it.
        ASSERT_TRUE(esisteFile(percorso()));
        std::filesystem::remove(percorso());
        l.outSez->vediDistinta();
    }
    void TearDown() override { metodoCalcolo = metodoPrima; }
    std::string percorso() const { return l.cartellaLavoro + "Distinta.rtf"; }

    TestCartella t;
    RisponditoreTest r;
    ImpostaUnita unita{kUnitaTecniche};
    const int metodoPrima = metodoCalcolo;
    FinestraStrada w, l;
};

// The schedule holds the 8 bars of 16 mm, the stirrup of the real
// construction drawing (one piece of 160 cm, every 25 cm of the rules: 4.00
// a metre, 640 cm, 6.4 m of 8 mm at 0.395 kg/m), the 0.15 m3 of concrete
// and the 1.60 m2 of formwork at the job's prices; the drawing is left empty.
TEST_F(StradaDistinta, ScheduleOfTheRunIsWrittenAndOpened) {
    EXPECT_EQ(l.aperti, std::vector<std::string>{percorso()});
    EXPECT_FALSE(r.mostrata(kChiaveNonDisponibile));
    const auto b = leggiByteFile(percorso());
    const auto righe = righeTabelle(std::string(b.begin(), b.end()));
    const Righe tabella = tabellaDistinta(righe);
    ASSERT_EQ(tabella.size(), 5u);
    const double pesoBarre = 8 * kgAlMetro(16), pesoStaffe = 6.4 * kgAlMetro(8);
    EXPECT_EQ(tabella[3], (std::vector<std::string>{"Barre longitudinali:", "8", "16", "100", "", "", "12.6",
                                                    formattaC("%.2f", pesoBarre)}));
    EXPECT_EQ(tabella[4], (std::vector<std::string>{"Staffe (x 1  ogni 25.0 cm):", "4.00", "8", "160", "160", "640",
                                                    "2.5", formattaC("%.2f", pesoStaffe)}));
    EXPECT_EQ(rigaCon(righe, "Volume"),
              (std::vector<std::string>{"Volume del calcestruzzo:  V = 0.15 mc/ml", "15.00"}));
    EXPECT_EQ(rigaCon(righe, "Superficie").back(), "32.00");
    EXPECT_EQ(rigaCon(righe, "Costo totale").back(), formattaC("%.2f", pesoBarre + pesoStaffe + 15.0 + 32.0));
    EXPECT_TRUE(l.disegno->listaLinee()->vuota());
    EXPECT_TRUE(l.disegno->listaQuote()->vuota());
}

// An edit after the run (the section turned by its command) leaves the run's
// results behind: their files stay (an edit thrown away finds them again),
// but the report, the schedule and the drawing say the results are missing
// instead of putting them beside data they do not belong to; the report
// already written stays as it was, and a new run computes them again.
TEST_F(StradaDistinta, AnEditAfterTheRunRetiresItsResults) {
    const std::string relazione = l.cartellaLavoro + "Relaz.rtf";
    ASSERT_TRUE(esisteFile(relazione));
    ASSERT_TRUE(esisteFile(l.cartellaLavoro + "risult.ris"));
    const auto scritta = leggiByteFile(relazione);
    const auto risultati = leggiByteFile(l.cartellaLavoro + "risult.ris");
    ruotaSezione(l, 90.0);
    EXPECT_EQ(leggiByteFile(l.cartellaLavoro + "risult.ris"), risultati);
    r.boxes.clear();
    l.aperti.clear();
    l.outSez->vediRelazione();
    EXPECT_TRUE(r.mostrata(10343));
    EXPECT_EQ(leggiByteFile(relazione), scritta);
    r.boxes.clear();
    l.outSez->vediDistinta();
    EXPECT_TRUE(r.mostrata(10343));
    EXPECT_TRUE(l.aperti.empty());
    EXPECT_EQ(l.esecSez->esegui(), 0);
    ASSERT_EQ(eseguiCalcolo(l), 1);
    EXPECT_TRUE(esisteFile(l.cartellaLavoro + "risult.ris"));
}

// The file as a word processor reads it.
TEST_F(StradaDistinta, AWordProcessorReadsTheSchedule) {
    RICHIEDI_CLIENTE(libreOfficePresente(), "LibreOffice");
    const std::string txt = convertiConLibreOffice(percorso(), "txt", t.percorso());
    ASSERT_FALSE(txt.empty());
    const auto bt = leggiByteFile(txt);
    const std::string letto = spaziUniti(std::string(bt.begin(), bt.end()));
    for (const char* s : {"Barre longitudinali:", "Staffe (x 1  ogni 25.0 cm):", "12.6", "Totale acciaio",
                          "V = 0.15 mc/ml", "Costo totale della sezione per metro lineare"})
        EXPECT_NE(letto.find(spaziUniti(s)), std::string::npos) << s;
}
