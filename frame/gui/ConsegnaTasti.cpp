#include "frame/gui/ConsegnaTasti.h"

#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Past this with no window taking the keyboard, the keys held are dropped; a
// window shown this long ago that has not taken it is no longer waited for.
// A first opening of the slowest window (the results, the file dialog) is
// well within it, a user who stops typing for it is not typing ahead.
constexpr qint64 kAttesaMassimaMs = 3000;
// A key sent back through the X server and not back past this is counted lost
// (its window went in between).
constexpr qint64 kInvioPersoMs = 1000;
// How often the keys held look for a window, besides each window's coming.
constexpr int kControlloMs = 10;
// A button pressed by its letter clicks once Qt has shown it down for a
// while; past this it is no longer waited for.
constexpr int kClicAnimatoMs = 1000;
constexpr std::uint8_t kInviatoDaAltri = 0x80;  // the X "sent by a client" bit
// XI_ButtonPress and XI_ButtonRelease of the X input extension.
constexpr std::uint16_t kXiPulsantePremuto = 4;
constexpr std::uint16_t kXiPulsanteRilasciato = 5;
// The X modifier bits of Shift, Ctrl and Alt (Mod1; AltGr is another).
constexpr std::uint32_t kXShift = 0x1;
constexpr std::uint32_t kXCtrl = 0x4;
constexpr std::uint32_t kXAlt = 0x8;

// An XI2 ButtonPress or ButtonRelease as xcb hands it over (full_sequence
// after the first 32 bytes), up to the modifiers: no header of the X input
// extension is installed, so its layout is mirrored here.
struct PulsanteXi {
    std::uint8_t response_type;
    std::uint8_t extension;
    std::uint16_t sequence;
    std::uint32_t length;
    std::uint16_t event_type;
    std::uint16_t deviceid;
    std::uint32_t time;
    std::uint32_t detail;
    std::uint32_t root;
    std::uint32_t event;
    std::uint32_t child;
    std::uint32_t full_sequence;
    std::int32_t root_x;  // 16.16 fixed point
    std::int32_t root_y;
    std::int32_t event_x;
    std::int32_t event_y;
    std::uint16_t buttons_len;
    std::uint16_t valuators_len;
    std::uint16_t sourceid;
    std::uint16_t pad;
    std::uint32_t flags;
    std::uint32_t mods_base;
    std::uint32_t mods_latched;
    std::uint32_t mods_locked;
    std::uint32_t mods_effective;
};
static_assert(sizeof(PulsanteXi) == 80);
constexpr std::uint32_t kByteXiSenzaCoda = 36;  // the xcb header with full_sequence
constexpr double kUnoFisso = 65536.0;            // 1 in 16.16 fixed point

// The keys that only type or move inside a window, by their X symbol: the
// printable Latin-1 characters but the space, BackSpace, the arrows, Home,
// End, the pages, the keypad's digits and the modifiers alone. Tab is not
// one: leaving a field checks it, and its error box comes up while Qt
// delivers the Tab.
bool soloTesto(std::uint32_t simbolo) {
    constexpr std::uint32_t kPrimoStampabile = 0x21, kUltimoAscii = 0x7e;
    constexpr std::uint32_t kPrimoLatino1 = 0xa0, kUltimoLatino1 = 0xff;
    constexpr std::uint32_t kBackSpace = 0xff08;
    constexpr std::uint32_t kHome = 0xff50, kEnd = 0xff57;  // the arrows and pages between
    constexpr std::uint32_t kPrimoTastierino = 0xffaa, kUltimoTastierino = 0xffb9;  // * + , - . / 0-9
    constexpr std::uint32_t kPrimoModificatore = 0xffe1, kUltimoModificatore = 0xffee;
    constexpr std::uint32_t kAltGr = 0xfe03;  // ISO_Level3_Shift
    const auto tra = [simbolo](std::uint32_t a, std::uint32_t b) { return simbolo >= a && simbolo <= b; };
    return tra(kPrimoStampabile, kUltimoAscii) || tra(kPrimoLatino1, kUltimoLatino1) || simbolo == kBackSpace ||
           tra(kHome, kEnd) || tra(kPrimoTastierino, kUltimoTastierino) ||
           tra(kPrimoModificatore, kUltimoModificatore) || simbolo == kAltGr;
}

Qt::KeyboardModifiers modificatoriQt(std::uint32_t stato) {
    Qt::KeyboardModifiers m;
    if (stato & kXShift) m |= Qt::ShiftModifier;
    if (stato & kXCtrl) m |= Qt::ControlModifier;
    if (stato & kXAlt) m |= Qt::AltModifier;
    return m;
}

xcb_connection_t* connessioneX() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The symbol of a key code, unshifted, as the keyboard map has it now (the
// layout may change while the program runs); none if the server gives none.
std::uint32_t simboloX(xcb_keycode_t codice) {
    xcb_connection_t* x = connessioneX();
    if (x == nullptr) return 0;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mappa(
        xcb_get_keyboard_mapping_reply(x, xcb_get_keyboard_mapping(x, codice, 1), nullptr), &std::free);
    if (mappa == nullptr || xcb_get_keyboard_mapping_keysyms_length(mappa.get()) < 1) return 0;
    return *xcb_get_keyboard_mapping_keysyms(mappa.get());
}

QWindow* finestraX(unsigned id) {
    const auto finestre = QGuiApplication::allWindows();
    const auto f = std::find_if(finestre.begin(), finestre.end(), [id](const QWindow* w) {
        return w->handle() != nullptr && w->winId() == id;
    });
    return f != finestre.end() ? *f : nullptr;
}

unsigned idX(const QWindow& f) {
    return static_cast<unsigned>(f.winId());
}

// Behind the modal box in front (Qt gives it no key).
bool bloccata(const QWindow& f) {
    const QWindow* modale = QGuiApplication::modalWindow();
    if (modale == nullptr || !modale->isVisible()) return false;
    for (const QWindow* w = &f; w != nullptr; w = w->transientParent())
        if (w == modale) return false;
    return true;
}

// A window that takes the keyboard when shown: boxes, editors, the main
// window; not lists, menus, tips, notices nor the splash.
bool prendeLaTastiera(const QWidget& w) {
    const Qt::WindowType tipo = w.windowType();
    return tipo != Qt::Popup && tipo != Qt::ToolTip && tipo != Qt::SplashScreen &&
           !w.testAttribute(Qt::WA_ShowWithoutActivating) &&
           !(w.windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

// How a window closed: OK, Yes, a button that accepts. Cancel, Esc, No and
// the close box are not a confirmation.
bool confermata(const QWidget& f) {
    if (const auto* box = qobject_cast<const QMessageBox*>(&f)) {
        const QAbstractButton* premuto = box->clickedButton();
        if (premuto == nullptr) return false;
        const QMessageBox::ButtonRole ruolo = box->buttonRole(const_cast<QAbstractButton*>(premuto));
        return ruolo != QMessageBox::RejectRole && ruolo != QMessageBox::NoRole;
    }
    const auto* dialogo = qobject_cast<const QDialog*>(&f);
    return dialogo != nullptr && dialogo->result() == QDialog::Accepted;
}

}  // namespace

ConsegnaTasti::ConsegnaTasti(QWidget* principale) : QObject(principale), principale(principale) {
    qApp->installEventFilter(this);
    if (connessioneX() != nullptr) qApp->installNativeEventFilter(this);
    controllo.setSingleShot(true);
    controllo.setInterval(kControlloMs);
    connect(&controllo, &QTimer::timeout, this, [this] { avanti(); });
}

ConsegnaTasti::~ConsegnaTasti() {
    if (qApp != nullptr) qApp->removeNativeEventFilter(this);
}

bool ConsegnaTasti::nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr*) {
    if (tipo != "xcb_generic_event_t") return false;
    const auto* evento = static_cast<const xcb_generic_event_t*>(messaggio);
    switch (evento->response_type & ~kInviatoDaAltri) {
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE:
            return tastoNativo(static_cast<const char*>(messaggio));
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE:
            // A click may close the window or open another: the keys typed
            // after it wait until Qt has delivered it.
            passaAQt();
            return false;
        case XCB_GE_GENERIC: {
            // Qt reads the mouse through the X input extension.
            const auto tipoXi = static_cast<const xcb_ge_generic_event_t*>(messaggio)->event_type;
            if (tipoXi != kXiPulsantePremuto && tipoXi != kXiPulsanteRilasciato) return false;
            const char* dati = static_cast<const char*>(messaggio);
            // Behind keys typed before it that are held, the click waits.
            if (!trattenuti.empty() || inviati > 0) return clicNativo(dati);
            if (const std::optional<Tasto> clic = leggiClic(dati)) {
                // The second press of a double click whose first was held:
                // Qt never saw the first, so the double click is made here.
                if (secondoDiUnDoppio(*clic)) return clicNativo(dati);
                doppioClic(*clic, false);
            }
            passaAQt();
            return false;
        }
        default:
            return false;
    }
}

bool ConsegnaTasti::tastoNativo(const char* dati) {
    Tasto t;
    std::memcpy(t.evento.data(), dati, kByteEvento);
    const auto& evento = *reinterpret_cast<const xcb_key_press_event_t*>(t.evento.data());
    t.finestra = evento.event;
    if (evento.response_type & kInviatoDaAltri) {
        // One of ours back from the X server (or another program's): Qt
        // hands it to the window it was sent to.
        if (inviati > 0) {
            --inviati;
            passaAQt();
        }
        return false;
    }
    const bool premuto = (evento.response_type & ~kInviatoDaAltri) == XCB_KEY_PRESS;
    const QWindow* f = finestraX(t.finestra);
    if (trattenuti.empty() && attesiDaQt == 0 && inviati == 0 && pronta(f)) {
        if (premuto) premutoIn[evento.detail] = t.finestra;
        if (cambiaFinestra(t, *f)) passaAQt();
        return false;
    }
    if (trattenuti.empty()) attesa.start();
    trattenuti.push_back(t);
    controllo.start();
    return true;
}

std::optional<ConsegnaTasti::Tasto> ConsegnaTasti::leggiClic(const char* dati) {
    // Anything shorter than a button event goes on.
    const auto lunghezza = reinterpret_cast<const xcb_ge_generic_event_t*>(dati)->length;
    if (kByteXiSenzaCoda + 4 * lunghezza < sizeof(PulsanteXi)) return std::nullopt;
    PulsanteXi pulsante;
    std::memcpy(&pulsante, dati, sizeof pulsante);
    // The X server sends a button twice: from the mouse itself and from the
    // pointer it moves, which is the one Qt takes; the mouse's own goes on.
    if (pulsante.deviceid == pulsante.sourceid) return std::nullopt;
    static const std::map<std::uint32_t, Qt::MouseButton> pulsanti = {
        {1, Qt::LeftButton}, {2, Qt::MiddleButton}, {3, Qt::RightButton}};
    const auto p = pulsanti.find(pulsante.detail);
    if (p == pulsanti.end()) return std::nullopt;  // the wheel
    Tasto t{{}, pulsante.event, Clic{}};
    t.clic->punto = QPointF(pulsante.event_x / kUnoFisso, pulsante.event_y / kUnoFisso);
    t.clic->schermo = QPointF(pulsante.root_x / kUnoFisso, pulsante.root_y / kUnoFisso);
    t.clic->pulsante = p->second;
    t.clic->premuto = pulsante.event_type == kXiPulsantePremuto;
    t.clic->modificatori = modificatoriQt(pulsante.mods_effective);
    t.clic->tempo = pulsante.time;
    return t;
}

bool ConsegnaTasti::clicNativo(const char* dati) {
    std::optional<Tasto> t = leggiClic(dati);
    if (!t) return false;
    trattenuti.push_back(*t);
    controllo.start();
    return true;
}

// A press of the same button in the same window as the press before it,
// within the double click's interval and distance, as Qt tells them.
bool ConsegnaTasti::formaDoppio(const Pressione& prima, const Tasto& t) {
    const Clic& c = *t.clic;
    const QStyleHints& s = *QGuiApplication::styleHints();
    const QPointF scarto = c.schermo - prima.schermo;
    return c.premuto && prima.finestra == t.finestra && prima.pulsante == c.pulsante &&
           c.tempo - prima.tempo < static_cast<std::uint32_t>(s.mouseDoubleClickInterval()) &&
           std::abs(scarto.x()) <= s.mouseDoubleClickDistance() && std::abs(scarto.y()) <= s.mouseDoubleClickDistance();
}

// The second press of a double click whose first press was handed over here.
bool ConsegnaTasti::secondoDiUnDoppio(const Tasto& t) const {
    return ultimaPressione && ultimaPressione->consegnata && formaDoppio(*ultimaPressione, t);
}

// Whether the press makes a double click with the one before it; either way
// it is the one before the next, but the second press of a double click
// starts none: a third is a press alone.
bool ConsegnaTasti::doppioClic(const Tasto& t, bool consegnato) {
    const Clic& c = *t.clic;
    if (!c.premuto) return false;
    const bool doppio = ultimaPressione && formaDoppio(*ultimaPressione, t);
    if (doppio)
        ultimaPressione.reset();
    else
        ultimaPressione = Pressione{t.finestra, c.pulsante, c.schermo, c.tempo, consegnato};
    return doppio;
}

// A key that may close its window or open another: Return, Esc, Space, a
// function key, one with Alt or Ctrl, any key in a message box (its buttons
// take their letter alone), and Tab, which leaves a field whose check may
// say no in a box. The keys that only type or move inside the window cannot.
bool ConsegnaTasti::cambiaFinestra(const Tasto& t, const QWindow& f) const {
    const auto& evento = *reinterpret_cast<const xcb_key_press_event_t*>(t.evento.data());
    if (evento.state & (kXCtrl | kXAlt)) return true;
    if (qobject_cast<const QMessageBox*>(QWidget::find(idX(f))) != nullptr) return true;
    return !soloTesto(simboloX(evento.detail));
}

void ConsegnaTasti::consegnaClic(const Tasto& t) {
    QWindow* f = finestraX(t.finestra);
    // A click on a window closed since: nothing is under it any more.
    if (f == nullptr || !f->isVisible()) return;
    const Clic& c = *t.clic;
    const bool doppio = doppioClic(t, true);
    QMouseEvent evento(c.premuto ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, c.punto, c.schermo,
                       c.pulsante, c.premuto ? Qt::MouseButtons(c.pulsante) : Qt::NoButton, c.modificatori);
    QApplication::sendEvent(f, &evento);
    if (!doppio) return;
    // After the press, as Qt gives a double click.
    QMouseEvent doppioEvento(QEvent::MouseButtonDblClick, c.punto, c.schermo, c.pulsante, c.pulsante,
                             c.modificatori);
    QApplication::sendEvent(f, &doppioEvento);
}

void ConsegnaTasti::passaAQt() {
    // Posted now, run once Qt has delivered what the X server sent so far
    // (and inside the loop of a box the event opens).
    ++attesiDaQt;
    QMetaObject::invokeMethod(
        this, [this] { dopoQt(); }, Qt::QueuedConnection);
}

void ConsegnaTasti::attendiIlClic(QAbstractButton& pulsante) {
    // The button's letter shows it down and clicks it a moment later: what
    // its click opens is on its way from now.
    ++attesiDaQt;
    auto fatto = std::make_shared<bool>(false);
    const auto clic = [this, fatto] {
        if (*fatto) return;
        *fatto = true;
        QMetaObject::invokeMethod(
            this, [this] { dopoQt(); }, Qt::QueuedConnection);
    };
    connect(&pulsante, &QAbstractButton::released, this, clic, Qt::SingleShotConnection);
    QTimer::singleShot(kClicAnimatoMs, this, clic);
}

void ConsegnaTasti::dopoQt() {
    --attesiDaQt;
    avanti();
}

// A window shown that has not taken the keyboard yet (a box being mapped, the
// editor a command opens), for a while.
bool ConsegnaTasti::finestraInArrivo() const {
    return std::any_of(inArrivo.begin(), inArrivo.end(), [](const InArrivo& a) {
        return a.finestra && a.finestra->isVisible() && !a.da.hasExpired(kAttesaMassimaMs);
    });
}

// The window has the keyboard and takes the keys typed into it: a list or a
// menu open, or a window shown and active, not behind a box, with none other
// on its way.
bool ConsegnaTasti::pronta(const QWindow* f) const {
    if (f == nullptr || !f->isVisible()) return false;
    if (f->type() == Qt::Popup) return true;
    return f == QGuiApplication::focusWindow() && !bloccata(*f) && !finestraInArrivo();
}

QWindow* ConsegnaTasti::finestraColTastiera() const {
    QWindow* f = QGuiApplication::focusWindow();
    return pronta(f) ? f : nullptr;
}

void ConsegnaTasti::avanti() {
    if (inviati > 0 && inviatoDa.hasExpired(kInvioPersoMs)) inviati = 0;
    if (attesiDaQt > 0 || inviati > 0) {
        if (inviati > 0) controllo.start();
        return;
    }
    while (!trattenuti.empty()) {
        if (attesa.hasExpired(kAttesaMassimaMs)) {
            trattenuti.clear();
            return;
        }
        if (trattenuti.front().clic) {
            // To the window it was made in, once the keys before it are in;
            // what it opens is waited for as after any click.
            const Tasto t = trattenuti.front();
            trattenuti.pop_front();
            attesa.start();
            passaAQt();
            consegnaClic(t);
            return;
        }
        const QWindow* destinazione = finestraColTastiera();
        if (destinazione == nullptr) {
            controllo.start();
            return;
        }
        const Tasto t = trattenuti.front();
        trattenuti.pop_front();
        if (daScartare(t, *destinazione)) continue;
        invia(t, *destinazione);
        return;
    }
}

bool ConsegnaTasti::daScartare(const Tasto& t, const QWindow& destinazione) {
    const auto& evento = *reinterpret_cast<const xcb_key_press_event_t*>(t.evento.data());
    const unsigned id = idX(destinazione);
    if ((evento.response_type & ~kInviatoDaAltri) == XCB_KEY_RELEASE) {
        // A release goes where its press went: the release of the key that
        // closed a window stays with that window.
        const auto p = premutoIn.find(evento.detail);
        const bool stessa = p != premutoIn.end() && p->second == id;
        if (p != premutoIn.end()) premutoIn.erase(p);
        return !stessa;
    }
    // Typed into a window since confirmed, and no window but the main one
    // came: typed ahead of nothing.
    const QWindow* mainWin = principale->windowHandle();
    return &destinazione == mainWin && (mainWin == nullptr || t.finestra != idX(*mainWin)) &&
           ultimaConfermata;
}

void ConsegnaTasti::invia(const Tasto& t, const QWindow& destinazione) {
    xcb_connection_t* x = connessioneX();
    if (x == nullptr) return;
    auto evento = *reinterpret_cast<const xcb_key_press_event_t*>(t.evento.data());
    evento.event = idX(destinazione);
    evento.child = XCB_NONE;
    if (evento.response_type == XCB_KEY_PRESS) premutoIn[evento.detail] = evento.event;
    // To the client that made the window, that is to this program.
    xcb_send_event(x, 0, evento.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&evento));
    xcb_flush(x);
    ++inviati;
    inviatoDa.start();
    attesa.start();
}

void ConsegnaTasti::osservaFinestra(QWidget& w, const QEvent& e) {
    inArrivo.erase(std::remove_if(inArrivo.begin(), inArrivo.end(),
                                  [&w](const InArrivo& a) { return !a.finestra || a.finestra == &w; }),
                   inArrivo.end());
    if (e.type() == QEvent::Show && prendeLaTastiera(w)) {
        inArrivo.push_back({&w, {}});
        inArrivo.back().da.start();
    } else if (e.type() == QEvent::Hide && &w != principale && prendeLaTastiera(w)) {
        ultimaConfermata = finestraEsc != &w && confermata(w);
    }
    if (!trattenuti.empty()) controllo.start(0);
}

// A key with Alt reaching a widget as text (no button nor label of the
// window took its letter) goes on without the text.
bool ConsegnaTasti::altSenzaTesto(QObject* o, QEvent* e) {
    auto& tasto = *static_cast<QKeyEvent*>(e);
    if (!(tasto.modifiers() & Qt::AltModifier) || tasto.text().isEmpty()) return false;
    QKeyEvent senzaTesto(QEvent::KeyPress, tasto.key(), tasto.modifiers(), tasto.nativeScanCode(),
                         tasto.nativeVirtualKey(), tasto.nativeModifiers(), QString(), tasto.isAutoRepeat(),
                         tasto.count());
    QApplication::sendEvent(o, &senzaTesto);
    tasto.setAccepted(senzaTesto.isAccepted());
    return true;
}

bool ConsegnaTasti::eventFilter(QObject* o, QEvent* e) {
    if (!o->isWidgetType()) return false;
    auto& w = *static_cast<QWidget*>(o);
    switch (e->type()) {
        case QEvent::KeyPress:
            finestraEsc = static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape ? w.window() : nullptr;
            return altSenzaTesto(o, e);
        case QEvent::Shortcut:
            if (auto* pulsante = qobject_cast<QAbstractButton*>(o)) attendiIlClic(*pulsante);
            return false;
        case QEvent::Show:
        case QEvent::Hide:
            if (w.isWindow()) osservaFinestra(w, *e);
            return false;
        case QEvent::WindowActivate:
            if (w.isWindow()) osservaFinestra(w, *e);
            return false;
        default:
            return false;
    }
}
