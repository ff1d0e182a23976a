#pragma once

#include <QDialog>
#include <string>

#include "foundations/UtilFile.h"

class CampioneColore;
class QCheckBox;
class QFontComboBox;
class QPushButton;
class QSpinBox;

// A font as the report settings keep it: face name, size in points, style set
// (StileCarattere) and colour; colore -1 (kSenzaColore) stands for "no colour".
struct FontScelto {
    std::string nome;
    int dimensione = 10;
    unsigned stile = 0;
    long long colore = 0;
};

// The font dialog: face, size and bold/italic; with effects also underline,
// strike-out and the colour.
class TDlgSceltaFont : public QDialog {
    Q_OBJECT
  public:
    static constexpr long long kSenzaColore = -1;

    TDlgSceltaFont(QWidget* owner, const FontScelto& iniziale);

    // What the controls say (the colour unchanged without effects).
    FontScelto scelto() const;
    void ButtonColoreClick();

    QFontComboBox* ComboNome;
    QSpinBox* SpinDimensione;
    QCheckBox* CheckGrassetto;
    QCheckBox* CheckCorsivo;
    QCheckBox* CheckSottolineato;
    QCheckBox* CheckBarrato;
    QPushButton* ButtonColore;
    CampioneColore* ShapeColore;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;

  private:
    FontScelto font;
    bool effetti;
};

// The font dialog on a font; true, with the font changed, on OK.
bool sceltaFont(QWidget* owner, FontScelto& font);
// The Qt font of a report font (the colour aside).
QFont fontQt(const std::string& nome, int dimensione, unsigned stile);
