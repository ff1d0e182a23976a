#pragma once

// Stress-strain law of the concrete at the ultimate limit state. Strains are
// positive in tension; stresses come out negative in compression and 0 in
// tension (kg/cm2).
struct LeggeCls {
    enum class Tipo {
        ParabolaRettangolo,     // codes up to 70
        ParabolaRettangoloACI,  // American family, selector 1
        PotenzaACI,             // American family, selector 2: power law over the whole range
        BloccoACI,              // American family, any other selector: rectangular block
    };

    Tipo tipo = Tipo::ParabolaRettangolo;
    double fc = 0.0;            // plateau stress: f2 (codes up to 70) or fcd (American family)
    double epsC0 = 0.002;       // strain at the peak
    double epsCu = 0.0035;      // ultimate strain
    double esponente = 2.0;     // exponent n of the American parabola
    double beta1 = 0.85;        // depth ratio of the rectangular block
    double kParabola = 1000.0;  // 2 / epsC0
    double kParabola2 = 250.0;  // 1 / (2 epsC0)

    double tensione(double eps) const {
        if (eps >= 0.0) return 0.0;
        if (tipo == Tipo::ParabolaRettangolo) return parabolaRettangolo(eps);
        return tensioneACI(eps);
    }

  private:
    // f2 (2 e/e0 + e^2/e0^2) written as (e / (2 e0) + 1) (f2 e 2 / e0), then the
    // plateau -f2 beyond -e0.
    double parabolaRettangolo(double eps) const {
        if (eps <= -epsC0) return -fc;
        return (eps * kParabola2 + 1.0) * (fc * eps * kParabola);
    }
    double tensioneACI(double eps) const;
};
