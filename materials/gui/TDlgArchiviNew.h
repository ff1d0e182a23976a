#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "materials/ComandiArchivio.h"

class GestElemArcBaseNew;
class GrigliaStringhe;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolButton;
class QWidget;

// The window in which the user manages an archive: its elements in a grid
// and the commands on the right (their logic is ComandiArchivio's).
class TDlgArchiviNew : public QDialog, public RispondenteArchivio {
    Q_OBJECT
  public:
    // nascondiPulsantiArchivio: the buttons that open and save other archive
    // files are not offered. percorsoImportazione: the window opened by the
    // import command over the archive read from that file.
    TDlgArchiviNew(GestElemArcBaseNew* archivio, int nascondiPulsantiArchivio,
                   const std::string& percorsoImportazione = {});
    ~TDlgArchiviNew() override;

    void riempiGriglia();
    // The first data row holding a selected cell (from 1), -1 when none.
    int primaRigaSelezionata() const;
    // Names of the rows holding a selected cell.
    std::vector<std::string> nomiSelezionati() const;
    std::string nomeRiga(int riga) const;
    // Selects the rows of the names given (the import window's choice).
    void selezionaNomi(const std::vector<std::string>& nomi);

    bool inputNome(std::string& nome) override;
    bool scegliFile(Scelta scelta, int chiaveTitolo, std::string& percorso) override;
    int finestraImportazione(GestElemArcBaseNew& temporaneo, const std::string& percorso,
                             std::vector<std::string>& selezionati) override;

    GestElemArcBaseNew* archivio;
    std::unique_ptr<ComandiArchivio> comandi;

    GrigliaStringhe* AdvStringGrid1;
    QPushButton* ButtonNew;
    QPushButton* ButtonMod;
    QPushButton* ButtonDuplica;
    QPushButton* ButtonModNome;
    QPushButton* ButtonImp;
    QPushButton* ButtonEsp;
    QPushButton* ButtonElim;
    QToolButton* SpeedButtonUp;
    QToolButton* SpeedButtonDown;
    QWidget* Panel1;
    QPushButton* ButtonSalvaPredef;
    QPushButton* ButtonApriArch;
    QPushButton* ButtonSalvaArch;
    QPushButton* ButtonAnnullaModifiche;
    QPushButton* ButtonChiudi;
    QPushButton* ButtonCancel;
    QPushButton* ButtonSelez;
    QPushButton* ButtonIndietro;
    QPushButton* ButtonHelp;
    QLabel* Label1;
    QStatusBar* barraStato;

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void esegui(bool (ComandiArchivio::*comando)(const std::string&));
    void sposta(bool su);
    void aiuto();
    bool posizioneLetta = false;
};
