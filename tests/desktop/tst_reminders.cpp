// Reminders on a real session bus of the test's own, with a notification server of the test's
// own that records every Notify and can invoke actions; the program clock is moved by the test.
#include "desktop/reminders/desktopnotificationchannel.h"
#include "desktop/reminders/desktopreminders.h"
#include "desktop/reminders/freedesktopnotifier.h"
#include "domain/repo.h"
#include "testbus.h"
#include "platform_stub/platformstub.h"
#include "recordinglogger.h"
#include "startup/di.h"
#include "startup/testhooks.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// Taken from the test server's class, so the name registered here and the one in its signals
// cannot drift apart.
const QString serviceName = NotificationServer::serviceName;
const QString objectPath = NotificationServer::objectPath;
constexpr qint64 habitId = 1;
constexpr qint64 reminderId = 7;
const QDate today(2023, 3, 10);

} // namespace

// A platform whose reminders go to the channel under test; everything else the stub's.
class ReminderPlatform final : public PlatformStub {
public:
    // Each platform gets a new, empty storage, so a second startApp in one test begins without the
    // first one's habits. The channel is passed in ready made, which lets the test keep its own
    // pointer to it.
    ReminderPlatform(const Env& env, std::shared_ptr<NotificationChannel> channel)
        : PlatformStub(env, std::make_shared<StorageProviderMap>(),
                       std::make_shared<PackageInfoProviderFixed>(PackageInfo{"stub", -1}), nullptr,
                       nullptr, std::move(channel)) {}
};

class TestReminders : public QObject {
    Q_OBJECT

    QProcess m_daemon;
    // Every connection is opened by this address, so the user's real session bus is left alone.
    QString m_address;
    std::shared_ptr<RecordingLogger> m_logger;
    // The program's time is this base plus what m_clockRunning has counted since, so the two must
    // change together, through setClock.
    QDateTime m_clockBase;
    QElapsedTimer m_clockRunning;
    // Numbers the connection names. Qt hands back the existing connection when a name is used
    // twice, so a repeated name would join program and server on one connection.
    int m_connections = 0;
    // How often the program asked for its bus.
    int m_busAsked = 0;

    // Per test.
    std::unique_ptr<NotificationServer> m_server;
    // Kept as a name because Qt finds an open connection by it; empty means that no server is
    // connected.
    QString m_serverConnection;
    std::shared_ptr<DesktopNotificationChannel> m_channel;
    std::shared_ptr<Di> m_di;
    // Stands in for the stored record of reminders already shown. It belongs to the test, not to
    // the channel, so it survives a simulated restart and is emptied only in init.
    QStringList m_shownLog;

    // The program clock runs on from `now`, so the channel's timers meet it.
    void setClock(const QTime& time, const QDate& date = today) {
        // Set to 19:59:59.700, for example, the clock reaches 20:00 after 300 ms of real time.
        m_clockBase = QDateTime(date, time);
        m_clockRunning.restart();
    }

    QDBusConnection connectBus(const QString& address) {
        return QDBusConnection::connectToBus(address, QStringLiteral("c%1").arg(++m_connections));
    }

    void startServer() {
        QDBusConnection bus = connectBus(m_address);
        m_serverConnection = bus.name();
        m_server = std::make_unique<NotificationServer>();
        // The object goes up before the service name, so whoever sees the name already finds
        // something to call.
        QVERIFY(bus.registerObject(objectPath, m_server.get(), QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(serviceName));
    }

    void invokeAction(uint notificationId, const QString& action) {
        // The service name doubles as the interface name here. The signal leaves on the server's
        // own connection, so the bus marks it as coming from the owner of that name.
        QDBusMessage signal =
            QDBusMessage::createSignal(objectPath, serviceName, QStringLiteral("ActionInvoked"));
        signal << notificationId << action;
        QVERIFY(QDBusConnection(m_serverConnection).send(signal));
    }

    // The channel on `bus`, under a state that holds one daily habit reminded at `at`.
    void startApp(const QDBusConnection& bus, int checkIntervalMs, const QTime& at = QTime(20, 0),
                  QList<int> progress = {}) {
        m_busAsked = 0;
        // The notifier gets a function instead of a connection, so the test can count when, and
        // how often, the bus is asked for.
        auto* notifier = new FreedesktopNotifier(
            [this, bus] {
                ++m_busAsked;
                return bus;
            },
            QStringLiteral("Top Work"));
        m_channel = std::make_shared<DesktopNotificationChannel>(
            notifier,
            DesktopNotificationChannel::ShownLog{
                [this] { return m_shownLog; },
                [this](const QStringList& entries) { m_shownLog = entries; }},
            checkIntervalMs);
        // The factory hands out the channel made above, so the state's schedules land in the very
        // object the test inspects.
        m_di = DiFactory::createDi(
            [this](const Env& env) { return std::make_shared<ReminderPlatform>(env, m_channel); });
        m_di->theState->addHabit(Habit({
            .id = habitId,
            .name = QStringLiteral("Read"),
            .start = GDate(2023, 3, 1),
            .progress = progress,
            .period = HabitPeriodSeveralInDays(1, 1),
            .reminders = {HabitReminderDaily(reminderId, Time(at.hour(), at.minute()))},
        }));
        // Started after the habit is added, so its schedule is there when the program looks for
        // reminders it has just missed.
        DesktopReminders::startFor(m_channel.get(), m_di->theState.get(), [] { return false; });
    }

    // Zero without a server, since one test takes it down before it starts the program.
    int shownCount() const { return m_server ? int(m_server->calls.size()) : 0; }
    // Reads the habit afresh on each call, so a result held across an action goes stale. The habit
    // must still exist: the lookup is dereferenced unchecked.
    Habit habit() const { return *m_di->theState->findHabit(habitId); }

private Q_SLOTS:
    void initTestCase() {
        // Moves the standard paths to test locations, away from the user's own settings and data.
        QStandardPaths::setTestModeEnabled(true);
        m_logger = RecordingLogger::install();
        // The hook captures this object, so cleanupTestCase has to put the system clock back.
        TestHooks::dateTimeNow = [this] { return m_clockBase.addMSecs(m_clockRunning.elapsed()); };
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("dbus-daemon is not installed (scripts/deps.sh installs it)");
        m_address = startTestBus(m_daemon);
        QVERIFY2(!m_address.isEmpty(), "dbus-daemon did not start or printed no address");
    }

    void cleanupTestCase() {
        TestHooks::dateTimeNow = &TestHooks::systemNow;
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    void init() {
        m_shownLog.clear();
        m_logger->lines.clear();
        startServer();
    }

    // The state and its platform go first, then the channel they share, then the connection, and
    // last the server object registered on it. The cleared name makes a second call harmless,
    // which matters because one test calls this itself and Qt Test then calls it again.
    void cleanup() {
        m_di.reset();
        m_channel.reset();
        if (!m_serverConnection.isEmpty()) {
            QDBusConnection(m_serverConnection).unregisterService(serviceName);
            QDBusConnection::disconnectFromBus(m_serverConnection);
            m_serverConnection.clear();
        }
        m_server.reset();
    }

    void dailyReminderFiresOnceAtItsTime() {
        setClock(QTime(19, 59, 59, 700));
        // The periodic check is far away: the due timer alone must bring the reminder.
        startApp(connectBus(m_address), 60 * 60 * 1000);
        // This and the next checks have to come before anything runs the event loop, or the timer
        // could already have fired.
        QCOMPARE(m_channel->nextDue(), QDateTime(today, QTime(20, 0)));
        // At most the 300 ms left until 20:00, less what the start has used up.
        QVERIFY(m_channel->dueTimerInterval() > 0 && m_channel->dueTimerInterval() <= 300);
        // Nothing has been shown yet, so the bus has not been reached.
        QCOMPARE(m_busAsked, 0);
        // Runs the event loop until the timer has fired and the call has crossed the bus, for up
        // to five seconds.
        QTRY_COMPARE(shownCount(), 1);
        QCOMPARE(m_busAsked, 1);
        const NotificationServer::Call call = m_server->calls.constFirst();
        QCOMPARE(call.appName, QStringLiteral("Top Work"));
        QCOMPARE(call.summary, QStringLiteral("Read"));
        QVERIFY(!call.body.isEmpty());
        // Actions come as pairs of key and label, so these four strings are two actions; "default"
        // is the click on the notification itself.
        QCOMPARE(call.actions,
                 (QStringList{QStringLiteral("default"), QStringLiteral("Read"),
                              QStringLiteral("mark_done"), QStringLiteral("Mark done")}));
        QVERIFY(call.hintKeys.contains(QStringLiteral("image-data")));
        // The next moment is tomorrow's.
        QCOMPARE(m_channel->nextDue(), QDateTime(today.addDays(1), QTime(20, 0)));

        // The first two times lie within the hour in which a missed reminder is still caught up,
        // so only the memory of having shown it prevents a repeat.
        for (const QTime& later : {QTime(20, 0, 30), QTime(20, 59), QTime(23, 59)}) {
            setClock(later);
            m_channel->check();
        }
        // Notify travels over the bus: give a wrong one the time to arrive.
        QTest::qWait(200);
        QCOMPARE(shownCount(), 1);

        setClock(QTime(20, 0, 1), today.addDays(1));
        m_channel->check();
        QTRY_COMPARE(shownCount(), 2);
        // The second reminder went out on the connection obtained for the first.
        QCOMPARE(m_busAsked, 1);
    }

    void markDoneOpensTodaysStepAndIsStored() {
        setClock(QTime(20, 0, 5));
        startApp(connectBus(m_address), 60 * 60 * 1000);
        // Started five seconds after the moment: the catch-up shows it.
        QTRY_COMPARE(shownCount(), 1);
        // The notification protocol rules out zero as an id, so zero here means that none has been
        // given out yet.
        QTRY_VERIFY(m_server->lastId != 0);
        QSignalSpy opened(m_channel->presenter(), &ReminderPresenter::openRequested);
        const int step = habit().todayStep();
        QVERIFY(!ProgressX::isStepOpen(habit(), step));

        invokeAction(m_server->lastId, QStringLiteral("mark_done"));
        QTRY_VERIFY(ProgressX::isStepOpen(habit(), step));
        // Read from the storage by a separate repo, not from the state, so this proves that the
        // step was written and not just changed in memory.
        const QList<Habit> stored = HabitsRepo(m_di->storage).getHabits();
        QCOMPARE(stored.size(), 1);
        QVERIFY(ProgressX::isStepOpen(stored.constFirst(), step));
        // The schedule now begins with tomorrow's step.
        QCOMPARE(m_channel->schedules().constFirst().periodStartDateInt,
                 GDate(2023, 3, 11).toDayInt());

        // A second "Mark done" never closes the open step.
        invokeAction(m_server->lastId, QStringLiteral("mark_done"));
        // Nothing signals that something did not happen, so the test gives a wrong effect time to
        // show up before it checks.
        QTest::qWait(200);
        QVERIFY(ProgressX::isStepOpen(habit(), step));
        QCOMPARE(opened.count(), 0);

        // A click on the reminder asks for the window; an id the program never sent does nothing.
        invokeAction(m_server->lastId, QStringLiteral("default"));
        QTRY_COMPARE(opened.count(), 1);
        invokeAction(m_server->lastId + 100, QStringLiteral("default"));
        QTest::qWait(200);
        QCOMPARE(opened.count(), 1);
    }

    // Stored data may pair a day of the period with a weekdays period, which no schedule can
    // carry: "Mark done" on that habit is refused without the failure leaving the program.
    void markDoneOfAHabitWhoseRemindersCannotBeSet() {
        setClock(QTime(19, 0));
        startApp(connectBus(m_address), 60 * 60 * 1000);
        constexpr qint64 damagedId = 2;
        m_di->theState->addHabit(Habit({
            .id = damagedId,
            .name = QStringLiteral("Run"),
            .start = GDate(2023, 3, 1),
            .period = HabitPeriodDaysOfWeek({1, 2, 3, 4, 5, 6, 7}),
            .reminders = {HabitReminderAtDayOfPeriod(8, 0, Time(20, 0))},
        }));
        bool escaped = false;
        try {
            Q_EMIT m_channel->presenter()->markDoneRequested(damagedId);
        } catch (const std::exception&) {
            escaped = true;
        }
        QVERIFY(!escaped);
        QCOMPARE(m_di->theState->findHabit(damagedId)->progress(), QList<int>());
        // The other habit's "Mark done" still works.
        Q_EMIT m_channel->presenter()->markDoneRequested(habitId);
        QVERIFY(ProgressX::isStepOpen(habit(), habit().todayStep()));
    }

    void nothingShown_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("step opened before the time") << "openStep";
        QTest::newRow("step opened, schedule not yet moved") << "openStepStale";
        QTest::newRow("archived") << "archive";
        QTest::newRow("archived, schedule left behind") << "archiveStale";
        QTest::newRow("deleted") << "delete";
        QTest::newRow("deleted, schedule left behind") << "deleteStale";
    }

    // A schedule "left behind" is one the channel still holds: whatever the facade did, the
    // habit as it is at the moment decides.
    void nothingShown() {
        // The text drives the test twice: its beginning picks the change and the ending "Stale"
        // asks for the old schedule back. "archiveStale" archives the habit and then restores its
        // schedule.
        QFETCH(QString, change);
        setClock(QTime(19, 0));
        startApp(connectBus(m_address), 100);
        // A copy taken before the change, because the change may remove or move the schedule in
        // the channel.
        const NotificationItem before = m_channel->schedules().constFirst();
        const bool stale = change.endsWith(QLatin1String("Stale"));
        if (change.startsWith(QLatin1String("openStep")))
            m_di->theState->trackHabitCurrentStep(habitId, true);
        else if (change.startsWith(QLatin1String("archive")))
            QVERIFY(m_di->theState->updateHabit(habit().copy({.archived = true})));
        else
            QVERIFY(m_di->theState->removeHabit(habitId).has_value());
        if (stale)
            m_channel->setNotification(before);
        // The moment passes 200 ms into the wait, with the periodic check running every 100 ms, so
        // both the timer and the check get their chance. At 20:30 the catch-up gets its own.
        setClock(QTime(19, 59, 59, 800));
        QTest::qWait(600);
        QCOMPARE(shownCount(), 0);
        setClock(QTime(20, 30));
        QTest::qWait(300);
        QCOMPARE(shownCount(), 0);
    }

    void clockJumpOverTheMomentFiresOnce() {
        setClock(QTime(19, 30));
        startApp(connectBus(m_address), 100);
        // Long enough for two periodic checks at the old time, so the channel has seen the clock
        // before the jump.
        QTest::qWait(250);
        QCOMPARE(shownCount(), 0);
        // A sleep: the monotonic timer still waits for half an hour; the periodic check sees the
        // wall clock.
        setClock(QTime(20, 40));
        QTRY_COMPARE(shownCount(), 1);
        // Several more checks run within the catch-up hour and must not show it again.
        QTest::qWait(400);
        QCOMPARE(shownCount(), 1);
    }

    // A clock a day ahead showed tomorrow's reminder; once it is set right, today's comes, and so
    // does tomorrow's when tomorrow really comes, also after a restart in between.
    void clockSetBackFromADayAhead_data() {
        QTest::addColumn<bool>("restart");
        QTest::newRow("running") << false;
        QTest::newRow("restarted after the correction") << true;
    }

    void clockSetBackFromADayAhead() {
        QFETCH(bool, restart);
        setClock(QTime(20, 10), today.addDays(1));
        startApp(connectBus(m_address), 60 * 60 * 1000);
        QTRY_COMPARE(shownCount(), 1);

        setClock(QTime(19, 0));
        if (restart) {
            m_di.reset();
            m_channel.reset();
            startApp(connectBus(m_address), 60 * 60 * 1000);
        } else {
            m_channel->check();
        }
        setClock(QTime(20, 0, 1));
        m_channel->check();
        QTRY_COMPARE(shownCount(), 2);

        setClock(QTime(20, 0, 1), today.addDays(1));
        m_channel->check();
        QTRY_COMPARE(shownCount(), 3);
    }

    // A clock corrected by seconds across midnight does not bring a midnight reminder twice.
    void smallCorrectionAcrossMidnightShowsOnce() {
        setClock(QTime(0, 0, 30), today.addDays(1));
        startApp(connectBus(m_address), 60 * 60 * 1000, QTime(0, 0));
        QTRY_COMPARE(shownCount(), 1);
        setClock(QTime(23, 59, 50));
        m_channel->check();
        setClock(QTime(0, 0, 1), today.addDays(1));
        m_channel->check();
        QTest::qWait(200);
        QCOMPARE(shownCount(), 1);
    }

    void momentsLongPastAreNotCaughtUp() {
        setClock(QTime(17, 0));
        startApp(connectBus(m_address), 100);
        QTest::qWait(250);
        // The jump lands 61 minutes after the 20:00 reminder, just outside the hour in which it
        // would be caught up.
        setClock(QTime(21, 1));
        QTest::qWait(400);
        QCOMPARE(shownCount(), 0);
    }

    void startLaterTheSameDay_data() {
        QTest::addColumn<QTime>("startAt");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<int>("shown");
        // The habit is reminded at 20:00, so the rows start the program 50 and 61 minutes late, on
        // either side of the one-hour limit. The last row is inside the hour, but the shown log
        // speaks against it.
        QTest::newRow("within the hour") << QTime(20, 50) << false << 1;
        QTest::newRow("after the hour") << QTime(21, 1) << false << 0;
        QTest::newRow("restart after it was shown") << QTime(20, 30) << true << 0;
    }

    void startLaterTheSameDay() {
        QFETCH(QTime, startAt);
        QFETCH(bool, shownBefore);
        QFETCH(int, shown);
        // A first run really shows the reminder and so fills the shown log. State and channel are
        // then dropped as at an exit, while the log stays; clearing the server's calls leaves just
        // the second run to be counted.
        if (shownBefore) {
            setClock(QTime(20, 0));
            startApp(connectBus(m_address), 60 * 60 * 1000);
            QTRY_COMPARE(shownCount(), 1);
            m_di.reset();
            m_channel.reset();
            m_server->calls.clear();
        }
        setClock(startAt);
        startApp(connectBus(m_address), 60 * 60 * 1000);
        // A fixed wait suits both outcomes: time for one reminder to arrive, or for a wrong one to
        // be noticed.
        QTest::qWait(300);
        QCOMPARE(shownCount(), shown);
    }

    void editedReminderMoves() {
        setClock(QTime(19, 0));
        startApp(connectBus(m_address), 60 * 60 * 1000);
        QVERIFY(m_di->theState->updateHabit(habit().copy(
            {.reminders = QList<HabitReminder>{HabitReminderDaily(reminderId, Time(21, 0))}})));
        QTRY_COMPARE(m_channel->nextDue(), QDateTime(today, QTime(21, 0)));
        // The old time passes with a check right after it, which would show the reminder if the
        // former schedule were still held.
        setClock(QTime(20, 0, 1));
        m_channel->check();
        QTest::qWait(200);
        QCOMPARE(shownCount(), 0);
        setClock(QTime(20, 59, 59, 800));
        // The periodic check is an hour away and the timer was set by the earlier clock. This call
        // lets the channel see the new time and wait just the remaining 200 ms.
        m_channel->check();
        QTRY_COMPARE(shownCount(), 1);
    }

    // A time that has already passed today is not a missed reminder: it starts tomorrow.
    void reminderMovedToAPassedTimeWaitsForTomorrow() {
        setClock(QTime(20, 30));
        startApp(connectBus(m_address), 100, QTime(21, 0));
        QTest::qWait(250);
        // The new time is 30 minutes ago, well within the catch-up hour, so the limit alone would
        // let it through. The channel has to tell a schedule just changed from a reminder it
        // missed.
        QVERIFY(m_di->theState->updateHabit(habit().copy(
            {.reminders = QList<HabitReminder>{HabitReminderDaily(reminderId, Time(20, 0))}})));
        QTest::qWait(400);
        QCOMPARE(shownCount(), 0);
        QCOMPARE(m_channel->nextDue(), QDateTime(today.addDays(1), QTime(20, 0)));
    }

    void withoutServiceTheProgramRunsAndLogsOnce_data() {
        QTest::addColumn<bool>("bus");
        QTest::newRow("no session bus") << false;
        QTest::newRow("no notification service") << true;
    }

    void withoutServiceTheProgramRunsAndLogsOnce() {
        QFETCH(bool, bus);
        // Takes down the server that init started, so that even the working bus has no
        // notification service.
        cleanup();
        const QDBusConnection connection =
            bus ? connectBus(m_address)
                : connectBus(QStringLiteral("unix:path=/nonexistent/topwork-test-bus"));
        // Confirms that the row's situation is real: the second address leads nowhere and must
        // give a dead connection.
        QCOMPARE(connection.isConnected(), bus);
        setClock(QTime(19, 59, 59, 800));
        startApp(connection, 100);
        QTest::qWait(500);
        // A second reminder the next day is skipped without another line.
        setClock(QTime(20, 0, 1), today.addDays(1));
        QTest::qWait(300);
        QStringList skipped;
        // A range loop over a non-const Qt list may detach and copy it; as_const prevents that.
        for (const QString& line : std::as_const(m_logger->lines))
            if (line.startsWith(QLatin1String("Reminders are not shown")))
                skipped.append(line);
        QCOMPARE(skipped.size(), 1);
        // The habits still work.
        m_di->theState->trackHabitCurrentStep(habitId, true);
        QVERIFY(ProgressX::isStepOpen(habit(), habit().todayStep()));
    }
};

QTEST_GUILESS_MAIN(TestReminders)
#include "tst_reminders.moc"
