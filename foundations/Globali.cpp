#include "foundations/Globali.h"

int edizione = 0;
int idProgramma = 2;
const float versioneDati = 5.0f;

std::string nomeProgramma = "Quarvo";
std::string emailSupporto = "supporto@quarvo.invalid";
std::string hostWeb = "www.quarvo.invalid";
int versioneProgramma[4] = {1, 0, 0, 0};
std::string fileIni = "quarvo.ini";
float versioneDatiLetta = 5.0f;
unsigned char datiSalvati = 0;
int metodoCalcolo = 1;
std::string valuta = "\x80";  // the euro sign
std::string fontOGLNome = "Verdana";
int fontOGLDim = 8;
unsigned fontOGLStile = 0;
