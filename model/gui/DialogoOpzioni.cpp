/*
 * Shared base of the options dialogs. It keeps a working copy of the options and lays the subclass
 * pages in tabs above the button row. On OK it checks the controls, reads them into the copy and
 * hands chiudiOk the result of comparing the copy with the options.
 */
#include "model/gui/DialogoOpzioni.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kChiaveTitolo = 20751;
constexpr int kContestoAiuto = 138;

}  // namespace

DialogoOpzioni::DialogoOpzioni(QWidget* owner, DatiOpzioni* opzioni)
    : DialogoDati(owner, opzioni->proprietario, kContestoAiuto),
      PageControl(new QTabWidget(this)),
      opzioni(opzioni),
      copia(*opzioni) {
    setWindowTitle(testoChiave(kChiaveTitolo));
}

void DialogoOpzioni::impagina(std::initializer_list<std::pair<QWidget*, int>> pagine) {
    for (const auto& [pagina, chiave] : pagine) PageControl->addTab(pagina, testoChiave(chiave));
    PageControl->setCurrentIndex(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(rigaPulsanti());
}

void DialogoOpzioni::ButtonOkClick() {
    // A refusal returns before leggiForm, so a dialog kept open leaves the working copy as it was.
    if (!accettabile()) return;
    leggiForm();
    chiudiOk(copiaSeDiversi<ValoriOpzioni>(*opzioni, copia));
}

void DialogoOpzioni::ButtonSalvaDefClick() {
    // The defaults pass the checks of OK: a value OK refuses never reaches
    // every new job.
    if (!accettabile()) return;
    leggiForm();
    copia.salvaDefault();
}
