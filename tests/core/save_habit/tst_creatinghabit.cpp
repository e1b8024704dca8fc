// The editor's form for a new habit: defaults, prefilled texts, what may be saved, the start date
// and its text, reminders fitted to the period and the habit the form turns into.

#include "entity/gradients.h"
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
// Lets an edit function be a data column, so a row can carry the change it makes to the form.
Q_DECLARE_METATYPE(FormEdit)

namespace {
const GDate today(2023, 3, 15); // a Wednesday
// The two ids differ so that a mix-up between habit and reminder shows. The habit id also serves
// as the expected default gradient index, so it must stay below gradientsCount.
constexpr qint64 habitId = 5;
constexpr qint64 reminderId = 9;

// Uses the overload that takes two id functions, while newHabitDefaults uses the one that takes a
// callbacks object. The empty third argument means there is no habit to edit, which makes this a
// form for a new one. Note that motivation comes before name.
CreatingHabit newForm(const QString& locale = u"en"_s,
                      const std::optional<QString>& motivation = std::nullopt,
                      const std::optional<QString>& name = std::nullopt, qint64 id = habitId) {
    return CreatingHabit::fromHabit([id] { return id; }, [] { return reminderId; }, std::nullopt,
                                    locale, motivation, name);
}

// A new form with a name, so that only the edit under test decides whether it can be saved.
CreatingHabit namedForm() {
    CreatingHabit form = newForm();
    form.setName(u"Run"_s);
    return form;
}

// Returns the edit instead of applying it, so it can be stored in a data row or called at once, as
// in selectOnceInDays(5)(form). The number goes into the slot of its kind, which can be reached
// whether or not that kind is selected.
FormEdit selectOnceInDays(int days) {
    return [days](CreatingHabit& form) {
        form.creatingPeriod<CreatingPeriodOnceInDays>().setDays(days);
        form.selectCreatingPeriod<CreatingPeriodOnceInDays>();
    };
}
FormEdit selectDaysOfWeek(const QList<int>& dows) {
    // The list is captured by value, because the edit runs long after the data function and its
    // temporary lists are gone.
    return [dows](CreatingHabit& form) {
        form.creatingPeriod<CreatingPeriodDaysOfWeek>().setDows(dows);
        form.selectCreatingPeriod<CreatingPeriodDaysOfWeek>();
    };
}
// Selects a kind without typing anything into it, so the slot keeps the values the form started
// with.
template <typename Kind> FormEdit select() {
    return [](CreatingHabit& form) { form.selectCreatingPeriod<Kind>(); };
}
} // namespace

class TestCreatingHabit : public QObject {
    Q_OBJECT

    std::shared_ptr<RecordingLogger> m_log;

private slots:
    // One recorder serves the whole run, so init has to empty it before each test.
    void initTestCase() { m_log = RecordingLogger::install(); }
    void init() {
        // The start texts say today, yesterday and tomorrow relative to this date, and the
        // expected weekdays are worked out from it as well.
        TestHooks::dateTimeNow = [] { return QDateTime(today.toQDate(), QTime(9, 30)); };
        // Tests that count log entries, such as refusedIndexes, need the count to start from zero
        // for each test and data row.
        m_log->lines.clear();
    }
    // Gives the hook back its system clock, so the fixed time does not outlive this class.
    void cleanupTestCase() { TestHooks::dateTimeNow = &TestHooks::systemNow; }

    void newHabitDefaults() {
        FakeSaveHabitCallbacks callbacks(habitId, reminderId);
        const CreatingHabit form = CreatingHabit::fromHabit(callbacks, std::nullopt, u"en"_s);

        // Creating the form takes one habit id and one reminder id, and no future habit id. A
        // second request would use up ids that no habit gets.
        QCOMPARE(callbacks.habitIdCalls, 1);
        QCOMPARE(callbacks.reminderIdCalls, 1);
        QCOMPARE(callbacks.futureHabitIdCalls, 0);
        QVERIFY(!form.isEditMode());
        QCOMPARE(form.id(), habitId);
        QCOMPARE(form.name(), QString());
        QCOMPARE(form.motivation(), QString());
        QCOMPARE(form.penalty(), QString());
        QCOMPARE(form.start(), today);
        QVERIFY(form.selectedCreatingPeriod().is<CreatingPeriodDaily>());
        QCOMPARE(form.stepsCount(), 21);
        QCOMPARE(form.reminders().size(), 1);
        // The expected reminder has id 0 while the real one has id 9, and they still compare
        // equal: reminder equality leaves the id out. The id therefore needs its own check below,
        // as it does in the other reminder tests.
        QCOMPARE(form.reminders()[0],
                 HabitReminder(HabitReminderAtDayOfPeriod(0, 30, Time(20, 0))));
        QCOMPARE(form.reminders()[0].id(), reminderId);
        // The default gradient follows from the habit id, here 5; gradientFromId covers ids
        // outside the table.
        QCOMPARE(form.gradientIndex(), int(habitId));
        QCOMPARE(form.letters(), u"TOPWORK"_s);

        // A new form always counts as changed, and has nothing to reset or cut.
        QVERIFY(form.isHaveChanges());
        QVERIFY(!form.isPeriodChanged());
        QVERIFY(!form.isStartDateChanged());
        QVERIFY(!form.isChangeToResetProgress());
        QVERIFY(!form.isProgressTruncated());
        // The missing name is what blocks saving: namedForm adds nothing but a name, and its form
        // can be saved.
        QVERIFY(!form.canSave());
    }

    void defaultLetters_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("letters");
        // Russian has its own word, and a locale without one falls back to the English letters.
        QTest::newRow("en") << u"en"_s << u"TOPWORK"_s;
        QTest::newRow("ru") << u"ru"_s << u"ЧЕМПИОН"_s;
        QTest::newRow("any other") << u"de"_s << u"TOPWORK"_s;
    }
    void defaultLetters() {
        QFETCH(QString, locale);
        QFETCH(QString, letters);
        QCOMPARE(newForm(locale).letters(), letters);
    }

    // The same text is given as name and as motivation, to show their different limits: 128 UTF-16
    // units for the name and 256 for the motivation.
    void prefilledTexts_data() {
        QTest::addColumn<QString>("given"); // a null text stands for none given
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("motivation");

        const QString a200(200, u'a');
        const QString a300(300, u'a');
        const QString smile = u"😀"_s; // two UTF-16 units
        QTest::newRow("none") << QString() << QString() << QString();
        // Prefilled texts keep their outer spaces. Trimming happens later, when the habit is made
        // from the form.
        QTest::newRow("short") << u" Run "_s << u" Run "_s << u" Run "_s;
        QTest::newRow("200 characters") << a200 << a200.left(128) << a200;
        QTest::newRow("300 characters") << a300 << a300.left(128) << a300.left(256);
        QTest::newRow("exactly 128")
            << QString(128, u'b') << QString(128, u'b') << QString(128, u'b');
        // The smile takes units 128 and 129, so a cut after 128 would leave half a pair, which is
        // not valid text. The name stops at 127 units instead. The motivation has 130 units, below
        // its limit, and stays whole.
        QTest::newRow("a pair across the cut is dropped whole")
            << QString(127, u'c') + smile + u"d"_s << QString(127, u'c')
            << QString(127, u'c') + smile + u"d"_s;
        // Here the smile takes units 127 and 128, so it just fits and only the final d is lost.
        // This guards against dropping a pair that the cut does not split.
        QTest::newRow("a pair ending at the cut is kept")
            << QString(126, u'c') + smile + u"d"_s << QString(126, u'c') + smile
            << QString(126, u'c') + smile + u"d"_s;
    }
    void prefilledTexts() {
        QFETCH(QString, given);
        QFETCH(QString, name);
        QFETCH(QString, motivation);

        // Turns the null text of the first row into an absent argument; a text that is merely
        // empty would be passed on as given.
        const std::optional<QString> text =
            given.isNull() ? std::nullopt : std::optional<QString>(given);
        const CreatingHabit form = newForm(u"en"_s, text, text);
        QCOMPARE(form.name(), name);
        QCOMPARE(form.motivation(), motivation);
    }

    // The index is the id modulo gradientsCount, kept within the table from 0 to gradientsCount -
    // 1.
    void gradientFromId_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("gradient");
        QTest::newRow("1") << qint64(1) << 1;
        QTest::newRow("1 + count: same as 1") << qint64(1 + gradientsCount) << 1;
        QTest::newRow("last") << qint64(gradientsCount - 1) << gradientsCount - 1;
        QTest::newRow("count") << qint64(gradientsCount) << 0;
        // The C++ remainder of -1 is -1, which would point before the table, so the form has to
        // wrap it round to the last entry.
        QTest::newRow("negative id stays in the table") << qint64(-1) << gradientsCount - 1;
    }
    void gradientFromId() {
        QFETCH(qint64, id);
        QFETCH(int, gradient);
        QCOMPARE(newForm(u"en"_s, std::nullopt, std::nullopt, id).gradientIndex(), gradient);
    }

    // Each row changes a form that could already be saved, so a false result comes from that edit
    // alone.
    void canSave_data() {
        QTest::addColumn<FormEdit>("edit");
        QTest::addColumn<bool>("canSave");

        const auto name = [](QString text) {
            return FormEdit([text](CreatingHabit& form) { form.setName(text); });
        };
        const auto steps = [](int count) {
            return FormEdit([count](CreatingHabit& form) { form.setStepsCount(count); });
        };
        QTest::newRow("named") << FormEdit([](CreatingHabit&) {}) << true;
        QTest::newRow("empty name") << name(QString()) << false;
        // A name made of spaces and tabs counts as empty.
        QTest::newRow("blank name") << name(u" \t "_s) << false;
        QTest::newRow("padded name") << name(u"  Run  "_s) << true;
        // The four step rows pin both ends of the range: 1 and 100 are accepted, 0 and 101 are
        // not.
        QTest::newRow("0 steps") << steps(0) << false;
        QTest::newRow("1 step") << steps(1) << true;
        QTest::newRow("100 steps") << steps(100) << true;
        QTest::newRow("101 steps") << steps(101) << false;
        QTest::newRow("once in days, nothing typed") << selectOnceInDays(0) << false;
        // 42 days is the longest period accepted, so 43 is the first one refused.
        QTest::newRow("once in 42 days") << selectOnceInDays(42) << true;
        QTest::newRow("once in 43 days") << selectOnceInDays(43) << false;
        QTest::newRow("no weekday ticked") << selectDaysOfWeek({}) << false;
        // Nothing is typed, and the slot's starting value is no valid count, so selecting this
        // kind alone makes the form unsavable.
        QTest::newRow("several a week, nothing typed")
            << select<CreatingPeriodSeveralInOneWeek>() << false;
        QTest::newRow("without period") << select<CreatingPeriodNothing>() << true;
        // What an unselected kind holds does not matter.
        QTest::newRow("invalid days typed, then daily selected")
            << FormEdit([](CreatingHabit& form) {
                   selectOnceInDays(0)(form);
                   form.selectCreatingPeriod<CreatingPeriodDaily>();
               })
            << true;
    }
    void canSave() {
        QFETCH(FormEdit, edit);
        QFETCH(bool, canSave);

        CreatingHabit form = namedForm();
        edit(form);
        QCOMPARE(form.canSave(), canSave);
        // canSave and getResultingHabit must agree: a habit comes out exactly when saving is
        // allowed, so a caller may test either one.
        QCOMPARE(form.getResultingHabit().has_value(), canSave);
        QVERIFY(form.isHaveChanges());
    }

    // Each kind of period keeps its values in its own slot, and selecting only changes which slot
    // is used. The test fills three slots, moves away to daily and then returns to each of them.
    void selectionKeepsTypedValues() {
        CreatingHabit form = namedForm();
        selectOnceInDays(5)(form);
        form.selectCreatingPeriod<CreatingPeriodSeveralInOneWeek>();
        form.creatingPeriod<CreatingPeriodSeveralInOneWeek>().setTimes(3);
        form.selectCreatingPeriod<CreatingPeriodSeveralInDays>();
        form.creatingPeriod<CreatingPeriodSeveralInDays>().setDays(3);
        form.creatingPeriod<CreatingPeriodSeveralInDays>().setTimes(2);
        form.selectCreatingPeriod<CreatingPeriodDaily>();

        form.selectCreatingPeriod<CreatingPeriodOnceInDays>();
        QCOMPARE(form.creatingPeriod<CreatingPeriodOnceInDays>().days(), 5);
        // Different slots lead to one period type: once in 5 days becomes 1 time in 5 days, 3
        // times a week becomes 3 in 7, and the free form gives 2 in 3.
        QCOMPARE(form.period().value(), HabitPeriod(HabitPeriodSeveralInDays(5, 1)));
        form.selectCreatingPeriod<CreatingPeriodSeveralInOneWeek>();
        QCOMPARE(form.period().value(), HabitPeriod(HabitPeriodSeveralInDays(7, 3)));
        form.selectCreatingPeriod<CreatingPeriodSeveralInDays>();
        QCOMPARE(form.period().value(), HabitPeriod(HabitPeriodSeveralInDays(3, 2)));
        // The selector's list is the same eight slots throughout.
        for (int i = 0; i < CreatingPeriod::kindsCount; ++i)
            QCOMPARE(form.creatingPeriodTypes()[i].index(), i);
    }

    // Valid indexes run from 0 up to, but not including, the count. Anything else leaves the
    // earlier choice in place and logs one message, so the four bad calls give four entries and
    // the two good ones none.
    void refusedIndexes() {
        CreatingHabit form = namedForm();
        // Good values are set first, so a bad call that slipped through would visibly replace
        // them.
        form.setCreatingPeriodTypeIndex(2);
        form.setGradientIndex(gradientsCount - 1);
        form.setCreatingPeriodTypeIndex(CreatingPeriod::kindsCount);
        form.setCreatingPeriodTypeIndex(-1);
        form.setGradientIndex(gradientsCount);
        form.setGradientIndex(-1);
        QCOMPARE(form.creatingPeriodTypeIndex(), 2);
        QCOMPARE(form.gradientIndex(), gradientsCount - 1);
        QCOMPARE(m_log->lines.size(), 4);
    }

    // Weekdays count from 1 for Monday to 7 for Sunday. The valid start is the chosen date if its
    // weekday is ticked, and otherwise the nearest ticked day before it.
    void weekdaysStart_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QList<int>>("dows");
        QTest::addColumn<GDate>("start");
        QTest::addColumn<GDate>("validStart");
        QTest::addColumn<QString>("text");

        // From Wednesday the 15th the walk passes Tuesday the 14th and stops on Monday the 13th.
        // Thursday the 16th is closer, but the walk never goes forward.
        QTest::newRow("Mon+Thu from a Wednesday: the Monday before")
            << u"en"_s << QList<int>{1, 4} << today << GDate(2023, 3, 13)
            << u"13 March 2023 (Monday)"_s;
        QTest::newRow("a due day stays, though another came before")
            << u"en"_s << QList<int>{1, 3} << today << today
            << u"15 March 2023 (today, Wednesday)"_s;
        QTest::newRow("tomorrow is due")
            << u"en"_s << QList<int>{1, 4} << GDate(2023, 3, 16) << GDate(2023, 3, 16)
            << u"16 March 2023 (tomorrow, Thursday)"_s;
        QTest::newRow("back to yesterday")
            << u"en"_s << QList<int>{2} << today << GDate(2023, 3, 14)
            << u"14 March 2023 (yesterday, Tuesday)"_s;
        // The longest walk possible: the chosen date is a Saturday and only Sunday is ticked, so
        // it goes back six days, from the 18th to the 12th.
        QTest::newRow("six days back") << u"en"_s << QList<int>{7} << GDate(2023, 3, 18)
                                       << GDate(2023, 3, 12) << u"12 March 2023 (Sunday)"_s;
        QTest::newRow("into the previous month")
            << u"en"_s << QList<int>{2} << GDate(2023, 3, 1) << GDate(2023, 2, 28)
            << u"28 February 2023 (Tuesday)"_s;
        // 1 January 2023 is a Sunday, so Friday lies two days back, in December of the year
        // before.
        QTest::newRow("into the previous year")
            << u"en"_s << QList<int>{5} << GDate(2023, 1, 1) << GDate(2022, 12, 30)
            << u"30 December 2022 (Friday)"_s;
        // With nothing ticked there is no day to walk back to, so the date stays as chosen and the
        // text asks for weekdays instead of showing a date.
        QTest::newRow("no weekday: the start as chosen, and a request")
            << u"en"_s << QList<int>{} << GDate(2023, 3, 18) << GDate(2023, 3, 18)
            << u"Choose days of week"_s;
        QTest::newRow("ru: the Monday before")
            << u"ru"_s << QList<int>{1, 4} << today << GDate(2023, 3, 13)
            << u"13 марта 2023 (понедельник)"_s;
        QTest::newRow("ru: today")
            << u"ru"_s << QList<int>{3} << today << today << u"15 марта 2023 (сегодня, среда)"_s;
        QTest::newRow("ru: no weekday")
            << u"ru"_s << QList<int>{} << today << today << u"Выберите дни недели"_s;
    }
    void weekdaysStart() {
        QFETCH(QString, locale);
        QFETCH(QList<int>, dows);
        QFETCH(GDate, start);
        QFETCH(GDate, validStart);
        QFETCH(QString, text);

        CreatingHabit form = namedForm();
        selectDaysOfWeek(dows)(form);
        form.setStart(start);
        QCOMPARE(form.validStart(), validStart);
        QCOMPARE(form.startDateString(lookupAppLocalizations(locale)), text);
        // Moving the start back is a calculation only. The chosen date stays in the form, so
        // ticking other weekdays later starts again from what the user picked.
        QCOMPARE(form.start(), start);
        // The start date can only be picked once at least one weekday is ticked.
        QCOMPARE(form.canShowSelectStartDate(), !dows.isEmpty());
        // The saved habit gets the moved date, not the chosen one. Rows without weekdays cannot be
        // saved and skip this check.
        if (form.canSave())
            QCOMPARE(form.getResultingHabit()->start(), validStart);
    }

    // For kinds other than weekdays the chosen date is used unchanged and the text names no
    // weekday. The remark in brackets appears only for a date next to today or today itself.
    void startText_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<FormEdit>("edit");
        QTest::addColumn<GDate>("start");
        QTest::addColumn<QString>("text");

        const FormEdit none = [](CreatingHabit&) {};
        QTest::newRow("today") << u"en"_s << none << today << u"15 March 2023 (today)"_s;
        QTest::newRow("yesterday")
            << u"en"_s << none << GDate(2023, 3, 14) << u"14 March 2023 (yesterday)"_s;
        QTest::newRow("far") << u"en"_s << select<CreatingPeriodOneMonth>() << GDate(2024, 1, 2)
                             << u"2 January 2024"_s;
        QTest::newRow("ru: tomorrow")
            << u"ru"_s << none << GDate(2023, 3, 16) << u"16 марта 2023 (завтра)"_s;
        QTest::newRow("ru: far") << u"ru"_s << none << GDate(2023, 5, 1) << u"1 мая 2023"_s;
        // The walk back needs a period; an unfinished selection shows the date as chosen.
        QTest::newRow("invalid selection")
            << u"en"_s << selectOnceInDays(0) << GDate(2023, 3, 18) << u"18 March 2023"_s;
    }
    void startText() {
        QFETCH(QString, locale);
        QFETCH(FormEdit, edit);
        QFETCH(GDate, start);
        QFETCH(QString, text);

        CreatingHabit form = namedForm();
        edit(form);
        form.setStart(start);
        // Holds for every row, the unfinished selection included, as none of them ticks weekdays.
        QCOMPARE(form.validStart(), start);
        QCOMPARE(form.startDateString(lookupAppLocalizations(locale)), text);
    }

    // A habit without a period has no start date to choose, so the field disappears and returns
    // with the next kind that needs it.
    void startFieldFollowsSelection() {
        CreatingHabit form = namedForm();
        QVERIFY(form.isStartDateFieldVisible());
        form.selectCreatingPeriod<CreatingPeriodNothing>();
        QVERIFY(!form.isStartDateFieldVisible());
        selectDaysOfWeek({1, 4})(form);
        QVERIFY(form.isStartDateFieldVisible());
        // With Monday and Thursday ticked, Thursday the 16th is allowed and Wednesday the 15th is
        // not.
        QVERIFY(form.isStartDateAllowed(GDate(2023, 3, 16)));
        QVERIFY(!form.isStartDateAllowed(today));
    }

    // The new habit's reminder (day 30 at 20:00) as the chosen period shows and saves it.
    void defaultReminderFitted_data() {
        QTest::addColumn<FormEdit>("edit");
        QTest::addColumn<HabitReminder>("reminder");

        const Time at20(20, 0);
        // Both expected kinds are built with id 0, which is harmless because equality ignores the
        // id.
        const HabitReminder daily = HabitReminderDaily(0, at20);
        const auto atDay = [at20](int day) {
            // Days count from 0, so the last day of a 5-day period is day 4. The fitted day is the
            // smaller of the held day, 30, and the period's length minus one.
            return HabitReminder(HabitReminderAtDayOfPeriod(0, day, at20));
        };
        QTest::newRow("daily") << FormEdit([](CreatingHabit&) {}) << daily;
        QTest::newRow("once in 5 days: the last day") << selectOnceInDays(5) << atDay(4);
        QTest::newRow("once in 2 days") << selectOnceInDays(2) << atDay(1);
        // The last day would be 41, and the held day 30 is smaller, so it stays.
        QTest::newRow("once in 42 days: day 30 fits") << selectOnceInDays(42) << atDay(30);
        QTest::newRow("once in 31 days: day 30 is the last") << selectOnceInDays(31) << atDay(30);
        // A period of one day has no day to choose, so the reminder becomes a daily one with the
        // same time, as it does for weekdays and for no period.
        QTest::newRow("several a day") << FormEdit([](CreatingHabit& form) {
            form.creatingPeriod<CreatingPeriodSeveralInOneDay>().setTimes(3);
            form.selectCreatingPeriod<CreatingPeriodSeveralInOneDay>();
        }) << daily;
        QTest::newRow("several a week: the week's last day") << FormEdit([](CreatingHabit& form) {
            form.creatingPeriod<CreatingPeriodSeveralInOneWeek>().setTimes(3);
            form.selectCreatingPeriod<CreatingPeriodSeveralInOneWeek>();
        }) << atDay(6);
        QTest::newRow("another, 3 days") << FormEdit([](CreatingHabit& form) {
            form.creatingPeriod<CreatingPeriodSeveralInDays>().setArgs({3, 2});
            form.selectCreatingPeriod<CreatingPeriodSeveralInDays>();
        }) << atDay(2);
        QTest::newRow("month: unchanged") << select<CreatingPeriodOneMonth>() << atDay(30);
        QTest::newRow("weekdays") << selectDaysOfWeek({1, 4}) << daily;
        QTest::newRow("without period") << select<CreatingPeriodNothing>() << daily;
        // There is no valid period to fit to, so the held reminder is shown as it is.
        QTest::newRow("unfinished selection: as held") << selectOnceInDays(0) << atDay(30);
    }
    void defaultReminderFitted() {
        QFETCH(FormEdit, edit);
        QFETCH(HabitReminder, reminder);

        CreatingHabit form = namedForm();
        edit(form);
        const QList<HabitReminder> shown = form.remindersToShow();
        QCOMPARE(shown, QList<HabitReminder>{reminder});
        // Fitting may replace the reminder with one of another kind, but it must keep the id.
        // Equality would not notice a lost id, hence this separate check.
        QCOMPARE(shown[0].id(), reminderId);
        QCOMPARE(shown[0].time(), Time(20, 0));
        // What the form shows is also what it saves.
        if (form.canSave())
            QCOMPARE(form.getResultingHabit()->reminders(), shown);
        // The held reminder itself never changes.
        QCOMPARE(form.reminders(),
                 QList<HabitReminder>{HabitReminderAtDayOfPeriod(reminderId, 30, Time(20, 0))});
    }

    // Fitting starts from the held reminder each time, not from the last fitted one. The day goes
    // from 30 to 4 for 5 days, vanishes for daily and is 30 again for a month; had the fitted
    // value been stored, the month would show something else.
    void reminderComesBackWithThePeriod() {
        CreatingHabit form = namedForm();
        selectOnceInDays(5)(form);
        QCOMPARE(form.remindersToShow()[0].as<HabitReminderAtDayOfPeriod>()->day(), 4);
        form.selectCreatingPeriod<CreatingPeriodDaily>();
        QVERIFY(form.remindersToShow()[0].is<HabitReminderDaily>());
        form.selectCreatingPeriod<CreatingPeriodOneMonth>();
        QCOMPARE(form.remindersToShow()[0].as<HabitReminderAtDayOfPeriod>()->day(), 30);
    }

    // Follows each field from the form into the habit. Name and motivation are trimmed, and a
    // penalty of nothing but spaces becomes an absent one, while the letters keep their spaces.
    void resultingNewHabit() {
        CreatingHabit form = newForm();
        form.setName(u"  Run  "_s);
        form.setMotivation(u" a cake "_s);
        form.setPenalty(u"   "_s);
        form.setLetters(u" GO GO "_s);
        form.setStepsCount(30);
        form.setGradientIndex(10);
        // Ticked as Thursday, Monday, yet the resulting period equals {1, 4}, so the order of
        // ticking does not matter. The start was never set, so it is today, moved back to Monday
        // the 13th.
        selectDaysOfWeek({4, 1})(form);

        const Habit expected({
            .id = habitId,
            .name = u"Run"_s,
            .motivation = u"a cake"_s,
            .penalty = std::nullopt,
            .start = GDate(2023, 3, 13),
            .progress = {},
            .maxProgressFraction = 0.0,
            .period = HabitPeriodDaysOfWeek({1, 4}),
            .stepsCount = 30,
            .gradientIndex = 10,
            .reminders = {HabitReminderDaily(reminderId, Time(20, 0))},
            .letters = u" GO GO "_s,
            .archived = false,
        });
        const Habit habit = form.getResultingHabit().value();
        QCOMPARE(habit, expected);
        // Comparing the habits cannot prove the reminder's id, since reminder equality skips it.
        QCOMPARE(habit.reminders()[0].id(), reminderId);
        QVERIFY(!habit.finish());
        QVERIFY(!habit.isDeleted());
    }

    // The form has no name. Asking for the habit anyway returns an empty optional and logs one
    // message instead of throwing.
    void noHabitFromAnUnsavableForm() {
        CreatingHabit form = newForm();
        QVERIFY(!form.getResultingHabit());
        QCOMPARE(m_log->lines.size(), 1);
    }

    void hiddenPhrase() {
        CreatingHabit form = newForm(u"ru"_s);
        QVERIFY(!form.isLettersHidden());
        form.setHiddenPhrase(u"НеСдавайся"_s);
        // The phrase is stored in the letters themselves, in capitals and behind a prefix. There
        // is no second field to keep in step, and setting ordinary letters is enough to end the
        // hidden state.
        QCOMPARE(form.letters(), u".qE4m.НЕСДАВАЙСЯ"_s);
        QVERIFY(form.isLettersHidden());
        form.setLetters(u"ЧЕМПИОН"_s);
        QVERIFY(!form.isLettersHidden());
    }
};

// The form is tested without a GUI, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(TestCreatingHabit)
#include "tst_creatinghabit.moc"
