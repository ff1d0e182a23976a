#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "frame/ProgGenBase.h"
#include "model/DatiOpzioni.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/support/TestEnv.h"

// The frame with a job folder, recording the help contexts asked.
struct ProgProvaOpzioni : ProgGenBase {
    explicit ProgProvaOpzioni(const TestCartella& t) { cartellaLavoro = t.file("lavoro.lav/"); }
    void aiutoContesto(int contesto) override { contesti.push_back(contesto); }
    std::vector<int> contesti;
};

// A job's options with its frame; the tests set the values they start from.
struct ProvaOpzioni {
    ProvaOpzioni() : prog(t), opzioni(&prog) {}
    TestCartella t;
    RisponditoreTest r;
    ProgProvaOpzioni prog;
    DatiOpzioni opzioni;
};

inline void scegli(GruppoRadio* g, int voce) {
    g->voce(voce)->click();
}

// One change made in the dialog and what the job's options hold after OK.
template <class Dialogo>
struct ModificaOpzioni {
    const char* nome;
    std::function<void(Dialogo&)> cambia;
    std::function<void(const DatiOpzioni&)> verifica;
};

// Each change reaches the job's options on OK and marks the job modified;
// `invariato` checks what no change may touch.
template <class Dialogo, class Prova>
void provaModifiche(const std::vector<ModificaOpzioni<Dialogo>>& casi,
                    const std::function<void(const Prova&)>& invariato) {
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Prova p;
        Dialogo dlg(nullptr, &p.opzioni);
        c.cambia(dlg);
        dlg.ButtonOk->click();
        EXPECT_EQ(dlg.result(), 1);
        EXPECT_EQ(p.prog.modificato, 1);
        c.verifica(p.opzioni);
        invariato(p);
    }
}

// OK without changes and Cancel after changes leave the job's options and
// the job's state as they were.
template <class Dialogo, class Prova>
void provaNessunaModifica(const std::function<void(Dialogo&)>& cambia) {
    for (const bool annulla : {false, true}) {
        SCOPED_TRACE(annulla ? "cancel" : "ok");
        Prova p;
        const DatiOpzioni prima = p.opzioni;
        Dialogo dlg(nullptr, &p.opzioni);
        if (annulla) cambia(dlg);
        (annulla ? dlg.ButtonCancel : dlg.ButtonOk)->click();
        EXPECT_EQ(dlg.result(), annulla ? 2 : 1);
        EXPECT_EQ(p.prog.modificato, 0);
        EXPECT_TRUE(p.opzioni.uguale(prima));
    }
}

// The help button and F1 open the options' help context.
template <class Dialogo>
void provaAiuto() {
    ProvaOpzioni p;
    Dialogo dlg(nullptr, &p.opzioni);
    dlg.ButtonHelp->click();
    QTest::keyClick(&dlg, Qt::Key_F1);
    EXPECT_EQ(p.prog.contesti, (std::vector<int>{138, 138}));
}
