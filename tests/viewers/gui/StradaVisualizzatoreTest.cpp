// The domain viewer as a user reaches it: opened from the main window's
// results menu, in front of it; its menus, tool bars, keys and mouse; its
// panel read in the desktop's palette; every command pressed through its item
// and what it did read back (the files it wrote, the view it changed).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/GrigliaDominio.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/PosizioneFinestre.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/Unita.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/TDlgQuadro.h"
#include "foundations/gui/TDlgZoomW_OGL.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "foundations/gui/Testo.h"
#include "materials/Materiale.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "platform/gui/GestoreBarre.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/gui/SupportoVisualizzatori.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/BoxReale.h"
#include "tests/support/gui/CopioneModale.h"
#include "tests/support/gui/GestoreFinestre.h"
#include "tests/support/gui/Trascina.h"
#include "viewers/ImpostazioniDominio.h"
#include "viewers/gui/ComandiVisualizzatori.h"
#include "viewers/gui/TDlgParamVisibDom.h"
#include "viewers/gui/TDlgVediDominio2.h"

namespace fs = std::filesystem;

namespace {

// A new job with two combinations, one inside the domain and one outside, so
// that the panel shows both verdicts and the summary.
struct StradaVisualizzatore : ::testing::Test {
    TestCartella t;
    MetodoSalvato metodo;
    RisponditoreTest r;
    FinestraProva w;

    void SetUp() override {
        w.avvia();
        fs::create_directories(w.cartellaLavoro);
        datiLavoroNuovo(w);
        DatiSoll& s = *w.sollSlu;
        s.numComb = 2;
        s.n[1] = 20000.0;
        s.mx[1] = 60000.0;
        // The once-per-installation hint belongs to its own test.
        w.creaFileSegnale(ImpostazioniDominio::kFileSegnaleMouse);
        r.rispostaPredefinita = Id::No;
    }

    // Opens the viewer with the results command, runs `azione` once it shows
    // with its view, then closes it; false when it never showed.
    bool nelVisualizzatore(const std::function<void(TDlgVediDominio2&)>& azione) {
        bool visto = false;
        int attese = 0;
        auto* attesa = new QTimer(&w);
        attesa->setInterval(10);
        QObject::connect(attesa, &QTimer::timeout, [&, attesa] {
            auto* v = dynamic_cast<TDlgVediDominio2*>(QApplication::activeModalWidget());
            if (++attese > 500) {
                attesa->stop();
                attesa->deleteLater();
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* g = dynamic_cast<TDlgVediDominio2*>(t)) g->close();
                return;
            }
            if (v == nullptr || !v->isVisible()) return;
            if (v->OpenGLLumoPanel1 != nullptr && !v->OpenGLLumoPanel1->contestoPronto() && attese < 200) return;
            attesa->stop();
            attesa->deleteLater();
            visto = true;
            QApplication::processEvents();
            azione(*v);
            if (v->isVisible()) v->close();
        });
        attesa->start();
        w.premi("MnRisulVediDomin");
        return visto;
    }
};

QAction* voce(TDlgVediDominio2& v, const char* nome) {
    QAction* a = v.BarreStrumenti2->trovaVoce(nome);
    EXPECT_NE(a, nullptr) << nome;
    return a;
}

struct StatoVista {
    std::array<float, 4> box;
    std::array<float, 3> rot;
    std::array<float, 3> pan;
    bool operator==(const StatoVista&) const = default;
};
StatoVista stato(const TDlgVediDominio2& v) {
    const VistaOGL& g = v.fdc->vista;
    return {{g.box[0], g.box[1], g.box[2], g.box[3]},
            {g.rotazione[0], g.rotazione[1], g.rotazione[2]},
            {g.traslazione[0], g.traslazione[1], g.traslazione[2]}};
}
float larghezzaBox(const TDlgVediDominio2& v) { return v.fdc->vista.box[1] - v.fdc->vista.box[0]; }

// ---- The axis system ------------------------------------------------------

// An angle (30/60 with a 45 x 10 foot): its principal axes are turned from
// the centroidal ones, so the numbers of a combination differ between the
// two systems. One combination, N = 20 t of compression, Mx = 150 t m and
// My = 20 t m (kg and kg m).
struct StradaVisualizzatoreAngolo : StradaVisualizzatore {
    void SetUp() override {
        StradaVisualizzatore::SetUp();
        FormaSez& f = *w.formaSez;
        f.tipoForma = TipoForma::SezL;
        f.valoriDefault();
        f.base = 30.0;
        f.altezza = 60.0;
        f.baseInf = 45.0;
        f.spessore2 = 10.0;
        ASSERT_EQ(generaForma(f, false), 1);
        double x0 = 1e9, y0 = 1e9;
        for (int i = 0; i < f.numVertici; ++i) x0 = std::min(x0, f.vertici[i].x), y0 = std::min(y0, f.vertici[i].y);
        w.ferri->numFerri = 5;
        w.ferri->posizioni = {{x0 + 4, y0 + 4}, {x0 + 26, y0 + 56}, {x0 + 4, y0 + 56}, {x0 + 41, y0 + 4}, {x0 + 41, y0 + 6}};
        w.ferri->aree.assign(5, 3.14);
        DatiSoll& s = *w.sollSlu;
        s.numComb = 1;
        s.n[0] = 20000.0;
        s.mx[0] = 150000.0;
        s.my[0] = 20000.0;
        w.segnaModificato();
    }
};

// The numbers of the per-combination panel, as shown: NS, MxS, MyS, NR, MxR, MyR.
std::array<double, 6> numeriPannello(const TDlgVediDominio2& v) {
    std::array<double, 6> n{};
    const QLineEdit* campi[] = {v.EditNS, v.EditMxS, v.EditMyS, v.EditNR, v.EditMxR, v.EditMyR};
    for (std::size_t i = 0; i < n.size(); ++i) {
        bool ok = false;
        n[i] = QString(campi[i]->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        EXPECT_TRUE(ok) << campi[i]->text().toStdString();
    }
    return n;
}

// Choosing the other axis system shows the combination's numbers in that
// system at once: the same numbers as choosing the combination again, the
// action of the same size, turned by the principal angle.
TEST_F(StradaVisualizzatoreAngolo, AxisSystemShowsTheNumbersOfTheSystemChosen) {
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        ASSERT_GT(std::fabs(v.alfaPrinc), 0.1);
        ASSERT_EQ(v.ComboBoxCombi->count(), 1);
        for (const int sistema : {0, 1}) {
            SCOPED_TRACE(sistema);
            // From the other system to this one, by a click on its item.
            v.RadioGroupSistema->voce(1 - sistema)->click();
            const std::array<double, 6> prima = numeriPannello(v);
            v.RadioGroupSistema->voce(sistema)->click();
            ASSERT_EQ(v.sistemaRiferimento, sistema);
            EXPECT_EQ(v.LabelMxS->text().left(3), sistema == 0 ? QStringLiteral("Mxg") : QStringLiteral("Mxi"));
            const std::array<double, 6> dopo = numeriPannello(v);
            // The combination chosen again with the arrows (one combination:
            // the next is itself).
            v.SpeedButtonCombiDes->click();
            const std::array<double, 6> scelta = numeriPannello(v);
            for (std::size_t i = 0; i < dopo.size(); ++i) EXPECT_EQ(dopo[i], scelta[i]) << i;
            EXPECT_EQ(dopo[0], prima[0]);  // N does not turn
            EXPECT_GT(std::fabs(dopo[1] - prima[1]), 1.0);
            EXPECT_GT(std::fabs(dopo[2] - prima[2]), 1.0);
            // The action's moment turned, not changed (two decimals shown).
            EXPECT_NEAR(std::hypot(dopo[1], dopo[2]), std::hypot(prima[1], prima[2]), 0.02);
            EXPECT_NEAR(std::hypot(dopo[1], dopo[2]), forzaUtenteBase(std::hypot(150.0, 20.0)), 0.02);
            const double giro = std::remainder(std::atan2(dopo[2], dopo[1]) - std::atan2(prima[2], prima[1]), 2 * M_PI);
            EXPECT_NEAR(std::fabs(giro), std::fabs(v.alfaPrinc), 1e-3);
        }
    }));
}

// The pointer's readout is of the view it was read in: a point of the
// principal axes' domain, named "Mxi", is not left over the domain drawn
// in the centroidal axes (nor its mark, nor the status bar's coordinates),
// nor over another domain type, nor once the pointer left the view.
// The pointer moved onto p of w as a user moves it: the screen's pointer
// itself (the view takes its readout away when the pointer leaves it, and a
// window manager may have put the window anywhere), then the move the widget
// sees, and the events it brings handled. A pointer already standing there
// (left by an earlier run on the same display) is first moved a pixel
// aside: Qt hands on no move that leaves the pointer where it was, and the
// view would read nothing.
void puntatoreSu(QWidget* w, QPoint p) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
    const QPoint globale = w->mapToGlobal(p);
    if (QCursor::pos() == globale) {
        const QPoint accanto = globale + QPoint(1, 0);
        QCursor::setPos(accanto);
        ASSERT_TRUE(QTest::qWaitFor([accanto] { return QCursor::pos() == accanto; }, 2000));
        QTest::mouseMove(w, p + QPoint(1, 0));
        QApplication::processEvents();
    }
    QCursor::setPos(globale);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->underMouse(); }, 2000));
    QTest::mouseMove(w, p);
    QApplication::processEvents();
}

TEST_F(StradaVisualizzatoreAngolo, TheReadoutGoesWithTheViewItWasReadIn) {
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        ASSERT_EQ(v.sistemaRiferimento, 1);
        ASSERT_EQ(v.tipoDominio, 0);
        // The pointer moved onto the pure-compression end of meridian 0.
        const auto puntaCompressione = [&v] {
            double mx, my, n;
            v.dominio->puntoDominio(0, 6 * v.dominio->colonneDominio, mx, my, n);
            PuntoFinestra f;
            EXPECT_TRUE(v.fdc->vista.modelloAFinestra(mx, my, n / v.rapportoMN, f));
            puntatoreSu(v.OpenGLLumoPanel1,
                        QPoint(static_cast<int>(std::lround(f.x)),
                               v.OpenGLLumoPanel1->height() - static_cast<int>(std::lround(f.y))));
        };
        const auto letto = [&v] { return v.StaticText1->isVisible() ? v.StaticText1->text().toStdString() : ""; };
        // A readout that is a point of the domain drawn, in its axes' names.
        const auto dellaVista = [&v](const std::string& testo) {
            const GrigliaDominio& g = *v.dominio;
            for (int r = 0; r <= g.righeDominio; ++r)
                for (int k = 0; k <= 6 * g.colonneDominio; ++k) {
                    double mx, my, n;
                    g.puntoDominio(r, k, mx, my, n);
                    if (testo == formattaC("Campo %d;%s= %-.2f, %s= %-.2f, N= %-.2f",
                                           std::min(k / g.colonneDominio + 1, 6), v.etichettaMx, mx,
                                           v.etichettaMy, my, n))
                        return true;
                }
            return false;
        };
        puntaCompressione();
        ASSERT_TRUE(letto().starts_with("Campo 6;Mxi=")) << letto();
        ASSERT_TRUE(dellaVista(letto())) << letto();
        ASSERT_TRUE(v.PannelloStato->text().startsWith(QStringLiteral("Mxi=")));

        v.RadioGroupSistema->voce(0)->click();
        ASSERT_EQ(v.sistemaRiferimento, 0);
        EXPECT_EQ(letto(), "");
        EXPECT_FALSE(v.PannelloStato->text().contains(QStringLiteral("Mxi"))) << v.PannelloStato->text().toStdString();
        // Read again: a point of the domain in the centroidal axes.
        puntaCompressione();
        EXPECT_TRUE(letto().starts_with("Campo 6;Mxg=")) << letto();
        EXPECT_TRUE(dellaVista(letto())) << letto();

        v.RadioGroupTipoDom->voce(2)->click();
        ASSERT_EQ(v.tipoDominio, 2);
        EXPECT_EQ(letto(), "");
        v.RadioGroupTipoDom->voce(0)->click();
        EXPECT_EQ(letto(), "");

        // Off the view, onto the panel beside it.
        puntaCompressione();
        ASSERT_TRUE(dellaVista(letto())) << letto();
        puntatoreSu(v.PanelDominiio, v.PanelDominiio->rect().center());
        EXPECT_EQ(letto(), "");
    }));
}

// In the Mx-My view the readout is a point of the current combination's
// cut, at its N: another combination chosen from the keyboard, the pointer
// still over the view, takes it away.
TEST_F(StradaVisualizzatore, TheMxMyReadoutGoesWithItsCombination) {
    w.sollSlu->n[0] = 5000.0;  // the two cuts at two levels of N
    w.segnaModificato();
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        v.RadioGroupTipoDom->voce(1)->click();
        ASSERT_EQ(v.tipoDominio, 1);
        ASSERT_EQ(v.ComboBoxCombi->currentIndex(), 0);
        const std::vector<PuntoDominio>& taglio = v.combinazioni[0].curvaNS;
        ASSERT_GT(taglio.size(), 10u);
        const PuntoDominio& q = taglio[taglio.size() / 4];
        PuntoFinestra f;
        ASSERT_TRUE(v.fdc->vista.modelloAFinestra(v.mxDaInterno(q.x), v.myDaInterno(q.y),
                                                  v.nDaInterno(q.z) / v.rapportoMN, f));
        puntatoreSu(v.OpenGLLumoPanel1, QPoint(static_cast<int>(std::lround(f.x)),
                                               v.OpenGLLumoPanel1->height() - static_cast<int>(std::lround(f.y))));
        ASSERT_TRUE(v.StaticText1->isVisible());
        const std::string letto = v.StaticText1->text().toStdString();
        EXPECT_NE(letto.find(formattaC("N= %-.2f", v.nDaInterno(v.combinazioni[0].nS))), std::string::npos) << letto;

        v.ComboBoxCombi->setFocus();
        QTest::keyClick(v.ComboBoxCombi, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(v.ComboBoxCombi->currentIndex(), 1);
        ASSERT_NE(v.nDaInterno(v.combinazioni[1].nS), v.nDaInterno(v.combinazioni[0].nS));
        EXPECT_FALSE(v.StaticText1->isVisible()) << v.StaticText1->text().toStdString();
    }));
}

// ---- The window, its bars and its keys -----------------------------------

TEST_F(StradaVisualizzatore, OpensModalInFrontOfTheMainWindowOnTheScreen) {
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        EXPECT_EQ(v.windowModality(), Qt::ApplicationModal);
        ASSERT_NE(v.windowHandle(), nullptr);
        EXPECT_EQ(v.windowHandle()->transientParent(), w.windowHandle());
        // The viewer itself takes the focus (Qt counts a dialog active while
        // its owner is: the focus window is asked), in the time a window
        // manager takes to grant it.
        EXPECT_TRUE(QTest::qWaitFor([&v] { return QApplication::activeWindow() == &v; }));
        EXPECT_EQ(QApplication::activeWindow(), &v);
        ASSERT_NE(v.screen(), nullptr);
        // Its frame, title bar included, as the user sees it.
        EXPECT_TRUE(attendiCornice(v));
        const QRect g = v.frameGeometry(), s = v.screen()->availableGeometry();
        EXPECT_TRUE(s.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << " in "
                                   << s.width() << "x" << s.height();
    }));
}

TEST_F(StradaVisualizzatore, MenusAndToolBarsHoldEveryCommandWithCaptionHintAndKey) {
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        QMenuBar* barra = v.menuBar();
        ASSERT_TRUE(barra->isVisible());
        const char* menu[] = {"MnCadFile", "MnAmbPuntodiVistaPV", "MnCadOpz"};
        for (const char* m : menu) {
            QMenu* qm = v.BarreStrumenti2->trovaMenu(m);
            ASSERT_NE(qm, nullptr) << m;
            EXPECT_TRUE(barra->actions().contains(qm->menuAction())) << m;
            EXPECT_FALSE(barra->actionGeometry(qm->menuAction()).isEmpty()) << m;
        }
        EXPECT_TRUE(barra->actions().contains(voce(v, "MnCadHelp")));
        EXPECT_EQ(v.BarreStrumenti2->trovaMenu("MnAmbPuntodiVistaPV")->title(),
                  qs(caricaStringa(21465)));
        for (const ComandoDominio& c : comandiVisualizzatore()) {
            SCOPED_TRACE(c.tag);
            QAction* m = voce(v, c.menu);
            QAction* b = voce(v, c.pulsante);
            ASSERT_TRUE(m && b);
            // Caption from the string table (the command's own where the
            // table lacks it), hint from the next key (else the caption).
            const std::string t = caricaStringa(c.chiave);
            const QString didascalia = qs(t.empty() ? std::string(c.didascalia) : t);
            EXPECT_EQ(m->text().toStdString(), didascalia.toStdString());
            EXPECT_EQ(b->text(), m->text());
            const std::string h = caricaStringa(c.chiave + 1);
            QString hint = h.empty() ? didascalia : qs(h);
            hint.remove(QLatin1Char('&'));
            EXPECT_FALSE(hint.isEmpty());
            // "short|long": the short part as tool tip, the long one in the status bar.
            const QStringList parti = hint.split(QLatin1Char('|'));
            EXPECT_EQ(b->toolTip().toStdString(), parti.front().toStdString());
            EXPECT_EQ(m->statusTip().toStdString(), parti.back().toStdString());
            EXPECT_EQ(m->shortcut(), QKeySequence(QString::fromLatin1(c.scorciatoia)));
            // In a menu of the menu bar.
            bool inMenu = false;
            for (const char* n : menu) inMenu |= v.BarreStrumenti2->trovaMenu(n)->actions().contains(m);
            EXPECT_TRUE(inMenu);
            EXPECT_FALSE(b->icon().isNull());
            if (c.nascosto) {
                EXPECT_FALSE(b->isVisible());
                continue;
            }
            // On a tool bar, wholly shown: nothing pushed behind the extension button.
            QToolBar* tb = nullptr;
            for (QToolBar* t : v.findChildren<QToolBar*>())
                if (t->actions().contains(b)) tb = t;
            ASSERT_NE(tb, nullptr);
            QWidget* pulsante = tb->widgetForAction(b);
            ASSERT_NE(pulsante, nullptr);
            EXPECT_TRUE(pulsante->isVisible());
            EXPECT_TRUE(tb->rect().contains(pulsante->geometry()));
        }
        for (QToolBar* t : v.findChildren<QToolBar*>()) {
            auto* estensione = t->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            EXPECT_TRUE(estensione == nullptr || !estensione->isVisible()) << t->objectName().toStdString();
        }
        // Enabled as the domain type says.
        EXPECT_FALSE(voce(v, "MnAmbPrev")->isEnabled());
        EXPECT_TRUE(voce(v, "ToolButtonPrev")->isEnabled());
        struct Caso {
            int tipo;
            std::vector<const char*> spenti;
            std::vector<const char*> accesi;
        };
        const Caso casi[] = {
            {1, {"MnVediCampi", "ToolButtonVediPianoNrd", "MnAmbRotazOrariaPV", "ToolButtonVSE", "MnAmbXPiu"},
             {"MnVediCurveNcost", "MnVediTutteVerif", "MnVediEccentricita", "MnAmbZoomPiu"}},
            {2, {"MnVediCurveNcost", "MnAmbSollevaPV", "MnVediSuperf"}, {"MnVediCampi", "MnVediPianoNrd"}},
            {3, {"ToolButtonVediCurveNcost", "MnAmbPianta"}, {"MnVediCampi"}},
            {0, {}, {"MnVediCampi", "MnVediCurveNcost", "MnVediPianoNrd", "MnAmbRotazOrariaPV", "MnAmbXPiu",
                     "MnVediSuperf", "MnVediSupEccentricita"}},
        };
        for (const Caso& k : casi) {
            SCOPED_TRACE(k.tipo);
            v.RadioGroupTipoDom->voce(k.tipo)->click();
            for (const char* n : k.spenti) EXPECT_FALSE(voce(v, n)->isEnabled()) << n;
            for (const char* n : k.accesi) EXPECT_TRUE(voce(v, n)->isEnabled()) << n;
            EXPECT_EQ(v.fdc->vista.ruotaConMouse, k.tipo == 0);
        }
    }));
}

TEST_F(StradaVisualizzatore, KeysOfTheMenusWork) {
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        ASSERT_TRUE(attivaFinestra(v));
        v.OpenGLLumoPanel1->setFocus();
        struct Tasto {
            Qt::Key tasto;
            Qt::KeyboardModifiers mod;
            std::function<bool(const StatoVista&, const StatoVista&)> fatto;
            const char* cosa;
        };
        auto ruotaZ = [](float d) {
            return [d](const StatoVista& a, const StatoVista& b) {
                return std::fabs(std::remainder(b.rot[2] - a.rot[2] - d, 360.0f)) < 1e-3f;
            };
        };
        auto ruotaX = [](float d) {
            return [d](const StatoVista& a, const StatoVista& b) { return std::fabs(b.rot[0] - a.rot[0] - d) < 1e-3f; };
        };
        auto pan = [](int asse, int verso) {
            return [asse, verso](const StatoVista& a, const StatoVista& b) {
                return (b.pan[asse] - a.pan[asse]) * verso > 0;
            };
        };
        auto zoom = [](int verso) {
            return [verso](const StatoVista& a, const StatoVista& b) {
                return ((b.box[1] - b.box[0]) - (a.box[1] - a.box[0])) * verso > 0;
            };
        };
        const Tasto tasti[] = {
            {Qt::Key_F3, {}, ruotaZ(20), "F3 clockwise"},
            {Qt::Key_F4, {}, ruotaZ(-20), "F4 anticlockwise"},
            {Qt::Key_F4, Qt::ControlModifier, ruotaX(-9), "Ctrl+F4 lower"},
            {Qt::Key_F3, Qt::ControlModifier, ruotaX(9), "Ctrl+F3 raise"},
            {Qt::Key_F5, {}, pan(1, -1), "F5 up"},
            {Qt::Key_F6, {}, pan(1, 1), "F6 down"},
            {Qt::Key_F7, {}, pan(0, 1), "F7 left"},
            {Qt::Key_F8, {}, pan(0, -1), "F8 right"},
            {Qt::Key_F10, {}, zoom(-1), "F10 zoom in"},
            {Qt::Key_F11, {}, zoom(1), "F11 zoom out"},
            {Qt::Key_F3, {}, ruotaZ(20), "F3 again"},
            {Qt::Key_F5, Qt::ControlModifier,
             [](const StatoVista&, const StatoVista& b) {
                 return b.rot[0] == -45.0f && b.rot[1] == 0.0f && b.rot[2] == -25.0f;
             },
             "Ctrl+F5 view SE"},
        };
        for (const Tasto& k : tasti) {
            const StatoVista prima = stato(v);
            QTest::keyClick(&v, k.tasto, k.mod);
            const StatoVista dopo = stato(v);
            EXPECT_TRUE(k.fatto(prima, dopo)) << k.cosa << " rot " << dopo.rot[0] << " " << dopo.rot[1] << " "
                                             << dopo.rot[2] << " pan " << dopo.pan[0] << " " << dopo.pan[1];
        }
        // F12: the zoom window's prompt comes up; a right click ends it unchanged.
        auto prompt = std::make_shared<QWidget*>(nullptr);
        alComparire(
            &v, []() -> QWidget* { return visibile<TDlgZoomW_OGL>(); },
            [&v, prompt](QWidget* t) {
                *prompt = t;
                const QPoint c = v.OpenGLLumoPanel1->rect().center();
                QTest::mousePress(v.OpenGLLumoPanel1, Qt::RightButton, {}, c);
                QTest::mouseRelease(v.OpenGLLumoPanel1, Qt::RightButton, {}, c);
            });
        const StatoVista primaZoom = stato(v);
        QTest::keyClick(&v, Qt::Key_F12);
        EXPECT_NE(*prompt, nullptr);
        EXPECT_EQ(primaZoom, stato(v));
        // Ctrl+E closes the viewer, once it is the active window again after
        // the prompt.
        ASSERT_TRUE(attivaFinestra(v));
        QTest::keyClick(&v, Qt::Key_E, Qt::ControlModifier);
        EXPECT_FALSE(v.isVisible());
    }));
}

TEST_F(StradaVisualizzatore, MouseRotatesZoomsAndMovesTheView) {
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        QWidget* p = v.OpenGLLumoPanel1;
        ASSERT_NE(p, nullptr);
        const QPoint c = p->rect().center();
        // Left drag: one panel width turns the view by 360 degrees.
        StatoVista a = stato(v);
        trascina(p, Qt::LeftButton, {}, c, c + QPoint(p->width() / 4, 0));
        StatoVista b = stato(v);
        EXPECT_NEAR(std::remainder(b.rot[2] - a.rot[2], 360.0f), 90.0f, 5.0f);
        // Shift and left drag: zoom.
        a = stato(v);
        trascina(p, Qt::LeftButton, Qt::ShiftModifier, c, c + QPoint(0, -40));
        b = stato(v);
        EXPECT_NE(a.box, b.box);
        EXPECT_EQ(a.rot, b.rot);
        // Middle drag, and Ctrl with the left button: pan.
        for (auto [pulsante, mod] : {std::pair{Qt::MiddleButton, Qt::KeyboardModifiers{}},
                                     std::pair{Qt::LeftButton, Qt::KeyboardModifiers{Qt::ControlModifier}}}) {
            a = stato(v);
            trascina(p, pulsante, mod, c, c + QPoint(30, 20));
            b = stato(v);
            EXPECT_NE(a.pan, b.pan);
            EXPECT_EQ(a.rot, b.rot);
        }
        // The wheel zooms in and out.
        const float larga = larghezzaBox(v);
        QWheelEvent su(QPointF(c), QPointF(p->mapToGlobal(c)), QPoint(), QPoint(0, 120), Qt::NoButton, {},
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(p, &su);
        const float dentro = larghezzaBox(v);
        EXPECT_LT(dentro, larga);
        QWheelEvent giu(QPointF(c), QPointF(p->mapToGlobal(c)), QPoint(), QPoint(0, -240), Qt::NoButton, {},
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(p, &giu);
        EXPECT_GT(larghezzaBox(v), dentro);
    }));
}

// ---- The view while it moves ------------------------------------------------

// A key as the display hands it to the window: pressed (the repeat of a key
// held down, or not) or let go.
void tasto(TDlgVediDominio2& v, QEvent::Type tipo, Qt::Key k, bool ripetuto = false) {
    qt_handleKeyEvent(v.windowHandle(), tipo, k, Qt::NoModifier, QString(), ripetuto);
}

// The paints of the view while `azione` ran and the events it left were
// handled: how many, and how many of them light.
struct Pitture {
    int tutte = 0, leggere = 0;
};
constexpr int kAttesaPrimoQuadroMs = 5000;
// The frames an action draws. The first is waited for: on a loaded machine
// the paint that an update asks for may come after the events of one pass,
// and the count read then was none.
Pitture pitture(TDlgVediDominio2& v, const std::function<void()>& azione) {
    Pitture n;
    const QMetaObject::Connection c = QObject::connect(v.OpenGLLumoPanel1, &TOpenGLLumoPanel::disegno, [&] {
        ++n.tutte;
        n.leggere += v.vistaInMovimento() ? 1 : 0;
    });
    azione();
    // An action that draws nothing is read after the wait, as none.
    (void)QTest::qWaitFor([&n] { return n.tutte > 0; }, kAttesaPrimoQuadroMs);
    QApplication::processEvents();
    QObject::disconnect(c);
    return n;
}

// The viewer ends a movement when nothing moved the view for
// kAttesaFineMovimentoMs. On a loaded machine a frame asked while the view
// moves may be drawn later than that, and the test read a view that had
// stopped already: here the wait is longer than any frame, and the tests
// wait for the view to stand still rather than for a time.
constexpr int kFineMovimentoLentaMs = 3000;
void rallentaFineMovimento(TDlgVediDominio2& v) {
    int trovati = 0;
    for (QTimer* t : v.findChildren<QTimer*>()) {
        if (t->isSingleShot() && t->interval() == TDlgVediDominio2::kAttesaFineMovimentoMs) {
            t->setInterval(kFineMovimentoLentaMs);
            ++trovati;
        }
    }
    ASSERT_EQ(trovati, 1);
}

// The turn of the view about N that its viewpoint file holds.
float giroNelFile(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::array<float, 12> valori{};  // the box, near and far, the three turns, the three shifts
    f.read(reinterpret_cast<char*>(valori.data()), sizeof valori);
    return f ? valori[8] : std::nanf("");
}

// F3 held down, as the display gives it: the press turns the view and draws
// the full frame; the repeats that fell due while the window painted come
// together and are drawn as one light frame, at the last of them (not a
// frame for each, nor a turn lost); the release draws the full frame at
// once and writes the viewpoint file with the view reached. That frame is
// the one the same turns by single presses draw, and turned back to where
// it started the view shows the frame it showed before.
TEST_F(StradaVisualizzatore, AHeldKeyTurnsTheViewInLightFramesAndStopsOnTheFullOne) {
    const std::string fileVista = w.cartellaLavoro + ImpostazioniDominio::kNomeVista + "OGL.vst";
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        ASSERT_TRUE(attivaFinestra(v));
        rallentaFineMovimento(v);
        const auto quadro = [&v] { return v.OpenGLLumoPanel1->grabFramebuffer(); };
        const QImage prima = quadro();
        const float giro = v.fdc->vista.rotazione[2];
        Pitture p = pitture(v, [&] { tasto(v, QEvent::KeyPress, Qt::Key_F3); });
        EXPECT_EQ(p.tutte, 1);
        EXPECT_EQ(p.leggere, 0);
        EXPECT_FLOAT_EQ(giroNelFile(fileVista), giro + 20.0f);
        p = pitture(v, [&] {
            for (int i = 0; i < 8; ++i) tasto(v, QEvent::KeyPress, Qt::Key_F3, true);
        });
        EXPECT_EQ(p.tutte, 1);
        EXPECT_EQ(p.leggere, 1);
        EXPECT_TRUE(v.vistaInMovimento());
        EXPECT_FLOAT_EQ(v.fdc->vista.rotazione[2], giro + 180.0f);
        EXPECT_FLOAT_EQ(giroNelFile(fileVista), giro + 20.0f);  // written once the view stops
        const QImage leggero = quadro();
        p = pitture(v, [&] { tasto(v, QEvent::KeyRelease, Qt::Key_F3); });
        EXPECT_EQ(p.tutte, 1);
        EXPECT_EQ(p.leggere, 0);
        EXPECT_FALSE(v.vistaInMovimento());
        EXPECT_FLOAT_EQ(giroNelFile(fileVista), giro + 180.0f);
        const QImage pieno = quadro();
        EXPECT_NE(pieno, leggero);
        // Back by nine single presses, and there again.
        for (int i = 0; i < 9; ++i) QTest::keyClick(&v, Qt::Key_F4);
        EXPECT_FLOAT_EQ(v.fdc->vista.rotazione[2], giro);
        EXPECT_EQ(quadro(), prima);
        for (int i = 0; i < 9; ++i) QTest::keyClick(&v, Qt::Key_F3);
        EXPECT_FALSE(v.vistaInMovimento());
        EXPECT_EQ(quadro(), pieno);
    }));
}

// Dragging the view draws light frames while the button is held and the
// full frame when it is let go; the wheel draws light frames until it has
// stood still a moment. A picture of the view made while it moves (the
// bitmap command) is the full frame.
TEST_F(StradaVisualizzatore, TheMouseMovesTheViewInLightFramesUntilItStops) {
    const std::string lavoro = w.cartellaLavoro;
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        QWidget* pannello = v.OpenGLLumoPanel1;
        ASSERT_NE(pannello, nullptr);
        rallentaFineMovimento(v);
        const QPoint c = pannello->rect().center();
        const auto mouse = [pannello](QEvent::Type tipo, QPoint q, Qt::MouseButton b, Qt::MouseButtons bs) {
            QMouseEvent e(tipo, QPointF(q), QPointF(pannello->mapToGlobal(q)), b, bs, {});
            QApplication::sendEvent(pannello, &e);
        };
        const auto rotella = [pannello, c] {
            QWheelEvent e(QPointF(c), QPointF(pannello->mapToGlobal(c)), QPoint(), QPoint(0, 120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(pannello, &e);
        };
        Pitture p = pitture(v, [&] {
            mouse(QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
            mouse(QEvent::MouseMove, c + QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
        });
        EXPECT_TRUE(v.vistaInMovimento());
        EXPECT_GE(p.tutte, 1);
        EXPECT_EQ(p.leggere, p.tutte);
        p = pitture(v, [&] { mouse(QEvent::MouseMove, c + QPoint(40, 0), Qt::NoButton, Qt::LeftButton); });
        EXPECT_EQ(p.leggere, p.tutte);
        p = pitture(v, [&] { mouse(QEvent::MouseButtonRelease, c + QPoint(40, 0), Qt::LeftButton, Qt::NoButton); });
        EXPECT_FALSE(v.vistaInMovimento());
        EXPECT_EQ(p.tutte, 1);
        EXPECT_EQ(p.leggere, 0);
        const QImage fermo = v.OpenGLLumoPanel1->grabFramebuffer();
        // The wheel, and the bitmap of the view while it moves.
        p = pitture(v, rotella);
        EXPECT_TRUE(v.vistaInMovimento());
        EXPECT_EQ(p.leggere, p.tutte);
        const QImage leggero = v.OpenGLLumoPanel1->grabFramebuffer();
        w.percorsoSalva = lavoro + "mossa.bmp";
        voce(v, "MnCreaBMP")->trigger();
        EXPECT_FALSE(v.vistaInMovimento());
        const QImage bmp = QImage(QString::fromStdString(w.percorsoSalva)).convertToFormat(QImage::Format_RGB32);
        const QImage pieno = v.OpenGLLumoPanel1->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(bmp, pieno);
        EXPECT_NE(pieno, leggero.convertToFormat(QImage::Format_RGB32));
        EXPECT_NE(pieno, fermo.convertToFormat(QImage::Format_RGB32));  // zoomed by the wheel
        // The wheel again: once it stands still, the full frame by itself.
        p = pitture(v, rotella);
        EXPECT_TRUE(v.vistaInMovimento());
        p = pitture(v, [&v] { EXPECT_TRUE(QTest::qWaitFor([&v] { return !v.vistaInMovimento(); }, 2 * kFineMovimentoLentaMs)); });
        EXPECT_FALSE(v.vistaInMovimento());
        EXPECT_GE(p.tutte, 1);
        EXPECT_EQ(p.leggere, 0);
    }));
}

// ---- Every command through its item --------------------------------------

TEST_F(StradaVisualizzatore, EveryCommandDoesItsWork) {
    const std::string lavoro = w.cartellaLavoro;
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        // Bitmap of the view, through the save dialog.
        w.percorsoSalva = lavoro + "vista.bmp";
        voce(v, "MnCreaBMP")->trigger();
        QImage bmp(QString::fromStdString(w.percorsoSalva));
        EXPECT_FALSE(bmp.isNull());
        EXPECT_EQ(bmp.size(), v.OpenGLLumoPanel1->size() * v.OpenGLLumoPanel1->devicePixelRatio());
        EXPECT_TRUE(r.mostrata(10415));
        // DXF: four drawings in the work folder.
        for (const char* n : {"Dominio_3D", "Dominio_MxMy", "Dominio_NMx", "Dominio_NMy"})
            fs::remove(lavoro + n + ".dxf");
        voce(v, "MnCreaDxf")->trigger();
        for (const char* n : {"Dominio_3D", "Dominio_MxMy", "Dominio_NMx", "Dominio_NMy"})
            EXPECT_GT(fs::file_size(lavoro + n + ".dxf"), 1000u) << n;
        // Text: four tables.
        voce(v, "MnEsportaTesto")->trigger();
        for (const char* n : {"Dominio_3D", "Dominio_MxMy", "Dominio_NMx", "Dominio_NMy"})
            EXPECT_GT(fs::file_size(lavoro + n + ".txt"), 100u) << n;
        // Spreadsheet at the chosen place.
        w.percorsoSalva = lavoro + "dominio.xml";
        voce(v, "MnEsportaExcell")->trigger();
        ASSERT_TRUE(fs::exists(w.percorsoSalva));
        EXPECT_GT(fs::file_size(w.percorsoSalva), 1000u);
        // Report written and opened.
        fs::remove(lavoro + "Dominio.rtf");
        w.registro.clear();
        voce(v, "MnStampaRelazione")->trigger();
        EXPECT_GT(fs::file_size(lavoro + "Dominio.rtf"), 1000u);
        // Clipboard, with its confirmation as the string table says.
        // The suite's tests share one display, and another may hold its
        // selection for a moment: the user's command is given again then.
        QApplication::clipboard()->clear();
        for (int prova = 0; prova < 5 && QApplication::clipboard()->image().isNull(); ++prova) {
            if (prova > 0) QTest::qWait(50);
            r.boxes.clear();
            voce(v, "MnCopiaClipboard")->trigger();
        }
        EXPECT_FALSE(QApplication::clipboard()->image().isNull());
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].testo, caricaStringa(10113));
        // Display options: the dialog comes up; Cancel changes nothing.
        auto dialogo = std::make_shared<bool>(false);
        QTimer::singleShot(50, &v, [dialogo] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                d != nullptr && dynamic_cast<TDlgParamVisibDom*>(d) != nullptr) {
                *dialogo = true;
                d->reject();
            }
        });
        voce(v, "MnOpzioniGraf")->trigger();
        EXPECT_TRUE(*dialogo);
        // Help at the window's context.
        w.registro.clear();
        voce(v, "MnCadHelp")->trigger();
        EXPECT_EQ(w.registro, std::vector<std::string>{"aiuto:164"});
        // Every toggle from the menu: flag and pressed state of both items.
        for (const ComandoDominio& c : comandiVisualizzatore()) {
            const std::uint8_t* f = v.flagVista(c.tag);
            if (f == nullptr) continue;
            SCOPED_TRACE(c.tag);
            const std::uint8_t prima = *f;
            voce(v, c.menu)->trigger();
            EXPECT_NE(*f, prima);
            EXPECT_EQ(voce(v, c.pulsante)->isChecked(), *f != 0);
            EXPECT_EQ(voce(v, c.menu)->isChecked(), *f != 0);
            voce(v, c.nascosto ? c.menu : c.pulsante)->trigger();
            EXPECT_EQ(*f, prima);
        }
        // Every view command from the menu changes the view (the zoom
        // window and the fit aside: the keys' test and the fit below).
        for (const ComandoDominio& c : comandiVisualizzatore()) {
            if (c.tag < 1770 || c.tag == 1782 || c.tag == 1783) continue;
            SCOPED_TRACE(c.tag);
            if (c.tag >= 1786) voce(v, "MnAmbRotazOrariaPV")->trigger();  // away from any preset
            const StatoVista prima = stato(v);
            voce(v, c.menu)->trigger();
            EXPECT_FALSE(prima == stato(v));
        }
        // Fit after a zoom out brings the domain back to fill the view.
        const float adattata = (voce(v, "MnAmbAdatta")->trigger(), larghezzaBox(v));
        for (int i = 0; i < 5; ++i) voce(v, "MnAmbZoomMeno")->trigger();
        EXPECT_GT(larghezzaBox(v), adattata * 1.2f);
        voce(v, "MnAmbAdatta")->trigger();
        EXPECT_NEAR(larghezzaBox(v), adattata, adattata * 0.15f);
        // Previous view, from its tool button (the menu item is disabled).
        const StatoVista prima = stato(v);
        voce(v, "MnAmbRotazOrariaPV")->trigger();
        voce(v, "ToolButtonPrev")->trigger();
        EXPECT_EQ(prima.rot, stato(v).rot);
        // Close.
        voce(v, "MnCloseDominio")->trigger();
        EXPECT_FALSE(v.isVisible());
    }));
}

// ---- The panel as the user reads it --------------------------------------

// Relative luminance and contrast ratio of two colours.
double luminanza(QRgb c) {
    auto canale = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canale(qRed(c)) + 0.7152 * canale(qGreen(c)) + 0.0722 * canale(qBlue(c));
}
double contrasto(QRgb a, QRgb b) {
    const double la = luminanza(a), lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// In the grabbed area of a text: the background is its commonest colour; the
// text reads when enough pixels stand out from it by a ratio of 4.5.
struct Lettura {
    QRgb sfondo = 0;
    double migliore = 1.0;
    int leggibili = 0;
};
Lettura leggi(const QImage& img, QRect zona) {
    zona = zona.intersected(img.rect());
    std::map<QRgb, int> conta;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) ++conta[img.pixel(x, y) | 0xFF000000];
    QRgb sfondo = 0;
    int piu = -1;
    for (const auto& [c, n] : conta)
        if (n > piu) std::tie(sfondo, piu) = std::tie(c, n);
    Lettura l;
    l.sfondo = sfondo;
    for (const auto& [c, n] : conta) {
        const double k = contrasto(c, sfondo);
        l.migliore = std::max(l.migliore, k);
        if (k >= 4.5) l.leggibili += n;
    }
    return l;
}

// The text area of each kind of control, in the control's coordinates.
QRect zonaTesto(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QStyleOptionFrame o;
        o.initFrom(e);
        o.rect = e->rect();
        o.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e);
        return e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins());
    }
    if (auto* b = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        return b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        o.textAlignment = g->alignment();
        return g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    }
    if (auto* l = qobject_cast<QLabel*>(w)) return l->contentsRect();
    return {};
}
QString testoDi(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* b = qobject_cast<QRadioButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return {};
}

// Whether the whole text is shown in its area.
bool intero(QWidget* w, QRect zona) {
    const QFontMetrics fm = w->fontMetrics();
    const QString t = testoDi(w);
    if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && l->wordWrap())
        return l->heightForWidth(l->width()) <= l->height() &&
               fm.boundingRect(zona, Qt::TextWordWrap, t).width() <= zona.width();
    if (qobject_cast<QLineEdit*>(w) != nullptr) return fm.horizontalAdvance(t) <= zona.width() - 4;
    if (qobject_cast<QRadioButton*>(w) != nullptr) return w->sizeHint().width() <= w->width();
    return fm.horizontalAdvance(t) <= zona.width() + 1;
}

// Every text of the panel and the menu bar reads against what is behind it
// and is whole, in the desktop's light palette and in a dark one.
class PannelloLeggibile : public StradaVisualizzatore, public ::testing::WithParamInterface<bool> {};

TEST_P(PannelloLeggibile, EveryTextReadsAndIsWhole) {
    const QPalette desktop = QApplication::palette();
    if (GetParam()) {
        QPalette scuro;
        const QColor fondo(0x2B, 0x2B, 0x2B), testo(0xEE, 0xEE, 0xEE);
        for (auto ruolo : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase})
            scuro.setColor(ruolo, ruolo == QPalette::Base ? QColor(0x1E, 0x1E, 0x1E) : fondo);
        for (auto ruolo : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::ToolTipText})
            scuro.setColor(ruolo, testo);
        scuro.setColor(QPalette::ToolTipBase, QColor(0x40, 0x40, 0x40));
        QApplication::setPalette(scuro);
    }
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        // The second combination, outside the domain: the red verdict.
        for (int comb : {0, 1}) {
            v.ComboBoxCombi->setCurrentIndex(comb);
            v.ComboBoxCombiChange();
            QApplication::processEvents();
            // The whole panel (it may scroll on a low screen), and the window for its menu bar.
            const QImage pannello = v.PanelDominiio->grab().toImage();
            const QImage img = v.grab().toImage();
            int controllati = 0;
            for (QWidget* c : v.PanelDominiio->findChildren<QWidget*>()) {
                if (!c->isVisible() || testoDi(c).trimmed().isEmpty()) continue;
                const QRect zona = zonaTesto(c);
                if (zona.isEmpty()) continue;
                SCOPED_TRACE(testoDi(c).toStdString());
                ++controllati;
                const qreal dpr = pannello.devicePixelRatio();
                const QRect nelPannello(c->mapTo(v.PanelDominiio, zona.topLeft()) * dpr, zona.size() * dpr);
                const Lettura l = leggi(pannello, nelPannello);
                EXPECT_GE(l.migliore, 4.5) << std::hex << l.sfondo << " "
                                           << c->palette().color(c->foregroundRole()).rgb();
                EXPECT_GE(l.leggibili, 6);
                EXPECT_TRUE(intero(c, zona));
                // Nor cut by the panel's edge.
                EXPECT_TRUE(v.PanelDominiio->rect().contains(QRect(c->mapTo(v.PanelDominiio, zona.topLeft()),
                                                                   zona.size())));
            }
            EXPECT_GE(controllati, 30);
            // The drawing, and only the drawing, in the viewer's background colour.
            const QRect vista(v.OpenGLLumoPanel1->mapTo(&v, QPoint(0, 0)), v.OpenGLLumoPanel1->size());
            const QRgb sfondo = qRgb(v.coloreSfondo & 0xFF, (v.coloreSfondo >> 8) & 0xFF, (v.coloreSfondo >> 16) & 0xFF);
            EXPECT_EQ(leggi(img, vista).sfondo, sfondo);
            // The panel in the desktop's window colour (a group box may shade it a few levels).
            const QRgb fondo = leggi(pannello, pannello.rect()).sfondo;
            const QRgb finestra = QApplication::palette().color(QPalette::Window).rgb();
            EXPECT_LE(std::abs(qRed(fondo) - qRed(finestra)) + std::abs(qGreen(fondo) - qGreen(finestra)) +
                          std::abs(qBlue(fondo) - qBlue(finestra)),
                      24)
                << std::hex << fondo << " " << finestra;
            // The menu bar's titles.
            for (QAction* a : v.menuBar()->actions()) {
                SCOPED_TRACE(a->text().toStdString());
                const QRect g = v.menuBar()->actionGeometry(a);
                const Lettura l = leggi(img, QRect(v.menuBar()->mapTo(&v, g.topLeft()), g.size()));
                EXPECT_GE(l.migliore, 4.5);
                EXPECT_GE(l.leggibili, 6);
            }
        }
        // The verdicts keep their hue: green for the first, red for the second.
        v.ComboBoxCombi->setCurrentIndex(1);
        v.ComboBoxCombiChange();
        const QColor rosso = v.LabelVerifComb->palette().color(QPalette::WindowText);
        EXPECT_GT(rosso.red(), rosso.green() + 60);
        v.ComboBoxCombi->setCurrentIndex(0);
        v.ComboBoxCombiChange();
        const QColor verde = v.LabelVerifComb->palette().color(QPalette::WindowText);
        EXPECT_GT(verde.green(), verde.red() + 60);
    }));
    QApplication::setPalette(desktop);
}

INSTANTIATE_TEST_SUITE_P(Palette, PannelloLeggibile, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? std::string("Scura") : std::string("Chiara"); });

// ---- The boxes of the viewer ------------------------------------------------

// The hint and the clipboard confirmation come up in front of the viewer with
// the texts of the string table, the caller passing the key alone.
// A material that holds a strain of the laws as 0 stops the viewer's own run
// when the domain is built again (another axis system): its box, naming the
// field, comes up in front of the viewer, not behind it with the main window.
TEST_F(StradaVisualizzatore, AZeroStrainOfTheLawsIsSaidInFrontOfTheViewer) {
    w.nomeLavoro = "Pilastro";
    BoxReale box(&w);
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        Materiale* m = w.materialeLavoro();
        ASSERT_NE(m, nullptr);
        m->epsSu = 0.0;
        const int altro = v.sistemaRiferimento == 1 ? 0 : 1;
        const auto visti = box.cattura([&] { v.RadioGroupSistema->voce(altro)->click(); });
        ASSERT_FALSE(visti.empty());
        const BoxReale::Visto& b = visti[0];
        EXPECT_TRUE(b.testo.contains(QStringLiteral("Deformazione massima dell'armatura tesa"))) << qPrintable(b.testo);
        EXPECT_TRUE(b.testo.contains(QStringLiteral("nulla o negativa"))) << qPrintable(b.testo);
        // Owned by the viewer, or by the notice of the build it carries in
        // front of itself while the run lasts.
        ASSERT_NE(b.genitore, nullptr);
        bool delVisualizzatore = false;
        for (const QWidget* p = b.genitore; p != nullptr; p = p->parentWidget())
            delVisualizzatore = delVisualizzatore || p == &v;
        EXPECT_TRUE(delVisualizzatore) << b.genitore->metaObject()->className();
        EXPECT_EQ(b.transitorio, b.genitore->windowHandle());
        EXPECT_TRUE(b.inPrimoPiano);
        EXPECT_TRUE(b.schermo.contains(b.cornice));
    }));
}

TEST_F(StradaVisualizzatore, BoxesShowTheirTextsInFrontOfTheViewer) {
    // A job with a name: an untitled one would first say, in a real box, why
    // it must be saved before the domain is built.
    w.nomeLavoro = "Pilastro";
    BoxReale box(&w);
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        struct Caso {
            int chiave;
            std::function<void()> azione;
        };
        const Caso casi[] = {
            {10438,
             [&] {
                 fs::remove(w.cartellaProgramma + ImpostazioniDominio::kFileSegnaleMouse);
                 v.Timer1Timer();
             }},
            {10113, [&] { voce(v, "MnCopiaClipboard")->trigger(); }},
        };
        for (const Caso& k : casi) {
            SCOPED_TRACE(k.chiave);
            const auto visti = box.cattura(k.azione);
            ASSERT_EQ(visti.size(), 1u);
            const BoxReale::Visto& b = visti[0];
            EXPECT_EQ(b.testo, qs(caricaStringa(k.chiave)));
            EXPECT_FALSE(b.testo.isEmpty());
            EXPECT_EQ(b.genitore, &v);
            EXPECT_EQ(b.transitorio, v.windowHandle());
            EXPECT_TRUE(b.inPrimoPiano);
            EXPECT_TRUE(b.schermo.contains(b.cornice));
        }
    }));
}

// The build's notice comes up over the viewer, and goes back to the main
// window when the viewer closes (it must not go with it).
TEST_F(StradaVisualizzatore, NoticeOfTheBuildComesUpOverTheViewer) {
    QWidget* visto = nullptr;
    bool sopraVisualizzatore = false;
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        TDlgQuadro* q = w.quadroNotizie();
        QTimer sonda;
        sonda.setInterval(5);
        QObject::connect(&sonda, &QTimer::timeout, [&] {
            if (q->isVisible() && visto == nullptr) {
                visto = q;
                sopraVisualizzatore = q->parentWidget() == &v && q->windowHandle() != nullptr &&
                                      q->windowHandle()->transientParent() == v.windowHandle();
            }
        });
        sonda.start();
        v.RadioGroupSistema->voce(0)->click();  // a new axis system: the domain is built again
        sonda.stop();
        EXPECT_FALSE(q->isVisible());
    }));
    ASSERT_NE(visto, nullptr);
    EXPECT_TRUE(sopraVisualizzatore);
    // The viewer is gone; the notice lives on under the main window.
    EXPECT_EQ(w.quadroNotizie()->parentWidget(), &w);
    w.mostraNotizia(VistaDominio::kChiaveAttendere, 1);
    EXPECT_TRUE(w.quadroNotizie()->isVisible());
    w.nascondiNotizia();
}

}  // namespace

namespace {

// Every scene the viewer's paints draw, by its count of elements, while it lives.
struct DisegniOsservati {
    std::vector<std::size_t> elementi;
    DisegniOsservati() {
        osservatoreDisegni = [this](std::size_t n) { elementi.push_back(n); };
    }
    ~DisegniOsservati() { osservatoreDisegni = nullptr; }
    DisegniOsservati(const DisegniOsservati&) = delete;
    DisegniOsservati& operator=(const DisegniOsservati&) = delete;
    // The draws of more than `linee` elements: the whole scene, not only the
    // lines of the current combination drawn over its kept picture.
    int intere(std::size_t linee) const {
        return static_cast<int>(std::count_if(elementi.begin(), elementi.end(), [&](std::size_t n) { return n > linee; }));
    }
};

// The elements of the current combination's lines, drawn over the scene's
// kept picture in the 3-D view.
std::size_t lineeCorrente(TDlgVediDominio2& v) {
    const ScenaDominio s = v.costruisciScena(false);
    return VistaDominio::lineeCombinazione(s, v.combCorrente).elementi.size();
}

// Opened from the results menu as a user opens it (the real main window's
// command, its real notice during the build, shown modal under the window
// manager and brought to the front), the domain viewer draws its whole
// scene once, counted where the program draws a scene: at the first
// opening and where the other viewer left a shorter size. The only other
// draw is the current combination's lines over the kept picture.
TEST_F(StradaVisualizzatore, OpenedFromTheMenuItDrawsTheWholeSceneOnce) {
    RICHIEDI_GESTORE_FINESTRE();
    for (const bool salvata : {false, true}) {
        SCOPED_TRACE(salvata);
        if (salvata) scriviPosizioneFinestra(40, 60, 715, 960, ImpostazioniDominio::kSezionePosizione);
        DisegniOsservati disegni;
        int intere = -1, contate = -1;
        std::size_t tutti = 0;
        ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
            // In front and drawn: whatever the opening asked for is done.
            EXPECT_TRUE(QTest::qWaitFor([&] { return v.isActiveWindow() && v.disegniScenaIntera > 0; }, 10000));
            const std::size_t linee = lineeCorrente(v);
            // A frame the opening asked for comes within this wait.
            (void)QTest::qWaitFor([&] { return disegni.intere(linee) > 1; }, 1500);
            intere = disegni.intere(linee);
            contate = v.disegniScenaIntera;
            tutti = disegni.elementi.size();
        }));
        EXPECT_EQ(intere, 1);
        EXPECT_EQ(contate, 1);
        EXPECT_LE(tutti, 2u);
    }
}

// After OK in "Opzioni grafiche" with another count of meridians the domain
// is built again with its notice, which lets the window paint while the
// grids are still empty: the picture after it is the new domain, its
// meridians drawn, and the scene drawn is the one of the new grids.
TEST_F(StradaVisualizzatore, AfterTheOptionsTheViewShowsTheNewDomain) {
    RICHIEDI_GESTORE_FINESTRE();
    DisegniOsservati disegni;
    ASSERT_TRUE(nelVisualizzatore([&](TDlgVediDominio2& v) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return v.isActiveWindow() && v.disegniScenaIntera > 0; }, 10000));
        const int prima = pixelDelColore(v.immagineVista(), v.coloreMeridiani);
        ASSERT_GT(prima, 0);
        QTimer::singleShot(0, [] {
            auto* d = dynamic_cast<TDlgParamVisibDom*>(QApplication::activeModalWidget());
            if (d == nullptr) return;
            d->EditNumMeridiani->setText(QStringLiteral("20"));
            d->accept();
        });
        const std::size_t primaDelleOpzioni = disegni.elementi.size();
        voce(v, "MnOpzioniGraf")->trigger();
        ASSERT_EQ(v.numMeridiani, 20);
        // A whole scene drawn since the options is that of the new grids (the
        // current combination's lines may be drawn over it before or after,
        // with their own count). The old picture may be painted again while
        // the options box closes, before the new grids are built.
        ScenaDominio attesa = v.costruisciScena(false);
        v.togliCombinazioneCorrente(attesa);
        const auto dopoLeOpzioni = [&] {
            return std::vector<std::size_t>(disegni.elementi.begin() + static_cast<std::ptrdiff_t>(primaDelleOpzioni),
                                            disegni.elementi.end());
        };
        const bool disegnata = QTest::qWaitFor(
            [&] {
                const std::vector<std::size_t> d = dopoLeOpzioni();
                return std::find(d.begin(), d.end(), attesa.elementi.size()) != d.end();
            },
            10000);
        std::string scene;
        for (const std::size_t n : dopoLeOpzioni()) scene += " " + std::to_string(n);
        EXPECT_TRUE(disegnata) << "expected a scene of " << attesa.elementi.size() << " elements, drawn:" << scene;
        // The picture holds the domain: its 20 meridians, a fifth of the 100.
        const int dopo = pixelDelColore(v.immagineVista(), v.coloreMeridiani);
        EXPECT_GT(dopo, prima / 10) << prima;
        // A turn draws it again from the same scene.
        voce(v, "MnAmbRotazOrariaPV")->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pixelDelColore(v.immagineVista(), v.coloreMeridiani) > prima / 10; }, 5000));
    }));
}


}  // namespace
