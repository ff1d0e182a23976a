/*
 * Edits the calculation report settings through working copies. caricaDati fills the controls and
 * copies the fonts and colours from the global settings. The row buttons change only those copies
 * and redraw the samples. ButtonOkClick checks the header lines before leggiDati writes everything
 * back and the dialog ends with kRisultatoOk. Nothing is written before leggiDati, so closing the
 * dialog any other way leaves the settings as they were.
 */
#include "frame/gui/TDlgOpziStamRel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundations/Messaggi.h"
#include "foundations/gui/ImpostaControlli.h"
#include "frame/Quarvo2Base.h"
#include "platform/gui/CampioneColore.h"
#include "foundations/gui/Testo.h"
#include "reports/ImpostazioniRelazione.h"

namespace {

constexpr int kChiaveTitolo = 21192;
constexpr int kChiaveRigheTitolo = 21193;
constexpr int kChiavePrimaRiga = 21194;   // 21194-21197
constexpr int kChiaveParti = 21198;
constexpr int kChiavePrimaParte = 21199;  // 21199-21207
constexpr int kChiavePrimoFont = 21208;   // 21208-21211, by font row
constexpr int kChiaveColTab = 21212;
constexpr int kChiaveCentraTab = 21213;
constexpr int kChiaveTutte = 21214;
constexpr int kChiaveNessuna = 21215;

// This is the backdrop of the body text and titles samples, which have no background setting of
// their own.
constexpr Colore kBianco = 0xFFFFFF;

QString testo(int chiave) { return qs(testoMessaggio(chiave)); }

}  // namespace

TDlgOpziStamRel::TDlgOpziStamRel(QWidget* owner, Quarvo2Base* finestra)
    : DialogoImpostazioni(owner, finestra, kContestoAiuto), w(finestra) {
    setWindowTitle(testo(kChiaveTitolo));
    auto* l = new QVBoxLayout(this);

    l->addWidget(new QLabel(testo(kChiaveRigheTitolo)));
    auto* righe = new QGridLayout;
    for (int i = 0; i < kNumRigheTitolo; ++i) {
        EditRig[i] = new QLineEdit;
        // The field is wide enough for about kLunghezzaRigaTitolo average characters of its font.
        EditRig[i]->setMinimumWidth(EditRig[i]->fontMetrics().averageCharWidth() * kLunghezzaRigaTitolo);
        auto* e = new QLabel(testo(kChiavePrimaRiga + i));
        e->setBuddy(EditRig[i]);
        righe->addWidget(e, i, 0);
        righe->addWidget(EditRig[i], i, 1);
    }
    l->addLayout(righe);

    l->addWidget(new QLabel(testo(kChiaveParti)));
    auto* parti = new QGridLayout;
    for (int i = 0; i < kNumParti; ++i) {
        CheckBox[i] = new QCheckBox(testo(kChiavePrimaParte + i));
        parti->addWidget(CheckBox[i], i, 0);
    }
    Button1 = new QPushButton(testo(kChiaveTutte));
    Button2 = new QPushButton(testo(kChiaveNessuna));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // The all and none buttons sit beside the first two parts.
    parti->addWidget(Button1, 0, 1);
    parti->addWidget(Button2, 1, 1);
    l->addLayout(parti);

    auto* font = new QGridLayout;
    for (int r = 0; r < kNumRighe; ++r) {
        ButtonEse[r] = new QPushButton(QStringLiteral("..."));
        ShapeEse[r] = new CampioneColore;
        ShapeEse[r]->setMinimumWidth(ButtonEse[r]->fontMetrics().averageCharWidth() * 30);
        // The sample label sits inside the swatch through the swatch's own layout, so the font
        // sample is drawn over the row's backdrop colour.
        LabelEse[r] = new QLabel(ShapeEse[r]);
        auto* sl = new QHBoxLayout(ShapeEse[r]);
        sl->addWidget(LabelEse[r]);
        auto* e = new QLabel(testo(kChiavePrimoFont + r));
        e->setBuddy(ButtonEse[r]);
        font->addWidget(e, r, 0);
        font->addWidget(ShapeEse[r], r, 1);
        font->addWidget(ButtonEse[r], r, 2);
    }
    // Each row has its own handler; the two table rows also pick a background after the font.
    connect(ButtonEse[Testo], &QPushButton::clicked, this, [this] { ButtonEseTestoClick(); });
    connect(ButtonEse[Titoli], &QPushButton::clicked, this, [this] { ButtonEseIntClick(); });
    connect(ButtonEse[IntestazioniTabelle], &QPushButton::clicked, this, [this] { ButtonEseIntTabClick(); });
    connect(ButtonEse[Tabelle], &QPushButton::clicked, this, [this] { ButtonEseTabClick(); });
    ButtonColLineeTab = new QPushButton(QStringLiteral("..."));
    ShapeLineeTab = new CampioneColore;
    connect(ButtonColLineeTab, &QPushButton::clicked, this, [this] { ButtonColLineeTabClick(); });
    auto* colTab = new QLabel(testo(kChiaveColTab));
    colTab->setBuddy(ButtonColLineeTab);
    font->addWidget(colTab, kNumRighe, 0);
    font->addWidget(ShapeLineeTab, kNumRighe, 1);
    font->addWidget(ButtonColLineeTab, kNumRighe, 2);
    l->addLayout(font);

    CheckBoxCentraTab = new QCheckBox(testo(kChiaveCentraTab));
    l->addWidget(CheckBoxCentraTab);
    l->addLayout(rigaPulsanti());
    l->setSizeConstraint(QLayout::SetFixedSize);
}

void TDlgOpziStamRel::caricaDati() {
    // Each header line goes in with kLunghezzaRigaTitolo passed on as the field's length.
    for (int i = 0; i < kNumRigheTitolo; ++i) impostaEdit(EditRig[i], w->intestazione[i], kLunghezzaRigaTitolo);
    for (int i = 0; i < kNumParti; ++i) CheckBox[i]->setChecked(w->partiRelazione[i] != 0);
    for (int r = 0; r < kNumRighe; ++r) {
        // kFontDellaRiga maps a dialog row to a settings index. Row IntestazioniTabelle (2) reads
        // font 3, and row Tabelle (3) reads font 2. The font colour comes from coloriRel at that
        // same index.
        const int f = kFontDellaRiga[r];
        fontLavoro[r] = {fontRelNome[f], fontRelDim[f], fontRelStile[f], coloriRel[f]};
    }
    // The backgrounds and the table line colour are copied too, so dialogs opened from the buttons
    // never touch the settings directly.
    sfondoIntestazioni = coloriRel[kColoreSfondoIntestazioni];
    sfondoTabelle = coloriRel[kColoreSfondoTabelle];
    lineeTabelle = coloreLineeTab;
    CheckBoxCentraTab->setChecked(tabelleCentrate != 0);
    mostraEsempi();
}

void TDlgOpziStamRel::leggiDati() {
    for (int i = 0; i < kNumRigheTitolo; ++i) w->intestazione[i] = cp(EditRig[i]->text());
    for (int i = 0; i < kNumParti; ++i) w->partiRelazione[i] = CheckBox[i]->isChecked() ? 1 : 0;
    for (int r = 0; r < kNumRighe; ++r) {
        // This uses the same mapping as caricaDati, so each row is written back to the index it
        // was read from.
        const int f = kFontDellaRiga[r];
        fontRelNome[f] = fontLavoro[r].nome;
        fontRelDim[f] = fontLavoro[r].dimensione;
        fontRelStile[f] = fontLavoro[r].stile;
        coloriRel[f] = static_cast<Colore>(fontLavoro[r].colore);
    }
    coloriRel[kColoreSfondoIntestazioni] = sfondoIntestazioni;
    coloriRel[kColoreSfondoTabelle] = sfondoTabelle;
    coloreLineeTab = lineeTabelle;
    tabelleCentrate = CheckBoxCentraTab->isChecked() ? 1 : 0;
}

void TDlgOpziStamRel::ButtonOkClick() {
    for (int i = 0; i < kNumRigheTitolo; ++i)
        if (!controllaTestoLibero(EditRig[i], EditRig[i]->text(), cp(testo(kChiavePrimaRiga + i)))) return;
    leggiDati();
    done(kRisultatoOk);
}

void TDlgOpziStamRel::sceltaFontRiga(int riga) {
    // at() throws std::out_of_range for a row outside 0-3 instead of reading past the array.
    sceltaFont(this, fontLavoro.at(static_cast<std::size_t>(riga)));
}

void TDlgOpziStamRel::ButtonEseTestoClick() {
    sceltaFontRiga(Testo);
    mostraEsempi();
}

void TDlgOpziStamRel::ButtonEseIntClick() {
    sceltaFontRiga(Titoli);
    mostraEsempi();
}

void TDlgOpziStamRel::ButtonEseIntTabClick() {
    sceltaFontRiga(IntestazioniTabelle);
    // The heading row opens the font dialog and then the colour dialog for the headings'
    // background, one after the other; ButtonEseTabClick does the same for tables.
    sceltaColore(this, sfondoIntestazioni);
    mostraEsempi();
}

void TDlgOpziStamRel::ButtonEseTabClick() {
    sceltaFontRiga(Tabelle);
    sceltaColore(this, sfondoTabelle);
    mostraEsempi();
}

void TDlgOpziStamRel::ButtonColLineeTabClick() {
    sceltaColore(this, lineeTabelle);
    mostraEsempi();
}

void TDlgOpziStamRel::Button1Click() {
    // These set all kNumParti part checkboxes at once; the settings change only on OK.
    for (QCheckBox* c : CheckBox) c->setChecked(true);
}

void TDlgOpziStamRel::Button2Click() {
    for (QCheckBox* c : CheckBox) c->setChecked(false);
}

void TDlgOpziStamRel::mostraEsempi() {
    // Text and titles show on white, and headings and tables show on their working backgrounds, in
    // row order.
    const std::array<Colore, kNumRighe> sfondi = {kBianco, kBianco, sfondoIntestazioni, sfondoTabelle};
    for (int r = 0; r < kNumRighe; ++r) {
        const FontScelto& f = fontLavoro[r];
        ShapeEse[r]->impostaColore(sfondi[r]);
        LabelEse[r]->setFont(fontQt(f.nome, f.dimensione, f.stile));
        // The sample reads the font name and its size, so a 10-point font shows its name followed
        // by 10.
        LabelEse[r]->setText(qs(f.nome) + QStringLiteral(" ") + QString::number(f.dimensione));
        QPalette p = LabelEse[r]->palette();
        // The font colour becomes the label's text colour through its palette.
        p.setColor(QPalette::WindowText, qColore(static_cast<Colore>(f.colore)));
        LabelEse[r]->setPalette(p);
    }
    // The table line swatch shows the line colour over the working table background.
    ShapeLineeTab->impostaSfondo(sfondoTabelle);
    ShapeLineeTab->impostaColore(lineeTabelle);
}

void TDlgOpziStamRel::showEvent(QShowEvent* e) {
    DialogoImpostazioni::showEvent(e);
    // The samples are redrawn after the base show handling, so they match the working copies each
    // time the dialog appears.
    mostraEsempi();
}
