/*
 * Checks the clear distance between longitudinal bars against the least one allowed. Each bar's
 * diameter comes from its area through diametroDaArea, scaled from mm to cm. ravvicinate does the
 * single check: centre distance minus half the sum of the diameters, compared with
 * interferroMinimo less kTolleranzaNetta. barreRavvicinate runs that check on every pair of bars,
 * and barraRavvicinata runs it on one new bar against the bars already placed.
 * elencoBarreRavvicinate turns the pairs found into message text.
 */
#include "model/Interferro.h"

#include <algorithm>
#include <cmath>

#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "model/DatiArma.h"

namespace {

// The codes' own least clear distance (cm), whatever the diameters.
constexpr double kInterferroAssoluto = 2.0;
constexpr double kCmPerMm = 0.1;
constexpr int kChiaveCoppia = 32203;
constexpr int kChiaveAltre = 30788;

// diametroDaArea's result is read as mm; the 0.1 factor turns it into cm, the unit of the centres
// and of the other distances here.
double diametroCm(double area) {
    return kCmPerMm * diametroDaArea(area);
}

}  // namespace

double distanzaRegoleInterferro(const ValoriArma& regole) {
    return std::min(regole.distMinBarreLat, regole.distMinBarreStrati);
}

// For example, diameters 1.6 and 2.4 cm with a rules' distance of 1.0 give 2.4, the larger
// diameter; with a rules' distance of 3.0 they give 3.0.
double interferroMinimo(double diametroA, double diametroB, double distanzaRegole) {
    return std::max({diametroA, diametroB, kInterferroAssoluto, distanzaRegole});
}

namespace {

// The clear distance of two bars and whether it is below the least.
bool ravvicinate(PuntoSez a, double da, PuntoSez b, double db, double distanzaRegole, CoppiaRavvicinata& c) {
    // For example, centres 4 cm apart with diameters 1.6 and 2.0 give 4 - 1.8 = 2.2 cm of clear
    // distance.
    c.netta = std::hypot(b.x - a.x, b.y - a.y) - (da + db) / 2.0;
    c.minima = interferroMinimo(da, db, distanzaRegole);
    // A clear distance of 1.9995 against a least of 2.0 passes, since it is not below 1.999.
    return c.netta < c.minima - kTolleranzaNetta;
}

}  // namespace

std::vector<CoppiaRavvicinata> barreRavvicinate(std::span<const PuntoSez> centri, std::span<const double> aree,
                                                int n, double distanzaRegole) {
    // m is the smallest of n and the two span lengths, so i and j stay in range of both spans.
    const int m = std::min({n, static_cast<int>(centri.size()), static_cast<int>(aree.size())});
    std::vector<CoppiaRavvicinata> coppie;
    for (int i = 0; i < m; ++i) {
        // An area that is zero, negative or NaN fails the test, so that bar is skipped in every
        // pair.
        if (!(aree[i] > 0.0)) continue;
        for (int j = i + 1; j < m; ++j) {
            if (!(aree[j] > 0.0)) continue;
            CoppiaRavvicinata c{i, j};
            if (ravvicinate(centri[i], diametroCm(aree[i]), centri[j], diametroCm(aree[j]), distanzaRegole, c))
                coppie.push_back(c);
        }
    }
    return coppie;
}

bool barraRavvicinata(PuntoSez centro, double diametro, int n, std::span<const PuntoSez> centri,
                      std::span<const double> aree, double distanzaRegole, CoppiaRavvicinata& coppia) {
    const int m = std::min({n, static_cast<int>(centri.size()), static_cast<int>(aree.size())});
    bool trovata = false;
    for (int i = 0; i < m; ++i) {
        if (!(aree[i] > 0.0)) continue;
        CoppiaRavvicinata c{i, -1};
        if (!ravvicinate(centri[i], diametroCm(aree[i]), centro, diametro, distanzaRegole, c)) continue;
        // Keeps the smallest clear distance found; on a tie, the earlier bar stays.
        if (!trovata || c.netta < coppia.netta) coppia = c;
        trovata = true;
    }
    return trovata;
}

std::string elencoBarreRavvicinate(const std::vector<CoppiaRavvicinata>& coppie, std::size_t massimo) {
    std::string testo;
    for (std::size_t j = 0; j < coppie.size() && j < massimo; ++j) {
        if (!testo.empty()) testo += ", ";
        const CoppiaRavvicinata& c = coppie[j];
        const TestiConfronto t = testiConfronto(c.netta, c.minima);
        // Bars are shown 1-based, so pair (0, 2) reads as bars 1 and 3.
        testo += leggiMessaggio(kChiaveCoppia, c.a + 1, c.b + 1, t.a.c_str(), t.b.c_str());
    }
    // For example, 15 pairs with massimo 12 list 12 pairs and then the count 3.
    if (coppie.size() > massimo) testo += " " + leggiMessaggio(kChiaveAltre, int(coppie.size() - massimo));
    return testo;
}
