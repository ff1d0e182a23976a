#include "viewers/gui/TDlgVediDominio2.h"

#include <GL/gl.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "foundations/Dialoghi.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "foundations/NonDisponibile.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/gui/ImpostaControlli.h"
#include "platform/gui/GestoreBarre.h"
#include "foundations/PosizioneFinestre.h"
#include "foundations/Unita.h"
#include "foundations/gui/ComandiVistaOGL.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "model/gui/DialogoDati.h"
#include "platform/gui/CampioneColore.h"
#include "platform/gui/GruppoRadio.h"
#include "platform/gui/Testo.h"
#include "viewers/gui/TDlgParamVisibDom.h"

namespace {

constexpr int kTipoEditorInterno = 3;  // the program's own report editor

constexpr int kLarghezza = 953;
constexpr int kAltezza = 784;
constexpr int kLarghezzaPannello = 269;
constexpr int kLarghezzaStato = 300;
constexpr const char* kSezionePosizione = "DlgVediDominio";
constexpr const char* kNomeVista = "vista3d";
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

void coloreSfondoGL(Colore c) {
    glClearColor(static_cast<float>(c & 0xFF) / 255.0f, static_cast<float>((c >> 8) & 0xFF) / 255.0f,
                 static_cast<float>((c >> 16) & 0xFF) / 255.0f, 0.0f);
}

// The menus and tool bars of the viewer.
enum GruppoComando { kFile, kOpzioni, kVista };
struct ComandoDominio {
    int tag;
    int chiave;
    const char* didascalia;  // the caption when the string table lacks the key
    const char* menu;
    const char* pulsante;
    GruppoComando gruppo;
    const char* scorciatoia;
    bool nascosto;
};
constexpr ComandoDominio kComandi[] = {
    {1499, 21417, "Crea immagine Bitmap...", "MnCreaBMP", "ToolButtonCreaBmp", kFile, "", false},
    {1500, 21419, "Crea Dxf della struttura...", "MnCreaDxf", "ToolButtonCreaDxf", kFile, "", false},
    {1501, 21421, "Copia in appunti", "MnCopiaClipboard", "ToolButtonCopiaClipboard", kFile, "", false},
    {1514, 21423, "Esporta in Excel..", "MnEsportaExcell", "ToolButtonEsportaExcell", kFile, "", false},
    {1515, 21425, "Esporta in formato testo...", "MnEsportaTesto", "ToolButtonEsportaTesto", kFile, "", false},
    {1516, 21427, "Crea e vedi relazione...", "MnStampaRelazione", "ToolButtonStampaRelazione", kFile, "", false},
    {1517, 21429, "Chiudi dominio", "MnCloseDominio", "ToolButtonCloseDominio", kFile, "Ctrl+E", false},
    {1502, 21431, "Opzioni grafiche...", "MnOpzioniGraf", "ToolButtonOpzioniGraf", kOpzioni, "", false},
    {1497, 21439, "Vedi valori su etichetta", "MnVediStaticText", "ToolButtonVediStaticText", kOpzioni, "", false},
    {1498, 21437, "Vedi valori", "MnVediValoriPunti", "ToolButtonVediValoriPunti", kOpzioni, "", false},
    {1503, 21435, "Vedi punti", "MnVediPunti", "ToolButtonVediPunti", kOpzioni, "", false},
    {1504, 21441, "Vedi meridiani", "MnVediMeridiani", "ToolButtonVediMeridiani", kOpzioni, "", false},
    {1505, 21443, "Vedi superficie", "MnVediSuperf", "ToolButtonVediSuperf", kOpzioni, "", true},
    {1506, 21445, "Vedi sfere 3D", "MnVediSfereSR", "ToolButtonVediSfereSR", kOpzioni, "", false},
    {1507, 21447, "Vedi limiti campi", "MnVediCampi", "ToolButtonVediCampi", kOpzioni, "", false},
    {1508, 21449, "Vedi griglia", "MnVediGriglia", "ToolButtonVediGriglia", kOpzioni, "", false},
    {1509, 21453, "Vedi verifiche", "MnVediVerif", "ToolButtonVediVerif", kOpzioni, "", false},
    {1510, 21455, "Curve ad N costante", "MnVediCurveNcost", "ToolButtonVediCurveNcost", kOpzioni, "", false},
    {1511, 21457, "Vedi piano Nrd", "MnVediPianoNrd", "ToolButtonVediPianoNrd", kOpzioni, "", false},
    {1512, 21451, "Vedi numeri griglia", "MnVediNumGriglia", "ToolButtonVediNumGriglia", kOpzioni, "", false},
    {1513, 21459, "Vedi verifiche contemporaneamente", "MnVediTutteVerif", "ToolButtonVediTutteVerif", kOpzioni, "", false},
    {1519, 21461, "Vedi eccentricit\xE0", "MnVediEccentricita", "ToolButtonVediEccentricita", kOpzioni, "", false},
    {1520, 21463, "Vedi superficie eccentricit\xE0", "MnVediSupEccentricita", "ToolButtonVediSupEccentricita", kOpzioni, "", true},
    {1518, 21505, "Vista p&recedente", "MnAmbPrev", "ToolButtonPrev", kVista, "", false},
    {1770, 21467, "Rotazione oraria", "MnAmbRotazOrariaPV", "ToolButtonRotazOrariaPV", kVista, "F3", false},
    {1771, 21469, "Rotazione antioraria", "MnAmbRotazAntiorariaPV", "ToolButtonRotazAntirariaPV", kVista, "F4", false},
    {1772, 21471, "Solleva", "MnAmbSollevaPV", "ToolButtonSollevaPV", kVista, "Ctrl+F3", false},
    {1773, 21473, "Abbassa", "MnAmbAbbassaPV", "ToolButtonAbbassaPV", kVista, "Ctrl+F4", false},
    {1776, 11504, "Trasla &su", "MnAmbTraslaSuPV", "ToolButtonTraslaSuPV", kVista, "F5", false},
    {1777, 11506, "Trasla &gi\xF9", "MnAmbTraslaGiuPV", "ToolButtonTraslaGiuPV", kVista, "F6", false},
    {1774, 11508, "Trasla s&inistra", "MnAmbTraslaSinPV", "ToolButtonTraslaSinPV", kVista, "F7", false},
    {1775, 11510, "Trasla &destra", "MnAmbTraslaDesPV", "ToolButtonTraslaDesPV", kVista, "F8", false},
    {1783, 11516, "&Adatta", "MnAmbAdatta", "ToolButtonAdatta", kVista, "F9", false},
    {1781, 11512, "Zoom &+", "MnAmbZoomPiu", "ToolButtonZoomPiu", kVista, "F10", false},
    {1780, 11514, "Zoom &-", "MnAmbZoomMeno", "ToolButtonZoomMeno", kVista, "F11", false},
    {1782, 11518, "Zoom &Finestra", "MnAmbZoomFinestra", "ToolButtonZoomFinestra", kVista, "F12", false},
    {1786, 21485, "Vista SE", "MnAmbVSE", "ToolButtonVSE", kVista, "Ctrl+F5", false},
    {1787, 21487, "Vista SO", "MnAmbVSO", "ToolButtonVSO", kVista, "", false},
    {1788, 21491, "Vista NO", "MnAmbVNO", "ToolButtonVNO", kVista, "", false},
    {1789, 21489, "Vista NE", "MnAmbVNE", "ToolButtonVNE", kVista, "", false},
    {1790, 21493, "&Pianta", "MnAmbPianta", "ToolButtonPianta", kVista, "", false},
    {1791, 21495, "&Fondazioni", "MnAmbFonda", "ToolButtonFonda", kVista, "", false},
    {1792, 21497, "Prospetto -&Y", "MnAmbYMeno", "ToolButtonYMeno", kVista, "", false},
    {1793, 21499, "Prospetto +&Y", "MnAmbYPiu", "ToolButtonYPiu", kVista, "", false},
    {1794, 21501, "Prospetto -&X", "MnAmbXMeno", "ToolButtonXMeno", kVista, "", false},
    {1795, 21503, "Prospetto +&X", "MnAmbXPiu", "ToolButtonXPiu", kVista, "", false},
};
constexpr int kChiaveTitoloBmp = 10909;
constexpr int kChiaveFiltroBmp = 10910;
constexpr int kChiaveApriImmagine = 10415;
constexpr int kChiaveCopiata = 10113;
constexpr int kChiaveSuggerimentoMouse = 10438;
constexpr int kChiaveMenuVista = 21465;
constexpr int kChiaveMenuOpzioni = 21433;
constexpr int kIntervalloSuggerimento = 5000;  // ms
constexpr int kSpostamentoLettura = 10;       // pixels
constexpr Colore kGialloChiaro = 0xE1FFFF;

void impostaVociComando(const ComandoDominio& c, QAction* menu, QAction* pulsante) {
    impostaVociBarraOPredefinite(c.chiave, c.didascalia, menu, pulsante, c.tag);
}

bool eComandoFile(int tag) {
    return (tag >= 1499 && tag <= 1502) || (tag >= 1514 && tag <= 1518);
}

void coloraEtichetta(QLabel* l, const TestoPannello& t) {
    l->setText(qs(t.testo));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(static_cast<int>(t.colore & 0xFF), static_cast<int>((t.colore >> 8) & 0xFF),
                                            static_cast<int>((t.colore >> 16) & 0xFF)));
    l->setPalette(p);
}

QLabel* nuovaEtichetta(QWidget* genitore) {
    auto* l = new QLabel(genitore);
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

TDlgVediDominio2::TDlgVediDominio2(Quarvo2Base* w, QWidget* owner) : TFormOGL(owner), VistaDominio(w) {
    setWindowTitle(qs(caricaStringa(kChiaveTitolo)));
    resize(kLarghezza, kAltezza);
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette nero = palette();
    nero.setColor(QPalette::Window, Qt::black);
    setPalette(nero);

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
        StaticText1->hide();
    } else {
        riga->addWidget(new QWidget(centrale), 1);  // the window goes on without its view
    }
    collegaPannello(
        OpenGLLumoPanel1, *fdc, [this] { disegnaDominio(); }, [this] { return cartellaVista(); });
    if (OpenGLLumoPanel1 != nullptr)
        QObject::connect(OpenGLLumoPanel1, &TOpenGLLumoPanel::inizializzazione, OpenGLLumoPanel1,
                         [this] { fdc->vista.ruotaConMouse = true; });

    PanelDominiio = new QWidget(centrale);
    PanelDominiio->setFixedWidth(kLarghezzaPannello);
    PanelDominiio->setAutoFillBackground(true);
    PanelDominiio->setPalette(QApplication::palette());
    riga->addWidget(PanelDominiio);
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
    for (int i = 1; i <= numeroCombinazioni(); ++i) numeri.append(QString::number(i));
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
    QPalette giallo = QApplication::palette();
    giallo.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
    (void)kGialloChiaro;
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
        griglia->addWidget(*e, r++, 0, 1, 4);
    }
    LabelTipoVer->setFont(grassetto);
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
    grigliaNrd->addWidget(LabelNrd, 0, 0);
    grigliaNrd->addWidget(EditNrd, 0, 1);
    grigliaNrd->addWidget(LabelVerifNrd, 1, 0, 1, 2);
    colonna->addWidget(GroupBoxVerNrd);
    CheckBoxVerGraInRelaz = new QCheckBox(QStringLiteral("Inserisci verifiche grafiche in relazione"), PanelDominiio);
    CheckBoxVerGraInRelaz->hide();
    colonna->addWidget(CheckBoxVerGraInRelaz);
    colonna->addStretch(1);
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

    azioniPresenti = 0;
    numCampi = kNumCampi;
}

void TDlgVediDominio2::creaComandi() {
    BarreStrumenti2 = std::make_unique<GestoreBarre>(this);
    GestoreBarre& g = *BarreStrumenti2;
    QMenuBar* barraMenu = menuBar();
    QMenu* menuFile = g.menu("MnCadFile", barraMenu);
    menuFile->setTitle(QStringLiteral("&File"));
    QMenu* menuVista = g.menu("MnAmbPuntodiVistaPV", barraMenu);
    menuVista->setTitle(qs(leggiMessaggio(kChiaveMenuVista)));
    QMenu* menuOpzioni = g.menu("MnCadOpz", barraMenu);
    menuOpzioni->setTitle(qs(testoMessaggio(kChiaveMenuOpzioni)));
    QAction* aiuto = g.voce("MnCadHelp");
    aiuto->setText(QStringLiteral("&?"));
    barraMenu->addAction(aiuto);
    QObject::connect(aiuto, &QAction::triggered, this, [this] { MnCadHelpClick(); });
    QToolBar* barre[3] = {g.aggiungiBarra(1, "ToolBarElabora", 0, false), g.aggiungiBarra(2, "ToolBarOpzGraf", 0, false),
                          g.aggiungiBarra(3, "ToolbarCad", 0, false)};
    QMenu* menu[3] = {menuFile, menuOpzioni, menuVista};
    for (const ComandoDominio& c : kComandi) {
        QAction* voceMenu = g.voce(c.menu);
        QAction* pulsante = g.voce(c.pulsante);
        impostaVociComando(c, voceMenu, pulsante);
        menu[c.gruppo]->addAction(voceMenu);
        barre[c.gruppo]->addAction(pulsante);
        if (*c.scorciatoia != '\0') voceMenu->setShortcut(QKeySequence(QString::fromLatin1(c.scorciatoia)));
        const bool interruttore = flagVista(c.tag) != nullptr;
        pulsante->setCheckable(interruttore);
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

std::uint8_t* TDlgVediDominio2::flagVista(int tag) {
    switch (tag) {
        case 1497: return &vediEtichetta;
        case 1498: return &vediValori;
        case 1503: return &vediPunti;
        case 1504: return &vediMeridiani;
        case 1505: return &vediSuperficie;
        case 1506: return &vediSfere;
        case 1507: return &vediCampi;
        case 1508: return &vediGriglia;
        case 1509: return &vediVerifiche;
        case 1510: return &vediCurveNCost;
        case 1511: return &vediPianoNrd;
        case 1512: return &vediNumeriGriglia;
        case 1513: return &vediTutteVerifiche;
        case 1519: return &vediEccentricita;
        case 1520: return &vediSupEccentricita;
        default: return nullptr;
    }
}

void TDlgVediDominio2::aggiornaPulsanti() {
    for (const ComandoDominio& c : kComandi)
        if (const std::uint8_t* f = flagVista(c.tag)) BarreStrumenti2->voce(c.pulsante)->setChecked(*f != 0);
}

void TDlgVediDominio2::ToolButtonVediOpzioniClick(int tag) {
    if (std::uint8_t* f = flagVista(tag)) *f = *f ? 0 : 1;
    aggiornaPulsanti();
    scriviImpostazioni();
    ridisegna();
}

void TDlgVediDominio2::CmdMenu(int tag) {
    switch (tag) {
        case 1499: creaBitmap(); break;
        case 1500: esportaDxf(); break;
        case 1501: copiaAppunti(); break;
        case 1502: opzioniVisualizzazione(); break;
        case 1514: esportaExcel(); break;
        case 1515: esportaTesto(); break;
        case 1516: stampaRelazione(); break;
        case 1517: close(); break;
        case 1518: vistaPrecedenteOGL(*fdc, cartellaVista()); break;
        default: break;
    }
}

void TDlgVediDominio2::CmdMenuPuntoVista(int tag) {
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

QImage TDlgVediDominio2::immagineVista() {
    if (OpenGLLumoPanel1 == nullptr) return {};
    ridisegna();
    return OpenGLLumoPanel1->grabFramebuffer();
}

bool TDlgVediDominio2::creaBitmap() {
    if (proprietario == nullptr) return false;
    std::string descrizione = testoMessaggio(kChiaveFiltroBmp);
    descrizione = descrizione.substr(0, descrizione.find(" ("));
    const ProgGenBase::RichiestaFile r{testoMessaggio(kChiaveTitoloBmp), descrizione, ".bmp",
                                       proprietario->cartellaLavoro, ""};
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

bool TDlgVediDominio2::stampaRelazione() {
    if (proprietario == nullptr || !scriviRelazione()) return false;
    // The program's own report editor when it is the chosen one, else the
    // configured editor, as for the job's report.
    if (proprietario->tipoEditor == kTipoEditorInterno && proprietario->apriEditorInterno(percorsoRelazione()))
        return true;
    proprietario->apriInEditor(percorsoRelazione());
    return true;
}

bool TDlgVediDominio2::copiaAppunti() {
    const QImage immagine = immagineVista();
    QClipboard* appunti = QGuiApplication::clipboard();
    if (immagine.isNull() || appunti == nullptr) return false;
    appunti->setImage(immagine);
    dialoghi().box({kChiaveCopiata, "OK", "", Mb::Ok | Mb::IconAsterisk});
    return true;
}

void TDlgVediDominio2::Timer1Timer() {
    // verificaFileSegnale answers 1 while the marker is missing.
    if (proprietario == nullptr || proprietario->verificaFileSegnale(kFileSegnaleMouse) == 0) return;
    proprietario->creaFileSegnale(kFileSegnaleMouse);
    dialoghi().box({kChiaveSuggerimentoMouse, "Info", "", Mb::Ok | Mb::IconAsterisk});
}

void TDlgVediDominio2::ComboBoxCombiChange() {
    combCorrente = std::max(ComboBoxCombi->currentIndex(), 0);
    const PannelloCombinazione p = pannelloCombinazione(ComboBoxCombi->currentIndex());
    LabelVerifComb->clear();
    if (!p.mostra) return;
    LabelTipoVer->setText(qs(p.tipo));
    const std::pair<QLineEdit*, const std::string*> campi[] = {
        {EditNS, &p.nS}, {EditMxS, &p.mxS}, {EditMyS, &p.myS}, {EditNR, &p.nR}, {EditMxR, &p.mxR},
        {EditMyR, &p.myR}, {EditS, &p.s},   {EditR, &p.r},     {EditRsuS, &p.rSuS}};
    for (const auto& [campo, testo] : campi) campo->setText(qs(*testo));
    if (!p.etichettaSicurezza.empty()) LabelSic->setText(qs(p.etichettaSicurezza));
    coloraEtichetta(LabelVerifComb, p.verifica);
    coloraEtichetta(LabelVerifEcc, p.eccentricita);
    coloraEtichetta(LabelVerifEcc2, p.eccentricita2);
    ridisegna();
}

void TDlgVediDominio2::SpeedButtonCombiSinClick() {
    if (!azioniPresenti) return;
    ComboBoxCombi->setCurrentIndex(combinazionePrecedente(ComboBoxCombi->currentIndex(), ComboBoxCombi->count()));
    ComboBoxCombiChange();
}

void TDlgVediDominio2::SpeedButtonCombiDesClick() {
    if (!azioniPresenti) return;
    ComboBoxCombi->setCurrentIndex(combinazioneSuccessiva(ComboBoxCombi->currentIndex(), ComboBoxCombi->count()));
    ComboBoxCombiChange();
}

void TDlgVediDominio2::riempiRiepilogo() {
    const RiepilogoDominio r = riepilogo();
    LabelVerCombTotali->setVisible(r.totaliVisibile);
    if (r.totaliVisibile) coloraEtichetta(LabelVerCombTotali, r.totali);
    EditNrd->setText(qs(r.nrd));
    coloraEtichetta(LabelVerifNrd, r.verificaNrd);
}

namespace {
bool proiettaFinestra(void* contesto, const Punto3D& p, double& x, double& y) {
    PuntoFinestra f;
    if (!static_cast<const VistaOGL*>(contesto)->modelloAFinestra(p.x, p.y, p.z, f)) return false;
    x = f.x;
    y = f.y;
    return true;
}
}  // namespace

void TDlgVediDominio2::letturaMouse(int x, int y) {
    if (StaticText1 == nullptr || OpenGLLumoPanel1 == nullptr) return;
    VistaOGL& v = fdc->vista;
    if (v.input.modoElastico == 2 && v.input.pulsantePremuto) return;  // a zoom window is being drawn
    const int altezza = OpenGLLumoPanel1->height();
    const double yb = altezza - y;
    Punto3D p;
    if (!fdc->pixelAPunto3D(x, yb, p)) return;
    PannelloStato->setText(qs(testoCoordinate(p.x, p.y, p.z)));
    if (!vediEtichetta) return;
    const LetturaDominio l = leggiPunto(x, yb, proiettaFinestra, &v);
    if (!l.trovata) {
        StaticText1->hide();
        return;
    }
    StaticText1->setText(qs(l.testo));
    StaticText1->adjustSize();
    puntoLetto[0] = l.punto.x;
    puntoLetto[1] = l.punto.y;
    puntoLetto[2] = l.punto.z / rapportoMN;
    int sinistra = x + kSpostamentoLettura;
    if (sinistra + StaticText1->width() > OpenGLLumoPanel1->width())
        sinistra = x - StaticText1->width() - kSpostamentoLettura;
    int alto = y - StaticText1->height() - kSpostamentoLettura;
    if (alto < 0) alto = y + kSpostamentoLettura + kSpostamentoLettura;  // below the pointer near the top edge
    StaticText1->move(sinistra, alto);
    StaticText1->show();
    ridisegna();
}

TDlgVediDominio2::~TDlgVediDominio2() {
    FormDestroy();
    liberaDominio();
}

std::string TDlgVediDominio2::cartellaVista() const {
    return proprietario != nullptr ? proprietario->cartellaLavoro : std::string();
}

void TDlgVediDominio2::mostraModale() {
    setWindowModality(Qt::ApplicationModal);
    show();
    if (!isVisible()) return;
    QEventLoop ciclo;
    cicloModale = &ciclo;
    ciclo.exec();
    cicloModale = nullptr;
}

void TDlgVediDominio2::showEvent(QShowEvent* e) {
    TFormOGL::showEvent(e);
    if (!mostrata) {
        mostrata = true;
        FormShow();
    }
}

void TDlgVediDominio2::closeEvent(QCloseEvent* e) {
    FormDestroy();
    TFormOGL::closeEvent(e);
    if (cicloModale != nullptr) cicloModale->quit();
}

void TDlgVediDominio2::MnCadHelpClick() {
    if (proprietario != nullptr) proprietario->aiutoContesto(kContestoAiuto);
}

bool TDlgVediDominio2::FormHelp() {
    MnCadHelpClick();
    return true;
}

void TDlgVediDominio2::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && FormHelp()) {
        e->accept();
        return;
    }
    TFormOGL::keyPressEvent(e);
}

void TDlgVediDominio2::FormDestroy() {
    if (!mostrata || posizioneSalvata) return;
    posizioneSalvata = true;
    const QRect g = geometry();
    scriviPosizioneFinestra(g.top(), g.left(), g.height(), g.width(), kSezionePosizione);
}

void TDlgVediDominio2::FormShow() {
    int top = 0, left = 0, altezza = 0, larghezza = 0;
    leggiPosizioneFinestra(top, left, altezza, larghezza, kSezionePosizione);
    setGeometry(left, top, larghezza, altezza);
    if (centralWidget()->layout() != nullptr) centralWidget()->layout()->activate();

    VistaOGL& v = fdc->vista;
    v.frazionePasso = kFrazionePasso;
    v.nomeVista = kNomeVista;
    v.boxDefault[0] = -kBoxDefault;
    v.boxDefault[1] = kBoxDefault;
    v.boxDefault[2] = -kBoxDefault;
    v.boxDefault[3] = kBoxDefault;
    v.vicino = -kProfondita;
    v.lontano = kProfondita;
    rotazioneDefault(*fdc);
    fdc->pronto = 1;
    if (StaticText1 != nullptr) StaticText1->hide();
    ridimensionaVista(*fdc);

    fileImpostazioni = percorsoImpostazioni();
    caricaImpostazioni();
    installaModelloExcel();
    RadioGroupSistema->impostaIndice(std::min(sistemaRiferimento, 1));
    decimali = 2;
    std::snprintf(etichettaForza, sizeof etichettaForza, "%s", umForza);
    const std::string u = etichettaForza;
    LabelNS->setText(qs("NS (" + u + "):"));
    LabelNR->setText(qs("NR (" + u + "):"));
    LabelSollS->setText(QStringLiteral("Sollecitazione S:"));
    LabelResR->setText(QStringLiteral("Resistenza     R:"));
    LabelNrd->setText(qs("Nrd (" + u + "):"));
    inApertura = true;
    RadioGroupSistemaClick(nullptr);
    RadioGroupTipoDom->impostaIndice(tipoDominio);
    RadioGroupTipoDomClick();
    inApertura = false;
    if (ComboBoxCombi->count() > 0) ComboBoxCombi->setCurrentIndex(0);
    combCorrente = 0;
    aggiornaPulsanti();
    ComboBoxCombiChange();
    riempiRiepilogo();
    Timer1->start();
}

void TDlgVediDominio2::impostaEtichetteSistema() {
    const std::string u = etichettaForza;
    const char* s = sistemaRiferimento == 0 ? "g" : "i";
    LabelMxS->setText(qs(std::string("Mx") + s + "S (" + u + "m):"));
    LabelMyS->setText(qs(std::string("My") + s + "S (" + u + "m):"));
    LabelMxR->setText(qs(std::string("Mx") + s + "R (" + u + "m):"));
    LabelMyR->setText(qs(std::string("My") + s + "R (" + u + "m):"));
}

void TDlgVediDominio2::RadioGroupSistemaClick(QObject* sender) {
    const int indice = RadioGroupSistema->indice();
    if (sender == RadioGroupSistema && indice == sistemaRiferimento) return;
    sistemaRiferimento = indice;
    if (!inApertura) scriviImpostazioni();  // at the opening the file was just written
    const int r = ricostruisci();
    if (!azioniPresenti) {
        GroupBoxSinComb->hide();
        GroupBoxVerNrd->setTitle(QString());
    }
    if (r == 0) return;
    impostaEtichetteSistema();
    ridisegna();
}

void TDlgVediDominio2::abilitaComandi3D(bool abilitati) {
    fdc->vista.ruotaConMouse = abilitati;
}

void TDlgVediDominio2::RadioGroupTipoDomClick() {
    VistaOGL& v = fdc->vista;
    v.traslazione[0] = v.traslazione[1] = v.traslazione[2] = 0.0f;
    tipoDominio = std::max(RadioGroupTipoDom->indice(), 0);
    if (!inApertura) scriviImpostazioni();
    ridimensionaVista(*fdc);
    switch (tipoDominio) {
        case 0:
            abilitaComandi3D(true);
            comandoVista(*fdc, this, kTagVistaSE);
            break;
        case 1:
            abilitaComandi3D(false);
            comandoVista(*fdc, this, kTagVistaPianta);
            break;
        default: {
            abilitaComandi3D(false);
            const float* rot = tipoDominio == 2 ? kRotMxN : kRotMyN;
            std::copy(rot, rot + 3, v.rotazione);
            aggiornaVista(*fdc, this);
            break;
        }
    }
    ridisegna();
}

bool TDlgVediDominio2::opzioniVisualizzazione() {
    const int meridiani = numMeridiani, punti = puntiPerCampo;
    TDlgParamVisibDom d(this);
    if (d.exec() != 1) return false;
    scriviImpostazioni();
    if (meridiani != numMeridiani || punti != puntiPerCampo)
        ricostruisci();
    else
        aggiornaBoxScena();  // the ratio may have changed
    ridisegna();
    return true;
}

void TDlgVediDominio2::ridisegna() {
    if (OpenGLLumoPanel1 != nullptr) OpenGLLumoPanel1->update();
}

int TDlgVediDominio2::ricostruisci() {
    liberaDominio();
    allocaDominio();
    const int r = costruisciDominio();
    aggiornaBoxScena();
    return r;
}

bool TDlgVediDominio2::boxScena(Punto3D& minimo, Punto3D& massimo) const {
    minimo = boxMinimo;
    massimo = boxMassimo;
    return boxValido;
}

void TDlgVediDominio2::aggiornaBoxScena() {
    Punto3D& minimo = boxMinimo;
    Punto3D& massimo = boxMassimo;
    const GrigliaDominio& g = proprietario->dominio;
    boxValido = g.righeDominio >= 0 && !g.grigliaDominio.empty() && proprietario->puntiDominio > 0;
    if (!boxValido) return;
    const double rapporto = rapportoMN > 0.0 ? rapportoMN : 1.0;
    minimo = {1e300, 1e300, 1e300};
    massimo = {-1e300, -1e300, -1e300};
    for (int i = 0; i <= g.righeDominio; ++i)
        for (int j = 0; j <= kNumCampi * g.colonneDominio; ++j) {
            double mx, my, n;
            g.puntoDominio(i, j, mx, my, n);
            const double z = n / rapporto;
            minimo = {std::min(minimo.x, mx), std::min(minimo.y, my), std::min(minimo.z, z)};
            massimo = {std::max(massimo.x, mx), std::max(massimo.y, my), std::max(massimo.z, z)};
        }
}

void TDlgVediDominio2::centraScena() {
    Punto3D a, b;
    int x1, x2, y1, y2;
    if (boxScena(a, b) && fdc->vista.rettangoloProiettato(a, b, x1, x2, y1, y2))
        centraSuPunto(*fdc, (x1 + x2) / 2, (y1 + y2) / 2);
}

void TDlgVediDominio2::adattaScena() {
    Punto3D a, b;
    int x1, x2, y1, y2;
    if (boxScena(a, b) && fdc->vista.rettangoloProiettato(a, b, x1, x2, y1, y2))
        adattaRettangolo(*fdc, x1, x2, y1, y2);
}

// The scene of the domain type, replayed on the device from the core's list.
void TDlgVediDominio2::disegnaDominio() {
    coloreSfondoGL(coloreSfondo);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (ComboBoxCombi != nullptr) combCorrente = std::max(ComboBoxCombi->currentIndex(), 0);
    const bool readout = StaticText1 != nullptr && StaticText1->isVisible();
    const ScenaDominio scena = costruisciScena(readout);
    FDCOGL& d = *fdc;
    VistaOGL& v = d.vista;
    const AssiScena& a = scena.assi;
    v.grigliaVisibile = a.vediGriglia;
    std::copy(a.passoGriglia, a.passoGriglia + 3, v.passiGriglia);
    std::copy(a.limitiAssi, a.limitiAssi + 6, v.limitiGriglia);
    std::copy(a.scalaAssi, a.scalaAssi + 3, v.scalaAssi);
    v.lunghezzaPunta = a.dimensioneFreccia;
    v.piano = a.piano;
    d.impostaStileLinea(0, 1);
    for (const ElementoScena& e : scena.elementi) {
        switch (e.tipo) {
            case PrimitivaScena::Assi:
                d.disegnaAssi(1, a.vediNumeriGriglia ? 1 : 0, a.nomi[0], a.nomi[1], a.nomi[2], a.colore, a.colore);
                break;
            case PrimitivaScena::Punto:
                d.impostaColorePenna(e.colore);
                d.puntoDim(e.a.x, e.a.y, e.a.z, static_cast<float>(e.misura));
                break;
            case PrimitivaScena::Linea:
                d.impostaStileLinea(e.tipoLinea, e.spessore);
                d.impostaColorePenna(e.colore);
                d.linea(e.a.x, e.a.y, e.a.z, e.b.x, e.b.y, e.b.z);
                break;
            case PrimitivaScena::Sfera:
                d.impostaColorePenna(e.colore);
                d.sfera(e.a.x, e.a.y, e.a.z, e.misura);
                break;
            case PrimitivaScena::CerchioPixel:
                d.impostaStileLinea(e.tipoLinea, e.spessore);
                d.impostaColorePenna(e.colore);
                d.cerchioPixel(e.a.x, e.a.y, e.a.z, static_cast<int>(e.misura));
                break;
            case PrimitivaScena::TestoOffset:
                d.impostaColoreTesto(e.colore);
                d.testoOffset(e.a.x, e.a.y, e.a.z, e.dx, e.dy, e.testo);
                break;
            case PrimitivaScena::TestoSpostato:
                d.impostaColoreTesto(e.colore);
                d.testoSpostato(e.a.x, e.a.y, e.a.z, e.misura, 0.0, e.testo);
                break;
        }
    }
    d.impostaStileLinea(0, 1);
}
