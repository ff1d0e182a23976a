// A materials archive of 60 GB in the program's library (a sparse file), on
// the user's road: the program starts, a new job is saved and opened again,
// calculated, its viewers opened, Dati > Materiali and its archive opened
// and closed with OK, the job calculated and saved again. The archive is
// refused for its size once (it was said again at each reading), and asked
// for once before it would be written over; the No keeps it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <functional>
#include <vector>

#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "materials/gui/TDlgArchiviNew.h"
#include "materials/gui/TDlgDatiMateriali.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/gui/NelCiclo.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/gui/SupportoVisualizzatori.h"

namespace {

constexpr std::uintmax_t kSessantaGiga = 60'000'000'000ull;
constexpr int kChiaveSovrascriviNonLetto = 32269;

// The main window with the real material dialog.
class FinestraMateriale : public FinestraProva {
  public:
    int apriEditore(EditoreDati quale) override {
        if (quale == EditoreDati::Materiale) return TQuarvo2::apriEditore(quale);
        return FinestraProva::apriEditore(quale);
    }
};

// Runs `azione` on the modal dialog once its loop runs and it is mapped.
void sulModale(const std::function<void(QDialog*)>& azione) {
    nelModale([azione] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        (void)QTest::qWaitForWindowExposed(d);
        azione(d);
    });
}

// Dati > Materiali, its archive opened and closed with OK, the dialog with OK.
bool archivioDaiMateriali(FinestraMateriale& w) {
    bool visto = false;
    sulModale([&visto](QDialog* d) {
        auto* materiali = dynamic_cast<TDlgDatiMateriali*>(d);
        ASSERT_NE(materiali, nullptr);
        sulModale([&visto](QDialog* archivio) {
            ASSERT_NE(dynamic_cast<TDlgArchiviNew*>(archivio), nullptr);
            visto = true;
            archivio->done(1);
        });
        materiali->ButtonArcMat->click();
        materiali->ButtonOk->click();
    });
    w.premi("MnDatiMaterial");
    return visto;
}

}  // namespace

TEST(StradaArchivioEnorme, AnOversizeArchiveIsSaidOnceOnTheWholeRoad) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    const std::string archivio = t.file("Library/dati.mtr");
    std::filesystem::create_directories(t.file("Library"));
    scriviByteFile(archivio, {});
    std::filesystem::resize_file(archivio, kSessantaGiga);
    const std::string lavoro = t.file("Trave.qvo");
    {
        FinestraMateriale w;
        w.calcoloVero = true;
        ASSERT_TRUE(w.nuovoLavoroSalvato(lavoro));
        ASSERT_TRUE(w.salvaERiapri(lavoro));
        metodoCalcolo = 1;
        w.abilitaComandiMetodo();
        w.progettoBarre = 0;
        w.progettoStaffe = 0;
        w.premi("MnCalcVerTuttoSl");
        for (const char* voce : {"MnRisulVediDomin", "MnRisulVediMomCurv"}) nelVisualizzatoreDalMenu(w, voce);
        EXPECT_TRUE(archivioDaiMateriali(w));
        w.premi("MnCalcVerTuttoSl");
        EXPECT_TRUE(archivioDaiMateriali(w));
        w.segnaModificato();
        w.premi("MnFileSave");
    }
    std::vector<int> chiavi;
    for (const auto& b : r.boxes)
        if (b.testo.find(archivio) != std::string::npos) chiavi.push_back(b.chiave);
    EXPECT_EQ(chiavi, (std::vector<int>{kChiaveFileTroppoGrande, kChiaveSovrascriviNonLetto}));
    EXPECT_EQ(std::filesystem::file_size(archivio), kSessantaGiga);
}
