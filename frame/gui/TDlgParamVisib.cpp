/*
 * Edits the screen display settings on two tabs: the panel and the items shown, and the drawing
 * colours with two preset palettes. The constructor copies the program-wide colours into the
 * working array colori. The colour buttons and presets change only that array and redraw the
 * swatches, while caricaDati fills the item controls from the window. On OK the numeric fields are
 * checked, then leggiDati writes the colours back through coloriProgramma and the items into the
 * window, and the dialog ends with kRisultatoOk.
 */
#include "frame/gui/TDlgParamVisib.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundations/ColoriSchermo.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/ImpostaControlli.h"
#include "frame/Quarvo2Base.h"
#include "platform/gui/CampioneColore.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveTitolo = 20662;
constexpr int kChiaveTabElementi = 20663;
constexpr int kChiaveTabColori = 20664;
constexpr int kChiavePrimoPulsante = 20665;  // 20665-20671, background to bar numbers
constexpr int kChiaveLargPan = 10547;
constexpr int kChiaveVisPan = 10541;  // items 10542, 10543
constexpr int kChiavePosPan = 10544;  // items 10545, 10546
constexpr int kChiaveLatiSez = 20674;
constexpr int kChiaveNumBarre = 20675;
constexpr int kChiaveDiametri = 20676;
constexpr int kChiaveCooBar = 20677;
constexpr int kChiavePredNero = 20678;
constexpr int kChiavePredBianco = 20679;
constexpr int kChiaveChiudi = 10243;

QString testo(int chiave) { return qs(testoMessaggio(chiave)); }

// The colours with a button, in the order of the buttons 20665-20671.
constexpr TDlgParamVisib::Colori kColoriConPulsante[] = {
    TDlgParamVisib::Sfondo,     TDlgParamVisib::Assi,  TDlgParamVisib::LineeCls, TDlgParamVisib::LatiSez,
    TDlgParamVisib::NumVertici, TDlgParamVisib::Ferri, TDlgParamVisib::NumFerri};

// The program-wide colours in the order of the working colours.
std::array<Colore*, TDlgParamVisib::kNumColori> coloriProgramma() {
    // Seven colours have a button. The spare coloreExtra3, seventh of these eight, has none, so
    // only the presets change it. The order must match the Colori values and the Tavolozza
    // entries, because colori[i] is copied to and from the i-th pointer.
    return {&coloreSfondo, &coloreAssi,  &coloreLineeSez, &coloreLatiSez,
            &coloreNumVertici, &coloreFerri, &coloreExtra3, &coloreNumFerri};
}

}  // namespace

// Background, axes and grid, outline, side lengths, vertex numbers, bars, spare, bar numbers.
const TDlgParamVisib::Tavolozza TDlgParamVisib::kPredefinitiNero = {
    0x000000, coloreTurchese(), 0x00FFFF, 0x00FF00, 0xFF00FF, 0xFFFF00, 0x00FF00, 0x0000FF};
const TDlgParamVisib::Tavolozza TDlgParamVisib::kPredefinitiBianco = {
    0xFFFFFF, 0x808000, 0x008000, 0xFF0000, 0xFF00FF, 0x800000, 0x008080, 0x0000FF};

TDlgParamVisib::TDlgParamVisib(QWidget* owner, Quarvo2Base* finestra)
    : DialogoImpostazioni(owner, finestra, kContestoAiuto), w(finestra) {
    setWindowTitle(testo(kChiaveTitolo));
    PageControl1 = new QTabWidget(this);
    TabSheet1 = creaPaginaElementi();
    TabSheet2 = creaPaginaColori();
    PageControl1->addTab(TabSheet1, testo(kChiaveTabElementi));
    PageControl1->addTab(TabSheet2, testo(kChiaveTabColori));
    PageControl1->setCurrentIndex(0);
    impostaSuggerimento(ButtonOk, testoMessaggio(kChiaveChiudi));
    const auto programma = coloriProgramma();
    // The colours are loaded here, not in caricaDati, so reloading the controls keeps any colours
    // already picked.
    for (std::size_t i = 0; i < colori.size(); ++i) colori[i] = *programma[i];
    auto* l = new QVBoxLayout(this);
    l->addWidget(PageControl1);
    l->addLayout(rigaPulsanti());
    l->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TDlgParamVisib::creaPaginaElementi() {
    auto* p = new QWidget;
    // Builds a radio group from three consecutive message keys: the title and its two items.
    const auto gruppo = [](int chiave) {
        auto* g = new GruppoRadio;
        g->setTitle(testo(chiave));
        g->aggiungiVoce(testo(chiave + 1));
        g->aggiungiVoce(testo(chiave + 2));
        return g;
    };
    RadioVisPan = gruppo(kChiaveVisPan);
    RadioPosPan = gruppo(kChiavePosPan);
    EditLargPan = new QLineEdit;
    LabelLagPan = new QLabel(testo(kChiaveLargPan));
    LabelLagPan->setBuddy(EditLargPan);
    CheckBoxVetiLunLatiSez = new QCheckBox(testo(kChiaveLatiSez));
    CheckBoxVediNumBarre = new QCheckBox(testo(kChiaveNumBarre));
    CheckBoxVediDiametri = new QCheckBox(testo(kChiaveDiametri));
    CheckBoxVediCooBar = new QCheckBox(testo(kChiaveCooBar));
    auto* g = new QGridLayout(p);
    g->addWidget(RadioVisPan, 0, 0);
    g->addWidget(RadioPosPan, 0, 1);
    g->addWidget(LabelLagPan, 1, 0);
    g->addWidget(EditLargPan, 1, 1);
    // The four checkboxes span both columns under the panel settings.
    g->addWidget(CheckBoxVetiLunLatiSez, 2, 0, 1, 2);
    g->addWidget(CheckBoxVediNumBarre, 3, 0, 1, 2);
    g->addWidget(CheckBoxVediDiametri, 4, 0, 1, 2);
    g->addWidget(CheckBoxVediCooBar, 5, 0, 1, 2);
    return p;
}

QWidget* TDlgParamVisib::creaPaginaColori() {
    auto* p = new QWidget;
    auto* g = new QGridLayout(p);
    int riga = 0;
    for (const Colori c : kColoriConPulsante) {
        // The keys follow the button order, not the Colori value: Ferri is the sixth button and
        // takes key 20670. Button and Shape are indexed by the Colori value itself.
        Button[c] = new QPushButton(testo(kChiavePrimoPulsante + riga));
        Shape[c] = new CampioneColore;
        // c is captured by value, so each button opens the colour it was built for.
        connect(Button[c], &QPushButton::clicked, this, [this, c] { ButtonClick(c); });
        g->addWidget(Button[c], riga, 0);
        g->addWidget(Shape[c], riga, 1);
        ++riga;
    }
    ButtonPredNero = new QPushButton(testo(kChiavePredNero));
    ButtonPredBianco = new QPushButton(testo(kChiavePredBianco));
    connect(ButtonPredNero, &QPushButton::clicked, this, [this] { ButtonPredNeroClick(); });
    connect(ButtonPredBianco, &QPushButton::clicked, this, [this] { ButtonPredBiancoClick(); });
    // The presets share the row below the last colour button.
    g->addWidget(ButtonPredNero, riga, 0);
    g->addWidget(ButtonPredBianco, riga, 1);
    return p;
}

void TDlgParamVisib::caricaDati() {
    impostaEditNumero(EditLargPan, w->larghezzaPannello, 0, 1000, 4, 0);
    impostaCampoIntero(EditLargPan);
    RadioVisPan->impostaIndice(w->pannelloVisibile);
    RadioPosPan->impostaIndice(w->pannelloADestra);
    CheckBoxVetiLunLatiSez->setChecked(w->vediLatiSez != 0);
    CheckBoxVediNumBarre->setChecked(w->vediNumBarre != 0);
    CheckBoxVediDiametri->setChecked(w->vediDiametri != 0);
    CheckBoxVediCooBar->setChecked(w->vediCoordBarre != 0);
    aggiornaCampioni();
}

void TDlgParamVisib::leggiDati() {
    const auto programma = coloriProgramma();
    // The colours are written back before the items, through the same pointers they were read
    // from.
    for (std::size_t i = 0; i < colori.size(); ++i) *programma[i] = colori[i];
    w->larghezzaPannello = leggiInteroControllo(EditLargPan);
    // No selection keeps the value.
    if (RadioVisPan->indice() >= 0) w->pannelloVisibile = RadioVisPan->indice();
    if (RadioPosPan->indice() >= 0) w->pannelloADestra = RadioPosPan->indice();
    w->vediLatiSez = CheckBoxVetiLunLatiSez->isChecked() ? 1 : 0;
    w->vediNumBarre = CheckBoxVediNumBarre->isChecked() ? 1 : 0;
    w->vediDiametri = CheckBoxVediDiametri->isChecked() ? 1 : 0;
    w->vediCoordBarre = CheckBoxVediCooBar->isChecked() ? 1 : 0;
}

void TDlgParamVisib::ButtonOkClick() {
    // A failed numeric check keeps the dialog open and writes nothing.
    if (!controllaCampiNumerici(this)) return;
    leggiDati();
    done(kRisultatoOk);
}

void TDlgParamVisib::aggiornaCampioni() {
    for (const Colori c : kColoriConPulsante) {
        // The background swatch shows only its colour. Each other swatch draws its colour over the
        // working background, so changing the background redraws them all.
        if (c != Sfondo) Shape[c]->impostaSfondo(colori[Sfondo]);
        Shape[c]->impostaColore(colori[c]);
    }
}

void TDlgParamVisib::showEvent(QShowEvent* e) {
    DialogoImpostazioni::showEvent(e);
    aggiornaCampioni();
}

void TDlgParamVisib::ButtonClick(int indice) {
    // at() throws std::out_of_range on an index outside the working array.
    sceltaColore(this, colori.at(static_cast<std::size_t>(indice)));
    aggiornaCampioni();
}

void TDlgParamVisib::impostaTavolozza(const Tavolozza& t) {
    // This replaces all eight working colours, including the spare that has no button. The program
    // colours change only in leggiDati.
    colori = t;
    aggiornaCampioni();
}

void TDlgParamVisib::ButtonPredNeroClick() { impostaTavolozza(kPredefinitiNero); }

void TDlgParamVisib::ButtonPredBiancoClick() { impostaTavolozza(kPredefinitiBianco); }
