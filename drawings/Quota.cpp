#include "drawings/Quota.h"

#include <cmath>

#include "drawings/Layer.h"
#include "foundations/FDC.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "frame/DatiCad.h"
#include "model/GeometriaContorno.h"

namespace {

constexpr float kDistanzaMinima = 0.01f;  // drawing units: closer points are one point
constexpr std::size_t kMaxTesto = 299;
constexpr char kSegnoDiametro = '@';
constexpr char kDiametroAnsi = '\xD8';  // Ø
constexpr Colore kBianco = 0xFFFFFF;
constexpr Colore kNero = 0;
constexpr double kCellaPerAltezza = 1.7;  // font cell height / character height on screen
constexpr double kDecimiPerRadiante = 1800.0 / M_PI;
constexpr int kVerticaleCentro = 6;
constexpr int kVerticaleLineaBase = 24;

// Baseline of the text across the direction, in font cell heights, by type.
double baseTesto(int tipo, int verticale) {
    switch (tipo) {
        case 4:
            return 0.2;
        case 10:
            return 0.3;
        case 11:
            return 0.1;
        case 5:
        case 9:
            return -0.8;
        case 8:
            return -1.2;
        default:
            break;
    }
    if (verticale == kVerticaleCentro) return -0.3;
    if (verticale == 0) return -0.6;
    return 0.0;
}

}  // namespace

Quota::Quota(GestQuote* gestore, float x1, float y1, float x2, float y2, int tipo, const std::string& t)
    : Figura(gestore, gestore->layerCorrente),
      tipo(tipo),
      x1(x1),
      y1(y1),
      x2(x2),
      y2(y2),
      allineamentoOrizzontale(gestore->allineamentoOrizzontale),
      allineamentoVerticale(gestore->allineamentoVerticale),
      angolo(0.0),
      testo(t.empty() ? formattaC("%.0f", distanza2D(x1, y1, x2, y2)) : t),
      larghezzaCarattere(gestore->larghezzaCarattere),
      altezzaCarattere(gestore->altezzaCarattere) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // Types 6 and 7 take the side of the text from the points as given.
    if (tipo == TipoQuota::Sinistra || tipo == TipoQuota::Destra) {
        const bool sinistra =
            dx > kDistanzaMinima || (std::fabs(dx) <= kDistanzaMinima && dy > kDistanzaMinima);
        const bool positivo = (tipo == TipoQuota::Sinistra) == sinistra;
        this->tipo = positivo ? TipoQuota::TestoPositivo : TipoQuota::TestoNegativo;
    }
    // The dimension reads from left to right, or upwards.
    if (dx > kDistanzaMinima) {
        angolo = std::atan2(dy, dx);
    } else if (dx < -kDistanzaMinima) {
        std::swap(this->x1, this->x2);
        std::swap(this->y1, this->y2);
        angolo = std::atan2(-dy, -dx);
    } else if (dy > kDistanzaMinima) {
        angolo = M_PI / 2.0;
    } else if (dy < -kDistanzaMinima) {
        std::swap(this->x1, this->x2);
        std::swap(this->y1, this->y2);
        angolo = M_PI / 2.0;
    } else {
        this->x2 = this->x1 + kDistanzaMinima;
    }
}

GestQuote& Quota::lista() const {
    return *static_cast<GestQuote*>(gestore);
}

void Quota::disegna(const DatiCad* impostazioni, bool anteprima) {
    Colore c = layer ? layer->colore : kNero;
    if (impostazioni && anteprima && (c == kBianco || impostazioni->stampaColori == 0)) c = kNero;
    lista().coloreCorrente = c;
    // The stroke font is not available: every dimension is written in a system font.
    disegnaFontWindows(impostazioni);
}

// The text beside the dimension, in a font of the character height turned
// with the dimension. Lines, ends and marks of types 1-3 are not drawn here.
void Quota::disegnaFontWindows(const DatiCad* impostazioni) {
    FDC* fdc = lista().dispositivo;
    if (!fdc) return;
    std::string t = testo.substr(0, kMaxTesto);
    for (char& ch : t)
        if (ch == kSegnoDiametro) ch = kDiametroAnsi;
    const double a = std::atan2(y2 - y1, x2 - x1);

    // Character height in pixels: the mean of the two pixel distances of (h, h) from the origin.
    int px0, py0, px1, py1;
    fdc->vistaAPixel(0.0, 0.0, px0, py0);
    fdc->vistaAPixel(altezzaCarattere, altezzaCarattere, px1, py1);
    const int g = (std::abs(px1 - px0) + std::abs(py1 - py0)) / 2;
    FontTela font;
    font.nome = impostazioni ? impostazioni->nomeFont : "Arial";
    font.altezzaCella = static_cast<int>(kCellaPerAltezza * g);
    font.inclinazione = static_cast<int>(a * kDecimiPerRadiante);
    double u0, v0, u1, v1;
    fdc->pixelAVista(0, 0, u0, v0);
    fdc->pixelAVista(font.altezzaCella, 0, u1, v1);
    const double hCella = std::fabs(u1 - u0);

    if (tipo == 4 || tipo == 5 || (tipo >= 8 && tipo <= 11)) allineamentoVerticale = kVerticaleCentro;
    const double L = distanza2D(x1, y1, x2, y2);
    double u = 0.0;
    if (allineamentoOrizzontale == AllineaTesto::Centro)
        u = L / 2.0;
    else if (allineamentoOrizzontale == AllineaTesto::Destra)
        u = L;
    const double v = baseTesto(tipo, allineamentoVerticale) * hCella;
    double xa, ya;
    ruotaTraslaPunto(u, v, x1, y1, a, xa, ya);
    int px, py;
    fdc->vistaAPixel(xa, ya, px, py);

    const int verticale =
        allineamentoVerticale == kVerticaleCentro ? kVerticaleLineaBase : allineamentoVerticale;
    Tela* tela = fdc->controllo;
    tela->impostaFont(font);
    tela->impostaSfondoTrasparente(true);
    tela->impostaColoreFont(lista().coloreCorrente);
    tela->impostaAllineamentoTesto(allineamentoOrizzontale | verticale);
    tela->testo(px, py, t);
    fdc->applicaFont();
}

void GestQuote::impostaStile(const std::string& nomeLayer, float angoloGradi, float larghezza, float altezza,
                             int orizzontale, int verticale) {
    setLayerCorrente(nomeLayer);
    angolo = angoloGradi * M_PI / 180.0;
    larghezzaCarattere = larghezza;
    altezzaCarattere = altezza;
    allineamentoOrizzontale = orizzontale;
    allineamentoVerticale = verticale;
}

double GestQuote::inserisci_(float x1, float y1, float x2, float y2, int tipo, const char* testo) {
    if (!layerCorrente) errore(kChiaveLayerInesistente, "");
    aggiungi(new Quota(this, x1, y1, x2, y2, tipo, testo ? testo : ""));
    return distanza2D(x1, y1, x2, y2);
}
