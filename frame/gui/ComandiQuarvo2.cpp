// The menus and tool bars of the main window: which items each bar holds,
// their captions, hints and tags, their handlers and their enabling.

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <string_view>

#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/ImpostaControlli.h"
#include "frame/AiutoWeb.h"
#include "frame/gui/TQuarvo2.h"
#include "platform/gui/GestoreBarre.h"
#include "foundations/gui/Testo.h"

namespace {

// Chooses the main-window handler that collegaGestori connects a command to; Nessuno marks menu
// and sub-menu headers, which get no handler.
enum class Gestore {
    Nessuno,
    File,
    Dati,
    Calcoli,
    Risultati,
    Utilita,
    Opzioni,
    Aiuto,
    Esecutivo,
    Successione,
    Stile
};

// One command: its menu item and tool button (either may be absent), caption
// key (hint key + 1 unless given), tag and handler.
struct Comando {
    // Object name of the menu action; null for a command that exists only as a tool button, such
    // as the sequence button in kComandiFile.
    const char* menu;
    const char* pulsante;
    int chiave;
    // Passed to impostaVociBarra; 0 for headers. For the Stile items it is the look number 0 to 3,
    // which MnTBTemiW reads back with tagVoce and applicaStileBarre uses as an index into
    // kVociStile.
    int tag;
    Gestore gestore;
    // When non-zero, impostaComando puts this message on the tooltip, status tip and What's This
    // of both actions; only the web-home tool button has one.
    int chiaveSuggerimento = 0;
};

using G = Gestore;

// In the order in which the captions are set.
const Comando kComandiFile[] = {
    {"MnFile", nullptr, 20201, 0, G::Nessuno},
    {"MnFileNew", "ToolButtonNew", 20203, 101, G::File},
    {"MnFileOpen", "ToolButtonOpen", 20205, 102, G::File},
    {"MnFileReOpen", nullptr, 20207, 103, G::Nessuno},
    {"MnFileSave", "ToolButtonSave", 20209, 104, G::File},
    {"MnFileSaveAs", nullptr, 20211, 105, G::File},
    {"MnFileGui", nullptr, 20213, 106, G::File},
    {"MnFileExit", "ToolButtonExit", 20215, 107, G::File},
    {nullptr, "ToolButtonDatiCalcSucc", 20222, 211, G::Successione},
};

// The menu an item appears in comes from the Elenco lists, not from this table: MnRisulVediDomin
// and MnRisulVediMomCurv are handled by CmdRisultMenu but listed in the calculation menu. Every
// Gui item here shares caption key 20213 with MnFileGui.
const Comando kComandi[] = {
    {"MnDati", nullptr, 20229, 0, G::Nessuno},
    {"MnDatiInSucc", "ToolButtonDatiSucc", 20231, 321, G::Dati},
    {"MnDatiOpziCalc", "ToolButtonDatiOpziCalc", 20233, 322, G::Dati},
    {"MnDatiMaterial", "ToolButtonMateriali", 20235, 323, G::Dati},
    {"MnDatiForma", "ToolbuttonDatiForma", 20237, 324, G::Dati},
    {"MnDatiArma", "ToolButtonArma", 20239, 326, G::Dati},
    {"MnDatiFerri", "ToolButtonDatiFerri", 20241, 327, G::Dati},
    {"MnDatiSoll", "ToolButtonDatiSoll", 20243, 328, G::Dati},
    {"MnDatiPrezzi", "ToolButtonDatiPrezzi", 20245, 330, G::Dati},
    {"MnDatiRuotaSez", "ToolButtonRuotaSez", 20247, 331, G::Dati},
    {"MnDatiCreazLavoro", nullptr, 10585, 332, G::Dati},
    {"MnDatiGui", nullptr, 20213, 333, G::Dati},
    {"MnCalc", nullptr, 20254, 0, G::Nessuno},
    {"MnCalcProgTuttoSl", "ToolButtonProgTuttoSL", 20256, 433, G::Calcoli},
    {"MnCalcVerTuttoSl", "ToolButtonVerTuttoSL", 20258, 434, G::Calcoli},
    {"MnCalcVerTuttoTa", "ToolButtonVerTuttoTA", 20262, 431, G::Calcoli},
    {"MnCalcProgTuttoTA", "ToolButtonProgTuttoTA", 20264, 432, G::Calcoli},
    {"MnCalcModif", "ToolButtonCalcModif", 20266, 430, G::Calcoli},
    {"MnCalcGui", nullptr, 20213, 435, G::Calcoli},
    {"MnRisul", nullptr, 20279, 0, G::Nessuno},
    {"MnRisulInSucc", "ToolButtonRisulInSucc", 20281, 501, G::Risultati},
    {"MnRisulVediRis", "ToolButtonRis", 20283, 502, G::Risultati},
    {"MnRisulVediDomin", "ToolButtonDomin", 20285, 503, G::Risultati},
    {"MnRisulVediMomCurv", "ToolButtonMomCurv", 20293, 508, G::Risultati},
    {"MnRisulRelaz", "ToolButtonRelaz", 20287, 504, G::Risultati},
    {"MnRisulDistinta", "ToolButtonDistinta", 20289, 505, G::Risultati},
    {"MnRisulEsec", "ToolButtonEsec", 20291, 506, G::Risultati},
    {"MnRisulGui", nullptr, 20213, 507, G::Risultati},
    {"MnUtil", nullptr, 10592, 0, G::Nessuno},
    {"MnUtilZippa", nullptr, 10598, 551, G::Utilita},
    {"MnUtilUnZippa", nullptr, 10600, 552, G::Utilita},
    {"MnUtilImportVerPre", nullptr, 10594, 550, G::Utilita},
    {"MnUtilElim", nullptr, 10610, 555, G::Utilita},
    {"MnUtilCalc", nullptr, 10612, 556, G::Utilita},
    {"MnUtilOpenEditor", nullptr, 10614, 557, G::Utilita},
    {"MnUtilOpenCad", nullptr, 10616, 558, G::Utilita},
    {"MnUtilApriDirInst", nullptr, 10618, 559, G::Utilita},
    {"MnUtilApriDirLav", nullptr, 10620, 560, G::Utilita},
    {"MnUtilGui", nullptr, 20213, 561, G::Utilita},
    {"MnOpzi", nullptr, 20298, 0, G::Nessuno},
    {"MnOpziSucc", "ToolButtonOpziSucc", 20300, 651, G::Opzioni},
    {"MnOpziConf", nullptr, 20302, 654, G::Opzioni},
    {"MnOpziCad", nullptr, 20304, 653, G::Opzioni},
    {"MnOpziGrid", nullptr, 20306, 660, G::Opzioni},
    {"MnParamVisib", "ToolButtonParamVisib", 20308, 655, G::Opzioni},
    {"MnOpziRel", nullptr, 20310, 661, G::Opzioni},
    {"MnToolBars", nullptr, 10681, 0, G::Nessuno},
    {"MnTBPersonalizza", nullptr, 10683, 662, G::Opzioni},
    {"MnTBTemi", nullptr, 10685, 0, G::Nessuno},
    {"MnTBTemiWin98", nullptr, 10687, 0, G::Stile},
    {"MnTBTemiFlat", nullptr, 10689, 1, G::Stile},
    {"MnTBTemiWinXP", nullptr, 10691, 2, G::Stile},
    {"MnTBTemiOff2003", nullptr, 10693, 3, G::Stile},
    {"MnOpziGui", nullptr, 20213, 663, G::Opzioni},
};

// The Help items.
const Comando kComandiAiuto[] = {
    {"MnHelpSomm_1", "ToolButtonHelpSomm", 10629, 1, G::Aiuto},
    {"MnHelpUsoGuida", nullptr, 10633, 3, G::Aiuto},
    {"MnHelpAbout", nullptr, 10637, 4, G::Aiuto},
    {"MnHelpWebHome", nullptr, 10645, 5, G::Aiuto},
    {nullptr, "ToolButtonWebHome", 10655, 5, G::Aiuto, 10646},
    {"MnHelpWebMod", nullptr, 10647, 6, G::Aiuto},
    {"MnHelpWebDown", nullptr, 10649, 7, G::Aiuto},
    {"MnHelpOrdWeb", nullptr, 10651, 8, G::Aiuto},
    {"MnHelpOrdProf", nullptr, 10653, 9, G::Aiuto},
    {"MnHelpNormat", nullptr, 10656, 10, G::Aiuto},
    {"MnHelpOrdina", nullptr, 10651, 11, G::Aiuto},
    {"MnHelpSegnala", nullptr, 10662, 12, G::Aiuto},
    {"MnHelpDillo", nullptr, 10664, 15, G::Aiuto},
    {"MnHelpFacebook", nullptr, 10666, 16, G::Aiuto},
    {"MnHelpTwitter", nullptr, 10668, 17, G::Aiuto},
    {"MnHelpLinkedIn", nullptr, 10670, 18, G::Aiuto},
    {"MnHelpYouTube", nullptr, 10672, 19, G::Aiuto},
};
// MnHelpGui is kept out of kComandiAiuto: impostaComandi sets its caption, tooltip and tag one by
// one, and the visibility loop over kComandiAiuto never hides it.
constexpr const char* kVoceGuidaAiuto = "MnHelpGui";
constexpr int kChiaveGuidaAiuto = 10674;
constexpr int kSuggerimentoGuidaAiuto = 10675;
constexpr int kTagGuidaAiuto = 13;
// Tooltip of the MnHelpWeb sub-menu header, whose caption is built from hostWeb.
constexpr int kSuggerimentoSitoWeb = 10644;
// The '&' makes '?' the Alt letter of the Help menu.
constexpr const char* kTestoMenuAiuto = "&?";

// The view tool bar: item, tag, hint key ("short|long") and the key its hint
// names (none: 0).
struct PulsanteVista {
    const char* nome;
    // Set as the action's data; the values are the TagVista numbers, though the button order puts
    // left (874) before right (873).
    int tag;
    // A "short|long" message: the short part becomes caption and tooltip, and the whole text
    // becomes the status tip.
    int chiave;
    // A Qt::Key value made into the shortcut; 0 leaves the pan and zoom-window buttons without
    // one.
    int tasto;
};
// The order of the buttons on the view bar, which creaBarre adds with no separators.
const PulsanteVista kPulsantiVista[] = {
    {"ToolButtonCadSu2", 871, 11505, Qt::Key_F5},     {"ToolButtonCadGiu2", 872, 11507, Qt::Key_F6},
    {"ToolButtonCadSin2", 874, 11509, Qt::Key_F7},    {"ToolButtonCadDes2", 873, 11511, Qt::Key_F8},
    {"ToolButtonCadPan2", 875, 30602, 0},             {"ToolButtonCadZPiu2", 876, 11513, Qt::Key_F10},
    {"ToolButtonCadZMeno2", 877, 11515, Qt::Key_F11}, {"ToolButtonCadZWin2", 878, 11519, 0},
    {"ToolButtonCadZAda2", 879, 11517, Qt::Key_F9},   {"ToolButtonCadPrec2", 880, 30603, Qt::Key_F12},
};

// The desktop's standard keys of the commands that have one, and the key
// each has on every desktop (some desktops give a standard key none).
struct TastoStandard {
    const char* voce;
    // The desktop's sequences for this key come from QKeySequence::keyBindings, and there may be
    // none.
    QKeySequence::StandardKey tasto;
    // Put first among the shortcuts, so it is the one the menu shows and it works on every
    // desktop.
    const char* sempre;
};
const TastoStandard kTastiStandard[] = {
    {"MnFileNew", QKeySequence::New, "Ctrl+N"},
    {"MnFileOpen", QKeySequence::Open, "Ctrl+O"},
    {"MnFileSave", QKeySequence::Save, "Ctrl+S"},
    {"MnFileSaveAs", QKeySequence::SaveAs, "Ctrl+Shift+S"},
    {"MnFileExit", QKeySequence::Quit, "Ctrl+Q"},
    {"MnHelpSomm_1", QKeySequence::HelpContents, "F1"},
};

// Captions of bars 0, 2, 3, 4, 5 and the categories of the customisation dialog.
struct TitoloIndice {
    int indice;
    int chiave;
};
// Bar 1, the view bar, gets no caption here.
constexpr TitoloIndice kTitoliBarre[] = {{0, 20191}, {2, 20192}, {3, 20193}, {4, 20194}, {5, 20195}};
constexpr TitoloIndice kCategorie[] = {{0, 20178}, {1, 20179}, {2, 20180}, {3, 20181},
                                       {4, 20182}, {5, 20183}, {6, 20184}, {10, 20185}};

// Calculation items in the editions other than the Italian one.
constexpr int kChiaveProgettoAltreEdizioni = 20268;
constexpr int kChiaveVerificaAltreEdizioni = 20270;

// Bars by index.
constexpr int kBarraVista = 1;
// The view bar's index is below kBarraStandard, so iniziaModoGrafico, which hides every bar from
// kBarraStandard up, leaves it out of that loop and shows it alone.
constexpr int kBarraStandard = 2;
constexpr int kBarraDati = 3;
constexpr int kBarraCalcoli = 4;
constexpr int kBarraRisultati = 5;

// Item lists: "|" marks a separator line above the next item, a name ending
// with '>' a sub-menu whose items follow up to the matching "<".
using Elenco = std::initializer_list<const char*>;

// The recent-jobs sub-menu opens and closes at once; creaBarre fills it afterwards with the
// numbered recent-job items.
const Elenco kMenuFile = {"MnFileNew",    "MnFileOpen", "MnFileReOpen>", "<", "MnFileSave",
                          "MnFileSaveAs", "|",          "MnFileGui",     "|", "MnFileExit"};
const Elenco kMenuDati = {"MnDatiInSucc",
                          "MnDatiOpziCalc",
                          "MnDatiMaterial",
                          "MnDatiForma",
                          "MnDatiArma",
                          "MnDatiFerri",
                          "MnDatiSoll",
                          "MnDatiPrezzi",
                          "|",
                          "MnDatiRuotaSez",
                          "|",
                          "MnDatiCreazLavoro",
                          "|",
                          "MnDatiGui"};
const Elenco kMenuCalcoli = {"MnCalcProgTuttoSl",
                             "MnCalcVerTuttoSl",
                             "|",
                             "MnCalcProgTuttoTA",
                             "MnCalcVerTuttoTa",
                             "|",
                             "MnRisulVediDomin",
                             "MnRisulVediMomCurv",
                             "|",
                             "MnCalcModif",
                             "|",
                             "MnCalcGui"};
const Elenco kMenuRisultati = {
    "MnRisulInSucc", "MnRisulVediRis", "MnRisulRelaz", "MnRisulDistinta", "MnRisulEsec", "|", "MnRisulGui"};
const Elenco kMenuUtilita = {"MnUtilZippa",
                             "MnUtilUnZippa",
                             "MnUtilImportVerPre",
                             "MnUtilElim",
                             "MnUtilCalc",
                             "MnUtilOpenEditor",
                             "MnUtilOpenCad",
                             "|",
                             "MnUtilApriDirInst",
                             "MnUtilApriDirLav",
                             "|",
                             "MnUtilGui"};
// MnTBTemi has no '>', so it is a plain item of the MnToolBars sub-menu, and the four looks follow
// it at the same level up to the "<"; impostaComandi disables it, so it reads as their heading.
const Elenco kMenuOpzioni = {
    "MnOpziSucc",    "MnOpziConf",       "MnOpziCad", "MnOpziGrid", "MnParamVisib",  "MnOpziRel",
    "MnToolBars>",   "MnTBPersonalizza", "|",         "MnTBTemi",   "MnTBTemiWin98", "MnTBTemiFlat",
    "MnTBTemiWinXP", "MnTBTemiOff2003",  "<",         "|",          "MnOpziGui"};
// MnHelpWebHome is listed twice, at the top and again in the MnHelpWeb sub-menu, so the item shows
// in both places.
const Elenco kMenuAiuto = {"MnHelpSomm_1",   "MnHelpUsoGuida", "MnHelpDillo",    "MnHelpWebHome",
                           "MnHelpFacebook", "MnHelpTwitter",  "MnHelpLinkedIn", "MnHelpYouTube",
                           "MnHelpWeb>",     "MnHelpWebHome",  "MnHelpWebMod",   "MnHelpWebDown",
                           "MnHelpOrdWeb",   "MnHelpOrdProf",  "MnHelpNormat",   "<",
                           "MnHelpOrdina",   "MnHelpSegnala",  "MnHelpAbout",    "|",
                           "MnHelpGui"};
// Some entries are menu action names (MnHelpDillo and the social items): the tool button and the
// menu item are then one action, sharing enabling, visibility and icon.
const Elenco kBarraStandardVoci = {"ToolButtonNew",
                                   "ToolButtonOpen",
                                   "ToolButtonSave",
                                   "|",
                                   "ToolButtonDatiCalcSucc",
                                   "|",
                                   "ToolButtonParamVisib",
                                   "ToolButtonOpziSucc",
                                   "|",
                                   "ToolButtonWebHome",
                                   "MnHelpDillo",
                                   "MnHelpFacebook",
                                   "MnHelpTwitter",
                                   "MnHelpLinkedIn",
                                   "MnHelpYouTube",
                                   "ToolButtonHelpSomm",
                                   "|",
                                   "ToolButtonExit"};
const Elenco kBarraDatiVoci = {"ToolButtonDatiSucc",  "ToolButtonDatiOpziCalc", "ToolButtonMateriali",
                               "ToolbuttonDatiForma", "ToolButtonArma",         "ToolButtonDatiFerri",
                               "ToolButtonDatiSoll",  "ToolButtonDatiPrezzi",   "|",
                               "ToolButtonRuotaSez"};
const Elenco kBarraCalcoliVoci = {
    "ToolButtonProgTuttoSL", "ToolButtonVerTuttoSL", "|", "ToolButtonProgTuttoTA", "ToolButtonVerTuttoTA",
    "ToolButtonDomin",       "ToolButtonMomCurv",    "|", "ToolButtonCalcModif"};
// ToolButtonDomin and ToolButtonMomCurv sit on the calculation bar, not on this one.
const Elenco kBarraRisultatiVoci = {"ToolButtonRisulInSucc", "ToolButtonRis", "ToolButtonRelaz",
                                    "ToolButtonDistinta", "ToolButtonEsec"};

// Command groups.
const Elenco kIntestazioniMenu = {"MnFile", "MnDati", "MnCalc", "MnRisul", "MnUtil", "MnOpzi", "MnHelp"};
// The standard bar's own buttons, switched by abilitaBarraStandard; the help menu actions on that
// bar are not among them.
const Elenco kGruppoStandard = {"ToolButtonNew",          "ToolButtonOpen",       "ToolButtonSave",
                                "ToolButtonDatiCalcSucc", "ToolButtonParamVisib", "ToolButtonOpziSucc",
                                "ToolButtonWebHome",      "ToolButtonHelpSomm",   "ToolButtonExit"};
const Elenco kGruppoCalcoli = {"ToolButtonProgTuttoSL", "ToolButtonVerTuttoSL", "ToolButtonProgTuttoTA",
                               "ToolButtonVerTuttoTA", "ToolButtonCalcModif"};
// Holds ToolButtonDomin, though that button sits on the calculation bar.
const Elenco kGruppoRisultati = {"ToolButtonRisulInSucc", "ToolButtonRis",      "ToolButtonDomin",
                                 "ToolButtonRelaz",       "ToolButtonDistinta", "ToolButtonEsec"};
// The allowable-stress and limit-state pairs: abilitaComandiMetodo turns one pair on and the other
// off.
const Elenco kVociTensioniAmmissibili = {"MnCalcVerTuttoTa", "MnCalcProgTuttoTA", "ToolButtonVerTuttoTA",
                                         "ToolButtonProgTuttoTA"};
const Elenco kVociStatiLimite = {"MnCalcProgTuttoSl", "MnCalcVerTuttoSl", "ToolButtonProgTuttoSL",
                                 "ToolButtonVerTuttoSL"};
// Indexed by the look number, so the order must match the tags 0 to 3 given to these items in
// kComandi.
constexpr const char* kVociStile[] = {"MnTBTemiWin98", "MnTBTemiFlat", "MnTBTemiWinXP", "MnTBTemiOff2003"};

// The picture of every tool button: a name of the freedesktop icon themes.
const std::pair<const char*, const char*> kFigure[] = {
    {"ToolButtonNew", "document-new"},
    {"ToolButtonOpen", "document-open"},
    {"ToolButtonSave", "document-save"},
    {"ToolButtonDatiCalcSucc", "media-playback-start"},
    {"ToolButtonParamVisib", "preferences-desktop-display"},
    {"ToolButtonOpziSucc", "preferences-system"},
    {"ToolButtonWebHome", "software-update-available"},
    {"MnHelpDillo", "mail-send"},
    {"MnHelpFacebook", "emblem-web"},
    {"MnHelpTwitter", "emblem-web"},
    {"MnHelpLinkedIn", "emblem-web"},
    {"MnHelpYouTube", "multimedia-player"},
    {"ToolButtonHelpSomm", "help-contents"},
    {"ToolButtonExit", "application-exit"},
    {"ToolButtonDatiSucc", "media-skip-forward"},
    {"ToolButtonDatiOpziCalc", "document-properties"},
    {"ToolButtonMateriali", "applications-science"},
    {"ToolbuttonDatiForma", "insert-object"},
    {"ToolButtonArma", "preferences-other"},
    {"ToolButtonDatiFerri", "list-add"},
    {"ToolButtonDatiSoll", "go-bottom"},
    {"ToolButtonDatiPrezzi", "accessories-calculator"},
    {"ToolButtonRuotaSez", "object-rotate-left"},
    {"ToolButtonProgTuttoSL", "system-run"},
    {"ToolButtonVerTuttoSL", "emblem-default"},
    {"ToolButtonProgTuttoTA", "applications-system"},
    {"ToolButtonVerTuttoTA", "security-high"},
    {"ToolButtonDomin", "applications-graphics"},
    {"ToolButtonMomCurv", "media-playlist-repeat"},
    {"ToolButtonCalcModif", "emblem-system"},
    {"ToolButtonRisulInSucc", "go-last"},
    {"ToolButtonRis", "insert-image"},
    {"ToolButtonRelaz", "accessories-text-editor"},
    {"ToolButtonDistinta", "x-office-spreadsheet"},
    {"ToolButtonEsec", "document-page-setup"},
    {"ToolButtonCadSu2", "go-up"},
    {"ToolButtonCadGiu2", "go-down"},
    {"ToolButtonCadSin2", "go-previous"},
    {"ToolButtonCadDes2", "go-next"},
    {"ToolButtonCadPan2", "go-jump"},
    {"ToolButtonCadZPiu2", "zoom-in"},
    {"ToolButtonCadZMeno2", "zoom-out"},
    {"ToolButtonCadZWin2", "edit-find"},
    {"ToolButtonCadZAda2", "zoom-fit-best"},
    {"ToolButtonCadPrec2", "edit-undo"},
};
// Side in pixels of every tool button's icon, and of the lettered tile drawn when no theme icon is
// found.
constexpr int kLatoFigura = 24;
// The icon theme looked at after the desktop's own (installed with the program).
const char* const kTemaFigure = "Adwaita";

// The picture of a command from the desktop's icon theme, else from the
// theme installed with the program, else a tile with the item's initials,
// so that no tool button is ever blank.
QIcon figuraComando(const char* nomeIcona, const char* voce) {
    // Set only when it differs, so later calls change nothing; QIcon::fromTheme looks in this
    // theme when the desktop's theme lacks the name.
    if (QIcon::fallbackThemeName() != QLatin1String(kTemaFigure)) QIcon::setFallbackThemeName(kTemaFigure);
    const QIcon tema = QIcon::fromTheme(QLatin1String(nomeIcona));
    // An icon with no available sizes is taken as missing and replaced by the tile.
    if (!tema.isNull() && !tema.availableSizes().isEmpty()) return tema;
    QPixmap tessera(kLatoFigura, kLatoFigura);
    tessera.fill(Qt::transparent);
    QPainter p(&tessera);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x2e, 0x5c, 0x8a));
    p.setPen(Qt::NoPen);
    // One pixel of margin on each side, with corners of radius 4.
    p.drawRoundedRect(QRectF(1, 1, kLatoFigura - 2, kLatoFigura - 2), 4, 4);
    p.setPen(Qt::white);
    QFont f = p.font();
    // Letters are half the tile's side: 12 pixels for a 24-pixel tile.
    f.setPixelSize(kLatoFigura / 2);
    f.setBold(true);
    p.setFont(f);
    // The capitals of the item's name after its prefix: "ToolButtonDatiSoll" -> "DS".
    QString sigla;
    // Both prefixes are removed wherever they appear, and only with these exact capitals:
    // "ToolbuttonDatiForma" keeps its "Toolbutton" and gives "TD", while "MnHelpDillo" gives "HD".
    const QString nome = QString::fromLatin1(voce).remove(QStringLiteral("ToolButton")).remove(QStringLiteral("Mn"));
    for (const QChar c : nome)
        if (c.isUpper() && sigla.size() < 2) sigla += c;
    p.drawText(tessera.rect(), Qt::AlignCenter, sigla);
    p.end();
    return QIcon(tessera);
}

// A caption as a tooltip reads: without the accelerator marks and the dots
// that announce a dialog.
QString didascaliaPulsante(QString testo) {
    // Every '&' goes, a doubled one too, so "&Save..." becomes "Save".
    testo.remove(QLatin1Char('&'));
    if (testo.endsWith(QStringLiteral("..."))) testo.chop(3);
    return testo.trimmed();
}

std::string nomeVoceRecente(int i) {
    return "MnFileReOpen" + std::to_string(i);
}

// The short part of a hint "short|long".
QString parteBreve(const QString& s) {
    // Everything before the first '|': "short|long" gives "short", and a text without '|' comes
    // back whole.
    return s.section('|', 0, 0);
}

}  // namespace

// Looked up by name through the bar manager; abilitaVoci checks the result for null.
QAction* TQuarvo2::voce(const std::string& nome) const {
    return BarreStrumenti->trovaVoce(nome);
}

// Fills a menu from its list; sub-menus are nested.
static void riempiMenu(GestoreBarre& g, QMenu* m, Elenco::const_iterator& it, Elenco::const_iterator fine) {
    // A '|' only sets this flag; the separator is added before the next item, so a '|' just before
    // "<" or at the end of the list adds nothing.
    bool separatore = false;
    for (; it != fine; ++it) {
        const std::string_view nome = *it;
        // Ends this level with the iterator on the "<", which the caller's own ++it then steps
        // over.
        if (nome == "<") return;
        if (nome == "|") {
            separatore = true;
            continue;
        }
        if (separatore) m->addSeparator();
        separatore = false;
        // A sub-menu header: the recursion starts after it and stops on its matching "<". If the
        // list ends first, the recursion returns at the end, and the check stops this loop from
        // stepping past it.
        if (nome.back() == '>') {
            QMenu* sotto = g.menu(std::string(nome.substr(0, nome.size() - 1)), m);
            m->addMenu(sotto);
            riempiMenu(g, sotto, ++it, fine);
            if (it == fine) return;
        } else {
            m->addAction(g.voce(std::string(nome)));
        }
    }
}

static void riempiBarra(GestoreBarre& g, QToolBar* b, const Elenco& voci) {
    for (const char* nome : voci) {
        if (std::string_view(nome) == "|")
            b->addSeparator();
        else
            b->addAction(g.voce(nome));
    }
}

void TQuarvo2::creaBarre() {
    GestoreBarre& g = *BarreStrumenti;
    const std::pair<const char*, const Elenco*> menu[] = {
        {"MnFile", &kMenuFile},       {"MnDati", &kMenuDati},    {"MnCalc", &kMenuCalcoli},
        {"MnRisul", &kMenuRisultati}, {"MnUtil", &kMenuUtilita}, {"MnOpzi", &kMenuOpzioni},
        {"MnHelp", &kMenuAiuto}};
    for (const auto& [nome, elenco] : menu) {
        QMenu* m = g.menu(nome, menuBar());
        menuBar()->addMenu(m);
        auto it = elenco->begin();
        riempiMenu(g, m, it, elenco->end());
    }
    // The recent-job actions go into both the File sub-menu and the popup of the open button, so
    // aggiornaMenuRecenti updates both menus by updating each action once.
    QMenu* recenti = g.trovaMenu("MnFileReOpen");
    dxBarPopupMenu1 = new QMenu(this);
    dxBarPopupMenu1->setObjectName("dxBarPopupMenu1");
    for (int i = 1; i <= kMaxRecenti; ++i) {
        QAction* a = g.voce(nomeVoceRecente(i));
        recenti->addAction(a);
        dxBarPopupMenu1->addAction(a);
    }

    riempiBarra(g, g.aggiungiBarra(kBarraStandard, "BarraStandard", Qt::TopToolBarArea, false),
                kBarraStandardVoci);
    riempiBarra(g, g.aggiungiBarra(kBarraDati, "BarraDati", Qt::TopToolBarArea, false), kBarraDatiVoci);
    // The view bar is filled without separators and starts hidden; graphic editing shows it.
    QToolBar* vista = g.aggiungiBarra(kBarraVista, "BarraVista", Qt::TopToolBarArea, true);
    for (const auto& p : kPulsantiVista) vista->addAction(g.voce(p.nome));
    vista->hide();
    riempiBarra(g, g.aggiungiBarra(kBarraCalcoli, "BarraCalcoli", Qt::LeftToolBarArea, false),
                kBarraCalcoliVoci);
    riempiBarra(g, g.aggiungiBarra(kBarraRisultati, "BarraRisultati", Qt::LeftToolBarArea, false),
                kBarraRisultatiVoci);

    // The open button drops down the recent jobs.
    QToolBar* standard = g.barra(kBarraStandard);
    // widgetForAction finds the button only because the open action was added to this bar above;
    // if the widget is not a tool button, no popup is set.
    if (auto* b = qobject_cast<QToolButton*>(standard->widgetForAction(g.voce("ToolButtonOpen")))) {
        b->setMenu(dxBarPopupMenu1);
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }

    // Every tool button shows its picture alone; its caption is its tooltip.
    for (int i = 1; i < g.numeroBarre(); ++i) {
        QToolBar* b = g.barra(i);
        if (!b) continue;
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setIconSize(QSize(kLatoFigura, kLatoFigura));
    }
    // The icon is set on the action, so a menu item that shares the action shows the same picture.
    for (const auto& [nome, icona] : kFigure) g.voce(nome)->setIcon(figuraComando(icona, nome));
    // The four looks: one down at a time.
    auto* gruppo = new QActionGroup(this);
    for (const char* nome : kVociStile) {
        QAction* a = g.voce(nome);
        a->setCheckable(true);
        gruppo->addAction(a);
    }
}

static void impostaComando(GestoreBarre& g, const Comando& c) {
    QAction* menu = c.menu ? g.voce(c.menu) : nullptr;
    QAction* pulsante = c.pulsante ? g.voce(c.pulsante) : nullptr;
    // Caption, tag and the other settings come from impostaVociBarra, with 1 as its last argument
    // for every table entry.
    impostaVociBarra(c.chiave, menu, pulsante, c.tag, 1);
    // For a button listed in kFigure, the tooltip set here is later rewritten by impostaComandi
    // from the caption and the status tip.
    if (c.chiaveSuggerimento == 0) return;
    const QString suggerimento = qs(testoMessaggio(c.chiaveSuggerimento));
    for (QAction* a : {menu, pulsante}) {
        if (!a) continue;
        a->setToolTip(suggerimento);
        a->setStatusTip(suggerimento);
        a->setWhatsThis(suggerimento);
    }
}

void TQuarvo2::impostaComandi() {
    GestoreBarre& g = *BarreStrumenti;
    // Categories and bar titles come first, then the File commands, the recent jobs, and the rest
    // in table order.
    for (const auto& t : kCategorie) g.impostaCategoria(t.indice, qs(testoMessaggio(t.chiave)));
    for (const auto& t : kTitoliBarre) g.impostaTitoloBarra(t.indice, qs(testoMessaggio(t.chiave)));
    for (const auto& c : kComandiFile) impostaComando(g, c);
    leggiRecenti();
    for (const auto& c : kComandi) impostaComando(g, c);
    // These calls rewrite what the kComandi loop just set for the calculation commands, so they
    // must stay after it; the two limit-state commands get other caption keys, and the other three
    // keep their usual ones with 0 as the last argument.
    if (edizione != 0) {
        // Only the limit-state commands.
        impostaVociBarra(kChiaveProgettoAltreEdizioni, g.voce("MnCalcProgTuttoSl"),
                         g.voce("ToolButtonProgTuttoSL"), 433, 1);
        impostaVociBarra(kChiaveVerificaAltreEdizioni, g.voce("MnCalcVerTuttoSl"),
                         g.voce("ToolButtonVerTuttoSL"), 434, 1);
        impostaVociBarra(20262, g.voce("MnCalcVerTuttoTa"), g.voce("ToolButtonVerTuttoTA"), 431, 0);
        impostaVociBarra(20264, g.voce("MnCalcProgTuttoTA"), g.voce("ToolButtonProgTuttoTA"), 432, 0);
        impostaVociBarra(20266, g.voce("MnCalcModif"), g.voce("ToolButtonCalcModif"), 430, 0);
    }
    // Only edition 0 shows the import of earlier versions.
    g.voce("MnUtilImportVerPre")->setVisible(edizione == 0);
    // Kept off for good: it heads the look items in the tool-bar sub-menu and does nothing itself.
    g.voce("MnTBTemi")->setEnabled(false);

    // Help items.
    g.voce("MnHelp")->setText(kTestoMenuAiuto);
    for (const auto& c : kComandiAiuto) impostaComando(g, c);
    QAction* web = g.voce("MnHelpWeb");
    // The caption is the web host followed by " &Online", which makes O its Alt letter.
    web->setText(qs(hostWeb + " &Online"));
    web->setToolTip(qs(testoMessaggio(kSuggerimentoSitoWeb)));
    web->setStatusTip(web->toolTip());
    QAction* guida = g.voce(kVoceGuidaAiuto);
    guida->setText(qs(testoMessaggio(kChiaveGuidaAiuto)));
    guida->setToolTip(qs(testoMessaggio(kSuggerimentoGuidaAiuto)));
    guida->setStatusTip(guida->toolTip());
    // The tag is stored as data by hand, since no table entry covers this item.
    guida->setData(kTagGuidaAiuto);

    // View buttons: the short hint is also the caption; the keys it names.
    for (const auto& p : kPulsantiVista) {
        QAction* a = g.voce(p.nome);
        const QString suggerimento = qs(testoMessaggio(p.chiave));
        a->setText(parteBreve(suggerimento));
        a->setToolTip(parteBreve(suggerimento));
        a->setStatusTip(suggerimento);
        a->setData(p.tag);
        // F5 to F12 come from the table; a key of 0 leaves the shortcut unset.
        if (p.tasto != 0) a->setShortcut(QKeySequence(p.tasto));
    }
    for (const auto& t : kTastiStandard) {
        // For MnFileSaveAs on a desktop with no Save As binding, the list ends up as just
        // Ctrl+Shift+S; where the desktop already lists that sequence, removeAll drops the copy so
        // prepend does not add it twice.
        QList<QKeySequence> tasti = QKeySequence::keyBindings(t.tasto);
        const QKeySequence sempre(QString::fromLatin1(t.sempre));
        tasti.removeAll(sempre);
        tasti.prepend(sempre);
        g.voce(t.voce)->setShortcuts(tasti);
    }
    // F1 is shown beside the contents but taken by each window's own help
    // (a prompt or a tool window of the main window opens its own page).
    g.voce("MnHelpSomm_1")->setShortcutContext(Qt::WidgetShortcut);

    // A tool button's tooltip is its caption, and below it what the command does.
    for (const auto& [nome, icona] : kFigure) {
        QAction* a = g.voce(nome);
        const QString didascalia = didascaliaPulsante(a->text());
        const QString cosaFa = a->statusTip().section('|', -1);
        a->setToolTip(cosaFa.isEmpty() || cosaFa == didascalia ? didascalia : didascalia + '\n' + cosaFa);
    }

    // Web pages and mails whose address is not set are not offered.
    for (const auto& c : kComandiAiuto) {
        const bool impostato = indirizzoAiutoImpostato(c.tag);
        for (const char* nome : {c.menu, c.pulsante})
            if (nome) g.voce(nome)->setVisible(impostato);
    }
    // The web sub-menu header follows tag 5 as well, the tag of the home page.
    g.voce("MnHelpWeb")->setVisible(indirizzoAiutoImpostato(5));
}

// False for an item of a menu that is switched off (its header, or the header
// of a menu holding it): its key does nothing while the menu cannot be opened.
static bool inMenuAttivo(const QAction* a) {
    // Each menu holding the action is checked: its header must be on, and so must every menu up
    // the chain, found by recursing on the header. A menu bar or tool bar is not a QMenu and is
    // skipped, so an action found only on tool bars counts as active.
    for (QObject* o : a->associatedObjects()) {
        auto* m = qobject_cast<QMenu*>(o);
        if (!m) continue;
        if (!m->menuAction()->isEnabled() || !inMenuAttivo(m->menuAction())) return false;
    }
    return true;
}

void TQuarvo2::collegaGestori() {
    GestoreBarre& g = *BarreStrumenti;
    // A null name or a Nessuno handler is skipped; every other name gets one connection per call.
    auto collega = [this, &g](const char* nome, Gestore gestore) {
        if (!nome || gestore == Gestore::Nessuno) return;
        QAction* a = g.voce(nome);
        // The lambda holds the action, so the handler learns which item fired.
        connect(a, &QAction::triggered, this, [this, a, gestore] {
            // A key of a command whose menu is off (graphic editing) is not
            // taken; the help stays at hand.
            if (gestore != Gestore::Aiuto && !inMenuAttivo(a)) return;
            switch (gestore) {
                case Gestore::File:
                    CmdFileMenu(a);
                    break;
                case Gestore::Dati:
                    CmdDatiMenu(a);
                    break;
                case Gestore::Calcoli:
                    CmdCalcMenu(a);
                    break;
                case Gestore::Risultati:
                    CmdRisultMenu(a);
                    break;
                case Gestore::Utilita:
                    CmdUtilMenu(a);
                    break;
                case Gestore::Opzioni:
                    CmdOpziMenu(a);
                    break;
                case Gestore::Aiuto:
                    CmdHelpMenu(a);
                    break;
                case Gestore::Esecutivo:
                    CmdEsecMenu(a);
                    break;
                case Gestore::Successione:
                    MnInSuccDatCalcRisvClick();
                    break;
                case Gestore::Stile:
                    MnTBTemiW(a);
                    break;
                case Gestore::Nessuno:
                    break;
            }
        });
    };
    for (const auto& c : kComandiFile) {
        collega(c.menu, c.gestore);
        collega(c.pulsante, c.gestore);
    }
    for (const auto& c : kComandi) {
        collega(c.menu, c.gestore);
        collega(c.pulsante, c.gestore);
    }
    for (const auto& c : kComandiAiuto) {
        collega(c.menu, c.gestore);
        collega(c.pulsante, c.gestore);
    }
    collega(kVoceGuidaAiuto, Gestore::Aiuto);
    // The view buttons belong to no menu, so inMenuAttivo holds for them, and they keep working
    // while the menus are off during graphic editing.
    for (const auto& p : kPulsantiVista) collega(p.nome, Gestore::Esecutivo);
    // The temporary string lives until the end of the call, which uses the name only to look up
    // the action.
    for (int i = 1; i <= kMaxRecenti; ++i) collega(nomeVoceRecente(i).c_str(), Gestore::File);
}

// --- enabling ---

void TQuarvo2::abilitaVoci(std::initializer_list<const char*> nomi, bool on) {
    // Names not found are skipped.
    for (const char* nome : nomi)
        if (QAction* a = voce(nome)) a->setEnabled(on);
}

// A disabled header keeps its letter as a shortcut of the menu bar, which a
// tool window of this window shares: the bar itself is disabled with its
// headers, so that Alt and a letter go to the tool window's own button.
void TQuarvo2::abilitaMenu(bool on) {
    abilitaVoci(kIntestazioniMenu, on);
    menuBar()->setEnabled(on);
}

void TQuarvo2::abilitaBarraStandard(bool on) {
    abilitaVoci(kGruppoStandard, on);
}

void TQuarvo2::abilitaBarraDati(bool on) {
    // Goes through the bar's own list and skips its separators.
    for (const char* nome : kBarraDatiVoci)
        if (std::string_view(nome) != "|") voce(nome)->setEnabled(on);
}

void TQuarvo2::abilitaBarraCalcoli(bool on) {
    abilitaVoci(kGruppoCalcoli, on);
    // Once the group is on, the method commands are set again so only the pair matching
    // metodoCalcolo stays on; the other order would leave both pairs enabled.
    if (on) abilitaComandiMetodo();
}

void TQuarvo2::abilitaBarraRisultati(bool on) {
    abilitaVoci(kGruppoRisultati, on);
}

void TQuarvo2::abilitaBarraVista(bool) {}

// The view bar's actions are not touched here, so the view commands stay usable while everything
// else is off.
void TQuarvo2::disabilitaComandi() {
    abilitaMenu(false);
    abilitaBarraStandard(false);
    abilitaBarraDati(false);
    abilitaBarraCalcoli(false);
    abilitaBarraRisultati(false);
    abilitaBarraVista(false);
}

void TQuarvo2::abilitaComandi() {
    abilitaMenu(true);
    abilitaBarraStandard(true);
    abilitaBarraDati(true);
    abilitaBarraCalcoli(true);
    abilitaBarraRisultati(true);
    abilitaBarraVista(true);
}

void TQuarvo2::abilitaComandiFile() {
    // Save As is enabled with the others, then switched off again for a job that has no name.
    abilitaVoci({"MnFileSave", "ToolButtonSave", "MnFileExit", "MnFileSaveAs"}, true);
    if (eSenzanome()) voce("MnFileSaveAs")->setEnabled(false);
}

void TQuarvo2::aggiornaComandi() {
    abilitaComandiFile();
}

void TQuarvo2::abilitaComandiMetodo() {
    // Other editions skip this, so their calculation commands keep the state set elsewhere.
    if (edizione != 0) return;
    // metodoCalcolo 1 enables the limit-state pair and disables the allowable-stress one; any
    // other value does the opposite.
    const bool statiLimite = metodoCalcolo == 1;
    abilitaVoci(kVociTensioniAmmissibili, !statiLimite);
    abilitaVoci(kVociStatiLimite, statiLimite);
}

void TQuarvo2::aggiornaMenuRecenti() {
    // The list is read by slot, entry i - 1 for item i, so it must hold at least kMaxRecenti
    // entries; since the actions are shared, the File sub-menu and the open button's popup change
    // together.
    const auto voci = riempiMenuRecenti();
    for (int i = 1; i <= kMaxRecenti; ++i) {
        const auto& v = voci[static_cast<std::size_t>(i - 1)];
        QAction* a = voce(nomeVoceRecente(i));
        a->setData(v.tag);
        a->setText(qs(v.testo));
        a->setVisible(v.visibile);
        a->setEnabled(v.abilitata);
    }
}

// --- graphic editing ---

void TQuarvo2::iniziaModoGrafico(int conBarre) {
    // Commands go off in every case. With bars, the layout is saved before any bar is hidden, so
    // terminaModoGrafico can bring it back.
    disabilitaComandi();
    if (!conBarre) return;
    salvaLayoutBarre();
    // Bars from kBarraStandard up are hidden; the view bar's lower index keeps it out of this
    // loop, and it is then shown alone.
    for (int i = kBarraStandard; i < BarreStrumenti->numeroBarre(); ++i)
        if (QToolBar* b = BarreStrumenti->barra(i)) b->hide();
    BarreStrumenti->barra(kBarraVista)->show();
}

void TQuarvo2::terminaModoGrafico(int conBarre) {
    abilitaComandi();
    if (!conBarre) return;
    // The view bar is hidden before the saved layout is restored, and ripristinaLayoutBarre hides
    // it again after the restore.
    BarreStrumenti->barra(kBarraVista)->hide();
    ripristinaLayoutBarre();
}

void TQuarvo2::mostraBarraVista(bool on) {
    BarreStrumenti->barra(kBarraVista)->setVisible(on);
}

void TQuarvo2::salvaLayoutBarre() {
    layoutBarre = BarreStrumenti->layout();
}

void TQuarvo2::ripristinaLayoutBarre() {
    // Without a saved layout, nothing is restored.
    if (layoutBarre.isEmpty()) return;
    BarreStrumenti->ripristinaLayout(layoutBarre);
    // The view bar belongs to graphic editing only.
    BarreStrumenti->barra(kBarraVista)->hide();
    // Cleared so that a second restore does nothing.
    layoutBarre.clear();
}

void TQuarvo2::aggiornaPannello() {
    if (!PanelLato) return;
    // Removing the dock and adding it again moves it to the side now set.
    removeDockWidget(PanelLato);
    addDockWidget(pannelloADestra ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea, PanelLato);
    // As wide as set, in pixels (a width of 0 lays it out with none).
    const int larghezza = std::clamp(larghezzaPannello, 0, QWIDGETSIZE_MAX);
    PanelLato->setMinimumSize(larghezza, 0);
    PanelLato->setMaximumSize(larghezza, QWIDGETSIZE_MAX);
    PanelLato->setVisible(pannelloVisibile != 0);
}

void TQuarvo2::MnTBTemiW(const QAction* v) {
    // The tag is the look number 0 to 3; it is stored, applied and written to the configuration,
    // in that order.
    const int stile = tagVoce(v);
    stileBarre = stile;
    applicaStileBarre(stile);
    scriviConfig();
}

void TQuarvo2::applicaStileBarre(int stile) {
    // When the look cannot be applied, the checked item stays as it was.
    if (!BarreStrumenti->applicaStile(stile)) return;
    // stile must be 0 to 3 to index kVociStile; the exclusive group unchecks the other looks.
    voce(kVociStile[stile])->setChecked(true);
}
