#include "frame/gui/TFormSplash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "foundations/Globali.h"
#include "foundations/gui/AttesaPittura.h"
#include "frame/Edizione.h"

// The program's pictures are compiled into the GUI library: a static
// library's resources are registered by hand before the first use.
void registraImmagini() {
    static const bool registrate = [] {
        Q_INIT_RESOURCE(immagini);
        return true;
    }();
    (void)registrate;
}

TFormSplash::TFormSplash(QWidget* owner) : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint) {
    registraImmagini();
    setFixedSize(301, 249);
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 301, 249);
    Image1->setAlignment(Qt::AlignCenter);
    if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());
}

void TFormSplash::paintEvent(QPaintEvent* e) {
    FormPaint();
    QWidget::paintEvent(e);
}

void TFormSplash::mostraDipinta(int limiteMs) {
    // The picture is in the label before the first paint.
    FormPaint();
    // The paint that follows the exposure draws the label with the window.
    ::mostraDipinta(this, this, limiteMs);
}

void TFormSplash::attendi(int ms) {
    QEventLoop attesa;
    QTimer::singleShot(std::max(0, ms), &attesa, &QEventLoop::quit);
    attesa.exec(QEventLoop::ExcludeUserInputEvents);
}

void TFormSplash::FormPaint() {
    if (caricata) return;
    caricata = true;
    // A missing picture leaves the form empty.
    Image1->setPixmap(QPixmap(QString(":/bitmaps/%1.png").arg(rigaEdizione(edizione).splash)));
}
