// View history, view-settings file and unit presets of FDC.
#include <cmath>

#include "foundations/BaseFile.h"
#include "foundations/FDC.h"
#include "foundations/FileBinario.h"
#include "foundations/GestPVista.h"

namespace {

constexpr const char* kEstensioneVista = "vst";
constexpr std::int32_t kTrailerVista = 12;
constexpr std::size_t kRiservatoVista = 4 + 4 * 8 + 6 * 4;       // bytes 116-151 and 152-175 reserved
constexpr std::size_t kSaltoLetturaVista = 4 + kRiservatoVista;  // origin y again, then the reserved

struct PresetUnita {
    int preset;
    double passoGriglia;
    double passoSnap;
    double limite;  // grid limits -limite ... limite on both axes
};
constexpr PresetUnita kPresetDecimetri = {10, 10.0, 1.0, 60.0};
constexpr PresetUnita kPresetMetri = {100, 100.0, 100.0, 600.0};
constexpr double kLimiteGrigliaMin = -5.0;  // any other preset
constexpr double kLimiteGrigliaMax = 20.0;
constexpr double kPassoGrigliaAltro = 1.0;
constexpr double kPassoSnapAltro = 0.1;
// A stored window, target or eye farther than this from the origin (cm, a
// hundred kilometres) cannot be a view of a section: the file is refused.
constexpr double kCoordinataVistaMassima = 1e7;

void scriviVettore(FileBinario& f, const Punto3D& v) {
    f.scriviFloat64(v.x);
    f.scriviFloat64(v.y);
    f.scriviFloat64(v.z);
}

void leggiVettore(FileBinario& f, Punto3D& v) {
    f.leggiFloat64(v.x);
    f.leggiFloat64(v.y);
    f.leggiFloat64(v.z);
}

// The first 104 bytes of the file: angles, window, target, eye and scale.
void scriviDati(FileBinario& f, const DatiVista& d) {
    f.scriviFloat64(d.elevazione);
    f.scriviFloat64(d.azimut);
    f.scriviFloat64(d.xMin);
    f.scriviFloat64(d.xMax);
    f.scriviFloat64(d.yMax);
    f.scriviFloat64(d.yMin);
    scriviVettore(f, d.mira);
    scriviVettore(f, d.occhio);
    f.scriviFloat64(d.scala);
}

void leggiDati(FileBinario& f, DatiVista& d) {
    f.leggiFloat64(d.elevazione);
    f.leggiFloat64(d.azimut);
    f.leggiFloat64(d.xMin);
    f.leggiFloat64(d.xMax);
    f.leggiFloat64(d.yMax);
    f.leggiFloat64(d.yMin);
    leggiVettore(f, d.mira);
    leggiVettore(f, d.occhio);
    f.leggiFloat64(d.scala);
}

// Finite and within reach of a section (the negated test also refuses NaN).
bool coordinataVista(double v) {
    return std::fabs(v) <= kCoordinataVistaMassima;
}

bool puntoVista(const Punto3D& v) {
    return coordinataVista(v.x) && coordinataVista(v.y) && coordinataVista(v.z);
}

// A view that can be shown: finite angles, a window of positive width and
// height near the origin, target and eye near it too, a positive scale.
bool valida(const DatiVista& d) {
    return std::isfinite(d.elevazione) && std::isfinite(d.azimut) && coordinataVista(d.xMin) &&
           coordinataVista(d.xMax) && coordinataVista(d.yMax) && coordinataVista(d.yMin) && d.xMin < d.xMax &&
           d.yMin < d.yMax && puntoVista(d.mira) && puntoVista(d.occhio) && std::isfinite(d.scala) &&
           d.scala > 0.0;
}

}  // namespace

void FDC::memorizzaVista() {
    if (viste->numeroElementi() > limiteViste) viste->eliminaPrimo();
    viste->nuovaVista(vistaCorrente());
}

DatiVista FDC::vistaCorrente() const {
    return {angoloElevazione, angoloAzimut, finestra.xMin, finestra.xMax, finestra.yMax,
            finestra.yMin,    puntoMira,    puntoOcchio,   scala};
}

void FDC::applicaVista(const DatiVista& d) {
    angoloElevazione = d.elevazione;
    angoloAzimut = d.azimut;
    finestra = {d.xMin, d.yMax, d.xMax, d.yMin};
    puntoMira = d.mira;
    puntoOcchio = d.occhio;
    scala = d.scala;
}

void FDC::ripristinaVista() {
    const PVista* v = viste->ultimaVista();
    if (v == nullptr) return;
    applicaVista(v->dati);
    viste->eliminaUltimo();
    aggiornaProiezione();
}

void FDC::scriviVista(const std::string& cartella, const std::string& nome) const {
    if (!cartellaAssoluta(cartella)) return;
    // A view the reader would refuse is never written: the file in place (or
    // none, and the window of the section at the next open) is worth more.
    if (!valida(vistaCorrente())) return;
    FileBinario f;
    if (!f.apriScrittura(percorsoRecord(cartella, nome, kEstensioneVista), ScritturaFile::DiLavoro)) return;
    scriviDati(f, vistaCorrente());
    f.scriviInt32(origineDispositivo.x);
    f.scriviInt32(origineDispositivo.y);
    f.scriviInt32(origineDispositivo.y);
    f.scriviZeri(kRiservatoVista);
    f.scriviInt32(kTrailerVista);
    f.chiudi();
}

// The values are taken only from a whole file with its trailer, so a short or
// foreign file leaves the view as it was.
int FDC::leggiVista(const std::string& cartella, const std::string& nome) {
    if (!cartellaAssoluta(cartella)) return 0;
    FileBinario f;
    if (!f.apriLettura(percorsoRecord(cartella, nome, kEstensioneVista))) return 0;
    DatiVista d;
    leggiDati(f, d);
    PuntoPixel origine;
    f.leggiInt32(origine.x);
    f.leggiInt32(origine.y);
    f.salta(kSaltoLetturaVista);
    std::int32_t trailer = 0;
    const bool letto = f.leggiInt32(trailer);
    f.chiudi();
    if (!letto || trailer != kTrailerVista || !valida(d)) return 0;
    applicaVista(d);
    origineDispositivo = origine;
    aggiornaProiezione();
    impostaFinestra(finestra.xMax, finestra.xMin, finestra.yMax, finestra.yMin);
    return 1;
}

GrigliaPreset grigliaPreset(int preset) {
    if (preset == kPresetDecimetri.preset || preset == kPresetMetri.preset) {
        const PresetUnita& p = preset == kPresetDecimetri.preset ? kPresetDecimetri : kPresetMetri;
        return {p.passoGriglia, p.passoSnap, -p.limite, p.limite, p.limite, -p.limite};
    }
    return {kPassoGrigliaAltro, kPassoSnapAltro, kLimiteGrigliaMin, kLimiteGrigliaMax, kLimiteGrigliaMax,
            kLimiteGrigliaMin};
}

bool passoGrigliaValido(double passo) {
    return std::isfinite(passo) && passo > 0.0;
}

bool coordinataGrigliaValida(double valore) {
    return std::isfinite(valore);
}

void FDC::impostaUnita(int preset) {
    const GrigliaPreset g = grigliaPreset(preset);
    passoGriglia = g.passoGriglia;
    passoSnap = g.passoSnap;
    limitiGriglia = {g.xMin, g.yMax, g.xMax, g.yMin};
    grigliaVisibile = 1;
    snap = 1;
    pianoPreimpostato = PianoDisegno::XY;
    piano = PianoDisegno::XY;
    terzaCoordinata = 0.0;
}
