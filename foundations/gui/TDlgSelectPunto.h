/*
 * Declares the node prompt, which implements PromptSelezionaPunto on the shared Qt prompt base.
 * The device, platform and help callback may be left empty at construction and the device bound
 * later through collega.
 */
#pragma once

#include "foundations/InputInterattivo.h"
#include "foundations/gui/PromptQt.h"

class QLabel;
class QLineEdit;

// Prompt of a node pick: the number typed, or a click near the node.
class TDlgSelectPunto : public PromptQt, public PromptSelezionaPunto {
    Q_OBJECT
  public:
    TDlgSelectPunto(QWidget* owner, FDC* dispositivo = nullptr, PiattaformaInput* piattaforma = nullptr,
                    std::function<void(int)> apriAiuto = {});

    void collega(FDC& dispositivo, int contestoAiuto) override;
    void mostra(const TestiSelezionaPunto& testi, int iniziale, int minimo, int massimo) override;
    void nascondi() override;
    // Raises the prompt and puts the focus back in the node field with its text selected.
    void attiva() override;
    int leggiNodo() const override;

    QLabel* LabelNodo;
    QLineEdit* EditNodo;

  protected:
    void invio() override;
    void esc() override;
};
