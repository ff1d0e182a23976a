#include "reports/gui/AvanzamentoStampa.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "foundations/Messaggi.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveImpaginate = 30009;  // "... %d pages laid out"
constexpr int kChiaveAnteprima = 30010;   // "... page %d of %d"
constexpr int kChiaveStampate = 30011;    // "... page %d of %d"
constexpr int kChiaveFerma = 30012;
constexpr int kChiaveTitolo = 10021;      // the preview command's caption
// How often the box hears from a thread that works.
constexpr int kIntervalloMs = 20;

}  // namespace

int AvanzamentoStampa::sogliaMs = 1000;

AvanzamentoStampa::AvanzamentoStampa(QWidget* p) : proprietario(p) {
    orologio.start();
}

AvanzamentoStampa::~AvanzamentoStampa() {
    chiudi();
}

void AvanzamentoStampa::chiudi() {
    delete finestra;
    finestra = nullptr;
}

void AvanzamentoStampa::crea() {
    finestra = new QDialog(proprietario);
    finestra->setWindowTitle(qs(togliAcceleratore(testoMessaggio(kChiaveTitolo))));
    // The box alone takes clicks and keys; its close box does not end the work.
    finestra->setWindowModality(Qt::ApplicationModal);
    finestra->setWindowFlags(finestra->windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(finestra);
    etichetta = new QLabel(finestra);
    etichetta->setMinimumWidth(etichetta->fontMetrics().averageCharWidth() * 50);
    layout->addWidget(etichetta);
    barra = new QProgressBar(finestra);
    barra->setRange(0, 0);
    layout->addWidget(barra);
    ferma = new QPushButton(qs(testoMessaggio(kChiaveFerma)), finestra);
    layout->addWidget(ferma, 0, Qt::AlignCenter);
    QObject::connect(ferma, &QPushButton::clicked, finestra, [this] {
        fermata = true;
        ferma->setEnabled(false);
    });
}

void AvanzamentoStampa::mostra() {
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

void AvanzamentoStampa::eventi(int attesaMs) {
    // Before the box shows, nothing but the windows' repainting: a click or
    // key waits in the queue as it did while the work held the window.
    const QEventLoop::ProcessEventsFlags quali =
        finestra != nullptr ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    QApplication::processEvents(quali, attesaMs);
}

bool AvanzamentoStampa::passo(int chiave, int fatte, int totale) {
    const bool daMostrare = finestra == nullptr && orologio.elapsed() >= sogliaMs;
    if (daMostrare) crea();
    if (finestra != nullptr) {
        etichetta->setText(totale > 0 ? qs(leggiMessaggio(chiave, fatte, totale)) : qs(leggiMessaggio(chiave, fatte)));
        if (totale > 0) {
            barra->setRange(0, totale);
            barra->setValue(fatte);
        } else {
            barra->setRange(0, 0);
        }
    }
    if (daMostrare) mostra();
    eventi(0);
    return !fermata;
}

bool AvanzamentoStampa::impaginate(int pagine) {
    return passo(kChiaveImpaginate, pagine, 0);
}

bool AvanzamentoStampa::anteprima(int pagina, int totale) {
    return passo(kChiaveAnteprima, pagina, totale);
}

bool AvanzamentoStampa::stampate(int pagina, int totale) {
    return passo(kChiaveStampate, pagina, totale);
}

void AvanzamentoStampa::attendi(const std::function<bool()>& finito, const std::function<void()>& aggiorna) {
    while (!finito()) {
        QEventLoop ciclo;
        QTimer::singleShot(kIntervalloMs, &ciclo, &QEventLoop::quit);
        ciclo.exec(finestra != nullptr ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        aggiorna();
    }
}
