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
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "foundations/FormatoNumeri.h"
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

constexpr int kLarghezza = 953;
constexpr int kAltezza = 784;
constexpr int kLarghezzaPannello = 269;
constexpr int kLarghezzaStato = 300;
constexpr const char* kSezionePosizione = "DlgVediDominio";
constexpr const char* kNomeVista = "vista3d";
constexpr float kBoxDefault = 1000.0f;
constexpr float kProfondita = 500000.0f;
constexpr float kFrazionePasso = 0.1f;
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

QLabel* nuovaEtichetta(QWidget* genitore) {
    auto* l = new QLabel(genitore);
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

TDlgVediDominio2::TDlgVediDominio2(Quarvo2Base* w, QWidget* owner) : TFormOGL(owner), VistaDominio(w) {
    setWindowTitle(QStringLiteral("Dominio di resistenza a rottura S.L.U."));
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
    QLabel** etichette[] = {&LabelNS, &LabelMxS, &LabelMyS, &LabelNR, &LabelMxR, &LabelMyR, &LabelSollS, &LabelResR};
    int r = 1;
    for (QLabel** e : etichette) {
        *e = nuovaEtichetta(GroupBoxSinComb);
        griglia->addWidget(*e, r++, 0, 1, 2);
    }
    colonna->addWidget(GroupBoxSinComb);

    GroupBoxVerNrd = new QGroupBox(QStringLiteral("Verifiche azione normale"), PanelDominiio);
    auto* grigliaNrd = new QGridLayout(GroupBoxVerNrd);
    LabelNrd = nuovaEtichetta(GroupBoxVerNrd);
    EditNrd = new QLineEdit(GroupBoxVerNrd);
    EditNrd->setReadOnly(true);
    LabelVerifNrd = nuovaEtichetta(GroupBoxVerNrd);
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

    azioniPresenti = 0;
    numCampi = kNumCampi;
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
