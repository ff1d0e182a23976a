// glMultiDrawArrays (OpenGL 1.4) is declared by the headers only on request.
#define GL_GLEXT_PROTOTYPES 1
#include "foundations/gui/FDCOGL.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QFont>
#include <QFontMetrics>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QSet>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <iterator>
#include <numbers>

#include "foundations/Processori.h"
#include "foundations/gui/ArraysDispositivo.h"
#include "foundations/gui/AtlanteTesti.h"
#include "foundations/gui/PittoreTesti.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "foundations/gui/Testo.h"

namespace {

// A text's raster position lies just in front of its point.
constexpr double kProfonditaTesto = 0.95;
// How many texts of a block check, before it is drawn, that the program
// finds their raster positions as the device does.
constexpr std::size_t kTestiDiProva = 16;
// From this many texts at once the shapes the atlas lacks are sent before
// the texts are drawn from it; fewer wait for the next paint.
constexpr std::size_t kTestiSubitoInAtlante = 32;
// The most errors a device keeps at once (one flag for each kind).
constexpr int kMassimiErroriGL = 16;
// Sphere tessellations, coarsest first: a sphere takes the coarsest whose
// outline strays from the true circle by no more than half a pixel, and the
// finest above that (a sphere a few pixels across drawn with 25 slices and
// stacks spent 625 lit quadrilaterals on a dot; 10 000 of them made the
// software renderer's frame).
constexpr int kSpicchiSfera[] = {8, 12, 16, 20, 25};
constexpr double kScartoSferaPixel = 0.5;
// Images of texts kept before the cache is emptied: a domain scene labels
// every combination's spheres (10 000 texts on 5000 combinations), and a
// text drawn again at every repaint must not be rendered again, so the cache
// holds them up to a budget of pixels.
constexpr int kMassimoImmaginiTesti = 65536;
constexpr qsizetype kMassimoByteTesti = qsizetype{64} << 20;
// Sphere radii kept as display lists.
constexpr std::size_t kMassimoListeSfere = 16;
// Alpha above which a pixel of a text image is drawn.
constexpr float kSogliaAlfaTesto = 0.5f;

// Stipple patterns of line types 1, 2 and 3.
constexpr GLushort kTratteggi[] = {0x00FF, 0x0101, 0x1C47};

// Slices (and stacks) of a sphere whose radius spans rPixel pixels on screen.
int spicchiSfera(double rPixel) {
    for (const int n : kSpicchiSfera)
        if (rPixel * (1.0 - std::cos(std::numbers::pi / n)) <= kScartoSferaPixel) return n;
    return kSpicchiSfera[std::size(kSpicchiSfera) - 1];
}

float componente(Colore c, int byte) {
    return static_cast<float>((c >> (8 * byte)) & 0xFF) / 255.0f;
}

}  // namespace

FDCOGL::FDCOGL(TFormOGL* proprietario, TOpenGLLumoPanel* pannello, double, double, double, double)
    : proprietario(proprietario), pannello(pannello) {
    vista.adattaAutomatico = true;
}

FDCOGL::~FDCOGL() = default;

// ---- GL state ----

void inizializzaGL(FDCOGL& d) {
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, &d.luce[4]);
    glLightfv(GL_LIGHT0, GL_AMBIENT, &d.luce[8]);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, &d.luce[12]);
    glLightfv(GL_LIGHT0, GL_SPECULAR, &d.luce[12]);
    glEnable(GL_LIGHT0);
    glDisable(GL_LIGHTING);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    const GLfloat speculare[4] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT, GL_SPECULAR, speculare);
    glMaterialf(GL_FRONT, GL_SHININESS, 128.0f);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_POINT_SMOOTH);
    glDisable(GL_LINE_SMOOTH);
    d.occupato = false;
    d.vista.ruotaConMouse = false;
    d.vista.limiteValori = 8e7f;
    d.vista.limiteBox = 50000.0f;
}

void FDCOGL::aggiornaArea() {
    if (pannello == nullptr) return;
    const double r = pannello->devicePixelRatioF();
    vista.larghezza = static_cast<std::int32_t>(std::lround(pannello->width() * r));
    vista.altezza = static_cast<std::int32_t>(std::lround(pannello->height() * r));
}

void ridimensionaVista(FDCOGL& d) {
    d.aggiornaArea();
    d.vista.ridimensiona(d.vista.larghezza, d.vista.altezza);
    if (!d.contestoAttivo()) return;
    glViewport(0, 0, d.vista.larghezza, d.vista.altezza);
    impostaProiezione(d);
    d.leggiMatrici();
}

void impostaProiezione(FDCOGL& d) {
    d.vista.calcolaProiezione();
    if (!d.contestoAttivo()) return;
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(d.vista.matriceProiezione.data());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The light keeps its place relative to the view's turn about z.
    glRotatef(-d.vista.rotazione[2], 0, 0, 1);
    glLightfv(GL_LIGHT0, GL_POSITION, d.luce);
    glLoadIdentity();
}

bool FDCOGL::contestoAttivo() const {
    const QOpenGLContext* c = QOpenGLContext::currentContext();
    return c != nullptr && (pannello == nullptr || c == pannello->context());
}

void FDCOGL::leggiMatrici() {
    if (!contestoAttivo()) return;
    glGetDoublev(GL_MODELVIEW_MATRIX, vista.matriceModello.data());
    glGetDoublev(GL_PROJECTION_MATRIX, vista.matriceProiezione.data());
    GLint v[4];
    glGetIntegerv(GL_VIEWPORT, v);
    vista.viewport = {v[0], v[1], v[2], v[3]};
}

int FDCOGL::impostaModo(int modo) {
    const int precedente = vista.input.modoInput;
    vista.input.modoInput = modo;
    return precedente;
}

// ---- colour, line and font ----

void FDCOGL::coloreGL(Colore c) const {
    glColor4f(componente(c, 0), componente(c, 1), componente(c, 2), vista.alfa);
}

void FDCOGL::impostaColorePenna(Colore c) {
    colorePennaAttuale = c;
    coloreGL(c);
}

void FDCOGL::pushColore(Colore c) {
    glPushAttrib(GL_CURRENT_BIT);
    coloreGL(c);
}

void FDCOGL::popColore() {
    glPopAttrib();
}

void FDCOGL::impostaColoreTesto(Colore c) {
    coloreTestoAttuale = c;
    coloreGL(c);
}

void FDCOGL::usaColoreTesto(Colore c) {
    coloreGL(c);
}

void FDCOGL::impostaStileLinea(int tipo, int spessore) {
    tipoLinea = tipo;
    spessoreLinea = spessore;
    glLineWidth(static_cast<GLfloat>(spessore));
    if (tipo == 0) {
        glDisable(GL_LINE_STIPPLE);
    } else if (tipo >= 1 && tipo <= 3) {
        glLineStipple(1, kTratteggi[tipo - 1]);
        glEnable(GL_LINE_STIPPLE);
    }
}

void FDCOGL::impostaFont(unsigned stile, int dimensione, const std::string& nome, Colore colore,
                         int allineamento) {
    stileFont = stile;
    dimensioneFont = dimensione;
    nomeFont = nome;
    coloreTestoAttuale = colore;
    allineamentoTesto = allineamento;
    testoTrasparente = true;
    applicaFont();
}

void FDCOGL::applicaFont() {
    FontTela f;
    f.nome = nomeFont;
    f.dimensione = dimensioneFont;
    f.stile = stileFont;
    f.setCaratteri = setCaratteri;
    if (fontValido && f == fontApplicato) return;
    fontApplicato = f;
    fontValido = true;
    immaginiTesti.clear();
    byteTesti = 0;
    if (atlante) atlante->svuota();
}

// ---- primitives ----

void FDCOGL::punto(double x, double y, double z) {
    glBegin(GL_POINTS);
    glVertex3d(x, y, z);
    glEnd();
}

void FDCOGL::puntoDim(double x, double y, double z, float dimensione) {
    GLfloat precedente = 1.0f;
    glGetFloatv(GL_POINT_SIZE, &precedente);
    glPointSize(dimensione);
    punto(x, y, z);
    glPointSize(precedente);
}

void FDCOGL::linea(double x1, double y1, double z1, double x2, double y2, double z2) {
    glBegin(GL_LINES);
    glVertex3d(x1, y1, z1);
    glVertex3d(x2, y2, z2);
    glEnd();
}

namespace {
// The arrays' pointers at the program's memory (the client's state saved
// first): the vertices' coordinates of type `tipo`, and their colours
// (four bytes a vertex) where `rgba` is not null.
void puntatoriDallaMemoria(GLenum tipo, const void* xyz, const void* rgba) {
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, tipo, 0, xyz);
    if (rgba != nullptr) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, rgba);
    }
}

// The vertices drawn from one array, in the order given; `rgba`, when not
// null, their colours.
void disegnaArray(GLenum modo, GLenum tipo, const void* xyz, std::size_t n, const void* rgba = nullptr) {
    const auto vertici = static_cast<GLsizei>(n);
    if (vertici == 0) return;
    puntatoriDallaMemoria(tipo, xyz, rgba);
    glDrawArrays(modo, 0, vertici);
    glPopClientAttrib();
}
void disegnaArray(GLenum modo, const std::vector<double>& xyz) {
    disegnaArray(modo, GL_DOUBLE, xyz.data(), xyz.size() / 3);
}

// The arrays' pointers at the device's buffers (the client's state saved
// first); false when a buffer could not be bound.
bool puntatoriDalBuffer(VerticiDispositivo& v, bool colori) {
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    // Each pointer is taken from the buffer bound when it is given.
    bool pronto = v.lega();
    if (pronto) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
    }
    if (pronto && colori && (pronto = v.legaColori())) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, nullptr);
    }
    return pronto;
}

// From the device's buffers: the vertices `primo` .. `primo + n - 1`.
void disegnaDalBuffer(VerticiDispositivo& v, GLenum modo, std::size_t primo, std::size_t n, bool colori) {
    if (n == 0 || !v.utilizzabile() || primo > v.vertici() || n > v.vertici() - primo) return;
    if (colori && !v.conColori()) return;
    if (puntatoriDalBuffer(v, colori)) glDrawArrays(modo, static_cast<GLint>(primo), static_cast<GLsizei>(n));
    glPopClientAttrib();
    v.slega();
}

// Polyline k through the `conte[k]` vertices from vertex `primi[k]` of the
// float array at `xyz` (in the buffer bound, an offset in it).
void disegnaPolilinee(const void* xyz, std::span<const int> primi, std::span<const int> conte) {
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, xyz);
    glMultiDrawArrays(GL_LINE_STRIP, primi.data(), conte.data(), static_cast<GLsizei>(primi.size()));
    glPopClientAttrib();
}

// What `disegna` draws with points of `dimensione` pixels; the size before
// is put back.
template <class Disegno>
void conDimensionePunti(float dimensione, const Disegno& disegna) {
    GLfloat precedente = 1.0f;
    glGetFloatv(GL_POINT_SIZE, &precedente);
    glPointSize(dimensione);
    disegna();
    glPointSize(precedente);
}
}  // namespace

void FDCOGL::punti(const float* xyz, std::size_t vertici, float dimensione, const std::uint8_t* rgba) {
    conDimensionePunti(dimensione, [&] { disegnaArray(GL_POINTS, GL_FLOAT, xyz, vertici, rgba); });
    if (rgba != nullptr) coloreGL(colorePennaAttuale);
}

void FDCOGL::linee(const float* xyz, std::size_t vertici, const std::uint8_t* rgba) {
    disegnaArray(GL_LINES, GL_FLOAT, xyz, vertici, rgba);
    if (rgba != nullptr) coloreGL(colorePennaAttuale);
}

void FDCOGL::punti(VerticiDispositivo& v, std::size_t primo, std::size_t vertici, float dimensione,
                   bool colori) {
    conDimensionePunti(dimensione, [&] { disegnaDalBuffer(v, GL_POINTS, primo, vertici, colori); });
    if (colori) coloreGL(colorePennaAttuale);
}

void FDCOGL::linee(VerticiDispositivo& v, std::size_t primo, std::size_t vertici, bool colori) {
    disegnaDalBuffer(v, GL_LINES, primo, vertici, colori);
    if (colori) coloreGL(colorePennaAttuale);
}

void FDCOGL::polilinee(VerticiDispositivo& v, std::span<const int> primi, std::span<const int> conte) {
    if (primi.empty() || primi.size() != conte.size() || !v.utilizzabile() || !v.lega()) return;
    disegnaPolilinee(nullptr, primi, conte);
    v.slega();
}

void FDCOGL::polilinee(const float* xyz, std::span<const int> primi, std::span<const int> conte) {
    if (xyz == nullptr || primi.empty() || primi.size() != conte.size()) return;
    disegnaPolilinee(xyz, primi, conte);
}

namespace {
GLenum modoPezzi(FDCOGL::FormaPezzi forma) {
    switch (forma) {
        case FDCOGL::FormaPezzi::Punti: return GL_POINTS;
        case FDCOGL::FormaPezzi::Linee: return GL_LINES;
        case FDCOGL::FormaPezzi::Polilinea: return GL_LINE_STRIP;
    }
    return GL_LINE_STRIP;
}

}  // namespace

void FDCOGL::pezzi(const float* xyz, const std::uint8_t* rgba, FormaPezzi forma, std::span<const int> primi,
                   std::span<const int> conte, float dimensione) {
    if (xyz == nullptr || primi.empty() || primi.size() != conte.size()) return;
    puntatoriDallaMemoria(GL_FLOAT, xyz, rgba);
    conDimensionePunti(dimensione, [&] {
        glMultiDrawArrays(modoPezzi(forma), primi.data(), conte.data(), static_cast<GLsizei>(primi.size()));
    });
    glPopClientAttrib();
    if (rgba != nullptr) coloreGL(colorePennaAttuale);
}

void FDCOGL::pezzi(VerticiDispositivo& v, bool colori, FormaPezzi forma, std::span<const int> primi,
                   std::span<const int> conte, float dimensione) {
    if (primi.empty() || primi.size() != conte.size() || !v.utilizzabile() || (colori && !v.conColori())) return;
    if (puntatoriDalBuffer(v, colori))
        conDimensionePunti(dimensione, [&] {
            glMultiDrawArrays(modoPezzi(forma), primi.data(), conte.data(), static_cast<GLsizei>(primi.size()));
        });
    glPopClientAttrib();
    v.slega();
    if (colori) coloreGL(colorePennaAttuale);
}

void FDCOGL::punti(const std::vector<double>& xyz, float dimensione) {
    conDimensionePunti(dimensione, [&] { disegnaArray(GL_POINTS, xyz); });
}

void FDCOGL::linee(const std::vector<double>& xyz) {
    disegnaArray(GL_LINES, xyz);
}

namespace {
// (P2 - P1) x (P3 - P1) normalised; a zero vector stays zero.
Punto3D normaleQuadrilatero(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3) {
    const double ax = p2.x - p1.x, ay = p2.y - p1.y, az = p2.z - p1.z;
    const double bx = p3.x - p1.x, by = p3.y - p1.y, bz = p3.z - p1.z;
    Punto3D n{ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx};
    const double l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (l > 0.0) n = {n.x / l, n.y / l, n.z / l};
    return n;
}
}  // namespace

void FDCOGL::quadrilatero(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3, const Punto3D& p4) {
    glBegin(GL_POLYGON);
    if (vista.normali) {
        const Punto3D n = normaleQuadrilatero(p1, p2, p3);
        glNormal3d(n.x, n.y, n.z);
    }
    for (const Punto3D* p : {&p1, &p2, &p3, &p4}) glVertex3d(p->x, p->y, p->z);
    glEnd();
}

unsigned FDCOGL::listaSfera(double r, int spicchi) {
    // The lists belong to the context they were made in.
    const void* contesto = QOpenGLContext::currentContext();
    if (contesto != contestoSfere) {
        listeSfere.clear();
        contestoSfere = contesto;
    }
    for (const ListaSfera& s : listeSfere)
        if (s.raggio == r && s.spicchi == spicchi) return s.lista;
    if (listeSfere.size() >= kMassimoListeSfere) {
        for (const ListaSfera& s : listeSfere) glDeleteLists(s.lista, 1);
        listeSfere.clear();
    }
    GLUquadric* q = gluNewQuadric();
    if (q == nullptr) return 0;
    const GLuint lista = glGenLists(1);
    if (lista != 0) {
        gluQuadricDrawStyle(q, GLU_FILL);
        gluQuadricNormals(q, GLU_SMOOTH);
        gluQuadricOrientation(q, GLU_OUTSIDE);
        glNewList(lista, GL_COMPILE);
        gluSphere(q, r, spicchi, spicchi);
        glEndList();
        listeSfere.push_back({r, spicchi, lista});
    }
    gluDeleteQuadric(q);
    return lista;
}

double FDCOGL::raggioPixel(double x, double y, double z, double r) const {
    PuntoFinestra c;
    if (!modelloAFinestra(x, y, z, c)) return 0.0;
    double massimo = 0.0;
    for (const auto& [dx, dy, dz] :
         {std::array{r, 0.0, 0.0}, std::array{0.0, r, 0.0}, std::array{0.0, 0.0, r}}) {
        PuntoFinestra f;
        if (!modelloAFinestra(x + dx, y + dy, z + dz, f)) return 0.0;
        massimo = std::max(massimo, std::hypot(f.x - c.x, f.y - c.y));
    }
    return massimo;
}

// A scene has thousands of spheres of one or two radii: each radius is
// tessellated once per level of detail into a display list (the vertices and
// normals the quadric gives) and the list is drawn at every centre. The level
// follows the sphere's size on screen; a sphere whose size cannot be told
// takes the finest.
void FDCOGL::sfera(double x, double y, double z, double r) {
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT);
    glEnable(GL_LIGHTING);
    sferaIlluminata(x, y, z, r);
    glPopAttrib();
}

void FDCOGL::sferaIlluminata(double x, double y, double z, double r) {
    const double rPixel = raggioPixel(x, y, z, r);
    const int spicchi = rPixel > 0.0 ? spicchiSfera(rPixel) : kSpicchiSfera[std::size(kSpicchiSfera) - 1];
    if (const unsigned lista = listaSfera(r, spicchi); lista != 0) {
        glPushMatrix();
        glTranslated(x, y, z);
        glCallList(lista);
        glPopMatrix();
    }
}

void FDCOGL::sfere(std::span<const SferaGL> elenco) {
    if (elenco.empty()) return;
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT);
    glEnable(GL_LIGHTING);
    for (const SferaGL& s : elenco) {
        coloreGL(s.colore);
        sferaIlluminata(s.x, s.y, s.z, s.r);
    }
    glPopAttrib();
    impostaColorePenna(elenco.back().colore);
}

void FDCOGL::lineaPixel(double px1, double py1, double px2, double py2) {
    Punto3D a;
    Punto3D b;
    finestraAModello({px1, py1, 0.0}, a);
    finestraAModello({px2, py2, 0.0}, b);
    linea(a.x, a.y, a.z, b.x, b.y, b.z);
}

void FDCOGL::polilinea(const std::vector<Punto3D>& v) {
    glBegin(GL_LINE_STRIP);
    for (const Punto3D& p : v) glVertex3d(p.x, p.y, p.z);
    glEnd();
}

void FDCOGL::cerchio(double x, double y, double z, double r) {
    polilinea(VistaOGL::verticiCerchio(x, y, z, r));
}

void FDCOGL::cerchioPixel(double x, double y, double z, int rPixel) {
    PuntoFinestra c;
    modelloAFinestra(x, y, z, c);
    inizio2D();
    std::vector<Punto3D> v = VistaOGL::verticiCerchio(c.x, c.y, 0.0, rPixel);
    for (Punto3D& p : v) {
        p.x = std::trunc(p.x);
        p.y = std::trunc(p.y);
    }
    polilinea(v);
    fine2D();
}

void FDCOGL::arco(double cx, double cy, double inizio, double fine, double r) {
    for (const auto& pezzo : VistaOGL::verticiArco(cx, cy, inizio, fine, r)) polilinea(pezzo);
}

void FDCOGL::tracciaArco(double cx, double cy, double a0, double a1, double r) {
    polilinea(VistaOGL::verticiTracciaArco(cx, cy, a0, a1, r));
}

// ---- texts ----

QFont FDCOGL::fontTesto() const {
    QFont f(qs(fontApplicato.nome));
    f.setPointSize(fontApplicato.dimensione > 0 ? fontApplicato.dimensione : 8);
    f.setBold(fontApplicato.stile & StileCarattere::Grassetto);
    f.setItalic(fontApplicato.stile & StileCarattere::Corsivo);
    f.setUnderline(fontApplicato.stile & StileCarattere::Sottolineato);
    f.setStrikeOut(fontApplicato.stile & StileCarattere::Barrato);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

int FDCOGL::altezzaCifre() {
    applicaFont();
    const QRect r = QFontMetrics(fontTesto()).tightBoundingRect(QStringLiteral("-0123456789"));
    return std::max(1, -r.top());
}

namespace {

QByteArray chiaveTesto(const std::string& t, const GLfloat (&colore)[4]) {
    QByteArray chiave(t.data(), static_cast<qsizetype>(t.size()));
    chiave.append(reinterpret_cast<const char*>(colore), sizeof colore);
    return chiave;
}

// Below this many new images they are made on the calling thread, as drawn.
constexpr std::size_t kMinimoImmaginiInParallelo = 256;
constexpr std::size_t kImmaginiPerThread = 128;
constexpr std::size_t kMassimoThreadTesti = 8;

}  // namespace

QImage FDCOGL::immagineTesto(const std::string& t) {
    if (t.empty()) return {};
    applicaFont();
    GLfloat colore[4] = {1, 1, 1, 1};
    if (contestoAttivo()) glGetFloatv(GL_CURRENT_RASTER_COLOR, colore);
    const QByteArray chiave = chiaveTesto(t, colore);
    const auto trovata = immaginiTesti.constFind(chiave);
    if (trovata != immaginiTesti.constEnd()) return *trovata;
    const QImage img =
        PittoreTesti(fontTesto()).immagine(qs(t), QColor::fromRgbF(colore[0], colore[1], colore[2], 1.0f));
    conservaImmagine(chiave, img);
    return img;
}

bool FDCOGL::conservaImmagine(const QByteArray& chiave, const QImage& img) {
    if (immaginiTesti.size() >= kMassimoImmaginiTesti || byteTesti + img.sizeInBytes() > kMassimoByteTesti) {
        immaginiTesti.clear();
        byteTesti = 0;
    }
    immaginiTesti.insert(chiave, img);
    byteTesti += img.sizeInBytes();
    return true;
}

// The images a block of texts will need and the cache lacks, made side by
// side on threads (each with its own painter and font) before the block is
// drawn; they go into the cache under the key the drawing looks them up by
// (the text and the raster colour, which with the lighting off is the
// colour set). What a thread could not make is made when drawn.
void FDCOGL::preparaTesti(std::span<const TestoGL> testi) {
    if (!contestoAttivo()) return;
    applicaFont();
    struct DaFare {
        QByteArray chiave;
        QString testo;
        QColor colore;
        QImage immagine;
    };
    std::vector<DaFare> lavori;
    QSet<QByteArray> chiavi;
    for (const TestoGL& t : testi) {
        if (t.testo->empty()) continue;
        const GLfloat colore[4] = {componente(t.colore, 0), componente(t.colore, 1), componente(t.colore, 2),
                                   vista.alfa};
        QByteArray chiave = chiaveTesto(*t.testo, colore);
        if (immaginiTesti.contains(chiave) || chiavi.contains(chiave)) continue;
        chiavi.insert(chiave);
        lavori.push_back(
            {std::move(chiave), qs(*t.testo), QColor::fromRgbF(colore[0], colore[1], colore[2], 1.0f), {}});
    }
    if (lavori.size() < kMinimoImmaginiInParallelo) return;
    const std::size_t fili = std::clamp<std::size_t>(lavori.size() / kImmaginiPerThread, 1,
                                                     std::min<std::size_t>(processoriDisponibili(), kMassimoThreadTesti));
    suFili(fili, lavori.size(), [&](std::atomic<std::size_t>& prossimo) {
        try {
            // Each thread a font of its own making: a copy would share the
            // font's data, whose engine each thread would take back from the
            // others at every text, under the font database's lock.
            PittoreTesti pittore(fontTesto());
            for (std::size_t i = prossimo++; i < lavori.size(); i = prossimo++)
                lavori[i].immagine = pittore.immagine(lavori[i].testo, lavori[i].colore);
        } catch (...) {
            // left to the drawing
        }
    });
    for (const DaFare& l : lavori) {
        if (l.immagine.isNull()) continue;
        if (byteTesti + l.immagine.sizeInBytes() > kMassimoByteTesti ||
            immaginiTesti.size() >= kMassimoImmaginiTesti)
            break;  // the cache is full: the rest are made when drawn
        conservaImmagine(l.chiave, l.immagine);
    }
}

void FDCOGL::testoAlPuntoFinestra(const PuntoFinestra& f, const std::string& t) {
    if (t.empty() || !posizioneTesto(f)) return;
    const QImage img = immagineTesto(t);
    if (img.isNull()) return;
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_PIXEL_MODE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    statoTesti();
    disegnaImmagineTesto(img);
    glPopClientAttrib();
    glPopAttrib();
}

bool FDCOGL::posizioneTesto(const PuntoFinestra& f) {
    Punto3D p;
    finestraAModello({f.x, f.y, f.z * kProfonditaTesto}, p);
    glRasterPos3d(p.x, p.y, p.z);
    GLboolean valida = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valida);
    return valida != GL_FALSE;
}

// The image's transparent pixels are left out.
void FDCOGL::statoTesti() {
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, kSogliaAlfaTesto);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void FDCOGL::disegnaImmagineTesto(const QImage& img) {
    // The baseline sits at the point, as the glyphs of a bitmap font do.
    const float discesa = img.text("discesa").toFloat();
    glBitmap(0, 0, 0, 0, 0, -discesa, nullptr);
    glDrawPixels(img.width(), img.height(), GL_RGBA, GL_UNSIGNED_BYTE, img.constBits());
}

void FDCOGL::testiFinestra(std::span<const TestoGL> testi) {
    if (testi.empty()) return;
    // A raster position taken under lighting has its colour lit: one at a time then.
    if (glIsEnabled(GL_LIGHTING)) {
        for (const TestoGL& t : testi) {
            impostaColoreTesto(t.colore);
            testoAlPuntoFinestra(t.punto, *t.testo);
        }
        return;
    }
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_PIXEL_MODE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    statoTesti();
    const bool inAtlante = minimoTestiInAtlante > 0 && testi.size() >= minimoTestiInAtlante;
    if (inAtlante && (testi.size() >= kTestiSubitoInAtlante || testiSulDispositivo(testi))) {
        testiInAtlante(testi);
    } else {
        for (const TestoGL& t : testi) {
            coloreGL(t.colore);
            if (t.testo->empty() || !posizioneTesto(t.punto)) continue;
            const QImage img = immagineTesto(*t.testo);
            if (img.isNull()) continue;
            disegnaImmagineTesto(img);
            // Its shape kept for the next paint.
            if (inAtlante)
                atlante->voce(QByteArray(t.testo->data(), static_cast<qsizetype>(t.testo->size())), img,
                              img.text("discesa").toFloat());
        }
    }
    glPopClientAttrib();
    glPopAttrib();
    coloreTestoAttuale = testi.back().colore;
}

namespace {

// The raster position of the fixed pipeline as the software renderer works
// it out: the point in single precision through the model-view and then the
// projection matrix, refused outside the view volume (depth first), times
// the reciprocal of w, then to the window, each step rounded to single
// precision in this order. Read from the device: false where it would take
// other steps (clip planes, depth clamp, another origin or depth mode).
struct PosizioneRaster {
    GLfloat modello[16], proiezione[16], scala[3], trasla[3];

    bool leggi() {
        // The device's errors before these queries are not theirs.
        for (int k = 0; k < kMassimiErroriGL && glGetError() != GL_NO_ERROR; ++k) {
        }
        GLint piani = 0;
        glGetIntegerv(GL_MAX_CLIP_PLANES, &piani);
        for (GLint i = 0; i < piani; ++i)
            if (glIsEnabled(static_cast<GLenum>(GL_CLIP_PLANE0 + i))) return false;
        GLint origine = GL_LOWER_LEFT, profondita = GL_NEGATIVE_ONE_TO_ONE;
        glGetIntegerv(GL_CLIP_ORIGIN, &origine);
        glGetIntegerv(GL_CLIP_DEPTH_MODE, &profondita);
        if (glIsEnabled(GL_DEPTH_CLAMP) || origine != GL_LOWER_LEFT || profondita != GL_NEGATIVE_ONE_TO_ONE)
            return false;
        glGetFloatv(GL_MODELVIEW_MATRIX, modello);
        glGetFloatv(GL_PROJECTION_MATRIX, proiezione);
        GLint area[4];
        glGetIntegerv(GL_VIEWPORT, area);
        GLdouble intervallo[2];
        glGetDoublev(GL_DEPTH_RANGE, intervallo);
        const GLfloat mezzaLarghezza = 0.5f * static_cast<GLfloat>(area[2]);
        const GLfloat mezzaAltezza = 0.5f * static_cast<GLfloat>(area[3]);
        scala[0] = mezzaLarghezza;
        trasla[0] = mezzaLarghezza + static_cast<GLfloat>(area[0]);
        scala[1] = mezzaAltezza;
        trasla[1] = mezzaAltezza + static_cast<GLfloat>(area[1]);
        scala[2] = static_cast<GLfloat>(0.5 * (intervallo[1] - intervallo[0]));
        trasla[2] = static_cast<GLfloat>(0.5 * (intervallo[0] + intervallo[1]));
        // A query the device refuses (an older one) is not left behind.
        bool letto = true;
        for (int k = 0; k < kMassimiErroriGL && glGetError() != GL_NO_ERROR; ++k) letto = false;
        return letto;
    }

    static void trasforma(const GLfloat* m, const GLfloat* p, GLfloat* q) {
        q[0] = m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12] * p[3];
        q[1] = m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13] * p[3];
        q[2] = m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14] * p[3];
        q[3] = m[3] * p[0] + m[7] * p[1] + m[11] * p[2] + m[15] * p[3];
    }

    // The position of the model point, false when it is not valid.
    bool posizione(const Punto3D& punto, GLfloat r[3]) const {
        const GLfloat p[4] = {static_cast<GLfloat>(punto.x), static_cast<GLfloat>(punto.y),
                              static_cast<GLfloat>(punto.z), 1.0f};
        GLfloat occhio[4], c[4];
        trasforma(modello, p, occhio);
        trasforma(proiezione, occhio, c);
        if (c[2] > c[3] || c[2] < -c[3]) return false;
        if (c[0] > c[3] || c[0] < -c[3] || c[1] > c[3] || c[1] < -c[3]) return false;
        const GLfloat d = c[3] == 0.0f ? 1.0f : 1.0f / c[3];
        const GLfloat ndc[3] = {c[0] * d, c[1] * d, c[2] * d};
        for (int k = 0; k < 3; ++k) r[k] = ndc[k] * scala[k] + trasla[k];
        return true;
    }
};

}  // namespace

// The texts' raster positions worked out by the program, where it finds
// them as the device does: asking the device for each (a point through its
// whole pipeline, one call each) took most of the time of ten thousand
// labels. Each text's point goes back to the model as `posizioneTesto`
// takes it back (the inverse made once), then through the device's steps.
// Some texts spread over the block are also asked of the device, and a
// single difference (another renderer, other settings) leaves the whole
// block to the device. Empty then.
std::vector<FDCOGL::PostoTesto> FDCOGL::postiTesti(std::span<const TestoGL> testi) {
    PosizioneRaster raster;
    MatriceGL inversa;
    if (testi.empty() || !raster.leggi() ||
        !inversaProiezione(vista.matriceModello, vista.matriceProiezione, inversa))
        return {};
    std::vector<PostoTesto> posti(testi.size());
    for (std::size_t i = 0; i < testi.size(); ++i) {
        const PuntoFinestra& f = testi[i].punto;
        Punto3D p;
        if (!deproiettaConInversa({f.x, f.y, f.z * kProfonditaTesto}, inversa, vista.viewport, p.x, p.y, p.z))
            p = Punto3D{};
        posti[i].valido = raster.posizione(p, posti[i].xyz.data());
    }
    const std::size_t passo = std::max<std::size_t>(1, testi.size() / kTestiDiProva);
    for (std::size_t i = 0; i < testi.size(); i += passo) {
        GLfloat r[4] = {};
        const bool valido = posizioneTesto(testi[i].punto);
        if (valido) glGetFloatv(GL_CURRENT_RASTER_POSITION, r);
        if (valido != posti[i].valido || (valido && !std::equal(r, r + 3, posti[i].xyz.begin()))) return {};
    }
    return posti;
}

bool FDCOGL::testiSulDispositivo(std::span<const TestoGL> testi) {
    if (!atlante) atlante = std::make_unique<AtlanteTesti>();
    applicaFont();
    for (const TestoGL& t : testi) {
        if (t.testo->empty()) continue;
        const AtlanteTesti::Voce* v =
            atlante->trovata(QByteArray(t.testo->data(), static_cast<qsizetype>(t.testo->size())));
        if (v == nullptr || !atlante->inviata(*v)) return false;
    }
    return true;
}

void FDCOGL::inviaTestiInAttesa() {
    if (atlante) atlante->invia();
}

// Each text where its image would go: at the raster position the device
// takes for its point (so it is valid or not as for the image, at the same
// depth), moved down by its descent and rounded to a pixel, one pixel of the
// square for each pixel of the image; the colour from the corners, the
// shape from the texture.
void FDCOGL::testiInAtlante(std::span<const TestoGL> testi) {
    if (!atlante) atlante = std::make_unique<AtlanteTesti>();
    applicaFont();
    struct Vertice {
        GLfloat x, y, z, s, t;
        GLubyte rgba[4];
    };
    std::vector<std::vector<Vertice>> pagine;
    const auto alfa = static_cast<GLubyte>(std::lround(std::clamp(vista.alfa, 0.0f, 1.0f) * 255.0f));
    constexpr float kTexel = 1.0f / AtlanteTesti::kLato;
    // Under twice the texts of the check the device is asked for each anyway.
    const std::vector<PostoTesto> posti =
        testi.size() >= 2 * kTestiDiProva ? postiTesti(testi) : std::vector<PostoTesto>{};
    for (std::size_t i = 0; i < testi.size(); ++i) {
        const TestoGL& t = testi[i];
        if (t.testo->empty()) continue;
        GLfloat r[4];
        // The device's own raster position where the program's were not
        // had, and for a text whose image is still to be made (in the raster
        // position's colour) or drawn from it.
        bool propria = false;
        const auto chiedi = [&] {
            propria = true;
            coloreGL(t.colore);
            if (!posizioneTesto(t.punto)) return false;
            glGetFloatv(GL_CURRENT_RASTER_POSITION, r);
            return true;
        };
        if (posti.empty()) {
            if (!chiedi()) continue;
        } else if (!posti[i].valido) {
            continue;
        } else {
            std::copy(posti[i].xyz.begin(), posti[i].xyz.end(), r);
        }
        const QByteArray chiave(t.testo->data(), static_cast<qsizetype>(t.testo->size()));
        const AtlanteTesti::Voce* v = atlante->trovata(chiave);
        if (v == nullptr) {
            if (!propria && !chiedi()) continue;
            const QImage img = immagineTesto(*t.testo);
            if (img.isNull()) continue;
            v = atlante->voce(chiave, img, img.text("discesa").toFloat());
            if (v == nullptr) {
                disegnaImmagineTesto(img);
                continue;
            }
        }
        // An image is drawn from the raster position rounded to the nearest
        // pixel corner, after the move down by the descent.
        const GLfloat basso = r[1] - v->discesa;
        const auto x0 = static_cast<GLfloat>(std::lround(r[0])), y0 = static_cast<GLfloat>(std::lround(basso));
        const GLfloat x1 = x0 + v->larghezza, y1 = y0 + v->altezza;
        const GLfloat s0 = v->u * kTexel, t0 = v->v * kTexel;
        const GLfloat s1 = (v->u + v->larghezza) * kTexel, t1 = (v->v + v->altezza) * kTexel;
        const GLubyte c[4] = {static_cast<GLubyte>(t.colore & 0xFF), static_cast<GLubyte>((t.colore >> 8) & 0xFF),
                              static_cast<GLubyte>((t.colore >> 16) & 0xFF), alfa};
        if (pagine.size() <= static_cast<std::size_t>(v->pagina)) pagine.resize(v->pagina + 1);
        auto& q = pagine[static_cast<std::size_t>(v->pagina)];
        // The depth as a distance in front of the eye, under the projection below.
        for (const auto& [x, y, s, tt] : {std::array{x0, y0, s0, t0}, std::array{x1, y0, s1, t0},
                                          std::array{x1, y1, s1, t1}, std::array{x0, y1, s0, t1}})
            q.push_back({x, y, -r[2], s, tt, {c[0], c[1], c[2], c[3]}});
    }
    atlante->invia();
    GLint area[4];
    glGetIntegerv(GL_VIEWPORT, area);
    glPushAttrib(GL_TEXTURE_BIT | GL_TRANSFORM_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    // Window coordinates, the depth as given: z_eye = -depth.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(area[0], area[0] + area[2], area[1], area[1] + area[3], 0.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (std::size_t k = 0; k < pagine.size(); ++k) {
        if (pagine[k].empty()) continue;
        glBindTexture(GL_TEXTURE_2D, atlante->trama(static_cast<int>(k)));
        glVertexPointer(3, GL_FLOAT, sizeof(Vertice), &pagine[k][0].x);
        glTexCoordPointer(2, GL_FLOAT, sizeof(Vertice), &pagine[k][0].s);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertice), pagine[k][0].rgba);
        glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(pagine[k].size()));
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
    coloreGL(testi.back().colore);
}

void FDCOGL::testo(double x, double y, double z, const std::string& t) {
    PuntoFinestra f;
    modelloAFinestra(x, y, z, f);
    testoAlPuntoFinestra(f, t);
}

void FDCOGL::testoOffset(double x, double y, double z, double dx, double dy, const std::string& t) {
    PuntoFinestra f;
    modelloAFinestra(x, y, z, f);
    f.x += dx;
    f.y += dy;
    testoAlPuntoFinestra(f, t);
}

void FDCOGL::tieniNellaVista(const std::string& testo, bool conX, bool conY, PuntoFinestra& f) const {
    const QFontMetricsF m(fontTesto());
    const ViewportGL& v = vista.viewport;
    constexpr double kBordo = 2.0;
    const double larghezza = m.horizontalAdvance(qs(testo));
    const auto dentro = [](double& x, double lo, double hi) {
        if (lo <= hi) x = std::clamp(x, lo, hi);
    };
    if (conX) dentro(f.x, v[0] + kBordo, v[0] + v[2] - larghezza - kBordo);
    if (conY) dentro(f.y, v[1] + m.descent() + kBordo, v[1] + v[3] - m.ascent() - kBordo);
}

void FDCOGL::testoSpostato(double x, double y, double z, double ox, double oy, const std::string& t) {
    PuntoFinestra a;
    PuntoFinestra b;
    modelloAFinestra(x, y, z, a);
    modelloAFinestra(x + ox, y + oy, z, b);
    const double d =
        std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    a.x += d;
    testoAlPuntoFinestra(a, t);
}

// ---- overlay and 2-D drawing ----

// The panel draws into an off-screen frame that Qt shows when the paint ends,
// so the overlay stays in that frame: only the depth test is switched.
void FDCOGL::inizioSovrapposizione() {
    glDisable(GL_DEPTH_TEST);
}

void FDCOGL::fineSovrapposizione() {
    glFlush();
    glEnable(GL_DEPTH_TEST);
}

void FDCOGL::inizio2D() {
    vista.inizio2D();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, vista.larghezza, 0, vista.altezza, 0, 300);
    glMatrixMode(GL_MODELVIEW);
    leggiMatrici();
}

void FDCOGL::fine2D() {
    vista.fine2D();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    leggiMatrici();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
