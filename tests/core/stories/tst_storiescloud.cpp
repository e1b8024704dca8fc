// The shared stories against a real CouchDB-compatible server (pouchdb-server, in memory, on the
// loopback address), started and stopped by the test. The server is installed by
// scripts/docdb-server.sh; when npm cannot reach its registry the tests are skipped.
#include "recordinglogger.h"
#include "startup/testhooks.h"
#include "stories/docdb/couchdocdb.h"
#include "stories/storiesrepocloud.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A list that has not loaded yet (nullopt) gives the same empty result as a loaded list without
// stories. Tests that must tell the two apart check has_value() first.
QStringList namesOf(const std::optional<QList<Story>>& stories) {
    QStringList names;
    for (const Story& story : stories.value_or(QList<Story>()))
        names.append(story.habitName);
    return names;
}

// Fills only the habit name and, if given, the user name. The other fields keep their defaults and
// so count as not filled in.
CreatingStory story(const QString& name, const QString& userName = QString()) {
    CreatingStory form;
    form.habitName = name;
    form.userName = userName;
    return form;
}

} // namespace

// Qt Test calls initTestCase() once, then init() and cleanup() around each test function, so every
// test begins with a freshly started, empty server.
class TestStoriesCloud : public QObject {
    Q_OBJECT

    QString m_serverScript;
    QTemporaryDir m_dir;
    QProcess m_server;
    // Picked once in initTestCase() and reused for every start, so a client built before a restart
    // finds the new server at the same address.
    quint16 m_port = 0;
    // Milliseconds since the epoch. It is never reset between tests, so time only moves forward
    // over the whole run.
    qint64 m_clock = 1700000000000;

    QUrl serverUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port)); }

    // Each call builds a separate client, so two repositories in one test meet through the server
    // and not through a shared object.
    std::unique_ptr<CouchDocDb> newDb() const {
        auto db = std::make_unique<CouchDocDb>(serverUrl());
        db->setRetryDelays(100, 400);
        db->setHeartbeat(1000);
        return db;
    }

    // Asks for the server's root page and blocks, with the event loop running, for at most two
    // seconds. A refused connection, a timeout or any status other than 200 counts as no answer,
    // so the caller can simply poll.
    bool serverAnswers() {
        QNetworkAccessManager network;
        QNetworkRequest request(serverUrl());
        // Shorter than the wait below, so a stalled request is aborted while the wait is still
        // running.
        request.setTransferTimeout(1000);
        // Declared after the network manager and therefore destroyed before it, which matters
        // because the manager is the reply's parent.
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        finished.wait(2000);
        return reply->isFinished() &&
               reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    }

    void startServer() {
        m_server.setWorkingDirectory(m_dir.path());
        // Both output channels go to the null device. Unread output would otherwise pile up in
        // QProcess for as long as the server runs.
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.start(QStringLiteral("node"),
                       {m_serverScript, QStringLiteral("--in-memory"), QStringLiteral("--host"),
                        QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                        QString::number(m_port), QStringLiteral("--no-stdout-logs")});
        QVERIFY2(m_server.waitForStarted(10000), qPrintable(m_server.errorString()));
        // A started process is not yet a listening server, so this polls until the first real
        // answer. When init() fails here, Qt Test does not run the test function.
        QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(), 60000);
    }

    // Does nothing when the server is not running, so cleanup() may call it after a test that
    // stopped the server itself.
    void stopServer() {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.kill();
        // Waiting for the process to end lets a following startServer() reuse both m_server and
        // the port.
        m_server.waitForFinished(10000);
    }

    // Each story gets a later time than the one before.
    void tick() {
        m_clock += 1000;
        // The hook keeps a copy of the value, so the time it reports changes only with the next
        // tick(). The first call gives 1700000001000, the second 1700000002000.
        const qint64 now = m_clock;
        TestHooks::dateTimeNow = [now] { return QDateTime::fromMSecsSinceEpoch(now); };
    }

private slots:
    void initTestCase() {
        RecordingLogger::install();
        const QByteArray script = qgetenv("TOPWORK_DOCDB_SERVER_SCRIPT");
        QVERIFY2(!script.isEmpty(), "TOPWORK_DOCDB_SERVER_SCRIPT names the install script");
        QProcess install;
        install.start(QString::fromLocal8Bit(script), {});
        QVERIFY(install.waitForStarted(10000));
        // A first install downloads and builds the server's packages.
        QVERIFY(install.waitForFinished(30 * 60 * 1000));
        // Exit code 3 is the script's way to say that no server can be had. Skipping here skips
        // every test, with the script's error output as the reason; any other non-zero code is a
        // failure.
        if (install.exitCode() == 3)
            QSKIP(qPrintable(
                QStringLiteral("No test server: %1")
                    .arg(QString::fromLocal8Bit(install.readAllStandardError()).trimmed())));
        QCOMPARE(install.exitCode(), 0);
        // On success the script's standard output is the path of the server script, which
        // startServer() passes to node.
        m_serverScript = QString::fromLocal8Bit(install.readAllStandardOutput()).trimmed();
        QVERIFY2(QFile::exists(m_serverScript), qPrintable(m_serverScript));

        // Listening without a port number makes the system choose a free one. The probe has to be
        // closed before the server can bind to it.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        m_port = probe.serverPort();
        probe.close();
    }

    void init() { startServer(); }
    void cleanup() {
        stopServer();
        TestHooks::dateTimeNow = &TestHooks::systemNow;
    }

    void publishedStoryReachesAnotherInstanceNewestFirst() {
        StoriesRepoCloud author(newDb());
        StoriesRepoCloud reader(newDb());
        // Both lists must have loaded before anything is published. The stories then have to
        // arrive as live changes, not as part of the first load.
        QTRY_VERIFY_WITH_TIMEOUT(author.storiesList().has_value(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(reader.storiesList().has_value(), 20000);
        QVERIFY(reader.storiesList()->isEmpty());
        QSignalSpy authorCreated(&author, &StoriesRepo::storyCreated);
        QSignalSpy readerCreated(&reader, &StoriesRepo::storyCreated);

        tick();
        CreatingStory first = story(QStringLiteral("  Read  "), QStringLiteral("Ann"));
        first.habitMotivation = QStringLiteral(" Books ");
        author.createStory(first);
        // The signal comes before createStory() returns, so it is checked without waiting, while
        // the reader's list needs time.
        QCOMPARE(authorCreated.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(namesOf(reader.storiesList()), QStringList{"Read"}, 20000);
        const Story received = reader.storiesList()->front();
        QCOMPARE(received.timestamp, std::optional<qint64>(m_clock));
        QCOMPARE(received.userName, std::optional<QString>(QStringLiteral("Ann")));
        QCOMPARE(received.habitMotivation, std::optional<QString>(QStringLiteral("Books")));
        QCOMPARE(received.comment, std::nullopt);
        QVERIFY(!received.id.isEmpty());

        // The later timestamp is what puts "Run" ahead of "Read" in both lists.
        tick();
        author.createStory(story(QStringLiteral("Run")));
        QTRY_COMPARE_WITH_TIMEOUT(namesOf(reader.storiesList()), (QStringList{"Run", "Read"}),
                                  20000);
        QTRY_COMPARE_WITH_TIMEOUT(namesOf(author.storiesList()), (QStringList{"Run", "Read"}),
                                  20000);
        // Only the publishing instance hears of its own publishing.
        QCOMPARE(authorCreated.size(), 2);
        QCOMPARE(readerCreated.size(), 0);
    }

    void documentsWithoutHabitNameAreSkipped() {
        // Writes through the database client directly, because createStory() would not produce
        // such malformed documents. The valid one has the lowest timestamp, 4, so a wrongly kept
        // document (5 or 6) would show up in front of it.
        auto writer = newDb();
        writer->set(StoriesRepoCloud::storiesCollection, QStringLiteral("nameless"),
                    Json{{"timestamp", 5}, {"userName", "Ann"}});
        writer->set(StoriesRepoCloud::storiesCollection, QStringLiteral("number"),
                    Json{{"timestamp", 6}, {"habitName", 7}});
        writer->set(StoriesRepoCloud::storiesCollection, QStringLiteral("good"),
                    Json{{"timestamp", 4}, {"habitName", "Swim"}, {"comment", nullptr}});
        StoriesRepoCloud repo(newDb());
        QTRY_COMPARE_WITH_TIMEOUT(namesOf(repo.storiesList()), QStringList{"Swim"}, 20000);
        QCOMPARE(repo.storiesList()->front().id, QStringLiteral("good"));
    }

    void canCreateStoryFollowsTheSwitch() {
        StoriesRepoCloud repo(newDb());
        QList<bool> seen;
        QObject context;
        repo.observeCanCreateStory(&context, [&](bool value) { seen.append(value); });
        // Observing reports the current value at once, and that is false until the server says
        // otherwise.
        QCOMPARE(seen, QList<bool>{false});
        QTRY_VERIFY_WITH_TIMEOUT(repo.storiesList().has_value(), 20000);
        // Leaves time for an unwanted second report. A missing switch document must not repeat the
        // false already given.
        QTest::qWait(300);
        QCOMPARE(seen, QList<bool>{false});

        auto admin = newDb();
        const Json on{{"name", "can_create_story"}, {"value", true}};
        admin->set(StoriesRepoCloud::featuresCollection, QStringLiteral("can_create_story"), on);
        QTRY_COMPARE_WITH_TIMEOUT(seen, (QList<bool>{false, true}), 20000);
        QVERIFY(repo.canCreateStory());

        // A later observer starts with the last answer seen.
        QList<bool> late;
        repo.observeCanCreateStory(&context, [&](bool value) { late.append(value); });
        QCOMPARE(late, QList<bool>{true});

        // A switch without its value reads as off.
        admin->set(StoriesRepoCloud::featuresCollection, QStringLiteral("can_create_story"),
                   Json{{"name", "can_create_story"}});
        QTRY_COMPARE_WITH_TIMEOUT(seen, (QList<bool>{false, true, false}), 20000);
        QCOMPARE(late, (QList<bool>{true, false}));
    }

    // The same two repositories live through the restart, so both reading and publishing have to
    // reconnect by themselves.
    void listResumesAfterTheServerComesBack() {
        StoriesRepoCloud repo(newDb());
        StoriesRepoCloud author(newDb());
        QTRY_VERIFY_WITH_TIMEOUT(repo.storiesList().has_value(), 20000);
        tick();
        author.createStory(story(QStringLiteral("Read")));
        QTRY_COMPARE_WITH_TIMEOUT(namesOf(repo.storiesList()), QStringList{"Read"}, 20000);

        // The server goes away: the list keeps what it had.
        stopServer();
        // Nothing announces the lost connection in this test, so a fixed pause gives the
        // repository time to notice it.
        QTest::qWait(1000);
        QCOMPARE(namesOf(repo.storiesList()), QStringList{"Read"});

        // It comes back empty (it kept everything in memory); the list follows it again, and
        // what is published from now on arrives as before.
        startServer();
        QTRY_COMPARE_WITH_TIMEOUT(namesOf(repo.storiesList()), QStringList(), 30000);
        tick();
        author.createStory(story(QStringLiteral("Run")));
        // Exactly one name is expected: "Read" was lost with the old server and must not come back
        // from the repository's earlier list.
        QTRY_COMPARE_WITH_TIMEOUT(namesOf(repo.storiesList()), QStringList{"Run"}, 30000);
    }
};

// Runs the tests under a QCoreApplication, which supplies the event loop for network and process
// signals without needing a display.
QTEST_GUILESS_MAIN(TestStoriesCloud)
#include "tst_storiescloud.moc"
