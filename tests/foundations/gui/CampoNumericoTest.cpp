/*
 * Exercises the numeric field wrapper and the control-setup helpers on real Qt widgets, with
 * message boxes captured by a RisponditoreTest rather than shown. A CampoNumerico bound to a line
 * edit and its buddy label shows a value, checks typed text against a range and reads back
 * numbers. Refusals name the field by its label text without the mnemonic ampersand, followed by
 * any second label. The remaining tests cover captions, hints and tags for bar items and buttons,
 * radio-group selection, and dialog placement remembered between dialogs.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "foundations/gui/CampoNumerico.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/Cp1252.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/support/SegniProva.h"
#include "tests/support/TestEnv.h"

namespace {

struct Campo {
    // The arguments the tests bear out are value 25, range 1 to 50, at most 7 characters and 2
    // decimals, so the edit shows "25.00".
    Campo() : etichetta("&Rck") { c.inizializza(&edit, &etichetta, 25, 1, 50, 7, 2); }
    QLineEdit edit;
    QLabel etichetta;
    CampoNumerico c;
};

TEST(CampoNumerico, SetUpShowsTheValueAndKeepsTheRangeAsHint) {
    Campo f;
    EXPECT_EQ(f.edit.text(), "25.00");
    EXPECT_EQ(f.edit.maxLength(), 7);
    EXPECT_EQ(f.etichetta.buddy(), &f.edit);
    // The range goes into a stored hint with two decimals, not into the tooltip, which stays
    // empty.
    EXPECT_EQ(suggerimento(&f.edit), " (1.00 \xF7 50.00)");
    EXPECT_TRUE(f.edit.toolTip().isEmpty());
    // A value wider than the length is shown whole.
    f.c.mostraValore(-5000);
    // The maximum length only limits typing; a value shown by code keeps all its characters.
    EXPECT_EQ(f.edit.text(), "-5000.00");
}

TEST(CampoNumerico, ChecksWhatWasTyped) {
    TestCartella t;
    struct Caso {
        const char* testo;
        bool valido;
        const char* inizioMessaggio;
    };
    // "1e1" reads as 10 and so lies in range; "50.01" is just above the maximum and "0" below the
    // minimum, while "1,5" fails on its comma, giving a different message.
    const Caso casi[] = {
        {"1", true, nullptr},
        {"50", true, nullptr},
        {"1e1", true, nullptr},
        {"50.01", false, "Nella casella  ''Rck'',\nil valore deve essere compreso nell'intervallo (1.00"},
        {"0", false, "Nella casella  ''Rck'',\nil valore deve"},
        {"1,5", false, "Nella casella  ''Rck'',\npossono essere inseriti solo"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        Campo f;
        RisponditoreTest r;
        f.edit.setText(c.testo);
        EXPECT_EQ(f.c.controlla(), c.valido);
        if (c.inizioMessaggio) {
            ASSERT_EQ(r.boxes.size(), 1u);
            // rfind at position 0 is a prefix test, so only the start of each message is pinned.
            EXPECT_EQ(r.boxes[0].testo.rfind(c.inizioMessaggio, 0), 0u) << r.boxes[0].testo;
        } else {
            EXPECT_TRUE(r.boxes.empty());
        }
    }
}

// A value typed into a dialog's numeric field with a typographic minus is
// read as negative, or refused naming the character.
TEST(CampoNumerico, ATypographicMinusTypedIsTheMinusOrIsRefusedNamingIt) {
    for (const SegnoProva& segno : kSegniProva) {
        SCOPED_TRACE(segno.segno);
        RisponditoreTest r;
        QDialog d;
        auto* etichetta = new QLabel("&Angolo", &d);
        auto* edit = new QLineEdit(&d);
        auto* layout = new QVBoxLayout(&d);
        layout->addWidget(etichetta);
        layout->addWidget(edit);
        CampoNumerico c;
        c.inizializza(edit, etichetta, 0, -100, 100, 10, 1);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        // Ctrl+A selects the shown value so the typed characters replace it instead of joining it.
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        for (const QChar ch : QString::fromUtf8(conSegno("~12.5", segno.segno).c_str())) {
            // Only digits get a real key code; the point and every sign arrive as Key_unknown and
            // reach the edit through the event's text alone.
            const int tasto = ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_unknown;
            QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &premuto);
        }
        EXPECT_EQ(c.controlla(), segno.meno);
        if (segno.meno) {
            EXPECT_TRUE(r.boxes.empty());
            EXPECT_DOUBLE_EQ(c.leggiReale(), -12.5);
            continue;
        }
        ASSERT_EQ(r.boxes.size(), 1u);
        // The captured text is Windows-1252 and is turned into UTF-8 before it is compared with
        // the UTF-8 literal.
        EXPECT_EQ(utf8DaCp1252(r.boxes[0].testo), std::string("Nella casella  ''Angolo'',\n") + segno.nominato +
                                                      " accanto al numero non \u00E8 un segno meno n\u00E9 una "
                                                      "cifra: scrivere il segno meno '-' o togliere il carattere.");
    }
}

TEST(CampoNumerico, ReadsTheLeadingNumber) {
    Campo f;
    f.edit.setText("1e1");
    EXPECT_DOUBLE_EQ(f.c.leggiReale(), 10.0);
    EXPECT_EQ(f.c.leggiIntero(), 10);
    f.edit.setText("-7.9 cm");
    // The integer read truncates toward zero and ignores trailing text such as a unit.
    EXPECT_EQ(f.c.leggiIntero(), -7);
    f.edit.setText("1e300");
    // A value beyond int's range saturates at INT_MAX.
    EXPECT_EQ(f.c.leggiIntero(), INT_MAX);
    f.edit.setText("x");
    EXPECT_DOUBLE_EQ(f.c.leggiReale(), 0.0);
}

TEST(CampoNumerico, SecondLabelNamesTheUnit) {
    TestCartella t;
    RisponditoreTest r;
    Campo f;
    QLabel unita(" [MPa]");
    // The second label's text is appended to the field's name in messages.
    f.c.etichetta2 = &unita;
    f.edit.setText("99");
    EXPECT_FALSE(f.c.controlla());
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].testo.rfind("Nella casella  ''Rck [MPa]'',", 0), 0u);
}

TEST(ImpostaControlli, BarItemsTakeCaptionHintAndTag) {
    QAction voce("vecchia"), pulsante("vecchio");
    impostaVociBarra(10241, &voce, &pulsante, 871, 1);
    EXPECT_EQ(voce.text(), "OK");
    EXPECT_EQ(pulsante.toolTip(),
              "Chiudi la finestra ed accetta i dati inseriti, anche premendo Invio (Enter)");
    EXPECT_EQ(tagVoce(&pulsante), 871);
    EXPECT_TRUE(voce.isVisible());

    QAction nascosta("resta");
    // A last argument of 0 hides and disables the item and leaves its caption untouched.
    impostaVociBarra(10241, &nascosta, nullptr, 5, 0);
    EXPECT_FALSE(nascosta.isVisible());
    EXPECT_FALSE(nascosta.isEnabled());
    EXPECT_EQ(nascosta.text(), "resta");
}

TEST(ImpostaControlli, DialogButtons) {
    QPushButton ok, annulla, aiuto;
    impostaPulsanti(&ok, &annulla, &aiuto);
    // Null buttons are accepted and leave the buttons set on the previous call as they are.
    impostaPulsanti(nullptr, nullptr, nullptr);
    EXPECT_EQ(ok.text(), "OK");
    EXPECT_EQ(annulla.text(), "&Annulla");
    EXPECT_EQ(aiuto.text(), "&?");
    EXPECT_EQ(aiuto.toolTip(), "Visualizza la guida per questa finestra (anche premendo F1)");
}

TEST(ImpostaControlli, RadioGroupIndexAndStoredHint) {
    GruppoRadio g;
    g.aggiungiVoce("a");
    g.aggiungiVoce("b");
    impostaGruppoRadio(&g, "scelta", 1);
    EXPECT_EQ(g.indice(), 1);
    EXPECT_EQ(suggerimento(&g), "scelta");
    EXPECT_TRUE(g.toolTip().isEmpty());
    impostaIndiceRadio(&g, 0);
    EXPECT_EQ(g.indice(), 0);
    // An index of -1 clears the selection, and an empty hint leaves the stored hint as it was.
    impostaGruppoRadio(&g, "", -1);
    EXPECT_EQ(g.indice(), -1);
    EXPECT_EQ(suggerimento(&g), "scelta");
}

TEST(PosizioneDialoghi, FirstDialogOpensAgainstTheRightEdgeAndItsPlaceIsRemembered) {
    TestCartella t;
    const DimensioniSchermo s = dimensioniSchermo();
    ASSERT_GT(s.larghezza, 300);
    QDialog d;
    d.resize(200, 100);
    QPushButton ok;
    // With no remembered place, the frame's top is at 95 and its right edge on the screen's right
    // edge; the OK button also gets its caption.
    posizionaDialogo(&d, &ok, nullptr, nullptr);
    EXPECT_EQ(ok.text(), "OK");
    EXPECT_EQ(d.frameGeometry().top(), 95);
    EXPECT_EQ(d.frameGeometry().right() + 1, s.larghezza);
    d.move(10, 20);
    salvaPosizioneDialogo(&d);
    QDialog e;
    e.resize(150, 80);
    // The saved top-left corner is reused by a later dialog even when its size differs.
    posizionaDialogo(&e, nullptr, nullptr, nullptr);
    EXPECT_EQ(e.frameGeometry().topLeft(), QPoint(10, 20));
}

}  // namespace
