/*
 * Implements the data-dialog base, which adds a button for saving the defaults ahead of the
 * standard buttons and closes on OK, marking the job modified when asked. It also provides two
 * helpers that build texts and radio groups from message keys.
 */
#include "model/gui/DialogoDati.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/gui/ImpostaControlli.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveSalvaDefault = 10269;
constexpr int kChiaveSuggerimentoSalvaDefault = 10270;

}  // namespace

DialogoDati::DialogoDati(QWidget* owner, ServiziProgramma* proprietario, int contestoAiuto)
    : DialogoConAiuto(owner, proprietario, contestoAiuto), ButtonSalvaDef(new QPushButton(this)) {
    ButtonSalvaDef->setText(testoChiave(kChiaveSalvaDefault));
    impostaSuggerimento(ButtonSalvaDef, testoMessaggio(kChiaveSuggerimentoSalvaDefault));
    // In the focus chain before OK, as in the row.
    setTabOrder(ButtonSalvaDef, ButtonOk);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, [this] { ButtonSalvaDefClick(); });
}

QHBoxLayout* DialogoDati::rigaPulsanti(QWidget* primo) {
    // The leading scope reaches the free rigaPulsanti, which this member's name hides; the
    // optional button comes first, then the defaults button.
    return ::rigaPulsanti({primo, ButtonSalvaDef}, {ButtonOk, ButtonCancel, ButtonHelp});
}

QString testoChiave(int chiave) {
    return qs(testoMessaggio(chiave));
}

GruppoRadio* gruppoRadio(int chiaveTitolo, int chiavePrimaVoce, int voci) {
    // The group is created without a parent, and the caller gives it one, as the bar dialogs do
    // with setParent.
    auto* g = new GruppoRadio;
    g->setTitle(testoChiave(chiaveTitolo));
    for (int i = 0; i < voci; ++i) g->aggiungiVoce(testoChiave(chiavePrimaVoce + i));
    return g;
}

void DialogoDati::chiudiOk(bool cambiato) {
    // With no proprietario the job is not marked, but the dialog still closes with OK.
    if (cambiato && proprietario) proprietario->segnaModificato();
    done(kRisultatoOk);
}
