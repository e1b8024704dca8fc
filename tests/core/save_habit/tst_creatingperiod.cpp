// The editor's period kinds: which kind opens a stored period and what it saves back, the bounds
// of the typed numbers, titles and the start-date rules of each kind.

#include "entity/gdate.h"
#include "entity/habitperiod.h"
#include "l10n/applocalizations.h"
#include "modelprinting.h"
#include "recordinglogger.h"
#include "save_habit/creatingperiod.h"
#include "startup/testhooks.h"

#include <QtTest>

namespace {
// Fixed so that no result depends on the day of the run. The weekday matters: Wednesday is day 3
// and falls outside the {1, 4} used in the start-date rows, while the day after it, Thursday,
// falls inside.
const GDate today(2023, 3, 15); // a Wednesday

// Returns the wrapper type, not the concrete kind, because a test-data row must receive exactly
// the type its column was declared with. Rows that build other kinds in place wrap them in
// CreatingPeriod for the same reason.
CreatingPeriod daysOfWeek(const QList<int>& dows) {
    return CreatingPeriodDaysOfWeek(dows);
}
// Days come first, then times: severalInDays(3, 2) means two times in three days. Both are plain
// ints, so a swapped call would still compile.
CreatingPeriod severalInDays(int days, int times) {
    return CreatingPeriodSeveralInDays(SeveralInDaysArgs(days, times));
}
} // namespace

// QtTest pairs a slot with the slot of the same name plus _data and runs it once per row. The
// tables hold the rules as literal numbers, so a change of a bound or of the order of kinds must
// be made here too. The kinds are plain values, and what the slots share is the clock hook and the
// recorded log.
class TestCreatingPeriod : public QObject {
    Q_OBJECT

    std::shared_ptr<RecordingLogger> m_log;

private slots:
    void initTestCase() { m_log = RecordingLogger::install(); }
    // Runs before each test function and before each data row. Clearing the log here is what lets
    // weekdayTicks expect an exact number of lines.
    void init() {
        TestHooks::dateTimeNow = [] { return QDateTime(today.toQDate(), QTime(9, 30)); };
        m_log->lines.clear();
    }
    // The hook is a static that outlives this object, so the real clock is put back once the last
    // test is done.
    void cleanupTestCase() { TestHooks::dateTimeNow = &TestHooks::systemNow; }

    // The position in this list is the kind's index, which titles and
    // mapCallsTheHandlerOfTheHeldKind also rely on. Moving a kind therefore means changing all
    // three tests together.
    void defaultListIsInSelectorOrder() {
        const CreatingPeriods periods = createDefaultCreatingPeriods();
        // Zero stands for a number not typed yet. Such an entry belongs in the list although it is
        // not valid, as the bounds rows for 0 show.
        const QList<CreatingPeriod> expected{CreatingPeriodDaily(),
                                             CreatingPeriodOnceInDays(0),
                                             CreatingPeriodSeveralInOneDay(0),
                                             daysOfWeek({}),
                                             CreatingPeriodSeveralInOneWeek(0),
                                             CreatingPeriodOneMonth(),
                                             CreatingPeriodNothing(),
                                             severalInDays(0, 0)};
        // Copied into a QList because QCOMPARE wants the same type on both sides.
        QCOMPARE(QList<CreatingPeriod>(periods.begin(), periods.end()), expected);
        for (int i = 0; i < int(periods.size()); ++i)
            QCOMPARE(periods[i].index(), i);
    }

    // Every stored period opens as exactly one kind, which saves the period back unchanged
    // (months of any count are edited as one month: the stored format knows no other).
    void fromHabitPeriod_data() {
        QTest::addColumn<HabitPeriod>("stored");
        QTest::addColumn<CreatingPeriod>("kind");
        QTest::addColumn<HabitPeriod>("saved");

        // Leaves out the saved period where it equals the stored one. The three-month row is the
        // one that passes its own, since 3 months go in and 1 month comes out.
        const auto row = [](const char* name, HabitPeriod stored, CreatingPeriod kind,
                            std::optional<HabitPeriod> saved = std::nullopt) {
            QTest::newRow(name) << stored << kind << saved.value_or(stored);
        };
        row("1 day 1 time: daily", HabitPeriodSeveralInDays(1, 1), CreatingPeriodDaily());
        // Seven days once would fit both the once-in-days kind and the week kind, so this row
        // fixes which of them wins.
        row("7 days 1 time: a week, not once in 7 days", HabitPeriodSeveralInDays(7, 1),
            CreatingPeriodSeveralInOneWeek(1));
        row("7 days 3 times: a week", HabitPeriodSeveralInDays(7, 3),
            CreatingPeriodSeveralInOneWeek(3));
        row("5 days 1 time", HabitPeriodSeveralInDays(5, 1), CreatingPeriodOnceInDays(5));
        // Exactly 7 days make a week; a multiple of it does not. With one time, 14 days open as
        // once in 14 days, and with two times they open as the general kind.
        row("14 days 1 time: two weeks are days", HabitPeriodSeveralInDays(14, 1),
            CreatingPeriodOnceInDays(14));
        row("1 day 3 times", HabitPeriodSeveralInDays(1, 3), CreatingPeriodSeveralInOneDay(3));
        // Neither number is 1 and the days are not 7, so no narrower kind fits and the general one
        // takes the period.
        row("3 days 2 times: another", HabitPeriodSeveralInDays(3, 2), severalInDays(3, 2));
        row("14 days 2 times: another", HabitPeriodSeveralInDays(14, 2), severalInDays(14, 2));
        row("days of week", HabitPeriodDaysOfWeek({1, 4}), daysOfWeek({1, 4}));
        // All seven weekdays mean the same dates as a daily habit, yet the period keeps its own
        // kind, so it is saved back as weekdays.
        row("every weekday", HabitPeriodDaysOfWeek({1, 2, 3, 4, 5, 6, 7}),
            daysOfWeek({1, 2, 3, 4, 5, 6, 7}));
        row("nothing", HabitPeriodNothing(), CreatingPeriodNothing());
        row("one month", HabitPeriodMonths(1), CreatingPeriodOneMonth());
        row("three months open as one", HabitPeriodMonths(3), CreatingPeriodOneMonth(),
            HabitPeriodMonths(1));
    }
    void fromHabitPeriod() {
        QFETCH(HabitPeriod, stored);
        QFETCH(CreatingPeriod, kind);
        QFETCH(HabitPeriod, saved);

        const CreatingPeriod opened = CreatingPeriod::fromHabitPeriod(stored);
        QCOMPARE(opened, kind);
        // QVERIFY leaves the test on failure, so value() below is not reached with an empty
        // period.
        QVERIFY(opened.isValid());
        QCOMPARE(opened.createPeriod().value(), saved);
    }

    void bounds_data() {
        QTest::addColumn<CreatingPeriod>("kind");
        QTest::addColumn<bool>("valid");

        // Valid days run from 1 to 42. The table holds both edges, the first number beyond each of
        // them, and one further out.
        const std::pair<int, bool> days[]{{-1, false}, {0, false},  {1, true},
                                          {42, true},  {43, false}, {99, false}};
        // Valid times run from 1 to 24, and the same limit holds for a day, for a week and for the
        // general kind.
        const std::pair<int, bool> times[]{{-1, false}, {0, false},  {1, true},
                                           {24, true},  {25, false}, {99, false}};
        for (const auto& [n, valid] : days) {
            QTest::addRow("once in %d days", n)
                << CreatingPeriod(CreatingPeriodOnceInDays(n)) << valid;
            // The other number stays valid, here 1 time and further down 2 days, so the result
            // depends on the number under test alone.
            QTest::addRow("another: %d days, 1 time", n) << severalInDays(n, 1) << valid;
        }
        for (const auto& [n, valid] : times) {
            QTest::addRow("%d times a day", n)
                << CreatingPeriod(CreatingPeriodSeveralInOneDay(n)) << valid;
            QTest::addRow("%d times a week", n)
                << CreatingPeriod(CreatingPeriodSeveralInOneWeek(n)) << valid;
            QTest::addRow("another: 2 days, %d times", n) << severalInDays(2, n) << valid;
        }
        // This is the state in which the general kind sits in the default list, before the user
        // has typed anything.
        QTest::newRow("another: nothing typed") << severalInDays(0, 0) << false;
        // Both limits may be reached at once: they are separate bounds, not a bound on the product
        // or the ratio of the two numbers.
        QTest::newRow("another: 42 days, 24 times") << severalInDays(42, 24) << true;
        QTest::newRow("another: 43 days, 25 times") << severalInDays(43, 25) << false;
        QTest::newRow("no weekday") << daysOfWeek({}) << false;
        QTest::newRow("one weekday") << daysOfWeek({7}) << true;
        QTest::newRow("daily") << CreatingPeriod(CreatingPeriodDaily()) << true;
        QTest::newRow("month") << CreatingPeriod(CreatingPeriodOneMonth()) << true;
        QTest::newRow("nothing") << CreatingPeriod(CreatingPeriodNothing()) << true;
    }
    void bounds() {
        QFETCH(CreatingPeriod, kind);
        QFETCH(bool, valid);

        // Validity and the created period must agree in both directions. The form can then treat
        // an empty result as an unfinished period.
        QCOMPARE(kind.isValid(), valid);
        // A period of 0 days or times would break the step arithmetic: it is never built.
        QCOMPARE(kind.createPeriod().has_value(), valid);
    }

    void createdPeriods_data() {
        QTest::addColumn<CreatingPeriod>("kind");
        QTest::addColumn<HabitPeriod>("period");

        QTest::newRow("once in 42 days") << CreatingPeriod(CreatingPeriodOnceInDays(42))
                                         << HabitPeriod(HabitPeriodSeveralInDays(42, 1));
        QTest::newRow("24 times a day") << CreatingPeriod(CreatingPeriodSeveralInOneDay(24))
                                        << HabitPeriod(HabitPeriodSeveralInDays(1, 24));
        // The week kind has no period type of its own: it is stored as 7 days with the typed
        // number of times.
        QTest::newRow("1 time a week") << CreatingPeriod(CreatingPeriodSeveralInOneWeek(1))
                                       << HabitPeriod(HabitPeriodSeveralInDays(7, 1));
        // The general kind accepts 1 and 1 and builds the same period as the daily kind. Once
        // stored the two cannot be told apart, and the habit opens as daily next time.
        QTest::newRow("another 1 day 1 time")
            << severalInDays(1, 1) << HabitPeriod(HabitPeriodSeveralInDays(1, 1));
        // The days come out sorted and without the repeated 1, so periods with the same days
        // compare equal whatever the order of the ticks.
        QTest::newRow("weekdays ticked out of order")
            << daysOfWeek({5, 1, 3, 1}) << HabitPeriod(HabitPeriodDaysOfWeek({1, 3, 5}));
    }
    void createdPeriods() {
        QFETCH(CreatingPeriod, kind);
        QFETCH(HabitPeriod, period);
        QCOMPARE(kind.createPeriod().value(), period);
    }

    void titles_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");

        const QStringList en{"Once in a day",        "Once every few days",
                             "Several times a day",  "By days of the week",
                             "Several times a week", "Once in a month",
                             "Without period",       "Another"};
        const QStringList ru{"Раз в день",
                             "Раз в несколько дней",
                             "Несколько раз в день",
                             "По дням недели",
                             "Несколько раз в неделю",
                             "Раз в месяц",
                             "Без периода",
                             "Другое"};
        // Both lists are read by kind index, so a new kind needs a title at the matching place in
        // each of them, or the reads run past the end.
        for (int i = 0; i < CreatingPeriod::kindsCount; ++i)
            QTest::addRow("%d", i) << i << en[i] << ru[i];
    }
    void titles() {
        QFETCH(int, index);
        QFETCH(QString, english);
        QFETCH(QString, russian);

        // Typed values never show in the selector: the entry names the kind.
        CreatingPeriods periods = createDefaultCreatingPeriods();
        QCOMPARE(periods[index].title(AppLocalizations::en()), english);
        QCOMPARE(periods[index].title(AppLocalizations::ru()), russian);
    }

    void startDateRules_data() {
        QTest::addColumn<CreatingPeriod>("kind");
        QTest::addColumn<GDate>("date");
        QTest::addColumn<bool>("fieldVisible");
        QTest::addColumn<bool>("canShowPicker");
        QTest::addColumn<bool>("allowed");

        const GDate wednesday = today;
        const GDate thursday = today.addDays(1);
        // The hidden field does not forbid dates: the other two answers stay true, so code that
        // checks the date needs no special case for this kind.
        QTest::newRow("nothing: no field, yet any date")
            << CreatingPeriod(CreatingPeriodNothing()) << wednesday << false << true << true;
        QTest::newRow("daily") << CreatingPeriod(CreatingPeriodDaily()) << thursday << true << true
                               << true;
        // A period that is not valid yet does not block the start date; the numbers and the date
        // are checked apart.
        QTest::newRow("another, nothing typed")
            << severalInDays(0, 0) << thursday << true << true << true;
        // 16 March is a Thursday, day 4, which is in {1, 4}. The next row takes 15 March, day 3,
        // which is not, though the picker may still open there.
        QTest::newRow("weekdays: a due day")
            << daysOfWeek({1, 4}) << thursday << true << true << true;
        QTest::newRow("weekdays: another day")
            << daysOfWeek({1, 4}) << wednesday << true << true << false;
        // With no weekday ticked no date could be accepted, so the picker must not open, while the
        // field itself stays visible.
        QTest::newRow("weekdays: none ticked")
            << daysOfWeek({}) << wednesday << true << false << false;
    }
    void startDateRules() {
        QFETCH(CreatingPeriod, kind);
        QFETCH(GDate, date);
        QFETCH(bool, fieldVisible);
        QFETCH(bool, canShowPicker);
        QFETCH(bool, allowed);

        QCOMPARE(kind.isStartDateFieldVisible(), fieldVisible);
        QCOMPARE(kind.canShowSelectStartDate(), canShowPicker);
        QCOMPARE(kind.isStartDateAllowed(date), allowed);
    }

    void severalInDaysKeepsTheOtherValue() {
        CreatingPeriodSeveralInDays kind;
        kind.setDays(3);
        kind.setTimes(2);
        QCOMPARE(kind.args(), SeveralInDaysArgs(3, 2));
        kind.setDays(5);
        QCOMPARE(kind.args(), SeveralInDaysArgs(5, 2));
        // Zero is kept as typed, not raised to 1, so an emptied field stays empty; isValid() is
        // what rejects it later.
        kind.setTimes(0);
        QCOMPARE(kind.args(), SeveralInDaysArgs(5, 0));
    }

    void weekdayTicks() {
        CreatingPeriodDaysOfWeek kind;
        kind.setDayChecked(4, true);
        kind.setDayChecked(1, true);
        // Ticking a day twice must not store it twice. The list is also kept in weekday order, so
        // 4 then 1 reads back as 1, 4.
        kind.setDayChecked(4, true);
        QCOMPARE(kind.dows(), (QList<int>{1, 4}));
        kind.setDayChecked(4, false);
        // Day 6 was not ticked, so taking it away changes nothing and is not an error.
        kind.setDayChecked(6, false);
        QCOMPARE(kind.dows(), QList<int>{1});

        // A weekday no date falls on would leave the start date nowhere to go.
        kind.setDayChecked(0, true);
        kind.setDayChecked(8, true);
        QCOMPARE(kind.dows(), QList<int>{1});
        // One line for 0 and one for 8. The exact count also proves that the valid calls above,
        // including the removal of the absent 6, logged nothing.
        QCOMPARE(m_log->lines.size(), 2);
        // The constructor applies the same range rule as the single tick: 9 and 0 are left out and
        // 2 stays. It comes after the count above, so its own logging does not disturb that.
        QCOMPARE(CreatingPeriodDaysOfWeek({9, 2, 0}).dows(), QList<int>{2});
    }

    void mapCallsTheHandlerOfTheHeldKind() {
        const CreatingPeriods periods = createDefaultCreatingPeriods();
        for (const CreatingPeriod& period : periods) {
            // Each handler returns its own position in the argument list. Handlers this generic
            // would compile in any order, so comparing with index() is what catches two swapped
            // kinds.
            const int matched =
                period.map([](const auto&) { return 0; }, [](const auto&) { return 1; },
                           [](const auto&) { return 2; }, [](const auto&) { return 3; },
                           [](const auto&) { return 4; }, [](const auto&) { return 5; },
                           [](const auto&) { return 6; }, [](const auto&) { return 7; });
            QCOMPARE(matched, period.index());
        }
    }
};

QTEST_GUILESS_MAIN(TestCreatingPeriod)
#include "tst_creatingperiod.moc"
