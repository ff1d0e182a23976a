#include "engine/CalcSl.h"

#include <algorithm>
#include <cmath>

#include "engine/RisulSez2.h"
#include "engine/RoutinePunti.h"
#include "foundations/Matem.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "materials/Materiale.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "model/GeometriaContorno.h"

namespace {

// fck (kg/cm2) above which the ductility limit of x/d is the lower one.
constexpr double kFckLimiteDuttilita = 350.0;

ParametriCalcComm statiLimite(ParametriCalcComm p) {
    p.metodoCalcolo = 1;
    return p;
}

// Hardening slope of the bar law, Italian codes: the branch reaches K fyd at
// the characteristic ultimate strain epsUk = epsUd / 0.9 (NTC 2008 4.1.2.1.2.3).
double pendenzaIncrudimentoIT(double k, double fyd, double epsSu) {
    return (k - 1.0) * fyd / (10.0 / 9.0 * epsSu);
}

// Hardening slope, American family: K fyd at the design ultimate strain.
double pendenzaIncrudimentoACI(double k, double fyd, double epsSu) {
    return (k - 1.0) * fyd / epsSu;
}

// Mean cylinder strength: fcm = fck + 8 MPa (EN 1992-1-1 Table 3.1).
double fcmDaFck(double fck) {
    return daMPa(inMPa(fck) + 8.0);
}

// Mean tensile strength (EN 1992-1-1 Table 3.1): 0.30 fck^(2/3) up to C50/60,
// 2.12 ln(1 + fck / 10) above.
double fctmDaFck(double fck, int classeCls) {
    if (classeCls <= 5060) return daMPa(0.3 * std::pow(inMPa(fck), 2.0 / 3.0));
    return daMPa(2.12 * std::log(1.0 + 0.1 * inMPa(fck)));
}

// Limit of x/d for ductility (EN 1992-1-1 5.6.3): 0.45 up to C35/45, 0.35 above.
double limiteXsuD(double fck) {
    return fck > kFckLimiteDuttilita ? 0.35 : 0.45;
}


LeggeCls::Tipo tipoLeggeACI(int selettore) {
    if (selettore == 1) return LeggeCls::Tipo::ParabolaRettangoloACI;
    if (selettore == 2) return LeggeCls::Tipo::PotenzaACI;
    return LeggeCls::Tipo::BloccoACI;
}

}  // namespace

CalcSl::CalcSl(const ParametriCalcComm& base, const ParametriCalcSl& propri)
    : CalcComm(statiLimite(base)),
      ParametriCalcSl(propri),
      forma(base.formaSez),
      baseSez(base.formaSez->base) {
    // The object's own copy holds the combinations present, not the job's room.
    sollSluCalc = std::make_shared<DatiSoll>(sollSlu->proprietario, sollSlu->conTaglio, sollSlu->conTorsione,
                                             std::clamp(sollSlu->numComb, 0, sollSlu->capacita));
    sollSluCalc->copia(*sollSlu);
    sollSlu = sollSluCalc.get();
    risultati->dimensionaCombinazioni(sollSlu->numComb);
    trasferisciCarichi();
}

// The ultimate combinations move to the centroid and the principal axes.
void CalcSl::trasferisciCarichi() {
    preparaGeometria();
    formaSez->calcCaratteristiche();
    const double xG = formaSez->xG, yG = formaSez->yG, teta = formaSez->alfaPrinc;
    DatiSoll& s = *sollSlu;
    for (std::size_t i = 0; i < static_cast<std::size_t>(s.numComb); ++i) {
        const double a = s.mx[i] - s.n[i] * yG;
        const double b = s.n[i] * xG + s.my[i];
        ruotaInverso(a, b, teta, s.mx[i], s.my[i]);
        ruotaInverso(s.tx[i], s.ty[i], teta, s.tx[i], s.ty[i]);
    }
}

void CalcSl::derivaMateriale() {
    if (norma > kSogliaNormeAmericane) {
        materialeCalc = std::make_shared<Materiale>(nullptr);
        materialeCalc->copiaDatiElemento(*materiale);
        materiale = materialeCalc.get();
        Materiale& m = *materiale;
        m.coeN = 15.0;
        m.fyks = m.fyds;
        m.fyk = m.fyd;
        m.fcm = fcmDaFck(m.fck);
        m.fcd = m.fck * m.alfaRidFc;
        m.fctm = fctmDaFck(m.fck, m.classeCls);
        m.fcfm = 1.2 * m.fctm;
        m.fctk = 0.7 * m.fctm;
        // The tensile strength the engineer gave stays for the shear's lambda.
        fctDato = m.fctd;
        m.fctd = m.fctk;
        m.f2 = m.fcd;
        m.fbd = 2.25 * m.fctk;
        pendenzaIncrudimento = m.leggeAcciaio != 0 ? pendenzaIncrudimentoACI(m.K, m.fyd, m.epsSu) : 0.0;
    } else {
        pendenzaIncrudimento = pendenzaIncrudimentoIT(materiale->K, materiale->fyd, materiale->epsSu);
    }
    const Materiale& m = *materiale;
    rappEps = (m.epsCu - m.epsC0) / m.epsCu;
    kParabola = 2.0 / m.epsC0;
    kParabola2 = 1.0 / (2.0 * m.epsC0);
    epsYd = m.fyd / m.Es;
    xdLim = limiteXsuD(m.fck);

    const bool americana = norma > kSogliaNormeAmericane;
    leggeCls.tipo = americana ? tipoLeggeACI(m.leggeCls) : LeggeCls::Tipo::ParabolaRettangolo;
    leggeCls.fc = americana ? m.fcd : m.f2;
    leggeCls.epsC0 = m.epsC0;
    leggeCls.epsCu = m.epsCu;
    leggeCls.esponente = m.esponenteParabola;
    leggeCls.beta1 = m.beta1;
    leggeCls.kParabola = kParabola;
    leggeCls.kParabola2 = kParabola2;
    leggeAcciaio = {m.Es, m.fyd, epsYd, pendenzaIncrudimento};
    limiti = {m.epsSu, m.epsCu, m.epsC0, rappEps, americana && m.limiteDefCompressione == 0};
}
