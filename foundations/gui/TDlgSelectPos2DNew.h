#pragma once

#include "foundations/InputInterattivo.h"
#include "foundations/gui/PromptQt.h"

class QGroupBox;
class QLabel;
class QLineEdit;

// Prompt of a position request: the coordinates typed, or a click in the drawing.
class TDlgSelectPos2DNew : public PromptQt, public PromptPosizione2D {
    Q_OBJECT
  public:
    TDlgSelectPos2DNew(QWidget* owner, FDC* dispositivo = nullptr, PiattaformaInput* piattaforma = nullptr,
                       std::function<void(int)> apriAiuto = {});

    void collega(FDC& dispositivo, int contestoAiuto, int modo) override;
    void mostra(const TestiPosizione2D& testi, double x, double y) override;
    void nascondi() override;
    double leggiX() const override;
    double leggiY() const override;

    static constexpr int kContestoAiuto = 163;

    QGroupBox* GroupBox1;
    QLabel* LabelX;
    QLineEdit* EditX;
    QLabel* LabelY;
    QLineEdit* EditY;
    // 1: the cancel button ends the command.
    int modo = 0;

  protected:
    void invio() override;
    void esc() override;
};
