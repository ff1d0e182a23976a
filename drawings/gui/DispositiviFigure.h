#pragma once

#include <QFont>
#include <QPen>
#include <QPointF>
#include <vector>

#include "drawings/DispositivoFigure.h"

class FDCOGL;
class QPainter;

// The figures' screen interface on a window's OpenGL device. Texts are the
// outlines of a TrueType font drawn as lines, so they scale and turn with
// the drawing; their size is measured in units of the font's em.
class DispositivoFDCOGL : public DispositivoFigureOGL {
  public:
    explicit DispositivoFDCOGL(FDCOGL* fdc, const QString& font = QStringLiteral("Arial"));

    void impostaColorePenna(Colore c) override;
    void impostaStileLinea(int tipo, int spessore) override;
    void linea(double x1, double y1, double z1, double x2, double y2, double z2) override;
    void cerchio(double x, double y, double z, double r) override;
    void arco(double cx, double cy, double inizio, double fine, double r) override;
    void usaColoreTesto(Colore c) override;
    void misuraTesto3D(const std::string& testo, double& larghezza, double& altezza) override;
    void testo3D(double x, double y, double scala, double angoloGradi, const std::string& testo) override;
    void quadrilatero(const Punto3D& a, const Punto3D& b, const Punto3D& c, const Punto3D& d) override;

  private:
    FDCOGL* fdc;
    QFont font;
};

// The figures' paper on a QPainter (a printer's or an image's). Logical
// coordinates are the painter's; the pens and fonts selected are stacked.
class StampaQPainter : public SuperficieStampa {
  public:
    explicit StampaQPainter(QPainter* painter);

    void selezionaPenna(int stile, int spessore, Colore c) override;
    void ripristinaPenna() override;
    void impostaScalaTratteggio(double pixelPerUnita) override;
    void spostaA(int x, int y) override;
    void lineaA(int x, int y) override;
    void impostaPixel(int x, int y, Colore c) override;
    void ellisse(int left, int top, int right, int bottom) override;
    void arco(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
    void selezionaFont(const std::string& nome, int altezza, int inclinazione) override;
    void ripristinaFont() override;
    int altezzaCella() const override;
    int larghezzaMediaCarattere() const override;
    void sfondoTrasparente() override;
    void allineamentoTesto(int flags) override;
    void testo(int x, int y, const std::string& testo) override;

  private:
    struct FontSelezionato {
        QFont font;
        int inclinazione;
    };
    QPainter* p;
    std::vector<QPen> penne;
    std::vector<FontSelezionato> fonts;
    FontSelezionato fontCorrente;
    QPointF posizione;
    int allineamento = 0;
    double pixelPerUnitaTratteggio = 0.0;
};
