// The running copy's socket: what it answers, and what it refuses from an untrusted peer.
#include "desktop/singleinstance.h"
#include "domain/repo.h"
#include "domain/storageprefs.h"
#include "domain/thestate.h"
#include "platform_stub/platformstub.h"
#include "recordinglogger.h"
#include "startup/testhooks.h"

#include <QDateTime>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The habit made below starts the day before this date and carries progress {1}, so that one entry
// stands for yesterday and today's step is still open. Tracking it turns the progress into {1, 1},
// which the tests compare against.
const GDate today(2023, 3, 15);

// The default argument is evaluated on each call, so tests that pass no storage never share one.
// The habit is written through a temporary Repo before TheState is built, and the state then gets
// its own Repo over the same storage.
std::unique_ptr<TheState> stateWithOneHabit(
    std::shared_ptr<Storage> storage = std::make_shared<StorageMap>()) {
    Repo(storage).saveHabits({Habit(HabitFields{.id = 1,
                                                .name = QStringLiteral("Read"),
                                                .start = today.subtractDays(1),
                                                .progress = {1},
                                                .period = HabitPeriodSeveralInDays(1, 1),
                                                .letters = QStringLiteral("TOPWORK")})});
    storage->setInt(StorageKeys::habitsVersion, 4);
    return std::make_unique<TheState>(
        std::make_shared<Repo>(storage),
        std::make_shared<NotificationsFacade>(std::make_shared<NotificationChannelStub>()),
        PackageInfo{QStringLiteral("1.23.0"), 68}, std::make_shared<AnalyticsStub>(),
        std::make_shared<FeatureManager>(true), std::make_shared<InAppReviewStub>(),
        std::make_shared<InAppUpdateStub>());
}

// Reads lines without blocking the event loop the server runs on.
QList<QByteArray> exchange(QLocalSocket& socket, const QByteArray& request, int expectedLines) {
    // The write is only queued here. Client and server share one thread, so the request goes out
    // and the answers come in while qWaitFor below runs the event loop.
    socket.write(request);
    QList<QByteArray> lines;
    // On a timeout the lines that did arrive are returned, possibly none. Callers that may get too
    // few use value(), which yields an empty array where at() would assert.
    const bool complete = QTest::qWaitFor(
        [&] {
            // canReadLine() is true only once a whole line is buffered, so half an answer stays in
            // the socket for the next pass. The loop takes everything ready, so more than
            // expectedLines may come back and an extra answer shows up in the comparison.
            while (socket.canReadLine())
                lines.append(socket.readLine().trimmed());
            return lines.size() >= expectedLines;
        },
        5000);
    Q_UNUSED(complete); // the caller compares what came
    return lines;
}

} // namespace

class TestInstanceServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        RecordingLogger::install();
        // The clock stands still at 09:00, so a run that crosses midnight cannot move the habit on
        // to another step.
        TestHooks::dateTimeNow = [] { return QDateTime(today.toQDate(), QTime(9, 0)); };
    }

    // One folder written with and without a trailing slash must give one name, or two copies on
    // the same store would not find each other.
    void addressesArePerStoreAndPerUser() {
        qputenv("XDG_RUNTIME_DIR", QByteArray());
        const InstanceAddress a =
            InstanceAddress::forStoreFolder(QStringLiteral("/home/a/Documents"));
        const InstanceAddress b =
            InstanceAddress::forStoreFolder(QStringLiteral("/home/a/Documents/"));
        const InstanceAddress c =
            InstanceAddress::forStoreFolder(QStringLiteral("/tmp/test/Documents"));
        QCOMPARE(a.serverName, b.serverName);
        QVERIFY(a.serverName != c.serverName);
        QCOMPARE(a.lockPath, QStringLiteral("/home/a/Documents/TopWork.lock"));
        // The effective user id is part of the name, so two users opening the same path get
        // different sockets.
        QVERIFY(a.serverName.contains(QString::number(::geteuid())));
    }

    void servesRequestsLineByLine() {
        QTemporaryDir runtime;
        const auto state = stateWithOneHabit();
        // The server is given a plain pointer to the state. Locals are destroyed in reverse order,
        // so the state must be declared before the server, and the folder holding the socket
        // before both.
        InstanceServer server(state.get());
        const QString name = runtime.filePath(QStringLiteral("s.socket"));
        QVERIFY(server.listen(name));
        QSignalSpy activated(&server, &InstanceServer::activationRequested);

        QLocalSocket socket;
        socket.connectToServer(name);
        // This blocks the thread the server runs on, yet succeeds: the system queues the
        // connection until the event loop lets the server accept it.
        QVERIFY(socket.waitForConnected(2000));
        QCOMPARE(exchange(socket, "{\"method\":\"activate\"}\n", 1),
                 QList<QByteArray>{"{\"result\":null}"});
        // No extra wait comes before this count, so the signal must have been emitted by the time
        // the answer is read.
        QCOMPARE(activated.size(), 1);
        // Two requests in one write, answered in order; the token comes back before the answer.
        QCOMPARE(
            exchange(socket,
                     "{\"method\":\"hasHabit\",\"arguments\":{\"habitId\":2}}\n"
                     "{\"method\":\"trackHabit\",\"arguments\":{\"habitId\":1,\"token\":\"k\"}}\n",
                     3),
            (QList<QByteArray>{
                "{\"result\":false}",
                "{\"method\":\"trackHabitConsumed\",\"arguments\":{\"token\":\"k\"}}",
                "{\"result\":null}"}));
        QCOMPARE(state->findHabit(1)->progress(), (QList<int>{1, 1}));
        // The arguments are an array here, yet the answer names the unknown method and does not
        // call the request unreadable.
        QCOMPARE(exchange(socket, "{\"method\":\"unknown\",\"arguments\":[1]}\n", 1),
                 QList<QByteArray>{"{\"error\":{\"code\":\"unknown-method\",\"message\":"
                                   "\"No such method: unknown\"}}"});
        // A line ending in a carriage return and newline must be read like one ending in a newline
        // alone.
        const QList<QByteArray> list =
            exchange(socket, "{\"method\":\"getHabitsListWidgetData\"}\r\n", 1);
        // The result is a string that itself holds JSON, hence the doubly escaped quotes.
        QVERIFY(list.value(0).startsWith("{\"result\":\"{\\\"habits\\\":[{\\\"id\\\":1,"));
        QCOMPARE(
            exchange(socket, "not json\n", 1).value(0),
            QByteArray(
                "{\"error\":{\"code\":\"bad-call\",\"message\":\"The call could not be read\"}}"));
        // Nested too deep for the parser's limit, though short: refused, the connection kept.
        const QByteArray deep =
            "{\"method\":\"trackHabit\",\"arguments\":" + QByteArray(1000, '[') + "}\n";
        QVERIFY(exchange(socket, deep, 1).value(0).contains("bad-call"));
        QCOMPARE(socket.state(), QLocalSocket::ConnectedState);
    }

    // The store cannot write its files: a track is kept in the window, but whoever asked for it
    // is not told it was done, and learns it once the store can write again.
    void trackThatCannotBeSavedIsNotAnsweredAsDone() {
        QTemporaryDir runtime;
        QTemporaryDir documents;
        const auto state = stateWithOneHabit(
            StorageProviderPrefs([&] { return std::optional<QString>(documents.path()); })
                .provide());
        // Saving works before the blocker is made, so the later failure can only come from the
        // blocker.
        QVERIFY(state->saveNow());
        InstanceServer server(state.get());
        const QString name = runtime.filePath(QStringLiteral("s.socket"));
        QVERIFY(server.listen(name));
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(socket.waitForConnected(2000));

        const QString blocker = documents.filePath(QStringLiteral("TopWork.json.tmp"));
        // A directory cannot be opened for writing as a file, and with something inside it a plain
        // remove or a rename over it fails too.
        QVERIFY(QDir().mkpath(blocker + QStringLiteral("/inside")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unable to save")));
        const QByteArray track =
            "{\"method\":\"trackHabit\",\"arguments\":{\"habitId\":1,\"token\":\"k\"}}\n";
        // Two lines are expected, as for a track that succeeds: the token notice, then the answer.
        // The size is checked first because at(1) needs it.
        const QList<QByteArray> refused = exchange(socket, track, 2);
        QCOMPARE(refused.size(), 2);
        QVERIFY2(refused.at(1).startsWith("{\"error\":{\"code\":\"not-saved\""),
                 refused.at(1).constData());
        QCOMPARE(state->findHabit(1)->progress(), (QList<int>{1, 1}));
        // Reading changes nothing, and is answered.
        QVERIFY(exchange(socket, "{\"method\":\"getHabitsListWidgetData\"}\n", 1)
                    .value(0)
                    .startsWith("{\"result\":"));

        QVERIFY(QDir(blocker).removeRecursively());
        // The day is already marked in memory, so the repeated request must still get a result and
        // leave no save error behind.
        QCOMPARE(exchange(socket, track, 2).value(1), QByteArray("{\"result\":null}"));
        QVERIFY(state->saveError().isEmpty());
    }

    void aFloodOfRequestsLeavesRoomForOthers() {
        QTemporaryDir runtime;
        const auto state = stateWithOneHabit();
        InstanceServer server(state.get());
        const QString name = runtime.filePath(QStringLiteral("s.socket"));
        QVERIFY(server.listen(name));
        QSignalSpy activated(&server, &InstanceServer::activationRequested);
        constexpr int flood = 5000;
        QByteArray lines;
        for (int i = 0; i < flood; ++i)
            lines += "{\"method\":\"activate\"}\n";
        QLocalSocket flooding;
        flooding.connectToServer(name);
        QVERIFY(flooding.waitForConnected(2000));
        flooding.write(lines);
        // This returns once some of the 110,000 bytes (5000 lines of 22) are written; the event
        // loop sends whatever remains.
        QVERIFY(flooding.waitForBytesWritten(2000));
        // Lets the server start on the flood before the second client connects.
        QTest::qWait(50);

        // A second start handing over is answered while the flood is still being served.
        QLocalSocket other;
        other.connectToServer(name);
        QVERIFY(other.waitForConnected(2000));
        QCOMPARE(exchange(other, "{\"method\":\"activate\"}\n", 1),
                 QList<QByteArray>{"{\"result\":null}"});
        int answered = 0;
        while (flooding.canReadLine())
            answered += flooding.readLine().trimmed() == "{\"result\":null}" ? 1 : 0;
        // Fewer than 5000 answers so far shows that the other client did not have to wait for the
        // whole flood.
        QVERIFY2(answered < flood, qPrintable(QString::number(answered)));

        // Every line is answered all the same, but the window comes up far fewer times.
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The count goes on from the answers read above, so the two parts together must
                // reach exactly 5000.
                while (flooding.canReadLine())
                    answered += flooding.readLine().trimmed() == "{\"result\":null}" ? 1 : 0;
                return answered == flood;
            },
            20000));
        // For the 5001 requests sent, between 1 and 500 signals are accepted.
        QVERIFY2(!activated.isEmpty() && activated.size() <= flood / 10,
                 qPrintable(QString::number(activated.size())));
    }

    void overlongLineClosesTheConnection() {
        QTemporaryDir runtime;
        const auto state = stateWithOneHabit();
        InstanceServer server(state.get());
        const QString name = runtime.filePath(QStringLiteral("s.socket"));
        QVERIFY(server.listen(name));
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(socket.waitForConnected(2000));
        // There is no newline, so the server must judge the length of an unfinished line instead
        // of waiting for its end.
        socket.write(QByteArray(maxRequestLineSize + 10, 'x'));
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 5000);
        // Data received before the disconnection stays readable, so the reason must have been sent
        // before the close.
        QVERIFY(socket.readAll().contains("too-long"));
        QCOMPARE(state->findHabit(1)->progress(), (QList<int>{1}));
    }

    void storeLockTakesOverOnlyWhatNobodyHolds_data() {
        QTest::addColumn<QByteArray>("content"); // null: held by this live process
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("otherComputer");
        const QByteArray here = QSysInfo::machineHostName().toUtf8();
        // An hour of age does not matter while the holder is alive.
        QTest::newRow("held by a live process") << QByteArray() << 3600 << false << QString();
        // The process id is far above what Linux hands out, so no live process can have it, and
        // the lock is taken even at age 0.
        QTest::newRow("left by a dead process") << "999999999\ntopwork\n" + here + "\n"
                                                << 0 << true << QString();
        // A holder may be about to write its details into a lock file it has just made.
        QTest::newRow("empty, just made") << QByteArray("") << 0 << false << QString();
        QTest::newRow("empty, old") << QByteArray("") << 60 << true << QString();
        QTest::newRow("garbled, just made") << QByteArray("\xff\x01\n") << 0 << false << QString();
        QTest::newRow("garbled, old") << QByteArray("\xff\x01\n") << 60 << true << QString();
        // With no process id to look up, age decides, as it does for empty and garbled files.
        QTest::newRow("no process id, old") << "topwork\n\n" + here + "\n"
                                            << 60 << true << QString();
        // That computer may really be using the folder.
        QTest::newRow("another computer's") << QByteArray("4242\ntopwork\nother-laptop\n") << 3600
                                            << false << QStringLiteral("other-laptop");
    }
    void storeLockTakesOverOnlyWhatNobodyHolds() {
        QFETCH(QByteArray, content);
        QFETCH(int, ageSeconds);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("TopWork.lock"));
        QLockFile live(path);
        // QByteArray("") is empty but not null, so isEmpty() here would wrongly turn the
        // empty-file rows into a held lock.
        if (content.isNull()) {
            QVERIFY(live.tryLock(0));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QFile file(path);
        // ReadWrite keeps the existing content, and setFileTime needs an open file. The time is
        // set last because writing would renew it.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
        file.close();
        StoreLock lock(path);
        QTEST(lock.tryLock(), "taken");
        QTEST(lock.heldOnOtherComputer().value_or(QString()), "otherComputer");
    }

    void leftoverSocketFileIsReplaced() {
        QTemporaryDir runtime;
        const QString name = runtime.filePath(QStringLiteral("s.socket"));
        QFile leftover(name);
        // An ordinary file stands in for the socket a dead copy left; binding to a path that
        // exists fails unless the file is removed first.
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        const auto state = stateWithOneHabit();
        InstanceServer server(state.get());
        QVERIFY2(server.listen(name), qPrintable(server.errorString()));
    }
};

QTEST_GUILESS_MAIN(TestInstanceServer)
#include "tst_instanceserver.moc"
