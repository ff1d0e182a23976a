/*
 * Overrides the drawing calls of Tela by storing state instead of painting, so tests of the
 * drawing devices can check what was drawn. The setters only update public fields. lineaA, ellisse
 * and testo each append a record to tratti, ellissi or scritte, copying the pen, brush or font
 * state current at that moment. A test therefore sets the state first, draws, then inspects the
 * vectors or testi(). azzera clears the records but keeps every setting, including the pen
 * position.
 */
#pragma once

#include <string>
#include <vector>

#include "foundations/Tela.h"

// A canvas that records what is drawn on it, with the pen and font state of
// each stroke, for tests of the drawing devices without a display.
class TelaProva : public Tela {
  public:
    // The client rectangle is fixed at construction with its origin at 0,0; 400 by 300 applies
    // when a test gives no size.
    explicit TelaProva(int larghezza = 400, int altezza = 300) : rettangolo{0, 0, larghezza, altezza} {}

    // One segment from lineaA, with the pen colour, style and mode copied at the call; the pen
    // width set by impostaSpessorePenna is not recorded.
    struct Tratto {
        PuntoPixel da, a;
        Colore colore;
        int stile;
        ModoPenna modo;
    };
    // Keeps a full copy of the font, so later impostaFont calls do not change what an earlier text
    // is checked against.
    struct Scritta {
        PuntoPixel punto;
        std::string testo;
        Colore colore;
        int allineamento;
        bool trasparente;
        FontTela font;
    };
    // The box holds l, t, r, b exactly as passed, in that order.
    struct Ellisse {
        RettangoloPixel box;
        Colore penna;
        Colore pennello;
        int stilePennello;
    };

    RettangoloPixel rettangoloClient() const override { return rettangolo; }

    void impostaColorePenna(Colore c) override { penna = c; }
    Colore colorePenna() const override { return penna; }
    void impostaStilePenna(int s) override { stile = s; }
    void impostaSpessorePenna(int p) override { spessore = p; }
    void impostaModoPenna(ModoPenna m) override { modo = m; }
    ModoPenna modoPenna() const override { return modo; }
    void impostaColorePennello(Colore c) override { pennello = c; }
    void impostaStilePennello(int s) override { stilePennello = s; }
    void impostaSfondoTrasparente(bool t) override { trasparente = t; }
    void impostaFont(const FontTela& f) override { font = f; }
    void impostaColoreFont(Colore c) override { coloreFontAttuale = c; }
    Colore coloreFont() const override { return coloreFontAttuale; }
    void impostaAllineamentoTesto(int f) override { allineamento = f; }
    // The cell is the height asked for (cellaFont when set), the average character half of it.
    int altezzaCellaFont() const override { return cellaFont > 0 ? cellaFont : font.altezzaCella; }
    // With no override, a font cell of 20 gives an average width of 10; for an odd cell the
    // integer division drops the half.
    int larghezzaMediaFont() const override { return mediaFont > 0 ? mediaFont : altezzaCellaFont() / 2; }
    void spostaA(int x, int y) override { posizione = {x, y}; }
    // Each segment starts where the previous one ended, so a polyline needs one spostaA followed
    // by successive lineaA calls.
    void lineaA(int x, int y) override {
        tratti.push_back({posizione, {x, y}, penna, stile, modo});
        posizione = {x, y};
    }
    PuntoPixel posizionePenna() const override { return posizione; }
    void ellisse(int l, int t, int r, int b) override {
        ellissi.push_back({{l, t, r, b}, penna, pennello, stilePennello});
    }
    void testo(int x, int y, const std::string& t) override {
        scritte.push_back({{x, y}, t, coloreFontAttuale, allineamento, trasparente, font});
    }

    // The texts written, in order.
    std::vector<std::string> testi() const {
        std::vector<std::string> out;
        for (const auto& s : scritte) out.push_back(s.testo);
        return out;
    }
    void azzera() {
        tratti.clear();
        scritte.clear();
        ellissi.clear();
    }

    RettangoloPixel rettangolo;
    Colore penna = 0;
    int stile = 0;
    int spessore = 1;
    ModoPenna modo = ModoPenna::Copia;
    // The brush starts white (0xFFFFFF) while the pen and font colours start at 0.
    Colore pennello = 0xFFFFFF;
    int stilePennello = 0;
    bool trasparente = false;
    FontTela font;
    Colore coloreFontAttuale = 0;
    int allineamento = 0;
    PuntoPixel posizione;
    int cellaFont = 0;  // metrics of the font, when a test gives them
    int mediaFont = 0;

    std::vector<Tratto> tratti;
    std::vector<Scritta> scritte;
    std::vector<Ellisse> ellissi;
};
