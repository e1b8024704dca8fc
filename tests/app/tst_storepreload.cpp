// The store read and parsed ahead at start-up: opening the store finds what was read, a file that
// changed since is read as it now is, and a damaged one still falls back on its backup.
#include "domain/jsonread.h"
#include "domain/storageprefs.h"
#include "main/storepreload.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

const QByteArray storeText(int nextId) {
    return "{\"habits\":\"[{\\\"id\\\":1}]\",\"future_habits\":\"[]\",\"next_id\":" +
           QByteArray::number(nextId) + "}";
}

// Waits until the thread has announced the store's text and both lists.
bool announced() {
    return QTest::qWaitFor([] { return JsonRead::Ahead::waiting() >= 3; }, 2000);
}

} // namespace

class TestStorePreload : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString mainPath() const { return m_dir.filePath(QStringLiteral("TopWork.json")); }
    QString backupPath() const { return m_dir.filePath(QStringLiteral("TopWork.bak")); }
    std::shared_ptr<PersistentStore> open() {
        return PersistentStore::open(m_dir.path(), StorageProviderPrefs::storeName);
    }
    static int nextIdOf(const PersistentStore& store) {
        const std::optional<StorageValue> value = store.get(QStringLiteral("next_id"));
        return value ? int(std::get<qint64>(*value)) : -1;
    }

private Q_SLOTS:
    void init() {
        QFile::remove(mainPath());
        QFile::remove(backupPath());
    }
    void cleanup() { JsonRead::Ahead::dropAll(); }

    void openingTakesWhatWasReadAhead() {
        write(mainPath(), storeText(5));
        write(backupPath(), storeText(5));
        StorePreload preload(m_dir.path());
        QVERIFY(announced());
        const std::shared_ptr<PersistentStore> store = open();
        QCOMPARE(nextIdOf(*store), 5);
        // The store's own text is taken; the lists wait for the state to read them.
        QCOMPARE(JsonRead::Ahead::waiting(), 2);
        QVERIFY(JsonRead::parse(QStringLiteral("[{\"id\":1}]")) == Json::parse("[{\"id\":1}]"));
        QCOMPARE(JsonRead::Ahead::waiting(), 1);
        preload.finish();
        QCOMPARE(JsonRead::Ahead::waiting(), 0);
    }

    // Another copy's last save may land between the read ahead and the lock.
    void fileChangedSinceIsReadAsItIsNow() {
        write(mainPath(), storeText(5));
        write(backupPath(), storeText(5));
        StorePreload preload(m_dir.path());
        QVERIFY(announced());
        write(mainPath(), storeText(6));
        QCOMPARE(nextIdOf(*open()), 6);
    }

    void damagedFileStillFallsBackOnTheBackup() {
        write(mainPath(), "{\"next_id\":");
        write(backupPath(), storeText(7));
        StorePreload preload(m_dir.path());
        QTest::qWait(100);
        QCOMPARE(nextIdOf(*open()), 7);
    }

    // A pipe where the store belongs has no writer: read ahead, it would hold start-up forever.
    void pipeInPlaceOfTheStoreIsNotOpened() {
#if defined(Q_OS_UNIX)
        QVERIFY(::mkfifo(QFile::encodeName(mainPath()).constData(), 0600) == 0);
        QElapsedTimer clock;
        clock.start();
        {
            StorePreload preload(m_dir.path());
            preload.finish();
        }
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(JsonRead::Ahead::waiting(), 0);
        QVERIFY_THROWS_EXCEPTION(StorageError, open());
#else
        QSKIP("named pipes are a Unix thing");
#endif
    }

    void absentFolderOrStoreReadsNothing() {
        { StorePreload preload(std::nullopt); }
        { StorePreload preload(m_dir.filePath(QStringLiteral("absent"))); }
        QCOMPARE(JsonRead::Ahead::waiting(), 0);
    }
};

QTEST_GUILESS_MAIN(TestStorePreload)
#include "tst_storepreload.moc"
