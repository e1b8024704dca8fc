#pragma once

#include "startup/testhooks.h"

#include <QDateTime>
#include <QObject>

// Lets interface tests set the program clock: freeze it at a moment and move it by days.
class TestClock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The clock stands still at `moment` until moved or released.
    Q_INVOKABLE void freeze(const QDateTime& moment) {
        TestHooks::dateTimeNow = [moment] { return moment; };
    }
    // Freezes the clock at the given local date and time.
    Q_INVOKABLE void freezeAt(int year, int month, int day, int hour = 12, int minute = 0) {
        freeze(QDateTime(QDate(year, month, day), QTime(hour, minute)));
    }
    // Moves a frozen clock; freezes a running one at its current reading first.
    Q_INVOKABLE void shiftDays(int days) { freeze(TestHooks::dateTimeNow().addDays(days)); }
    Q_INVOKABLE void shiftSeconds(qint64 seconds) {
        freeze(TestHooks::dateTimeNow().addSecs(seconds));
    }
    // Back to the system clock.
    Q_INVOKABLE void release() { TestHooks::dateTimeNow = &TestHooks::systemNow; }
    Q_INVOKABLE QDateTime now() const { return TestHooks::dateTimeNow(); }
};
