/*
 * Defines the program-wide report settings and loads the font and colour defaults at start-up
 * through a static object whose constructor calls defaultStampa.
 */
#include "reports/ImpostazioniRelazione.h"

std::string fontRelNome[kNumFontRelazione];
int fontRelDim[kNumFontRelazione];
unsigned fontRelStile[kNumFontRelazione];
Colore coloriRel[kNumColoriRelazione];
Colore coloreLineeTab;
unsigned char tabelleCentrate;
int righePerPagina = 64;
int margineNumPagina = 47;
unsigned char inserisciNumPagina = 0;
int primaPagina = 1;
int margineSinistro = 3;

namespace {

constexpr Colore kGrigioArgento = 0xC0C0C0;
constexpr Colore kBianco = 0xFFFFFF;

// It is defined after the settings in this same unit, so they are already initialised when its
// constructor runs.
struct Predefiniti {
    Predefiniti() { defaultStampa(); }
} predefiniti;

}  // namespace

// Resets only fonts, colours, the table-line colour and centring; the page settings keep their
// values.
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
