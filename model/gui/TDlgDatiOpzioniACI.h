#pragma once

#include "model/gui/DialogoOpzioni.h"

class GruppoRadio;
class QCheckBox;
class QWidget;

// Modal dialog of the calculation options of the American codes, with the
// bar standard and the shear and torsion choices. It works on a copy of the
// options; OK copies them back only when something changed, and only then
// marks the job modified. The options it does not show keep their values.
class TDlgDatiOpzioniACI : public DialogoOpzioni {
  public:
    TDlgDatiOpzioniACI(QWidget* owner, DatiOpzioni* opzioni);

    // Edits the options in the modal dialog over the owner window; the modal
    // result (1 OK, 2 Cancel).
    static int inputDati(DatiOpzioni& opzioni, QWidget* owner);

    void leggiForm() override;

    QWidget* TabSheet1;
    QWidget* TabSheet2;

    GruppoRadio* RadioGroupNormeTecniche;
    GruppoRadio* RadioGroupNormBar;

    GruppoRadio* RadioGroupElemCostr;
    GruppoRadio* RadioGroupSollNote;
    QCheckBox* CheckBoxArmaSempreTG;
    QCheckBox* CheckBoxFormGenCorte;
    QCheckBox* CheckBoxRedisTors;

  private:
    QWidget* creaPaginaNormativa();
    QWidget* creaPaginaOpzioni();
    void mostraDati();
};
