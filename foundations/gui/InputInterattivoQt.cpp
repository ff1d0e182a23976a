#include "foundations/gui/InputInterattivoQt.h"

#include <QApplication>
#include <QEventLoop>
#include <QWidget>

#include "foundations/gui/TDlgSelectPos2DNew.h"
#include "foundations/gui/TDlgSelectPunto.h"
#include "foundations/gui/TDlgZoomW_Pan.h"
#include "foundations/gui/CursoriSchermo.h"

namespace {

bool eventoUtente(QEvent::Type t) {
    switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace

InputInterattivoQt::InputInterattivoQt(QWidget* principale, QWidget* disegno, FDC* dispositivo,
                                       std::function<void(int)> apriAiuto)
    : QObject(principale), principale(principale), disegno(disegno) {
    DlgSelectPos2DNew = new TDlgSelectPos2DNew(principale, dispositivo, this, apriAiuto);
    DlgSelectPunto = new TDlgSelectPunto(principale, dispositivo, this, apriAiuto);
    DlgZoomW_Pan = new TDlgZoomW_Pan(principale, dispositivo, this, apriAiuto);
    if (principale) principale->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        applicazioneFinita = true;
        sveglia();
    });
}

// The prompts go with their platform.
InputInterattivoQt::~InputInterattivoQt() {
    sveglia();
    delete DlgSelectPos2DNew;
    delete DlgSelectPunto;
    delete DlgZoomW_Pan;
}

PromptPosizione2D& InputInterattivoQt::promptPosizione() {
    return *DlgSelectPos2DNew;
}

PromptSelezionaPunto& InputInterattivoQt::promptPunto() {
    return *DlgSelectPunto;
}

PromptFinestra& InputInterattivoQt::promptFinestra() {
    return *DlgZoomW_Pan;
}

bool InputInterattivoQt::principaleAperta() const {
    return !applicazioneFinita && principale && principale->isVisible();
}

bool InputInterattivoQt::attendi(ServiziProgramma*) {
    if (!principaleAperta()) return false;
    QEventLoop ciclo;
    cicli.push_back({&ciclo, false});
    if (cicli.size() == 1) qApp->installEventFilter(this);
    ciclo.exec();
    const bool svegliata = cicli.back().svegliata;
    cicli.pop_back();
    if (cicli.empty()) qApp->removeEventFilter(this);
    // A loop that ended without being woken was ended by the application quitting.
    if (!svegliata) applicazioneFinita = true;
    return principaleAperta();
}

// Every waiting request looks again: a flag set during a nested request may
// be the outer one's (Enter on its prompt), which then sees it as soon as the
// nested request is over.
void InputInterattivoQt::sveglia() {
    for (Attesa& a : cicli) {
        a.svegliata = true;
        a.ciclo->quit();
    }
}

void InputInterattivoQt::cursoreInput(bool croce) {
    if (!croce && richiestaFinita) richiestaFinita();
    if (!disegno) return;
    disegno->setCursor(croce ? cursoreSchermo(kCursoreCroce) : QCursor(Qt::ArrowCursor));
}

bool InputInterattivoQt::eventoEscluso(QObject* o, QEvent* e) const {
    if (!eventoUtente(e->type())) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;
    const QWidget* finestra = w->window();
    if (finestra == principale || finestra == DlgSelectPos2DNew || finestra == DlgSelectPunto ||
        finestra == DlgZoomW_Pan)
        return false;
    // Boxes asked meanwhile and the menus that drop down are the user's to answer.
    if (finestra->isModal() || finestra->windowType() == Qt::Popup) return false;
    return true;
}

bool InputInterattivoQt::eventFilter(QObject* o, QEvent* e) {
    // The main window closed: the waiting requests see it and end.
    if (o == principale && e->type() == QEvent::Hide && !principale->isVisible()) sveglia();
    if (!cicli.empty() && eventoEscluso(o, e)) return true;
    return QObject::eventFilter(o, e);
}
