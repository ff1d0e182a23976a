#include "foundations/PosizioneFinestre.h"

#include "foundations/Globali.h"
#include "platform/FileIni.h"

const char* const kSezioneDialoghi = "DIMDLG";

namespace {

constexpr const char* kTop = "top";
constexpr const char* kLeft = "left";
constexpr const char* kAltezza = "heigh";
constexpr const char* kLarghezza = "width";
constexpr const char* kStato = "Winstato";
constexpr int kTopDialogoPredefinito = 95;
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
    return v < -kMaxCoordinata ? -kMaxCoordinata : (v > kMaxCoordinata ? kMaxCoordinata : v);
}

}  // namespace

void calcolaPosizioneDialogo(int& top, int& left, int altezza, int larghezza,
                             const DimensioniSchermo& schermo) {
    const FileIni ini = iniProgramma();
    const int W = schermo.larghezza;
    const int H = schermo.altezza;
    top = leggiPixel(ini, kSezioneDialoghi, kTop, kTopDialogoPredefinito);
    left = leggiPixel(ini, kSezioneDialoghi, kLeft, W - larghezza);
    const int larghezzaSalvata = leggiPixel(ini, kSezioneDialoghi, kLarghezza, 0);
    if (top < 0)
        top = kTopDialogoPredefinito;
    else if (top + altezza > H)
        top = H - altezza;
    if (left < 0) left = 0;
    // In the right half of the screen the dialog keeps the right edge of the one that stored the place.
    if (left + larghezza / 2 > W / 2 && larghezzaSalvata != 0) left = left + larghezzaSalvata - larghezza;
    if (left > W - larghezza) left = W - larghezza;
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
    iniProgramma().scriviIntero(sezione, kStato, stato);
    if (stato == StatoFinestra::Normale) scriviPosizioneFinestra(top, left, altezza, larghezza, sezione);
}

void correggiPosizioneFinestra(int& top, int& left, int& altezza, int& larghezza,
                               const DimensioniSchermo& schermo) {
    const int W = schermo.larghezza;
    const int H = schermo.altezza;
    // A missing or empty size counts as not fitting too.
    if (top < 0 || altezza <= 0 || top + altezza > H) {
        altezza = H * kPercentoAltezza / 100;
        top = (H - altezza) / 2;
    }
    if (!(left >= 0 && larghezza > 0 && left + larghezza <= W)) {
        larghezza = W * kPercentoLarghezza / 100;
        left = (W - larghezza) / 2;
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
    stato = iniProgramma().leggiIntero(sezione, kStato, stato);
    if (stato == StatoFinestra::Normale)
        leggiPosizioneFinestra(top, left, altezza, larghezza, sezione, schermo);
}
