// A process killed at any moment of its rewrites leaves a store that opens with a complete state.
#include "domain/storageprefs.h"
#include "recordinglogger.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

// Runs the program named by TOPWORK_STORE_WRITER as a separate process on a temporary folder, lets
// it end abruptly, then opens the same folder here and checks what survived. In the loop run the
// writer's "saved N" lines give the least that must be on disk, and lastSaved carries that bound
// through the rounds, which share one folder. The writer has to be gone before the store is opened
// here, so that two processes do not work on the same files.
class TestStoreCrash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { RecordingLogger::install(); }

    void killedWriterLeavesCompleteState() {
        QTemporaryDir tmp;
        const QString dir = tmp.path();
        const QString filler(64 * 1024, QLatin1Char('x'));
        // The fixed seed repeats the same delays in each run, though where a kill lands still
        // depends on timing.
        QRandomGenerator random(20261215);
        qint64 lastSaved = 0;
        for (int round = 0; round < 40; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(TOPWORK_STORE_WRITER), {dir, QStringLiteral("loop")});
            QVERIFY(writer.waitForStarted());
            // The writer prints only after a flush, so from here on the store must hold a counter,
            // even in the first round.
            QVERIFY(writer.waitForReadyRead(10000));
            // From 1 to 59 ms, as the upper bound is excluded.
            QTest::qWait(static_cast<int>(random.bounded(1, 60)));
            ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(10000));

            qint64 savedThisRound = 0;
            // The last "saved" line wins; the six skipped characters are the prefix.
            for (const QByteArray& line : writer.readAllStandardOutput().split('\n'))
                if (line.startsWith("saved "))
                    savedThisRound = line.mid(6).toLongLong();
            lastSaved = std::max(lastSaved, savedThisRound);

            StoragePrefs storage(PersistentStore::open(dir, QStringLiteral("TopWork")));
            const auto counter = storage.getInt(QStringLiteral("counter"));
            QVERIFY2(counter.has_value(), qPrintable(QStringLiteral("round %1: empty store").arg(round)));
            // What was reported saved is there; at most one more rewrite may have landed.
            QVERIFY2(*counter >= lastSaved && *counter <= lastSaved + 1,
                     qPrintable(QStringLiteral("round %1: counter %2, saved %3").arg(round).arg(*counter).arg(lastSaved)));
            // The writer sets counter, payload and check together before each flush, so a counter
            // of 12 beside a check of 11 would be a mix of two states.
            QCOMPARE(storage.getInt(QStringLiteral("check")), counter);
            QCOMPARE(storage.getString(QStringLiteral("payload")), QString::number(*counter) + filler);
            // The kill may fall between a rewrite and its message. The next writer counts on from
            // the stored value, so the bound follows it.
            lastSaved = *counter;
        }
        // No half-written temporary files are left beside the store.
        const QStringList left = QDir(dir).entryList(QDir::Files);
        QCOMPARE(left, (QStringList{QStringLiteral("TopWork.bak"), QStringLiteral("TopWork.json")}));
    }

    void quitRightAfterAChangeLosesNothing() {
        QTemporaryDir tmp;
        QProcess writer;
        writer.start(QStringLiteral(TOPWORK_STORE_WRITER), {tmp.path(), QStringLiteral("quit")});
        QVERIFY(writer.waitForFinished(10000));
        // The writer leaves through _Exit, so no destructor could have saved the value.
        QCOMPARE(writer.exitCode(), 0);
        StoragePrefs storage(PersistentStore::open(tmp.path(), QStringLiteral("TopWork")));
        QCOMPARE(storage.getString(QStringLiteral("last")), QStringLiteral("written"));
    }
};

QTEST_GUILESS_MAIN(TestStoreCrash)
#include "tst_storecrash.moc"
