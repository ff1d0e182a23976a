#include "tests/support/gui/GestoreFinestre.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <xcb/xcb.h>

namespace {

// The output of xprop with the arguments; empty when it fails.
QString xprop(const QStringList& argomenti) {
    QProcess p;
    p.start(QStringLiteral("xprop"), argomenti);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

}  // namespace

bool gestoreFinestrePresente() {
    // Asked once: the manager runs for the whole test program or not at all.
    static const bool presente = [] {
        // "_NET_SUPPORTING_WM_CHECK(WINDOW): window id # 0x400001"
        static const QRegularExpression id(QStringLiteral("window id # (0x[0-9a-fA-F]+)"));
        const QRegularExpressionMatch radice = id.match(xprop({"-root", "_NET_SUPPORTING_WM_CHECK"}));
        if (!radice.hasMatch()) return false;
        // A manager that stopped may leave the property behind: its window is gone then.
        return xprop({"-id", radice.captured(1), "_NET_WM_NAME"}).contains(QLatin1String("_NET_WM_NAME("));
    }();
    return presente;
}

bool attendiCornice(const QWidget& finestra) {
    if (!gestoreFinestrePresente()) return true;
    if (!QTest::qWaitFor([&finestra] { return finestra.frameGeometry() != finestra.geometry(); })) return false;
    // While the manager puts the window into its frame, Qt can read its
    // place for a moment relative to the frame (a corner at 0,0): framed is
    // when frame and place have held still for a while.
    QRect prima = finestra.frameGeometry(), dentro = finestra.geometry();
    int ferma = 0;
    for (int i = 0; i < 100 && ferma < 4; ++i) {
        QTest::qWait(25);
        const QRect f = finestra.frameGeometry(), g = finestra.geometry();
        ferma = f == prima && g == dentro && f != g ? ferma + 1 : 0;
        prima = f;
        dentro = g;
    }
    return ferma >= 4;
}

bool chiudiDalGestore(const QWidget& finestra) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return false;
    xcb_connection_t* c = x11->connection();
    const char nome[] = "_NET_CLOSE_WINDOW";
    xcb_intern_atom_reply_t* atomo =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof nome - 1, nome), nullptr);
    if (atomo == nullptr) return false;
    const xcb_screen_t* schermo = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // A pager's request: source 2, the time of now (0).
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(finestra.winId());
    e.type = atomo->atom;
    e.data.data32[0] = 0;
    e.data.data32[1] = 2;
    free(atomo);
    xcb_send_event(c, 0, schermo->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    return true;
}

QRect corniceSulloSchermo(const QWidget& finestra) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr || !finestra.windowHandle()) return {};
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(finestra.winId());
    const xcb_screen_t* schermo = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    xcb_translate_coordinates_reply_t* t =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, schermo->root, 0, 0), nullptr);
    QRect r;
    if (g && t) r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    free(g);
    free(t);
    if (r.isNull()) return {};
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    const char nome[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* atomo = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof nome - 1, nome), nullptr);
    if (atomo == nullptr) return r;
    xcb_get_property_reply_t* p =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, atomo->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    free(atomo);
    if (p && p->type == XCB_ATOM_CARDINAL && p->format == 32 && xcb_get_property_value_length(p) == 16) {
        const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(p));
        r.adjust(-static_cast<int>(e[0]), -static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
    }
    free(p);
    return r;
}
