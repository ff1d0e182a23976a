#pragma once

#include <gtest/gtest.h>

#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiCad.h"
#include "tests/support/LavoroTrave.h"

// The job in w saved, opened again in l through the job reader and verified
// by the calculation command (its stirrups designed when progettoStaffe is
// 1), the report whole and the DXF of the drawing asked for.
inline void calcolaDalFile(Quarvo2Base& w, Quarvo2Base& l, int progettoStaffe) {
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());
    ASSERT_EQ(riapriLavoro(w, l), 1);
    l.impostaAmbiente();
    l.datiCad->creaSempreDxf = 1;
    l.metodoSL = 1;
    l.progettoBarre = 0;
    l.progettoStaffe = progettoStaffe;
    l.partiRelazione.fill(1);
    ASSERT_EQ(eseguiCalcolo(l), 1);
}
