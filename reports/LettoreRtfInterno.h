#pragma once

// The parts of the RTF reader shared by its files: the reading state and
// the reader, whose tokens and text, control words, paragraphs and tables,
// and pictures are written each in a file of their own.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/LettoreRtf.h"

namespace LetturaRtf {

constexpr int kProfonditaMassima = 512;  // nesting deeper than this is a damaged file
constexpr int kCifreParametroMassime = 10;
constexpr int kLettereParolaMassime = 32;
constexpr int kDimensionePredefinita = 24;  // half-points
constexpr const char* kFontPredefinito = "Times New Roman";

// The font draws the Symbol font's Greek letters.
bool fontSimbolo(const std::string& nome, int charset);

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

// Reads one RTF text into a document (see leggiRtf).
class Lettore {
  public:
    Lettore(const std::string& t, DocumentoRtf& d) : rtf(t), doc(d) {}

    EsitoLetturaRtf leggi();

  private:
    // --- tokens, groups and text (LettoreRtf.cpp) ---
    void leggiControllo();
    Stato& s() { return pila.back(); }
    void carattereByte(unsigned char c);
    // A byte of text in the current font.
    void testoByte(unsigned char c);
    bool simboloCorrente();
    // A Unicode character of the text.
    void testoUnicode(char32_t u);
    // The text style of the current state; in the Symbol font when asked.
    int stileCorrente(bool simbolo);
    void aggiungiCarattere(unsigned char c, bool simbolo);
    void chiudiGruppo();

    // --- control words (LettoreRtfParole.cpp) ---
    void parolaControllo(std::string_view w, bool conParametro, int p);
    // A destination named by the first word of a group; true when it was one.
    bool destinazione(std::string_view w, bool, int);
    void parolaImmagine(std::string_view w, int p);
    void parolaTesto(std::string_view w, bool conParametro, int p);
    bool parolaTabella(std::string_view w, int p);

    // --- pictures (LettoreRtfImmagini.cpp) ---
    void aggiungiImmagine();
    // A device-independent bitmap: a bitmap file once its file header is put back.
    bool daDib(ImmagineRtf& imm);

    // --- paragraphs and tables (LettoreRtfTabelle.cpp) ---
    int paragrafoCorrente();
    void aggiungiParagrafo(std::vector<RunTesto> testi, int paragrafo);
    // The end of a paragraph (\par, \cell, or the end of the text when fine is false).
    void chiudiParagrafo(bool fine);
    void chiudiTabella();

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
    // What the last style was worked out of: the font's number, the size,
    // the style bits, the colour's number, Symbol asked; the font and colour
    // tables' entries forget it.
    struct ChiaveStile {
        int font, dimensione;
        unsigned stile;
        int colore;
        bool simbolo;
        bool operator==(const ChiaveStile&) const = default;
    };
    std::optional<ChiaveStile> chiaveUltimoStile;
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

}  // namespace LetturaRtf
