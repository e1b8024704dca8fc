// The size the window opens at, for the free areas of common screens.
#include "main/windowfit.h"

#include <QTest>

// Gives WindowFit::fit the free area of a screen and expects 480 x 800, less where the area is too
// small, but not below the minimum.
class TestWindowFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fit_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("full HD with a task bar") << QSize(1920, 1040) << QSize(480, 800);
        // The frame is allowed 16 of the width and 48 of the height: 496 - 16 = 480 and 848 - 48 =
        // 800. The laptop below has 728 - 48 = 680 left.
        QTest::newRow("just room for the usual size") << QSize(496, 848) << QSize(480, 800);
        // 1366 × 768 less a 40 high task bar: the frame must fit in the 728 left.
        QTest::newRow("1366 x 768 laptop") << QSize(1366, 728) << QSize(480, 680);
        QTest::newRow("1366 x 768, no task bar") << QSize(1366, 768) << QSize(480, 720);
        QTest::newRow("1280 x 720 with a dock") << QSize(1280, 672) << QSize(480, 624);
        // The minimum wins even though the window is then larger than the screen.
        QTest::newRow("smaller than the minimum") << QSize(320, 480) << QSize(360, 560);
        // A default QSize is -1 x -1, so it counts as no area at all.
        QTest::newRow("unknown screen") << QSize() << QSize(480, 800);
        QTest::newRow("nonsense area") << QSize(-5, 700) << QSize(480, 800);
    }
    void fit() {
        QFETCH(QSize, available);
        QFETCH(QSize, expected);
        const QSize size = WindowFit::fit(available);
        QCOMPARE(size, expected);
        QVERIFY(size.width() >= WindowFit::minimum.width());
        QVERIFY(size.height() >= WindowFit::minimum.height());
    }
};

QTEST_GUILESS_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
