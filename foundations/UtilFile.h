#pragma once

#include <cstdint>
#include <string>

// Folders, files, numbers in text lines and small text chores. Stateless.

// 1 when the folder exists and can be entered, otherwise 0.
int esisteCartella(const std::string& cartella);
// Creates every missing folder along the path, the last included. 1 on
// success; -1 after reporting the folder that could not be created (key 10327).
int creaPercorso(const std::string& percorso);
// As creaPercorso, without a message; true on success.
bool creaPercorsoSilenzioso(const std::string& percorso);
// 1 when the folder exists or has been created, otherwise -1.
int creaCartella(const std::string& cartella);
// Deletes the entries of a folder matching a pattern ("*.*" matches every
// name), emptying matching sub-folders recursively; the folder stays. Returns 0.
int cancellaFileCartella(const std::string& cartella, const std::string& modello);
// Copies a file; 1 on success, 0 when either file cannot be opened or written
// or either path names something other than a regular file.
int copiaFile(const std::string& sorgente, const std::string& destinazione);
// Folder part of a path with its closing '/'.
std::string cartellaFile(const std::string& percorso);
// Name without folder and extension.
std::string nomeFile(const std::string& percorso);
// Extension with its dot (empty when none).
std::string estensioneFile(const std::string& percorso);

bool testoVuoto(const std::string& testo);
bool soloCaratteriAmmessi(const std::string& testo, const std::string& ammessi);
// True only when the whole text is one number as the numeric fields read it
// (leggiNumeroIntero, foundations/TestoNumerico: "+-8" is no number); an empty
// text gives 0 and true.
bool testoInReale(const std::string& testo, double& valore);
// The length of the word that starts at riga[i] when it names a value that
// is not a number ("nan", "inf", "infinity", in any case, standing alone
// among letters); 0 otherwise. Readers of number files keep such a word as a
// field, which is then refused, rather than pass over it.
std::size_t parolaNonNumero(const std::string& riga, std::size_t i);
// True when the character at riga[i] stands inside a number of an import
// line though it is none of the number's characters (`caratteriNumero`):
// between two of its characters ("1,5", "0x10"; dentroNumero says that
// riga[i - 1] belongs to a number), or a comma just before the first (",5").
// Readers of import files keep it in its field, which is then no number,
// instead of splitting the field there or passing over it. Blanks, tabs,
// ';' and line ends are never inside a number. The line is UTF-8: each byte
// of a character written in several answers as the character does (a byte
// after the first stands inside the number when the one before it was kept).
bool estraneoNelNumero(const std::string& riga, std::size_t i, bool dentroNumero, const char* caratteriNumero);
// The n-th (1-based) run of the characters "Ee-+1234567890." in a line,
// converted strictly. A run at the very end of the text is not counted.
bool numeroNelTesto(const std::string& riga, int n, double& valore);
// A new heap copy (length + 1 characters) owned by the caller; null for null.
char* copiaTesto(const char* testo);
// 1-based position of an element equal to the value within 1e-5, or the value
// appended and the new count returned.
int aggiungiValore(double valore, double* valori, int& conta);

// Characters of a number typed by the user.
extern const char* const kCaratteriNumero;

// Font-style set: bold, italic, underline, strike-out.
namespace StileCarattere {
constexpr unsigned Grassetto = 1u << 0;
constexpr unsigned Corsivo = 1u << 1;
constexpr unsigned Sottolineato = 1u << 2;
constexpr unsigned Barrato = 1u << 3;
}  // namespace StileCarattere
// Empties the set, then adds style 1 italic, 2 underline or 3 strike-out.
unsigned azzeraStileCarattere(unsigned& stili, int stile);

// Windows colour values 0x00BBGGRR.
using Colore = std::uint32_t;
Colore colorePorpora();
Colore coloreVerde();
Colore coloreCremisi();
Colore coloreTurchese();
Colore coloreInverso(Colore c);
