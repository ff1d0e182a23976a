#include "foundations/gui/BoxMessaggi.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>

#include "foundations/gui/RitornoFuoco.h"
#include "foundations/gui/TDlgSegnErrore.h"
#include "foundations/gui/Testo.h"

namespace {

QPointer<QWidget> proprietario;
std::function<void(int)> aiuto;

// Kept by a window that visits another window: the owner it was created with
// and the window it now belongs to, which it leaves when that one hides.
class Accompagnatore : public QObject {
  public:
    Accompagnatore(QWidget* finestra) : QObject(finestra), finestra(finestra), origine(finestra->parentWidget()) {}

    void davantiA(QWidget* davanti, bool nascondi) {
        nascondiCon = nascondi;
        if (davanti == nullptr || davanti == finestra->parentWidget()) return;
        lascia();
        if (davanti != origine) {
            ospite = davanti;
            davanti->installEventFilter(this);
        }
        cambiaGenitore(davanti);
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        // A window that hides may be about to go (a window minimised by the
        // desktop hides spontaneously and stays).
        if (o == ospite && e->type() == QEvent::Hide && !e->spontaneous()) {
            if (nascondiCon) finestra->hide();
            lascia();
            cambiaGenitore(origine);
        }
        return false;
    }

  private:
    void lascia() {
        if (ospite != nullptr) ospite->removeEventFilter(this);
        ospite = nullptr;
    }
    // Qt hides a window whose owner changes: one that was shown is shown again.
    void cambiaGenitore(QWidget* genitore) {
        if (finestra->parentWidget() == genitore) return;
        const bool visibile = finestra->isVisible();
        finestra->setParent(genitore, finestra->windowFlags());
        if (visibile) finestra->show();
    }

    QWidget* finestra;
    QPointer<QWidget> origine;
    QPointer<QWidget> ospite;
    bool nascondiCon = false;
};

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

// The window belongs to the modal one: the modal window is among its owners.
bool davantiAModale(const QWidget* finestra, const QWidget* modale) {
    for (const QWidget* w = finestra->parentWidget(); w != nullptr; w = w->parentWidget())
        if (w->window() == modale) return true;
    return false;
}

// The window that owns what is raised now. With a modal window up, that is
// the modal window, or, when `portate` is set, a window it carries in front
// of it that is active (the report editor opened from a viewer): a box or a
// dialog raised there must come up in front of it.
QWidget* attivaOModale(QWidget* riserva, const QWidget* escluso, bool portate) {
    QWidget* attiva = QApplication::activeWindow() != nullptr ? QApplication::activeWindow()->window() : nullptr;
    if (QWidget* m = QApplication::activeModalWidget(); puoPossedere(m, escluso)) {
        if (portate && attiva != m && puoPossedere(attiva, escluso) && davantiAModale(attiva, m)) return attiva;
        return m;
    }
    if (puoPossedere(attiva, escluso)) return attiva;
    if (puoPossedere(proprietario.data(), escluso)) return proprietario.data();
    return riserva;
}

// The button Enter presses, by its place among the box's buttons as the
// flags give them (Yes, No, Cancel; OK, Cancel): the first unless the flags
// name another.
QMessageBox::StandardButton pulsantePredefinito(unsigned flags) {
    const unsigned posto = (flags & Mb::DefButtonMask) == Mb::DefButton3   ? 2
                           : (flags & Mb::DefButtonMask) == Mb::DefButton2 ? 1
                                                                            : 0;
    switch (flags & Mb::ButtonsMask) {
        case Mb::YesNo: {
            const QMessageBox::StandardButton p[] = {QMessageBox::Yes, QMessageBox::No};
            return p[posto > 1 ? 0 : posto];
        }
        case Mb::YesNoCancel: {
            const QMessageBox::StandardButton p[] = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
            return p[posto];
        }
        case Mb::OkCancel: {
            const QMessageBox::StandardButton p[] = {QMessageBox::Ok, QMessageBox::Cancel};
            return p[posto > 1 ? 0 : posto];
        }
        default: return QMessageBox::Ok;
    }
}

}  // namespace

QWidget* finestraAttiva(QWidget* riserva, const QWidget* escluso) { return attivaOModale(riserva, escluso, true); }

void BoxMessaggi::impostaProprietario(QWidget* w) { proprietario = w; }

void portaDavanti(QWidget* finestra, QWidget* davanti, bool nascondiCon) {
    if (finestra == nullptr) return;
    // A window kept in front goes in front of the modal window itself, which
    // outlives what it carries.
    if (davanti == nullptr) davanti = attivaOModale(nullptr, finestra, false);
    if (davanti != nullptr) davanti = davanti->window();
    // A window never visits itself nor one of its own windows.
    for (QWidget* w = davanti; w != nullptr; w = w->parentWidget())
        if (w == finestra) return;
    Accompagnatore* a = nullptr;
    for (QObject* o : finestra->children())
        if ((a = dynamic_cast<Accompagnatore*>(o)) != nullptr) break;
    if (a == nullptr) a = new Accompagnatore(finestra);
    a->davantiA(davanti, nascondiCon);
}

void impostaAiutoProgramma(std::function<void(int)> f) { aiuto = std::move(f); }

void aiutoProgramma(int contesto) {
    if (aiuto) aiuto(contesto);
}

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
    box.setDefaultButton(pulsantePredefinito(r.flags));
    restituisciFuocoAllaChiusura(&box);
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
    restituisciFuocoAllaChiusura(&dlg);
    dlg.exec();
}
