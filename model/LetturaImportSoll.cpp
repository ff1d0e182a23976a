#include "model/LetturaImportSoll.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/Messaggi.h"
#include "foundations/UtilFile.h"

namespace {

constexpr int kChiaveValoreNonValido = 10387;
constexpr int kChiaveValoreNonValidoRiga = 30601;
// The text of a refused line is shown up to this many characters.
constexpr std::size_t kMaxTestoRiga = 80;
constexpr int kChiaveFileNonAperto = 10318;
// A line counts with more than this many characters, significant ones included.
constexpr std::size_t kCaratteriMinimiRiga = 2;

bool separatore(char c) { return c == ' ' || c == '\t' || c == ';'; }

bool carattereNumero(char c) { return c != '\0' && std::strchr(kCaratteriNumero, c) != nullptr; }

// Reads the next line without its line feed (a carriage return stays); false at the end.
bool leggiRiga(std::istream& in, std::string& riga) { return static_cast<bool>(std::getline(in, riga)); }

// The quantities of a row from the numbers at their positions.
template <typename Numero>
RigaSoll rigaDaPosizioni(const ImpostazioniImportSoll& imp, Numero numero) {
    RigaSoll r{};
    const auto pos = imp.posizioni();
    for (std::size_t q = 0; q < r.size(); ++q) r[q] = numero(pos[q]);
    return r;
}

// A line as the message shows it: without its line end and its outer
// blanks, cut with "..." when it is long.
std::string testoRigaMostrato(const std::string& riga) {
    const std::size_t inizio = riga.find_first_not_of(" \t");
    const std::size_t fine = riga.find_last_not_of(" \t\r\n");
    if (inizio == std::string::npos || fine == std::string::npos) return {};
    std::string t = riga.substr(inizio, fine - inizio + 1);
    if (t.size() > kMaxTestoRiga) t = t.substr(0, kMaxTestoRiga) + "...";
    return t;
}

}  // namespace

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
    for (char c : riga) {
        if ((c == ' ' || c == '\t') && k == 0 && campi[0].empty()) continue;
        if (separatore(c)) {
            if (!inSeparatore) ++k;
            inSeparatore = true;
            sospesi.clear();
            continue;
        }
        if (k >= campi.size()) continue;
        if (!carattereNumero(c)) {
            if (!campi[k].empty()) sospesi += c;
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
        errore(kChiaveFileNonRegolare, testoDaPercorso(percorso).c_str());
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
    int numeroRiga = 0;
    while (leggiRiga(in, riga)) {
        ++numeroRiga;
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
        esito.righe.push_back(
            rigaDaPosizioni(imp, [&valori](int p) { return valori[static_cast<std::size_t>(p)]; }));
    }
    for (RigaSoll& r : esito.righe) convertiUnita(imp.unitaForze, imp.unitaLunghezze, r, tecniche);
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
    for (char c : riga) {
        if (carattereNumero(c)) {
            corsa += c;
            continue;
        }
        chiudi();
    }
    chiudi();  // the end of the line ends the last number
    return numeri;
}

namespace {

// The first number of a count line, truncated; false without one.
bool contoRiga(const std::string& riga, double& conto, std::string& testo) {
    const auto numeri = numeriRigaCsp(riga);
    if (numeri.empty() || !numeri.front().valido) return false;
    conto = std::trunc(numeri.front().valore);
    testo = numeri.front().testo;
    return true;
}

}  // namespace

EsitoImportCsp leggiFileCsp(const std::string& percorso, const ImpostazioniImportSoll& imp, int insiemi,
                            int tecniche) {
    EsitoImportCsp esito;
    std::ifstream in;
    if (!apriFileImport(percorso, in)) return esito;
    auto rifiuta = [&esito](const std::string& testo) {
        errore(kChiaveValoreNonValido, testo.c_str());
        esito = EsitoImportCsp{};
        return esito;
    };
    std::string riga;
    double numeriPerRiga = 0.0;
    std::string testo;
    if (!leggiRiga(in, riga) || !contoRiga(riga, numeriPerRiga, testo)) {
        esito.esito = 1;
        return esito;
    }
    if (numeriPerRiga < 0.0) return rifiuta(testo);
    const int quanti = static_cast<int>(std::min(numeriPerRiga, static_cast<double>(kQuantitaImport)));
    const int n = std::min(std::max(insiemi, 0), static_cast<int>(esito.insiemi.size()));
    for (int s = 0; s < n && leggiRiga(in, riga); ++s) {
        double righe = 0.0;
        if (!contoRiga(riga, righe, testo)) continue;
        if (righe < 0.0) return rifiuta(testo);
        auto& insieme = esito.insiemi[static_cast<std::size_t>(s)];
        for (double j = 0.0; j < righe && leggiRiga(in, riga); j += 1.0) {
            if (insieme.size() >= static_cast<std::size_t>(kMaxRigheImport)) {
                esito.eccedenti[static_cast<std::size_t>(s)] = true;
                continue;
            }
            const auto numeri = numeriRigaCsp(riga);
            insieme.push_back(rigaDaPosizioni(imp, [&numeri, quanti](int p) {
                const auto i = static_cast<std::size_t>(p);
                return p < quanti && i < numeri.size() ? numeri[i].valore : 0.0;
            }));
        }
        for (RigaSoll& r : insieme) convertiUnita(imp.unitaForze, imp.unitaLunghezze, r, tecniche);
    }
    esito.esito = 1;
    return esito;
}
