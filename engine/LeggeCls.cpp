#include "engine/LeggeCls.h"

#include <cmath>

namespace {

// An exponent this close to a whole number is one.
constexpr double kTolleranzaEsponenteIntero = 1e-12;

bool intero(double x) {
    return std::fabs(x - std::round(x)) < kTolleranzaEsponenteIntero;
}

// -fc (1 - (1 + e/e0)^n). Beyond the peak the base turns negative: a whole
// exponent goes on along the descending curve, any other exponent (which has
// no real power of a negative base) stays on the peak stress.
double parabolaACI(const LeggeCls& l, double eps) {
    const double base = 1.0 + eps / l.epsC0;
    if (base < 0.0 && !intero(l.esponente)) return -l.fc;
    return -l.fc * (1.0 - std::pow(base, l.esponente));
}

}  // namespace

double LeggeCls::tensioneACI(double eps) const {
    switch (tipo) {
        case Tipo::ParabolaRettangolo:
            return parabolaRettangolo(eps);
        case Tipo::ParabolaRettangoloACI:
            return eps <= -epsC0 ? -fc : parabolaACI(*this, eps);
        case Tipo::PotenzaACI:
            return parabolaACI(*this, eps);
        case Tipo::BloccoACI:
            return eps <= -(1.0 - beta1) * epsCu ? -fc : 0.0;
    }
    return 0.0;
}
