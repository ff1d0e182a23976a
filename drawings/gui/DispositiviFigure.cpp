/*
 * Adapts the figures' drawing calls to two Qt-based targets. DispositivoFDCOGL forwards lines,
 * circles and quads to an FDCOGL and draws text as a font's outlines, flattened into line
 * segments. StampaQPainter draws on a QPainter. It keeps stacks of pens and fonts, a current point
 * shared by spostaA and lineaA, and an alignment and a dash scale that must be set before the
 * calls that use them. selezionaPenna and ripristinaPenna pair up as push and pop, and
 * selezionaFont and ripristinaFont do the same.
 */
#include "drawings/gui/DispositiviFigure.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "drawings/TipiLinea.h"
#include "foundations/Tela.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/Testo.h"

namespace {

// Texts are outlined at this pixel size and scaled down to em units.
constexpr double kDimensioneContorno = 100.0;
constexpr double kPuntiPerPollice = 72.0;

// Colore holds red in the low byte, then green, then blue. For example, 0x0000FF gives pure red.
QColor coloreQt(Colore c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Any style not listed draws solid.
Qt::PenStyle stileQt(int stile) {
    switch (stile) {
        case StilePenna::Tratteggio: return Qt::DashLine;
        case StilePenna::Punti: return Qt::DotLine;
        case StilePenna::TrattoPunto: return Qt::DashDotLine;
        case StilePenna::TrattoPuntoPunto: return Qt::DashDotDotLine;
        case StilePenna::Nessuna: return Qt::NoPen;
        default: return Qt::SolidLine;
    }
}

}  // namespace

// ---------------------------------------------------------------- screen

DispositivoFDCOGL::DispositivoFDCOGL(FDCOGL* fdc, const QString& nomeFont) : fdc(fdc), font(nomeFont) {
    // Outlines are taken at 100 pixels, so measures divided by 100 are in em units. For example,
    // an advance of 250 pixels gives 2.5.
    font.setPixelSize(int(kDimensioneContorno));
}

void DispositivoFDCOGL::impostaColorePenna(Colore c) { fdc->impostaColorePenna(c); }
void DispositivoFDCOGL::impostaStileLinea(int tipo, int spessore) { fdc->impostaStileLinea(tipo, spessore); }
void DispositivoFDCOGL::linea(double x1, double y1, double z1, double x2, double y2, double z2) {
    fdc->linea(x1, y1, z1, x2, y2, z2);
}
void DispositivoFDCOGL::cerchio(double x, double y, double z, double r) { fdc->cerchio(x, y, z, r); }
void DispositivoFDCOGL::arco(double cx, double cy, double inizio, double fine, double r) {
    fdc->arco(cx, cy, inizio, fine, r);
}
void DispositivoFDCOGL::usaColoreTesto(Colore c) { fdc->usaColoreTesto(c); }

void DispositivoFDCOGL::misuraTesto3D(const std::string& testo, double& larghezza, double& altezza) {
    const QFontMetricsF m(font);
    larghezza = m.horizontalAdvance(qs(testo)) / kDimensioneContorno;
    altezza = (m.ascent() + m.descent()) / kDimensioneContorno;
}

void DispositivoFDCOGL::testo3D(double x, double y, double scala, double angoloGradi, const std::string& testo) {
    if (testo.empty()) return;
    const QFontMetricsF m(font);
    QPainterPath contorno;
    // The outline is placed with its baseline at the origin.
    contorno.addText(0, 0, font, qs(testo));
    const double a = angoloGradi * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    // Outline points have y downwards from the baseline; the text's lower
    // left corner is the bottom of its descent.
    auto punto = [&](const QPointF& q, double& px, double& py) {
        const double u = q.x() / kDimensioneContorno * scala;
        // Offsetting by the descent puts v = 0 at the bottom of the descent. A baseline point with
        // a descent of 21 pixels gets v = 0.21 × scala. The u, v pair is then turned by the angle
        // about (x, y).
        const double v = (m.descent() - q.y()) / kDimensioneContorno * scala;
        px = x + u * c - v * s;
        py = y + u * s + v * c;
    };
    // Each subpath is drawn as a chain of segments between consecutive polygon points.
    for (const QPolygonF& poligono : contorno.toSubpathPolygons()) {
        for (int i = 0; i + 1 < poligono.size(); ++i) {
            double ax, ay, bx, by;
            punto(poligono[i], ax, ay);
            punto(poligono[i + 1], bx, by);
            fdc->linea(ax, ay, 0.0, bx, by, 0.0);
        }
    }
}

void DispositivoFDCOGL::quadrilatero(const Punto3D& a, const Punto3D& b, const Punto3D& c, const Punto3D& d) {
    fdc->quadrilatero(a, b, c, d);
}

// ----------------------------------------------------------------- paper

StampaQPainter::StampaQPainter(QPainter* painter) : p(painter), fontCorrente{painter->font(), 0} {}

void StampaQPainter::selezionaPenna(int stile, int spessore, Colore c) {
    // The pen being replaced is stacked so that ripristinaPenna can bring it back.
    penne.push_back(p->pen());
    QPen penna(coloreQt(c));
    penna.setStyle(stileQt(stile));
    // A pen narrower than a point is a hairline (width 0): printers and PDF
    // viewers draw it one device pixel wide at every zoom, where a line of a
    // few printer pixels would vanish on a reduced page.
    const double pixelPerPunto = p->device() != nullptr ? p->device()->logicalDpiX() / kPuntiPerPollice : 1.0;
    // At 600 dpi one point is 8.33 pixels. A width of 5 therefore becomes a hairline, and a width
    // of 10 stays 10.
    penna.setWidth(spessore >= pixelPerPunto ? spessore : 0);
    const std::vector<double> schema = schemaTipoLinea(static_cast<std::uint8_t>(stile));
    // With no pattern, or no dash scale set yet, the Qt style from stileQt stays in use. Each
    // entry becomes pixels with a floor of 1, then is divided by the pen width. For example, 2
    // units at 3 pixels per unit with width 2 gives 3.
    if (!schema.empty() && pixelPerUnitaTratteggio > 0.0) {
        // Qt counts a pattern in pen widths (a hairline's is one pixel).
        const double larghezza = std::max(1, penna.width());
        QList<qreal> tratti;
        for (double s : schema) tratti << std::max(1.0, std::abs(s) * pixelPerUnitaTratteggio) / larghezza;
        penna.setDashPattern(tratti);
    }
    p->setPen(penna);
}

void StampaQPainter::impostaScalaTratteggio(double pixelPerUnita) { pixelPerUnitaTratteggio = pixelPerUnita; }

void StampaQPainter::ripristinaPenna() {
    // An unbalanced restore falls back to a black solid pen.
    if (penne.empty()) {
        p->setPen(QPen(Qt::black));
        return;
    }
    p->setPen(penne.back());
    penne.pop_back();
}

// spostaA only stores the point. Each lineaA draws from it and moves it, so repeated calls trace a
// polyline.
void StampaQPainter::spostaA(int x, int y) { posizione = QPointF(x, y); }

void StampaQPainter::lineaA(int x, int y) {
    const QPointF fine(x, y);
    p->drawLine(posizione, fine);
    posizione = fine;
}

void StampaQPainter::impostaPixel(int x, int y, Colore c) {
    const QPen prima = p->pen();
    // The pixel is drawn with a hairline pen, and the previous pen is restored afterwards.
    p->setPen(QPen(coloreQt(c), 0));
    p->drawPoint(x, y);
    p->setPen(prima);
}

void StampaQPainter::ellisse(int left, int top, int right, int bottom) {
    p->drawEllipse(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized());
}

void StampaQPainter::arco(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    const QRectF r = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    const QPointF c = r.center();
    // Qt's angles run counter-clockwise as seen on the page (y downwards).
    const double inizio = std::atan2(-(y1 - c.y()), x1 - c.x()) * 180.0 / std::numbers::pi;
    const double fine = std::atan2(-(y2 - c.y()), x2 - c.x()) * 180.0 / std::numbers::pi;
    double ampiezza = fine - inizio;
    while (ampiezza <= 0.0) ampiezza += 360.0;
    p->drawArc(r, int(std::lround(inizio * 16)), int(std::lround(ampiezza * 16)));
}

void StampaQPainter::selezionaFont(const std::string& nome, int altezza, int inclinazione) {
    fonts.push_back(fontCorrente);
    QFont f(qs(nome));
    // The height is kept at least 1 pixel. The slant is stored with the font for testo.
    f.setPixelSize(std::max(1, altezza));
    fontCorrente = {f, inclinazione};
    p->setFont(f);
}

void StampaQPainter::ripristinaFont() {
    // Restoring with an empty stack changes nothing.
    if (fonts.empty()) return;
    fontCorrente = fonts.back();
    fonts.pop_back();
    p->setFont(fontCorrente.font);
}

int StampaQPainter::altezzaCella() const { return QFontMetrics(fontCorrente.font).height(); }
int StampaQPainter::larghezzaMediaCarattere() const { return QFontMetrics(fontCorrente.font).averageCharWidth(); }
void StampaQPainter::sfondoTrasparente() { p->setBackgroundMode(Qt::TransparentMode); }
void StampaQPainter::allineamentoTesto(int flags) { allineamento = flags; }

void StampaQPainter::testo(int x, int y, const std::string& testo) {
    const QString t = qs(testo);
    const QFontMetricsF m(fontCorrente.font);
    double dx = 0.0;
    const int orizzontale = allineamento & AllineaTesto::MaskOrizzontale;
    if (orizzontale == AllineaTesto::Centro)
        dx = -m.horizontalAdvance(t) / 2.0;
    else if (orizzontale == AllineaTesto::Destra)
        dx = -m.horizontalAdvance(t);
    // drawText places the baseline at dy. Ascent puts the text's top at y, 0 puts the baseline
    // there, and minus the descent puts the bottom there.
    double dy = m.ascent();  // top
    const int verticale = allineamento & AllineaTesto::MaskVerticale;
    if (verticale == AllineaTesto::LineaBase)
        dy = 0.0;
    else if (verticale == AllineaTesto::Basso)
        dy = -m.descent();
    // The offsets apply in the turned frame. inclinazione is in tenths of a degree
    // counter-clockwise on the page, so 900 runs the text upward. save and restore leave the
    // painter's transform unchanged.
    p->save();
    p->translate(x, y);
    p->rotate(-fontCorrente.inclinazione / 10.0);
    p->drawText(QPointF(dx, dy), t);
    p->restore();
}
