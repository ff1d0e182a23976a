// The window's menus, tool bars and keys, its commands by tag, the domain
// type's view and the picture of the view as a file or on the clipboard.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>

#include "foundations/FileBinario.h"
#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/gui/ComandiVistaOGL.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/SalvaImmagine.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "foundations/gui/Testo.h"
#include "platform/gui/GestoreBarre.h"
#include "platform/gui/GruppoRadio.h"
#include "viewers/VistaBase.h"
#include "viewers/gui/ComandiVisualizzatori.h"
#include "viewers/gui/FormVisualizzatore.h"

namespace {

// Rotations of the plane views Mx-N and My-N.
constexpr float kRotMxN[3] = {-90.0f, 90.0f, 180.0f};
// The three angles are copied into the view's rotation by RadioGroupTipoDomClick: kRotMxN for
// domain type 2, kRotMyN for every type above 2.
constexpr float kRotMyN[3] = {0.0f, 90.0f, 0.0f};
// Tags kTagVistaSE to kTagUltimaVista, ten in all, are the view commands that abilitaComandi3D
// enables or disables together. Type 0 opens at kTagVistaSE and type 1 at kTagVistaPianta.
constexpr int kTagVistaSE = 1786;
constexpr int kTagVistaPianta = 1790;
constexpr int kTagUltimaVista = 1795;
constexpr int kLatoIcona = 24;  // pixels

constexpr int kChiaveTitoloBmp = 10909;
constexpr int kChiaveFiltroBmp = 10910;
constexpr int kChiaveApriImmagine = 10415;
constexpr int kChiaveCopiata = 10113;
constexpr int kChiaveMenuVista = 21465;
constexpr int kChiaveMenuOpzioni = 21433;

}  // namespace

// Builds the menus, the three tool bars and one menu item and one button per command.
// abilitaComando and aggiornaPulsanti dereference BarreStrumenti2, so this must run before either
// of them.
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
    // The menu bar shows File, view and options in that order, while the menu array below is
    // ordered file, options, view to match the bars.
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
    // A command's gruppo picks both its menu and its bar. Group 0 goes to File and the first bar,
    // 1 to options and the second bar, 2 to the view menu and the second-row bar.
    QMenu* menu[3] = {menuFile, menuOpzioni, menuVista};
    for (const ComandoDominio& c : comandiVisualizzatore()) {
        QAction* voceMenu = g.voce(c.menu);
        QAction* pulsante = g.voce(c.pulsante);
        impostaVociComando(c, voceMenu, pulsante);
        pulsante->setIcon(iconaComando(c.tag, palette()));
        menu[c.gruppo]->addAction(voceMenu);
        barre[c.gruppo]->addAction(pulsante);
        // Commands with an empty shortcut string get none.
        if (*c.scorciatoia != '\0') voceMenu->setShortcut(QKeySequence(QString::fromLatin1(c.scorciatoia)));
        // A command is a toggle exactly when flagVista knows its tag. Only toggles get checkable
        // items and buttons.
        const bool interruttore = flagVista(c.tag) != nullptr;
        pulsante->setCheckable(interruttore);
        voceMenu->setCheckable(interruttore);
        if (c.nascosto) pulsante->setVisible(false);
        for (QAction* a : {voceMenu, pulsante}) {
            const int tag = c.tag;
            // Toggles are tested first, then file commands through eComandoFile; every other tag
            // goes to the view commands. The tag is captured by value, so each connection keeps
            // its own command.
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

// Every command entry with this tag is set, both its menu item and its button. An action in
// sempreDisabilitate stays disabled whatever `abilitato` says.
void FormVisualizzatore::abilitaComando(int tag, bool abilitato) {
    for (const ComandoDominio& c : comandiVisualizzatore()) {
        if (c.tag != tag) continue;
        for (const char* nome : {c.menu, c.pulsante}) {
            QAction* a = BarreStrumenti2->voce(nome);
            a->setEnabled(abilitato && !sempreDisabilitate.contains(a));
        }
    }
}

// The flags live in the viewer's data, so toggling them here changes what the next paint shows. A
// null result is what marks a tag as not a toggle, both in creaComandi and in
// ToolButtonVediOpzioniClick.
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

// Any nonzero flag shows as checked, on the menu item and the button alike.
void FormVisualizzatore::aggiornaPulsanti() {
    for (const ComandoDominio& c : comandiVisualizzatore())
        if (const std::uint8_t* f = flagVista(c.tag))
            for (const char* nome : {c.menu, c.pulsante}) BarreStrumenti2->voce(nome)->setChecked(*f != 0);
}

void FormVisualizzatore::ToolButtonVediOpzioniClick(int tag) {
    // A nonzero flag becomes 0 and a zero flag becomes 1, so a stored 2 also turns off. For a tag
    // that is not a toggle nothing flips, but the settings are still written and the view redrawn.
    if (std::uint8_t* f = flagVista(tag)) *f = *f ? 0 : 1;
    aggiornaPulsanti();
    vista->scriviImpostazioni();
    ridisegna();
}

// Tags not listed here are ignored. The results of the commands that return a bool are dropped.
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
    // For tag 1783, centring comes before fitting, then the view is redrawn. The resulting view is
    // then written to the viewer's folder under its current name.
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

// The view is redrawn before the grab so the framebuffer holds the present scene. With no panel
// the image is null.
QImage FormVisualizzatore::immagineVista() {
    if (OpenGLLumoPanel1 == nullptr) return {};
    ridisegna();
    return OpenGLLumoPanel1->grabFramebuffer();
}

bool FormVisualizzatore::creaBitmap() {
    ServiziProgramma* proprietario = vista->proprietario;
    if (proprietario == nullptr) return false;
    std::string descrizione = testoMessaggio(kChiaveFiltroBmp);
    // Everything from the first " (" on is cut, so a text "X (y)" becomes "X". When there is no "
    // (", find gives npos and the text is kept whole.
    descrizione = descrizione.substr(0, descrizione.find(" ("));
    const RichiestaFile r{testoMessaggio(kChiaveTitoloBmp), descrizione, ".bmp", vista->cartellaLavoro(), ""};
    std::string scelto;
    // A cancelled dialog or an empty name returns false before anything is drawn.
    if (!proprietario->dialogoSalva(r, scelto) || scelto.empty()) return false;
    const QImage immagine = immagineVista();
    // On a failed write the user is told and false is returned. The question about opening the
    // file is asked only after a successful save.
    if (!salvaImmagine(immagine, scelto, "BMP")) {
        segnalaFileNonScritto(scelto);
        return false;
    }
    if (domanda(kChiaveApriImmagine) == Id::Yes) proprietario->apriConDesktop(scelto);
    return true;
}

bool FormVisualizzatore::copiaAppunti() {
    const QImage immagine = immagineVista();
    QClipboard* appunti = QGuiApplication::clipboard();
    // A null image (no panel) or no clipboard returns false with no message.
    if (immagine.isNull() || appunti == nullptr) return false;
    appunti->setImage(immagine);
    dialoghi().box({kChiaveCopiata, "OK", "", Mb::Ok | Mb::IconAsterisk});
    return true;
}

void FormVisualizzatore::MnCadHelpClick() {
    // Without an owner the help does nothing. FormHelp still returns true, so F1 is consumed
    // either way.
    if (vista->proprietario == nullptr) return;
    if (sezioneAiuto.empty())
        vista->proprietario->aiutoContesto(ImpostazioniDominio::kContestoAiuto);
    else
        vista->proprietario->aiutoSezione(ImpostazioniDominio::kContestoAiuto, sezioneAiuto);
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
    // Esc leaves the viewer as its close box does (a prompt or a list open
    // over it takes its own Esc first).
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        close();
        return;
    }
    // Keys other than F1 and a bare Esc go on to the base window.
    TFormOGL::keyPressEvent(e);
}

void FormVisualizzatore::abilitaComandi3D(bool abilitati) {
    // Besides the view range, these are the 3D-only commands, including the surface toggles 1505
    // and 1520. Mouse rotation follows the same switch.
    for (int tag : {1770, 1771, 1772, 1773, 1505, 1520}) abilitaComando(tag, abilitati);
    for (int tag = kTagVistaSE; tag <= kTagUltimaVista; ++tag) abilitaComando(tag, abilitati);
    fdc->vista.ruotaConMouse = abilitati;
}

void FormVisualizzatore::RadioGroupTipoDomClick() {
    VistaOGL& v = fdc->vista;
    // A new domain type starts with no translation left over from the previous one.
    v.traslazione[0] = v.traslazione[1] = v.traslazione[2] = 0.0f;
    // With no option checked the index is -1, which is clamped to type 0.
    vista->tipoDominio = std::max(RadioGroupTipoDom->indice(), 0);
    nascondiLettura();
    // During the opening the settings were just read, so they are not written back.
    if (!inApertura) vista->scriviImpostazioni();
    ridimensionaVista(*fdc);
    // These five tags are enabled first and then disabled per type below. The order matters
    // because a type that left them disabled would otherwise keep them disabled after switching
    // back.
    for (int tag : {1513, 1507, 1510, 1511, 1519}) abilitaComando(tag, true);
    switch (vista->tipoDominio) {
        case 0:
            abilitaComandi3D(true);
            // Type 0 is 3D, opening at the kTagVistaSE view. Type 1 is a plan view. Every higher
            // type is a plane view set from the rotation constants and applied by aggiornaVista.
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
