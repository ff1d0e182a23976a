#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "frame/ConfigQuarvo.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiCad.h"
#include "frame/gui/TDlgConfQvoDrv.h"
#include "frame/gui/TDlgDatiCad.h"
#include "frame/gui/TDlgOpziStamRel.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/FDC.h"
#include "foundations/FileIni.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "foundations/Unita.h"
#include "foundations/gui/PaintBox.h"
#include "foundations/gui/TdlgPianIns2D.h"
#include "frame/gui/TQuarvo2.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace fs = std::filesystem;

namespace {

// Units and method as they were before the test.
struct ImpostazioniIniziali {
    int unita = unitaTecniche, metodo = metodoCalcolo;
    ~ImpostazioniIniziali() {
        unitaTecniche = unita;
        metodoCalcolo = metodo;
        impostaEtichetteUnita();
    }
};

// A first start without a configuration file asks for the settings in
// succession (general settings, drawing options, report options) and then
// writes the file.
TEST(ConfigQuarvoAvvio, FirstStartAsksForTheSettingsInSuccessionAndWritesTheFile) {
    TestCartella t;
    RisponditoreTest r;
    ImpostazioniIniziali ripristino;
    std::vector<std::string> chiesti;
    {
        TQuarvo2 w;
        QTimer risposta;
        QObject::connect(&risposta, &QTimer::timeout, [&chiesti] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d) return;
            chiesti.push_back(d->metaObject()->className());
            if (auto* g = qobject_cast<TDlgConfQvoDrv*>(d)) {
                g->RadioGroupUnita->voce(0)->click();  // kg
                g->ButtonOk->click();
            } else if (auto* c = qobject_cast<TDlgDatiCad*>(d)) {
                c->EditScala->setText("40");
                c->ButtonOk->click();
            } else if (auto* o = qobject_cast<TDlgOpziStamRel*>(d)) {
                o->EditRig[0]->setText("STUDIO BIANCHI");
                o->ButtonOk->click();
            } else {
                static_cast<QDialog*>(d)->reject();
            }
        });
        risposta.start(10);
        w.show();
        QApplication::processEvents();
        risposta.stop();
        EXPECT_EQ(chiesti, (std::vector<std::string>{"TDlgConfQvoDrv", "TDlgDatiCad", "TDlgOpziStamRel"}));
        EXPECT_FLOAT_EQ(w.datiCad->scala, 40.0f);
        EXPECT_EQ(unitaTecniche, 1);
        EXPECT_EQ(w.intestazione[0], "STUDIO BIANCHI");
        ASSERT_TRUE(fs::exists(w.fileConfig));
        EXPECT_EQ(fs::file_size(w.fileConfig), ConfigQuarvo::kDimensioneFile);
        w.close();
    }
    // The next start reads it and asks nothing.
    {
        TQuarvo2 w;
        w.show();
        QApplication::processEvents();
        EXPECT_FLOAT_EQ(w.datiCad->scala, 40.0f);
        EXPECT_EQ(unitaTecniche, 1);
        EXPECT_EQ(std::string(umForzaBase), "Kg");
        EXPECT_EQ(w.intestazione[0], "STUDIO BIANCHI");
        w.close();
    }
    EXPECT_TRUE(r.boxes.empty());
}

// Regression: one mistyped grid step (0) in the configuration wiped every
// setting at the next start, which then asked for the settings again. The
// start now puts the grid step alone back to its default, says so, keeps the
// user's units, method, report header and CAD options, asks nothing else and
// writes the corrected file.
TEST(ConfigQuarvoAvvio, BadGridStepIsResetAloneAtStartUp) {
    TestCartella t;
    RisponditoreTest r;
    std::string file;
    {
        Quarvo2Base c;
        PaintBox superficie;
        FDC dispositivo(&c, &superficie.tela(), -20, 20, 20, -20);
        c.fdc = &dispositivo;
        c.datiCad = std::make_unique<DatiCad>(&c, 1);
        c.fileConfig = t.file("Dati_cfg.qv2");
        c.configDefault();
        unitaTecniche = 1;
        metodoCalcolo = 0;
        c.intestazione[0] = "STUDIO ROSSI";
        c.datiCad->percorsoCad = "/opt/cad/cad";
        dispositivo.passoGriglia = 0.0;  // as the grid dialog let it through
        ASSERT_TRUE(c.scriviConfig());
        file = c.fileConfig;
        c.configDefault();  // the program-wide settings back to their defaults
        c.fdc = nullptr;
    }
    bool chiesto = false;
    {
        TQuarvo2 w;
        QTimer::singleShot(0, [&chiesto] {
            if (auto* d = QApplication::activeModalWidget()) {
                chiesto = true;
                static_cast<QDialog*>(d)->reject();
            }
        });
        w.show();
        QApplication::processEvents();
        EXPECT_FALSE(chiesto);
        EXPECT_TRUE(r.mostrata(ConfigQuarvo::kChiaveValoriRipristinati));
        EXPECT_DOUBLE_EQ(w.fdc->passoGriglia, 10.0);
        EXPECT_EQ(unitaTecniche, 1);
        EXPECT_EQ(metodoCalcolo, 0);
        EXPECT_EQ(w.intestazione[0], "STUDIO ROSSI");
        EXPECT_EQ(w.datiCad->percorsoCad, "/opt/cad/cad");
        w.close();
    }
    // The file was written again with the default grid step and the user's settings.
    std::ifstream in(file, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(b.size(), ConfigQuarvo::kDimensioneFile);
    double passo = 0.0;
    std::int32_t unita = 0;
    std::memcpy(&passo, &b[1845], 8);
    std::memcpy(&unita, &b[801], 4);
    EXPECT_DOUBLE_EQ(passo, 10.0);
    EXPECT_EQ(unita, 1);
    unitaTecniche = 0;
    metodoCalcolo = 1;
}

// Regression: the grid dialog took a grid step of 0 as typed and the options
// menu wrote it into the configuration. OK now refuses it (and a snap step of
// 0 or less) with a message and the
// dialog stays open; a valid step is taken and written.
TEST(ConfigQuarvoAvvio, GridDialogRefusesWhatTheConfigurationCannotKeep) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    struct Caso {
        QLineEdit* TdlgPianIns2D::*campo;
        const char* testo;
        const char* messaggio;
    };
    const Caso casi[] = {
        {&TdlgPianIns2D::EditPassoGri, "0", "Nella casella  ''Passo griglia :'',\nil valore deve essere maggiore di zero."},
        {&TdlgPianIns2D::EditPassoGri, "-2", "''Passo griglia :'',\nil valore deve essere compreso nell'intervallo"},
        {&TdlgPianIns2D::EditPassoSnap, "0", "''Passo snap :''"},
    };
    std::vector<std::string> rifiutati;
    nelModale([&] {
        auto* d = dynamic_cast<TdlgPianIns2D*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        for (const Caso& c : casi) {
            const QString prima = (d->*c.campo)->text();
            (d->*c.campo)->setText(c.testo);
            d->ButtonOk->click();
            EXPECT_TRUE(d->isVisible()) << c.testo;
            rifiutati.push_back(r.boxes.empty() ? std::string() : r.boxes.back().testo);
            (d->*c.campo)->setText(prima);
        }
        d->EditPassoGri->setText("5");
        d->ButtonOk->click();
    });
    w.premi("MnOpziGrid");
    ASSERT_EQ(rifiutati.size(), std::size(casi));
    for (std::size_t i = 0; i < rifiutati.size(); ++i)
        EXPECT_NE(rifiutati[i].find(casi[i].messaggio), std::string::npos) << rifiutati[i];
    EXPECT_DOUBLE_EQ(w.fdc->passoGriglia, 5.0);
    // The configuration written by the command reads back with that step and no message.
    r.boxes.clear();
    w.fdc->passoGriglia = 1.0;
    EXPECT_TRUE(w.leggiConfig());
    EXPECT_DOUBLE_EQ(w.fdc->passoGriglia, 5.0);
    EXPECT_TRUE(r.boxes.empty());
}

// A settings file far larger than any the program writes (someone's 60 GB
// file under the name of the ini or of the configuration, sparse) is refused
// at start naming it and its size; the program runs on its defaults without
// the first-start questions and asks before writing over the file. No keeps
// it as it was through the start and the close; Yes writes the program's own.
TEST(ConfigQuarvoAvvio, ASettingsFileRefusedForItsSizeIsWrittenOverOnlyWithConsent) {
    constexpr std::uintmax_t kSessantaGiga = 60'000'000'000ull;
    constexpr int kChiaveTroppoGrande = 30640;
    constexpr int kChiaveSovrascrivi = 32781;
    const std::string inizio = "[ALTRO]\r\nnon=del programma\r\n";
    for (const char* nome : {"quarvo.ini", "Dati_cfg.qv2"})
        for (const int risposta : {Id::No, Id::Yes}) {
            SCOPED_TRACE(std::string(nome) + (risposta == Id::Yes ? " Yes" : " No"));
            TestCartella t;
            RisponditoreTest r;
            ImpostazioniIniziali ripristino;
            std::vector<std::string> chiesti;
            const auto avvia = [&chiesti] {
                TQuarvo2 w;
                QTimer dialoghi;
                QObject::connect(&dialoghi, &QTimer::timeout, [&chiesti] {
                    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                        chiesti.push_back(d->metaObject()->className());
                        d->reject();
                    }
                });
                dialoghi.start(10);
                w.show();
                QApplication::processEvents();
                dialoghi.stop();
                w.close();
            };
            // A first start writes both files.
            avvia();
            const std::string file = t.file(nome);
            ASSERT_TRUE(fs::is_regular_file(file));
            fs::remove(file);
            std::ofstream(file, std::ios::binary) << inizio;
            fs::resize_file(file, kSessantaGiga);

            chiesti.clear();
            r.boxes.clear();
            r.rispostaPredefinita = risposta;
            avvia();
            EXPECT_TRUE(chiesti.empty()) << chiesti.front();
            std::vector<std::string> rifiuti, domande;
            for (const auto& b : r.boxes) {
                if (b.chiave == kChiaveTroppoGrande) rifiuti.push_back(b.testo);
                if (b.chiave == kChiaveSovrascrivi) domande.push_back(b.testo);
            }
            ASSERT_EQ(rifiuti.size(), 1u);
            EXPECT_EQ(rifiuti[0], "Il file " + file + " \xE8 di 60000000000 byte, pi\xF9 di quanto ne possa occupare (" +
                                      (std::string(nome) == "quarvo.ini" ? "1048576" : "65536") +
                                      " byte): non \xE8 stato letto.");
            ASSERT_EQ(domande.size(), 1u);
            EXPECT_EQ(domande[0], "Il file " + file +
                                      " non \xE8 stato letto: scrivendovi le impostazioni se ne perde tutto il "
                                      "contenuto. Vuoi sovrascriverlo?");
            if (risposta == Id::No) {
                EXPECT_EQ(fs::file_size(file), kSessantaGiga);
                std::ifstream in(file, std::ios::binary);
                std::string primi(inizio.size(), '\0');
                in.read(primi.data(), static_cast<std::streamsize>(primi.size()));
                EXPECT_EQ(primi, inizio);
            } else if (std::string(nome) == "quarvo.ini") {
                EXPECT_LT(fs::file_size(file), 4096u);
                EXPECT_FALSE(FileIni(file).leggiStringa("DIMWIN", "Winstato").empty());
            } else {
                EXPECT_EQ(fs::file_size(file), ConfigQuarvo::kDimensioneFile);
            }
        }
}

// The materials archive of the library far larger than any the program
// writes (60 GB, sparse): the program starts, opens a job, saves it twice and
// closes with one message that names the archive and one question; No keeps
// it as it was through every later save (the question came back at each save
// and at the close).
TEST(ConfigQuarvoAvvio, AnOversizeMaterialsArchiveIsNamedOnceAndKeptAfterANo) {
    constexpr std::uintmax_t kSessantaGiga = 60'000'000'000ull;
    TestCartella t;
    RisponditoreTest r;
    ImpostazioniIniziali ripristino;
    const auto avvia = [](const std::function<void(TQuarvo2&)>& usa) {
        TQuarvo2 w;
        QTimer dialoghi;
        QObject::connect(&dialoghi, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        });
        dialoghi.start(10);
        w.show();
        QApplication::processEvents();
        dialoghi.stop();
        usa(w);
        w.close();
    };
    // A first start writes the archive; a job saved.
    avvia([](TQuarvo2&) {});
    std::string lavoro;
    {
        Quarvo2Base q;
        preparaLavoroTrave(q, t.percorso());
        ASSERT_TRUE(q.salvaLavoro());
        lavoro = q.fileLavoro;
    }
    const std::string archivio = t.file("Library/dati.mtr");
    ASSERT_TRUE(fs::is_regular_file(archivio));
    fs::remove(archivio);
    std::ofstream(archivio, std::ios::binary) << "non del programma";
    fs::resize_file(archivio, kSessantaGiga);

    r.boxes.clear();
    r.rispostaPredefinita = Id::No;
    avvia([&lavoro](TQuarvo2& w) {
        w.apriLavoro(&lavoro);
        ASSERT_EQ(w.fileLavoro, lavoro);
        w.segnaModificato();
        w.salvaLavoro();
        w.segnaModificato();
        w.salvaLavoro();
    });
    std::vector<int> chiavi;
    for (const auto& b : r.boxes)
        if (b.testo.find(archivio) != std::string::npos) chiavi.push_back(b.chiave);
    EXPECT_EQ(chiavi, (std::vector<int>{30640, 32269}));
    EXPECT_EQ(fs::file_size(archivio), kSessantaGiga);
}

}  // namespace
