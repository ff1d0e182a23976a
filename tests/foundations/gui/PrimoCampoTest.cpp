#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "foundations/gui/PrimoCampo.h"

namespace {

// A dialog whose button was made before its three fields, the last two of
// which it shows only for some of its choices, while it is open.
struct DialogoAPannelli {
    DialogoAPannelli() : ok(new QPushButton("OK", &d)) {
        auto* l = new QVBoxLayout(&d);
        for (QLineEdit*& c : campi) {
            c = new QLineEdit(&d);
            l->addWidget(c);
        }
        l->addWidget(ok);
        fuocoSulPrimoCampo(&d);
    }
    // The controls Tab goes through, from the first field.
    std::vector<QWidget*> ordine() {
        std::vector<QWidget*> v{campi[0]};
        for (QWidget* w = campi[0]->nextInFocusChain(); w != campi[0]; w = w->nextInFocusChain())
            if (w != &d && (w->focusPolicy() & Qt::TabFocus) != 0) v.push_back(w);
        return v;
    }
    QDialog d;
    QPushButton* ok;
    QLineEdit* campi[3] = {};
};

// Shown with one field only, again and again (as a window that steps out of
// sight around a tool), then showing the other two while open: Tab goes
// through the three fields, then to the button. The button went after the
// one field shown when the window last appeared, and Tab from that field
// skipped the two others.
TEST(PrimoCampo, TheButtonsGoAfterEveryFieldWhicheverWereShownWhenTheWindowAppeared) {
    DialogoAPannelli p;
    p.campi[1]->hide();
    p.campi[2]->hide();
    for (int volta = 0; volta < 2; ++volta) {
        p.d.hide();
        p.d.show();
    }
    p.campi[1]->show();
    p.campi[2]->show();
    const std::vector<QWidget*> atteso = {p.campi[0], p.campi[1], p.campi[2], p.ok};
    EXPECT_EQ(p.ordine(), atteso);
    p.d.hide();
}

}  // namespace
