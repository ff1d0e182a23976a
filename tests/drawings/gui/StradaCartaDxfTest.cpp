// The construction drawing on paper and in CAD as the user gets it: printed
// through the window's print command to a PDF file and read from the PDF's
// own drawing operators; written by the window's DXF command through the real
// save dialog and read back with dxflib and with ezdxf; the page preview and
// the print layout dialog reached from the window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QToolBar>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "drawings/QuotaOGL.h"
#include "drawings/gui/DispositiviFigure.h"
#include "drawings/gui/StampaQt.h"
#include "foundations/Cp1252.h"
#include "foundations/gui/StampantePredefinita.h"
#include "frame/gui/TDlgRotOrig.h"
#include "foundations/gui/Testo.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/drawings/gui/DisegnoEsecutivoProva.h"
#include "platform/gui/Percorsi.h"

namespace fs = std::filesystem;

namespace {

// What a page of a PDF written by Qt draws: strokes with their colour, width
// and dash pattern, and texts with the transform they are written under, all
// in the page's device pixels (y downwards).
struct PaginaPdf {
    struct Tratto {
        QString colore;
        double larghezza = 0;
        std::vector<double> trattini;
        std::vector<QPointF> punti;
    };
    struct Testo {
        double a, b, c, d, e, f;  // the transform (a, b: the baseline's direction)
        double corpo;             // font size
        double tx = 0, ty = 0;    // the first move of the text (Td), in text units
        bool spostato = false;
        // The device x of a glyph point at height gy above the baseline (the
        // text space is flipped: y downwards).
        double x(double gy) const { return a * tx + c * (-(gy + ty)) + e; }
    };
    std::vector<Tratto> tratti;
    std::vector<Testo> testi;
    double pixelPerPunto = 0;  // from the page's own transform

    explicit PaginaPdf(const QByteArray& flusso) {
        QString testo = QString::fromLatin1(flusso);
        testo.replace('[', " [ ").replace(']', " ] ");
        const QStringList parole = testo.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        std::vector<double> numeri;
        Tratto corrente;
        std::vector<double> matrice;
        bool inTrattini = false;
        std::vector<double> trattini;
        for (const QString& p : parole) {
            bool numero = false;
            const double v = p.toDouble(&numero);
            if (numero) {
                (inTrattini ? trattini : numeri).push_back(v);
                continue;
            }
            if (p == "[") {
                inTrattini = true;
                trattini.clear();
                continue;
            }
            if (p == "]") {
                inTrattini = false;
                continue;
            }
            if (p == "cm" && numeri.size() >= 6) {
                matrice.assign(numeri.end() - 6, numeri.end());
                if (std::abs(matrice[0]) < 0.5 && std::abs(matrice[1]) < 0.5 && pixelPerPunto == 0)
                    pixelPerPunto = 1.0 / std::abs(matrice[0]);  // the page: points per device pixel
            } else if (p == "SCN" && numeri.size() >= 3) {
                corrente.colore = QString("%1 %2 %3").arg(numeri[numeri.size() - 3]).arg(numeri[numeri.size() - 2])
                                      .arg(numeri.back());
            } else if (p == "w" && !numeri.empty()) {
                corrente.larghezza = numeri.back();
            } else if (p == "d") {
                corrente.trattini = trattini;
            } else if (p == "m" && numeri.size() >= 2) {
                corrente.punti = {QPointF(numeri[numeri.size() - 2], numeri.back())};
            } else if (p == "l" && numeri.size() >= 2) {
                corrente.punti.push_back(QPointF(numeri[numeri.size() - 2], numeri.back()));
            } else if (p == "S") {
                if (corrente.punti.size() >= 2) tratti.push_back(corrente);
                corrente.punti.clear();
            } else if (p == "Tf" && !numeri.empty() && matrice.size() == 6 &&
                       std::abs(matrice[0]) + std::abs(matrice[1]) > 0.5) {
                testi.push_back(
                    {matrice[0], matrice[1], matrice[2], matrice[3], matrice[4], matrice[5], numeri.back()});
            } else if (p == "Td" && numeri.size() >= 2 && !testi.empty() && !testi.back().spostato) {
                testi.back().tx = numeri[numeri.size() - 2];
                testi.back().ty = numeri.back();
                testi.back().spostato = true;
            }
            numeri.clear();
        }
    }
};

// The page of the first stream that draws something.
PaginaPdf paginaStampata(const QString& pdf) {
    QFile file(pdf);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
    for (const QByteArray& s : flussiPdf(file.readAll()))
        if (s.contains(" l\n") && s.contains(" cm")) return PaginaPdf(s);
    ADD_FAILURE() << "no page drawn";
    return PaginaPdf(QByteArray());
}

struct StradaCarta : DisegnoEsecutivo {
    // Prints the drawing through the window's print command to a PDF file on A4.
    PaginaPdf stampa() {
        const QString pdf = QString::fromStdString(t.file("carta.pdf"));
        EXPECT_TRUE(stampaInPdf(pdf));
        for (const auto& b : r.boxes) ADD_FAILURE() << b.chiave << " " << b.testo;
        return paginaStampata(pdf);
    }
};

// Vertical dimension texts in the system font read upwards on the paper, as
// on screen, and stand beside the concrete outline, never across it.
TEST_F(StradaCarta, RotatedTextsReadAsOnScreenAndStayOffTheOutline) {
    l.datiCad->tipoFont = 1;
    l.datiCad->nomeFont = "Arial";
    l.datiCad->stampaColori = 1;
    // The outline alone prints red and solid (the leaders of its colour are dashed).
    l.datiCad->coloriSchermo = {0x0000FF, 0, 0, 0, 0, 0};
    const PaginaPdf p = stampa();
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (const auto& s : p.tratti) {
        if (s.colore != "1 0 0" || !s.trattini.empty()) continue;
        for (const QPointF& q : s.punti) {
            xmin = std::min(xmin, q.x());
            xmax = std::max(xmax, q.x());
            ymin = std::min(ymin, q.y());
            ymax = std::max(ymax, q.y());
        }
    }
    ASSERT_LT(xmin, xmax) << "the outline was printed";
    int verticali = 0;
    for (const auto& s : p.testi) {
        if (std::abs(s.a) > 0.1) continue;  // not turned a quarter
        ++verticali;
        // Device y runs downwards: a text that reads upwards has its baseline towards -y.
        EXPECT_LT(s.b, -0.5) << "a text reads from top to bottom at x " << s.e << ", y " << s.f;
        // Its ink: dimension texts are digits, which stand on the baseline and
        // reach about three quarters of the font's size above it.
        const double gx1 = std::min(s.x(-0.05 * s.corpo), s.x(0.75 * s.corpo));
        const double gx2 = std::max(s.x(-0.05 * s.corpo), s.x(0.75 * s.corpo));
        const double y = s.b * s.tx + s.f;
        const bool accanto = y >= ymin && y <= ymax + 1.0;
        if (accanto) {
            EXPECT_TRUE(gx2 <= xmin || gx1 >= xmax)
                << "a vertical text from x " << gx1 << " to " << gx2 << " crosses the outline from " << xmin << " to "
                << xmax;
        }
    }
    EXPECT_GE(verticali, 1) << "the section's height is dimensioned along its side";
}

// Dashed leaders keep their pattern at the drawing's scale (the pattern of
// the DXF line type, 0.25 x 15 drawing units a dash: 1.875 mm at 1:20), and no
// line is printed narrower than a point unless it is a hairline, which every
// viewer draws one pixel wide at any zoom.
TEST_F(StradaCarta, DashesKeepTheirPatternAndThinLinesAreHairlines) {
    const PaginaPdf p = stampa();
    ASSERT_GT(p.pixelPerPunto, 0.0);
    const double mmPerPixel = 25.4 / 72.0 / p.pixelPerPunto;
    const double atteso = 0.25 * 15.0 / l.datiCad->scala * 10.0;  // mm on the paper
    int tratteggiati = 0;
    for (const auto& s : p.tratti) {
        EXPECT_TRUE(s.larghezza == 0.0 || s.larghezza >= p.pixelPerPunto - 0.01)
            << "a line " << s.larghezza * mmPerPixel << " mm wide";
        if (s.trattini.empty()) continue;
        ++tratteggiati;
        ASSERT_EQ(s.trattini.size(), 2u);
        const double unita = std::max(1.0, s.larghezza);  // Qt counts a pattern in pen widths
        EXPECT_NEAR(s.trattini[0] * unita * mmPerPixel, atteso, atteso * 0.05);
        EXPECT_NEAR(s.trattini[1] * unita * mmPerPixel, atteso, atteso * 0.05);
    }
    EXPECT_GT(tratteggiati, 0) << "the leaders are dashed";
}

// A pen narrower than a point prints as a hairline (width 0), which printers
// and PDF viewers draw one pixel wide at any zoom; a wider one keeps its width.
TEST(CartaPdf, PensNarrowerThanAPointAreHairlines) {
    TestCartella t;
    const QString pdf = QString::fromStdString(t.file("penne.pdf"));
    int punto = 0;
    {
        QPrinter s(QPrinter::HighResolution);
        s.setOutputFormat(QPrinter::PdfFormat);
        s.setOutputFileName(pdf);
        s.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&s);
        StampaQPainter carta(&p);
        punto = int(std::ceil(s.logicalDpiX() / 72.0));
        for (int spessore : {1, 2, punto - 1, punto, 3 * punto}) {
            carta.selezionaPenna(0, spessore, 0);
            carta.spostaA(100, 100 * spessore);
            carta.lineaA(2000, 100 * spessore);
            carta.ripristinaPenna();
        }
    }
    std::vector<double> larghezze;
    for (const auto& s : paginaStampata(pdf).tratti) larghezze.push_back(s.larghezza);
    EXPECT_EQ(larghezze, (std::vector<double>{0, 0, 0, double(punto), 3.0 * punto}));
}

// Without a printer the page preview shows an A4 page of the PDF printer;
// with one, that printer's page.
TEST_F(StradaCarta, PreviewWorksWithoutAPrinter) {
    const std::unique_ptr<QPrinter> sistema = dcStampantePredefinita();
    bool anteprima = false;
    std::string etichetta;
    ASSERT_TRUE(nellaFinestra([&](TDlgCadEsecOGL& f) {
        f.barre->voce("MnCadFileAnte")->trigger();
        anteprima = f.barre->voce("ToolButtonCadFineAnte")->isEnabled() && !f.barre->voce("MnCadFileAnte")->isEnabled();
        for (const ElemBase* e = l.disegno->testiBordo->primo; e != nullptr; e = e->successivo)
            etichetta = static_cast<const QuotaOGL*>(e)->testo;
        f.barre->voce("MnCadFileFineAnte")->trigger();
    }));
    EXPECT_FALSE(r.mostrata(29901));
    EXPECT_TRUE(anteprima);
    int larghezza = 0, altezza = 0;
    ASSERT_EQ(std::sscanf(etichetta.c_str(), "Area stampabile %dx%d mm", &larghezza, &altezza), 2) << etichetta;
    if (sistema) {
        const AreaPagina a = areaPagina(*sistema);
        EXPECT_EQ(larghezza, a.larghezzaMm);
        EXPECT_EQ(altezza, a.altezzaMm);
    } else {
        EXPECT_GE(larghezza, 180);
        EXPECT_LE(larghezza, 210);
        EXPECT_GE(altezza, 260);
        EXPECT_LE(altezza, 297);
    }
}

// The print layout dialog has its item in the Options menu and on the tool
// bar, between the drawing options and the printer set-up, and opens in
// front of the drawing's window.
TEST_F(StradaCarta, PrintLayoutItemOpensItsDialogOverTheWindow) {
    QStringList menu;
    bool pulsante = false;
    QWidget* padre = nullptr;
    QString titolo;
    const bool vista = nellaFinestra([&](TDlgCadEsecOGL& f) {
        if (auto* opzioni = f.findChild<QMenu*>("MnCadOpz"))
            for (QAction* a : opzioni->actions()) menu << a->objectName();
        for (QToolBar* b : f.findChildren<QToolBar*>()) {
            const QList<QAction*> azioni = b->actions();
            const auto conf = std::find(azioni.begin(), azioni.end(), f.barre->voce("ToolCadOpzConf"));
            pulsante = pulsante ||
                       (conf != azioni.end() && conf + 1 != azioni.end() && *(conf + 1) == f.barre->voce("ToolCadRotOrig"));
        }
        QTimer::singleShot(50, [&] {
            auto* d = dynamic_cast<TDlgRotOrig*>(QApplication::activeModalWidget());
            if (d == nullptr) return;
            padre = d->parentWidget();
            titolo = d->windowTitle();
            d->reject();
        });
        f.barre->voce("ToolCadRotOrig")->trigger();
        EXPECT_EQ(padre, &f);
    });
    ASSERT_TRUE(vista);
    EXPECT_EQ(menu, (QStringList{"MnCadOpzConf", "MnCadOpzRotOrig", "MnCadOpzImpStam"}));
    EXPECT_TRUE(pulsante);
    EXPECT_EQ(titolo, QString("Opzioni stampa diretta"));
}

struct Ezdxf {
    bool eseguito = false;
    std::map<std::string, std::vector<std::string>> righe;  // first word -> the rest of each line
    std::string uscita;
};

// Reads the file with ezdxf: recover and audit must find nothing; prints the
// code page, units, extents, the box of every line and circle, each text, and
// for each dimension the text height a reader draws from its style alone and
// from its overrides, and the one of the header's dimension variables.
Ezdxf leggiConEzdxf(const std::string& file) {
    static const char* const script = R"(
import sys
try:
    import ezdxf
    from ezdxf import recover
except ImportError:
    sys.exit(77)
doc, auditor = recover.readfile(sys.argv[1])
problemi = auditor.errors + auditor.fixes
verifica = doc.audit()
problemi += verifica.errors + verifica.fixes
for p in problemi:
    print("PROBLEMA", p.code, p.message)
print("CODEPAGE", doc.header.get("$DWGCODEPAGE", ""))
print("ENCODING", doc.encoding)
print("INSUNITS", doc.header.get("$INSUNITS", -1))
a = doc.header.get("$EXTMIN", (0, 0, 0))
b = doc.header.get("$EXTMAX", (0, 0, 0))
print("EXT", a[0], a[1], b[0], b[1])
msp = doc.modelspace()
for e in msp.query("LINE"):
    print("PUNTO", e.dxf.start[0], e.dxf.start[1])
    print("PUNTO", e.dxf.end[0], e.dxf.end[1])
for e in msp.query("CIRCLE"):
    print("PUNTO", e.dxf.center[0] - e.dxf.radius, e.dxf.center[1] - e.dxf.radius)
    print("PUNTO", e.dxf.center[0] + e.dxf.radius, e.dxf.center[1] + e.dxf.radius)
for e in msp.query("TEXT"):
    print("TESTO", e.dxf.text)
for d in msp.query("DIMENSION"):
    print("TESTOQUOTA", d.dxf.get("text", ""))
for d in msp.query("DIMENSION"):
    stile = doc.dimstyles.get(d.dxf.dimstyle)
    o = d.override()
    print("QUOTA", stile.dxf.dimtxt * stile.dxf.get("dimscale", 1.0), o.get("dimtxt") * o.get("dimscale"))
print("VARIABILI", doc.header.get("$DIMTXT", 0) * doc.header.get("$DIMSCALE", 0))
sys.exit(1 if problemi else 0)
)";
    Ezdxf e;
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PYTHONIOENCODING", "utf-8");
        p.setProcessEnvironment(env);
        p.start(python, {"-c", script, qsPercorso(file)});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() == 77) continue;
        e.eseguito = true;
        e.uscita = p.readAllStandardOutput().toStdString() + p.readAllStandardError().toStdString();
        if (p.exitCode() != 0) ADD_FAILURE() << "ezdxf: " << e.uscita;
        break;
    }
    std::istringstream in(e.uscita);
    for (std::string riga; std::getline(in, riga);) {
        const std::size_t spazio = riga.find(' ');
        e.righe[riga.substr(0, spazio)].push_back(spazio == std::string::npos ? "" : riga.substr(spazio + 1));
    }
    return e;
}

// A job named in Italian or German letters: the legend on screen and in the
// DXF shows the name, the DXF save dialog proposes "<name>.dxf" in the job's
// work folder, and the file (DXF 2000 in code page 1252, in centimetres, with
// its extents) reads back the same in dxflib and ezdxf, its dimensions at the
// program's text height whether a reader takes the overrides or the styles.
TEST_F(StradaCarta, JobNamesReachLegendDxfAndItsSaveDialog) {
    struct Caso {
        const char* nome;    // the file name (UTF-8)
        const char* titolo;  // the legend's title as Windows-1252 text
    };
    const Caso casi[] = {{"trave perch\u00E9 1", "Trave perch\xE9 1"},
                         {"tr\u00E4ger \u00FCber Stra\u00DFe", "Tr\xE4ger \xFC" "ber Stra\xDF" "e"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        r.boxes.clear();
        // Saved under the name as the user does, then calculated.
        l.percorsoSalva = t.file(std::string(c.nome) + ".qvo");
        ASSERT_EQ(l.salvaConNome(0), 1);
        ASSERT_EQ(l.nomeLavoro, c.nome);
        r.rispostaPredefinita = Id::No;
        ASSERT_EQ(eseguiCalcolo(l), 1);
        r.boxes.clear();

        QString cartellaMostrata, nomeMostrato;
        QStringList testiSchermo;
        std::vector<std::string> testiQuote;  // of the figures written as DXF dimensions, in order
        l.salvaVero = true;
        l.nelDialogo = [&](QFileDialog& d) {
            cartellaMostrata = d.directory().absolutePath();
            if (auto* campo = d.findChild<QLineEdit*>("fileNameEdit")) nomeMostrato = campo->text();
            static_cast<QDialog&>(d).accept();  // the file dialog's own accept, as its Save button
        };
        const bool vista = nellaFinestra([&](TDlgCadEsecOGL& f) {
            // The texts as the screen's text outlines write them.
            for (const ElemBase* e = l.disegno->listaQuote()->primo; e != nullptr; e = e->successivo) {
                const auto* q = static_cast<const QuotaOGL*>(e);
                testiSchermo << qs(q->testo);
                double k;
                if (QuotaOGL::offsetQuotaDxf(q->tipo, 1.0, k)) testiQuote.push_back(utf8DaCp1252(testoDxf(q->testo)));
            }
            f.barre->voce("MnCadFileDxf")->trigger();
        });
        l.salvaVero = false;
        ASSERT_TRUE(vista);
        EXPECT_TRUE(l.boxDelDialogo.empty()) << l.boxDelDialogo.front();
        for (const auto& b : r.boxes) ADD_FAILURE() << b.chiave << " " << b.testo;
        const QString nomeQt = QString::fromUtf8(c.nome);
        EXPECT_TRUE(testiSchermo.contains(nomeQt.left(1).toUpper() + nomeQt.mid(1))) << testiSchermo.join('|').toStdString();
        EXPECT_EQ(cartellaMostrata, QDir(qsPercorso(l.cartellaLavoro)).absolutePath());
        EXPECT_EQ(nomeMostrato, nomeQt + ".dxf");
        const std::string dxf = l.cartellaLavoro + c.nome + ".dxf";
        ASSERT_TRUE(fs::exists(dxf));

        LetturaDxf x;
        ASSERT_TRUE(x.leggi(dxf));
        EXPECT_EQ(x.variabile("$ACADVER"), std::vector<std::string>{"AC1015"});
        EXPECT_EQ(x.variabile("$DWGCODEPAGE"), std::vector<std::string>{"ANSI_1252"});
        EXPECT_EQ(x.variabile("$INSUNITS"), std::vector<std::string>{"5"});
        const std::vector<std::string> emin = x.variabile("$EXTMIN"), emax = x.variabile("$EXTMAX");
        ASSERT_EQ(emin.size(), 3u);
        ASSERT_EQ(emax.size(), 3u);
        for (const DL_LineData& d : x.linee) {
            EXPECT_GE(std::min(d.x1, d.x2), std::stod(emin[0]) - 1e-6);
            EXPECT_LE(std::max(d.x1, d.x2), std::stod(emax[0]) + 1e-6);
            EXPECT_GE(std::min(d.y1, d.y2), std::stod(emin[1]) - 1e-6);
            EXPECT_LE(std::max(d.y1, d.y2), std::stod(emax[1]) + 1e-6);
        }
        bool titoloDxf = false;
        for (const DL_TextData& d : x.testi) titoloDxf = titoloDxf || d.text == c.titolo;
        EXPECT_TRUE(titoloDxf) << "the legend's title in code page 1252";

        const Ezdxf e = leggiConEzdxf(dxf);
        if (!e.eseguito) {
            const char* ci = std::getenv("CI");
            if (ci != nullptr && std::string(ci) == "true") FAIL() << "ezdxf is missing";
            GTEST_SKIP() << "no Python 3 with ezdxf";
        }
        EXPECT_EQ(e.righe.count("PROBLEMA"), 0u) << e.uscita;
        EXPECT_EQ(e.righe.at("CODEPAGE"), std::vector<std::string>{"ANSI_1252"});
        EXPECT_EQ(e.righe.at("ENCODING"), std::vector<std::string>{"cp1252"});
        EXPECT_EQ(e.righe.at("INSUNITS"), std::vector<std::string>{"5"});
        double a0, a1, b0, b1;
        ASSERT_EQ(std::sscanf(e.righe.at("EXT").at(0).c_str(), "%lf %lf %lf %lf", &a0, &a1, &b0, &b1), 4);
        double px0 = 1e9, py0 = 1e9, px1 = -1e9, py1 = -1e9;
        for (const std::string& p : e.righe.at("PUNTO")) {
            double px, py;
            ASSERT_EQ(std::sscanf(p.c_str(), "%lf %lf", &px, &py), 2);
            px0 = std::min(px0, px), py0 = std::min(py0, py), px1 = std::max(px1, px), py1 = std::max(py1, py);
        }
        EXPECT_LE(a0, px0 + 1e-6);
        EXPECT_LE(a1, py0 + 1e-6);
        EXPECT_GE(b0, px1 - 1e-6);
        EXPECT_GE(b1, py1 - 1e-6);
        const std::vector<std::string>& testi = e.righe.at("TESTO");
        EXPECT_NE(std::find(testi.begin(), testi.end(), utf8DaCp1252(c.titolo)), testi.end()) << e.uscita;
        // Every dimension carries the text the screen shows (the outline's
        // 60 and 30 too), never one left for the reader to format.
        ASSERT_FALSE(testiQuote.empty());
        EXPECT_EQ(e.righe.at("TESTOQUOTA"), testiQuote);
        // The dimensions' text height of the drawing (its options' height at its scale).
        const double h = l.datiCad->altezzaTestoQuote * l.datiCad->scala * 0.1;
        ASSERT_FALSE(e.righe.at("QUOTA").empty());
        for (const std::string& q : e.righe.at("QUOTA")) {
            double stile, sostituita;
            ASSERT_EQ(std::sscanf(q.c_str(), "%lf %lf", &stile, &sostituita), 2);
            EXPECT_NEAR(sostituita, h, 1e-4) << q;
            EXPECT_NEAR(stile, h, 1e-4) << "a reader that ignores the overrides: " << q;
        }
        EXPECT_NEAR(std::stod(e.righe.at("VARIABILI").at(0)), h, 1e-4);
    }
}

}  // namespace
