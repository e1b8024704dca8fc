// Progress lists (opened items per step) and the letter each step shows.

#include "entity/habit.h"
#include "entity/progress.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// The smallest progress holder: what the editor or a test may hand to the queries.
struct Holder {
    // One entry per step, holding how many of that step's items are open. The list may be shorter
    // than the step count, since steps without an entry count as closed, and it may be longer too.
    QList<int> m_progress;
    HabitPeriod m_period;
    int m_stepsCount = 21;

    const QList<int>& progress() const { return m_progress; }
    const HabitPeriod& period() const { return m_period; }
    int stepsCount() const { return m_stepsCount; }
};
// Checked while compiling: the queries accept anything with these three accessors, so a change to
// the concept that leaves out the holder or the real habit stops the build here.
static_assert(ProgressHolder<Holder>);
static_assert(ProgressHolder<Habit>);

// The period is fixed at one day, so the second argument is simply how many items a step holds. A
// step is open when its count reaches that number and partly open below it.
Holder holder(QList<int> progress, int itemsPerStep = 1, int stepsCount = 21) {
    return Holder{std::move(progress), HabitPeriodSeveralInDays(1, itemsPerStep), stepsCount};
}

const QString emojiWord = u"😝😭😐🙂😊😁😜"_s;
} // namespace

// QtTest runs the private slots as tests, and a slot whose name ends in _data fills the table for
// the slot named without that ending. Q_OBJECT in a source file is why the moc output is included
// at the end.
class TestProgress : public QObject {
    Q_OBJECT

private slots:
    void queries_data() {
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<int>("itemsPerStep");
        QTest::addColumn<int>("stepsCount");
        QTest::addColumn<int>("openSteps");
        QTest::addColumn<int>("lastOpenStep");
        QTest::addColumn<int>("lastNotClosedStep");
        QTest::addColumn<bool>("fullyOpen");
        QTest::addColumn<double>("openFraction");

        // The two "last" columns hold step indexes counted from zero, so -1 stands for no such
        // step.
        QTest::newRow("empty") << QList<int>{} << 1 << 21 << 0 << -1 << -1 << false << 0.0;
        QTest::newRow("gap") << QList<int>{1, 1, 0, 1} << 1 << 21 << 3 << 3 << 3 << false
                             << 3.0 / 21;
        QTest::newRow("trailing zeros")
            << QList<int>{1, 0, 0} << 1 << 21 << 1 << 0 << 0 << false << 1.0 / 21;
        // The third step has one of its two items open. It adds nothing to openSteps and leaves
        // lastOpenStep at 1, yet lastNotClosedStep is 2. The fraction counts items: 2 + 2 + 1 = 5
        // of 21 * 2 = 42.
        QTest::newRow("partly open steps count by items")
            << QList<int>{2, 2, 1} << 2 << 21 << 2 << 1 << 2 << false << 5.0 / 42;
        QTest::newRow("only a partly open step")
            << QList<int>{0, 0, 2} << 3 << 5 << 0 << -1 << 2 << false << 2.0 / 15;
        QTest::newRow("all open") << QList<int>{1, 1, 1} << 1 << 3 << 3 << 2 << 2 << true << 1.0;
        QTest::newRow("one short")
            << QList<int>{1, 1, 0} << 1 << 3 << 2 << 1 << 1 << false << 2.0 / 3;
        QTest::newRow("all open with three items")
            << QList<int>{3, 3} << 3 << 2 << 2 << 1 << 1 << true << 1.0;
        // Stored counts outside their step: none below none, the whole step above it, and
        // nothing of the counts past the last step.
        QTest::newRow("negative counts are none")
            << QList<int>{-1, -5, 1} << 1 << 10 << 1 << 2 << 2 << false << 1.0 / 10;
        // The 5 is cut to the 3 items the step holds, so the fraction is (3 + 3 + 2) / (10 * 3) =
        // 8/30 and not 10/30.
        QTest::newRow("more items than a step holds")
            << QList<int>{5, 3, 2} << 3 << 10 << 2 << 1 << 2 << false << 8.0 / 30;
        // The number of open steps and the fraction stop at the three steps of the goal, but the
        // two "last" queries look through the whole stored list and answer 5.
        QTest::newRow("more counts than steps")
            << QList<int>{1, 1, 1, 1, 1, 1} << 1 << 3 << 3 << 5 << 5 << true << 1.0;
        // With two steps in the goal, only the counts 0 and 1 matter to the sum, giving one open
        // step and 1/2. The last open index is still 3, past the goal.
        QTest::newRow("open steps past the last one")
            << QList<int>{0, 1, 1, 1} << 1 << 2 << 1 << 3 << 3 << false << 1.0 / 2;
    }
    void queries() {
        QFETCH(QList<int>, progress);
        QFETCH(int, itemsPerStep);
        QFETCH(int, stepsCount);
        const Holder h = holder(progress, itemsPerStep, stepsCount);
        QTEST(ProgressX::openSteps(h), "openSteps");
        QTEST(ProgressX::lastOpenStep(h), "lastOpenStep");
        QTEST(ProgressX::lastNotClosedStep(h), "lastNotClosedStep");
        QTEST(ProgressX::isFullyOpen(h), "fullyOpen");
        QFETCH(double, openFraction);
        // QCOMPARE allows doubles a tiny relative difference, so the quotients in the table need
        // not match to the last bit. An expected 0.0 leaves no such room and has to be met
        // exactly.
        QCOMPARE(ProgressX::openFraction(h), openFraction);
    }

    void openItemsBeyondTheList() {
        const Holder h = holder({2, 1}, 2);
        QCOMPARE(ProgressX::openItemsInStep(h, 0), 2);
        QCOMPARE(ProgressX::openItemsInStep(h, 1), 1);
        // Step 2 lies past the two stored counts though within the goal of 21, and -1 is before
        // the first step. Both answer zero instead of reading outside the list.
        QCOMPARE(ProgressX::openItemsInStep(h, 2), 0);
        QCOMPARE(ProgressX::openItemsInStep(h, -1), 0);
        QVERIFY(ProgressX::isStepOpen(h, 0));
        QVERIFY(!ProgressX::isStepOpen(h, 1));
        QVERIFY(!ProgressX::isStepOpen(h, 5));
        // Counts stored outside the step: what the card shows and what a click starts from.
        const Holder outside = holder({-3, 7}, 2);
        QCOMPARE(ProgressX::openItemsInStep(outside, 0), 0);
        QCOMPARE(ProgressX::openItemsInStep(outside, 1), 2);
        QVERIFY(!ProgressX::isStepOpen(outside, 0));
        QVERIFY(ProgressX::isStepOpen(outside, 1));
    }

    // The count is the unbroken run of fully open steps just before step n, with n itself left
    // out. For {1, 1, 0, 1} and n = 4, step 3 is open and step 2 is closed, so the run is 1.
    void pastFullyOpenSteps_data() {
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<int>("itemsPerStep");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << QList<int>{} << 1 << 5 << 0;
        QTest::newRow("run of one after a gap") << QList<int>{1, 1, 0, 1} << 1 << 4 << 1;
        QTest::newRow("run from the start") << QList<int>{1, 1, 0, 1} << 1 << 2 << 2;
        QTest::newRow("step zero has nothing before") << QList<int>{1, 1, 0, 1} << 1 << 0 << 0;
        QTest::newRow("step after a gap") << QList<int>{1, 1, 0, 1} << 1 << 3 << 0;
        // Step 4, just before n = 5, has no stored count and so is closed, which ends the run at
        // once. With n = 3 in the next row the run begins at the last stored step and takes in all
        // three.
        QTest::newRow("beyond the list") << QList<int>{1, 1, 1} << 1 << 5 << 0;
        QTest::newRow("right after the list") << QList<int>{1, 1, 1} << 1 << 3 << 3;
        QTest::newRow("negative step") << QList<int>{1, 1, 1} << 1 << -2 << 0;
        QTest::newRow("partly open step stops the run") << QList<int>{2, 1, 2} << 2 << 3 << 1;
    }
    void pastFullyOpenSteps() {
        QFETCH(QList<int>, progress);
        QFETCH(int, itemsPerStep);
        QFETCH(int, n);
        QTEST(ProgressX::pastFullyOpenSteps(holder(progress, itemsPerStep), n), "count");
    }

    void startingFromStep_data() {
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("rest");
        QTest::newRow("drop two") << QList<int>{1, 0, 1, 1} << 2 << QList<int>{1, 1};
        QTest::newRow("drop none") << QList<int>{1, 0, 1, 1} << 0 << QList<int>{1, 0, 1, 1};
        QTest::newRow("drop all") << QList<int>{1, 0, 1, 1} << 4 << QList<int>{};
        // Dropping five of four counts gives an empty list, the same as dropping all four, so a
        // caller need not compare k with the length first.
        QTest::newRow("beyond the end") << QList<int>{1, 0, 1, 1} << 5 << QList<int>{};
    }
    void startingFromStep() {
        QFETCH(QList<int>, progress);
        QFETCH(int, k);
        QTEST(ProgressX::startingFromStep(holder(progress), k), "rest");
    }

    void incrementStep_data() {
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<int>("itemsPerStep");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("result");
        // A click past the end of the list first fills the steps between with zeros: from {1}, a
        // click on step 3 adds zeros for steps 1 and 2, then the 1.
        QTest::newRow("grows with closed steps")
            << QList<int>{1} << 1 << 3 << QList<int>{1, 0, 0, 1};
        // With one item per step a click is a plain toggle. The closed step stays in the list as a
        // trailing zero and is not cut off.
        QTest::newRow("closes an open step") << QList<int>{1} << 1 << 0 << QList<int>{0};
        QTest::newRow("empty list") << QList<int>{} << 1 << 0 << QList<int>{1};
        QTest::newRow("full step of three wraps") << QList<int>{3, 1} << 3 << 0 << QList<int>{0, 1};
        QTest::newRow("last item of three") << QList<int>{2, 1} << 3 << 0 << QList<int>{3, 1};
        QTest::newRow("keeps others") << QList<int>{2, 0, 1} << 2 << 1 << QList<int>{2, 1, 1};
        // One click opens one item of a step stored with fewer than none, and closes one stored
        // with more than it holds, as it does a full one.
        QTest::newRow("negative count opens one") << QList<int>{-5} << 1 << 0 << QList<int>{1};
        QTest::newRow("negative count of three") << QList<int>{1, -2} << 3 << 1 << QList<int>{1, 1};
        QTest::newRow("over-full step closes") << QList<int>{5, 1} << 3 << 0 << QList<int>{0, 1};
    }
    void incrementStep() {
        QFETCH(QList<int>, progress);
        QFETCH(int, itemsPerStep);
        QFETCH(int, step);
        QTEST(ProgressX::incrementStep(holder(progress, itemsPerStep), step), "result");
    }

    // Feeds each result back in as the next progress, as repeated clicks on one step would. With
    // three items the cycle has four states, so the fifth click shows 1 again.
    void clicksCycleThroughTheItems() {
        Holder h = holder({}, 3);
        QList<int> seen;
        for (int click = 0; click < 5; ++click) {
            h.m_progress = ProgressX::incrementStep(h, 1);
            seen.append(ProgressX::openItemsInStep(h, 1));
        }
        QCOMPARE(seen, QList<int>({1, 2, 3, 0, 1}));
        // Step 0 was never clicked; its zero is the filling added by the first click on step 1 of
        // an empty list.
        QCOMPARE(h.m_progress, QList<int>({0, 1}));
    }

    void emptyGoalHasNoFraction() {
        // Never made by the editor; the fraction must stay a number the card can show.
        QCOMPARE(ProgressX::openFraction(holder({1}, 1, 0)), 0.0);
    }

    // Every cell of a card asks for its letter of the same word, and all of them again on each
    // click: a card of the most steps on a word of the most characters asks a thousand times.
    void lettersOfEveryStepOfALongWord() {
        // 10 * 409 = 4090 plain letters, then an accented e made of two code units, K and L: 4093
        // characters in all. The accented one has index 4090, and step 4093 wraps to the first A.
        const QString longWord = u"ABCDEFGHIJ"_s.repeated(409) + u"e\u0301KL"_s;
        const QString emoji = u"👍🏽"_s.repeated(1000);
        QElapsedTimer timer;
        timer.start();
        // The first thousand steps stay within the plain letters, where a character is one UTF-16
        // unit, so mid() gives the expected answer without any splitting.
        for (int step = 0; step < 1000; ++step)
            QCOMPARE(Letters::letterOfStep(longWord, step), longWord.mid(step, 1));
        for (int step = 0; step < 1000; ++step)
            QCOMPARE(Letters::letterOfStep(emoji, step), u"👍🏽"_s);
        // Well under what splitting the words afresh for every step takes (some 300 ms).
        QVERIFY2(timer.elapsed() < 60, qPrintable(QString::number(timer.elapsed()) + " ms"));
        // Another word between two asks is split as itself, not as the one before.
        QCOMPARE(Letters::letterOfStep(longWord, 4090), u"e\u0301"_s);
        // The two words take turns from here on, so a letter taken from the word asked about
        // before would show up as a wrong answer.
        QCOMPARE(Letters::letterOfStep(emoji, 3), u"👍🏽"_s);
        QCOMPARE(Letters::letterOfStep(longWord, 4093), u"A"_s);
        QCOMPARE(Letters::letterOfStep(QString(), 2), QString());
        QCOMPARE(Letters::letterOfStep(u"TOPWORK"_s, 9), u"P"_s);
    }

    // The letter is the character at the step modulo the number of characters, so a short word
    // repeats along the steps. For TOPWORK, step 9 gives 9 % 7 = 2, the P, and step 20 gives 6,
    // the K.
    void letterOfStep_data() {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("letter");
        QTest::newRow("TOPWORK repeats") << u"TOPWORK"_s << 9 << u"P"_s;
        QTest::newRow("TOPWORK last") << u"TOPWORK"_s << 20 << u"K"_s;
        QTest::newRow("hidden phrase first") << u".qE4m.YOUARETHEBEST"_s << 0 << u"Y"_s;
        QTest::newRow("hidden phrase second") << u".qE4m.YOUARETHEBEST"_s << 1 << u"O"_s;
        // The marker at the front is not counted among the letters: 13 characters remain after it,
        // so step 13 is back at the Y.
        QTest::newRow("hidden phrase wraps") << u".qE4m.YOUARETHEBEST"_s << 13 << u"Y"_s;
        QTest::newRow("marker later is text") << u"A.qE4m."_s << 1 << u"."_s;
        QTest::newRow("emoji word wraps") << emojiWord << 8 << u"😭"_s;
        QTest::newRow("Cyrillic with Ё") << u"ВПЕРЁД!"_s << 4 << u"Ё"_s;
        // A letter is what a reader sees as one character, not a code unit or a code point: the
        // base and its accent come out together, and the x after them has index 1.
        QTest::newRow("combining accent is one letter") << u"e\u0301x"_s << 0 << u"e\u0301"_s;
        QTest::newRow("after a combining accent") << u"e\u0301x"_s << 1 << u"x"_s;
        QTest::newRow("decomposed Й") << u"И\u0306Ы"_s << 3 << u"Ы"_s;
        QTest::newRow("skin tone modifier") << u"👍🏽A"_s << 0 << u"👍🏽"_s;
        QTest::newRow("after a skin tone") << u"👍🏽A"_s << 1 << u"A"_s;
        QTest::newRow("family joined by ZWJ")
            << u"👨‍👩‍👧‍👦B"_s << 2 << u"👨‍👩‍👧‍👦"_s;
        QTest::newRow("ZWJ with skin tones") << u"🧑🏻‍🤝‍🧑🏿C"_s << 1 << u"C"_s;
        // Four regional indicator symbols pair up into two flags. Splitting by code point would
        // give a lone indicator at step 1.
        QTest::newRow("flag") << u"🇷🇺🇬🇧"_s << 1 << u"🇬🇧"_s;
        QTest::newRow("empty word") << QString() << 3 << QString();
        // Nothing is left to show once the marker is taken off, so the answer is empty, as for an
        // empty word, and no remainder by zero is taken.
        QTest::newRow("only the marker") << u".qE4m."_s << 0 << QString();
    }
    void letterOfStep() {
        QFETCH(QString, letters);
        QFETCH(int, step);
        QTEST(Letters::letterOfStep(letters, step), "letter");
    }

    void charactersOfAWord() {
        // Eleven Cyrillic letters follow the marker, which adds nothing to the size.
        QCOMPARE(Letters::characters(u".qE4m.ТыЛучшеВсех"_s).size(), 11);
        QCOMPARE(Letters::characters(emojiWord).size(), 7);
        QCOMPARE(Letters::characters(u"👨‍👩‍👧‍👦👍🏽e\u0301"_s),
                 QStringList({u"👨‍👩‍👧‍👦"_s, u"👍🏽"_s, u"e\u0301"_s}));
        QVERIFY(Letters::isHidden(u".qE4m.X"_s));
        QVERIFY(!Letters::isHidden(u"X.qE4m."_s));
    }
};

QTEST_GUILESS_MAIN(TestProgress)
#include "tst_progress.moc"
