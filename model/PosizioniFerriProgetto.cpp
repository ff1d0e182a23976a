/*
 * Computes the design positions of the longitudinal bars on each side of a section shape. The
 * outline is first inset by the cover plus half the first bar diameter. A rule per shape type then
 * spreads each side's requested count between inset corners and appends extra positions at ends,
 * junctions or stirrup legs. Posizionatore holds the shape, the inset corners and references to
 * the caller's count and position tables. Lato writes one side's positions in order and, on
 * closing, replaces that side's count with the number written. preparaCopriferro must succeed
 * before esegui runs.
 */
#include <cmath>

#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"
#include "model/Copriferro.h"
#include "model/LayoutFerriProgetto.h"
#include "model/StaffeMultiple.h"

namespace {

// The full web face is the height less two covers and this, cm.
constexpr double kRiduzioneFaccia = 1.0;
// The web rectangle of the inverted tee is widened by the cover distance less this, cm.
constexpr double kRiduzioneRettangoloAnima = 1.0;

// Point moved by l along dir; meno moves backwards.
PuntoSez piu(PuntoSez p, PuntoSez dir, double l) {
    return {p.x + l * dir.x, p.y + l * dir.y};
}
PuntoSez meno(PuntoSez p, PuntoSez dir, double l) {
    return piu(p, dir, -l);
}

// Unit direction from s to e; (1, 0) when they coincide exactly.
PuntoSez direzione(PuntoSez s, PuntoSez e) {
    const double dx = e.x - s.x;
    const double dy = e.y - s.y;
    const double t = (dx == 0.0 && dy == 0.0) ? 0.0 : std::atan2(dy, dx);
    return {std::cos(t), std::sin(t)};
}

double lunghezza(PuntoSez s, PuntoSez e) {
    return moduloVettore2D(e.x - s.x, e.y - s.y);
}

class Posizionatore;

// The positions of one side, written in order; closing sets its count.
class Lato {
  public:
    Lato(Posizionatore& p, int indice);
    void aggiungi(PuntoSez q);
    // n positions evenly between s and e, the ends excluded.
    void spargi(PuntoSez s, PuntoSez e, int n);
    void chiudi();

  private:
    Posizionatore& pos;
    int indice;
    // Index of the next position to write, and the count passed on closing.
    int scritti = 0;
};

class Posizionatore {
  public:
    Posizionatore(const DatiFormaSez& f, double copriferro, double d0, double dh, bool nonSovrapposte,
                  double spessMin, const StaffeProgetto& staffe, std::vector<int>& n,
                  std::vector<PosizioniLato>& tab)
        : f(f),
          copriferro(copriferro),
          d0(d0),
          dh(dh),
          nonSovrapposte(nonSovrapposte),
          spessMin(spessMin),
          st(staffe),
          nFerri(n),
          tabella(tab) {}

    bool preparaCopriferro();
    void esegui();

    int conteggio(int lato) const { return nFerri[lato]; }
    void scrivi(int lato, int k, PuntoSez p) {
        // Positions beyond the table's capacity are dropped; only the first overflow is reported.
        if (k < kMaxPosizioniLato) {
            tabella[lato][k] = p;
        } else if (!traboccato) {
            segnalaErrore(2, "posizioniFerriProgetto: piu' di %d posizioni sul lato %d", kMaxPosizioniLato,
                          lato);
            traboccato = true;
        }
    }
    // Counts are capped at the table's capacity, matching what scrivi kept.
    void imposta(int lato, int n) { nFerri[lato] = std::min(n, kMaxPosizioniLato); }

  private:
    PuntoSez C(int j) const { return c[j]; }
    // When the base or height stirrup count is one or more, the side spreads also take their two
    // end points.
    bool estremiAggiunti() const { return st.base >= 1 || st.altezza >= 1; }
    // Example: height 50, cover 3 gives 50 - 6 - 1 = 43 cm.
    double lunghezzaFaccia() const { return f.altezza - 2.0 * copriferro - kRiduzioneFaccia; }
    // The height less both thicknesses: where the junction position falls from the top end.
    double distanzaGiunzione() const { return f.altezza - f.spessore - f.spessore2; }
    // A thickness less two covers and the stirrup-holder diameter.
    double internoDi(double spessore) const { return spessore - 2.0 * copriferro - kCmPerMm * dh; }

    void spargiLato(int lato, PuntoSez s, PuntoSez e, bool conEstremi);
    void faccia(int lato, PuntoSez s, PuntoSez verso, bool giunzione, PuntoSez alto, PuntoSez basso);
    void gambe(Lato& l, int m, double lung, PuntoSez dir, bool spessore, bool ammesse);

    void rettangolo();
    void sezT();
    void sezI();
    void sezC();
    void sezL();
    void composta();
    void compostaAnima();

    const DatiFormaSez& f;
    double copriferro;
    double d0;
    double dh;
    bool nonSovrapposte;
    double spessMin;
    StaffeProgetto st;
    std::vector<int>& nFerri;
    std::vector<PosizioniLato>& tabella;
    std::vector<PuntoSez> c;  // Cj: the inset of outline point j; c[m] = c[0]
    bool traboccato = false;
};

Lato::Lato(Posizionatore& p, int indice) : pos(p), indice(indice) {}

void Lato::aggiungi(PuntoSez q) {
    pos.scrivi(indice, scritti++, q);
}

void Lato::spargi(PuntoSez s, PuntoSez e, int n) {
    const double l = lunghezza(s, e);
    const PuntoSez dir = direzione(s, e);
    // Example: n = 3 over a length of 40 places positions at 10, 20 and 30 from s.
    for (int k = 0; k < n; ++k) aggiungi(piu(s, dir, (k + 1) * l / (n + 1)));
}

void Lato::chiudi() {
    pos.imposta(indice, scritti);
}

bool Posizionatore::preparaCopriferro() {
    // The inset reaches the bar centre: the cover plus half of d0, which is given in mm.
    const double distanza = copriferro + 0.5 * kCmPerMm * d0;
    std::vector<PuntoSez> poligono;
    int m = 0;
    if (!calcCopriferro(f.tipoForma, distanza, f.numVertici, f.numLati, f.vertici, m, poligono)) return false;
    // The routine's point j is the inset of outline point j + 1: move its last point to the front.
    c.resize(m + 1);
    // The last point is rotated to the front. Example: m = 4 gives c = {P3, P0, P1, P2, P3}.
    c[0] = poligono[m - 1];
    for (int j = 1; j < m; ++j) c[j] = poligono[j - 1];
    c[m] = c[0];
    return true;
}

// Sides that the rules of the shape reach; 0 for a shape without rules.
int latiRichiesti(const DatiFormaSez& f) {
    switch (f.tipoForma) {
        case TipoForma::Rettangolare:
            return 4;
        case TipoForma::SezT:
        case TipoForma::SezC:
            return 8;
        case TipoForma::SezI:
            return 12;
        case TipoForma::SezL:
            return 6;
        case TipoForma::TRovescia:
            switch (f.sottoTipo) {
                case 7:
                case 8:
                    return 8;
                case 0:
                case 9:
                case 10:
                case 11:
                case 12:
                    return 6;
                case 2:
                case 4:
                    return 5;
                default:
                    return 4;
            }
        default:
            return 0;
    }
}

void Posizionatore::spargiLato(int lato, PuntoSez s, PuntoSez e, bool conEstremi) {
    Lato l(*this, lato);
    // The side's own count is spread between s and e, and the ends are then added if asked, so a
    // side can end with two positions more than requested.
    l.spargi(s, e, conteggio(lato));
    if (conEstremi) {
        l.aggiungi(s);
        l.aggiungi(e);
    }
    l.chiudi();
}

// A spread from s over the full web face towards `verso`, with the junction
// position (measured from the top end `alto` towards `basso`) first.
void Posizionatore::faccia(int lato, PuntoSez s, PuntoSez verso, bool giunzione, PuntoSez alto,
                           PuntoSez basso) {
    Lato l(*this, lato);
    if (giunzione) l.aggiungi(piu(alto, direzione(alto, basso), distanzaGiunzione()));
    l.spargi(s, piu(s, direzione(s, verso), lunghezzaFaccia()), conteggio(lato));
    l.chiudi();
}

void Posizionatore::esegui() {
    const int richiesti = latiRichiesti(f);
    // The rules index sides and inset corners up to the required count. The tables must have at
    // least that many sides, and the inset corners must outnumber it; otherwise the error is
    // reported and nothing is written.
    if (richiesti > static_cast<int>(nFerri.size()) || richiesti >= static_cast<int>(c.size())) {
        segnalaErrore(2, "posizioniFerriProgetto: la forma %d ha %d lati invece di %d", f.tipoForma,
                      static_cast<int>(nFerri.size()), richiesti);
        return;
    }
    switch (f.tipoForma) {
        case TipoForma::Rettangolare:
            rettangolo();
            break;
        case TipoForma::SezT:
            sezT();
            break;
        case TipoForma::SezI:
            sezI();
            break;
        case TipoForma::SezC:
            sezC();
            break;
        case TipoForma::SezL:
            sezL();
            break;
        case TipoForma::TRovescia:
            composta();
            break;
        default:
            break;
    }
}

void Posizionatore::rettangolo() {
    // Each side s is spread between inset corners s and s + 1, with no end positions.
    for (int s = 0; s < static_cast<int>(nFerri.size()); ++s) spargiLato(s, C(s), C(s + 1), false);
}

void Posizionatore::sezT() {
    const PuntoSez u = direzione(C(3), C(4));
    // Example: baseSup 100 and base 30 give w = 35, so side 3 starts and stops 35 in from corners
    // 3 and 4.
    const double w = (f.baseSup - f.base) / 2.0;
    spargiLato(7, C(0), C(7), false);
    // Sides 0 and 6 start at corners 0 and 7 and run the full face length towards corners 1 and 6.
    spargiLato(0, C(0), piu(C(0), direzione(C(0), C(1)), lunghezzaFaccia()), estremiAggiunti());
    spargiLato(3, piu(C(3), u, w), meno(C(4), u, w), false);
    spargiLato(6, C(7), piu(C(7), direzione(C(7), C(6)), lunghezzaFaccia()), estremiAggiunti());
}

void Posizionatore::sezI() {
    const PuntoSez u = direzione(C(0), C(11));
    const PuntoSez uSup = direzione(C(5), C(6));
    const double wi = (f.baseInf - f.base) / 2.0;
    const double ws = (f.baseSup - f.base) / 2.0;
    // Sides 11 and 5 are shortened by each flange's overhang. Sides 2 and 8 join those shortened
    // ends, offset along the lower direction u.
    spargiLato(11, piu(C(0), u, wi), meno(C(11), u, wi), false);
    spargiLato(5, piu(C(5), uSup, ws), meno(C(6), uSup, ws), false);
    spargiLato(2, piu(C(0), u, wi), piu(C(5), u, ws), estremiAggiunti());
    spargiLato(8, meno(C(11), u, wi), meno(C(6), u, ws), estremiAggiunti());
}

void Posizionatore::sezC() {
    const PuntoSez v = direzione(C(0), C(1));
    const PuntoSez u = direzione(C(1), C(2));
    // The inner span across the base thickness ends sides 7 and 1 and offsets side 4.
    const double t = internoDi(f.base);
    {
        Lato l(*this, 0);
        l.spargi(C(0), C(1), conteggio(0));
        // Side 0 gets two extra positions, set in from corners 0 and 1 by the lengths of sides 6-7
        // and 2-3.
        l.aggiungi(piu(C(0), v, lunghezza(C(6), C(7))));
        l.aggiungi(meno(C(1), v, lunghezza(C(2), C(3))));
        l.chiudi();
    }
    {
        Lato l(*this, 7);
        const PuntoSez fine = piu(C(0), direzione(C(0), C(7)), t);
        l.spargi(C(0), fine, conteggio(7));
        // The spread leaves out its ends, so the far end is added here; corner 0 itself is not.
        l.aggiungi(fine);
        l.chiudi();
    }
    spargiLato(4, piu(C(0), u, t), piu(C(1), u, t), false);
    {
        Lato l(*this, 1);
        const PuntoSez fine = piu(C(1), u, t);
        l.spargi(C(1), fine, conteggio(1));
        l.aggiungi(fine);
        l.chiudi();
    }
}

// A group of m stirrups over the length lung from C0 along dir: the legs of
// stirrups along the whole leg (m - 1 positions) or across its thickness (m,
// the last at the end of the length).
void Posizionatore::gambe(Lato& l, int m, double lung, PuntoSez dir, bool spessore, bool ammesse) {
    // With overlapping stirrups, a group of two or more takes one more division. Example: m = 3
    // with lung 60 becomes m = 4, giving legs at 15, 30 and 45; across the thickness there is also
    // one at 60.
    if (!nonSovrapposte && m >= 2) ++m;
    // A group of none, or one that staffeDelloSpessore does not admit, adds nothing.
    if (m < 1 || !ammesse) return;
    const int ultimo = spessore ? m : m - 1;
    for (int k = 1; k <= ultimo; ++k) l.aggiungi(piu(C(0), dir, k * lung / m));
}

void Posizionatore::sezL() {
    const PuntoSez u = direzione(C(0), C(5));
    const PuntoSez v = direzione(C(0), C(1));
    const double t1 = internoDi(f.base);
    const double t2 = internoDi(f.spessore2);
    // The four inner sides run between inset corners, sides 2 and 3 starting one inner thickness
    // in from corner 0.
    spargiLato(1, C(1), C(2), false);
    spargiLato(4, C(5), C(4), false);
    spargiLato(3, piu(C(0), v, t2), C(4), false);
    spargiLato(2, piu(C(0), u, t1), C(2), false);
    {
        Lato l(*this, 5);
        // Sides 5 and 0 take only stirrup legs, all measured from corner 0: first those along the
        // whole side, then those across the thickness.
        gambe(l, st.lunghezzaAli, lunghezza(C(0), C(5)), u, false, true);
        gambe(l, st.base, t1, u, true, staffeDelloSpessore(f, spessMin, false));
        l.chiudi();
    }
    {
        Lato l(*this, 0);
        gambe(l, st.altezza, lunghezza(C(0), C(1)), v, false, true);
        gambe(l, st.spessoreAli, t2, v, true, staffeDelloSpessore(f, spessMin, true));
        l.chiudi();
    }
}

void Posizionatore::composta() {
    // Variants 7-8, 9-10 and 11-12 differ only in whether some faces get their junction position.
    // Variants 6 and 13 are spread as rectangles, 0 to 5 use the stirrups of the web rectangle,
    // and any other writes nothing.
    const int var = f.sottoTipo;
    switch (var) {
        case 7:
        case 8: {
            const PuntoSez u = direzione(C(0), C(7));
            spargiLato(3, C(3), C(4), false);
            faccia(2, C(3), C(2), var == 7, C(3), C(2));
            faccia(4, C(4), C(5), var == 7, C(4), C(5));
            // Side 7 spans from baseSup in from corner 0 to baseInf short of corner 7, with both
            // ends.
            spargiLato(7, piu(C(0), u, f.baseSup), meno(C(7), u, f.baseInf), true);
            break;
        }
        case 9:
        case 10:
            spargiLato(1, C(1), C(2), false);
            faccia(0, C(0), C(1), true, C(1), C(0));
            spargiLato(5, C(0), meno(C(5), direzione(C(0), C(5)), f.baseInf), false);
            faccia(2, C(2), C(3), var == 9, C(2), C(3));
            break;
        case 11:
        case 12:
            spargiLato(3, C(3), C(4), false);
            faccia(2, C(3), C(2), var == 11, C(3), C(2));
            spargiLato(5, piu(C(0), direzione(C(0), C(5)), f.baseSup), C(5), false);
            faccia(4, C(5), C(4), true, C(4), C(5));
            break;
        case 6:
        case 13:
            rettangolo();
            break;
        default:
            if (var >= 0 && var <= 5) compostaAnima();
            break;
    }
}

// Variants 0 to 5: the legs of the inner stirrups of the web rectangle.
void Posizionatore::compostaAnima() {
    const auto& p = f.vertici;
    const int var = f.sottoTipo;
    // The same centre distance as the inset in preparaCopriferro.
    const double dc = copriferro + 0.5 * kCmPerMm * d0;
    const double allarga = dc - kRiduzioneRettangoloAnima;
    // u follows vertex edge 2-3 for variants 0 and 4 and edge 1-2 otherwise. r0, r1 and r2 are the
    // three points given to drawStaffeMultiple_, built from the outline's raw vertices, not the
    // inset corners.
    const PuntoSez u = (var == 0 || var == 4) ? direzione(p[2], p[3]) : direzione(p[1], p[2]);
    PuntoSez r0 = p[0];
    PuntoSez r1 = p[1];
    PuntoSez r2 = p[2];
    switch (var) {
        case 0:
            r0 = piu(p[0], u, f.baseSup - allarga);
            r1 = meno(p[2], u, allarga);
            r2 = piu(p[3], u, allarga);
            break;
        case 1:
            r0 = piu(p[0], u, f.baseSup);
            r1 = piu(p[1], u, f.baseSup);
            r2 = meno(p[2], u, f.baseInf);
            break;
        case 2:
            r2 = piu(p[2], u, allarga);
            break;
        case 3:
            r2 = meno(p[2], u, f.baseInf);
            break;
        case 4:
            r0 = piu(p[0], u, f.baseSup - allarga);
            r1 = meno(p[2], u, allarga);
            r2 = p[3];
            break;
        default:  // 5
            r0 = piu(p[0], u, f.baseSup);
            r1 = piu(p[1], u, f.baseSup);
            break;
    }
    // The stirrup routine returns positions per side; only its first four sides are copied, each
    // replacing that side's count.
    const PuntiPerLato punti =
        drawStaffeMultiple_(r0, r1, r2, d0, copriferro, nonSovrapposte ? 1 : 0, st.base, st.altezza);
    for (int lato = 0; lato < 4 && lato < static_cast<int>(nFerri.size()); ++lato) {
        Lato l(*this, lato);
        for (const PuntoSez& q : punti.lati[lato]) l.aggiungi(q);
        l.chiudi();
    }
}

}  // namespace

int posizioniFerriProgetto(const DatiFormaSez& forma, double copriferro, std::span<const double> diametri,
                           double diamReggiStaffe, int staffeNonSovrapposte, double spessMinStaffe,
                           std::vector<int>& nFerriLato, const StaffeProgetto& staffe,
                           std::vector<PosizioniLato>& posFerriProg) {
    // posFerriProg is reset to lati copies filled with kPosizioneVuota; a negative side count
    // gives empty tables.
    const std::size_t lati = static_cast<std::size_t>(std::max(0, forma.numLati));
    nFerriLato.resize(lati, 0);
    PosizioniLato vuoto;
    vuoto.fill({kPosizioneVuota, kPosizioneVuota});
    posFerriProg.assign(lati, vuoto);
    // Only the first diameter sets the inset and the stirrup geometry; with no diameters it is 0.
    const double d0 = diametri.empty() ? 0.0 : diametri[0];
    Posizionatore p(forma, copriferro, d0, diamReggiStaffe, staffeNonSovrapposte != 0, spessMinStaffe, staffe,
                    nFerriLato, posFerriProg);
    // Returns 0 when the cover polygon cannot be made, otherwise 1, even when esegui refused the
    // shape after a message.
    if (!p.preparaCopriferro()) return 0;
    p.esegui();
    return 1;
}
