/*
 * Test doubles that record drawing calls instead of drawing: DispositivoRegistra stands in for the
 * screen device of the figures and CartaRegistra for a printed page. Each primitive call appends
 * an Op to ops, stamped with the state current at that moment, such as the colour, pen style and
 * width, or text alignment. The state calls only update that state, and di uses soloDi to pick out
 * the ops of one kind.
 */
#pragma once

#include <string>
#include <vector>

#include "drawings/DispositivoFigure.h"

// The recorded operations of one kind.
template <class Op>
std::vector<Op> soloDi(const std::vector<Op>& ops, const std::string& tipo) {
    // The matches keep their order in ops.
    std::vector<Op> r;
    for (const Op& o : ops)
        if (o.tipo == tipo) r.push_back(o);
    return r;
}

// The screen device of the figures, recorded: every primitive with the
// colour it would take (the last pen or text colour set).
class DispositivoRegistra : public DispositivoFigureOGL {
  public:
    struct Op {
        std::string tipo;  // "linea", "cerchio", "arco", "testo"
        Colore colore;
        // The call's arguments in order; slots the primitive does not use are zero.
        double v[6];
        std::string testo;
    };

    void impostaColorePenna(Colore c) override {
        // Pen and text colour share this field, but only pen changes are counted in cambiPenna.
        colore = c;
        ++cambiPenna;
    }
    void impostaStileLinea(int t, int s) override {
        // Kept for checks, but not copied into any op.
        tipoLinea = t;
        spessore = s;
    }
    void linea(double x1, double y1, double z1, double x2, double y2, double z2) override {
        ops.push_back({"linea", colore, {x1, y1, z1, x2, y2, z2}, {}});
    }
    void cerchio(double x, double y, double z, double r) override {
        ops.push_back({"cerchio", colore, {x, y, z, r, 0, 0}, {}});
    }
    void arco(double cx, double cy, double a, double b, double r) override {
        ops.push_back({"arco", colore, {cx, cy, a, b, r, 0}, {}});
    }
    void usaColoreTesto(Colore c) override { colore = c; }
    // Every character 0.6 wide, the font 1.0 high.
    void misuraTesto3D(const std::string& t, double& w, double& h) override {
        // For example, "40" measures 1.2 wide and 1.0 high.
        w = 0.6 * double(t.size());
        h = 1.0;
    }
    void testo3D(double x, double y, double scala, double angoloGradi, const std::string& t) override {
        // v[2] holds the scale and v[3] the angle in degrees.
        ops.push_back({"testo", colore, {x, y, scala, angoloGradi, 0, 0}, t});
    }
    // Recorded by its first and third corners and their depth.
    void quadrilatero(const Punto3D& a, const Punto3D&, const Punto3D& c, const Punto3D&) override {
        // The second and fourth corners are dropped: v is a.x, a.y, c.x, c.y, a.z.
        ops.push_back({"quadrilatero", colore, {a.x, a.y, c.x, c.y, a.z, 0}, {}});
    }

    std::vector<Op> di(const std::string& tipo) const { return soloDi(ops, tipo); }

    std::vector<Op> ops;
    // A primitive drawn before any colour call carries this value.
    Colore colore = 0x123456;
    int cambiPenna = 0;
    // Both stay -1 until impostaStileLinea is called.
    int tipoLinea = -1;
    int spessore = -1;
};

// A printed page, recorded. The selected font's cell height is its height
// and its average character width half of it.
class CartaRegistra : public SuperficieStampa {
  public:
    struct Op {
        std::string tipo;  // "linea", "pixel", "ellisse", "arco", "testo"
        int stile, spessore;
        Colore colore;
        int v[8];
        std::string testo;
        int allineamento;
    };

    void selezionaPenna(int s, int w, Colore c) override {
        stile = s;
        spessore = w;
        colore = c;
        // Incremented on each select and decremented on each restore, so balanced pairs leave it
        // at zero.
        ++penneAperte;
    }
    void ripristinaPenna() override { --penneAperte; }
    void spostaA(int x, int y) override {
        // Only moves the current point; lineaA records a segment from it, then moves to its own
        // end, so consecutive calls chain.
        px = x;
        py = y;
    }
    void lineaA(int x, int y) override {
        ops.push_back({"linea", stile, spessore, colore, {px, py, x, y}, {}, 0});
        px = x;
        py = y;
    }
    // A pixel carries its own colour, with style and width 0, whatever the pen.
    void impostaPixel(int x, int y, Colore c) override { ops.push_back({"pixel", 0, 0, c, {x, y}, {}, 0}); }
    void ellisse(int l, int t, int r, int b) override {
        ops.push_back({"ellisse", stile, spessore, colore, {l, t, r, b}, {}, 0});
    }
    void arco(int l, int t, int r, int b, int x1, int y1, int x2, int y2) override {
        ops.push_back({"arco", stile, spessore, colore, {l, t, r, b, x1, y1, x2, y2}, {}, 0});
    }
    void selezionaFont(const std::string& nome, int altezza, int inclinazione) override {
        nomeFont = nome;
        // This height is returned as the cell height, and half of it as the average width: 150
        // gives 75.
        altezzaFont = altezza;
        inclinazioneFont = inclinazione;
    }
    void ripristinaFont() override {}
    int altezzaCella() const override { return altezzaFont; }
    int larghezzaMediaCarattere() const override { return altezzaFont / 2; }
    // Never reset once set.
    void sfondoTrasparente() override { trasparente = true; }
    void allineamentoTesto(int f) override { allineamento = f; }
    void testo(int x, int y, const std::string& t) override {
        // Takes the alignment and pen last set.
        ops.push_back({"testo", stile, spessore, colore, {x, y}, t, allineamento});
    }

    std::vector<Op> di(const std::string& tipo) const { return soloDi(ops, tipo); }

    std::vector<Op> ops;
    // px and py start at 0, so a lineaA without a prior spostaA starts at the origin.
    int stile = 0, spessore = 0, px = 0, py = 0, allineamento = 0, penneAperte = 0;
    Colore colore = 0;
    std::string nomeFont;
    int altezzaFont = 0, inclinazioneFont = 0;
    bool trasparente = false;
};
