/*
 * Builds a modal dialog that edits a viewer's display settings (ImpostazioniDominio): the two
 * point counts, the grid steps, the scale ratio, the axis limits and eight colours. The
 * constructor lays out three group boxes and a button row, binds each numeric edit to a
 * CampoNumerico with its initial value and range, and copies the settings' colours into
 * coloriLavoro. The colour buttons and the two preset buttons change only coloriLavoro, and
 * mostraColori repaints the swatches from it, also on every show. accept checks the fields and
 * only then writes colours and values back, turning forces from user units into internal ones;
 * Cancel and reject end the dialog with 2.
 */
#include "viewers/gui/TDlgParamVisibDom.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/ServiziProgramma.h"
#include "model/gui/DialogoDati.h"
#include "platform/gui/CampioneColore.h"
#include "foundations/gui/Testo.h"
#include "viewers/gui/TDlgVediDominio2.h"
#include "foundations/gui/PrimoCampo.h"

namespace {

// Keys of the captions and tooltip, passed to testoChiave or testoMessaggio.
constexpr int kChiaveTitolo = 21512;
constexpr int kChiavePuntiDom = 21513;
constexpr int kChiaveMeridiani = 21516;
constexpr int kChiaveSuddCampi = 21517;
constexpr int kChiaveScala = 21518;
constexpr int kChiavePassoM = 21520;
constexpr int kChiavePassoN = 21521;
constexpr int kChiaveRappMN = 21522;
constexpr int kChiaveLimiteM = 21523;
constexpr int kChiaveLimiteN = 21524;
constexpr int kChiaveColori = 21527;
constexpr int kChiavePredNero = 20678;
constexpr int kChiavePredBianco = 20679;
constexpr int kChiaveChiudi = 10243;
// Buttons of the colours in the order of coloriLavoro.
constexpr int kChiaviColori[] = {21528, 21530, 21529, 21531, 21532, 21533, 21534, 21535};
// Index of the background in coloriLavoro; that colour is also the backdrop of every other swatch.
constexpr int kIndiceSfondo = 0;
constexpr int kLarghezza = 450;
constexpr int kAltezza = 397;
// Lengths handed to CampoNumerico::inizializza for the counts, for the steps and ratio, and for
// the limits.
constexpr int kLunghezzaConteggi = 4;
constexpr int kLunghezzaPassi = 6;
constexpr int kLunghezzaLimiti = 7;

// The message text is a format filled with the force-unit label, so the step and limit captions
// name the unit.
QLabel* etichettaFormato(int chiave, const char* unita) {
    return new QLabel(qs(formattaC(testoMessaggio(chiave), unita)));
}

}  // namespace

// The viewer serves as the settings, the parent widget, the source of the program's services and
// the force label.
TDlgParamVisibDom::TDlgParamVisibDom(TDlgVediDominio2* v)
    : TDlgParamVisibDom(v, v, v->proprietario, v->etichettaForza) {}

TDlgParamVisibDom::TDlgParamVisibDom(ImpostazioniDominio* impostazioni, QWidget* genitore, ServiziProgramma* w,
                                     const char* u)
    : QDialog(genitore), vista(impostazioni), proprietario(w) {
    fuocoSulPrimoCampo(this);
    setWindowTitle(testoChiave(kChiaveTitolo));
    resize(kLarghezza, kAltezza);
    auto* colonna = new QVBoxLayout(this);

    GroupBoxPuntiDom = new QGroupBox(testoChiave(kChiavePuntiDom), this);
    auto* gPunti = new QGridLayout(GroupBoxPuntiDom);
    auto* lMeridiani = new QLabel(testoChiave(kChiaveMeridiani));
    auto* lSudd = new QLabel(testoChiave(kChiaveSuddCampi));
    EditNumMeridiani = new QLineEdit;
    EditSuddCampi = new QLineEdit;
    gPunti->addWidget(lMeridiani, 0, 0);
    gPunti->addWidget(EditNumMeridiani, 0, 1);
    gPunti->addWidget(lSudd, 1, 0);
    gPunti->addWidget(EditSuddCampi, 1, 1);
    colonna->addWidget(GroupBoxPuntiDom);

    GroupBoxScala = new QGroupBox(testoChiave(kChiaveScala), this);
    auto* gScala = new QGridLayout(GroupBoxScala);
    auto* lPassoM = etichettaFormato(kChiavePassoM, u);
    auto* lPassoN = etichettaFormato(kChiavePassoN, u);
    auto* lRapp = new QLabel(testoChiave(kChiaveRappMN));
    auto* lLimM = etichettaFormato(kChiaveLimiteM, u);
    auto* lLimN = etichettaFormato(kChiaveLimiteN, u);
    EditPassoM = new QLineEdit;
    EditPassoN = new QLineEdit;
    EditRappMN = new QLineEdit;
    EditLimiteM = new QLineEdit;
    EditLimiteN = new QLineEdit;
    QLabel* etichette[] = {lPassoM, lPassoN, lRapp, lLimM, lLimN};
    QLineEdit* edit[] = {EditPassoM, EditPassoN, EditRappMN, EditLimiteM, EditLimiteN};
    // Row i holds the label in column 0 and its edit in column 1.
    for (int i = 0; i < 5; ++i) {
        gScala->addWidget(etichette[i], i, 0);
        gScala->addWidget(edit[i], i, 1);
    }
    colonna->addWidget(GroupBoxScala);

    // The counts refuse 0: a domain needs a meridian and a point per field.
    constexpr double kMin = ImpostazioniDominio::kMinConteggio, kMax = ImpostazioniDominio::kMaxConteggio;
    campoMeridiani.inizializza(EditNumMeridiani, lMeridiani, vista->numMeridiani, kMin, kMax, kLunghezzaConteggi, 0);
    campoSuddCampi.inizializza(EditSuddCampi, lSudd, vista->puntiPerCampo, kMin, kMax, kLunghezzaConteggi, 0);
    // Forces are shown in user units: the stored values and the minimum go through
    // forzaUtenteBase, and accept turns them back with forzaInterna.
    const double minimoForza = forzaUtenteBase(ImpostazioniDominio::kMinForza);
    campoPassoM.inizializza(EditPassoM, lPassoM, forzaUtenteBase(vista->passoM), minimoForza,
                            ImpostazioniDominio::kMaxPasso, kLunghezzaPassi, 1);
    campoPassoN.inizializza(EditPassoN, lPassoN, forzaUtenteBase(vista->passoN), minimoForza,
                            ImpostazioniDominio::kMaxPasso, kLunghezzaPassi, 1);
    // The ratio has no unit, so it goes in and comes back unconverted.
    campoRappMN.inizializza(EditRappMN, lRapp, vista->rapportoMN, ImpostazioniDominio::kMinRapportoMN,
                            ImpostazioniDominio::kMaxRapportoMN, kLunghezzaPassi, 1);
    campoLimiteM.inizializza(EditLimiteM, lLimM, forzaUtenteBase(vista->limiteM), minimoForza,
                             ImpostazioniDominio::kMaxLimite, kLunghezzaLimiti, 0);
    campoLimiteN.inizializza(EditLimiteN, lLimN, forzaUtenteBase(vista->limiteN), minimoForza,
                             ImpostazioniDominio::kMaxLimite, kLunghezzaLimiti, 0);

    GroupBoxCol = new QGroupBox(testoChiave(kChiaveColori), this);
    auto* gColori = new QGridLayout(GroupBoxCol);
    // Four rows per column pair: i % 4 is the row and (i / 4) * 2 the button's column, e.g. i = 5
    // gives row 1, button in column 2, swatch in column 3. Each lambda captures its own i by
    // value.
    for (int i = 0; i < kNumColori; ++i) {
        ButtonColori[i] = new QPushButton(testoChiave(kChiaviColori[i]));
        Campioni[i] = new CampioneColore;
        Campioni[i]->setFixedSize(50, 20);
        gColori->addWidget(ButtonColori[i], i % 4, (i / 4) * 2);
        gColori->addWidget(Campioni[i], i % 4, (i / 4) * 2 + 1);
        QObject::connect(ButtonColori[i], &QPushButton::clicked, this, [this, i] { ButtonColorClick(i); });
    }
    ButtonPredNero = new QPushButton(testoChiave(kChiavePredNero));
    ButtonPredBianco = new QPushButton(testoChiave(kChiavePredBianco));
    // The presets sit in row 4, each spanning the two columns of one half of the colours.
    gColori->addWidget(ButtonPredNero, 4, 0, 1, 2);
    gColori->addWidget(ButtonPredBianco, 4, 2, 1, 2);
    QObject::connect(ButtonPredNero, &QPushButton::clicked, this, [this] { ButtonPredNeroClick(); });
    QObject::connect(ButtonPredBianco, &QPushButton::clicked, this, [this] { ButtonPredBiancoClick(); });
    colonna->addWidget(GroupBoxCol);

    ButtonOk = new QPushButton;
    ButtonCancel = new QPushButton;
    ButtonHelp = new QPushButton;
    impostaPulsanti(ButtonOk, ButtonCancel, ButtonHelp);
    ButtonOk->setToolTip(qs(testoMessaggio(kChiaveChiudi)));
    ButtonOk->setDefault(true);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(ButtonOk);
    pulsanti->addWidget(ButtonCancel);
    pulsanti->addWidget(ButtonHelp);
    colonna->addLayout(pulsanti);
    // OK goes through the overridden accept, which may leave the dialog open.
    QObject::connect(ButtonOk, &QPushButton::clicked, this, [this] { accept(); });
    // Cancel ends with 2, as reject does, so exec returns 1 only after a valid OK.
    QObject::connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(2); });
    collegaAiuto(this, ButtonHelp, [this] { ButtonHelpClick(); });

    // The swatches take these colours when the dialog is shown, through showEvent.
    impostaColoriLavoro(vista->colori());
}

void TDlgParamVisibDom::impostaColoriLavoro(const ImpostazioniDominio::Colori& c) {
    // The member order here must match kChiaviColori and coloriDaLavoro; a swap would tie a button
    // to the wrong colour.
    coloriLavoro = {c.sfondo, c.assi, c.superficie, c.curveNCost, c.meridiani, c.pianoNrd, c.eccentricita, c.campi};
}

ImpostazioniDominio::Colori TDlgParamVisibDom::coloriDaLavoro() const {
    const auto& l = coloriLavoro;
    // The inverse of impostaColoriLavoro, with the members in the same order.
    return {l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]};
}

void TDlgParamVisibDom::showEvent(QShowEvent* e) {
    // Repaints the swatches after the base show, so they reflect coloriLavoro as it is at that
    // moment.
    QDialog::showEvent(e);
    mostraColori();
}

void TDlgParamVisibDom::mostraColori() {
    for (int i = 0; i < kNumColori; ++i) {
        Campioni[i]->impostaColore(coloriLavoro[i]);
        // Every swatch but the background's draws its colour over the background, showing the
        // contrast it will have.
        if (i != kIndiceSfondo) Campioni[i]->impostaSfondo(coloriLavoro[kIndiceSfondo]);
    }
}

void TDlgParamVisibDom::ButtonColorClick(int indice) {
    // at() throws for an index outside 0 to 7. The chooser opens on the current working colour.
    QColorDialog dlg(qColore(coloriLavoro.at(static_cast<std::size_t>(indice))), this);
    dlg.setOption(QColorDialog::DontUseNativeDialog);
    // Only an accepted choice replaces the colour, converted back by coloreWindows; a cancelled
    // one leaves it as it was.
    if (dlg.exec() == QDialog::Accepted)
        coloriLavoro.at(static_cast<std::size_t>(indice)) = coloreWindows(dlg.currentColor());
    mostraColori();
}

void TDlgParamVisibDom::ButtonPredNeroClick() {
    // All eight working colours are replaced (true for this button, false for the other); the
    // settings stay unchanged until a valid OK.
    impostaColoriLavoro(ImpostazioniDominio::coloriPredefiniti(true));
    mostraColori();
}

void TDlgParamVisibDom::ButtonPredBiancoClick() {
    impostaColoriLavoro(ImpostazioniDominio::coloriPredefiniti(false));
    mostraColori();
}

void TDlgParamVisibDom::ButtonHelpClick() {
    // Without the program's services the help button does nothing.
    if (proprietario != nullptr) proprietario->aiutoContesto(kContestoAiuto);
}

// OK: every field checked in order, the first failure said and the dialog
// kept open; then the viewer takes the values.
void TDlgParamVisibDom::accept() {
    // controlla fails on the first invalid field, and the early return leaves the settings
    // untouched, because every write comes after the loop.
    const CampoNumerico* campi[] = {&campoMeridiani, &campoSuddCampi, &campoPassoM, &campoPassoN,
                                    &campoRappMN,    &campoLimiteM,   &campoLimiteN};
    for (const CampoNumerico* c : campi)
        if (!c->controlla()) return;
    vista->impostaColori(coloriDaLavoro());
    // The counts are read as integers and the other fields as reals.
    vista->numMeridiani = campoMeridiani.leggiIntero();
    vista->puntiPerCampo = campoSuddCampi.leggiIntero();
    vista->passoM = forzaInterna(campoPassoM.leggiReale());
    vista->passoN = forzaInterna(campoPassoN.leggiReale());
    vista->limiteM = forzaInterna(campoLimiteM.leggiReale());
    vista->limiteN = forzaInterna(campoLimiteN.leggiReale());
    vista->rapportoMN = campoRappMN.leggiReale();
    // done(1) rather than QDialog::accept, so exec returns the 1 that the callers test for.
    done(1);
}
