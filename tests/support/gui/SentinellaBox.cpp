#include "tests/support/gui/SentinellaBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include "foundations/gui/TDlgSegnErrore.h"

namespace {

constexpr int kAttesaPredefinitaMs = 2000;
constexpr const char* kProprietaMostrata = "sentinellaBoxMostrata";
constexpr const char* kProprietaPresa = "sentinellaBoxPresa";

int attesa = kAttesaPredefinitaMs;
quint64 mostrate = 0;

// The message boxes and the internal-error box; other dialogs are driven by
// the tests that open them.
bool eBox(const QDialog* d) {
    return qobject_cast<const QMessageBox*>(d) != nullptr || qobject_cast<const TDlgSegnErrore*>(d) != nullptr;
}

// What the box shows: the message box's text, or the labels of the dialog.
QString testoMostrato(const QDialog& d) {
    if (const auto* m = qobject_cast<const QMessageBox*>(&d)) {
        QString t = m->text();
        if (!m->informativeText().isEmpty()) t += QLatin1Char('\n') + m->informativeText();
        return t;
    }
    QStringList testi;
    for (const QLabel* l : d.findChildren<QLabel*>())
        if (!l->text().isEmpty()) testi << l->text();
    return testi.join(QLatin1Char('\n'));
}

void chiudi(QDialog& d) {
    // The answer that changes least: Cancel, else No, else OK.
    if (auto* m = qobject_cast<QMessageBox*>(&d)) {
        for (const auto pulsante : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
            if (QAbstractButton* b = m->button(pulsante)) {
                b->click();
                return;
            }
        }
    }
    d.reject();
}

void sorveglia(QDialog* d) {
    const quint64 n = ++mostrate;
    d->setProperty(kProprietaMostrata, n);
    // Bound to the box: a box destroyed before then is not looked at again.
    QTimer::singleShot(attesa, d, [d, n] {
        if (!d->isVisible() || !d->isModal() || d->property(kProprietaMostrata).toULongLong() != n) return;
        if (d->property(kProprietaPresa).toULongLong() == n) return;
        ADD_FAILURE() << "a box no test answered came up and was closed: \""
                      << d->windowTitle().toStdString() << "\": " << testoMostrato(*d).toStdString();
        chiudi(*d);
    });
}

class Sentinella : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* d = qobject_cast<QDialog*>(o);
            if (d != nullptr && eBox(d)) sorveglia(d);
        }
        return false;
    }
};

}  // namespace

void installaSentinellaBox() {
    static Sentinella* sentinella = nullptr;
    if (sentinella != nullptr) return;
    sentinella = new Sentinella(qApp);
    qApp->installEventFilter(sentinella);
}

void boxPresoDaUnTest(QDialog& box) { box.setProperty(kProprietaPresa, box.property(kProprietaMostrata)); }

int impostaAttesaSentinellaBox(int attesaMs) {
    const int prima = attesa;
    attesa = attesaMs;
    return prima;
}
