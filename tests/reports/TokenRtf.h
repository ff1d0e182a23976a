/*
 * Turns RTF text into tokens and reads them back as the flat view a test checks. tokenizzaRtf
 * splits the bytes into braces, control words with an optional signed parameter, control symbols,
 * and text bytes (with \'hh escapes already decoded). leggiRtf, celleRtf and righeTabelle each
 * walk that token list on their own. leggiRtf keeps a stack of font and colour state, one entry
 * per group. It fills the font and colour tables and the pictures from their destination groups,
 * and gathers text into runs that end at each brace or other control word. RelazioneLetta reads a
 * file through leggiRtf and joins the run texts so tests can search them, count them and ask a
 * text's colour.
 */
#pragma once

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

// A small RTF tokenizer for the tests: control words with their parameter,
// control symbols, group braces and text bytes.
struct TokenRtf {
    enum class Tipo { Apri, Chiudi, Parola, Simbolo, Testo };
    Tipo tipo;
    std::string nome;  // control word or symbol; the text of a Testo token
    // parametro means something only when conParametro is set; a word with no digits keeps 0.
    bool conParametro = false;
    long parametro = 0;
};

inline std::vector<TokenRtf> tokenizzaRtf(const std::string& rtf) {
    std::vector<TokenRtf> out;
    // Each branch below consumes at least one byte; a backslash as the last byte only steps past
    // it.
    for (std::size_t i = 0; i < rtf.size();) {
        const char c = rtf[i];
        if (c == '{' || c == '}') {
            out.push_back({c == '{' ? TokenRtf::Tipo::Apri : TokenRtf::Tipo::Chiudi, std::string(1, c)});
            ++i;
        } else if (c == '\\') {
            ++i;
            if (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) {
                TokenRtf t{TokenRtf::Tipo::Parola, ""};
                while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) t.nome += rtf[i++];
                std::size_t j = i;
                // A minus counts only when digits follow it; otherwise i stays on the '-', which
                // is read as text next.
                if (j < rtf.size() && rtf[j] == '-') ++j;
                if (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) {
                    while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
                    t.conParametro = true;
                    // The substring starts at i, so it includes the sign: "\fi-360" gives word fi
                    // with parameter -360.
                    t.parametro = std::stol(rtf.substr(i, j - i));
                    i = j;
                }
                // One space after a control word delimits it and is dropped: "\f0 x" gives f 0 and
                // then the text "x". After a control symbol the space stays as text.
                if (i < rtf.size() && rtf[i] == ' ') ++i;
                out.push_back(t);
            } else if (i < rtf.size() && rtf[i] == '\'') {
                const std::string hex = rtf.substr(i + 1, 2);
                // "\'e0" becomes the single byte 0xE0 as a Testo token, indistinguishable from a
                // literal byte.
                out.push_back({TokenRtf::Tipo::Testo, std::string(1, char(std::stoi(hex, nullptr, 16)))});
                i += 3;
            } else if (i < rtf.size()) {
                // Any other character after the backslash is a control symbol, such as "\{" or
                // "\~"; leggiRtf appends it to the run text as it stands.
                out.push_back({TokenRtf::Tipo::Simbolo, std::string(1, rtf[i])});
                ++i;
            }
        } else if (c == '\r' || c == '\n') {
            // Line breaks in RTF are not text and are dropped.
            ++i;
        } else {
            out.push_back({TokenRtf::Tipo::Testo, std::string(1, c)});
            ++i;
        }
    }
    return out;
}

// What a reader sees in the RTF: the font and colour tables, the text runs
// with their font, colour and paragraph, and the pictures.
struct RunLetto {
    std::string font;
    int rosso = -1, verde = -1, blu = -1;  // -1: automatic colour
    std::string testo;                     // as a reader without Unicode sees it
    std::vector<long> unicode;             // the \uN characters of the run
    bool inTabella = false;
    // The paragraph alignment word (ql, qc or qr) in force when the run's first character arrived.
    std::string allineamento = "ql";
};

struct RtfLetto {
    std::map<int, std::string> font;
    std::map<int, int> charsetFont;
    // Entry k-1 holds the colour of \cfk.
    std::vector<std::array<int, 3>> colori;  // index 1 onwards
    std::vector<RunLetto> run;
    std::vector<std::string> immagini;  // picture kind ("pngblip") and hex digits
    // The number of \par, \cell and \row words.
    int paragrafi = 0, celle = 0, righe = 0;
};

inline RtfLetto leggiRtf(const std::string& rtf) {
    const auto tok = tokenizzaRtf(rtf);
    RtfLetto l;
    struct Stato {
        int font = 0, colore = 0;
    };
    // Starts with the outer level's state (font 0, colour 0); the pop at each closing brace keeps
    // this entry, so a stray '}' never empties the stack.
    std::vector<Stato> pila{{}};
    bool intbl = false;
    std::string allin = "ql";
    RunLetto corrente;
    auto chiudiRun = [&] {
        if (!corrente.testo.empty() || !corrente.unicode.empty()) l.run.push_back(corrente);
        corrente = {};
    };
    // Takes a snapshot of the state when a run's first character arrives; any later control word
    // closes the run before it takes effect. A font number missing from the table gives "", and
    // colour 0 or an out-of-range index leaves -1.
    auto apriRun = [&] {
        const Stato& s = pila.back();
        RunLetto r;
        r.font = l.font.count(s.font) ? l.font[s.font] : "";
        if (s.colore > 0 && s.colore <= int(l.colori.size())) {
            const auto& c = l.colori[s.colore - 1];
            r.rosso = c[0], r.verde = c[1], r.blu = c[2];
        }
        r.inTabella = intbl;
        r.allineamento = allin;
        return r;
    };
    for (std::size_t i = 0; i < tok.size(); ++i) {
        const TokenRtf& t = tok[i];
        if (t.tipo == TokenRtf::Tipo::Apri) {
            // Destination groups: font table, colour table, picture.
            if (i + 1 < tok.size() && tok[i + 1].tipo == TokenRtf::Tipo::Parola &&
                (tok[i + 1].nome == "fonttbl" || tok[i + 1].nome == "colortbl" ||
                 tok[i + 1].nome == "pict")) {
                const std::string dest = tok[i + 1].nome;
                // livello counts braces from the group's own '{', so nested groups such as each
                // {\f1 ...} are walked; the loop stops at the matching '}'.
                int livello = 0;
                std::size_t j = i;
                std::string nome, hex;
                int numFont = 0, charset = 0;
                std::array<int, 3> colore{0, 0, 0};
                bool primoPuntoEVirgola = true;
                for (; j < tok.size(); ++j) {
                    const TokenRtf& u = tok[j];
                    if (u.tipo == TokenRtf::Tipo::Apri) ++livello;
                    if (u.tipo == TokenRtf::Tipo::Chiudi && --livello == 0) break;
                    if (dest == "fonttbl") {
                        if (u.tipo == TokenRtf::Tipo::Parola && u.nome == "f")
                            numFont = int(u.parametro), nome.clear();
                        if (u.tipo == TokenRtf::Tipo::Parola && u.nome == "fcharset")
                            charset = int(u.parametro);
                        if (u.tipo == TokenRtf::Tipo::Testo && u.nome == ";") {
                            l.font[numFont] = nome;
                            l.charsetFont[numFont] = charset;
                        } else if (u.tipo == TokenRtf::Tipo::Testo) {
                            nome += u.nome;
                        }
                    } else if (dest == "colortbl") {
                        if (u.tipo == TokenRtf::Tipo::Parola && u.nome == "red") colore[0] = int(u.parametro);
                        if (u.tipo == TokenRtf::Tipo::Parola && u.nome == "green")
                            colore[1] = int(u.parametro);
                        if (u.tipo == TokenRtf::Tipo::Parola && u.nome == "blue")
                            colore[2] = int(u.parametro);
                        if (u.tipo == TokenRtf::Tipo::Testo && u.nome == ";") {
                            // The first ';' closes the automatic entry and is not stored.
                            // "{\colortbl;\red255\green0\blue0;}" gives colori = {{255,0,0}}, read
                            // by \cf1.
                            if (!primoPuntoEVirgola) l.colori.push_back(colore);
                            primoPuntoEVirgola = false;
                            colore = {0, 0, 0};
                        }
                    } else {
                        if (u.tipo == TokenRtf::Tipo::Parola && (u.nome == "pngblip" || u.nome == "jpegblip"))
                            nome = u.nome;
                        // Line breaks were already dropped by the tokenizer, so the entry becomes
                        // "kind:digits" in one piece.
                        if (u.tipo == TokenRtf::Tipo::Testo) hex += u.nome;
                    }
                }
                if (dest == "pict") l.immagini.push_back(nome + ":" + hex);
                // j is the closing brace, and the loop's ++i steps past it, so neither brace of a
                // destination touches pila.
                i = j;
                continue;
            }
            // An ordinary group starts with a copy of its parent's state.
            pila.push_back(pila.back());
            continue;
        }
        if (t.tipo == TokenRtf::Tipo::Chiudi) {
            // Text after a group is a new run with the outer state restored.
            chiudiRun();
            if (pila.size() > 1) pila.pop_back();
            continue;
        }
        // Runs open lazily at the first character, so control words between texts create no empty
        // runs.
        const bool vuoto = corrente.testo.empty() && corrente.unicode.empty();
        if (t.tipo == TokenRtf::Tipo::Testo || t.tipo == TokenRtf::Tipo::Simbolo) {
            if (vuoto) corrente = apriRun();
            corrente.testo += t.nome;
            continue;
        }
        const std::string& w = t.nome;
        if (w == "u") {
            if (vuoto) corrente = apriRun();
            corrente.unicode.push_back(t.parametro);
            continue;
        }
        if (w == "tab" || w == "line") {
            if (vuoto) corrente = apriRun();
            corrente.testo += w == "tab" ? '\t' : '\n';
            continue;
        }
        // Every other control word ends the run, known or not (\b among them), so runs split at
        // each one.
        chiudiRun();
        if (w == "pard") intbl = false, allin = "ql";
        if (w == "intbl") intbl = true;
        if (w == "ql" || w == "qc" || w == "qr") allin = w;
        // \plain returns the current group to font 0 and colour 0.
        if (w == "plain") pila.back() = {};
        if (w == "f") pila.back().font = int(t.parametro);
        if (w == "cf") pila.back().colore = int(t.parametro);
        if (w == "par") ++l.paragrafi;
        if (w == "cell") ++l.celle;
        if (w == "row") ++l.righe;
    }
    return l;
}

// The texts of the table cells in document order, trimmed, as a reader
// splits them at each \cell.
inline std::vector<std::string> celleRtf(const std::string& rtf) {
    std::vector<std::string> celle;
    std::string testo;
    for (const TokenRtf& t : tokenizzaRtf(rtf)) {
        if (t.tipo == TokenRtf::Tipo::Testo) testo += t.nome;
        // Text before the first \cell, including text outside any table, goes into the first cell;
        // only spaces are trimmed, so " a b " gives "a b".
        if (t.tipo == TokenRtf::Tipo::Parola && t.nome == "cell") {
            while (!testo.empty() && testo.back() == ' ') testo.pop_back();
            while (!testo.empty() && testo.front() == ' ') testo.erase(testo.begin());
            celle.push_back(testo);
            testo.clear();
        }
    }
    return celle;
}

// One table row of an RTF file: the right edges of its cells (twips) and their texts.
struct RigaRtf {
    std::vector<long> bordi;
    std::vector<std::string> celle;
};

inline std::vector<RigaRtf> righeTabelle(const std::string& rtf) {
    std::vector<RigaRtf> out;
    RigaRtf riga;
    std::string cella;
    bool inRiga = false;
    for (const TokenRtf& t : tokenizzaRtf(rtf)) {
        // \trowd opens a row and drops any row left unfinished; tokens before it, or between \row
        // and the next \trowd, are ignored.
        if (t.tipo == TokenRtf::Tipo::Parola && t.nome == "trowd") {
            riga = {};
            cella.clear();
            inRiga = true;
        } else if (!inRiga) {
            continue;
        } else if (t.tipo == TokenRtf::Tipo::Parola && t.nome == "cellx") {
            // Edges come in the order of their \cellx words; cell texts are kept untrimmed.
            riga.bordi.push_back(t.parametro);
        } else if (t.tipo == TokenRtf::Tipo::Parola && t.nome == "cell") {
            riga.celle.push_back(cella);
            cella.clear();
        } else if (t.tipo == TokenRtf::Tipo::Parola && t.nome == "row") {
            out.push_back(riga);
            inRiga = false;
        } else if (t.tipo == TokenRtf::Tipo::Testo) {
            cella += t.nome;
        }
    }
    return out;
}

// A report file as a reader sees it: its runs and their texts joined.
struct RelazioneLetta {
    RtfLetto letto;
    std::string testo;

    // Reads the file again; an absent file reads as an empty report.
    void leggi(const std::string& percorso) {
        std::ifstream f(percorso, std::ios::binary);
        const std::string rtf((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        letto = leggiRtf(rtf);
        testo.clear();
        for (const auto& run : letto.run) testo += run.testo;
    }
    bool contiene(const std::string& s) const { return testo.find(s) != std::string::npos; }
    // How many times s occurs in the text.
    int conta(const std::string& s) const {
        int n = 0;
        // The search resumes one byte after each match, so overlaps count: "aa" occurs twice in
        // "aaa". An empty s counts testo.size() + 1.
        for (std::size_t p = testo.find(s); p != std::string::npos; p = testo.find(s, p + 1)) ++n;
        return n;
    }
    // The red of the first run holding s; -2 when no run holds it.
    int rossoDi(const std::string& s) const {
        // Each run is searched on its own, so a text split across two runs is found by contiene
        // but gives -2 here.
        for (const auto& run : letto.run)
            if (run.testo.find(s) != std::string::npos) return run.rosso;
        return -2;
    }
};

// The joined text of a report file.
inline std::string testoRelazione(const std::string& percorso) {
    RelazioneLetta r;
    r.leggi(percorso);
    return r.testo;
}
