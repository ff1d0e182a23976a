#include "platform/gui/ApplicazioniDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace {

// The entries of one section of a desktop-entry style file ("key=value").
QList<QPair<QString, QString>> sezione(const QString& percorso, const QString& nome) {
    QList<QPair<QString, QString>> voci;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return voci;
    QTextStream in(&f);
    bool dentro = false;
    while (!in.atEnd()) {
        const QString riga = in.readLine().trimmed();
        if (riga.isEmpty() || riga.startsWith(QLatin1Char('#'))) continue;
        if (riga.startsWith(QLatin1Char('['))) {
            dentro = riga == QLatin1Char('[') + nome + QLatin1Char(']');
            continue;
        }
        const qsizetype uguale = riga.indexOf(QLatin1Char('='));
        if (dentro && uguale > 0) voci.append({riga.left(uguale).trimmed(), riga.mid(uguale + 1).trimmed()});
    }
    return voci;
}

QString valore(const QList<QPair<QString, QString>>& voci, const QString& chiave) {
    for (const auto& [k, v] : voci)
        if (k == chiave) return v;
    return {};
}

QStringList elenco(const QString& testo) {
    return testo.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QStringList cartelleApplicazioni() {
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

// The .desktop file of a desktop file id ("vendor-app.desktop" may live in
// the sub-folder "vendor/app.desktop").
QString fileDesktop(const QString& id) {
    for (const QString& cartella : cartelleApplicazioni()) {
        const QString diretto = cartella + QLatin1Char('/') + id;
        if (QFileInfo::exists(diretto)) return diretto;
        QString annidato = id;
        for (qsizetype i = annidato.indexOf(QLatin1Char('-')); i > 0;
             i = annidato.indexOf(QLatin1Char('-'), i + 1)) {
            annidato[i] = QLatin1Char('/');
            if (QFileInfo::exists(cartella + QLatin1Char('/') + annidato))
                return cartella + QLatin1Char('/') + annidato;
        }
    }
    return {};
}

// A program named by its path or found on PATH.
bool eseguibile(const QString& programma) {
    if (programma.contains(QLatin1Char('/'))) return QFileInfo(programma).isExecutable();
    return !QStandardPaths::findExecutable(programma).isEmpty();
}

// The command of a .desktop file without its file arguments; none for an
// entry that is hidden or has no Exec line.
std::optional<ComandoDesktop> comando(const QString& percorso) {
    const auto voci = sezione(percorso, QStringLiteral("Desktop Entry"));
    // Hidden entries are deleted ones; a program for a terminal has no window
    // of its own to show without one.
    for (const char* chiave : {"Hidden", "Terminal"})
        if (valore(voci, QLatin1String(chiave)) == QLatin1String("true")) return std::nullopt;
    const QString prova = valore(voci, QStringLiteral("TryExec"));
    if (!prova.isEmpty() && !eseguibile(prova)) return std::nullopt;
    const QString exec = valore(voci, QStringLiteral("Exec"));
    QStringList parti = QProcess::splitCommand(exec);
    QStringList argomenti;
    for (const QString& p : parti) {
        // Field codes (%f %F %u %U %i %c %k ...) stand for what is opened.
        if (p.size() == 2 && p[0] == QLatin1Char('%') && p[1] != QLatin1Char('%')) continue;
        QString a = p;
        a.replace(QStringLiteral("%%"), QStringLiteral("%"));
        argomenti << a;
    }
    if (argomenti.isEmpty() || !eseguibile(argomenti.front())) return std::nullopt;
    ComandoDesktop c;
    c.programma = argomenti.takeFirst();
    c.argomenti = argomenti;
    return c;
}

// The desktop file ids set as the defaults of the type, user's files first.
QStringList predefiniti(const QString& tipo) {
    QStringList file;
    for (const QString& c : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        file << c + QStringLiteral("/mimeapps.list");
    for (const QString& c : cartelleApplicazioni())
        file << c + QStringLiteral("/mimeapps.list") << c + QStringLiteral("/defaults.list");
    QStringList ids;
    for (const QString& f : file)
        ids << elenco(valore(sezione(f, QStringLiteral("Default Applications")), tipo));
    return ids;
}

// The applications that declare the type, in the order of the data folders.
QStringList dichiaranti(const QString& tipo) {
    QStringList ids;
    for (const QString& cartella : cartelleApplicazioni()) {
        ids << elenco(valore(
            sezione(cartella + QStringLiteral("/mimeinfo.cache"), QStringLiteral("MIME Cache")), tipo));
        const QStringList desktop =
            QDir(cartella).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QString& d : desktop) {
            const auto voci = sezione(cartella + QLatin1Char('/') + d, QStringLiteral("Desktop Entry"));
            if (elenco(valore(voci, QStringLiteral("MimeType"))).contains(tipo)) ids << d;
        }
    }
    return ids;
}

}  // namespace

std::optional<ComandoDesktop> applicazionePredefinita(const QString& tipoMime) {
    for (const QString& id : predefiniti(tipoMime) + dichiaranti(tipoMime)) {
        const QString percorso = fileDesktop(id);
        if (percorso.isEmpty()) continue;
        if (auto c = comando(percorso)) return c;
    }
    return std::nullopt;
}
