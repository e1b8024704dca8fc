// The copy of the store made on the first change of each calendar day, beside the store.
#include "domain/dailycopies.h"
#include "domain/storageprefs.h"
#include "startup/testhooks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Drives a PersistentStore through chosen calendar days and checks the dated copies it leaves in a
// folder beside its two files. Each test gets a fresh temporary folder, and the clock hook answers
// with m_now, so assigning m_now moves the store to another day. A change goes in through put and
// flush, and the checks then read file names and bytes straight from the disk. Opening the same
// folder again plays the part of a restart, once the earlier store is gone or flushed. The hook
// points into this object, so it is put back after each test.
class TestDailyCopies : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Read by the clock hook at each call, so a plain assignment is enough to change the day.
    QDateTime m_now;

    QString copiesFolder() const { return m_dir->filePath(DailyCopies::folderName); }
    // Sorted by name; the dates are written year first with padded digits, so among dated copies
    // the first entry is the oldest.
    QStringList copies() const { return QDir(copiesFolder()).entryList(QDir::Files, QDir::Name); }
    std::shared_ptr<PersistentStore> open() const {
        return PersistentStore::open(m_dir->path(), QStringLiteral("TopWork"));
    }
    // A failed check in here returns from this helper alone: the test is marked as failed, but the
    // calling function goes on.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // A file that cannot be opened gives empty bytes, so the result does not tell a missing file
    // from an empty one.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // One change on `day` (days after 1 March 2024), written out.
    void changeOn(PersistentStore& store, int day, qint64 value) {
        // The clock must move before put and flush, or the change would count for the previous
        // day. Day 14, for example, is 15 March 2024.
        m_now = QDateTime(QDate(2024, 3, 1).addDays(day), QTime(23, 59));
        store.put(QStringLiteral("next_id"), value);
        // Flushing here lets the callers look at the files at once, without running an event loop.
        store.flush();
    }

private Q_SLOTS:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_now = QDateTime(QDate(2024, 3, 1), QTime(8, 0));
        TestHooks::dateTimeNow = [this] { return m_now; };
    }
    void cleanup() { TestHooks::dateTimeNow = &TestHooks::systemNow; }

    void oneCopyPerDayWithTheDaysFirstChange() {
        const auto store = open();
        QVERIFY(!QFileInfo::exists(copiesFolder())); // opening is no change
        changeOn(*store, 0, 1);
        // Kept before the second change of the day, so that a copy refreshed by that change would
        // no longer match.
        const QByteArray first = store->serialized();
        changeOn(*store, 0, 2);
        changeOn(*store, 1, 3);
        changeOn(*store, 1, 4);
        changeOn(*store, 2, 5);
        // Five changes on three days leave three files: the second change on 1 and on 2 March adds
        // none.
        QCOMPARE(copies(), (QStringList{"TopWork 2024-03-01.json", "TopWork 2024-03-02.json",
                                        "TopWork 2024-03-03.json"}));
        QCOMPARE(store->dailyCopiesFolder(), copiesFolder());
        // The store's own JSON as it stood after the day's first change.
        QCOMPARE(read(QDir(copiesFolder()).filePath(copies().first())), first);
        QVERIFY(read(QDir(copiesFolder()).filePath(copies().at(1))).contains("\"next_id\":3"));
        QVERIFY(read(QDir(copiesFolder()).filePath(copies().at(2))).contains("\"next_id\":5"));
    }

    // A restart on the same day keeps the copy of the day's first change.
    void restartSameDayKeepsTheCopy() {
        {
            // The inner scope destroys this store, so the next open starts from what is on the
            // disk.
            const auto store = open();
            changeOn(*store, 0, 1);
        }
        const QString copy = QDir(copiesFolder()).filePath(DailyCopies::fileName(m_now.date()));
        const QByteArray before = read(copy);
        const auto store = open();
        // The clock still stands on 1 March, and the value differs from the first one, so a
        // replaced copy would show.
        changeOn(*store, 0, 2);
        QCOMPARE(read(copy), before);
    }

    void theFifteenthDayRemovesTheOldest() {
        QVERIFY(QDir().mkpath(copiesFolder()));
        // Files of the user's that only look alike stay.
        for (const char* name : {"TopWork 2024-02-01.json.bak", "notes.txt", "TopWork old.json"})
            QVERIFY(QFile(QDir(copiesFolder()).filePath(QLatin1String(name)))
                        .open(QIODevice::WriteOnly));
        const auto store = open();
        // Days 0 to 13 give the copies of 1 to 14 March, exactly as many as are kept, so none has
        // gone yet.
        for (int day = 0; day < 14; ++day)
            changeOn(*store, day, day);
        // The filter matches anywhere in the name: besides the 14 copies it finds "TopWork
        // old.json" and the ".json.bak" file, but not "notes.txt".
        QCOMPARE(copies().filter(QStringLiteral(".json")).size(), 14 + 2);
        QVERIFY(copies().contains(QStringLiteral("TopWork 2024-03-01.json")));

        // 15 March makes a fifteenth copy, which pushes out that of 1 March; the three look-alikes
        // do not count towards the limit.
        changeOn(*store, 14, 99);
        QVERIFY(!copies().contains(QStringLiteral("TopWork 2024-03-01.json")));
        QVERIFY(copies().contains(QStringLiteral("TopWork 2024-03-02.json")));
        QVERIFY(copies().contains(QStringLiteral("TopWork 2024-03-15.json")));
        QVERIFY(copies().contains(QStringLiteral("notes.txt")));
        QVERIFY(copies().contains(QStringLiteral("TopWork old.json")));
        QVERIFY(copies().contains(QStringLiteral("TopWork 2024-02-01.json.bak")));
        QCOMPARE(copies().size(), 14 + 3);
    }

    // Both store files had text and neither can be read: the newest daily copy that reads as a
    // store is taken, the damaged files are still set aside, and the copies are left alone.
    void bothDamagedFallsBackOnTheNewestReadableCopy_data() {
        QTest::addColumn<QByteArray>("main");
        QTest::addColumn<QByteArray>("backup");
        QTest::addColumn<QList<QByteArray>>("copies"); // oldest first, one a day from 20 February
        QTest::addColumn<QByteArray>("expected");
        // A null date means that no daily copy was used.
        QTest::addColumn<QDate>("restoredFrom");
        QTest::addColumn<int>("damaged");

        // Marks a file that is not created at all, as opposed to one that exists and is empty.
        const QByteArray none = "<none>";
        const QByteArray first = R"({"next_id":1})";
        const QByteArray second = R"({"next_id":2})";
        const QDate day = QDate(2024, 2, 20);
        QTest::newRow("both damaged")
            << QByteArray("{bad") << QByteArray("{bad") << QList<QByteArray>{first, second}
            << second << day.addDays(1) << 2;
        // The five copies are dated 20 to 24 February. The three newest are broken, an array and a
        // blank, so the search goes back to 21 February.
        QTest::newRow("newest copies damaged")
            << QByteArray("{bad") << QByteArray("[1]")
            << QList<QByteArray>{first, second, "{bad", "[1]", " "} << second << day.addDays(1) << 2;
        QTest::newRow("damaged main, no backup")
            << QByteArray("x") << none << QList<QByteArray>{first} << first << day << 1;
        // An empty backup holds nothing to lose, so it is not counted as damaged.
        QTest::newRow("damaged main, empty backup")
            << QByteArray("x") << QByteArray() << QList<QByteArray>{first} << first << day << 1;
        QTest::newRow("no main, damaged backup")
            << none << QByteArray("x") << QList<QByteArray>{first} << first << day << 1;
        QTest::newRow("no copy reads")
            << QByteArray("x") << QByteArray("y") << QList<QByteArray>{"{", "[]"}
            << QByteArray("{}") << QDate() << 2;
        // The copy holds a different number from the backup, which shows that copies are tried
        // after the backup and not before.
        QTest::newRow("good backup comes first")
            << QByteArray("x") << first << QList<QByteArray>{second} << first << QDate() << 1;
        // Without any store files a copy lying there is not picked up: the store starts empty.
        QTest::newRow("first start") << none << none << QList<QByteArray>{first}
                                     << QByteArray("{}") << QDate() << 0;
        QTest::newRow("empty files") << QByteArray() << QByteArray() << QList<QByteArray>{first}
                                     << QByteArray("{}") << QDate() << 0;
    }
    void bothDamagedFallsBackOnTheNewestReadableCopy() {
        QFETCH(QByteArray, main);
        QFETCH(QByteArray, backup);
        QFETCH(QList<QByteArray>, copies);
        QFETCH(QByteArray, expected);
        QFETCH(QDate, restoredFrom);
        QFETCH(int, damaged);
        QVERIFY(QDir().mkpath(copiesFolder()));
        const QDir folder(m_dir->path());
        for (const auto& [name, bytes] : {std::pair{"TopWork.json", main}, {"TopWork.bak", backup}})
            if (bytes != "<none>")
                write(folder.filePath(QLatin1String(name)), bytes);
        QStringList paths;
        for (qsizetype i = 0; i < copies.size(); ++i) {
            paths.append(QDir(copiesFolder())
                             .filePath(DailyCopies::fileName(QDate(2024, 2, 20).addDays(i))));
            write(paths.last(), copies.at(i));
        }

        const auto store = open();
        QCOMPARE(store->serialized(), expected);
        QCOMPARE(store->restoredFrom(), restoredFrom);
        QCOMPARE(store->damagedFiles().size(), damaged);
        // In each row both files end with the recovered text, including a file that was absent or
        // empty before.
        QCOMPARE(read(store->mainPath()), expected);
        QCOMPARE(read(store->backupPath()), expected);
        for (qsizetype i = 0; i < copies.size(); ++i)
            QCOMPARE(read(paths.at(i)), copies.at(i));
    }

    // A start that found the store damaged removes no daily copy: they may be all that is left
    // of the user's data. The next ordinary run does.
    void damagedStartRemovesNoCopy_data() {
        QTest::addColumn<QByteArray>("copy");
        QTest::newRow("copies read") << QByteArray(R"({"next_id":7})");
        QTest::newRow("no copy reads") << QByteArray("{");
    }
    void damagedStartRemovesNoCopy() {
        QFETCH(QByteArray, copy);
        QVERIFY(QDir().mkpath(copiesFolder()));
        // Twenty copies, from 1 to 20 February, are more than the number kept, so any removal
        // would show in the count.
        for (int i = 0; i < 20; ++i)
            write(QDir(copiesFolder()).filePath(DailyCopies::fileName(QDate(2024, 2, 1).addDays(i))),
                  copy);
        write(m_dir->filePath(QStringLiteral("TopWork.json")), "{bad");
        write(m_dir->filePath(QStringLiteral("TopWork.bak")), "{bad");
        {
            const auto store = open();
            changeOn(*store, 0, 1);
            // This run adds the copies of 1 and 2 March, and 20 + 2 = 22 shows that its later
            // changes remove nothing either.
            changeOn(*store, 1, 2);
        }
        QCOMPARE(copies().size(), 22);
        // The first open repaired both files, so this one finds no damage. Its first change makes
        // a 23rd copy and then cuts the folder down to the limit in one go.
        const auto store = open();
        changeOn(*store, 2, 3);
        QCOMPARE(copies().size(), DailyCopies::keptCopies);
        QVERIFY(copies().contains(QStringLiteral("TopWork 2024-03-03.json")));
    }

    // The copies cannot be written: the store goes on as if nothing happened.
    void unwritableFolderChangesNothingElse() {
        // A file where the folder should be.
        QFile blocker(copiesFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("mine");
        blocker.close();

        const auto store = open();
        // Taken after opening, because creating the files is itself a rewrite that must not be
        // counted.
        const int rewrites = store->rewriteCount();
        changeOn(*store, 0, 41);
        changeOn(*store, 1, 42);
        QCOMPARE(store->rewriteCount(), rewrites + 2);
        QCOMPARE(read(copiesFolder()), QByteArray("mine"));
        QVERIFY(read(store->mainPath()).contains("\"next_id\":42"));
        QVERIFY(read(store->backupPath()).contains("\"next_id\":42"));
        // The first store is still open, but its flush has put everything on the disk, so a second
        // one can read it.
        const auto reopened = open();
        QCOMPARE(reopened->get(QStringLiteral("next_id")), std::optional<StorageValue>(qint64(42)));
    }
};

QTEST_GUILESS_MAIN(TestDailyCopies)
#include "tst_dailycopies.moc"
