#include "foundations/gui/TDlgQuadro.h"

#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "foundations/Messaggi.h"
#include "foundations/gui/BoxMessaggi.h"
#include "foundations/gui/Testo.h"

TDlgQuadro::TDlgQuadro(QWidget* owner) : QDialog(owner), Label1(new QLabel(this)), proprietario(owner) {
    setWindowTitle(qs(testoMessaggio(kChiaveTitolo)));
    Label1->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
}

void TDlgQuadro::mostraMessaggio(int chiave, int millisecondi) {
    Label1->setText(qs(testoMessaggio(chiave)));
    mostra(millisecondi);
}

void TDlgQuadro::mostra(int millisecondi) {
    const int caratteri = static_cast<int>(Label1->text().size());
    setFixedWidth(caratteri * QFontMetrics(font()).averageCharWidth() + kMargineLarghezza);
    QWidget* davanti = finestraAttiva(proprietario, this);
    if (davanti != nullptr && davanti != parentWidget()) {
        tornaAlProprietario();
        if (davanti != proprietario) {
            setParent(davanti, windowFlags());
            davanti->installEventFilter(this);
        }
    }
    show();
    raise();
    repaint();
    // The box is drawn and stays for the time given; clicks and keys wait.
    QEventLoop attesa;
    QTimer::singleShot(millisecondi, &attesa, &QEventLoop::quit);
    attesa.exec(QEventLoop::ExcludeUserInputEvents);
}

void TDlgQuadro::tornaAlProprietario() {
    if (parentWidget() == proprietario) return;
    if (parentWidget() != nullptr) parentWidget()->removeEventFilter(this);
    const bool visibile = isVisible();
    setParent(proprietario, windowFlags());
    if (visibile) show();
}

// A window that hides may be about to go: the notice must not go with it.
bool TDlgQuadro::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == parentWidget() && oggetto != proprietario &&
        (evento->type() == QEvent::Hide || evento->type() == QEvent::Close)) {
        hide();
        tornaAlProprietario();
    }
    return QDialog::eventFilter(oggetto, evento);
}
