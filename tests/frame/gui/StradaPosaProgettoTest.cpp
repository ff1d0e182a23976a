// Rules typed in "Dati armatura" that ask a design more than the section
// holds, on the user's road: the design never leaves bars outside the
// concrete or two bars in one place. It says the side cannot take the bars,
// writes no results and the job keeps its own bars.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <string>

#include "frame/Calcoli.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "model/ControlloContorno.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/gui/TDlgDatiArma.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr int kChiaveTroppeBarreLato = 20159;
constexpr int kChiaveBarreFuoriRisultati = 31857;
constexpr int kChiaveBarreSovrapposteRisultati = 31933;

// The saved new job (the 30 x 60 rectangle, four bars of 20 mm) under the
// code, with one combination that asks a good deal of steel and some shear.
void lavoroSalvato(FinestraArma& w, const std::string& lavoro, int norma) {
    w.calcoloVero = true;
    w.partiRelazione.fill(1);
    ASSERT_TRUE(w.nuovoLavoroSalvato(lavoro));
    w.datiOpzioni->norma = norma;
    w.datiOpzioni->tipoAnalisi = 0;
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 10000;   // kg, compression positive
    s.mx[0] = 25000;  // kg*m
    s.my[0] = 3000;   // kg*m
    s.ty[0] = 8000;   // kg
    w.segnaModificato();
    w.premi("MnFileSave");
}

// Types the text into the rules dialog's field and presses OK: the rule is
// within the field's range and taken.
void regolaEOk(FinestraArma& w, QLineEdit* (*campo)(TDlgDatiArma&), const char* testo) {
    UtenteFerri u(w);
    u.quando([] { return UtenteFerri::dialogo<TDlgDatiArma>() != nullptr; },
             [campo, testo] {
                 TDlgDatiArma& d = *UtenteFerri::dialogo<TDlgDatiArma>();
                 UtenteFerri::digita(campo(d), testo);
                 QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
             });
    w.premi("MnDatiArma");
    ASSERT_TRUE(u.finito());
    ASSERT_EQ(UtenteFerri::dialogo<TDlgDatiArma>(), nullptr);
}

// The design from its menu: it says the side cannot take the bars, shows no
// results of bars outside the concrete or overlapping, and the job keeps the
// bars it had.
void progettoRifiutato(FinestraArma& w, RisponditoreTest& r, const char* comando) {
    Ferri prima(w.formaSez.get(), nullptr, nullptr, nullptr, nullptr, nullptr);
    prima.copia(*w.ferri);
    w.abilitaComandiMetodo();
    r.boxes.clear();
    r.rispostaPredefinita = Id::No;
    r.risposte = {Id::Yes, Id::Yes};  // the design replaces the bars; the code's gammaC is kept
    w.premi(comando);
    std::string boxes;
    for (const auto& b : r.boxes) boxes += std::to_string(b.chiave) + " " + b.testo + "; ";
    for (const auto& e : r.erroriInterni) ADD_FAILURE() << e.testo;
    EXPECT_FALSE(r.mostrata(kChiaveBarreFuoriRisultati)) << boxes;
    EXPECT_FALSE(r.mostrata(kChiaveBarreSovrapposteRisultati)) << boxes;
    EXPECT_TRUE(r.mostrata(kChiaveTroppeBarreLato)) << boxes;
    EXPECT_FALSE(std::filesystem::exists(w.cartellaLavoro + "risult.ris")) << boxes;
    EXPECT_TRUE(barreFuoriDalCalcestruzzo(*w.formaSez, *w.ferri).empty());
    EXPECT_TRUE(barreSovrapposte(*w.ferri).empty());
    EXPECT_TRUE(w.ferri->uguale(prima));
}

// Rows 20 cm apart (the 20 mm meant) on a beam that needs more than two rows
// under the allowable stresses: the third row would lie beyond the top face.
TEST(StradaPosaProgetto, RowsFarApartAreNotLaidOutsideTheConcrete) {
    TestCartella t;
    MetodoSalvato metodo;
    RisponditoreTest r;
    FinestraArma w;
    ASSERT_NO_FATAL_FAILURE(lavoroSalvato(w, t.file("Trave.qvo"), 0));
    ASSERT_NO_FATAL_FAILURE(regolaEOk(w, [](TDlgDatiArma& d) { return d.EditDistMinBarreStrati; }, "20"));
    ASSERT_EQ(w.datiArma->distMinBarreStrati, 20.0);
    metodoCalcolo = 0;
    progettoRifiutato(w, r, "MnCalcProgTuttoTA");
}

// Thirteen stirrups along the 30 cm base (the field takes up to 14): their
// holder bars would stand closer than their diameter, over one another. The
// limit-state design under NTC 2008 and the allowable-stress one alike.
TEST(StradaPosaProgetto, StirrupHolderBarsAreNotLaidOverOneAnother) {
    struct Caso {
        int norma, metodo;
        const char* comando;
    };
    for (const Caso& c : {Caso{kNormaNTC2008, 1, "MnCalcProgTuttoSl"}, Caso{kNormaDM96, 0, "MnCalcProgTuttoTA"}}) {
        SCOPED_TRACE(c.comando);
        TestCartella t;
        MetodoSalvato metodo;
        RisponditoreTest r;
        FinestraArma w;
        ASSERT_NO_FATAL_FAILURE(lavoroSalvato(w, t.file("Trave.qvo"), c.norma));
        ASSERT_NO_FATAL_FAILURE(regolaEOk(w, [](TDlgDatiArma& d) { return d.EditNStaffe[0]; }, "13"));
        ASSERT_EQ(w.datiArma->nStaffeBase, 13);
        metodoCalcolo = c.metodo;
        w.metodoSL = 1;
        progettoRifiutato(w, r, c.comando);
    }
}

}  // namespace
