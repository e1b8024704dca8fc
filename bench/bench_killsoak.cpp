// Kill soak of the store: starts a process that keeps rewriting a store, kills it (SIGKILL) at a
// random moment, reopens the store and checks that it holds a complete state equal to the
// newest write or the one before it. Repeats for the given number of rounds (1000 by default)
// and prints how many rounds reopened that way.
//
//   bench_killsoak [ROUNDS] [SEED]
//   bench_killsoak --write DIR        (the writing process; started by the soak itself)
#include "domain/storageprefs.h"
#include "startup/logutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>

namespace {

const QString storeName = QStringLiteral("TopWork");

// Writes three keys per turn (the counter, a 64 KB text carrying it, a check copy), waits until
// both files hold them, and reports the counter.
int write(const QString& dir) {
    auto store = PersistentStore::open(dir, storeName);
    StoragePrefs storage(store);
    const QString filler(64 * 1024, QLatin1Char('x'));
    qint64 i = storage.getInt(QStringLiteral("counter")).value_or(0);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++i;
        storage.setInt(QStringLiteral("counter"), i);
        storage.setString(QStringLiteral("payload"), QString::number(i) + filler);
        storage.setInt(QStringLiteral("check"), i);
        store->flush();
        std::printf("saved %lld\n", static_cast<long long>(i));
        std::fflush(stdout);
    });
    timer.start(0);
    return QCoreApplication::exec();
}

struct Tally {
    int newest = 0;   // the write that was under way when the process died
    int previous = 0; // the last write the process reported
    int older = 0;
    int incomplete = 0;
    int damaged = 0;
    int good = 0; // complete, newest or previous, and read without any repair
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    LoggerHolder::install(std::make_shared<LoggerNothing>());
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("--write"))
        return write(args.at(2));

    const int rounds = args.size() > 1 ? args.at(1).toInt() : 1000;
    const quint32 seed = args.size() > 2 ? args.at(2).toUInt() : 20261215;
    QRandomGenerator random(seed);
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    const QString filler(64 * 1024, QLatin1Char('x'));
    qint64 lastSaved = 0;
    Tally tally;
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < rounds; ++round) {
        QProcess writer;
        writer.start(app.applicationFilePath(), {QStringLiteral("--write"), dir});
        if (!writer.waitForStarted()) {
            std::fprintf(stderr, "cannot start the writer\n");
            return 1;
        }
        // Any moment: one round in four from the start (while the store opens or repairs), the
        // others once rewrites are under way (between two of them or in the middle of one).
        if (random.bounded(4) != 0)
            writer.waitForReadyRead(10000);
        QThread::msleep(random.bounded(0, 60));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        writer.waitForFinished(10000);
        for (const QByteArray& line : writer.readAllStandardOutput().split('\n'))
            if (line.startsWith("saved "))
                lastSaved = std::max(lastSaved, line.mid(6).toLongLong());

        auto store = PersistentStore::open(dir, storeName);
        const StoragePrefs storage(store);
        const qint64 counter = storage.getInt(QStringLiteral("counter")).value_or(0);
        const bool complete = storage.getInt(QStringLiteral("check")).value_or(0) == counter &&
                              (counter == 0 || storage.getString(QStringLiteral("payload")) ==
                                                   QString::number(counter) + filler);
        const bool damaged = !store->damagedFiles().isEmpty();
        if (damaged)
            ++tally.damaged;
        if (complete && !damaged && (counter == lastSaved || counter == lastSaved + 1))
            ++tally.good;
        if (!complete)
            ++tally.incomplete;
        else if (counter == lastSaved + 1)
            ++tally.newest;
        else if (counter == lastSaved)
            ++tally.previous;
        else
            ++tally.older;
        lastSaved = std::max(lastSaved, counter);
    }
    const QStringList left = QDir(dir).entryList(QDir::Files);
    std::printf("kill soak: %d rounds in %.1f s, %lld writes\n", rounds, clock.elapsed() / 1000.0,
                static_cast<long long>(lastSaved));
    std::printf("  reopened complete with the newest write:   %d\n", tally.newest);
    std::printf("  reopened complete with the previous write: %d\n", tally.previous);
    std::printf("  reopened with an older write:              %d\n", tally.older);
    std::printf("  reopened incomplete:                       %d\n", tally.incomplete);
    std::printf("  reopened from a damaged file:              %d\n", tally.damaged);
    std::printf("  files left beside the store:               %s\n",
                qPrintable(left.join(QStringLiteral(", "))));
    std::printf("result: %d of %d\n", tally.good, rounds);
    return 0;
}
