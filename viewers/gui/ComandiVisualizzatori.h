#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "foundations/UtilFile.h"
#include "foundations/gui/ArraysDispositivo.h"
#include "foundations/gui/FDCOGL.h"
#include "viewers/ScenaDominio.h"
#include "viewers/VistaDominio.h"

class QAction;
class QColor;
class QIcon;
class QLabel;
class QPalette;
class QWidget;

// What the domain and moment-curvature viewers share in their windows: the
// commands of their menus and tool bars, the coloured labels of the panel and
// the replay of a scene on the OpenGL device.

enum GruppoComando { kFile, kOpzioni, kVista };
struct ComandoDominio {
    int tag;
    int chiave;
    const char* didascalia;  // the caption when the string table lacks the key
    const char* menu;
    const char* pulsante;
    GruppoComando gruppo;
    const char* scorciatoia;
    bool nascosto;
};
// Every command of the viewers' menus and tool bars, in menu order.
std::span<const ComandoDominio> comandiVisualizzatore();

// Caption key + 0 and hint key + 1, each from the string table when it holds
// the key; otherwise the built-in caption, and as hint the caption without
// its accelerator, so a missing text never raises the missing-key error.
void impostaVociComando(const ComandoDominio& c, QAction* menu, QAction* pulsante);
// The file, image, option and close commands (the rest are view commands or toggles).
bool eComandoFile(int tag);
// The label's text in its verdict colour, darkened (or lightened on a dark
// desktop) just enough to read against the panel: contrast ratio >= 4.5
// with a margin.
void coloraEtichetta(QLabel* l, const TestoPannello& t);
// Contrast ratio of two colours (relative luminances, 1 .. 21).
double rapportoContrasto(const QColor& a, const QColor& b);
// The colour moved toward black or white until it reads on the background.
QColor coloreLeggibile(const QColor& colore, const QColor& sfondo);
// The read-only fields: black text on light yellow whatever the desktop.
QPalette paletteLettura();
// The tool button's picture: a short sign of the command drawn in the
// palette's button-text colour.
QIcon iconaComando(int tag, const QPalette& palette);
QLabel* nuovaEtichetta(QWidget* genitore);
void coloreSfondoGL(Colore c);
// A scene made ready for the device once, for all the paints that draw it:
// the lines and the points in runs of one line type and width or one size
// (a run of several colours gives each vertex its element's colour), their
// vertices in single precision in one array, and the blocks of spheres and
// texts that follow one another. No run or block goes across the readout
// point's place.
struct ScenaPreparata {
    enum class Passo : std::uint8_t { Linee, Punti, Polilinee, Blocco, Elemento };
    struct Tratto {
        Passo passo;
        bool colori;          // lines or points of several colours: each vertex in its own
        std::size_t primo;    // index of the first element
        std::size_t fine;     // one past the last element
        std::size_t vertice;  // runs: the first vertex in `vertici` (polylines: the first in `primi`)
        std::size_t numero;   // runs: the vertices (polylines: the polylines)
        bool operator==(const Tratto&) const = default;
    };
    std::vector<Tratto> tratti;
    std::vector<float> vertici;
    // The colour of each vertex (r, g, b, a), for the runs of several colours.
    std::vector<std::uint8_t> colori;
    // Runs of solid polylines: polyline k starts at vertex primi[k] of
    // `vertici` and has conte[k] vertices.
    std::vector<int> primi, conte;
    // The blocks' spheres in order: a block's are its `numero` from `vertice`.
    std::vector<FDCOGL::SferaGL> sfere;
    // How many vertices and spheres the scene has (kept when the arrays go).
    std::size_t numeroVertici = 0, numeroSfere = 0;
    // The vertices and the spheres once on the device (`portaSulDispositivo`):
    // the paints draw them from there, and the copies above are let go.
    std::unique_ptr<VerticiDispositivo> verticiSulDispositivo;
    std::unique_ptr<SfereDispositivo> sfereSulDispositivo;
};
ScenaPreparata preparaScena(const ScenaDominio& scena);
// The runs and blocks made again for a scene whose elements changed only in
// their widths (another combination), its vertices, colours and spheres
// kept where they are; false, and nothing changed, when the scene's
// vertices or spheres are not those kept.
bool ripartisci(const ScenaDominio& scena, ScenaPreparata& p);
// The scene's vertices, and its spheres where the device can draw them
// without facets, into buffers of the current context, for a scene kept
// for many paints.
void portaSulDispositivo(FDCOGL& d, ScenaPreparata& p);
// The scene can be drawn in the current context (what it holds on a
// device is that context's).
bool disegnabile(const ScenaPreparata& p);
// Told of every scene disegnaScena draws, with its count of elements: what
// a window test counts of its paints (none in the program).
extern std::function<void(std::size_t elementi)> osservatoreDisegni;
// The scene replayed on the device in the order of its list; `inserito`,
// when given, is drawn at the scene's place of the readout point.
void disegnaScena(FDCOGL& d, const ScenaDominio& scena, const ScenaPreparata& preparata,
                  const ElementoScena* inserito = nullptr);
void disegnaScena(FDCOGL& d, const ScenaDominio& scena, const ElementoScena* inserito = nullptr);
// About how many vertices each run of lines or points a light frame keeps.
inline constexpr std::size_t kVerticiFotogrammaLeggero = 5000;
// The light frame of a scene made ready, drawn while the view moves: its
// axes, and its runs of lines and points in the order of its list, each run
// thinned to about `verticiPerTratto` vertices (every so many of its
// polylines, lines or points, each whole: of the 5606 constant-N curves of
// 5000 combinations, one run, about fifty); without its spheres, pixel
// circles and texts. The readout point is drawn at its place.
void disegnaScenaLeggera(FDCOGL& d, const ScenaDominio& scena, const ScenaPreparata& preparata,
                         const ElementoScena* inserito = nullptr,
                         std::size_t verticiPerTratto = kVerticiFotogrammaLeggero);
