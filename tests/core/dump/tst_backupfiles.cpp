// Backups as real files: the desktop channel's file dialog (replaced by the test hook), the
// whole-or-nothing write, the bounded read, and a full round trip through the file store.
#include "domain/dumpmanager.h"
#include "domain/repo.h"
#include "domain/storageprefs.h"
#include "domain/wholefile.h"
#include "platform_stub/dumpchannelfiles.h"
#include "platform_stub/platformstub.h"
#include "recordinglogger.h"
#include "startup/testhooks.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// A fixed build, so the dumps don't vary with the program's real version; its code 68 is also the
// "what's new" code that variant 0 of fill() stores.
const PackageInfo kBuild{QStringLiteral("1.23.0"), 68};
// The proposed backup name is derived from this moment, which init() installs as the clock: 5
// March 2024 gives "2024-03-05" in the name.
const QDateTime kNow(QDate(2024, 3, 5), QTime(9, 30));

// Every stored key with its value and kind.
QStringList describe(const Storage& storage) {
    // The list follows the order of StorageKeys::all, so two stores with equal contents give equal
    // lists, and tests can compare whole stores with a single QCOMPARE.
    QStringList lines;
    for (const QString& key : StorageKeys::all) {
        const std::optional<StorageValue> value = storage.get(key);
        // The variant's index goes in beside the text, so a value restored as another kind shows
        // up even if it prints the same. A key that is not stored reads "absent", which differs
        // from one stored with a default.
        lines.append(key + QStringLiteral(" = ") +
                     (value ? QString::number(value->index()) + QLatin1Char(' ') +
                                  storageValueToString(*value)
                            : QStringLiteral("absent")));
    }
    return lines;
}

// Writes one of two states that differ in every key set here: 0 is the one to back up, any other
// value the one to overwrite. A key that a restore skips therefore keeps a visibly wrong value.
// When adding a key, give it different values in the two variants.
void fill(Storage& s, int variant) {
    const bool a = variant == 0;
    // The name holds Cyrillic letters and an emoji, so a round trip also covers characters that
    // take two and four bytes in UTF-8.
    s.setValue(StorageKeys::habits,
               a ? QStringLiteral("[{\"id\":1,\"name\":\"Зарядка 🏃\",\"motivation\":null,"
                                  "\"penalty\":null,\"start\":20240301,\"finish\":null,"
                                  "\"progress\":[],\"maxProgressFraction\":0.0,"
                                  "\"period\":{\"type\":4},\"stepsCount\":21,"
                                  "\"gradientIndex\":0,\"reminders\":[],\"letters\":\"TOPWORK\","
                                  "\"archived\":false}]")
                 : QStringLiteral("[]"));
    // The casts make the number a qint64, the integer kind the store hands back; describe()
    // compares the kind as well as the value.
    s.setValue(StorageKeys::nextId, qint64(a ? 7 : 1));
    s.setValue(StorageKeys::habitsVersion, qint64(a ? 4 : 3));
    s.setValue(StorageKeys::lastShownWhatsNewVersionCode, qint64(a ? 68 : 0));
    s.setValue(StorageKeys::futureHabits,
               a ? QStringLiteral("[]") : QStringLiteral("[{\"id\":1,\"name\":\"Plan\"}]"));
    s.setValue(StorageKeys::nextFutureHabitId, qint64(a ? 3 : 2));
    s.setValue(StorageKeys::isDarkTheme, a);
    s.setValue(StorageKeys::colorSchemeIndex, qint64(a ? 5 : 0));
    // Variant 0 leaves this key out. Restoring it over variant 1 must therefore remove the key,
    // not just overwrite the values named in the backup.
    if (a)
        s.remove(StorageKeys::denseHabits);
    else
        s.setValue(StorageKeys::denseHabits, true);
    s.setValue(StorageKeys::habitsDensityFraction, a ? 1.0 : 0.25);
    s.setValue(StorageKeys::rateUsShowsCount, qint64(a ? 2 : 0));
    s.setValue(StorageKeys::rateUsDone, !a);
    s.setValue(StorageKeys::animateFinishedHabitBackground, !a);
    s.setValue(StorageKeys::animateOpenCurrentStepBackground, a);
    s.setValue(StorageKeys::tooltipHabitBackgroundAnimationShown, a);
    s.setValue(StorageKeys::nextHabitReminderId, qint64(a ? 12 : 1));
}

// Satisfies the reminder side of DumpManager while dropping every call, so a restore in these
// tests shows or cancels no real notification.
class NoReminders final : public NotificationChannel {
public:
    void setNotification(const NotificationItem&) override {}
    void cancelNotification(qint64) override {}
    void cancelAllShownNotifications() override {}
    void setNotificationsColor(quint32) override {}
};

} // namespace

// Each test sets m_pick to the path the user would choose, runs a save or restore through a new
// DumpManager, then checks the result, the stored values and the files. All files live in a
// temporary folder that init() replaces before each test and each data row.
class TestBackupFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Replaced in init(), so it holds only lines logged since the current test or data row began;
    // used to check why a file was refused.
    std::shared_ptr<RecordingLogger> m_log;
    // One entry per dialog opened, in order: in the round trip the first is the save and the last
    // is the restore.
    QList<TestHooks::FileRequest> m_requests;
    // The path the "dialog" answers; none: cancelled.
    std::optional<QString> m_pick;

    // Joins the name to the folder without tidying it, so "sub/../TopWork.json" reaches the code
    // under test with its ".." intact.
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // The folder's path is copied into the lambda, so the channel does not depend on m_dir or on
    // this object.
    std::shared_ptr<DumpChannelFiles> channel() const {
        const QString documents = m_dir->path();
        return std::make_shared<DumpChannelFiles>([documents] { return documents; });
    }

    // Builds a new manager for each call; whatever carries over from a save to a restore does so
    // through the storage and the files.
    DumpManager manager(std::shared_ptr<Storage> storage) const {
        return DumpManager(channel(), std::move(storage), kBuild,
                           std::make_shared<NotificationsFacade>(std::make_shared<NoReminders>()));
    }

    // Answers yes to the confirmation and counts how often it was asked. A count of 0 means the
    // restore ended before the question, 1 that the user was asked exactly once. `asked` must not
    // be null.
    RestoreDumpResult restore(std::shared_ptr<Storage> storage, int* asked) {
        return manager(std::move(storage)).restoreDump([asked] {
            ++*asked;
            return true;
        });
    }

    // QVERIFY and QCOMPARE return only from this helper: a failure is recorded against the test,
    // but the caller goes on running.
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and before each row of a data-driven one, so
    // rows share neither files nor log lines.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_log = RecordingLogger::install();
        m_requests.clear();
        // Without a pick the dialog counts as cancelled, so a test that needs a file has to set
        // m_pick itself.
        m_pick.reset();
        TestHooks::dateTimeNow = [] { return kNow; };
        TestHooks::pickFile = [this](const TestHooks::FileRequest& request,
                                     TestHooks::FileResult done) {
            // The request is noted before it is answered, and the answer comes within the same
            // call. That is why tests can read their results right after sendDump() returns.
            m_requests.append(request);
            done(m_pick);
        };
    }
    // The hooks are global and the one from init() captures this object, so both are put back. The
    // replacement dialog cancels at once instead of waiting for a user.
    void cleanup() {
        TestHooks::dateTimeNow = &TestHooks::systemNow;
        TestHooks::pickFile = [](const TestHooks::FileRequest&, TestHooks::FileResult done) {
            done(std::nullopt);
        };
    }

    void desktopPlatformsSaveFiles() {
        // The cast gives null for any other channel type, so this tells the Linux platform's file
        // channel from the stub's.
        PlatformLinux platform(Env{}, nullptr, [this] { return m_dir->path(); });
        QVERIFY(std::dynamic_pointer_cast<DumpChannelFiles>(platform.dumpChannel()));
        QVERIFY(std::dynamic_pointer_cast<DumpChannelStub>(PlatformStub(Env{}).dumpChannel()));
    }

    // Save, change everything, restore: every key as it was, in the file store.
    void roundTripThroughFiles() {
        auto storage = std::make_shared<StoragePrefs>(
            PersistentStore::open(m_dir->path(), QStringLiteral("TopWork")));
        fill(*storage, 0);
        const QStringList saved = describe(*storage);
        // Deliberately not the proposed name: the file must be written where the dialog answers.
        m_pick = path(QStringLiteral("my backup.txt"));
        QList<DumpChannel::SaveResult> results;
        manager(storage).sendDump(QStringLiteral("Backup Top Work"),
                                  [&](DumpChannel::SaveResult r) { results.append(r); });
        QCOMPARE(results, QList<DumpChannel::SaveResult>{DumpChannel::SaveResult::SAVED});
        QCOMPARE(m_requests.size(), 1);
        QVERIFY(m_requests.first().saving);
        QCOMPARE(m_requests.first().title, QStringLiteral("Backup Top Work"));
        QCOMPARE(m_requests.first().folder, m_dir->path());
        QCOMPARE(m_requests.first().proposedName, QStringLiteral("Top Work backup 2024-03-05.txt"));
        // The temporary file next to the target must be gone once the save has succeeded.
        QVERIFY(!QFile::exists(WholeFile::tempPathOf(*m_pick)));

        fill(*storage, 1);
        // Guards the test itself: if the two states were equal, the comparison after the restore
        // would prove nothing.
        QVERIFY(describe(*storage) != saved);
        int asked = 0;
        // m_pick still names the file just saved, so the restore reads that backup.
        QCOMPARE(restore(storage, &asked), RestoreDumpResult::SUCCESS);
        QCOMPARE(asked, 1);
        QVERIFY(!m_requests.last().saving);
        QCOMPARE(m_requests.last().folder, m_dir->path());
        QCOMPARE(describe(*storage), saved);

        // And the store file holds it after a restart.
        storage->store().flush();
        const auto reopened = std::make_shared<StoragePrefs>(
            PersistentStore::open(m_dir->path(), QStringLiteral("TopWork")));
        QCOMPARE(describe(*reopened), saved);
    }

    // A daily copy of the store is picked like a backup.
    void storeCopyRestores() {
        auto source = std::make_shared<StoragePrefs>(
            PersistentStore::open(path(QStringLiteral("old")), QStringLiteral("TopWork")));
        fill(*source, 0);
        // The copy is picked by its path below, so the values have to be on disk first.
        source->store().flush();
        // The target is a plain map in memory, so source values can reach it only through the
        // picked file.
        auto target = std::make_shared<StorageMap>();
        fill(*target, 1);
        m_pick = path(QStringLiteral("old/TopWork.json"));
        int asked = 0;
        QCOMPARE(restore(target, &asked), RestoreDumpResult::SUCCESS);
        QCOMPARE(asked, 1);
        QCOMPARE(describe(*target), describe(*source));
    }

    void cancelledDialogs() {
        auto storage = std::make_shared<StorageMap>();
        fill(*storage, 1);
        const QStringList before = describe(*storage);
        QList<DumpChannel::SaveResult> results;
        manager(storage).sendDump(QString(), [&](DumpChannel::SaveResult r) { results.append(r); });
        QCOMPARE(results, QList<DumpChannel::SaveResult>{DumpChannel::SaveResult::CANCELLED});
        int asked = 0;
        QCOMPARE(restore(storage, &asked), RestoreDumpResult::CANCELLED);
        QCOMPARE(asked, 0);
        QCOMPARE(describe(*storage), before);
        // No file at all may be left, which also rules out a temporary one.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    }

    // The file picked cannot be a backup: refused before the question, nothing changed.
    void unusableFilesAreErrors_data() {
        // Mostly the content of the picked file, but three values are markers: "-" makes no file,
        // "/" a folder and "|" a named pipe. The "truncated" row's content is replaced in the
        // test.
        QTest::addColumn<QByteArray>("bytes");
        // Text the log must contain; when empty, the log is not checked.
        QTest::addColumn<QString>("logged");
        QTest::newRow("truncated") << QByteArray("truncated") << QString();
        // The length is given because the data holds zero bytes: without it the array would end
        // after the first 8 of its 16 bytes.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                << QStringLiteral("not a text file");
        // The literal is split because a hex escape takes every hex digit that follows: "\xfedef"
        // would be read as one oversized escape.
        QTest::newRow("invalid UTF-8") << QByteArray("abc\xff\xfe"
                                                     "def")
                                       << QStringLiteral("not UTF-8");
        // 0xd0 opens a two-byte character whose second byte is missing.
        QTest::newRow("cut inside a UTF-8 character")
            << QByteArray("abc\xd0") << QStringLiteral("not UTF-8");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("missing") << QByteArray("-") << QStringLiteral("does not exist");
        // A dialog may hand over what is no file; reading a pipe would wait for a writer forever.
        QTest::newRow("folder") << QByteArray("/") << QStringLiteral("is a folder");
#ifdef Q_OS_UNIX
        QTest::newRow("named pipe") << QByteArray("|") << QStringLiteral("regular file");
#endif
    }
    void unusableFilesAreErrors() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, logged);
        auto source = std::make_shared<StorageMap>();
        fill(*source, 0);
        m_pick = path(QStringLiteral("good.txt"));
        manager(source).sendDump(QString());
        QFile good(*m_pick);
        QVERIFY(good.open(QIODevice::ReadOnly));
        const QByteArray valid = good.readAll();

        // This row needs a real backup, which exists only after the save above, so it is built
        // here: a valid dump without its last four bytes.
        if (QTest::currentDataTag() == QLatin1String("truncated"))
            bytes = valid.left(valid.size() - 4);
        // The chain runs across the #ifdef: where the pipe branch is compiled out, the last else
        // still belongs to this if.
        if (bytes == "/")
            QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("picked.txt")));
#ifdef Q_OS_UNIX
        else if (bytes == "|")
            QCOMPARE(
                ::mkfifo(QFile::encodeName(path(QStringLiteral("picked.txt"))).constData(), 0600),
                0);
#endif
        else if (bytes != "-")
            writeFile(QStringLiteral("picked.txt"), bytes);
        m_pick = path(QStringLiteral("picked.txt"));
        auto storage = std::make_shared<StorageMap>();
        fill(*storage, 1);
        const QStringList before = describe(*storage);
        int asked = 0;
        QCOMPARE(restore(storage, &asked), RestoreDumpResult::ERROR);
        QCOMPARE(asked, 0);
        // The store holds variant 1 and the truncated backup came from variant 0, so even a partly
        // applied restore would show here.
        QCOMPARE(describe(*storage), before);
        if (!logged.isEmpty())
            QVERIFY2(m_log->lines.join(QLatin1Char('\n')).contains(logged),
                     qPrintable(m_log->lines.join(QLatin1Char('\n'))));
    }

    // A huge file is refused by its size: a sparse gigabyte is never read.
    void oversizedFileIsRefusedUnread() {
        const QString big = path(QStringLiteral("huge.txt"));
        {
            // The inner scope closes the file before it is read.
            QFile file(big);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(1024LL * 1024 * 1024));
        }
        QString error;
        QVERIFY(!WholeFile::readText(big, DumpChannelFiles::maxFileBytes, &error));
        // The error must name the size, 1024 * 1024 * 1024 = 1073741824 bytes, which shows that
        // the size was the reason for the refusal.
        QVERIFY2(error.contains(QLatin1String("1073741824")), qPrintable(error));

        m_pick = big;
        auto storage = std::make_shared<StorageMap>();
        fill(*storage, 1);
        const QStringList before = describe(*storage);
        int asked = 0;
        // Started after the store is filled, so only the restore is timed.
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(restore(storage, &asked), RestoreDumpResult::ERROR);
        // Reading a gigabyte of zeros would take far longer than looking at the size.
        QVERIFY(timer.elapsed() < 1000);
        QCOMPARE(asked, 0);
        QCOMPARE(describe(*storage), before);
    }

    void boundIsExact() {
        writeFile(QStringLiteral("ten.txt"), QByteArray(10, 'a'));
        QString error;
        // The bound is inclusive: ten bytes pass with a limit of 10 and are refused with 9.
        QCOMPARE(WholeFile::readText(path(QStringLiteral("ten.txt")), 10, &error),
                 QString(10, QLatin1Char('a')));
        QVERIFY(!WholeFile::readText(path(QStringLiteral("ten.txt")), 9, &error));
        // A byte order mark is not part of the text.
        writeFile(QStringLiteral("bom.txt"), QByteArray("\xef\xbb\xbfxyz"));
        QCOMPARE(WholeFile::readText(path(QStringLiteral("bom.txt")), 10, &error),
                 QStringLiteral("xyz"));
        // A folder gives no text either, whatever the limit.
        QVERIFY(!WholeFile::readText(m_dir->path(), 10, &error));
    }

    // A save that cannot be written says so and leaves what was there.
    void failedSaveKeepsTheOldFile() {
        auto storage = std::make_shared<StorageMap>();
        fill(*storage, 0);
        writeFile(QStringLiteral("old.txt"), QByteArray("old backup"));
        // The temporary file cannot be made where a folder of its name stands.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("old.txt.tmp")));
        m_pick = path(QStringLiteral("old.txt"));
        QList<DumpChannel::SaveResult> results;
        manager(storage).sendDump(QString(), [&](DumpChannel::SaveResult r) { results.append(r); });
        QCOMPARE(results, QList<DumpChannel::SaveResult>{DumpChannel::SaveResult::FAILED});
        QFile old(*m_pick);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The old content must survive byte for byte, so the target may not be touched before the
        // new text is completely written.
        QCOMPARE(old.readAll(), QByteArray("old backup"));

        m_pick = path(QStringLiteral("no such folder/backup.txt"));
        // Cleared so that the next comparison sees only the second save's result.
        results.clear();
        manager(storage).sendDump(QString(), [&](DumpChannel::SaveResult r) { results.append(r); });
        QCOMPARE(results, QList<DumpChannel::SaveResult>{DumpChannel::SaveResult::FAILED});
    }

    // The store's own files are not a place for a backup: the backup text in place of the store
    // read as damage at the next start, and two such saves left neither store file readable.
    void saveRefusesTheStoresOwnFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("the store") << "TopWork.json";
        QTest::newRow("its copy") << "TopWork.bak";
        QTest::newRow("its lock") << "TopWork.lock";
        // Names the same file with a different string, so comparing paths as text would miss it.
        QTest::newRow("the store, by another way") << "sub/../TopWork.json";
    }
    void saveRefusesTheStoresOwnFiles() {
        QFETCH(QString, name);
        auto storage = std::make_shared<StoragePrefs>(
            PersistentStore::open(m_dir->path(), QStringLiteral("TopWork")));
        fill(*storage, 0);
        storage->store().flush();
        // Gives the lock file known content, so that a change to it can be noticed.
        writeFile(QStringLiteral("TopWork.lock"), QByteArray("lock"));
        // The folder has to exist for "sub/.." to resolve on Unix.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
        const QStringList files{QStringLiteral("TopWork.json"), QStringLiteral("TopWork.bak"),
                                QStringLiteral("TopWork.lock")};
        QList<QByteArray> before;
        for (const QString& file : files) {
            QFile f(path(file));
            QVERIFY(f.open(QIODevice::ReadOnly));
            before.append(f.readAll());
        }
        m_pick = path(name);
        QList<DumpChannel::SaveResult> results;
        manager(storage).sendDump(QString(), [&](DumpChannel::SaveResult r) { results.append(r); });
        QCOMPARE(results, QList<DumpChannel::SaveResult>{DumpChannel::SaveResult::FAILED});
        // All three files are compared in every row, not just the one picked, since a refused save
        // may not disturb the others either.
        for (int i = 0; i < files.size(); ++i) {
            QFile f(path(files[i]));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before[i]);
        }
        // Beside them, a backup is saved as usual.
        m_pick = path(QStringLiteral("TopWork backup.txt"));
        // This name also starts with "TopWork" and lies in the same folder, so the refusal must
        // apply to the store's files alone, not to the folder or a prefix.
        results.clear();
        manager(storage).sendDump(QString(), [&](DumpChannel::SaveResult r) { results.append(r); });
        QCOMPARE(results, QList<DumpChannel::SaveResult>{DumpChannel::SaveResult::SAVED});
    }

    void saveReplacesAnEarlierBackupWhole() {
        auto storage = std::make_shared<StorageMap>();
        fill(*storage, 0);
        // Far longer than the new backup: writing over it in place without truncating would leave
        // a tail of x after the text.
        writeFile(QStringLiteral("backup.txt"), QByteArray(100000, 'x'));
        m_pick = path(QStringLiteral("backup.txt"));
        manager(storage).sendDump(QString());
        QFile file(*m_pick);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The storage has not changed since the save, so building the dump again gives the exact
        // text the file must hold.
        QCOMPARE(QString::fromUtf8(file.readAll()), manager(storage).buildDump());
    }
};

// No GUI application is needed, because the hook stands in for the file dialog.
QTEST_GUILESS_MAIN(TestBackupFiles)
#include "tst_backupfiles.moc"
