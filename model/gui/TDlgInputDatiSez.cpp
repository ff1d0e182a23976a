#include "model/gui/TDlgInputDatiSez.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "foundations/gui/BoxMessaggi.h"
#include "foundations/FDC.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/UtilFile.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/TdlgPianIns2D.h"
#include "model/ControlloContorno.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/gui/DialoghiInput.h"
#include "model/gui/TDlgElabSez.h"
#include "foundations/gui/Testo.h"
#include "foundations/gui/PrimoCampo.h"

namespace {

constexpr int kChiaveTitolo = 11071;
constexpr int kChiaveGruppoForma = 11077;
constexpr int kChiavePrimoTipo = 11078;  // one caption a type, 14 in all
constexpr int kNumTipi = 14;
constexpr int kChiaveElabora = 11162;
constexpr int kChiaveAnnullaModifiche = 11102;
constexpr int kChiaveSalvaDefault = 10271;
constexpr int kChiaveSuggerimentoSalvaDefault = 10270;

// Captions of the vertex tools, in the order of their tags 1 to 7.
constexpr int kChiaviVertici[] = {11138, 11139, 11140, 11192, 11142, 11195, 11194};
static_assert(std::size(kChiaviVertici) == TDlgInputDatiSez::kNumStrumentiVertici);

// Tags of the tool buttons.
namespace Tag {
constexpr int Aggiungi = 1;
constexpr int Modifica = 2;
constexpr int Elimina = 3;
constexpr int EliminaTutti = 4;
constexpr int Chiudi = 5;
constexpr int Importa = 6;
constexpr int Griglia = 7;
constexpr int Elabora = 8;
constexpr int AnnullaModifiche = 9;
}  // namespace Tag

// The view-settings file of the work folder.
constexpr const char* kVistaDati = "dati";

QString testo(int chiave) {
    return qs(testoMessaggio(chiave));
}

}  // namespace

TDlgInputDatiSez::TDlgInputDatiSez(QWidget* owner)
    : QDialog(owner),
      ButtonOk(new QPushButton(this)),
      ButtonCancel(new QPushButton(this)),
      ButtonHelp(new QPushButton(this)),
      ButtonElab(new QPushButton(this)),
      GroupBoxFor(new QGroupBox(this)),
      ComboBoxFor(new QComboBox(GroupBoxFor)),
      ButtonSalvaDef(new QPushButton(this)),
      ButtonAggVert(new QPushButton(this)),
      ButtonModifVert(new QPushButton(this)),
      ButtonElimVert(new QPushButton(this)),
      ButtonElimTuttVert(new QPushButton(this)),
      ButtonChiudiSez(new QPushButton(this)),
      ButtonGrid(new QPushButton(this)),
      ButtonAnn(new QPushButton(this)),
      ButtonImpFile(new QPushButton(this)) {
    fuocoSulPrimoCampo(this);
    setWindowFlags(kFinestraStrumento);
    setModal(false);
    creaComponenti();
}

// The window being destroyed hides, and the focus leaving a field then
// finishes its editing: the fields no longer reach this window, whose own
// part is already gone by then.
TDlgInputDatiSez::~TDlgInputDatiSez() {
    for (QLineEdit* e : Edit)
        if (e != nullptr) e->disconnect(this);
}

std::array<QPushButton*, 9> TDlgInputDatiSez::pulsantiVertici() const {
    // Indexed by tag - 1.
    return {ButtonAggVert, ButtonModifVert, ButtonElimVert, ButtonElimTuttVert, ButtonChiudiSez,
            ButtonImpFile, ButtonGrid,      ButtonElab,     ButtonAnn};
}

void TDlgInputDatiSez::creaComponenti() {
    ComboBoxFor->setMaxVisibleItems(15);
    auto* gruppo = new QVBoxLayout(GroupBoxFor);
    gruppo->addWidget(ComboBoxFor);

    auto* campi = new QGridLayout;
    for (int k = 0; k < kNumEdit; ++k) {
        Label[k] = new QLabel(this);
        Edit[k] = new QLineEdit(this);
        Label[k]->setBuddy(Edit[k]);
        campi->addWidget(Label[k], k, 0);
        campi->addWidget(Edit[k], k, 1);
        connect(Edit[k], &QLineEdit::editingFinished, this, &TDlgInputDatiSez::Edit1Change);
        connect(Edit[k], &QLineEdit::textEdited, this, [this, k] { ultimoCampo = k; });
    }

    auto* strumenti = new QVBoxLayout;
    const auto pulsanti = pulsantiVertici();
    for (std::size_t i = 0; i < pulsanti.size(); ++i) {
        strumenti->addWidget(pulsanti[i]);
        const int tag = static_cast<int>(i) + 1;
        connect(pulsanti[i], &QPushButton::clicked, this, [this, tag] { ButtonVert(tag); });
    }
    strumenti->addWidget(ButtonSalvaDef);

    auto* conferma = new QHBoxLayout;
    conferma->addWidget(ButtonOk);
    conferma->addWidget(ButtonCancel);
    conferma->addWidget(ButtonHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBoxFor);
    layout->addLayout(campi);
    layout->addLayout(strumenti);
    layout->addStretch();
    layout->addLayout(conferma);

    ButtonOk->setDefault(true);
    ButtonOk->setAutoDefault(false);
    connect(ComboBoxFor, &QComboBox::currentIndexChanged, this, &TDlgInputDatiSez::ComboBoxForChange);
    connect(ButtonOk, &QPushButton::clicked, this, &TDlgInputDatiSez::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TDlgInputDatiSez::ButtonCancelClick);
    connect(ButtonHelp, &QPushButton::clicked, this, &TDlgInputDatiSez::ButtonHelpClick);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, &TDlgInputDatiSez::ButtonSalvaDefClick);
}

TDlgInputDatiSez* DlgInputDatiSez = nullptr;

void TDlgInputDatiSez::imposta(const ContestoEditore& contestoEditore, FormaSez* outline) {
    contesto = contestoEditore;
    forma = outline;
    copiaForma = std::make_unique<FormaSez>(outline->proprietario, outline->nome, outline->sigla);
    copiaForma->copia(*outline);
    copiaPosizioniFerri.clear();
    if (const Ferri* barre = contesto.ferri()) copiaPosizioniFerri = barre->posizioni;
    if (!dialoghi) dialoghi = std::make_unique<DialoghiFormaQt>(this);
    forma->dialoghi = dialoghi.get();

    setWindowTitle(testo(kChiaveTitolo));
    GroupBoxFor->setTitle(testo(kChiaveGruppoForma));
    {
        const QSignalBlocker blocco(ComboBoxFor);
        ComboBoxFor->clear();
        for (int k = 0; k < kNumTipi; ++k) ComboBoxFor->addItem(testo(kChiavePrimoTipo + k));
        ComboBoxFor->setCurrentIndex(forma->tipoForma - 1);
    }
    tipoMostrato = forma->tipoForma;

    ButtonElab->setText(testo(kChiaveElabora));
    ButtonAnn->setText(testo(kChiaveAnnullaModifiche));
    ButtonSalvaDef->setText(testo(kChiaveSalvaDefault));
    impostaSuggerimento(ButtonSalvaDef, testoMessaggio(kChiaveSuggerimentoSalvaDefault));
    const auto pulsanti = pulsantiVertici();
    for (std::size_t i = 0; i < std::size(kChiaviVertici); ++i)
        pulsanti[i]->setText(testo(kChiaviVertici[i]));
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
}

void TDlgInputDatiSez::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Shown again after a tool: still the same editing, nothing to set up.
    if (!e->spontaneous() && !tornaInVista(this)) FormShow(true);
}


void TDlgInputDatiSez::ridisegna() {
    contesto.ridisegna();
}

void TDlgInputDatiSez::ComboBoxForChange(int indice) {
    if (!forma || indice < 0) return;
    forma->tipoForma = indice + 1;
    FormShow(false);
    ridisegna();
}

// Enter, Tab or the focus leaving a field regenerates the outline, not each
// keystroke. Only values that OK would take reach it: while any field holds a
// text that is not a number within its range, or the values make an outline
// beyond the calculation's bound, the outline stays as it was, and OK names
// the field.
void TDlgInputDatiSez::Edit1Change() {
    const auto* edit = qobject_cast<const QLineEdit*>(sender());
    if (!forma || !edit || !edit->isModified()) return;
    const_cast<QLineEdit*>(edit)->setModified(false);
    for (const QLineEdit* e : Edit)
        if (!e->isHidden() && !campoNumericoValido(e)) return;
    if (!entroLimite(valoriCampi())) return;
    leggiForm();
    ridisegna();
}

void TDlgInputDatiSez::ButtonOkClick() {
    if (!forma || strumentoAttivo) return;
    puoChiudere = 0;
    if (!controllaCampiNumerici(this) || !controllaEstensione()) return;
    // An outline that cannot be closed (its list is full) is not accepted open.
    const bool chiusa = forma->chiudi();
    forma->controllaVerso();
    const int generata = leggiForm();
    puoChiudere = 1;
    // Dimensions the generator refused never reach the job.
    // A side of no length or a spike, and bars the outline would leave in
    // the air, are said here, where they can still be mended.
    const Ferri* barre = contesto.ferri();
    if (!chiusa || !generata || !controllaDati() || !contornoAccettabile(*forma) ||
        (barre && !confermaBarreFuori(*forma, *barre))) {
        puoChiudere = 0;
        return;
    }
    if (!copiaForma->uguale(*forma) || ferriSpostati()) contesto.segnaModificato();
    // Closed by hiding, as a modeless window: the result says how.
    setResult(QDialog::Accepted);
    forma->fineInput();
}

bool TDlgInputDatiSez::ferriSpostati() const {
    const Ferri* barre = contesto.ferri();
    if (!barre) return false;
    const Ferri& f = *barre;
    const std::size_t n = std::min(copiaPosizioniFerri.size(), f.posizioni.size());
    return !std::equal(copiaPosizioniFerri.begin(), copiaPosizioniFerri.begin() + n, f.posizioni.begin());
}

void TDlgInputDatiSez::ripristina() {
    forma->copia(*copiaForma);
    Ferri* barre = contesto.ferri();
    if (barre && barre->posizioni.size() == copiaPosizioniFerri.size()) barre->posizioni = copiaPosizioniFerri;
}

// A value typed and not committed is dropped with the rest: the focus leaving
// the field as the window closes finishes its editing, and the field, still
// marked as typed in, would write it onto the restored outline.
void TDlgInputDatiSez::ButtonCancelClick() {
    if (!forma || strumentoAttivo) return;
    for (QLineEdit* e : Edit) e->setModified(false);
    ripristina();
    setResult(QDialog::Rejected);
    forma->fineInput();
}

void TDlgInputDatiSez::reject() {
    ButtonCancelClick();
}

void TDlgInputDatiSez::ButtonSalvaDefClick() {
    if (!forma || strumentoAttivo || !controllaCampiNumerici(this) || !controllaEstensione()) return;
    // The checks of OK on the outline itself: one OK refuses is no default.
    const bool chiusa = forma->chiudi();
    forma->controllaVerso();
    const int generata = leggiForm();
    if (!chiusa || !generata || !controllaDati() || !contornoAccettabile(*forma)) return;
    forma->salvaDefault();
}

void TDlgInputDatiSez::ButtonVert(int tag) {
    if (!forma || strumentoAttivo) return;
    salvaPosizioneDialogo(this);
    strumentoAttivo = true;
    togliDallaVista(this);
    switch (tag) {
        case Tag::Aggiungi:
            forma->aggiungiVertici();
            break;
        case Tag::Modifica:
            forma->modificaVertice();
            break;
        case Tag::Elimina:
            forma->eliminaVertice();
            break;
        case Tag::EliminaTutti:
            forma->eliminaTuttiVertici();
            break;
        case Tag::Chiudi:
            forma->chiudi();
            break;
        case Tag::Importa: {
            std::string senzaConfigurazione;
            std::string* cartella = contesto.cartellaImport();
            forma->importaVertici(cartella ? *cartella : senzaConfigurazione);
            break;
        }
        case Tag::Griglia:
            if (contesto.fdc) {
                dialogoGriglia(*contesto.fdc, 1, this);
                contesto.fdc->scriviVista(contesto.cartellaLavoro(), kVistaDati);
            }
            ridisegna();
            break;
        case Tag::Elabora:
            // This window stays out of sight until the processing window puts it back.
            strumentoAttivo = false;
            if (DlgElabSez) {
                DlgElabSez->imposta(contesto, forma, this);
                mostraAttiva(DlgElabSez);
            } else {
                rimettiInVista(this);
            }
            return;
        case Tag::AnnullaModifiche:
            ripristina();
            {
                const QSignalBlocker blocco(ComboBoxFor);
                ComboBoxFor->setCurrentIndex(forma->tipoForma - 1);
            }
            // The restored outline is the panel's own: no built-in dimensions over it.
            tipoMostrato = forma->tipoForma;
            FormShow(false);
            break;
        default:
            break;
    }
    // The side count of a generic outline follows its list; a generated one keeps
    // its generator's (a ring's closing vertex equals its first only within rounding).
    if (forma->tipoForma == TipoForma::Generica) forma->numLati = forma->contaLati();
    strumentoAttivo = false;
    rimettiInVista(this);
}

void TDlgInputDatiSez::ButtonHelpClick() {
    contesto.aiutoContesto(kContestoAiuto);
}

void TDlgInputDatiSez::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        ButtonHelpClick();
        return;
    }
    // Enter in a dimension field commits the value (the field has already
    // regenerated the outline) and leaves the window open.
    const bool invio = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (invio && std::find(Edit.begin(), Edit.end(), focusWidget()) != Edit.end()) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TDlgInputDatiSez::closeEvent(QCloseEvent* e) {
    // Editing ends only through OK or Cancel, which hide the window.
    e->ignore();
    if (isVisible()) ButtonCancelClick();
}

void TDlgInputDatiSez::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        salvaPosizioneDialogo(this);
}

void FormaSez::inputDati(const ContestoEditore& contesto) {
    if (!DlgInputDatiSez) return;
    DlgInputDatiSez->imposta(contesto, this);
    mostraAttiva(DlgInputDatiSez);
}

void FormaSez::fineInput() {
    for (QWidget* w : {static_cast<QWidget*>(DlgInputDatiSez), static_cast<QWidget*>(DlgElabSez)}) {
        if (!w) continue;
        dimenticaFuoriVista(w);
        w->hide();
    }
    dialoghi = nullptr;
    const ContestoEditore contesto = DlgInputDatiSez ? DlgInputDatiSez->contestoEditore() : ContestoEditore{};
    contesto.impostaModoRidisegno(2);
    if (numVertici == 0 && contesto.lavoroPresente) *contesto.lavoroPresente = 0;
    mostraNumVertici = 0;
    if (proprietario) proprietario->ridisegna();
    if (contesto.terminaModoGrafico) contesto.terminaModoGrafico(1);
    // The next editor of the succession may start its own graphic editing.
    if (contesto.continuaSuccessione) contesto.continuaSuccessione(1);
}
