#include "model/SezioneConAli.h"

#include <algorithm>
#include <cmath>

#include "model/FormaSez.h"

namespace {

// Corners at right angles and points on a straight side: within this sine
// (or cosine) of the angle between the sides.
constexpr double kSenoTolleranza = 1e-6;
// Points closer than this (cm) are one point; a point farther than this from
// a line is off it.
constexpr double kDistanzaTolleranza = 1e-6;
constexpr int kAngoliTee = 8;
constexpr int kAngoliI = 12;

PuntoSez meno(PuntoSez a, PuntoSez b) {
    return {a.x - b.x, a.y - b.y};
}
PuntoSez piu(PuntoSez a, PuntoSez b) {
    return {a.x + b.x, a.y + b.y};
}
double vettoriale(PuntoSez a, PuntoSez b) {
    return a.x * b.y - a.y * b.x;
}
double scalare(PuntoSez a, PuntoSez b) {
    return a.x * b.x + a.y * b.y;
}
double lunghezza(PuntoSez a) {
    return std::hypot(a.x, a.y);
}

// The corners of the contour: the closing repeat, repeated points and points
// along a straight side left out.
std::vector<PuntoSez> angoli(std::span<const PuntoSez> contorno) {
    std::vector<PuntoSez> p;
    for (std::size_t i = 0; i + 1 < contorno.size(); ++i)
        if (p.empty() || lunghezza(meno(contorno[i], p.back())) > kDistanzaTolleranza) p.push_back(contorno[i]);
    while (p.size() > 1 && lunghezza(meno(p.front(), p.back())) <= kDistanzaTolleranza) p.pop_back();
    for (bool tolto = true; tolto && p.size() > 3;) {
        tolto = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const PuntoSez a = meno(p[i], p[(i + p.size() - 1) % p.size()]);
            const PuntoSez b = meno(p[(i + 1) % p.size()], p[i]);
            const bool diritto = std::fabs(vettoriale(a, b)) <= kSenoTolleranza * lunghezza(a) * lunghezza(b) &&
                                 scalare(a, b) > 0.0;
            if (diritto) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                tolto = true;
                break;
            }
        }
    }
    return p;
}

class Angoli {
  public:
    explicit Angoli(std::vector<PuntoSez> punti) : p(std::move(punti)) {
        double doppia = 0.0;
        for (int i = 0; i < n(); ++i) doppia += vettoriale(punto(i), punto(i + 1));
        verso = doppia > 0.0 ? 1.0 : -1.0;
    }
    int n() const { return static_cast<int>(p.size()); }
    PuntoSez punto(int i) const { return p[static_cast<std::size_t>(((i % n()) + n()) % n())]; }
    // Side i runs from corner i to corner i + 1.
    PuntoSez lato(int i) const { return meno(punto(i + 1), punto(i)); }
    bool retto(int i) const {
        const PuntoSez a = lato(i - 1), b = lato(i);
        return std::fabs(scalare(a, b)) <= kSenoTolleranza * lunghezza(a) * lunghezza(b);
    }
    // Corner i turns away from the inside (a re-entrant corner).
    bool rientrante(int i) const { return verso * vettoriale(lato(i - 1), lato(i)) < 0.0; }
    // Corner q lies on the line of side i.
    bool sullaRetta(int q, int i) const {
        const PuntoSez d = lato(i);
        return std::fabs(vettoriale(d, meno(punto(q), punto(i)))) <= kDistanzaTolleranza * lunghezza(d);
    }

  private:
    std::vector<PuntoSez> p;
    double verso = 1.0;
};

// A flange on the run of corners r1 (re-entrant), r1 + 1 .. r1 + 4 (out),
// r1 + 5 (re-entrant): its inner faces on one line, the web between them.
// Its thickness vector (from the inner face out) and its width.
bool ala(const Angoli& a, int r1, PuntoSez& spessore, double& larghezza) {
    const int r2 = r1 + 5;
    if (!a.sullaRetta(r2, r1) || !(scalare(meno(a.punto(r1), a.punto(r2)), a.lato(r1)) > 0.0)) return false;
    spessore = a.lato(r1 + 1);
    larghezza = lunghezza(a.lato(r1 + 2));
    return true;
}

std::optional<SezioneConAli> tee(const Angoli& a) {
    for (int r1 = 0; r1 < kAngoliTee; ++r1) {
        const int r2 = r1 + 5;
        bool schema = true;
        for (int k = 0; k < kAngoliTee; ++k) schema = schema && a.rientrante(r1 + k) == (k == 0 || k == 5);
        if (!schema) continue;
        PuntoSez e;
        double larghezza = 0.0;
        if (!ala(a, r1, e, larghezza)) return std::nullopt;
        SezioneConAli s;
        s.rettangoloAnima = {a.punto(r2 + 2), piu(a.punto(r1), e), piu(a.punto(r2), e), a.punto(r2 + 1),
                             a.punto(r2 + 2)};
        s.anima = lunghezza(a.lato(r2 + 1));
        s.altezza = lunghezza(meno(s.rettangoloAnima[1], s.rettangoloAnima[0]));
        s.ali = {{larghezza, lunghezza(e)}};
        return s;
    }
    return std::nullopt;
}

std::optional<SezioneConAli> sezioneI(const Angoli& a) {
    for (int r = 0; r < kAngoliI; ++r) {
        bool schema = true;
        for (int k = 0; k < kAngoliI; ++k)
            schema = schema && a.rientrante(r + k) == (k == 0 || k == 1 || k == 6 || k == 7);
        if (!schema) continue;
        PuntoSez e1, e2;
        double l1 = 0.0, l2 = 0.0;
        if (!ala(a, r + 1, e1, l1) || !ala(a, r + 7, e2, l2)) return std::nullopt;
        SezioneConAli s;
        s.rettangoloAnima = {piu(a.punto(r), e2), piu(a.punto(r + 1), e1), piu(a.punto(r + 6), e1),
                             piu(a.punto(r + 7), e2), piu(a.punto(r), e2)};
        s.anima = lunghezza(meno(a.punto(r + 6), a.punto(r + 1)));
        s.altezza = lunghezza(meno(s.rettangoloAnima[1], s.rettangoloAnima[0]));
        s.ali = {{l1, lunghezza(e1)}, {l2, lunghezza(e2)}};
        return s;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SezioneConAli> sezioneConAli(std::span<const PuntoSez> contorno) {
    const Angoli a(angoli(contorno));
    if (a.n() != kAngoliTee && a.n() != kAngoliI) return std::nullopt;
    for (int i = 0; i < a.n(); ++i)
        if (!a.retto(i)) return std::nullopt;
    return a.n() == kAngoliTee ? tee(a) : sezioneI(a);
}

std::optional<SezioneConAli> sezioneConAli(const FormaSez& f) {
    const int tipo = f.tipoForma;
    if (tipo != TipoForma::Generica && tipo != TipoForma::SezT && tipo != TipoForma::SezI &&
        tipo != TipoForma::TRovescia)
        return std::nullopt;
    if (f.numLati < 3 || f.numLati + 1 > f.numVertici || f.numVertici > static_cast<int>(f.vertici.size()))
        return std::nullopt;
    // A free outline with holes is no plain tee or I.
    if (f.numVertici > f.numLati + 1) return std::nullopt;
    return sezioneConAli(std::span<const PuntoSez>(f.vertici.data(), static_cast<std::size_t>(f.numLati) + 1));
}
