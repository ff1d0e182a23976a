#include "tests/rassegna/GemelliRassegna.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "foundations/FormatoNumeri.h"
#include "frame/Calcoli.h"
#include "tests/rassegna/GeometriaRassegna.h"
#include "tests/rassegna/LetturaRassegna.h"

namespace {

// Bars of two runs at one place: the layouts are computed alike, so only
// the last digits of the coordinates may differ (cm); areas relative.
constexpr double kTolleranzaPosizione = 0.01;
constexpr double kTolleranzaArea = 1e-6;
// The factor is printed to a few decimals: relative and absolute margins.
constexpr double kTolleranzaFattoreRelativa = 2e-3;
constexpr double kTolleranzaFattoreAssoluta = 2e-3;
// A vertical axis of symmetry found on the outline's vertices (cm).
constexpr double kTolleranzaAsse = 1e-6;

void viola(std::vector<Violazione>& v, const std::string& regola, const std::string& dettaglio) {
    v.push_back({regola, dettaglio});
}

const char* nomeBandiera(Bandiera b) {
    switch (b) {
        case Bandiera::TuttePositive: return "tutte positive";
        case Bandiera::NonTutteEseguite: return "non tutte eseguite";
        case Bandiera::Negative: return "negative";
        default: return "assente";
    }
}

const char* nomeEsito(Esito e) {
    return e == Esito::Positivo ? "positiva" : e == Esito::Negativo ? "negativa" : "assente";
}

std::vector<std::string> celle(const std::string& riga) {
    std::vector<std::string> c;
    std::size_t a = 0;
    for (std::size_t p = riga.find(" | "); p != std::string::npos; a = p + 3, p = riga.find(" | ", a))
        c.push_back(riga.substr(a, p - a));
    c.push_back(riga.substr(a));
    for (std::string& x : c) {
        const auto i = x.find_first_not_of(' '), j = x.find_last_not_of(' ');
        x = i == std::string::npos ? std::string() : x.substr(i, j - i + 1);
    }
    return c;
}

// The factor of each combination as the table of every combination prints
// it (column "sic."), by the combination's number; none where the run did
// not reach it ("--").
// With the factor, the kind of check that gave it (column "TV": M, N the
// searches; C, T the axial limits, E the least eccentricity).
struct FattoreComb {
    double valore = 0;
    std::string tipo;
};

std::map<int, FattoreComb> fattori(const EsitoCalcolo& e) {
    std::map<int, FattoreComb> f;
    std::size_t colonna = 0;
    bool inTabella = false;
    for (const RigaLetta& r : e.relazione) {
        if (!r.tabella) {
            if (inTabella) break;
            continue;
        }
        const std::vector<std::string> c = celle(r.testo);
        if (!inTabella) {
            const auto s = std::find(c.begin(), c.end(), "sic.");
            if (!c.empty() && c.front() == "cb" && s != c.end()) {
                inTabella = true;
                colonna = static_cast<std::size_t>(s - c.begin());
            }
            continue;
        }
        std::size_t d = 0;
        const auto numero = numeroIniziale(c.front(), d);
        if (!numero || d != c.front().size() || colonna >= c.size()) continue;
        std::size_t dv = 0;
        if (const auto x = numeroIniziale(c[colonna], dv))
            f[static_cast<int>(numero->valore)] = {x->valore, colonna + 1 < c.size() ? c[colonna + 1] : std::string()};
    }
    return f;
}


PuntoSez specchiata(PuntoSez p) {
    return {-p.x, p.y};
}

PuntoSez ruotata(PuntoSez p) {
    return {-p.y, p.x};
}

// The mirrors a twin may be drawn across: the y axis, and for a C its own
// horizontal centre line, for an L of equal legs its diagonal through the
// outer corner (the outline's lowest, leftmost extents).
std::vector<std::function<PuntoSez(PuntoSez)>> specchiGemello(const std::vector<PuntoSez>& c) {
    double xMin = 1e300, yMin = 1e300, yMax = -1e300;
    for (const PuntoSez& p : c) xMin = std::min(xMin, p.x), yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    return {specchiata, [yMin, yMax](PuntoSez p) { return PuntoSez{p.x, yMin + yMax - p.y}; },
            [xMin, yMin](PuntoSez p) { return PuntoSez{xMin + p.y - yMin, yMin + p.x - xMin}; }};
}

// The outline b holds every vertex of a carried by t.
bool contornoTrasformato(const std::vector<PuntoSez>& a, const std::vector<PuntoSez>& b,
                         const std::function<PuntoSez(PuntoSez)>& t) {
    if (a.empty() || a.size() != b.size()) return false;
    return std::all_of(a.begin(), a.end(), [&](PuntoSez p) {
        const PuntoSez q = t(p);
        return std::any_of(b.begin(), b.end(), [q](PuntoSez r) {
            return std::fabs(r.x - q.x) < kTolleranzaAsse && std::fabs(r.y - q.y) < kTolleranzaAsse;
        });
    });
}

std::string elencoBarre(const SezioneLetta& s) {
    std::ostringstream o;
    for (std::size_t i = 0; i < s.barre.size(); ++i)
        o << formattaC(" (%.2f, %.2f) %.2f cm2", s.barre[i].x, s.barre[i].y, s.aree[i]);
    return o.str();
}

// A bar of `s` at p of the area.
bool barraIn(const SezioneLetta& s, PuntoSez p, double area) {
    for (std::size_t j = 0; j < s.barre.size(); ++j)
        if (std::hypot(s.barre[j].x - p.x, s.barre[j].y - p.y) < kTolleranzaPosizione &&
            std::fabs(s.aree[j] - area) <= kTolleranzaArea * std::max(1.0, area))
            return true;
    return false;
}

// Each bar of `a` turned by t has a bar of `b` there, of its area, and the
// counts agree: the first that has none, or empty.
std::string barreTrasformate(const SezioneLetta& a, const SezioneLetta& b,
                             const std::function<PuntoSez(PuntoSez)>& t) {
    if (a.barre.size() != b.barre.size())
        return formattaC("%d barre contro %d", int(a.barre.size()), int(b.barre.size()));
    for (std::size_t i = 0; i < a.barre.size(); ++i) {
        const PuntoSez p = t(a.barre[i]);
        if (!barraIn(b, p, a.aree[i]))
            return formattaC("la barra (%.2f, %.2f) di %.2f cm2 non ha la sua gemella in (%.2f, %.2f)", a.barre[i].x,
                             a.barre[i].y, a.aree[i], p.x, p.y);
    }
    return {};
}

// The face at the outline's lowest (basso) or highest ordinate: that
// ordinate and the abscissae of its vertices, left to right.
std::vector<double> facciaEstrema(const std::vector<PuntoSez>& c, bool basso) {
    std::vector<double> v;
    if (c.empty()) return v;
    double y = c.front().y;
    for (const PuntoSez& p : c) y = basso ? std::min(y, p.y) : std::max(y, p.y);
    for (const PuntoSez& p : c)
        if (std::fabs(p.y - y) < kTolleranzaAsse) v.push_back(p.x);
    std::sort(v.begin(), v.end());
    v.push_back(y);
    return v;
}

bool stessaFaccia(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) >= kTolleranzaAsse) return false;
    return true;
}

// Another face stands at the bottom or at the top of the drawing (a turned
// square keeps its faces there: its design is compared).
bool facceSpostate(const SezioneLetta& a, const SezioneLetta& b) {
    return !stessaFaccia(facciaEstrema(a.contorno, true), facciaEstrema(b.contorno, true)) ||
           !stessaFaccia(facciaEstrema(a.contorno, false), facciaEstrema(b.contorno, false));
}

}  // namespace

void verificaGemelloTrasformato(Gemello g, const EsitoCalcolo& a, const EsitoCalcolo& b, std::vector<Violazione>& v) {
    const std::string nome = std::string("gemello ") + nomeGemello(g);
    // A beam's design takes its bottom and top faces at the lowest and the
    // highest vertices of the drawing: the shear's steel and the first
    // corner bars go there, the beam's least steel and its edge rules are
    // read there. Turned, other vertices stand there and the design is
    // another, with other bars and factors; the shear's steel may find no
    // room on the face now at the bottom (a flange's end: "Troppe barre su un
    // lato"), and the twin gives up where the job does not.
    if (g == Gemello::Ruotato && a.progetto && a.elemento == 1 && facceSpostate(a.prima, b.prima)) return;
    // Mirrored across a C's horizontal line or an L's diagonal, the faces at
    // the bottom and the top of the drawing take other bars: a beam's design
    // is another, as turned.
    const auto specchi = specchiGemello(a.prima.contorno);
    std::size_t specchio = 0;
    while (specchio < specchi.size() && !contornoTrasformato(a.prima.contorno, b.prima.contorno, specchi[specchio]))
        ++specchio;
    if (g == Gemello::Specchiato && a.progetto && a.elemento == 1 && specchio > 0) return;
    if (a.risultatiScritti != b.risultatiScritti) {
        viola(v, nome + ": risultati scritti per uno solo", a.risultatiScritti ? "solo l'originale" : "solo il gemello");
        return;
    }
    if (!a.risultatiScritti) return;
    const bool bordi = std::any_of(a.relazione.begin(), a.relazione.end(), [](const RigaLetta& r) {
        return r.testo.find("VERIFICA QUANTITA' ARMATURA LONG. NEI BORDI") != std::string::npos;
    });
    // A design's twin: the bars turned alike, then the factors they give.
    if (a.progetto) {
        const std::function<PuntoSez(PuntoSez)> t =
            g == Gemello::Specchiato && specchio < specchi.size() ? specchi[specchio] : ruotata;
        const std::string barre = barreTrasformate(a.dopo, b.dopo, t);
        if (!barre.empty()) {
            viola(v, nome + ": progetto con barre diverse",
                  barre + "\n    originale:" + elencoBarre(a.dopo) + "\n    gemello:" + elencoBarre(b.dopo));
            return;
        }
    }
    // The factors of the combinations both runs reached by the same kind of
    // check (a doubled axial force may pass an axial limit, whose ratio
    // stands for the factor without a search).
    const std::map<int, FattoreComb> fa = fattori(a), fb = fattori(b);
    for (const auto& [k, x] : fa) {
        const auto y = fb.find(k);
        if (y == fb.end() || y->second.tipo != x.tipo) continue;
        const double atteso = g == Gemello::Raddoppiato ? x.valore / 2 : x.valore;
        if (std::fabs(y->second.valore - atteso) >
            kTolleranzaFattoreAssoluta + kTolleranzaFattoreRelativa * std::fabs(atteso))
            viola(v, nome + ": fattore di sicurezza diverso",
                  formattaC("comb. %d (%s): %.4f l'originale, %.4f il gemello (atteso %.4f)", k, x.tipo.c_str(),
                            x.valore, y->second.valore, atteso));
    }
    if (g == Gemello::Raddoppiato) return;
    const bool sl = a.metodoCalcolo == 1;
    const RelazioneLetta la = leggiVerificheRelazione(a.relazione, sl), lb = leggiVerificheRelazione(b.relazione, sl);
    bool facce = false;  // a check of the faces a turn moves says otherwise
    for (std::size_t k = 0; k < la.esiti.size() && k < static_cast<std::size_t>(Verifica::Numero); ++k) {
        // The checks of a beam's top and bottom faces (the bottom steel at a
        // support, a seismic beam's edge bars and their ratios) take the
        // faces at the top and bottom of the drawing, which a turn moves.
        const auto x = static_cast<Verifica>(k);
        if (g == Gemello::Ruotato && (x == Verifica::ArmaturaInferioreTaglio || x == Verifica::BarreBordi ||
                                      (x == Verifica::ArmaturaLongitudinale && bordi))) {
            facce = facce || la.esiti[k] != lb.esiti[k];
            continue;
        }
        if (la.esiti[k] != lb.esiti[k] && la.esiti[k] != Esito::Nessuno && lb.esiti[k] != Esito::Nessuno)
            viola(v, nome + ": verifica con verdetto diverso",
                  std::string(nomeVerifica(static_cast<Verifica>(k))) + ": " + nomeEsito(la.esiti[k]) +
                      " l'originale, " + nomeEsito(lb.esiti[k]) + " il gemello");
    }
    const Bandiera ba = bandieraRelazione(a.relazione), bb = bandieraRelazione(b.relazione);
    if (ba != bb && !facce)
        viola(v, nome + ": verdetto finale diverso",
              std::string(nomeBandiera(ba)) + " l'originale, " + nomeBandiera(bb) + " il gemello");
}

void verificaAltraRicerca(const EsitoCalcolo& progetto, const EsitoCalcolo& verifica, std::vector<Violazione>& v) {
    const auto mostrata = [&progetto](int k) {
        return std::find(progetto.box.begin(), progetto.box.end(), k) != progetto.box.end();
    };
    if (mostrata(kChiaveInadattaTaglio) || mostrata(kChiaveInadattaSforzoSismico) || !progetto.risultatiScritti ||
        !verifica.risultatiScritti)
        return;
    const RelazioneLetta lp = leggiVerificheRelazione(progetto.relazione, true);
    const RelazioneLetta lv = leggiVerificheRelazione(verifica.relazione, true);
    for (std::size_t k = 0; k < lp.esiti.size() && k < static_cast<std::size_t>(Verifica::Numero); ++k) {
        const auto x = static_cast<Verifica>(k);
        if (x == Verifica::DimensioniSezione || x == Verifica::Eccentricita) continue;
        if (lp.esiti[k] == Esito::Positivo && lv.esiti[k] == Esito::Negativo)
            viola(v, "altra ricerca dello S.L.U.: verifica soddisfatta dal progetto e non dalla verifica",
                  formattaC("%s: progetto a %s, verifica a %s", nomeVerifica(x),
                            progetto.metodoSL == 1 ? "M/N costante" : "N costante",
                            verifica.metodoSL == 1 ? "M/N costante" : "N costante"));
    }
}

void verificaProgettoSimmetrico(const EsitoCalcolo& e, std::vector<Violazione>& v) {
    if (!e.progetto || !e.risultatiScritti || e.dopo.contorno.empty()) return;
    // A design given up put the job's own bars back.
    if (stesseBarre(e.prima, e.dopo)) return;
    const SezioneLetta& s = e.dopo;
    double xMin = s.contorno.front().x, xMax = xMin, yMin = s.contorno.front().y, yMax = yMin;
    for (const PuntoSez& p : s.contorno) {
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    }
    // The vertical centre line, then the horizontal one, each where the
    // loads map onto themselves across it.
    for (const bool verticale : {true, false}) {
        if (!(verticale ? e.carichiSimmetrici : e.carichiSimmetriciX)) continue;
        const double asse = verticale ? (xMin + xMax) / 2 : (yMin + yMax) / 2;
        const auto specchio = [asse, verticale](PuntoSez p) {
            return verticale ? PuntoSez{2 * asse - p.x, p.y} : PuntoSez{p.x, 2 * asse - p.y};
        };
        if (!contornoTrasformato(s.contorno, s.contorno, specchio)) continue;
        for (std::size_t i = 0; i < s.barre.size(); ++i) {
            if (!barraIn(s, specchio(s.barre[i]), s.aree[i])) {
                viola(v, "progetto simmetrico: barre non simmetriche",
                      formattaC("asse %s=%.2f: la barra (%.2f, %.2f) di %.2f cm2 non ha la sua simmetrica;",
                                verticale ? "x" : "y", asse, s.barre[i].x, s.barre[i].y, s.aree[i]) +
                          elencoBarre(s));
                break;
            }
        }
    }
}
