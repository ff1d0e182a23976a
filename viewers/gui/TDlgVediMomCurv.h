#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundations/gui/TFormOGL.h"
#include "viewers/VistaMomCurv.h"

class FDCOGL;
class GestoreBarre;
class GruppoRadio;
class QComboBox;
class QEventLoop;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTimer;
class QToolButton;
class QWidget;
class TOpenGLLumoPanel;

// The moment-curvature viewer: the window of the domain viewer on the
// moment-curvature calculation. Every ultimate combination is shown on its
// load ray with its action S, its resisting point R and the factor R/S; the
// data and the texts are VistaMomCurv's.
class TDlgVediMomCurv : public TFormOGL, public VistaMomCurv {
  public:
    TDlgVediMomCurv(Quarvo2Base* proprietario, QWidget* owner);
    ~TDlgVediMomCurv() override;

    // Shows the window modal and returns when it is closed.
    void mostraModale();

    void centraScena() override;
    void adattaScena() override;

    // A change of axis system (null sender: the first run at FormShow).
    void RadioGroupSistemaClick(QObject* sender);
    void RadioGroupTipoDomClick();
    void abilitaComandi3D(bool abilitati);
    // Tag 1502: the display options; on OK the settings are written and the
    // view repainted (the rays do not depend on the point counts). True on OK.
    bool opzioniVisualizzazione();

    void disegnaDominio();

    // Commands by tag, as in the domain viewer; the domain's spreadsheet is
    // not available here.
    void CmdMenu(int tag);
    void CmdMenuPuntoVista(int tag);
    void ToolButtonVediOpzioniClick(int tag);
    void aggiornaPulsanti();
    // The flag a toggle of this viewer inverts; null for any other tag.
    std::uint8_t* flagVista(int tag);
    // Whether the toggle of that tag means something for the rays.
    static bool interruttoreAttivo(int tag);

    void ComboBoxCombiChange();
    void SpeedButtonCombiSinClick();
    void SpeedButtonCombiDesClick();
    void riempiRiepilogo();
    void letturaMouse(int x, int y);
    bool creaBitmap();
    bool copiaAppunti();
    // The report written and opened; false when nothing was written.
    bool stampaRelazione();
    QImage immagineVista();
    void Timer1Timer();
    void MnCadHelpClick();
    bool FormHelp();

    std::unique_ptr<GestoreBarre> BarreStrumenti2;
    TOpenGLLumoPanel* OpenGLLumoPanel1 = nullptr;
    std::unique_ptr<FDCOGL> fdc;
    QLabel* StaticText1 = nullptr;
    QWidget* PanelDominiio = nullptr;
    GruppoRadio* RadioGroupTipoDom = nullptr;
    GruppoRadio* RadioGroupSistema = nullptr;
    QGroupBox* GroupBoxSinComb = nullptr;
    QLabel* LabelCombN = nullptr;
    QComboBox* ComboBoxCombi = nullptr;
    QToolButton* SpeedButtonCombiSin = nullptr;
    QToolButton* SpeedButtonCombiDes = nullptr;
    QLabel* LabelNS = nullptr;
    QLabel* LabelMxS = nullptr;
    QLabel* LabelMyS = nullptr;
    QLabel* LabelNR = nullptr;
    QLabel* LabelMxR = nullptr;
    QLabel* LabelMyR = nullptr;
    QLabel* LabelSollS = nullptr;
    QLabel* LabelResR = nullptr;
    QLabel* LabelSic = nullptr;
    QLineEdit* EditNS = nullptr;
    QLineEdit* EditMxS = nullptr;
    QLineEdit* EditMyS = nullptr;
    QLineEdit* EditNR = nullptr;
    QLineEdit* EditMxR = nullptr;
    QLineEdit* EditMyR = nullptr;
    QLineEdit* EditS = nullptr;
    QLineEdit* EditR = nullptr;
    QLineEdit* EditRsuS = nullptr;
    QLabel* LabelTipoVer = nullptr;
    QLabel* LabelVerifComb = nullptr;
    QLabel* LabelVerCombTotali = nullptr;
    QGroupBox* GroupBoxVerNrd = nullptr;
    QLabel* LabelNrd = nullptr;
    QLineEdit* EditNrd = nullptr;
    QLabel* LabelVerifNrd = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* PannelloStato = nullptr;
    QTimer* Timer1 = nullptr;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void creaPannello(QWidget* genitore);
    void creaComandi();
    void FormShow();
    void FormDestroy();
    void impostaEtichetteSistema();
    void ridisegna();
    int ricostruisci();
    bool boxScena(Punto3D& minimo, Punto3D& massimo) const;
    std::string cartellaVista() const;

    bool mostrata = false;
    bool inApertura = false;
    bool posizioneSalvata = false;
    QEventLoop* cicloModale = nullptr;
};
