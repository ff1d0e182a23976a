/*
 * Lists for each section shape the dimension fields it has, each with a message key, a member of
 * DatiFormaSez and an accepted range, and checks a DatiFormaSez against that list.
 * difettoDimensioniForma tests the polygon's side count first, then the fields in campiForma's
 * order, then the rotation, and returns the message for the first value out of range, or an empty
 * string when everything passes. The rotation helpers fold angles into one turn with fmod.
 */
#include "model/CampiForma.h"

#include <cmath>

#include "foundations/FormatoNumeri.h"
#include "foundations/LimitiSezione.h"
#include "foundations/Messaggi.h"
#include "foundations/TestoNumerico.h"
#include "model/GeneratoriForma.h"

namespace {

// A dimension goes as far as the calculation takes one; the flange
// inclination of the V keeps its own range, and the haunch and the flanges
// of the inverted tee may be left out.
constexpr double kMin = kDimensioneMinima;
// Zero lower bounds let the inverted tee omit its haunch and flanges.
constexpr double kMax = kLimiteLunghezza;
constexpr double kMaxInclinazione = 300.0;
constexpr double kNessuno = 0.0;
// Decimals of the range a message quotes, as the fields show it.
constexpr int kDecimaliIntervallo = 2;
constexpr int kChiaveDimensioneFuoriCampo = 32802;

using D = DatiFormaSez;

}  // namespace

std::vector<CampoForma> campiForma(int tipo) {
    switch (tipo) {
        case TipoForma::Rettangolare:
            // Entries are read in order: message key, flag, DatiFormaSez member, minimum, maximum;
            // this order is also the order of the checks.
            return {{11103, false, &D::base, kMin, kMax}, {11104, false, &D::altezza, kMin, kMax}};
        case TipoForma::RettangolareCava:
            return {{11103, false, &D::base, kMin, kMax},
                    {11104, false, &D::altezza, kMin, kMax},
                    {11169, false, &D::spessore, kMin, kMax},
                    {11170, false, &D::spessore2, kMin, kMax}};
        case TipoForma::Circolare: return {{11164, true, &D::base, kMin, kMax}};
        case TipoForma::CircolareCava:
            return {{11164, true, &D::base, kMin, kMax}, {11122, false, &D::spessore, kMin, kMax}};
        case TipoForma::Poligonale:
            // A negative side is the circumradius; no side is zero.
            return {{kChiaveLatoPoligono, false, &D::base, -kMax, kMax}};
        case TipoForma::PoligonaleCava:
            return {{kChiaveLatoPoligono, false, &D::base, -kMax, kMax}, {11122, false, &D::spessore, kMin, kMax}};
        case TipoForma::Trapezoidale:
            return {{11163, true, &D::baseSup, kMin, kMax},
                    {11168, false, &D::baseInf, kMin, kMax},
                    {11104, false, &D::altezza, kMin, kMax}};
        case TipoForma::SezT:
            return {{11166, true, &D::base, kMin, kMax},
                    {11167, true, &D::altezza, kMin, kMax},
                    {11179, false, &D::spessore, kMin, kMax},
                    {11178, false, &D::baseSup, kMin, kMax}};
        case TipoForma::SezI:
            return {{11166, true, &D::base, kMin, kMax},     {11167, true, &D::altezza, kMin, kMax},
                    {11180, false, &D::baseSup, kMin, kMax}, {11181, false, &D::spessore, kMin, kMax},
                    {11182, false, &D::baseInf, kMin, kMax}, {11183, false, &D::spessore2, kMin, kMax}};
        case TipoForma::SezC:
        // C and L fill the same members; only the keys of the third and fourth fields differ, so
        // baseInf and spessore2 carry different labels.
        case TipoForma::SezL: {
            const bool c = tipo == TipoForma::SezC;
            return {{11166, true, &D::base, kMin, kMax},
                    {11167, true, &D::altezza, kMin, kMax},
                    {c ? 11171 : 11178, false, &D::baseInf, kMin, kMax},
                    {c ? 11172 : 11179, false, &D::spessore2, kMin, kMax}};
        }
        case TipoForma::SezV:
            return {{11173, false, &D::altezza, kMin, kMax},
                    {11174, false, &D::base, kMin, kMax},
                    {11175, false, &D::baseInf, kMin, kMax},
                    {11176, false, &D::spessore2, kMin, kMax},
                    {11177, false, &D::inclinazione, kMin, kMaxInclinazione}};
        case TipoForma::TRovescia:
            return {{11184, false, &D::base, kMin, kMax},         {11185, false, &D::altezza, kMin, kMax},
                    {11186, false, &D::spessore, kMin, kMax},     {11187, false, &D::spessore2, kNessuno, kMax},
                    {11188, false, &D::baseSup, kNessuno, kMax}, {11189, false, &D::baseInf, kNessuno, kMax}};
        // Generica and unknown types have no fields, so only their rotation is checked.
        default: return {};
    }
}

int massimoLatiForma(int tipo) {
    // Any type other than Poligonale gets the hollow polygon's maximum; in this file only the two
    // polygon types reach it.
    return tipo == TipoForma::Poligonale ? kMaxLatiAccettati : kMaxLatiPoligonoCavo;
}

bool formaConRotazione(int tipo) {
    // Generica and both circular types take no rotation; every other type, unknown ones included,
    // does.
    return tipo != TipoForma::Generica && tipo != TipoForma::Circolare && tipo != TipoForma::CircolareCava;
}

double rotazioneSommata(double rotazione, double gradi) {
    // fmod keeps the sign of the sum: with a turn of 360, 350 + 20 gives 10 and -350 - 20 gives
    // -10.
    return std::fmod(rotazione + gradi, kMaxRotazione);
}

double rotazioneLetta(double rotazione) {
    // Values beyond kTurniLettiMassimi turns, and NaN which fails the comparison, come back
    // unchanged and are left to the range check.
    if (!(std::fabs(rotazione) <= kTurniLettiMassimi * kMaxRotazione)) return rotazione;
    return std::fmod(rotazione, kMaxRotazione);
}

std::string difettoDimensioniForma(const DatiFormaSez& f) {
    const bool poligono = f.tipoForma == TipoForma::Poligonale || f.tipoForma == TipoForma::PoligonaleCava;
    // The side count is checked before any dimension, and its range is quoted without decimals.
    if (poligono && (f.numLati < kMinLatiPoligono || f.numLati > massimoLatiForma(f.tipoForma)))
        return leggiMessaggio(kChiaveDimensioneFuoriCampo, nomeCampo(kChiaveNumeroLati).c_str(),
                              std::to_string(f.numLati).c_str(),
                              suggerimentoIntervallo(0, kMinLatiPoligono, massimoLatiForma(f.tipoForma)).c_str());
    for (const CampoForma& c : campiForma(f.tipoForma)) {
        const double v = f.*c.membro;
        // A polygon's side of zero is no side (the field refuses it too).
        const bool latoNullo = c.chiave == kChiaveLatoPoligono && !(std::fabs(v) > 0.0);
        // Written as two comparisons so that NaN fails both and is reported.
        if (c.minimo <= v && v <= c.massimo && !latoNullo) continue;
        return leggiMessaggio(kChiaveDimensioneFuoriCampo, nomeCampo(c.chiave).c_str(), formattaC("%.15g", v).c_str(),
                              suggerimentoIntervallo(kDecimaliIntervallo, c.minimo, c.massimo).c_str());
    }
    // The rotation bound is inclusive on both sides; NaN is refused by the negated comparison.
    if (!(std::fabs(f.rotazione) <= kMaxRotazione))
        return leggiMessaggio(kChiaveDimensioneFuoriCampo, nomeCampo(kChiaveRotazione).c_str(),
                              formattaC("%.15g", f.rotazione).c_str(),
                              suggerimentoIntervallo(kDecimaliIntervallo, -kMaxRotazione, kMaxRotazione).c_str());
    // Empty means every dimension and the rotation are within range.
    return {};
}
