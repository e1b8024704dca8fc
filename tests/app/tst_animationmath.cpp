// The arithmetic of the list transitions and of the animated gradient.
#include "components/animationmath.h"
#include "components/animationparams.h"

#include <QTest>

using Stops = QList<qreal>;

// Checks the pure functions of AnimationMath, and the AnimationParams built on the same idea of
// splitting one 0 to 1 progress, against values worked out by hand. Most checks come in pairs: Qt
// Test runs the function ending in _data first to fill a table, then calls its namesake once per
// row, where QFETCH reads the columns back. The column names and types must therefore agree
// between the two. No state is shared between rows, so their order does not matter.
class TestAnimationMath : public QObject {
    Q_OBJECT

    static bool fuzzyEqual(const Stops& actual, const Stops& expected) {
        // Sizes must agree before the loop, which uses one index for both lists.
        if (actual.size() != expected.size())
            return false;
        for (qsizetype i = 0; i < actual.size(); ++i) {
            // The tolerance is absolute because many expected stops are exactly 0, where a
            // relative comparison would accept almost nothing but 0 itself.
            if (qAbs(actual[i] - expected[i]) > 1e-9)
                return false;
        }
        return true;
    }

private Q_SLOTS:
    void gradientStops_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<qreal>("t");
        QTest::addColumn<Stops>("expected");
        // Three colours: the middle stop is the animation value itself until the very end.
        QTest::newRow("3 at 0") << 3 << 0.0 << Stops{0, 0, 1};
        QTest::newRow("3 at 0.25") << 3 << 0.25 << Stops{0, 0.25, 1};
        QTest::newRow("3 at 0.9") << 3 << 0.9 << Stops{0, 0.9, 1};
        QTest::newRow("3 at 1") << 3 << 1.0 << Stops{0, 1, 1};
        // Five colours: b = 3t; the stop at q = 3 - floor(b) moves, those after it sit at 1.
        QTest::newRow("5 at 0") << 5 << 0.0 << Stops{0, 0, 0, 0, 1};
        // Here b = 0.6 and floor(b) = 0, so stop 3 moves and holds the fraction 0.6. At t = 0.5, b
        // = 1.5 makes stop 2 the moving one at 0.5, with stop 3 already at 1.
        QTest::newRow("5 at 0.2") << 5 << 0.2 << Stops{0, 0, 0, 0.6, 1};
        QTest::newRow("5 at 0.5") << 5 << 0.5 << Stops{0, 0, 0.5, 1, 1};
        QTest::newRow("5 at 0.8") << 5 << 0.8 << Stops{0, 0.4, 1, 1, 1};
        // b = 3 gives q = 0, but the first stop stays pinned at 0 and only the stops after it are
        // at 1.
        QTest::newRow("5 at 1") << 5 << 1.0 << Stops{0, 1, 1, 1, 1};
        // Exactly on a boundary the next stop has just started moving from 0.
        QTest::newRow("5 at 1/3") << 5 << 1.0 / 3 << Stops{0, 0, 0, 1, 1};
    }
    void gradientStops() {
        QFETCH(int, n);
        QFETCH(qreal, t);
        QFETCH(Stops, expected);
        const Stops actual = AnimationMath::gradientStops(n, t);
        QVERIFY2(fuzzyEqual(actual, expected),
                 qPrintable(QStringLiteral("got %1").arg(QTest::toString(actual))));
    }

    // Sweeps t in hundredths for rules that hold at any progress: one stop per colour, the first
    // at 0, the last at 1, and no stop below its predecessor. Equal neighbours are fine, since
    // waiting stops pile up at 0 and finished ones at 1. The sweep also covers 4 and 6 colours,
    // which the table above leaves out.
    void gradientStopsNeverDecrease() {
        for (int n : {3, 4, 5, 6}) {
            for (int step = 0; step <= 100; ++step) {
                const Stops stops = AnimationMath::gradientStops(n, step / 100.0);
                QCOMPARE(stops.size(), n);
                QCOMPARE(stops.first(), 0.0);
                QCOMPARE(stops.last(), 1.0);
                for (int i = 1; i < n; ++i)
                    QVERIFY2(stops[i - 1] <= stops[i],
                             qPrintable(QStringLiteral("n %1 t %2").arg(n).arg(step / 100.0)));
            }
        }
    }

    void gradientLeg_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("ms");
        // Both rows fit 1500 ms for each stop between the two ends: 3 colours have one such stop,
        // 6 have four, hence 6000.
        QTest::newRow("3 colours") << 3 << 1500;
        QTest::newRow("6 colours") << 6 << 6000;
    }
    void gradientLeg() {
        QFETCH(int, n);
        QFETCH(int, ms);
        QCOMPARE(AnimationMath::gradientLegMs(n), ms);
    }

    void interval_data() {
        QTest::addColumn<qreal>("t");
        QTest::addColumn<qreal>("begin");
        QTest::addColumn<qreal>("end");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("before the interval") << 0.2 << 1.0 / 3 << 1.0 << 0.0;
        // Progress is rescaled to the interval: (2/3 - 1/3) / (1 - 1/3) = 0.5. Outside the
        // interval the result is held at 0 or 1, as the rows before and after it expect.
        QTest::newRow("inside the interval") << 2.0 / 3 << 1.0 / 3 << 1.0 << 0.5;
        QTest::newRow("at its end") << 1.0 << 1.0 / 3 << 1.0 << 1.0;
        QTest::newRow("after it") << 0.9 << 0.0 << 2.0 / 3 << 1.0;
        QTest::newRow("half of the size part") << 1.0 / 3 << 0.0 << 2.0 / 3 << 0.5;
        QTest::newRow("whole range is identity") << 0.37 << 0.0 << 1.0 << 0.37;
    }
    void interval() {
        QFETCH(qreal, t);
        QFETCH(qreal, begin);
        QFETCH(qreal, end);
        QFETCH(qreal, expected);
        // qFuzzyCompare is relative and breaks down when one side is 0, so both sides are shifted
        // by 1. The other checks below that use it do the same.
        QVERIFY(qFuzzyCompare(1 + AnimationMath::intervalValue(t, begin, end), 1 + expected));
    }

    void paramsSplitTheRange_data() {
        QTest::addColumn<AnimationParams>("params");
        QTest::addColumn<qreal>("t");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<qreal>("opacity");
        // Grows first, fades in later: at a third it is half grown and still invisible.
        QTest::newRow("default at 1/3") << AnimationParams::defaults() << 1.0 / 3 << 0.5 << 0.0;
        // The default size runs over 0 to 2/3 and is complete here, while the opacity runs over
        // 1/3 to 1 and is half way. Both overlap in the middle third.
        QTest::newRow("default at 2/3") << AnimationParams::defaults() << 2.0 / 3 << 1.0 << 0.5;
        QTest::newRow("full at 1/3") << AnimationParams::full() << 1.0 / 3 << 1.0 / 3 << 1.0 / 3;
    }
    void paramsSplitTheRange() {
        QFETCH(AnimationParams, params);
        QFETCH(qreal, t);
        QFETCH(qreal, size);
        QFETCH(qreal, opacity);
        QVERIFY(qFuzzyCompare(1 + params.size(t), 1 + size));
        QVERIFY(qFuzzyCompare(1 + params.opacity(t), 1 + opacity));
    }

    void hideShow_data() {
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("now");
        QTest::addColumn<qreal>("animation");
        QTest::addColumn<qreal>("expected");
        // Without a change of visibility the animation value must have no influence, so 0.6 still
        // gives 0.
        QTest::newRow("hidden stays hidden") << false << false << 0.6 << 0.0;
        QTest::newRow("shown stays shown") << true << true << 0.0 << 1.0;
        QTest::newRow("appearing starts at 0") << false << true << 0.0 << 0.0;
        QTest::newRow("appearing ends at 1") << false << true << 1.0 << 1.0;
        QTest::newRow("disappearing starts at 1") << true << false << 0.0 << 1.0;
        QTest::newRow("disappearing ends at 0") << true << false << 1.0 << 0.0;
        QTest::newRow("appearing half way, eased in")
            << false << true << 0.5 << AnimationMath::easeIn(0.5);
        // Disappearing runs the same curve backwards: a quarter in, the remaining progress is 1 -
        // 0.25 = 0.75, and that is what gets eased. Taking the expected value from easeIn tests
        // only the direction; the curve itself is checked separately below.
        QTest::newRow("disappearing a quarter in")
            << true << false << 0.25 << AnimationMath::easeIn(0.75);
    }
    void hideShow() {
        QFETCH(bool, before);
        QFETCH(bool, now);
        QFETCH(qreal, animation);
        QFETCH(qreal, expected);
        QVERIFY(
            qFuzzyCompare(1 + AnimationMath::hideShowValue(before, now, animation), 1 + expected));
    }

    // The ends must be met so that a transition neither jumps at its start nor stops short. A
    // linear curve would give 0.5 in the middle and fail the last check.
    void easeInStartsSlowly() {
        QCOMPARE(AnimationMath::easeIn(0.0), 0.0);
        QCOMPARE(AnimationMath::easeIn(1.0), 1.0);
        // cubic-bezier(0.42, 0, 1, 1) at its middle
        QVERIFY(qAbs(AnimationMath::easeIn(0.5) - 0.3153) < 0.002);
    }

    void highlight_data() {
        QTest::addColumn<qreal>("t");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("start") << 0.0 << 0.0;
        // The value rises over the first fifth, 0.1 / 0.2 = 0.5, holds at 1, and falls over the
        // last fifth, (1 - 0.9) / 0.2 = 0.5.
        QTest::newRow("half of the first fifth") << 0.1 << 0.5;
        QTest::newRow("first fifth done") << 0.2 << 1.0;
        QTest::newRow("held") << 0.5 << 1.0;
        QTest::newRow("hold ends") << 0.8 << 1.0;
        QTest::newRow("half of the last fifth") << 0.9 << 0.5;
        QTest::newRow("end") << 1.0 << 0.0;
    }
    void highlight() {
        QFETCH(qreal, t);
        QFETCH(qreal, expected);
        QVERIFY(qFuzzyCompare(1 + AnimationMath::highlightFraction(t), 1 + expected));
    }
};

QTEST_GUILESS_MAIN(TestAnimationMath)
#include "tst_animationmath.moc"
