/*
 * Helpers for tests that need whole files as text and a beam job that has been calculated.
 * calcolaTrave builds the job in a scratch window, saves it, reads it back into `l` and calculates
 * it there. It switches the shared metodoCalcolo to 1 for the duration of the call.
 */
#include "tests/support/RelazioneTrave.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frame/Calcoli.h"
#include "foundations/Globali.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "tests/support/LavoroTrave.h"

std::string leggiTestoFile(const std::string& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void scriviTestoFile(const std::string& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
}

void calcolaTrave(const std::string& cartella, Quarvo2Base& l) {
    const int metodo = metodoCalcolo;
    metodoCalcolo = 1;
    Quarvo2Base w;
    preparaLavoroTrave(w, cartella);
    w.sollSlu->numComb = 1;
    w.sollSlu->n[0] = 20000;  // kg, compression positive
    w.sollSlu->mx[0] = 8000;  // kg*m
    w.segnaModificato();
    EXPECT_TRUE(w.salvaLavoro());
    EXPECT_EQ(riapriLavoro(w, l), 1);
    l.metodoSL = 1;
    l.partiRelazione.fill(1);
    EXPECT_EQ(eseguiCalcolo(l), 1);
    // EXPECT failures do not return early, so the previous method is put back even when a step
    // above failed.
    metodoCalcolo = metodo;
}
