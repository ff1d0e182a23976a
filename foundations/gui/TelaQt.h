#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "foundations/Tela.h"

class QPainter;

// The canvas of a paint box: draws at once on an image that the widget shows.
// Lines leave out their last pixel and the inverting pen flips the pixels it
// covers, as the Windows canvas does, so rubber bands erase themselves.
class TelaQt : public Tela {
  public:
    // The image must outlive the canvas; the widget (optional) is repainted after each stroke.
    explicit TelaQt(QImage* immagine, QWidget* widget = nullptr);

    RettangoloPixel rettangoloClient() const override;

    void impostaColorePenna(Colore c) override { penna = c; }
    Colore colorePenna() const override { return penna; }
    void impostaStilePenna(int stile) override { stilePenna = stile; }
    void impostaSpessorePenna(int pixel) override { spessore = pixel; }
    void impostaModoPenna(ModoPenna m) override { modo = m; }
    ModoPenna modoPenna() const override { return modo; }

    void impostaColorePennello(Colore c) override { pennello = c; }
    void impostaStilePennello(int stile) override { stilePennello = stile; }
    void impostaSfondoTrasparente(bool t) override { trasparente = t; }

    void impostaFont(const FontTela& f) override { font = f; }
    void impostaColoreFont(Colore c) override { coloreFontAttuale = c; }
    Colore coloreFont() const override { return coloreFontAttuale; }
    void impostaAllineamentoTesto(int flags) override { allineamento = flags; }
    int altezzaCellaFont() const override;
    int larghezzaMediaFont() const override;

    void spostaA(int x, int y) override { posizione = {x, y}; }
    void lineaA(int x, int y) override;
    PuntoPixel posizionePenna() const override { return posizione; }
    void ellisse(int left, int top, int right, int bottom) override;
    void testo(int x, int y, const std::string& testo) override;

    // The whole image in one colour.
    void riempi(Colore c);

    static QColor qcolore(Colore c);
    QFont qfont() const;

  private:
    void preparaPittore(QPainter& p) const;
    void aggiorna();

    QImage* immagine;
    QPointer<QWidget> widget;
    Colore penna = 0;
    int stilePenna = StilePenna::Continua;
    int spessore = 1;
    ModoPenna modo = ModoPenna::Copia;
    Colore pennello = 0xFFFFFF;
    int stilePennello = StilePennello::Pieno;
    bool trasparente = false;
    FontTela font{"Arial", 8, 0, 1};
    Colore coloreFontAttuale = 0;
    int allineamento = AllineaTesto::Alto | AllineaTesto::Sinistra;
    PuntoPixel posizione;
};
