// The editor's form over an existing habit: what it opens with, when leaving it would lose
// anything, and what saving does to the habit's progress and reminders.

#include "entity/habit.h"
#include "fakesavehabitcallbacks.h"
#include "l10n/applocalizations.h"
#include "modelprinting.h"
#include "recordinglogger.h"
#include "save_habit/creatinghabit.h"
#include "startup/testhooks.h"

#include <QtTest>
#include <functional>

using namespace Qt::StringLiterals;

using FormEdit = std::function<void(CreatingHabit&)>;
// Lets an edit be stored in a test-data column and read back with QFETCH, so a row can carry the
// action to perform as well as the expected values.
Q_DECLARE_METATYPE(FormEdit)

namespace {
// Later than the stored start, so choosing today is a real change of the start date.
const GDate today(2023, 3, 15);                   // a Wednesday
const GDate storedStart = today.subtractDays(10); // Sunday 5 March
const HabitPeriod daily = HabitPeriodSeveralInDays(1, 1);
// The last step with progress is the fifth, which makes 5 the smallest number of steps that loses
// nothing. The zero in the middle shows that a gap is kept as it is.
const QList<int> storedProgress{1, 1, 0, 1, 1};

// The defaults give a daily habit with five recorded steps out of 21, so progress is shorter than
// the steps count. Motivation is set and penalty is not, which gives the tests one text of each
// sort. Tests override just the arguments they care about.
Habit storedHabit(HabitPeriod period = daily, QList<HabitReminder> reminders = {},
                  GDate start = storedStart, QList<int> progress = storedProgress) {
    // Designated initializers must follow the order in which the fields are declared, so a
    // reordered field has to move here as well.
    return Habit({
        .id = 7,
        .name = u"Read"_s,
        .motivation = u"A book"_s,
        .penalty = std::nullopt,
        .start = start,
        .progress = std::move(progress),
        .maxProgressFraction = 0.25,
        .period = std::move(period),
        .stepsCount = 21,
        .gradientIndex = 3,
        .reminders = std::move(reminders),
        .letters = u"TOPWORK"_s,
    });
}

// The results are compared with habit id 7 and with reminder ids such as 3 and 4, so neither
// negative number could pass unnoticed.
CreatingHabit editForm(const Habit& habit) {
    // Edit mode keeps the habit's ids; an issued id would show up as a different id.
    return CreatingHabit::fromHabit([] { return qint64(-100); }, [] { return qint64(-200); }, habit,
                                    u"en"_s);
}

// Fills the kind's own slot and then selects it. Both steps are needed: a number typed into a slot
// that is not selected leaves the habit's period alone, as the last row of
// sameHabitIsNoChange_data shows. The number is captured by value because the edit runs long after
// this call has returned.
FormEdit selectOnceInDays(int days) {
    return [days](CreatingHabit& form) {
        form.creatingPeriod<CreatingPeriodOnceInDays>().setDays(days);
        form.selectCreatingPeriod<CreatingPeriodOnceInDays>();
    };
}
FormEdit selectDaysOfWeek(const QList<int>& dows) {
    return [dows](CreatingHabit& form) {
        form.creatingPeriod<CreatingPeriodDaysOfWeek>().setDows(dows);
        form.selectCreatingPeriod<CreatingPeriodDaysOfWeek>();
    };
}
FormEdit setSteps(int count) {
    return [count](CreatingHabit& form) { form.setStepsCount(count); };
}
FormEdit setStart(GDate start) {
    return [start](CreatingHabit& form) { form.setStart(start); };
}
// Applies the two edits in order to the same form. It keeps copies of them, since the arguments
// are gone by the time a test row runs.
FormEdit both(FormEdit first, FormEdit second) {
    return [first, second](CreatingHabit& form) {
        first(form);
        second(form);
    };
}
} // namespace

// Most tests follow one path: storedHabit builds the habit, editForm opens it, an edit changes the
// form, and then the form's questions and getResultingHabit() are checked against each other. Each
// test or row opens its own form, so no edit leaks into the next one.
class TestEditHabit : public QObject {
    Q_OBJECT

    std::shared_ptr<RecordingLogger> m_log;

private slots:
    void initTestCase() { m_log = RecordingLogger::install(); }
    // Runs before each data row as well, so the log holds just what the current form wrote.
    void init() {
        TestHooks::dateTimeNow = [] { return QDateTime(today.toQDate(), QTime(9, 30)); };
        m_log->lines.clear();
    }
    // The clock hook is global state and must not keep pointing at the fixed date after these
    // tests.
    void cleanupTestCase() { TestHooks::dateTimeNow = &TestHooks::systemNow; }

    void opensWithTheHabitsValues() {
        const Habit habit =
            storedHabit(HabitPeriodSeveralInDays(5, 1), {HabitReminderDaily(3, Time(8, 0))});
        // Counts the requests for new ids, which the lambdas in editForm cannot do. An existing
        // habit and its reminders have ids already, so opening the form must ask for none.
        FakeSaveHabitCallbacks callbacks(-100, -200);
        const CreatingHabit form = CreatingHabit::fromHabit(callbacks, habit, u"ru"_s);

        QCOMPARE(callbacks.habitIdCalls + callbacks.reminderIdCalls, 0);
        QVERIFY(form.isEditMode());
        QCOMPARE(form.initialHabit().value(), habit);
        QCOMPARE(form.id(), qint64(7));
        QCOMPARE(form.name(), u"Read"_s);
        QCOMPARE(form.motivation(), u"A book"_s);
        // A missing penalty is shown as an empty text, and an empty text is saved as no penalty
        // again, so the round trip changes nothing.
        QCOMPARE(form.penalty(), QString());
        QCOMPARE(form.start(), storedStart);
        QCOMPARE(form.stepsCount(), 21);
        QCOMPARE(form.gradientIndex(), 3);
        // The habit's word stays, whatever the language's default word is.
        QCOMPARE(form.letters(), u"TOPWORK"_s);
        QCOMPARE(form.reminders(), habit.reminders());
        QCOMPARE(form.reminders()[0].id(), qint64(3));

        QVERIFY(form.canSave());
        QVERIFY(!form.isHaveChanges());
        QVERIFY(!form.isChangeToResetProgress());
        QVERIFY(!form.isProgressTruncated());
        // Saving without an edit gives back an equal habit, which is the base for every later
        // comparison with the initial one.
        QCOMPARE(form.getResultingHabit().value(), habit);
        QCOMPARE(form.getResultingHabit()->progress(), storedProgress);
    }

    // The indexes follow the order of the default list, so the rows cover each slot from 0 to 7
    // once.
    void opensInTheSlotOfItsKind_data() {
        QTest::addColumn<HabitPeriod>("period");
        QTest::addColumn<int>("index");
        QTest::newRow("daily") << daily << 0;
        QTest::newRow("once in 5 days") << HabitPeriod(HabitPeriodSeveralInDays(5, 1)) << 1;
        QTest::newRow("3 times a day") << HabitPeriod(HabitPeriodSeveralInDays(1, 3)) << 2;
        QTest::newRow("weekdays") << HabitPeriod(HabitPeriodDaysOfWeek({1, 4})) << 3;
        // Once in 7 days belongs to the week slot, 4, and not to the once-in-days slot, 1.
        QTest::newRow("once a week") << HabitPeriod(HabitPeriodSeveralInDays(7, 1)) << 4;
        QTest::newRow("month") << HabitPeriod(HabitPeriodMonths(1)) << 5;
        QTest::newRow("nothing") << HabitPeriod(HabitPeriodNothing()) << 6;
        QTest::newRow("2 times in 3 days") << HabitPeriod(HabitPeriodSeveralInDays(3, 2)) << 7;
    }
    void opensInTheSlotOfItsKind() {
        QFETCH(HabitPeriod, period);
        QFETCH(int, index);

        const CreatingHabit form = editForm(storedHabit(period));
        QCOMPARE(form.creatingPeriodTypeIndex(), index);
        QCOMPARE(form.period().value(), period);
        QVERIFY(!form.isPeriodChanged());
        const CreatingPeriods defaults = createDefaultCreatingPeriods();
        // Opening fills the slot of the habit's own kind and leaves the others at their defaults,
        // so a user who switches kinds starts from empty numbers.
        for (int i = 0; i < CreatingPeriod::kindsCount; ++i) {
            if (i != index)
                QCOMPARE(form.creatingPeriodTypes()[i], defaults[i]);
        }
    }

    // The stored habit has progress {1, 1, 0, 1, 1} from Sunday 5 March with a daily period.
    void progressAfterEdit_data() {
        // The two changed flags and the truncated flag are given apart because they have different
        // effects: a changed period or start clears the progress, while truncation alone cuts its
        // end.
        QTest::addColumn<FormEdit>("edit");
        QTest::addColumn<bool>("periodChanged");
        QTest::addColumn<bool>("startChanged");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<GDate>("start");

        const QList<int> cleared;
        QTest::newRow("name only: kept")
            << FormEdit([](CreatingHabit& form) { form.setName(u"Read more"_s); }) << false << false
            << false << storedProgress << storedStart;
        QTest::newRow("another period: cleared, the start stays as chosen")
            << selectOnceInDays(2) << true << false << false << cleared << storedStart;
        // The general kind with 1 and 1 creates the same period as the daily kind. The comparison
        // is made on the period, not on the slot, so the progress survives.
        QTest::newRow("another kind for the same period: kept")
            << FormEdit([](CreatingHabit& form) {
                   form.creatingPeriod<CreatingPeriodSeveralInDays>().setArgs({1, 1});
                   form.selectCreatingPeriod<CreatingPeriodSeveralInDays>();
               })
            << false << false << false << storedProgress << storedStart;
        // The change is judged against the stored habit at the moment of asking. Passing through
        // another period on the way leaves no trace.
        QTest::newRow("period switched away and back: kept")
            << both(selectOnceInDays(2),
                    [](CreatingHabit& form) { form.selectCreatingPeriod<CreatingPeriodDaily>(); })
            << false << false << false << storedProgress << storedStart;
        // The stored start, Sunday 5 March, is not due on Monday or Thursday, so it goes back to
        // the nearest earlier due day, Thursday 2 March. The start counts as changed although the
        // user did not touch the date.
        QTest::newRow("weekdays: cleared, start moved to a due day")
            << selectDaysOfWeek({1, 4}) << true << true << false << cleared << GDate(2023, 3, 2);
        // A daily period accepts any date, so the chosen 8 March is saved as it is. The old steps
        // no longer match their dates, hence the empty progress.
        QTest::newRow("later start: cleared") << setStart(GDate(2023, 3, 8)) << false << true
                                              << false << cleared << GDate(2023, 3, 8);
        QTest::newRow("start today: cleared")
            << setStart(today) << false << true << false << cleared << today;
        QTest::newRow("period and start today: cleared")
            << both(selectOnceInDays(2), setStart(today)) << true << true << false << cleared
            << today;
        // With 4 steps the fifth value, a 1, has no place. The first four are kept as they are,
        // including the 0.
        QTest::newRow("steps below the last step with progress: cut")
            << setSteps(4) << false << false << true << QList<int>{1, 1, 0, 1} << storedStart;
        QTest::newRow("steps just above it: kept")
            << setSteps(5) << false << false << false << storedProgress << storedStart;
        QTest::newRow("more steps: kept")
            << setSteps(30) << false << false << false << storedProgress << storedStart;
        // Truncation is still reported although the new period clears everything: it looks at the
        // steps count and the stored progress alone. The saved progress follows the stronger
        // effect and is empty.
        QTest::newRow("fewer steps and another period: cleared")
            << both(setSteps(4), selectOnceInDays(2)) << true << false << true << cleared
            << storedStart;
    }
    void progressAfterEdit() {
        QFETCH(FormEdit, edit);
        QFETCH(bool, periodChanged);
        QFETCH(bool, startChanged);
        QFETCH(bool, truncated);
        QFETCH(QList<int>, progress);
        QFETCH(GDate, start);

        CreatingHabit form = editForm(storedHabit());
        edit(form);
        QCOMPARE(form.isPeriodChanged(), periodChanged);
        QCOMPARE(form.isStartDateChanged(), startChanged);
        // Truncation is left out of this answer on purpose of the rule: it shortens the progress
        // and does not restart it.
        QCOMPARE(form.isChangeToResetProgress(), periodChanged || startChanged);
        QCOMPARE(form.isProgressTruncated(), truncated);

        const Habit habit = form.getResultingHabit().value();
        QCOMPARE(habit.progress(), progress);
        QCOMPARE(habit.start(), start);
        QCOMPARE(habit.id(), qint64(7));
        // The saved period must be the one the form shows, also in rows where an edit selected
        // another kind.
        QCOMPARE(habit.period(), form.period().value());
        QCOMPARE(habit.stepsCount(), form.stepsCount());
    }

    void trailingEmptyStepsAreNotProgress() {
        // The last nonzero value is the fifth of seven, so 5 steps cut off two zeros and nothing
        // the user has done.
        CreatingHabit form = editForm(storedHabit(daily, {}, storedStart, {1, 1, 0, 1, 1, 0, 0}));
        form.setStepsCount(5);
        QVERIFY(!form.isProgressTruncated());
        // With no progress at all there is nothing to lose, even at a single step.
        CreatingHabit fresh = editForm(storedHabit(daily, {}, storedStart, {}));
        fresh.setStepsCount(1);
        QVERIFY(!fresh.isProgressTruncated());
    }

    void typingAndUndoing_data() {
        QTest::addColumn<FormEdit>("change");
        QTest::addColumn<FormEdit>("undo");

        // Turns a text setter and a value into an edit through a member pointer, so the four text
        // fields share one form of row.
        const auto text = [](void (CreatingHabit::*setter)(const QString&), QString value) {
            return FormEdit([setter, value](CreatingHabit& form) { (form.*setter)(value); });
        };
        QTest::newRow("name") << text(&CreatingHabit::setName, u"Rea"_s)
                              << text(&CreatingHabit::setName, u"Read"_s);
        QTest::newRow("motivation") << text(&CreatingHabit::setMotivation, u"A boo"_s)
                                    << text(&CreatingHabit::setMotivation, u"A book"_s);
        // The stored penalty is missing, so undoing means an empty text, which must count as equal
        // to none.
        QTest::newRow("penalty") << text(&CreatingHabit::setPenalty, u"x"_s)
                                 << text(&CreatingHabit::setPenalty, QString());
        QTest::newRow("letters") << text(&CreatingHabit::setLetters, u"TOPWOR"_s)
                                 << text(&CreatingHabit::setLetters, u"TOPWORK"_s);
        QTest::newRow("gradient") << FormEdit([](CreatingHabit& form) {
            form.setGradientIndex(4);
        }) << FormEdit([](CreatingHabit& form) { form.setGradientIndex(3); });
        // Two steps would cut the progress, yet typing 21 again brings everything back. The cut is
        // therefore worked out from the current number and not applied to the form while the user
        // types, or passing through "2" on the way to "21" would lose steps.
        QTest::newRow("steps") << setSteps(2) << setSteps(21);
        // An emptied field reads as 0 steps and counts as a change, so leaving the form at that
        // point would still lose something.
        QTest::newRow("steps field emptied") << setSteps(0) << setSteps(21);
        // Undoing selects the daily kind again. The once-in-days slot still holds its 3, which no
        // longer matters because that slot is not selected.
        QTest::newRow("period") << selectOnceInDays(3) << FormEdit([](CreatingHabit& form) {
            form.selectCreatingPeriod<CreatingPeriodDaily>();
        });
        QTest::newRow("start") << setStart(today) << setStart(storedStart);
    }
    void typingAndUndoing() {
        QFETCH(FormEdit, change);
        QFETCH(FormEdit, undo);

        CreatingHabit form = editForm(storedHabit());
        // Checked before the edit too, so that a form that always reports a change cannot pass.
        QVERIFY(!form.isHaveChanges());
        change(form);
        QVERIFY(form.isHaveChanges());
        undo(form);
        QVERIFY(!form.isHaveChanges());
        QVERIFY(!form.isChangeToResetProgress());
    }

    // Input that leaves the saved habit as it was does not count as a change.
    void sameHabitIsNoChange_data() {
        QTest::addColumn<FormEdit>("edit");
        // Names are compared as they would be saved, without the spaces around them: " Read "
        // gives "Read".
        QTest::newRow("name padded")
            << FormEdit([](CreatingHabit& form) { form.setName(u" Read "_s); });
        QTest::newRow("motivation padded")
            << FormEdit([](CreatingHabit& form) { form.setMotivation(u"A book  "_s); });
        // A penalty of spaces is empty once trimmed, and so equals the missing penalty of the
        // stored habit.
        QTest::newRow("blank penalty")
            << FormEdit([](CreatingHabit& form) { form.setPenalty(u"  "_s); });
        QTest::newRow("values typed into a kind that is not selected")
            << FormEdit([](CreatingHabit& form) {
                   form.creatingPeriod<CreatingPeriodOnceInDays>().setDays(9);
               });
    }
    void sameHabitIsNoChange() {
        QFETCH(FormEdit, edit);
        CreatingHabit form = editForm(storedHabit());
        edit(form);
        QVERIFY(!form.isHaveChanges());
    }

    void clearedMotivationBecomesNone() {
        CreatingHabit form = editForm(storedHabit());
        // Blank text over a stored motivation is a real change, unlike the blank penalty above:
        // the saved value goes from a text to none.
        form.setMotivation(u"  "_s);
        form.setPenalty(u" Run 5 km "_s);
        const Habit habit = form.getResultingHabit().value();
        QCOMPARE(habit.motivation(), std::nullopt);
        QCOMPARE(habit.penalty(), std::optional<QString>(u"Run 5 km"_s));
        QVERIFY(form.isHaveChanges());
    }

    void unfinishedPeriodCountsAsChanged() {
        // The reminder is one that a valid daily period would turn into a daily reminder, so the
        // last check can tell whether any fitting took place.
        const Habit habit = storedHabit(daily, {HabitReminderAtDayOfPeriod(3, 2, Time(8, 0))});
        CreatingHabit form = editForm(habit);
        // Zero days create no period. That differs from the stored period and so counts as
        // changed, but there is nothing to save, and getResultingHabit() is empty.
        selectOnceInDays(0)(form);
        QVERIFY(form.isPeriodChanged());
        QVERIFY(form.isChangeToResetProgress());
        QVERIFY(!form.canSave());
        QVERIFY(form.isHaveChanges());
        QVERIFY(!form.getResultingHabit());
        // Without a period there is nothing to fit the reminders to, so they are shown as stored
        // while the user is still typing.
        QCOMPARE(form.remindersToShow(), habit.reminders());
    }

    // A reminder keeps its id and time and changes just its kind or day. Daily ones fit every
    // period here, a day of the period is lowered to the last day when it is too large, and one
    // that has no meaning under the period becomes daily.
    void remindersFitted_data() {
        QTest::addColumn<HabitReminder>("reminder");
        QTest::addColumn<HabitPeriod>("period");
        QTest::addColumn<HabitReminder>("shown");

        const Time t(8, 15);
        const HabitReminder dailyAt = HabitReminderDaily(3, t);
        const auto atDay = [t](int day) {
            return HabitReminder(HabitReminderAtDayOfPeriod(3, day, t));
        };
        // The first 3 is the reminder's id and the second is the weekday, Wednesday.
        const HabitReminder onWednesday = HabitReminderAtDayOfWeek(3, 3, t);
        const HabitPeriod fiveDays = HabitPeriodSeveralInDays(5, 1);
        const HabitPeriod threeDays = HabitPeriodSeveralInDays(3, 2);
        const HabitPeriod week = HabitPeriodSeveralInDays(7, 2);
        const HabitPeriod weekdays = HabitPeriodDaysOfWeek({1, 4});
        const HabitPeriod month = HabitPeriodMonths(1);
        const HabitPeriod nothing = HabitPeriodNothing();

        QTest::newRow("daily, 5 days") << dailyAt << fiveDays << dailyAt;
        QTest::newRow("daily, weekdays") << dailyAt << weekdays << dailyAt;
        QTest::newRow("daily, month") << dailyAt << month << dailyAt;
        QTest::newRow("daily, nothing") << dailyAt << nothing << dailyAt;
        // A daily period has no days to choose from, so the day is dropped and the time stays.
        QTest::newRow("day 2, daily") << atDay(2) << daily << dailyAt;
        QTest::newRow("day 2, 5 days") << atDay(2) << fiveDays << atDay(2);
        QTest::newRow("day 4, 5 days") << atDay(4) << fiveDays << atDay(4);
        // Days count from 0, so a period of 5 days has days 0 to 4 and day 5 becomes 4. In the
        // same way day 30 becomes 2 in a 3-day period and 6 in a week.
        QTest::newRow("day 5, 5 days") << atDay(5) << fiveDays << atDay(4);
        QTest::newRow("day 30, 3 days") << atDay(30) << threeDays << atDay(2);
        QTest::newRow("day 30, week") << atDay(30) << week << atDay(6);
        // A month accepts days up to 30, so this one stays as it is.
        QTest::newRow("day 30, month") << atDay(30) << month << atDay(30);
        QTest::newRow("day 2, nothing") << atDay(2) << nothing << dailyAt;
        QTest::newRow("day 2, weekdays") << atDay(2) << weekdays << dailyAt;
        QTest::newRow("Wednesday, daily") << onWednesday << daily << dailyAt;
        QTest::newRow("Wednesday, 5 days") << onWednesday << fiveDays << dailyAt;
        QTest::newRow("Wednesday, month") << onWednesday << month << dailyAt;
        // A habit without a period keeps weekday reminders, although it turns a day of the period
        // into a daily one.
        QTest::newRow("Wednesday, nothing") << onWednesday << nothing << onWednesday;
        // The weekday is kept although the habit is due on days 1 and 4 and not on 3: a reminder
        // need not fall on a due day.
        QTest::newRow("Wednesday, weekdays") << onWednesday << weekdays << onWednesday;
    }
    void remindersFitted() {
        QFETCH(HabitReminder, reminder);
        QFETCH(HabitPeriod, period);
        QFETCH(HabitReminder, shown);

        // The form is opened on a daily habit and then switched, so that the period the
        // reminders are fitted to is the selection and not the stored one.
        CreatingHabit form = editForm(storedHabit(daily, {reminder, HabitReminderDaily(4, t0())}));
        // Finds the kind that would open this period, so the selection is made the way the editor
        // itself would hold it.
        const CreatingPeriod kind = CreatingPeriod::fromHabitPeriod(period);
        // The slot is chosen by a template argument, so the held kind has to be turned into a
        // static type first. The visitor takes it from its parameter, stripped of const and
        // reference, fills that slot and selects it.
        std::visit(
            [&form](const auto& typed) {
                using Kind = std::decay_t<decltype(typed)>;
                form.creatingPeriod<Kind>() = typed;
                form.selectCreatingPeriod<Kind>();
            },
            kind.value());
        // Makes sure the switch took effect, since otherwise the reminders would be fitted to the
        // stored daily period.
        QCOMPARE(form.period().value(), period);

        const QList<HabitReminder> fitted = form.remindersToShow();
        // The second reminder is daily and fits any period. It shows that fitting one reminder
        // leaves its neighbour and the order alone.
        QCOMPARE(fitted, (QList<HabitReminder>{shown, HabitReminderDaily(4, t0())}));
        QCOMPARE(fitted[0].id(), qint64(3));
        QCOMPARE(fitted[1].id(), qint64(4));
        // What the user sees is what gets saved.
        QCOMPARE(form.getResultingHabit()->reminders(), fitted);
        // Fitting makes a new list and leaves the form's own reminders as stored. A day 30 shown
        // as 2 under a 3-day period is still 30 if the user goes back to a month.
        QCOMPARE(form.reminders(), form.initialHabit()->reminders());
    }

    // A damaged store may hold reminders out of range: the editor does not show them, logs
    // each, and a save leaves them out; the good ones keep their place and id. A weekday
    // reminder on a monthly habit becomes daily whatever its weekday, as any other.
    void outOfRangeRemindersAreNotShown() {
        const HabitPeriod month = HabitPeriodMonths(1);
        const HabitReminder good = HabitReminderAtDayOfPeriod(5, 30, Time(8, 0));
        const HabitReminder nowDaily = HabitReminderDaily(4, Time(8, 0));
        // Days 31 and -1 lie just outside a month's 0 to 30, and minute 1440 is one past the last
        // minute of a day, 1439. The lowest int is written as a subtraction because its positive
        // counterpart does not fit an int literal.
        const Habit habit =
            storedHabit(month, {HabitReminderAtDayOfPeriod(1, 31, Time(8, 0)),
                                HabitReminderAtDayOfPeriod(2, -1, Time(8, 0)), good,
                                HabitReminderDaily(3, Time::fromMinuteInDay(1440)),
                                HabitReminderAtDayOfWeek(4, -2147483647 - 1, Time(8, 0))});
        CreatingHabit form = editForm(habit);
        // The order is that of the stored list, so id 5 comes before id 4.
        const QList<HabitReminder> shown{good, nowDaily};
        QCOMPARE(form.remindersToShow(), shown);
        QCOMPARE(form.remindersToShow().at(0).id(), qint64(5));
        QCOMPARE(form.getResultingHabit()->reminders(), shown);
        // Looks for the line without counting it, because the list is worked out several times
        // above. Reminder 1 fails by its day and reminder 3 by its time, so both checks are seen
        // to log.
        QVERIFY(
            m_log->lines.contains(u"CreatingHabit: reminder 1 is out of range and is dropped"_s));
        QVERIFY(
            m_log->lines.contains(u"CreatingHabit: reminder 3 is out of range and is dropped"_s));
    }

    // A weekdays habit whose stored start is not a due weekday, as sample habits and older data
    // have: its first step already begins on the due day before the start.
    void offDayStartOfAStoredWeekdaysHabit() {
        const GDate wednesday(2023, 3, 8);
        const Habit habit = storedHabit(HabitPeriodDaysOfWeek({1, 4}), {}, wednesday, {1, 1});
        CreatingHabit form = editForm(habit);
        // While neither the date nor the period has changed, the stored start is taken as it is.
        // Moving it to Monday 6 March would count as a changed start and clear the progress of a
        // habit the user merely opened.
        QCOMPARE(form.validStart(), wednesday);
        QVERIFY(!form.isStartDateChanged());
        QVERIFY(!form.isHaveChanges());
        QCOMPARE(form.startDateString(AppLocalizations::en()), u"8 March 2023 (Wednesday)"_s);

        form.setName(u"Read more"_s);
        QVERIFY(!form.isChangeToResetProgress());
        QCOMPARE(form.getResultingHabit()->progress(), (QList<int>{1, 1}));
        QCOMPARE(form.getResultingHabit()->start(), wednesday);

        // A date the user picks goes back to a due day as always.
        form.setStart(GDate(2023, 3, 10));
        // 10 March is a Friday, so the start goes back one day to Thursday, the nearest earlier
        // day in {1, 4}.
        QCOMPARE(form.validStart(), GDate(2023, 3, 9));
        QVERIFY(form.isStartDateChanged());
        // Picking the stored date again is an undo, so it gets back its exemption although
        // Wednesday is not a due day.
        form.setStart(wednesday);
        QVERIFY(!form.isStartDateChanged());

        // So does the stored date once the period changes.
        form.creatingPeriod<CreatingPeriodDaysOfWeek>().setDayChecked(5, true);
        QVERIFY(form.isPeriodChanged());
        // The days are now 1, 4 and 5, and the start is again Wednesday 8 March. The exemption
        // ends with the stored period, so the date goes back past Tuesday to Monday 6 March.
        QCOMPARE(form.validStart(), GDate(2023, 3, 6));
        QVERIFY(form.getResultingHabit()->progress().isEmpty());
    }

private:
    // Differs from the 8:15 of the reminders under test, so a mix-up of the two reminders' times
    // would show.
    static Time t0() { return Time(21, 0); }
};

// The form is tested without any widgets, so an application object without a GUI is enough and the
// tests can run where there is no display.
QTEST_GUILESS_MAIN(TestEditHabit)
#include "tst_edithabit.moc"
