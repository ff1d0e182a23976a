#pragma once

#include <array>

#include "foundations/UtilFile.h"
#include "frame/gui/DialogoImpostazioni.h"

class CampioneColore;
class GruppoRadio;
class Quarvo2Base;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

// The display settings of the main drawing: the side panel, what is written
// on the section, and the screen colours with the presets for a black and a
// white background. It works on copies of the colours; the settings change
// only on OK (leggiDati).
class TDlgParamVisib : public DialogoImpostazioni {
    Q_OBJECT
  public:
    // The eight working colours, in this order.
    enum Colori { Sfondo, Assi, LineeCls, LatiSez, NumVertici, Ferri, Riserva, NumFerri, kNumColori };
    using Tavolozza = std::array<Colore, kNumColori>;
    static const Tavolozza kPredefinitiNero;
    static const Tavolozza kPredefinitiBianco;

    TDlgParamVisib(QWidget* owner, Quarvo2Base* finestra);

    void caricaDati();
    void leggiDati();
    void ButtonOkClick() override;

    Colore coloreLavoro(int indice) const { return colori.at(static_cast<std::size_t>(indice)); }
    // Colour buttons: the colour dialog (full open) for that working colour.
    void ButtonClick(int indice);
    void ButtonPredNeroClick();
    void ButtonPredBiancoClick();
    void aggiornaCampioni();

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    GruppoRadio* RadioVisPan;
    GruppoRadio* RadioPosPan;
    QLineEdit* EditLargPan;
    QLabel* LabelLagPan;
    QCheckBox* CheckBoxVetiLunLatiSez;
    QCheckBox* CheckBoxVediNumBarre;
    QCheckBox* CheckBoxVediDiametri;
    QCheckBox* CheckBoxVediCooBar;
    // Swatches and buttons by working colour (none for the spare colour).
    std::array<CampioneColore*, kNumColori> Shape{};
    std::array<QPushButton*, kNumColori> Button{};
    QPushButton* ButtonPredNero;
    QPushButton* ButtonPredBianco;

    static constexpr int kContestoAiuto = 157;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    QWidget* creaPaginaElementi();
    QWidget* creaPaginaColori();
    void impostaTavolozza(const Tavolozza& t);

    Quarvo2Base* w;
    Tavolozza colori{};
};
