// Process start to first frame of Top Work and of a bare Qt Quick Material window, offscreen.
#include "bench_common.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Wall time from spawning the process to its report of the first frame, in milliseconds.
double timeToFirstFrame(const QString& binary, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(binary, {});
    double ms = -1;
    while (process.waitForReadyRead(30000)) {
        if (process.readAllStandardOutput().contains("FIRST_FRAME")) {
            ms = timer.nsecsElapsed() / 1e6;
            break;
        }
    }
    process.waitForFinished(30000);
    return ms;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 15;
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), home.filePath(QStringLiteral("Documents")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QList<double> bare, topWork;
    // Alternate the two so that disk caches and machine load affect both alike; one warm-up each.
    timeToFirstFrame(QStringLiteral(TOPWORK_BARE_BINARY), env);
    timeToFirstFrame(QStringLiteral(TOPWORK_APP_BINARY), env);
    for (int i = 0; i < runs; ++i) {
        bare.append(timeToFirstFrame(QStringLiteral(TOPWORK_BARE_BINARY), env));
        topWork.append(timeToFirstFrame(QStringLiteral(TOPWORK_APP_BINARY), env));
    }
    const double b = median(bare), t = median(topWork);
    std::printf("start-up to first frame (%s, %d runs, medians)\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))), runs);
    std::printf("  bare Qt Quick Material window  %8.1f ms\n", b);
    std::printf("  Top Work                       %8.1f ms   (%.2fx)\n", t, t / b);
    return 0;
}
