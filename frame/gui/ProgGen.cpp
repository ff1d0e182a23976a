/*
 * Gives the main window's platform layer its Qt side: open and save dialogs built from a file
 * request, the documents folder, reading and restoring the window's state and place, and starting
 * programs or opening files through the desktop. Two helpers turn the request's description into
 * Qt's "name (patterns)" filters, and paths pass through qsPercorso and cpPercorso going in and
 * out.
 */
#include "frame/gui/ProgGen.h"

#include "foundations/gui/PosizioneDialoghi.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "foundations/gui/BoxMessaggi.h"
#include "foundations/gui/Testo.h"
#include "platform/gui/Percorsi.h"

namespace {
// A pattern of a filter as the file system names files: "*.*" is every file,
// and an extension matches in either case.
QString patterns(const QString& p) {
    QStringList uscita;
    for (const QString& voce : p.split(';', Qt::SkipEmptyParts)) {
        const QString v = voce.trimmed();
        // "*.*" and "*" both become "*", so files with no extension match too.
        if (v == "*.*" || v == "*") {
            uscita << "*";
            continue;
        }
        // Each pattern goes in lower and upper case, once each: "*.Dat" gives "*.dat *.DAT", and
        // "*.dat;*.DAT" still gives just those two.
        for (const QString& caso : {v.toLower(), v.toUpper()})
            if (!uscita.contains(caso)) uscita << caso;
    }
    return uscita.join(' ');
}

// The description and extension, or a list of "description|patterns" pairs
// joined by '|'.
QString filtro(const ProgGenBase::RichiestaFile& r) {
    const QString d = qs(r.descrizione);
    // A plain description is followed by the extension: "Jobs" with ".dat" gives "Jobs (*.dat)".
    if (!d.contains('|')) return QString("%1 (*%2)").arg(d, qs(r.estensione));
    const QStringList parti = d.split('|');
    QStringList filtri;
    // Parts are read in pairs; an odd last part, a name with no patterns, is dropped.
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
        QString nome = parti[i];
        const qsizetype aperta = nome.lastIndexOf(" (");
        // A pattern list already in the name, as in "Text (*.txt)", is cut off so the patterns do
        // not appear twice.
        if (aperta >= 0) nome.truncate(aperta);
        filtri << QString("%1 (%2)").arg(nome, patterns(parti[i + 1]));
    }
    return filtri.join(";;");
}
}  // namespace

bool ProgGen::finestraApri(const ProgGenBase::RichiestaFile& r, std::string& scelto) {
    const QString f = QFileDialog::getOpenFileName(finestraAttiva(this), qs(r.titolo), qsPercorso(r.cartella), filtro(r));
    if (f.isEmpty()) return false;
    scelto = cpPercorso(f);
    return true;
}

bool ProgGen::finestraSalva(const ProgGenBase::RichiestaFile& r, std::string& scelto) {
    QFileDialog dlg(finestraAttiva(this), qs(r.titolo), qsPercorso(r.cartella), filtro(r));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !r.chiediSovrascrittura);
    // The suffix drops the extension's first character, ".dat" becoming "dat"; an extension of one
    // character or none is passed as it is.
    dlg.setDefaultSuffix(qs(r.estensione.size() > 1 ? r.estensione.substr(1) : r.estensione));
    dlg.selectFile(qsPercorso(r.nome));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    scelto = cpPercorso(dlg.selectedFiles().front());
    return true;
}

std::string ProgGen::cartellaDocumentiDesktop() {
    const QString c = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (c.isEmpty() || !QFileInfo(c).isDir()) return {};
    return cpPercorso(c) + "/";
}

ProgGenBase::StatoFinestra ProgGen::leggiStatoFinestra() const {
    ProgGenBase::StatoFinestra s;
    // Maximised is checked first: 2 maximised, 1 minimised, 0 otherwise.
    s.stato = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    // normalGeometry keeps the unmaximised place, so a maximised window stores where it returns
    // to; geometry stands in while it is not valid.
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    s.top = g.top();
    s.left = g.left();
    s.altezza = g.height();
    s.larghezza = g.width();
    return s;
}

void ProgGen::scriviStatoFinestra(const ProgGenBase::StatoFinestra& s) {
    if (s.stato == 0) {
        // Wholly on the screen the stored place lies on (a screen that is gone or
        // smaller now would leave the window out of reach).
        if (s.larghezza > 0 && s.altezza > 0) {
            setGeometry(s.left, s.top, s.larghezza, s.altezza);
            tieniFinestraNelloSchermo(this);
        }
        setWindowState(Qt::WindowNoState);
    } else if (s.stato == 1) {
        setWindowState(Qt::WindowMinimized);
    } else {
        setWindowState(Qt::WindowMaximized);
    }
}

bool ProgGen::lanciaProgramma(const std::string& programma, const std::vector<std::string>& argomenti) {
    QStringList a;
    // The program and its arguments are paths.
    for (const auto& s : argomenti) a << qsPercorso(s);
    return QProcess::startDetached(qsPercorso(programma), a);
}

bool ProgGen::apriNelDesktop(const std::string& percorso) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qsPercorso(percorso)));
}
