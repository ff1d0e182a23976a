// Limit-state torsion of the Italian codes (the equivalent hollow section of
// the decree of 1996 and the norms of 2005; the norms of 2008 and 2018 with
// the strut of the shear), the interaction of shear and torsion, and the
// stirrup design after all combinations.
//
// Stirrup steel per metre is kept for all the legs that cross the shear
// direction (NL legs), as the shear needs it. The torsion steel At/s is what
// one leg of the closed stirrup needs: where the two meet, the torsion
// counts NL times (each leg of a stirrup of NL legs takes Asw/NL + At), so a
// pitch NL A1 / (Asw + NL At) gives every leg its share.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "engine/RoutinePunti.h"
#include "engine/SecondoGrado.h"
#include "engine/TaglioComune.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "materials/Materiale.h"
#include "model/Copriferro.h"
#include "model/DatiArma.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "model/GeometriaContorno.h"

namespace {

using namespace taglio;

using std::numbers::pi;

constexpr double kCotMinimoTorsione = 0.4;
constexpr double kTolleranzaTorsione = 1.0001;
// Pitch candidate that no rule has set (cm), and the largest pitch.
constexpr double kPassoLibero = 1000.0;
constexpr double kPassoMassimo = 100.0;
constexpr double kArmaturaMinima = 1e-4;
// Values within this share of each other tie (the same quantity of two shear
// components at one inclination, computed along different paths).
constexpr double kPari = 1e-9;
constexpr double kPiuDiPari = 1.0 + kPari;
using taglio::kBracciStaffaChiusa;

// Width b of the torsion check of the composite shapes: the largest of the
// smaller sides of the rectangles into which the shape is cut.
double spessoreRettangoli(const FormaSez& f) {
    struct R {
        double a, b;
    };
    std::vector<R> r;
    switch (f.tipoForma) {
        case TipoForma::SezT:
            r = {{f.base, f.altezza - f.spessore},
                 {f.baseSup, f.spessore},
                 {f.base, f.altezza},
                 {(f.baseSup - f.base) / 2.0, f.spessore}};
            break;
        case TipoForma::TRovescia:
            r = {{f.base, f.altezza - f.spessore},
                 {f.base + f.baseSup + f.baseInf, f.spessore},
                 {f.base, f.altezza},
                 {f.baseSup, f.spessore},
                 {f.baseInf, f.spessore}};
            break;
        case TipoForma::SezI:
            r = {{f.baseInf, f.spessore2},
                 {f.altezza - f.spessore - f.spessore2, f.base},
                 {f.baseSup, f.spessore},
                 {f.base, f.altezza},
                 {(f.baseInf - f.base) / 2.0, f.spessore2},
                 {(f.baseSup - f.base) / 2.0, f.spessore}};
            break;
        case TipoForma::SezL:
        case TipoForma::SezV:
            r = {{f.baseInf, f.spessore2},
                 {f.base, f.altezza - f.spessore2},
                 {f.base, f.altezza},
                 {f.baseInf - f.base, f.spessore2}};
            break;
        case TipoForma::SezC:
            r = {{f.baseInf, f.spessore2},
                 {f.base, f.altezza - 2.0 * f.spessore2},
                 {f.baseInf - f.base, f.spessore2},
                 {f.base, f.altezza}};
            break;
        default:
            break;
    }
    double b = 0.0;
    for (const R& x : r) b = std::max(b, std::min(x.a, x.b));
    return b;
}

// A flanged section may be split into its rectangles (NTC 2018 4.1.2.3.6, EN
// 1992-1-1 6.3.1(3)). The mean line at t / 2 from both faces of a flange
// leaves of it a strip tf - t thick; thinner than half the wall (tf < 1.5 t:
// a 10 cm flange under a 9.6 cm wall leaves 0.4 cm) the flange holds no wall
// of its own, and its strip would only add perimeter (and longitudinal
// steel) for next to no area. The tee and the I then take their web alone,
// b x h, whatever shape type gave them; a flange thick enough (15 cm under
// 8.9 cm) keeps the whole outline, whose mean line then gives about what the
// split into rectangles gives.
constexpr double kAlaParete = 1.5;
std::optional<SezioneConAli> animaSenzaAli(const FormaSez& f, double parete) {
    std::optional<SezioneConAli> s = sezioneConAli(f);
    if (!s || !(s->anima > 0.0 && s->altezza > 0.0)) return std::nullopt;
    for (const SezioneConAli::Ala& a : s->ali)
        if (a.larghezza > s->anima && a.spessore < kAlaParete * parete) return s;
    return std::nullopt;
}

// A torsion below the material's share of TRcd needs no steel of its own:
// its stirrups and longitudinal bars are spared. Its struts are not: the
// web's concrete carries it whatever its size, with the shear of the
// combination (TEd / TRcd + VEd / VRcd <= 1), and a torsion that reaches
// TRcd is never neglected (a share of 100 % spares the steel of any torsion
// the struts carry, not the struts).
bool torsioneSenzaArmature(double tEd, double tRcd, double perc) {
    return tEd < perc * 0.01 * tRcd;
}

bool formaComposta(int tipo) {
    return tipo == TipoForma::SezT || tipo == TipoForma::TRovescia || tipo == TipoForma::SezI ||
           tipo == TipoForma::SezL || tipo == TipoForma::SezV || tipo == TipoForma::SezC;
}

}  // namespace

void CalcSl::verificaTorsioneComb(int i) {
    const DatiSoll& s = *sollSlu;
    RisulSez2& r = *risultati;
    if (s.conTorsione == 0) return;
    if (*numFerri <= 0) {
        r.esitoArmTorsione = -4;
        return;
    }
    const bool americana = norma > kSogliaNormeAmericane;
    if (!americana && !codiceDM96(norma) && !codiceNTC(norma)) return;
    // Each shear component of the combination meets the torsion in its own
    // check (the torsion at the component's strut, the sum TEd / TRcd + VEd /
    // VRcd and the stirrups for both); the torsion stored is the one of the
    // worse check: the least TRcd, or the American section's larger share of
    // its stress limit (a failed one first). A combination without shear
    // takes the torsion alone.
    const int n = numComponentiTaglio;
    const auto componente = [&](int j) {
        if (n > 0) riprendiComponenteTaglio(j);
        torsioneDelCodice(i);
    };
    // Components that tie (the two faces of one shear share their struts and
    // one inclination, so their TRcd and their sums are one) give the face
    // the shear block gives when the governing shear check is this
    // combination's: the torsion block, the interaction and the shear block
    // then print one component.
    int peggiore = 0;
    double peggio = -std::numeric_limits<double>::infinity();
    bool comeTaglio = false;
    for (int j = 0; j < std::max(n, 1); ++j) {
        componente(j);
        double quanto = -tRcd;
        if (americana) {
            const TorsioneACI& t = torsACI;
            quanto = t.fallita        ? std::numeric_limits<double>::infinity()
                     : t.tauLim > 0.0 ? t.tau / t.tauLim
                                      : 0.0;
        }
        const bool taglioStampato =
            n > 1 && r.combTaglio == i + 1 && vTaglio == r.vEd && dTaglio == r.dTaglio && bwTaglio == r.bw;
        const bool pari = j > 0 && std::fabs(quanto - peggio) <= kPari * std::fabs(peggio);
        if (j == 0 || (!pari && quanto > peggio) || (pari && taglioStampato && !comeTaglio)) {
            peggio = quanto;
            peggiore = j;
            comeTaglio = taglioStampato;
        }
    }
    componente(peggiore);
    if (americana) {
        memorizzaTorsioneACI(i);
    } else {
        const double perc = materiale->percTor;
        torsioneTrascurataComb = torsioneSenzaArmature(tEd, tRcd, perc);
        if (torsioneTrascurataComb) {
            // Neglected for the steel: the largest one is said by the report
            // with its threshold; the struts take it in the interaction below.
            RisulSez2::TorsioneTrascurata& t = r.torsioneTrascurata;
            if (t.comb == 0 || tEd > t.tEd) t = {i + 1, tEd, tRcd, perc};
        } else {
            memorizzaTorsione(i);
        }
        // The torsion block's component first: where the sums tie, the
        // interaction is the one of the component it gives.
        for (int q = 0; q < n; ++q) {
            componente(q == 0 ? peggiore : (q - 1 < peggiore ? q - 1 : q));
            progettaTaglioPiuTors(i);
        }
        torsioneTrascurataComb = false;
    }
    // The working values are again those of the last component, as the shear left them.
    if (n > 0) componente(n - 1);
}

void CalcSl::torsioneDelCodice(int i) {
    tEd = tRcd = tRcd45 = tRcd25 = tRcd1 = cotTetaTors = 0.0;
    areaSezTors = perimSezTors = tTors = bTors = deTors = hsTors = areaTors = perimTors = atS = alTorsione =
        0.0;
    if (norma > kSogliaNormeAmericane)
        torsioneACI(i);
    else if (codiceDM96(norma))
        torsioneDM96(i);
    else if (codiceNTC(norma))
        calcTorsione_NTC2008(i);
}

void CalcSl::torsioneDM96(int i) {
    if (elemCostr != 0 && elemCostr != 1) return;
    tEd = std::fabs(sollSlu->mt[static_cast<std::size_t>(i)]);
    // The polygon through the axes of the longitudinal bars, as they are
    // placed: Be and ue of the line that runs through the bars of each side,
    // never outside one; c its greatest distance from the outline, for de.
    const LineaBarre linea = lineaBarreTorsione(0.0);
    const double c = linea.profonditaMassima;
    areaTors = linea.area;
    perimTors = linea.perimetro;
    const FormaSez& f = *formaSez;
    double de = 0.0, hs = 0.0, b = 0.0;
    if (formaTonda(tipoForma)) {
        de = 2.0 * (f.base - c);
        hs = de / 6.0;
        if (tipoForma == TipoForma::CircolareCava) hs = std::min(hs, f.spessore);
        b = 2.0 * hs;
    } else if (tipoForma == TipoForma::Rettangolare || tipoForma == TipoForma::RettangolareCava) {
        b = std::min(f.base, f.altezza);
        de = b - 2.0 * c;
        hs = de / 6.0;
        if (tipoForma == TipoForma::RettangolareCava) {
            hs = std::min(hs, std::max(f.spessore, f.spessore2));
            b = 2.0 * hs;
        }
    } else if (formaComposta(tipoForma)) {
        b = spessoreRettangoli(f);
        de = b - 2.0 * c;
        hs = de / 6.0;
    } else {
        de = f.diamInscritto - 2.0 * c;
        hs = de / 6.0;
        b = 2.0 * hs;
    }
    deTors = de;
    hsTors = hs;
    bTors = b;
    // D.M. 9/1/1996 4.2.2.4: TRcd = 0.50 fcd Be hs; At/s and Al of the equivalent hollow section.
    tRcd = tRcd45 = 0.5 * materiale->fcd * areaTors * hs;
    if (areaTors > 0.0) {
        atS = tEd * 100.0 / (2.0 * areaTors * materiale->fyds);
        alTorsione = tEd * perimTors / (2.0 * areaTors * materiale->fyd);
    }
}

void CalcSl::calcTorsione_NTC2008(int i) {
    if (elemCostr != 0 && elemCostr != 1) return;
    tEd = std::fabs(sollSlu->mt[static_cast<std::size_t>(i)]);
    const Materiale& mat = *materiale;
    // The thin-walled section (NTC 2018 4.1.2.3.6, EN 1992-1-1 6.3.2): A and u
    // of the outer contour (a hollow section with its hole), the wall
    // t = A / u, not less than twice the distance from the outer surface to
    // the axis of the longitudinal bars as placed, not more than the real
    // wall of a hollow section; Omega and um of its mean line, at t / 2 from
    // the outer surface.
    double a = 0.0, u = 0.0, t = 0.0, omega = 0.0, um = 0.0;
    sezioneTorsioneNTC(a, u, t, omega, um);
    areaSezTors = a;
    perimSezTors = u;
    tTors = t;
    areaTors = omega;
    perimTors = um;
    // NTC 2008 4.1.2.1.4: TRcd = 2 A t f'cd cot / (1 + cot^2), f'cd = 0.5 fcd.
    tRcd45 = tRcd1 = omega * t * 0.5 * mat.fcd;
    if (tEd > tRcd45) {
        tRcd = tRcd45;
        cotTetaTors = 1.0;
        atS = alTorsione = kSentinellaArmatura;
        return;
    }
    tRcd25 = omega * t * mat.fcd * kCotMassimo / kUnoPiuCot25Quadro;
    double cot = kCotMassimo;
    if (vTaglio >= kTaglioMinimo) {
        cot = cotThetaMax;
    } else if (tEd >= tRcd25) {
        double r1 = 0.0, r2 = 0.0;
        risolviSecondoGrado(1.0, -omega * t * mat.fcd / tEd, 1.0, r1, r2);
        cot = r1 >= kCotMinimoTorsione && r1 <= kCotMassimo ? r1 : r2;
    }
    cotTetaTors = cot;
    const double den = cot * cot + 1.0;
    tRcd = 2.0 * omega * t * 0.5 * mat.fcd * cot / den;
    // A degenerate section (no enclosed area, no inclination) leaves the steel at 0.
    if (omega > 0.0 && cot > 0.0) {
        atS = nonArmaTg != 0 ? 0.0 : tEd * 100.0 / (2.0 * omega * mat.fyds * cot);
        alTorsione = tEd * um * cot / (2.0 * omega * mat.fyd);
    }
}

// The wall of the whole outline: A and u of the outer contour (a hollow
// section with its hole), t = A / u, not less than twice the distance c from
// the outer surface to the axis of the longitudinal bars as placed, not more
// than the real wall of a hollow section.
void CalcSl::pareteTorsioneNTC(double c, double& a, double& u, double& t) const {
    const FormaSez& f = *formaSez;
    a = u = 0.0;
    if (formaTonda(tipoForma)) {
        a = pi * f.base * f.base;
        u = 2.0 * pi * f.base;
    } else {
        lineaMediaTorsione(0.0, a, u);
    }
    t = u > 0.0 ? std::max(2.0 * c, a / u) : 2.0 * c;
    double parete = 0.0;
    if (tipoForma == TipoForma::CircolareCava || tipoForma == TipoForma::PoligonaleCava)
        parete = f.spessore;
    else if (tipoForma == TipoForma::RettangolareCava)
        parete = std::min(f.spessore, f.spessore2);
    if (parete > 0.0) t = std::min(t, parete);
}

void CalcSl::sezioneTorsioneNTC(double& a, double& u, double& t, double& omega, double& um) const {
    const FormaSez& f = *formaSez;
    const double c = distanzaBarreDalBordo();
    omega = um = 0.0;
    pareteTorsioneNTC(c, a, u, t);
    if (formaTonda(tipoForma)) {
        const double rm = std::max(f.base - t / 2.0, 0.0);
        omega = pi * rm * rm;
        um = 2.0 * pi * rm;
    } else if (const std::optional<SezioneConAli> anima = animaSenzaAli(f, t)) {
        // The web alone, b x h, with its own wall, takes the whole torsion.
        const double b = anima->anima, h = anima->altezza;
        a = b * h;
        u = 2.0 * (b + h);
        t = std::max(2.0 * c, a / u);
        const double bm = std::max(b - t, 0.0), hm = std::max(h - t, 0.0);
        omega = bm * hm;
        um = 2.0 * (bm + hm);
    } else {
        lineaMediaTorsione(t / 2.0, omega, um);
    }
}

std::optional<SezioneConAli> CalcSl::animaTorsioneNTC() const {
    if (!codiceNTC(norma) || formaTonda(tipoForma) || formaSez == nullptr) return std::nullopt;
    double a = 0.0, u = 0.0, t = 0.0;
    pareteTorsioneNTC(distanzaBarreDalBordo(), a, u, t);
    return animaSenzaAli(*formaSez, t);
}

// The bars a torsion check counts are those along the wall it takes.
std::vector<PuntoSez> CalcSl::contornoTorsione() const {
    if (const std::optional<SezioneConAli> anima = animaTorsioneNTC())
        return {anima->rettangoloAnima.begin(), anima->rettangoloAnima.end()};
    return CalcComm::contornoTorsione();
}

double CalcSl::cotTaglioETorsione(int i, double cot, double k, double cotA) const {
    const DatiSoll& s = *sollSlu;
    const int trave = risultati->trave;
    if (i < 0 || i >= s.numComb || s.conTorsione == 0 || *numFerri <= 0 ||
        (elemCostr != 0 && elemCostr != 1) || (trave != 0 && trave != 1))
        return cot;
    const double tEdComb = std::fabs(s.mt[static_cast<std::size_t>(i)]);
    if (!(tEdComb > kTorsioneMinima) || !(k > 0.0)) return cot;
    double a = 0.0, u = 0.0, t = 0.0, omega = 0.0, um = 0.0;
    sezioneTorsioneNTC(a, u, t, omega, um);
    // TRcd = 2 Omega t 0.5 fcd c / (1 + c2) = w c / (1 + c2).
    const double w = omega * t * materiale->fcd;
    if (!(w > 0.0) || tEdComb > w / 2.0) return cot;
    const auto tRcdA = [&](double c) { return w * c / (1.0 + c * c); };
    // Every torsion meets the shear on the struts, one below its share of
    // TRcd too (that share spares only its steel).
    const auto somma = [&](double c) {
        return tEdComb / tRcdA(c) + vBielle * (1.0 + c * c) / (k * (cotA + c));
    };
    // Both terms grow with cot theta from 1 on: the largest cot that holds,
    // a hair inside 1 so that the check, which sums them again, finds it so.
    constexpr double kUno = 1.0 - 1e-9;
    constexpr double kCot45 = 1.0;
    if (somma(cot) <= kUno || cot <= kCot45 || somma(kCot45) > kUno) return cot;
    double basso = kCot45, alto = cot;
    for (int passo = 0; passo < 100 && alto - basso > 1e-12; ++passo) {
        const double mezzo = 0.5 * (basso + alto);
        (somma(mezzo) <= kUno ? basso : alto) = mezzo;
    }
    return basso;
}

void CalcSl::memorizzaTorsione(int i) {
    RisulSez2& r = *risultati;
    // Any combination whose torsion exceeds its struts fails the check.
    const bool cede = tEd > tRcd45 || tEd > kTolleranzaTorsione * tRcd;
    if (cede) r.esitoTorsione = -3;
    bool memorizza = false;
    if (r.primoTorsione != 0 && tEd != 0.0)
        memorizza = true;
    else if (tEd != 0.0 && r.tSd != 0.0)
        memorizza = tRcd45 / tEd < r.tRcd45 / r.tSd;
    else
        memorizza = tRcd45 > r.tRcd45;
    if (!memorizza) return;
    r.primoTorsione = 0;
    r.tRcd45 = tRcd45;
    r.tRcd = tRcd;
    r.tRcd1 = tRcd1;
    r.tRcd25 = tRcd25;
    r.areaSezTors = areaSezTors;
    r.perimSezTors = perimSezTors;
    r.tTors = tTors;
    r.cotTetaTors = cotTetaTors;
    r.combTorsione = i + 1;
    r.tSd = tEd;
    r.bTors = bTors;
    r.deTors = deTors;
    r.hsTors = hsTors;
    r.areaTors = areaTors;
    r.perimTors = perimTors;
    r.asTorsione = atS;
    r.alMin = alTorsione;
}

void CalcSl::progettaTaglioPiuTors(int i) {
    const DatiSoll& s = *sollSlu;
    RisulSez2& r = *risultati;
    if (s.conTaglio == 0 || s.conTorsione == 0 || vTaglio < kTaglioMinimo) return;
    const double mt = s.mt[static_cast<std::size_t>(i)];
    // Every torsion of the combination meets its shear on the struts, one
    // below the material's share of TRcd too; that share spares only its
    // steel (below).
    if (!(std::fabs(mt) > kTorsioneMinima)) return;
    double vrd = 0.0;
    if (codiceDM96(norma))
        vrd = vRcdMax;
    else if (codiceNTC(norma))
        vrd = vRcd;
    else {
        segnalaErrore(0, "CalcSl::progettaTaglioPiuTors() 2");
        return;
    }
    if (tRcd == 0.0 || vrd == 0.0) return;
    // The torsion meets the shear of both faces: the struts carry vBielle.
    // Two components whose sums tie (the faces of one shear at one
    // inclination) keep the one met first, the torsion block's.
    const double m = std::fabs(mt / tRcd) + std::fabs(vBielle / vrd);
    if (m > r.rappTaglioTors * kPiuDiPari) {
        r.rappTaglioTors = m;
        r.tRdTT = tRcd;
        r.tSdTT = mt;
        r.vSdTT = vBielle;
        r.vRdTT = vrd;
        r.combTaglioTorsione = i + 1;
        r.taglioETorsione.cotInterazione = codiceNTC(norma) ? cotThetaMax : 0.0;
    }
    if (r.rappTaglioTors > 1.0) r.esitoTaglioTorsione = -3;
    // A torsion neglected for the steel adds none to the stirrups: the
    // shear's own steel, at the inclination both share, stands for them.
    if (torsioneTrascurataComb) return;
    // The stirrups for both, this shear component and the torsion, all its
    // legs: the check that asks the most on each leg (the closest pitch),
    // whichever sum governs; after the combinations the steel is given on
    // the legs the stirrups keep.
    const double fyds = materiale->fyds;
    const int legs = std::max(nBracciTaglio, kBracciStaffaChiusa);
    const double z = fyds * 0.9 * dTaglio * (codiceNTC(norma) ? cotThetaMax : 1.0);
    const double taglio = z > 0.0 ? vTaglio * 100.0 / z : 0.0;
    const double perBraccio = (taglio + legs * atS) / legheStaffe(nBracciTaglio);
    if (perBraccio > acciaioBraccioTaglioTorsione * kPiuDiPari) {
        acciaioBraccioTaglioTorsione = perBraccio;
        r.asTaglioTorsione = taglio + legs * atS;
        r.combStaffeTaglioTorsione = i + 1;
        // Its own terms, for the report to derive the steel on the stirrups' legs.
        RisulSez2::TaglioETorsione& t = r.taglioETorsione;
        t.comb = i + 1;
        t.bracci = nBracciTaglio;
        t.vEd = vTaglio;
        t.d = dTaglio;
        t.cot = codiceNTC(norma) ? cotThetaMax : 1.0;
        t.taglio = taglio;
        t.atS = atS;
    }
}

// Stirrup steel the pitch must give, all legs: the shear, the torsion (each
// leg), both in one combination, and the envelope of them.
static double armaturaRichiesta(const RisulSez2& r, double taglio, int legs) {
    const bool conTaglio = r.combTaglio != 0;
    const bool conTorsione = r.combTorsione != 0;
    const double tors = legs * std::max(r.asTorsione, 0.0);
    taglio = std::max(taglio, 0.0);
    if (conTaglio && conTorsione)
        return std::max({r.combTaglioTorsione != 0 ? r.asTaglioTorsione : 0.0, taglio, tors});
    if (conTaglio) return taglio;
    if (conTorsione) return tors;
    return 0.0;
}

// Smallest bar diameter (cm) and the legs of the design.
static void inizioStaffe(CalcSl& c) {
    RisulSez2& r = *c.risultati;
    r.diamMinLong = *c.numFerri > 0 ? 0.1 * diametroDaArea(minimoVettore(c.areeFerri, *c.numFerri)) : 0.0;
    if (r.nBracci == 0) r.nBracci = c.nBracci != 0 ? c.nBracci : c.calcNumBracci(0.0, c.formaSez);
}

static void verificaTaglioAdottato(CalcSl& c, double l, double amin);

// A failed strut of the shear, of the torsion or of their interaction leaves
// no stirrups to design or check. The longitudinal torsion bars (their area,
// their spacing, a bar at each corner) are a check of their own: their
// failure takes nothing from the stirrups, which are checked all the same.
static bool staffeNonProgettabili(const RisulSez2& r) {
    return r.esitoTaglio < -1 || r.esitoTorsione < -1 || r.esitoTaglioTorsione < -1;
}

static void chiudiStaffe(CalcSl& c, std::array<double, 7>& s, double a1, int nl, double richiesta) {
    RisulSez2& r = *c.risultati;
    r.passoStaffe = std::min(*std::min_element(s.begin(), s.end()), kPassoMassimo);
    if (c.passoOltreLimite(r.passoStaffe)) r.esitoPassoStaffe = 0;
    const double passo = r.passoStaffe > 0.0 ? nl * 100.0 * a1 / r.passoStaffe : 0.0;
    r.asStaffe = std::max(passo, richiesta);
}

void CalcSl::calcStaffe_DM96() {
    RisulSez2& r = *risultati;
    if (nonArmaTg != 0) return;
    inizioStaffe(*this);
    if (staffeNonProgettabili(r)) return;
    const int nl = r.nBracci;
    if (nl <= 0) return;
    r.diamStaffe = diamStaffe;
    const double a1 = areaDaDiametro(diamStaffe);
    const double phi = r.diamMinLong;
    std::array<double, 7> s;
    s.fill(kPassoLibero);
    double richiesta = armaturaRichiesta(r, r.avS, std::max(nl, kBracciStaffaChiusa));
    if (richiesta > kArmaturaMinima) s[0] = nl * 100.0 * a1 / richiesta;
    // e: 6 phi under the seismic rules of high ductility.
    const bool altaDuttilita =
        ((normSism == 1 || normSism == 2 || normSism == 7) && opzioneB == 0 && classDutt == 0) ||
        (normSism == 0 && cir65 != 0);
    const double e = altaDuttilita ? 6.0 * phi : kPassoLibero;
    const bool circolare = formaTonda(tipoForma);
    r.passo12Diam = 12.0 * phi;
    if (r.trave == 1) {
        // The depth of the shallowest shear check the stirrups serve.
        const double d = r.dPassoTravi(r.altezzaPasso);
        if (d > 1.0) s[1] = 0.8 * d;
        s[2] = 33.3;
        if (posSez == 1) {
            s[3] = 12.0 * phi;
            if (dettagliSismici()) s[3] = std::min({12.0 * phi, 15.0, 0.25 * d, e});
        }
        if (carConc != 0) s[3] = std::min(s[3], 12.0 * phi);
    } else if (r.trave == 0) {
        s[1] = 25.0;
        s[2] = 15.0 * phi;
        if (posSez == 1) {
            s[3] = 12.0 * phi;
            const double dl = circolare ? 0.5 * formaSez->base : 0.25 * r.lMin;
            if (dettagliSismici()) s[3] = std::min({12.0 * phi, 15.0, dl, e});
        } else if (dettagliSismici()) {
            const double dl = circolare ? formaSez->base : 0.5 * r.lMin;
            s[3] = std::min({kPassoLibero, 25.0, dl, normSism == 0 ? 10.0 * phi : kPassoLibero});
        }
        if (carConc != 0) s[3] = std::min(s[3], 12.0 * phi);
    } else {
        segnalaErrore(0, "if: calcStaffe_()");
    }
    if (r.combTorsione != 0) {
        const double at = 0.15 * r.bTors;
        if (at > 0.0) s[4] = std::min(s[4], 200.0 * a1 / at);
        s[5] = 20.0;
        s[6] = r.perimTors / 8.0;
        richiesta = std::max(richiesta, at);
    }
    chiudiStaffe(*this, s, a1, nl, richiesta);
}

void CalcSl::calcStaffe_NTC() {
    RisulSez2& r = *risultati;
    if (r.esitoTaglio == -3 || nonArmaTg != 0) return;
    inizioStaffe(*this);
    // A failed strut of the shear, of the torsion or of their interaction leaves nothing to design.
    if (staffeNonProgettabili(r)) return;
    const int nl = r.nBracci;
    if (nl <= 0) return;
    r.diamStaffe = diamStaffe;
    const double a1 = areaDaDiametro(diamStaffe);
    const double amin = *numFerri > 0 ? minimoVettore(areeFerri, *numFerri) : 0.0;
    std::array<double, 7> s;
    s.fill(kPassoLibero);
    // The least stirrup steel of beams grows with the web width: the width of
    // the combination the stirrups are designed for, not the shear check's
    // width, which for a shear across a corner is a short chord.
    passiStaffeNTC(a1, nl, r.bwMinimoStaffe(), r.dPassoTravi(r.altezzaPasso), r.hUtile, r.angoloTaglio, s);
    const double smin = *std::min_element(s.begin(), s.end());
    double richiesta = armaturaRichiesta(r, r.asStaffeTaglio, std::max(nl, kBracciStaffaChiusa));
    double sreq = richiesta > kArmaturaMinima ? nl * 100.0 * a1 / richiesta : kPassoLibero;
    const double l = nl * 100.0 * a1;
    // Bent-bar pitch: none when the bent bars need no steel; never sparser
    // than the rules take, so that the job can keep the pitch adopted (a
    // share that needs almost no steel gets the sparsest, more than it asks).
    const auto passoPiegati = [&](double as) {
        if (!(as > kArmaturaMinima)) return kPassoPiegatiNessuno;
        return std::min(numBracciPiegati * 100.0 * amin / as, kPassoMassimoRegole);
    };
    const auto soloStaffe = [&]() {
        s[0] = sreq;
        r.passoStaffe = *std::min_element(s.begin(), s.end());
        r.passoPiegati = kPassoPiegatiNessuno;
    };
    if (insPiegati == 0) {
        soloStaffe();
    } else if (insStaffe == 0) {
        r.passoPiegati = passoPiegati(r.asPiegatiTaglio);
        r.passoStaffe = smin;
    } else {
        const double g = smin > 0.0 ? l / smin : 0.0;
        // The stirrups at the pitch the rules ask carry the whole shear and
        // the torsion with it: no bent bars.
        const double tutta = std::max(r.asStaffeIntera, richiesta);
        if (g > tutta) {
            if (tutta > kArmaturaMinima) sreq = l / tutta;
            soloStaffe();
        } else {
            // The stirrups' part: their share of the shear and the whole
            // torsion; only stirrups beyond it relieve the bent bars.
            richiesta = r.staffeConPiegati(percStaffe / 100.0);
            const FattoriInclinazione f = fattoriInclinazione();
            // The check that asked the stirrups: its depth and its cot theta.
            const double cot = r.cotTetaStaffe, d = r.dStaffe;
            const double zb = f.sinB * 0.9 * materiale->fyd * d * (f.cotB + cot);
            if (richiesta > g) {
                if (zb > 0.0) r.asPiegatiTaglio = percPiegati * r.vSdStaffe / zb;
            } else {
                const double dv = materiale->fyds * 0.9 * d * f.sinA * (f.cotA + cot) * (g - richiesta) * 0.01;
                if (zb > 0.0) r.asPiegatiTaglio -= dv * 100.0 / zb;
                r.asPiegatiTaglio = std::max(r.asPiegatiTaglio, 0.0);
            }
            if (richiesta > kArmaturaMinima) s[0] = l / richiesta;
            r.passoStaffe = *std::min_element(s.begin(), s.end());
            r.passoPiegati = passoPiegati(r.asPiegatiTaglio);
        }
    }
    s.fill(kPassoLibero);
    s[0] = r.passoStaffe;
    chiudiStaffe(*this, s, a1, nl, richiesta);
    if (progettoStaffe != 0) verificaTaglioAdottato(*this, l, amin);
}

// The shear the adopted stirrups and bent bars resist at the combination they
// were designed for (the one that asks the most shear steel), by the formulas
// that check given reinforcement, with that combination's depth and strut
// inclination (the component of its shear that asked them, each with its
// own cot theta): the verdict of the shear reads their ratio to its shear,
// as it reads the given reinforcement's when it is verified. They are checked at
// the pitches the job keeps (in tenths of a centimetre, rounded down), the
// pitches the drawing and the schedule give, not at the pitches computed.
static void verificaTaglioAdottato(CalcSl& c, double l, double amin) {
    RisulSez2& r = *c.risultati;
    if (r.combStaffe == 0 || !(r.vSdStaffe > 0.0)) return;
    const double cot = r.cotTetaStaffe;
    const CalcSl::FattoriInclinazione f = c.fattoriInclinazione();
    const double passo = r.passoStaffeProgettato(), passoPiegati = r.passoPiegatiProgettato();
    const double ast = c.insStaffe != 0 && passo > 0.0 ? l / passo : 0.0;
    const bool piegati = c.insPiegati != 0 && passoPiegati > 0.0 && passoPiegati < kPassoPiegatiNessuno;
    const double asb = piegati ? c.numBracciPiegati * 100.0 * amin / passoPiegati : 0.0;
    r.vRsdStaffe = resistenzaArmaturaTaglio(c.materiale->fyds, r.dStaffe, f.sinA, f.cotA, cot, ast);
    r.vRsdPiegati = resistenzaArmaturaTaglio(c.materiale->fyd, r.dStaffe, f.sinB, f.cotB, cot, asb);
    r.rappResTaglio = (r.vRsdStaffe + r.vRsdPiegati) / r.vSdStaffe;
}

void CalcSl::passiStaffeNTC(double a1, int nl, double bw, double d, double hUtile, double theta,
                            std::array<double, 7>& s) {
    RisulSez2& r = *risultati;
    const FormaSez& f = *formaSez;
    const double l = nl * 100.0 * a1, m = nl * a1, phi = r.diamMinLong;
    const bool cdB = opzioneB != 0 || classDutt != 0;
    const bool circolare = formaTonda(tipoForma);
    if (r.trave == 1) {
        s[2] = 33.3;
        if (bw > 1.0) {
            if (d > 1.0) s[1] = 0.8 * d;
            // Least stirrup steel of beams: 1.5 b mm2/m (NTC 2008 4.1.6.1.1).
            if (0.15 * bw > 0.01) s[3] = l / (0.15 * bw);
        } else {
            s[1] = s[3] = 33.3;
            if (circolare) {
                s[1] = 0.8 * (2.0 * f.base - 4.0);
                s[3] = l / (0.15 * 2.0 * f.base);
            } else if (tipoForma == TipoForma::Rettangolare || tipoForma == TipoForma::RettangolareCava ||
                       tipoForma == TipoForma::SezT || tipoForma == TipoForma::TRovescia ||
                       tipoForma == TipoForma::SezI || tipoForma == TipoForma::SezL ||
                       tipoForma == TipoForma::SezC) {
                const double h = hUtile == 0.0 ? f.altezza - 3.0 : hUtile;
                s[1] = 0.8 * h;
                const double b = std::min(f.base, f.altezza);
                if (b > 0.0) s[3] = l / (0.15 * b);
            } else if (hUtile == 0.0) {
                s[1] = s[3] = 25.0;
            } else {
                s[1] = 0.8 * hUtile;
                s[3] = 25.0;
            }
        }
        r.passo12Diam = 33.3;
        if (posSez == 1) {
            s[4] = 33.3;
            // Critical zones of seismic beams (NTC 2008 7.4.6.2.1).
            if (tipoAnalisi != 0)
                s[4] = std::min(
                    {33.3, d / 4.0, cdB ? 8.0 * phi : 6.0 * phi, cdB ? 22.5 : 17.5, 24.0 * diamStaffe * 0.1});
        }
    } else if (r.trave == 0) {
        s[1] = 25.0;
        s[2] = r.passo12Diam = 12.0 * phi;
        r.bst = larghezzaNucleo(theta);
        const double fcd = materiale->fcd, fyds = materiale->fyds;
        if (posSez == 1) {
            s[3] = 12.0 * phi;
            // Critical zones of seismic columns (NTC 2008 7.4.6.2.2), and the confinement.
            if (tipoAnalisi != 0) {
                const double w =
                    circolare ? (cdB ? f.base : 2.0 * f.base / 3.0) : (cdB ? r.lMin / 2.0 : r.lMin / 3.0);
                s[3] = std::min({12.0 * phi, cdB ? 8.0 * phi : 6.0 * phi, cdB ? 17.5 : 12.5, w});
                const double div = r.bst * (cdB ? 0.08 : 0.12) * fcd / fyds;
                if (div > 0.01) s[4] = m / div;
            }
        } else if (tipoAnalisi != 0 && !cdB) {
            const double div = r.bst * 0.08 * fcd / fyds;
            if (div > 0.01) s[3] = m / div;
        }
    } else {
        segnalaErrore(0, "if: calcStaffe_()");
    }
}

double CalcSl::larghezzaNucleo(double theta) const {
    const double c = distanzaAsseBarre();
    const double gradi = std::atan(std::tan(theta)) * 180.0 / pi;
    const double rho = formaSez->angoloNormalizzato();
    const double delta = std::fabs(rho - gradi);
    double w = delta < 45.0 || delta > 135.0 ? formaSez->base - 2.0 * c : formaSez->altezza - 2.0 * c;
    if (w == 0.0) w = formaSez->diamInscritto - 2.0 * c;
    return w;
}
