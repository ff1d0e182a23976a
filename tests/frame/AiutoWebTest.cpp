#include "frame/AiutoWeb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "frame/ProgGenBase.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

struct FinestraProva : ProgGenBase {
    std::vector<std::string> indirizzi;
    std::vector<std::string> file;
    bool riesce = true;
    bool apriIndirizzo(const std::string& i) override {
        indirizzi.push_back(i);
        return riesce;
    }
    bool apriConDesktop(const std::string& p) override {
        file.push_back(p);
        return riesce;
    }
};

struct Promemoria : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    // The maker's site set, as the reminder offers its page of changes.
    std::string hostPrima = hostWeb;
    void SetUp() override {
        w.cartellaProgramma = t.percorso();
        hostWeb = "www.quarvo.it";
    }
    void TearDown() override { hostWeb = hostPrima; }
    std::string file() const { return w.cartellaProgramma + "Prec_agg" + w.estDati; }
    void scriviGiorno(double d) {
        Byte b(8);
        std::memcpy(b.data(), &d, 8);
        scriviByteFile(file(), b);
    }
    double giorno() const {
        const auto b = leggiByteFile(file());
        double d = -1;
        if (b.size() == 8) std::memcpy(&d, b.data(), 8);
        return d;
    }
    using Byte = std::vector<unsigned char>;
};

// Day numbers count from 30 December 1899, as the stored dates do; 1 January
// 2000 is day 36526 (the usual spreadsheet serial of that date).
TEST(GiornoDaData, CountsFrom30December1899) {
    EXPECT_EQ(giornoDaData(1899, 12, 30), 0);
    EXPECT_EQ(giornoDaData(1900, 1, 1), 2);
    EXPECT_EQ(giornoDaData(2000, 1, 1), 36526);
    EXPECT_EQ(giornoDaData(2024, 3, 1) - giornoDaData(2024, 2, 28), 2);  // leap year
    EXPECT_EQ(giornoDaData(2023, 3, 1) - giornoDaData(2023, 2, 28), 1);
}

TEST(LinkWeb, AddsTheCampaignQuery) {
    EXPECT_EQ(linkWeb("https://h/x.htm", 2022, "pag_Home", "MenuHelp"),
              "https://h/x.htm?utm_source=Quarvo&utm_medium=Reg2022&utm_term=pag_Home&utm_content=MenuHelp"
              "&utm_campaign=QuarvoProgrammi");
}

// The reminder: no file -> today stored, no question; up to 30 days -> nothing;
// 31 days -> the question, and today stored whatever the answer (Yes also
// opens the list of changes); a date out of range -> today, no question; an
// empty file counts as day 0 -> the question.
TEST_F(Promemoria, AsksAtMostEvery30Days) {
    const double oggi = giornoDaData(2026, 12, 12);
    EXPECT_EQ(w.controllaAggiornamenti(oggi), 1);
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(giorno(), oggi);

    struct Caso {
        double memorizzato;
        int risposta;
        bool domanda;
        double dopo;
    };
    const std::vector<Caso> casi = {
        {oggi - 30, Id::Yes, false, oggi - 30}, {oggi - 31, Id::No, true, oggi},
        {oggi - 31, Id::Yes, true, oggi},       {oggi, Id::Yes, false, oggi},
        {2e6, Id::Yes, false, oggi},            {-2e6, Id::Yes, false, oggi},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.memorizzato);
        scriviGiorno(c.memorizzato);
        r.boxes.clear();
        w.indirizzi.clear();
        r.risposte = {c.risposta};
        r.rispostaPredefinita = c.risposta;
        EXPECT_EQ(w.controllaAggiornamenti(oggi), 1);
        EXPECT_EQ(r.mostrata(10432), c.domanda);
        EXPECT_EQ(giorno(), c.dopo);
        if (c.domanda && c.risposta == Id::Yes) {
            ASSERT_EQ(w.indirizzi.size(), 1u);
            EXPECT_EQ(w.indirizzi[0].rfind("https://" + hostWeb + "/mod", 0), 0u) << w.indirizzi[0];
            EXPECT_NE(w.indirizzi[0].find("utm_term=pag_modifiche&utm_content=ControllaAggiornamenti"),
                      std::string::npos);
        } else {
            EXPECT_TRUE(w.indirizzi.empty());
        }
    }
    // An empty file: day 0, long past.
    scriviByteFile(file(), {});
    r.boxes.clear();
    r.rispostaPredefinita = Id::No;
    w.controllaAggiornamenti(oggi);
    EXPECT_TRUE(r.mostrata(10432));
    EXPECT_EQ(giorno(), oggi);

    // Without the maker's site (an address of the reserved ".invalid" domain)
    // the reminder offers no page that leads nowhere.
    hostWeb = "www.quarvo.invalid";
    scriviGiorno(oggi - 31);
    r.boxes.clear();
    w.indirizzi.clear();
    r.rispostaPredefinita = Id::Yes;
    EXPECT_EQ(w.controllaAggiornamenti(oggi), 1);
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_TRUE(w.indirizzi.empty());
}

// The Help menu's pages carry the campaign query with content "MenuHelp"; a
// link no application opens and a missing manual are reported; a tag that is
// not a page is left to the caller.
TEST_F(Promemoria, HelpMenuPagesAndFailures) {
    EXPECT_TRUE(w.eseguiVoceAiuto(5));
    ASSERT_EQ(w.indirizzi.size(), 1u);
    EXPECT_EQ(w.indirizzi[0].rfind("https://" + hostWeb + "/index.htm?utm_source=Quarvo&utm_medium=Reg", 0), 0u);
    EXPECT_NE(w.indirizzi[0].find("&utm_term=pag_Home&utm_content=MenuHelp&"), std::string::npos);
    EXPECT_TRUE(r.boxes.empty());

    r.rispostaPredefinita = Id::Ok;
    w.riesce = false;
    EXPECT_TRUE(w.eseguiVoceAiuto(12));
    ASSERT_EQ(r.boxes.size(), 2u);
    EXPECT_EQ(r.boxes[0].testo, "Inviaci una e-mail per segnalare nuove funzioni,\n"
                                "consigli, errori ed ogni altra modifica utile per migliorare il programma.");
    EXPECT_EQ(r.boxes[0].titolo, "Segnalazione");
    EXPECT_EQ(r.boxes[1].chiave, 29785);
    EXPECT_EQ(w.indirizzi.back().rfind("mailto:" + emailSupporto + "?Subject= ", 0), 0u);

    // Without a manual in the program folder, the one printed with the
    // program (the build folder's share/quarvo, or the installed one).
    r.boxes.clear();
    EXPECT_TRUE(w.eseguiVoceAiuto(3));
    EXPECT_FALSE(r.mostrata(29786));
    ASSERT_EQ(w.file.size(), 1u);
    EXPECT_NE(w.file[0].find("share/quarvo/man_qvo_pdf.pdf"), std::string::npos) << w.file[0];
    w.file.clear();
    w.riesce = true;
    scriviByteFile(t.file("man_qvo_pdf.pdf"), {'%'});
    r.boxes.clear();
    EXPECT_TRUE(w.eseguiVoceAiuto(3));
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(w.file, std::vector<std::string>{t.file("man_qvo_pdf.pdf")});

    for (int tag : {4, 14, 20}) EXPECT_FALSE(w.eseguiVoceAiuto(tag)) << tag;
}

}  // namespace
