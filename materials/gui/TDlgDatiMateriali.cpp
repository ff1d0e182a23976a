/*
 * A dialog for the job's material. It offers an editable box listing the archive's material names,
 * a button that opens the materials archive, one that saves the default, and OK, Cancel and Help.
 * The constructor keeps the name the job had at opening in copiaDatiMate. done() checks the box
 * through nomeAccettabile, then either copies it into datiMate (marking the job modified when it
 * differs) or writes the opening name back. Renames made in the archive window are carried over to
 * both the box and copiaDatiMate, so Cancel still returns to the same material. inputDatiMateriali
 * runs the dialog modally.
 */
#include "materials/gui/TDlgDatiMateriali.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "materials/DatiMate2.h"
#include "materials/ElemBase2.h"
#include "materials/GestMateriali.h"
#include "materials/gui/ArchivioElementi.h"
#include "foundations/gui/ControlloCampi.h"
#include "foundations/gui/Testo.h"
#include "foundations/gui/PrimoCampo.h"

namespace {

constexpr int kChiaveTitolo = 21400;
constexpr int kChiaveArchivio = 11402;
constexpr int kChiaveNomeMateriale = 21401;
constexpr int kChiaveSalvaDefault = 10269;
constexpr int kContestoAiuto = 122;
constexpr int kNascondiPulsantiArchivio = 1;
constexpr int kChiaveMaterialeMancante = 10386;

QString testo(int chiave) {
    return qs(caricaStringa(chiave));
}

}  // namespace

// datiMate is dereferenced at once, so it must not be null. copiaDatiMate holds the job's name as
// it was on opening, and Cancel restores it.
TDlgDatiMateriali::TDlgDatiMateriali(QWidget* proprietario, DatiMate2* datiMate)
    : QDialog(proprietario, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      principale(datiMate->principale),
      datiMate(datiMate),
      copiaDatiMate(datiMate->nomeMateriale) {
    fuocoSulPrimoCampo(this);
    setWindowTitle(testo(kChiaveTitolo));
    GroupBoxPil = new QGroupBox(this);
    LabelNomeMatPli = new QLabel(testo(kChiaveNomeMateriale));
    ComboBoxMatPli = new QComboBox;
    ComboBoxMatPli->setEditable(true);
    ComboBoxMatPli->setInsertPolicy(QComboBox::NoInsert);
    // The length limit keeps typed names within kMaxNomeElemento; nomeScelto cuts the text to the
    // same length again.
    ComboBoxMatPli->lineEdit()->setMaxLength(static_cast<int>(kMaxNomeElemento));
    ComboBoxMatPli->setMinimumContentsLength(static_cast<int>(kMaxNomeElemento));
    LabelNomeMatPli->setBuddy(ComboBoxMatPli);
    // The job's name goes into the edit text even when the archive does not hold it. NoInsert
    // stops Return from adding typed names to the list.
    ComboBoxMatPli->setEditText(qs(datiMate->nomeMateriale));
    if (datiMate->materiali) riempiCombo(*datiMate->materiali, ComboBoxMatPli);
    // Both objects are filtered because key presses reach the line edit inside the combo rather
    // than the combo itself.
    ComboBoxMatPli->installEventFilter(this);
    ComboBoxMatPli->lineEdit()->installEventFilter(this);
    ButtonArcMat = new QPushButton(testo(kChiaveArchivio));
    ButtonSalvaDef = new QPushButton(testo(kChiaveSalvaDefault));
    ButtonOk = new QPushButton;
    ButtonCancel = new QPushButton;
    ButtonHelp = new QPushButton;
    ButtonOk->setDefault(true);

    auto* g = new QVBoxLayout(GroupBoxPil);
    g->addWidget(LabelNomeMatPli);
    auto* riga = new QHBoxLayout;
    riga->addWidget(ComboBoxMatPli, 1);
    riga->addWidget(ButtonArcMat);
    g->addLayout(riga);
    g->addWidget(ButtonSalvaDef, 0, Qt::AlignLeft);
    auto* pulsanti = rigaPulsanti({}, {ButtonOk, ButtonCancel, ButtonHelp});
    auto* l = new QVBoxLayout(this);
    l->addWidget(GroupBoxPil);
    l->addLayout(pulsanti);
    // The dialog cannot be resized and takes the size its layout asks for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(ButtonArcMat, &QPushButton::clicked, this, [this] { ButtonArcMatClick(); });
    connect(ButtonSalvaDef, &QPushButton::clicked, this, [this] { ButtonSalvaDefClick(); });
    // OK goes through accept(), which calls done(Accepted), where the name is checked before the
    // dialog closes.
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });
    // The dialog is positioned here and again in showEvent, on each show.
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
}

void TDlgDatiMateriali::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
}

std::string TDlgDatiMateriali::nomeScelto() const {
    // substr leaves a shorter text whole. A text longer than kMaxNomeElemento keeps only its first
    // kMaxNomeElemento characters.
    return cp(ComboBoxMatPli->currentText()).substr(0, kMaxNomeElemento);
}

void TDlgDatiMateriali::prendiNome() {
    datiMate->nomeMateriale = nomeScelto();
}

void TDlgDatiMateriali::ButtonArcMatClick() {
    // Without a materials archive the button does nothing.
    if (!datiMate->materiali) return;
    // The dialog stays where it is, behind the archive window it owns.
    gestisciArchivio(*datiMate->materiali, kNascondiPulsantiArchivio, this);
    // A material renamed in the archive is the same material: the name
    // chosen here and the one Cancel goes back to follow the rename (the job's
    // own name has followed it in the archive already).
    std::string scelto = cp(ComboBoxMatPli->currentText());
    // The pairs are applied in the list's order. A rename A→B followed by B→C therefore takes a
    // box showing A first to B, then to C.
    for (const auto& [vecchio, nuovo] : datiMate->materiali->rinominati) {
        if (nomiUguali(scelto, vecchio)) scelto = nuovo;
        if (nomiUguali(copiaDatiMate, vecchio)) copiaDatiMate = nuovo;
    }
    ComboBoxMatPli->setEditText(qs(scelto));
    // The list is refilled after the text is set, so that it shows the archive's names after the
    // window's changes.
    riempiCombo(*datiMate->materiali, ComboBoxMatPli);
}

bool TDlgDatiMateriali::nomeAccettabile() {
    // The free-text check comes first; the label's text is passed along with the box.
    if (!controllaTestoLibero(ComboBoxMatPli, ComboBoxMatPli->currentText(), cp(LabelNomeMatPli->text())))
        return false;
    // The job calculates with a material of the archive: a name it does not
    // hold is said here, where another can still be chosen.
    const std::string nome = nomeScelto();
    // With no archive, any name that passes the text check is accepted.
    if (!datiMate->materiali || datiMate->materiali->cercaPerNome(nome)) return true;
    errore(kChiaveMaterialeMancante, nome.c_str());
    // The keyboard goes back to the box with the whole text selected, so typing replaces the
    // rejected name.
    ComboBoxMatPli->setFocus(Qt::OtherFocusReason);
    ComboBoxMatPli->lineEdit()->selectAll();
    return false;
}

// Return in the name box is OK, with the name as shown: the box itself would
// first put back its current item, which may be another material. With the
// list open, Return chooses in the list.
bool TDlgDatiMateriali::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == ComboBoxMatPli || o == ComboBoxMatPli->lineEdit())) {
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        const bool invio = tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
        // While the popup list is open, Return falls through to the combo so that it picks the
        // highlighted item.
        if (invio && !ComboBoxMatPli->view()->isVisible()) {
            // click() runs the same path as the OK button, so the name is checked in done()
            // exactly as it is for a mouse click.
            ButtonOk->click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TDlgDatiMateriali::ButtonSalvaDefClick() {
    // The name is checked and stored in datiMate before the default is saved. The job is not
    // marked modified here, and a later Cancel still puts copiaDatiMate back into the job.
    if (!nomeAccettabile()) return;
    prendiNome();
    datiMate->salvaDefault();
}

void TDlgDatiMateriali::ButtonHelpClick() {
    // Without program services, Help does nothing.
    if (principale) principale->aiutoContesto(kContestoAiuto);
}

void TDlgDatiMateriali::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        ButtonHelpClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TDlgDatiMateriali::done(int risultato) {
    // The position is saved first, so it is saved even when OK is then refused.
    salvaPosizioneDialogo(this);
    // A refused OK returns without calling QDialog::done, and the dialog stays open.
    if (risultato == QDialog::Accepted && !nomeAccettabile()) return;
    if (risultato == QDialog::Accepted) {
        prendiNome();
        // This is an exact string comparison. Any difference from the opening name, case included,
        // marks the job modified.
        if (datiMate->nomeMateriale != copiaDatiMate && principale) principale->segnaModificato();
    } else {
        // Every result other than Accepted, Escape included, puts the opening name back.
        datiMate->nomeMateriale = copiaDatiMate;
    }
    QDialog::done(risultato);
}

int inputDatiMateriali(DatiMate2& datiMate, QWidget* proprietario) {
    TDlgDatiMateriali dlg(proprietario, &datiMate);
    // Accepted maps to 1; any other exit maps to 2.
    return dlg.exec() == QDialog::Accepted ? 1 : 2;
}
