#pragma once

#include <memory>
#include <string>

#include "foundations/gui/TFormOGL.h"
#include "viewers/VistaDominio.h"

class FDCOGL;
class GruppoRadio;
class QCheckBox;
class QComboBox;
class QEventLoop;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTimer;
class QWidget;
class TOpenGLLumoPanel;

// The resistance-domain viewer: the job's ultimate-limit-state domain in the
// space (Mx, My, N) with every ultimate combination checked against it. The
// data, the build and the checks are VistaDominio's; the window holds the
// OpenGL view, the axis-system and domain-type choices and the panel.
class TDlgVediDominio2 : public TFormOGL, public VistaDominio {
  public:
    TDlgVediDominio2(Quarvo2Base* proprietario, QWidget* owner);
    ~TDlgVediDominio2() override;

    // Shows the window modal and returns when it is closed.
    void mostraModale();

    void centraScena() override;
    void adattaScena() override;

    // A change of axis system (null sender: the first build at FormShow).
    void RadioGroupSistemaClick(QObject* sender);
    void RadioGroupTipoDomClick();
    void abilitaComandi3D(bool abilitati);
    // The display options: on OK the settings are written and the domain
    // rebuilt when the point counts changed. True on OK.
    bool opzioniVisualizzazione();

    // The scene drawn on the panel.
    void disegnaDominio();

    // Help at the window's context: the menu command, and the window's help
    // event (F1), which reports the event handled.
    static constexpr int kContestoAiuto = 164;
    void MnCadHelpClick();
    bool FormHelp();

    int decimali = 2;

    TOpenGLLumoPanel* OpenGLLumoPanel1 = nullptr;
    std::unique_ptr<FDCOGL> fdc;
    QLabel* StaticText1 = nullptr;
    QWidget* PanelDominiio = nullptr;
    GruppoRadio* RadioGroupTipoDom = nullptr;
    GruppoRadio* RadioGroupSistema = nullptr;
    QGroupBox* GroupBoxSinComb = nullptr;
    QLabel* LabelCombN = nullptr;
    QComboBox* ComboBoxCombi = nullptr;
    QLabel* LabelNS = nullptr;
    QLabel* LabelMxS = nullptr;
    QLabel* LabelMyS = nullptr;
    QLabel* LabelNR = nullptr;
    QLabel* LabelMxR = nullptr;
    QLabel* LabelMyR = nullptr;
    QLabel* LabelSollS = nullptr;
    QLabel* LabelResR = nullptr;
    QGroupBox* GroupBoxVerNrd = nullptr;
    QLabel* LabelNrd = nullptr;
    QLineEdit* EditNrd = nullptr;
    QLabel* LabelVerifNrd = nullptr;
    QCheckBox* CheckBoxVerGraInRelaz = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* PannelloStato = nullptr;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void FormShow();
    void FormDestroy();
    void impostaEtichetteSistema();
    void ridisegna();
    // The box of the domain in model space (display moments, N over the
    // ratio), computed once per build for the view's fitting.
    bool boxScena(Punto3D& minimo, Punto3D& massimo) const;
    void aggiornaBoxScena();
    // Rebuilds the domain on grids of the current counts.
    int ricostruisci();
    std::string cartellaVista() const;

    bool boxValido = false;
    Punto3D boxMinimo;
    Punto3D boxMassimo;
    bool mostrata = false;
    bool inApertura = false;
    bool posizioneSalvata = false;
    QEventLoop* cicloModale = nullptr;
};
