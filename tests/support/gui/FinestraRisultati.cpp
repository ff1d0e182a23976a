#include "tests/support/gui/FinestraRisultati.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "foundations/gui/Testo.h"
#include "reports/gui/TDlgOutTens.h"

namespace {

// The longest a results window may take to come up after its command.
constexpr int kAttesaMs = 20000;
constexpr int kPassoMs = 5;

}  // namespace

std::vector<std::pair<std::string, QColor>> righeFinestraRisultati(const std::function<void()>& apri) {
    std::vector<std::pair<std::string, QColor>> righe;
    bool letta = false;
    QTimer attesa;
    attesa.setInterval(kPassoMs);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        auto* d = dynamic_cast<TDlgOutTens*>(QApplication::activeModalWidget());
        if (d == nullptr) return;
        attesa.stop();
        letta = true;
        righe.emplace_back(cp(d->LabelComb->text()), d->LabelComb->palette().color(QPalette::WindowText));
        for (QLabel* l : d->righe) righe.emplace_back(cp(l->text()), l->palette().color(QPalette::WindowText));
        d->accept();
    });
    // A window that does not come up is not waited for beyond its time.
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &attesa, &QTimer::stop);
    attesa.start();
    limite.start(kAttesaMs);
    apri();
    attesa.stop();
    limite.stop();
    if (!letta) righe.clear();
    return righe;
}
