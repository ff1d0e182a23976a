/*
 * Implements FDC, a parallel projection that sends 3-D world points through the eye and the U and
 * V axes to pixels of the control, plus pen, font and 2-D primitives that forward to the Tela
 * canvas. aggiornaProiezione must run after any change of angle or target, because every
 * conversion reads asseU, asseV, puntoOcchio and piano. Primitives take two coordinates of the
 * current drawing plane, and pianoAPixel completes them with terzaCoordinata. Font setters keep
 * their values in members, and applicaFont sends them again before each text call.
 */
#include "foundations/FDC.h"

#include <cmath>
#include <cstdarg>

#include "foundations/FormatoNumeri.h"
#include "foundations/GestPVista.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Spazio3D.h"

namespace {

constexpr double kTolleranzaAsse = 0.01;         // a view direction this close to an axis is along it
constexpr double kLatoMinimoFinestra = 1e-6;     // a narrower window request is ignored
constexpr double kScalaMinima = 0.001;           // pixels per cm below which the window is kept
constexpr double kComponenteVistaMinima = 1e-7;  // line of sight parallel to the drawing plane
constexpr double kComponenteVistaSostituta = 0.01;
constexpr double kVettoreMinimo = 0.01;  // a shorter cross product keeps the old axis
constexpr double kMezzoPixel = 0.5;
// Pixel coordinates are kept well inside the range of int.
constexpr double kLimitePixel = 1e9;

// Clamps to ±1e9 before converting. The negated lower test sends NaN to the lower bound, so the
// cast never gets an out-of-range value.
int inPixel(double v) {
    if (!(v > -kLimitePixel)) return static_cast<int>(-kLimitePixel);
    if (v > kLimitePixel) return static_cast<int>(kLimitePixel);
    return static_cast<int>(v);
}

// Nearest whole pixel; an exact half goes towards zero.
double arrotondaPixel(double v) {
    double passo = 1.0;
    return arrotondaMultiplo(v, passo);
}

Punto3D prodotto(const Punto3D& a, const Punto3D& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The unit cross product a x b; a vector too short to normalise leaves the axis as it was.
void prodottoVettorialeUnitario(const Punto3D& a, const Punto3D& b, Punto3D& asse) {
    const Punto3D p = prodotto(a, b);
    const double l = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    // The negated test also stops on NaN. Parallel a and b give l = 0 and leave the old axis.
    if (!(l >= kVettoreMinimo)) return;
    asse = {p.x / l, p.y / l, p.z / l};
}

}  // namespace

FDC::FDC(ServiziProgramma* proprietario, Tela* controllo, double x1, double y1, double x2, double y2)
    : proprietario(proprietario), controllo(controllo) {
    // The client rectangle must be read before impostaFinestra, which derives the scale from it.
    rettangoloDispositivo = controllo->rettangoloClient();
    impostaFinestra(x1, x2, y1, y2);
    // vistaDefault runs aggiornaProiezione, so the axes are valid before any drawing.
    vistaDefault();
    impostaUnita(1);
    viste = std::make_unique<GestPVista>(proprietario);
    stileFont = StileCarattere::Grassetto;
}

FDC::~FDC() = default;

void FDC::vistaDefault() {
    // Elevation 90° looks straight down z. With azimuth -90° the vertical branch gives asseU =
    // (1,0,0) and asseV = (0,1,0), so world x goes right and y goes up.
    angoloElevazione = M_PI / 2.0;
    angoloAzimut = -M_PI / 2.0;
    puntoMira = {0.0, 0.0, 0.0};
    ancoraFissa = 0;
    aggiornaProiezione();
}

void FDC::aggiornaProiezione() {
    const double el = angoloElevazione;
    const double az = angoloAzimut;
    Punto3D& d = direzioneVista;
    // Unit direction from the target towards the eye: elevation is measured from the xy plane and
    // azimuth from the x axis. The eye sits one unit from the target along it.
    d = {std::cos(el) * std::cos(az), std::cos(el) * std::sin(az), std::sin(el)};
    puntoOcchio = {puntoMira.x + d.x, puntoMira.y + d.y, puntoMira.z + d.z};
    // Nearly vertical view (|d.z| within 0.01 of 1): d is snapped to +z and the axes come from the
    // azimuth alone, because a cross product with z would vanish.
    if (1.0 - std::fabs(d.z) < kTolleranzaAsse) {
        d = {0.0, 0.0, 1.0};
        asseV = {-std::cos(az), -std::sin(az), 0.0};
        asseU = {-std::sin(az), std::cos(az), 0.0};
        piano = PianoDisegno::XY;
    } else if (std::fabs(d.z) < kTolleranzaAsse) {
        asseU = {-std::sin(az), std::cos(az), 0.0};
        asseV = {0.0, 0.0, 1.0};
        if (1.0 - std::fabs(d.x) < kTolleranzaAsse)
            piano = PianoDisegno::YZ;
        else if (1.0 - std::fabs(d.y) < kTolleranzaAsse)
            piano = PianoDisegno::XZ;
        else
            piano = PianoDisegno::YZ;
    } else {
        const Punto3D& o = puntoOcchio;
        Piano m;
        // Plane m passes through the target, the eye and the eye moved to the target's height.
        // Crossing d with m's (a, b, c) gives V, and crossing z with d gives U.
        pianoPer3Punti(puntoMira, o, {o.x, o.y, puntoMira.z}, m);
        prodottoVettorialeUnitario(d, {m.a, m.b, m.c}, asseV);
        prodottoVettorialeUnitario({0.0, 0.0, 1.0}, d, asseU);
        // An oblique view keeps the preset plane unless that plane is seen edge-on: XZ with d.y
        // near 0, or YZ with d.x near 0. Such a plane would collapse to a line, so XY is used.
        piano = pianoPreimpostato;
        if ((std::fabs(d.y) < kTolleranzaAsse && pianoPreimpostato == PianoDisegno::XZ) ||
            (std::fabs(d.x) < kTolleranzaAsse && pianoPreimpostato == PianoDisegno::YZ))
            piano = PianoDisegno::XY;
    }
}

void FDC::aggiornaArea() {
    // Re-reads the client rectangle after a resize. The window and the scale are not recomputed
    // here.
    rettangoloDispositivo = controllo->rettangoloClient();
    aggiornaProiezione();
}

void FDC::impostaFinestra(double xA, double xB, double yA, double yB) {
    const double xMax = std::max(xA, xB), xMin = std::min(xA, xB);
    const double yMax = std::max(yA, yB), yMin = std::min(yA, yB);
    // The negated tests also refuse NaN.
    if (!(xMax - xMin >= kLatoMinimoFinestra) || !(yMax - yMin >= kLatoMinimoFinestra)) return;
    const double cx = (xMax + xMin) * 0.5;
    const double cy = (yMax + yMin) * 0.5;
    const RettangoloPixel& r = rettangoloDispositivo;
    // Pixels per cm: the smaller ratio, so the whole requested window fits. For example, an
    // 800×600 client and a 40×20 cm window give min(20, 30) = 20.
    const double s = std::min((r.right - r.left) / (xMax - xMin), (r.bottom - r.top) / (yMax - yMin));
    // A control without area (a window not shown yet) keeps the scale it had,
    // since a scale of 0 would divide by zero later, and holds the window as
    // asked: it is the window a view file written now must carry.
    // A control less than two pixels wide or high has no half-width to
    // centre on: it would collapse the window to a line or a point.
    if (!std::isfinite(s) || !(s > 0.0) || r.right - r.left < 2 || r.bottom - r.top < 2) {
        finestra = {xMin, yMax, xMax, yMin};
        return;
    }
    // The new scale is stored even when it is below kScalaMinima; in that case the window and the
    // origin keep their previous values.
    scala = s;
    if (scala < kScalaMinima) return;
    // The window is widened along one axis to the control's shape, hw and hh pixels each side of
    // the centre. With scale 20, hw 400, hh 300 and centre (0,0), x spans −20…20 and y spans
    // −15…15.
    const int hw = (r.right - r.left) / 2;
    const int hh = (r.bottom - r.top) / 2;
    finestra.xMin = cx - hw / scala;
    finestra.yMax = cy + hh / scala;
    finestra.xMax = cx + hw / scala;
    finestra.yMin = cy - hh / scala;
    // Pixel of view point (0,0): x grows right from xMin at r.left, and y grows down from yMax at
    // r.top. Continuing the example: (0 + 20·20, 0 + 15·20) = (400, 300).
    origineDispositivo.x = inPixel(r.left - finestra.xMin * scala);
    origineDispositivo.y = inPixel(r.top + finestra.yMax * scala);
}

// Returns the previous mode so the caller can restore it.
int FDC::impostaModo(int modo) {
    const int precedente = modoInput;
    modoInput = modo;
    return precedente;
}

// ---- pen, brush and font ----

int FDC::posPennaX() const {
    return controllo->posizionePenna().x;
}
int FDC::posPennaY() const {
    return controllo->posizionePenna().y;
}

void FDC::impostaColorePenna(Colore colore) {
    // Remembered because punto leaves the canvas pen in its own colour, and lineaA puts this one
    // back.
    colorePennaAttuale = colore;
    controllo->impostaColorePenna(colore);
}

Colore FDC::colorePenna() const {
    // Reads the canvas itself, which after punto may differ from colorePennaAttuale.
    return controllo->colorePenna();
}

void FDC::impostaStileLinea(int stile, int spessore) {
    controllo->impostaSfondoTrasparente(true);
    controllo->impostaStilePenna(stile);
    controllo->impostaSpessorePenna(spessore);
}

void FDC::impostaPennello(Colore colore, int stile) {
    controllo->impostaSfondoTrasparente(true);
    controllo->impostaColorePennello(colore);
    controllo->impostaStilePennello(stile);
}

void FDC::impostaFont(unsigned stile, int dimensione, const std::string& nome, Colore colore,
                      int allineamento) {
    stileFont = stile;
    dimensioneFont = dimensione;
    // Cut to kMaxNomeFont bytes.
    nomeFont = nome.substr(0, kMaxNomeFont);
    allineamentoTesto = allineamento;
    controllo->impostaSfondoTrasparente(true);
    controllo->impostaColoreFont(colore);
    applicaFont();
}

void FDC::applicaFont() {
    controllo->impostaFont({nomeFont, dimensioneFont, stileFont, setCaratteri});
    // testoTrasparente decides the background here, so it overrides the transparent background set
    // just before by impostaFont.
    controllo->impostaSfondoTrasparente(testoTrasparente != 0);
    controllo->impostaAllineamentoTesto(allineamentoTesto);
}

void FDC::impostaAllineamento(int flags) {
    allineamentoTesto = flags;
    controllo->impostaAllineamentoTesto(flags);
}

void FDC::impostaNomeFont(const std::string& nome) {
    nomeFont = nome.substr(0, kMaxNomeFont);
    // Sends the font at once but, unlike applicaFont, leaves the background and the alignment as
    // they are.
    controllo->impostaFont({nomeFont, dimensioneFont, stileFont, setCaratteri});
}

void FDC::impostaDimFont(int dimensione) {
    dimensioneFont = dimensione;
    controllo->impostaFont({nomeFont, dimensioneFont, stileFont, setCaratteri});
}

void FDC::impostaColoreTesto(Colore colore) {
    coloreTestoAttuale = colore;
    controllo->impostaColoreFont(colore);
}

Colore FDC::coloreTesto() const {
    return controllo->coloreFont();
}

// ---- primitives ----

void FDC::punto(double a, double b, Colore colore) {
    int px = 0, py = 0;
    // Drawn as a line one pixel long. The canvas pen keeps colore afterwards.
    pianoAPixel(a, b, px, py);
    controllo->impostaColorePenna(colore);
    controllo->spostaA(px, py);
    controllo->lineaA(px + 1, py);
}

void FDC::spostaA(double a, double b) {
    int px = 0, py = 0;
    pianoAPixel(a, b, px, py);
    controllo->spostaA(px, py);
}

void FDC::lineaA(double a, double b) {
    int px = 0, py = 0;
    pianoAPixel(a, b, px, py);
    // Restores the remembered colour in case punto changed it.
    controllo->impostaColorePenna(colorePennaAttuale);
    controllo->lineaA(px, py);
}

void FDC::spostaRelativo(int dx, int dy) {
    // Pure pixel offset from the canvas pen; no world conversion.
    const PuntoPixel p = controllo->posizionePenna();
    controllo->spostaA(p.x + dx, p.y + dy);
}

void FDC::linea(double a1, double b1, double a2, double b2) {
    spostaA(a1, b1);
    lineaA(a2, b2);
}

void FDC::cerchio(double a, double b, double r) {
    int px = 0, py = 0;
    pianoAPixel(a, b, px, py);
    // Pixel radius with halves rounded down: 2.5 px gives 2 and 2.6 gives 3. The result is at
    // least 1, so a tiny or negative radius still draws.
    const double rp = r * scala;
    double intero = std::trunc(rp);
    if (rp - intero > kMezzoPixel) intero += 1.0;
    cerchioPixel(px, py, std::max(1, inPixel(intero)));
}

void FDC::cerchioPixel(int px, int py, int r) {
    // Ellipse in the bounding square of side 2r around the centre.
    controllo->ellisse(px - r, py - r, px + r, py + r);
}

void FDC::testoPixel(int px, int py, const std::string& testo) {
    controllo->testo(px, py, testo);
}

void FDC::testoPenna(const std::string& testo) {
    // Font and the remembered text colour are applied again, since other calls may have changed
    // the canvas font colour.
    applicaFont();
    controllo->impostaColoreFont(coloreTestoAttuale);
    const PuntoPixel p = controllo->posizionePenna();
    controllo->testo(p.x, p.y, testo);
}

void FDC::testo(double a, double b, const char* formato, ...) {
    std::va_list args;
    va_start(args, formato);
    std::string t = vformattaC(formato, args);
    va_end(args);
    // Cut to kMaxTesto bytes after formatting.
    if (t.size() > static_cast<std::size_t>(kMaxTesto)) t.resize(kMaxTesto);
    applicaFont();
    controllo->impostaColoreFont(coloreTestoAttuale);
    int px = 0, py = 0;
    pianoAPixel(a, b, px, py);
    controllo->testo(px, py, t);
}

int FDC::altezzaTesto() {
    applicaFont();
    return controllo->altezzaCellaFont();
}

int FDC::larghezzaTesto(const std::string& testo) {
    applicaFont();
    // Estimate from the byte count times the average width, so proportional fonts get only an
    // approximation.
    return static_cast<int>(testo.size()) * controllo->larghezzaMediaFont();
}

// ---- conversions ----

void FDC::proietta(double x, double y, double z, double& u, double& v) const {
    const double dx = x - puntoOcchio.x, dy = y - puntoOcchio.y, dz = z - puntoOcchio.z;
    // Dot products of the offset from the eye with U and V; depth along d is dropped. In a top
    // view with the eye at (0,0,1), point (3,2,0) gives u 3 and v 2.
    u = dx * asseU.x + dy * asseU.y + dz * asseU.z;
    v = dx * asseV.x + dy * asseV.y + dz * asseV.z;
}

void FDC::vistaAPixel(double u, double v, int& px, int& py) const {
    // v is subtracted because pixel y grows downwards. With origin (400,300) and scale 20, (u,v) =
    // (3,2) gives (460,260).
    px = inPixel(origineDispositivo.x + arrotondaPixel(u * scala));
    py = inPixel(origineDispositivo.y - arrotondaPixel(v * scala));
}

void FDC::punto3DAPixel(double x, double y, double z, int& px, int& py) const {
    double u = 0.0, v = 0.0;
    proietta(x, y, z, u, v);
    vistaAPixel(u, v, px, py);
}

void FDC::pianoAPixel(double a, double b, int& px, int& py) const {
    switch (piano) {
        case PianoDisegno::XY:
            punto3DAPixel(a, b, terzaCoordinata, px, py);
            return;
        case PianoDisegno::XZ:
            punto3DAPixel(a, terzaCoordinata, b, px, py);
            return;
        case PianoDisegno::YZ:
            punto3DAPixel(terzaCoordinata, a, b, px, py);
            return;
        // Any other piano value is reported, and the point falls on the origin pixel.
        default:
            erroreTesto("Third coord not defined");
            px = origineDispositivo.x;
            py = origineDispositivo.y;
    }
}

void FDC::pixelAVista(int px, int py, double& u, double& v) const {
    // Inverse of vistaAPixel without rounding; the setters shown store scala only when it is
    // finite and above 0.
    u = (px - origineDispositivo.x) / scala;
    v = (origineDispositivo.y - py) / scala;
}

void FDC::vistaAPunto3D(double u, double v, double& x, double& y, double& z) {
    const Punto3D& U = asseU;
    const Punto3D& V = asseV;
    Punto3D& D = direzioneVista;
    // The fixed coordinate, the component of D across the plane and the error text.
    double* fissa = nullptr;
    double* componente = nullptr;
    const char* testoErrore = nullptr;
    switch (piano) {
        case PianoDisegno::XY:
            fissa = &z, componente = &D.z, testoErrore = "n3-W ==0";
            break;
        case PianoDisegno::XZ:
            fissa = &y, componente = &D.y, testoErrore = "m3-W ==0";
            break;
        case PianoDisegno::YZ:
            fissa = &x, componente = &D.x, testoErrore = "l3-W ==0";
            break;
        default:
            erroreTesto("Third coord not defined");
            return;
    }
    *fissa = terzaCoordinata;
    // A line of sight nearly parallel to the plane would divide by about zero. The component is
    // overwritten in direzioneVista itself, so the 0.01 stays until aggiornaProiezione runs again.
    if (std::fabs(*componente) < kComponenteVistaMinima) {
        erroreTesto(testoErrore);
        *componente = kComponenteVistaSostituta;
    }
    // The point of the line of sight through the origin whose fixed coordinate
    // completes the view point to a point of the drawing plane.
    const double uv[3] = {u * U.x + v * V.x, u * U.y + v * V.y, u * U.z + v * V.z};
    // k is the index of the fixed coordinate: z for XY, y for XZ, x for YZ.
    const int k = piano == PianoDisegno::XY ? 2 : (piano == PianoDisegno::XZ ? 1 : 0);
    // t moves uv along D until coordinate k equals terzaCoordinata. In a top view with D =
    // (0,0,1), uv = (3,2,0) and fixed z 5, t is 5 and (x, y) is (3, 2).
    const double t = (terzaCoordinata - uv[k]) / *componente;
    const double occhio[3] = {t * D.x, t * D.y, t * D.z};
    double* uscita[3] = {&x, &y, &z};
    for (int i = 0; i < 3; ++i) {
        // Coordinate k was already set through fissa, so it is skipped.
        if (i != k) *uscita[i] = uv[i] + occhio[i];
    }
}

void FDC::pixelAPunto3D(int px, int py, double& x, double& y, double& z) {
    double u = 0.0, v = 0.0;
    // Pixel to view plane, then onto the drawing plane at terzaCoordinata.
    pixelAVista(px, py, u, v);
    vistaAPunto3D(u, v, x, y, z);
}
