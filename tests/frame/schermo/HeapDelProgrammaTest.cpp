// The real program's heap, read from the system while it runs: where the
// kernel gives large pages on request, the program starts with its heap
// asking for them (glibc's setting, read only at a start).

#include <gtest/gtest.h>

#include <QDir>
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

// Whether the real program, once started, has its heap in large pages, and
// what its environment held at its start (a fragment searched for).
struct HeapVisto {
    bool grandi = false;
    QByteArray ambiente;
};
HeapVisto heapDi(QProcess& programma) {
    HeapVisto h;
    const qint64 pid = programma.processId();
    QElapsedTimer t;
    t.start();
    while (programma.state() != QProcess::NotRunning && t.elapsed() < 60000 && !h.grandi) {
        h.grandi = heapInPagineGrandi(pid);
        if (const QByteArray a = leggi(QStringLiteral("/proc/%1/environ").arg(pid)); !a.isEmpty()) h.ambiente = a;
        programma.waitForFinished(20);
    }
    if (programma.state() != QProcess::NotRunning) {
        EXPECT_TRUE(programma.waitForFinished(60000));
    }
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 0);
    return h;
}

bool pagineGrandiSuRichiesta() {
    // A sanitizer's allocator (the sanitizer build) is not glibc's heap.
    return heapDiGlibc() && leggi(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")).contains("[madvise]");
}

TEST(HeapDelProgramma, InLargePagesWhereTheKernelGivesThemOnRequest) {
    const bool suRichiesta = pagineGrandiSuRichiesta();
    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid());
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("GLIBC_TUNABLES"));
    QProcess programma;
    ASSERT_TRUE(avviaProgramma(programma, casa.path(), ambiente));
    const HeapVisto h = heapDi(programma);
    if (suRichiesta) {
        EXPECT_TRUE(h.grandi) << "no mapping of the heap asked for large pages";
    } else {
        // Large pages always or never given, or another heap: the program
        // starts once, as it is.
        EXPECT_FALSE(h.grandi);
        EXPECT_FALSE(h.ambiente.contains("glibc.malloc.hugetlb"));
    }
}

// Started as the run command starts it (scripts/launch.sh, here in a tree of
// its own whose build/quarvo is the program built), the program has its
// heap in large pages from its first start where the kernel gives them on
// request: the launcher gave it the setting.
TEST(HeapDelProgramma, InLargePagesFromTheLauncher) {
    QTemporaryDir albero, casa;
    ASSERT_TRUE(albero.isValid() && casa.isValid());
    const QDir radice(albero.path());
    ASSERT_TRUE(radice.mkpath(QStringLiteral("scripts")) && radice.mkpath(QStringLiteral("build")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUARVO_LANCIATORE), radice.filePath(QStringLiteral("scripts/launch.sh"))));
    ASSERT_TRUE(QFile::link(QStringLiteral(QUARVO_PROGRAMMA), radice.filePath(QStringLiteral("build/quarvo"))));
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("GLIBC_TUNABLES"));
    ambiente.insert(QStringLiteral("QUARVO_HOME"), casa.path());
    ambiente.insert(QStringLiteral("QUARVO_CHIUDI_DOPO_MS"), QStringLiteral("300"));
    QProcess programma;
    programma.setProcessEnvironment(ambiente);
    programma.start(QStringLiteral("bash"), {radice.filePath(QStringLiteral("scripts/launch.sh"))});
    ASSERT_TRUE(programma.waitForStarted(10000));
    const HeapVisto h = heapDi(programma);
    EXPECT_EQ(h.grandi, pagineGrandiSuRichiesta());
}

}  // namespace
