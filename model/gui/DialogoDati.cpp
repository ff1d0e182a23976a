#include "model/gui/DialogoDati.h"

#include <QKeyEvent>

#include "frame/ProgGenBase.h"

namespace {

constexpr int kRisultatoOk = 1;
constexpr int kRisultatoAnnulla = 2;

}  // namespace

DialogoDati::DialogoDati(QWidget* owner, ProgGenBase* proprietario, int contestoAiuto)
    : QDialog(owner), proprietario(proprietario), contestoAiuto(contestoAiuto) {}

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

void DialogoDati::chiudiOk(bool cambiato) {
    if (cambiato && proprietario) proprietario->segnaModificato();
    done(kRisultatoOk);
}
