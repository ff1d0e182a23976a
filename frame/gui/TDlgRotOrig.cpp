/*
 * Builds the print-layout dialog on a DatiCad's options: rotation on the page, centred or given
 * origin, colour printing, and stroke or system font with its name. The constructor lays out the
 * controls and loads them from the options. RadioButtonClick enables the coordinate fields and the
 * font list only for the matching choice, and FontNameChange shows the chosen font on the second
 * sample. On OK the numeric fields are checked first, then leggiDati writes every control back;
 * inputRotazioneOrigine runs the dialog modally and turns its result into 1 or 2.
 */
#include "frame/gui/TDlgRotOrig.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundations/Messaggi.h"
#include "foundations/gui/ImpostaControlli.h"
#include "model/DatiCad.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/Testo.h"

namespace {

// Message keys for the dialog's texts, read through testo().
constexpr int kChiaveTitolo = 20697;
constexpr int kChiaveOrigine = 20698;
constexpr int kChiaveCentrato = 20699;
constexpr int kChiaveCoordinate = 20700;
constexpr int kChiaveRotazione = 20701;
constexpr int kChiaveColori = 20702;
constexpr int kChiaveTipoFont = 20703;
constexpr int kChiaveGrafico = 20704;
constexpr int kChiaveWindows = 20705;
// Sample text of both font labels: Label1 keeps the default font, Label2 takes the selected font.
constexpr const char* kCampione = "Abc 1230";

QString testo(int chiave) { return qs(testoMessaggio(chiave)); }

}  // namespace

TDlgRotOrig::TDlgRotOrig(QWidget* owner, DatiCad* d, const QStringList& fontStampante)
    : DialogoImpostazioni(owner, d ? d->proprietario : nullptr, kContestoAiuto), datiCad(d) {
    setWindowTitle(testo(kChiaveTitolo));

    RadioGroupRot = new GruppoRadio;
    RadioGroupRot->setTitle(testo(kChiaveRotazione));
    // The item index is what the options store as the rotation: "&180" is index 2, so a stored 2
    // selects it and an OK with it writes back 2.
    for (const char* voce : {"&0", "&90", "&180", "&270"}) RadioGroupRot->aggiungiVoce(QString::fromLatin1(voce));

    GroupBoxOrig = new QGroupBox(testo(kChiaveOrigine));
    RadioButtonCen = new QRadioButton(testo(kChiaveCentrato));
    RadioButtonCoo = new QRadioButton(testo(kChiaveCoordinate));
    EditX = new QLineEdit;
    EditY = new QLineEdit;
    LabelX = new QLabel(QStringLiteral("&X (mm):"));
    LabelY = new QLabel(QStringLiteral("&Y (mm):"));
    LabelX->setBuddy(EditX);
    LabelY->setBuddy(EditY);
    auto* go = new QGridLayout(GroupBoxOrig);
    go->addWidget(RadioButtonCen, 0, 0, 1, 2);
    go->addWidget(RadioButtonCoo, 1, 0, 1, 2);
    go->addWidget(LabelX, 2, 0);
    go->addWidget(EditX, 2, 1);
    go->addWidget(LabelY, 3, 0);
    go->addWidget(EditY, 3, 1);

    CheckBoxColori = new QCheckBox(testo(kChiaveColori));

    GroupBoxTipoFont = new QGroupBox(testo(kChiaveTipoFont));
    RadioButtonGrafico = new QRadioButton(testo(kChiaveGrafico));
    RadioButtonWindow = new QRadioButton(testo(kChiaveWindows));
    FontName = new QComboBox;
    Label1 = new QLabel(QString::fromLatin1(kCampione));
    Label2 = new QLabel(QString::fromLatin1(kCampione));
    auto* gf = new QGridLayout(GroupBoxTipoFont);
    gf->addWidget(RadioButtonGrafico, 0, 0);
    gf->addWidget(Label1, 0, 1);
    gf->addWidget(RadioButtonWindow, 1, 0);
    gf->addWidget(Label2, 1, 1);
    gf->addWidget(FontName, 2, 0, 1, 2);

    // The two pairs of radio buttons are separate choices.
    auto* origine = new QButtonGroup(this);
    origine->addButton(RadioButtonCen);
    origine->addButton(RadioButtonCoo);
    auto* tipoFont = new QButtonGroup(this);
    tipoFont->addButton(RadioButtonGrafico);
    tipoFont->addButton(RadioButtonWindow);
    for (QRadioButton* b : {RadioButtonCen, RadioButtonCoo, RadioButtonGrafico, RadioButtonWindow})
        connect(b, &QRadioButton::toggled, this, [this] { RadioButtonClick(); });

    auto* l = new QGridLayout(this);
    l->addWidget(RadioGroupRot, 0, 0);
    l->addWidget(GroupBoxOrig, 0, 1);
    l->addWidget(CheckBoxColori, 1, 0, 1, 2);
    l->addWidget(GroupBoxTipoFont, 2, 0, 1, 2);
    l->addLayout(rigaPulsanti(), 3, 0, 1, 2);
    l->setSizeConstraint(QLayout::SetFixedSize);

    const DatiCad& c = *datiCad;
    impostaEditNumero(EditX, c.origineX, 0, kOrigineMassima, kLunghezzaOrigine, 0);
    impostaEditNumero(EditY, c.origineY, 0, kOrigineMassima, kLunghezzaOrigine, 0);
    impostaCampoIntero(EditX);
    impostaCampoIntero(EditY);
    (c.modoOrigine == 1 ? RadioButtonCoo : RadioButtonCen)->setChecked(true);
    RadioGroupRot->impostaIndice(c.rotazione);
    (c.tipoFont == 1 ? RadioButtonWindow : RadioButtonGrafico)->setChecked(true);
    QStringList famiglie = fontStampante.isEmpty() ? QFontDatabase::families() : fontStampante;
    // The stored font is listed and selected (letter case aside), also where
    // the system lacks it and draws it with a substitute (as "Arial", the
    // default, on most Linux desktops): the user sees the font in use, and
    // an OK keeps it.
    const QString memorizzato = qs(c.nomeFont);
    const bool offerto = std::any_of(famiglie.begin(), famiglie.end(), [&](const QString& f) {
        return f.compare(memorizzato, Qt::CaseInsensitive) == 0;
    });
    // A blank stored name is not added, so it can match no entry and the list starts with no
    // selection.
    if (!offerto && !memorizzato.trimmed().isEmpty()) famiglie.append(memorizzato);
    famiglie.sort(Qt::CaseInsensitive);
    // Runs after the sort, and removes only names that are equal letter for letter; names
    // differing in case both stay.
    famiglie.removeDuplicates();
    FontName->addItems(famiglie);
    // With no match the list stays unselected instead of falling on the first entry.
    FontName->setCurrentIndex(-1);
    for (int i = 0; i < famiglie.size(); ++i)
        if (famiglie[i].compare(qs(c.nomeFont), Qt::CaseInsensitive) == 0) {
            FontName->setCurrentIndex(i);
            break;
        }
    // Connected only after the selection is set, so filling the list does not call FontNameChange;
    // the next line calls it once for the starting font.
    connect(FontName, &QComboBox::currentIndexChanged, this, [this] { FontNameChange(); });
    FontNameChange();
    CheckBoxColori->setChecked(c.stampaColori != 0);
    // Sets the enabled states for the loaded choices, once all controls hold their values.
    RadioButtonClick();
}

void TDlgRotOrig::RadioButtonClick() {
    const bool coordinate = RadioButtonCoo->isChecked();
    // The X and Y fields and their labels work only with the origin by coordinates.
    for (QWidget* c : std::initializer_list<QWidget*>{EditX, EditY, LabelX, LabelY}) c->setEnabled(coordinate);
    FontName->setEnabled(RadioButtonWindow->isChecked());
}

void TDlgRotOrig::FontNameChange() {
    if (FontName->currentIndex() >= 0) Label2->setFont(QFont(FontName->currentText()));
}

void TDlgRotOrig::leggiDati() {
    DatiCad& c = *datiCad;
    // No selection keeps the value.
    if (RadioGroupRot->indice() >= 0) c.rotazione = RadioGroupRot->indice();
    c.stampaColori = CheckBoxColori->isChecked() ? 1 : 0;
    c.modoOrigine = RadioButtonCen->isChecked() ? 0 : 1;
    // The fields are read also when the origin is centred, so the typed coordinates are kept for a
    // later switch.
    c.origineX = leggiInteroControllo(EditX);
    c.origineY = leggiInteroControllo(EditY);
    c.tipoFont = RadioButtonGrafico->isChecked() ? 0 : 1;
    // A font the printer does not offer is shown without a selection; the
    // stored name stays until another font is chosen.
    if (FontName->currentIndex() >= 0) c.nomeFont = cp(FontName->currentText());
}

void TDlgRotOrig::ButtonOkClick() {
    // A rejected numeric field leaves the dialog open and the options untouched.
    if (!controllaCampiNumerici(this)) return;
    leggiDati();
    done(kRisultatoOk);
}

int inputRotazioneOrigine(DatiCad& datiCad, QWidget* owner) {
    TDlgRotOrig dlg(owner, &datiCad);
    // Any end other than kRisultatoOk, closing the window included, gives 2.
    return dlg.exec() == DialogoImpostazioni::kRisultatoOk ? 1 : 2;
}
