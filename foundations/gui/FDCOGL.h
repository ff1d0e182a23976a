#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "foundations/Tela.h"
#include "foundations/UtilFile.h"
#include "foundations/VistaOGL.h"

class AtlanteTesti;
class QOpenGLShaderProgram;
class SfereDispositivo;
class TFormOGL;
class TOpenGLLumoPanel;
class VerticiDispositivo;

// The drawing device of every OpenGL window. The view state and its
// arithmetic live in `vista` (core); this class issues the OpenGL calls.
// Every drawing operation assumes the panel's context is current (inside the
// panel's paint, or between makeCurrent and doneCurrent).
class FDCOGL {
  public:
    // The four further values of the window's construction are accepted and ignored.
    FDCOGL(TFormOGL* proprietario, TOpenGLLumoPanel* pannello, double = 0, double = 0, double = 0,
           double = 0);
    virtual ~FDCOGL();
    FDCOGL(const FDCOGL&) = delete;
    FDCOGL& operator=(const FDCOGL&) = delete;

    VistaOGL vista;
    int pronto = 0;
    TFormOGL* proprietario;
    TOpenGLLumoPanel* pannello;
    int spessoreLinea = 1;
    int tipoLinea = 0;
    Colore colorePennaAttuale = 0xFFFFFF;
    std::uint8_t setCaratteri = 1;
    int dimensioneFont = 8;
    Colore coloreTestoAttuale = 0xFFFFFF;
    std::string nomeFont = "Verdana";
    unsigned stileFont = StileCarattere::Grassetto;
    bool testoTrasparente = true;
    int allineamentoTesto = 8;
    float luce[16] = {-10000, -10000, 30000, 1, 0, 0, 0, 0, 0.5f, 0.5f, 0.5f, 1, 1, 1, 1, 1};
    bool occupato = false;
    bool trascinamento = false;
    bool trascinato = false;
    bool zoomFinestraInCorso = false;
    bool ruotato = false;
    bool snapSalvato = false;
    // The rubber band as last drawn (window pixels) and whether it shows.
    PuntoPixel ancoraElastico;
    PuntoPixel puntatoreElastico;
    bool elasticoVisibile = false;

    // ---- GL state ----
    void vistaDefault() { vista.vistaDefault(); }
    void impostaUnita(int preset) { vista.impostaUnita(preset); }
    void aggiornaArea();
    void leggiMatrici();
    // The panel's rendering context is current (any context, for a device without a panel).
    bool contestoAttivo() const;
    void aggiornaPiano() { vista.aggiornaPiano(); }
    int impostaModo(int modo);

    // ---- colour, line and font ----
    void impostaColorePenna(Colore c);
    Colore colorePenna() const { return colorePennaAttuale; }
    void pushColore(Colore c);
    void popColore();
    void impostaAlfa(float a) { vista.alfa = a; }
    void impostaColoreTesto(Colore c);
    void usaColoreTesto(Colore c);
    void impostaStileLinea(int tipo, int spessore);
    void impostaFont(unsigned stile, int dimensione, const std::string& nome, Colore colore,
                     int allineamento);
    void applicaFont();

    // ---- primitives ----
    void punto(double x, double y, double z);
    void puntoDim(double x, double y, double z, float dimensione);
    void linea(double x1, double y1, double z1, double x2, double y2, double z2);
    // Many at once: `xyz` holds x, y, z of each vertex; `punti` draws each
    // vertex as a point of `dimensione` pixels, `linee` each pair as a line.
    void punti(const std::vector<double>& xyz, float dimensione);
    void linee(const std::vector<double>& xyz);
    // The same from `vertici` vertices of floats; with `rgba` (four bytes a
    // vertex) each vertex in its colour, the pen's colour set again after.
    void punti(const float* xyz, std::size_t vertici, float dimensione, const std::uint8_t* rgba = nullptr);
    void linee(const float* xyz, std::size_t vertici, const std::uint8_t* rgba = nullptr);
    // Polylines at once: polyline k runs through the `conte[k]` vertices of
    // `xyz` from vertex `primi[k]` (the pixels of its steps drawn as lines).
    void polilinee(const float* xyz, std::span<const int> primi, std::span<const int> conte);
    // The same from vertices kept on the device (ArraysDispositivo.h),
    // from vertex `primo`, with their colours when `colori`.
    void punti(VerticiDispositivo& v, std::size_t primo, std::size_t vertici, float dimensione, bool colori);
    void linee(VerticiDispositivo& v, std::size_t primo, std::size_t vertici, bool colori);
    void polilinee(VerticiDispositivo& v, std::span<const int> primi, std::span<const int> conte);
    // Some pieces of an array at once (a frame drawn lighter takes every
    // so many): piece k is the `conte[k]` vertices from vertex `primi[k]`,
    // drawn as `forma` says (points of `dimensione` pixels, a line for each
    // pair, a polyline), with the colour of each vertex where `rgba` (four
    // bytes a vertex) is given or `colori` asks for the device's. From the
    // program's memory (`xyz`) or from vertices kept on the device.
    enum class FormaPezzi { Punti, Linee, Polilinea };
    void pezzi(const float* xyz, const std::uint8_t* rgba, FormaPezzi forma, std::span<const int> primi,
               std::span<const int> conte, float dimensione = 1.0f);
    void pezzi(VerticiDispositivo& v, bool colori, FormaPezzi forma, std::span<const int> primi,
               std::span<const int> conte, float dimensione = 1.0f);
    void quadrilatero(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3, const Punto3D& p4);
    void sfera(double x, double y, double z, double r);
    // Many spheres, each in its colour, as many calls of sfera would draw
    // them (the lighting set once); the pen is left at the last colour.
    struct SferaGL {
        double x, y, z, r;
        Colore colore;
    };
    void sfere(std::span<const SferaGL> elenco);
    // Spheres `primo` .. `primo + n - 1` kept on the device, drawn without
    // facets (FDCOGLSfere.cpp); false, and nothing drawn, when the device
    // has no program for them: the caller then draws them with facets.
    bool sfere(SfereDispositivo& s, std::size_t primo, std::size_t n);
    // The device can draw spheres without facets in the current context.
    bool sfereOmbreggiabili();
    // Spheres without facets are used where the device allows (false: every
    // sphere with facets).
    bool sfereSenzaFacce = true;
    // The program's vertex and fragment sources (a test may give others).
    static const char* const kVerticiSfere;
    static const char* const kFrammentiSfere;
    const char* sorgentiSfere[2] = {kVerticiSfere, kFrammentiSfere};
    void lineaPixel(double px1, double py1, double px2, double py2);
    void cerchio(double x, double y, double z, double r);
    void cerchioPixel(double x, double y, double z, int rPixel);
    void arco(double cx, double cy, double inizio, double fine, double r);
    void tracciaArco(double cx, double cy, double a0, double a1, double r);
    // Windows-1252 texts.
    void testo(double x, double y, double z, const std::string& t);
    void testoOffset(double x, double y, double z, double dx, double dy, const std::string& t);
    void testoSpostato(double x, double y, double z, double ox, double oy, const std::string& t);
    // Many texts at window points, each in its colour, as testo would draw
    // them one after the other (the pixel state set once); the text colour
    // is left at the last one.
    struct TestoGL {
        PuntoFinestra punto;
        Colore colore;
        const std::string* testo;
    };
    void testiFinestra(std::span<const TestoGL> testi);
    // From this many texts at once (0: never) they are drawn as squares of
    // the shapes kept in textures (AtlanteTesti.h), to the pixel as their
    // images: every run, a single label too (the domain's field labels, one
    // to a block, were 700 images sent one by one at each repaint). A short
    // run whose shapes are not all on the device yet is drawn as images and
    // its shapes kept for the next paint: sent while the frame draws from
    // their texture, they would make the device finish the frame so far.
    std::size_t minimoTestiInAtlante = 1;
    // The texts' shapes kept since they were last sent, sent to the device
    // (at the start of a paint, before anything draws from them).
    void inviaTestiInAttesa();
    // The images of the texts the cache lacks made before they are drawn,
    // side by side on threads when they are many.
    void preparaTesti(std::span<const TestoGL> testi);

    // ---- projection and picking ----
    bool modelloAFinestra(double x, double y, double z, PuntoFinestra& f) const {
        return vista.modelloAFinestra(x, y, z, f);
    }
    PuntoPixel punto3DAPixel(double x, double y, double z) const { return vista.punto3DAPixel(x, y, z); }
    bool finestraAModello(const PuntoFinestra& f, Punto3D& p) const { return vista.finestraAModello(f, p); }
    bool pixelAPunto3D(double px, double py, Punto3D& p) const { return vista.pixelAPunto3D(px, py, p); }
    void inizioSovrapposizione();
    void fineSovrapposizione();
    void inizio2D();
    void fine2D();

    // ---- axes, grid, bands (FDCOGLAssi.cpp) ----
    void disegnaTerna(double x, double y, double z, double l, const std::string& nomeX,
                      const std::string& nomeY, const std::string& nomeZ);
    void cono(double x, double y, double z, double l, int direzione);
    void disegnaAsse(const Punto3D& p1, const Punto3D& p2, const std::string& nome, double punta,
                     int direzione);
    void disegnaAssi(int sceltaColore, int linee, const std::string& nomeX, const std::string& nomeY,
                     const std::string& nomeZ, Colore coloreAssiScena, Colore coloreGriglia);
    void disegnaGriglia(Colore c);
    void disegnaGrigliaLinee(Colore c);
    void disegnaRettangoloElastico();
    void disegnaLineaElastica();
    void cancellaRettangoloElastico();
    void cancellaLineaElastica();
    void cancellaElastico();
    // Draws the band that is showing over the finished scene (the panel's paint calls it last).
    void ridisegnaElastico();

    // ---- view history ----
    void memorizzaVista() { vista.memorizzaVista(); }
    void ripristinaVista() { vista.ripristinaVista(); }
    void scriviVista(const std::string& cartella, const std::string& nome) const {
        vista.scriviVista(cartella, nome);
    }
    void aggiornaAncora() { vista.aggiornaAncora(); }

    // The image of a text as it is drawn (tests look at it); empty for an empty text.
    QImage immagineTesto(const std::string& t);
    // Height in pixels of the digits and the minus sign of the current font,
    // from the baseline up.
    int altezzaCifre();
    // The font the texts are drawn in (to measure them).
    QFont fontTesto() const;
    // A text at window point f (its baseline's left end) moved across
    // (conX) and/or up and down (conY) as far as needed to lie wholly
    // inside the view, 2 pixels from its edges; a text wider or taller than
    // the view is left where it is along that direction.
    void tieniNellaVista(const std::string& testo, bool conX, bool conY, PuntoFinestra& f) const;

  private:
    void coloreGL(Colore c) const;
    void polilinea(const std::vector<Punto3D>& v);
    void testoAlPuntoFinestra(const PuntoFinestra& f, const std::string& t);
    // The raster position at the window point (a text stands just in front
    // of it); false when it is not valid.
    bool posizioneTesto(const PuntoFinestra& f);
    // The pixel state texts are drawn with.
    static void statoTesti();
    // The image of a text at the raster position, the pixel state set.
    static void disegnaImmagineTesto(const QImage& img);
    // The texts as squares of the atlas, the pixel state set; those the
    // atlas cannot keep as images.
    void testiInAtlante(std::span<const TestoGL> testi);
    // Every text's shape is in the atlas and on the device.
    bool testiSulDispositivo(std::span<const TestoGL> testi);
    // A text's raster position (window x, y, depth) and whether it is valid.
    struct PostoTesto {
        std::array<float, 3> xyz{};
        bool valido = false;
    };
    std::vector<PostoTesto> postiTesti(std::span<const TestoGL> testi);
    std::unique_ptr<AtlanteTesti> atlante;
    // A sphere with the lighting already set.
    void sferaIlluminata(double x, double y, double z, double r);
    void bandaElastica(bool rettangolo);

    // Font the text images were made with; the cache is emptied when it changes.
    FontTela fontApplicato;
    bool fontValido = false;
    QHash<QByteArray, QImage> immaginiTesti;
    qsizetype byteTesti = 0;
    bool conservaImmagine(const QByteArray& chiave, const QImage& img);
    // The display list of a sphere of radius r with `spicchi` slices and
    // stacks in the current context (0 when none can be made).
    unsigned listaSfera(double r, int spicchi);
    // The radius in pixels on screen of a sphere of radius r at (x, y, z);
    // 0 when a point does not project.
    double raggioPixel(double x, double y, double z, double r) const;
    struct ListaSfera {
        double raggio;
        int spicchi;
        unsigned lista;
    };
    std::vector<ListaSfera> listeSfere;
    const void* contestoSfere = nullptr;
    // The spheres' program of the current context, made at its first use
    // (null when the device cannot make it).
    QOpenGLShaderProgram* programmaSfere();
    std::unique_ptr<QOpenGLShaderProgram> programma;
    const void* contestoProgramma = nullptr;
    bool programmaMancante = false;
};

// The OpenGL state of a window, from the panel's initialisation.
void inizializzaGL(FDCOGL& d);
// From the panel's resize.
void ridimensionaVista(FDCOGL& d);
// Builds the projection from the view state and loads it.
void impostaProiezione(FDCOGL& d);
