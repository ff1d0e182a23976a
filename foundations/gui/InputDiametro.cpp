/*
 * Shows a bar diameter, as sistemaDiametri chooses, either as millimetres in an edit box or as a
 * standard size picked from a combo box laid over that box, and reads it back in mm.
 * impostaInputDiametro and leggiInputDiametro must see the same system, because the reader chooses
 * between the edit box and the list by it.
 */
#include "foundations/gui/InputDiametro.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <vector>

#include "foundations/DiametriBarre.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveEtichettaMm = 10463;      // "Diametro (mm):"
constexpr int kChiaveEtichettaMisura = 10464;  // "Dimensione #:"
constexpr double kDiametroMinimo = 1.0;        // mm
constexpr double kDiametroMassimo = 50.0;      // mm
constexpr int kLunghezzaDiametro = 6;
constexpr int kDecimaliDiametro = 3;

void aggiungi(QComboBox* lista, const std::vector<std::string>& misure) {
    for (const std::string& m : misure) lista->addItem(qs(m));
}

}  // namespace

void riempiComboImperial(QComboBox* lista) {
    aggiungi(lista, misureImperial());
}

void riempiComboSoftMetric(QComboBox* lista) {
    aggiungi(lista, misureSoftMetric());
}

int impostaInputDiametro(QLabel* etichetta, QComboBox* lista, QLineEdit* edit, double diametro) {
    const int sistema = sistemaNormalizzato(sistemaDiametri);
    if (sistema == SistemaDiametri::Millimetri) {
        etichetta->setText(qs(testoMessaggio(kChiaveEtichettaMm)));
        lista->hide();
        // Limits of 1 to 50 mm, 6 characters and 3 decimals.
        impostaEditNumero(edit, diametro, kDiametroMinimo, kDiametroMassimo, kLunghezzaDiametro,
                          kDecimaliDiametro);
        return 1;
    }
    etichetta->setText(qs(testoMessaggio(kChiaveEtichettaMisura)));
    // Placed at the edit box's top-left and raised above it, so the list covers the box.
    lista->move(edit->geometry().topLeft());
    // Filled afresh, so the position keeps matching the size table when set up again.
    lista->clear();
    if (sistema == SistemaDiametri::Imperial)
        riempiComboImperial(lista);
    else
        riempiComboSoftMetric(lista);
    // Selects the standard size nearest to the given diameter.
    lista->setCurrentIndex(indiceDiametroStandard(diametroStandardVicino(diametro)));
    lista->raise();
    return 1;
}

double leggiInputDiametro(const QComboBox* lista, const QLineEdit* edit) {
    if (sistemaNormalizzato(sistemaDiametri) == SistemaDiametri::Millimetri) return leggiRealeControllo(edit);
    return diametroDaIndice(lista->currentIndex());
}
