#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundations/Punti.h"
#include "foundations/UtilFile.h"

// The primitives a domain scene is drawn with; the window replays them on its
// OpenGL device in the order of the list.
enum class PrimitivaScena : std::uint8_t {
    Assi,           // the device's axes and grid (AssiScena of the scene)
    Punto,          // a point of `misura` pixels at a
    Linea,          // a line from a to b
    Sfera,          // a sphere of radius `misura` at a
    CerchioPixel,   // a circle of `misura` pixels radius around a
    TestoOffset,    // `testo` at a shifted by (dx, dy) pixels
    TestoSpostato,  // `testo` at a shifted right by the projected length `misura`
    Polilinea,      // lines through the points `polilinea` names in the scene's list
};

// One primitive. A scene holds hundreds of thousands of them (a line per
// step of every combination's curve), so the record is kept small: the
// texts live in the scene's own list and the element holds their index.
struct ElementoScena {
    PrimitivaScena tipo = PrimitivaScena::Punto;
    // Lines: 0 solid, 3 dash-dot. Offset texts: which of their window
    // coordinates the paint keeps inside the view (kTestoNellaVistaX, ...Y).
    std::uint8_t tipoLinea = 0;
    std::uint16_t spessore = 1;
    Colore colore = 0;  // pen colour; for texts the text colour
    Punto3D a;
    Punto3D b;
    double misura = 0;
    float dx = 0, dy = 0;
    std::uint32_t testo = kSenzaTesto;  // index into ScenaDominio::testi
    std::uint32_t polilinea = 0;        // index into ScenaDominio::polilinee

    static constexpr std::uint32_t kSenzaTesto = 0xFFFFFFFF;
    // A scale's values stay readable whatever part of the scene the view
    // shows: an offset text moved across (X) or up and down (Y) as far as
    // needed to lie wholly inside the view.
    static constexpr std::uint8_t kTestoNellaVistaX = 1;
    static constexpr std::uint8_t kTestoNellaVistaY = 2;
};

// What the device is told before the scene: grid, steps, limits and scale of
// the axes, the arrow size, the plane and the axis names.
struct AssiScena {
    bool vediGriglia = true;
    bool vediNumeriGriglia = true;
    double passoGriglia[3] = {};
    double limitiAssi[6] = {};  // in the order of the device's grid limits (LimiteGriglia)
    double scalaAssi[3] = {1, 1, 1};
    double dimensioneFreccia = 0;
    int piano = 0;  // 0 XY (3-D and Mx-My), 1 N-Mx, 2 N-My
    std::string nomi[3];
    Colore colore = 0;
};

struct ScenaDominio {
    Colore sfondo = 0xFFFFFF;
    AssiScena assi;
    std::vector<ElementoScena> elementi;
    std::vector<std::string> testi;
    // The points of the polylines, one after the other, and where each
    // polyline's points are in that list. A curve of sixty steps is one
    // element and its points, not sixty elements of two points each.
    struct Tratto {
        std::uint32_t primo = 0;
        std::uint32_t conta = 0;
    };
    std::vector<Punto3D> vertici;
    std::vector<Tratto> polilinee;
    // Where the readout point goes in the list (a window that keeps the
    // scene while the pointer moves draws it there itself).
    std::size_t posizioneLettura = static_cast<std::size_t>(-1);
    // The combination drawn as the current one (thicker), and the runs of
    // elements each combination's lines take their width from, so another
    // current combination can be set without building the scene again.
    struct TrattoCombinazione {
        int combinazione;
        std::uint32_t da, a;
    };
    int combinazione = -1;
    std::vector<TrattoCombinazione> trattiCombinazioni;

    // The text of a text element (empty for any other).
    const std::string& testo(const ElementoScena& e) const;
    // Appends an element; a text goes into the list of texts.
    void aggiungi(ElementoScena e, std::string t = {});
    // Appends a polyline through `punti` with the pen of `e` (nothing for
    // fewer than two points).
    void aggiungiPolilinea(ElementoScena e, std::span<const Punto3D> punti);
    // The points of a polyline element (empty for any other).
    std::span<const Punto3D> puntiPolilinea(const ElementoScena& e) const;
    // Calls `fai(a, b)` for each segment of a line or polyline element, in order.
    template <class F>
    void segmenti(const ElementoScena& e, F&& fai) const {
        if (e.tipo == PrimitivaScena::Linea) fai(e.a, e.b);
        const std::span<const Punto3D> p = puntiPolilinea(e);
        for (std::size_t j = 1; j < p.size(); ++j) fai(p[j - 1], p[j]);
    }
    // Empties the scene and keeps its storage for the next build.
    void svuota();
};

// At most this many grid steps along a half-axis. The settings allow a step
// of 0.1 with limits of 10 000 000 (a hundred million lines, each with its
// number, on a few hundred pixels); a step that fine is drawn at the least
// multiple of it (1, 2 or 5 times a power of ten) that keeps within this.
// The defaults draw about 10 and 20 steps.
inline constexpr double kMassimoPassiGriglia = 200.0;
// The grid step drawn for `passo` over a half-axis of `estensione`.
double passoGrigliaDisegnato(double passo, double estensione);

// True when the value has no fractional part.
bool eIntero(double v);
