#include "foundations/gui/PosizioneDialoghi.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "foundations/FileIni.h"
#include "foundations/Globali.h"

#include "foundations/gui/CorniceAnnunciata.h"
#include "foundations/gui/ImpostaControlli.h"

namespace {

// The program's main window: the window of the widget's owner, else the
// application's main window, else null.
const QWidget* finestraPrincipale(const QWidget* w) {
    if (w && w->parentWidget()) {
        const QWidget* f = w->parentWidget()->window();
        while (f->parentWidget()) f = f->parentWidget()->window();
        return f;
    }
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(t) && t->isVisible()) return t;
    return nullptr;
}

// The screen that holds the main window (the primary one without it).
QScreen* schermoPrincipale(const QWidget* w) {
    if (const QWidget* f = finestraPrincipale(w))
        if (QScreen* s = f->screen()) return s;
    return QGuiApplication::primaryScreen();
}

DimensioniSchermo areaSchermo(const QScreen* s) {
    if (!s) return {};
    const QRect r = s->availableGeometry();
    return {r.width(), r.height(), r.x(), r.y()};
}

std::function<QMargins(const QWidget*)>& corniceSimulata() {
    static std::function<QMargins(const QWidget*)> f;
    return f;
}

QMargins cornice(const QWidget* dialogo) {
    return corniceFinestra(dialogo);
}

// The size the dialog shows with: its layout's pending constraints applied.
QSize dimensioneFinale(QWidget* dialogo) {
    if (QLayout* l = dialogo->layout()) l->activate();
    return dialogo->size();
}

// Places the dialog from the shared position on the main window's screen.
void colloca(QWidget* dialogo) {
    const QSize s = dimensioneFinale(dialogo);
    const QMargins m = cornice(dialogo);
    const int larghezza = s.width() + m.left() + m.right();
    const int altezza = s.height() + m.top() + m.bottom();
    int top = 0, left = 0;
    calcolaPosizioneDialogo(top, left, altezza, larghezza, areaSchermo(schermoPrincipale(dialogo)));
    // The frame's corner goes to (left, top), whatever frame the window
    // manager gives the dialog: the place is asked as the frame's (Qt's
    // frame-inclusive position, win_gravity NorthWest in the size hints of
    // an X11 window), and the manager puts the frame there when it maps the
    // window. Before the window exists, a move is taken as the frame's too.
    dialogo->move(left, top);
    if (QWindow* finestra = dialogo->windowHandle()) finestra->setFramePosition(QPoint(left, top));
}

// Moves a dialog that grew past the right or bottom edge back onto the
// screen. A dialog put out of sight on purpose (its corner off the screen)
// is left there.
void tieniNelloSchermo(QWidget* dialogo) {
    const QScreen* schermo = schermoPrincipale(dialogo);
    if (!schermo) return;
    const QRect area = schermo->availableGeometry();
    const QRect f = dialogo->frameGeometry();
    if (!area.contains(f.topLeft())) return;
    const int dx = std::max(0, f.right() - area.right());
    const int dy = std::max(0, f.bottom() - area.bottom());
    if (dx == 0 && dy == 0) return;
    dialogo->move(std::max(area.left(), f.left() - dx), std::max(area.top(), f.top() - dy));
}

// Dynamic properties of a dialog: its placement is installed; it is placed
// again when it is next shown.
const char* const kProprietaCollocato = "quarvoCollocato";
const char* const kProprietaDaCollocare = "quarvoDaCollocare";

// Places its dialog again when it is shown after posizionaDialogo (before the
// first show a dialog not laid out yet is 100 pixels wide, and its layout may
// still change its size) and keeps it on the screen when it grows. The place
// is set as the last thing before the window is mapped, when its native
// window is shown: any move or resize until then (the dialog's own show
// handler laying it out anew) asks for the window's own corner again, not
// the frame's.
class Collocatore : public QObject {
  public:
    explicit Collocatore(QWidget* dialogo) : QObject(dialogo), dialogo(dialogo) {
        dialogo->installEventFilter(this);
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == dialogo) {
            if (evento->type() == QEvent::Show && !evento->spontaneous()) {
                // The native window exists now; its own show follows.
                segui(dialogo->windowHandle());
                if (!finestra && daCollocare()) colloca(dialogo);
            } else if (evento->type() == QEvent::Resize && dialogo->isVisible()) {
                tieniNelloSchermo(dialogo);
            }
        } else if (oggetto == finestra && evento->type() == QEvent::Show && daCollocare()) {
            colloca(dialogo);
        }
        return false;
    }

  private:
    bool daCollocare() {
        const bool da = dialogo->property(kProprietaDaCollocare).toBool();
        dialogo->setProperty(kProprietaDaCollocare, false);
        return da;
    }
    void segui(QWindow* w) {
        if (w == finestra) return;
        if (finestra) finestra->removeEventFilter(this);
        finestra = w;
        if (w) w->installEventFilter(this);
    }

    QWidget* dialogo;
    QPointer<QWindow> finestra;
};

}  // namespace

DimensioniSchermo dimensioniSchermo() {
    return areaSchermo(schermoPrincipale(nullptr));
}

void posizionaDialogo(QWidget* dialogo, QAbstractButton* ok, QAbstractButton* annulla,
                      QAbstractButton* aiuto) {
    impostaPulsanti(ok, annulla, aiuto);
    if (!dialogo) return;
    if (!dialogo->property(kProprietaCollocato).toBool()) {
        dialogo->setProperty(kProprietaCollocato, true);
        new Collocatore(dialogo);
    }
    colloca(dialogo);
    // Not mapped yet (also from the dialog's own show handler): placed again
    // just before, with the size it shows with.
    const QWindow* finestra = dialogo->windowHandle();
    dialogo->setProperty(kProprietaDaCollocare, !dialogo->isVisible() || !finestra || !finestra->isVisible());
}

void salvaPosizioneDialogo(const QWidget* dialogo) {
    if (!dialogo) return;
    const QRect cornice = dialogo->frameGeometry();
    scriviPosizioneDialogo(cornice.top(), cornice.left(), cornice.width());
}

void leggiPosizioneFinestra(int& top, int& left, int& altezza, int& larghezza, const std::string& sezione) {
    leggiPosizioneFinestra(top, left, altezza, larghezza, sezione, dimensioniSchermo());
}

void leggiStatoFinestra(int& top, int& left, int& altezza, int& larghezza, int& stato,
                        const std::string& sezione) {
    leggiStatoFinestra(top, left, altezza, larghezza, stato, sezione, dimensioniSchermo());
}

QMargins corniceFinestra(const QWidget* finestra) {
    if (corniceSimulata()) return corniceSimulata()(finestra);
    auto margini = [](const QWidget* w) {
        const QRect f = w->frameGeometry();
        const QRect g = w->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    const QMargins propri = margini(finestra);
    if (!propri.isNull()) return propri;
    // Before the window is framed Qt does not know its frame: the window
    // manager is asked which one it will give it.
    if (const auto annunciata = corniceAnnunciata(*finestra)) return *annunciata;
    // Without an answer (no native window yet, a manager that does not
    // offer the request), the main window's is the best guess.
    const QWidget* f = finestraPrincipale(finestra);
    return f && f != finestra && f->isVisible() ? margini(f) : QMargins();
}

int larghezzaPerTitolo(const QWidget* finestra) {
    if (!finestra) return 0;
    constexpr int kPulsantiBarra = 4;
    constexpr int kMargineBarra = 8;
    QFont carattere = QApplication::font();
    carattere.setBold(true);
    const QFontMetrics fm(carattere);
    const QMargins m = corniceFinestra(finestra);
    const int barra = m.top() > 0 ? m.top() : fm.height() + kMargineBarra;
    return fm.horizontalAdvance(finestra->windowTitle()) + kPulsantiBarra * barra - m.left() - m.right();
}

void impostaCorniceSimulata(std::function<QMargins(const QWidget*)> c) {
    corniceSimulata() = std::move(c);
}

QRect rettangoloNellArea(const QRect& cliente, const QMargins& m, const QRect& area) {
    QRect f = cliente.marginsAdded(m);
    if (f.width() > area.width()) f.setWidth(area.width());
    if (f.height() > area.height()) f.setHeight(area.height());
    if (f.right() > area.right()) f.moveRight(area.right());
    if (f.bottom() > area.bottom()) f.moveBottom(area.bottom());
    if (f.left() < area.left()) f.moveLeft(area.left());
    if (f.top() < area.top()) f.moveTop(area.top());
    return f.marginsRemoved(m);
}

namespace {

// The free area of the screen that holds the point (the main window's screen
// when no screen does).
QRect areaIntorno(const QPoint& p, const QWidget* finestra) {
    const QScreen* s = QGuiApplication::screenAt(p);
    if (!s) s = schermoPrincipale(finestra);
    return s ? s->availableGeometry() : QRect();
}

}  // namespace

void salvaPosizioneFinestra(const QWidget* finestra, const std::string& sezione) {
    if (!finestra) return;
    const QRect n = finestra->normalGeometry();
    const QRect g = (finestra->isMaximized() || finestra->isMinimized()) && n.isValid() ? n : finestra->geometry();
    scriviPosizioneFinestra(g.top(), g.left(), g.height(), g.width(), sezione);
}

namespace {

// Before a window is mapped its frame is a guess (the main window's); once the
// window manager has framed it, a frame that then reaches past the screen's
// free area (its title bar out of reach) moves the window back onto it, size
// kept. A window placed where it was left never moves: its frame was on the
// screen when it was stored.
class VerificaCornice : public QObject {
  public:
    explicit VerificaCornice(QWidget* finestra) : QObject(finestra), finestra(finestra) {
        for (QObject* c : finestra->findChildren<QObject*>(kNome, Qt::FindDirectChildrenOnly)) delete c;
        setObjectName(kNome);
        finestra->installEventFilter(this);
    }
    static constexpr const char* kNome = "verificaCornice";

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != finestra) return false;
        if (e->type() == QEvent::Hide) {
            deleteLater();
        } else if ((e->type() == QEvent::Show || e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
                   finestra->isVisible() && !corniceFinestra(finestra).isNull()) {
            finestra->removeEventFilter(this);
            tieniFinestraNelloSchermo(finestra);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* finestra;
};

}  // namespace

void collocaFinestra(QWidget* finestra, const std::string& sezione) {
    if (!finestra) return;
    const QMargins m = corniceFinestra(finestra);
    const FileIni ini(fileIni);
    // The stored rectangle is the window's own (its client area, as Qt's
    // geometry): what it was saved from is what it is set to. Its frame must
    // lie on the screen too.
    const QRect letta(ini.leggiIntero(sezione, "left", -1), ini.leggiIntero(sezione, "top", -1),
                      ini.leggiIntero(sezione, "width", -1), ini.leggiIntero(sezione, "heigh", -1));
    // The screen the stored rectangle lies on; without one, the main window's.
    const QRect area = letta.isValid() ? areaIntorno(letta.center(), finestra) : areaIntorno({-1, -1}, finestra);
    if (area.isEmpty()) return;
    const QRect salvata = letta.isValid() ? letta.marginsAdded(m) : QRect(-1, -1, -1, -1);
    int top = salvata.top(), left = salvata.left(), altezza = salvata.height(), larghezza = salvata.width();
    correggiPosizioneFinestra(top, left, altezza, larghezza, {area.width(), area.height(), area.x(), area.y()});
    const QRect cliente = rettangoloNellArea(QRect(left, top, larghezza, altezza).marginsRemoved(m), m, area);
    finestra->setGeometry(cliente);
    if (!finestra->isVisible()) new VerificaCornice(finestra);
}

void tieniFinestraNelloSchermo(QWidget* finestra) {
    if (!finestra) return;
    const QMargins m = corniceFinestra(finestra);
    const QRect g = finestra->geometry();
    const QRect area = areaIntorno(g.marginsAdded(m).center(), finestra);
    if (area.isEmpty()) return;
    const QRect r = rettangoloNellArea(g, m, area);
    if (r != g) finestra->setGeometry(r);
}

namespace {

const char* const kProprietaFuoriVista = "quarvoFuoriVista";
const char* const kProprietaPostoFuoriVista = "quarvoPostoFuoriVista";
const char* const kProprietaTornaInVista = "quarvoTornaInVista";

}  // namespace

void togliDallaVista(QWidget* finestra) {
    if (!finestra || fuoriVista(finestra)) return;
    // Its frame's corner (as it was placed) and its size.
    finestra->setProperty(kProprietaPostoFuoriVista, QRect(finestra->pos(), finestra->size()));
    finestra->setProperty(kProprietaFuoriVista, true);
    finestra->hide();
}

void rimettiInVista(QWidget* finestra, std::optional<int> top) {
    if (!finestra || !fuoriVista(finestra)) return;
    finestra->setProperty(kProprietaFuoriVista, false);
    QRect posto = finestra->property(kProprietaPostoFuoriVista).toRect();
    if (top) posto.moveTop(*top);
    if (posto.isValid()) {
        finestra->resize(posto.size());
        finestra->move(posto.topLeft());
    }
    finestra->setProperty(kProprietaTornaInVista, true);
    finestra->show();
    finestra->setProperty(kProprietaTornaInVista, false);
    tieniFinestraNelloSchermo(finestra);
    finestra->raise();
    finestra->activateWindow();
}

bool fuoriVista(const QWidget* finestra) {
    return finestra && finestra->property(kProprietaFuoriVista).toBool();
}

void dimenticaFuoriVista(QWidget* finestra) {
    if (finestra) finestra->setProperty(kProprietaFuoriVista, false);
}

bool tornaInVista(const QWidget* finestra) {
    return finestra && finestra->property(kProprietaTornaInVista).toBool();
}

void mostraAttiva(QWidget* finestra) {
    if (!finestra) return;
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
}
