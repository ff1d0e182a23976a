#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundations/gui/TFormOGL.h"
#include "viewers/VistaDominio.h"

class FDCOGL;
class GestoreBarre;
class QAction;
class QImage;
class QToolButton;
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

    // Commands by tag: file, image and option commands; view commands;
    // display toggles (the flag of the tag inverted, settings written).
    void CmdMenu(int tag);
    void CmdMenuPuntoVista(int tag);
    void ToolButtonVediOpzioniClick(int tag);
    // The pressed state of the toggle buttons := their flags.
    void aggiornaPulsanti();
    // The flag a toggle tag inverts; null for any other tag.
    std::uint8_t* flagVista(int tag);
    // The per-combination panel and its navigation.
    void ComboBoxCombiChange();
    void SpeedButtonCombiSinClick();
    void SpeedButtonCombiDesClick();
    // The summary labels and the Nrd field.
    void riempiRiepilogo();
    // The pointer at panel pixel (x, y from the top): status-bar coordinates
    // and the readout label.
    void letturaMouse(int x, int y);
    // The view as a bitmap file, or on the clipboard; false when nothing was made.
    bool creaBitmap();
    // The domain report written and opened; false when nothing was written.
    bool stampaRelazione();
    QImage immagineVista();
    bool copiaAppunti();
    // The once-per-installation mouse hint.
    void Timer1Timer();

    std::unique_ptr<GestoreBarre> BarreStrumenti2;
    QToolButton* SpeedButtonCombiSin = nullptr;
    QToolButton* SpeedButtonCombiDes = nullptr;
    QLineEdit* EditNS = nullptr;
    QLineEdit* EditMxS = nullptr;
    QLineEdit* EditMyS = nullptr;
    QLineEdit* EditNR = nullptr;
    QLineEdit* EditMxR = nullptr;
    QLineEdit* EditMyR = nullptr;
    QLineEdit* EditS = nullptr;
    QLineEdit* EditR = nullptr;
    QLineEdit* EditRsuS = nullptr;
    QLabel* LabelSic = nullptr;
    QLabel* LabelTipoVer = nullptr;
    QLabel* LabelVerifComb = nullptr;
    QLabel* LabelVerifEcc = nullptr;
    QLabel* LabelVerifEcc2 = nullptr;
    QLabel* LabelVerCombTotali = nullptr;
    QTimer* Timer1 = nullptr;

    // Help at the window's context: the menu command, and the window's help
    // event (F1), which reports the event handled.
    void MnCadHelpClick();
    bool FormHelp();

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
    void creaComandi();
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
