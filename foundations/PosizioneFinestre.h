#pragma once

#include <string>

// Where dialogs and resizable windows open, remembered in the program's ini
// file. The tool dialogs share one position in section "DIMDLG"; each
// resizable window keeps its own section. Sizes and positions are pixels.

struct DimensioniSchermo {
    int larghezza = 0;
    int altezza = 0;
};

// Window states as stored under "Winstato".
namespace StatoFinestra {
constexpr int Normale = 0;
constexpr int Minimizzata = 1;
constexpr int Massimizzata = 2;
}  // namespace StatoFinestra

extern const char* const kSezioneDialoghi;  // "DIMDLG"

// The place of a dialog of the given size from the shared position.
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
