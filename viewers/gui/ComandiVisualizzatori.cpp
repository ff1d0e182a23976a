/*
 * Holds the table of viewer commands and everything that presents them: their tool-button icons,
 * label colours raised to a readable contrast, and the palette for read-only text. Most of the
 * file turns a ScenaDominio into a ScenaPreparata and draws it through FDCOGL. preparaScena groups
 * the elements into runs (solid polyline strips, line or point arrays, blocks of spheres and
 * texts, single elements), filling vertex and colour arrays that portaSulDispositivo may move to
 * the device. disegnaScena draws the runs in list order, placing the readout element at the
 * scene's posizioneLettura. disegnaScenaLeggera draws a thinned copy instead, and ripartisci
 * regroups the runs while keeping the vertex data.
 */
#include "viewers/gui/ComandiVisualizzatori.h"

#include <GL/gl.h>

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "foundations/TabellaStringhe.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/ImpostaControlli.h"
#include "platform/gui/CampioneColore.h"
#include "foundations/gui/Testo.h"

namespace {

// The first number in each row is the tag that kSegni, iconaComando and eComandoFile look up. The
// shortcut column is empty where a command has none.
const ComandoDominio kComandiVisualizzatore[] = {
    {1499, 21417, "Crea immagine Bitmap...", "MnCreaBMP", "ToolButtonCreaBmp", kFile, "", false},
    {1500, 21419, "Crea Dxf della struttura...", "MnCreaDxf", "ToolButtonCreaDxf", kFile, "", false},
    {1501, 21421, "Copia in appunti", "MnCopiaClipboard", "ToolButtonCopiaClipboard", kFile, "", false},
    {1514, 21423, "Esporta in Excel..", "MnEsportaExcell", "ToolButtonEsportaExcell", kFile, "", false},
    {1515, 21425, "Esporta in formato testo...", "MnEsportaTesto", "ToolButtonEsportaTesto", kFile, "", false},
    {1516, 21427, "Crea e vedi relazione...", "MnStampaRelazione", "ToolButtonStampaRelazione", kFile, "", false},
    {1517, 21429, "Chiudi dominio", "MnCloseDominio", "ToolButtonCloseDominio", kFile, "Ctrl+E", false},
    {1502, 21431, "Opzioni grafiche...", "MnOpzioniGraf", "ToolButtonOpzioniGraf", kOpzioni, "", false},
    {1497, 21439, "Vedi valori su etichetta", "MnVediStaticText", "ToolButtonVediStaticText", kOpzioni, "", false},
    {1498, 21437, "Vedi valori", "MnVediValoriPunti", "ToolButtonVediValoriPunti", kOpzioni, "", false},
    {1503, 21435, "Vedi punti", "MnVediPunti", "ToolButtonVediPunti", kOpzioni, "", false},
    {1504, 21441, "Vedi meridiani", "MnVediMeridiani", "ToolButtonVediMeridiani", kOpzioni, "", false},
    {1505, 21443, "Vedi superficie", "MnVediSuperf", "ToolButtonVediSuperf", kOpzioni, "", true},
    {1506, 21445, "Vedi sfere 3D", "MnVediSfereSR", "ToolButtonVediSfereSR", kOpzioni, "", false},
    {1507, 21447, "Vedi limiti campi", "MnVediCampi", "ToolButtonVediCampi", kOpzioni, "", false},
    {1508, 21449, "Vedi griglia", "MnVediGriglia", "ToolButtonVediGriglia", kOpzioni, "", false},
    {1509, 21453, "Vedi verifiche", "MnVediVerif", "ToolButtonVediVerif", kOpzioni, "", false},
    {1510, 21455, "Curve ad N costante", "MnVediCurveNcost", "ToolButtonVediCurveNcost", kOpzioni, "", false},
    {1511, 21457, "Vedi piano Nrd", "MnVediPianoNrd", "ToolButtonVediPianoNrd", kOpzioni, "", false},
    {1512, 21451, "Vedi numeri griglia", "MnVediNumGriglia", "ToolButtonVediNumGriglia", kOpzioni, "", false},
    {1513, 21459, "Vedi verifiche contemporaneamente", "MnVediTutteVerif", "ToolButtonVediTutteVerif", kOpzioni, "", false},
    {1519, 21461, "Vedi eccentricit\xE0", "MnVediEccentricita", "ToolButtonVediEccentricita", kOpzioni, "", false},
    {1520, 21463, "Vedi superficie eccentricit\xE0", "MnVediSupEccentricita", "ToolButtonVediSupEccentricita", kOpzioni, "", true},
    {1518, 21505, "Vista p&recedente", "MnAmbPrev", "ToolButtonPrev", kVista, "", false},
    {1770, 21467, "Rotazione oraria", "MnAmbRotazOrariaPV", "ToolButtonRotazOrariaPV", kVista, "F3", false},
    {1771, 21469, "Rotazione antioraria", "MnAmbRotazAntiorariaPV", "ToolButtonRotazAntirariaPV", kVista, "F4", false},
    {1772, 21471, "Solleva", "MnAmbSollevaPV", "ToolButtonSollevaPV", kVista, "Ctrl+F3", false},
    {1773, 21473, "Abbassa", "MnAmbAbbassaPV", "ToolButtonAbbassaPV", kVista, "Ctrl+F4", false},
    {1776, 11504, "Trasla &su", "MnAmbTraslaSuPV", "ToolButtonTraslaSuPV", kVista, "F5", false},
    {1777, 11506, "Trasla &gi\xF9", "MnAmbTraslaGiuPV", "ToolButtonTraslaGiuPV", kVista, "F6", false},
    {1774, 11508, "Trasla s&inistra", "MnAmbTraslaSinPV", "ToolButtonTraslaSinPV", kVista, "F7", false},
    {1775, 11510, "Trasla &destra", "MnAmbTraslaDesPV", "ToolButtonTraslaDesPV", kVista, "F8", false},
    {1783, 11516, "&Adatta", "MnAmbAdatta", "ToolButtonAdatta", kVista, "F9", false},
    {1781, 11512, "Zoom &+", "MnAmbZoomPiu", "ToolButtonZoomPiu", kVista, "F10", false},
    {1780, 11514, "Zoom &-", "MnAmbZoomMeno", "ToolButtonZoomMeno", kVista, "F11", false},
    {1782, 11518, "Zoom &Finestra", "MnAmbZoomFinestra", "ToolButtonZoomFinestra", kVista, "F12", false},
    {1786, 21485, "Vista SE", "MnAmbVSE", "ToolButtonVSE", kVista, "Ctrl+F5", false},
    {1787, 21487, "Vista SO", "MnAmbVSO", "ToolButtonVSO", kVista, "", false},
    {1788, 21491, "Vista NO", "MnAmbVNO", "ToolButtonVNO", kVista, "", false},
    {1789, 21489, "Vista NE", "MnAmbVNE", "ToolButtonVNE", kVista, "", false},
    {1790, 21493, "&Pianta", "MnAmbPianta", "ToolButtonPianta", kVista, "", false},
    {1791, 21495, "&Fondazioni", "MnAmbFonda", "ToolButtonFonda", kVista, "", false},
    {1792, 21497, "Prospetto -&Y", "MnAmbYMeno", "ToolButtonYMeno", kVista, "", false},
    {1793, 21499, "Prospetto +&Y", "MnAmbYPiu", "ToolButtonYPiu", kVista, "", false},
    {1794, 21501, "Prospetto -&X", "MnAmbXMeno", "ToolButtonXMeno", kVista, "", false},
    {1795, 21503, "Prospetto +&X", "MnAmbXPiu", "ToolButtonXPiu", kVista, "", false},
};

// 4.5 is the least ratio for text; the aim is a little above it because the
// style may shade a group box a few levels off the window colour behind it.
constexpr double kContrastoMinimo = 4.8;
constexpr int kLatoIcona = 24;  // pixels

// The sign on each tool button: a picture-like character where the desktop's
// font has one, else letters.
struct SegnoComando {
    int tag;
    const char* segno;   // UTF-8
    // Drawn instead of segno when segno is one non-ASCII character that the bold application font
    // lacks.
    const char* riserva;
};
const SegnoComando kSegni[] = {
    {1499, "BMP", "BMP"}, {1500, "DXF", "DXF"}, {1501, "App", "App"}, {1514, "XLS", "XLS"},
    {1515, "TXT", "TXT"}, {1516, "RTF", "RTF"}, {1517, "\u2715", "X"},  {1502, "Opz", "Opz"},
    {1497, "Et", "Et"},   {1498, "Val", "Val"}, {1503, "Pt", "Pt"},      {1504, "Mer", "Mer"},
    {1505, "Sup", "Sup"}, {1506, "\u25CF", "Sf"}, {1507, "Cmp", "Cmp"}, {1508, "#", "#"},
    {1509, "Ver", "Ver"}, {1510, "Nc", "Nc"},   {1511, "Nrd", "Nrd"},    {1512, "12", "12"},
    {1513, "Tut", "Tut"}, {1519, "ecc", "ecc"}, {1520, "Se", "Se"},      {1518, "\u21B6", "<<"},
    {1770, "\u21BB", "R+"}, {1771, "\u21BA", "R-"}, {1772, "\u21D1", "Su"}, {1773, "\u21D3", "Giu"},
    {1776, "\u2191", "^"}, {1777, "\u2193", "v"}, {1774, "\u2190", "<"}, {1775, "\u2192", ">"},
    {1783, "\u2922", "[ ]"}, {1781, "\u2295", "+"}, {1780, "\u2296", "-"}, {1782, "Zf", "Zf"},
    {1786, "SE", "SE"},   {1787, "SO", "SO"},   {1788, "NO", "NO"},      {1789, "NE", "NE"},
    {1790, "P", "P"},     {1791, "F", "F"},     {1792, "-Y", "-Y"},      {1793, "+Y", "+Y"},
    {1794, "-X", "-X"},   {1795, "+X", "+X"},
};

// Relative luminance: each 0–1 channel is linearised (a straight division below 0.03928, otherwise
// a 2.4 power curve) and the three are weighted toward green. White gives 1 and black gives 0.
double luminanza(const QColor& c) {
    auto canale = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canale(c.redF()) + 0.7152 * canale(c.greenF()) + 0.0722 * canale(c.blueF());
}

}  // namespace

// The result is symmetric and runs from 1 for equal colours up to (1 + 0.05) / (0 + 0.05) = 21 for
// black against white.
double rapportoContrasto(const QColor& a, const QColor& b) {
    const double la = luminanza(a), lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor coloreLeggibile(const QColor& colore, const QColor& sfondo) {
    // Toward black on a light background, toward white on a dark one.
    const double lb = luminanza(sfondo);
    // Picks whichever extreme contrasts more with the background: the left side is the ratio
    // against black and the right side the ratio against white. On white, lb = 1, so 21 ≥ 1 and
    // black is chosen.
    const QColor meta = (lb + 0.05) / 0.05 >= 1.05 / (lb + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
    QColor c = colore;
    // Blends the original colour toward the chosen extreme in twentieths and stops at the first
    // blend that reaches kContrastoMinimo. An input that already passes comes back unchanged. At
    // step 20 the colour is the extreme itself, and it is returned even if its ratio is still
    // below the minimum.
    for (int passo = 1; passo <= 20 && rapportoContrasto(c, sfondo) < kContrastoMinimo; ++passo) {
        // Whole 8-bit channels, as the screen shows them.
        const double t = passo / 20.0;
        // Each blend starts again from the original colour rather than from the previous step, so
        // rounding does not build up across steps.
        auto verso = [t](int da, int a) { return static_cast<int>(std::lround(da + (a - da) * t)); };
        c = QColor(verso(colore.red(), meta.red()), verso(colore.green(), meta.green()),
                   verso(colore.blue(), meta.blue()));
    }
    return c;
}

// Copies the application palette and gives every colour group (active, inactive, disabled) a fixed
// light base with black text. A read-only field therefore looks the same whether or not its window
// has focus.
QPalette paletteLettura() {
    QPalette p = QApplication::palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
        p.setColor(g, QPalette::Text, Qt::black);
    }
    return p;
}

// Returns a null QIcon for a tag that has no row in kSegni. Otherwise draws the sign, centred, in
// bold on a transparent square of kLatoIcona pixels, using the ButtonText colour of the given
// palette.
QIcon iconaComando(int tag, const QPalette& palette) {
    const SegnoComando* s = nullptr;
    for (const SegnoComando& k : kSegni)
        if (k.tag == tag) s = &k;
    if (s == nullptr) return {};
    QFont f = QApplication::font();
    f.setBold(true);
    QString testo = QString::fromUtf8(s->segno);
    // Only a single non-ASCII character is checked against the font. Letter signs are taken as
    // always drawable.
    const bool simbolo = testo.size() == 1 && testo.at(0).unicode() > 0x7F;
    if (simbolo && !QFontMetrics(f).inFont(testo.at(0))) {
        testo = QString::fromLatin1(s->riserva);
    }
    // Tested again after the fallback, because a fallback such as "X" is plain ASCII and must get
    // the letter size.
    const bool unSegno = testo.size() == 1 && testo.at(0).unicode() > 0x7F;
    // A symbol gets 20 px, three or more letters get 9 px so they fit the 24 px side, and one or
    // two letters get 12 px. For example, "BMP" is drawn at 9 px and "Et" at 12 px.
    f.setPixelSize(unSegno ? 20 : testo.size() >= 3 ? 9 : 12);
    QPixmap pm(kLatoIcona, kLatoIcona);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(f);
    p.setPen(palette.color(QPalette::ButtonText));
    p.drawText(pm.rect(), Qt::AlignCenter, testo);
    p.end();
    return QIcon(pm);
}

// A view over the static table, so the span stays valid for the whole program.
std::span<const ComandoDominio> comandiVisualizzatore() {
    return kComandiVisualizzatore;
}

// Unpacks Colore as red in the low byte, then green, then blue, with the alpha fixed at 1. It only
// affects the GL context that is current when it is called.
void coloreSfondoGL(Colore c) {
    glClearColor(static_cast<float>(c & 0xFF) / 255.0f, static_cast<float>((c >> 8) & 0xFF) / 255.0f,
                 static_cast<float>((c >> 16) & 0xFF) / 255.0f, 1.0f);
}

void impostaVociComando(const ComandoDominio& c, QAction* menu, QAction* pulsante) {
    // Only the key, the caption and the tag of the row are passed on.
    impostaVociBarraOPredefinite(c.chiave, c.didascalia, menu, pulsante, c.tag);
}

// True only for tags 1499–1502 and 1514–1518.
bool eComandoFile(int tag) {
    return (tag >= 1499 && tag <= 1502) || (tag >= 1514 && tag <= 1518);
}

// The text's own colour is kept if it already reads well against the label's Window colour.
// Otherwise it is pushed toward black or white by coloreLeggibile.
void coloraEtichetta(QLabel* l, const TestoPannello& t) {
    l->setText(qs(t.testo));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, coloreLeggibile(qColore(t.colore), p.color(QPalette::Window)));
    l->setPalette(p);
}

QLabel* nuovaEtichetta(QWidget* genitore) {
    auto* l = new QLabel(genitore);
    // Plain text, so panel strings containing markup characters are shown as written. When
    // genitore is given, the Qt parent owns and deletes the label.
    l->setTextFormat(Qt::PlainText);
    return l;
}

namespace {

// A Polilinea counts as a line, so a run of lines may take in polylines of the same type and
// width.
bool eLinea(const ElementoScena& e) {
    return e.tipo == PrimitivaScena::Linea || e.tipo == PrimitivaScena::Polilinea;
}

// Drawn in one call, in any colours.
bool stessoTratto(const ElementoScena& a, const ElementoScena& b) {
    // Stops a run at any change between line and non-line. Points also need the same size, and
    // lines need the same type and width. Colour is not compared.
    if (eLinea(a) != eLinea(b)) return false;
    if (a.tipo == PrimitivaScena::Punto) return b.tipo == PrimitivaScena::Punto && a.misura == b.misura;
    return a.tipoLinea == b.tipoLinea && a.spessore == b.spessore;
}
// Drawn in one call with one pen.
bool stessaPenna(const ElementoScena& a, const ElementoScena& b) {
    // Adds the colour, for runs that are drawn without per-vertex colours.
    return a.colore == b.colore && stessoTratto(a, b);
}

// Spheres and both kinds of text share a block, because disegnaBlocco draws them together in list
// order.
bool inBlocco(PrimitivaScena t) {
    return t == PrimitivaScena::Sfera || t == PrimitivaScena::TestoOffset ||
           t == PrimitivaScena::TestoSpostato;
}

// The scene's runs and blocks made; with `dati` also its vertices, their
// colours and the spheres (without: only counted).
struct Preparazione {
    // The preparation being filled. In counting mode (dati false) only its counts and run lists
    // grow.
    ScenaPreparata& p;
    bool dati;
};

// Each vertex takes index numeroVertici before the increment, and runs store those indices. It
// appends 3 floats and 4 bytes (RGBA from the packed Colore, with alpha 255) only when dati is
// set.
void aggiungiVertice(Preparazione& q, const Punto3D& p, Colore c) {
    ++q.p.numeroVertici;
    if (!q.dati) return;
    ScenaPreparata& s = q.p;
    s.vertici.push_back(static_cast<float>(p.x));
    s.vertici.push_back(static_cast<float>(p.y));
    s.vertici.push_back(static_cast<float>(p.z));
    // The scenes draw with the pen's alpha at 1 (set with their axes).
    s.colori.insert(s.colori.end(), {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
                                     static_cast<std::uint8_t>((c >> 16) & 0xFF), std::uint8_t{255}});
}

// The elements [da, a) of the scene made ready.
void preparaElementi(const ScenaDominio& scena, std::size_t da, std::size_t a, Preparazione& q) {
    ScenaPreparata& p = q.p;
    const std::vector<ElementoScena>& el = scena.elementi;
    // Each pass takes the element at i, sets j past the last element it absorbs, and records one
    // Tratto. The Tratto holds primo = i and fine = j, plus a start and a count whose meaning
    // depends on the kind of step.
    for (std::size_t i = da; i < a;) {
        const ElementoScena& e = el[i];
        std::size_t j = i + 1;
        // Solid polylines have their own branch. A polyline with a line type is cut into segments
        // by the generic line branch further down.
        if (e.tipo == PrimitivaScena::Polilinea && e.tipoLinea == 0) {
            // Solid polylines of one pen: each vertex once, each polyline a
            // strip (its steps' pixels are those of its single lines).
            const std::size_t primo = p.primi.size();
            // Here the Tratto's start and count index the primi and conte arrays (one entry per
            // strip), not vertices.
            for (j = i; j < a && el[j].tipo == PrimitivaScena::Polilinea && stessaPenna(e, el[j]); ++j) {
                const std::span<const Punto3D> punti = scena.puntiPolilinea(el[j]);
                p.primi.push_back(static_cast<int>(p.numeroVertici));
                p.conte.push_back(static_cast<int>(punti.size()));
                for (const Punto3D& v : punti) aggiungiVertice(q, v, e.colore);
            }
            p.tratti.push_back({ScenaPreparata::Passo::Polilinee, false, i, j, primo, p.primi.size() - primo});
        } else if (e.tipo == PrimitivaScena::Linea && e.tipoLinea == 0 && i + 1 < a &&
                   el[i + 1].tipo == PrimitivaScena::Linea && stessaPenna(e, el[i + 1]) && el[i + 1].a == e.b) {
            // Solid lines of one pen each from where the one before ended (a
            // constant-N curve): strips, each vertex once, as polylines.
            const std::size_t primo = p.primi.size();
            for (j = i; j < a && el[j].tipo == PrimitivaScena::Linea && stessaPenna(e, el[j]); ++j) {
                // Starts a new strip at each break. For example, the lines A→B, B→C and D→E give
                // the strips A,B,C (count 3) and D,E (count 2): five vertices instead of six.
                if (j == i || !(el[j].a == el[j - 1].b)) {
                    p.primi.push_back(static_cast<int>(p.numeroVertici));
                    p.conte.push_back(1);
                    aggiungiVertice(q, el[j].a, e.colore);
                }
                // A new strip is opened with a count of 1 for its start point, so this increment
                // covers the end point of every line.
                ++p.conte.back();
                aggiungiVertice(q, el[j].b, e.colore);
            }
            p.tratti.push_back({ScenaPreparata::Passo::Polilinee, false, i, j, primo, p.primi.size() - primo});
        } else if (eLinea(e) || e.tipo == PrimitivaScena::Punto) {
            // Lines (a polyline of another line type counts as its lines) and
            // points of one line type and width or of one size, from one
            // array. Each vertex in its element's colour: the picture is the
            // one of a call for each colour (a line's two ends are of its colour).
            const bool linea = eLinea(e);
            const std::size_t vertice = p.numeroVertici;
            bool colori = false;
            // Grouping follows only type, width or size, not colour. colori records whether any
            // element differs from the first, so the draw knows whether it needs per-vertex
            // colours.
            for (j = i; j < a && stessoTratto(e, el[j]); ++j) {
                const Colore c = el[j].colore;
                colori = colori || c != e.colore;
                if (linea) {
                    // segmenti gives a line's segment or each segment of a polyline, and every
                    // segment adds two vertices of the element's colour.
                    scena.segmenti(el[j], [&q, c](const Punto3D& u, const Punto3D& w) {
                        aggiungiVertice(q, u, c);
                        aggiungiVertice(q, w, c);
                    });
                } else {
                    aggiungiVertice(q, el[j].a, c);
                }
            }
            p.tratti.push_back({linea ? ScenaPreparata::Passo::Linee : ScenaPreparata::Passo::Punti, colori, i, j,
                                vertice, p.numeroVertici - vertice});
        } else if (inBlocco(e.tipo)) {
            while (j < a && inBlocco(el[j].tipo)) ++j;
            // The Tratto for a block stores the index of its first sphere and the number of
            // spheres. This matches the order of p.sfere and of any spheres on the device.
            const std::size_t prima = p.numeroSfere;
            for (std::size_t k = i; k < j; ++k) {
                if (el[k].tipo != PrimitivaScena::Sfera) continue;
                ++p.numeroSfere;
                if (q.dati) p.sfere.push_back({el[k].a.x, el[k].a.y, el[k].a.z, el[k].misura, el[k].colore});
            }
            p.tratti.push_back({ScenaPreparata::Passo::Blocco, false, i, j, prima, p.numeroSfere - prima});
        } else {
            // Any other kind of element stays alone and carries no vertices.
            p.tratti.push_back({ScenaPreparata::Passo::Elemento, false, i, j, 0, 0});
        }
        i = j;
    }
}

// A text at window point f (its baseline's left end) moved, across and/or up
// and down as `come` says, as far as needed to lie wholly inside the view.
void tieniNellaVista(const FDCOGL& d, const std::string& testo, std::uint8_t come, PuntoFinestra& f) {
    // The two bits of come choose the axes that the device may move the text along.
    d.tieniNellaVista(testo, (come & ElementoScena::kTestoNellaVistaX) != 0,
                      (come & ElementoScena::kTestoNellaVistaY) != 0, f);
}

// One element that is neither in a run nor in a block.
void disegnaElemento(FDCOGL& d, const ScenaDominio& scena, const ElementoScena& e) {
    // Only axes and pixel circles are drawn here. Every other kind of element falls through and
    // draws nothing.
    const AssiScena& a = scena.assi;
    switch (e.tipo) {
        case PrimitivaScena::Assi:
            // The grid numbers are drawn only when the scene asks for them, and the axis colour is
            // passed for both colour parameters.
            d.disegnaAssi(1, a.vediNumeriGriglia ? 1 : 0, a.nomi[0], a.nomi[1], a.nomi[2], a.colore,
                          a.colore);
            break;
        case PrimitivaScena::CerchioPixel:
            d.impostaStileLinea(e.tipoLinea, e.spessore);
            d.impostaColorePenna(e.colore);
            // The position is in model coordinates, and misura is cut to an integer number of
            // pixels.
            d.cerchioPixel(e.a.x, e.a.y, e.a.z, static_cast<int>(e.misura));
            break;
        default:
            break;
    }
}

// A block: its texts' images made first, then its spheres and texts in the
// order of the list, each run of spheres or of texts with its state set once.
// With `sfereFatte` its spheres were drawn already (all at once, without
// facets): its texts follow, and the pen is left as the list's order leaves
// it (the texts being tested against the depth as the spheres are, the
// picture is the same).
void disegnaBlocco(FDCOGL& d, const ScenaDominio& scena, std::span<const ElementoScena> blocco,
                   bool sfereFatte = false) {
    std::vector<FDCOGL::SferaGL> sfere;
    std::vector<FDCOGL::TestoGL> testi;
    std::vector<std::pair<bool, std::size_t>> corse;  // sphere or text, how many
    const ElementoScena* ultimaSfera = nullptr;
    for (const ElementoScena& e : blocco) {
        const bool sfera = e.tipo == PrimitivaScena::Sfera;
        // When the spheres are already drawn, they get neither a run nor a GL sphere. Only the
        // last one is remembered, for setting the pen.
        if (sfera && sfereFatte) {
            ultimaSfera = &e;
            continue;
        }
        // A new run begins at every change between sphere and text. For example, S S T S gives the
        // runs (sphere, 2), (text, 1), (sphere, 1).
        if (corse.empty() || corse.back().first != sfera) corse.emplace_back(sfera, 0);
        ++corse.back().second;
        PuntoFinestra f;
        if (sfera) {
            sfere.push_back({e.a.x, e.a.y, e.a.z, e.misura, e.colore});
        } else if (e.tipo == PrimitivaScena::TestoOffset) {
            d.modelloAFinestra(e.a.x, e.a.y, e.a.z, f);
            f.x += e.dx;
            f.y += e.dy;
            // For an offset text, tipoLinea holds the keep-in-view bits instead of a line type,
            // and zero leaves the text where it is.
            if (e.tipoLinea != 0) tieniNellaVista(d, scena.testo(e), e.tipoLinea, f);
            testi.push_back({f, e.colore, &scena.testo(e)});
        } else {
            PuntoFinestra b;
            d.modelloAFinestra(e.a.x, e.a.y, e.a.z, f);
            // For a shifted text, misura is a model-space length along x. The text moves right by
            // the window distance that this length projects to, so a length that projects 30 px
            // away moves the text 30 px.
            d.modelloAFinestra(e.a.x + e.misura, e.a.y, e.a.z, b);
            f.x +=
                std::sqrt((b.x - f.x) * (b.x - f.x) + (b.y - f.y) * (b.y - f.y) + (b.z - f.z) * (b.z - f.z));
            testi.push_back({f, e.colore, &scena.testo(e)});
        }
    }
    // The images for all the block's texts are made before anything is drawn, as the block's own
    // note requires.
    d.preparaTesti(testi);
    if (ultimaSfera != nullptr) d.impostaColorePenna(ultimaSfera->colore);
    // The two spans are used up from the front, so each run takes the next n entries of its own
    // kind.
    std::span<const FDCOGL::SferaGL> restoSfere(sfere);
    std::span<const FDCOGL::TestoGL> restoTesti(testi);
    for (const auto& [sfera, n] : corse) {
        if (sfera) {
            d.sfere(restoSfere.first(n));
            restoSfere = restoSfere.subspan(n);
        } else {
            d.testiFinestra(restoTesti.first(n));
            restoTesti = restoTesti.subspan(n);
        }
    }
    // The texts may have changed the pen. When the block ends with an already-drawn sphere, the
    // pen is set back to that sphere's colour, as drawing in list order would leave it.
    if (ultimaSfera == &blocco.back()) d.impostaColorePenna(ultimaSfera->colore);
}

void disegnaTratti(FDCOGL& d, const ScenaDominio& scena, const ScenaPreparata& p,
                   std::span<const ScenaPreparata::Tratto> tratti) {
    const std::vector<ElementoScena>& el = scena.elementi;
    for (const ScenaPreparata::Tratto& t : tratti) {
        const ElementoScena& e = el[t.primo];
        VerticiDispositivo* gpu = p.verticiSulDispositivo.get();
        // Vertex data lives either on the device or in the host arrays, never in both. On the
        // host, the run's first vertex is at offset 3 × vertice.
        const float* xyz = gpu != nullptr ? nullptr : p.vertici.data() + 3 * t.vertice;
        // A run of several colours leaves the pen at its last one's.
        const Colore penna = t.colori ? el[t.fine - 1].colore : e.colore;
        // Per-vertex colours are passed only for mixed-colour runs drawn from the host. Device
        // buffers take the run's colori flag instead.
        const std::uint8_t* rgba = t.colori && gpu == nullptr ? p.colori.data() + 4 * t.vertice : nullptr;
        switch (t.passo) {
            case ScenaPreparata::Passo::Linee:
                d.impostaStileLinea(e.tipoLinea, e.spessore);
                d.impostaColorePenna(penna);
                if (gpu != nullptr)
                    d.linee(*gpu, t.vertice, t.numero, t.colori);
                else
                    d.linee(xyz, t.numero, rgba);
                break;
            case ScenaPreparata::Passo::Polilinee: {
                d.impostaStileLinea(e.tipoLinea, e.spessore);
                d.impostaColorePenna(e.colore);
                // For strips, vertice and numero select entries in primi and conte. Those entries
                // hold absolute vertex indices, which is why the host call passes the whole vertex
                // array from its start.
                const auto primi = std::span<const int>(p.primi).subspan(t.vertice, t.numero);
                const auto conte = std::span<const int>(p.conte).subspan(t.vertice, t.numero);
                if (gpu != nullptr)
                    d.polilinee(*gpu, primi, conte);
                else
                    d.polilinee(p.vertici.data(), primi, conte);
                break;
            }
            case ScenaPreparata::Passo::Punti:
                d.impostaColorePenna(penna);
                if (gpu != nullptr)
                    d.punti(*gpu, t.vertice, t.numero, static_cast<float>(e.misura), t.colori);
                else
                    d.punti(xyz, t.numero, static_cast<float>(e.misura), rgba);
                break;
            case ScenaPreparata::Passo::Blocco: {
                // Device spheres are tried only if the block has spheres and they were loaded. If
                // the device call returns false, disegnaBlocco draws them itself from the
                // elements.
                const bool sfereFatte = t.numero > 0 && p.sfereSulDispositivo != nullptr &&
                                        d.sfere(*p.sfereSulDispositivo, t.vertice, t.numero);
                disegnaBlocco(d, scena, std::span<const ElementoScena>(el).subspan(t.primo, t.fine - t.primo),
                              sfereFatte);
                break;
            }
            case ScenaPreparata::Passo::Elemento:
                disegnaElemento(d, scena, e);
                break;
        }
    }
}

// Pieces `passo` apart of a run's `numero` pieces of `lunghezza` vertices
// from vertex `primo`: the first vertex of each, and its count.
void pezziDiradati(std::size_t primo, std::size_t numero, int lunghezza, std::size_t passo, std::vector<int>& primi,
                   std::vector<int>& conte) {
    primi.clear();
    conte.clear();
    // Takes piece 0, passo, 2·passo and so on. For example, primo 10, numero 5, lunghezza 2 and
    // passo 2 give primi 10, 14, 18, each with a count of 2.
    for (std::size_t k = 0; k < numero; k += passo) {
        primi.push_back(static_cast<int>(primo + k * static_cast<std::size_t>(lunghezza)));
        conte.push_back(lunghezza);
    }
}

std::size_t passoLeggero(std::size_t vertici, std::size_t massimo) {
    // The ceiling of vertici / massimo, and never less than 1, so a run at or under the limit is
    // kept whole. A massimo of 0 disables thinning. For example, 1000 vertices with a limit of 300
    // give a step of 4.
    return massimo == 0 ? 1 : std::max<std::size_t>(1, (vertici + massimo - 1) / massimo);
}

// The runs of lines and points, each thinned to about `massimo` vertices
// (every so many of its polylines, lines or points, each whole), and the
// axes; the blocks of spheres and texts and the pixel circles left out.
void disegnaTrattiLeggeri(FDCOGL& d, const ScenaDominio& scena, const ScenaPreparata& p,
                          std::span<const ScenaPreparata::Tratto> tratti, std::size_t massimo) {
    const std::vector<ElementoScena>& el = scena.elementi;
    std::vector<int> primi, conte;
    for (const ScenaPreparata::Tratto& t : tratti) {
        const ElementoScena& e = el[t.primo];
        VerticiDispositivo* gpu = p.verticiSulDispositivo.get();
        const Colore penna = t.colori ? el[t.fine - 1].colore : e.colore;
        // Pieces carry absolute vertex indices, so the colour array is passed from its start and
        // not offset to the run.
        const std::uint8_t* rgba = t.colori && gpu == nullptr ? p.colori.data() : nullptr;
        const auto disegna = [&](FDCOGL::FormaPezzi forma, float dimensione) {
            if (gpu != nullptr)
                d.pezzi(*gpu, t.colori, forma, primi, conte, dimensione);
            else
                d.pezzi(p.vertici.data(), rgba, forma, primi, conte, dimensione);
        };
        switch (t.passo) {
            case ScenaPreparata::Passo::Linee:
                d.impostaStileLinea(e.tipoLinea, e.spessore);
                d.impostaColorePenna(penna);
                // A line run holds 2 vertices per line, so numero / 2 lines are thinned with a
                // step taken from the vertex count. For example, 600 vertices with a limit of 100
                // keep every 6th of 300 lines, which is 50 lines or 100 vertices.
                pezziDiradati(t.vertice, t.numero / 2, 2, passoLeggero(t.numero, massimo), primi, conte);
                disegna(FDCOGL::FormaPezzi::Linee, 1.0f);
                break;
            case ScenaPreparata::Passo::Punti:
                d.impostaColorePenna(penna);
                pezziDiradati(t.vertice, t.numero, 1, passoLeggero(t.numero, massimo), primi, conte);
                disegna(FDCOGL::FormaPezzi::Punti, static_cast<float>(e.misura));
                break;
            case ScenaPreparata::Passo::Polilinee: {
                d.impostaStileLinea(e.tipoLinea, e.spessore);
                d.impostaColorePenna(e.colore);
                const auto tutti = std::span<const int>(p.primi).subspan(t.vertice, t.numero);
                const auto tutte = std::span<const int>(p.conte).subspan(t.vertice, t.numero);
                std::size_t vertici = 0;
                for (const int c : tutte) vertici += static_cast<std::size_t>(c);
                // The step comes from the total vertices of all strips, while whole strips are
                // skipped. The result therefore only comes near the limit when the strips are of
                // similar length.
                const std::size_t passo = passoLeggero(vertici, massimo);
                primi.clear();
                conte.clear();
                for (std::size_t k = 0; k < tutti.size(); k += passo) {
                    primi.push_back(tutti[k]);
                    conte.push_back(tutte[k]);
                }
                disegna(FDCOGL::FormaPezzi::Polilinea, 1.0f);
                break;
            }
            case ScenaPreparata::Passo::Elemento:
                // Of the single elements only the axes survive, so pixel circles disappear here,
                // and blocks are skipped entirely.
                if (e.tipo == PrimitivaScena::Assi) disegnaElemento(d, scena, e);
                break;
            case ScenaPreparata::Passo::Blocco:
                break;
        }
    }
}

// What the device is told of the scene's axes and grid before it.
void impostaAssiScena(FDCOGL& d, const AssiScena& a) {
    VistaOGL& v = d.vista;
    v.grigliaVisibile = a.vediGriglia;
    std::copy(a.passoGriglia, a.passoGriglia + 3, v.passiGriglia);
    std::copy(a.limitiAssi, a.limitiAssi + 6, v.limitiGriglia);
    std::copy(a.scalaAssi, a.scalaAssi + 3, v.scalaAssi);
    v.lunghezzaPunta = a.dimensioneFreccia;
    v.piano = a.piano;
    // The grid lines carry their values (the moments, and N in the cuts) when asked.
    v.grigliaLinee = a.vediNumeriGriglia;
    // Resets to a solid line of width 1 so that the axes and grid do not take the style of
    // whatever was drawn last.
    d.impostaStileLinea(0, 1);
}

// The runs of the scene before the readout point's place, the readout
// point, then the rest, each part drawn by `disegna`.
template <class Disegno>
void inOrdine(FDCOGL& d, const ScenaDominio& scena, const ScenaPreparata& preparata, const ElementoScena* inserito,
              const Disegno& disegna) {
    const std::span<const ScenaPreparata::Tratto> tutti(preparata.tratti);
    // A readout position past the end is clamped, so the inserted element is drawn after
    // everything else.
    const std::size_t dove = std::min(scena.posizioneLettura, scena.elementi.size());
    // Relies on no run spanning the readout position, which preparaTutto ensures. With that, the
    // runs that end at or before dove form a prefix, and the search splits the list exactly there.
    const auto prima = std::partition_point(
        tutti.begin(), tutti.end(), [dove](const ScenaPreparata::Tratto& t) { return t.fine <= dove; });
    const auto k = static_cast<std::size_t>(prima - tutti.begin());
    disegna(scena, preparata, tutti.first(k));
    if (inserito != nullptr) {
        // The inserted element is prepared on its own in a temporary scene with host arrays. It is
        // drawn in full even by the light draw, and it is prepared again on every call.
        ScenaDominio solo;
        solo.elementi.push_back(*inserito);
        const ScenaPreparata p = preparaScena(solo);
        disegnaTratti(d, solo, p, p.tratti);
    }
    disegna(scena, preparata, tutti.subspan(k));
    // Leaves a solid, width-1 line style for whatever is drawn next.
    d.impostaStileLinea(0, 1);
}

}  // namespace

namespace {
void preparaTutto(const ScenaDominio& scena, Preparazione& q) {
    const std::size_t n = scena.elementi.size();
    const std::size_t dove = std::min(scena.posizioneLettura, n);
    // Preparing in two halves keeps any run from crossing posizioneLettura. For example, with dove
    // 5 and matching lines at 3 to 7, the runs become [3,5) and [5,8).
    preparaElementi(scena, 0, dove, q);
    preparaElementi(scena, dove, n, q);
}
}  // namespace

ScenaPreparata preparaScena(const ScenaDominio& scena) {
    ScenaPreparata p;
    std::size_t vertici = 0;
    // An estimate made before filling, so the arrays grow once: 2 vertices per line, 1 per point,
    // and 2 per polyline point. Polylines drawn as strips use fewer.
    for (const ElementoScena& e : scena.elementi)
        vertici += e.tipo == PrimitivaScena::Linea       ? 2
                   : e.tipo == PrimitivaScena::Punto     ? 1
                   : e.tipo == PrimitivaScena::Polilinea ? 2 * scena.puntiPolilinea(e).size()
                                                         : 0;
    p.vertici.reserve(3 * vertici);
    p.colori.reserve(4 * vertici);
    Preparazione q{p, true};
    preparaTutto(scena, q);
    return p;
}

// Rebuilds only the runs and strip tables, counting without storing data. It refuses (returns
// false) when the vertex or sphere totals differ from p, or when the new grouping needs per-vertex
// colours that p's host or device data does not hold. On success the existing vertices and spheres
// are reused as they are.
bool ripartisci(const ScenaDominio& scena, ScenaPreparata& p) {
    ScenaPreparata nuova;
    Preparazione q{nuova, false};
    preparaTutto(scena, q);
    if (nuova.numeroVertici != p.numeroVertici || nuova.numeroSfere != p.numeroSfere) return false;
    const bool colori = std::any_of(nuova.tratti.begin(), nuova.tratti.end(),
                                    [](const ScenaPreparata::Tratto& t) { return t.colori; });
    const bool conColori = p.verticiSulDispositivo != nullptr ? p.verticiSulDispositivo->conColori()
                                                               : p.colori.size() == 4 * p.numeroVertici;
    if (colori && !conColori) return false;
    p.tratti = std::move(nuova.tratti);
    p.primi = std::move(nuova.primi);
    p.conte = std::move(nuova.conte);
    return true;
}

void portaSulDispositivo(FDCOGL& d, ScenaPreparata& p) {
    // Without an active context nothing moves, and the host arrays stay as they are.
    if (!d.contestoAttivo()) return;
    auto vertici = std::make_unique<VerticiDispositivo>();
    const bool colori =
        std::any_of(p.tratti.begin(), p.tratti.end(), [](const ScenaPreparata::Tratto& t) { return t.colori; });
    // Colours are uploaded only if some run uses them. After a successful upload the host arrays
    // are swapped with empty ones to free their memory, and disegnaTratti then reads from the
    // device.
    if (!p.vertici.empty() && vertici->carica(p.vertici, colori ? std::span<const std::uint8_t>(p.colori)
                                                                : std::span<const std::uint8_t>{})) {
        p.verticiSulDispositivo = std::move(vertici);
        std::vector<float>().swap(p.vertici);
        std::vector<std::uint8_t>().swap(p.colori);
    }
    auto sfere = std::make_unique<SfereDispositivo>();
    if (!p.sfere.empty() && d.sfereOmbreggiabili() && sfere->carica(p.sfere, d.vista.alfa))
        p.sfereSulDispositivo = std::move(sfere);
    // The host sphere list is dropped whether or not it was uploaded. Blocks that are not drawn
    // from the device rebuild their spheres from the scene's elements.
    std::vector<FDCOGL::SferaGL>().swap(p.sfere);
}

// False when a device buffer exists but can no longer be used. A preparation kept wholly on the
// host is always drawable.
bool disegnabile(const ScenaPreparata& p) {
    return (p.verticiSulDispositivo == nullptr || p.verticiSulDispositivo->utilizzabile()) &&
           (p.sfereSulDispositivo == nullptr || p.sfereSulDispositivo->utilizzabile());
}

// If set, it is called once per full draw with the scene's element count. The light draw does not
// call it.
std::function<void(std::size_t)> osservatoreDisegni;

void disegnaScena(FDCOGL& d, const ScenaDominio& scena, const ScenaPreparata& preparata,
                  const ElementoScena* inserito) {
    if (osservatoreDisegni) osservatoreDisegni(scena.elementi.size());
    impostaAssiScena(d, scena.assi);
    inOrdine(d, scena, preparata, inserito,
             [&d](const ScenaDominio& s, const ScenaPreparata& p, std::span<const ScenaPreparata::Tratto> tratti) {
                 disegnaTratti(d, s, p, tratti);
             });
}

void disegnaScenaLeggera(FDCOGL& d, const ScenaDominio& scena, const ScenaPreparata& preparata,
                         const ElementoScena* inserito, std::size_t verticiPerTratto) {
    impostaAssiScena(d, scena.assi);
    inOrdine(d, scena, preparata, inserito,
             [&d, verticiPerTratto](const ScenaDominio& s, const ScenaPreparata& p,
                                    std::span<const ScenaPreparata::Tratto> tratti) {
                 disegnaTrattiLeggeri(d, s, p, tratti, verticiPerTratto);
             });
}

// Prepares the scene again on every call and draws from host arrays, since the preparation is
// never moved to the device.
void disegnaScena(FDCOGL& d, const ScenaDominio& scena, const ElementoScena* inserito) {
    disegnaScena(d, scena, preparaScena(scena), inserito);
}
