#include "foundations/Globali.h"

int edizione = 0;
int idProgramma = 2;
const float versioneDati = 5.0f;

std::string nomeProgramma = "Quarvo";
std::string emailSupporto = "supporto@quarvo.invalid";
std::string hostWeb = "www.quarvo.invalid";
int versioneProgramma[4] = {1, 0, 0, 0};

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
