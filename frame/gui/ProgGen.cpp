#include "frame/gui/ProgGen.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QProcess>
#include <QUrl>

#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "platform/gui/Testo.h"

namespace {
constexpr int kChiaveNomeFileDati = 10579;
constexpr int kChiaveApriLavoro = 10236;
constexpr int kChiaveSalvaConNome = 10237;
constexpr int kChiaveFile = 10238;

QString filtro(const std::string& descrizione, const std::string& estLavoro) {
    return QString("%1 %2 (*%3)").arg(qs(descrizione), qs(nomeProgramma), qs(estLavoro));
}
}  // namespace

bool ProgGen::finestraApri(const std::string& estLavoro, const std::string& cartellaIniziale,
                           std::string& scelto) {
    const QString f = QFileDialog::getOpenFileName(this, qs(caricaStringa(kChiaveApriLavoro)),
                                                   qs(cartellaIniziale),
                                                   filtro(caricaStringa(kChiaveNomeFileDati), estLavoro));
    if (f.isEmpty()) return false;
    scelto = cp(f);
    return true;
}

bool ProgGen::finestraSalva(const std::string& estLavoro, const std::string& nomeIniziale,
                            const std::string& cartellaIniziale, std::string& scelto) {
    QFileDialog dlg(this, qs(caricaStringa(kChiaveSalvaConNome)), qs(cartellaIniziale),
                    filtro(caricaStringa(kChiaveFile), estLavoro));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(qs(estLavoro.size() > 1 ? estLavoro.substr(1) : estLavoro));
    dlg.selectFile(qs(nomeIniziale));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    scelto = cp(dlg.selectedFiles().front());
    return true;
}

ProgGenBase::StatoFinestra ProgGen::leggiStatoFinestra() const {
    ProgGenBase::StatoFinestra s;
    s.stato = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    s.top = g.top();
    s.left = g.left();
    s.altezza = g.height();
    s.larghezza = g.width();
    return s;
}

void ProgGen::scriviStatoFinestra(const ProgGenBase::StatoFinestra& s) {
    if (s.stato == 0) {
        if (s.larghezza > 0 && s.altezza > 0) setGeometry(s.left, s.top, s.larghezza, s.altezza);
        setWindowState(Qt::WindowNoState);
    } else if (s.stato == 1) {
        setWindowState(Qt::WindowMinimized);
    } else {
        setWindowState(Qt::WindowMaximized);
    }
}

bool ProgGen::lanciaProgramma(const std::string& programma, const std::vector<std::string>& argomenti) {
    QStringList a;
    for (const auto& s : argomenti) a << qs(s);
    return QProcess::startDetached(qs(programma), a);
}

bool ProgGen::apriNelDesktop(const std::string& percorso) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qs(percorso)));
}
