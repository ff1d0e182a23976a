#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawings/DispositivoFigure.h"

// The printable area of a printer's page: millimetres and device pixels.
struct AreaPagina {
    int larghezzaMm = 0;
    int altezzaMm = 0;
    int larghezzaPx = 0;
    int altezzaPx = 0;
};

// One print job on the printer chosen in the print dialog. The GUI prints on
// a QPrinter; tests record.
class LavoroStampa {
  public:
    virtual ~LavoroStampa() = default;

    // The copies asked for in the dialog: one page each.
    virtual int copie() const = 0;
    // The printable area of the chosen printer.
    virtual AreaPagina area() const = 0;
    virtual bool iniziaDocumento(const std::string& nome) = 0;
    virtual bool iniziaPagina() = 0;
    // The page being printed, in device pixels, y downwards from the top
    // left corner of the printable area.
    virtual SuperficieStampa& pagina() = 0;
    virtual bool finePagina() = 0;
    virtual bool fineDocumento() = 0;
    // Drops a document the user stopped (or that failed half-way).
    virtual void interrompiDocumento() = 0;
    // The box with which the user stops the job; the window behind it is
    // disabled while it shows.
    virtual void apriBoxInterruzione() = 0;
    // Lets the box take what the user did; true once he asked to stop.
    virtual bool interruzioneRichiesta() = 0;
    // Closes the box and enables the window again; harmless when closed.
    virtual void chiudiBoxInterruzione() = 0;
};

// The printers of the system as the construction drawing uses them.
class ServiziStampa {
  public:
    virtual ~ServiziStampa() = default;
    // The printable area of the printer in use (the system's default one
    // until the user chooses another); false when there is none.
    virtual bool areaStampa(AreaPagina& area) = 0;
    // The print dialog: null when cancelled, else the job on the printer
    // chosen there, with its copies.
    virtual std::unique_ptr<LavoroStampa> dialogoStampa() = 0;
    // The printer set-up dialog; true on OK.
    virtual bool dialogoImpostaStampante() = 0;
};

// How a print job ended.
enum class EsitoStampa {
    Completata,
    Annullata,   // the print dialog was cancelled: nothing printed
    Interrotta,  // the user stopped it in the abort box
    Fallita,     // the printer refused a step
    Eccezione,   // an error was raised while printing (already shown)
};

// The isotropic mapping of a page: a window of (larghezzaFinestra x
// altezzaFinestra) logical units, y upwards from the lower left corner, onto
// a viewport of (larghezzaVista x altezzaVista) device pixels, y downwards,
// at the same scale in x and y (the smaller of the two ratios).
struct MappaPagina {
    MappaPagina(int larghezzaVista, int altezzaVista, int larghezzaFinestra, int altezzaFinestra);
    int x(int logico) const;
    int y(int logico) const;
    // A length (pen width, font height): scaled, 0 stays 0.
    int lunghezza(int logica) const;
    double scala;
    int altezzaVista;
};

// A page surface in logical units drawn on a device surface through a
// MappaPagina: points, pen widths and font sizes are mapped; texts stay
// upright and arcs keep their direction as seen on the paper.
class SuperficieMappata : public SuperficieStampa {
  public:
    SuperficieMappata(SuperficieStampa& dispositivo, const MappaPagina& mappa) : d(dispositivo), m(mappa) {}

    void selezionaPenna(int stile, int spessore, Colore c) override;
    void ripristinaPenna() override;
    void impostaScalaTratteggio(double logichePerUnita) override;
    void spostaA(int x, int y) override;
    void lineaA(int x, int y) override;
    void impostaPixel(int x, int y, Colore c) override;
    void ellisse(int left, int top, int right, int bottom) override;
    void arco(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
    void selezionaFont(const std::string& nome, int altezza, int inclinazione) override;
    void ripristinaFont() override;
    int altezzaCella() const override;
    int larghezzaMediaCarattere() const override;
    void sfondoTrasparente() override;
    void allineamentoTesto(int flags) override;
    void testo(int x, int y, const std::string& testo) override;

  private:
    SuperficieStampa& d;
    MappaPagina m;
};
