// Reminder kinds, their id-blind equality, and reminder ids drawn from the store.

#include "domain/habitreminderidprovider.h"
#include "domain/storage.h"
#include "entity/habitperiod.h"
#include "entity/habitreminder.h"

#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;

// Checks three kinds of habit reminder: daily, by day of a period and by weekday. The data-driven
// slots pair a *_data method, which builds rows, with a test method of the same name that QtTest
// runs once per row. Equality and hashing must ignore the id but respect the kind, the day and the
// time, while range checks take the habit's period as an argument. The last two tests cover ids
// drawn from a counter kept in the store, which is the state that providers share.
class TestHabitReminder : public QObject {
    Q_OBJECT

private slots:
    void equality_data() {
        QTest::addColumn<HabitReminder>("a");
        QTest::addColumn<HabitReminder>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("daily, other id")
            << HabitReminder(HabitReminderDaily(4, Time(20, 0)))
            << HabitReminder(HabitReminderDaily(9, Time(20, 0))) << true;
        QTest::newRow("daily, other time")
            << HabitReminder(HabitReminderDaily(4, Time(20, 0)))
            << HabitReminder(HabitReminderDaily(4, Time(20, 1))) << false;
        // Both sides fire at 20:00 and carry the same id, so the differing kind alone has to make
        // them unequal. A comparison that treated a daily reminder as day 0 would fail here.
        QTest::newRow("daily is not day 0 of the period")
            << HabitReminder(HabitReminderDaily(4, Time(20, 0)))
            << HabitReminder(HabitReminderAtDayOfPeriod(4, 0, Time(20, 0))) << false;
        QTest::newRow("day of period, other id")
            << HabitReminder(HabitReminderAtDayOfPeriod(1, 30, Time(20, 0)))
            << HabitReminder(HabitReminderAtDayOfPeriod(2, 30, Time(20, 0))) << true;
        QTest::newRow("day of period, other day")
            << HabitReminder(HabitReminderAtDayOfPeriod(1, 30, Time(20, 0)))
            << HabitReminder(HabitReminderAtDayOfPeriod(1, 29, Time(20, 0))) << false;
        QTest::newRow("weekday, other weekday")
            << HabitReminder(HabitReminderAtDayOfWeek(1, 1, Time(9, 30)))
            << HabitReminder(HabitReminderAtDayOfWeek(1, 3, Time(9, 30))) << false;
        QTest::newRow("weekday, other id")
            << HabitReminder(HabitReminderAtDayOfWeek(1, 3, Time(9, 30)))
            << HabitReminder(HabitReminderAtDayOfWeek(8, 3, Time(9, 30))) << true;
        QTest::newRow("weekday is not day of period")
            << HabitReminder(HabitReminderAtDayOfWeek(1, 3, Time(9, 30)))
            << HabitReminder(HabitReminderAtDayOfPeriod(1, 3, Time(9, 30))) << false;
    }
    // Equality is checked in both directions, so an operator that looks at just the left operand's
    // kind is caught.
    void equality() {
        QFETCH(HabitReminder, a);
        QFETCH(HabitReminder, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        QCOMPARE(b == a, equal);
        // Equal reminders must hash alike, or QSet and QHash would miss them. Unequal ones may
        // collide legitimately, so their hashes are not compared.
        if (equal)
            QCOMPARE(qHash(a), qHash(b));
    }

    // Here id-blind equality is carried into containers. The lists compare element by element in
    // order, while the sets depend on qHash as well, so mixing the id into the hash would break
    // the second check even if the first passed.
    void listsCompareWithoutIds() {
        const QList<HabitReminder> a{HabitReminderDaily(1, Time(8, 0)),
                                     HabitReminderAtDayOfWeek(2, 6, Time(10, 0))};
        const QList<HabitReminder> b{HabitReminderDaily(11, Time(8, 0)),
                                     HabitReminderAtDayOfWeek(12, 6, Time(10, 0))};
        QCOMPARE(a, b);
        QCOMPARE(QSet<HabitReminder>(a.begin(), a.end()), QSet<HabitReminder>(b.begin(), b.end()));
    }

    // Expected minutes are hour * 60 + minute: 20:00 gives 1200 and 19:18 gives 19 * 60 + 18 =
    // 1158. The debug text leaves the id out, in line with equality.
    void mapAndCommonFields_data() {
        QTest::addColumn<HabitReminder>("reminder");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("minuteInDay");
        QTest::addColumn<QString>("debug");
        QTest::newRow("daily") << HabitReminder(HabitReminderDaily(4, Time(20, 0))) << u"daily"_s
                               << qint64(4) << 1200
                               << u"HabitReminderDaily{time: Time{hour: 20, minute: 0}}"_s;
        QTest::newRow("day of period")
            << HabitReminder(HabitReminderAtDayOfPeriod(7, 30, Time(20, 0))) << u"period 30"_s
            << qint64(7) << 1200
            << u"HabitReminderAtDayOfPeriod{day: 30, time: Time{hour: 20, minute: 0}}"_s;
        QTest::newRow("day of week") << HabitReminder(HabitReminderAtDayOfWeek(9, 3, Time(19, 18)))
                                     << u"week 3"_s << qint64(9) << 1158
                                     << u"HabitReminderAtDayOfWeek{dow: 3, time: Time{hour: 19, "
                                        "minute: 18}}"_s;
    }
    void mapAndCommonFields() {
        QFETCH(HabitReminder, reminder);
        // map takes one callable per kind and runs the one matching the stored kind. The three
        // return the same type, and the day or weekday in the text proves that the callable
        // received the real value.
        const QString handler = reminder.map(
            [](const HabitReminderDaily&) { return u"daily"_s; },
            [](const HabitReminderAtDayOfPeriod& r) { return u"period %1"_s.arg(r.day()); },
            [](const HabitReminderAtDayOfWeek& r) { return u"week %1"_s.arg(r.dow()); });
        QTEST(handler, "handler");
        QTEST(reminder.id(), "id");
        QTEST(reminder.time().minuteInDay(), "minuteInDay");
        QTEST(reminder.toString(), "debug");
    }

    // Days of a period count from 0, so a period of n days accepts 0 to n - 1. Weekdays run from 1
    // to 7 and minutes of a day from 0 to 1439. Rows about days and weekdays mostly pass {} as the
    // time, which has to count as valid for the expected true results to hold.
    void range_data() {
        QTest::addColumn<HabitReminder>("reminder");
        QTest::addColumn<HabitPeriod>("period");
        QTest::addColumn<bool>("inRange");
        const HabitPeriod sixDays = HabitPeriodSeveralInDays(6, 1);
        const HabitPeriod month = HabitPeriodMonths(1);
        const HabitPeriod nothing = HabitPeriodNothing();
        const HabitPeriod weekdays = HabitPeriodDaysOfWeek({1, 3});
        // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
        // applied.
        const int smallest = -2147483647 - 1;
        QTest::newRow("daily 23:59")
            << HabitReminder(HabitReminderDaily(1, Time(23, 59))) << sixDays << true;
        // Minute 1439 is 23:59, so 1440 is the first value past the end of the day.
        // fromMinuteInDay has to let such a value through for isInRange to be the one that rejects
        // it.
        QTest::newRow("daily at minute 1440")
            << HabitReminder(HabitReminderDaily(1, Time::fromMinuteInDay(1440))) << sixDays
            << false;
        QTest::newRow("daily at minute -1")
            << HabitReminder(HabitReminderDaily(1, Time::fromMinuteInDay(-1))) << sixDays << false;
        QTest::newRow("last day of six")
            << HabitReminder(HabitReminderAtDayOfPeriod(1, 5, {})) << sixDays << true;
        QTest::newRow("day six of six")
            << HabitReminder(HabitReminderAtDayOfPeriod(1, 6, {})) << sixDays << false;
        QTest::newRow("day -1") << HabitReminder(HabitReminderAtDayOfPeriod(1, -1, {})) << month
                                << false;
        // A month is taken at its longest, 31 days, so day 30 is the last one accepted and day 31
        // is refused.
        QTest::newRow("day 30 of a month")
            << HabitReminder(HabitReminderAtDayOfPeriod(1, 30, {})) << month << true;
        QTest::newRow("day 31 of a month")
            << HabitReminder(HabitReminderAtDayOfPeriod(1, 31, {})) << month << false;
        // A check written as day + 1 <= length would overflow on this value, so the bound has to
        // be compared without adding to the day.
        QTest::newRow("largest day")
            << HabitReminder(HabitReminderAtDayOfPeriod(1, 2147483647, {})) << month << false;
        // A habit without a period still has one valid day, day 0; the next row shows that day 1
        // is already outside.
        QTest::newRow("day 0 without a period")
            << HabitReminder(HabitReminderAtDayOfPeriod(1, 0, {})) << nothing << true;
        QTest::newRow("day 1 without a period")
            << HabitReminder(HabitReminderAtDayOfPeriod(1, 1, {})) << nothing << false;
        // A mismatch of kinds, not of range: scheduling refuses it on its own terms.
        QTest::newRow("day of period on weekdays")
            << HabitReminder(HabitReminderAtDayOfPeriod(1, 1, {})) << weekdays << true;
        // The period lists just weekdays 1 and 3, yet 7 is in range: the check is about valid
        // weekday numbers, not about whether the habit is due on that day.
        QTest::newRow("Sunday") << HabitReminder(HabitReminderAtDayOfWeek(1, 7, {})) << weekdays
                                << true;
        QTest::newRow("weekday 0")
            << HabitReminder(HabitReminderAtDayOfWeek(1, 0, {})) << weekdays << false;
        QTest::newRow("weekday 8")
            << HabitReminder(HabitReminderAtDayOfWeek(1, 8, {})) << nothing << false;
        QTest::newRow("weekday of the smallest int")
            << HabitReminder(HabitReminderAtDayOfWeek(1, smallest, {})) << weekdays << false;
        // The weekday is valid here, so the false result must come from the time. This shows that
        // the time is checked for weekday reminders too.
        QTest::newRow("Monday at a time of the smallest int")
            << HabitReminder(HabitReminderAtDayOfWeek(1, 1, Time::fromMinuteInDay(smallest)))
            << weekdays << false;
    }
    void range() {
        QFETCH(HabitReminder, reminder);
        QFETCH(HabitPeriod, period);
        QFETCH(bool, inRange);
        QCOMPARE(reminder.isInRange(period), inRange);
    }

    // The stored value is the next id to hand out, not the last one used. A missing key counts as
    // 1, and after 1, 2 and 3 have been issued the store holds 4.
    void idsStartAtOneOnAFreshStore() {
        auto storage = std::make_shared<StorageMap>();
        HabitReminderIdProvider provider(storage);
        QCOMPARE(provider.getNextHabitReminderId(), 1);
        QCOMPARE(provider.getNextHabitReminderId(), 2);
        QCOMPARE(provider.getNextHabitReminderId(), 3);
        QCOMPARE(storage->getInt(u"next_habit_reminder_id"_s), std::optional<qint64>(4));
    }

    void idsContinueFromTheStoredCounter() {
        auto storage = std::make_shared<StorageMap>();
        storage->setInt(u"next_habit_reminder_id"_s, 41);
        // Providers are thin: a new one per request must still never hand out an id twice.
        QCOMPARE(HabitReminderIdProvider(storage).getNextHabitReminderId(), 41);
        // The second temporary provider can learn about id 41 only through the store, so each call
        // has to write the raised counter back before it returns.
        QCOMPARE(HabitReminderIdProvider(storage).getNextHabitReminderId(), 42);
        QCOMPARE(storage->getInt(u"next_habit_reminder_id"_s), std::optional<qint64>(43));
    }
};

QTEST_GUILESS_MAIN(TestHabitReminder)
#include "tst_habitreminder.moc"
