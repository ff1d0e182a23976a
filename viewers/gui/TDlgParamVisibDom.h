#pragma once

#include <QDialog>
#include <array>

#include "foundations/gui/CampoNumerico.h"
#include "viewers/ImpostazioniDominio.h"

class CampioneColore;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ServiziProgramma;
class TDlgVediDominio2;

// The display options of the domain viewer: the eight colours, the point
// counts, the grid steps, the scale ratio and the axis limits. The viewer's
// values change only on a valid OK (modal result 1); Cancel gives 2.
class TDlgParamVisibDom : public QDialog {
  public:
    static constexpr int kContestoAiuto = 165;
    static constexpr int kNumColori = 8;

    explicit TDlgParamVisibDom(TDlgVediDominio2* vista);
    // The settings of any viewer, with the program's services for the help and
    // the force-unit label of the captions.
    TDlgParamVisibDom(ImpostazioniDominio* impostazioni, QWidget* genitore, ServiziProgramma* proprietario,
                      const char* etichettaForza);

    void ButtonColorClick(int indice);
    void ButtonPredNeroClick();
    void ButtonPredBiancoClick();
    void ButtonHelpClick();
    void mostraColori();
    void accept() override;
    void reject() override { done(2); }

    // Working colours in the order of the buttons: background, axes, surface,
    // constant-N curves, meridians, Nrd plane, eccentricity, fields.
    std::array<Colore, kNumColori> coloriLavoro{};

    QGroupBox* GroupBoxPuntiDom;
    QGroupBox* GroupBoxScala;
    QGroupBox* GroupBoxCol;
    QLineEdit* EditNumMeridiani;
    QLineEdit* EditSuddCampi;
    QLineEdit* EditPassoM;
    QLineEdit* EditPassoN;
    QLineEdit* EditRappMN;
    QLineEdit* EditLimiteM;
    QLineEdit* EditLimiteN;
    std::array<QPushButton*, kNumColori> ButtonColori{};
    std::array<CampioneColore*, kNumColori> Campioni{};
    QPushButton* ButtonPredNero;
    QPushButton* ButtonPredBianco;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

    CampoNumerico campoMeridiani;
    CampoNumerico campoSuddCampi;
    CampoNumerico campoPassoM;
    CampoNumerico campoPassoN;
    CampoNumerico campoRappMN;
    CampoNumerico campoLimiteM;
    CampoNumerico campoLimiteN;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void impostaColoriLavoro(const ImpostazioniDominio::Colori& c);
    ImpostazioniDominio::Colori coloriDaLavoro() const;

    ImpostazioniDominio* vista;
    ServiziProgramma* proprietario;
};
