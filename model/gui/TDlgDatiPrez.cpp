/*
 * Edits four unit prices (concrete, bars, stirrups, formwork) and the currency label shown in the
 * captions. The constructor copies the prices into `copia` and fills one labelled numeric edit per
 * price from that copy; `prezziCopia` gives the four fields in row order. Saving defaults and OK
 * both validate the fields first, then read the edits into `copia`. The currency is kept in the
 * shared `valuta` and changes at once, apart from OK or Cancel.
 */
#include "model/gui/TDlgDatiPrez.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/gui/ImpostaControlli.h"
#include "model/gui/DialoghiInput.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveTitolo = 20685;
constexpr int kChiaveMessaggio = 20686;
constexpr int kChiaveEtichetta1 = 20687;  // then one key for each of the four prices
constexpr int kChiaveValuta = 20691;
constexpr int kContestoAiuto = 103;

constexpr int kRisultatoOk = 1;

// The price fields.
constexpr double kPrezzoMassimo = 9000000.0;
constexpr int kLunghezzaPrezzo = 11;
constexpr int kDecimaliPrezzo = 3;
// The currency as typed.
constexpr int kLunghezzaValuta = 15;

// The key's text with the current currency passed as the argument, so every caption must be
// rebuilt after the currency changes.
QString didascalia(int chiave) {
    return qs(leggiMessaggio(chiave, valuta.c_str()));
}

}  // namespace

TDlgDatiPrez::TDlgDatiPrez(QWidget* owner, DatiPrez* prezzi)
    : DialogoDati(owner, prezzi->proprietario, kContestoAiuto),
      LabelMsg(new QLabel(this)),
      Button1(new QPushButton(this)),
      prezzi(prezzi),
      copia(*prezzi) {
    auto* griglia = new QGridLayout;
    // The pointers address `copia`, so the edits start from the copy, never from the caller's
    // prices.
    const auto valori = prezziCopia();
    for (std::size_t k = 0; k < Edit.size(); ++k) {
        Label[k] = new QLabel(this);
        Edit[k] = new QLineEdit(this);
        Label[k]->setBuddy(Edit[k]);
        // Each price may range from 0 to 9000000, with at most 11 characters and 3 decimals.
        impostaEditNumero(Edit[k], *valori[k], 0.0, kPrezzoMassimo, kLunghezzaPrezzo, kDecimaliPrezzo);
        griglia->addWidget(Label[k], static_cast<int>(k), 0);
        griglia->addWidget(Edit[k], static_cast<int>(k), 1);
    }
    // Runs after the loop, because it sets the text of every label built there.
    impostaDidascalie();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelMsg);
    layout->addLayout(griglia);
    layout->addLayout(rigaPulsanti(Button1));

    connect(Button1, &QPushButton::clicked, this, &TDlgDatiPrez::Button1Click);
}

int TDlgDatiPrez::inputDati(DatiPrez& prezzi, QWidget* owner) {
    TDlgDatiPrez dlg(owner, &prezzi);
    return dlg.exec();
}

std::array<double*, 4> TDlgDatiPrez::prezziCopia() {
    return {&copia.prezzoCls, &copia.prezzoBarre, &copia.prezzoStaffe, &copia.prezzoCasseri};
}

void TDlgDatiPrez::impostaDidascalie() {
    setWindowTitle(didascalia(kChiaveTitolo));
    LabelMsg->setText(didascalia(kChiaveMessaggio));
    for (std::size_t k = 0; k < Label.size(); ++k)
        Label[k]->setText(didascalia(kChiaveEtichetta1 + static_cast<int>(k)));
    Button1->setText(didascalia(kChiaveValuta));
}

void TDlgDatiPrez::leggiEdit() {
    const auto valori = prezziCopia();
    // An untouched price keeps its value (the edit shows it rounded to 3 decimals).
    for (std::size_t k = 0; k < Edit.size(); ++k)
        *valori[k] = leggiRealeCampo(Edit[k], *valori[k], kDecimaliPrezzo);
}

void TDlgDatiPrez::Button1Click() {
    const auto dlg = std::make_unique<TDlgInputUM>(this);
    impostaEdit(dlg->Edit1, valuta, kLunghezzaValuta);
    // The input dialog opens again until the typed text passes `controllaTestoLibero`; Cancel
    // leaves the currency unchanged.
    do {
        if (dlg->exec() != kRisultatoOk) return;
    } while (!controllaTestoLibero(dlg->Edit1, dlg->Edit1->text(), cp(dlg->Label1->text())));
    // The new currency goes into the shared setting, then the captions are rebuilt, and the
    // configuration is written when the prices have an owner.
    valuta = cp(dlg->Edit1->text());
    impostaDidascalie();
    if (prezzi->proprietario) prezzi->proprietario->scriviConfig();
}

void TDlgDatiPrez::ButtonSalvaDefClick() {
    // An invalid field stops here, so no edit is read and nothing is saved.
    if (!controllaCampiNumerici(this)) return;
    leggiEdit();
    // Only the copy is read and saved as default; the caller's prices change only with OK.
    copia.salvaDefault();
}

void TDlgDatiPrez::ButtonOkClick() {
    if (!controllaCampiNumerici(this)) return;
    leggiEdit();
    // An invalid field keeps the dialog open.
    chiudiOk(copiaSeDiversi<ValoriPrez>(*prezzi, copia));
}
