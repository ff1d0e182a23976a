/*
 * Shows a modal dialog for picking a report font's face, size and style. When the starting colour
 * is not kSenzaColore, it also offers underline, strike-out and colour. The constructor copies the
 * starting FontScelto into the controls and keeps it in font. scelto() reads the controls back and
 * takes from that copy whatever the dialog hid. sceltaFont runs the dialog on the stack and writes
 * the result only on OK, while fontQt turns a face, size and style set into a QFont.
 */
#include "platform/gui/SceltaFont.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "foundations/Messaggi.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/ImpostaControlli.h"
#include "platform/gui/CampioneColore.h"
#include "foundations/gui/Testo.h"
#include "foundations/gui/PrimoCampo.h"

namespace {
constexpr int kChiaveTitolo = 29580;
constexpr int kChiaveGrassetto = 29581;
constexpr int kChiaveCorsivo = 29582;
constexpr int kChiaveSottolineato = 29583;
constexpr int kChiaveBarrato = 29584;
constexpr int kChiaveColore = 29585;
constexpr int kDimensioneMinima = 1;
constexpr int kDimensioneMassima = 200;
}  // namespace

// A size of 0 or less leaves the point size QFont starts with; each StileCarattere bit sets one
// attribute, so stile 0 gives a plain font.
QFont fontQt(const std::string& nome, int dimensione, unsigned stile) {
    QFont f(qs(nome));
    if (dimensione > 0) f.setPointSize(dimensione);
    f.setBold((stile & StileCarattere::Grassetto) != 0);
    f.setItalic((stile & StileCarattere::Corsivo) != 0);
    f.setUnderline((stile & StileCarattere::Sottolineato) != 0);
    f.setStrikeOut((stile & StileCarattere::Barrato) != 0);
    return f;
}

TDlgSceltaFont::TDlgSceltaFont(QWidget* owner, const FontScelto& iniziale)
    : QDialog(owner), font(iniziale), effetti(iniziale.colore != kSenzaColore) {
    fuocoSulPrimoCampo(this);
    setWindowTitle(qs(testoMessaggio(kChiaveTitolo)));
    ComboNome = new QFontComboBox;
    // Editable, so a face name can be typed as well as picked from the list.
    ComboNome->setEditable(true);
    ComboNome->setCurrentFont(QFont(qs(iniziale.nome)));
    // A face the system lacks is still shown by its name.
    ComboNome->setEditText(qs(iniziale.nome));
    SpinDimensione = new QSpinBox;
    SpinDimensione->setRange(kDimensioneMinima, kDimensioneMassima);
    // QSpinBox clamps to its range: a starting size of 0 shows 1, and scelto() then returns 1.
    SpinDimensione->setValue(iniziale.dimensione);
    CheckGrassetto = new QCheckBox(qs(testoMessaggio(kChiaveGrassetto)));
    CheckCorsivo = new QCheckBox(qs(testoMessaggio(kChiaveCorsivo)));
    CheckSottolineato = new QCheckBox(qs(testoMessaggio(kChiaveSottolineato)));
    CheckBarrato = new QCheckBox(qs(testoMessaggio(kChiaveBarrato)));
    // Each check box draws its own label in the style it stands for.
    CheckGrassetto->setFont(fontQt("", 0, StileCarattere::Grassetto));
    CheckCorsivo->setFont(fontQt("", 0, StileCarattere::Corsivo));
    CheckSottolineato->setFont(fontQt("", 0, StileCarattere::Sottolineato));
    CheckBarrato->setFont(fontQt("", 0, StileCarattere::Barrato));
    CheckGrassetto->setChecked((iniziale.stile & StileCarattere::Grassetto) != 0);
    CheckCorsivo->setChecked((iniziale.stile & StileCarattere::Corsivo) != 0);
    CheckSottolineato->setChecked((iniziale.stile & StileCarattere::Sottolineato) != 0);
    CheckBarrato->setChecked((iniziale.stile & StileCarattere::Barrato) != 0);
    ButtonColore = new QPushButton(qs(testoMessaggio(kChiaveColore)));
    ShapeColore = new CampioneColore;
    // Without effects the sample is hidden and starts at 0; the colour returned then comes from
    // the kept copy in scelto(), not from the sample.
    ShapeColore->impostaColore(effetti ? static_cast<Colore>(iniziale.colore) : 0);
    connect(ButtonColore, &QPushButton::clicked, this, [this] { ButtonColoreClick(); });
    // Without effects neither underline, strike-out nor the colour are offered.
    for (QWidget* c : std::initializer_list<QWidget*>{CheckSottolineato, CheckBarrato, ButtonColore, ShapeColore})
        c->setVisible(effetti);

    ButtonOk = new QPushButton;
    ButtonCancel = new QPushButton;
    impostaPulsanti(ButtonOk, ButtonCancel, nullptr);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* g = new QGridLayout;
    g->addWidget(ComboNome, 0, 0, 1, 4);
    g->addWidget(SpinDimensione, 0, 4);
    g->addWidget(CheckGrassetto, 1, 0);
    g->addWidget(CheckCorsivo, 1, 1);
    g->addWidget(CheckSottolineato, 1, 2);
    g->addWidget(CheckBarrato, 1, 3);
    g->addWidget(ShapeColore, 2, 0, 1, 3);
    g->addWidget(ButtonColore, 2, 3);
    auto* pulsanti = rigaPulsanti({}, {ButtonOk, ButtonCancel});
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(pulsanti);
    // The dialog keeps the size its layout asks for and cannot be resized.
    l->setSizeConstraint(QLayout::SetFixedSize);
}

void TDlgSceltaFont::ButtonColoreClick() {
    // The picker starts from the sample's colour; only a true return from sceltaColore changes the
    // sample, so cancelling keeps the last colour chosen.
    Colore c = ShapeColore->colore();
    if (sceltaColore(this, c)) ShapeColore->impostaColore(c);
}

FontScelto TDlgSceltaFont::scelto() const {
    FontScelto f = font;
    // A blank or all-space name keeps the starting face, and a typed name is stored trimmed: "
    // Arial " becomes "Arial".
    const QString nome = ComboNome->currentText().trimmed();
    if (!nome.isEmpty()) f.nome = cp(nome);
    f.dimensione = SpinDimensione->value();
    unsigned stile = 0;
    if (CheckGrassetto->isChecked()) stile |= StileCarattere::Grassetto;
    if (CheckCorsivo->isChecked()) stile |= StileCarattere::Corsivo;
    // Example without effects: starting stile Grassetto|Sottolineato with bold unchecked gives
    // Sottolineato, and colore stays kSenzaColore from the copy.
    if (effetti) {
        if (CheckSottolineato->isChecked()) stile |= StileCarattere::Sottolineato;
        if (CheckBarrato->isChecked()) stile |= StileCarattere::Barrato;
        f.colore = ShapeColore->colore();
    } else {
        // Underline and strike-out are effects: kept as they were.
        stile |= font.stile & (StileCarattere::Sottolineato | StileCarattere::Barrato);
    }
    f.stile = stile;
    return f;
}

bool sceltaFont(QWidget* owner, FontScelto& font) {
    // The dialog lives on the stack; on Cancel or close the caller's font is left untouched.
    TDlgSceltaFont dlg(owner, font);
    if (dlg.exec() != QDialog::Accepted) return false;
    font = dlg.scelto();
    return true;
}
