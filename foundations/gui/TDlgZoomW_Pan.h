#pragma once

#include "foundations/InputInterattivo.h"
#include "foundations/UtilFile.h"
#include "foundations/gui/PromptQt.h"

class QLabel;

// Prompt of the zoom window and of the pan on the main window's drawing:
// Enter, Esc, its end button or a right click end the command.
class TDlgZoomW_Pan : public PromptQt, public PromptFinestra {
    Q_OBJECT
  public:
    TDlgZoomW_Pan(QWidget* owner, FDC* dispositivo = nullptr, PiattaformaInput* piattaforma = nullptr,
                  std::function<void(int)> apriAiuto = {});

    void collega(ServiziProgramma* proprietario, int contestoAiuto) override;
    void mostra(const std::string& titolo, const std::string& messaggio) override;
    void nascondi() override;

    static constexpr int kContestoAiuto = 133;
    static constexpr int kLarghezza = 154;
    static constexpr int kAltezza = 65;
    static constexpr Colore kColore = 0xA4FFFF;

    // The window the command works on.
    ServiziProgramma* proprietarioFinestra = nullptr;

  protected:
    void invio() override;
    void esc() override;
};
