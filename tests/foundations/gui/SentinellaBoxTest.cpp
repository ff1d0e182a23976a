// The GUI test programs' watch on boxes: a real box no test answers fails the
// running test with the text it shows and is closed, so the run goes on.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>

#include "foundations/Dialoghi.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/BoxMessaggi.h"
#include "tests/support/gui/SentinellaBox.h"

namespace {

// The program's real boxes, a short wait of the watch, and a last resort that
// closes a box still open after a few seconds: without the watch this test
// fails instead of waiting for ever.
struct BoxSenzaRisposta : ::testing::Test {
    BoxMessaggi reali;
    Dialoghi* precedente = installaDialoghi(&reali);
    int attesaPrecedente = impostaAttesaSentinellaBox(100);
    QTimer riserva;

    void SetUp() override {
        riserva.setInterval(3000);
        QObject::connect(&riserva, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        });
        riserva.start();
    }
    ~BoxSenzaRisposta() override {
        impostaAttesaSentinellaBox(attesaPrecedente);
        installaDialoghi(precedente);
    }
};

TEST_F(BoxSenzaRisposta, FailsTheTestWithTheTextShownAndClosesTheBox) {
    struct Caso {
        const char* nome;
        std::function<int()> mostra;
        const char* mostrato;  // in the failure
        int risposta;          // the box's answer once closed
    };
    const Caso casi[] = {
        {"warning from its key",
         [] {
             avviso(10343);
             return Id::Ok;
         },
         "\"Attenzione\": Risultati mancanti. Eseguire i calcoli.", Id::Ok},
        {"question: the escape button answers",
         [] {
             return dialoghi().box({0, "Quarvo", "Sovrascrivere il file esistente?", Mb::YesNo | Mb::IconQuestion});
         },
         "Sovrascrivere il file esistente?", Id::No},
        {"internal error",
         [] {
             segnalaErrore(1, "Caso impossibile %d", 7);
             return Id::Ok;
         },
         "Caso impossibile 7", Id::Ok},
    };
    caricaTitoliBox();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        int risposta = 0;
        EXPECT_NONFATAL_FAILURE(risposta = c.mostra(), c.mostrato);
        EXPECT_EQ(risposta, c.risposta);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// A box the test answers in time is no failure.
TEST_F(BoxSenzaRisposta, ABoxTheTestAnswersIsNoFailure) {
    QTimer sonda;
    sonda.setInterval(5);
    QObject::connect(&sonda, &QTimer::timeout, [] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            m->button(QMessageBox::Yes)->click();
    });
    sonda.start();
    EXPECT_EQ(dialoghi().box({0, "Quarvo", "Salvare le modifiche?", Mb::YesNo | Mb::IconQuestion}), Id::Yes);
}

}  // namespace
