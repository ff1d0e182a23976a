#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

#include "foundations/FDC.h"
#include "foundations/gui/InputInterattivoQt.h"
#include "foundations/gui/PaintBox.h"
#include "foundations/gui/TDlgSelectPos2DNew.h"
#include "foundations/gui/TDlgSelectPunto.h"
#include "frame/gui/FormeCondivise.h"
#include "model/gui/DialoghiFerriQt.h"
#include "model/gui/TDlgInputFerri.h"
#include "tests/frame/gui/FinestraProva.h"

// A user of the bar editor on the real windows: each step waits until its
// condition holds (a dialog is up, a prompt waits) and then acts, as the
// tools' own event loops run. Steps left when time runs out end every
// pending request, so a test fails instead of hanging.
class UtenteFerri {
  public:
    explicit UtenteFerri(FinestraProva& w, int msScadenza = 20000) : w(w) {
        QObject::connect(&timer, &QTimer::timeout, [this] { passo(); });
        timer.start(5);
        scadenza.setSingleShot(true);
        QObject::connect(&scadenza, &QTimer::timeout, [this] {
            scaduto = true;
            passi.clear();
            if (auto* d = QApplication::activeModalWidget()) static_cast<QDialog*>(d)->reject();
            InputInterattivoQt& i = *this->w.inputInterattivo;
            i.DlgSelectPos2DNew->annulla = 1;
            i.DlgSelectPunto->annulla = 1;
            i.sveglia();
        });
        scadenza.start(msScadenza);
    }

    // Adds a step.
    void quando(std::function<bool()> condizione, std::function<void()> azione) {
        passi.push_back({std::move(condizione), std::move(azione)});
    }
    // The modal dialog of the type, once it is up.
    template <class D>
    static D* dialogo() {
        return dynamic_cast<D*>(QApplication::activeModalWidget());
    }
    // Answers the next dialog of the type: fills it and presses OK.
    template <class D>
    void rispondi(std::function<void(D&)> compila) {
        quando([] { return dialogo<D>() != nullptr; },
               [compila] {
                   D& d = *dialogo<D>();
                   compila(d);
                   QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
               });
    }
    // Cancels (or ends) the next dialog of the type.
    template <class D>
    void chiudi() {
        quando([] { return dialogo<D>() != nullptr; },
               [] { QTest::mouseClick(dialogo<D>()->ButtonCancel, Qt::LeftButton); });
    }
    // Clicks the drawing at a world point when the position prompt waits and the test holds.
    void clic(double x, double y, std::function<bool()> anche = [] { return true; }) {
        quando([this, anche] { return w.inputInterattivo->DlgSelectPos2DNew->isVisible() && anche(); },
               [this, x, y] { clicDisegno(x, y); });
    }
    // Clicks a bar when the node prompt waits.
    void clicNodo(double x, double y) {
        quando([this] { return w.inputInterattivo->DlgSelectPunto->isVisible(); },
               [this, x, y] { clicDisegno(x, y); });
    }
    void clicDisegno(double x, double y) {
        int px = 0, py = 0;
        w.fdc->punto3DAPixel(x, y, 0.0, px, py);
        const QPoint p(px, py);
        QTest::mouseMove(w.PaintBox1, p);
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, Qt::NoModifier, p);
    }
    bool finito() const { return passi.empty(); }

    static void digita(QLineEdit* e, const char* testo) {
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(testo));
    }

    bool scaduto = false;

  private:
    void passo() {
        if (passi.empty() || inCorso) return;
        if (!passi.front().first()) return;
        auto azione = std::move(passi.front().second);
        passi.pop_front();
        inCorso = true;
        azione();
        inCorso = false;
    }

    FinestraProva& w;
    QTimer timer;
    QTimer scadenza;
    std::deque<std::pair<std::function<bool()>, std::function<void()>>> passi;
    bool inCorso = false;
};

// The bar editor of the main window as the shared one, for one test.
struct EditorFerriProva {
    explicit EditorFerriProva(FinestraProva& w) : dlg(&w) {
        precedente = DlgInputFerri;
        DlgInputFerri = &dlg;
        w.barreVere = true;
    }
    ~EditorFerriProva() { DlgInputFerri = precedente; }
    TDlgInputFerri dlg;
    TDlgInputFerri* precedente = nullptr;
};
