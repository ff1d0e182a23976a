/*
 * Builds the modal dialogs of the bar tools on one shared base. Each dialog's constructor lays its
 * rows into the base's grid through campo and campoDiametro, which also register the numeric
 * fields for checking. It then calls completa to add the buttons and place the window. On OK the
 * base checks, in order, the registered fields, the dialog's own controllaInsieme, the bar-size
 * lists and the cover check set with copriferroControllato, and closes with result 1 only when all
 * of them pass. Each DialoghiFerriQt entry point creates its dialog through mostra, which copies
 * the values back with leggi only after that result.
 */
#include "model/gui/DialoghiFerriQt.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "foundations/gui/BoxMessaggi.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/TestoNumerico.h"
#include "foundations/LimitiSezione.h"
#include "foundations/gui/ControlloCampi.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/InputDiametro.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "model/gui/DialogoDati.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveFine = 10250;
constexpr int kChiaveSuggerimentoFine = 10253;
// The dialog result of OK; mostra treats any other result, including Cancel, as not confirmed.
constexpr int kRisultatoOk = 1;

// Bar diameters typed in millimetres (the range of the diameter input).
constexpr double kDiametroMinimo = 1.0;
constexpr double kDiametroMassimo = 50.0;

// Spread bars.
constexpr int kAiutoDiffuse = 149;
constexpr int kChiaveDiffuse = 21085;
constexpr int kChiaveCopri = 21086;
constexpr int kChiaveNumeroBarre = 21088;
constexpr int kChiaveDiametro = 21089;
// Side tools.
constexpr int kAiutoLato = 153;
constexpr int kAiutoRiordina = 125;
constexpr int kChiaveLato = 21095;
constexpr int kChiaveBarreDaAggiungere = 21096;
constexpr int kChiaveNumeroLato = 21097;
constexpr int kChiaveCopriLato = 21098;
constexpr int kChiaveDiametro1 = 21099;
constexpr int kChiaveNumero1 = 21100;
constexpr int kChiaveDiametro2 = 21101;
constexpr int kChiaveNumero2 = 21102;
constexpr int kChiaveDistanzaMinima = 21103;
constexpr int kChiaveFascia = 21104;
constexpr int kChiaveDiametriMaggiori = 21105;
constexpr int kChiaveInterni = 21106;
constexpr int kChiaveRiordina = 21108;
// Circle.
constexpr int kAiutoCerchio = 166;
constexpr int kChiaveCerchio = 20928;
constexpr int kChiaveGruppoCerchio = 20929;
constexpr int kChiaveXC = 20930;

// Ranges, lengths and decimals of the fields.
constexpr double kCopriferroMassimo = 50.0;
constexpr double kNumeroMassimo = 200.0;
constexpr double kBarreLatoMassimo = 100.0;
constexpr double kDistanzaMinima = 2.0;
constexpr double kDistanzaMassima = 300.0;
constexpr double kFasciaMinima = 1.0;
constexpr double kCoordinataMassima = 9999.0;
constexpr double kDiametroCerchioMinimo = 5.0;
constexpr double kDiametroCerchioMassimo = 60.0;
constexpr double kRotazioneMassima = 180.0;

// True when the normalized diameter system is millimetres: diameters are then typed in an edit
// box, otherwise chosen from a bar-size list.
bool millimetri() {
    return sistemaNormalizzato(sistemaDiametri) == SistemaDiametri::Millimetri;
}

}  // namespace

TDlgFerri::TDlgFerri(QWidget* owner, ServiziProgramma* proprietario, int contestoAiuto)
    : DialogoConAiuto(owner, proprietario, contestoAiuto), griglia(new QGridLayout) {
    setWindowFlags(kFinestraStrumento);
}

void TDlgFerri::cancelComeFine() {
    ButtonCancel->setText(testoChiave(kChiaveFine));
    impostaSuggerimento(ButtonCancel, testoMessaggio(kChiaveSuggerimentoFine));
}

// Adds one labelled numeric row at grid row riga and registers c for the OK check. The field's
// range, width and decimals go to CampoNumerico::inizializza. c is kept by address, so it must
// live as long as the dialog, as the member fields of the derived dialogs do.
QLineEdit* TDlgFerri::campo(int riga, QLabel*& etichetta, int chiave, CampoNumerico& c, double valore,
                            double minimo, double massimo, int lunghezza, int decimali) {
    etichetta = new QLabel(testoChiave(chiave), this);
    auto* edit = new QLineEdit(this);
    c.inizializza(edit, etichetta, valore, minimo, massimo, lunghezza, decimali);
    campi.push_back(&c);
    griglia->addWidget(etichetta, riga, 0);
    griglia->addWidget(edit, riga, 1);
    return edit;
}

void TDlgFerri::campoDiametro(int riga, QLabel*& etichetta, int chiave, QLineEdit*& edit, QComboBox*& lista,
                              double diametro) {
    etichetta = new QLabel(this);
    edit = new QLineEdit(this);
    lista = new QComboBox(this);
    impostaInputDiametro(etichetta, lista, edit, diametro);
    // The label's mnemonic moves the focus to whichever control takes the diameter in the current
    // system.
    etichetta->setBuddy(millimetri() ? static_cast<QWidget*>(edit) : lista);
    if (millimetri()) {
        // With key 0 the label text is not replaced here.
        if (chiave) etichetta->setText(testoChiave(chiave));
        // The typed diameter is checked with the other fields.
        auto& c = *campiDiametro.emplace_back(std::make_unique<CampoNumerico>());
        c.edit = edit;
        c.etichetta = etichetta;
        c.minimo = kDiametroMinimo;
        c.massimo = kDiametroMassimo;
        campi.push_back(&c);
    } else {
        // In the bar-size system only the list is used, and no CampoNumerico covers it, so it is
        // kept in misure for its own check on OK.
        edit->hide();
        misure.emplace_back(etichetta, lista);
    }
    griglia->addWidget(etichetta, riga, 0);
    griglia->addWidget(edit, riga, 1);
    // The edit and the list share one grid cell; in the list system the edit was hidden above.
    griglia->addWidget(lista, riga, 1);
}

void TDlgFerri::completa(QWidget* sopra, QWidget* sotto) {
    auto* pulsanti = rigaPulsanti({}, {ButtonOk, ButtonCancel, ButtonHelp});
    auto* layout = new QVBoxLayout(this);
    if (sopra) layout->addWidget(sopra);
    layout->addLayout(griglia);
    if (sotto) layout->addWidget(sotto);
    layout->addLayout(pulsanti);
    // The text is read before posizionaDialogo so that the text the constructor set is the one
    // restored after the placing; an empty text is not written back.
    const QString annulla = ButtonCancel->text();
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
    // "&Fine" set before stays.
    if (!annulla.isEmpty()) ButtonCancel->setText(annulla);
}

// The checks run in a fixed order and stop at the first failure, leaving the dialog open with the
// focus on the refused control. The registered fields are checked first, in the order their rows
// were added, then controllaInsieme, then the bar-size lists, then the cover.
void TDlgFerri::ButtonOkClick() {
    for (const CampoNumerico* c : campi)
        if (!c->controlla()) {
            c->edit->setFocus();
            return;
        }
    if (!controllaInsieme()) return;
    // A bar size must be chosen: "--" is no bar.
    for (const auto& [etichetta, lista] : misure)
        if (!(leggiInputDiametro(lista, nullptr) > 0.0)) {
            controllaNumero(cp(lista->currentText()), cp(etichetta->text()), std::string(), kDiametroMinimo,
                            kDiametroMassimo, suggerimentoIntervallo(0, kDiametroMinimo, kDiametroMassimo));
            lista->setFocus();
            return;
        }
    // The cover check runs only when both a check and its field were set; without a diameter
    // function the check receives 0.0.
    if (controlloCopriferro && campoCopriferro &&
        !controlloCopriferro(campoCopriferro->leggiReale(), diametroCopriferro ? diametroCopriferro() : 0.0)) {
        campoCopriferro->edit->setFocus();
        campoCopriferro->edit->selectAll();
        return;
    }
    done(kRisultatoOk);
}

// Stores the check, the field and the diameter source for ButtonOkClick; the field is kept by
// address.
void TDlgFerri::copriferroControllato(const DialoghiFerri::ControlloCopriferro& controllo, const CampoNumerico& campo,
                                      std::function<double()> diametro) {
    controlloCopriferro = controllo;
    campoCopriferro = &campo;
    diametroCopriferro = std::move(diametro);
}

void TDlgFerri::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // The position is saved each time the visible dialog loses activation, so the shared position
    // follows where the user leaves it.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) salvaPosizioneDialogo(this);
}

TDlgDiamEdit::TDlgDiamEdit(QWidget* owner, ServiziProgramma* proprietario, const DialoghiFerri::DiamEdit& v)
    : TDlgFerri(owner, proprietario, v.contestoAiuto), Label(new QLabel(qs(v.prompt), this)) {
    setWindowTitle(qs(v.titolo));
    Label->setAlignment(Qt::AlignCenter);
    // Row 0 is the number with the caller's range, width and decimals; row 1 is the diameter, with
    // no label key.
    EditNum = campo(0, Label2, v.chiaveEtichettaNumero, campoNum, v.numero, v.minimo, v.massimo, v.lunghezza,
                    v.decimali);
    campoDiametro(1, Label1, 0, EditDiam, ComboBoxDiam, v.diametro);
    if (v.modo == 0) cancelComeFine();
    // The number field is the one checked as cover, against the diameter currently entered.
    copriferroControllato(v.controllaCopriferro, campoNum,
                          [this] { return leggiInputDiametro(ComboBoxDiam, EditDiam); });
    completa(Label);
}

void TDlgDiamEdit::leggi(DialoghiFerri::DiamEdit& v) const {
    v.diametro = leggiInputDiametro(ComboBoxDiam, EditDiam);
    v.numero = campoNum.leggiReale();
}

TDlgInsFerrDiff::TDlgInsFerrDiff(QWidget* owner, ServiziProgramma* proprietario, const DialoghiFerri::InsFerrDiff& v)
    : TDlgFerri(owner, proprietario, kAiutoDiffuse) {
    setWindowTitle(testoChiave(kChiaveDiffuse));
    EditCopri = campo(0, LabelCopri, kChiaveCopri, campoCopri, v.copriferro, 0.0, kCopriferroMassimo, 4, 1);
    // The count's range is symmetric, -200 to 200, so negative counts pass the field check.
    EditNumFe = campo(1, LabelNumFe, kChiaveNumeroBarre, campoNumFe, v.numero, -kNumeroMassimo, kNumeroMassimo, 4, 1);
    campoDiametro(2, LabelDiam, kChiaveDiametro, EditDiam, ComboBoxDiam, v.diametro);
    copriferroControllato(v.controllaCopriferro, campoCopri,
                          [this] { return leggiInputDiametro(ComboBoxDiam, EditDiam); });
    completa();
}

void TDlgInsFerrDiff::leggi(DialoghiFerri::InsFerrDiff& v) const {
    v.copriferro = campoCopri.leggiReale();
    v.numero = campoNumFe.leggiReale();
    v.diametro = leggiInputDiametro(ComboBoxDiam, EditDiam);
}

TDlgInsFerLato::TDlgInsFerLato(QWidget* owner, ServiziProgramma* proprietario, const DialoghiFerri::InsFerLato& v)
    : TDlgFerri(owner, proprietario, kAiutoLato),
      Label(new QLabel(testoChiave(kChiaveBarreDaAggiungere), this)),
      RadioGroup1(gruppoRadio(kChiaveDiametriMaggiori, kChiaveInterni, 2)) {
    setWindowTitle(testoChiave(kChiaveLato));
    Label->setAlignment(Qt::AlignCenter);
    // The side number runs from 1 to the count of sides the caller passes, with no decimals.
    Edit1 = campo(0, Label1, kChiaveNumeroLato, campo1, v.lato, 1, v.numLati, 4, 0);
    Edit2 = campo(1, Label2, kChiaveCopriLato, campo2, v.copriferro, 0.0, kCopriferroMassimo, 4, 1);
    campoDiametro(2, Label3, kChiaveDiametro1, Edit3, ComboBoxDiam1, v.diametro1);
    Edit4 = campo(3, Label4, kChiaveNumero1, campo4, v.numero1, 0, kBarreLatoMassimo, 3, 0);
    campoDiametro(4, Label5, kChiaveDiametro2, Edit5, ComboBoxDiam2, v.diametro2);
    Edit6 = campo(5, Label6, kChiaveNumero2, campo6, v.numero2, 0, kBarreLatoMassimo, 3, 0);
    Edit7 = campo(6, Label7, kChiaveDistanzaMinima, campo7, v.distanzaMinima, kDistanzaMinima, kDistanzaMassima, 4, 1);
    EditFascia = campo(7, LabelFascia, kChiaveFascia, campoFascia, v.fascia, kFasciaMinima, kDistanzaMassima, 4, 1);
    // The radio group is built without a parent and is taken by the dialog here.
    RadioGroup1->setParent(this);
    RadioGroup1->impostaIndice(v.esterni);
    // The larger diameter of the groups laid.
    copriferroControllato(v.controllaCopriferro, campo2, [this] {
        // A group with a count of 0 gives no diameter. For 3 bars of 16 and 0 bars of 20, the
        // cover is checked against 16; with both counts 0 the check gets 0.0.
        return std::max(campo4.leggiIntero() > 0 ? leggiInputDiametro(ComboBoxDiam1, Edit3) : 0.0,
                        campo6.leggiIntero() > 0 ? leggiInputDiametro(ComboBoxDiam2, Edit5) : 0.0);
    });
    completa(Label, RadioGroup1);
}

void TDlgInsFerLato::leggi(DialoghiFerri::InsFerLato& v) const {
    // The side and the two counts are read as integers, matching their fields with no decimals.
    v.lato = campo1.leggiIntero();
    v.copriferro = campo2.leggiReale();
    v.diametro1 = leggiInputDiametro(ComboBoxDiam1, Edit3);
    v.numero1 = campo4.leggiIntero();
    v.diametro2 = leggiInputDiametro(ComboBoxDiam2, Edit5);
    v.numero2 = campo6.leggiIntero();
    v.distanzaMinima = campo7.leggiReale();
    v.fascia = campoFascia.leggiReale();
    v.esterni = RadioGroup1->indice();
}

TDlgOrdFerLato::TDlgOrdFerLato(QWidget* owner, ServiziProgramma* proprietario, const DialoghiFerri::OrdFerLato& v)
    : TDlgFerri(owner, proprietario, kAiutoRiordina),
      RadioGroup1(gruppoRadio(kChiaveDiametriMaggiori, kChiaveInterni, 2)) {
    setWindowTitle(testoChiave(kChiaveRiordina));
    Edit1 = campo(0, Label1, kChiaveNumeroLato, campo1, v.lato, 1, v.numLati, 4, 0);
    Edit2 = campo(1, Label2, kChiaveCopriLato, campo2, v.copriferro, 0.0, kCopriferroMassimo, 4, 1);
    Edit3 = campo(2, Label3, kChiaveDistanzaMinima, campo3, v.distanzaMinima, kDistanzaMinima, kDistanzaMassima, 4, 1);
    Edit4 = campo(3, Label4, kChiaveFascia, campo4, v.fascia, kFasciaMinima, kDistanzaMassima, 4, 1);
    RadioGroup1->setParent(this);
    RadioGroup1->impostaIndice(v.esterni);
    // No diameter function, so the cover is checked with 0.0.
    copriferroControllato(v.controllaCopriferro, campo2, {});
    completa(nullptr, RadioGroup1);
}

void TDlgOrdFerLato::leggi(DialoghiFerri::OrdFerLato& v) const {
    v.lato = campo1.leggiIntero();
    v.copriferro = campo2.leggiReale();
    v.distanzaMinima = campo3.leggiReale();
    v.fascia = campo4.leggiReale();
    v.esterni = RadioGroup1->indice();
}

TDlgInsFerCirconf::TDlgInsFerCirconf(QWidget* owner, ServiziProgramma* proprietario,
                                     const DialoghiFerri::InsFerCirconf& v)
    : TDlgFerri(owner, proprietario, kAiutoCerchio) {
    setWindowTitle(testoChiave(kChiaveCerchio));
    auto* gruppo = new QLabel(testoChiave(kChiaveGruppoCerchio), this);
    const double c = kCoordinataMassima;
    EditXC = campo(0, LabelXC, kChiaveXC, campoXC, v.xCentro, -c, c, 7, 2);
    // The labels of rows 1 to 5 use the keys that follow kChiaveXC, in order.
    EditYC = campo(1, LabelYC, kChiaveXC + 1, campoYC, v.yCentro, -c, c, 7, 2);
    EditRaggioCirc = campo(2, LabelRaggioCirc, kChiaveXC + 2, campoRaggio, v.raggio, 1, c, 7, 2);
    // The bar diameter is a whole number from 5 to 60, at most two characters wide.
    EditDiam = campo(3, LabelDiam, kChiaveXC + 3, campoDiam, v.diametro, kDiametroCerchioMinimo,
                     kDiametroCerchioMassimo, 2, 0);
    EditNum = campo(4, LabelNum, kChiaveXC + 4, campoNum, v.numero, -c, c, 7, 2);
    EditRot = campo(5, LabelRot, kChiaveXC + 5, campoRot, v.rotazione, -kRotazioneMassima, kRotazioneMassima, 8, 4);
    // In this dialog Cancel always reads as the end button.
    cancelComeFine();
    completa(gruppo);
}

// A circle of bars that reaches beyond the calculation's bound of the
// coordinates is refused at its radius, with the largest radius its centre
// leaves: the calculation would refuse the bars laid on it.
bool TDlgInsFerCirconf::controllaInsieme() {
    // The centre is measured by the larger of |x| and |y|, so the bound works per coordinate: a
    // centre at (-120.5, 80) gives 120.5.
    const double centro = std::max(std::fabs(campoXC.leggiReale()), std::fabs(campoYC.leggiReale()));
    // The gap is rounded down to two decimals, the radius field's precision, so the largest radius
    // accepted is never past the bound. A gap of 379.567 gives 379.56.
    const double massimo = std::floor((kLimiteLunghezza - centro) * 100.0) / 100.0;
    if (campoRaggio.leggiReale() <= massimo) return true;
    // The radius is checked again against the reduced range, and that check's result is the result
    // of the whole check.
    return controllaCampoNumerico(EditRaggioCirc, campoRaggio.minimo, massimo, campoRaggio.decimali);
}

void TDlgInsFerCirconf::leggi(DialoghiFerri::InsFerCirconf& v) const {
    v.xCentro = campoXC.leggiReale();
    v.yCentro = campoYC.leggiReale();
    v.raggio = campoRaggio.leggiReale();
    v.diametro = campoDiam.leggiReale();
    v.numero = campoNum.leggiReale();
    v.rotazione = campoRot.leggiReale();
}

namespace {

// Builds the dialog on the stack for one showing, so it is destroyed on return. v is filled only
// on result 1, and the function then returns 1; otherwise it returns 0 and v is left as it was.
template <class Dialogo, class Valori>
int mostra(QWidget* owner, ServiziProgramma* proprietario, Valori& v) {
    Dialogo d(owner, proprietario, v);
    if (d.exec() != kRisultatoOk) return 0;
    d.leggi(v);
    return 1;
}

}  // namespace

// Each entry point shows its dialog through mostra, with the same 1 or 0 result.
int DialoghiFerriQt::diamEdit(DiamEdit& v) {
    return mostra<TDlgDiamEdit>(owner, proprietario, v);
}

int DialoghiFerriQt::insFerrDiff(InsFerrDiff& v) {
    return mostra<TDlgInsFerrDiff>(owner, proprietario, v);
}

int DialoghiFerriQt::insFerLato(InsFerLato& v) {
    return mostra<TDlgInsFerLato>(owner, proprietario, v);
}

int DialoghiFerriQt::ordFerLato(OrdFerLato& v) {
    return mostra<TDlgOrdFerLato>(owner, proprietario, v);
}

int DialoghiFerriQt::insFerCirconf(InsFerCirconf& v) {
    return mostra<TDlgInsFerCirconf>(owner, proprietario, v);
}
