// The print dialog of the report editor and of the construction drawing as
// the keyboard reaches it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "foundations/gui/DialogoStampa.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/GestoreFinestre.h"

// Alt+S presses "Stampa", as every button of the program is pressed by its
// underlined letter (the system dialog's print button had none): the dialog
// closes accepted. Under the window manager: the letter is a shortcut of the
// active window.
TEST(DialogoStampa, AltSPressesStampa) {
    RICHIEDI_GESTORE_FINESTRE();
    TestCartella t;
    QPrinter stampante;
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(QString::fromStdString(t.file("prova.pdf")));
    DialogoStampa d(&stampante, nullptr);
    QString testo;
    bool premuto = false;
    QTimer::singleShot(0, [&] {
        const bool attiva = attivaFinestra(d);
        if (QPushButton* b = d.pulsanteStampa()) testo = b->text();
        if (attiva) {
            QWidget* dove = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &d;
            QTest::keyClick(dove, Qt::Key_S, Qt::AltModifier);
            premuto = true;
        }
        // A dialog the key left open is closed, and said below.
        QTimer::singleShot(3000, &d, [&d] { d.reject(); });
    });
    const int esito = d.exec();
    EXPECT_TRUE(premuto) << "the dialog never became active";
    EXPECT_EQ(testo.toStdString(), "&Stampa");
    EXPECT_EQ(esito, QDialog::Accepted);
}
