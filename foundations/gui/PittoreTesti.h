#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>

// Makes the images of many texts of one font, as OpenGL takes them (rows
// from the bottom up, the descent below the baseline kept in the image's
// text "discesa"), each the image a painter of its own on an image of the
// text's advance and the font's height would give. One painter on one
// scratch image serves them all: starting a painter costs more than the text.
// Not to be shared between threads: each thread its own, with its own font.
class PittoreTesti {
  public:
    explicit PittoreTesti(const QFont& font);
    ~PittoreTesti();
    PittoreTesti(const PittoreTesti&) = delete;
    PittoreTesti& operator=(const PittoreTesti&) = delete;

    QImage immagine(const QString& testo, const QColor& colore);

  private:
    QFont font;
    QFontMetrics metriche;
    int ascesa, discesa, altezza;
    QString testoDiscesa;
    QImage lavagna;
    std::unique_ptr<QPainter> pittore;
};
