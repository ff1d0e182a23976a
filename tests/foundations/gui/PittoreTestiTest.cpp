#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <string>

#include "foundations/gui/PittoreTesti.h"

namespace {

// The image of a text made the plain way: an image of the text's advance and
// the font's height, a painter of its own, then turned upside down.
QImage testoSemplice(const QFont& f, const QString& testo, const QColor& colore) {
    const QFontMetrics m(f);
    QImage img(std::max(1, m.horizontalAdvance(testo)), std::max(1, m.ascent() + m.descent()),
               QImage::Format_RGBA8888);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setFont(f);
        p.setPen(colore);
        p.drawText(0, m.ascent(), testo);
    }
    return img.mirrored(false, true);
}

// One painter for many texts gives each the image a painter of its own
// gives: a wide text before a narrow one leaves nothing in it, a glyph past
// the advance (italic) is cut at the image's edge, a text wider than any
// before makes room, and the descent rides along.
TEST(PittoreTesti, EachTextIsTheImageOfAPainterOfItsOwn) {
    const QString testi[] = {QStringLiteral("S4999 (N=-1234.5\u00B0)"), QStringLiteral("1"), QStringLiteral("ff"),
                             QString(), QStringLiteral("Wj"),
                             QStringLiteral("Mx = 123456789012345678901234567890 kNm, My = -98765.4321"),
                             QStringLiteral("-0.5")};
    const QColor colori[] = {Qt::red, QColor(0, 128, 255), Qt::white};
    for (const bool corsivo : {false, true})
        for (const int punti : {8, 14}) {
            QFont f(QStringLiteral("Arial"));
            f.setPointSize(punti);
            f.setItalic(corsivo);
            f.setBold(corsivo);
            f.setStyleStrategy(QFont::NoAntialias);
            PittoreTesti pittore(f);
            int k = 0;
            for (const QString& t : testi) {
                const QColor& c = colori[k++ % 3];
                const QImage atteso = testoSemplice(f, t, c);
                const QImage visto = pittore.immagine(t, c);
                EXPECT_EQ(visto, atteso) << t.toStdString() << " " << punti << (corsivo ? " italic" : "");
                EXPECT_EQ(visto.text(QStringLiteral("discesa")), QString::number(QFontMetrics(f).descent()));
            }
        }
}

}  // namespace
