// The transverse reinforcement of the section drawing: which stirrups, ties
// and pins each shape receives, their exploded details in a row to the right
// of the section, and the bar schedule they leave in the job.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "drawings/DisSez.h"
#include "drawings/FiguraOGL.h"
#include "drawings/QuotaOGL.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "model/FormaSez.h"

double DisSez::posaStaffa(Posa& s, int n, const PuntoSez* p, int iGancio) {
    Ingombro& b = s.dettaglio;
    if (disegnaStaffe) disegnaStaffa(s.x0, s.y0, n, p, iGancio, &b.xmin, &b.xmax, &b.ymin, &b.ymax, false, s.disegna);
    disegnaStaffa(s.X, s.y0, n, p, iGancio, &b.xmin, &b.xmax, &b.ymin, &b.ymax, false, false);
    // A stirrup that cannot be made (a side of no length) leaves its box empty.
    if (b.xmin > b.xmax) return -1.0;
    registraStaffa(n, p);
    const double X2 = s.X + (s.X - b.xmin) + 4 * altezzaTesto;
    const double L = disegnaStaffa(X2, s.y0, n, p, iGancio, &b.xmin, &b.xmax, &b.ymin, &b.ymax, true, s.disegna);
    if (s.aggiornaIngombro) {
        s.allargaEstremi(b.xmin, b.ymin);
        s.allargaEstremi(b.xmax, b.ymax);
    }
    return L;
}

void DisSez::marcaStaffa(Posa& s, int k, int pezzi, double L, double yEtichetta) {
    const Ingombro& b = s.dettaglio;
    const double xe = (b.xmin + b.xmax) / 2;
    etichettaStaffa(true, s.disegna, xe, yEtichetta, pezzi, L);
    if (s.aggiornaIngombro) s.allargaEstremi(xe, yEtichetta);
    s.X += (b.xmax - b.xmin) + 4 * altezzaTesto;
    distinta.pezziStaffe[std::size_t(k)] = pezzi;
    distinta.lunghezzaStaffe[std::size_t(k)] = L;
}

void DisSez::staffaSingola(Posa& s, int n, const PuntoSez* p, int iGancio, int k, bool sopra, double distanza) {
    if (n < 3) return;  // no closed stirrup has fewer sides
    const double L = posaStaffa(s, n, p, iGancio);
    if (L < 0.0) return;
    const double h = altezzaTesto;
    marcaStaffa(s, k, 1, L, sopra ? s.dettaglio.ymax + distanza * h : s.dettaglio.ymin - distanza * h);
}

void DisSez::serieStaffe(Posa& s, const PuntoSez* p, int nx, int ny, int k) {
    Ingombro& b = s.dettaglio;
    b.svuota();
    // The web's ties, or the angle's horizontal leg's (marks 2 and 3).
    regolaBase = k == 0 ? 0 : 2;
    regolaAlt = k == 0 ? 1 : 3;
    int n1 = 0, n2 = 0;
    double l1 = 0.0, l2 = 0.0;
    // The measuring pass always widens its own work box, also when the
    // drawing's extents are left alone: else a measure-only call would find
    // nothing to record.
    drawStaffeMultiple_(s.x0, s.y0, 4, p, nx, ny, disposizioneStaffe, s.X, &b.xmin, &b.xmax, &b.ymin, &b.ymax, true,
                        false, true, n1, l1, n2, l2);
    if (b.xmin > b.xmax) return;
    const double X2 = s.X + (s.X - b.xmin) + 4 * altezzaTesto;
    drawStaffeMultiple_(s.x0, s.y0, 4, p, nx, ny, disposizioneStaffe, X2, s.xmin, s.xmax, s.ymin, s.ymax, false,
                        s.disegna, s.aggiornaIngombro, n1, l1, n2, l2);
    distinta.pezziStaffe[std::size_t(k)] = n1;
    distinta.lunghezzaStaffe[std::size_t(k)] = l1;
    distinta.pezziStaffe[std::size_t(k + 1)] = n2;
    distinta.lunghezzaStaffe[std::size_t(k + 1)] = l2;
    s.X += (b.xmax - b.xmin) + 4 * altezzaTesto;
}

std::vector<int> DisSez::barreAttraversateDallaSerie(const PuntoSez* p, int nx, int ny) {
    std::vector<std::vector<PuntoSez>> serie;
    std::vector<std::vector<PuntoSez>>* registrate = staffeRegistrate;
    staffeRegistrate = &serie;
    Ingombro b;
    int n1 = 0, n2 = 0;
    double l1 = 0.0, l2 = 0.0;
    drawStaffeMultiple_(0.0, 0.0, 4, p, nx, ny, disposizioneStaffe, 0.0, &b.xmin, &b.xmax, &b.ymin, &b.ymax, false,
                        false, false, n1, l1, n2, l2);
    staffeRegistrate = registrate;
    std::vector<int> attraversate;
    barreNonCinte(serie, nullptr, &attraversate);
    return attraversate;
}

namespace {

// The rectangle p with its end p3-p0 moved t0 towards p1-p2 and that end t1
// towards p3-p0.
std::array<PuntoSez, 5> rettangoloAccorciato(const PuntoSez* p, double t0, double t1) {
    const double dx = p[1].x - p[0].x, dy = p[1].y - p[0].y, l = std::hypot(dx, dy);
    const double ux = dx / l, uy = dy / l;
    std::array<PuntoSez, 5> q{p[0], p[1], p[2], p[3], p[0]};
    q[0] = {p[0].x + t0 * ux, p[0].y + t0 * uy};
    q[3] = {p[3].x + t0 * ux, p[3].y + t0 * uy};
    q[1] = {p[1].x - t1 * ux, p[1].y - t1 * uy};
    q[2] = {p[2].x - t1 * ux, p[2].y - t1 * uy};
    q[4] = q[0];
    return q;
}

}  // namespace

void DisSez::serieStaffeAnima(Posa& s, const PuntoSez* p, double ala0, double ala1) {
    std::vector<int> attraversate = barreAttraversateDallaSerie(p, nStaffeBase, nStaffeAlt);
    if (attraversate.empty() || posFerri == nullptr || areeFerri == nullptr) {
        serieStaffe(s, p, nStaffeBase, nStaffeAlt, 0);
        return;
    }
    // Where each end may stand: its own place, or just round a bar within
    // the flange it runs into (the bar set against the stirrup's inner face).
    const double dx = p[1].x - p[0].x, dy = p[1].y - p[0].y, l = std::hypot(dx, dy);
    const double ux = dx / l, uy = dy / l;
    std::vector<double> fine0{0.0}, fine1{0.0};
    for (int j = 0; j < numFerri; ++j) {
        const double rb = raggioCmDaArea(areeFerri[j]);
        const double d0 = (posFerri[j].x - p[0].x) * ux + (posFerri[j].y - p[0].y) * uy;
        const double d1 = -((posFerri[j].x - p[1].x) * ux + (posFerri[j].y - p[1].y) * uy);
        if (const double t = d0 - rb - copriferro; t > 0.0 && t <= ala0) fine0.push_back(t);
        if (const double t = d1 - rb - copriferro; t > 0.0 && t <= ala1) fine1.push_back(t);
    }
    std::sort(fine0.begin(), fine0.end());
    std::sort(fine1.begin(), fine1.end());
    double meglio = -1.0;
    std::array<PuntoSez, 5> scelto{};
    // The bars every height tried runs through: those in the way of all.
    std::vector<int> sempre = attraversate;
    for (const double t0 : fine0)
        for (const double t1 : fine1) {
            if (meglio >= 0.0 && t0 + t1 >= meglio) continue;
            const std::array<PuntoSez, 5> q = rettangoloAccorciato(p, t0, t1);
            const std::vector<int> qui = barreAttraversateDallaSerie(q.data(), nStaffeBase, nStaffeAlt);
            if (!qui.empty()) {
                std::erase_if(sempre, [&qui](int j) { return std::find(qui.begin(), qui.end(), j) == qui.end(); });
                continue;
            }
            meglio = t0 + t1;
            scelto = q;
        }
    if (meglio < 0.0) {
        // Where no bar is in the way of every height, each height has some
        // of those the full height runs through in its way.
        barreSenzaStaffaAnima = sempre.empty() ? attraversate : sempre;
        return;
    }
    serieStaffe(s, scelto.data(), nStaffeBase, nStaffeAlt, 0);
}

void DisSez::serieLegature(Posa& s, const PuntoSez* p, int nb, int na, double db, double da, int k,
                           bool nelDettaglio) {
    Ingombro& b = s.dettaglio;
    b.svuota();
    // The web's ties, or the angle's horizontal leg's (marks 2 and 3).
    regolaBase = k == 0 ? 0 : 2;
    regolaAlt = k == 0 ? 1 : 3;
    int n1 = 0, n2 = 0;
    double l1 = 0.0, l2 = 0.0;
    drawSpillMultiple(s.x0, s.y0, 4, p, nb, na, db, da, s.X, &b.xmin, &b.xmax, &b.ymin, &b.ymax, true, false, true, n1,
                      l1, n2, l2);
    if (b.xmin > b.xmax) return;
    const double X2 = s.X + (s.X - b.xmin) + 4 * altezzaTesto;
    if (nelDettaglio) {
        // The drawn row joins the measured one in the detail box, which then
        // both places the next detail and widens the drawing's extents.
        drawSpillMultiple(s.x0, s.y0, 4, p, nb, na, db, da, X2, &b.xmin, &b.xmax, &b.ymin, &b.ymax, false, s.disegna,
                          s.aggiornaIngombro, n1, l1, n2, l2);
        if (s.aggiornaIngombro) {
            s.allargaEstremi(b.xmin, b.ymin);
            s.allargaEstremi(b.xmax, b.ymax);
        }
        s.X += (b.xmax - b.xmin) + 4 * altezzaTesto;
    } else {
        drawSpillMultiple(s.x0, s.y0, 4, p, nb, na, db, da, X2, s.xmin, s.xmax, s.ymin, s.ymax, false, s.disegna,
                          s.aggiornaIngombro, n1, l1, n2, l2);
    }
    distinta.pezziLegature[std::size_t(k)] = n1;
    distinta.lunghezzaLegature[std::size_t(k)] = l1;
    distinta.pezziLegature[std::size_t(k + 1)] = n2;
    distinta.lunghezzaLegature[std::size_t(k + 1)] = l2;
}

// Stirrups, ties and pins by the section's shape, each drawn in the section
// and again as an exploded detail in a row to the right of it; the pieces and
// lengths of every mark go to the job's bar schedule.
int DisSez::disegnaArmatureTrasversali(double x0, double y0, double larghezza, double altezza, double* xmin,
                                       double* xmax, double* ymin, double* ymax, bool disegna,
                                       bool aggiornaIngombro) {
    (void)larghezza;
    (void)altezza;
    if (quote != nullptr) {
        linee->setLayerCorrente(nomeLayer(2));
        archi->setLayerCorrente(nomeLayer(2));
        quote->setLayerCorrente(nomeLayer(4));
    }
    const double h = altezzaTesto;
    Posa s;
    s.x0 = x0;
    s.y0 = y0;
    s.xmin = xmin;
    s.xmax = xmax;
    s.ymin = ymin;
    s.ymax = ymax;
    s.disegna = disegna;
    s.aggiornaIngombro = aggiornaIngombro;
    const int nv = forma->numVertici;
    for (int i = 0; i < nv; ++i) s.dettaglio.xmax = std::max(s.dettaglio.xmax, forma->vertici[std::size_t(i)].x + x0);
    s.X = s.dettaglio.xmax;
    distinta = DistintaBarre{};
    legaturePosate.clear();
    staffePosate.clear();
    barreFuoriStaffe.clear();
    barreAttraversate.clear();
    barreSenzaStaffaAnima.clear();
    staffeRegistrate = &staffePosate;

    std::vector<PuntoSez> contorno(std::size_t(std::max(nv, 1)));
    for (int i = 0; i < nv; ++i) contorno[std::size_t(i)] = forma->vertici[std::size_t(i)];
    // A stirrup along the outer contour reads its sides up to the closing
    // vertex: a side count the list does not hold draws no such stirrup.
    const int lati = forma->numLati < nv ? forma->numLati : 0;
    switch (forma->tipoForma) {
        case TipoForma::Generica:
            if (nStaffeBase > 0 || nStaffeAlt > 0 || nStaffeLargAli > 0 || nStaffeSpesAli > 0)
                staffaSingola(s, lati, contorno.data(), 2, 0, true, 3.5);
            break;
        // The one stirrup of these shapes follows the outline whatever the
        // counts say, but only on a section that has stirrups: the drawing
        // never shows a hoop the calculation did not count.
        case TipoForma::RettangolareCava:
        case TipoForma::CircolareCava:
        case TipoForma::PoligonaleCava:
            if (!senzaStaffe) staffaSingola(s, lati, contorno.data(), 2, 0, true, 3.5);
            break;
        case TipoForma::Circolare:
        case TipoForma::Poligonale:
            if (!senzaStaffe) staffaSingola(s, nv - 1, contorno.data(), 2, 0, true, 3.5);
            break;
        case TipoForma::Trapezoidale:
            // Both bases and the height must take a stirrup, as the shear
            // check counts its legs only then.
            if (!senzaStaffe && forma->baseSup >= spessMinStaffe && forma->baseInf >= spessMinStaffe &&
                forma->altezza >= spessMinStaffe)
                staffaSingola(s, nv - 1, contorno.data(), 2, 0, true, 3.5);
            break;
        case TipoForma::Rettangolare: {
            // The series run on the four corners and the closing repeat.
            if (nv != 5) {
                segnalaErrore(0, "%s", caricaStringa(kChiaveContornoNonValido).c_str());
                break;
            }
            std::vector<PuntoSez> legature(contorno);
            if (forma->base >= spessMinStaffe && forma->altezza >= spessMinStaffe && (nStaffeBase > 0 || nStaffeAlt > 0))
                serieStaffe(s, contorno.data(), nStaffeBase, nStaffeAlt, 0);
            serieLegature(s, legature.data(), nSpillBase, nSpillAlt, distSpillBase, distSpillAlt, 0);
            break;
        }
        case TipoForma::SezT:
        case TipoForma::SezI:
        case TipoForma::SezC:
        case TipoForma::SezL:
            disponiFlangiata(s);
            break;
        case TipoForma::SezV:
            disponiSezV(s);
            break;
        case TipoForma::TRovescia:
            disponiTRovescia(s);
            break;
        default:
            segnalaErrore(0, "Forma sezione non definita");
            break;
    }

    staffeRegistrate = nullptr;
    // What the stirrups laid leave unheld, or run through.
    barreNonCinte(staffePosate, &barreFuoriStaffe, &barreAttraversate);

    if (aggiornaIngombro) *xmax += 4 * h;
    if (distintaLavoro != nullptr) {
        distintaLavoro->pezzi1 = distinta.pezziStaffe;
        distintaLavoro->lunghezza1 = distinta.lunghezzaStaffe;
        distintaLavoro->pezzi2 = distinta.pezziLegature;
        distintaLavoro->lunghezza2 = distinta.lunghezzaLegature;
    }
    return 1;
}
