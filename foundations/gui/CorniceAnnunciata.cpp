#include "foundations/gui/CorniceAnnunciata.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A reply of xcb, freed with it.
template <typename T>
using Risposta = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Risposta<T> risposta(T* r) {
    return Risposta<T>(r, &std::free);
}

xcb_atom_t atomo(xcb_connection_t* c, const char* nome) {
    const auto r = risposta(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window a property of type WINDOW names, none without it.
xcb_window_t finestraNominata(xcb_connection_t* c, xcb_window_t w, xcb_atom_t nome) {
    const auto r =
        risposta(xcb_get_property_reply(c, xcb_get_property(c, 0, w, nome, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!r || r->type != XCB_ATOM_WINDOW || r->format != 32 || xcb_get_property_value_length(r.get()) != 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
}

// A manager runs and offers the request: its check window names itself (a
// manager that stopped leaves the root window's hints behind, not its
// window) and the root window's supported hints name the request.
bool offerta(xcb_connection_t* c, xcb_window_t radice, xcb_atom_t richiesta) {
    static const xcb_atom_t verifica = atomo(c, "_NET_SUPPORTING_WM_CHECK");
    static const xcb_atom_t supportati = atomo(c, "_NET_SUPPORTED");
    if (verifica == XCB_ATOM_NONE || supportati == XCB_ATOM_NONE) return false;
    const xcb_window_t gestore = finestraNominata(c, radice, verifica);
    if (gestore == XCB_WINDOW_NONE || finestraNominata(c, gestore, verifica) != gestore) return false;
    const auto r = risposta(xcb_get_property_reply(
        c, xcb_get_property(c, 0, radice, supportati, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!r || r->type != XCB_ATOM_ATOM || r->format != 32) return false;
    const auto* a = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    const int n = xcb_get_property_value_length(r.get()) / 4;
    for (int i = 0; i < n; ++i)
        if (a[i] == richiesta) return true;
    return false;
}

// The window's frame extents (left, right, top, bottom) when it has them.
std::optional<QMargins> estensioni(xcb_connection_t* c, xcb_window_t w, xcb_atom_t nome) {
    const auto r = risposta(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, nome, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!r || r->type != XCB_ATOM_CARDINAL || r->format != 32 || xcb_get_property_value_length(r.get()) != 16)
        return std::nullopt;
    const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                    static_cast<int>(e[3]));
}

}  // namespace

std::optional<QMargins> corniceAnnunciata(const QWidget& finestra) {
    const QWindow* nativa = finestra.windowHandle();
    if (!finestra.testAttribute(Qt::WA_WState_Created) || !nativa || !nativa->handle()) return std::nullopt;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return std::nullopt;
    xcb_connection_t* c = x11->connection();
    const xcb_window_t w = static_cast<xcb_window_t>(nativa->winId());
    const xcb_screen_t* schermo = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!schermo) return std::nullopt;
    // The program has one display: the names are asked once.
    static const xcb_atom_t richiesta = atomo(c, "_NET_REQUEST_FRAME_EXTENTS");
    static const xcb_atom_t nome = atomo(c, "_NET_FRAME_EXTENTS");
    if (richiesta == XCB_ATOM_NONE || nome == XCB_ATOM_NONE || !offerta(c, schermo->root, richiesta))
        return std::nullopt;
    // Extents left from an earlier framing would answer before the manager
    // does: they are cleared first, and the answer is the manager's.
    xcb_delete_property(c, w, nome);
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = richiesta;
    xcb_send_event(c, 0, schermo->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    // The manager answers at once; a second is for a busy machine.
    QElapsedTimer t;
    t.start();
    do {
        if (const auto m = estensioni(c, w, nome)) return m;
        QThread::msleep(1);
    } while (t.elapsed() < 1000);
    return std::nullopt;
}
