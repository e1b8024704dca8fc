// The store's interface on both implementations: typed reads, `set` of any kind, StoredValue.
#include "domain/storage.h"
#include "domain/storagejson.h"
#include "domain/storageprefs.h"
#include "domain/storedvalue.h"
#include "recordinglogger.h"

#include <QTemporaryDir>
#include <QTest>

// Runs the same checks on the in-memory store and on the one backed by files, so that both keep
// one contract: a value comes back only as the kind it was written, null removes it, and
// unsupported types are refused. Most tests take a "kind" column from their data function and hand
// it to makeStorage, which builds that store. Typed reads give an optional; the StoredValue
// accessors sit on top of them and turn an absent value into their default. Values that `set`
// cannot write are placed in the file before the store opens.
class TestStorage : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Any kind other than "map" gives the store backed by files, in a new and empty folder.
    std::shared_ptr<Storage> makeStorage(const QString& kind) {
        if (kind == QLatin1String("map"))
            return StorageProviderMap().provide();
        // Replacing the pointer deletes the previous folder, so a test must not call this twice
        // while it still uses the first store.
        m_dir = std::make_unique<QTemporaryDir>();
        // The locator captures its own copy of the path and so does not depend on m_dir or on this
        // local.
        const QString path = m_dir->path();
        return StorageProviderPrefs([path] { return std::optional<QString>(path); }).provide();
    }

    // Shared by the data functions whose tests need no other column; each such test runs once for
    // each store.
    static void addKinds() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("map") << QStringLiteral("map");
        QTest::newRow("prefs") << QStringLiteral("prefs");
    }

private Q_SLOTS:
    void initTestCase() { RecordingLogger::install(); }

    void setChoosesTheKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        for (const char* kind : {"map", "prefs"}) {
            const QString k = QString::fromLatin1(kind);
            QTest::addRow("%s text", kind) << k << QVariant(QStringLiteral("Привет")) << QVariant(QStringLiteral("Привет"));
            // An int is expected back as a 64-bit integer: both widths share one stored kind.
            QTest::addRow("%s int", kind) << k << QVariant(42) << QVariant(qint64(42));
            // 2^40 does not fit in 32 bits, so a store that narrowed the number would fail here.
            QTest::addRow("%s int64", kind) << k << QVariant(qint64(1) << 40) << QVariant(qint64(1) << 40);
            QTest::addRow("%s bool", kind) << k << QVariant(true) << QVariant(true);
            // A whole number on purpose: 1.0 must stay a double and not turn into the integer 1.
            QTest::addRow("%s double", kind) << k << QVariant(1.0) << QVariant(1.0);
        }
    }
    void setChoosesTheKind() {
        QFETCH(QString, kind);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        auto storage = makeStorage(kind);
        storage->set(QStringLiteral("k"), value);
        const auto stored = storage->get(QStringLiteral("k"));
        QVERIFY(stored.has_value());
        // The type of the expected value picks the typed read to check; the negative checks beside
        // it show that no read converts between kinds.
        switch (expected.typeId()) {
        case QMetaType::QString:
            QCOMPARE(storage->getString(QStringLiteral("k")), expected.toString());
            QVERIFY(!storage->getInt(QStringLiteral("k")));
            break;
        case QMetaType::LongLong:
            QCOMPARE(storage->getInt(QStringLiteral("k")), expected.toLongLong());
            // Even an integer that a double could hold exactly is not widened.
            QVERIFY(!storage->getDouble(QStringLiteral("k")));
            break;
        case QMetaType::Bool:
            QCOMPARE(storage->getBool(QStringLiteral("k")), expected.toBool());
            break;
        case QMetaType::Double:
            QCOMPARE(storage->getDouble(QStringLiteral("k")), expected.toDouble());
            QVERIFY(!storage->getInt(QStringLiteral("k")));
            break;
        // Makes a row of a new type fail instead of passing without a check.
        default:
            QFAIL("unexpected kind");
        }
    }

    void setNullRemoves_data() { addKinds(); }
    void setNullRemoves() {
        QFETCH(QString, kind);
        auto storage = makeStorage(kind);
        storage->setInt(QStringLiteral("n"), 5);
        // An invalid QVariant plays the part of null here.
        storage->set(QStringLiteral("n"), QVariant());
        QVERIFY(!storage->getInt(QStringLiteral("n")));
        QVERIFY(!storage->keys().contains(QStringLiteral("n")));
        // With the key gone the accessor falls back on its own default, 7, and not on the old 5.
        QCOMPARE(IntStoredValue(storage, QStringLiteral("n"), 7).get(), qint64(7));
    }

    void setUnsupportedWritesNothing_data() { addKinds(); }
    void setUnsupportedWritesNothing() {
        QFETCH(QString, kind);
        auto storage = makeStorage(kind);
        // The key holds a value beforehand, so the last check can tell a refused write from one
        // that removed or changed it.
        storage->setString(QStringLiteral("list"), QStringLiteral("kept"));
        try {
            storage->set(QStringLiteral("list"), QVariant(QStringList{QStringLiteral("a")}));
            QFAIL("no exception");
        } catch (const StorageError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(QLatin1String("Unsupported type: ")), e.what());
        }
        QCOMPARE(storage->getString(QStringLiteral("list")), QStringLiteral("kept"));
    }

    void storedValueDefaultsAndWrites_data() { addKinds(); }
    void storedValueDefaultsAndWrites() {
        QFETCH(QString, kind);
        auto storage = makeStorage(kind);
        // The defaults differ from 0, false and empty text, so a read that returned such a blank
        // value would not pass for a default.
        IntStoredValue counter(storage, QStringLiteral("counter"), 1);
        BoolStoredValue dark(storage, QStringLiteral("dark"), true);
        DoubleStoredValue fraction(storage, QStringLiteral("fraction"), 0.5);
        StoredValue<QString> name(storage, QStringLiteral("name"), QStringLiteral("none"));
        QCOMPARE(counter.get(), qint64(1));
        QCOMPARE(dark.get(), true);
        QCOMPARE(fraction.get(), 0.5);
        QCOMPARE(name.get(), QStringLiteral("none"));

        counter.set(9);
        // A stored false has to win over the default true: absence decides, not the value.
        dark.set(false);
        fraction.set(1.0);
        name.set(QStringLiteral("x"));
        // A fresh accessor sees what another wrote: there is no cache.
        QCOMPARE(IntStoredValue(storage, QStringLiteral("counter"), 1).get(), qint64(9));
        QCOMPARE(BoolStoredValue(storage, QStringLiteral("dark"), true).get(), false);
        QCOMPARE(DoubleStoredValue(storage, QStringLiteral("fraction"), 0.5).get(), 1.0);
        QCOMPARE(name.get(), QStringLiteral("x"));
    }

    void storedValueOfUnsupportedType() {
        auto storage = makeStorage(QStringLiteral("map"));
        StoredValue<QByteArray> bytes(storage, QStringLiteral("b"), QByteArray());
        // The type is refused even though the key is absent, so the default is not returned here.
        QVERIFY_THROWS_EXCEPTION(StorageError, bytes.get());
        QVERIFY_THROWS_EXCEPTION(StorageError, bytes.set(QByteArray("x")));
        QVERIFY(storage->keys().isEmpty());
    }

    void readOfAnotherKindIsNone_data() { addKinds(); }
    void readOfAnotherKindIsNone() {
        QFETCH(QString, kind);
        auto storage = makeStorage(kind);
        // The text looks like a number on purpose: it is not parsed, and the integer accessor
        // gives its default, 3.
        storage->setString(QStringLiteral("k"), QStringLiteral("5"));
        QVERIFY(!storage->getInt(QStringLiteral("k")));
        QCOMPARE(IntStoredValue(storage, QStringLiteral("k"), 3).get(), qint64(3));
    }

    // A value the store cannot hold (put into the file by hand) reads as absent, and its JSON
    // text is still there for whoever must keep it aside; null and the four kinds have none.
    void otherKindText_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("other");
        QTest::newRow("text") << QByteArray("\"[]\"") << false;
        QTest::newRow("integer") << QByteArray("5") << false;
        QTest::newRow("double") << QByteArray("0.5") << false;
        QTest::newRow("bool") << QByteArray("true") << false;
        QTest::newRow("null") << QByteArray("null") << false;
        QTest::newRow("array") << QByteArray("[{\"id\": 1, \"name\": \"Бег\"}]") << true;
        QTest::newRow("object") << QByteArray("{\"a\": [1, 2]}") << true;
        // This is 2^64 - 1, above the largest signed 64-bit integer, so it falls outside the four
        // kinds although it is a valid JSON number.
        QTest::newRow("integer beyond 64 bits") << QByteArray("18446744073709551615") << true;
    }
    void otherKindText() {
        QFETCH(QByteArray, json);
        QFETCH(bool, other);
        const Json value = JsonRead::parse(json);
        const std::optional<QString> text = otherKindTextOfJson(value);
        QCOMPARE(text.has_value(), other);
        // Compared as parsed values, because the spacing of the returned text may differ from the
        // input.
        if (text)
            QVERIFY(JsonRead::parse(*text) == value);

        m_dir = std::make_unique<QTemporaryDir>();
        {
            // Written before the store opens, since `set` would refuse an array or an object.
            QFile file(m_dir->filePath(QStringLiteral("TopWork.json")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"key\": " + json + "}");
        }
        const QString path = m_dir->path();
        // Built directly and not through makeStorage, which would replace the folder just prepared
        // with an empty one.
        const auto storage =
            StorageProviderPrefs([path] { return std::optional<QString>(path); }).provide();
        QCOMPARE(storage->otherKindText(QStringLiteral("key")), text);
        // A null reads as absent too, yet has no text to keep aside; so for that row get gives
        // none while otherKindText is also none.
        QCOMPARE(!storage->get(QStringLiteral("key")), other || json == "null");
        QVERIFY(!storage->otherKindText(QStringLiteral("absent")));
        QVERIFY(!StorageMap().otherKindText(QStringLiteral("key")));
    }

    void keysKeepFirstWriteOrder_data() { addKinds(); }
    void keysKeepFirstWriteOrder() {
        QFETCH(QString, kind);
        auto storage = makeStorage(kind);
        storage->setInt(QStringLiteral("b"), 1);
        storage->setInt(QStringLiteral("a"), 1);
        // Writing "b" again changes its value but not its place, so the keys come out as b, a, c,
        // neither sorted nor by last write.
        storage->setInt(QStringLiteral("b"), 2);
        storage->setInt(QStringLiteral("c"), 1);
        QCOMPARE(storage->keys(), (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
    }
};

QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"
