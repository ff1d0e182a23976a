/*
 * Shows the calculation options of the American codes on two pages and moves them between the
 * widgets and `copia`, the working copy held by `DialogoOpzioni`. The constructor builds both
 * pages, hands them to `impagina` with their title keys, then fills the widgets from the copy
 * through `mostraDati`. `leggiForm` later writes the widget state back into the same copy. Radio
 * items stand for stored values through small mappings: a table for the code, and fixed rules for
 * the element type and the number of load axes.
 */
#include "model/gui/TDlgDatiOpzioniACI.h"

#include <QCheckBox>
#include <QVBoxLayout>
#include <array>
#include <initializer_list>

#include "foundations/Messaggi.h"
#include "platform/gui/GruppoRadio.h"

namespace {

constexpr int kChiavePaginaNormativa = 20808;
constexpr int kChiavePaginaOpzioni = 20752;

constexpr int kChiaveNormeTecniche = 20809;
constexpr int kChiaveVociNorme = 20825;
constexpr int kChiaveNormBar = 20829;  // items follow
constexpr int kNumeroNormeBarre = 3;

constexpr int kChiaveElemCostr = 20754;
constexpr int kChiaveVociElemCostr = 20757;
constexpr int kChiaveSollNote = 20771;  // items follow
constexpr int kNumeroAssiSoll = 3;
constexpr int kChiaveArmaSempreTg = 20833;
constexpr int kChiaveFormGenCorte = 20835;
constexpr int kChiaveRedisTors = 20836;

// The codes in the order of their items.
constexpr std::array<int, 4> kNormeVoci = {kNormaACI318_08, kNormaACI318_05, kNormaCIRSOC201, kNormaNCh430};

constexpr int kVoceTrave = 0;

// Returns the item index of a code, or -1 when the code is none of the four in `kNormeVoci`.
int voceNorma(int norma) {
    for (std::size_t i = 0; i < kNormeVoci.size(); ++i)
        if (kNormeVoci[i] == norma) return static_cast<int>(i);
    return -1;
}

std::uint8_t spunta(const QCheckBox* c) {
    return c->isChecked() ? 1 : 0;
}

}  // namespace

TDlgDatiOpzioniACI::TDlgDatiOpzioniACI(QWidget* owner, DatiOpzioni* opzioni)
    : DialogoOpzioni(owner, opzioni) {
    // The pages must exist before `mostraDati`, which reads and sets their widgets.
    TabSheet1 = creaPaginaNormativa();
    TabSheet2 = creaPaginaOpzioni();
    impagina({{TabSheet1, kChiavePaginaNormativa}, {TabSheet2, kChiavePaginaOpzioni}});
    mostraDati();
}

int TDlgDatiOpzioniACI::inputDati(DatiOpzioni& opzioni, QWidget* owner) {
    TDlgDatiOpzioniACI dlg(owner, &opzioni);
    return dlg.exec();
}

QWidget* TDlgDatiOpzioniACI::creaPaginaNormativa() {
    auto* p = new QWidget;
    RadioGroupNormeTecniche =
        gruppoRadio(kChiaveNormeTecniche, kChiaveVociNorme, static_cast<int>(kNormeVoci.size()));
    // The bar standard items take the keys that follow the title key, here `kChiaveNormBar + 1` up
    // to `kChiaveNormBar + 3`.
    RadioGroupNormBar = gruppoRadio(kChiaveNormBar, kChiaveNormBar + 1, kNumeroNormeBarre);
    auto* l = new QVBoxLayout(p);
    l->addWidget(RadioGroupNormeTecniche);
    l->addWidget(RadioGroupNormBar);
    l->addStretch();
    return p;
}

QWidget* TDlgDatiOpzioniACI::creaPaginaOpzioni() {
    auto* p = new QWidget;
    RadioGroupElemCostr = gruppoRadio(kChiaveElemCostr, kChiaveVociElemCostr, 2);
    RadioGroupSollNote = gruppoRadio(kChiaveSollNote, kChiaveSollNote + 1, kNumeroAssiSoll);
    CheckBoxArmaSempreTG = new QCheckBox(testoChiave(kChiaveArmaSempreTg));
    CheckBoxFormGenCorte = new QCheckBox(testoChiave(kChiaveFormGenCorte));
    CheckBoxRedisTors = new QCheckBox(testoChiave(kChiaveRedisTors));
    auto* l = new QVBoxLayout(p);
    for (QWidget* w :
         std::initializer_list<QWidget*>{RadioGroupElemCostr, RadioGroupSollNote, CheckBoxArmaSempreTG,
                                         CheckBoxFormGenCorte, CheckBoxRedisTors})
        l->addWidget(w);
    l->addStretch();
    return p;
}

void TDlgDatiOpzioniACI::mostraDati() {
    const DatiOpzioni& c = copia;
    RadioGroupNormeTecniche->impostaIndice(voceNorma(c.norma));
    // A bar standard outside 0..2 gives index -1 instead of an index past the items.
    RadioGroupNormBar->impostaIndice(c.normBar >= 0 && c.normBar < kNumeroNormeBarre ? c.normBar : -1);
    // Only `elemCostr` 1 selects the beam item 0; any other value selects item 1.
    RadioGroupElemCostr->impostaIndice(c.elemCostr == 1 ? kVoceTrave : 1);
    // `sollNote` counts axes from 1, so 1 selects item 0 and 3 selects item 2.
    RadioGroupSollNote->impostaIndice(c.sollNote - 1);
    CheckBoxArmaSempreTG->setChecked(c.armaSempreTg != 0);
    CheckBoxFormGenCorte->setChecked(c.formGenCorte != 0);
    CheckBoxRedisTors->setChecked(c.redisTors != 0);
}

void TDlgDatiOpzioniACI::leggiForm() {
    DatiOpzioni& c = copia;
    // Item 0 stores 1 and any other index, including -1 with no selection, stores 0.
    c.elemCostr = RadioGroupElemCostr->indice() == kVoceTrave ? 1 : 0;
    const int assi = RadioGroupSollNote->indice();
    // Item 0 gives 1 axis and item 1 gives 2; item 2, or no selection (-1), gives 3.
    c.sollNote = assi == 0 || assi == 1 ? assi + 1 : kNumeroAssiSoll;
    c.armaSempreTg = spunta(CheckBoxArmaSempreTG);
    c.formGenCorte = spunta(CheckBoxFormGenCorte);
    c.redisTors = spunta(CheckBoxRedisTors);
    const int norma = RadioGroupNormeTecniche->indice();
    // With no code selected, the error is reported and `c.norma` keeps its previous value.
    if (norma >= 0)
        c.norma = kNormeVoci[static_cast<std::size_t>(norma)];
    else
        segnalaErrore(0, "TDlgDatiOpzioniACI::leggiForm() 2");
    const int barre = RadioGroupNormBar->indice();
    // With no bar standard selected, `c.normBar` keeps its previous value.
    if (barre >= 0) c.normBar = barre;
}
