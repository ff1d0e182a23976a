/*
 * Shows the program's message boxes on Qt. box turns the request's flags into an icon and a set of
 * buttons, runs the box modally and maps the pressed button back to an Id value. erroreInterno
 * shows TDlgSegnErrore instead. Both boxes are owned by the window given to impostaProprietario,
 * which is held in one shared pointer.
 */
#include "platform/gui/BoxMessaggi.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "foundations/gui/TDlgSegnErrore.h"
#include "platform/gui/Testo.h"

namespace {

// A QPointer turns null when its widget is destroyed, so after the owner is gone box falls back to
// the active window and erroreInterno to no parent.
QPointer<QWidget> proprietario;

QMessageBox::Icon icona(unsigned flags) {
    // Only the icon bits of the flags are compared; an icon value not listed here gives no icon.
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

}  // namespace

void BoxMessaggi::impostaProprietario(QWidget* w) { proprietario = w; }

int BoxMessaggi::box(const RichiestaBox& r) {
    QMessageBox box(icona(r.flags), qs(r.titolo), qs(r.testo), QMessageBox::NoButton,
                    proprietario ? proprietario.data() : QApplication::activeWindow());
    // Only the button bits decide the buttons; any other combination, including none, gives a
    // single Ok.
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
    // Any result other than Yes, No or Cancel is reported as Id::Ok, whatever closed the box.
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
    TDlgSegnErrore dlg(proprietario ? proprietario.data() : nullptr, livello, testo);
    dlg.exec();
}
