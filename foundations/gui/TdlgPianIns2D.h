#pragma once

#include <QDialog>

#include "foundations/FDC.h"

class FDC;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The grid dialog: grid limits, grid and snap steps, grid shown and snap on.
class TdlgPianIns2D : public QDialog {
    Q_OBJECT
  public:
    explicit TdlgPianIns2D(QWidget* genitore = nullptr);

    // Fills the controls from the device; a non-zero unit flag says the values are centimetres.
    void carica(const FDC& dispositivo, int flagUnita);
    // Copies the values as typed back into the device.
    void scarica(FDC& dispositivo) const;
    // OK: closes unless the grid or snap step is 0 or less (the grid could
    // not be drawn with it, nor the settings keep it), which is reported.
    void ButtonOkClick();

    static constexpr int kContestoAiuto = 116;

    QLabel* LabelUnita;
    QGroupBox* GroupBox1;
    QLineEdit* EditXs;
    QLineEdit* EditYs;
    QLineEdit* EditXi;
    QLineEdit* EditYi;
    QLabel* Label6;
    QLineEdit* EditPassoGri;
    QLabel* Label7;
    QLineEdit* EditPassoSnap;
    QCheckBox* CheckGriglia;
    QCheckBox* CheckSnap;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

  protected:
    // F1: the help of the dialog, as its "?" button.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // The values the fields were filled with.
    struct Valori {
        FinestraMondo limiti;
        double passoGriglia = 0;
        double passoSnap = 0;
    } mostrati;
};

// Shows the grid dialog for the device; true when it was closed with OK.
bool dialogoGriglia(FDC& dispositivo, int flagUnita, QWidget* genitore = nullptr);
