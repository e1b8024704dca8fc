// What a card says about a habit: the period line with today's count, the progress line, the
// start date, the colours of the animated gradient, the step date labels and the rows.
#include "card/habitcardfacts.h"
#include "cardfixtures.h"
#include "l10n/applocalizations.h"

#include <QTest>

using namespace CardFixtures;
using Colors = QList<QColor>;

// The expected texts are written out in full, so a change in wording, plural form or number format
// fails here. The cases depend on the fixed day of CardFixtures.
class TestHabitCardFacts : public QObject {
    Q_OBJECT

    static const AppLocalizations& l10n(const QString& language) {
        // Any language other than "ru" falls back to English.
        return language == QLatin1String("ru") ? AppLocalizations::ru() : AppLocalizations::en();
    }

private Q_SLOTS:
    // Qt Test calls init() before each data row but after the _data function. Habits in the tables
    // are therefore built while the real clock runs, which is harmless because they count from the
    // constant day and not from the clock.
    void init() { freezeClock(); }
    void cleanup() { releaseClock(); }

    // The count in brackets belongs to the step that today falls in, and its wording depends on
    // the length of the period: a day, a week or any other number of days.
    void periodString_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<QString>("expected");
        // With one item per step, a count would add nothing to the line.
        QTest::newRow("once a day has no count")
            << "en" << habit({.period = HabitPeriodSeveralInDays(1, 1)}) << "Once in a day";
        // Started two days ago: today's step is step 2, with 2 of its 4 items done.
        const Habit fourADay =
            habit({.period = HabitPeriodSeveralInDays(1, 4), .startDaysAgo = 2, .progress = {4, 1, 2}});
        QTest::newRow("several a day") << "en" << fourADay << "4 times in a day (today: 2 of 4)";
        QTest::newRow("several a day, ru") << "ru" << fourADay << "4 раза в день (сегодня: 2 из 4)";
        // Started today, so the current step is step 0 and its progress of 1 is shown out of 3.
        const Habit weekly = habit({.period = HabitPeriodSeveralInDays(7, 3), .progress = {1}});
        QTest::newRow("several a week") << "en" << weekly << "3 times in a week (current week: 1 of 3)";
        QTest::newRow("several a week, ru")
            << "ru" << weekly << "3 раза в неделю (текущая неделя: 1 из 3)";
        // Six days after the start, steps of five days have reached step 1 (6 / 5). The progress
        // list is empty, and a missing entry counts as 0.
        const Habit fiveDays = habit({.period = HabitPeriodSeveralInDays(5, 2), .startDaysAgo = 6});
        QTest::newRow("several in other days")
            << "en" << fiveDays << "2 times in 5 days (current step: 0 of 2)";
        QTest::newRow("several in other days, ru")
            << "ru" << fiveDays << "2 раза в 5 дней (текущий шаг: 0 из 2)";
        QTest::newRow("without dates")
            << "en" << habit({.period = HabitPeriodNothing()})
            << AppLocalizations::en().periodNothing();
    }
    void periodString() {
        QFETCH(QString, language);
        QFETCH(Habit, habit);
        QFETCH(QString, expected);
        QCOMPARE(HabitCardFacts::periodString(habit, l10n(language)), expected);
    }

    // The maximum is mentioned only when it is strictly above the current fraction; an equal or
    // lower one would tell the user nothing.
    void progressText_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("maxFraction");
        QTest::addColumn<QString>("expected");
        // 33.39 is cut to 33.3 and not rounded to 33.4, so the text does not promise more than was
        // reached.
        QTest::newRow("no max") << "en" << 0.3339 << 0.0 << "Open <b>33.3 %</b>";
        QTest::newRow("max below") << "en" << 0.5 << 0.25 << "Open <b>50.0 %</b>";
        QTest::newRow("max equal") << "en" << 0.5 << 0.5 << "Open <b>50.0 %</b>";
        QTest::newRow("max above")
            << "en" << 0.0 << 0.5 << "Open <b>0.0 %</b> (max <b>50.0 %</b>)";
        // A finished habit drops the decimal: 100 and not 100.0.
        QTest::newRow("finished") << "en" << 1.0 << 0.0 << "Open <b>100 %</b>";
        QTest::newRow("ru") << "ru" << 0.1 << 0.75 << "Открыто <b>10.0 %</b> (макс. <b>75.0 %</b>)";
    }
    void progressText() {
        QFETCH(QString, language);
        QFETCH(double, fraction);
        QFETCH(double, maxFraction);
        QFETCH(QString, expected);
        QCOMPARE(HabitCardFacts::progressText(fraction, maxFraction, l10n(language)), expected);
    }

    // The first two arguments are the old and the new fraction, the third is the elapsed share of
    // the animation from 0 to 1.
    void shownFractionCountsFromTheOldToTheNew() {
        QCOMPARE(HabitCardFacts::shownFraction(0.2, 0.6, 0), 0.2);
        QCOMPARE(HabitCardFacts::shownFraction(0.2, 0.6, 1), 0.6);
        // Ease-in-out is symmetric: halfway in time is halfway in value.
        QVERIFY(qAbs(HabitCardFacts::shownFraction(0.2, 0.6, 0.5) - 0.4) < 1e-6);
        // Slow at the start: a tenth of the time moves it far less than a tenth of the way.
        QVERIFY(HabitCardFacts::shownFraction(0.0, 1.0, 0.1) < 0.05);
        // Exact at the end, so that a finished habit reads 100 % and not 99.9 %.
        QCOMPARE(HabitCardFacts::shownFraction(20.0 / 21, 1.0, 1), 1.0);
    }

    void startDateText_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("long ago") << "en" << 10 << "Start date: 5 March 2023";
        // One day back is named by a word instead of a date.
        QTest::newRow("yesterday") << "en" << 1 << "Start date: yesterday";
        QTest::newRow("ru") << "ru" << 10 << "Дата начала: 5 марта 2023";
    }
    void startDateText() {
        QFETCH(QString, language);
        QFETCH(int, daysAgo);
        QFETCH(QString, expected);
        QCOMPARE(HabitCardFacts::startDateText(habit({.startDaysAgo = daysAgo}), l10n(language)),
                 expected);
    }

    // The list is what the animated gradient runs through. Two colours return to the first one,
    // and a plain colour gets a lighter band of its own between two copies of itself.
    void gradientList_data() {
        QTest::addColumn<int>("gradientIndex");
        QTest::addColumn<Colors>("expected");
        // Red to amber: there and back.
        QTest::newRow("two colours") << 0 << Colors{QColor(0xF44336), QColor(0xFFC107), QColor(0xF44336)};
        // Three rainbow neighbours are used as they are.
        QTest::newRow("three colours")
            << 18 << Colors{QColor(0xF44336), QColor(0xFF9800), QColor(0xFDD835)};
        // Plain blue #2196F3 has HSL lightness 0.54: the band is 1.3 times as light.
        QTest::newRow("plain colour")
            << 28 << Colors{QColor(0x2196F3), QColor(0x70BBF7), QColor(0x2196F3)};
        // The same factor of 1.3 applied to grey: 0xAA is 170, and 170 * 1.3 = 221, which is 0xDD.
        QTest::newRow("plain grey")
            << 47 << Colors{QColor(0xAAAAAA), QColor(0xDDDDDD), QColor(0xAAAAAA)};
    }
    void gradientList() {
        QFETCH(int, gradientIndex);
        QFETCH(Colors, expected);
        const Colors actual = HabitCardFacts::gradientList(gradientIndex);
        // QCOMPARE leaves the function when the sizes differ, so the loop below cannot index past
        // the end of expected.
        QCOMPARE(actual.size(), expected.size());
        // One unit per channel of slack for the colour model's rounding.
        for (qsizetype i = 0; i < actual.size(); ++i)
            QVERIFY2(qAbs(actual[i].red() - expected[i].red()) <= 1 &&
                         qAbs(actual[i].green() - expected[i].green()) <= 1 &&
                         qAbs(actual[i].blue() - expected[i].blue()) <= 1,
                     qPrintable(actual[i].name() + QStringLiteral(" at ") + QString::number(i)));
    }

    void stepDateText_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("expected");
        // Steps count from 0: a start on 12 March plus 5 days gives 17 March.
        QTest::newRow("daily") << habit({.startDaysAgo = 3}) << 5 << "17.03";
        // The habit starts on Monday 13 March and runs on Mondays and Wednesdays, so step 0 is the
        // 13th and step 1 the 15th, skipping Tuesday.
        QTest::newRow("weekdays")
            << habit({.period = HabitPeriodDaysOfWeek({1, 3}), .startDaysAgo = 2}) << 1 << "15.03";
        // Steps of a month show month and year without a day. Ten months after March 2023 is
        // January 2024.
        QTest::newRow("months") << habit({.period = HabitPeriodMonths(1)}) << 10 << "01.2024";
        QTest::newRow("without dates") << habit({.period = HabitPeriodNothing()}) << 0 << "";
    }
    void stepDateText() {
        QFETCH(Habit, habit);
        QFETCH(int, step);
        QFETCH(QString, expected);
        QCOMPARE(HabitCardFacts::stepDateText(habit, step), expected);
    }

    // What a screen reader hears of a cell, in both languages; a habit without dates has none.
    void stepAccessibleName_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("perStep");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QString>("expected");
        // The spoken number is one more than the index: index 4 is read as step 5, dated 12 March
        // plus 4 days.
        QTest::newRow("daily, English")
            << habit({.startDaysAgo = 3}) << 4 << 2 << 4 << false << "Step 5, 16.03, 2 of 4 done";
        QTest::newRow("daily, Russian") << habit({.startDaysAgo = 3}) << 4 << 2 << 4 << true
                                        << "Шаг 5, 16.03, 2 из 4 выполнено";
        QTest::newRow("without dates") << habit({.period = HabitPeriodNothing()}) << 0 << 0 << 1
                                       << false << "Step 1, 0 of 1 done";
        // Index 5 lies past a habit of three steps, so the date is left out, while the number and
        // the count are still spoken.
        QTest::newRow("beyond the last step")
            << habit({.startDaysAgo = 3, .stepsCount = 3}) << 5 << 0 << 1 << false
            << "Step 6, 0 of 1 done";
    }
    void stepAccessibleName() {
        QFETCH(Habit, habit);
        QFETCH(int, step);
        QFETCH(int, opened);
        QFETCH(int, perStep);
        QFETCH(bool, russian);
        QFETCH(QString, expected);
        QCOMPARE(HabitCardFacts::stepAccessibleName(habit, step, opened, perStep, russian),
                 expected);
    }

    // A row holds seven steps and the last one may be partly filled: 8 steps take two rows, 7 take
    // one. The current row is the one with today's step, kept within the existing steps.
    void rows_data() {
        QTest::addColumn<int>("stepsCount");
        QTest::addColumn<int>("startDaysAgo");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("currentRow");
        QTest::newRow("8 steps, today step 0") << 8 << 0 << 2 << 0;
        // Steps 6 and 7 are the two sides of the row boundary: 6 / 7 = 0 and 7 / 7 = 1.
        QTest::newRow("8 steps, today step 6") << 8 << 6 << 2 << 0;
        QTest::newRow("8 steps, today step 7") << 8 << 7 << 2 << 1;
        // Today's step 30 is held at the last step, 7, which is in row 1; undivided by that limit
        // it would point to row 4 of a card with two.
        QTest::newRow("8 steps, today beyond the last") << 8 << 30 << 2 << 1;
        QTest::newRow("7 steps") << 7 << 3 << 1 << 0;
        QTest::newRow("10 steps") << 10 << 9 << 2 << 1;
        QTest::newRow("one step") << 1 << 5 << 1 << 0;
        // Started in the future: today's step is negative and the first row is the current one.
        QTest::newRow("not started yet") << 21 << -3 << 3 << 0;
    }
    void rows() {
        QFETCH(int, stepsCount);
        QFETCH(int, startDaysAgo);
        QFETCH(int, rowCount);
        QFETCH(int, currentRow);
        // The default period is one day, so startDaysAgo is also the index of today's step.
        const Habit h = habit({.startDaysAgo = startDaysAgo, .stepsCount = stepsCount});
        QCOMPARE(HabitCardFacts::rowCount(h), rowCount);
        QCOMPARE(HabitCardFacts::currentRow(h), currentRow);
    }
};

QTEST_GUILESS_MAIN(TestHabitCardFacts)
#include "tst_habitcardfacts.moc"
