/*
 * Builds the choice asked before deleting all combinations. Item 0 names the current set and is
 * preselected; item 1 means every set. OK ends exec with 1 and Cancel with 2, and callers read
 * RadioGroup1's index only after OK.
 */
#include "model/gui/TDlgSelezEliminaTut.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundations/Messaggi.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/ImpostaControlli.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/Testo.h"
#include "foundations/gui/PrimoCampo.h"

namespace {

constexpr int kChiaveTitolo = 21262;
constexpr int kChiaveGruppo = 21263;
constexpr int kChiaveInsiemeCorrente = 21264;
constexpr int kChiaveTuttiGliInsiemi = 21265;

constexpr int kRisultatoOk = 1;
constexpr int kRisultatoAnnulla = 2;

}  // namespace

TDlgSelezEliminaTut::TDlgSelezEliminaTut(QWidget* owner, const std::string& nomeInsieme)
    : QDialog(owner),
      RadioGroup1(new GruppoRadio(this)),
      ButtonOk(new QPushButton(this)),
      ButtonCancel(new QPushButton(this)),
      ButtonHelp(new QPushButton(this)) {
    fuocoSulPrimoCampo(this);
    setWindowTitle(qs(testoMessaggio(kChiaveTitolo)));
    RadioGroup1->setTitle(qs(testoMessaggio(kChiaveGruppo)));
    // The current set's name is placed into the message text of the first item.
    RadioGroup1->aggiungiVoce(qs(leggiMessaggio(kChiaveInsiemeCorrente, nomeInsieme.c_str())));
    RadioGroup1->aggiungiVoce(qs(testoMessaggio(kChiaveTuttiGliInsiemi)));
    RadioGroup1->impostaIndice(0);
    impostaPulsanti(ButtonOk, ButtonCancel, ButtonHelp);
    // Laid out with the other buttons but hidden, so the dialog offers no help.
    ButtonHelp->hide();
    // Enter keeps the combinations: emptying them is a choice made with OK.
    ButtonOk->setAutoDefault(false);
    ButtonCancel->setDefault(true);

    auto* pulsanti = rigaPulsanti({}, {ButtonOk, ButtonCancel, ButtonHelp});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addLayout(pulsanti);

    // These results match the value 1 that TDlgSollec2 compares exec against.
    connect(ButtonOk, &QPushButton::clicked, this, [this] { done(kRisultatoOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(kRisultatoAnnulla); });
}
