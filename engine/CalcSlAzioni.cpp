// Adjusted actions of an ultimate combination (Italian codes): the shift of
// the bending-moment diagram caused by shear and the minimum eccentricity of
// the axial force, with the record of the eccentricities acting.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "engine/RoutinePunti.h"
#include "foundations/Matem.h"
#include "foundations/Normativa.h"
#include "model/DatiSoll.h"

namespace {

using std::numbers::pi;

constexpr double kSegnoNullo = 1e-9;
// Inclination of vertical stirrups (degrees) and how close counts as vertical.
constexpr double kStaffeVerticali = 90.0;
constexpr double kToleranzaVerticali = 1e-9;
// Lever arm z = 0.9 d of the shear truss.
constexpr double kBraccioInterno = 0.9;
// D.M. 1996 4.2.2.3.2: the shift a1 is at least 0.2 d.
constexpr double kTraslazioneMinimaDM96 = 0.2;
// Below these (kg*cm, kg) a moment or a shear counts as absent.
constexpr double kMomentoNullo = 1.0;
constexpr double kTaglioNullo = 1.0;
// Smallest minimum eccentricity (cm).
constexpr double kEccMinimaAssoluta = 2.0;
// NTC 2018 minimum eccentricity: l0 / 200 of the free buckling length.
constexpr double kEccMinimaSuLunghezza = 0.005;

// Minimum eccentricity factor of the depth: 0.05 h (NTC 2008 4.1.2.1.2.4),
// h / 30 (D.M. 9/1/1996 and NTC 2005).
double fattoreEccMinima(int norma) {
    return norma == kNormaNTC2008 ? 0.05 : 1.0 / 30.0;
}

// D.M. 1996 4.2.2.3.2: a1 = 0.9 d (1 - cot alpha), at least 0.2 d.
double traslazioneDM96(double d, double cotAlfa) {
    return std::max(kBraccioInterno * d * (1.0 - cotAlfa), kTraslazioneMinimaDM96 * d);
}

// NTC 2008 4.1.2.1.3.3 / NTC 2018 4.1.2.3.5.4: a1 = 0.9 d (cot theta - cot alpha) / 2, never negative.
double traslazioneNTC(double d, double c) {
    return std::max(0.0, kBraccioInterno * d * c * 0.5);
}

}  // namespace

double segno(double x) {
    return std::fabs(x) <= kSegnoNullo ? 1.0 : std::fabs(x) / x;
}

namespace {

// A moment segno takes as having no sign of its own.
bool momentoZero(double m) {
    return std::fabs(m) <= kSegnoNullo;
}

}  // namespace

// cot alpha of the stirrups (0 when vertical). Without stirrups the shift
// takes the reinforcement as vertical, the largest shift of the rule.
double CalcSl::cotAlfaStaffe() const {
    if (insStaffe == 0) return 0.0;
    if (std::fabs(inclinStaffe - kStaffeVerticali) < kToleranzaVerticali) return 0.0;
    return 1.0 / std::tan(inclinStaffe * pi / 180.0);
}

double CalcSl::leva(double angolo) {
    const Estremi e = estremiRuotati(angolo);
    return e.yMax - e.yFerroMin;
}

void CalcSl::traslazioneMomenti(double tx, double ty, double& mx, double& my, double& hx, double& hy,
                                VersoEccMinima verso) {
    hy = leva(angoloPrincipale);
    hx = leva(angoloPrincipale + pi / 2.0);
    const double cotAlfa = cotAlfaStaffe();
    double a1x = 0.0, a1y = 0.0;
    if (norma == kNormaNTC2008 || norma == kNormaNTC2018) {
        cotTrasl = cotThetaMax;
        const double c = norma == kNormaNTC2018 ? cotTrasl : cotTrasl - cotAlfa;
        a1x = traslazioneNTC(hy, c);
        a1y = traslazioneNTC(hx, c);
    } else {
        a1x = traslazioneDM96(hy, cotAlfa);
        a1y = traslazioneDM96(hx, cotAlfa);
    }
    // A moment of 0 grows on the side verso gives it (the worse, chosen by
    // the verification; positive by default).
    mx += (momentoZero(mx) ? verso.x : segno(mx)) * std::fabs(ty) * a1x;
    my += (momentoZero(my) ? verso.y : segno(my)) * std::fabs(tx) * a1y;
}

AssiSenzaMomento CalcSl::assiSenzaMomento(double mx, double my, double tx, double ty) {
    const bool mxNullo = std::fabs(mx) < kMomentoNullo, myNullo = std::fabs(my) < kMomentoNullo;
    const bool soloTy = std::fabs(tx) < kTaglioNullo && std::fabs(ty) > kTaglioNullo;
    const bool soloTx = std::fabs(tx) > kTaglioNullo && std::fabs(ty) < kTaglioNullo;
    return {mxNullo && !(myNullo && soloTy), myNullo && !(mxNullo && soloTx)};
}

// Moments raised to N times the minimum eccentricities (Mx with eccMinY, My
// with eccMinX). NTC 2018 4.1.2.3.4 and EC2 6.1(4): the least eccentricity
// acts in the least favourable direction. On an axis without moment the
// rule's own side (segno, positive for a moment of 0) is turned by verso,
// which the verification sets to the side of the lower factor
// (scegliVersoEccMinima); with the shear alone the moment of its axis takes
// the shear's sign.
void CalcSl::eccMinimaComb(double eccMinX, double eccMinY, double n, double tx, double ty, double& mx,
                           double& my, VersoEccMinima verso) {
    const double sx = static_cast<int>(segno(mx)), sy = static_cast<int>(segno(my));
    const double ex = eccMinX * std::fabs(n), ey = eccMinY * std::fabs(n);
    const bool mxNullo = std::fabs(mx) < kMomentoNullo, myNullo = std::fabs(my) < kMomentoNullo;
    if (mxNullo && myNullo) {
        if (std::fabs(tx) < kTaglioNullo && std::fabs(ty) > kTaglioNullo) {
            mx = segno(ty) * ey;
            my = verso.y * ex;
        } else if (std::fabs(tx) > kTaglioNullo && std::fabs(ty) < kTaglioNullo) {
            my = segno(tx) * ex;
            mx = verso.x * ey;
        } else {
            mx = verso.x * ey;
            my = verso.y * ex;
        }
    } else if (mxNullo) {
        if (std::fabs(my) < ex) my = sy * ex;
        mx = verso.x * sx * ey;
    } else if (myNullo) {
        if (std::fabs(mx) < ey) mx = sx * ey;
        my = verso.y * sy * ex;
    } else {
        if (std::fabs(mx) < ey) mx = sx * ey;
        if (std::fabs(my) < ex) my = sy * ex;
    }
}

VersoEccMinima CalcSl::versoEccMinima(int i) const {
    const auto k = static_cast<std::size_t>(i);
    return i >= 0 && k < versiEccComb.size() ? versiEccComb[k] : VersoEccMinima{};
}

// The axes of combination i raised from no moment: by the shift of the
// moment diagram, or after it by the least eccentricity where it is added.
AssiSenzaMomento CalcSl::assiEccDaZero(int i) {
    const DatiSoll& s = *sollSlu;
    const auto k = static_cast<std::size_t>(i);
    if (norma >= kSogliaNormeAmericane) return {};
    double mx = s.mx[k], my = s.my[k], hx = 0.0, hy = 0.0;
    const double cot = cotTrasl;
    spostaDiagramma(s.tx[k], s.ty[k], mx, my, hx, hy);
    cotTrasl = cot;
    const bool spostatoX = momentoZero(s.mx[k]) && !momentoZero(mx);
    const bool spostatoY = momentoZero(s.my[k]) && !momentoZero(my);
    const AssiSenzaMomento ecc =
        eccMinimaAggiunta(s.n[k]) ? assiSenzaMomento(mx, my, s.tx[k], s.ty[k]) : AssiSenzaMomento{};
    return {spostatoX || ecc.x, spostatoY || ecc.y};
}

// Shift and minimum eccentricity (codes below 70), then the eccentricity
// record of a compressed combination.
void CalcSl::correggiMomenti(int i, double n, double txT, double tyT, double tx, double ty, double& mx,
                             double& my, double& hx, double& hy) {
    if (norma >= kSogliaNormeAmericane) return;
    spostaDiagramma(txT, tyT, mx, my, hx, hy, versoEccMinima(i));
    if (eccMinimaAggiunta(n))
        eccMinimaComb(risultati->eccMinX, risultati->eccMinY, n, tx, ty, mx, my, versoEccMinima(i));
}

void CalcSl::spostaDiagramma(double txT, double tyT, double& mx, double& my, double& hx, double& hy,
                             VersoEccMinima verso) {
    const bool spostamento = posSez != 1 || lunghezzaAzioni(mx, my) <= kMomentoTraslazioneZonaCritica;
    if (flagTrasDiag != 0 && spostamento &&
        (std::fabs(txT) >= kTaglioNullo || std::fabs(tyT) >= kTaglioNullo))
        traslazioneMomenti(txT, tyT, mx, my, hx, hy, verso);
}

bool CalcSl::eccMinimaAggiunta(double n) const {
    return flagEccAgg != 0 && n < 1.0 && (verifEccSoloPil == 0 || elemCostr == 0);
}

// The eccentricity check holds the loads as the job gives them (after the
// shift of the moment diagram) against the least eccentricities; only the
// options' own switch adds these to them. Where the design alone adds them
// to its bending (eccMinimaSoloDelProgetto), the check still reads the
// moments without them, as a verification of the same bars under the same
// options reads them: no bar can change the loads' eccentricity.
void CalcSl::azioniCorrette(int i, double n, double& mx, double& my, double tx, double ty) {
    const bool italiana = norma < kSogliaNormeAmericane;
    if (italiana) spostaDiagramma(tx, ty, mx, my, hxTrasl, hyTrasl, versoEccMinima(i));
    const double mxCarichi = mx, myCarichi = my;
    if (italiana && eccMinimaAggiunta(n))
        eccMinimaComb(risultati->eccMinX, risultati->eccMinY, n, tx, ty, mx, my, versoEccMinima(i));
    if (n < 0.0 && risultati->conVerificaEcc != 0)
        registraEccentricita(i, n, eccMinimaSoloDelProgetto ? mxCarichi : mx,
                             eccMinimaSoloDelProgetto ? myCarichi : my, mx, my);
}

void CalcSl::iniziaVerifica(int i, double marcatore, double& theta, std::uint8_t& trovato, double& n,
                            double& mx, double& my) {
    marcatoreMetodo = marcatore;
    trovato = 1;
    theta = 0.0;
    const DatiSoll& s = *sollSlu;
    const auto k = static_cast<std::size_t>(i);
    n = s.n[k];
    mx = s.mx[k];
    my = s.my[k];
    hxTrasl = hyTrasl = 0.0;
    azioniCorrette(i, n, mx, my, s.tx[k], s.ty[k]);
    mxRes = myRes = 0.0;
    mxA = myA = 0.0;
}

void CalcSl::registraEccentricita(int i, double n, double mxControllo, double myControllo, double mx,
                                  double my) {
    RisulSez2& r = *risultati;
    const auto k = static_cast<std::size_t>(i);
    r.mxiEccComb[k] = mx;
    r.myiEccComb[k] = my;
    r.eccXiComb[k] = std::fabs(myControllo / n);
    r.eccYiComb[k] = std::fabs(mxControllo / n);
    if (RisulSez2::sottoEccMinima(r.eccXiComb[k], r.eccMinX) || RisulSez2::sottoEccMinima(r.eccYiComb[k], r.eccMinY)) {
        r.eccOkComb[k] = 0;
        // Written only when it changes: the working copies that search a
        // set's combinations side by side meet it already cleared by the
        // preparation, which registered the same combinations.
        if (r.eccentricitaOk != 0) r.eccentricitaOk = 0;
    }
}

void CalcSl::calcEccMinima(double& eccX, double& eccY, double& hXi, double& hYi) {
    hYi = profondita(angoloPrincipale);
    hXi = profondita(angoloPrincipale + pi / 2.0);
    const double f = fattoreEccMinima(norma);
    eccY = std::max(hYi * f, kEccMinimaAssoluta);
    eccX = std::max(hXi * f, kEccMinimaAssoluta);
    if (norma == kNormaNTC2018) {
        eccY = std::max(kEccMinimaSuLunghezza * lungLiberaInflessY, kEccMinimaAssoluta);
        eccX = std::max(kEccMinimaSuLunghezza * lungLiberaInflessX, kEccMinimaAssoluta);
    }
}

int CalcSl::applicaEccMinima(double* mxOut, double* myOut, double& hXiOut, double& hYiOut, double& eccXOut,
                             double& eccYOut) {
    RisulSez2& r = *risultati;
    calcEccMinima(eccXOut, eccYOut, hXiOut, hYiOut);
    r.hXi = hXiOut;
    r.hYi = hYiOut;
    r.eccMinX = eccXOut;
    r.eccMinY = eccYOut;
    const DatiSoll& s = *sollSlu;
    for (std::size_t i = 0; i < static_cast<std::size_t>(s.numComb); ++i) {
        double mx = s.mx[i], my = s.my[i], hx = 0.0, hy = 0.0;
        const bool conTx = std::fabs(s.tx[i]) >= 1.0;  // the shift of Tx, else of Ty
        correggiMomenti(static_cast<int>(i), s.n[i], conTx ? s.tx[i] : 0.0, conTx ? 0.0 : s.ty[i], s.tx[i],
                        s.ty[i], mx, my, hx, hy);
        mxOut[i] = mx;
        myOut[i] = my;
    }
    return s.numComb;
}
