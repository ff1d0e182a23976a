#include "model/ImportVert.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "foundations/Cartelle.h"
#include "foundations/CodificaFile.h"
#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/Messaggi.h"
#include "foundations/SegniNumero.h"
#include "foundations/UtilFile.h"
#include "model/ControlloContorno.h"
#include "model/LetturaImportSoll.h"

namespace {
const char* const kFileUnita = "importVert.dat";
constexpr int kUnitaMassima = 2;
constexpr int kUnitaMillimetri = 1;
constexpr int kUnitaMetri = 2;
constexpr double kCmPerMm = 0.1;
constexpr double kCmPerM = 100.0;
constexpr int kChiaveContornoNonValidoFile = 30784;
// A line of this many characters or fewer, its line end included, holds no point.
constexpr std::size_t kRigaVuota = 2;
// Characters that make up the numbers of a vertex file.
const char* const kCaratteriNumeroVert = "-+0123456789.";

bool carattereNumero(char c) {
    return c != '\0' && std::strchr(kCaratteriNumeroVert, c) != nullptr;
}

// The next piece of a line (UTF-8): at most kMaxCaratteriRigaVert characters,
// the line end included when it comes within them, never a character cut in
// two. False at the end of the file.
bool leggiPezzo(std::istream& in, std::string& pezzo) {
    pezzo.clear();
    std::size_t caratteri = 0;
    for (int c = in.peek(); c != std::char_traits<char>::eof(); c = in.peek()) {
        const bool inizio = inizioCarattereUtf8(static_cast<char>(c));
        if (inizio && caratteri >= kMaxCaratteriRigaVert) break;
        pezzo += static_cast<char>(in.get());
        if (inizio) ++caratteri;
        if (c == '\n') break;
    }
    return !pezzo.empty();
}

constexpr int kChiaveCarattereAccanto = 32746;

// Characters of the piece as a CR LF file holds them.
std::size_t lunghezzaComeCrLf(const std::string& pezzo) {
    const auto caratteri = static_cast<std::size_t>(std::count_if(pezzo.begin(), pezzo.end(), inizioCarattereUtf8));
    if (pezzo.empty() || pezzo.back() != '\n') return caratteri;
    const bool conCr = pezzo.size() >= 2 && pezzo[pezzo.size() - 2] == '\r';
    return conCr ? caratteri : caratteri + 1;
}

bool esponente(char c) { return c == 'e' || c == 'E'; }

// The first two fields of a line; a separator before the first number
// character is ignored, a run of separators after it opens the next field.
// An exponent letter between two number characters stays in its field
// ("1e400" is one value, never 1 and 400), as does a word that names no number
// ("nan", "inf"): the field is then refused, not read as something else.
void campiRiga(const std::string& riga, std::string campi[2]) {
    int campo = 0;
    bool iniziato = false;
    bool inSeparatori = false;
    const auto apri = [&] {
        if (inSeparatori) {
            ++campo;
            inSeparatori = false;
        }
        iniziato = true;
    };
    for (std::size_t i = 0; i < riga.size() && campo < 2; ++i) {
        const char c = riga[i];
        const bool numeroSegue = i + 1 < riga.size() && carattereNumero(riga[i + 1]);
        // A character inside a number ("12,5", ",5", "0x10") stays in its
        // field, which is then refused, instead of splitting the number.
        if (carattereNumero(c) || (esponente(c) && iniziato && !inSeparatori && numeroSegue) ||
            estraneoNelNumero(riga, i, iniziato && !inSeparatori, kCaratteriNumeroVert)) {
            apri();
            if (campo < 2) campi[campo] += c;
            continue;
        }
        const std::size_t lunghezza = parolaNonNumero(riga, i);
        if (lunghezza > 0) {
            apri();
            if (campo < 2) campi[campo] += riga.substr(i, lunghezza);
            i += lunghezza - 1;
            continue;
        }
        if (iniziato) inSeparatori = true;
    }
    if (inSeparatori && campo < 2) ++campo;  // the run at the end opens an empty field
}

// The first character of a word between two numbers of a line (its signs
// read): only separators stand there, and "10 y 20" is no point (10; 20).
// 0 when none.
char32_t primoTraNumeri(const std::string& testo) {
    const std::string parola = parolaTraNumeri(testo, kCaratteriNumeroVert);
    std::size_t i = 0;
    return parola.empty() ? 0 : leggiUtf8(parola, i);
}

// One field of a line as a coordinate: false after its error box, which
// names the line and shows it.
bool leggiCampo(const std::string& campo, double& valore, int numeroRiga, const std::string& riga) {
    if (campo.size() > kMaxCaratteriNumeroVert) {
        errore(kChiaveNumeroVertTroppoLungo, testoCitato(campo).c_str(), static_cast<int>(kMaxCaratteriNumeroVert));
        return false;
    }
    if (campo.empty() || !testoInReale(campo, valore)) {
        errore(kChiaveValoreVertNonValido, numeroRiga, testoCitato(campo).c_str(), testoRigaMostrato(riga).c_str());
        return false;
    }
    return true;
}

}  // namespace

int leggiUnitaImportVert(const std::string& cartellaProgramma) {
    FileBinario f;
    if (!f.apriLettura(unisciPercorso(cartellaProgramma, kFileUnita))) return 0;
    std::int32_t u = 0;
    if (!f.leggiInt32(u) || u < 0 || u > kUnitaMassima) return 0;
    return u;
}

bool scriviUnitaImportVert(const std::string& cartellaProgramma, int unita) {
    FileBinario f;
    if (!f.apriScrittura(unisciPercorso(cartellaProgramma, kFileUnita))) return false;
    f.scriviInt32(unita);
    return f.chiudi();
}

int leggiFileVertici(const std::string& percorso, int unita, std::vector<PuntoSez>& punti) {
    punti.clear();
    std::error_code ec;
    std::ifstream file;
    // A folder or a device is never read as a vertex file.
    if (std::filesystem::is_regular_file(percorso, ec)) {
        // Nor is one far larger than any list of points: refused from its size, unread.
        const std::uintmax_t dimensione = std::filesystem::file_size(percorso, ec);
        if (!ec && dimensione > kMassimoFileImport) {
            errore(kChiaveFileTroppoGrande, testoDaPercorso(percorso).c_str(), static_cast<unsigned long long>(dimensione),
                   static_cast<unsigned long long>(kMassimoFileImport));
            return 0;
        }
        file.open(percorso, std::ios::binary);
    }
    if (!file.is_open()) {
        errore(kChiaveFileVertNonLeggibile, testoDaPercorso(percorso).c_str());
        return 0;
    }
    const std::string byte{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        errore(kChiaveFileVertNonLeggibile, testoDaPercorso(percorso).c_str());
        return 0;
    }
    std::string utf8;
    if (!decodificaTestoImport(byte, percorso, utf8)) return 0;
    std::istringstream in(utf8);
    std::string pezzo;
    int numeroRiga = 0;
    bool nuovaRiga = true;
    while (leggiPezzo(in, pezzo)) {
        if (nuovaRiga) ++numeroRiga;
        nuovaRiga = pezzo.back() == '\n';
        if (lunghezzaComeCrLf(pezzo) <= kRigaVuota) continue;
        if (static_cast<int>(punti.size()) >= kMaxPuntiImportVert) {
            errore(kChiaveTroppiVerticiFile, kMaxPuntiImportVert);
            punti.clear();
            return 0;
        }
        const TestoNumeri t = segniRigaImport(pezzo);
        const char32_t rifiutato = t.rifiutato != 0 ? t.rifiutato : primoTraNumeri(t.testo);
        if (rifiutato != 0) {
            errore(kChiaveCarattereAccanto, numeroRiga, descrizioneCarattere(rifiutato).c_str(),
                   testoRigaMostrato(pezzo).c_str());
            punti.clear();
            return 0;
        }
        std::string campi[2];
        campiRiga(t.testo, campi);
        PuntoSez p;
        // The line is quoted as the file writes it.
        if (!leggiCampo(campi[0], p.x, numeroRiga, pezzo) || !leggiCampo(campi[1], p.y, numeroRiga, pezzo)) {
            punti.clear();
            return 0;
        }
        punti.push_back(p);
    }
    const double fattore = unita == kUnitaMetri ? kCmPerM : unita == kUnitaMillimetri ? kCmPerMm : 1.0;
    if (fattore != 1.0)
        for (PuntoSez& p : punti) {
            p.x *= fattore;
            p.y *= fattore;
        }
    // The points take the bound of every outline the program reads.
    if (const std::string difetto = difettoCoordinate(punti); !difetto.empty()) {
        errore(kChiaveContornoNonValidoFile, testoDaPercorso(percorso).c_str(), difetto.c_str());
        punti.clear();
        return 0;
    }
    return 1;
}
