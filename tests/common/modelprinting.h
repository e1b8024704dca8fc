/*
 * Gives Qt Test a text for each model type, so a failed QCOMPARE shows both values.
 */
#pragma once

// How QCOMPARE prints the model's values when they differ: by their own debug text.

#include "entity/gdate.h"
#include "entity/habit.h"
#include "entity/habitperiod.h"
#include "entity/habitreminder.h"
#include "save_habit/creatingperiod.h"

#include <QByteArray>
#include <QString>

inline char* toString(const GDate& date) {
    // qPrintable points into a temporary that dies with this statement, so the text is copied; Qt
    // Test frees the copy with delete[], which matches qstrdup.
    return qstrdup(qPrintable(date.toString()));
}
inline char* toString(const Time& time) {
    return qstrdup(qPrintable(time.toString()));
}
inline char* toString(const HabitPeriod& period) {
    return qstrdup(qPrintable(period.toString()));
}
inline char* toString(const HabitReminder& reminder) {
    return qstrdup(qPrintable(reminder.toString()));
}
inline char* toString(const Habit& habit) {
    return qstrdup(qPrintable(habit.toString()));
}
inline char* toString(const CreatingPeriod& period) {
    return qstrdup(qPrintable(period.toString()));
}
