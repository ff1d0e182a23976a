// Bar layout of the automatic design: the steel of each side turned into bars
// in rows along the side or round a circle, and the job's bars rebuilt from
// the side tables with the stirrup-holder and tie-holder bars.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/CalcComm.h"
#include "engine/ProgettoComune.h"
#include "engine/RisulSez2.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Messaggi.h"
#include "model/ControlloContorno.h"
#include "model/Copriferro.h"
#include "model/Ferri.h"
#include "model/FerriRighe.h"
#include "model/FormaSez.h"
#include "model/Interferro.h"
#include "model/NumeriSezione.h"

unsigned char avvisoDisposizioneBarre = 0;

namespace {

using progetto::codiceNTC;
using progetto::distanza;
using progetto::meno;
using progetto::per;
using progetto::piu;

constexpr int kChiaveTroppeBarreLato = 20159;
constexpr int kChiaveTroppeBarreCerchio = 20160;
constexpr int kChiaveVerticiCoincidenti = 20166;
constexpr int kChiaveLatoCorto = 10351;
constexpr int kChiaveMassimoBarre = 20155;
constexpr int kChiaveParetoCorona = 31955;
// Bars of one side at most.
constexpr int kMaxBarreLato = 500;
// Least diameter of the bars of columns, and of any design bar (mm).
constexpr double kDiamMinColonne = 12.0;
constexpr double kDiamMinAssoluto = 6.0;
// A corner without a bar in a diameter list (cm).
constexpr double kSenzaFerro = 0.1;
constexpr double kFine = CalcComm::kFineTabella;
// Two diameters closer than this are the same (mm).
constexpr double kTolleranzaDiametro = 1e-6;
// Bars closer than this are one bar; a holder moves a side bar within kSpostaReggi (cm).
constexpr double kStessoFerro = 2.0;
constexpr double kSpostaReggi = 4.0;
// The least clear distance between bars of the Italian codes (cm).
constexpr double kInterferroMinimo = 2.0;
// The largest distance between the bars of a column's side (cm).
constexpr double kInterasseMaxCm = 30.0;
constexpr double kInterasseMaxSismicoCm = 25.0;
// Bars round a circle at least.
constexpr int kBarreMinimeCerchio = 6;
// Steel short of a side's by this much (cm2) is the side's.
constexpr double kTolleranzaArea = 1e-5;
// A row's end this near (cm) to the row of the face meeting its side stands on it.
constexpr double kTolleranzaSpigolo = 1e-6;
// A clear distance short of the least by this much (cm) is the least.
constexpr double kTolleranzaInterferro = 1e-9;
// A bar of an inner row this much (cm) nearer a face than the cover is at the cover.
constexpr double kTolleranzaCopriferro = 1e-6;

double area(double d) {
    return areaDaDiametro(d);
}


}  // namespace

bool CalcComm::latoSenzaBarre(int k) const {
    const FormaSez& f = *formaSez;
    const double l = spesMinBarre;
    const int st = sottoTipo;
    switch (tipoForma) {
        case TipoForma::Rettangolare:
            if (k == 2 || k == 4) return f.base < l && l <= f.altezza;
            if (k == 1 || k == 3) return f.altezza < l && l <= f.base;
            return false;
        case TipoForma::SezT:
            if (k == 3 || k == 5) return f.spessore < l;
            return k == 8 && f.base < l;
        case TipoForma::SezI:
            if (k == 5 || k == 7) return f.spessore < l;
            return (k == 1 || k == 11) && f.spessore2 < l;
        case TipoForma::SezC:
            return (k == 3 || k == 7) && f.spessore < l;
        case TipoForma::SezL:
        case TipoForma::SezV:
            if (k == 2) return f.base < l;
            return k == 5 && f.spessore2 < l;
        case TipoForma::TRovescia:
            if (st == 7 || st == 8) {
                if (k == 1 || k == 7) return f.spessore < l;
                return k == 4 && f.base < l;
            }
            if (st == 9 || st == 10) {
                if (k == 5) return f.spessore < l;
                return k == 2 && f.base < l;
            }
            if (st == 11 || st == 12) {
                if (k == 1) return f.spessore < l;
                return k == 4 && f.base < l;
            }
            if (st == 0) return (k == 1 || k == 5) && f.spessore < l;
            if (st == 2) return k == 4 && f.spessore < l;
            if (st == 4) return k == 1 && f.spessore < l;
            return false;
        default:
            return false;
    }
}

double CalcComm::diametroMinimoAmmesso() const {
    if (numDiametri <= 0) return 0.0;
    if (risultati->trave != 0 || diametri[0] >= kDiamMinColonne) return diametri[0];
    for (int i = 0; i < numDiametri; ++i)
        if (diametri[i] >= kDiamMinColonne) return diametri[i];
    return diametri[0];
}

void CalcComm::memorizzaLato(int k, const std::vector<double>& lista, int conta, double d1, double d2, double d) {
    const auto inizio = static_cast<std::size_t>(k - 1);
    const auto fine = static_cast<std::size_t>(fineLato(k));
    if (lista[0] != kSenzaFerro) {
        areaArmLato2[inizio] = area(d1);
        estremiLato[inizio] = tabLato[inizio][0];
    }
    if (lista[1] != kSenzaFerro) {
        areaArmLato2[fine] = area(d2);
        estremiLato[fine] = tabLato[inizio][1];
    }
    auto& aree = tabLato2[inizio];
    for (int m = 0; m < conta - 2 && m < kPuntiTabLato; ++m) aree[static_cast<std::size_t>(m)] = area(d);
}

int CalcComm::progettaLato(int k) {
    if (k < 1 || k > numLati || static_cast<std::size_t>(k) > tabLato.size()) {
        segnalaErrore(0, "Lato %d inesistente CalcComm::progettaLato()", k);
        return 0;
    }
    if (numDiametri <= 0) return 0;
    if (latoSenzaBarre(k)) return 1;
    if (tipoForma == TipoForma::Generica && distanza(vertici[k - 1], vertici[k]) < spesMinBarre)
        return soloFerriSpigolo(k);
    const auto inizio = static_cast<std::size_t>(k - 1);
    const auto fine = static_cast<std::size_t>(fineLato(k));
    const double d1Lato = diametroDaArea(areaArmLato2[inizio]);
    const double d2Lato = diametroDaArea(areaArmLato2[fine]);
    const bool colonna = risultati->trave == 0;
    const double dMin = diametroMinimoAmmesso();
    areaQuanto = area(dMin);
    const bool conInizio = latoConFerri[inizio] != 0, conFine = latoConFerri[fine] != 0;
    const double s = distanzaMinimaBarre();
    // A side whose first row holds not even the least bar between its
    // corners (the thin end of a flange) keeps its steel in its corner bars:
    // a bar of a further row would stand midway between the rows of the
    // faces that meet it, off both and closer to their bars than the least
    // clear distance.
    if ((conInizio || conFine) && nessunaBarraTraAngoli(k, d1Lato, d2Lato, dMin)) return soloAngoli(k, d1Lato, d2Lato);
    // Trial j (1-based) of the available diameters: its diameter, the corner
    // bars it leaves (they take its diameter when they are smaller, from the
    // second trial on) and the other bars the side's steel asks of it.
    struct Prova {
        double d, d1, d2;
        int n;
    };
    const auto prova = [&](int j, double d1, double d2) {
        double d = diametri[j - 1];
        if ((colonna && d < kDiamMinColonne) || d < kDiamMinAssoluto) d = dMin;
        double n1 = d1, n2 = d2;
        // A corner without a bar (the re-entrant corner of a flange) neither
        // sets the diameter the corners take nor counts in the side's steel:
        // a side and its mirror, run the other way, are laid alike.
        // Of two corner bars the larger: a side and its mirror, run the
        // other way, read the same one, and a trial between the two never
        // shrinks the larger, which the next side laid for its own steel.
        const double dRiferimento = conInizio && conFine ? std::max(d1, d2) : conFine ? d2 : d1;
        if (diamReggiStaffe == 0.0 || (j >= 2 && d > dRiferimento + kTolleranzaDiametro)) n1 = n2 = d;
        // A corner bar grows only where it keeps the least clear distance
        // from the corner bars next to it (the two of a flange's thin end).
        if (conInizio && n1 > d1 + kTolleranzaDiametro && !angoloCresce(static_cast<int>(inizio), n1, static_cast<int>(fine), n2))
            n1 = d1;
        if (conFine && n2 > d2 + kTolleranzaDiametro && !angoloCresce(static_cast<int>(fine), n2, static_cast<int>(inizio), n1))
            n2 = d2;
        d1 = n1;
        d2 = n2;
        const double angoli = (conInizio ? area(d1) : 0.0) + (conFine ? area(d2) : 0.0);
        const float u = static_cast<float>((areaArmLato[inizio] - angoli) / area(d));
        return Prova{d, d1, d2, u > 0.00001f ? static_cast<int>(u - 0.01f) + 1 : 0};
    };
    std::vector<double> lista(kPuntiTabLato, 0.0);
    const auto riempi = [&](const Prova& p, int n) {
        lista[0] = conInizio ? 0.1 * p.d1 : kSenzaFerro;
        lista[1] = conFine ? 0.1 * p.d2 : kSenzaFerro;
        for (int m = 2; m < n + 2; ++m) lista[static_cast<std::size_t>(m)] = 0.1 * p.d;
    };

    // The fewest bars first: for each count of bars between the corners,
    // from the least the spacing rules ask, the smallest diameter whose bars
    // carry the side's steel. The larger diameters are tried before a bar is
    // added, so a side is not filled with the smallest bars where fewer
    // larger ones give the steel in one row.
    const int nMinimo = ferriMinimiTraAngoli(k);
    for (int n = nMinimo; n + 2 <= kMaxBarreLato; ++n) {
        double c1 = d1Lato, c2 = d2Lato;
        bool trovata = false;
        Prova p{};
        for (int j = 1; j <= numDiametri && !trovata; ++j) {
            p = prova(j, c1, c2);
            c1 = p.d1;
            c2 = p.d2;
            trovata = p.n <= n;
        }
        if (!trovata) continue;
        if (!conInizio && !conFine && n == 0) return 1;
        int conta = n + 2;
        riempi(p, n);
        const int r = calcPosFerLatoProg(k, lista, conta, s, distanzaMinimaStrati(p.d));
        if (r == 0) return 0;
        if (r == 1) {
            memorizzaLato(k, lista, conta, p.d1, p.d2, p.d);
            return 1;
        }
        break;  // no fewer bars carry the steel, and these take more than a row
    }

    // More than a row: the smallest diameter whose bars fit in one row, else
    // the rows of the largest.
    double d1 = d1Lato, d2 = d2Lato;
    int conta = 2, r = 1;
    double d = dMin;
    for (int j = 1; j <= numDiametri; ++j) {
        const Prova p = prova(j, d1, d2);
        d = p.d;
        d1 = p.d1;
        d2 = p.d2;
        conta = p.n + 2;
        if (conta > kMaxBarreLato) {
            errore(kChiaveTroppeBarreLato);
            return 0;
        }
        riempi(p, p.n);
        if (!conInizio && !conFine && p.n == 0) return 1;
        r = calcPosFerLatoProg(k, lista, conta, s, distanzaMinimaStrati(d));
        if (r == 0) return 0;
        if (r == 1 || d >= diametri[numDiametri - 1] || j == numDiametri) break;
    }
    memorizzaLato(k, lista, conta, d1, d2, d);
    if (r == 5) {
        assFerri();
        errore(kChiaveTroppeBarreLato);
        return 0;
    }
    return 1;
}

// The least clear distance between bars side by side: the rules', and for
// the Italian codes never below 2 cm (the codes ask one diameter and 20 mm;
// the diameters are taken by ingombroFerri).
double CalcComm::distanzaMinimaBarre() const {
    return norma < kSogliaNormeAmericane ? std::max(distMinBarreLat, kInterferroMinimo) : distMinBarreLat;
}

// The clear distance between the rows of a side's bars of diameter d (mm):
// the rules' layer distance, for the Italian codes never below 2 cm, and
// never below the bars' diameter, the least clear distance the codes ask
// between any two bars (a second row 1 cm, or 2 cm under bars of 24 mm,
// behind the first failed the check of the bars it laid).
double CalcComm::distanzaMinimaStrati(double d) const {
    const double regole =
        norma < kSogliaNormeAmericane ? std::max(distMinBarreStrati, kInterferroMinimo) : distMinBarreStrati;
    return std::max(regole, 0.1 * d);
}

// A column's bars at most 25 cm apart under the seismic rules (the NTC codes
// with seismic analysis, and the seismic detailing of the others), 30 cm
// under the NTC codes otherwise; no limit for beams.
double CalcComm::passoMassimoPilastro() const {
    if (risultati->trave != 0) return 0.0;
    if (codiceNTC(norma)) return tipoAnalisi != 0 ? kInterasseMaxSismicoCm : kInterasseMaxCm;
    return dettagliSismici() ? kInterasseMaxSismicoCm : 0.0;
}

// The bars between the corners that the largest spacing of the code asks of
// side k.
int CalcComm::ferriMinimiTraAngoli(int k) const {
    const double passo = passoMassimoPilastro();
    if (!(passo > 0.0)) return 0;
    const double dMin = diametroMinimoAmmesso();
    const double l = distanza(vertici[k - 1], vertici[k]) - 2.0 * (copriferro + 0.05 * dMin);
    if (!(l > passo)) return 0;
    return static_cast<int>(std::ceil(l / passo - 1e-9)) - 1;
}

// A short side of a generic outline keeps its corner bars only, each layout
// raising them by one diameter step.
int CalcComm::soloFerriSpigolo(int k) {
    const auto inizio = static_cast<std::size_t>(k - 1);
    const auto fine = static_cast<std::size_t>(fineLato(k));
    double d1 = diametroDaArea(areaArmLato2[inizio]);
    double d2 = diametroDaArea(areaArmLato2[fine]);
    const bool colonna = risultati->trave == 0;
    const double dMin = diametroMinimoAmmesso();
    double d;
    int indice;
    if (diamReggiStaffe > 0.0) {
        d = diamReggiStaffe;
        indice = 0;
    } else {
        d = diametri[0];
        indice = numDiametri >= 2 ? 1 : 0;
    }
    if (colonna && d < kDiamMinColonne) d = dMin;
    bool cambiato = false;
    for (int passo = 0; passo < 20 && !cambiato; ++passo) {
        if (d1 < d - kTolleranzaDiametro) {
            d1 = d;
            cambiato = true;
        }
        if (d2 < d - kTolleranzaDiametro) {
            d2 = d;
            cambiato = true;
        }
        if (cambiato) break;
        d = diametri[indice];
        if (indice < numDiametri - 1) ++indice;
        if ((colonna && d < kDiamMinColonne) || d < kDiamMinAssoluto) d = dMin;
    }
    if (!cambiato && avvisoDisposizioneBarre == 1) {
        errore(kChiaveLatoCorto);
        avvisoDisposizioneBarre = 0;
        spesMinBarre *= 0.5;
    }
    std::vector<double> lista{0.1 * d1, 0.1 * d2};
    int conta = 2;
    calcPosFerLatoProg(k, lista, conta, distanzaMinimaBarre(), distMinBarreStrati);
    memorizzaLato(k, lista, conta, d1, d2, d);
    return 1;
}

bool CalcComm::centroAngolo(int c, double d, PuntoSez& centro) const {
    std::vector<PuntoSez> punti;
    if (!copriferroLati(copriferro + 0.05 * d, punti)) return false;
    // The inset point i is the inset of vertex i + 1.
    centro = punti[static_cast<std::size_t>((c + numLati - 1) % numLati)];
    return true;
}

double CalcComm::diametroAngolo(int c) const {
    const auto i = static_cast<std::size_t>(c);
    return latoConFerri[i] != 0 && areaArmLato2[i] > 0.01 ? diametroDaArea(areaArmLato2[i]) : 0.0;
}

bool CalcComm::angoloCresce(int c, double d, int compagno, double dCompagno) const {
    const double regole = std::min(distMinBarreLat, distMinBarreStrati);
    PuntoSez q;
    if (!centroAngolo(c, d, q)) return true;
    const auto discosto = [&](int e, double de) {
        PuntoSez p;
        if (!(de > 0.0) || e == c || !centroAngolo(e, de, p)) return true;
        const double netta = distanza(p, q) - 0.05 * (d + de);
        return netta >= interferroMinimo(0.1 * d, 0.1 * de, regole) - kTolleranzaNetta;
    };
    const int prima = (c + numLati - 1) % numLati, dopo = (c + 1) % numLati;
    const int altro = compagno == prima ? dopo : prima;
    const double dC = latoConFerri[static_cast<std::size_t>(compagno)] != 0 ? dCompagno : 0.0;
    return discosto(compagno, dC) && discosto(altro, diametroAngolo(altro));
}

bool CalcComm::nessunaBarraTraAngoli(int k, double d1, double d2, double d) const {
    const int inizio = k - 1, fine = fineLato(k);
    const bool conInizio = latoConFerri[static_cast<std::size_t>(inizio)] != 0;
    const bool conFine = latoConFerri[static_cast<std::size_t>(fine)] != 0;
    PuntoSez a, b;
    if (!centroAngolo(inizio, conInizio ? d1 : d, a) || !centroAngolo(fine, conFine ? d2 : d, b)) return false;
    const std::vector<double> lista{conInizio ? 0.1 * d1 : kSenzaFerro, conFine ? 0.1 * d2 : kSenzaFerro, 0.1 * d};
    return ingombroFerri(lista, 1, 3, distanzaMinimaBarre()) > distanza(a, b);
}

// The corner bars grow, both to one diameter, to the smallest that carries
// the side's steel, as far as they keep the least clear distance from each
// other and from the corner bars next to them; never smaller than they are.
// When none carries it the side keeps the largest that fits, and the design
// finds no more steel there.
int CalcComm::soloAngoli(int k, double d1, double d2) {
    const int inizio = k - 1, fine = fineLato(k);
    const bool conInizio = latoConFerri[static_cast<std::size_t>(inizio)] != 0;
    const bool conFine = latoConFerri[static_cast<std::size_t>(fine)] != 0;
    const double richiesta = areaArmLato[static_cast<std::size_t>(inizio)];
    const auto porta = [&](double a1, double a2) {
        return (conInizio ? area(a1) : 0.0) + (conFine ? area(a2) : 0.0) >= richiesta - kTolleranzaArea;
    };
    const bool colonna = risultati->trave == 0;
    const double dMin = diametroMinimoAmmesso();
    for (int j = 0; j < numDiametri && !porta(d1, d2); ++j) {
        double d = diametri[j];
        if ((colonna && d < kDiamMinColonne) || d < kDiamMinAssoluto) d = dMin;
        const double n1 = std::max(d1, d), n2 = std::max(d2, d);
        if (!(n1 > d1 + kTolleranzaDiametro || n2 > d2 + kTolleranzaDiametro)) continue;
        if ((conInizio && !angoloCresce(inizio, n1, fine, n2)) || (conFine && !angoloCresce(fine, n2, inizio, n1)))
            break;
        d1 = n1;
        d2 = n2;
    }
    std::vector<double> lista{conInizio ? 0.1 * d1 : kSenzaFerro, conFine ? 0.1 * d2 : kSenzaFerro};
    int conta = 2;
    if (calcPosFerLatoProg(k, lista, conta, distanzaMinimaBarre(), distMinBarreStrati) == 0) return 0;
    memorizzaLato(k, lista, conta, d1, d2, d1);
    return 1;
}

bool CalcComm::latoPieno(int k) const {
    const int inizio = k - 1, fine = fineLato(k);
    const double d1 = diametroAngolo(inizio), d2 = diametroAngolo(fine);
    if (!(d1 > 0.0 || d2 > 0.0) || numDiametri <= 0) return false;
    const double dMin = diametroMinimoAmmesso();
    if (!nessunaBarraTraAngoli(k, d1 > 0.0 ? d1 : dMin, d2 > 0.0 ? d2 : dMin, dMin)) return false;
    // The next diameter above the smaller corner bar, as soloAngoli grows them.
    const double minore = d1 > 0.0 && d2 > 0.0 ? std::min(d1, d2) : std::max(d1, d2);
    for (int j = 0; j < numDiametri; ++j) {
        const double d = diametri[j];
        if (!(d > minore + kTolleranzaDiametro)) continue;
        const double n1 = std::max(d1, d), n2 = std::max(d2, d);
        return !((d1 > 0.0 ? angoloCresce(inizio, n1, fine, d2 > 0.0 ? n2 : 0.0) : true) &&
                 (d2 > 0.0 ? angoloCresce(fine, n2, inizio, d1 > 0.0 ? n1 : 0.0) : true));
    }
    return true;
}

int CalcComm::latoVicinoPiuLungo(int k) const {
    const int prima = k == 1 ? numLati : k - 1, dopo = k == numLati ? 1 : k + 1;
    const auto lunghezza = [this](int l) { return distanza(vertici[l - 1], vertici[l]); };
    return lunghezza(dopo) > lunghezza(prima) ? dopo : prima;
}

double CalcComm::ingombroFerri(const std::vector<double>& lista, int a, int b, double s) const {
    if (a == b) return lista[static_cast<std::size_t>(a - 1)];
    double l = lista[static_cast<std::size_t>(a - 1)] / 2.0;
    for (int m = a + 1; m <= b; ++m) {
        const double dm = lista[static_cast<std::size_t>(m - 1)];
        if (dm > kSenzaFerro) l += massimo3(s, lista[static_cast<std::size_t>(m - 2)], dm) + dm;
    }
    return l;
}

bool CalcComm::copriferroLati(double dist, std::vector<PuntoSez>& punti) const {
    int m = 0;
    return calcCopriferro(tipoForma, dist, numVertici, numLati,
                          std::span<const PuntoSez>(vertici, static_cast<std::size_t>(numVertici)), m, punti) !=
               0 &&
           m >= numLati;
}

namespace {
// The end of a further row of a side, at p + sh, p the end of its first row
// at the corner where a face of direction lato meets it: when the end stands
// off that face's row (an obtuse corner: at a right angle it stands on it)
// and nearer than bisogno, it moves along the row (verso, into the side) to
// bisogno from the face's row, so that it keeps the least clear distance
// from any bar laid there.
PuntoSez rientroDaSpigolo(PuntoSez p, PuntoSez sh, PuntoSez lato, PuntoSez verso, double bisogno) {
    const double ll = std::hypot(lato.x, lato.y), lv = std::hypot(verso.x, verso.y);
    const PuntoSez fine = piu(p, sh);
    if (!(ll > 0.0) || !(lv > 0.0)) return fine;
    const PuntoSez dl{lato.x / ll, lato.y / ll}, u{verso.x / lv, verso.y / lv};
    const double scarto = sh.x * dl.y - sh.y * dl.x;
    const double passo = u.x * dl.y - u.y * dl.x;
    if (!(std::fabs(scarto) > kTolleranzaSpigolo) || !(std::fabs(scarto) < bisogno) || !(scarto * passo > 0.0))
        return fine;
    return piu(fine, per(u, (bisogno - std::fabs(scarto)) / std::fabs(passo)));
}
}  // namespace

int CalcComm::calcPosFerLatoProg(int k, std::vector<double>& lista, int& conta, double s, double t) {
    const PuntoSez a = vertici[k - 1], b = vertici[k];
    if (latoNullo(a, b)) {
        errore(kChiaveVerticiCoincidenti);
        return 0;
    }
    const double alfa = std::atan2(b.y - a.y, b.x - a.x);
    // Right-hand normal of the side: into the section for a clockwise contour.
    const PuntoSez normale{std::sin(alfa), -std::cos(alfa)};
    const int p = k == 1 ? numLati : k - 1;
    auto& slot = tabLato[static_cast<std::size_t>(k - 1)];
    const auto li = [&lista](int i) { return lista[static_cast<std::size_t>(i)]; };
    const double ripiego = conta >= 3 ? li(2) : std::max(li(0), li(1));
    std::vector<PuntoSez> punti;
    if (!copriferroLati(copriferro + (li(0) < 0.2 ? ripiego : li(0)) / 2.0, punti)) return 0;
    slot[0] = punti[static_cast<std::size_t>(p - 1)];
    if (!copriferroLati(copriferro + (li(1) < 0.2 ? ripiego : li(1)) / 2.0, punti)) return 0;
    slot[1] = punti[static_cast<std::size_t>(p)];
    int r = 1;
    if (conta >= 3) {
        const double ls = distanza(slot[0], slot[1]);
        const auto ultimoCheSta = [&](int primo) {
            for (int i = conta; i > primo; --i)
                if (ingombroFerri(lista, primo, i, s) <= ls) return i;
            return primo;
        };
        int i = ultimoCheSta(1);
        if (i < 2) i = 2;
        if (!copriferroLati(copriferro + li(i - 1) / 2.0, punti)) return 0;
        const PuntoSez p1 = punti[static_cast<std::size_t>(p - 1)], p2 = punti[static_cast<std::size_t>(p)];
        const PuntoSez tratto = meno(p2, p1);
        if (li(0) >= 0.2 || li(1) >= 0.2 || i < 4) {
            for (int m = 2; m < i; ++m) slot[static_cast<std::size_t>(m)] = piu(p1, per(tratto, (m - 1.0) / (i - 1)));
        } else {
            slot[2] = p1;
            slot[3] = p2;
            for (int m = 4; m < i; ++m) slot[static_cast<std::size_t>(m)] = piu(p1, per(tratto, (m - 3.0) / (i - 3)));
        }
        const PuntoSez passo = per(tratto, 1.0 / (i - 1));
        // The bars primo .. ultimo - 1 in a row moved off the first by spost.
        const auto fila = [&](int primo, int ultimo, double spost) {
            const PuntoSez sh = per(normale, spost);
            if (ultimo == primo + 1) {
                slot[static_cast<std::size_t>(primo)] = piu(piu(p1, per(tratto, 0.5)), sh);
                return;
            }
            // The row's ends, drawn in from an obtuse corner as far as a bar
            // on the row of the face that meets the side there needs.
            const double ritiro = 0.1 * diametri[numDiametri - 1];
            const double bisogno = li(ultimo - 1) / 2.0 + massimo3(s, li(ultimo - 1), ritiro) + ritiro / 2.0;
            const PuntoSez e1 = rientroDaSpigolo(p1, sh, meno(vertici[k - 1], vertici[k == 1 ? numLati - 1 : k - 2]),
                                                 tratto, bisogno);
            const PuntoSez e2 = rientroDaSpigolo(p2, sh, meno(vertici[k == numLati ? 1 : k + 1], vertici[k]),
                                                 per(tratto, -1.0), bisogno);
            // Ends that would pass each other stay at the corners.
            const bool rientra = (e2.x - e1.x) * tratto.x + (e2.y - e1.y) * tratto.y > 0.0;
            const PuntoSez q1 = rientra ? e1 : piu(p1, sh), q2 = rientra ? e2 : piu(p2, sh);
            slot[static_cast<std::size_t>(primo)] = q1;
            slot[static_cast<std::size_t>(primo + 1)] = q2;
            for (int m = primo + 2; m < ultimo; ++m) {
                if (t >= 2.0) {
                    slot[static_cast<std::size_t>(m)] =
                        piu(q1, per(meno(q2, q1), static_cast<double>(m - primo - 1) / (ultimo - primo - 1)));
                    continue;
                }
                const int n = m - primo - 1;  // 1st, 2nd, ...
                const PuntoSez q = n % 2 == 1 ? piu(p1, per(passo, (n + 1) / 2)) : meno(p2, per(passo, n / 2));
                slot[static_cast<std::size_t>(m)] = piu(q, sh);
            }
        };
        // A row that would leave the concrete, or come closer to a face than
        // the cover (rows far apart across a shallow section, the third row
        // of a box's wall against its hole), is not laid: the side holds the
        // rows before it, as when more than four rows are asked.
        const auto posa = [&](int primo, int ultimo, double spost) {
            fila(primo, ultimo, spost);
            for (int m = primo; m < ultimo; ++m)
                if (!barraNelCalcestruzzo(*formaSez, slot[static_cast<std::size_t>(m)],
                                          li(m) / 2.0 + copriferro - kTolleranzaCopriferro)) {
                    conta = primo;
                    r = 5;
                    return false;
                }
            return true;
        };
        if (i < conta) {
            r = 2;
            const int j = ultimoCheSta(i + 1);
            if (posa(i, j, t + li(j - 1)) && j < conta) {
                r = 3;
                const int k3 = ultimoCheSta(j + 1);
                if (posa(j, k3, 2.0 * (t + li(k3 - 1))) && k3 < conta) {
                    const int e = ultimoCheSta(k3 + 1);
                    if (e < conta) {
                        conta = k3;
                        r = 5;
                    } else {
                        posa(k3, conta, 3.0 * (t + li(e - 1)));
                    }
                }
            }
        }
    }
    slot[static_cast<std::size_t>(conta)] = {kFine, 0.0};
    return r;
}

// Six bars at least, and as many as the largest spacing of a column asks
// along the circle of their centres.
int CalcComm::ferriMinimiCerchio(double raggio) const {
    const double passo = passoMassimoPilastro();
    if (!(passo > 0.0)) return kBarreMinimeCerchio;
    const double n = std::ceil(2.0 * std::numbers::pi * raggio / passo - 1e-9);
    return n > kBarreMinimeCerchio ? static_cast<int>(std::min(n, 1e6)) : kBarreMinimeCerchio;
}

// The steel of a circle or ring laid round it: from the least admissible
// diameter up, the fewest bars of it that carry the steel (never fewer than
// the least count) on the circle of their centres at the cover; the first
// diameter whose bars stand at least the least clear distance apart, and at
// least one diameter, is laid. The clear distance is measured straight, chord
// less one diameter (2 r sin(pi / n) - d), as an engineer measures it between
// two bars; the length of arc 2 pi r / n - d would pass bars a hair closer.
// When no diameter fits, the bars already laid stay as they are: a design
// never lays bars closer than the code allows.
int CalcComm::progettaCerchio() {
    if (numDiametri <= 0 || areaArmLato.empty() || numFerri == nullptr) return 0;
    const double raggio = base;
    const double dMin = diametroMinimoAmmesso();
    const double s = distanzaMinimaBarre();
    const double richiesta = areaArmLato[0];
    // A ring's bars keep the cover from its hole too: the farthest point of
    // the hole from the centre is a vertex of its polygon (the vertices after
    // the outer contour's, the last going back to the first).
    double foro = 0.0;
    if (tipoForma == TipoForma::CircolareCava)
        for (int i = numLati + 1; i < numVertici - 1; ++i)
            foro = std::max(foro, std::hypot(vertici[i].x, vertici[i].y));
    double d = 0.0;
    int n = 0;
    // parete: the wall holds not even the least admissible bar.
    bool oltreMassimo = false, parete = false, primo = true;
    for (int j = 0; j < numDiametri && n == 0; ++j) {
        const double dj = diametri[j];
        if (dj < dMin - kTolleranzaDiametro) continue;
        const double r = raggio - copriferro - 0.05 * dj;
        // No circle of centres inside the section, or no room in the wall,
        // for this bar or a larger one.
        if (!(r > 0.0) || r - 0.05 * dj < foro + copriferro - kTolleranzaInterferro) {
            parete = primo && foro > 0.0;
            break;
        }
        primo = false;
        const double conta = std::max(static_cast<double>(ferriMinimiCerchio(r)),
                                      std::trunc(richiesta / area(dj) - 0.01) + 1.0);
        // The job holds 1000 bars: more are never laid.
        if (!(conta <= kMaxFerri)) {
            oltreMassimo = true;
            continue;
        }
        const int nj = static_cast<int>(conta);
        const double libero = 2.0 * r * std::sin(std::numbers::pi / nj) - 0.1 * dj;
        if (libero >= std::max(s, 0.1 * dj) - kTolleranzaInterferro) {
            d = dj;
            n = nj;
        }
    }
    if (n == 0) {
        disegnaFerri(coloreFerri);
        if (parete)
            errore(kChiaveParetoCorona, raggio - foro, dMin, copriferro, 2.0 * copriferro + 0.1 * dMin);
        else
            errore(oltreMassimo ? kChiaveMassimoBarre : kChiaveTroppeBarreCerchio);
        return 0;
    }
    areaQuanto = area(d);
    SlotFerri slot{std::span<PuntoSez>(posFerri, kMaxFerri), std::span<double>(areeFerri, kMaxFerri)};
    *numFerri = 0;
    const int posti = std::clamp(ferriSuCirconferenza(raggio, d, -n, copriferro, 0, slot), 0, kMaxFerri);
    *numFerri = posti;
    for (int i = 0; i < posti; ++i) areeFerri[i] = area(d);
    return 1;
}

namespace {
// A bar this close (cm) to the line through its side's corner bars belongs to that row.
constexpr double kScartoRiga = 1.0;
// A bar this close (cm) to a row's line stands on it.
constexpr double kSullaRiga = 1e-3;
// Two bars of a row this near (cm) to each other's mirror about its middle mirror each other.
constexpr double kScartoSpeculare = 1e-3;
// Two rows closer to parallel than this (sine of their angle) meet nowhere useful.
constexpr double kRigheParallele = 1e-6;
// A bar lies along a side when its foot on the side's line falls within the
// side, or this much (cm) beyond an end.
constexpr double kOltreLato = 1e-6;
}  // namespace

// The row of a side is the line through its corner bars as they end up (a
// corner may have grown since the side was laid out): a bar no larger than
// both corners lies on it, its cover then at least theirs. A larger bar, or a
// side without both corner bars, lies on the line at the cover plus its own
// radius from the side. False when the side has no length.
bool CalcComm::rigaDelLato(int l, double a, PuntoSez& a0, PuntoSez& a1) const {
    const auto k = static_cast<std::size_t>(l);
    const auto fine = static_cast<std::size_t>(fineLato(l + 1));
    // Corner bars of two diameters stand at two covers: the line through
    // them leans, and a bar between them would stand off the faces' line of
    // the row (a 12 mm bar midway between a 20 mm and a 12 mm corner of a
    // flange's underside, 4.76 cm from it where the 12 mm corner stands at
    // 4.56). The row is then the line at the cover plus the bar's radius.
    const bool angoli = latoConFerri[k] != 0 && latoConFerri[fine] != 0 && areaArmLato2[k] > 0.01 &&
                        areaArmLato2[fine] > 0.01 &&
                        std::fabs(diametroDaArea(areaArmLato2[k]) - diametroDaArea(areaArmLato2[fine])) <
                            kTolleranzaDiametro;
    a0 = estremiLato[k];
    a1 = estremiLato[fine];
    if (!angoli || a > std::min(areaArmLato2[k], areaArmLato2[fine]) + 1e-9) {
        // The line at the cover plus the bar's radius inside the side.
        const PuntoSez v0 = vertici[l], v1 = vertici[l + 1];
        const double lv = distanza(v0, v1);
        if (!(lv > 0.0)) return false;
        // The right-hand normal points into the section of the clockwise outer contour.
        const PuntoSez n{(v1.y - v0.y) / lv, -(v1.x - v0.x) / lv};
        const double c = copriferro + 0.05 * diametroDaArea(a);
        a0 = {v0.x + c * n.x, v0.y + c * n.y};
        a1 = {v1.x + c * n.x, v1.y + c * n.y};
    }
    return distanza(a0, a1) > 0.0;
}

namespace {
// Signed distance of p from the line a0 -> a1 (positive on its left) and the
// line's unit normal on that side.
double scartoDallaRiga(PuntoSez p, PuntoSez a0, PuntoSez a1, PuntoSez& n) {
    const double l = distanza(a0, a1);
    n = {-(a1.y - a0.y) / l, (a1.x - a0.x) / l};
    return (p.x - a0.x) * n.x + (p.y - a0.y) * n.y;
}
}  // namespace

// A bar laid for side l lies on that side's row, and on the row of every
// other side along which it stands within kScartoRiga of that row: a bar
// near a corner lies on both its sides' rows, each at the cover the rules
// ask. A bar at the corner of a stirrup (oltre) takes the rows of the sides
// that the stirrup's legs run along, beyond their ends too: the top corner
// of a tee's web stirrup lies on the top face's row and on the web's, the
// bottom corner of an angle's web stirrup on the bottom face's row and on
// the line of the web's face, so that a bar larger than the one the
// position was worked out for stays inside the stirrup. Two rows: their
// crossing; more: the side's own and the nearest other.
PuntoSez CalcComm::sulleRighe(int l, PuntoSez p, double a, bool oltre) const {
    struct Riga {
        PuntoSez a0, a1;
        double scarto;
    };
    std::vector<Riga> righe;
    // A stirrup's corner was worked out for the least diameter, and its far
    // end along a face by a length that takes a 1 cm bar at the cover: it may
    // stand between a face and that face's row by up to half the largest
    // diameter more (the 20 mm rows of a tee designed with 20 mm bars alone
    // stand 1.0 cm below the web stirrup's top corner, on the cover line).
    // A corner inside a row keeps the usual band: an inner stirrup's corner
    // near a face is not that face's.
    const double banda = oltre && numDiametri > 0 ? kScartoRiga + 0.05 * diametri[numDiametri - 1] : kScartoRiga;
    for (int m = 0; m < numLati; ++m) {
        PuntoSez a0, a1, n;
        if (!rigaDelLato(m, a, a0, a1)) continue;
        // Positive on the row's left: between the row and its face.
        const double scarto = scartoDallaRiga(p, a0, a1, n);
        if (!(std::fabs(scarto) < (scarto > 0.0 ? banda : kScartoRiga))) continue;
        if (m != l && !oltre) {
            // Along the side, not beyond its ends.
            const PuntoSez v0 = vertici[m], v1 = vertici[m + 1];
            const double lv = distanza(v0, v1);
            const double t = ((p.x - v0.x) * (v1.x - v0.x) + (p.y - v0.y) * (v1.y - v0.y)) / lv;
            if (t < -kOltreLato || t > lv + kOltreLato) continue;
        }
        const Riga r{a0, a1, scarto};
        if (m == l)
            righe.insert(righe.begin(), r);
        else
            righe.push_back(r);
    }
    if (righe.empty()) return p;
    const auto proietta = [&p](const Riga& r) {
        PuntoSez n;
        const double s = scartoDallaRiga(p, r.a0, r.a1, n);
        return PuntoSez{p.x - s * n.x, p.y - s * n.y};
    };
    if (righe.size() == 1) return proietta(righe[0]);
    // The side's own row (first when it holds the bar) and the nearest other.
    std::size_t altra = 1;
    for (std::size_t i = 2; i < righe.size(); ++i)
        if (std::fabs(righe[i].scarto) < std::fabs(righe[altra].scarto)) altra = i;
    const Riga& r1 = righe[0];
    const Riga& r2 = righe[altra];
    const PuntoSez d1 = meno(r1.a1, r1.a0), d2 = meno(r2.a1, r2.a0);
    const double croce = d1.x * d2.y - d1.y * d2.x;
    if (std::fabs(croce) < kRigheParallele * distanza(r1.a0, r1.a1) * distanza(r2.a0, r2.a1)) return proietta(r1);
    const PuntoSez w = meno(r2.a0, r1.a0);
    const double t = (w.x * d2.y - w.y * d2.x) / croce;
    return piu(r1.a0, per(d1, t));
}

PuntoSez CalcComm::dentroIlCopriferro(PuntoSez p, double a) const {
    const double c = copriferro + 0.05 * diametroDaArea(a);
    // Two passes: a bar moved off one face of a corner may still stand too
    // near the other.
    for (int passata = 0; passata < 2; ++passata)
        for (int m = 0; m < numLati; ++m) {
            const PuntoSez v0 = vertici[m], v1 = vertici[m + 1];
            const double lv = distanza(v0, v1);
            if (!(lv > 0.0)) continue;
            // The right-hand normal points into the section of the clockwise outer contour.
            const PuntoSez n{(v1.y - v0.y) / lv, -(v1.x - v0.x) / lv};
            const double t = ((p.x - v0.x) * (v1.x - v0.x) + (p.y - v0.y) * (v1.y - v0.y)) / lv;
            const double dentro = (p.x - v0.x) * n.x + (p.y - v0.y) * n.y;
            if (t < 0.0 || t > lv || !(dentro > -c) || !(dentro < c - kTolleranzaCopriferro)) continue;
            p = piu(p, per(n, c - dentro));
        }
    return p;
}

// A holder put at a stirrup's corner, or a side bar moved there, breaks the
// even spacing of the row it stands on: the bar next to it may come closer
// than the least clear distance. The side's own bars of that row are then
// spread again, the fewest in the shortest gaps, evenly in each gap between
// the bars that stay, as an engineer spaces the bars between the stirrup's
// legs. Nothing moves when the row keeps its gaps, or when no spread keeps
// them.
namespace {

// Free bars into gaps of the given lengths, one at a time into the gap whose
// bars stand farthest apart after it: how many each gap takes.
std::vector<int> spartizione(const std::vector<double>& luci, int liberi) {
    std::vector<int> quanti(luci.size(), 0);
    for (int b = 0; b < liberi; ++b) {
        std::size_t migliore = 0;
        double passo = -1.0;
        for (std::size_t g = 0; g < luci.size(); ++g) {
            const double p = luci[g] / (quanti[g] + 2);
            if (p > passo) {
                passo = p;
                migliore = g;
            }
        }
        ++quanti[migliore];
    }
    return quanti;
}

// The same as a mirror: each gap takes as many as its mirror, the middle gap
// (an odd count of gaps) any number of the same parity as the free bars; of
// the counts of the middle, the one whose closest bars stand farthest apart.
// Empty when the bars cannot be spread as a mirror (an odd count and no
// middle gap).
std::vector<int> spartizioneSpeculare(const std::vector<double>& luci, int liberi) {
    const std::size_t n = luci.size(), meta = n / 2;
    const bool centro = n % 2 == 1;
    std::vector<int> migliore;
    double passoMigliore = -1.0;
    for (int m = liberi % 2; m <= (centro ? liberi : 0); m += 2) {
        std::vector<int> quanti = spartizione(std::vector<double>(luci.begin(), luci.begin() + static_cast<std::ptrdiff_t>(meta)),
                                              (liberi - m) / 2);
        quanti.resize(n, m);
        for (std::size_t g = 0; g < meta; ++g) quanti[n - 1 - g] = quanti[g];
        double passo = 1e300;
        for (std::size_t g = 0; g < n; ++g) passo = std::min(passo, luci[g] / (quanti[g] + 1));
        if (passo > passoMigliore) {
            passoMigliore = passo;
            migliore = quanti;
        }
    }
    return migliore;
}

}  // namespace

void CalcComm::ridistribuisciRiga(int l, const std::vector<int>& latoBarra, int n, bool simmetrico) {
    PuntoSez a0, a1;
    const auto k = static_cast<std::size_t>(l);
    if (tabLato[k][2].x == kFine) return;
    const double aLato = tabLato2[k][0];
    if (!(aLato > 0.01) || !rigaDelLato(l, aLato, a0, a1)) return;
    const double lunghezza = distanza(a0, a1);
    struct Membro {
        double t;
        int i;
        bool libero;
    };
    std::vector<Membro> riga;
    for (int i = 0; i < n; ++i) {
        PuntoSez normale;
        const PuntoSez p = posFerri[i];
        // A bar of the side's own on the row moves; any other bar within a
        // centimetre of it stays, and the gaps are measured along the row.
        const double scarto = std::fabs(scartoDallaRiga(p, a0, a1, normale));
        const bool libero = latoBarra[static_cast<std::size_t>(i)] == l && scarto < kSullaRiga;
        if (!(scarto < kScartoRiga)) continue;
        const double t = ((p.x - a0.x) * (a1.x - a0.x) + (p.y - a0.y) * (a1.y - a0.y)) / lunghezza;
        if (t < -kScartoRiga || t > lunghezza + kScartoRiga) continue;
        riga.push_back({t, i, libero});
    }
    std::sort(riga.begin(), riga.end(), [](const Membro& x, const Membro& y) { return x.t < y.t; });
    if (riga.size() < 3 || riga.front().libero || riga.back().libero) return;
    const double regole = std::min(distMinBarreLat, distMinBarreStrati);
    const auto diametro = [this](int i) { return 0.1 * diametroDaArea(areeFerri[i]); };
    const auto distanti = [&](const std::vector<Membro>& r) {
        for (std::size_t m = 0; m + 1 < r.size(); ++m) {
            const double da = diametro(r[m].i), db = diametro(r[m + 1].i);
            if (r[m + 1].t - r[m].t - (da + db) / 2.0 < interferroMinimo(da, db, regole) - kTolleranzaNetta) return false;
        }
        return true;
    };
    if (distanti(riga)) return;
    // The gaps between the bars that stay, and how many free bars each takes.
    std::vector<std::size_t> fermi;
    for (std::size_t m = 0; m < riga.size(); ++m)
        if (!riga[m].libero) fermi.push_back(m);
    const auto liberi = static_cast<int>(riga.size() - fermi.size());
    std::vector<double> luci;
    for (std::size_t g = 0; g + 1 < fermi.size(); ++g) luci.push_back(riga[fermi[g + 1]].t - riga[fermi[g]].t);
    // The free bars in their order along the row, into the gaps in turn,
    // quanti[g] evenly in gap g.
    std::vector<int> ordineLiberi;
    for (const Membro& m : riga)
        if (m.libero) ordineLiberi.push_back(m.i);
    const auto spargi = [&](const std::vector<int>& quanti) {
        std::vector<Membro> nuova;
        std::size_t prossimo = 0;
        for (std::size_t g = 0; g + 1 < fermi.size(); ++g) {
            const double t0 = riga[fermi[g]].t, t1 = riga[fermi[g + 1]].t;
            nuova.push_back(riga[fermi[g]]);
            for (int j = 1; j <= quanti[g]; ++j)
                nuova.push_back({t0 + (t1 - t0) * j / (quanti[g] + 1), ordineLiberi[prossimo++], true});
        }
        nuova.push_back(riga[fermi.back()]);
        return nuova;
    };
    std::vector<int> quanti = spartizione(luci, liberi);
    // A row whose bars that stay mirror each other about its middle takes
    // its free bars as a mirror too, where their count and the clear
    // distance allow it: one at a time, a tie between two mirrored gaps went
    // to the first of them along the side, and the same job drawn mirrored
    // got the bars the other way round. In a symmetric job the mirror is
    // taken whenever it keeps the clear distance; in any other job when its
    // closest bars stand no closer than those of the spread one at a time.
    bool speculare = true;
    for (std::size_t g = 0; g < fermi.size() && speculare; ++g)
        speculare = std::fabs(riga[fermi[g]].t + riga[fermi[fermi.size() - 1 - g]].t - riga[fermi.front()].t -
                              riga[fermi.back()].t) < kScartoSpeculare;
    const auto passoMinimo = [&luci](const std::vector<int>& q) {
        double passo = 1e300;
        for (std::size_t g = 0; g < luci.size(); ++g) passo = std::min(passo, luci[g] / (q[g] + 1));
        return passo;
    };
    if (speculare && !std::equal(quanti.begin(), quanti.end(), quanti.rbegin()))
        if (const std::vector<int> q = spartizioneSpeculare(luci, liberi);
            !q.empty() && (simmetrico || passoMinimo(q) >= passoMinimo(quanti) - kScartoSpeculare) && distanti(spargi(q)))
            quanti = q;
    const std::vector<Membro> nuova = spargi(quanti);
    if (!distanti(nuova)) return;
    const PuntoSez u = per(meno(a1, a0), 1.0 / lunghezza);
    for (const Membro& m : nuova)
        if (m.libero) posFerri[m.i] = piu(a0, per(u, m.t));
}

int CalcComm::assFerri() {
    if (numFerri == nullptr) {
        segnalaErrore(0, "Sub Nferri=0  CalcComm::assFerri()");
        return 0;
    }
    std::vector<std::uint8_t> segno(kMaxFerri, 0);
    // The side each side bar was laid for; -1 for corners and holders.
    std::vector<int> latoBarra(kMaxFerri, -1);
    int n = 0;
    bool pieno = false;
    const auto aggiungi = [&](PuntoSez p, double a, std::uint8_t s) {
        if (n >= kMaxFerri) {
            pieno = true;
            return false;
        }
        posFerri[n] = p;
        areeFerri[n] = a;
        segno[static_cast<std::size_t>(n)] = s;
        latoBarra[static_cast<std::size_t>(n)] = -1;
        ++n;
        return true;
    };
    const auto piuVicino = [&](PuntoSez p, double& dist) {
        int indice = -1;
        dist = 1e6;
        for (int i = 0; i < n; ++i)
            if (const double d = distanza(p, posFerri[i]); d < dist) {
                dist = d;
                indice = i;
            }
        return indice;
    };
    for (int c = 0; c < numLati; ++c) {
        const auto k = static_cast<std::size_t>(c);
        if (latoConFerri[k] != 0 && std::fabs(areaArmLato2[k]) > 0.01)
            aggiungi(estremiLato[k], areaArmLato2[k], 1);
        else
            areaArmLato2[k] = 0.0;
    }
    estremiLato[static_cast<std::size_t>(numLati)] = estremiLato[0];
    *numFerri = n;
    for (int l = 0; l < numLati; ++l) {
        const auto k = static_cast<std::size_t>(l);
        valLato3[k] = 0.0;
        for (int m = 2; m < kPuntiTabLato && tabLato[k][static_cast<std::size_t>(m)].x != kFine; ++m) {
            const double a = tabLato2[k][static_cast<std::size_t>(m - 2)];
            if (a <= 0.01) continue;
            double dist;
            const PuntoSez p = sulleRighe(l, tabLato[k][static_cast<std::size_t>(m)], a, false);
            if (piuVicino(p, dist) >= 0 && dist < kStessoFerro) continue;
            if (aggiungi(p, a, 0)) {
                valLato3[k] += a;
                latoBarra[static_cast<std::size_t>(n - 1)] = l;
            }
        }
    }
    const double aReggi = area(diamReggiStaffe);
    // Every stored position of the sides, side by side.
    const auto ogniPosizione = [this](const auto& conte, const auto& posizioni, int massimo, const auto& fai) {
        for (int l = 0; l < numLati && l < kMaxLati; ++l) {
            const auto k = static_cast<std::size_t>(l);
            const int conta = std::min(static_cast<int>(conte[k]), massimo);
            for (int i = 0; i < conta; ++i)
                if (const PuntoSez p = posizioni[k][static_cast<std::size_t>(i)]; p.x != kPosizioneVuota) fai(k, p);
        }
    };
    // Holder bars, and the bars a holder position moves, lie on the rows of
    // the sides their stirrup's legs run along: the position was worked out
    // for the least diameter, and a larger bar moved there would lose cover
    // (a 20 mm corner bar of a tee 0.4 cm on its bottom face).
    // A holder is added only where it keeps the least clear distance from
    // every bar laid (one diameter, 2 cm and the rules'): a tie's corner 2 to
    // 4 cm from a bar already laid is held by that bar (the seismic ties of a
    // 40 x 40 column put a 12 mm holder at mid-side, 3.24 cm from the
    // centres of the bars beside it, under 2 cm clear).
    const double regole = std::min(distMinBarreLat, distMinBarreStrati);
    const auto discosto = [&](PuntoSez q, double a) {
        const double d = 0.1 * diametroDaArea(a);
        for (int i = 0; i < n; ++i) {
            const double di = 0.1 * diametroDaArea(areeFerri[i]);
            if (distanza(q, posFerri[i]) - (d + di) / 2.0 < interferroMinimo(d, di, regole) - kTolleranzaNetta)
                return false;
        }
        return true;
    };
    if (diamReggiStaffe > 0.01) {
        ogniPosizione(nFerriLato, posFerriProg, kMaxPosizioniLato, [&](std::size_t k, PuntoSez p) {
            double dist;
            const int v = piuVicino(p, dist);
            const int l = static_cast<int>(k);
            if (v >= 0 && (dist < kStessoFerro || (dist < kSpostaReggi && segno[static_cast<std::size_t>(v)] == 0))) {
                posFerri[v] = dentroIlCopriferro(sulleRighe(l, p, areeFerri[v], true), areeFerri[v]);
                segno[static_cast<std::size_t>(v)] = 1;
                latoBarra[static_cast<std::size_t>(v)] = -1;
                return;
            }
            const PuntoSez q = dentroIlCopriferro(sulleRighe(l, p, aReggi, true), aReggi);
            if (discosto(q, aReggi) && aggiungi(q, aReggi, 1)) valLato3[k] += aReggi;
        });
        ogniPosizione(nPosLegature, posLegature, kPosizioniLegature, [&](std::size_t k, PuntoSez p) {
            double dist;
            const PuntoSez q = dentroIlCopriferro(sulleRighe(static_cast<int>(k), p, aReggi, true), aReggi);
            piuVicino(q, dist);
            if (dist > distMinRSpi && discosto(q, aReggi) && aggiungi(q, aReggi, 1)) valLato3[k] += aReggi;
        });
    }
    const bool simmetrico = !specchiLavoro().empty();
    for (int l = 0; l < numLati; ++l) ridistribuisciRiga(l, latoBarra, n, simmetrico);
    *numFerri = n;
    if (pieno) {
        errore(kChiaveMassimoBarre);
        return 0;
    }
    return 1;
}
