#pragma once

#include <array>
#include <optional>

#include <functional>
#include <memory>
#include <string>

#include "drawings/EsecSez.h"
#include "drawings/VistaEsecutivo.h"
#include "foundations/gui/TFormOGL.h"

class DispositivoFDCOGL;
class FDCOGL;
class GestoreBarre;
class ServiziProgramma;
class QEventLoop;
class QLabel;
class QStatusBar;
class QTimer;
class TOpenGLLumoPanel;

// The window of the construction drawing: the drawing (and in page preview
// the white page with its frame) on an OpenGL panel, pan and zoom, the
// pointer's coordinates, and the drawing's commands, which call back into
// the producer.
class TDlgCadEsecOGL : public TFormOGL, public FinestraEsecutivo {
  public:
    TDlgCadEsecOGL(ServiziProgramma* proprietario, EsecBase& produttore, QWidget* owner = nullptr);
    ~TDlgCadEsecOGL() override;

    // FinestraEsecutivo
    DispositivoFigureOGL* dispositivo() override;
    void mostraModale() override;
    void adattaVista() override;
    void ridisegna() override;
    void mostraAnteprima(bool anteprima) override;

    void centraScena() override;
    void adattaScena() override;

    // The commands by tag: file, options and help; the view commands.
    void CmdMenuCad(int tag);
    void CmdMenuPuntoVista(int tag);
    // The pointer at panel pixel (x, y from the top): its point of the
    // drawing in the status bar, unless a zoom window is being drawn.
    void letturaMouse(int x, int y);
    // The once-per-installation mouse hint.
    void Timer1Timer();
    static constexpr const char* kFileSegnaleMouse = "vistoWarnMouseCadEsecOGL.txt";
    static constexpr int kContestoAiuto = 113;
    // Clears the main window's first status panel: a press on the panel that
    // is no interactive input (the zoom window's) runs it.
    std::function<void()> pulisciStatoProprietario;

    ServiziProgramma* proprietario;
    EsecBase& produttore;
    std::unique_ptr<GestoreBarre> barre;
    TOpenGLLumoPanel* OpenGLLumoPanelEsec = nullptr;
    std::unique_ptr<FDCOGL> fdcogl;
    std::unique_ptr<DispositivoFDCOGL> figure;
    QStatusBar* dxStatusBar1 = nullptr;
    QLabel* pannelloCoordinate = nullptr;
    QTimer* Timer1 = nullptr;
    // The colour the panel is cleared with: the drawings' background, or the
    // workspace colour in page preview.
    Colore coloreFinestra;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void creaComandi();
    void FormShow();
    void FormDestroy();
    void disegnaScena();
    std::string cartellaVista() const;
    EstensioneScena estensione() const;

    // The view a fit left (the box's height and the pan): while the view is
    // still that one, the user has not moved it, and a resize fits it again.
    std::optional<std::array<float, 5>> vistaAdattata;
    std::array<float, 5> statoVista() const;

    bool mostrata = false;
    bool vistaIniziale = false;
    bool posizioneSalvata = false;
    QEventLoop* cicloModale = nullptr;
};
