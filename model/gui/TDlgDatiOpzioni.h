#pragma once

#include "foundations/gui/CampoNumerico.h"
#include "model/gui/DialogoOpzioni.h"

class GruppoRadio;
class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

// Modal dialog of the calculation options of the Italian codes. It works on a
// copy of the options; OK copies them back only when something changed, and
// only then marks the job modified.
class TDlgDatiOpzioni : public DialogoOpzioni {
  public:
    TDlgDatiOpzioni(QWidget* owner, DatiOpzioni* opzioni);

    // Edits the options in the modal dialog over the owner window; the modal
    // result (1 OK, 2 Cancel).
    static int inputDati(DatiOpzioni& opzioni, QWidget* owner);

    void leggiForm() override;

    // Captions and enabling that follow the code and the seismic choices.
    void RadioGroupNormeTecnicheClick();
    void RadioGroupElemCostrClick();

    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;

    GruppoRadio* RadioGroupNormeTecniche;
    GruppoRadio* RadioGroupTipoAnalisi;
    GruppoRadio* RadioGroupNormSism;
    QCheckBox* CheckBoxCir65;
    GruppoRadio* RadioGroupClassDutt;

    GruppoRadio* RadioGroupElemCostr;
    GruppoRadio* RadioGroupTipoTrave;
    GruppoRadio* RadioGroupPosSez;
    GruppoRadio* RadioGroupCarConc;
    GruppoRadio* RadioGroupSollNote;
    QCheckBox* CheckBoxflagArmInf;
    QLabel* LabelrappMNLim;
    QLineEdit* EditrappMNLim;
    QLabel* LabelLungLiberaInflessX;
    QLineEdit* EditLungLiberaInflessX;
    QLabel* LabelLungLiberaInflessY;
    QLineEdit* EditLungLiberaInflessY;

    QCheckBox* CheckBoxflagEccAgg;
    QCheckBox* CheckBoxVerifEcc;
    QCheckBox* CheckBoxVerifEccSoloPil;
    QCheckBox* CheckBoxflagTrasDiag;
    QCheckBox* CheckBoxConsidFatica;
    GruppoRadio* RadioGroupAmbiente;
    GruppoRadio* RadioGroupSensibArma;

    QCheckBox* CheckBoxTgTorSezInt;

    CampoNumerico campoRappMNLim;
    CampoNumerico campoLungX;
    CampoNumerico campoLungY;

  private:
    QWidget* creaPaginaNormativa();
    QWidget* creaPaginaComuni();
    QWidget* creaPaginaStatiLimite();
    QWidget* creaPaginaTensioni();
    void mostraDati();
    bool accettabile() override;
};
