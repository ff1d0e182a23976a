/*
 * Offers the calculation choices as a column of buttons. Each button sets the calculation method
 * and the job's design flags, runs the calculation and closes the menu as accepted. Only the
 * buttons that match the current global metodoCalcolo are enabled. Cancel rejects, and the help
 * button opens context kContestoAiuto. ruotaSez is a separate command that turns the section by an
 * angle asked of the user.
 */
#include "frame/gui/TDlgMenuCalc.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/CalcComm.h"
#include "frame/Calcoli.h"
#include "frame/RuotaSezione.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "frame/Quarvo2Base.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/gui/DialoghiInput.h"
#include "foundations/gui/Testo.h"
#include "foundations/gui/PrimoCampo.h"

namespace {
constexpr int kChiaveSostituzioneBarre = 20128;
constexpr int kAiutoRotazione = 120;
QString testo(int chiave) { return qs(caricaStringa(chiave)); }
}  // namespace

TDlgMenuCalc::TDlgMenuCalc(QWidget* owner, Quarvo2Base& w) : QDialog(owner), lavoro(w) {
    fuocoSulPrimoCampo(this);
    setWindowTitle(testo(20725));
    Label1 = new QLabel(testo(20726), this);
    Label2 = new QLabel(testo(20727), this);
    Label3 = new QLabel(testo(20728), this);
    ButtonPrSL = new QPushButton(testo(20729), this);
    ButtonVerTuttoSL = new QPushButton(testo(20730), this);
    ButtonVerBarProgStafSL = new QPushButton(testo(20731), this);
    ButtonVerTA = new QPushButton(testo(20732), this);
    ButtonPrTA = new QPushButton(testo(20733), this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    auto* l = new QVBoxLayout(this);
    for (QWidget* c : std::initializer_list<QWidget*>{Label1, Label2, Label3, ButtonPrSL, ButtonVerTuttoSL,
                                                      ButtonVerBarProgStafSL, ButtonVerTA, ButtonPrTA})
        l->addWidget(c);
    l->addLayout(rigaPulsanti({}, {ButtonCancel, ButtonHelp}));
    posizionaDialogo(this, nullptr, ButtonCancel, ButtonHelp);
    collegaAiuto(this, ButtonHelp, [this] { lavoro.aiutoContesto(kContestoAiuto); });
    // Method 1 enables the first three buttons; any other value enables the last two.
    const bool statiLimite = metodoCalcolo == 1;
    for (QPushButton* b : {ButtonPrSL, ButtonVerTuttoSL, ButtonVerBarProgStafSL}) b->setEnabled(statiLimite);
    for (QPushButton* b : {ButtonVerTA, ButtonPrTA}) b->setEnabled(!statiLimite);
    // The arguments are method, bar design, stirrup design and whether to ask first. The two
    // buttons that pass staffe -1 leave progettoStaffe unchanged.
    connect(ButtonPrSL, &QPushButton::clicked, this, [this] { esegui(1, 1, 1, true); });
    connect(ButtonVerTuttoSL, &QPushButton::clicked, this, [this] { esegui(1, 0, 0, false); });
    connect(ButtonVerBarProgStafSL, &QPushButton::clicked, this, [this] { esegui(1, 0, 1, false); });
    connect(ButtonVerTA, &QPushButton::clicked, this, [this] { esegui(0, 0, -1, false); });
    connect(ButtonPrTA, &QPushButton::clicked, this, [this] { esegui(0, 1, -1, false); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TDlgMenuCalc::esegui(int metodo, int barre, int staffe, bool chiediSostituzione) {
    // The menu is hidden first so it is out of sight during the question and the calculation.
    // Hiding also stores its position through hideEvent.
    hide();
    // The question is asked only when the job asks for it and already has bars. Any answer but Yes
    // shows the menu again and changes nothing.
    if (chiediSostituzione && lavoro.chiediSostituzioneBarre && lavoro.ferri && lavoro.ferri->numFerri > 0 &&
        domandaNo(kChiaveSostituzioneBarre) != Id::Yes) {
        show();
        return;
    }
    // The method and flags are set before eseguiCalcolo, which receives the job with them.
    metodoCalcolo = metodo;
    lavoro.progettoBarre = barre;
    if (staffe >= 0) lavoro.progettoStaffe = staffe;
    avvisoDisposizioneBarre = 1;
    eseguiCalcolo(lavoro);
    // Accept is reached only after eseguiCalcolo returns.
    accept();
}

void TDlgMenuCalc::hideEvent(QHideEvent* e) {
    salvaPosizioneDialogo(this);
    QDialog::hideEvent(e);
}

void ruotaSez(QWidget* owner, Quarvo2Base& lavoro) {
    // Without a section, or with a section of no vertices, the command does nothing.
    if (!lavoro.formaSez || lavoro.formaSez->numVertici == 0) return;
    double gradi = 0;
    // The section turns only when chiediRotazione returns true; gradi starts at 0.
    if (chiediRotazione(owner, kAiutoRotazione, gradi)) ruotaSezione(lavoro, gradi);
}
