/*
 * Tests that the window built by FinestraProva has the expected command set. One table-driven test
 * checks each menu item and tool button's caption, hint, tooltip, status tip and tag against the
 * string table. The others check the view buttons of bar 1, the order of every menu and bar, and
 * which items are shown after start. Every test first creates TestCartella, RisponditoreTest and
 * FinestraProva as locals. The table kTabella and the helper contenuto are shared by the tests.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <string>
#include <vector>

#include "foundations/Messaggi.h"
#include "platform/gui/GestoreBarre.h"
#include "foundations/gui/Testo.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"

namespace {

// Item, caption key, tag and Italian caption of the command table; the hint
// is the text of the caption key + 1.
struct Riga {
    // Object name looked up with FinestraProva::voce; menu items and their tool-button twins have
    // different names.
    const char* voce;
    // Message key whose text must equal the caption; the text of key + 1 is the hint used in the
    // tooltip and status tip.
    int chiave;
    // Value expected in QAction::data() as an int; 0 on menu headers and on the first theme item.
    int tag;
    // UTF-8 literal (for example "&Utilità"), so it is compared through QString::fromUtf8 rather
    // than as Latin-1.
    const char* testo;
};

// A menu item and its tool button share key and tag, for example MnFileNew and ToolButtonNew both
// carry 20203 and 101. Keys can repeat across items: 20213 "&Guida" serves five menus, and 10651
// serves both MnHelpOrdWeb and MnHelpOrdina. The theme items carry tags 0 to 3, and the help items
// carry small tags from 1 to 19.
const Riga kTabella[] = {
    {"MnFile", 20201, 0, "&File"},
    {"MnFileNew", 20203, 101, "&Nuovo"},
    {"ToolButtonNew", 20203, 101, "&Nuovo"},
    {"MnFileOpen", 20205, 102, "&Apri..."},
    {"ToolButtonOpen", 20205, 102, "&Apri..."},
    {"MnFileReOpen", 20207, 103, "&Riapri..."},
    {"MnFileSave", 20209, 104, "&Salva"},
    {"ToolButtonSave", 20209, 104, "&Salva"},
    {"MnFileSaveAs", 20211, 105, "Sal&va con nome..."},
    {"MnFileGui", 20213, 106, "&Guida"},
    {"MnFileExit", 20215, 107, "&Esci"},
    {"ToolButtonExit", 20215, 107, "&Esci"},
    {"ToolButtonDatiCalcSucc", 20222, 211, "In &Successione"},
    {"MnDati", 20229, 0, "&Dati"},
    {"MnDatiInSucc", 20231, 321, "&In successione..."},
    {"ToolButtonDatiSucc", 20231, 321, "&In successione..."},
    {"MnDatiOpziCalc", 20233, 322, "&Opzioni di calcolo..."},
    {"ToolButtonDatiOpziCalc", 20233, 322, "&Opzioni di calcolo..."},
    {"MnDatiMaterial", 20235, 323, "&Materiali..."},
    {"ToolButtonMateriali", 20235, 323, "&Materiali..."},
    {"MnDatiForma", 20237, 324, "F&orma sezione..."},
    {"ToolbuttonDatiForma", 20237, 324, "F&orma sezione..."},
    {"MnDatiArma", 20239, 326, "Dati &armatura..."},
    {"ToolButtonArma", 20239, 326, "Dati &armatura..."},
    {"MnDatiFerri", 20241, 327, "&Inserimento barre da verificare..."},
    {"ToolButtonDatiFerri", 20241, 327, "&Inserimento barre da verificare..."},
    {"MnDatiSoll", 20243, 328, "&Sollecitazioni..."},
    {"ToolButtonDatiSoll", 20243, 328, "&Sollecitazioni..."},
    {"MnDatiPrezzi", 20245, 330, "P&rezzi unitari..."},
    {"ToolButtonDatiPrezzi", 20245, 330, "P&rezzi unitari..."},
    {"MnDatiRuotaSez", 20247, 331, "&Ruota la sezione..."},
    {"ToolButtonRuotaSez", 20247, 331, "&Ruota la sezione..."},
    {"MnDatiCreazLavoro", 10585, 332, "Informazioni sul la&voro..."},
    {"MnDatiGui", 20213, 333, "&Guida"},
    {"MnCalc", 20254, 0, "&Calcoli"},
    {"MnCalcProgTuttoSl", 20256, 433, "Progetta armatura S.&L."},
    {"ToolButtonProgTuttoSL", 20256, 433, "Progetta armatura S.&L."},
    {"MnCalcVerTuttoSl", 20258, 434, "Verifica tutto &S.L."},
    {"ToolButtonVerTuttoSL", 20258, 434, "Verifica tutto &S.L."},
    {"MnCalcVerTuttoTa", 20262, 431, "Verifica &T.A."},
    {"ToolButtonVerTuttoTA", 20262, 431, "Verifica &T.A."},
    {"MnCalcProgTuttoTA", 20264, 432, "Progetto T.&A."},
    {"ToolButtonProgTuttoTA", 20264, 432, "Progetto T.&A."},
    {"MnCalcModif", 20266, 430, "&Modifica metodo di calcolo..."},
    {"ToolButtonCalcModif", 20266, 430, "&Modifica metodo di calcolo..."},
    {"MnCalcGui", 20213, 435, "&Guida"},
    {"MnRisul", 20279, 0, "&Risultati"},
    {"MnRisulInSucc", 20281, 501, "&In successione..."},
    {"ToolButtonRisulInSucc", 20281, 501, "&In successione..."},
    {"MnRisulVediRis", 20283, 502, "&Grafico risultati..."},
    {"ToolButtonRis", 20283, 502, "&Grafico risultati..."},
    {"MnRisulVediDomin", 20285, 503, "Calcola &Dominio di resistenza..."},
    {"ToolButtonDomin", 20285, 503, "Calcola &Dominio di resistenza..."},
    {"MnRisulVediMomCurv", 20293, 508, "Calcola Momento-c&urvatura..."},
    {"ToolButtonMomCurv", 20293, 508, "Calcola Momento-c&urvatura..."},
    {"MnRisulRelaz", 20287, 504, "&Relazione di calcolo..."},
    {"ToolButtonRelaz", 20287, 504, "&Relazione di calcolo..."},
    {"MnRisulDistinta", 20289, 505, "&Distinta materiali..."},
    {"ToolButtonDistinta", 20289, 505, "&Distinta materiali..."},
    {"MnRisulEsec", 20291, 506, "Disegno &esecutivo..."},
    {"ToolButtonEsec", 20291, 506, "Disegno &esecutivo..."},
    {"MnRisulGui", 20213, 507, "&Guida"},
    {"MnUtil", 10592, 0, "&Utilità"},
    {"MnUtilZippa", 10598, 551, "&Archivia lavoro..."},
    {"MnUtilUnZippa", 10600, 552, "&Apri lavoro archiviato..."},
    {"MnUtilImportVerPre", 10594, 550, "Importa da versione &DOS..."},
    {"MnUtilElim", 10610, 555, "Elimina &lavoro..."},
    {"MnUtilCalc", 10612, 556, "&Calcolatrice..."},
    {"MnUtilOpenEditor", 10614, 557, "Avvia E&ditor"},
    {"MnUtilOpenCad", 10616, 558, "Avvia il CA&D"},
    {"MnUtilApriDirInst", 10618, 559, "Vedi cartella &installazione"},
    {"MnUtilApriDirLav", 10620, 560, "Vedi cartella &lavoro corrente"},
    {"MnUtilGui", 20213, 561, "&Guida"},
    {"MnOpzi", 20298, 0, "&Opzioni"},
    {"MnOpziSucc", 20300, 651, "&In successione"},
    {"ToolButtonOpziSucc", 20300, 651, "&In successione"},
    {"MnOpziConf", 20302, 654, "&Opzioni generali..."},
    {"MnOpziCad", 20304, 653, "&Disegni esecutivi..."},
    {"MnOpziGrid", 20306, 660, "Griglia e &snap..."},
    {"MnParamVisib", 20308, 655, "Parametri di &Visibilità..."},
    {"ToolButtonParamVisib", 20308, 655, "Parametri di &Visibilità..."},
    {"MnOpziRel", 20310, 661, "Opzioni &relazione..."},
    {"MnToolBars", 10681, 0, "&Barre degli strumenti"},
    {"MnTBPersonalizza", 10683, 662, "&Personalizza..."},
    {"MnTBTemi", 10685, 0, "-- Stile delle barre --"},
    {"MnTBTemiWin98", 10687, 0, "Windows &Classico"},
    {"MnTBTemiFlat", 10689, 1, "&Windows .NET"},
    {"MnTBTemiWinXP", 10691, 2, "Windows &XP"},
    {"MnTBTemiOff2003", 10693, 3, "&Office"},
    {"MnOpziGui", 20213, 663, "&Guida"},
    // Help items.
    {"MnHelpSomm_1", 10629, 1, "&Sommario guida"},
    {"ToolButtonHelpSomm", 10629, 1, "&Sommario guida"},
    {"MnHelpUsoGuida", 10633, 3, "&Manuale stampabile in Pdf"},
    {"MnHelpAbout", 10637, 4, "In&formazioni sul programma"},
    {"MnHelpWebHome", 10645, 5, "&Pagina principale del sito"},
    {"MnHelpWebMod", 10647, 6, "&Versione aggiornata, elenco modifiche"},
    {"MnHelpWebDown", 10649, 7, "Pagina do&wnloads"},
    {"MnHelpOrdWeb", 10651, 8, "Pagina &Listino/Ordinazione programmi"},
    {"MnHelpOrdProf", 10653, 9, "Pagina Or&dini Professionali"},
    {"MnHelpNormat", 10656, 10, "Pagina &Normativa Tecnica"},
    {"MnHelpOrdina", 10651, 11, "Pagina &Listino/Ordinazione programmi"},
    {"MnHelpSegnala", 10662, 12, "Consiglia &modifiche"},
    {"MnHelpGui", 10674, 13, "&Guida"},
    {"MnHelpDillo", 10664, 15, "&Dillo ad un amico o collega..."},
    {"MnHelpFacebook", 10666, 16, "Seguici su &Facebook"},
    {"MnHelpTwitter", 10668, 17, "Seguici su &Twitter"},
    {"MnHelpLinkedIn", 10670, 18, "Seguici su &LinkedIn"},
    {"MnHelpYouTube", 10672, 19, "Vedi video su &YouTube"},
};

TEST(ComandiQuarvo2, EveryItemCarriesItsCaptionHintAndTag) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    for (const Riga& riga : kTabella) {
        // Names the row in any failure message, since every row runs the same checks.
        SCOPED_TRACE(riga.voce);
        const QAction* a = w.voce(riga.voce);
        // ASSERT_NE returns from the whole test, so one missing item skips all later rows and the
        // special checks below.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(riga.testo));
        // The literal and the string table must agree, so a change to either side shows up here.
        EXPECT_EQ(a->text(), qs(testoMessaggio(riga.chiave)));
        const QString suggerimento = qs(testoMessaggio(riga.chiave + 1));
        EXPECT_FALSE(suggerimento.isEmpty());
        // A tool button's tooltip is its caption, then what it does.
        bool inBarra = false;
        // Bars are searched from index 1; index 0 carries the title "Barra Menù" in the layout
        // test, so menu-only items are not counted as being on a bar.
        for (int i = 1; i < w.BarreStrumenti->numeroBarre(); ++i)
            if (QToolBar* b = w.BarreStrumenti->barra(i); b && b->actions().contains(a)) inBarra = true;
        // Builds the first tooltip line from the caption. For example "&Apri..." loses its
        // ampersand and trailing ellipsis to give "Apri", and "Sal&va con nome..." becomes "Salva
        // con nome".
        QString didascalia = a->text().remove('&');
        if (didascalia.endsWith("...")) didascalia.chop(3);
        // Items on a bar get "caption\nhint" as their tooltip; menu-only items get the hint alone.
        EXPECT_EQ(a->toolTip(), inBarra ? didascalia + '\n' + suggerimento : suggerimento);
        EXPECT_EQ(a->statusTip(), suggerimento);
        EXPECT_EQ(a->data().toInt(), riga.tag);
    }
    // Special hints: the update button shares the home page's hint.
    EXPECT_EQ(w.voce("ToolButtonWebHome")->text(), "Controlla aggiornamenti");
    // Checked outside the table because its caption is a fixed text, not a key's text. Its hint
    // key 10646 is 10645 + 1, the same key MnHelpWebHome gets through the table.
    EXPECT_EQ(w.voce("ToolButtonWebHome")->toolTip(), "Controlla aggiornamenti\n" + qs(testoMessaggio(10646)));
    EXPECT_EQ(w.voce("ToolButtonWebHome")->data().toInt(), 5);
    // 10675 is 10674 + 1, so this repeats for MnHelpGui what the table loop already expects when
    // that item is on no bar.
    EXPECT_EQ(w.voce("MnHelpGui")->toolTip(), qs(testoMessaggio(10675)));
    // The caption of the MnHelpWeb sub-menu header is built from hostWeb, not taken from a key;
    // only its hint, key 10644, comes from the table.
    EXPECT_EQ(w.voce("MnHelpWeb")->text(), qs(hostWeb + " &Online"));
    EXPECT_EQ(w.voce("MnHelpWeb")->toolTip(), qs(testoMessaggio(10644)));
    // Every text above came from the string table.
    EXPECT_TRUE(r.erroriInterni.empty());
}

// The view buttons are checked against fixed texts rather than string-table keys, and by position
// on bar 1.
TEST(ComandiQuarvo2, ViewButtonsCarryTheirTagsAndHints) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    struct Vista {
        const char* voce;
        int tag;
        const char* breve;
        const char* lungo;
    };
    // The order is the order of the buttons on the bar. The tags are not ascending: left is 874
    // and right is 873.
    const Vista viste[] = {
        {"ToolButtonCadSu2", 871, "Trasla su (F5)", "Trasla il punto di vista verso l'alto"},
        {"ToolButtonCadGiu2", 872, "Trasla giù (F6)", "Trasla il punto di vista verso il basso"},
        {"ToolButtonCadSin2", 874, "Trasla sinistra (F7)", "Trasla il punto di vista verso sinistra"},
        {"ToolButtonCadDes2", 873, "Trasla destra (F8)", "Trasla il punto di vista verso destra"},
        {"ToolButtonCadPan2", 875, "Pan", "Sposta il punto di vista lungo gli spostamenti tracciati con il mouse"},
        {"ToolButtonCadZPiu2", 876, "Zoom + (F10)", "Ingrandisci"},
        {"ToolButtonCadZMeno2", 877, "Zoom - (F11)", "Rimpicciolisci"},
        {"ToolButtonCadZWin2", 878, "Zoom Finestra",
         "Ingrandisce una parte della struttura definita da una finestra elastica"},
        {"ToolButtonCadZAda2", 879, "Adatta (F9)", "Adatta il disegno allo schermo grafico"},
        {"ToolButtonCadPrec2", 880, "Vista precedente (F12)", "Torna al punto di vista precedente"},
    };
    QToolBar* barra = w.BarreStrumenti->barra(1);
    ASSERT_NE(barra, nullptr);
    // Asserting exactly ten actions keeps the positional indexing below inside both the bar and
    // viste.
    ASSERT_EQ(barra->actions().size(), 10);
    for (int i = 0; i < 10; ++i) {
        const Vista& v = viste[i];
        SCOPED_TRACE(v.voce);
        const QAction* a = barra->actions()[i];
        EXPECT_EQ(a->objectName(), v.voce);
        EXPECT_EQ(a->data().toInt(), v.tag);
        // The tooltip: the caption, then what the button does.
        EXPECT_EQ(a->toolTip(), QString::fromUtf8(v.breve) + "\n" + QString::fromUtf8(v.lungo));
        // The status tip joins the same two texts with "|" instead.
        EXPECT_EQ(a->statusTip(), QString::fromUtf8(v.breve) + "|" + QString::fromUtf8(v.lungo));
    }
}

// Item names of a menu or bar in order; "|" for a separator, "Name>" ... "<" for a sub-menu.
std::vector<std::string> contenuto(const QList<QAction*>& azioni) {
    // Flattens a menu or bar into names, so whole structures compare with one EXPECT_EQ and a diff
    // shows where the order differs.
    std::vector<std::string> nomi;
    for (const QAction* a : azioni) {
        if (a->isSeparator()) {
            nomi.push_back("|");
        } else if (a->menu()) {
            // A sub-menu contributes "Name>", then its own items, then "<". For example, a
            // sub-menu X holding A and B becomes "X>", "A", "B", "<".
            nomi.push_back(a->objectName().toStdString() + ">");
            // The recursion means deeper sub-menus nest their markers the same way.
            for (const auto& n : contenuto(a->menu()->actions())) nomi.push_back(n);
            nomi.push_back("<");
        } else {
            nomi.push_back(a->objectName().toStdString());
        }
    }
    return nomi;
}

TEST(ComandiQuarvo2, MenusAndBarsHoldTheirItemsInOrder) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    std::vector<std::string> recenti;
    // The reopen sub-menu is expected to hold eleven recent-file entries, named MnFileReOpen1 to
    // MnFileReOpen11.
    for (int i = 1; i <= 11; ++i) recenti.push_back("MnFileReOpen" + std::to_string(i));
    std::vector<std::string> file = {"MnFileNew", "MnFileOpen", "MnFileReOpen>"};
    file.insert(file.end(), recenti.begin(), recenti.end());
    // "<" closes the reopen sub-menu, so Save and Save As follow it at the top level of the File
    // menu.
    for (const char* n : {"<", "MnFileSave", "MnFileSaveAs", "|", "MnFileGui", "|", "MnFileExit"})
        file.push_back(n);

    // The seven menus appear in menu-bar order, matched by index below. The Calculations menu also
    // holds the two MnRisul... items for the domain and moment-curvature. The name MnHelpWebHome
    // appears twice in the Help menu, once at top level and once inside the MnHelpWeb sub-menu.
    const std::vector<std::pair<const char*, std::vector<std::string>>> menu = {
        {"MnFile", file},
        {"MnDati",
         {"MnDatiInSucc", "MnDatiOpziCalc", "MnDatiMaterial", "MnDatiForma", "MnDatiArma", "MnDatiFerri",
          "MnDatiSoll", "MnDatiPrezzi", "|", "MnDatiRuotaSez", "|", "MnDatiCreazLavoro", "|", "MnDatiGui"}},
        {"MnCalc",
         {"MnCalcProgTuttoSl", "MnCalcVerTuttoSl", "|", "MnCalcProgTuttoTA", "MnCalcVerTuttoTa", "|",
          "MnRisulVediDomin", "MnRisulVediMomCurv", "|", "MnCalcModif", "|", "MnCalcGui"}},
        {"MnRisul",
         {"MnRisulInSucc", "MnRisulVediRis", "MnRisulRelaz", "MnRisulDistinta", "MnRisulEsec", "|",
          "MnRisulGui"}},
        {"MnUtil",
         {"MnUtilZippa", "MnUtilUnZippa", "MnUtilImportVerPre", "MnUtilElim", "MnUtilCalc",
          "MnUtilOpenEditor", "MnUtilOpenCad", "|", "MnUtilApriDirInst", "MnUtilApriDirLav", "|",
          "MnUtilGui"}},
        {"MnOpzi",
         {"MnOpziSucc", "MnOpziConf", "MnOpziCad", "MnOpziGrid", "MnParamVisib", "MnOpziRel", "MnToolBars>",
          "MnTBPersonalizza", "|", "MnTBTemi", "MnTBTemiWin98", "MnTBTemiFlat", "MnTBTemiWinXP",
          "MnTBTemiOff2003", "<", "|", "MnOpziGui"}},
        {"MnHelp", {"MnHelpSomm_1",   "MnHelpUsoGuida", "MnHelpDillo",    "MnHelpWebHome",
                    "MnHelpFacebook", "MnHelpTwitter",  "MnHelpLinkedIn", "MnHelpYouTube",
                    "MnHelpWeb>",     "MnHelpWebHome",  "MnHelpWebMod",   "MnHelpWebDown",
                    "MnHelpOrdWeb",   "MnHelpOrdProf",  "MnHelpNormat",   "<",
                    "MnHelpOrdina",   "MnHelpSegnala",  "MnHelpAbout",    "|",
                    "MnHelpGui"}},
    };
    const QList<QAction*> intestazioni = w.menuBar()->actions();
    // Asserting the count keeps menu[i] and intestazioni[i] in range for the loop.
    ASSERT_EQ(intestazioni.size(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(menu[i].first);
        EXPECT_EQ(intestazioni[i]->objectName(), menu[i].first);
        EXPECT_EQ(contenuto(intestazioni[i]->menu()->actions()), menu[i].second);
    }

    // Bars 2 to 5 are checked here; bar 1 is covered by the view-button test. Bar 2 lists items
    // named MnHelpDillo to MnHelpYouTube, so in the table test inBarra can be true for those names
    // as well as for the ToolButton ones.
    const std::vector<std::pair<int, std::vector<std::string>>> barre = {
        {2,
         {"ToolButtonNew", "ToolButtonOpen", "ToolButtonSave", "|", "ToolButtonDatiCalcSucc", "|",
          "ToolButtonParamVisib", "ToolButtonOpziSucc", "|", "ToolButtonWebHome", "MnHelpDillo",
          "MnHelpFacebook", "MnHelpTwitter", "MnHelpLinkedIn", "MnHelpYouTube", "ToolButtonHelpSomm", "|",
          "ToolButtonExit"}},
        {3,
         {"ToolButtonDatiSucc", "ToolButtonDatiOpziCalc", "ToolButtonMateriali", "ToolbuttonDatiForma",
          "ToolButtonArma", "ToolButtonDatiFerri", "ToolButtonDatiSoll", "ToolButtonDatiPrezzi", "|",
          "ToolButtonRuotaSez"}},
        {4,
         {"ToolButtonProgTuttoSL", "ToolButtonVerTuttoSL", "|", "ToolButtonProgTuttoTA",
          "ToolButtonVerTuttoTA", "ToolButtonDomin", "ToolButtonMomCurv", "|", "ToolButtonCalcModif"}},
        {5,
         {"ToolButtonRisulInSucc", "ToolButtonRis", "ToolButtonRelaz", "ToolButtonDistinta",
          "ToolButtonEsec"}},
    };
    for (const auto& [indice, voci] : barre) {
        // The bar index alone identifies the bar in a failure.
        SCOPED_TRACE(indice);
        EXPECT_EQ(contenuto(w.BarreStrumenti->barra(indice)->actions()), voci);
    }
    // Only the areas of bars 2, 4 and 5 are checked; bar 3's placement is left open.
    EXPECT_EQ(w.toolBarArea(w.BarreStrumenti->barra(2)), Qt::TopToolBarArea);
    EXPECT_EQ(w.toolBarArea(w.BarreStrumenti->barra(4)), Qt::LeftToolBarArea);
    EXPECT_EQ(w.toolBarArea(w.BarreStrumenti->barra(5)), Qt::LeftToolBarArea);

    // Captions of the bars and the categories of the customisation dialog.
    const std::pair<int, const char*> titoli[] = {{0, "Barra Menù"},
                                                  {2, "Barra Standard"},
                                                  {3, "Barra Dati"},
                                                  {4, "Barra Calcoli"},
                                                  {5, "Barra Risultati"}};
    for (const auto& [i, titolo] : titoli)
        EXPECT_EQ(w.BarreStrumenti->titoloBarra(i), QString::fromUtf8(titolo));
    EXPECT_EQ(w.BarreStrumenti->categoria(6), QString::fromUtf8("Menù ?"));
    EXPECT_EQ(w.BarreStrumenti->categoria(10), "Pulsanti");
}

// The moment-curvature command is offered beside the domain's, in its menu
// and on the calculation bar.
TEST(ComandiQuarvo2, MomentCurvatureIsOfferedAndTheLegacyImportIs) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    // avvia runs the start sequence, so the visibility below is the state after start rather than
    // after construction alone.
    w.avvia();
    // Both the menu item and its tool button must be visible, and the menu item must also be
    // enabled.
    EXPECT_TRUE(w.voce("MnRisulVediMomCurv")->isVisible());
    EXPECT_TRUE(w.voce("ToolButtonMomCurv")->isVisible());
    EXPECT_TRUE(w.voce("MnRisulVediMomCurv")->isEnabled());
    EXPECT_TRUE(w.voce("MnUtilImportVerPre")->isVisible());
    // The view-button bar, index 1, is hidden after start even though it holds ten actions.
    EXPECT_FALSE(w.BarreStrumenti->barra(1)->isVisible());
}

}  // namespace
