/*
 * Runs the modeless bar editor. The constructor lays out thirteen tool buttons in a two-column
 * grid and wires each one to BitBtn with its tag. Ferri::inputDati opens the window after prepara
 * has bound it to an editor context and a Ferri and has taken a full copy of the bars and of the
 * larger-diameter rule. Each tool button takes the window out of view, disables the main window's
 * commands and runs Ferri::eseguiStrumento, then undoes those steps in reverse. OK and Cancel both
 * end through Ferri::fineInput; Cancel and "Annulla modifiche" first copy the backup back.
 */
#include "model/gui/TDlgInputFerri.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundations/gui/BoxMessaggi.h"
#include "foundations/FDC.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/TdlgPianIns2D.h"
#include "model/ControlloContorno.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/gui/DialoghiFerriQt.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveTitolo = 20905;
constexpr int kChiaveGruppo = 20906;
constexpr int kChiavePassoStaffe = 20921;
constexpr int kChiaveCalcolarlo = 20922;

// Tags of the window's own commands.
constexpr int kTagAnnullaModifiche = 13;
constexpr int kTagGriglia = 15;
// Caption keys of the buttons, in the order of pulsanti().
constexpr int kChiaviPulsanti[TDlgInputFerri::kNumPulsanti] = {20907, 20908, 20909, 20910, 20911, 20915, 20916,
                                                                20912, 20913, 20914, 20917, 20920, 20919};
// Redraw scopes of the main window: fit the view, keep the view.
constexpr int kRidisegnoAdatta = 2;
constexpr int kRidisegnoMantieni = 3;
// View file of the section's grid, in the work folder.
constexpr const char* kVistaDati = "dati";

// Caption for a message key, converted for the Qt widgets.
QString testo(int chiave) {
    return qs(testoMessaggio(chiave));
}

}  // namespace

TDlgInputFerri::TDlgInputFerri(QWidget* owner)
    : QDialog(owner),
      GroupBox1(new QGroupBox(this)),
      BitBtnSing(new QPushButton(GroupBox1)),
      BitBtnDiff(new QPushButton(GroupBox1)),
      BitBtnVert(new QPushButton(GroupBox1)),
      BitBtnAll(new QPushButton(GroupBox1)),
      BitBtnSuCirconf(new QPushButton(GroupBox1)),
      BitBtnInsLato(new QPushButton(GroupBox1)),
      BitBtnRior(new QPushButton(GroupBox1)),
      BitBtnModif(new QPushButton(GroupBox1)),
      BitBtnElim(new QPushButton(GroupBox1)),
      BitBtnElimT(new QPushButton(GroupBox1)),
      BitBtnAnn(new QPushButton(GroupBox1)),
      BitBtnVediDiam(new QPushButton(GroupBox1)),
      BitBtnGrid(new QPushButton(GroupBox1)),
      LabelPassoStaffeVer(new QLabel(this)),
      EditPassoStaffeVer(new QLineEdit(this)),
      Label1(new QLabel(this)),
      ButtonOk(new QPushButton(this)),
      ButtonCancel(new QPushButton(this)),
      ButtonHelp(new QPushButton(this)) {
    // Modeless tool window: the main window stays usable while bars are edited, and editing ends
    // by hiding it in Ferri::fineInput, not by an exec return.
    setWindowFlags(kFinestraStrumento);
    setModal(false);
    auto* strumenti = new QGridLayout(GroupBox1);
    const auto p = pulsanti();
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Button i goes to row i / 2, column i % 2; for example BitBtnRior (i = 6) lands at row 3,
        // column 0.
        strumenti->addWidget(p[i].first, static_cast<int>(i) / 2, static_cast<int>(i) % 2);
        const int tag = p[i].second;
        // No tool button becomes the default when focused, so Enter reaches ButtonOk, which is the
        // only default.
        p[i].first->setAutoDefault(false);
        // The tag is captured by value, so each click runs BitBtn with its own button's tag.
        connect(p[i].first, &QPushButton::clicked, this, [this, tag] { BitBtn(tag); });
    }
    // Part of the form, never shown nor read.
    LabelPassoStaffeVer->hide();
    EditPassoStaffeVer->hide();
    Label1->hide();

    auto* conferma = new QHBoxLayout;
    conferma->addWidget(ButtonOk);
    conferma->addWidget(ButtonCancel);
    conferma->addWidget(ButtonHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(LabelPassoStaffeVer);
    layout->addWidget(EditPassoStaffeVer);
    layout->addWidget(Label1);
    layout->addLayout(conferma);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &TDlgInputFerri::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TDlgInputFerri::ButtonCancelClick);
    connect(ButtonHelp, &QPushButton::clicked, this, &TDlgInputFerri::ButtonHelpClick);
}

// The bars may be gone already (the job's objects go before the main
// window's children): they are not touched here.
TDlgInputFerri::~TDlgInputFerri() = default;

// The index orders both the constructor's grid positions and the captions in kChiaviPulsanti. No
// button has tag 8 or 9. Tags 13 and 15 are handled by BitBtn itself; the rest go to
// Ferri::eseguiStrumento.
std::array<std::pair<QPushButton*, int>, TDlgInputFerri::kNumPulsanti> TDlgInputFerri::pulsanti() const {
    return {{{BitBtnSing, 1},
             {BitBtnDiff, 2},
             {BitBtnVert, 3},
             {BitBtnAll, 4},
             {BitBtnSuCirconf, 5},
             {BitBtnInsLato, 6},
             {BitBtnRior, 7},
             {BitBtnModif, 10},
             {BitBtnElim, 11},
             {BitBtnElimT, 12},
             {BitBtnAnn, kTagAnnullaModifiche},
             {BitBtnVediDiam, 14},
             {BitBtnGrid, kTagGriglia}}};
}

// Null until set outside this file; Ferri::inputDati and Ferri::fineInput check it before use.
TDlgInputFerri* DlgInputFerri = nullptr;

// Must run before the window is shown, because it takes the backup that ripristina and cambiato
// compare against. barre is dereferenced at once, so it must not be null.
void TDlgInputFerri::prepara(const ContestoEditore& contestoEditore, Ferri* barre) {
    contesto = contestoEditore;
    ferri = barre;
    // The backup is built with the same shape, rules and display flags as the live bars, then
    // filled by copia.
    copiaFerri = std::make_unique<Ferri>(barre->forma, barre->copriferroRegole, barre->diamMaggiori,
                                         barre->vediNumBarre, barre->vediDiametri, barre->vediCoordBarre);
    copiaFerri->copia(*barre);
    // A missing rule pointer is saved as 0; ripristina and cambiato only look at the rule when the
    // live bars have one.
    copiaDiamMaggiori = barre->diamMaggiori ? *barre->diamMaggiori : 0;
    // Each prepara builds new dialogs, releasing the previous ones; Ferri only gets a non-owning
    // pointer to them, which fineInput clears.
    dialoghi = std::make_unique<DialoghiFerriQt>(parentWidget(), contesto.servizi);
    ferri->dialoghi = dialoghi.get();

    setWindowTitle(testo(kChiaveTitolo));
    GroupBox1->setTitle(testo(kChiaveGruppo));
    const auto p = pulsanti();
    for (std::size_t i = 0; i < p.size(); ++i) p[i].first->setText(testo(kChiaviPulsanti[i]));
    LabelPassoStaffeVer->setText(testo(kChiavePassoStaffe));
    Label1->setText(testo(kChiaveCalcolarlo));
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
}

void TDlgInputFerri::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only a show asked for by the program redraws. A spontaneous show from the window system does
    // not, nor does a show for which tornaInVista reports true.
    if (!e->spontaneous() && !tornaInVista(this)) FormShow();
}

void TDlgInputFerri::FormShow() {
    contesto.ridisegna();
}

// Reached from changeEvent when the visible window loses activation.
void TDlgInputFerri::FormDeactivate() {
    salvaPosizioneDialogo(this);
}

void TDlgInputFerri::abilitaComandiPrincipale(bool on) {
    // The callback is optional; with none set, the main window's commands are left as they are.
    if (contesto.abilitaBarre) contesto.abilitaBarre(on);
}

void TDlgInputFerri::BitBtn(int tag) {
    // Reentry guard: a tool runs its own event loop inside this call, so without the flag a second
    // click would start a tool inside another.
    if (!ferri || strumentoAttivo) return;
    // The position is saved before the window may be taken out of view below.
    salvaPosizioneDialogo(this);
    if (tag == kTagAnnullaModifiche) {
        ripristina();
        contesto.ridisegna();
        return;
    }
    // Edits the section's grid, writes it to the kVistaDati view file in the work folder, and
    // redraws; without an fdc the button does nothing.
    if (tag == kTagGriglia) {
        if (contesto.fdc) {
            dialogoGriglia(*contesto.fdc, 1, this);
            contesto.fdc->scriviVista(contesto.cartellaLavoro(), kVistaDati);
            contesto.ridisegna();
        }
        return;
    }
    // The flag and the disabled commands come before the tool starts and are undone in reverse
    // after it returns; while the flag is set, BitBtn, OK and Cancel all return at once.
    strumentoAttivo = true;
    abilitaComandiPrincipale(false);
    togliDallaVista(this);
    ferri->eseguiStrumento(tag);
    abilitaComandiPrincipale(true);
    strumentoAttivo = false;
    rimettiInVista(this);
}

// The live bars must still exist, since ferri is dereferenced without a check.
void TDlgInputFerri::ripristina() {
    ferri->copia(*copiaFerri);
    if (ferri->diamMaggiori) *ferri->diamMaggiori = copiaDiamMaggiori;
}

// The bars count first; the rule counts only when the live bars have one. For example, with
// identical bars, a backup rule of 1 against a live rule of 0 still reports a change.
bool TDlgInputFerri::cambiato() const {
    return !copiaFerri->uguale(*ferri) || (ferri->diamMaggiori && *ferri->diamMaggiori != copiaDiamMaggiori);
}

// Sequence: confirm bars outside the section, mark the job modified if anything changed, set
// Accepted, then hide through fineInput.
void TDlgInputFerri::ButtonOkClick() {
    if (!ferri || strumentoAttivo) return;
    // Bars left in the air are named; on No the editor stays open to move them.
    if (ferri->forma && !confermaBarreFuori(*ferri->forma, *ferri)) return;
    // Compared against the backup from prepara, so undoing a change by hand leaves the job
    // unmarked.
    if (cambiato()) contesto.segnaModificato();
    // Closed by hiding, as a modeless window: the result says how.
    setResult(QDialog::Accepted);
    ferri->fineInput();
}

// The backup is restored before the window closes, so the bars end as they were when editing
// started and the job is not marked modified.
void TDlgInputFerri::ButtonCancelClick() {
    if (!ferri || strumentoAttivo) return;
    ripristina();
    setResult(QDialog::Rejected);
    ferri->fineInput();
}

// Esc goes through the same path as the Cancel button, so the backup is restored and fineInput
// runs instead of QDialog's plain hide.
void TDlgInputFerri::reject() {
    ButtonCancelClick();
}

void TDlgInputFerri::ButtonHelpClick() {
    contesto.aiutoContesto(kContestoAiuto);
}

void TDlgInputFerri::keyPressEvent(QKeyEvent* e) {
    // F1 opens the context help instead of reaching QDialog.
    if (e->key() == Qt::Key_F1) {
        ButtonHelpClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TDlgInputFerri::closeEvent(QCloseEvent* e) {
    // Editing ends only through OK or Cancel, which hide the window.
    e->ignore();
    // A close request while the window is visible counts as Cancel; while a tool runs,
    // ButtonCancelClick returns early and the window stays open.
    if (isVisible()) ButtonCancelClick();
}

void TDlgInputFerri::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Only losing activation while visible saves the position; gaining activation, or any change
    // while hidden, does nothing.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) FormDeactivate();
}

// Opens the shared editor on these bars. It returns at once if the window is missing or already
// open. If iniziaModifica refuses, the succession continues as if the editor had closed.
void Ferri::inputDati(const ContestoEditore& contesto) {
    if (!DlgInputFerri || DlgInputFerri->isVisible()) return;
    if (!iniziaModifica()) {
        // Data entry in succession does not stop at an editor that did not open.
        if (contesto.continuaSuccessione) contesto.continuaSuccessione(2);
        return;
    }
    // The view fits the section once; while the bars are edited it stays.
    if (forma) forma->adattaVista(kRidisegnoAdatta);
    adattaVista(fdc, kRidisegnoAdatta);
    // Keeps the view fixed while the tools redraw; fineInput sets it back to fitting.
    contesto.impostaModoRidisegno(kRidisegnoMantieni);
    if (contesto.iniziaModoGrafico) contesto.iniziaModoGrafico(1);
    if (contesto.comandiVista) contesto.comandiVista();
    // prepara runs before mostraAttiva, so the redraw in showEvent already uses this context.
    DlgInputFerri->prepara(contesto, this);
    mostraAttiva(DlgInputFerri);
}

// Undoes inputDati's setup in reverse: hide the window, end the edit, drop the dialogs, restore
// fitting redraws, redraw, leave graphic mode, then let the succession continue.
void Ferri::fineInput() {
    if (DlgInputFerri) {
        dimenticaFuoriVista(DlgInputFerri);
        DlgInputFerri->hide();
    }
    terminaModifica();
    // The dialogs belong to the editor window: none outside editing.
    dialoghi = nullptr;
    if (!DlgInputFerri) return;
    // The context the window received in prepara, so these callbacks are the ones inputDati's
    // caller supplied.
    const ContestoEditore contesto = DlgInputFerri->contestoEditore();
    contesto.impostaModoRidisegno(kRidisegnoAdatta);
    contesto.ridisegna();
    if (contesto.terminaModoGrafico) contesto.terminaModoGrafico(1);
    // Data entry in succession goes on with the loads.
    if (contesto.continuaSuccessione) contesto.continuaSuccessione(2);
}
