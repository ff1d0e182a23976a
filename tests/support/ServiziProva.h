#pragma once

#include <set>
#include <string>
#include <vector>

#include "foundations/Cartelle.h"
#include "foundations/ServiziProgramma.h"

// The program's services as a test gives them to the core: folders it sets,
// and a record of every call back (no window, no dialog: a file dialog is
// cancelled unless the test names the file it picks).
class ServiziProva : public ServiziProgramma {
public:
    std::string cartellaProgramma = cartellaProgrammaPredefinita();
    std::string cartellaLibreria = cartellaProgramma + "Library/";
    std::string cartellaLavoro;

    int modifiche = 0;
    int ridisegni = 0;
    int configurazioniScritte = 0;
    std::vector<int> aiuti;
    std::vector<int> notizie;
    std::vector<std::string> apertiInEditor;
    std::vector<std::string> apertiConDesktop;
    std::set<std::string> segnali;
    // The file a file dialog picks; empty: the dialog is cancelled.
    std::string fileScelto;

    const std::string& cartellaDelProgramma() const override { return cartellaProgramma; }
    const std::string& cartellaDellaLibreria() const override { return cartellaLibreria; }
    const std::string& cartellaDelLavoro() const override { return cartellaLavoro; }
    void segnaModificato() override { ++modifiche; }
    void ridisegna() override { ++ridisegni; }
    void aiutoContesto(int contesto) override { aiuti.push_back(contesto); }
    void mostraNotizia(int chiave, int) override { notizie.push_back(chiave); }
    void nascondiNotizia() override {}
    void puntatoreAttesa(bool) override {}
    bool dialogoApri(const RichiestaFile&, std::string& scelto) override { return sceglie(scelto); }
    bool dialogoSalva(const RichiestaFile&, std::string& scelto) override { return sceglie(scelto); }
    int verificaFileSegnale(const std::string& nome) const override { return segnali.count(nome) ? 0 : 1; }
    void creaFileSegnale(const std::string& nome) override { segnali.insert(nome); }
    void apriRelazioneInEditor(const std::string& file) override { apertiInEditor.push_back(file); }
    void apriInEditor(const std::string& file) override { apertiInEditor.push_back(file); }
    bool apriConDesktop(const std::string& percorso) override {
        apertiConDesktop.push_back(percorso);
        return true;
    }
    void apriCartellaLavoro() override { apertiConDesktop.push_back(cartellaLavoro); }
    bool scriviConfig() override {
        ++configurazioniScritte;
        return true;
    }

private:
    bool sceglie(std::string& scelto) const {
        if (fileScelto.empty()) return false;
        scelto = fileScelto;
        return true;
    }
};
