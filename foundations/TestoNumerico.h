#pragma once

#include <string>

// The text logic of the numeric fields of the dialogs: how a value is shown,
// the range hint, and the check of what the user typed. Numbers use '.' as the
// decimal separator whatever the locale.

// The value printed with "%.*f".
std::string testoNumero(double valore, int decimali);
// The range hint " (min ÷ max)" ("÷" is the Windows-1252 character 0xF7).
std::string suggerimentoIntervallo(int decimali, double minimo, double massimo);
// The leading number of the text (as C's atof), 0 when there is none.
double numeroIniziale(const std::string& testo);
// What a field shown with testoNumero(mostrato, decimali) holds: the value
// shown, exactly, while its text is untouched (the shown text is rounded),
// otherwise the leading number of the text.
double numeroCampo(const std::string& testo, double mostrato, int decimali);

// The one reader of a number typed or imported: the whole text as one number
// in the "C" form (one leading sign, '+' or '-'; an empty text is 0); a
// number too large to hold is out of scale, one too small to hold reads as
// 0, anything else ("+-8", "1.2.3", "8-") is not a number.
enum class LetturaNumero { Numero, FuoriScala, NonNumero };
LetturaNumero leggiNumeroIntero(const std::string& testo, double& valore);

// True when the text holds only the characters "Ee-+1234567890." and is one
// number as a whole (an empty text is 0) that lies within minimo ... massimo
// (both included) and, with zeroEscluso, is not zero; otherwise an error box
// names the field (label caption, then the second label's text) and the fault
// (characters, not a number, outside the range, zero, not whole where intero),
// and the result is false. The hint is the range shown in the message.
bool controllaNumero(const std::string& testo, const std::string& etichetta, const std::string& etichetta2,
                     double minimo, double massimo, const std::string& suggerimento, bool zeroEscluso = false,
                     bool intero = false);
// The same check without a message.
bool numeroValido(const std::string& testo, double minimo, double massimo, bool zeroEscluso = false,
                  bool intero = false);
// The error box of a field refused for another reason: the field's name as
// above, then the text of the key.
void erroreCampo(const std::string& etichetta, int chiaveMotivo);
// The error box of a field whose text holds a character next to the number
// that is no sign (segniNumeri): the field's name as above, then the character.
void erroreCarattereCampo(const std::string& etichetta, const std::string& etichetta2, char32_t carattere);
