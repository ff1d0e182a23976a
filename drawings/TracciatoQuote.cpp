/*
 * Draws text in the program's stroke font and lays out the lines of a dimension, for screen, paper
 * and DXF. glifo turns a character into points of a 6-unit cell, with pen-up markers between
 * separate strokes. scrivi scales those points to the character size and hands each stroke to a
 * TrattoQuota callback. disegnaQuota places the text according to the type and calls lineeQuota
 * for the line, its ends and the extension marks. All output is in local coordinates: u along the
 * dimension, v across it. A true last argument marks pieces laid from the far end, where u runs
 * back as negative values.
 */
#include "drawings/TracciatoQuote.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "drawings/DispositivoFigure.h"
#include "drawings/FDCDxf_dxflib.h"
#include "drawings/FiguraOGL.h"
#include "foundations/Tela.h"

namespace FontGrafico {

namespace {

// Pen-up marker: scrivi joins no segment that touches it, so it splits one glyph into separate
// strokes.
constexpr PuntoGlifo U{kPennaSu, kPennaSu};

template <std::size_t N>
int copia(const PuntoGlifo (&g)[N], PuntoGlifo punti[kMaxPunti]) {
    // Every glyph table must fit the caller's array of kMaxPunti points; a longer table fails at
    // compile time.
    static_assert(N <= kMaxPunti);
    std::copy(g, g + N, punti);
    return int(N);
}

bool pennaSu(const PuntoGlifo& p) { return p.x == kPennaSu && p.y == kPennaSu; }

// The capital of a Windows-1252 letter; any other byte as it is.
unsigned char maiuscola(unsigned char c) {
    // The font has capitals only, so lower case is folded here: 'e' becomes 'E', and 0xE9 becomes
    // 0xC9, which scomponi then splits into E with an acute accent.
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);  // but the division sign
    switch (c) {
        case 0x9A: return 0x8A;  // s caron
        case 0x9E: return 0x8E;  // z caron
        case 0xFF: return 0x9F;  // y diaeresis
        default: return c;
    }
}

enum class Accento { Nessuno, Grave, Acuto, Circonflesso, Tilde, Dieresi, Anello, Cediglia, Caron };

struct LetteraAccentata {
    char base;
    Accento accento;
};

// The accented capitals of Windows-1252 as base letter and accent: the
// bytes 0xC0 to 0xDD in order (Ae, Eth, the multiplication sign and O
// with stroke have none), then Scaron, Zcaron and Ydiaeresis.
LetteraAccentata scomponi(unsigned char c) {
    using enum Accento;
    // Indexed by c - 0xC0, with thirty entries covering 0xC0 to 0xDD. An entry with no accent
    // sends the byte on to glifo's own cases (0xD8 has one) or to the fallback box. Example: 0xC9
    // is index 9, E with an acute accent.
    static constexpr LetteraAccentata kDaC0[] = {
        {'A', Grave}, {'A', Acuto}, {'A', Circonflesso}, {'A', Tilde}, {'A', Dieresi}, {'A', Anello},
        {0, Nessuno}, {'C', Cediglia}, {'E', Grave}, {'E', Acuto}, {'E', Circonflesso}, {'E', Dieresi},
        {'I', Grave}, {'I', Acuto}, {'I', Circonflesso}, {'I', Dieresi}, {0, Nessuno}, {'N', Tilde},
        {'O', Grave}, {'O', Acuto}, {'O', Circonflesso}, {'O', Tilde}, {'O', Dieresi}, {0, Nessuno},
        {0, Nessuno}, {'U', Grave}, {'U', Acuto}, {'U', Circonflesso}, {'U', Dieresi}, {'Y', Acuto},
    };
    if (c >= 0xC0 && c < 0xC0 + std::size(kDaC0)) return kDaC0[c - 0xC0];
    switch (c) {
        case 0x8A: return {'S', Caron};
        case 0x8E: return {'Z', Caron};
        case 0x9F: return {'Y', Dieresi};
        default: return {0, Nessuno};
    }
}

// The accent's strokes over (or, the cedilla, under) a letter whose middle
// is at x = m: above the cap height, between y = 7 and 8.
int accento(Accento a, double m, PuntoGlifo punti[]) {
    // metti shifts each point right by m but copies pen-up markers unchanged, because a shifted
    // marker would become a real point and join the strokes.
    const auto metti = [&](std::initializer_list<PuntoGlifo> g) {
        int n = 0;
        for (const PuntoGlifo& p : g) punti[n++] = pennaSu(p) ? p : PuntoGlifo{m + p.x, p.y};
        return n;
    };
    switch (a) {
        case Accento::Grave: return metti({{-0.5, 8}, {0.5, 7}});
        case Accento::Acuto: return metti({{-0.5, 7}, {0.5, 8}});
        case Accento::Circonflesso: return metti({{-1, 7}, {0, 8}, {1, 7}});
        case Accento::Caron: return metti({{-1, 8}, {0, 7}, {1, 8}});
        case Accento::Tilde: return metti({{-2, 7}, {-1, 8}, {1, 7}, {2, 8}});
        case Accento::Dieresi: return metti({{-1, 7}, {-1, 7.5}, U, {1, 7}, {1, 7.5}});
        // The ring closes on its first point: a half-unit square above the letter.
        case Accento::Anello: return metti({{-0.5, 7}, {-0.5, 8}, {0.5, 8}, {0.5, 7}, {-0.5, 7}});
        // Only the cedilla hangs below the letter: from the baseline at m down to y -1, then one
        // unit left.
        case Accento::Cediglia: return metti({{0, 0}, {0, -1}, {-1, -1}});
        case Accento::Nessuno: break;
    }
    // Accento::Nessuno gives no points, so the caller adds nothing.
    return 0;
}

// The longest accent (the diaeresis) after the longest letter that takes one (O).
constexpr int kMaxPuntiAccento = 5;

}  // namespace

int glifo(char carattere, PuntoGlifo punti[kMaxPunti]) {
    // Case is folded first, so an accented lower-case letter follows the same path as its capital.
    const unsigned char c = maiuscola(static_cast<unsigned char>(carattere));
    if (const LetteraAccentata l = scomponi(c); l.accento != Accento::Nessuno) {
        // The base is a plain capital, so this call goes straight to the switch and recurses no
        // further.
        int n = glifo(l.base, punti);
        // Room for the pen-up and the longest accent is checked before either is written; if there
        // is no room, the letter is drawn without its accent. Example: Ö gives the O's 9 points,
        // the marker and 5 diaeresis points, 15 in all.
        if (n + 1 + kMaxPuntiAccento > kMaxPunti) return n;
        // The I's stem stands at 2.5, every other letter's middle at 3.
        punti[n++] = U;
        n += accento(l.accento, l.base == 'I' ? 2.5 : 3.0, punti + n);
        return n;
    }
    // Points lie in a cell 6 wide, with the baseline at y 0 and capitals 6 high. Consecutive
    // points are joined, and some letters retrace a point to avoid a pen-up, as E's middle bar
    // does with (1,3), (3,3), (1,3).
    switch (static_cast<char>(c)) {
        // A space draws nothing; scrivi still moves the pen on by its full width.
        case ' ': return 0;
        case '(': { static constexpr PuntoGlifo g[] = {{2, 6}, {1, 5}, {1, 1}, {2, 0}}; return copia(g, punti); }
        case ')': { static constexpr PuntoGlifo g[] = {{1, 6}, {2, 5}, {2, 1}, {1, 0}}; return copia(g, punti); }
        case '+': { static constexpr PuntoGlifo g[] = {{1, 3}, {5, 3}, U, {3, 5}, {3, 1}}; return copia(g, punti); }
        // The comma's tail reaches y -1, below the baseline.
        case ',': { static constexpr PuntoGlifo g[] = {{1, 1}, {2, 1}, {2, 0}, {1, -1}}; return copia(g, punti); }
        case '-': { static constexpr PuntoGlifo g[] = {{1, 3}, {5, 3}}; return copia(g, punti); }
        case '.': { static constexpr PuntoGlifo g[] = {{1, 1}, {1, 0}}; return copia(g, punti); }
        case '/': { static constexpr PuntoGlifo g[] = {{1, 0}, {5, 6}}; return copia(g, punti); }
        case '0': {
            static constexpr PuntoGlifo g[] = {{1, 5}, {2, 6}, {3, 6}, {4, 5}, {4, 1}, {3, 0}, {2, 0}, {1, 1}, {1, 5}};
            return copia(g, punti);
        }
        case '1': { static constexpr PuntoGlifo g[] = {{1, 4}, {3, 6}, {3, 0}, {1, 0}, {5, 0}}; return copia(g, punti); }
        case '2': {
            static constexpr PuntoGlifo g[] = {{1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 4},
                                               {4, 3}, {2, 3}, {1, 2}, {1, 0}, {5, 0}};
            return copia(g, punti);
        }
        case '3': {
            static constexpr PuntoGlifo g[] = {{1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 4}, {4, 3}, {3, 3},
                                               {4, 3}, {5, 2}, {5, 1}, {4, 0}, {2, 0}, {1, 1}};
            return copia(g, punti);
        }
        case '4': { static constexpr PuntoGlifo g[] = {{5, 2}, {1, 2}, {4, 6}, {4, 0}}; return copia(g, punti); }
        case '5': {
            static constexpr PuntoGlifo g[] = {{5, 6}, {1, 6}, {1, 4}, {4, 4}, {5, 3}, {5, 1}, {4, 0}, {2, 0}, {1, 1}};
            return copia(g, punti);
        }
        case '6': {
            static constexpr PuntoGlifo g[] = {{4, 6}, {3, 6}, {1, 4}, {1, 3}, {4, 3}, {5, 2},
                                               {5, 1}, {4, 0}, {2, 0}, {1, 1}, {1, 3}};
            return copia(g, punti);
        }
        case '7': { static constexpr PuntoGlifo g[] = {{1, 6}, {5, 6}, {2, 0}}; return copia(g, punti); }
        case '8': {
            static constexpr PuntoGlifo g[] = {{1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 4}, {4, 3}, {2, 3}, {4, 3}, {5, 2},
                                               {5, 1}, {4, 0}, {2, 0}, {1, 1}, {1, 2}, {2, 3}, {1, 4}, {1, 5}};
            return copia(g, punti);
        }
        case '9': {
            static constexpr PuntoGlifo g[] = {{5, 3}, {2, 3}, {1, 4}, {1, 5}, {2, 6},
                                               {4, 6}, {5, 5}, {5, 2}, {3, 0}, {2, 0}};
            return copia(g, punti);
        }
        case ':': { static constexpr PuntoGlifo g[] = {{1, 2}, {1, 0}, U, {1, 6}, {1, 4}}; return copia(g, punti); }
        case '=': { static constexpr PuntoGlifo g[] = {{1, 4}, {5, 4}, U, {1, 2}, {5, 2}}; return copia(g, punti); }
        case '@': {
            static constexpr PuntoGlifo g[] = {{4, 5}, {2, 5}, {1, 4}, {1, 2}, {2, 1}, {4, 1},
                                               {5, 2}, {5, 4}, {4, 5}, U,      {1.5, 0}, {4.5, 6}};
            return copia(g, punti);
        }
        case 'A': {
            static constexpr PuntoGlifo g[] = {{1, 0}, {1, 2}, {3, 6}, {5, 2}, {1, 2}, {5, 2}, {5, 0}};
            return copia(g, punti);
        }
        case 'B': {
            static constexpr PuntoGlifo g[] = {{1, 6}, {4, 6}, {5, 5}, {5, 4}, {4, 3}, {2, 3}, {4, 3},
                                               {5, 2}, {5, 1}, {4, 0}, {1, 0}, {2, 0}, {2, 6}};
            return copia(g, punti);
        }
        case 'C': {
            static constexpr PuntoGlifo g[] = {{5, 1}, {4, 0}, {2, 0}, {1, 1}, {1, 5}, {2, 6}, {4, 6}, {5, 5}};
            return copia(g, punti);
        }
        case 'D': {
            static constexpr PuntoGlifo g[] = {{1, 6}, {4, 6}, {5, 5}, {5, 1}, {4, 0}, {1, 0}, {2, 0}, {2, 6}};
            return copia(g, punti);
        }
        case 'E': {
            static constexpr PuntoGlifo g[] = {{5, 6}, {1, 6}, {1, 3}, {3, 3}, {1, 3}, {1, 0}, {5, 0}};
            return copia(g, punti);
        }
        case 'F': {
            static constexpr PuntoGlifo g[] = {{5, 6}, {1, 6}, {1, 3}, {3, 3}, {1, 3}, {1, 0}};
            return copia(g, punti);
        }
        case 'G': {
            static constexpr PuntoGlifo g[] = {{5, 6}, {2, 6}, {1, 5}, {1, 1}, {2, 0}, {5, 0}, {5, 3}, {3, 3}};
            return copia(g, punti);
        }
        case 'H': {
            static constexpr PuntoGlifo g[] = {{1, 6}, {1, 0}, {1, 3}, {5, 3}, {5, 6}, {5, 0}};
            return copia(g, punti);
        }
        case 'I': {
            static constexpr PuntoGlifo g[] = {{1, 6}, {4, 6}, {2.5, 6}, {2.5, 0}, {4, 0}, {1, 0}};
            return copia(g, punti);
        }
        case 'J': { static constexpr PuntoGlifo g[] = {{1, 1}, {2, 0}, {4, 0}, {5, 1}, {5, 6}}; return copia(g, punti); }
        case 'K': {
            static constexpr PuntoGlifo g[] = {{1, 6}, {1, 0}, {1, 3}, {2, 3}, {5, 6}, {2, 3}, {5, 0}};
            return copia(g, punti);
        }
        case 'L': { static constexpr PuntoGlifo g[] = {{1, 6}, {1, 0}, {5, 0}}; return copia(g, punti); }
        case 'M': { static constexpr PuntoGlifo g[] = {{1, 0}, {1, 6}, {3, 3}, {5, 6}, {5, 0}}; return copia(g, punti); }
        case 'N': { static constexpr PuntoGlifo g[] = {{1, 0}, {1, 6}, {5, 0}, {5, 6}}; return copia(g, punti); }
        case 'O': {
            static constexpr PuntoGlifo g[] = {{1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 1}, {4, 0}, {2, 0}, {1, 1}, {1, 5}};
            return copia(g, punti);
        }
        case 'P': {
            static constexpr PuntoGlifo g[] = {{1, 0}, {1, 6}, {4, 6}, {5, 5}, {5, 4}, {4, 3}, {1, 3}};
            return copia(g, punti);
        }
        case 'Q': {
            static constexpr PuntoGlifo g[] = {{5, 2}, {3, 0}, {2, 0}, {1, 1}, {1, 5}, {2, 6},
                                               {4, 6}, {5, 5}, {5, 2}, U,      {3, 2}, {5, 0}};
            return copia(g, punti);
        }
        case 'R': {
            static constexpr PuntoGlifo g[] = {{1, 0}, {1, 6}, {4, 6}, {5, 5}, {5, 4}, {4, 3}, {1, 3}, {2, 3}, {5, 0}};
            return copia(g, punti);
        }
        case 'S': {
            static constexpr PuntoGlifo g[] = {{1, 1}, {2, 0}, {4, 0}, {5, 1}, {1, 5}, {2, 6}, {4, 6}, {5, 5}};
            return copia(g, punti);
        }
        case 'T': { static constexpr PuntoGlifo g[] = {{1, 6}, {5, 6}, {3, 6}, {3, 0}}; return copia(g, punti); }
        case 'U': {
            static constexpr PuntoGlifo g[] = {{1, 6}, {1, 1}, {2, 0}, {4, 0}, {5, 1}, {5, 6}};
            return copia(g, punti);
        }
        case 'V': { static constexpr PuntoGlifo g[] = {{1, 6}, {3, 0}, {5, 6}}; return copia(g, punti); }
        case 'W': { static constexpr PuntoGlifo g[] = {{1, 6}, {2, 0}, {3, 3}, {4, 0}, {5, 6}}; return copia(g, punti); }
        case 'X': { static constexpr PuntoGlifo g[] = {{1, 6}, {5, 0}, {3, 3}, {1, 0}, {5, 6}}; return copia(g, punti); }
        case 'Y': { static constexpr PuntoGlifo g[] = {{3, 0}, {3, 3}, {1, 6}, {3, 3}, {5, 6}}; return copia(g, punti); }
        case 'Z': { static constexpr PuntoGlifo g[] = {{1, 6}, {5, 6}, {1, 0}, {5, 0}}; return copia(g, punti); }
        // The underscore spans the whole cell from 0 to 6, so consecutive underscores join into
        // one line.
        case '_': { static constexpr PuntoGlifo g[] = {{0, 0}, {6, 0}}; return copia(g, punti); }
        // The other characters the program writes in its drawings: the bar
        // size mark, the prime of fc', the degree, the squares and cubes of
        // the units, the diameter.
        case '#': {
            static constexpr PuntoGlifo g[] = {{2, 0}, {3, 6}, U, {4, 0}, {5, 6}, U, {1, 2}, {5, 2}, U, {1, 4}, {5, 4}};
            return copia(g, punti);
        }
        case '\'': { static constexpr PuntoGlifo g[] = {{3, 6}, {3, 4}}; return copia(g, punti); }
        case '\xB0': {  // degree
            static constexpr PuntoGlifo g[] = {{1.5, 5.5}, {2, 6}, {3, 6}, {3.5, 5.5}, {3.5, 4.5},
                                               {3, 4},     {2, 4}, {1.5, 4.5}, {1.5, 5.5}};
            return copia(g, punti);
        }
        case '\xB2': {  // superscript two: the 2 at half size, its top at the cap height
            static constexpr PuntoGlifo g[] = {{1, 5.5}, {1.5, 6}, {2.5, 6}, {3, 5.5}, {3, 5},
                                               {2.5, 4.5}, {1.5, 4.5}, {1, 4}, {1, 3}, {3, 3}};
            return copia(g, punti);
        }
        case '\xB3': {  // superscript three
            static constexpr PuntoGlifo g[] = {{1, 5.5}, {1.5, 6}, {2.5, 6}, {3, 5.5}, {3, 5}, {2.5, 4.5}, {2, 4.5},
                                               {2.5, 4.5}, {3, 4}, {3, 3.5}, {2.5, 3}, {1.5, 3}, {1, 3.5}};
            return copia(g, punti);
        }
        case '\xD8': {  // O with stroke, the diameter: the O crossed
            static constexpr PuntoGlifo g[] = {{1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 1}, {4, 0},
                                               {2, 0}, {1, 1}, {1, 5}, U,      {0.5, 0}, {5.5, 6}};
            return copia(g, punti);
        }
        default: {
            // A character with no glyph draws its whole cell as a box, so it still shows.
            static constexpr PuntoGlifo g[] = {{0, 0}, {0, 6}, {6, 6}, {6, 0}, {0, 0}};
            return copia(g, punti);
        }
    }
}

// A period moves the pen on by a third of the width; every other character moves it by w.
double avanzamento(char c, double w) { return c == '.' ? w / 3.0 : w; }

void scrivi(const std::string& testo, double x0, double y0, double w, double h, const TrattoQuota& tratto) {
    PuntoGlifo punti[kMaxPunti];
    // The cell's 6 units scale to w across and h up. Example: w 12 and h 18 give sx 2 and sy 3, so
    // '-' at pen 0 with y0 0 becomes the segment (2,9)-(10,9).
    const double sx = w / 6.0, sy = h / 6.0;
    double penna = x0;
    for (const char c : testo) {
        const int n = glifo(c, punti);
        for (int i = 0; i + 1 < n; ++i) {
            const PuntoGlifo& a = punti[i];
            const PuntoGlifo& b = punti[i + 1];
            if (pennaSu(a) || pennaSu(b)) continue;
            // Every text segment goes out with the false flag, laid from the dimension's start.
            tratto(penna + a.x * sx, y0 + a.y * sy, penna + b.x * sx, y0 + b.y * sy, false);
        }
        penna += avanzamento(c, w);
    }
}

void disegnaQuota(const QuotaGrafica& q, const std::string& testo, float& w, float& h, const TrattoQuota& tratto) {
    // w and h are references: a text too long for its dimension shrinks them, and the caller keeps
    // the smaller size.
    const double n = double(testo.size());
    if (q.tipo == 0) {
        // Type 0 is free text: the alignment moves the start left by all or half of n times w, and
        // down by h or h/2. Example: "12.5" with w 10, centred, starts at x0 = -20.
        const double x0 = q.allineamentoOrizzontale == AllineaTesto::Destra   ? -n * w
                          : q.allineamentoOrizzontale == AllineaTesto::Centro ? -n * w / 2.0
                                                                              : 0.0;
        const double y0 = q.allineamentoVerticale == AllineaTesto::Alto     ? -double(h)
                          : q.allineamentoVerticale == AllineaTesto::Centro ? -h / 2.0
                                                                            : 0.0;
        scrivi(testo, x0, y0, w, h, tratto);
        return;
    }
    const double L = q.lunghezza;
    double lunghezzaTesto = n * w;
    // The text fits when it takes no more than 60% of the length.
    const bool entra = 0.6 * L >= lunghezzaTesto;
    if (!entra) {
        // If it does not fit, the characters are capped at 0.4 times L, width and height alike.
        // Example: L 100, n 2 and w 50 give a length of 100, over 60, so w = h = 40 and the text
        // is 80 long.
        if (w > 0.4 * L) w = h = float(0.4 * L);
        lunghezzaTesto = n * w;
    }
    // Centres the text along the dimension: L 100 and a text 80 long give x0 10.
    const double x0 = (L - lunghezzaTesto) / 2.0;
    // Text-only types draw no lines. The positive side puts the baseline h/2 above the line; the
    // negative side puts it at -1.5h, so the text's top sits at -h/2, mirroring the positive side.
    if (soloTestoPositivo(q.tipo)) {
        scrivi(testo, x0, h / 2.0, w, h, tratto);
        return;
    }
    // Any other non-zero type falls through to the full dimension below.
    if (soloTestoNegativo(q.tipo)) {
        scrivi(testo, x0, -1.5 * h, w, h, tratto);
        return;
    }
    // Full dimension at v 0: the gap left for the text is 1.2 times its length. With
    // posizioneTesto 1 the text sits above the line from h/2; otherwise it is centred across the
    // line, from -h/2 to h/2.
    lineeQuota(L, h, 0.0, 1.2 * lunghezzaTesto, entra, q.posizioneTesto, q.estremi, tratto);
    scrivi(testo, x0, q.posizioneTesto == 1 ? h / 2.0 : -h / 2.0, w, h, tratto);
}

}  // namespace FontGrafico

void lineeQuota(double L, double h, double yL, double larghezzaVuoto, bool entra, int posizioneTesto, int estremi,
                const TrattoQuota& tratto, double freccia) {
    // posizioneTesto 1 puts the text off the line, so the line runs unbroken from 0 to L.
    const bool fuori = posizioneTesto == 1;
    if (fuori) {
        tratto(0, yL, L, yL, false);
    } else if (entra) {
        // Each piece is g long, one from each end, leaving the gap centred. Example: L 100 and a
        // gap of 48 give g 26, with pieces from 0 to 26 and, from the far end, from -26 to 0. A
        // text that neither fits nor sits off the line gets no line and no ends, only the
        // extension marks.
        const double g = (L - larghezzaVuoto) / 2.0;
        tratto(0, yL, g, yL, false);
        tratto(-g, yL, 0, yL, true);
    }
    if (fuori || entra) {
        if (estremi == 1) {
            // Ticks: a slash through each end, reaching t = h/3 each way.
            const double t = h / 3.0;
            tratto(-t, yL - t, t, yL + t, false);
            tratto(-t, yL - t, t, yL + t, true);
        } else {
            // Arrows: two barbs from each end, reaching a along the line and b across it. At the
            // far end a is negated, so both heads point outward with their barbs inward. freccia
            // scales only a; b is always 0.3 times h.
            const double a = freccia * 0.6 * h;
            const double b = 0.5 * 0.6 * h;
            tratto(0, yL, a, yL + b, false);
            tratto(0, yL, a, yL - b, false);
            tratto(0, yL, -a, yL + b, true);
            tratto(0, yL, -a, yL - b, true);
        }
    }
    // The extension marks are drawn in every case, from h below to h above the line at both ends.
    tratto(0, yL - h, 0, yL + h, false);
    tratto(0, yL - h, 0, yL + h, true);
}

bool soloTestoPositivo(int tipo) { return tipo == 4 || tipo == 10 || tipo == 11; }
bool soloTestoNegativo(int tipo) { return tipo == 5 || tipo == 8 || tipo == 9; }

AncoraTesto ancoraTestoCarta(int tipo, int orizzontale, int verticale, double L, double h, double yL,
                             bool testoFuori) {
    // Types 1 to 3 anchor at the middle of the length: 0.2 times h above the line when the text is
    // outside, otherwise h/3 below it.
    if (tipo >= 1 && tipo <= 3) return {L / 2.0, testoFuori ? yL + 0.2 * h : yL - h / 3.0};
    AncoraTesto a;
    // Other types take u from the horizontal alignment: 0 for left, L for right, the middle
    // otherwise.
    a.u = orizzontale == AllineaTesto::Sinistra ? 0.0 : orizzontale == AllineaTesto::Destra ? L : L / 2.0;
    // v depends on the type; for example, type 8 with h 10 gives -12. Types without a case of
    // their own, 0 included, use the vertical alignment instead.
    switch (tipo) {
        case 4: a.v = 0.2 * h; break;
        case 10: a.v = 0.3 * h; break;
        case 11: a.v = 0.1 * h; break;
        case 5:
        case 9: a.v = -0.8 * h; break;
        case 8: a.v = -1.2 * h; break;
        default:
            a.v = verticale == AllineaTesto::Centro ? -0.3 * h : verticale == AllineaTesto::Alto ? -0.6 * h : 0.0;
            break;
    }
    return a;
}

double lineeQuotaDxf(FDCDxf_dxflib* w, double L, double lunghezzaTesto, float& larghezza, float& altezza,
                     int posizioneTesto, int estremi, const TrattoQuota& tratto) {
    // Same fit test as disegnaQuota, at 60% of L.
    const bool entra = lunghezzaTesto <= 0.6 * L;
    if (!entra) {
        if (larghezza > 0.4 * L) larghezza = altezza = float(0.4 * L);
        // The writer's text height is set again whenever the text does not fit, even when the cap
        // leaves the size unchanged.
        w->impostaTesto(altezza);
    }
    const double h = altezza;
    // The gap uses the unshrunk length, but lineeQuota reads it only when the text fits, and then
    // nothing has shrunk.
    lineeQuota(L, h, 0.0, 1.2 * lunghezzaTesto, entra, posizioneTesto, estremi, tratto, kFrecciaCorta);
    // Returns the text's offset across the line: 0 when it sits in the gap, h when it is off the
    // line or did not fit.
    return posizioneTesto != 1 && entra ? 0.0 : h;
}

void centroTestoDxf(int orizzontale, int verticale, double lunghezzaTesto, double h, double& u, double& v) {
    // Offset from the anchor to the text's centre. Left-aligned text has its centre half a length
    // on, right-aligned half a length back; top alignment puts it h/2 below, bottom h/2 above.
    // Example: length 60 and h 10, left and bottom, give (30, 5).
    u = orizzontale == AllineaTesto::Sinistra ? lunghezzaTesto / 2.0
          : orizzontale == AllineaTesto::Destra ? -lunghezzaTesto / 2.0
                                                 : 0.0;
    v = verticale == AllineaTesto::Alto ? -h / 2.0 : verticale == AllineaTesto::Basso ? h / 2.0 : 0.0;
}

void segmentoCarta(SuperficieStampa& carta, double ax, double ay, double bx, double by, Colore colore) {
    // Local units are multiplied by fattoreStampa, and int() truncates toward zero: with a factor
    // of 10, 0.25 gives 2 and -0.25 gives -2.
    const int k = fattoreStampa;
    const int ex = int(bx * k), ey = int(by * k);
    carta.spostaA(int(ax * k), int(ay * k));
    carta.lineaA(ex, ey);
    carta.impostaPixel(ex, ey, colore);
}
