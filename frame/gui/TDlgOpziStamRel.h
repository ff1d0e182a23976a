#pragma once

#include <array>

#include "frame/gui/DialogoImpostazioni.h"
#include "platform/gui/SceltaFont.h"

class CampioneColore;
class Quarvo2Base;
class QCheckBox;
class QLabel;
class QLineEdit;

// The options of the calculation report: the four header lines, the nine
// report parts, the four report fonts with their colours, the backgrounds of
// table headings and tables, the table lines and the centring of tables. The
// dialog works on copies; the settings change only on OK (leggiDati).
class TDlgOpziStamRel : public DialogoImpostazioni {
    Q_OBJECT
  public:
    // Font rows of the dialog, in the order of its buttons.
    enum RigaFont { Testo, Titoli, IntestazioniTabelle, Tabelle, kNumRighe };
    // The settings' font index of each row (the settings keep tables before
    // table headings).
    static constexpr std::array<int, kNumRighe> kFontDellaRiga = {0, 1, 3, 2};
    static constexpr int kNumParti = 9;
    static constexpr int kNumRigheTitolo = 4;
    static constexpr int kLunghezzaRigaTitolo = 70;

    TDlgOpziStamRel(QWidget* owner, Quarvo2Base* finestra);

    // Controls and working copies from the settings.
    void caricaDati();
    // The settings from the controls and the working copies.
    void leggiDati();
    void ButtonOkClick() override;

    // The font dialog on a row's working font.
    void sceltaFontRiga(int riga);
    void ButtonEseTestoClick();
    void ButtonEseIntClick();
    void ButtonEseIntTabClick();
    void ButtonEseTabClick();
    void ButtonColLineeTabClick();
    void Button1Click();
    void Button2Click();
    void mostraEsempi();

    std::array<FontScelto, kNumRighe> fontLavoro;
    Colore sfondoIntestazioni = 0;
    Colore sfondoTabelle = 0;
    Colore lineeTabelle = 0;

    std::array<QLineEdit*, kNumRigheTitolo> EditRig{};
    std::array<QCheckBox*, kNumParti> CheckBox{};
    QPushButton* Button1;
    QPushButton* Button2;
    // By font row: the button, the backdrop and the sample.
    std::array<QPushButton*, kNumRighe> ButtonEse{};
    std::array<CampioneColore*, kNumRighe> ShapeEse{};
    std::array<QLabel*, kNumRighe> LabelEse{};
    QPushButton* ButtonColLineeTab;
    CampioneColore* ShapeLineeTab;
    QCheckBox* CheckBoxCentraTab;

    static constexpr int kContestoAiuto = 136;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    Quarvo2Base* w;
};
