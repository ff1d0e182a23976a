// Rows of bars far apart, on the user's road: a least distance between rows
// of 20 cm typed in "Dati armatura" (the 20 mm the user meant) and the
// allowable-stress design of a beam that needs more than two rows. The design
// never lays a row outside the concrete: it says the side cannot take the
// bars and the job keeps its own.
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

// The main window with the real rules dialog.
class FinestraArma : public FinestraProva {
  public:
    int apriEditore(EditoreDati quale) override {
        if (quale == EditoreDati::Arma) return TQuarvo2::apriEditore(quale);
        return FinestraProva::apriEditore(quale);
    }
};

TEST(StradaStratiBarre, TheDesignLaysNoRowOutsideTheConcrete) {
    TestCartella t;
    MetodoSalvato metodo;
    RisponditoreTest r;
    FinestraArma w;
    const std::string lavoro = t.file("Trave.qvo");
    w.calcoloVero = true;
    w.partiRelazione.fill(1);
    ASSERT_TRUE(w.nuovoLavoroSalvato(lavoro));  // the 30 x 60 rectangle, four bars of 20 mm
    w.datiOpzioni->norma = 0;
    w.datiOpzioni->tipoAnalisi = 0;
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 10000;   // kg, compression positive
    s.mx[0] = 25000;  // kg*m
    s.my[0] = 3000;   // kg*m
    s.ty[0] = 8000;   // kg
    w.segnaModificato();
    w.premi("MnFileSave");
    Ferri prima(w.formaSez.get(), nullptr, nullptr, nullptr, nullptr, nullptr);
    prima.copia(*w.ferri);

    r.rispostaPredefinita = Id::No;
    r.boxes.clear();
    UtenteFerri u(w);
    u.quando([] { return UtenteFerri::dialogo<TDlgDatiArma>() != nullptr; },
             [] {
                 TDlgDatiArma& d = *UtenteFerri::dialogo<TDlgDatiArma>();
                 UtenteFerri::digita(d.EditDistMinBarreStrati, "20");
                 QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
             });
    w.premi("MnDatiArma");
    ASSERT_TRUE(u.finito());
    ASSERT_EQ(w.datiArma->distMinBarreStrati, 20.0);  // within the field's range

    metodoCalcolo = 0;
    w.abilitaComandiMetodo();
    r.boxes.clear();
    r.risposte = {Id::Yes, Id::Yes};  // the design replaces the bars; the code's gammaC is kept
    w.premi("MnCalcProgTuttoTA");
    std::string boxes;
    for (const auto& b : r.boxes) boxes += std::to_string(b.chiave) + " " + b.testo + "; ";
    for (const auto& e : r.erroriInterni) ADD_FAILURE() << e.testo;
    EXPECT_FALSE(r.mostrata(kChiaveBarreFuoriRisultati)) << boxes;
    EXPECT_TRUE(r.mostrata(kChiaveTroppeBarreLato)) << boxes;
    // Whatever the job holds now lies in the concrete: its own bars.
    EXPECT_TRUE(barreFuoriDalCalcestruzzo(*w.formaSez, *w.ferri).empty());
    EXPECT_TRUE(w.ferri->uguale(prima));
}

}  // namespace
