/*
 * Tests of the results display: each test builds a test window, writes a results record into the
 * job folder with salvaDef, registers it, and then checks what the results window (TDlgOutTens)
 * lists and in which colour, what the paint box draws over the section, or the report picture. The
 * helper righeFinestra runs that chain in order (store, register, caricaRisultati, esitoVerifiche,
 * open the window) and returns each label's text and colour. The helper ha searches those lines,
 * and pixelDi counts painted pixels near a point of the section.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <filesystem>

#include "engine/RisulSez2.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"
#include "foundations/gui/PaintBox.h"
#include "foundations/gui/TelaQt.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "reports/OutSezRtfS.h"
#include "reports/gui/TDlgOutTens.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "tests/support/RisultatiProva.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// Pixels of the colour in the box of half side r around (x, y).
int pixelDi(const QImage& img, int x, int y, int r, Colore c) {
    // The colour goes through TelaQt::qcolore, the same conversion the canvas paints with, so an
    // exact QRgb comparison is valid. The box holds (2r+1)² pixels: 9 for r = 1 and 441 for r =
    // 10. Pixels that fall outside the image are skipped, so a point near an edge counts fewer.
    const QRgb atteso = TelaQt::qcolore(c).rgb();
    int n = 0;
    for (int dx = -r; dx <= r; ++dx)
        for (int dy = -r; dy <= r; ++dy)
            if (img.rect().contains(x + dx, y + dy) && img.pixel(x + dx, y + dy) == atteso) ++n;
    return n;
}

TEST(VistaRisultati, ResultsCommandPaintsTheOverlayWhileItsWindowIsOpen) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.resize(800, 600);
    w.avvia();
    ASSERT_EQ(w.formaSez->tipoForma, TipoForma::Rettangolare);  // 30 x 60 about the origin
    // salvaDef writes into the job folder, so the folder has to exist first.
    std::filesystem::create_directories(w.cartellaLavoro);
    w.ferri->numFerri = 2;
    // The bars sit at opposite corners, inside the half sides of 15 and 30 of the section.
    w.ferri->posizioni.assign(2, {-11.0, -26.0});
    w.ferri->posizioni[1] = {11.0, 26.0};
    w.ferri->aree.assign(2, 2.0);
    // Limit states, neutral axis along y = 0, the lower half shortened.
    RisulSez2 res;
    // Going by the cases further down, method 1 is limit states (strains) and method 0 is
    // allowable stresses.
    res.metodo = 1;
    res.combFless = 1;
    res.nPuntiAsse = 2;
    res.xPuntiAsse[0] = -15;
    res.yPuntiAsse[0] = 0;
    res.xPuntiAsse[1] = 15;
    res.yPuntiAsse[1] = 0;
    res.numVerticiTens = w.formaSez->numVertici;
    for (int i = 0; i < res.numVerticiTens; ++i)
        res.epsVertici[i] = w.formaSez->vertici[i].y < 0 ? -0.0035 : 0.01;
    res.numFerriTens = 2;
    // Bar 0 is the most shortened and should be painted bright green; bar 1 is the most stretched
    // and should be magenta.
    res.epsBarre[0] = -0.002;
    res.epsBarre[1] = 0.008;
    res.fattSicurezza = 1.25;
    ASSERT_TRUE(res.salvaDef(w.cartellaLavoro, "risult", "ris"));
    ASSERT_TRUE(registraRisultatiProva(w));

    int modoDurante = 0;
    QImage quadro;
    std::vector<QString> testi;
    // The command opens a modal window, so the checks are queued before the press and run while
    // that window is active. modoVista is read there because it is 3 only while the window is
    // open.
    nelModale([&] {
        auto* d = dynamic_cast<TDlgOutTens*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        modoDurante = w.modoVista;
        // repaint paints at once, so the overlay is in the image before it is copied; the copy
        // keeps that frame after the dialog closes.
        w.PaintBox1->repaint();
        quadro = w.PaintBox1->immagine().copy();
        for (QLabel* l : d->righe) testi.push_back(l->text());
        // Accepting closes the modal window, which lets premi return.
        d->accept();
    });
    w.premi("MnRisulVediRis");
    EXPECT_EQ(modoDurante, 3);
    EXPECT_EQ(w.modoVista, 1);
    ASSERT_FALSE(quadro.isNull());

    int px, py;
    // The neutral axis in the outline's colour.
    for (double x : {-7.0, 0.0, 7.0}) {
        // punto3DAPixel maps section coordinates to paint box pixels, so the checks follow the
        // view's current scale and centre.
        w.fdc->punto3DAPixel(x, 0.0, 0.0, px, py);
        EXPECT_GT(pixelDi(quadro, px, py, 1, coloreLineeSez), 0) << x;
    }
    // The hatch below the axis only.
    w.fdc->punto3DAPixel(0.0, -15.0, 0.0, px, py);
    // y = -15 is in the middle of the shortened lower half. More than 5 of its 441 pixels must be
    // crimson, while the same box at y = 15 must have none.
    EXPECT_GT(pixelDi(quadro, px, py, 10, coloreCremisi()), 5);
    w.fdc->punto3DAPixel(0.0, 15.0, 0.0, px, py);
    EXPECT_EQ(pixelDi(quadro, px, py, 10, coloreCremisi()), 0);
    // Most shortened bar bright green, most stretched magenta.
    w.fdc->punto3DAPixel(-11.0, -26.0, 0.0, px, py);
    EXPECT_GT(pixelDi(quadro, px, py, 1, 0x00FF00), 0);
    w.fdc->punto3DAPixel(11.0, 26.0, 0.0, px, py);
    EXPECT_GT(pixelDi(quadro, px, py, 1, 0xFF00FF), 0);
    // The window: shortening x1000 shown positive.
    ASSERT_GE(testi.size(), 4u);
    EXPECT_EQ(testi[1], "Sezione parzializzata");
    bool epsc = false;
    for (const QString& s : testi) epsc = epsc || s == "epsc =   3.5000";
    EXPECT_TRUE(epsc);
}

TEST(VistaRisultati, ReportPictureIs750PixelsWideInPrintColours) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.resize(800, 600);
    w.avvia();
    // The screen colours and the box size are read before the picture is prepared. This lets the
    // test check that preparaImmagineSez puts them back and keeps the box's aspect ratio.
    const Colore sfondo = coloreSfondo, linee = coloreLineeSez;
    const int larghezza = w.PaintBox1->width(), altezza = w.PaintBox1->height();
    ASSERT_TRUE(w.outSez->preparaImmagineSez);
    const std::string file = w.outSez->preparaImmagineSez();
    EXPECT_EQ(file, w.cartellaProgramma + "imgSezione.bmp");
    QImage img(QString::fromStdString(file));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), 750);
    // This uses integer division. For example, a box 700 wide and 500 high gives 750 × 500 / 700 =
    // 535 rows.
    EXPECT_EQ(img.height(), 750 * altezza / larghezza);
    EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::white));
    // The screen colours and font are back.
    EXPECT_EQ(coloreSfondo, sfondo);
    EXPECT_EQ(coloreLineeSez, linee);
    EXPECT_EQ(w.fdc->dimFont(), 10);
}

// The lines of the results window for a stored record: text and colour.
std::vector<std::pair<QString, QColor>> righeFinestra(FinestraProva& w, const RisulSez2& res) {
    // salvaDef is not const, hence the cast. The labels are copied before the dialog goes out of
    // scope.
    EXPECT_TRUE(const_cast<RisulSez2&>(res).salvaDef(w.cartellaLavoro, "risult", "ris"));
    EXPECT_TRUE(registraRisultatiProva(w));
    EXPECT_EQ(w.outSez->caricaRisultati(), 1);
    w.outSez->esitoVerifiche();
    TDlgOutTens d(&w, w.outSez.get());
    d.show();
    std::vector<std::pair<QString, QColor>> out;
    // The colour is read from the label's WindowText palette role.
    for (QLabel* l : d.righe) out.emplace_back(l->text(), l->palette().color(QPalette::WindowText));
    d.close();
    return out;
}

// Both the text and the colour must match exactly, so the same line in another colour does not
// count. This is why "SLU Pressoflessione" can be checked as green and not red.
bool ha(const std::vector<std::pair<QString, QColor>>& righe, const char* testo, QColor colore) {
    for (const auto& [t, c] : righe)
        if (t == testo && c == colore) return true;
    return false;
}

TEST(VistaRisultati, ResultsWindowListsFailedChecksInRedAndSatisfiedInGreen) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    std::filesystem::create_directories(w.cartellaLavoro);
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    RisulSez2 sl;
    sl.metodo = 1;
    sl.combFless = 2;
    sl.esitoTensioni = 1;
    sl.esitoArmLong = -2;  // too much longitudinal steel
    sl.fattSicurezza = 1.5;
    sl.passoStaffe = 20;
    sl.nBracci = 2;
    auto righe = righeFinestra(w, sl);
    EXPECT_TRUE(ha(righe, "VERIFICHE NEGATIVE:", rosso));
    EXPECT_TRUE(ha(righe, "Armat. long. massima", rosso));
    EXPECT_TRUE(ha(righe, "VERIFICHE POSITIVE:", verde));
    EXPECT_TRUE(ha(righe, "SLU Pressoflessione", verde));
    EXPECT_FALSE(ha(righe, "SLU Pressoflessione", rosso));
    EXPECT_TRUE(ha(righe, "Res./Soll. = 1.5000", Qt::black));

    RisulSez2 ta;
    // Under allowable stresses the combination numbers are shown in parentheses, and an outcome of
    // 0 on the normal stresses puts that check in red.
    ta.metodo = 0;
    ta.combFless = 1;
    ta.esitoTensioni = 0;
    ta.combTaglio = 3;
    ta.tauMax = 4.5;
    righe = righeFinestra(w, ta);
    EXPECT_TRUE(ha(righe, "Tensioni normali (1)", Qt::black));
    EXPECT_TRUE(ha(righe, "Taglio (3)", Qt::black));
    EXPECT_TRUE(ha(righe, "Tensioni normali", rosso));
    EXPECT_FALSE(ha(righe, "Tensioni normali", verde));
}

// The shear of a member without shear reinforcement that exceeds its VRd is
// a failure ("Arm. long. a taglio" in red), never a satisfied "SLU Taglio".
TEST(VistaRisultati, ShearWithoutReinforcementThatFailsIsNotGreen) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    std::filesystem::create_directories(w.cartellaLavoro);
    const QColor rosso(255, 0, 0), verde(0, 128, 0);
    // datiArma is shared by both passes, and nonArmaTg is set again on each one. SCOPED_TRACE tags
    // each failure with the outcome.
    for (int esito : {0, 1}) {
        SCOPED_TRACE(esito);
        RisulSez2 sl;
        sl.metodo = 1;
        sl.combFless = 1;
        sl.fattSicurezza = 1.5;
        sl.combTaglio = 1;
        sl.esitoTaglioSenzaArm = static_cast<std::uint8_t>(esito);
        w.datiArma->nonArmaTg = 1;
        const auto righe = righeFinestra(w, sl);
        EXPECT_EQ(ha(righe, "Arm. long. a taglio", rosso), esito == 0);
        EXPECT_EQ(ha(righe, "Arm. long. a taglio", verde), esito == 1);
        EXPECT_EQ(ha(righe, "SLU Taglio", verde), esito == 1);
    }
}

TEST(VistaRisultati, StateOfTheSectionWithAVertexOnTheAxis) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    std::filesystem::create_directories(w.cartellaLavoro);
    const int n = w.formaSez->numVertici;
    struct Caso {
        int metodo;
        double primo, altri;
        const char* stato;
    } casi[] = {
        {1, 0.0, -0.002, "Sezione compressa"},  // limit states: one vertex at zero strain, the rest shortened
        {1, -0.002, 0.004, "Sezione parzializzata"}, {1, 0.001, 0.004, "Sezione tesa"},
        {0, 0.0, 30.0, "Sezione compressa"},  // allowable stresses: compression positive
        {0, -5.0, 30.0, "Sezione parzializzata"},    {0, -5.0, -1.0, "Sezione tesa"},
    };
    for (const Caso& c : casi) {
        RisulSez2 res;
        res.metodo = c.metodo;
        res.combFless = 1;
        res.numVerticiTens = n;
        // The first and last vertices get primo and the rest get altri. Under limit states, {0,
        // -0.002} has no positive strain, so the section is compressed. {-0.002, 0.004} has mixed
        // signs, so it is partialised. {0.001, 0.004} is all positive, so it is in tension. Under
        // allowable stresses the sign reads the other way: {-5, -1} is in tension.
        for (int i = 0; i < n; ++i) res.epsVertici[i] = i == 0 || i == n - 1 ? c.primo : c.altri;
        const auto righe = righeFinestra(w, res);
        EXPECT_TRUE(ha(righe, c.stato, Qt::black)) << c.metodo << " " << c.primo;
    }
}

TEST(VistaRisultati, ResultsWindowHelpOpensItsContext) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    TDlgOutTens d(&w, w.outSez.get());
    // The log is cleared so that only the help button's call is left to compare.
    w.registro.clear();
    d.ButtonHelp->click();
    EXPECT_EQ(w.registro, (std::vector<std::string>{"aiuto:119"}));
}

}  // namespace

// Under an American code the calculation checks the shear: the window does
// not call it not performed; a job whose shear was not reached still lists
// it as not performed.
TEST(VistaRisultati, AmericanShearCheckedIsNotListedAsNotPerformed) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    std::filesystem::create_directories(w.cartellaLavoro);
    w.datiOpzioni->norma = 108;
    w.sollSlu->conTaglio = 1;
    // The post-increment appends a combination and returns its index, the old count. That
    // combination carries a shear of 10000 and a moment of 5e5.
    const auto i = static_cast<std::size_t>(w.sollSlu->numComb++);
    w.sollSlu->ty[i] = 10000;
    w.sollSlu->mx[i] = 5e5;
    for (int comb : {1, 0}) {
        SCOPED_TRACE(comb);
        RisulSez2 sl;
        sl.metodo = 1;
        sl.combFless = 1;
        sl.fattSicurezza = 1.5;
        // With combTaglio 1 the shear counts as checked and is not listed. With combTaglio 0 it
        // appears under "VERIFICHE NON ESEGUITE:".
        sl.combTaglio = comb;
        sl.esitoTaglio = 1;
        sl.esitoTaglioSenzaArm = 1;
        const auto righe = righeFinestra(w, sl);
        EXPECT_EQ(ha(righe, "SLU Taglio", Qt::black), comb == 0);
        EXPECT_EQ(ha(righe, "VERIFICHE NON ESEGUITE:", Qt::black), comb == 0);
    }
}
