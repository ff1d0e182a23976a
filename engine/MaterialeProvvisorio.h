#pragma once

#include <cstdint>

// Stand-in for the material record of the materials archive, holding only the
// values the engine reads (names and units of the record: stresses kg/cm2,
// strains as numbers). It lives in its own namespace so that it can never be
// mistaken for the archive's class at link time; it goes away, and the engine
// includes materials/Materiale.h, as soon as that header exists.
namespace provvisorio {

struct Materiale {
    // Concrete.
    std::int32_t classeCls = 0;  // fck * 100 + Rck in MPa
    double Rck = 0.0;
    double fck = 0.0;
    double fcm = 0.0;
    double fcd = 0.0;
    double f2 = 0.0;  // plateau stress of the parabola-rectangle law
    double fctk = 0.0;
    double fctd = 0.0;
    double fctm = 0.0;
    double fcfm = 0.0;
    double fbd = 0.0;
    double E = 0.0;
    double epsCu = 0.0;
    double epsC0 = 0.0;
    double gammaC = 0.0;
    double alfaRidFc = 0.0;  // long-term factor of the compressive strength
    double coeN = 0.0;
    // Bars and stirrups.
    std::int32_t tipoAcciaioBarr = 0;
    double fyk = 0.0;
    double fyd = 0.0;
    double fyks = 0.0;
    double fyds = 0.0;
    double Es = 0.0;
    double epsSu = 0.0;
    double K = 0.0;  // ft / fy
    double gammaS = 0.0;
    // American family.
    std::int32_t leggeCls = 0;               // 1 parabola-rectangle, 2 power law, other: rectangular block
    std::int32_t leggeAcciaio = 0;           // non-zero: hardening branch
    std::uint8_t limiteDefCompressione = 0;  // last field pivots at epsC0
    double beta1 = 0.0;
    double esponenteParabola = 0.0;
    double phiTrazione = 0.0;
    double phiStaffe = 0.0;
    double phiSpirale = 0.0;
    double phiTaglioTorsione = 0.0;
    double epsTy = 0.0;
    double epsTt = 0.0;

    // Strength-reduction factor for the net tensile strain eps; spirale 1 for
    // spirally reinforced members.
    double calcPhi(double eps, int spirale) const {
        if (eps >= epsTt) return phiTrazione;
        const double phiC = spirale == 1 ? phiSpirale : phiStaffe;
        if (eps <= epsTy) return phiC;
        return phiTrazione - (phiTrazione - phiC) * (epsTt - eps) / (epsTt - epsTy);
    }
};

}  // namespace provvisorio

using provvisorio::Materiale;
