#include "foundations/gui/BoxMessaggi.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "foundations/gui/TDlgSegnErrore.h"
#include "foundations/gui/Testo.h"

namespace {

QPointer<QWidget> proprietario;

QMessageBox::Icon icona(unsigned flags) {
    switch (flags & Mb::IconMask) {
        case Mb::IconHand:
            return QMessageBox::Critical;
        case Mb::IconQuestion:
            return QMessageBox::Question;
        case Mb::IconExclamation:
            return QMessageBox::Warning;
        case Mb::IconAsterisk:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

bool puoPossedere(const QWidget* w, const QWidget* escluso) {
    if (w == nullptr || w == escluso || !w->isVisible()) return false;
    const Qt::WindowType tipo = w->windowType();
    return tipo != Qt::Popup && tipo != Qt::ToolTip && tipo != Qt::SplashScreen;
}

}  // namespace

QWidget* finestraAttiva(QWidget* riserva, const QWidget* escluso) {
    if (QWidget* m = QApplication::activeModalWidget(); puoPossedere(m, escluso)) return m;
    if (QWidget* a = QApplication::activeWindow(); a != nullptr && puoPossedere(a->window(), escluso))
        return a->window();
    if (puoPossedere(proprietario.data(), escluso)) return proprietario.data();
    return riserva;
}

void BoxMessaggi::impostaProprietario(QWidget* w) { proprietario = w; }

int BoxMessaggi::box(const RichiestaBox& r) {
    QMessageBox box(icona(r.flags), qs(r.titolo), qs(testoBox(r)), QMessageBox::NoButton,
                    finestraAttiva(proprietario.data()));
    switch (r.flags & Mb::ButtonsMask) {
        case Mb::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case Mb::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case Mb::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Id::Yes;
        case QMessageBox::No:
            return Id::No;
        case QMessageBox::Cancel:
            return Id::Cancel;
        default:
            return Id::Ok;
    }
}

void BoxMessaggi::erroreInterno(int livello, const std::string& testo) {
    TDlgSegnErrore dlg(finestraAttiva(proprietario.data()), livello, testo);
    dlg.exec();
}
