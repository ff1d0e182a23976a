#include "model/ContornoDimensioni.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "model/CampiForma.h"
#include "model/ControlloContorno.h"
#include "model/GeneratoriForma.h"

namespace {

constexpr int kChiaveContornoDiverso = 32804;

struct Punto {
    double x = 0.0;
    double y = 0.0;
};

// The points of the list less their mean.
std::vector<Punto> centrati(const DatiFormaSez& f) {
    const auto n = static_cast<std::size_t>(std::clamp(f.numVertici, 0, kSlotVertici));
    Punto medio;
    for (std::size_t i = 0; i < n; ++i) {
        medio.x += f.vertici[i].x / static_cast<double>(n);
        medio.y += f.vertici[i].y / static_cast<double>(n);
    }
    std::vector<Punto> p(n);
    for (std::size_t i = 0; i < n; ++i) p[i] = {f.vertici[i].x - medio.x, f.vertici[i].y - medio.y};
    return p;
}

// The turn (radians, counter-clockwise) that brings the centred points q
// nearest to p, vertex by vertex (least squares).
double giroMigliore(const std::vector<Punto>& p, const std::vector<Punto>& q) {
    double vettoriale = 0.0, scalare = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        vettoriale += q[i].x * p[i].y - q[i].y * p[i].x;
        scalare += q[i].x * p[i].x + q[i].y * p[i].y;
    }
    return std::atan2(vettoriale, scalare);
}

// The stored list is the generated one moved and turned, vertex by vertex
// within the gap allowed.
bool stessoContorno(const DatiFormaSez& salvato, const DatiFormaSez& generato) {
    if (salvato.numVertici != generato.numVertici) return false;
    const std::vector<Punto> p = centrati(salvato);
    const std::vector<Punto> q = centrati(generato);
    const double giro = giroMigliore(p, q);
    const double c = std::cos(giro), s = std::sin(giro);
    double misura = 0.0;
    for (const Punto& v : q) misura = std::max(misura, std::hypot(v.x, v.y));
    const double ammesso = kScartoContornoAssoluto + kScartoContornoRelativo * misura;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Punto r{c * q[i].x - s * q[i].y, s * q[i].x + c * q[i].y};
        // A gap that is no number is no agreement either.
        if (!(std::hypot(p[i].x - r.x, p[i].y - r.y) <= ammesso)) return false;
    }
    return true;
}

std::string dimensioneDetta(const std::string& nome, double valore) {
    return nome + " = " + formattaC("%.15g", valore);
}

// The values that generate the outline, as the section window names them
// (not the rotation: the outline is compared after any turn).
std::string elencoDimensioni(const DatiFormaSez& f) {
    std::string elenco;
    const auto aggiungi = [&elenco](const std::string& voce) { elenco += (elenco.empty() ? "" : ", ") + voce; };
    if (f.tipoForma == TipoForma::Poligonale || f.tipoForma == TipoForma::PoligonaleCava)
        aggiungi(nomeCampo(kChiaveNumeroLati) + " = " + std::to_string(f.numLati));
    for (const CampoForma& c : campiForma(f.tipoForma)) aggiungi(dimensioneDetta(nomeCampo(c.chiave), f.*c.membro));
    return elenco;
}

}  // namespace

std::string difettoContornoDimensioni(const DatiFormaSez& f) {
    if (f.tipoForma <= TipoForma::Generica || f.tipoForma > TipoForma::TRovescia || f.numVertici <= 0) return {};
    FormaSez generata(f);
    // Dimensions that generate no outline stand behind none.
    if (aggiornaForma(generata, false) == 1) {
        if (stessoContorno(f, generata)) return {};
        // Either way round it is the same section: a calculation turns a
        // counter-clockwise outline clockwise, and a job may hold one.
        invertiVerso(generata);
        if (stessoContorno(f, generata)) return {};
    }
    return leggiMessaggio(kChiaveContornoDiverso, elencoDimensioni(f).c_str());
}
