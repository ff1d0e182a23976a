#include "tests/support/gui/GestoreFinestre.h"

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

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
