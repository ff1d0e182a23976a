/*
 * Draws dimensions and free texts on the 3D drawing device. The first constructor normalises a
 * two-point dimension. The second places a text at a point with a 0.01 stub along the list's
 * angle, so the same frame code serves both. disegna and stampa set the screen (schermo) or the
 * page (carta) for one drawing call and clear it afterwards. segmento, reached through tratto,
 * sends each local segment to whichever of the two is set. DXF output uses native dimension
 * entities for newer writers and lines plus a text through scriviDxfR12 for older ones; both paths
 * first move the points for good.
 */
#include "drawings/QuotaOGL.h"

#include <cmath>
#include <numbers>

#include "drawings/FDCDxf_dxflib.h"
#include "drawings/TracciatoQuote.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Matem.h"
#include "foundations/Tela.h"
#include "model/DatiCad.h"

namespace {

constexpr double kGradi = 180.0 / std::numbers::pi;
constexpr double kSoglia = 0.01;  // points closer than this count as one in a direction

// Ends and text position of the dimensions, from the settings (defaults without them).
int posizioneTesto(const DatiCad* d) { return d != nullptr ? d->posizioneTestoQuote : 1; }
int estremi(const DatiCad* d) { return d != nullptr ? d->estremiQuote : 1; }
// Texts in the stroke font when the settings ask for it, otherwise in a system font.
bool fontGrafico(const DatiCad* d) { return d != nullptr && d->tipoFont != 1; }

// The text with each '@' as the diameter sign, at most the drawing's length.
std::string testoDisegno(const std::string& t) {
    // The text is cut to kMaxTestoDisegno characters before the replacement, so the limit counts
    // each '@' as one character.
    std::string r = t.substr(0, QuotaOGL::kMaxTestoDisegno);
    for (char& c : r)
        if (c == '@') c = QuotaOGL::kSegnoDiametro;
    return r;
}

}  // namespace

// Each '@' is written as the DXF diameter code %%c. The limit applies to the expanded text, so
// each '@' counts as three characters.
std::string testoDxf(const std::string& sorgente) {
    std::string r;
    r.reserve(sorgente.size());
    for (char c : sorgente) {
        if (c == '@')
            r += "%%c";
        else
            r += c;
    }
    if (r.size() > QuotaOGL::kMaxTestoDxf) r.resize(QuotaOGL::kMaxTestoDxf);
    return r;
}

// ---------------------------------------------------------------- QuotaOGL

QuotaOGL::QuotaOGL(GestQuoteOGL* lista, float ax, float ay, float bx, float by, int tipoDato,
                   const std::string& testoDato, std::uint8_t senzaTesto)
    : FiguraOGL(lista, lista->layerCorrente),
      tipo(tipoDato),
      x1(ax),
      y1(ay),
      x2(bx),
      y2(by),
      allineamentoOrizzontale(lista->allineamentoOrizzontale),
      allineamentoVerticale(lista->allineamentoVerticale),
      angolo(0.0),
      larghezzaCarattere(lista->larghezzaCarattere),
      altezzaCarattere(lista->altezzaCarattere) {
    // testoEsplicito is 1 only for a given, non-empty text with senzaTesto zero.
    testoEsplicito = senzaTesto != 0 ? 0 : 1;
    if (!testoDato.empty()) {
        testo = testoDato;
    } else {
        testoEsplicito = 0;
        // Without a text the label is the rounded distance: (0,0)-(3,4) reads "5".
        testo = formattaC("%.0f", distanza2D(ax, ay, bx, by));
    }
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // Types 6 and 7 become 4 or 5, by the side of the text relative to the points as given.
    if (tipo == 6 || tipo == 7) {
        int lato;  // 4: the left of the direction as given, 5: its right
        if (dx > kSoglia)
            lato = 4;
        else if (dx < -kSoglia)
            lato = 5;
        else
            lato = dy > kSoglia ? 4 : 5;
        // Type 7 takes the other side: 9 - 4 = 5 and 9 - 5 = 4. On a right-to-left pair, which the
        // next block swaps, type 6 gives 5, because the given left is the stored right.
        tipo = tipo == 6 ? lato : 9 - lato;
    }
    // The dimension is then stored reading left to right, or upwards.
    if (dx > kSoglia) {
        angolo = std::atan2(double(dy), double(dx));
    } else if (dx < -kSoglia) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        angolo = std::atan2(-double(dy), -double(dx));
    } else if (dy > kSoglia) {
        angolo = std::numbers::pi / 2.0;
    } else if (dy < -kSoglia) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        angolo = std::numbers::pi / 2.0;
    } else {
        angolo = 0.0;
        // Coincident points get a 0.01 length along x, so the frame's angle is 0.
        x2 = x1 + 0.01f;
    }
}

QuotaOGL::QuotaOGL(GestQuoteOGL* lista, float x, float y, const std::string& testoDato, int orizzontale,
                   int verticale)
    : FiguraOGL(lista, lista->layerCorrente),
      tipo(0),
      x1(x),
      y1(y),
      x2(float(x + 0.01 * std::cos(lista->angolo))),
      y2(float(y + 0.01 * std::sin(lista->angolo))),
      allineamentoOrizzontale(orizzontale),
      allineamentoVerticale(verticale),
      angolo(lista->angolo),
      testo(testoDato),
      larghezzaCarattere(lista->larghezzaCarattere),
      altezzaCarattere(lista->altezzaCarattere) {}

GestQuoteOGL* QuotaOGL::lista() const { return static_cast<GestQuoteOGL*>(gestore); }

// The frame follows the points, so a turned drawing (Disegno::ruotaTrasla)
// draws its dimensions along their turned direction.
void QuotaOGL::locale(double ox, double oy, double u, double v, double& x, double& y) const {
    // The angle comes from the current points and not from angolo. Example: at a = 90 degrees, (u,
    // v) = (10, 2) gives (ox - 2, oy + 10).
    const double a = std::atan2(double(y2) - y1, double(x2) - x1);
    const double c = std::cos(a);
    const double s = std::sin(a);
    x = ox + u * c - v * s;
    y = oy + u * s + v * c;
}

double QuotaOGL::lunghezza() const { return distanza2D(x1, y1, x2, y2); }

// Returns the offset across the line, in multiples of h, of the native DXF dimension for the types
// that have one: h = 10 and type 5 give -13.5. Any other type returns false and is written as
// plain text.
bool QuotaOGL::offsetQuotaDxf(int tipo, double h, double& k) {
    switch (tipo) {
        case 1:
        case 4: k = h; return true;
        case 10: k = 2.0 * h; return true;
        case 11: k = 0.5 * h; return true;
        case 5: k = -1.35 * h; return true;
        case 8: k = -1.7 * h; return true;
        case 9: k = -1.1 * h; return true;
        default: return false;
    }
}

// The local point is taken about P1, or about P2 when suP2 is set; with neither page nor screen
// set nothing is drawn.
void QuotaOGL::segmento(double u1, double v1, double u2, double v2, bool suP2) {
    const double ox = suP2 ? x2 : x1;
    const double oy = suP2 ? y2 : y1;
    double ax, ay, bx, by;
    locale(ox, oy, u1, v1, ax, ay);
    locale(ox, oy, u2, v2, bx, by);
    if (carta != nullptr)
        segmentoCarta(*carta, ax, ay, bx, by, lista()->coloreCorrente);
    else if (schermo != nullptr)
        schermo->linea(ax, ay, 0, bx, by, 0);
}

void QuotaOGL::disegnoFontWindows(SuperficieStampa* dc, const DatiCad* impostazioni) {
    // carta is the page while printing and null for the screen; it is cleared at the end.
    carta = dc;
    const std::string t = testoDisegno(testo);
    const double a = std::atan2(double(y2) - y1, double(x2) - x1);
    const double L = lunghezza();
    const double n = double(t.size());
    const bool quotaPiena = tipo >= 1 && tipo <= 3;
    const int k = fattoreStampa;

    double h = altezzaCarattere;
    double lunghezzaTesto = 0.0;
    double scala = 1.0, W = 0.0, H = 0.0, larghezzaTesto = 0.0;
    // The line offset of types 2 and 3 uses the height before any shrink, so the line does not
    // move with the text.
    double hPrima = h;  // the line's offset takes h before any reduction
    if (carta != nullptr) {
        const std::string nome =
            impostazioni != nullptr && !impostazioni->nomeFont.empty() ? impostazioni->nomeFont : "Arial";
        // The page's y runs upwards, as the drawing's: a text along the
        // direction a turns counter-clockwise by a on the paper, as on screen.
        carta->selezionaFont(nome, int(1.5 * h * k), int(a * 1800.0 / std::numbers::pi));
        // On paper, h and w become the measured cell height and average width in drawing units.
        h = k != 0 ? double(carta->altezzaCella() / k) : 0.0;
        double w = k != 0 ? double(carta->larghezzaMediaCarattere() / k) : 0.0;
        lunghezzaTesto = n * w;
        hPrima = h;
        // Only a full dimension shrinks a text longer than it can hold.
        if (quotaPiena && !(0.6 * L >= lunghezzaTesto) && w > 0.4 * L) h = w = 0.4 * L;
    } else {
        schermo->usaColoreTesto(lista()->coloreCorrente);
        // On screen, W and H are the text's extent at scale 1, and the scale makes H equal to the
        // character height: H = 2 and h = 10 give scale 5, so W = 8 becomes a width of 40.
        schermo->misuraTesto3D(t, W, H);
        scala = H != 0.0 ? h / H : 1.0;
        larghezzaTesto = W * scala;
        lunghezzaTesto = larghezzaTesto;
    }
    const double yL = tipo == 2 ? hPrima : tipo == 3 ? -hPrima : 0.0;
    const bool entra = 0.6 * L >= lunghezzaTesto;
    // The screen check compares the whole text width with 0.4 L, sets h to 0.4 L, and recomputes
    // the scale and width from it.
    if (carta == nullptr && quotaPiena && !entra && larghezzaTesto > 0.4 * L) {
        h = 0.4 * L;
        scala = H != 0.0 ? h / H : 1.0;
        larghezzaTesto = W * scala;
    }
    if (quotaPiena) {
        // The gap for the text is 1.6 times its length; the settings give the text position and
        // the ends.
        lineeQuota(L, h, yL, 1.6 * lunghezzaTesto, entra, posizioneTesto(impostazioni), estremi(impostazioni),
                   tratto());
        allineamentoOrizzontale = AllineaTesto::Centro;
    }

    double u = 0.0, v = 0.0;
    // Paper and full dimensions take the anchor from ancoraTestoCarta; screen texts of other types
    // use the offsets below.
    if (carta != nullptr || quotaPiena) {
        const AncoraTesto an = ancoraTestoCarta(tipo, allineamentoOrizzontale, allineamentoVerticale, L, h, yL,
                                                posizioneTesto(impostazioni) == 1);
        u = an.u;
        v = an.v;
    } else {
        // Screen offsets across the line, in multiples of h, by type; other types shift by their
        // vertical alignment.
        switch (tipo) {
            case 4: v = 0.2 * h; break;
            case 10: v = 0.3 * h; break;
            case 11: v = 0.1 * h; break;
            case 5:
            case 9: v = -1.15 * h; break;
            case 8: v = -1.55 * h; break;
            default:
                if (allineamentoVerticale == AllineaTesto::Centro)
                    v = -0.5 * h;
                else if (allineamentoVerticale == AllineaTesto::Alto)
                    v = -0.3 * h;
                break;
        }
        // u is the text's centre: with L = 100 and a text 30 wide, left alignment gives 15, right
        // gives 85, and anything else gives 50.
        u = allineamentoOrizzontale == AllineaTesto::Sinistra ? larghezzaTesto / 2.0
            : allineamentoOrizzontale == AllineaTesto::Destra ? L - larghezzaTesto / 2.0
                                                               : L / 2.0;
    }
    // Text-only types keep a centred vertical alignment for later draws.
    if (soloTestoPositivo(tipo) || soloTestoNegativo(tipo)) allineamentoVerticale = AllineaTesto::Centro;

    if (carta != nullptr) {
        double x, y;
        locale(x1, y1, u, v, x, y);
        carta->sfondoTrasparente();
        const int verticale =
            allineamentoVerticale == AllineaTesto::Centro ? AllineaTesto::LineaBase : allineamentoVerticale;
        carta->allineamentoTesto(allineamentoOrizzontale | verticale);
        // Positions are scaled by the print factor into page units.
        carta->testo(int(x * k), int(y * k), t);
        carta->ripristinaFont();
    } else {
        double x, y;
        // The screen call takes the point half the text width before the centre u, with the scale
        // and the angle in degrees.
        locale(x1, y1, u - larghezzaTesto / 2.0, v, x, y);
        schermo->testo3D(x, y, scala, a * kGradi, t);
    }
    carta = nullptr;
}

void QuotaOGL::disegna(bool anteprima, const DatiCad* impostazioni) {
    // schermo is set for this call only and cleared at its end; without it or without a layer
    // nothing is drawn.
    schermo = dispositivo();
    if (schermo == nullptr || layer == nullptr) return;
    // The colour goes in the list, where segmento and the text read it.
    lista()->coloreCorrente = coloreSchermo(anteprima, impostazioni);
    // The layer's line type at width 1.
    schermo->impostaStileLinea(layer->tipoLinea, 1);
    if (fontGrafico(impostazioni))
        disegnaFontGrafico(nullptr, impostazioni);
    else
        disegnoFontWindows(nullptr, impostazioni);
    schermo = nullptr;
}

TrattoQuota QuotaOGL::tratto() {
    return [this](double u1, double v1, double u2, double v2, bool suP2) { segmento(u1, v1, u2, v2, suP2); };
}

void QuotaOGL::disegnaFontGrafico(SuperficieStampa* dc, const DatiCad* impostazioni) {
    carta = dc;
    // Only the screen takes a pen colour here; on paper stampa has already selected the pen.
    if (carta == nullptr) schermo->impostaColorePenna(lista()->coloreCorrente);
    FontGrafico::QuotaGrafica q;
    q.tipo = tipo;
    q.lunghezza = lunghezza();
    q.allineamentoOrizzontale = allineamentoOrizzontale;
    q.allineamentoVerticale = allineamentoVerticale;
    q.posizioneTesto = posizioneTesto(impostazioni);
    q.estremi = estremi(impostazioni);
    FontGrafico::disegnaQuota(q, testo, larghezzaCarattere, altezzaCarattere, tratto());
    carta = nullptr;
}

void QuotaOGL::stampa(SuperficieStampa& dc, const DatiCad* impostazioni) {
    if (layer == nullptr) return;
    const Colore c = coloreCarta(impostazioni);
    // The end pixels of the segments take the paper colour, never the last screen colour.
    lista()->coloreCorrente = c;
    // The page pen takes the layer's line type, thickness and the print colour, and it is restored
    // after the draw.
    dc.selezionaPenna(layer->tipoLinea, layer->spessore, c);
    if (fontGrafico(impostazioni))
        disegnaFontGrafico(&dc, impostazioni);
    else
        disegnoFontWindows(&dc, impostazioni);
    dc.ripristinaPenna();
}

QuotaOGL::PreparazioneDxf QuotaOGL::preparaDxf(FDCDxf_dxflib* w, float dx, float dy) {
    // The offset stays in the points: every DXF write moves the dimension, and a second write with
    // the same offset moves it again.
    x1 += dx;
    y1 += dy;
    x2 += dx;
    y2 += dy;
    // A layer is needed here; both callers check for it first.
    w->impostaLayer(layer->nome.c_str());
    w->impostaTesto(altezzaCarattere);
    // The text length counts characters before the '@' expansion, each larghezzaCarattere wide;
    // the angle and length come from the moved points.
    return {testoDxf(testo), double(testo.size()) * larghezzaCarattere,
            std::atan2(double(y2) - y1, double(x2) - x1), lunghezza()};
}

void QuotaOGL::scriviDxf(FDCDxf_dxflib* w, float dx, float dy) {
    if (w == nullptr || layer == nullptr) return;
    // Writers below the library version take lines and a text instead of a dimension entity.
    if (w->versione < FDCDxf_dxflib::kVersioneLibreria) {
        scriviDxfR12(w, dx, dy);
        return;
    }
    const PreparazioneDxf p = preparaDxf(w, dx, dy);
    const std::string& t = p.testo;
    const double lunghezzaTesto = p.lunghezzaTesto, a = p.angolo, L = p.lunghezza;
    double k;
    // Types that have a native offset are written as DXF dimensions, k units across the line.
    if (offsetQuotaDxf(tipo, altezzaCarattere, k)) {
        if (tipo == 1 && lunghezzaTesto > 0.6 * L) {
            // A type 1 text longer than 60% of L, with characters wider than 0.4 L, shrinks both
            // width and height to 0.4 L in the members: L = 50 and 25-unit characters give 20 for
            // this write and later ones.
            if (larghezzaCarattere > 0.4 * L) larghezzaCarattere = altezzaCarattere = float(0.4 * L);
            w->impostaTesto(altezzaCarattere);
        }
        double dxq, dyq, tx, ty;
        // The dimension line passes k across P2, and the text sits k across the midpoint.
        locale(x2, y2, 0.0, k, dxq, dyq);
        locale(x1, y1, L / 2.0, k, tx, ty);
        // Every dimension carries its text as the screen shows it: a reader
        // left to format the measurement itself drops or strips digits by
        // its own zero suppression (a 60 shown as 6).
        w->quota(x1, y1, x2, y2, dxq, dyq, tx, ty, t.c_str(), tipo == 1 ? 1 : 0, 1);
        return;
    }
    // Other types become a justified text at mid-length, moved half a height down for top
    // alignment and half a height up for bottom.
    const double h = altezzaCarattere;
    const double v = allineamentoVerticale == AllineaTesto::Alto    ? -h / 2.0
                     : allineamentoVerticale == AllineaTesto::Basso ? h / 2.0
                                                                    : 0.0;
    double x, y;
    locale(x1, y1, L / 2.0, v, x, y);
    w->testoGiustificato(x, y, t.c_str(), a * kGradi, allineamentoOrizzontale);
}

// Works like segmento, but the segment goes to the DXF writer as a line.
void QuotaOGL::segmentoDxf(FDCDxf_dxflib* w, double u1, double v1, double u2, double v2, bool suP2) const {
    const double ox = suP2 ? x2 : x1;
    const double oy = suP2 ? y2 : y1;
    double ax, ay, bx, by;
    locale(ox, oy, u1, v1, ax, ay);
    locale(ox, oy, u2, v2, bx, by);
    w->linea2D(ax, ay, bx, by);
}

void QuotaOGL::scriviDxfR12(FDCDxf_dxflib* w, float dx, float dy) {
    if (w == nullptr || layer == nullptr) return;
    const PreparazioneDxf p = preparaDxf(w, dx, dy);
    const std::string& t = p.testo;
    const double lunghezzaTesto = p.lunghezzaTesto, a = p.angolo, L = p.lunghezza;
    const DatiCad* d = lista()->datiCad;
    // Text position and ends come from the list's settings, or from the writer when there are
    // none.
    const int posizione = d != nullptr ? d->posizioneTestoQuote : w->posizioneTestoQuote;
    const int fine = d != nullptr ? d->estremiQuote : w->estremiQuote;
    const double h = altezzaCarattere;
    double u = L / 2.0, v = 0.0;
    switch (tipo) {
        case 1:
            // A full dimension draws its lines through segmentoDxf and gets back the text offset.
            v = lineeQuotaDxf(w, L, lunghezzaTesto, larghezzaCarattere, altezzaCarattere, posizione, fine,
                              [this, w](double u1, double v1, double u2, double v2, bool suP2) {
                                  segmentoDxf(w, u1, v1, u2, v2, suP2);
                              });
            break;
        // Offsets across the line are multiples of h: h = 10 and type 8 give -12.
        case 4: v = h; break;
        case 10: v = 1.2 * h; break;
        case 11: v = 0.8 * h; break;
        case 5: v = -h; break;
        case 8: v = -1.2 * h; break;
        case 9: v = -0.8 * h; break;
        // Other types place the text by their alignments, which may move u too.
        default: centroTestoDxf(allineamentoOrizzontale, allineamentoVerticale, lunghezzaTesto, h, u, v); break;
    }
    double x, y;
    locale(x1, y1, u, v, x, y);
    w->testo(x, y, t.c_str(), a * kGradi);
}

// ------------------------------------------------------------- GestQuoteOGL

void GestQuoteOGL::impostaStile(const std::string& layer, float angoloGradi, float larghezza, float altezza,
                                int orizzontale, int verticale) {
    setLayerCorrente(layer);
    // Degrees to radians: 90 gives pi/2.
    angolo = angoloGradi * std::numbers::pi / 180.0;
    larghezzaCarattere = larghezza;
    altezzaCarattere = altezza;
    allineamentoOrizzontale = orizzontale;
    allineamentoVerticale = verticale;
}

// Characters become square: width and height are both h.
void GestQuoteOGL::impostaAltezzaTesto(float h) { larghezzaCarattere = altezzaCarattere = h; }

double GestQuoteOGL::inserisci_(float x1, float y1, float x2, float y2, int tipo, const char* testo,
                                std::uint8_t senzaTesto) {
    aggiungiFigura(new QuotaOGL(this, x1, y1, x2, y2, tipo, testo != nullptr ? testo : "", senzaTesto));
    // This is the distance of the points as given, before any swap or widening.
    return distanza2D(x1, y1, x2, y2);
}

double GestQuoteOGL::inserisciQuota(float x1, float y1, float x2, float y2, int tipo) {
    // The measured length becomes the text, and senzaTesto 1 keeps testoEsplicito at 0.
    return inserisci_(x1, y1, x2, y2, tipo, nullptr, 1);
}

QuotaOGL* GestQuoteOGL::inserisciTesto(float x, float y, const char* testo) {
    // A text in both of the list's current alignments.
    return inserisciTestoGiustTipo(x, y, testo, allineamentoOrizzontale, allineamentoVerticale);
}

QuotaOGL* GestQuoteOGL::inserisciTestoGiust(float x, float y, const char* testo, int orizzontale) {
    return inserisciTestoGiustTipo(x, y, testo, orizzontale, allineamentoVerticale);
}

QuotaOGL* GestQuoteOGL::inserisciTestoGiustTipo(float x, float y, const char* testo, int orizzontale,
                                                int verticale) {
    // A null text becomes empty; the new text takes the list's angle, height and width.
    return aggiungiFigura(new QuotaOGL(this, x, y, testo != nullptr ? testo : "", orizzontale, verticale));
}
