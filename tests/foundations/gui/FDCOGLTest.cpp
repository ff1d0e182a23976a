#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QOpenGLContext>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "foundations/gui/ArraysDispositivo.h"
#include "foundations/gui/ComandiVistaOGL.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/TFormOGL.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr int kLato = 400;
// Windows colour values of the test scenes.
constexpr Colore kGiallo = 0x00FFFF;
constexpr Colore kBianco = 0xFFFFFF;
constexpr Colore kGrigio = 0x808080;

// An OpenGL window as the viewers are built: a panel of 400 x 400 with its
// device; the scene is set by the test, its bounding box is -20 ... 20.
class FinestraProva : public TFormOGL {
  public:
    explicit FinestraProva(std::string cartella = {})
        : pannello(creaPannelloOGL()), dispositivo(this, pannello), cartella(std::move(cartella)) {
        if (pannello != nullptr) {
            setCentralWidget(pannello);
            pannello->setFixedSize(kLato, kLato);
        } else {
            setCentralWidget(new QWidget);  // the window goes on without its view
            resize(kLato, kLato);
        }
        dispositivo.vista.nomeVista = "prova";
        dispositivo.vista.frazionePasso = 0.1f;
        collegaPannello(
            pannello, dispositivo,
            [this] {
                if (scena) scena();
            },
            [this] { return this->cartella; });
    }
    void centraScena() override {
        int x1, x2, y1, y2;
        if (dispositivo.vista.rettangoloProiettato({-20, -20, -20}, {20, 20, 20}, x1, x2, y1, y2))
            centraSuPunto(dispositivo, (x1 + x2) / 2, (y1 + y2) / 2);
        ++scenaCentrata;
    }
    void adattaScena() override {
        int x1, x2, y1, y2;
        if (dispositivo.vista.rettangoloProiettato({-20, -20, -20}, {20, 20, 20}, x1, x2, y1, y2))
            adattaRettangolo(dispositivo, x1, x2, y1, y2);
        ++scenaAdattata;
    }
    void comando(int tag) { comandoVistaOGL(dispositivo, tag, cartella); }
    void precedente() { vistaPrecedenteOGL(dispositivo, cartella); }

    TOpenGLLumoPanel* pannello;
    FDCOGL dispositivo;
    std::string cartella;
    std::function<void()> scena;
    int scenaCentrata = 0;
    int scenaAdattata = 0;
};

bool mostra(FinestraProva& f) {
    if (f.pannello == nullptr) return false;
    f.show();
    return QTest::qWaitForWindowExposed(&f) && f.pannello->contestoPronto();
}

QRgb rgbDaColore(Colore c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The pixel of the frame at OpenGL window coordinates (origin lower left).
QRgb pixelFinestra(const QImage& img, double wx, double wy) {
    return img.pixel(static_cast<int>(wx), img.height() - 1 - static_cast<int>(wy));
}

// The colour appears within one pixel of the window point.
bool coloreVicino(const QImage& img, double wx, double wy, QRgb colore) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const int x = static_cast<int>(wx) + dx;
            const int y = img.height() - 1 - static_cast<int>(wy) + dy;
            if (x >= 0 && y >= 0 && x < img.width() && y < img.height() &&
                (img.pixel(x, y) & 0xFFFFFF) == (colore & 0xFFFFFF))
                return true;
        }
    return false;
}

// A mouse event on the panel at a point of its own (y from the top).
void eventoMouse(QWidget* pannello, QEvent::Type tipo, QPoint p, Qt::MouseButton pulsante,
                 Qt::MouseButtons pulsanti) {
    QMouseEvent e(tipo, QPointF(p), QPointF(pannello->mapToGlobal(p)), pulsante, pulsanti, Qt::NoModifier);
    QApplication::sendEvent(pannello, &e);
}

// The projection of a view computed afresh from its values on a 400 x 400
// panel, apart from anything read back from OpenGL.
struct ProiezioneAttesa {
    explicit ProiezioneAttesa(const VistaOGL& v) {
        attesa.boxAttivo = true;
        std::copy(std::begin(v.box), std::end(v.box), std::begin(attesa.box));
        std::copy(std::begin(v.rotazione), std::end(v.rotazione), std::begin(attesa.rotazione));
        std::copy(std::begin(v.traslazione), std::end(v.traslazione), std::begin(attesa.traslazione));
        attesa.prospettiva = v.prospettiva;
        attesa.ridimensiona(kLato, kLato);
    }
    bool finestra(double x, double y, double z, PuntoFinestra& w) const {
        return attesa.modelloAFinestra(x, y, z, w);
    }
    VistaOGL attesa;
};

int pixelNonNeri(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0) ++n;
    return n;
}

}  // namespace

TEST(FDCOGL, PanelGetsACompatibilityContextAndTheDefaultView) {
    FinestraProva f;
    ASSERT_TRUE(mostra(f)) << "no OpenGL context under this display";
    const QSurfaceFormat formato = f.pannello->context()->format();
    EXPECT_TRUE(formato.profile() == QSurfaceFormat::CompatibilityProfile ||
                formato.profile() == QSurfaceFormat::NoProfile);
    EXPECT_GE(formato.depthBufferSize(), 16);
    EXPECT_EQ(f.dispositivo.pronto, 1);
    EXPECT_TRUE(f.dispositivo.vista.boxAttivo);
    EXPECT_FLOAT_EQ(f.dispositivo.vista.box[LatoBox::Destra], 20.0f);
    EXPECT_FLOAT_EQ(f.dispositivo.vista.rotazione[0], -40.0f);
    // The matrices read back from OpenGL are those of the view state.
    f.pannello->grabFramebuffer();
    VistaOGL calcolata;
    calcolata.ridimensiona(kLato, kLato);
    calcolata.calcolaProiezione();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(f.dispositivo.vista.matriceProiezione[i], calcolata.matriceProiezione[i], 1e-6) << i;
    EXPECT_EQ(f.dispositivo.vista.viewport, (ViewportGL{0, 0, kLato, kLato}));
}

TEST(FDCOGL, AxesPixelsAreWhereTheProjectionPutsThem) {
    FinestraProva f;
    f.scena = [&] {
        f.dispositivo.vista.grigliaVisibile = false;
        f.dispositivo.disegnaAssi(0, 1, "X", "Y", "Z", kGiallo, kGrigio);
    };
    ASSERT_TRUE(mostra(f));
    const QImage img = f.pannello->grabFramebuffer();
    ASSERT_EQ(img.width(), kLato);
    const ProiezioneAttesa v(f.dispositivo.vista);
    const double* lim = f.dispositivo.vista.limitiGriglia;
    const QRgb giallo = rgbDaColore(kGiallo);
    struct Asse {
        const char* nome;
        double x, y, z;
    };
    for (const Asse& a :
         {Asse{"x", lim[LimiteGriglia::XMax], 0, 0}, Asse{"y", 0, lim[LimiteGriglia::YMax], 0},
          Asse{"z", 0, 0, lim[LimiteGriglia::ZMax]}}) {
        for (double t : {0.25, 0.5, 0.75}) {
            PuntoFinestra w;
            ASSERT_TRUE(v.finestra(a.x * t, a.y * t, a.z * t, w));
            EXPECT_TRUE(coloreVicino(img, w.x, w.y, giallo)) << a.nome << " at " << t;
        }
    }
    // Away from the axes the frame is the black background.
    for (const Punto3D& p : {Punto3D{10, 10, 0}, Punto3D{-4, 8, 0}, Punto3D{12, 0, 10}}) {
        PuntoFinestra w;
        ASSERT_TRUE(v.finestra(p.x, p.y, p.z, w));
        EXPECT_EQ(pixelFinestra(img, w.x, w.y) & 0xFFFFFF, 0u) << p.x << " " << p.y << " " << p.z;
    }
    // The triad's ball sits at window (50, 50); the x axis ends in its cone.
    EXPECT_NE(pixelFinestra(img, 50, 50) & 0xFFFFFF, 0u);
    PuntoFinestra punta;
    ASSERT_TRUE(v.finestra(lim[LimiteGriglia::XMax] + 0.2, 0, 0, punta));
    EXPECT_NE(pixelFinestra(img, punta.x, punta.y) & 0xFFFFFF, 0u);
}

TEST(FDCOGL, PerspectiveAxesAreWhereTheProjectionPutsThem) {
    FinestraProva f;
    f.dispositivo.vista.prospettiva = true;
    f.dispositivo.vista.traslazione[2] = 450;  // the origin 50 in front of the eye
    f.scena = [&] {
        f.dispositivo.vista.grigliaVisibile = false;
        f.dispositivo.disegnaAssi(0, 1, "", "", "", kGiallo, kGrigio);
    };
    ASSERT_TRUE(mostra(f));
    const QImage img = f.pannello->grabFramebuffer();
    const ProiezioneAttesa v(f.dispositivo.vista);
    int controllati = 0;
    for (const Punto3D& fine : {Punto3D{20, 0, 0}, Punto3D{0, 20, 0}, Punto3D{0, 0, 20}}) {
        for (double t : {0.2, 0.5, 0.8}) {
            PuntoFinestra w;
            ASSERT_TRUE(v.finestra(fine.x * t, fine.y * t, fine.z * t, w));
            if (w.x < 1 || w.y < 1 || w.x > kLato - 2 || w.y > kLato - 2) continue;
            ++controllati;
            EXPECT_TRUE(coloreVicino(img, w.x, w.y, rgbDaColore(kGiallo)))
                << fine.x << fine.y << fine.z << " " << t;
        }
    }
    EXPECT_GE(controllati, 6);
    // No triad in perspective: the lower-left corner stays black.
    EXPECT_EQ(pixelFinestra(img, 50, 50) & 0xFFFFFF, 0u);
}

TEST(FDCOGL, GridPointsAreDrawnWhereTheyProject) {
    FinestraProva f;
    f.scena = [&] {
        f.dispositivo.vista.impostaUnita(10);
        f.dispositivo.disegnaGriglia(kBianco);
    };
    ASSERT_TRUE(mostra(f));
    const QImage img = f.pannello->grabFramebuffer();
    const ProiezioneAttesa v(f.dispositivo.vista);
    for (const Punto3D& p : f.dispositivo.vista.puntiGriglia()) {
        PuntoFinestra w;
        ASSERT_TRUE(v.finestra(p.x, p.y, p.z, w));
        if (w.x < 1 || w.y < 1 || w.x > kLato - 2 || w.y > kLato - 2) continue;
        EXPECT_TRUE(coloreVicino(img, w.x, w.y, qRgb(255, 255, 255))) << p.x << " " << p.y;
    }
}

TEST(FDCOGL, LineStyles) {
    FinestraProva f;
    ASSERT_TRUE(mostra(f));
    f.pannello->makeCurrent();
    struct Caso {
        int tipo;
        GLint motivo;
    };
    for (const Caso& c : {Caso{1, 0x00FF}, Caso{2, 0x0101}, Caso{3, 0x1C47}}) {
        f.dispositivo.impostaStileLinea(c.tipo, 2);
        GLint motivo = 0;
        glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &motivo);
        EXPECT_EQ(motivo, c.motivo) << c.tipo;
        EXPECT_TRUE(glIsEnabled(GL_LINE_STIPPLE)) << c.tipo;
        GLfloat spessore = 0;
        glGetFloatv(GL_LINE_WIDTH, &spessore);
        EXPECT_EQ(spessore, 2.0f);
    }
    f.dispositivo.impostaStileLinea(0, 1);
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    f.dispositivo.impostaStileLinea(1, 1);
    f.dispositivo.impostaStileLinea(7, 3);  // another type leaves the stipple as it was
    EXPECT_TRUE(glIsEnabled(GL_LINE_STIPPLE));
    EXPECT_EQ(f.dispositivo.tipoLinea, 7);
    f.dispositivo.impostaStileLinea(0, 1);
    f.pannello->doneCurrent();
}

TEST(FDCOGL, BandDrawnAndErasedLeavesTheFrameAsItWas) {
    FinestraProva f;
    f.scena = [&] {
        f.dispositivo.vista.impostaUnita(10);
        f.dispositivo.disegnaAssi(0, 1, "X", "Y", "Z", kGiallo, kGrigio);
    };
    ASSERT_TRUE(mostra(f));
    const QImage prima = f.pannello->grabFramebuffer();
    VistaOGL& v = f.dispositivo.vista;
    v.inputAttivo = true;
    v.input.modoElastico = 2;
    v.pixelAncora = {100, 100};
    v.pixelCorrente = {300, 250};
    f.dispositivo.disegnaRettangoloElastico();
    const QImage conBanda = f.pannello->grabFramebuffer();
    EXPECT_NE(conBanda, prima);
    // The band's lower edge between its corners (a line on the pixel boundary
    // y = 100 lights the row below or above it): pixels flipped from the scene's.
    int cambiati = 0;
    for (int x = 110; x < 290; ++x)
        for (int y : {99, 100}) cambiati += pixelFinestra(conBanda, x, y) != pixelFinestra(prima, x, y);
    EXPECT_GT(cambiati, 40);
    f.dispositivo.cancellaRettangoloElastico();
    EXPECT_EQ(f.pannello->grabFramebuffer(), prima);
}

// Texts are Windows-1252: bytes above 127 ("Kg/cm²", "°", accented letters)
// used to make the whole text vanish.
TEST(FDCOGL, TextsWithBytesAbove127AreDrawn) {
    FinestraProva f;
    std::string testo;
    f.scena = [&] {
        f.dispositivo.vista.rotazione[0] = f.dispositivo.vista.rotazione[2] = 0;
        impostaProiezione(f.dispositivo);
        f.dispositivo.leggiMatrici();
        f.dispositivo.impostaColoreTesto(kBianco);
        f.dispositivo.testo(-15, 0, 0, testo);
    };
    ASSERT_TRUE(mostra(f));
    auto pixelDi = [&](const std::string& t) {
        testo = t;
        return pixelNonNeri(f.pannello->grabFramebuffer());
    };
    EXPECT_EQ(pixelDi(""), 0);
    const int senza = pixelDi("Kg/cm");
    ASSERT_GT(senza, 0);
    EXPECT_GT(pixelDi("Kg/cm\xB2"), senza);
    EXPECT_GT(pixelDi("\xB0"), 0);
    EXPECT_GT(pixelDi("\xE0\xE8\xEC"), 0);
    EXPECT_GT(pixelDi("30\xB0 \x80"), pixelDi("30"));
}

// Many texts drawn at once (their images made side by side on threads, the
// pixel state set once) give the frame the texts drawn one by one give: 600
// labels in three colours, some of them alike, over a grid of 400 x 400.
TEST(FDCOGL, ManyTextsAtOnceDrawWhatTheyDrawOneByOne) {
    struct Etichetta {
        Punto3D p;
        Colore colore;
        std::string testo;
    };
    std::vector<Etichetta> etichette;
    const Colore colori[] = {kBianco, kGiallo, 0x0000FF};
    for (int i = 0; i < 600; ++i)
        etichette.push_back(
            {{-19.0 + (i % 20) * 1.9, -19.0 + (i / 20) * 1.25, (i % 7) - 3.0},
             colori[i % 3],
             i % 10 == 0 ? std::string()
                         : "S" + std::to_string(i % 250) + " (N=" + std::to_string(i * 7) + ".5\xB0)"});
    const auto quadro = [&](bool insieme) {
        FinestraProva f;
        f.scena = [&] {
            FDCOGL& d = f.dispositivo;
            if (insieme) {
                std::vector<FDCOGL::TestoGL> testi;
                for (const Etichetta& e : etichette) {
                    PuntoFinestra w;
                    d.modelloAFinestra(e.p.x, e.p.y, e.p.z, w);
                    testi.push_back({w, e.colore, &e.testo});
                }
                d.preparaTesti(testi);
                d.testiFinestra(testi);
            } else {
                for (const Etichetta& e : etichette) {
                    d.impostaColoreTesto(e.colore);
                    d.testo(e.p.x, e.p.y, e.p.z, e.testo);
                }
            }
        };
        return mostra(f) ? f.pannello->grabFramebuffer() : QImage();
    };
    const QImage insieme = quadro(true);
    const QImage unoAUno = quadro(false);
    ASSERT_FALSE(unoAUno.isNull()) << "no OpenGL context under this display";
    EXPECT_GT(pixelNonNeri(unoAUno), 5000);
    EXPECT_EQ(insieme, unoAUno);
}

// Some pieces of an array drawn at once (a light frame takes every so many)
// are the pixels of a call for each piece alone: lines, points of a size and
// polylines, from the program's memory and from the device's buffers, in
// the vertices' own colours or the pen's; the pieces left out draw nothing.
TEST(FDCOGL, PiecesAtOnceDrawWhatEachPieceDrawsAlone) {
    // Twelve pieces of four vertices each across the panel: as lines, two
    // lines; as points, four; as a polyline, three steps.
    std::vector<float> xyz;
    std::vector<std::uint8_t> rgba;
    const Colore colori[] = {kBianco, kGiallo, 0x0000FF};
    for (int k = 0; k < 12; ++k)
        for (int j = 0; j < 4; ++j) {
            const float x = -18.0f + 3.0f * static_cast<float>(k) + (j % 2) * 1.5f;
            const float y = -18.0f + 9.0f * static_cast<float>(j);
            xyz.insert(xyz.end(), {x, y, 0.5f * static_cast<float>(j - k % 3)});
            const Colore c = colori[(k + j) % 3];
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
                                     static_cast<std::uint8_t>((c >> 16) & 0xFF), std::uint8_t{255}});
        }
    const std::vector<int> primi = {0, 12, 20, 44};  // pieces 0, 3, 5 and 11
    const std::vector<int> conte = {4, 4, 4, 4};
    using Forma = FDCOGL::FormaPezzi;
    enum class Da { Memoria, Dispositivo, UnoAUno };
    bool penna = true;  // the pen after the drawing is the one set before it
    const auto quadro = [&](Forma forma, bool colori, Da da) {
        FinestraProva f;
        VerticiDispositivo buffer;
        bool caricato = false;
        f.scena = [&] {
            FDCOGL& d = f.dispositivo;
            d.impostaColorePenna(kGiallo);
            const std::uint8_t* c = colori ? rgba.data() : nullptr;
            constexpr float kPunto = 3.0f;
            if (da == Da::Memoria) {
                d.pezzi(xyz.data(), c, forma, primi, conte, kPunto);
            } else if (da == Da::Dispositivo) {
                if (!caricato) caricato = buffer.carica(xyz, colori ? std::span<const std::uint8_t>(rgba)
                                                                    : std::span<const std::uint8_t>{});
                d.pezzi(buffer, colori, forma, primi, conte, kPunto);
            } else {
                for (std::size_t k = 0; k < primi.size(); ++k) {
                    const float* v = xyz.data() + 3 * primi[k];
                    const std::uint8_t* ck = c != nullptr ? c + 4 * primi[k] : nullptr;
                    if (forma == Forma::Linee) d.linee(v, 4, ck);
                    if (forma == Forma::Punti) d.punti(v, 4, kPunto, ck);
                    if (forma == Forma::Polilinea) {
                        const int primo = 0, conta = 4;
                        d.polilinee(v, std::span<const int>(&primo, 1), std::span<const int>(&conta, 1));
                    }
                }
            }
            // The pen is left as it was given.
            GLfloat pen[4] = {};
            glGetFloatv(GL_CURRENT_COLOR, pen);
            if (std::lround(pen[2] * 255.0f) != 0 || std::lround(pen[0] * 255.0f) != 255) penna = false;
        };
        return mostra(f) ? f.pannello->grabFramebuffer() : QImage();
    };
    for (const Forma forma : {Forma::Linee, Forma::Punti, Forma::Polilinea})
        for (const bool colori : {false, true}) {
            if (forma == Forma::Polilinea && colori) continue;  // a polyline in the pen's colour only
            SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(forma) << " colours " << colori);
            penna = true;
            const QImage alone = quadro(forma, colori, Da::UnoAUno);
            ASSERT_FALSE(alone.isNull()) << "no OpenGL context under this display";
            EXPECT_GT(pixelNonNeri(alone), 40);
            EXPECT_EQ(quadro(forma, colori, Da::Memoria), alone);
            EXPECT_EQ(quadro(forma, colori, Da::Dispositivo), alone);
            EXPECT_TRUE(penna);
        }
}

// Spheres shaded without facets under parallel projections that scale the
// axes unequally and turn them: each sphere's square, fitted to its outline,
// draws what a square over the whole panel draws (the same pixels shaded the
// same way, but for the last bit of a few shades), so no part of a sphere is
// left out of its square.
TEST(FDCOGL, SpheresShadedInSquaresFittedToTheirOutlineAreWhole) {
    const std::vector<FDCOGL::SferaGL> sfere = {
        {-9, -8, 0, 6, 0x0000FF}, {8, -7, 4, 5, 0x00FF00}, {0, 9, -5, 7, 0xFF8000}, {10, 10, 10, 3, 0x00FFFF}};
    struct Vista {
        double rx, ry, rz;      // degrees about x, y, z
        double sx, sy, sz;      // scales of the axes
    };
    const Vista viste[] = {{0, 0, 0, 1, 1, 1}, {-40, 0, 30, 1, 1, 1}, {-65, 20, 130, 1.4, 0.6, 1},
                           {90, -35, -10, 0.5, 1.2, 2.2}};
    // The reference: each square over the whole panel.
    std::string pannelloIntero = FDCOGL::kVerticiSfere;
    const std::string dietro = "if (dietro) {";
    ASSERT_NE(pannelloIntero.find(dietro), std::string::npos);
    pannelloIntero.replace(pannelloIntero.find(dietro), dietro.size(), "if (true) {");
    for (const Vista& v : viste) {
        SCOPED_TRACE(testing::Message() << "turn " << v.rx << " " << v.ry << " " << v.rz << " scale " << v.sx
                                        << " " << v.sy << " " << v.sz);
        const auto quadro = [&](const char* vertici) {
            FinestraProva f;
            f.dispositivo.sorgentiSfere[0] = vertici;
            bool disegnate = false;
            f.scena = [&] {
                FDCOGL& d = f.dispositivo;
                SfereDispositivo s;
                if (!d.sfereOmbreggiabili() || !s.carica(sfere, 1.0f)) return;
                glPushMatrix();
                glRotated(v.rx, 1, 0, 0);
                glRotated(v.ry, 0, 1, 0);
                glRotated(v.rz, 0, 0, 1);
                glScaled(v.sx, v.sy, v.sz);
                disegnate = d.sfere(s, 0, sfere.size());
                glPopMatrix();
            };
            const QImage img = mostra(f) ? f.pannello->grabFramebuffer() : QImage();
            return disegnate ? img : QImage();
        };
        const QImage adattati = quadro(FDCOGL::kVerticiSfere);
        const QImage interi = quadro(pannelloIntero.c_str());
        ASSERT_FALSE(interi.isNull()) << "the device draws no spheres without facets here";
        ASSERT_EQ(adattati.size(), interi.size());
        int sfera = 0, diversi = 0, lontani = 0;
        for (int y = 0; y < interi.height(); ++y)
            for (int x = 0; x < interi.width(); ++x) {
                const QRgb a = adattati.pixel(x, y), b = interi.pixel(x, y);
                sfera += (b & 0xFFFFFF) != 0;
                diversi += a != b;
                lontani += std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                           std::abs(qBlue(a) - qBlue(b)) > 2;
            }
        EXPECT_GT(sfera, 20000);
        EXPECT_LE(diversi, sfera / 100);
        // A pixel of the outline may fall the other way.
        EXPECT_LE(lontani, 4);
    }
}

// Labels drawn at once are placed by the program where the device's raster
// position puts a text drawn alone, and the device is asked where the two
// could differ: places at half a pixel (which way they round is the
// device's single precision's), at the window's edges and just outside them,
// and every place when the device's matrices are not the program's. A label
// the atlas cannot keep (wider than its page) is drawn as its image, made in
// the colour of its own raster position.
TEST(FDCOGL, TextsAtOncePlacedWhereTheDevicePutsATextAlone) {
    std::vector<PuntoFinestra> mezzi, bordi, pochi;
    for (int k = 0; k < 40; ++k)
        for (int m = 0; m < 25; ++m)
            mezzi.push_back({12.5 + 9 * k + (m % 2) * 0.25, 8.5 + 15 * m + (k % 3) * 0.25, 0.2 + 0.015 * m});
    for (double t = 3.5; t < kLato; t += 37.0)
        for (double d : {-0.3, -0.001, -1e-5, -1e-6, 0.0, 1e-6, 1e-5, 0.001, 0.3}) {
            bordi.push_back({d, t, 0.5});
            bordi.push_back({kLato + d, t + 0.25, 0.5});
            bordi.push_back({t, d, 0.5});
            bordi.push_back({t + 0.25, kLato + d, 0.5});
            bordi.push_back({t, t, d});
            bordi.push_back({t + 1, t, 1.0 / 0.95 + d});
        }
    // Just beyond the far end of the depth range, by less than the device's
    // single precision tells apart.
    for (double d : {1e-9, 1e-8, 3e-8, 6e-8}) bordi.push_back({50.25 + 1e9 * d, 60.25, (1.0 + d) / 0.95});
    for (int k = 0; k < 40; ++k) pochi.push_back({10.25 + 3 * k, 20.25 + 9 * k, 0.5});
    const std::string corto = "S8 (N=12.5\xB0)";
    std::string lungo;
    while (lungo.size() < 400) lungo += "M=1234.5 ";
    const struct {
        const char* nome;
        const std::vector<PuntoFinestra>& punti;
        bool spostato;  // the device's model-view moved behind the program's back
        const std::string& testo;
        bool piano = false;  // a clip plane cuts off the left half
    } casi[] = {{"half pixels", mezzi, false, corto},
                {"edges", bordi, false, corto},
                {"matrices apart", mezzi, true, corto},
                {"wider than the atlas", pochi, false, lungo},
                {"clip plane", mezzi, false, corto, true}};
    QImage fermo;  // the labels of the first case, the matrices together
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const auto colore = [](std::size_t i) { return i % 2 == 0 ? kBianco : kGiallo; };
        const auto quadro = [&](bool insieme) {
            FinestraProva f;
            f.scena = [&] {
                FDCOGL& d = f.dispositivo;
                std::vector<Punto3D> modello(caso.punti.size());
                for (std::size_t i = 0; i < modello.size(); ++i)
                    d.finestraAModello(caso.punti[i], modello[i]);
                if (caso.spostato) glTranslated(0.37, -0.21, 0.0);
                const GLdouble piano[4] = {1.0, 0.0, 0.0, 0.0};  // x >= 0 in the model
                if (caso.piano) {
                    glClipPlane(GL_CLIP_PLANE0, piano);
                    glEnable(GL_CLIP_PLANE0);
                }
                if (insieme) {
                    std::vector<FDCOGL::TestoGL> testi;
                    for (std::size_t i = 0; i < modello.size(); ++i) {
                        PuntoFinestra w;
                        d.modelloAFinestra(modello[i].x, modello[i].y, modello[i].z, w);
                        testi.push_back({w, colore(i), &caso.testo});
                    }
                    d.preparaTesti(testi);
                    d.testiFinestra(testi);
                } else {
                    for (std::size_t i = 0; i < modello.size(); ++i) {
                        d.impostaColoreTesto(colore(i));
                        d.testo(modello[i].x, modello[i].y, modello[i].z, caso.testo);
                    }
                }
                if (caso.spostato) glTranslated(-0.37, 0.21, 0.0);
                glDisable(GL_CLIP_PLANE0);
            };
            return mostra(f) ? f.pannello->grabFramebuffer() : QImage();
        };
        const QImage unoAUno = quadro(false);
        ASSERT_FALSE(unoAUno.isNull()) << "no OpenGL context under this display";
        EXPECT_GT(pixelNonNeri(unoAUno), 2000);
        EXPECT_EQ(quadro(true), unoAUno);
        if (fermo.isNull()) fermo = unoAUno;
        if (caso.spostato || caso.piano) { EXPECT_NE(unoAUno, fermo) << "the device's state was not changed"; }
    }
}

TEST(FDCOGL, TextImageOfEveryByte) {
    FDCOGL d(nullptr, nullptr);
    EXPECT_TRUE(d.immagineTesto("").isNull());
    for (int c = 33; c < 256; ++c) {
        if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D || c == 0xA0 || c == 0xAD) continue;
        const QImage img = d.immagineTesto(std::string(1, static_cast<char>(c)));
        ASSERT_FALSE(img.isNull()) << c;
        int opachi = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) opachi += qAlpha(img.pixel(x, y)) > 127;
        EXPECT_GT(opachi, 0) << "byte " << c;
    }
}

// Regression: a form without a work folder wrote its viewpoint file
// "provaOGL.vst" into the current folder at every view command. A viewpoint
// file goes only into a folder named from the root.
TEST(FDCOGL, AViewCommandWithoutAFolderWritesNothingInTheCurrentFolder) {
    TestCartella t;
    std::filesystem::create_directories(t.file("corrente"));
    const auto prima = std::filesystem::current_path();
    std::filesystem::current_path(t.file("corrente"));
    for (const std::string cartella : {"", "relativa/"}) {
        SCOPED_TRACE(cartella);
        std::filesystem::create_directories(t.file("corrente/relativa"));
        FinestraProva f(cartella);
        f.comando(TagVistaOGL::VistaSE + 4);
        f.precedente();
        EXPECT_FALSE(f.dispositivo.vista.scriviVista(cartella, "prova"));
    }
    std::filesystem::current_path(prima);
    EXPECT_FALSE(std::filesystem::exists(t.file("corrente/provaOGL.vst")));
    EXPECT_TRUE(std::filesystem::is_empty(t.file("corrente/relativa")));
}

TEST(FDCOGL, ViewCommandsThroughTheFormWriteTheViewpointFile) {
    TestCartella t;
    FinestraProva f(t.percorso());
    ASSERT_TRUE(mostra(f));
    f.comando(TagVistaOGL::VistaSE + 4);  // plan view
    EXPECT_FLOAT_EQ(f.dispositivo.vista.rotazione[0], 0);
    EXPECT_EQ(f.dispositivo.vista.piano, PianoOGL::XY);
    EXPECT_EQ(f.scenaCentrata, 1);  // a preset fits the scene
    std::ifstream file(t.file("provaOGL.vst"), std::ios::binary | std::ios::ate);
    ASSERT_TRUE(file.good());
    EXPECT_EQ(file.tellg(), 53);
    // The fitted plan view shows the whole -20 ... 20 box inside the margins.
    int x1, x2, y1, y2;
    ASSERT_TRUE(f.dispositivo.vista.rettangoloProiettato({-20, -20, 0}, {20, 20, 0}, x1, x2, y1, y2));
    EXPECT_GE(x2, kLato / 20 - 1);
    EXPECT_LE(x1, kLato * 19 / 20 + 1);
    EXPECT_GT(x1 - x2, kLato / 2);
    // Rotate, then back.
    const float rotZ = f.dispositivo.vista.rotazione[2];
    f.comando(TagVistaOGL::RuotaOraria);
    EXPECT_FLOAT_EQ(f.dispositivo.vista.rotazione[2], rotZ + 20);
    f.precedente();
    EXPECT_FLOAT_EQ(f.dispositivo.vista.rotazione[2], rotZ);
    // The matrices follow, so picking uses the view shown.
    Punto3D p;
    ASSERT_TRUE(f.dispositivo.pixelAPunto3D(kLato / 2.0, kLato / 2.0, p));
    EXPECT_NEAR(p.z, 0, 1e-9);
}

TEST(FDCOGL, WheelZoomsAboutThePointer) {
    FinestraProva f;
    ASSERT_TRUE(mostra(f));
    VistaOGL& v = f.dispositivo.vista;
    v.rotazione[0] = v.rotazione[2] = 0;
    impostaProiezione(f.dispositivo);
    auto rotella = [&](QPoint locale, int angolo) {
        const QPoint globale = f.pannello->mapToGlobal(locale);
        QWheelEvent e(QPointF(locale), QPointF(globale), QPoint(), QPoint(0, angolo), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.pannello, &e);
    };
    rotella(QPoint(kLato / 2, kLato / 2), 120);  // centre, in: l = 0.04 x 40 = 1.6
    EXPECT_NEAR(v.box[LatoBox::Sinistra], -19.2, 1e-4);
    EXPECT_NEAR(v.box[LatoBox::Alto], 19.2, 1e-4);
    // At the top-left corner the point under the pointer stays.
    Punto3D prima;
    ASSERT_TRUE(v.pixelAPunto3D(0, kLato, prima));
    rotella(QPoint(0, 0), -120);
    PuntoFinestra w;
    ASSERT_TRUE(v.modelloAFinestra(prima.x, prima.y, 0, w));
    EXPECT_NEAR(w.x, 0, 1e-3);
    EXPECT_NEAR(w.y, kLato, 1e-3);
    EXPECT_NEAR(v.box[LatoBox::Sinistra], -19.2, 1e-4);
}

TEST(FDCOGL, DragAcrossThePanelTurnsTheViewOnceAndSavesIt) {
    TestCartella t;
    FinestraProva f(t.percorso());
    ASSERT_TRUE(mostra(f));
    f.dispositivo.vista.ruotaConMouse = true;  // as the result viewers set it
    const float rotZ = f.dispositivo.vista.rotazione[2];
    auto evento = [&](QEvent::Type tipo, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
        eventoMouse(f.pannello, tipo, p, b, bs);
    };
    evento(QEvent::MouseButtonPress, QPoint(0, 200), Qt::LeftButton, Qt::LeftButton);
    evento(QEvent::MouseMove, QPoint(200, 200), Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(f.dispositivo.vista.rotazione[2], rotZ + 180, 1e-3);
    evento(QEvent::MouseMove, QPoint(400, 200), Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(f.dispositivo.vista.rotazione[2], rotZ + 360, 1e-3);
    evento(QEvent::MouseButtonRelease, QPoint(400, 200), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(f.dispositivo.trascinamento);
    std::ifstream file(t.file("provaOGL.vst"), std::ios::binary);
    ASSERT_TRUE(file.good());
    char byte[53];
    file.read(byte, 53);
    float rz;
    std::memcpy(&rz, byte + 32, 4);
    EXPECT_NEAR(rz, rotZ + 360, 1e-3);
    // The press pushed the view: the previous view is the one before the drag.
    f.precedente();
    EXPECT_FLOAT_EQ(f.dispositivo.vista.rotazione[2], rotZ);
    // With the construction drawing's setting a left drag does not rotate.
    f.dispositivo.vista.ruotaConMouse = false;
    evento(QEvent::MouseButtonPress, QPoint(0, 200), Qt::LeftButton, Qt::LeftButton);
    evento(QEvent::MouseMove, QPoint(400, 200), Qt::NoButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(f.dispositivo.vista.rotazione[2], rotZ);
    evento(QEvent::MouseButtonRelease, QPoint(400, 200), Qt::LeftButton, Qt::NoButton);
    // A middle drag moves the view by the pointer's path: 100 pixels = 10 cm.
    evento(QEvent::MouseButtonPress, QPoint(100, 100), Qt::MiddleButton, Qt::MiddleButton);
    evento(QEvent::MouseMove, QPoint(200, 100), Qt::NoButton, Qt::MiddleButton);
    evento(QEvent::MouseButtonRelease, QPoint(200, 100), Qt::MiddleButton, Qt::NoButton);
    EXPECT_NEAR(f.dispositivo.vista.traslazione[0], 10, 1e-4);
}

TEST(FDCOGL, ZoomWindowFillsThePanelWithTheRectangle) {
    FinestraProva f;
    ASSERT_TRUE(mostra(f));
    VistaOGL& v = f.dispositivo.vista;
    v.rotazione[0] = v.rotazione[2] = 0;
    impostaProiezione(f.dispositivo);
    // A 100 x 50 rectangle from (250, 100) to (350, 150) on the panel (y from the top).
    Punto3D a;
    Punto3D b;
    ASSERT_TRUE(v.pixelAPunto3D(250, kLato - 100, a));
    ASSERT_TRUE(v.pixelAPunto3D(350, kLato - 150, b));
    QTimer::singleShot(50, [&] {
        auto evento = [&](QEvent::Type tipo, QPoint p, Qt::MouseButton bt, Qt::MouseButtons bs) {
            eventoMouse(f.pannello, tipo, p, bt, bs);
        };
        evento(QEvent::MouseButtonPress, QPoint(250, 100), Qt::LeftButton, Qt::LeftButton);
        evento(QEvent::MouseMove, QPoint(300, 120), Qt::NoButton, Qt::LeftButton);
        EXPECT_TRUE(f.dispositivo.elasticoVisibile);
        evento(QEvent::MouseMove, QPoint(350, 150), Qt::NoButton, Qt::LeftButton);
        evento(QEvent::MouseButtonRelease, QPoint(350, 150), Qt::LeftButton, Qt::NoButton);
    });
    f.comando(TagVistaOGL::ZoomFinestra);
    EXPECT_FALSE(f.dispositivo.zoomFinestraInCorso);
    EXPECT_FALSE(v.inputAttivo);
    EXPECT_FALSE(f.dispositivo.elasticoVisibile);
    PuntoFinestra wa;
    PuntoFinestra wb;
    ASSERT_TRUE(v.modelloAFinestra(a.x, a.y, 0, wa));
    ASSERT_TRUE(v.modelloAFinestra(b.x, b.y, 0, wb));
    // Centred within the 10-pixel tolerance, spread to the 1/20 margin.
    EXPECT_NEAR((wa.x + wb.x) / 2, kLato / 2, 12);
    EXPECT_GE(wa.x, 20 - 1e-6);
    EXPECT_LE(wb.x, 380 + 1e-6);
    EXPECT_GT(wb.x - wa.x, 0.8 * 360);
    // A right click ends a zoom window without changing the view.
    const ValoriVistaOGL prima = v.valoriVista();
    QTimer::singleShot(50, [&] {
        eventoMouse(f.pannello, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::RightButton, Qt::NoButton);
    });
    f.comando(TagVistaOGL::ZoomFinestra);
    EXPECT_EQ(v.valoriVista(), prima);
    EXPECT_FALSE(v.inputAttivo);
}

// The road without OpenGL: a child run of this program whose display offers
// no OpenGL says so in a message and goes on.
TEST(FormOGLSenzaContesto, DISABLED_Figlio) {
    if (std::getenv("QUARVO_PROVA_SENZA_GL") == nullptr) GTEST_SKIP() << "run by NoContextSaysSoAndGoesOn";
    RisponditoreTest risponditore;
    TestCartella t;
    FinestraProva f(t.percorso());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::qWait(100);
    EXPECT_EQ(f.pannello, nullptr);
    EXPECT_EQ(f.dispositivo.pannello, nullptr);
    ASSERT_EQ(risponditore.boxes.size(), 1u);
    EXPECT_NE(risponditore.boxes[0].testo.find("OpenGL"), std::string::npos);
    // The window still answers its view commands and writes its view.
    f.comando(TagVistaOGL::RuotaOraria);
    EXPECT_FLOAT_EQ(f.dispositivo.vista.rotazione[2], -10);
    std::ifstream file(t.file("provaOGL.vst"), std::ios::binary | std::ios::ate);
    EXPECT_EQ(file.tellg(), 53);
    f.update();
    QTest::qWait(50);
    EXPECT_EQ(risponditore.boxes.size(), 1u);
}

TEST(FormOGLSenzaContesto, NoContextSaysSoAndGoesOn) {
    QProcess figlio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUARVO_PROVA_SENZA_GL", "1");
    env.insert("QT_XCB_GL_INTEGRATION", "none");
    figlio.setProcessEnvironment(env);
    figlio.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_also_run_disabled_tests", "--gtest_filter=FormOGLSenzaContesto.DISABLED_Figlio"});
    ASSERT_TRUE(figlio.waitForFinished(60000));
    const QString uscita = QString::fromUtf8(figlio.readAllStandardOutput());
    EXPECT_EQ(figlio.exitCode(), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("[  PASSED  ] 1 test")) << uscita.toStdString();
}
