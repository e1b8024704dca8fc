// Texts parsed ahead of their readers: a reader of the same text takes the result or the error
// once, waiting for a parse under way; any other text, and a second reader, parse as ever.
#include "domain/jsonread.h"

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <thread>

namespace {

QString errorOf(const QByteArray& text) {
    try {
        JsonRead::parse(text);
    } catch (const StoredFormatError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

class TestJsonAhead : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { JsonRead::Ahead::dropAll(); }

    void resultIsTakenOnce() {
        const QByteArray text = R"({"habits":"[]","next_id":3})";
        {
            JsonRead::Ahead ahead(text);
            const Json* parsed = ahead.parse();
            QVERIFY(parsed);
            QCOMPARE(parsed->at("next_id").get<int>(), 3);
        }
        QCOMPARE(JsonRead::Ahead::waiting(), 1);
        QVERIFY(JsonRead::parse(text) == Json::parse(text.toStdString()));
        QCOMPARE(JsonRead::Ahead::waiting(), 0);
        // The next reader parses by itself.
        QVERIFY(JsonRead::parse(text) == Json::parse(text.toStdString()));
    }

    // What the parse ahead found wrong reaches the reader as its own parse would.
    void errorReachesTheReader_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not JSON") << QByteArray("{\"a\":");
        QTest::newRow("nested too deep") << QByteArray(300, '[') + QByteArray(300, ']');
    }

    void errorReachesTheReader() {
        QFETCH(QByteArray, text);
        const QString expected = errorOf(text);
        QVERIFY(!expected.isEmpty());
        {
            JsonRead::Ahead ahead(text);
            QVERIFY(!ahead.parse());
        }
        QCOMPARE(errorOf(text), expected);
        QCOMPARE(JsonRead::Ahead::waiting(), 0);
    }

    // A file that changed after it was read ahead is read as it now is.
    void otherTextIsParsedAsEver() {
        JsonRead::Ahead ahead(QByteArray(R"({"a":1})"));
        ahead.parse();
        ahead.handOver();
        QCOMPARE(JsonRead::parse(QByteArray(R"({"a":2})")).at("a").get<int>(), 2);
        QCOMPARE(JsonRead::Ahead::waiting(), 1);
        JsonRead::Ahead::dropAll();
        QCOMPARE(JsonRead::Ahead::waiting(), 0);
    }

    void readerWaitsForTheParseUnderWay() {
        const QByteArray text = R"([1,2,3])";
        JsonRead::Ahead ahead(text);
        std::atomic<bool> read{false};
        Json result;
        std::thread reader([&] {
            result = JsonRead::parse(text);
            read = true;
        });
        QTest::qSleep(100);
        QVERIFY2(!read, "the reader waits for the parse ahead");
        ahead.parse();
        ahead.handOver();
        reader.join();
        QVERIFY(result == Json::parse("[1,2,3]"));
        QCOMPARE(JsonRead::Ahead::waiting(), 0);
    }

    // Given up before it parsed: the reader parses after all.
    void unparsedHandOverLeavesTheParseToTheReader() {
        const QByteArray text = R"({"b":[true]})";
        { JsonRead::Ahead ahead(text); }
        QVERIFY(JsonRead::parse(QString::fromUtf8(text)) == Json::parse(text.toStdString()));
    }
};

QTEST_GUILESS_MAIN(TestJsonAhead)
#include "tst_jsonahead.moc"
