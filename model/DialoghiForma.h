#pragma once

// The small modal dialogs of the outline's tools as the tools see them. Each
// returns 1 for OK and 0 for Cancel. The user interface supplies the forms;
// tests supply a scripted user.
class DialoghiForma {
  public:
    virtual ~DialoghiForma() = default;

    // The length unit of a vertex import (TDlgImportVert), preset with unita
    // (0 cm, 1 mm, 2 m); on OK unita is the one chosen.
    virtual int unitaImport(int& unita) = 0;
    // A counter-clockwise rotation in degrees (TDlgInsReal2), preset with 0.
    virtual int rotazione(double& gradi) = 0;
};
