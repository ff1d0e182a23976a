/*
 * Checks that each command of the main window reaches the right operation and leaves the right
 * state behind. A scripted window (FinestraProva) lists in `registro` the hooks a pressed item
 * reaches, and a test responder (RisponditoreTest) collects the message boxes it would have shown.
 * `premi` runs an item synchronously, so a command that opens a real modal dialog blocks inside
 * that dialog's loop. A QTimer queued before the press therefore finds the active modal widget,
 * notes its class and rejects it. Other cases check the enabling of items by calculation method,
 * the writing of the configuration file, the reopen menu and the tool bar arrangement.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundations/Globali.h"
#include "foundations/NonDisponibile.h"
#include "model/Ferri.h"
#include "platform/gui/GestoreBarre.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// What pressing an item does: the hooks it reaches, in order ("box:N" for a message box).
struct Instradamento {
    // Object name of the menu or tool bar action, as looked up by `voce` and pressed by `premi`.
    const char* voce;
    // Expected hooks, then boxes; an empty list means the item reached no hook and showed no box.
    std::vector<std::string> atteso;
};

// Hooks come first and boxes after, whatever their real interleaving. For "MnRisulVediRis" without
// results, `registro` is empty and one box with key 10343 was shown, so the result is
// {"box:10343"}.
std::vector<std::string> esito(const FinestraProva& w, const RisponditoreTest& r) {
    std::vector<std::string> e = w.registro;
    for (const auto& b : r.boxes) e.push_back("box:" + std::to_string(b.chiave));
    return e;
}

TEST(GestoriQuarvo2, EachHandlerRoutesItsTagsToTheRightOperation) {
    const std::string nd = "box:" + std::to_string(kChiaveNonDisponibile);
    const Instradamento casi[] = {
        // File: the frame and the controller.
        {"MnFileGui", {"aiuto:126"}},
        {"ToolButtonOpen", {"apri:Apri lavoro"}},
        {"MnFileSave", {"salva:Salva con Nome"}},  // the untitled job asks for a name
        // Data: the editors.
        {"MnDatiOpziCalc", {"editore:Opzioni"}},
        {"ToolButtonMateriali", {"editore:Materiale"}},
        {"ToolbuttonDatiForma", {"editore:Forma"}},
        {"MnDatiArma", {"editore:Arma"}},
        {"ToolButtonDatiFerri", {"editore:Ferri"}},
        {"MnDatiSoll", {"editore:Sollecitazioni"}},
        {"ToolButtonDatiPrezzi", {"editore:Prezzi"}},
        {"MnDatiInSucc",
         {"editore:Opzioni", "editore:Materiale", "editore:Forma", "editore:Arma", "editore:Ferri",
          "editore:Sollecitazioni", "editore:Prezzi"}},
        {"ToolButtonDatiCalcSucc",
         {"editore:Opzioni", "editore:Materiale", "editore:Forma", "editore:Arma", "editore:Ferri",
          "editore:Sollecitazioni", "editore:Prezzi", "editore:MenuCalcoli"}},
        {"MnDatiGui", {"aiuto:102"}},
        {"MnDatiCreazLavoro", {"infoLavoro"}},
        // Calculation.
        {"MnCalcVerTuttoSl", {"calcolo:100"}},
        {"ToolButtonProgTuttoSL", {"calcolo:111"}},
        {"MnCalcGui", {"aiuto:105"}},
        // Results.
        {"MnRisulVediRis", {"box:10343"}},  // the view needs the results of a calculation
        {"ToolButtonRelaz", {"box:10343"}},  // the report needs the results of a calculation
        {"ToolButtonRisulInSucc", {"box:10343"}},
        {"MnRisulEsec", {"esecutivo"}},
        // The domain command opens its modal viewer (tests/viewers/gui/MenuDominioTest).
        {"MnRisulGui", {"aiuto:106"}},
        // Utility: the controller.
        {"MnUtilElim", {"apri:Elimina sezione"}},
        {"MnUtilImportVerPre", {"apri:Importa sezione DOS"}},
        {"MnUtilZippa", {"salva:Archivia lavoro"}},
        {"MnUtilUnZippa", {"apri:Apri archivio lavoro"}},
        {"MnUtilGui", {"aiuto:115"}},
        // Options.
        {"MnOpziCad", {"editore:OpzioniDisegno"}},
        {"MnOpziRel", {"editore:OpzioniRelazione"}},
        {"MnOpziConf", {"editore:ImpostazioniGenerali"}},
        {"ToolButtonParamVisib", {"editore:ParametriVisibilita"}},
        {"MnOpziGui", {"aiuto:127"}},
        // Help and the view buttons.
        {"MnHelpAbout", {"informazioni"}},
        {"ToolButtonHelpSomm", {"aiuto:0"}},
        {"MnHelpGui", {"aiuto:107"}},
        // Unbound outside graphic editing, the view commands do nothing.
        {"ToolButtonCadSu2", {}},
    };
    // One folder serves every case, while each case builds its own responder and window below.
    TestCartella t;
    for (const Instradamento& c : casi) {
        SCOPED_TRACE(c.voce);
        // A fresh responder and window per case, so `registro` and `boxes` start empty and nothing
        // from one case leaks into the next.
        RisponditoreTest r;
        FinestraProva w;
        w.avvia();
        // Routing only: the enabling by method has its own test.
        w.voce(c.voce)->setEnabled(true);
        w.premi(c.voce);
        EXPECT_EQ(esito(w, r), c.atteso);
    }
}

// "In successione" of the Options menu: general settings, drawing options,
// display settings, grid, report options, then the configuration is written.
TEST(GestoriQuarvo2, OptionsInSuccessionAskEverySettingInTurn) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    w.impostazioniVere = true;
    std::vector<std::string> dialoghi;
    // Fires every 5 ms inside the nested modal loops of the sequence, rejecting each dialog in
    // turn so the next one can open.
    QTimer risposta;
    QObject::connect(&risposta, &QTimer::timeout, [&dialoghi] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        dialoghi.push_back(d->metaObject()->className());
        // A dialog whose metaobject reports plain QDialog has no class name of its own there, so
        // the RTTI name is used instead; that name may be mangled, hence the substring check on
        // the third dialog.
        if (dialoghi.back() == "QDialog") dialoghi.back() = typeid(*d).name();
        d->reject();
    });
    risposta.start(5);
    // Removing the file first makes its presence at the end proof that the sequence wrote it, even
    // though every dialog was rejected.
    std::filesystem::remove(w.fileConfig);
    w.premi("MnOpziSucc");
    // Stopped before the checks so it cannot reject anything opened later.
    risposta.stop();
    EXPECT_EQ(w.registro, (std::vector<std::string>{"editore:ImpostazioniGenerali", "editore:OpzioniDisegno",
                                                    "editore:ParametriVisibilita", "editore:OpzioniRelazione"}));
    ASSERT_EQ(dialoghi.size(), 4u);
    EXPECT_EQ(dialoghi[0], "TDlgConfQvoDrv");
    EXPECT_EQ(dialoghi[1], "TDlgParamVisib");
    EXPECT_NE(dialoghi[2].find("TdlgPianIns2D"), std::string::npos) << dialoghi[2];
    EXPECT_EQ(dialoghi[3], "TDlgOpziStamRel");
    EXPECT_TRUE(std::filesystem::exists(w.fileConfig));
    EXPECT_TRUE(r.boxes.empty());
}

TEST(GestoriQuarvo2, RotationAsksTheAngleAndFitsTheDrawingAgain) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    // Starting from 3 makes the change to 2 show that the command fitted the drawing again.
    w.modoRidisegno = 3;
    bool chiesto = false;
    // A zero timer runs inside the modal loop that `premi` enters, so it sees the angle dialog and
    // cancels it.
    QTimer::singleShot(0, [&chiesto] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            chiesto = true;
            d->reject();
        }
    });
    w.premi("ToolButtonRuotaSez");
    EXPECT_TRUE(chiesto);
    EXPECT_EQ(w.modoRidisegno, 2);
    // Cancelling the angle leaves the job unmodified, while the fit has still happened.
    EXPECT_FALSE(w.controllaModificato());
}

// The editors that exist open their dialogs; the others say they are not available.
TEST(GestoriQuarvo2, MainWindowOpensTheEditorsThatExist) {
    struct Caso {
        Quarvo2Base::EditoreDati editore;
        const char* dialogo;  // class of the modal dialog, null for none
    };
    const Caso casi[] = {
        {Quarvo2Base::EditoreDati::Prezzi, "TDlgDatiPrez"},
        {Quarvo2Base::EditoreDati::Opzioni, "TDlgDatiOpzioni"},
        {Quarvo2Base::EditoreDati::Arma, "TDlgDatiArma"},
        {Quarvo2Base::EditoreDati::Materiale, "TDlgDatiMateriali"},
        {Quarvo2Base::EditoreDati::OpzioniDisegno, "TDlgDatiCad"},
        {Quarvo2Base::EditoreDati::MenuCalcoli, "TDlgMenuCalc"},
        {Quarvo2Base::EditoreDati::OpzioniRelazione, "TDlgOpziStamRel"},
        {Quarvo2Base::EditoreDati::ImpostazioniGenerali, "TDlgConfQvoDrv"},
        {Quarvo2Base::EditoreDati::ParametriVisibilita, "TDlgParamVisib"},
    };
    TestCartella t;
    // The real main window, not the scripted one, so `apriEditore` opens the real dialogs.
    TQuarvo2 w;
    for (const Caso& c : casi) {
        RisponditoreTest r;
        std::string aperto;
        QTimer::singleShot(0, [&aperto] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                aperto = d->metaObject()->className();
                if (aperto == "QDialog") aperto = typeid(*d).name();
                d->reject();
            }
        });
        // The editor returns 0 here even though its dialog was rejected.
        EXPECT_EQ(w.apriEditore(c.editore), 0);
        // With a dialog class named, the dialog must have opened and no box must have been shown;
        // otherwise only the "not available" box is expected.
        if (c.dialogo) {
            EXPECT_NE(aperto.find(c.dialogo), std::string::npos) << aperto;
            EXPECT_TRUE(r.boxes.empty());
        } else {
            EXPECT_TRUE(r.mostrata(kChiaveNonDisponibile));
        }
        // Lets the events left by the closed dialog run before the next case queues its timer.
        QApplication::processEvents();
    }
}

// The other editions edit the options in the dialog of the American codes.
TEST(GestoriQuarvo2, OptionsEditorFollowsTheEdition) {
    TestCartella t;
    TQuarvo2 w;
    // `edizione` is a global setting: saved here and restored at the end so the tests after this
    // one see it unchanged.
    const int prima = edizione;
    for (const auto& [ed, dialogo] : {std::pair{0, "TDlgDatiOpzioni"}, std::pair{1, "TDlgDatiOpzioniACI"}}) {
        edizione = ed;
        RisponditoreTest r;
        std::string aperto;
        QTimer::singleShot(0, [&aperto] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                aperto = typeid(*d).name();
                d->reject();
            }
        });
        EXPECT_EQ(w.apriEditore(Quarvo2Base::EditoreDati::Opzioni), 0);
        EXPECT_EQ(aperto.find("TDlgDatiOpzioniACI") != std::string::npos, ed != 0) << aperto;
        EXPECT_NE(aperto.find(dialogo), std::string::npos) << aperto;
    }
    edizione = prima;
}

TEST(GestoriQuarvo2, UtilityFoldersGoToTheDesktop) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    // Both folder commands hand their path to the desktop hook, which records it.
    w.premi("MnUtilApriDirInst");
    w.premi("MnUtilApriDirLav");
    EXPECT_EQ(w.registro,
              (std::vector<std::string>{"desktop:" + w.cartellaProgramma, "desktop:" + w.cartellaLavoro}));
}

// No program of the desktop opened the folder: the command says so, as the
// manual and calculator commands do, naming the folder.
TEST(GestoriQuarvo2, UtilityFoldersThatNoProgramOpensAreSaid) {
    // A desktop that opens nothing: the hook records the path and reports failure.
    struct SenzaDesktop : FinestraProva {
        bool apriConDesktop(const std::string& percorso) override {
            registro.push_back("desktop:" + percorso);
            return false;
        }
    };
    TestCartella t;
    RisponditoreTest r;
    SenzaDesktop w;
    w.avvia();
    for (const auto& [voce, cartella] : {std::pair{"MnUtilApriDirInst", w.cartellaProgramma},
                                         std::pair{"MnUtilApriDirLav", w.cartellaLavoro}}) {
        // Cleared per item so each command must show exactly one box of its own.
        r.boxes.clear();
        w.premi(voce);
        ASSERT_EQ(r.boxes.size(), 1u) << voce;
        // Same box key for both folders; only the named folder in the text tells them apart.
        EXPECT_EQ(r.boxes[0].chiave, 29785);
        EXPECT_NE(r.boxes[0].testo.find(cartella), std::string::npos) << r.boxes[0].testo;
    }
}

TEST(GestoriQuarvo2, NewJobFromTheFileMenuFitsTheDrawingAgain) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    w.modoRidisegno = 3;
    // A new job takes the untitled name, refits the drawing (3 becomes 2) and asks nothing.
    w.premi("ToolButtonNew");
    EXPECT_EQ(w.modoRidisegno, 2);
    EXPECT_EQ(w.nomeLavoro, "Senzanome");
    EXPECT_TRUE(r.boxes.empty());
}

// Calculation tags: method and design flags as each command sets them.
TEST(GestoriQuarvo2, CalculationTagsSetTheMethodAndTheDesignFlags) {
    struct Caso {
        const char* voce;
        // Expected method and bar and stirrup design flags after the command.
        int metodo, barre, staffe;
    };
    // Before each command: method 1, bars 0, stirrups 0 except where the command keeps the stirrups.
    const Caso casi[] = {
        {"MnCalcVerTuttoTa", 0, 0, 7},   // 431 leaves the stirrups alone
        {"MnCalcProgTuttoTA", 0, 1, 7},  // 432 too
        {"MnCalcProgTuttoSl", 1, 1, 1},
        {"MnCalcVerTuttoSl", 1, 0, 0},
    };
    TestCartella t;
    MetodoSalvato m;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.voce);
        RisponditoreTest r;
        FinestraProva w;
        w.avvia();
        // The item is enabled under its own method; the method is then set to 5 and the flags to 9
        // and 7, so every value checked afterwards was written by the command. For
        // "MnCalcProgTuttoSl" the state goes from 5, 9, 7 to 1, 1, 1 and the hook records
        // "calcolo:111".
        metodoCalcolo = c.metodo;  // the item is enabled under its own method
        w.abilitaComandiMetodo();
        metodoCalcolo = 5;
        w.progettoBarre = 9;
        w.progettoStaffe = 7;
        w.premi(c.voce);
        EXPECT_EQ(metodoCalcolo, c.metodo);
        EXPECT_EQ(w.progettoBarre, c.barre);
        EXPECT_EQ(w.progettoStaffe, c.staffe);
        ASSERT_EQ(w.registro.size(), 1u);
        // The hook's tag is the three digits method, bars, stirrups joined.
        EXPECT_EQ(w.registro[0],
                  "calcolo:" + std::to_string(c.metodo) + std::to_string(c.barre) + std::to_string(c.staffe));
        EXPECT_TRUE(r.boxes.empty());
    }
}

TEST(GestoriQuarvo2, DesignOverExistingBarsAsksAndNoChangesNothing) {
    TestCartella t;
    MetodoSalvato m;
    for (const auto& [voce, metodo] :
         {std::pair{"MnCalcProgTuttoSl", 1}, std::pair{"ToolButtonProgTuttoTA", 0}}) {
        SCOPED_TRACE(voce);
        RisponditoreTest r;
        FinestraProva w;
        w.avvia();
        metodoCalcolo = metodo;
        w.abilitaComandiMetodo();
        // Asking is on and one bar exists, both needed for box 20128 before the design replaces
        // the bars.
        w.chiediSostituzioneBarre = 1;
        w.ferri->numFerri = 1;
        w.ferri->posizioni.assign(1, {0.0, 0.0});
        w.ferri->aree.assign(1, 2.0);
        metodoCalcolo = 5;
        w.progettoBarre = 9;
        w.progettoStaffe = 8;
        // Answering No must leave method, flags and `registro` exactly as set just before.
        r.risposte.push_back(Id::No);
        w.premi(voce);
        EXPECT_TRUE(r.mostrata(20128));
        EXPECT_EQ(metodoCalcolo, 5);
        EXPECT_EQ(w.progettoBarre, 9);
        EXPECT_EQ(w.progettoStaffe, 8);
        EXPECT_TRUE(w.registro.empty());

        // Answering Yes on the same press runs the calculation, which adds one hook entry.
        r.risposte.push_back(Id::Yes);
        w.premi(voce);
        EXPECT_EQ(w.registro.size(), 1u);
    }
}

TEST(GestoriQuarvo2, NoQuestionWithoutBarsOrWithoutTheSetting) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    metodoCalcolo = 1;
    w.abilitaComandiMetodo();
    // Each of the two presses lacks one of the two conditions (bars, then the setting), so neither
    // asks and both calculate.
    w.chiediSostituzioneBarre = 1;  // but no bars
    w.premi("MnCalcProgTuttoSl");
    w.chiediSostituzioneBarre = 0;
    w.ferri->numFerri = 1;
    w.ferri->posizioni.assign(1, {0.0, 0.0});
    w.ferri->aree.assign(1, 2.0);
    w.premi("MnCalcProgTuttoSl");
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(w.registro.size(), 2u);
}

TEST(GestoriQuarvo2, MethodSwitchTurnsTheCalculationItems) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    const char* const ta[] = {"MnCalcVerTuttoTa", "MnCalcProgTuttoTA", "ToolButtonVerTuttoTA",
                              "ToolButtonProgTuttoTA"};
    const char* const sl[] = {"MnCalcProgTuttoSl", "MnCalcVerTuttoSl", "ToolButtonProgTuttoSL",
                              "ToolButtonVerTuttoSL"};
    // Switching 1, 0, 1 tests both directions; `MnCalcModif` is pressed only when the method
    // differs, so an initial 1 needs no press.
    for (int metodo : {1, 0, 1}) {
        SCOPED_TRACE(metodo);
        if (metodoCalcolo != metodo) w.premi("MnCalcModif");
        EXPECT_EQ(metodoCalcolo, metodo);
        // Only the group of the current method is enabled: the allowable stress items under 0, the
        // limit state items under 1.
        for (const char* v : ta) EXPECT_EQ(w.voce(v)->isEnabled(), metodo == 0) << v;
        for (const char* v : sl) EXPECT_EQ(w.voce(v)->isEnabled(), metodo == 1) << v;
    }
    EXPECT_TRUE(w.registro.empty());
}

TEST(GestoriQuarvo2, DomainCommandKeepsTheUsersMethodWhenItDoesNotRun) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    metodoCalcolo = 0;
    w.progettoBarre = 1;
    // Checks refused: without a job the check says so, for either viewer.
    w.lavoroPresente = 0;
    for (const char* voce : {"MnRisulVediDomin", "MnRisulVediMomCurv"}) {
        SCOPED_TRACE(voce);
        r.boxes.clear();
        w.premi(voce);
        EXPECT_TRUE(r.mostrata(20144));
        EXPECT_FALSE(r.mostrata(kChiaveNonDisponibile));
        EXPECT_EQ(metodoCalcolo, 0);
        EXPECT_EQ(w.progettoBarre, 1);
    }
}

TEST(GestoriQuarvo2, OptionsTagsWriteTheConfiguration) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    // The file is removed before each item, so each one must write it itself; the flat theme comes
    // last, which explains the style and check states tested after the loop.
    for (const char* voce : {"MnOpziGui", "MnOpziCad", "MnParamVisib", "MnTBTemiFlat"}) {
        SCOPED_TRACE(voce);
        fs::remove(w.fileConfig);
        w.premi(voce);
        EXPECT_TRUE(fs::exists(w.fileConfig));
    }
    EXPECT_EQ(w.stileBarre, 1);
    EXPECT_TRUE(w.voce("MnTBTemiFlat")->isChecked());
    EXPECT_FALSE(w.voce("MnTBTemiWin98")->isChecked());
}

TEST(GestoriQuarvo2, GridCommandShowsTheGridDialogOnTheDevice) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    bool mostrato = false;
    // The grid dialog is rejected, yet the configuration is still written.
    QTimer::singleShot(0, [&mostrato] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            mostrato = true;
            d->reject();
        }
    });
    fs::remove(w.fileConfig);
    w.premi("MnOpziGrid");
    EXPECT_TRUE(mostrato);
    EXPECT_TRUE(fs::exists(w.fileConfig));
}

TEST(GestoriQuarvo2, SaveAsIsOffForTheUntitledJob) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    // The untitled job can be saved (which asks for a name) but not saved as; naming it and
    // refreshing the commands turns Save As on.
    EXPECT_FALSE(w.voce("MnFileSaveAs")->isEnabled());
    EXPECT_TRUE(w.voce("MnFileSave")->isEnabled());
    EXPECT_TRUE(w.voce("ToolButtonSave")->isEnabled());
    w.nomeLavoro = "Trave";
    w.aggiornaComandi();
    EXPECT_TRUE(w.voce("MnFileSaveAs")->isEnabled());
}

TEST(GestoriQuarvo2, RecentJobsFillTheReopenMenu) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    // Three recent jobs, the current one first; `riempiMenuRecenti` returns the state expected for
    // each of the 11 reopen slots, compared item by item.
    w.recenti = {w.fileLavoro, "/tmp/a/Trave.qvo", "/tmp/b/Pilastro.qvo"};
    w.aggiornaMenuRecenti();
    const auto attese = w.riempiMenuRecenti();
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        const QAction* a = w.voce("MnFileReOpen" + std::to_string(i));
        const auto& v = attese[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(a->isVisible(), v.visibile);
        EXPECT_EQ(a->isEnabled(), v.abilitata);
        EXPECT_EQ(a->data().toInt(), v.tag);
    }
    // With these three entries the second slot shows and the last slot stays hidden.
    EXPECT_TRUE(w.voce("MnFileReOpen2")->isVisible());
    EXPECT_FALSE(w.voce("MnFileReOpen11")->isVisible());
}

// Left edge of a tool bar and its top, to compare places.
QPoint posto(const FinestraProva& w, int indice) {
    // Top-left corner of tool bar `indice` in window coordinates; x gives the order in a row and y
    // the row.
    return w.BarreStrumenti->barra(indice)->geometry().topLeft();
}

TEST(GestoriQuarvo2, GraphicEditingShowsOnlyTheViewBarAndRestoresTheOrder) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    // The user put the data bar before the standard bar and hid the results bar.
    QToolBar* standard = w.BarreStrumenti->barra(2);
    QToolBar* dati = w.BarreStrumenti->barra(3);
    w.removeToolBar(dati);
    w.insertToolBar(standard, dati);
    dati->show();
    w.BarreStrumenti->barra(5)->hide();
    QApplication::processEvents();
    ASSERT_LT(posto(w, 3).x(), posto(w, 2).x());

    // Graphic editing disables the menus and commands, hides bars 2 to 5 and leaves only the view
    // bar (1) showing.
    w.iniziaModoGrafico(1);
    QApplication::processEvents();
    for (const char* v :
         {"MnFile", "MnHelp", "ToolButtonNew", "ToolButtonDatiSoll", "ToolButtonVerTuttoSL", "ToolButtonRis"})
        EXPECT_FALSE(w.voce(v)->isEnabled()) << v;
    for (int i = 2; i <= 5; ++i) EXPECT_FALSE(w.BarreStrumenti->barra(i)->isVisible()) << i;
    EXPECT_TRUE(w.BarreStrumenti->barra(1)->isVisible());

    // Ending it hides the view bar and brings back the user's arrangement: the hidden results bar
    // stays hidden, the data bar stays before the standard bar in the same row.
    w.terminaModoGrafico(1);
    QApplication::processEvents();
    for (const char* v : {"MnFile", "MnHelp", "ToolButtonNew", "ToolButtonDatiSoll", "ToolButtonRis"})
        EXPECT_TRUE(w.voce(v)->isEnabled()) << v;
    EXPECT_FALSE(w.BarreStrumenti->barra(1)->isVisible());
    EXPECT_TRUE(standard->isVisible());
    EXPECT_TRUE(dati->isVisible());
    EXPECT_FALSE(w.BarreStrumenti->barra(5)->isVisible());
    EXPECT_LT(posto(w, 3).x(), posto(w, 2).x());
    EXPECT_EQ(posto(w, 3).y(), posto(w, 2).y());
}

TEST(GestoriQuarvo2, BarArrangementOutlivesTheRun) {
    TestCartella t;
    RisponditoreTest r;
    {
        FinestraProva w;
        w.avvia();
        w.BarreStrumenti->barra(3)->hide();
        QApplication::processEvents();
    }
    FinestraProva w;
    w.avvia();
    EXPECT_FALSE(w.BarreStrumenti->barra(3)->isVisible());
    EXPECT_TRUE(w.BarreStrumenti->barra(2)->isVisible());
}

}  // namespace
