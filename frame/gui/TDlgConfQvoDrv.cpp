/*
 * Edits the general settings, which live partly in globals and partly in fields of the Quarvo2Base
 * window. The constructor builds three tab pages and, depending on the edition, hides one of the
 * two radio groups that share one grid cell. caricaDati copies the settings into the controls and
 * then runs the click handlers, so enabling and captions match the loaded values. leggiDati checks
 * the numeric fields and the editor path before it writes anything. After that it sets the unit
 * globals, refreshes the unit labels and the method commands, and restarts the backup timer.
 * ButtonOkClick closes the dialog only when leggiDati succeeds.
 */
#include "frame/gui/TDlgConfQvoDrv.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundations/DiametriBarre.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"
#include "foundations/gui/ImpostaControlli.h"
#include "frame/ConfigQuarvo.h"
#include "frame/Quarvo2Base.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/Testo.h"
#include "platform/gui/Percorsi.h"

namespace {

constexpr int kChiaveTitolo = 10490;
constexpr int kChiaveTabUnita = 10491;
constexpr int kChiaveTabEditor = 10492;
constexpr int kChiaveTabAltro = 20655;
constexpr int kChiaveMetodo = 10505;       // items 10506 limit states, 10507 allowable stresses
constexpr int kChiaveUnita = 10497;        // items 10499 kg, 10498 newton
constexpr int kChiaveVoceKg = 10499;
constexpr int kChiaveVoceNewton = 10498;
constexpr int kChiaveUnitaTens = 10502;    // items 10503, 10504
constexpr int kChiaveSollTon = 10500;
constexpr int kChiaveSollKN = 10501;
constexpr int kChiaveDiametri = 10514;
constexpr int kChiaveVoceMillimetri = 10517;
constexpr int kChiaveVoceImperial = 10515;
constexpr int kChiaveVoceSoftMetric = 10516;
constexpr int kChiaveMetodoSL = 10508;     // items 10509, 10510
constexpr int kChiaveAvverti = 20656;
constexpr int kChiaveSfoglia = 10518;
constexpr int kChiaveEditor = 10519;
constexpr int kChiaveVoceEditorInterno = 10533;
constexpr int kChiaveVoceAltroEditor = 10523;
constexpr int kChiaveTitoloSfoglia = 10532;
constexpr int kChiaveSalvAut = 10549;
constexpr int kChiaveNumMaxBk = 10551;

// Values kept in the window's tipoEditor; on loading, any value other than kTipoEditorInterno
// selects the second item.
constexpr int kTipoEditorInterno = 3;
constexpr int kTipoEditorEsterno = 2;

QString testo(int chiave) { return qs(testoMessaggio(chiave)); }

// Makes a titled radio group with one item per key, in the order given: item i is the i-th key,
// and the code maps those indices to stored values.
GruppoRadio* gruppo(int chiaveTitolo, std::initializer_list<int> voci) {
    auto* g = new GruppoRadio;
    g->setTitle(testo(chiaveTitolo));
    for (int v : voci) g->aggiungiVoce(testo(v));
    return g;
}

}  // namespace

TDlgConfQvoDrv::TDlgConfQvoDrv(QWidget* owner, Quarvo2Base* finestra)
    : DialogoImpostazioni(owner, finestra, kContestoAiuto), w(finestra) {
    setWindowTitle(testo(kChiaveTitolo));
    PageControl1 = new QTabWidget(this);
    TabSheet1 = creaPaginaUnita();
    TabSheet2 = creaPaginaEditor();
    TabSheet4 = creaPaginaAltro();
    PageControl1->addTab(TabSheet1, testo(kChiaveTabUnita));
    PageControl1->addTab(TabSheet2, testo(kChiaveTabEditor));
    PageControl1->addTab(TabSheet4, testo(kChiaveTabAltro));
    PageControl1->setCurrentIndex(0);

    // The Italian edition has one diameter system; the others compute by
    // limit states only.
    if (edizione == 0)
        RadioGroupUnitaDiametri->hide();
    else
        RadioGroupMetodo->hide();

    auto* l = new QVBoxLayout(this);
    l->addWidget(PageControl1);
    l->addLayout(rigaPulsanti());
    // The dialog takes its layout's size and cannot be resized, so it fits whichever of the two
    // shared-cell groups is shown.
    l->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TDlgConfQvoDrv::creaPaginaUnita() {
    auto* p = new QWidget;
    // Item 0 is the first key after the title, item 1 the second; caricaDati puts metodoCalcolo 1
    // on item 0.
    RadioGroupMetodo = gruppo(kChiaveMetodo, {kChiaveMetodo + 1, kChiaveMetodo + 2});
    RadioGroupUnita = gruppo(kChiaveUnita, {kChiaveVoceKg, kChiaveVoceNewton});
    RadioGroupMetodoSL = gruppo(kChiaveMetodoSL, {kChiaveMetodoSL + 1, kChiaveMetodoSL + 2});
    RadioGroupUnitaTens = gruppo(kChiaveUnitaTens, {kChiaveUnitaTens + 1, kChiaveUnitaTens + 2});
    RadioGroupUnitaDiametri = gruppo(kChiaveDiametri, {kChiaveVoceMillimetri, kChiaveVoceImperial, kChiaveVoceSoftMetric});
    CheckBoxSollK = new QCheckBox;
    // Only clicks by the user reach these handlers through this connection; caricaDati calls the
    // handlers itself after it sets the indices.
    for (int i = 0; i < RadioGroupUnita->numeroVoci(); ++i)
        connect(RadioGroupUnita->voce(i), &QAbstractButton::clicked, this, [this] { RadioGroupUnitaClick(); });
    for (int i = 0; i < RadioGroupMetodo->numeroVoci(); ++i)
        connect(RadioGroupMetodo->voce(i), &QAbstractButton::clicked, this, [this] { RadioGroupMetodoClick(); });

    auto* g = new QGridLayout(p);
    g->addWidget(RadioGroupUnita, 0, 0);
    g->addWidget(RadioGroupUnitaTens, 0, 1);
    g->addWidget(CheckBoxSollK, 1, 0, 1, 2);
    // This group and the next share cell (2,0); the constructor hides one of them depending on the
    // edition, so only one is shown.
    g->addWidget(RadioGroupMetodo, 2, 0);
    g->addWidget(RadioGroupUnitaDiametri, 2, 0);
    g->addWidget(RadioGroupMetodoSL, 2, 1);
    return p;
}

QWidget* TDlgConfQvoDrv::creaPaginaEditor() {
    auto* p = new QWidget;
    RadioEdit = gruppo(kChiaveEditor, {kChiaveVoceEditorInterno, kChiaveVoceAltroEditor});
    NomeEditor = new QLineEdit;
    // About fifty average characters wide, so a long editor path is visible.
    NomeEditor->setMinimumWidth(NomeEditor->fontMetrics().averageCharWidth() * 50);
    BtnEdit = new QPushButton(testo(kChiaveSfoglia));
    for (int i = 0; i < RadioEdit->numeroVoci(); ++i)
        connect(RadioEdit->voce(i), &QAbstractButton::clicked, this, [this] { RadioEditClick(); });
    connect(BtnEdit, &QPushButton::clicked, this, [this] { BtnEditClick(); });
    auto* percorso = new QHBoxLayout;
    percorso->addWidget(NomeEditor);
    percorso->addWidget(BtnEdit);
    auto* l = new QVBoxLayout(p);
    l->addWidget(RadioEdit);
    l->addLayout(percorso);
    l->addStretch();
    return p;
}

QWidget* TDlgConfQvoDrv::creaPaginaAltro() {
    auto* p = new QWidget;
    CheckBoxAvvertiProgSez = new QCheckBox(testo(kChiaveAvverti));
    EditSalvAut = new QLineEdit;
    LabelSalvAut = new QLabel(testo(kChiaveSalvAut));
    EditMaxNumBackup = new QLineEdit;
    LabelNumMaxBk = new QLabel(testo(kChiaveNumMaxBk));
    auto* g = new QGridLayout(p);
    g->addWidget(CheckBoxAvvertiProgSez, 0, 0, 1, 2);
    g->addWidget(LabelSalvAut, 1, 0);
    g->addWidget(EditSalvAut, 1, 1);
    g->addWidget(LabelNumMaxBk, 2, 0);
    g->addWidget(EditMaxNumBackup, 2, 1);
    // The empty stretching row 3 keeps the fields at the top of the page.
    g->setRowStretch(3, 1);
    return p;
}

void TDlgConfQvoDrv::caricaDati() {
    // unitaTecniche 1 selects item 0 and any other value item 1; leggiDati writes item 0 back as 1
    // and item 1 as 0, so a stored 2 returns as 0 after OK.
    RadioGroupUnita->impostaIndice(unitaTecniche == 1 ? 0 : 1);
    RadioGroupUnitaTens->impostaIndice(etichettaMPa != 0 ? 1 : 0);
    CheckBoxSollK->setChecked(sollecitazioniK != 0);
    RadioGroupMetodo->impostaIndice(metodoCalcolo == 1 ? 0 : 1);
    RadioGroupUnitaDiametri->impostaIndice(sistemaDiametri);
    RadioGroupMetodoSL->impostaIndice(w->metodoSL != 0 ? 1 : 0);
    CheckBoxAvvertiProgSez->setChecked(w->chiediSostituzioneBarre != 0);
    RadioEdit->impostaIndice(w->tipoEditor == kTipoEditorInterno ? 0 : 1);
    // The path is shown whole; one too long for its settings field is refused on OK.
    NomeEditor->setText(qsPercorso(w->percorsoEditor));
    // Set before inizializza. The bounds passed are 0 to 10000 for the autosave minutes and 1 to
    // 1000 for the number of backups.
    campoSalvAut.intero = campoMaxNumBackup.intero = true;
    campoSalvAut.inizializza(EditSalvAut, LabelSalvAut, w->minutiAutosave, 0, 10000, 5, 0);
    campoMaxNumBackup.inizializza(EditMaxNumBackup, LabelNumMaxBk, w->numBackup, 1, 1000, 5, 0);
    // The handlers run after every index is set, so enabling and the load caption come from the
    // loaded values and not from the defaults of the controls.
    RadioEditClick();
    RadioGroupUnitaClick();
    RadioGroupMetodoClick();
}

void TDlgConfQvoDrv::RadioEditClick() {
    // Item 1 is the external editor; only then can the path be typed or browsed.
    const bool altro = RadioEdit->indice() == 1;
    NomeEditor->setEnabled(altro);
    BtnEdit->setEnabled(altro);
}

void TDlgConfQvoDrv::RadioGroupUnitaClick() {
    const bool newton = RadioGroupUnita->indice() == 1;
    // The stress unit choice is enabled only with newton, and the stress checkbox caption switches
    // between its ton text and its kN text.
    RadioGroupUnitaTens->setEnabled(newton);
    CheckBoxSollK->setText(testo(newton ? kChiaveSollKN : kChiaveSollTon));
}

void TDlgConfQvoDrv::RadioGroupMetodoClick() {
    // Enabled unless item 1 is chosen; no selection (-1) also leaves it enabled.
    RadioGroupMetodoSL->setEnabled(RadioGroupMetodo->indice() != 1);
}

void TDlgConfQvoDrv::BtnEditClick() {
    // Browsing starts in the program folder and puts the choice into NomeEditor.
    sfogliaProgramma(this, testo(kChiaveTitoloSfoglia), qsPercorso(w->cartellaProgramma), NomeEditor);
}

bool TDlgConfQvoDrv::leggiDati() {
    // Validation comes first so that a refusal leaves every setting as it was.
    for (const CampoNumerico* c : {&campoSalvAut, &campoMaxNumBackup})
        if (!c->controlla()) {
            c->edit->setFocus();
            return false;
        }
    // The path is checked even when the internal editor is chosen. On refusal the editor tab is
    // brought forward first, because the field cannot take focus while its page is hidden.
    if (!percorsoMemorizzabile(cpPercorso(NomeEditor->text()), ProgGenBase::kMaxPercorsoProgramma)) {
        PageControl1->setCurrentWidget(TabSheet2);
        NomeEditor->setFocus();
        return false;
    }
    unitaTecniche = RadioGroupUnita->indice() == 0 ? 1 : 0;
    etichettaMPa = RadioGroupUnitaTens->indice() != 0 ? 1 : 0;
    sollecitazioniK = CheckBoxSollK->isChecked() ? 1 : 0;
    // Called after the three unit globals are set, so the labels follow the new units.
    impostaEtichetteUnita();
    // Outside edition 0 the method is fixed at 1 and the diameter group is read; in edition 0 the
    // method group is read and the diameter system goes back to 0.
    if (edizione != 0) {
        metodoCalcolo = 1;
        // With no item selected (index -1), the stored diameter system is kept.
        if (RadioGroupUnitaDiametri->indice() >= 0) sistemaDiametri = RadioGroupUnitaDiametri->indice();
    } else {
        metodoCalcolo = RadioGroupMetodo->indice() == 0 ? 1 : 0;
        sistemaDiametri = 0;
    }
    // Called after metodoCalcolo is set, so the commands follow the new method.
    w->abilitaComandiMetodo();
    w->metodoSL = RadioGroupMetodoSL->indice() != 0 ? 1 : 0;
    w->chiediSostituzioneBarre = CheckBoxAvvertiProgSez->isChecked() ? 1 : 0;
    w->tipoEditor = RadioEdit->indice() == 0 ? kTipoEditorInterno : kTipoEditorEsterno;
    w->percorsoEditor = cpPercorso(NomeEditor->text());
    w->minutiAutosave = campoSalvAut.leggiIntero();
    // The timer gets the new interval, computed from the minutes just read.
    w->impostaTimerBackup(intervalloAutosaveMs(w->minutiAutosave));
    w->numBackup = campoMaxNumBackup.leggiIntero();
    return true;
}

void TDlgConfQvoDrv::ButtonOkClick() {
    // When leggiDati refuses, the dialog stays open on the field at fault.
    if (leggiDati()) done(kRisultatoOk);
}
