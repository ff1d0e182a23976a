#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// Starts the real program with a home folder of its own; it closes by itself
// `chiudiDopoMs` after its main window is shown (each dialog of a first start
// cancelled as long after it came up). `ambiente` is the environment it gets
// besides those two.
inline bool avviaProgramma(QProcess& programma, const QString& casa,
                           QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment(),
                           int chiudiDopoMs = 300) {
    ambiente.insert(QStringLiteral("QUARVO_HOME"), casa);
    ambiente.insert(QStringLiteral("QUARVO_CHIUDI_DOPO_MS"), QString::number(chiudiDopoMs));
    programma.setProcessEnvironment(ambiente);
    programma.start(QStringLiteral(QUARVO_PROGRAMMA), {});
    return programma.waitForStarted(10000);
}
