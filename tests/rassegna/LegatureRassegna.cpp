#include "tests/rassegna/LegatureRassegna.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <numeric>
#include <optional>

#include "foundations/FormatoNumeri.h"
#include "model/FormaSez.h"
#include "tests/drawings/SezioneDxf.h"

// How the shear check counts its legs, and so what the rule compares. A
// shear direction acts along the web's base (within 45 degrees of it, the
// outline's rotation aside) or along its height. Its legs are the stirrups'
// legs that cross it plus the ties laid across it:
// - stirrups: twice the count of the direction (base or height; for an
//   angle, the vertical leg's base count or the horizontal leg's thickness
//   count), twice one stirrup when that count is none and the other is some;
//   none when the web is thinner than the rules' least thickness or no count
//   asks for a stirrup, and then no tie is counted either;
// - ties: those of the web's row of that direction, each spanning the web
//   across the shear (a shear along the base takes the ties that run from
//   the bottom face to the top one, laid along the base). An angle's
//   vertical shear takes the vertical leg's ties of its base row, its
//   horizontal shear the horizontal leg's ties across its thickness.
// Only the web shapes (rectangle, tee, I, channel, inverted tee) and the
// angle count ties; the other shapes' legs are their stirrup's alone, and
// their ties are compared with the schedule only. The report prints the
// legs of the check that governs the stirrups, not its direction; under
// limit states the results record tells it (direzioneDeiBracci), and the
// printed count must be the legs of that direction; elsewhere, the legs of
// one of the two.

namespace {

constexpr int kBracciStaffa = 2;
// A tie's bends (its two hooks round its bars); a closed
// stirrup has four bends or more.
constexpr int kPiegheLegatura = 2;
// The schedule's row of a tie mark ("Legat. (x %d  ogni %4.1f cm):").
constexpr const char* kRigaLegatureDistinta = "Legat. (x ";

std::map<std::string, ConfrontiLegature>& confronti() {
    static std::map<std::string, ConfrontiLegature> c;
    return c;
}

void conta(const char* regola, bool conLegature) {
    ConfrontiLegature& c = confronti()[regola];
    ++c.confronti;
    c.conLegature += conLegature ? 1 : 0;
}

// One tie of the section: the ends of its body (the line between its two
// hooks), turned into the outline's own axes.
struct LegaturaDisegnata {
    PuntoDxf a, b;
    bool verticale() const { return std::fabs(b.y - a.y) > std::fabs(b.x - a.x); }
};

// The ties drawn in the section: the figures of layer STAFFE joined end to
// end, each group with two bends, its body the line whose both ends meet a
// bend of its own.
std::vector<LegaturaDisegnata> legatureDisegnate(const SezioneDxf& s, double rotazione) {
    const std::size_t nl = s.tratti.size(), n = nl + s.pieghe.size();
    std::vector<std::pair<PuntoDxf, PuntoDxf>> estremi;
    for (const SezioneDxf::Tratto& t : s.tratti) estremi.push_back({t.a, t.b});
    for (const DL_ArcData& a : s.pieghe) estremi.push_back(SezioneDxf::estremiArco(a));
    std::vector<std::size_t> padre(n);
    std::iota(padre.begin(), padre.end(), std::size_t{0});
    const auto radice = [&padre](std::size_t i) {
        while (padre[i] != i) i = padre[i];
        return i;
    };
    const auto tocca = [](PuntoDxf p, const std::pair<PuntoDxf, PuntoDxf>& q) {
        return distanzaDxf(p, q.first) < kTolleranzaDxf || distanzaDxf(p, q.second) < kTolleranzaDxf;
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (tocca(estremi[i].first, estremi[j]) || tocca(estremi[i].second, estremi[j]))
                padre[radice(i)] = radice(j);
    const double r = -rotazione * std::numbers::pi / 180.0;
    const auto gira = [r](PuntoDxf p) {
        return PuntoDxf{p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
    };
    std::vector<LegaturaDisegnata> legature;
    for (std::size_t g = 0; g < n; ++g) {
        if (radice(g) != g) continue;
        int pieghe = 0;
        for (std::size_t i = nl; i < n; ++i) pieghe += radice(i) == g ? 1 : 0;
        if (pieghe != kPiegheLegatura) continue;
        for (std::size_t i = 0; i < nl; ++i) {
            if (radice(i) != g) continue;
            bool traPieghe = true;
            for (const PuntoDxf p : {estremi[i].first, estremi[i].second}) {
                bool suPiega = false;
                for (std::size_t j = nl; j < n; ++j) suPiega = suPiega || (radice(j) == g && tocca(p, estremi[j]));
                traPieghe = traPieghe && suPiega;
            }
            if (!traPieghe) continue;
            legature.push_back({gira(estremi[i].first), gira(estremi[i].second)});
            break;
        }
    }
    return legature;
}

bool formaConAnima(int tipo) {
    return tipo == TipoForma::Rettangolare || tipo == TipoForma::SezT || tipo == TipoForma::SezI ||
           tipo == TipoForma::SezC || tipo == TipoForma::TRovescia;
}

// The stirrup legs the shear check counts along the base (or the height).
int bracciStaffe(const SezioneLetta& s, bool lungoBase) {
    const double m = s.spessMinStaffe;
    if (formaConAnima(s.tipoForma)) {
        if (s.base < m || s.altezza < m || (s.nStaffeBase <= 0 && s.nStaffeAlt <= 0)) return 0;
        const int n = lungoBase ? s.nStaffeBase : s.nStaffeAlt;
        return kBracciStaffa * std::max(n, 1);
    }
    const bool spessa = lungoBase ? s.base >= m && s.altezza >= m : s.spessore2 >= m && s.baseInf >= m;
    const int propria = lungoBase ? s.nStaffeBase : s.nStaffeSpesAli;
    const int altra = lungoBase ? s.nStaffeAlt : s.nStaffeLargAli;
    if (!spessa) return 0;
    return propria > 0 ? kBracciStaffa * propria : altra > 0 ? kBracciStaffa : 0;
}

// The ties of the shear along the base (or the height): the web's ties
// running across it. An angle's are its vertical leg's vertical ties, which
// span its height and so more than the horizontal leg's thickness, and its
// horizontal leg's horizontal ties, which span its length and so more than
// the vertical leg's width; the ties of the other leg's rows, within their
// leg's thickness, are not counted.
int legatureDirezione(const SezioneLetta& s, const std::vector<LegaturaDisegnata>& l, bool lungoBase) {
    int n = 0;
    for (const LegaturaDisegnata& t : l) {
        if (t.verticale() != lungoBase) continue;
        const double campata = lungoBase ? std::fabs(t.b.y - t.a.y) : std::fabs(t.b.x - t.a.x);
        if (s.tipoForma == TipoForma::SezL && !(campata > (lungoBase ? s.spessore2 : s.base))) continue;
        ++n;
    }
    return n;
}

// Widths (cm) stored as the outline's sizes: the same within this.
constexpr double kTolleranzaLarghezza = 0.005;
// A direction within 45 degrees of the base (or of its opposite) acts along it.
constexpr double kAngoloLimiteBase = 45.0;
constexpr double kAngoloLimiteBaseOpposta = 135.0;

// Along the base (true) or the height (false): the direction of the shear
// check whose legs the results record keeps, under limit states. With
// stirrup values stored, their check's web width: the base's is a shear
// along the base (the web crossed by the shear's cuts), a rectangle's
// height's one along the height. Without them, the legs are the shear
// check's, along its stored direction, folded as the check folds it.
std::optional<bool> direzioneDeiBracci(const EsitoCalcolo& e, const SezioneLetta& s) {
    const RisulSez2& r = e.ris;
    const auto uguale = [](double a, double b) { return std::fabs(a - b) < kTolleranzaLarghezza; };
    if (e.metodoCalcolo != 1 || uguale(s.base, s.altezza)) return std::nullopt;
    if (r.combStaffe != 0) {
        if (uguale(r.bwStaffe, s.base)) return true;
        if (s.tipoForma == TipoForma::Rettangolare && uguale(r.bwStaffe, s.altezza)) return false;
        return std::nullopt;
    }
    if (r.combTaglio == 0 || !(r.bw > 0.0)) return std::nullopt;
    const double w = std::atan(std::tan(r.angoloTaglio)) * 180.0 / std::numbers::pi;
    const double delta = std::fabs(s.rotazione - w);
    return delta < kAngoloLimiteBase || delta > kAngoloLimiteBaseOpposta;
}

// The legs each line of the report prints: "... a %d br. ogni ...", "a %d
// bracci ogni", "N.ro bracci: NL=%d", "Nb=%d".
std::vector<std::pair<int, std::string>> bracciStampati(const std::vector<RigaLetta>& relazione) {
    std::vector<std::pair<int, std::string>> b;
    const auto prima = [](const std::string& r, std::size_t p) -> std::optional<int> {
        std::size_t i = p;
        while (i > 0 && std::isdigit(static_cast<unsigned char>(r[i - 1]))) --i;
        if (i == p) return std::nullopt;
        return std::atoi(r.substr(i, p - i).c_str());
    };
    const auto dopo = [](const std::string& r, std::size_t p) -> std::optional<int> {
        if (p >= r.size() || !std::isdigit(static_cast<unsigned char>(r[p]))) return std::nullopt;
        return std::atoi(r.c_str() + p);
    };
    for (const RigaLetta& riga : relazione) {
        const std::string& r = riga.testo;
        std::optional<int> n;
        for (const char* t : {" br. ogni ", " bracci ogni "})
            if (const auto p = r.find(t); !n && p != std::string::npos) n = prima(r, p);
        for (const char* t : {"NL=", "Nb="})
            if (const auto p = r.find(t); !n && p != std::string::npos) n = dopo(r, p + std::string(t).size());
        if (n) b.push_back({*n, r});
    }
    return b;
}

// The schedule's tie marks: the pieces of each.
std::optional<std::vector<int>> legatureInDistinta(const std::string& percorso) {
    if (!std::filesystem::exists(percorso)) return std::nullopt;
    std::vector<int> pezzi;
    for (const RigaLetta& r : righeRtf(percorso))
        if (r.testo.rfind(kRigaLegatureDistinta, 0) == 0)
            pezzi.push_back(std::atoi(r.testo.c_str() + std::string(kRigaLegatureDistinta).size()));
    return pezzi;
}

}  // namespace

void verificaLegature(const EsitoCalcolo& e, const LetturaDxf& x, std::vector<Violazione>& v) {
    const SezioneLetta& s = e.dopo;
    const SezioneDxf sezione(x);
    const std::vector<LegaturaDisegnata> legature = legatureDisegnate(sezione, s.rotazione);
    const int disegnate = static_cast<int>(legature.size());
    const int legatureBase = legatureDirezione(s, legature, true);
    const int legatureAltezza = legatureDirezione(s, legature, false);
    // QUARVO_RASSEGNA_LEGATURE=1 prints what each row drew, listed and printed.
    const bool stampa = std::getenv("QUARVO_RASSEGNA_LEGATURE") != nullptr;
    if (stampa) {
        std::cout << formattaC("legature: %s forma %d, disegnate %d (lungo la base %d, lungo l'altezza %d)\n",
                               e.cartella.c_str(), s.tipoForma, disegnate, legatureBase, legatureAltezza);
        for (const LegaturaDisegnata& t : legature)
            std::cout << formattaC("legature: corpo (%.2f, %.2f)-(%.2f, %.2f)\n", t.a.x, t.a.y, t.b.x, t.b.y);
    }

    // The schedule lists, mark by mark, the ties the drawing lays.
    if (const auto distinta = legatureInDistinta(e.cartella + "Distinta.rtf")) {
        const int elencate = std::accumulate(distinta->begin(), distinta->end(), 0);
        if (stampa) std::cout << "legature: in distinta " << elencate << "\n";
        conta(kRegolaLegatureDistinta, disegnate > 0 || elencate > 0);
        if (elencate != disegnate)
            v.push_back({kRegolaLegatureDistinta,
                         formattaC("%d legature disegnate nella sezione, %d nella distinta", disegnate, elencate)});
    }

    // The legs of the shear check: the stirrups' and the ties' of one direction.
    if (!formaConAnima(s.tipoForma) && s.tipoForma != TipoForma::SezL) return;
    const auto bracci = [&](bool lungo) {
        const int staffe = bracciStaffe(s, lungo);
        return staffe == 0 ? 0 : staffe + (lungo ? legatureBase : legatureAltezza);
    };
    const int bracciBase = bracci(true), bracciAltezza = bracci(false);
    const std::optional<bool> lungoBase = direzioneDeiBracci(e, s);
    const char* direzione = lungoBase ? *lungoBase ? " lungo la base" : " lungo l'altezza" : "";
    for (const auto& [n, riga] : bracciStampati(e.relazione)) {
        if (stampa)
            std::cout << "legature: bracci " << n << direzione << " in \"" << riga << "\"\n";
        conta(kRegolaLegatureBracci, legatureBase + legatureAltezza > 0);
        const bool diBase = n == bracciBase && lungoBase.value_or(true);
        const bool diAltezza = n == bracciAltezza && !lungoBase.value_or(false);
        if (!diBase && !diAltezza)
            v.push_back({kRegolaLegatureBracci,
                         formattaC("%d bracci nella relazione%s, disegnati %d lungo la base (%d legature) e %d lungo "
                                   "l'altezza (%d legature): %s",
                                   n, direzione, bracciBase,
                                   legatureBase, bracciAltezza, legatureAltezza, riga.c_str())});
    }
}

std::map<std::string, ConfrontiLegature> confrontiLegature() { return confronti(); }
