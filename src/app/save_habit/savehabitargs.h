#pragma once

#include "entity/habit.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

// What the habit editor opens with: a new habit, optionally with prefilled texts, or an existing
// habit to edit.
class SaveHabitArgs {
    Q_GADGET
    QML_VALUE_TYPE(saveHabitArgs)
    Q_PROPERTY(bool editing READ isEditing CONSTANT)
    // An empty habit when a new one is made.
    Q_PROPERTY(Habit habit READ habitOrEmpty CONSTANT)
    Q_PROPERTY(bool canPlanForFuture READ canPlanForFutureValue CONSTANT)

public:
    SaveHabitArgs() = default;
    // A new habit; the texts, when given, prefill its name and motivation.
    static SaveHabitArgs forNew(std::optional<QString> name = std::nullopt,
                                std::optional<QString> motivation = std::nullopt,
                                bool canPlanForFuture = false);
    // An existing habit; it may also be turned into a planned one.
    static SaveHabitArgs forEdit(Habit habit);

    bool isEditing() const { return habit.has_value(); }
    Habit habitOrEmpty() const { return habit.value_or(Habit()); }
    bool canPlanForFutureValue() const { return canPlanForFuture; }

    std::optional<Habit> habit;
    std::optional<QString> newHabitName;
    std::optional<QString> newHabitMotivation;
    bool canPlanForFuture = false;
};
