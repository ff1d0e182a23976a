#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

struct Combinazione {
    double n, mx, my, tx, ty, mt;  // kg and kg*m, compression positive
};

struct Barra {
    double x, y, diametro;  // cm, cm, mm
};

inline double area(double diametro) {
    return std::numbers::pi * diametro * diametro / 400.0;
}

// Three bars of the diameter along the top and three along the bottom of a
// b x h rectangle, centres c inside the faces.
inline std::vector<Barra> treSopraTreSotto(double b, double h, double diametro, double c = 4) {
    std::vector<Barra> v;
    for (double x : {-b / 2 + c, 0.0, b / 2 - c})
        for (double y : {h / 2 - c, -h / 2 + c}) v.push_back({x, y, diametro});
    return v;
}

// A section on the user's road: the job made in memory, saved and opened
// again through the job reader, the calculation command, the results file it
// wrote and the report's text.
class StradaSezione : public ::testing::Test, protected RelazioneLetta {
  protected:
    void SetUp() override {
        metodo = metodoCalcolo;
        metodoCalcolo = 1;
        r.rispostaPredefinita = Id::No;  // no results window afterwards
    }
    void TearDown() override { metodoCalcolo = metodo; }

    // A b x h rectangle about the origin under NTC 2018 without seismic
    // analysis, the bars and the ultimate combinations given, stirrups of
    // 8 mm at 25 cm; saved and opened again in l.
    void prepara(double b, double h, int elemento, const std::vector<Barra>& barre,
                 const std::vector<Combinazione>& comb) {
        preparaForma(
            [&](FormaSez& f) {
                f.base = b;
                f.altezza = h;
                generaRettangolo(f);
            },
            elemento, barre, comb);
    }
    // The same with the outline the function makes.
    void preparaForma(const std::function<void(FormaSez&)>& forma, int elemento, const std::vector<Barra>& barre,
                      const std::vector<Combinazione>& comb, double copriferro = 0) {
        Quarvo2Base w;
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->norma = norma;
        w.datiOpzioni->tipoAnalisi = 0;
        w.datiOpzioni->elemCostr = elemento;
        forma(*w.formaSez);
        if (copriferro > 0) w.datiArma->copriferro = copriferro;
        if (ritocco) ritocco(w);
        w.ferri->numFerri = static_cast<int>(barre.size());
        for (std::size_t i = 0; i < barre.size(); ++i) {
            w.ferri->posizioni[i] = {barre[i].x, barre[i].y};
            w.ferri->aree[i] = area(barre[i].diametro);
        }
        DatiSoll& s = *w.sollSlu;
        s.numComb = static_cast<int>(comb.size());
        for (std::size_t i = 0; i < comb.size(); ++i) {
            s.n[i] = comb[i].n;
            s.mx[i] = comb[i].mx;
            s.my[i] = comb[i].my;
            s.tx[i] = comb[i].tx;
            s.ty[i] = comb[i].ty;
            s.mt[i] = comb[i].mt;
        }
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
    }
    // The calculation command on the job in l: the results it wrote and the report's text.
    void calcola(int progettoBarre, int progettoStaffe) {
        l.metodoSL = 1;
        l.progettoBarre = progettoBarre;
        l.progettoStaffe = progettoStaffe;
        l.partiRelazione.fill(1);
        r.boxes.clear();
        ASSERT_EQ(eseguiCalcolo(l), 1);
        ASSERT_FALSE(r.mostrata(kChiaveNonConverge));
        ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        leggi(l.cartellaLavoro + "Relaz.rtf");
    }

    int metodo = 0;
    int norma = kNormaNTC2018;  // the code of the jobs prepared
    std::function<void(Quarvo2Base&)> ritocco;  // a last change to the jobs prepared
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base l;
    RisulSez2 ris;
};

