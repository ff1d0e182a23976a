// The real program's heap, read from the system while it runs: where the
// kernel gives large pages on request, the program starts with its heap
// asking for them (glibc's setting, read only at a start).

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/gui/Applicazione.h"
#include "tests/frame/schermo/ProgrammaVero.h"

namespace {

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether a mapping of the heap is marked for large pages ("hg" in its flags).
bool heapInPagineGrandi(qint64 pid) {
    const QList<QByteArray> righe = leggi(QStringLiteral("/proc/%1/smaps").arg(pid)).split('\n');
    bool nelHeap = false;
    for (const QByteArray& r : righe) {
        const QByteArray primo = r.left(r.indexOf(' '));
        if (primo.contains('-') && !primo.endsWith(':')) {  // "start-end perms ...": a mapping's first line
            nelHeap = r.endsWith("[heap]");
            continue;
        }
        if (nelHeap && r.startsWith("VmFlags:") && r.split(' ').contains("hg")) return true;
    }
    return false;
}

TEST(HeapDelProgramma, InLargePagesWhereTheKernelGivesThemOnRequest) {
    // A sanitizer's allocator (the sanitizer build) is not glibc's heap.
    const bool suRichiesta =
        heapDiGlibc() && leggi(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")).contains("[madvise]");
    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid());
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("GLIBC_TUNABLES"));
    QProcess programma;
    ASSERT_TRUE(avviaProgramma(programma, casa.path(), ambiente));
    const qint64 pid = programma.processId();

    bool grandi = false;
    QByteArray ambienteVisto;
    QElapsedTimer t;
    t.start();
    while (programma.state() != QProcess::NotRunning && t.elapsed() < 60000 && !grandi) {
        grandi = heapInPagineGrandi(pid);
        if (const QByteArray a = leggi(QStringLiteral("/proc/%1/environ").arg(pid)); !a.isEmpty()) ambienteVisto = a;
        programma.waitForFinished(20);
    }
    if (programma.state() != QProcess::NotRunning) {
        ASSERT_TRUE(programma.waitForFinished(60000));
    }
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 0);
    if (suRichiesta) {
        EXPECT_TRUE(grandi) << "no mapping of the heap asked for large pages";
    } else {
        // Large pages always or never given, or another heap: the program
        // starts once, as it is.
        EXPECT_FALSE(grandi);
        EXPECT_FALSE(ambienteVisto.contains("glibc.malloc.hugetlb"));
    }
}

}  // namespace
