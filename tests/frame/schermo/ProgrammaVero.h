#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>

// Starts the real program with a home folder of its own; it closes by itself
// `chiudiDopoMs` after its main window is shown (each dialog of a first start
// cancelled as long after it came up). `ambiente` is the environment it gets
// besides those two; `argomenti`, its command line.
inline bool avviaProgramma(QProcess& programma, const QString& casa,
                           QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment(),
                           int chiudiDopoMs = 300, const QStringList& argomenti = {}) {
    ambiente.insert(QStringLiteral("QUARVO_HOME"), casa);
    ambiente.insert(QStringLiteral("QUARVO_CHIUDI_DOPO_MS"), QString::number(chiudiDopoMs));
    programma.setProcessEnvironment(ambiente);
    programma.start(QStringLiteral(QUARVO_PROGRAMMA), argomenti);
    return programma.waitForStarted(10000);
}

// The rectangle on the screen of the window whose title holds that text, as
// the X server lists it (xwininfo), when one is mapped.
inline std::optional<QRect> finestraSulloSchermo(const QString& titolo) {
    QProcess x;
    x.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    if (!x.waitForFinished(5000)) return std::nullopt;
    // 0x1e00007 "Title": ("quarvo" "quarvo")  400x300+0+0  +437+337
    const QRegularExpression riga(QStringLiteral("\"[^\"]*%1[^\"]*\".*\\s(\\d+)x(\\d+)[+-]\\d+[+-]\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)")
                                      .arg(QRegularExpression::escape(titolo)));
    for (const QString& r : QString::fromLocal8Bit(x.readAllStandardOutput()).split('\n')) {
        const auto m = riga.match(r);
        if (m.hasMatch())
            return QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    }
    return std::nullopt;
}
