#pragma once

#include <string>
#include <vector>

#include "foundations/gui/TFormOGL.h"
#include "frame/ProgGenBase.h"

// The window side of the application frame: the Open and Save dialogs, the caption, the window state and the
// starting of programs and folders. The frame's logic is ProgGenBase; the main window joins the two.
class ProgGen : public TFormOGL {
  public:
    explicit ProgGen(QWidget* owner = nullptr) : TFormOGL(owner) {}

  protected:
    bool finestraApri(const ProgGenBase::RichiestaFile& richiesta, std::string& scelto);
    bool finestraSalva(const ProgGenBase::RichiestaFile& richiesta, std::string& scelto);
    ProgGenBase::StatoFinestra leggiStatoFinestra() const;
    void scriviStatoFinestra(const ProgGenBase::StatoFinestra& s);
    static bool lanciaProgramma(const std::string& programma, const std::vector<std::string>& argomenti);
    static bool apriNelDesktop(const std::string& percorso);
    // The desktop's documents folder with its closing '/'; empty when it does not exist.
    static std::string cartellaDocumentiDesktop();
};
