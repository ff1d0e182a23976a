// The signs of the moments as the user types them in the loads grid and as
// the domain viewer shows them, in its panel and its report: one sign.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <sstream>
#include <string>

#include "foundations/FormatoNumeri.h"
#include "model/DatiSoll.h"
#include "model/gui/TDlgSollec2.h"
#include "platform/gui/GrigliaStringhe.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/TestEnv.h"
#include "viewers/VistaDominio.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// The main window with the real loads editor.
struct FinestraCarichi : FinestraProva {
    int apriEditore(EditoreDati quale) override {
        if (quale == EditoreDati::Sollecitazioni) return TQuarvo2::apriEditore(quale);
        return FinestraProva::apriEditore(quale);
    }
};

std::string leggi(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// N = 50 kN, Mx = +98.1 kN*m and My = -20 kN*m typed in the loads grid (SI
// units): the domain viewer's panel shows MxS +98.10 and MyS -20.00, and
// its report the same signs; the grid shows them again as typed.
TEST(SegnoMomenti, TheViewerShowsMxAndMyWithTheSignsTypedInTheGrid) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    ImpostaUnita unita{kUnitaSI};
    const int kPrima = sollecitazioniK;
    sollecitazioniK = 1;  // kN
    FinestraCarichi w;
    const std::string lavoro = t.file("Trave.qvo");
    ASSERT_TRUE(w.nuovoLavoroSalvato(lavoro));
    w.sollSlu->numComb = 0;
    bool aperto = false;
    nelModale([&] {
        auto* d = dynamic_cast<TDlgSollec2*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        aperto = true;
        GrigliaStringhe* g = d->Griglia[0];
        g->impostaCella(1, 1, QStringLiteral("50"));
        g->impostaCella(2, 1, QStringLiteral("98.1"));
        g->impostaCella(3, 1, QStringLiteral("-20"));
        d->ButtonOk->click();
    });
    w.premi("MnDatiSoll");
    ASSERT_TRUE(aperto);
    ASSERT_EQ(w.sollSlu->numComb, 1);
    ASSERT_TRUE(w.salvaERiapri(lavoro));

    VistaDominio v(w.contestoVisualizzatori());
    v.caricaImpostazioni();
    v.sistemaRiferimento = 0;  // the centroidal axes the loads are given in
    v.allocaDominio();
    ASSERT_EQ(v.costruisciDominio(), 1);
    const PannelloCombinazione p = v.pannelloCombinazione(0);
    ASSERT_TRUE(p.mostra);
    EXPECT_EQ(p.mxS, "98.10");
    EXPECT_EQ(p.myS, "-20.00");
    ASSERT_EQ(v.scriviRelazione(), 1);
    const std::string relazione = leggi(v.percorsoRelazione());
    EXPECT_NE(relazione.find("98.10"), std::string::npos);
    EXPECT_NE(relazione.find("-20.00"), std::string::npos);
    EXPECT_EQ(relazione.find("-98.10"), std::string::npos);
    sollecitazioniK = kPrima;
}

}  // namespace
