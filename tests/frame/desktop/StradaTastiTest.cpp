// The keys and the close box of the program's windows as a user on a desktop
// uses them, under a window manager: each window opened from its opener, the
// keys pressed where the focus is, the job read back from disk afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "model/FormaSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/GestoreFinestre.h"

namespace {

// Lets the window manager map, frame and focus what was shown.
void assesta(int ms = 150) {
    QApplication::processEvents();
    QTest::qWait(ms);
    QApplication::processEvents();
}

// The widget the keyboard goes to.
QWidget* fuoco() {
    return QApplication::focusWidget();
}

// Clicks into a field and types over its text, as a user does.
void digitaNelCampo(QLineEdit* campo, const char* valore) {
    QTest::mouseClick(campo, Qt::LeftButton);
    ASSERT_EQ(fuoco(), campo);
    QTest::keyClick(fuoco(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(fuoco(), valore);
}

// How the user leaves a window without OK.
enum class Uscita { Esc, Croce, Annulla };

const char* nome(Uscita u) {
    switch (u) {
        case Uscita::Esc:
            return "Esc";
        case Uscita::Croce:
            return "close box";
        case Uscita::Annulla:
            return "Annulla";
    }
    return "";
}

void esci(Uscita u, QDialog& finestra, QPushButton* annulla) {
    switch (u) {
        case Uscita::Esc:
            QTest::keyClick(fuoco(), Qt::Key_Escape);
            break;
        case Uscita::Croce:
            ASSERT_TRUE(chiudiDalGestore(finestra));
            break;
        case Uscita::Annulla:
            QTest::mouseClick(annulla, Qt::LeftButton);
            break;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finestra.isVisible(); }, 3000)) << nome(u);
}

// A value typed into a dimension of the section editor (base, then the
// rotation) and left without Tab: Esc, the close box and Annulla each leave
// the saved 30 x 60 rectangle as it was, in memory and on disk.
TEST(StradaTasti, TheSectionEditorLeftWithoutOkKeepsTheOutline) {
    RICHIEDI_GESTORE_FINESTRE();
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    TDlgInputDatiSez sezione(&w);
    const Ripristina<TDlgInputDatiSez*> condivisa(DlgInputDatiSez, &sezione);
    const std::string lavoro = t.file("Trave.qvo");
    w.sezioneVera = true;
    ASSERT_TRUE(w.nuovoLavoroSalvato(lavoro));

    struct Caso {
        int campo;
        const char* valore;
    } casi[] = {{0, "80"}, {2, "9"}};
    for (const Caso& c : casi)
        for (Uscita u : {Uscita::Esc, Uscita::Croce, Uscita::Annulla}) {
            SCOPED_TRACE(std::string(nome(u)) + ", field " + std::to_string(c.campo + 1));
            ASSERT_TRUE(attivaFinestra(w));
            w.premi("MnDatiForma");
            ASSERT_TRUE(QTest::qWaitFor([&] { return sezione.isActiveWindow(); }, 3000));
            assesta();
            digitaNelCampo(sezione.Edit[c.campo], c.valore);
            esci(u, sezione, sezione.ButtonCancel);
            assesta();
            EXPECT_EQ(w.formaSez->base, 30.0);
            EXPECT_EQ(w.formaSez->rotazione, 0.0);
            EXPECT_FALSE(w.controllaModificato());
            ASSERT_TRUE(w.salvaERiapri(lavoro));
            EXPECT_EQ(w.formaSez->base, 30.0);
            EXPECT_EQ(w.formaSez->altezza, 60.0);
            EXPECT_EQ(w.formaSez->rotazione, 0.0);
        }
    w.close();
}

}  // namespace
