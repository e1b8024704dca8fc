#pragma once

#include "entity/futurehabit.h"
#include "entity/habit.h"

#include <QJSValue>
#include <optional>

// What the habit editor answers its opener: a habit to save, a habit to plan for later, or
// neither when the editor was left without saving.
struct EditHabitResult {
    std::optional<Habit> habit;
    std::optional<FutureHabit> futureHabit;

    // Reads {kind: "saved", habit} and {kind: "planned", futureHabit}; anything else is neither.
    static EditHabitResult from(const QJSValue& result);
};
