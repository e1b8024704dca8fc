/*
 * Checks habit statistics from geometry to list: how progress becomes bars and a today marker, how
 * fractions and steps become text, and how the list orders and refreshes its rows. The geometry
 * and text tests are table-driven: a _data function fills the rows, and the function of the same
 * name runs once for each of them. Expected positions are written in cells, and the helpers
 * convert between cells and strip coordinates. The marker and date cases rely on the clock that
 * initTestCase freezes.
 */
#include "../habits/habitsfixture.h"
#include "recordinglogger.h"
#include "statistic/habitstrip.h"
#include "statistic/statisticlist.h"
#include "statistic/stripgeometry.h"

#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <limits>

using namespace habitstest;

namespace {

// A bar as [from, to) in cells.
using Bars = QList<QPair<qreal, qreal>>;

// Cells 10 wide and an inner height of 40: a strip of n steps is n * 10 + 6 wide.
constexpr qreal cellWidth = 10;
// Leaves 40 for the bars once the inset of 3 is taken off the top and the bottom.
constexpr qreal stripHeight = 46;

qreal stripWidth(int steps) {
    return steps * cellWidth + 2 * StripGeometry::inset;
}

// Runs are measured from inside the inset, so dividing by the cell width is enough: a run from 0
// to 25 becomes {0, 2.5}.
Bars barsOf(const StripGeometry::Layout& layout) {
    Bars bars;
    for (const QRectF& run : layout.runs)
        bars.append({run.left() / cellWidth, run.right() / cellWidth});
    return bars;
}

// startDaysAgo counts back from the fixed today: with one-day steps, 2 makes today step 2,
// counting from 0, and -1 starts the habit tomorrow.
Habit stripHabit(HabitPeriod period, QList<int> progress, int steps, int startDaysAgo = 0) {
    return Habit(HabitFields{.id = 1,
                             .name = QStringLiteral("Read"),
                             .start = today.subtractDays(startDaysAgo),
                             .progress = std::move(progress),
                             .period = period,
                             .stepsCount = steps,
                             .letters = QStringLiteral("TOPWORK")});
}

} // namespace

class TestStatistic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The state logs what it does; a debug build insists on somewhere to log it.
        RecordingLogger::install();
        freezeClock();
    }
    // The hook is global, so the frozen clock would otherwise stay in force after these tests.
    void cleanupTestCase() { TestHooks::dateTimeNow = &TestHooks::systemNow; }

    void bars_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QList<int>>("opened");
        QTest::addColumn<int>("items");
        QTest::addColumn<Bars>("bars");
        // With 2 items a step, counts of 2, 2 and 1 fill 1 + 1 + 0.5 cells. Full cells touch their
        // neighbour, so all three merge into one run.
        QTest::newRow("done, done, half, empty: one bar to 2.5 cells")
            << 4 << QList<int>{2, 2, 1, 0} << 2 << Bars{{0, 2.5}};
        QTest::newRow("all done: the whole strip") << 3 << QList<int>{1, 1, 1} << 1 << Bars{{0, 3}};
        QTest::newRow("two of three items: two thirds of the cell")
            << 3 << QList<int>{0, 2, 0} << 3 << Bars{{1, 1 + 2.0 / 3}};
        QTest::newRow("an empty step splits the runs")
            << 5 << QList<int>{1, 0, 1, 1, 0} << 1 << Bars{{0, 1}, {2, 4}};
        // Each of the two steps is 1 of 2, so the first bar stops at 0.5 and leaves a gap before
        // the next cell begins at 1.
        QTest::newRow("a part step after a part step starts a bar of its own")
            << 3 << QList<int>{1, 1, 0} << 2 << Bars{{0, 0.5}, {1, 1.5}};
        QTest::newRow("progress shorter than the steps") << 4 << QList<int>{1} << 1 << Bars{{0, 1}};
        // The count of 5 is capped at 2, so the bar ends at 1 and doesn't spill to 2.5.
        QTest::newRow("more items than a step holds count as done")
            << 2 << QList<int>{5, 0} << 2 << Bars{{0, 1}};
        QTest::newRow("progress longer than the steps is not drawn")
            << 2 << QList<int>{1, 1, 1, 1} << 1 << Bars{{0, 2}};
        QTest::newRow("nothing done") << 4 << QList<int>{} << 1 << Bars{};
        QTest::newRow("no steps") << 0 << QList<int>{1} << 1 << Bars{};
    }
    void bars() {
        QFETCH(int, steps);
        QFETCH(QList<int>, opened);
        QFETCH(int, items);
        QFETCH(Bars, bars);
        // std::max keeps the strip one cell wide in the row without steps, so its empty result
        // comes from the step count and not from a lack of room.
        const StripGeometry::Layout layout = StripGeometry::layout(
            steps, opened, items, std::nullopt, stripWidth(std::max(steps, 1)), stripHeight);
        const Bars drawn = barsOf(layout);
        // Compared before the loop, which indexes the drawn bars by the expected count; a failed
        // QCOMPARE leaves the function.
        QCOMPARE(drawn.size(), bars.size());
        for (qsizetype i = 0; i < bars.size(); ++i) {
            // qFuzzyCompare is relative and doesn't work against 0, where several bars begin, so
            // both sides are shifted by 1.
            QVERIFY2(qFuzzyCompare(1 + drawn[i].first, 1 + bars[i].first) &&
                         qFuzzyCompare(1 + drawn[i].second, 1 + bars[i].second),
                     qPrintable(QStringLiteral("bar %1: %2..%3")
                                    .arg(i)
                                    .arg(drawn[i].first)
                                    .arg(drawn[i].second)));
        }
        for (const QRectF& run : layout.runs) {
            QCOMPARE(run.top(), 0.0);
            QCOMPARE(run.height(), stripHeight - 2 * StripGeometry::inset);
        }
    }

    void marker_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<qreal>("boundary"); // in cells; negative for no marker
        const QList<int> twoDone{1, 1};
        // The habit started 2 days ago, so today is step 2 counting from 0, and the marker belongs
        // at that cell's far edge, 3 cells in.
        QTest::newRow("today is step 2: after it")
            << stripHabit(HabitPeriodSeveralInDays(1, 1), twoDone, 5, 2) << 3.0;
        QTest::newRow("today is the first step")
            << stripHabit(HabitPeriodSeveralInDays(1, 1), {}, 5, 0) << 1.0;
        QTest::newRow("today is the second to last step")
            << stripHabit(HabitPeriodSeveralInDays(1, 1), {}, 5, 3) << 4.0;
        // The edge after the last step would be the end of the strip, 5 cells of 5, so no marker
        // is expected.
        QTest::newRow("today is the last step")
            << stripHabit(HabitPeriodSeveralInDays(1, 1), {}, 5, 4) << -1.0;
        QTest::newRow("today lies past the steps")
            << stripHabit(HabitPeriodSeveralInDays(1, 1), {}, 5, 30) << -1.0;
        QTest::newRow("the habit starts tomorrow")
            << stripHabit(HabitPeriodSeveralInDays(1, 1), {}, 5, -1) << -1.0;
        QTest::newRow("a habit without a period")
            << stripHabit(HabitPeriodNothing(), twoDone, 5, 2) << -1.0;
    }
    void marker() {
        QFETCH(Habit, habit);
        QFETCH(qreal, boundary);
        const StripGeometry::Layout layout =
            StripGeometry::layout(habit, stripWidth(habit.stepsCount()), stripHeight);
        // Returns early because the checks below dereference the marker.
        if (boundary < 0) {
            QVERIFY2(!layout.marker, qPrintable(QString::number(habit.todayStep())));
            return;
        }
        QVERIFY(layout.marker);
        // Unlike the runs, the marker is placed in coordinates of the whole strip: boundary 3 lies
        // at 3 + 3 * 10 = 33, and the marker spans the full height of 46.
        QCOMPARE(layout.marker->center().x(), StripGeometry::inset + boundary * cellWidth);
        QCOMPARE(layout.marker->width(), StripGeometry::markerWidth);
        QCOMPARE(layout.marker->top(), 0.0);
        QCOMPARE(layout.marker->height(), stripHeight);
    }

    void percentText_data() {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0.0 << "0.0 %";
        QTest::newRow("a third") << 1.0 / 3 << "33.3 %";
        QTest::newRow("a half") << 0.5 << "50.0 %";
        // The text is cut to one decimal, not rounded: 99.99 would round up to 100.0 and show an
        // unfinished habit as finished.
        QTest::newRow("nearly all is not all") << 0.9999 << "99.9 %";
        QTest::newRow("all") << 1.0 << "100 %";
        QTest::newRow("a tenth of a percent") << 0.001 << "0.1 %";
        // NaN, which 0.0 / 0.0 would give, has to read as an ordinary zero.
        QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << "0.0 %";
    }
    void percentText() {
        QFETCH(double, fraction);
        QFETCH(QString, text);
        QCOMPARE(StripGeometry::percentText(fraction), text);
    }

    void stepText_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("ru");
        QTest::addColumn<QString>("text");
        // Today is 15.03 here, so a start 2 days ago is 13.03 and step 1 falls on 14.03.
        QTest::newRow("a daily step") << stripHabit(HabitPeriodSeveralInDays(1, 4), {4, 2}, 5, 2)
                                      << 1 << false << "14.03 · 2 of 4";
        QTest::newRow("in Russian") << stripHabit(HabitPeriodSeveralInDays(1, 4), {4, 2}, 5, 2) << 0
                                    << true << "13.03 · 4 из 4";
        // Step 1 covers days 3 to 5 after the start on 15.03, so the text gives both its first and
        // last day.
        QTest::newRow("a step of three days")
            << stripHabit(HabitPeriodSeveralInDays(3, 1), {1}, 5, 0) << 1 << false
            << "18.03–20.03 · 0 of 1";
        // A date outside the current year carries its year: 400 days before 15.03.2023 is
        // 08.02.2022.
        QTest::newRow("last year") << stripHabit(HabitPeriodSeveralInDays(1, 1), {1}, 5, 400) << 0
                                   << false << "08.02.2022 · 1 of 1";
        // Without a period a step has no date, so its number is shown, counted from 1: index 2
        // reads as Step 3.
        QTest::newRow("without a period")
            << stripHabit(HabitPeriodNothing(), {1}, 5, 0) << 2 << false << "Step 3 · 0 of 1";
    }
    void stepText() {
        QFETCH(Habit, habit);
        QFETCH(int, step);
        QFETCH(bool, ru);
        QFETCH(QString, text);
        HabitStrip strip;
        strip.setSize(QSizeF(stripWidth(habit.stepsCount()), stripHeight));
        strip.setHabit(habit);
        strip.setRu(ru);
        // Aims at the middle of the cell, away from its edges: step 1 is at 3 + 1.5 * 10 = 18.
        const qreal x = StripGeometry::inset + (step + 0.5) * cellWidth;
        QCOMPARE(strip.stepTextAt(x), text);
        // Past either end the nearest step answers.
        QCOMPARE(strip.stepTextAt(-50).isEmpty(), false);
        QCOMPARE(strip.stepTextAt(1e6).isEmpty(), false);
    }

    // Active habits first, then archived ones, each in stored order.
    void entriesPutArchivedLast() {
        // Archived and active habits alternate, so a list left in plain stored order would fail.
        StateFixture f({habit(1, true), habit(2), habit(3, true), habit(4)});
        // Declared after the fixture and so destroyed first, while the state it was given still
        // exists.
        StatisticList list;
        list.setState(f.state.get());
        QList<qint64> shown;
        for (int row = 0; row < list.rowCount(); ++row)
            shown.append(list.data(list.index(row), StatisticList::HabitRole).value<Habit>().id());
        QCOMPARE(shown, (QList<qint64>{2, 4, 1, 3}));
    }

    // A step click redraws the rows in place; a habit that moves to the archive moves the rows.
    void changesRedrawOrRebuild() {
        StateFixture f({habit(1, false, {}), habit(2, false, {})});
        StatisticList list;
        list.setState(f.state.get());
        // The spies are attached after setState, so the list's first filling isn't counted.
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        QSignalSpy redrawn(&list, &QAbstractItemModel::dataChanged);
        QCOMPARE(list.data(list.index(0), StatisticList::PercentTextRole).toString(), "0.0 %");

        QVERIFY(f.state->updateHabit(f.find(1).copy({.progress = QList<int>{1}})));
        QCOMPARE(reset.size(), 0);
        QCOMPARE(redrawn.size(), 1);
        QCOMPARE(list.data(list.index(0), StatisticList::PercentTextRole).toString(), "4.7 %");

        // Archiving habit 1 changes the row order, which a redraw in place can't express. Habit 2
        // moves up to row 0, and the count stays 2 because archived habits are still listed.
        QVERIFY(f.state->updateHabit(f.find(1).copy({.archived = true})));
        QCOMPARE(reset.size(), 1);
        QCOMPARE(list.data(list.index(0), StatisticList::HabitRole).value<Habit>().id(), 2);
        QCOMPARE(list.count(), 2);
    }

    void noHabitsNoEntries() {
        StateFixture f({});
        StatisticList list;
        list.setState(f.state.get());
        QCOMPARE(list.count(), 0);
        // A null state is accepted and also gives an empty list.
        list.setState(nullptr);
        QCOMPARE(list.count(), 0);
    }
};

QTEST_MAIN(TestStatistic)
#include "tst_statistic.moc"
