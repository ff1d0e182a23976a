#pragma once

#include <string>
#include <vector>

class ElemBase2;
class GestElemArcBaseNew;
class GestElemBase2;

// What the archive window asks the user beyond the message boxes: the window
// supplies the real dialogs, tests a script.
class RispondenteArchivio {
  public:
    virtual ~RispondenteArchivio() = default;
    // The name window holding `nome`; false on Cancel, else `nome` is the text entered.
    virtual bool inputNome(std::string& nome) = 0;
    // Kinds of file choice.
    enum class Scelta {
        Esistente,  // an archive that exists (open, import, export)
        Salva,      // a name to save under (asks before overwriting)
    };
    // A file of the archive's kind; false on Cancel. chiaveTitolo is the title's key.
    virtual bool scegliFile(Scelta scelta, int chiaveTitolo, std::string& percorso) = 0;
    // The import window over the archive read from `percorso`: its modal
    // result (1 import) and, on 1, the names selected in it.
    virtual int finestraImportazione(GestElemArcBaseNew& temporaneo, const std::string& percorso,
                                     std::vector<std::string>& selezionati) = 0;
};

// The commands of the archive window on its archive. Each command takes the
// names of the rows it works on (column 0 of the grid) and returns true when
// the archive may have changed, so that the window fills its grid again.
class ComandiArchivio {
  public:
    // `importazione`: the window opened by the import command over a
    // temporary archive, whose backup is kept apart from the first window's.
    ComandiArchivio(GestElemArcBaseNew& archivio, RispondenteArchivio& rispondente, bool importazione = false);
    // Deletes the backup.
    ~ComandiArchivio();
    ComandiArchivio(const ComandiArchivio&) = delete;
    ComandiArchivio& operator=(const ComandiArchivio&) = delete;

    // selezionato: the first selected row's name, empty when none.
    bool nuovo(const std::string& selezionato);
    bool modifica(const std::string& selezionato);
    bool duplica(const std::string& selezionato);
    bool rinomina(const std::string& selezionato);
    bool elimina(const std::vector<std::string>& selezionati);
    // Moves the element of grid row `riga` (from 1); the row it went to.
    int sposta(int riga, bool su);
    bool esporta(const std::vector<std::string>& selezionati);
    bool importa();
    bool apriArchivio();
    bool salvaConNome();
    bool salvaPredefinito();
    bool annullaModifiche();

    // Asks a new name (10340 for an invalid one; 10416 when it exists in
    // `destinazione`). A name equal to `sorgente`'s is asked again when
    // `nomeProprioAmmesso` is false. False when cancelled or invalid.
    bool chiediNome(std::string& nome, const GestElemBase2& destinazione, const ElemBase2* sorgente = nullptr,
                    bool nomeProprioAmmesso = true);

    const std::string& percorsoCopia() const { return copiaPrec; }

  private:
    void segnaModificato();
    // Copies the named elements of `da` into `a` (asking a new name for a
    // name `a` already holds); true when any was copied.
    bool copiaElementi(const GestElemArcBaseNew& da, GestElemArcBaseNew& a, const std::vector<std::string>& nomi);
    ElemBase2* nuovoInCoda(GestElemArcBaseNew& archivio, const std::string& nome);

    GestElemArcBaseNew& archivio;
    RispondenteArchivio& rispondente;
    std::string copiaPrec;
};
