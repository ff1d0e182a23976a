#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>

#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiCad.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "reports/OutSezRtfS.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// A section the user declared without transverse reinforcement ("Non
// inserire staffe"), on the user's road: the job saved, opened through the job
// reader, verified by the calculation command, then the "<job>.dxf" and the
// Distinta.rtf the run wrote, read back. The round and hollow shapes, whose
// one stirrup follows the outline whatever the stirrup counts say, draw it
// only when the section has stirrups: the drawing never shows a hoop that the
// calculation did not count and the schedule does not list.

namespace {

struct FinestraCalcolo : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

struct Letti {
    bool staffaDisegnata = false;  // a stirrup label "St. ..." in the DXF
    bool staffaInDistinta = false;  // a stirrup row "Staffe (x ..." in the schedule
    std::string distinta;
    std::string relazione;
    std::string testi;
};

// The beam of preparaLavoroTrave given the shape, with Mx = 5 t*m and
// Ty = 5 t, stirrups given at 25 cm (or designed) or declared absent.
Letti calcola(const std::function<void(Quarvo2Base&)>& forma, bool senzaStaffe, int progettoStaffe = 0) {
    Letti letti;
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window afterwards
    const int metodo = metodoCalcolo;
    metodoCalcolo = 1;
    FinestraCalcolo w;
    preparaLavoroTrave(w, t.percorso());
    forma(w);
    w.datiArma->nonArmaTg = senzaStaffe ? 1 : 0;
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 0;
    s.mx[0] = 5000;
    s.my[0] = 0;
    s.ty[0] = 5000;
    w.segnaModificato();
    EXPECT_TRUE(w.salvaLavoro());
    FinestraCalcolo l;
    EXPECT_EQ(riapriLavoro(w, l), 1);
    l.impostaAmbiente();
    l.datiOpzioni->norma = kNormaNTC2018;
    l.datiCad->creaSempreDxf = 1;
    l.metodoSL = 1;
    l.progettoBarre = 0;
    l.progettoStaffe = progettoStaffe;
    l.partiRelazione.fill(1);
    EXPECT_EQ(eseguiCalcolo(l), 1);
    metodoCalcolo = metodo;

    LetturaDxf x;
    EXPECT_TRUE(x.leggi(l.cartellaLavoro + l.nomeLavoro + ".dxf"));
    for (const auto& d : x.testi) {
        letti.testi += "[" + d.text + "] ";
        letti.staffaDisegnata = letti.staffaDisegnata || d.text.rfind("St. ", 0) == 0;
    }
    const auto b = leggiByteFile(l.cartellaLavoro + "Distinta.rtf");
    for (const auto& run : leggiRtf(std::string(b.begin(), b.end())).run) letti.distinta += run.testo + "|";
    letti.testi += "\n" + letti.distinta;
    letti.staffaInDistinta = letti.distinta.find("Staffe (x ") != std::string::npos;
    const auto rel = leggiByteFile(l.cartellaLavoro + "Relaz.rtf");
    for (const auto& run : leggiRtf(std::string(rel.begin(), rel.end())).run) letti.relazione += run.testo;
    return letti;
}

void trapezio(Quarvo2Base& w) {
    FormaSez& f = *w.formaSez;
    f.tipoForma = TipoForma::Trapezoidale;
    f.baseSup = 30;
    f.baseInf = 40;
    f.altezza = 50;
    generaTrapezio(f);
}

TEST(StradaSenzaArmatureTrasversali, RoundAndHollowShapesDrawTheStirrupTheyHaveOnly) {
    struct Caso {
        const char* nome;
        void (*forma)(Quarvo2Base&);
    };
    for (const Caso c : {Caso{"circle", cerchioSeiFerri16}, Caso{"hollow rectangle", rettangoloCavoTrave},
                         Caso{"trapezoid", trapezio}}) {
        SCOPED_TRACE(c.nome);
        // With stirrups the drawing labels the one stirrup and the schedule lists it.
        const Letti con = calcola(c.forma, false);
        EXPECT_TRUE(con.staffaDisegnata) << con.testi;
        EXPECT_TRUE(con.staffaInDistinta) << con.testi;
        // Without, neither shows one.
        const Letti senza = calcola(c.forma, true);
        EXPECT_FALSE(senza.staffaDisegnata) << senza.testi;
        EXPECT_FALSE(senza.staffaInDistinta) << senza.testi;
    }
}

// A free polygon (the 30 x 50 rectangle given as a generic outline) whose
// four stirrup counts are all 0 is drawn without stirrups and scheduled
// without them; the calculation counts no legs either, so the shear check is
// the one of a member without shear reinforcement, never one made with
// stirrups that neither the drawing nor the schedule holds.
TEST(StradaSenzaArmatureTrasversali, FreePolygonWithoutStirrupCountsHasNoStirrupAnywhere) {
    const auto poligono = [](int staffe) {
        return [staffe](Quarvo2Base& w) {
            FormaSez& f = *w.formaSez;
            generaRettangolo(f);
            f.tipoForma = TipoForma::Generica;
            DatiArma& a = *w.datiArma;
            a.nStaffeBase = a.nStaffeAlt = a.nStaffeLargAli = a.nStaffeSpesAli = staffe;
        };
    };
    const std::string senzaArmatura = "senza armatura trasversale a taglio";
    for (const int progetto : {0, 1}) {
        SCOPED_TRACE(progetto ? "stirrups designed" : "stirrups given");
        // One stirrup asked: drawn, scheduled and counted with its two legs.
        const Letti con = calcola(poligono(1), false, progetto);
        EXPECT_TRUE(con.staffaDisegnata) << con.testi;
        EXPECT_TRUE(con.staffaInDistinta) << con.testi;
        EXPECT_NE(con.relazione.find("8 a 2 br. ogni"), std::string::npos) << con.relazione;
        EXPECT_EQ(con.relazione.find(senzaArmatura), std::string::npos);
        // None asked: none anywhere.
        const Letti senza = calcola(poligono(0), false, progetto);
        EXPECT_FALSE(senza.staffaDisegnata) << senza.testi;
        EXPECT_FALSE(senza.staffaInDistinta) << senza.testi;
        EXPECT_EQ(senza.relazione.find(" br. ogni"), std::string::npos) << senza.relazione;
        EXPECT_EQ(senza.relazione.find("bracci ogni"), std::string::npos) << senza.relazione;
        EXPECT_NE(senza.relazione.find(senzaArmatura), std::string::npos) << senza.relazione;
    }
}

// A trapezoid thinner than the rules' minimum thickness for stirrups, and a
// V whose four stirrup counts are all 0, have no stirrup: neither drawn, nor
// scheduled, nor counted by the shear check. Thick enough, or with a count,
// each has its one stirrup everywhere.
TEST(StradaSenzaArmatureTrasversali, TrapezoidAndVHaveTheirStirrupEverywhereOrNowhere) {
    const auto trapezioSpessore = [](double spessMin) {
        return [spessMin](Quarvo2Base& w) {
            trapezio(w);
            w.datiArma->spessMinStaffe = spessMin;
        };
    };
    // Flanges 60 long and 20 thick rising at 30 degrees from the bottom vertex.
    const auto sezV = [](int staffe) {
        return [staffe](Quarvo2Base& w) {
            FormaSez& f = *w.formaSez;
            f.tipoForma = TipoForma::SezV;
            f.inclinazione = 30;
            f.altezza = 60;
            f.base = 20;
            f.baseInf = 60;
            f.spessore2 = 20;
            ASSERT_EQ(generaSezV(f), 1);
            const PuntoSez barre[] = {{0, 10}, {-20, 22}, {20, 22}, {-40, 33}, {40, 33}};
            Ferri& fe = *w.ferri;
            fe.numFerri = 5;
            for (std::size_t i = 0; i < 5; ++i) {
                fe.posizioni[i] = barre[i];
                fe.aree[i] = std::numbers::pi * 16.0 * 16.0 / 400.0;
            }
            DatiArma& a = *w.datiArma;
            a.nStaffeBase = a.nStaffeAlt = a.nStaffeLargAli = a.nStaffeSpesAli = staffe;
        };
    };
    struct Caso {
        const char* nome;
        std::function<void(Quarvo2Base&)> forma;
        bool staffa;
    };
    const Caso casi[] = {
        {"trapezoid, 30 cm top, minimum 10 cm", trapezioSpessore(10), true},
        {"trapezoid, 30 cm top, minimum 35 cm", trapezioSpessore(35), false},
        {"V, one stirrup asked", sezV(1), true},
        {"V, no stirrup count", sezV(0), false},
    };
    for (const Caso& c : casi)
        for (const int progetto : {0, 1}) {
        SCOPED_TRACE(testing::Message() << c.nome << (progetto ? ", designed" : ", given"));
        const Letti l = calcola(c.forma, false, progetto);
        EXPECT_EQ(l.staffaDisegnata, c.staffa) << l.testi;
        EXPECT_EQ(l.staffaInDistinta, c.staffa) << l.testi;
        EXPECT_EQ(l.relazione.find("8 a 2 br. ogni") != std::string::npos, c.staffa) << l.relazione;
        EXPECT_EQ(l.relazione.find("senza armatura trasversale a taglio") != std::string::npos, !c.staffa)
            << l.relazione;
        }
}

}  // namespace

// The formwork of the same schedule: a hollow section is formed on both faces,
// the round one as the rectangular and polygonal ones, its area per metre the
// outer and the inner circumference.
TEST(StradaDistintaCasseri, HollowSectionsAreFormedOnBothFaces) {
    struct Caso {
        const char* nome;
        void (*forma)(Quarvo2Base&);
        const char* superficie;
    };
    const Caso casi[] = {
        // 2 pi 25 = 157.08 cm
        {"circle", cerchioSeiFerri16, "S =   1.57 mq/ml"},
        // 2 pi (25 + 15) = 251.33 cm: the hole of radius 25 - 10 is formed too
        {"ring", coronaSeiFerri16, "S =   2.51 mq/ml"},
        // 2 (30 + 50) + 2 (10 + 30) = 240 cm
        {"hollow rectangle", rettangoloCavoTrave, "S =   2.40 mq/ml"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string d = calcola(c.forma, false).distinta;
        EXPECT_NE(d.find(c.superficie), std::string::npos) << d;
    }
}
