#include "model/gui/TDlgInputDatiSez.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "foundations/LimitiSezione.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/Testo.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"

// The dimension fields of the section editor: the panel of each shape type,
// the reading of the typed values into the outline and their checks.

namespace {

constexpr int kChiaveRotazione = 11105;
constexpr int kChiaveGradi = 11106;

// Error boxes of the checks.
constexpr int kErrDimensioni = 10357;
constexpr int kErrSpessoriOrizzontali = 10358;
constexpr int kErrSpessoriVerticali = 10359;
constexpr int kErrSpessore = 10355;
constexpr int kErrNumeroLati = 10360;
constexpr int kErrAltezzaAla = 10361;
constexpr int kErrLarghezzaAli = 10362;
constexpr int kErrSommaAli = 10365;
constexpr int kErrNegative = 10364;
constexpr int kErrAltezzaPiede = 10366;

// The first design code of the family that asks for the minimum wall of a generic outline.
constexpr int kPrimaNormaAmericana = 71;
// A rectangle whose sides differ by less than this is made just not square.
constexpr double kScartoQuadrato = 1e-6;
// A dimension typed as zero.
constexpr double kDimensioneNulla = 1.0;
// Most sides the OK accepts for the regular polygons.
constexpr int kMaxLatiAccettati = 100;

// Ranges of the fields, refused on OK outside them. A dimension goes as far as
// the calculation takes one; the flange inclination of the V keeps its own.
constexpr double kMin = kDimensioneMinima;
constexpr double kMax = kLimiteLunghezza;
constexpr double kMaxInclinazione = 300.0;
constexpr double kMaxRotazione = 360.0;
constexpr double kMinDiametro = 1.0;
constexpr double kMinSpesMin = 0.1;
constexpr int kLunghezzaLati = 4;

QString testo(int chiave) {
    return qs(testoMessaggio(chiave));
}

QString conCm(int chiave) {
    return testo(chiave) + " (cm):";
}

bool positivi(std::initializer_list<double> valori) {
    for (double v : valori)
        if (!(v > 0.0)) return false;
    return true;
}

}  // namespace

void TDlgInputDatiSez::nascondiCampi() {
    for (int k = 0; k < kNumEdit; ++k) {
        Label[k]->hide();
        Edit[k]->hide();
    }
    for (QPushButton* p : pulsantiVertici()) p->hide();
    ButtonAnn->show();
}

void TDlgInputDatiSez::FormShow(bool reale) {
    if (!forma) return;
    nascondiCampi();
    ButtonElab->setVisible(forma->tipoForma == TipoForma::Generica);
    contesto.impostaModoRidisegno(2);
    if (reale && contesto.iniziaModoGrafico) contesto.iniziaModoGrafico(1);
    if (contesto.mostraBarraVista) contesto.mostraBarraVista(ComboBoxFor->currentIndex() + 1 == TipoForma::Generica);
    forma->mostraNumVertici = 0;
    impostaPannello(ComboBoxFor->currentIndex() + 1);
    if (ComboBoxFor->currentIndex() + 1 != TipoForma::Generica) ridisegna();
}

void TDlgInputDatiSez::campo(int k, const QString& etichetta, double valore, double minimo, double massimo,
                             int lunghezza, int decimali) {
    Label[k]->setText(etichetta);
    impostaEditNumero(Edit[k], valore, minimo, massimo, lunghezza, decimali);
    if (decimali == 0) impostaCampoIntero(Edit[k]);
    Label[k]->show();
    Edit[k]->show();
}

void TDlgInputDatiSez::campoRotazione(int k) {
    campo(k, testo(kChiaveRotazione) + " " + testo(kChiaveGradi), forma->rotazione, -kMaxRotazione,
          kMaxRotazione);
}

void TDlgInputDatiSez::impostaPannello(int tipo) {
    FormaSez& f = *forma;
    if (tipo != TipoForma::Generica && (tipoMostrato != tipo || f.numVertici == 0)) {
        tipoMostrato = tipo;
        impostaTipoForma(f, tipo);
    }
    switch (tipo) {
        case TipoForma::Generica:
            // The view commands act on the drawing while the vertices are edited.
            if (contesto.comandiVista) contesto.comandiVista();
            contesto.impostaModoRidisegno(1);
            f.tipoForma = TipoForma::Generica;
            f.mostraNumVertici = 1;
            if (contesto.lavoro && contesto.codiceNormativa() < kPrimaNormaAmericana)
                campo(0, testo(11190), f.diamInscritto, kMinDiametro, kMax);
            else
                campo(0, testo(11191), f.spesMin, kMinSpesMin, kMax);
            for (std::size_t i = 0; i < kNumStrumentiVertici; ++i) pulsantiVertici()[i]->show();
            f.numLati = f.contaLati();
            ridisegna();
            break;
        case TipoForma::Rettangolare:
            campo(0, testo(11103), f.base, kMin, kMax);
            campo(1, testo(11104), f.altezza, kMin, kMax);
            campoRotazione(2);
            break;
        case TipoForma::RettangolareCava:
            campo(0, testo(11103), f.base, kMin, kMax);
            campo(1, testo(11104), f.altezza, kMin, kMax);
            campo(2, testo(11169), f.spessore, kMin, kMax);
            campo(3, testo(11170), f.spessore2, kMin, kMax);
            campoRotazione(4);
            break;
        case TipoForma::Circolare:
            campo(0, conCm(11164), f.base, kMin, kMax);
            break;
        case TipoForma::CircolareCava:
            campo(0, conCm(11164), f.base, kMin, kMax);
            campo(1, testo(11122), f.spessore, kMin, kMax);
            break;
        case TipoForma::Poligonale:
        case TipoForma::PoligonaleCava:
            campo(0, testo(11165) + ":", f.numLati, kMinLatiPoligono,
                  tipo == TipoForma::Poligonale ? kMaxLatiAccettati : kMaxLatiPoligonoCavo, kLunghezzaLati, 0);
            // A negative side is the circumradius; no side is zero.
            campo(1, testo(11124), f.base, -kMax, kMax);
            impostaIntervalloCampo(Edit[1], -kMax, kMax, true);
            if (tipo == TipoForma::Poligonale) {
                campoRotazione(2);
            } else {
                campo(2, testo(11122), f.spessore, kMin, kMax);
                campoRotazione(3);
            }
            break;
        case TipoForma::Trapezoidale:
            campo(0, conCm(11163), f.baseSup, kMin, kMax);
            campo(1, testo(11168), f.baseInf, kMin, kMax);
            campo(2, testo(11104), f.altezza, kMin, kMax);
            campoRotazione(3);
            break;
        case TipoForma::SezT:
            campo(0, conCm(11166), f.base, kMin, kMax);
            campo(1, conCm(11167), f.altezza, kMin, kMax);
            campo(2, testo(11179), f.spessore, kMin, kMax);
            campo(3, testo(11178), f.baseSup, kMin, kMax);
            campoRotazione(4);
            break;
        case TipoForma::SezI:
            campo(0, conCm(11166), f.base, kMin, kMax);
            campo(1, conCm(11167), f.altezza, kMin, kMax);
            campo(2, testo(11180), f.baseSup, kMin, kMax);
            campo(3, testo(11181), f.spessore, kMin, kMax);
            campo(4, testo(11182), f.baseInf, kMin, kMax);
            campo(5, testo(11183), f.spessore2, kMin, kMax);
            campoRotazione(6);
            break;
        case TipoForma::SezC:
        case TipoForma::SezL:
            campo(0, conCm(11166), f.base, kMin, kMax);
            campo(1, conCm(11167), f.altezza, kMin, kMax);
            campo(2, testo(tipo == TipoForma::SezC ? 11171 : 11178), f.baseInf, kMin, kMax);
            campo(3, testo(tipo == TipoForma::SezC ? 11172 : 11179), f.spessore2, kMin, kMax);
            campoRotazione(4);
            break;
        case TipoForma::SezV:
            campo(0, testo(11173), f.altezza, kMin, kMax);
            campo(1, testo(11174), f.base, kMin, kMax);
            campo(2, testo(11175), f.baseInf, kMin, kMax);
            campo(3, testo(11176), f.spessore2, kMin, kMax);
            campo(4, testo(11177), f.inclinazione, kMin, kMaxInclinazione);
            campoRotazione(5);
            break;
        case TipoForma::TRovescia:
            campo(0, testo(11184), f.base, kMin, kMax);
            campo(1, testo(11185), f.altezza, kMin, kMax);
            campo(2, testo(11186), f.spessore, kMin, kMax);
            // The haunch and the flanges may be left out.
            campo(3, testo(11187), f.spessore2, 0.0, kMax);
            campo(4, testo(11188), f.baseSup, 0.0, kMax);
            campo(5, testo(11189), f.baseInf, 0.0, kMax);
            campoRotazione(6);
            break;
        default:
            break;
    }
}

double TDlgInputDatiSez::leggi(int k) const {
    return leggiRealeControllo(Edit[k]);
}

double TDlgInputDatiSez::leggiPositivo(int k) const {
    const double v = std::fabs(leggi(k));
    return v > 0.0 ? v : kDimensioneNulla;
}

int TDlgInputDatiSez::leggiForm() {
    FormaSez& f = *forma;
    f.tipoForma = ComboBoxFor->currentIndex() + 1;
    const auto nonNullo = [](double v) { return v > 0.0 ? v : kDimensioneNulla; };
    switch (f.tipoForma) {
        case TipoForma::Generica:
            if (contesto.lavoro && contesto.codiceNormativa() < kPrimaNormaAmericana)
                f.diamInscritto = std::fabs(leggi(0));
            else
                f.spesMin = std::fabs(leggi(0));
            return 1;
        case TipoForma::Rettangolare:
        case TipoForma::RettangolareCava:
            f.base = leggiPositivo(0);
            f.altezza = leggiPositivo(1);
            if (std::fabs(f.base - f.altezza) < kScartoQuadrato) f.altezza += kScartoQuadrato;
            if (f.tipoForma == TipoForma::Rettangolare) {
                f.rotazione = leggi(2);
                break;
            }
            f.spessore = leggiPositivo(2);
            if (2.0 * f.spessore > f.altezza) f.spessore = f.altezza / 2.0;
            f.spessore2 = leggiPositivo(3);
            if (2.0 * f.spessore2 > f.base) f.spessore2 = f.base / 2.0;
            f.rotazione = leggi(4);
            break;
        case TipoForma::Circolare:
            f.base = leggiPositivo(0);
            break;
        case TipoForma::CircolareCava:
            f.base = leggiPositivo(0);
            f.spessore = leggiPositivo(1);
            if (f.spessore > f.base) f.spessore = f.base;
            break;
        case TipoForma::Poligonale:
        case TipoForma::PoligonaleCava: {
            const int massimo =
                f.tipoForma == TipoForma::Poligonale ? kMaxLatiPoligono : kMaxLatiPoligonoCavo;
            f.numLati = std::clamp(leggiInteroControllo(Edit[0]), kMinLatiPoligono, massimo);
            const double lato = leggi(1);
            f.base = std::fabs(lato) > 0.0 ? lato : kDimensioneNulla;
            if (f.tipoForma == TipoForma::Poligonale) {
                f.rotazione = leggi(2);
                break;
            }
            f.spessore = leggiPositivo(2);
            const double d = 2.0 * std::numbers::pi / f.numLati;
            const double R = raggioPoligono(f.base, f.numLati);
            if (R - f.spessore / std::cos(d / 2.0) <= 0.0) f.spessore = std::cos(d / 2.0) * (R - 1.0);
            f.rotazione = leggi(3);
            break;
        }
        case TipoForma::Trapezoidale:
            f.baseSup = leggiPositivo(0);
            f.baseInf = leggiPositivo(1);
            f.altezza = leggiPositivo(2);
            f.rotazione = leggi(3);
            break;
        case TipoForma::SezT:
            f.base = leggiPositivo(0);
            f.altezza = leggiPositivo(1);
            f.spessore = std::min(leggiPositivo(2), f.altezza);
            f.baseSup = std::max(leggiPositivo(3), f.base);
            f.rotazione = leggi(4);
            break;
        case TipoForma::SezI:
            f.base = leggiPositivo(0);
            f.altezza = leggiPositivo(1);
            f.baseSup = leggiPositivo(2);
            f.spessore = leggiPositivo(3);
            f.baseInf = leggiPositivo(4);
            f.spessore2 = leggiPositivo(5);
            f.rotazione = leggi(6);
            break;
        case TipoForma::SezC:
        case TipoForma::SezL:
            f.base = leggiPositivo(0);
            f.altezza = leggiPositivo(1);
            f.baseInf = leggiPositivo(2);
            f.spessore2 = leggiPositivo(3);
            f.rotazione = leggi(4);
            if (f.tipoForma == TipoForma::SezC) {
                f.baseSup = nonNullo(f.baseInf);
                f.spessore = nonNullo(f.spessore2);
            }
            break;
        case TipoForma::SezV:
            f.altezza = leggiPositivo(0);
            f.base = leggiPositivo(1);
            f.baseInf = leggiPositivo(2);
            f.spessore2 = leggiPositivo(3);
            f.inclinazione = leggi(4);
            f.rotazione = leggi(5);
            break;
        case TipoForma::TRovescia:
            f.base = leggiPositivo(0);
            f.altezza = leggiPositivo(1);
            f.spessore = leggiPositivo(2);
            f.spessore2 = std::fabs(leggi(3));
            f.baseSup = std::fabs(leggi(4));
            f.baseInf = std::fabs(leggi(5));
            f.rotazione = leggi(6);
            break;
        default:
            return 1;
    }
    return aggiornaForma(f);
}

bool TDlgInputDatiSez::controllaDati() {
    const FormaSez& f = *forma;
    bool ok = true;
    // A failing check shows its box; those of a type's last group end the checks.
    const auto verifica = [&ok](bool condizione, int chiave) {
        if (condizione) return true;
        errore(chiave);
        ok = false;
        return false;
    };
    switch (f.tipoForma) {
        case TipoForma::Rettangolare:
            verifica(positivi({f.base, f.altezza}), kErrDimensioni);
            break;
        case TipoForma::RettangolareCava:
            verifica(positivi({f.base, f.altezza, f.spessore, f.spessore2}), kErrDimensioni);
            verifica(2.0 * f.spessore < f.altezza, kErrSpessoriOrizzontali);
            verifica(2.0 * f.spessore2 < f.base, kErrSpessoriVerticali);
            break;
        case TipoForma::Circolare:
            verifica(positivi({f.base}), kErrDimensioni);
            break;
        case TipoForma::CircolareCava:
            verifica(positivi({f.base, f.spessore}), kErrDimensioni);
            verifica(f.spessore < f.base, kErrSpessore);
            break;
        case TipoForma::Poligonale:
        case TipoForma::PoligonaleCava:
            verifica(f.numLati <= kMaxLatiAccettati, kErrNumeroLati);
            break;
        case TipoForma::Trapezoidale:
            verifica(positivi({f.altezza, f.baseSup, f.baseInf}), kErrDimensioni);
            break;
        case TipoForma::SezT:
            verifica(positivi({f.base, f.altezza, f.spessore, f.baseSup}), kErrDimensioni);
            verifica(f.altezza > f.spessore, kErrAltezzaAla);
            verifica(f.baseSup > f.base, kErrLarghezzaAli);
            break;
        case TipoForma::SezI:
            verifica(positivi({f.base, f.altezza, f.spessore, f.baseSup, f.baseInf, f.spessore2}),
                     kErrDimensioni);
            verifica(f.spessore + f.spessore2 < f.altezza, kErrSommaAli);
            verifica(f.baseSup > f.base && f.baseInf > f.base, kErrLarghezzaAli);
            break;
        case TipoForma::SezC:
            verifica(positivi({f.base, f.altezza, f.baseInf, f.spessore2}), kErrDimensioni);
            verifica(2.0 * f.spessore2 < f.altezza, kErrSommaAli);
            verifica(f.baseInf > f.base, kErrLarghezzaAli);
            break;
        case TipoForma::SezL:
            verifica(positivi({f.base, f.altezza, f.baseInf, f.spessore2}), kErrDimensioni);
            verifica(f.altezza > f.spessore2, kErrSommaAli);
            verifica(f.baseInf > f.base, kErrLarghezzaAli);
            break;
        case TipoForma::SezV:
            verifica(positivi({f.base, f.altezza, f.baseInf, f.spessore2}), kErrDimensioni);
            break;
        case TipoForma::TRovescia:
            verifica(f.base >= 0.0 && f.altezza >= 0.0 && f.spessore >= 0.0 && f.spessore2 >= 0.0 &&
                         f.baseSup >= 0.0 && f.baseInf >= 0.0,
                     kErrNegative);
            verifica(f.spessore + f.spessore2 <= f.altezza, kErrAltezzaPiede);
            break;
        default:
            break;
    }
    return ok;
}
