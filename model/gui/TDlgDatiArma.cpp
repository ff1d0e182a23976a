/*
 * Modal editor of the reinforcement rules, working on a copy of DatiArma. Numeric fields are bound
 * by member pointer to the copy and kept in campi, so leggiForm can write each one back
 * generically; the available diameters and the pin fields have their own arrays. With a diameter
 * system other than millimetres, lists of standard sizes take the place of the diameter edits. OK
 * runs the field checks, then the diameter, cover and transverse checks, then the caller's tie
 * check, and only then copies a changed copy back.
 */
#include "model/gui/TDlgDatiArma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <type_traits>
#include <utility>

#include "foundations/DiametriBarre.h"
#include "foundations/LimitiSezione.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/ImpostaControlli.h"
#include "model/CopriferroMassimo.h"
#include "model/NumeriSezione.h"
#include "foundations/gui/InputDiametro.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveTitolo = 20419;
constexpr int kChiavePaginaBarre = 20420;
constexpr int kChiaveDiametriDisponibili = 20421;
constexpr int kChiaveDiametro1 = 20422;  // then one key for each of the five diameters
constexpr int kChiaveCopriferro = 20427;
constexpr int kChiaveDistMinBarreLat = 20428;
constexpr int kChiaveDistMinBarreStrati = 20429;
constexpr int kChiaveSpesMinBarre = 20430;
constexpr int kChiaveArmSimmX = 20431;
constexpr int kChiaveArmSimmY = 20432;
constexpr int kChiaveArmUguale = 20433;
constexpr int kChiaveSimmSoloPilas = 20434;
constexpr int kChiaveArmaTrasv = 20435;
constexpr int kChiaveInsStaffe = 20436;
constexpr int kChiaveInsPiegati = 20437;
constexpr int kChiaveColonnaInclin = 20438;
constexpr int kChiaveColonnaPasso = 20439;
constexpr int kChiaveColonnaBracci = 20441;
constexpr int kChiavePaginaStaffe = 20442;
constexpr int kChiaveGruppoStaffe = 20443;
constexpr int kChiaveDiamStaffeMm = 20444;
constexpr int kChiaveDiamReggiStaffeMm = 20445;
constexpr int kChiaveDiamStaffeMisura = 20446;
constexpr int kChiaveDiamReggiStaffeMisura = 20447;
constexpr int kChiaveNonArmaTg = 20448;
constexpr int kChiaveNStaffe1 = 20449;  // then base, height, flange length, flange thickness
constexpr int kChiaveSpessMinStaffe = 20453;
constexpr int kChiaveDispStaffe = 20454;  // then its two items
constexpr int kChiaveUncino = 20457;      // then its two items
constexpr int kChiaveGruppoLegature = 20460;
constexpr int kChiaveDistMinRSpi = 20461;
constexpr int kChiaveNSpill1 = 20462;     // minimum counts, four keys
constexpr int kChiaveDistSpill1 = 20466;  // maximum distances, four keys
constexpr int kChiaveMetSpi = 20470;      // then its two items
constexpr int kChiaveFormaLeg = 20473;    // then its two items
constexpr int kChiaveDiametriNonValidi = 10329;
constexpr int kContestoAiuto = 101;

// Diameters below this (mm) are dropped from the available ones.
constexpr double kDiametroMinimoUtile = 5.0;

// Pin rule items.
constexpr int kMetodoNumero = 0;

// Member pointers of the pin counts and distances, where index k is the same side in both arrays;
// this lets impostaCampiPin and leggiCampiPin swap one rule for the other field by field.
const std::array<int ValoriArma::*, TDlgDatiArma::kNumPin> kNumeriPin{
    &ValoriArma::nSpillBase, &ValoriArma::nSpillAlt, &ValoriArma::nSpillLargAli, &ValoriArma::nSpillSpesAli};
const std::array<double ValoriArma::*, TDlgDatiArma::kNumPin> kDistanzePin{
    &ValoriArma::distSpillBase, &ValoriArma::distSpillAlt, &ValoriArma::distSpillLargAli,
    &ValoriArma::distSpillSpesAli};
// Members of the stirrup counts, in the order of the EditNStaffe fields and of their label keys.
const std::array<int ValoriArma::*, 4> kNumeriStaffe{&ValoriArma::nStaffeBase, &ValoriArma::nStaffeAlt,
                                                     &ValoriArma::nStaffeLargAli,
                                                     &ValoriArma::nStaffeSpesAli};

QString testo(int chiave) {
    return qs(testoMessaggio(chiave));
}

// The range of a rule, from the table that the job reader and the checks
// before a calculation hold it to as well.
template <class T>
const LimiteRegola& limite(T ValoriArma::*membro) {
    // The table entry is dereferenced without a check, so every member passed here needs a range
    // in that table.
    return *limiteRegola(membro);
}

QCheckBox* nuovaCasella(int chiave, std::uint8_t valore, QWidget* genitore) {
    auto* c = new QCheckBox(testo(chiave), genitore);
    impostaCasella(c, valore);
    return c;
}

// A radio group of two items; item 0 for the value 0, item 1 otherwise.
GruppoRadio* nuovoGruppo(int chiave, int valore, QWidget* genitore) {
    auto* g = new GruppoRadio(genitore);
    g->setTitle(testo(chiave));
    // The item texts are the two keys right after the title's key.
    g->aggiungiVoce(testo(chiave + 1));
    g->aggiungiVoce(testo(chiave + 2));
    impostaGruppoRadio(g, std::string(), valore == 0 ? 0 : 1);
    return g;
}

void aggiungiRiga(QGridLayout* griglia, QLabel* etichetta, QWidget* campo) {
    // Appends the label and the field in a new row below the grid's current rows.
    const int riga = griglia->rowCount();
    griglia->addWidget(etichetta, riga, 0);
    griglia->addWidget(campo, riga, 1);
}

QLayout* affianca(QWidget* a, QWidget* b) {
    auto* riga = new QHBoxLayout;
    riga->addWidget(a);
    riga->addWidget(b);
    return riga;
}

void impila(QWidget* gruppo, QLayout* sopra, QLayout* sotto) {
    auto* layout = new QVBoxLayout(gruppo);
    layout->addLayout(sopra);
    layout->addLayout(sotto);
}

}  // namespace

namespace {

// Sorts the diameters and drops those below the useful minimum from the
// front; the number left.
int filtraDiametri(std::array<double, kMaxDiametriDisponibili>& d) {
    ordinaCrescente(d.data(), kMaxDiametriDisponibili);
    int n = kMaxDiametriDisponibili;
    // Unused slots hold zero, so after the ascending sort they, and any diameter under 5 mm, sit
    // at the front. Each pass shifts the array one place left and zeroes the last slot. For
    // example, {20, 0, 12, 4, 0} sorts to {0, 0, 4, 12, 20}; three passes give {12, 20, 0, 0, 0}
    // and the function returns 2. The n > 0 test ends the loop once every slot is dropped, since
    // the zeros shifted in would otherwise match forever.
    while (n > 0 && d[0] < kDiametroMinimoUtile) {
        for (int k = 0; k + 1 < kMaxDiametriDisponibili; ++k) d[k] = d[k + 1];
        d[kMaxDiametriDisponibili - 1] = 0.0;
        --n;
    }
    return n;
}

}  // namespace

TDlgDatiArma::TDlgDatiArma(QWidget* owner, DatiArma* arma, const FormaSez* forma,
                           ControlloLegature controlloLegature)
    : DialogoDati(owner, arma->proprietario, kContestoAiuto),
      pagine(new QTabWidget(this)),
      arma(arma),
      forma(forma),
      copia(*arma),
      controlloLegature(std::move(controlloLegature)),
      misureUsa(sistemaNormalizzato(sistemaDiametri) != SistemaDiametri::Millimetri) {
    setWindowTitle(testo(kChiaveTitolo));
    // Room for the bound fields the page builders create; each nuovoCampo appends one Campo.
    campi.reserve(32);
    TabSheetBarre = creaPaginaBarre();
    TabSheetStaffe = creaPaginaStaffe();
    pagine->addTab(TabSheetBarre, testo(kChiavePaginaBarre));
    pagine->addTab(TabSheetStaffe, testo(kChiavePaginaStaffe));
    pagine->setCurrentWidget(TabSheetBarre);
    // impostaDiametri needs the labels, edits and lists the page builders made, and
    // impostaCampiPin needs the pin radio group. The last call sets the enabling from the check
    // box's initial state.
    impostaDiametri();
    impostaCampiPin();
    CheckBoxNonArmaTgClick();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pagine);
    layout->addLayout(rigaPulsanti());

    // Signals are connected only after the controls hold the copy's values, so the setup above
    // triggers no handler. Both radio groups of the ties lead to impostaCampiPin, which does
    // nothing unless the pin rule item changed.
    connect(CheckBoxNonArmaTg, &QCheckBox::toggled, this, &TDlgDatiArma::CheckBoxNonArmaTgClick);
    for (GruppoRadio* g : {RadioGroupMetSpi, RadioGroupFormaLeg})
        for (int i = 0; i < g->numeroVoci(); ++i)
            connect(g->voce(i), &QRadioButton::clicked, this, &TDlgDatiArma::RadioGroupMetSpiClick);
}

int TDlgDatiArma::inputDati(DatiArma& arma, QWidget* owner, const FormaSez* forma,
                            ControlloLegature controlloLegature) {
    // The dialog lives on the stack for the modal loop; arma is written only in ButtonOkClick.
    TDlgDatiArma dlg(owner, &arma, forma, std::move(controlloLegature));
    return dlg.exec();
}

template <class T>
QLineEdit* TDlgDatiArma::nuovoCampo(QLabel* etichetta, T ValoriArma::*membro, double minimo, double massimo,
                                    int lunghezza, int decimali, bool zeroEscluso) {
    auto* edit = new QLineEdit(this);
    Campo c;
    c.campo.zeroEscluso = zeroEscluso;
    // The edit starts from the copy's current member value. The pointer goes into reale or intero
    // by its type, and leggiForm writes the field back through whichever one is set.
    c.campo.inizializza(edit, etichetta, copia.*membro, minimo, massimo, lunghezza, decimali);
    if constexpr (std::is_same_v<T, double>)
        c.reale = membro;
    else
        c.intero = membro;
    campi.push_back(c);
    return edit;
}

template <class T>
QLineEdit* TDlgDatiArma::nuovoCampo(QLabel* etichetta, T ValoriArma::*membro, int lunghezza, int decimali) {
    // The range comes from the shared rules table, and zero is not excluded.
    const LimiteRegola& l = limite(membro);
    return nuovoCampo(etichetta, membro, l.minimo, l.massimo, lunghezza, decimali);
}

// The diameter fields: 6 characters, 3 decimals, up to the largest bar.
QLineEdit* TDlgDatiArma::nuovoDiametro(QLabel* etichetta, QComboBox* lista, double ValoriArma::*membro) {
    QLineEdit* edit = nuovoCampo(etichetta, membro, 6, 3);
    // Sets lista on the Campo that nuovoCampo has just appended, which makes leggiForm read this
    // member through leggiDiametro.
    campi.back().lista = lista;
    return edit;
}

QWidget* TDlgDatiArma::creaPaginaBarre() {
    auto* pagina = new QWidget;
    GroupBoxDiamDisp = new QGroupBox(testo(kChiaveDiametriDisponibili), pagina);
    auto* grigliaDiam = new QGridLayout(GroupBoxDiamDisp);
    // Each row puts the edit and the size list into the same cell, and impostaDiametri shows only
    // one of them. These edits are bound to campiDiam later, not to campi.
    for (std::size_t k = 0; k < EditDiam.size(); ++k) {
        LabelDiam[k] = new QLabel(GroupBoxDiamDisp);
        EditDiam[k] = new QLineEdit(GroupBoxDiamDisp);
        ComboBoxDiaACI[k] = new QComboBox(GroupBoxDiamDisp);
        grigliaDiam->addWidget(LabelDiam[k], static_cast<int>(k), 0);
        grigliaDiam->addWidget(EditDiam[k], static_cast<int>(k), 1);
        grigliaDiam->addWidget(ComboBoxDiaACI[k], static_cast<int>(k), 1);
    }

    auto* griglia = new QGridLayout;
    // Binds a double member with its rule range and appends a labelled row to the page grid.
    auto riga = [&](int chiave, double ValoriArma::*membro, int lunghezza, int decimali, bool zeroEscluso = false) {
        auto* etichetta = new QLabel(testo(chiave), pagina);
        const LimiteRegola& l = limite(membro);
        QLineEdit* edit = nuovoCampo(etichetta, membro, l.minimo, l.massimo, lunghezza, decimali, zeroEscluso);
        aggiungiRiga(griglia, etichetta, edit);
        return edit;
    };
    // No cover at all lays the designed bars on the faces, and beyond the
    // sides of a circle's polygon.
    EditCopriferro = riga(kChiaveCopriferro, &ValoriArma::copriferro, 4, 1, true);
    EditDistMinBarreLat = riga(kChiaveDistMinBarreLat, &ValoriArma::distMinBarreLat, 4, 1);
    EditDistMinBarreStrati = riga(kChiaveDistMinBarreStrati, &ValoriArma::distMinBarreStrati, 4, 1);
    EditSpesMinBarre = riga(kChiaveSpesMinBarre, &ValoriArma::spesMinBarre, 3, 0);

    CheckBoxArmSimmX = nuovaCasella(kChiaveArmSimmX, copia.armSimmX, pagina);
    CheckBoxArmSimmY = nuovaCasella(kChiaveArmSimmY, copia.armSimmY, pagina);
    CheckBoxArmUguale = nuovaCasella(kChiaveArmUguale, copia.armUguale, pagina);
    CheckSimmSoloPilas = nuovaCasella(kChiaveSimmSoloPilas, copia.simmSoloPilas, pagina);

    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(GroupBoxDiamDisp);
    layout->addLayout(griglia);
    for (QCheckBox* c : {CheckBoxArmSimmX, CheckBoxArmSimmY, CheckBoxArmUguale, CheckSimmSoloPilas})
        layout->addWidget(c);
    layout->addStretch();
    return pagina;
}

QWidget* TDlgDatiArma::creaPaginaStaffe() {
    auto* pagina = new QWidget;
    // The check box is made before the groups; CheckBoxNonArmaTgClick later enables or disables
    // the transverse and stirrup groups from it.
    CheckBoxNonArmaTg = nuovaCasella(kChiaveNonArmaTg, copia.nonArmaTg, pagina);
    GroupBoxArmaTrasv = creaGruppoTrasversale();
    GroupBoxStaff = creaGruppoStaffe();
    GroupBoxSpill = creaGruppoLegature();
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(CheckBoxNonArmaTg);
    layout->addWidget(GroupBoxArmaTrasv);
    auto* gruppi = new QHBoxLayout;
    gruppi->addWidget(GroupBoxStaff);
    gruppi->addWidget(GroupBoxSpill);
    layout->addLayout(gruppi);
    layout->addStretch();
    return pagina;
}

QGroupBox* TDlgDatiArma::creaGruppoTrasversale() {
    auto* gruppo = new QGroupBox(testo(kChiaveArmaTrasv), this);
    auto* griglia = new QGridLayout(gruppo);
    auto* passo = new QLabel(testo(kChiaveColonnaPasso), gruppo);
    auto* inclin = new QLabel(testo(kChiaveColonnaInclin), gruppo);
    auto* perc = new QLabel(QStringLiteral("%"), gruppo);
    auto* bracci = new QLabel(testo(kChiaveColonnaBracci), gruppo);
    CheckBoxInsStaffe = nuovaCasella(kChiaveInsStaffe, copia.insStaffe, gruppo);
    CheckBoxInsPiegati = nuovaCasella(kChiaveInsPiegati, copia.insPiegati, gruppo);
    // One column label serves both rows of its column and is the label bound to both fields.
    EditPassoStaffe = nuovoCampo(passo, &ValoriArma::passoStaffe, 4, 1);
    EditPassoPiegati = nuovoCampo(passo, &ValoriArma::passoPiegati, 4, 1);
    EditInclinStaffe = nuovoCampo(inclin, &ValoriArma::inclinStaffe, 4, 1);
    EditInclinPiegati = nuovoCampo(inclin, &ValoriArma::inclinPiegati, 4, 1);
    EditPercStaffe = nuovoCampo(perc, &ValoriArma::percStaffe, 5, 1);
    EditPercPiegati = nuovoCampo(perc, &ValoriArma::percPiegati, 5, 1);
    // Only bent bars have an arm count, so the stirrups row leaves column 4 empty.
    EditNumBracciPiegati = nuovoCampo(bracci, &ValoriArma::numBracciPiegati, 2, 0);

    griglia->addWidget(passo, 0, 1);
    griglia->addWidget(inclin, 0, 2);
    griglia->addWidget(perc, 0, 3);
    griglia->addWidget(bracci, 0, 4);
    griglia->addWidget(CheckBoxInsStaffe, 1, 0);
    griglia->addWidget(EditPassoStaffe, 1, 1);
    griglia->addWidget(EditInclinStaffe, 1, 2);
    griglia->addWidget(EditPercStaffe, 1, 3);
    griglia->addWidget(CheckBoxInsPiegati, 2, 0);
    griglia->addWidget(EditPassoPiegati, 2, 1);
    griglia->addWidget(EditInclinPiegati, 2, 2);
    griglia->addWidget(EditPercPiegati, 2, 3);
    griglia->addWidget(EditNumBracciPiegati, 2, 4);
    return gruppo;
}

QGroupBox* TDlgDatiArma::creaGruppoStaffe() {
    auto* gruppo = new QGroupBox(testo(kChiaveGruppoStaffe), this);
    auto* griglia = new QGridLayout;
    LabelDiamStaffe = new QLabel(gruppo);
    LabelDiamReggiStaffe = new QLabel(gruppo);
    ComboBoxDiamStaffe = new QComboBox(gruppo);
    ComboBoxDiamReggiStaffe = new QComboBox(gruppo);
    EditDiamStaffe = nuovoDiametro(LabelDiamStaffe, ComboBoxDiamStaffe, &ValoriArma::diamStaffe);
    EditDiamReggiStaffe = nuovoDiametro(LabelDiamReggiStaffe, ComboBoxDiamReggiStaffe, &ValoriArma::diamReggiStaffe);
    aggiungiRiga(griglia, LabelDiamStaffe, EditDiamStaffe);
    // rowCount() - 1 is the row aggiungiRiga just added, so the list shares the edit's cell.
    griglia->addWidget(ComboBoxDiamStaffe, griglia->rowCount() - 1, 1);
    aggiungiRiga(griglia, LabelDiamReggiStaffe, EditDiamReggiStaffe);
    griglia->addWidget(ComboBoxDiamReggiStaffe, griglia->rowCount() - 1, 1);
    for (std::size_t k = 0; k < EditNStaffe.size(); ++k) {
        auto* etichetta = new QLabel(testo(kChiaveNStaffe1 + static_cast<int>(k)), gruppo);
        // No more stirrups than the bar design has positions for on a side.
        EditNStaffe[k] = nuovoCampo(etichetta, kNumeriStaffe[k], 3, 0);
        aggiungiRiga(griglia, etichetta, EditNStaffe[k]);
    }
    auto* etichetta = new QLabel(testo(kChiaveSpessMinStaffe), gruppo);
    EditSpessMinStaffe = nuovoCampo(etichetta, &ValoriArma::spessMinStaffe, 3, 0);
    aggiungiRiga(griglia, etichetta, EditSpessMinStaffe);

    RadioGroupSov = nuovoGruppo(kChiaveDispStaffe, copia.dispStaffe, gruppo);
    RadioGroupUnc = nuovoGruppo(kChiaveUncino, copia.uncino, gruppo);
    impila(gruppo, griglia, affianca(RadioGroupSov, RadioGroupUnc));
    return gruppo;
}

QGroupBox* TDlgDatiArma::creaGruppoLegature() {
    auto* gruppo = new QGroupBox(testo(kChiaveGruppoLegature), this);
    RadioGroupMetSpi = nuovoGruppo(kChiaveMetSpi, copia.metSpi, gruppo);
    RadioGroupFormaLeg = nuovoGruppo(kChiaveFormaLeg, copia.formaLeg, gruppo);
    auto* griglia = new QGridLayout;
    // The pin edits get no binding here; impostaCampiPin gives them their labels, ranges and
    // values according to the chosen rule.
    for (std::size_t k = 0; k < EditNSpill.size(); ++k) {
        LabelNSpill[k] = new QLabel(gruppo);
        EditNSpill[k] = new QLineEdit(gruppo);
        aggiungiRiga(griglia, LabelNSpill[k], EditNSpill[k]);
    }
    auto* etichetta = new QLabel(testo(kChiaveDistMinRSpi), gruppo);
    EditDistMinRSpi = nuovoCampo(etichetta, &ValoriArma::distMinRSpi, 6, 0);
    aggiungiRiga(griglia, etichetta, EditDistMinRSpi);
    impila(gruppo, affianca(RadioGroupMetSpi, RadioGroupFormaLeg), griglia);
    return gruppo;
}

void TDlgDatiArma::impostaDiametri() {
    // Available diameters accept 0 to 50; a zero marks an empty slot, which filtraDiametri later
    // drops.
    constexpr double kDiametroMassimo = 50.0;
    for (std::size_t k = 0; k < EditDiam.size(); ++k) {
        LabelDiam[k]->setText(qs(leggiMessaggio(kChiaveDiametro1 + static_cast<int>(k), "")));
        campiDiam[k].inizializza(EditDiam[k], LabelDiam[k], copia.diametri[k], 0.0, kDiametroMassimo, 6, 3);
    }
    LabelDiamStaffe->setText(testo(misureUsa ? kChiaveDiamStaffeMisura : kChiaveDiamStaffeMm));
    LabelDiamReggiStaffe->setText(testo(misureUsa ? kChiaveDiamReggiStaffeMisura : kChiaveDiamReggiStaffeMm));

    std::vector<std::pair<QComboBox*, QLineEdit*>> coppie;
    for (std::size_t k = 0; k < EditDiam.size(); ++k) coppie.emplace_back(ComboBoxDiaACI[k], EditDiam[k]);
    coppie.emplace_back(ComboBoxDiamStaffe, EditDiamStaffe);
    coppie.emplace_back(ComboBoxDiamReggiStaffe, EditDiamReggiStaffe);
    // Lists are filled only for the US systems: with Imperial sizes for that system, with soft
    // metric sizes otherwise.
    for (auto [lista, edit] : coppie) {
        lista->setVisible(misureUsa);
        edit->setVisible(!misureUsa);
        if (!misureUsa) continue;
        if (sistemaNormalizzato(sistemaDiametri) == SistemaDiametri::Imperial)
            riempiComboImperial(lista);
        else
            riempiComboSoftMetric(lista);
    }
    mostraDiametri();
}

void TDlgDatiArma::mostraDiametro(QComboBox* lista, double diametro) const {
    // Selects the standard size nearest the diameter, so a stored value that is not on the size
    // list still shows a size.
    lista->setCurrentIndex(indiceDiametroStandard(diametroStandardVicino(diametro)));
}

void TDlgDatiArma::mostraDiametri() {
    for (std::size_t k = 0; k < EditDiam.size(); ++k) {
        campiDiam[k].mostraValore(copia.diametri[k]);
        if (misureUsa) mostraDiametro(ComboBoxDiaACI[k], copia.diametri[k]);
    }
    if (!misureUsa) return;
    mostraDiametro(ComboBoxDiamStaffe, copia.diamStaffe);
    mostraDiametro(ComboBoxDiamReggiStaffe, copia.diamReggiStaffe);
}

double TDlgDatiArma::leggiDiametro(const QComboBox* lista, const CampoNumerico& campo) const {
    if (!misureUsa) return campo.leggiReale();
    // A size still on the one shown for the diameter keeps the diameter (16 mm
    // shows as the size of 15.875 mm).
    const int mostrato = indiceDiametroStandard(diametroStandardVicino(campo.valore));
    return lista->currentIndex() == mostrato ? campo.valore : diametroDaIndice(lista->currentIndex());
}

std::array<double, kMaxDiametriDisponibili> TDlgDatiArma::diametriMostrati() const {
    // Reads every slot as shown without writing the copy, so convalida can test the diameters
    // before leggiForm runs.
    std::array<double, kMaxDiametriDisponibili> d{};
    for (std::size_t k = 0; k < d.size(); ++k) d[k] = leggiDiametro(ComboBoxDiaACI[k], campiDiam[k]);
    return d;
}

// The pin fields follow the pin rule: minimum counts or maximum distances.
// What was typed under the other rule is kept in the working copy.
void TDlgDatiArma::impostaCampiPin() {
    const int metodo = RadioGroupMetSpi->indice();
    // The early return keeps repeated clicks on the same item, and clicks on the tie-shape group,
    // from rereading and reinitialising the fields.
    if (metodo == metodoPinMostrato) return;
    // The value is -1 only on the first call from the constructor, when the pin edits hold nothing
    // to read yet. Otherwise the values under the old rule go into the copy first.
    if (metodoPinMostrato >= 0) leggiCampiPin(metodoPinMostrato);
    const bool numero = metodo == kMetodoNumero;
    for (std::size_t k = 0; k < campiPin.size(); ++k) {
        const int i = static_cast<int>(k);
        LabelNSpill[k]->setText(testo(numero ? kChiaveNSpill1 + i : kChiaveDistSpill1 + i));
        if (numero) {
            const LimiteRegola& l = limite(kNumeriPin[k]);
            // Counts use 3 characters and no decimals, distances 6 characters and 2 decimals, each
            // with its member's rule range.
            campiPin[k].inizializza(EditNSpill[k], LabelNSpill[k], copia.*kNumeriPin[k], l.minimo, l.massimo, 3, 0);
        } else {
            const LimiteRegola& l = limite(kDistanzePin[k]);
            campiPin[k].inizializza(EditNSpill[k], LabelNSpill[k], copia.*kDistanzePin[k], l.minimo, l.massimo, 6, 2);
        }
    }
    metodoPinMostrato = metodo;
}

void TDlgDatiArma::leggiCampiPin(int metodo) {
    // The rule passed must be the one the fields were last initialised for; otherwise a count is
    // read into a distance member or the reverse.
    for (std::size_t k = 0; k < campiPin.size(); ++k) {
        if (metodo == kMetodoNumero)
            copia.*kNumeriPin[k] = campiPin[k].leggiIntero();
        else
            copia.*kDistanzePin[k] = campiPin[k].leggiReale();
    }
}

void TDlgDatiArma::leggiForm() {
    for (const Campo& c : campi) {
        // A set reale means a double member; if a list is set too, the value is a diameter read
        // from its list under US sizes.
        if (c.reale)
            copia.*c.reale = c.lista ? leggiDiametro(c.lista, c.campo) : c.campo.leggiReale();
        else
            copia.*c.intero = c.campo.leggiIntero();
    }
    copia.armSimmX = CheckBoxArmSimmX->isChecked();
    copia.armSimmY = CheckBoxArmSimmY->isChecked();
    copia.armUguale = CheckBoxArmUguale->isChecked();
    copia.simmSoloPilas = CheckSimmSoloPilas->isChecked();
    copia.nonArmaTg = CheckBoxNonArmaTg->isChecked();
    copia.insStaffe = CheckBoxInsStaffe->isChecked();
    copia.insPiegati = CheckBoxInsPiegati->isChecked();
    copia.dispStaffe = RadioGroupSov->indice();
    copia.uncino = RadioGroupUnc->indice();
    copia.formaLeg = RadioGroupFormaLeg->indice();
    copia.metSpi = RadioGroupMetSpi->indice();
    // The radio index matches metodoPinMostrato because every item click goes through
    // impostaCampiPin.
    leggiCampiPin(copia.metSpi);
    // Diameters are read last, sorted and filtered: numDiametri counts the slots kept, and the
    // zeros go to the end.
    copia.diametri = diametriMostrati();
    copia.numDiametri = filtraDiametri(copia.diametri);
}

bool TDlgDatiArma::controllaCampi() const {
    std::vector<const CampoNumerico*> daControllare;
    // Under US sizes the diameter edits are hidden and are not checked, neither the available ones
    // nor those in campi with a list. The pin fields are always checked.
    if (!misureUsa)
        for (const CampoNumerico& c : campiDiam) daControllare.push_back(&c);
    for (const Campo& c : campi)
        if (!(c.lista && misureUsa)) daControllare.push_back(&c.campo);
    for (const CampoNumerico& c : campiPin) daControllare.push_back(&c);
    // Stops at the first refused field, in the order the list was built.
    for (const CampoNumerico* c : daControllare) {
        if (c->controlla()) continue;
        // Show the page of the field to correct.
        if (TabSheetStaffe->isAncestorOf(c->edit))
            pagine->setCurrentWidget(TabSheetStaffe);
        else
            pagine->setCurrentWidget(TabSheetBarre);
        c->edit->setFocus();
        return false;
    }
    return true;
}

bool TDlgDatiArma::convalida() {
    if (!controllaCampi()) return false;
    auto diametri = diametriMostrati();
    // Checked on a scratch array before the copy is written: at least one diameter must be 5 mm or
    // more. On refusal the inputs are reset from the copy, which still holds the previous
    // diameters.
    if (filtraDiametri(diametri) == 0) {
        errore(kChiaveDiametriNonValidi);
        mostraDiametri();
        return false;
    }
    // From here on the copy holds the controls, even when a later check refuses.
    leggiForm();
    double massimo = 0.0;
    // The cover check runs only when the job's outline was passed. massimo receives the largest
    // cover allowed, which the message shows.
    if (forma && !copriferroAmmesso(copia.copriferro, *forma, massimo)) {
        errore(kChiaveCopriferroTroppoGrande, copia.copriferro, massimo);
        pagine->setCurrentWidget(TabSheetBarre);
        EditCopriferro->setFocus();
        return false;
    }
    // difettoTrasversale gives a message key, where 0 means no defect.
    if (const int difetto = difettoTrasversale(copia); difetto != 0) {
        errore(difetto);
        return false;
    }
    return true;
}

bool TDlgDatiArma::legaturePosabili() {
    // With no check given, every tie layout is accepted.
    if (!controlloLegature) return true;
    const RifiutoLegature rifiuto = controlloLegature(copia);
    if (rifiuto.messaggio.empty()) return true;
    erroreTesto(rifiuto.messaggio.c_str());
    // A field index outside the four pin fields only shows the message.
    if (rifiuto.campo >= 0 && rifiuto.campo < kNumPin) {
        pagine->setCurrentWidget(TabSheetStaffe);
        EditNSpill[static_cast<std::size_t>(rifiuto.campo)]->setFocus();
    }
    return false;
}

void TDlgDatiArma::ButtonOkClick() {
    // && runs the tie check only after convalida has written the copy, so it judges the edited
    // rules. chiudiOk gets what copiaSeDiversi returns from comparing the copy with the rules.
    if (convalida() && legaturePosabili()) chiudiOk(copiaSeDiversi<ValoriArma>(*arma, copia));
}

// Rules that OK would refuse for any job are not written as the defaults of
// new jobs; the ties of this job's outline are no matter of the defaults.
void TDlgDatiArma::ButtonSalvaDefClick() {
    if (convalida()) copia.salvaDefault();
}

void TDlgDatiArma::RadioGroupMetSpiClick() {
    impostaCampiPin();
}

void TDlgDatiArma::CheckBoxNonArmaTgClick() {
    // Ticking the box disables the transverse and stirrup groups; the ties group stays enabled.
    const bool attivo = !CheckBoxNonArmaTg->isChecked();
    EditInclinStaffe->setEnabled(attivo);
    GroupBoxArmaTrasv->setEnabled(attivo);
    GroupBoxStaff->setEnabled(attivo);
}
