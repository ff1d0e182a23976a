#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "drawings/StampaEsecutivo.h"

class DatiCad;
class DispositivoFigureOGL;
class ProgGenBase;

// What the producer needs of the window that shows the construction drawing
// (an OpenGL window in the program, a recorder in tests).
class FinestraEsecutivo {
  public:
    virtual ~FinestraEsecutivo() = default;
    // The device on which the drawing's figures draw while the window is open.
    virtual DispositivoFigureOGL* dispositivo() = 0;
    // Shows the window modal and on top; returns when it is closed.
    virtual void mostraModale() = 0;
    // Centres and fits the view on the drawing.
    virtual void adattaVista() = 0;
    virtual void ridisegna() = 0;
    // The page preview's look: the workspace colour and its items (on), or
    // the drawings' background (off).
    virtual void mostraAnteprima(bool anteprima) = 0;
};

// Producer of the construction drawing of the section: generates it from the
// stored results of the last calculation, shows it in its window with a page
// preview, prints it at scale and writes it as DXF.
class EsecBase {
  public:
    explicit EsecBase(ProgGenBase* proprietario) : proprietario(proprietario) {}
    virtual ~EsecBase() = default;

    // Generates the drawing; 0 when there is nothing to draw.
    virtual int esegui() { return 0; }
    // The automatic DXF after a calculation: "<job>.dxf" in the work folder,
    // the drawing emptied after it. 1 when the file was written.
    int salvaDxf();
    void cancellaDisegno();
    // Drawing units of the page at the drawing scale: trunc(mm x scala x 0.1).
    static int misuraPagina(int millimetri, float scala);

    // Opens the drawing in its window (modal); 1.
    static int vediEsecutivo(EsecBase* produttore, int flag);
    // The DXF command: a file chosen by the user, the drawing regenerated.
    void esportaDxf();
    void anteprima();
    void fineAnteprima();
    // The print command: errors are said, a cancelled dialog or a print the
    // user stopped are not errors; the view is fitted again. 1.
    int stampaDisegno();
    EsitoStampa eseguiStampa();
    // One page: the drawing mapped isotropically from a window of
    // (larghezzaFinestra x altezzaFinestra) logical units, y upwards, onto
    // the page's (larghezzaVista x altezzaVista) pixels.
    void disegnaPagina(SuperficieStampa& pagina, int larghezzaVista, int altezzaVista, int larghezzaFinestra,
                       int altezzaFinestra);
    int impostaStampante();
    void chiudiEsecutivo();
    // The drawing options dialog; on OK the configuration is written and
    // the drawing regenerated. 1 on OK.
    int opzioniDisegno();
    // The print layout dialog on the drawing options; on OK the
    // configuration is written again.
    void rotazioneOrigine();
    // The page frame of the preview: the printable page from the origin and
    // its label above the top left corner. 1.
    int bordoPagina();
    // The drawing turned and moved onto the page as the options say.
    void adattaPagina();
    // The page size of the printer in use; 0 (fields unchanged) without one.
    int leggiAreaStampa();
    // Paints the drawing on its window's device: in preview the white page first.
    void disegna(const DatiCad* impostazioni);
    // The box of the dimensions and texts, page-frame texts, lines,
    // page-frame lines and circles (arcs are not counted); the number of
    // points seen.
    int estensione(double* xmax, double* ymax, double* xmin, double* ymin) const;
    // The page in drawing units at the scale of the options.
    int larghezzaPagina(float scala) const { return misuraPagina(larghezzaStampaMm, scala); }
    int altezzaPagina(float scala) const { return misuraPagina(altezzaStampaMm, scala); }

    ProgGenBase* proprietario;
    int* modoRidisegno = nullptr;
    DatiCad* datiCad = nullptr;
    // The print layout dialog of the window (1 on OK); without one the command is not available.
    std::function<int(DatiCad&)> finestraRotazioneOrigine;
    // Creates the drawing's window; without one the drawing cannot be shown.
    std::function<std::unique_ptr<FinestraEsecutivo>(EsecBase&)> creaFinestra;
    // The printers; without them printing is not available.
    ServiziStampa* stampanti = nullptr;

    FinestraEsecutivo* finestra = nullptr;  // while the window is open
    int larghezzaStampaMm = 0;
    int altezzaStampaMm = 0;
    int larghezzaStampaPx = 0;
    int altezzaStampaPx = 0;
    std::uint8_t inAnteprima = 0;

  private:
    int apriEsecutivo();
    void impostaArea(const AreaPagina& a);
};

class EsecSez : public EsecBase {
  public:
    EsecSez(ProgGenBase* proprietario, int* modoRidisegno) : EsecBase(proprietario) {
        this->modoRidisegno = modoRidisegno;
    }
    // The section with its stirrups, ties, legend and scale, on the eleven
    // layers of the construction drawing; 0 (10343 said, drawing untouched)
    // when the results of the last calculation are missing.
    int esegui() override;
};
