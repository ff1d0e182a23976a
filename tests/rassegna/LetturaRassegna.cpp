#include "tests/rassegna/LetturaRassegna.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "foundations/TabellaStringhe.h"

namespace {

constexpr unsigned char kApice2 = 0xB2;  // the superscript two of cm2
constexpr unsigned char kApice3 = 0xB3;
constexpr unsigned char kGrado = 0xB0;
constexpr unsigned char kPuntoMedio = 0x95;  // the multiplication dot of the formulas

bool cifra(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A letter of a name or of a unit (the accented letters and the Greek
// letters' Latin stand-ins of Windows-1252 too).
bool lettera(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) != 0 || u == '_' || (u >= 0xC0 && u != 0xD7 && u != 0xF7) || u == 0xA5;
}

bool carattereUnita(char c) {
    const auto u = static_cast<unsigned char>(c);
    return lettera(c) || u == kApice2 || u == kApice3 || u == kGrado || c == '/' || c == '%' || c == '.';
}

std::string ritaglia(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

bool contiene(const std::string& s, const std::string& t) {
    return !t.empty() && s.find(t) != std::string::npos;
}

bool iniziaCon(const std::string& s, const char* t) {
    return s.rfind(t, 0) == 0;
}

// The number ending just before `fine` (index past its last digit), its sign
// included, when one ends there and is not part of a name (w3, A1s).
std::optional<NumeroStampato> numeroCheFinisce(const std::string& s, std::size_t fine, std::size_t& inizio) {
    if (fine == 0 || !cifra(s[fine - 1])) return std::nullopt;
    std::size_t i = fine;
    while (i > 0 && (cifra(s[i - 1]) || s[i - 1] == '.')) --i;
    if (i > 0 && s[i - 1] == '-') --i;
    if (i > 0 && (lettera(s[i - 1]) || cifra(s[i - 1]))) return std::nullopt;
    std::size_t dopo = 0;
    const std::string testo = s.substr(i, fine - i);
    auto n = numeroIniziale(testo, dopo);
    if (!n || dopo != testo.size()) return std::nullopt;
    inizio = i;
    return n;
}

// The right-hand value of a comparison: the text after the operator up to
// the end of its expression.
std::optional<NumeroStampato> valoreDestro(const std::string& s) {
    std::size_t fine = s.size();
    for (const char* stop : {";", "=>", " (", "*", "\t", "VERIFICA", ":"}) fine = std::min(fine, s.find(stop));
    const std::string e = ritaglia(s.substr(0, fine));
    if (e.empty()) return std::nullopt;
    std::size_t dopo = 0;
    if (auto n = numeroIniziale(e, dopo)) {
        if (dopo < e.size() && e[dopo] == '%') ++dopo;
        const bool formula = dopo < e.size() && (static_cast<unsigned char>(e[dopo]) == kPuntoMedio || e[dopo] == '*');
        if (!formula) return n;
    }
    // min(x, y) and max(x, y) of printed numbers.
    const bool minimo = iniziaCon(e, "min("), massimo = iniziaCon(e, "max(");
    if (minimo || massimo) {
        const auto chiusa = e.find(')');
        std::vector<NumeroStampato> v;
        std::size_t p = 4;
        while (chiusa != std::string::npos && p < chiusa) {
            std::size_t d = 0;
            auto n = numeroIniziale(e.substr(p, chiusa - p), d);
            if (!n) break;
            v.push_back(*n);
            p += d;
            while (p < chiusa && (e[p] == ',' || e[p] == ' ')) ++p;
        }
        if (!v.empty() && p >= chiusa) {
            auto estremo = v[0];
            for (const auto& n : v)
                if (minimo ? n.valore < estremo.valore : n.valore > estremo.valore) estremo = n;
            return estremo;
        }
    }
    // A named value: the number after the last '='.
    const auto uguale = e.rfind('=');
    if (uguale == std::string::npos) return std::nullopt;
    std::size_t d = 0;
    return numeroIniziale(e.substr(uguale + 1), d);
}

// The name of the left-hand value: the text of its clause (from the last ';'
// or ':' before it, or from the one before when that clause has no letters).
std::string nomeSinistro(const std::string& s, std::size_t inizio) {
    std::size_t a = s.find_last_of(";:", inizio == 0 ? 0 : inizio - 1);
    std::string nome = a == std::string::npos ? s.substr(0, inizio) : s.substr(a + 1, inizio - a - 1);
    if (std::none_of(nome.begin(), nome.end(), lettera) && a != std::string::npos && a > 0) {
        const std::size_t b = s.find_last_of(";:", a - 1);
        nome = b == std::string::npos ? s.substr(0, inizio) : s.substr(b + 1, inizio - b - 1);
    }
    return ritaglia(nome);
}

// The left side of a comparison of symbols on the line ("VEd <= min(VRsd,
// VRcd)", "Verifica: TEd > TRld"), for the numbers that follow it.
std::string nomeSimbolico(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '<' && s[i] != '>') continue;
        if (s[i] == '>' && i > 0 && (s[i - 1] == '=' || s[i - 1] == '-')) continue;
        std::size_t j = i;
        while (j > 0 && s[j - 1] == ' ') --j;
        std::size_t k = j;
        while (k > 0 && (lettera(s[k - 1]) || cifra(s[k - 1]) || s[k - 1] == '/' || s[k - 1] == '*')) --k;
        if (k < j && !cifra(s[k])) return s.substr(k, j - k);
    }
    return {};
}

}  // namespace

double NumeroStampato::mezzoUltimo() const {
    // A number printed without decimals is a limit the writer states ("> 1",
    // "<= 25 cm"), not a value it rounded.
    return decimali == 0 ? 0.0 : 0.5 * std::pow(10.0, -decimali);
}

std::optional<NumeroStampato> numeroIniziale(const std::string& s, std::size_t& dopo) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    const std::size_t inizio = i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    const std::size_t cifre = i;
    while (i < s.size() && cifra(s[i])) ++i;
    if (i == cifre) return std::nullopt;
    int decimali = 0;
    if (i + 1 < s.size() && s[i] == '.' && cifra(s[i + 1])) {
        ++i;
        while (i < s.size() && cifra(s[i])) ++i, ++decimali;
    }
    NumeroStampato n;
    n.valore = std::strtod(s.substr(inizio, i - inizio).c_str(), nullptr);
    n.decimali = decimali;
    dopo = i;
    return n;
}

bool Confronto::falsoSuiNumeri() const {
    const double margine = a.mezzoUltimo() + b.mezzoUltimo();
    return minore() ? a.valore - b.valore > margine : b.valore - a.valore > margine;
}

std::vector<Confronto> confrontiRiga(const std::string& s) {
    std::vector<Confronto> out;
    const std::string simbolico = nomeSimbolico(s);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '<' && s[i] != '>') continue;
        if (s[i] == '>' && i > 0 && (s[i - 1] == '=' || s[i - 1] == '-')) continue;
        if (i + 1 < s.size() && s[i + 1] == '-') continue;
        Confronto c;
        c.op = s.substr(i, i + 1 < s.size() && s[i + 1] == '=' ? 2 : 1);
        // The number before the operator, past a unit.
        std::size_t j = i;
        while (j > 0 && s[j - 1] == ' ') --j;
        std::size_t k = j;
        while (k > 0 && carattereUnita(s[k - 1]) && !cifra(s[k - 1])) --k;
        if (k < j && s[k] == '.') ++k;  // a full stop ends a sentence, not a unit
        while (k > 0 && s[k - 1] == ' ') --k;
        std::size_t inizio = 0;
        auto a = numeroCheFinisce(s, k, inizio);
        if (!a) a = numeroCheFinisce(s, j, inizio);
        if (!a) continue;
        auto b = valoreDestro(s.substr(i + c.op.size()));
        if (!b) continue;
        c.a = *a;
        c.b = *b;
        c.nome = nomeSinistro(s, inizio);
        if (std::none_of(c.nome.begin(), c.nome.end(), lettera)) c.nome = simbolico;
        out.push_back(c);
    }
    return out;
}

std::string testoChiave(int chiave) {
    std::string t = caricaStringa(chiave);
    const auto p = t.find("%s");
    if (p != std::string::npos) t.erase(p);
    return ritaglia(t);
}

Esito esitoRiga(const RigaLetta& r) {
    if (r.rossa || contiene(r.testo, "NEGATIV") || contiene(r.testo, "NON ADATTA")) return Esito::Negativo;
    if (contiene(r.testo, "POSITIVA") || contiene(r.testo, "POSITIVE")) return Esito::Positivo;
    return Esito::Nessuno;
}

bool soloEsito(const RigaLetta& r) {
    const std::string t = ritaglia(r.testo);
    return t == testoChiave(20045) || t == testoChiave(20044) || t == "VERIFICHE POSITIVE" ||
           t == "VERIFICA POSITIVA." || iniziaCon(t, "*** VERIFICHE NEGATIVE") ||
           iniziaCon(t, "***** VERIFICHE NEGATIVE") || iniziaCon(t, "***** VERIFICA NEGATIVE");
}

Bandiera bandieraRelazione(const std::vector<RigaLetta>& righe, std::size_t* riga) {
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const std::string& t = righe[i].testo;
        Bandiera b = Bandiera::Assente;
        if (contiene(t, testoChiave(21190)))
            b = Bandiera::NonTutteEseguite;
        else if (contiene(t, testoChiave(21383)) || contiene(t, "LE VERIFICHE NON SONO TUTTE POSITIVE"))
            b = Bandiera::Negative;
        else if (contiene(t, testoChiave(21382)) || contiene(t, "LE VERIFICHE SONO TUTTE POSITIVE"))
            b = Bandiera::TuttePositive;
        if (b == Bandiera::Assente) continue;
        if (riga) *riga = i;
        return b;
    }
    return Bandiera::Assente;
}

const char* nomeVerifica(Verifica v) {
    static const char* const nomi[] = {"pressoflessione", "duttilita'", "azione assiale massima",
                                       "azione massima di trazione", "eccentricita'", "armatura longitudinale",
                                       "barre nei bordi", "interferro", "interasse barre", "diametro staffe",
                                       "armatura inferiore a taglio", "tranciamento", "taglio", "torsione",
                                       "barre longitudinali a torsione", "taglio + torsione", "S.L.E. tensioni cls",
                                       "S.L.E. tensioni acciaio", "S.L.E. fessurazione", "passo staffe",
                                       "tensioni normali", "tensione media", "dimensioni sezione"};
    const auto i = static_cast<std::size_t>(v);
    return i < std::size(nomi) ? nomi[i] : "?";
}

namespace {

constexpr Verifica kNessuna = Verifica::Numero;

// The check a heading starts (kNessuna for the headings of the other parts
// of the report); false when the line is no heading.
bool intestazione(const std::string& riga, bool statiLimite, Verifica& v) {
    const std::string t = ritaglia(riga);
    struct Voce {
        const char* inizio;
        Verifica sl, ta;
    };
    static const Voce voci[] = {
        {"VERIFICA PRESSO-TENSOFLESSIONE", Verifica::Pressoflessione, Verifica::TensioniNormali},
        {"VERIFICA DUTTILITA'", Verifica::Duttilita, Verifica::Duttilita},
        {"Duttilita': ", Verifica::Duttilita, Verifica::Duttilita},
        {"VALORI DI ", kNessuna, kNessuna},
        {"VERIFICA AZIONE ASSIALE MASSIMA", Verifica::AzioneMassima, Verifica::AzioneMassima},
        {"VERIFICA AZIONE MASSIMA DI TRAZIONE", Verifica::AzioneTrazione, Verifica::AzioneTrazione},
        {"Verifiche eccentricit", Verifica::Eccentricita, Verifica::Eccentricita},
        {"VERIFICA QUANTITA' ARMATURA LONG. NEI BORDI", Verifica::BarreBordi, Verifica::BarreBordi},
        {"VERIFICA QUANTITA' ARMATURA", Verifica::ArmaturaLongitudinale, Verifica::ArmaturaLongitudinale},
        {"VERIFICA INTERFERRO", Verifica::Interferro, Verifica::Interferro},
        // Under allowable stresses the heading of the bottom steel holds the
        // bars' shearing (the results window's "Tranciamento").
        {"VERIFICA ARMATURA INFERIORE A TAGLIO", Verifica::ArmaturaInferioreTaglio, Verifica::Tranciamento},
        {"VERIFICA TRANCIAMENTO BARRE", Verifica::Tranciamento, Verifica::Tranciamento},
        {"VERIFICA TAGLIO + TORSIONE", Verifica::TaglioTorsione, Verifica::TaglioTorsione},
        {"VERIFICHE TAGLIO + TORSIONE", Verifica::TaglioTorsione, Verifica::TaglioTorsione},
        {"VERIFICHE TAGLIO", Verifica::Taglio, Verifica::Taglio},
        {"VERIFICA TORSIONE", Verifica::Torsione, Verifica::Torsione},
        {"VERIFICHE TORSIONE", Verifica::Torsione, Verifica::Torsione},
        {"Verifica armatura long. a torsione", Verifica::BarreTorsione, Verifica::BarreTorsione},
        {"VERIFICHE S.L.E.: TENSIONI", Verifica::SleCls, Verifica::SleCls},
        {"VERIFICHE S.L.E.: FESSURAZIONE", Verifica::SleFessure, Verifica::SleFessure},
        {"VERIFICA PASSO STAFFE", Verifica::PassoStaffe, Verifica::PassoStaffe},
        {"PROGETTO PASSO STAFFE", Verifica::PassoStaffe, Verifica::PassoStaffe},
        {"VERIFICHE PASSO", Verifica::PassoStaffe, Verifica::PassoStaffe},
        {"PROGETTO PASSO", Verifica::PassoStaffe, Verifica::PassoStaffe},
        {"VERIFICA TENSIONE MEDIA", Verifica::TensioneMedia, Verifica::TensioneMedia},
        {"Area staffe minima e passo staffe max", kNessuna, kNessuna},
        {"VERIFICHE NON ESEGUITE", kNessuna, kNessuna},
    };
    for (const Voce& x : voci)
        if (iniziaCon(t, x.inizio)) {
            v = statiLimite ? x.sl : x.ta;
            return true;
        }
    return false;
}

// Lines that belong to a check wherever they stand (kNessuna: to none, the
// lines of a stopped run and of checks not performed).
bool rigaDiVerifica(const std::string& riga, Verifica& v) {
    const std::string nonEseguita = caricaStringa(21188).substr(2);
    if (iniziaCon(ritaglia(riga), "Calcolo interrotto alla comb.") || contiene(riga, "verifiche SLU non eseguite") ||
        contiene(riga, nonEseguita)) {
        v = kNessuna;
        return true;
    }
    // The edge bars of a seismic beam; the steel ratios of that block are
    // the amount of longitudinal steel.
    if (contiene(riga, "Barre \xD8 >= ") || contiene(riga, "Non sono presenti almeno due barre")) {
        v = Verifica::BarreBordi;
        return true;
    }
    for (int k : {20059, 20060, 20061, 20062})
        if (contiene(riga, testoChiave(k))) {
            v = Verifica::BarreTorsione;
            return true;
        }
    // The allowable stresses' torsion bars of enough area, their stress beyond the allowable one.
    if (contiene(riga, "Area adottata sufficiente (AflTot=")) {
        v = Verifica::BarreTorsione;
        return true;
    }
    // The seismic rules on the sizes, printed under the bending's heading.
    for (const char* t : {"La dimensione minima della sezione (", "Rapporto lato minimo/lato massimo (",
                          "Larghezza della trave (", "Rapporto b/h ("})
        if (iniziaCon(ritaglia(riga), t)) {
            v = Verifica::DimensioniSezione;
            return true;
        }
    if (contiene(riga, "Interasse tra le barre")) {
        v = Verifica::Interasse;
        return true;
    }
    if (contiene(riga, "Diametro delle staffe insufficiente")) {
        v = Verifica::DiametroStaffe;
        return true;
    }
    if (contiene(riga, "Tens. acciaio")) {
        v = Verifica::SleAcciaio;
        return true;
    }
    return false;
}

}  // namespace

bool RelazioneLetta::ambedue(Verifica v) const {
    const auto i = static_cast<std::size_t>(v);
    return esiti[i] == Esito::Negativo && positiveAnche[i];
}

RelazioneLetta leggiVerificheRelazione(const std::vector<RigaLetta>& righe, bool statiLimite) {
    const auto n = static_cast<std::size_t>(Verifica::Numero);
    RelazioneLetta l;
    l.righe.assign(n + 1, {});
    l.esiti.assign(n + 1, Esito::Nessuno);
    l.positiveAnche.assign(n + 1, false);
    std::size_t fine = righe.size();
    bandieraRelazione(righe, &fine);
    Verifica corrente = kNessuna;
    for (std::size_t i = 0; i < fine; ++i) {
        const RigaLetta& r = righe[i];
        if (r.tabella) continue;
        Verifica v = corrente;
        if (intestazione(r.testo, statiLimite, v)) corrente = v;
        // The edge-bar block: its steel ratios are the amount's, its bars
        // its own (the verdict after them too).
        if (corrente == Verifica::BarreBordi && v == corrente && !soloEsito(r)) v = Verifica::ArmaturaLongitudinale;
        if (corrente == Verifica::BarreBordi && soloEsito(r)) v = Verifica::BarreBordi;
        rigaDiVerifica(r.testo, v);
        // The serviceability stresses: the steel lines are their own check,
        // whose verdict each line gives by its operator.
        const auto k = static_cast<std::size_t>(v);
        l.righe[k].push_back(i);
        Esito e = esitoRiga(r);
        if ((v == Verifica::SleCls || v == Verifica::SleAcciaio) && !soloEsito(r)) {
            for (const Confronto& c : confrontiRiga(r.testo)) {
                const bool acciaio = v == Verifica::SleAcciaio;
                e = c.minore() != acciaio ? Esito::Positivo : Esito::Negativo;
            }
        }
        if ((v == Verifica::SleCls || v == Verifica::SleAcciaio) && soloEsito(r)) e = Esito::Nessuno;
        // Combinations without an elastic solution: the line names the
        // stresses they leave unchecked, the concrete's, the steel's or both.
        if (v == Verifica::SleCls && contiene(r.testo, "non ha soluzione") && e == Esito::Negativo) {
            if (contiene(r.testo, "tens. acciaio")) {
                const auto acciaio = static_cast<std::size_t>(Verifica::SleAcciaio);
                l.righe[acciaio].push_back(i);
                l.esiti[acciaio] = Esito::Negativo;
            }
            if (!contiene(r.testo, "tens. cls")) e = Esito::Nessuno;
        }
        if (e == Esito::Negativo) l.esiti[k] = Esito::Negativo;
        if (e == Esito::Positivo) {
            l.positiveAnche[k] = true;
            if (l.esiti[k] == Esito::Nessuno) l.esiti[k] = Esito::Positivo;
        }
    }
    return l;
}

FinestraLetta leggiFinestra(const std::vector<RigaLetta>& righe) {
    FinestraLetta f;
    const std::string negative = testoChiave(21130), positive = testoChiave(21154),
                      nonEseguite = testoChiave(21189);
    bool inNonEseguite = false;
    for (const RigaLetta& r : righe) {
        const std::string t = ritaglia(r.testo);
        if (t == negative) {
            f.intestazioneNegative = true;
            inNonEseguite = false;
        } else if (t == positive) {
            f.intestazionePositive = true;
            inNonEseguite = false;
        } else if (t == nonEseguite) {
            inNonEseguite = true;
        } else if (r.rossa) {
            f.rosse.push_back(t);
        } else if (r.verde) {
            f.verdi.push_back(t);
        } else if (inNonEseguite) {
            f.nonEseguite.push_back(t);
        }
    }
    return f;
}

std::optional<double> valoreDopo(const EsitoCalcolo& e, const std::string& t, std::size_t da, std::size_t* riga) {
    for (std::size_t i = da; i < e.relazione.size(); ++i) {
        const std::string& s = e.relazione[i].testo;
        const auto p = s.find(t);
        if (p == std::string::npos) continue;
        std::size_t d = 0;
        if (auto n = numeroIniziale(s.substr(p + t.size()), d)) {
            if (riga) *riga = i;
            return n->valore;
        }
    }
    return std::nullopt;
}
