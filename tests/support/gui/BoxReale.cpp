#include "tests/support/gui/BoxReale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "foundations/gui/BoxMessaggi.h"
#include "tests/support/gui/GestoreFinestre.h"
#include "tests/support/gui/SentinellaBox.h"

namespace {
constexpr int kAttesaModaleMs = 2000;
}  // namespace

class BoxReale::Impl {
  public:
    BoxMessaggi box;
    Dialoghi* precedente = nullptr;
};

BoxReale::BoxReale(QWidget* proprietario) : impl(new Impl) {
    impl->precedente = installaDialoghi(&impl->box);
    BoxMessaggi::impostaProprietario(proprietario);
}

BoxReale::~BoxReale() {
    installaDialoghi(impl->precedente);
    BoxMessaggi::impostaProprietario(nullptr);
    delete impl;
}

std::vector<BoxReale::Visto> BoxReale::cattura(const std::function<void()>& azione) {
    std::vector<Visto> visti;
    QPointer<QWidget> prima;
    QPointer<QMessageBox> risposto;  // a box answered and not yet closed is not seen twice
    QTimer sonda;
    sonda.setInterval(5);
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (m == nullptr) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* c = qobject_cast<QMessageBox*>(w); c != nullptr && c->isVisible()) m = c;
        }
        if (m == nullptr || !m->isVisible()) {
            prima = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                      : QApplication::activeWindow();
            return;
        }
        if (m == risposto.data()) return;
        risposto = m;
        boxPresoDaUnTest(*m);
        // Under a window manager the box's frame and place are those the
        // user sees once the manager has framed it: read before, a box just
        // mapped can stand for a moment at the frame's corner, off the screen.
        if (gestoreFinestrePresente()) {
            sonda.stop();
            (void)attendiCornice(*m);
            sonda.start();
        }
        Visto v;
        v.titolo = m->windowTitle();
        v.testo = m->text();
        v.genitore = m->parentWidget() ? m->parentWidget()->window() : nullptr;
        v.transitorio = m->windowHandle() ? m->windowHandle()->transientParent() : nullptr;
        v.attivaPrima = prima.data();
        v.cornice = m->frameGeometry();
        if (QScreen* s = m->screen()) v.schermo = s->availableGeometry();
        // A box found among the windows as it is shown may not be the modal
        // one yet: that is waited for, not read at once.
        v.inPrimoPiano = QTest::qWaitFor([m] { return QApplication::activeModalWidget() == m; }, kAttesaModaleMs);
        if (m->defaultButton() != nullptr) v.predefinito = m->defaultButton()->text();
        visti.push_back(v);
        const std::size_t indice = visti.size() - 1;
        QObject::connect(m, &QMessageBox::buttonClicked, m, [&visti, indice](QAbstractButton* premuto) {
            if (indice < visti.size()) visti[indice].risposta = premuto->text();
        });
        if (!tasti.empty()) {
            const Qt::Key tasto = tasti.front();
            tasti.pop_front();
            QWidget* destinatario = QApplication::focusWidget();
            if (destinatario == nullptr || destinatario->window() != m) destinatario = m;
            QTest::keyClick(destinatario, tasto);
            return;
        }
        QAbstractButton* b = m->defaultButton() ? static_cast<QAbstractButton*>(m->defaultButton())
                                                : m->escapeButton();
        if (b == nullptr && !m->buttons().isEmpty()) b = m->buttons().front();
        if (b != nullptr) b->click();
    });
    sonda.start();
    azione();
    sonda.stop();
    return visti;
}
