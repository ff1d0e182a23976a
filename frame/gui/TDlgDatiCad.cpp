/*
 * Edits a DatiCad record: the drawing program path, the DXF version, the dimension text height,
 * the scale, the stirrup and dimension options, and for each colour a DXF code and a screen
 * colour, plus a background colour. The colours are edited in the working array colori, filled
 * from DatiCad and from the global coloreSfondoCad by the constructor and written back only by
 * leggiDati. The swatches are repainted from that array by aggiornaCampioni. inputDatiCad runs the
 * sequence: construct, caricaDati, exec, then leggiDati on acceptance. It returns 1 for OK and 2
 * otherwise.
 */
#include "frame/gui/TDlgDatiCad.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundations/ColoriSchermo.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/gui/ImpostaControlli.h"
#include "model/DatiCad.h"
#include "frame/ProgGenBase.h"
#include "frame/gui/DialogoImpostazioni.h"
#include "platform/gui/CampioneColore.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/Testo.h"
#include "platform/gui/Percorsi.h"
#include "foundations/gui/PrimoCampo.h"

namespace {

constexpr int kChiaveTitolo = 20366;
constexpr int kChiaveTabOpzioni = 20367;
constexpr int kChiaveTabColori = 20368;
constexpr int kChiaveNomeCad = 20369;
constexpr int kChiaveCerca = 20370;
constexpr int kChiaveVersAcad = 20371;
constexpr int kChiaveTxtQuo = 20372;
constexpr int kChiaveScala = 20373;
constexpr int kChiaveDisStaf = 20374;
constexpr int kChiaveEstremi = 20375;    // items 20376, 20377
constexpr int kChiavePosizione = 20378;  // items 20379, 20380
constexpr int kChiaveCreaSempreDxf = 20381;
constexpr int kChiaveMetQuot = 20382;  // items 20383, 20384
constexpr int kChiaveCodici = 20385;
constexpr int kChiaveWin = 20386;
constexpr int kChiavePrimoColore = 20387;  // six labels 20387-20392
constexpr int kChiaveColAu1 = 20393;
constexpr int kChiaveColAu2 = 20394;
constexpr int kChiaveTitoloCerca = 20395;
constexpr int kChiaveSfSchermo = 20396;
constexpr int kChiavePred = 20398;

constexpr int kContestoAiuto = 129;

// Bounds and display format of a real-valued field: minimum, maximum, field length and decimals,
// passed on to impostaEditNumero.
struct CampoReale {
    double minimo, massimo;
    int lunghezza, decimali;
};
constexpr CampoReale kVersioneDxf = {2, 3000, 6, 2};
constexpr CampoReale kAltezzaTesto = {1, 200, 6, 2};
constexpr CampoReale kScala = {0.1, 100, 6, 2};
// No decimals, so the DXF colour codes show as whole numbers.
constexpr CampoReale kColoreDxf = {0, 10000, 3, 0};
constexpr Colore kSfondoPredefinito = 0;  // black

QString testo(int chiave) {
    return qs(caricaStringa(chiave));
}

void impostaEditNumero(QLineEdit* e, double valore, const CampoReale& c) {
    impostaEditNumero(e, valore, c.minimo, c.massimo, c.lunghezza, c.decimali);
}

// The number typed, or the stored value itself while its text is untouched.
float leggiFloat(const QLineEdit* e, float memorizzato, const CampoReale& c) {
    return static_cast<float>(leggiRealeCampo(e, memorizzato, c.decimali));
}

// Radio items 0 and 1 stand for the values 1 and 2; no selection keeps the value.
void leggiUnoDue(const GruppoRadio* g, int& valore) {
    // For example, item 1 stores 2; an index of -1 leaves valore untouched.
    if (g->indice() >= 0) valore = g->indice() + 1;
}

// The buddy lets the label's mnemonic move focus to its field.
QLabel* etichetta(int chiave, QWidget* compagno) {
    auto* l = new QLabel(testo(chiave));
    if (compagno) l->setBuddy(compagno);
    return l;
}

}  // namespace

TDlgDatiCad::TDlgDatiCad(QWidget* proprietario, DatiCad* datiCad) : QDialog(proprietario), datiCad(datiCad) {
    fuocoSulPrimoCampo(this);
    setWindowTitle(testo(kChiaveTitolo));
    pagine = new QTabWidget(this);
    TabSheet1 = creaPaginaOpzioni();
    TabSheet2 = creaPaginaColori();
    pagine->addTab(TabSheet1, testo(kChiaveTabOpzioni));
    pagine->addTab(TabSheet2, testo(kChiaveTabColori));
    pagine->setCurrentIndex(0);

    ButtonPred = new QPushButton(testo(kChiavePred));
    ButtonOk = new QPushButton;
    ButtonCancel = new QPushButton;
    ButtonHelp = new QPushButton;
    impostaPulsanti(ButtonOk, ButtonCancel, ButtonHelp);
    ButtonOk->setDefault(true);
    connect(ButtonPred, &QPushButton::clicked, this, [this] { ButtonPredClick(); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(ButtonPred);
    pulsanti->addStretch();
    pulsanti->addWidget(ButtonOk);
    pulsanti->addWidget(ButtonCancel);
    pulsanti->addWidget(ButtonHelp);
    auto* l = new QVBoxLayout(this);
    l->addWidget(pagine);
    l->addLayout(pulsanti);
    // layout() is the QVBoxLayout just set on the dialog; the fixed size follows its size hint.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The working copy: the screen colours come from DatiCad and the background from the global.
    // Nothing goes back until leggiDati.
    for (int i = 0; i < kNumColori; ++i) colori[i] = static_cast<Colore>(datiCad->coloriSchermo[i]);
    colori[kIndiceSfondo] = coloreSfondoCad;
}

QWidget* TDlgDatiCad::creaPaginaOpzioni() {
    auto* p = new QWidget;
    EditNomeCad = new QLineEdit;
    BtnCercaCad = new QPushButton(testo(kChiaveCerca));
    connect(BtnCercaCad, &QPushButton::clicked, this, [this] { BtnCercaCadClick(); });
    EditVersAcad = new QLineEdit;
    EditTxtQuo = new QLineEdit;
    EditScala = new QLineEdit;
    CheckBoxDisStaf = new QCheckBox(testo(kChiaveDisStaf));
    CheckBoxCreaSempreDxf = new QCheckBox(testo(kChiaveCreaSempreDxf));
    // Each group takes its title from the key and its two items from key+1 and key+2.
    const auto gruppo = [](int chiave) {
        auto* g = new GruppoRadio;
        g->setTitle(testo(chiave));
        g->aggiungiVoce(testo(chiave + 1));
        g->aggiungiVoce(testo(chiave + 2));
        return g;
    };
    RadioGroup1 = gruppo(kChiaveEstremi);
    RadioGroup2 = gruppo(kChiavePosizione);
    RadioGroupMetQuot = gruppo(kChiaveMetQuot);

    auto* g = new QGridLayout(p);
    g->addWidget(etichetta(kChiaveNomeCad, EditNomeCad), 0, 0);
    g->addWidget(EditNomeCad, 0, 1, 1, 2);
    g->addWidget(BtnCercaCad, 0, 3);
    g->addWidget(etichetta(kChiaveVersAcad, EditVersAcad), 1, 0);
    g->addWidget(EditVersAcad, 1, 1);
    g->addWidget(etichetta(kChiaveTxtQuo, EditTxtQuo), 2, 0);
    g->addWidget(EditTxtQuo, 2, 1);
    g->addWidget(etichetta(kChiaveScala, EditScala), 3, 0);
    g->addWidget(EditScala, 3, 1);
    g->addWidget(CheckBoxDisStaf, 4, 0, 1, 4);
    g->addWidget(RadioGroup1, 5, 0, 1, 2);
    g->addWidget(RadioGroup2, 5, 2, 1, 2);
    g->addWidget(RadioGroupMetQuot, 6, 0, 1, 2);
    g->addWidget(CheckBoxCreaSempreDxf, 7, 0, 1, 4);
    return p;
}

QWidget* TDlgDatiCad::creaPaginaColori() {
    auto* p = new QWidget;
    auto* g = new QGridLayout(p);
    g->addWidget(new QLabel(testo(kChiaveCodici)), 0, 1);
    g->addWidget(new QLabel(testo(kChiaveWin)), 0, 2);
    for (int i = 0; i < kNumColori; ++i) {
        EditColDxf[i] = new QLineEdit;
        Shape[i] = new CampioneColore;
        g->addWidget(etichetta(kChiavePrimoColore + i, EditColDxf[i]), i + 1, 0);
        g->addWidget(EditColDxf[i], i + 1, 1);
        g->addWidget(Shape[i], i + 1, 2);
    }
    g->addWidget(new QLabel(testo(kChiaveColAu1)), kNumColori + 1, 0, 1, 4);
    g->addWidget(new QLabel(testo(kChiaveColAu2)), kNumColori + 2, 0, 1, 4);
    ShapeSfon = new CampioneColore;
    g->addWidget(new QLabel(testo(kChiaveSfSchermo)), kNumColori + 3, 0, 1, 2);
    g->addWidget(ShapeSfon, kNumColori + 3, 2);
    // The loop runs to kNumColori inclusive, making one button more than there are colours. The
    // last one goes on the background row, and its index is passed to BitBtnClsClick like the
    // others to pick the colori entry.
    for (int i = 0; i <= kNumColori; ++i) {
        BitBtn[i] = new QPushButton("...");
        // The button width is twice the advance of four dots.
        BitBtn[i]->setFixedWidth(BitBtn[i]->fontMetrics().horizontalAdvance("....") * 2);
        connect(BitBtn[i], &QPushButton::clicked, this, [this, i] { BitBtnClsClick(i); });
        g->addWidget(BitBtn[i], i < kNumColori ? i + 1 : kNumColori + 3, 3);
    }
    return p;
}

void TDlgDatiCad::caricaDati() {
    const DatiCad& d = *datiCad;
    // The path is shown whole; one too long for its settings field is refused on OK.
    EditNomeCad->setText(qsPercorso(d.percorsoCad));
    impostaEditNumero(EditVersAcad, d.versioneDxf, kVersioneDxf);
    impostaEditNumero(EditTxtQuo, d.altezzaTestoQuote, kAltezzaTesto);
    impostaEditNumero(EditScala, d.scala, kScala);
    for (int i = 0; i < kNumColori; ++i) {
        impostaEditNumero(EditColDxf[i], d.coloriDxf[i], kColoreDxf);
        // The colour code fields are then set to accept whole numbers.
        impostaCampoIntero(EditColDxf[i]);
    }
    CheckBoxDisStaf->setChecked(d.disegnaStaffe != 0);
    // The stirrup box shows only when opzioneStaffe is set; when hidden, its checked state is
    // still written back by leggiDati.
    CheckBoxDisStaf->setVisible(d.opzioneStaffe != 0);
    // A stored 1 selects item 0 and any other value item 1; leggiUnoDue writes item+1, so a stored
    // 0 comes back as 2 after OK.
    RadioGroup1->impostaIndice(d.estremiQuote == 1 ? 0 : 1);
    RadioGroup2->impostaIndice(d.posizioneTestoQuote == 1 ? 0 : 1);
    // The method is stored and read back as the item index itself.
    RadioGroupMetQuot->impostaIndice(d.metodoQuotaturaBarre);
    CheckBoxCreaSempreDxf->setChecked(d.creaSempreDxf != 0);
    aggiornaCampioni();
}

void TDlgDatiCad::leggiDati() {
    DatiCad& d = *datiCad;
    d.percorsoCad = cpPercorso(EditNomeCad->text());
    // Each real field falls back to the value already stored while its text has not been edited.
    d.versioneDxf = leggiFloat(EditVersAcad, d.versioneDxf, kVersioneDxf);
    d.altezzaTestoQuote = leggiFloat(EditTxtQuo, d.altezzaTestoQuote, kAltezzaTesto);
    d.scala = leggiFloat(EditScala, d.scala, kScala);
    for (int i = 0; i < kNumColori; ++i) d.coloriDxf[i] = leggiInteroControllo(EditColDxf[i]);
    d.disegnaStaffe = CheckBoxDisStaf->isChecked() ? 1 : 0;
    d.creaSempreDxf = CheckBoxCreaSempreDxf->isChecked() ? 1 : 0;
    // The working colours reach DatiCad and the global background only here, after OK.
    for (int i = 0; i < kNumColori; ++i) d.coloriSchermo[i] = static_cast<int>(colori[i]);
    coloreSfondoCad = colori[kIndiceSfondo];
    leggiUnoDue(RadioGroup1, d.estremiQuote);
    leggiUnoDue(RadioGroup2, d.posizioneTestoQuote);
    d.metodoQuotaturaBarre = RadioGroupMetQuot->indice();
}

Colore TDlgDatiCad::coloreLavoro(int indice) const {
    // at() checks the index against the size of colori.
    return colori.at(static_cast<std::size_t>(indice));
}

void TDlgDatiCad::impostaColoreLavoro(int indice, Colore c) {
    // Changing a working colour repaints every swatch at once.
    colori.at(static_cast<std::size_t>(indice)) = c;
    aggiornaCampioni();
}

void TDlgDatiCad::aggiornaCampioni() {
    for (int i = 0; i < kNumColori; ++i) {
        // Each colour swatch is drawn on the working background, so it looks as it will on the
        // screen.
        Shape[i]->impostaSfondo(colori[kIndiceSfondo]);
        Shape[i]->impostaColore(colori[i]);
    }
    ShapeSfon->impostaColore(colori[kIndiceSfondo]);
}

void TDlgDatiCad::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Repainted on every show, so the swatches match the working array.
    aggiornaCampioni();
}

void TDlgDatiCad::BitBtnClsClick(int indice) {
    // The picker is given the working entry for this button; the swatches are repainted
    // afterwards.
    sceltaColore(this, colori.at(static_cast<std::size_t>(indice)));
    aggiornaCampioni();
}

void TDlgDatiCad::ButtonPredClick() {
    for (int i = 0; i < kNumColori; ++i) {
        // The defaults refill the DXF code texts and the working screen colours, and the
        // background goes back to kSfondoPredefinito; DatiCad changes only if OK follows.
        EditColDxf[i]->setText(QString::number(DatiCad::kColoriDxfPredefiniti[i]));
        colori[i] = static_cast<Colore>(DatiCad::kColoriSchermoPredefiniti[i]);
    }
    colori[kIndiceSfondo] = kSfondoPredefinito;
    aggiornaCampioni();
}

void TDlgDatiCad::BtnCercaCadClick() {
    // Browsing starts with no folder given and puts the choice into EditNomeCad.
    sfogliaProgramma(this, testo(kChiaveTitoloCerca), QString(), EditNomeCad);
}

void TDlgDatiCad::ButtonOkClick() {
    // The path is checked first; on refusal the options page is brought forward so the field can
    // take focus.
    if (!percorsoMemorizzabile(cpPercorso(EditNomeCad->text()), ProgGenBase::kMaxPercorsoProgramma)) {
        pagine->setCurrentIndex(0);
        EditNomeCad->setFocus();
        return;
    }
    // The numeric fields are checked next; on failure the dialog stays open.
    if (!controllaCampiNumerici(this)) return;
    accept();
}

void TDlgDatiCad::ButtonHelpClick() {
    // Help is offered only when the DatiCad has an owner.
    if (datiCad->proprietario) datiCad->proprietario->aiutoContesto(kContestoAiuto);
}

void TDlgDatiCad::keyPressEvent(QKeyEvent* e) {
    // F1 opens the help; every other key goes to the base dialog's own handling.
    if (e->key() == Qt::Key_F1) {
        ButtonHelpClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

int inputDatiCad(DatiCad& datiCad, QWidget* proprietario) {
    TDlgDatiCad dlg(proprietario, &datiCad);
    dlg.caricaDati();
    // Any result other than acceptance, closing the window included, returns 2 and leaves datiCad
    // unchanged.
    if (dlg.exec() != QDialog::Accepted) return 2;
    dlg.leggiDati();
    return 1;
}
