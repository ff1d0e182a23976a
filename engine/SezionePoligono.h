#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/LeggeAcciaio.h"
#include "engine/LeggeCls.h"
#include "engine/SezioneStrisce.h"
#include "model/PuntoSez.h"

// The section turned by one inclination of the neutral axis, integrated
// exactly over its outline. Between two consecutive vertex ordinates the
// width of the section is linear in y' and the first moment of its chords
// about y' quadratic; under the parabola-rectangle law the stress is a
// polynomial of degree two in y' on either side of eps_c0, so every piece
// is integrated exactly by three Gauss points. Laying out an inclination
// costs its vertices, not its depth: the strips' cost of a new inclination
// is what the curves of the moment-curvature diagram cannot share.
// The tangent stiffness of the section under a strain plane: the integrals
// of the tangent modulus E_t, E_t x', E_t y', E_t x'^2 and E_t x' y' over
// the concrete and the bars (e is dN/dc).
struct Rigidezza {
    double e = 0.0, ex = 0.0, ey = 0.0, exx = 0.0, exy = 0.0;
};

class SezionePoligono {
  public:
    // Only the parabola-rectangle law has a closed form here.
    static bool esatta(const LeggeCls& cls) { return cls.tipo == LeggeCls::Tipo::ParabolaRettangolo; }

    // The outline as SezioneStrisce takes it (a closed list of points: the
    // outer contour and the holes reached along bridge sides), and the bars.
    // senso: the outline's sense when it is known for every inclination
    // (sensoPerOgniGiro), else worked out from the outline given.
    void prepara(std::span<const PuntoSez> contorno, std::span<const PuntoSez> ferri,
                 std::span<const double> aree, std::optional<bool> senso = std::nullopt);
    // The sense (true counter-clockwise) that the outline given, turned about
    // (x0, y0) by any inclination as coordinateRuotateVettore turns it, is
    // found to have when laid out: known when the signed area of the points
    // less (x0, y0) lies beyond what the roundings of the turn and of the
    // sums can move (every turned outline then sums to its sign); none when
    // it does not, or when the points are not finite.
    static std::optional<bool> sensoPerOgniGiro(std::span<const PuntoSez> punti, double x0, double y0);
    // Resultant of the strain plane over concrete (parabola-rectangle law)
    // and bars, the bars' areas not taken off the concrete, with the tangent
    // stiffness; NaN when the plane is not finite.
    Risultante integra(const PianoDeformazione& piano, const LeggeCls& cls, const LeggeAcciaio& acciaio,
                       Rigidezza& rigidezza) const;
    // The same with dN/dc only (the same numbers, without the moments of
    // the stiffness).
    Risultante integra(const PianoDeformazione& piano, const LeggeCls& cls, const LeggeAcciaio& acciaio,
                       double& dn) const;
    // The moments of the tangent stiffness alone (ex, ey, exx, exy: the
    // same numbers as the first integra's) into rigidezza, its e left as it
    // is: a search that asks for the resultant first and finds it close
    // enough does without them.
    void momentiRigidezza(const PianoDeformazione& piano, const LeggeCls& cls, const LeggeAcciaio& acciaio,
                          Rigidezza& rigidezza) const;

    std::size_t numFerri() const { return ferri.size(); }

    // The integration's and the layout's sums four at a time (AVX2), where
    // the processor has it: the same numbers as the two-at-a-time form.
    static bool largheDisponibili();
    // The form the objects laid out from now on take (the four-wide one only
    // where available); gives the form chosen before. Every thread's choice.
    static bool usaLarghe(bool si);
    static bool largheInUso();

    // Extremes: the outline's and the lowest bar's ordinate (the lowest
    // fibre when there are no bars).
    double yMin = 0.0;
    double yMax = 0.0;
    double yFerroMin = 0.0;

  private:
    // What an integration sums: the resultant with the whole stiffness, the
    // resultant with dN/dc, or the moments of the stiffness alone.
    enum class Somme { Tutte, Risultante, Rigidezza };
    template <Somme somme>
    Risultante integraPiano(const PianoDeformazione& piano, const LeggeCls& cls, const LeggeAcciaio& acciaio,
                            Rigidezza& rigidezza) const;
    template <Somme somme>
    Risultante integraLarghe(const PianoDeformazione& piano, const LeggeCls& cls, const LeggeAcciaio& acciaio,
                             Rigidezza& rigidezza) const;
    template <Somme somme, bool quattro>
    Risultante integraCon(const PianoDeformazione& piano, const LeggeCls& cls, const LeggeAcciaio& acciaio,
                          Rigidezza& rigidezza) const;
    // Bands are laid out when an integration first needs them, their second
    // moments (r0 ... r3) when one first needs those: the object is one
    // thread's, like the arrays it points into.
    void preparaFasce(std::size_t da, std::size_t a, bool conMomenti) const;
    // Which sums of a band a layout works out: all, all but the second
    // moments, the second moments alone (of bands laid out without them).
    enum class Strato { Tutto, Base, Momenti };
    // The bands [da, a), none laid out yet in that stratum.
    template <Strato strato>
    void stendiFasce(std::size_t da, std::size_t a) const;
    // The same compiled for AVX2 (no FMA) where the four-wide form runs.
    template <Strato strato>
    void stendiLarghe(std::size_t da, std::size_t a) const;
    template <Strato strato>
    void stendiCon(std::size_t da, std::size_t a) const;
    static bool areaPositiva(std::span<const PuntoSez> contorno);
    // prepara's end once the quotes and the ranks are set.
    void concludi(std::span<const PuntoSez> contorno, std::optional<bool> senso);
    // The section between two vertex ordinates, in u = y' - ym: width
    // b0 + b1 u, first moment of the chord about y' q0 + q1 u + q2 u^2, its
    // second moment r0 + r1 u + r2 u^2 + r3 u^3.
    // The sums b0 and b1, q0 and q1, q2 and r0, r1 and r2 side by side: the
    // layout adds to them two at a time.
    struct Fascia {
        double y0 = 0.0, y1 = 0.0, ym = 0.0;
        double b0 = 0.0, b1 = 0.0;
        double q0 = 0.0, q1 = 0.0, q2 = 0.0;
        double r0 = 0.0, r1 = 0.0, r2 = 0.0, r3 = 0.0;
    };
    std::vector<std::size_t> ordine;  // the vertices by ordinate
    std::vector<std::size_t> rango;   // each vertex's ordinate in quote
    std::vector<double> chiavi;       // the ordinates in that order, while the order is rebuilt
    std::vector<double> quote;        // the vertices' ordinates, sorted, each once
    std::vector<long long> inizi;     // -1 where ordine[k] starts a quote, else 0
    mutable std::vector<Fascia> fasce;  // laid out on [fascePronteDa, fascePronteA) only
    mutable std::size_t fascePronteDa = 0, fascePronteA = 0;
    // The second moments on [momentiDa, momentiA), within those.
    mutable std::size_t momentiDa = 0, momentiA = 0;
    std::span<const PuntoSez> lati;
    bool antiorario = false;
    bool ordinateNumeri = false;  // no ordinate of the outline is not a number
    bool larghe = false;  // the four-wide form, chosen when laid out
    std::span<const PuntoSez> ferri;
    std::span<const double> aree;
};
