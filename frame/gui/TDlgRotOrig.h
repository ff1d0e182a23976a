#pragma once

#include <QStringList>

#include "frame/gui/DialogoImpostazioni.h"

class DatiCad;
class GruppoRadio;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// How the construction drawing is printed on the printer: its rotation on
// the page, where its origin lies, colour or black printing, and whether
// texts are drawn in the drawing's stroke font or in a system font. The
// options change only on OK (ButtonOkClick).
class TDlgRotOrig : public DialogoImpostazioni {
    Q_OBJECT
  public:
    // The font list: the fonts the printer can print; empty: those of the system.
    TDlgRotOrig(QWidget* owner, DatiCad* datiCad, const QStringList& fontStampante = {});

    void ButtonOkClick() override;
    // Controls back into the options.
    void leggiDati();
    void RadioButtonClick();
    void FontNameChange();

    QRadioButton* RadioButtonCen;
    QRadioButton* RadioButtonCoo;
    GruppoRadio* RadioGroupRot;
    QGroupBox* GroupBoxOrig;
    QLabel* LabelX;
    QLineEdit* EditX;
    QLabel* LabelY;
    QLineEdit* EditY;
    QCheckBox* CheckBoxColori;
    QGroupBox* GroupBoxTipoFont;
    QRadioButton* RadioButtonGrafico;
    QRadioButton* RadioButtonWindow;
    QComboBox* FontName;
    QLabel* Label1;
    QLabel* Label2;

    static constexpr int kContestoAiuto = 135;
    static constexpr int kOrigineMassima = 60000;
    static constexpr int kLunghezzaOrigine = 5;

  private:
    DatiCad* datiCad;
};

// The print layout dialog on the drawing options; 1 when confirmed, 2 when cancelled.
int inputRotazioneOrigine(DatiCad& datiCad, QWidget* owner);
