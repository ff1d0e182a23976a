#pragma once

#include <QDialog>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "model/ContestoEditore.h"
#include "model/PuntoSez.h"

class DialoghiFormaQt;
class Ferri;
class FormaSez;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Section editor: a modeless tool window in which the shape type of the job's
// outline is chosen and its dimensions typed; the outline is regenerated and
// redrawn in the main window at every committed value. It edits the outline
// in place and keeps a backup for Cancel and for undoing the changes.
class TDlgInputDatiSez : public QDialog {
  public:
    explicit TDlgInputDatiSez(QWidget* owner);
    ~TDlgInputDatiSez() override;

    // Set-up for one editing of the outline, opened by the window that gives
    // the context.
    void imposta(const ContestoEditore& contesto, FormaSez* forma);
    const ContestoEditore& contestoEditore() const { return contesto; }

    // The show event (reale) or a refresh after a change of type (not reale).
    void FormShow(bool reale);
    void impostaPannello(int tipo);
    // The window's height fitted to the panel shown.
    void adattaAltezza();
    // The edits of the current type into the outline, which is then
    // regenerated; 0 when the generator refused the dimensions.
    int leggiForm();
    // An outline whose vertices the calculation would refuse (beyond its
    // bound of the coordinates) is refused at a field, with its message and
    // the focus, before it reaches the job; true when the outline is within.
    bool controllaEstensione();
    bool controllaDati();

    void ComboBoxForChange(int indice);
    void Edit1Change();
    void ButtonOkClick();
    void ButtonCancelClick();
    void ButtonSalvaDefClick();
    void ButtonVert(int tag);
    void ButtonHelpClick();

    void reject() override;

    static constexpr int kNumEdit = 7;
    static constexpr int kContestoAiuto = 109;
    // The vertex tools of the generic outline, tags 1 to 7.
    static constexpr std::size_t kNumStrumentiVertici = 7;

    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
    std::array<QLineEdit*, kNumEdit> Edit{};  // Edit1 .. Edit7
    std::array<QLabel*, kNumEdit> Label{};    // Label1 .. Label7
    QPushButton* ButtonElab;
    QGroupBox* GroupBoxFor;
    QComboBox* ComboBoxFor;
    QPushButton* ButtonSalvaDef;
    QPushButton* ButtonAggVert;
    QPushButton* ButtonModifVert;
    QPushButton* ButtonElimVert;
    QPushButton* ButtonElimTuttVert;
    QPushButton* ButtonChiudiSez;
    QPushButton* ButtonGrid;
    QPushButton* ButtonAnn;
    QPushButton* ButtonImpFile;

    ContestoEditore contesto;
    FormaSez* forma = nullptr;
    std::unique_ptr<FormaSez> copiaForma;
    // The bar centres at set-up: the processing window moves the bars with the outline.
    std::vector<PuntoSez> copiaPosizioniFerri;
    std::unique_ptr<DialoghiFormaQt> dialoghi;
    // True while a vertex tool runs (the window is then out of sight).
    bool strumentoAttivo = false;
    int tipoMostrato = 0;
    unsigned char puoChiudere = 1;
    // Per field of the panel: a length that makes the outline larger, and its decimals.
    std::array<bool, kNumEdit> lunghezza{};
    std::array<int, kNumEdit> decimaliCampo{};
    // The field last typed in (-1: none since the panel was set up).
    int ultimoCampo = -1;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void creaComponenti();
    void nascondiCampi();
    void mostraCampi();
    // Dimension field k (0-based) bound to a value with its range.
    void campo(int k, const QString& etichetta, double valore, double minimo, double massimo,
               int lunghezza = 8, int decimali = 3);
    void campoRotazione(int k);
    void campiDimensioni(int tipo, int k);
    double leggi(int k) const;
    using ValoriCampi = std::array<double, kNumEdit>;
    ValoriCampi valoriCampi() const;
    // The values into the dimensions of the outline f, as leggiForm takes them.
    void dimensioniDa(FormaSez& f, const ValoriCampi& v) const;
    // The outline these values make lies within the calculation's bound
    // (true when they make none: the generator's own check says why).
    bool entroLimite(const ValoriCampi& v) const;
    void ridisegna();
    // The outline and the bars as they were at set-up.
    void ripristina();
    bool ferriSpostati() const;
    std::array<QPushButton*, 9> pulsantiVertici() const;
};

// The shared section editor, created by the program's entry point.
extern TDlgInputDatiSez* DlgInputDatiSez;
