#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "model/DatiSoll.h"
#include "model/ImportSoll.h"

class DatiOpzioni;
class ServiziProgramma;
class GrigliaStringhe;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTabWidget;

// Modal editor of the job's load combinations, one grid per set: the ultimate
// (or allowable-stress) set and, when given, the rare, frequent and
// quasi-permanent sets. It edits working copies; OK reads the grids back and
// copies every changed set into the job, marking the job modified.
class TDlgSollec2 : public QDialog {
  public:
    static constexpr int kInsiemi = 4;
    static constexpr int kColonne = 7;  // row number, N, Mx, My, Tx, Ty, Mt
    static constexpr int kRigheLibere = 20;

    // The three serviceability sets are all given or all null. The import
    // folder of the program's configuration, when given, is where an import
    // starts and keeps the folder chosen.
    TDlgSollec2(QWidget* owner, const DatiOpzioni& opzioni, DatiSoll* slu, DatiSoll* rare, DatiSoll* freq,
                DatiSoll* qPerm, int tensioniAmmissibili, std::string* cartellaImport = nullptr);
    ~TDlgSollec2() override;

    // Edits the sets in the modal dialog; the modal result (1 OK, 2 Cancel).
    static int inputDati(QWidget* owner, const DatiOpzioni& opzioni, DatiSoll* slu, DatiSoll* rare,
                         DatiSoll* freq, DatiSoll* qPerm, int tensioniAmmissibili,
                         std::string* cartellaImport = nullptr);

    void FormShow();
    void ButtonOkClick();
    // Copies the changed working sets into the job unless the result is Cancel.
    void FormCloseQuery(int risultato);
    void ButtonElSingClick();
    void ButtonElTutClick();
    void ButtonImpDaFileClick();
    void ButtonImportDaCombiClick();
    void ButtonCalcAutoACIClick() {}
    void AdvStringClickCell(GrigliaStringhe* griglia, int colonna, int riga);
    void ButtonHelpClick();
    void reject() override;

    // Import settings: loads them (or their defaults), asks them in
    // TDlgImportSoll and on OK writes "importSoll2.dat"; the modal result.
    int chiediImpostazioniImport(ImpostazioniImportSoll& impostazioni);
    // Reads a text file and appends its rows to the grid.
    void importaFileTesto(GrigliaStringhe* griglia, const DatiSoll& soll, const std::string& file,
                          const ImpostazioniImportSoll& impostazioni);
    // Writes rows after the grid's last filled row, never beyond row 5000;
    // true when some did not fit.
    bool aggiungiRighe(GrigliaStringhe* griglia, const DatiSoll& soll, const std::vector<RigaSoll>& righe);
    // The last data row with a cell that is not blank (0 for none).
    static int ultimaRigaPiena(GrigliaStringhe* griglia);

    void riempiGriglia(GrigliaStringhe* griglia, const DatiSoll& soll);
    // False, with the message shown and the cell made current, for a cell that
    // is not a number or for more combinations than the set holds.
    bool leggiGriglia(GrigliaStringhe* griglia, DatiSoll& soll);
    void svuotaGriglia(GrigliaStringhe* griglia, DatiSoll& soll);
    static void numeraRighe(GrigliaStringhe* griglia);

    // The working copy of set k (0 ultimate .. 3 quasi-permanent), null when absent.
    DatiSoll* copia(int k) const { return copie[static_cast<std::size_t>(k)].get(); }

    QTabWidget* PageControl1;
    std::array<QWidget*, kInsiemi> TabSheet;         // TabSheet1 .. TabSheet4
    std::array<GrigliaStringhe*, kInsiemi> Griglia;  // Slu, SleRare, SleFreq, SleQPerm
    std::array<QLabel*, kInsiemi> Label;             // LabelSlu, LabelRare, LabelFreq, LabelQPerm
    QLabel* LabelAvvN;
    QFrame* Bevel1;
    QPushButton* ButtonElSing;
    QPushButton* ButtonElTut;
    QPushButton* ButtonImpDaFile;
    QPushButton* ButtonImportDaCombi;
    QPushButton* ButtonCalcAutoACI;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void creaControlli();
    void disponiControlli();
    void impostaGriglie();
    bool conServizio() const { return soll[1] != nullptr; }
    int insiemeCorrente() const;
    std::string nomeInsieme(int k) const;
    void posizionaFinestra();
    // The open dialog of an import, from the import folder; the folder of the
    // file chosen becomes the import folder and the configuration is written.
    bool scegliFileImport(int chiaveTitolo, int chiaveFiltro, const std::string& estensione, std::string& scelto);
    ServiziProgramma* programma() const;

    const DatiOpzioni& opzioni;
    int tensioniAmmissibili;
    std::array<DatiSoll*, kInsiemi> soll;
    std::array<std::unique_ptr<DatiSoll>, kInsiemi> copie;
    // The configuration's import folder, or the dialog's own without one.
    std::string cartellaImportPropria;
    std::string* cartellaImport = &cartellaImportPropria;
};

// True when the two sets hold the same combinations (the columns of the first set's flags).
bool sollUguali(const DatiSoll& a, const DatiSoll& b);
