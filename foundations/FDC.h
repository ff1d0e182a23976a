#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "foundations/PVista.h"
#include "foundations/Punti.h"
#include "foundations/Tela.h"
#include "foundations/UtilFile.h"

class GestPVista;
class PiattaformaInput;
class ServiziProgramma;
struct TestiPosizione2D;
struct TestiSelezionaPunto;

// The grid and snap of a unit preset of FDC::impostaUnita.
struct GrigliaPreset {
    double passoGriglia;
    double passoSnap;
    double xMin, yMax, xMax, yMin;  // grid limits
};
GrigliaPreset grigliaPreset(int preset);

// Grid values the drawing works with: a grid or snap step above 0 (the grid
// loops step by it) and finite limits and coordinates.
bool passoGrigliaValido(double passo);
bool coordinataGrigliaValida(double valore);

// A world window in the order xMin, yMax, xMax, yMin.
struct FinestraMondo {
    double xMin = 0.0;
    double yMax = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
};

// Drawing planes: the plane in which the 2-D primitives place their two
// coordinates; the third one is FDC::terzaCoordinata.
namespace PianoDisegno {
constexpr int XY = 0;
constexpr int XZ = 1;
constexpr int YZ = 2;
}  // namespace PianoDisegno

// Rubber band of the interactive input.
namespace Elastico {
constexpr std::int16_t Nessuno = 0;
constexpr std::int16_t Linea = 1;
constexpr std::int16_t Rettangolo = 2;
}  // namespace Elastico

// Mouse buttons of the interactive input.
namespace PulsanteMouse {
constexpr int Sinistro = 1;
constexpr int Destro = 2;
constexpr int Centrale = 3;
}  // namespace PulsanteMouse

// Writes a text into the panel of the status bar that shows the coordinates.
using TestoStato = std::function<void(const std::string&)>;

// Ways of FDC::disegnaAssi.
namespace TipoAssi {
constexpr int AssiTaccheGriglia = 0;
constexpr int AssiTacche = 1;
constexpr int SoloGriglia = 2;
constexpr int AssiNomi = 3;
}  // namespace TipoAssi

// The two-dimensional drawing device of the main window. It draws on the
// canvas of one graphic control through a world window in cm, and maps 3-D
// points onto the screen by a parallel projection set by two view angles.
// Pixels are those of the control's client area, y growing downwards.
class FDC {
  public:
    // The window x1 ... x2 by y1 ... y2 (in either order).
    FDC(ServiziProgramma* proprietario, Tela* controllo, double x1, double y1, double x2, double y2);
    virtual ~FDC();
    FDC(const FDC&) = delete;
    FDC& operator=(const FDC&) = delete;

    // View set-up.
    void vistaDefault();
    void aggiornaProiezione();
    void aggiornaArea();
    void impostaFinestra(double xA, double xB, double yA, double yB);
    int impostaModo(int modo);

    // Pen, brush and font: each acts on the canvas at once.
    int posPennaX() const;
    int posPennaY() const;
    void impostaColorePenna(Colore colore);
    Colore colorePenna() const;
    void impostaStileLinea(int stile, int spessore);
    void impostaPennello(Colore colore, int stile);
    void impostaFont(unsigned stile, int dimensione, const std::string& nome, Colore colore,
                     int allineamento);
    void applicaFont();
    void impostaAllineamento(int flags);
    void impostaNomeFont(const std::string& nome);
    void impostaDimFont(int dimensione);
    int dimFont() const { return dimensioneFont; }
    void impostaColoreTesto(Colore colore);
    Colore coloreTesto() const;

    // Primitives; a and b are coordinates of the drawing plane.
    void punto(double a, double b, Colore colore);
    void spostaA(double a, double b);
    void lineaA(double a, double b);
    void spostaRelativo(int dx, int dy);
    void linea(double a1, double b1, double a2, double b2);
    void cerchio(double a, double b, double r);
    void cerchioPixel(int px, int py, int r);
    void testoPixel(int px, int py, const std::string& testo);
    void testoPenna(const std::string& testo);
    // printf-formatted text of at most kMaxTesto characters.
    void testo(double a, double b, const char* formato, ...) __attribute__((format(printf, 4, 5)));
    // Height of a line of text and width of a text in the current font, pixels.
    int altezzaTesto();
    int larghezzaTesto(const std::string& testo);

    // Conversions.
    void proietta(double x, double y, double z, double& u, double& v) const;
    void vistaAPixel(double u, double v, int& px, int& py) const;
    void punto3DAPixel(double x, double y, double z, int& px, int& py) const;
    void pianoAPixel(double a, double b, int& px, int& py) const;
    void pixelAVista(int px, int py, double& u, double& v) const;
    void vistaAPunto3D(double u, double v, double& x, double& y, double& z);
    void pixelAPunto3D(int px, int py, double& x, double& y, double& z);

    // View history and view-settings file.
    DatiVista vistaCorrente() const;
    // Angles, window, target, eye and scale; the projection is not recomputed.
    void applicaVista(const DatiVista& vista);
    void memorizzaVista();
    void ripristinaVista();
    void scriviVista(const std::string& cartella, const std::string& nome) const;
    int leggiVista(const std::string& cartella, const std::string& nome);

    // Grid, snap and axes.
    void impostaUnita(int preset);
    void disegnaGriglia(Colore colore);
    void disegnaFreccia(double x, double y, double angolo, double lunghezza, const std::string& testo);
    void disegnaAssi(const std::string& nomeX, const std::string& nomeY, int tipo);
    // The tick step of the axes for a world window of width w (stored when automatic).
    double passoTacche(double w);

    // Rubber band.
    void azzeraInput();
    void elasticoLinea() { modoElastico = Elastico::Linea; }
    void elasticoRettangolo() { modoElastico = Elastico::Rettangolo; }
    void fissaAncora(double x, double y, double z);
    void arrotondaSnap(double& x, double& y, double& z) const;
    bool snapAttivo() const { return snap != 0; }
    void impostaSnap(bool attivo) { snap = attivo ? 1 : 0; }
    void disegnaRettangoloElastico();
    void disegnaLineaElastica();
    void cancellaRettangoloElastico();
    void cancellaLineaElastica();
    void cancellaElastico();

    // Mouse events of the drawing while an input request runs.
    void movimentoMouse(const TestoStato& stato, int tasti, int px, int py);
    void pressioneMouse(const TestoStato& stato, int pulsante, int tasti, int px, int py);
    void rilascioMouse(int pulsante, int tasti, int px, int py);

    // Interactive input requests. Each runs its own event loop until the user
    // gives the input, ends or cancels; see EsitoInput for the results. The
    // window is the one whose events pass while the request runs (the main window).
    // A position, clicked (snapped) or typed; (x, y) keep their values when ended.
    // With ancora 1 a rubber line runs from (x, y); modo 1 makes the cancel button an end button.
    int inputPosizione2D(ServiziProgramma* finestra, const TestiPosizione2D& testi, int contestoAiuto, double& x,
                         double& y, int ancora, int modo);
    // A node: the 1-based number of the point of punti (the first numero) nearest to the
    // click within kDistanzaNodo, 0 when none is that close, or the number typed
    // (0 when outside minimo ... numero). With ancora 1 a rubber line runs from
    // point indiceAncora (1-based, 0 none). Cancelled: EsitoInput::Annullato and nodo 0.
    int selezionaPunto(ServiziProgramma* finestra, const TestiSelezionaPunto& testi, int contestoAiuto, int iniziale,
                       int minimo, int numero, int& nodo, int ancora, int indiceAncora,
                       std::span<const Punto2D> punti);
    // One wait of a request for the user; false when the program is ending.
    bool attendiInput(ServiziProgramma* finestra);
    // Wakes the request that waits for the user.
    void segnalaInput();
    // After a full repaint while a request runs: the band was wiped with the
    // picture, and a fixed anchor follows the new view.
    void dopoRidisegno();

    // The state that a request changes, from its start (the common frame of
    // every request) to its end. A request started while another runs leaves
    // the outer one's input, cursor, band, anchor and snap as it found them.
    class CorniceInput {
      public:
        explicit CorniceInput(FDC& dispositivo);
        ~CorniceInput();
        CorniceInput(const CorniceInput&) = delete;
        CorniceInput& operator=(const CorniceInput&) = delete;

      private:
        FDC& d;
        bool annidata;
        std::int16_t modoElastico;
        int ancoraFissa;
        Punto3D puntoAncora;
        PuntoPixel pixelAncora;
        std::uint8_t snap;
    };

    static constexpr int kMaxTesto = 255;
    static constexpr int kLimiteViste = 20;
    // A click picks the nearest node within this distance (cm).
    static constexpr double kDistanzaNodo = 20.0;

    int limiteViste = kLimiteViste;
    std::unique_ptr<GestPVista> viste;
    int pronto = 0;
    ServiziProgramma* proprietario;
    Tela* controllo;
    std::uint8_t setCaratteri = 1;
    int dimensioneFont = 10;
    Colore coloreTestoAttuale = 0xFFFFFF;
    Colore colorePennaAttuale = 0xFFFFFF;
    std::string nomeFont = "Courier New";  // at most kMaxNomeFont characters
    unsigned stileFont = 0;
    std::uint8_t testoTrasparente = 1;
    int allineamentoTesto = AllineaTesto::Basso | AllineaTesto::Sinistra;
    std::string nomeVista;  // at most kMaxNomeVista characters
    RettangoloPixel rettangoloDispositivo;
    PuntoPixel origineDispositivo;
    Punto3D asseU;
    Punto3D asseV;
    Punto3D direzioneVista;
    Punto3D puntoMira;
    Punto3D puntoOcchio;
    double angoloElevazione = 0.0;
    double angoloAzimut = 0.0;
    double terzaCoordinata = 0.0;
    double passoGriglia = 1.0;
    std::uint8_t grigliaVisibile = 1;
    double passoSnap = 0.1;
    std::uint8_t snap = 1;
    int piano = PianoDisegno::XY;
    int pianoPreimpostato = PianoDisegno::XY;
    std::uint8_t snapSalvato = 0;
    double scala = 1.0;
    FinestraMondo finestra;
    FinestraMondo limitiGriglia;

    // Interactive input.
    std::uint8_t inputAttivo = 0;
    int modoInput = 0;
    std::uint8_t pulsantePremuto = 0;
    std::uint8_t puntoDato = 0;
    std::uint8_t rettangoloDato = 0;
    std::uint8_t lineaData = 0;
    std::uint8_t richiestaAnnullo = 0;
    std::int16_t modoElastico = Elastico::Nessuno;
    int ancoraFissa = 0;
    Punto3D ultimoPunto;
    PuntoPixel ultimoPixel;
    Punto3D puntoCorrente;
    PuntoPixel pixelCorrente;
    Punto3D puntoAncora;
    PuntoPixel pixelAncora;
    PuntoPixel ancoraElastico;
    std::uint8_t elasticoVisibile = 0;
    PuntoPixel puntatoreElastico;

    int soloXY = 0;
    // The prompts and the event loop of the requests; none: a request ends at once.
    PiattaformaInput* piattaformaInput = nullptr;

    static constexpr std::size_t kMaxNomeFont = 99;
    static constexpr std::size_t kMaxNomeVista = 255;

  private:
    void tracciaElastico(bool rettangolo);
    void disegnaAsseVerticale(const std::string& nome, int tipo, double s, double bottom, double top,
                              bool decimali);
    void disegnaAsseOrizzontale(const std::string& nome, int tipo, double s, double left, double right,
                                bool decimali);
    void linguettaPixel(int x0, int y0, int x1, int y1);
};
