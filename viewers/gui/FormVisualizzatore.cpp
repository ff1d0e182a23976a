#include "viewers/gui/FormVisualizzatore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLExtraFunctions>
#include <QOpenGLWidget>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "foundations/FileIni.h"
#include "foundations/Globali.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/Unita.h"
#include "foundations/gui/ComandiVistaOGL.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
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
constexpr int kIntervalloSuggerimento = 5000;  // ms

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
        OpenGLLumoPanel1, *fdc, [this] { disegnaSeAperta(); }, [this] { return cartellaVista(); },
        [this] { return fotogrammaAttuale(); }, [this](MotoMouse m) { motoMouse(m); });
    if (OpenGLLumoPanel1 != nullptr) {
        // The frame is kept between paints, so a paint that would draw it
        // again can leave it as it is.
        OpenGLLumoPanel1->setUpdateBehavior(QOpenGLWidget::PartialUpdate);
        QObject::connect(OpenGLLumoPanel1, &TOpenGLLumoPanel::inizializzazione, OpenGLLumoPanel1, [this] {
            fdc->vista.ruotaConMouse = true;
            fotogramma.reset();
        });
    }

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
    if (OpenGLLumoPanel1 != nullptr)
        QObject::connect(OpenGLLumoPanel1, &TOpenGLLumoPanel::mouseUscito, this, [this] { nascondiLettura(); });
    Timer1 = new QTimer(this);
    Timer1->setInterval(kIntervalloSuggerimento);
    QObject::connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    attesaMovimento = new QTimer(this);
    attesaMovimento->setSingleShot(true);
    attesaMovimento->setInterval(kAttesaFineMovimentoMs);
    QObject::connect(attesaMovimento, &QTimer::timeout, this, [this] { fineMovimento(); });
    QApplication::instance()->installEventFilter(this);
}

void FormVisualizzatore::adattaPannello() {
    PanelDominiio->layout()->activate();
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScorrimentoPannello);
    ScorrimentoPannello->setMinimumWidth(PanelDominiio->minimumSizeHint().width() + barra);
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

const ScenaDominio& FormVisualizzatore::scenaDaDisegnare(
    const StatoScena& stato, const std::function<void(ScenaDominio&)>& costruisci,
    const std::function<bool(ScenaDominio&, int)>& cambiaCombinazione) {
    // A scene of other data is never kept, whatever state it was built for.
    if (generazioneScena != generazioneDati) statoScena.reset();
    if (statoScena && *statoScena == stato) return scena;
    const bool soloCombinazione =
        statoScena && statoScena->impostazioni == stato.impostazioni && statoScena->altro == stato.altro;
    statoScena.reset();
    if (!soloCombinazione || !cambiaCombinazione || !cambiaCombinazione(scena, stato.combinazione)) {
        preparata.reset();
        costruisci(scena);
    } else if (preparata && !ripartisci(scena, *preparata)) {
        // Only widths changed: the prepared vertices stay, in new runs.
        preparata.reset();
    }
    statoScena = stato;
    generazioneScena = generazioneDati;
    return scena;
}

const ScenaPreparata& FormVisualizzatore::scenaPreparata() {
    // Made again where what it holds on the device is another context's.
    if (preparata && !disegnabile(*preparata)) preparata.reset();
    if (!preparata) {
        preparata = preparaScena(scena);
        portaSulDispositivo(*fdc, *preparata);
    }
    return *preparata;
}

void FormVisualizzatore::dimenticaScena() {
    statoScena.reset();
    preparata.reset();
    scena = ScenaDominio{};
    fotogrammaSfondo.reset();
    ++generazioneDati;
}

FormVisualizzatore::Fotogramma FormVisualizzatore::fotogrammaDi(const StatoScena& stato) const {
    const VistaOGL& v = fdc->vista;
    Fotogramma f;
    f.stato = stato;
    f.leggero = vistaInMovimento();
    f.dati = generazioneDati;
    f.modello = v.matriceModello;
    f.proiezione = v.matriceProiezione;
    f.viewport = v.viewport;
    f.rotazione = v.rotazione[2];
    return f;
}

bool FormVisualizzatore::fotogrammaAttuale() {
    StatoScena stato;
    // A band drawn over the scene is not part of what the frame is told apart by.
    if (fdc->elasticoVisibile || !statoDelDisegno(stato)) {
        fotogramma.reset();
        return false;
    }
    const Fotogramma f = fotogrammaDi(stato);
    if (fotogramma == f) {
        // The projection was just made again, and the view's plane with it
        // from the turns alone (the N-My cut's turns give the plan's): the
        // frame kept is the scene's, in the scene's plane, where the pointer
        // is read.
        fdc->vista.piano = scena.assi.piano;
        return true;
    }
    fotogramma = f;
    return false;
}

namespace {
// What a frame object holds as its colours or its depths: the name of a
// texture or of a render buffer, and which.
struct Allegato {
    GLint tipo = GL_NONE;
    GLint nome = 0;
};
Allegato allegato(QOpenGLExtraFunctions& f, GLuint frame, GLenum punto) {
    Allegato a;
    f.glBindFramebuffer(GL_FRAMEBUFFER, frame);
    f.glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, punto, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &a.tipo);
    if (a.tipo == GL_TEXTURE || a.tipo == GL_RENDERBUFFER)
        f.glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, punto, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME,
                                                &a.nome);
    return a;
}

// The colours and depths of one frame into another of the same size and
// formats (0: the panel's own), texel by texel: a copy through the blit
// of the software renderer takes each depth through a float, and a depth
// one step off decides a tie of two lines otherwise. False where the device
// cannot copy them so; the panel's frame is bound again after.
bool copiaFotogramma(QOpenGLWidget& pannello, GLuint verso, GLuint da, const QRect& area) {
    QOpenGLContext* contesto = QOpenGLContext::currentContext();
    if (!contesto->hasExtension(QByteArrayLiteral("GL_ARB_copy_image"))) return false;
    QOpenGLExtraFunctions* f = contesto->extraFunctions();
    for (int k = 0; k < 16 && glGetError() != GL_NO_ERROR; ++k) {
    }
    const GLuint proprio = pannello.defaultFramebufferObject();
    if (da == 0) da = proprio;
    if (verso == 0) verso = proprio;
    bool fatto = true;
    for (const GLenum punto : {GLenum(GL_COLOR_ATTACHMENT0), GLenum(GL_DEPTH_ATTACHMENT)}) {
        const Allegato a = allegato(*f, da, punto);
        const Allegato b = allegato(*f, verso, punto);
        if (a.nome == 0 || b.nome == 0) {
            fatto = false;
            break;
        }
        const auto bersaglio = [](const Allegato& x) {
            return static_cast<GLenum>(x.tipo == GL_TEXTURE ? GL_TEXTURE_2D : GL_RENDERBUFFER);
        };
        f->glCopyImageSubData(static_cast<GLuint>(a.nome), bersaglio(a), 0, 0, 0, 0, static_cast<GLuint>(b.nome),
                              bersaglio(b), 0, 0, 0, 0, area.width(), area.height(), 1);
    }
    fatto = fatto && glGetError() == GL_NO_ERROR;
    f->glBindFramebuffer(GL_FRAMEBUFFER, proprio);
    return fatto;
}
}  // namespace

bool FormVisualizzatore::ripristinaSfondo(const StatoScena& stato) {
    if (!sfondo || !fotogrammaSfondo || OpenGLLumoPanel1 == nullptr || contestoSfondo != QOpenGLContext::currentContext() ||
        *fotogrammaSfondo != fotogrammaDi(stato))
        return false;
    const QRect area(0, 0, fdc->vista.larghezza, fdc->vista.altezza);
    if (sfondo->size() != area.size() || !copiaFotogramma(*OpenGLLumoPanel1, 0, sfondo->handle(), area)) {
        fotogrammaSfondo.reset();
        return false;
    }
    return true;
}

void FormVisualizzatore::conservaSfondo(const StatoScena& stato) {
    fotogrammaSfondo.reset();
    const void* contesto = QOpenGLContext::currentContext();
    const QRect area(0, 0, fdc->vista.larghezza, fdc->vista.altezza);
    if (contesto == nullptr || OpenGLLumoPanel1 == nullptr || area.isEmpty()) return;
    if (!sfondo || contestoSfondo != contesto || sfondo->size() != area.size()) {
        sfondo.reset();
        contestoSfondo = contesto;
        auto nuovo = std::make_unique<QOpenGLFramebufferObject>(area.size(),
                                                                QOpenGLFramebufferObject::CombinedDepthStencil);
        QOpenGLContext::currentContext()->functions()->glBindFramebuffer(
            GL_FRAMEBUFFER, OpenGLLumoPanel1->defaultFramebufferObject());
        if (!nuovo->isValid()) return;
        sfondo = std::move(nuovo);
    }
    if (copiaFotogramma(*OpenGLLumoPanel1, sfondo->handle(), 0, area)) fotogrammaSfondo = fotogrammaDi(stato);
}

void FormVisualizzatore::closeEvent(QCloseEvent* e) {
    fineMovimento();
    dimenticaScena();
    if (sfondo && OpenGLLumoPanel1 != nullptr && OpenGLLumoPanel1->context() == contestoSfondo) {
        OpenGLLumoPanel1->makeCurrent();
        sfondo.reset();
        OpenGLLumoPanel1->doneCurrent();
    }
    FormDestroy();
    TFormOGL::closeEvent(e);
    if (cicloModale != nullptr) cicloModale->quit();
}

void FormVisualizzatore::FormDestroy() {
    if (!mostrata || posizioneSalvata) return;
    posizioneSalvata = true;
    const QRect g = geometry();
    scriviPosizioneFinestra(g.top(), g.left(), g.height(), g.width(), ImpostazioniDominio::kSezionePosizione);
}

// While the window opens, its size and its panel's height are set and each
// resize of the view paints it: those paints clear it, and the scene is
// drawn once the window has its size. So while the data are built again.
int FormVisualizzatore::ricostruisciDati() {
    inCostruzione = true;
    const int r = ricostruisci();
    inCostruzione = false;
    // The data are the build's now: what a paint kept while it ran is not theirs.
    dimenticaScena();
    return r;
}

void FormVisualizzatore::disegnaSeAperta() {
    if (!inPreparazione && !inCostruzione) {
        disegnaDominio();
        return;
    }
    fotogramma.reset();
    coloreSfondoGL(vista->coloreSfondo);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FormVisualizzatore::FormShow() {
    const bool primaApertura =
        FileIni(fileIni).leggiIntero(ImpostazioniDominio::kSezionePosizione, "heigh", -1) <= 0;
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
    // The two viewers share one placement, and the other viewer's panel may
    // be shorter: at every opening the window grows to what this panel needs.
    altezzaDelPannello(primaApertura);
    inPreparazione = false;
    ridisegna();
    Timer1->start();
}

// A window lower than its panel (no place stored: 65 % of the screen's
// height; or the size the other viewer left) would put the verdicts and the
// summary below the panel's fold: it grows as tall as the panel needs, within
// the screen's free area: centred the first time, else from where it was
// left (moved up only as far as the screen needs).
void FormVisualizzatore::altezzaDelPannello(bool centrata) {
    if (layout() != nullptr) layout()->activate();
    PanelDominiio->layout()->activate();
    const QWidget* vista = ScorrimentoPannello->viewport();
    int serve = PanelDominiio->heightForWidth(vista->width());
    if (serve < 0) serve = PanelDominiio->sizeHint().height();
    const int manca = serve - vista->height();
    const QScreen* schermo = screen();
    if (manca <= 0 || schermo == nullptr) return;
    const QRect area = schermo->availableGeometry();
    const QMargins m = corniceFinestra(this);
    QRect g = geometry();
    g.setHeight(std::min(g.height() + manca, area.height() - m.top() - m.bottom()));
    if (centrata)
        g.moveTop(area.top() + m.top() + (area.height() - m.top() - m.bottom() - g.height()) / 2);
    else
        g.moveTop(std::min(g.top(), area.bottom() - m.bottom() - g.height() + 1));
    setGeometry(g);
    tieniFinestraNelloSchermo(this);
}

void FormVisualizzatore::impostaEtichetteSistema() {
    const std::string u = vista->etichettaForza;
    const char* s = vista->sistemaRiferimento == 0 ? "g" : "i";
    LabelMxS->setText(qs(std::string("Mx") + s + "S (" + u + "m):"));
    LabelMyS->setText(qs(std::string("My") + s + "S (" + u + "m):"));
    LabelMxR->setText(qs(std::string("Mx") + s + "R (" + u + "m):"));
    LabelMyR->setText(qs(std::string("My") + s + "R (" + u + "m):"));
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
    const std::array<int, 4> m = marginiScena();
    const bool margini = m != std::array<int, 4>{0, 0, 0, 0};
    // With margins in pixels the fit is taken twice: the second at the
    // scale the first gave, where the margins are what they will be.
    for (int passo = 0; passo < (margini ? 2 : 1); ++passo) {
        if (!boxScena(a, b) || !fdc->vista.rettangoloProiettato(a, b, x1, x2, y1, y2)) return;
        // x1, y1 the right and top edges, x2, y2 the left and bottom ones (window pixels, y up).
        adattaRettangolo(*fdc, x1 + m[1], x2 - m[0], y1 + m[3], y2 - m[2]);
    }
}

FormVisualizzatore::~FormVisualizzatore() {
    QApplication::instance()->removeEventFilter(this);
    FormDestroy();
}

void FormVisualizzatore::vistaMossa(Moto da) {
    if (!fotogrammiLeggeri()) return;
    moto = da;
    attesaMovimento->start();
}

void FormVisualizzatore::fineMovimento() {
    attesaMovimento->stop();
    if (moto == Moto::Fermo) return;
    moto = Moto::Fermo;
    if (std::exchange(vistaDaScrivere, false)) fdc->scriviVista(cartellaVista(), fdc->vista.nomeVista);
    ridisegna();
}

void FormVisualizzatore::motoMouse(MotoMouse m) {
    if (m == MotoMouse::Trascinamento)
        vistaMossa(Moto::Mouse);
    else if (m == MotoMouse::Rotella)
        vistaMossa(Moto::Rotella);
    else if (moto == Moto::Mouse)
        fineMovimento();
}

bool FormVisualizzatore::eventFilter(QObject* oggetto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::ShortcutOverride || tipo == QEvent::KeyRelease) {
        const auto* w = qobject_cast<QWidget*>(oggetto);
        if (w != nullptr && w->window() == this) {
            const bool ripetuto = static_cast<QKeyEvent*>(evento)->isAutoRepeat();
            if (tipo == QEvent::ShortcutOverride)
                tastoRipetuto = ripetuto;
            else if (!ripetuto && moto == Moto::Tasti)
                fineMovimento();
        }
    }
    return TFormOGL::eventFilter(oggetto, evento);
}
