/*
 * Builds a status bar of two labels and reaches them by index. impostaTesto and testo both go
 * through pannello, so an index outside 0 and 1 is ignored on write and reads as an empty string.
 */
#include "platform/gui/BarraStato.h"

#include <QLabel>

BarraStato::BarraStato(QWidget* genitore) : QStatusBar(genitore) {
    setSizeGripEnabled(false);
    pannelli[0] = new QLabel(this);
    pannelli[1] = new QLabel(this);
    pannelli[1]->setFixedWidth(kLarghezzaPannello1);
    pannelli[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Stretch 1 gives panel 0 whatever width panel 1 leaves. As a permanent widget, panel 1 stays
    // at the right edge and is not covered by temporary messages.
    addWidget(pannelli[0], 1);
    addPermanentWidget(pannelli[1]);
}

QLabel* BarraStato::pannello(int indice) const {
    return indice >= 0 && indice < kNumeroPannelli ? pannelli[indice] : nullptr;
}

void BarraStato::impostaTesto(int indice, const QString& t) {
    if (QLabel* p = pannello(indice)) p->setText(t);
}

QString BarraStato::testo(int indice) const {
    const QLabel* p = pannello(indice);
    return p ? p->text() : QString();
}
