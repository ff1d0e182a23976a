/*
 * Reads and writes dialog and window placement in the program's ini file, opening a fresh FileIni
 * on each call. Dialogs share top, left and width in one section. Each resizable window keeps top,
 * left, height, width and state in its own section. Values read are clamped by leggiPixel and then
 * fitted to the screen area. The stored state decides whether the position is read or written at
 * all.
 */
#include "foundations/PosizioneFinestre.h"

#include "foundations/Globali.h"
#include "foundations/FileIni.h"

const char* const kSezioneDialoghi = "DIMDLG";

namespace {

constexpr const char* kTop = "top";
constexpr const char* kLeft = "left";
// The keys must match what earlier runs stored; renaming "heigh" would make every stored height
// read as missing.
constexpr const char* kAltezza = "heigh";
constexpr const char* kLarghezza = "width";
constexpr const char* kStato = "Winstato";
constexpr int kTopDialogoPredefinito = 95;
// A missing height or width reads as -1, which fails the size test of correggiPosizioneFinestra.
constexpr int kMancante = -1;
constexpr int kPercentoAltezza = 65;
constexpr int kPercentoLarghezza = 75;

// Stored values are kept within this many pixels, so that sums cannot overflow.
constexpr int kMaxCoordinata = 1000000;

FileIni iniProgramma() {
    return FileIni(fileIni);
}

int leggiPixel(const FileIni& ini, const std::string& sezione, const char* chiave, int predefinito) {
    const int v = ini.leggiIntero(sezione, chiave, predefinito);
    // A stored 5,000,000 is read as 1,000,000.
    return v < -kMaxCoordinata ? -kMaxCoordinata : (v > kMaxCoordinata ? kMaxCoordinata : v);
}

}  // namespace

void calcolaPosizioneDialogo(int& top, int& left, int altezza, int larghezza,
                             const DimensioniSchermo& schermo) {
    const FileIni ini = iniProgramma();
    const int W = schermo.larghezza;
    const int H = schermo.altezza;
    const int X = schermo.x;
    const int Y = schermo.y;
    // With nothing stored, the dialog sits 95 pixels below the area's top, against its right edge.
    // A stored width of 0 turns off the right-edge rule below.
    top = leggiPixel(ini, kSezioneDialoghi, kTop, Y + kTopDialogoPredefinito);
    left = leggiPixel(ini, kSezioneDialoghi, kLeft, X + W - larghezza);
    const int larghezzaSalvata = leggiPixel(ini, kSezioneDialoghi, kLarghezza, 0);
    if (top < Y)
        top = Y + kTopDialogoPredefinito;
    else if (top + altezza > Y + H)
        top = Y + H - altezza;
    if (left < X) left = X;
    // In the right half of the screen the dialog keeps the right edge of the one that stored the place.
    if (left - X + larghezza / 2 > W / 2 && larghezzaSalvata != 0) left = left + larghezzaSalvata - larghezza;
    if (left > X + W - larghezza) left = X + W - larghezza;
    // Wholly on the screen: a dialog taller than the room below the default
    // top, or wider than the room the kept right edge leaves, moves in.
    if (top + altezza > Y + H) top = Y + H - altezza;
    if (top < Y) top = Y;
    if (left < X) left = X;
}

void scriviPosizioneDialogo(int top, int left, int larghezza) {
    FileIni ini = iniProgramma();
    ini.scriviIntero(kSezioneDialoghi, kTop, top);
    ini.scriviIntero(kSezioneDialoghi, kLeft, left);
    ini.scriviIntero(kSezioneDialoghi, kLarghezza, larghezza);
}

void scriviPosizioneFinestra(int top, int left, int altezza, int larghezza, const std::string& sezione) {
    FileIni ini = iniProgramma();
    ini.scriviIntero(sezione, kTop, top);
    ini.scriviIntero(sezione, kLeft, left);
    ini.scriviIntero(sezione, kAltezza, altezza);
    ini.scriviIntero(sezione, kLarghezza, larghezza);
}

void scriviStatoFinestra(int top, int left, int altezza, int larghezza, int stato,
                         const std::string& sezione) {
    // The state is always written. The geometry of a maximised or minimised window is not saved,
    // so the normal one survives.
    iniProgramma().scriviIntero(sezione, kStato, stato);
    if (stato == StatoFinestra::Normale) scriviPosizioneFinestra(top, left, altezza, larghezza, sezione);
}

void correggiPosizioneFinestra(int& top, int& left, int& altezza, int& larghezza,
                               const DimensioniSchermo& schermo) {
    const int W = schermo.larghezza;
    const int H = schermo.altezza;
    const int X = schermo.x;
    const int Y = schermo.y;
    // A missing or empty size counts as not fitting too.
    if (top < Y || altezza <= 0 || top + altezza > Y + H) {
        // With Y 0 and H 1040, the height becomes 676 and the top 182.
        altezza = H * kPercentoAltezza / 100;
        top = Y + (H - altezza) / 2;
    }
    // Each axis is corrected alone, so a fitting height survives a bad width.
    if (!(left >= X && larghezza > 0 && left + larghezza <= X + W)) {
        larghezza = W * kPercentoLarghezza / 100;
        left = X + (W - larghezza) / 2;
    }
}

void leggiPosizioneFinestra(int& top, int& left, int& altezza, int& larghezza, const std::string& sezione,
                            const DimensioniSchermo& schermo) {
    const FileIni ini = iniProgramma();
    top = leggiPixel(ini, sezione, kTop, kMancante);
    left = leggiPixel(ini, sezione, kLeft, kMancante);
    altezza = leggiPixel(ini, sezione, kAltezza, kMancante);
    larghezza = leggiPixel(ini, sezione, kLarghezza, kMancante);
    correggiPosizioneFinestra(top, left, altezza, larghezza, schermo);
}

void leggiStatoFinestra(int& top, int& left, int& altezza, int& larghezza, int& stato,
                        const std::string& sezione, const DimensioniSchermo& schermo) {
    // The current state is the default, so a missing key leaves it unchanged.
    stato = iniProgramma().leggiIntero(sezione, kStato, stato);
    if (stato == StatoFinestra::Normale)
        leggiPosizioneFinestra(top, left, altezza, larghezza, sezione, schermo);
}
