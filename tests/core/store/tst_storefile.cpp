// The store's two files: opening with backup recovery, the written text, batching and failures.
#include "domain/storagejson.h"
#include "domain/storageprefs.h"
#include "recordinglogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <random>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// Checks how PersistentStore opens, repairs and rewrites its main and backup files, mostly by
// laying out bytes on the disk, opening the store and comparing the bytes afterwards. Changes go
// in through StoragePrefs and reach the files on the event loop, at a flush or when the store is
// destroyed, so a test has to cause one of these before it reads them. Other tests cover the
// choice of the documents folder and the store's JSON text, which must equal the library's. The
// file helpers share a marker for a missing file, so that tables can tell it from an empty one.
const QByteArray kAbsent = QByteArrayLiteral("<absent>");

// Whatever cannot be opened for reading, a folder included, gives the marker. Not for pipes:
// opening one to read waits for a writer, so those are examined with kindOf.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kAbsent;
    return file.readAll();
}

// The marker deletes the file, so a table row can set up the same state again in a second round.
// The folder has to exist already.
void writeAll(const QString& path, const QByteArray& bytes) {
    if (bytes == kAbsent) {
        QFile::remove(path);
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

#ifdef Q_OS_UNIX
// Makes at `path` a thing that is not a regular file; false when this user may not make it.
bool makeNotAFile(const QString& path, const QString& kind) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(name.constData(), 0600) == 0;
    // Making a device usually needs special rights; the callers skip the test when this fails.
    if (kind == QLatin1String("device")) // the numbers of the null device, made here only
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    if (kind == QLatin1String("socket")) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address holds the name in a small fixed array. A name that fills it is refused as
        // well, which leaves room for the closing zero that the zeroed structure provides.
        if (name.size() >= qsizetype(sizeof(address.sun_path)))
            return false;
        std::copy(name.begin(), name.end(), address.sun_path);
        // Binding is what creates the entry in the folder. It stays there after the descriptor is
        // closed, so nothing needs to listen.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 &&
                           ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound;
    }
    // Any other kind makes a folder, with its parents.
    return QDir().mkpath(path);
}

// What `path` (once links are followed) is: "pipe", "device", "socket", "folder" or "file".
QString kindOf(const QString& path) {
    struct stat status {};
    // Any failure counts as absent, including a link whose target is gone.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("absent");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("pipe");
    if (S_ISCHR(status.st_mode))
        return QStringLiteral("device");
    if (S_ISSOCK(status.st_mode))
        return QStringLiteral("socket");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    return QStringLiteral("file");
}
#endif

// A Qt message handler is a plain function pointer, so the lambda installed below can capture
// nothing; it reaches its counter through this function instead.
int* countedWarnings() {
    static int count = 0;
    return &count;
}

} // namespace

// Before each test and each data row init names a new folder without creating it. Tests that lay
// out files make the folder first; the others leave that to open.
class TestStoreFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_dir;
    QString mainPath() const { return m_dir + QStringLiteral("/TopWork.json"); }
    QString backupPath() const { return m_dir + QStringLiteral("/TopWork.bak"); }
    // The name of this test's folder, "docs3" for the third.
    QString testRun() const { return QFileInfo(QFileInfo(m_dir).path()).fileName(); }
    // Calling this again on the same folder acts as the next start of the program.
    std::shared_ptr<PersistentStore> open() { return PersistentStore::open(m_dir, QStringLiteral("TopWork")); }

private Q_SLOTS:
    void initTestCase() { RecordingLogger::install(); }

    void init() {
        // Static, so the number goes on rising over all tests and rows, and no two of them share a
        // folder below the common root.
        static int n = 0;
        // Neither "docs%1" nor "nested" exists yet, so a first open has to create more than one
        // level.
        m_dir = m_tmp.filePath(QStringLiteral("docs%1/nested").arg(++n));
    }

    void firstStartCreatesBothFiles() {
        auto store = open();
        // No flush is needed: opening itself has written both files by the time it returns.
        QCOMPARE(readAll(mainPath()), QByteArray("{}"));
        QCOMPARE(readAll(backupPath()), QByteArray("{}"));
        QVERIFY(store->keys().isEmpty());
        QVERIFY(!StoragePrefs(store).getInt(QStringLiteral("next_habit_id")));
    }

    void opening_data() {
        QTest::addColumn<QByteArray>("main");
        QTest::addColumn<QByteArray>("backup");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("repaired");

        const QByteArray good = R"({"a":1,"b":"x"})";
        const QByteArray older = R"({"a":0})";
        // A good main file is taken even when the backup differs, and the older backup is no
        // reason for a rewrite.
        QTest::newRow("good main wins over backup") << good << older << good << false;
        QTest::newRow("good main, no backup") << good << kAbsent << good << false;
        // The mark is skipped when reading and missing from the serialized text, but it stays in
        // the file, since nothing is rewritten.
        QTest::newRow("main with byte-order mark") << QByteArray("\xEF\xBB\xBF") + good << kAbsent << good << false;
        // The first nine characters are {"a":1,"b and so break off inside a key.
        QTest::newRow("truncated main, good backup") << good.left(9) << older << older << true;
        // Valid JSON is not enough: the store needs an object at the top, so an array or a number
        // counts as damage.
        QTest::newRow("main is an array") << QByteArray("[1,2]") << older << older << true;
        QTest::newRow("main is a number") << QByteArray("3") << older << older << true;
        // The two \xE9 bytes are not valid UTF-8 where they stand, so the whole file is refused,
        // not just that value.
        QTest::newRow("main not UTF-8") << QByteArray("{\"a\":\"\xE9t\xE9\"}") << older << older << true;
        QTest::newRow("main with trailing garbage") << good + "}" << older << older << true;
        QTest::newRow("both damaged") << QByteArray("{\"a\":") << QByteArray("nope") << QByteArray("{}") << true;
        QTest::newRow("damaged main, no backup") << QByteArray("{") << kAbsent << QByteArray("{}") << true;
        QTest::newRow("damaged main, blank backup") << QByteArray("{") << QByteArray(" \n") << QByteArray("{}") << true;
        // Blanks around the object do no harm to reading, and the repaired files get the text
        // without them.
        QTest::newRow("damaged main, backup with blanks") << QByteArray("x") << QByteArray("\n " + older + "\n") << older << true;
        // An empty or missing main file next to a good backup is a lost rewrite, not a fresh start.
        QTest::newRow("empty main, good backup") << QByteArray("") << older << older << true;
        QTest::newRow("missing main, good backup") << kAbsent << older << older << true;
        QTest::newRow("empty main, no backup") << QByteArray("") << kAbsent << QByteArray("{}") << true;
    }
    void opening() {
        QFETCH(QByteArray, main);
        QFETCH(QByteArray, backup);
        QFETCH(QByteArray, expected);
        QFETCH(bool, repaired);
        QVERIFY(QDir().mkpath(m_dir));
        writeAll(mainPath(), main);
        writeAll(backupPath(), backup);

        auto store = open();
        QCOMPARE(store->serialized(), expected);
        if (repaired) {
            // A repair brings both files to the same text, whichever of them was bad.
            QCOMPARE(readAll(mainPath()), expected);
            QCOMPARE(readAll(backupPath()), expected);
        } else {
            // Compared with the input bytes and not with the expected text, since a byte-order
            // mark has to survive an open without repair.
            QCOMPARE(readAll(mainPath()), main);
            QCOMPARE(store->rewriteCount(), 0);
        }
    }

    // Before the repair overwrites a damaged file, its bytes are copied aside unchanged; a
    // second damage on the same day never overwrites the first copy.
    void damagedFilesAreKeptAside_data() {
        QTest::addColumn<QByteArray>("main");
        QTest::addColumn<QByteArray>("backup");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QList<QByteArray>>("copies");

        const QByteArray older = R"({"a":0})";
        // Brackets nested 100,000 deep must end as an ordinary damaged file and not exhaust the
        // stack of the parser.
        const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
        // The comma before the brace makes this invalid JSON; the newline at the end would reveal
        // a copy that was trimmed.
        const QByteArray edited = "{\"a\":1,}\n";
        QTest::newRow("hand-edited main, good backup")
            << edited << older << older << QList<QByteArray>{edited};
        QTest::newRow("hand-edited main, no backup")
            << edited << kAbsent << QByteArray("{}") << QList<QByteArray>{edited};
        // The copies are listed with the main file first and the backup second.
        QTest::newRow("both damaged")
            << QByteArray("{\"a\":") << QByteArray(" nope\n") << QByteArray("{}")
            << QList<QByteArray>{"{\"a\":", " nope\n"};
        QTest::newRow("missing main, damaged backup")
            << kAbsent << QByteArray("[1") << QByteArray("{}") << QList<QByteArray>{"[1"};
        QTest::newRow("deeply nested main") << "{\"a\":" + deep + "}" << older << older
                                            << QList<QByteArray>{"{\"a\":" + deep + "}"};
        QTest::newRow("deeply nested backup")
            << QByteArray("x") << deep << QByteArray("{}") << QList<QByteArray>{"x", deep};
        // While the main file reads well, a damaged backup is not reported and no copy of it is
        // made.
        QTest::newRow("good main, damaged backup")
            << older << QByteArray("nope") << older << QList<QByteArray>{};
    }
    void damagedFilesAreKeptAside() {
        QFETCH(QByteArray, main);
        QFETCH(QByteArray, backup);
        QFETCH(QByteArray, expected);
        QFETCH(QList<QByteArray>, copies);
        QVERIFY(QDir().mkpath(m_dir));

        QStringList firstCopies;
        // The first round's repair replaces the damaged files, so each round lays the damage out
        // again.
        for (int round = 0; round < 2; ++round) {
            writeAll(mainPath(), main);
            writeAll(backupPath(), backup);
            auto store = open();
            QCOMPARE(store->serialized(), expected);

            const QList<DamagedStoreFile> damaged = StoragePrefs(store).damagedFiles();
            QCOMPARE(damaged.size(), copies.size());
            for (qsizetype i = 0; i < damaged.size(); ++i) {
                QCOMPARE(readAll(damaged[i].copy), copies[i]);
                QCOMPARE(QFileInfo(damaged[i].copy).absolutePath(),
                         QFileInfo(mainPath()).absolutePath());
                QVERIFY(QFileInfo(damaged[i].copy)
                            .fileName()
                            .startsWith(QLatin1String("TopWork unreadable store")));
                QVERIFY(!damaged[i].error.isEmpty());
                // The flag has to agree with the path, so that a report can say which of the two
                // files was damaged.
                QCOMPARE(damaged[i].backup, damaged[i].path == backupPath());
                // The first round has an empty list to compare with; the second must find names
                // that were not used before.
                QVERIFY(!firstCopies.contains(damaged[i].copy));
                if (round == 0)
                    firstCopies.append(damaged[i].copy);
            }
        }
        // Checked after both rounds, when a second copy would already have overwritten the first.
        for (qsizetype i = 0; i < firstCopies.size(); ++i)
            QCOMPARE(readAll(firstCopies[i]), copies[i]);
        // Two store files, and one copy for each damaged file in each round: with both damaged
        // that makes 2 + 2 * 2 = 6. Temporary files left behind would raise the count.
        QCOMPARE(QDir(m_dir).entryList(QDir::Files).size(), 2 + 2 * copies.size());
    }

    void integerBeyondSignedRangeIsNotReadAsNegative() {
        QVERIFY(QDir().mkpath(m_dir));
        // The first number is 2^64 - 1, which a plain cast to a signed 64-bit integer would turn
        // into -1. The second is the largest signed value and still has to read.
        writeAll(mainPath(), R"({"next_id":18446744073709551615,"ok":9223372036854775807})");
        StoragePrefs storage(open());
        QVERIFY(!storage.getInt(QStringLiteral("next_id")).has_value());
        QVERIFY(!storage.get(QStringLiteral("next_id")).has_value());
        QCOMPARE(storage.getInt(QStringLiteral("ok")), std::numeric_limits<qint64>::max());
    }

#ifdef Q_OS_UNIX
    // A store file kept elsewhere through a link (a synced folder) stays a link, and the file
    // keeps the permissions the user gave it.
    void linkedFileStaysALinkAndKeepsItsMode() {
        QVERIFY(QDir().mkpath(m_dir));
        // A relative link, as `ln -s ../../synced/TopWork.json` makes it.
        const QString synced = m_tmp.filePath(QStringLiteral("synced"));
        QVERIFY(QDir().mkpath(synced));
        const QString target = synced + QStringLiteral("/TopWork.json");
        writeAll(target, R"({"a":1})");
        const auto mode = QFile::ReadOwner | QFile::WriteOwner;
        // Narrow permissions are set before the store opens, so a rewrite that created the file
        // anew with default ones would show.
        QVERIFY(QFile::setPermissions(target, mode));
        // The link lies in "docsN/nested", so two steps up lead to the temporary root and from
        // there into "synced". Its target is relative to the link's folder, not to the working
        // folder.
        QVERIFY(QFile::link(QStringLiteral("../../synced/TopWork.json"), mainPath()));
        QVERIFY(QFileInfo(mainPath()).isSymLink());
        writeAll(backupPath(), R"({"a":1})");
        QVERIFY(QFile::setPermissions(backupPath(), mode));

        auto store = open();
        QCOMPARE(StoragePrefs(store).getInt(QStringLiteral("a")), qint64(1));
        // Opening alone rewrites nothing here, so a change is needed to put the link and the
        // permissions to the test.
        StoragePrefs(store).setInt(QStringLiteral("b"), 2);
        store->flush();

        // Renaming a new file over the link would leave a plain file here and the old text in the
        // target.
        QVERIFY(QFileInfo(mainPath()).isSymLink());
        QCOMPARE(readAll(target), QByteArray(R"({"a":1,"b":2})"));
        QCOMPARE(readAll(backupPath()), QByteArray(R"({"a":1,"b":2})"));
        // Owner, group and others only: the "user" bits repeat the owner's for the test's user.
        QCOMPARE(QFile::permissions(target) & 0xF0FF, mode);
        QCOMPARE(QFile::permissions(backupPath()) & 0xF0FF, mode);
        // The rewrite must leave no temporary file in the linked folder either.
        QCOMPARE(QDir(synced).entryList(QDir::Files), QStringList{QStringLiteral("TopWork.json")});
    }

    // A damaged file behind a link is repaired through the link as well.
    void damagedLinkedFileIsRepairedThroughTheLink() {
        QVERIFY(QDir().mkpath(m_dir));
        const QString target = m_tmp.filePath(QStringLiteral("elsewhere.json"));
        writeAll(target, "{,");
        // A link can be made only under a free name.
        QFile::remove(mainPath());
        QVERIFY(QFile::link(target, mainPath()));
        writeAll(backupPath(), R"({"a":1})");
        auto store = open();
        QVERIFY(QFileInfo(mainPath()).isSymLink());
        QCOMPARE(readAll(target), QByteArray(R"({"a":1})"));
        // With an empty list value(0) gives a default entry, so a missing copy fails the
        // comparison instead of reading past the end.
        QCOMPARE(readAll(StoragePrefs(store).damagedFiles().value(0).copy), QByteArray("{,"));
    }

    // A store file or backup that is a pipe, a device, a socket or a folder, itself or behind a
    // link, is neither read (a pipe would hang the start) nor replaced by a plain file: opening
    // fails and everything stays as it was.
    void notAFileStopsOpening_data() {
        QTest::addColumn<bool>("backup");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QByteArray>("other");

        const QByteArray good = R"({"a":1})";
        for (const char* kind : {"pipe", "device", "socket", "folder"}) {
            for (const bool linked : {false, true}) {
                const char* how = linked ? "linked " : "";
                // The good backup is there to tempt the store: it must not be used to replace
                // something that is not a file.
                QTest::addRow("main is a %s%s, good backup", how, kind)
                    << false << QString::fromLatin1(kind) << linked << good;
                // The main file needs a repair here, which would have to write over the backup.
                QTest::addRow("backup is a %s%s, damaged main", how, kind)
                    << true << QString::fromLatin1(kind) << linked << QByteArray("garbage");
            }
        }
    }
    void notAFileStopsOpening() {
        QFETCH(bool, backup);
        QFETCH(QString, kind);
        QFETCH(bool, linked);
        QFETCH(QByteArray, other);
        QVERIFY(QDir().mkpath(m_dir));
        const QString path = backup ? backupPath() : mainPath();
        // A socket's name is short; the target of a link lives beside the test's folder.
        const QString target = linked ? m_tmp.filePath(QStringLiteral("link") + testRun()) : path;
        if (!makeNotAFile(target, kind))
            QSKIP("this user cannot make such a file here");
        if (linked)
            QVERIFY(QFile::link(target, path));
        writeAll(backup ? mainPath() : backupPath(), other);

        // The second round shows that the failed start left nothing behind that would let the next
        // one succeed.
        for (int round = 0; round < 2; ++round) {
            QVERIFY_THROWS_EXCEPTION(StorageError, open());
            QCOMPARE(kindOf(target), kind);
            QCOMPARE(QFileInfo(path).isSymLink(), linked);
            QCOMPARE(readAll(backup ? mainPath() : backupPath()), other);
            // Nothing was set aside either: the next start finds everything as it was.
            QCOMPARE(QDir(m_dir).entryList({QStringLiteral("TopWork unreadable*")}), QStringList());
        }
        // Removes the link, or the thing itself when it is not linked.
        QFile::remove(path);
        QFile::remove(target);
        // QFile::remove does not delete folders, so the folder rows need this step.
        QDir(target).removeRecursively();
    }

    // A rewrite never replaces what is not a file with a file: the backup that turned into a
    // link to a pipe or a device stays that, while the main file takes the change.
    void rewriteLeavesWhatIsNotAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << QStringLiteral("pipe");
        QTest::newRow("device") << QStringLiteral("device");
        QTest::newRow("socket") << QStringLiteral("socket");
    }
    void rewriteLeavesWhatIsNotAFile() {
        QFETCH(QString, kind);
        // Opened while both files are ordinary ones: the backup changes its nature under a running
        // store, so the check made at opening cannot catch it.
        auto store = open();
        const QString target = m_tmp.filePath(QStringLiteral("link") + testRun());
        if (!makeNotAFile(target, kind))
            QSKIP("this user cannot make such a file here");
        QVERIFY(QFile::remove(backupPath()));
        QVERIFY(QFile::link(target, backupPath()));

        StoragePrefs(store).setInt(QStringLiteral("a"), 1);
        store->flush();
        QCOMPARE(readAll(mainPath()), QByteArray(R"({"a":1})"));
        QCOMPARE(kindOf(target), kind);
        QVERIFY(QFileInfo(backupPath()).isSymLink());
        // The temporary file of a rewrite through the link would lie beside the target, so its
        // absence shows that none was left there.
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".tmp")));
        QFile::remove(target);
    }
#endif

    // A repair that cannot write both files writes neither: the damaged main file stays, and the
    // next start finds the same damage again instead of an empty store.
    void failedRepairChangesNothing_data() {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("backup is a folder") << QStringLiteral("TopWork.bak");
        QTest::newRow("backup's rewrite cannot be made") << QStringLiteral("TopWork.bak.tmp");
    }
    void failedRepairChangesNothing() {
        QFETCH(QString, blocked);
        // The folder "inside" keeps the blocking folder from being empty, so it cannot be cleared
        // away by a simple removal or replaced by a rename.
        QVERIFY(QDir().mkpath(m_dir + QLatin1Char('/') + blocked + QStringLiteral("/inside")));
        writeAll(mainPath(), "garbage");
        for (int round = 0; round < 2; ++round) {
            QVERIFY_THROWS_EXCEPTION(StorageError, open());
            QCOMPARE(readAll(mainPath()), QByteArray("garbage"));
            // The main file's rewrite must not be left lying about when the backup's cannot be
            // made.
            QVERIFY(!QFileInfo::exists(mainPath() + QStringLiteral(".tmp")));
        }
    }

    void unreadableMainFileStopsOpening() {
        // A main "file" that cannot be read is not damaged content: opening must fail rather
        // than start empty and later overwrite what is there.
        QVERIFY(QDir().mkpath(mainPath()));
        writeAll(backupPath(), R"({"a":1})");
        QVERIFY_THROWS_EXCEPTION(StorageError, open());
        // The backup is good, yet it is neither taken over nor touched, because the state of the
        // main file is unknown.
        QCOMPARE(readAll(backupPath()), QByteArray(R"({"a":1})"));
    }

    void noDocumentsLocation_data() {
        QTest::addColumn<bool>("none");
        QTest::newRow("no location") << true;
        QTest::newRow("empty location") << false;
    }
    void noDocumentsLocation() {
        QFETCH(bool, none);
        // Covers both ways of having no place: no value at all and an empty path. The two must end
        // in the same error, since an empty path would otherwise lead to the root or the working
        // folder.
        const auto locator = [none]() -> std::optional<QString> {
            if (none)
                return std::nullopt;
            return QString();
        };
        try {
            StorageProviderPrefs(locator).provide();
            QFAIL("no exception");
        } catch (const StorageError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Unable to get application documents directory"));
        }
    }

    // The documents folder read from the settings of xdg-user-dir is the folder the program
    // itself prints, or is left to the program when only its shell would read the setting alike.
    // A documents folder named relative to nothing would follow the folder the program starts
    // from: the store stays in an absolute place whatever the settings say.
    void documentsFolderIsNeverRelative_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QByteArray>("userDirs");
        // An empty settings text means that no settings file is made, so the environment variable
        // alone decides.
        QTest::newRow("environment") << QStringLiteral("Documents") << QByteArray();
        QTest::newRow("environment, dotted") << QStringLiteral("./docs") << QByteArray();
        QTest::newRow("settings file") << QString() << QByteArray("XDG_DOCUMENTS_DIR=\"docs\"\n");
    }
    void documentsFolderIsNeverRelative() {
#if defined(Q_OS_LINUX)
        QFETCH(QString, environment);
        QFETCH(QByteArray, userDirs);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // qgetenv gives a null array for a variable that is not set, which lets the guard tell
        // "unset" from "set to nothing" for the two XDG variables.
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const QByteArray oldDocuments = qgetenv("XDG_DOCUMENTS_DIR");
        // Runs on each way out, failed checks included, so the tests that follow see the real
        // environment again.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
            oldDocuments.isNull() ? qunsetenv("XDG_DOCUMENTS_DIR")
                                  : qputenv("XDG_DOCUMENTS_DIR", oldDocuments);
        });
        // Points the lookup at an empty home, so the settings of the machine running the test play
        // no part.
        qputenv("HOME", QFile::encodeName(home.path()));
        // Without this variable the settings are looked for in .config below HOME, which is where
        // the file is written further down.
        qunsetenv("XDG_CONFIG_HOME");
        if (environment.isEmpty())
            qunsetenv("XDG_DOCUMENTS_DIR");
        else
            qputenv("XDG_DOCUMENTS_DIR", environment.toUtf8());
        if (!userDirs.isEmpty()) {
            QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".config")));
            QFile file(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(userDirs);
        }
        // Takes no arguments: it reads the environment of this process, which is why the variables
        // above are really changed.
        const std::optional<QString> folder = StorageProviderPrefs::documentsFolder();
        QVERIFY(folder);
        QVERIFY2(QDir::isAbsolutePath(*folder), qPrintable(*folder));
#else
        QSKIP("the settings read here are those of Linux desktops");
#endif
    }

    void documentsFolderAsTheProgramPrintsIt_data() {
        // Each row gives the settings and the folder expected for them. Where the answer is
        // "<ask>", the reader gives none and the program has to be run.
        QTest::addColumn<QByteArray>("userDirs"); // "<none>": no settings file
        QTest::addColumn<QString>("environment"); // XDG_DOCUMENTS_DIR, "<unset>" for none
        QTest::addColumn<QString>("expected");    // under HOME=/home/ann; "<ask>" for none
        const QByteArray none = "<none>";
        const QString unset = QStringLiteral("<unset>");
        const QString ask = QStringLiteral("<ask>");
        const QByteArray usual = "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                 "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n";
        QTest::newRow("nothing: home") << none << unset << QStringLiteral("/home/ann");
        QTest::newRow("environment only") << none << QStringLiteral("/data/docs") << QStringLiteral("/data/docs");
        // The usual file names $HOME/Documents, which becomes /home/ann/Documents and wins over
        // the variable.
        QTest::newRow("file over environment") << usual << QStringLiteral("/data/docs")
                                               << QStringLiteral("/home/ann/Documents");
        QTest::newRow("file without the key") << QByteArray("XDG_MUSIC_DIR=\"$HOME/Music\"\n")
                                              << QStringLiteral("/data/docs") << QStringLiteral("/data/docs");
        QTest::newRow("absolute path") << QByteArray("XDG_DOCUMENTS_DIR=\"/srv/ann docs\"") << unset
                                       << QStringLiteral("/srv/ann docs");
        // The usual file already sets Documents; the line appended after it replaces that with
        // Docs, as a shell reading the file from top to bottom would.
        QTest::newRow("last one wins") << usual + "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n" << unset
                                       << QStringLiteral("/home/ann/Docs");
        // An empty entry is still an entry: the result is the home folder and not the /x of the
        // environment.
        QTest::newRow("empty: home") << QByteArray("XDG_DOCUMENTS_DIR=\"\"\n") << QStringLiteral("/x")
                                     << QStringLiteral("/home/ann");
        QTest::newRow("just home") << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME\"\n") << unset
                                   << QStringLiteral("/home/ann");
        QTest::newRow("Cyrillic") << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n") << unset
                                  << QStringLiteral("/home/ann/Документы");
        QTest::newRow("commented out") << QByteArray("#XDG_DOCUMENTS_DIR=\"/nope\"\n") << unset
                                       << QStringLiteral("/home/ann");
        QTest::newRow("unquoted") << QByteArray("XDG_DOCUMENTS_DIR=$HOME/Documents\n") << unset << ask;
        QTest::newRow("relative") << QByteArray("XDG_DOCUMENTS_DIR=\"Documents\"\n") << unset << ask;
        // Only a shell can tell what this command prints, so the reader must not take the text as
        // a path.
        QTest::newRow("command") << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/$(id -un)\"\n") << unset << ask;
        QTest::newRow("other variable") << QByteArray("XDG_DOCUMENTS_DIR=\"$XDG_DATA_HOME/d\"\n") << unset << ask;
        QTest::newRow("exported") << QByteArray("export XDG_DOCUMENTS_DIR=\"/srv\"\n") << unset << ask;
        // A shell that expands the value without quotes splits it into words and joins them with
        // one space, so the printed path could differ from the one in the file. The same goes for
        // tabs and for blanks at either end.
        QTest::newRow("two spaces") << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/My  Docs\"\n") << unset << ask;
        // Depends on which names exist on the disk, so the setting alone does not give the answer.
        QTest::newRow("glob") << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Doc*\"\n") << unset << ask;
        QTest::newRow("environment with a tab") << none << QStringLiteral("/a\tb") << ask;
        QTest::newRow("environment with a return") << none << QStringLiteral("/a\rb") << ask;
        QTest::newRow("space at the end") << none << QStringLiteral("/data/docs ") << ask;
        QTest::newRow("space at the start") << none << QStringLiteral(" /data/docs") << ask;
        QTest::newRow("tilde") << none << QStringLiteral("/home/~ann") << ask;
        QTest::newRow("backslash") << none << QStringLiteral("/a\\b") << ask;
        QTest::newRow("quote") << none << QStringLiteral("/ann's docs") << ask;
        QTest::newRow("brackets") << none << QStringLiteral("/docs[1]") << ask;
    }

    void documentsFolderAsTheProgramPrintsIt() {
        QFETCH(QByteArray, userDirs);
        QFETCH(QString, environment);
        QFETCH(QString, expected);
        // Starts out empty, so nothing from the real environment can slip into the result.
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), QStringLiteral("/home/ann"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        if (environment != QLatin1String("<unset>"))
            env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), environment);
        const bool hasFile = userDirs != "<none>";
        // No value means that there is no settings file, which is not the same as a file with
        // nothing in it.
        const std::optional<QString> read =
            StorageProviderPrefs::xdgDocumentsDir(env, hasFile ? std::optional(userDirs) : std::nullopt);
        QCOMPARE(read.value_or(QStringLiteral("<ask>")), expected);
        // Without an answer there is nothing to compare with the program.
        if (!read)
            return;

        // The program, run on the same settings, prints the same folder.
        const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-user-dir"));
        if (program.isEmpty())
            QSKIP("xdg-user-dir is not installed");
        QTemporaryDir config;
        if (hasFile)
            writeAll(config.filePath(QStringLiteral("user-dirs.dirs")), userDirs);
        // Added after the reader was called, so it serves the program alone. Where the row has no
        // file, the folder is empty and the program finds no settings.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        // The program's environment is otherwise bare, and it may need other tools to be found.
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, {QStringLiteral("DOCUMENTS")});
        QVERIFY(process.waitForFinished(10000));
        // Keeps the first line of the output, without its newline.
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0), *read);
    }

    void writtenText() {
        auto store = open();
        StoragePrefs storage(store);
        storage.setDouble(QStringLiteral("fraction"), 1.0);
        storage.setInt(QStringLiteral("count"), 3);
        // The text is itself JSON with escaped quotes inside a name, so the store has to escape
        // the quotes and the backslashes once more.
        const QString habits = QStringLiteral("[{\"name\":\"Бег \\\"утром\\\"\"}]");
        storage.setString(QStringLiteral("habits"), habits);
        storage.setBool(QStringLiteral("dark"), false);
        storage.setDouble(QStringLiteral("half"), 0.5);
        storage.setInt(QStringLiteral("count"), 4); // keeps its first place
        store->flush();

        // The habits text is held as an ordinary, escaped JSON string.
        const QByteArray expected = QStringLiteral("{\"fraction\":1.0,\"count\":4,"
                                                   "\"habits\":\"[{\\\"name\\\":\\\"Бег \\\\\\\"утром\\\\\\\"\\\"}]\","
                                                   "\"dark\":false,\"half\":0.5}")
                                        .toUtf8();
        // The expected text shows the order of first writes: "count" stays second although it was
        // written again after "habits" and "dark".
        QCOMPARE(readAll(mainPath()), expected);
        QCOMPARE(readAll(backupPath()), expected);
        QVERIFY(!readAll(mainPath()).startsWith("\xEF\xBB\xBF"));

        // Reopened, every value comes back with its kind: 1.0 stays a double.
        store.reset();
        StoragePrefs reopened(open());
        QCOMPARE(reopened.getDouble(QStringLiteral("fraction")), 1.0);
        // Had the file held a bare 1, the value would have come back as an integer.
        QVERIFY(!reopened.getInt(QStringLiteral("fraction")));
        QCOMPARE(reopened.getInt(QStringLiteral("count")), qint64(4));
        QCOMPARE(reopened.getString(QStringLiteral("habits")), habits);
        QCOMPARE(reopened.getBool(QStringLiteral("dark")), false);
    }

    // The store's own writer gives exactly the library's text, escapes and repairs included, so
    // files written before and after it was introduced read and compare alike.
    void storeTextIsTheLibrarysText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("plain") << QByteArray("[{\"id\":1,\"name\":\"Run\"}]");
        QTest::newRow("escapes") << QByteArray("quote \" backslash \\ slash / \b\f\n\r\t end");
        QByteArray controls;
        // Starts at zero, so the text includes a zero byte, and ends at 0x1F; 0x7F is appended
        // below.
        for (char c = 0; c < 0x20; ++c)
            controls += c;
        controls += '\x7F';
        QTest::newRow("every control character") << controls;
        QTest::newRow("Cyrillic and emoji") << QByteArray("Бег утром \xF0\x9F\x8F\x83 \xE2\x82\xAC");
        // The literal is split because b is a hexadecimal digit and would otherwise become part of
        // the escape.
        QTest::newRow("stray byte") << QByteArray("a\xFF" "b");
        // 0xD0 opens a two-byte sequence, and the text ends before the second byte.
        QTest::newRow("cut sequence at end") << QByteArray("ab\xD0");
        QTest::newRow("cut sequence inside") << QByteArray("a\xE2\x82" "b\"");
        // These encode U+0000 in two and in three bytes; UTF-8 allows only the shortest form.
        QTest::newRow("overlong") << QByteArray("\xC0\x80 \xE0\x80\x80");
        // The bytes decode to U+D800, a surrogate, which has no place in UTF-8.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80");
        // The bytes decode to U+110000, one past the last code point.
        QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
        QTest::newRow("lone continuation") << QByteArray("\x80\xBF");
    }

    void storeTextIsTheLibrarysText() {
        QFETCH(QByteArray, text);
        // A std::string carries its length, so zero bytes inside the text are kept.
        const std::string value = text.toStdString();
        Json map = Json::object();
        map["habits"] = value;
        map[value] = 1.0; // keys are escaped alike
        map["count"] = 4;
        // Above the signed range, so it checks that unsigned numbers are written as such.
        map["big"] = std::numeric_limits<std::uint64_t>::max();
        map["dark"] = false;
        map["nothing"] = nullptr;
        map["list"] = Json::array({1, "two\n", Json::object({{"k", "\xFF"}})});
        // The replace handler puts U+FFFD where bytes are not valid UTF-8; the library's default
        // would throw on those rows instead.
        QCOMPARE(QByteArray::fromStdString(storeMapText(map)),
                 QByteArray::fromStdString(map.dump(-1, ' ', false, Json::error_handler_t::replace)));
        // A bare string has to work as well, not just an object.
        QCOMPARE(storeMapText(Json(value)), Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
    }

    void storeTextOfRandomBytesIsTheLibrarysText() {
        // The seed is fixed and the generator's sequence is defined by the standard, so each run
        // tests the same texts.
        std::mt19937 random(20261216);
        // Mostly plain characters, with every kind of byte mixed in.
        const std::string alphabet = std::string("ab\"\\\n\x01\x1F\x7F") + "\xC2\xA9\xD0\xB1\xE2\x82\xAC" +
                                     "\xED\xA0\xF0\x9F\x98\x80\xF4\x90\xFF\xC0\x80\xBF";
        for (int round = 0; round < 2000; ++round) {
            std::string value;
            // Lengths run from 0 to 39, short enough that broken sequences often fall at the very
            // end of a text.
            const int length = int(random() % 40);
            for (int i = 0; i < length; ++i)
                value += alphabet[random() % alphabet.size()];
            const Json map = {{"habits", value}};
            const std::string expected = map.dump(-1, ' ', false, Json::error_handler_t::replace);
            // A failing text may hold bytes that cannot be printed, so it is shown in hexadecimal.
            QVERIFY2(storeMapText(map) == expected, QByteArray::fromStdString(value).toHex().constData());
        }
    }

    void burstOfWritesIsOneRewrite() {
        auto store = open();
        // Opening has already written the files once, so the counts below are relative to this
        // one.
        const int before = store->rewriteCount();
        StoragePrefs storage(store);
        for (int i = 0; i < 10; ++i)
            storage.setInt(QStringLiteral("k%1").arg(i), i);
        // Reads see the writes at once; the files follow on the event loop.
        QCOMPARE(storage.getInt(QStringLiteral("k9")), qint64(9));
        // No event has been processed since the writes, so the files still hold what opening
        // wrote.
        QCOMPARE(readAll(mainPath()), QByteArray("{}"));
        QTRY_COMPARE(store->rewriteCount(), before + 1);
        // Gives a second rewrite, if one were queued, the chance to run and be counted.
        QCoreApplication::processEvents();
        QCOMPARE(store->rewriteCount(), before + 1);
        const QByteArray all = R"({"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9})";
        QCOMPARE(readAll(mainPath()), all);
        QCOMPARE(readAll(backupPath()), all);
    }

    void laterWritesFollowInOrder() {
        auto store = open();
        StoragePrefs storage(store);
        storage.setInt(QStringLiteral("a"), 1);
        // Waits for the first rewrite to leave the queue, so the writes below start a new one
        // instead of joining it.
        QTRY_VERIFY(!store->isRewritePending());
        storage.setInt(QStringLiteral("a"), 2);
        storage.remove(QStringLiteral("a"));
        storage.setInt(QStringLiteral("b"), 3);
        // The event loop hands the texts to the writer in order (a text superseded before its
        // turn may be skipped); both files end with the last one.
        QTRY_COMPARE(readAll(backupPath()), QByteArray(R"({"b":3})"));
        // Needs no wait of its own: the backup is written after the main file, so once the backup
        // has the text the main file has it too.
        QCOMPARE(readAll(mainPath()), QByteArray(R"({"b":3})"));
    }

    void failedRewriteIsRepairedByTheNext() {
        auto store = open();
        StoragePrefs storage(store);
        storage.setInt(QStringLiteral("a"), 1);
        store->flush();
        // Something takes the main file's place: the rewrite fails without telling the writer.
        QVERIFY(QFile::remove(mainPath()));
        // A folder under the main file's name cannot be replaced by a file.
        QVERIFY(QDir().mkpath(mainPath()));
        storage.setInt(QStringLiteral("b"), 2);
        store->flush();
        QCOMPARE(storage.getInt(QStringLiteral("b")), qint64(2));
        // The backup is left alone when the main file could not be written, so one file still
        // holds the last text that was saved in full.
        QCOMPARE(readAll(backupPath()), QByteArray(R"({"a":1})"));

        QVERIFY(QDir(mainPath()).removeRecursively());
        storage.setInt(QStringLiteral("c"), 3);
        store->flush();
        // Each rewrite writes the whole map, so the missed "b" arrives together with "c".
        QCOMPARE(readAll(mainPath()), QByteArray(R"({"a":1,"b":2,"c":3})"));
        QCOMPARE(readAll(backupPath()), QByteArray(R"({"a":1,"b":2,"c":3})"));
    }

    // Something the writer cannot remove takes the place of the main file's temporary file, as a
    // folder that refuses new files would (and this works for root too): the rewrites fail
    // until it goes.
    void failedRewriteIsToldOnceAndRetriedAlone() {
        auto store = open();
        StoragePrefs storage(store);
        storage.setInt(QStringLiteral("a"), 1);
        QVERIFY(store->flush());
        QVERIFY(!storage.saveError());
        const QString blocker = mainPath() + QStringLiteral(".tmp");
        // The entry inside keeps the folder from being removed as a leftover temporary file would
        // be.
        QVERIFY(QDir().mkpath(blocker + QStringLiteral("/inside")));
        QSignalSpy status(store.get(), &PersistentStore::saveStatusChanged);
        int warnings = 0;
        // While installed, this handler takes the place of the former one and passes nothing on,
        // so messages of other kinds are not shown.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type == QtWarningMsg && message.startsWith(QLatin1String("Unable to save")))
                    ++*countedWarnings();
            });
        *countedWarnings() = 0;
        // Puts the former handler back even if a check below ends the test early.
        const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });

        // Each change tries again, but the user and the log hear of the failure once.
        for (int i = 0; i < 5; ++i) {
            storage.setInt(QStringLiteral("b"), i);
            // Lets the queued rewrite run and fail first; the flush after it then makes an attempt
            // of its own.
            QTRY_VERIFY(!store->isRewritePending());
            QVERIFY(!store->flush());
        }
        QVERIFY(storage.saveError());
        // It names the file that could not be written.
        QVERIFY2(storage.saveError()->contains(blocker), qPrintable(*storage.saveError()));
        // The signal marks a change of state, from saved to failing, and not each failed attempt.
        QCOMPARE(status.size(), 1);
        QCOMPARE(*countedWarnings(), 1);
        warnings = *countedWarnings();
        QCOMPARE(readAll(mainPath()), QByteArray(R"({"a":1})"));
        // Reads come from memory and show the latest change although no file has it yet.
        QCOMPARE(storage.getInt(QStringLiteral("b")), qint64(4));

        // The folder is writable again: with no further change the store catches up by itself.
        QVERIFY(QDir(blocker).removeRecursively());
        // The wait runs the event loop, on which the store's own retry happens; the long limit
        // allows for the pause before that retry.
        QTRY_COMPARE_WITH_TIMEOUT(readAll(mainPath()), QByteArray(R"({"a":1,"b":4})"), 10000);
        QCOMPARE(readAll(backupPath()), QByteArray(R"({"a":1,"b":4})"));
        // Waited for separately, as the error may be cleared a moment after the files are written.
        QTRY_VERIFY(!storage.saveError());
        // The second signal tells that saving works again.
        QCOMPARE(status.size(), 2);
        QCOMPARE(*countedWarnings(), warnings);
    }

    void flushTriesAFailedRewriteAgain() {
        auto store = open();
        StoragePrefs storage(store);
        const QString blocker = mainPath() + QStringLiteral(".tmp");
        QVERIFY(QDir().mkpath(blocker + QStringLiteral("/inside")));
        // Announces the warning in advance; the test fails if it does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unable to save")));
        storage.setString(QStringLiteral("name"), QStringLiteral("kept"));
        QVERIFY(!store->flush());
        QCOMPARE(readAll(mainPath()), QByteArray("{}"));
        // Made writable again just before the program ends: the quit's flush saves what the
        // failed rewrite missed, though nothing was written since.
        QVERIFY(QDir(blocker).removeRecursively());
        // Nothing has changed since the failure, so the flush must remember that the last text
        // never reached the files.
        QVERIFY(store->flush());
        QVERIFY(!storage.saveError());
        QCOMPARE(readAll(mainPath()), QByteArray(R"({"name":"kept"})"));
        QCOMPARE(readAll(backupPath()), QByteArray(R"({"name":"kept"})"));
    }

    void removedFolderIsRecreated() {
        auto store = open();
        StoragePrefs storage(store);
        // Takes away both files and their folder under the open store; the next rewrite has to
        // make the folder again before it can write.
        QVERIFY(QDir(m_dir).removeRecursively());
        storage.setString(QStringLiteral("name"), QStringLiteral("kept"));
        store->flush();
        QCOMPARE(readAll(mainPath()), QByteArray(R"({"name":"kept"})"));
    }

    void pendingRewriteIsWrittenOnDestruction() {
        auto store = open();
        // The wrapper is a temporary and gone after this statement, so the reset below drops the
        // last reference and runs the store's destructor. No event loop runs in between, which
        // leaves the writing to the destructor.
        StoragePrefs(store).setInt(QStringLiteral("late"), 1);
        store.reset();
        QCOMPARE(readAll(mainPath()), QByteArray(R"({"late":1})"));
    }
};

QTEST_GUILESS_MAIN(TestStoreFile)
#include "tst_storefile.moc"
