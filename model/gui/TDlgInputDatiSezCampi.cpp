#include "model/gui/TDlgInputDatiSez.h"

#include <QLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "foundations/LimitiSezione.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/ControlloCampi.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/Testo.h"
#include "model/CampiForma.h"
#include "model/ControlloContorno.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"

// The dimension fields of the section editor: the panel of each shape type,
// the reading of the typed values into the outline and their checks.

namespace {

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

// Ranges of the fields outside the dimensions of CampiForma, refused on OK
// outside them. A dimension goes as far as the calculation takes one.
constexpr double kMin = kDimensioneMinima;
constexpr double kMax = kLimiteLunghezza;
constexpr double kMinDiametro = 1.0;
constexpr double kMinSpesMin = 0.1;
constexpr int kLunghezzaLati = 4;
// Halvings of the search for the largest value of a field: far below the
// thousandth a field shows.
constexpr int kPassiRicerca = 60;

QString testo(int chiave) {
    return qs(testoMessaggio(chiave));
}

QString conCm(int chiave) {
    return testo(chiave) + " (cm):";
}

// A dimension as the outline takes it: its size, a zero as 1 cm.
double positivo(double v) {
    const double a = std::fabs(v);
    return a > 0.0 ? a : kDimensioneNulla;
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
    adattaAltezza();
    if (ComboBoxFor->currentIndex() + 1 != TipoForma::Generica) ridisegna();
}

void TDlgInputDatiSez::adattaAltezza() {
    // As tall as the panel of the type asks, at every opening: the first
    // one after the start took the height of every field and tool button,
    // shown before the panel hid those of the type.
    layout()->activate();
    resize(width(), sizeHint().height());
}

void TDlgInputDatiSez::campo(int k, const QString& etichetta, double valore, double minimo, double massimo,
                             int lunghezza, int decimali) {
    Label[k]->setText(etichetta);
    impostaEditNumero(Edit[k], valore, minimo, massimo, lunghezza, decimali);
    if (decimali == 0) impostaCampoIntero(Edit[k]);
    this->lunghezza[k] = decimali != 0;
    decimaliCampo[k] = decimali;
    Label[k]->show();
    Edit[k]->show();
}

void TDlgInputDatiSez::campoRotazione(int k) {
    campo(k, testo(kChiaveRotazione) + " " + testo(kChiaveGradi), forma->rotazione, -kMaxRotazione,
          kMaxRotazione);
    lunghezza[k] = false;
}

void TDlgInputDatiSez::impostaPannello(int tipo) {
    FormaSez& f = *forma;
    lunghezza.fill(false);
    ultimoCampo = -1;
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
        case TipoForma::Poligonale:
        case TipoForma::PoligonaleCava:
            campo(0, testo(kChiaveNumeroLati) + ":", f.numLati, kMinLatiPoligono, massimoLatiForma(tipo),
                  kLunghezzaLati, 0);
            campiDimensioni(tipo, 1);
            break;
        default:
            campiDimensioni(tipo, 0);
            break;
    }
}

// The dimension fields of a parametric shape from field k on, with the
// ranges every reader of an outline holds them to, then its rotation.
void TDlgInputDatiSez::campiDimensioni(int tipo, int k) {
    const FormaSez& f = *forma;
    for (const CampoForma& c : campiForma(tipo)) {
        campo(k, c.conCm ? conCm(c.chiave) : testo(c.chiave), f.*c.membro, c.minimo, c.massimo);
        // A negative side is the circumradius; no side is zero.
        if (c.chiave == kChiaveLatoPoligono) impostaIntervalloCampo(Edit[k], c.minimo, c.massimo, true);
        // The flange inclination of the V is an angle.
        if (c.membro == &DatiFormaSez::inclinazione) lunghezza[k] = false;
        ++k;
    }
    if (formaConRotazione(tipo)) campoRotazione(k);
}


TDlgInputDatiSez::ValoriCampi TDlgInputDatiSez::valoriCampi() const {
    ValoriCampi v{};
    for (int k = 0; k < kNumEdit; ++k) v[k] = leggiRealeControllo(Edit[k]);
    return v;
}

void TDlgInputDatiSez::dimensioniDa(FormaSez& f, const ValoriCampi& v) const {
    f.tipoForma = ComboBoxFor->currentIndex() + 1;
    const auto nonNullo = [](double x) { return x > 0.0 ? x : kDimensioneNulla; };
    switch (f.tipoForma) {
        case TipoForma::Generica:
            if (contesto.lavoro && contesto.codiceNormativa() < kPrimaNormaAmericana)
                f.diamInscritto = std::fabs(v[0]);
            else
                f.spesMin = std::fabs(v[0]);
            return;
        case TipoForma::Rettangolare:
        case TipoForma::RettangolareCava:
            f.base = positivo(v[0]);
            f.altezza = positivo(v[1]);
            // Made just not square within the calculation's bound: at the bound, a hair lower.
            if (std::fabs(f.base - f.altezza) < kScartoQuadrato)
                f.altezza += f.altezza + kScartoQuadrato <= kMax ? kScartoQuadrato : -kScartoQuadrato;
            if (f.tipoForma == TipoForma::Rettangolare) {
                f.rotazione = v[2];
                break;
            }
            f.spessore = positivo(v[2]);
            if (2.0 * f.spessore > f.altezza) f.spessore = f.altezza / 2.0;
            f.spessore2 = positivo(v[3]);
            if (2.0 * f.spessore2 > f.base) f.spessore2 = f.base / 2.0;
            f.rotazione = v[4];
            break;
        case TipoForma::Circolare:
            f.base = positivo(v[0]);
            break;
        case TipoForma::CircolareCava:
            f.base = positivo(v[0]);
            f.spessore = positivo(v[1]);
            if (f.spessore > f.base) f.spessore = f.base;
            break;
        case TipoForma::Poligonale:
        case TipoForma::PoligonaleCava: {
            const int massimo =
                f.tipoForma == TipoForma::Poligonale ? kMaxLatiPoligono : kMaxLatiPoligonoCavo;
            f.numLati = static_cast<int>(std::clamp(v[0], double{kMinLatiPoligono}, static_cast<double>(massimo)));
            const double lato = v[1];
            f.base = std::fabs(lato) > 0.0 ? lato : kDimensioneNulla;
            if (f.tipoForma == TipoForma::Poligonale) {
                f.rotazione = v[2];
                break;
            }
            f.spessore = positivo(v[2]);
            const double d = 2.0 * std::numbers::pi / f.numLati;
            const double R = raggioPoligono(f.base, f.numLati);
            if (R - f.spessore / std::cos(d / 2.0) <= 0.0) f.spessore = std::cos(d / 2.0) * (R - 1.0);
            f.rotazione = v[3];
            break;
        }
        case TipoForma::Trapezoidale:
            f.baseSup = positivo(v[0]);
            f.baseInf = positivo(v[1]);
            f.altezza = positivo(v[2]);
            f.rotazione = v[3];
            break;
        case TipoForma::SezT:
            f.base = positivo(v[0]);
            f.altezza = positivo(v[1]);
            f.spessore = std::min(positivo(v[2]), f.altezza);
            f.baseSup = std::max(positivo(v[3]), f.base);
            f.rotazione = v[4];
            break;
        case TipoForma::SezI:
            f.base = positivo(v[0]);
            f.altezza = positivo(v[1]);
            f.baseSup = positivo(v[2]);
            f.spessore = positivo(v[3]);
            f.baseInf = positivo(v[4]);
            f.spessore2 = positivo(v[5]);
            f.rotazione = v[6];
            break;
        case TipoForma::SezC:
        case TipoForma::SezL:
            f.base = positivo(v[0]);
            f.altezza = positivo(v[1]);
            f.baseInf = positivo(v[2]);
            f.spessore2 = positivo(v[3]);
            f.rotazione = v[4];
            if (f.tipoForma == TipoForma::SezC) {
                f.baseSup = nonNullo(f.baseInf);
                f.spessore = nonNullo(f.spessore2);
            }
            break;
        case TipoForma::SezV:
            f.altezza = positivo(v[0]);
            f.base = positivo(v[1]);
            f.baseInf = positivo(v[2]);
            f.spessore2 = positivo(v[3]);
            f.inclinazione = v[4];
            f.rotazione = v[5];
            break;
        case TipoForma::TRovescia:
            f.base = positivo(v[0]);
            f.altezza = positivo(v[1]);
            f.spessore = positivo(v[2]);
            f.spessore2 = std::fabs(v[3]);
            f.baseSup = std::fabs(v[4]);
            f.baseInf = std::fabs(v[5]);
            f.rotazione = v[6];
            break;
        default:
            return;
    }
}


int TDlgInputDatiSez::leggiForm() {
    dimensioniDa(*forma, valoriCampi());
    return aggiornaForma(*forma);
}

bool TDlgInputDatiSez::entroLimite(const ValoriCampi& v) const {
    FormaSez prova(nullptr, "", "");
    prova.copia(*forma);
    dimensioniDa(prova, v);
    // The dimensions as the calculation bounds them, then the vertices.
    for (double d : {prova.base, prova.altezza, prova.baseSup, prova.baseInf, prova.spessore, prova.spessore2,
                     prova.diamInscritto, prova.spesMin})
        if (!(std::fabs(d) <= kLimiteLunghezza)) return false;
    if (prova.tipoForma == TipoForma::Generica || !aggiornaForma(prova, false)) return true;
    for (int i = 0; i < prova.numVertici; ++i)
        if (!(std::fabs(prova.vertici[i].x) <= kLimiteLunghezza && std::fabs(prova.vertici[i].y) <= kLimiteLunghezza))
            return false;
    return true;
}

// The field that carries the excess is the one last typed in when narrowing
// it alone brings the outline within the bound, otherwise the first such
// length of the panel; its message gives the largest value the other fields
// leave it, found by halving between its smallest value and the typed one.
bool TDlgInputDatiSez::controllaEstensione() {
    const ValoriCampi valori = valoriCampi();
    if (entroLimite(valori)) return true;
    std::vector<int> ordine;
    if (ultimoCampo >= 0 && lunghezza[ultimoCampo] && !Edit[ultimoCampo]->isHidden()) ordine.push_back(ultimoCampo);
    for (int k = 0; k < kNumEdit; ++k)
        if (k != ultimoCampo && lunghezza[k] && !Edit[k]->isHidden()) ordine.push_back(k);
    for (int k : ordine) {
        IntervalloCampo campo;
        if (!intervalloCampo(Edit[k], campo)) continue;
        // A side typed negative is a radius, always within the field's range.
        const double minimo = campo.minimo > 0.0 ? campo.minimo : campo.zeroEscluso ? kMin : 0.0;
        ValoriCampi prova = valori;
        const auto entro = [&](double x) {
            prova[k] = x;
            return entroLimite(prova);
        };
        if (!(valori[k] > minimo) || !entro(minimo)) continue;
        double dentro = minimo, fuori = valori[k];
        for (int i = 0; i < kPassiRicerca; ++i) {
            const double mezzo = (dentro + fuori) / 2.0;
            (entro(mezzo) ? dentro : fuori) = mezzo;
        }
        // The largest value the field shows that the outline takes.
        const double passo = std::pow(10.0, -decimaliCampo[k]);
        double massimo = std::floor(dentro / passo) * passo;
        while (massimo > minimo && !entro(massimo)) massimo -= passo;
        if (massimo < minimo) continue;
        return controllaCampoNumerico(Edit[k], campo.minimo, massimo, decimaliCampo[k]);
    }
    // No one length brings it within: the outline's own defect names the vertices.
    FormaSez prova(nullptr, "", "");
    prova.copia(*forma);
    dimensioniDa(prova, valori);
    aggiornaForma(prova, false);
    contornoAccettabile(prova);
    for (int k : ordine) {
        Edit[k]->setFocus(Qt::OtherFocusReason);
        break;
    }
    return false;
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
