#include "model/LetturaImportSoll.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "foundations/CodificaFile.h"
#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/LimitiSezione.h"
#include "foundations/Messaggi.h"
#include "foundations/SegniNumero.h"
#include "foundations/Unita.h"
#include "foundations/UtilFile.h"

namespace {

constexpr int kChiaveValoreNonValidoRiga = 30601;
// The text of a refused line is shown up to this many characters.
constexpr std::size_t kMaxTestoRiga = 80;
constexpr int kChiaveFileNonAperto = 10318;
// A line counts with more than this many characters, significant ones included.
constexpr std::size_t kCaratteriMinimiRiga = 2;

bool separatore(char c) { return c == ' ' || c == '\t' || c == ';'; }

bool carattereNumero(char c) { return c != '\0' && std::strchr(kCaratteriNumero, c) != nullptr; }

// The longest line of a load file, its line end not counted, and the
// largest file: far beyond the grid's 5000 rows of such lines.
constexpr std::size_t kMaxCaratteriRiga = 255;
constexpr int kChiaveRigaTroppoLunga = 31983;
constexpr int kChiaveCarattereAccanto = 32746;

// Reads the next line of a file (UTF-8) without its line feed (a carriage
// return stays), counts it and reads its signs (segniRigaImport); false at
// the end, and after the box that names a line longer than kMaxCaratteriRiga
// characters or one with a character next to a number that is neither a sign
// nor a separator (interrotto set), the file refused. The line as the file
// writes it stays in `scritta`: a message quotes it so.
struct LettoreRighe {
    std::istream& in;
    const std::string& percorso;
    int numero = 0;
    bool interrotto = false;
    std::string scritta{};

    bool leggi(std::string& riga) {
        riga.clear();
        char c = 0;
        bool letto = false;
        std::size_t caratteri = 0;
        while (in.get(c)) {
            letto = true;
            if (c == '\n') break;
            riga += c;
            if (inizioCarattereUtf8(c) && c != '\r') ++caratteri;
            if (caratteri > kMaxCaratteriRiga) {
                interrotto = true;
                errore(kChiaveRigaTroppoLunga, testoDaPercorso(percorso).c_str(), numero + 1,
                       static_cast<int>(kMaxCaratteriRiga));
                return false;
            }
        }
        if (!letto) return false;
        ++numero;
        scritta = riga;
        TestoNumeri t = segniRigaImport(riga);
        if (t.rifiutato != 0) {
            interrotto = true;
            errore(kChiaveCarattereAccanto, numero, descrizioneCarattere(t.rifiutato).c_str(),
                   testoRigaMostrato(riga).c_str());
            return false;
        }
        riga = std::move(t.testo);
        return true;
    }
};

// The quantities of a row from the numbers at their positions.
template <typename Numero>
RigaSoll rigaDaPosizioni(const ImpostazioniImportSoll& imp, Numero numero) {
    RigaSoll r{};
    const auto pos = imp.posizioni();
    for (std::size_t q = 0; q < r.size(); ++q) r[q] = numero(pos[q]);
    return r;
}

// Names of the quantities of an imported row, as the import settings name them.
const char* const kNomiQuantita[kQuantitaImport] = {"N", "Mx", "My", "Tx", "Ty", "Mt"};
constexpr int kChiaveImportOltreLimite = 32262;

// A converted row within the bound the calculation takes (kLimiteAzione, in
// the user's base unit); false after the box that names the line, the
// quantity, its value and the bound: the file is then refused whole.
bool rigaEntroLimite(const RigaSoll& r, const std::string& percorso, int numeroRiga, int tecniche) {
    const double limite = tecniche ? kLimiteAzione : kLimiteAzione * kNPerKg;
    for (std::size_t q = 0; q < r.size(); ++q) {
        if (std::fabs(r[q]) <= limite) continue;
        const char* unita = tecniche ? "Kg" : "N";
        const bool momento = q == 1 || q == 2 || q == 5;
        errore(kChiaveImportOltreLimite, numeroRiga, testoDaPercorso(percorso).c_str(), kNomiQuantita[q],
               (formattaC("%.15g ", r[q]) + unita + (momento ? " x m" : "")).c_str(),
               (testoPotenzaDieci(limite) + " " + unita + (momento ? " x m" : "")).c_str());
        return false;
    }
    return true;
}

// A row whose values would not stand one per column.
constexpr int kChiaveParolaTraValori = 32520;
constexpr int kChiaveCellaVuota = 32521;
constexpr int kChiaveNonLeggibile = 32522;
constexpr int kChiaveTroppiValori = 32523;
constexpr int kChiaveValoriDiversi = 32524;
constexpr int kChiaveValoriDiversiCsp = 32525;

}  // namespace

std::string testoRigaMostrato(const std::string& riga) {
    const std::size_t inizio = riga.find_first_not_of(" \t");
    const std::size_t fine = riga.find_last_not_of(" \t\r\n");
    if (inizio == std::string::npos || fine == std::string::npos) return {};
    return testoCitato(riga.substr(inizio, fine - inizio + 1), kMaxTestoRiga);
}

bool rigaTestoSignificativa(const std::string& riga) {
    const auto caratteri = std::count_if(riga.begin(), riga.end(), inizioCarattereUtf8);
    if (static_cast<std::size_t>(caratteri) <= kCaratteriMinimiRiga) return false;
    std::size_t significativi = 0;
    for (char c : riga)
        if (inizioCarattereUtf8(c) && !separatore(c) && c != '\r' && c != '\n') ++significativi;
    return significativi > kCaratteriMinimiRiga;
}

namespace {

// First code points of the runs of ten decimal digits other than 0-9 (the
// Unicode category Nd: Arabic-Indic, Devanagari, full-width "０".."９" ...).
constexpr char32_t kZeriAltreCifre[] = {
    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,   0xC66,   0xCE6,
    0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,  0x19D0,
    0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,  0xA9F0,
    0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450,
    0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60, 0x16AC0,
    0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0};
constexpr char32_t kCifreInRun = 10;
// Superscript and subscript digits: "²" "³" "¹", U+2070..U+2089.
constexpr char32_t kApiciLatin1[] = {0xB2, 0xB3, 0xB9};
constexpr char32_t kPrimoApice = 0x2070;
constexpr char32_t kUltimoPedice = 0x2089;

bool cifraAltraScrittura(char32_t c) {
    if (std::find(std::begin(kApiciLatin1), std::end(kApiciLatin1), c) != std::end(kApiciLatin1)) return true;
    if (c >= kPrimoApice && c <= kUltimoPedice) return true;
    return std::any_of(std::begin(kZeriAltreCifre), std::end(kZeriAltreCifre),
                       [c](char32_t z) { return c >= z && c < z + kCifreInRun; });
}

// The next code point of a word written in UTF-8 from parola[i], advancing
// i; a byte that starts no valid sequence is taken as a character of the
// Windows code page, whose bytes below 0x100 are Latin-1 for the digits.
char32_t prossimoCarattere(const std::string& parola, std::size_t& i) {
    const auto byte = [&parola](std::size_t k) { return static_cast<unsigned char>(parola[k]); };
    const unsigned char b = byte(i);
    const std::size_t seguenti = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 && b < 0xF0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : 0;
    if (seguenti == 0 || i + seguenti >= parola.size()) return byte(i++);
    char32_t c = b & (0x3Fu >> seguenti);
    for (std::size_t k = 1; k <= seguenti; ++k) {
        const unsigned char s = byte(i + k);
        if ((s & 0xC0) != 0x80) return byte(i++);
        c = (c << 6) | (s & 0x3Fu);
    }
    i += seguenti + 1;
    return c;
}

// A number written with digits other than 0-9 ("１２"): a word with such a
// digit and no letter a-z (a unit "m²" is a label).
bool conCifreAltraScrittura(const std::string& parola) {
    const auto lettera = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (std::any_of(parola.begin(), parola.end(), lettera)) return false;
    for (std::size_t i = 0; i < parola.size();)
        if (cifraAltraScrittura(prossimoCarattere(parola, i))) return true;
    return false;
}

bool separatoreRiga(char c) { return separatore(c) || c == '\r' || c == '\n'; }

// A word that holds a value for the readers: a character of a number, or a
// word naming a value that is no number ("nan").
bool parolaValore(const std::string& parola, const char* caratteriNumero) {
    return parola.find_first_of(caratteriNumero) != std::string::npos || parolaNonNumero(parola, 0) > 0;
}

struct ParolaRiga {
    std::string testo;
    int delimitatoriPrima = 0;  // ';' and tabs in the separators before it
    int puntiVirgolaPrima = 0;  // the ';' among them
    bool inizioRiga = false;    // nothing but separators before it
    bool valore = false;
};

std::vector<ParolaRiga> paroleRiga(const std::string& riga, const char* caratteriNumero) {
    std::vector<ParolaRiga> parole;
    int delimitatori = 0;
    int puntiVirgola = 0;
    for (std::size_t i = 0; i < riga.size();) {
        if (separatoreRiga(riga[i])) {
            if (riga[i] == ';' || riga[i] == '\t') ++delimitatori;
            if (riga[i] == ';') ++puntiVirgola;
            ++i;
            continue;
        }
        std::size_t fine = i;
        while (fine < riga.size() && !separatoreRiga(riga[fine])) ++fine;
        ParolaRiga p{riga.substr(i, fine - i), delimitatori, puntiVirgola, parole.empty(), false};
        p.valore = parolaValore(p.testo, caratteriNumero);
        parole.push_back(std::move(p));
        delimitatori = 0;
        puntiVirgola = 0;
        i = fine;
    }
    return parole;
}

// The separators before the first value hold an empty cell: a ';' that
// opens the line (blanks and tabs there only indent it), or two ';' or tabs
// after a label.
bool cellaVuotaPrimaDelPrimo(const ParolaRiga& p) {
    return p.inizioRiga ? p.puntiVirgolaPrima > 0 : p.delimitatoriPrima >= 2;
}

}  // namespace

EsameRiga esaminaRigaCarichi(const std::string& riga) {
    EsameRiga e;
    const std::vector<ParolaRiga> parole = paroleRiga(riga, kCaratteriNumero);
    const auto difetto = [&e](EsameRiga::Difetto d, const std::string& trovato) {
        e.difetto = d;
        e.trovato = trovato;
        return e;
    };
    for (const ParolaRiga& p : parole)
        if (conCifreAltraScrittura(p.testo)) return difetto(EsameRiga::Difetto::NonLeggibile, p.testo);
    const auto primo = std::find_if(parole.begin(), parole.end(), [](const ParolaRiga& p) { return p.valore; });
    if (primo == parole.end()) return e;
    const auto ultimo = std::find_if(parole.rbegin(), parole.rend(), [](const ParolaRiga& p) { return p.valore; });
    if (cellaVuotaPrimaDelPrimo(*primo)) return difetto(EsameRiga::Difetto::CellaVuota, {});
    for (auto p = primo; p != ultimo.base(); ++p) {
        if (!p->valore) return difetto(EsameRiga::Difetto::ParolaTraValori, p->testo);
        if (p != primo && p->delimitatoriPrima >= 2) return difetto(EsameRiga::Difetto::CellaVuota, {});
        ++e.valori;
    }
    return e;
}

std::string parolaTraNumeri(const std::string& riga, const char* caratteriNumero) {
    const std::vector<ParolaRiga> parole = paroleRiga(riga, caratteriNumero);
    const auto primo = std::find_if(parole.begin(), parole.end(), [](const ParolaRiga& p) { return p.valore; });
    const auto ultimo = std::find_if(parole.rbegin(), parole.rend(), [](const ParolaRiga& p) { return p.valore; });
    for (auto p = primo; p < ultimo.base(); ++p)
        if (!p->valore) return p->testo;
    return {};
}

std::array<std::string, kQuantitaImport> campiRigaTesto(const std::string& riga) {
    std::array<std::string, kQuantitaImport> campi;
    std::size_t k = 0;
    bool inSeparatore = false;
    std::string sospesi;  // characters passed over since the field's last character
    bool dopoEtichetta = false;  // a character stood before the first field
    for (std::size_t i = 0; i < riga.size(); ++i) {
        const char c = riga[i];
        // Before the first field blanks and tabs are passed over, and so is
        // the separator after a label ("Comb;1;2" reads 1, 2 as "Comb 1 2" does).
        if (k == 0 && campi[0].empty() && (c == ' ' || c == '\t' || (c == ';' && dopoEtichetta))) continue;
        if (k == 0 && campi[0].empty() && !separatore(c)) dopoEtichetta = true;
        if (separatore(c)) {
            if (!inSeparatore) ++k;
            inSeparatore = true;
            sospesi.clear();
            continue;
        }
        if (k >= campi.size()) continue;
        // A word that names no number is a value, refused as such: passed
        // over, it would move the next number into its column.
        if (const std::size_t n = parolaNonNumero(riga, i); n > 0) {
            inSeparatore = false;
            campi[k] += sospesi + riga.substr(i, n);
            sospesi.clear();
            i += n - 1;
            continue;
        }
        if (!carattereNumero(c)) {
            // A decimal comma before the first digit (",5") belongs to the
            // field as one between its digits does.
            if (!campi[k].empty() || (c == ',' && i + 1 < riga.size() && carattereNumero(riga[i + 1])))
                sospesi += c;
            continue;
        }
        inSeparatore = false;
        campi[k] += sospesi;
        sospesi.clear();
        campi[k] += c;
    }
    return campi;
}

namespace {

// Reads an import file whole as UTF-8 text (decodificaTestoImport); false
// after the box that says why not. A pipe or a device is refused before it is
// opened: it could hold the read forever.
bool leggiFileImport(const std::string& percorso, std::istringstream& testo) {
    if (esisteNonRegolare(percorso)) {
        segnalaFileNonRegolare(percorso);
        return false;
    }
    // A file larger than any load file is refused from its size, unread.
    std::error_code ec;
    const std::uintmax_t dimensione = std::filesystem::file_size(percorso, ec);
    if (!ec && dimensione > kMassimoFileImport) {
        errore(kChiaveFileTroppoGrande, testoDaPercorso(percorso).c_str(),
               static_cast<unsigned long long>(dimensione), static_cast<unsigned long long>(kMassimoFileImport));
        return false;
    }
    std::ifstream in(percorso, std::ios::binary);
    if (!in) {
        errore(kChiaveFileNonAperto, testoDaPercorso(percorso).c_str());
        return false;
    }
    const std::string byte{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string utf8;
    if (!decodificaTestoImport(byte, percorso, utf8)) return false;
    testo.str(utf8);
    return true;
}

// The row's values stand one per column (esaminaRigaCarichi); false after
// the box that names the line and what stands there.
bool valoriInColonna(const EsameRiga& e, int numero, const std::string& riga) {
    const std::string testo = testoRigaMostrato(riga);
    switch (e.difetto) {
        case EsameRiga::Difetto::Nessuno: return true;
        case EsameRiga::Difetto::ParolaTraValori:
            errore(kChiaveParolaTraValori, numero, testoCitato(e.trovato).c_str(), testo.c_str());
            return false;
        case EsameRiga::Difetto::CellaVuota: errore(kChiaveCellaVuota, numero, testo.c_str()); return false;
        case EsameRiga::Difetto::NonLeggibile:
            errore(kChiaveNonLeggibile, numero, testoCitato(e.trovato).c_str(), testo.c_str());
            return false;
    }
    return false;
}

// The columns of a text file: the values of its first row that has any. A
// row with more values than the quantities, or with another count than the
// first, is refused naming both lines: in a shorter row nobody knows which
// value is missing, and one beyond the sixth would be lost.
struct ColonneFile {
    int valori = 0;
    int riga = 0;

    bool ammette(int valoriRiga, int numero, const std::string& testoRiga) {
        if (valoriRiga == 0) return true;  // a heading
        if (valoriRiga > kQuantitaImport) {
            errore(kChiaveTroppiValori, numero, valoriRiga, kQuantitaImport, testoRigaMostrato(testoRiga).c_str());
            return false;
        }
        if (valori == 0) {
            valori = valoriRiga;
            riga = numero;
        }
        if (valoriRiga == valori) return true;
        errore(kChiaveValoriDiversi, numero, valoriRiga, riga, valori, testoRigaMostrato(testoRiga).c_str());
        return false;
    }
};

}  // namespace

EsitoImportTesto leggiFileTesto(const std::string& percorso, const ImpostazioniImportSoll& imp, int tecniche) {
    EsitoImportTesto esito;
    std::istringstream in;
    if (!leggiFileImport(percorso, in)) return esito;
    std::string riga;
    LettoreRighe righe{in, percorso};
    ColonneFile colonne;
    while (righe.leggi(riga)) {
        const int numeroRiga = righe.numero;
        if (!rigaTestoSignificativa(riga)) continue;
        const EsameRiga esame = esaminaRigaCarichi(riga);
        if (!valoriInColonna(esame, numeroRiga, righe.scritta) ||
            !colonne.ammette(esame.valori, numeroRiga, righe.scritta))
            return EsitoImportTesto{};
        // A heading holds no value: no combination (the editor keeps an
        // imported row of zeros as a combination).
        if (esame.valori == 0) continue;
        const auto campi = campiRigaTesto(riga);
        std::array<double, kQuantitaImport> valori{};
        for (std::size_t k = 0; k < campi.size(); ++k) {
            if (testoInReale(campi[k], valori[k])) continue;
            // The line and its text, so the user finds what to mend in the file.
            errore(kChiaveValoreNonValidoRiga, numeroRiga, testoCitato(campi[k]).c_str(),
                   testoRigaMostrato(righe.scritta).c_str());
            esito.righe.clear();
            return esito;
        }
        if (esito.righe.size() >= static_cast<std::size_t>(kMaxRigheImport)) {
            esito.eccedenti = true;
            continue;
        }
        RigaSoll r = rigaDaPosizioni(imp, [&valori](int p) { return valori[static_cast<std::size_t>(p)]; });
        convertiUnita(imp.unitaForze, imp.unitaLunghezze, r, tecniche);
        if (!rigaEntroLimite(r, percorso, numeroRiga, tecniche)) return EsitoImportTesto{};
        esito.righe.push_back(r);
    }
    if (righe.interrotto) {
        esito.righe.clear();
        esito.eccedenti = false;
        return esito;
    }
    esito.esito = 1;
    return esito;
}

std::vector<NumeroRiga> numeriRigaCsp(const std::string& riga) {
    std::vector<NumeroRiga> numeri;
    std::string corsa;
    auto chiudi = [&] {
        if (corsa.empty()) return;
        NumeroRiga n;
        n.testo = corsa;
        n.valido = testoInReale(corsa, n.valore);
        if (!n.valido) n.valore = 0.0;
        numeri.push_back(n);
        corsa.clear();
    };
    for (std::size_t i = 0; i < riga.size(); ++i) {
        // A character inside a number ("12,5", ",5", "0x10") stays in it,
        // which is then refused, instead of splitting it into two numbers.
        if (carattereNumero(riga[i]) || estraneoNelNumero(riga, i, !corsa.empty(), kCaratteriNumero)) {
            corsa += riga[i];
            continue;
        }
        chiudi();
        // A word that names no number takes its place as a number that is not valid.
        if (const std::size_t n = parolaNonNumero(riga, i); n > 0) {
            corsa = riga.substr(i, n);
            chiudi();
            i += n - 1;
        }
    }
    chiudi();  // the end of the line ends the last number
    return numeri;
}

namespace {

enum class Conto { Assente, Valido, NonValido };

// A number of a line that was written as one: with a digit, or a word that
// names no number ("nan"); not the letters of a word ("e" of "nessuno") or a
// sign standing alone.
bool scrittoComeNumero(const NumeroRiga& n) {
    return n.testo.find_first_of("0123456789") != std::string::npos ||
           parolaNonNumero(n.testo, 0) == n.testo.size();
}

// The first number of a count line, truncated: absent from a line without a
// number written as one; not valid when it is no number ("nan", "1e400",
// "1,5") or below 0.
Conto contoRiga(const std::string& riga, double& conto, std::string& testo) {
    const auto numeri = numeriRigaCsp(riga);
    const auto primo = std::find_if(numeri.begin(), numeri.end(), scrittoComeNumero);
    if (primo == numeri.end()) return Conto::Assente;
    testo = primo->testo;
    if (!primo->valido || primo->valore < 0.0) return Conto::NonValido;
    conto = std::trunc(primo->valore);
    return Conto::Valido;
}

}  // namespace

EsitoImportCsp leggiFileCsp(const std::string& percorso, const ImpostazioniImportSoll& imp, int insiemi,
                            int tecniche) {
    EsitoImportCsp esito;
    std::istringstream in;
    if (!leggiFileImport(percorso, in)) return esito;
    std::string riga;
    LettoreRighe righe{in, percorso};
    // A value that is no number refuses the file, naming its line: read as 0
    // or as the end of a set it would be a load never given, or loads lost.
    const auto rifiuta = [&righe](const std::string& testo) {
        errore(kChiaveValoreNonValidoRiga, righe.numero, testoCitato(testo).c_str(),
               testoRigaMostrato(righe.scritta).c_str());
        return EsitoImportCsp{};
    };
    double numeriPerRiga = 0.0;
    std::string testo;
    if (!righe.leggi(riga)) {
        if (righe.interrotto) return EsitoImportCsp{};
        esito.esito = 1;
        return esito;
    }
    switch (contoRiga(riga, numeriPerRiga, testo)) {
        case Conto::Assente:
            esito.esito = 1;
            return esito;
        case Conto::NonValido:
            return rifiuta(testo);
        case Conto::Valido:
            break;
    }
    const int quanti = static_cast<int>(std::min(numeriPerRiga, static_cast<double>(kQuantitaImport)));
    const int n = std::min(std::max(insiemi, 0), static_cast<int>(esito.insiemi.size()));
    for (int s = 0; s < n && righe.leggi(riga); ++s) {
        double conto = 0.0;
        const Conto c = contoRiga(riga, conto, testo);
        if (c == Conto::NonValido) return rifiuta(testo);
        if (c == Conto::Assente) continue;
        auto& insieme = esito.insiemi[static_cast<std::size_t>(s)];
        for (double j = 0.0; j < conto && righe.leggi(riga); j += 1.0) {
            if (insieme.size() >= static_cast<std::size_t>(kMaxRigheImport)) {
                esito.eccedenti[static_cast<std::size_t>(s)] = true;
                continue;
            }
            const auto numeri = numeriRigaCsp(riga);
            if (!valoriInColonna(esaminaRigaCarichi(riga), righe.numero, righe.scritta)) return EsitoImportCsp{};
            // Every row holds the numbers the first line announces: one
            // missing or more would move the others out of their places.
            if (static_cast<double>(numeri.size()) != numeriPerRiga) {
                errore(kChiaveValoriDiversiCsp, righe.numero, static_cast<int>(numeri.size()), numeriPerRiga,
                       testoRigaMostrato(righe.scritta).c_str());
                return EsitoImportCsp{};
            }
            for (std::size_t k = 0; k < numeri.size() && k < static_cast<std::size_t>(quanti); ++k)
                if (!numeri[k].valido) return rifiuta(numeri[k].testo);
            RigaSoll r = rigaDaPosizioni(imp, [&numeri, quanti](int p) {
                const auto i = static_cast<std::size_t>(p);
                return p < quanti && i < numeri.size() ? numeri[i].valore : 0.0;
            });
            convertiUnita(imp.unitaForze, imp.unitaLunghezze, r, tecniche);
            if (!rigaEntroLimite(r, percorso, righe.numero, tecniche)) return EsitoImportCsp{};
            insieme.push_back(r);
        }
    }
    if (righe.interrotto) return EsitoImportCsp{};
    esito.esito = 1;
    return esito;
}
