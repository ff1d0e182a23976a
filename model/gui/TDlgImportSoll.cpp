/*
 * Asks how imported loads are laid out: for each quantity, which column position it takes, plus
 * the force and length units. The constructor fills a combo per quantity and two unit radio groups
 * from the caller's `ImpostazioniImportSoll`, which it holds by reference. OK builds a candidate
 * from the widgets and checks it with `valide()`. It writes the candidate back and closes only
 * when the check passes. Cancel closes with result 2 and leaves the settings untouched.
 */
#include "model/gui/TDlgImportSoll.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/ImpostaControlli.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/Testo.h"
#include "foundations/gui/PrimoCampo.h"

namespace {

constexpr int kChiaveTitolo = 21221;
constexpr int kChiavePosizioni = 21222;
constexpr int kChiaveUnita = 21223;
constexpr int kChiaveForze = 21224;
constexpr int kChiaveLunghezze = 21225;
constexpr int kChiavePosizioneRipetuta = 20164;
constexpr int kContestoAiuto = 131;

constexpr int kRisultatoOk = 1;
constexpr int kRisultatoAnnulla = 2;

// One label per quantity, in the order of the position array; the second set is used when the
// dialog is built with `americana`.
const char* const kNomi[kQuantitaImport] = {"N", "Mx", "My", "Tx", "Ty", "Mt"};
const char* const kNomiAmericani[kQuantitaImport] = {"Nu", "Mxu", "Myu", "Vxu", "Vyu", "Tu"};
// The index of a unit in this list is the stored value of `unitaForze`; the same holds for lengths
// and `unitaLunghezze`.
const char* const kUnitaForze[] = {"N", "daN", "kN", "Kg", "Ton"};
const char* const kUnitaLunghezze[] = {"m", "cm"};

}  // namespace

TDlgImportSoll::TDlgImportSoll(QWidget* owner, ServiziProgramma* proprietario, ImpostazioniImportSoll& impostazioni,
                               bool americana)
    : QDialog(owner),
      GroupBoxAzi(new QGroupBox(this)),
      GroupBoxUnit(new QGroupBox(this)),
      RadioGroupFor(new GruppoRadio(GroupBoxUnit)),
      RadioGroupLun(new GruppoRadio(GroupBoxUnit)),
      ButtonOk(new QPushButton(this)),
      ButtonCancel(new QPushButton(this)),
      ButtonHelp(new QPushButton(this)),
      proprietario(proprietario),
      impostazioni(impostazioni) {
    fuocoSulPrimoCampo(this);
    setWindowTitle(qs(testoMessaggio(kChiaveTitolo)));
    GroupBoxAzi->setTitle(qs(testoMessaggio(kChiavePosizioni)));
    GroupBoxUnit->setTitle(qs(testoMessaggio(kChiaveUnita)));
    auto* griglia = new QGridLayout(GroupBoxAzi);
    const auto posizioni = impostazioni.posizioni();
    for (std::size_t q = 0; q < Label.size(); ++q) {
        Label[q] = new QLabel(QString::fromLatin1(americana ? kNomiAmericani[q] : kNomi[q]), GroupBoxAzi);
        ComboBox[q] = new QComboBox(GroupBoxAzi);
        // Items show the positions from 1, while the combo index and the stored position count
        // from 0, so stored 0 shows as the first item.
        for (int p = 1; p <= kQuantitaImport; ++p) ComboBox[q]->addItem(QString::number(p) + QChar(0x00B0));
        ComboBox[q]->setCurrentIndex(posizioni[q]);
        griglia->addWidget(Label[q], static_cast<int>(q), 0);
        griglia->addWidget(ComboBox[q], static_cast<int>(q), 1);
    }
    RadioGroupFor->setTitle(qs(testoMessaggio(kChiaveForze)));
    for (const char* u : kUnitaForze) RadioGroupFor->aggiungiVoce(QString::fromLatin1(u));
    RadioGroupFor->impostaIndice(impostazioni.unitaForze);
    RadioGroupLun->setTitle(qs(testoMessaggio(kChiaveLunghezze)));
    for (const char* u : kUnitaLunghezze) RadioGroupLun->aggiungiVoce(QString::fromLatin1(u));
    RadioGroupLun->impostaIndice(impostazioni.unitaLunghezze);
    auto* unita = new QVBoxLayout(GroupBoxUnit);
    unita->addWidget(RadioGroupFor);
    unita->addWidget(RadioGroupLun);

    impostaPulsanti(ButtonOk, ButtonCancel, ButtonHelp);
    ButtonOk->setDefault(true);
    auto* gruppi = new QHBoxLayout;
    gruppi->addWidget(GroupBoxAzi);
    gruppi->addWidget(GroupBoxUnit);
    auto* pulsanti = rigaPulsanti({}, {ButtonOk, ButtonCancel, ButtonHelp});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(gruppi);
    layout->addLayout(pulsanti);

    connect(ButtonOk, &QPushButton::clicked, this, &TDlgImportSoll::ButtonOkClick);
    // Cancel closes directly with result 2, bypassing the check in `FormCloseQuery`.
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(kRisultatoAnnulla); });
    collegaAiuto(this, ButtonHelp, [this] { ButtonHelpClick(); });
}

bool TDlgImportSoll::FormCloseQuery(int risultato) {
    // Cancel is always allowed and changes nothing.
    if (risultato == kRisultatoAnnulla) return true;
    // The work goes into a copy, so a rejected choice leaves the caller's settings as they were.
    ImpostazioniImportSoll scelta = impostazioni;
    std::array<int, kQuantitaImport> posizioni{};
    for (std::size_t q = 0; q < posizioni.size(); ++q) posizioni[q] = ComboBox[q]->currentIndex();
    scelta.impostaPosizioni(posizioni);
    scelta.unitaForze = RadioGroupFor->indice();
    scelta.unitaLunghezze = RadioGroupLun->indice();
    // A choice that `valide()` rejects shows the error of key `kChiavePosizioneRipetuta` and keeps
    // the dialog open.
    if (!scelta.valide()) {
        errore(kChiavePosizioneRipetuta);
        return false;
    }
    impostazioni = scelta;
    return true;
}

void TDlgImportSoll::ButtonOkClick() {
    // The dialog closes with result 1 only after the settings have been accepted and written.
    if (FormCloseQuery(kRisultatoOk)) done(kRisultatoOk);
}

void TDlgImportSoll::ButtonHelpClick() {
    // Without an owner, help does nothing.
    if (proprietario) proprietario->aiutoContesto(kContestoAiuto);
}
