#include "foundations/gui/DialogoStampa.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "foundations/Messaggi.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveStampa = 32543;  // "&Stampa"

}  // namespace

DialogoStampa::DialogoStampa(QPrinter* stampante, QWidget* genitore) : QPrintDialog(stampante, genitore) {}

QPushButton* DialogoStampa::pulsanteStampa() const {
    const auto* pulsanti = findChild<QDialogButtonBox*>();
    return pulsanti != nullptr ? pulsanti->button(QDialogButtonBox::Ok) : nullptr;
}

void DialogoStampa::setVisible(bool visibile) {
    // The dialog sets its own caption when it is shown; this one replaces it.
    QPrintDialog::setVisible(visibile);
    if (QPushButton* b = visibile ? pulsanteStampa() : nullptr) b->setText(qs(leggiMessaggio(kChiaveStampa)));
}
