// Habit periods: today's step, the first day of a step, and the texts that describe a period.

#include "entity/habitperiod.h"
#include "l10n/applocalizations.h"
#include "modelprinting.h"
#include "startup/testhooks.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Step n covers the days 3n to 3n + 2 counted from the start date.
const HabitPeriod everyThreeDays = HabitPeriodSeveralInDays(3, 1);
const HabitPeriod monWedFri = HabitPeriodDaysOfWeek({1, 3, 5});
// Used with starts on a Wednesday, which is not one of its days, to show that step 0 may begin
// before the start date.
const HabitPeriod tueThu = HabitPeriodDaysOfWeek({2, 4});
const HabitPeriod sundays = HabitPeriodDaysOfWeek({7});
const HabitPeriod monthly = HabitPeriodMonths(1);

// Pins the clock until the next call or until cleanup(). The lambda captures `now` by value
// because it outlives this function.
void setClock(const GDate& day, QTime time = QTime(12, 0)) {
    const QDateTime now(day.toQDate(), time);
    TestHooks::dateTimeNow = [now] { return now; };
}

// Draws a day evenly from 1995 to 2045 by its Julian day number. bounded() excludes its upper
// limit, hence the + 1 that lets 31 December 2045 come up.
GDate randomDate(QRandomGenerator& random) {
    const qint64 first = QDate(1995, 1, 1).toJulianDay();
    const qint64 last = QDate(2045, 12, 31).toJulianDay();
    return GDate::fromQDate(QDate::fromJulianDay(random.bounded(first, last + 1)));
}

// Whole minutes from 00:00 to 23:59, so both the first and the last minute of a day can occur.
QTime randomTime(QRandomGenerator& random) {
    return QTime(random.bounded(24), random.bounded(60));
}

// Checks at the clock: the first day of step n is in step n, and so is every later day up to the
// first day of step n + 1, while the day before it is in step n - 1. Returns a failure text or
// an empty one.
QString checkStepBoundary(const HabitPeriod& period, const GDate& start, int n, bool checkDayBefore,
                          QRandomGenerator& random) {
    // The two functions are checked against each other: stepStart() gives a date, and todayStep()
    // at that date must lead back to n. Zero open steps are passed because calendar periods take
    // their step from the date.
    const GDate first = period.stepStart(start, n);
    setClock(first, randomTime(random));
    if (const int step = period.todayStep(start, 0); step != n) {
        // A single arg() call with several strings fills all places in one pass, so text that
        // comes from the period or a date cannot be taken for a place marker.
        return u"%1 from %2: step %3 starts %4, which is step %5"_s.arg(
            period.toString(), start.toString(), QString::number(n), first.toString(),
            QString::number(step));
    }
    // The caller switches this off where the day before the boundary does not belong to step n -
    // 1, as for truncated division around step 0.
    if (checkDayBefore) {
        setClock(first.subtractDays(1), randomTime(random));
        if (const int step = period.todayStep(start, 0); step != n - 1) {
            return u"%1 from %2: the day before step %3 (%4) is step %5"_s.arg(
                period.toString(), start.toString(), QString::number(n), first.toString(),
                QString::number(step));
        }
    }
    return {};
}
} // namespace

// The tables pin single dates worked out by hand, and the property tests then try random periods
// and dates with checkStepBoundary(). Each test that reads the current day sets the clock itself,
// as there is no init() to do it.
class TestHabitPeriod : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test and each data row, so a pinned clock cannot leak into the next one,
    // even when a check has failed.
    void cleanup() { TestHooks::dateTimeNow = &TestHooks::systemNow; }

    void todayStep_data() {
        QTest::addColumn<HabitPeriod>("period");
        QTest::addColumn<GDate>("start");
        QTest::addColumn<GDate>("today");
        QTest::addColumn<int>("step");

        // Days since the start divided by 3: 1 to 3 March give 0, 4 March gives 3 / 3 = 1, and 7
        // March gives 6 / 3 = 2.
        QTest::newRow("3 days: first day")
            << everyThreeDays << GDate(2023, 3, 1) << GDate(2023, 3, 1) << 0;
        QTest::newRow("3 days: third day")
            << everyThreeDays << GDate(2023, 3, 1) << GDate(2023, 3, 3) << 0;
        QTest::newRow("3 days: fourth day")
            << everyThreeDays << GDate(2023, 3, 1) << GDate(2023, 3, 4) << 1;
        QTest::newRow("3 days: seventh day")
            << everyThreeDays << GDate(2023, 3, 1) << GDate(2023, 3, 7) << 2;
        // Truncation: a start up to two days ahead is already step 0, three days ahead is -1.
        QTest::newRow("3 days: start 2 days ahead")
            << everyThreeDays << GDate(2023, 3, 3) << GDate(2023, 3, 1) << 0;
        QTest::newRow("3 days: start 3 days ahead")
            << everyThreeDays << GDate(2023, 3, 4) << GDate(2023, 3, 1) << -1;
        // -5 / 3 is truncated to -1, where rounding down would give -2. Step -2 is first reached 6
        // days ahead, in the next row.
        QTest::newRow("3 days: start 5 days ahead")
            << everyThreeDays << GDate(2023, 3, 6) << GDate(2023, 3, 1) << -1;
        QTest::newRow("3 days: start 6 days ahead")
            << everyThreeDays << GDate(2023, 3, 7) << GDate(2023, 3, 1) << -2;
        // In a US time zone the clocks went forward on 12 March 2023, so these 14 days last 335
        // hours. Elapsed time divided by 24 hours would give 13; counting calendar days gives 14.
        // The two times a day do not affect the step number.
        QTest::newRow("twice a day over US clock change")
            << HabitPeriod(HabitPeriodSeveralInDays::severalInOneDay(2)) << GDate(2023, 3, 1)
            << GDate(2023, 3, 15) << 14;

        // A step begins on a due day and lasts until the day before the next one: Wednesday and
        // Thursday are step 0, Friday to Sunday step 1, and Monday opens step 2.
        QTest::newRow("MWF: start Wednesday")
            << monWedFri << GDate(2023, 3, 8) << GDate(2023, 3, 8) << 0;
        QTest::newRow("MWF: Thursday") << monWedFri << GDate(2023, 3, 8) << GDate(2023, 3, 9) << 0;
        QTest::newRow("MWF: Friday") << monWedFri << GDate(2023, 3, 8) << GDate(2023, 3, 10) << 1;
        QTest::newRow("MWF: Sunday") << monWedFri << GDate(2023, 3, 8) << GDate(2023, 3, 12) << 1;
        QTest::newRow("MWF: Monday") << monWedFri << GDate(2023, 3, 8) << GDate(2023, 3, 13) << 2;
        // Before the start the numbering continues backwards: Monday 6 and Tuesday 7 March form
        // step -1, and Friday 3 March belongs to step -2.
        QTest::newRow("MWF: two days before")
            << monWedFri << GDate(2023, 3, 8) << GDate(2023, 3, 6) << -1;
        QTest::newRow("MWF: the day before")
            << monWedFri << GDate(2023, 3, 8) << GDate(2023, 3, 7) << -1;
        QTest::newRow("MWF: Friday the week before")
            << monWedFri << GDate(2023, 3, 8) << GDate(2023, 3, 3) << -2;
        // 17 May is 70 days later, ten full weeks of three steps each.
        QTest::newRow("MWF: ten weeks on")
            << monWedFri << GDate(2023, 3, 8) << GDate(2023, 5, 17) << 30;
        // The start, Wednesday 8 March, is not a due day. It falls into the step that began on
        // Tuesday the 7th, so that step gets number 0 and Thursday is already step 1.
        QTest::newRow("TuTh: start on Wednesday")
            << tueThu << GDate(2023, 3, 8) << GDate(2023, 3, 8) << 0;
        QTest::newRow("TuTh: the Tuesday before start")
            << tueThu << GDate(2023, 3, 8) << GDate(2023, 3, 7) << 0;
        QTest::newRow("TuTh: Thursday") << tueThu << GDate(2023, 3, 8) << GDate(2023, 3, 9) << 1;
        // Monday 6 March still belongs to the step opened on Thursday 2 March, one before step 0.
        QTest::newRow("TuTh: Monday before start")
            << tueThu << GDate(2023, 3, 8) << GDate(2023, 3, 6) << -1;
        QTest::newRow("Sundays: Saturday")
            << sundays << GDate(2023, 3, 12) << GDate(2023, 3, 18) << 0;
        QTest::newRow("Sundays: next Sunday")
            << sundays << GDate(2023, 3, 12) << GDate(2023, 3, 19) << 1;

        // Steps are calendar months, whatever the day of the start: with a start on 20 January,
        // the 31st is still step 0 and 1 February is step 1.
        QTest::newRow("month: last day of start month")
            << monthly << GDate(2023, 1, 20) << GDate(2023, 1, 31) << 0;
        // A day before the start but in the same month also counts as step 0.
        QTest::newRow("month: before start in start month")
            << monthly << GDate(2023, 1, 20) << GDate(2023, 1, 1) << 0;
        QTest::newRow("month: first of February")
            << monthly << GDate(2023, 1, 20) << GDate(2023, 2, 1) << 1;
        QTest::newRow("month: 31 December")
            << monthly << GDate(2023, 1, 20) << GDate(2023, 12, 31) << 11;
        QTest::newRow("month: next January")
            << monthly << GDate(2023, 1, 20) << GDate(2024, 1, 1) << 12;
        QTest::newRow("month: month before start")
            << monthly << GDate(2023, 1, 20) << GDate(2022, 12, 31) << -1;
        // January and February together make step 0. March is two months after the start month,
        // and 2 / 2 = 1.
        QTest::newRow("two months: second month")
            << HabitPeriod(HabitPeriodMonths(2)) << GDate(2023, 1, 20) << GDate(2023, 2, 28) << 0;
        QTest::newRow("two months: third month")
            << HabitPeriod(HabitPeriodMonths(2)) << GDate(2023, 1, 20) << GDate(2023, 3, 1) << 1;
    }
    void todayStep() {
        QFETCH(HabitPeriod, period);
        QFETCH(GDate, start);
        QFETCH(GDate, today);
        QFETCH(int, step);
        // Near both ends of the local day, so that a zone-dependent day count would show.
        for (const QTime time : {QTime(0, 0), QTime(12, 0), QTime(23, 59, 59)}) {
            setClock(today, time);
            QCOMPARE(period.todayStep(start, 0), step);
        }
        // stepOfDay() gets the day as an argument and must agree with what todayStep() took from
        // the clock.
        QCOMPARE(period.stepOfDay(start, today, 0), step);
    }

    void stepStart_data() {
        QTest::addColumn<HabitPeriod>("period");
        QTest::addColumn<GDate>("start");
        QTest::addColumn<int>("n");
        QTest::addColumn<GDate>("first");

        QTest::newRow("3 days: step 0")
            << everyThreeDays << GDate(2023, 3, 1) << 0 << GDate(2023, 3, 1);
        QTest::newRow("3 days: step 2")
            << everyThreeDays << GDate(2023, 3, 1) << 2 << GDate(2023, 3, 7);
        // Negative steps go back in full periods: 3 days before 1 March is 26 February.
        QTest::newRow("3 days: step -1")
            << everyThreeDays << GDate(2023, 3, 1) << -1 << GDate(2023, 2, 26);

        // From Wednesday 8 March the steps go on through Friday 10 and Monday 13, and step 3 is
        // Wednesday again, a week after step 0.
        QTest::newRow("MWF: step 0") << monWedFri << GDate(2023, 3, 8) << 0 << GDate(2023, 3, 8);
        QTest::newRow("MWF: step 1") << monWedFri << GDate(2023, 3, 8) << 1 << GDate(2023, 3, 10);
        QTest::newRow("MWF: step 2") << monWedFri << GDate(2023, 3, 8) << 2 << GDate(2023, 3, 13);
        QTest::newRow("MWF: step 3") << monWedFri << GDate(2023, 3, 8) << 3 << GDate(2023, 3, 15);
        // Backwards the same weekdays are walked: Monday 6 March, then across the weekend to
        // Friday 3 March.
        QTest::newRow("MWF: step -1") << monWedFri << GDate(2023, 3, 8) << -1 << GDate(2023, 3, 6);
        QTest::newRow("MWF: step -2") << monWedFri << GDate(2023, 3, 8) << -2 << GDate(2023, 3, 3);
        // The first day of step 0 can lie before the start date: a Wednesday start belongs to the
        // step of the Tuesday before it.
        QTest::newRow("TuTh: step 0 before start")
            << tueThu << GDate(2023, 3, 8) << 0 << GDate(2023, 3, 7);
        QTest::newRow("TuTh: step 1") << tueThu << GDate(2023, 3, 8) << 1 << GDate(2023, 3, 9);
        QTest::newRow("TuTh: step 2") << tueThu << GDate(2023, 3, 8) << 2 << GDate(2023, 3, 14);
        QTest::newRow("TuTh: step -1") << tueThu << GDate(2023, 3, 8) << -1 << GDate(2023, 3, 2);
        // The start is the day after the due Sunday, so step 0 begins one day earlier, on the
        // 12th.
        QTest::newRow("Sundays: step 0 from Monday")
            << sundays << GDate(2023, 3, 13) << 0 << GDate(2023, 3, 12);

        // Monthly steps begin on the first of the month, so step 0 starts 19 days before the habit
        // itself.
        QTest::newRow("month: step 0") << monthly << GDate(2023, 1, 20) << 0 << GDate(2023, 1, 1);
        QTest::newRow("month: step 1") << monthly << GDate(2023, 1, 20) << 1 << GDate(2023, 2, 1);
        QTest::newRow("month: step 11")
            << monthly << GDate(2023, 1, 20) << 11 << GDate(2023, 12, 1);
        QTest::newRow("month: step 12") << monthly << GDate(2023, 1, 20) << 12 << GDate(2024, 1, 1);
        QTest::newRow("month: step -1")
            << monthly << GDate(2023, 1, 20) << -1 << GDate(2022, 12, 1);
        QTest::newRow("two months: step 1")
            << HabitPeriod(HabitPeriodMonths(2)) << GDate(2023, 1, 20) << 1 << GDate(2023, 3, 1);

        // A damaged record with an enormous period: the step's start is a real date far away
        // instead of an overflow into a date before the start.
        QTest::newRow("damaged: two billion days, step 3")
            << HabitPeriod(HabitPeriodSeveralInDays(2'000'000'000, 1)) << GDate(2023, 3, 1) << 3
            << GDate(2023, 3, 1).addDays(160'000'000);
        // Two steps of two billion months make 4,000,000,000, more than a 32-bit int can hold. The
        // expected first day is instead 5,000,000 months after January 2023.
        QTest::newRow("damaged: two billion months, step 2")
            << HabitPeriod(HabitPeriodMonths(2'000'000'000)) << GDate(2023, 1, 20) << 2
            << GDate::fromMonthNumber(GDate(2023, 1, 20).monthNumber() + 5'000'000);
    }
    void stepStart() {
        QFETCH(HabitPeriod, period);
        QFETCH(GDate, start);
        QFETCH(int, n);
        QFETCH(GDate, first);
        // No clock is set here: for these periods the first day of a step follows from the start
        // and n alone.
        QCOMPARE(period.stepStart(start, n), first);
    }

    void nothingFollowsOpenStepsAndToday() {
        setClock(GDate(2023, 3, 15));
        const HabitPeriod nothing = HabitPeriodNothing();
        // Today's step is the number of open steps passed in, whether the start lies years back or
        // years ahead.
        QCOMPARE(nothing.todayStep(GDate(2020, 1, 1), 4), 4);
        QCOMPARE(nothing.todayStep(GDate(2030, 1, 1), 0), 0);
        // The first day of any step is the day on the clock, for negative numbers and numbers
        // beyond the open steps as well.
        for (const int n : {-3, 0, 4, 100})
            QCOMPARE(nothing.stepStart(GDate(2020, 1, 1), n), GDate(2023, 3, 15));
    }

    // For every n: the first day of step n is in step n, and the day before it in step n - 1.
    // Truncating division makes the days just before the start date part of step 0, so the day
    // before step n only belongs to step n - 1 from n = 1 on.
    void propertySeveralInDays() {
        // The constant seed makes each run draw the same cases, so a failure can be repeated.
        QRandomGenerator random(20230301);
        for (int round = 0; round < 300; ++round) {
            // The upper limits are excluded: 1 to 30 days, 1 to 5 times, and below a step number
            // from -50 to 199.
            const HabitPeriod period =
                HabitPeriodSeveralInDays(random.bounded(1, 31), random.bounded(1, 6));
            const GDate start = randomDate(random);
            const int n = random.bounded(-50, 200);
            // Division by a one-day period is exact, so for it the day before can be checked at
            // negative n too. Longer periods skip that check below n = 1.
            const bool daysTruncated = period.as<HabitPeriodSeveralInDays>()->days() > 1;
            const QString failure =
                checkStepBoundary(period, start, n, n >= 1 || !daysTruncated, random);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
    }

    // Floor arithmetic: both boundaries hold for every n, negative ones included, whatever
    // weekdays are due and on whatever weekday the habit starts.
    void propertyDaysOfWeek() {
        QRandomGenerator random(20230308);
        for (int round = 0; round < 300; ++round) {
            QList<int> dows;
            // Each weekday is taken with a chance of one half. A round that picks none, 1 in 128,
            // is drawn again, because a period without weekdays has no step boundaries to check.
            while (dows.isEmpty()) {
                for (int dow = 1; dow <= 7; ++dow) {
                    if (random.bounded(2) == 1)
                        dows.append(dow);
                }
            }
            const HabitPeriod period = HabitPeriodDaysOfWeek(dows);
            const GDate start = randomDate(random);
            const int n = random.bounded(-100, 200);
            const QString failure = checkStepBoundary(period, start, n, true, random);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
    }

    // With the one-month periods the stored format allows, the month difference divides exactly,
    // so truncation never bites and both boundaries hold for negative n as well.
    void propertyMonths() {
        QRandomGenerator random(20230120);
        for (int round = 0; round < 300; ++round) {
            const GDate start = randomDate(random);
            // From five years before the start month to almost twenty years after it, so the month
            // count crosses many year ends in both directions.
            const int n = random.bounded(-60, 240);
            const QString failure = checkStepBoundary(monthly, start, n, true, random);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
    }

    // Without a calendar no step has a first day of its own: every step starts today, and
    // today's step is the number of open steps whatever day it is.
    void propertyNothing() {
        QRandomGenerator random(4);
        const HabitPeriod nothing = HabitPeriodNothing();
        for (int round = 0; round < 300; ++round) {
            const GDate today = randomDate(random);
            const GDate start = randomDate(random);
            const int openSteps = random.bounded(0, 100);
            // The clock has to be set before both checks, since stepStart() is expected to return
            // its date.
            setClock(today, randomTime(random));
            QCOMPARE(nothing.todayStep(start, openSteps), openSteps);
            QCOMPARE(nothing.stepStart(start, random.bounded(-100, 100)), today);
        }
    }

    // Days of no weekday are kept as stored but take no part in the step arithmetic: the
    // period behaves as the one of its real weekdays, and one without any does not fail.
    void daysOutsideTheWeekAreIgnoredInSteps() {
        // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int
        // before the minus is applied. The values are already in ascending order, so dows() must
        // return them exactly as given.
        const HabitPeriod damaged =
            HabitPeriodDaysOfWeek({-2147483647 - 1, 1, 3, 5, 19, 2147483647});
        const GDate start(2023, 3, 8);
        QCOMPARE(damaged.as<HabitPeriodDaysOfWeek>()->dows(),
                 (QList<int>{-2147483647 - 1, 1, 3, 5, 19, 2147483647}));
        // n serves both as a step number and as a day offset, so steps -3 to 9 and the days from 5
        // to 17 March are compared with the undamaged period.
        for (int n = -3; n < 10; ++n) {
            QCOMPARE(damaged.stepStart(start, n), monWedFri.stepStart(start, n));
            setClock(start.addDays(n));
            QCOMPARE(damaged.todayStep(start, 0), monWedFri.todayStep(start, 0));
        }
        // Neither 0 nor 8 is a weekday, so no due day is left. One step then spans all time: today
        // is step 0, and step 4 starts at the habit's start date like any other.
        const HabitPeriod none = HabitPeriodDaysOfWeek({0, 8});
        setClock(start.addDays(5));
        QCOMPARE(none.todayStep(start, 0), 0);
        QCOMPARE(none.stepStart(start, 4), start);
        QCOMPARE(none.formattedText(AppLocalizations::en()), u"Without period"_s);
    }

    void daysOfWeekAreSortedAndUnique() {
        // The constructor sorts and removes duplicates. Equality relies on this: periods given in
        // another order, or with repeats, compare as equal.
        const HabitPeriodDaysOfWeek period({5, 1, 3, 3, 1});
        QCOMPARE(period.dows(), QList<int>({1, 3, 5}));
        QCOMPARE(HabitPeriod(period), monWedFri);
    }

    void namedConstructors() {
        // The plain constructor takes days first and times second. The named ones each set one of
        // them and leave the other at 1.
        QCOMPARE(HabitPeriod(HabitPeriodSeveralInDays::onceInDays(7)),
                 HabitPeriod(HabitPeriodSeveralInDays(7, 1)));
        QCOMPARE(HabitPeriod(HabitPeriodSeveralInDays::severalInOneDay(3)),
                 HabitPeriod(HabitPeriodSeveralInDays(1, 3)));
    }

    void equality_data() {
        QTest::addColumn<HabitPeriod>("a");
        QTest::addColumn<HabitPeriod>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same days and times") << HabitPeriod(HabitPeriodSeveralInDays(3, 2))
                                             << HabitPeriod(HabitPeriodSeveralInDays(3, 2)) << true;
        // The two numbers are not interchangeable: twice in 3 days is not 3 times in 2 days.
        QTest::newRow("days and times swapped")
            << HabitPeriod(HabitPeriodSeveralInDays(3, 2))
            << HabitPeriod(HabitPeriodSeveralInDays(2, 3)) << false;
        QTest::newRow("same weekdays")
            << monWedFri << HabitPeriod(HabitPeriodDaysOfWeek({3, 5, 1})) << true;
        QTest::newRow("other weekdays")
            << monWedFri << HabitPeriod(HabitPeriodDaysOfWeek({1, 3})) << false;
        QTest::newRow("months") << monthly << HabitPeriod(HabitPeriodMonths(1)) << true;
        QTest::newRow("nothing") << HabitPeriod(HabitPeriodNothing())
                                 << HabitPeriod(HabitPeriodNothing()) << true;
        // Both describe every day and have the same formatted text, yet periods of different kinds
        // are not equal. Switching between them counts as a change of period.
        QTest::newRow("daily is not every weekday")
            << HabitPeriod(HabitPeriodSeveralInDays(1, 1))
            << HabitPeriod(HabitPeriodDaysOfWeek({1, 2, 3, 4, 5, 6, 7})) << false;
        QTest::newRow("monthly is not nothing")
            << monthly << HabitPeriod(HabitPeriodNothing()) << false;
    }
    void equality() {
        QFETCH(HabitPeriod, a);
        QFETCH(HabitPeriod, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        // Equal periods must have equal hashes. Nothing is asked of unequal ones, as their hashes
        // may collide.
        if (equal)
            QCOMPARE(qHash(a), qHash(b));
    }

    void texts_data() {
        QTest::addColumn<HabitPeriod>("period");
        QTest::addColumn<QString>("debug");
        QTest::addColumn<QString>("shortText");
        // Two forms of one period: the full one names the type and its fields, the short one is
        // condensed, down to "nth" for no period.
        QTest::newRow("several in days")
            << HabitPeriod(HabitPeriodSeveralInDays(7, 1))
            << u"HabitPeriodSeveralInDays{days: 7, times: 1}"_s << u"1 in 7 days"_s;
        QTest::newRow("days of week")
            << monWedFri << u"HabitPeriodDaysOfWeek{dows: [1, 3, 5]}"_s << u"dows [1, 3, 5]"_s;
        QTest::newRow("months") << monthly << u"HabitPeriodMonths{months: 1}"_s << u"1 month"_s;
        QTest::newRow("nothing") << HabitPeriod(HabitPeriodNothing()) << u"HabitPeriodNothing{}"_s
                                 << u"nth"_s;
    }
    void texts() {
        QFETCH(HabitPeriod, period);
        QFETCH(QString, debug);
        QFETCH(QString, shortText);
        QCOMPARE(period.toString(), debug);
        QCOMPARE(period.toShortString(), shortText);
    }

    void formattedText_data() {
        QTest::addColumn<HabitPeriod>("period");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        // A table cell must have exactly the type of its column, so the concrete period is wrapped
        // into a HabitPeriod before it is streamed into a row.
        const auto several = [](int days, int times) {
            return HabitPeriod(HabitPeriodSeveralInDays(days, times));
        };
        // One day is written without its number, and one time becomes "Once" in place of "1
        // times".
        QTest::newRow("once a day") << several(1, 1) << u"Once in a day"_s << u"Раз в день"_s;
        QTest::newRow("3 times a day")
            << several(1, 3) << u"3 times in a day"_s << u"3 раза в день"_s;
        // Russian picks the noun form by the number, so 3 and 10 days need different words here;
        // English has one plural for both.
        QTest::newRow("once in 3 days") << several(3, 1) << u"Once in 3 days"_s << u"Раз в 3 дня"_s;
        QTest::newRow("once in 10 days")
            << several(10, 1) << u"Once in 10 days"_s << u"Раз в 10 дней"_s;
        QTest::newRow("twice in 5 days")
            << several(5, 2) << u"2 times in 5 days"_s << u"2 раза в 5 дней"_s;
        // Day counts divisible by 7 are told in weeks: 21 / 7 = 3. A count such as 10 or 5 stays
        // in days.
        QTest::newRow("once in 21 days is 3 weeks")
            << several(21, 1) << u"Once in 3 weeks"_s << u"Раз в 3 недели"_s;
        // Exactly one week drops the number, as one day does.
        QTest::newRow("once a week") << several(7, 1) << u"Once in a week"_s << u"Раз в неделю"_s;
        QTest::newRow("twice in 2 weeks")
            << several(14, 2) << u"2 times in 2 weeks"_s << u"2 раза в 2 недели"_s;
        QTest::newRow("working days")
            << HabitPeriod(HabitPeriodDaysOfWeek({1, 2, 3, 4, 5}))
            << u"Every week on working days"_s << u"Каждую неделю по будням"_s;
        QTest::newRow("weekends") << HabitPeriod(HabitPeriodDaysOfWeek({6, 7}))
                                  << u"Every week on weekends"_s << u"Каждую неделю по выходным"_s;
        // All seven weekdays read like a daily habit, although the two periods are not equal.
        QTest::newRow("every weekday") << HabitPeriod(HabitPeriodDaysOfWeek({1, 2, 3, 4, 5, 6, 7}))
                                       << u"Once in a day"_s << u"Раз в день"_s;
        // Monday to Saturday contains the working days but is not exactly that set, so the days
        // are listed. Commas separate them and the last is joined by "and".
        QTest::newRow("six weekdays is a listing")
            << HabitPeriod(HabitPeriodDaysOfWeek({1, 2, 3, 4, 5, 6}))
            << u"Every week on Mondays, Tuesdays, Wednesdays, Thursdays, Fridays and Saturdays"_s
            << u"Каждую неделю по понедельникам, вторникам, средам, четвергам, пятницам и субботам"_s;
        // The days are given as {5, 1} but appear in week order, since the period sorts them.
        QTest::newRow("Mondays and Fridays")
            << HabitPeriod(HabitPeriodDaysOfWeek({5, 1})) << u"Every week on Mondays and Fridays"_s
            << u"Каждую неделю по понедельникам и пятницам"_s;
        QTest::newRow("Wednesdays")
            << HabitPeriod(HabitPeriodDaysOfWeek({3})) << u"Every week on Wednesdays"_s
            << u"Каждую неделю по средам"_s;
        QTest::newRow("three weekdays")
            << monWedFri << u"Every week on Mondays, Wednesdays and Fridays"_s
            << u"Каждую неделю по понедельникам, средам и пятницам"_s;
        // A damaged store may hold days of no weekday: they are left out of the text.
        QTest::newRow("Mondays and day nine")
            << HabitPeriod(HabitPeriodDaysOfWeek({1, 9})) << u"Every week on Mondays"_s
            << u"Каждую неделю по понедельникам"_s;
        // 0 and 8 are dropped before the set is compared with Monday to Friday, so the short
        // wording is still chosen and no listing appears.
        QTest::newRow("working days and day zero")
            << HabitPeriod(HabitPeriodDaysOfWeek({0, 1, 2, 3, 4, 5, 8}))
            << u"Every week on working days"_s << u"Каждую неделю по будням"_s;
        // With no weekday at all the habit has one endless step, as without a period.
        QTest::newRow("no weekday at all")
            << HabitPeriod(HabitPeriodDaysOfWeek({0, 8, -2147483647 - 1})) << u"Without period"_s
            << u"Без периода"_s;
        QTest::newRow("monthly") << monthly << u"Once in a month"_s << u"Раз в месяц"_s;
        QTest::newRow("nothing") << HabitPeriod(HabitPeriodNothing()) << u"Without period"_s
                                 << u"Без периода"_s;
    }
    void formattedText() {
        QFETCH(HabitPeriod, period);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        // One period is rendered with both localizations, so the wording depends on the object
        // passed in and not on the locale of the machine.
        QCOMPARE(period.formattedText(AppLocalizations::en()), english);
        QCOMPARE(period.formattedText(AppLocalizations::ru()), russian);
    }
};

// As the tests use no windows, a QCoreApplication is enough and no display is required. The moc
// output has to be included after the class it describes.
QTEST_GUILESS_MAIN(TestHabitPeriod)
#include "tst_habitperiod.moc"
