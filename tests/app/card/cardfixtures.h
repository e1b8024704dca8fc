/*
 * Pins the application's clock to one Wednesday and builds habits whose start is counted back from
 * it, so dates and today's step come out the same on every run. The clock hook is shared by the
 * whole program, so a test that freezes it has to release it afterwards.
 */
#pragma once

#include "entity/habit.h"
#include "startup/testhooks.h"

#include <QDateTime>
#include <QString>

// A fixed day and habits built around it for the card tests.
namespace CardFixtures {

inline const GDate today(2023, 3, 15); // a Wednesday

inline void freezeClock() {
    TestHooks::dateTimeNow = [] { return QDateTime(today.toQDate(), QTime(9, 30)); };
}

inline void releaseClock() {
    TestHooks::dateTimeNow = &TestHooks::systemNow;
}

// Tests name just the fields they care about; designated initializers must follow the declaration
// order. A negative startDaysAgo puts the start in the future.
struct CardHabit {
    HabitPeriod period = HabitPeriodSeveralInDays(1, 1);
    int startDaysAgo = 0;
    QList<int> progress{};
    int stepsCount = 21;
    QString letters = QStringLiteral("TOPWORK");
    bool archived = false;
    double maxProgressFraction = 0.0;
    std::optional<QString> penalty{};
    std::optional<QString> motivation{};
    int gradientIndex = 0;
    QString name = QStringLiteral("Read");
};

// The id is fixed, so two habits built here cannot be told apart by it.
inline Habit habit(const CardHabit& sample) {
    return Habit({
        .id = 7,
        .name = sample.name,
        .motivation = sample.motivation,
        .penalty = sample.penalty,
        .start = today.subtractDays(sample.startDaysAgo),
        .progress = sample.progress,
        .maxProgressFraction = sample.maxProgressFraction,
        .period = sample.period,
        .stepsCount = sample.stepsCount,
        .gradientIndex = sample.gradientIndex,
        .letters = sample.letters,
        .archived = sample.archived,
    });
}

} // namespace CardFixtures
