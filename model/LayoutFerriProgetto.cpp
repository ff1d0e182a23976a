/*
 * Works out how many bars each side of the outer contour gets from the stirrup legs of a design.
 * latiConFerri marks the sides that may carry bars. ferriPerLato fills the counts. For most shapes
 * it puts the height-stirrup legs minus one on the sides that latiStaffe gives for the height, and
 * the base legs minus one on the sides it gives for the base. The L shape instead adds up the legs
 * crossing each side in ferriPerLatoL. Stirrups count only when staffeDelloSpessore finds the
 * section thick enough.
 */
#include "model/LayoutFerriProgetto.h"

#include <algorithm>

namespace {

// Sides of the outer contour that carry no bars, by shape and variant.
std::vector<int> latiSenzaFerri(const DatiFormaSez& f) {
    // Shapes and subtypes not listed leave every side able to carry bars.
    switch (f.tipoForma) {
        case TipoForma::SezT:
            return {1, 6};
        case TipoForma::SezI:
            return {2, 3, 8, 9};
        case TipoForma::SezC:
            return {4, 5};
        case TipoForma::TRovescia:
            switch (f.sottoTipo) {
                case 7:
                case 8:
                    return {2, 5};
                case 9:
                case 10:
                    return {3};
                case 11:
                case 12:
                    return {2};
                default:
                    return {};
            }
        default:
            return {};
    }
}

struct LatiStaffe {
    std::vector<int> conAltezza;  // sides that get c - 1
    std::vector<int> conBase;     // sides that get b - 1
};

// Sides that hold the legs of the height and of the base stirrups.
LatiStaffe latiStaffe(const DatiFormaSez& f) {
    // Side numbers depend on the shape and, for TRovescia, on sottoTipo; other shapes get no
    // stirrup sides.
    switch (f.tipoForma) {
        case TipoForma::Rettangolare:
            return {{0, 2}, {1, 3}};
        case TipoForma::SezT:
            return {{0, 6}, {3, 7}};
        case TipoForma::SezI:
            return {{2, 8}, {5, 11}};
        case TipoForma::SezC:
            return {{0, 4}, {1, 7}};
        case TipoForma::TRovescia:
            switch (f.sottoTipo) {
                case 7:
                case 8:
                    return {{2, 4}, {3, 7}};
                case 9:
                case 10:
                    return {{0, 2}, {1, 5}};
                case 11:
                case 12:
                    return {{2, 4}, {3, 5}};
                case 0:
                    return {{0, 4}, {2, 5}};
                case 2:
                case 4:
                    return {{0, 3}, {2, 4}};
                default:  // 1, 3, 5, 6, 13
                    return {{0, 2}, {1, 3}};
            }
        default:
            return {};
    }
}

bool haRegole(int tipo) {
    switch (tipo) {
        case TipoForma::Rettangolare:
        case TipoForma::SezT:
        case TipoForma::SezI:
        case TipoForma::SezC:
        case TipoForma::SezL:
        case TipoForma::TRovescia:
            return true;
        default:
            return false;
    }
}

// Side numbers outside the vector are ignored, so a table entry beyond numLati has no effect.
void impostaSeEsiste(std::vector<int>& n, int lato, int valore) {
    if (lato >= 0 && lato < static_cast<int>(n.size())) n[lato] = valore;
}

// The angle: each side collects the legs of the stirrups that cross it.
void ferriPerLatoL(const StaffeProgetto& s, bool b, bool c, bool f1, bool f2, std::vector<int>& n) {
    const int vb = b ? s.base : 0;
    const int vc = c ? s.altezza : 0;
    const int vf1 = f1 ? s.lunghezzaAli : 0;
    const int vf2 = f2 ? s.spessoreAli : 0;
    // Side 0 takes the legs of the height and flange-thickness stirrups together: altezza 3 and
    // spessoreAli 2 give 3 + 2 - 1 = 4.
    if (c || f2) impostaSeEsiste(n, 0, vc + vf2 - 1);
    if (b) impostaSeEsiste(n, 1, vb - 1);
    if (c) impostaSeEsiste(n, 2, vc - 1);
    if (f1) impostaSeEsiste(n, 3, vf1 - 1);
    if (f2) impostaSeEsiste(n, 4, vf2 - 1);
    // Side 5 likewise joins the base and flange-length legs: base 2 and lunghezzaAli 4 give 5.
    if (b || f1) impostaSeEsiste(n, 5, vb + vf1 - 1);
}

}  // namespace

bool staffeDelloSpessore(const DatiFormaSez& f, double spessMinStaffe, bool ali) {
    // The comparison uses >=, so a thickness equal to spessMinStaffe passes.
    return ali ? f.spessore2 >= spessMinStaffe && f.baseInf >= spessMinStaffe
               : f.base >= spessMinStaffe && f.altezza >= spessMinStaffe;
}

std::vector<int> latiConFerri(const DatiFormaSez& forma) {
    // A negative numLati gives an empty vector.
    std::vector<int> flag(std::max(0, forma.numLati), 1);
    for (int lato : latiSenzaFerri(forma)) impostaSeEsiste(flag, lato, 0);
    return flag;
}

void ferriPerLato(const DatiFormaSez& forma, double spessMinStaffe, int staffeNonSovrapposte,
                  const StaffeProgetto& staffe, std::vector<int>& nFerriLato) {
    // resize sets only the entries it adds to 0; the fill below, done after the shape check,
    // zeroes every side.
    nFerriLato.resize(std::max(0, forma.numLati), 0);
    if (!haRegole(forma.tipoForma)) return;
    const bool anima = staffeDelloSpessore(forma, spessMinStaffe, false);
    const bool ali = forma.tipoForma == TipoForma::SezL && staffeDelloSpessore(forma, spessMinStaffe, true);
    // A stirrup direction counts only with at least one leg and a thick enough web.
    const bool b = staffe.base >= 1 && anima;
    const bool c = staffe.altezza >= 1 && anima;
    const bool f1 = staffe.lunghezzaAli >= 1 && ali;
    const bool f2 = staffe.spessoreAli >= 1 && ali;

    std::fill(nFerriLato.begin(), nFerriLato.end(), 0);
    if (forma.tipoForma == TipoForma::SezL) {
        ferriPerLatoL(staffe, b, c, f1, f2, nFerriLato);
    } else {
        const LatiStaffe lati = latiStaffe(forma);
        if (c) {
            // For example, altezza 4 puts 3 bars on each height side.
            for (int lato : lati.conAltezza) impostaSeEsiste(nFerriLato, lato, staffe.altezza - 1);
        }
        if (b) {
            for (int lato : lati.conBase) impostaSeEsiste(nFerriLato, lato, staffe.base - 1);
        }
    }
    // When the value is 0, one bar is added to each side that has any; a count of 3 becomes 4, and
    // sides with none stay at 0.
    if (staffeNonSovrapposte == 0) {
        for (int& n : nFerriLato) {
            if (n != 0) ++n;
        }
    }
}
