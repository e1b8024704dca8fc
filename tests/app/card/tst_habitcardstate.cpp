// The facts a card works out once per change: the progress line while the list animation runs,
// the day change, and step cells that react only when their own step changed.
#include "card/habitcardstate.h"
#include "card/stepcellstate.h"
#include "cardfixtures.h"
#include "shell/l10nbridge.h"

#include <QSignalSpy>
#include <QTest>

using namespace CardFixtures;

// The tests share one L10nBridge, while each builds its own HabitCardState and hands it habits as
// QVariants. The clock is frozen around each test because startDaysAgo is counted back from today,
// so dates and today's step come out the same on any day.
class TestHabitCardState : public QObject {
    Q_OBJECT

    L10nBridge l10n{nullptr};

private Q_SLOTS:
    void initTestCase() { l10n.setLocale(QStringLiteral("en")); }
    void init() { freezeClock(); }
    void cleanup() { releaseClock(); }

    // Values are cut, not rounded, to one decimal: 1/21 is 4.76 % and reads 4.7. The text follows
    // the count between both habits, so 0.5 stands for 1.5 of 21 steps, 7.14 %.
    void progressLineCountsFromTheOldHabitToTheNew_data() {
        QTest::addColumn<qreal>("listAnimation");
        QTest::addColumn<QString>("text");
        // From 1 of 21 steps (4.7 %) to 2 of 21 (9.5 %).
        QTest::newRow("start") << 0.0 << "Open <b>4.7 %</b>";
        QTest::newRow("halfway") << 0.5 << "Open <b>7.1 %</b>";
        QTest::newRow("end") << 1.0 << "Open <b>9.5 %</b>";
    }
    void progressLineCountsFromTheOldHabitToTheNew() {
        QFETCH(qreal, listAnimation);
        QFETCH(QString, text);
        HabitCardState state(&l10n);
        state.setHabit(QVariant::fromValue(habit({.startDaysAgo = 1, .progress = {1, 1}})));
        state.setPrevHabit(QVariant::fromValue(habit({.startDaysAgo = 1, .progress = {1}})));
        QVERIFY(state.progressMoves());
        state.setListAnimation(listAnimation);
        QCOMPARE(state.progressText(), text);
    }

    // The old habit has 3 of 21 steps open, 14.28 %, and the reset one reads 4.7 %, which is one
    // step. At animation 0 the number shown is itself the maximum, so no max part appears; at 1 it
    // has fallen below the maximum and the bracket tells the old height.
    void maxShowsAfterAResetLoweredTheProgress() {
        const Habit before = habit({.startDaysAgo = 4, .progress = {1, 1, 0, 1}});
        const Habit after = before.reset();
        HabitCardState state(&l10n);
        state.setHabit(QVariant::fromValue(after));
        state.setPrevHabit(QVariant::fromValue(before));
        state.setListAnimation(0);
        QCOMPARE(state.progressText(), QStringLiteral("Open <b>14.2 %</b>"));
        state.setListAnimation(1);
        QCOMPARE(state.progressText(), QStringLiteral("Open <b>4.7 %</b> (max <b>14.2 %</b>)"));
    }

    void withoutAPreviousHabitNothingMoves() {
        HabitCardState state(&l10n);
        // Archived is set so that wasArchived() has to answer true here, which a plain default of
        // false would not.
        state.setHabit(QVariant::fromValue(habit({.progress = {1}, .archived = true})));
        QVERIFY(!state.hasPrev());
        QVERIFY(!state.progressMoves());
        QCOMPARE(state.wasArchived(), state.archived());
        QCOMPARE(state.wasFinished(), state.finished());
        QCOMPARE(state.couldReset(), state.canReset());
    }

    // Rows hold seven steps: step 6 is the last of row 0 and step 7 opens row 1, so one day later
    // both today's step and the current row move.
    void aNewDayMovesTodaysStep() {
        HabitCardState state(&l10n);
        state.setHabit(QVariant::fromValue(habit({.startDaysAgo = 6, .stepsCount = 8})));
        QCOMPARE(state.currentRow(), 0);
        QSignalSpy facts(&state, &HabitCardState::factsChanged);
        QSignalSpy steps(&state, &HabitCardState::stepsChanged);
        // A reading later the same day changes nothing and costs no redraw.
        state.refresh();
        QCOMPARE(facts.count(), 0);
        QCOMPARE(steps.count(), 0);
        TestHooks::dateTimeNow = [] { return QDateTime(today.addDays(1).toQDate(), QTime(0, 1)); };
        state.refresh();
        QCOMPARE(facts.count(), 1);
        QCOMPARE(steps.count(), 1);
        QCOMPARE(state.todayStep(), 7);
        QCOMPARE(state.currentRow(), 1);
        QCOMPARE(state.startDateText(), QStringLiteral("Start date: 9 March 2023"));
    }

    void onlyTheClickedCellReacts() {
        HabitCardState card(&l10n);
        const Habit before = habit({.startDaysAgo = 2, .progress = {1}});
        card.setHabit(QVariant::fromValue(before));
        StepCellState first;
        first.setCard(&card);
        first.setStep(0);
        StepCellState clicked;
        clicked.setCard(&card);
        clicked.setStep(1);
        QVERIFY(!clicked.facts().open());
        QSignalSpy firstFacts(&first, &StepCellState::factsChanged);
        QSignalSpy clickedFacts(&clicked, &StepCellState::factsChanged);

        // The previous habit must hold the state before the click, since StepFacts compares both
        // versions to find what moves. It equals the current habit at this point, so the single
        // signal counted below belongs to the click.
        card.setPrevHabit(QVariant::fromValue(before));
        card.setHabit(QVariant::fromValue(before.onStepClicked(1)));
        QCOMPARE(firstFacts.count(), 0);
        QCOMPARE(clickedFacts.count(), 1);
        QCOMPARE(clicked.facts().kind(), StepFacts::Kind::Reveal);
        QVERIFY(clicked.facts().moves());
        QVERIFY(!first.facts().moves());

        QSignalSpy look(&clicked, &StepCellState::lookChanged);
        clicked.setAnimation(0);
        QCOMPARE(clicked.revealCut(), 0.0);
        QCOMPARE(clicked.fade(), 1.0);
        // For an opening step tst_stepfacts.cpp expects StepFacts::revealCut(0.5) to be 0.5, so
        // the easing tested here is added by the cell.
        clicked.setAnimation(0.5);
        // Eased in: slower than the animation at first.
        QVERIFY(clicked.revealCut() > 0 && clicked.revealCut() < 0.5);
        clicked.setAnimation(1);
        QCOMPARE(clicked.revealCut(), 1.0);
        QCOMPARE(clicked.fade(), 0.0);
        QCOMPARE(look.count(), 3);
    }

    void languageChangeRewritesTheTexts() {
        HabitCardState state(&l10n);
        state.setHabit(QVariant::fromValue(habit({.startDaysAgo = 10})));
        QCOMPARE(state.formedText(), QStringLiteral("Habit formed"));
        l10n.setLocale(QStringLiteral("ru"));
        QCOMPARE(state.formedText(), QStringLiteral("Привычка сформирована"));
        QCOMPARE(state.startDateText(), QStringLiteral("Дата начала: 5 марта 2023"));
        QCOMPARE(state.progressText(), QStringLiteral("Открыто <b>0.0 %</b>"));
        // Puts English back, as the bridge is shared and the other tests compare English texts.
        l10n.setLocale(QStringLiteral("en"));
        QCOMPARE(state.periodText(), QStringLiteral("Once in a day"));
    }
};

// No window is needed, so a QCoreApplication is enough. The moc file is included below because the
// Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(TestHabitCardState)
#include "tst_habitcardstate.moc"
