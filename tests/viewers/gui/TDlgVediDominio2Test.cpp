// The domain viewer's window under Xvfb: opened on a verified job it builds
// the domain, checks the combinations and shows the domain on its OpenGL
// panel; the axis system and the domain type; the display-options dialog;
// the exports read back.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/FileIni.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/PosizioneFinestre.h"
#include "foundations/gui/ComandiVistaOGL.h"
#include "foundations/gui/TDlgQuadro.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "foundations/gui/Testo.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "platform/gui/GestoreBarre.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/GestoreFinestre.h"
#include "tests/support/gui/Trascina.h"
#include "tests/viewers/SupportoDominio.h"
#include "viewers/ImpostazioniDominio.h"
#include "viewers/gui/ComandiVisualizzatori.h"
#include "viewers/gui/TDlgParamVisibDom.h"
#include "viewers/gui/TDlgVediDominio2.h"
#include "tests/support/gui/NelCiclo.h"

namespace fs = std::filesystem;

namespace {

// The main window of these tests: its notice of a build is the program's
// box, shown over the viewer, which lets the windows paint while it waits.
struct Finestra : FinestraDominio {
    std::unique_ptr<TDlgQuadro> quadro;
    void mostraNotizia(int chiave, int millisecondi) override {
        FinestraDominio::mostraNotizia(chiave, millisecondi);
        if (!quadro) quadro = std::make_unique<TDlgQuadro>(nullptr);
        quadro->mostraMessaggio(chiave, millisecondi);
    }
    void nascondiNotizia() override {
        FinestraDominio::nascondiNotizia();
        if (quadro) quadro->hide();
    }
};

// The "Trave" job with three combinations, verified by the calculation,
// saved and opened again as the user opens it.
struct VediDominio : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    ImpostaUnita unita{kUnitaTecniche};
    Quarvo2Base w;
    Finestra l;

    void SetUp() override {
        // kg and kg*m, N positive in compression: inside, outside, and a third.
        apri({{20000, 8000, 0}, {20000, 40000, 0}, {100000, 2000, 3000}});
    }
    // The job with these combinations, saved, opened again and calculated.
    void apri(std::initializer_list<std::array<double, 3>> carichi) {
        r.rispostaPredefinita = Id::No;
        metodoCalcolo = 1;
        preparaLavoroTrave(w, t.percorso());
        for (const auto& c : carichi) aggiungiCombinazione(*w.sollSlu, c[0], c[1], c[2]);
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        ASSERT_EQ(eseguiCalcolo(l), 1);
        r.boxes.clear();
        // The mouse hint, shown by the viewer's timer five seconds after it
        // opens, as already seen: on a busy machine a test can last longer,
        // and only the test of the hint asks for it.
        l.creaFileSegnale(TDlgVediDominio2::kFileSegnaleMouse);
    }
    static bool mostra(TDlgVediDominio2& v) {
        if (v.OpenGLLumoPanel1 == nullptr) return false;
        v.show();
        if (!QTest::qWaitForWindowExposed(&v)) return false;
        for (int i = 0; i < 20 && !v.OpenGLLumoPanel1->contestoPronto(); ++i) QTest::qWait(10);
        QApplication::processEvents();
        return v.OpenGLLumoPanel1->contestoPronto();
    }
};

std::string leggi(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

int pixelDelColore(const QImage& img, Colore c) {
    const QRgb atteso = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (atteso & 0xFFFFFF)) ++n;
    return n;
}

TEST_F(VediDominio, OpensOnAVerifiedJobAndShowsTheDomain) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v)) << "no OpenGL context under this display";
    // The settings file, written at the first opening.
    EXPECT_EQ(fs::file_size(l.cartellaProgramma + "Dati_cfg_dominio.qv2"), 146u);
    EXPECT_EQ(v.numMeridiani, 100);
    EXPECT_EQ(v.sistemaRiferimento, 1);
    EXPECT_EQ(v.RadioGroupSistema->indice(), 1);
    EXPECT_EQ(v.RadioGroupTipoDom->indice(), 0);
    EXPECT_EQ(l.costruzioni, 1);
    EXPECT_TRUE(r.boxes.empty());
    // Grids allocated and every combination checked.
    EXPECT_EQ(l.dominio.righeDominio, 100);
    ASSERT_EQ(v.combinazioni.size(), 3u);
    EXPECT_EQ(v.combinazioni[0].tipoVerifica, kVerificaRaggio);
    EXPECT_GT(v.combinazioni[0].resistenza / v.combinazioni[0].sollecitazione, 1.0);
    EXPECT_LT(v.combinazioni[1].resistenza / v.combinazioni[1].sollecitazione, 1.0);
    EXPECT_EQ(v.ComboBoxCombi->count(), 3);
    EXPECT_TRUE(v.GroupBoxSinComb->isVisibleTo(&v));
    EXPECT_EQ(v.LabelNrd->text(), QStringLiteral("Nrd (Ton):"));
    EXPECT_EQ(v.LabelMxS->text(), QStringLiteral("MxiS (Tonm):"));
    EXPECT_TRUE(v.fdc->vista.ruotaConMouse);

    // The frame: the background with the domain's meridians over it.
    v.OpenGLLumoPanel1->update();
    QApplication::processEvents();
    const QImage img = v.OpenGLLumoPanel1->grabFramebuffer();
    ASSERT_FALSE(img.isNull());
    const int sfondo = pixelDelColore(img, v.coloreSfondo);
    const int meridiani = pixelDelColore(img, v.coloreMeridiani);
    EXPECT_GT(sfondo, img.width() * img.height() / 4);
    // The domain fills a good part of the panel, not a speck in a corner.
    EXPECT_GT(meridiani, 2000);
    // The view fits the domain to the panel's tighter side, which the
    // screen's shape decides: across that side it spans more than a third.
    int xMin = img.width(), xMax = 0, yMin = img.height(), yMax = 0;
    const QRgb grigio = qRgb(0x80, 0x80, 0x80);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (grigio & 0xFFFFFF)) {
                xMin = std::min(xMin, x);
                xMax = std::max(xMax, x);
                yMin = std::min(yMin, y);
                yMax = std::max(yMax, y);
            }
    EXPECT_TRUE(xMax - xMin > img.width() / 3 || yMax - yMin > img.height() / 3)
        << "the domain spans " << xMax - xMin << " x " << yMax - yMin << " of " << img.width() << " x "
        << img.height();
    if (const char* f = std::getenv("QUARVO_SALVA_FRAME")) img.save(QString::fromLocal8Bit(f));
    v.close();
}

// The scene is built once and kept between paints: every change of what it
// shows is drawn at once, and coming back draws the same picture as before,
// whether from the kept scene or from one built again (the axis system
// changed and back rebuilds the domain).
TEST_F(VediDominio, KeptSceneFollowsEveryChangeAndComesBack) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v)) << "no OpenGL context under this display";
    const auto quadro = [&v] {
        QApplication::processEvents();
        return v.OpenGLLumoPanel1->grabFramebuffer();
    };
    const QImage primo = quadro();
    ASSERT_FALSE(primo.isNull());
    EXPECT_EQ(quadro(), primo);  // painted again from the kept scene
    // Another combination: its constant-N curve is drawn thicker.
    v.ComboBoxCombi->setCurrentIndex(1);
    const QImage seconda = quadro();
    EXPECT_NE(seconda, primo);
    v.ComboBoxCombi->setCurrentIndex(0);
    EXPECT_EQ(quadro(), primo);
    // A display switch: the meridians go and come back.
    v.ToolButtonVediOpzioniClick(1504);
    EXPECT_EQ(v.vediMeridiani, 0);
    const QImage senzaMeridiani = quadro();
    EXPECT_LT(pixelDelColore(senzaMeridiani, v.coloreMeridiani),
              pixelDelColore(primo, v.coloreMeridiani) / 2);
    v.ToolButtonVediOpzioniClick(1504);
    EXPECT_EQ(quadro(), primo);
    // A colour of the options.
    const Colore meridiani = v.coloreMeridiani;
    v.coloreMeridiani = 0x00C0C0;
    v.OpenGLLumoPanel1->update();
    EXPECT_GT(pixelDelColore(quadro(), 0x00C0C0), 1000);
    v.coloreMeridiani = meridiani;
    EXPECT_EQ(quadro(), primo);
    // The domain built again in the other axis system and back.
    v.RadioGroupSistema->impostaIndice(0);
    v.RadioGroupSistemaClick(v.RadioGroupSistema);
    EXPECT_EQ(v.sistemaRiferimento, 0);
    v.RadioGroupSistema->impostaIndice(1);
    v.RadioGroupSistemaClick(v.RadioGroupSistema);
    EXPECT_EQ(v.sistemaRiferimento, 1);
    EXPECT_EQ(quadro(), primo);
    // A turn and a zoom of the view are drawn, though the scene is the same.
    v.CmdMenuPuntoVista(1770);
    const QImage girato = quadro();
    EXPECT_NE(girato, primo);
    v.CmdMenuPuntoVista(1781);
    EXPECT_NE(quadro(), girato);
    v.close();
}

// A sphere's outline on the frame: centre (window pixels, y up) and radius.
struct Disco {
    double x, y, r;
};

// The viewer as it drew before its scene was made ready for the device:
// every element by the device's own call for it, one after the other in
// the order of the list, the readout point at its place; each sphere with
// its facets, its outline on the frame noted. Where the window draws the
// current combination's lines over the picture of the scene without them
// (the 3-D view), so do these, one by one; with `intero` the scene built
// for the current combination is drawn whole, in the order of its list.
class DominioUnoAUno : public TDlgVediDominio2 {
  public:
    using TDlgVediDominio2::TDlgVediDominio2;
    bool unoAUno = false;
    bool intero = false;
    std::vector<Disco> dischi;
    void disegnaDominio() override {
        if (!unoAUno) {
            TDlgVediDominio2::disegnaDominio();
            return;
        }
        coloreSfondoGL(coloreSfondo);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const int corrente = combCorrente;
        const bool sopra = !intero && tipoDominio == 0 && soloSpessoriCombinazione(corrente);
        const ScenaDominio& s = scenaDaDisegnare({*this, sopra ? -3 : corrente, {}}, [this, sopra](ScenaDominio& s) {
            costruisciScena(s, false);
            if (sopra) togliCombinazioneCorrente(s);
        });
        ScenaDominio soloAssi;
        soloAssi.assi = s.assi;
        disegnaScena(*fdc, soloAssi);  // the axes' settings on the device
        FDCOGL& d = *fdc;
        const ElementoScena lettura = puntoLettura();
        dischi.clear();
        for (const ElementoScena& e : s.elementi)
            if (e.tipo == PrimitivaScena::Sfera) dischi.push_back(disco(d, e));
        for (std::size_t i = 0; i <= s.elementi.size(); ++i) {
            if (i == s.posizioneLettura && StaticText1->isVisible() && vediEtichetta) disegna(d, s, lettura);
            if (i < s.elementi.size()) disegna(d, s, s.elementi[i]);
        }
        if (sopra) {
            const ScenaDominio linee = lineeCombinazione(s, corrente);
            for (const ElementoScena& e : linee.elementi) disegna(d, linee, e);
        }
        d.impostaStileLinea(0, 1);
    }

  protected:
    bool statoDelDisegno(StatoScena&) const override { return false; }

  private:
    // Under a parallel projection of one scale across and up, the three
    // axes' images of lengths a, b, c give the scale: a^2 + b^2 + c^2 = 2 s^2.
    static Disco disco(const FDCOGL& d, const ElementoScena& e) {
        PuntoFinestra c;
        d.modelloAFinestra(e.a.x, e.a.y, e.a.z, c);
        double somma = 0.0;
        for (const auto& [dx, dy, dz] : {std::array{e.misura, 0.0, 0.0}, std::array{0.0, e.misura, 0.0},
                                         std::array{0.0, 0.0, e.misura}}) {
            PuntoFinestra f;
            d.modelloAFinestra(e.a.x + dx, e.a.y + dy, e.a.z + dz, f);
            somma += (f.x - c.x) * (f.x - c.x) + (f.y - c.y) * (f.y - c.y);
        }
        return {c.x, c.y, std::sqrt(somma / 2.0)};
    }
    static void disegna(FDCOGL& d, const ScenaDominio& s, const ElementoScena& e) {
        const Punto3D& a = e.a;
        switch (e.tipo) {
            case PrimitivaScena::Assi:
                d.disegnaAssi(1, s.assi.vediNumeriGriglia ? 1 : 0, s.assi.nomi[0], s.assi.nomi[1],
                              s.assi.nomi[2], s.assi.colore, s.assi.colore);
                break;
            case PrimitivaScena::Punto:
                d.impostaColorePenna(e.colore);
                d.puntoDim(a.x, a.y, a.z, static_cast<float>(e.misura));
                break;
            case PrimitivaScena::Linea:
                d.impostaStileLinea(e.tipoLinea, e.spessore);
                d.impostaColorePenna(e.colore);
                d.linea(a.x, a.y, a.z, e.b.x, e.b.y, e.b.z);
                break;
            case PrimitivaScena::Sfera:
                d.impostaColorePenna(e.colore);
                d.sfera(a.x, a.y, a.z, e.misura);
                break;
            case PrimitivaScena::CerchioPixel:
                d.impostaStileLinea(e.tipoLinea, e.spessore);
                d.impostaColorePenna(e.colore);
                d.cerchioPixel(a.x, a.y, a.z, static_cast<int>(e.misura));
                break;
            case PrimitivaScena::TestoOffset: {
                // Moved into the view as its flags ask, as the window draws it.
                PuntoFinestra ancora, f;
                d.modelloAFinestra(a.x, a.y, a.z, ancora);
                f = ancora;
                f.x += e.dx;
                f.y += e.dy;
                d.tieniNellaVista(s.testo(e), (e.tipoLinea & ElementoScena::kTestoNellaVistaX) != 0,
                                  (e.tipoLinea & ElementoScena::kTestoNellaVistaY) != 0, f);
                d.impostaColoreTesto(e.colore);
                d.testoOffset(a.x, a.y, a.z, f.x - ancora.x, f.y - ancora.y, s.testo(e));
                break;
            }
            case PrimitivaScena::TestoSpostato:
                d.impostaColoreTesto(e.colore);
                d.testoSpostato(a.x, a.y, a.z, e.misura, 0.0, s.testo(e));
                break;
            case PrimitivaScena::Polilinea:
                ADD_FAILURE() << "the domain's scene holds no polyline";
                break;
        }
    }
};

// How the frame of the scene made ready differs from the one of its elements
// drawn one by one. Away from the spheres not a pixel may differ. A sphere
// shaded at each pixel and one lit at the corners of its facets differ a
// little in shade, and by a pixel along the outline (the facets' polygon
// against the circle); a colour far off inside its outline means the sphere
// missing, moved or in another colour.
struct DifferenzaSfere {
    int fuori = 0;           // differing pixels away from every sphere
    int peggioreSfera = 0;   // the most pixels far off inside one sphere
    int internoMinimo = 0;   // the fewest pixels inside one sphere wholly on the frame
};
constexpr int kLontano = 64;          // a channel differing by more is another colour
constexpr double kBordoSfera = 1.5;   // pixels either side of an outline
DifferenzaSfere confrontaSfere(const QImage& a, const QImage& b, const std::vector<Disco>& dischi) {
    DifferenzaSfere r;
    r.internoMinimo = dischi.empty() ? 0 : INT32_MAX;
    std::vector<int> lontani(dischi.size()), interni(dischi.size());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const bool diverso = p != q;
            const bool lontano = std::abs(qRed(p) - qRed(q)) > kLontano ||
                                 std::abs(qGreen(p) - qGreen(q)) > kLontano ||
                                 std::abs(qBlue(p) - qBlue(q)) > kLontano;
            const double wx = x + 0.5, wy = a.height() - y - 0.5;
            bool vicino = false, bordo = false;
            for (const Disco& k : dischi) {
                const double dist = std::hypot(wx - k.x, wy - k.y);
                vicino = vicino || dist <= k.r + 2.0;
                bordo = bordo || std::fabs(dist - k.r) <= kBordoSfera;
            }
            if (!vicino) r.fuori += diverso;
            if (bordo) continue;
            for (std::size_t k = 0; k < dischi.size(); ++k)
                if (std::hypot(wx - dischi[k].x, wy - dischi[k].y) < dischi[k].r - kBordoSfera) {
                    ++interni[k];
                    lontani[k] += lontano;
                }
        }
    for (std::size_t k = 0; k < dischi.size(); ++k) {
        const Disco& d = dischi[k];
        r.peggioreSfera = std::max(r.peggioreSfera, lontani[k]);
        if (d.x - d.r >= 0 && d.y - d.r >= 0 && d.x + d.r <= a.width() && d.y + d.r <= a.height())
            r.internoMinimo = std::min(r.internoMinimo, interni[k]);
    }
    return r;
}
// A sphere's highlight, which the corners of the facets may miss, takes a few pixels.
constexpr int kPixelRiflesso = 4;

// The scene made ready once (lines and points from single-precision arrays,
// several colours in one array, spheres and texts in blocks, the arrays and
// the spheres on the device, every run of texts from the atlas, the field
// points' single labels too) is drawn as its elements one by one: every
// domain type, with spheres or circles, with the values, the readout point
// shown; to the pixel away from the spheres.
TEST_F(VediDominio, PreparedSceneDrawsWhatTheElementsOneByOneDraw) {
    DominioUnoAUno v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v)) << "no OpenGL context under this display";
    struct Caso {
        int tipo;
        std::uint8_t sfere, valori, meridiani;
    };
    const Caso casi[] = {{0, 1, 0, 1}, {0, 1, 1, 1}, {0, 0, 1, 0}, {1, 1, 1, 1}, {1, 0, 0, 1},
                         {2, 1, 1, 1}, {2, 0, 1, 1}, {3, 1, 0, 1}, {3, 0, 1, 1}};
    v.StaticText1->show();
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << "type " << c.tipo << " spheres " << int(c.sfere) << " values " << int(c.valori));
        v.RadioGroupTipoDom->voce(c.tipo)->click();
        v.vediSfere = c.sfere;
        v.vediValori = c.valori;
        v.vediMeridiani = c.meridiani;
        v.vediVerifiche = 1;
        v.puntoLetto[0] = v.puntoLetto[1] = v.puntoLetto[2] = 0.0;
        v.CmdMenuPuntoVista(1783);  // fitted to the panel
        v.unoAUno = false;
        // The first paint draws the short runs of labels new to the atlas
        // as images; the next draws them from the atlas.
        const QImage primo = v.OpenGLLumoPanel1->grabFramebuffer();
        const QImage preparata = v.OpenGLLumoPanel1->grabFramebuffer();
        v.unoAUno = true;
        const QImage elementi = v.OpenGLLumoPanel1->grabFramebuffer();
        ASSERT_FALSE(preparata.isNull());
        EXPECT_EQ(confrontaSfere(primo, elementi, v.dischi).fuori, 0) << "the first paint";
        EXPECT_GT(pixelDelColore(preparata, c.sfere ? 0x008000 : v.coloreCurveNCost), 20);
        EXPECT_EQ(v.dischi.empty(), !c.sfere || c.tipo == 3);
        const DifferenzaSfere d = confrontaSfere(preparata, elementi, v.dischi);
        EXPECT_EQ(d.fuori, 0);
        EXPECT_LE(d.peggioreSfera, kPixelRiflesso);
        // Spheres large enough on the frame for a wrong one to show.
        if (!v.dischi.empty()) { EXPECT_GE(d.internoMinimo, 4 * kPixelRiflesso); }
    }
    v.close();
}

// In the 3-D view the window draws the current combination's lines over
// the picture of the scene without them, kept for the view where the
// combination changed: the next combination draws only its lines. The frame is the one of the scene built
// for that combination drawn whole, in the order of its list, but where a
// widened line of the current combination meets one drawn after it in the
// list at the same depth (the curve's own eccentricity or check line, in
// its plane): there the later line keeps the pixel, a pixel or two a
// crossing. And the frame drawn over the kept picture is the one drawn
// over a picture made anew.
TEST_F(VediDominio, TheCurrentCombinationOverTheKeptPictureIsTheSceneDrawnWhole) {
    DominioUnoAUno v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v)) << "no OpenGL context under this display";
    v.RadioGroupTipoDom->voce(0)->click();
    v.vediTutteVerifiche = 1;
    v.vediVerifiche = 1;
    v.vediEccentricita = 1;
    v.CmdMenuPuntoVista(1783);
    constexpr int kPixelPari = 4;  // ties along the current combination's lines
    for (const std::uint8_t sfere : {1, 0}) {
        v.vediSfere = sfere;
        v.CmdMenuPuntoVista(1770);  // a turn first: its paint keeps no picture
        for (const int c : {0, 1, 0}) {
            SCOPED_TRACE(testing::Message() << "combination " << c << " spheres " << int(sfere));
            ASSERT_TRUE(v.soloSpessoriCombinazione(c));
            v.ComboBoxCombi->setCurrentIndex(c);
            v.unoAUno = false;
            const QImage sopra = v.OpenGLLumoPanel1->grabFramebuffer();
            v.unoAUno = true;
            v.intero = true;
            const QImage intera = v.OpenGLLumoPanel1->grabFramebuffer();
            v.intero = false;
            ASSERT_FALSE(sopra.isNull());
            const DifferenzaSfere d = confrontaSfere(sopra, intera, v.dischi);
            EXPECT_LE(d.fuori, kPixelPari);
            EXPECT_LE(d.peggioreSfera, kPixelRiflesso);
            v.unoAUno = false;
            v.ToolButtonVediOpzioniClick(1504);  // the meridians off and on: a picture made anew
            v.ToolButtonVediOpzioniClick(1504);
            EXPECT_EQ(v.OpenGLLumoPanel1->grabFramebuffer(), sopra);
        }
    }
    v.close();
}

// Another combination on the kept scene changes two combinations' widths
// only: the prepared scene keeps its vertices, colours and spheres, in runs
// made again, and is then the scene prepared for that combination.
TEST_F(VediDominio, AnotherCombinationKeepsThePreparedVerticesInNewRuns) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    v.vediTutteVerifiche = 1;
    v.vediVerifiche = 1;
    int cambiate = 0;
    for (const int tipo : {0, 1, 2}) {
        v.tipoDominio = tipo;
        const int n = static_cast<int>(v.combinazioni.size());
        for (int da = 0; da < n; ++da)
            for (int a = 0; a < n; ++a) {
                SCOPED_TRACE(testing::Message() << "type " << tipo << " from " << da << " to " << a);
                v.combCorrente = a;
                const ScenaPreparata attesa = preparaScena(v.costruisciScena(false));
                v.combCorrente = da;
                ScenaDominio s = v.costruisciScena(false);
                ScenaPreparata p = preparaScena(s);
                if (!v.cambiaCombinazione(s, a)) continue;
                cambiate += da != a;
                ASSERT_TRUE(ripartisci(s, p));
                EXPECT_TRUE(p.tratti == attesa.tratti);
                EXPECT_EQ(p.primi, attesa.primi);
                EXPECT_EQ(p.conte, attesa.conte);
                EXPECT_EQ(p.vertici, attesa.vertici);
                EXPECT_EQ(p.colori, attesa.colori);
            }
    }
    EXPECT_GT(cambiate, 2);
    v.close();
}

// A device that cannot make the spheres' program (here: a source it cannot
// compile) draws them with their facets, as the elements one by one do.
TEST_F(VediDominio, SpheresKeepTheirFacetsWhereTheDeviceCannotShadeThem) {
    DominioUnoAUno v(l.contestoVisualizzatori(), nullptr);
    v.fdc->sorgentiSfere[1] = "not a shader";
    ASSERT_TRUE(mostra(v)) << "no OpenGL context under this display";
    for (const int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        v.RadioGroupTipoDom->voce(tipo)->click();
        v.vediSfere = 1;
        v.CmdMenuPuntoVista(1783);
        v.unoAUno = false;
        const QImage preparata = v.OpenGLLumoPanel1->grabFramebuffer();
        v.unoAUno = true;
        const QImage elementi = v.OpenGLLumoPanel1->grabFramebuffer();
        ASSERT_FALSE(v.dischi.empty());
        ASSERT_EQ(preparata.size(), elementi.size());
        int diversi = 0;
        for (int y = 0; y < preparata.height(); ++y)
            for (int x = 0; x < preparata.width(); ++x) diversi += preparata.pixel(x, y) != elementi.pixel(x, y);
        EXPECT_EQ(diversi, 0);
    }
    v.close();
}

TEST_F(VediDominio, AxisSystemChangeRebuildsAndWritesTheSettings) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    ASSERT_EQ(l.costruzioni, 1);
    // The item already selected: nothing happens.
    v.RadioGroupSistema->voce(1)->click();
    EXPECT_EQ(l.costruzioni, 1);
    fs::remove(v.fileImpostazioni);
    v.RadioGroupSistema->voce(0)->click();
    EXPECT_EQ(v.sistemaRiferimento, 0);
    EXPECT_EQ(l.costruzioni, 2);
    EXPECT_EQ(v.LabelMxS->text(), QStringLiteral("MxgS (Tonm):"));
    ImpostazioniDominio letto;
    letto.fileImpostazioni = v.fileImpostazioni;
    ASSERT_EQ(letto.leggiImpostazioni(), 1);
    EXPECT_EQ(letto.sistemaRiferimento, 0);
    EXPECT_EQ(v.combinazioni.size(), 3u);
    EXPECT_EQ(v.combinazioni[0].tipoVerifica, kVerificaRaggio);
    v.close();
}

// The settings file far larger than any the viewer writes (someone's 60 GB
// file, sparse): the viewer opens on its defaults with one message naming
// the file and one question; No keeps the file through a change of the axis
// system and a second opening, without a further word (Yes is read in the
// viewers' settings tests: a No holds until the program ends). Before, the
// file was replaced by the 146 bytes of the defaults without a question.
TEST_F(VediDominio, AnOversizeSettingsFileIsKeptAfterANo) {
    constexpr std::uintmax_t kSessantaGiga = 60'000'000'000ull;
    const std::string file = l.cartellaProgramma + "Dati_cfg_dominio.qv2";
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << "non del programma";
    fs::resize_file(file, kSessantaGiga);
    r.boxes.clear();
    r.rispostaPredefinita = Id::No;
    for (int apertura = 0; apertura < 2; ++apertura) {
        SCOPED_TRACE(apertura);
        TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
        ASSERT_TRUE(mostra(v)) << "no OpenGL context under this display";
        EXPECT_EQ(v.numMeridiani, 100);
        v.RadioGroupSistema->voce(apertura == 0 ? 0 : 1)->click();
        EXPECT_EQ(v.sistemaRiferimento, apertura == 0 ? 0 : 1);
        v.close();
    }
    std::vector<int> chiavi;
    for (const auto& b : r.boxes)
        if (b.testo.find(file) != std::string::npos) chiavi.push_back(b.chiave);
    EXPECT_EQ(chiavi, (std::vector<int>{30640, 32781}));
    EXPECT_EQ(fs::file_size(file), kSessantaGiga);
}

TEST_F(VediDominio, DomainTypesSetTheView) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    struct Caso {
        int tipo;
        float rx, ry, rz;
        bool ruota;
    };
    // Mx-N and My-N views have fixed rotations; plan and 3-D follow the presets.
    const Caso casi[] = {{2, -90, 90, 180, false}, {3, 0, 90, 0, false}, {1, 0, 0, 0, false}, {0, -45, 0, -25, true}};
    for (const Caso& c : casi) {
        v.RadioGroupTipoDom->voce(c.tipo)->click();
        EXPECT_EQ(v.tipoDominio, c.tipo);
        EXPECT_EQ(v.fdc->vista.rotazione[0], c.rx) << c.tipo;
        EXPECT_EQ(v.fdc->vista.rotazione[1], c.ry) << c.tipo;
        EXPECT_EQ(v.fdc->vista.rotazione[2], c.rz) << c.tipo;
        EXPECT_EQ(v.fdc->vista.ruotaConMouse, c.ruota) << c.tipo;
        ImpostazioniDominio letto;
        letto.fileImpostazioni = v.fileImpostazioni;
        ASSERT_EQ(letto.leggiImpostazioni(), 1);
        EXPECT_EQ(letto.tipoDominio, c.tipo);
    }
    v.close();
}

// Pixels of the colour that lie on no straight grid line (rows and columns
// where the colour runs over more than a third of the frame are lines):
// with the grid drawn as lines, its numbers.
int pixelFuoriDalleLinee(const QImage& img, Colore c) {
    const QRgb atteso = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
    std::vector<int> righe(img.height()), colonne(img.width());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == atteso) ++righe[y], ++colonne[x];
    const auto linea = [](const std::vector<int>& v, int i, int lunghezza) {
        for (int k = std::max(0, i - 1); k <= std::min(int(v.size()) - 1, i + 1); ++k)
            if (v[k] * 3 > lunghezza) return true;
        return false;
    };
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == atteso && !linea(righe, y, img.width()) &&
                !linea(colonne, x, img.height()))
                ++n;
    return n;
}

// Whether a grid line's number reads in the frame: every pixel of its text
// is drawn where the number stands, and no other pixel of the axes' colour
// (a line through it, or touching it) lies within one pixel of the text.
bool etichettaLeggibile(const QImage& img, FDCOGL& d, const LineaGrigliaOGL& l, Colore c) {
    const QRgb atteso = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
    const QImage testo = d.immagineTesto(l.etichetta);  // rows from the bottom up
    const int discesa = testo.text("discesa").toInt();
    std::set<std::pair<int, int>> glifi;  // x, y above the baseline
    QRect box;
    for (int k = 0; k < testo.height(); ++k)
        for (int x = 0; x < testo.width(); ++x)
            if (qAlpha(testo.pixel(x, k)) > 0) {
                glifi.insert({x, k - discesa});
                box |= QRect(x, k - discesa, 1, 1);
            }
    if (glifi.empty()) return false;
    PuntoFinestra f;
    d.modelloAFinestra(l.puntoEtichetta.x, l.puntoEtichetta.y, l.puntoEtichetta.z, f);
    const int dy = l.dy < 0 ? std::min(l.dy, -(d.altezzaCifre() + 3)) : l.dy;
    const int x0 = static_cast<int>(std::lround(f.x + l.dx)), base = static_cast<int>(std::lround(f.y + dy));
    auto acceso = [&](int x, int y) {  // window pixel, y from the bottom
        const int riga = img.height() - 1 - y;
        return x >= 0 && riga >= 0 && x < img.width() && riga < img.height() &&
               (img.pixel(x, riga) & 0xFFFFFF) == atteso;
    };
    const QRect intorno = box.adjusted(-1, -1, 1, 1);
    for (int sx = -1; sx <= 1; ++sx)
        for (int sy = -1; sy <= 1; ++sy) {
            bool ok = true;
            for (int y = intorno.top(); ok && y <= intorno.bottom(); ++y)
                for (int x = intorno.left(); ok && x <= intorno.right(); ++x)
                    ok = acceso(x0 + sx + x, base + sy + y) == (glifi.count({x, y}) > 0);
            if (ok) return true;
        }
    return false;
}

// The N-Mx and N-My cuts number their grid lines, N and the moment, with
// "Vedi numeri griglia" on: the device holds the labels and the frame shows
// them beside the lines.
TEST_F(VediDominio, CutsNumberTheirAxes) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    for (int tipo : {2, 3}) {
        SCOPED_TRACE(tipo);
        v.vediGriglia = 1;
        v.vediNumeriGriglia = 1;
        v.RadioGroupTipoDom->voce(tipo)->click();
        v.OpenGLLumoPanel1->update();
        QApplication::processEvents();
        const QImage img = v.OpenGLLumoPanel1->grabFramebuffer();
        ASSERT_TRUE(v.fdc->vista.grigliaLinee);
        // The labels of the N lines: multiples of the N step in the user's unit.
        const double passoN = v.fdc->vista.passiGriglia[2];
        std::vector<std::string> etichette;
        for (const LineaGrigliaOGL& g : v.fdc->vista.lineeGriglia())
            if (!g.etichetta.empty()) etichette.push_back(g.etichetta);
        EXPECT_NE(std::find(etichette.begin(), etichette.end(), formattaC("%.0f", passoN)), etichette.end());
        EXPECT_NE(std::find(etichette.begin(), etichette.end(), formattaC("%.0f", -passoN)), etichette.end());
        // On the frame: the grid's lines, and beside them the numbers in the
        // axes' colour (the N line of 200 in view, a few dozen pixels a number).
        EXPECT_GT(pixelFuoriDalleLinee(img, v.coloreAssi), 30);
        // The negative numbers keep their minus readable, on the lines of
        // either family (N and the moment), though each stands by its line:
        // the view zoomed out until negative lines of both are in it, their
        // numbers still apart.
        const QRect quadro = QRect(0, 0, img.width(), img.height()).adjusted(20, 20, -60, -20);
        auto negativiInVista = [&] {
            std::vector<LineaGrigliaOGL> n;
            for (const LineaGrigliaOGL& g : v.fdc->vista.lineeGriglia()) {
                if (g.etichetta.empty() || g.etichetta[0] != '-') continue;
                PuntoFinestra f;
                v.fdc->modelloAFinestra(g.puntoEtichetta.x, g.puntoEtichetta.y, g.puntoEtichetta.z, f);
                if (quadro.contains(QPoint(int(f.x), int(f.y)))) n.push_back(g);
            }
            return n;
        };
        // The families on the screen: lines across and lines upright.
        auto famiglie = [&](const std::vector<LineaGrigliaOGL>& n) {
            std::set<bool> f;
            for (const LineaGrigliaOGL& g : n) {
                PuntoFinestra a, b;
                v.fdc->modelloAFinestra(g.da.x, g.da.y, g.da.z, a);
                v.fdc->modelloAFinestra(g.a.x, g.a.y, g.a.z, b);
                f.insert(std::fabs(b.x - a.x) < std::fabs(b.y - a.y));
            }
            return f.size();
        };
        QImage lontano = v.OpenGLLumoPanel1->grabFramebuffer();
        for (int volta = 0; volta < 20 && famiglie(negativiInVista()) < 2; ++volta) {
            v.fdc->vista.zoomMeno();
            lontano = v.OpenGLLumoPanel1->grabFramebuffer();
        }
        const std::vector<LineaGrigliaOGL> negativi = negativiInVista();
        EXPECT_EQ(famiglie(negativi), 2u);
        for (const LineaGrigliaOGL& g : negativi)
            EXPECT_TRUE(etichettaLeggibile(lontano, *v.fdc, g, v.coloreAssi)) << g.etichetta;
        v.vediNumeriGriglia = 0;
        v.OpenGLLumoPanel1->update();
        QApplication::processEvents();
        EXPECT_FALSE(v.fdc->vista.grigliaLinee);
    }
    v.close();
}

// At its first opening, with no place stored, the viewer shows the verdict of
// the combination, its R/S, the summary and the axial check without
// scrolling its panel: each is wholly inside the panel's visible part and
// drawn there.
// The verdicts and the summary of an open viewer lie in the panel's view,
// unscrolled, and are drawn.
void verdettiInVista(TDlgVediDominio2& v) {
    QApplication::processEvents();
    const QRect area = v.screen()->availableGeometry();
    ASSERT_GE(area.height(), 960) << "a screen of 1280 x 1024 or larger";
    EXPECT_TRUE(area.contains(v.geometry()));
    EXPECT_EQ(v.ScorrimentoPannello->verticalScrollBar()->value(), 0);
    const QWidget* vista = v.ScorrimentoPannello->viewport();
    const QImage img = v.grab().toImage();
    for (QWidget* w : std::initializer_list<QWidget*>{v.LabelVerifComb, v.EditRsuS, v.LabelVerCombTotali,
                                                      v.LabelVerifNrd}) {
        if (w->isHidden()) continue;
        const auto* e = qobject_cast<QLineEdit*>(w);
        SCOPED_TRACE((e ? e->text() : qobject_cast<QLabel*>(w)->text()).toStdString());
        const QRect nellaVista(w->mapTo(vista, QPoint(0, 0)), w->size());
        EXPECT_TRUE(vista->rect().contains(nellaVista)) << nellaVista.top() << " " << nellaVista.bottom() << " of "
                                                        << vista->height();
        // Drawn: its area of the window's picture is not of one colour.
        const QRect nellaFinestra(w->mapTo(&v, QPoint(0, 0)), w->size());
        const QImage parte = img.copy(nellaFinestra);
        std::set<QRgb> colori;
        for (int y = 0; y < parte.height(); ++y)
            for (int x = 0; x < parte.width(); ++x) colori.insert(parte.pixel(x, y));
        EXPECT_GT(colori.size(), 1u);
    }
    EXPECT_FALSE(v.LabelVerifComb->text().isEmpty());
}

TEST_F(VediDominio, AtItsFirstOpeningTheVerdictsShowWithoutScrolling) {
    ASSERT_LT(FileIni(fileIni).leggiIntero(ImpostazioniDominio::kSezionePosizione, "heigh", -1), 0);
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    verdettiInVista(v);
    v.close();
}

// Opening, the window takes the height its panel needs before its scene is
// drawn: the first frame is the only one that draws the whole domain, at
// the first opening as after the other viewer left a shorter size.
TEST_F(VediDominio, OpeningDrawsTheWholeSceneOnce) {
    RICHIEDI_GESTORE_FINESTRE();
    for (const bool salvata : {false, true}) {
        SCOPED_TRACE(salvata);
        if (salvata) scriviPosizioneFinestra(40, 60, 715, 960, ImpostazioniDominio::kSezionePosizione);
        TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
        ASSERT_TRUE(mostra(v));
        QTest::qWait(200);
        verdettiInVista(v);
        EXPECT_EQ(v.disegniScenaIntera, 1);
        v.close();
    }
}

// The two viewers keep one placement: the moment-curvature viewer, whose
// panel is shorter, leaves a size (960 x 715, say) in which the domain's
// verdicts would lie below the fold. Whatever size was stored, the domain
// viewer opens with its verdicts in view.
TEST_F(VediDominio, WhateverSizeWasStoredTheVerdictsShowWithoutScrolling) {
    for (const QSize salvata : {QSize(960, 715), QSize(700, 420)}) {
        SCOPED_TRACE(salvata.height());
        scriviPosizioneFinestra(40, 60, salvata.height(), salvata.width(), ImpostazioniDominio::kSezionePosizione);
        TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
        ASSERT_TRUE(mostra(v));
        verdettiInVista(v);
        v.close();
    }
}

// The display-options dialog: every field checked, the counts refuse 0.
TEST_F(VediDominio, OptionsDialogChecksItsFields) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    struct Caso {
        QLineEdit* TDlgParamVisibDom::*campo;
        const char* testo;
        bool accettato;
    };
    const Caso casi[] = {
        {&TDlgParamVisibDom::EditNumMeridiani, "0", false},   {&TDlgParamVisibDom::EditNumMeridiani, "1001", false},
        {&TDlgParamVisibDom::EditNumMeridiani, "1000", true}, {&TDlgParamVisibDom::EditSuddCampi, "0", false},
        {&TDlgParamVisibDom::EditSuddCampi, "1", true},       {&TDlgParamVisibDom::EditRappMN, "0.05", false},
        {&TDlgParamVisibDom::EditRappMN, "0,5", false},       {&TDlgParamVisibDom::EditPassoM, "0.0", false},
        {&TDlgParamVisibDom::EditLimiteN, "0", false},        {&TDlgParamVisibDom::EditLimiteN, "9999999", true},
    };
    for (const Caso& c : casi) {
        r.boxes.clear();
        TDlgParamVisibDom d(&v);
        (d.*c.campo)->setText(QString::fromLatin1(c.testo));
        d.accept();
        EXPECT_EQ(d.result(), c.accettato ? 1 : 0) << c.testo;
        EXPECT_EQ(r.boxes.empty(), c.accettato) << c.testo;
    }
    EXPECT_EQ(v.limiteN, 9999999.0);
    EXPECT_EQ(v.puntiPerCampo, 1);
    v.close();
}

// Through the viewer's options command: Cancel changes nothing; OK with new
// counts writes the settings and rebuilds the domain with them.
TEST_F(VediDominio, OptionsOkRebuildsWithTheNewCounts) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    const auto rispondi = [&](bool ok) {
        nelModale([ok] {
            auto* d = dynamic_cast<TDlgParamVisibDom*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            d->EditNumMeridiani->setText(QStringLiteral("20"));
            d->EditSuddCampi->setText(QStringLiteral("10"));
            d->ButtonPredNeroClick();
            if (ok)
                d->accept();
            else
                d->reject();
        });
    };
    rispondi(false);
    EXPECT_FALSE(v.opzioniVisualizzazione());
    EXPECT_EQ(v.numMeridiani, 100);
    EXPECT_EQ(v.coloreSfondo, 0xFFFFFFu);
    EXPECT_EQ(l.costruzioni, 1);
    const int meridianiPrima = pixelDelColore(v.immagineVista(), v.coloreMeridiani);
    ASSERT_GT(meridianiPrima, 0);
    rispondi(true);
    EXPECT_TRUE(v.opzioniVisualizzazione());
    EXPECT_EQ(v.numMeridiani, 20);
    EXPECT_EQ(v.coloreSfondo, 0x000000u);
    EXPECT_EQ(l.costruzioni, 2);
    EXPECT_EQ(l.dominio.righeDominio, 20);
    EXPECT_EQ(l.dominio.colonneDominio, 10);
    // The picture is the new domain: its 20 meridians are drawn (the build's
    // notice let the window paint while the grids were empty, and that
    // scene was kept: the view showed its axes alone).
    EXPECT_GT(pixelDelColore(v.immagineVista(), v.coloreMeridiani), meridianiPrima / 10);
    ImpostazioniDominio letto;
    letto.fileImpostazioni = v.fileImpostazioni;
    ASSERT_EQ(letto.leggiImpostazioni(), 1);
    EXPECT_EQ(letto.numMeridiani, 20);
    EXPECT_EQ(letto.coloreSfondo, 0x000000u);
    v.close();
}

// In SI units the dialog shows the steps in kN and stores them in t.
TEST_F(VediDominio, OptionsDialogInSIUnits) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    ImpostaUnita si{kUnitaSI};
    v.passoM = 10.0;
    TDlgParamVisibDom d(&v);
    EXPECT_EQ(d.EditPassoM->text(), QStringLiteral("98.1"));
    d.EditPassoM->setText(QStringLiteral("981"));
    d.accept();
    ASSERT_EQ(d.result(), 1);
    EXPECT_NEAR(v.passoM, 100.0, 1e-9);
    v.close();
}

// The road of the exports: the window on the job draws its scenes, then the
// DXF, text and spreadsheet exports are written and read back by their real
// readers (dxflib, QXmlStreamReader, LibreOffice where installed) against the
// domain's own points.
TEST_F(VediDominio, ScenesAndExportsOfTheJobsDomain) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v)) << "no OpenGL context under this display";
    ASSERT_EQ(v.combinazioni.size(), 3u);
    ASSERT_EQ(v.azioniPresenti, 1);
    const GrigliaDominio& g = l.dominio;
    ASSERT_EQ(g.righeDominio, 100);
    // The template was installed in the program folder at the opening.
    EXPECT_TRUE(fs::exists(l.cartellaProgramma + "base.xml"));

    // The Mx-My view draws the constant-N curves of the combinations.
    v.RadioGroupTipoDom->voce(1)->click();
    QApplication::processEvents();
    QImage img = v.OpenGLLumoPanel1->grabFramebuffer();
    EXPECT_GT(pixelDelColore(img, v.coloreCurveNCost), 100);
    v.RadioGroupTipoDom->voce(0)->click();
    QApplication::processEvents();
    img = v.OpenGLLumoPanel1->grabFramebuffer();
    EXPECT_GT(pixelDelColore(img, v.coloreMeridiani), 2000);

    // DXF: the four drawings, entities per layer against the grid.
    r.boxes.clear();
    ASSERT_TRUE(v.esportaDxf());
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, VistaDominio::kChiaveFileCreati);
    const int righe = g.righeDominio + 1, punti = 6 * g.colonneDominio + 1;
    LetturaDxf d3;
    ASSERT_TRUE(d3.leggi(l.cartellaLavoro + "Dominio_3D.dxf"));
    EXPECT_EQ(d3.entitaPerLayer["LINE@MERIDIANI"], righe * (punti - 1));
    EXPECT_EQ(d3.entitaPerLayer["POINT@CAMPI"], righe * 7);
    EXPECT_EQ(d3.entitaPerLayer["LINE@ASSI_SISTEMA"], 3);
    // One cube (12 lines) per combination on its verdict's layer, and its check lines.
    EXPECT_GE(d3.entitaPerLayer["LINE@VERDE"] + d3.entitaPerLayer["LINE@ROSSO"], 3 * 12);
    EXPECT_GE(d3.entitaPerLayer["LINE@ROSSO"], 12);  // the combination outside
    for (const char* nome : {"Dominio_MxMy", "Dominio_NMx", "Dominio_NMy"}) {
        LetturaDxf d;
        ASSERT_TRUE(d.leggi(l.cartellaLavoro + nome + ".dxf")) << nome;
        EXPECT_GT(d.entitaPerLayer["LINE@ASSI_SISTEMA"], 0) << nome;
    }

    // Text: every N-Mx row against the auxiliary grid's display values.
    r.boxes.clear();
    ASSERT_TRUE(v.esportaTesto());
    EXPECT_EQ(r.boxes.size(), 1u);
    std::istringstream nMx(leggi(l.cartellaLavoro + "Dominio_NMx.txt"));
    std::string riga;
    std::getline(nMx, riga);
    EXPECT_EQ(riga, "Nro           N(Ton)        Mxi(Tonm)\r");
    for (int k = 0; k < 2 * punti; ++k) {
        ASSERT_TRUE(std::getline(nMx, riga)) << k;
        int numero = 0;
        double n = 0, mx = 0;
        ASSERT_EQ(std::sscanf(riga.c_str(), "%d %lf %lf", &numero, &n, &mx), 3) << riga;
        double gx, gy, gn;
        g.puntoDominioAux(k / punti, k % punti, gx, gy, gn);
        EXPECT_EQ(numero, k + 1);
        EXPECT_NEAR(n, gn, 0.005 + 1e-9) << k;
        EXPECT_NEAR(mx, gx, 0.005 + 1e-9) << k;
    }
    EXPECT_FALSE(std::getline(nMx, riga));

    // Spreadsheet: through the save dialog, read back by QXmlStreamReader.
    l.sceltaSalva = l.cartellaLavoro + "dominio.xml";
    r.boxes.clear();
    ASSERT_TRUE(v.esportaExcel());
    EXPECT_TRUE(r.boxes.empty());
    QFile f(QString::fromStdString(l.sceltaSalva));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader x(&f);
    std::vector<std::string> fogli;
    std::map<std::string, std::vector<double>> numeri;
    std::string foglio, tipo;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("Worksheet")) {
            foglio = x.attributes().value(QLatin1String("ss:Name")).toString().toStdString();
            fogli.push_back(foglio);
        } else if (x.isStartElement() && x.name() == QLatin1String("Data")) {
            tipo = x.attributes().value(QLatin1String("ss:Type")).toString().toStdString();
            const QString testo = x.readElementText();
            if (tipo == "Number") {
                bool ok = false;
                numeri[foglio].push_back(testo.toDouble(&ok));
                EXPECT_TRUE(ok) << testo.toStdString();
            }
        }
    }
    ASSERT_FALSE(x.hasError()) << x.errorString().toStdString();
    EXPECT_EQ((std::vector<std::string>{"Dominio 3D", "Dominio N-Mx", "Dominio N-My", "Dominio Mx-My comb. 1",
                                        "Dominio Mx-My comb. 2", "Dominio Mx-My comb. 3"}),
              fogli);
    const std::vector<double>& nMy = numeri["Dominio N-My"];
    ASSERT_EQ(nMy.size(), static_cast<std::size_t>(3 * 2 * punti));
    for (int k = 0; k < 2 * punti; ++k) {
        double gx, gy, gn;
        g.puntoDominioAux(2 + k / punti, k % punti, gx, gy, gn);
        EXPECT_NEAR(nMy[static_cast<std::size_t>(3 * k)], gx, 0.005 + 1e-9);
        EXPECT_NEAR(nMy[static_cast<std::size_t>(3 * k + 1)], gy, 0.005 + 1e-9);
        EXPECT_NEAR(nMy[static_cast<std::size_t>(3 * k + 2)], gn, 0.005 + 1e-9);
    }
    EXPECT_EQ(numeri["Dominio 3D"].size(), static_cast<std::size_t>(3 * righe * punti));
    EXPECT_EQ(numeri["Dominio Mx-My comb. 2"].size(), 3 * v.combinazioni[1].curvaNS.size());
    v.close();

}

// LibreOffice opens the spreadsheet with the numbers as numbers.
TEST_F(VediDominio, SpreadsheetOpensInLibreOffice) {
    RICHIEDI_CLIENTE(libreOfficePresente(), "LibreOffice");
    VistaDominio v(l.contestoVisualizzatori());
    v.caricaImpostazioni();
    v.numMeridiani = 8;
    v.puntiPerCampo = 4;
    v.allocaDominio();
    ASSERT_EQ(v.costruisciDominio(), 1);
    ASSERT_TRUE(v.installaModelloExcel());
    const std::string xml = l.cartellaLavoro + "dominio.xml";
    ASSERT_TRUE(v.scriviExcel(xml));
    const std::string csv = convertiConLibreOffice(xml, "csv", t.percorso() + "lo/");
    ASSERT_FALSE(csv.empty());
    std::istringstream c(leggi(csv));
    std::string riga;
    std::getline(c, riga);  // the labels
    std::getline(c, riga);
    double a = 1, b = 1, n = 0;
    ASSERT_EQ(std::sscanf(riga.c_str(), "%lf,%lf,%lf", &a, &b, &n), 3) << riga;
    double gx, gy, gn;
    l.dominio.puntoDominio(0, 0, gx, gy, gn);
    EXPECT_NEAR(n, gn, 0.005 + 1e-9);
}

// Help at the window's context, from the menu command and from F1.
TEST_F(VediDominio, HelpOpensAtTheWindowsContext) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    v.MnCadHelpClick();
    QTest::keyClick(&v, Qt::Key_F1);
    EXPECT_EQ((std::vector<int>{164, 164}), l.aiuti);
}

}  // namespace

namespace {

QAction* voce(TDlgVediDominio2& v, const char* nome) {
    QAction* a = v.BarreStrumenti2->trovaVoce(nome);
    EXPECT_NE(a, nullptr) << nome;
    return a;
}

// The verdicts as the panel shows them: the verdict's colour, made readable
// on the panel's background.
QRgb coloreEtichetta(const QLabel* l) {
    return l->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF;
}
QRgb verdetto(const QLabel* l, QRgb colore) {
    return coloreLeggibile(QColor(colore), l->palette().color(QPalette::Window)).rgb() & 0xFFFFFF;
}

}  // namespace

// The panel, the summary labels and the navigation of the opened viewer.
TEST_F(VediDominio, PanelSummaryAndNavigation) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    ASSERT_EQ(v.ComboBoxCombi->currentIndex(), 0);
    EXPECT_EQ(v.LabelTipoVer->text(), QStringLiteral("Tipo verif.: presso o tenso-flessione"));
    EXPECT_EQ(v.EditNS->text(), QStringLiteral("20.00"));
    EXPECT_EQ(v.LabelVerifComb->text(), QStringLiteral("Comb. 1: Verifica Positiva: R/S>1"));
    EXPECT_EQ(coloreEtichetta(v.LabelVerifComb), verdetto(v.LabelVerifComb, 0x008000u));
    EXPECT_FALSE(v.EditRsuS->text().isEmpty());
    // Combination 2 is outside: the summary names it in red.
    EXPECT_TRUE(v.LabelVerCombTotali->isVisibleTo(&v));
    EXPECT_TRUE(v.LabelVerCombTotali->text().startsWith(QString::fromUtf8("Comb. più gravosa: 2;  R/S=")));
    EXPECT_TRUE(v.LabelVerCombTotali->text().endsWith(QStringLiteral("< 1")));
    EXPECT_EQ(coloreEtichetta(v.LabelVerCombTotali), verdetto(v.LabelVerCombTotali, 0xFF0000u));
    // The most compressed combination gives the least Nrd/N.
    EXPECT_EQ(v.EditNrd->text(), QString::number(v.nDaInterno(v.nrd), 'f', 2));
    EXPECT_TRUE(v.LabelVerifNrd->text().startsWith(QString::fromUtf8("Comb. più gravosa: 3; Nrd/N=")));

    // Previous on the first wraps to the last; next on the last to the first.
    v.SpeedButtonCombiSin->click();
    EXPECT_EQ(v.ComboBoxCombi->currentIndex(), 2);
    EXPECT_EQ(v.combCorrente, 2);
    EXPECT_TRUE(v.LabelVerifComb->text().startsWith(QStringLiteral("Comb. 3: ")));
    EXPECT_EQ(v.EditNS->text(), QStringLiteral("100.00"));
    v.SpeedButtonCombiDes->click();
    EXPECT_EQ(v.ComboBoxCombi->currentIndex(), 0);
    v.SpeedButtonCombiDes->click();
    EXPECT_EQ(v.LabelVerifComb->text(), QStringLiteral("Comb. 2: Verifica Negativa: R/S<1"));
    EXPECT_EQ(coloreEtichetta(v.LabelVerifComb), verdetto(v.LabelVerifComb, 0xFF0000u));
    v.close();
}

// A beam in strong tension: at N = 55.45 t (of the 73 t the bars carry) the
// domain's section is not convex between the two meridians around the ray of
// these loads, and the chord between their points passes outside the domain,
// 1.8 % beyond the section's outline. The panel shows the resistance of the
// section: the figures of the engine's own verification of the same job,
// which searches the outline along the same ray at constant N. The second
// load, the first scaled to R/S just below 1, fails.
struct VediDominioTeso : VediDominio {
    RisulSez2 motore;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            apri({{-55454.0, 5967.4, -11155.2}, {-55454.0, 5967.4 * 0.1465, -11155.2 * 0.1465}}));
        ASSERT_EQ(motore.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        ASSERT_TRUE(motore.leggiVettori(l.cartellaLavoro));
    }
    double rsMotore(std::size_t i) const { return motore.moduloRComb[i] / motore.moduloSComb[i]; }
};

TEST_F(VediDominioTeso, PanelShowsTheResistanceOfTheSectionNotOfAChord) {
    ASSERT_EQ(motore.tipoVerificaComb[0], 1);
    ASSERT_EQ(motore.tipoVerificaComb[1], 1);
    // The engine: about 0.146 and 0.995.
    ASSERT_LT(rsMotore(0), 0.2);
    ASSERT_GT(rsMotore(1), 0.99);
    ASSERT_LT(rsMotore(1), 0.999);
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(VediDominio::mostra(v));
    const auto testo = [](const char* formato, double x) { return QString::fromStdString(formattaC(formato, x)); };
    ASSERT_EQ(v.ComboBoxCombi->currentIndex(), 0);
    for (int i = 0; i < 2; ++i) {
        if (i > 0) v.SpeedButtonCombiDes->click();  // the next combination
        ASSERT_EQ(v.ComboBoxCombi->currentIndex(), i);
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(v.LabelTipoVer->text().toStdString(), "Tipo verif.: presso o tenso-flessione");
        EXPECT_EQ(v.EditRsuS->text(), testo("%.4f", rsMotore(k))) << v.EditRsuS->text().toStdString();
        // R and S in t*m: the distances from the domain's axis.
        EXPECT_EQ(v.EditR->text(), testo("%.2f", motore.moduloRComb[k] * 1e-5)) << v.EditR->text().toStdString();
        EXPECT_EQ(v.EditS->text(), testo("%.2f", motore.moduloSComb[k] * 1e-5)) << v.EditS->text().toStdString();
    }
    EXPECT_EQ(v.LabelVerifComb->text().toStdString(), "Comb. 2: Verifica Negativa: R/S<1");
    EXPECT_EQ(coloreEtichetta(v.LabelVerifComb), verdetto(v.LabelVerifComb, 0xFF0000u));
    EXPECT_EQ(v.LabelVerCombTotali->text().toStdString(),
              "Comb. pi\xC3\xB9 gravosa: 1;  R/S=" + formattaC("%.4f", rsMotore(0)) + " < 1");
    v.close();
}

// Menu items and buttons run their commands by tag; the toggles invert
// their flag, mirror it on the button and write the settings.
TEST_F(VediDominio, CommandsFromTheMenusAndToolBars) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    QAction* dxf = voce(v, "MnCreaDxf");
    ASSERT_NE(dxf, nullptr);
    EXPECT_EQ(tagVoce(dxf), 1500);
    EXPECT_EQ(dxf->text(), qs(testoMessaggio(21419)));
    EXPECT_EQ(tagVoce(voce(v, "ToolButtonOpzioniGraf")), 1502);
    EXPECT_FALSE(voce(v, "MnAmbPrev")->isEnabled());
    EXPECT_FALSE(voce(v, "ToolButtonVediSuperf")->isVisible());
    // Every caption and hint found its text: no missing-key error.
    EXPECT_TRUE(r.erroriInterni.empty());
    EXPECT_EQ(voce(v, "MnAmbTraslaGiuPV")->text(), QString::fromUtf8("Trasla &giù"));
    EXPECT_EQ(voce(v, "ToolButtonCloseDominio")->toolTip(), QStringLiteral("Chiudi dominio"));

    // A toggle pressed twice restores its flag; the settings file follows.
    const std::string impostazioni = l.cartellaProgramma + "Dati_cfg_dominio.qv2";
    const std::string prima = leggi(impostazioni);
    QAction* punti = voce(v, "ToolButtonVediPunti");
    ASSERT_EQ(v.vediPunti, 0);
    EXPECT_FALSE(punti->isChecked());
    punti->trigger();
    EXPECT_EQ(v.vediPunti, 1);
    EXPECT_TRUE(punti->isChecked());
    EXPECT_NE(leggi(impostazioni), prima);
    voce(v, "MnVediPunti")->trigger();
    EXPECT_EQ(v.vediPunti, 0);
    EXPECT_FALSE(punti->isChecked());
    EXPECT_EQ(leggi(impostazioni), prima);

    // 1502 opens the display options (Cancel: no rebuild), never the DXF.
    QTimer::singleShot(0, [] {
        if (auto* d = dynamic_cast<TDlgParamVisibDom*>(QApplication::activeModalWidget())) d->reject();
    });
    r.boxes.clear();
    voce(v, "ToolButtonOpzioniGraf")->trigger();
    EXPECT_EQ(l.costruzioni, 1);
    EXPECT_FALSE(fs::exists(l.cartellaLavoro + "Dominio_3D.dxf"));
    EXPECT_TRUE(r.boxes.empty());

    // The text export from its menu item.
    voce(v, "MnEsportaTesto")->trigger();
    EXPECT_TRUE(fs::exists(l.cartellaLavoro + "Dominio_MxMy.txt"));
    EXPECT_TRUE(r.mostrata(VistaDominio::kChiaveFileCreati));
    // The DXF export from its button.
    voce(v, "ToolButtonCreaDxf")->trigger();
    EXPECT_TRUE(fs::exists(l.cartellaLavoro + "Dominio_3D.dxf"));

    // The picture to a bitmap file and to the clipboard.
    r.boxes.clear();
    l.sceltaSalva = l.cartellaLavoro + "vista.bmp";
    voce(v, "MnCreaBMP")->trigger();
    const QImage bmp(QString::fromStdString(l.sceltaSalva));
    ASSERT_FALSE(bmp.isNull());
    EXPECT_EQ(bmp.size(), v.OpenGLLumoPanel1->size() * v.OpenGLLumoPanel1->devicePixelRatio());
    EXPECT_TRUE(r.mostrata(10415));
    r.boxes.clear();
    voce(v, "ToolButtonCopiaClipboard")->trigger();
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 10113);
    EXPECT_EQ(r.boxes[0].titolo, "OK");
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

    // The close command.
    voce(v, "MnCloseDominio")->trigger();
    EXPECT_FALSE(v.isVisible());
}

// The readout label over the panel and the status-bar coordinates; the hint
// shown once.
TEST_F(VediDominio, ReadoutAndHint) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    v.OpenGLLumoPanel1->update();
    QApplication::processEvents();
    const GrigliaDominio& g = l.dominio;
    // The pure-compression point, the end of row 0, where it is projected.
    double mx, my, n;
    g.puntoDominio(0, 6 * g.colonneDominio, mx, my, n);
    PuntoFinestra f;
    ASSERT_TRUE(v.fdc->vista.modelloAFinestra(mx, my, n / v.rapportoMN, f));
    const int altezza = v.OpenGLLumoPanel1->height();
    v.letturaMouse(static_cast<int>(std::lround(f.x)), altezza - static_cast<int>(std::lround(f.y)));
    EXPECT_TRUE(v.StaticText1->isVisible());
    EXPECT_TRUE(v.StaticText1->text().startsWith(QStringLiteral("Campo 6;"))) << v.StaticText1->text().toStdString();
    EXPECT_TRUE(v.PannelloStato->text().startsWith(QString::fromLatin1(v.etichettaMx)));
    // Far from every point: the label goes.
    v.letturaMouse(2, 2);
    EXPECT_FALSE(v.StaticText1->isVisible());

    // The hint not seen yet, shown at the timer's first tick only.
    v.Timer1->stop();
    fs::remove(l.cartellaProgramma + TDlgVediDominio2::kFileSegnaleMouse);
    r.boxes.clear();
    v.Timer1Timer();
    v.Timer1Timer();
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 10438);
    EXPECT_TRUE(fs::exists(l.cartellaProgramma + TDlgVediDominio2::kFileSegnaleMouse));
    v.close();
}

// With the program's own editor chosen, the domain report opens in it.
TEST_F(VediDominio, ReportOpensInTheOwnEditorWhenChosen) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    l.tipoEditor = 3;
    voce(v, "ToolButtonStampaRelazione")->trigger();
    const std::string percorso = l.cartellaLavoro + "Dominio.rtf";
    ASSERT_TRUE(fs::exists(percorso));
    EXPECT_EQ(l.editorInterno, std::vector<std::string>{percorso});
    EXPECT_TRUE(l.aperti.empty());
    v.close();
}

// The report command writes "Dominio.rtf" in the work folder and opens it;
// its check table holds a row per combination and the red verdict, since
// combination 2 lies outside the domain.
TEST_F(VediDominio, ReportRowsAndVerdict) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    l.percorsoEditor.clear();
    voce(v, "ToolButtonStampaRelazione")->trigger();
    const std::string percorso = l.cartellaLavoro + "Dominio.rtf";
    ASSERT_TRUE(fs::exists(percorso));
    EXPECT_EQ(l.aperti, std::vector<std::string>{percorso});
    // The cells of the document in order, as a reader splits them.
    const std::vector<std::string> celle = celleRtf(leggi(percorso));
    const auto inizio = std::find(celle.begin(), celle.end(), "cb");
    ASSERT_NE(inizio, celle.end());
    const std::vector<std::string> intestazione(inizio, inizio + 14);
    EXPECT_EQ(intestazione[1], "NSi");
    EXPECT_EQ(intestazione[8], "MyiOrig");
    EXPECT_EQ(intestazione[13], "V");
    ASSERT_GE(celle.end() - inizio, 14 * 5 + 1);
    for (int i = 0; i < 3; ++i) {
        const auto riga = inizio + 28 + 14 * i;
        EXPECT_EQ(riga[0], std::to_string(i + 1));
        EXPECT_EQ(riga[1], v.combinazioni[i].nS < 0 ? formattaC("%.2f", v.nDaInterno(v.combinazioni[i].nS)) : riga[1]);
        EXPECT_EQ(riga[13], i == 1 ? "*" : "") << i;
    }
    EXPECT_NE(celle[static_cast<std::size_t>(inizio - celle.begin()) + 14 * 5].find("Non tutte le combinazioni"),
              std::string::npos);
    if (libreOfficePresente() || inIntegrazioneContinua()) {  // in CI a missing LibreOffice fails
        const std::string html = convertiConLibreOffice(percorso, "html", l.cartellaLavoro + "lo");
        ASSERT_FALSE(html.empty());
        EXPECT_NE(leggi(html).find("MyiOrig"), std::string::npos);
    }
    v.close();
}

// ---- Light frames while the view moves -------------------------------------

// A notch of the wheel on the view, as the mouse gives it: the view zooms
// and moves.
void rotella(TDlgVediDominio2& v, int angolo) {
    QWidget* p = v.OpenGLLumoPanel1;
    const QPoint c = p->rect().center();
    QWheelEvent e(QPointF(c), QPointF(p->mapToGlobal(c)), QPoint(), QPoint(0, angolo), Qt::NoButton, {},
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(p, &e);
}

// Events handled until the movement stopped (a wait without input).
void finoAFermo(TDlgVediDominio2& v) {
    for (int i = 0; i < 100 && v.vistaInMovimento(); ++i) QTest::qWait(TDlgVediDominio2::kAttesaFineMovimentoMs / 5);
    QApplication::processEvents();
}

// While the view moves the viewer draws light frames: its axes, lines and
// points, none of its spheres, pixel circles and texts. So, on every domain
// type, the light frame of the scene with its spheres and values is the one
// of the scene without them (which has circles and labels instead), and
// neither is the full frame. A run of many pieces keeps every so many, each
// whole: the 101 meridians of the 3-D view, one run, down to a few. Once
// the movement stops the full frame is drawn.
TEST_F(VediDominio, WhileTheViewMovesItsFramesAreLight) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v)) << "no OpenGL context under this display";
    const auto quadro = [&v] { return v.OpenGLLumoPanel1->grabFramebuffer(); };
    v.vediVerifiche = 1;
    v.vediTutteVerifiche = 1;
    v.vediCampi = 1;
    for (const int tipo : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "type " << tipo);
        v.RadioGroupTipoDom->voce(tipo)->click();
        v.vediSfere = 1;
        v.vediValori = 1;
        v.CmdMenuPuntoVista(1783);
        const QImage pieno = quadro();
        EXPECT_FALSE(v.vistaInMovimento());
        rotella(v, 120);
        ASSERT_TRUE(v.vistaInMovimento());
        const QImage conTutto = quadro();
        v.vediSfere = 0;
        v.vediValori = 0;
        const QImage senza = quadro();
        ASSERT_FALSE(senza.isNull());
        EXPECT_EQ(conTutto, senza);
        EXPECT_GT(pixelDelColore(senza, v.coloreAssi), 100);
        finoAFermo(v);
        EXPECT_FALSE(v.vistaInMovimento());
        EXPECT_NE(quadro(), senza);  // the circles and labels
        v.vediSfere = 1;
        v.vediValori = 1;
        EXPECT_NE(quadro(), conTutto);  // the spheres and labels
        EXPECT_NE(quadro(), pieno);  // the view zoomed
    }
    // The meridians alone in their run (no field points between their lines).
    v.RadioGroupTipoDom->voce(0)->click();
    v.vediCampi = 0;
    v.vediPunti = 0;
    rotella(v, 120);
    v.verticiFotogrammaLeggero = 1000000;  // every meridian
    const QImage tutti = quadro();
    v.verticiFotogrammaLeggero = 1000;  // of 101 meridians of 241 points: 5
    v.ToolButtonVediOpzioniClick(1504);  // the meridians off and on: the frame drawn again
    quadro();
    v.ToolButtonVediOpzioniClick(1504);
    const QImage diradati = quadro();
    ASSERT_TRUE(v.vistaInMovimento());
    const int meridiani = pixelDelColore(tutti, v.coloreMeridiani);
    EXPECT_GT(meridiani, 2000);
    EXPECT_LT(pixelDelColore(diradati, v.coloreMeridiani), meridiani / 8);
    EXPECT_GT(pixelDelColore(diradati, v.coloreMeridiani), meridiani / 40);
    v.close();
}

namespace {

// Where the whole text shows in the frame in its colour: a place where every
// pixel of its glyphs (as the device draws them) is of that colour; a text
// cut by the view's edge has none.
bool testoIntero(const QImage& img, FDCOGL& d, const std::string& t, Colore c) {
    const QRgb atteso = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
    const QImage testo = d.immagineTesto(t);  // rows from the bottom up
    std::vector<QPoint> glifi;  // rows from the top down
    for (int k = 0; k < testo.height(); ++k)
        for (int x = 0; x < testo.width(); ++x)
            if (qAlpha(testo.pixel(x, k)) > 0) glifi.push_back({x, testo.height() - 1 - k});
    if (glifi.empty()) return false;
    const QImage f = img.convertToFormat(QImage::Format_RGB32);
    const auto colore = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < f.width() && y < f.height() &&
               (reinterpret_cast<const QRgb*>(f.constScanLine(y))[x] & 0xFFFFFF) == atteso;
    };
    for (int y = -testo.height(); y < f.height(); ++y)
        for (int x = -testo.width(); x < f.width(); ++x)
            if (colore(x + glifi[0].x(), y + glifi[0].y()) &&
                std::all_of(glifi.begin(), glifi.end(), [&](QPoint g) { return colore(x + g.x(), y + g.y()); }))
                return true;
    return false;
}

// A cut drawn as the user sees it, the view panned as the user pans it.
struct TaglioVisto {
    TDlgVediDominio2& v;

    QImage immagine() const {
        v.OpenGLLumoPanel1->update();
        QApplication::processEvents();
        return v.OpenGLLumoPanel1->grabFramebuffer();
    }
    PuntoFinestra finestra(const Punto3D& p) const {
        PuntoFinestra f;
        v.fdc->modelloAFinestra(p.x, p.y, p.z, f);
        return f;
    }
    // The view dragged across with the middle button until model point p
    // stands at window abscissa x; the frame drawn there.
    QImage portaA(const Punto3D& p, double x) const {
        const QPoint c = v.OpenGLLumoPanel1->rect().center();
        const int dx = static_cast<int>(std::lround(x - finestra(p).x));
        trascina(v.OpenGLLumoPanel1, Qt::MiddleButton, {}, c, c + QPoint(dx, 0));
        return immagine();
    }
    double larghezzaTesto(const std::string& t) const {
        return QFontMetricsF(v.fdc->fontTesto()).horizontalAdvance(QString::fromStdString(t));
    }
    // The part of the frame above (sopra) or below the N axis, the
    // horizontal line through the origin, from column `da` rightwards.
    QImage parte(const QImage& img, bool sopra, int da = 0) const {
        const int asse = img.height() - 1 - static_cast<int>(std::lround(finestra({}).y));
        const int w = img.width() - da;
        return sopra ? img.copy(da, 0, w, asse) : img.copy(da, asse + 1, w, img.height() - asse - 1);
    }
};

// The N-Mx and N-My cuts show their texts whole: the "ecc=..." labels at the
// ends of the eccentricity lines, by the domain's edge, and the number of a
// grid line that stands by the view's right edge, are kept wholly in view
// (they were cut by the right edge). Each case is made by panning the view
// with the mouse until the text, where the scene puts it, would reach past
// the edge; then the frame shows it whole.
TEST_F(VediDominio, TheCutsShowTheirEccentricityLabelsAndNumbersWhole) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    const TaglioVisto t{v};
    for (int tipo : {2, 3}) {
        SCOPED_TRACE(tipo);
        v.vediGriglia = 1;
        v.vediNumeriGriglia = 1;
        v.vediEccentricita = 1;
        v.RadioGroupTipoDom->voce(tipo)->click();
        const QImage apertura = t.immagine();
        const double larghezza = v.fdc->vista.larghezza;
        // The labels whole at the view the cut opens with, and with the upper
        // eccentricity line's end 20 pixels from the right edge, where both
        // labels (the upper above the N axis, the lower below) would pass it.
        // The views differ by a drag across: the N axis stays where it was.
        const ScenaDominio scena = v.costruisciScena(false);
        std::optional<ElementoScena> sopra;
        for (const ElementoScena& e : scena.elementi)
            if (e.testo != ElementoScena::kSenzaTesto && scena.testi[e.testo].rfind("ecc=", 0) == 0 &&
                e.dy > 0)
                sopra = e;
        ASSERT_TRUE(sopra.has_value());
        const std::string ecc = scena.testi[sopra->testo];
        QImage img = t.portaA(sopra->a, larghezza - 20);
        ASSERT_GT(t.finestra(sopra->a).x + sopra->dx + t.larghezzaTesto(ecc), larghezza);
        for (const auto& [q, vista] : {std::pair{apertura, "at the opening"}, std::pair{img, "panned"}})
            for (bool alto : {true, false})
                EXPECT_TRUE(testoIntero(t.parte(q, alto), *v.fdc, ecc, v.coloreEccentricita))
                    << ecc << ' ' << vista << (alto ? ", upper" : ", lower");
        // The first N line right of the axis (upright on the screen), 6
        // pixels from the right edge: its number, right of it and below
        // the axis, would pass the edge. Held in, it stands within its width
        // left of the line, and it is looked for no further left than twice
        // that (the number of a negative line holds the same digits).
        std::optional<LineaGrigliaOGL> linea;
        for (const LineaGrigliaOGL& g : v.fdc->vista.lineeGriglia()) {
            const PuntoFinestra a = t.finestra(g.da), b = t.finestra(g.a);
            if (std::fabs(b.x - a.x) < std::fabs(b.y - a.y) && !g.etichetta.empty() &&
                g.etichetta[0] != '-') {
                linea = g;
                break;
            }
        }
        ASSERT_TRUE(linea.has_value());
        const std::string numero = linea->etichetta;
        img = t.portaA(linea->puntoEtichetta, larghezza - 6);
        const double x = t.finestra(linea->puntoEtichetta).x;
        ASSERT_LT(x, larghezza);
        ASSERT_GT(x + linea->dx + t.larghezzaTesto(numero), larghezza) << x;
        const int da = static_cast<int>(x - 2 * t.larghezzaTesto(numero));
        EXPECT_TRUE(testoIntero(t.parte(img, false, da), *v.fdc, numero, v.coloreAssi)) << numero;
    }
    v.close();
}

// In the N-Mx and N-My cuts the pointer is read in the cut's plane, at every
// paint: over the pure-compression end of the cut, after a paint that kept
// the frame, the status bar shows the point's N and the readout its field.
// (The N-My cut's turns give the plan's plane, in which the line of sight
// lies: nothing was read there.)
TEST_F(VediDominio, TheCutsReadThePointerInTheirPlane) {
    TDlgVediDominio2 v(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v));
    const TaglioVisto t{v};
    const GrigliaDominio& g = l.dominio;
    for (int tipo : {2, 3}) {
        SCOPED_TRACE(tipo);
        v.vediEtichetta = 1;
        v.RadioGroupTipoDom->voce(tipo)->click();
        t.immagine();
        t.immagine();  // the same view: the frame is kept
        double mx, my, n;
        g.puntoDominioAux(tipo == 2 ? 0 : 2, VistaDominio::kNumCampi * g.colonneDominio, mx, my, n);
        const PuntoFinestra f = t.finestra({mx, my, n / v.rapportoMN});
        const QPoint q(static_cast<int>(std::lround(f.x)),
                       v.OpenGLLumoPanel1->height() - static_cast<int>(std::lround(f.y)));
        QMouseEvent e(QEvent::MouseMove, QPointF(q), QPointF(v.OpenGLLumoPanel1->mapToGlobal(q)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v.OpenGLLumoPanel1, &e);
        const std::string stato = v.PannelloStato->text().toStdString();
        const std::size_t dove = stato.find("N= ");
        ASSERT_NE(dove, std::string::npos) << stato;
        // The pointer is on the point's pixel, and a pixel here is about
        // half a unit of N (the cut spans some 230 over some 500 pixels).
        EXPECT_NEAR(std::stod(stato.substr(dove + 3)), n, 1.0) << stato;
        EXPECT_TRUE(v.StaticText1->isVisible());
        EXPECT_TRUE(v.StaticText1->text().startsWith(QStringLiteral("Campo 6;")))
            << v.StaticText1->text().toStdString();
    }
    v.close();
}

}  // namespace
