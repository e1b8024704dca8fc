// The habit record: active steps, clicks, resets, the changes that clear progress, equality and
// copies; planned habits, soft deletion and the change kinds of the habit list.

#include "entity/deletable.h"
#include "entity/futurehabit.h"
#include "entity/habit.h"
#include "entity/habitchangedtype.h"
#include "l10n/applocalizations.h"
#include "modelprinting.h"
#include "recordinglogger.h"
#include "startup/testhooks.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Lets the enum travel through the QVariant-based data table of changedTypes(), where addColumn
// and QFETCH name it as a column type.
Q_DECLARE_METATYPE(HabitChangedType)

namespace {
// The day the whole suite lives in: init() feeds it to the clock hook and makeHabit() counts start
// dates from it, so the expected steps do not depend on when the tests run.
const GDate today(2023, 3, 15); // a Wednesday

// One day per step and one time per day: a step is full at 1, and today's step equals the number
// of days since the start.
const HabitPeriod daily = HabitPeriodSeveralInDays(1, 1);
// A period without a calendar: which step can be clicked follows from how many steps are open, not
// from dates.
const HabitPeriod nothing = HabitPeriodNothing();

// Builds the sample record relative to `today`. A negative startDaysAgo puts the start in the
// future: -1 is 16 March. `progress` holds one count per step from step 0 and may be shorter than
// stepsCount. Tests that expect fractions such as 4.0 / 21 rely on the default of 21 steps.
Habit makeHabit(HabitPeriod period, int startDaysAgo, QList<int> progress, int stepsCount = 21) {
    return Habit({
        .id = 7,
        .name = u"Read"_s,
        .motivation = u"A book a month"_s,
        .penalty = std::nullopt,
        .start = today.subtractDays(startDaysAgo),
        .progress = std::move(progress),
        .period = std::move(period),
        .stepsCount = stepsCount,
        .gradientIndex = 3,
        .reminders = {HabitReminderDaily(1, Time(20, 0))},
        .letters = u"TOPWORK"_s,
    });
}

// Probes isStepActive() index by index and returns the accepted ones in ascending order. It starts
// at -2 and by default runs to 24, so that a habit of 21 steps which accepted an index outside 0
// to 20 would show up in the comparison.
QList<int> activeSteps(const Habit& habit, int upTo = 25) {
    QList<int> steps;
    for (int i = -2; i < upTo; ++i) {
        if (habit.isStepActive(i))
            steps.append(i);
    }
    return steps;
}

// Both ends are included, so range(0, 10) has eleven values; a `from` above `to` gives an empty
// list.
QList<int> range(int from, int to) {
    QList<int> result;
    for (int i = from; i <= to; ++i)
        result.append(i);
    return result;
}
} // namespace

// QtTest runs the private slots one by one; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The table is built before init() runs for its first
// row, so the dates in the rows are derived from `today` and not from the clock hook.
class TestHabit : public QObject {
    Q_OBJECT

    std::shared_ptr<RecordingLogger> m_log;

private slots:
    // One logger serves all tests, so init() has to empty its lines before each test and row;
    // otherwise the exact comparisons of the log would see messages of earlier rows.
    void initTestCase() { m_log = RecordingLogger::install(); }
    void init() {
        TestHooks::dateTimeNow = [] { return QDateTime(today.toQDate(), QTime(9, 30)); };
        m_log->lines.clear();
    }
    // The hook is global state of the process, so the system clock is put back once the last test
    // has run.
    void cleanupTestCase() { TestHooks::dateTimeNow = &TestHooks::systemNow; }

    void activeSteps_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<QList<int>>("active");
        // With two open steps, step 2 is the next to open and step 1 can be closed again. The
        // start 40 days ago plays no part.
        QTest::newRow("nothing: next to open and last opened")
            << makeHabit(nothing, 40, {1, 1}) << QList<int>{1, 2};
        QTest::newRow("nothing: fresh habit") << makeHabit(nothing, 0, {}) << QList<int>{0};
        // With 3 of 3 steps open the next index would be 3, which is past the last step, so the
        // last opened one is all that remains.
        QTest::newRow("nothing: all open, no step past the last")
            << makeHabit(nothing, 0, {1, 1, 1}, 3) << QList<int>{2};
        // Today is step 10. Missed steps stay clickable, so every index from 0 to 10 is active,
        // while 11 belongs to tomorrow.
        QTest::newRow("daily from 10 days ago") << makeHabit(daily, 10, {}) << range(0, 10);
        // By the calendar today would be step 30, but a habit of 21 steps ends at index 20, so the
        // range is cut there.
        QTest::newRow("daily from 30 days ago keeps the last step")
            << makeHabit(daily, 30, {}) << range(0, 20);
        QTest::newRow("daily starting tomorrow") << makeHabit(daily, -1, {}) << QList<int>{};
        // 14 days back is Wednesday 1 March. Seven due days lie between it and today, both
        // included, which gives steps 0 to 6.
        QTest::newRow("MWF started two weeks ago")
            << makeHabit(HabitPeriodDaysOfWeek({1, 3, 5}), 14, {}) << range(0, 6);
        QTest::newRow("archived daily") << makeHabit(daily, 10, {}).makeArchived() << QList<int>{};
        QTest::newRow("archived nothing")
            << makeHabit(nothing, 0, {1}).makeArchived() << QList<int>{};
    }
    void activeSteps() {
        QFETCH(Habit, habit);
        // Inside the class the slot hides the free helper of the same name, so the `::` is needed
        // to reach it.
        QTEST(::activeSteps(habit), "active");
    }

    void clickingSteps_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("progress");
        // Closing writes 0 into the entry and does not shorten the list: {1, 1} becomes {1, 0}.
        QTest::newRow("nothing: close the last opened")
            << makeHabit(nothing, 0, {1, 1}) << 1 << QList<int>{1, 0};
        QTest::newRow("nothing: open the next")
            << makeHabit(nothing, 0, {1, 1}) << 2 << QList<int>{1, 1, 1};
        // The list had one entry and step 4 is clicked, so steps 1 to 3 are filled with zeros to
        // keep each index equal to its step number.
        QTest::newRow("daily: a missed step")
            << makeHabit(daily, 10, {1}) << 4 << QList<int>{1, 0, 0, 0, 1};
        QTest::newRow("daily: today") << makeHabit(daily, 2, {1, 1}) << 2 << QList<int>{1, 1, 1};
        // A step of three items counts up by one for each click: today's step 1 goes from 1 to 2.
        QTest::newRow("three a day: second item")
            << makeHabit(HabitPeriodSeveralInDays::severalInOneDay(3), 1, {3, 1}) << 1
            << QList<int>{3, 2};
        // A click on a step that already has 3 of 3 wraps it to 0, which is how a full step is
        // closed; the other step keeps its 1.
        QTest::newRow("three a day: full step closes")
            << makeHabit(HabitPeriodSeveralInDays::severalInOneDay(3), 1, {3, 1}) << 0
            << QList<int>{0, 1};
    }
    void clickingSteps() {
        QFETCH(Habit, habit);
        QFETCH(int, step);
        // onStepClicked() returns a changed habit and leaves the original as it was, so the start
        // of both can be compared below. An accepted click writes nothing to the log.
        const Habit clicked = habit.onStepClicked(step);
        QTEST(clicked.progress(), "progress");
        QCOMPARE(clicked.start(), habit.start());
        QVERIFY(m_log->lines.isEmpty());
    }

    void clickingAnInactiveStepLogs_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<int>("step");
        QTest::newRow("future step") << makeHabit(daily, 10, {}) << 11;
        // Without a period just the last opened step (1) and the next one (2) react, so an older
        // open step is refused like one too far ahead.
        QTest::newRow("nothing: an old step") << makeHabit(nothing, 0, {1, 1}) << 0;
        QTest::newRow("nothing: past the next") << makeHabit(nothing, 0, {1, 1}) << 3;
        // Step 0 would be active in the same habit before archiving, so the refusal comes from the
        // archived state alone.
        QTest::newRow("archived") << makeHabit(daily, 10, {}).makeArchived() << 0;
        QTest::newRow("negative") << makeHabit(daily, 10, {}) << -1;
    }
    void clickingAnInactiveStepLogs() {
        QFETCH(Habit, habit);
        QFETCH(int, step);
        // A refused click gives back an equal habit and leaves one log line. This call has to come
        // first, as it produces the line compared next. The step number is filled in before the
        // habit text is appended, so a `%1` inside a habit's name is not touched.
        QCOMPARE(habit.onStepClicked(step), habit);
        QCOMPARE(m_log->lines,
                 QStringList{u"Clicked step is not active! %1 "_s.arg(step) + habit.toString()});
    }

    void canReset_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<bool>("canReset");
        // For a calendar period a reset needs a step before today's that is not full. Started 5
        // days ago, today is step 5, and step 1 is the missed one here.
        QTest::newRow("daily with a missed step") << makeHabit(daily, 5, {1, 0, 1, 1, 1}) << true;
        // Today's step 5 is still closed, but the day is not over, so it does not count as missed.
        QTest::newRow("daily, nothing missed") << makeHabit(daily, 5, {1, 1, 1, 1, 1}) << false;
        // The list ends at step 3. Step 4, yesterday, has no entry and is read as not open.
        QTest::newRow("daily, yesterday missed") << makeHabit(daily, 5, {1, 1, 1, 1}) << true;
        // Yesterday has 1 of 2 items. A partly open step counts as missed.
        QTest::newRow("daily, partly open yesterday")
            << makeHabit(HabitPeriodSeveralInDays(1, 2), 2, {2, 1}) << true;
        QTest::newRow("started today") << makeHabit(daily, 0, {}) << false;
        QTest::newRow("starts in two weeks")
            << makeHabit(HabitPeriodDaysOfWeek({1, 3, 5}), -14, {}) << false;
        // Today lies far beyond the last step. The search for a missed step stops at the 3 steps
        // the habit has, and all of them are open.
        QTest::newRow("finished long ago") << makeHabit(daily, 30, {1, 1, 1}, 3) << false;
        QTest::newRow("archived with a missed step")
            << makeHabit(daily, 5, {1, 0, 1, 1, 1}).makeArchived() << false;
        // Without a period nothing can be missed by date. A reset then needs something to lose and
        // something left to do: at least one open step, but not all of them.
        QTest::newRow("nothing: none open") << makeHabit(nothing, 5, {}) << false;
        QTest::newRow("nothing: one open") << makeHabit(nothing, 5, {1}) << true;
        QTest::newRow("nothing: all but one open") << makeHabit(nothing, 5, {1, 1}, 3) << true;
        QTest::newRow("nothing: all open") << makeHabit(nothing, 5, {1, 1, 1}, 3) << false;
    }
    void canReset() {
        QFETCH(Habit, habit);
        QTEST(habit.canReset(), "canReset");
    }

    void resetKeepsTheLastRun_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<GDate>("start");
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<int>("todayStep");
        // Step 1 is the gap and steps 2 to 4 are the run after it. The new start is the first day
        // of step 2, three days ago, so the kept entries become steps 0 to 2 and today becomes
        // step 3.
        QTest::newRow("daily") << makeHabit(daily, 5, {1, 0, 1, 1, 1}) << today.subtractDays(3)
                               << QList<int>{1, 1, 1} << 3;
        // Today's step is already open and extends the run, so it is carried over as the fourth
        // entry. The start is the same as in the row above.
        QTest::newRow("daily, today already open")
            << makeHabit(daily, 5, {1, 0, 1, 1, 1, 1}) << today.subtractDays(3)
            << QList<int>{1, 1, 1, 1} << 3;
        // The run right before today is empty, so the habit begins again today, however many steps
        // were open earlier.
        QTest::newRow("daily, yesterday missed")
            << makeHabit(daily, 5, {1, 1, 1, 1}) << today << QList<int>{} << 0;
        // Wednesday 1 March: steps start 1, 3, 6, 8, 10, 13 and today, 15 March (step 6).
        QTest::newRow("MWF") << makeHabit(HabitPeriodDaysOfWeek({1, 3, 5}), 14, {1, 0, 1, 1, 1, 1})
                             << GDate(2023, 3, 6) << QList<int>{1, 1, 1, 1} << 4;
        // From 20 November: today is step 4; January and February are kept.
        QTest::newRow("monthly") << makeHabit(HabitPeriodMonths(1), 115, {1, 0, 1, 1})
                                 << GDate(2023, 1, 1) << QList<int>{1, 1} << 2;
        // The start is 5 March, and 10 days / 3 puts today in step 3. The run begins with step 1
        // on 8 March, 7 days ago; counted from there, 7 / 3 makes today step 2.
        QTest::newRow("every 3 days") << makeHabit(HabitPeriodSeveralInDays(3, 1), 10, {0, 1, 1})
                                      << today.subtractDays(7) << QList<int>{1, 1} << 2;
    }
    void resetKeepsTheLastRun() {
        QFETCH(Habit, habit);
        const Habit reset = habit.reset();
        QTEST(reset.start(), "start");
        QTEST(reset.progress(), "progress");
        QTEST(reset.todayStep(), "todayStep");
        // These habits have no better result stored, so the share of steps open before the reset
        // becomes the best one.
        QCOMPARE(reset.maxProgressFraction(), habit.openFraction());
        // The kept run ends right before today's step, so nothing is left to reset.
        QVERIFY(!reset.canReset());
        QCOMPARE(reset.id(), habit.id());
        QCOMPARE(reset.period(), habit.period());
        QVERIFY(m_log->lines.isEmpty());
    }

    void resetKeepsTheBestFraction() {
        // The run being reset stands at 4 / 21, about 0.19. The stored 0.5 is higher and must
        // survive, since a reset may raise the best fraction but not lower it.
        const Habit before =
            makeHabit(daily, 5, {1, 0, 1, 1, 1}).copy({.maxProgressFraction = 0.5});
        QCOMPARE(before.reset().maxProgressFraction(), 0.5);
        // All four open steps count here, including step 0 before the gap, although just three of
        // them are kept.
        QCOMPARE(makeHabit(daily, 5, {1, 0, 1, 1, 1}).reset().maxProgressFraction(), 4.0 / 21);
    }

    void resetWithoutPeriodStartsOver() {
        // There are no dates to cut a run from, so the progress is dropped whole and the start
        // moves from 40 days ago to today. The three open steps live on in the best fraction.
        const Habit habit = makeHabit(nothing, 40, {1, 1, 1});
        const Habit reset = habit.reset();
        QCOMPARE(reset.start(), today);
        QCOMPARE(reset.progress(), QList<int>());
        QCOMPARE(reset.maxProgressFraction(), 3.0 / 21);
    }

    void refusedResetLogs_data() {
        QTest::addColumn<Habit>("habit");
        QTest::newRow("nothing missed") << makeHabit(daily, 5, {1, 1, 1, 1, 1});
        QTest::newRow("finished") << makeHabit(daily, 30, {1, 1, 1}, 3);
        QTest::newRow("nothing: all open") << makeHabit(nothing, 5, {1, 1, 1}, 3);
        QTest::newRow("archived") << makeHabit(daily, 5, {1, 0, 1, 1, 1}).makeArchived();
    }
    void refusedResetLogs() {
        QFETCH(Habit, habit);
        // As with refused clicks, the habit comes back equal and the reason is visible in the log
        // alone, so callers are expected to ask canReset() first.
        QCOMPARE(habit.reset(), habit);
        QCOMPARE(m_log->lines, QStringList{u"Can't reset! "_s + habit.toString()});
    }

    void changeStepsCount() {
        const Habit habit =
            makeHabit(daily, 20, QList<int>(14, 1)).copy({.maxProgressFraction = 0.7});
        // Going from 21 to 10 steps cuts the 14 entries to the first 10. The best fraction was
        // measured against the old count and is cleared; the start date stays.
        const Habit fewer = habit.changeStepsCount(10);
        QCOMPARE(fewer.stepsCount(), 10);
        QCOMPARE(fewer.progress(), QList<int>(10, 1));
        QCOMPARE(fewer.maxProgressFraction(), 0.0);
        QCOMPARE(fewer.start(), habit.start());

        // The count it already has is no change at all: the best fraction of 0.7 is kept, where
        // another count would set it to 0.
        const Habit same = habit.changeStepsCount(21);
        QCOMPARE(same, habit);
        QCOMPARE(same.maxProgressFraction(), 0.7);
    }

    void changeStartDate() {
        const Habit habit = makeHabit(daily, 5, {1, 1}).copy({.maxProgressFraction = 0.3});
        // Passing the current start keeps progress and best fraction. Another date clears both,
        // because the entries belong to steps counted from the old start.
        QCOMPARE(habit.changeStartDate(habit.start()), habit);
        const Habit moved = habit.changeStartDate(today.subtractDays(2));
        QCOMPARE(moved.start(), today.subtractDays(2));
        QCOMPARE(moved.progress(), QList<int>());
        QCOMPARE(moved.maxProgressFraction(), 0.0);
    }

    void changePeriod() {
        const Habit habit =
            makeHabit(HabitPeriodDaysOfWeek({1, 3}), 20, {1, 1}).copy({.maxProgressFraction = 0.3});
        // The list is sorted and freed of duplicates before the comparison, so {3, 1, 3} is the
        // same period as {1, 3} and nothing is cleared.
        const Habit same = habit.changePeriod(HabitPeriodDaysOfWeek({3, 1, 3}));
        QCOMPARE(same, habit);
        QCOMPARE(same.start(), habit.start());

        // One more weekday renumbers the steps, so the old entries would land on other days:
        // progress and best fraction are cleared and the start moves to today.
        const Habit other = habit.changePeriod(HabitPeriodDaysOfWeek({1, 3, 5}));
        QCOMPARE(other.period(), HabitPeriod(HabitPeriodDaysOfWeek({1, 3, 5})));
        QCOMPARE(other.start(), today);
        QCOMPARE(other.progress(), QList<int>());
        QCOMPARE(other.maxProgressFraction(), 0.0);
    }

    void equalityIgnoresFinishAndReminderIds() {
        const Habit habit = makeHabit(daily, 5, {1});
        // The reminder has the same time but id 99 where the habit has 1. Equality and hash both
        // leave the id out; they must agree, or QHash and QSet would treat equal habits as
        // different keys.
        const Habit otherIds =
            habit.copy({.reminders = QList<HabitReminder>{HabitReminderDaily(99, Time(20, 0))}});
        QCOMPARE(otherIds, habit);
        QCOMPARE(qHash(otherIds), qHash(habit));

        HabitFields fields{.id = 1, .name = u"Old"_s, .start = GDate(2021, 3, 1)};
        const Habit withoutFinish(fields);
        fields.finish = GDate(2021, 3, 21);
        const Habit withFinish(fields);
        QCOMPARE(withFinish, withoutFinish);
        QCOMPARE(qHash(withFinish), qHash(withoutFinish));
    }

    void equalityOfTheOtherFields_data() {
        QTest::addColumn<Habit>("changed");
        // Each row changes one field of this habit. It has to stay the same as the one built in
        // the test body, otherwise the rows would differ for another reason.
        const Habit habit = makeHabit(daily, 5, {1});
        QTest::newRow("name") << habit.copy({.name = u"Run"_s});
        // A field left out of copy() keeps its value, while an empty optional passed explicitly
        // clears it. That is why the optional is spelled out here.
        QTest::newRow("motivation cleared") << habit.copy({.motivation = std::optional<QString>()});
        QTest::newRow("penalty set") << habit.copy({.penalty = std::optional<QString>(u""_s)});
        // The lists are compared entry by entry: a trailing 0 makes a difference, although step 1
        // is not open in either habit.
        QTest::newRow("progress") << habit.copy({.progress = QList<int>{1, 0}});
        QTest::newRow("fraction") << habit.copy({.maxProgressFraction = 0.1});
        QTest::newRow("reminder time")
            << habit.copy({.reminders = QList<HabitReminder>{HabitReminderDaily(1, Time(20, 1))}});
        QTest::newRow("no reminders") << habit.copy({.reminders = QList<HabitReminder>()});
        QTest::newRow("letters") << habit.copy({.letters = u"FINEJOB"_s});
        QTest::newRow("deleted") << habit.makeDeleted();
        QTest::newRow("archived") << habit.makeArchived();
    }
    void equalityOfTheOtherFields() {
        QFETCH(Habit, changed);
        QVERIFY(changed != makeHabit(daily, 5, {1}));
    }

    void copy() {
        const Habit habit(HabitFields{.id = 5,
                                      .name = u"Old"_s,
                                      .motivation = u"Cake"_s,
                                      .penalty = u"Run"_s,
                                      .start = GDate(2021, 3, 1),
                                      .finish = GDate(2021, 3, 21),
                                      .progress = {1, 1}});
        // Copying with no changes keeps the other fields but drops `finish`. The equality operator
        // would not reveal this, so it is checked directly.
        const Habit same = habit.copy({});
        QVERIFY(!same.finish());
        QCOMPARE(same.motivation(), u"Cake"_s);
        QCOMPARE(same.penalty(), u"Run"_s);
        QCOMPARE(same.progress(), QList<int>({1, 1}));

        const Habit cleared = habit.copy({.name = u"New"_s,
                                          .motivation = std::optional<QString>(),
                                          .penalty = std::optional<QString>(u"Swim"_s)});
        QCOMPARE(cleared.id(), qint64(5));
        QCOMPARE(cleared.name(), u"New"_s);
        QVERIFY(!cleared.motivation());
        QCOMPARE(cleared.penalty(), u"Swim"_s);
        QCOMPARE(cleared.start(), GDate(2021, 3, 1));
    }

    void archivedHabitIsFrozen() {
        const Habit archived = makeHabit(daily, 5, {1}).makeArchived();
        QVERIFY(!archived.canEdit());
        QVERIFY(!archived.canArchive());
        // Archiving and activating again leads back to a habit equal to the untouched one, so
        // progress and the other compared fields survive the round trip.
        const Habit active = archived.makeActive();
        QVERIFY(active.canEdit());
        QCOMPARE(active, makeHabit(daily, 5, {1}));
    }

    void debugText() {
        // The `%1` in the name must appear unchanged in the text; chained arg() calls would fill
        // it with a later value. The penalty is not set and prints as null, and the reminder's id
        // 4 is left out.
        const Habit habit(HabitFields{
            .id = 3,
            .name = u"Read %1"_s,
            .motivation = u"Cake"_s,
            .start = GDate(2023, 3, 5),
            .progress = {1, 0},
            .maxProgressFraction = 0.0,
            .period = HabitPeriodDaysOfWeek({1, 3}),
            .stepsCount = 21,
            .gradientIndex = 2,
            .reminders = {HabitReminderAtDayOfWeek(4, 3, Time(20, 0))},
            .letters = u"TOPWORK"_s,
        });
        QCOMPARE(habit.toString(),
                 u"Habit{id: 3, name: Read %1, motivation: Cake, penalty: null, "
                 "start: GDate{year: 2023, month: 3, day: 5}, progress: [1, 0], "
                 "maxProgressFraction: 0.0, period: HabitPeriodDaysOfWeek{dows: [1, 3]}, "
                 "stepsCount: 21, gradientIndex: 2, "
                 "reminders: [HabitReminderAtDayOfWeek{dow: 3, time: Time{hour: 20, minute: 0}}], "
                 "letters: TOPWORK, archived: false, isDeleted: false}"_s);
        // The fraction is printed with 17 digits here, not with a short default precision, so that
        // different fractions stay distinguishable in a log.
        QVERIFY(habit.copy({.maxProgressFraction = 4.0 / 21})
                    .toString()
                    .contains(u"maxProgressFraction: 0.19047619047619047,"_s));
    }

    void showStartDate() {
        QVERIFY(!makeHabit(nothing, 0, {}).showStartDate());
        QVERIFY(makeHabit(HabitPeriodMonths(1), 0, {}).showStartDate());
    }

    void gadgetExposesTheRecord() {
        // The properties are looked up by name in the meta-object, the way bindings reach a
        // gadget. The optional texts arrive as plain strings, and the penalty that is not set
        // arrives as an empty one.
        const Habit habit = makeHabit(daily, 5, {1});
        const QMetaObject& meta = Habit::staticMetaObject;
        QCOMPARE(meta.property(meta.indexOfProperty("motivation")).readOnGadget(&habit).toString(),
                 u"A book a month"_s);
        QCOMPARE(meta.property(meta.indexOfProperty("penalty")).readOnGadget(&habit).toString(),
                 QString());
        QCOMPARE(meta.property(meta.indexOfProperty("start")).readOnGadget(&habit).value<GDate>(),
                 habit.start());
    }

    void futureHabit() {
        const FutureHabit planned(4, u"Swim"_s);
        QVERIFY(!planned.isDeleted());
        // makeDeleted() returns a marked copy and leaves `planned` as it was. The flag takes part
        // in equality, so the two differ although id and name match.
        const FutureHabit deleted = planned.makeDeleted();
        QVERIFY(deleted.isDeleted());
        QCOMPARE(deleted.id(), qint64(4));
        QCOMPARE(deleted.name(), u"Swim"_s);
        QVERIFY(deleted != planned);
    }

    void filterNotDeleted() {
        const QList<FutureHabit> planned{FutureHabit(1, u"a"_s), FutureHabit(2, u"b"_s, true),
                                         FutureHabit(3, u"c"_s)};
        // The second entry carries the deleted flag as its third argument and drops out. The `::`
        // is needed because this slot has the same name as the function under test.
        QCOMPARE(::filterNotDeleted(planned), QList<FutureHabit>({planned[0], planned[2]}));

        const Habit a = makeHabit(daily, 1, {});
        const Habit b = a.copy({.name = u"b"_s}).makeDeleted();
        const Habit c = a.copy({.name = u"c"_s});
        // The input order is kept: c stays before a.
        QCOMPARE(::filterNotDeleted(QList<Habit>{b, c, a}), QList<Habit>({c, a}));
    }

    void changedTypes_data() {
        QTest::addColumn<HabitChangedType>("type");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("logEvent");
        QTest::addColumn<QString>("logEventUndo");
        QTest::addColumn<bool>("canUndo");
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<bool>("highlightUndo");
        // The last three columns are canUndo, highlight and highlightUndo. An edit highlights the
        // habit at once; ARCHIVED below does so just when it is undone. QString() in a row stands
        // for a missing text, matching the value_or(QString()) of the test body.
        QTest::newRow("EDITED") << HabitChangedType::EDITED << u"Habit edited"_s
                                << u"Привычка изменена"_s << u"edited"_s << u"undo_edited"_s << true
                                << true << false;
        QTest::newRow("RESET") << HabitChangedType::RESET << u"Habit reset"_s
                               << u"Привычка сброшена"_s << u"reset"_s << u"undo_reset"_s << true
                               << false << false;
        QTest::newRow("ARCHIVED") << HabitChangedType::ARCHIVED << u"Habit archived"_s
                                  << u"Привычка архивирована"_s << u"archived"_s
                                  << u"undo_archived"_s << true << false << true;
        // Unarchiving shows a message but offers no undo, so it has no action for one.
        QTest::newRow("UNARCHIVED") << HabitChangedType::UNARCHIVED << u"Habit unarchived"_s
                                    << u"Привычка разархивирована"_s << u"unarchived"_s << QString()
                                    << false << false << false;
        // Progress updates have an analytics action but no message, so neither language has a
        // text.
        QTest::newRow("UPDATE_PROGRESS")
            << HabitChangedType::UPDATE_PROGRESS << QString() << QString() << u"update_progress"_s
            << QString() << false << false << false;
    }
    void changedTypes() {
        QFETCH(HabitChangedType, type);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        QFETCH(QString, logEventUndo);
        QCOMPARE(HabitChangedTypeX::message(type, AppLocalizations::en()).value_or(QString()),
                 english);
        QCOMPARE(HabitChangedTypeX::message(type, AppLocalizations::ru()).value_or(QString()),
                 russian);
        QTEST(HabitChangedTypeX::logEvent(type), "logEvent");
        QCOMPARE(HabitChangedTypeX::logEventUndo(type).value_or(QString()), logEventUndo);
        QTEST(HabitChangedTypeX::canUndo(type), "canUndo");
        QTEST(HabitChangedTypeX::highlightChangedType(type), "highlight");
        QTEST(HabitChangedTypeX::highlightUndoChangedType(type), "highlightUndo");
        // Undo is offered exactly when undoing has an analytics action of its own.
        QCOMPARE(HabitChangedTypeX::canUndo(type),
                 HabitChangedTypeX::logEventUndo(type).has_value());
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestHabit)
#include "tst_habit.moc"
