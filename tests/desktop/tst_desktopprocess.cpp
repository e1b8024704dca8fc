// The real program as a child process in a temporary home: one running copy, the command line
// through that copy and without it, and the store lock.
#include "domain/repo.h"
#include "domain/storageprefs.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The child process goes by the system clock, so the seeded habits have to be dated from the real
// day and not from a fixed one.
GDate realToday() {
    const QDate now = QDate::currentDate();
    return GDate(now.year(), now.month(), now.day());
}

// The defaults describe a run that gave no result: run() leaves -1 when the program did not start
// or finish in time and sets -2 when it crashed. Neither equals an exit code the tests expect, so
// both fail the comparison.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A home of its own: documents, configuration and runtime folders, nothing of the real user's.
class Home {
public:
    // The runtime folder is open to its owner alone, as the XDG rules demand of it; Qt checks
    // these permissions before it uses the folder. The configuration folder is not made here, so
    // it exists only once the program creates it.
    Home() {
        QDir(m_dir.path()).mkpath(QStringLiteral("Documents"));
        QDir(m_dir.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner);
    }
    QString documents() const { return m_dir.filePath(QStringLiteral("Documents")); }
    QString runtime() const { return m_dir.filePath(QStringLiteral("runtime")); }
    QString config() const { return m_dir.filePath(QStringLiteral("config")); }
    QString storePath() const { return documents() + QStringLiteral("/TopWork.json"); }

    // With `window` the toolkit draws offscreen; without it there is no display at all.
    QProcessEnvironment environment(bool window) const {
        // The test's own environment is the base, so that search paths survive. The display
        // variables are then taken out, which keeps a child from opening a window on the real
        // desktop, and the folders are pointed into the temporary home.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), documents());
        if (window)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    void seed(const QList<Habit>& habits) const {
        // The habits are written through the same storage classes that the tests read them back
        // with. The flush matters: the child reads the file, so the data must be on disk before
        // this returns.
        auto storage = std::make_shared<StoragePrefs>(
            PersistentStore::open(documents(), QStringLiteral("TopWork")));
        Repo(storage).saveHabits(habits);
        storage->setInt(StorageKeys::habitsVersion, 4);
        storage->store().flush();
    }
    // Opens the store afresh on each call, so it sees what another process has written since. An
    // unknown id gives {-1}, which cannot be mistaken for a habit with no progress, {}.
    QList<int> storedProgress(qint64 id) const {
        auto storage = std::make_shared<StoragePrefs>(
            PersistentStore::open(documents(), QStringLiteral("TopWork")));
        for (const Habit& habit : Repo(storage).getHabits())
            if (habit.id() == id)
                return habit.progress();
        return {QList<int>{-1}};
    }
    // Taken before and after a refused request to show that not one byte changed. A store that
    // cannot be opened gives an empty array, which differs from any seeded content.
    QByteArray storeBytes() const {
        QFile file(storePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // `runAs`: a command that starts the program in its turn (another user's).
    Run run(const QStringList& arguments, bool window = false,
            const QStringList& runAs = {}) const {
        QProcess process;
        process.setProcessEnvironment(environment(window));
        // With a `runAs` command its first element is the program to start and the rest its
        // arguments, followed by the binary and the binary's own arguments.
        if (runAs.isEmpty())
            process.start(QStringLiteral(TOPWORK_BINARY), arguments);
        else
            process.start(runAs.first(),
                          runAs.mid(1) + QStringList{QStringLiteral(TOPWORK_BINARY)} + arguments);
        Run result;
        // A program that hangs is killed after 20 seconds and waited for, so that no child
        // outlives the call. The result then stays at its defaults, without output.
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        // exitCode() means nothing after a crash, so the crash gets a value of its own.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    // The running copy listens once its socket appears.
    bool waitForSocket(int timeoutMs) const {
        // Looks every 20 ms until the time is up. A new iterator is needed in each round, and
        // QDir::System as well: without that filter Qt leaves sockets out of the listing.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            QDirIterator it(runtime(), {QStringLiteral("topwork-*.socket")}, QDir::System);
            if (it.hasNext())
                return true;
            QTest::qWait(20);
        }
        return false;
    }

#ifdef Q_OS_UNIX
    // Hands the whole home to the user `uid`.
    bool giveTo(uid_t uid) const {
        // The iterator below yields the folder's contents but not the folder itself, so this one
        // is handed over first. `uid` serves as the group too. Changing owners takes root's
        // rights.
        if (::chown(QFile::encodeName(m_dir.path()).constData(), uid, uid) != 0)
            return false;
        QDirIterator it(m_dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System |
                                          QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        // lchown changes a symbolic link itself and not its target, which might lie outside the
        // home. The first failure ends the walk, with the earlier entries already handed over.
        while (it.hasNext())
            if (::lchown(QFile::encodeName(it.next()).constData(), uid, uid) != 0)
                return false;
        return true;
    }
#endif

private:
    // Deletes the folder when the Home goes. The tests declare their Home before any QProcess, so
    // the processes are destroyed first and the folder is not removed under them.
    QTemporaryDir m_dir;
};

// The habit starts two days ago, so progress holds that day, yesterday and today in this order.
// With {1, 1} today is still open, and tracking it once gives {1, 1, 1}.
Habit onceADay(qint64 id, const QList<int>& progress) {
    return Habit(HabitFields{.id = id,
                             .name = QStringLiteral("Habit %1").arg(id),
                             .start = realToday().subtractDays(2),
                             .progress = progress,
                             .period = HabitPeriodSeveralInDays(1, 1),
                             .letters = QStringLiteral("TOPWORK")});
}

} // namespace

// Each test builds a Home, usually seeds its store, starts the real binary there and judges it by
// exit code, output and the store's content. The codes checked are 0 for done, 1 for a refused
// command line or an unknown habit, and 2 for a store that cannot be used or saved. No state is
// shared between tests, so they can run in any order.
class TestDesktopProcess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void helpAndRefusedCommandLines() {
        Home home;
        const Run help = home.run({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains("--list-json") && help.out.contains("--track ID"));
        // An id that is no number is refused before the store is touched: after this run and the
        // help above there is still no store file.
        const Run bad = home.run({QStringLiteral("--track"), QStringLiteral("soon")});
        QCOMPARE(bad.exitCode, 1);
        QVERIFY(bad.err.contains("not a habit id"));
        QVERIFY(!QFile::exists(home.storePath()));
    }

    // Each row names the text the error must contain. The dash rows spell out the whole message
    // with its line end, because a bare "-" or "--" also occurs in the hint about --help and would
    // match any error.
    void unknownArgumentsAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("refused");
        QTest::newRow("ours misspelt") << QStringList{"--LIST-JSON"} << QByteArray("--LIST-JSON");
        QTest::newRow("a dash") << QStringList{"-"} << QByteArray("unknown option: -\n");
        QTest::newRow("two dashes") << QStringList{"--"} << QByteArray("unknown option: --\n");
        QTest::newRow("a file") << QStringList{"notes.txt"} << QByteArray("notes.txt");
        // The toolkit takes its option together with the value, so only the third argument is left
        // to complain about.
        QTest::newRow("after the toolkit's")
            << QStringList{"-platform", "offscreen", "--lsit-json"} << QByteArray("--lsit-json");
    }
    void unknownArgumentsAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, refused);
        Home home;
        home.seed({onceADay(1, {1, 1})});
        const QByteArray before = home.storeBytes();
        // Run with a display at hand, so that exit code 1 can only come from the arguments and not
        // from a window that failed to open.
        const Run run = home.run(arguments, true);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(refused) && run.err.contains("Try 'topwork --help'."), run.err);
        QCOMPARE(home.storeBytes(), before);
        // A refused start must leave no lock behind either, or the next start would have to deal
        // with it.
        QVERIFY(!QFile::exists(home.documents() + QStringLiteral("/TopWork.lock")));
    }

    void withoutARunningCopyTheStoreChanges() {
        Home home;
        home.seed({onceADay(1, {1, 1}), onceADay(2, {})});
        // No display at all: the requests need none.
        const Run list = home.run({QStringLiteral("--list-json")});
        QCOMPARE(list.exitCode, 0);
        // Compares the beginning of the output literally, so the order of the fields and the
        // absence of spaces are part of what is checked.
        QVERIFY2(list.out.startsWith("{\"habits\":[{\"id\":1,\"name\":\"Habit 1\",\"colorInt\":"),
                 list.out);
        // Nothing is done today yet, hence 0 of 1. The test with a running copy expects 1 in the
        // same field after tracking.
        QVERIFY(list.out.contains("\"openItemsInCurrentStep\":0,\"itemsInStep\":1}"));

        QCOMPARE(home.run({QStringLiteral("--track"), QStringLiteral("1")}).exitCode, 0);
        QCOMPARE(home.storedProgress(1), (QList<int>{1, 1, 1}));
        // Already full: done, and still one open step.
        QCOMPARE(home.run({QStringLiteral("--track=1")}).exitCode, 0);
        QCOMPARE(home.storedProgress(1), (QList<int>{1, 1, 1}));

        // An id nobody has is the caller's mistake and gives 1, not the 2 of a store problem, and
        // the store is not rewritten for it.
        const QByteArray before = home.storeBytes();
        const Run unknown = home.run({QStringLiteral("--track"), QStringLiteral("99")});
        QCOMPARE(unknown.exitCode, 1);
        QVERIFY2(unknown.err.contains("no habit with id 99"), unknown.err);
        QCOMPARE(home.storeBytes(), before);
    }

    void trackThatCannotBeSavedExitsTwo() {
        Home home;
        home.seed({onceADay(1, {1, 1})});
        const QByteArray before = home.storeBytes();
        // The store can be read but not replaced: its rewrite's temporary file cannot be made
        // (a folder holding something stands there, which stops root as well).
        const QString blocker = home.storePath() + QStringLiteral(".tmp");
        QVERIFY(QDir().mkpath(blocker + QStringLiteral("/inside")));
        const Run track = home.run({QStringLiteral("--track"), QStringLiteral("1")});
        QCOMPARE(track.exitCode, 2);
        QVERIFY2(track.err.contains("the change could not be saved"), track.err);
        QCOMPARE(home.storeBytes(), before);
        // Listing changes nothing, so it still answers.
        QCOMPARE(home.run({QStringLiteral("--list-json")}).exitCode, 0);

        // With the obstacle gone the same request succeeds, which shows that the failed one left
        // neither a lock nor a half-made change behind.
        QVERIFY(QDir(blocker).removeRecursively());
        QCOMPARE(home.run({QStringLiteral("--track"), QStringLiteral("1")}).exitCode, 0);
        QCOMPARE(home.storedProgress(1), (QList<int>{1, 1, 1}));
    }

#ifdef Q_OS_UNIX
    // A Documents folder that refuses new files: no lock can be made there, by this copy or any
    // other, so nothing waits for one; the store is read, and a change that cannot be saved
    // says so rather than blame another process.
    void readOnlyDocumentsFolder() {
        Home home;
        home.seed({onceADay(1, {1, 1})});
        const QByteArray before = home.storeBytes();
        QStringList runAs;
        if (::geteuid() == 0) {
            // Root writes anywhere: the program runs as a user the folder refuses.
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            // The temporary home belongs to root at this point, so it is handed over first;
            // otherwise the other user could not even enter it. Where setpriv is missing or the
            // handing over fails, the test is skipped.
            if (setpriv.isEmpty() || !home.giveTo(65534))
                QSKIP("a folder cannot refuse this user here");
            // The user id must be the one given to giveTo(). The extra groups are dropped so that
            // none of root's rights remain through them.
            runAs = {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                     QStringLiteral("--clear-groups")};
        }
        // Files in the folder can still be listed and opened, but none can be created, which rules
        // out both a lock and a temporary file for the rewrite.
        QVERIFY(QFile::setPermissions(home.documents(),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // A failed check returns from the function at once, so the permission is restored by a
        // guard. It runs before `home` is destroyed, whose folder could not be emptied without
        // write permission.
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(home.documents(), QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner);
        });
        QElapsedTimer clock;
        clock.start();
        const Run list = home.run({QStringLiteral("--list-json")}, false, runAs);
        QCOMPARE(list.exitCode, 0);
        QVERIFY2(list.out.contains("\"id\":1"), list.out);
        QVERIFY2(clock.elapsed() < 4000, "waited for a lock nobody can hold");
        const Run track = home.run({QStringLiteral("--track"), QStringLiteral("1")}, false, runAs);
        QCOMPARE(track.exitCode, 2);
        QVERIFY2(track.err.contains("the change could not be saved"), track.err);
        QVERIFY2(!track.err.contains("another process"), track.err);
        QCOMPARE(home.storeBytes(), before);
    }
#endif

    void unusableStoreExitsTwo() {
        Home home;
        // A regular file stands where the path needs a folder, so the documents folder below it
        // cannot be created, not even by root.
        QFile blocker(home.documents() + QStringLiteral("/file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Started by hand because run() builds its own environment and offers no way to change a
        // variable in it.
        QProcess process;
        QProcessEnvironment env = home.environment(false);
        env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"),
                   blocker.fileName() + QStringLiteral("/inside"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TOPWORK_BINARY), {QStringLiteral("--list-json")});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardError().contains("could not open its store"));
    }

    void lockHeldAndNobodyAnsweringChangesNothing() {
        Home home;
        home.seed({onceADay(1, {1, 1})});
        // This test process is alive, so its lock is not stale.
        QLockFile lock(home.documents() + QStringLiteral("/TopWork.lock"));
        QVERIFY(lock.tryLock(0));
        const QByteArray before = home.storeBytes();
        // No copy is listening in this home, so the request can neither be handed over nor take
        // the lock.
        const Run busy = home.run({QStringLiteral("--track"), QStringLiteral("1")});
        QCOMPARE(busy.exitCode, 2);
        QVERIFY2(busy.err.contains("another process is using the store"), busy.err);
        QCOMPARE(home.storeBytes(), before);
        // Releasing the lock is the only change before the second try, so the lock was what
        // stopped the first.
        lock.unlock();
        QCOMPARE(home.run({QStringLiteral("--track"), QStringLiteral("1")}).exitCode, 0);
    }

    // A lock file holds the process id, the program's name and the computer's name, one on each
    // line. The first row uses this computer's name, because a process id can only be looked up on
    // the machine it belongs to.
    void staleLockIsTakenOver_data() {
        QTest::addColumn<QByteArray>("content");
        // A lock whose holder no longer runs.
        QTest::newRow("dead process")
            << "999999999\ntopwork\n" + QSysInfo::machineHostName().toUtf8() + "\n";
        // Made, and then the power went.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbled") << QByteArray("\xff\x01 not a lock\n\n\n");
    }
    void staleLockIsTakenOver() {
        QFETCH(QByteArray, content);
        Home home;
        home.seed({onceADay(1, {1, 1})});
        QFile stale(home.documents() + QStringLiteral("/TopWork.lock"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(content);
        // setFileTime works on an open file only, so it comes before close().
        QVERIFY(stale.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                  QFileDevice::FileModificationTime));
        stale.close();
        const Run track = home.run({QStringLiteral("--track"), QStringLiteral("1")});
        QVERIFY2(track.exitCode == 0, track.err);
        QCOMPARE(home.storedProgress(1), (QList<int>{1, 1, 1}));
        // The request removes the lock it took over when it is done, so the file has to be written
        // anew for the window below.
        QVERIFY(!QFile::exists(stale.fileName()));
        // A window starts over such a lock as well.
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(content);
        QVERIFY(stale.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                  QFileDevice::FileModificationTime));
        stale.close();
        QProcess window;
        window.setProcessEnvironment(home.environment(true));
        window.start(QStringLiteral(TOPWORK_BINARY), {});
        QVERIFY(window.waitForStarted());
        // waitForStarted() only tells that the process exists. The socket shows that the copy got
        // past the lock and is ready.
        QVERIFY2(home.waitForSocket(20000), window.readAllStandardError());
        ::kill(pid_t(window.processId()), SIGTERM);
        // Exit code 0 after SIGTERM means that the program closes down in an orderly way; the
        // signal's default action would end it abnormally.
        QVERIFY(window.waitForFinished(10000));
        QCOMPARE(window.exitCode(), 0);
    }

    void lockOfAnotherComputerIsLeftAndNamed() {
        Home home;
        home.seed({onceADay(1, {1, 1})});
        // The documents folder is synced with a laptop where the program runs.
        const QString lockPath = home.documents() + QStringLiteral("/TopWork.lock");
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The third line names a computer other than this one, so whether process 4242 still runs
        // cannot be found out here. Even at an hour old the lock must therefore be respected.
        lock.write("4242\ntopwork\nother-laptop\n");
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
        lock.close();
        const QByteArray before = home.storeBytes();
        // Messages show paths in the platform's own form, so the expected name is converted the
        // same way.
        const QByteArray lockName = QDir::toNativeSeparators(lockPath).toUtf8();

        const Run track = home.run({QStringLiteral("--track"), QStringLiteral("1")});
        QCOMPARE(track.exitCode, 2);
        QVERIFY2(track.err.contains("on the computer \"other-laptop\"") &&
                     track.err.contains("nothing was changed") && track.err.contains(lockName),
                 track.err);
        QCOMPARE(home.storeBytes(), before);

        // A window start has to give up by itself too. If it stayed open, run() would kill it
        // after 20 seconds and report -1.
        const Run window = home.run({}, true);
        QCOMPARE(window.exitCode, 2);
        QVERIFY2(window.err.contains("Top Work could not start: ") &&
                     window.err.contains("on the computer \"other-laptop\"") &&
                     window.err.contains(lockName),
                 window.err);
        QCOMPARE(home.storeBytes(), before);
        // The lock must survive both attempts, since the other computer may still be using the
        // store.
        QVERIFY(QFile::exists(lockPath));
    }

    void oneRunningCopyServesEveryStart() {
        Home home;
        home.seed({onceADay(1, {1, 1}), onceADay(2, {1})});
        QProcess first;
        first.setProcessEnvironment(home.environment(true));
        // The toolkit's own options are the toolkit's.
        first.start(QStringLiteral(TOPWORK_BINARY),
                    {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                     QStringLiteral("--qwindowtitle"), QStringLiteral("Top Work"),
                     QStringLiteral("-style"), QStringLiteral("Material")});
        QVERIFY(first.waitForStarted());
        // The second start must not come before the first copy listens, or the two would race for
        // the role of the running copy.
        QVERIFY2(home.waitForSocket(20000), first.readAllStandardError());

        QElapsedTimer clock;
        clock.start();
        // Returning at all shows that no second window stayed open: the start found the first copy
        // through the shared runtime folder, handed over and ended.
        const Run second = home.run({}, true);
        QCOMPARE(second.exitCode, 0);
        // Handing over is quick; a full start with a window is not. Builds many times slower
        // than usual (sanitizers) widen the bound with TOPWORK_TIMING_SLACK.
        const int slack = std::max(1, qEnvironmentVariableIntValue("TOPWORK_TIMING_SLACK"));
        QVERIFY2(clock.elapsed() < 2000 * slack, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(first.state(), QProcess::Running);

        // These requests have no display, just like those without a running copy, and reach the
        // first copy through its socket.
        QCOMPARE(home.run({QStringLiteral("--track"), QStringLiteral("1")}).exitCode, 0);
        const Run list = home.run({QStringLiteral("--list-json")});
        QCOMPARE(list.exitCode, 0);
        // The expected text runs on into the next habit's id, which ties the count of 1 to habit
        // 1. The answer is already current, while the file may lag behind and is polled for below.
        QVERIFY2(list.out.contains("{\"id\":1,") &&
                     list.out.contains("\"openItemsInCurrentStep\":1,\"itemsInStep\":1},{\"id\":2"),
                 list.out);
        // The running copy writes the change to the store itself, once.
        QTRY_COMPARE_WITH_TIMEOUT(home.storedProgress(1), (QList<int>{1, 1, 1}), 5000);
        // Today is already full, so this succeeds without adding anything; the check after the
        // shutdown still expects {1, 1, 1}.
        QCOMPARE(home.run({QStringLiteral("--track"), QStringLiteral("1")}).exitCode, 0);
        const Run unknown = home.run({QStringLiteral("--track"), QStringLiteral("99")});
        QCOMPARE(unknown.exitCode, 1);
        QVERIFY(unknown.err.contains("no habit with id 99"));
        QCOMPARE(first.state(), QProcess::Running);

        ::kill(pid_t(first.processId()), SIGTERM);
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(first.exitCode(), 0);
        // Read again once the copy has ended, to show that closing down neither loses the tracked
        // day nor writes it twice, and that habit 2 was left alone.
        QCOMPARE(home.storedProgress(1), (QList<int>{1, 1, 1}));
        QCOMPARE(home.storedProgress(2), (QList<int>{1}));
        // The window's place is kept in the configuration folder, not in the store.
        QVERIFY(QFile::exists(home.config() + QStringLiteral("/TopWork/window.ini")));
        QVERIFY(!home.storeBytes().contains("geometry"));
        // The lock went with the copy: a request now runs on its own.
        QCOMPARE(home.run({QStringLiteral("--track"), QStringLiteral("2")}).exitCode, 0);
        // Habit 2 had only its first day stored. Tracking today fills the missed yesterday with 0
        // before adding 1, so {1} becomes {1, 0, 1}.
        QCOMPARE(home.storedProgress(2), (QList<int>{1, 0, 1}));
    }
};

// The test process needs no display itself; only the children started with `window` draw, and they
// do so offscreen.
QTEST_GUILESS_MAIN(TestDesktopProcess)
#include "tst_desktopprocess.moc"
