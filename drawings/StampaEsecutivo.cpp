/*
 * Maps logical page coordinates to device pixels for printing. MappaPagina holds the single scale
 * and the flip of y. SuperficieMappata passes every drawing call on to the wrapped device surface
 * after sending points, pen widths, the hatch scale and font heights through that mapping. Sizes
 * read back from the device are divided by the scale to return to logical units.
 */
#include "drawings/StampaEsecutivo.h"

#include <algorithm>
#include <cmath>

MappaPagina::MappaPagina(int larghezzaVista, int altezzaVista, int larghezzaFinestra, int altezzaFinestra)
    : scala(0.0), altezzaVista(altezzaVista) {
    // If either window size is not positive, the scale stays 0: every point then maps to x 0 and y
    // altezzaVista, and every length to 0. Example: a 2000x1000 viewport and a 400x100 window give
    // min(5, 10) = 5, so logical y 100 lands at 1000 - 500 = 500.
    if (larghezzaFinestra > 0 && altezzaFinestra > 0)
        scala = std::min(double(larghezzaVista) / larghezzaFinestra, double(altezzaVista) / altezzaFinestra);
}

int MappaPagina::x(int logico) const { return int(std::lround(logico * scala)); }
int MappaPagina::y(int logico) const { return altezzaVista - int(std::lround(logico * scala)); }
int MappaPagina::lunghezza(int logica) const { return int(std::lround(logica * scala)); }

void SuperficieMappata::selezionaPenna(int stile, int spessore, Colore c) {
    d.selezionaPenna(stile, m.lunghezza(spessore), c);
}
void SuperficieMappata::ripristinaPenna() { d.ripristinaPenna(); }
void SuperficieMappata::impostaScalaTratteggio(double logichePerUnita) {
    d.impostaScalaTratteggio(logichePerUnita * m.scala);
}
void SuperficieMappata::spostaA(int x, int y) { d.spostaA(m.x(x), m.y(y)); }
void SuperficieMappata::lineaA(int x, int y) { d.lineaA(m.x(x), m.y(y)); }
void SuperficieMappata::impostaPixel(int x, int y, Colore c) { d.impostaPixel(m.x(x), m.y(y), c); }

// The lower logical edge becomes the lower device edge: top and bottom swap.
void SuperficieMappata::ellisse(int left, int top, int right, int bottom) {
    d.ellisse(m.x(left), m.y(bottom), m.x(right), m.y(top));
}
void SuperficieMappata::arco(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    d.arco(m.x(left), m.y(bottom), m.x(right), m.y(top), m.x(x1), m.y(y1), m.x(x2), m.y(y2));
}

void SuperficieMappata::selezionaFont(const std::string& nome, int altezza, int inclinazione) {
    // A negative height keeps its sign and only its size is scaled.
    d.selezionaFont(nome, altezza < 0 ? -m.lunghezza(-altezza) : m.lunghezza(altezza), inclinazione);
}
void SuperficieMappata::ripristinaFont() { d.ripristinaFont(); }
int SuperficieMappata::altezzaCella() const {
    // Divides back into logical units; with a zero scale it returns 0 instead of dividing by it.
    return m.scala > 0.0 ? int(std::lround(d.altezzaCella() / m.scala)) : 0;
}
int SuperficieMappata::larghezzaMediaCarattere() const {
    return m.scala > 0.0 ? int(std::lround(d.larghezzaMediaCarattere() / m.scala)) : 0;
}
void SuperficieMappata::sfondoTrasparente() { d.sfondoTrasparente(); }
void SuperficieMappata::allineamentoTesto(int flags) { d.allineamentoTesto(flags); }
void SuperficieMappata::testo(int x, int y, const std::string& t) { d.testo(m.x(x), m.y(y), t); }
