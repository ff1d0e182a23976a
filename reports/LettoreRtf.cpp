#include "reports/LettoreRtf.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "foundations/Cp1252.h"
#include "reports/ScrittoreRtf.h"

namespace {

constexpr int kProfonditaMassima = 512;  // nesting deeper than this is a damaged file
constexpr int kCifreParametroMassime = 10;
constexpr int kLettereParolaMassime = 32;
constexpr int kDimensionePredefinita = 24;  // half-points
constexpr const char* kFontPredefinito = "Times New Roman";
constexpr unsigned char kSostituto = '?';
constexpr int kTwipPerPunto = 20;

bool fontSimbolo(const std::string& nome, int charset) {
    std::string m = nome;
    for (char& c : m) c = char(std::tolower(static_cast<unsigned char>(c)));
    return charset == 2 || m == "symbol";
}

// Byte of the Symbol font that draws a Greek letter; 0 when none does.
unsigned char byteSimboloDaGreca(char32_t u) {
    for (int c = 'A'; c <= 'z'; ++c)
        if (std::isalpha(c) && char32_t(letteraGrecaSimbolo(static_cast<unsigned char>(c))) == u)
            return static_cast<unsigned char>(c);
    return 0;
}

// Byte of Windows-1252 for a code point; -1 when it has none.
int byteCp1252(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return int(u);
    for (int b = 0x80; b < 0xA0; ++b)
        if (codicePuntoCp1252(static_cast<unsigned char>(b)) == u) return b;
    return -1;
}

enum class Destinazione {
    Testo,        // body text
    Saltata,      // ignored with everything inside
    TabellaFont,  // \fonttbl
    TabellaColori,
    Immagine,  // \pict
};

struct Bordo {
    bool presente = false;
    int spessore = 0;  // twips
    int colore = 0;    // colour table index
};

struct DefCella {
    int bordo = 0;  // right edge, twips
    bool unisciInizio = false, unisciSegue = false;
    std::optional<int> sfondo;  // colour table index
    Bordo lati[4];              // top, left, bottom, right
};

struct CellaLetta {
    std::vector<ParagrafoTesto> paragrafi;
};

struct RigaLetta {
    std::vector<DefCella> def;
    std::vector<CellaLetta> celle;
    int gap = 0;
    int allineamento = 0;
};

struct Stato {
    Destinazione dest = Destinazione::Testo;
    int font = -1;
    int dimensione = kDimensionePredefinita;
    unsigned stile = 0;
    int colore = 0;
    int uc = 1;
};

struct Immagine {
    std::string tipo;
    std::vector<std::uint8_t> dati;
    int nibble = -1;
    int picw = 0, pich = 0, goalw = 0, goalh = 0;
};

class Lettore {
  public:
    Lettore(const std::string& t, DocumentoRtf& d) : rtf(t), doc(d) {}

    EsitoLetturaRtf leggi() {
        std::size_t i = 0;
        while (i < rtf.size() && std::isspace(static_cast<unsigned char>(rtf[i]))) ++i;
        if (rtf.compare(i, 5, "{\\rtf") != 0) return esito;
        esito.rtf = true;
        bool chiuso = false, danneggiato = false;
        for (pos = i; pos < rtf.size() && !chiuso && !danneggiato;) {
            const unsigned char c = static_cast<unsigned char>(rtf[pos]);
            if (c == '{') {
                ++pos;
                if (pila.size() >= kProfonditaMassima) {
                    danneggiato = true;
                    break;
                }
                Stato s = pila.empty() ? Stato{} : pila.back();
                pila.push_back(s);
                ignorabile = false;
                primaParolaGruppo = true;
            } else if (c == '}') {
                ++pos;
                chiudiGruppo();
                if (pila.empty()) chiuso = true;
            } else if (c == '\\') {
                ++pos;
                leggiControllo();
            } else if (c == '\r' || c == '\n') {
                ++pos;
            } else {
                ++pos;
                if (pila.empty()) continue;
                if (c == '\t') {
                    testoByte('\t');
                } else {
                    carattereByte(c);
                }
            }
        }
        // Whatever was read stays in the document.
        if (inTabella) {
            if (!run.empty()) cella.paragrafi.push_back({paragrafoCorrente(), std::move(run)});
            run.clear();
            if (!cella.paragrafi.empty()) riga.celle.push_back(std::move(cella));
            inTabella = false;
        }
        chiudiParagrafo(false);
        chiudiTabella();
        if (separatoreInAttesa) aggiungiParagrafo({}, paragrafoCorrente());
        esito.letto = chiuso && !danneggiato;
        return esito;
    }

  private:
    // --- tokens ---
    void leggiControllo() {
        if (pos >= rtf.size()) return;
        const unsigned char c = static_cast<unsigned char>(rtf[pos]);
        if (std::isalpha(c)) {
            std::string parola;
            while (pos < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[pos])) &&
                   parola.size() < kLettereParolaMassime)
                parola += rtf[pos++];
            while (pos < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[pos]))) ++pos;
            bool conParametro = false, negativo = false;
            long long parametro = 0;
            if (pos < rtf.size() && rtf[pos] == '-' && pos + 1 < rtf.size() &&
                std::isdigit(static_cast<unsigned char>(rtf[pos + 1]))) {
                negativo = true;
                ++pos;
            }
            int cifre = 0;
            while (pos < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[pos]))) {
                if (cifre++ < kCifreParametroMassime) parametro = parametro * 10 + (rtf[pos] - '0');
                conParametro = true;
                ++pos;
            }
            if (pos < rtf.size() && rtf[pos] == ' ') ++pos;
            if (negativo) parametro = -parametro;
            parametro = std::clamp<long long>(parametro, -2147483647LL, 2147483647LL);
            parolaControllo(parola, conParametro, int(parametro));
            return;
        }
        ++pos;
        if (pila.empty()) return;
        switch (c) {
            case '\'': {
                int v = 0, n = 0;
                while (n < 2 && pos < rtf.size() && std::isxdigit(static_cast<unsigned char>(rtf[pos]))) {
                    const char h = char(std::tolower(static_cast<unsigned char>(rtf[pos++])));
                    v = v * 16 + (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : h - 'a' + 10);
                    ++n;
                }
                if (n > 0) carattereByte(static_cast<unsigned char>(v));
                return;
            }
            case '\\':
            case '{':
            case '}':
                carattereByte(c);
                return;
            case '~':
                carattereByte(0xA0);
                return;
            case '_':
                carattereByte('-');
                return;
            case '*':
                ignorabile = true;
                return;
            case '\r':
            case '\n':
                parolaControllo("par", false, 0);
                return;
            default:
                if (saltaUnicode > 0) --saltaUnicode;
                return;  // \- \: \| and the rest carry no text
        }
    }

    Stato& s() { return pila.back(); }

    void carattereByte(unsigned char c) {
        if (pila.empty()) return;
        if (saltaUnicode > 0) {
            --saltaUnicode;
            return;
        }
        switch (s().dest) {
            case Destinazione::Testo:
                testoByte(c);
                return;
            case Destinazione::TabellaFont:
                if (c == ';') {
                    fontInCorso.nome.erase(0, fontInCorso.nome.find_first_not_of(' '));
                    font[fontInCorso.numero] = fontInCorso;
                    fontInCorso.nome.clear();
                } else {
                    fontInCorso.nome += char(c);
                }
                return;
            case Destinazione::TabellaColori:
                if (c == ';') {
                    colori.push_back(coloreInCorso);
                    coloreInCorso = {};
                }
                return;
            case Destinazione::Immagine:
                if (std::isxdigit(c)) {
                    const int v = std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10;
                    if (immagine.nibble < 0) {
                        immagine.nibble = v;
                    } else {
                        immagine.dati.push_back(std::uint8_t(immagine.nibble * 16 + v));
                        immagine.nibble = -1;
                    }
                }
                return;
            case Destinazione::Saltata:
                return;
        }
    }

    // A byte of text in the current font.
    void testoByte(unsigned char c) {
        aggiungiCarattere(c, simboloCorrente());
    }

    bool simboloCorrente() {
        const auto it = font.find(s().font >= 0 ? s().font : fontPredefinito);
        return it != font.end() && fontSimbolo(it->second.nome, it->second.charset);
    }

    // A Unicode character of the text.
    void testoUnicode(char32_t u) {
        if (u == '\t' || u == '\n') {
            aggiungiCarattere(static_cast<unsigned char>(u), simboloCorrente());
            return;
        }
        const CarattereDocumento c = carattereDocumento(u, simboloCorrente());
        if (c.sostituito) ++esito.caratteriSostituiti;
        aggiungiCarattere(c.byte, c.simbolo);
    }

    // The text style of the current state; in the Symbol font when asked.
    int stileCorrente(bool simbolo) {
        StileTesto t;
        const auto it = font.find(s().font >= 0 ? s().font : fontPredefinito);
        t.font = it != font.end() && !it->second.nome.empty() ? it->second.nome : kFontPredefinito;
        if (simbolo && !fontSimbolo(t.font, it != font.end() ? it->second.charset : 0)) t.font = "Symbol";
        if (!simbolo && fontSimbolo(t.font, it != font.end() ? it->second.charset : 0))
            t.font = kFontPredefinito;
        t.dimensione = std::max(1, (s().dimensione + 1) / 2);
        t.stile = s().stile;
        if (s().colore > 0 && s().colore < int(colori.size())) t.colore = colori[std::size_t(s().colore)];
        if (ultimoStile >= 0 && ultimoStile < int(doc.stiliTesto.size()) && doc.stiliTesto[std::size_t(ultimoStile)] == t)
            return ultimoStile;
        return ultimoStile = trovaOAggiungiStile(doc.stiliTesto, t);
    }

    void aggiungiCarattere(unsigned char c, bool simbolo) {
        if (s().dest != Destinazione::Testo) return;
        if (c < 0x20 && c != '\t' && c != '\n') return;
        const int stile = stileCorrente(simbolo);
        if (!run.empty() && run.back().stile == stile)
            run.back().testo += char(c);
        else
            run.push_back({stile, std::string(1, char(c))});
    }

    // --- control words ---
    void parolaControllo(const std::string& w, bool conParametro, int p) {
        if (pila.empty()) return;
        const bool primo = primaParolaGruppo;
        primaParolaGruppo = false;
        if (s().dest == Destinazione::Saltata) return;
        if (primo && destinazione(w, conParametro, p)) {
            ignorabile = false;
            return;
        }
        if (primo && ignorabile) {
            s().dest = Destinazione::Saltata;
            ignorabile = false;
            return;
        }
        ignorabile = false;
        if (s().dest == Destinazione::Saltata) return;
        if (s().dest == Destinazione::TabellaFont) {
            if (w == "f" && conParametro) fontInCorso.numero = p;
            if (w == "fcharset") fontInCorso.charset = p;
            return;
        }
        if (s().dest == Destinazione::TabellaColori) {
            if (w == "red") coloreInCorso = (coloreInCorso & ~0xFFu) | unsigned(p & 0xFF);
            if (w == "green") coloreInCorso = (coloreInCorso & ~0xFF00u) | (unsigned(p & 0xFF) << 8);
            if (w == "blue") coloreInCorso = (coloreInCorso & ~0xFF0000u) | (unsigned(p & 0xFF) << 16);
            return;
        }
        if (s().dest == Destinazione::Immagine) {
            parolaImmagine(w, p);
            return;
        }
        if (w != "u") saltaUnicode = 0;
        parolaTesto(w, conParametro, p);
    }

    // A destination named by the first word of a group; true when it was one.
    bool destinazione(const std::string& w, bool, int) {
        static const std::set<std::string> saltate = {
            "stylesheet", "info",      "listtable",   "listoverridetable", "rsidtbl", "generator",
            "xmlnstbl",   "pgdsctbl",  "themedata",   "colorschememapping", "latentstyles", "datastore",
            "fldinst",    "nonshppict", "objdata",    "revtbl",   "filetbl",  "mmathPr",
            "author",     "operator",  "title",       "creatim",  "revtim",   "printim",
            "pntext",    "listtext",    "bkmkstart", "bkmkend", "falt",
            "panose",     "shpinst",   "picprop",     "blipuid",  "template", "userprops"};
        if (w == "fonttbl") {
            s().dest = Destinazione::TabellaFont;
            return true;
        }
        if (w == "colortbl") {
            s().dest = Destinazione::TabellaColori;
            coloreInCorso = 0;
            return true;
        }
        if (w == "pict") {
            s().dest = Destinazione::Immagine;
            immagine = {};
            gruppoImmagine = int(pila.size());
            return true;
        }
        if (w == "shppict") return true;  // its picture is read
        if (saltate.count(w)) {
            s().dest = Destinazione::Saltata;
            return true;
        }
        return false;
    }

    void parolaImmagine(const std::string& w, int p) {
        if (w == "pngblip" || w == "jpegblip" || w == "dibitmap" || w == "wbitmap" || w == "wmetafile" ||
            w == "emfblip" || w == "macpict" || w == "pmmetafile")
            immagine.tipo = w;
        else if (w == "picw")
            immagine.picw = p;
        else if (w == "pich")
            immagine.pich = p;
        else if (w == "picwgoal")
            immagine.goalw = p;
        else if (w == "pichgoal")
            immagine.goalh = p;
        else if (w == "bin" && p > 0) {
            const std::size_t n = std::min<std::size_t>(std::size_t(p), rtf.size() - pos);
            immagine.dati.insert(immagine.dati.end(), rtf.begin() + long(pos), rtf.begin() + long(pos + n));
            pos += n;
        }
    }

    void parolaTesto(const std::string& w, bool conParametro, int p) {
        const bool acceso = !conParametro || p != 0;
        auto bit = [&](unsigned b) { s().stile = acceso ? (s().stile | b) : (s().stile & ~b); };
        if (w == "par" || w == "page" || w == "sect") {
            chiudiParagrafo(true);
        } else if (w == "line") {
            testoUnicode('\n');
        } else if (w == "tab") {
            testoUnicode('\t');
        } else if (w == "u" && conParametro) {
            if (s().dest == Destinazione::Testo) testoUnicode(char32_t(p < 0 ? p + 65536 : p));
            saltaUnicode = s().uc;
        } else if (w == "uc") {
            s().uc = std::max(0, p);
        } else if (w == "plain") {
            s().font = -1;
            s().dimensione = kDimensionePredefinita;
            s().stile = 0;
            s().colore = 0;
        } else if (w == "f" && conParametro) {
            s().font = p;
        } else if (w == "deff") {
            fontPredefinito = p;
        } else if (w == "fs") {
            s().dimensione = p > 0 ? p : kDimensionePredefinita;
        } else if (w == "cf") {
            s().colore = p;
        } else if (w == "b") {
            bit(StileCarattere::Grassetto);
        } else if (w == "i") {
            bit(StileCarattere::Corsivo);
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth") {
            bit(StileCarattere::Sottolineato);
        } else if (w == "ulnone") {
            s().stile &= ~StileCarattere::Sottolineato;
        } else if (w == "strike" || w == "striked") {
            bit(StileCarattere::Barrato);
        } else if (w == "emdash") {
            testoUnicode(0x2014);
        } else if (w == "endash") {
            testoUnicode(0x2013);
        } else if (w == "bullet") {
            testoUnicode(0x2022);
        } else if (w == "lquote") {
            testoUnicode(0x2018);
        } else if (w == "rquote") {
            testoUnicode(0x2019);
        } else if (w == "ldblquote") {
            testoUnicode(0x201C);
        } else if (w == "rdblquote") {
            testoUnicode(0x201D);
        } else if (w == "pard") {
            allineamento = Allineamento::Sinistra;
            tab.clear();
            riempimento = 0;
            inTabella = false;
        } else if (w == "ql") {
            allineamento = Allineamento::Sinistra;
        } else if (w == "qc") {
            allineamento = Allineamento::Centro;
        } else if (w == "qr") {
            allineamento = Allineamento::Destra;
        } else if (w == "qj") {
            allineamento = Allineamento::Giustificato;
        } else if (w == "tldot") {
            riempimento = '.';
        } else if (w == "tlhyph") {
            riempimento = '-';
        } else if (w == "tlul" || w == "tlth") {
            riempimento = '_';
        } else if (w == "tx") {
            tab.push_back({(p + kTwipPerPixel / 2) / kTwipPerPixel, riempimento});
            riempimento = 0;
        } else if (w == "intbl") {
            inTabella = true;
        } else if (w == "trowd") {
            // A new row definition; the cells read so far stay with the row.
            riga.def.clear();
            riga.gap = 0;
            riga.allineamento = 0;
            defInCorso = {};
        } else if (w == "trgaph") {
            riga.gap = std::max(0, p);
        } else if (w == "trqc") {
            riga.allineamento = 1;
        } else if (w == "trqr") {
            riga.allineamento = 2;
        } else if (w == "clvmgf") {
            defInCorso.unisciInizio = true;
        } else if (w == "clvmrg") {
            defInCorso.unisciSegue = true;
        } else if (w == "clcbpat") {
            defInCorso.sfondo = p;
        } else if (w == "clbrdrt" || w == "clbrdrl" || w == "clbrdrb" || w == "clbrdrr") {
            latoBordo = w == "clbrdrt" ? 0 : w == "clbrdrl" ? 1 : w == "clbrdrb" ? 2 : 3;
            defInCorso.lati[latoBordo].presente = true;
        } else if (w == "brdrnone" || w == "brdrnil") {
            if (latoBordo >= 0) defInCorso.lati[latoBordo].presente = false;
        } else if (w == "brdrw") {
            if (latoBordo >= 0) defInCorso.lati[latoBordo].spessore = p;
        } else if (w == "brdrcf") {
            if (latoBordo >= 0) defInCorso.lati[latoBordo].colore = p;
        } else if (w == "cellx") {
            defInCorso.bordo = p;
            riga.def.push_back(defInCorso);
            defInCorso = {};
            latoBordo = -1;
        } else if (w == "cell" || w == "nestcell") {
            if (w == "nestcell") {
                testoUnicode('\t');
                return;
            }
            chiudiParagrafo(true);
            riga.celle.push_back(std::move(cella));
            cella = {};
        } else if (w == "row") {
            if (!cella.paragrafi.empty()) {
                riga.celle.push_back(std::move(cella));
                cella = {};
            }
            if (!riga.celle.empty()) righe.push_back(std::move(riga));
            riga = {};
            inTabella = false;
        }
    }

    // --- groups ---
    void chiudiGruppo() {
        if (pila.empty()) return;
        const Stato chiuso = pila.back();
        if (chiuso.dest == Destinazione::Immagine && int(pila.size()) == gruppoImmagine) {
            gruppoImmagine = -1;
            pila.pop_back();
            if (!pila.empty()) aggiungiImmagine();
            saltaUnicode = 0;
            return;
        }
        if (chiuso.dest == Destinazione::TabellaFont && !fontInCorso.nome.empty() && pila.size() > 1 &&
            pila[pila.size() - 2].dest == Destinazione::TabellaFont) {
            // A font entry in a group of its own without its closing ';'.
            font[fontInCorso.numero] = fontInCorso;
            fontInCorso.nome.clear();
        }
        pila.pop_back();
        saltaUnicode = 0;
        ignorabile = false;
    }

    // --- pictures ---
    void aggiungiImmagine() {
        ImmagineRtf imm;
        bool ok = false;
        if (immagine.tipo == "pngblip") {
            ok = leggiImmagineDaByte(immagine.dati, imm) == EsitoImmagine::Letta && !imm.jpeg;
        } else if (immagine.tipo == "jpegblip") {
            ok = immagine.dati.size() > 3 && immagine.dati[0] == 0xFF && immagine.dati[1] == 0xD8;
            imm.png = immagine.dati;
            imm.jpeg = true;
            imm.larghezza = immagine.picw > 0 ? immagine.picw : immagine.goalw / kTwipPerPixel;
            imm.altezza = immagine.pich > 0 ? immagine.pich : immagine.goalh / kTwipPerPixel;
            ok = ok && imm.larghezza > 0 && imm.altezza > 0 &&
                 1LL * imm.larghezza * imm.altezza <= kMaxPixelRelazione;
        } else if (immagine.tipo == "dibitmap" || immagine.tipo.empty()) {
            ok = daDib(imm);
        }
        if (!ok) {
            ++esito.immaginiNonMostrate;
            return;
        }
        if (s().dest != Destinazione::Testo || inTabella) {
            ++esito.immaginiNonMostrate;  // a picture in a table cell is not held
            return;
        }
        // The picture is a paragraph of its own: the text before it ends there.
        if (!run.empty()) chiudiParagrafo(true);
        chiudiTabella();
        if (separatoreInAttesa) {
            aggiungiParagrafo({}, paragrafoCorrente());
            separatoreInAttesa = false;
        }
        doc.aggiungiImmagine("", std::move(imm), paragrafoCorrente());
        immagineNelParagrafo = true;
    }

    // A device-independent bitmap: a bitmap file once its file header is put back.
    bool daDib(ImmagineRtf& imm) {
        const auto& d = immagine.dati;
        if (d.size() < 40) return false;
        auto le = [&](std::size_t at, int n) {
            std::uint32_t v = 0;
            for (int k = n - 1; k >= 0; --k) v = (v << 8) | d[at + std::size_t(k)];
            return v;
        };
        const std::uint32_t dimTestata = le(0, 4);
        if (dimTestata < 40 || dimTestata > d.size()) return false;
        const std::uint32_t bit = le(14, 2), compressione = le(16, 4);
        std::uint32_t colori = le(32, 4);
        if (colori == 0 && bit <= 8) colori = 1u << bit;
        if (colori > 256) return false;
        std::uint32_t maschere = (compressione == 3 && dimTestata == 40) ? 12 : 0;
        const std::uint64_t inizio = 14ULL + dimTestata + maschere + 4ULL * colori;
        std::vector<std::uint8_t> file(14 + d.size(), 0);
        const std::uint64_t dim = file.size();
        file[0] = 'B';
        file[1] = 'M';
        for (int k = 0; k < 4; ++k) file[2 + k] = std::uint8_t((dim >> (8 * k)) & 0xFF);
        for (int k = 0; k < 4; ++k) file[10 + k] = std::uint8_t((inizio >> (8 * k)) & 0xFF);
        std::copy(d.begin(), d.end(), file.begin() + 14);
        return leggiImmagineDaByte(file, imm) == EsitoImmagine::Letta;
    }

    // --- paragraphs and tables ---
    int paragrafoCorrente() {
        StileParagrafo p;
        p.allineamento = allineamento;
        p.tabulazioni = tab;
        return trovaOAggiungiParagrafo(doc.stiliParagrafo, p);
    }

    void aggiungiParagrafo(std::vector<RunTesto> testi, int paragrafo) {
        doc.aggiungiParagrafo(paragrafo, std::move(testi));
    }

    // The end of a paragraph (\par, \cell, or the end of the text when fine is false).
    void chiudiParagrafo(bool fine) {
        if (pila.empty() && fine) return;
        if (inTabella) {
            cella.paragrafi.push_back({paragrafoCorrente(), std::move(run)});
            run.clear();
            immagineNelParagrafo = false;
            return;
        }
        if (!fine && run.empty()) return;
        const bool vuoto = run.empty();
        if (vuoto && immagineNelParagrafo) {  // the end of a picture's paragraph
            immagineNelParagrafo = false;
            return;
        }
        immagineNelParagrafo = false;
        const bool dopoTabella = !righe.empty() || !riga.celle.empty();
        chiudiTabella();
        if (separatoreInAttesa) {
            aggiungiParagrafo({}, paragrafoSeparatore);
            separatoreInAttesa = false;
        }
        if (vuoto && dopoTabella) {
            // An empty paragraph right after a table may only part it from the
            // next table; it is kept unless a table follows.
            separatoreInAttesa = true;
            paragrafoSeparatore = paragrafoCorrente();
            return;
        }
        aggiungiParagrafo(std::move(run), paragrafoCorrente());
        run.clear();
    }

    void chiudiTabella() {
        if (!riga.celle.empty()) {
            righe.push_back(std::move(riga));
            riga = {};
        }
        if (righe.empty()) return;
        if (separatoreInAttesa) separatoreInAttesa = false;  // it parted two tables
        // The columns are the distinct right edges of every row.
        std::set<int> bordi;
        for (const auto& r : righe)
            for (std::size_t k = 0; k < r.def.size(); ++k) bordi.insert(r.def[k].bordo);
        int maxCelle = 0;
        for (const auto& r : righe) maxCelle = std::max(maxCelle, int(r.celle.size()));
        std::vector<int> colonne(bordi.begin(), bordi.end());
        std::sort(colonne.begin(), colonne.end());
        colonne.erase(std::remove_if(colonne.begin(), colonne.end(), [](int b) { return b <= 0; }), colonne.end());
        const bool senzaDef = colonne.empty();
        const int nColonne = senzaDef ? maxCelle : int(colonne.size());
        const int nRighe = int(righe.size());
        auto t = std::make_unique<TabellaRtf>(nRighe, std::max(nColonne, 1));
        const int larghezza = senzaDef ? kLarghezzaTestoTwip : colonne.back();
        if (larghezza == kLarghezzaTestoTwip)
            t->larghezzaMigliore = 0;
        else if (larghezza % kTwipPerPixel == 0)
            t->larghezzaMigliore = larghezza / kTwipPerPixel;
        else
            t->larghezzaMigliore = -std::max(1, (larghezza * 100 + kLarghezzaTestoTwip / 2) / kLarghezzaTestoTwip);
        t->paragrafo = righe[0].allineamento;
        t->margineCelle = righe[0].gap / kTwipPerPixel;
        std::map<int, int> conteggioSfondi;
        std::optional<Bordo> esterno, interno;
        bool latoInternoSenza = false;
        std::vector<int> primaRigaUnione(std::size_t(std::max(nColonne, 1)), -1);
        for (int r = 0; r < nRighe; ++r) {
            const RigaLetta& rl = righe[std::size_t(r)];
            int col = 0;
            for (std::size_t k = 0; k < rl.celle.size() && col < t->numColonne(); ++k) {
                const DefCella def = k < rl.def.size() ? rl.def[k] : DefCella{};
                int fine = col;
                if (!senzaDef) {
                    const auto it = std::lower_bound(colonne.begin(), colonne.end(), def.bordo);
                    fine = it == colonne.end() ? nColonne - 1 : std::max(col, int(it - colonne.begin()));
                }
                const int span = fine - col + 1;
                CellaRtf& c = t->cella(r, col);
                for (auto& p : rl.celle[k].paragrafi) c.paragrafi.push_back(std::move(p));
                if (c.paragrafi.size() == 1 && c.paragrafi[0].testi.empty()) c.paragrafi.clear();
                if (def.sfondo && *def.sfondo > 0 && *def.sfondo < int(colori.size())) {
                    c.sfondo = colori[std::size_t(*def.sfondo)];
                    ++conteggioSfondi[int(*c.sfondo)];
                }
                // Borders: the table's outer sides and the inner ones.
                const bool sopraEsterno = r == 0, sinistraEsterno = col == 0, destraEsterno = fine == nColonne - 1;
                const bool lati[4] = {sopraEsterno, sinistraEsterno, false, destraEsterno};
                for (int l = 0; l < 4; ++l) {
                    if (l == 2) continue;
                    const Bordo& b = def.lati[l];
                    if (lati[l]) {
                        if (b.presente && !esterno) esterno = b;
                    } else if (b.presente) {
                        if (!interno) interno = b;
                    } else {
                        latoInternoSenza = true;
                    }
                }
                if (def.unisciInizio) {
                    primaRigaUnione[std::size_t(col)] = r;
                } else if (def.unisciSegue && primaRigaUnione[std::size_t(col)] >= 0) {
                    const int r0 = primaRigaUnione[std::size_t(col)];
                    t->cella(r0, col).righeUnite = r - r0 + 1;
                } else {
                    primaRigaUnione[std::size_t(col)] = -1;
                }
                if (span > 1) t->cella(r, col).colonneUnite = span;
                col = fine + 1;
            }
        }
        // Merges: mark the covered cells (the merged cell keeps the first text).
        for (int r = 0; r < nRighe; ++r)
            for (int c = 0; c < t->numColonne(); ++c) {
                CellaRtf& x = t->cella(r, c);
                if (x.coperta || (x.colonneUnite == 1 && x.righeUnite == 1)) continue;
                const int nc = x.colonneUnite, nr = x.righeUnite;
                x.colonneUnite = x.righeUnite = 1;
                t->unisciCelle(r, c, nc, nr);
            }
        // Column widths, as weights in twips on a cell of one column.
        if (!senzaDef) {
            for (int c = 0; c < nColonne; ++c) {
                const int w = colonne[std::size_t(c)] - (c > 0 ? colonne[std::size_t(c - 1)] : 0);
                for (int r = 0; r < nRighe; ++r) {
                    CellaRtf& x = t->cella(r, c);
                    if (!x.coperta && x.colonneUnite == 1) {
                        x.larghezzaMigliore = -std::max(w, 1);
                        break;
                    }
                }
            }
        }
        // When every cell has a background, the most frequent one is the table's own.
        int conSfondo = 0;
        for (const auto& [c, n] : conteggioSfondi) conSfondo += n;
        int celleVisibili = 0;
        for (int r = 0; r < nRighe; ++r)
            for (int c = 0; c < t->numColonne(); ++c) celleVisibili += t->cella(r, c).coperta ? 0 : 1;
        if (!conteggioSfondi.empty() && conSfondo >= celleVisibili) {
            const auto piu = std::max_element(conteggioSfondi.begin(), conteggioSfondi.end(),
                                              [](const auto& a, const auto& b) { return a.second < b.second; });
            t->sfondo = Colore(piu->first);
            for (int r = 0; r < nRighe; ++r)
                for (int c = 0; c < t->numColonne(); ++c)
                    if (t->cella(r, c).sfondo == t->sfondo) t->cella(r, c).sfondo.reset();
        }
        auto colore = [&](int i) { return i > 0 && i < int(colori.size()) ? colori[std::size_t(i)] : 0u; };
        if (esterno) {
            t->stileBordo = StileBordo::Linea;
            t->spessoreBordo = std::max(1, esterno->spessore / kTwipPerPixel);
            t->coloreBordo = colore(esterno->colore);
        } else {
            t->stileBordo = StileBordo::Nessuno;
        }
        if (interno) {
            t->stileBordoCelle = StileBordo::Linea;
            t->spessoreBordoCelle = std::max(1, interno->spessore / kTwipPerPixel);
            t->coloreBordoCelle = colore(interno->colore);
        } else if (latoInternoSenza) {
            t->stileBordoCelle = StileBordo::Nessuno;
        }
        doc.aggiungiTabella("", std::move(t));
        righe.clear();
    }

    struct Font {
        int numero = 0;
        int charset = 0;
        std::string nome;
    };

    const std::string& rtf;
    DocumentoRtf& doc;
    EsitoLetturaRtf esito;
    std::size_t pos = 0;
    std::vector<Stato> pila;
    bool ignorabile = false;
    bool primaParolaGruppo = false;
    int saltaUnicode = 0;
    int ultimoStile = -1;
    std::map<int, Font> font;
    Font fontInCorso;
    int fontPredefinito = 0;
    std::vector<Colore> colori;  // by index of the colour table; 0 the automatic colour
    Colore coloreInCorso = 0;
    Immagine immagine;
    int gruppoImmagine = -1;
    std::vector<RunTesto> run;
    Allineamento allineamento = Allineamento::Sinistra;
    std::vector<Tabulazione> tab;
    char riempimento = 0;
    bool inTabella = false;
    bool immagineNelParagrafo = false;
    bool separatoreInAttesa = false;
    int paragrafoSeparatore = 0;
    DefCella defInCorso;
    int latoBordo = -1;
    CellaLetta cella;
    RigaLetta riga;
    std::vector<RigaLetta> righe;
};

}  // namespace

int trovaOAggiungiStile(std::vector<StileTesto>& stili, const StileTesto& stile) {
    for (std::size_t i = 0; i < stili.size(); ++i)
        if (stili[i] == stile) return int(i);
    stili.push_back(stile);
    return int(stili.size()) - 1;
}

int trovaOAggiungiParagrafo(std::vector<StileParagrafo>& stili, const StileParagrafo& stile) {
    for (std::size_t i = 0; i < stili.size(); ++i)
        if (stili[i].allineamento == stile.allineamento && stili[i].tabulazioni == stile.tabulazioni)
            return int(i);
    stili.push_back(stile);
    return int(stili.size()) - 1;
}

CarattereDocumento carattereDocumento(char32_t u, bool inSimbolo) {
    if (u == '\t' || u == '\n') return {static_cast<unsigned char>(u), inSimbolo, false};
    if (inSimbolo && u >= 0xF020 && u <= 0xF0FF) return {static_cast<unsigned char>(u - 0xF000), true, false};
    if (const unsigned char g = byteSimboloDaGreca(u)) return {g, true, false};
    const int b = byteCp1252(u);
    if (b >= 0) return {static_cast<unsigned char>(b), inSimbolo, false};
    // Typographic spaces (word processors write runs of blanks with them):
    // the no-break ones a no-break space, the others a space.
    if (u == 0x2007 || u == 0x202F) return {0xA0, false, false};
    if ((u >= 0x2000 && u <= 0x200A) || u == 0x205F || u == 0x3000) return {' ', false, false};
    return {kSostituto, false, true};
}

char32_t codicePuntoDocumento(unsigned char b, bool simbolo) {
    if (simbolo)
        if (const int g = letteraGrecaSimbolo(b)) return char32_t(g);
    return codicePuntoCp1252(b);
}

EsitoLetturaRtf leggiRtf(const std::string& rtf, DocumentoRtf& documento) {
    return Lettore(rtf, documento).leggi();
}
