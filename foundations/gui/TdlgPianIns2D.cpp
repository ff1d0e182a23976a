/*
 * Edits the grid settings of a device. `carica` fills the fields and keeps the values it showed in
 * `mostrati`. OK checks that the fields are numeric and that both steps are valid before
 * accepting, and `scarica` reads the fields back, falling back to the shown values.
 * `dialogoGriglia` runs that whole sequence and changes the device only on OK.
 */
#include "foundations/gui/TdlgPianIns2D.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundations/FDC.h"
#include "foundations/Messaggi.h"
#include "foundations/TestoNumerico.h"
#include "foundations/gui/BoxMessaggi.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/Testo.h"
#include "foundations/gui/PrimoCampo.h"

namespace {

constexpr int kChiaveTitolo = 11294;
constexpr int kChiaveMetri = 11295;
constexpr int kChiaveCentimetri = 11296;
constexpr int kChiaveLimiti = 11301;
constexpr int kChiavePassoGriglia = 11305;
constexpr int kChiavePassoSnap = 11306;
constexpr int kChiaveVediGriglia = 11307;
constexpr int kChiaveSnapAttivo = 11308;

// Bounds, field length and decimals passed to `impostaEditNumero`: limits use ±5000 with 2
// decimals, the steps use 3 decimals, and the grid step's lower bound is 0 while the snap step's
// is 0.01.
constexpr int kLunghezza = 7;
constexpr int kDecimaliLimiti = 2;
constexpr int kDecimaliPassi = 3;
constexpr double kLimiteMassimo = 5000.0;
constexpr double kPassoSnapMinimo = 0.01;
constexpr int kChiaveMaggioreDiZero = 29444;

// The `&` in the label gives it a mnemonic, and `setBuddy` moves focus to the edit, so Alt+1 ...
// Alt+4 reach the four limit fields.
QLineEdit* aggiungiCampo(QGridLayout* g, int riga, const char* etichetta) {
    auto* e = new QLineEdit;
    auto* l = new QLabel(QString::fromLatin1(etichetta));
    l->setBuddy(e);
    g->addWidget(l, riga, 0);
    g->addWidget(e, riga, 1);
    return e;
}

QLabel* etichettaChiave(int chiave) {
    return new QLabel(qs(testoMessaggio(chiave)));
}

}  // namespace

TdlgPianIns2D::TdlgPianIns2D(QWidget* genitore) : QDialog(genitore) {
    fuocoSulPrimoCampo(this);
    setWindowTitle(qs(testoMessaggio(kChiaveTitolo)));
    auto* principale = new QVBoxLayout(this);
    LabelUnita = new QLabel;
    principale->addWidget(LabelUnita);

    GroupBox1 = new QGroupBox(qs(testoMessaggio(kChiaveLimiti)));
    auto* limiti = new QGridLayout(GroupBox1);
    // The four fields are crossed against the window: xs holds xMin, ys holds yMax, xi holds xMax
    // and yi holds yMin (see `carica`).
    EditXs = aggiungiCampo(limiti, 0, "&1)   xs:");
    EditYs = aggiungiCampo(limiti, 1, "&2)   ys:");
    EditXi = aggiungiCampo(limiti, 2, "&3)   xi:");
    EditYi = aggiungiCampo(limiti, 3, "&4)   yi:");
    principale->addWidget(GroupBox1);

    auto* passi = new QGridLayout;
    Label6 = etichettaChiave(kChiavePassoGriglia);
    EditPassoGri = new QLineEdit;
    Label6->setBuddy(EditPassoGri);
    Label7 = etichettaChiave(kChiavePassoSnap);
    EditPassoSnap = new QLineEdit;
    Label7->setBuddy(EditPassoSnap);
    passi->addWidget(Label6, 0, 0);
    passi->addWidget(EditPassoGri, 0, 1);
    passi->addWidget(Label7, 1, 0);
    passi->addWidget(EditPassoSnap, 1, 1);
    principale->addLayout(passi);

    CheckGriglia = new QCheckBox(qs(testoMessaggio(kChiaveVediGriglia)));
    CheckSnap = new QCheckBox(qs(testoMessaggio(kChiaveSnapAttivo)));
    principale->addWidget(CheckGriglia);
    principale->addWidget(CheckSnap);

    auto* pulsanti = new QHBoxLayout;
    ButtonOk = new QPushButton;
    ButtonCancel = new QPushButton;
    ButtonHelp = new QPushButton;
    // As the default button, OK takes Enter from any field.
    ButtonOk->setDefault(true);
    pulsanti->addWidget(ButtonOk);
    pulsanti->addWidget(ButtonCancel);
    pulsanti->addWidget(ButtonHelp);
    principale->addLayout(pulsanti);
    impostaPulsanti(ButtonOk, ButtonCancel, ButtonHelp);
    connect(ButtonOk, &QPushButton::clicked, this, &TdlgPianIns2D::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [] { aiutoProgramma(kContestoAiuto); });
}

void TdlgPianIns2D::keyPressEvent(QKeyEvent* e) {
    // F1 is consumed here, and every other key, Esc and Enter included, goes to QDialog's own
    // handling.
    if (e->key() == Qt::Key_F1) {
        aiutoProgramma(kContestoAiuto);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TdlgPianIns2D::ButtonOkClick() {
    // When the numeric check fails the dialog stays open without checking the steps.
    if (!controllaCampiNumerici(this)) return;
    // Each step is read with its shown value as the fallback, and the first invalid one is
    // reported under its own label and focused. For example, a valid grid step and a snap step of
    // -1 give the error for the snap label, with the cursor in the snap field.
    for (auto [edit, etichetta] : {std::pair{EditPassoGri, Label6}, std::pair{EditPassoSnap, Label7}}) {
        if (passoGrigliaValido(leggiRealeCampo(edit, edit == EditPassoGri ? mostrati.passoGriglia : mostrati.passoSnap,
                                               kDecimaliPassi)))
            continue;
        erroreCampo(cp(etichetta->text()), kChiaveMaggioreDiZero);
        edit->setFocus();
        return;
    }
    accept();
}

void TdlgPianIns2D::carica(const FDC& d, int flagUnita) {
    // Taken before the fields are filled; both `scarica` and the OK check read this snapshot.
    mostrati = {d.limitiGriglia, d.passoGriglia, d.passoSnap};
    LabelUnita->setText(qs(testoMessaggio(flagUnita ? kChiaveCentimetri : kChiaveMetri)));
    const FinestraMondo& g = d.limitiGriglia;
    impostaEditNumero(EditXs, g.xMin, -kLimiteMassimo, kLimiteMassimo, kLunghezza, kDecimaliLimiti);
    impostaEditNumero(EditYs, g.yMax, -kLimiteMassimo, kLimiteMassimo, kLunghezza, kDecimaliLimiti);
    impostaEditNumero(EditXi, g.xMax, -kLimiteMassimo, kLimiteMassimo, kLunghezza, kDecimaliLimiti);
    impostaEditNumero(EditYi, g.yMin, -kLimiteMassimo, kLimiteMassimo, kLunghezza, kDecimaliLimiti);
    impostaEditNumero(EditPassoGri, d.passoGriglia, 0.0, kLimiteMassimo, kLunghezza, kDecimaliPassi);
    impostaEditNumero(EditPassoSnap, d.passoSnap, kPassoSnapMinimo, kLimiteMassimo, kLunghezza,
                      kDecimaliPassi);
    impostaCasella(CheckGriglia, d.grigliaVisibile);
    impostaCasella(CheckSnap, d.snap);
}

void TdlgPianIns2D::scarica(FDC& d) const {
    // An untouched field gives back the value it was filled with, not its rounded text.
    const FinestraMondo& g = mostrati.limiti;
    d.limitiGriglia = {leggiRealeCampo(EditXs, g.xMin, kDecimaliLimiti), leggiRealeCampo(EditYs, g.yMax, kDecimaliLimiti),
                       leggiRealeCampo(EditXi, g.xMax, kDecimaliLimiti), leggiRealeCampo(EditYi, g.yMin, kDecimaliLimiti)};
    d.passoGriglia = leggiRealeCampo(EditPassoGri, mostrati.passoGriglia, kDecimaliPassi);
    d.passoSnap = leggiRealeCampo(EditPassoSnap, mostrati.passoSnap, kDecimaliPassi);
    // The check boxes are stored as the integers 0 and 1.
    d.grigliaVisibile = CheckGriglia->isChecked() ? 1 : 0;
    d.snap = CheckSnap->isChecked() ? 1 : 0;
}

bool dialogoGriglia(FDC& dispositivo, int flagUnita, QWidget* genitore) {
    TdlgPianIns2D dialogo(genitore);
    dialogo.carica(dispositivo, flagUnita);
    // Cancel, Esc or closing the window return false and leave the device untouched.
    if (dialogo.exec() != QDialog::Accepted) return false;
    dialogo.scarica(dispositivo);
    return true;
}
