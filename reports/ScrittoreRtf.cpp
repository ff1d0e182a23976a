/*
 * Turns a DocumentoRtf into RTF text. A ScrittoreRtf first gathers every font and colour used by
 * the text styles and tables into tables whose positions become the \f and \cf numbers. It then
 * builds each style's run format and paragraph openings once. scrivi writes the header, font
 * table, colour table and page setup, then each paragraph: text runs, pictures, or tables row by
 * row. The text is returned whole, or handed to an output callback in pieces whenever the buffer
 * passes kPezzoUscita, stopping once the callback refuses. Shared helpers escape plain text and
 * map Symbol-font letters to Greek code points.
 */
#include "reports/ScrittoreRtf.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kFineRiga = "\r\n";
// 128 hex digits, which is 64 picture bytes per line.
constexpr std::size_t kCifreHexPerRiga = 128;
constexpr int kPercentoPieno = 100;
constexpr const char* kLinguaItaliana = "1040";
// RTF font sizes are in half-points, so 2 is a 1-point paragraph.
constexpr int kMezziPuntiSeparatore = 2;  // height of the paragraph between two tables

// The same name but for the case of its letters.
bool stessoNome(std::string_view a, std::string_view b) {
    // Compares ASCII letters case-insensitively; the casts keep std::tolower defined for bytes
    // above 127.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A byte as two lower-case hex digits, appended.
void aggiungiEsadecimale(std::string& out, unsigned char b) {
    // High nibble first: 0xE8 becomes "e8".
    static const char* cifre = "0123456789abcdef";
    out += cifre[b >> 4];
    out += cifre[b & 0xF];
}

void aggiungiNumero(std::string& out, long long v) {
    // 24 bytes hold any long long in decimal, sign included.
    char b[24];
    const auto r = std::to_chars(b, b + sizeof b, v);
    out.append(b, static_cast<std::size_t>(r.ptr - b));
}

bool fontSimboli(const std::string& nome) {
    return stessoNome(nome, "symbol");
}

// Printable 7-bit characters other than the three that RTF reserves.
bool testoSemplice(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '\\' && c != '{' && c != '}';
}

// The text escaped for RTF, appended.
void aggiungiEscape(std::string& e, std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size()) {
        // A stretch that needs no escape goes in whole.
        std::size_t j = i;
        while (j < testo.size() && testoSemplice(static_cast<unsigned char>(testo[j]))) ++j;
        e.append(testo.data() + i, j - i);
        if (j == testo.size()) return;
        const auto c = static_cast<unsigned char>(testo[j]);
        i = j + 1;
        if (c == '\\' || c == '{' || c == '}') {
            e += '\\';
            e += char(c);
        } else if (c >= 0x80) {
            e += "\\'";
            aggiungiEsadecimale(e, c);
        } else if (c == '\t') {
            e += "\\tab ";
        } else if (c == '\n') {
            // Other control characters, carriage return among them, add nothing.
            e += "\\line ";
        }
    }
}

// The text in the Symbol font, appended: Greek letters by their code.
void aggiungiSimboli(std::string& e, std::string_view testo) {
    for (unsigned char c : testo) {
        const int g = letteraGrecaSimbolo(c);
        if (g == 0) {
            aggiungiEscape(e, std::string_view(reinterpret_cast<const char*>(&c), 1));
            continue;
        }
        // The letter's own code for readers that take it, the Symbol byte for the others.
        e += "\\u";
        aggiungiNumero(e, g);
        e += "\\'";
        aggiungiEsadecimale(e, c);
    }
}

}  // namespace

int letteraGrecaSimbolo(unsigned char c) {
    // A..Z and a..z in the Symbol font's own order (C chi, J theta symbol,
    // V final sigma, f phi, j phi symbol, v pi symbol).
    static const int maiuscole[26] = {0x391, 0x392, 0x3A7, 0x394, 0x395, 0x3A6, 0x393, 0x397, 0x399,
                                      0x3D1, 0x39A, 0x39B, 0x39C, 0x39D, 0x39F, 0x3A0, 0x398, 0x3A1,
                                      0x3A3, 0x3A4, 0x3A5, 0x3C2, 0x3A9, 0x39E, 0x3A8, 0x396};
    static const int minuscole[26] = {0x3B1, 0x3B2, 0x3C7, 0x3B4, 0x3B5, 0x3C6, 0x3B3, 0x3B7, 0x3B9,
                                      0x3D5, 0x3BA, 0x3BB, 0x3BC, 0x3BD, 0x3BF, 0x3C0, 0x3B8, 0x3C1,
                                      0x3C3, 0x3C4, 0x3C5, 0x3D6, 0x3C9, 0x3BE, 0x3C8, 0x3B6};
    // Any byte that is not an ASCII letter gives 0, the "not Greek" answer.
    if (c >= 'A' && c <= 'Z') return maiuscole[c - 'A'];
    if (c >= 'a' && c <= 'z') return minuscole[c - 'a'];
    return 0;
}

namespace {

const char* allineamentoRtf(Allineamento a) {
    switch (a) {
        case Allineamento::Centro:
            return "\\qc";
        case Allineamento::Destra:
            return "\\qr";
        case Allineamento::Giustificato:
            return "\\qj";
        default:
            // Left and any other alignment.
            return "\\ql";
    }
}

const char* riempimentoRtf(char c) {
    switch (c) {
        case '.':
            return "\\tldot";
        case '-':
            return "\\tlhyph";
        case '_':
            return "\\tlul";
        default:
            // Other fill characters give a tab stop with no leader.
            return "";
    }
}

class ScrittoreRtf {
  public:
    // The colours of table borders and cell backgrounds are collected here with the styles'
    // colours, because the colour table is written before any table. Every colour that later cell
    // writing looks up must already have its index.
    explicit ScrittoreRtf(const DocumentoRtf& d, const std::function<bool(std::string_view)>* uscita = nullptr)
        : doc(d), uscita(uscita) {
        for (const auto& s : doc.stiliTesto) {
            indiceFont(s.font);
            indiceColore(s.colore);
        }
        for (const auto& p : doc.elencoParagrafi())
            if (p.tabella) raccogliColori(*p.tabella);
        // Every font and colour of the styles has its index now: the run
        // formats and the paragraph openings are made once.
        for (int i = 0; i < int(doc.stiliTesto.size()); ++i) {
            formatiRun.push_back(formatoRun(i));
            simboliStile.push_back(fontSimboli(doc.stiliTesto[std::size_t(i)].font));
        }
        for (int i = 0; i < int(doc.stiliParagrafo.size()); ++i)
            for (bool inTabella : {false, true}) inizi.push_back(inizioParagrafo(i, inTabella));
    }

    // With an output, the text goes to it and an empty string is returned; without one, the whole
    // text is returned.
    std::string scrivi() {
        // Room for about two pieces, so the buffer seldom grows between hand-overs.
        if (uscita != nullptr) out.reserve(2 * kPezzoUscita);
        // The ANSI 1252 code page matches the \'hh escapes; font 0 is the default.
        out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang";
        out += kLinguaItaliana;
        out += kFineRiga;
        scriviFont();
        scriviColori();
        // Page size and all four margins, in twips.
        out += "\\paperw" + std::to_string(kLarghezzaPaginaTwip) + "\\paperh" +
               std::to_string(kAltezzaPaginaTwip);
        for (const char* m : {"\\margl", "\\margr", "\\margt", "\\margb"})
            out += m + std::to_string(kMarginePaginaTwip);
        out += kFineRiga;
        for (const auto& p : doc.elencoParagrafi()) {
            scriviParagrafo(p);
            if (out.size() >= kPezzoUscita && !passaPezzo()) return {};
        }
        out += "}";
        out += kFineRiga;
        if (uscita != nullptr) {
            // The last piece, with the closing brace, is handed over; its outcome is read from
            // riuscito.
            passaPezzo();
            return {};
        }
        return std::move(out);
    }

    // With an output, the text made so far goes to it and the buffer is
    // used again; false when the output refused it (nothing more is made).
    bool passaPezzo() {
        if (uscita == nullptr) return true;
        // Once riuscito is false the output is not called again.
        riuscito = riuscito && (*uscita)(out);
        out.clear();
        return riuscito;
    }
    bool riuscito = true;

  private:
    // Case-insensitive lookup; the first spelling met is the one written in the font table.
    int indiceFont(const std::string& nome) {
        for (std::size_t i = 0; i < font.size(); ++i)
            if (stessoNome(font[i], nome)) return int(i);
        font.push_back(nome);
        return int(font.size()) - 1;
    }

    // Index in the colour table; 0 is the automatic colour.
    int indiceColore(Colore c) {
        // Only the low 24 bits count. The first colour gets index 1, matching its position after
        // the empty entry of the colour table.
        c &= 0xFFFFFF;
        const auto it = std::find(colori.begin(), colori.end(), c);
        if (it != colori.end()) return int(it - colori.begin()) + 1;
        colori.push_back(c);
        return int(colori.size());
    }

    void raccogliColori(const TabellaRtf& t) {
        if (t.sfondo) indiceColore(*t.sfondo);
        indiceColore(t.coloreBordo);
        indiceColore(t.coloreBordoCelle);
        std::optional<TabellaRtf::TestoCella> testo;
        for (int r = 0; r < t.numRighe(); ++r)
            for (int c = 0; c < t.numColonne(); ++c) {
                const CellaRtf* x = t.cellaFatta(r, c, testo);
                if (x && x->sfondo) indiceColore(*x->sfondo);
            }
    }

    void scriviFont() {
        out += "{\\fonttbl";
        for (std::size_t i = 0; i < font.size(); ++i) {
            out += "{\\f" + std::to_string(i);
            // The Symbol font is declared with the symbol character set (\fcharset2), the others
            // with the ANSI set.
            out += fontSimboli(font[i]) ? "\\ftech\\fcharset2 " : "\\fnil\\fcharset0 ";
            out += testoRtfEscape(font[i]) + ";}";
        }
        out += "}";
        out += kFineRiga;
    }

    void scriviColori() {
        // The leading ';' is entry 0, the automatic colour. Colore keeps red in its low byte, then
        // green, then blue.
        out += "{\\colortbl;";
        for (Colore c : colori)
            out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
                   "\\blue" + std::to_string((c >> 16) & 0xFF) + ";";
        out += "}";
        out += kFineRiga;
    }

    // \plain resets any earlier format, and the size is doubled into half-points (10 becomes
    // \fs20). The trailing space ends the last control word before the text.
    std::string formatoRun(int stile) {
        const StileTesto& s = doc.stiliTesto[std::size_t(stile)];
        std::string f = "\\plain\\f";
        aggiungiNumero(f, indiceFont(s.font));
        f += "\\fs";
        aggiungiNumero(f, 2LL * s.dimensione);
        if (s.stile & StileCarattere::Grassetto) f += "\\b";
        if (s.stile & StileCarattere::Corsivo) f += "\\i";
        if (s.stile & StileCarattere::Sottolineato) f += "\\ul";
        if (s.stile & StileCarattere::Barrato) f += "\\strike";
        f += "\\cf";
        aggiungiNumero(f, indiceColore(s.colore));
        f += ' ';
        return f;
    }

    void scriviFormatoRun(int stile) {
        // An unknown style gets only \plain, the reader's defaults.
        if (stile < 0 || stile >= int(formatiRun.size())) {
            out += "\\plain ";
            return;
        }
        out += formatiRun[std::size_t(stile)];
    }

    std::string inizioParagrafo(int paragrafo, bool inTabella) const {
        std::string f = "\\pard";
        if (inTabella) f += "\\intbl";
        const StileParagrafo& p = doc.stiliParagrafo[std::size_t(paragrafo)];
        f += allineamentoRtf(p.allineamento);
        for (const auto& t : p.tabulazioni) {
            f += riempimentoRtf(t.riempimento);
            f += "\\tx";
            // Tab positions are stored in pixels; each leader word goes before its \tx.
            aggiungiNumero(f, 1LL * t.posizione * kTwipPerPixel);
        }
        return f;
    }

    void scriviInizioParagrafo(int paragrafo, bool inTabella) {
        // An unknown paragraph style opens a left-aligned paragraph.
        if (paragrafo < 0 || paragrafo >= int(doc.stiliParagrafo.size())) {
            out += inTabella ? "\\pard\\intbl\\ql" : "\\pard\\ql";
            return;
        }
        out += inizi[2 * std::size_t(paragrafo) + (inTabella ? 1 : 0)];
    }

    bool stileSimboli(int stile) const {
        return stile >= 0 && stile < int(simboliStile.size()) && simboliStile[std::size_t(stile)];
    }

    // One run in a group of its own.
    void scriviUnRun(int stile, std::string_view testo) {
        out += '{';
        scriviFormatoRun(stile);
        if (stileSimboli(stile))
            aggiungiSimboli(out, testo);
        else
            aggiungiEscape(out, testo);
        out += '}';
    }

    // Runs of one paragraph, each in a group of its own (a reader then never
    // carries one run's format over to another); neighbouring runs of one
    // style are written as one.
    void scriviRun(const std::vector<RunTesto>& testi) {
        // Runs of styles 2, 2, 5 make two groups: one with both style-2 texts, one with the
        // style-5 text.
        for (std::size_t i = 0; i < testi.size();) {
            out += '{';
            scriviFormatoRun(testi[i].stile);
            const bool simboli = stileSimboli(testi[i].stile);
            std::size_t j = i;
            for (; j < testi.size() && testi[j].stile == testi[i].stile; ++j) {
                if (simboli)
                    aggiungiSimboli(out, testi[j].testo);
                else
                    aggiungiEscape(out, testi[j].testo);
            }
            out += '}';
            i = j;
        }
    }

    // A table writes no \par of its own and sets dopoTabella; only a text or picture paragraph
    // clears it.
    void scriviParagrafo(const ParagrafoDoc& p) {
        switch (p.tipo) {
            case ParagrafoDoc::Tipo::Tabella:
                // An empty table writes nothing and leaves dopoTabella as it was.
                if (p.tabella->numRighe() == 0 || p.tabella->numColonne() == 0) return;
                // Rows that follow rows join their table in a word processor: a
                // hairline paragraph keeps the next table apart.
                if (dopoTabella) {
                    out += "\\pard\\plain\\fs" + std::to_string(kMezziPuntiSeparatore) + "\\par";
                    out += kFineRiga;
                }
                scriviTabella(*p.tabella);
                dopoTabella = true;
                return;
            case ParagrafoDoc::Tipo::Immagine:
                scriviInizioParagrafo(p.paragrafo, false);
                scriviImmagine(*p.immagine);
                break;
            case ParagrafoDoc::Tipo::Testo:
                scriviInizioParagrafo(p.paragrafo, false);
                scriviRun(p.testi);
                break;
        }
        out += "\\par";
        out += kFineRiga;
        dopoTabella = false;
    }

    void scriviImmagine(const ImmagineRtf& imm) {
        // Sizes are in twips; a picture twice the text width is drawn at the text width with its
        // height halved.
        long long gw = 1LL * imm.larghezza * kTwipPerPixel, gh = 1LL * imm.altezza * kTwipPerPixel;
        if (gw > kLarghezzaTestoTwip) {  // a wide picture is scaled to the text width
            gh = gh * kLarghezzaTestoTwip / gw;
            gw = kLarghezzaTestoTwip;
        }
        // \picw and \pich take the stored pixel size, and the goal sizes the twips; the jpeg flag
        // chooses the blip kind, and the bytes come from png either way.
        out += std::string("{\\pict") + (imm.jpeg ? "\\jpegblip" : "\\pngblip") + "\\picw" + std::to_string(imm.larghezza) + "\\pich" +
               std::to_string(imm.altezza) + "\\picwgoal" + std::to_string(gw) + "\\pichgoal" +
               std::to_string(gh) + kFineRiga;
        std::size_t n = 0;
        for (std::uint8_t b : imm.png) {
            aggiungiEsadecimale(out, b);
            // n counts hex digits written, so a line ends after every 64 bytes.
            if ((n += 2) % kCifreHexPerRiga == 0) out += kFineRiga;
        }
        // Ends the last line unless the loop just did.
        if (n % kCifreHexPerRiga != 0) out += kFineRiga;
        out += "}";
    }

    // A negative value is a percentage of the text width, capped at 100 (-50 gives half); a
    // positive value is pixels, capped at the text width; zero is the full width.
    int larghezzaTabella(const TabellaRtf& t) const {
        if (t.larghezzaMigliore < 0)
            return kLarghezzaTestoTwip * std::min(-t.larghezzaMigliore, kPercentoPieno) / 100;
        if (t.larghezzaMigliore > 0)
            return std::min(t.larghezzaMigliore * kTwipPerPixel, kLarghezzaTestoTwip);
        return kLarghezzaTestoTwip;
    }

    // Right edges of the columns in twips from the table's left edge.
    std::vector<int> bordiColonne(const TabellaRtf& t) const {
        const int n = t.numColonne();
        std::vector<int> perc(n, 0);
        int noti = 0, somma = 0;
        std::optional<TabellaRtf::TestoCella> testo;
        for (int c = 0; c < n; ++c)
            for (int r = 0; r < t.numRighe(); ++r) {
                const CellaRtf* x = t.cellaFatta(r, c, testo);
                if (x && !x->coperta && x->colonneUnite == 1 && x->larghezzaMigliore < 0) {
                    perc[c] = -x->larghezzaMigliore;
                    ++noti;
                    somma += perc[c];
                    break;
                }
            }
        if (noti < n) {
            // noti < n here, so the division has a nonzero divisor. With 3 columns and one known
            // at 40, each of the others gets 30.
            const int resto = somma < kPercentoPieno ? (kPercentoPieno - somma) / (n - noti) : 0;
            const int parte = resto > 0 ? resto : (noti > 0 ? somma / noti : kPercentoPieno / n);
            for (int c = 0; c < n; ++c)
                if (perc[c] == 0) perc[c] = std::max(parte, 1);
        }
        long long totale = 0;
        for (int p : perc) totale += p;
        const long long larghezza = larghezzaTabella(t);
        std::vector<int> bordi(n);
        long long cumulato = 0;
        for (int c = 0; c < n; ++c) {
            cumulato += perc[c];
            // The edges are cumulative, so the last edge equals the table width even when the
            // percentages do not sum to 100; 40, 30, 30 give edges at 40 %, 70 % and 100 %.
            bordi[c] = int(cumulato * larghezza / totale);
        }
        return bordi;
    }

    // Edges on the table's outside use the outer border's style, width and colour, inner edges the
    // cells'. A width of 0 still draws 1 pixel, and the Nessuno style writes no border.
    void scriviBordo(const char* lato, bool esterno, const TabellaRtf& t) {
        const StileBordo stile = esterno ? t.stileBordo : t.stileBordoCelle;
        if (stile == StileBordo::Nessuno) return;
        const int spessore = std::max(esterno ? t.spessoreBordo : t.spessoreBordoCelle, 1) * kTwipPerPixel;
        const Colore colore = esterno ? t.coloreBordo : t.coloreBordoCelle;
        out += "\\clbrdr";
        out += lato;
        out += "\\brdrs\\brdrw";
        aggiungiNumero(out, spessore);
        out += "\\brdrcf";
        aggiungiNumero(out, indiceColore(colore));
    }

    void scriviCella(const TabellaRtf& t, int r, int c, const std::vector<int>& bordi) {
        // Every position of a merged cell points back to the origin cell, whose object holds the
        // span and background.
        const auto [r0, c0] = t.origine(r, c);
        std::optional<TabellaRtf::TestoCella> testo;
        const CellaRtf* o = t.cellaFatta(r0, c0, testo);
        // A cell without its object has the default span and background.
        const int righeUnite = o ? o->righeUnite : 1;
        const int colonneUnite = o ? o->colonneUnite : 1;
        // A vertical merge opens with \clvmgf in its first row, and each row below continues it
        // with \clvmrg.
        if (righeUnite > 1) out += r0 == r ? "\\clvmgf" : "\\clvmrg";
        // The cell's own background overrides the table's.
        const std::optional<Colore> sfondo = o && o->sfondo ? o->sfondo : t.sfondo;
        if (sfondo) {
            out += "\\clcbpat";
            aggiungiNumero(out, indiceColore(*sfondo));
        }
        const int ultimaColonna = c0 + colonneUnite - 1;
        scriviBordo("t", r == 0, t);
        scriviBordo("l", c0 == 0, t);
        // The bottom edge is outer when the merged cell reaches the last row, and the right edge
        // when it covers the last column.
        scriviBordo("b", r0 + righeUnite == t.numRighe(), t);
        scriviBordo("r", ultimaColonna == t.numColonne() - 1, t);
        out += "\\cellx";
        // The edge of the last column covered, so a horizontal merge becomes one wider cell.
        aggiungiNumero(out, bordi[ultimaColonna]);
        out += kFineRiga;
    }

    // The row's opening and the definition of its cells; the first column of each cell of the row.
    std::vector<int> scriviAperturaRiga(const TabellaRtf& t, int r, const std::vector<int>& bordi) {
        out += "\\trowd\\trgaph";
        // The cell margin is converted from pixels to twips.
        aggiungiNumero(out, 1LL * t.margineCelle * kTwipPerPixel);
        out += "\\trleft0";
        // A paragrafo of 1 centres the row and 2 right-aligns it.
        if (t.paragrafo == 1) out += "\\trqc";
        if (t.paragrafo == 2) out += "\\trqr";
        out += kFineRiga;
        std::vector<int> colonne;
        for (int c = 0; c < t.numColonne(); ++c) {
            // Only columns where a cell starts in this row are defined; those covered by a
            // horizontal merge are skipped.
            if (t.origine(r, c).second != c) continue;
            colonne.push_back(c);
            scriviCella(t, r, c, bordi);
        }
        return colonne;
    }

    void scriviContenutoCella(const CellaRtf* x, const std::optional<TabellaRtf::TestoCella>& testo,
                              bool coperta) {
        // Covered and empty cells still get an empty paragraph and \cell, so the cells written
        // match the cells defined.
        if (coperta || (x ? x->paragrafi.empty() : !testo)) {
            out += "\\pard\\intbl\\ql";
        } else if (x) {
            for (std::size_t i = 0; i < x->paragrafi.size(); ++i) {
                // \par goes between the paragraphs of one cell, not after the last; \cell closes
                // that one.
                if (i > 0) out += "\\par";
                scriviInizioParagrafo(x->paragrafi[i].paragrafo, true);
                scriviRun(x->paragrafi[i].testi);
            }
        } else {
            scriviInizioParagrafo(testo->paragrafo, true);
            scriviUnRun(testo->stile, testo->testo);
        }
        out += "\\cell";
        out += kFineRiga;
    }

    // A row none of whose cells has its object: each cell is one of its own,
    // with the table's background.
    bool rigaDiTesti(const TabellaRtf& t, int r, std::vector<std::optional<TabellaRtf::TestoCella>>& testi) const {
        // Stops at the first cell with an object and returns false; testi may then be only partly
        // filled.
        testi.resize(std::size_t(t.numColonne()));
        for (int c = 0; c < t.numColonne(); ++c)
            if (t.cellaFatta(r, c, testi[std::size_t(c)])) return false;
        return true;
    }

    void scriviTabella(const TabellaRtf& t) {
        if (t.numRighe() == 0 || t.numColonne() == 0) return;
        const std::vector<int> bordi = bordiColonne(t);
        // The opening of an inner row of cells of text alone is the same for
        // every such row of the table: made once.
        std::string aperturaRigaDiTesti;
        std::vector<std::optional<TabellaRtf::TestoCella>> testi;
        for (int r = 0; r < t.numRighe(); ++r) {
            // Only inner rows reuse the cached opening, since the first and last rows differ in
            // their outer top and bottom borders. Text-only inner rows have no merges and share
            // the table's background, so their definitions are identical.
            if (r > 0 && r + 1 < t.numRighe() && rigaDiTesti(t, r, testi)) {
                if (aperturaRigaDiTesti.empty()) {
                    const std::size_t inizio = out.size();
                    scriviAperturaRiga(t, r, bordi);
                    // The cache copies exactly what the first such row appended to out.
                    aperturaRigaDiTesti.assign(out, inizio);
                } else {
                    out += aperturaRigaDiTesti;
                }
                for (const auto& testo : testi) scriviContenutoCella(nullptr, testo, false);
            } else {
                const std::vector<int> colonne = scriviAperturaRiga(t, r, bordi);
                std::optional<TabellaRtf::TestoCella> testo;
                for (int c : colonne) {
                    const auto [r0, c0] = t.origine(r, c);
                    const CellaRtf* x = t.cellaFatta(r0, c0, testo);
                    // The lower rows of a vertical merge (r0 != r) write an empty cell.
                    scriviContenutoCella(x, testo, r0 != r);
                }
            }
            out += "\\row";
            out += kFineRiga;
            // Large tables are handed out between rows too; a refusal is kept in riuscito.
            if (out.size() >= kPezzoUscita) passaPezzo();
        }
    }

    const DocumentoRtf& doc;
    std::vector<std::string> font;
    std::vector<Colore> colori;
    // The size of the pieces handed to an output: small enough that the
    // buffer costs little memory, large enough that the writes are few.
    static constexpr std::size_t kPezzoUscita = std::size_t{1} << 18;
    std::string out;
    bool dopoTabella = false;  // the last thing written is a table row
    // Null when the text is returned whole.
    const std::function<bool(std::string_view)>* uscita;
    // By text style: the run format, and whether its font is the Symbol font.
    std::vector<std::string> formatiRun;
    std::vector<bool> simboliStile;
    // By paragraph style, out of and in a table: the paragraph opening.
    std::vector<std::string> inizi;
};

}  // namespace

std::string testoRtfEscape(const std::string& testo) {
    std::string e;
    // Escapes only lengthen the text, so its own size is a lower bound for the reserve.
    e.reserve(testo.size());
    aggiungiEscape(e, testo);
    return e;
}

std::string testoRtfSimboli(const std::string& testo) {
    std::string e;
    aggiungiSimboli(e, testo);
    return e;
}

std::string testoRtf(const DocumentoRtf& documento) {
    return ScrittoreRtf(documento).scrivi();
}

// True only when the output accepted every piece it was given.
bool scriviTestoRtf(const DocumentoRtf& documento, const std::function<bool(std::string_view)>& uscita) {
    ScrittoreRtf scrittore(documento, &uscita);
    scrittore.scrivi();
    return scrittore.riuscito;
}
