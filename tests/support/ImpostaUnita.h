#pragma once

#include "foundations/Globali.h"
#include "foundations/Unita.h"

// Sets the program-wide unit settings for one test and restores them after.
class ImpostaUnita {
  public:
    explicit ImpostaUnita(int tecniche, int mpa = 1, int ed = 0)
        : tecnichePrima(unitaTecniche), mpaPrima(etichettaMPa), edizionePrima(edizione) {
        unitaTecniche = tecniche;
        etichettaMPa = mpa;
        edizione = ed;
        impostaEtichetteUnita();
    }
    ~ImpostaUnita() {
        unitaTecniche = tecnichePrima;
        etichettaMPa = mpaPrima;
        edizione = edizionePrima;
        impostaEtichetteUnita();
    }
    ImpostaUnita(const ImpostaUnita&) = delete;
    ImpostaUnita& operator=(const ImpostaUnita&) = delete;

  private:
    int tecnichePrima, mpaPrima, edizionePrima;
};

// Unit systems a table of cases runs in.
constexpr int kUnitaTecniche = 1;
constexpr int kUnitaSI = 0;
