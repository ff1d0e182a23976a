#include "engine/BracciStaffe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/FormaSez.h"

namespace {

// A direction within 45 degrees of the base (or of its opposite) acts along the base.
constexpr double kAngoloLimiteBase = 45.0;
constexpr double kAngoloLimiteBaseOpposta = 135.0;
constexpr int kBracciStaffa = 2;
constexpr int kSpilliMinimoNumero = 0;
constexpr int kSpilliDistanzaMassima = 1;

bool formaConAnima(int tipo) {
    return tipo == TipoForma::Rettangolare || tipo == TipoForma::SezT || tipo == TipoForma::SezI ||
           tipo == TipoForma::SezC || tipo == TipoForma::TRovescia;
}

int braccia(int nStaffe) {
    return nStaffe > 0 ? kBracciStaffa * nStaffe : kBracciStaffa;
}

// Legs of one direction: n stirrups, else 2 when the other count has any, else 0.
int bracciOAltra(int nStaffe, int nAltra) {
    if (nStaffe > 0) return kBracciStaffa * nStaffe;
    return nAltra > 0 ? kBracciStaffa : 0;
}

// Whole number of spaces of passo in the width between the covers, never negative.
int spaziInterni(double dimensione, double copriferro, double passo) {
    if (!(passo > 0.0)) return 0;
    const double n = std::trunc((dimensione - 2.0 * copriferro) / passo);
    return n > 0.0 ? static_cast<int>(n) : 0;
}

// Stirrup legs of the direction.
int bracciStaffe(const FormaSez& f, bool lungoBase, double s, int nBase, int nAlt, int nSpesAli,
                 int nLargAli) {
    const int tipo = f.tipoForma;
    if (formaConAnima(tipo)) {
        if (f.base < s || f.altezza < s || (nBase <= 0 && nAlt <= 0)) return 0;
        return braccia(lungoBase ? nBase : nAlt);
    }
    if (tipo == TipoForma::SezL && lungoBase)
        return f.base < s || f.altezza < s ? 0 : bracciOAltra(nBase, nAlt);
    if (tipo == TipoForma::SezL)
        return f.spessore2 < s || f.baseInf < s ? 0 : bracciOAltra(nSpesAli, nLargAli);
    if (tipo == TipoForma::Trapezoidale)
        return f.baseSup >= s && f.baseInf >= s && f.altezza >= s ? kBracciStaffa : 0;
    // A V and a free polygon have their one stirrup only when some stirrup
    // count asks for it, as their construction drawing lays it: no legs are
    // counted that the drawing and the bar schedule do not hold.
    const bool staffaChiesta = nBase > 0 || nAlt > 0 || nSpesAli > 0 || nLargAli > 0;
    if (tipo == TipoForma::SezV) return f.base >= s && f.spessore2 >= s && staffaChiesta ? kBracciStaffa : 0;
    if (tipo == TipoForma::Generica) return staffaChiesta ? kBracciStaffa : 0;
    return kBracciStaffa;
}

// The pin rule of one direction: the dimension crossed, the pin count and distance.
struct SpilliDirezione {
    double dimensione;
    int numero;
    double distanza;
};

int bracciSpilli(const SpilliDirezione& d, int metSpi, double copriferro, int legatureSismiche,
                 double passoLegature) {
    int spilli = 0;
    if (metSpi == kSpilliMinimoNumero && d.numero > 0)
        spilli = d.numero;
    else if (metSpi == kSpilliDistanzaMassima)
        spilli = spaziInterni(d.dimensione, copriferro, d.distanza);
    if (legatureSismiche != 0)
        spilli = std::max(spilli, spaziInterni(d.dimensione, copriferro, passoLegature));
    return spilli;
}

}  // namespace

int numeroBracciStaffe(double angolo, const FormaSez& forma, double spessMinStaffe, int nStaffeBase,
                       int nStaffeAlt, int nStaffeSpesAli, int nStaffeLargAli, int metSpi, double copriferro,
                       int legatureSismiche, double passoLegature, int nSpillBase, double distSpillBase,
                       int nSpillAlt, double distSpillAlt, int nSpillSpesAli, double distSpillSpesAli) {
    const double direzione = std::atan(std::tan(angolo)) * 180.0 / std::numbers::pi;
    const double delta = std::fabs(forma.angoloNormalizzato() - direzione);
    const bool lungoBase = delta < kAngoloLimiteBase || delta > kAngoloLimiteBaseOpposta;
    const int staffe = bracciStaffe(forma, lungoBase, spessMinStaffe, nStaffeBase, nStaffeAlt, nStaffeSpesAli,
                                    nStaffeLargAli);
    if (staffe == 0 || !(formaConAnima(forma.tipoForma) || forma.tipoForma == TipoForma::SezL)) return staffe;
    SpilliDirezione spilli{forma.base, nSpillBase, distSpillBase};
    if (!lungoBase && forma.tipoForma == TipoForma::SezL)
        spilli = {forma.spessore2, nSpillSpesAli, distSpillSpesAli};
    else if (!lungoBase)
        spilli = {forma.altezza, nSpillAlt, distSpillAlt};
    return staffe + bracciSpilli(spilli, metSpi, copriferro, legatureSismiche, passoLegature);
}
