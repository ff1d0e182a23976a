// A design that gives up puts the job's bars back: the job is then as it was
// before the run, unmodified when it was saved ("*" gone from the title, no
// question on closing), modified when it had unsaved changes already.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr int kChiaveSostituzioneBarre = 20128;
constexpr int kChiaveProgettoAnnullato = 32160;
constexpr int kChiaveDatiModificati = 10396;

// A beam whose concrete cannot carry the shear: in limit states, NTC 2008
// with 500 t; in allowable stresses, D.M. 1996 with 40 t (tau above tau c1
// of its concrete). Each design says the section must be resized and is
// given up.
struct Caso {
    const char* nome;
    int metodo;
    int norma;
    double ty;  // kg
    const char* comando;
};
const Caso kCasi[] = {
    {"limit states", 1, kNormaNTC2008, 500000.0, "MnCalcProgTuttoSl"},
    {"allowable stresses", 0, kNormaDM96, 40000.0, "MnCalcProgTuttoTA"},
};

TEST(StradaProgettoAnnullato, TheJobIsAsItWasBeforeTheRun) {
    for (const Caso& c : kCasi) {
        for (const bool modificatoPrima : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (modificatoPrima ? ", unsaved changes" : ", saved"));
            TestCartella t;
            RisponditoreTest r;
            MetodoSalvato m;
            FinestraProva w;
            w.calcoloVero = true;
            w.percorsoSalva = t.file("Trave.qvo");
            w.avvia();
            w.premi("ToolButtonNew");
            datiLavoroNuovo(w);
            w.datiOpzioni->norma = c.norma;
            w.sollSlu->ty[0] = c.ty;
            w.premi("MnFileSave");
            ASSERT_EQ(w.fileLavoro, t.file("Trave.qvo"));
            if (modificatoPrima) w.segnaModificato();
            const std::string titolo = w.windowTitle().toStdString();
            ASSERT_EQ(titolo.starts_with("*"), modificatoPrima) << titolo;
            const std::vector<PuntoSez> barre(w.ferri->posizioni.begin(), w.ferri->posizioni.begin() + 4);

            metodoCalcolo = c.metodo;
            w.abilitaComandiMetodo();
            r.boxes.clear();
            r.rispostaPredefinita = Id::Yes;  // the bars may be replaced; go on with the material
            w.premi(c.comando);
            EXPECT_TRUE(r.mostrata(kChiaveSostituzioneBarre));
            ASSERT_TRUE(r.mostrata(kChiaveProgettoAnnullato));
            ASSERT_EQ(w.ferri->numFerri, 4);
            EXPECT_EQ(std::vector<PuntoSez>(w.ferri->posizioni.begin(), w.ferri->posizioni.begin() + 4), barre);
            EXPECT_EQ(w.windowTitle().toStdString(), titolo);
            EXPECT_EQ(w.controllaModificato(), modificatoPrima);

            // Closing asks to save only what was not saved before the run.
            r.boxes.clear();
            r.rispostaPredefinita = Id::No;
            w.chiudiLavoro();
            EXPECT_EQ(r.mostrata(kChiaveDatiModificati), modificatoPrima);
        }
    }
}

}  // namespace
