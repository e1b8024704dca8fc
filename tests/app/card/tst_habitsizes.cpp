// The sizes of a habit card between the densest and the roomiest layout, and the name size that
// the name's length picks.
#include "card/habitsizes.h"

#include <QTest>

using Sizes = QList<qreal>;

// Works on values alone, with no clock or state: lerp() blends the dense() and notDense() tables
// field by field, and nameSize() picks one entry of nameSizes().
class TestHabitSizes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lerp_data() {
        QTest::addColumn<qreal>("fraction");
        QTest::addColumn<qreal>("stepHeight");
        QTest::addColumn<qreal>("touchIconSize");
        QTest::addColumn<Sizes>("nameSizes");
        QTest::newRow("densest") << 0.0 << 40.0 << 19.384615384615383 << Sizes{20, 18, 16};
        // Half of the way from 40 to 58 is 49, and each name size is blended with its own partner:
        // 20 and 27 give 23.5, 18 and 24 give 21, 16 and 22 give 19.
        QTest::newRow("halfway") << 0.5 << 49.0 << 23.692307692307692 << Sizes{23.5, 21, 19};
        QTest::newRow("roomiest") << 1.0 << 58.0 << 28.0 << Sizes{27, 24, 22};
        // A stored value out of range must not make the card bigger or smaller than both tables.
        QTest::newRow("below range") << -1.0 << 40.0 << 19.384615384615383 << Sizes{20, 18, 16};
        // Clamped to 1; carried on in a straight line, the step height would be 40 + 2 * 18 = 76.
        QTest::newRow("above range") << 2.0 << 58.0 << 28.0 << Sizes{27, 24, 22};
    }
    void lerp() {
        QFETCH(qreal, fraction);
        QFETCH(qreal, stepHeight);
        QFETCH(qreal, touchIconSize);
        QFETCH(Sizes, nameSizes);
        const HabitSizes sizes = HabitSizes::lerp(fraction);
        QCOMPARE(sizes.stepHeight(), stepHeight);
        QCOMPARE(sizes.touchIconSize(), touchIconSize);
        QCOMPARE(sizes.nameSizes(), nameSizes);
    }

    // Covers fields that lerp() above leaves out. A field taken from one table instead of being
    // blended would miss the mean wherever the tables differ.
    void everyFieldIsHalfwayAtOneHalf() {
        const HabitSizes a = HabitSizes::dense();
        const HabitSizes b = HabitSizes::notDense();
        const HabitSizes half = HabitSizes::lerp(0.5);
        const auto mid = [](qreal x, qreal y) { return (x + y) / 2; };
        QCOMPARE(half.infoTextSize(), mid(a.infoTextSize(), b.infoTextSize()));
        QCOMPARE(half.formedTextSize(), mid(a.formedTextSize(), b.formedTextSize()));
        QCOMPARE(half.gap(), mid(a.gap(), b.gap()));
        QCOMPARE(half.iconButtonSize(), mid(a.iconButtonSize(), b.iconButtonSize()));
        QCOMPARE(half.iconSize(), mid(a.iconSize(), b.iconSize()));
        QCOMPARE(half.resetTextSize(), mid(a.resetTextSize(), b.resetTextSize()));
        QCOMPARE(half.letterSize(), mid(a.letterSize(), b.letterSize()));
        QCOMPARE(half.dateTextSize(), mid(a.dateTextSize(), b.dateTextSize()));
    }

    void theEndsAreTheTwoTables() {
        QCOMPARE(HabitSizes::lerp(0), HabitSizes::dense());
        QCOMPARE(HabitSizes::lerp(1), HabitSizes::notDense());
        // A default-built HabitSizes is the roomiest table, not a set of zeros.
        QCOMPARE(HabitSizes(), HabitSizes::notDense());
    }

    // The rows sit on both sides of each limit: below 32 characters the first name size applies,
    // from 32 to 63 the second, from 64 on the third.
    void nameSize_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<qreal>("size");
        QTest::newRow("empty") << 0 << 27.0;
        QTest::newRow("31") << 31 << 27.0;
        QTest::newRow("32") << 32 << 24.0;
        QTest::newRow("63") << 63 << 24.0;
        QTest::newRow("64") << 64 << 22.0;
        QTest::newRow("128") << 128 << 22.0;
    }
    void nameSize() {
        QFETCH(int, length);
        QFETCH(qreal, size);
        QCOMPARE(HabitSizes::notDense().nameSize(QString(length, QLatin1Char('a'))), size);
    }
};

QTEST_GUILESS_MAIN(TestHabitSizes)
#include "tst_habitsizes.moc"
