#pragma once

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <functional>

#include "foundations/UtilFile.h"
#include "tests/frame/gui/FinestraProva.h"
#include "viewers/gui/FormVisualizzatore.h"

// The pixels of a colour 0x00BBGGRR in a picture of a view.
inline int pixelDelColore(const QImage& img, Colore c) {
    const QRgb atteso = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == atteso) ++n;
    return n;
}

// Presses the main window's item that opens a viewer of the kind `Vista`
// and, once its window shows, runs `azione` on it and closes it; false
// when it never showed.
template <class Vista = FormVisualizzatore>
bool nelVisualizzatoreDalMenu(FinestraProva& w, const char* voce, const std::function<void(Vista&)>& azione = {}) {
    bool visto = false;
    auto* attesa = new QTimer(&w);
    attesa->setInterval(10);
    QObject::connect(attesa, &QTimer::timeout, [&visto, &azione, attesa] {
        auto* v = dynamic_cast<Vista*>(QApplication::activeModalWidget());
        if (v == nullptr || !v->isVisible()) return;
        attesa->stop();
        attesa->deleteLater();
        visto = true;
        if (azione) azione(*v);
        if (v->isVisible()) v->close();
    });
    attesa->start();
    w.premi(voce);  // returns once the modal window has closed
    if (!visto) delete attesa;
    return visto;
}
