// Which reminder schedules are set and cancelled when a habit changes, and how each is computed.
#include "domain/notificationsfacade.h"
#include "recordinglogger.h"
#include "startup/testhooks.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Keeps every channel call, in order, as "set <id>" / "cancel <id>".
class RecordingChannel final : public NotificationChannel {
public:
    // Keeps the call in the common order list and the item itself apart, so a test can check
    // either the sequence or the computed fields.
    void setNotification(const NotificationItem& item) override {
        calls.append(QStringLiteral("set %1").arg(item.id));
        items.append(item);
    }
    void cancelNotification(qint64 id) override {
        calls.append(QStringLiteral("cancel %1").arg(id));
    }
    void cancelAllShownNotifications() override { calls.append(QStringLiteral("cancelAllShown")); }
    void setNotificationsColor(quint32 argb) override {
        // Pads to eight hex digits, so leading zeros of the colour are kept.
        calls.append(QStringLiteral("color %1").arg(argb, 8, 16, QLatin1Char('0')));
    }
    QStringList calls;
    QList<NotificationItem> items;
};

// A channel that refuses to set one reminder.
class FailingChannel final : public NotificationChannel {
public:
    // Throws before noting the call, so the list holds only reminders that were really set.
    void setNotification(const NotificationItem& item) override {
        if (item.id == 2)
            throw std::runtime_error("channel down");
        calls.append(QStringLiteral("set %1").arg(item.id));
    }
    void cancelNotification(qint64 id) override {
        calls.append(QStringLiteral("cancel %1").arg(id));
    }
    void cancelAllShownNotifications() override {}
    void setNotificationsColor(quint32) override {}
    QStringList calls;
};

// A Wednesday. It also feeds the fixed clock, so expected dates and the code's idea of today
// agree.
const GDate today(2023, 3, 15);

// All reminders are daily at 20:00 and differ only in their id, which is what the set and cancel
// calls are told apart by.
QList<HabitReminder> dailyReminders(const QList<int>& ids) {
    QList<HabitReminder> reminders;
    for (int id : ids)
        reminders.append(HabitReminderDaily(id, Time(20, 0)));
    return reminders;
}

// Builds versions of one habit, id 10, so two results can serve as its new and previous state. It
// has three steps, one a day: three entries of 1 in the progress finish it.
Habit habitWith(const QList<int>& reminderIds, const QList<int>& progress = {},
                bool archived = false) {
    return Habit(HabitFields{.id = 10,
                             .name = QStringLiteral("Run"),
                             .start = GDate(2023, 3, 1),
                             .progress = progress,
                             .period = HabitPeriodSeveralInDays(1, 1),
                             .stepsCount = 3,
                             .reminders = dailyReminders(reminderIds),
                             .letters = QStringLiteral("TOPWORK"),
                             .archived = archived});
}

} // namespace

// Allows an optional habit as a test data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<Habit>)

class TestNotificationsFacade : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        RecordingLogger::install();
        // Fixes the time before any schedule is computed; a habit without a period is scheduled
        // from the current day.
        TestHooks::dateTimeNow = [] { return QDateTime(today.toQDate(), QTime(9, 0)); };
    }

    // A title is user text: a "%1" in it must neither be filled nor shift the later fields.
    void debugTextKeepsTheTitleAsWritten() {
        // With chained arg() calls, markers inside an inserted title would be taken for places of
        // the fields that follow.
        const NotificationItem item{7,  3,   QStringLiteral("Give %1 effort %2"), -1, 20261201,
                                    30, 1200};
        QCOMPARE(
            item.toString(),
            QStringLiteral("NotificationItem{id: 7, habitId: 3, contentTitle: Give %1 effort %2, "
                           "periodDays: -1, periodStartDateInt: 20261201, periodOffsetDays: 30, "
                           "minuteInDay: 1200}"));
    }

    // The rows show how a schedule starts at the period that holds the next open step, not simply
    // at the habit's start. The time of day becomes minutes since midnight.
    void itemOfReminder_data() {
        QTest::addColumn<GDate>("start");
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<HabitPeriod>("period");
        QTest::addColumn<HabitReminder>("reminder");
        // periodDays, periodStartDateInt, periodOffsetDays, minuteInDay
        QTest::addColumn<QList<int>>("expected");

        // Days 1 to 3 March are done, so the next step falls on 4 March. The time is 20 * 60 =
        // 1200.
        QTest::newRow("daily habit, three days done: from the fourth day")
            << GDate(2023, 3, 1) << QList<int>{1, 1, 1}
            << HabitPeriod(HabitPeriodSeveralInDays(1, 1))
            << HabitReminder(HabitReminderDaily(7, Time(20, 0)))
            << QList<int>{1, 20230304, 0, 1200};
        // Monday 13 March is done and the next step is Wednesday the 15th, in the same week. Day 3
        // lies two days after that Monday, so the offset is 2, and 8:30 is minute 510.
        QTest::newRow("weekdays: the Monday of the week of the next step")
            << GDate(2023, 3, 13) << QList<int>{1} << HabitPeriod(HabitPeriodDaysOfWeek({1, 3, 5}))
            << HabitReminder(HabitReminderAtDayOfWeek(7, 3, Time(8, 30)))
            << QList<int>{7, 20230313, 2, 510};
        // January's step is done, so the period starts on 1 February. A month has no fixed length
        // and is passed as -1 days. Day 30 is handed on unchanged, although this February is
        // shorter.
        QTest::newRow("monthly, day 30 of the period")
            << GDate(2023, 1, 1) << QList<int>{1} << HabitPeriod(HabitPeriodMonths(1))
            << HabitReminder(HabitReminderAtDayOfPeriod(7, 30, Time(9, 0)))
            << QList<int>{-1, 20230201, 30, 540};
        // Without progress the first step is still open, so the period starts with the habit. The
        // offset is the reminder's day 3, and 0:05 is minute 5.
        QTest::newRow("every 5 days, nothing open yet: the start")
            << GDate(2023, 3, 10) << QList<int>{} << HabitPeriod(HabitPeriodSeveralInDays(5, 1))
            << HabitReminder(HabitReminderAtDayOfPeriod(7, 3, Time(0, 5)))
            << QList<int>{5, 20230310, 3, 5};
        // The first day has 2 of 2 and is complete. The second has 1 of 2, so it is still the open
        // one, and the start stays on 11 March.
        QTest::newRow("a partly done step does not move the start")
            << GDate(2023, 3, 10) << QList<int>{2, 1} << HabitPeriod(HabitPeriodSeveralInDays(1, 2))
            << HabitReminder(HabitReminderDaily(7, Time(6, 0))) << QList<int>{1, 20230311, 0, 360};
        // The start in 2020 and the two finished steps play no part; the schedule runs daily from
        // the fixed current day.
        QTest::newRow("without a period: today")
            << GDate(2020, 1, 1) << QList<int>{1, 1} << HabitPeriod(HabitPeriodNothing())
            << HabitReminder(HabitReminderAtDayOfPeriod(7, 0, Time(12, 0)))
            << QList<int>{1, 20230315, 0, 720};
    }
    void itemOfReminder() {
        QFETCH(GDate, start);
        QFETCH(QList<int>, progress);
        QFETCH(HabitPeriod, period);
        QFETCH(HabitReminder, reminder);
        QFETCH(QList<int>, expected);
        const Habit habit(HabitFields{.id = 42,
                                      .name = QStringLiteral("Read"),
                                      .start = start,
                                      .progress = progress,
                                      .period = period,
                                      .reminders = {reminder}});
        // Computes the item straight from the habit and reminder, so no channel is involved.
        const NotificationItem item = NotificationsFacade::_makeNotificationItem(habit, reminder);
        // The reminder id 7, habit id 42 and title are the same for each row; only the four
        // schedule numbers vary.
        QCOMPARE(item, (NotificationItem{7, 42, QStringLiteral("Read"), expected[0], expected[1],
                                         expected[2], expected[3]}));
    }

    // Out-of-range reminders a damaged store may hold are skipped, with a log line; the
    // reminders after them are still scheduled, and a schedule under a skipped id is withdrawn.
    void outOfRangeRemindersAreSkipped() {
        const int smallest = -2147483647 - 1;
        auto habitOf = [](const HabitPeriod& period, const QList<HabitReminder>& reminders) {
            return Habit(HabitFields{.id = 10,
                                     .name = QStringLiteral("Run"),
                                     .start = GDate(2023, 3, 1),
                                     .period = period,
                                     .reminders = reminders});
        };
        // Reminders 1 and 2 have a weekday outside 1 to 7, and reminder 3 has a minute far beyond
        // the end of a day. Only reminder 4 can be scheduled.
        const Habit weekly = habitOf(HabitPeriodDaysOfWeek({1, 3}),
                                     {HabitReminderAtDayOfWeek(1, smallest, Time(8, 0)),
                                      HabitReminderAtDayOfWeek(2, 8, Time(8, 0)),
                                      HabitReminderDaily(3, Time::fromMinuteInDay(2147483647)),
                                      HabitReminderAtDayOfWeek(4, 3, Time(8, 0))});
        // Reminders 5 and 6 have a day above and below the usable range; day 30 of reminder 7 is
        // accepted.
        const Habit monthly =
            habitOf(HabitPeriodMonths(1), {HabitReminderAtDayOfPeriod(5, 2147483647, Time(9, 0)),
                                           HabitReminderAtDayOfPeriod(6, -1, Time(9, 0)),
                                           HabitReminderAtDayOfPeriod(7, 30, Time(9, 0))});
        auto channel = std::make_shared<RecordingChannel>();
        NotificationsFacade facade(channel);
        const auto logger = RecordingLogger::install();
        facade.updateNotification(weekly);
        facade.updateNotification(monthly);
        QCOMPARE(channel->calls, (QStringList{u"set 4"_s, u"set 7"_s}));
        // Reminder 4 is for day 3, Wednesday, two days after the Monday on which the period
        // starts.
        QCOMPARE(channel->items.at(0).periodOffsetDays, 2);
        // One line per skipped reminder: three from the weekly habit and two from the monthly one.
        QCOMPARE(logger->lines.size(), 5);
        QVERIFY(logger->lines.first().contains(u"reminder 1 of habit 10"_s));

        channel->calls.clear();
        // The weekly version is now the previous one. Its four ids are missing from the monthly
        // habit, so all are cancelled, even 1 to 3, which were never set. Ids 5 and 6 are skipped
        // again and cause no call.
        facade.updateNotification(monthly, weekly);
        QCOMPARE(channel->calls, (QStringList{u"set 7"_s, u"cancel 1"_s, u"cancel 2"_s,
                                              u"cancel 3"_s, u"cancel 4"_s}));

        // Called directly, the computation throws for an out-of-range day; skipping and logging
        // happen only in updateNotification().
        QVERIFY_THROWS_EXCEPTION(NotificationScheduleError,
                                 NotificationsFacade::makeNotificationItem(
                                     today, 1, u"x"_s, HabitPeriodDaysOfWeek({1}),
                                     HabitReminderAtDayOfWeek(1, smallest, Time(8, 0))));
    }

    // A day of the period has no meaning for a habit on chosen weekdays. The reminder's numbers
    // are in range here, so it is the combination that is rejected.
    void dayOfPeriodOnWeekdaysCannotBeScheduled() {
        const HabitReminder reminder = HabitReminderAtDayOfPeriod(3, 1, Time(8, 0));
        try {
            NotificationsFacade::makeNotificationItem(today, 1, QStringLiteral("x"),
                                                      HabitPeriodDaysOfWeek({1}), reminder);
            QFAIL("no exception");
        } catch (const NotificationScheduleError& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("reminderAtDayOfPeriod in periodDaysOfWeek"));
        }
    }

    // The expected calls fix the order as well: first the new reminders in list order, then the
    // cancelled ids that only the previous version had.
    void update_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<std::optional<Habit>>("prev");
        QTest::addColumn<QStringList>("calls");

        QTest::newRow("new habit: every reminder set")
            << habitWith({1, 2}) << std::optional<Habit>() << QStringList{"set 1", "set 2"};
        // Reminder 2 is in both versions and is set again without being cancelled first.
        QTest::newRow("reminders {1, 2} to {2, 3}: 1 cancelled, nothing else")
            << habitWith({2, 3}) << std::optional<Habit>(habitWith({1, 2}))
            << QStringList{"set 2", "set 3", "cancel 1"};
        QTest::newRow("all reminders dropped")
            << habitWith({}) << std::optional<Habit>(habitWith({4, 5}))
            << QStringList{"cancel 4", "cancel 5"};
        // Three entries of progress reach the three steps, so nothing is set any more. The ids of
        // the new version, 2 and 3, are cancelled first, then 1 from the previous one; 2 is not
        // repeated.
        QTest::newRow("finished: new and previous ids, each once")
            << habitWith({2, 3}, {1, 1, 1}) << std::optional<Habit>(habitWith({1, 2}, {1, 1}))
            << QStringList{"cancel 2", "cancel 3", "cancel 1"};
        // With no previous version to compare with, the habit's own reminders are cancelled,
        // whether or not they had been set.
        QTest::newRow("archived without a previous version")
            << habitWith({1, 2}, {}, true) << std::optional<Habit>()
            << QStringList{"cancel 1", "cancel 2"};
        QTest::newRow("unarchived: set again")
            << habitWith({1}) << std::optional<Habit>(habitWith({1}, {}, true))
            << QStringList{"set 1"};
    }
    void update() {
        QFETCH(Habit, habit);
        QFETCH(std::optional<Habit>, prev);
        QFETCH(QStringList, calls);
        auto channel = std::make_shared<RecordingChannel>();
        // The facade is a temporary, but the test holds the channel too, so the calls can be read
        // afterwards.
        NotificationsFacade(channel).updateNotification(habit, prev);
        QCOMPARE(channel->calls, calls);
    }

    void cancelAndColour() {
        auto channel = std::make_shared<RecordingChannel>();
        NotificationsFacade facade(channel);
        // The ids are given out of order to show that they are cancelled in list order, not
        // sorted.
        facade.cancelNotifications(habitWith({3, 1}));
        facade.cancelAllShownNotifications();
        facade.setNotificationsColor(0xFFFF5722);
        QCOMPARE(channel->calls,
                 (QStringList{"cancel 3", "cancel 1", "cancelAllShown", "color ffff5722"}));
    }

    void failureStopsAtThatReminder_data() {
        QTest::addColumn<bool>("brokenReminder");
        QTest::newRow("channel refuses reminder 2") << false;
        QTest::newRow("reminder 2 cannot be scheduled") << true;
    }
    // Both rows must end alike, whether the channel throws or the schedule cannot be computed.
    // Unlike an out-of-range number, a reminder kind that does not fit the period is not skipped:
    // the exception reaches the caller.
    void failureStopsAtThatReminder() {
        QFETCH(bool, brokenReminder);
        auto channel = std::make_shared<FailingChannel>();
        QList<HabitReminder> reminders = dailyReminders({1, 2, 3});
        // Keeps id 2 but changes the kind to one that the weekday period below cannot hold.
        if (brokenReminder)
            reminders[1] = HabitReminderAtDayOfPeriod(2, 1, Time(8, 0));
        const Habit habit = Habit(HabitFields{.id = 1,
                                              .start = today,
                                              .period = HabitPeriodDaysOfWeek({1, 2}),
                                              .reminders = reminders});
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 NotificationsFacade(channel).updateNotification(habit));
        // Reminder 1 stays set and is not rolled back, and reminder 3 is not tried.
        QCOMPARE(channel->calls, QStringList{"set 1"});
    }
};

QTEST_GUILESS_MAIN(TestNotificationsFacade)
#include "tst_notificationsfacade.moc"
