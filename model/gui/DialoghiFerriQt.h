#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundations/gui/CampoNumerico.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "model/DialoghiFerri.h"

class GruppoRadio;
class ServiziProgramma;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// Base of the small dialogs of the bar tools: a tool window on top without
// system buttons, placed from the shared position when created and writing
// it back when deactivated, with OK, Cancel and Help (and F1). OK checks
// every numeric field against its range and stays open on a bad value.
class TDlgFerri : public DialogoConAiuto {
  public:
    TDlgFerri(QWidget* owner, ServiziProgramma* proprietario, int contestoAiuto);

    void ButtonOkClick() override;
    // Cancel reads "&Fine": it ends the repeating tool.
    void cancelComeFine();

  protected:
    // A row of the grid: the label of the key and its edit bound to the field.
    QLineEdit* campo(int riga, QLabel*& etichetta, int chiave, CampoNumerico& c, double valore, double minimo,
                     double massimo, int lunghezza, int decimali);
    // A row of the grid for a diameter (mm): edit box or bar-size list.
    void campoDiametro(int riga, QLabel*& etichetta, int chiave, QLineEdit*& edit, QComboBox*& lista,
                       double diametro);
    // The grid, then the buttons; placed from the shared position.
    void completa(QWidget* sopra = nullptr, QWidget* sotto = nullptr);
    void changeEvent(QEvent* e) override;
    // After each field within its range: the values together (false after
    // the message, with the focus in the field refused).
    virtual bool controllaInsieme() { return true; }
    // The cover field, checked on OK by the tool's check with the diameter
    // the dialog gives (after every field and bar size is valid).
    void copriferroControllato(const DialoghiFerri::ControlloCopriferro& controllo, const CampoNumerico& campo,
                               std::function<double()> diametro);

    QGridLayout* griglia;

  private:
    DialoghiFerri::ControlloCopriferro controlloCopriferro;
    const CampoNumerico* campoCopriferro = nullptr;
    std::function<double()> diametroCopriferro;
    std::vector<const CampoNumerico*> campi;
    std::vector<std::unique_ptr<CampoNumerico>> campiDiametro;
    std::vector<std::pair<QLabel*, QComboBox*>> misure;  // bar-size lists and their labels
};

// Diameter and one number.
class TDlgDiamEdit : public TDlgFerri {
  public:
    // With flag 0 the Cancel button is the end button of a repeating tool.
    TDlgDiamEdit(QWidget* owner, ServiziProgramma* proprietario, const DialoghiFerri::DiamEdit& valori);
    void leggi(DialoghiFerri::DiamEdit& valori) const;

    QLabel* Label;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* EditNum;
    QLineEdit* EditDiam;
    QComboBox* ComboBoxDiam;
    CampoNumerico campoNum;
};

// Bars spread along the cover line.
class TDlgInsFerrDiff : public TDlgFerri {
  public:
    TDlgInsFerrDiff(QWidget* owner, ServiziProgramma* proprietario, const DialoghiFerri::InsFerrDiff& valori);
    void leggi(DialoghiFerri::InsFerrDiff& valori) const;

    QLabel* LabelCopri;
    QLabel* LabelNumFe;
    QLabel* LabelDiam;
    QLineEdit* EditCopri;
    QLineEdit* EditNumFe;
    QLineEdit* EditDiam;
    QComboBox* ComboBoxDiam;
    CampoNumerico campoCopri;
    CampoNumerico campoNumFe;
};

// Two groups of bars along one side.
class TDlgInsFerLato : public TDlgFerri {
  public:
    TDlgInsFerLato(QWidget* owner, ServiziProgramma* proprietario, const DialoghiFerri::InsFerLato& valori);
    void leggi(DialoghiFerri::InsFerLato& valori) const;

    QLabel* Label;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* LabelFascia;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QComboBox* ComboBoxDiam1;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QComboBox* ComboBoxDiam2;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* EditFascia;
    GruppoRadio* RadioGroup1;
    CampoNumerico campo1, campo2, campo4, campo6, campo7, campoFascia;
};

// Re-order the bars of one side.
class TDlgOrdFerLato : public TDlgFerri {
  public:
    TDlgOrdFerLato(QWidget* owner, ServiziProgramma* proprietario, const DialoghiFerri::OrdFerLato& valori);
    void leggi(DialoghiFerri::OrdFerLato& valori) const;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    GruppoRadio* RadioGroup1;
    CampoNumerico campo1, campo2, campo3, campo4;
};

// Bars evenly on a circle.
class TDlgInsFerCirconf : public TDlgFerri {
  public:
    TDlgInsFerCirconf(QWidget* owner, ServiziProgramma* proprietario, const DialoghiFerri::InsFerCirconf& valori);
    void leggi(DialoghiFerri::InsFerCirconf& valori) const;

    QLabel* LabelXC;
    QLabel* LabelYC;
    QLabel* LabelRaggioCirc;
    QLabel* LabelDiam;
    QLabel* LabelNum;
    QLabel* LabelRot;
    QLineEdit* EditXC;
    QLineEdit* EditYC;
    QLineEdit* EditRaggioCirc;
    QLineEdit* EditDiam;
    QLineEdit* EditNum;
    QLineEdit* EditRot;
    CampoNumerico campoXC, campoYC, campoRaggio, campoDiam, campoNum, campoRot;

  protected:
    bool controllaInsieme() override;
};

// The dialogs of the bar tools on the screen: each is created for one
// showing, shown modally over the main window and deleted.
class DialoghiFerriQt : public DialoghiFerri {
  public:
    DialoghiFerriQt(QWidget* owner, ServiziProgramma* proprietario) : owner(owner), proprietario(proprietario) {}

    int diamEdit(DiamEdit& valori) override;
    int insFerrDiff(InsFerrDiff& valori) override;
    int insFerLato(InsFerLato& valori) override;
    int ordFerLato(OrdFerLato& valori) override;
    int insFerCirconf(InsFerCirconf& valori) override;

  private:
    QWidget* owner;
    ServiziProgramma* proprietario;
};
