/*
 * Tests the numeric-text helpers: formatting a value and a range hint, reading the number at the
 * start of a text, and checking an input field with controllaNumero. A rejected field is expected
 * to raise exactly one message box with the hand icon, captured in RisponditoreTest::boxes. The
 * message is the allowed-characters text when the input holds a character outside the set, and the
 * range text otherwise. TestCartella provides the test environment the helpers need.
 */
#include <gtest/gtest.h>

#include "foundations/TestoNumerico.h"
#include "tests/support/TestEnv.h"

namespace {

// The field label "&Rck" is expected with its ampersand removed.
const std::string kCaratteri =
    "Nella casella  ''Rck'',\npossono essere inseriti solo i seguenti caratteri:  1234567890.Ee-+";
const std::string kIntervallo =
    "Nella casella  ''Rck'',\nil valore deve essere compreso nell'intervallo (1.00 \xF7 50.00).";

TEST(TestoNumerico, ValueAndRangeHint) {
    TestCartella t;
    EXPECT_EQ(testoNumero(12.345, 2), "12.35");
    EXPECT_EQ(testoNumero(-3, 0), "-3");
    EXPECT_EQ(suggerimentoIntervallo(2, 1, 50), " (1.00 \xF7 50.00)");
    // A bound that stands for no limit is written as a power of ten.
    EXPECT_EQ(suggerimentoIntervallo(0, 10, 1e50), " (10 \xF7 1e+50)");
    // The lower bound takes the power form, while 1e14 is still written out in full with the two
    // requested decimals.
    EXPECT_EQ(suggerimentoIntervallo(2, -1e20, 1e14), " (-1e+20 \xF7 100000000000000.00)");
    EXPECT_EQ(suggerimentoIntervallo(0, -5000, 5000), " (-5000 \xF7 5000)");
}

TEST(TestoNumerico, LeadingNumber) {
    struct Caso {
        const char* testo;
        double valore;
    };
    // The longest leading number is read: "1,5" stops at the comma giving 1, "7E" keeps 7, and
    // overflow or underflow ("1e999", "1e-999") gives 0, as does text with no number.
    const Caso casi[] = {{"1e1", 10},   {"12.5", 12.5}, {"+3", 3},   {" -2.5x", -2.5}, {"", 0},
                         {"abc", 0},    {"1-2", 1},     {".5", 0.5}, {"-", 0},         {"1e999", 0},
                         {"1e-999", 0}, {"1,5", 1},     {"7E", 7}};
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(numeroIniziale(c.testo), c.valore) << c.testo;
}

struct CasoCampo {
    const char* testo;
    bool valido;
    const std::string* messaggio;  // null when accepted
};

TEST(TestoNumerico, FieldFromOneToFifty) {
    TestCartella t;
    // A leading space fails the character check, while "", "-5" and "1e999" pass it and fail the
    // range check.
    const CasoCampo casi[] = {
        {"1", true, nullptr},        {"50", true, nullptr},          {"1e1", true, nullptr},
        {"25.5", true, nullptr},     {"50.01", false, &kIntervallo}, {"0.99", false, &kIntervallo},
        {"", false, &kIntervallo},   {"-5", false, &kIntervallo},    {"1e999", false, &kIntervallo},
        {"1,5", false, &kCaratteri}, {"12a", false, &kCaratteri},    {" 5", false, &kCaratteri},
    };
    const std::string hint = suggerimentoIntervallo(2, 1, 50);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        // A fresh RisponditoreTest for each case, so boxes holds only this case's messages.
        RisponditoreTest r;
        // The bounds are inclusive: "50" is accepted and "50.01" is not.
        EXPECT_EQ(controllaNumero(c.testo, "&Rck", "", 1, 50, hint), c.valido);
        if (c.messaggio == nullptr) {
            EXPECT_TRUE(r.boxes.empty());
        } else {
            ASSERT_EQ(r.boxes.size(), 1u);
            EXPECT_EQ(r.boxes[0].testo, *c.messaggio);
            EXPECT_EQ(r.boxes[0].flags & Mb::IconMask, Mb::IconHand);
        }
    }
}

TEST(TestoNumerico, SecondLabelJoinsTheName) {
    TestCartella t;
    RisponditoreTest r;
    // The second label is joined to the name: "f&ck" plus " (MPa)" becomes "fck (MPa)" in the
    // message.
    EXPECT_FALSE(controllaNumero("1,5", "f&ck", " (MPa)", 0, 100, ""));
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].testo.substr(0, 29), "Nella casella  ''fck (MPa)'',");
}

}  // namespace
