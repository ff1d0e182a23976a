#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// Starts the real program with a home folder of its own; it closes by itself
// 300 ms after its main window is shown. `ambiente` is the environment it
// gets besides those two.
inline bool avviaProgramma(QProcess& programma, const QString& casa,
                           QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment()) {
    ambiente.insert(QStringLiteral("QUARVO_HOME"), casa);
    ambiente.insert(QStringLiteral("QUARVO_CHIUDI_DOPO_MS"), QStringLiteral("300"));
    programma.setProcessEnvironment(ambiente);
    programma.start(QStringLiteral(QUARVO_PROGRAMMA), {});
    return programma.waitForStarted(10000);
}
