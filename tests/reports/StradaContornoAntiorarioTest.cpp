#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/ControlloContorno.h"
#include "model/Copriferro.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FerriRighe.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/Ripristina.h"
#include "tests/support/ServiziProva.h"
#include "tests/support/SezioneTForata.h"
#include "tests/support/TestEnv.h"

// An outline given counter-clockwise (kept in the section editor, or received
// in a job) is the same section as the clockwise one: every result of the
// calculation equals the clockwise one's, for every shape.

namespace {

// What the run stored, the numbers a reader of the report compares.
struct Esiti {
    double nRd, nRt, fattSicurezza, hUtile, bw, dTaglio, vEd, vRcd, tRcd, areaTors, perimTors, asStaffe,
        areaCls;
    int esitoTaglio, esitoTorsione;
};

// The shape of the type with its built-in dimensions, bars of 16 mm at the
// corners of the line 4 cm inside (round shapes: eight on the circle).
void formaConBarre(int tipo, FormaSez& f, Ferri& fe) {
    impostaTipoForma(f, tipo);
    fe.numFerri = 0;
    SlotFerri slot{fe.posizioni, fe.aree};
    if (f.tipoForma == TipoForma::Circolare || f.tipoForma == TipoForma::CircolareCava) {
        fe.numFerri = ferriSuCirconferenza(f.base, 16.0, -8.0, 4.0, 0, slot);
    } else {
        std::vector<PuntoSez> linea;
        int lati = 0;
        EXPECT_EQ(calcCopriferro(f.tipoForma, 4.0, f.numVertici, f.numLati, f.vertici, lati, linea), 1);
        fe.numFerri = calcferver(16.0, lati, linea, 0, slot);
    }
    EXPECT_GE(fe.numFerri, 3);
}

class ContornoAntiorario : public ::testing::Test {
  protected:
    void SetUp() override { r.rispostaPredefinita = Id::No; }  // no results window afterwards

    // The section the function makes, one combination with bending both
    // ways, shear and torsion (NTC 2018, limit states, bars verified); the
    // outline turned the other way when asked; saved, opened again,
    // calculated.
    Esiti calcola(bool antiorario, const std::string& cartella,
                  const std::function<void(FormaSez&, Ferri&)>& sezione) {
        Quarvo2Base w;
        preparaLavoroTrave(w, cartella);
        w.datiOpzioni->norma = 3;
        w.datiOpzioni->tipoAnalisi = 0;
        w.datiOpzioni->elemCostr = 1;
        FormaSez& f = *w.formaSez;
        sezione(f, *w.ferri);
        if (antiorario) {
            // The outer contour and the holes each run the other way.
            EXPECT_TRUE(rendiContornoOrario(f) == false);
            const int lati = f.numLati, n = f.numVertici;
            std::reverse(f.vertici.begin(), f.vertici.begin() + lati + 1);
            if (n - 1 > lati) std::reverse(f.vertici.begin() + lati, f.vertici.begin() + n);
        }
        DatiSoll& s = *w.sollSlu;
        s.numComb = 1;
        s.n[0] = 20000;
        s.mx[0] = 4000;
        s.my[0] = 1500;
        s.tx[0] = 2000;
        s.ty[0] = 6000;
        s.mt[0] = 300;
        w.segnaModificato();
        EXPECT_TRUE(w.salvaLavoro());
        Quarvo2Base l;
        EXPECT_EQ(riapriLavoro(w, l), 1);
        l.metodoSL = 1;
        l.progettoBarre = 0;
        l.progettoStaffe = 0;
        l.partiRelazione.fill(1);
        EXPECT_EQ(eseguiCalcolo(l), 1);
        RisulSez2 x;
        EXPECT_EQ(x.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        return {x.nRd,       x.nRt,      x.fattSicurezza, x.hUtile,      x.bw,
                x.dTaglio,   x.vEd,      x.vRcd,          x.tRcd,        x.areaTors,
                x.perimTors, x.asStaffe, x.areaCls,       x.esitoTaglio, x.esitoTorsione};
    }

    // Both runs, the clockwise one first, and the same results of both.
    void confronta(const std::function<void(FormaSez&, Ferri&)>& sezione) {
        const Esiti orario = calcola(false, t.percorso() + "orario/", sezione);
        const Esiti antiorario = calcola(true, t.percorso() + "antiorario/", sezione);
        uguali(orario, antiorario);
    }
    static void uguali(const Esiti& orario, const Esiti& antiorario);

    const Ripristina<int> metodo{metodoCalcolo, 1};
    TestCartella t;
    RisponditoreTest r;
};

class StradaContornoAntiorario : public ContornoAntiorario, public ::testing::WithParamInterface<int> {};

TEST_P(StradaContornoAntiorario, EveryResultEqualsTheClockwiseOnes) {
    confronta([](FormaSez& f, Ferri& fe) { formaConBarre(GetParam(), f, fe); });
}

// A generic outline with two holes reached by bridges from its first vertex:
// the outer contour and the holes each turn, and the results are those of
// the outline as drawn.
TEST_F(ContornoAntiorario, AGenericOutlineWithHolesGivesTheClockwiseResults) {
    confronta([](FormaSez& f, Ferri& fe) {
        fe.numFerri = 0;
        sezioneTForata(f, [&fe](double x, double y, double d) {
            fe.posizioni[std::size_t(fe.numFerri)] = {x, y};
            fe.aree[std::size_t(fe.numFerri)] = areaDaDiametro(d);
            ++fe.numFerri;
        });
    });
}

// A 40 x 60 outline with a 20 x 36 hole as a generic outline, 1680 cm2, with
// six bars of 20 mm at the top and the bottom: the usual order (the outer
// contour first, clockwise, the hole counter-clockwise after it) and the
// same loops with the hole first.
const std::vector<PuntoSez> kEsternoForato = {{-20, 0}, {-20, 60}, {20, 60}, {20, 0}, {-20, 0}};
const std::vector<PuntoSez> kForo = {{-10, 12}, {10, 12}, {10, 48}, {-10, 48}, {-10, 12}};

std::vector<PuntoSez> anelli(const std::vector<PuntoSez>& primo, const std::vector<PuntoSez>& secondo) {
    std::vector<PuntoSez> l = primo;
    l.insert(l.end(), secondo.begin(), secondo.end());
    l.push_back(primo.front());
    return l;
}

void foratoConBarre(FormaSez& f, Ferri& fe, const std::vector<PuntoSez>& punti) {
    f.tipoForma = TipoForma::Generica;
    f.vertici.fill({});
    for (std::size_t i = 0; i < punti.size(); ++i) f.vertici[i] = punti[i];
    f.numVertici = int(punti.size());
    f.numLati = f.contaLati();
    fe.numFerri = 0;
    for (const double y : {4.0, 56.0})
        for (const double x : {-16.0, 0.0, 16.0}) {
            fe.posizioni[std::size_t(fe.numFerri)] = {x, y};
            fe.aree[std::size_t(fe.numFerri)] = areaDaDiametro(20.0);
            ++fe.numFerri;
        }
}

// The hollow outline stored in the job file with its hole first, opened
// through the job reader and calculated, and the same list brought in by the
// vertex import: the section and its results are the usual order's, 1680
// cm2. The reader kept the hole first and the calculation turned the list
// the wrong way: Acls -1680 cm2, a factor of 1e6, verdict NEGATIVA.
TEST_F(ContornoAntiorario, AGenericOutlineWhoseFirstLoopIsAHoleGivesTheUsualOrderResults) {
    const auto sezione = [](const std::vector<PuntoSez>& punti) {
        return [punti](FormaSez& f, Ferri& fe) { foratoConBarre(f, fe, punti); };
    };
    const Esiti usuale = calcola(false, t.percorso() + "usuale/", sezione(anelli(kEsternoForato, kForo)));
    EXPECT_NEAR(usuale.areaCls, 1680.0, 1e-9);
    const Esiti foroPrima = calcola(false, t.percorso() + "foro/", sezione(anelli(kForo, kEsternoForato)));
    uguali(usuale, foroPrima);

    // The vertex import of a text file holding the hole first (cm).
    std::string righe;
    for (const PuntoSez& p : anelli(kForo, kEsternoForato)) righe += formattaC("%g %g\n", p.x, p.y);
    const std::string file = t.percorso() + "vertici.txt";
    {
        std::ofstream out(file, std::ios::binary);
        out << righe;
    }
    ServiziProva servizi;
    servizi.fileScelto = file;
    FormaSez importata(&servizi, "", "sez");
    importata.tipoForma = TipoForma::Generica;
    std::string cartellaImport;
    importata.importaVertici(cartellaImport);
    ASSERT_EQ(importata.numVertici, 11);
    EXPECT_EQ(importata.numLati, 4);
    EXPECT_EQ(importata.vertici[0], kEsternoForato.front());
    const Esiti importato = calcola(false, t.percorso() + "importato/", [&importata](FormaSez& f, Ferri& fe) {
        std::vector<PuntoSez> punti(importata.vertici.begin(),
                                    importata.vertici.begin() + importata.numVertici);
        foratoConBarre(f, fe, punti);
    });
    uguali(usuale, importato);
}

void ContornoAntiorario::uguali(const Esiti& orario, const Esiti& antiorario) {
    // A real section: compression resisted, a positive depth and web.
    EXPECT_LT(orario.nRd, 0.0);
    EXPECT_GT(orario.fattSicurezza, 0.0);
    EXPECT_GT(orario.areaCls, 0.0);
    const std::pair<const char*, double Esiti::*> valori[] = {{"NRd", &Esiti::nRd},
                                                              {"NRt", &Esiti::nRt},
                                                              {"fattore di sicurezza", &Esiti::fattSicurezza},
                                                              {"d", &Esiti::hUtile},
                                                              {"bw", &Esiti::bw},
                                                              {"d taglio", &Esiti::dTaglio},
                                                              {"VEd", &Esiti::vEd},
                                                              {"VRcd", &Esiti::vRcd},
                                                              {"TRcd", &Esiti::tRcd},
                                                              {"Acls", &Esiti::areaCls},
                                                              {"area torsione", &Esiti::areaTors},
                                                              {"perimetro torsione", &Esiti::perimTors},
                                                              {"staffe", &Esiti::asStaffe}};
    for (const auto& [nome, campo] : valori)
        EXPECT_NEAR(orario.*campo, antiorario.*campo, 1e-6 * std::max(1.0, std::fabs(orario.*campo))) << nome;
    EXPECT_EQ(orario.esitoTaglio, antiorario.esitoTaglio);
    EXPECT_EQ(orario.esitoTorsione, antiorario.esitoTorsione);
}

INSTANTIATE_TEST_SUITE_P(Forme, StradaContornoAntiorario,
                         ::testing::Values(TipoForma::Rettangolare, TipoForma::RettangolareCava,
                                           TipoForma::Circolare, TipoForma::CircolareCava, TipoForma::Poligonale,
                                           TipoForma::PoligonaleCava, TipoForma::Trapezoidale, TipoForma::SezT, TipoForma::SezI,
                                           TipoForma::SezC, TipoForma::SezL, TipoForma::SezV, TipoForma::TRovescia));

}  // namespace
