#pragma once

// The construction drawing as the user reaches it: the job opened through the
// job reader, calculated, the drawing's window opened by the results command.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPageSize>
#include <QPrinter>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <vector>

#include "drawings/Disegno.h"
#include "drawings/gui/StampaQt.h"
#include "drawings/gui/TDlgCadEsecOGL.h"
#include "frame/Calcoli.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "model/DatiCad.h"
#include "platform/gui/GestoreBarre.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The scripted main window; on request its Save dialog is the real one, which
// `nelDialogo` sees once it shows (and accepts or rejects).
class FinestraEsecutivoProva : public FinestraProva {
  public:
    bool dialogoSalva(const RichiestaFile& r, std::string& scelto) override {
        richiestaSalva = r;
        if (!salvaVero) return FinestraProva::dialogoSalva(r, scelto);
        auto* attesa = new QTimer(this);
        attesa->setInterval(10);
        QObject::connect(attesa, &QTimer::timeout, this, [this, attesa] {
            auto* d = dynamic_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (d == nullptr || !d->isVisible()) return;
            attesa->stop();
            attesa->deleteLater();
            QPointer<QFileDialog> dialogo(d);
            // A box the dialog raises instead of closing (a folder that does
            // not exist, say) is noted and closed, and so is the dialog.
            auto* chiusura = new QTimer(this);
            chiusura->setInterval(20);
            QObject::connect(chiusura, &QTimer::timeout, this, [this, chiusura, dialogo] {
                QWidget* m = QApplication::activeModalWidget();
                if (auto* box = dynamic_cast<QMessageBox*>(m)) {
                    boxDelDialogo.push_back(box->text().toStdString());
                    box->reject();
                } else if (dialogo && dialogo->isVisible()) {
                    dialogo->reject();
                } else {
                    chiusura->stop();
                    chiusura->deleteLater();
                }
            });
            chiusura->start();
            nelDialogo(*d);
        });
        attesa->start();
        return TQuarvo2::dialogoSalva(r, scelto);
    }
    RichiestaFile richiestaSalva;
    std::vector<std::string> boxDelDialogo;
    bool salvaVero = false;
    std::function<void(QFileDialog&)> nelDialogo;
};

struct DisegnoEsecutivo : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    MetodoSalvato metodo;
    Quarvo2Base w;
    FinestraEsecutivoProva l;

    void SetUp() override {
        metodoCalcolo = 1;
        ASSERT_TRUE(salvaTraveInFlessione(w, t.percorso()));
        l.esecutivoVero = true;
        l.avvia();
        // The job reader on the running window, whose objects stay those it made.
        ASSERT_EQ(caricaNellaFinestra(w, l), 1);
        l.datiCad->creaSempreDxf = 0;
        l.progettoBarre = 0;
        l.progettoStaffe = 0;
        r.rispostaPredefinita = Id::No;  // no results window afterwards
        ASSERT_EQ(eseguiCalcolo(l), 1);
        ASSERT_TRUE(std::filesystem::exists(l.cartellaLavoro + "risult.ris"));
        // The once-per-installation mouse hint belongs to another test.
        l.creaFileSegnale(TDlgCadEsecOGL::kFileSegnaleMouse);
        r.boxes.clear();
    }

    // Runs `azione` on the drawing's window once it shows with its view, then
    // closes it with its own command; false when it never showed.
    bool nellaFinestra(std::function<void(TDlgCadEsecOGL&)> azione) {
        bool vista = false;
        int attese = 0;
        auto* attesa = new QTimer(&l);
        attesa->setInterval(10);
        QObject::connect(attesa, &QTimer::timeout, [&, attesa] {
            auto* f = dynamic_cast<TDlgCadEsecOGL*>(QApplication::activeModalWidget());
            if (++attese > 500) {  // never showed: the test fails, the run goes on
                attesa->stop();
                attesa->deleteLater();
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* g = dynamic_cast<TDlgCadEsecOGL*>(t)) g->close();
                return;
            }
            if (f == nullptr || !f->isVisible()) return;
            if (f->OpenGLLumoPanelEsec != nullptr && !f->OpenGLLumoPanelEsec->contestoPronto() && attese < 200) return;
            attesa->stop();
            attesa->deleteLater();
            vista = true;
            azione(*f);
            f->barre->voce("MnCadFileExit_1")->trigger();
        });
        attesa->start();
        l.premi("MnRisulEsec");
        // What the user read instead of the drawing.
        if (!vista)
            for (const auto& b : r.boxes)
                ADD_FAILURE() << "the drawing's window never showed; box " << b.chiave << ": " << b.testo;
        return vista;
    }

    // Prints through the window's print command: its print dialog answered
    // with the PDF file on an upright A4 page, that many copies; false when
    // the window never showed.
    bool stampaInPdf(const QString& pdf, int copie = 1) {
        l.stampanti->dialogo = [pdf, copie](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPageSize(QPageSize(QPageSize::A4));
            p.setPageOrientation(QPageLayout::Portrait);
            p.setCopyCount(copie);
            return true;
        };
        return nellaFinestra([](TDlgCadEsecOGL& f) { f.barre->voce("MnCadFilePrint")->trigger(); });
    }
};

inline int pixelNonDiSfondo(const QImage& img, Colore sfondo) {
    const QRgb s = qRgb(int(sfondo & 0xFF), int((sfondo >> 8) & 0xFF), int((sfondo >> 16) & 0xFF));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != (s & 0xFFFFFF)) ++n;
    return n;
}

// The streams of a PDF file, inflated.
inline std::vector<QByteArray> flussiPdf(const QByteArray& pdf) {
    std::vector<QByteArray> flussi;
    qsizetype da = 0;
    while (true) {
        const qsizetype inizio = pdf.indexOf("stream\n", da);
        if (inizio < 0) break;
        const qsizetype dati = inizio + 7;
        const qsizetype fine = pdf.indexOf("endstream", dati);
        if (fine < 0) break;
        QByteArray compresso = pdf.mid(dati, fine - dati);
        // qUncompress wants the expected size first; it grows the buffer when short.
        compresso.prepend(QByteArray("\x00\x10\x00\x00", 4));
        flussi.push_back(qUncompress(compresso));
        da = fine + 9;
    }
    return flussi;
}
