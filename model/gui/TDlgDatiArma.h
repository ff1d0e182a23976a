#pragma once

#include <array>
#include <functional>
#include <vector>

#include "foundations/gui/CampoNumerico.h"
#include "model/DatiArma.h"
#include "model/gui/DialogoDati.h"

class FormaSez;
class GruppoRadio;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

// Modal dialog of the reinforcement rules. It works on a copy of the rules; OK
// validates, copies the rules back only when something changed, and only then
// marks the job modified.
class TDlgDatiArma : public DialogoDati {
  public:
    static constexpr int kNumPin = 4;  // base, height, flange length, flange thickness

    // What only the rest of the job can tell of edited rules: the ties its
    // outline cannot hold. Given by the window that opens the dialog; OK
    // shows its message and keeps the dialog open on the field it names.
    using ControlloLegature = std::function<RifiutoLegature(const ValoriArma&)>;

    // With the job's outline, OK refuses a cover that leaves no concrete
    // inside the stirrups.
    TDlgDatiArma(QWidget* owner, DatiArma* arma, const FormaSez* forma = nullptr,
                 ControlloLegature controlloLegature = {});

    // Edits the rules in the modal dialog over the owner window; the modal
    // result (1 OK, 2 Cancel).
    static int inputDati(DatiArma& arma, QWidget* owner, const FormaSez* forma = nullptr,
                         ControlloLegature controlloLegature = {});

    // The controls into the working copy.
    void leggiForm();
    const ValoriArma& copiaLavoro() const { return copia; }

    void ButtonOkClick() override;
    void ButtonSalvaDefClick() override;
    void RadioGroupMetSpiClick();
    void CheckBoxNonArmaTgClick();

    QTabWidget* pagine;
    QWidget* TabSheetBarre;
    QWidget* TabSheetStaffe;
    QGroupBox* GroupBoxDiamDisp;
    std::array<QLabel*, kMaxDiametriDisponibili> LabelDiam{};
    std::array<QLineEdit*, kMaxDiametriDisponibili> EditDiam{};
    std::array<QComboBox*, kMaxDiametriDisponibili> ComboBoxDiaACI{};
    QLineEdit* EditCopriferro;
    QLineEdit* EditDistMinBarreLat;
    QLineEdit* EditDistMinBarreStrati;
    QLineEdit* EditSpesMinBarre;
    QCheckBox* CheckBoxArmSimmX;
    QCheckBox* CheckBoxArmSimmY;
    QCheckBox* CheckBoxArmUguale;
    QCheckBox* CheckSimmSoloPilas;

    QCheckBox* CheckBoxNonArmaTg;
    QGroupBox* GroupBoxArmaTrasv;
    QCheckBox* CheckBoxInsStaffe;
    QCheckBox* CheckBoxInsPiegati;
    QLineEdit* EditPassoStaffe;
    QLineEdit* EditPassoPiegati;
    QLineEdit* EditInclinStaffe;
    QLineEdit* EditInclinPiegati;
    QLineEdit* EditPercStaffe;
    QLineEdit* EditPercPiegati;
    QLineEdit* EditNumBracciPiegati;

    QGroupBox* GroupBoxStaff;
    QLabel* LabelDiamStaffe;
    QLabel* LabelDiamReggiStaffe;
    QLineEdit* EditDiamStaffe;
    QLineEdit* EditDiamReggiStaffe;
    QComboBox* ComboBoxDiamStaffe;
    QComboBox* ComboBoxDiamReggiStaffe;
    std::array<QLineEdit*, 4> EditNStaffe{};  // base, height, flange length, flange thickness
    QLineEdit* EditSpessMinStaffe;
    GruppoRadio* RadioGroupSov;
    GruppoRadio* RadioGroupUnc;

    QGroupBox* GroupBoxSpill;
    GruppoRadio* RadioGroupMetSpi;
    GruppoRadio* RadioGroupFormaLeg;
    std::array<QLabel*, kNumPin> LabelNSpill{};
    std::array<QLineEdit*, kNumPin> EditNSpill{};
    QLineEdit* EditDistMinRSpi;

  private:
    // A numeric field bound to a member of the working copy.
    struct Campo {
        CampoNumerico campo;
        double ValoriArma::*reale = nullptr;
        int ValoriArma::*intero = nullptr;
        QComboBox* lista = nullptr;  // diameters: the size list of the US systems
    };

    QWidget* creaPaginaBarre();
    QWidget* creaPaginaStaffe();
    QGroupBox* creaGruppoTrasversale();
    QGroupBox* creaGruppoStaffe();
    QGroupBox* creaGruppoLegature();
    // A numeric field bound to a double or int member; with zeroEscluso a
    // zero (or nothing) typed is refused.
    template <class T>
    QLineEdit* nuovoCampo(QLabel* etichetta, T ValoriArma::*membro, double minimo, double massimo,
                          int lunghezza, int decimali, bool zeroEscluso = false);
    // The same with the rule's range (limitiRegole).
    template <class T>
    QLineEdit* nuovoCampo(QLabel* etichetta, T ValoriArma::*membro, int lunghezza, int decimali);
    QLineEdit* nuovoDiametro(QLabel* etichetta, QComboBox* lista, double ValoriArma::*membro);
    void impostaDiametri();
    void impostaCampiPin();
    // The pin fields into the counts or the distances of the working copy.
    void leggiCampiPin(int metodo);
    std::array<double, kMaxDiametriDisponibili> diametriMostrati() const;
    // The diameter of a field or, with bar sizes, of its list; the value shown
    // while the control is untouched.
    double leggiDiametro(const QComboBox* lista, const CampoNumerico& campo) const;
    void mostraDiametro(QComboBox* lista, double diametro) const;
    // The diameter inputs from the working copy.
    void mostraDiametri();
    bool controllaCampi() const;
    // The checks of OK; when they pass, the controls are in the working copy.
    bool convalida();
    // The working copy's ties on the job's outline, by the check given.
    bool legaturePosabili();

    DatiArma* arma;
    const FormaSez* forma;
    DatiArma copia;
    ControlloLegature controlloLegature;
    std::vector<Campo> campi;
    std::array<CampoNumerico, kMaxDiametriDisponibili> campiDiam;
    std::array<CampoNumerico, kNumPin> campiPin;
    int metodoPinMostrato = -1;
    bool misureUsa = false;  // diameters chosen as US sizes
};
