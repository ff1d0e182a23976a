#include "reports/ImpostazioniRelazione.h"

std::string fontRelNome[kNumFontRelazione];
int fontRelDim[kNumFontRelazione];
unsigned fontRelStile[kNumFontRelazione];
Colore coloriRel[kNumColoriRelazione];
Colore coloreLineeTab;
unsigned char tabelleCentrate;

int primaPagina;
int righePerPagina;
unsigned char inserisciNumPagina;
int margineNumPagina;
int margineSinistro;

unsigned char partiRelazione[kNumPartiRelazione] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
std::string intestazione[kNumRigheIntestazione];

namespace {

constexpr Colore kGrigioArgento = 0xC0C0C0;
constexpr Colore kBianco = 0xFFFFFF;

struct Predefiniti {
    Predefiniti() {
        defaultStampa();
        defaultPaginaRelazione();
    }
} predefiniti;

}  // namespace

void defaultStampa() {
    for (int i = 0; i < 4; ++i) fontRelNome[i] = "Times New Roman";
    fontRelNome[4] = "Courier New";
    const int dimensioni[kNumFontRelazione] = {10, 12, 8, 8, 8};
    for (int i = 0; i < kNumFontRelazione; ++i) {
        fontRelDim[i] = dimensioni[i];
        fontRelStile[i] = 0;
    }
    for (int i = 0; i < 4; ++i) coloriRel[i] = 0;
    coloriRel[kColoreSfondoIntestazioni] = kGrigioArgento;
    coloriRel[kColoreSfondoTabelle] = kBianco;
    coloreLineeTab = 0;
    tabelleCentrate = 1;
}

void defaultPaginaRelazione() {
    righePerPagina = 64;
    margineNumPagina = 47;
    inserisciNumPagina = 0;
    primaPagina = 1;
    margineSinistro = 3;
}
