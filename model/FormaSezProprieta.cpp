// Area properties and rigid moves of the outline.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/FormaSez.h"
#include "model/GeometriaContorno.h"

namespace {

// Sides whose two ends both lie closer than this are the same side (bridges).
constexpr double kTolleranzaPonte = 0.1;

bool vicini(const PuntoSez& a, const PuntoSez& b) {
    return std::hypot(a.x - b.x, a.y - b.y) < kTolleranzaPonte;
}

bool stessoLato(const PuntoSez& a1, const PuntoSez& a2, const PuntoSez& b1, const PuntoSez& b2) {
    return (vicini(a1, b1) && vicini(a2, b2)) || (vicini(a1, b2) && vicini(a2, b1));
}

double lunghezza(const PuntoSez& a, const PuntoSez& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool tondo(int tipo) {
    return tipo == TipoForma::Circolare || tipo == TipoForma::CircolareCava;
}

}  // namespace

void FormaSez::calcCaratteristiche() {
    using std::numbers::pi;
    EllisseInerzia e;
    calcEllisseInerzia(vertici.data(), std::clamp(numVertici, 0, kSlotVertici), e, ellisse.data(),
                       kPassiEllisse);
    area = e.inerzie.area;
    xG = e.inerzie.xG;
    yG = e.inerzie.yG;
    Ixi = e.inerzie.Ixi;
    Ieta = e.inerzie.Ieta;
    alfaPrinc = e.inerzie.alfa;
    std::copy(std::begin(e.estremi), std::end(e.estremi), estremiAssi.begin());
    if (tipoForma == TipoForma::Circolare) area = pi * base * base;
    if (tipoForma == TipoForma::CircolareCava)
        area = pi * (base * base - (base - spessore) * (base - spessore));
}

double FormaSez::calcArea() const {
    using std::numbers::pi;
    if (tipoForma == TipoForma::Circolare) return pi * base * base;
    if (tipoForma == TipoForma::CircolareCava)
        return pi * (base * base - (base - spessore) * (base - spessore));
    if (tipoForma == TipoForma::Rettangolare) return base * altezza;
    double somma = 0.0;
    const int n = std::min(numVertici, kSlotVertici);
    for (int i = 0; i + 1 < n; ++i)
        somma += (vertici[i + 1].x * vertici[i].y - vertici[i].x * vertici[i + 1].y) / 2.0;
    return std::fabs(somma);
}

// A side joining the same two points as an earlier side is a bridge crossed
// back: it takes its length off again.
double FormaSez::calcPerimetro() const {
    if (numVertici <= 0) return 0.0;
    if (tondo(tipoForma)) return 2.0 * std::numbers::pi * base;
    const int n = std::min(numVertici, kSlotVertici);
    double p = 0.0;
    for (int k = 1; k < n; ++k) {
        bool ripetuto = false;
        for (int j = 1; j < k && !ripetuto; ++j)
            ripetuto = stessoLato(vertici[k - 1], vertici[k], vertici[j - 1], vertici[j]);
        p += ripetuto ? -lunghezza(vertici[k - 1], vertici[k]) : lunghezza(vertici[k - 1], vertici[k]);
    }
    return p;
}

int FormaSez::ruota(double gradi) {
    const double angolo = -gradi * std::numbers::pi / 180.0;
    const int n = std::clamp(numVertici, 0, kSlotVertici);
    for (int i = 0; i < n; ++i)
        ruotaPunto(vertici[i].x, vertici[i].y, 0.0, 0.0, angolo, vertici[i].x, vertici[i].y);
    return numVertici;
}

void FormaSez::centraSuBaricentro() {
    const int n = std::clamp(numVertici, 0, kSlotVertici);
    if (n == 0) return;
    double a = 0.0, x = 0.0, y = 0.0;
    calcAreaBaricentro(vertici.data(), n, a, x, y);
    for (int i = 0; i < n; ++i) {
        vertici[i].x -= x;
        vertici[i].y -= y;
    }
}

// The sign is that of ruota: a turn of 30 degrees brings the base to 30
// degrees, so a direction at 30 degrees runs along it.
double FormaSez::angoloNormalizzato() const {
    const double gradiRad = std::numbers::pi / 180.0;
    return std::atan(std::tan(rotazione * gradiRad)) / gradiRad;
}
