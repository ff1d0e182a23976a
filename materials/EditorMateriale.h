#pragma once

#include <string>

class Materiale;

// The windows in which a material is edited. The GUI installs them; without
// them every window counts as cancelled.
class EditorMateriale {
  public:
    virtual ~EditorMateriale() = default;
    // Name and description window; with the result 1 `nome` holds the name entered.
    virtual int nomeDescrizione(Materiale& m, bool nomeModificabile, std::string& nome) = 0;
    // The material window of a design code, with its back button (result 4).
    virtual int dialogoMateriale(Materiale& m, int codice) = 0;
};

// Installs the editor and returns the previous one (null for none).
EditorMateriale* installaEditorMateriale(EditorMateriale* editor);
EditorMateriale* editorMateriale();

// Modal results of the material windows.
constexpr int kRisultatoOk = 1;
constexpr int kRisultatoAnnulla = 2;
constexpr int kRisultatoIndietro = 4;
