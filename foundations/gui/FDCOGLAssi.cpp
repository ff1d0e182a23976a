// Axes, grid and rubber band of the OpenGL device.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "foundations/ColoriSchermo.h"
#include "foundations/Globali.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/TOpenGLLumoPanel.h"

namespace {

// Triad: shaft and head radii, head height and ball radius as fractions of the length.
constexpr double kRaggioAsta = 0.03;
constexpr double kRaggioPunta = 0.1;
constexpr double kAltezzaPunta = 0.3;
constexpr double kRaggioSfera = 0.08;
constexpr int kSpicchiAsta = 10;
constexpr int kSpicchiSferaTerna = 15;
// The triad stands between these window points of the lower-left corner, at this depth.
constexpr double kAngoloTerna0 = 50.0;
constexpr double kAngoloTerna1 = 85.0;
constexpr double kProfonditaTerna = 0.1;
// A projected point whose coordinates sum beyond this is implausible.
constexpr double kLimiteProiezione = 1e10;
// An axis shorter than this on the screen gets no head.
constexpr double kLunghezzaMinimaAsse = 2.0;
constexpr int kAllineamentoBasso = 8;
// Pixels between a grid line's number and the axis it stands below.
constexpr int kDistanzaEtichetta = 3;

// Colours of the triad's names (Windows colour values).
constexpr Colore kColoreNomeZ = 0xFF0000;
constexpr Colore kColoreNomeX = 0x0000FF;
constexpr Colore kColoreNomeY = 0x00FF00;

GLUquadric* nuovaQuadrica() {
    GLUquadric* q = gluNewQuadric();
    if (q != nullptr) {
        gluQuadricDrawStyle(q, GLU_FILL);
        gluQuadricNormals(q, GLU_SMOOTH);
        gluQuadricOrientation(q, GLU_OUTSIDE);
    }
    return q;
}

// Turns the model-view so that z runs along the axis of `direzione` (0 z, 1 x, 2 y).
void orientaAsse(int direzione) {
    if (direzione == 1) glRotated(90.0, 0, 1, 0);
    if (direzione == 2) glRotated(-90.0, 1, 0, 0);
}

// A shaft with its cone along the current z.
void freccia(GLUquadric* q, double l) {
    gluCylinder(q, kRaggioAsta * l, kRaggioAsta * l, l, kSpicchiAsta, 1);
    glPushMatrix();
    glTranslated(0, 0, l);
    gluCylinder(q, kRaggioPunta * l, 0.0, kAltezzaPunta * l, kSpicchiAsta, 1);
    glPopMatrix();
}

bool plausibile(const PuntoFinestra& f) {
    return std::fabs(f.x + f.y + f.z) <= kLimiteProiezione;
}

}  // namespace

void FDCOGL::disegnaTerna(double x, double y, double z, double l, const std::string& nomeX,
                          const std::string& nomeY, const std::string& nomeZ) {
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LIGHTING_BIT);
    glEnable(GL_LIGHTING);
    GLUquadric* q = nuovaQuadrica();
    if (q != nullptr) {
        struct Asse {
            int direzione;
            float r, g, b;
        };
        for (const Asse& a : {Asse{0, 0, 0, 1}, Asse{1, 1, 0, 0}, Asse{2, 0, 1, 0}}) {
            glColor3f(a.r, a.g, a.b);
            glPushMatrix();
            glTranslated(x, y, z);
            orientaAsse(a.direzione);
            freccia(q, l);
            glPopMatrix();
        }
        coloreGL(coloreAssi);
        glPushMatrix();
        glTranslated(x, y, z);
        gluSphere(q, kRaggioSfera * l, kSpicchiSferaTerna, kSpicchiSferaTerna);
        glPopMatrix();
        gluDeleteQuadric(q);
    }
    glDisable(GL_LIGHTING);
    glPopAttrib();
    usaColoreTesto(kColoreNomeZ);
    testoOffset(x, y, z + l, 5, 5, nomeZ);
    usaColoreTesto(kColoreNomeX);
    testoOffset(x + l, y, z, 5, 5, nomeX);
    usaColoreTesto(kColoreNomeY);
    testoOffset(x, y + l, z, 5, 5, nomeY);
}

void FDCOGL::cono(double x, double y, double z, double l, int direzione) {
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_LIGHTING);
    GLUquadric* q = nuovaQuadrica();
    if (q != nullptr) {
        glPushMatrix();
        glTranslated(x, y, z);
        orientaAsse(direzione);
        gluCylinder(q, l / 3.0, 0.0, l, kSpicchiAsta, 1);
        glPopMatrix();
        gluDeleteQuadric(q);
    }
    glPopAttrib();
}

void FDCOGL::disegnaAsse(const Punto3D& p1, const Punto3D& p2, const std::string& nome, double punta,
                         int direzione) {
    linea(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z);
    PuntoFinestra a;
    PuntoFinestra b;
    modelloAFinestra(p1.x, p1.y, p1.z, a);
    modelloAFinestra(p2.x, p2.y, p2.z, b);
    if (!nome.empty()) testoOffset(p2.x, p2.y, p2.z, 3, 3, nome);
    if (plausibile(a) && plausibile(b) &&
        (std::fabs(b.x - a.x) >= kLunghezzaMinimaAsse || std::fabs(b.y - a.y) >= kLunghezzaMinimaAsse))
        cono(p2.x, p2.y, p2.z, punta, direzione);
}

void FDCOGL::disegnaAssi(int sceltaColore, int linee, const std::string& nomeX, const std::string& nomeY,
                         const std::string& nomeZ, Colore coloreAssiScena, Colore coloreGriglia) {
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT);
    impostaFont(fontOGLStile, fontOGLDim, fontOGLNome, coloreAssiScena, kAllineamentoBasso);
    leggiMatrici();
    if (!vista.prospettiva) {
        Punto3D p0;
        Punto3D p1;
        if (!finestraAModello({kAngoloTerna0, kAngoloTerna0, kProfonditaTerna}, p0) ||
            !finestraAModello({kAngoloTerna1, kAngoloTerna1, kProfonditaTerna}, p1)) {
            glPopAttrib();
            return;
        }
        const double l = std::sqrt((p1.x - p0.x) * (p1.x - p0.x) + (p1.y - p0.y) * (p1.y - p0.y) +
                                   (p1.z - p0.z) * (p1.z - p0.z));
        disegnaTerna(p0.x, p0.y, p0.z, l, nomeX, nomeY, nomeZ);
    }
    impostaColorePenna(coloreAssiScena);
    impostaStileLinea(0, 2);
    if (linee == 0) impostaStileLinea(1, 1);
    impostaAlfa(1.0f);
    const double* lim = vista.limitiGriglia;
    const double* sc = vista.scalaAssi;
    const double punta = vista.lunghezzaPunta;
    const Punto3D o{0, 0, 0};
    const Punto3D fineY{0, lim[LimiteGriglia::YMax] * sc[1], 0};
    const Punto3D fineX{lim[LimiteGriglia::XMax] * sc[0], 0, 0};
    const Punto3D fineZ{0, 0, lim[LimiteGriglia::ZMax] * sc[2]};
    disegnaAsse(o, fineY, "", punta, 2);
    usaColoreTesto(coloreAssiScena);
    testoSpostato(fineY.x, fineY.y, fineY.z, punta, 0, nomeY);
    impostaColorePenna(coloreAssiScena);
    disegnaAsse(o, fineX, "", punta, 1);
    testoSpostato(fineX.x, fineX.y, fineX.z, punta, 0, nomeX);
    disegnaAsse(o, fineZ, "", punta, 0);
    testoSpostato(fineZ.x, fineZ.y, fineZ.z, punta, 0, nomeZ);
    impostaStileLinea(0, 1);
    const Colore griglia = sceltaColore == 1 ? coloreAssiScena : coloreGriglia;
    if (linee == 1)
        disegnaGrigliaLinee(griglia);
    else
        disegnaGriglia(griglia);
    glPopAttrib();
}

void FDCOGL::disegnaGriglia(Colore c) {
    if (!vista.grigliaVisibile) return;
    const Colore precedente = colorePennaAttuale;
    impostaColorePenna(c);
    glBegin(GL_POINTS);
    for (const Punto3D& p : vista.puntiGriglia()) glVertex3d(p.x, p.y, p.z);
    glEnd();
    impostaColorePenna(precedente);
}

void FDCOGL::disegnaGrigliaLinee(Colore c) {
    if (!vista.grigliaVisibile) return;
    const Colore precedente = colorePennaAttuale;
    impostaColorePenna(c);
    // A number below the axis it stands on goes as low as its digits are tall,
    // so that the axis crosses none of them.
    const int sotto = -(altezzaCifre() + kDistanzaEtichetta);
    const ViewportGL& v = vista.viewport;
    for (const LineaGrigliaOGL& l : vista.lineeGriglia()) {
        linea(l.da.x, l.da.y, l.da.z, l.a.x, l.a.y, l.a.z);
        if (l.etichetta.empty()) continue;
        PuntoFinestra f;
        modelloAFinestra(l.puntoEtichetta.x, l.puntoEtichetta.y, l.puntoEtichetta.z, f);
        // A line that crosses its axis in view keeps its number wholly in
        // view (the last one by the view's edge would be cut), moved no
        // further than it must; one out of view is never brought in.
        const bool inVista = f.x >= v[0] && f.x <= v[0] + v[2] && f.y >= v[1] && f.y <= v[1] + v[3];
        f.x += l.dx;
        f.y += l.dy < 0 ? std::min(l.dy, sotto) : l.dy;
        if (inVista) tieniNellaVista(l.etichetta, true, true, f);
        testoAlPuntoFinestra(f, l.etichetta);
    }
    impostaColorePenna(precedente);
}

// ---- rubber band ----

void FDCOGL::bandaElastica(bool rettangolo) {
    inizioSovrapposizione();
    impostaStileLinea(1, 1);
    pushColore(coloreAssi);
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_XOR);
    const PuntoPixel a = ancoraElastico;
    const PuntoPixel p = puntatoreElastico;
    if (rettangolo) {
        lineaPixel(a.x, a.y, p.x, a.y);
        lineaPixel(p.x, a.y, p.x, p.y);
        lineaPixel(p.x, p.y, a.x, p.y);
        lineaPixel(a.x, p.y, a.x, a.y);
    } else {
        lineaPixel(a.x, a.y, p.x, p.y);
    }
    impostaStileLinea(0, spessoreLinea);
    glDisable(GL_COLOR_LOGIC_OP);
    popColore();
    fineSovrapposizione();
}

// The band lives in the panel's frame: drawing and erasing record it and ask
// for a repaint, whose last step draws it over the scene.
void FDCOGL::disegnaRettangoloElastico() {
    ancoraElastico = vista.pixelAncora;
    puntatoreElastico = vista.pixelCorrente;
    elasticoVisibile = true;
    if (pannello != nullptr) pannello->update();
}

void FDCOGL::disegnaLineaElastica() {
    disegnaRettangoloElastico();
}

void FDCOGL::cancellaRettangoloElastico() {
    if (!elasticoVisibile) return;
    elasticoVisibile = false;
    if (pannello != nullptr) pannello->update();
}

void FDCOGL::cancellaLineaElastica() {
    cancellaRettangoloElastico();
}

void FDCOGL::cancellaElastico() {
    if (vista.inputAttivo) cancellaRettangoloElastico();
}

void FDCOGL::ridisegnaElastico() {
    if (!elasticoVisibile || vista.input.modoElastico == 0) return;
    bandaElastica(vista.input.modoElastico == 2);
}
