/*
 * Builds the error-report mail link by copying an edition's template and putting the
 * percent-encoded email, program name, version and message in place of its first four %s markers,
 * in that order. It also formats the version text.
 */
#include "foundations/SegnalazioneErrore.h"

#include <cstdio>

namespace {

const char* const kModelloItaliano =
    "mailto:%s?subject=Segnalazione%20%20errore&body=%20%20Program=%s%20%20%s;%20%20%s.%20%20%20%20%20%20%20"
    "Per meglio rintracciare l'errore, allegare il file .zip creato col comando Utilita'=>Archivia lavoro."
    "%20%20%20%20%20%20In che momento e' avvenuto l'errore?";

// Windows-1252 text of the Spanish edition.
const char* const kModelloSpagnolo =
    "mailto:%s?subject=Identificaci\xf3n%20%20error&body=%20%20Program=%s%20%20%s;%20%20%s.%20%20%20%20%20%20%20"
    "Para identificar mejor el error, adjuntar el file .zip creado con el comando Instrumentos=>Salvar trabajo."
    "%20%20%20%20%20%20Cu\xe1ndo sucedi\xf3 el error?";

// Encodes only the link's delimiters, '%' and the control bytes below 0x20, so 'a&b' becomes
// 'a%26b'. Bytes of 0x80 and above pass unchanged.
std::string codifica(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '%' || c == '&' || c == '?' || c == '#' || c == '=' || c < 0x20) {
            char b[4];
            std::snprintf(b, sizeof b, "%%%02X", c);
            out += b;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

std::string linkSegnalazioneErrore(int edizione, const std::string& email, const std::string& programma,
                                   const std::string& versione, const std::string& messaggio) {
    // Any edition other than 1 gets the Italian template.
    const std::string modello = edizione == 1 ? kModelloSpagnolo : kModelloItaliano;
    const std::string inserti[4] = {codifica(email), codifica(programma), codifica(versione), codifica(messaggio)};
    std::string out;
    int k = 0;
    for (std::size_t i = 0; i < modello.size(); ++i) {
        // Markers are matched here rather than by printf, so a '%' inside an insert is never read
        // as a format. Any %s past the fourth is copied as it stands.
        if (modello[i] == '%' && i + 1 < modello.size() && modello[i + 1] == 's' && k < 4) {
            out += inserti[k++];
            ++i;
        } else {
            out += modello[i];
        }
    }
    return out;
}

std::string testoVersione(const int v[4]) {
    char b[64];
    std::snprintf(b, sizeof b, "Ver.%d.%d.%d.%d", v[0], v[1], v[2], v[3]);
    return b;
}
