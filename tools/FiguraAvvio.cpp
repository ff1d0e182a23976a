// Draws the program's picture (splash and About box): a reinforced-concrete
// section with its stirrup and bars, its dimensions and the program's name.
// Run once to write resources/bitmaps/SPLASH.png:
//   cmake --build build --target quarvo_figura_avvio
//   QT_QPA_PLATFORM=offscreen build/quarvo_figura_avvio resources/bitmaps/SPLASH.png

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int kLarghezza = 301;
constexpr int kAltezza = 249;

// A dimension line with its ticks and its text, horizontal or vertical.
void quota(QPainter& p, QPointF a, QPointF b, const QString& testo, bool verticale) {
    p.setPen(QPen(QColor(40, 70, 120), 1.0));
    p.drawLine(a, b);
    const QPointF t(3, -3);
    p.drawLine(a - t, a + t);
    p.drawLine(b - t, b + t);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    p.setFont(f);
    const QPointF c = (a + b) / 2;
    if (verticale) {
        p.save();
        p.translate(c.x() - 4, c.y());
        p.rotate(-90);
        p.drawText(QRectF(-30, -14, 60, 12), Qt::AlignCenter, testo);
        p.restore();
    } else {
        p.drawText(QRectF(c.x() - 30, c.y() + 2, 60, 12), Qt::AlignCenter, testo);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s figura.png\n", argv[0]);
        return 2;
    }
    QImage img(kLarghezza, kAltezza, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Background: pale blue to white, a thin frame.
    QLinearGradient sfondo(0, 0, 0, kAltezza);
    sfondo.setColorAt(0, QColor(226, 236, 248));
    sfondo.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(img.rect(), sfondo);
    p.setPen(QPen(QColor(40, 70, 120), 2));
    p.drawRect(QRectF(1, 1, kLarghezza - 2, kAltezza - 2));

    // The section: a 30 x 50 rectangle at 2.6 px per cm.
    const double s = 2.6;
    const QRectF sezione(150 - 15 * s, 22, 30 * s, 50 * s);
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(QColor(196, 196, 190));
    p.drawRect(sezione);
    // Concrete grain.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 160, 152));
    for (int i = 0; i < 60; ++i) {
        const double x = sezione.left() + 4 + (i * 37 % 71) / 71.0 * (sezione.width() - 8);
        const double y = sezione.top() + 4 + (i * 53 % 97) / 97.0 * (sezione.height() - 8);
        p.drawEllipse(QPointF(x, y), 1.0 + (i % 3) * 0.4, 0.8 + (i % 2) * 0.5);
    }

    // The stirrup, with rounded corners and its hook.
    const double c = 2.8 * s;
    const QRectF staffa = sezione.adjusted(c, c, -c, -c);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 30, 30), 2.2));
    p.drawRoundedRect(staffa, 7, 7);
    p.drawLine(staffa.topLeft() + QPointF(6, 2), staffa.topLeft() + QPointF(14, 10));
    p.drawLine(staffa.topLeft() + QPointF(2, 6), staffa.topLeft() + QPointF(10, 14));

    // The bars: four of 20 mm at the corners, two of 16 mm on each long side.
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(30, 30, 30));
    // Drawn a little larger than to scale, to be seen.
    const double r20 = 1.6 * s, r16 = 1.3 * s;
    const QRectF linea = staffa.adjusted(r20 + 2.0, r20 + 2.0, -r20 - 2.0, -r20 - 2.0);
    for (const QPointF& v : {linea.topLeft(), linea.topRight(), linea.bottomLeft(), linea.bottomRight()})
        p.drawEllipse(v, r20, r20);
    for (int k = 1; k <= 2; ++k) {
        const double y = linea.top() + k * linea.height() / 3;
        p.drawEllipse(QPointF(linea.left(), y), r16, r16);
        p.drawEllipse(QPointF(linea.right(), y), r16, r16);
    }

    // Dimensions.
    quota(p, QPointF(sezione.left(), sezione.bottom() + 8), QPointF(sezione.right(), sezione.bottom() + 8),
          QStringLiteral("30"), false);
    quota(p, QPointF(sezione.left() - 10, sezione.top()), QPointF(sezione.left() - 10, sezione.bottom()),
          QStringLiteral("50"), true);

    // Neutral axis, dashed across the section.
    p.setPen(QPen(QColor(20, 90, 170), 1.2, Qt::DashLine));
    p.drawLine(QPointF(sezione.left() - 26, sezione.top() + 38), QPointF(sezione.right() + 26, sezione.top() + 78));

    // The name and what it is for.
    QFont nome(QStringLiteral("DejaVu Serif"));
    nome.setBold(true);
    nome.setPixelSize(34);
    p.setFont(nome);
    p.setPen(QColor(25, 50, 100));
    p.drawText(QRectF(0, 176, kLarghezza, 40), Qt::AlignCenter, QStringLiteral("Quarvo"));
    QFont sotto(QStringLiteral("DejaVu Sans"));
    sotto.setPixelSize(12);
    p.setFont(sotto);
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRectF(0, 214, kLarghezza, 20), Qt::AlignCenter,
               QString::fromUtf8("Sezioni in cemento armato"));
    p.end();
    return img.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
