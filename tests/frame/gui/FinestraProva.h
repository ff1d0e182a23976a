#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "foundations/Globali.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "drawings/EsecSez.h"
#include "frame/gui/TQuarvo2.h"
#include "model/gui/TDlgElabSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "model/gui/TDlgInputFerri.h"

// The main window with its outside world scripted: dialogs, editors, help,
// programs and the calculation are recorded, never shown or run.
class FinestraProva : public TQuarvo2 {
  public:
    FinestraProva() { msPausaAutosave = 0; }

    static const char* nomeEditore(EditoreDati e) {
        static const char* const nomi[] = {"Opzioni",
                                           "Materiale",
                                           "Forma",
                                           "Arma",
                                           "Ferri",
                                           "Sollecitazioni",
                                           "Prezzi",
                                           "OpzioniDisegno",
                                           "OpzioniRelazione",
                                           "MenuCalcoli",
                                           "ImpostazioniGenerali",
                                           "ParametriVisibilita"};
        return nomi[static_cast<int>(e)];
    }

    int apriEditore(EditoreDati quale) override {
        registro.push_back(std::string("editore:") + nomeEditore(quale));
        if (vero(quale)) return TQuarvo2::apriEditore(quale);
        return 0;
    }
    // Scripted editors never wait; the real section and bar editors do.
    bool editoreModeless(EditoreDati quale) const override {
        return vero(quale) && TQuarvo2::editoreModeless(quale);
    }
    bool vero(EditoreDati quale) const {
        const bool impostazione = quale == EditoreDati::ImpostazioniGenerali ||
                                  quale == EditoreDati::ParametriVisibilita ||
                                  quale == EditoreDati::OpzioniRelazione;
        if (opzioniDisegnoVere && quale == EditoreDati::OpzioniDisegno) return true;
        return (sezioneVera && quale == EditoreDati::Forma) || (barreVere && quale == EditoreDati::Ferri) ||
               (impostazioniVere && impostazione);
    }
    void aiutoContesto(int contesto) override { registro.push_back("aiuto:" + std::to_string(contesto)); }
    void aiutoSezione(int contesto, const std::string& sezione) override {
        registro.push_back("aiuto:" + std::to_string(contesto) + "#" + sezione);
    }
    bool dialogoApri(const RichiestaFile& r, std::string&) override {
        registro.push_back("apri:" + r.titolo);
        return false;
    }
    bool dialogoSalva(const RichiestaFile& r, std::string& scelto) override {
        // Asked again and again for the path it answers, with nothing else
        // between (a job of that name not to be replaced): the user cancels.
        const bool ancora = !registro.empty() && registro.back() == "salva:" + r.titolo;
        salvaRipetuti = ancora ? salvaRipetuti + 1 : 0;
        registro.push_back("salva:" + r.titolo);
        if (salvaRipetuti >= kMaxSalvaRipetuti) return false;
        scelto = percorsoSalva;
        return !scelto.empty();
    }
    static constexpr int kMaxSalvaRipetuti = 3;
    int salvaRipetuti = 0;
    bool avviaProgramma(const std::string& programma, const std::vector<std::string>&) override {
        registro.push_back("programma:" + programma);
        return true;
    }
    bool apriConDesktop(const std::string& percorso) override {
        registro.push_back("desktop:" + percorso);
        return true;
    }
    bool dialogoInfoLavoro(std::string& autore, std::string& note) override {
        registro.push_back("infoLavoro");
        return infoVera && TQuarvo2::dialogoInfoLavoro(autore, note);
    }
    void mostraInformazioni() override {
        registro.push_back("informazioni");
        if (informazioniVere) TQuarvo2::mostraInformazioni();
    }
    std::unique_ptr<FinestraEsecutivo> creaFinestraEsecutivo(EsecBase& produttore) override {
        registro.push_back("esecutivo");
        if (esecutivoVero) return TQuarvo2::creaFinestraEsecutivo(produttore);
        return nullptr;
    }
    int eseguiCalcolo() override {
        if (calcoloVero) return TQuarvo2::eseguiCalcolo();
        registro.push_back("calcolo:" + std::to_string(metodoCalcolo) + std::to_string(progettoBarre) +
                           std::to_string(progettoStaffe));
        return 1;
    }

    // Shows the window, waits until the display has mapped it (under load it
    // may take a while; an unmapped window is not painted) and lets the
    // start-up run.
    void avvia() {
        show();
        QApplication::processEvents();
        (void)QTest::qWaitForWindowExposed(this);
        QApplication::processEvents();
        registro.clear();
    }
    // Shows the window and saves a new job with the data of a new user
    // (datiLavoroNuovo) under that path, as a user does; false (with a
    // failure said) when it was not saved there.
    bool nuovoLavoroSalvato(const std::string& lavoro);
    // Clicks the item of that name.
    // The job saved by its menu command, closed and opened again through the
    // real open, as a user does; false (with a failure said) when it did not
    // come back under that name.
    bool salvaERiapri(const std::string& lavoro) {
        segnaModificato();
        premi("MnFileSave");
        if (fileLavoro != lavoro) {
            ADD_FAILURE() << "saved as '" << fileLavoro << "', not '" << lavoro << "'";
            return false;
        }
        chiudiLavoro();
        apriLavoro(&lavoro);
        if (fileLavoro != lavoro) {
            ADD_FAILURE() << "'" << lavoro << "' not opened again";
            return false;
        }
        return true;
    }
    void premi(const char* nome) {
        QAction* a = voce(nome);
        ASSERT_NE(a, nullptr) << nome;
        a->trigger();
    }

    std::vector<std::string> registro;
    // The path the Save dialog answers (empty: Cancel).
    std::string percorsoSalva;
    // Run the real calculation instead of recording it.
    bool calcoloVero = false;
    // Open the real section editor (after recording it).
    bool sezioneVera = false;
    // Open the real bar editor (after recording it).
    bool barreVere = false;
    // Show the real job information dialog and About box (after recording them).
    bool infoVera = false;
    // Open the real settings dialogs: general, display, report (after recording them).
    bool impostazioniVere = false;
    bool informazioniVere = false;
    // Open the real drawing options dialog (after recording it).
    bool opzioniDisegnoVere = false;
    // Show the real window of the construction drawing (after recording it).
    bool esecutivoVero = false;
};

// The main window with the real rules dialog ("Dati armatura").
struct FinestraArma : FinestraProva {
    int apriEditore(EditoreDati quale) override {
        if (quale == EditoreDati::Arma) return TQuarvo2::apriEditore(quale);
        return FinestraProva::apriEditore(quale);
    }
};

// The shared editors of the outline and of the bars, as the entry point
// creates them, for one test.
struct EditoriCondivisi {
    explicit EditoriCondivisi(QWidget* w) {
        DlgInputDatiSez = new TDlgInputDatiSez(w);
        DlgElabSez = new TDlgElabSez(w);
        DlgInputFerri = new TDlgInputFerri(w);
    }
    ~EditoriCondivisi() {
        DlgInputDatiSez = nullptr;
        DlgElabSez = nullptr;
        DlgInputFerri = nullptr;
    }
};

// Keeps the program-wide calculation method as it was.
struct MetodoSalvato {
    int prima = metodoCalcolo;
    ~MetodoSalvato() { metodoCalcolo = prima; }
};

// What a new user gives the new job (the default 30 x 60 rectangle), as the
// bar and load editors would leave it: four bars of 20 mm (3.14 cm2) at 4 cm
// from the corners and one combination, N = 20 t of compression and
// Mx = 10 t m (in kg and kg m). The job is marked modified.
inline void datiLavoroNuovo(TQuarvo2& w) {
    w.ferri->numFerri = 4;
    w.ferri->posizioni = {{-11.0, -26.0}, {11.0, -26.0}, {11.0, 26.0}, {-11.0, 26.0}};
    w.ferri->aree.assign(4, 3.14);
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 20000.0;
    s.mx[0] = 10000.0;
    w.segnaModificato();
}

inline bool FinestraProva::nuovoLavoroSalvato(const std::string& lavoro) {
    percorsoSalva = lavoro;
    avvia();
    premi("ToolButtonNew");
    datiLavoroNuovo(*this);
    premi("MnFileSave");
    if (fileLavoro == lavoro) return true;
    ADD_FAILURE() << "saved as '" << fileLavoro << "', not '" << lavoro << "'";
    return false;
}
