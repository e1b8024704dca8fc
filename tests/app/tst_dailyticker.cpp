// The day filter that decides when a daily view is built again.
#include "components/dailyticker.h"
#include "startup/testhooks.h"

#include <QSignalSpy>
#include <QTest>

// Drives a DailyTicker with a replaced program clock and counts its momentChanged signals. Some
// tests stop the ticker and feed readings by hand through onReading, others let it poll in real
// time. The clock is a global hook, so each test freezes it before constructing the ticker, whose
// starting moment comes from it.
class TestDailyTicker : public QObject {
    Q_OBJECT

    static void freeze(const QDateTime& moment) {
        // The moment is captured by value because the hook is called long after this function has
        // returned.
        TestHooks::dateTimeNow = [moment] { return moment; };
    }
    const QDateTime noon{QDate(2024, 3, 10), QTime(12, 0)};

private Q_SLOTS:
    // Qt Test runs this after each test and each data row, even a failed one, so a frozen clock
    // cannot leak into the next.
    void cleanup() { TestHooks::dateTimeNow = &TestHooks::systemNow; }

    void firstReadingRebuildsOnlyWhenTheClockMoved_data() {
        QTest::addColumn<int>("secondsLater");
        QTest::addColumn<int>("rebuilds");
        QTest::newRow("clock stands still") << 0 << 0;
        QTest::newRow("clock ticked on") << 1 << 1;
        // 13 hours after noon is 01:00 the next day; the first reading and the new date together
        // still give one signal.
        QTest::newRow("clock passed midnight") << 13 * 3600 << 1;
    }
    void firstReadingRebuildsOnlyWhenTheClockMoved() {
        QFETCH(int, secondsLater);
        QFETCH(int, rebuilds);
        freeze(noon);
        DailyTicker ticker;
        ticker.setRunning(false);
        QSignalSpy spy(&ticker, &DailyTicker::momentChanged);
        ticker.onReading(noon.addSecs(secondsLater));
        QCOMPARE(spy.count(), rebuilds);
        // Without a signal the moment must stay at noon.
        QCOMPARE(ticker.moment(), noon.addSecs(rebuilds ? secondsLater : 0));
    }

    void laterReadingsPassOnlyOnANewDate() {
        freeze(noon);
        DailyTicker ticker;
        ticker.setRunning(false);
        QSignalSpy spy(&ticker, &DailyTicker::momentChanged);
        // This uses up the first reading, which passes on any difference; from here only the date
        // counts.
        ticker.onReading(noon.addSecs(1));
        ticker.onReading(noon.addSecs(2));
        ticker.onReading(noon.addSecs(11 * 3600 + 59 * 60)); // 23:59, same day
        QCOMPARE(spy.count(), 1);
        ticker.onReading(QDateTime(QDate(2024, 3, 11), QTime(0, 0, 1)));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(ticker.day(), QDate(2024, 3, 11));
        // Back to an earlier day is a change too (the debug buttons move the clock both ways).
        ticker.onReading(noon);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(ticker.day(), QDate(2024, 3, 10));
    }

    void pollsTheProgramClock() {
        freeze(noon);
        DailyTicker ticker;
        QSignalSpy spy(&ticker, &DailyTicker::momentChanged);
        // Polls of an unmoved clock must stay silent, including the first one.
        QTest::qWait(3 * DailyTicker::pollIntervalMs);
        QCOMPARE(spy.count(), 0);
        freeze(noon.addDays(1));
        QVERIFY(spy.wait(2 * DailyTicker::pollIntervalMs));
        QCOMPARE(ticker.day(), QDate(2024, 3, 11));
    }

    void stoppedTickerIgnoresTheClock() {
        freeze(noon);
        DailyTicker ticker;
        ticker.setRunning(false);
        QSignalSpy spy(&ticker, &DailyTicker::momentChanged);
        freeze(noon.addDays(1));
        // The clock is already a day ahead, so a single poll in this time would raise the signal.
        QTest::qWait(3 * DailyTicker::pollIntervalMs);
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDailyTicker)
#include "tst_dailyticker.moc"
