#include "foundations/gui/PrimoCampo.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Top first, then left: the fields of a row share their top within a few pixels.
constexpr int kStessaRiga = 4;

// A control of the dialog that Tab stops at whenever it is shown and usable.
bool controllo(const QWidget& w, const QDialog& dialogo) {
    return (w.focusPolicy() & Qt::TabFocus) != 0 && w.focusProxy() == nullptr && w.window() == &dialogo;
}

// A control the keyboard reaches with Tab, shown with the dialog and usable.
bool raggiungibile(const QWidget& w, const QDialog& dialogo) {
    return controllo(w, dialogo) && w.isEnabled() && w.isVisibleTo(&dialogo);
}

// A command button rather than a field (check boxes and radio buttons are fields).
bool pulsante(const QWidget& w) {
    return qobject_cast<const QPushButton*>(&w) != nullptr || qobject_cast<const QToolButton*>(&w) != nullptr;
}

// A radio button of a group whose choice is another: the keyboard enters
// the group at its chosen item.
bool sceltaAltrove(const QWidget& w) {
    const auto* radio = qobject_cast<const QRadioButton*>(&w);
    if (radio == nullptr || radio->isChecked() || !radio->autoExclusive() || radio->parentWidget() == nullptr)
        return false;
    const auto fratelli = radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    return std::any_of(fratelli.begin(), fratelli.end(), [](const QRadioButton* b) { return b->isChecked(); });
}

// The controls in the order of the dialog's focus chain: those the keyboard
// reaches now, or all of them.
std::vector<QWidget*> catena(const QDialog& dialogo, bool soloRaggiungibili = true) {
    std::vector<QWidget*> v;
    const QWidget* inizio = &dialogo;
    for (QWidget* w = inizio->nextInFocusChain(); w != nullptr && w != inizio; w = w->nextInFocusChain())
        if (soloRaggiungibili ? raggiungibile(*w, dialogo) : controllo(*w, dialogo)) v.push_back(w);
    return v;
}

// Tab goes through the fields first: the buttons that the chain puts
// before a field move after the last field, in their order.
void pulsantiInFondo(const std::vector<QWidget*>& ordine) {
    const auto ultimoCampo = std::find_if(ordine.rbegin(), ordine.rend(), [](QWidget* w) { return !pulsante(*w); });
    if (ultimoCampo == ordine.rend()) return;
    QWidget* prima = *ultimoCampo;
    const auto fine = ultimoCampo.base();
    for (auto it = ordine.begin(); it != fine; ++it)
        if (pulsante(**it)) {
            QWidget::setTabOrder(prima, *it);
            prima = *it;
        }
}

class FiltroPrimoCampo : public QObject {
  public:
    explicit FiltroPrimoCampo(QDialog* dialogo) : QObject(dialogo), dialogo(dialogo) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == dialogo && e->type() == QEvent::Show) dalPrimoCampo();
        // A window kept and shown again (the section and bar editors) opens
        // on its first field too, not on the one it was left in.
        if (o == dialogo && e->type() == QEvent::Hide && !e->spontaneous())
            if (QWidget* campo = dialogo->focusWidget()) campo->clearFocus();
        return QObject::eventFilter(o, e);
    }

  private:
    void dalPrimoCampo() {
        // Every field counts, shown or not: a window that shows other fields
        // while open (a panel of its own choosing) keeps one order, not the
        // one of the fields it showed when it last appeared.
        pulsantiInFondo(catena(*dialogo, false));
        QWidget* attuale = dialogo->focusWidget();
        if (attuale != nullptr && !pulsante(*attuale) && raggiungibile(*attuale, *dialogo)) return;
        if (QWidget* campo = primoCampo(*dialogo)) campo->setFocus(Qt::TabFocusReason);
    }

    QDialog* dialogo;
};

}  // namespace

QWidget* primoCampo(const QDialog& dialogo) {
    QWidget* primo = nullptr;
    QPoint migliore;
    for (QWidget* w : catena(dialogo)) {
        // A page's tab chooses where the fields are; it is none of them.
        if (pulsante(*w) || sceltaAltrove(*w) || qobject_cast<const QTabBar*>(w) != nullptr) continue;
        const QPoint p = w->mapTo(&dialogo, QPoint(0, 0));
        const bool meglio = primo == nullptr || p.y() < migliore.y() - kStessaRiga ||
                            (std::abs(p.y() - migliore.y()) <= kStessaRiga && p.x() < migliore.x());
        if (meglio) {
            primo = w;
            migliore = p;
        }
    }
    return primo;
}

void fuocoSulPrimoCampo(QDialog* dialogo) {
    dialogo->installEventFilter(new FiltroPrimoCampo(dialogo));
}
