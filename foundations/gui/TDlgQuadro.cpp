#include "foundations/gui/TDlgQuadro.h"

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
    // In front of the window the user works in; hidden with it.
    portaDavanti(this, finestraAttiva(proprietario, this), true);
    show();
    raise();
    repaint();
    // The box is drawn and stays for the time given; clicks and keys wait.
    QEventLoop attesa;
    QTimer::singleShot(millisecondi, &attesa, &QEventLoop::quit);
    attesa.exec(QEventLoop::ExcludeUserInputEvents);
}
