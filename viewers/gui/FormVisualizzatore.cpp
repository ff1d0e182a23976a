#include "viewers/gui/FormVisualizzatore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "foundations/Dialoghi.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/Unita.h"
#include "foundations/gui/ComandiVistaOGL.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "foundations/ServiziProgramma.h"
#include "model/gui/DialogoDati.h"
#include "platform/gui/GestoreBarre.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/Testo.h"
#include "viewers/VistaBase.h"
#include "viewers/gui/ComandiVisualizzatori.h"

namespace {

constexpr int kLarghezza = 953;
constexpr int kAltezza = 784;
constexpr int kLarghezzaPannello = 269;
constexpr int kLarghezzaStato = 300;
constexpr float kBoxDefault = 1000.0f;
constexpr float kProfondita = 500000.0f;
constexpr float kFrazionePasso = 0.1f;
constexpr int kChiaveTitolo = 29985;
// Domain-type keys: title, then the four items.
constexpr int kChiaveTipoDominio = 21408;
constexpr int kChiaveSistema = 21413;
constexpr int kChiaveBaricentrici = 21415;
constexpr int kChiavePrincipali = 21416;
constexpr int kTipi = 4;
constexpr int kPuntoAzione = 5;  // pixels
// Rotations of the plane views Mx-N and My-N.
constexpr float kRotMxN[3] = {-90.0f, 90.0f, 180.0f};
constexpr float kRotMyN[3] = {0.0f, 90.0f, 0.0f};
constexpr int kTagVistaSE = 1786;
constexpr int kTagVistaPianta = 1790;
constexpr int kTagUltimaVista = 1795;
constexpr int kLatoIcona = 24;  // pixels

constexpr int kChiaveTitoloBmp = 10909;
constexpr int kChiaveFiltroBmp = 10910;
constexpr int kChiaveApriImmagine = 10415;
constexpr int kChiaveCopiata = 10113;
constexpr int kChiaveSuggerimentoMouse = 10438;
constexpr int kChiaveMenuVista = 21465;
constexpr int kChiaveMenuOpzioni = 21433;
constexpr int kIntervalloSuggerimento = 5000;  // ms
constexpr int kSpostamentoLettura = 10;       // pixels

// A read-only field wide enough for its whole text: the panel widens with it.
void adattaCampo(QLineEdit* e) {
    const int cornice = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
    const QMargins m = e->textMargins();
    const int serve = e->fontMetrics().horizontalAdvance(e->text()) + 2 * cornice + m.left() + m.right() + 8;
    if (e->minimumWidth() < serve) e->setMinimumWidth(serve);
}

bool proiettaFinestra(void* contesto, const Punto3D& p, double& x, double& y) {
    PuntoFinestra f;
    if (!static_cast<const VistaOGL*>(contesto)->modelloAFinestra(p.x, p.y, p.z, f)) return false;
    x = f.x;
    y = f.y;
    return true;
}

}  // namespace

FormVisualizzatore::FormVisualizzatore(QWidget* owner, VistaBase* v) : TFormOGL(owner), vista(v) {
    setWindowTitle(qs(caricaStringa(kChiaveTitolo)));
    resize(kLarghezza, kAltezza);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Only the drawing is painted in the viewer's background colour; the
    // panel, the bars and the status bar keep the desktop's palette.

    auto* centrale = new QWidget(this);
    auto* riga = new QHBoxLayout(centrale);
    riga->setContentsMargins(0, 0, 0, 0);
    OpenGLLumoPanel1 = creaPannelloOGL(centrale);
    fdc = std::make_unique<FDCOGL>(this, OpenGLLumoPanel1);
    if (OpenGLLumoPanel1 != nullptr) {
        riga->addWidget(OpenGLLumoPanel1, 1);
        StaticText1 = new QLabel(OpenGLLumoPanel1);
        StaticText1->setFrameShape(QFrame::Box);
        StaticText1->setAutoFillBackground(true);
        StaticText1->setBackgroundRole(QPalette::ToolTipBase);
        StaticText1->setForegroundRole(QPalette::ToolTipText);
        StaticText1->hide();
    } else {
        riga->addWidget(new QWidget(centrale), 1);  // the window goes on without its view
    }
    collegaPannello(
        OpenGLLumoPanel1, *fdc, [this] { disegnaDominio(); }, [this] { return cartellaVista(); });
    if (OpenGLLumoPanel1 != nullptr)
        QObject::connect(OpenGLLumoPanel1, &TOpenGLLumoPanel::inizializzazione, OpenGLLumoPanel1,
                         [this] { fdc->vista.ruotaConMouse = true; });

    // The panel is at least its design width and wider when a caption or a
    // readout needs it; on a low screen it scrolls instead of being cut.
    ScorrimentoPannello = new QScrollArea(centrale);
    ScorrimentoPannello->setFrameShape(QFrame::NoFrame);
    ScorrimentoPannello->setWidgetResizable(true);
    ScorrimentoPannello->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PanelDominiio = new QWidget;
    PanelDominiio->setMinimumWidth(kLarghezzaPannello);
    PanelDominiio->setAutoFillBackground(true);
    riga->addWidget(ScorrimentoPannello);
    auto* colonna = new QVBoxLayout(PanelDominiio);

    RadioGroupTipoDom = gruppoRadio(kChiaveTipoDominio, kChiaveTipoDominio + 1, kTipi);
    colonna->addWidget(RadioGroupTipoDom);
    RadioGroupSistema = new GruppoRadio(PanelDominiio);
    RadioGroupSistema->setTitle(testoChiave(kChiaveSistema));
    RadioGroupSistema->aggiungiVoce(testoChiave(kChiaveBaricentrici));
    RadioGroupSistema->aggiungiVoce(testoChiave(kChiavePrincipali));
    colonna->addWidget(RadioGroupSistema);
    for (int i = 0; i < RadioGroupTipoDom->numeroVoci(); ++i)
        QObject::connect(RadioGroupTipoDom->voce(i), &QRadioButton::clicked, this,
                         [this] { RadioGroupTipoDomClick(); });
    for (int i = 0; i < RadioGroupSistema->numeroVoci(); ++i)
        QObject::connect(RadioGroupSistema->voce(i), &QRadioButton::clicked, this,
                         [this] { RadioGroupSistemaClick(RadioGroupSistema); });

    GroupBoxSinComb = new QGroupBox(QStringLiteral("Verifiche s.l.u."), PanelDominiio);
    auto* griglia = new QGridLayout(GroupBoxSinComb);
    LabelCombN = new QLabel(QStringLiteral("Combinazione n."), GroupBoxSinComb);
    ComboBoxCombi = new QComboBox(GroupBoxSinComb);
    QStringList numeri;
    for (int i = 1; i <= vista->numeroCombinazioni(); ++i) numeri.append(QString::number(i));
    ComboBoxCombi->addItems(numeri);
    griglia->addWidget(LabelCombN, 0, 0);
    griglia->addWidget(ComboBoxCombi, 0, 1);
    SpeedButtonCombiSin = new QToolButton(GroupBoxSinComb);
    SpeedButtonCombiSin->setArrowType(Qt::LeftArrow);
    SpeedButtonCombiDes = new QToolButton(GroupBoxSinComb);
    SpeedButtonCombiDes->setArrowType(Qt::RightArrow);
    griglia->addWidget(SpeedButtonCombiSin, 0, 2);
    griglia->addWidget(SpeedButtonCombiDes, 0, 3);
    QObject::connect(SpeedButtonCombiSin, &QToolButton::clicked, this, [this] { SpeedButtonCombiSinClick(); });
    QObject::connect(SpeedButtonCombiDes, &QToolButton::clicked, this, [this] { SpeedButtonCombiDesClick(); });
    QObject::connect(ComboBoxCombi, &QComboBox::activated, this, [this] { ComboBoxCombiChange(); });
    LabelTipoVer = nuovaEtichetta(GroupBoxSinComb);
    griglia->addWidget(LabelTipoVer, 1, 0, 1, 4);
    QLabel** etichette[] = {&LabelNS, &LabelMxS, &LabelMyS, &LabelNR, &LabelMxR, &LabelMyR, &LabelSollS, &LabelResR,
                            &LabelSic};
    QLineEdit** campi[] = {&EditNS, &EditMxS, &EditMyS, &EditNR, &EditMxR, &EditMyR, &EditS, &EditR, &EditRsuS};
    const QPalette giallo = paletteLettura();
    int r = 2;
    for (std::size_t k = 0; k < std::size(etichette); ++k) {
        *etichette[k] = nuovaEtichetta(GroupBoxSinComb);
        *campi[k] = new QLineEdit(GroupBoxSinComb);
        (*campi[k])->setReadOnly(true);
        (*campi[k])->setPalette(giallo);
        griglia->addWidget(*etichette[k], r, 0, 1, 2);
        griglia->addWidget(*campi[k], r++, 2, 1, 2);
    }
    QLabel** esiti[] = {&LabelVerifComb, &LabelVerifEcc, &LabelVerifEcc2, &LabelVerCombTotali};
    QFont grassetto = font();
    grassetto.setBold(true);
    for (QLabel** e : esiti) {
        *e = nuovaEtichetta(GroupBoxSinComb);
        (*e)->setFont(grassetto);
        (*e)->setWordWrap(true);
        griglia->addWidget(*e, r++, 0, 1, 4);
    }
    LabelTipoVer->setFont(grassetto);
    LabelTipoVer->setWordWrap(true);
    LabelVerCombTotali->hide();
    colonna->addWidget(GroupBoxSinComb);

    GroupBoxVerNrd = new QGroupBox(QStringLiteral("Verifiche azione normale"), PanelDominiio);
    auto* grigliaNrd = new QGridLayout(GroupBoxVerNrd);
    LabelNrd = nuovaEtichetta(GroupBoxVerNrd);
    EditNrd = new QLineEdit(GroupBoxVerNrd);
    EditNrd->setReadOnly(true);
    EditNrd->setPalette(giallo);
    LabelVerifNrd = nuovaEtichetta(GroupBoxVerNrd);
    LabelVerifNrd->setFont(grassetto);
    LabelVerifNrd->setWordWrap(true);
    grigliaNrd->addWidget(LabelNrd, 0, 0);
    grigliaNrd->addWidget(EditNrd, 0, 1);
    grigliaNrd->addWidget(LabelVerifNrd, 1, 0, 1, 2);
    colonna->addWidget(GroupBoxVerNrd);
    CheckBoxVerGraInRelaz = new QCheckBox(QStringLiteral("Inserisci verifiche grafiche in relazione"), PanelDominiio);
    CheckBoxVerGraInRelaz->hide();
    colonna->addWidget(CheckBoxVerGraInRelaz);
    colonna->addStretch(1);
    ScorrimentoPannello->setWidget(PanelDominiio);
    adattaPannello();
    setCentralWidget(centrale);

    StatusBar = new QStatusBar(this);
    PannelloStato = new QLabel(StatusBar);
    PannelloStato->setFixedWidth(kLarghezzaStato);
    PannelloStato->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusBar->addPermanentWidget(PannelloStato);
    setStatusBar(StatusBar);

    creaComandi();
    if (OpenGLLumoPanel1 != nullptr)
        QObject::connect(OpenGLLumoPanel1, &TOpenGLLumoPanel::mouseMosso, this,
                         [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) { letturaMouse(x, y); });
    Timer1 = new QTimer(this);
    Timer1->setInterval(kIntervalloSuggerimento);
    QObject::connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void FormVisualizzatore::creaComandi() {
    BarreStrumenti2 = std::make_unique<GestoreBarre>(this);
    GestoreBarre& g = *BarreStrumenti2;
    QMenuBar* barraMenu = menuBar();
    QMenu* menuFile = g.menu("MnCadFile", barraMenu);
    menuFile->setTitle(QStringLiteral("&File"));
    QMenu* menuVista = g.menu("MnAmbPuntodiVistaPV", barraMenu);
    menuVista->setTitle(qs(leggiMessaggio(kChiaveMenuVista)));
    QMenu* menuOpzioni = g.menu("MnCadOpz", barraMenu);
    menuOpzioni->setTitle(qs(testoMessaggio(kChiaveMenuOpzioni)));
    for (QMenu* m : {menuFile, menuVista, menuOpzioni}) barraMenu->addMenu(m);
    QAction* aiuto = g.voce("MnCadHelp");
    aiuto->setText(QStringLiteral("&?"));
    barraMenu->addAction(aiuto);
    QObject::connect(aiuto, &QAction::triggered, this, [this] { MnCadHelpClick(); });
    // The file and option bars share the first row, the view bar has the
    // second: with their pictures every button fits the design width.
    QToolBar* barre[3] = {g.aggiungiBarra(1, "ToolBarElabora", Qt::TopToolBarArea, false),
                          g.aggiungiBarra(2, "ToolBarOpzGraf", Qt::TopToolBarArea, false),
                          g.aggiungiBarra(3, "ToolbarCad", Qt::TopToolBarArea, true)};
    for (QToolBar* b : barre) {
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setIconSize(QSize(kLatoIcona, kLatoIcona));
    }
    QMenu* menu[3] = {menuFile, menuOpzioni, menuVista};
    for (const ComandoDominio& c : comandiVisualizzatore()) {
        QAction* voceMenu = g.voce(c.menu);
        QAction* pulsante = g.voce(c.pulsante);
        impostaVociComando(c, voceMenu, pulsante);
        pulsante->setIcon(iconaComando(c.tag, palette()));
        menu[c.gruppo]->addAction(voceMenu);
        barre[c.gruppo]->addAction(pulsante);
        if (*c.scorciatoia != '\0') voceMenu->setShortcut(QKeySequence(QString::fromLatin1(c.scorciatoia)));
        const bool interruttore = flagVista(c.tag) != nullptr;
        pulsante->setCheckable(interruttore);
        voceMenu->setCheckable(interruttore);
        if (c.nascosto) pulsante->setVisible(false);
        for (QAction* a : {voceMenu, pulsante}) {
            const int tag = c.tag;
            QObject::connect(a, &QAction::triggered, this, [this, tag, interruttore] {
                if (interruttore)
                    ToolButtonVediOpzioniClick(tag);
                else if (eComandoFile(tag))
                    CmdMenu(tag);
                else
                    CmdMenuPuntoVista(tag);
            });
        }
    }
    g.voce("MnAmbPrev")->setEnabled(false);
}

void FormVisualizzatore::adattaPannello() {
    PanelDominiio->layout()->activate();
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScorrimentoPannello);
    ScorrimentoPannello->setMinimumWidth(PanelDominiio->minimumSizeHint().width() + barra);
}

void FormVisualizzatore::abilitaComando(int tag, bool abilitato) {
    for (const ComandoDominio& c : comandiVisualizzatore()) {
        if (c.tag != tag) continue;
        for (const char* nome : {c.menu, c.pulsante}) {
            QAction* a = BarreStrumenti2->voce(nome);
            a->setEnabled(abilitato && !sempreDisabilitate.contains(a));
        }
    }
}

std::uint8_t* FormVisualizzatore::flagVista(int tag) {
    switch (tag) {
        case 1497: return &vista->vediEtichetta;
        case 1498: return &vista->vediValori;
        case 1503: return &vista->vediPunti;
        case 1504: return &vista->vediMeridiani;
        case 1505: return &vista->vediSuperficie;
        case 1506: return &vista->vediSfere;
        case 1507: return &vista->vediCampi;
        case 1508: return &vista->vediGriglia;
        case 1509: return &vista->vediVerifiche;
        case 1510: return &vista->vediCurveNCost;
        case 1511: return &vista->vediPianoNrd;
        case 1512: return &vista->vediNumeriGriglia;
        case 1513: return &vista->vediTutteVerifiche;
        case 1519: return &vista->vediEccentricita;
        case 1520: return &vista->vediSupEccentricita;
        default: return nullptr;
    }
}

void FormVisualizzatore::aggiornaPulsanti() {
    for (const ComandoDominio& c : comandiVisualizzatore())
        if (const std::uint8_t* f = flagVista(c.tag))
            for (const char* nome : {c.menu, c.pulsante}) BarreStrumenti2->voce(nome)->setChecked(*f != 0);
}

void FormVisualizzatore::ToolButtonVediOpzioniClick(int tag) {
    if (std::uint8_t* f = flagVista(tag)) *f = *f ? 0 : 1;
    aggiornaPulsanti();
    vista->scriviImpostazioni();
    ridisegna();
}

void FormVisualizzatore::CmdMenu(int tag) {
    switch (tag) {
        case 1499: creaBitmap(); break;
        case 1500: comandoEsportaDxf(); break;
        case 1501: copiaAppunti(); break;
        case 1502: opzioniVisualizzazione(); break;
        case 1514: comandoEsportaExcel(); break;
        case 1515: comandoEsportaTesto(); break;
        case 1516: stampaRelazione(); break;
        case 1517: close(); break;
        case 1518: vistaPrecedenteOGL(*fdc, cartellaVista()); break;
        default: break;
    }
}

void FormVisualizzatore::CmdMenuPuntoVista(int tag) {
    if (tag == 1783) {
        centraScena();
        adattaScena();
        ridisegna();
        fdc->scriviVista(cartellaVista(), fdc->vista.nomeVista);
        return;
    }
    comandoVistaOGL(*fdc, tag, cartellaVista());
    ridisegna();
}

QImage FormVisualizzatore::immagineVista() {
    if (OpenGLLumoPanel1 == nullptr) return {};
    ridisegna();
    return OpenGLLumoPanel1->grabFramebuffer();
}

bool FormVisualizzatore::creaBitmap() {
    ServiziProgramma* proprietario = vista->proprietario;
    if (proprietario == nullptr) return false;
    std::string descrizione = testoMessaggio(kChiaveFiltroBmp);
    descrizione = descrizione.substr(0, descrizione.find(" ("));
    const RichiestaFile r{testoMessaggio(kChiaveTitoloBmp), descrizione, ".bmp", vista->cartellaLavoro(), ""};
    std::string scelto;
    if (!proprietario->dialogoSalva(r, scelto) || scelto.empty()) return false;
    const QImage immagine = immagineVista();
    if (immagine.isNull() || !immagine.save(QString::fromStdString(scelto), "BMP")) {
        errore(VistaDominio::kChiaveScritturaImpossibile, scelto.c_str());
        return false;
    }
    if (domanda(kChiaveApriImmagine) == Id::Yes) proprietario->apriConDesktop(scelto);
    return true;
}

bool FormVisualizzatore::copiaAppunti() {
    const QImage immagine = immagineVista();
    QClipboard* appunti = QGuiApplication::clipboard();
    if (immagine.isNull() || appunti == nullptr) return false;
    appunti->setImage(immagine);
    dialoghi().box({kChiaveCopiata, "OK", "", Mb::Ok | Mb::IconAsterisk});
    return true;
}

void FormVisualizzatore::Timer1Timer() {
    // verificaFileSegnale answers 1 while the marker is missing.
    ServiziProgramma* proprietario = vista->proprietario;
    if (proprietario == nullptr || proprietario->verificaFileSegnale(ImpostazioniDominio::kFileSegnaleMouse) == 0)
        return;
    proprietario->creaFileSegnale(ImpostazioniDominio::kFileSegnaleMouse);
    dialoghi().box({kChiaveSuggerimentoMouse, "Info", "", Mb::Ok | Mb::IconAsterisk});
}

void FormVisualizzatore::ComboBoxCombiChange() {
    vista->combCorrente = std::max(ComboBoxCombi->currentIndex(), 0);
    const PannelloCombinazione p = pannelloVista(ComboBoxCombi->currentIndex());
    LabelVerifComb->clear();
    if (!p.mostra) return;
    LabelTipoVer->setText(qs(p.tipo));
    const std::pair<QLineEdit*, const std::string*> campi[] = {
        {EditNS, &p.nS}, {EditMxS, &p.mxS}, {EditMyS, &p.myS}, {EditNR, &p.nR}, {EditMxR, &p.mxR},
        {EditMyR, &p.myR}, {EditS, &p.s},   {EditR, &p.r},     {EditRsuS, &p.rSuS}};
    for (const auto& [campo, testo] : campi) {
        campo->setText(qs(*testo));
        campo->setCursorPosition(0);
        adattaCampo(campo);
    }
    if (!p.etichettaSicurezza.empty()) LabelSic->setText(qs(p.etichettaSicurezza));
    coloraEtichetta(LabelVerifComb, p.verifica);
    coloraEtichetta(LabelVerifEcc, p.eccentricita);
    coloraEtichetta(LabelVerifEcc2, p.eccentricita2);
    adattaPannello();
    ridisegna();
}

void FormVisualizzatore::SpeedButtonCombiSinClick() {
    if (!combinazioniVisibili()) return;
    ComboBoxCombi->setCurrentIndex(VistaDominio::combinazionePrecedente(ComboBoxCombi->currentIndex(), ComboBoxCombi->count()));
    ComboBoxCombiChange();
}

void FormVisualizzatore::SpeedButtonCombiDesClick() {
    if (!combinazioniVisibili()) return;
    ComboBoxCombi->setCurrentIndex(VistaDominio::combinazioneSuccessiva(ComboBoxCombi->currentIndex(), ComboBoxCombi->count()));
    ComboBoxCombiChange();
}

void FormVisualizzatore::riempiRiepilogo() {
    const RiepilogoDominio r = riepilogoVista();
    LabelVerCombTotali->setVisible(r.totaliVisibile);
    if (r.totaliVisibile) coloraEtichetta(LabelVerCombTotali, r.totali);
    EditNrd->setText(qs(r.nrd));
    EditNrd->setCursorPosition(0);
    adattaCampo(EditNrd);
    coloraEtichetta(LabelVerifNrd, r.verificaNrd);
    adattaPannello();
}

void FormVisualizzatore::letturaMouse(int x, int y) {
    if (StaticText1 == nullptr || OpenGLLumoPanel1 == nullptr) return;
    VistaOGL& v = fdc->vista;
    if (v.input.modoElastico == 2 && v.input.pulsantePremuto) return;  // a zoom window is being drawn
    const int altezza = OpenGLLumoPanel1->height();
    const double yb = altezza - y;
    Punto3D p;
    if (!fdc->pixelAPunto3D(x, yb, p)) return;
    PannelloStato->setText(qs(coordinateVista(p.x, p.y, p.z)));
    if (!vista->vediEtichetta) return;
    const LetturaDominio l = letturaVista(x, yb, proiettaFinestra, &v);
    if (!l.trovata) {
        StaticText1->hide();
        return;
    }
    StaticText1->setText(qs(l.testo));
    StaticText1->adjustSize();
    int sinistra = x + kSpostamentoLettura;
    if (sinistra + StaticText1->width() > OpenGLLumoPanel1->width())
        sinistra = x - StaticText1->width() - kSpostamentoLettura;
    int alto = y - StaticText1->height() - kSpostamentoLettura;
    if (alto < 0) alto = y + kSpostamentoLettura + kSpostamentoLettura;  // below the pointer near the top edge
    StaticText1->move(sinistra, alto);
    StaticText1->show();
    dopoLettura(l);
}

std::string FormVisualizzatore::cartellaVista() const {
    return vista->proprietario != nullptr ? vista->cartellaLavoro() : std::string();
}

void FormVisualizzatore::mostraModale() {
    setWindowModality(Qt::ApplicationModal);
    show();
    if (!isVisible()) return;
    // The build's notices came and went while the window opened: bring it
    // back in front of the main window, which owns it.
    raise();
    activateWindow();
    QEventLoop ciclo;
    cicloModale = &ciclo;
    ciclo.exec();
    cicloModale = nullptr;
}

void FormVisualizzatore::showEvent(QShowEvent* e) {
    TFormOGL::showEvent(e);
    if (!mostrata) {
        mostrata = true;
        FormShow();
    }
}

void FormVisualizzatore::closeEvent(QCloseEvent* e) {
    FormDestroy();
    TFormOGL::closeEvent(e);
    if (cicloModale != nullptr) cicloModale->quit();
}

void FormVisualizzatore::MnCadHelpClick() {
    if (vista->proprietario != nullptr) vista->proprietario->aiutoContesto(ImpostazioniDominio::kContestoAiuto);
}

bool FormVisualizzatore::FormHelp() {
    MnCadHelpClick();
    return true;
}

void FormVisualizzatore::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && FormHelp()) {
        e->accept();
        return;
    }
    TFormOGL::keyPressEvent(e);
}

void FormVisualizzatore::FormDestroy() {
    if (!mostrata || posizioneSalvata) return;
    posizioneSalvata = true;
    const QRect g = geometry();
    scriviPosizioneFinestra(g.top(), g.left(), g.height(), g.width(), ImpostazioniDominio::kSezionePosizione);
}

void FormVisualizzatore::FormShow() {
    int top = 0, left = 0, altezza = 0, larghezza = 0;
    leggiPosizioneFinestra(top, left, altezza, larghezza, ImpostazioniDominio::kSezionePosizione);
    setGeometry(left, top, larghezza, altezza);
    if (QScreen* schermo = screen()) {  // wholly on the screen it is on
        const QRect a = schermo->availableGeometry();
        QRect g = geometry();
        g.setSize(g.size().boundedTo(a.size()));
        g.moveLeft(std::clamp(g.left(), a.left(), a.right() - g.width() + 1));
        g.moveTop(std::clamp(g.top(), a.top(), a.bottom() - g.height() + 1));
        setGeometry(g);
    }
    if (centralWidget()->layout() != nullptr) centralWidget()->layout()->activate();

    VistaOGL& v = fdc->vista;
    v.frazionePasso = kFrazionePasso;
    v.nomeVista = ImpostazioniDominio::kNomeVista;
    v.impostaBoxDefault(kBoxDefault, kProfondita);
    rotazioneDefault(*fdc);
    fdc->pronto = 1;
    if (StaticText1 != nullptr) StaticText1->hide();
    ridimensionaVista(*fdc);

    if (vista->proprietario != nullptr)
        vista->fileImpostazioni =
            ImpostazioniDominio::percorsoFile(vista->cartellaProgramma(), vista->contesto.estDati);
    vista->caricaImpostazioni();
    dopoImpostazioni();
    RadioGroupSistema->impostaIndice(std::min(vista->sistemaRiferimento, 1));
    vista->decimali = 2;
    std::snprintf(vista->etichettaForza, sizeof vista->etichettaForza, "%s", umForza);
    const std::string u = vista->etichettaForza;
    LabelNS->setText(qs("NS (" + u + "):"));
    LabelNR->setText(qs("NR (" + u + "):"));
    LabelSollS->setText(QStringLiteral("Sollecitazione S:"));
    LabelResR->setText(QStringLiteral("Resistenza     R:"));
    LabelNrd->setText(qs("Nrd (" + u + "):"));
    // What the viewer disabled for good stays so whatever the domain type.
    for (const auto& [nome, a] : BarreStrumenti2->voci())
        if (!a->isEnabled() && nome != "MnAmbPrev") sempreDisabilitate.insert(a);
    inApertura = true;
    RadioGroupSistemaClick(nullptr);
    RadioGroupTipoDom->impostaIndice(vista->tipoDominio);
    RadioGroupTipoDomClick();
    inApertura = false;
    if (ComboBoxCombi->count() > 0) ComboBoxCombi->setCurrentIndex(0);
    vista->combCorrente = 0;
    aggiornaPulsanti();
    ComboBoxCombiChange();
    riempiRiepilogo();
    Timer1->start();
}

void FormVisualizzatore::impostaEtichetteSistema() {
    const std::string u = vista->etichettaForza;
    const char* s = vista->sistemaRiferimento == 0 ? "g" : "i";
    LabelMxS->setText(qs(std::string("Mx") + s + "S (" + u + "m):"));
    LabelMyS->setText(qs(std::string("My") + s + "S (" + u + "m):"));
    LabelMxR->setText(qs(std::string("Mx") + s + "R (" + u + "m):"));
    LabelMyR->setText(qs(std::string("My") + s + "R (" + u + "m):"));
}

void FormVisualizzatore::abilitaComandi3D(bool abilitati) {
    for (int tag : {1770, 1771, 1772, 1773, 1505, 1520}) abilitaComando(tag, abilitati);
    for (int tag = kTagVistaSE; tag <= kTagUltimaVista; ++tag) abilitaComando(tag, abilitati);
    fdc->vista.ruotaConMouse = abilitati;
}

void FormVisualizzatore::RadioGroupTipoDomClick() {
    VistaOGL& v = fdc->vista;
    v.traslazione[0] = v.traslazione[1] = v.traslazione[2] = 0.0f;
    vista->tipoDominio = std::max(RadioGroupTipoDom->indice(), 0);
    if (!inApertura) vista->scriviImpostazioni();
    ridimensionaVista(*fdc);
    for (int tag : {1513, 1507, 1510, 1511, 1519}) abilitaComando(tag, true);
    switch (vista->tipoDominio) {
        case 0:
            abilitaComandi3D(true);
            comandoVista(*fdc, this, kTagVistaSE);
            break;
        case 1:
            abilitaComando(1507, false);
            abilitaComando(1511, false);
            abilitaComandi3D(false);
            comandoVista(*fdc, this, kTagVistaPianta);
            break;
        default: {
            abilitaComando(1510, false);
            abilitaComandi3D(false);
            const float* rot = vista->tipoDominio == 2 ? kRotMxN : kRotMyN;
            std::copy(rot, rot + 3, v.rotazione);
            aggiornaVista(*fdc, this);
            break;
        }
    }
    ridisegna();
}

void FormVisualizzatore::ridisegna() {
    if (OpenGLLumoPanel1 != nullptr) OpenGLLumoPanel1->update();
}

void FormVisualizzatore::centraScena() {
    Punto3D a, b;
    int x1, x2, y1, y2;
    if (boxScena(a, b) && fdc->vista.rettangoloProiettato(a, b, x1, x2, y1, y2))
        centraSuPunto(*fdc, (x1 + x2) / 2, (y1 + y2) / 2);
}

void FormVisualizzatore::adattaScena() {
    Punto3D a, b;
    int x1, x2, y1, y2;
    if (boxScena(a, b) && fdc->vista.rettangoloProiettato(a, b, x1, x2, y1, y2))
        adattaRettangolo(*fdc, x1, x2, y1, y2);
}

FormVisualizzatore::~FormVisualizzatore() {
    FormDestroy();
}
