// The viewers' exports into a received job's folder where the export names
// are symbolic links to files elsewhere, hard links to files elsewhere and
// named pipes: every command run through its item, the outside files read
// back unchanged, and no pipe ever opened.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/gui/GestoreBarre.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "viewers/ImpostazioniDominio.h"
#include "viewers/gui/TDlgVediDominio2.h"
#include "viewers/gui/TDlgVediMomCurv.h"

namespace fs = std::filesystem;

// A folder, a pipe or a device in place of a file the program writes.
constexpr int kChiaveNonFileAlPosto = 32268;

namespace {

constexpr const char* kAltrui = "file di un altro, da non toccare";

std::string leggi(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct EsportazioniOstili : ::testing::Test {
    TestCartella t;
    MetodoSalvato metodo;
    RisponditoreTest r;
    FinestraProva w;
    std::string lavoro, cartella, fuori;
    int tubo = -1;

    void SetUp() override {
        r.rispostaPredefinita = Id::No;  // no folder is opened after an export
        lavoro = t.file("Trave.qvo");
        fuori = t.file("fuori/");
        fs::create_directories(fuori);
        w.percorsoSalva = lavoro;
        w.avvia();
        w.premi("ToolButtonNew");
        datiLavoroNuovo(w);
        w.premi("MnFileSave");
        ASSERT_EQ(w.fileLavoro, lavoro);
        cartella = w.cartellaLavoro;
        w.creaFileSegnale(ImpostazioniDominio::kFileSegnaleMouse);
        w.chiudiLavoro();
    }
    void TearDown() override {
        if (tubo >= 0) ::close(tubo);
    }

    // The outside file a name of the work folder stands for.
    std::string esterno(const std::string& nome) {
        const std::string e = fuori + nome;
        std::ofstream(e, std::ios::binary) << kAltrui;
        return e;
    }
    void collegamento(const std::string& nome) { fs::create_symlink(esterno(nome), cartella + nome); }
    void collegamentoFisso(const std::string& nome) { fs::create_hard_link(esterno(nome), cartella + nome); }
    // A named pipe under the name, with its reading end held open (so that
    // a writer opening it would not wait, and what it wrote would be seen).
    void pipe(const std::string& nome) {
        ASSERT_EQ(::mkfifo((cartella + nome).c_str(), 0600), 0);
        tubo = ::open((cartella + nome).c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(tubo, 0);
    }
    bool pipeIntatto(const std::string& nome) {
        struct stat st {};
        char b[16];
        return ::lstat((cartella + nome).c_str(), &st) == 0 && S_ISFIFO(st.st_mode) && ::read(tubo, b, sizeof b) <= 0;
    }
    // A box of that key whose text names the file.
    bool mostrataCon(int chiave, const std::string& nome) const {
        for (const auto& b : r.boxes)
            if (b.chiave == chiave && b.testo.find(nome) != std::string::npos) return true;
        return false;
    }
    void apri() {
        w.apriLavoro(&lavoro);
        ASSERT_EQ(w.fileLavoro, lavoro);
        r.boxes.clear();
    }

    // Opens a viewer with its results command, presses the items named once it
    // shows, then closes it; false when it never showed.
    template <typename Finestra>
    bool nelVisualizzatore(const char* comando, std::initializer_list<const char*> voci) {
        bool visto = false;
        int attese = 0;
        auto* attesa = new QTimer(&w);
        attesa->setInterval(10);
        QObject::connect(attesa, &QTimer::timeout, [&, attesa] {
            auto* v = dynamic_cast<Finestra*>(QApplication::activeModalWidget());
            if (++attese > 1000) {
                attesa->stop();
                attesa->deleteLater();
                return;
            }
            if (v == nullptr || !v->isVisible()) return;
            attesa->stop();
            attesa->deleteLater();
            visto = true;
            for (const char* voce : voci) {
                QAction* a = v->BarreStrumenti2->trovaVoce(voce);
                EXPECT_NE(a, nullptr) << voce;
                if (a) a->trigger();
            }
            v->close();
        });
        attesa->start();
        w.premi(comando);
        return visto;
    }
};

TEST_F(EsportazioniOstili, DomainExportsReplaceLinksAndNeverOpenAPipe) {
    collegamento("Dominio_3D.txt");
    collegamento("Dominio_MxMy.txt");
    collegamentoFisso("Dominio_NMx.txt");
    pipe("Dominio_NMy.txt");
    collegamento("Dominio_3D.dxf");
    collegamentoFisso("Dominio_MxMy.dxf");
    collegamentoFisso("Dominio.rtf");
    apri();
    ASSERT_TRUE(nelVisualizzatore<TDlgVediDominio2>("MnRisulVediDomin",
                                                     {"MnEsportaTesto", "MnCreaDxf", "MnStampaRelazione"}));
    for (const char* nome : {"Dominio_3D.txt", "Dominio_MxMy.txt", "Dominio_NMx.txt", "Dominio_3D.dxf",
                             "Dominio_MxMy.dxf", "Dominio.rtf"}) {
        EXPECT_TRUE(leggi(fuori + nome) == kAltrui) << nome << " changed";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cartella + nome))) << nome;
        EXPECT_GT(fs::file_size(cartella + nome), 100u) << nome;
        EXPECT_EQ(fs::hard_link_count(cartella + nome), 1u) << nome;
    }
    // The pipe is refused at once, by name, and said as what stands there.
    EXPECT_TRUE(pipeIntatto("Dominio_NMy.txt"));
    EXPECT_TRUE(mostrataCon(kChiaveNonFileAlPosto, "Dominio_NMy.txt"));
}

TEST_F(EsportazioniOstili, MomentCurvatureExportsReplaceLinksAndNeverOpenAPipe) {
    pipe("Dominio_MomCurv.txt");
    collegamentoFisso("Dominio_MomCurv.dxf");
    collegamento("Dominio.rtf");
    apri();
    ASSERT_TRUE(nelVisualizzatore<TDlgVediMomCurv>("MnRisulVediMomCurv",
                                                    {"MnEsportaTesto", "MnCreaDxf", "MnStampaRelazione"}));
    for (const char* nome : {"Dominio_MomCurv.dxf", "Dominio.rtf"}) {
        EXPECT_TRUE(leggi(fuori + nome) == kAltrui) << nome << " changed";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cartella + nome))) << nome;
        EXPECT_GT(fs::file_size(cartella + nome), 100u) << nome;
    }
    EXPECT_TRUE(pipeIntatto("Dominio_MomCurv.txt"));
    EXPECT_TRUE(mostrataCon(kChiaveNonFileAlPosto, "Dominio_MomCurv.txt"));
}

}  // namespace
