#pragma once

#include <string>

// Where dialogs and resizable windows open, remembered in the program's ini
// file. The tool dialogs share one position in section "DIMDLG"; each
// resizable window keeps its own section. Sizes and positions are pixels.

// The area of the screen that windows are placed on (without the desktop's
// panels); its top-left corner is (x, y) on the desktop, which spans every
// screen. Positions are desktop pixels.
struct DimensioniSchermo {
    int larghezza = 0;
    int altezza = 0;
    int x = 0;
    int y = 0;
};

// Window states as stored under "Winstato".
namespace StatoFinestra {
constexpr int Normale = 0;
constexpr int Minimizzata = 1;
constexpr int Massimizzata = 2;
}  // namespace StatoFinestra

extern const char* const kSezioneDialoghi;  // "DIMDLG"

// The place of a dialog of the given size (its frame included) from the shared
// position; the dialog lies wholly on the screen area (its top-left corner on
// it when the dialog is larger than the area).
void calcolaPosizioneDialogo(int& top, int& left, int altezza, int larghezza,
                             const DimensioniSchermo& schermo);
// Remembers a dialog's place as the shared position.
void scriviPosizioneDialogo(int top, int left, int larghezza);

void scriviPosizioneFinestra(int top, int left, int altezza, int larghezza, const std::string& sezione);
// The state, and the position only for a normal window.
void scriviStatoFinestra(int top, int left, int altezza, int larghezza, int stato,
                         const std::string& sezione);
// The stored position (-1 for a missing key), corrected to fit the screen.
void leggiPosizioneFinestra(int& top, int& left, int& altezza, int& larghezza, const std::string& sezione,
                            const DimensioniSchermo& schermo);
// The stored state (the current one when missing); the position only for a normal window.
void leggiStatoFinestra(int& top, int& left, int& altezza, int& larghezza, int& stato,
                        const std::string& sezione, const DimensioniSchermo& schermo);
// A window that does not fit gets 65 % of the screen height or 75 % of its
// width, centred.
void correggiPosizioneFinestra(int& top, int& left, int& altezza, int& larghezza,
                               const DimensioniSchermo& schermo);
