/*
 * Tests impostaInputDiametro, which sets up a label, a size list and an mm edit box from a
 * diameter according to the global sistemaDiametri, and leggiInputDiametro, which reads the
 * diameter back from whichever control is in use. In millimetres, the edit box is used and the
 * list is hidden. In the bar size systems, the list is filled, moved onto the edit box and set to
 * a size.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "foundations/DiametriBarre.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/InputDiametro.h"
#include "tests/support/TestEnv.h"

namespace {

// A dialog's label, size list and mm edit box, the list elsewhere at first.
struct Input {
    Input() : etichetta(&finestra), lista(&finestra), edit(&finestra) {
        edit.setGeometry(120, 40, 80, 24);
        // The list starts away from the edit box at (10, 200), so an equal position later shows
        // that the set-up moved it.
        lista.setGeometry(10, 200, 80, 24);
    }
    ~Input() { sistemaDiametri = prima; }
    // Saves the global system at construction; the destructor restores it, so no case's choice
    // carries into the next.
    int prima = sistemaDiametri;
    QWidget finestra;
    QLabel etichetta;
    QComboBox lista;
    QLineEdit edit;
};

QStringList voci(const QComboBox& c) {
    QStringList l;
    for (int i = 0; i < c.count(); ++i) l << c.itemText(i);
    return l;
}

TEST(InputDiametro, ElenchiDelleMisure) {
    QComboBox imperial, soft;
    riempiComboImperial(&imperial);
    riempiComboSoftMetric(&soft);
    EXPECT_EQ(voci(imperial),
              QStringList({"--", "#3", "#4", "#5", "#6", "#7", "#8", "#9", "#10", "#11", "#14", "#18"}));
    EXPECT_EQ(voci(soft), QStringList({"--", "#10", "#13", "#16", "#19", "#22", "#25", "#29", "#32", "#36",
                                       "#43", "#57"}));
}

TEST(InputDiametro, MillimetriNellEdit) {
    Input in;
    sistemaDiametri = SistemaDiametri::Millimetri;
    EXPECT_EQ(impostaInputDiametro(&in.etichetta, &in.lista, &in.edit, 12.7), 1);
    EXPECT_EQ(in.etichetta.text(), "Diametro (mm):");
    EXPECT_TRUE(in.lista.isHidden());
    EXPECT_EQ(in.edit.text(), "12.700");
    EXPECT_EQ(in.edit.maxLength(), 6);
    EXPECT_EQ(suggerimento(&in.edit), " (1.000 \xF7 50.000)");
    in.edit.setText("16.5");
    EXPECT_DOUBLE_EQ(leggiInputDiametro(&in.lista, &in.edit), 16.5);
}

TEST(InputDiametro, MisureUSNellaListaSopraLEdit) {
    struct Caso {
        int sistema;
        double diametro;
        int indice;
        const char* voce;
    };
    const Caso casi[] = {
        {1, 16, 3, "#5"},                                         // nearest 15.875
        {2, 16, 3, "#16"}, {2, 25.4, 6, "#25"}, {1, 0, 0, "--"},  // no size
        {1, 160, 0, "--"},                                        // no standard size within 100 mm
    };
    for (const Caso& c : casi) {
        Input in;
        // System 1 picks from the imperial list and system 2 from the soft metric one, as the
        // expected entries show.
        sistemaDiametri = c.sistema;
        impostaInputDiametro(&in.etichetta, &in.lista, &in.edit, c.diametro);
        EXPECT_EQ(in.etichetta.text(), "Dimensione #:");
        EXPECT_EQ(in.lista.pos(), in.edit.pos());
        EXPECT_EQ(in.lista.count(), 12);
        EXPECT_EQ(in.lista.currentIndex(), c.indice) << c.diametro;
        EXPECT_EQ(in.lista.currentText(), c.voce);
        // Set up again: still twelve entries.
        impostaInputDiametro(&in.etichetta, &in.lista, &in.edit, c.diametro);
        EXPECT_EQ(in.lista.count(), 12);
    }
}

TEST(InputDiametro, LetturaDallaLista) {
    Input in;
    sistemaDiametri = SistemaDiametri::SoftMetric;
    impostaInputDiametro(&in.etichetta, &in.lista, &in.edit, 20);
    // A 20 mm diameter selects #19, read back as 19.05; index 11 (#57) reads 57.3278.
    EXPECT_DOUBLE_EQ(leggiInputDiametro(&in.lista, &in.edit), 19.05);
    in.lista.setCurrentIndex(11);
    EXPECT_DOUBLE_EQ(leggiInputDiametro(&in.lista, &in.edit), 57.3278);
    in.lista.setCurrentIndex(0);
    // Both the "--" entry and no selection at all read as 0.
    EXPECT_EQ(leggiInputDiametro(&in.lista, &in.edit), 0.0);
    in.lista.setCurrentIndex(-1);  // no selection
    EXPECT_EQ(leggiInputDiametro(&in.lista, &in.edit), 0.0);
}

}  // namespace
