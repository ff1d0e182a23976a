/*
 * Options dialog for the code, common, limit-state and allowable-stress settings, built on
 * DialogoOpzioni's working copy and tab layout. mostraDati fills the controls from the copy.
 * RadioGroupNormeTecnicheClick enables the seismic choices and sets the texts that depend on the
 * code. leggiForm writes the controls back, mapping radio indexes to the stored values.
 * accettabile refuses out-of-range fields, and a seismic analysis that the allowable-stress method
 * does not accept under the chosen code.
 */
#include "model/gui/TDlgDatiOpzioni.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>
#include <initializer_list>

#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/TestoNumerico.h"
#include "foundations/gui/ImpostaControlli.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveTensioniAmmissibili = 20162;

// The value of metodoCalcolo for the allowable-stress method, tested by accettabile.
constexpr int kMetodoTensioniAmmissibili = 0;

// Pages.
constexpr int kChiavePaginaNormativa = 20808;
constexpr int kChiavePaginaComuni = 20753;
constexpr int kChiavePaginaStatiLimite = 20780;
constexpr int kChiavePaginaTensioni = 20798;

// Code and seismicity.
constexpr int kChiaveNormeTecniche = 20809;  // items follow
// Code items are indexed as the stored norma; values from kNormaDM96 up to, but not including,
// this count are accepted.
constexpr int kNumeroNorme = 4;
constexpr int kChiaveTipoAnalisi = 20815;  // items follow
constexpr int kChiaveNormSism = 20818;     // items follow
constexpr int kChiaveCir65 = 20821;
constexpr int kChiaveClassDutt = 20822;  // items follow

// Common options.
constexpr int kChiaveElemCostr = 20754;  // items follow
constexpr int kChiaveTipoTrave = 20759;  // items follow
constexpr int kChiavePosSezDM96 = 20762;
constexpr int kChiavePosSezNTC = 20765;
constexpr int kChiaveCarConc = 20768;   // items follow
constexpr int kChiaveSollNote = 20771;  // items follow
// Items of the known-loads group, stored as 1 up to this count.
constexpr int kNumeroAssiSoll = 3;
constexpr int kChiaveArmInf = 20775;
constexpr int kChiaveRappMNLim = 20778;
constexpr int kChiaveLungLibera = 20779;

// Limit states.
constexpr int kChiaveVerifEcc = 20782;
constexpr int kChiaveVerifEccSoloPil = 20783;
constexpr int kChiaveTrasDiag = 20784;
constexpr int kChiaveConsidFatica = 20785;
constexpr int kChiaveAmbienteDM96 = 20786;
constexpr int kChiaveAmbienteNTC = 20787;
constexpr int kChiaveVociAmbienteDM96 = 20788;
constexpr int kChiaveVociAmbienteNTC = 20791;
constexpr int kNumeroAmbienti = 3;
constexpr int kChiaveSensibArma = 20794;  // items follow

// Allowable stresses.
constexpr int kChiaveTgTorSezInt = 20807;

// Numeric fields.
constexpr int kLunghezzaRappMN = 5;
constexpr int kDecimaliRappMN = 0;
constexpr int kLunghezzaLungLibera = 6;
constexpr int kDecimaliLungLibera = 1;

// Radio items of the two-way choices.
constexpr int kVoceSi = 0;
constexpr int kVoceNo = 1;
constexpr int kVoceSismica = 1;
constexpr int kVoceOrdinanza = 1;
// Stored section positions: the yes item saves 1 and the no item saves 3.
constexpr int kPosSezEstremita = 1;
constexpr int kPosSezIntermedia = 3;

// A group whose items follow its title's key.
GruppoRadio* gruppo(int chiaveTitolo, int voci) {
    // The items take the keys right after the title's key.
    return gruppoRadio(chiaveTitolo, chiaveTitolo + 1, voci);
}

// Title and items of a group whose texts follow the code.
void testiGruppo(GruppoRadio* g, int chiaveTitolo, int chiavePrimaVoce) {
    // Changes only the texts; the items and the selection stay as they are.
    g->setTitle(testoChiave(chiaveTitolo));
    for (int i = 0; i < g->numeroVoci(); ++i) g->voce(i)->setText(testoChiave(chiavePrimaVoce + i));
}

int voceDaZero(int valore) {
    // Any non-zero value selects item 1.
    return valore == 0 ? 0 : 1;
}

int spunta(const QCheckBox* c) {
    return c->isChecked() ? 1 : 0;
}

// The field's value: the one shown unless the text was changed, so that an
// untouched field does not round the stored value to the decimals shown.
double valoreCampo(const CampoNumerico& campo, double attuale) {
    if (campo.edit->text() == qs(testoNumero(attuale, campo.decimali))) return attuale;
    return campo.leggiReale();
}

int normSismDaNorma(int norma) {
    // Codes other than DM96 fix the seismic rule: kNormaNTC2005 gives the ordinance, kNormaNTC2008
    // its own rule, and every other index kSismNTC2018.
    switch (norma) {
        case kNormaNTC2005:
            return kSismOrdinanza3274;
        case kNormaNTC2008:
            return kSismNTC2008;
        default:
            return kSismNTC2018;
    }
}

QVBoxLayout* colonna(QWidget* pagina, std::initializer_list<QWidget*> controlli) {
    // Returned so callers can add a stretch below the controls.
    auto* l = new QVBoxLayout(pagina);
    for (QWidget* c : controlli) l->addWidget(c);
    return l;
}

void collegaVoci(GruppoRadio* g, QObject* destinatario, const std::function<void()>& azione) {
    for (int i = 0; i < g->numeroVoci(); ++i)
        QObject::connect(g->voce(i), &QRadioButton::clicked, destinatario, azione);
}

}  // namespace

TDlgDatiOpzioni::TDlgDatiOpzioni(QWidget* owner, DatiOpzioni* opzioni) : DialogoOpzioni(owner, opzioni) {
    TabSheet1 = creaPaginaNormativa();
    TabSheet2 = creaPaginaComuni();
    TabSheet3 = creaPaginaStatiLimite();
    TabSheet4 = creaPaginaTensioni();
    // impagina adds the tabs in this order and shows the first one.
    impagina({{TabSheet1, kChiavePaginaNormativa},
              {TabSheet2, kChiavePaginaComuni},
              {TabSheet3, kChiavePaginaStatiLimite},
              {TabSheet4, kChiavePaginaTensioni}});

    // The controls take the copy's values before the handlers run, since the handlers read the
    // radio indexes to set enabling and texts. The connections follow, so the setup fires none of
    // them.
    mostraDati();
    RadioGroupNormeTecnicheClick();
    RadioGroupElemCostrClick();

    // The code, the analysis type and the seismic rule all decide the same enabling, so each of
    // their items runs the same refresh.
    const auto aggiorna = [this] { RadioGroupNormeTecnicheClick(); };
    collegaVoci(RadioGroupNormeTecniche, this, aggiorna);
    collegaVoci(RadioGroupTipoAnalisi, this, aggiorna);
    collegaVoci(RadioGroupNormSism, this, aggiorna);
    collegaVoci(RadioGroupElemCostr, this, [this] { RadioGroupElemCostrClick(); });
}

int TDlgDatiOpzioni::inputDati(DatiOpzioni& opzioni, QWidget* owner) {
    TDlgDatiOpzioni dlg(owner, &opzioni);
    return dlg.exec();
}

QWidget* TDlgDatiOpzioni::creaPaginaNormativa() {
    auto* p = new QWidget;
    RadioGroupNormeTecniche = gruppo(kChiaveNormeTecniche, kNumeroNorme);
    RadioGroupTipoAnalisi = gruppo(kChiaveTipoAnalisi, 2);
    RadioGroupNormSism = gruppo(kChiaveNormSism, 2);
    // Controls made without a parent take the page as parent once the column layout on it adds
    // them.
    CheckBoxCir65 = new QCheckBox(testoChiave(kChiaveCir65));
    RadioGroupClassDutt = gruppo(kChiaveClassDutt, 2);
    colonna(p, {RadioGroupNormeTecniche, RadioGroupTipoAnalisi, RadioGroupNormSism, CheckBoxCir65,
                RadioGroupClassDutt})
        ->addStretch();
    return p;
}

QWidget* TDlgDatiOpzioni::creaPaginaComuni() {
    auto* p = new QWidget;
    RadioGroupElemCostr = gruppo(kChiaveElemCostr, 2);
    RadioGroupTipoTrave = gruppo(kChiaveTipoTrave, 2);
    // The title and items start as the DM96 texts; RadioGroupNormeTecnicheClick swaps them for the
    // NTC ones.
    RadioGroupPosSez = gruppo(kChiavePosSezDM96, 2);
    RadioGroupCarConc = gruppo(kChiaveCarConc, 2);
    RadioGroupSollNote = gruppo(kChiaveSollNote, kNumeroAssiSoll);
    CheckBoxflagArmInf = new QCheckBox(testoChiave(kChiaveArmInf));
    LabelrappMNLim = new QLabel(testoChiave(kChiaveRappMNLim));
    // One message key serves both labels, with the axis letters passed as arguments.
    LabelLungLiberaInflessX = new QLabel(qs(leggiMessaggio(kChiaveLungLibera, "X", "x")));
    LabelLungLiberaInflessY = new QLabel(qs(leggiMessaggio(kChiaveLungLibera, "Y", "y")));
    EditrappMNLim = new QLineEdit;
    EditLungLiberaInflessX = new QLineEdit;
    EditLungLiberaInflessY = new QLineEdit;

    auto* griglia = new QGridLayout(p);
    griglia->addWidget(RadioGroupElemCostr, 0, 0);
    griglia->addWidget(RadioGroupTipoTrave, 0, 1);
    griglia->addWidget(RadioGroupPosSez, 1, 0);
    griglia->addWidget(RadioGroupCarConc, 1, 1);
    griglia->addWidget(RadioGroupSollNote, 2, 0, 1, 2);
    griglia->addWidget(CheckBoxflagArmInf, 3, 0, 1, 2);
    auto* campi = new QGridLayout;
    campi->addWidget(LabelrappMNLim, 0, 0);
    campi->addWidget(EditrappMNLim, 0, 1);
    campi->addWidget(LabelLungLiberaInflessX, 1, 0);
    campi->addWidget(EditLungLiberaInflessX, 1, 1);
    campi->addWidget(LabelLungLiberaInflessY, 2, 0);
    campi->addWidget(EditLungLiberaInflessY, 2, 1);
    griglia->addLayout(campi, 4, 0, 1, 2);
    // Row 5 takes the spare height, keeping the controls at the top.
    griglia->setRowStretch(5, 1);
    return p;
}

QWidget* TDlgDatiOpzioni::creaPaginaStatiLimite() {
    auto* p = new QWidget;
    // The texts of these three boxes and of the environment items depend on the code and are set
    // by RadioGroupNormeTecnicheClick.
    CheckBoxflagEccAgg = new QCheckBox;
    CheckBoxVerifEcc = new QCheckBox;
    CheckBoxVerifEccSoloPil = new QCheckBox;
    CheckBoxflagTrasDiag = new QCheckBox(testoChiave(kChiaveTrasDiag));
    CheckBoxConsidFatica = new QCheckBox(testoChiave(kChiaveConsidFatica));
    RadioGroupAmbiente = new GruppoRadio;
    // Three blank items; mostraDati selects one and the handler names them.
    for (int i = 0; i < kNumeroAmbienti; ++i) RadioGroupAmbiente->aggiungiVoce(QString());
    RadioGroupSensibArma = gruppo(kChiaveSensibArma, 2);
    colonna(p, {CheckBoxflagEccAgg, CheckBoxVerifEcc, CheckBoxVerifEccSoloPil, CheckBoxflagTrasDiag,
                CheckBoxConsidFatica, RadioGroupAmbiente, RadioGroupSensibArma})
        ->addStretch();
    return p;
}

QWidget* TDlgDatiOpzioni::creaPaginaTensioni() {
    auto* p = new QWidget;
    CheckBoxTgTorSezInt = new QCheckBox(testoChiave(kChiaveTgTorSezInt));
    colonna(p, {CheckBoxTgTorSezInt})->addStretch();
    return p;
}

void TDlgDatiOpzioni::mostraDati() {
    const DatiOpzioni& c = copia;
    // A code outside the known range selects no item (index -1).
    const bool normaItaliana = c.norma >= kNormaDM96 && c.norma < kNumeroNorme;
    RadioGroupNormeTecniche->impostaIndice(normaItaliana ? c.norma : -1);
    RadioGroupTipoAnalisi->impostaIndice(voceDaZero(c.tipoAnalisi));
    RadioGroupNormSism->impostaIndice(voceDaZero(c.normSism));
    CheckBoxCir65->setChecked(c.cir65 != 0);
    RadioGroupClassDutt->impostaIndice(voceDaZero(c.classDutt));

    // elemCostr 1 shows the yes item; any other value shows no.
    RadioGroupElemCostr->impostaIndice(c.elemCostr == 1 ? kVoceSi : kVoceNo);
    RadioGroupTipoTrave->impostaIndice(voceDaZero(c.tipoTrave));
    // Any position other than the ends shows the no item, which leggiForm stores as 3; for
    // example, a stored 2 is saved back as 3 on OK.
    RadioGroupPosSez->impostaIndice(c.posSez == kPosSezEstremita ? kVoceSi : kVoceNo);
    RadioGroupCarConc->impostaIndice(c.carConc != 0 ? kVoceSi : kVoceNo);
    // Stored values 1 to 3 map to items 0 to 2.
    RadioGroupSollNote->impostaIndice(c.sollNote - 1);
    CheckBoxflagArmInf->setChecked(c.flagArmInf != 0);
    campoRappMNLim.inizializza(EditrappMNLim, LabelrappMNLim, c.rappMNLim, kRappMNMinimo, kRappMNMassimo,
                               kLunghezzaRappMN, kDecimaliRappMN);
    campoLungX.inizializza(EditLungLiberaInflessX, LabelLungLiberaInflessX, c.lungLiberaInflessX, kLungLiberaMinima,
                           kLungLiberaMassima, kLunghezzaLungLibera, kDecimaliLungLibera);
    campoLungY.inizializza(EditLungLiberaInflessY, LabelLungLiberaInflessY, c.lungLiberaInflessY, kLungLiberaMinima,
                           kLungLiberaMassima, kLunghezzaLungLibera, kDecimaliLungLibera);

    CheckBoxflagEccAgg->setChecked(c.flagEccAgg != 0);
    CheckBoxVerifEcc->setChecked(c.verifEcc != 0);
    CheckBoxVerifEccSoloPil->setChecked(c.verifEccSoloPil != 0);
    CheckBoxflagTrasDiag->setChecked(c.flagTrasDiag != 0);
    CheckBoxConsidFatica->setChecked(c.considFatica != 0);
    // Values 0 and 1 select their own items; every other value selects the third.
    RadioGroupAmbiente->impostaIndice(c.ambiente == 0 ? 0 : (c.ambiente == 1 ? 1 : 2));
    RadioGroupSensibArma->impostaIndice(voceDaZero(c.sensibArma));

    CheckBoxTgTorSezInt->setChecked(c.tgTorSezInt != 0);
}

void TDlgDatiOpzioni::RadioGroupNormeTecnicheClick() {
    const int norma = RadioGroupNormeTecniche->indice();
    const bool sismica = RadioGroupTipoAnalisi->indice() == kVoceSismica;
    // Under DM96 the seismic rule counts only for a seismic analysis; Cir65 goes with the other
    // rule, and the ductility class with the ordinance. For example, a seismic analysis with the
    // ordinance item enables the rule and the class and disables Cir65.
    if (norma == kNormaDM96) {
        const bool ordinanza = RadioGroupNormSism->indice() == kVoceOrdinanza;
        RadioGroupNormSism->setEnabled(sismica);
        CheckBoxCir65->setEnabled(sismica && !ordinanza);
        RadioGroupClassDutt->setEnabled(sismica && ordinanza);
        testiGruppo(RadioGroupAmbiente, kChiaveAmbienteDM96, kChiaveVociAmbienteDM96);
        testiGruppo(RadioGroupPosSez, kChiavePosSezDM96, kChiavePosSezDM96 + 1);
    } else {
        RadioGroupNormSism->setEnabled(false);
        CheckBoxCir65->setEnabled(false);
        RadioGroupClassDutt->setEnabled(sismica);
        testiGruppo(RadioGroupAmbiente, kChiaveAmbienteNTC, kChiaveVociAmbienteNTC);
        testiGruppo(RadioGroupPosSez, kChiavePosSezNTC, kChiavePosSezNTC + 1);
    }
    // The code's minimum-eccentricity text goes into both eccentricity boxes.
    const char* eccMinima = testoEccMinimaOpzioni(norma);
    CheckBoxflagEccAgg->setText(qs(leggiMessaggio(kChiaveOpzioneEccAggiuntiva, eccMinima)));
    CheckBoxVerifEcc->setText(qs(leggiMessaggio(kChiaveVerifEcc, eccMinima)));
    CheckBoxVerifEccSoloPil->setText(testoChiave(kChiaveVerifEccSoloPil));
}

void TDlgDatiOpzioni::RadioGroupElemCostrClick() {
    // The beam type counts only when the yes item is chosen.
    RadioGroupTipoTrave->setEnabled(RadioGroupElemCostr->indice() == kVoceSi);
}

void TDlgDatiOpzioni::leggiForm() {
    DatiOpzioni& c = copia;
    const int norma = RadioGroupNormeTecniche->indice();
    // An index outside the codes reports an error and leaves norma and normSism as they were.
    if (norma >= kNormaDM96 && norma < kNumeroNorme) {
        c.norma = norma;
        // Only DM96 reads the seismic rule from its group; the other codes store the rule that
        // normSismDaNorma derives.
        c.normSism = norma == kNormaDM96 ? RadioGroupNormSism->indice() : normSismDaNorma(norma);
    } else {
        segnalaErrore(0, "TDlgDatiOpzioni::leggiForm() 2");
    }
    c.tipoAnalisi = RadioGroupTipoAnalisi->indice();
    c.cir65 = static_cast<std::uint8_t>(spunta(CheckBoxCir65));
    c.classDutt = RadioGroupClassDutt->indice();

    c.elemCostr = RadioGroupElemCostr->indice() == kVoceSi ? 1 : 0;
    c.tipoTrave = RadioGroupTipoTrave->indice();
    c.posSez = RadioGroupPosSez->indice() == kVoceSi ? kPosSezEstremita : kPosSezIntermedia;
    c.carConc = RadioGroupCarConc->indice() == kVoceSi ? 1 : 0;
    const int assi = RadioGroupSollNote->indice();
    // Items 0 to 2 are stored as 1 to 3; with no item chosen, an error is reported and the old
    // value stays.
    if (assi >= 0 && assi < kNumeroAssiSoll)
        c.sollNote = assi + 1;
    else
        segnalaErrore(0, "TDlgDatiOpzioni::leggiForm() 1");
    c.flagArmInf = spunta(CheckBoxflagArmInf);
    // valoreCampo keeps stored values that the shown decimals would round.
    c.rappMNLim = valoreCampo(campoRappMNLim, c.rappMNLim);
    c.lungLiberaInflessX = valoreCampo(campoLungX, c.lungLiberaInflessX);
    c.lungLiberaInflessY = valoreCampo(campoLungY, c.lungLiberaInflessY);

    c.flagEccAgg = spunta(CheckBoxflagEccAgg);
    c.verifEcc = static_cast<std::uint8_t>(spunta(CheckBoxVerifEcc));
    c.verifEccSoloPil = static_cast<std::uint8_t>(spunta(CheckBoxVerifEccSoloPil));
    c.flagTrasDiag = spunta(CheckBoxflagTrasDiag);
    c.considFatica = static_cast<std::uint8_t>(spunta(CheckBoxConsidFatica));
    c.ambiente = RadioGroupAmbiente->indice();
    c.sensibArma = RadioGroupSensibArma->indice();

    c.tgTorSezInt = static_cast<std::uint8_t>(spunta(CheckBoxTgTorSezInt));
}

bool TDlgDatiOpzioni::accettabile() {
    // The numeric fields are checked first, and each controlla shows its own message.
    for (const CampoNumerico* campo : {&campoRappMNLim, &campoLungX, &campoLungY})
        if (!campo->controlla()) return false;
    const bool sismica = RadioGroupTipoAnalisi->indice() == kVoceSismica;
    const bool ordinanza = RadioGroupNormSism->indice() == kVoceOrdinanza;
    const bool dm96 = RadioGroupNormeTecniche->indice() == kNormaDM96;
    // The allowable-stress method accepts a seismic analysis only under DM96 with the
    // non-ordinance rule. For example, a seismic analysis under an NTC code is refused and the
    // dialog stays open.
    if (metodoCalcolo == kMetodoTensioniAmmissibili && sismica && (!dm96 || ordinanza)) {
        errore(kChiaveTensioniAmmissibili);
        return false;
    }
    return true;
}
