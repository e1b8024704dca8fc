// Calendar dates and times of day. This test also runs with TZ set to New York and to Sydney, so
// that the day arithmetic is checked against local daylight-saving changes in both hemispheres.

#include "entity/gdate.h"
#include "l10n/applocalizations.h"
#include "modelprinting.h"
#include "startup/testhooks.h"

#include <QSet>
#include <QTimeZone>
#include <QtTest>

using namespace Qt::StringLiterals;

// Checks the calendar date and time-of-day types: day arithmetic, conversions to and from packed
// integers, weekday logic, localized names and behaviour on impossible fields. Dates are counted
// between UTC midnights, so results must be the same in whatever zone the test runs. Code that
// asks for today goes through the replaceable TestHooks::dateTimeNow. Tests that depend on today
// set that hook first, and cleanup puts the system clock back after each test function and each
// data row, so no fixed clock reaches the next one.
class TestGDate : public QObject {
    Q_OBJECT

    static void setClock(const QDateTime& now) {
        // The moment is captured by value, since the hook is called after this function has
        // returned and its argument may be gone.
        TestHooks::dateTimeNow = [now] { return now; };
    }

private slots:
    // Runs once before the tests and logs the zone, so the output of the runs with different TZ
    // settings can be told apart.
    void initTestCase() { qInfo() << "local zone:" << QTimeZone::systemTimeZoneId(); }
    // Qt Test calls this even when a comparison has failed and the test returned early, which is
    // why the tests do not restore the clock themselves.
    void cleanup() { TestHooks::dateTimeNow = &TestHooks::systemNow; }

    // On a change day local midnights are 23 or 25 hours apart, so arithmetic on local time could
    // land on the wrong date. Each row is also run backwards by addDays.
    void addDays_data() {
        QTest::addColumn<GDate>("date");
        QTest::addColumn<int>("days");
        QTest::addColumn<GDate>("expected");
        // Europe, New York and Sydney change their clocks on these days.
        QTest::newRow("EU spring forward") << GDate(2023, 3, 26) << 1 << GDate(2023, 3, 27);
        QTest::newRow("EU fall back") << GDate(2023, 10, 29) << 1 << GDate(2023, 10, 30);
        QTest::newRow("US spring forward") << GDate(2023, 3, 12) << 1 << GDate(2023, 3, 13);
        QTest::newRow("US fall back") << GDate(2023, 11, 5) << 1 << GDate(2023, 11, 6);
        QTest::newRow("AU fall back") << GDate(2023, 4, 2) << 1 << GDate(2023, 4, 3);
        QTest::newRow("AU spring forward") << GDate(2023, 10, 1) << 1 << GDate(2023, 10, 2);
        QTest::newRow("back over US spring forward")
            << GDate(2023, 3, 13) << -1 << GDate(2023, 3, 12);
        QTest::newRow("back over AU spring forward")
            << GDate(2023, 10, 2) << -2 << GDate(2023, 9, 30);
        QTest::newRow("whole year with both changes")
            << GDate(2023, 1, 1) << 365 << GDate(2024, 1, 1);
        QTest::newRow("leap day") << GDate(2024, 2, 28) << 1 << GDate(2024, 2, 29);
        QTest::newRow("over leap day") << GDate(2024, 2, 28) << 2 << GDate(2024, 3, 1);
        QTest::newRow("no leap day") << GDate(2023, 2, 28) << 1 << GDate(2023, 3, 1);
        QTest::newRow("year end") << GDate(2024, 12, 31) << 1 << GDate(2025, 1, 1);
        QTest::newRow("zero") << GDate(2023, 3, 26) << 0 << GDate(2023, 3, 26);
        // 2021 and 2022 take 730 days, and the 270 left over lead from 1 January 2023 to 28
        // September.
        QTest::newRow("thousand days") << GDate(2021, 1, 1) << 1000 << GDate(2023, 9, 28);
    }
    // Checks one fact in several ways: adding days, subtracting them, doing both with durations,
    // and measuring the distance in either direction. A row therefore has to hold whole days only.
    void addDays() {
        QFETCH(GDate, date);
        QFETCH(int, days);
        QFETCH(GDate, expected);
        QCOMPARE(date.addDays(days), expected);
        QCOMPARE(expected.subtractDays(days), date);
        // microsecondsPerDay is 64 bits wide, so the product does not overflow: 1000 days are
        // 8.64e13 microseconds, far beyond an int.
        QCOMPARE(date.add(std::chrono::microseconds(days * GDate::microsecondsPerDay)), expected);
        QCOMPARE(expected.subtract(std::chrono::microseconds(days * GDate::microsecondsPerDay)),
                 date);
        QCOMPARE(expected.difference(date),
                 std::chrono::microseconds(days * GDate::microsecondsPerDay));
        QCOMPARE(expected.differenceInDays(date), days);
        // Swapping the two dates changes only the sign.
        QCOMPARE(date.differenceInDays(expected), -days);
    }

    void differenceIsExactOverLongSpans() {
        // Every day of three years, each crossing any local clock change there is.
        const GDate from(2022, 1, 1);
        for (int days = 0; days < 3 * 366; ++days) {
            const GDate to = from.addDays(days);
            // A span that lost or gained an hour at a clock change would leave a remainder of 23
            // hours or 1 hour here, even where rounding hid it in the day count.
            QCOMPARE(to.difference(from).count() % GDate::microsecondsPerDay, 0);
            QCOMPARE(to.differenceInDays(from), days);
        }
    }

    // A date counts as its midnight, and after the addition the time of day is dropped. The start
    // is the day of the EU spring change, when 23 hours of local time would already reach the next
    // date.
    void addOfPartialDays_data() {
        QTest::addColumn<qint64>("microseconds");
        QTest::addColumn<GDate>("expected");
        // 3'600'000'000 is one hour in microseconds. The qint64 operand gives the product the
        // exact type of the column, which Qt Test checks.
        QTest::newRow("23 hours stay") << qint64(23) * 3'600'000'000 << GDate(2023, 3, 26);
        QTest::newRow("25 hours move one day") << qint64(25) * 3'600'000'000 << GDate(2023, 3, 27);
        // Dropping the time of day rounds towards the past: 23:59:59.999999 belongs to 25 March,
        // whereas division that truncates towards zero would stay on the 26th.
        QTest::newRow("a microsecond back is the day before") << qint64(-1) << GDate(2023, 3, 25);
        QTest::newRow("a microsecond forward stays") << qint64(1) << GDate(2023, 3, 26);
        QTest::newRow("a day less a microsecond stays")
            << GDate::microsecondsPerDay - 1 << GDate(2023, 3, 26);
    }
    void addOfPartialDays() {
        QFETCH(qint64, microseconds);
        QFETCH(GDate, expected);
        QCOMPARE(GDate(2023, 3, 26).add(std::chrono::microseconds(microseconds)), expected);
    }

    // UTC has no clock changes, so two such midnights are always a whole number of 24-hour days
    // apart. The exact differences tested above depend on this.
    void toDateTimeIsUtcMidnight() {
        const QDateTime moment = GDate(2023, 3, 26).toDateTime();
        QCOMPARE(moment.timeSpec(), Qt::UTC);
        QCOMPARE(moment.date(), QDate(2023, 3, 26));
        QCOMPARE(moment.time(), QTime(0, 0));
    }

    void fromDateTimeReadsTheMomentsOwnZone() {
        // Late evening five hours behind UTC is already the next day in UTC.
        const QDateTime evening(QDate(2023, 3, 5), QTime(23, 30), Qt::OffsetFromUTC, -5 * 3600);
        QCOMPARE(GDate::fromDateTime(evening), GDate(2023, 3, 5));
        // Half past midnight eleven hours ahead of UTC is still 13:30 on 4 March in UTC. The two
        // cases together rule out a conversion to UTC in either direction.
        const QDateTime morning(QDate(2023, 3, 5), QTime(0, 30), Qt::OffsetFromUTC, 11 * 3600);
        QCOMPARE(GDate::fromDateTime(morning), GDate(2023, 3, 5));
    }

    // The times near midnight matter most, because there the local and the UTC date differ in most
    // zones.
    void todayIsTheLocalDateOfTheClock_data() {
        QTest::addColumn<QTime>("time");
        QTest::newRow("just after midnight") << QTime(0, 0, 1);
        QTest::newRow("noon") << QTime(12, 0);
        QTest::newRow("just before midnight") << QTime(23, 59, 59);
    }
    void todayIsTheLocalDateOfTheClock() {
        QFETCH(QTime, time);
        // Without a time spec this is local time. In New York 23:59:59 on this day is 03:59:59 UTC
        // on the 27th, so a today taken from UTC would fail.
        setClock(QDateTime(QDate(2023, 3, 26), time));
        QCOMPARE(GDate::today(), GDate(2023, 3, 26));
    }

    void todayFollowsAReplacedClock() {
        // The real clock is read once and both dates are derived from it, so the test also holds
        // if midnight passes while it runs.
        const QDateTime now = QDateTime::currentDateTime();
        TestHooks::dateTimeNow = [now] { return now.addDays(1); };
        const GDate realToday = GDate::fromDateTime(now);
        QCOMPARE(GDate::today(), realToday.addDays(1));
        // Names are relative to the replaced clock: with the hook a day ahead, the real tomorrow
        // is "today" and the real today is "yesterday".
        QCOMPARE(realToday.addDays(1).toCustomDateName(AppLocalizations::en()), u"today"_s);
        QCOMPARE(realToday.toCustomDateName(AppLocalizations::en()), u"yesterday"_s);
    }

    // The packed form is year * 10000 + month * 100 + day, so 5 March 2023 is 20230305. The digit
    // separators in the literals only mark the three parts.
    void dayInt_data() {
        QTest::addColumn<GDate>("date");
        QTest::addColumn<int>("dayInt");
        QTest::newRow("year end") << GDate(2024, 12, 31) << 2024'12'31;
        QTest::newRow("5 March") << GDate(2023, 3, 5) << 2023'03'05;
        QTest::newRow("first day") << GDate(2000, 1, 1) << 2000'01'01;
    }
    void dayInt() {
        QFETCH(GDate, date);
        QFETCH(int, dayInt);
        QCOMPARE(date.toDayInt(), dayInt);
        QCOMPARE(GDate::fromDayInt(dayInt), date);
    }

    // A month number is year * 12 + month with months from 1 to 12, which makes December the
    // difficult case: 2024 * 12 + 12 = 24300 divides evenly into 2025, so the month must be
    // shifted to start at zero before dividing.
    void monthNumber_data() {
        QTest::addColumn<int>("monthNumber");
        QTest::addColumn<GDate>("firstDay");
        QTest::newRow("December") << 2024 * 12 + 12 << GDate(2024, 12, 1);
        // 24301 is also 2025 * 12 + 1, so stepping past December needs no special handling by the
        // caller.
        QTest::newRow("thirteenth month") << 2024 * 12 + 13 << GDate(2025, 1, 1);
        QTest::newRow("January") << 2024 * 12 + 1 << GDate(2024, 1, 1);
        QTest::newRow("November") << 2024 * 12 + 11 << GDate(2024, 11, 1);
    }
    void monthNumber() {
        QFETCH(int, monthNumber);
        QFETCH(GDate, firstDay);
        QCOMPARE(GDate::fromMonthNumber(monthNumber), firstDay);
    }

    // The day is lost on the way, so the 17th comes back as the 1st. Adding one to the number must
    // give the next month, also from December 2023 to January 2024.
    void monthNumberRoundTrip() {
        for (int month = 1; month <= 12; ++month) {
            const GDate date(2023, month, 17);
            QCOMPARE(GDate::fromMonthNumber(date.monthNumber()), GDate(2023, month, 1));
            QCOMPARE(GDate::fromMonthNumber(date.monthNumber() + 1),
                     GDate::fromQDate(QDate(2023, month, 1).addMonths(1)));
        }
    }

    void minuteInDay_data() {
        QTest::addColumn<int>("minuteInDay");
        QTest::addColumn<Time>("time");
        // Hours times 60 plus minutes: 20 * 60 = 1200, and 19 * 60 + 18 = 1158 in the next row.
        QTest::newRow("20:00") << 1200 << Time(20, 0);
        QTest::newRow("19:18") << 1158 << Time(19, 18);
        QTest::newRow("midnight") << 0 << Time(0, 0);
        QTest::newRow("last minute") << 1439 << Time(23, 59);
    }
    void minuteInDay() {
        QFETCH(int, minuteInDay);
        QFETCH(Time, time);
        QCOMPARE(time.minuteInDay(), minuteInDay);
        QCOMPARE(Time::fromMinuteInDay(minuteInDay), time);
    }

    // The valid range is 0 to 1439; values outside it are not covered here.
    void minuteInDayRoundTripsEveryMinute() {
        for (int minute = 0; minute < 24 * 60; ++minute)
            QCOMPARE(Time::fromMinuteInDay(minute).minuteInDay(), minute);
    }

    // Days are numbered from 1 for Monday to 7 for Sunday, and a week starts on Monday. A Sunday
    // therefore goes back six days, from 12 to 6 March, and not forward to the next day.
    void weekdays_data() {
        QTest::addColumn<GDate>("date");
        QTest::addColumn<int>("dayOfWeek");
        QTest::addColumn<GDate>("weekStart");
        QTest::newRow("Sunday") << GDate(2023, 3, 12) << 7 << GDate(2023, 3, 6);
        QTest::newRow("Monday") << GDate(2023, 3, 13) << 1 << GDate(2023, 3, 13);
        QTest::newRow("Wednesday") << GDate(2023, 3, 8) << 3 << GDate(2023, 3, 6);
        QTest::newRow("Sunday of AU fall back") << GDate(2023, 4, 2) << 7 << GDate(2023, 3, 27);
        // The start of the week may lie in the previous month and year.
        QTest::newRow("week over the year end") << GDate(2023, 1, 1) << 7 << GDate(2022, 12, 26);
    }
    void weekdays() {
        QFETCH(GDate, date);
        QFETCH(int, dayOfWeek);
        QFETCH(GDate, weekStart);
        QCOMPARE(date.dayOfWeek(), dayOfWeek);
        QCOMPARE(date.weekStart(), weekStart);
    }

    void customNames_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QString>("name");
        QTest::newRow("today") << 0 << false << u"today"_s;
        QTest::newRow("yesterday") << -1 << false << u"yesterday"_s;
        QTest::newRow("tomorrow") << 1 << false << u"tomorrow"_s;
        QTest::newRow("сегодня") << 0 << true << u"сегодня"_s;
        QTest::newRow("вчера") << -1 << true << u"вчера"_s;
        QTest::newRow("завтра") << 1 << true << u"завтра"_s;
    }
    // In New York this day lasts only 23 hours. A distance counted in local hours and divided by
    // 24 would come to 0 days, and tomorrow would be called today.
    void customNames() {
        QFETCH(int, offset);
        QFETCH(bool, russian);
        QFETCH(QString, name);
        // The first hour of the day in which New York moves its clocks forward.
        setClock(QDateTime(QDate(2023, 3, 12), QTime(0, 30)));
        const AppLocalizations& l10n = russian ? AppLocalizations::ru() : AppLocalizations::en();
        const GDate date = GDate(2023, 3, 12).addDays(offset);
        QCOMPARE(date.toCustomDateName(l10n), std::optional<QString>(name));
        // The combined function prefers the name and uses the written date only when there is
        // none, as farDatesHaveNoName shows.
        QCOMPARE(date.toCustomOrPrettyFormattedString(l10n), name);
    }

    // Only distances of -1, 0 and 1 day have a name. The row a year back has the same day and
    // month as the clock, so it fails if the year is left out of the comparison.
    void farDatesHaveNoName_data() {
        QTest::addColumn<GDate>("date");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QString>("text");
        QTest::newRow("two days ago") << GDate(2023, 3, 3) << false << u"3 March 2023"_s;
        QTest::newRow("in two days") << GDate(2023, 3, 7) << false << u"7 March 2023"_s;
        QTest::newRow("a year ago") << GDate(2022, 3, 5) << false << u"5 March 2022"_s;
        QTest::newRow("два дня назад") << GDate(2023, 3, 3) << true << u"3 марта 2023"_s;
    }
    void farDatesHaveNoName() {
        QFETCH(GDate, date);
        QFETCH(bool, russian);
        QFETCH(QString, text);
        setClock(QDateTime(QDate(2023, 3, 5), QTime(12, 0)));
        const AppLocalizations& l10n = russian ? AppLocalizations::ru() : AppLocalizations::en();
        // The missing name is an empty optional, not an empty string, and that is what makes the
        // combined function fall back.
        QVERIFY(!date.toCustomDateName(l10n));
        QCOMPARE(date.toCustomOrPrettyFormattedString(l10n), text);
    }

    // The day has no leading zero in either language. No clock is set, since this format does not
    // depend on today.
    void prettyFormat_data() {
        QTest::addColumn<GDate>("date");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        // Russian takes the genitive form of the month after the day.
        QTest::newRow("March") << GDate(2023, 3, 5) << u"5 March 2023"_s << u"5 марта 2023"_s;
        QTest::newRow("May") << GDate(2023, 5, 1) << u"1 May 2023"_s << u"1 мая 2023"_s;
        QTest::newRow("August") << GDate(2021, 8, 22) << u"22 August 2021"_s
                                << u"22 августа 2021"_s;
        QTest::newRow("December") << GDate(2024, 12, 31) << u"31 December 2024"_s
                                  << u"31 декабря 2024"_s;
    }
    void prettyFormat() {
        QFETCH(GDate, date);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        QCOMPARE(date.toPrettyFormattedString(AppLocalizations::en()), english);
        QCOMPARE(date.toPrettyFormattedString(AppLocalizations::ru()), russian);
    }

    void debugTexts() {
        QCOMPARE(GDate(2023, 3, 5).toString(), u"GDate{year: 2023, month: 3, day: 5}"_s);
        QCOMPARE(Time(20, 0).toString(), u"Time{hour: 20, minute: 0}"_s);
    }

    // Equal values must have equal hashes however they were built, or QSet would keep duplicates.
    void equalityAndHash() {
        QCOMPARE(GDate(2023, 3, 5), GDate::fromDayInt(20230305));
        // Day and month are swapped, so the comparison has to look at each field and not at their
        // sum or an unordered mix.
        QVERIFY(GDate(2023, 3, 5) != GDate(2023, 5, 3));
        QCOMPARE(qHash(GDate(2023, 3, 5)), qHash(GDate::fromQDate(QDate(2023, 3, 5))));
        const QSet<GDate> dates{GDate(2023, 3, 5), GDate(2023, 3, 5), GDate(2023, 5, 3)};
        // Three dates go in, two of them equal, so two remain.
        QCOMPARE(dates.size(), 2);

        QVERIFY(Time(19, 18) != Time(18, 19));
        QCOMPARE(qHash(Time(19, 18)), qHash(Time::fromMinuteInDay(1158)));
    }

    void fieldsRollOverOnlyInArithmetic() {
        // The fields are kept as given; a moment built from them rolls over like a calendar.
        const GDate overflowing(2023, 2, 30);
        QCOMPARE(overflowing.day(), 30);
        // February 2023 has 28 days, so day 30 is two days past its end and becomes 2 March. Even
        // adding zero days normalizes, so the result is not equal to the date it started from.
        QCOMPARE(overflowing.addDays(0), GDate(2023, 3, 2));
        QCOMPARE(GDate(2023, 13, 1).toDateTime().date(), QDate(2024, 1, 1));
    }

    // A damaged store may hold any int as a day integer: it round-trips, and every
    // computation on it gives a real date within reach of today.
    void impossibleDayInts_data() {
        QTest::addColumn<int>("dayInt");
        QTest::addColumn<QDate>("asDate");
        // Month 13 of 2023 is January 2024, and day 45 of it is 14 days past its 31, hence 14
        // February.
        QTest::newRow("month 13, day 45") << 2023'13'45 << QDate(2024, 2, 14);
        // Zero for month and day steps back from the first: month 0 is the December before, and
        // day 0 is the last day of the month before that, 30 November.
        QTest::newRow("zero") << 0 << QDate(-1, 11, 30);
        // QDate has no year 0, so no calendar date matches these fields and the expected result is
        // the fixed date 1 January 1970.
        QTest::newRow("year 0") << 5'01 << QDate(1970, 1, 1);
        // Here the 99 months carry the date out of year 0 to March of year 8, and day 99 counted
        // from there is 7 June.
        QTest::newRow("year 0, month 99") << 99'99 << QDate(8, 6, 7);
        // The sign applies to all three parts: year -2023, month -13, day -45. The month leads to
        // November -2025, and the day goes back from there to 16 September.
        QTest::newRow("negative") << -2023'13'45 << QDate(-2025, 9, 16);
        // The parts are year 214748, month 36 and day 47: December 214750, and then 16 days into
        // the next January.
        QTest::newRow("largest") << 2147483647 << QDate(214751, 1, 16);
        QTest::newRow("smallest") << -2147483647 - 1 << QDate(-214752, 10, 13);
    }
    void impossibleDayInts() {
        QFETCH(int, dayInt);
        QFETCH(QDate, asDate);
        const GDate date = GDate::fromDayInt(dayInt);
        // The fields are kept unnormalized, so writing a damaged value back does not alter the
        // store.
        QCOMPARE(date.toDayInt(), dayInt);
        QCOMPARE(date.toQDate(), asDate);
        QVERIFY(date.dayOfWeek() >= 1 && date.dayOfWeek() <= 7);
        QCOMPARE(date.weekStart().dayOfWeek(), 1);
        const GDate today(2023, 3, 15);
        // The widest span, from the smallest int, is about 79 million days or 6.8e18 microseconds.
        // That still fits a qint64, whose limit is about 9.2e18, and the day count fits an int.
        QCOMPARE(qint64(today.differenceInDays(date)), asDate.daysTo(QDate(2023, 3, 15)));
        // The distance and the addition must agree even when the starting date has impossible
        // fields.
        QCOMPARE(date.addDays(today.differenceInDays(date)), today);
        QVERIFY(!date.toPrettyFormattedString(AppLocalizations::en()).isEmpty());
    }

    // Reads the fields by name through the meta-object, the way QML and other dynamic code do. A
    // renamed property would still compile, but the lookup would find nothing and toInt would give
    // 0.
    void gadgetProperties() {
        const GDate date(2023, 3, 5);
        const QMetaObject& meta = GDate::staticMetaObject;
        QCOMPARE(meta.property(meta.indexOfProperty("year")).readOnGadget(&date).toInt(), 2023);
        QCOMPARE(meta.property(meta.indexOfProperty("month")).readOnGadget(&date).toInt(), 3);
        QCOMPARE(meta.property(meta.indexOfProperty("day")).readOnGadget(&date).toInt(), 5);
        const Time time(19, 18);
        QCOMPARE(Time::staticMetaObject.property(Time::staticMetaObject.indexOfProperty("minute"))
                     .readOnGadget(&time)
                     .toInt(),
                 18);
    }
};

QTEST_GUILESS_MAIN(TestGDate)
#include "tst_gdate.moc"
