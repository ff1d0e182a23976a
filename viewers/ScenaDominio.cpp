/*
 * Builds a flat display list of points, lines, spheres, pixel circles, texts and polylines for one
 * view of a strength domain, with grid and axis settings kept beside it. ScenaDominio keeps the
 * elements in one vector and their texts and polyline vertices in side arrays that the elements
 * point into by index. VistaDominio::costruisciScena clears the scene, reserves room from an
 * estimate, and emits the body for tipoDominio (0 a three-axis view, 1 the Mx-My plane, 2 and 3
 * the N-Mx and N-My cuts). A shared tail then adds the readout point, the tension and compression
 * lines, and each combination's spheres and check lines. Each combination's elements are recorded
 * as index ranges, so cambiaCombinazione can move the highlight by rewriting widths instead of
 * rebuilding, where soloSpessoriCombinazione allows it.
 */
#include "viewers/ScenaDominio.h"

#include <algorithm>
#include <cmath>

#include "foundations/FormatoNumeri.h"
#include "foundations/Processori.h"
#include "foundations/Unita.h"
#include "engine/GrigliaDominio.h"
#include "viewers/VistaDominio.h"

// The comparison is exact, which works for k / colonneDominio when k is a whole multiple. For
// example, with 4 columns, k = 8 gives 2.0 and true, while k = 6 gives 1.5 and false.
bool eIntero(double v) {
    return parteFrazionaria(v) == 0.0;
}

// An index past the end of testi gives a reference to a static empty string, so the result is a
// valid reference for any element.
const std::string& ScenaDominio::testo(const ElementoScena& e) const {
    static const std::string vuoto;
    return e.testo < testi.size() ? testi[e.testo] : vuoto;
}

// Only the two text kinds keep t; their index is the size of testi before the push. Other kinds
// drop t and keep e.testo as passed.
void ScenaDominio::aggiungi(ElementoScena e, std::string t) {
    if (e.tipo == PrimitivaScena::TestoOffset || e.tipo == PrimitivaScena::TestoSpostato) {
        e.testo = static_cast<std::uint32_t>(testi.size());
        testi.push_back(std::move(t));
    }
    elementi.push_back(e);
}

// Fewer than two points add nothing, not even the element. Points are appended to the shared
// vertici array, and the Tratto records where they start and how many there are. For example, with
// 10 vertices already stored, 4 points give {10, 4} and leave 14 vertices.
void ScenaDominio::aggiungiPolilinea(ElementoScena e, std::span<const Punto3D> punti) {
    if (punti.size() < 2) return;
    e.tipo = PrimitivaScena::Polilinea;
    e.polilinea = static_cast<std::uint32_t>(polilinee.size());
    polilinee.push_back(
        {static_cast<std::uint32_t>(vertici.size()), static_cast<std::uint32_t>(punti.size())});
    vertici.insert(vertici.end(), punti.begin(), punti.end());
    elementi.push_back(e);
}

// Returns an empty span for a non-polyline or an index out of range. The span views vertici
// directly, so appending to vertici can leave it dangling.
std::span<const Punto3D> ScenaDominio::puntiPolilinea(const ElementoScena& e) const {
    if (e.tipo != PrimitivaScena::Polilinea || e.polilinea >= polilinee.size()) return {};
    const Tratto& t = polilinee[e.polilinea];
    return std::span<const Punto3D>(vertici).subspan(t.primo, t.conta);
}

// Restores the defaults: a white background, default axes, no current combination (-1), and
// posizioneLettura set to the largest size_t.
void ScenaDominio::svuota() {
    sfondo = 0xFFFFFF;
    assi = AssiScena{};
    elementi.clear();
    testi.clear();
    vertici.clear();
    polilinee.clear();
    posizioneLettura = static_cast<std::size_t>(-1);
    combinazione = -1;
    trattiCombinazioni.clear();
}

// Returns passo unchanged when it is not positive (the negated test also catches NaN) or already
// gives at most kMassimoPassiGriglia steps. Otherwise it tries multipliers 1, 2, 5, 10, 20, 50 and
// so on, and returns the first that fits. For example, with a limit of 50, passo 1 and extent 400
// give ratios 400, 200, 80, then 40 at ×10, so the result is 10.
double passoGrigliaDisegnato(double passo, double estensione) {
    if (!(passo > 0.0) || !(estensione / passo > kMassimoPassiGriglia)) return passo;
    for (double decade = 1.0;; decade *= 10.0)
        for (const double fattore : {1.0, 2.0, 5.0})
            if (estensione / (passo * fattore * decade) <= kMassimoPassiGriglia)
                return passo * fattore * decade;
}

// Both M axes share one step from passoM, bounded by extent a; N uses passoN and extent b. The
// second pair of limits runs from a down to -a. The z scale 1/rapportoMN matches the division
// applied to each point's N, so points and the N axis line up. piano maps tipoDominio 2 to 1, 3 to
// 2, and anything else to 0.
void ImpostazioniDominio::impostaAssiScena(AssiScena& assi, double estensioneM, double estensioneN) const {
    const double a = forzaUtenteBase(estensioneM), b = forzaUtenteBase(estensioneN);
    assi.vediGriglia = vediGriglia != 0;
    assi.vediNumeriGriglia = vediNumeriGriglia != 0;
    assi.passoGriglia[0] = assi.passoGriglia[1] = passoGrigliaDisegnato(forzaUtenteBase(passoM), a);
    assi.passoGriglia[2] = passoGrigliaDisegnato(forzaUtenteBase(passoN), b);
    const double limiti[6] = {-a, a, a, -a, -b, b};
    std::copy(limiti, limiti + 6, assi.limitiAssi);
    assi.scalaAssi[2] = 1.0 / rapportoMN;
    assi.piano = tipoDominio == 2 ? 1 : tipoDominio == 3 ? 2 : 0;
    assi.colore = coloreAssi;
}

namespace {

constexpr Colore kRosso = 0x0000FF;
constexpr Colore kVerde = 0x008000;
constexpr Colore kBlu = 0xFF0000;
constexpr Colore kColoreReadout = 0x800080;
// nelPianoVista tolerances: spheres are drawn only when the out-of-plane moment is under 0.00001,
// and check marks when it is under 1.0.
constexpr double kTolleranzaSfere = 0.00001;
constexpr double kTolleranzaVerifiche = 1.0;
// Sphere radii are the scene extent over 60 for S and over 100 for R, and labels sit at 1.05 radii
// from the centre. For example, an extent of 300 gives rS = 5 with its label at 5.25.
constexpr double kDivisoreSferaS = 60.0;
constexpr double kDivisoreSferaR = 100.0;
constexpr double kSpostamentoSfera = 1.05;
constexpr double kDivisoreFreccia = 30.0;
// Seeds for the running minimum and maximum of the moment in the cut views, and for the curve
// bounds in lineeEccentricita.
constexpr double kEstremoIniziale = 1e9;
constexpr double kEstremoEcc = 1e20;
// The constant-N curves are made on at most kMassimoFili threads, in pieces
// of about kLineePerFilo lines.
constexpr std::size_t kMassimoFili = 8;
constexpr std::size_t kLineePerFilo = 32768;

// The list being filled, with the pen state of the device it stands for.
struct Costruttore {
    ScenaDominio& s;
    int tipoLinea = 0;
    int spessore = 1;

    void stile(int tipo, int larghezza) {
        tipoLinea = tipo;
        spessore = larghezza;
    }
    ElementoScena elemento(PrimitivaScena tipo, const Punto3D& a, Colore c) const {
        ElementoScena e;
        e.tipo = tipo;
        e.a = a;
        e.colore = c;
        e.tipoLinea = static_cast<std::uint8_t>(tipoLinea);
        e.spessore = static_cast<std::uint16_t>(spessore);
        return e;
    }
    void punto(const Punto3D& p, double dimensione, Colore c) {
        ElementoScena e = elemento(PrimitivaScena::Punto, p, c);
        e.misura = dimensione;
        s.elementi.push_back(e);
    }
    void linea(const Punto3D& a, const Punto3D& b, Colore c) {
        ElementoScena e = elemento(PrimitivaScena::Linea, a, c);
        e.b = b;
        s.elementi.push_back(e);
    }
    void sfera(const Punto3D& p, double r, Colore c) {
        ElementoScena e = elemento(PrimitivaScena::Sfera, p, c);
        e.misura = r;
        s.elementi.push_back(e);
    }
    void cerchio(const Punto3D& p, double rPixel, Colore c) {
        ElementoScena e = elemento(PrimitivaScena::CerchioPixel, p, c);
        e.misura = rPixel;
        s.elementi.push_back(e);
    }
    void testo(const Punto3D& p, double dx, double dy, std::string t, Colore c) {
        ElementoScena e = elemento(PrimitivaScena::TestoOffset, p, c);
        e.dx = static_cast<float>(dx);
        e.dy = static_cast<float>(dy);
        s.aggiungi(e, std::move(t));
    }
    // An offset text moved as far as needed to lie wholly inside the view.
    void testoNellaVista(const Punto3D& p, double dx, double dy, std::string t, Colore c) {
        testo(p, dx, dy, std::move(t), c);
        // The flags overwrite the line-type field of the text element just added.
        s.elementi.back().tipoLinea = ElementoScena::kTestoNellaVistaX | ElementoScena::kTestoNellaVistaY;
    }
    void testoSpostato(const Punto3D& p, double spostamento, std::string t, Colore c) {
        ElementoScena e = elemento(PrimitivaScena::TestoSpostato, p, c);
        e.misura = spostamento;
        s.aggiungi(e, std::move(t));
    }
    // The elements from `da` on are combination i's, in its width.
    void tratto(int i, std::size_t da) {
        if (s.elementi.size() > da)
            s.trattiCombinazioni.push_back(
                {i, static_cast<std::uint32_t>(da), static_cast<std::uint32_t>(s.elementi.size())});
    }
    // The axes element carries only the axis colour; the axis layout itself lives in s.assi.
    void assi() {
        ElementoScena e;
        e.tipo = PrimitivaScena::Assi;
        e.colore = s.assi.colore;
        s.elementi.push_back(e);
    }
};

}  // namespace

// Builds into a fresh scene and returns it by value.
ScenaDominio VistaDominio::costruisciScena(bool readoutVisibile) {
    ScenaDominio scena;
    costruisciScena(scena, readoutVisibile);
    return scena;
}

// A capacity estimate only; the vector still grows past it if the estimate is low. For example,
// with 2 rows and 9 columns of grid points, griglia = 3 × 9 = 27, and showing points and meridians
// gives 27 × 3 = 81. Each shown combination adds twice its curve length plus 16, and 64 more is
// added as slack.
std::size_t VistaDominio::elementiPrevisti() const {
    const GrigliaDominio& g = *dominio;
    const std::size_t griglia = static_cast<std::size_t>(g.righeDominio + 1) *
                                static_cast<std::size_t>(g.colonneDominio * kNumCampi + 1);
    // Per grid point a point and its text, a field mark and its text, a meridian step.
    std::size_t n = griglia * ((vediPunti ? 2 : 0) + (vediMeridiani ? 1 : 0)) +
                    (vediCampi ? static_cast<std::size_t>(g.righeDominio + 1) * (kNumCampi + 1) * 3 : 0) +
                    2 * curvaNrd.size() + 64;
    // Without actions, no per-combination elements are emitted.
    if (!azioniPresenti) return n;
    for (std::size_t i = 0; i < combinazioni.size(); ++i) {
        if (!combinazioneMostrata(static_cast<int>(i))) continue;
        // The constant-N curve (and its points in the Mx-My view), the
        // eccentricity lines, the spheres or circles with their texts and
        // the check's lines.
        n += 2 * combinazioni[i].curvaNS.size() + 8 + 8;
    }
    return n;
}

void VistaDominio::aggiungiCurveNCost(ScenaDominio& scena, std::size_t fili) const {
    // Where each combination's lines go: after those of the combinations
    // before it, a line for each step of its curve. The threads fill the
    // places of their combinations, so the list is the one made in order.
    const std::size_t numero = combinazioni.size();
    // inizio[i] is where combination i's lines start. For example, starting at 100, with
    // combination 0 shown at 5 points (4 lines), combination 1 hidden, and combination 2 having a
    // single point, inizio is {100, 104, 104, 104}.
    std::vector<std::size_t> inizio(numero + 1, scena.elementi.size());
    for (std::size_t i = 0; i < numero; ++i) {
        const std::size_t punti = combinazioni[i].curvaNS.size();
        inizio[i + 1] = inizio[i] + (combinazioneMostrata(static_cast<int>(i)) && punti > 1 ? punti - 1 : 0);
    }
    // Pieces of about kLineePerFilo lines, each taken whole by one thread.
    std::vector<std::size_t> pezzi{0};
    // A piece closes once it holds at least kLineePerFilo lines, or at the last combination.
    // Boundaries are combination indices, so one combination larger than the limit forms a piece
    // by itself.
    for (std::size_t i = 0; i < numero; ++i)
        if (inizio[i + 1] - inizio[pezzi.back()] >= kLineePerFilo || i + 1 == numero) pezzi.push_back(i + 1);
    const std::size_t quanti = pezzi.size() - 1;
    // Uses the requested thread count, or else the available processors capped at kMassimoFili,
    // clamped between 1 and the number of pieces. With no combinations, quanti is 0 and n is 1.
    const std::size_t n = std::clamp<std::size_t>(
        fili > 0 ? fili : std::min<std::size_t>(processoriDisponibili(), kMassimoFili), 1,
        std::max<std::size_t>(quanti, 1));
    // The lines' storage, reserved and not yet used, is written first on the
    // threads (a fresh page's first write is a fault, here far dearer than the
    // fill): the list's own growth, on this thread, then finds it there.
    if (n > 1 && scena.elementi.capacity() >= inizio[numero])
        scriviPrima(scena.elementi.data() + inizio[0], (inizio[numero] - inizio[0]) * sizeof(ElementoScena),
                    n);
    // Default-constructed slots; every one up to inizio[numero] is overwritten by riempi.
    scena.elementi.resize(inizio[numero]);
    ElementoScena* elementi = scena.elementi.data();
    // Each line's start reuses the previous line's end, so each curve point is converted once.
    // Combination i fills exactly inizio[i + 1] - inizio[i] slots, using curva[0] through
    // curva[linee].
    const auto riempi = [&](std::size_t i) {
        ElementoScena e;
        e.tipo = PrimitivaScena::Linea;
        e.spessore = static_cast<std::uint16_t>(static_cast<int>(i) == combCorrente ? 2 : 1);
        e.colore = coloreCurveNCost;
        // As curvaNSVista, without a list of its own for each combination.
        const auto inVista = [this](const PuntoDominio& p) {
            return Punto3D{mxDaInterno(p.x), myDaInterno(p.y), nDaInterno(p.z) / rapportoMN};
        };
        const auto& curva = combinazioni[i].curvaNS;
        ElementoScena* dove = elementi + inizio[i];
        const std::size_t linee = inizio[i + 1] - inizio[i];
        for (std::size_t k = 1; k <= linee; ++k) {
            e.a = k == 1 ? inVista(curva.front()) : e.b;
            e.b = inVista(curva[k]);
            *dove++ = e;
        }
    };
    // Work is handed out through the shared atomic counter: each call claims the next unclaimed
    // piece until none remain. Pieces cover disjoint element ranges, so the writes never overlap.
    suFili(n, quanti, [&](std::atomic<std::size_t>& prossima) {
        for (std::size_t p = prossima++; p < quanti; p = prossima++)
            for (std::size_t i = pezzi[p]; i < pezzi[p + 1]; ++i) riempi(i);
    });
    // Ranges are recorded on this thread after the fill, in combination order, and only for
    // combinations with at least one line.
    for (std::size_t i = 0; i < numero; ++i)
        if (inizio[i + 1] > inizio[i])
            scena.trattiCombinazioni.push_back({static_cast<int>(i), static_cast<std::uint32_t>(inizio[i]),
                                                static_cast<std::uint32_t>(inizio[i + 1])});
}

void VistaDominio::costruisciScena(ScenaDominio& scena, bool readoutVisibile, std::size_t fili) {
    scena.svuota();
    scena.sfondo = coloreSfondo;
    Costruttore c{scena};
    const GrigliaDominio& g = *dominio;
    // With an unusable grid, the scene stays cleared with only its background set.
    if (g.righeDominio < 0 || g.colonneDominio < 1 || g.grigliaDominio.empty()) return;
    scena.elementi.reserve(elementiPrevisti());
    // Records which combination is drawn wide, so cambiaCombinazione and togliCombinazioneCorrente
    // know what to undo.
    scena.combinazione = combCorrente;
    calcolaEstremi();
    impostaEtichetteAssi();
    const double rap = rapportoMN;
    AssiScena& assi = scena.assi;
    impostaAssiScena(assi, estensioneM, estensioneN);
    // The arrow size is Nrd in view units, over rap, over 30.
    assi.dimensioneFreccia = nDaInterno(nrd) / rap / kDivisoreFreccia;

    // The largest extent over the M axes and the rap-scaled N axis; it sets the sphere radii
    // below.
    const double* e = estremiDominio;
    const double estensione =
        std::max({e[0], e[2], std::fabs(e[1]), std::fabs(e[3]), e[4] / rap, std::fabs(e[5]) / rap});
    // Each row has ultimaColonna + 1 points, from k = 0 to ultimaColonna inclusive.
    const int ultimaColonna = g.colonneDominio * kNumCampi;
    const auto dominio = [&](int r, int k, bool aux) {
        Punto3D p;
        if (aux)
            g.puntoDominioAux(r, k, p.x, p.y, p.z);
        else
            g.puntoDominio(r, k, p.x, p.y, p.z);
        return p;
    };
    // modello takes grid points that are already in view units and only divides N by rap; vista
    // first converts internal units and then divides.
    const auto modello = [rap](Punto3D p) { return Punto3D{p.x, p.y, p.z / rap}; };
    const auto vista = [this, rap](double mx, double my, double n) {
        return Punto3D{mxDaInterno(mx), myDaInterno(my), nDaInterno(n) / rap};
    };
    const std::string mx = etichettaMx, my = etichettaMy;
    const int numero = static_cast<int>(combinazioni.size());
    // The constant-N curves and the minimum-eccentricity limit lines.
    const auto curveNCost = [&](bool curve) {
        if (curve && azioniPresenti) {
            aggiungiCurveNCost(scena, fili);
            // The pen as the last combination shown left it.
            for (int i = numero - 1; i >= 0; --i)
                if (combinazioneMostrata(i)) {
                    c.stile(0, i == combCorrente ? 2 : 1);
                    break;
                }
        }
        if (vediEccentricita && azioniPresenti)
            for (int i = 0; i < numero; ++i) {
                if (!combinazioneMostrata(i)) continue;
                c.stile(0, i == combCorrente ? 2 : 1);
                const std::size_t da = scena.elementi.size();
                for (const auto& [p, q] : lineeEccentricita(i)) c.linea(p, q, coloreEccentricita);
                c.tratto(i, da);
            }
    };

    if (tipoDominio == 0) {
        assi.nomi[0] = mx;
        assi.nomi[1] = my;
        assi.nomi[2] = "N";
        c.assi();
        // Per row: a point at each column, a field mark wherever k / colonneDominio is whole, and
        // a meridian segment joining consecutive points.
        for (int r = 0; r <= g.righeDominio; ++r) {
            Punto3D precedente;
            for (int k = 0; k <= ultimaColonna; ++k) {
                const Punto3D d = dominio(r, k, false);
                const Punto3D p = modello(d);
                if (vediPunti) {
                    c.punto(p, 3, kRosso);
                    if (vediValori)
                        c.testo(p, 5, -10,
                                formattaC("%s=%.2f; %s=%.2f; N=%.2f", mx.c_str(), d.x, my.c_str(), d.y, d.z), kRosso);
                }
                // For example, with 4 columns, k = 8 marks field 2. Field 0's short label has
                // offset 0, and every other field's has offset 10.
                const double indice = static_cast<double>(k) / g.colonneDominio;
                if (vediCampi && (k == 0 || eIntero(indice))) {
                    const int n = static_cast<int>(indice);
                    c.punto(p, 5, coloreCampi);
                    if (vediValori)
                        c.testo(p, 5, 10,
                                formattaC("(%d) %s=%.2f; %s=%.2f; N=%.2f", n, mx.c_str(), d.x, my.c_str(), d.y, d.z),
                                coloreCampi);
                    else
                        c.testo(p, 5, k == 0 ? 0 : 10, formattaC("%d", n), coloreCampi);
                }
                if (vediMeridiani && k > 0) c.linea(precedente, p, coloreMeridiani);
                precedente = p;
            }
        }
        // Draws the Nrd curve's segments plus a fan of lines from the axis point to each curve
        // point after the first.
        if (vediPianoNrd) {
            const Punto3D asse = vista(asseNrdMx, asseNrdMy, nrd);
            for (std::size_t k = 1; k < curvaNrd.size(); ++k) {
                const Punto3D p0 = vista(curvaNrd[k - 1].x, curvaNrd[k - 1].y, curvaNrd[k - 1].z);
                const Punto3D p1 = vista(curvaNrd[k].x, curvaNrd[k].y, curvaNrd[k].z);
                c.linea(p0, p1, colorePianoNrd);
                c.linea(asse, p1, colorePianoNrd);
            }
            c.testo(asse, 5, 5, formattaC("Nrd=%.2f", nDaInterno(nrd)), kBlu);
        }
        curveNCost(vediCurveNCost != 0);
        c.stile(0, 1);
    } else if (tipoDominio == 1) {
        assi.nomi[0] = mx;
        assi.nomi[1] = my;
        c.assi();
        // nPiano is the current combination's N, or 0 when there are no actions or the current
        // index is out of range.
        nPiano = azioniPresenti && combCorrente >= 0 && combCorrente < static_cast<int>(combinazioni.size())
                     ? combinazioni[static_cast<std::size_t>(combCorrente)].nS
                     : 0.0;
        // In the plane view, the constant-N curves are drawn regardless of vediCurveNCost.
        curveNCost(true);
        if (vediPunti && azioniPresenti)
            for (int i = 0; i < static_cast<int>(combinazioni.size()); ++i) {
                if (!combinazioneMostrata(i)) continue;
                const auto& curva = combinazioni[static_cast<std::size_t>(i)].curvaNS;
                for (std::size_t k = 1; k < curva.size(); ++k) {
                    const Punto3D p{mxDaInterno(curva[k].x), myDaInterno(curva[k].y), nDaInterno(curva[k].z)};
                    c.punto(p, 4, kRosso);
                    if (vediValori)
                        c.testo(p, 5, 10, formattaC("%s=%.2f; %s=%.2f", mx.c_str(), p.x, my.c_str(), p.y), kRosso);
                }
            }
    } else {
        // tipoDominio 2 cuts along Mx and uses aux rows 0–1; otherwise the cut is along My and
        // uses rows 2–3.
        const bool nmx = tipoDominio == 2;
        const std::string& nome = nmx ? mx : my;
        assi.nomi[0] = nmx ? mx : "";
        assi.nomi[1] = nmx ? "" : my;
        assi.nomi[2] = "N";
        c.assi();
        const int prima = nmx ? 0 : 2;
        double massimo = -kEstremoIniziale, minimo = kEstremoIniziale;
        // precedente carries over between the two rows, but no segment joins them because k > 0
        // fails at each row's start.
        Punto3D precedente;
        for (int r = prima; r < prima + 2; ++r)
            for (int k = 0; k <= ultimaColonna; ++k) {
                const Punto3D d = dominio(r, k, true);
                const Punto3D p = modello(d);
                const double m = nmx ? d.x : d.y;
                if (vediPunti) {
                    c.punto(p, 4, kRosso);
                    if (vediValori) c.testo(p, 5, 10, formattaC("N=%.2f; %s=%.2f", d.z, nome.c_str(), m), kRosso);
                }
                const double indice = static_cast<double>(k) / g.colonneDominio;
                if (vediCampi && (k == 0 || eIntero(indice))) {
                    const int n = static_cast<int>(indice);
                    c.punto(p, 6, coloreCampi);
                    if (vediValori)
                        c.testo(p, 5, 10, formattaC("(%d) N=%.2f; %s=%.2f", n, d.z, nome.c_str(), m), coloreCampi);
                    else
                        c.testo(p, 5, k == 0 ? 0 : 10, formattaC("%d", n), coloreCampi);
                    // Lines from the origin mark only the inner field boundaries, skipping fields
                    // 0 and kNumCampi.
                    if (n != 0 && n != kNumCampi) c.linea({}, p, coloreCampi);
                }
                if (vediMeridiani && k > 0) c.linea(precedente, p, coloreMeridiani);
                precedente = p;
                massimo = std::max(massimo, m);
                minimo = std::min(minimo, m);
            }
        // The minimum-eccentricity moments at the compression point's N, turned into view units.
        // Two lines run from the origin to ±x at that height. ecc is |moment / N|, or 0 when N is
        // 0.
        if (vediEccentricita) {
            const double nc = puntoCompressione.z;
            double vx = nc * eccMinMx, vy = nc * eccMinMy;
            inSistemaVista(nc, vx, vy);
            const double z = nDaInterno(nc) / rap;
            const double x = nmx ? mxDaInterno(vx) : myDaInterno(vy);
            const double fuori = nmx ? myDaInterno(vy) : mxDaInterno(vx);
            const double ecc = nc != 0.0 ? std::fabs((nmx ? vx : vy) / nc) : 0.0;
            const Punto3D piu = nmx ? Punto3D{x, fuori, z} : Punto3D{fuori, x, z};
            const Punto3D meno = nmx ? Punto3D{-x, fuori, z} : Punto3D{fuori, -x, z};
            c.linea({}, piu, coloreEccentricita);
            c.linea({}, meno, coloreEccentricita);
            // The labels at the lines' ends, by the domain's edge: kept wholly
            // in view, whatever part of the cut the view shows.
            c.testoNellaVista(piu, -5, 8, formattaC("ecc=%.2f cm", ecc), coloreEccentricita);
            c.testoNellaVista(meno, -5, -12, formattaC("ecc=%.2f cm", ecc), coloreEccentricita);
        }
        // A level line at Nrd spanning the moment range seen over both rows.
        if (vediPianoNrd) {
            const double z = nDaInterno(nrd) / rap;
            const Punto3D da = nmx ? Punto3D{minimo, 0, z} : Punto3D{0, minimo, z};
            const Punto3D a2 = nmx ? Punto3D{massimo, 0, z} : Punto3D{0, massimo, z};
            c.linea(da, a2, colorePianoNrd);
            c.testo(a2, 5, 10, formattaC("Nrd=%.2f", nDaInterno(nrd)), colorePianoNrd);
        }
    }

    // Common tail.
    scena.posizioneLettura = scena.elementi.size();
    if (readoutVisibile && vediEtichetta) scena.elementi.push_back(puntoLettura());
    if (tipoDominio != 1) {
        c.stile(3, 2);
        c.linea({}, vista(puntoTrazione.x, puntoTrazione.y, puntoTrazione.z), kRosso);
        c.linea({}, vista(puntoCompressione.x, puntoCompressione.y, puntoCompressione.z), kRosso);
        c.stile(0, 1);
    }
    // Everything after this point depends on the load combinations.
    if (!azioniPresenti) return;
    // Labels are numbered from 1, so i = 0 gives "S1", with the values appended when vediValori is
    // set.
    const auto etichetta = [&](const char* lettera, int i, const Punto3D& valori) {
        return vediValori ? formattaC("%s%d (%s=%.2f; %s=%.2f; N=%.2f)", lettera, i + 1, mx.c_str(), valori.x,
                                      my.c_str(), valori.y, valori.z)
                          : formattaC("%s%d", lettera, i + 1);
    };
    const auto valoriVista = [this](double x, double y, double n) {
        return Punto3D{mxDaInterno(x), myDaInterno(y), nDaInterno(n)};
    };
    // S spheres are green when the check passes and red otherwise. The R sphere is added only for
    // traced checks that have an R point.
    if (vediSfere) {
        for (int i = 0; i < numero; ++i) {
            const VerificaCombinazione& v = combinazioni[static_cast<std::size_t>(i)];
            if (!combinazioneMostrata(i) || !nelPianoVista(v, kTolleranzaSfere)) continue;
            const Colore colore = verificata(v) ? kVerde : kRosso;
            const double rS = estensione / kDivisoreSferaS;
            const Punto3D s = vista(v.mxS, v.myS, v.nS);
            c.sfera(s, rS, colore);
            c.testoSpostato(s, kSpostamentoSfera * rS, etichetta("S", i, valoriVista(v.mxS, v.myS, v.nS)), colore);
            if (v.tracciaVerifica && haPuntoR(v)) {
                const double rR = estensione / kDivisoreSferaR;
                const Punto3D r = vista(v.mxR, v.myR, v.nR);
                c.sfera(r, rR, coloreCurveNCost);
                c.testoSpostato(r, kSpostamentoSfera * rR, etichetta("R", i, valoriVista(v.mxR, v.myR, v.nR)),
                                coloreCurveNCost);
            }
        }
    }
    // With spheres hidden, the points are shown as 6-pixel circles with labels; with spheres
    // shown, only the lines are added. Without R, r stays at the origin.
    if (vediVerifiche) {
        for (int i = 0; i < numero; ++i) {
            const VerificaCombinazione& v = combinazioni[static_cast<std::size_t>(i)];
            if (!combinazioneMostrata(i) || !nelPianoVista(v, kTolleranzaVerifiche)) continue;
            const bool haR = haPuntoR(v);
            const Punto3D r = haR ? vista(v.mxR, v.myR, v.nR) : Punto3D{};
            const Punto3D s = vista(v.mxS, v.myS, v.nS);
            const bool ok = verificata(v);
            const Colore colore = ok ? kVerde : kRosso;
            c.stile(0, i == combCorrente ? 2 : 1);
            const std::size_t da = scena.elementi.size();
            if (!vediSfere) {
                if (haR) {
                    c.cerchio(r, 6, coloreCurveNCost);
                    c.testo(r, 10, 5, etichetta("R", i, valoriVista(v.mxR, v.myR, v.nR)), coloreCurveNCost);
                }
                c.cerchio(s, 6, colore);
                const Punto3D sv = valoriVista(v.mxS, v.myS, v.nS);
                if (!vediValori)
                    c.testo(s, 10, 5, formattaC("S%d", i + 1), kRosso);
                else if (tipoDominio == 2)
                    c.testo(s, 10, 5, formattaC("S%d (N=%.2f; %s=%.2f)", i + 1, sv.z, mx.c_str(), sv.x), colore);
                else if (tipoDominio == 3)
                    c.testo(s, 10, 5, formattaC("S%d (N=%.2f; %s=%.2f)", i + 1, sv.z, my.c_str(), sv.y), colore);
                else
                    c.testo(s, 10, 5, etichetta("S", i, sv), colore);
            }
            if (v.tracciaVerifica) {
                if (ok) {
                    c.linea(s, r, kVerde);
                    c.linea(vista(v.centroMx, v.centroMy, v.nS), s, kRosso);
                } else {
                    c.linea(r, s, kRosso);
                    if (haR) c.linea(vista(v.centroMx, v.centroMy, v.nR), r, kVerde);
                }
            } else if (i == combCorrente) {
                c.linea({}, s, kRosso);
            }
            // Everything emitted for this combination, including circles and texts, becomes one
            // range whose width can be rewritten.
            c.tratto(i, da);
        }
        c.stile(0, 1);
    }
}

// Tells whether moving the highlight to or from c can be done by rewriting widths alone. This
// needs c in range, all checks shown, c not the last combination, and no origin line that exists
// only while c is current.
bool VistaDominio::soloSpessoriCombinazione(int c) const {
    const int numero = static_cast<int>(combinazioni.size());
    if (c < 0 || c >= numero) return false;
    if (!vediTutteVerifiche) return false;  // only the current combination is shown
    // What follows the last combination's lines may keep its width.
    if (c == numero - 1) return false;
    // A combination without a check line has a line from the origin while current.
    const VerificaCombinazione& v = combinazioni[static_cast<std::size_t>(c)];
    return !(vediVerifiche && combinazioneMostrata(c) && nelPianoVista(v, kTolleranzaVerifiche) &&
             !v.tracciaVerifica);
}

// Returns false when the scene must be rebuilt, for example when no combination is recorded (after
// togliCombinazioneCorrente) or either side fails soloSpessoriCombinazione. Otherwise the new
// combination's ranges get width 2 and the old one's width 1, and nPiano is updated as
// costruisciScena would set it.
bool VistaDominio::cambiaCombinazione(ScenaDominio& scena, int nuova) {
    const int vecchia = scena.combinazione;
    const int numero = static_cast<int>(combinazioni.size());
    if (vecchia < 0 || vecchia >= numero || nuova < 0 || nuova >= numero) return false;
    if (nuova == vecchia) {
        combCorrente = nuova;
        return true;
    }
    if (!soloSpessoriCombinazione(vecchia) || !soloSpessoriCombinazione(nuova)) return false;
    for (const ScenaDominio::TrattoCombinazione& t : scena.trattiCombinazioni) {
        if (t.combinazione != vecchia && t.combinazione != nuova) continue;
        const auto spessore = static_cast<std::uint16_t>(t.combinazione == nuova ? 2 : 1);
        for (std::uint32_t k = t.da; k < t.a; ++k) scena.elementi[k].spessore = spessore;
    }
    combCorrente = nuova;
    scena.combinazione = nuova;
    if (tipoDominio == 1) nPiano = azioniPresenti ? combinazioni[static_cast<std::size_t>(nuova)].nS : 0.0;
    return true;
}

// Sets every range of the recorded combination to width 1 and clears the record, so later calls to
// cambiaCombinazione return false until the scene is rebuilt.
void VistaDominio::togliCombinazioneCorrente(ScenaDominio& scena) const {
    for (const ScenaDominio::TrattoCombinazione& t : scena.trattiCombinazioni)
        if (t.combinazione == scena.combinazione)
            for (std::uint32_t k = t.da; k < t.a; ++k) scena.elementi[k].spessore = 1;
    scena.combinazione = -1;
}

// Copies combination c's elements at width 2 into a new scene. Texts and polylines are re-added,
// so their indices point into the new scene's own arrays. The background and axis settings are
// copied, but no axes element is added.
ScenaDominio VistaDominio::lineeCombinazione(const ScenaDominio& scena, int c) {
    ScenaDominio linee;
    linee.sfondo = scena.sfondo;
    linee.assi = scena.assi;
    linee.combinazione = c;
    for (const ScenaDominio::TrattoCombinazione& t : scena.trattiCombinazioni) {
        if (t.combinazione != c) continue;
        for (std::uint32_t k = t.da; k < t.a; ++k) {
            ElementoScena e = scena.elementi[k];
            e.spessore = 2;
            if (e.tipo == PrimitivaScena::Polilinea)
                linee.aggiungiPolilinea(e, scena.puntiPolilinea(e));
            else
                linee.aggiungi(e, scena.testo(e));
        }
    }
    return linee;
}

// The readout is a purple point of size 8 at puntoLetto.
ElementoScena VistaDominio::puntoLettura() const {
    ElementoScena e;
    e.tipo = PrimitivaScena::Punto;
    e.a = {puntoLetto[0], puntoLetto[1], puntoLetto[2]};
    e.colore = kColoreReadout;
    e.misura = 8;
    return e;
}

// The N-Mx cut keeps combinations with |My| under the tolerance, and the N-My cut those with |Mx|
// under it; every other view keeps all.
bool VistaDominio::nelPianoVista(const VerificaCombinazione& v, double tolleranza) const {
    if (tipoDominio == 2) return std::fabs(myDaInterno(v.myS)) < tolleranza;
    if (tipoDominio == 3) return std::fabs(mxDaInterno(v.mxS)) < tolleranza;
    return true;
}

// True only for a non-zero sollecitazione whose check is of the radius or axis kind.
bool VistaDominio::haPuntoR(const VerificaCombinazione& v) {
    return v.sollecitazione != 0.0 && (v.tipoVerifica == kVerificaRaggio || v.tipoVerifica == kVerificaAsse);
}

// The same conversion as inVista in aggiungiCurveNCost, but returned as a list.
std::vector<Punto3D> VistaDominio::curvaNSVista(int i) const {
    std::vector<Punto3D> punti;
    const auto& curva = combinazioni[static_cast<std::size_t>(i)].curvaNS;
    punti.reserve(curva.size());
    for (const PuntoDominio& p : curva)
        punti.push_back({mxDaInterno(p.x), myDaInterno(p.y), nDaInterno(p.z) / rapportoMN});
    return punti;
}

std::vector<std::pair<Punto3D, Punto3D>> VistaDominio::lineeEccentricita(int i) const {
    std::vector<std::pair<Punto3D, Punto3D>> linee;
    const VerificaCombinazione& v = combinazioni[static_cast<std::size_t>(i)];
    // Only radius and axis checks with negative nS get lines; the negated test also rejects NaN.
    if ((v.tipoVerifica != kVerificaRaggio && v.tipoVerifica != kVerificaAsse) || !(v.nS < 0.0)) return linee;
    double xMin = kEstremoEcc, xMax = -kEstremoEcc, yMin = kEstremoEcc, yMax = -kEstremoEcc;
    // Bounds skip curvaNS[0]. With at most one point, they stay at the ±1e20 seeds.
    for (std::size_t k = 1; k < v.curvaNS.size(); ++k) {
        const double x = mxDaInterno(v.curvaNS[k].x), y = myDaInterno(v.curvaNS[k].y);
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    double a = std::fabs(v.nS * eccMinMx), b = std::fabs(v.nS * eccMinMy);
    inSistemaVista(v.nS, a, b);
    const double ex = std::fabs(mxDaInterno(a)), ey = std::fabs(myDaInterno(b));
    const double z = nDaInterno(v.nS) / rapportoMN;
    const auto p = [z](double x, double y) { return Punto3D{x, y, z}; };
    // Eight segments at height z, from the corners (±ex, ±ey) out to the curve bounds. Four run
    // along x to xMin or xMax, and four along y to yMin or yMax. For example, ex = 2, ey = 3 and
    // xMax = 10 give (2, 3) to (10, 3).
    linee = {{p(-ex, ey), p(xMin, ey)}, {p(ex, ey), p(xMax, ey)},   {p(-ex, -ey), p(xMin, -ey)},
             {p(ex, -ey), p(xMax, -ey)}, {p(-ex, ey), p(-ex, yMax)}, {p(-ex, -ey), p(-ex, yMin)},
             {p(ex, ey), p(ex, yMax)},   {p(ex, -ey), p(ex, yMin)}};
    return linee;
}
