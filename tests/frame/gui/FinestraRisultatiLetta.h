#pragma once

#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QRect>
#include <QLabel>
#include <QString>
#include <QTest>
#include <QTimer>
#include <cstddef>
#include <utility>
#include <vector>

#include "reports/gui/TDlgOutTens.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"

// What the results window showed: its lines with their colours, whether
// every line had room for its text, and what had happened before it opened.
struct RisultatiLetti {
    bool mostrata = false;
    std::vector<std::pair<QString, QColor>> righe;
    std::vector<QString> tagliate;
    // The window's width, and whether a line wrapped.
    int larghezza = 0;
    bool aCapo = false;
    // Every line lies inside the window.
    bool righeDentro = true;
    std::size_t registroPrima = 0;
    std::size_t boxPrima = 0;
    int modoVista = 0;
};

// A line whose text has no room: a word wider than the line, or wrapped
// lines taller than it.
inline bool testoTagliato(const QLabel& l) {
    const QRect r = l.contentsRect();
    const QFontMetrics fm = l.fontMetrics();
    if (!l.wordWrap()) return fm.horizontalAdvance(l.text()) > r.width();
    for (const QString& parola : l.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(parola) > r.width()) return true;
    return fm.boundingRect(r, Qt::TextWordWrap, l.text()).height() > r.height();
}

// Reads the results window when it opens, then closes it. The calculation may
// run the event loop before the window opens (notices, repaints), so the
// window is looked for until it is there.
inline void leggiFinestraRisultati(RisultatiLetti& letta, FinestraProva& w, RisponditoreTest& r) {
    auto* attesa = new QTimer(&w);
    attesa->setInterval(5);
    QObject::connect(attesa, &QTimer::timeout, [&letta, &w, &r, attesa] {
        auto* d = dynamic_cast<TDlgOutTens*>(QApplication::activeModalWidget());
        if (d == nullptr) return;
        attesa->stop();
        attesa->deleteLater();
        letta.mostrata = true;
        letta.registroPrima = w.registro.size();
        letta.boxPrima = r.boxes.size();
        letta.modoVista = w.modoVista;
        (void)QTest::qWaitForWindowExposed(d);
        QApplication::processEvents();
        letta.larghezza = d->width();
        for (QLabel* l : d->righe) {
            letta.righe.emplace_back(l->text(), l->palette().color(QPalette::WindowText));
            if (testoTagliato(*l)) letta.tagliate.push_back(l->text());
            if (l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width()) letta.aCapo = true;
            const QRect r(l->mapTo(d, QPoint(0, 0)), l->size());
            if (!d->rect().contains(r)) letta.righeDentro = false;
        }
        d->accept();
    });
    attesa->start();
}

// The window showed the line in that colour.
inline bool ha(const RisultatiLetti& f, const char* testo, QColor colore) {
    for (const auto& [t, c] : f.righe)
        if (t == testo && c == colore) return true;
    return false;
}
