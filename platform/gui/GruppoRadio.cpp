/*
 * Lays out radio buttons vertically in a group box and registers each in an exclusive button
 * group, whose checked id is the chosen item index. A negative index clears every button, and one
 * past the end checks the last. The free helpers set the index, then clear the tooltip.
 */
#include "platform/gui/GruppoRadio.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundations/gui/ImpostaControlli.h"

GruppoRadio::GruppoRadio(QWidget* genitore) : QGroupBox(genitore), gruppo(new QButtonGroup(this)) {
    new QVBoxLayout(this);
}

QRadioButton* GruppoRadio::aggiungiVoce(const QString& testo) {
    auto* b = new QRadioButton(testo, this);
    // The id is the count before the push below, so ids run 0, 1, 2 in the order added.
    gruppo->addButton(b, numeroVoci());
    layout()->addWidget(b);
    voci.push_back(b);
    return b;
}

int GruppoRadio::indice() const {
    return gruppo->checkedId();
}

void GruppoRadio::impostaIndice(int i) {
    if (i >= numeroVoci()) i = numeroVoci() - 1;
    if (i < 0) {
        // An exclusive group cannot uncheck its checked button directly.
        gruppo->setExclusive(false);
        for (QRadioButton* b : voci) b->setChecked(false);
        gruppo->setExclusive(true);
        return;
    }
    voci[static_cast<std::size_t>(i)]->setChecked(true);
}

void impostaGruppoRadio(GruppoRadio* gruppo, const std::string& s, int indice) {
    if (!gruppo) return;
    gruppo->impostaIndice(indice);
    if (!s.empty()) impostaSuggerimento(gruppo, s);
    gruppo->setToolTip(QString());
}

void impostaIndiceRadio(GruppoRadio* gruppo, int indice) {
    if (!gruppo) return;
    gruppo->impostaIndice(indice);
    gruppo->setToolTip(QString());
}
