/*
 * Builds and draws a two-point dimension. The constructor normalises the points so the dimension
 * reads left to right or upwards, and turns side-relative types into fixed ones. disegna and
 * stampa send every segment through segmento, which draws on the paper while carta is set and on
 * the screen device otherwise. The text goes either to the stroke-font routine or to
 * disegnaFontWindows, which measures a system font and lays out lines and text in the frame along
 * P1 -> P2 that locale gives. The owning GestQuote holds the style copied into each new dimension
 * and coloreCorrente, the colour every segment of the dimension being drawn reads, so it is set
 * before drawing starts. scriviDxf writes lines and a plain text, and it moves the points for
 * good.
 */
#include "drawings/Quota.h"

#include <cmath>

#include "drawings/FDCDxf_dxflib.h"
#include "drawings/FiguraOGL.h"
#include "drawings/Layer.h"
#include "drawings/QuotaOGL.h"
#include "foundations/FDC.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Tela.h"
#include "model/DatiCad.h"
#include "model/GeometriaContorno.h"

namespace {

constexpr float kDistanzaMinima = 0.01f;  // drawing units: closer points are one point
// At most this many characters of the text go to the system font; longer texts are cut.
constexpr std::size_t kMaxTesto = 299;
constexpr char kSegnoDiametro = '@';
constexpr char kDiametroAnsi = '\xD8';  // Ø
constexpr Colore kBianco = 0xFFFFFF;
constexpr Colore kNero = 0;
constexpr double kCellaSchermo = 1.7;  // font cell height / character height on screen
constexpr double kCellaCarta = 1.5;    // and on paper
// Radians to tenths of a degree, the unit of the font's turn: pi/2 gives 900.
constexpr double kDecimiPerRadiante = 1800.0 / M_PI;
constexpr double kGradiPerRadiante = 180.0 / M_PI;
const char* const kFontPredefinito = "Arial";

// Texts in the stroke font when the settings ask for it, otherwise in a system font.
bool fontGrafico(const DatiCad* d) { return d != nullptr && d->tipoFont != 1; }

// The font named in the settings, or Arial when there are no settings or their name is empty.
std::string nomeFont(const DatiCad* d) {
    return d != nullptr && !d->nomeFont.empty() ? d->nomeFont : kFontPredefinito;
}

}  // namespace

// Without a text the label is the rounded distance of the given points: (0,0)-(30,40) reads "50".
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
        // The points as given run left to right, or straight up when dx is within the threshold;
        // coincident points count as not left.
        const bool sinistra =
            dx > kDistanzaMinima || (std::fabs(dx) <= kDistanzaMinima && dy > kDistanzaMinima);
        // Sinistra on a left-to-right pair keeps the positive side. On a pair that the next block
        // swaps, the given left becomes the stored right, so it turns into TestoNegativo.
        const bool positivo = (tipo == TipoQuota::Sinistra) == sinistra;
        this->tipo = positivo ? TipoQuota::TestoPositivo : TipoQuota::TestoNegativo;
    }
    // The dimension reads from left to right, or upwards.
    if (dx > kDistanzaMinima) {
        angolo = std::atan2(dy, dx);
    } else if (dx < -kDistanzaMinima) {
        std::swap(this->x1, this->x2);
        std::swap(this->y1, this->y2);
        // After the swap the direction is the reverse of the given one, hence the negated
        // differences.
        angolo = std::atan2(-dy, -dx);
    } else if (dy > kDistanzaMinima) {
        angolo = M_PI / 2.0;
    } else if (dy < -kDistanzaMinima) {
        std::swap(this->x1, this->x2);
        std::swap(this->y1, this->y2);
        angolo = M_PI / 2.0;
    } else {
        // Coincident points get a 0.01 length along x, so the angle recomputed from them is 0 and
        // not undefined; angolo stays 0.
        this->x2 = this->x1 + kDistanzaMinima;
    }
}

GestQuote& Quota::lista() const {
    // The list passed to the constructor, which is a GestQuote, so the cast holds.
    return *static_cast<GestQuote*>(gestore);
}

void Quota::locale(double ox, double oy, double u, double v, double& x, double& y) const {
    // The angle comes from the current points and not from angolo, so moved points draw along
    // their own direction.
    ruotaTraslaPunto(u, v, ox, oy, std::atan2(double(y2) - y1, double(x2) - x1), x, y);
}

void Quota::segmento(double u1, double v1, double u2, double v2, bool suP2) {
    const double ox = suP2 ? x2 : x1;
    const double oy = suP2 ? y2 : y1;
    double ax, ay, bx, by;
    locale(ox, oy, u1, v1, ax, ay);
    locale(ox, oy, u2, v2, bx, by);
    const Colore c = lista().coloreCorrente;
    // While stampa has set carta, the segment goes to the paper and the screen is left alone.
    if (carta != nullptr) {
        segmentoCarta(*carta, ax, ay, bx, by, c);
        return;
    }
    FDC* fdc = lista().dispositivo;
    int pax, pay, pbx, pby;
    fdc->vistaAPixel(ax, ay, pax, pay);
    fdc->vistaAPixel(bx, by, pbx, pby);
    fdc->impostaColorePenna(c);
    // Segments without a layer draw continuous.
    fdc->controllo->impostaStilePenna(layer != nullptr ? layer->stile : StilePenna::Continua);
    fdc->controllo->spostaA(pax, pay);
    fdc->controllo->lineaA(pbx, pby);
    // The end pixel too, which the line leaves out.
    fdc->impostaColorePenna(c);
    fdc->controllo->lineaA(pbx + 1, pby);
}

TrattoQuota Quota::tratto() {
    // The lambda keeps this, so the stroke must not be used after the dimension is gone.
    return [this](double u1, double v1, double u2, double v2, bool suP2) { segmento(u1, v1, u2, v2, suP2); };
}

void Quota::disegna(const DatiCad* impostazioni, bool anteprima) {
    Colore c = layer ? layer->colore : kNero;
    // A preview draws white layers in black, and every layer in black when colours are not
    // printed.
    if (impostazioni && anteprima && (c == kBianco || impostazioni->stampaColori == 0)) c = kNero;
    // The colour is stored in the list, where segmento and the text read it.
    lista().coloreCorrente = c;
    // Without a drawing device nothing is drawn, though the colour is already set.
    if (lista().dispositivo == nullptr) return;
    if (fontGrafico(impostazioni))
        disegnaFontGrafico();
    else
        disegnaFontWindows(impostazioni);
}

void Quota::stampa(SuperficieStampa& dc, const DatiCad* impostazioni) {
    if (layer == nullptr) return;
    Colore c = layer->colore;
    // White always prints black, and so does every colour when colour printing is off.
    if (c == kBianco || (impostazioni != nullptr && impostazioni->stampaColori == 0)) c = kNero;
    // The end pixels of the segments take the paper colour, never the last screen colour.
    lista().coloreCorrente = c;
    // carta is set before drawing so that segments and text go to the page, and reset afterwards
    // so that later draws go to the screen.
    carta = &dc;
    dc.selezionaPenna(layer->stile, layer->spessore, c);
    if (fontGrafico(impostazioni))
        disegnaFontGrafico();
    else
        disegnaFontWindows(impostazioni);
    dc.ripristinaPenna();
    carta = nullptr;
}

void Quota::disegnaFontGrafico() {
    FontGrafico::QuotaGrafica q;
    q.tipo = tipo;
    q.lunghezza = distanza2D(x1, y1, x2, y2);
    q.allineamentoOrizzontale = allineamentoOrizzontale;
    q.allineamentoVerticale = allineamentoVerticale;
    q.posizioneTesto = lista().posizioneTestoQuote;
    q.estremi = lista().estremiQuote;
    FontGrafico::disegnaQuota(q, testo, larghezzaCarattere, altezzaCarattere, tratto());
}

// The text in a system font of the character height turned with the
// dimension; a full dimension (types 1-3) draws its line, ends and marks
// with the font's measured height.
void Quota::disegnaFontWindows(const DatiCad* impostazioni) {
    // Cut to kMaxTesto characters, then every '@' becomes the diameter sign.
    std::string t = testo.substr(0, kMaxTesto);
    for (char& ch : t)
        if (ch == kSegnoDiametro) ch = kDiametroAnsi;
    // Ends or a height beyond the float range have no direction to write along.
    for (float v : {x1, y1, x2, y2, altezzaCarattere})
        if (!std::isfinite(v)) return;
    const double a = std::atan2(double(y2) - y1, double(x2) - x1);
    const double L = distanza2D(x1, y1, x2, y2);
    const bool quotaPiena = tipo >= 1 && tipo <= 3;
    // The print factor scales drawing units to page units: sizes and positions sent to the paper
    // are multiplied by it, and measured sizes are divided by it.
    const int k = fattoreStampa;
    FDC* fdc = lista().dispositivo;

    // h' and w': the font's cell height and average character width in drawing units.
    double hc = 0.0, wc = 0.0;
    if (carta != nullptr) {
        carta->selezionaFont(nomeFont(impostazioni), int(kCellaCarta * altezzaCarattere * k),
                             int(-a * kDecimiPerRadiante));
        hc = k != 0 ? double(carta->altezzaCella() / k) : 0.0;
        wc = k != 0 ? double(carta->larghezzaMediaCarattere() / k) : 0.0;
    } else {
        // The character height in pixels: the mean of the two pixel distances of (h, h) from the origin.
        int px0, py0, px1, py1;
        fdc->vistaAPixel(0.0, 0.0, px0, py0);
        fdc->vistaAPixel(altezzaCarattere, altezzaCarattere, px1, py1);
        // Example: an h that maps to 20 pixels across and 18 down gives g = 19 and a 32-pixel
        // cell.
        const int g = (std::abs(px1 - px0) + std::abs(py1 - py0)) / 2;
        FontTela font;
        font.nome = nomeFont(impostazioni);
        font.altezzaCella = static_cast<int>(kCellaSchermo * g);
        font.inclinazione = static_cast<int>(a * kDecimiPerRadiante);
        fdc->controllo->impostaFont(font);
        const int cella = fdc->controllo->altezzaCellaFont();
        double u0, v0, u1, v1;
        fdc->pixelAVista(0, 0, u0, v0);
        fdc->pixelAVista(cella, 0, u1, v1);
        // hc is the cell height measured back as the drawing distance of cella pixels along x.
        hc = std::fabs(u1 - u0);
        // wc scales the font's average pixel width by the same units per pixel: 14 px in a 34 px
        // cell of 17 units gives 7.
        wc = cella > 0 ? fdc->controllo->larghezzaMediaFont() * hc / cella : 0.0;
    }
    const double lunghezzaTesto = double(t.size()) * wc;
    // Type 2 draws the dimension line one cell above the points, type 3 one cell below, and the
    // rest on them.
    const double yL = tipo == 2 ? hc : tipo == 3 ? -hc : 0.0;
    // The text fits when it takes at most 60% of the length: L = 100 fits texts up to 60 units
    // long.
    const bool entra = 0.6 * L >= lunghezzaTesto;
    double h = hc;
    // Only a full dimension shrinks a text longer than it can hold, for this drawing alone.
    if (quotaPiena && !entra && wc > 0.4 * L) h = 0.4 * L;
    const int posizione = lista().posizioneTestoQuote;
    if (quotaPiena) {
        // The gap left for the text is 1.6 times its length.
        lineeQuota(L, h, yL, 1.6 * lunghezzaTesto, entra, posizione, lista().estremiQuote, tratto());
        // A full dimension keeps its text centred from now on, because the member is overwritten.
        allineamentoOrizzontale = AllineaTesto::Centro;
    }
    const AncoraTesto an =
        ancoraTestoCarta(tipo, allineamentoOrizzontale, allineamentoVerticale, L, h, yL, posizione == 1);
    // Text-only dimensions keep a centred vertical alignment for later draws.
    if (soloTestoPositivo(tipo) || soloTestoNegativo(tipo)) allineamentoVerticale = AllineaTesto::Centro;
    double xa, ya;
    locale(x1, y1, an.u, an.v, xa, ya);
    const int verticale =
        allineamentoVerticale == AllineaTesto::Centro ? AllineaTesto::LineaBase : allineamentoVerticale;

    if (carta != nullptr) {
        carta->sfondoTrasparente();
        carta->allineamentoTesto(allineamentoOrizzontale | verticale);
        // The anchor is in drawing units, so it is scaled by the print factor.
        carta->testo(int(xa * k), int(ya * k), t);
        carta->ripristinaFont();
        return;
    }
    int px, py;
    fdc->vistaAPixel(xa, ya, px, py);
    Tela* tela = fdc->controllo;
    tela->impostaSfondoTrasparente(true);
    tela->impostaColoreFont(lista().coloreCorrente);
    tela->impostaAllineamentoTesto(allineamentoOrizzontale | verticale);
    tela->testo(px, py, t);
    fdc->applicaFont();
}

void Quota::scriviDxf(FDCDxf_dxflib* w, float dx, float dy) {
    // Without a writer or a layer nothing is written and the points stay where they are.
    if (w == nullptr || layer == nullptr) return;
    // The offset stays in the members: writing moves the dimension for good, and a second write
    // with the same offset moves it again.
    x1 += dx;
    y1 += dy;
    x2 += dx;
    y2 += dy;
    w->impostaLayer(layer->nome.c_str());
    w->impostaTesto(altezzaCarattere);
    const std::string t = testoDxf(testo);
    // The length counts characters before '@' is expanded, each as wide as larghezzaCarattere.
    const double lunghezzaTesto = double(testo.size()) * larghezzaCarattere;
    const double L = distanza2D(x1, y1, x2, y2);
    const double h = altezzaCarattere;
    // The text sits at mid-length on the dimension line; each case sets its offset across the
    // line.
    double u = L / 2.0, v = 0.0;
    switch (tipo) {
        case TipoQuota::Completa:
            // A full dimension draws its lines through the lambda, which maps local segments about
            // P1 or P2 to DXF lines, and gets back the text offset.
            v = lineeQuotaDxf(w, L, lunghezzaTesto, larghezzaCarattere, altezzaCarattere, lista().posizioneTestoQuote,
                              lista().estremiQuote,
                              [this, w](double ua, double va, double ub, double vb, bool suP2) {
                                  double ax, ay, bx, by;
                                  locale(suP2 ? x2 : x1, suP2 ? y2 : y1, ua, va, ax, ay);
                                  locale(suP2 ? x2 : x1, suP2 ? y2 : y1, ub, vb, bx, by);
                                  w->linea2D(ax, ay, bx, by);
                              });
            break;
        case TipoQuota::TestoPositivo: v = h; break;
        case TipoQuota::TestoNegativo: v = -h; break;
        // Other types place the text by their alignments through centroTestoDxf, which may move u
        // too.
        default: centroTestoDxf(allineamentoOrizzontale, allineamentoVerticale, lunghezzaTesto, h, u, v); break;
    }
    double x, y;
    locale(x1, y1, u, v, x, y);
    // The DXF angle is in degrees and is taken from the moved points.
    w->testo(x, y, t.c_str(), std::atan2(double(y2) - y1, double(x2) - x1) * kGradiPerRadiante);
}

void GestQuote::impostaStile(const std::string& nomeLayer, float angoloGradi, float larghezza, float altezza,
                             int orizzontale, int verticale) {
    setLayerCorrente(nomeLayer);
    // Degrees to radians: 90 gives pi/2.
    angolo = angoloGradi * M_PI / 180.0;
    larghezzaCarattere = larghezza;
    altezzaCarattere = altezza;
    allineamentoOrizzontale = orizzontale;
    allineamentoVerticale = verticale;
}

double GestQuote::inserisci_(float x1, float y1, float x2, float y2, int tipo, const char* testo) {
    // A missing current layer is reported through errore.
    if (!layerCorrente) errore(kChiaveLayerInesistente, "");
    aggiungi(new Quota(this, x1, y1, x2, y2, tipo, testo ? testo : ""));
    // This is the distance of the points as given, before any swap or widening: coincident points
    // return 0 though the dimension stores a 0.01 length.
    return distanza2D(x1, y1, x2, y2);
}
