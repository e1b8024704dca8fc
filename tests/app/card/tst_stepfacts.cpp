// One step cell: its letter, which steps are framed and show the tap hand, which carry dates, and
// how the cover moves between the previous and the current version of the habit.
#include "card/stepfacts.h"
#include "cardfixtures.h"

#include <QTest>

using namespace CardFixtures;
using Look = StepFacts::Look;
using Kind = StepFacts::Kind;

// StepFacts::of() takes the habit, its optional previous version, the step index and the
// show-all-dates switch. Whatever changes during an animation is asked with a time t from 0 to 1,
// so one StepFacts serves the whole run.
class TestStepFacts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { freezeClock(); }
    void cleanup() { releaseClock(); }

    // The letters repeat over the steps, so the index is the remainder by the number of letters:
    // step 9 of TOPWORK is 9 % 7 = 2, the P, and step 20 gives 6, the K. Letters are counted as
    // the reader sees them, not as UTF-16 units.
    void letter_data() {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("letter");
        QTest::newRow("TOPWORK step 9") << "TOPWORK" << 9 << "P";
        QTest::newRow("TOPWORK step 20") << "TOPWORK" << 20 << "K";
        QTest::newRow("combining accent is one letter") << QStringLiteral("e\u0301AB") << 1 << "A";
        QTest::newRow("combining accent stays whole")
            << QStringLiteral("e\u0301AB") << 3 << QStringLiteral("e\u0301");
        QTest::newRow("emoji with a skin tone is one letter")
            << QStringLiteral("\U0001F44D\U0001F3FDOK") << 2 << "K";
        // With the marker taken off, 13 letters are left, so step 13 starts again at the first.
        QTest::newRow("hidden phrase without its marker") << ".qE4m.YOUARETHEBEST" << 13 << "Y";
        QTest::newRow("no letters") << "" << 4 << "";
    }
    void letter() {
        QFETCH(QString, letters);
        QFETCH(int, step);
        QFETCH(QString, letter);
        const Habit h = habit({.progress = QList<int>(21, 1), .letters = letters});
        QCOMPARE(StepFacts::of(h, std::nullopt, step, false).letter(), letter);
    }

    // With one item per step a change is a Reveal, drawn through revealCut and fade. With several
    // items a change is a PartSlide, drawn through coverShare. Without a change t has no effect: a
    // full step is Plain, an unfinished one Part.
    void cover_data() {
        QTest::addColumn<int>("itemsPerStep");
        QTest::addColumn<int>("before"); // -1: no previous habit
        QTest::addColumn<int>("now");
        QTest::addColumn<qreal>("t");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Look>("look");
        QTest::addColumn<qreal>("coverShare");
        QTest::addColumn<bool>("closedLook");
        QTest::addColumn<qreal>("revealCut");
        QTest::addColumn<qreal>("fade");

        QTest::newRow("closed") << 1 << -1 << 0 << 1.0 << Kind::Plain << Look::Nothing << 1.0 << true << 0.0 << 0.0;
        QTest::newRow("open") << 1 << -1 << 1 << 1.0 << Kind::Plain << Look::Open << 0.0 << false << 0.0 << 0.0;
        QTest::newRow("open, unchanged") << 1 << 1 << 1 << 0.0 << Kind::Plain << Look::Open << 0.0 << false << 0.0 << 0.0;
        // The cover is cut away from the middle while the white veil over the letter fades.
        QTest::newRow("opens, start") << 1 << 0 << 1 << 0.0 << Kind::Reveal << Look::Open << 0.0 << false << 0.0 << 1.0;
        // While opening, revealCut equals t and fade equals 1 - t; while closing the two swap, so
        // the same picture runs backwards.
        QTest::newRow("opens, midway") << 1 << 0 << 1 << 0.5 << Kind::Reveal << Look::Open << 0.0 << false << 0.5 << 0.5;
        QTest::newRow("opens, end") << 1 << 0 << 1 << 1.0 << Kind::Reveal << Look::Open << 0.0 << false << 1.0 << 0.0;
        QTest::newRow("closes, start") << 1 << 1 << 0 << 0.0 << Kind::Reveal << Look::Open << 0.0 << false << 1.0 << 0.0;
        // The step is closed now, yet look is Open and coverShare 0 even at the end of a Reveal; a
        // cut of 0 is what stands for the full cover.
        QTest::newRow("closes, end") << 1 << 1 << 0 << 1.0 << Kind::Reveal << Look::Open << 0.0 << false << 0.0 << 1.0;
        // Two of three items: the lower two thirds are uncovered and no letter shows.
        QTest::newRow("2 of 3") << 3 << -1 << 2 << 1.0 << Kind::Part << Look::Part << 1.0 / 3 << true << 0.0 << 0.0;
        QTest::newRow("2 of 3, unchanged") << 3 << 2 << 2 << 0.0 << Kind::Part << Look::Part << 1.0 / 3 << true << 0.0 << 0.0;
        QTest::newRow("first of 3, start") << 3 << 0 << 1 << 0.0 << Kind::PartSlide << Look::Part << 1.0 << true << 0.0 << 0.0;
        // The covered share is 1 minus the items done, blended over t, divided by the items per
        // step: 1 - 1/3 = 2/3 at the end.
        QTest::newRow("first of 3, end") << 3 << 0 << 1 << 1.0 << Kind::PartSlide << Look::Part << 2.0 / 3 << true << 0.0 << 0.0;
        // The third item: the letter waits until the cover has slid away.
        QTest::newRow("third of 3, midway") << 3 << 2 << 3 << 0.5 << Kind::PartSlide << Look::Part << 1.0 / 6 << true << 0.0 << 0.0;
        // At 0.999 the share is about 0.0003, next to nothing, but the look is still Part and
        // closed. Only t = 1 switches to Open.
        QTest::newRow("third of 3, just before the end") << 3 << 2 << 3 << 0.999 << Kind::PartSlide << Look::Part << (1 - (2 + 0.999) / 3) << true << 0.0 << 0.0;
        QTest::newRow("third of 3, end") << 3 << 2 << 3 << 1.0 << Kind::PartSlide << Look::Open << 0.0 << false << 0.0 << 0.0;
        // A fourth click wraps to no items: the cover slides back down over the whole cell.
        QTest::newRow("wraps, start") << 3 << 3 << 0 << 0.0 << Kind::PartSlide << Look::Part << 0.0 << true << 0.0 << 0.0;
        // From three items to none the share is simply t. Even at the end the look is Part, where
        // the resting closed step of the first row has Nothing.
        QTest::newRow("wraps, end") << 3 << 3 << 0 << 1.0 << Kind::PartSlide << Look::Part << 1.0 << true << 0.0 << 0.0;
        QTest::newRow("3 of 3, unchanged") << 3 << 3 << 3 << 0.0 << Kind::Plain << Look::Open << 0.0 << false << 0.0 << 0.0;
    }
    void cover() {
        QFETCH(int, itemsPerStep);
        QFETCH(int, before);
        QFETCH(int, now);
        QFETCH(qreal, t);
        QFETCH(Kind, kind);
        QFETCH(Look, look);
        QFETCH(qreal, coverShare);
        QFETCH(bool, closedLook);
        QFETCH(qreal, revealCut);
        QFETCH(qreal, fade);
        const HabitPeriod period = HabitPeriodSeveralInDays(1, itemsPerStep);
        const Habit h = habit({.period = period, .progress = {now}});
        // 0 is a real previous version with nothing open, so only a negative number may stand for
        // no previous habit.
        const std::optional<Habit> prev =
            before < 0 ? std::nullopt : std::optional(habit({.period = period, .progress = {before}}));
        const StepFacts f = StepFacts::of(h, prev, 0, false);
        QCOMPARE(f.kind(), kind);
        QCOMPARE(f.moves(), kind == Kind::Reveal || kind == Kind::PartSlide);
        QCOMPARE(f.look(t), look);
        // Thirds are not exact in floating point, and QCOMPARE's relative tolerance is no help
        // when the expected share is 0, so the check uses a fixed margin.
        QVERIFY2(qAbs(f.coverShare(t) - coverShare) < 1e-9, qPrintable(QString::number(f.coverShare(t))));
        QCOMPARE(f.closedLookShown(t), closedLook);
        QCOMPARE(f.revealCut(t), revealCut);
        QCOMPARE(f.fade(t), fade);
    }

    void marks_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("pointer");
        // Daily, started two days ago: step 2 is today's.
        const Habit daily = habit({.startDaysAgo = 2, .progress = {1}});
        QTest::newRow("today") << daily << 2 << true << true << true << true;
        // A day that has passed unopened stays active but gets no frame and no hand.
        QTest::newRow("a missed day") << daily << 1 << false << true << false << false;
        QTest::newRow("tomorrow") << daily << 3 << false << false << false << false;
        const Habit archived = habit({.startDaysAgo = 2, .progress = {1}, .archived = true});
        // Archiving leaves the step current, since the date has not changed, but takes away
        // active, frame and hand.
        QTest::newRow("archived today") << archived << 2 << true << false << false << false;
        // Today beyond the last step: the last step stays active, none is today's.
        const Habit over = habit({.startDaysAgo = 30, .stepsCount = 8});
        // Thirty days in, today would be step 30 of a habit whose last index is 7.
        QTest::newRow("past the end, last step") << over << 7 << false << true << false << false;
        // Without dates the next step is today's and the last one opened is framed as well.
        const Habit free = habit({.period = HabitPeriodNothing(), .progress = {1, 1}});
        // Steps 0 and 1 are open, so the next one is 2 and stands in for today.
        QTest::newRow("without dates, next") << free << 2 << true << true << true << true;
        QTest::newRow("without dates, last opened") << free << 1 << false << true << true << false;
        QTest::newRow("without dates, earlier") << free << 0 << false << false << false << false;
        const Habit freeArchived =
            habit({.period = HabitPeriodNothing(), .progress = {1, 1}, .archived = true});
        QTest::newRow("without dates, archived") << freeArchived << 1 << false << false << false << false;
    }
    void marks() {
        QFETCH(Habit, habit);
        QFETCH(int, step);
        QFETCH(bool, current);
        QFETCH(bool, active);
        QFETCH(bool, marked);
        QFETCH(bool, pointer);
        const StepFacts f = StepFacts::of(habit, std::nullopt, step, false);
        QCOMPARE(f.current(), current);
        QCOMPARE(f.active(), active);
        QCOMPARE(f.marked(), marked);
        QCOMPARE(f.pointer(), pointer);
    }

    // Rows hold seven steps. With today's step 9 in row 1, step 8 shares it and step 2 in row 0
    // does not. The start is 6 March, so step 8 falls on 14 March and step 2 on 8 March.
    void dates_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("showAllDates");
        QTest::addColumn<QString>("dateText");
        // Daily, started nine days ago: today's step 9 is in the second row.
        const Habit daily = habit({.startDaysAgo = 9});
        QTest::newRow("today's row") << daily << 8 << false << "14.03";
        QTest::newRow("another row") << daily << 2 << false << "";
        QTest::newRow("another row, all dates") << daily << 2 << true << "08.03";
        const Habit free = habit({.period = HabitPeriodNothing(), .progress = {1}});
        // The show-all switch cannot bring up a date that the habit does not have.
        QTest::newRow("without dates") << free << 1 << true << "";
    }
    void dates() {
        QFETCH(Habit, habit);
        QFETCH(int, step);
        QFETCH(bool, showAllDates);
        QFETCH(QString, dateText);
        QCOMPARE(StepFacts::of(habit, std::nullopt, step, showAllDates).dateText(), dateText);
    }

    // Four conditions must hold together: the step is today's, it is open, the habit is not formed
    // and not archived. Each row after the first breaks one of them; the formed one has two steps,
    // both open.
    void animatedBackground_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("animated");
        QTest::newRow("today, open") << habit({.startDaysAgo = 1, .progress = {1, 1}}) << 1 << true;
        QTest::newRow("today, closed") << habit({.startDaysAgo = 1, .progress = {1}}) << 1 << false;
        QTest::newRow("yesterday, open") << habit({.startDaysAgo = 1, .progress = {1, 1}}) << 0 << false;
        // A formed habit has its whole background moving instead.
        QTest::newRow("formed")
            << habit({.startDaysAgo = 1, .progress = {1, 1}, .stepsCount = 2}) << 1 << false;
        QTest::newRow("archived")
            << habit({.startDaysAgo = 1, .progress = {1, 1}, .archived = true}) << 1 << false;
    }
    void animatedBackground() {
        QFETCH(Habit, habit);
        QFETCH(int, step);
        QFETCH(bool, animated);
        QCOMPARE(StepFacts::of(habit, std::nullopt, step, false).animatedBackground(), animated);
    }

    // Indexes run from 0 to stepsCount - 1, so with 10 steps 9 is the last. of() still takes a
    // larger index, and exists() tells the caller to leave the cell blank.
    void stepsBeyondTheHabitAreBlank() {
        const Habit h = habit({.stepsCount = 10});
        QVERIFY(StepFacts::of(h, std::nullopt, 9, false).exists());
        QVERIFY(!StepFacts::of(h, std::nullopt, 10, false).exists());
    }
};

QTEST_GUILESS_MAIN(TestStepFacts)
#include "tst_stepfacts.moc"
