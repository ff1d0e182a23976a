#include "model/gui/DialogoDati.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/gui/ImpostaControlli.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveSalvaDefault = 10269;
constexpr int kChiaveSuggerimentoSalvaDefault = 10270;

constexpr int kRisultatoOk = 1;
constexpr int kRisultatoAnnulla = 2;

}  // namespace

DialogoDati::DialogoDati(QWidget* owner, ServiziProgramma* proprietario, int contestoAiuto)
    : QDialog(owner),
      ButtonSalvaDef(new QPushButton(this)),
      ButtonOk(new QPushButton(this)),
      ButtonCancel(new QPushButton(this)),
      ButtonHelp(new QPushButton(this)),
      proprietario(proprietario),
      contestoAiuto(contestoAiuto) {
    ButtonSalvaDef->setText(testoChiave(kChiaveSalvaDefault));
    impostaSuggerimento(ButtonSalvaDef, testoMessaggio(kChiaveSuggerimentoSalvaDefault));
    impostaPulsanti(ButtonOk, ButtonCancel, ButtonHelp);
    ButtonOk->setDefault(true);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, [this] { ButtonSalvaDefClick(); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &DialogoDati::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, &DialogoDati::ButtonHelpClick);
}

QHBoxLayout* DialogoDati::rigaPulsanti(QWidget* primo) {
    auto* riga = new QHBoxLayout;
    if (primo) riga->addWidget(primo);
    riga->addWidget(ButtonSalvaDef);
    riga->addStretch();
    riga->addWidget(ButtonOk);
    riga->addWidget(ButtonCancel);
    riga->addWidget(ButtonHelp);
    return riga;
}

void DialogoDati::reject() {
    done(kRisultatoAnnulla);
}

void DialogoDati::ButtonHelpClick() {
    if (proprietario) proprietario->aiutoContesto(contestoAiuto);
}

void DialogoDati::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        ButtonHelpClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

QString testoChiave(int chiave) {
    return qs(testoMessaggio(chiave));
}

GruppoRadio* gruppoRadio(int chiaveTitolo, int chiavePrimaVoce, int voci) {
    auto* g = new GruppoRadio;
    g->setTitle(testoChiave(chiaveTitolo));
    for (int i = 0; i < voci; ++i) g->aggiungiVoce(testoChiave(chiavePrimaVoce + i));
    return g;
}

void DialogoDati::chiudiOk(bool cambiato) {
    if (cambiato && proprietario) proprietario->segnaModificato();
    done(kRisultatoOk);
}
