#pragma once

#include "entity/futurehabit.h"
#include "entity/habit.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

// What the habit editor answers its opener: a habit to save, a habit to plan for later, or
// neither when the editor was left without saving.
class EditHabitResult {
    Q_GADGET
    QML_VALUE_TYPE(editHabitResult)
    Q_PROPERTY(bool saved READ isSaved CONSTANT)
    Q_PROPERTY(bool planned READ isPlanned CONSTANT)
    // An empty habit unless `kind` is Saved.
    Q_PROPERTY(Habit habit READ savedHabit CONSTANT)
    // An empty planned habit unless `kind` is Planned.
    Q_PROPERTY(FutureHabit futureHabit READ plannedHabit CONSTANT)

public:
    enum Kind {
        None,
        Saved,
        Planned,
    };

    EditHabitResult() = default;
    static EditHabitResult saved(Habit habit);
    static EditHabitResult planned(FutureHabit futureHabit);

    Kind kind() const;
    bool isSaved() const { return habit.has_value(); }
    bool isPlanned() const { return futureHabit.has_value(); }
    Habit savedHabit() const { return habit.value_or(Habit()); }
    FutureHabit plannedHabit() const { return futureHabit.value_or(FutureHabit()); }

    // At most one of them is set.
    std::optional<Habit> habit;
    std::optional<FutureHabit> futureHabit;
};
