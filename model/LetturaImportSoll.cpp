#include "model/LetturaImportSoll.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/LimitiSezione.h"
#include "foundations/Messaggi.h"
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

// Reads the next line of a file without its line feed (a carriage return
// stays) and counts it; false at the end, and after the box that names a line
// longer than kMaxCaratteriRiga (troppoLunga set), the file refused.
struct LettoreRighe {
    std::istream& in;
    const std::string& percorso;
    int numero = 0;
    bool troppoLunga = false;

    bool leggi(std::string& riga) {
        riga.clear();
        char c = 0;
        bool letto = false;
        while (in.get(c)) {
            letto = true;
            if (c == '\n') break;
            riga += c;
            const std::size_t fine = !riga.empty() && riga.back() == '\r' ? riga.size() - 1 : riga.size();
            if (fine > kMaxCaratteriRiga) {
                troppoLunga = true;
                errore(kChiaveRigaTroppoLunga, testoDaPercorso(percorso).c_str(), numero + 1,
                       static_cast<int>(kMaxCaratteriRiga));
                return false;
            }
        }
        if (letto) ++numero;
        return letto;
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

}  // namespace

std::string testoRigaMostrato(const std::string& riga) {
    const std::size_t inizio = riga.find_first_not_of(" \t");
    const std::size_t fine = riga.find_last_not_of(" \t\r\n");
    if (inizio == std::string::npos || fine == std::string::npos) return {};
    std::string t = riga.substr(inizio, fine - inizio + 1);
    if (t.size() > kMaxTestoRiga) t = t.substr(0, kMaxTestoRiga) + "...";
    return t;
}

bool rigaTestoSignificativa(const std::string& riga) {
    if (riga.size() <= kCaratteriMinimiRiga) return false;
    std::size_t significativi = 0;
    for (char c : riga)
        if (!separatore(c) && c != '\r' && c != '\n') ++significativi;
    return significativi > kCaratteriMinimiRiga;
}

std::array<std::string, kQuantitaImport> campiRigaTesto(const std::string& riga) {
    std::array<std::string, kQuantitaImport> campi;
    std::size_t k = 0;
    bool inSeparatore = false;
    std::string sospesi;  // characters passed over since the field's last character
    for (std::size_t i = 0; i < riga.size(); ++i) {
        const char c = riga[i];
        if ((c == ' ' || c == '\t') && k == 0 && campi[0].empty()) continue;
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

// Opens an import file for reading; false after the box that says why not. A
// pipe or a device is refused before it is opened: it could hold the read forever.
bool apriFileImport(const std::string& percorso, std::ifstream& in) {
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
    in.open(percorso, std::ios::binary);
    if (!in) {
        errore(kChiaveFileNonAperto, testoDaPercorso(percorso).c_str());
        return false;
    }
    return true;
}

}  // namespace

EsitoImportTesto leggiFileTesto(const std::string& percorso, const ImpostazioniImportSoll& imp, int tecniche) {
    EsitoImportTesto esito;
    std::ifstream in;
    if (!apriFileImport(percorso, in)) return esito;
    std::string riga;
    LettoreRighe righe{in, percorso};
    while (righe.leggi(riga)) {
        const int numeroRiga = righe.numero;
        if (!rigaTestoSignificativa(riga)) continue;
        const auto campi = campiRigaTesto(riga);
        std::array<double, kQuantitaImport> valori{};
        for (std::size_t k = 0; k < campi.size(); ++k) {
            if (testoInReale(campi[k], valori[k])) continue;
            // The line and its text, so the user finds what to mend in the file.
            errore(kChiaveValoreNonValidoRiga, numeroRiga, campi[k].c_str(), testoRigaMostrato(riga).c_str());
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
    if (righe.troppoLunga) {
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
    std::ifstream in;
    if (!apriFileImport(percorso, in)) return esito;
    std::string riga;
    LettoreRighe righe{in, percorso};
    // A value that is no number refuses the file, naming its line: read as 0
    // or as the end of a set it would be a load never given, or loads lost.
    const auto rifiuta = [&righe, &riga](const std::string& testo) {
        errore(kChiaveValoreNonValidoRiga, righe.numero, testo.c_str(), testoRigaMostrato(riga).c_str());
        return EsitoImportCsp{};
    };
    double numeriPerRiga = 0.0;
    std::string testo;
    if (!righe.leggi(riga)) {
        if (righe.troppoLunga) return EsitoImportCsp{};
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
    if (righe.troppoLunga) return EsitoImportCsp{};
    esito.esito = 1;
    return esito;
}
