#pragma once

#include <QDialog>
#include <array>

#include "foundations/UtilFile.h"

class CampioneColore;
class DatiCad;
class GruppoRadio;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// The drawing options dialog: CAD program, DXF version, dimension style, scale,
// DXF colour numbers and screen colours of the construction drawings. It works
// on copies of the colours; the options change only in leggiDati.
class TDlgDatiCad : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kNumColori = 6;
    static constexpr int kIndiceSfondo = kNumColori;  // the seventh colour button

    TDlgDatiCad(QWidget* proprietario, DatiCad* datiCad);

    // Controls from the options.
    void caricaDati();
    // Options (and the drawing background) from the controls.
    void leggiDati();

    // Working colour of an item (0-5) or of the background (kIndiceSfondo).
    Colore coloreLavoro(int indice) const;
    void impostaColoreLavoro(int indice, Colore c);

    // Colour picker of the "..." buttons; the colour dialog, full open.
    void BitBtnClsClick(int indice);
    void ButtonPredClick();
    void BtnCercaCadClick();
    void ButtonOkClick();
    void ButtonHelpClick();
    void aggiornaCampioni();

    DatiCad* datiCad;
    QTabWidget* pagine;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QLineEdit* EditNomeCad;
    QPushButton* BtnCercaCad;
    QLineEdit* EditVersAcad;
    QLineEdit* EditTxtQuo;
    QLineEdit* EditScala;
    QCheckBox* CheckBoxDisStaf;
    GruppoRadio* RadioGroup1;
    GruppoRadio* RadioGroup2;
    QCheckBox* CheckBoxCreaSempreDxf;
    GruppoRadio* RadioGroupMetQuot;
    // Concrete, bars, stirrups, concrete dimensions, bar dimensions, text.
    std::array<QLineEdit*, kNumColori> EditColDxf{};
    std::array<CampioneColore*, kNumColori> Shape{};
    std::array<QPushButton*, kNumColori + 1> BitBtn{};
    CampioneColore* ShapeSfon;
    QPushButton* ButtonPred;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

  protected:
    void showEvent(QShowEvent* e) override;
    // F1 is the help button.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QWidget* creaPaginaOpzioni();
    QWidget* creaPaginaColori();

    std::array<Colore, kNumColori + 1> colori{};
};

// The drawing options dialog on the options (DatiCad::inputDati): 1 when
// confirmed, 2 when cancelled.
int inputDatiCad(DatiCad& datiCad, QWidget* proprietario);
