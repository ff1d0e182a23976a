#include <gtest/gtest.h>

#include <string>

#include "engine/RisulSez2.h"
#include "foundations/Globali.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/ControlloContorno.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/BarreDiffuse.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// A hollow section's outline reaches its hole along a bridge side, from the
// first vertex of the outer contour to the first of the hole: along the
// corner's bisector of a hollow polygon, the diagonal of a box with equal
// walls, a radius of a ring. The bars the bar tool lays at those corners
// stand on that line, inside the concrete. The calculation took them for
// bars outside it ("Calcolo non eseguito: queste barre non sono interamente
// dentro il calcestruzzo", n. 5 of the hexagon of the consistency sweep):
// a bridge side, which has no width, crossed them twice in the count of
// crossings. On the road: the bars laid by the tool as the user lays them,
// the job saved and opened again, the real calculation.

namespace {

constexpr int kChiaveBarreFuori = 30786;

struct Caso {
    const char* nome;
    int tipo;
    double base, altezza, spessore, spessore2;
    int lati;
};

void formaDelCaso(const Caso& c, FormaSez& f) {
    f.tipoForma = c.tipo;
    f.base = c.base;
    f.altezza = c.altezza;
    f.spessore = c.spessore;
    f.spessore2 = c.spessore2;
    f.numLati = c.lati;
    f.rotazione = 0;
    ASSERT_EQ(aggiornaForma(f, false), 1);
}

}  // namespace

TEST(StradaBarreSulPonte, BarsTheToolLaysAtTheBridgeOfAHollowSectionAreCalculated) {
    const Caso casi[] = {
        {"esagono cavo, lato 41, parete 16", TipoForma::PoligonaleCava, 41, 0, 16, 0, 6},
        {"scatolare 60 x 80, pareti 15", TipoForma::RettangolareCava, 60, 80, 15, 15, 0},
        {"corona, raggio 45, parete 15", TipoForma::CircolareCava, 45, 0, 15, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TestCartella t;
        RisponditoreTest r;
        r.rispostaPredefinita = Id::No;  // no results window afterwards
        const int metodo = metodoCalcolo;
        metodoCalcolo = 1;
        Quarvo2Base w;
        preparaLavoroTrave(w, t.percorso());
        formaDelCaso(c, *w.formaSez);
        BarreDiffuse dialogo;
        w.ferri->numFerri = 0;
        w.ferri->dialoghi = &dialogo;
        w.ferri->inserisciDiffusi();
        w.ferri->dialoghi = nullptr;
        ASSERT_GT(w.ferri->numFerri, 0);
        w.sollSlu->numComb = 0;
        aggiungiCombinazione(*w.sollSlu, 50000, 10000);  // 50 t and 10 t*m
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        Quarvo2Base l;
        ASSERT_EQ(riapriLavoro(w, l), 1);
        EXPECT_TRUE(barreFuoriDalCalcestruzzo(*l.formaSez, *l.ferri).empty());
        EXPECT_EQ(eseguiCalcolo(l), 1);
        EXPECT_FALSE(r.mostrata(kChiaveBarreFuori));
        RisulSez2 ris;
        EXPECT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        EXPECT_GT(ris.fattSicurezza, 0.0);
        metodoCalcolo = metodo;
    }
}
