#pragma once

#include "foundations/gui/CampoNumerico.h"
#include "frame/gui/DialogoImpostazioni.h"

class GruppoRadio;
class Quarvo2Base;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

// The general settings: force and stress units, calculation method and
// limit-state method, the warning before a reinforcement design, the text
// editor, the autosave interval and the number of backups kept. The settings
// change only on an OK whose numeric fields are all valid (leggiDati).
// The report page layout and the side panel, which the form carried on
// hidden controls, have no controls here: an OK leaves them as they were.
class TDlgConfQvoDrv : public DialogoImpostazioni {
    Q_OBJECT
  public:
    TDlgConfQvoDrv(QWidget* owner, Quarvo2Base* finestra);

    // Controls from the settings, then the control reactions in the order
    // editor, units, method.
    void caricaDati();
    // The numeric fields checked in their order (the first invalid one says
    // so); then the settings from the controls. False, with nothing changed,
    // when a field is invalid.
    bool leggiDati();
    void ButtonOkClick() override;

    void RadioEditClick();
    void RadioGroupUnitaClick();
    void RadioGroupMetodoClick();
    void BtnEditClick();

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet4;
    GruppoRadio* RadioGroupMetodo;
    GruppoRadio* RadioGroupUnita;
    GruppoRadio* RadioGroupMetodoSL;
    GruppoRadio* RadioGroupUnitaTens;
    GruppoRadio* RadioGroupUnitaDiametri;
    QCheckBox* CheckBoxSollK;
    GruppoRadio* RadioEdit;
    QLineEdit* NomeEditor;
    QPushButton* BtnEdit;
    QCheckBox* CheckBoxAvvertiProgSez;
    QLineEdit* EditSalvAut;
    QLabel* LabelSalvAut;
    QLineEdit* EditMaxNumBackup;
    QLabel* LabelNumMaxBk;

    CampoNumerico campoSalvAut;
    CampoNumerico campoMaxNumBackup;

    static constexpr int kContestoAiuto = 128;

  private:
    QWidget* creaPaginaUnita();
    QWidget* creaPaginaEditor();
    QWidget* creaPaginaAltro();

    Quarvo2Base* w;
};
