// A signal that ends the program right after a change still leaves the change in the store.
#include "domain/storageprefs.h"
#include "recordinglogger.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestQuitSignals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { RecordingLogger::install(); }

    void signalRightAfterAChangeLosesNothing_data() {
        QTest::addColumn<QString>("signal");
        QTest::newRow("SIGTERM (logout, kill)") << QStringLiteral("TERM");
        QTest::newRow("SIGINT (Ctrl+C)") << QStringLiteral("INT");
        QTest::newRow("SIGHUP (terminal closed)") << QStringLiteral("HUP");
    }

    void signalRightAfterAChangeLosesNothing() {
        QFETCH(QString, signal);
        QTemporaryDir tmp;
        QProcess writer;
        writer.start(QStringLiteral(TOPWORK_SIGNAL_WRITER), {tmp.path(), signal});
        QVERIFY(writer.waitForFinished(10000));
        // The event loop quit and main() returned: no death by the signal.
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
        QVERIFY(writer.readAllStandardOutput().contains("quit 0"));
        StoragePrefs storage(PersistentStore::open(tmp.path(), QStringLiteral("TopWork")));
        QCOMPARE(storage.getString(QStringLiteral("last")), QStringLiteral("written"));
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_quitsignals.moc"
