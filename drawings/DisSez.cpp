/*
 * Draws a section's construction drawing through the line, dimension, circle and arc managers it
 * is given, and provides plane helpers for boxes, offsets and segment crossings. disegna copies
 * every argument into members, because the outline, bar and transverse routines read them from the
 * object rather than from parameters. It settles the stirrup diameter, sets the dimension style,
 * takes the vertex extents, draws the outline and hands over to disegnaArmatureTrasversali, then
 * draws the bars. disegnaCartiglio and disegnaScala place themselves from x0, xMax, xMin and yMin,
 * so they belong after a disegna call. Shared state lives in the DisSez members: the shape, the
 * bar arrays, the text height and the accumulated lengths.
 */
#include "drawings/DisSez.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "drawings/FiguraOGL.h"
#include "drawings/LayerOGL.h"
#include "drawings/QuotaOGL.h"
#include "foundations/DiametriBarre.h"
#include "foundations/ClasseCls.h"
#include "foundations/Cp1252.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/UtilFile.h"
#include "foundations/ServiziProgramma.h"
#include "materials/Materiale.h"
#include "model/FormaSez.h"
#include "model/GeometriaContorno.h"
#include "model/NumeriSezione.h"
#include "model/RetteSezione.h"

namespace {

// Keys into the string table, read through caricaStringa or passed to avviso.
constexpr int kChiaveSpessore = 20025;     // "Spessore=%.2f cm"
constexpr int kChiaveBarreLong = 20026;    // "Barre long.:"
constexpr int kChiaveStaffeSenzaBarre = 29740;  // stirrup diameter taken by default
constexpr int kChiaveMaterialeMancante = 29841;     // legend without the job's material
constexpr int kChiaveBarreStaffe = 29842;           // "Barre: %s, Staffe: %s"

// Default layer names by index; the enum names only the four indices this file draws on.
const char* const kNomiLayer[6] = {"CLS", "QUOTECLS", "STAFFE", "BARRE", "QUOTEFERRI", "TESTO1"};
enum { kCls = 0, kQuoteCls = 1, kBarre = 3, kTesto = 5 };

// Leader layer of the distinct diameter at that position: "P1" beyond the last.
std::string layerRichiamo(int posizione, int ultimo) {
    // Example: position 0 gives "P1", position 4 with ultimo 5 gives "P5", and position 5 with
    // ultimo 5 gives i = 6 > 5, so "P1" again.
    const int i = posizione + 1;
    return "P" + std::to_string(i > ultimo ? 1 : i);
}

}  // namespace

// ------------------------------------------------------------ plane routines

double centimetriInteri(double lunghezza) { return std::trunc(lunghezza + 1e-9 * std::fmax(1.0, std::fabs(lunghezza))); }

// Each bound is tested on its own, so an empty Ingombro (1e6, -1e6) takes the first point as both
// its low and its high end.
void aggiornaEstremi(double x, double y, double* xmin, double* xmax, double* ymin, double* ymax) {
    if (*xmin > x) *xmin = x;
    if (*xmax < x) *xmax = x;
    if (*ymin > y) *ymin = y;
    if (*ymax < y) *ymax = y;
}

// Both corners of b go into locale every time; the caller's box only grows when aggiorna is set,
// so a measuring pass can size a detail without moving the drawing's extents.
void allargaIngombri(const Ingombro& b, Ingombro& locale, bool aggiorna, double* xmin, double* xmax, double* ymin,
                     double* ymax) {
    aggiornaEstremi(b.xmin, b.ymin, locale);
    aggiornaEstremi(b.xmax, b.ymax, locale);
    if (!aggiorna) return;
    aggiornaEstremi(b.xmin, b.ymin, xmin, xmax, ymin, ymax);
    aggiornaEstremi(b.xmax, b.ymax, xmin, xmax, ymin, ymax);
}

// The offset is (d sin t, -d cos t), which is to the right of the direction 1→2 for positive d.
// Example: (0,0)→(10,0) with d = 2 gives t = 0, dx = 0 and dy = -2, so the copy runs
// (0,-2)→(10,-2).
int segmentoParallelo(double d, double x1, double y1, double x2, double y2, double& ox1, double& oy1, double& ox2,
                      double& oy2) {
    // The check is exact, so only ends that coincide bit for bit return 0 and leave the outputs as
    // they were.
    if (x2 - x1 == 0.0 && y2 - y1 == 0.0) return 0;
    const double t = std::atan2(y2 - y1, x2 - x1);
    const double dx = d * std::sin(t), dy = -d * std::cos(t);
    ox1 = x1 + dx;
    oy1 = y1 + dy;
    ox2 = x2 + dx;
    oy2 = y2 + dy;
    return 1;
}

// The outputs are written only after the line test passes, so a 0 from the first two returns
// leaves them untouched.
int puntoSuSegmento(double px, double py, double x1, double y1, double x2, double y2, double& x, double& y) {
    constexpr double e = 0.00001;
    // A segment shorter than 1e-5 on both axes is treated as a point: the test is the distance to
    // its first end.
    if (std::fabs(x2 - x1) < e && std::fabs(y2 - y1) < e) return std::hypot(px - x1, py - y1) < e ? 1 : 0;
    const Retta r = rettaPerDuePunti({x1, y1}, {x2, y2});
    // Uses the distance to the infinite line first; a point off that line by 1e-4 or more is
    // rejected before any range test.
    if (distanzaPuntoRettaCoef({px, py}, r) >= 0.0001) return 0;
    x = px;
    y = py;
    // The range test is done per axis against the box of the segment, widened by e, not along the
    // segment itself.
    if (px >= std::fmin(x1, x2) - e && px <= std::fmax(x1, x2) + e && py >= std::fmin(y1, y2) - e &&
        py <= std::fmax(y1, y2) + e)
        return 1;
    // The point is on the line but beyond the segment: the nearer end is written and 0 returned.
    // Example: segment (0,0)-(10,0) and point (12,0) give (10,0) and 0.
    if (std::hypot(px - x1, py - y1) <= std::hypot(px - x2, py - y2)) {
        x = x1;
        y = y1;
    } else {
        x = x2;
        y = y2;
    }
    return 0;
}

int incrocioSegmenti(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                     double& x, double& y, int& parallelo) {
    // The returned code depends on where the crossing falls; the header lists the codes.
    constexpr double e = 0.00001;
    parallelo = 0;
    const Retta r1 = rettaPerDuePunti({x1, y1}, {x2, y2});
    const Retta r2 = rettaPerDuePunti({x3, y3}, {x4, y4});
    PuntoSez c;
    // When the lines meet, x and y receive the crossing even if it then falls outside a segment
    // and 0 is returned.
    if (incrocioRette(r1, r2, c)) {
        x = c.x;
        y = c.y;
        const auto fuori = [](double v, double a, double b) {
            return v < std::fmin(a, b) - e || v > std::fmax(a, b) + e;
        };
        if (fuori(c.x, x3, x4) || fuori(c.y, y3, y4) || fuori(c.x, x1, x2) || fuori(c.y, y1, y2)) return 0;
        // The second segment's ends are checked before the first's, so a crossing at an end of
        // both segments returns 3. Example: (0,0)-(10,0) against (5,0)-(5,5) gives 3; against
        // (5,-1)-(5,1) it gives 1.
        if (std::hypot(c.x - x3, c.y - y3) < e || std::hypot(c.x - x4, c.y - y4) < e) return 3;
        if (std::hypot(c.x - x1, c.y - y1) >= e && std::hypot(c.x - x2, c.y - y2) >= e) return 1;
        return 2;
    }
    // In the parallel branch x and y are never written; qx and qy only absorb puntoSuSegmento's
    // outputs. Collinear segments that do not touch return 0.
    parallelo = 1;
    double qx = 0, qy = 0;
    if (puntoSuSegmento(x1, y1, x3, y3, x4, y4, qx, qy) || puntoSuSegmento(x2, y2, x3, y3, x4, y4, qx, qy) ||
        puntoSuSegmento(x3, y3, x1, y1, x2, y2, qx, qy) || puntoSuSegmento(x4, y4, x1, y1, x2, y2, qx, qy))
        return 1;
    return 0;
}

// ------------------------------------------------------------------ DisSez

DisSez::DisSez(ServiziProgramma* proprietario, GestLineeOGL* linee, GestQuoteOGL* quote, GestCerchiOGL* cerchi,
               GestArchiOGL* archi)
    : proprietario(proprietario), linee(linee), quote(quote), cerchi(cerchi), archi(archi) {
    // The text height is read once, here; every offset in the drawing is a multiple of it (h
    // below).
    altezzaTesto = quote != nullptr ? quote->leggiAltezzaTesto() : 0.0f;
    lunghezzaTotale = 0.0;
}

std::string nomeLayerEsecutivo(const std::array<std::string, 9>* nomi, int indice) {
    // The frame's name is used only for indices 0 to 5 and only when non-empty, so a frame may
    // rename some layers and leave the rest at their defaults.
    if (nomi != nullptr && indice >= 0 && indice < 6 && !(*nomi)[std::size_t(indice)].empty())
        return (*nomi)[std::size_t(indice)];
    return kNomiLayer[indice];
}

std::string DisSez::nomeLayer(int indice) const {
    return nomeLayerEsecutivo(nomiLayer, indice);
}

void DisSez::diametroStaffeDefinito() {
    // A diameter already given (nonzero) is kept as it is.
    if (diamStaffe != 0.0) return;
    if (numFerri < 1 || areeFerri == nullptr) {
        // With no bars the default diameter is used, and the value is reported through avviso.
        diamStaffe = kDiametroStaffeSenzaBarre;
        avviso(kChiaveStaffeSenzaBarre, formatoMinimo(diamStaffe).c_str());
        return;
    }
    // Otherwise each bar's diameter is derived from its area and folded through minimo, starting
    // from bar 0.
    double d = diametroDaArea(areeFerri[0]);
    for (int j = 1; j < numFerri; ++j) d = minimo(d, diametroDaArea(areeFerri[j]));
    diamStaffe = d;
}

namespace {

// Largest and smallest coordinate over vertices 1 .. n - 1 (vertex 0 is repeated at the end).
int estremiVertici(const FormaSez& f, double PuntoSez::*coordinata, double& massimo, double& minimo) {
    // With fewer than two vertices the loop never runs, and the ±1e20 sentinels are returned as
    // the extents.
    massimo = -1e20;
    minimo = 1e20;
    for (int i = 1; i < f.numVertici; ++i) {
        massimo = std::fmax(massimo, f.vertici[i].*coordinata);
        minimo = std::fmin(minimo, f.vertici[i].*coordinata);
    }
    return f.numVertici;
}

}  // namespace

// The pointer to member picks the coordinate, so a single loop serves both axes.
int DisSez::estremiX(double& xMax, double& xMin) const { return estremiVertici(*forma, &PuntoSez::x, xMax, xMin); }

int DisSez::estremiY(double& yMax, double& yMin) const { return estremiVertici(*forma, &PuntoSez::y, yMax, yMin); }

int DisSez::disegna(double x0, double y0, const FormaSez* forma, int numFerri, const PuntoSez* posFerri,
                    const double* areeFerri, double diamStaffe, double copriferro,
                    std::uint8_t senzaArmatureTrasversali, int nStaffeBase, int nStaffeAlt, int nStaffeLargAli,
                    int nStaffeSpesAli, int nSpillBase, int nSpillAlt, int nSpillLargAli, int nSpillSpesAli,
                    int disposizioneStaffe, int piegaturaUncino, int metodoLegature, int formaLegature,
                    double distSpillBase, double distSpillAlt, double distSpillLargAli, double distSpillSpesAli,
                    int disegnaStaffe, double spessMinStaffe, std::uint8_t legatureObbligatorie,
                    double distMaxLegature, double* xmin, double* xmax, double* ymin, double* ymax,
                    double passoStaffe, int metodoQuotaturaBarre) {
    // The length total is reset, so it covers only this drawing.
    lunghezzaTotale = 0.0;
    this->passoStaffe = passoStaffe;
    this->senzaArmatureTrasversali = senzaArmatureTrasversali;
    this->legatureObbligatorie = legatureObbligatorie;
    this->distMaxLegature = distMaxLegature;
    this->forma = forma;
    this->x0 = x0;
    this->y0 = y0;
    this->numFerri = numFerri;
    this->posFerri = posFerri;
    this->areeFerri = areeFerri;
    this->diamStaffe = diamStaffe;
    this->copriferro = copriferro;
    // Must follow the stores above, because it reads diamStaffe, numFerri and areeFerri from the
    // members.
    diametroStaffeDefinito();

    // With no pitch, or with the section declared without transverse reinforcement, every stirrup
    // and tie count and the mandatory-tie flag are zeroed, so the transverse step lays nothing.
    senzaStaffe = passoStaffe == 0.0 || senzaArmatureTrasversali;
    if (senzaStaffe) {
        this->nStaffeBase = this->nStaffeAlt = this->nStaffeLargAli = this->nStaffeSpesAli = 0;
        this->nSpillBase = this->nSpillAlt = this->nSpillLargAli = this->nSpillSpesAli = 0;
        this->legatureObbligatorie = 0;
    } else {
        this->nStaffeBase = nStaffeBase;
        this->nStaffeAlt = nStaffeAlt;
        this->nStaffeLargAli = nStaffeLargAli;
        this->nStaffeSpesAli = nStaffeSpesAli;
        this->nSpillBase = nSpillBase;
        this->nSpillAlt = nSpillAlt;
        this->nSpillLargAli = nSpillLargAli;
        this->nSpillSpesAli = nSpillSpesAli;
    }
    this->disposizioneStaffe = disposizioneStaffe;
    this->piegaturaUncino = piegaturaUncino;
    this->metodoLegature = metodoLegature;
    this->formaLegature = formaLegature;
    this->distSpillBase = distSpillBase;
    this->distSpillAlt = distSpillAlt;
    this->distSpillLargAli = distSpillLargAli;
    this->distSpillSpesAli = distSpillSpesAli;
    this->disegnaStaffe = disegnaStaffe;
    this->spessMinStaffe = spessMinStaffe;

    const float h = altezzaTesto;
    // The dimension style must be set before disegnaContorno, which inserts the outline's
    // dimensions.
    quote->impostaStile(nomeLayer(kQuoteCls), 0.0f, h, h, 6, 8);
    // xMax, xMin and yMin are members that the bars, legend and scale reuse; yMax stays local and
    // only feeds the height passed below.
    estremiX(xMax, xMin);
    double yMax = 0.0;
    estremiY(yMax, yMin);
    linee->setLayerCorrente(nomeLayer(kCls));
    cerchi->setLayerCorrente(nomeLayer(kCls));
    disegnaContorno();

    // The width and height are spans of vertices 1 to n-1, relative to the shape, not absolute
    // coordinates.
    const int r = disegnaArmatureTrasversali(x0, y0, xMax - xMin, yMax - yMin, xmin, xmax, ymin, ymax, true, true);
    // Bars are drawn only when the transverse step returned a positive result and the section has
    // bars; disegna returns that same result either way.
    if (r > 0 && this->numFerri != 0) disegnaFerri(metodoQuotaturaBarre);
    return r;
}

void DisSez::disegnaContorno() {
    const int n = forma->numVertici;
    const auto V = [&](int k) { return forma->vertici[k]; };
    // A side between vertices a and b, shifted by the origin, drawn on the concrete layer and
    // dimensioned with style 6 when quota is set.
    const auto lato = [&](int a, int b, bool quota) {
        const float xa = float(x0 + V(a).x), ya = float(y0 + V(a).y);
        const float xb = float(x0 + V(b).x), yb = float(y0 + V(b).y);
        if (quota) quote->inserisciQuota(xa, ya, xb, yb, 6);
        linee->inserisci_(xa, ya, xb, yb, nomeLayer(kCls).c_str());
    };
    // For the circular shapes the vertices are not used: base is the radius and spessore the wall.
    const double R = forma->base, s = forma->spessore, h = altezzaTesto;
    switch (forma->tipoForma) {
        case TipoForma::Circolare:
            // A single dimension spans the diameter, 1.5 R below the centre.
            quote->inserisciQuota(float(x0 - R), float(y0 - 1.5 * R), float(x0 + R), float(y0 - 1.5 * R), 1);
            cerchi->inserisci_(float(x0), float(y0), float(R));
            break;
        case TipoForma::CircolareCava:
            // The overall diameter is dimensioned 5.5 h below the bottom and the wall thickness 3
            // h below it, from the left edge inward.
            quote->inserisciQuota(float(x0 - R), float(y0 - R - 5.5 * h), float(x0 + R), float(y0 - R - 5.5 * h), 1);
            quote->inserisciQuota(float(x0 - R), float(y0 - R - 3 * h), float(x0 - R + s), float(y0 - R - 3 * h), 1);
            cerchi->inserisci_(float(x0), float(y0), float(R));
            cerchi->inserisci_(float(x0), float(y0), float(R - s));
            break;
        case TipoForma::Generica:
            // A side is skipped when another side joins the same two points within 0.1 cm, in
            // either order; such a doubled side is neither drawn nor dimensioned. Example: sides
            // (0,0)-(5,0) and (5,0)-(0,0) both drop out.
            for (int k = 0; k <= n - 2; ++k) {
                bool ponte = false;
                for (int j = 0; j <= n - 2 && !ponte; ++j) {
                    if (j == k) continue;
                    const auto vicini = [&](int a, int b) {
                        return std::hypot(V(a).x - V(b).x, V(a).y - V(b).y) <= 0.1;
                    };
                    ponte = (vicini(j, k) && vicini(j + 1, k + 1)) || (vicini(j, k + 1) && vicini(j + 1, k));
                }
                if (!ponte) lato(k, k + 1, true);
            }
            break;
        case TipoForma::RettangolareCava:
        case TipoForma::PoligonaleCava: {
            // Sides k-1→k are drawn, except those ending at vertex m = n/2 and at vertex n-1.
            // Example: n = 12 gives m = 6. Sides 1 to 5 are dimensioned, 6 and 11 are skipped, 7
            // and 8 are dimensioned only for the rectangle, and 9 and 10 are plain lines.
            const int m = n / 2;
            const bool rettangolo = forma->tipoForma == TipoForma::RettangolareCava;
            for (int k = 1; k <= n - 1; ++k) {
                if (k == m || k == n - 1) continue;
                lato(k - 1, k, k < m || (rettangolo && (k == m + 1 || k == m + 2)));
            }
            // The polygonal hollow shape gets its thickness as text 6 h below the lowest vertex.
            // The dimension layer is restored afterwards, since later dimensions are expected
            // there.
            if (!rettangolo) {
                char t[128];
                std::snprintf(t, sizeof t, caricaStringa(kChiaveSpessore).c_str(), s);
                quote->setLayerCorrente(nomeLayer(kTesto));
                quote->inserisciTesto(float(x0 + xMin), float(y0 + yMin - 6 * h), t);
                quote->setLayerCorrente(nomeLayer(kQuoteCls));
            }
            break;
        }
        default:
            // Every other shape draws and dimensions each side.
            for (int k = 1; k <= n - 1; ++k) lato(k - 1, k, true);
            break;
    }
}

std::string DisSez::testoBarre(int numero, double diametro) {
    char t[64];
    double misura = 0.0;
    // A nonzero result from diametroPerSistema gives the "count#size" form from the value it
    // writes; otherwise the count and the diameter are joined by "@".
    if (diametroPerSistema(diametro, misura) != 0)
        std::snprintf(t, sizeof t, "%d#%.0f", numero, misura);
    else
        std::snprintf(t, sizeof t, "%d@%s", numero, formatoMinimo(diametro).c_str());
    return t;
}

void DisSez::disegnaFerri(int metodo) {
    const double h = altezzaTesto;
    quote->setLayerCorrente(nomeLayer(kQuoteCls));
    // Label column: 16 h left of the section's leftmost vertex, relative to x0.
    const double xL = xMin - 16 * h;
    const int nb = numFerri;
    std::vector<double> diam(nb);
    // aggiungiValore collects into distinti, and nd counts its entries; the buffer has room for nb
    // + 1 values.
    std::vector<double> distinti(nb + 1);
    int nd = 0;
    for (int j = 0; j < nb; ++j) {
        diam[j] = diametroDaArea(areeFerri[j]);
        aggiungiValore(diam[j], distinti.data(), nd);
    }
    // After sorting, a diameter's index is its rank, and that rank picks its leader layer.
    ordinaCrescente(distinti.data(), nd);
    std::vector<int> conta(nd, 0);
    for (int i = 0; i < nd; ++i)
        for (int j = 0; j < nb; ++j)
            if (std::fabs(diam[j] - distinti[i]) < 0.0001) ++conta[i];
    // misti is set when any two consecutive bars differ in area.
    bool misti = false;
    for (int j = 1; j < nb; ++j)
        if (areeFerri[j] != areeFerri[j - 1]) misti = true;
    const bool circolare = forma->tipoForma == TipoForma::Circolare || forma->tipoForma == TipoForma::CircolareCava;
    const auto posizioneDiametro = [&](double d) {
        for (int i = 0; i < nd; ++i)
            if (std::fabs(distinti[i] - d) < 0.01) return i;
        // A diameter matching no entry within 0.01 falls back to position 0.
        return 0;
    };
    const auto leader = [&](int posizione, int ultimo) {
        const std::string nome = layerRichiamo(posizione, ultimo);
        // Each leader layer is set to dashed lines, but only when the line manager has a layer
        // table.
        if (linee->layers != nullptr) linee->layers->impostaTipoLinea(nome, LayerOGL::kTratteggiata);
        return nome;
    };
    const auto cerchio = [&](int j) {
        // diam is in mm, so 0.05 × diam is the radius in cm: a 16 mm bar gives 0.8.
        cerchi->inserisci_(float(x0 + posFerri[j].x), float(y0 + posFerri[j].y), float(0.05 * diam[j]));
    };

    quote->setLayerCorrente(nomeLayer(kQuoteCls));
    cerchi->setLayerCorrente(nomeLayer(kBarre));
    if (metodo == kQuotaturaOrizzontale) {
        double yb0 = posFerri[0].y, yb1 = posFerri[0].y;
        for (int j = 1; j < nb; ++j) {
            yb0 = std::fmin(yb0, posFerri[j].y);
            yb1 = std::fmax(yb1, posFerri[j].y);
        }
        double campo = yb1 - yb0;
        // With all bars at one height the span would be 0; 10 keeps the grouping window below from
        // shrinking to nothing.
        if (campo == 0.0) campo = 10.0;
        std::vector<int> gruppo(nb, -1);
        std::vector<double> riga, dGruppo;
        std::vector<std::vector<int>> membri;
        // Rows are built top down. Each pass opens a row at the highest bar left, then adds every
        // remaining bar of the same diameter (within 0.01) that lies less than half the span below
        // it. Example: two 16 mm bars at y = 40 and y = 5, span 35: 40 - 5 = 35 is not below 17.5,
        // so they go in separate rows.
        for (;;) {
            int apre = -1;
            for (int j = 0; j < nb; ++j)
                if (gruppo[j] < 0 && (apre < 0 || posFerri[j].y > posFerri[apre].y)) apre = j;
            if (apre < 0) break;
            const int k = int(riga.size());
            riga.push_back(posFerri[apre].y);
            dGruppo.push_back(diam[apre]);
            membri.emplace_back();
            gruppo[apre] = k;
            membri[k].push_back(apre);
            for (int j = 0; j < nb; ++j) {
                if (gruppo[j] >= 0) continue;
                if (riga[k] - posFerri[j].y < 0.5 * campo && std::fabs(dGruppo[k] - diam[j]) < 0.01) {
                    gruppo[j] = k;
                    membri[k].push_back(j);
                }
            }
            // The first label is raised 3 h, a row at the lowest bar's level is dropped 4 h, and
            // each row is kept at least 3 h below the previous one.
            if (k == 0) riga[0] += 3 * h;
            if (yb0 == riga[k]) riga[k] -= 4 * h;
            if (k > 0 && riga[k - 1] - posFerri[apre].y < 3 * h) riga[k] = riga[k - 1] - 3 * h;
        }
        // With more than one row, the last label sits at least 4 h below the lowest bar.
        if (riga.size() > 1) riga.back() = std::fmin(yb0 - 4 * h, riga.back());
        // Mixed diameters or a non-circular section get one label per row with leaders. A circular
        // section with uniform bars gets a single title and count, with no leaders.
        if (misti || !circolare) {
            const double xT = x0 + xL + 7 * h;
            for (std::size_t k = 0; k < riga.size(); ++k) {
                const double yT = y0 + riga[k] + 0.5 * h;
                quote->setLayerCorrente(nomeLayer(kTesto));
                quote->inserisciTestoGiust(float(xT), float(yT), testoBarre(int(membri[k].size()), dGruppo[k]).c_str(), 6);
                quote->setLayerCorrente(nomeLayer(kQuoteCls));
                const std::string nome = leader(posizioneDiametro(dGruppo[k]), 5);
                for (int j : membri[k]) {
                    // Each leader runs level from the label to a bend e left of its bar, then
                    // slopes down to the bar; e is half the vertical drop. Example: row at 30, h =
                    // 1, bar at y = 20 gives e = |30.5 - 20| / 2 = 5.25.
                    const double e = std::fabs(riga[k] + 0.5 * h - posFerri[j].y) / 2;
                    const double xg = x0 + posFerri[j].x - e;
                    linee->inserisci_(float(xT), float(yT), float(xg), float(yT), nome.c_str());
                    linee->inserisci_(float(xg), float(yT), float(x0 + posFerri[j].x), float(y0 + posFerri[j].y),
                                      nome.c_str());
                }
            }
        } else {
            quote->setLayerCorrente(nomeLayer(kTesto));
            quote->inserisciTestoGiust(float(x0 + xL + 10 * h), float(y0 + riga[0]),
                                       caricaStringa(kChiaveBarreLong).c_str(), 2);
            quote->inserisciTestoGiust(float(x0 + xL + 11 * h), float(y0 + riga[0]),
                                       testoBarre(numFerri, dGruppo[0]).c_str(), 0);
            quote->setLayerCorrente(nomeLayer(kQuoteCls));
        }
        // Every bar's circle is drawn, whichever labelling was chosen.
        for (int j = 0; j < nb; ++j) cerchio(j);
    } else if (metodo == kQuotaturaRaggiera) {
        double yMaxSez = 0.0, yMinSez = 0.0;
        estremiY(yMaxSez, yMinSez);
        // One label line per distinct diameter, in rank order, 3 h apart below the section's top.
        const auto yRiga = [&](int i) { return y0 + yMaxSez - (i + 1) * 3 * h; };
        quote->setLayerCorrente(nomeLayer(kTesto));
        quote->inserisciTestoGiust(float(x0 + xL + 4 * h), float(y0 + yMaxSez), caricaStringa(kChiaveBarreLong).c_str(),
                                   6);
        for (int i = 0; i < nd; ++i)
            quote->inserisciTestoGiust(float(x0 + xL + 3 * h), float(yRiga(i)), testoBarre(conta[i], distinti[i]).c_str(),
                                       6);
        quote->setLayerCorrente(nomeLayer(kQuoteCls));
        cerchi->setLayerCorrente(nomeLayer(kBarre));
        for (int j = 0; j < nb; ++j) {
            cerchio(j);
            for (int i = 0; i < nd; ++i) {
                // A bar gets a leader only to the line of its own diameter; its circle is drawn
                // even when no leader follows.
                if (std::fabs(distinti[i] - diam[j]) >= 0.01) continue;
                const std::string nome = leader(i, 4);
                // As in the horizontal method, leaders are left out for a circular section with
                // uniform bars.
                if (misti || !circolare)
                    linee->inserisci_(float(x0 + xL + 7 * h), float(yRiga(i) + 0.5 * h), float(x0 + posFerri[j].x),
                                      float(y0 + posFerri[j].y), nome.c_str());
            }
        }
    }
}

// ------------------------------------------------------------ legend and scale

std::string DisSez::testoAcciaio(int codice, const std::string& nome, double tensAmm, double fyk,
                                 bool tensioniAmmissibili) {
    char t[256];
    // The named form needs a nonzero code, no allowable-stress method and an fyk exactly equal to
    // the code's own; any other fyk is written as a value.
    if (codice != 0 && !tensioniAmmissibili && calcFykDaTipoAcc(codice) == fyk) {
        std::snprintf(t, sizeof t, caricaStringa(20019).c_str(), nome.c_str());
    } else if (tensioniAmmissibili) {
        std::snprintf(t, sizeof t, caricaStringa(20020).c_str(), "sigma", tensioneUtenteBase(tensAmm), umTensione);
    } else {
        std::snprintf(t, sizeof t, caricaStringa(20020).c_str(), "fyk", tensioneUtenteBase(fyk), umTensione);
    }
    return t;
}

void DisSez::disegnaCartiglio(const std::string& nomeLavoro, int norma, const Materiale* materiale,
                              bool tensioniAmmissibili) {
    const double h = altezzaTesto;
    // The box starts 2 h right of the section's width and 10 h below its lowest vertex, using the
    // extents disegna stored.
    const double X0 = x0 + xMax - xMin + 2 * h, Y0 = y0 + yMin - 10 * h;
    quote->setLayerCorrente(nomeLayer(kTesto));
    linee->setLayerCorrente(nomeLayer(kTesto));

    std::string acciaio, cls;
    if (materiale != nullptr) {
        const Materiale& m = *materiale;
        const std::string barre = testoAcciaio(m.tipoAcciaioBarr, m.nomeAcciaioBarre(), m.tensAmmAcc, m.fyk,
                                                tensioniAmmissibili);
        // When stirrups and bars share a steel type, one text serves both.
        if (m.tipoAcciaioTg == m.tipoAcciaioBarr) {
            acciaio = barre;
        } else {
            const std::string staffe = testoAcciaio(m.tipoAcciaioTg, m.nomeAcciaioStaffe(), m.tensAmmStaffe, m.fyks,
                                                         tensioniAmmissibili);
            char t[600];
            std::snprintf(t, sizeof t, caricaStringa(kChiaveBarreStaffe).c_str(), barre.c_str(), staffe.c_str());
            acciaio = t;
        }
        char t[256];
        // The concrete line depends on norma: Rck for 0 and 1, the class name for 2, 3 and 35, and
        // fck for any other value.
        if (norma == 0 || norma == 1)
            std::snprintf(t, sizeof t, caricaStringa(20021).c_str(), tensioneUtente(m.Rck), umTensione);
        else if (norma == 2 || norma == 3 || norma == 35)
            std::snprintf(t, sizeof t, caricaStringa(20022).c_str(), testoClasseCls(m.classeCls).c_str());
        else
            std::snprintf(t, sizeof t, caricaStringa(20023).c_str(), tensioneUtente(m.fck), umTensione);
        cls = t;
    } else {
        // The material was not found: the box says so instead of its lines.
        acciaio = caricaStringa(kChiaveMaterialeMancante);
    }

    std::string titolo = nomeLavoro;
    // Only the first character is capitalised, through the CP-1252 mapping; an empty name stays
    // empty.
    if (!titolo.empty()) titolo[0] = char(maiuscolaCp1252(static_cast<unsigned char>(titolo[0])));

    // The width follows the longer of the two material lines. Example: 30 characters with h = 2
    // give W = 72.
    const double n = double(std::max(cls.size(), acciaio.size()));
    const double W = (n + 6) * h;
    // m is the gap of the outer frame, truncated to whole units: h = 2 gives 1, and any h below
    // 1.2 gives 0, so the two frames coincide.
    const double m = std::trunc(h * 5.0 / 6.0);
    const auto linea = [&](double xa, double ya, double xb, double yb) {
        linee->inserisci_(float(xa), float(ya), float(xb), float(yb), nomeLayer(kTesto).c_str());
    };
    // The inner frame is 9 h tall. The outer frame sits m outside it at the top and sides and 2 m
    // below it, which leaves the strip where the web address goes.
    const double Yb = Y0 - 9 * h;
    linea(X0, Y0, X0 + W, Y0);
    linea(X0 - m, Y0 + m, X0 + W + m, Y0 + m);
    linea(X0 + W, Y0, X0 + W, Yb);
    linea(X0 + W + m, Y0 + m, X0 + W + m, Yb - 2 * m);
    linea(X0, Y0, X0, Yb);
    linea(X0 - m, Y0 + m, X0 - m, Yb - 2 * m);
    linea(X0, Yb, X0 + W, Yb);
    linea(X0 - m, Yb - 2 * m, X0 + W + m, Yb - 2 * m);

    quote->impostaAltezzaTesto(float(h));
    // The address is written, centred in the bottom strip, only when indirizzoImpostato accepts
    // it.
    if (indirizzoImpostato(hostWeb))
        quote->inserisciTestoGiustTipo(float(X0 + W / 2), float(Yb - m), hostWeb.c_str(), 6, 6);
    const double t = double(titolo.size());
    double altezzaTitolo = 2 * h;
    // The title is 2 h tall unless (t + 3) × 2 h reaches W; then W / (t + 3) goes through
    // arrotondaMultiploSup with step 1. Example: W = 40, h = 2 and a 20-character title give 92 ≥
    // 40, so 40/23 ≈ 1.74 is passed.
    if ((t + 3) * 2 * h >= W) altezzaTitolo = arrotondaMultiploSup(W / (t + 3), 1.0);
    quote->impostaAltezzaTesto(float(altezzaTitolo));
    quote->inserisciTestoGiustTipo(float(X0 + W / 2), float(Y0 - 2 * h), titolo.c_str(), 6, 6);
    quote->impostaAltezzaTesto(float(h));
    quote->inserisciTestoGiustTipo(float(X0 + h), float(Y0 - 6 * h), acciaio.c_str(), 0, 6);
    // cls is empty when the material is missing, so only the missing-material line is written.
    if (!cls.empty()) quote->inserisciTestoGiustTipo(float(X0 + h), float(Y0 - 8 * h), cls.c_str(), 0, 6);
    // The height is reset to h, so later text does not inherit the title's height.
    quote->impostaAltezzaTesto(float(h));
}

void DisSez::disegnaScala(double x, double y, float scala) {
    const double h = altezzaTesto;
    linee->setLayerCorrente(nomeLayer(kTesto));
    // The scale uses the text layer with its own style, 1.3 h tall, replacing the dimension style
    // set by disegna.
    quote->impostaStile(nomeLayer(kTesto), 0.0f, float(1.3 * h), float(1.3 * h), 6, 8);
    char t[64];
    std::snprintf(t, sizeof t, caricaStringa(20024).c_str(), double(scala));
    // Placed 12 h below the section's lowest vertex, using the yMin stored by disegna and offset
    // by the y given.
    quote->inserisciTesto(float(x - 4 * h), float(y + yMin - 12 * h), t);
}
