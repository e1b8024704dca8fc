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

struct HabitSpec {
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

inline Habit habit(const HabitSpec& spec) {
    return Habit({
        .id = 7,
        .name = spec.name,
        .motivation = spec.motivation,
        .penalty = spec.penalty,
        .start = today.subtractDays(spec.startDaysAgo),
        .progress = spec.progress,
        .maxProgressFraction = spec.maxProgressFraction,
        .period = spec.period,
        .stepsCount = spec.stepsCount,
        .gradientIndex = spec.gradientIndex,
        .letters = spec.letters,
        .archived = spec.archived,
    });
}

} // namespace CardFixtures
