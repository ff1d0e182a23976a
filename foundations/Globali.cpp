/*
 * Holds the program-wide identity and settings values declared in the matching header, with their
 * defaults. It also holds the check that keeps placeholder web or mail addresses from being
 * offered, and the release date taken from the compiler's build date. The date is worked out when
 * the program is built, not when it runs.
 */
#include "foundations/Globali.h"

#include <algorithm>
#include <cctype>

int edizione = 0;
int idProgramma = 2;
const float versioneDati = 5.0f;

std::string nomeProgramma = "Quarvo";
std::string emailSupporto = "supporto@quarvo.invalid";
std::string hostWeb = "www.quarvo.invalid";
int versioneProgramma[4] = {1, 0, 0, 0};

bool indirizzoImpostato(const std::string& indirizzo) {
    // A mailbox is set when its host is.
    std::string h = indirizzo.substr(indirizzo.rfind('@') == std::string::npos ? 0 : indirizzo.rfind('@') + 1);
    if (h.find('.') == std::string::npos || h.find(' ') != std::string::npos) return false;
    std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    while (!h.empty() && (h.back() == '/' || h.back() == '.')) h.pop_back();
    for (const std::string riservato :
         {"invalid", "example", "test", "localhost", "example.com", "example.net", "example.org"}) {
        const std::string sotto = "." + riservato;
        if (h == riservato ||
            (h.size() > sotto.size() && h.compare(h.size() - sotto.size(), sotto.size(), sotto) == 0))
            return false;
    }
    return true;
}

namespace {
// The day this build was compiled ("Mmm dd yyyy").
constexpr int meseCompilazione() {
    constexpr const char* mesi = "JanFebMarAprMayJunJulAugSepOctNovDec";
    for (int m = 0; m < 12; ++m)
        if (__DATE__[0] == mesi[3 * m] && __DATE__[1] == mesi[3 * m + 1] && __DATE__[2] == mesi[3 * m + 2])
            return m + 1;
    return 1;
}
constexpr int cifra(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }
}  // namespace

// __DATE__ pads a one-digit day with a blank, which cifra reads as 0: " 5" gives 0 * 10 + 5 = 5. A
// month name that matches none of the twelve gives 1.
int dataRilascio[3] = {cifra(__DATE__[4]) * 10 + cifra(__DATE__[5]), meseCompilazione(),
                       cifra(__DATE__[7]) * 1000 + cifra(__DATE__[8]) * 100 + cifra(__DATE__[9]) * 10 +
                           cifra(__DATE__[10])};
std::string fileIni = "quarvo.ini";
float versioneDatiLetta = 5.0f;
unsigned char datiSalvati = 0;
int metodoCalcolo = 1;
std::string valuta = "\x80";  // the euro sign
std::string fontOGLNome = "Verdana";
int fontOGLDim = 8;
unsigned fontOGLStile = 0;
