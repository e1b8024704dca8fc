// The stories' records, the in-memory repository, the reading of stored story documents and the
// choice of repository at start-up.
#include "recordinglogger.h"
#include "startup/di.h"
#include "startup/testhooks.h"
#include "stories/docdb/couchdocdb.h"
#include "stories/storiesrepo.h"
#include "stories/storiesrepocloud.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QPointer>
#include <QTimer>
#include <QTest>

using Strings = QList<QString>;

namespace {
// A fixed clock reading that initTestCase puts behind TestHooks::dateTimeNow, so that story
// timestamps can be compared exactly instead of within a tolerance.
const QDateTime kNow(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::UTC);

// Reduces a list to its habit names in list order, so that one comparison checks both content and
// order.
QStringList namesOf(const QList<Story>& stories) {
    QStringList names;
    for (const Story& story : stories)
        names.append(story.habitName);
    return names;
}
} // namespace

// Qt Test runs the private slots one after another, with initTestCase before the first and
// cleanupTestCase after the last. A slot whose name ends in _data fills a table for the slot
// without that ending, which then runs once per row and picks up the columns by name with QFETCH.
class TestStoriesRepo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        RecordingLogger::install();
        TestHooks::dateTimeNow = [] { return kNow; };
    }
    void cleanupTestCase() { TestHooks::dateTimeNow = &TestHooks::systemNow; }

    void toStoryTrimsAndDropsBlanks() {
        // The values stand in the order userName, userContact, habitName, habitMotivation,
        // comment. "  Ann " comes out as "Ann", while the tab given as contact and the space given
        // as motivation become absent values, not empty strings.
        CreatingStory form{QStringLiteral("  Ann "), QStringLiteral("\t"),
                           QStringLiteral("  Run  "), QStringLiteral(" "),
                           QStringLiteral(" fun\n")};
        QVERIFY(form.canSend());
        const Story story = form.toStory(QStringLiteral("x"));
        QCOMPARE(story.id, QStringLiteral("x"));
        QCOMPARE(story.timestamp, std::optional<qint64>(kNow.toMSecsSinceEpoch()));
        QCOMPARE(story.userName, std::optional<QString>(QStringLiteral("Ann")));
        QCOMPARE(story.userContact, std::nullopt);
        QCOMPARE(story.habitName, QStringLiteral("Run"));
        QCOMPARE(story.habitMotivation, std::nullopt);
        QCOMPARE(story.comment, std::optional<QString>(QStringLiteral("fun")));

        // The blank contact and motivation above did not stop the form from being sent, but a
        // habit name of nothing but whitespace does.
        form.habitName = QStringLiteral(" \n ");
        QVERIFY(!form.canSend());
    }

    void localNumbersStoriesNewestFirst() {
        StoriesRepoLocal repo;
        // An empty list, not std::nullopt: the local repository has nothing to load, whereas the
        // cloud one reports nullopt until it has an answer.
        QCOMPARE(repo.storiesList(), std::optional<QList<Story>>(QList<Story>()));
        QList<QStringList> seen;
        int created = 0;
        QObject context;
        repo.observeStoriesList(&context,
                                [&](const QList<Story>& list) { seen.append(namesOf(list)); });
        repo.observeStoryCreated(&context, [&] { ++created; });
        bool canCreate = false;
        repo.observeCanCreateStory(&context, [&](bool value) { canCreate = value; });
        // canCreate started as false and nothing has changed since, so this holds only if
        // observing calls back at once with the current value. The list observer does the same,
        // which is why one empty list is already in seen.
        QVERIFY(canCreate);
        QCOMPARE(seen, QList<QStringList>{QStringList()});

        repo.createStory({{}, {}, QStringLiteral("Read"), {}, {}});
        repo.createStory({{}, {}, QStringLiteral("Run"), {}, {}});
        const QList<Story> stories = *repo.storiesList();
        QCOMPARE(stories.size(), 2);
        // Ids count up from 0 in order of creation while new stories go to the front, so "Run",
        // created second, is id_1 at index 0.
        QCOMPARE(stories[0].id, QStringLiteral("id_1"));
        QCOMPARE(stories[0].habitName, QStringLiteral("Run"));
        QCOMPARE(stories[1].id, QStringLiteral("id_0"));
        // One call on registering and one per creation, each with the whole list rather than the
        // change.
        QCOMPARE(seen, (QList<QStringList>{{}, {"Read"}, {"Run", "Read"}}));
        // Exactly one call per story: unlike the list observer, this one gets no call on
        // registering.
        QCOMPARE(created, 2);

        // A new repository, as after a restart, starts empty.
        StoriesRepoLocal restarted;
        QVERIFY(restarted.storiesList()->isEmpty());
    }

    void observersEndWithTheirContext() {
        StoriesRepoLocal repo;
        int calls = 0;
        {
            // The inner block destroys the context before the story is created. The single call
            // counted below is the one made on registering; a callback that outlived its context
            // would make it two.
            QObject context;
            repo.observeStoriesList(&context, [&](const QList<Story>&) { ++calls; });
        }
        repo.createStory({{}, {}, QStringLiteral("Read"), {}, {}});
        QCOMPARE(calls, 1);
    }

    // In the expected columns -1 and the empty string mean "absent", matching the value_or
    // defaults in readStory. Rows with read set to false never have those columns compared.
    void readStory_data() {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("habitName");
        QTest::addColumn<qint64>("timestamp");
        QTest::addColumn<QString>("userName");

        QTest::newRow("all fields") << QByteArray(R"({"timestamp": 1700000000000,
            "habitName": "Run", "habitMotivation": "Health", "comment": null,
            "userName": "Ann", "userContact": "@ann"})")
                                    << true << "Run" << qint64(1700000000000) << "Ann";
        QTest::newRow("no habit name is skipped")
            << QByteArray(R"({"timestamp": 1, "userName": "Ann"})") << false << "" << qint64(-1)
            << "";
        QTest::newRow("a null habit name is skipped")
            << QByteArray(R"({"habitName": null})") << false << "" << qint64(-1) << "";
        QTest::newRow("a number for the habit name is skipped")
            << QByteArray(R"({"habitName": 5})") << false << "" << qint64(-1) << "";
        // 1.5 is a JSON number but not an integer, and the user name is an array. A bad optional
        // field costs only that field; the story is still read because its habit name is good.
        QTest::newRow("wrong types read as absent")
            << QByteArray(R"({"habitName": "Run", "timestamp": 1.5, "userName": ["x"]})") << true
            << "Run" << qint64(-1) << "";
        QTest::newRow("a timestamp as text reads as absent")
            << QByteArray(R"({"habitName": "Run", "timestamp": "12"})") << true << "Run"
            << qint64(-1) << "";
        QTest::newRow("not an object") << QByteArray("[1]") << false << "" << qint64(-1) << "";
    }

    void readStory() {
        QFETCH(QByteArray, fields);
        QFETCH(bool, read);
        const std::optional<Story> story =
            StoriesRepoCloud::readStory({QStringLiteral("doc1"), JsonRead::parse(fields)});
        QCOMPARE(story.has_value(), read);
        // A skipped document has no fields to compare, and dereferencing an empty optional is
        // undefined.
        if (!story)
            return;
        QFETCH(QString, habitName);
        QFETCH(qint64, timestamp);
        QFETCH(QString, userName);
        QCOMPARE(story->id, QStringLiteral("doc1"));
        QCOMPARE(story->habitName, habitName);
        QCOMPARE(story->timestamp.value_or(-1), timestamp);
        QCOMPARE(story->userName.value_or(QString()), userName);
    }

    // Absent values are written as null and must come back as absent, so the story read back
    // equals the first one. The id is not among the six fields; it travels as the document's id
    // and is passed separately.
    void storyFieldsRoundTrip() {
        const Story story =
            CreatingStory{{}, QStringLiteral(" @ann "), QStringLiteral(" Run "), {}, {}}.toStory(
                QStringLiteral("doc"));
        const Json fields = StoriesRepoCloud::storyFields(story);
        // The six fields, the empty ones as null.
        QCOMPARE(fields.size(), size_t(6));
        QVERIFY(fields.at("userName").is_null());
        QVERIFY(fields.at("comment").is_null());
        QCOMPARE(fields.at("timestamp").get<qint64>(), kNow.toMSecsSinceEpoch());
        QCOMPARE(StoriesRepoCloud::readStory({QStringLiteral("doc"), fields}),
                 std::optional<Story>(story));
    }

    void parseServerUrl_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("http") << "http://127.0.0.1:5984" << true;
        // Spaces around the address and a path after the host are both accepted.
        QTest::newRow("https with path") << " https://db.example.org/couch/ " << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://host/" << false;
        QTest::newRow("no host") << "http://" << false;
        // Without "//" the part before the colon parses as the scheme, so this has scheme
        // "localhost" and no host.
        QTest::newRow("relative") << "localhost:5984" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("junk") << "http://exa mple.org" << false;
    }

    void parseServerUrl() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(CouchDocDb::parseServerUrl(text).has_value(), accepted);
    }

    void databaseNames() {
        QCOMPARE(CouchDocDb::databaseName(StoriesRepoCloud::storiesCollection),
                 QStringLiteral("apps-top_work-stories"));
        QCOMPARE(CouchDocDb::databaseName(StoriesRepoCloud::featuresCollection),
                 QStringLiteral("apps-top_work-features_config"));
        // The space and the Ä each become "_" and the inner slash becomes "-". The result starts
        // with "c" because CouchDB wants a lowercase letter first. Changing this mapping would
        // make existing databases unreachable under their old names.
        QCOMPARE(CouchDocDb::databaseName(QStringLiteral("/9 Ä/x")), QStringLiteral("c9__-x"));
    }

    void repositoryChoice_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("cloud");
        QTest::newRow("unset") << "" << false;
        QTest::newRow("not http") << "ftp://127.0.0.1/" << false;
        QTest::newRow("not an address") << "couch" << false;
        // Only the type of the repository is checked, so nothing has to listen on this port.
        QTest::newRow("http") << "http://127.0.0.1:9/" << true;
    }

    void repositoryChoice() {
        QFETCH(QString, url);
        QFETCH(bool, cloud);
        const bool wasUiTest = TestHooks::isUiTest;
        // Must be cleared before the factory is called, because with the flag set the local
        // repository is chosen whatever the address.
        TestHooks::isUiTest = false;
        const std::shared_ptr<StoriesRepo> repo = DiFactory::storiesRepo(url);
        QCOMPARE(dynamic_cast<StoriesRepoCloud*>(repo.get()) != nullptr, cloud);
        // Interface tests always keep their stories in memory.
        TestHooks::isUiTest = true;
        QVERIFY(dynamic_cast<StoriesRepoLocal*>(DiFactory::storiesRepo(url).get()));
        TestHooks::isUiTest = wasUiTest;
    }

    // No server: the list stays at "loading" and publishing is not offered, and the attempts go
    // on without blocking anything.
    void noServerKeepsLoading() {
        // Listening briefly lets the system pick a free port; once closed, connections to it are
        // refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        auto db =
            std::make_unique<CouchDocDb>(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
        // Short delays leave room for repeated attempts within the wait below. They have to be set
        // before the move, after which db is null.
        db->setRetryDelays(20, 40);
        StoriesRepoCloud repo(std::move(db));
        QSignalSpy lists(&repo, &StoriesRepo::storiesListChanged);
        // qWait keeps the event loop running, so failed connections and retries are really
        // processed; a plain sleep would hold them back.
        QTest::qWait(300);
        QCOMPARE(lists.size(), 0);
        QCOMPARE(repo.storiesList(), std::nullopt);
        QVERIFY(!repo.canCreateStory());
        // A blank story is never sent, and nothing reports it published.
        QSignalSpy created(&repo, &StoriesRepo::storyCreated);
        repo.createStory({{}, {}, QStringLiteral("  "), {}, {}});
        QCOMPARE(created.size(), 0);
        repo.createStory({{}, {}, QStringLiteral("Run"), {}, {}});
        // The signal has arrived by the time createStory returns, with no server and no event loop
        // run in between. It therefore does not confirm that the story was stored.
        QCOMPARE(created.size(), 1);
    }

    // An answer above the size bound is cut off and reported as no answer, even though its
    // status says 200: whether its length is announced or it streams in chunks, and whether it
    // comes at once or a piece at a time, so that the cut comes before its end.
    void answerTooLargeIsNoAnswer_data() {
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<bool>("trickling");
        QTest::newRow("with a length, at once") << false << false;
        QTest::newRow("in chunks, at once") << true << false;
        QTest::newRow("with a length, piece by piece") << false << true;
        QTest::newRow("in chunks, piece by piece") << true << true;
    }
    void answerTooLargeIsNoAnswer() {
        QFETCH(bool, chunked);
        QFETCH(bool, trickling);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QByteArray block(256 * 1024, 'a');
        // The division rounds down by less than one block, so four more put the body over three
        // blocks above the bound.
        const int blocks = int(CouchDocDb::maxAnswerBytes / block.size()) + 4;
        // A chunk is its length in hex, a line break, the data and another line break; 262144
        // bytes are announced as "40000".
        const QByteArray piece =
            chunked ? QByteArray::number(block.size(), 16) + "\r\n" + block + "\r\n" : block;
        QTimer pacer;
        pacer.setInterval(2);
        int sent = 0;
        QPointer<QTcpSocket> client;
        connect(&pacer, &QTimer::timeout, &server, [&] {
            // The QPointer turns null when the socket is deleted, so the timer stops instead of
            // writing to a dead object.
            if (!client || sent == blocks) {
                pacer.stop();
                return;
            }
            client->write(piece);
            // A chunk of length zero ends a chunked body, so it may follow only the last block.
            if (++sent == blocks && chunked)
                client->write("0\r\n\r\n");
        });
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            client = server.nextPendingConnection();
            // The request is not examined; its arrival alone starts the answer.
            connect(client, &QTcpSocket::readyRead, client, [&] {
                client->readAll();
                client->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n");
                client->write(chunked ? QByteArray("Transfer-Encoding: chunked\r\n\r\n")
                                      : "Content-Length: " +
                                            QByteArray::number(qint64(blocks) * block.size()) +
                                            "\r\n\r\n");
                // Returning to the event loop between pieces lets the client, which runs in this
                // same thread, read and cut the answer while it is still unfinished.
                if (trickling) {
                    pacer.start();
                    return;
                }
                for (sent = 0; sent < blocks; ++sent)
                    client->write(piece);
                if (chunked)
                    client->write("0\r\n\r\n");
            });
        });
        CouchDocDb db(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort())));
        std::optional<CouchDocDb::Answer> got;
        db.send("GET", QStringLiteral("/c_x"), QString(), std::nullopt, 10000, nullptr,
                [&got](const CouchDocDb::Answer& answer) { got = answer; });
        // Waiting here runs the event loop that drives both the test server and the client.
        QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), 10000);
        QVERIFY(!got->reached);
        QCOMPARE(got->error, QStringLiteral("answer too large"));
        // The body is null, so a caller never receives part of a cut-off document.
        QVERIFY(got->body.is_null());
    }
};

// Provides a QCoreApplication, which the timers and sockets need, without requiring a display.
QTEST_GUILESS_MAIN(TestStoriesRepo)
#include "tst_storiesrepo.moc"
