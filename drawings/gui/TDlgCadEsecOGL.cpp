/*
 * Shows the construction drawing in a main window around an OpenGL panel. The producer (EsecBase)
 * paints the scene, and each menu or toolbar command built from kComandi goes back to it by tag,
 * or to the view helpers for pan and zoom. The view is fitted in plan once, after the panel first
 * shows, and again on resizes while it is still the fitted view; this is tracked by comparing
 * statoVista with vistaAdattata. FormShow restores the saved window state on first show and starts
 * the mouse-hint timer. FormDestroy saves the geometry at most once, whether it is called by close
 * or by destruction. mostraModale runs a local event loop that closeEvent quits.
 */
#include "drawings/gui/TDlgCadEsecOGL.h"

#include <GL/gl.h>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QKeySequence>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "drawings/gui/DispositiviFigure.h"
#include "drawings/VistaEsecutivo.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/Dialoghi.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/ComandiVistaOGL.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "model/DatiCad.h"
#include "platform/gui/GestoreBarre.h"
#include "foundations/gui/Testo.h"

namespace {

// The section under which the window's position and state are read and saved.
constexpr const char* kSezionePosizione = "DlgCadEsecDrvOGL";
constexpr const char* kNomeVista = "vistaEsecutiviDervolo";
// These go to impostaBoxDefault as the view's default box and depth.
constexpr float kBoxDefault = 1000.0f;
constexpr float kProfondita = 4000.0f;
constexpr float kFrazionePasso = 0.1f;
// Message keys: window title, the two toolbar titles, and the exit caption.
constexpr int kChiaveTitolo = 10273;
constexpr int kChiaveBarraMenu = 20191;
constexpr int kChiaveBarraVista = 11497;
constexpr int kChiaveEsci = 10274;
// What the mouse does on the drawing: a left drag alone does nothing.
constexpr int kChiaveSuggerimentoMouse = 32541;
constexpr int kIntervalloSuggerimento = 1000;  // ms
constexpr int kLarghezzaCoordinate = 200;
constexpr int kLarghezza = 1000;
constexpr int kAltezza = 750;
// The tag passed to comandoVista to look at the drawing from above before the first fit.
constexpr int kTagVistaPianta = 1790;
// The previous-view command falls outside comandoVistaCad, so CmdMenuCad handles it.
constexpr int kTagVistaPrecedente = 1784;
// The workspace colour of the page preview.
constexpr Colore kColoreAreaLavoro = 0x808080;

// These values index the `menu` array in creaComandi. kAiuto has no menu, so its item goes
// straight onto the menu bar.
enum Gruppo { kFile, kVista, kOpzioni, kAiuto };
// A command row: `tag` routes the click, `chiave` is the caption's message key, and `menu` and
// `pulsante` name the actions held by GestoreBarre.
struct ComandoCad {
    int tag;
    int chiave;
    const char* didascalia;  // the caption when the string table lacks the key
    const char* menu;
    const char* pulsante;  // null: a menu item alone
    Gruppo gruppo;
    const char* tasto;  // the key its hint names, as the viewers have it
};
// An empty `tasto` means no shortcut; only view commands carry keys.
constexpr ComandoCad kComandi[] = {
    {851, 11481, "Esporta &Dxf", "MnCadFileDxf", "ToolButtonCadDxf", kFile, ""},
    {853, 11485, "&Anteprima di stampa", "MnCadFileAnte", "ToolButtonCadAnte", kFile, ""},
    {854, 11487, "&Fine anteprima", "MnCadFileFineAnte", "ToolButtonCadFineAnte", kFile, ""},
    {855, 11489, "&Stampa", "MnCadFilePrint", "ToolButtonPrint", kFile, ""},
    {856, 11491, "&Esci dal disegno", "MnCadFileExit_1", "ToolButtonCadExit_1", kFile, ""},
    {1776, 11504, "Trasla &su", "MnCadSu_1", "ToolButtonTraslaSuPV_2", kVista, "F5"},
    {1777, 11506, "Trasla &gi\xF9", "MnCadGiu_1", "ToolButtonTraslaGiuPV_2", kVista, "F6"},
    {1774, 11508, "Trasla s&inistra", "MnCadSin_1", "ToolButtonTraslaSinPV_2", kVista, "F7"},
    {1775, 11510, "Trasla &destra", "MnCadDes_1", "ToolButtonTraslaDesPV_2", kVista, "F8"},
    {1781, 11512, "Zoom &+", "MnCadZPiu_1", "ToolButtonZoomPiu_2", kVista, "F10"},
    {1780, 11514, "Zoom &-", "MnCadZMeno_1", "ToolButtonZoomMeno_2", kVista, "F11"},
    {1782, 11518, "Zoom &Finestra", "MnCadZWin_1", "ToolButtonZoomFinestra_2", kVista, "F12"},
    {1783, 11516, "&Adatta", "MnCadZAda_1", "ToolButtonAdatta_2", kVista, "F9"},
    {1784, 11520, "Vista p&recedente", "MnCadPrev_1", "ToolButtonPrev_2", kVista, ""},
    {990, 11524, "Op&zioni esecutivi...", "MnCadOpzConf", "ToolCadOpzConf", kOpzioni, ""},
    {991, 30531, "Opzioni stampa &diretta...", "MnCadOpzRotOrig", "ToolCadRotOrig", kOpzioni, ""},
    {992, 11493, "&Imposta stampante...", "MnCadOpzImpStam", nullptr, kOpzioni, ""},
    {993, 11538, "&?", "MnCadHelp2", nullptr, kAiuto, ""},
};

// Tags 1774–1777 (pans) and 1780–1783 (zooms and fit) go to CmdMenuPuntoVista. 1784 lies between
// the ranges' ends, so it is not a view command here; 1778 and 1779 match nothing either.
bool comandoVistaCad(int tag) { return (tag >= 1774 && tag <= 1777) || (tag >= 1780 && tag <= 1783); }

void coloreSfondoGL(Colore c) {
    // Colore is read with red in the low byte, then green, then blue. For example, 0x808080 gives
    // 128/255 ≈ 0.502 in each channel.
    glClearColor(float(c & 0xFF) / 255.0f, float((c >> 8) & 0xFF) / 255.0f, float((c >> 16) & 0xFF) / 255.0f, 1.0f);
}

}  // namespace

TDlgCadEsecOGL::TDlgCadEsecOGL(ServiziProgramma* proprietario, EsecBase& produttore, QWidget* owner)
    : TFormOGL(owner), proprietario(proprietario), produttore(produttore), coloreFinestra(coloreSfondoCad) {
    setWindowTitle(qs(leggiMessaggio(kChiaveTitolo)));
    // Closing only hides the window; the object stays until it is destroyed, and the destructor
    // then saves the position if close has not.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(kLarghezza, kAltezza);  // the normal size, before the saved state

    auto* centrale = new QWidget(this);
    auto* colonna = new QVBoxLayout(centrale);
    colonna->setContentsMargins(0, 0, 0, 0);
    // The panel may be null. A plain widget then takes its place, and every step that uses the
    // panel checks for null.
    OpenGLLumoPanelEsec = creaPannelloOGL(centrale);
    fdcogl = std::make_unique<FDCOGL>(this, OpenGLLumoPanelEsec);
    figure = std::make_unique<DispositivoFDCOGL>(fdcogl.get());
    colonna->addWidget(OpenGLLumoPanelEsec != nullptr ? static_cast<QWidget*>(OpenGLLumoPanelEsec)
                                                      : new QWidget(centrale),
                       1);
    setCentralWidget(centrale);
    // The help key runs the same handler as the "?" command.
    collegaAiuto(this, nullptr, [this] { CmdMenuCad(993); });
    collegaPannello(
        OpenGLLumoPanelEsec, *fdcogl, [this] { disegnaScena(); }, [this] { return cartellaVista(); });
    if (OpenGLLumoPanelEsec != nullptr) {
        QObject::connect(OpenGLLumoPanelEsec, &TOpenGLLumoPanel::mouseMosso, this,
                         [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) { letturaMouse(x, y); });
        QObject::connect(OpenGLLumoPanelEsec, &TOpenGLLumoPanel::mousePremuto, this,
                         [this](Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
                             if (!fdcogl->vista.inputAttivo && pulisciStatoProprietario) pulisciStatoProprietario();
                         });
        // The drawing is seen from above, fitted, once the panel has shown.
        QObject::connect(OpenGLLumoPanelEsec, &TOpenGLLumoPanel::mostrato, this, [this] {
            // Only the first show fits the view; later shows keep the user's view.
            if (vistaIniziale) return;
            vistaIniziale = true;
            // Once the panel has its size and the window its state.
            QTimer::singleShot(0, this, [this] {
                // The view is first set to the plan, so the fit measures the drawing as it is then
                // seen.
                comandoVista(*fdcogl, this, kTagVistaPianta);
                adattaVista();
                ridisegna();
            });
        });
    }

    // A fitted view the user has not moved is fitted again when the panel's
    // size changes (the window manager placing or maximising the window
    // after it showed): no text is left beyond the panel's edge. The resize
    // itself keeps the box's height, so the comparison holds across it.
    if (OpenGLLumoPanelEsec != nullptr)
        QObject::connect(OpenGLLumoPanelEsec, &TOpenGLLumoPanel::ridimensionato, this, [this](int, int) {
            if (!vistaAdattata || *vistaAdattata != statoVista()) return;
            adattaVista();
            ridisegna();
        });

    // The view never turns in this window: mouse drags pan and zoom.
    VistaOGL& v = fdcogl->vista;
    v.ruotaConMouse = false;
    v.frazionePasso = kFrazionePasso;
    v.nomeVista = kNomeVista;
    v.impostaBoxDefault(kBoxDefault, kProfondita);
    rotazioneDefault(*fdcogl);
    fdcogl->pronto = 1;

    dxStatusBar1 = new QStatusBar(this);
    pannelloCoordinate = new QLabel(dxStatusBar1);
    pannelloCoordinate->setMinimumWidth(kLarghezzaCoordinate);
    dxStatusBar1->addPermanentWidget(pannelloCoordinate);
    setStatusBar(dxStatusBar1);

    // creaComandi must come before mostraAnteprima, which enables and disables actions through
    // `barre`.
    creaComandi();
    mostraAnteprima(false);
    // The timer fires every second from FormShow until closeEvent stops it. After the hint's
    // marker exists, each tick returns at once.
    Timer1 = new QTimer(this);
    Timer1->setInterval(kIntervalloSuggerimento);
    QObject::connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

TDlgCadEsecOGL::~TDlgCadEsecOGL() { FormDestroy(); }

void TDlgCadEsecOGL::creaComandi() {
    barre = std::make_unique<GestoreBarre>(this);
    GestoreBarre& g = *barre;
    QMenuBar* barraMenu = menuBar();
    // The menus are in Gruppo order, so menu[c.gruppo] is right for kFile, kVista and kOpzioni.
    QMenu* menu[3] = {g.menu("MnCadFile", barraMenu), g.menu("MnCadPV", barraMenu), g.menu("MnCadOpz", barraMenu)};
    menu[kFile]->setTitle(QStringLiteral("&File"));
    menu[kVista]->setTitle(QStringLiteral("&Punto di vista"));
    menu[kOpzioni]->setTitle(QStringLiteral("&Opzioni"));
    // In the menu bar, so their items and keys are reachable.
    for (QMenu* m : menu) barraMenu->addMenu(m);
    QToolBar* barraComandi = g.aggiungiBarra(1, "BarraMenu", Qt::TopToolBarArea, false);
    QToolBar* barraVista = g.aggiungiBarra(2, "BarraPuntoVista", Qt::TopToolBarArea, false);
    g.impostaTitoloBarra(1, qs(leggiMessaggio(kChiaveBarraMenu)));
    g.impostaTitoloBarra(2, qs(leggiMessaggio(kChiaveBarraVista)));
    for (const ComandoCad& c : kComandi) {
        QAction* voceMenu = g.voce(c.menu);
        QAction* pulsante = c.pulsante != nullptr ? g.voce(c.pulsante) : nullptr;
        impostaVociBarraOPredefinite(c.chiave, c.didascalia, voceMenu, pulsante, c.tag);
        if (c.gruppo == kAiuto)
            barraMenu->addAction(voceMenu);
        else
            menu[c.gruppo]->addAction(voceMenu);
        // Buttons of view commands go on the view toolbar; all other buttons go on the command
        // toolbar.
        if (pulsante != nullptr) (c.gruppo == kVista ? barraVista : barraComandi)->addAction(pulsante);
        // The shortcut is set on the menu item only, so the key is bound once and not also on the
        // button.
        if (*c.tasto != '\0') voceMenu->setShortcut(QKeySequence(QString::fromLatin1(c.tasto)));
        for (QAction* a : {voceMenu, pulsante}) {
            if (a == nullptr) continue;
            const int tag = c.tag;
            // The tag is copied into each slot, so the menu item and the button of one row both
            // run that row's command.
            QObject::connect(a, &QAction::triggered, this, [this, tag] {
                if (comandoVistaCad(tag))
                    CmdMenuPuntoVista(tag);
                else
                    CmdMenuCad(tag);
            });
        }
    }
    // The exit button's text is replaced after set-up by its own message, so it differs from the
    // menu item's caption.
    g.voce("ToolButtonCadExit_1")->setText(qs(leggiMessaggio(kChiaveEsci)));
}

DispositivoFigureOGL* TDlgCadEsecOGL::dispositivo() { return figure.get(); }

// Blocks until the window closes. If show left it hidden, it returns at once. `cicloModale` points
// at a loop on this stack and is cleared after exec, so closeEvent quits only a running loop.
void TDlgCadEsecOGL::mostraModale() {
    setWindowModality(Qt::ApplicationModal);
    show();
    if (!isVisible()) return;
    QEventLoop ciclo;
    cicloModale = &ciclo;
    ciclo.exec();
    cicloModale = nullptr;
}

void TDlgCadEsecOGL::adattaVista() {
    ::adattaVista(*fdcogl, this);
    // The state just after the fit is recorded; the resize handler compares the current view with
    // it.
    vistaAdattata = statoVista();
}

std::array<float, 5> TDlgCadEsecOGL::statoVista() const {
    const VistaOGL& v = fdcogl->vista;
    // The five values are the box's bottom and top and the three components of the pan.
    return {v.box[LatoBox::Basso], v.box[LatoBox::Alto], v.traslazione[0], v.traslazione[1], v.traslazione[2]};
}

void TDlgCadEsecOGL::ridisegna() {
    if (OpenGLLumoPanelEsec != nullptr) OpenGLLumoPanelEsec->update();
}

void TDlgCadEsecOGL::mostraAnteprima(bool anteprima) {
    // Preview swaps the clear colour and which of the begin or end preview actions is available;
    // the two are never enabled together.
    coloreFinestra = anteprima ? kColoreAreaLavoro : coloreSfondoCad;
    for (const char* n : {"MnCadFileAnte", "ToolButtonCadAnte"}) barre->voce(n)->setEnabled(!anteprima);
    for (const char* n : {"MnCadFileFineAnte", "ToolButtonCadFineAnte"}) barre->voce(n)->setEnabled(anteprima);
    ridisegna();
}

EstensioneScena TDlgCadEsecOGL::estensione() const {
    EsecBase* e = &produttore;
    // The callable forwards the four extremes to the producer's estensione through the stored
    // pointer.
    return [e](double& xmax, double& ymax, double& xmin, double& ymin) {
        return e->estensione(&xmax, &ymax, &xmin, &ymin);
    };
}

void TDlgCadEsecOGL::centraScena() {
    // Before the first show there is no sized panel, so nothing is centred.
    if (!mostrata) return;
    centraScenaEsecutivo(fdcogl->vista, estensione());
}

void TDlgCadEsecOGL::adattaScena() {
    if (!mostrata) return;
    adattaScenaEsecutivo(fdcogl->vista, estensione());
}

void TDlgCadEsecOGL::CmdMenuCad(int tag) {
    switch (tag) {
        case 851:
            produttore.esportaDxf();
            break;
        case 853:
            produttore.anteprima();
            break;
        case 854:
            produttore.fineAnteprima();
            break;
        case 855:
            produttore.stampaDisegno();
            break;
        case 856:
            // The producer is told first; then close saves the position and ends the modal loop.
            produttore.chiudiEsecutivo();
            close();
            break;
        case 990:
            produttore.opzioniDisegno();
            // Options and origin changes only redraw; they do not refit the view.
            ridisegna();
            break;
        case 991:
            produttore.rotazioneOrigine();
            ridisegna();
            break;
        case 992:
            produttore.impostaStampante();
            break;
        case 993:
        // Both tags open help at kContestoAiuto, and only when there is a program owner.
        case 1522:
            if (proprietario != nullptr) proprietario->aiutoContesto(kContestoAiuto);
            break;
        case kTagVistaPrecedente:
            vistaPrecedenteOGL(*fdcogl, cartellaVista());
            break;
        default:
            break;
    }
}

void TDlgCadEsecOGL::CmdMenuPuntoVista(int tag) {
    // The fit is also written under the view's name in the working folder; every other view
    // command goes through comandoVistaOGL with that folder.
    if (tag == TagVistaOGL::AdattaVista) {
        adattaVista();
        fdcogl->scriviVista(cartellaVista(), fdcogl->vista.nomeVista);
    } else {
        comandoVistaOGL(*fdcogl, tag, cartellaVista());
    }
    ridisegna();
}

void TDlgCadEsecOGL::letturaMouse(int x, int y) {
    if (OpenGLLumoPanelEsec == nullptr) return;
    const VistaOGL& v = fdcogl->vista;
    if (v.input.modoElastico == 2 && v.input.pulsantePremuto) return;  // a zoom window is being drawn
    Punto3D p;
    // The panel's y counts from the top, and the point lookup's y from the bottom. For example,
    // with a height of 600, y 100 becomes 500. If no point is found, the previous text stays.
    if (!fdcogl->pixelAPunto3D(x, OpenGLLumoPanelEsec->height() - y, p)) return;
    pannelloCoordinate->setText(qs(formattaC("x= %-.2f, y= %-.2f", p.x, p.y)));
}

void TDlgCadEsecOGL::Timer1Timer() {
    // verificaFileSegnale answers non-zero while the marker is missing.
    if (proprietario == nullptr || proprietario->verificaFileSegnale(kFileSegnaleMouse) == 0) return;
    // The marker is written before the box shows, so later ticks stop at the check above and the
    // hint appears once.
    proprietario->creaFileSegnale(kFileSegnaleMouse);
    dialoghi().box({kChiaveSuggerimentoMouse, "Info", "", Mb::Ok | Mb::IconAsterisk});
}

std::string TDlgCadEsecOGL::cartellaVista() const {
    return proprietario != nullptr ? proprietario->cartellaDelLavoro() : std::string();
}

void TDlgCadEsecOGL::disegnaScena() {
    // The background is cleared with the colour chosen by mostraAnteprima, and then the producer
    // paints its data over it.
    coloreSfondoGL(coloreFinestra);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    produttore.disegna(produttore.datiCad);
}

void TDlgCadEsecOGL::showEvent(QShowEvent* e) {
    TFormOGL::showEvent(e);
    // FormShow runs only on the first show; later shows leave the geometry as the user set it.
    if (!mostrata) {
        mostrata = true;
        FormShow();
    }
}

void TDlgCadEsecOGL::FormShow() {
    // `stato` starts as maximised, so unless leggiStatoFinestra reads a normal state, the window
    // opens maximised.
    int top = 0, left = 0, altezza = 0, larghezza = 0, stato = StatoFinestra::Massimizzata;
    leggiStatoFinestra(top, left, altezza, larghezza, stato, kSezionePosizione);
    if (stato == StatoFinestra::Normale) {
        setGeometry(left, top, larghezza, altezza);
        setWindowState(Qt::WindowNoState);
    } else {
        setWindowState(Qt::WindowMaximized);
    }
    Timer1->start();
}

void TDlgCadEsecOGL::FormDestroy() {
    // The position is saved once: the first of closeEvent or the destructor does it, and only for
    // a window that has shown.
    if (!mostrata || posizioneSalvata) return;
    posizioneSalvata = true;
    // normalGeometry keeps the restored rectangle of a maximised window; when it is invalid, the
    // current geometry is used instead.
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    const int stato = isMaximized() ? StatoFinestra::Massimizzata
                      : isMinimized() ? StatoFinestra::Minimizzata
                                      : StatoFinestra::Normale;
    scriviStatoFinestra(g.top(), g.left(), g.height(), g.width(), stato, kSezionePosizione);
}

// The order is save, then stop the hint timer, then the base close. Quitting the loop last lets
// mostraModale return.
void TDlgCadEsecOGL::closeEvent(QCloseEvent* e) {
    FormDestroy();
    Timer1->stop();
    TFormOGL::closeEvent(e);
    if (cicloModale != nullptr) cicloModale->quit();
}

