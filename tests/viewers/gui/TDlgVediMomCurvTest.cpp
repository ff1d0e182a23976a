// The moment-curvature viewer as the user reaches it: a job saved, closed and
// opened again through the real open; the results command with tag 508 runs
// the moment-curvature calculation and opens the window, which draws the
// curves with the combination of the panel highlighted; the panel and its
// navigation; the commands of the window (the options dialog behind 1502,
// the DXF, text and spreadsheet exports and the report), whose files are
// read back; the settings and placement shared with the domain viewer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/CalcSl.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/MatriciGL.h"
#include "foundations/PosizioneFinestre.h"
#include "foundations/gui/ComandiVistaOGL.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/TDlgZoomW_OGL.h"
#include "foundations/NonDisponibile.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "materials/Materiale.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "platform/gui/GestoreBarre.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/gui/SupportoVisualizzatori.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/CopioneModale.h"
#include "tests/viewers/SupportoDominio.h"
#include "platform/gui/GruppoRadio.h"
#include "viewers/ImpostazioniDominio.h"
#include "viewers/gui/TDlgParamVisibDom.h"
#include "viewers/gui/TDlgVediDominio2.h"
#include "viewers/gui/TDlgVediMomCurv.h"

namespace fs = std::filesystem;

namespace {

std::string leggiFile(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct Visto {
    bool aperta = false;
    bool pannelloVisibile = false;
    bool tipoDominioAttivo = true;
    std::size_t curve = 0;
    std::string etichette, chiY, chiU, duttilita, verifica1, verifica2, totali;
    int indiceDopoGiro = -1;
    bool frame = false;
    int pixelScelta = 0;
    bool dialogoOpzioni = false;
    bool dxfDopoOpzioni = false;
    bool nonDisponibile = false;
    std::string lettura, letturaAttesa, stato;
    QRect geometria;
};

TEST(VediMomCurv, Command508OnAnOpenedJobDrawsTheCurvesAndEveryExportIsWritten) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // neither the results nor the export folder are opened
    const std::string lavoro = t.file("Pilastro.qvo");
    FinestraProva w;
    w.percorsoSalva = lavoro;
    w.avvia();
    w.premi("ToolButtonNew");
    datiLavoroNuovo(w);  // 30 x 60, 4 phi20; N = 20 t, Mx = 10 t*m
    DatiSoll& s = *w.sollSlu;
    s.numComb = 2;
    s.n[1] = 60000.0;
    s.mx[1] = 8000.0;
    s.my[1] = 5000.0;
    ASSERT_TRUE(w.salvaERiapri(lavoro));
    ASSERT_EQ(w.sollSlu->numComb, 2);
    metodoCalcolo = 0;  // the viewer computes by limit states whatever the method
    r.boxes.clear();
    const std::string foglio = w.cartellaLavoro + "curve.xml";
    w.percorsoSalva = foglio;  // the spreadsheet's save dialog answers with it

    Visto visto;
    auto* attesa = new QTimer(&w);
    attesa->setInterval(5);
    QObject::connect(attesa, &QTimer::timeout, [&] {
        auto* v = dynamic_cast<TDlgVediMomCurv*>(QApplication::activeModalWidget());
        if (v == nullptr || !v->isVisible()) return;
        attesa->stop();
        visto.aperta = true;
        visto.pannelloVisibile = v->GroupBoxSinComb->isVisible();
        visto.tipoDominioAttivo = v->RadioGroupTipoDom->isEnabled();
        visto.curve = v->curve.size();
        // The panel's labels as shown (a hidden one is not read).
        for (QLabel* l : {v->LabelNS, v->LabelMxS, v->LabelMyS, v->LabelNR, v->LabelMxR, v->LabelMyR, v->LabelSollS,
                          v->LabelResR})
            if (!l->isHidden()) visto.etichette += l->text().toStdString() + "|";
        visto.chiY = v->EditMxS->text().toStdString();
        visto.chiU = v->EditNR->text().toStdString();
        visto.duttilita = v->EditMyR->text().toStdString();
        visto.verifica1 = v->LabelVerifComb->text().toStdString();
        visto.totali = v->LabelVerCombTotali->text().toStdString();
        v->SpeedButtonCombiDes->click();
        visto.verifica2 = v->LabelVerifComb->text().toStdString();
        v->SpeedButtonCombiDes->click();  // past the last: back to the first
        visto.indiceDopoGiro = v->ComboBoxCombi->currentIndex();
        if (v->OpenGLLumoPanel1 != nullptr) {
            QApplication::processEvents();
            const QImage img = v->OpenGLLumoPanel1->grabFramebuffer();
            visto.frame = !img.isNull();
            visto.pixelScelta = pixelDelColore(img, v->coloreCurveNCost);  // the highlighted curve
            // The pointer on the ultimate point of combination 1.
            const PuntoMomCurv& u = v->curve[0].punti.back();
            const Punto3D q = v->puntoVista(u.chi, u.m);
            PuntoFinestra f;
            v->vediEtichetta = 1;
            if (v->fdc->vista.modelloAFinestra(q.x, q.y, q.z, f)) {
                v->letturaMouse(static_cast<int>(std::lround(f.x)),
                                v->OpenGLLumoPanel1->height() - static_cast<int>(std::lround(f.y)));
                visto.lettura = v->StaticText1->text().toStdString();
                visto.stato = v->PannelloStato->text().toStdString();
                visto.letturaAttesa = formattaC("Comb. 1: chi= %-.6f 1/m, M= %-.2f kNm", u.chi * 100.0, v->mVista(u.m));
            }
        }
        // 1502: the display options, closed with Cancel.
        QTimer::singleShot(50, [&visto] {
            if (auto* d = dynamic_cast<TDlgParamVisibDom*>(QApplication::activeModalWidget())) {
                visto.dialogoOpzioni = true;
                d->reject();
            }
        });
        v->BarreStrumenti2->voce("MnOpzioniGraf")->trigger();
        visto.dxfDopoOpzioni = fs::exists(w.cartellaLavoro + "Dominio_MomCurv.dxf");
        for (const char* voce : {"MnCreaDxf", "MnEsportaExcell", "MnEsportaTesto", "MnStampaRelazione"})
            v->BarreStrumenti2->voce(voce)->trigger();
        visto.nonDisponibile = r.mostrata(kChiaveNonDisponibile);
        visto.geometria = v->geometry();
        v->close();
    });
    attesa->start();
    w.premi("MnRisulVediMomCurv");
    ASSERT_TRUE(visto.aperta);
    EXPECT_FALSE(r.mostrata(VistaMomCurv::kChiaveCalcoloNonEseguito));
    EXPECT_FALSE(r.mostrata(VistaMomCurv::kChiaveRisultatiMancanti));
    EXPECT_TRUE(visto.pannelloVisibile);
    EXPECT_FALSE(visto.tipoDominioAttivo);
    ASSERT_EQ(visto.curve, 2u);
    // The job is in SI units: kN and kN*m.
    // "Mu" once: the domain's resistance row is not shown here.
    EXPECT_EQ(visto.etichette,
              "N (kN):|\xcf\x87y (1/m):|My (kNm):|\xcf\x87u (1/m):|Mu (kNm):|\xcf\x87u/\xcf\x87y:|MS (kNm):|");
    // Curvatures in 1/m and the ductility as the numbers they are.
    EXPECT_GT(std::stod(visto.chiY), 0.0);
    EXPECT_GT(std::stod(visto.chiU), std::stod(visto.chiY));
    EXPECT_NEAR(std::stod(visto.duttilita), std::stod(visto.chiU) / std::stod(visto.chiY), 0.01);
    // The verdict first, as the domain viewer says it; the curve's state under it.
    EXPECT_EQ(visto.verifica1, "Comb. 1: Verifica Positiva: R/S>1");
    EXPECT_EQ(visto.verifica2, "Comb. 2: Verifica Positiva: R/S>1");
    EXPECT_EQ(visto.indiceDopoGiro, 0);
    EXPECT_EQ(visto.totali, "Curve complete: 2 su 2");
    // The highlighted curve is drawn.
    EXPECT_TRUE(visto.frame);
    EXPECT_GT(visto.pixelScelta, 50);
    // The readout at the pointer: curvature and moment of the point under it.
    EXPECT_FALSE(visto.letturaAttesa.empty());
    EXPECT_EQ(visto.lettura, visto.letturaAttesa);
    EXPECT_EQ(visto.stato.rfind("chi= ", 0), 0u) << visto.stato;
    // 1502 is the options dialog and writes no drawing; nothing is "not available".
    EXPECT_TRUE(visto.dialogoOpzioni);
    EXPECT_FALSE(visto.dxfDopoOpzioni);
    EXPECT_FALSE(visto.nonDisponibile);

    // The files the exports wrote, read back.
    LetturaDxf dxf;
    ASSERT_TRUE(dxf.leggi(w.cartellaLavoro + "Dominio_MomCurv.dxf"));
    EXPECT_EQ(dxf.entitaPerLayer["LINE@CURVA_SCELTA"], 60);  // the 61 points of combination 1
    EXPECT_EQ(dxf.entitaPerLayer["LINE@CURVE"], 60);
    EXPECT_EQ(dxf.entitaPerLayer["POINT@SNERVAMENTO"], 2);
    EXPECT_EQ(dxf.entitaPerLayer["POINT@ROTTURA"], 2);
    std::istringstream testo(leggiFile(w.cartellaLavoro + "Dominio_MomCurv.txt"));
    std::string riga;
    std::getline(testo, riga);
    EXPECT_EQ(riga, "Comb. 1  N = 196.20 kN\r");  // 20 t
    const std::string x = leggiFile(foglio);
    EXPECT_NE(x.find("<Worksheet ss:Name=\"Comb. 2\">"), std::string::npos);
    EXPECT_NE(x.find(">eps s (per mille)<"), std::string::npos);
    const std::string rtf = leggiFile(w.cartellaLavoro + "Dominio.rtf");
    EXPECT_NE(rtf.find("\\pngblip"), std::string::npos);  // the picture of the diagram
    EXPECT_NE(rtf.find("Curve complete fino alla rottura: 2 su 2"), std::string::npos);
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "risult2.ris"));
    EXPECT_TRUE(fs::exists(w.cartellaProgramma + "Dati_cfg_dominio.qv2"));
    // No domain grid was made, and the method stays limit states.
    EXPECT_EQ(w.dominio.righeDominio, -1);
    EXPECT_EQ(metodoCalcolo, 1);
    // The window's placement, where the domain viewer opens too.
    int top = 0, left = 0, altezza = 0, larghezza = 0;
    leggiPosizioneFinestra(top, left, altezza, larghezza, "DlgVediDominio");
    EXPECT_EQ(altezza, visto.geometria.height());
    EXPECT_EQ(larghezza, visto.geometria.width());
}

// Shows a viewer and waits for its OpenGL context; false without one.
bool mostra(FormVisualizzatore& v) {
    if (v.OpenGLLumoPanel1 == nullptr) return false;
    v.show();
    if (!QTest::qWaitForWindowExposed(&v)) return false;
    for (int i = 0; i < 20 && !v.OpenGLLumoPanel1->contestoPronto(); ++i) QTest::qWait(10);
    QApplication::processEvents();
    return v.OpenGLLumoPanel1->contestoPronto();
}

// What one viewer leaves, the other opens with: the domain type, the axis
// system, the display switches, the window's place; and the mouse hint once
// for both.
TEST(VediMomCurv, SettingsPlacementAndHintPassBetweenTheViewers) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    ImpostaUnita unita{kUnitaTecniche};
    MetodoSalvato m;
    metodoCalcolo = 1;
    Quarvo2Base salvato;
    FinestraDominio l;
    preparaLavoroTrave(salvato, t.percorso());
    aggiungiCombinazione(*salvato.sollSlu, 20000, 8000, 0);
    salvato.segnaModificato();
    ASSERT_TRUE(salvato.salvaLavoro());
    ASSERT_EQ(riapriLavoro(salvato, l), 1);

    QRect posto;
    {
        TDlgVediDominio2 d(l.contestoVisualizzatori(), nullptr);
        ASSERT_TRUE(mostra(d)) << "no OpenGL context under this display";
        d.RadioGroupTipoDom->voce(2)->click();
        d.RadioGroupSistema->voce(0)->click();
        d.ToolButtonVediOpzioniClick(1508);  // grid off
        d.Timer1Timer();                     // the mouse hint, once
        d.setGeometry(40, 50, 900, 700);
        QApplication::processEvents();
        posto = d.geometry();
        d.close();
    }
    ASSERT_TRUE(r.mostrata(10438));
    r.boxes.clear();
    {
        TDlgVediMomCurv v(l.contestoVisualizzatori(), nullptr);
        ASSERT_TRUE(mostra(v));
        EXPECT_EQ(v.tipoDominio, 2);
        EXPECT_EQ(v.RadioGroupTipoDom->indice(), 2);
        EXPECT_FALSE(v.RadioGroupTipoDom->isEnabled());  // the diagram is flat whatever the type
        EXPECT_EQ(v.sistemaRiferimento, 0);
        EXPECT_EQ(v.RadioGroupSistema->indice(), 0);
        EXPECT_EQ(v.vediGriglia, 0);
        EXPECT_EQ(v.geometry().width(), posto.width());
        EXPECT_EQ(v.geometry().topLeft(), posto.topLeft());
        EXPECT_GE(v.geometry().height(), posto.height());
        ASSERT_TRUE(v.risultatiValidi);
        EXPECT_EQ(std::string(v.etichettaMx), "Mxg");
        v.Timer1Timer();
        EXPECT_FALSE(r.mostrata(10438));  // already shown by the domain viewer
        // And back: the moment-curvature viewer's choices reach the domain viewer.
        v.ToolButtonVediOpzioniClick(1508);
        v.setGeometry(60, 70, 880, 690);
        QApplication::processEvents();
        posto = v.geometry();
        v.close();
    }
    TDlgVediDominio2 d(l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(d));
    EXPECT_EQ(d.tipoDominio, 2);
    EXPECT_EQ(d.vediGriglia, 1);
    // Where the other viewer was left, as wide; as tall, or taller where the
    // domain's longer panel needs it (its verdicts are never below the fold).
    EXPECT_EQ(d.geometry().width(), posto.width());
    EXPECT_EQ(d.geometry().topLeft(), posto.topLeft());
    EXPECT_GE(d.geometry().height(), posto.height());
    d.close();
}

// The centre of the drawn pixels of the view (anything but the background).
QPointF centroDisegno(const QImage& img, Colore sfondo) {
    const QRgb s = qRgb(sfondo & 0xFF, (sfondo >> 8) & 0xFF, (sfondo >> 16) & 0xFF) & 0xFFFFFF;
    double sx = 0, sy = 0;
    long n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != s) {
                sx += x;
                sy += y;
                ++n;
            }
    return n == 0 ? QPointF(-1, -1) : QPointF(sx / n, sy / n);
}

// The window is the moment-curvature diagram's, not the domain's: its own
// title, and a panel without the domain's choices; the view keys its hints
// name and the wheel move and zoom the drawing the user sees.
// The tests' beam with the bending combinations given ({N, Mx}), saved,
// closed and opened again through the real open, the mouse hint seen.
struct TraveRiaperta {
    struct Flessione {
        double n, mx;
    };
    explicit TraveRiaperta(std::initializer_list<Flessione> combinazioni = {}) {
        r.rispostaPredefinita = Id::No;
        metodoCalcolo = 1;
        preparaLavoroTrave(salvato, t.percorso());
        for (const Flessione& c : combinazioni) aggiungiCombinazione(*salvato.sollSlu, c.n, c.mx, 0);
        salvato.segnaModificato();
        aperta = salvato.salvaLavoro() && riapriLavoro(salvato, l) == 1;
        l.creaFileSegnale(ImpostazioniDominio::kFileSegnaleMouse);
    }
    TestCartella t;
    RisponditoreTest r;
    MetodoSalvato m;
    Quarvo2Base salvato;
    FinestraDominio l;
    bool aperta = false;
};

// The viewer whose scene can be dropped, so that the next paint builds it anew.
struct VistaMomCurvRifatta : TDlgVediMomCurv {
    using TDlgVediMomCurv::TDlgVediMomCurv;
    using FormVisualizzatore::dimenticaScena;
};

// The diagram drawn from the arrays the window keeps: a repaint, or the
// next combination (its curve highlighted) and the way back, give the
// picture of the arrays made anew, to the pixel.
TEST(VediMomCurv, RepaintsFromTheKeptArraysArePicturesOfTheArraysMadeAnew) {
    TraveRiaperta lavoro({{-60000, 1500000}, {20000, 800000}});
    ASSERT_TRUE(lavoro.aperta);
    VistaMomCurvRifatta v(lavoro.l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v)) << "no OpenGL context under this display";
    ASSERT_TRUE(v.risultatiValidi);
    ASSERT_GE(v.ComboBoxCombi->count(), 2);
    auto immagine = [&] {
        v.OpenGLLumoPanel1->update();
        QApplication::processEvents();
        return v.OpenGLLumoPanel1->grabFramebuffer();
    };
    auto rifatta = [&] {
        v.dimenticaScena();
        return immagine();
    };
    const QImage prima = immagine();
    ASSERT_FALSE(prima.isNull());
    EXPECT_GT(pixelDelColore(prima, v.coloreCurveNCost), 50);
    EXPECT_EQ(immagine(), prima);
    EXPECT_EQ(rifatta(), prima);
    v.SpeedButtonCombiDes->click();
    ASSERT_EQ(v.ComboBoxCombi->currentIndex(), 1);
    const QImage seconda = immagine();
    EXPECT_NE(seconda, prima);
    EXPECT_EQ(rifatta(), seconda);
    v.SpeedButtonCombiSin->click();
    ASSERT_EQ(v.ComboBoxCombi->currentIndex(), 0);
    EXPECT_EQ(immagine(), prima);
    v.close();
}

TEST(VediMomCurv, OwnTitleAndPanelAndTheViewKeysAndWheelChangeThePicture) {
    TraveRiaperta lavoro;
    ASSERT_TRUE(lavoro.aperta);
    TDlgVediMomCurv v(lavoro.l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v)) << "no OpenGL context under this display";
    ASSERT_TRUE(v.risultatiValidi);

    EXPECT_EQ(v.windowTitle().toStdString(), "Diagramma momento-curvatura S.L.U.");
    EXPECT_FALSE(v.RadioGroupTipoDom->isVisible());
    EXPECT_EQ(v.GroupBoxSinComb->title().toStdString(), "Curve momento-curvatura");
    // Nothing greyed in the panel: every group shown can be used.
    for (QGroupBox* g : v.PanelDominiio->findChildren<QGroupBox*>())
        if (g->isVisible()) { EXPECT_TRUE(g->isEnabled()) << g->title().toStdString(); }

    ASSERT_TRUE(attivaFinestra(v));
    QWidget* p = v.OpenGLLumoPanel1;
    auto immagine = [&] {
        v.OpenGLLumoPanel1->update();
        QApplication::processEvents();
        return v.OpenGLLumoPanel1->grabFramebuffer();
    };
    auto centro = [&](const QImage& img) { return centroDisegno(img, v.coloreSfondo); };
    struct Tasto {
        Qt::Key tasto;
        int dx, dy;  // the way the drawing moves: -1, 0, 1; 0 and 0: it only changes
        const char* cosa;
    };
    const Tasto tasti[] = {{Qt::Key_F10, 0, 0, "F10 zoom in"},   {Qt::Key_F5, 0, 1, "F5 up"},
                           {Qt::Key_F6, 0, -1, "F6 down"},       {Qt::Key_F7, 1, 0, "F7 left"},
                           {Qt::Key_F8, -1, 0, "F8 right"},      {Qt::Key_F11, 0, 0, "F11 zoom out"},
                           {Qt::Key_F10, 0, 0, "F10 zoom in again"}, {Qt::Key_F9, 0, 0, "F9 fit"}};
    // The vertical moves follow the view's pan (up and down opposite ways,
    // whichever the diagram's axis): the sign of the first one.
    double versoY = 0;
    for (const Tasto& k : tasti) {
        // The keys are the menu's: the window must be the active one, which
        // another test's window on the shared display may have taken.
        ASSERT_TRUE(attivaFinestra(v)) << k.cosa;
        const QImage prima = immagine();
        QImage dopo;
        EXPECT_TRUE(premiTasto(v, k.tasto, [&] {
            dopo = immagine();
            return dopo != prima;
        })) << k.cosa;
        const QPointF a = centro(prima), b = centro(dopo);
        if (k.dy != 0 && versoY == 0) versoY = (b.y() - a.y()) * k.dy > 0 ? 1 : -1;
        // Moves go along their axis, each pair's two keys opposite ways.
        if (k.dx != 0) { EXPECT_GT((b.x() - a.x()) * k.dx, 2.0) << k.cosa << " " << a.x() << " -> " << b.x(); }
        if (k.dy != 0) { EXPECT_GT((b.y() - a.y()) * k.dy * versoY, 2.0) << k.cosa << " " << a.y() << " -> " << b.y(); }
    }
    // F12: the zoom window's prompt; Esc ends it and the picture stays.
    const QImage primaZoom = immagine();
    alComparire(
        &v, []() -> QWidget* { return visibile<TDlgZoomW_OGL>(); },
        [](QWidget* t) { QTest::keyClick(t->windowHandle(), Qt::Key_Escape); });
    ASSERT_TRUE(attivaFinestra(v));
    QTest::keyClick(v.windowHandle(), Qt::Key_F12);
    EXPECT_EQ(primaZoom, immagine());

    // The wheel zooms about the pointer: the picture changes both ways.
    const QPoint c = p->rect().center();
    for (int passo : {120, -240}) {
        const QImage prima = immagine();
        QWheelEvent e(QPointF(c), QPointF(p->mapToGlobal(c)), QPoint(), QPoint(0, passo), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(p, &e);
        EXPECT_NE(prima, immagine()) << passo;
    }
    v.close();
}

}  // namespace

namespace {

// Pixels of the colour in the image's rectangle.
int pixelDelColoreIn(const QImage& img, Colore c, const QRect& r) {
    const QRgb atteso = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
    int n = 0;
    const QRect dentro = r.intersected(img.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == atteso) ++n;
    return n;
}

// The diagram's scales are read at its first view and after a zoom window
// onto a part away from the axes (the report takes that picture): the
// moments' values stand left of their axis inside the view, the curvatures'
// below theirs, and the axes' names are drawn; after the zoom the values
// stand along the view's left and bottom edges.
TEST(VediMomCurv, TheScalesShowAtTheFirstViewAndAfterEveryZoom) {
    TraveRiaperta lavoro({{-60000, 1500000}});
    ASSERT_TRUE(lavoro.aperta);
    for (const int larghezza : {953, 600}) {
    SCOPED_TRACE(larghezza);
    scriviPosizioneFinestra(30, 30, 700, larghezza, "DlgVediDominio");
    TDlgVediMomCurv v(lavoro.l.contestoVisualizzatori(), nullptr);
    ASSERT_TRUE(mostra(v)) << "no OpenGL context under this display";
    ASSERT_TRUE(v.risultatiValidi);
    auto immagine = [&] {
        v.OpenGLLumoPanel1->update();
        QApplication::processEvents();
        return v.OpenGLLumoPanel1->grabFramebuffer();
    };
    // The window pixel of a model point, as the image's row and column.
    const auto pixel = [&](double x, double y, const QImage& img) {
        PuntoFinestra f;
        v.fdc->modelloAFinestra(x, y, 0, f);
        return QPoint(int(f.x), img.height() - 1 - int(f.y));
    };
    const QImage prima = immagine();
    ASSERT_FALSE(prima.isNull());
    Punto3D lo, hi;
    ASSERT_TRUE(v.boxDiagramma(lo, hi));
    const QPoint origine = pixel(0, 0, prima), fine = pixel(hi.x, hi.y, prima);
    // Nothing of the drawing cut at the view's edges.
    for (const QRect bordo : {QRect(0, 0, 2, prima.height()), QRect(prima.width() - 2, 0, 2, prima.height()),
                              QRect(0, 0, prima.width(), 2), QRect(0, prima.height() - 2, prima.width(), 2)})
        EXPECT_EQ(pixelDelColoreIn(prima, v.coloreAssi, bordo), 0);
    // Left of the moment axis: its values; right of the curvature axis's end and
    // above the moment axis's end: the names.
    EXPECT_GT(pixelDelColoreIn(prima, v.coloreAssi, QRect(QPoint(0, fine.y()), QPoint(origine.x() - 4, origine.y() - 8))), 20);
    EXPECT_GT(pixelDelColoreIn(prima, v.coloreAssi, QRect(QPoint(fine.x() + 2, 0), QPoint(prima.width(), origine.y()))), 20);
    EXPECT_GT(pixelDelColoreIn(prima, v.coloreAssi, QRect(QPoint(origine.x() + 2, 0), QPoint(fine.x(), fine.y() - 2))), 5);
    // Below the curvature axis: its values.
    EXPECT_GT(pixelDelColoreIn(prima, v.coloreAssi, QRect(QPoint(origine.x() + 8, origine.y() + 4), QPoint(fine.x(), prima.height()))), 20);

    // A zoom window onto the upper right quarter of the diagram: both axes
    // leave the view.
    const QPoint a = pixel(0.55 * hi.x, 0.55 * hi.y, prima), b = pixel(0.95 * hi.x, 0.95 * hi.y, prima);
    adattaRettangolo(*v.fdc, b.x(), a.x(), prima.height() - 1 - b.y(), prima.height() - 1 - a.y());
    const QImage dopo = immagine();
    ASSERT_LT(pixel(0, 0, dopo).x(), 0);
    ASSERT_GT(pixel(0, 0, dopo).y(), dopo.height());
    EXPECT_GT(pixelDelColoreIn(dopo, v.coloreAssi, QRect(0, 0, 60, dopo.height() - 30)), 20) << "the moments' values";
    EXPECT_GT(pixelDelColoreIn(dopo, v.coloreAssi, QRect(60, dopo.height() - 24, dopo.width(), 24)), 20)
        << "the curvatures' values";
    v.close();
    }
}

}  // namespace

namespace {

// The two viewers opened from their menu items on a job whose second
// combination (N = 20 t, Mx = 40 t*m on the 30 x 60 with 4 phi20) is beyond
// the section's resistance: the moment-curvature viewer's panel says of it
// what the domain viewer's says, in red, though its curve is complete; Esc
// closes either window as its close box does.
TEST(VediMomCurv, TheVerdictIsTheDomainViewersAndEscClosesTheWindow) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    const std::string lavoro = t.file("Trave.qvo");
    FinestraProva w;
    w.percorsoSalva = lavoro;
    w.avvia();
    w.premi("ToolButtonNew");
    datiLavoroNuovo(w);
    DatiSoll& s = *w.sollSlu;
    s.numComb = 2;
    s.n[1] = 20000.0;
    s.mx[1] = 40000.0;
    ASSERT_TRUE(w.salvaERiapri(lavoro));
    struct Caso {
        const char* voce;
        bool momentoCurvatura;
    } casi[] = {{"MnRisulVediDomin", false}, {"MnRisulVediMomCurv", true}};
    std::map<bool, std::pair<QString, QColor>> verdetti;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.voce);
        bool vista = false, restata = false;
        auto* attesa = new QTimer(&w);
        attesa->setInterval(5);
        QObject::connect(attesa, &QTimer::timeout, [&, attesa] {
            auto* v = dynamic_cast<FormVisualizzatore*>(QApplication::activeModalWidget());
            if (v == nullptr || !v->isVisible()) return;
            attesa->stop();
            attesa->deleteLater();
            vista = true;
            (void)QTest::qWaitForWindowExposed(v);
            // The second combination, as the panel's arrow shows it.
            v->SpeedButtonCombiDes->click();
            QApplication::processEvents();
            verdetti[c.momentoCurvatura] = {v->LabelVerifComb->text(),
                                            v->LabelVerifComb->palette().color(QPalette::WindowText)};
            // A window Esc leaves open is closed after a while, and said; one
            // Esc closed is left alone (a loaded machine may take long to
            // paint the next viewer while this one lives on, hidden).
            QTimer::singleShot(10000, v, [v, &restata] {
                if (!v->isVisible()) return;
                restata = true;
                v->close();
            });
            // On the suite's shared display another test's window may take
            // the focus between the activation and the key: pressed again.
            const QPointer<FormVisualizzatore> vivo(v);
            EXPECT_TRUE(premiTasto(*v, Qt::Key_Escape, [vivo] { return !vivo || !vivo->isVisible(); }));
        });
        attesa->start();
        w.premi(c.voce);  // returns once the modal window has closed
        EXPECT_TRUE(vista);
        EXPECT_FALSE(restata) << "Esc left the window open";
    }
    EXPECT_EQ(verdetti[true].first, QStringLiteral("Comb. 2: Verifica Negativa: R/S<1"));
    EXPECT_EQ(verdetti[true], verdetti[false]);
    const QColor rosso = verdetti[true].second;
    EXPECT_TRUE(rosso.red() > 150 && rosso.green() < 60 && rosso.blue() < 60) << rosso.name().toStdString();
}

}  // namespace

namespace {

// A text of the scene as the window draws it: from its anchor's pixel moved
// by its offset, as wide as the font sets it (window rows from the top).
QRect rettangoloTesto(const TDlgVediMomCurv& v, const Punto3D& a, double dx, double dy, const std::string& t,
                      int altezzaImmagine) {
    PuntoFinestra f;
    v.fdc->modelloAFinestra(a.x, a.y, a.z, f);
    const QFontMetrics m(v.fdc->fontTesto());
    const int x = int(f.x + dx), base = altezzaImmagine - 1 - int(f.y + dy);
    return QRect(x, base - m.ascent(), m.horizontalAdvance(QString::fromStdString(t)), m.ascent() + m.descent());
}

}  // namespace

// The acting moment of 200 kN*m (200 000 / 9.81 kg*m) lies on a grid value
// (every round step of the moments' scale up to 200 passes through it): its
// line is seen along its row, in the colour of its verdict, not hidden under
// the grey grid line drawn first at the same depth (only its label showed);
// its label stands apart from the curve's "1: u" and "1: y" labels, wholly
// inside the view. At two widths.
TEST(VediMomCurv, TheActingMomentsLineIsSeenOnAGridValueAndItsLabelStandsApart) {
    TraveRiaperta lavoro({{0.0, 200000.0 / 9.81}});
    ASSERT_TRUE(lavoro.aperta);
    for (const int larghezza : {953, 600}) {
        SCOPED_TRACE(larghezza);
        scriviPosizioneFinestra(30, 30, 700, larghezza, "DlgVediDominio");
        TDlgVediMomCurv v(lavoro.l.contestoVisualizzatori(), nullptr);
        ASSERT_TRUE(mostra(v)) << "no OpenGL context under this display";
        ASSERT_TRUE(v.risultatiValidi);
        ASSERT_NE(v.vediGriglia, 0);  // the grid shown, as at a first opening
        double mS = 0.0;
        ASSERT_TRUE(v.momentoAgente(mS));
        ASSERT_NEAR(mS, 200.0, 1e-6);
        const CurvaMomCurv& c = v.curve[0];
        ASSERT_GE(c.ultimo, 0);
        const Colore colore = VistaDominio::verificaPositiva(v.rapportoRS(0)) ? 0x008000 : 0x0000FF;
        v.OpenGLLumoPanel1->update();
        QApplication::processEvents();
        const QImage img = v.OpenGLLumoPanel1->grabFramebuffer();
        ASSERT_FALSE(img.isNull());
        Punto3D lo, hi;
        ASSERT_TRUE(v.boxDiagramma(lo, hi));
        PuntoFinestra a, b;
        v.fdc->modelloAFinestra(0.0, mS, 0.0, a);
        v.fdc->modelloAFinestra(hi.x, mS, 0.0, b);
        const int riga = img.height() - 1 - int(std::lround(a.y));
        const int lunghezza = int(b.x - a.x);
        ASSERT_GT(lunghezza, 100);
        // A dashed line: at least a third of its row (the curve crosses it
        // once), looked for one pixel either side.
        const int visti = pixelDelColoreIn(img, colore, QRect(int(a.x) + 2, riga - 1, lunghezza - 4, 3));
        EXPECT_GT(visti, lunghezza / 3) << visti << " of " << lunghezza;

        const int h = img.height();
        const QRect ms = rettangoloTesto(v, {hi.x, mS, 0.0}, 4, -4, v.testoMomentoAgente(), h);
        const PuntoMomCurv& u = c.punti[static_cast<std::size_t>(c.ultimo)];
        const QRect eu = rettangoloTesto(v, v.puntoVista(u.chi, u.m), 5, 5, "1: u", h);
        EXPECT_FALSE(ms.intersects(eu)) << "MS at " << ms.x() << "," << ms.y() << "; u at " << eu.x() << ","
                                        << eu.y();
        if (c.snervamento >= 0) {
            const PuntoMomCurv& y = c.punti[static_cast<std::size_t>(c.snervamento)];
            EXPECT_FALSE(ms.intersects(rettangoloTesto(v, v.puntoVista(y.chi, y.m), 5, -14, "1: y", h)));
        }
        EXPECT_TRUE(img.rect().contains(ms)) << ms.right() << " of " << img.width();
        EXPECT_GT(pixelDelColoreIn(img, colore, ms), 10) << "the label drawn where it stands";
        v.close();
    }
}
