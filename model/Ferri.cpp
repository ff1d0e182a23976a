/*
 * Keeps the list of bar centres and areas in lists of fixed room, with its file record, copy,
 * comparison, rotation and translation. Only the first numFerri slots of posizioni and aree count.
 * leggi reads into local buffers and commits only once the whole list has arrived.
 */
#include "model/Ferri.h"

#include <algorithm>
#include <numbers>

#include "model/ControlloConteggio.h"
#include "model/FormaSez.h"
#include "model/GeometriaContorno.h"

namespace {

constexpr int kChiaveFerriNonValidi = 21610;
constexpr double kRadiantiPerGrado = std::numbers::pi / 180.0;

}  // namespace

// Owner and drawing device come from the outline when one is given and are null otherwise; both
// lists get kMaxFerri slots here, so they exist when inizializza runs.
Ferri::Ferri(FormaSez* forma, double* copriferroRegole, int* diamMaggiori, unsigned char* vediNumBarre,
             unsigned char* vediDiametri, unsigned char* vediCoordBarre)
    : BaseFileDef(forma ? forma->proprietario : nullptr, kFileDefFerri),
      fdc(forma ? forma->fdc : nullptr),
      copriferroRegole(copriferroRegole),
      diamMaggiori(diamMaggiori),
      forma(forma),
      posizioni(kMaxFerri),
      aree(kMaxFerri),
      vediNumBarre(vediNumBarre),
      vediDiametri(vediDiametri),
      vediCoordBarre(vediCoordBarre) {
    inizializza();
}

void Ferri::valoriDefault() {
    numFerri = 0;
    std::fill(posizioni.begin(), posizioni.end(), PuntoSez{});
    std::fill(aree.begin(), aree.end(), 0.0);
}

void Ferri::copia(const Ferri& sorgente) {
    if (&sorgente == this) return;
    numFerri = sorgente.numFerri;
    // Both lists hold kMaxFerri slots on each side, so any count within that room fits.
    std::copy_n(sorgente.aree.begin(), numFerri, aree.begin());
    std::copy_n(sorgente.posizioni.begin(), numFerri, posizioni.begin());
}

bool Ferri::uguale(const Ferri& altri) const {
    // Only the first numFerri slots are compared, and areas must match exactly, with no tolerance.
    return numFerri == altri.numFerri &&
           std::equal(aree.begin(), aree.begin() + numFerri, altri.aree.begin()) &&
           std::equal(posizioni.begin(), posizioni.begin() + numFerri, altri.posizioni.begin());
}

int Ferri::scrivi(FileBinario& f) {
    // Two bars make 4 + 2 * 16 + 2 * 8 = 52 bytes: count, centres, then areas.
    f.scriviInt32(numFerri);
    for (std::int32_t k = 0; k < numFerri; ++k) {
        f.scriviFloat64(posizioni[k].x);
        f.scriviFloat64(posizioni[k].y);
    }
    for (std::int32_t k = 0; k < numFerri; ++k) f.scriviFloat64(aree[k]);
    return 1;
}

int Ferri::leggi(FileBinario& f) {
    std::int32_t n = 0;
    f.leggiInt32(n);
    if (!controllaConteggio(f, n, kMaxFerri, kChiaveFerriNonValidi)) return 0;
    // A list cut or refused part way keeps the bars it had.
    std::vector<PuntoSez> centri(static_cast<std::size_t>(n));
    std::vector<double> areeLette(static_cast<std::size_t>(n));
    for (PuntoSez& c : centri) {
        f.leggiFloat64(c.x);
        f.leggiFloat64(c.y);
    }
    for (double& a : areeLette) f.leggiFloat64(a);
    // The stream is checked once, after every read, so a file that ends inside the list returns 0
    // with numFerri and the slots unchanged.
    if (!f.buono()) return 0;
    numFerri = n;
    std::copy(centri.begin(), centri.end(), posizioni.begin());
    std::copy(areeLette.begin(), areeLette.end(), aree.begin());
    return 1;
}

void Ferri::ruota(double gradi) {
    // 90 degrees becomes pi/2 radians, and each centre is written back in place.
    const double angolo = gradi * kRadiantiPerGrado;
    for (std::int32_t k = 0; k < numFerri; ++k)
        ruotaTraslaPunto(posizioni[k].x, posizioni[k].y, 0.0, 0.0, angolo, posizioni[k].x, posizioni[k].y);
}

void Ferri::trasla(double dx, double dy) {
    // Slots beyond numFerri are not moved.
    for (std::int32_t k = 0; k < numFerri; ++k) {
        posizioni[k].x += dx;
        posizioni[k].y += dy;
    }
}
