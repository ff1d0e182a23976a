#include "frame/gui/TQuarvo2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QDockWidget>
#include <QMenu>
#include <QPointer>
#include <QKeyEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusTipEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QToolBar>

#include "drawings/EsecSez.h"
#include "drawings/gui/StampaQt.h"
#include "drawings/gui/TDlgCadEsecOGL.h"
#include "frame/gui/TDlgMenuCalc.h"
#include "foundations/FDC.h"
#include "foundations/Globali.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/gui/AttesaPittura.h"
#include "foundations/gui/BoxMessaggi.h"
#include "foundations/gui/InputInterattivoQt.h"
#include "foundations/gui/PaintBox.h"
#include "foundations/gui/TDlgQuadro.h"
#include "frame/CommonQvoDrv.h"
#include "frame/ConfigQuarvo.h"
#include "frame/ControlliCalcolo.h"
#include "model/DatiCad.h"
#include "frame/Edizione.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/TDlgSelezDir.h"
#include "platform/gui/Percorsi.h"
#include "frame/gui/TDlgConfQvoDrv.h"
#include "reports/gui/TDlgEditorRtf.h"
#include "model/gui/DialoghiInput.h"
#include "frame/gui/FinestraGuida.h"
#include "frame/gui/ConsegnaTasti.h"
#include "frame/gui/RitornoAllaPrincipale.h"
#include "frame/gui/TDlgDatiCad.h"
#include "frame/gui/TDlgDatiCreazLavoro.h"
#include "frame/gui/TDlgOpziStamRel.h"
#include "frame/gui/TDlgParamVisib.h"
#include "frame/gui/TDlgRotOrig.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "materials/gui/TDlgDatiMateriali.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/gui/TDlgDatiArma.h"
#include "model/gui/TDlgDatiOpzioni.h"
#include "model/gui/TDlgDatiOpzioniACI.h"
#include "model/gui/TDlgDatiPrez.h"
#include "model/gui/TDlgSollec2.h"
#include "foundations/FileIni.h"
#include "platform/gui/ApplicazioniDesktop.h"
#include "platform/gui/BarraStato.h"
#include "foundations/gui/CursoriSchermo.h"
#include "platform/gui/GestoreBarre.h"
#include "foundations/gui/Testo.h"
#include "reports/OutSezRtfS.h"
#include "reports/gui/ImmagineSezione.h"
#include "reports/gui/TDlgOutTens.h"

namespace {

// World window of the drawing device before the first fit.
constexpr double kFinestraIniziale = 20.0;
constexpr int kLarghezzaIniziale = 1024;
constexpr int kAltezzaIniziale = 700;
constexpr int kMaxParametro = 259;

// Cursors of the view commands and of the interactive input, by number.
constexpr int kCursoreZoomDinamico = 5;
constexpr int kCursoreRuota = 6;
constexpr int kCursorePan1 = 7;
constexpr int kCursorePan2 = 8;
constexpr int kCursoreCroce = 9;

}  // namespace

TQuarvo2::TQuarvo2(QWidget* owner) : ProgGen(owner) {
    const RigaEdizione& riga = rigaEdizione(edizione);
    estLavoro = riga.estLavoro;
    estDati = riga.estDati;
    fileIni = riga.fileIni;
    nomeProgramma = riga.nomeProgramma;
    // The command-line argument handed over by the entry point.
    const std::string parametro =
        FileIni(kFileIniParametri).leggiStringa(kSezioneParametri, kChiaveParametro).substr(0, kMaxParametro);
    FileIni(fileIni).scriviStringa(kSezioneParametri, kChiaveParametro, parametro);
    resize(kLarghezzaIniziale, kAltezzaIniziale);

    creaComponenti();
    new RitornoAllaPrincipale(this);
    new ConsegnaTasti(this);
    dispositivo = std::make_unique<FDC>(this, &PaintBox1->tela(), -kFinestraIniziale, kFinestraIniziale,
                                        kFinestraIniziale, -kFinestraIniziale);
    fdc = dispositivo.get();
    fdc->soloXY = 1;
    inputInterattivo = new InputInterattivoQt(this, PaintBox1, fdc, [this](int c) { aiutoContesto(c); });
    inputInterattivo->richiestaFinita = [this] { pulisciCoordinate(); };
    impostaAiutoProgramma([finestra = QPointer<TQuarvo2>(this)](int c) {
        if (finestra) finestra->aiutoContesto(c);
    });
    fdc->piattaformaInput = inputInterattivo;
    impostaAmbiente();
    registraCursori();
    modoRidisegno = 2;
    calcoloInSuccessione = 0;
    inSuccessione = 0;
    creaOggettiLavoro();
    vistaEsec = std::make_unique<TVistaEsec>();
    formaSez->fdc = fdc;
    ferri->fdc = fdc;
    // In front of the drawing's window when it asks, else of the main window.
    esecSez->finestraRotazioneOrigine = [this](DatiCad& d) {
        auto* finestra = dynamic_cast<QWidget*>(esecSez->finestra);
        return inputRotazioneOrigine(d, finestra != nullptr ? finestra : this);
    };
    stampanti = std::make_unique<StampantiQt>();
    esecSez->stampanti = stampanti.get();
    esecSez->creaFinestra = [this](EsecBase& e) { return creaFinestraEsecutivo(e); };
    outSez->preparaImmagineSez = [this] { return salvaImmagineSezione(*PaintBox1, *fdc, cartellaProgramma); };
    // Every road to the results shows the same window: the menu command and
    // the results in succession after a calculation.
    outSez->apriEditorRelazione = [this](const std::string& percorso, bool modale) {
        apriEditorRtf(percorso, modale, outSez.get());
    };
    outSez->mostraFinestraRisultati = [this] {
        TDlgOutTens finestra(finestraAttiva(this), outSez.get());
        finestra.exec();
    };
    creaBarre();
    impostaComandi();
    collegaGestori();
    BarreStrumenti->caricaLayoutIni(kFileIniBarre);
}

std::unique_ptr<FinestraEsecutivo> TQuarvo2::creaFinestraEsecutivo(EsecBase& produttore) {
    auto f = std::make_unique<TDlgCadEsecOGL>(this, produttore, this);
    f->pulisciStatoProprietario = [this] {
        if (StatusBar != nullptr) StatusBar->impostaTesto(0, QString());
    };
    return f;
}

TQuarvo2::~TQuarvo2() {
    // A run that ends during graphic editing keeps the user's arrangement.
    if (!layoutBarre.isEmpty()) ripristinaLayoutBarre();
    BarreStrumenti->salvaLayoutIni(kFileIniBarre);
    if (formaSez) formaSez->fdc = nullptr;
    if (ferri) ferri->fdc = nullptr;
    if (fdc) fdc->piattaformaInput = nullptr;
    delete inputInterattivo;
    inputInterattivo = nullptr;
    vistaEsec.reset();
    fdc = nullptr;
    dispositivo.reset();
    distruggiOggettiLavoro();
    chiusura();
}

void TQuarvo2::creaComponenti() {
    PaintBox1 = new PaintBox(this);
    PaintBox1->setObjectName("PaintBox1");
    PaintBox1->setCursor(Qt::ArrowCursor);
    // The keyboard of the window is in the drawing (see event()).
    PaintBox1->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(PaintBox1);
    StatusBar = new BarraStato(this);
    StatusBar->setObjectName("StatusBar");
    setStatusBar(StatusBar);
    // The side panel: an empty strip beside the drawing, shown, as wide and
    // on the side the display settings say; neither moved, floated nor
    // closed on its own (it follows the settings only).
    PanelLato = new QDockWidget(this);
    PanelLato->setObjectName("PanelLato");
    PanelLato->setFeatures(QDockWidget::NoDockWidgetFeatures);
    auto* senzaTitolo = new QWidget(PanelLato);
    senzaTitolo->setFixedSize(0, 0);
    PanelLato->setTitleBarWidget(senzaTitolo);
    auto* fondoPannello = new QWidget(PanelLato);
    fondoPannello->setAutoFillBackground(true);
    // An empty layout: the panel's least size is none (a widget without one
    // reports no size at all, which the dock cannot lay out).
    new QVBoxLayout(fondoPannello);
    PanelLato->setWidget(fondoPannello);
    addDockWidget(Qt::RightDockWidgetArea, PanelLato);
    PanelLato->hide();
    TimerBackup = new QTimer(this);
    TimerBanner = new QTimer(this);
    TimerBanner->setInterval(kMsTimerBanner);
    TimerRinvioAutosave = new QTimer(this);
    TimerRinvioAutosave->setSingleShot(true);
    connect(TimerBackup, &QTimer::timeout, this, [this] { TimerBackupTimer(); });
    connect(TimerRinvioAutosave, &QTimer::timeout, this, [this] { TimerBackupTimer(); });
    connect(TimerBanner, &QTimer::timeout, this, [this] { TimerBannerTimer(); });
    connect(PaintBox1, &PaintBox::disegno, this, [this] { PaintBox1Paint(); });
    connect(PaintBox1, &PaintBox::ridimensionato, this, [this] { FormResize(); });
    connect(
        PaintBox1, &PaintBox::mousePremuto, this,
        [this](Qt::MouseButton b, Qt::KeyboardModifiers k, int x, int y) { PaintBox1MouseDown(b, k, x, y); });
    connect(PaintBox1, &PaintBox::mouseMosso, this,
            [this](Qt::KeyboardModifiers k, int x, int y) { PaintBox1MouseMove(k, x, y); });
    connect(
        PaintBox1, &PaintBox::mouseRilasciato, this,
        [this](Qt::MouseButton b, Qt::KeyboardModifiers k, int x, int y) { PaintBox1MouseUp(b, k, x, y); });
    BarreStrumenti = std::make_unique<GestoreBarre>(this);
    impostaTimerBackup(intervalloAutosaveMs(minutiAutosave));
    TimerBanner->start();
}

void TQuarvo2::registraCursori() {
    registraCursore(kCursoreZoomDinamico, QCursor(Qt::SizeVerCursor));
    registraCursore(kCursoreRuota, QCursor(Qt::SizeAllCursor));
    registraCursore(kCursorePan1, QCursor(Qt::OpenHandCursor));
    registraCursore(kCursorePan2, QCursor(Qt::ClosedHandCursor));
    registraCursore(kCursoreCroce, QCursor(Qt::CrossCursor));
    PaintBox1->setCursor(Qt::ArrowCursor);
}

void TQuarvo2::mostraAllAvvio() {
    avvioMassimizzato = true;
    // The window comes up as the start leaves it, and is painted before the
    // start asks anything (the settings of a first start, a job that cannot
    // be opened): a box over a window not yet mapped stands on an empty
    // screen.
    applicaStatoFinestra(statoFinestraAvvio());
    attesaPrimaPittura = true;
    mostraDipinta(this, PaintBox1, kAttesaPrimaPitturaMs);
    attesaPrimaPittura = false;
    if (!mostrato) FormShow();
}

void TQuarvo2::showEvent(QShowEvent* e) {
    ProgGen::showEvent(e);
    if (!mostrato && !attesaPrimaPittura) FormShow();
}

void TQuarvo2::FormShow() {
    if (fdc) fdc->pronto = 1;
    comandi->avvioInterfaccia();
    aggiornaPannello();
    abilitaComandiMetodo();
    applicaStileBarre(stileBarre);
    if (QToolBar* vista = BarreStrumenti->barra(1)) vista->hide();
    promemoriaPendente = 1;
    mostrato = 1;
}

void TQuarvo2::closeEvent(QCloseEvent* e) {
    // An open section or bar editor holds changes not confirmed yet, already
    // in the job's records: a save asked now would write them. As the menu's
    // Exit, disabled meanwhile, the window closes only once the editor has
    // ended with OK or Cancel; the editor comes to the front (not while one
    // of its tools runs, which has the drawing to itself).
    if (QWidget* editore = editoreAperto()) {
        if (editore->isVisible()) mostraAttiva(editore);
        e->ignore();
        return;
    }
    // The report editor closes with the window: its unsaved changes are asked for first.
    if (editorRelazioni && editorRelazioni->isVisible() && !editorRelazioni->chiediSalvataggio()) {
        e->ignore();
        return;
    }
    if (!comandi->chiusuraRichiesta()) {
        e->ignore();
        return;
    }
    // No paint while the window is torn down.
    if (fdc) fdc->pronto = 0;
    if (eSenzanome()) eliminaLavoro(fileLavoro);
    e->accept();
}

bool TQuarvo2::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    // Made active with no control of its own holding the keyboard (at its
    // first show, after a tool window it opened has closed), the window
    // gives it to the drawing: the keys the user presses reach the window.
    if (e->type() == QEvent::WindowActivate && PaintBox1 != nullptr && focusWidget() == nullptr)
        PaintBox1->setFocus(Qt::ActiveWindowFocusReason);
    return ProgGen::event(e);
}

void TQuarvo2::impostaVistaSezione() {
    if (formaSez) formaSez->impostaVista();
}

ContestoEditore TQuarvo2::contestoEditore() {
    ContestoEditore c;
    c.servizi = this;
    c.lavoro = &lavoro;
    c.fdc = fdc;
    c.modoRidisegno = &modoRidisegno;
    c.lavoroPresente = &lavoroPresente;
    c.iniziaModoGrafico = [this](int conBarre) { iniziaModoGrafico(conBarre); };
    c.terminaModoGrafico = [this](int conBarre) { terminaModoGrafico(conBarre); };
    c.mostraBarraVista = [this](bool on) { mostraBarraVista(on); };
    c.abilitaBarre = [this](bool on) {
        abilitaBarraStandard(on);
        abilitaBarraDati(on);
        abilitaBarraCalcoli(on);
        abilitaBarraRisultati(on);
        abilitaBarraVista(on);
    };
    c.comandiVista = [this] { vistaEsec->inizializza(this, &modoRidisegno); };
    c.continuaSuccessione = [this](int passo) {
        if (inSuccessione) inputInSuccessione(passo);
    };
    return c;
}

int TQuarvo2::apriEditore(EditoreDati quale) {
    // In front of the window the user works in: the drawing's window asks for
    // the drawing options.
    QWidget* davanti = finestraAttiva(this);
    switch (quale) {
        case EditoreDati::Opzioni:
            if (edizione != 0) return TDlgDatiOpzioniACI::inputDati(*datiOpzioni, davanti) == 1 ? 1 : 0;
            return TDlgDatiOpzioni::inputDati(*datiOpzioni, davanti) == 1 ? 1 : 0;
        case EditoreDati::OpzioniDisegno:
            return inputDatiCad(*datiCad, davanti) == 1 ? 1 : 0;
        case EditoreDati::Materiale:
            return inputDatiMateriali(*datiMate, davanti) == 1 ? 1 : 0;
        case EditoreDati::Arma: {
            // Ties this job's outline cannot hold are refused where they are typed.
            const auto legature = [this](const ValoriArma& regole) {
                return legatureNonPosabili(*this, regole);
            };
            return TDlgDatiArma::inputDati(*datiArma, davanti, formaSez.get(), legature) == 1 ? 1 : 0;
        }
        case EditoreDati::Prezzi:
            return TDlgDatiPrez::inputDati(*datiPrez, davanti) == 1 ? 1 : 0;
        case EditoreDati::Sollecitazioni: {
            // Allowable stresses edit the first set alone; limit states the four
            // sets in the Italian edition, the ultimate set alone in the others.
            const int tensioniAmmissibili = metodoCalcolo == 0 ? 1 : 0;
            const bool servizio = !tensioniAmmissibili && edizione == 0;
            DatiSoll* rare = servizio ? sollRare.get() : nullptr;
            DatiSoll* freq = servizio ? sollFreq.get() : nullptr;
            DatiSoll* qPerm = servizio ? sollQPerm.get() : nullptr;
            const int esito = TDlgSollec2::inputDati(davanti, *datiOpzioni, sollSlu.get(), rare, freq, qPerm,
                                                     tensioniAmmissibili, &cartellaImport);
            return esito == 1 ? 1 : 0;
        }
        case EditoreDati::Forma:
            // Modeless: its close continues the data entry in succession.
            formaSez->inputDati(contestoEditore());
            return 0;
        case EditoreDati::Ferri:
            ferri->inputDati(contestoEditore());
            return 0;
        case EditoreDati::ImpostazioniGenerali: {
            TDlgConfQvoDrv dlg(davanti, this);
            dlg.caricaDati();
            return dlg.exec() == DialogoImpostazioni::kRisultatoOk ? 1 : 0;
        }
        case EditoreDati::ParametriVisibilita: {
            TDlgParamVisib dlg(davanti, this);
            dlg.caricaDati();
            return dlg.exec() == DialogoImpostazioni::kRisultatoOk ? 1 : 0;
        }
        case EditoreDati::OpzioniRelazione: {
            TDlgOpziStamRel dlg(davanti, this);
            dlg.caricaDati();
            return dlg.exec() == DialogoImpostazioni::kRisultatoOk ? 1 : 0;
        }
        case EditoreDati::MenuCalcoli: {
            TDlgMenuCalc menu(davanti, *this);
            return menu.exec() == QDialog::Accepted ? 1 : 0;
        }
        default:
            break;
    }
    return Quarvo2Base::apriEditore(quale);
}

bool TQuarvo2::dialogoInfoLavoro(std::string& autoreLavoro, std::string& noteLavoro) {
    TDlgDatiCreazLavoro dlg(finestraAttiva(this), *this);
    if (dlg.exec() != QDialog::Accepted) return false;
    autoreLavoro = dlg.autore();
    noteLavoro = dlg.note();
    return true;
}

bool TQuarvo2::dialogoCartella(int chiaveTitolo, const std::string& inizio, std::string& scelta) {
    TDlgSelezDir d(finestraAttiva(this));
    d.setWindowTitle(qs(caricaStringa(chiaveTitolo)));
    collegaAiuto(&d, d.ButtonHelp, [this] { aiutoContesto(TDlgSelezDir::kContestoAiuto); });
    d.impostaCartella(inizio);
    if (d.exec() != QDialog::Accepted) return false;
    scelta = d.cartella();
    return true;
}

bool TQuarvo2::dialogoNome(std::string& nome) {
    constexpr int kChiaveInputNome = 10470;
    constexpr int kChiaveInserisciNome = 10471;
    constexpr int kMaxNome = 260;
    constexpr int kMargine = 50;
    TDlgInputNome d(finestraAttiva(this));
    d.setWindowTitle(qs(caricaStringa(kChiaveInputNome)));
    d.Label1->setText(qs(caricaStringa(kChiaveInserisciNome)));
    d.Edit1->setMaxLength(kMaxNome);
    // A file name: shown and taken as the file system names it.
    d.Edit1->setText(qsPercorso(nome));
    // 260 average characters, three quarters of the font's height each.
    const QFontMetrics fm(d.Edit1->font());
    d.Edit1->setMinimumWidth(std::min(kMaxNome * fm.height() * 3 / 4, d.width() - kMargine));
    if (d.exec() != 1) return false;
    nome = cpPercorso(d.Edit1->text());
    return true;
}

void TQuarvo2::puntatoreAttesa(bool attesa) {
    if (attesa) {
        QCoreApplication::processEvents();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

bool TQuarvo2::apriIndirizzo(const std::string& indirizzo) {
    return QDesktopServices::openUrl(QUrl(QString::fromUtf8(indirizzo.c_str())));
}

// F1 that no child took (a prompt or a panel opens its own help).
void TQuarvo2::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        FormHelp();
        e->accept();
        return;
    }
    ProgGen::keyPressEvent(e);
}

bool TQuarvo2::mostraGuida(const std::string& pagina) {
    if (finestraGuida == nullptr) finestraGuida = new FinestraGuida(this);
    // Help asked from a modal window or a dialog is that window's own, so it
    // is above it and can be read, scrolled and closed while it stays open.
    portaDavanti(finestraGuida);
    return finestraGuida->mostra(pagina);
}

bool TQuarvo2::dialogoApri(const RichiestaFile& richiesta, std::string& scelto) {
    return finestraApri(richiesta, scelto);
}

bool TQuarvo2::dialogoSalva(const RichiestaFile& richiesta, std::string& scelto) {
    return finestraSalva(richiesta, scelto);
}

void TQuarvo2::impostaTitolo(const std::string& titolo) {
    titoloLavoro = qs(titolo);
    mostraModificato();
}

std::string TQuarvo2::cartellaDocumenti() const {
    const std::string documenti = cartellaDocumentiDesktop();
    return documenti.empty() ? ProgGenBase::cartellaDocumenti() : documenti;
}

// A job with unsaved changes is marked in the title: "*" before it.
void TQuarvo2::mostraModificato() {
    const QString titolo = modificato ? QStringLiteral("*") + titoloLavoro : titoloLavoro;
    if (windowTitle() != titolo) setWindowTitle(titolo);
}

void TQuarvo2::ridisegna() {
    if (PaintBox1) PaintBox1->ridisegna();
}

ProgGenBase::StatoFinestra TQuarvo2::statoFinestra() const {
    StatoFinestra s = leggiStatoFinestra();
    // Until the start-up is over the window counts as maximised: a start
    // without a state kept from the last run opens it so.
    if (avvioMassimizzato && !avviato) s.stato = 2;
    return s;
}

void TQuarvo2::applicaStatoFinestra(const StatoFinestra& s) {
    scriviStatoFinestra(s);
}

bool TQuarvo2::avviaProgramma(const std::string& programma, const std::vector<std::string>& argomenti) {
    return lanciaProgramma(programma, argomenti);
}

bool TQuarvo2::apriConDesktop(const std::string& percorso) {
    return apriNelDesktop(percorso);
}

bool TQuarvo2::avviaApplicazionePredefinita(const std::vector<std::string>& tipiMime) {
    for (const std::string& tipo : tipiMime)
        if (const auto c = applicazionePredefinita(qs(tipo))) {
            std::vector<std::string> argomenti;
            for (const QString& a : c->argomenti) argomenti.push_back(cp(a));
            return avviaProgramma(cp(c->programma), argomenti);
        }
    return false;
}

bool TQuarvo2::applicazionePerTipo(const std::string& tipoMime) const {
    return applicazionePredefinita(qs(tipoMime)).has_value();
}

TDlgEditorRtf* TQuarvo2::editorRtf() {
    if (!editorRelazioni) {
        editorRelazioni = new TDlgEditorRtf(this);
        editorRelazioni->aiuto = [this](int contesto) { aiutoContesto(contesto); };
    }
    return editorRelazioni;
}

void TQuarvo2::apriEditorRtf(const std::string& percorso, bool modale, OutputBase* scrittore) {
    TDlgEditorRtf* e = editorRtf();
    // An editor already open with unsaved changes asks before it takes another file.
    if (e->isVisible() && !e->chiediSalvataggio()) {
        e->raise();
        e->activateWindow();
        return;
    }
    e->cartellaDialoghi = cartellaProgramma;
    e->preparaRelazione(percorso, scrittore, cartellaLavoro);
    e->mostraEditor(modale);
}

bool TQuarvo2::apriEditorInterno(const std::string& file) {
    // The editor on a file of its own (or a new document), no report writer.
    apriEditorRtf(file, false, nullptr);
    return true;
}

TDlgQuadro* TQuarvo2::quadroNotizie() {
    if (!quadro) quadro = new TDlgQuadro(this);
    return quadro;
}

void TQuarvo2::mostraNotizia(int chiave, int millisecondi) {
    // The notice waits in a loop of its own: the window's timers must not
    // autosave or run their tick in the middle of the work around the notice
    // (a calculation holds its converted loads in the job meanwhile).
    const QSignalBlocker autosave(TimerBackup);
    const QSignalBlocker rinvio(TimerRinvioAutosave);
    const QSignalBlocker banner(TimerBanner);
    quadroNotizie()->mostraMessaggio(chiave, millisecondi);
}

void TQuarvo2::nascondiNotizia() {
    if (quadro) quadro->hide();
}

void TQuarvo2::chiudiProgramma() {
    close();
}
