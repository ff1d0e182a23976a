#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <string>

#include "engine/RisulSez2.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "drawings/EsecSez.h"
#include "model/DatiCad.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "reports/OutSezRtfS.h"
#include "tests/reports/TokenRtf.h"
#include "tests/drawings/CalcoloDalFile.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"

// The stirrup pitch the calculation designed, on the construction drawing the
// run writes: the job saved, opened through the job reader, calculated by the
// calculation command with the stirrups designed, and "<job>.dxf" read back.

namespace {

// "Disegno esecutivo non disponibile: il calcolo doveva progettare le staffe, ..."
constexpr int kChiaveStaffeNonProgettate = 32161;

struct FinestraCalcolo : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};


// A 40 x 40 column with eight bars under NTC 2018: its stirrups are designed
// at the column limit 12 phi (NTC 2018 4.1.6.1.2), 12 x 1.4 = 16.8 cm for
// bars of 14 mm, 12 x 1.44 = 17.28 cm for bars of 14.4 mm. The drawing
// labels them "St. %%c8/16.8 cm" and "St. %%c8/17.2 cm" (%%c the DXF's
// diameter sign), and the bar schedule counts and names them at the same
// pitch: in tenths, rounded down, never "17 cm" or "17.3 cm", a pitch beyond
// the limit the calculation applied.
TEST(StradaPassoStaffe, TheDrawnPitchIsTheDesignedOneNeverRoundedUp) {
    struct Caso {
        double diametro;  // mm
        const char* etichetta;
        const char* arrotondata;
        const char* distinta;
        const char* distintaArrotondata;
    };
    for (const Caso c : {Caso{14.0, "St. %%c8/16.8 cm", "St. %%c8/17 cm", "ogni 16.8 cm", "ogni 17.0 cm"},
                         Caso{14.4, "St. %%c8/17.2 cm", "St. %%c8/17 cm", "ogni 17.2 cm", "ogni 17.3 cm"}}) {
    SCOPED_TRACE(c.diametro);
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window afterwards
    const int metodo = metodoCalcolo;
    metodoCalcolo = 1;
    FinestraCalcolo w;
    preparaLavoroTrave(w, t.percorso());
    w.datiOpzioni->norma = kNormaNTC2018;
    w.datiOpzioni->tipoAnalisi = 0;
    w.datiOpzioni->elemCostr = 0;
    w.formaSez->base = 40;
    w.formaSez->altezza = 40;
    generaRettangolo(*w.formaSez);
    const PuntoSez barre[] = {{-16, -16}, {0, -16}, {16, -16}, {16, 0}, {16, 16}, {0, 16}, {-16, 16}, {-16, 0}};
    w.ferri->numFerri = 8;
    for (std::size_t i = 0; i < 8; ++i) {
        w.ferri->posizioni[i] = barre[i];
        w.ferri->aree[i] = std::numbers::pi * c.diametro * c.diametro / 400.0;
    }
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 100000;  // kg, compression positive
    s.mx[0] = 5000;   // kg*m
    s.my[0] = 0;
    FinestraCalcolo l;
    ASSERT_NO_FATAL_FAILURE(calcolaDalFile(w, l, 1));
    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_NEAR(ris.passoStaffe, 12 * c.diametro / 10, 1e-9);

    LetturaDxf x;
    ASSERT_TRUE(x.leggi(l.cartellaLavoro + l.nomeLavoro + ".dxf"));
    bool progettato = false, arrotondato = false;
    for (const auto& d : x.testi) {
        progettato = progettato || d.text == c.etichetta;
        arrotondato = arrotondato || d.text == c.arrotondata;
    }
    EXPECT_TRUE(progettato);
    EXPECT_FALSE(arrotondato);

    std::filesystem::remove(l.cartellaLavoro + "Distinta.rtf");
    ASSERT_EQ(l.outSez->outDistinta(), 1);
    const auto b = leggiByteFile(l.cartellaLavoro + "Distinta.rtf");
    std::string distinta;
    for (const auto& run : leggiRtf(std::string(b.begin(), b.end())).run) distinta += run.testo;
    EXPECT_NE(distinta.find(c.distinta), std::string::npos) << distinta;
    EXPECT_EQ(distinta.find(c.distintaArrotondata), std::string::npos) << distinta;
    metodoCalcolo = metodo;
    }
}

// The stirrups designed for a section whose concrete cannot take the shear
// (the beam "Trave", 30 x 50 with its eight bars of 16 mm, under N = 10 t,
// Mx = 5 t m): in limit states (NTC 2018) Ty = 500 t crushes the struts,
// far beyond VRcd of some 54 t ("SEZIONE NON ADATTA"); in allowable stresses
// (D.M. 1996) Ty = 40 t gives tau = 40 000 / (0.9 x 46 x 30) = 32.2 kg/cm2
// above tau c1 = 18.3 kg/cm2. The verification writes its results and its
// report, which says the section unfit; it designed no stirrups. Its
// construction drawing would show the bars with none: it is neither
// written to the DXF nor offered, and the bar schedule, which counts the
// drawing's stirrups, is not written either; each says why (32161), in the
// run and at the Results menu's commands.
TEST(StradaPassoStaffe, StirrupsNotDesignedForAnUnfitSectionAreNotDrawn) {
    struct Caso {
        const char* nome;
        int metodo, norma;
        double ty;  // kg
    };
    for (const Caso c : {Caso{"limit states", 1, kNormaNTC2018, 500000}, Caso{"allowable stresses", 0, kNormaDM96, 40000}}) {
        SCOPED_TRACE(c.nome);
        TestCartella t;
        RisponditoreTest r;
        r.rispostaPredefinita = Id::No;  // no results window afterwards
        const Ripristina<int> metodo{metodoCalcolo, c.metodo};
        FinestraCalcolo w;
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->norma = c.norma;
        DatiSoll& s = *w.sollSlu;
        s.numComb = 1;
        s.n[0] = 10000;  // kg, compression positive
        s.mx[0] = 5000;  // kg*m
        s.ty[0] = c.ty;
        r.risposte = {Id::Yes};  // the material's gammaC under the D.M. 1996
        FinestraCalcolo l;
        ASSERT_NO_FATAL_FAILURE(calcolaDalFile(w, l, 1));
        RisulSez2 ris;
        ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        EXPECT_LT(ris.esitoTaglio, -1);
        EXPECT_DOUBLE_EQ(ris.passoStaffe, 0.0);
        EXPECT_TRUE(std::filesystem::exists(l.cartellaLavoro + "Relaz.rtf"));
        EXPECT_TRUE(r.mostrata(kChiaveStaffeNonProgettate));
        EXPECT_FALSE(std::filesystem::exists(l.cartellaLavoro + l.nomeLavoro + ".dxf"));
        EXPECT_FALSE(std::filesystem::exists(l.cartellaLavoro + "Distinta.rtf"));
        r.boxes.clear();
        EXPECT_EQ(l.esecSez->esegui(), 0);
        EXPECT_TRUE(r.mostrata(kChiaveStaffeNonProgettate));
        r.boxes.clear();
        EXPECT_EQ(l.outSez->outDistinta(), 0);
        EXPECT_TRUE(r.mostrata(kChiaveStaffeNonProgettate));
        EXPECT_FALSE(std::filesystem::exists(l.cartellaLavoro + "Distinta.rtf"));
    }
}

}  // namespace
