#pragma once

#include <string>

// Texts of the string table and the standard message boxes. Texts are
// Windows-1252. A key without text never stops the program: the internal-error
// box reports it, "Not Assigned" stands in, and a question counts as No.

constexpr int kLunghezzaBufferTesto = 500;     // a caller's buffer of formatted text: 499 characters
constexpr int kLunghezzaTestoMessaggio = 256;  // raw texts: 255 characters

extern const char* const kNonAssegnato;  // "Not Assigned"

// Program-wide scratch buffer of kLunghezzaBufferTesto characters.
extern char bufferTesto[kLunghezzaBufferTesto];

// Box titles, set by the frame at start-up from keys 10316 and 10395.
extern std::string titoloErrore;
extern std::string titoloAvviso;
void caricaTitoliBox();

// The key's text used as a printf format with the arguments, whole. The
// boxes below show their whole text too.
std::string leggiMessaggio(int chiave, ...);
// The same into the caller's buffer of kLunghezzaBufferTesto characters
// (cut to what the buffer holds).
char* leggiMessaggioBuf(int chiave, char* buffer, ...);
// Raw texts in three separate static buffers ('%' passes unchanged).
char* testoMessaggio(int chiave);
char* testoMessaggio2(int chiave);
char* testoMessaggio3(int chiave);
// Removes every '&' in place.
char* togliAcceleratore(char* testo);
// A field as a message names it: the label its window shows (the key's
// text, each "%s" filled with `argomento`) without its accelerator, its
// number ("1) "), its closing colon and its unit in brackets: "&Copriferro
// (cm):" is "Copriferro".
std::string nomeCampo(int chiave, const char* argomento = "");
// The same of a field in a group of its window: "Staffe: Passo".
std::string nomeCampo(int chiaveGruppo, int chiave);

int erroreTesto(const char* testo);
int avvisoFormato(const char* formato, ...);
int erroreFormato(const char* formato, ...);
void avviso(int chiave, ...);
int domanda(int chiave, ...);        // 6 yes, 7 no
int domandaErrore(int chiave, ...);  // 6 yes, 7 no
// The same with No as the default answer (the one Enter gives): for every
// question whose Yes deletes, overwrites or discards data.
int domandaNo(int chiave, ...);
int domandaErroreNo(int chiave, ...);
void errore(int chiave, ...);

// Internal-error report.
void segnalaErrore(int livello, const char* formato, ...);
// As segnalaErrore, only while "eseguiDebug.txt" exists in the program folder; 1 when shown.
int segnalaDebug(int livello, const char* formato, ...);
