/*
 * Builds the vertex list of a section outline from the dimensions held in FormaSez, with
 * generaForma choosing one generator by tipoForma. Each generator overwrites vertici, numVertici
 * and numLati. The circle, ring and regular polygons go through generaPoligonoRegolare, while the
 * other shapes list their corners through scriviContorno. The ring, hollow polygon and V shape
 * test their dimensions first and return 0 before writing anything. aggiornaForma and
 * impostaTipoForma then centre the outline on its centroid, and aggiornaForma also rotates it;
 * both steps need the outline just built.
 */
#include "model/GeneratoriForma.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "foundations/Messaggi.h"
#include "model/FormaSez.h"
#include "model/GeometriaContorno.h"

namespace {

using std::numbers::pi;

// Writes the points and closes the list with a repeat of the first one.
void scriviContorno(FormaSez& f, std::initializer_list<PuntoSez> punti) {
    // n corners become n + 1 vertices and n sides, so vertici needs one slot past the corners: the
    // twelve corners of generaSezI fill thirteen.
    int i = 0;
    for (const PuntoSez& p : punti) f.vertici[i++] = p;
    f.vertici[i] = f.vertici[0];
    f.numVertici = i + 1;
    f.numLati = i;
}

int latiPoligono(const FormaSez& f, int maxLati) {
    return std::clamp(f.numLati, kMinLatiPoligono, maxLati);
}

// Radius of the hole of a hollow regular polygon with wall s across the sides.
double raggioForo(double R, double d, double s) {
    // The hole's sides lie s inside the outer ones, so its apothem is R cos(d/2) - s and its
    // circumradius is that divided by cos(d/2). A square (d = pi/2) with R = 10 and s = 1 gives 10
    // - 1.414 = 8.586.
    return R - s / std::cos(d / 2.0);
}

}  // namespace

void generaRettangolo(FormaSez& f) {
    const double b = f.base / 2.0;
    const double h = f.altezza / 2.0;
    scriviContorno(f, {{-b, -h}, {-b, h}, {b, h}, {b, -h}});
}

void generaRettangoloCavo(FormaSez& f) {
    const double b = f.base / 2.0;
    const double h = f.altezza / 2.0;
    const double t = f.spessore;
    const double t2 = f.spessore2;
    auto& v = f.vertici;
    generaRettangolo(f);
    // The hole runs counter-clockwise from its bottom-left corner, so its area subtracts; spessore
    // is its top and bottom wall, spessore2 its side walls. v[4] leads in from the outer start,
    // v[9] closes the hole and v[10] goes back along the same bridge, so the two bridge sides
    // cancel in the area sums.
    v[5] = {-b + t2, -h + t};
    v[6] = {b - t2, -h + t};
    v[7] = {b - t2, h - t};
    v[8] = {-b + t2, h - t};
    v[9] = v[5];
    v[10] = {-b, -h};
    f.numVertici = 11;
    f.numLati = 4;
}

// Vertex i sits at angle -pi/2 - d/2 - i d, stepping clockwise, so the side from v[n-1] to v[n]
// lies flat at the bottom, centred on the vertical axis: a square (d = pi/2) starts at -3pi/4, its
// bottom-left corner. The caller sets numLati and numVertici (n + 1, or 2n + 3 with a hole) before
// the call.
void generaPoligonoRegolare(FormaSez& f, double R, double d, double s) {
    auto& v = f.vertici;
    const int n = f.numLati;
    for (int i = 0; i <= n; ++i) {
        const double teta = -d / 2.0 - pi / 2.0 - i * d;
        v[i] = {R * std::cos(teta), R * std::sin(teta)};
    }
    // The hole starts at the same angle but steps counter-clockwise; its n + 1 points in
    // v[n+1..2n+1] close on themselves and v[2n+2] bridges back to v[0].
    if (s > 0.0) {
        const double r = raggioForo(R, d, s);
        double fi = -d / 2.0 - pi / 2.0;
        for (int i = n + 1; i <= 2 * n + 1; ++i, fi += d) v[i] = {r * std::cos(fi), r * std::sin(fi)};
        v[2 * n + 2] = v[0];
    }
    // The point computed a full turn on differs from v[0] by rounding, so the last slot gets an
    // exact copy; without a hole that slot is v[n].
    v[f.numVertici - 1] = v[0];
}

void generaCerchio(FormaSez& f) {
    f.numLati = kLatiCerchio;
    f.numVertici = kLatiCerchio + 1;
    generaPoligonoRegolare(f, f.base, 2.0 * pi / kLatiCerchio, 0.0);
}

// A wall that leaves no hole (the editor lets it reach the radius) would give
// a hole of negative radius, turned inside out.
int generaCorona(FormaSez& f, bool conMessaggio) {
    // Written as !(x > 0) so that a NaN thickness or radius is refused too; the test comes before
    // numLati and numVertici change, so a refused ring leaves the form as it was.
    const double d = 2.0 * pi / kLatiCerchio;
    if (!(f.spessore > 0.0) || !(raggioForo(f.base, d, f.spessore) > 0.0)) {
        if (conMessaggio) errore(kChiaveCoronaNonValida);
        return 0;
    }
    f.numLati = kLatiCerchio;
    f.numVertici = 2 * kLatiCerchio + 3;
    generaPoligonoRegolare(f, f.base, d, f.spessore);
    return 1;
}

// A hexagon (d = pi/3) with side 2 gives 2 / 2 / sin(pi/6) = 2, and a square with side 2 gives
// 1.414. A side that is not positive is used as the radius itself with its sign dropped, and zero
// gives radius 0.
double raggioPoligono(double lato, int numLati) {
    const double d = 2.0 * pi / numLati;
    return lato > 0.0 ? std::fabs(lato / 2.0 / std::sin(d / 2.0)) : std::fabs(lato);
}

void generaPoligono(FormaSez& f) {
    f.numLati = latiPoligono(f, kMaxLatiPoligono);
    f.numVertici = f.numLati + 1;
    generaPoligonoRegolare(f, raggioPoligono(f.base, f.numLati), 2.0 * pi / f.numLati, 0.0);
}

// A wall that leaves no hole (the editor's thickness limit gives none when the
// circumradius is 1 cm or less) would leave stale points in the list.
int generaPoligonoCavo(FormaSez& f, bool conMessaggio) {
    // The clamped count is stored only once the hole is accepted. Its cap of 98 keeps 2n + 3 at
    // 199, the same vertex count the plain polygon reaches at its cap of 198.
    const int n = latiPoligono(f, kMaxLatiPoligonoCavo);
    const double d = 2.0 * pi / n;
    const double R = raggioPoligono(f.base, n);
    if (!(f.spessore > 0.0) || !(raggioForo(R, d, f.spessore) > 0.0)) {
        if (conMessaggio) errore(kChiavePoligonoCavoNonValido);
        return 0;
    }
    f.numLati = n;
    f.numVertici = 2 * n + 3;
    generaPoligonoRegolare(f, R, d, f.spessore);
    return 1;
}

void generaTrapezio(FormaSez& f) {
    const double bs = f.baseSup / 2.0;
    const double bi = f.baseInf / 2.0;
    const double h = f.altezza / 2.0;
    scriviContorno(f, {{-bi, -h}, {-bs, h}, {bs, h}, {bi, -h}});
}

void generaSezT(FormaSez& f) {
    const double bw = f.base / 2.0;
    const double B = f.baseSup / 2.0;
    const double h = f.altezza / 2.0;
    const double tf = f.spessore;
    scriviContorno(
        f, {{-bw, -h}, {-bw, h - tf}, {-B, h - tf}, {-B, h}, {B, h}, {B, h - tf}, {bw, h - tf}, {bw, -h}});
}

void generaSezI(FormaSez& f) {
    const double bw = f.base / 2.0;
    const double Bs = f.baseSup / 2.0;
    const double Bi = f.baseInf / 2.0;
    const double h = f.altezza / 2.0;
    const double ts = f.spessore;
    const double ti = f.spessore2;
    scriviContorno(f, {{-Bi, -h},
                       {-Bi, -h + ti},
                       {-bw, -h + ti},
                       {-bw, h - ts},
                       {-Bs, h - ts},
                       {-Bs, h},
                       {Bs, h},
                       {Bs, h - ts},
                       {bw, h - ts},
                       {bw, -h + ti},
                       {Bi, -h + ti},
                       {Bi, -h}});
}

// Drawn from the origin at the back's bottom-left corner, opening to the right: base is the back's
// thickness, baseInf the flange length and spessore2 the thickness of both flanges.
void generaSezC(FormaSez& f) {
    const double bw = f.base;
    const double H = f.altezza;
    const double B = f.baseInf;
    const double tf = f.spessore2;
    scriviContorno(f, {{0.0, 0.0}, {0.0, H}, {B, H}, {B, H - tf}, {bw, H - tf}, {bw, tf}, {B, tf}, {B, 0.0}});
}

void generaSezL(FormaSez& f) {
    const double bw = f.base;
    const double H = f.altezza;
    const double B = f.baseInf;
    const double tf = f.spessore2;
    scriviContorno(f, {{0.0, 0.0}, {0.0, H}, {bw, H}, {bw, tf}, {B, tf}, {B, 0.0}});
}

// The two flanges rise from the origin at the inclination above the
// horizontal; the inner corner is the crossing of their inner faces. Parallel
// inner faces (0 or 90 degrees) have no crossing and give no outline.
int generaSezV(FormaSez& f, bool conMessaggio) {
    // Degrees become radians. Worked through, the determinant that incrocioLinee tests is L1 L2
    // sin 2a, so the shape is refused when it falls below kDeterminanteParallele: at 0 or 90
    // degrees, and also when either flange length is zero. Here altezza and base are the left
    // flange's length and thickness, baseInf and spessore2 the right flange's.
    const double a = f.inclinazione * pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double L1 = f.altezza;
    const double t1 = f.base;
    const double L2 = f.baseInf;
    const double t2 = f.spessore2;
    // p1 and p5 end the outer faces; p2 and p4 step from them by the thicknesses along the normals
    // (s, c) and (-s, c) onto the inner faces, whose lines run back toward the origin parallel to
    // their flanges.
    const PuntoSez p1{-L1 * c, L1 * s};
    const PuntoSez p2{p1.x + t1 * s, p1.y + t1 * c};
    const PuntoSez p5{L2 * c, L2 * s};
    const PuntoSez p4{p5.x - t2 * s, p5.y + t2 * c};
    PuntoSez p3;
    if (!incrocioLinee(p2.x, p2.y, p2.x + L1 * c, p2.y - L1 * s, p4.x, p4.y, p4.x - L2 * c, p4.y - L2 * s,
                       p3.x, p3.y)) {
        if (conMessaggio) errore(kChiaveSezVNonValida);
        return 0;
    }
    scriviContorno(f, {{0.0, 0.0}, p1, p2, p3, p4, p5});
    return 1;
}

namespace {

// Variant of the inverted tee: a web when the foot and the haunch do not
// reach the top; then by which flanges and haunch there are. The exact
// comparisons are those of the stored dimensions.
int sottoTipoComposta(double H, double hp, double hi, double bL, double bR) {
    // Codes 0 to 6 have no web and 7 to 13 have one. With H = 60, hp = 20, hi = 10 and both
    // flanges, 30 differs from 60 and there is a haunch, so the code is 7; with hi = 40 instead,
    // 20 + 40 = 60 and the code is 0.
    const bool anima = hp + hi != H;
    const bool sx = bL != 0.0;
    const bool dx = bR != 0.0;
    const bool raccordo = hi != 0.0;
    if (anima) {
        if (sx && dx) return raccordo ? 7 : 8;
        if (sx) return raccordo ? 11 : 12;
        if (dx) return raccordo ? 9 : 10;
        return 13;
    }
    if (sx && dx) return raccordo ? 0 : 1;
    if (sx) return raccordo ? 4 : 5;
    if (dx) return raccordo ? 2 : 3;
    return 6;
}

}  // namespace

// base is the web width, spessore the foot height, spessore2 the haunch height, and baseSup and
// baseInf how far the foot juts left and right of the web; x0 and xR are the foot's outer edges.
// Codes that share a case share one point list: with hi = 0 the sloped side lies flat on the foot.
void generaSezComposta(FormaSez& f) {
    const double B = f.base;
    const double H = f.altezza;
    const double hp = f.spessore;
    const double bL = f.baseSup;
    const double bR = f.baseInf;
    const double hi = f.spessore2;
    f.sottoTipo = sottoTipoComposta(H, hp, hi, bL, bR);
    const double b = B / 2.0;
    const double h = H / 2.0;
    const double x0 = -(bL + b);
    const double xR = b + bR;
    const PuntoSez p0{x0, -h};
    switch (f.sottoTipo) {
        case 7:
        case 8:
            scriviContorno(f, {p0,
                               {x0, -h + hp},
                               {-b, -h + hp + hi},
                               {-b, h},
                               {b, h},
                               {b, -h + hp + hi},
                               {xR, -h + hp},
                               {xR, -h}});
            break;
        case 9:
        case 10:
            scriviContorno(f, {{-b, -h}, {-b, h}, {b, h}, {b, -h + hp + hi}, {xR, -h + hp}, {xR, -h}});
            break;
        case 11:
        case 12:
            scriviContorno(f, {p0, {x0, -h + hp}, {-b, -h + hp + hi}, {-b, h}, {b, h}, {b, -h}});
            break;
        // With no web the haunch reaches the top, since h - hi equals -h + hp here, so the sloped
        // side runs from the web's top corner to the foot's edge.
        case 2:
            scriviContorno(f, {{-b, -h}, {-b, h}, {b, h}, {xR, h - hi}, {xR, -h}});
            break;
        case 3:
            scriviContorno(f, {{-b, -h}, {-b, h}, {xR, h}, {xR, -h}});
            break;
        case 4:
            scriviContorno(f, {p0, {x0, -h + hp}, {-b, h}, {b, h}, {b, -h}});
            break;
        case 5:
            scriviContorno(f, {p0, {x0, h}, {b, h}, {b, -h}});
            break;
        case 0:
            scriviContorno(
                f, {p0, {x0, -h + hp}, {-b, -h + hp + hi}, {b, -h + hp + hi}, {xR, -h + hp}, {xR, -h}});
            break;
        default:  // 1, 6, 13: the rectangle over the whole width
            scriviContorno(f, {p0, {x0, h}, {x0 + B + bL + bR, h}, {x0 + B + bL + bR, -h}});
            break;
    }
}

// The generic type and any value not listed fall to default and return 1 with the outline
// unchanged.
int generaForma(FormaSez& f, bool conMessaggio) {
    switch (f.tipoForma) {
        case TipoForma::Rettangolare:
            generaRettangolo(f);
            return 1;
        case TipoForma::RettangolareCava:
            generaRettangoloCavo(f);
            return 1;
        case TipoForma::Circolare:
            generaCerchio(f);
            return 1;
        case TipoForma::CircolareCava:
            return generaCorona(f, conMessaggio);
        case TipoForma::Poligonale:
            generaPoligono(f);
            return 1;
        case TipoForma::PoligonaleCava:
            return generaPoligonoCavo(f, conMessaggio);
        case TipoForma::Trapezoidale:
            generaTrapezio(f);
            return 1;
        case TipoForma::SezT:
            generaSezT(f);
            return 1;
        case TipoForma::SezI:
            generaSezI(f);
            return 1;
        case TipoForma::SezC:
            generaSezC(f);
            return 1;
        case TipoForma::SezL:
            generaSezL(f);
            return 1;
        case TipoForma::SezV:
            return generaSezV(f, conMessaggio);
        case TipoForma::TRovescia:
            generaSezComposta(f);
            return 1;
        default:
            return 1;
    }
}

namespace {

// Both tests rely on the numeric order of the TipoForma constants, taking in every type from the
// first bound to the second.
bool siCentraDopoDimensioni(int tipo) {
    return tipo >= TipoForma::Trapezoidale && tipo <= TipoForma::SezV;
}

bool siCentraSuCambioTipo(int tipo) {
    return tipo >= TipoForma::SezT && tipo <= TipoForma::SezV;
}

bool siRuota(int tipo) {
    return tipo != TipoForma::Generica && tipo != TipoForma::Circolare && tipo != TipoForma::CircolareCava;
}

}  // namespace

int aggiornaForma(FormaSez& f, bool conMessaggio) {
    if (f.tipoForma == TipoForma::Generica) return 1;
    // Each generator rebuilds the points unrotated, so the rotation is applied once to a fresh
    // outline instead of adding to the last one; a refusal returns before centring and rotating.
    if (!generaForma(f, conMessaggio)) return 0;
    if (siCentraDopoDimensioni(f.tipoForma)) f.centraSuBaricentro();
    if (siRuota(f.tipoForma)) f.ruota(f.rotazione);
    return 1;
}

int impostaTipoForma(FormaSez& f, int tipo) {
    // The type is stored even when it is out of range, and then the dimensions and outline stay as
    // they were. No rotation is applied here.
    f.tipoForma = tipo;
    if (tipo < TipoForma::Rettangolare || tipo > TipoForma::TRovescia) return 1;
    f.valoriDefault();
    if (tipo == TipoForma::Poligonale || tipo == TipoForma::PoligonaleCava) f.numLati = kLatiPoligonoIniziali;
    if (!generaForma(f)) return 0;
    if (siCentraSuCambioTipo(tipo)) f.centraSuBaricentro();
    return 1;
}
