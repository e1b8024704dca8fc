// When a reminder schedule is due: cycles of days, weeks and months, damaged records.
#include "desktop/reminders/reminderschedule.h"

#include <QTest>
#include <ctime>

// Checks which moment ReminderSchedule gives as the next and as the last due one, from table rows
// that pair a schedule with a "now". Each data function fills the rows that the test of the same
// name then fetches by column name, which needs the schedule type known to Qt's meta-type system.
// A second test sets the process's zone and looks at days on which a clock time does not exist.
// Results that may be absent are turned into an invalid QDateTime before comparing, so an invalid
// expectation means "none".
Q_DECLARE_METATYPE(NotificationItem)

namespace {

// Only the four numbers that shape the cycle vary. The rows use a positive period for days and -1
// for months, an offset counted from zero, and minutes from midnight: 1200 is 20:00, 510 is 08:30.
NotificationItem item(int periodDays, int startDateInt, int offset, int minuteInDay) {
    NotificationItem result;
    result.id = 1;
    result.habitId = 1;
    result.contentTitle = QStringLiteral("Read");
    result.periodDays = periodDays;
    result.periodStartDateInt = startDateInt;
    result.periodOffsetDays = offset;
    result.minuteInDay = minuteInDay;
    return result;
}

// Splits the decimal digits: 20230310 gives 2023, 3 and 10. The result is in the local zone of the
// moment of the call.
QDateTime at(int dayInt, int hour, int minute = 0) {
    return QDateTime(QDate(dayInt / 10000, dayInt / 100 % 100, dayInt % 100), QTime(hour, minute));
}

QDate dateOf(int dayInt) {
    return QDate(dayInt / 10000, dayInt / 100 % 100, dayInt % 100);
}

// The process's local zone for as long as it lives.
class LocalZone {
public:
    explicit LocalZone(const QByteArray& zone)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_before(qgetenv("TZ")) {
        // The old value is already saved by the initialisers. The C library keeps the zone it last
        // read, so tzset must follow each change of TZ.
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone() {
        // An unset TZ and an empty one are different settings, hence the separate flag.
        if (m_had)
            qputenv("TZ", m_before);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_before;
};

} // namespace

class TestReminderSchedule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nextDue_data() {
        QTest::addColumn<NotificationItem>("schedule");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("next");
        QTest::addColumn<QDateTime>("last");

        const NotificationItem daily = item(1, 20230304, 0, 1200);
        QTest::newRow("daily, before the time")
            << daily << at(20230310, 19) << at(20230310, 20) << at(20230309, 20);
        // The exact moment counts as already due: it is the last one, and the next lies strictly
        // after it.
        QTest::newRow("daily, at the time")
            << daily << at(20230310, 20) << at(20230311, 20) << at(20230310, 20);
        QTest::newRow("daily, before its start day")
            << daily << at(20230301, 21) << at(20230304, 20) << QDateTime();
        // Every third day from 2 March at 08:30: 2, 5, 8, 11 March.
        const NotificationItem third = item(3, 20230301, 1, 510);
        QTest::newRow("every third day, the day after")
            << third << at(20230309, 9) << at(20230311, 8, 30) << at(20230308, 8, 30);
        // The moment of 8 March is two dates back and no longer reported, while the row above
        // still gets it from the day before.
        QTest::newRow("every third day, between")
            << third << at(20230310, 9) << at(20230311, 8, 30) << QDateTime();
        QTest::newRow("every third day, on its day")
            << third << at(20230308, 9) << at(20230311, 8, 30) << at(20230308, 8, 30);
        // Wednesdays, from the week of Monday 13 March 2023.
        const NotificationItem wednesday = item(7, 20230313, 2, 510);
        // Monday 13 March plus offset 2 is Wednesday the 15th, the first one due.
        QTest::newRow("weekday, the week before")
            << wednesday << at(20230310, 12) << at(20230315, 8, 30) << QDateTime();
        QTest::newRow("weekday, after it")
            << wednesday << at(20230315, 9) << at(20230322, 8, 30) << at(20230315, 8, 30);
        // Day 31 of each month: the last day of a shorter month.
        const NotificationItem monthEnd = item(-1, 20230101, 30, 1200);
        // Offset 30 names day 31, which February 2023 cuts to the 28th.
        QTest::newRow("month, February")
            << monthEnd << at(20230210, 12) << at(20230228, 20) << QDateTime();
        QTest::newRow("month, after February's")
            << monthEnd << at(20230301, 0, 30) << at(20230331, 20) << at(20230228, 20);
        QTest::newRow("month, December to January")
            << monthEnd << at(20231231, 21) << at(20240131, 20) << at(20231231, 20);
        QTest::newRow("month, first day")
            << item(-1, 20230101, 0, 0) << at(20230115, 0) << at(20230201, 0) << QDateTime();

        const QDateTime none;
        // 30 February is no date, so the cycle has no start.
        QTest::newRow("no day integer")
            << item(1, 20230230, 0, 1200) << at(20230310, 12) << none << none;
        QTest::newRow("zero period")
            << item(0, 20230301, 0, 1200) << at(20230310, 12) << none << none;
        QTest::newRow("negative period")
            << item(-7, 20230301, 0, 1200) << at(20230310, 12) << none << none;
        // The last minute of a day is 1439.
        QTest::newRow("minute beyond the day")
            << item(1, 20230301, 0, 1440) << at(20230310, 12) << none << none;
        QTest::newRow("negative offset")
            << item(3, 20230301, -1, 600) << at(20230310, 12) << none << none;
        // The second occurrence would lie over five million years ahead; none is expected.
        QTest::newRow("huge period")
            << item(2'000'000'000, 20230301, 0, 600) << at(20230310, 12) << none << none;
    }

    // On the day summer time starts the clock skips an hour; a reminder in that hour comes at
    // the moment its time names by the offset before the skip, the clock then showing an hour
    // more.
    void timeTheClockSkips_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("changeDay");
        QTest::addColumn<int>("minuteInDay");
        // Kept in UTC because the rows are built before the test switches the zone. Berlin's 02:30
        // at the old offset of one hour is 01:30 UTC, which the clock shows as 03:30.
        QTest::addColumn<QDateTime>("moment");
        QTest::newRow("Berlin, 02:30") << QByteArray("Europe/Berlin") << 20230326 << 150
                                       << QDateTime(QDate(2023, 3, 26), QTime(1, 30), Qt::UTC);
        QTest::newRow("Sydney, 02:00") << QByteArray("Australia/Sydney") << 20231001 << 120
                                       << QDateTime(QDate(2023, 9, 30), QTime(16, 0), Qt::UTC);
        // Havana's clock goes from 00:00 to 01:00: the day has no midnight.
        QTest::newRow("Havana, midnight") << QByteArray("America/Havana") << 20230312 << 0
                                          << QDateTime(QDate(2023, 3, 12), QTime(5, 0), Qt::UTC);
    }

    void timeTheClockSkips() {
        QFETCH(QByteArray, zone);
        QFETCH(int, changeDay);
        QFETCH(int, minuteInDay);
        QFETCH(QDateTime, moment);
        // Must come before any local time is built, and restores the old zone on every return, a
        // failed comparison or skip included.
        const LocalZone local(zone);
        const QDate day = dateOf(changeDay);
        if (QDateTime(day, QTime::fromMSecsSinceStartOfDay(minuteInDay * 60000)).isValid())
            QSKIP("the zone's rules are not installed (tzdata)");
        const NotificationItem daily = item(1, 20230101, 0, minuteInDay);
        const QDateTime expected = moment.toLocalTime();
        QCOMPARE(ReminderSchedule::momentOn(daily, day), expected);
        // Running the evening before, the timer waits for it.
        const QDateTime eveningBefore(day.addDays(-1), QTime(23, 0));
        QCOMPARE(ReminderSchedule::nextDueAfter(daily, eveningBefore).value_or(QDateTime()),
                 expected);
        // Not due before it: the moment of the day before is the last one.
        const QDateTime justBefore = expected.addSecs(-60);
        QCOMPARE(ReminderSchedule::lastDueAtOrBefore(daily, justBefore).value_or(QDateTime()),
                 ReminderSchedule::momentOn(daily, day.addDays(-1)));
        QCOMPARE(ReminderSchedule::nextDueAfter(daily, justBefore).value_or(QDateTime()), expected);
        // Due from it on, and the day after's moment is the next.
        const QDateTime evening(day, QTime(23, 0));
        QCOMPARE(ReminderSchedule::lastDueAtOrBefore(daily, evening).value_or(QDateTime()),
                 expected);
        // The shift does not carry over: Berlin's next reminder is at 02:30 again, not 03:30.
        QCOMPARE(ReminderSchedule::nextDueAfter(daily, evening).value_or(QDateTime()),
                 QDateTime(day.addDays(1), QTime::fromMSecsSinceStartOfDay(minuteInDay * 60000)));
    }

    void nextDue() {
        QFETCH(NotificationItem, schedule);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, next);
        QFETCH(QDateTime, last);
        // Two invalid QDateTimes compare equal, which lets the rows without a due moment pass.
        QCOMPARE(ReminderSchedule::nextDueAfter(schedule, now).value_or(QDateTime()), next);
        QCOMPARE(ReminderSchedule::lastDueAtOrBefore(schedule, now).value_or(QDateTime()), last);
        // The day of the next moment must also count as due when asked about by date alone; rows
        // with no next moment have no day to ask about.
        if (next.isValid())
            QVERIFY(ReminderSchedule::isDueOn(schedule, next.date()));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestReminderSchedule)
#include "tst_reminderschedule.moc"
